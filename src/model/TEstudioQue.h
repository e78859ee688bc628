#pragma once
// The study: root of the questionnaire model. It holds the study's identity,
// the study-wide settings and the defaults that new components take (read
// from vorlith.json at construction), the per-language protocol and
// instructions, and it owns every list of model objects and what they hold.
#include "model/RegistrosMenores.h"
#include "model/TEstilo.h"
#include "model/TExpComp.h"
#include "model/TListasPreg.h"
#include "model/TMacros.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TSelIndividuos.h"
#include "model/TTablaItems.h"
#include "model/TTXT.h"
#include "model/Tipos.h"
#include "model/VersionPrograma.h"

#include <QStringList>
#include <memory>

class TEstudioQue {
public:
    // Defaults from the settings file of the program folder (written first
    // when missing).
    TEstudioQue();
    TEstudioQue(const TEstudioQue&) = delete;
    TEstudioQue& operator=(const TEstudioQue&) = delete;
    // Frees everything it owns, pages first.
    ~TEstudioQue();

    QString sDBTaulesAux;
    int ID = 0;
    QString sNomEst;
    QString sCodigo;
    QString sFichero;
    int nCodAcc = 0;
    bool fSepPag = false;
    TColor ColorPreInac = 0;
    int nFinPanFij = -1;
    TListaPropia<TPagina> ListPag;
    TListaPropia<TListPreg> ListPreg;
    TListaPropia<TGrupListPreg> GrupListPreg;
    TListaPropia<TListGrupoCodificacion> ListGrupCodificacion;
    TListaPropia<TTablaXML> ListTablasXML;
    TListaPropia<TTablaJerarquia> ListTablasJerarquia;
    TListaPropia<TFlujo> ListFlu;
    TListaPropia<TTablaitems> ListTablasItems;
    TListaPropia<TArbolJerar> ListArbolJerar;
    TListaPropia<TEntidad> ListEntidades;
    TListaPropia<TListaMedia> ListMedia;
    TListaPropia<TAccFinales> ListAcciones;
    TListaPropia<TVersiones> ListVersiones;
    TListaPropia<TIdiomas> ListIdiomas;
    TListaPropia<TIncidencia> ListInci;
    TListaPropia<TObservacion> ListObs;
    TListaPropia<TEstilo> ListEstilos;
    TListaPropia<TEstilo> ListEstilosTemp;
    TListaPropia<TFiltroEntrev> ListFiltrosEntrev;
    int nMaxInci = 500;
    int nMaxObs = 0;
    int nPre = 0, nTex = 0, nBot = 0, nImg = 0, nSon = 0, nVid = 0;
    int nMaxPre = 0;
    int nBat = 0;
    int longX = 700, LongY = 525;
    TFuente Fuente;
    int EstiloVar = 0, EstiloTIpre = 0, EstiloTIFil = 0, EstiloTICol = 0, EstiloTIPie = 0, EstiloSTICol = 0;
    int nTamRadCheck = 0;
    QString ClaseVar, ClaseTIVar, ClaseTIPre, ClaseTIFil, ClaseTICol, ClaseTIPie, ClaseSubTICol, ClaseRadio,
        ClaseCheck, ClaseBotones, ClaseSlider, ClaseTexto, ClaseTextodo, ClaseTextodor;
    bool fCuotas = false;
    TListaPropia<TCuotas> ListaCuotas, ListaCuotasBorradas, ListaCuotasCompletas;
    TListaPropia<TGruposCuotas> ListaGrpCuotas;
    TIntegerList ilCuota, ilCuotaReal;
    int nRegDatAct = 0, nNumRegDatAct = 0, nMaxPag = 0;
    QStringList slReg;
    TListaPropia<QStringList> ListaRegs;   // nothing fills it
    TIntegerList ListaAct;
    TListaPropia<TControlValidacionQue> ListControlesValidacion;
    QString SVariablesValidacion;
    QString sFiltro, sDesFil;
    int nNumMaxCod = 0, nNumMaxSal = 0, nNumMaxFil = 0, nNumMaxCon = 0, nNumMaxValDef = 0, nNumMaxRefTab = 0,
        nNumMaxPre = 0, nNumMaxVar = 0, nNumMaxTex = 0, nNumMaxBot = 0, nNumMaxIma = 0, nNumMaxInst = 0,
        nMaxColTab = 0, nMaxFilTab = 0, nNumMaxVarRef = 0;
    bool fModificado = false;
    int nTotPagImp = 0;
    int nRegAnt = -1;
    QStringList slCache;
    int nRegCache = -1;
    bool fReadOnly = false;
    TColor ColorPre = 0xC2D8BE;
    TColor ColorCmp = 0xE1C7A2;
    bool fColorCmpTrans = false;
    TColor ColorFont = 0;
    TPorTipoVar MetodoDef{}, SubmetodoDef{}, NoOscureceDef{}, BotonesDef{};
    bool fCheckGrab = false, fCorrecGrab = false;
    TColor ColorFondo = TColor(0xFF000001u);   // the desktop's system colour
    bool fColorFondoTrans = false;
    int nNuevaPag = 0;
    QString sFondoImagen;
    int nFondoSize = -1, nFondoWidth = -1, nFondoHeight = -1, nFondoPosition = -1, nFondoRepeat = -1;
    QString sClaseFondo;
    int nPorcent = 50;
    int nSeparacion = 1;
    int nAltoAuto = 0;
    TColor ColorInterlineado = 0;
    int nInterlineado = 2;
    bool fNoOscurecerInterlin = false;
    int ntiponormal = 0, ntipovaloracion = 0, ntipotexto = 0;
    int nmetodonormal = 0, nmetodovaloracion = 0;
    bool btextomulti = false;
    int nlineasmulti = 2;
    QString valintronormal, valintroval, valintrorep, valintroran, valintrotexto;
    QString nsvaloracion, nsreparto, nsranking, nstexto, ncvaloracion, ncreparto, ncranking, nctexto;
    bool nscroll = false;
    int may = 0;
    int porencab = 20, porpie = 0, porfilas = 20, porfilasdcha = 20, ancho = 100;
    bool plegado = false, horiz = false, separa = false, rad = false;
    int nTipCamp1 = 0, nTipCamp3 = 0;
    int Camp1PosX = 0, Camp1PosY = 0, Camp1LongX = 0, Camp1LongY = 0;
    int Camp2PosX = 0, Camp2PosY = 0, Camp2LongX = 0, Camp2LongY = 0;
    QString sGUID;
    bool flimpversiones = false;
    std::unique_ptr<TPregunta> idEncabezado, idPie;   // owned; null when absent
    TListaTxt<TTXTProtocolo> ilProtocolo, ilInstrucciones;
    bool fRutas = false;
    bool fEnvioMails = false;
    QStringList slErrores, slWarnings;
    QString version_pelda = VersionPrograma();
    QString sPlantilla;
    std::unique_ptr<TSelIndividuos> nSelIndividuo;   // owned; null when the study has none
    TListaPropia<TMacroQue> ListaMacros;
    TListaPropia<TEjeMacroQue> ListaEjeMacros;
    QStringList slRegTiempos;
    TListaPropia<TTXTAuto> ilTextosAuto, ilPagAuto;
    QString sErrorCarga;
    bool fCargando = false;
    bool fImportando = false;
    QString sDirCopia;
    QString sVisEstilo = QStringLiteral("ESTANDAR");
    QString sVisTransicion;
    int nVisResolucion = 0;
    bool fVisSelSiempre = true;
    int nHor = 800, nVer = 400;
    QString sEstiloPan = QStringLiteral("CUSTOM");
    int nAjustar = 0;
    bool fAjustar = true, fCentrar = false;
    QStringList slListaVarsRota;
    QString CSS, CSSRWD;
    QString sFichExtern;
    QString sPalabrasProhibidas;
    QStringList slClasses;
    bool fElimBarra = false;
    TListaPropia<TVariablesID> ilVarsID;
    bool fConEntidades = false;
    bool fImprescindibleCampo = true, fImprescindibleTabla = true;
    // Set by the whole-study check when two registered fields share a
    // generator number; the next save clears the later ones.
    bool fGeneradoresRepetidos = false;

    QString RetornaProtocolo(int nidioma) const { return RetornaTxt(ilProtocolo, nidioma); }
    void GuardaProtocolo(int nidioma, const QString& texto) { GuardaTxt(ilProtocolo, nidioma, texto); }
    QString RetornaInstrucciones(int nidioma) const { return RetornaTxt(ilInstrucciones, nidioma); }
    void GuardaInstrucciones(int nidioma, const QString& texto) { GuardaTxt(ilInstrucciones, nidioma, texto); }
    // Removes the language's first protocol and first instructions entry.
    void Borraidioma(int nidioma);

    // Adds the self-administered texts and page texts of textos.json that the
    // study lacks, in the editing language (else the study's last language).
    bool BuscarDiferenciasTxtAuto();

    // The style registry.
    QString CrearEstilosjSon() const;
    int BuscarEstilo(const QString& sEstilo) const;        // ID; -1
    int BuscarIndexEstilo(const QString& sEstilo) const;   // position; -1
    TEstilo* RetornaEstilo(int nInd) const;                // by ID
    TEstilo* BuscarEstiloTemp(int nEst) const;
    TEstilo* BuscarClaseTemp(const QString& sClase) const;
    int SiguienteIDEstilo() const;
    int ReplicarEstilo(const TEstilo& EstiloTemp);
    // The style sheet of every study style, with the radio and check sizes.
    QString EstilosaCSS() const;
    // CSS classes (EstudioCSS.cpp); none of these marks the study modified.
    // slClasses from the selectors of the study's style sheet (";" between
    // them); ids and combined selectors are left out.
    void CargaClasses(const QString& sCad);
    // The rule of class snom in CSS, up to its "}"; empty when it has none.
    QString DameClaseCSS(const QString& snom) const;
    // Every class list of the study's texts, fields, item tables and defaults:
    // the names of slNomAnt (any letter case) become those of slNomNew.
    void ActNomClases(const QStringList& slNomAnt, const QStringList& slNomNew);
    // Some class list names one of slNom (any letter case).
    bool ClaseUsada(const QStringList& slNom) const;
    // Entries of ilVarsID that are active.
    int CuentaVariablesID() const;

    // The study file (EstudioArchivo.cpp): writes <code>.krm and tablas.json;
    // reads them into this freshly created study.
    bool Guardar(const QString& sNomFich);
    bool CargarKRM(const QString& sNomFich);
    // Reads nothing: false.
    bool Cargar(const QString& sNomFich, bool fTodo);
    // The legacy study file (.krx) and its companions tablas.xml and
    // proofs.xml beside it; their bodies are in src/legacy.
    bool CargarXML(const QString& sNomFich);
    void CargarTablasXML();
    void CargarProofsXML();

    // "config" (SeccionConfig.cpp).
    void GuardarConfig(json::object& doc);
    void CargarConfig(const json::object& cfg);
    // "idiomas", "protocolo", "instrucciones", "incidencias" and
    // "observaciones" (SeccionIdiomas.cpp).
    void GuardarIdiomas(json::object& doc);
    void CargarIdiomas(const json::object& doc);

    // The runtime flow into the empty object ResFlujo.
    void CrearFlujo(json::object& ResFlujo, bool fGuardando);

    // Appends a validation control to ListControlesValidacion, its condition
    // compiled on entry (relative to mstCodigo when given). In Controles.cpp.
    void NuevoControlValidacion(const QString& sCon, int nTipo, const QString& sMen, const QString& sVar,
                                const QByteArray* mstCodigo = nullptr);

    // Quota sections of the study file (SeccionCuotas.cpp): the elements go
    // to the array under "cuotas", "cuotasocultas" or "cuotascpl" of doc.
    // The runtime flow builder passes the array itself.
    void Guardarcuotas(json::object& doc);
    void GuardarcuotasBorradas(json::object& doc);
    void GuardarcuotasCompletas(json::object& doc);
    void Guardarcuotas(json::array& nodo);
    void GuardarcuotasBorradas(json::array& nodo);
    void GuardarcuotasCompletas(json::array& nodo);

    // Runtime flow
    // Feeds the collection lists with what the texts of page nPag (1-based) hold.
    void CrearCadEspeciales(int nPag);
    // The rotation chosen for the simulation in every question list and group
    // of lists, as two JSON array texts; the values they give to fields go to
    // NodoRotVar.
    void ReordenarPreguntas(QString& NodoRotGrp, QString& NodoRotList, json::object& NodoRotVar);

private:
    void LeerConfiguracion();
};

// The rule of class snom in a style sheet: from "." + snom, where the name
// ends, to the next "}"; empty when there is none.
QString ReglaClaseCSS(const QString& sCss, const QString& snom);
