/*
 * Edits one answer field of the study in a dialog, working on the live model object with a copy in
 * VDes to undo from. MostrarVar loads the field at nVar into the controls while fMostrando holds
 * handlers back; the method, lengths and conditions are then worked on in widgets and form
 * members. Accept and navigation both go through GuardarVar, which checks the data and writes it
 * to the field, while reject copies VDes back over it. CargarMetodos turns the stored method
 * numbers into visible choices and ComboMetodoChange turns the choices back into numbers, so both
 * need nVar and sArbol set beforehand.
 */
#include "dialogs/fields/FRPropsVar.h"

#include "dialogs/fields/EditoresCampo.h"
#include "dialogs/fields/OpcionesPropsVar.h"

// Before Traduccion.h: its Tr() hides a struct of the compiler.
#include "expr/TEvaluador.h"

#include "checking/Referencias.h"
#include "checking/RenombraVariable.h"
#include "common/Mensajes.h"
#include "common/FormatoRegional.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/AlmacenCuotas.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "editing/ListasPreg.h"
#include "editing/Nombres.h"
#include "editing/RegistroVariables.h"
#include "editing/SaltosFiltros.h"
#include "editing/TamCampo.h"
#include "editing/TipoVariable.h"
#include "expr/CompiladorCompartido.h"
#include "editing/Validadores.h"
#include "expr/ValoresTipados.h"
#include "model/TEstudioQue.h"
#include "model/TListasPreg.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "platform/TPngBitBtn.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString sVarKind = QStringLiteral("var");
// This description, together with the system flag, is how FiltroCondicionesCodigos recognises the
// filter it generated before. It is not passed through Tr, so the match does not depend on the
// interface language. With a changed text, filters already stored under the old one would stay in
// the field beside the new one.
const QString sFiltroCodigos = QStringLiteral("Filtro por condiciones en códigos");

int Idioma() { return gEdicion.nIdiomaEdicion; }

// The tag convention of the sub-editor buttons: 1 when there is content, 2 when there is none.
// PonMarcas and the click handlers use the same two values.
int Marca(bool fLleno) { return fLleno ? 1 : 2; }

// Stores a text of one language without adding an empty entry the field did
// not have, so an unchanged field writes the same file.
template <typename H>
void GuardaTxtSiCambia(TListaTxt<H>& l, int nIdioma, const QString& sTexto)
{
    // Clearing a text that does exist still gets past this test and is stored as empty; the early
    // return covers just the case of no text typed and no entry for the language.
    if (sTexto.isEmpty() && IndiceTxt(l, nIdioma) < 0) return;
    GuardaTxt(l, nIdioma, sTexto);
}

bool EsNumerico(int t) { return t == tvNumMet || t == tvNumOrd; }

// The whole text read as one number in the regional format.
bool LeeNumero(const QString& s, double& d)
{
    // Parser positions count from 1, so a text read to its end leaves n one past the last
    // character. "125" must end with n at 4; "125x" would need 5, and the trailing letter keeps it
    // from getting there. An empty text is refused before parsing.
    int n = 1;
    return !s.isEmpty() && TLectorValores::NumReal(s, n, d) && n == s.size() + 1;
}

// The allowed values read by the list parser of the type; types without one
// pass. fNegativos: integer lists admit negatives.
bool LeeValoresPermitidos(int nTipo, const QString& s, bool fNegativos)
{
    // nPos is advanced by the parser from 1, as in LeeNumero, and the return line demands that it
    // end just past the text, so a valid list followed by other characters is refused.
    int nPos = 1, nNum = 64;
    QList<TIntervalo> a;
    QList<TIntervaloCad> c;
    bool fOk = true;
    switch (nTipo) {
    case tvCatNom:
    case tvMul:
    case tvNumOrd:
        // With fNegativos an ordinal number list goes through the real number parser, while the
        // nominal and multiple types pass the flag on to the integer parser. btnCalcularClick asks
        // with true and ComprobarDatos with false, so a list accepted for calculating the size can
        // still be refused when storing.
        if (fNegativos && nTipo == tvNumOrd) fOk = TLectorValores::LisIntervalRealesConLimites(s, nPos, nNum, a);
        else fOk = TLectorValores::LisIntervalEnterosConLimites(s, nPos, fNegativos, nNum, a);
        break;
    case tvNumMet: fOk = TLectorValores::LisIntervalRealesConLimites(s, nPos, nNum, a); break;
    case tvAlf: fOk = TLectorValores::LisIntervalCadCar(s, nPos, nNum, c); break;
    case tvFec: fOk = TLectorValores::LisIntervalFechas(s, nPos, nNum, a); break;
    case tvHor: fOk = TLectorValores::LisIntervalHoras(s, nPos, nNum, a); break;
    default: return true;
    }
    return fOk && nPos == s.size() + 1;
}

// "tabla.campo" naming an auxiliary table of the study and one of its fields.
bool EsReferenciaTabla(const QString& s, bool fAviso)
{
    // The split is at the first point: "paises.codigo" gives table "paises" and field "codigo".
    // The table name is lowered before the lookup but the field name is passed as typed. A text
    // without a point is no reference, so the callers go on to read it as a list of values.
    const qsizetype p = s.indexOf(QLatin1Char('.'));
    if (p < 0) return false;
    const QString sTabla = s.left(p).toLower();
    return ExisteTablaXML(sTabla) && ExisteCampoTablaXML(sTabla, s.mid(p + 1), fAviso);
}

// Each value and range end of a ";" list is an integer from 0 to 2147483647.
bool EnterosEnRango(const QString& s)
{
    // "1;5_10" is cut into 1, 5 and 10, and the three are tested one by one. An empty piece, as
    // after the last semicolon of "1;", does not convert to a number and makes the whole list
    // fail, as does "-5" for being below zero.
    for (const QString& sItem : s.split(QLatin1Char(';'))) {
        for (const QString& sFin : sItem.split(QLatin1Char('_'))) {
            bool fOk = false;
            const qlonglong n = sFin.trimmed().toLongLong(&fOk);
            if (!fOk || n < 0 || n > 2147483647LL) return false;
        }
    }
    return true;
}

// Range ends of fewer than 16 digits, single values of at most 15.
bool RealesEnRango(const QString& s)
{
    for (const QString& sItem : s.split(QLatin1Char(';'))) {
        const QStringList sl = sItem.split(QLatin1Char('_'));
        for (const QString& sFin : sl)
            if (ContarDigitos(sFin) > 15) return false;
    }
    return true;
}

// Whole-term match of NOMBRE=valor: the name is not preceded by a name
// character.
QRegularExpression ReTermino(const QString& sNombre, const QString& sValor)
{
    // Name and value are escaped, so brackets or points in a code text are matched literally. The
    // lookbehind keeps a search for "P1=Norte" from hitting the tail of "XP1=Norte".
    return QRegularExpression(QStringLiteral("(?<![A-Za-z0-9_])") + QRegularExpression::escape(sNombre + u'=' + sValor),
                              QRegularExpression::CaseInsensitiveOption);
}

bool CondicionNombraCodigo(const QString& sCondicion, const QString& sNombre, const QString& sValor)
{
    // One matching term is enough. Names are compared through MismoNombre, but the value must be
    // the same text once the blanks around it are trimmed.
    for (const TTerminoCuota& t : DivideTerminosCuota(sCondicion))
        if (MismoNombre(t.sNombre.trimmed(), sNombre) && t.sValor.trimmed() == sValor) return true;
    return false;
}

// The rows/columns layout of the codes, copied entry by entry.
void CopiaPosiciones(const TListaPropia<TPosCodigos>& o, TListaPropia<TPosCodigos>& d)
{
    // The target is emptied first, so source and target must be different lists. New entries are
    // created because the form's iltemporal and the field's ilPosiciones own their elements
    // separately: editing the layout in the form leaves the field alone until GuardarVar copies it
    // back.
    d.Clear();
    for (const auto& p : o) {
        auto c = std::make_unique<TPosCodigos>();
        c->nCodigos = p->nCodigos;
        c->nFilasCol = p->nFilasCol;
        d.Add(std::move(c));
    }
}

using ControlesCampo::Boton;
using ControlesCampo::BotonMarca;
using ControlesCampo::Casilla;
using ControlesCampo::Etiqueta;

template <typename W>
W* Nombrado(W* w, const char* sNombre)
{
    w->setObjectName(QLatin1String(sNombre));
    return w;
}

// Selects an entry without running the handlers connected to the combo. The loading code and
// ComboMetodoChange rely on this: a plain setCurrentIndex on ComboVisualizacion would call
// ComboMetodoChange again from inside itself. The blocker lifts when the function returns.
void PonIndice(QComboBox* c, int i)
{
    const QSignalBlocker b(c);
    c->setCurrentIndex(i);
}

}   // namespace

QVariantList ListaUnaVariable(int nVar) { return QVariantList{nVar}; }

// A class that is not registered is reported as a pending command and answered with Rejected,
// leaving p as the caller filled it. Callers that read a result from p should therefore put a "not
// accepted" default in it first, as btnReferenciasClick does with fAcep.
int AbrirEditorCampo(QWidget* padre, const QString& sClase, const QString& sCaption, QVariantMap& p)
{
    if (!DialogoRegistrado(sClase)) {
        ComandoPendienteApp(sCaption);
        return QDialog::Rejected;
    }
    return AbrirDialogo(sClase, padre, p);
}

TFormPropsVar::TFormPropsVar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPropsVar"));
    setWindowTitle(Tr("Propiedades del campo de respuesta"));
    PonerFondoDialogo(this);
    ConstruirControles();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One shot after a millisecond, started by AplicarSiSegunda. The delay matters more than its
    // length: acceptance runs from the event loop, after the click handler that asked for it has
    // returned.
    Timer1->setInterval(1);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TFormPropsVar::Timer1Timer);
}

TFormPropsVar::~TFormPropsVar() = default;

// The field is looked up by index at each call instead of being kept as a pointer. Methods here
// ask again after a rename, a restore or an external editor, and null means there is nothing to
// edit.
TVariableQue* TFormPropsVar::Variable() const { return DameVariable(nVar); }

// Creates the widgets and their layouts first and connects the signals at the end. With that
// order, filling the combos and setting initial values does not run handlers such as CambiarTipo,
// which would find no field loaded yet. Keep new connections in the last block.
void TFormPropsVar::ConstruirControles()
{
    auto* raiz = new QVBoxLayout(this);

    // Sub-editors
    auto* barra = new QGridLayout;
    btnCodigos = BotonMarca(Tr("Có&digos"), "btnCodigos", this);
    btnSaltos = BotonMarca(Tr("&Saltos"), "btnSaltos", this);
    btnFiltros = BotonMarca(Tr("&Filtros"), "btnFiltros", this);
    btnControles = BotonMarca(Tr("Con&troles"), "btnControles", this);
    btnValDef = BotonMarca(Tr("&Valores por defecto"), "btnValDef", this);
    btnReferencias = BotonMarca(Tr("R&eferencias"), "btnReferencias", this);
    btnTextosAux = BotonMarca(Tr("Textos au&xiliares"), "btnTextosAux", this);
    btnOcultar = BotonMarca(Tr("Ocultar"), "btnOcultar", this);
    btnHabilitar = BotonMarca(Tr("Habilitar"), "btnHabilitar", this);
    btnRotacion = BotonMarca(Tr("Rotación"), "btnRotacion", this);
    btnAyudaVar = BotonMarca(Tr("Ayuda"), "btnAyudaVar", this);
    const QList<TPngBitBtn*> subeditores = {btnCodigos, btnSaltos,    btnFiltros, btnControles,
                                            btnValDef,  btnReferencias, btnTextosAux, btnOcultar,
                                            btnHabilitar, btnRotacion, btnAyudaVar};
    // Six buttons to a row: btnOcultar, at index 7, lands in row 1, column 1.
    for (int i = 0; i < subeditores.size(); ++i) barra->addWidget(subeditores[i], i / 6, i % 6);
    raiz->addLayout(barra);

    // Identity, values and lengths
    auto* rejilla = new QGridLayout;
    int f = 0;
    rejilla->addWidget(Etiqueta(Tr("Nombre"), "LabNombre", this), f, 0);
    EdtNombre = Nombrado(new QLineEdit(this), "EdtNombre");
    EdtNombre->setMaxLength(20);
    rejilla->addWidget(EdtNombre, f, 1);
    rejilla->addWidget(Etiqueta(Tr("Tipo de campo"), "LabTipo", this), f, 2);
    ComboTipo = Nombrado(new QComboBox(this), "ComboTipo");
    // The combo index is the type number minus one, and the rest of the form depends on it:
    // MostrarVar selects Tipo - 1 and ComprobarDatos and btnAceptarClick read currentIndex() + 1.
    // Sorting the entries or inserting one would shift the types.
    for (int t = 1; t <= 7; ++t) {
        QString s;
        DameNombreTipoVar(t, s);
        ComboTipo->addItem(s);
    }
    ComboTipo->setCurrentIndex(0);
    rejilla->addWidget(ComboTipo, f, 3);
    ++f;
    rejilla->addWidget(Etiqueta(Tr("Texto extra"), "LabTextoExtra", this), f, 0);
    EdtTextoExtra = Nombrado(new QLineEdit(this), "EdtTextoExtra");
    EdtTextoExtra->setMaxLength(1024);
    rejilla->addWidget(EdtTextoExtra, f, 1, 1, 3);
    ++f;
    rejilla->addWidget(Etiqueta(Tr("Valor de Intro"), "LabValIntro", this), f, 0);
    EdtValIntro = Nombrado(new QLineEdit(this), "EdtValIntro");
    EdtValIntro->setMaxLength(20);
    rejilla->addWidget(EdtValIntro, f, 1);
    LabValores = Etiqueta(Tr("Valores permitidos"), "LabValores", this);
    rejilla->addWidget(LabValores, f, 2);
    EdtValores = Nombrado(new QLineEdit(this), "EdtValores");
    EdtValores->setMaxLength(255);
    rejilla->addWidget(EdtValores, f, 3);
    ++f;
    LabLon1 = Etiqueta(Tr("Longitud"), "LabLon1", this);
    LabLon1->setMinimumWidth(QFontMetrics(LabLon1->font()).horizontalAdvance(Tr("Parte entera")) + 4);
    rejilla->addWidget(LabLon1, f, 0);
    EdtLon1 = Nombrado(new QSpinBox(this), "EdtLon1");
    EdtLon1->setRange(0, 1024);
    rejilla->addWidget(EdtLon1, f, 1);
    LabLon2 = Etiqueta(Tr("Parte decimal"), "LabLon2", this);
    rejilla->addWidget(LabLon2, f, 2);
    EdtLon2 = Nombrado(new QSpinBox(this), "EdtLon2");
    EdtLon2->setRange(0, 15);
    rejilla->addWidget(EdtLon2, f, 3);
    ++f;
    rejilla->addWidget(Etiqueta(Tr("Tamaño grabación"), "LabTamCamGra", this), f, 0);
    EdtTamCamGra = Nombrado(new QSpinBox(this), "EdtTamCamGra");
    EdtTamCamGra->setRange(0, 1024);
    // The user cannot type here. The value comes from the field, from LongitudesChange or from
    // btnCalcularClick, and ComprobarDatos later compares it with the lengths.
    EdtTamCamGra->setReadOnly(true);
    EdtTamCamGra->setButtonSymbols(QAbstractSpinBox::NoButtons);
    rejilla->addWidget(EdtTamCamGra, f, 1);
    btnCalcular = Boton(Tr("Calcular"), "btnCalcular", this);
    rejilla->addWidget(btnCalcular, f, 2);
    // This box and EdtSubMetodo are kept out of the layout and hidden; they hold the working
    // method numbers between CargarMetodos, ComboMetodoChange and GuardarVar. Their ranges also
    // act as a limit, since a spin box clips what setValue gives it.
    EdtMetodo = Nombrado(new QSpinBox(this), "EdtMetodo");
    EdtMetodo->setRange(0, 16);
    EdtMetodo->hide();
    EdtSubMetodo = Nombrado(new QSpinBox(this), "EdtSubMetodo");
    EdtSubMetodo->setRange(0, 3);
    EdtSubMetodo->hide();
    ++f;
    raiz->addLayout(rejilla);

    // Rotation
    GrupoOrden = Nombrado(new QGroupBox(Tr("Rotación de grupos y de códigos"), this), "GrupoOrden");
    auto* lo = new QHBoxLayout(GrupoOrden);
    RadioOrden = new QButtonGroup(this);
    RadioNormal = Nombrado(new QRadioButton(Tr("Normal"), GrupoOrden), "RadioNormal");
    RadioRotatorio = Nombrado(new QRadioButton(Tr("Rotatorio"), GrupoOrden), "RadioRotatorio");
    RadioAleatorio = Nombrado(new QRadioButton(Tr("Aleatorio"), GrupoOrden), "RadioAleatorio");
    // The ids given here are the values stored in the field's Orden, so they must stay 0, 1 and 2
    // in this sense: MostrarVar finds the button by that number and GuardarVar saves checkedId().
    RadioOrden->addButton(RadioNormal, 0);
    RadioOrden->addButton(RadioRotatorio, 1);
    RadioOrden->addButton(RadioAleatorio, 2);
    RadioNormal->setChecked(true);
    lo->addWidget(RadioNormal);
    lo->addWidget(RadioRotatorio);
    lo->addWidget(RadioAleatorio);
    raiz->addWidget(GrupoOrden);

    // Flags and capture
    auto* flags = new QGridLayout;
    ChkImprescindible = Casilla(Tr("Imprescindible"), "ChkImprescindible", this);
    ChkOculta = Casilla(Tr("Oculta"), "ChkOculta", this);
    ChkHabil = Casilla(Tr("Habil"), "ChkHabil", this);
    ChkIdentificativa = Casilla(Tr("Datos sensibles"), "ChkIdentificativa", this);
    flags->addWidget(ChkImprescindible, 0, 0);
    flags->addWidget(ChkOculta, 0, 1);
    flags->addWidget(ChkHabil, 0, 2);
    flags->addWidget(ChkIdentificativa, 0, 3);
    ChkNumerar = Casilla(Tr("Mostrar numeración"), "ChkNumerar", this);
    ComboNumerar = Nombrado(new QComboBox(this), "ComboNumerar");
    ComboNumerar->addItems({Tr("Secuencial"), Tr("Valor códigos")});
    ComboNumerar->setCurrentIndex(0);
    ComboNumerar->setEnabled(false);
    flags->addWidget(ChkNumerar, 1, 0);
    flags->addWidget(ComboNumerar, 1, 1);
    LabCuota = Etiqueta(QString(), "LabCuota", this);
    LabCuota->hide();
    flags->addWidget(LabCuota, 1, 2);
    LabGrupoCod = Etiqueta(QString(), "LabGrupoCod", this);
    LabGrupoCod->hide();
    flags->addWidget(LabGrupoCod, 1, 3);
    LabMultimedia = Etiqueta(Tr("Multimedia"), "LabMultimedia", this);
    ComboMultimedia = Nombrado(new QComboBox(this), "ComboMultimedia");
    // The position in this list is the capture code used across the form. MostrarVar derives it
    // from the six capture flags as flag number plus one, and the switch in GuardarVar maps it
    // back, so a new entry or a new order has to be carried to both.
    ComboMultimedia->addItems({Tr("Desactivado"), Tr("Grabación audio"), Tr("Captura imagen"), Tr("Captura video"),
                               Tr("Escritura"), Tr("Subir ficheros"), Tr("Cod. barras / QR")});
    btnPropiedades = Boton(Tr("Propiedades"), "btnPropiedades", this);
    flags->addWidget(LabMultimedia, 2, 0);
    flags->addWidget(ComboMultimedia, 2, 1);
    flags->addWidget(btnPropiedades, 2, 2);
    ChkProhibidas = Casilla(Tr("Comprobar prohibidas"), "ChkProhibidas", this);
    flags->addWidget(ChkProhibidas, 2, 3);
    LabGuardado = Etiqueta(Tr("Guardado datos"), "LabGuardado", this);
    ComboGuardado = Nombrado(new QComboBox(this), "ComboGuardado");
    ComboGuardado->addItems({Tr("No modificar"), Tr("Mayúsculas"), Tr("Minúsculas")});
    flags->addWidget(LabGuardado, 3, 0);
    flags->addWidget(ComboGuardado, 3, 1);
    PanelPlaceholder = Nombrado(new QWidget(this), "PanelPlaceholder");
    auto* lp = new QHBoxLayout(PanelPlaceholder);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(Etiqueta(Tr("Descriptor"), "LabPlaceholder", PanelPlaceholder));
    EdtPlaceholder = Nombrado(new QLineEdit(PanelPlaceholder), "EdtPlaceholder");
    EdtPlaceholder->setMaxLength(255);
    lp->addWidget(EdtPlaceholder);
    flags->addWidget(PanelPlaceholder, 3, 2, 1, 2);
    raiz->addLayout(flags);

    // Display
    PanelVisualizacion = Nombrado(new QGroupBox(Tr("Visualización del campo"), this), "PanelVisualizacion");
    auto* lv = new QGridLayout(PanelVisualizacion);
    LabMetodo = Etiqueta(Tr("Método"), "LabMetodo", PanelVisualizacion);
    ComboMetodo = Nombrado(new QComboBox(PanelVisualizacion), "ComboMetodo");
    ComboMetodo->setMinimumContentsLength(24);
    lv->addWidget(LabMetodo, 0, 0);
    lv->addWidget(ComboMetodo, 0, 1);
    LabVisualizacion = Etiqueta(Tr("Visualización"), "LabVisualizacion", PanelVisualizacion);
    ComboVisualizacion = Nombrado(new QComboBox(PanelVisualizacion), "ComboVisualizacion");
    ComboVisualizacion->addItems({Tr("Vertical"), Tr("Horizontal")});
    ComboVisualizacion->setCurrentIndex(-1);
    lv->addWidget(LabVisualizacion, 0, 2);
    lv->addWidget(ComboVisualizacion, 0, 3);
    ChkTextoExtra = Casilla(Tr("Ver texto extra"), "ChkTextoExtra", PanelVisualizacion);
    btnOpciones = Boton(Tr("Opciones"), "btnOpciones", PanelVisualizacion);
    ChkNoAlternar = Casilla(Tr("No alternar colores"), "ChkNoAlternar", PanelVisualizacion);
    ChkBotones = Casilla(Tr("Mostrar botones"), "ChkBotones", PanelVisualizacion);
    // Kept hidden as a carrier of state: ComboMetodoChange writes the derived button flag to it
    // and CargarMetodos reads it when choosing the method to select.
    ChkBotones->hide();
    lv->addWidget(ChkTextoExtra, 1, 0);
    lv->addWidget(btnOpciones, 1, 1);
    lv->addWidget(ChkNoAlternar, 1, 2, 1, 2);
    ChkTarjeta = Casilla(Tr("Ver tarjeta"), "ChkTarjeta", PanelVisualizacion);
    ChkEstandar = Casilla(Tr("Ver modo estándar"), "ChkEstandar", PanelVisualizacion);
    ChkBusqueda = Casilla(Tr("Mostrar búsqueda"), "ChkBusqueda", PanelVisualizacion);
    lv->addWidget(ChkTarjeta, 2, 0);
    lv->addWidget(ChkEstandar, 2, 1);
    lv->addWidget(ChkBusqueda, 2, 2, 1, 2);
    ChkOrden = Casilla(Tr("Mostrar orden selección"), "ChkOrden", PanelVisualizacion);
    LabMaxOrden = Etiqueta(Tr("Máximo:"), "LabMaxOrden", PanelVisualizacion);
    EdtMaxOrden = Nombrado(new QSpinBox(PanelVisualizacion), "EdtMaxOrden");
    EdtMaxOrden->setRange(0, 9999);
    lv->addWidget(ChkOrden, 3, 0, 1, 2);
    lv->addWidget(LabMaxOrden, 3, 2);
    lv->addWidget(EdtMaxOrden, 3, 3);
    PanelFilasCol = Nombrado(new QWidget(PanelVisualizacion), "PanelFilasCol");
    auto* lf = new QHBoxLayout(PanelFilasCol);
    lf->setContentsMargins(0, 0, 0, 0);
    LabFilasCol = Etiqueta(Tr("Columnas"), "LabFilasCol", PanelFilasCol);
    LabFilasCol->setMinimumWidth(QFontMetrics(LabFilasCol->font()).horizontalAdvance(Tr("Columnas")) + 4);
    ComboColumnas = Nombrado(new QComboBox(PanelFilasCol), "ComboColumnas");
    ComboColumnas->addItems({Tr("Auto"), Tr("Definido"), Tr("Óptimo")});
    EdtNumDiv = Nombrado(new QLineEdit(PanelFilasCol), "EdtNumDiv");
    // Digits alone are accepted, so a minus sign cannot be typed. That keeps -1 and -2, which
    // nNumdiv uses for the "Auto" and "Óptimo" entries, out of reach of the text box.
    EdtNumDiv->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EdtNumDiv));
    EdtNumDiv->setMaximumWidth(60);
    btnPosiciones = Boton(QStringLiteral("..."), "btnPosiciones", PanelFilasCol);
    lf->addWidget(LabFilasCol);
    lf->addWidget(ComboColumnas);
    lf->addWidget(EdtNumDiv);
    lf->addWidget(btnPosiciones);
    lv->addWidget(PanelFilasCol, 4, 0, 1, 2);
    LabPosTexto = Etiqueta(Tr("Posición texto codigos:"), "LabPosTexto", PanelVisualizacion);
    ComboPosTexto = Nombrado(new QComboBox(PanelVisualizacion), "ComboPosTexto");
    ComboPosTexto->addItems({Tr("Por defecto (Izquierda)"), Tr("Derecha"), Tr("Abajo"), Tr("Arriba")});
    lv->addWidget(LabPosTexto, 4, 2);
    lv->addWidget(ComboPosTexto, 4, 3);
    raiz->addWidget(PanelVisualizacion);

    // Bottom bar
    auto* abajo = new QHBoxLayout;
    btnPrimero = Boton(QStringLiteral("|<"), "btnPrimero", this);
    btnAnterior = Boton(QStringLiteral("<"), "btnAnterior", this);
    btnSiguiente = Boton(QStringLiteral(">"), "btnSiguiente", this);
    btnUltimo = Boton(QStringLiteral(">|"), "btnUltimo", this);
    for (QPushButton* b : {btnPrimero, btnAnterior, btnSiguiente, btnUltimo}) abajo->addWidget(b);
    btnSemiabierta = Boton(Tr("Convertir en semiabierta"), "btnSemiabierta", this);
    abajo->addWidget(btnSemiabierta);
    abajo->addStretch();
    btnAyuda = Boton(QStringLiteral("?"), "btnAyuda", this);
    btnAyuda->setToolTip(Tr("Ayuda"));
    btnAceptar = Boton(Tr("&Aceptar"), "btnAceptar", this);
    btnAceptar->setDefault(true);
    btnCancelar = Boton(Tr("&Cancelar"), "btnCancelar", this);
    abajo->addWidget(btnAyuda);
    abajo->addWidget(btnAceptar);
    abajo->addWidget(btnCancelar);
    raiz->addLayout(abajo);

    // Handlers
    connect(EdtNombre, &QLineEdit::textEdited, this, [this](const QString& s) {
        // textEdited is emitted for typing but not for setText, so loading a field neither runs
        // the upper-casing nor marks the study as modified. The mark is set while typing, before
        // anything is stored.
        ControlesCampo::EnMayusculas(EdtNombre, s);
        if (!fMostrando)
            if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    });
    // Picking a type converts the field at once through CambiarTipo, not at Accept. The guard is
    // needed because loading a field is no request for a conversion.
    connect(ComboTipo, &QComboBox::currentIndexChanged, this, [this] {
        if (!fMostrando) CambiarTipo();
    });
    connect(ChkNumerar, &QCheckBox::toggled, ComboNumerar, &QWidget::setEnabled);
    connect(ChkOrden, &QCheckBox::toggled, this, [this] { PonOrdenVisible(); });
    // A field that is hidden outright has no use for a hiding condition, so its button goes away
    // with the check on; on a fixed field it stays away in either case. The same idea links
    // ChkHabil and btnHabilitar below. toggled also fires on setChecked, hence these run during
    // loading too.
    connect(ChkOculta, &QCheckBox::toggled, this, [this](bool f) { btnOcultar->setVisible(!f && !fVarFija); });
    connect(ChkHabil, &QCheckBox::toggled, this, [this](bool f) { btnHabilitar->setVisible(!f); });
    connect(ComboMetodo, &QComboBox::currentIndexChanged, this, &TFormPropsVar::ComboMetodoChange);
    connect(ComboVisualizacion, &QComboBox::currentIndexChanged, this, &TFormPropsVar::ComboMetodoChange);
    connect(ComboGuardado, &QComboBox::currentIndexChanged, this, &TFormPropsVar::ComboMetodoChange);
    // On date and time fields the extra text box is itself the submethod, 1 when checked and 0
    // when not; the other types go through the method derivation. It is connected to clicked, not
    // toggled, so the setChecked calls in CargarMetodos and MostrarVar do not come through here.
    auto textoExtra = [this] {
        const TVariableQue* v = Variable();
        if (v && (v->Tipo == tvFec || v->Tipo == tvHor)) EdtSubMetodo->setValue(ChkTextoExtra->isChecked() ? 1 : 0);
        else ComboMetodoChange();
    };
    for (QCheckBox* c : {ChkTextoExtra, ChkEstandar, ChkIdentificativa}) connect(c, &QCheckBox::clicked, this, textoExtra);
    connect(ComboColumnas, &QComboBox::currentIndexChanged, this, [this] { ComboColumnasChange(*this); });
    connect(EdtLon1, &QSpinBox::valueChanged, this, &TFormPropsVar::LongitudesChange);
    connect(EdtLon2, &QSpinBox::valueChanged, this, &TFormPropsVar::LongitudesChange);
    connect(btnCalcular, &QPushButton::clicked, this, &TFormPropsVar::btnCalcularClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormPropsVar::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFormPropsVar::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10129); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [] { MostrarAyuda(10129); });
    connect(btnPrimero, &QPushButton::clicked, this, [this] { Navegar(navPrimero); });
    connect(btnAnterior, &QPushButton::clicked, this, [this] { Navegar(navAnterior); });
    connect(btnSiguiente, &QPushButton::clicked, this, [this] { Navegar(navSiguiente); });
    connect(btnUltimo, &QPushButton::clicked, this, [this] { Navegar(navUltimo); });
    connect(btnCodigos, &QPushButton::clicked, this, &TFormPropsVar::btnCodigosClick);
    connect(btnSaltos, &QPushButton::clicked, this, &TFormPropsVar::btnSaltosClick);
    connect(btnFiltros, &QPushButton::clicked, this, &TFormPropsVar::btnFiltrosClick);
    connect(btnControles, &QPushButton::clicked, this, &TFormPropsVar::btnControlesClick);
    connect(btnValDef, &QPushButton::clicked, this, &TFormPropsVar::btnValDefClick);
    connect(btnReferencias, &QPushButton::clicked, this, &TFormPropsVar::btnReferenciasClick);
    connect(btnTextosAux, &QPushButton::clicked, this, &TFormPropsVar::btnTextosAuxClick);
    connect(btnOcultar, &QPushButton::clicked, this, &TFormPropsVar::btnOcultarClick);
    connect(btnHabilitar, &QPushButton::clicked, this, &TFormPropsVar::btnHabilitarClick);
    connect(btnRotacion, &QPushButton::clicked, this, &TFormPropsVar::btnRotacionClick);
    connect(btnAyudaVar, &QPushButton::clicked, this, &TFormPropsVar::btnAyudaVarClick);
    connect(btnSemiabierta, &QPushButton::clicked, this, &TFormPropsVar::btnSemiabiertaClick);
    // The option dialogs of special fields.
    connect(btnPropiedades, &QPushButton::clicked, this, [this] { AbrirPropiedadesCaptura(*this); });
    connect(btnOpciones, &QPushButton::clicked, this, [this] { AbrirOpcionesSlider(*this); });
    connect(btnPosiciones, &QPushButton::clicked, this, [this] { AbrirFilasColumnas(*this); });
    connect(ComboMultimedia, &QComboBox::currentIndexChanged, this, [this] {
        if (!fMostrando) ComboMultimediaChange(*this);
    });
}

// isVisibleTo tells whether the widget would be seen if the dialog were on screen. isVisible would
// answer false for the whole form before it is shown, and the values guarded by this test would
// load or store as off.
bool TFormPropsVar::Visible(const QWidget* w) const { return w->isVisibleTo(this); }

void TFormPropsVar::NoCambiar()
{
    for (QPushButton* b : {btnPrimero, btnAnterior, btnSiguiente, btnUltimo}) b->hide();
}

// The maximum needs both the order box on offer and its check on. AplicarVisibilidad therefore
// calls this last, after it has settled whether ChkOrden is visible.
void TFormPropsVar::PonOrdenVisible()
{
    const bool f = Visible(ChkOrden) && ChkOrden->isChecked();
    LabMaxOrden->setVisible(f);
    EdtMaxOrden->setVisible(f);
}

// Sets each button to 2 first and raises to 1 those with content in the field. Ocultar and
// Habilitar stay at 2 here, because their conditions are held as text in the form; MostrarVar
// marks them afterwards, once it has read sCondOculta and sCondHabil.
void TFormPropsVar::PonMarcas(TVariableQue& v)
{
    const int l = Idioma();
    for (TPngBitBtn* b : {btnCodigos, btnSaltos, btnFiltros, btnControles, btnValDef, btnReferencias, btnTextosAux,
                          btnOcultar, btnHabilitar, btnRotacion, btnAyudaVar})
        b->SetTag(2);
    if (v.Codigos->Count() > 0) btnCodigos->SetTag(1);
    if (v.Saltos.Count() > 0) btnSaltos->SetTag(1);
    if (v.OrdenCods.Count() > 0) btnRotacion->SetTag(1);
    if (v.Filtros.Count() > 0) btnFiltros->SetTag(1);
    if (v.Controles.Count() > 0) btnControles->SetTag(1);
    if (v.RefTabs.Count() > 0) btnReferencias->SetTag(1);
    if (v.ValDefs.Count() > 0) btnValDef->SetTag(1);
    if (!v.RetornaAyuda(l).isEmpty() || v.ilAyuda.Count() > 0) btnAyudaVar->SetTag(1);
    if (v.ilTextDeVar.Count() > 0) btnTextosAux->SetTag(1);
}

// Loads a field into a form that may already have shown another one, so it first undoes the
// earlier enabling and hiding. The order of steps counts: nVar before anything that calls
// Variable(); the method numbers, ChkBotones and sArbol before CargarMetodos; and CargarMetodos
// before the card box, whose value depends on being visible. A null field returns before
// fMostrando is raised, leaving the form as it was.
void TFormPropsVar::MostrarVar(TVariableQue* V)
{
    if (!V) return;
    fMostrando = true;
    const int l = Idioma();
    TEstudioQue* e = DameEstudio();
    // 1
    for (QWidget* w : findChildren<QWidget*>()) w->setEnabled(true);
    // The line above enabled this combo with the rest. It must follow ChkNumerar, and toggled will
    // not fire if the check keeps its state, so it is switched off here and set from the field
    // further down.
    ComboNumerar->setEnabled(false);
    ChkEstandar->show();
    for (QWidget* w : std::initializer_list<QWidget*>{btnSemiabierta, LabVisualizacion, ComboVisualizacion,
                                                      ChkNoAlternar, ChkProhibidas, PanelPlaceholder, btnPropiedades})
        w->hide();
    // 2
    fVarFija = EsVariableSistema(V->sNomVar) ||
               (MismoNombre(V->sNomVar, QStringLiteral("ID_RUTA")) && e && e->fRutas) || V->fVarID;
    nVar = IndiceRegistro(V);
    // The name as loaded. GuardarVar compares it with the edited one to know whether a rename is
    // due and which old name to hand over.
    sVarAnt = V->sNomVar;
    // 3
    EdtNombre->setText(V->sNomVar);
    PonIndice(ComboTipo, V->Tipo >= 1 && V->Tipo <= 7 ? int(V->Tipo) - 1 : -1);
    EdtTextoExtra->setText(V->RetornaTexExt(l));
    if (QAbstractButton* r = RadioOrden->button(V->Orden)) r->setChecked(true);
    EdtValIntro->setText(V->sValIntro);
    EdtValores->setText(V->sValores);
    // 4
    const int nMax = V->Tipo == tvAlf ? 65000 : 1024;
    {
        const QSignalBlocker b1(EdtLon1), b2(EdtLon2);
        // The maximum goes up before the value is set, because a spin box clips to its range: an
        // alphanumeric length of 2000 would otherwise be cut to 1024. With signals blocked,
        // LongitudesChange cannot replace the recorded size read from the field.
        EdtLon1->setMaximum(nMax);
        EdtTamCamGra->setMaximum(nMax);
        EdtLon1->setValue(V->nLon1);
        EdtLon2->setValue(V->nLon2);
        EdtTamCamGra->setValue(V->nTamCamGra);
    }
    // Stored numbers are brought into the range the form can handle: for a multiple field a method
    // of 5 becomes 2, and for another type 20 becomes 16. The submethod is then dropped to 0 for
    // the combinations tested below, so a nominal field with method 3 and submethod 2 is shown
    // with submethod 0.
    int nMet = std::clamp(V->Metodo, 0, V->Tipo == tvMul ? 2 : 16);
    int nSub = std::clamp(V->SubMetodo, 0, 3);
    if ((V->Tipo == tvMul && nMet == 2) ||
        ((V->Tipo == tvCatNom || (V->Tipo >= tvNumMet && V->Tipo <= tvAlea)) && (nMet == 2 || nMet == 3)))
        nSub = 0;
    EdtMetodo->setValue(nMet);
    EdtSubMetodo->setValue(nSub);
    // 5
    ChkOculta->setChecked(V->fOculta);
    ChkHabil->setChecked(V->fHabil);
    ChkNumerar->setChecked(V->fNumerar);
    ComboNumerar->setCurrentIndex(V->fNumerar ? std::clamp(V->nOrdenNumerar, 0, 1) : 0);
    ComboNumerar->setEnabled(V->fNumerar);
    ChkBusqueda->setChecked(V->fBusqueda);
    ChkOrden->setChecked(V->fOrden);
    // A maximum left in a field whose order option is off is not shown, and zero or less shows as
    // 0.
    EdtMaxOrden->setValue(V->fOrden && V->nmaxorden > 0 ? V->nmaxorden : 0);
    // toggled fires on a change alone. When the new field has the same check state as the previous
    // one, these two lines are what puts the condition buttons right.
    btnHabilitar->setVisible(!V->fHabil);
    btnOcultar->setVisible(!V->fOculta);
    // 6
    PonMarcas(*V);
    // 7
    const bool fValores = V->Tipo != tvExpAri && V->Tipo != tvAlea;
    LabValores->setVisible(fValores);
    EdtValores->setVisible(fValores);
    ChkImprescindible->setChecked(V->fNecesarea);
    // 8
    LabCuota->setText(Tr("Variable cuota %s").replace(QLatin1String("%s"), QString::number(V->nCuotas + 1)));
    // nCuotas counts from 0, with -1 for a field without quotas. The label adds one, so the first
    // quota field, with 0, reads as number 1.
    LabCuota->setVisible(V->nCuotas >= 0);
    LabGrupoCod->hide();
    if (!V->Cnjcod.isEmpty())
        for (int g = 1; g <= NumGrupCodificacion(); ++g) {
            const TListGrupoCodificacion* gc = DameGrupCodificacion(g);
            // The group is found by rebuilding its key, the main variable, a semicolon and the
            // comma-joined list, and comparing it as plain text with Cnjcod. The order of the
            // variables in the group therefore matters, and the first group that matches gives the
            // label.
            if (gc && gc->VarPrincipal + QLatin1Char(';') + UneDelimitado(gc->slVariables, u',', false) == V->Cnjcod) {
                LabGrupoCod->setText(Tr("Grupo de codificación") + QStringLiteral(": ") + gc->sNombre);
                LabGrupoCod->show();
                break;
            }
        }
    // 9
    ChkBotones->setChecked(V->fBotones);
    ChkNoAlternar->setChecked(V->fNoOscurecer);
    EdtPlaceholder->setText(V->RetornaPHolder(l));
    ChkProhibidas->setChecked(V->fprohibidas);
    LabLon2->setVisible(V->Tipo == tvNumMet);
    EdtLon2->setVisible(V->Tipo == tvNumMet);
    LabLon1->setText(V->Tipo == tvNumMet ? Tr("Parte entera") : Tr("Longitud"));
    // 10
    sExtFich.clear();
    // Cleared for the new field, since they are filled again just for the capture kinds that use
    // them; otherwise the sizes of the field shown before would be saved into this one.
    nTamXImg = nTamYImg = nCalidad = nLimitemb = 0;
    if (V->Tipo == tvAlf) {
        int nMul = 0;
        const bool aFlags[] = {V->fGrabar, V->fGrabarimg, V->fGrabarvid, V->fEscritura, V->fSubirFicheros, V->fQR};
        // Finds the combo entry from the flags: with fGrabarvid alone set, i is 2 and nMul is 3.
        // If several flags were set, the last in the array would win; with none it stays 0,
        // "Desactivado".
        for (int i = 0; i < 6; ++i)
            if (aFlags[i]) nMul = i + 1;
        PonIndice(ComboMultimedia, nMul);
        // Entry 5, file upload, brings extensions, sizes and a limit; entries 2 and 3, image and
        // video, bring sizes and a quality. GuardarVar stores back the same groups, so the two
        // places must agree.
        if (nMul == 5) {
            sExtFich = V->sExtenfich;
            nTamXImg = V->nTamXImg;
            nTamYImg = V->nTamYImg;
            nLimitemb = V->nLimiteMB;
        } else if (nMul == 2 || nMul == 3) {
            nTamXImg = V->nTamXImg;
            nTamYImg = V->nTamYImg;
            nCalidad = V->nCalidad;
        }
        LabMultimedia->show();
        ComboMultimedia->show();
        ChkProhibidas->setVisible(nMul == 0);
        btnPropiedades->setVisible(nMul == 2 || nMul == 3 || nMul == 5);
        LabGuardado->setVisible(nMul == 0);
        ComboGuardado->setVisible(nMul == 0);
        PonIndice(ComboGuardado, nMul == 0 ? std::clamp(V->nMayusculas, 0, 2) : 0);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{LabMultimedia, ComboMultimedia, btnPropiedades,
                                                          LabGuardado, ComboGuardado})
            w->hide();
    }
    // 11
    sCondOculta = V->Oculta ? V->Oculta->sCondicion : QString();
    sCondHabil = V->Habil ? V->Habil->sCondicion : QString();
    // PonMarcas has just put both buttons at 2; the condition texts are known now, so the real
    // mark is set here. A text of blanks alone counts as empty.
    btnOcultar->SetTag(Marca(!sCondOculta.trimmed().isEmpty()));
    btnHabilitar->SetTag(Marca(!sCondHabil.trimmed().isEmpty()));
    // 12
    sArbol = V->sArbol;
    // A field with a tree in sArbol has its codes button disabled. CampoMetodo reads sArbol from
    // the form, so it must be up to date before the methods are loaded below.
    btnCodigos->setEnabled(sArbol.isEmpty());
    // 13
    if (fVarFija) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 EdtNombre, ComboTipo, EdtTextoExtra, GrupoOrden, EdtValIntro, EdtValores, btnCalcular, EdtLon1,
                 EdtLon2, EdtTamCamGra, ChkImprescindible, ChkOculta, ChkHabil, ChkNumerar, btnSaltos, btnFiltros,
                 btnControles, btnReferencias, btnValDef, PanelVisualizacion})
            w->setEnabled(false);
        // Hiding comes after the visibility set from the field earlier in this method; placed
        // before it, btnOcultar and the capture controls would appear again.
        for (QWidget* w : std::initializer_list<QWidget*>{btnOcultar, LabMultimedia, ComboMultimedia, btnPropiedades})
            w->hide();
    }
    // 14
    CargarMetodos();
    // 15
    btnSemiabierta->setVisible(V->Tipo >= tvCatNom && V->Tipo <= tvNumOrd && V->Codigos->Count() > 0);
    // 16
    ChkTarjeta->setChecked(Visible(ChkTarjeta) && V->fTarjeta);
    ChkIdentificativa->setChecked(V->fIdentificativa);
    ChkEstandar->setChecked(V->fEstandar);
    // 17
    const int nCol = V->nNumdiv == -1 ? 0 : V->nNumdiv == -2 ? 2 : 1;
    // Going through -1 makes the second call a real change, so ComboColumnasChange runs even if
    // the previous field had the same choice. nNumdiv maps -1 to entry 0, -2 to entry 2 and the
    // rest to entry 1: a value of 3 selects "Definido" and is then written in the box.
    ComboColumnas->setCurrentIndex(-1);
    ComboColumnas->setCurrentIndex(nCol);
    EdtNumDiv->setText(nCol == 1 ? QString::number(V->nNumdiv) : QString());
    // 18
    CopiaPosiciones(V->ilPosiciones, iltemporal);
    // 19
    ilcuotas.clear();
    // Takes a snapshot of the label and value of each code of a quota field. btnAceptarClick uses
    // the values to detect changed codes, and RenombraEtiquetasCuotas uses the labels to correct
    // the quota descriptions. It has to be taken before the codes can be edited.
    if (V->nCuotas != -1)
        for (int c = 0; c < V->Codigos->Count(); ++c)
            ilcuotas.append({RetornaTextoCodigoCitado(nVar, c), QString(), V->Codigos->GetItems(c)->DefCod});
    PonOrdenVisible();
    fMostrando = false;
}

// Gathers what decides the list of methods. The type and the codes come from the live field but
// the tree comes from the form, because sArbol is not written to the field until GuardarVar.
TCampoMetodo TFormPropsVar::CampoMetodo() const
{
    TCampoMetodo c;
    if (const TVariableQue* v = Variable()) {
        c.nTipo = v->Tipo;
        c.fCodigos = v->Codigos->Count() > 0;
    }
    c.fArbol = !sArbol.isEmpty();
    return c;
}

// Returns the untranslated caption, while the combo shows it through Tr. Comparisons with
// kMetSlider or kMetBotones therefore work in whatever language the interface has, as long as
// slMetodos and the combo keep the same order. With nothing selected the result is an empty text.
QString TFormPropsVar::CaptionElegido() const { return slMetodos.value(ComboMetodo->currentIndex()); }

void TFormPropsVar::AplicarVisibilidad(const TVisibilidadMetodo& v)
{
    LabMetodo->setVisible(v.fMetodo);
    ComboMetodo->setVisible(v.fMetodo);
    ChkTextoExtra->setVisible(v.fVerTextoExtra);
    LabVisualizacion->setVisible(v.fLayout);
    ComboVisualizacion->setVisible(v.fLayout);
    ChkNoAlternar->setVisible(v.fNoAlternar);
    btnOpciones->setVisible(v.fOpciones);
    PanelPlaceholder->setVisible(v.fPlaceholder);
    PanelFilasCol->setVisible(v.fFilasCol);
    LabFilasCol->setText(v.fColumnas ? Tr("Columnas") : Tr("Filas"));
    LabPosTexto->setVisible(v.fPosTexto);
    ComboPosTexto->setVisible(v.fPosTexto);
    ChkBusqueda->setVisible(v.fBusqueda);
    ChkOrden->setVisible(v.fOrdenSel);
    ChkTarjeta->setVisible(v.fVerTarjeta);
    PonOrdenVisible();
}

// Goes from stored numbers to visible choices: the captions allowed for the field are listed, then
// SeleccionaMetodo picks the one matching the method, submethod and button flag. It leaves
// EdtMetodo and EdtSubMetodo untouched, which is why DespuesDeCodigos follows it with
// ComboMetodoChange.
void TFormPropsVar::CargarMetodos()
{
    const TVariableQue* V = Variable();
    if (!V) return;
    const TCampoMetodo c = CampoMetodo();
    slMetodos = CaptionsMetodo(c);
    int nPos = 0;
    const TSeleccionMetodo s =
        SeleccionaMetodo(c, EdtMetodo->value(), EdtSubMetodo->value(), ChkBotones->isChecked(), V->nPosicionTextoCod, &nPos);
    {
        // clear and addItem change the current index as they go. Without the blocker each change
        // would run ComboMetodoChange on a half-filled list and overwrite the method numbers when
        // the call does not come from MostrarVar.
        const QSignalBlocker b(ComboMetodo);
        ComboMetodo->clear();
        for (const QString& sCap : slMetodos) ComboMetodo->addItem(Tr(sCap.toUtf8().constData()));
        ComboMetodo->setCurrentIndex(slMetodos.indexOf(s.sCaption));
    }
    ChkTextoExtra->setChecked(s.vis.fTextoExtra);
    PonIndice(ComboVisualizacion, s.vis.nLayout);
    PonIndice(ComboPosTexto, nPos);
    AplicarVisibilidad(s.vis);
}

// Goes from visible choices to stored numbers, the opposite way to CargarMetodos. The result stays
// in the hidden boxes; the field receives it from GuardarVar or DespuesDeCodigos. While loading it
// does nothing, so the numbers read from the field are not replaced by ones derived from controls
// still holding older data.
void TFormPropsVar::ComboMetodoChange()
{
    if (fMostrando) return;
    const TCampoMetodo c = CampoMetodo();
    const TDerivacionMetodo d = DerivaMetodo(c, CaptionElegido(), ComboVisualizacion->currentIndex(),
                                             ChkTextoExtra->isChecked(), EdtMetodo->value(), EdtSubMetodo->value());
    EdtMetodo->setValue(d.nMetodo);
    EdtSubMetodo->setValue(d.nSubMetodo);
    ChkBotones->setChecked(d.fBotones);
    PonIndice(ComboVisualizacion, d.nLayout);
    AplicarVisibilidad(d.vis);
}

// Copies a whole field over another and serves both ways: from the live field to VDes for the
// backup, and from VDes to the live field on Cancel. What must survive is the target's identity in
// the registry, so contents are replaced and not the object. Null arguments or the same field
// twice do nothing.
void TFormPropsVar::Crearcopiavar(TVariableQue* VOri, TVariableQue* VDes)
{
    if (!VOri || !VDes || VOri == VDes) return;
    TEstudioQue* e = DameEstudio();
    // The copy goes through model functions that may mark the study as modified. The state found
    // here is put back at the end, so opening, moving on or cancelling does not by itself count as
    // a change.
    const bool fModificado = e && e->fModificado;
    const int l = Idioma();
    // A destination that shares another field's codes takes lists of its own
    // first, so the other field's entries are never freed.
    if (VDes->CodigosEnlazados()) VDes->NuevosCodigosPropios();
    VaciaCopiaCampo(*VDes, l, false);
    // 1 to 3; the texts of the editing language stay in their place, so a
    // restore writes the same study.
    auto copiaTxt = [l](const auto& o, auto& d) {
        // A missing entry and an empty one are kept apart: if the source has no text for the
        // language, the target's entry is removed instead of being stored as empty.
        if (IndiceTxt(o, l) >= 0) GuardaTxt(d, l, RetornaTxt(o, l));
        else BorraTxtIdioma(d, l);
    };
    copiaTxt(VOri->ilTexExt, VDes->ilTexExt);
    copiaTxt(VOri->ilplaceholder, VDes->ilplaceholder);
    VDes->sNomVar = VOri->sNomVar;
    VDes->Tipo = VOri->Tipo;
    CopiaPropiedadesVariable(*VOri, *VDes);
    // The name has just been assigned directly, so the name index may be out of date. That matters
    // when the target is a registered field, as on Cancel; the backup has no place in the registry
    // and its name affects no lookup.
    if (IndiceRegistro(VDes) >= 0) InvalidaIndiceVariables();
    // 4 and 5: linked codes are shared again, never copied
    if (!VOri->sVarEnlaceCod.isEmpty()) {
        // The owner of the codes is found by name at this moment. Linking is skipped if it is not
        // found or is one of the two fields being copied, but the link name is copied in either
        // case.
        TVariableQue* o = DameVariable(BuscaVariable(VOri->sVarEnlaceCod));
        if (o && o != VDes && o != VOri) VDes->EnlazaCodigos(*o);
        VDes->sVarEnlaceCod = VOri->sVarEnlaceCod;
    } else {
        CopiaCodigosVariable(*VOri, *VDes);
    }
    CopiaGruposYReferencias(*VOri, *VDes);
    // 7
    CopiaRotacionesCampo(*VOri, *VDes);
    // 8 and 9
    CopiaTextosVariable(*VOri, *VDes);
    CopiaLogicaVariable(*VOri, *VDes);
    // The backup, unlike a type change, keeps the controls' system flag.
    for (int i = 0; i < VDes->Controles.Count() && i < VOri->Controles.Count(); ++i)
        VDes->Controles[i]->fSistema = VOri->Controles[i]->fSistema;
    // 10
    if (VDes->Tipo != tvAlf) {
        // CalculaTamCamGra adjusts the lengths it is given, so it works on local copies and the
        // source field keeps its own. The adjusted lengths and the size are stored in the target
        // together.
        int nLon1 = VOri->nLon1, nLon2 = VOri->nLon2;
        VDes->nTamCamGra = CalculaTamCamGra(-1, nLon1, nLon2, VOri);
        VDes->nLon1 = nLon1;
        VDes->nLon2 = nLon2;
    }
    if (e) e->fModificado = fModificado;
}

// The way out for the Cancel button, Escape and the close box, since QDialog sends the last two
// here. Restoring from VDes also undoes what the sub-editors changed directly in the field. The
// open views may already show an edited name, so they get the restored one again. Without a
// backup, the dialog closes and leaves the field as it stands.
void TFormPropsVar::reject()
{
    TVariableQue* v = Variable();
    if (v && VDes) {
        Crearcopiavar(VDes.get(), v);
        v = Variable();
        if (fArbol) {
            NombrarEnVistasApp(VDes->nEle, nVar, v->sNomVar);
            IconoEnVistasApp(nVar);
        }
    }
    ilcuotas.clear();
    QDialog::reject();
}

void TFormPropsVar::btnCancelarClick() { reject(); }

void TFormPropsVar::keyPressEvent(QKeyEvent* e)
{
    // The comparison is exact, so Alt together with Ctrl or Shift is not taken. The left and right
    // arrows are swallowed even when their button is hidden, while other keys go to QDialog, which
    // needs Enter and Escape.
    if (e->modifiers() == Qt::AltModifier) {
        switch (e->key()) {
        case Qt::Key_Home: Navegar(navPrimero); return;
        case Qt::Key_End: Navegar(navUltimo); return;
        case Qt::Key_Left:
            if (!btnAnterior->isHidden()) Navegar(navAnterior);
            return;
        case Qt::Key_Right:
            if (!btnSiguiente->isHidden()) Navegar(navSiguiente);
            return;
        default: break;
        }
    }
    QDialog::keyPressEvent(e);
}

void TFormPropsVar::NombrarEnVistas()
{
    TVariableQue* v = Variable();
    if (!v || !fArbol) return;
    NombrarEnVistasApp(v->nEle, nVar, EdtNombre->text());
}

// Stores the current field and moves to another that this dialog can edit. At the matching end of
// the list it returns before storing anything. Past that point the current field is saved even if
// no suitable target turns up, in which case the result is false and the same field stays on show.
bool TFormPropsVar::Navegar(TDireccion d)
{
    TVariableQue* v = Variable();
    if (!v) return false;
    const int nUltimo = NumVariables() - 1;
    if ((d == navPrimero || d == navAnterior) && nVar == 0) return false;
    if ((d == navSiguiente || d == navUltimo) && nVar == nUltimo) return false;
    if (!ComprobarNombreVariable(EdtNombre->text(), nVar, sVarKind) || !GuardarVar()) return false;
    v = Variable();
    if (fArbol) NombrarEnVistas();
    if (v->sNomVar != EdtNombre->text()) {
        v->sNomVar = EdtNombre->text();
        InvalidaIndiceVariables();
    }
    // Decides which fields the arrows stop at: outside a grid cell (nCuadro at -1), not part of a
    // semi-open pair, without the "SIND_" prefix, and with a method below 5 or equal to 16. A
    // field with method 4 qualifies, one with 7 is skipped.
    auto califica = [](const TVariableQue* w) {
        return w && w->nCuadro == -1 && (w->Metodo < 5 || w->Metodo == 16) && w->sVarAbiertas.isEmpty() &&
               w->sVarSemiabierta.isEmpty() && !w->sNomVar.startsWith(QLatin1String("SIND_"));
    };
    int nDestino = -1;
    switch (d) {
    case navPrimero:
        for (int i = 0; i <= nUltimo && nDestino < 0; ++i)
            if (califica(DameVariable(i))) nDestino = i;
        break;
    case navAnterior:
        for (int i = nVar - 1; i >= 0 && nDestino < 0; --i)
            if (califica(DameVariable(i))) nDestino = i;
        break;
    case navSiguiente:
        for (int i = nVar + 1; i <= nUltimo && nDestino < 0; ++i)
            if (califica(DameVariable(i))) nDestino = i;
        break;
    case navUltimo:
        for (int i = nUltimo; i >= 0 && nDestino < 0; --i)
            if (califica(DameVariable(i))) nDestino = i;
        break;
    }
    if (nDestino < 0) return false;
    TVariableQue* w = DameVariable(nDestino);
    // The backup object is created once and reused. Overwriting it means that Cancel after a move
    // restores just the field now on show; the one left behind keeps what GuardarVar stored. The
    // copy must be taken before the new field can be edited.
    if (!VDes) VDes = std::make_unique<TVariableQue>(QStringLiteral("%copia%"), w->Tipo);
    Crearcopiavar(w, VDes.get());
    MostrarVar(w);
    return true;
}

// ---- Sub-editors ----

void TFormPropsVar::AplicarSiSegunda()
{
    // When the sub-editor was opened by the second key, closing it also accepts this dialog.
    // Starting a timer instead of calling btnAceptarClick lets the click handler and
    // AbrirSegundaTecla finish first, so the dialog is not closed from within them.
    if (fSegundaActiva) Timer1->start();
}

// New codes can change which methods are on offer, so the list is rebuilt and the numbers derived
// again, then written straight to the field. The lengths come the other way, from the field to the
// boxes, with signals blocked so that LongitudesChange does not recompute the size. Fields that
// share these codes by name then receive the same lengths; a field that borrows its codes stops
// before that, since others follow the owner and not it.
void TFormPropsVar::DespuesDeCodigos()
{
    TVariableQue* v = Variable();
    if (!v) return;
    CargarMetodos();
    ComboMetodoChange();
    v->Metodo = EdtMetodo->value();
    v->SubMetodo = EdtSubMetodo->value();
    {
        const QSignalBlocker b1(EdtLon1), b2(EdtLon2);
        EdtTamCamGra->setValue(v->nTamCamGra);
        EdtLon1->setValue(v->nLon1);
        EdtLon2->setValue(v->nLon2);
    }
    if (!v->sVarEnlaceCod.isEmpty()) return;
    for (int i = 0; i < NumVariables(); ++i) {
        TVariableQue* w = DameVariable(i);
        if (w && w != v && MismoNombre(w->sVarEnlaceCod, v->sNomVar)) {
            w->nTamCamGra = v->nTamCamGra;
            w->nLon1 = v->nLon1;
            w->nLon2 = v->nLon2;
        }
    }
}

void TFormPropsVar::btnCodigosClick()
{
    if (EditarCodigosCampo(this, nVar)) {
        if (TVariableQue* v = Variable()) btnCodigos->SetTag(Marca(v->Codigos->Count() > 0));
        DespuesDeCodigos();
    }
    AplicarSiSegunda();
}

void TFormPropsVar::btnSaltosClick()
{
    // The editor's result doubles as the new tag: a non-zero value is set on the button and 0
    // leaves the mark as it was. The filter, control, default value, auxiliary text, condition and
    // rotation handlers follow the same pattern.
    if (const int n = EditarSaltosCampo(this, nVar)) btnSaltos->SetTag(n);
    AplicarSiSegunda();
}

void TFormPropsVar::btnFiltrosClick()
{
    if (const int n = EditarFiltrosCampo(this, nVar)) btnFiltros->SetTag(n);
    AplicarSiSegunda();
}

void TFormPropsVar::btnControlesClick()
{
    if (const int n = EditarControlesCampo(this, nVar)) btnControles->SetTag(n);
    AplicarSiSegunda();
}

void TFormPropsVar::btnValDefClick()
{
    const TVariableQue* v = Variable();
    if (const int n = EditarValDefCampo(this, nVar, v && v->Tipo == tvExpAri)) btnValDef->SetTag(n);
    AplicarSiSegunda();
}

void TFormPropsVar::btnReferenciasClick()
{
    QVariantMap p{{QStringLiteral("ilVar"), ListaUnaVariable(nVar)}, {QStringLiteral("fAcep"), false}};
    AbrirEditorCampo(this, QStringLiteral("TFormRefTabVar"), Tr("Referencias"), p);
    // fAcep went in as false, so the mark is recalculated just when the dialog has set it to true,
    // and from the field's actual list rather than from a returned value.
    if (p.value(QStringLiteral("fAcep")).toBool())
        if (TVariableQue* v = Variable()) btnReferencias->SetTag(Marca(v->RefTabs.Count() > 0));
}

void TFormPropsVar::btnTextosAuxClick()
{
    if (const int n = EditarTextosAuxCampo(this, nVar)) btnTextosAux->SetTag(n);
    AplicarSiSegunda();
}

void TFormPropsVar::btnOcultarClick()
{
    // Here the editor works on the text held in the form, not on the field. The condition reaches
    // the field when GuardarVar compiles it, so reopening the editor before that shows the text in
    // progress.
    if (const int n = EditarCondicionOcultar(this, sCondOculta)) btnOcultar->SetTag(n);
    AplicarSiSegunda();
}

void TFormPropsVar::btnHabilitarClick()
{
    const TVariableQue* v = Variable();
    if (const int n = EditarCondicionHabilitar(this, sCondHabil, v ? v->nNumVar : -1)) btnHabilitar->SetTag(n);
}

void TFormPropsVar::btnRotacionClick()
{
    if (const int n = EditarRotacionCampo(this, nVar)) btnRotacion->SetTag(n);
}

void TFormPropsVar::btnAyudaVarClick()
{
    TVariableQue* v = Variable();
    if (!v) return;
    const int l = Idioma();
    QString s = v->RetornaAyuda(l);
    // Prepares the text for the HTML editor: double quotes get a backslash in front and CRLF line
    // ends become <br>. The edited text comes back in the same variable, and an empty one is
    // treated as a wish to remove the help.
    s.replace(QLatin1Char('"'), QLatin1String("\\\""));
    s.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    if (!EditarHTMLApp(s, v->sClase)) return;
    v = Variable();
    if (!v) return;
    if (!s.isEmpty()) {
        v->GuardaAyuda(l, s);
        btnAyudaVar->SetTag(1);
    } else {
        v->BorraAyuda();
        btnAyudaVar->SetTag(2);
    }
}

void TFormPropsVar::btnSemiabiertaClick()
{
    if (MostrarMensajeSiNo(Tr("¿Desea convertir la variable actual en semiabierta?"), windowTitle()) == nResNo) return;
    // The flag must be set before reject, because the dialog ends there and whoever opened it can
    // then read fCambiaASemi. Going out through reject restores the field first, so unsaved edits
    // are not carried into the conversion.
    fCambiaASemi = true;
    reject();
}

bool TFormPropsVar::AbrirSegundaTecla()
{
    static const QString sCodigos = QStringLiteral("DSFTVEXL");
    // The length test is needed as well as contains, because an empty text counts as contained in
    // any string. It also makes the character access in the switch valid.
    if (sSegundatecla.size() != 1 || !sCodigos.contains(sSegundatecla)) return false;
    // Raised around the click handlers alone. They run the sub-editor and, on return,
    // AplicarSiSegunda sees the flag and schedules acceptance; a later click by the user finds it
    // lowered and leaves the dialog open.
    fSegundaActiva = true;
    switch (sSegundatecla[0].unicode()) {
    case 'D': btnCodigosClick(); break;
    case 'S': btnSaltosClick(); break;
    case 'F': btnFiltrosClick(); break;
    case 'T': btnControlesClick(); break;
    case 'V': btnValDefClick(); break;
    case 'E': btnReferenciasClick(); break;
    case 'X': btnTextosAuxClick(); break;
    case 'L': btnOcultarClick(); break;
    default: break;
    }
    fSegundaActiva = false;
    return true;
}

void TFormPropsVar::Timer1Timer()
{
    Timer1->stop();
    btnAceptarClick();
}

void TFormPropsVar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog gets a show event each time it appears, so this flag limits the automatic opening
    // to the first one. The zero timer lets the dialog finish showing before a sub-editor opens on
    // top of it.
    if (fSegundaHecha) return;
    fSegundaHecha = true;
    if (!sSegundatecla.isEmpty()) QTimer::singleShot(0, this, [this] { AbrirSegundaTecla(); });
}

// The type change and Activarcomponentes: CambioTipoCampo.cpp

// ---- Checks and storing ----

void TFormPropsVar::LongitudesChange()
{
    // For a metric number with decimals the size is both parts plus one place for the separator: 5
    // and 2 give 8. With no decimals, or for another type, it is the first length alone. Loading
    // is excluded so that the recorded size of the field is shown as stored.
    if (fMostrando) return;
    const TVariableQue* v = Variable();
    const bool fDecimales = v && v->Tipo == tvNumMet && EdtLon2->value() > 0;
    EdtTamCamGra->setValue(fDecimales ? EdtLon1->value() + EdtLon2->value() + 1 : EdtLon1->value());
}

void TFormPropsVar::btnCalcularClick()
{
    TVariableQue* v = Variable();
    if (!v) return;
    const QString sValores = EdtValores->text();
    if (!sValores.isEmpty() && !EsReferenciaTabla(sValores, false) && !LeeValoresPermitidos(v->Tipo, sValores, true)) {
        MostrarMensajeAviso(Tr("Error en valores permitidos"), windowTitle());
        return;
    }
    // CalculaTamCamGra reads the allowed values and the intro value from the field, so the edited
    // ones are lent to it and the old ones put back right after. There must be no return between
    // the two, or a mere calculation would leave unsaved values in the field. GuardarVar also
    // calls this method before storing the lengths.
    const QString sValAnt = v->sValores, sIntroAnt = v->sValIntro;
    v->sValores = sValores;
    v->sValIntro = EdtValIntro->text();
    int nLon1 = EdtLon1->value(), nLon2 = EdtLon2->value();
    const int nTam = CalculaTamCamGra(-1, nLon1, nLon2, v);
    v->sValores = sValAnt;
    v->sValIntro = sIntroAnt;
    // Setting the lengths would otherwise run LongitudesChange and replace the calculated size
    // with the plain sum of the two parts.
    const QSignalBlocker b1(EdtLon1), b2(EdtLon2);
    EdtLon1->setValue(nLon1);
    EdtLon2->setValue(nLon2);
    EdtTamCamGra->setValue(nTam);
}

// Checks the controls without storing them and returns at the first failure. Text problems are
// handed to GuardarVar in sMensaje. The tests run with the type selected in the combo, not the one
// stored, since the field may be about to change type.
bool TFormPropsVar::ComprobarDatos(QString& sMensaje)
{
    sMensaje.clear();
    // 1
    EdtNombre->setText(EdtNombre->text().toUpper());
    const QString sNombre = EdtNombre->text();
    if (!EsNombreValido(sNombre)) {
        sMensaje = MensajeNombreIncorrecto(sNombre);
        return false;
    }
    // 2
    if (ComboColumnas->currentIndex() == 2 && iltemporal.IsEmpty()) {
        sMensaje = Tr("No se han definido las posiciones para el tipo de visualización \"óptimo\"");
        return false;
    }
    TVariableQue* v = Variable();
    if (!v) return false;
    // 3: the rest with the type chosen
    const TTipoVar tAnt = v->Tipo;
    const int nTipo = ComboTipo->currentIndex() >= 0 ? ComboTipo->currentIndex() + 1 : int(tAnt);
    v->Tipo = TTipoVar(nTipo);
    // Puts the real type back when the function ends by whichever of its returns. The field has to
    // carry the chosen type meanwhile because ValidaRespuestaVar receives just the index and looks
    // at the field itself.
    struct TRestaura {
        TVariableQue* v;
        TTipoVar t;
        ~TRestaura() { v->Tipo = t; }
    } restaura{v, tAnt};
    // 4
    const QString sIntro = EdtValIntro->text();
    // A date field accepts the word DATE and a time field TIME, in upper or lower case, as intro
    // value. Other texts must be a valid answer for the field.
    const bool fPalabra = (nTipo == tvFec && sIntro.compare(QLatin1String("DATE"), Qt::CaseInsensitive) == 0) ||
                          (nTipo == tvHor && sIntro.compare(QLatin1String("TIME"), Qt::CaseInsensitive) == 0);
    if (!fPalabra && !ValidaRespuestaVar(sIntro, nVar)) {
        sMensaje = Tr("Valor de Intro incorrecto");
        return false;
    }
    // 5
    const QString sValores = EdtValores->text();
    const bool fEntero = nTipo == tvCatNom || nTipo == tvMul || nTipo == tvNumOrd;
    if (!sValores.isEmpty() && !EsReferenciaTabla(sValores, true)) {
        // For integer types "1_5;9" passes; a decimal separator, a negative number or an end above
        // 2147483647 does not. Metric numbers are limited by digit count instead. The list has to
        // be read completely by its parser before the pieces are measured, and a reference to an
        // auxiliary table skips these tests.
        const bool fBien = !(fEntero && sValores.contains(FormatoRegional().DecimalSeparator)) &&
                           LeeValoresPermitidos(nTipo, sValores, false) &&
                           (!fEntero || EnterosEnRango(sValores)) && (nTipo != tvNumMet || RealesEnRango(sValores));
        if (!fBien) {
            sMensaje = Tr("Error en valores permitidos");
            return false;
        }
    }
    // 6
    if (EsNumerico(nTipo) && CaptionElegido() == QLatin1String(kMetSlider)) {
        const QString sRango = Tr("El rango especificado no es válido");
        const QString sDecimales = Tr("Debe especificar un rango con decimales para este tipo de método");
        if (sValores.isEmpty()) {
            MostrarMensajeAviso(nTipo == tvNumMet ? sRango + QLatin1Char('\n') + sDecimales : sRango, windowTitle());
            return false;
        }
        // A slider needs its two ends, written as one range: "0_10" gives 0 and 10. What follows
        // the first underscore must read entirely as a number, so a list such as "0_10;20" is
        // refused here although it is valid as a list of allowed values.
        const qsizetype p = sValores.indexOf(QLatin1Char('_'));
        double dMin = 0, dMax = 0;
        if (p < 0 || !LeeNumero(sValores.left(p), dMin) || !LeeNumero(sValores.mid(p + 1), dMax)) {
            MostrarMensajeAviso(sRango, windowTitle());
            return false;
        }
        if (nTipo == tvNumMet && (dMin == -99999 || dMax == -99999)) {
            MostrarMensajeAviso(sDecimales, windowTitle());
            return false;
        }
    }
    // 7
    const int nLon = EsNumerico(nTipo) ? EdtLon1->value() + EdtLon2->value() + 2 : EdtLon1->value();
    // Numeric fields have two places of slack over the sum of both parts. With 5 and 2 the limit
    // is 9, so the 8 that LongitudesChange sets passes. For other types the recorded size may
    // equal the length but not exceed it.
    if (nLon < EdtTamCamGra->value()) {
        sMensaje = Tr("El tamaño del campo de grabación nunca puede ser superior a la longitud del campo");
        return false;
    }
    return true;
}

bool TFormPropsVar::CodigosCuotaSinCambios() const
{
    const TVariableQue* v = Variable();
    if (!v) return false;
    // Both lists are sorted, so reordering the codes is not a change: 3, 1, 2 still matches 1, 2,
    // 3. Adding, removing or renumbering a code is one, while a new label is not, because labels
    // are handled by RenombraEtiquetasCuotas.
    QStringList slAhora, slAntes;
    for (const auto& c : *v->Codigos) slAhora << c->DefCod;
    for (const TElemCuot& e : ilcuotas) slAntes << e.Valor;
    slAhora.sort();
    slAntes.sort();
    return slAhora == slAntes;
}

// A condition that does not compile keeps its text without code, silently.
void TFormPropsVar::GuardarCondicion(std::unique_ptr<TExpComp>& exp, const QString& sTexto, bool fCheck)
{
    // The old expression is dropped before anything else, so blank text, or a field hidden or
    // enabled outright (fCheck), ends with no condition at all. A macro identifier is kept as text
    // and not compiled.
    exp.reset();
    if (sTexto.trimmed().isEmpty() || fCheck) return;
    exp = std::make_unique<TExpComp>();
    exp->sCondicion = sTexto;
    if (!EsIdentificadorMacro(sTexto)) CompilaCondicionTexto(sTexto, exp->sCodComp, exp->mst);
}

// Brings quota descriptions up to date after code labels change. Labels are paired through the
// code value, which stays the same: if code 2 goes from Norte to Sur, "P1=Norte" becomes "P1=Sur".
// It needs the snapshot from MostrarVar, and the field's new name must already be in the
// descriptions.
void TFormPropsVar::RenombraEtiquetasCuotas(TVariableQue& v)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    for (int c = 0; c < v.Codigos->Count(); ++c) {
        const QString sValor = v.Codigos->GetItems(c)->DefCod;
        const QString sNueva = RetornaTextoCodigoCitado(nVar, c);
        for (TElemCuot& x : ilcuotas)
            if (x.Valor == sValor) x.desnew = sNueva;
    }
    for (const TElemCuot& x : ilcuotas) {
        // An empty new label means that no present code has that value, and an equal one needs no
        // work; both are left alone.
        if (x.desnew.isEmpty() || x.desnew == x.Desant) continue;
        const QRegularExpression re = ReTermino(v.sNomVar, x.Desant);
        for (const auto& q : e->ListaCuotas) {
            // The description alone is not enough, as two codes could carry the same label. The
            // quota's condition must also name this field with this code value.
            if (!q->sDescrip.contains(re) || !CondicionNombraCodigo(q->sCondicion, v.sNomVar, x.Valor)) continue;
            q->sDescrip.replace(re, v.sNomVar + u'=' + x.desnew);
        }
    }
    ilcuotas.clear();
}

// Gives the new lengths to the cell fields of the sharing-out subtables that name this field in
// sReparto. Cells are found by name: row 3 of table T is "T_3" when there are fewer than two
// subtables, and "T_S_3" for subtable S when there are more. Names with no field behind them are
// skipped.
void TFormPropsVar::PropagaRepartos(const TVariableQue& v)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    for (const auto& t : e->ListTablasItems)
        for (const auto& s : t->ilSubtablas) {
            if (s->Tipotabla != nTablaReparto || !MismoNombre(s->sReparto, v.sNomVar)) continue;
            for (int r = 1; r <= t->CuentaTextos(); ++r) {
                const QString sFila = QString::number(r);
                const QString sCelda = t->ilSubtablas.Count() < 2 ? QString(t->sNomTabla + u'_' + sFila)
                                                                  : QString(t->sNomTabla + u'_' + s->sNombre + u'_' + sFila);
                if (TVariableQue* w = DameVariable(BuscaVariable(sCelda))) {
                    w->nTamCamGra = v.nTamCamGra;
                    w->nLon1 = v.nLon1;
                    w->nLon2 = v.nLon2;
                }
            }
        }
}

// Writes the form to the live field, or returns false with the field unchanged if ComprobarDatos
// refuses. The size is calculated before it is stored, and the rename comes before the quotas and
// their labels, which rely on the new name. The type is not written here; that belongs to
// CambiarTipo.
bool TFormPropsVar::GuardarVar()
{
    QString sMensaje;
    if (!ComprobarDatos(sMensaje)) {
        MostrarMensajeAviso(sMensaje.isEmpty() ? Tr("Existen algunos datos incorrectos") : sMensaje, windowTitle());
        return false;
    }
    // 1
    btnCalcularClick();
    TVariableQue* v = Variable();
    if (!v) return false;
    const int l = Idioma();
    // 2
    const QString sNuevo = EdtNombre->text();
    if (v->sNomVar != sNuevo) {
        v->sNomVar = sNuevo;
        InvalidaIndiceVariables();
    }
    // A second comparison, against the name as loaded: the first one corrects the field and the
    // index, this one has the old name replaced elsewhere. sVarAnt moves on so that another store
    // in the same session does not repeat the rename, and v is fetched again after the outside
    // call.
    if (sNuevo != sVarAnt) {
        RenombraVariable(sVarAnt, sNuevo, 0);
        sVarAnt = sNuevo;
        v = Variable();
    }
    // 3
    if (v->nCuotas >= 0) {
        AgrupaCuotas();
        GeneraCuotasCompletas();
    }
    // 4
    GuardaTxtSiCambia(v->ilTexExt, l, EdtTextoExtra->text());
    // checkedId gives -1 when no button is checked, which is stored as 0, the normal order.
    v->Orden = std::max(0, RadioOrden->checkedId());
    v->nTamCamGra = EdtTamCamGra->value();
    v->sValIntro = EdtValIntro->text();
    v->sValores = EdtValores->text();
    v->nLon1 = EdtLon1->value();
    v->nLon2 = EdtLon2->value();
    v->Metodo = EdtMetodo->value();
    v->SubMetodo = EdtSubMetodo->value();
    v->fNecesarea = ChkImprescindible->isChecked();
    v->fBotones = CaptionElegido() == QLatin1String(kMetBotones);
    // 5
    if (Visible(PanelPlaceholder)) GuardaTxtSiCambia(v->ilplaceholder, l, EdtPlaceholder->text());
    else v->ilplaceholder.Clear();
    v->sArbol = sArbol;
    // 6
    v->sExtenfich.clear();
    // Everything about capture is cleared before the chosen entry sets its flag. At most one of
    // the six flags ends up on, and a field changed from video to "Desactivado", or no longer
    // alphanumeric, keeps no sizes or limits behind.
    v->nLimiteMB = v->nTamXImg = v->nTamYImg = v->nCalidad = 0;
    v->fGrabar = v->fGrabarimg = v->fGrabarvid = v->fEscritura = v->fSubirFicheros = v->fQR = false;
    if (v->Tipo == tvAlf) {
        switch (ComboMultimedia->currentIndex()) {
        case 1: v->fGrabar = true; break;
        case 2: v->fGrabarimg = true; break;
        case 3: v->fGrabarvid = true; break;
        case 4: v->fEscritura = true; break;
        case 5: v->fSubirFicheros = true; break;
        case 6: v->fQR = true; break;
        default: break;
        }
        if (v->fGrabarimg || v->fGrabarvid) {
            v->nTamXImg = nTamXImg;
            v->nTamYImg = nTamYImg;
            v->nCalidad = nCalidad;
        } else if (v->fSubirFicheros) {
            v->sExtenfich = sExtFich;
            v->nTamXImg = nTamXImg;
            v->nTamYImg = nTamYImg;
            v->nLimiteMB = nLimitemb;
        }
    }
    // 7
    v->fTarjeta = ChkTarjeta->isChecked() && Visible(ChkTarjeta);
    if (v->fTarjeta) {
        // A zero is read as "not set yet" and becomes 80, while other values are kept. Turning the
        // card off clears both numbers, so turning it on again starts from 80.
        if (v->nTarjetaX == 0) v->nTarjetaX = 80;
        if (v->nTarjetaY == 0) v->nTarjetaY = 80;
    } else {
        v->nTarjetaX = v->nTarjetaY = 0;
    }
    // 8
    v->fEstandar = ChkEstandar->isChecked() && Visible(ChkEstandar);
    v->fIdentificativa = ChkIdentificativa->isChecked();
    // 9
    v->nNumdiv = -1;
    // The reverse of the loading step: "Definido" stores the number typed, "Óptimo" stores -2
    // along with the layout, and the rest -1. An empty box does not convert and so falls back to
    // -1. If the chosen method hides the panel, -1 is stored whatever the combo says.
    if (Visible(PanelFilasCol)) {
        if (ComboColumnas->currentIndex() == 1) {
            bool fOk = false;
            const int n = EdtNumDiv->text().toInt(&fOk);
            v->nNumdiv = fOk ? n : -1;
        } else if (ComboColumnas->currentIndex() == 2) {
            v->nNumdiv = -2;
            CopiaPosiciones(iltemporal, v->ilPosiciones);
        }
    }
    // 10
    v->nPosicionTextoCod = ComboPosTexto->currentIndex() <= 0 ? -1 : ComboPosTexto->currentIndex();
    // 11
    v->fBusqueda = ChkBusqueda->isChecked() && Visible(ChkBusqueda);
    // An option the current method hides is stored as off even if its box is still checked, so
    // nothing remains active that the user cannot see. The maximum follows the option and returns
    // to 0 with it.
    v->fOrden = Visible(ChkOrden) && ChkOrden->isChecked();
    v->nmaxorden = v->fOrden ? EdtMaxOrden->value() : 0;
    // 12
    v->fOculta = ChkOculta->isChecked();
    v->fHabil = ChkHabil->isChecked();
    v->fNumerar = ChkNumerar->isChecked();
    v->nOrdenNumerar = v->fNumerar ? std::max(0, ComboNumerar->currentIndex()) : 0;
    v->fNoOscurecer = ChkNoAlternar->isChecked() && Visible(ChkNoAlternar);
    v->fprohibidas = ChkProhibidas->isChecked() && Visible(ChkProhibidas);
    // 13
    GuardarCondicion(v->Oculta, sCondOculta, v->fOculta);
    GuardarCondicion(v->Habil, sCondHabil, v->fHabil);
    // 14
    v->nMayusculas = Visible(ComboGuardado) ? std::max(0, ComboGuardado->currentIndex()) : 0;
    // 16
    if (v->nCuotas >= 0) RenombraEtiquetasCuotas(*v);
    // 17
    PropagaRepartos(*v);
    // 15 and 18
    if (fArbol) IconoEnVistasApp(nVar);
    return true;
}

// Rebuilds the filter that skips the question when none of its codes can be shown. The earlier
// generated one is removed first, before any return, so switching the option off or clearing the
// codes also gets rid of it.
void TFormPropsVar::FiltroCondicionesCodigos()
{
    TVariableQue* v = Variable();
    if (!v) return;
    // Runs from the end because Delete shifts the later filters down. Both the system flag and the
    // description must match, so a filter the user wrote with the same text is kept.
    for (int i = v->Filtros.Count() - 1; i >= 0; --i)
        if (v->Filtros[i]->fSistema && v->Filtros[i]->sDescrip == sFiltroCodigos) v->Filtros.Delete(i);
    if (v->Codigos->Count() == 0 || ChkFilCodApp() == 0) return;
    QStringList slCond;
    for (const auto& c : *v->Codigos) {
        const QString s = c->sCondicion.trimmed();
        // One code without a condition is available in every case, so the question can never run
        // out of codes and needs no filter.
        if (s.isEmpty()) return;
        const QString sPar = u'(' + s + u')';
        if (!slCond.contains(sPar)) slCond << sPar;
    }
    // Conditions A and B give "NO ((A) O (B))". The brackets around each one keep its own
    // operators from mixing with the joining O, and a condition repeated in several codes appears
    // once.
    NuevoFiltro(nVar, QStringLiteral("?"), QStringLiteral("NO (") + slCond.join(QStringLiteral(" O ")) + u')',
                sFiltroCodigos, sVarKind, -1);
    // The filter just added is taken to be the last one, and marking it as a system filter is what
    // lets the next run find and replace it.
    PonSistemaFiltro(nVar, NumFiltros(nVar, sVarKind) - 1, sVarKind, true);
}

// Stores the field in a fixed order: quota codes, pending type change, name, method, data, then
// the work that spans the study. A failed step returns with the dialog still open. The quota check
// comes first because the steps after it write to the field, and storing empties the snapshot it
// compares with.
void TFormPropsVar::btnAceptarClick()
{
    TVariableQue* v = Variable();
    if (!v) return;
    // 1
    if (v->nCuotas != -1 && !CodigosCuotaSinCambios()) {
        MostrarMensajeAviso(Tr("La variable es de cuotas y ha sufrido modificaciones en sus códigos. Elimine las "
                               "cuotas antes de realizar los cambios en la variable."),
                            v->sNomVar);
        return;
    }
    // 2
    const int i = ComboTipo->currentIndex();
    // A type still pending is applied here in two steps: the form is saved under the old type,
    // then CambiarTipo converts the field. The short circuit stops the conversion if saving fails,
    // and either failure leaves the dialog open.
    if (i >= 0 && TTipoVar(i + 1) != v->Tipo && !(GuardarVar() && CambiarTipo())) return;
    // 3
    if (!ComprobarNombreVariable(EdtNombre->text(), nVar, sVarKind)) return;
    // 4
    v = Variable();
    if (!v) return;
    if (fArbol) {
        NombrarEnVistas();
        if (v->sNomVar != EdtNombre->text().toUpper()) {
            v->sNomVar = EdtNombre->text().toUpper();
            InvalidaIndiceVariables();
        }
    }
    // 5
    ComboMetodoChange();
    // 6
    if (!GuardarVar()) return;
    // Renumbers the fields with their position in the registry before the generated filter is
    // built and the dialog closes.
    for (int n = 0; n < NumVariables(); ++n)
        if (TVariableQue* w = DameVariable(n)) w->nNumVar = n;
    FiltroCondicionesCodigos();
    ilcuotas.clear();
    // Closes without touching VDes: the backup is copied back by reject alone, so what was stored
    // above stays.
    accept();
}
