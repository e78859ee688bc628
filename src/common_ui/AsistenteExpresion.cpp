/*
 * Builds and runs a dialog for writing an expression or a condition, with a coloured,
 * length-limited text box beside lists and keys that insert text into it. The constructor only
 * creates and wires the widgets; FormShow fills them each time the dialog is shown. Keys and
 * double clicks go through Insertar, which has the edit computed from the text and the selection
 * and then applied to the box, while typing and pasting are checked by the box's own event
 * handlers. Every change to the text ends in ContenidoCambiado, which keeps one colour per
 * character. The result is left in sTexEdi when Aceptar closes the dialog.
 */
#include "common_ui/AsistenteExpresion.h"

#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "expr/ColoresExpresion.h"
#include "expr/TablasCompilador.h"
#include "model/TVariableQue.h"
#include "platform/TPngBitBtn.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

constexpr int nAyudaAsistentes = 10035;

// The characters a key press types into the box (a line break counts one).
int CaracteresTecla(const QKeyEvent* e)
{
    // Enter needs its own case: its text is a carriage return, which isn't printable and would
    // count as nothing.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 1;
    const QString s = e->text();
    // Arrows, Backspace and Ctrl combinations yield no printable text and count zero, so
    // AdmiteCambio lets them through even when the box is full. Surrogates are tested apart
    // because half of a pair isn't printable by itself; the pair counts two.
    if (s.isEmpty() || !(s.at(0).isPrint() || s.at(0).isSurrogate() || s.at(0) == u'\t')) return 0;
    return int(s.size());
}

QGroupBox* NuevoGrupo(QWidget* padre, const char* sNombre, const QString& sTitulo, QWidget* contenido)
{
    auto* g = new QGroupBox(sTitulo, padre);
    g->setObjectName(QLatin1String(sNombre));
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(6, 4, 6, 6);
    l->addWidget(contenido);
    return g;
}

QListWidget* NuevaLista(QWidget* padre, const char* sNombre)
{
    auto* l = new QListWidget(padre);
    l->setObjectName(QLatin1String(sNombre));
    l->setMinimumSize(150, 160);
    return l;
}

}   // namespace

// Cancel is wired to reject here, while Accept is left for the caller to connect. The caller must
// also place the panel in its own layout; the widgets belong to the dialog through their parents.
TBarraInferior NuevaBarraInferior(QDialog* dlg, int nTemaAyuda)
{
    TBarraInferior b;
    b.Panel = new QWidget(dlg);
    b.Panel->setObjectName(QStringLiteral("PanelInferior"));
    b.btnAyuda = new TPngBitBtn(b.Panel);
    b.btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    b.btnAyuda->setToolTip(Tr("Ayuda"));
    b.btnAyuda->setIcon(dlg->style()->standardIcon(QStyle::SP_DialogHelpButton));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in another
    // widget could then trigger one.
    b.btnAyuda->setAutoDefault(false);
    b.btnAyuda->setFixedSize(24, 24);
    QObject::connect(b.btnAyuda, &QPushButton::clicked, dlg, [nTemaAyuda] { MostrarAyuda(nTemaAyuda); });
    auto* l = new QHBoxLayout(b.Panel);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(b.btnAyuda);
    l->addStretch();
    // Walks over pointers to the two fields, so both buttons are built alike. The width follows
    // the translated caption: 90 pixels of text give 104, and 50 give the minimum of 80.
    for (auto [pBoton, sNombre, sCaption] : {std::tuple{&b.btnAceptar, "btnAceptar", "&Aceptar"},
                                             std::tuple{&b.btnCancelar, "btnCancelar", "&Cancelar"}}) {
        *pBoton = new QPushButton(Tr(sCaption), b.Panel);
        (*pBoton)->setObjectName(QLatin1String(sNombre));
        (*pBoton)->setAutoDefault(false);
        (*pBoton)->setMinimumSize(std::max(80, (*pBoton)->fontMetrics().horizontalAdvance((*pBoton)->text()) + 14), 24);
        l->addWidget(*pBoton);
    }
    QObject::connect(b.btnCancelar, &QPushButton::clicked, dlg, &QDialog::reject);
    return b;
}

// ---------------------------------------------------------------------------

TMemoExpresion::TMemoExpresion(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this, &TMemoExpresion::ContenidoCambiado);
}

QColor TMemoExpresion::ColorEn(int nPos) const
{
    // Positions outside the text get the colour of a symbol instead of an error.
    return nPos >= 0 && nPos < int(vColores.size()) ? QColor(vColores[size_t(nPos)]) : colSimbolo;
}

// Works through a cursor on the document, so the edit can be undone. The length isn't checked
// here: Insertar hands the limit to InsertaEnTexto beforehand.
void TMemoExpresion::Aplicar(const TEdicionTexto& e)
{
    QTextCursor c(document());
    c.setPosition(e.nIni);
    c.setPosition(e.nFin, QTextCursor::KeepAnchor);
    if (e.sPuesto.isEmpty())
        c.removeSelectedText();
    else
        c.insertText(e.sPuesto, QTextCharFormat());
    // The cursor used above is separate from the one on screen; setting it puts the caret after
    // the change and drops the old selection.
    setTextCursor(c);
}

bool TMemoExpresion::AdmiteCambio(int nAnyadidos) const
{
    const QTextCursor c = textCursor();
    // characterCount includes the final paragraph separator, which isn't part of the text.
    const int nLong = document()->characterCount() - 1;
    const int nNueva = nLong - (c.selectionEnd() - c.selectionStart()) + nAnyadidos;
    // With a limit of 100, 98 characters and 3 of them selected, typing 5 gives 100 and is
    // accepted, while 6 give 101 and are refused. The second test lets a text already over the
    // limit be edited as long as it doesn't grow; FormShow can load such a text, as setPlainText
    // skips this check.
    return nNueva <= nMaximo || nNueva <= nLong;
}

void TMemoExpresion::keyPressEvent(QKeyEvent* e)
{
    // Paste is let through because insertFromMimeData measures the text itself. A refused key is
    // still accepted as an event, so it doesn't travel on to the dialog.
    if (!isReadOnly() && !e->matches(QKeySequence::Paste) && !AdmiteCambio(CaracteresTecla(e))) {
        e->accept();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void TMemoExpresion::inputMethodEvent(QInputMethodEvent* e)
{
    if (e->commitString().isEmpty() || AdmiteCambio(int(e->commitString().size()))) {
        QTextEdit::inputMethodEvent(e);
        return;
    }
    // Only committed text enters the document. When it doesn't fit, the event is passed on without
    // it but with the same composition state, so the input method and the box stay in step.
    QInputMethodEvent sinTexto(e->preeditString(), e->attributes());
    QTextEdit::inputMethodEvent(&sinTexto);
}

// Pasting and dropping insert the plain text, and only when it fits.
void TMemoExpresion::insertFromMimeData(const QMimeData* source)
{
    if (!source || isReadOnly()) return;
    QString s;
    if (source->hasText())
        s = source->text();
    else if (source->hasHtml())
        s = QTextDocumentFragment::fromHtml(source->html()).toPlainText();
    // All or nothing: a text that is too long isn't cut to fit.
    if (s.isEmpty() || !AdmiteCambio(int(s.size()))) return;
    QTextCursor c = textCursor();
    c.insertText(s, QTextCharFormat());
    setTextCursor(c);
    ensureCursorVisible();
}

// What is typed or inserted starts black; then every token takes its colour.
void TMemoExpresion::ContenidoCambiado(int nPos, int nQuitados, int nAnyadidos)
{
    // The plain text has one character per document position, with line breaks for block
    // separators, so one index serves the text, vColores and the cursor.
    const QString sTexto = document()->toPlainText();
    // Moves the colours along with the text: with 5 characters, replacing 2 at position 1 by 3
    // erases entries 1 and 2 and inserts three, leaving 6. Positions and counts are clamped to the
    // vector, and the resize below settles any remaining difference with the length of the text.
    const auto nInicio = std::min(vColores.size(), size_t(std::max(nPos, 0)));
    const auto nFinQuitados = std::min(vColores.size(), nInicio + size_t(std::max(nQuitados, 0)));
    vColores.erase(vColores.begin() + qsizetype(nInicio), vColores.begin() + qsizetype(nFinQuitados));
    vColores.insert(vColores.begin() + qsizetype(nInicio), size_t(std::max(nAnyadidos, 0)), colSimbolo.rgb());
    vColores.resize(size_t(sTexto.size()), colSimbolo.rgb());
    // Characters in no coloured run keep the colour they had. The runs must lie within the text,
    // as fill_n checks no bounds.
    for (const TTramoColor& t : ColoresExpresion(sTexto))
        std::fill_n(vColores.begin() + t.nIni, t.nLong, t.color.rgb());
    MostrarColores();
}

// Colours go into the block layouts and not into the character formats: changing those would
// signal a content change, enter ContenidoCambiado again and add steps to the undo history.
void TMemoExpresion::MostrarColores()
{
    QTextDocument* doc = document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QList<QTextLayout::FormatRange> rangos;
        const int nIni = b.position();
        const int nFin = std::min(nIni + b.length() - 1, int(vColores.size()));
        // Joins neighbours of equal colour into one range, counted from the start of the block: in
        // a block at position 10, a run over 12 to 14 starts at 2 and has length 3.
        for (int i = nIni; i < nFin;) {
            int j = i + 1;
            while (j < nFin && vColores[size_t(j)] == vColores[size_t(i)]) ++j;
            QTextLayout::FormatRange r;
            r.start = i - nIni;
            r.length = j - i;
            r.format.setForeground(QColor(vColores[size_t(i)]));
            rangos.append(r);
            i = j;
        }
        b.layout()->setFormats(rangos);
    }
    // Formats set on a layout show nothing by themselves; this makes the document lay itself out
    // and repaint.
    doc->markContentsDirty(0, doc->characterCount());
}

// ---------------------------------------------------------------------------

TAsistenteExpresion::TAsistenteExpresion(QWidget* padre, const QString& sTexto, const TDisenoAsistente& d)
    : QDialog(padre), sTexEdi(sTexto), fCondicion(d.fCondicion)
{
    setObjectName(QLatin1String(d.sNombreForm));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Tr(d.sCaption));
    PonerFondoDialogo(this);

    Memo = new TMemoExpresion(this);
    Memo->setObjectName(QLatin1String(d.sNombreMemo));
    Memo->PonMaximo(d.nMaximo);
    Memo->setMinimumHeight(90);
    Memo->setMaximumHeight(120);
    gbExpresion = NuevoGrupo(this, "gbExpresion", Tr(d.sGrupoMemo), Memo);

    listboxVar = NuevaLista(this, "listboxVar");
    listboxCod = NuevaLista(this, "listboxCod");
    listboxFun = NuevaLista(this, "listboxFun");
    listboxFun->setMinimumWidth(240);
    // Several codes can be picked at once only when a condition is being written.
    listboxCod->setSelectionMode(fCondicion ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    gbVariables = NuevoGrupo(this, "gbVariables", Tr("Variables"), listboxVar);
    gbCodigos = NuevoGrupo(this, "gbCodigos", Tr("Códigos"), listboxCod);
    gbFunciones = NuevoGrupo(this, "gbFunciones", Tr("Funciones"), listboxFun);
    connect(listboxVar, &QListWidget::currentRowChanged, this, [this] { LlenarCodigos(); });
    connect(listboxVar, &QListWidget::itemDoubleClicked, this, [this] { listboxVarDblClick(); });
    connect(listboxFun, &QListWidget::itemDoubleClicked, this, [this] { listboxFunDblClick(); });

    PanelTeclas = new QWidget(this);
    PanelTeclas->setObjectName(QStringLiteral("PanelTeclas"));
    auto* rejilla = new QGridLayout(PanelTeclas);
    rejilla->setContentsMargins(0, 8, 0, 0);
    rejilla->setSpacing(3);
    int nFilas = 0;
    for (int i = 0; i < d.nTeclas; ++i) {
        const TTeclaAsistente& t = d.pTeclas[i];
        auto* b = new QPushButton(t.fTraducir ? Tr(t.sCaption) : QString::fromUtf8(t.sCaption), PanelTeclas);
        b->setObjectName(QLatin1String(t.sNombre));
        b->setAutoDefault(false);
        // Clicking a key leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(std::max(36, b->fontMetrics().horizontalAdvance(b->text()) + 14), 26);
        rejilla->addWidget(b, t.nFila, t.nColumna);
        connect(b, &QPushButton::clicked, this, [this, b] { TeclaClick(b); });
        Teclas.append(b);
        // Ends as the first free row: keys in rows 0 to 4 give 5, so the image buttons go to row 5
        // and the stretch to row 6.
        nFilas = std::max(nFilas, t.nFila + 1);
    }
    // Either may be null when the table of keys has no button of that name, so FormShow tests them
    // before use.
    btnSepDec = PanelTeclas->findChild<QPushButton*>(QStringLiteral("btnSepDec"));
    btnSepLis = PanelTeclas->findChild<QPushButton*>(QStringLiteral("btnSepLis"));
    PanelImagenes = new QWidget(PanelTeclas);
    PanelImagenes->setObjectName(QStringLiteral("PanelImagenes"));
    auto* lImagenes = new QHBoxLayout(PanelImagenes);
    lImagenes->setContentsMargins(0, 0, 0, 0);
    lImagenes->setSpacing(3);
    lImagenes->addStretch();
    rejilla->addWidget(PanelImagenes, nFilas, 0, 1, -1);
    rejilla->setRowStretch(nFilas + 1, 1);
    // Only possible now, as NuevoBotonImagen needs PanelImagenes with its layout and stretch in
    // place.
    btnBorrar = NuevoBotonImagen("btnBorrar", QStyle::SP_DialogDiscardButton);
    connect(btnBorrar, &QPushButton::clicked, this, [this] { btnBorrarClick(); });

    ACAyuda = new QAction(Tr("Ayuda"), this);
    ACAyuda->setObjectName(QStringLiteral("ACAyuda"));
    ACAyuda->setShortcut(QKeySequence(Qt::Key_F1));
    ACAyuda->setShortcutContext(Qt::WindowShortcut);
    addAction(ACAyuda);
    connect(ACAyuda, &QAction::triggered, this, [] { MostrarAyuda(nAyudaAsistentes); });

    const TBarraInferior barra = NuevaBarraInferior(this, nAyudaAsistentes);
    PanelInferior = barra.Panel;
    btnAyuda = barra.btnAyuda;
    btnAceptar = barra.btnAceptar;
    btnCancelar = barra.btnCancelar;
    connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });

    auto* listas = new QHBoxLayout;
    listas->addWidget(gbVariables);
    listas->addWidget(gbCodigos);
    listas->addWidget(gbFunciones, 1);
    listas->addWidget(PanelTeclas);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 0);
    l->addWidget(gbExpresion);
    l->addLayout(listas, 1);
    l->addWidget(PanelInferior);
}

void TAsistenteExpresion::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

TPngBitBtn* TAsistenteExpresion::NuevoBotonImagen(const char* sNombre, QStyle::StandardPixmap imagen)
{
    auto* b = new TPngBitBtn(PanelImagenes);
    b->setObjectName(QLatin1String(sNombre));
    b->setIcon(style()->standardIcon(imagen));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(36, 26);
    auto* l = static_cast<QHBoxLayout*>(PanelImagenes->layout());
    // Inserts before the trailing stretch, so buttons line up from the left in the order they are
    // created.
    l->insertWidget(l->count() - 1, b);
    return b;
}

bool TAsistenteExpresion::OfreceCampo(int nNum) const
{
    const TVariableQue* v = DameVariable(nNum);
    return v && v->Tipo != tvVir;
}

void TAsistenteExpresion::FormShow()
{
    Memo->setPlainText(sTexEdi);
    // With everything selected, the first thing typed replaces the whole text.
    Memo->selectAll();

    {
        // Clearing and choosing a row would each trigger LlenarCodigos; with the signals blocked
        // it runs once, by the explicit call after this block.
        const QSignalBlocker bloqueo(listboxVar);
        listboxVar->clear();
        const int nIdioma = gEdicion.nIdiomaEdicion;
        for (int i = 0; i < NumVariables(); ++i) {
            if (!OfreceCampo(i)) continue;
            const TVariableQue* v = DameVariable(i);
            auto* it = new QListWidgetItem(v->sNomVar, listboxVar);
            // Keeps the variable's own number, since rows and numbers part ways once a variable is
            // left out: if number 1 isn't offered, row 1 holds number 2.
            it->setData(Qt::UserRole, i);
            it->setToolTip(v->RetornaTexExt(nIdioma));
        }
        if (listboxVar->count() > 0) listboxVar->setCurrentRow(0);
    }
    LlenarCodigos();

    listboxFun->clear();
    const QString sSepLis = TMisc::LeerSepLis();
    // Templates are stored with commas and shown with the list separator in use: with ";" as
    // separator, F(a,b) is listed as F(a;b). The copy in s keeps the shared table unchanged.
    for (QString s : TablasCompilador().ListaPlantillas) listboxFun->addItem(s.replace(QLatin1Char(','), sSepLis));

    // TeclaClick works from a button's caption, so the text set here also determines what the key
    // inserts.
    if (btnSepDec) btnSepDec->setText(TMisc::LeerSepDec());
    if (btnSepLis) btnSepLis->setText(sSepLis);
    Memo->setFocus();
}

int TAsistenteExpresion::CampoSeleccionado() const
{
    const QListWidgetItem* it = listboxVar->currentItem();
    // The current row may be unselected, and that counts as no variable, like an empty list.
    return it && it->isSelected() ? it->data(Qt::UserRole).toInt() : -1;
}

void TAsistenteExpresion::LlenarCodigos()
{
    listboxCod->clear();
    const int nVar = CampoSeleccionado();
    if (nVar < 0) return;
    for (int c = 0; c < NumCodigos(nVar); ++c) {
        QString sTexto, sValor;
        DameTextoCodigo(nVar, c, sTexto);
        DameValorCodigo(nVar, c, sValor);
        auto* it = new QListWidgetItem(FilaCodigo(sTexto, sValor), listboxCod);
        // The row shows text and value combined, so the bare value is kept apart.
        it->setData(Qt::UserRole, sValor);
    }
}

// Returns false and leaves the text as it was when no edit comes back. Either way the focus
// returns to the box, ready for typing.
bool TAsistenteExpresion::Insertar(const QString& s, int nLongRegla)
{
    const QTextCursor c = Memo->textCursor();
    const auto e = InsertaEnTexto(Memo->toPlainText(), c.anchor(), c.position(), s, nLongRegla, Memo->Maximo());
    if (e) Memo->Aplicar(*e);
    Memo->setFocus();
    return e.has_value();
}

void TAsistenteExpresion::TeclaClick(const QPushButton* b)
{
    if (b) Insertar(TextoTecla(b->text(), fCondicion));
}

void TAsistenteExpresion::listboxVarDblClick()
{
    // This check also guarantees that currentItem isn't null below.
    if (CampoSeleccionado() < 0) return;
    const QString sNombre = listboxVar->currentItem()->text();
    // Passes the length of the bare name, not that of the text TextoCampo makes of it.
    Insertar(TextoCampo(sNombre), int(sNombre.size()));
}

void TAsistenteExpresion::listboxFunDblClick()
{
    const QListWidgetItem* it = listboxFun->currentItem();
    if (it) Insertar(TextoFuncion(it->text()));
}

void TAsistenteExpresion::btnBorrarClick()
{
    const QTextCursor c = Memo->textCursor();
    if (const auto e = BorraEnTexto(Memo->toPlainText(), c.anchor(), c.position())) Memo->Aplicar(*e);
    Memo->setFocus();
}

// Leaves the dialog open with its text intact, so the user can go on editing.
void TAsistenteExpresion::Rechazar(const QString& sMensaje, const QString& sCaption)
{
    MostrarMensajeAviso(sMensaje, sCaption);
    Memo->setFocus();
}

void TAsistenteExpresion::Aceptar(const QString& sTexto)
{
    // Set before done, which ends the dialog and lets the caller read the result. Cancelling
    // doesn't come through here, so the text passed to the constructor stays.
    sTexEdi = sTexto;
    done(QDialog::Accepted);
}
