#pragma once
// The main window: command sections on the left, the page designer in the
// centre, the design panel on the right, the debug panel, the keyboard
// actions, the timers and the closing road.
#include "common/TIntegerList.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QIcon;
class QKeySequence;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TAdvNavBar;
class TAdvPolyMenu;
class TFormdisPag;
class TItemMenu;
class TFormAutoPosicionar;
class TPngBitBtn;
class TPregunta;
class TTexto;
class TVariableQue;
struct TInfoNodo;

// The handlers of the launch table, each running its row.
#define VORLITH_LANZADOR(X) \
    X(btnHerraCSVItemClick) X(omPropPeldaItemClick) X(omValPrefItemClick) X(OmListPreg1Click) X(OmListGrupClick) \
    X(BtnFlujosItemClick) X(LibreriaMacrosClick) X(Configurarejecuccin1Click) X(BtnArbolJerarItemClick) \
    X(BtnInciItemClick) X(BtnModulosItemClick) X(BtnCuotasItemClick) X(BtnGruposcodiItemClick) \
    X(BtnTablasItemClick) X(BtnJerarquiasItemClick) X(BtnInsControlesItemClick) X(BtnGrupoVariablesItemClick) \
    X(BtnGrupoTextosItemClick) X(BtnTXTdeVarItemClick) X(btnHerrImgItemClick) X(btnAccFinItemClick) \
    X(btnHerraPregItemClick) X(btnHerraGrpItemClick) X(btnRotaGrpItemClick) X(btnHerraTabItemItemClick) \
    X(btnHerraPantallasItemClick) X(btnHerraGaleriaCSSItemClick) X(btnHerraArbolItemClick) \
    X(BtnDefCompPagItemClick) X(BtnDefCompCuestItemClick) X(BtnValidarItemClick) X(ValidacionExecute) \
    X(omIAPromptItemClick) X(btnIAItemClick) X(btnGestionIdiomasItemClick) X(BtnTraduccionEnt) \
    X(BtnTxtAutoAplicacion) X(BtnTxtAutoPag) X(PopupIdiomasTextosMenuItems2Click) \
    X(PopupIdiomasTextosMenuItems3Click) X(btnAcercadeItemClick) X(CrearFiltrosEntrevistasExecute) \
    X(VariablesNRTExecute) X(omGuardaJsonItemClick) X(ScriptsExecute)

class TFormPrinc : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormPrinc(QWidget* parent = nullptr);
    ~TFormPrinc() override;

    // Item data role of a tree node's page number.
    static constexpr int nRolPagArbol = Qt::UserRole + 1;
    // Left.
    TAdvNavBar* NavMenuPrinc;
    TAdvPolyMenu* MenuPrinc;
    // Right.
    TAdvNavBar* NavDisenyo;
    QTabWidget* ControlPag;
    QWidget* advArbol;
    QTreeWidget* ArbolVis;
    QWidget* AdvCampos;
    QListWidget* ListVar;
    QWidget* PanelGen;
    QToolButton* LabSincronizar;
    QSplitter* splitdise;
    QComboBox* CombListContr;
    QTabWidget* PageProps;
    QWidget* TabFlash;
    QCheckBox* ChkBloque;
    QLabel* Label21;
    // Property panel (tabs of PageProps).
    QCheckBox* ChkAnterior;
    QPushButton* btnFondo;
    TPngBitBtn* BtnOcultarPreg;
    QPushButton* BtnAutoajustar;
    QPlainTextEdit* EditTexto;
    QLabel *LabLink, *LabDestino;
    QLineEdit* EdtLink;
    QComboBox* CmbDestino;
    QPushButton* BtnEditorhtml;
    QLineEdit* EditEstilo;
    QPushButton* btnEstilos;
    QPushButton* btnTexRefs;
    TPngBitBtn* BtnOcultar;
    QLineEdit* EditTipoVar;
    QPushButton* btnPropVar;
    QLabel* LabEstiloVar;
    QLineEdit* EditEstiloVar;
    QPushButton* btnEstilosVar;
    QPushButton* btnPropsSel;
    QLabel* lflash;
    QLineEdit* EditEstiloVar2;
    QPushButton* btnEstilosVar2;
    QPushButton* btnPropsFlash;
    QLineEdit *EdtNomTabla, *EdtTipoCamposTabla, *EdtTipoTabla;
    QPushButton* BtnPropTabItems;
    QLineEdit* EdtTamEncabezado;
    QPushButton* shColorEncPie;
    QPushButton* btnElimEncPie;
    QPushButton* btnPropsEntidad;
    // Media tabs: 3 image, 4 video, 5 sound.
    QLineEdit *EdtFichImg, *EdtNomImg, *EdtFichVid, *EdtNomVid, *EdtFichSon, *EdtNomSon;
    QCheckBox *CheckImgAjust, *CheckImgCenter, *CheckImgProporcional, *ChkImgZoom;
    QCheckBox *CheckVidPlay, *CheckVidControl, *CheckVidAutoavance, *CheckVidHTML5;
    QCheckBox *CheckSonPlay, *CheckAudioControl, *CheckAudioAutoavance;
    QComboBox* cbtipo;
    TPngBitBtn *btnValDefImg, *btnSaltosVid, *btnFiltrosVid, *btnValDefVid, *btnSaltosSon, *btnFiltrosSon,
        *btnValDefSon;
    QSplitter* AdvSplitter1;
    // Centre.
    QWidget* PanNav;
    QLabel* lversion;
    QWidget* panbot;
    QToolButton *btnPrimeraPag, *btnPagAnt, *btnPagSig, *btnUltimaPag;
    QLineEdit* EditPag;
    QLabel* LabelPag;
    QToolButton* btnSimul;
    QMenu* PopupPruebas;
    QToolButton* btnRefresh;
    QComboBox* CmbIdioma;
    QToolButton* btnVis;
    QMenu* PopupVisualiza;
    QAction *visestandard, *vismobile, *visRWD;
    QToolButton *btnZoomMas, *btnZoomMenos, *btnRotar;
    QLabel* labelzoom;
    TFormdisPag* FormdisPag;
    // Debug panel.
    QWidget* PanDepur;
    QPlainTextEdit* memdepur;
    QCheckBox* chDepurGuarda;
    QCheckBox* chVerOrden;
    QPushButton *btnlimpdep, *btnReloadDep, *btnRefreshDep, *btnConsola, *btnMasDep, *btnMenosDep, *btnMenosDep2;
    QCheckBox* chCalcAuto;
    // Drop-down menus of the sections.
    QMenu *PopupArchRec, *PopupGrupos, *PopupMultimedia, *PopupCampo, *PopupMacros, *popIdiomas, *PopupFlash,
        *PopupTraduccion, *PopupGruposHerr;
    QFileDialog* OpenDialogQue;
    QFileDialog* SaveDialog;
    // Keyboard actions.
    QList<QAction*> Hotkeys;
    // Timers.
    QTimer *TiempoShow, *TimerCargaNav, *TimerAutoguardado, *TimerConex, *TimerConexDes;

    bool fSalir = true;
    bool fLimpiarRec = false;
    QStringList slFich;
    TIntegerList Listaidiomas, ilTipo, ListaCmp;
    TListaBase<const void*> ilElem;   // model object of each entry of CombListContr
    int nIdiomaDefecto = 1;
    int LisVarDrag = -1, LisVarX = -1, LisVarY = -1;
    QString sVisEstiloTemp, sVisTransicionTemp, sAjusteEscalaTemp, sEstiloConfigTemp;
    int nVisResolucionTemp = 0, nResHTemp = -1, nResVTemp = -1, nAjustarTemp = 0, nCentrarTemp = 0;
    bool fVerBarra = false;
    int nTamEncabPie = 0;
    bool fRotado = false;
    QString sSegundatecla;
    int nIndZoom = 6;
    int nAltoDiseno = -1;   // reference height of the design view (ActAltoDiseno); -1 none
    bool fEditaEncabezado = false, fEditaPie = false;
    // The last auto-positioning dialog created; "dise.finrecalc(" closes it.
    QPointer<TFormAutoPosicionar> FormAutoPosicionar;
    QString sUrlWeb;
    // The two waits of the closing road, in milliseconds.
    int nEsperaHilo = 500, nEsperaFin = 2000;

    QAction* Accion(const QString& sNombre) const;
    TItemMenu* ItemMenu(const QString& sNombre) const;

    void FormCreate();
    void FormShow();
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();
    void HabilitaMenus(bool fHabilita);
    void HabilitaBotones(int nPag);
    void DestroyNavegadores();
    void NavMenuPrincCollapsedClick();
    void NavDisenyoCollapsedClick();
    void SecArchivoItemExpand(TItemMenu* item);
    void PopupArchRecMenuHide();
    void TimerCargaNavTimer();
    void TimerAutoguardadoTimer();
    void TimerConexTimer();
    void TimerConexDesTimer();
    void TiempoShowTimer();
    void btnlimpdepClick();
    void SuspenderHotkeys(bool fSuspender);
    // Closes and frees the start-up overlay and shows the start screen.
    void CerrarCargaInicial();

    void CargarMenuRecientes();
    // "Limpiar recientes": the list is emptied when the menu closes.
    void PopupArchRecMenuItems1Click();
    // The recent-files menu caption of a path (studies folder as stored).
    static QString CaptionReciente(const QString& sRuta, const QString& sDescrip, const QString& sCarpetaEstudios);
    // Settings number (1..12) behind entry i of the recent-files menu; 0 when none.
    int NumeroReciente(int i) const;

    void Componente1Execute(int nDigito);
    void EjecutarSegundaTecla(const QString& sTecla);
    void PropiedadesvarExecute();
    void CSSExecute();

    // Study life cycle (open, new, save).
    void PrepararDialogoAbrir();
    bool Nuevo();
    bool Abrir();
    bool AbrirKRM(const QString& sFichero);
    // Loads a legacy study (.krx) without converting it.
    bool AbrirKRX(const QString& sFichero);
    // Opens a study file the download dialog has just written.
    bool AbrirArchivoDescargado(const QString& sNom);
    void AbrirReciente(int n);
    bool ConvertirKRX(const QString& sFichero);
    void Guardar();
    // The save; true only when the study file was written.
    bool GuardarEstudioActual();
    // What is typed into a text on the page reaches the study before it is
    // saved or asked about.
    void TerminarEdicionTexto();
    void LimpiarversionesItemClick();
    void omNuevoItemClick();
    void omAbrirItemClick();
    void omGuardarItemClick();
    void GuardarExecute();
    void omDuplicarItemClick();
    void omGuardarComoItemClick();   // "Exportar a Word"
    // The study commands of the "Archivo" section; false for any other item.
    bool EjecutarItemCiclo(const QString& sNombre);
    // Open, new, save or duplication under way (the auto-save waits).
    int nOperacionEnCurso = 0;
    // The main window is the active form and nothing else is under way.
    bool AutoguardadoLibre() const;
    void CrearArbol(bool fArbol, bool fLista);
    void CargarEstilos();
    void MostrarPag(int nPag);
    void OpcionesSistema();
    void ConfigurarConexion();
    bool DescargarCuestionario();
    // Properties commands of the selected component.
    void btnPropVarClick();
    void btnPropsFlashClick();
    void BtnEditorhtmlClick();
    void BtnOcultarClick();
    void btnTexRefsClick();
    void BtnPropTabItemsClick();
    // The item-table editor on table nCuadro (1-based), and what follows its OK;
    // the list's field sCampoLista is then selected again.
    void AbrirTablaItems(int nCuadro, const QString& sCampoLista = QString());
    void btnEstilosVarClick();
    void btnEstilosClick();
    void BtnOcultarPregClick();
    void ChkbloqueClick();
    void ChkAnteriorClick();
    void EditorChange();
    void EdtLinkChange();
    void CmbDestinoChange();
    void btnPropsSelClick();
    void EdtTamEncabezadoChange();
    void ChkImgZoomClick();
    void CheckImgAjustClick();
    void CheckImgCenterClick();
    void CheckImgProporcionalClick();
    void CheckSonPlayClick();
    void CheckAudioControlClick();
    void CheckAudioAutoavanceClick();
    void CheckVidPlayClick();
    void CheckVidControlClick();
    void CheckVidAutoavanceClick();
    void CheckVidHTML5Click();
    void cbtipoChange();
    void LlenarPestanaMedio(int nTipo, void* elem);
    // Tab filling of the selected entry.
    void LlenarPestanaPregunta(TPregunta* q);
    void LlenarPestanaTexto(TTexto* t);
    void LlenarPestanaVariable(TVariableQue* v);
    void LlenarPestanaFlash(TVariableQue* v);
    void LlenarPestanaTabla(TVariableQue* v);
    void LlenarPestanaEncabezado(TPregunta* q);
    // The hide-condition dialog: false when cancelled.
    bool PedirCondicionOcultar(const QString& sCaption, const QString& sPrompt, QString& sCondicion);
    // The selected entry's element as a text or a field; null for other kinds.
    TTexto* TextoSeleccionado() const;
    TVariableQue* VariableSeleccionada() const;

    // Study tree and variable list of the side panel.
    QTreeWidgetItem* NodoDrag = nullptr;
    int mx = -1, my = -1;
    QMenu *PopupVis = nullptr, *PopupVar = nullptr, *PopupAnyadirCampo = nullptr;
    QListWidget* ListGenerador = nullptr;
    QSplitter* Splitter1 = nullptr;
    QPushButton* BtnRepetidos = nullptr;
    QString sHint;   // the hint shown over the tree or the list (plain text)
    void PrepararArbolYLista();
    void ArbolVisClick();
    void ArbolVisDblClick();
    void ArbolVisMouseUp(const QPoint& pos);
    void ArbolVisMouseMove(const QPoint& pos);
    void ArbolVisStartDrag();
    // Whether the drag may drop on the node (fDecidido: a rule decided).
    bool ArbolVisDragOver(QTreeWidgetItem* destino, bool fDesdeArbol, bool* fDecidido = nullptr);
    void ArbolVisEndDrag(QTreeWidgetItem* destino);
    void PopupVisPopup();
    // The node at the mouse position of the tree.
    QTreeWidgetItem* NodoEn(int x, int y) const;
    void omExpanderClick(bool fExpandir);
    void Expandertodo1Click(bool fExpandir);
    void chVerOrdenItemCheckChanged(bool fMarcado);
    void ListVarDblClick();
    void ListVarMouseMove(const QPoint& pos);
    void ListVarStartDrag();
    bool ListVarDragOver(int nDestino, bool fDesdeLista);
    void ListVarEndDrag(int nDestino);
    void PopupVarPopup();
    void Buscar3Click();
    void SituarEnListVar(const QString& sVar);
    TIntegerList DameSeleccionListVar() const;
    void LabSincronizarClick();

    // Page display and component selection.
    void btnRefreshClick();
    // Lists the shown page again and selects and handles entry nSel again.
    void ListarYSeleccionar(int nSel);
    void CombListContrChange();
    void MostrarControl(const void* nCont);
    TPregunta* BuscaPregunta() const;
    int BuscaComponente() const;
    // Target page by the calling control: 0 first, 1 previous, 2 next, 3 last.
    void btnPrimeraPagClick(int nBoton);
    void IrAPagina(int nPagina);
    // Enter in the page box.
    void EditPagIntro();
    void btnzoomasClick();
    void btnzoomenosClick();
    void ActZoom();
    // 0 "Estándar", 1 "Mobile", 2 "RWD".
    void EstiloVisualizacion(int nEstilo);
    // Checks the style's item; the button shows its name and image.
    void MarcarEstiloVis(int nEstilo);
    void CargarListaIdiomas();
    void CmbIdiomaChange();
    void BtnAutoajustarClick();
    void MostrarModoVisualizacion();
    void ActAltoDiseno();
    // The drop-down part of a split item of the navigation bar.
    void dropItemPrinc(TItemMenu* item);
    void ControlPagChange();
    void splitdiseMoved();
    void FormdisPagnavSetFocus();

    // Commands, launch table and search
    // Runs the command behind a handler name (section items, drop-down
    // entries, keyboard actions); false when the name has no command here.
    bool EjecutarManejador(const QString& sManejador);
    // The tool command of the launch table with that handler name: the
    // precondition, the dialog by class name, the steps before and after;
    // false when the table has no such row.
    bool LanzarDialogo(const QString& sManejador);
#define X(n) \
    void n() { LanzarDialogo(QStringLiteral(#n)); }
    VORLITH_LANZADOR(X)
#undef X
    // Search (Ctrl+B, "Buscar").
    void BtnBuscarItemClick();
    void BuscarExecute();
    // Shows page nPag (question nPreg) and selects the entry of elem, or
    // entry nEntrada when elem is null.
    void MostrarElemento(int nPag, int nPreg, const void* elem, int nEntrada = -1);
    // Small tools.
    void PopupHerrGruposMenuItems0Click() { btnHerraGrpItemClick(); }
    void PopupHerrGruposMenuItems1Click() { btnRotaGrpItemClick(); }
    // The registry renumbered (and ordered when the ordering switch is on).
    void RenumerarVar(bool fArbol);
    void BtnOrdenarItemClick();
    void BtnRenombrarItemClick();
    void BtnCompCoherenciasItemClick();
    void BtnRepetidosClick();
    // After the options dialog: auto-saving, the code-filter switch and the
    // field-order switch the dialog handed back ("fOrdenarVariables").
    void RecargarOpciones(const QVariantMap& parametros);
    void DespuesPropiedades(bool fAceptado, bool fPintarArbol);
    void RefrescoR();
    void BtnPropsEntidadClick();
    // The modules editor on the named entity; after a store the views follow.
    void AbrirGesModulos(const QString& sEntisel);
    // The jump, filter and default-value buttons of the media tabs: sTipo
    // "son", "vid" or "img"; sEditor "TformSalVar", "TformFilVar", "TFormValDefVar".
    void LogicaMedio(const QString& sEditor, const QString& sTipo, TPngBitBtn* boton);
    void BtnConversorItemClick();
    void btnReloadDepClick();
    void btnRefreshDepClick();
    // Zoom of the designer browser by d (clamped to what the view takes).
    void ZoomDepuracion(double d);
    void btnEstilosDepClick();
    void btnRotarClick();
    void ImportarExecute();
    // The executable "Convertir videos" starts, in the program folder.
    static QString NombreConversorVideos();
    // True for the names of the thirteen system variables (blanks trimmed, exact case).
    static bool CompruebaVar(const TVariableQue* Variable);
    // A shortcut as the form stores it: Ctrl 16384, Alt 32768 and Shift 8192
    // added to the virtual key code (0 for a key without one).
    static int CodigoAtajo(const QKeySequence& tecla);
    // Starts a program without a shell (empty: QProcess); tests replace it.
    std::function<bool(const QString& sPrograma)> ArrancarPrograma;
    // HTML editor, transfer and interface language
    void BtnProtocoloItemClick();
    void BtnInstruccionesItemClick();
    // The protocol (true) or instructions text of the editing language in the HTML editor.
    void EditarTextoEstudio(bool fProtocolo);
    void btnSubirFicItemClick();
    void btnDescargarItemClick();
    void SubirFicExecute() { btnSubirFicItemClick(); }
    void DescargaFicExecute() { btnDescargarItemClick(); }
    // True when the download dialog ends with OK.
    bool Descargar();
    void btnConfigConexItemClick();
    void ActivLogsExecute();
    void omEsClick();
    void omCaClick();
    void omEnClick();
    void omPtClick();
    void omBRClick();
    void omFrClick();
    // Switches the interface to the language code; a file that does not load changes nothing.
    void CambiarIdiomaInterfaz(const QString& sCodigo);
    // The window's captions in the interface language.
    void TraducirVentanaPrinc();
    // The entries, keys and menu items of these commands; true when the item is one of them.
    void ConectarComandosTransferencia();
    bool EjecutarItemTransferencia(const QString& sNombre);
    // Insertion, deletion and clipboard
    // Hidden style-name lists of the text and field tabs (CargarEstilos).
    QComboBox *ComboEstilo = nullptr, *ComboEstiloVar = nullptr;
    QPushButton *BtnImagen2 = nullptr, *BtnNomImg = nullptr, *btnEstilosImg = nullptr, *btnRestauraImg = nullptr;
    QLineEdit* EditEstiloImg = nullptr;
    QPushButton *btnFichSon = nullptr, *BtnNomSon = nullptr, *btnsonPlay = nullptr, *BtnSonStop = nullptr;
    QPushButton *btnFichVid = nullptr, *BtnNomVid = nullptr, *btnvidplay = nullptr, *btnvidstop = nullptr;
    bool fEstiloVarCambiado = false;   // the class box changed since last applied
    // Commands of the "Edición" and "Insertar" sections, by item name; false for others.
    bool EjecutarItemEdicion(const QString& sNombre);
    // Connects the keyboard actions and drop-down entries of these commands.
    void ConectarEdicion();
    void btnCopiarItemClick();
    void btnCortarItemClick();
    void btnPegarItemClick();
    void MoverPagItemClick();
    void BtnBorrarPagItemClick();
    void btnSuprCompItemClick();
    void Copiar1Click();
    void Cortar1Click();
    void Pegar1Click();
    void CopiarExecute();
    void CortarExecute();
    void PegarExecute();
    void Copiar3Click();
    void Cortar3Click();
    void Pegar3Click();
    void Copiar2Click();
    void Cortar2Click();
    void Pegar2Click();
    void MoverPagClick();
    void CopiarPantItemClick();
    void BorrarPag();
    // nOrigen 1: a cut (the copy already ran).
    void btnBorrarClick(int nOrigen = 0);
    void Borrarvariable1Click();
    void SuprimirExecute();
    void Eliminar1Click();
    void BtnBorrarPaginasItemClick();
    // fAccion: called by the keyboard action (InsPag, InsPreg).
    void btnNuevaPagItemClick(bool fAccion = false);
    void btnPregItemClick(bool fAccion = false);
    void BtnTextoClick();
    void Abierta1Click();
    void Semiabierta1Click();
    // The seven fixed-type fields of the field list ("Añadir campo"); nTipo a TTipoVar.
    void AnyadirCampoTipo(int nTipo);
    void Categora1Click();
    void Numrica1Click();
    void Respuestanicaordinal1Click();
    void Mltiple1Click();
    void Alfanumrica1Click();
    void Fecha1Click();
    void Hora1Click();
    void BtnImagenClick();
    void BtnSonidoClick();
    void BtnVideoClick();
    void BtnTabItemsItemClick();
    void BtnBotonAccionItemClick();
    void btnHTML5ItemClick();
    void BtnSelIndividuoItemClick();
    void BtnEncabezadoItemClick();
    void BtnPieItemClick();
    void btnTextoEspItemClick();
    void btnImagenEspItemClick();
    void btnCerrarEncPieItemClick();
    void HabilitaEdicionPaginas(bool Value);
    // Media, style and background controls of the panel.
    void CrearControlesMedios();
    void BtnImagen2Click();
    void btnFichSonClick();
    void btnFichVidClick();
    void btnsonPlayClick();
    void BtnSonStopClick();
    void btnvidplayClick();
    void btnvidstopClick();
    void btnRestauraImgClick();
    void BtnNomImgClick();
    void BtnNomSonClick();
    void BtnNomVidClick();
    void btnFiltrosSonClick();
    void btnEstilosImgClick();
    void btnEstilosVar2Click();
    void EditEstiloVarExit();
    void GuardarClaseVar();
    void btnFondoPregClick();
    void btnElimEncPieClick();
    // The record of the tree node at (x, y); false when none lies there.
    bool InfoNodoEn(int x, int y, TInfoNodo& n) const;
    // Selects the tree's first node of page nPag.
    void SeleccionaNodoPagina(int nPag);

    // Simulation
    void btnSimulClick();
    // The run's options, from the study or the options dialog; false stops.
    bool CargarOpcSimulacion();
    // Runs the simulator with the test values (empty: a plain run), then
    // prepares the designer for the study again.
    void EjecutarSimulacion(const QString& sValores);
    // The test list of PopupPruebas, rebuilt from proofs.json.
    void PopupPruebasPopup();
    void Nuevaprueba1Click();
    // The stored test of the menu entry item (its position minus 2).
    void AbrirPrueba(QAction* item);
    // The separator and the handlers of PopupPruebas.
    void PrepararPopupPruebas();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void CrearSecciones();
    void CrearHotkeys();
    void CrearPanelDiseno();
    void CrearPanelPropiedades();
    void CrearCentro();
    void EjecutarItem(TItemMenu* item);
    void BotonItem(TItemMenu* item);
    int TipoSeleccionado() const;
    void Esperar(int nMs);
    bool fMostrado = false;
    bool fEnAcordeon = false;
    bool fCerrando = false;
};

// The question's hide condition (compiled when it can) and the "Panel oculto"
// system filters of its fields that follow it; marks the study modified.
void GuardaOcultaPregunta(TPregunta* q, const QString& sCondicion);

// The colour dialog ("TColorDialog") and the input box ("InputBox") of the
// main window's commands, registered by class name at start-up.
void RegistrarDialogosEdicion();

// cuestionario.autoguardado minutes in milliseconds; 0 when missing.
int IntervaloAutoguardado();

// The pictures of the side views' marks (the field types' icons), one per index.
const QIcon& Bola(int n);
