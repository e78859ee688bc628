/*
 * Edits an HTML5 widget field as a name, a type and a grid of parameter names and values. The
 * widget data is reached through PropsHTML5, which belongs either to the field named by sVar or,
 * for a new widget, to PropsNuevo until Aceptar hands it over. Mostrar fills the controls from
 * that data and the side buttons open the shared editors on the field that NumVariable finds.
 * Choosing the carousel type registers two provisional fields at once, which a cancel or another
 * type deletes again. Aceptar checks and plans first, then changes the registry, the question and
 * the dependent fields.
 */
#include "dialogs/fields/FRPropsVarHTML5.h"
#include "dialogs/fields/EditoresCampo.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/FRPropsVar.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/Renumeracion.h"
#include "editing/TamCampo.h"
#include "editing/TipoVariable.h"
#include "editing/Widgets.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using ControlesCampo::Boton;
using ControlesCampo::BotonMarca;

// Picture tag of a side button: 1 when the field has entries of that kind, 2 when it has none.
int Marca(bool f) { return f ? 1 : 2; }

// Null for an empty name, so callers can pass a name that was not set yet and test the result.
TVariableQue* PorNombre(const QString& s) { return s.isEmpty() ? nullptr : DameVariable(BuscaVariable(s)); }

// The field's type changed in place; the widget object goes with it.
TVariableQue* CambiaTipoConWidget(TVariableQue* v, TTipoVar t)
{
    // The type change may free the object behind v, so callers must go on with the returned
    // pointer. The same pointer comes back when the type already matches; null comes back when the
    // field can't be found again by its name.
    if (!v || v->Tipo == t) return v;
    const QString sNombre = v->sNomVar;
    // Name, widget and carousel name are taken out before the change, while v is still valid.
    // Moving the unique_ptr leaves the widget object at its address, so a plain pointer to it,
    // such as the dialog's PropsHTML5, still holds once the new field owns it.
    std::unique_ptr<TPropsHTML5> w = std::move(v->nHTML5);
    const QString sCarrusel = v->nCarrusel;
    CambiaTipoVariable(v, t);
    TVariableQue* n = PorNombre(sNombre);
    if (n) {
        n->nHTML5 = std::move(w);
        n->nCarrusel = sCarrusel;
    }
    return n;
}

void Situa(TVariableQue* v)
{
    v->PosX = 5;
    v->PosY = 5;
    v->LongX = 90;
    v->LongY = 90;
}

// The field into question nPre of page nPag, at its end, unless it is there.
void Coloca(int nPag, int nPre, TVariableQue* v)
{
    // A positive nVari means the field already stands in a question. One that stands in this very
    // question is left alone, so placing it twice adds no second component.
    if (!v || (v->nPag == nPag && v->nPreg == nPre && v->nVari > 0)) return;
    const TPregunta* d = DamePregunta(nPag, nPre);
    if (!d) return;
    // A field standing elsewhere is moved with its component; one without a component, or with
    // nVari 0, is added by its registry number.
    const int s = v->nVari > 0 ? BuscaIndiceCompo(v->nPag, v->nPreg, v->nVari, TcVariable) : -1;
    if (s >= 0) MueveVariable(v->nPag, v->nPreg, s, nPag, nPre, d->ListCompo.Count() - 1, false);
    else AnyadeVariablePreg(nPag, nPre, IndiceRegistro(v));
}

// BorraVariable on the field itself: out of its question (the later fields
// move up one), out of the registry, freed. No name lookup, so a run of
// deletions does not rebuild the name index each time.
void BorraCampo(TVariableQue* v)
{
    if (!v) return;
    if (TPregunta* q = DamePregunta(v->nPag, v->nPreg)) {
        const int k = q->ListVar.IndexOf(v);
        if (k >= 0) {
            // k counts from 0 while the component index counts from 1, hence k + 1. The component
            // goes first, which frees its index for the renumbering below.
            const int e = BuscaIndiceCompo(v->nPag, v->nPreg, k + 1, TcVariable);
            if (e >= 0) q->ListCompo.Delete(e);
            q->ListVar.Delete(k);
            for (int j = k; j < q->ListVar.Count(); ++j) {
                // The field now at position j had component index j + 2 before the deletion and
                // gets j + 1. Deleting the second of four (k = 1) turns component 3 into 2, then 4
                // into 3. Going upwards keeps two components from sharing an index on the way.
                const int f = BuscaIndiceCompo(v->nPag, v->nPreg, j + 2, TcVariable);
                if (f >= 0) q->ListCompo[f]->nIndice = j + 1;
                q->ListVar[j]->nVari = j + 1;
            }
        }
    }
    // The zeros mark the field as placed nowhere before it leaves the registry. The pointer must
    // not be used after the next call, which frees it.
    v->nVari = v->nPreg = v->nPag = 0;
    BorraVariableRegistro(IndiceRegistro(v));
}

}   // namespace

// An empty sV, or one for which no widget is found, gives a new widget. sVar is then cleared, and
// from there on an empty sVar is what marks the widget as new in CargarDefectos and Aceptar. nPg
// and nPr tell where a new field is to be placed; for an existing one Aceptar takes the place from
// the field itself.
TFormPropsVarHTML5::TFormPropsVarHTML5(QWidget* padre, const QString& sV, int nPg, int nPr)
    : QDialog(padre), sVar(sV), nPag(nPg), nPre(nPr)
{
    setObjectName(QStringLiteral("FormPropsVarHTML5"));
    setWindowTitle(Tr("Propiedades"));
    Construir();
    // Creating
    Grid->SetCells(0, 0, Tr("Parámetro"));
    Grid->SetCells(1, 0, Tr("Valor"));
    if (!sVar.isEmpty()) PropsHTML5 = DameHTML5(sVar);
    if (!PropsHTML5) {
        PropsNuevo = std::make_unique<TPropsHTML5>();
        // PropsHTML5 is a plain view, so the code that fills and reads the widget is the same
        // whether PropsNuevo or a field owns it.
        PropsHTML5 = PropsNuevo.get();
        sVar.clear();
    }
    PonMarcas();
    nNumVarAnt = NumVariables();
}

TFormPropsVarHTML5::~TFormPropsVarHTML5() = default;

void TFormPropsVarHTML5::Construir()
{
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QGridLayout;
    auto* lNom = new QLabel(Tr("Nombre campo:"), this);
    lNom->setObjectName(QStringLiteral("Label1"));
    EditNomVar = new QLineEdit(this);
    EditNomVar->setObjectName(QStringLiteral("EditNomVar"));
    // textEdited comes from typing and not from setText, so rewriting the text in capitals here
    // does not call the handler again. The cursor is put back because setText moves it to the end.
    connect(EditNomVar, &QLineEdit::textEdited, this, [this](const QString& s) {
        const int c = EditNomVar->cursorPosition();
        EditNomVar->setText(s.toUpper());
        EditNomVar->setCursorPosition(c);
    });
    auto* lTipo = new QLabel(Tr("Tipo:"), this);
    lTipo->setObjectName(QStringLiteral("Label2"));
    cbtipo = new QComboBox(this);
    cbtipo->setObjectName(QStringLiteral("cbtipo"));
    for (const TTipoHTML5& t : aTiposHTML5) cbtipo->addItem(Tr(t.sCaption));
    cbtipo->setCurrentIndex(-1);
    // activated fires on a choice by the user. The setCurrentIndex calls here and in Mostrar do
    // not reach cbtipoChange, so showing a stored widget neither asks about initial parameters nor
    // overwrites them.
    connect(cbtipo, &QComboBox::activated, this, [this] { cbtipoChange(); });
    CheckNece = new QCheckBox(Tr("Imprescindible"), this);
    CheckNece->setObjectName(QStringLiteral("CheckNece"));
    CheckNece->setChecked(true);
    arriba->addWidget(lNom, 0, 0);
    arriba->addWidget(EditNomVar, 0, 1);
    arriba->addWidget(lTipo, 0, 2);
    arriba->addWidget(cbtipo, 0, 3);
    arriba->addWidget(CheckNece, 0, 4);
    arriba->setColumnStretch(1, 1);
    arriba->setColumnStretch(3, 1);
    raiz->addLayout(arriba);

    auto* medio = new QHBoxLayout;
    auto* izq = new QVBoxLayout;
    Grid = new TAdvStringGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->SetColCount(2);
    Grid->SetRowCount(2);
    Grid->SetFixedRows(1);
    Grid->SetFixedCols(0);
    Grid->SetMoverFilas(true);
    Grid->SetColWidths(0, 160);
    Grid->SetColWidths(1, 420);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->setMinimumSize(600, 320);
    izq->addWidget(Grid, 1);
    auto* filaEdicion = new QHBoxLayout;
    btnEliminar = Boton(Tr("Eliminar"), "btnEliminar", this);
    btnCopiar = Boton(Tr("Copiar"), "btnCopiar", this);
    btnPegar = Boton(Tr("Pegar"), "btnPegar", this);
    filaEdicion->addWidget(btnEliminar);
    filaEdicion->addWidget(btnCopiar);
    filaEdicion->addWidget(btnPegar);
    filaEdicion->addStretch(1);
    izq->addLayout(filaEdicion);
    medio->addLayout(izq, 1);

    auto* der = new QVBoxLayout;
    btnReferencias = BotonMarca(Tr("&Referencias"), "btnReferencias", this);
    btnSaltos = BotonMarca(Tr("&Saltos"), "btnSaltos", this);
    btnFiltros = BotonMarca(Tr("&Filtros"), "btnFiltros", this);
    btnControles = BotonMarca(Tr("Con&troles"), "btnControles", this);
    btnValDef = BotonMarca(Tr("&Valores por defecto"), "btnValDef", this);
    btnGenerarMapa = Boton(Tr("&Generar Mapa"), "btnGenerarMapa", this);
    btnGenerarMapa->hide();
    // The casts give the list one element type, as btnGenerarMapa is a plain QPushButton and the
    // others are TPngBitBtn.
    for (QPushButton* b : {static_cast<QPushButton*>(btnReferencias), static_cast<QPushButton*>(btnSaltos),
                           static_cast<QPushButton*>(btnFiltros), static_cast<QPushButton*>(btnControles),
                           static_cast<QPushButton*>(btnValDef), btnGenerarMapa})
        der->addWidget(b);
    der->addStretch(1);
    medio->addLayout(der);
    raiz->addLayout(medio, 1);

    auto* abajo = new QHBoxLayout;
    btnAyuda = Boton(Tr("Ayuda"), "btnAyuda", this);
    btnAceptar = Boton(Tr("&Aceptar"), "btnAceptar", this);
    btnCancelar = Boton(Tr("&Cancelar"), "btnCancelar", this);
    abajo->addWidget(btnAyuda);
    abajo->addStretch(1);
    abajo->addWidget(btnAceptar);
    abajo->addWidget(btnCancelar);
    raiz->addLayout(abajo);

    // Laid over value cells when needed.
    btnPreguntas = Boton(Tr("Preguntas"), "btnPreguntas", Grid->viewport());
    btnRespuestas = Boton(Tr("Variable para respuestas"), "btnRespuestas", Grid->viewport());
    btnPreguntas->hide();
    btnRespuestas->hide();
    btnTexto = Boton(QStringLiteral("..."), "btnTexto", this);
    btnTexto->setToolTip(Tr("Editor HTML"));
    btnTexto->setFixedWidth(28);
    btnTexto->hide();

    TimerProps = new QTimer(this);
    TimerProps->setObjectName(QStringLiteral("TimerProps"));
    // One shot after a millisecond: the sub-editor's click handler returns to the event loop
    // before Aceptar runs and the dialog closes.
    TimerProps->setInterval(1);
    TimerProps->setSingleShot(true);
    connect(TimerProps, &QTimer::timeout, this, [this] { btnAceptarClick(); });

    Edicion = new TEdicionGrid(this);
    TParamGrid p;
    p.tipo = TTipoGrid::Lista;
    p.F = 0;
    p.fNumerar = false;
    p.fEnterAbre = false;
    p.columnasClave = {0};
    p.editores[0] = TEditorColumna::Memo();
    p.editores[1] = TEditorColumna::Memo(btnTexto);
    // The picture button stands beside the editor of "texto" only; the hook
    // runs before the column's editor is taken.
    p.fnAvanza = [this](int c, int r) {
        // The companion is changed in the parameters that Edicion holds for the grid, since p is a
        // local of Construir and is gone when this hook runs. The name is compared in capitals, so
        // "texto" and "Texto" both bring up the button.
        if (TParamGrid* pg = Edicion->Param(Grid))
            pg->editores[1].pCompanero =
                c == 1 && Grid->Cells(0, r).toUpper() == QLatin1String("TEXTO") ? btnTexto : nullptr;
        return false;
    };
    // In a carousel the values of "preguntas" and "respuestas" are edited in dialogs of their own,
    // so those cells answer false and get their button laid over them. Other cells, and all cells
    // of the other types, answer true.
    p.fnAlAbrir = [this](int c, int r) {
        if (c != 1 || TipoElegido() != thCarrusel) return true;
        const QString s = Grid->Cells(0, r);
        if (s == QLatin1String("preguntas")) {
            PonBotonSobre(btnPreguntas, s);
            return false;
        }
        if (s == QLatin1String("respuestas")) {
            PonBotonSobre(btnRespuestas, s);
            return false;
        }
        return true;
    };
    // Fitting the row can move the rows below it, and the edit may have filled the last row. So
    // the empty end row is restored first and the overlaid buttons are placed last, on the final
    // layout.
    p.fnAlGuardar = [this](int, int r) {
        Grid->AutoSizeRow(r);
        FilaFinal();
        ActualizaBotones();
    };
    p.copia.columnas = {0, 1};
    p.pegado.nColInicio = 0;
    p.pegado.fTabEstricto = true;
    p.pegado.fRecortar = false;
    p.pegado.filas = TFilasPegado::AlFinal;
    p.fAtajos = false;
    Edicion->AnadirGrid(Grid, p);

    // The buttons laid over cells follow the cells.
    connect(Grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ActualizaBotones(); });
    connect(Grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { ActualizaBotones(); });
    connect(Grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { ActualizaBotones(); });
    connect(btnEliminar, &QPushButton::clicked, this, [this] { btnEliminarClick(); });
    connect(btnCopiar, &QPushButton::clicked, this, [this] { btnCopiarClick(); });
    connect(btnPegar, &QPushButton::clicked, this, [this] { btnPegarClick(); });
    connect(btnReferencias, &QPushButton::clicked, this, [this] { btnReferenciasClick(); });
    connect(btnSaltos, &QPushButton::clicked, this, [this] { btnSaltosClick(); });
    connect(btnFiltros, &QPushButton::clicked, this, [this] { btnFiltrosClick(); });
    connect(btnControles, &QPushButton::clicked, this, [this] { btnControlesClick(); });
    connect(btnValDef, &QPushButton::clicked, this, [this] { btnValDefClick(); });
    connect(btnGenerarMapa, &QPushButton::clicked, this, [this] { btnGenerarMapaClick(); });
    connect(btnPreguntas, &QPushButton::clicked, this, [this] { btnPreguntasClick(); });
    connect(btnRespuestas, &QPushButton::clicked, this, [this] { btnRespuestasClick(); });
    connect(btnTexto, &QPushButton::clicked, this, [this] { btnTextoClick(); });
    connect(btnAyuda, &QPushButton::clicked, this, [this] { btnAyudaClick(); });
    connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
    resize(900, 520);
}

int TFormPropsVarHTML5::TipoElegido() const { return cbtipo->currentIndex(); }

// The stored field has priority; a new carousel falls back on its provisional field, and any other
// new widget gives -1. The number is looked up by name at each call instead of being kept, as
// creating and deleting fields changes the registry.
int TFormPropsVarHTML5::NumVariable() const
{
    if (!sVar.isEmpty()) return BuscaVariable(sVar);
    return sVariable.isEmpty() ? -1 : BuscaVariable(sVariable);
}

void TFormPropsVarHTML5::PonMarcas()
{
    const TVariableQue* v = DameVariable(NumVariable());
    // The side editors work on a registered field, so they stay disabled for a new widget that has
    // none. Choosing the carousel type enables them, because its provisional fields are registered
    // straight away.
    for (TPngBitBtn* b : {btnReferencias, btnSaltos, btnFiltros, btnControles, btnValDef}) b->setEnabled(v != nullptr);
    if (!v) return;
    btnSaltos->SetTag(Marca(v->Saltos.Count() > 0));
    btnFiltros->SetTag(Marca(v->Filtros.Count() > 0));
    btnControles->SetTag(Marca(v->Controles.Count() > 0));
    btnValDef->SetTag(Marca(v->ValDefs.Count() > 0));
    btnReferencias->SetTag(Marca(v->ilRefCod.Count() > 0));
}

// Reads rows 1 onwards, without the header. One trailing row is dropped if both its cells are
// empty: with 4 rows and an empty last one, rows 1 and 2 are returned. Empty rows further up are
// kept. Text still in an open cell editor is not in the cells, so Aceptar stores it first.
TListaParamsHTML5 TFormPropsVarHTML5::ParamsGrid() const
{
    TListaParamsHTML5 l;
    int nUltima = Grid->RowCount() - 1;
    if (nUltima >= 1 && Grid->Cells(0, nUltima).isEmpty() && Grid->Cells(1, nUltima).isEmpty()) --nUltima;
    for (int r = 1; r <= nUltima; ++r) l.append({Grid->Cells(0, r), Grid->Cells(1, r)});
    return l;
}

void TFormPropsVarHTML5::PonParamsGrid(const TListaParamsHTML5& l)
{
    // The editor is left before the rows change under it, so it can't write its text into a row
    // that now holds another parameter.
    Edicion->SalirEditor();
    Grid->BeginUpdate();
    // Header, parameters and one empty row for typing: 3 parameters give 5 rows, with row 4 empty.
    // That last row is cleared explicitly because it may have held a parameter of a longer earlier
    // list.
    Grid->SetRowCount(int(l.size()) + 2);
    for (int c = 0; c < 2; ++c) Grid->SetCells(c, int(l.size()) + 1, QString());
    for (int i = 0; i < l.size(); ++i) {
        Grid->SetCells(0, i + 1, l[i].sNombre);
        Grid->SetCells(1, i + 1, l[i].sValor);
    }
    Grid->EndUpdate();
    Grid->AutoSizeRows();
    ActualizaBotones();
}

// Keeps an empty row at the end for the next parameter. Only the name cell is tested, so a last
// row with a value but no name still counts as the free one. With just the header left, r is 0 and
// row 1 is added.
void TFormPropsVarHTML5::FilaFinal()
{
    const int r = Grid->RowCount() - 1;
    if (r < 1 || !Grid->Cells(0, r).isEmpty()) {
        Grid->SetRowCount(r + 2);
        Grid->SetCells(0, r + 1, QString());
        Grid->SetCells(1, r + 1, QString());
    }
}

// Lays b over the value cell of the first row named exactly sParam and hides it when there is no
// such row. The row height is raised before the cell rectangle is asked for, as the rectangle
// depends on it.
void TFormPropsVarHTML5::PonBotonSobre(QPushButton* b, const QString& sParam)
{
    for (int r = 1; r < Grid->RowCount(); ++r)
        if (Grid->Cells(0, r) == sParam) {
            // The button covers its cell exactly; a low row grows to the button.
            if (Grid->RowHeights(r) < b->sizeHint().height()) Grid->SetRowHeights(r, b->sizeHint().height());
            b->setGeometry(Grid->CellRectEn(Grid->viewport(), 1, r).adjusted(0, 0, -1, -1));
            b->show();
            b->raise();
            return;
        }
    b->hide();
}

// Must run after whatever moves cells, changes rows or changes the type, since the overlaid
// buttons are plain widgets with a fixed geometry. Scrolling, column resizing, storing a cell and
// reloading the grid all end here.
void TFormPropsVarHTML5::ActualizaBotones()
{
    btnGenerarMapa->setVisible(TipoElegido() == thZonasImagen);
    if (TipoElegido() == thCarrusel) {
        PonBotonSobre(btnPreguntas, QStringLiteral("preguntas"));
        PonBotonSobre(btnRespuestas, QStringLiteral("respuestas"));
    } else {
        btnPreguntas->hide();
        btnRespuestas->hide();
    }
}

void TFormPropsVarHTML5::Mostrar()
{
    TVariableQue* v = PorNombre(sVar);
    if (v) {
        EditNomVar->setText(PropsHTML5->sNomVar);
        CheckNece->setChecked(v->fNecesarea);
        cbtipo->setCurrentIndex(IndiceTipoHTML5(PropsHTML5->sTipo));
        // The type of a stored widget stays fixed; only a new one can choose it.
        cbtipo->setEnabled(false);
    }
    TListaParamsHTML5 l;
    if (!PropsHTML5->sParams.isEmpty() && !LeeParamsHTML5(PropsHTML5->sParams, l))
        MostrarMensajeAviso(Tr("Los parámetros guardados del campo no se pueden leer: ") + PropsHTML5->sNomVar,
                            windowTitle());
    // The former destinations, joined by "#", are remembered so that PlanDragDrop can compare them
    // with the new definition in Aceptar. "A#B#" gives A and B, as empty parts are skipped. The
    // parameter itself stays visible in the grid.
    if (TipoElegido() == thDragDrop)
        sVars = ValorParam(l, QStringLiteral("varsdestino")).split(QLatin1Char('#'), Qt::SkipEmptyParts);
    if (TipoElegido() == thCarrusel && v) {
        // For a carousel the list of generated fields is taken out of the grid, because it follows
        // from the questions. Aceptar writes it back with PonVarsDestino.
        const int i = BuscaParam(l, QStringLiteral("varsdestino"));
        if (i >= 0) {
            sVars = l[i].sValor.split(QLatin1Char('#'), Qt::SkipEmptyParts);
            l.removeAt(i);
        }
        // Runs parallel to sVars, with -1 for a name that no longer has a field, so that positions
        // still match. Aceptar deletes the generated fields and builds them again, and gives each
        // new one the nGenerador of its position.
        ilgeneradores.clear();
        for (const QString& s : sVars) {
            const TVariableQue* g = PorNombre(s);
            ilgeneradores << (g ? g->nGenerador : -1);
        }
        sVariable = v->sNomVar;
        // The response field is found by this name pattern alone, the same one that Aceptar gives
        // it when it renames it.
        sVariableRes = v->sNomVar + QStringLiteral("_RES");
    }
    PonParamsGrid(l);
    PonMarcas();
}

void TFormPropsVarHTML5::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The buttons over cells are placed again at each show, when the grid has its real size. The
    // direct opening below runs once; the zero timer lets the show event finish before a modal
    // editor opens.
    ActualizaBotones();
    if (fMostrado) return;
    fMostrado = true;
    if (!sSegundatecla.isEmpty()) QTimer::singleShot(0, this, [this] { AbrirSegundaTecla(); });
}

// Opens the editor for the letter in sSegundatecla. Each of these four handlers ends in
// AplicarSiSegunda, so the dialog accepts itself afterwards. False means that no editor belongs to
// the text.
bool TFormPropsVarHTML5::AbrirSegundaTecla()
{
    if (sSegundatecla == QLatin1String("S")) btnSaltosClick();
    else if (sSegundatecla == QLatin1String("F")) btnFiltrosClick();
    else if (sSegundatecla == QLatin1String("T")) btnControlesClick();
    else if (sSegundatecla == QLatin1String("V")) btnValDefClick();
    else return false;
    return true;
}

void TFormPropsVarHTML5::AplicarSiSegunda()
{
    // If a check in Aceptar then refuses, the dialog stays open with its warning and the user goes
    // on by hand.
    if (!sSegundatecla.isEmpty()) TimerProps->start();
}

void TFormPropsVarHTML5::BorraCreadas()
{
    // By identity: only the objects this dialog registered.
    for (const TVariableQue* c : creadas) {
        // The number is asked for anew on each round because the previous deletion may have
        // shifted it. An object that is no longer registered is skipped.
        const int i = IndiceRegistro(c);
        if (i >= 0) BorraCampo(DameVariable(i));
    }
    creadas.clear();
    fCreadaVar = false;
    sVariable.clear();
    sVariableRes.clear();
}

void TFormPropsVarHTML5::cbtipoChange()
{
    const int t = TipoElegido();
    // Leaving the carousel deletes its two provisional fields before anything else, so that they
    // don't stay behind in the registry. Choosing the carousel again keeps them and just reloads
    // the grid.
    if (fCreadaVar && t != thCarrusel) BorraCreadas();
    // A carousel loads its initial parameters without asking, since the overlaid buttons and the
    // checks in Aceptar need its "preguntas" and "respuestas" rows. The other types ask first, as
    // loading replaces what the grid holds.
    if (t == thCarrusel) CargarDefectos(t);
    else if (t >= 0 && MostrarMensajeSiNo(Tr("¿Desea cargar los parámetros iniciales"), windowTitle()) == nResSi)
        CargarDefectos(t);
    ActualizaBotones();
    PonMarcas();
}

void TFormPropsVarHTML5::CargarDefectos(int nTipo)
{
    if (nTipo < 0 || nTipo >= nNumTiposHTML5) return;
    PonParamsGrid(ParamsDeLista(QString::fromUtf8(aTiposHTML5[nTipo].sDefectos)));
    // The rest prepares the fields of a new carousel, once. A stored widget already has them, and
    // fCreadaVar keeps a second load from creating another pair.
    if (nTipo != thCarrusel || fCreadaVar || !sVar.isEmpty()) return;
    const TPregunta* q = DamePregunta(nPag, nPre);
    QString sNombre;
    // The name starts from "P" and the question's own number, for example "P12" for question 12;
    // nPre stands in when the question can't be found.
    DameNombreLibre(QStringLiteral("P") + QString::number(q ? q->nPregunta : nPre), sNombre);
    EditNomVar->setText(sNombre);
    // Both fields are registered but placed in no question yet. This gives the side editors and
    // the two overlaid buttons something to work on; Coloca puts the fields into the question in
    // Aceptar.
    const int a = NuevaVariable(sNombre, tvCatNom, true);
    const int b = NuevaVariable(sNombre + QStringLiteral("_res"), tvCatNom, true);
    if (a < 0 || b < 0) return;
    sVariable = DameVariable(a)->sNomVar;
    sVariableRes = DameVariable(b)->sNomVar;
    // The objects are kept as well as their names, so BorraCreadas removes exactly these two even
    // if a name has changed in the meantime.
    creadas = {DameVariable(a), DameVariable(b)};
    fCreadaVar = true;
}

void TFormPropsVarHTML5::btnEliminarClick()
{
    if (Edicion->EditorAbierto()) Edicion->Guardar(Grid);
    const TRectGrid s = Grid->Selection();
    // The selection is cut down so that neither the header nor the last, empty row is deleted.
    // With 6 rows and everything selected, rows 1 to 4 go. A selection of just the header or the
    // last row leaves nHasta below nDesde and nothing happens.
    const int nDesde = std::max(1, s.Top);
    const int nHasta = std::min(s.Bottom, Grid->RowCount() - 2);
    if (nHasta < nDesde) return;
    Grid->Celdas().QuitarFilas(nDesde, nHasta - nDesde + 1);
    Grid->Actualizar();
    ActualizaBotones();
}

void TFormPropsVarHTML5::btnCopiarClick()
{
    const TRectGrid s = Grid->Selection();
    QString t;
    // One line per row, name and value parted by a TAB and closed by CR LF, which is the form
    // PegarTexto reads. The header is left out.
    for (int r = std::max(1, s.Top); r <= s.Bottom && r < Grid->RowCount(); ++r)
        t += Grid->Cells(0, r) + QLatin1Char('\t') + Grid->Cells(1, r) + QLatin1String("\r\n");
    if (auto* cb = QApplication::clipboard()) cb->setText(t);
}

void TFormPropsVarHTML5::PegarTexto(const QString& sTexto)
{
    if (sTexto.isEmpty()) return;
    Edicion->SalirEditor();
    QString s = sTexto;
    // CR LF and CR both end a line here, while a lone LF stays inside its cell. The piece after a
    // final line end is dropped, so it doesn't become an empty row.
    s.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    QStringList lineas = s.split(QLatin1Char('\r'));
    if (lineas.size() > 1 && lineas.last().isEmpty()) lineas.removeLast();
    // The first line overwrites the current row, name and value alike; the further ones go to the
    // end.
    int r = std::max(1, Grid->Row());
    Grid->BeginUpdate();
    for (int i = 0; i < lineas.size(); ++i) {
        if (i > 0) {
            // Every further line fills a row added at the end (the empty
            // last row first).
            r = Grid->RowCount() - 1;
            // The last row is used only if it is empty and isn't the current row, which the first
            // line has just filled. With parameters in rows 1 and 2, row 3 empty and row 1
            // current, three pasted lines go to rows 1, 3 and a new row 4.
            if (r < 1 || r == std::max(1, Grid->Row()) || !Grid->Cells(0, r).isEmpty() || !Grid->Cells(1, r).isEmpty()) {
                r = Grid->RowCount();
                Grid->SetRowCount(r + 1);
            }
        }
        // Every TAB ends a field: name, value; further fields have no column.
        const QStringList campos = lineas[i].split(QLatin1Char('\t'));
        // value() gives an empty string for a field that isn't there, so a line without a TAB sets
        // the name and empties the value.
        Grid->SetCells(0, r, campos.value(0));
        Grid->SetCells(1, r, campos.value(1));
    }
    FilaFinal();
    Grid->EndUpdate();
    Grid->AutoSizeRows();
    ActualizaBotones();
}

void TFormPropsVarHTML5::btnPegarClick() { PegarTexto(TMisc::LeerTextoPort()); }

// Opens one of the list editors on this field alone. False when there is no field. Without fAcepta
// the result is true whatever the user did; with it, the editor must end accepted or set fAcep in
// p, the map it shares with this method.
bool TFormPropsVarHTML5::AbrirEditorLogico(const QString& sClase, const QString& sCaption, bool fAcepta)
{
    const int n = NumVariable();
    if (n < 0) return false;
    QVariantMap p{{QStringLiteral("ilVar"), ListaUnaVariable(n)}, {QStringLiteral("fAcep"), false}};
    if (sClase == QLatin1String("TformConVar")) p.insert(QStringLiteral("Tipo"), 0);
    else p.insert(QStringLiteral("Tipo"), QStringLiteral("var"));
    if (sClase == QLatin1String("TFormValDefVar")) p.insert(QStringLiteral("fExprAri"), false);
    const int r = AbrirEditorCampo(this, sClase, sCaption, p);
    return !fAcepta || r == QDialog::Accepted || p.value(QStringLiteral("fAcep")).toBool();
}

void TFormPropsVarHTML5::btnReferenciasClick()
{
    const int n = NumVariable();
    if (n < 0) return;
    QVariantMap p{{QStringLiteral("nNumVar"), n}, {QStringLiteral("sTipo"), QString()}};
    AbrirEditorCampo(this, QStringLiteral("TFormRefs"), Tr("Gestión de referencias"), p);
    PonMarcas();
}

void TFormPropsVarHTML5::btnSaltosClick()
{
    AbrirEditorLogico(QStringLiteral("TformSalVar"), Tr("Saltos"), false);
    // The field is fetched again after the editor closes, since no pointer from before the call
    // can be relied on. The mark follows its present content, however the editor was left.
    if (const TVariableQue* v = DameVariable(NumVariable())) btnSaltos->SetTag(Marca(v->Saltos.Count() > 0));
    AplicarSiSegunda();
}

void TFormPropsVarHTML5::btnFiltrosClick()
{
    AbrirEditorLogico(QStringLiteral("TformFilVar"), Tr("Filtros"), false);
    if (const TVariableQue* v = DameVariable(NumVariable())) btnFiltros->SetTag(Marca(v->Filtros.Count() > 0));
    AplicarSiSegunda();
}

void TFormPropsVarHTML5::btnControlesClick()
{
    AbrirEditorLogico(QStringLiteral("TformConVar"), Tr("Controles"), false);
    if (const TVariableQue* v = DameVariable(NumVariable())) btnControles->SetTag(Marca(v->Controles.Count() > 0));
    AplicarSiSegunda();
}

void TFormPropsVarHTML5::btnValDefClick()
{
    if (AbrirEditorLogico(QStringLiteral("TFormValDefVar"), Tr("Valores por defecto"), true))
        if (const TVariableQue* v = DameVariable(NumVariable())) btnValDef->SetTag(Marca(v->ValDefs.Count() > 0));
    AplicarSiSegunda();
}

void TFormPropsVarHTML5::btnGenerarMapaClick()
{
    const TListaParamsHTML5 l = ParamsGrid();
    // Runs parallel to aCampos below: the editor's result aCampos[k] goes into the parameter
    // aSalida[k]. A new entry must be added to both, and to the loop's limit of 4.
    static const char* const aSalida[] = {"zonas", "codzonas", "zonastooltip", "zonastxt"};
    QVariantMap p{{QStringLiteral("sImg"), ValorParam(l, QStringLiteral("img"))},
                  {QStringLiteral("sZonas"), ValorParam(l, QStringLiteral("zonas"))},
                  {QStringLiteral("sCod"), ValorParam(l, QStringLiteral("codzonas"))},
                  {QStringLiteral("sTool"), ValorParam(l, QStringLiteral("zonastooltip"))},
                  {QStringLiteral("sTxt"), ValorParam(l, QStringLiteral("zonastxt"))}};
    if (AbrirEditorCampo(this, QStringLiteral("TFormNav"), Tr("Navegador"), p) != QDialog::Accepted) return;
    static const char* const aCampos[] = {"sZonas", "sCod", "sTool", "sTxt"};
    for (int k = 0; k < 4; ++k) {
        const QString sNombre = QLatin1String(aSalida[k]);
        const QString sValor = p.value(QLatin1String(aCampos[k])).toString();
        int r = -1;
        for (int i = 1; i < Grid->RowCount() && r < 0; ++i)
            if (Grid->Cells(0, i) == sNombre) r = i;
        // A parameter missing from the grid is added. The first FilaFinal makes sure that the last
        // row has no name, the name goes in there, and the second call restores the empty row
        // after it.
        if (r < 0) {
            FilaFinal();
            r = Grid->RowCount() - 1;
            Grid->SetCells(0, r, sNombre);
            FilaFinal();
        }
        Grid->SetCells(1, r, sValor);
    }
    Grid->AutoSizeRows();
}

void TFormPropsVarHTML5::btnPreguntasClick()
{
    btnPreguntas->hide();
    const int n = NumVariable();
    if (n < 0) return;
    // The widget's own field comes first, followed by the generated fields that still exist. Names
    // in sVars without a field are left out.
    QVariantList il{n};
    bool fGeneradores = false;
    for (const QString& s : sVars) {
        const int k = BuscaVariable(s);
        if (k >= 0) {
            il << k;
            fGeneradores = true;
        }
    }
    QVariantMap p{{QStringLiteral("ilVar"), il}, {QStringLiteral("fAcep"), false}};
    const int r = AbrirEditorCampo(this, QStringLiteral("TformCodVar"), Tr("Códigos"), p);
    // With generated fields present and the editor accepted, the list it leaves in ilVar replaces
    // ilgeneradores, whose order decides which nGenerador each rebuilt field gets. After a cancel
    // the earlier list stays.
    if (fGeneradores && (r == QDialog::Accepted || p.value(QStringLiteral("fAcep")).toBool())) {
        ilgeneradores.clear();
        for (const QVariant& g : p.value(QStringLiteral("ilVar")).toList()) ilgeneradores << g.toInt();
    }
}

void TFormPropsVarHTML5::btnRespuestasClick()
{
    btnRespuestas->hide();
    const int n = BuscaVariable(sVariableRes);
    if (n < 0) return;
    // Kept for comparison only: the object may be gone when the editor returns, so it must not be
    // read through this pointer.
    const TVariableQue* antes = DameVariable(n);
    QVariantMap p{{QStringLiteral("nVar"), n},
                  {QStringLiteral("fNoCambiar"), true},
                  {QStringLiteral("fArbol"), false},
                  {QStringLiteral("fNombreFijo"), true}};
    AbrirEditorCampo(this, QStringLiteral("TFormPropsVar"), Tr("Propiedades del campo de respuesta"), p);
    // A type change replaces the object: it is found again by its number.
    const TVariableQue* despues = DameVariable(n);
    // The entry in creadas follows the replacement, as BorraCreadas searches by object and would
    // otherwise leave the new one registered after a cancel.
    for (const TVariableQue*& c : creadas)
        if (c == antes) c = despues;
    if (despues) sVariableRes = despues->sNomVar;
}

void TFormPropsVarHTML5::btnTextoClick()
{
    QPlainTextEdit* m = Edicion->Memo(Grid);
    if (!m) return;
    QString s = m->toPlainText();
    // The memo text is turned into what the HTML editor works on: quotes get a backslash and line
    // ends become break tags. CR LF is replaced before the single characters, so it gives one
    // break and not two. The work is done on a copy, and a cancelled editor leaves the memo as it
    // was.
    s.replace(QLatin1Char('"'), QLatin1String("\\\""));
    s.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    s.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    s.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    if (!EditarHTMLApp(s, QString())) return;
    m->setPlainText(s);
    m->setFocus();
}

void TFormPropsVarHTML5::btnAyudaClick()
{
    const int t = TipoElegido();
    MostrarAyuda(t >= 0 ? aTiposHTML5[t].nAyuda : nAyudaSinTipoHTML5);
}

void TFormPropsVarHTML5::btnAceptarClick()
{
    if (Aceptar()) accept();
}

// Works in the numbered phases below. The checks that show a warning all stand in the first one,
// before a field is created, renamed or deleted here, so a refused entry can be corrected in the
// open dialog. The plans worked out there are applied in the later phases.
bool TFormPropsVarHTML5::Aceptar()
{
    // Text in an open cell editor is stored first, as ParamsGrid reads the cells.
    if (Edicion->EditorAbierto()) Edicion->Guardar(Grid);
    const QString sCaption = windowTitle();
    const QString sError = Tr("Error");
    const int t = TipoElegido();
    const QString sNombre = EditNomVar->text().toUpper().trimmed();
    auto avisa = [&](const QString& s, const QString& c) {
        MostrarMensajeAviso(s, c);
        return false;
    };
    // 1. Checks
    if (!(sNombre == PropsHTML5->sNomVar && !sNombre.isEmpty())) {
        // Reached when the name is new, changed or empty; a stored name left as it was is not
        // checked again.
        if (!EsNombreValido(sNombre)) {
            EditNomVar->setFocus();
            return avisa(Tr("El nombre no es correcto.") + QLatin1Char('\r') + Tr("Sólo permite letras, números y subrayados"),
                         sCaption);
        }
        if (EsPalabraReservada(sNombre))
            return avisa(Tr("El nombre de la variable está reservado y no es posible su utilización"), sCaption);
        if (!ComprobarNombreVariable(sNombre, NumVariable(), QStringLiteral("var"))) {
            EditNomVar->setFocus();
            return false;
        }
    }
    TListaParamsHTML5 lista = ParamsGrid();
    TPlanDragDrop planDD;
    TPlanMarcador planTM;
    QStringList slValores;
    if (t == thDragDrop) {
        QString s;
        if (!PlanDragDrop(lista, sVars, sVars, planDD, s)) return avisa(s, sError);
        // The widget's own field is no destination.
        for (const QString& d : planDD.sNomVars)
            if (MismoNombre(d, sNombre)) return avisa(MayusculasAscii(d) + QLatin1String(": ") + Tr(" Ya existe"), sError);
        sNomVarOri = planDD.sOrigen;
        sNomVars = planDD.sNomVars;
    }
    if (t == thCarrusel) {
        if (BuscaParam(lista, QStringLiteral("preguntas")) < 0) return avisa(Tr("Falta parámetro preguntas"), sError);
        if (BuscaParam(lista, QStringLiteral("respuestas")) < 0) return avisa(Tr("Falta parámetro respuestas"), sError);
        const TVariableQue* w = DameVariable(NumVariable());
        if (!w || w->Codigos->Count() == 0) return avisa(Tr("La definicion de preguntas no puede estar vacia"), sError);
        // The codes of the carousel's own field stand for its questions, and PlanCarrusel derives
        // the generated field names from their values.
        for (int i = 0; i < w->Codigos->Count(); ++i) slValores << (*w->Codigos)[i]->DefCod;
        // Every name the carousel writes must be free but for its own fields.
        const TPlanCarrusel pc = PlanCarrusel(sNombre, slValores, lista);
        // These names belong to this carousel already. Their fields are renamed or deleted further
        // down, so finding them in use is no clash. The time fields are listed even if the
        // carousel has none now, since an earlier setting may have made them.
        QStringList propios{sNombre, sVariable, sVariableRes};
        for (const QString& s : sVars) propios << s << s + QStringLiteral("_T");
        QStringList escritos{sNombre + QStringLiteral("_RES")};
        for (const QString& s : pc.slCampos) {
            escritos << s;
            if (pc.fTiempo) escritos << s + QStringLiteral("_T");
        }
        // Each name is tested against the study and then against the names before it in the list,
        // because two codes could lead to the same field name and neither would be registered yet.
        for (int i = 0; i < escritos.size(); ++i) {
            QString s = ProblemaNombreNuevo(escritos[i], propios);
            for (int j = 0; j < i && s.isEmpty(); ++j)
                if (MismoNombre(escritos[i], escritos[j])) s = MayusculasAscii(escritos[i]) + QLatin1String(": ") + Tr(" Ya existe");
            if (!s.isEmpty()) return avisa(s, sError);
        }
    }
    if (t == thMarcadorTxt) {
        QString s;
        if (!PlanMarcador(lista, planTM, s)) return avisa(s, sError);
    }

    // 2. The field
    TVariableQue* v = nullptr;
    if (!sVar.isEmpty()) {
        v = PorNombre(PropsHTML5->sNomVar.isEmpty() ? sVar : PropsHTML5->sNomVar);
        if (!v) return false;
        // A stored field decides the page and question; the fields created below join it there.
        nPag = v->nPag;
        nPre = v->nPreg;
        // The photo panel and the text marker need a field with codes, so a text field becomes
        // tvMul; other types are left. Stars require tvNumOrd whatever the field was.
        if ((t == thFotoPanel || t == thMarcadorTxt) && v->Tipo == tvAlf) v = CambiaTipoConWidget(v, tvMul);
        if (t == thEstrellas) v = CambiaTipoConWidget(v, tvNumOrd);
        if (!v) return false;
        if (sNombre != v->sNomVar) {
            RenombraVariableRegistro(IndiceRegistro(v), sNombre);
            // PropsHTML5 is still valid after a type change, because CambiaTipoConWidget moves the
            // widget object over instead of copying it.
            PropsHTML5->sNomVar = v->sNomVar;
        }
        sVar = v->sNomVar;
        v->fNecesarea = CheckNece->isChecked();
    } else {
        PropsHTML5->sNomVar = sNombre;
        if (fCreadaVar) {
            v = PorNombre(sVariable);
            if (!v) return false;
            if (v->sNomVar != sNombre) RenombraVariableRegistro(IndiceRegistro(v), sNombre);
            // The main field is placed before the response field, so they stand in this order at
            // the end of the question.
            Coloca(nPag, nPre, v);
            Coloca(nPag, nPre, PorNombre(sVariableRes));
        } else {
            // The table gives the field type that belongs to the widget type; with no type chosen
            // the field is tvAlf.
            const int n = NuevaVariable(sNombre, t >= 0 ? aTiposHTML5[t].tvNuevo : tvAlf, true);
            v = DameVariable(n);
            if (!v) return false;
            AnyadeVariablePreg(nPag, nPre, n);
        }
        v->fNecesarea = CheckNece->isChecked();
        v->Metodo = 17;
        // The field owns the widget from here on. PropsHTML5 keeps pointing at the same object,
        // which phase 3 still fills.
        v->nHTML5 = std::move(PropsNuevo);
        Situa(v);
        sVar = v->sNomVar;
        sVariable = v->sNomVar;
    }
    const QString sW = v->sNomVar;

    // 3. The parameter list
    if (t == thCarrusel) {
        // Planned again from the name the registry now holds, which the generated names build on.
        // The field list must go into lista before the parameters are written out below.
        const TPlanCarrusel pc = PlanCarrusel(sW, slValores, lista);
        PonVarsDestino(lista, pc.sVarsDestino);
        const int o = OrdenCarrusel(ValorParam(lista, QStringLiteral("ordenpreguntas")));
        if (o >= 0) v->Orden = o;
    }
    PropsHTML5->sParams = EscribeParamsHTML5(lista);
    PropsHTML5->sTipo = t >= 0 ? QLatin1String(aTiposHTML5[t].sTipo) : QString();

    // 4. Text marker codes
    if (t == thMarcadorTxt && planTM.fHay) {
        // The codes are replaced as a whole, deleted from the last to the first so that the
        // remaining indices stay right. Without marker codes in the plan this phase is skipped and
        // the present codes stay.
        const int n = IndiceRegistro(v);
        while (v->Codigos->Count() > 0) BorraCodigo(n, v->Codigos->Count() - 1);
        for (const TCodigoPlan& c : planTM.codigos) NuevoCodigo(n, c.sTexto, c.sValor);
        // Fetched again by number after the code changes, before its size is adjusted.
        v = DameVariable(n);
        AjustaTamCamGra(-1, v);
    }

    // 5. Drag-and-drop destinations
    if (t == thDragDrop) {
        const TVariableQue* s = PorNombre(sNomVarOri);
        const TTipoVar tvAux = planDD.tvAux;
        // Makes d a hidden copy of the source's answers: its codes are copied and then linked to
        // the source by name. It must run after a rename, since the copy is made through d's
        // current name.
        auto enlaza = [&](TVariableQue* d) {
            d->fNecesarea = CheckNece->isChecked();
            d->fOculta = true;
            d->sClase = QStringLiteral(".zelm-novisible");
            CopiaCodigos(d->sNomVar, sNomVarOri, false);
            d->sVarEnlaceCod = sNomVarOri;
        };
        // Each pair holds the present name and the wanted one. The field is found by the first,
        // placed, brought to the common type and then renamed; d is taken again after the type
        // change because the old object may be gone.
        for (const auto& a : planDD.actualizar) {
            TVariableQue* d = PorNombre(a.first);
            if (!d) continue;
            Coloca(nPag, nPre, d);
            d = CambiaTipoConWidget(d, tvAux);
            if (!d) continue;
            if (a.second != d->sNomVar) RenombraVariableRegistro(IndiceRegistro(d), a.second);
            enlaza(d);
            AjustaTamCamGra(-1, d);
        }
        for (const QString& nd : planDD.nuevos) {
            const int k = NuevaVariable(nd, tvAux, true);
            TVariableQue* d = DameVariable(k);
            if (!d) continue;
            AnyadeVariablePreg(nPag, nPre, k);
            d->Metodo = 0;
            Situa(d);
            enlaza(d);
            // A new destination takes its sizes from the source field; an existing one has them
            // worked out by AjustaTamCamGra above.
            if (s) {
                d->nTamCamGra = s->nTamCamGra;
                d->nLon1 = s->nLon1;
                d->nLon2 = s->nLon2;
            }
        }
        // Each companion is a hidden twin of an open-text field of the source, with the same type,
        // method and sizes, so that a destination keeps its open answers in a field of its own.
        for (const auto& c : planDD.companeros) {
            const TVariableQue* o = PorNombre(c.sAbierta);
            if (!o) continue;
            const int k = NuevaVariable(c.sNombre, o->Tipo, true);
            TVariableQue* a = DameVariable(k);
            if (!a) continue;
            AnyadeVariablePreg(nPag, nPre, k);
            // Looked up again, as the registry has changed since the first lookup.
            o = PorNombre(c.sAbierta);
            a->fNecesarea = o->fNecesarea;
            a->Metodo = o->Metodo;
            a->nTamCamGra = o->nTamCamGra;
            a->nLon1 = o->nLon1;
            a->nLon2 = o->nLon2;
            Situa(a);
            a->fOculta = true;
            // Shared codes are the source's own: its open-text links stay.
            TVariableQue* d = PorNombre(c.sDestino);
            // The destination's code with the matching value is pointed at the new companion
            // instead of the source's open field.
            if (d && !d->CodigosEnlazados())
                for (int i = 0; i < d->Codigos->Count(); ++i)
                    if ((*d->Codigos)[i]->DefCod == c.sCodigo) (*d->Codigos)[i]->sVarAbierta = a->sNomVar;
        }
        sVars = planDD.sNomVars;
    }

    // 6. Carousel fields
    if (t == thCarrusel) {
        TVariableQue* r = PorNombre(sVariableRes);
        json::object plantilla;
        bool fPlantilla = false;
        if (r) {
            r->fOculta = true;
            const QString sRes = sW + QStringLiteral("_RES");
            if (r->sNomVar != sRes) RenombraVariableRegistro(IndiceRegistro(r), sRes);
            r->nCarrusel = sW;
            sVariableRes = r->sNomVar;
            // The response field serves as a template for the generated fields if it has no
            // semi-open or open-text companion. Otherwise they would all refer to the same
            // companion fields, so they start as plain tvCatNom fields.
            if (r->sVarSemiabierta.isEmpty() && r->sVarAbiertas.isEmpty()) {
                r->Guardar(plantilla, 0, false, false);
                fPlantilla = true;
            }
        }
        const TPlanCarrusel pc = PlanCarrusel(sW, slValores, lista);
        QList<int> ilT;
        if (!sVars.isEmpty()) {
            // The nGenerador values of the time fields are read before the deletion below removes
            // their fields. As in ilgeneradores, -1 keeps the place of a missing one.
            if (pc.fTiempo)
                for (const QString& s : sVars) {
                    const TVariableQue* g = PorNombre(s + QStringLiteral("_T"));
                    ilT << (g ? g->nGenerador : -1);
                }
            // Found first, then deleted, from the last name to the first.
            QList<TVariableQue*> borrar;
            for (int i = sVars.size() - 1; i >= 0; --i) {
                if (pc.fTiempo) borrar << PorNombre(sVars[i] + QStringLiteral("_T"));
                borrar << PorNombre(sVars[i]);
            }
            for (TVariableQue* b : borrar) BorraCampo(b);
        }
        for (int i = 0; i < pc.slCampos.size(); ++i) {
            const QString& sCampo = pc.slCampos[i];
            std::unique_ptr<TVariableQue> n = NuevaVariableSinRegistro(sCampo, tvCatNom);
            // Loading the template brings over the response field's settings. The widget is
            // dropped, and name, hidden state and carousel are set after the loading so that the
            // template's values don't replace them.
            if (fPlantilla) {
                n->Cargar(plantilla, false, false, false);
                n->nHTML5.reset();
            }
            n->sNomVar = sCampo;
            n->sNombre = sCampo;
            n->fOculta = true;
            n->nCarrusel = sW;
            // Matched by position: with 3 former fields and 5 questions now, the first three get
            // the old values and the last two keep the one they were built with.
            if (i < ilgeneradores.size()) n->nGenerador = ilgeneradores[i];
            // The registry takes the object over here, so n is empty afterwards and everything
            // must be set before this line.
            AnyadeVariablePreg(nPag, nPre, RegistraVariable(std::move(n)));
            if (pc.fTiempo) {
                // The time field follows its question field directly: field X is followed by X_T,
                // a number field.
                std::unique_ptr<TVariableQue> t = NuevaVariableSinRegistro(sCampo + QStringLiteral("_T"), tvNumOrd);
                t->fOculta = true;
                t->nCarrusel = sW;
                if (i < ilT.size()) t->nGenerador = ilT[i];
                AnyadeVariablePreg(nPag, nPre, RegistraVariable(std::move(t)));
            }
        }
        // One renumbering after the fields are placed gives what one per field would.
        OrdenarTodo();
        sVars = pc.slCampos;
    }
    // The two provisional fields now belong to the study. The list is emptied without deleting
    // them, so BorraCreadas has nothing left to remove.
    creadas.clear();
    fCreadaVar = false;
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    return true;
}

// The cell editor is closed first and its text is not needed. The provisional fields are deleted
// before the dialog ends, so a cancelled new carousel leaves none of them in the registry.
void TFormPropsVarHTML5::reject()
{
    Edicion->SalirEditor();
    if (fCreadaVar) BorraCreadas();
    QDialog::reject();
}
