#pragma once
// An answer field of the questionnaire: name and type, recorded size, display
// method, codes with their groups and orders, logic (jumps, filters,
// controls, table references, default values), per-language texts and the
// widget properties it refers to. The variable registry owns every field.
#include "model/RegistrosMenores.h"
#include "model/TExpComp.h"
#include "model/TPropsWidget.h"
#include "model/TTXT.h"
#include "model/TVisualComp.h"

#include <QStringList>
#include <memory>

class TVariableQue : public TVisualComp {
public:
    TVariableQue(const QString& sNom, TTipoVar T);
    ~TVariableQue() override;

    QString sNomVar;
    TListaTxt<TTXTTexExt> ilTexExt;
    TTipoVar Tipo = tvNoDef;
    int nTamCamGra = 5;
    int nLon1 = 5;
    int nLon2 = 0;
    int nMax = 0, nMin = 0;
    QString sValIntro;
    QString sValores;
    int Metodo = 0;
    int SubMetodo = 0;
    int Orden = 0;   // 0 "Normal", 1 "Rotatorio", 2 "Aleatorio"
    // The codes: the field's own list, or the list of the field named by
    // sVarEnlaceCod (owned by that field).
    TListaPropia<TCodigoQue>* Codigos = nullptr;
    TListaPropia<TGrupoCodigos> GrupCod;
    TListaPropia<TSaltoQue> Saltos;
    TListaPropia<TFiltroQue> Filtros;
    TListaPropia<TControlQue> Controles;
    TListaPropia<TOrdenCodQue> OrdenCods;
    QString sOrdenVis, sOrdenTotal;
    TListaPropia<TPropsFlash> Flash;
    int nEle = 0;
    int nVari = 0;
    int nPreg = 0;
    int nPag = 0;
    int nNumVar = 0;
    int nCuotas = -1;
    bool fAutomatica = false;
    bool fBaseDatos = false;
    int nFlujo = -1;
    int nDefCodFlujo = -1;
    int ngrupo = 0;
    bool fBotones = false;
    QStringList slValCod;
    TListaPropia<TRefTabQue> RefTabs;
    TListaPropia<TValDefQue> ValDefs;
    bool fNecesarea = true;
    bool fMultEsp = false;
    bool fGrabar = false;
    bool fGrabarimg = false;
    int nTamXImg = 0, nTamYImg = 0;
    int nCalidad = 0;
    bool fGrabarvid = false;
    bool fQR = false;
    bool fRecalcular = true;
    bool fEscritura = false;
    bool fSubirFicheros = false;
    QString sExtenfich;
    int nLimiteMB = 0;
    bool fTarjeta = false;
    int nTarjetaX = 0, nTarjetaY = 0;
    bool fAutoRecod = false;
    int nCodAutoRecod = -1;
    int nGenerador = -1;
    int nCuadro = -1;   // nTablaitems of the item table the field is a row of
    QString sArbol;
    int nColorcuadro = 0;
    TListaTxt<TAyuda> ilAyuda;
    bool fOculta = false;
    std::unique_ptr<TExpComp> Oculta;
    bool fHabil = true;
    std::unique_ptr<TExpComp> Habil;
    int ntamanyo = 0;
    bool fMostrarcod = false;
    bool fMostrarzoom = false;
    int nPosMostrarCod = -1;
    int nTamMosText = -1;
    bool fCentrarCod = false;
    TListaPropia<TTXTRefer> ilRefCod;
    QStringList slCodComp;
    int nMayusculas = 0;   // 0 "No modificar", 1 "Mayúsculas", 2 "Minúsculas"
    // Widget properties; none when null. The field owns them. nSuper holds a
    // TPropsSuper (method 6) or a TPropsSuperA (method 9).
    std::unique_ptr<TPropsRegla> nRegla;
    std::unique_ptr<TPropsWidget> nSuper;
    std::unique_ptr<TPropsPodium> nPodium;
    std::unique_ptr<TPropsReglaCaras> nReglaCaras;
    std::unique_ptr<TPropsRank> nRank;
    std::unique_ptr<TPropsSlider> nSlider;
    std::unique_ptr<TPropsFlashCont> nFlash;
    QString nCarrusel;
    int nFotoPanel = -1, nScroll = -1;
    QString sRegla, sSuper, sPodium, sRank, sSlider;
    bool fNumerar = false;
    int nOrdenNumerar = 0;   // 0 "Secuencial", 1 "Valor códigos"
    bool fIntegrada = false;
    QString sVarSemiabierta;
    QString nCodSemiabierta;
    QString sVarAbiertas;
    int nTipoColor = 0;
    QString sVarEnlaceCod;
    QString sNS, sNC;
    TListaPropia<TPosCodigos> ilPosiciones;
    int nNumdiv = -1;   // -1 "Auto", > 0 "Definido", -2 "Óptimo"
    int nSlidMosEtiSup = -1;
    QString sSlidEtiSup;
    int nSlidMosEscalaSup = -1;
    int nSlidMosEtiInf = -1;
    QString sSlidEtiInf;
    int nSlidMosEscalaInf = -1;
    QString sSlidValIni;
    bool nSlidMostrarVal = false;
    std::unique_ptr<TPropsHTML5> nHTML5;
    bool fNoOscurecer = false;
    bool fEstandar = false;
    int nPosicionTextoCod = -1;   // -1 left, 1 right, 2 below, 3 above
    QString sEntidad;
    QString sModulo;
    int nEnt = -1;
    TListaPropia<TTXTDeVar> ilTextDeVar;
    TListaPropia<TTXTRefer> ilRefTexDeVar;
    TListaPropia<TTXTRefer> ilRefControles;
    int ncolTxtder = -1, ncolTxtcent = -1, ncolTxtizq = -1;
    int nfilTxtsup = -1, nfilTxtcent = -1, nfilTxtinf = -1;
    TListaTxt<TTXTTexExt> ilplaceholder;
    bool fVarID = false;
    QString Cnjcod;
    bool fFoco = false;
    bool fIdentificativa = false;
    std::unique_ptr<TListaPropia<TElemCuot>> ilCuotas;   // only while the code editors work
    bool fBusqueda = false;
    bool fOrden = false;
    int nmaxorden = 0;
    bool fInteractiva = false;
    bool fprohibidas = false;

    // Linked codes: the field shares the codes of another field, which keeps
    // owning them; the field's own list is released.
    void EnlazaCodigos(TVariableQue& origen);
    // A fresh, empty list of its own in place of the shared one (sVarEnlaceCod
    // is left to the caller).
    void NuevosCodigosPropios();
    bool CodigosEnlazados() const { return !pCodigosPropios; }

    QString RetornaTexExt(int nIdioma) const { return RetornaTxt(ilTexExt, nIdioma); }
    void GuardaTexExt(int nIdioma, const QString& sTexto) { GuardaTxt(ilTexExt, nIdioma, sTexto); }
    bool HayTexExt() const { return HayTxt(ilTexExt); }
    QString RetornaPHolder(int nIdioma) const { return RetornaTxt(ilplaceholder, nIdioma); }
    void GuardaPHolder(int nIdioma, const QString& sTexto) { GuardaTxt(ilplaceholder, nIdioma, sTexto); }
    bool HayPHolder() const { return HayTxt(ilplaceholder); }
    QString RetornaAyuda(int nIdioma) const { return RetornaTxt(ilAyuda, nIdioma); }
    void GuardaAyuda(int nIdioma, const QString& sTexto) { GuardaTxt(ilAyuda, nIdioma, sTexto); }
    void BorraAyuda() { ilAyuda.Clear(); }

    // Removes the language's first entry from the extra texts, the code
    // labels, the control messages, the default values, the player properties
    // and the help.
    void BorraIdioma(int nIdioma);
    // Empty when the code-order definition is correct, else
    // "Definición incorrecta en el orden".
    QString OrdenCorrecto(const QString& sCadena) const;
    // 0-based index of the first grid text at that position; -1 when none.
    int BuscarTexto(int nPosicion) const;

    // The field's node in the study file, copies and macro templates.
    using TVisualComp::Guardar;
    using TVisualComp::Cargar;
    void Guardar(json::object& Nodo, int nContVar, bool fImg, bool fEsMacro);
    // The same node into a json::object or straight into a TObjetoTexto.
    template <class N> void GuardarNodo(N& Nodo, int nContVar, bool fImg, bool fEsMacro);
    void Cargar(const json::object& Nodo, bool fImg, bool fCreaImg, bool fComprobar);
    // The same from a json::object or a node read On-Demand; the display,
    // widget and slider keys from visual (the node itself for a json::object).
    template <class N> void CargarNodo(const N& Nodo, const json::object& visual, bool fCreaImg, bool fComprobar);

    // Runtime flow
    // The field's node; Codigos is the build's shared code list.
    void Flujo(json::object& Nodo, class TCodigosFlujo& Codigos, bool fEsBloque, bool fEsSemi);

protected:
    bool EscribeClase() const override { return true; }

private:
    std::unique_ptr<TListaPropia<TCodigoQue>> pCodigosPropios = std::make_unique<TListaPropia<TCodigoQue>>();
};

// "Definición incorrecta en el orden"
QString MensajeOrdenIncorrecto();
