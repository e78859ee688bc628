/*
 * Builds and runs the dialog that edits a closed field with codes together with the open fields
 * tied to those codes, one grid row per open field. MostrarVar loads the registered field into the
 * widgets, while sub-editors and a change of type already write to the live field, so cancelling
 * copies the backup in VDes back over it. Accepting validates first, then GuardarVar stores the
 * closed field, deletes the open ones and creates them again from the grid. The controls of the
 * group rest on the last open field; CargarControles takes them off it for editing, and either
 * GuardarVar or PonerControles puts them back. Fields are found by registry index or by name, so
 * the index and pointers are looked up again after steps that rename, create, delete or sort.
 * While fMostrando is set, the change handlers for type and method do nothing.
 */
#include "dialogs/fields/FRPropsSemiabierta.h"
#include "dialogs/fields/EditoresCampo.h"

#include "checking/RenombraVariable.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/FRFilasColumnas.h"
#include "dialogs/fields/FRPropsVar.h"
#include "dialogs/fields/GeneradosSemiabierta.h"
#include "dialogs/fields/PegadoSemiabierta.h"
#include "editing/AlmacenCuotas.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/Controles.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/Renumeracion.h"
#include "editing/SaltosFiltros.h"
#include "editing/TamCampo.h"
#include "editing/TipoVariable.h"
#include "expr/CompiladorCompartido.h"
#include "expr/ValoresTipados.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Kind string shared by the filter functions and the name lookup; CompruebaNombre compares against
// it to tell another field from an image, video or sound of the same name.
const QString sVarKind = QStringLiteral("var");
// Description that FiltroCondicionesCodigos writes on its own filter and later searches for to
// remove it. Changing the text would leave the filters already stored under the old one
// unrecognised, and a second one would be added beside them.
const QString sFiltroCodigos = QStringLiteral("Filtro por condiciones en códigos");
// These untranslated texts are the identity of a method: slMetodos stores them and the code
// compares against them, and Tr is applied just for display. The grid cells differ, since they
// hold the translated text and must be compared with Tr(...).
const char kCuadro[] = "Cuadro de texto";
const char kMultilinea[] = "Cuadro de texto multilinea";
const char kRadio[] = "Botones de radio";
const char kCheck[] = "Botones de check";
const char kBotones[] = "Botones";
const char kDesplegable[] = "Lista desplegable";
const char kLista[] = "Lista";

int Idioma() { return gEdicion.nIdiomaEdicion; }
// Button tag: 1 when there is content, 2 when there is none. Zero stays free, and the click
// handlers use it as "nothing to update" when a sub-editor returns it.
int Marca(bool f) { return f ? 1 : 2; }

using ControlesCampo::Boton;
using ControlesCampo::BotonMarca;
using ControlesCampo::Casilla;
using ControlesCampo::Etiqueta;

// The page and question that hold the field; false when none does.
bool Localiza(const TVariableQue* v, int& nPag, int& nPreg)
{
    // Pages and questions count from 1. The scan stops at the first question whose ListVar holds
    // the pointer, and nPag and nPreg are left untouched when it returns false, so callers must
    // test the result before using them. The const_cast serves the IndexOf signature; the field is
    // not changed here.
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int q = 1; q <= NumPreguntas(p); ++q)
            if (const TPregunta* pr = DamePregunta(p, q); pr && pr->ListVar.IndexOf(const_cast<TVariableQue*>(v)) >= 0) {
                nPag = p;
                nPreg = q;
                return true;
            }
    return false;
}

// The 0-based position of the field among its question's components.
int PosicionComponente(const TPregunta& q, const TVariableQue* v)
{
    // A component's nIndice is a 1-based place in ListVar, so nIndice 3 means ListVar[2]. The
    // range is tested before the access because the && chain stops at the first false term. The
    // result is a place among components, which may differ from the place in ListVar.
    for (int i = 0; i < q.ListCompo.Count(); ++i)
        if (q.ListCompo[i]->Tipo == TcVariable && q.ListCompo[i]->nIndice >= 1 &&
            q.ListCompo[i]->nIndice <= q.ListVar.Count() && q.ListVar[q.ListCompo[i]->nIndice - 1] == v)
            return i;
    return -1;
}

// Deep copy, including the message in each stored language. CargarControles needs it because a
// control must then live in two owning lists at once, the dialog's and the closed field's.
std::unique_ptr<TControlQue> CopiaControl(const TControlQue& c)
{
    auto n = std::make_unique<TControlQue>();
    n->Accion = c.Accion;
    n->sCondicion = c.sCondicion;
    n->sCodComp = c.sCodComp;
    n->mst = c.mst;
    n->fSistema = c.fSistema;
    n->Vari = c.Vari;
    for (const auto& t : c.ilTxtControl) n->GuardaControl(t->nIdioma, t->Mensaje);
    return n;
}

std::unique_ptr<TTXTRefer> CopiaRef(const TTXTRefer& r) { return CopiaReferencia(r); }

// Gives an empty string when there is no study or no text at that position, so callers can pass
// the result straight on as a message.
QString TextoAuto(int nPos, int nIdioma)
{
    const TEstudioQue* e = DameEstudio();
    const TTXTAuto* t = e ? e->ilTextosAuto.Dame(nPos) : nullptr;
    return t ? t->RetornaTxtAuto(nIdioma) : QString();
}

}   // namespace

TFormPropsSemiabierta::TFormPropsSemiabierta(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPropsSemiabierta"));
    setWindowTitle(Tr("Propiedades variable semiabierta"));
    PonerFondoDialogo(this);
    Construir();
}

TFormPropsSemiabierta::~TFormPropsSemiabierta() = default;

// Resolves the closed field from nVarCerrada on each call and may return null. A pointer kept
// across a rename, a deletion or a creation may be stale, which is why the saving code calls this
// again after such steps.
TVariableQue* TFormPropsSemiabierta::Variable() const { return DameVariable(nVarCerrada); }

// One type serves the whole grid. Index 1 is numeric; the other choice, and an empty combo, count
// as alphanumeric. The answer decides what the colValor column means: permitted values or minimum
// characters.
bool TFormPropsSemiabierta::Numerica() const { return ComboTipoAbierta->currentIndex() == 1; }

// Creates the widgets, then the grid editor, and connects the signals last, so the initial values
// set on the way do not reach handlers that expect a loaded field.
void TFormPropsSemiabierta::Construir()
{
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btnCodigos = BotonMarca(Tr("Có&digos"), "btnCodigos", this);
    btnSaltos = BotonMarca(Tr("&Saltos"), "btnSaltos", this);
    btnFiltros = BotonMarca(Tr("&Filtros"), "btnFiltros", this);
    btnControles = BotonMarca(Tr("Con&troles"), "btnControles", this);
    btnValDef = BotonMarca(Tr("&Valores por defecto"), "btnValDef", this);
    btnTextosAux = BotonMarca(Tr("Textos au&xiliares"), "btnTextosAux", this);
    btnOcultar = BotonMarca(Tr("Ocultar"), "btnOcultar", this);
    btnHabilitar = BotonMarca(Tr("Habilitar"), "btnHabilitar", this);
    btnRotacion = BotonMarca(Tr("R&otación"), "btnRotacion", this);
    btnAyudaVar = BotonMarca(Tr("Ayuda"), "btnAyudaVar", this);
    for (TPngBitBtn* b : {btnCodigos, btnSaltos, btnFiltros, btnControles, btnValDef, btnTextosAux, btnOcultar,
                          btnHabilitar, btnRotacion, btnAyudaVar})
        barra->addWidget(b);
    raiz->addLayout(barra);

    auto* cerrada = new QGroupBox(Tr("Variable para la parte cerrada"), this);
    auto* g = new QGridLayout(cerrada);
    int f = 0;
    g->addWidget(Etiqueta(Tr("Nombre"), "LabNombre", cerrada), f, 0);
    EdtNombre = new QLineEdit(cerrada);
    EdtNombre->setObjectName(QStringLiteral("EdtNombre"));
    EdtNombre->setMaxLength(20);
    g->addWidget(EdtNombre, f, 1);
    g->addWidget(Etiqueta(Tr("Tipo de campo"), "LabTipo", cerrada), f, 2);
    ComboTipo = new QComboBox(cerrada);
    ComboTipo->setObjectName(QStringLiteral("ComboTipo"));
    // The types are added in order from 1 to 4, so the combo index is the type minus one.
    // MostrarVar and ComboTipoChange convert with that rule, and reordering the entries would
    // break both.
    for (int t = 1; t <= 4; ++t) {
        QString s;
        DameNombreTipoVar(t, s);
        ComboTipo->addItem(s);
    }
    ComboTipo->setCurrentIndex(0);
    g->addWidget(ComboTipo, f, 3);
    ++f;
    g->addWidget(Etiqueta(Tr("Texto extra"), "LabTextoExtra", cerrada), f, 0);
    EdtTextoExtra = new QLineEdit(cerrada);
    EdtTextoExtra->setObjectName(QStringLiteral("EdtTextoExtra"));
    g->addWidget(EdtTextoExtra, f, 1, 1, 3);
    ++f;
    g->addWidget(Etiqueta(Tr("Método"), "LabMetodo", cerrada), f, 0);
    ComboMetodo = new QComboBox(cerrada);
    ComboMetodo->setObjectName(QStringLiteral("ComboMetodo"));
    ComboMetodo->setMinimumContentsLength(20);
    g->addWidget(ComboMetodo, f, 1);
    LabVisualizacion = Etiqueta(Tr("Visualización"), "LabVisualizacion", cerrada);
    g->addWidget(LabVisualizacion, f, 2);
    ComboVisualizacion = new QComboBox(cerrada);
    ComboVisualizacion->setObjectName(QStringLiteral("ComboVisualizacion"));
    ComboVisualizacion->addItems({Tr("Vertical"), Tr("Horizontal")});
    // Left without a choice on purpose: ComboMetodoChange tests for an index below 0 and then
    // picks the first entry.
    ComboVisualizacion->setCurrentIndex(-1);
    g->addWidget(ComboVisualizacion, f, 3);
    ++f;
    ChkTextoExtra = Casilla(Tr("Ver texto extra"), "ChkTextoExtra", cerrada);
    g->addWidget(ChkTextoExtra, f, 0);
    g->addWidget(Etiqueta(Tr("Tamaño campo grabación"), "LabTamCamGra", cerrada), f, 1);
    EdtTamCamGra = new QSpinBox(cerrada);
    EdtTamCamGra->setObjectName(QStringLiteral("EdtTamCamGra"));
    EdtTamCamGra->setRange(0, 1024);
    // Read-only because the size is calculated, either by btnCalcularClick or taken from the field
    // after its codes are edited.
    EdtTamCamGra->setReadOnly(true);
    EdtTamCamGra->setButtonSymbols(QAbstractSpinBox::NoButtons);
    g->addWidget(EdtTamCamGra, f, 2);
    btnCalcular = Boton(Tr("Calcular"), "btnCalcular", cerrada);
    g->addWidget(btnCalcular, f, 3);
    ++f;
    g->addWidget(Etiqueta(Tr("Valor de Intro"), "LabValIntro", cerrada), f, 0);
    EdtValIntro = new QLineEdit(cerrada);
    EdtValIntro->setObjectName(QStringLiteral("EdtValIntro"));
    EdtValIntro->setMaxLength(20);
    g->addWidget(EdtValIntro, f, 1);
    auto* orden = new QGroupBox(Tr("Orden de los codigos"), cerrada);
    orden->setObjectName(QStringLiteral("GrupoOrden"));
    auto* lo = new QHBoxLayout(orden);
    RadioOrden = new QButtonGroup(this);
    const char* aOrden[] = {"Normal", "Rotatorio", "Aleatorio"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(Tr(aOrden[i]), orden);
        r->setObjectName(QStringLiteral("RadioOrden%1").arg(i));
        RadioOrden->addButton(r, i);
        lo->addWidget(r);
    }
    RadioOrden->button(0)->setChecked(true);
    g->addWidget(orden, f, 2, 1, 2);
    ++f;
    ChkNumerar = Casilla(Tr("Mostrar numeración"), "ChkNumerar", cerrada);
    ComboNumerar = new QComboBox(cerrada);
    ComboNumerar->setObjectName(QStringLiteral("ComboNumerar"));
    ComboNumerar->addItems({Tr("Secuencial"), Tr("Valor códigos")});
    ComboNumerar->setEnabled(false);
    g->addWidget(ChkNumerar, f, 0);
    g->addWidget(ComboNumerar, f, 1);
    ChkImprescindible = Casilla(Tr("Imprescindible"), "ChkImprescindible", cerrada);
    ChkOculta = Casilla(Tr("Oculta"), "ChkOculta", cerrada);
    ChkHabil = Casilla(Tr("Habil"), "ChkHabil", cerrada);
    g->addWidget(ChkImprescindible, f, 2);
    auto* oh = new QHBoxLayout;
    oh->addWidget(ChkOculta);
    oh->addWidget(ChkHabil);
    g->addLayout(oh, f, 3);
    ++f;
    LabGuardado = Etiqueta(Tr("Guardado datos"), "LabGuardado", cerrada);
    ComboGuardado = new QComboBox(cerrada);
    ComboGuardado->setObjectName(QStringLiteral("ComboGuardado"));
    ComboGuardado->addItems({Tr("No modificar"), Tr("Mayúsculas"), Tr("Minúsculas")});
    g->addWidget(LabGuardado, f, 0);
    g->addWidget(ComboGuardado, f, 1);
    g->addWidget(Etiqueta(Tr("Estilo:"), "LabEstilo", cerrada), f, 2);
    auto* le = new QHBoxLayout;
    EdtEstilo = new QLineEdit(cerrada);
    EdtEstilo->setObjectName(QStringLiteral("EdtEstilo"));
    EdtEstilo->setReadOnly(true);
    btnEstilo = Boton(QStringLiteral("..."), "btnEstilo", cerrada);
    le->addWidget(EdtEstilo);
    le->addWidget(btnEstilo);
    g->addLayout(le, f, 3);
    ++f;
    ChkEstandar = Casilla(Tr("Ver modo estándar"), "ChkEstandar", cerrada);
    ChkNoAlternar = Casilla(Tr("No alternar colores"), "ChkNoAlternar", cerrada);
    ChkTarjeta = Casilla(Tr("Ver tarjeta"), "ChkTarjeta", cerrada);
    ChkIdentificativa = Casilla(Tr("Datos sensibles"), "ChkIdentificativa", cerrada);
    ChkBotones = Casilla(Tr("Mostrar botones"), "ChkBotones", cerrada);
    // Hidden from the user but still used as state. Radio or check and "Botones" share method 1,
    // and this box is what tells them apart: ComboMetodoChange sets it and CargarMetodos reads it
    // when choosing the entry to select.
    ChkBotones->hide();
    g->addWidget(ChkEstandar, f, 0);
    g->addWidget(ChkNoAlternar, f, 1);
    g->addWidget(ChkTarjeta, f, 2);
    g->addWidget(ChkIdentificativa, f, 3);
    ++f;
    ChkOrden = Casilla(Tr("Mostrar orden selección"), "ChkOrden", cerrada);
    LabMaxOrden = Etiqueta(Tr("Máximo:"), "LabMaxOrden", cerrada);
    EdtMaxOrden = new QSpinBox(cerrada);
    EdtMaxOrden->setObjectName(QStringLiteral("EdtMaxOrden"));
    EdtMaxOrden->setRange(0, 9999);
    ChkBusqueda = Casilla(Tr("Mostrar búsqueda"), "ChkBusqueda", cerrada);
    ChkIntegrada = Casilla(Tr("Mostrar integrada"), "ChkIntegrada", cerrada);
    g->addWidget(ChkOrden, f, 0);
    auto* lm = new QHBoxLayout;
    lm->addWidget(LabMaxOrden);
    lm->addWidget(EdtMaxOrden);
    g->addLayout(lm, f, 1);
    g->addWidget(ChkBusqueda, f, 2);
    g->addWidget(ChkIntegrada, f, 3);
    ++f;
    PanelFilasCol = new QWidget(cerrada);
    PanelFilasCol->setObjectName(QStringLiteral("PanelFilasCol"));
    auto* lf = new QHBoxLayout(PanelFilasCol);
    lf->setContentsMargins(0, 0, 0, 0);
    LabFilasCol = Etiqueta(Tr("Columnas"), "LabFilasCol", PanelFilasCol);
    // Reserves the width of "Columnas" because ComboMetodoChange swaps the label between that word
    // and "Filas"; without it the neighbouring widgets could shift.
    LabFilasCol->setMinimumWidth(QFontMetrics(LabFilasCol->font()).horizontalAdvance(Tr("Columnas")) + 4);
    ComboColumnas = new QComboBox(PanelFilasCol);
    ComboColumnas->setObjectName(QStringLiteral("ComboColumnas"));
    ComboColumnas->addItems({Tr("Auto"), Tr("Definido"), Tr("Óptimo")});
    EdtNumDiv = new QLineEdit(PanelFilasCol);
    EdtNumDiv->setObjectName(QStringLiteral("EdtNumDiv"));
    // Lets through digits or an empty text. An empty text, or a number too large for int, fails
    // the conversion in GuardarVar, which then falls back to -1.
    EdtNumDiv->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EdtNumDiv));
    EdtNumDiv->setMaximumWidth(60);
    btnPosiciones = Boton(QStringLiteral("..."), "btnPosiciones", PanelFilasCol);
    lf->addWidget(LabFilasCol);
    lf->addWidget(ComboColumnas);
    lf->addWidget(EdtNumDiv);
    lf->addWidget(btnPosiciones);
    g->addWidget(PanelFilasCol, f, 0, 1, 2);
    raiz->addWidget(cerrada);

    auto* abierta = new QGroupBox(Tr("Variable/s para la parte abierta"), this);
    auto* la = new QGridLayout(abierta);
    la->addWidget(Etiqueta(Tr("Tipo de variables en la parte abierta:"), "LabTipoAbierta", abierta), 0, 0);
    ComboTipoAbierta = new QComboBox(abierta);
    ComboTipoAbierta->setObjectName(QStringLiteral("ComboTipoAbierta"));
    ComboTipoAbierta->addItems({Tr("Cualitativa / Alfanuméricas"), Tr("Cuantitativa / Numéricas")});
    la->addWidget(ComboTipoAbierta, 0, 1);
    la->addWidget(Etiqueta(Tr("Estilo parte abierta:"), "LabEstiloAbierta", abierta), 0, 2);
    auto* lea = new QHBoxLayout;
    EdtEstiloAbierta = new QLineEdit(abierta);
    EdtEstiloAbierta->setObjectName(QStringLiteral("EdtEstiloAbierta"));
    EdtEstiloAbierta->setReadOnly(true);
    EdtEstiloAbierta->setMinimumWidth(100);
    btnEstiloAbierta = Boton(QStringLiteral("..."), "btnEstiloAbierta", abierta);
    lea->addWidget(EdtEstiloAbierta);
    lea->addWidget(btnEstiloAbierta);
    la->addLayout(lea, 0, 3);
    ChkProhibidas = Casilla(Tr("Comprobar prohibidas"), "ChkProhibidas", abierta);
    la->addWidget(ChkProhibidas, 0, 4);
    grid = new TAdvStringGrid(abierta);
    grid->setObjectName(QStringLiteral("grid"));
    // Eight columns are presented: the row number and seven edited ones. MostrarVarAbierta also
    // keeps the previous name, the position and the texts in other languages in further cells,
    // which FilaEnAbierta reads back when saving.
    grid->SetColCount(8);
    grid->SetRowCount(2);
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->SetMoverFilas(true);
    const int anchos[] = {30, 110, 60, 70, 170, 100, 130, 130};
    for (int c = 0; c < 8; ++c) grid->SetColWidths(c, anchos[c]);
    grid->setMinimumSize(820, 150);
    la->addWidget(grid, 1, 0, 1, 5);
    auto* bg = new QHBoxLayout;
    btnEliminar = Boton(Tr("Eliminar"), "btnEliminar", abierta);
    btnCopiar = Boton(Tr("Copiar"), "btnCopiar", abierta);
    btnPegar = Boton(Tr("Pegar"), "btnPegar", abierta);
    bg->addWidget(btnEliminar);
    bg->addWidget(btnCopiar);
    bg->addWidget(btnPegar);
    bg->addStretch();
    la->addLayout(bg, 2, 0, 1, 5);
    raiz->addWidget(abierta);

    auto* abajo = new QHBoxLayout;
    btnAyuda = Boton(QStringLiteral("?"), "btnAyuda", this);
    btnSelVar = Boton(Tr("Seleccionar variable"), "btnSelVar", this);
    btnDesagrupar = Boton(Tr("Desagrupar semiabierta"), "btnDesagrupar", this);
    btnCancelar = Boton(Tr("&Cancelar"), "btnCancelar", this);
    btnAceptar = Boton(Tr("&Aceptar"), "btnAceptar", this);
    abajo->addWidget(btnAyuda);
    abajo->addWidget(btnSelVar);
    abajo->addWidget(btnDesagrupar);
    abajo->addStretch();
    abajo->addWidget(btnCancelar);
    abajo->addWidget(btnAceptar);
    raiz->addLayout(abajo);

    edicion = new TEdicionGrid(this);
    // Registered under a name because MostrarVar and ComboTipoAbiertaChange fetch this list again
    // to refill it: the multi-line entry is not offered to numeric open fields.
    edicion->AnadirLista(QStringLiteral("ComboMetodoAbierta"), {Tr(kCuadro), Tr(kMultilinea)}, abierta);
    edicion->AnadirLista(QStringLiteral("ComboSiNo"), {Tr("Sí"), Tr("No")}, abierta);
    TParamGrid p;
    p.tipo = TTipoGrid::Lista;
    p.F = 1;
    for (int c : {colNombre, colCodigo, colLongitud, colValor, colDescriptor}) p.editores[c] = TEditorColumna::Texto(1024);
    p.editores[colMetodo] = TEditorColumna::Lista(QStringLiteral("ComboMetodoAbierta"));
    p.editores[colImpres] = TEditorColumna::Lista(QStringLiteral("ComboSiNo"));
    // Name and code are the key of a row. ComprobarDatos and GuardarVar follow the same idea and
    // skip a row where both are empty.
    p.columnasClave = {colNombre, colCodigo};
    p.nUltimaColMovil = colDescriptor;
    p.fAtajos = false;
    // Runs as a cell editor opens and returns true in both cases. An empty length is filled first
    // with the default for the current type, 10 for numeric and 1024 for alphanumeric, so the user
    // edits a usable number.
    p.fnAlAbrir = [this](int c, int r) {
        if (c == colLongitud && grid->Cells(c, r).isEmpty())
            grid->SetCells(c, r, Numerica() ? QStringLiteral("10") : QStringLiteral("1024"));
        return true;
    };
    edicion->AnadirGrid(grid, p, abierta);

    // Handlers
    connect(EdtNombre, &QLineEdit::textEdited, this, [this](const QString& s) {
        // The name is turned to upper case while typing, in line with the checks and GuardarVar,
        // which work on the upper-case form. The study is marked as modified from the first
        // keystroke.
        ControlesCampo::EnMayusculas(EdtNombre, s);
        if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    });
    connect(ComboTipo, &QComboBox::currentIndexChanged, this, [this] {
        if (!fMostrando) ComboTipoChange();
    });
    connect(ComboTipoAbierta, &QComboBox::currentIndexChanged, this, [this] {
        if (!fMostrando) ComboTipoAbiertaChange();
    });
    // Connected without a guard in between, because ComboMetodoChange tests fMostrando itself.
    connect(ComboMetodo, &QComboBox::currentIndexChanged, this, &TFormPropsSemiabierta::ComboMetodoChange);
    connect(ComboVisualizacion, &QComboBox::currentIndexChanged, this, &TFormPropsSemiabierta::ComboMetodoChange);
    connect(ComboGuardado, &QComboBox::currentIndexChanged, this, &TFormPropsSemiabierta::ComboMetodoChange);
    // Uses clicked and not toggled, so the setChecked call in CargarMetodos does not start
    // ComboMetodoChange.
    connect(ChkTextoExtra, &QCheckBox::clicked, this, &TFormPropsSemiabierta::ComboMetodoChange);
    connect(ChkNumerar, &QCheckBox::toggled, ComboNumerar, &QWidget::setEnabled);
    connect(ChkOrden, &QCheckBox::toggled, this, [this](bool fc) {
        LabMaxOrden->setVisible(fc);
        EdtMaxOrden->setVisible(fc);
    });
    connect(ChkOculta, &QCheckBox::toggled, this, [this](bool fc) { btnOcultar->setVisible(!fc); });
    connect(ChkHabil, &QCheckBox::toggled, this, [this](bool fc) { btnHabilitar->setVisible(!fc); });
    // Index 0 is automatic, 1 a typed number and 2 a list of positions, whose button appears just
    // for that choice. GuardarVar maps the same indexes to -1, the number and -2.
    connect(ComboColumnas, &QComboBox::currentIndexChanged, this, [this](int i) {
        EdtNumDiv->setEnabled(i != 0);
        btnPosiciones->setVisible(i == 2);
    });
    // The dialog edits iltemporal, a scratch copy. The positions of the live field change later,
    // in GuardarVar, so cancelling needs no undo for them here.
    connect(btnPosiciones, &QPushButton::clicked, this, [this] {
        TFormFilasColumnas d(this, iltemporal);
        d.grid->SetCells(2, 0, LabFilasCol->text());
        if (EjecutarModal(d) == QDialog::Accepted) d.LeerPosiciones(iltemporal);
    });
    auto estilo = [this](QLineEdit* caja) {
        // The map works in both directions: it carries the current style in, and the chosen one is
        // read from the same key after the dialog is accepted.
        QVariantMap par{{QStringLiteral("sEstilSel"), caja->text()}};
        if (AbrirDialogo(QStringLiteral("TFormSelEstilos"), this, par) == QDialog::Accepted)
            caja->setText(par.value(QStringLiteral("sEstilSel")).toString());
    };
    // The capture is by value so that the click handler owns its copy of estilo. That lambda is a
    // local of Construir and would no longer exist at click time if it were captured by reference.
    connect(btnEstilo, &QPushButton::clicked, this, [=] { estilo(EdtEstilo); });
    connect(btnEstiloAbierta, &QPushButton::clicked, this, [=] { estilo(EdtEstiloAbierta); });
    connect(btnCalcular, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnCalcularClick);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnEliminarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnPegarClick);
    connect(btnSelVar, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnSelVarClick);
    connect(btnDesagrupar, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnDesagruparClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnCancelarClick);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10140); });
    connect(btnCodigos, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnCodigosClick);
    connect(btnSaltos, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnSaltosClick);
    connect(btnFiltros, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnFiltrosClick);
    connect(btnControles, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnControlesClick);
    connect(btnValDef, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnValDefClick);
    connect(btnTextosAux, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnTextosAuxClick);
    connect(btnOcultar, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnOcultarClick);
    connect(btnHabilitar, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnHabilitarClick);
    connect(btnRotacion, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnRotacionClick);
    connect(btnAyudaVar, &QPushButton::clicked, this, &TFormPropsSemiabierta::btnAyudaVarClick);
}

// ---- Showing ----

void TFormPropsSemiabierta::PonerTitulos()
{
    // The slot for colValor is blank here because its heading depends on the type of the open
    // fields and is set separately below. That is why this method runs again when the type
    // changes.
    const char* titulos[] = {"", "Nombre", "Código", "Longitud", "Método", "Imprescindible", "", "Descriptor"};
    for (int c = 1; c < 8; ++c) grid->SetCells(c, 0, Tr(titulos[c]));
    grid->SetCells(colValor, 0, Numerica() ? Tr("Valores permitidos") : Tr("Caracteres mínimos"));
}

void TFormPropsSemiabierta::NuevaFilaFinal()
{
    // The last row is the blank one for new input. This numbers it, now that it has been filled,
    // and appends another blank row: with RowCount 2, row 1 gets the text "1" and the count
    // becomes 3. Callers must therefore fill RowCount - 1 first and call this afterwards.
    const int r = grid->RowCount() - 1;
    grid->SetCells(colNum, r, QString::number(r));
    grid->SetRowCount(r + 2);
}

bool TFormPropsSemiabierta::EsFilaFinal(int r) const { return r == grid->RowCount() - 1; }

// Accepts the closed field or one of its open ones; an open field is swapped for the closed field
// it names. It can run again on the same dialog, as ComboTipoChange does, so it resets the grid
// and the lists before filling them.
void TFormPropsSemiabierta::MostrarVar(TVariableQue* V)
{
    if (!V) return;
    // 1
    if ((V->Tipo == tvNumMet || V->Tipo == tvAlf) && !V->sVarSemiabierta.isEmpty())
        if (TVariableQue* c = DameVariable(BuscaVariable(V->sVarSemiabierta))) V = c;
    fMostrando = true;
    const int l = Idioma();
    TEstudioQue* e = DameEstudio();
    for (QWidget* w : std::initializer_list<QWidget*>{EdtNombre, ComboTipo, EdtTextoExtra, EdtValIntro, btnCalcular,
                                                      ChkImprescindible, ChkNumerar, btnFiltros, btnControles, btnValDef})
        w->setEnabled(true);
    // 2
    nVar = nVarCerrada = IndiceRegistro(V);
    // The registered name at load time. The edit box may come to hold another one, so
    // btnAceptarClick finds the field with this name and GuardarVar uses it as the old name in a
    // rename.
    sVarAnt = V->sNomVar;
    EdtNombre->setText(V->sNomVar);
    ComboTipo->setCurrentIndex(V->Tipo >= 1 && V->Tipo <= 4 ? int(V->Tipo) - 1 : 0);
    EdtTextoExtra->setText(V->RetornaTexExt(l));
    if (QAbstractButton* r = RadioOrden->button(V->Orden)) r->setChecked(true);
    EdtValIntro->setText(V->sValIntro);
    EdtTamCamGra->setValue(V->nTamCamGra);
    ChkNumerar->setChecked(V->fNumerar);
    ComboNumerar->setEnabled(V->fNumerar);
    if (V->fNumerar) ComboNumerar->setCurrentIndex(std::clamp(V->nOrdenNumerar, 0, 1));
    ChkBusqueda->setChecked(V->fBusqueda);
    ChkIntegrada->setChecked(V->fIntegrada);
    // Stored values are limited to the ranges this dialog handles before they select anything; the
    // branches below narrow them further by type.
    nMetodo = std::clamp(V->Metodo, 0, 5);
    nSubMetodo = std::clamp(V->SubMetodo, 0, 3);
    ChkEstandar->setChecked(V->fEstandar);
    ChkOrden->hide();
    // 3
    if (V->Tipo == tvMul) {
        if (nMetodo > 2) nMetodo = 0;   // a method the list does not offer: its first entry
        if (nMetodo == 2) nSubMetodo = 0;
        ChkOrden->show();
        ChkOrden->setChecked(V->fOrden);
        EdtMaxOrden->setValue(V->nmaxorden > 0 ? V->nmaxorden : 0);
    } else if (V->Tipo == tvCatNom || V->Tipo == tvAlf) {
        // Methods 2 and 3, the drop-down and the list, have no variants, so their submethod is
        // brought to 0.
        nMetodo = std::min(nMetodo, 4);
        if (nMetodo == 2 || nMetodo == 3) nSubMetodo = 0;
    }
    // 4
    ChkOculta->setChecked(V->fOculta);
    ChkHabil->setChecked(V->fHabil);
    ChkTarjeta->setChecked(V->fTarjeta);
    ChkIdentificativa->setChecked(V->fIdentificativa);
    btnOcultar->setVisible(!V->fOculta);
    btnHabilitar->setVisible(!V->fHabil);
    PonMarcas();
    ChkImprescindible->setChecked(V->fNecesarea);
    ChkBotones->setChecked(V->fBotones);
    ChkNoAlternar->setChecked(V->fNoOscurecer);
    // isVisibleTo(this) answers whether the widget would show if the dialog did. isVisible() would
    // be false for every child as long as the dialog itself is not on screen, and the data is
    // loaded in that state too.
    const bool fMax = ChkOrden->isVisibleTo(this) && ChkOrden->isChecked();
    LabMaxOrden->setVisible(fMax);
    EdtMaxOrden->setVisible(fMax);
    EdtEstilo->setText(V->sClase);
    // 5
    ilIdiomas.clear();
    if (e)
        for (const auto& i : e->ListIdiomas)
            if (i->nIdioma != l) ilIdiomas << i->nIdioma;
    const int L = int(ilIdiomas.size());
    // The cells for other languages form three blocks of L columns from colIdiomas: control
    // messages, then extra texts, then descriptors. With two other languages the messages use
    // offsets 0 and 1, the extra texts 2 and 3, and the descriptors 4 and 5. These members hold
    // the last column of each block.
    nIdiomas = colIdiomas + L - 1;
    nIdiomasTexExt = nIdiomas + L;
    nIdiomaspholder = nIdiomasTexExt + L;
    grid->BeginUpdate();
    // Going down to the header and up again drops the rows of an earlier load; the single blank
    // row is then cleared so that no old cell survives in it.
    grid->SetRowCount(1);
    grid->SetRowCount(2);
    grid->Celdas().LimpiarFila(1);
    // 6
    CargarVarAbiertas(V);
    // 7
    QString sUlt = slVarAbiertas.isEmpty() ? QString() : slVarAbiertas.last();
    // The style and the letter case are read from the first open field that is found, as they are
    // shared by the group. When none is found the flag stays true and the study's default style is
    // shown instead.
    bool fPrimera = true;
    for (const QString& s : slVarAbiertas) {
        TVariableQue* a = DameVariable(BuscaVariable(s));
        if (!a) continue;
        ComboTipoAbierta->setCurrentIndex(a->Tipo == tvAlf ? 0 : 1);
        if (fPrimera) {
            EdtEstiloAbierta->setText(a->sClase);
            if (a->Tipo == tvAlf) ComboGuardado->setCurrentIndex(std::clamp(a->nMayusculas, 0, 2));
            fPrimera = false;
        }
        MostrarVarAbierta(a, sUlt);
        NuevaFilaFinal();
    }
    if (fPrimera && e) EdtEstiloAbierta->setText(e->ClaseVar);
    // 8
    PonerTitulos();
    grid->EndUpdate();
    const bool fAlf = !Numerica();
    LabGuardado->setEnabled(fAlf);
    ComboGuardado->setEnabled(fAlf);
    // Refilled after the rows are loaded, because the type of the open fields is not known until
    // then.
    if (QComboBox* c = edicion->Lista(QStringLiteral("ComboMetodoAbierta"))) {
        c->clear();
        c->addItem(Tr(kCuadro));
        if (fAlf) c->addItem(Tr(kMultilinea));
    }
    // 9
    fMostrando = false;
    // These two calls need fMostrando off, since ComboMetodoChange returns at once while it is on.
    // The pair turns the stored method into a list entry and back, so nMetodo and nSubMetodo end
    // on a combination the list offers. The field receives them below, before the user accepts
    // anything.
    CargarMetodos();
    ComboMetodoChange();
    V->Metodo = nMetodo;
    V->SubMetodo = nSubMetodo;
    fMostrando = true;
    // 10
    if (!slVarAbiertas.isEmpty()) btnControles->SetTag(MarcaControles());
    // 11
    sCondOculta = V->Oculta ? V->Oculta->sCondicion : QString();
    // The conditions are kept as plain text in the dialog; GuardarVar turns them into expressions
    // again for the closed field and FilaEnAbierta for each open one.
    sCondHabil = V->Habil ? V->Habil->sCondicion : QString();
    btnOcultar->SetTag(Marca(V->Oculta != nullptr));
    btnHabilitar->SetTag(Marca(V->Habil != nullptr));
    btnSaltos->setEnabled(!V->fOculta);
    btnControles->setEnabled(!V->fOculta);
    // 12
    const int nCol = V->nNumdiv == -1 ? 0 : V->nNumdiv == -2 ? 2 : 1;
    // Passing through -1 forces a change signal even when the index ends where it was, so the
    // handler refreshes the number box and the positions button. The stored nNumdiv gives the
    // index: -1 is 0, -2 is 2, and another value is 1 and appears in the box.
    ComboColumnas->setCurrentIndex(-1);
    ComboColumnas->setCurrentIndex(nCol);
    EdtNumDiv->setText(nCol == 1 ? QString::number(V->nNumdiv) : QString());
    // 13
    iltemporal.Clear();
    // Copied item by item so that editing the positions does not touch the field's own list before
    // saving.
    for (const auto& p : V->ilPosiciones) {
        auto c = std::make_unique<TPosCodigos>();
        c->nCodigos = p->nCodigos;
        c->nFilasCol = p->nFilasCol;
        iltemporal.Add(std::move(c));
    }
    grid->SetCelda(colNombre, 1);
    fMostrando = false;
}

void TFormPropsSemiabierta::PonMarcas()
{
    const TVariableQue* v = Variable();
    if (!v) return;
    btnCodigos->SetTag(Marca(v->Codigos->Count() > 0));
    btnSaltos->SetTag(Marca(v->Saltos.Count() > 0));
    btnFiltros->SetTag(Marca(v->Filtros.Count() > 0));
    btnValDef->SetTag(Marca(v->ValDefs.Count() > 0));
    btnRotacion->SetTag(Marca(v->OrdenCods.Count() > 0));
    btnTextosAux->SetTag(Marca(v->ilTextDeVar.Count() > 0));
    btnControles->SetTag(Marca(v->Controles.Count() > 0));
    btnAyudaVar->SetTag(Marca(!v->RetornaAyuda(Idioma()).isEmpty()));
}

void TFormPropsSemiabierta::CargarVarAbiertas(TVariableQue* V)
{
    // Rebuilds two parallel lists: entry i of ilGeneradores belongs to name i of slVarAbiertas,
    // and FilaEnAbierta relies on that match.
    slVarAbiertas.clear();
    ilGeneradores.Clear();
    ChkProhibidas->setChecked(false);
    int p = 0, q = 0;
    if (!V || !Localiza(V, p, q)) return;
    const TPregunta* pr = DamePregunta(p, q);
    // Walks the components rather than ListVar, so the names come in component order. The order
    // matters: the last name is the field that carries the controls of the group.
    for (int i = 0; i < pr->ListCompo.Count(); ++i) {
        const TComp* c = pr->ListCompo[i];
        if (c->Tipo != TcVariable || c->nIndice < 1 || c->nIndice > pr->ListVar.Count()) continue;
        const TVariableQue* a = pr->ListVar[c->nIndice - 1];
        if ((a->Tipo == tvNumMet || a->Tipo == tvAlf) && MismoNombre(a->sVarSemiabierta, V->sNomVar)) {
            slVarAbiertas << a->sNomVar;
            ilGeneradores.Add(a->nGenerador);
            if (a->fprohibidas) ChkProhibidas->setChecked(true);
        }
    }
}

void TFormPropsSemiabierta::MostrarVarAbierta(TVariableQue* V, const QString& sVarUlt)
{
    if (!V) return;
    // Writes into the blank final row without adding a new one; the caller does that with
    // NuevaFilaFinal.
    const int r = grid->RowCount() - 1;
    const int l = Idioma();
    grid->SetCells(colNombre, r, V->sNomVar);
    grid->SetCells(colCodigo, r, V->nCodSemiabierta);
    grid->SetCells(colLongitud, r, QString::number(V->nLon1));
    // Submethods 0 and 1 are the single-line box and 2 and 3 the multi-line one, the same split
    // ComboMetodoChange uses for the closed field.
    grid->SetCells(colMetodo, r, V->SubMetodo > 1 ? Tr(kMultilinea) : Tr(kCuadro));
    grid->SetCells(colImpres, r, V->fNecesarea ? Tr("Sí") : Tr("No"));
    // With an empty sVarUlt, as btnSelVarClick passes, no control is looked up and the value cell
    // is left alone.
    if (!sVarUlt.isEmpty()) {
        const TVariableQue* u = DameVariable(BuscaVariable(sVarUlt));
        const TVariableQue* c = Variable();
        // The controls read back are those taken off the last open field.
        auto leer = [&](const TControlQue& ctl) {
            // Tests whether a control is the one generated for this open field and, if so,
            // recovers the value typed in the grid from its condition, along with the messages in
            // the other languages. The first match wins.
            QString sV;
            if (!c || !EsControlGenerado(ctl.sCondicion, c->sNomVar, V->nCodSemiabierta, V->sNomVar, V->Tipo == tvNumMet, &sV))
                return false;
            grid->SetCells(colValor, r, sV);
            for (int i = 0; i < ilIdiomas.size(); ++i)
                grid->SetCells(colIdiomas + i, r, ctl.RetornaControl(ilIdiomas[i]));
            return true;
        };
        bool fLeido = false;
        // Once CargarControles has run, the controls are no longer on the last open field, so the
        // dialog's list is searched first.
        if (fContrlCargados)
            for (const auto& ctl : ilcontroles)
                if (!fLeido) fLeido = leer(*ctl);
        if (!fLeido && u)
            for (const auto& ctl : u->Controles)
                if (!fLeido) fLeido = leer(*ctl);
    }
    grid->SetCells(colDescriptor, r, V->RetornaPHolder(l));
    // Remembers the registered name. On saving, an empty cell here means a new field, and a name
    // different from the one in colNombre means a rename.
    grid->SetCells(colPrevio, r, V->sNomVar);
    grid->SetCells(colPosX, r, QString::number(V->PosX));
    grid->SetCells(colPosY, r, QString::number(V->PosY));
    grid->SetCells(colLongX, r, QString::number(V->LongX));
    grid->SetCells(colLongY, r, QString::number(V->LongY));
    const int L = int(ilIdiomas.size());
    for (int i = 0; i < L; ++i) {
        grid->SetCells(colIdiomas + L + i, r, V->RetornaTexExt(ilIdiomas[i]));
        grid->SetCells(colIdiomas + 2 * L + i, r, V->RetornaPHolder(ilIdiomas[i]));
    }
}

QString TFormPropsSemiabierta::ControlDeFila(int r, const QString& C) const
{
    // Rebuilds the condition that GuardarVar generates for this row. The name goes in upper case
    // because that is how the open field is stored; with another spelling the text would stop
    // matching what was saved.
    return ControlAbierta(C, grid->Cells(colCodigo, r), grid->Cells(colNombre, r).toUpper(), grid->Cells(colValor, r),
                          Numerica());
}

// Returns 1 when at least one control was written by hand, and 2 when each one can be explained by
// a grid row or is also on the closed field. With no open field, or no controls, it returns 2.
int TFormPropsSemiabierta::MarcaControles() const
{
    const TVariableQue* c = Variable();
    const TVariableQue* u = slVarAbiertas.isEmpty() ? nullptr : DameVariable(BuscaVariable(slVarAbiertas.last()));
    if (!c || !u) return 2;
    // Before CargarControles the last open field holds them; after it, the dialog.
    QList<const TControlQue*> lista;
    if (fContrlCargados) {
        for (const auto& x : ilcontroles) lista << x.get();
    } else {
        for (const auto& x : u->Controles) lista << x.get();
    }
    if (lista.isEmpty()) return 2;
    for (const TControlQue* x : lista) {
        bool fGenerado = false;
        // A row with an empty value generates no control, so it is not compared. The match ignores
        // case.
        for (int r = 1; r < grid->RowCount() && !fGenerado; ++r)
            if (!grid->Cells(colValor, r).isEmpty())
                fGenerado = x->sCondicion.compare(ControlDeFila(r, c->sNomVar), Qt::CaseInsensitive) == 0;
        for (const auto& y : c->Controles)
            if (!fGenerado) fGenerado = y->sCondicion == x->sCondicion;
        if (!fGenerado) return 1;
    }
    return 2;
}

// ---- Methods ----

void TFormPropsSemiabierta::CargarMetodos()
{
    const TVariableQue* v = Variable();
    if (!v) return;
    // Without codes there is nothing to list or press, so the text box, plus the multi-line one
    // for alphanumeric fields, is the whole choice.
    const bool fCodigos = v->Codigos->Count() > 0;
    slMetodos = {QLatin1String(kCuadro)};
    if (v->Tipo == tvAlf) slMetodos << QString::fromUtf8(kMultilinea);
    if (fCodigos) {
        if (v->Tipo == tvMul)
            slMetodos << QLatin1String(kCheck) << QLatin1String(kBotones) << QLatin1String(kLista);
        else
            slMetodos << QLatin1String(kRadio) << QLatin1String(kBotones) << QLatin1String(kDesplegable)
                      << QLatin1String(kLista);
    }
    // The stored method's entry.
    QString sElegido = QLatin1String(kCuadro);
    // The branches below read nMetodo and nSubMetodo back into widgets. In method 1 the submethod
    // carries two answers: 0 vertical, 1 horizontal, plus 2 when the extra text is shown.
    // Submethod 3 thus gives horizontal with extra text. A pair that matches no branch stays on
    // the text box.
    int nVis = -1;
    bool fTexto = false;
    if (nMetodo == 0 && (nSubMetodo == 0 || nSubMetodo == 1)) {
        fTexto = nSubMetodo == 1;
    } else if (nMetodo == 0 && v->Tipo == tvAlf && (nSubMetodo == 2 || nSubMetodo == 3)) {
        sElegido = QString::fromUtf8(kMultilinea);
        fTexto = nSubMetodo == 3;
    } else if (fCodigos && nMetodo == 1 && nSubMetodo < 4) {
        sElegido = ChkBotones->isChecked() ? QLatin1String(kBotones)
                                           : QLatin1String(v->Tipo == tvMul ? kCheck : kRadio);
        nVis = (nSubMetodo == 0 || nSubMetodo == 2) ? 0 : 1;
        fTexto = nSubMetodo >= 2;
    } else if (fCodigos && nMetodo == 2) {
        sElegido = QLatin1String(v->Tipo == tvMul ? kLista : kDesplegable);
    } else if (fCodigos && nMetodo == 3) {
        sElegido = QLatin1String(kLista);
    }
    // Saves and restores the flag instead of clearing it, because this method is called both with
    // it on and with it off. Clearing and filling the combo emits change signals that must not
    // alter nMetodo.
    const bool f = fMostrando;
    fMostrando = true;
    ComboMetodo->clear();
    for (const QString& s : slMetodos) ComboMetodo->addItem(Tr(s.toUtf8().constData()));
    // An entry missing from the list gives -1, which is raised to 0, the text box.
    ComboMetodo->setCurrentIndex(std::max<qsizetype>(0, slMetodos.indexOf(sElegido)));
    ChkTextoExtra->setChecked(fTexto);
    if (nVis >= 0) ComboVisualizacion->setCurrentIndex(nVis);
    fMostrando = f;
}

// Inverse of CargarMetodos: turns the widgets into nMetodo and nSubMetodo and shows the options
// that suit the chosen method. It changes dialog members, not the field. Hiding a box also matters
// for saving, since GuardarVar treats several hidden boxes as unchecked.
void TFormPropsSemiabierta::ComboMetodoChange()
{
    if (fMostrando) return;
    const TVariableQue* v = Variable();
    if (!v) return;
    // With no selection, value() returns an empty string that matches no method, so m and sub keep
    // what they had.
    const QString s = slMetodos.value(ComboMetodo->currentIndex());
    ChkTextoExtra->show();
    ChkIntegrada->show();
    LabVisualizacion->hide();
    ComboVisualizacion->hide();
    ChkNoAlternar->hide();
    ChkBusqueda->setVisible(s == QLatin1String(kDesplegable));
    const bool fBotonesSel = s == QLatin1String(kRadio) || s == QLatin1String(kCheck) || s == QLatin1String(kBotones);
    int m = nMetodo, sub = nSubMetodo;
    if (s == QLatin1String(kCuadro)) {
        m = 0;
        sub = ChkTextoExtra->isChecked() ? 1 : 0;
    } else if (s == QString::fromUtf8(kMultilinea)) {
        m = 0;
        sub = ChkTextoExtra->isChecked() ? 3 : 2;
    } else if (fBotonesSel) {
        LabVisualizacion->show();
        ComboVisualizacion->show();
        ChkNoAlternar->show();
        if (ComboVisualizacion->currentIndex() < 0) {
            // Without the blocker this assignment would emit currentIndexChanged and enter this
            // same method again.
            const QSignalBlocker b(ComboVisualizacion);
            ComboVisualizacion->setCurrentIndex(0);
        }
        m = 1;
        // Horizontal is index 1 and the extra text adds 2, so horizontal with extra text is stored
        // as 3, the value CargarMetodos decodes.
        sub = ComboVisualizacion->currentIndex() + (ChkTextoExtra->isChecked() ? 2 : 0);
    } else if (s == QLatin1String(kDesplegable)) {
        m = 2;
        sub = 0;
        ChkTextoExtra->hide();
        ChkIntegrada->hide();
    } else if (s == QLatin1String(kLista)) {
        // The list is method 2 for multiple-choice fields, which have no drop-down, and 3 for the
        // others, where 2 is the drop-down.
        m = v->Tipo == tvMul ? 2 : 3;
        sub = 0;
        ChkTextoExtra->hide();
        ChkIntegrada->hide();
    }
    ChkBotones->setChecked(s == QLatin1String(kBotones));
    // Numeric closed fields keep their stored method whatever the choice.
    if (v->Tipo != tvNumMet && v->Tipo != tvNumOrd) {
        nMetodo = m;
        nSubMetodo = sub;
    }
    PanelFilasCol->setVisible(fBotonesSel);
    LabFilasCol->setText(ComboVisualizacion->currentIndex() == 1 ? Tr("Columnas") : Tr("Filas"));
}

// ---- Controls ----

void TFormPropsSemiabierta::CargarControles()
{
    // Cleared first and set at the very end, so an early return for lack of open fields leaves it
    // false and a later call can try again.
    fContrlCargados = false;
    if (slVarAbiertas.isEmpty()) return;
    TVariableQue* c = Variable();
    TVariableQue* p = DameVariable(BuscaVariable(slVarAbiertas.last()));
    if (!c || !p) return;
    ilcontroles.Clear();
    // Goes backwards because Extraer shortens the list. The dialog's list therefore ends reversed:
    // a, b, c is kept as c, b, a. PonerControles and GuardarVar also walk backwards, which brings
    // the original order back.
    for (int i = p->Controles.Count() - 1; i >= 0; --i) {
        std::unique_ptr<TControlQue> ctl = p->Controles.Extraer(i);
        bool fGenerado = false;
        // A control counts as generated if its condition fits one of the open fields, whichever
        // that is, because the last field holds the controls of all of them.
        for (const QString& s : slVarAbiertas)
            if (const TVariableQue* q = DameVariable(BuscaVariable(s)); q && !fGenerado)
                fGenerado = EsControlGenerado(ctl->sCondicion, c->sNomVar, q->nCodSemiabierta, q->sNomVar,
                                              q->Tipo == tvNumMet);
        if (!fGenerado)
            for (const auto& y : c->Controles)
                if (y->sCondicion == ctl->sCondicion) fGenerado = true;
        // Generated controls go to the dialog's list alone, so the control editor, which opens the
        // closed field, does not offer them; saving builds them again from the grid. Handwritten
        // ones move to the closed field to be edited, and a copy stays here in case the user
        // cancels.
        if (fGenerado) {
            ilcontroles.Add(std::move(ctl));
        } else {
            ilcontroles.Add(CopiaControl(*ctl));
            c->Controles.Add(std::move(ctl));
        }
    }
    ilRefControles.Clear();
    for (int i = p->ilRefControles.Count() - 1; i >= 0; --i) {
        const TTXTRefer* r = p->ilRefControles[i];
        bool fEnCerrada = false;
        for (const auto& y : c->ilRefControles)
            if (y->Referencia == r->Referencia && y->Condicion == r->Condicion) fEnCerrada = true;
        // A reference that the closed field already has, with equal Referencia and Condicion,
        // stays where it is, which avoids adding it twice.
        if (fEnCerrada) continue;
        std::unique_ptr<TTXTRefer> x = p->ilRefControles.Extraer(i);
        ilRefControles.Add(CopiaRef(*x));
        c->ilRefControles.Add(std::move(x));
    }
    fContrlCargados = true;
}

// The way back after a cancel: the last open field gets the saved controls in their earlier order
// and the closed field is emptied of its editing set. An empty saved list leaves both fields as
// they are.
void TFormPropsSemiabierta::PonerControles()
{
    if (slVarAbiertas.isEmpty()) return;
    TVariableQue* p = DameVariable(BuscaVariable(slVarAbiertas.last()));
    TVariableQue* c = Variable();
    if (!p) return;
    if (!ilcontroles.IsEmpty()) {
        p->Controles.Clear();
        for (int i = ilcontroles.Count() - 1; i >= 0; --i) p->Controles.Add(ilcontroles.Extraer(i));
        if (c && c != p) c->Controles.Clear();
        OrdenarControles(p);
    }
    if (!ilRefControles.IsEmpty()) {
        p->ilRefControles.Clear();
        for (int i = ilRefControles.Count() - 1; i >= 0; --i) p->ilRefControles.Add(ilRefControles.Extraer(i));
        if (c && c != p) c->ilRefControles.Clear();
    }
}

void TFormPropsSemiabierta::OrdenarControles(TVariableQue* V)
{
    // Fewer than two controls are already in order.
    if (!V || V->Controles.Count() < 2) return;
    // "No admitir" first, then "Advertir", then any other action, each in its order.
    std::vector<std::unique_ptr<TControlQue>> todos;
    while (V->Controles.Count() > 0) todos.push_back(V->Controles.Extraer(0));
    auto grupo = [](int a) { return a == 0 ? 0 : a == 1 ? 1 : 2; };
    // The sort has to be stable so that controls of the same group keep their relative order.
    // Actions 2, 0, 1, 0 become 0, 0, 1, 2, with the two zeros as they stood before.
    std::stable_sort(todos.begin(), todos.end(),
                     [&](const auto& a, const auto& b) { return grupo(a->Accion) < grupo(b->Accion); });
    for (auto& x : todos) V->Controles.Add(std::move(x));
}

// ---- Checks ----

bool TFormPropsSemiabierta::CompruebaNombre(const QString& sNomVar, bool fAbiertas)
{
    const QString sNombre = sNomVar.toUpper();
    const QString sNom = Tr("Nombre");
    QString sTipo;
    const int n = BuscaElemento(sNombre, sTipo);
    if (n >= 0) {
        if (sTipo == sVarKind && n != nVar) {
            MostrarMensajeAviso(sNombre + QStringLiteral(": ") + Tr(" Ya existe"), sNom);
            return false;
        }
        if (sTipo != sVarKind) {
            MostrarMensajeAviso(Tr("Existe una imagen, vídeo o sonido con el mismo nombre.") + u'\r' + sNombre, sNom);
            return false;
        }
        // Covers the case the first test lets through: nVar may still point at the closed field
        // when a new row is checked, and an open field must not take the closed field's name.
        if (fAbiertas && n == nVarCerrada) {
            MostrarMensajeAviso(sNombre + QStringLiteral(": ") + Tr(" Ya existe"), sNom);
            return false;
        }
    }
    if (!EsNombreValido(sNombre)) {
        MostrarMensajeAviso(Tr("El nombre no es correcto.") + u'\r' + Tr("Sólo permite letras, números y subrayados"),
                            sNom);
        return false;
    }
    if (EsPalabraReservada(sNombre)) {
        MostrarMensajeAviso(Tr("El nombre de la variable está reservado y no es posible su utilización"), windowTitle());
        return false;
    }
    return true;
}

// Checks each filled row and stops at the first problem, with a message and, for several errors,
// the cursor on the cell. It writes nothing to the fields but does move nVar, so the caller has to
// set that again. On a single-choice closed field two rows may not share a code; on a
// multiple-choice one they may.
bool TFormPropsSemiabierta::ComprobarDatos()
{
    const TVariableQue* c = Variable();
    if (!c) return false;
    const QString sCap = windowTitle();
    const QString sAbierta = Tr("Variable abierta") + QStringLiteral(": ");
    // Returns false in every case, so a check can show its message and leave the method in one
    // statement.
    auto aviso = [&](const QString& s, const QString& sTitulo = QString()) {
        MostrarMensajeAviso(s, sTitulo.isEmpty() ? sCap : sTitulo);
        return false;
    };
    auto cursor = [&](int col, int r) { grid->SetCelda(col, r); };
    QStringList slNombres;
    bool fAlguna = false;
    for (int r = 1; r < grid->RowCount(); ++r) {
        const QString sNombre = grid->Cells(colNombre, r).toUpper(), sCodigo = grid->Cells(colCodigo, r);
        // Skips blank rows, including the last one kept for new input. A row with just one of the
        // two cells filled goes on and is rejected by the checks below.
        if (sNombre.isEmpty() && sCodigo.isEmpty()) continue;
        if (!sNombre.isEmpty()) fAlguna = true;
        const QString sLinea = grid->Cells(colNum, r);
        // 1
        const QString sPrevio = grid->Cells(colPrevio, r);
        const int nPrevio = sPrevio.isEmpty() ? -1 : BuscaVariable(sPrevio);
        // Makes CompruebaNombre accept the name the row already had; otherwise each unchanged row
        // would be reported as a duplicate of itself.
        if (nPrevio >= 0) nVar = nPrevio;
        // 2
        if (MismoNombre(sNombre, EdtNombre->text()))
            return aviso(sNombre + QStringLiteral(": ") + Tr(" Ya existe"), Tr("Nombre"));
        // 3
        if (!CompruebaNombre(sNombre, true)) return false;
        // 4
        bool fOk = false;
        const int nLon = grid->Cells(colLongitud, r).toInt(&fOk);
        // An empty cell fails the conversion and is refused as well. The largest length accepted
        // is 65000, the same ceiling as for the minimum characters.
        if (!fOk || nLon == -9 || nLon >= 65001) {
            cursor(colLongitud, r);
            return aviso(sAbierta + Tr("Valor de tamaño incorrecto en la línea %s.").replace(QLatin1String("%s"), sLinea));
        }
        // 5
        const QString sValor = grid->Cells(colValor, r);
        if (!Numerica() && !sValor.isEmpty()) {
            const int nMin = sValor.toInt(&fOk);
            if (!fOk || nMin == -9 || nMin > 65000) {
                cursor(colLongitud, r);
                return aviso(sAbierta +
                             Tr("Valor de caracteres mínimos incorrecto en la línea %s.").replace(QLatin1String("%s"), sLinea));
            }
            // Equal values pass: with length 10, a minimum of 10 is accepted and 11 is refused.
            if (nLon < nMin) {
                cursor(colLongitud, r);
                return aviso(sAbierta +
                             Tr("El número de caracteres mínimos no puede ser superior a la longitud de la variable."));
            }
        }
        // 6
        bool fCodigo = false;
        // The code must match one of the closed field's codes exactly, as text. FilaEnAbierta
        // later compares in the same way to link the row with its code.
        for (const auto& cod : *c->Codigos)
            if (cod->DefCod == sCodigo) fCodigo = true;
        if (!fCodigo) {
            cursor(colCodigo, r);
            return aviso(sAbierta + sNombre + u'\r' + Tr("Código") + u' ' + sCodigo + u' ' + Tr(" No existe. "));
        }
        // 7
        for (const QString& s : slNombres)
            if (MismoNombre(s, sNombre)) return aviso(sNombre + QStringLiteral(": ") + Tr("La variable está duplicada."));
        slNombres << sNombre;
        // 8
        if (nPrevio >= 0) {
            // The rebuilt field is placed in the closed field's question, so a registered one that
            // sits in another question is refused. The test applies when both fields can be
            // located.
            int p1 = 0, q1 = 0, p2 = 0, q2 = 0;
            const bool fA = Localiza(DameVariable(nPrevio), p1, q1), fC = Localiza(c, p2, q2);
            if (fA && fC && (p1 != p2 || q1 != q2))
                return aviso(Tr("La variable abierta %s no puede estar en una pregunta/página distinta")
                                 .replace(QLatin1String("%s"), sNombre));
        }
        // 9
        if (c->Tipo == tvCatNom)
            for (int o = 1; o < grid->RowCount(); ++o)
                if (o != r && grid->Cells(colCodigo, o) == sCodigo)
                    return aviso(sNombre + QStringLiteral(": ") + Tr("Código duplicado"));
        // 10
        if (Numerica() && !sValor.isEmpty()) {
            int nPos = 1, nNum = 64;
            QList<TIntervalo> a;
            if (!TLectorValores::LisIntervalRealesConLimites(sValor, nPos, nNum, a) || nNum < 1) {
                cursor(colValor, r);
                edicion->AbrirEditor(grid);
                return aviso(Tr("Error en valores permitidos"));
            }
            // After the list has been parsed as a whole, each number is checked by itself. Items
            // are separated by a semicolon or a space, and an underscore joins the two ends of a
            // range: "1_5;8" gives the parts 1, 5 and 8.
            for (const QString& sItem : sValor.split(QRegularExpression(QStringLiteral("[; ]")), Qt::SkipEmptyParts)) {
                const qsizetype p = sItem.indexOf(u'_');
                QStringList partes = p < 0 ? QStringList{sItem} : QStringList{sItem.left(p), sItem.mid(p + 1)};
                for (const QString& sParte : partes) {
                    // A double holds about 15 significant decimal digits, so a longer number could
                    // be stored as a different value.
                    if (ContarDigitos(sParte) > 15) return aviso(Tr("Error en valores permitidos"));
                    if (p < 0) continue;
                    double d = 0;
                    int n = 1;
                    // The position counts from 1 and must end one past the text, so for "12" it
                    // has to be 3. A smaller value means that something after the number was not
                    // read. Single values do not get here; for them the digit count is the one
                    // extra check.
                    if (!TLectorValores::NumReal(sParte, n, d) || n != sParte.size() + 1 || d == -9999999999.0)
                        return aviso(Tr("Error en valores permitidos"));
                }
            }
        }
    }
    // 11
    if (!fAlguna) return aviso(Tr("Debe introducir una variable abierta"));
    return true;
}

// ---- Applying ----

void TFormPropsSemiabierta::btnCalcularClick()
{
    TVariableQue* v = Variable();
    if (!v) return;
    // The permitted values are emptied during the calculation, so they take no part in the size,
    // and restored right after. Nothing else of the field is assigned here; the result goes to the
    // size box and reaches the field in GuardarVar.
    const QString sValores = v->sValores;
    v->sValores.clear();
    int nLon1 = EdtTamCamGra->value(), nLon2 = 0;
    const int nTam = CalculaTamCamGra(-1, nLon1, nLon2, v);
    v->sValores = sValores;
    EdtTamCamGra->setValue(nTam);
}

// Replaces the expression with one made from the text. An empty text leaves it null, which
// MostrarVar reads as "no condition". A macro identifier is stored as text without being compiled.
void TFormPropsSemiabierta::GuardarCondicion(std::unique_ptr<TExpComp>& exp, const QString& sTexto)
{
    exp.reset();
    if (sTexto.isEmpty()) return;
    exp = std::make_unique<TExpComp>();
    exp->sCondicion = sTexto;
    if (!EsIdentificadorMacro(sTexto)) CompilaCondicionTexto(sTexto, exp->sCodComp, exp->mst);
}

bool TFormPropsSemiabierta::BorrarAbierta(int nV)
{
    TVariableQue* v = DameVariable(nV);
    if (!v) return false;
    // 1
    if (v->nFlujo >= 0) {
        MostrarMensajeAviso(Tr("La variable pertenece a un flujo especial y el flujo del cuestionario puede verse "
                               "alterado."),
                            Tr("Eliminar"));
        return false;
    }
    // 2
    v->fOculta = true;
    int p = 0, q = 0;
    if (Localiza(v, p, q)) {
        TPregunta* pr = DamePregunta(p, q);
        // Taken before the removal, while the field is still in the list. It is 1-based, like the
        // nIndice of the components.
        const int nIndice = pr->ListVar.IndexOf(v) + 1;
        QuitaVariablePreg(p, q, nIndice);
        // Closes the gap left by the field. Removing number 2 of 4 turns the fields 3 and 4 into 2
        // and 3, and the components that pointed at them move down in the same way; without this
        // they would refer to the wrong field.
        for (int i = 0; i < pr->ListVar.Count(); ++i) pr->ListVar[i]->nVari = i + 1;
        for (const auto& c : pr->ListCompo)
            if (c->Tipo == TcVariable && c->nIndice > nIndice) --c->nIndice;
    }
    // The registry entry goes last because the steps above still use the field through v.
    BorraVariableRegistro(IndiceRegistro(v));
    return true;
}

// Creates the open field of one grid row and places it after the closed one. nX, nY and fPosicion
// run from row to row and say where the next new field goes; n is the place of the closed field
// among the components. The caller must have deleted the old open fields and cleared sVarAbierta
// on the codes.
void TFormPropsSemiabierta::FilaEnAbierta(int r, int& nX, int& nY, bool& fPosicion, int n)
{
    TEstudioQue* e = DameEstudio();
    TVariableQue* C = Variable();
    if (!e || !C) return;
    const int l = Idioma();
    const int L = int(ilIdiomas.size());
    const bool fNum = Numerica();
    const QString sNombre = grid->Cells(colNombre, r).toUpper(), k = grid->Cells(colCodigo, r);
    // 1
    nVar = NuevaVariable(sNombre, fNum ? tvNumMet : tvAlf, true);
    TVariableQue* O = DameVariable(nVar);
    if (!O) return;
    const QString sPrevio = grid->Cells(colPrevio, r);
    // A row with no previous name is a new field and needs a position. An integrated closed field
    // lends its own position and size. Otherwise the first one uses the study's defaults and later
    // ones follow the preceding row.
    if (sPrevio.isEmpty()) {
        // 2
        if (C->fIntegrada) {
            O->PosX = C->PosX;
            O->PosY = C->PosY;
            O->LongX = C->LongX;
            O->LongY = C->LongY;
        } else {
            O->PosX = fPosicion ? nX : e->Camp2PosX;
            O->PosY = fPosicion ? nY : e->Camp2PosY;
            O->LongX = fNum ? 10 : e->Camp2LongX;
            O->LongY = e->Camp2LongY;
        }
        nX = O->PosX;
        // The next new field starts 5 below this one: at 10, the following one is placed at 15.
        // The running value is taken before the limit in the next line, which brings a position
        // above 100 back to 95.
        nY = O->PosY + 5;
        if (O->PosY > 100) O->PosY = 95;
    } else {
        // 3
        if (!MismoNombre(sPrevio, sNombre)) RenombraVariable(sPrevio, sNombre, 0);
        // Looked up again because the rename may have run just before.
        O = DameVariable(nVar);
        // The old field has been deleted, but its generator was saved when the dialog loaded. It
        // is found by the previous name, since the row may have moved or been renamed.
        const int i = slVarAbiertas.indexOf(sPrevio);
        if (i >= 0 && i < ilGeneradores.Count()) O->nGenerador = ilGeneradores[i];
        O->PosX = grid->Cells(colPosX, r).toInt();
        O->PosY = grid->Cells(colPosY, r).toInt();
        O->LongX = grid->Cells(colLongX, r).toInt();
        O->LongY = grid->Cells(colLongY, r).toInt();
        nX = O->PosX;
        nY = O->PosY + O->LongY;
    }
    fPosicion = true;
    // 4
    O->fOculta = ChkOculta->isChecked();
    O->fHabil = ChkHabil->isChecked();
    O->fprohibidas = ChkProhibidas->isChecked();
    O->fIdentificativa = ChkIdentificativa->isChecked();
    // Starts with the condition shared by the group. The code's own conditions may be added
    // further down, so the expression is stored once, after that step.
    QString sOculta = !ChkOculta->isChecked() ? sCondOculta : QString();
    GuardarCondicion(O->Habil, !ChkHabil->isChecked() ? sCondHabil : QString());
    // 5
    NuevoFiltro(nVar, QStringLiteral("?"), FiltroAbierta(C->sNomVar, k), QString(), sVarKind, -1);
    // The filter was just appended, so its index is the count minus one. Adding another filter
    // between the two calls would mark the wrong one.
    PonSistemaFiltro(nVar, NumFiltros(nVar, sVarKind) - 1, sVarKind, false);
    // 6
    grid->SetCells(colPrevio, r, sNombre);
    // 7
    int p = 0, q = 0;
    // The field joins the question as its last component and is then moved to n + r. With the
    // closed field at place 4, row 1 goes to 5 and row 2 to 6, so the fields follow the closed one
    // in grid order.
    if (Localiza(C, p, q)) {
        AnyadeVariablePreg(p, q, nVar);
        const TPregunta* pr = DamePregunta(p, q);
        MueveVariable(p, q, pr->ListCompo.Count() - 1, p, q, n + r, true);
    }
    O = DameVariable(nVar);
    // 8
    const int nLon = grid->Cells(colLongitud, r).toInt();
    O->nTamCamGra = nLon;
    O->nLon1 = nLon;
    O->Metodo = 0;
    // The cell holds translated text, so it is compared with the translation of the same constant.
    O->SubMetodo = grid->Cells(colMetodo, r) == Tr(kMultilinea) ? 2 : 0;
    O->fNecesarea = grid->Cells(colImpres, r) == Tr("Sí");
    O->fNumerar = false;
    // 9
    if (fNum) {
        // For numeric fields the size is adjusted after the permitted values are set, and the
        // result is written back to the grid in place of the typed length.
        O->sValores = grid->Cells(colValor, r);
        AjustaTamCamGra(-1, O);
        grid->SetCells(colLongitud, r, QString::number(O->nTamCamGra));
    }
    // 10
    O->nMayusculas = fNum ? 0 : std::max(0, ComboGuardado->currentIndex());
    // 11
    O->sClase = EdtEstiloAbierta->text();
    // These two values are the link to the closed field: CargarVarAbiertas finds the open fields
    // by this name, and the code tells to which answer each one belongs.
    O->sVarSemiabierta = C->sNomVar;
    O->nCodSemiabierta = k;
    // 12
    QString sTextos;
    QMap<int, QString> otros;
    for (const auto& cod : *C->Codigos) {
        if (cod->DefCod != k) continue;
        // The first row that uses a code claims it; a later row with the same code finds the name
        // set and skips this block. GuardarVar clears these names beforehand so that the claim
        // starts fresh.
        if (cod->sVarAbierta.isEmpty()) {
            cod->sVarAbierta = sNombre;
            QString X = cod->sCondicion.trimmed();
            QString sGrupo;
            for (const auto& g : C->GrupCod)
                if (g->idgrupo == cod->nGrupo && cod->nGrupo != 0) sGrupo = g->sCondicion.trimmed();
            // Joins the condition of the code and that of its group with " Y ": "P1=1" and "P2=3"
            // become "P1=1 Y P2=3". If one is empty or both are equal, a single condition is used.
            // Group 0 means that the code has no group.
            if (!sGrupo.isEmpty() && sGrupo != X) X = X.isEmpty() ? sGrupo : X + QStringLiteral(" Y ") + sGrupo;
            if (!X.isEmpty()) sOculta = OcultaConCodigo(sOculta, X);
        }
        sTextos += cod->RetornaCodigo(l);
        for (int i = 0; i < L; ++i) otros[ilIdiomas[i]] += cod->RetornaCodigo(ilIdiomas[i]);
    }
    GuardarCondicion(O->Oculta, sOculta);
    // 13
    const QString sExtra = C->RetornaTexExt(l).isEmpty() ? C->sNomVar : C->RetornaTexExt(l);
    // The text is derived from the closed field and the code: extra text "Marca" and code text
    // "Otra" give "Marca - Otra". The closed field's name stands in when it has no extra text.
    O->GuardaTexExt(l, sExtra + QStringLiteral(" - ") + sTextos);
    for (int i = 0; i < L; ++i) {
        const QString sExt = grid->Cells(colIdiomas + L + i, r), sPh = grid->Cells(colIdiomas + 2 * L + i, r);
        // An empty cell writes nothing, so it does not overwrite a text with a blank one.
        if (!sExt.isEmpty()) O->GuardaTexExt(ilIdiomas[i], sExt);
        if (!sPh.isEmpty()) O->GuardaPHolder(ilIdiomas[i], sPh);
    }
    if (!grid->Cells(colDescriptor, r).isEmpty()) O->GuardaPHolder(l, grid->Cells(colDescriptor, r));
    IconoEnVistasApp(nVar);
    slVars << sNombre;
}

// Copies the dialog into the closed field and, when fAbiertas is true, rebuilds the open ones.
// ComboTipoChange passes false to keep what is on screen before it changes the type. No validation
// happens here: on accept, btnAceptarClick must have run the checks first.
bool TFormPropsSemiabierta::GuardarVar(bool fAbiertas)
{
    // 1
    btnCalcularClick();
    TVariableQue* C = Variable();
    if (!C) return true;
    const int l = Idioma();
    // 2
    const QString sNuevo = EdtNombre->text().toUpper();
    // The name index is invalidated as soon as the name changes, before the searches by name that
    // follow.
    if (C->sNomVar != sNuevo) {
        C->sNomVar = sNuevo;
        InvalidaIndiceVariables();
    }
    if (sNuevo != sVarAnt) {
        RenombraVariable(sVarAnt, sNuevo, 0);
        // Updated together with the rename, so later searches by sVarAnt, such as the one at the
        // end of btnAceptarClick, find the new name.
        sVarAnt = sNuevo;
        C = Variable();
    }
    // 3
    if (C->nCuotas >= 0) {
        // Done after the rename, so the quotas are generated with the field's current name.
        AgrupaCuotas();
        GeneraCuotasCompletas();
    }
    // 4
    if (!EdtTextoExtra->text().isEmpty() || !C->RetornaTexExt(l).isEmpty()) C->GuardaTexExt(l, EdtTextoExtra->text());
    C->Orden = std::max(0, RadioOrden->checkedId());
    C->nTamCamGra = EdtTamCamGra->value();
    // The closed field keeps both lengths equal.
    C->nLon1 = EdtTamCamGra->value();
    C->Metodo = nMetodo;
    C->SubMetodo = nSubMetodo;
    C->fNecesarea = ChkImprescindible->isChecked();
    C->fOculta = ChkOculta->isChecked();
    C->fHabil = ChkHabil->isChecked();
    C->fNumerar = ChkNumerar->isChecked();
    C->nOrdenNumerar = C->fNumerar ? std::max(0, ComboNumerar->currentIndex()) : 0;
    // A box that is hidden for the chosen method counts as unchecked, whatever mark it keeps. A
    // field that takes its codes from another one is not stored as integrated.
    C->fIntegrada = ChkIntegrada->isChecked() && ChkIntegrada->isVisibleTo(this) && C->sVarEnlaceCod.isEmpty();
    C->fTarjeta = ChkTarjeta->isChecked() && ChkTarjeta->isVisibleTo(this);
    C->sValIntro = EdtValIntro->text();
    C->fEstandar = ChkEstandar->isChecked();
    C->fIdentificativa = ChkIdentificativa->isChecked();
    C->sClase = EdtEstilo->text();
    // 5
    C->nNumdiv = -1;
    // Starts from -1, automatic, and changes it just for the methods that show the panel. A typed
    // 3 is stored as 3, a text that is no number as -1, and the choice by positions as -2 with its
    // list.
    if (PanelFilasCol->isVisibleTo(this)) {
        if (ComboColumnas->currentIndex() == 1) {
            bool fOk = false;
            const int n = EdtNumDiv->text().toInt(&fOk);
            C->nNumdiv = fOk ? n : -1;
        } else if (ComboColumnas->currentIndex() == 2) {
            C->nNumdiv = -2;
            C->ilPosiciones.Clear();
            for (const auto& p : iltemporal) {
                auto c = std::make_unique<TPosCodigos>();
                c->nCodigos = p->nCodigos;
                c->nFilasCol = p->nFilasCol;
                C->ilPosiciones.Add(std::move(c));
            }
        }
    }
    // 6
    C->fBotones = slMetodos.value(ComboMetodo->currentIndex()) == QLatin1String(kBotones);
    C->fNoOscurecer = ChkNoAlternar->isChecked() && ChkNoAlternar->isVisibleTo(this);
    C->fOrden = ChkOrden->isChecked() && ChkOrden->isVisibleTo(this);
    C->fBusqueda = ChkBusqueda->isChecked() && ChkBusqueda->isVisibleTo(this);
    C->nmaxorden = ChkOrden->isChecked() ? EdtMaxOrden->value() : 0;
    // 7
    GuardarCondicion(C->Oculta, !ChkOculta->isChecked() ? sCondOculta : QString());
    GuardarCondicion(C->Habil, !ChkHabil->isChecked() ? sCondHabil : QString());
    // 8
    IconoEnVistasApp(nVarCerrada);
    // 9
    slVars.clear();
    int nP = 0, nQ = 0, n = 0;
    // Taken before the open fields are deleted and created again; FilaEnAbierta counts its places
    // from here. A field that is not found gives 0 instead of -1.
    if (Localiza(C, nP, nQ)) n = std::max(0, PosicionComponente(*DamePregunta(nP, nQ), C));
    nVar = nVarCerrada;
    // Has to happen before the deletion below: the controls rest on the last open field and the
    // handwritten ones would be lost with it.
    if (!fContrlCargados) CargarControles();
    // 10
    if (fAbiertas) {
        // The name is the stable key in this block. Each deletion or creation may change registry
        // indexes, so nVarCerrada is looked up by name after them.
        const QString sNombreC = C->sNomVar;
        for (const QString& s : slVarAbiertas)
            if (const int nA = BuscaVariable(s); nA >= 0 && nA != nVarCerrada) BorrarAbierta(nA);
        nVarCerrada = BuscaVariable(sNombreC);
        C = Variable();
        // Releases the codes so that the rows can claim them again; otherwise a code would keep
        // the name of a field that has been deleted or renamed.
        for (const auto& cod : *C->Codigos) cod->sVarAbierta.clear();
        int nX = 0, nY = 0;
        bool fPosicion = false;
        QList<int> filas;
        for (int r = 1; r < grid->RowCount(); ++r) {
            if (grid->Cells(colNombre, r).isEmpty() && grid->Cells(colCodigo, r).isEmpty()) continue;
            FilaEnAbierta(r, nX, nY, fPosicion, n);
            nVarCerrada = BuscaVariable(sNombreC);
            filas << r;
        }
        C = Variable();
        // Stored as names separated by semicolons, for example "A;B", in row order.
        // btnDesagruparClick splits the text in the same way.
        C->sVarAbiertas = slVars.join(u';');
        if (!slVars.isEmpty()) {
            // The last open field created becomes the new holder of the controls, as
            // CargarControles expects on the next load.
            TVariableQue* S = DameVariable(BuscaVariable(slVars.last()));
            if (C->Controles.Count() > 0) {
                // The handwritten controls leave the closed field walking backwards, which undoes
                // the reversal made by CargarControles.
                for (int i = C->Controles.Count() - 1; i >= 0; --i) S->Controles.Add(C->Controles.Extraer(i));
                for (int i = C->ilRefControles.Count() - 1; i >= 0; --i) S->ilRefControles.Add(C->ilRefControles.Extraer(i));
            }
            const int nS = BuscaVariable(S->sNomVar);
            for (int r : filas) {
                const QString V = grid->Cells(colValor, r);
                // No value in the row, no control. This is how clearing the cell removes the
                // control generated earlier, since the old one was not carried over.
                if (V.isEmpty()) continue;
                const QString O = grid->Cells(colNombre, r).toUpper();
                const bool fNum = Numerica();
                NuevoControl(nS, ControlAbierta(C->sNomVar, grid->Cells(colCodigo, r), O, V, fNum), 0,
                             fNum ? Tr("Valor no permitido") : TextoAuto(116, Idioma()), false);
                // NuevoControl appends, so the last control is the one just generated, and it
                // receives the messages for the other languages. A message recovered from the old
                // control is kept; an empty one is replaced by the automatic text.
                TControlQue* ctl = S->Controles.Last();
                for (int i = 0; i < ilIdiomas.size(); ++i) {
                    const QString sMsg = grid->Cells(colIdiomas + i, r);
                    ctl->GuardaControl(ilIdiomas[i], sMsg.isEmpty() ? TextoAuto(116, ilIdiomas[i]) : sMsg);
                }
            }
            // Sorted after the generated controls are added, so that these also fall into their
            // group.
            OrdenarControles(S);
        }
    }
    // 11, 12
    slVars << C->sNomVar;
    for (const QString& s : slVars) IconoEnVistasApp(BuscaVariable(s));
    return true;
}

// Keeps one system filter that is true when no code of the field has its condition met. It reads
// the codes of the saved field, so it runs after GuardarVar.
void TFormPropsSemiabierta::FiltroCondicionesCodigos()
{
    TVariableQue* v = Variable();
    if (!v) return;
    // Removes the filter of an earlier save first, so it neither doubles nor outlives the
    // conditions it came from. The loop goes backwards because Delete shifts the items after i.
    for (int i = v->Filtros.Count() - 1; i >= 0; --i)
        if (v->Filtros[i]->fSistema && v->Filtros[i]->sDescrip == sFiltroCodigos) v->Filtros.Delete(i);
    if (v->Codigos->Count() == 0 || ChkFilCodApp() == 0) return;
    QStringList slCond;
    for (const auto& c : *v->Codigos) {
        const QString s = c->sCondicion.trimmed();
        // One code without a condition is available whatever the others say, so the filter could
        // not hold and none is added.
        if (s.isEmpty()) return;
        const QString sPar = u'(' + s + u')';
        bool fEsta = false;
        // Repeated conditions are used once, ignoring case: "P1=1", "P1=2" and "p1=1" give "NO
        // ((P1=1) O (P1=2))".
        for (const QString& x : slCond) fEsta = fEsta || x.compare(sPar, Qt::CaseInsensitive) == 0;
        if (!fEsta) slCond << sPar;
    }
    NuevoFiltro(nVarCerrada, QStringLiteral("?"), QStringLiteral("NO (") + slCond.join(QStringLiteral(" O ")) + u')',
                sFiltroCodigos, sVarKind, -1);
    PonSistemaFiltro(nVarCerrada, NumFiltros(nVarCerrada, sVarKind) - 1, sVarKind, true);
}

void TFormPropsSemiabierta::btnAceptarClick()
{
    // 1
    edicion->SalirEditor();
    // Searched by the registered name, since the edit box may already hold a new one.
    TVariableQue* C = DameVariable(BuscaVariable(sVarAnt));
    if (!C) return;
    // 2
    nVar = nVarCerrada = IndiceRegistro(C);
    // The checks come before the first write. If one fails the dialog stays open and the fields
    // are as they were.
    if (!CompruebaNombre(EdtNombre->text(), false) || !ComprobarDatos()) return;
    // ComprobarDatos leaves nVar on the last row's field, so it is set back to the closed one.
    nVar = nVarCerrada;
    // An open field of a special flow cannot be rebuilt: nothing is applied.
    for (const QString& s : slVarAbiertas)
        if (const TVariableQue* a = DameVariable(BuscaVariable(s)); a && a != C && a->nFlujo >= 0) {
            // BorrarAbierta refuses such a field, and by then GuardarVar would already have
            // changed the closed one. Testing beforehand keeps the save from being left half done.
            MostrarMensajeAviso(Tr("La variable pertenece a un flujo especial y el flujo del cuestionario puede verse "
                                   "alterado."),
                                Tr("Eliminar"));
            return;
        }
    // 3
    NombrarEnVistasApp(C->nEle, nVarCerrada, EdtNombre->text().toUpper());
    // 4
    ComboMetodoChange();
    // 5
    GuardarVar(true);
    // 6
    FiltroCondicionesCodigos();
    // 7
    iltemporal.Clear();
    // Sorting moves the registry entries, so nNumVar is written again to equal the index, and
    // nVarCerrada is then found by name.
    OrdenaVariables();
    for (int n = 0; n < NumVariables(); ++n)
        if (TVariableQue* w = DameVariable(n)) w->nNumVar = n;
    nVarCerrada = BuscaVariable(sVarAnt);
    ilcontroles.Clear();
    ilRefControles.Clear();
    // The controls now belong to the rebuilt fields. With the lists empty and the flag off, no old
    // copy can be put back over them.
    fContrlCargados = false;
    accept();
}

void TFormPropsSemiabierta::btnCancelarClick() { reject(); }

// The Cancel button, the Escape key and closing the window all arrive here. The backup is copied
// back before QDialog::reject, which leads to done, where the backup is freed.
void TFormPropsSemiabierta::reject()
{
    edicion->SalirEditor();
    TVariableQue* v = Variable();
    if (v && VDes && !fDesagrupar) Crearcopiavar(VDes.get(), v);
    QDialog::reject();
}

void TFormPropsSemiabierta::done(int r)
{
    // The closing work runs once even if done is called again. PonerControles runs for a cancelled
    // dialog whose controls had been loaded; by then reject has restored the closed field, and
    // PonerControles returns the controls to the last open one.
    if (!fCerrado) {
        fCerrado = true;
        if (r == QDialog::Rejected && fContrlCargados && !fDesagrupar) PonerControles();
        iltemporal.Clear();
        VDes.reset();
    }
    QDialog::done(r);
}

void TFormPropsSemiabierta::btnDesagruparClick()
{
    TVariableQue* C = Variable();
    if (!C) return;
    // 1
    if (BuscaVariable(EdtNombre->text()) < 0) {
        // A name that is not registered means that the box was edited and not saved.
        MostrarMensajeAviso(Tr("Guarde antes el cambio de nombre para desagrupar"), windowTitle());
        return;
    }
    // 2
    if (C->sVarAbiertas.isEmpty()) return;
    if (MostrarMensajeSiNo(Tr("¿Desea desagrupar la variable semiabierta?"), windowTitle()) != nResSi) return;
    for (const auto& cod : *C->Codigos) cod->sVarAbierta.clear();
    for (const QString& s : C->sVarAbiertas.split(u';'))
        if (TVariableQue* a = DameVariable(BuscaVariable(s.trimmed()))) {
            // Clearing the link is what separates the fields: they stay in the questionnaire as
            // independent ones and CargarVarAbiertas no longer finds them.
            a->sVarSemiabierta.clear();
            a->nCodSemiabierta.clear();
        }
    C->sVarAbiertas.clear();
    // Tells reject and done not to undo the split with the backup or the saved controls. The
    // dialog then closes as accepted, without going through GuardarVar.
    fDesagrupar = true;
    ilcontroles.Clear();
    ilRefControles.Clear();
    accept();
}

void TFormPropsSemiabierta::ComboTipoChange()
{
    TVariableQue* C = Variable();
    if (!C) return;
    // The wanted type is read first, because the combo may be reset below and MostrarVar sets it
    // again.
    const TTipoVar t = TTipoVar(ComboTipo->currentIndex() + 1);
    // 1
    GuardarVar(false);
    C = Variable();
    // 2
    if (C->nFlujo != -1 && DameFlujoVariable(nVarCerrada)) {
        // Puts the old type back in the combo with the flag on; otherwise the change would call
        // this method again.
        fMostrando = true;
        ComboTipo->setCurrentIndex(int(C->Tipo) - 1);
        fMostrando = false;
        MostrarMensajeAviso(Tr("Cambio de tipo no admitido"), windowTitle());
        return;
    }
    if (t == C->Tipo) return;
    // 3
    const int n = nVarCerrada;
    CambiaTipoVariable(C, t);
    nVarCerrada = nVar = n;
    C = Variable();
    if (!C) return;
    if (gEnlacesApp.CrearArbol) gEnlacesApp.CrearArbol(true, true);
    // A field that borrows its codes must share the same Codigos object as its source. If the two
    // differ after the change of type, the link is made again.
    if (!C->sVarEnlaceCod.isEmpty())
        if (TVariableQue* o = DameVariable(BuscaVariable(C->sVarEnlaceCod)); o && o != C && o->Codigos != C->Codigos)
            C->EnlazaCodigos(*o);
    CargarMetodos();
    // 4
    if (C->Codigos->Count() > 0 && C->Metodo != 1)
        if (TEstudioQue* e = DameEstudio()) {
            // With codes present and a method other than 1, the field takes the study's defaults
            // for the new type, since the previous method may not exist for it.
            C->Metodo = e->MetodoDef[t];
            C->SubMetodo = e->SubmetodoDef[t];
            C->fNoOscurecer = e->NoOscureceDef[t] == 1;
            C->fBotones = e->BotonesDef[t] == 1;
        }
    // 5
    MostrarVar(C);
    ComboMetodoChange();
    C->Metodo = nMetodo;
}

void TFormPropsSemiabierta::ComboTipoAbiertaChange()
{
    const bool fNum = Numerica();
    for (int r = 1; r < grid->RowCount(); ++r) {
        // The value changes meaning with the type, from minimum characters to permitted values or
        // back, so the old text cannot be kept. Lengths already filled go to the new default, 10
        // or 1024, and empty ones stay empty.
        grid->SetCells(colValor, r, QString());
        if (!grid->Cells(colLongitud, r).isEmpty())
            grid->SetCells(colLongitud, r, fNum ? QStringLiteral("10") : QStringLiteral("1024"));
        if (fNum && grid->Cells(colMetodo, r) == Tr(kMultilinea)) grid->SetCells(colMetodo, r, Tr(kCuadro));
    }
    PonerTitulos();
    LabGuardado->setEnabled(!fNum);
    ComboGuardado->setEnabled(!fNum);
    if (QComboBox* c = edicion->Lista(QStringLiteral("ComboMetodoAbierta"))) {
        c->clear();
        c->addItem(Tr(kCuadro));
        if (!fNum) c->addItem(Tr(kMultilinea));
    }
}

// ---- Grid commands ----

void TFormPropsSemiabierta::btnEliminarClick()
{
    if (MostrarMensajeSiNo(Tr("¿Desea eliminar la variable?"), windowTitle()) != nResSi) return;
    edicion->SalirEditor();
    const TRectGrid sel = grid->Selection();
    // Leaves out the header and the blank last row. With RowCount 4, rows 1 and 2 can go and row 3
    // stays. This removes grid rows alone: the fields disappear on accept, when GuardarVar deletes
    // the loaded ones and creates those still in the grid.
    const int nTop = std::max(1, sel.Top), nBottom = std::min(sel.Bottom, grid->RowCount() - 2);
    if (nBottom < nTop) return;
    grid->Celdas().QuitarFilas(nTop, nBottom - nTop + 1);
    grid->Actualizar();
    grid->SetCelda(colNombre, std::min(nTop, grid->RowCount() - 1));
}

void TFormPropsSemiabierta::btnCopiarClick()
{
    edicion->SalirEditor();
    const TRectGrid sel = grid->Selection();
    QString s;
    for (int r = std::max(1, sel.Top); r <= sel.Bottom && r < grid->RowCount(); ++r) {
        QStringList fila;
        // Tabs between cells and CRLF between rows, from colNombre to colDescriptor. The row
        // number and the bookkeeping cells are not copied.
        for (int c = colNombre; c <= colDescriptor; ++c) fila << grid->Cells(c, r);
        s += fila.join(u'\t') + QStringLiteral("\r\n");
    }
    TMisc::EscribirTextoPort(s);
}

void TFormPropsSemiabierta::btnPegarClick()
{
    const QString s = TMisc::LeerTextoPort();
    if (!s.isEmpty()) PegarTexto(s);
}

void TFormPropsSemiabierta::PegarTexto(const QString& s)
{
    edicion->SalirEditor();
    // The pasting function works on the grid's cells directly, so the grid has to be refreshed
    // afterwards; the cursor then goes to the row it returns.
    const int r = PegarFilasAbiertas(grid->Celdas(), s, grid->Row(), colDescriptor);
    grid->Actualizar();
    grid->SetCelda(colNombre, r);
}

void TFormPropsSemiabierta::btnSelVarClick()
{
    edicion->SalirEditor();
    const TVariableQue* C = Variable();
    int p = 0, q = 0;
    if (!C || !Localiza(C, p, q)) return;
    const TTipoVar t = Numerica() ? tvNumMet : tvAlf;
    QStringList slNombres;
    QVariantList ilTipos;
    // Offers the fields of the same question that have the type chosen for the open part, leaving
    // out the closed field. The same-question limit agrees with the check in ComprobarDatos.
    for (const TVariableQue* v : DamePregunta(p, q)->ListVar)
        if (v != C && v->Tipo == t) {
            slNombres << v->sNomVar;
            ilTipos << int(v->Tipo) - 1;
        }
    if (slNombres.isEmpty()) {
        MostrarMensajeInfo(Tr("No existen variables abiertas en esta pregunta"), windowTitle());
        return;
    }
    QVariantMap par{{QStringLiteral("slNombres"), slNombres}, {QStringLiteral("ilTipos"), ilTipos}};
    if (AbrirDialogo(QStringLiteral("TFormSelVar"), this, par) != QDialog::Accepted) return;
    TVariableQue* v = DameVariable(BuscaVariable(par.value(QStringLiteral("sSeleccion")).toString()));
    if (!v) return;
    // Joining slVarAbiertas makes the field part of the group: on accept it is deleted and rebuilt
    // from its row like the others. The generator is added at the same time to keep the two lists
    // parallel. The row needs a valid code before it can be accepted.
    slVarAbiertas << v->sNomVar;
    ilGeneradores.Add(v->nGenerador);
    MostrarVarAbierta(v, QString());
    NuevaFilaFinal();
}

// ---- Sub-editors ----

void TFormPropsSemiabierta::AplicarSiSegunda()
{
    // When the dialog was opened for one sub-editor, it accepts itself once that editor closes.
    // The timer lets the current click handler finish first. If a check fails, result() is still 0
    // and the dialog stays visible so the user can correct the data.
    if (!sSegundatecla.isEmpty()) QTimer::singleShot(1, this, [this] {
            btnAceptarClick();
            if (result() != 0) hide();
        });
}

void TFormPropsSemiabierta::btnCodigosClick()
{
    if (EditarCodigosCampo(this, nVarCerrada))
        if (TVariableQue* v = Variable()) {
            btnCodigos->SetTag(Marca(v->Codigos->Count() > 0));
            // Borrowed codes exclude the integrated view, the same rule GuardarVar applies. The
            // methods are loaded again because the choice depends on whether there are codes.
            const bool fEnlazada = !v->sVarEnlaceCod.isEmpty();
            ChkIntegrada->setChecked(!fEnlazada);
            ChkIntegrada->setEnabled(!fEnlazada);
            CargarMetodos();
            EdtTamCamGra->setValue(v->nTamCamGra);
        }
    AplicarSiSegunda();
}

void TFormPropsSemiabierta::btnSaltosClick()
{
    // Zero means there is nothing to update, so the tag keeps its value; another result is the new
    // tag. The sub-editors below follow the same convention.
    if (const int n = EditarSaltosCampo(this, nVarCerrada)) btnSaltos->SetTag(n);
    AplicarSiSegunda();
}

void TFormPropsSemiabierta::btnFiltrosClick()
{
    if (const int n = EditarFiltrosCampo(this, nVarCerrada)) btnFiltros->SetTag(n);
    AplicarSiSegunda();
}

void TFormPropsSemiabierta::btnControlesClick()
{
    // The editor opens the closed field, so the handwritten controls have to be moved there first.
    if (!fContrlCargados) CargarControles();
    if (const int n = EditarControlesCampo(this, nVarCerrada)) btnControles->SetTag(n);
    AplicarSiSegunda();
}

void TFormPropsSemiabierta::btnValDefClick()
{
    if (const int n = EditarValDefCampo(this, nVarCerrada, false)) btnValDef->SetTag(n);
    AplicarSiSegunda();
}

void TFormPropsSemiabierta::btnTextosAuxClick()
{
    if (const int n = EditarTextosAuxCampo(this, nVarCerrada)) btnTextosAux->SetTag(n);
    AplicarSiSegunda();
}

void TFormPropsSemiabierta::btnOcultarClick()
{
    // Edits the text kept in the dialog, not the field. The condition reaches the closed and open
    // fields when they are saved.
    if (const int n = EditarCondicionOcultar(this, sCondOculta)) btnOcultar->SetTag(n);
    AplicarSiSegunda();
}

void TFormPropsSemiabierta::btnHabilitarClick()
{
    const TVariableQue* v = Variable();
    if (const int n = EditarCondicionHabilitar(this, sCondHabil, v ? v->nNumVar : -1)) btnHabilitar->SetTag(n);
}

void TFormPropsSemiabierta::btnRotacionClick()
{
    if (const int n = EditarRotacionCampo(this, nVarCerrada)) btnRotacion->SetTag(n);
}

void TFormPropsSemiabierta::btnAyudaVarClick()
{
    TVariableQue* v = Variable();
    if (!v) return;
    const int l = Idioma();
    QString s = v->RetornaAyuda(l);
    // Prepares the help text for the HTML editor: quotes get a backslash and line breaks become
    // <br>. The CRLF pairs are replaced before single line feeds, or a stray carriage return would
    // stay in the text.
    s.replace(QLatin1Char('"'), QLatin1String("\\\""));
    s.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    s.replace(u'\n', QLatin1String("<br>"));
    if (!EditarHTMLApp(s, v->sClase)) return;
    // Looked up again after the editor closes instead of reusing the earlier pointer.
    if (TVariableQue* w = Variable()) {
        w->GuardaAyuda(l, s);
        btnAyudaVar->SetTag(Marca(!s.isEmpty()));
    }
}

bool TFormPropsSemiabierta::AbrirSegundaTecla()
{
    static const QString sCodigos = QStringLiteral("DSFTVX,");
    // Exactly one known character is accepted. An empty string must be ruled out by size, because
    // contains("") is true.
    if (sSegundatecla.size() != 1 || !sCodigos.contains(sSegundatecla)) return false;
    switch (sSegundatecla[0].unicode()) {
    case 'D': btnCodigosClick(); break;
    case 'S': btnSaltosClick(); break;
    case 'F': btnFiltrosClick(); break;
    case 'T': btnControlesClick(); break;
    case 'V': btnValDefClick(); break;
    case 'X': btnTextosAuxClick(); break;
    case ',': btnOcultarClick(); break;
    default: break;
    }
    return true;
}

void TFormPropsSemiabierta::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (fSegundaHecha) return;
    // showEvent comes again whenever the dialog is shown, so the flag limits the shortcut to the
    // first time. The zero timer waits for the event loop, so the sub-editor opens after this
    // event has been handled.
    fSegundaHecha = true;
    if (!sSegundatecla.isEmpty()) QTimer::singleShot(0, this, [this] { AbrirSegundaTecla(); });
}

// ---- Backup ----

void TFormPropsSemiabierta::Crearcopiavar(TVariableQue* VOri, TVariableQue* VDes)
{
    // Makes VDes an equal of VOri; reject uses it to copy the backup onto the live field. Inside
    // this method VDes is the parameter, not the member of that name. Copying a field onto itself
    // is refused, as the emptying step would destroy the source.
    if (!VOri || !VDes || VOri == VDes) return;
    TEstudioQue* e = DameEstudio();
    // The study's modified flag is saved here and put back at the end, so the copy by itself does
    // not change it.
    const bool fModificado = e && e->fModificado;
    const int l = Idioma();
    // The destination keeps its own nOrdenNumerar: it is saved before the field is emptied and set
    // again after the properties are copied, which could overwrite it.
    const int nOrdenNumerar = VDes->nOrdenNumerar;
    VaciaCopiaCampo(*VDes, l);
    VDes->sNomVar = VOri->sNomVar;
    VDes->Tipo = VOri->Tipo;
    CopiaPropiedadesVariable(*VOri, *VDes);
    VDes->nOrdenNumerar = nOrdenNumerar;
    // Needed just when the destination is a registered field, whose name may have changed. A
    // backup outside the registry does not affect the name index.
    if (IndiceRegistro(VDes) >= 0) InvalidaIndiceVariables();
    CopiaCodigosVariable(*VOri, *VDes);
    CopiaGruposYReferencias(*VOri, *VDes);
    CopiaRotacionesCampo(*VOri, *VDes);
    CopiaTextosVariable(*VOri, *VDes);
    CopiaLogicaVariable(*VOri, *VDes);
    if (e) e->fModificado = fModificado;
}
