#pragma once
// "Crear tabla" of the item-table editor without a window: the record of what
// the dialog shows, the check sequence over it and the working copies, the
// new table built from it, and its placement on a page with every answer
// field, the automatic row filter and the code groups.
#include "dialogs/itemtables/EstadoCuadro.h"
#include "dialogs/itemtables/ValidaCuadro.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TTablaitems;
class TSubTablaitems;
class TVariableQue;

// One row of the rows grid (columns 0 to 6 and the hidden cells).
struct TFilaCuadro {
    QString sNumero, sTexto, sCondicion, sFijo, sGrupo, sVariable, sDerecha;
    QList<QPair<int, QString>> izquierdas;   // left text per other language
    QList<QPair<int, QString>> derechas;     // right text per other language
    QString sClave;                          // the row's name-list key
    QString sCampoCod;                       // the loaded code field
    bool TieneTexto() const { return !sTexto.isEmpty(); }
    bool EsEntrada() const { return !sNumero.isEmpty() || !sTexto.isEmpty(); }
    bool EsVariable() const;
};

// The general controls of the one-subtable layout that a table takes.
struct TGeneralesCuadro {
    int nTipoTabla = 0;
    QString sTipoCampo;                      // "Tipo campos" as shown
    bool fImprescindible = false;
    bool fProhibidas = false;                // checked and visible
    bool fTamanoVisible = false;
    int nTamano = 0;
    QString sMetodo;
    bool fMetodoVisible = false;
    QString sValIntro, sNS, sNC, sPuntos, sMaximo, sRango, sValorIni;
    bool fMostrarValor = false;
    bool fStd = false;                       // "Modo estándar" visible and checked
    int nOrdenCods = 0;
    QString sCabecera, sControl;
    bool fPlaceholderVisible = false;
    QString sPlaceholder;
    bool fMultilineaVisible = false, fMultilinea = false;
    int nLineas = 2;
};

// The tab "Visualización" and what the placement takes of the other controls.
struct TVisualCuadro {
    int Color = 0, nInterlin = 0;
    bool fScroll = false, fNoOscurecer = false;
    int ColorBorde = 0;
    bool fBorde = false, fTarjeta = false;
    bool fRWDVisible = true, fPlegado = false, fHoriz = false, fRadBtn = false, fSeparar = false;
    int nPosicionTexto = 0, nColumnas = 1;
    bool fTabHorizontal = false;
    QString sMetodo;                         // the one-subtable method
    bool fTransponer = false, fMaxdiff = false;
    int nAnchoBorde = 1;
    QString sTipoBorde;
    QString sClasePre, sClasePie, sClaseCod, sClaseText, sClaseVars;
};

struct TDatosCuadro {
    QString sNombre;                         // the name box
    bool fMultiple = false;
    int nFilasRejilla = 2;                   // rows of the rows grid, header included
    std::vector<TFilaCuadro> filas;          // grid rows 1 to the last
    TGeneralesCuadro gen;
    TDatosTabla tabla;                       // what ValidaTabla reads
    QString sMemoPreg, sMemoPie, sTexExt;
    int nPorEncab = 0, nPorPie = 0, nPorFilas = 0, nPorDcha = 0, nAncho = 0;
    int nOrden = 0, nMayusculas = 0;
    int nIdioma = 1;                         // current editing language
    int nPagina = -1;
    int nFilaSubtabla = 1;                   // selected row of the subtables grid
    TVisualCuadro vis;
    // Stores the codes grid into the current copy; false after its own message.
    std::function<bool()> GuardaCodigos;
    // Update: the panel holds edits (fSubtabModificada) and its acceptance.
    bool fSubtabModificada = false;
    std::function<bool()> AceptaPanel;
    // Update: "Múltiples subtablas" unchecked over a single copy; the dialog
    // switches its layout and reads the general controls again.
    std::function<void()> DesmarcaMultiple;
};

// The outcome of a check sequence.
struct TResultadoCuadro {
    bool fOk = true;
    TAvisoCuadro aviso;                      // empty when the failing step showed its own message
    QList<TAvisoCuadro> avisos;              // warnings that did not stop the command
    int nCopiaActual = -1;                   // copy to make current again, -1 none
};

// The rows with a text, in grid order; r of a field name counts over them.
std::vector<const TFilaCuadro*> FilasConTexto(const TDatosCuadro& d);
// "Fijo" of a row: 0 to 3, -1 for a text that is none of them.
int FijoFila(const QString& sFijo);
// Item "VAR(<name>)" naming a registered field, or any other order form.
bool OrdenVarCorrecto(const QString& sOrden);

// The create sequence; the copies take the one-subtable settings, the rows
// their upper-cased conditions and the codes their normalised definitions.
TResultadoCuadro CompruebaCrear(TDatosCuadro& d, TEstadoCuadro& e, const TContextoCuadro& c);
// The checks of each copy when the table has several subtables, shared with
// the update (which lets a macro placeholder stand for the points).
TAvisoCuadro CompruebaCopia(TSubTablaitems& s, const TContextoCuadro& c, bool fActualizar);
// The name checks of every field the table will have: the first pass
// (element names, the prefix and the table name) or the second (registered
// fields). nTabla: fields of that table count as free (-1: none); copies
// whose name is in slSaltar are passed over.
TAvisoCuadro CompruebaNombresFilas(TDatosCuadro& d, const TEstadoCuadro& e, int nTabla, bool fSegunda,
                                   const QStringList& slSaltar);
// Conditions of the rows, checked and upper-cased outside quotes.
TAvisoCuadro CompruebaCondicionesFilas(TDatosCuadro& d, const TContextoCuadro& c);
// The one-subtable settings into the current copy (update: its differences).
TAvisoCuadro TomaGenerales(TDatosCuadro& d, TEstadoCuadro& e, const TContextoCuadro& c, bool fActualizar,
                           QList<TAvisoCuadro>& avisos);
// Subtable names repeated, without regard to letter case.
bool NombresRepetidos(const TEstadoCuadro& e);
// "Filas" of the table; with fSuma also "Filas" plus "Filas dcha.".
TAvisoCuadro CompruebaPorcentajes(const TDatosCuadro& d, const TContextoCuadro& c, bool fSuma);
// Builds and places the new table after the checks passed; the name of the
// last row field built.
TTablaitems* CreaTabla(TDatosCuadro& d, TEstadoCuadro& e, QString& sUltimaVar);

// Rows of t from the grid (current language, and the other languages when
// fOtrosIdiomas).
void GuardaFilas(TTablaitems& t, const TDatosCuadro& d, bool fOtrosIdiomas);

// Labels: the row's texts, its group title and the extra texts of the
// subtable and the table, composed as the field's extra text.
struct TPartesEtiqueta {
    QString sIzquierda, sDerecha, sTituloGrupo, sExtraSubtabla, sExtraTabla;
};
QString EtiquetaCampo(const TPartesEtiqueta& p, bool fQuitaHtml);
// Values and lengths of a row field of subtable s (Normal: from the row-1 field).
void ValoresCampo(TVariableQue& v, const TSubTablaitems& s, const TVariableQue* pFila1);
// "NO ((a) O (b))" over the distinct trimmed conditions; empty when a row has none.
QString CondicionFiltroFilas(const QStringList& slCondiciones);

// A question "Pregunta m" on page nPag holding the table.
void NuevaPreguntaTabla(int nPag, TTablaitems& t);
// Gives the table its question (nueva) and builds its answer fields; the
// name of the last row field built.
QString InsertaTabla(TTablaitems& t, bool fNueva, int nFlujo, const TDatosCuadro& d);
