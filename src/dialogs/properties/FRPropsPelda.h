#pragma once
// "Propiedades del cuestionario": the study-wide settings of the current
// study on 13 tabs. Every show reloads everything from the study
// (CargarDesdeEstudio); "&Aceptar" checks and writes it all back. What the
// dialog needs of the main window (the HTML editor, the designer's script
// sink, the colour chooser, the web profile) is handed in by its opener.
#include "common/EstilosTexto.h"
#include "common/JsonUtil.h"
#include "common/TIntegerList.h"
#include "model/TEstilo.h"
#include "model/Tipos.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWebEngineProfile;
class QWidget;
class TAdvStringGrid;
class TEdicionGrid;
class TFormFuenteEstilo;
class TNavegador;
class TTablaitems;

// A clickable colour sample; the dialog paints and reads its colour.
class TMuestraColor;

// The controls of one answer type's display method (tab "Campo").
struct TControlesMetodo {
    QGroupBox* grupo = nullptr;
    QComboBox* metodo = nullptr;
    QComboBox* hv = nullptr;
    QLabel* labelHV = nullptr;
    QCheckBox* textoExtra = nullptr;
    QCheckBox* oscurecer = nullptr;
    QCheckBox* botones = nullptr;   // "Mostrar botones", hidden
};

class TFormPropsPelda : public QDialog {
    Q_OBJECT
public:
    // With fNavegador the CSS editor browser is made over the profile.
    explicit TFormPropsPelda(QWidget* parent = nullptr, QWebEngineProfile* perfil = nullptr, bool fNavegador = false);
    ~TFormPropsPelda() override;

    // Handed in by the opener; empty members fall back to the hook record
    // (HTML editor) or do nothing.
    std::function<void(const QString& sDestino, const QString& sScript)> Sumidero;
    std::function<bool(QString& sTexto, const QString& sClase)> EditorHTML;
    std::function<bool(TColor& c)> SelectorColor;   // empty: the colour dialog
    std::function<void()> MarcarEstudioNuevo;       // the next save treats the study as new
    std::function<void(QWidget* padre)> AutoPosicionar;
    std::function<void(TNavegador* nav, const QString& sCaption, bool& fCargado)> DevTools;
    std::function<void()> ReiniciarEditorHTML;      // the HTML editor takes the study's classes again
    bool fClavesIA = false;   // both AI service keys are set: show the import styles

    // State
    TListaPropia<TEstilo> ilEstilo;
    int nidiomadef = 0;
    QString sIdiomaDef;
    QString CSS, CSSRWD;
    bool fCSSComprobado = false;
    int nMaxObs = 0;
    bool FDevToolLoaded = false;
    bool fPintarArbol = false;

    // Loading, checking and writing back (FormShow and "&Aceptar").
    void CargarDesdeEstudio();
    // Loads now; the show that follows does not load again.
    void Mostrar();
    bool Comprobar();                 // checks 1 to 7
    bool ComprobarTodo();             // Comprobar, the typed integers and checks 8 to 10
    void EscribirEnEstudio();         // writes 1 to 22 (the study is marked modified)
    void btnAceptarClick();

    // Display methods per answer type (types 1 to 5).
    void CargarMetodos(TTipoVar Tipo, int Metodo, int submetodo, bool FBotones);
    void InsertarMetodos();
    void InsertarMetodosjson(json::object& JSonDoc);
    // The three numbers the controls of a type give; false without a selection.
    bool MetodoDeControles(int nTipo, int& nMetodo, int& nSub, int& nBotones) const;
    TControlesMetodo& Metodos(int nTipo) { return metodos[nTipo - 1]; }

    // Settings templates (PlantillasPelda.cpp).
    void btnGuardarClick();
    void btnAbrirClick();
    // Applies a template file; false (with a warning naming the file or the
    // member) when it is not one, and then nothing is applied.
    bool cargarplantilla(const QString& fichero);
    // The dialog's values as a template; nullopt (after the conversion
    // error) when a typed integer is not one.
    std::optional<json::object> PlantillaJson();
    // The item-table text boxes a template keeps, by their member names.
    std::array<std::pair<const char*, QLineEdit*>, 13> TextosTablaPlantilla() const;

    // Application texts and automatic pages.
    void CargarTextos();
    void EditarCeldaHTML(TAdvStringGrid* grid);
    void BtnCopiarPAAClick();
    void BtnPegarPAAClick();
    void btnacthtmlClick();
    void btnTamGraClick();

    // Incidences, observations, ID fields.
    QString SiguienteNumIncidencia() const;
    void GuardaIncidencias();
    void GuardaObservaciones();
    void EliminarFilas(TAdvStringGrid* grid);
    void ImportarSistema(TAdvStringGrid* grid);
    void PegarLista(TAdvStringGrid* grid, const QString& sTexto);
    QString CopiarLista(TAdvStringGrid* grid) const;
    void EscribirTipo(int r);         // the type rule of a written "Tipo" cell
    void imgeditorClick();
    void PaginasChange(int nIndice);

    // Route variable and ID page.
    void CrearVarRuta();
    void AsegurarVarRuta();
    void EscribirCamposID();

    // Background, colours and other handlers.
    void btnFondoClick();
    void rbfondoClick();
    void cbResChange();
    void ComboTipoTINormalChange();
    void ComboTipoTITextoChange();
    void ChkmultiClick();
    void ElegirColorMuestra(TMuestraColor* m);
    // Style list (tab "Estilos") and the style roles.
    void CargarEstilos();
    int SiguienteIDEstilo() const;
    QString BuscarNombreEstilo(int nEstilo) const;
    void RecuperarDatosEstilo(TEstilo& Estilo);   // from the open font dialog
    void RevisarEstilos(const QString& sAnt, const QString& sNuevo);
    bool ClaseUsadaenPropiedades(const QStringList& slNom) const;
    void EliminarEstilosNousados();
    // Names by ID from the study; a style only in the working list gives its
    // name through sAnt/sNue.
    void CambiaEstilos(int nIdEstAnt, int nIdEstNue, const QString& sAnt = {}, const QString& sNue = {});
    void InsertaCSSGaleria(const QString& css);
    void ToolButton1Click();
    void ModifEstiloClick();
    void ToolButton3Click();
    void toolduplicarClick();
    void gridEstilosClickCell(int c, int r);
    void gridEstilosMouseMove(int x, int y);
    void gridEstilosRowMove(int nDesde);
    void gridEstilosRowMoved(int nDesde, int nHasta);
    void gridEstilTabDblClick();
    void btnEstiloPeldaClick();
    void btnEstilosClick();
    void btnEstiloradioClick(QPushButton* boton);   // the four answer-widget buttons
    void BtnEstiloTextoClick(QPushButton* boton);   // the three text buttons
    void BtnCambioEstilosClick();
    void btnOrdenarArbolClick();
    TFormFuenteEstilo* FormFuenteEstilo = nullptr;   // while the font dialog is open
    bool fArrastreEstilos = false;                    // a row of gridEstilos is being dragged
    QToolButton *ToolButton1, *ModifEstilo, *ToolButton3, *toolduplicar, *ToolButton4;
    void Pendiente(const QString& sCaption);
    // The CSS editor page's messages ("estil." commands at their start).
    void editorcssConsoleMessage(const QString& sMensaje);

    // Controls: top panel
    QWidget* Panel3;
    QLineEdit* EditNom;
    QLineEdit* EditCodEst;
    QLabel* LabelVersion;
    QPushButton* btnTamGra;
    QTabWidget* Paginas;
    QWidget *TabSheet1, *TabPreg1, *TabPreg3, *TabItems, *TabEstilos, *TabSheet5, *TabSheet4, *TabSheet2, *TabSheet3,
        *TabSheet6, *externos, *TabSheet7, *Prohibidas;

    // "Cuestionario"
    QLineEdit* EditLongX;
    QLineEdit* EditLongY;
    QLabel* ltamtotal;
    QCheckBox* CheckSepPag;
    QComboBox* ComboPlant;
    QPushButton *btnestandard, *btnMobile, *btnRwd;
    QComboBox* cbRes;
    QWidget* PanelResolucion;
    QLineEdit *EdtHorizontal, *EdtVertical;
    QComboBox* cbTransicion;
    QComboBox* cbEstiloPan;
    QComboBox* cbAjustar;
    QCheckBox *chkAjustar, *ChkCentrar, *checkvissiempre, *chElimBarra, *Chkrutas, *chkenviomail;
    QGroupBox* Radionuevapag;
    QRadioButton *rbNuevaFinal, *rbNuevaSiguiente;
    QRadioButton *rbcolor, *rbfondo, *rbclasefondo;
    TMuestraColor* ColorFondo;
    QPushButton* btnFondo;
    QLineEdit* EditEstiloPelda;
    QPushButton* btnEstiloPelda;

    // "Pregunta"
    TMuestraColor *ShapePreguntaActiva, *ShapePreguntaInactiva;
    QCheckBox* chTransColorFondo;
    QSpinBox* SpinPreg;
    QLineEdit* EditEstiloTexto;
    QPushButton* BtnEstiloTexto;
    QGroupBox* GroupEstilosImportar;
    QLineEdit *EditEstiloTextodo, *EditEstiloTextodor;
    QPushButton *BtnEstiloTextodo, *BtnEstiloTextodor;
    QLineEdit* eseparacion;
    QCheckBox* chAjustarAlto;
    QPushButton *BtnAutoajustar, *btnOrdenarArbol;

    // "Campo"
    TMuestraColor* ShapeCampoActivo;
    QCheckBox* chTransColorCampo;
    QLineEdit* EditEstiloCampo;
    QPushButton* btnEstilos;
    QLineEdit *editestiloradio, *editestilocheck, *editestiloboton, *editestiloslider;
    QPushButton *btnEstiloradio, *btnEstiloCheck, *btnestilobot, *btnestiloslider;
    QComboBox* cbtamradiocheck;
    TControlesMetodo metodos[5];
    QComboBox *ComboCamp1, *ComboCamp3;
    QLineEdit *EdtPosXVar1, *EdtPosYVar1, *EdtLongXVar1, *EdtLongYVar1;
    QLineEdit *EdtPosXVar2, *EdtPosYVar2, *EdtLongXVar2, *EdtLongYVar2;
    QCheckBox* ChkImprescindibleCampo;

    // "Tablas de items"
    QComboBox *ComboTipoTINormal, *CmbMetodoTINormal, *ComboTipoTIValoracion, *CmbMetodoTIValoracion, *ComboTipoTITexto;
    QLineEdit* EdtValIntroTINormal;
    QLineEdit *EdtnsTIValoracion, *EdtncTIValoracion, *EdtValIntroTIValoracion;
    QWidget *panmulti, *Panel17;
    QCheckBox* Chkmulti;
    QSpinBox* Spinmulti;
    QLineEdit *EdtnsTITexto, *EdtncTITexto, *EdtValIntroTITexto;
    QLineEdit *EdtnsTIReparto, *EdtncTIReparto, *EdtValIntroTIReparto;
    QLineEdit *EdtnsTIRanking, *EdtncTIRanking, *EdtValIntroTIRanking;
    QCheckBox *ChkPlegado, *ChkHorizontalidad, *ChkRadBotones, *chksepararpreguntas, *ChkImprescindibleTabla;
    QSpinBox* EdtInterlineado;
    TMuestraColor* ColorInterlineado;
    QCheckBox *ChkOscurecerInterlin, *ChkScroll;
    QComboBox* ComboMayusculas;
    QLineEdit *spPorcenTxtPreg, *SpPorcenTxtPie, *spPorcen, *spPorcenDerecha, *SpinAnchoTab;
    TAdvStringGrid* gridEstilTab;

    // "Estilos"
    TAdvStringGrid* gridEstilos;

    // "Textos aplicación", "Páginas"
    TAdvStringGrid* gridInfo;
    TAdvStringGrid* GridPagAA;
    QPushButton *BtnCopiarPAA, *BtnPegarPAA;
    QToolButton* btnacthtml;   // property "ImageIndex": 9 while HTML shows, else 10

    // "Incidencias", "Observaciones"
    TAdvStringGrid* GridInci;
    TAdvStringGrid* GridObs;
    QToolButton *BtnEliminarInci, *BtnCopiarInci, *BtnPegarInci, *BtnImportarInci, *BtnAyuda2;
    QToolButton *BtnEliminarObs, *BtnCopiarObs, *BtnPegarObs, *BtnImportarObs, *ToolButton8;
    TEdicionGrid* edicion;
    QComboBox* ComboTipo;
    QWidget* panimgeditor;
    QToolButton* imgeditor;

    // "CSS", "Ficheros externos", "Campos ID", "Palabras prohibidas"
    TNavegador* editorcss = nullptr;
    QPlainTextEdit* memoexternos;
    TAdvStringGrid* GridFijas;
    QPlainTextEdit* MemoProhibidas;

    // Bottom panel
    QPushButton *btnAyuda, *btnAbrir, *PngSpeedButton1, *BtnCambioEstilos, *btnAceptar, *btnCancelar;

    // The texts of the seven incidence types in drop-down order, and the
    // type name of a stored Tipo (empty outside 0..6).
    static QStringList TiposIncidencia();
    static QString NombreTipoIncidencia(int nTipo);
    static int TipoIncidenciaDeNombre(const QString& s, bool fSinMayusculas);   // -1: none

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CrearCuestionario();
    void CrearPregunta();
    void CrearCampo();
    void CrearTablas();
    void CrearTextos();
    void CrearGrids();
    void CrearResto();
    void EnviarCSS(const QString& sScript);
    void PulsarVisualizacion(QPushButton* b);
    void LlenarMetodosNormal();
    bool ComprobarEnteros();
    void CargarIncidencias();
    void CargarObservaciones();
    void CargarCamposID();
    void NuevaFilaObs(int r);
    void CalculaTamCamGraTabla(TTablaitems* T);
    void CrearEstilos();
    bool AsignarEstilo(QString& sClases, bool fEstoyEnEditor);
    bool fCargado = false;
};

// The 23 default ID fields: function and field name.
struct TCampoIDDefecto {
    const char* sFuncion;
    const char* sVariable;
};
extern const TCampoIDDefecto aCamposIDDefecto[23];
