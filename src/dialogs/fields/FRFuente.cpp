/*
 * Edits a font through a working copy held in the controls. Fuente has to be filled before
 * Mostrar, which loads the controls from it; btnAceptarClick writes them back, and cancelling
 * leaves Fuente as it was. Style and size each pair a text box with a list: a click in the list
 * sets the text, and a change of text selects the matching list item. The colour has no such
 * control, so nColor holds it until OK.
 */
#include "dialogs/fields/FRFuente.h"

#include "common/EstilosTexto.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/RegistroDialogos.h"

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
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Mostrar and CambiarEstilo repeat these literals and pass them through Tr as well. A wording
// changed here alone would no longer match there, and the style would be lost.
const char* const aEstilos[] = {"Normal", "Cursiva", "Negrita", "Negrita cursiva"};
const int aTamanos[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

QLabel* Etiqueta(const QString& s, const char* sNombre, QWidget* buddy, QWidget* padre)
{
    auto* l = new QLabel(s, padre);
    l->setObjectName(QLatin1String(sNombre));
    l->setBuddy(buddy);
    return l;
}
}   // namespace

TFormFuente::TFormFuente(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormFuente"));
    setWindowTitle(Tr("Fuente"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    eFuente = new QComboBox(this);
    eFuente->setObjectName(QStringLiteral("eFuente"));
    eFuente->addItems(FuentesWeb());
    eFuente->setMaxVisibleItems(10);
    eFuente->setMinimumWidth(260);
    EditEstilo = new QLineEdit(this);
    EditEstilo->setObjectName(QStringLiteral("EditEstilo"));
    estilotext = new QListWidget(this);
    estilotext->setObjectName(QStringLiteral("estilotext"));
    for (const char* s : aEstilos) estilotext->addItem(Tr(s));
    EditTamano = new QLineEdit(this);
    EditTamano->setObjectName(QStringLiteral("EditTamano"));
    // Digits only, but not only the listed sizes: 13 can be typed. Empty text is also valid, so
    // btnAceptarClick has to deal with it.
    EditTamano->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditTamano));
    ListBoxTamano = new QListWidget(this);
    ListBoxTamano->setObjectName(QStringLiteral("ListBoxTamano"));
    for (int n : aTamanos) ListBoxTamano->addItem(QString::number(n));
    ListBoxTamano->setMaximumWidth(90);
    EditTamano->setMaximumWidth(90);
    Colortext = new QToolButton(this);
    Colortext->setObjectName(QStringLiteral("Colortext"));
    Colortext->setFixedSize(60, 24);
    Colortext->setAutoRaise(false);
    g->addWidget(Etiqueta(Tr("Fuente:"), "Label1", eFuente, this), 0, 0);
    g->addWidget(Etiqueta(Tr("Estilo de fuente:"), "Label2", EditEstilo, this), 0, 1);
    g->addWidget(Etiqueta(Tr("Tamaño:"), "Label3", EditTamano, this), 0, 2);
    g->addWidget(eFuente, 1, 0, Qt::AlignTop);
    g->addWidget(EditEstilo, 1, 1);
    g->addWidget(EditTamano, 1, 2);
    g->addWidget(estilotext, 2, 1);
    g->addWidget(ListBoxTamano, 2, 2);
    auto* efectos = new QGroupBox(Tr("Efectos"), this);
    efectos->setObjectName(QStringLiteral("GroupBox1"));
    auto* le = new QVBoxLayout(efectos);
    Chksubrayado = new QCheckBox(Tr("Subrayado"), efectos);
    Chksubrayado->setObjectName(QStringLiteral("Chksubrayado"));
    ChkTachado = new QCheckBox(Tr("Tachado"), efectos);
    ChkTachado->setObjectName(QStringLiteral("ChkTachado"));
    le->addWidget(Chksubrayado);
    le->addWidget(ChkTachado);
    auto* lc = new QHBoxLayout;
    lc->addWidget(Etiqueta(Tr("Color:"), "Label4", Colortext, this));
    lc->addWidget(Colortext);
    lc->addStretch(1);
    auto* col0 = new QVBoxLayout;
    col0->addWidget(efectos);
    col0->addLayout(lc);
    col0->addStretch(1);
    g->addLayout(col0, 2, 0);
    raiz->addLayout(g);
    auto* b = new QHBoxLayout;
    btnAyuda = new QPushButton(Tr("Ayuda"), this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    // Enter in the style or size box confirms the dialog.
    btnAceptar->setDefault(true);
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    b->addWidget(btnAyuda);
    b->addStretch(1);
    b->addWidget(btnAceptar);
    b->addWidget(btnCancelar);
    raiz->addLayout(b);

    // The click only sets the text; textChanged then runs Sincroniza. This can't loop, because
    // Sincroniza changes the list's selection from code and itemClicked comes only from the mouse.
    connect(estilotext, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { EditEstilo->setText(i->text()); });
    connect(ListBoxTamano, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { EditTamano->setText(i->text()); });
    connect(EditEstilo, &QLineEdit::textChanged, this, [this] { Sincroniza(EditEstilo, estilotext); });
    connect(EditTamano, &QLineEdit::textChanged, this, [this] { Sincroniza(EditTamano, ListBoxTamano); });
    connect(Colortext, &QToolButton::clicked, this, [this] { ColortextClick(); });
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10061); });
    connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Gives the button a black swatch until Mostrar sets the real colour.
    PonColor(0);
}

// The whole text has to match an item. Typing 12 selects that size, while 13 clears the list but
// stays in the box and is still stored on OK. Without a match both the selection and the current
// row are dropped, so CambiarEstilo can't pick up a stale style.
void TFormFuente::Sincroniza(QLineEdit* e, QListWidget* l)
{
    const auto encontrados = l->findItems(e->text(), Qt::MatchExactly);
    if (encontrados.isEmpty()) {
        l->clearSelection();
        l->setCurrentRow(-1);
    } else {
        l->setCurrentItem(encontrados.first());
    }
}

void TFormFuente::PonColor(TColor c)
{
    nColor = c;
    // Red is the low byte and blue the third: 0xFF8000 gives red 0, green 128, blue 255, drawn as
    // #0080ff. Higher bits don't affect the swatch but stay in nColor.
    const QColor q(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    Colortext->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid #808080; }").arg(q.name()));
}

void TFormFuente::Mostrar()
{
    const int i = eFuente->findText(Fuente.Name, Qt::MatchExactly);
    // A family missing from the list shows the first entry, and OK then stores that entry's name.
    eFuente->setCurrentIndex(i < 0 ? 0 : i);
    EditTamano->setText(QString::number(Fuente.Size));
    PonColor(Fuente.Color);
    const bool b = Fuente.Style & fsBold, it = Fuente.Style & fsItalic;
    // The combined case is tested first, as either flag alone would also match it. Setting the
    // text selects the list item through Sincroniza, and that item is what CambiarEstilo reads
    // later.
    EditEstilo->setText(Tr(b && it ? "Negrita cursiva" : it ? "Cursiva" : b ? "Negrita" : "Normal"));
    Chksubrayado->setChecked(Fuente.Style & fsUnderline);
    ChkTachado->setChecked(Fuente.Style & fsStrikeOut);
}

// Reads the list, not the text box, so text that matches no style counts as "Normal", as does no
// selection. "Negrita" with underline ticked gives fsBold | fsUnderline.
int TFormFuente::CambiarEstilo() const
{
    int s = 0;
    const QListWidgetItem* i = estilotext->currentItem();
    // A current item isn't necessarily a selected one, so both are checked.
    if (i && i->isSelected()) {
        const QString t = i->text();
        if (t == Tr("Negrita")) s = fsBold;
        else if (t == Tr("Cursiva")) s = fsItalic;
        else if (t == Tr("Negrita cursiva")) s = fsBold | fsItalic;
    }
    if (Chksubrayado->isChecked()) s |= fsUnderline;
    if (ChkTachado->isChecked()) s |= fsStrikeOut;
    return s;
}

void TFormFuente::ColortextClick()
{
    QVariantMap p{{QStringLiteral("nColor"), nColor}};
    // The map carries the colour in and out; its value is used only when the dialog was accepted.
    if (AbrirDialogo(QStringLiteral("TColorDialog"), this, p) == QDialog::Accepted) PonColor(p.value(QStringLiteral("nColor")).toInt());
}

void TFormFuente::btnAceptarClick()
{
    Fuente.Style = CambiarEstilo();
    // An empty box keeps the size Fuente came with, where toInt would have made it 0.
    if (!EditTamano->text().isEmpty()) Fuente.Size = EditTamano->text().toInt();
    Fuente.Color = nColor;
    Fuente.Name = eFuente->currentText();
    accept();
}
