/*
 * Translates the texts of the current study, one row per text, with the default language beside
 * the language chosen in CmbIdiomas. The text of the current cell is edited in the box Edit, and
 * nColumna and nFila remember which cell the box belongs to, so that it is written back before
 * another cell is opened. The grid is a working copy: AlmacenarTraduccion stores its column when
 * the language changes and when the dialog is accepted. Pasting, importing and machine translation
 * write into the grid or the box and depend on that later store. With a filter on, shown row
 * positions differ from real rows, and FilaMostrada and FilaReal convert between them.
 */
#include "languages/FRTraduccion.h"

#include "common/ArchivosSinMayusculas.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/CursorEspera.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/FRBarPro.h"
#include "editing/Paginas.h"
#include "languages/FilasTraduccion.h"
#include "languages/FRImportarIdioma.h"
#include "languages/IntercambioTraduccion.h"
#include "languages/LibroTraduccion.h"
#include "languages/TraduccionIA.h"
#include "platform/ClienteHttp.h"
#include "remote/EstadoRemoto.h"
#include "common/Globales.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "platform/CeldasGrid.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/TAdvStringGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The two images of "Ver/Ocultar html": rendered text, then its source.
QIcon ImagenHtml(bool fRenderizado)
{
    QPixmap pm(20, 20);
    // A new QPixmap has undefined content, so it is cleared before painting.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    // The source mark has three characters against two, hence the smaller size to fit the 20
    // pixels.
    f.setPixelSize(fRenderizado ? 13 : 10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(fRenderizado ? QColor(0x1f, 0x5f, 0xa8) : QColor(0x60, 0x60, 0x60));
    p.drawText(pm.rect(), Qt::AlignCenter, fRenderizado ? QStringLiteral("Aa") : QStringLiteral("</>"));
    return QIcon(pm);
}

// The keys of the translation box.
enum class TAccionCaja { Foco, Arriba, Abajo, Primera, Ultima, ExtPrimera, ExtUltima, PagArriba, PagAbajo, CopiaDefecto };

// One key combination of the box and what it does; mods must match exactly, not just be contained.
struct TTeclaCaja {
    int nTecla;
    Qt::KeyboardModifiers mods;
    TAccionCaja accion;
};

// Looked up by editKeyDown. Each pair of key and modifiers should appear once, because with
// duplicates the last one would win.
const TTeclaCaja aTeclasCaja[] = {
    {Qt::Key_Escape, Qt::NoModifier, TAccionCaja::Foco},
    {Qt::Key_Up, Qt::AltModifier, TAccionCaja::Arriba},
    {Qt::Key_Down, Qt::AltModifier, TAccionCaja::Abajo},
    {Qt::Key_Up, Qt::ControlModifier, TAccionCaja::Primera},
    {Qt::Key_Home, Qt::ControlModifier, TAccionCaja::Primera},
    {Qt::Key_Down, Qt::ControlModifier, TAccionCaja::Ultima},
    {Qt::Key_End, Qt::ControlModifier, TAccionCaja::Ultima},
    {Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier, TAccionCaja::ExtPrimera},
    {Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier, TAccionCaja::ExtUltima},
    {Qt::Key_PageUp, Qt::AltModifier, TAccionCaja::PagArriba},
    {Qt::Key_PageDown, Qt::AltModifier, TAccionCaja::PagAbajo},
    {Qt::Key_Right, Qt::AltModifier, TAccionCaja::CopiaDefecto},
};

}   // namespace

// Builds the grid, the lower panel with both boxes and the bar, and connects them. No data is
// loaded here; that waits for FormShow, when the study and its languages are read.
TFormTraduccion::TFormTraduccion(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormTraduccion"));
    setWindowTitle(Tr("Traducción de cuestionario"));
    setFont(QFont(QStringLiteral("Arial Unicode MS"), font().pointSize()));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(4, 4, 4, 4);
    capa->setSpacing(4);

    gridInfo = new TAdvStringGrid(this);
    gridInfo->setObjectName(QStringLiteral("gridInfo"));
    gridInfo->SetColCount(nColTraduccion + 1);
    gridInfo->SetRowCount(2);
    gridInfo->SetFixedRows(1);
    // All columns but the last are fixed, so the current cell is in the translation column and the
    // other texts cannot be selected for editing.
    gridInfo->SetFixedCols(nColTraduccion);
    // One width per column: the array needs nColTraduccion + 1 entries for the loop below.
    const int aAnchos[] = {54, 154, 127, 309, 298};
    for (int c = 0; c <= nColTraduccion; ++c) gridInfo->SetColWidths(c, aAnchos[c]);
    gridInfo->SetDefaultRowHeight(19);
    gridInfo->SetColumnasRedimensionables(true);
    gridInfo->SetFilasRedimensionables(true);
    gridInfo->SetTipoColumna(nColDefecto, TTipoColumnaGrid::Html);
    gridInfo->SetTipoColumna(nColTraduccion, TTipoColumnaGrid::Html);
    gridInfo->SetHtmlEnFijas(true);
    gridInfo->SetVerHtml(false);
    gridInfo->SetNegritaCabecera(true);
    for (int c : {nColLinea, nColUbicacion, nColTipo}) gridInfo->SetColumnaNegrita(c, true);
    capa->addWidget(gridInfo, 1);

    panelInferior = new QFrame(this);
    panelInferior->setObjectName(QStringLiteral("panelInferior"));
    panelInferior->setFixedHeight(225);
    auto* capaInf = new QHBoxLayout(panelInferior);
    capaInf->setContentsMargins(0, 0, 0, 0);
    panelDefecto = new QFrame(panelInferior);
    panelDefecto->setObjectName(QStringLiteral("panelDefecto"));
    auto* capaDef = new QVBoxLayout(panelDefecto);
    capaDef->setContentsMargins(0, 0, 0, 0);
    lblIdiomaDefecto = new QLabel(panelDefecto);
    lblIdiomaDefecto->setObjectName(QStringLiteral("lblIdiomaDefecto"));
    editpordefecto = new QPlainTextEdit(panelDefecto);
    editpordefecto->setObjectName(QStringLiteral("editpordefecto"));
    editpordefecto->setReadOnly(true);
    capaDef->addWidget(lblIdiomaDefecto);
    capaDef->addWidget(editpordefecto, 1);
    capaInf->addWidget(panelDefecto);

    // Unlike the button helper of a plain bar, this one only creates the button; the caller adds
    // it to a layout.
    auto boton = [this](QWidget* p, const char* sNombre, const QString& sHint, QStyle::StandardPixmap img) {
        auto* b = new QToolButton(p);
        b->setObjectName(QString::fromLatin1(sNombre));
        b->setToolTip(sHint);
        b->setIcon(style()->standardIcon(img));
        b->setAutoRaise(true);
        return b;
    };
    auto* columna = new QVBoxLayout();
    btnCopiaTexto = boton(panelInferior, "btnCopiaTexto", Tr("Copiar texto por defecto"), QStyle::SP_ArrowRight);
    BtnTradIA = boton(panelInferior, "BtnTradIA", Tr("Traducir mediante IA"), QStyle::SP_BrowserReload);
    columna->addStretch();
    columna->addWidget(btnCopiaTexto);
    columna->addWidget(BtnTradIA);
    columna->addStretch();
    capaInf->addLayout(columna);

    auto* panelTrad = new QFrame(panelInferior);
    panelTrad->setObjectName(QStringLiteral("panelTraduccion"));
    auto* capaTrad = new QVBoxLayout(panelTrad);
    capaTrad->setContentsMargins(0, 0, 0, 0);
    lblIdiomaTraduccion = new QLabel(panelTrad);
    lblIdiomaTraduccion->setObjectName(QStringLiteral("lblIdiomaTraduccion"));
    Edit = new QPlainTextEdit(panelTrad);
    Edit->setObjectName(QStringLiteral("Edit"));
    // Sends the keys of the box through eventFilter first, where editKeyDown can take them.
    Edit->installEventFilter(this);
    capaTrad->addWidget(lblIdiomaTraduccion);
    capaTrad->addWidget(Edit, 1);
    capaInf->addWidget(panelTrad, 1);
    capa->addWidget(panelInferior);

    auto* barra = new QHBoxLayout();
    barra->setSpacing(2);
    btnasig = boton(this, "btnasig", Tr("Asignar seleccion actual"), QStyle::SP_DialogApplyButton);
    btnCopiar = boton(this, "btnCopiar", Tr("Copiar"), QStyle::SP_FileDialogContentsView);
    btnCopiarSel = boton(this, "btnCopiarSel", Tr("Copiar seleccion actual"), QStyle::SP_FileDialogDetailedView);
    btnPegar = boton(this, "btnPegar", Tr("Pegar"), QStyle::SP_DialogSaveButton);
    btnhtml = boton(this, "btnhtml", Tr("Ver/Ocultar html"), QStyle::SP_FileIcon);
    btnhtml->setIcon(ImagenHtml(false));
    btnExportar = boton(this, "btnExportar", Tr("Exportar a MS Excel"), QStyle::SP_ArrowUp);
    BtnImportar = boton(this, "BtnImportar", Tr("Importar desde MS Excel"), QStyle::SP_ArrowDown);
    BtnIATodo = boton(this, "BtnIATodo", Tr("Traducir mediante IA"), QStyle::SP_BrowserReload);
    btnAyuda = boton(this, "btnAyuda", Tr("Ayuda"), QStyle::SP_DialogHelpButton);
    for (QToolButton* b : {btnasig, btnCopiar, btnCopiarSel, btnPegar, btnhtml, btnExportar, BtnImportar, BtnIATodo, btnAyuda})
        barra->addWidget(b);
    lblIdioma = new QLabel(Tr("Idioma"), this);
    lblIdioma->setObjectName(QStringLiteral("lblIdioma"));
    CmbIdiomas = new QComboBox(this);
    CmbIdiomas->setObjectName(QStringLiteral("CmbIdiomas"));
    CmbIdiomas->setMinimumContentsLength(8);
    CmbIdiomas->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    barra->addWidget(lblIdioma);
    barra->addWidget(CmbIdiomas);
    cbira = new QComboBox(this);
    cbira->setObjectName(QStringLiteral("cbira"));
    cbira->addItems({Tr("Ir a linea"), Tr("Ir a página")});
    cbira->setCurrentIndex(1);
    eirapagina = new QLineEdit(this);
    eirapagina->setObjectName(QStringLiteral("eirapagina"));
    eirapagina->setFixedWidth(56);
    btnirapagina = boton(this, "btnirapagina", Tr("Ir"), QStyle::SP_MediaPlay);
    barra->addWidget(cbira);
    barra->addWidget(eirapagina);
    barra->addWidget(btnirapagina);
    cbmostrar = new QComboBox(this);
    cbmostrar->setObjectName(QStringLiteral("cbmostrar"));
    // The order matters: cbmostrarChange decides by index, with 1 for untranslated and 2 for
    // translated rows.
    cbmostrar->addItems({Tr("Mostrar todos"), Tr("Mostrar no traducidos"), Tr("Mostrar traducidos")});
    barra->addWidget(cbmostrar);
    btnvertodo = new QPushButton(Tr("Autoajustar alto"), this);
    btnvertodo->setObjectName(QStringLiteral("btnvertodo"));
    barra->addWidget(btnvertodo);
    barra->addStretch();
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    barra->addWidget(btnAceptar);
    barra->addWidget(btnCancelar);
    capa->addLayout(barra);
    // Enter belongs to the grid and the boxes, never to a default button.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // Push buttons in a QDialog are auto-default unless told otherwise, so clearing only the
        // default flag would not be enough.
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* ACAyuda = new QAction(this);
    ACAyuda->setObjectName(QStringLiteral("ACAyuda"));
    ACAyuda->setShortcut(Qt::Key_F1);
    ACAyuda->setShortcutContext(Qt::WindowShortcut);
    addAction(ACAyuda);
    connect(ACAyuda, &QAction::triggered, this, [] { MostrarAyuda(10156); });

    // A change of the current cell triggers the write-back of the box. This also happens when code
    // moves the cell with SetCelda, which is why btnPegarClick blocks it with fPegando.
    connect(gridInfo, &TAdvStringGrid::CeldaCambiada, this, [this] { gridInfoClick(); });
    connect(gridInfo, &TAdvStringGrid::DobleClic, this, &TFormTraduccion::gridInfoDblClick);
    connect(gridInfo, &TAdvStringGrid::TeclaEnter, this, &TFormTraduccion::gridInfoDblClick);
    // activated is not emitted by setCurrentIndex, so code that changes a combo calls the handler
    // itself, as FormShow and BtnImportarClick do.
    connect(CmbIdiomas, &QComboBox::activated, this, [this] { CmbIdiomasChange(); });
    connect(cbmostrar, &QComboBox::activated, this, [this] { cbmostrarChange(); });
    connect(eirapagina, &QLineEdit::returnPressed, this, &TFormTraduccion::btnirapaginaClick);
    connect(btnirapagina, &QToolButton::clicked, this, &TFormTraduccion::btnirapaginaClick);
    connect(btnCopiaTexto, &QToolButton::clicked, this, &TFormTraduccion::btnCopiaTextoClick);
    connect(btnasig, &QToolButton::clicked, this, &TFormTraduccion::btnasigClick);
    connect(btnhtml, &QToolButton::clicked, this, &TFormTraduccion::btnhtmlClick);
    connect(btnvertodo, &QPushButton::clicked, this, &TFormTraduccion::btnvertodoClick);
    connect(btnAyuda, &QToolButton::clicked, this, &TFormTraduccion::btnAyudaClick);
    connect(btnCopiar, &QToolButton::clicked, this, &TFormTraduccion::btnCopiarClick);
    connect(btnCopiarSel, &QToolButton::clicked, this, &TFormTraduccion::btnCopiarSelClick);
    connect(btnPegar, &QToolButton::clicked, this, &TFormTraduccion::btnPegarClick);
    connect(btnExportar, &QToolButton::clicked, this, &TFormTraduccion::btnExportarClick);
    connect(BtnImportar, &QToolButton::clicked, this, &TFormTraduccion::BtnImportarClick);
    connect(BtnTradIA, &QToolButton::clicked, this, &TFormTraduccion::BtnTradIAClick);
    connect(BtnIATodo, &QToolButton::clicked, this, &TFormTraduccion::BtnIATodoClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormTraduccion::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(1016, 543);
}

TFormTraduccion::~TFormTraduccion() = default;

// Turns the br tags of a cell into line breaks for the box, in upper or lower case. Only the plain
// form of the tag is matched; one written with a slash stays as text.
QString TFormTraduccion::ConSaltos(const QString& s)
{
    static const QRegularExpression br(QStringLiteral("<br>"), QRegularExpression::CaseInsensitiveOption);
    QString r = s;
    r.replace(br, QStringLiteral("\n"));
    return r;
}

// Inverse of ConSaltos: the lines "a" and "b" in the box become one cell text with a br tag
// between them. A tag typed or shown literally passes through unchanged, so a box opened with or
// without ConSaltos stores the same breaks, although an upper-case tag that was converted comes
// back in lower case.
QString TFormTraduccion::TextoCaja() const
{
    QString s = TextoTalCual(Edit);
    // The pair goes first; replacing the single line feed before it would leave a carriage return
    // in the cell.
    s.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    s.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return s;
}

// The heading of the translation column is also the state: while it still reads
// CabeceraTraduccion(), no target language is loaded and the box must not be written to the grid.
bool TFormTraduccion::HayIdiomaDestino() const
{
    return gridInfo->Cells(nColTraduccion, 0) != CabeceraTraduccion();
}

void TFormTraduccion::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. Loading again then would replace what has been typed since.
    if (!e->spontaneous()) FormShow();
}

// Loads everything anew: the default language into its column, the others into the combo, and then
// one of them into the translation column. CmbIdiomas, ilIdiomasCombo and slISOCombo are parallel,
// so one index serves the three.
void TFormTraduccion::FormShow()
{
    // Without an address for the translation service both buttons for it are hidden.
    const bool fIA = !gRemoto.ConexSulvane.tradapi.isEmpty();
    BtnIATodo->setVisible(fIA);
    BtnTradIA->setVisible(fIA);
    fRegla = false;
    TCursorEspera espera;
    CmbIdiomas->clear();
    ilIdiomasCombo.clear();
    slISOCombo.clear();
    int nPresel = -1;
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& l : e->ListIdiomas) {
            // The default language is the source text, so it gives its name and ISO code to the
            // form but no entry to the combo.
            if (l->fdefecto) {
                sIdioxDef = l->sDescripcion;
                sISODef = l->sISO;
                if (l->nIdioma == gEdicion.nIdiomaEdicion) nPresel = CmbIdiomas->count() - 1;
                continue;
            }
            CmbIdiomas->addItem(l->sDescripcion);
            ilIdiomasCombo << l->nIdioma;
            slISOCombo << l->sISO;
            if (l->nIdioma == gEdicion.nIdiomaEdicion) nPresel = CmbIdiomas->count() - 1;
        }
    // Covers an editing language that was not found; the first entry is then taken, if there is
    // one.
    if (nPresel < 0) nPresel = 0;
    CargarIdiomaDefecto();
    gridInfo->SetCelda(nColTraduccion, 1);
    // From here on the box belongs to this cell. Both fields must follow the cell whenever the box
    // is loaded from another one, or the next write-back hits the wrong row.
    nColumna = nColTraduccion;
    nFila = 1;
    lblIdiomaDefecto->setText(sIdioxDef);
    // A study with only its default language loads no translation, and the handlers that ask
    // HayIdiomaDestino have no target to write to.
    if (CmbIdiomas->count() > 0) {
        CmbIdiomas->setCurrentIndex(nPresel);
        CmbIdiomasChange();
    }
    // CmbIdiomasChange leaves the cell text in the box with its br tags as they stand; both boxes
    // are loaded here with real line breaks.
    editpordefecto->setPlainText(ConSaltos(gridInfo->Cells(nColDefecto, gridInfo->Row())));
    Edit->setPlainText(ConSaltos(gridInfo->Cells(gridInfo->Col(), gridInfo->Row())));
    Edit->setFocus();
}

// The global function of the same name fills the cells, between BeginUpdate and EndUpdate so that
// the grid is not refreshed for each one. The row heights are computed afterwards, from the final
// texts.
void TFormTraduccion::CargarIdiomaDefecto()
{
    gridInfo->BeginUpdate();
    ::CargarIdiomaDefecto(gridInfo->Celdas(), sIdioxDef, fRegla);
    gridInfo->EndUpdate();
    gridInfo->AutoSizeRows();
}

// Stores the language on show and loads the one chosen. The order is essential:
// AlmacenarTraduccion must run while nIdiomaCombo still has the old index, which
// RellenarTraduccion replaces further down.
void TFormTraduccion::CmbIdiomasChange()
{
    const int i = CmbIdiomas->currentIndex();
    if (i < 0 || i >= ilIdiomasCombo.size()) return;
    // The column goes to the language it holds whenever one is shown, also
    // when the new language has the same description or is the same one.
    if (HayIdiomaDestino()) AlmacenarTraduccion();
    TCursorEspera espera;
    gridInfo->SetCells(nColTraduccion, 0, CabeceraTraduccionA(CmbIdiomas->currentText()));
    lblIdiomaTraduccion->setText(CmbIdiomas->currentText());
    Edit->clear();
    // Emptied first so that no row can keep a text of the previous language.
    for (int r = 1; r < gridInfo->RowCount(); ++r) gridInfo->Celdas().SetCell(nColTraduccion, r, QString());
    ISOIdioma = slISOCombo.value(i);
    RellenarTraduccion(gridInfo, nColTraduccion, ilIdiomasCombo[i], i, false);
    Edit->setPlainText(gridInfo->Cells(nColTraduccion, gridInfo->Row()));
}

// idioma is the number of the language in the study and idiomaCmb its index in the combo. The
// index is remembered even when Rejilla is null, since it decides where AlmacenarTraduccion
// stores. The rows are described by gridInfo, while the texts go to column Col of Rejilla.
void TFormTraduccion::RellenarTraduccion(TAdvStringGrid* Rejilla, int Col, int idioma, int idiomaCmb, bool fbarra)
{
    nIdiomaCombo = idiomaCmb;
    if (!Rejilla) return;
    ::RellenarTraduccion(gridInfo->Celdas(), Rejilla->Celdas(), Col, idioma,
                         fbarra ? std::function<void()>([] { TFormBarPro::Inc(); }) : std::function<void()>());
    Rejilla->Actualizar();
}

// Stores the translation column under the language at nIdiomaCombo, not under the entry the combo
// shows, because during a change the combo already shows the new one. Does nothing without a
// loaded language or with an index out of range.
void TFormTraduccion::AlmacenarTraduccion()
{
    if (!HayIdiomaDestino() || nIdiomaCombo < 0 || nIdiomaCombo >= ilIdiomasCombo.size()) return;
    const bool fFiltro = gridInfo->FiltroActivo();
    // The filter is lifted while storing and put back afterwards, but only if it was on, so a
    // caller that has already switched it off finds it off.
    if (fFiltro) gridInfo->SetFiltroActivo(false);
    {
        TCursorEspera espera;
        // The text still being typed exists only in the box, so it goes into its cell before the
        // column is stored.
        gridInfo->SetCells(nColumna, nFila, TextoCaja());
        TFormBarPro::Mostrar(this, Tr("Almacenando traducción"), gridInfo->RowCount() - 2);
        // The combo's text: after a change, the newly chosen language.
        TFormBarPro::ActivarLabel(CmbIdiomas->currentText());
        ::AlmacenarTraduccion(gridInfo->Celdas(), ilIdiomasCombo[nIdiomaCombo], fRegla, [] { TFormBarPro::Inc(); });
        TFormBarPro::Cerrar();
    }
    if (fFiltro) gridInfo->SetFiltroActivo(true);
}

// Only loads the box. It neither saves the previous text nor moves nColumna and nFila; that is up
// to the caller.
void TFormTraduccion::AbrirEnCaja(int c, int r, bool fConSaltos)
{
    const QString& s = gridInfo->Cells(c, r);
    Edit->setPlainText(fConSaltos ? ConSaltos(s) : s);
}

// Runs when the current cell changes. The box still holds the text of the cell being left, so it
// is written to the old nColumna and nFila before they take the new position; swapping these steps
// would copy the text into the wrong row.
void TFormTraduccion::gridInfoClick()
{
    if (fPegando || !HayIdiomaDestino()) return;
    gridInfo->SetCells(nColumna, nFila, TextoCaja());
    nColumna = gridInfo->Col();
    nFila = gridInfo->Row();
    // The default text is in the column just left of the translation.
    editpordefecto->setPlainText(ConSaltos(gridInfo->Cells(nColumna - 1, nFila)));
    AbrirEnCaja(nColumna, nFila, true);
    Edit->setFocus();
}

// Reloads the box from the current cell without saving it. Callers with typed text to keep, such
// as editKeyDown and cbmostrarChange, run GuardarCelda first.
void TFormTraduccion::gridInfoDblClick()
{
    if (!HayIdiomaDestino()) return;
    AbrirEnCaja(gridInfo->Col(), gridInfo->Row(), true);
    Edit->setFocus();
}

// Writes the box to the current cell of the grid and reads it back, so the box shows the stored
// form. The focus goes to the grid; a caller that wants to go on typing has to return it to the
// box.
void TFormTraduccion::GuardarCelda()
{
    // isVisibleTo asks whether the box would be visible if the dialog were, so it is false only
    // when the box or a panel around it is hidden.
    if (!Edit->isVisibleTo(this)) return;
    const int c = gridInfo->Col(), r = gridInfo->Row();
    gridInfo->SetCells(c, r, TextoCaja());
    AbrirEnCaja(c, r, true);
    gridInfo->setFocus();
}

// Selecting the cell that is already current brings no change signal, so the handler is called by
// hand to refresh the box and give it the focus.
void TFormTraduccion::PonCelda(int c, int r)
{
    const bool fMisma = gridInfo->Col() == c && gridInfo->Row() == r;
    gridInfo->SetCelda(c, r);
    if (fMisma) gridInfoClick();
}

void TFormTraduccion::MoverCelda(int dCol, int dRow)
{
    // Rows count as shown while the filter hides some.
    const int nUltima = gridInfo->FilasMostradas() - 1;
    if (nUltima < 1) return;
    // With real rows 2, 5 and 9 on show, going down from row 2 is shown position 1 + 1 = 2, which
    // is real row 5. A row that is not shown counts as the first position, and the limits keep the
    // move off the heading and inside the last row.
    int nMostrada = gridInfo->FilaMostrada(gridInfo->Row());
    if (nMostrada < 1) nMostrada = 1;
    const int r = gridInfo->FilaReal(std::clamp(nMostrada + dRow, 1, nUltima));
    const int c = std::clamp(gridInfo->Col() + dCol, gridInfo->FixedCols(), gridInfo->ColCount() - 1);
    gridInfo->SetCelda(c, r);
    // Needed at the edges too: there the cell does not change, and this call gives the focus back
    // to the box after GuardarCelda took it.
    gridInfoDblClick();
}

// Returns true when the key has been used up and must not reach the box. Keys that are not in the
// table return false and are typed as usual.
bool TFormTraduccion::editKeyDown(QKeyEvent* e)
{
    // Keeps only the four real modifiers; the keypad flag would otherwise prevent a match for
    // arrows and Home or End on the keypad.
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const TTeclaCaja* t = nullptr;
    for (const TTeclaCaja& k : aTeclasCaja)
        if (k.nTecla == e->key() && k.mods == mods) t = &k;
    if (!t) return false;
    // Saves the box and hands the grid a key press of its own, so the grid does the moving and the
    // extending of the selection. sendEvent delivers at once, so the event can live on the stack.
    auto alGrid = [this](int nTecla, Qt::KeyboardModifiers m) {
        GuardarCelda();
        gridInfo->setFocus();
        QKeyEvent ev(QEvent::KeyPress, nTecla, m);
        QApplication::sendEvent(gridInfo, &ev);
    };
    switch (t->accion) {
    case TAccionCaja::Foco:
        // Moves only the focus. The text stays in the box and reaches its cell with the next
        // write-back.
        gridInfo->setFocus();
        return true;
    case TAccionCaja::Arriba:
    case TAccionCaja::Abajo:
        GuardarCelda();
        MoverCelda(0, t->accion == TAccionCaja::Arriba ? -1 : 1);
        return true;
    case TAccionCaja::Primera:
        alGrid(Qt::Key_Home, Qt::ControlModifier);
        return true;
    case TAccionCaja::Ultima:
        alGrid(Qt::Key_End, Qt::ControlModifier);
        return true;
    case TAccionCaja::ExtPrimera:
        alGrid(Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier);
        return true;
    case TAccionCaja::ExtUltima:
        alGrid(Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
        return true;
    case TAccionCaja::PagArriba:
        // Alt only marks the key as meant for the grid; it is dropped, so the grid sees a plain
        // Page Up.
        alGrid(Qt::Key_PageUp, Qt::NoModifier);
        return true;
    case TAccionCaja::PagAbajo:
        alGrid(Qt::Key_PageDown, Qt::NoModifier);
        return true;
    case TAccionCaja::CopiaDefecto:
        btnCopiaTextoClick();
        // The copy is done, but the key still goes on to the box.
        return false;
    }
    return false;
}

// Qt asks with ShortcutOverride before it sends the KeyPress. Accepting the first makes Esc arrive
// as an ordinary key, which editKeyDown then turns into a change of focus.
bool TFormTraduccion::eventFilter(QObject* o, QEvent* e)
{
    if (o == Edit && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (e->type() == QEvent::ShortcutOverride) {
            // Esc stays with the box instead of closing the dialog.
            if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) e->accept();
            return false;
        }
        if (editKeyDown(k)) return true;
    }
    return QDialog::eventFilter(o, e);
}

// Changes the box only; the cell gets the text with the next write-back.
void TFormTraduccion::btnCopiaTextoClick() { Edit->setPlainText(TextoTalCual(editpordefecto)); }

// Copies the default text over the translation in every selected row that is shown, replacing what
// was there. Rows hidden by the filter inside the selection are left alone, because the loop runs
// over shown positions.
void TFormTraduccion::btnasigClick()
{
    nFila = gridInfo->Row();
    if (MostrarMensajeSiNo(Tr("¿Desea asignar los valores del idioma por defecto?"), windowTitle()) == nResNo) return;
    const TRectGrid sel = gridInfo->Selection();
    const int nDesde = gridInfo->FilaMostrada(sel.Top), nHasta = gridInfo->FilaMostrada(sel.Bottom);
    // Starts at 1 at the earliest, so a selection that includes the heading does not overwrite it.
    for (int m = std::max(1, nDesde); m >= 1 && m <= nHasta; ++m) {
        const int r = gridInfo->FilaReal(m);
        if (r >= 1) gridInfo->Celdas().SetCell(nColTraduccion, r, gridInfo->Cells(nColDefecto, r));
    }
    gridInfo->Actualizar();
    // The box must be reloaded, or its old text would be written over the value just assigned when
    // the cell changes.
    AbrirEnCaja(nColTraduccion, nFila, false);
}

void TFormTraduccion::btnhtmlClick()
{
    gridInfo->SetVerHtml(!gridInfo->VerHtml());
    // Drawn after the switch, so the icon shows the new state.
    btnhtml->setIcon(ImagenHtml(gridInfo->VerHtml()));
    gridInfo->viewport()->update();
}

void TFormTraduccion::btnvertodoClick()
{
    // Shares the width left by the first three columns, less 50, between the two text columns. A
    // grid 1001 wide with columns of 54, 154 and 127 leaves 616, so each gets 308.
    const int n = RedondearEntero((gridInfo->width() - gridInfo->ColWidths(0) - gridInfo->ColWidths(1) - gridInfo->ColWidths(2) - 50) / 2.0);
    gridInfo->SetColWidths(nColDefecto, n);
    gridInfo->SetColWidths(nColTraduccion, n);
    // Narrower or wider columns wrap differently, so the heights come after the widths.
    gridInfo->AutoSizeRows();
}

// The box is saved first because the filter looks at the cells: a translation just typed must
// count as translated.
void TFormTraduccion::cbmostrarChange()
{
    GuardarCelda();
    {
        TCursorEspera espera;
        switch (cbmostrar->currentIndex()) {
        case 1:
            gridInfo->SetFiltro({{nColTraduccion, TFiltroGrid::Vacia, QString()}});
            gridInfo->SetFiltroActivo(true);
            break;
        case 2:
            gridInfo->SetFiltro({{nColTraduccion, TFiltroGrid::NoVacia, QString()}});
            gridInfo->SetFiltroActivo(true);
            break;
        default:
            gridInfo->SetFiltroActivo(false);
            gridInfo->SetFiltro({});
            break;
        }
    }
    // The current row may be another one after filtering, so the box is loaded from it.
    gridInfoDblClick();
}

void TFormTraduccion::btnirapaginaClick()
{
    bool fNum = false;
    const int n = eirapagina->text().trimmed().toInt(&fNum);
    if (!fNum) return;
    // Index 0 goes to a line, the other entry to a page.
    if (cbira->currentIndex() == 0) {
        // Lines count as shown; row 0 is the heading, so below 1 does nothing.
        if (n < 1 || n > gridInfo->FilasMostradas() - 1) return;
        PonCelda(nColTraduccion, gridInfo->FilaReal(n));
        return;
    }
    if (n > NumPaginas()) return;
    // The page is compared as text, and the first shown row of that page is taken. If the filter
    // hides all its rows, or the page has none, the current cell stays and its box is refreshed.
    const QString sPag = QString::number(n);
    for (int m = 1; m < gridInfo->FilasMostradas(); ++m) {
        const int r = gridInfo->FilaReal(m);
        if (gridInfo->Cells(nCampoPagina, r) == sPag) {
            PonCelda(nColTraduccion, r);
            return;
        }
    }
    gridInfoClick();
}

void TFormTraduccion::btnAyudaClick() { MostrarAyuda(10155); }

// The filter is removed first, then the column is stored, and only after that are the texts
// derived from it updated. accept must come last: it ends in FormClose, which empties the list of
// language numbers that the earlier steps need.
void TFormTraduccion::btnAceptarClick()
{
    cbmostrar->setCurrentIndex(0);
    // Setting the index does not emit activated, so the filter has to be removed by this call.
    cbmostrarChange();
    AlmacenarTraduccion();
    ActualizarTexExtTablas();
    if (HayIdiomaDestino() && nIdiomaCombo >= 0 && nIdiomaCombo < ilIdiomasCombo.size())
        PropagarTextosModulos(ilIdiomasCombo[nIdiomaCombo]);
    accept();
}

// Turns a range of shown positions into real rows, without the heading. If the filter shows real
// rows 2, 5 and 9, FilasMostradas() is 4 with the heading, and the range 1 to 3 gives 2, 5, 9.
// Copying, pasting and translating use it to leave hidden rows out.
std::vector<int> TFormTraduccion::FilasVisibles(int nDesde, int nHasta) const
{
    std::vector<int> v;
    for (int m = std::max(1, nDesde); m <= nHasta && m < gridInfo->FilasMostradas(); ++m) v.push_back(gridInfo->FilaReal(m));
    return v;
}

void TFormTraduccion::btnCopiarClick()
{
    TMisc::EscribirTextoPort(TextoCopiar(gridInfo->Celdas(), FilasVisibles(1, gridInfo->FilasMostradas() - 1)));
}

void TFormTraduccion::btnCopiarSelClick()
{
    const TRectGrid sel = gridInfo->Selection();
    TMisc::EscribirTextoPort(
        TextoCopiarSeleccion(gridInfo->Celdas(), FilasVisibles(gridInfo->FilaMostrada(sel.Top), gridInfo->FilaMostrada(sel.Bottom))));
}

void TFormTraduccion::btnPegarClick()
{
    const QString sTexto = TMisc::LeerTextoPort();
    if (sTexto.isEmpty()) return;
    // While this is set gridInfoClick returns at once. Otherwise the moves of the current cell
    // below would write the old text of the box over a value just pasted.
    fPegando = true;
    GuardarCelda();
    gridInfo->SetCelda(nColTraduccion, gridInfo->Row());
    // Rows count as shown: the paste runs down the shown rows and stops at the last.
    const std::vector<int> filas = FilasVisibles(1, gridInfo->FilasMostradas() - 1);
    const QStringList slValores = ValoresPegado(sTexto);
    // filas counts from 0 and shown positions from 1, hence the 1 subtracted.
    const int nDesde = std::max(0, gridInfo->FilaMostrada(gridInfo->Row()) - 1);
    if (!filas.empty() && !slValores.isEmpty()) {
        PegarValores(gridInfo->Celdas(), filas, nDesde, slValores);
        gridInfo->Actualizar();
        // Moves to the row after the last value, or to the last row if there is none. Three values
        // from index 1 end at index 4; with only three rows, two values from index 1 end at index
        // 2.
        const int nActual = std::min(nDesde + int(slValores.size()), int(filas.size()) - 1);
        gridInfo->SetCelda(nColTraduccion, filas[nActual]);
    }
    // The guard kept nFila from following the cell, so it is set here and the box reloaded before
    // gridInfoClick is allowed to work again.
    nFila = gridInfo->Row();
    AbrirEnCaja(nColumna, nFila, true);
    fPegando = false;
}
// The folder of the study's code, or the general studies folder when no study is open.
QString TFormTraduccion::CarpetaEstudio()
{
    const TEstudioQue* e = DameEstudio();
    return e ? CarpetaCodigoEstudio(gComun.sCarpetaEstudios, e->sCodigo) : gComun.sCarpetaEstudios;
}

void TFormTraduccion::btnExportarClick()
{
    TPeticionArchivo p;
    p.sTitulo = Tr("Guardar información");
    p.sCarpeta = CarpetaEstudio();
    p.sNombre = QStringLiteral("Translate_") + (DameEstudio() ? DameEstudio()->sCodigo : QString());
    p.slFiltros = {Tr("Archivos xlsx (*.xlsx)"), Tr("Archivos xls (*.xls)"), Tr("Todos los archivos (*.*)")};
    p.fGuardar = true;
    const TRespuestaArchivo r = ElegirArchivo(p);
    if (r.fCancelado || r.sRuta.isEmpty()) return;
    QString sRuta = r.sRuta;
    if (QFileInfo(sRuta).suffix().isEmpty()) sRuta += QStringLiteral(".xlsx");
    QStringList slNombres;
    // The names keep the order of the combo, so they match ilIdiomasCombo index by index.
    for (int i = 0; i < CmbIdiomas->count(); ++i) slNombres << CmbIdiomas->itemText(i);
    TCeldasGrid exp;
    {
        TCursorEspera espera;
        TFormBarPro::Mostrar(this, Tr("Exportar traducciones"), int(slNombres.size()) * (gridInfo->RowCount() - 1));
        RejillaExportacion(gridInfo->Celdas(), exp, slNombres, ilIdiomasCombo, [] { TFormBarPro::Inc(); });
        TFormBarPro::Cerrar();
    }
    const QString sEscrito = EscribirLibroTraduccion(sRuta, exp);
    if (sEscrito.isEmpty()) return;   // the export has said why
    MostrarMensajeInfo(Tr("Fichero %s creado").replace(QLatin1String("%s"), QFileInfo(sEscrito).fileName()), Tr("Fichero traducciones"));
}

void TFormTraduccion::BtnImportarClick()
{
    TPeticionArchivo p;
    p.sTitulo = Tr("Abrir información");
    p.sCarpeta = CarpetaEstudio();
    p.slFiltros = {Tr("Archivos Excel (*.xlsx)"), Tr("Archivos Excel (*.xls)")};
    const TRespuestaArchivo r = ElegirArchivo(p);
    if (r.fCancelado || r.sRuta.isEmpty()) return;
    // A name typed without extension gets the dialog's default one.
    QString sRuta = r.sRuta;
    if (QFileInfo(sRuta).suffix().isEmpty()) sRuta += QStringLiteral(".xlsx");
    const QString sExt = QFileInfo(sRuta).suffix().toLower();
    if (sExt != QLatin1String("xlsx") && sExt != QLatin1String("xls")) return;
    const QString sTitulo = Tr("Importar traducciones");
    QList<THojaTraduccion> hojas;
    QString sError;
    if (!LeerLibroTraduccion(sRuta, hojas, sError)) {
        MostrarMensajeAviso(Tr("No se ha podido leer el fichero %s").replace(QLatin1String("%s"), sRuta) + u'\r' + sError, sTitulo);
        return;
    }
    TFormImportarIdioma dlg(this);
    // ComboHoja and ilhojas grow together, one entry per sheet, because the dialog uses the same
    // index for both.
    for (const THojaTraduccion& h : hojas) {
        dlg.ComboHoja->addItem(h.sNombre);
        dlg.ilhojas << CabecerasHoja(h.celdas);
    }
    if (hojas.size() == 1) dlg.UnaSolaHoja();
    dlg.ComboHoja->setCurrentIndex(0);
    // Must be called here, since selecting the sheet from code does not fill the language combo.
    dlg.ComboHojaChange();
    if (EjecutarModal(dlg) != QDialog::Accepted || !dlg.Cabecera()) return;
    // A non-null heading also proves that the sheet index is valid, so the access to hojas below
    // stays in range.
    const TCabeceraHoja cab = *dlg.Cabecera();
    const THojaTraduccion& hoja = hojas[dlg.ComboHoja->currentIndex()];
    int nIdioma = -1;
    // Takes the first language whose description equals the heading, ignoring case. The default
    // language is not in this combo and so cannot be the target.
    for (int i = 0; i < CmbIdiomas->count() && nIdioma < 0; ++i)
        if (CmbIdiomas->itemText(i).compare(cab.sTexto, Qt::CaseInsensitive) == 0) nIdioma = i;
    if (nIdioma < 0) {
        MostrarMensajeAviso(Tr("El idioma seleccionado no se encuentra en el cuestionario"), sTitulo);
        return;
    }
    // Every row takes part, whatever the filter shows.
    const bool fFiltro = gridInfo->FiltroActivo();
    if (fFiltro) gridInfo->SetFiltroActivo(false);
    CmbIdiomas->setCurrentIndex(nIdioma);
    // Stores the translation on show and loads the texts the chosen language already has. The
    // import is then written over them.
    CmbIdiomasChange();
    Edit->clear();
    // Only the grid changes. The study gets the imported texts when the language is changed or the
    // dialog accepted.
    ImportarColumna(hoja.celdas, cab.nColumna, gridInfo->Celdas());
    gridInfo->Actualizar();
    if (fFiltro) gridInfo->SetFiltroActivo(true);
    AbrirEnCaja(gridInfo->Col(), gridInfo->Row(), true);
    MostrarMensajeInfo(Tr("Importación finalizada"), sTitulo);
}
// The first two parameters are not used; the address comes from gRemoto and sTipo says which kind
// of request it is. The callers build JSONBody with fromLatin1, and toUtf8 returns those same
// bytes only for ASCII, so the body must be plain ASCII.
QString TFormTraduccion::LlamarAPI(const QString&, const QString&, const QString& sTipo, const QString& JSONBody)
{
    return PostTraduccionIA(sTipo, gRemoto.ConexSulvane.tradapi, JSONBody.toUtf8());
}

// Translates the default text of the current row and puts the answer into the box, where it can
// still be edited. An empty text sends nothing, and on an error or an answer that is not a JSON
// object the box keeps its text.
void TFormTraduccion::BtnTradIAClick()
{
    QString sTexto = TextoTalCual(editpordefecto);
    if (sTexto.trimmed().isEmpty()) return;
    sTexto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const TConexSulvane& c = gRemoto.ConexSulvane;
    QString sRespuesta;
    try {
        json::object o = PeticionTraduccion(sISODef, ISOIdioma, c.tradclientid, c.tradinstalid);
        o["text"] = AJson(sTexto);
        TCursorEspera espera;
        sRespuesta = LlamarAPI(QString(), QString(), QStringLiteral("una"), QString::fromLatin1(TextoPeticionIA(o)));
    } catch (const EErrorConversionIA& e) {
        MostrarMensajeError(e.Mensaje(), windowTitle());
        return;
    } catch (const EErrorHttp& e) {
        MostrarMensajeError(e.Mensaje(), windowTitle());
        return;
    }
    json::value v;
    if (!JsonDeTexto(sRespuesta, v) || !v.is_object()) {
        MostrarMensajeAviso(AvisoLlamadaAPI(Tr("La respuesta no es un objeto JSON")), Tr("Traducción"));
        return;
    }
    Edit->setPlainText(JLeeTexto(v.get_object(), "translated_text"));
}

void TFormTraduccion::BtnIATodoClick()
{
    const QString sTitulo = Tr("Traducción");
    // Two separate checks, so that both warnings appear when both codes are missing; the return
    // comes after them.
    if (sISODef.isEmpty()) MostrarMensajeAviso(Tr("El idioma base no tiene asignado su código ISO"), sTitulo);
    if (ISOIdioma.isEmpty()) MostrarMensajeAviso(Tr("El idioma destino no tiene asignado su código ISO"), sTitulo);
    if (sISODef.isEmpty() || ISOIdioma.isEmpty()) return;
    const int nRes = MostrarMensajeBotones(Tr("¿Qué textos desea traducir?"), Tr("Traducir mediante IA"), Tr("Todos"),
                                           Tr("No traducidos"));
    // Any other result leaves before a request is prepared.
    if (nRes != 6 && nRes != 7) return;
    const TConexSulvane& c = gRemoto.ConexSulvane;
    json::object base;
    try {
        base = PeticionTraduccion(sISODef, ISOIdioma, c.tradclientid, c.tradinstalid);
    } catch (const EErrorConversionIA& e) {
        MostrarMensajeError(e.Mensaje(), windowTitle());
        return;
    }
    // The open box goes into its cell first, and is reloaded after, so that
    // neither the typed text nor the translations are lost.
    const bool fCaja = HayIdiomaDestino();
    if (fCaja) gridInfo->SetCells(nColumna, nFila, TextoCaja());
    // Only the rows shown take part, so an active filter limits what is sent. The answer 7 asks
    // for the untranslated texts alone, which is why the box had to go into its cell before this
    // point.
    const std::vector<TTextoIA> textos =
        RecogerTextosIA(gridInfo->Celdas(), FilasVisibles(1, gridInfo->FilasMostradas() - 1), nRes == 7);
    int nAplicados = 0;
    {
        TFormBarPro::Mostrar(this, Tr("Realizando peticiones a la IA"), NumeroLotesIA(int(textos.size())));
        TCursorEspera espera;
        TTraduccionTodos t;
        // TraducirLotes does the batching and writes the results into the cells; these callbacks
        // give it the request, the warnings and the progress bar.
        t.Llamar = [this](const QByteArray& cuerpo) {
            return LlamarAPI(QString(), QString(), QStringLiteral("todas"), QString::fromLatin1(cuerpo));
        };
        t.Aviso = [&sTitulo](const QString& s) { MostrarMensajeAviso(s, sTitulo); };
        t.Paso = [] { TFormBarPro::Inc(); };
        nAplicados = TraducirLotes(base, textos, CarpetaEstudio(), gridInfo->Celdas(), t);
        TFormBarPro::Cerrar();
    }
    // The cells were changed directly, so the grid is redrawn, and the box reloaded, or its old
    // text would overwrite the new translation at the next write-back.
    gridInfo->Actualizar();
    if (fCaja) AbrirEnCaja(nColumna, nFila, true);
    MostrarMensajeInfo(MensajeFinTraduccion(nAplicados), sTitulo);
}

void TFormTraduccion::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    FormResize();
}

// Gives the default text half of the dialog less 16, and the translation panel takes the rest. A
// width of 1016 gives 492; 1013 gives 490.5, which becomes 490, and 1015 gives 491.5, which
// becomes 492. A width under 32 gives 0 instead of a negative size.
void TFormTraduccion::FormResize()
{
    // Halves go to the even neighbour.
    panelDefecto->setFixedWidth(std::max(0, int(std::nearbyint(width() / 2.0 - 16))));
}

// With the lists empty, the index checks in CmbIdiomasChange and AlmacenarTraduccion stop any
// later store, so nothing may need to be saved after this.
void TFormTraduccion::FormClose()
{
    ilIdiomasCombo.clear();
    slISOCombo.clear();
}

// Reached by accepting, cancelling and closing alike. It stores nothing: btnAceptarClick has done
// so before, and after a cancel the column on show is dropped.
void TFormTraduccion::done(int r)
{
    FormClose();
    QDialog::done(r);
}
