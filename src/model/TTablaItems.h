#pragma once
// Item tables (grid questions): rows with per-language texts, subtables that
// say how every row is answered, header and footer texts, groups and orders
// of rows, logic and layout; and the trees over hierarchy tables.
#include "model/TExpComp.h"
#include "model/TTXT.h"
#include "model/Tipos.h"
#include "common/JsonUtil.h"

#include <QStringList>

// A code of a Normal subtable; offered only while its condition holds.
class TTXTTICod : public TExpComp {
public:
    QString DefCod;
    int nFijo = 0;   // 0 not fixed, 1 right, 2 left, 3 in its position
    int nExcluyente = 0;
    int nOculta = 0;
    TListaTxt<TTXTCodigos> ilTxtCods;

    QString RetornaCodigoTI(int nIdioma) const { return RetornaTxt(ilTxtCods, nIdioma); }
    void GuardaCodigoTI(int nIdioma, const QString& sTexto) { GuardaTxt(ilTxtCods, nIdioma, sTexto); }
};

// A row; shown only while its condition holds.
class TTXTTITextos : public TExpComp {
public:
    TListaTxt<TTXTText> ilTxtTextos;
    TListaTxt<TTXTText> ilTxtTextosDcha;
    int nFijo = 0;    // 0 not fixed, 1 bottom, 2 top, 3 in its position
    int nGrupo = 0;   // 1-based position of the row's group; 0 none
    bool fVariable = false;   // open row

    QString RetornaTextoTI(int nIdioma) const { return RetornaTxt(ilTxtTextos, nIdioma); }
    void GuardaTextoTI(int nIdioma, const QString& sTexto) { GuardaTxt(ilTxtTextos, nIdioma, sTexto); }
    QString RetornaDerechaTI(int nIdioma) const { return RetornaTxt(ilTxtTextosDcha, nIdioma); }
    void GuardaDerechaTI(int nIdioma, const QString& sTexto) { GuardaTxt(ilTxtTextosDcha, nIdioma, sTexto); }
};

// Subtable kinds (Tipotabla).
enum : int { nTablaNormal = 0, nTablaValoracion = 1, nTablaReparto = 2, nTablaRanking = 3, nTablaTexto = 4 };

// A column block of an item table; its condition shows it. The defaults come
// from the current study's item-table settings.
class TSubTablaitems : public TExpComp {
public:
    TSubTablaitems();

    // The subtable's node; nCont is its 1-based position among nSubtablas.
    // Its conditions compile directly, in a macro template (fEsMacro) too, and
    // a failure is not reported.
    void Guardar(json::object& NodoA, int nCont, int nSubtablas, bool fEsMacro = false);
    // JNodo a document object or an On-Demand node.
    template <class N> void Cargar(const N& JNodo);

    QString sNombre;
    TListaTxt<TTXTTIPreg> ilTexto2;
    TListaTxt<TTXTTIPreg> ilDescrip;
    TListaTxt<TTXTTIPreg> ilTextoControl;
    TListaTxt<TTXTTIPreg> ilTextoBotones;
    TListaPropia<TTXTRefer> ilReferTic;
    QStringList slCodComp;
    TTipoVar Tipo = tvNoDef;
    int Tipotabla = nTablaNormal;
    bool fImprescindible = false;
    TListaPropia<TTXTTICod> Codigos;
    QStringList Imagenes;   // per code, parallel to Codigos
    TIntegerList tamx, tamy;
    QString sNS, sNC;
    QString sValIntro;
    QString sReparto;
    int nOrdenCods = 0;
    QString sMaximo;
    QString sRango;
    TIntegerList ilGeneradores;
    QStringList slVarsGenera;
    int nespacio = 0;
    int nDistancia = 0;
    int nMosSlider = -1;
    int nMosCombo = -1;
    bool fEstandar = false;
    QString sSlidValIni;
    bool nSlidMostrarVal = false;
    TListaTxt<TTXTTexExt> ilTexExt;
    TListaPropia<TOrdenCodQue> OrdenCods;
    int nEstiloCol = 0;
    QString sClaseCol;
    TListaTxt<TTXTTexExt> ilplaceholder;
    bool fBotones = false;
    bool fprohibidas = false;
    int id = -1;
    bool fmultilinea = false;
    int nlineas = 5;
    int nTamAlfa = 1024;

    QString RetornaTexto2(int nIdioma) const { return RetornaTxt(ilTexto2, nIdioma); }
    void GuardaTexto2(int nIdioma, const QString& sTexto) { GuardaTxt(ilTexto2, nIdioma, sTexto); }
    QString RetornaDescrip(int nIdioma) const { return RetornaTxt(ilDescrip, nIdioma); }
    void Guardacabecera(int nIdioma, const QString& sTexto) { GuardaTxt(ilDescrip, nIdioma, sTexto); }
    QString RetornaTextoControl(int nIdioma) const { return RetornaTxt(ilTextoControl, nIdioma); }
    void GuardaTextoControl(int nIdioma, const QString& sTexto) { GuardaTxt(ilTextoControl, nIdioma, sTexto); }
    QString RetornaTextoBotones(int nIdioma) const { return RetornaTxt(ilTextoBotones, nIdioma); }
    // A blank text removes the language's entry when there is one.
    void GuardaTextoBotones(int nIdioma, const QString& sTexto);
    QString RetornaTexExt(int nIdioma) const { return RetornaTxt(ilTexExt, nIdioma); }
    void GuardaTexExt(int nIdioma, const QString& sTexto) { GuardaTxt(ilTexExt, nIdioma, sTexto); }
    QString RetornaPHolder(int nIdioma) const { return RetornaTxt(ilplaceholder, nIdioma); }
    void GuardaPHolder(int nIdioma, const QString& sTexto) { GuardaTxt(ilplaceholder, nIdioma, sTexto); }
    bool HayPHolder() const { return HayTxt(ilplaceholder); }

    // "Normal", "Valoración", "Reparto", "Ranking", "Texto"; empty otherwise.
    QString Dimetipotabla() const;
    // Empty when the code order is right, else "Definición incorrecta en el orden".
    QString OrdenCorrecto(const QString& sCadena, int nTxt) const;
    // Appends a code; its label is stored in the current editing language and
    // its condition compiled.
    void NuevoCodigoSubTIQue(const QString& sNom, const QString& sDef, const QString& sCon, int nFij,
                             int nExcluyente, int nOculta);
};

// The clipboard text of one subtable: {"copiado":{"subtabla":[node]}}.
QString TextoCopiaSubtabla(TSubTablaitems& s);
// Reads the first subtable of a clipboard text into s, a new subtable;
// false, and s untouched, when the text holds none or its "tipotabla" is not
// 0 to 4 or its "tipovar" not 1 to 7.
bool PegaSubtablaTexto(const QString& sTexto, TSubTablaitems& s);

// An item table. The defaults come from the current study.
class TTablaitems {
public:
    TTablaitems();
    TTablaitems(const TTablaitems&) = delete;
    TTablaitems& operator=(const TTablaitems&) = delete;

    // The table's node, written into the empty object Nodo of its question.
    void Guardar(json::object& Nodo, int nPag, int nPreg, bool fEsMacro);
    template <class N> void Cargar(const N& Nodo);

    int nTablaitems = -1;
    QString sNomTabla;
    TListaTxt<TTXTTIPreg> ilTextoPreg;
    int PrePosX = 0, PrePosY = 0, PreLongX = 100, PreLongY = 100;
    TListaTxt<TTXTTIPreg> ilTextoPie;
    int PiePosX = 0, PiePosY = 0, PieLongX = 100, PieLongY = 100;
    int PorcentTxtPreg = 0;
    int PorcentTxtPie = 0;
    TListaPropia<TTXTRefer> ilReferTip;
    QStringList slCodCompTip;
    TListaPropia<TTXTRefer> ilReferTit;
    QStringList slCodCompTit;
    TListaPropia<TTXTRefer> ilReferPie;
    QStringList slCodCompPie;
    TListaPropia<TTXTTITextos> ilTextos;
    TListaPropia<TSaltoQue> Saltos;
    TListaPropia<TFiltroQue> Filtros;
    TListaPropia<TControlQue> Controles;
    TListaPropia<TTXTRefer> ilRefControles;
    TColor Color = 0;
    int PorcentAncho = 0;
    int nInterlin = 0;
    bool fScroll = false;
    bool fTabHorizontal = false;
    bool fNoOscurecer = false;
    int Porcent = 0;
    int PorcentDerecha = 0;
    int nEstiloPre = 0, nEstiloCod = 0, nEstiloText = 0, nEstiloVars = 0, nEstiloPie = 0;
    QString sClasePre, sClaseCod, sClaseText, sClaseVars;
    QString sClasesubti;
    QString sClasePie;
    bool fBorde = false;
    TColor ColorBorde = 0;
    int nAnchoBorde = 0;
    QString sTipoBorde;
    int nOrden = 0;
    TListaPropia<TSubTablaitems> ilSubtablas;
    TListaTxt<TTXTTexExt> ilTexExt;
    TListaPropia<TOrdenCodQue> OrdenCods;
    TListaPropia<TGrupoCodigos> GrupCod;
    TIntegerList ilGeneradores;
    QStringList slVarsGenera;
    int nMayusculas = 0;
    bool fTarjeta = false;
    int nTarjetaX = 0, nTarjetaY = 0;
    int nPosicionTexto = 0;
    int nColumnas = 1;
    int nTransponerFilas = -1;
    int nMaxdiff = -1;
    TListaPropia<TVarTabItems> ListVarValdef;
    bool fRecalcular = true;
    bool fFoco = false;
    bool fPlegado = false;
    bool fHoriz = false;
    bool fRadBtn = false;
    bool fSeparar = false;
    TListaTxt<TAyuda> ilAyuda;

    // Header text: HTML normalised, every "<br>" (any case) as "<br />".
    void GuardaTextoPreg(int nIdioma, const QString& sTexto);
    QString RetornaTextoPreg(int nIdioma) const { return RetornaTxt(ilTextoPreg, nIdioma); }
    void GuardaTextoPie(int nIdioma, const QString& sTexto) { GuardaTxt(ilTextoPie, nIdioma, sTexto); }
    QString RetornaTextoPie(int nIdioma) const { return RetornaTxt(ilTextoPie, nIdioma); }
    void GuardaTexExt(int nIdioma, const QString& sTexto) { GuardaTxt(ilTexExt, nIdioma, sTexto); }
    QString RetornaTexExt(int nIdioma) const { return RetornaTxt(ilTexExt, nIdioma); }
    void GuardaAyuda(int nIdioma, const QString& sTexto) { GuardaTxt(ilAyuda, nIdioma, sTexto); }
    QString RetornaAyuda(int nIdioma) const { return RetornaTxt(ilAyuda, nIdioma); }

    // Texts of subtable nSubtabla (0-based; outside the list: EListError).
    void GuardaTexto2(int nSubtabla, int nIdioma, const QString& sTexto);
    QString RetornaTexto2(int nSubtabla, int nIdioma) const;
    void Guardacabecera(int nSubtabla, int nIdioma, const QString& sTexto);
    QString RetornaCabecera(int nSubtabla, int nIdioma) const;
    void GuardaTextoBotones(int nSubtabla, int nIdioma, const QString& sTexto);
    QString RetornaTextoBotones(int nSubtabla, int nIdioma) const;
    void GuardaTextoControl(int nSubtabla, int nIdioma, const QString& sTexto);

    int CuentaTextos() const { return ilTextos.Count(); }
    int CuentaCodigosTI(int nSubtabla) const { return ilSubtablas[nSubtabla]->Codigos.Count(); }
    // Codes of the table's first row field whose condition holds at design time.
    int CuentaCodigosVisiblesTI(int nSubtabla) const;
    // Row Fila has a right-hand text in one of the study's languages.
    bool HayTextoDerecha(int Fila) const;
    // Removes the language's first entry from the header texts, the code
    // texts of every subtable and the left texts of every row.
    void Borraidioma(int nIdioma);
    // Empty when the row order is right, else "Definición incorrecta en el orden".
    QString OrdenCorrecto(const QString& sCadena, int nTxt, int nGrp) const;

    // Runtime flow
    // The table's keys of the "T" element of its question Preg.
    void Flujo(json::object& Nodo, class TPregunta& Preg, class TCodigosFlujo& Codigos);
};

// A tree over a hierarchy table: one field per level.
class TArbolJerar {
public:
    int nArbol = 0;
    QString sNomArbol;
    QString sJerar;
    QStringList slVariables;
    TIntegerList ilCods;   // per level: 1 = the level's codes come from the hierarchy
};
