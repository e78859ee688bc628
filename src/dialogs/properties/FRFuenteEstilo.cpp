/*
 * Builds the tabbed editor of one text style and moves values between its controls and a TEstilo.
 * The constructor creates and wires the controls; Estilo has to be set before the first show,
 * which loads it through CargarControles. Accepting runs Validar and closes the dialog only when
 * it passes, after which GuardaEnEstilo can write the controls into a style. Colours live in a
 * property of the swatch buttons, so loading, picking and saving go through PonColorMuestra and
 * ColorMuestra. Values per side sit in parallel arrays that share one order: top, bottom, right,
 * left.
 */
#include "dialogs/properties/FRFuenteEstilo.h"

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/RegistroDialogos.h"
#include "model/TEstilo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Only suggestions for the list box: any other whole number except 0 can be typed in EditTamano.
const char* const tamanos[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"};
// The position in this table is the number kept in the style's nFondo fields (0 is "Sin borde", 4
// is "Doble"). Reordering the entries would change the look of stored styles, and adding one means
// raising the limit of 9 in CargarControles.
const char* const bordes[] = {"Sin borde", "Sólido",   "Punteado",          "Líneas",           "Doble",
                              "Ranura",    "Relieve", "Recuadro entrante", "Recuadro saliente"};
// Same order as the border, margin and padding arrays; a label moved here alone would name the
// wrong side.
const char* const lados[] = {"Arriba", "Abajo", "Derecha", "Izquierda"};

QPushButton* Muestra(const QString& sNombre, QWidget* parent)
{
    // The parent owns the button. It starts white through PonColorMuestra, so that ColorMuestra
    // finds a stored colour even if nothing is ever loaded or picked.
    auto* b = new QPushButton(parent);
    b->setObjectName(sNombre);
    b->setFixedSize(36, 20);
    TFormFuenteEstilo::PonColorMuestra(b, 0xFFFFFF);
    return b;
}

QSpinBox* Spin(const QString& sNombre, int nMin, int nMax, QWidget* parent)
{
    // QSpinBox clamps whatever is set to this range, so values loaded from a style are clamped
    // too.
    auto* s = new QSpinBox(parent);
    s->setObjectName(sNombre);
    s->setRange(nMin, nMax);
    return s;
}

QLineEdit* Edit(const QString& sNombre, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(sNombre);
    return e;
}

bool EsEntero(const QString& s, int& n)
{
    bool fOk = false;
    // Blanks at the ends are accepted, as is a sign: " -5 " gives -5. An empty text, "12a" or a
    // number too big for an int gives false and leaves n at 0.
    n = s.trimmed().toInt(&fOk);
    return fOk;
}
}   // namespace

// Reads the property, not the painted background; a button that never went through PonColorMuestra
// would read as 0, which is black.
TColor TFormFuenteEstilo::ColorMuestra(const QPushButton* b) { return TColor(b->property("color").toInt()); }

void TFormFuenteEstilo::PonColorMuestra(QPushButton* b, TColor c)
{
    // The property is the value that gets saved; the style sheet below only displays it. Both have
    // to be set together, or the user would see one colour and store another.
    b->setProperty("color", int(c));
    // TColor keeps red in the lowest byte and blue in the third, the reverse of the usual web
    // notation. For 0xFF8000 this gives red 0x00, green 0x80 and blue 0xFF, painted as #0080ff.
    const QColor q(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    b->setStyleSheet(QStringLiteral("background-color:%1;border:1px solid gray;").arg(q.name()));
}

TFormFuenteEstilo::TFormFuenteEstilo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormFuenteEstilo"));
    setWindowTitle(Tr("Fuente"));
    auto* capa = new QVBoxLayout(this);
    Paginas = new QTabWidget(this);
    Paginas->setObjectName(QStringLiteral("Paginas"));
    capa->addWidget(Paginas, 1);
    auto etiqueta = [](const char* s, QWidget* p) { return new QLabel(Tr(s), p); };
    auto check = [](const QString& sNombre, const char* s, QWidget* p) {
        auto* c = new QCheckBox(Tr(s), p);
        c->setObjectName(sNombre);
        return c;
    };
    auto combo = [](const QString& sNombre, std::initializer_list<const char*> items, QWidget* p) {
        auto* c = new QComboBox(p);
        c->setObjectName(sNombre);
        for (const char* s : items) c->addItem(Tr(s));
        // No entry is chosen until a style is loaded; GuardaEnEstilo turns a remaining -1 into 0,
        // the first entry.
        c->setCurrentIndex(-1);
        return c;
    };

    // "Fuente".
    auto* tabFuente = new QWidget(Paginas);
    auto* gf = new QGridLayout(tabFuente);
    EditNombre = Edit(QStringLiteral("EditNombre"), tabFuente);
    eFuente = new QComboBox(tabFuente);
    eFuente->setObjectName(QStringLiteral("eFuente"));
    // The configured fonts win; the web fonts are the fallback when that list is empty.
    eFuente->addItems(gComun.slFuentes.isEmpty() ? FuentesWeb() : gComun.slFuentes);
    eFuente->setCurrentIndex(-1);
    Colortext = Muestra(QStringLiteral("Colortext"), tabFuente);
    EditTamano = Edit(QStringLiteral("EditTamano"), tabFuente);
    // Filters typing down to digits but still lets the box be empty or hold 0, so Validar has to
    // check the number again.
    EditTamano->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditTamano));
    ListBoxTamano = new QListWidget(tabFuente);
    ListBoxTamano->setObjectName(QStringLiteral("ListBoxTamano"));
    for (const char* s : tamanos) ListBoxTamano->addItem(QString::fromLatin1(s));
    ListBoxTamano->setMaximumHeight(90);
    auto* efectos = new QGroupBox(Tr("Efectos"), tabFuente);
    auto* ge = new QVBoxLayout(efectos);
    ChkNegrita = check(QStringLiteral("ChkNegrita"), "Negrita", efectos);
    ChkCursiva = check(QStringLiteral("ChkCursiva"), "Cursiva", efectos);
    Chksubrayado = check(QStringLiteral("Chksubrayado"), "Subrayado", efectos);
    ChkTachado = check(QStringLiteral("ChkTachado"), "Tachado", efectos);
    Chksuperior = check(QStringLiteral("Chksuperior"), "Línea superior", efectos);
    for (QCheckBox* c : {ChkNegrita, ChkCursiva, Chksubrayado, ChkTachado, Chksuperior}) ge->addWidget(c);
    // For this combo and the next, the entry's index is the number stored in the style (nMayus and
    // nAlineacion), so the order of the texts matters.
    ComboMay = combo(QStringLiteral("ComboMay"), {"Normal", "Minúsculas", "Mayúsculas", "Capital"}, tabFuente);
    ComboAlinea = combo(QStringLiteral("ComboAlinea"), {"Izquierda", "Centrada", "Derecha", "Justificada"}, tabFuente);
    gf->addWidget(etiqueta("Nombre estilo", tabFuente), 0, 0);
    gf->addWidget(EditNombre, 0, 1, 1, 2);
    gf->addWidget(etiqueta("Fuente-familia", tabFuente), 1, 0);
    gf->addWidget(eFuente, 1, 1, 1, 2);
    gf->addWidget(etiqueta("Color:", tabFuente), 2, 0);
    gf->addWidget(Colortext, 2, 1);
    gf->addWidget(etiqueta("Tamaño:", tabFuente), 3, 0);
    auto* filaTam = new QHBoxLayout();
    filaTam->addWidget(EditTamano);
    filaTam->addWidget(etiqueta("px", tabFuente));
    gf->addLayout(filaTam, 3, 1);
    gf->addWidget(ListBoxTamano, 4, 1);
    gf->addWidget(efectos, 2, 2, 3, 1);
    gf->addWidget(etiqueta("May. /Min.:", tabFuente), 5, 0);
    gf->addWidget(ComboMay, 5, 1, 1, 2);
    gf->addWidget(etiqueta("Alineación", tabFuente), 6, 0);
    gf->addWidget(ComboAlinea, 6, 1, 1, 2);
    gf->setRowStretch(7, 1);
    Paginas->addTab(tabFuente, Tr("Fuente"));

    // "Fondo".
    auto* tabFondo = new QWidget(Paginas);
    auto* gfo = new QVBoxLayout(tabFondo);
    auto* grFondo = new QGroupBox(Tr("Color de fondo"), tabFondo);
    auto* gcf = new QGridLayout(grFondo);
    CheckFondo = check(QStringLiteral("CheckFondo"), "Activar", grFondo);
    ShapeFondo = Muestra(QStringLiteral("ShapeFondo"), grFondo);
    // With this policy a right click emits customContextMenuRequested, which is connected below to
    // the same colour chooser as the left click.
    ShapeFondo->setContextMenuPolicy(Qt::CustomContextMenu);
    ScrollOpacidad = new QScrollBar(Qt::Horizontal, grFondo);
    ScrollOpacidad->setObjectName(QStringLiteral("ScrollOpacidad"));
    // Opacity is handled in thousandths, 1000 being fully opaque, because a scroll bar holds only
    // integers.
    ScrollOpacidad->setRange(0, 1000);
    ScrollOpacidad->setSingleStep(10);
    ScrollOpacidad->setPageStep(100);
    ScrollOpacidad->setValue(1000);
    ScrollOpacidad->setMinimumWidth(140);
    // Written by hand because the scroll bar got its value before its signal was connected.
    LblOpac = new QLabel(QStringLiteral("1"), grFondo);
    LblOpac->setObjectName(QStringLiteral("LblOpac"));
    // Reserves room for the longest reading, such as 0.255, so the layout does not shift while the
    // bar is dragged.
    LblOpac->setMinimumWidth(LblOpac->fontMetrics().horizontalAdvance(QStringLiteral("0.000")) + 4);
    gcf->addWidget(CheckFondo, 0, 0);
    gcf->addWidget(etiqueta("Color:", grFondo), 0, 1);
    gcf->addWidget(ShapeFondo, 0, 2);
    gcf->addWidget(etiqueta("Opacidad:", grFondo), 1, 0);
    gcf->addWidget(ScrollOpacidad, 1, 1, 1, 2);
    gcf->addWidget(LblOpac, 1, 3);
    gfo->addWidget(grFondo);
    auto* grBordes = new QGroupBox(Tr("Bordes"), tabFondo);
    auto* gb = new QGridLayout(grBordes);
    Chkbordes = check(QStringLiteral("Chkbordes"), "Aplicar el mismo estilo a todos los bordes", grBordes);
    gb->addWidget(Chkbordes, 0, 0, 1, 4);
    gb->addWidget(etiqueta("Estilo", grBordes), 1, 1);
    gb->addWidget(etiqueta("Grosor (px)", grBordes), 1, 2);
    gb->addWidget(etiqueta("Color", grBordes), 1, 3);
    // The three name tables follow the order of lados, since one index i builds the whole row of a
    // side.
    const char* const nomCombo[] = {"Combotop", "ComboBottom", "ComboRight", "ComboLeft"};
    const char* const nomSpin[] = {"SpinTop", "Spinbottom", "Spinright", "Spinleft"};
    const char* const nomShape[] = {"ShapeTop", "ShapeBottom", "ShapeRight", "ShapeLeft"};
    for (int i = 0; i < 4; ++i) {
        ComboBorde[i] = new QComboBox(grBordes);
        ComboBorde[i]->setObjectName(QString::fromLatin1(nomCombo[i]));
        for (const char* s : bordes) ComboBorde[i]->addItem(Tr(s));
        // Starts at "Sin borde" rather than at no selection, so each row always has a valid index
        // to save.
        ComboBorde[i]->setCurrentIndex(0);
        // The width cannot go below 1; a side without a border is expressed by its style, index 0,
        // and not by width 0.
        SpinBorde[i] = Spin(QString::fromLatin1(nomSpin[i]), 1, 10, grBordes);
        ShapeBorde[i] = Muestra(QString::fromLatin1(nomShape[i]), grBordes);
        gb->addWidget(etiqueta(lados[i], grBordes), i + 2, 0);
        gb->addWidget(ComboBorde[i], i + 2, 1);
        gb->addWidget(SpinBorde[i], i + 2, 2);
        gb->addWidget(ShapeBorde[i], i + 2, 3);
    }
    gfo->addWidget(grBordes);
    gfo->addStretch(1);
    Paginas->addTab(tabFondo, Tr("Fondo"));

    // "Otras".
    auto* tabOtras = new QWidget(Paginas);
    auto* go = new QGridLayout(tabOtras);
    const char* const nomMarg[] = {"SpinMargTop", "SpinMargBottom", "SpinMargRight", "SpinMargLeft"};
    const char* const nomPad[] = {"SpinPadTop", "SpinPadBottom", "SpinPadRight", "SpinPadLeft"};
    auto* grMarg = new QGroupBox(Tr("Margins"), tabOtras);
    auto* grPad = new QGroupBox(Tr("Paddings"), tabOtras);
    auto* gm = new QGridLayout(grMarg);
    auto* gp = new QGridLayout(grPad);
    for (int i = 0; i < 4; ++i) {
        SpinMarg[i] = Spin(QString::fromLatin1(nomMarg[i]), 0, 100, grMarg);
        SpinPad[i] = Spin(QString::fromLatin1(nomPad[i]), 0, 100, grPad);
        gm->addWidget(etiqueta(lados[i], grMarg), i, 0);
        gm->addWidget(SpinMarg[i], i, 1);
        gp->addWidget(etiqueta(lados[i], grPad), i, 0);
        gp->addWidget(SpinPad[i], i, 1);
    }
    einterlineado = Edit(QStringLiteral("einterlineado"), tabOtras);
    einterlineado->setText(QStringLiteral("normal"));
    go->addWidget(grMarg, 0, 0);
    go->addWidget(grPad, 0, 1);
    go->addWidget(etiqueta("Interlineado:", tabOtras), 1, 0);
    go->addWidget(einterlineado, 1, 1);
    go->setRowStretch(2, 1);
    Paginas->addTab(tabOtras, Tr("Otras"));

    // "Posición".
    auto* tabPos = new QWidget(Paginas);
    auto* gpo = new QVBoxLayout(tabPos);
    auto* grPos = new QGroupBox(Tr("Posición de textos al insertar"), tabPos);
    auto* gps = new QGridLayout(grPos);
    EdtPosXtext = Edit(QStringLiteral("EdtPosXtext"), grPos);
    EdtPosYtext = Edit(QStringLiteral("EdtPosYtext"), grPos);
    EdtLongXtext = Edit(QStringLiteral("EdtLongXtext"), grPos);
    EdtLongYtext = Edit(QStringLiteral("EdtLongYtext"), grPos);
    const struct {
        const char* s;
        QLineEdit* e;
    } posiciones[] = {{"Posición X", EdtPosXtext},
                      {"Posición Y", EdtPosYtext},
                      {"Longitud X", EdtLongXtext},
                      {"Longitud Y", EdtLongYtext}};
    int nFila = 0;
    for (const auto& f : posiciones) {
        gps->addWidget(etiqueta(f.s, grPos), nFila, 0);
        // The row advances here, after both the label and its box were placed in it.
        gps->addWidget(f.e, nFila++, 1);
        f.e->setText(QStringLiteral("0"));   // a new style's place, as a stored one without it
    }
    gpo->addWidget(grPos);
    gpo->addStretch(1);
    Paginas->addTab(tabPos, Tr("Posición"));

    auto* botones = new QHBoxLayout();
    btnAyuda = new QPushButton(Tr("Ayuda"), this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botones->addWidget(btnAyuda);
    botones->addStretch(1);
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    capa->addLayout(botones);

    // Signals are connected after the controls have their starting values, so the handlers do not
    // run on a half-built dialog.
    connect(btnAceptar, &QPushButton::clicked, this, &TFormFuenteEstilo::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10183); });
    connect(EditTamano, &QLineEdit::textChanged, this, &TFormFuenteEstilo::EditTamanoChange);
    connect(EditNombre, &QLineEdit::textChanged, this, &TFormFuenteEstilo::EditTamanoChange);
    // Goes through the edit box, whose textChanged then selects the row. This does not loop,
    // because selecting a row from code does not emit itemClicked.
    connect(ListBoxTamano, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { EditTamano->setText(it->text()); });
    // Shows thousandths as a fraction without trailing zeros: 255 gives 0.255, 50 gives 0.05 and
    // 1000 gives 1.
    connect(ScrollOpacidad, &QScrollBar::valueChanged, this,
            [this](int v) { LblOpac->setText(QString::number(v / 1000.0, 'g', 4)); });
    connect(Chkbordes, &QCheckBox::toggled, this, &TFormFuenteEstilo::ChkbordesClick);
    // The program's colour chooser, preset to the swatch's colour.
    auto elegirColor = [this](QPushButton* b) {
        // The map carries the colour both ways: the preset goes in under nColor, and the chosen
        // colour is read back from the same key. After a cancel the swatch keeps its colour.
        QVariantMap p{{QStringLiteral("nColor"), int(ColorMuestra(b))}};
        if (AbrirDialogo(QStringLiteral("TColorDialog"), this, p) == QDialog::Accepted)
            PonColorMuestra(b, TColor(p.value(QStringLiteral("nColor")).toInt()));
    };
    // Each connection captures its own b by value; the loop variable is gone by the time of a
    // click.
    for (QPushButton* b : {Colortext, ShapeFondo, ShapeBorde[0], ShapeBorde[1], ShapeBorde[2], ShapeBorde[3]})
        connect(b, &QPushButton::clicked, this, [elegirColor, b] { elegirColor(b); });
    connect(ShapeFondo, &QWidget::customContextMenuRequested, this, [elegirColor, this] { elegirColor(ShapeFondo); });
}

void TFormFuenteEstilo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Loading waits for the show because Estilo is still null in the constructor. The flag limits
    // it to the first time, so hiding and showing the dialog again does not overwrite what the
    // user edited.
    if (!fCargado) CargarControles();
}

void TFormFuenteEstilo::CargarControles()
{
    // Set here rather than in showEvent, so a direct call before the show also counts as the load.
    fCargado = true;
    // For a new style, with a null Estilo, the constructor's values stay and only the opacity
    // label and the font below are settled.
    if (const TEstilo* s = Estilo) {
        EditNombre->setText(s->Nombre);
        eFuente->setCurrentIndex(-1);
        // Font names are compared without regard to case, so "arial" in a style finds "Arial" in
        // the list. Without a match the index stays at -1 and the end of this method picks the
        // first font.
        for (int i = 0; i < eFuente->count(); ++i)
            if (eFuente->itemText(i).compare(s->Name, Qt::CaseInsensitive) == 0) {
                eFuente->setCurrentIndex(i);
                break;
            }
        PonColorMuestra(Colortext, s->Color);
        EditTamano->setText(QString::number(s->Size));
        ChkNegrita->setChecked(s->bNegrita);
        ChkCursiva->setChecked(s->bCursiva);
        Chksubrayado->setChecked(s->bsub);
        ChkTachado->setChecked(s->btachado);
        Chksuperior->setChecked(s->bsobre);
        // A number outside the four entries leaves the combo empty instead of selecting a wrong
        // one.
        ComboMay->setCurrentIndex(s->nMayus >= 0 && s->nMayus < 4 ? s->nMayus : -1);
        ComboAlinea->setCurrentIndex(s->nAlineacion >= 0 && s->nAlineacion < 4 ? s->nAlineacion : -1);
        CheckFondo->setChecked(s->bFondo);
        PonColorMuestra(ShapeFondo, s->ColorFondo);
        ScrollOpacidad->setValue(s->Opacidad);
        // When this turns the box on, toggled runs ChkbordesClick at once and locks rows 1 to 3.
        // When it turns the box off, that handler copies the top row downwards, so the style's own
        // values must be loaded after this line, never before.
        Chkbordes->setChecked(s->bBorde);
        // These five tables list the style's fields in row order, so that index i means the same
        // side in all of them.
        const int estilos[] = {s->nFondoTop, s->nFondoBottom, s->nFondoRight, s->nFondoLeft};
        const int grosores[] = {s->nGrosorTop, s->nGrosorBottom, s->nGrosorRight, s->nGrosorLeft};
        const TColor colores[] = {s->ColorTop, s->ColorBottom, s->ColorRight, s->ColorLeft};
        const int margenes[] = {s->MargTop, s->MargBottom, s->MargRight, s->MargLeft};
        const int rellenos[] = {s->PadTop, s->PadBottom, s->PadRight, s->PadLeft};
        for (int i = 0; i < 4; ++i) {
            // With one border for all sides only the top row is loaded. The other rows are locked
            // and GuardaEnEstilo ignores them, but margins and paddings are still loaded for each
            // side.
            if (i == 0 || !s->bBorde) {
                // An unknown border number falls back to "Sin borde"; 9 is the length of the
                // bordes table.
                ComboBorde[i]->setCurrentIndex(estilos[i] >= 0 && estilos[i] < 9 ? estilos[i] : 0);
                SpinBorde[i]->setValue(grosores[i]);
                PonColorMuestra(ShapeBorde[i], colores[i]);
            }
            SpinMarg[i]->setValue(margenes[i]);
            SpinPad[i]->setValue(rellenos[i]);
        }
        EdtPosXtext->setText(QString::number(s->PosX));
        EdtPosYtext->setText(QString::number(s->PosY));
        EdtLongXtext->setText(QString::number(s->LongX));
        EdtLongYtext->setText(QString::number(s->LongY));
        // Repeats the locking of ChkbordesClick because toggled is not emitted when the box
        // already had the style's value.
        for (int i = 1; i < 4; ++i) {
            ComboBorde[i]->setEnabled(!s->bBorde);
            SpinBorde[i]->setEnabled(!s->bBorde);
            ShapeBorde[i]->setVisible(!s->bBorde);
        }
    }
    // Needed even after a load: valueChanged stays silent if the style's opacity equals the value
    // already in the bar.
    LblOpac->setText(QString::number(ScrollOpacidad->value() / 1000.0, 'g', 4));
    // A new style, or one whose family is not in the list, starts with the first font. An empty
    // list leaves -1, which Validar rejects.
    if (eFuente->currentIndex() < 0 && eFuente->count() > 0) eFuente->setCurrentIndex(0);
}

void TFormFuenteEstilo::EditTamanoChange()
{
    // Matches the whole text: "12" selects its row, while "13" or an empty box clears the
    // selection. Changes of the name also arrive here and merely select the same row again.
    const QList<QListWidgetItem*> iguales = ListBoxTamano->findItems(EditTamano->text(), Qt::MatchExactly);
    if (iguales.isEmpty())
        ListBoxTamano->clearSelection(), ListBoxTamano->setCurrentRow(-1);
    else
        ListBoxTamano->setCurrentItem(iguales.first());
}

void TFormFuenteEstilo::ChkbordesClick()
{
    const bool fMismo = Chkbordes->isChecked();
    // Starts at 1 because the top row is the one that rules while the box is checked, and it stays
    // editable.
    for (int i = 1; i < 4; ++i) {
        ComboBorde[i]->setEnabled(!fMismo);
        SpinBorde[i]->setEnabled(!fMismo);
        ShapeBorde[i]->setVisible(!fMismo);
        // On unchecking, the sides start from the shared border, so the style looks the same until
        // one is changed. Whatever these rows held before is replaced.
        if (!fMismo) {
            ComboBorde[i]->setCurrentIndex(ComboBorde[0]->currentIndex());
            SpinBorde[i]->setValue(SpinBorde[0]->value());
            PonColorMuestra(ShapeBorde[i], ColorMuestra(ShapeBorde[0]));
        }
    }
}

bool TFormFuenteEstilo::Validar()
{
    const QString sTitulo = Tr("Estilo");
    const QString sNombre = EditNombre->text();
    // Shared by the checks below; only the size check uses its value, and there EsEntero has
    // filled it before it is compared with 0.
    int n = 0;
    const char* sFallo = nullptr;
    // The checks form one chain, so the user sees a single warning, for the first failure in this
    // order. An empty position is a failure, unlike an empty length.
    if (sNombre.isEmpty())
        sFallo = "Inserte el nombre del estilo";
    else if (eFuente->currentIndex() < 0 || eFuente->currentText().isEmpty())
        sFallo = "Inserte la fuente a utilizar";
    else if (sNombre.contains(QLatin1Char(' ')) || sNombre.contains(QLatin1Char('.')))
        sFallo = "El nombre del estilo no puede contener un espacio en blanco";
    else if (!EsEntero(EditTamano->text(), n) || n == 0)
        sFallo = "Inserte el tamaño de la fuente a utilizar";
    else if (!EsEntero(EdtPosXtext->text(), n))
        sFallo = "Posición X - El valor introducido no es entero";
    else if (!EsEntero(EdtPosYtext->text(), n))
        sFallo = "Posición Y - El valor introducido no es entero";
    // The callers read both sizes as integers; an empty box stands for 0.
    else if (!EdtLongXtext->text().trimmed().isEmpty() && !EsEntero(EdtLongXtext->text(), n))
        sFallo = "Longitud X - El valor introducido no es entero";
    else if (!EdtLongYtext->text().trimmed().isEmpty() && !EsEntero(EdtLongYtext->text(), n))
        sFallo = "Longitud Y - El valor introducido no es entero";
    if (!sFallo) return true;
    MostrarMensajeAviso(Tr(sFallo), sTitulo);
    return false;
}

void TFormFuenteEstilo::btnAceptarClick()
{
    // Taken before the checks, so it holds the current family even when Validar keeps the dialog
    // open.
    nombre = eFuente->currentText();
    if (Validar()) accept();
}

void TFormFuenteEstilo::GuardaEnEstilo(TEstilo& e) const
{
    // Ignores conversion errors and yields 0 for them, so call this method only after Validar
    // passed; an empty length is then the one text that relies on it.
    auto entero = [](const QLineEdit* l) { return l->text().trimmed().toInt(); };
    e.Nombre = EditNombre->text();
    e.Name = eFuente->currentText();
    e.Color = ColorMuestra(Colortext);
    e.Size = entero(EditTamano);
    e.bNegrita = ChkNegrita->isChecked();
    e.bCursiva = ChkCursiva->isChecked();
    e.bsub = Chksubrayado->isChecked();
    e.btachado = ChkTachado->isChecked();
    e.bsobre = Chksuperior->isChecked();
    e.bFondo = CheckFondo->isChecked();
    e.ColorFondo = ColorMuestra(ShapeFondo);
    e.Opacidad = ScrollOpacidad->value();
    // A combo without a selection gives -1, which is stored as 0: "Izquierda" here and "Normal"
    // below.
    e.nAlineacion = qMax(0, ComboAlinea->currentIndex());
    e.nMayus = qMax(0, ComboMay->currentIndex());
    e.bBorde = Chkbordes->isChecked();
    // Pointers to the style's fields in row order, the counterpart of the tables in
    // CargarControles; both must list the sides alike, or a load and save would swap them.
    int* estilos[] = {&e.nFondoTop, &e.nFondoBottom, &e.nFondoRight, &e.nFondoLeft};
    int* grosores[] = {&e.nGrosorTop, &e.nGrosorBottom, &e.nGrosorRight, &e.nGrosorLeft};
    TColor* colores[] = {&e.ColorTop, &e.ColorBottom, &e.ColorRight, &e.ColorLeft};
    int* margenes[] = {&e.MargTop, &e.MargBottom, &e.MargRight, &e.MargLeft};
    int* rellenos[] = {&e.PadTop, &e.PadBottom, &e.PadRight, &e.PadLeft};
    for (int i = 0; i < 4; ++i) {
        // With one border for all, every side takes row 0. If the top is style 1 with width 3, all
        // four sides are stored as 1 and 3, whatever the locked rows hold. Margins and paddings
        // keep using i.
        const int k = e.bBorde ? 0 : i;
        *estilos[i] = ComboBorde[k]->currentIndex();
        *grosores[i] = SpinBorde[k]->value();
        *colores[i] = ColorMuestra(ShapeBorde[k]);
        *margenes[i] = SpinMarg[i]->value();
        *rellenos[i] = SpinPad[i]->value();
    }
    e.PosX = entero(EdtPosXtext);
    e.PosY = entero(EdtPosYtext);
    e.LongX = entero(EdtLongXtext);
    e.LongY = entero(EdtLongYtext);
}
