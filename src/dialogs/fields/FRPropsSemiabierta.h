#pragma once
// "Propiedades variable semiabierta": a closed answer field and the open
// fields its codes open. It edits the live closed field; on "&Aceptar" it
// stores the closed part and rebuilds every open field with its generated
// filter, hide condition, extra text and control. A backup of the closed
// field taken when it opened is written back on "&Cancelar".
#include "common/TIntegerList.h"
#include "model/RegistrosMenores.h"
#include "model/TExpComp.h"
#include "model/TTXT.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QSpinBox;
class QTimer;
class QWidget;
class TAdvStringGrid;
class TEdicionGrid;
class TPngBitBtn;
class TVariableQue;

class TFormPropsSemiabierta : public QDialog {
    Q_OBJECT
public:
    explicit TFormPropsSemiabierta(QWidget* parent = nullptr);
    ~TFormPropsSemiabierta() override;

    // Grid columns: the visible ones, then the hidden per-row data.
    enum { colNum, colNombre, colCodigo, colLongitud, colMetodo, colImpres, colValor, colDescriptor, colPrevio,
           colPosX, colPosY, colLongX, colLongY, colIdiomas };

    TVariableQue* Variable() const;   // the closed field, by nVarCerrada
    int nVar = -1;
    int nVarCerrada = -1;
    QString sVarAnt;
    QStringList slVarAbiertas;
    TIntegerList ilGeneradores;
    QStringList slMetodos;
    QList<int> ilIdiomas;             // the further languages, in list order
    int nIdiomas = 0, nIdiomasTexExt = 0, nIdiomaspholder = 0;
    QString sCondOculta, sCondHabil;
    TListaPropia<TPosCodigos> iltemporal;
    TListaPropia<TControlQue> ilcontroles;
    TListaPropia<TTXTRefer> ilRefControles;
    bool fContrlCargados = false;
    bool fDesagrupar = false;
    QStringList slVars;
    QString sSegundatecla;
    std::unique_ptr<TVariableQue> VDes;

    // Closed part
    QLineEdit* EdtNombre;
    QLineEdit* EdtTextoExtra;
    QComboBox* ComboTipo;
    QComboBox* ComboMetodo;
    QLabel* LabVisualizacion;
    QComboBox* ComboVisualizacion;
    QCheckBox* ChkTextoExtra;
    QSpinBox* EdtTamCamGra;
    QPushButton* btnCalcular;
    QLineEdit* EdtValIntro;
    QButtonGroup* RadioOrden;
    QCheckBox* ChkNumerar;
    QComboBox* ComboNumerar;
    QCheckBox* ChkImprescindible;
    QCheckBox* ChkOculta;
    QCheckBox* ChkHabil;
    QLabel* LabGuardado;
    QComboBox* ComboGuardado;
    QLineEdit* EdtEstilo;
    QPushButton* btnEstilo;
    QCheckBox* ChkEstandar;
    QCheckBox* ChkNoAlternar;
    QCheckBox* ChkBotones;   // never visible
    QCheckBox* ChkTarjeta;
    QCheckBox* ChkIdentificativa;
    QCheckBox* ChkOrden;
    QLabel* LabMaxOrden;
    QSpinBox* EdtMaxOrden;
    QCheckBox* ChkBusqueda;
    QCheckBox* ChkIntegrada;
    QWidget* PanelFilasCol;
    QLabel* LabFilasCol;
    QComboBox* ComboColumnas;
    QLineEdit* EdtNumDiv;
    QPushButton* btnPosiciones;
    int nMetodo = 0, nSubMetodo = 0;   // the working method
    // Sub-editors
    TPngBitBtn* btnCodigos;
    TPngBitBtn* btnSaltos;
    TPngBitBtn* btnFiltros;
    TPngBitBtn* btnControles;
    TPngBitBtn* btnValDef;
    TPngBitBtn* btnTextosAux;
    TPngBitBtn* btnOcultar;
    TPngBitBtn* btnHabilitar;
    TPngBitBtn* btnRotacion;
    TPngBitBtn* btnAyudaVar;
    // Open part
    QComboBox* ComboTipoAbierta;   // 0 "Cualitativa / Alfanuméricas", 1 "Cuantitativa / Numéricas"
    QLineEdit* EdtEstiloAbierta;
    QPushButton* btnEstiloAbierta;
    QCheckBox* ChkProhibidas;
    TAdvStringGrid* grid;
    TEdicionGrid* edicion;
    QPushButton* btnEliminar;
    QPushButton* btnCopiar;
    QPushButton* btnPegar;
    QPushButton* btnAyuda;
    QPushButton* btnSelVar;
    QPushButton* btnDesagrupar;
    QPushButton* btnCancelar;
    QPushButton* btnAceptar;

    bool Numerica() const;   // the open part is numeric
    void MostrarVar(TVariableQue* V);
    void CargarVarAbiertas(TVariableQue* V);
    void MostrarVarAbierta(TVariableQue* V, const QString& sVarUlt);
    void CargarControles();
    static void Crearcopiavar(TVariableQue* VOri, TVariableQue* VDes);
    void CargarMetodos();
    void ComboMetodoChange();
    bool CompruebaNombre(const QString& sNomVar, bool fAbiertas);
    bool ComprobarDatos();
    bool GuardarVar(bool fAbiertas);
    void OrdenarControles(TVariableQue* V);
    bool BorrarAbierta(int nV);
    void FiltroCondicionesCodigos();
    void PonerControles();   // back on the last open field (Cancel)
    int MarcaControles() const;

    void btnAceptarClick();
    void btnCancelarClick();
    void btnDesagruparClick();
    void btnCalcularClick();
    void ComboTipoChange();
    void ComboTipoAbiertaChange();
    void btnEliminarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void PegarTexto(const QString& sTexto);
    void btnSelVarClick();
    void btnCodigosClick();
    void btnSaltosClick();
    void btnFiltrosClick();
    void btnControlesClick();
    void btnValDefClick();
    void btnTextosAuxClick();
    void btnOcultarClick();
    void btnHabilitarClick();
    void btnRotacionClick();
    void btnAyudaVarClick();
    bool AbrirSegundaTecla();

    void reject() override;   // the close box and Escape are Cancel too
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool fMostrando = false;
    bool fSegundaHecha = false;
    bool fCerrado = false;
    void Construir();
    void AplicarSiSegunda();
    void PonMarcas();
    void PonerTitulos();
    void NuevaFilaFinal();
    bool EsFilaFinal(int r) const;
    QString ControlDeFila(int r, const QString& C) const;
    void GuardarCondicion(std::unique_ptr<TExpComp>& exp, const QString& sTexto);
    void FilaEnAbierta(int r, int& nX, int& nY, bool& fPosicion, int n);
};
