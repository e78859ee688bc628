#pragma once
// The system options dialog: edits vorlith.json (what every new questionnaire
// takes, the studies folder, the auto-save interval). The values travel
// through TOpcionesSistema; the dialogs it opens (style editor and picker,
// background, colour) are reached by class name.
#include "languages/OpcionesSistema.h"
#include "languages/TextosSistema.h"

#include <QDialog>
#include <array>
#include <vector>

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
class QWidget;
class TAdvStringGrid;
class TEdicionGrid;

// The controls of one answer type's default display method.
struct TControlesMetodoPref {
    QGroupBox* Grupo = nullptr;
    QComboBox* ComboMet = nullptr;
    QLabel* LblVis = nullptr;
    QComboBox* ComboVis = nullptr;   // "Vertical", "Horizontal"
    QCheckBox* ChkExtra = nullptr;   // "Ver texto extra"
    QCheckBox* ChkNoOscuro = nullptr;
    QCheckBox* ChkBotones = nullptr;   // hidden "Mostrar botones"
};

// The background image settings of new questionnaires while the dialog is open.
struct TFondoPreg {
    QString sFondoImagen;
    int nFondoSize = 0, nFondoWidth = 0, nFondoHeight = 0, nFondoPosition = 0, nFondoRepeat = 0;
};

class TFormValPref : public QDialog {
    Q_OBJECT
public:
    explicit TFormValPref(QWidget* parent = nullptr);
    ~TFormValPref() override;

    // Shown when the server connection holds both AI service tokens.
    bool fGrupoImportacion = false;
    // The state of "Ordenar campos de respuesta automaticamente" once OK has saved.
    bool fOrdenarGuardado = false;
    bool fGuardado = false;

    bool fModifTextos = false;
    std::vector<TEstilo> ilEstilo;
    TFondoPreg Preg;
    QStringList slArc, slDesc;

    QTabWidget* Paginas;
    // Cuestionario
    QLineEdit *EditLongX, *EditLongY;
    QRadioButton *RadioColor, *RadioImagen, *RadioEstilo;
    QPushButton *ColorFondo, *btnFondo, *btnEstiloPelda;
    QLineEdit* EditEstiloPelda;
    QComboBox* ComboPlant;
    QRadioButton *RadioAlFinal, *RadioContinuacion;
    QToolButton *btnestandard, *btnMobile, *btnRwd;
    QComboBox* cbRes;
    QWidget* PanelRes;
    QLineEdit *EdtHorizontal, *EdtVertical;
    QComboBox *cbEstiloPan, *cbTransicion, *cbAjustar;
    QCheckBox *ChkAjustar, *ChkCentrar, *ChkFilCod, *ChkOpcVisSiempre, *ChkOcultaBarra;
    QSpinBox* SpinAutoguardado;
    QLineEdit* EdtDir;
    QPushButton* btnDir;
    QLabel* lblurl;
    QLineEdit* Edturl;
    QPushButton* btnEditarUrl;
    // Pregunta
    QSpinBox* SpinPorcentaje;
    QLineEdit* EditSepComponentes;
    QCheckBox *ChkOrdenar, *ChkColorFondoTrans;
    QPushButton *ShapePregActiva, *ShapePregInactiva;
    QLineEdit *EditClaseTexto, *EditClaseTextoDo, *EditClaseTextoDor;
    QPushButton *BtnEstiloTexto, *BtnEstiloTextoDo, *BtnEstiloTextoDor;
    QGroupBox* GrupoImportacion;
    // Campo
    QPushButton* ShapeCampoActiva;
    QComboBox *ComboCamp1, *ComboCamp3;
    std::array<QLineEdit*, 4> EditCamp1, EditCamp2;
    QComboBox* ComboTamRadio;
    QCheckBox *ChkTransColorCampo, *ChkNeceCampo;
    QLineEdit* EditClaseCampo;
    QPushButton* btnEstilos;
    std::array<TControlesMetodoPref, 5> Metodos;   // types 1 to 5
    // Tablas de items
    QComboBox *ComboTipoTINormal, *ComboMetodoTINormal, *ComboTipoTIValoracion, *ComboMetodoTIValoracion,
        *ComboTipoTITexto;
    QWidget *PanelMulti, *PanelLineas;
    QCheckBox* Chkmulti;
    QSpinBox* SpinNLineas;
    QLineEdit *EditValIntroNormal, *EditValIntroVal, *EditValIntroRep, *EditValIntroRan, *EditValIntroTexto;
    QLineEdit *EditNsValoracion, *EditNsReparto, *EditNsRanking, *EditNsTexto;
    QLineEdit *EditNcValoracion, *EditNcReparto, *EditNcRanking, *EditNcTexto;
    QSpinBox* SpinInterlineado;
    QPushButton* ShapeInterlineado;
    QCheckBox *ChkNoOscuroTabla, *ChkScroll;
    QComboBox* ComboMay;
    QSpinBox *SpinPorEncab, *SpinPorPie, *SpinPorFilas, *SpinPorFilasDcha, *SpinAncho;
    QCheckBox *ChkPlegado, *ChkHoriz, *ChkSepara, *ChkRad, *ChkNeceTabla;
    TAdvStringGrid* gridEstilTab;
    // Estilos
    TAdvStringGrid* gridEstilos;
    QToolButton *ToolButton1, *BtnModifEstilo, *BtnBorrarEstilo, *BtnAyudaEstilos;
    // Hidden legacy drop-downs: field, item-table question, footer, columns, rows, sub-table titles.
    std::array<QComboBox*, 6> CombosAntiguos;
    // Textos aplicación, Páginas
    TAdvStringGrid *gridInfo, *GridPagAA;
    QPushButton *BtnCopiarTxt, *BtnPegarTxt, *BtnNuevoTexto, *BtnBorrarTexto;
    QPushButton *BtnCopiarPagaa, *BtnPegarPagAA, *BtnNuevoTextoPag, *BtnBorrarpag;
    // Incidencias, Observaciones
    TAdvStringGrid *GridInci, *GridObs;
    TEdicionGrid* EdicionInci;
    QPushButton *BtnBorrar2, *btnCopiar, *btnPegar;
    QPushButton *BtnBorrarObs, *BtnCopiarObs, *BtnPegarObs;
    // Campos ID
    TAdvStringGrid* GridFijas;
    TEdicionGrid* EdicionFijas;
    // CSS
    QLineEdit *eficCSS, *eficCSSRWD;
    QPushButton *btnCargaCSS, *btnEliminaCSS, *btnCargaCSSRWD, *btnEliminaCSSRWD;
    QPlainTextEdit* MemoExternos;
    // Palabras prohibidas
    QPlainTextEdit* MemoPalabras;
    // Bottom panel
    QPushButton *btnAyuda, *btnAbrirPlantilla, *btnGuardarPlantilla, *btnEliminarPlantilla, *btnAceptar, *btnCancelar;

    // Opening: the settings file read into the controls.
    void FormShow();
    void CargarOpciones(const TOpcionesSistema& o);
    // The controls as options (the read values of what the dialog does not show kept).
    TOpcionesSistema LeerControles() const;
    // OK: check, write vorlith.json, the recent files; closes only when all went well.
    void btnAceptarClick();
    bool ComprobarOpciones();

    // Display methods of the tab "Campo" (type 1 to 5).
    void CargaMetodoCampo(int nTipo, int nMet, int nSubmet, bool fBotones);
    void MetodoCambiado(int nTipo);
    TMetodoTipo MetodoDeControles(int nTipo) const;
    // The method keys of the five groups, from the controls, into the settings document's "campo".
    void GuardaMetodosCampo(json::object& doc) const;
    void ComboTipoTINormalChange();
    void ComboTipoTITextoChange();
    void ChkmultiClick();
    void PulsarVisualizacion(QToolButton* b);   // btnestandardClick, btnMobileClick, btnRwdClick
    void cbResChange();
    void FondoCambiado();

    // Styles.
    void CargaGridEstilos();
    void ToolButton1Click();    // "Añadir"
    void BtnModifEstiloClick();
    void BtnBorrarEstiloClick();
    void gridEstilTabDblClick();
    // The style picker over the dialog's style list, preset to the box, into the box.
    void ElegirEstilo(QLineEdit* caja);
    // The values the style editor returned, into the style (ID, line height and CSS kept).
    static void GuardaEstiloFuente(TEstilo& Estilo, const TEstilo& deEditor);

    void btnFondoClick();
    void ElegirColor(QPushButton* muestra);
    static TColor ColorMuestra(const QPushButton* b);
    static void PonColorMuestra(QPushButton* b, TColor c);

    void btnDirClick();
    void btnEditarUrlClick();
    // Opens database.url in the browser when it is an http or https address.
    bool lblurlClick();
    void ElegirCSS(QLineEdit* caja);
    void EliminarCSS(QLineEdit* caja);

    // The application texts and pages (textos.json, textosuser.json), the
    // incidences (inci.json) and observations (observaciones.json).
    TTextosSistema textosSis;
    int nIdiomasUsu() const { return textosSis.nIdiomasUsu; }
    bool fInciIlegible = false, fObsIlegible = false;
    void CargaTextosAplicacion();
    void CargaIncidencias();
    void CargaObservaciones();
    // OK steps 6 and 7: false, with the failure said, when a file could not be written.
    bool GuardarArchivosSistema();
    void gridInfoDblClick();
    void GridPagAADblClick();
    void BtnPegarTxtClick();
    void BtnPegarPagAAClick();
    void btnPegarClick();
    void BtnPegarObsClick();
    void BtnNuevoTextoClick();
    void BtnBorrarTextoClick();
    void BtnBorrarpagClick();
    void BtnCopiarTxtClick();
    void BtnCopiarPagaaClick();
    void btnCopiarClick();
    void BtnCopiarObsClick();
    void BtnBorrar2Click();
    void BtnBorrarObsClick();

    // Settings templates: saved from the controls, applied to them, deleted.
    void btnGuardarClick();
    void btnAbrirClick();
    void btnBorrarClick();
    // False, with the reason said and no control changed, for a file that is no template.
    bool LeerPlantillaOpciones(const QString& fichero);
    // The method, sub-method, no-alternation and buttons keys of the five
    // answer types under configuracion.campo of the document.
    void InsertarMetodosjson(json::object& JSonDoc) const;

    // The handlers under their form names.
    void btnestandardClick() { PulsarVisualizacion(btnestandard); }
    void btnMobileClick() { PulsarVisualizacion(btnMobile); }
    void btnRwdClick() { PulsarVisualizacion(btnRwd); }
    void ComboMulMetChange() { MetodoCambiado(2); }
    void ComboNumMetMetChange() { MetodoCambiado(3); }
    void ComboNumOrdMetChange() { MetodoCambiado(4); }
    void btnCargaCSSClick() { ElegirCSS(eficCSS); }
    void btnCargaCSSRWDClick() { ElegirCSS(eficCSSRWD); }
    void btnEliminaCSSClick() { EliminarCSS(eficCSS); }
    void btnEliminaCSSRWDClick() { EliminarCSS(eficCSSRWD); }
    void ACAyudaExecute();
    void btnEstiloPeldaClick() { ElegirEstilo(EditEstiloPelda); }
    void btnEstilosClick() { ElegirEstilo(EditClaseCampo); }
    // Sender: one of the three "..." of the text styles.
    void BtnEstiloTextoClick(QObject* Sender);
    void ColorFondoMouseDown() { ElegirColor(ColorFondo); }
    void GridObsDblClick();
    void GridPagAAKeyPress() { GridPagAADblClick(); }
    // The in-place editors of the incidences, observations and identifier grids.
    QLineEdit *EditInci = nullptr, *EditObs = nullptr, *EditFijas = nullptr;
    QComboBox *ComboTipo = nullptr, *ComboCapi = nullptr, *ComboCati = nullptr, *ComboCawi = nullptr,
              *ComboFuera = nullptr, *Combodentro = nullptr;
    QComboBox *ComboCapiObs = nullptr, *ComboCatiObs = nullptr, *ComboCawiObs = nullptr, *ComboAcc2 = nullptr;

    // Identifier fields grid.
    void CargarCamposID(const TCamposIDOpciones& c);
    TCamposIDOpciones LeerCamposIDGrid() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool ComprobarCSS(QLineEdit* caja, bool& fSeguir);
    void CrearCuestionario(QWidget* pag);
    void CrearPregunta(QWidget* pag);
    void CrearCampo(QWidget* pag);
    void CrearTablasItems(QWidget* pag);
    void CrearEstilos(QWidget* pag);
    void CrearCamposID(QWidget* pag);
    void CrearCSS(QWidget* pag);
    void CrearTextos(QWidget* pag, bool fPaginas);
    void CrearIncidencias(QWidget* pag, bool fObservaciones);
    void EditarTexto(TAdvStringGrid* grid, int nPrimeraUsuario);
    void PegarColumna(TAdvStringGrid* grid, int nPrimeraUsuario, bool fPaginas);
    void BorrarIdiomas(bool fPaginas);
    void BorrarFilas(TAdvStringGrid* grid, const QString& sPregunta);
    void PegarFilas(TAdvStringGrid* grid, int nUltimaCol, bool fNumerar);
    // The item-table text boxes and the option each one shows.
    std::vector<std::pair<QLineEdit*, QString TOpcionesSistema::*>> CajasTexto() const;

    json::object docConfig;   // the file as read: what OK does not write stays
    TOpcionesSistema leidas;
    bool fMostrado = false;
};
