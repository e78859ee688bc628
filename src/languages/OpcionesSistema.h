#pragma once
// The system options as vorlith.json holds them: what the tabs "Cuestionario",
// "Pregunta", "Campo", "Tablas de items", "Estilos", "Campos ID", "CSS" and
// "Palabras prohibidas" of the options dialog show, read from a parsed
// settings document with the defaults of each key and written back into it.
// No widgets: the dialog fills its controls from these values.
#include "common/EstilosTexto.h"
#include "common/JsonUtil.h"
#include "model/TEstilo.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The default display method of one answer type as its controls show it.
// Type numbers 1 to 5: categorical, multiple, metric, ordinal, alphanumeric.
enum class TItemMetodo { Ninguno, CuadroTexto, CuadroMultilinea, BotonesRadio, Botones, Desplegable, Lista, Slider };

struct TMetodoTipo {
    TItemMetodo item = TItemMetodo::Ninguno;   // the "Método" drop-down
    int nOrientacion = -1;                     // "Visualización": 0 vertical, 1 horizontal, -1 hidden
    bool fTextoExtra = false;                  // "Ver texto extra"
    bool fTextoExtraVisible = false;
    bool fNoOscuro = false;                    // "No alternar colores"
    bool fBotones = false;                     // the hidden "Mostrar botones" box
    // The numbers the type was read with: written back when no item is chosen.
    int nMetLeido = 0;
    int nSubmetLeido = 0;
};

// The items of a type's "Método" drop-down, in order, and their texts.
const std::vector<TItemMetodo>& ItemsMetodoTipo(int nTipo);
QString TextoItemMetodo(int nTipo, TItemMetodo item);
// "cat", "mul", "nummet", "numord", "alf" for the types 1 to 5.
QString PrefijoMetodoTipo(int nTipo);

// From the stored numbers to the controls (the drop-downs, the box and what
// they show); "No alternar colores" is left as it is.
void CargaMetodoCampo(int nTipo, int nMet, int nSubmet, bool fBotones, TMetodoTipo& m);
// From the controls to the numbers: method, sub-method, buttons flag.
struct TNumerosMetodo {
    int nMet = 0;
    int nSubmet = 0;
    bool fBotones = false;
};
TNumerosMetodo NumerosMetodo(int nTipo, const TMetodoTipo& m);
// Writes campo.<P>met, <P>submet, <P>noscuro and <P>botones of the five types.
void GuardaMetodosCampo(const std::array<TMetodoTipo, 5>& metodos, json::object& campo);

// One row of the identifier fields grid.
struct TCampoIDOpcion {
    QString sFuncion;
    QString sVariable;
    bool fActivo = false;
};
using TCamposIDOpciones = std::array<TCampoIDOpcion, 23>;
// The 23 functions with their default variables, all off.
TCamposIDOpciones CamposIDDefecto();
TCamposIDOpciones LeerCamposID(const json::object& doc);
json::array EscribirCamposID(const TCamposIDOpciones& campos);

// The "estilos" array; a non-object element is skipped.
std::vector<TEstilo> LeerEstilosOpciones(const json::object& doc);
json::array EscribirEstilosOpciones(const std::vector<TEstilo>& estilos);
// The nine styles made from the font keys of an old settings file.
std::vector<TEstilo> ConvierteFuentesEstilos(const json::object& doc);
// The effects column of the styles grid: "Negrita;Cursiva;…".
QString EfectosEstilo(const TEstilo& e);

// A memo's lines joined with ";" (double quotes become single quotes, in the
// lines too; a line holding ";" is quoted), and the text split back honouring
// those quotes.
QString UnirLineasMemo(QStringList& slLineas);
QStringList DividirLineasMemo(const QString& sTexto);

struct TOpcionesSistema {
    // cuestionario
    QString sLongX = QStringLiteral("700"), sLongY = QStringLiteral("525");
    TColor nColPregActiva = 0xFFFFFF, nColPregInactiva = 0xFFFFFF, nColCampoActiva = 0x0000FF;
    enum TFondo { FondoColor, FondoImagen, FondoEstilo } nFondo = FondoColor;
    TColor nColFondo = 0xFFFFFF;
    QString sFondoImagen;
    int nFondoSize = 0, nFondoWidth = 0, nFondoHeight = 0, nFondoPosition = 0, nFondoRepeat = 0;
    QString sClaseFondo;
    QString sPlantilla;
    int nNuevaPag = 0;              // "Al final", "A continuación de la actual"
    QString sEstilo;                // "ESTANDAR", "MOBILE", "RWD" or none
    int nResolucion = 0;            // 3: "Personalizada"
    int nH = 800, nV = 480;
    int nEstiloPan = 4;             // "iPhone" … "Custom"
    int nTransicion = -1;           // "Ninguna", "Diapositiva", "Fundido"; -1 none chosen
    bool fChkAjustar = false, fChkCentrar = false, fChkFilCod = false;
    int nAutoguardado = 0;          // minutes, 0 to 500
    bool fOpcVisSiempre = false, fOcultaBarra = false;

    // pregunta
    QString sPorcentaje = QStringLiteral("33");
    QString sSepComponentes = QStringLiteral("1");
    bool fOrdenar = true;
    bool fColorFondoTrans = false;
    QString sClaseTexto, sClaseTextoDo, sClaseTextoDor, sClaseCampo;

    // respuesta: item indexes of the type drop-downs and the eight boxes
    int nTipCamp1 = 0, nTipCamp3 = 0;
    std::array<QString, 4> aCamp1 = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    std::array<QString, 4> aCamp2 = aCamp1;

    // campo
    int nTamRadio = 0;
    bool fTransColorCampo = false;
    bool fNeceCampo = true;
    std::array<TMetodoTipo, 5> metodos;

    // tablasitems
    int nTipoNormal = 0, nMetodoNormal = 0, nTipoValoracion = 0, nMetodoValoracion = 0, nTipoTexto = 0;
    bool fTextoMulti = false;
    QString sNLineasMulti = QStringLiteral("2");
    QString sValIntroNormal, sValIntroVal, sValIntroRep, sValIntroRan, sValIntroTexto;
    QString sNsValoracion, sNsReparto, sNsRanking, sNsTexto;
    QString sNcValoracion, sNcReparto, sNcRanking, sNcTexto;
    int nInterlineado = 2;
    TColor nColorInterlineado = 0;
    bool fNoOscuroTabla = false, fScroll = false;
    int nMay = 0;
    QString sPorEncab = QStringLiteral("20"), sPorPie = QStringLiteral("0"), sPorFilas = QStringLiteral("20"),
            sPorFilasDcha = QStringLiteral("20"), sAncho = QStringLiteral("100");
    bool fPlegado = false, fHoriz = false, fSepara = false, fRad = false;
    bool fNeceTabla = true;
    // "Encabezado", "Pie", "Columnas", "Filas", "Variable", "Título Subtablas"
    std::array<QString, 6> aEstilosTabla;
    // The styles the old keys name: field, item-table question, footer, columns, rows, sub-table titles.
    std::array<QString, 6> aEstilosAntiguos;

    // database
    QString sPathEstudios, sUrl;

    // the other members
    QString sFicheroCss, sFicheroCssRwd;
    QStringList slFicherosExternos, slPalabrasProhibidas;
    std::vector<TEstilo> estilos;
    bool fEstilosDeFuentes = false;   // built from the old font keys
    TCamposIDOpciones camposID = CamposIDDefecto();
};

// The options of a parsed settings document, with the defaults of every key.
TOpcionesSistema LeerOpcionesSistema(const json::object& doc);
// Writes the options into the document: the five sections and the members
// of the options anew, database.pathestudios and url set, every other member
// and database key as it was.
void EscribirOpcionesSistema(const TOpcionesSistema& o, json::object& doc);

// A style handed to and from the style editor through the dialog registry.
Q_DECLARE_METATYPE(TEstilo)
