#pragma once
// The item-table editor "Tablas de ítems": the list of the study's item
// tables and the definition of one, loaded from the model or being composed,
// in one layout for a single subtable and another for several.
#include "dialogs/itemtables/EstadoCuadro.h"
#include "dialogs/itemtables/ValidaCuadro.h"

#include <QDialog>
#include <QStringList>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class TAdvStringGrid;
class TCajaLimitada;
class TEdicionGrid;
class TPngBitBtn;
class TTablaitems;
struct TDatosCuadro;
struct TGeneralesCuadro;
struct TVisualCuadro;

class TFormCuadro : public QDialog {
    Q_OBJECT
public:
    explicit TFormCuadro(QWidget* AOwner);
    ~TFormCuadro() override;

    // Set by the opener.
    bool fNuevo = false;
    int nPagina = -1;
    int nCuadro = -1;
    // Read by the opener.
    QString sUltimaVar;
    bool bModificaciones = false;

    // The live table shown (nullptr when none); found again by its list index.
    TTablaitems* Tablaitems() const;
    int nIndiceTabla = -1;
    TEstadoCuadro estado;
    bool fInsercion = false, fEntrada = false, fNuevasubtabla = false, fSubtabModificada = false;
    bool fNohayError = true;
    int nRowAnterior = 1;
    int nIdiomasTXT = 6, nIdiomasCOD = 7, nTotalIdiomas = 6;
    QWidget* Tab = nullptr;

    // Loaded: an existing table is shown (not a new one being composed).
    bool Cargada() const { return !fInsercion && Tablaitems(); }
    // Shown as the program shows it, whatever the ancestors' tab pages.
    bool Visible(const QWidget* w) const;

    // Show steps, load, new, delete, close.
    void FormShow();
    void ListBoxTablasClick();
    void CargaTabla();
    void btnNuevaLPClick();
    void btnBorrarListClick();
    void btnCancelarClick();
    void btnAceptarClick();
    void BtnActualizarClick();
    void ActionActualizarExecute();
    void ActionCrearExecute();

    // Types, field types, methods and the layout.
    void ComboTipoTablaChange(bool fUsuario);
    void ComboTipoChange();
    void CmbMetodoChange();
    void CombotiposubtablaChange();
    void ComboTipoCampoSubtablaChange();
    void CmbMetodoSubtablaChange();
    void ChkMultipleClick();
    void ChkmultiClick();
    void CargaSubtablaUnica();
    void BtnEditorhtmlClick();
    void BtnEditorHtmlPieClick();
    void BtnAyudaTablaClick();
    void BtnBotonesClick();
    void BtnBotonesSubtablaClick();
    void ChkBordeClick();
    void ElegirColor(QPushButton* muestra);
    void LogicaClick(const QString& sClase);
    void BtnRefClick(const QString& sTipo);
    void BtnOrdenClick(bool fFilas);
    void BtnValDefClick();
    void BtnOrdenarCodClick();
    void BtnGruposCodClick();
    // The user picks a type in a combo box (the handler runs as on a change).
    void ElegirTipoTabla(int i);
    void ElegirTipoSubtabla(int i);

    // Subtables grid and panel.
    void CargaRejillaSubtablas();
    void CargaPanelSubtabla(TSubTablaitems* s);
    void LimpiaPanelSubtabla();
    void GuardaPanelSubtabla();
    void CargaCodigosSubtabla(TSubTablaitems* s);
    bool GuardaCodigosSubtabla();
    void CabeceraCodigos();
    void AnadirSubtablaClick();
    void EliminarSubTablaClick();
    bool BtnAceptarSubtablaClick();
    // Row r of the subtables grid chosen; false when refused.
    bool GridSubtablasSelectCell(int r);
    void GridSubtablasRowMoved(int f, int t);
    QString HintFila(int r) const;
    void ActualizaTotal();

    // Rows, codes and styles grids: the commits of their text boxes, the
    // moves, the buttons beside them.
    TEdicionGrid* edicion = nullptr;
    void GuardarEditTextos();
    void GuardarEditCod();
    void GuardarEditEstilo();
    void SigCeldaTextos(int nIncCol, int nIncFil);
    void SigCeldaCod(int nIncCol, int nIncFil);
    void SigCeldaEstilos(int nIncCol, int nIncFil);
    void BtnEliminarTxtClick();
    void BtnCopiarTxtClick();
    void BtnPegarTxtClick();
    void BtnEliminarCodClick();
    void BtnCopiarCodClick();
    void BtnPegarCodClick();
    void BtnCopiarEstClick();
    void BtnPegarEstClick();
    void BtnCalcTxtClick();
    void BtnCalcCodClick();
    void BtnImagenCodClick();
    void BtnHtmlTxtClick();
    void BtnHtmlCodClick();
    void BtnEstiloGridClick();
    void BtnRepetirTxtClick();
    void BtnRepetirCodClick();
    // "Maxdiff" shown or hidden for nEntradas rows.
    void ReevaluaMaxdiff(int nEntradas);
    // The hidden language columns of the rows grid for the study's languages.
    void ColumnasIdiomasTextos();
    // Subtable clipboard.
    void BntCopiarSubClick();
    void BtnPegarSubClick();

    // What the checks read.
    TContextoCuadro Contexto() const;
    std::vector<TFilaCodigos> FilasCodigos() const;
    void DevuelveFilasCodigos(const std::vector<TFilaCodigos>& filas);
    TDatosTabla DatosTabla() const;
    TDatosSubtabla DatosSubtabla() const;
    int TipoCampoCodigos() const;
    QList<int> OtrosIdiomas() const;
    int NumFilasTextos() const;   // rows before the trailing empty row
    // What create and update read of the controls and grids, and what their
    // checks rewrite (row conditions, code definitions) back into the grids.
    TDatosCuadro DatosCuadro() const;
    TGeneralesCuadro DatosGenerales() const;
    TVisualCuadro DatosVisual() const;
    void DevuelveDatosCuadro(const TDatosCuadro& d);

    // Left side.
    QListWidget* ListBoxTablas;
    TPngBitBtn *btnNuevaLP, *btnBorrarList;
    QTabWidget* PageControl;
    QWidget *TabPropiedades, *TabFilas, *TabCodigos, *TabVisual;
    // "Propiedades".
    QLineEdit* EditNomVar;
    QComboBox *ComboTipoTabla, *ComboMayusculas, *ComboTipo, *CmbMetodo, *ComboOrdenCod;
    QCheckBox *ChkMultiple, *CheckNece, *checkprohibidas, *ChkStd, *chvisvalslid, *ChkTransponer, *ChkMaxdiff,
        *Chkmulti, *ChkTabHorizontal;
    QRadioButton *RadioNormal, *RadioRotatorio, *RadioAleatorio;
    QButtonGroup* RadioOrden;
    QGroupBox *GrpGenerales, *GrpCodigos, *GrpOrden, *GrpLogica;
    QWidget *PanelMetodo, *PanelValor, *PanelPlaceholder, *PanelMultilinea;
    QLineEdit *EValorIni, *Rango, *EditTxt, *EditControl, *EditPuntos, *EditMaximo, *EdtValIntro;
    TCajaLimitada *EdtNoSabe, *EdtNoCont, *EdtPlaceholder;
    QSpinBox *spinCol, *SpinCampGra, *Spinmulti;
    TPngBitBtn *BtnBotones, *btnSaltos, *btnFiltros, *btnControles, *btnValDef, *BtnOrdenTxt, *BtnOrdenCod;
    QPlainTextEdit *MemoPreg, *MemoPie;
    QLineEdit* TexExtTabla;
    QPushButton *BtnEditorhtml, *BtnEditorHtmlPie, *BtnRefTip, *BtnRefTiPie;
    // "Filas pregunta".
    TAdvStringGrid* Gridtextos;
    QPushButton *BtnEliminarTxt, *BtnCopiarTxt, *BtnPegarTxt, *BtnCalcTxt, *BtnRefTit, *BtnGruposCod, *BtnRepetirTxt;
    // "Códigos" / "Subtablas".
    QWidget *PanelSubtablas, *PanelCodigos, *PanelEdicionSub;
    TAdvStringGrid *GridSubtablas, *gridCod;
    QLabel* LblTotal;
    QPushButton *AnadirSubtabla, *EliminarSubTabla, *BntCopiarSub, *BtnPegarSub, *BtnRefSub, *BtnAceptarSubtabla;
    TCajaLimitada *EdtNombre, *TextExtsubtabla, *EdtCondicion, *EdtNoSabeSubTabla, *EdtNoContSubtabla,
        *EdtPlaceholderSubtabla;
    QLineEdit *EdtDescripsub, *EditEstiloSub, *EValorIniSubtabla, *EditTxtSubtabla, *EditControlSubtabla,
        *Rangosubtabla, *EditPuntossubtabla, *EditMaximoSubtabla, *EdtValIntroSubtabla;
    QPushButton* BtnEstiloSub;
    QComboBox *Combotiposubtabla, *ComboTipoCampoSubtabla, *CmbMetodoSubtabla;
    QCheckBox *ChkStdSubtabla, *chvisvalslidsubtabla, *CheckNeceSubtabla, *checkprohibidassubtabla, *chkmultisubtabla;
    QSpinBox *SpinCampGraSubtabla, *Spinmultisubtabla, *SpinTamano;
    TPngBitBtn* BtnBotonesSubtabla;
    QWidget *PanelMetodoSub, *PanelValorSub, *PanelPlaceholderSub, *PanelTipoCampoSub;
    QPushButton *BtnEliminarCod, *BtnCopiarCod, *BtnPegarCod, *BtnCalcCod, *BtnImagenCod, *BtnRefCod, *BtnRepetirCod,
        *BtnOrdenarCod;
    // Buttons laid at the right end of the grids' text boxes, and the styles grid's own.
    QPushButton *BtnHtmlTxt, *BtnHtmlCod, *BtnEstiloGrid, *BtnCopiarEst, *BtnPegarEst;
    // "Visualización".
    QPushButton *Shape1, *ColorBorde;
    QSpinBox *SpinInterlin, *SpinPorEncab, *SpinPorPie, *SpinPorFilas, *SpinPorDcha, *SpinAncho, *SpinAnchoBorde;
    QCheckBox *ChkScroll, *ChkNoOscurecer, *ChkPlegado, *ChkHoriz, *ChkRadBtn, *ChkSeparar, *ChkBorde, *ChkTarjeta;
    QComboBox *ComboPosTexto, *ComboTipoBorde;
    TAdvStringGrid* GridEstilos;
    QGroupBox* GrpRWD;
    TPngBitBtn* BtnAyudaTabla;
    // Bottom.
    QPushButton *BtnAceptar, *BtnActualizar, *btnCancelar, *btnAyuda;
    QAction *ACAyuda, *ActionActualizar, *ActionCrear;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Crear();
    void PreparaRejillas();
    void RenumeraFilas(TAdvStringGrid* g);
    int nColPreviaCod = 1, nColActualCod = 1;   // the codes grid's last two current columns
    QWidget* CrearPropiedades();
    QWidget* CrearFilas();
    QWidget* CrearCodigos();
    QWidget* CrearVisual();
    void Cerrar();
    void Ver(QWidget* w, bool f);
    void PonColor(QPushButton* muestra, int nColor);
    int ColorDe(const QPushButton* muestra) const;
    void OcultaLogica(bool fOcultar);
    void PonLayoutMultiple(bool fMultiple);
    void MueveOrdenCodigos(bool fAOrden);
    void PonBotonesSubtablas(bool f);
    void CargaFilas(TTablaitems& t);
    void MostrarTipoGeneral(int nTipo);
    void MostrarTipoPanel(int nTipo);
    void TomaGeneralesEnCopia(TSubTablaitems& s);
    void PanelModificado();
    void QuitaSubtablaNueva();
    int FilaSubtabla() const;
    bool fCerrando = false;
    bool fCargandoRejilla = false;
};
