#pragma once
// "Propiedades del campo de respuesta": every property of one answer field of
// the current study. It edits the live field of the registry, opens the
// per-field editors, steps through the fields and validates and stores the
// field on "&Aceptar"; a backup copy taken when a field is shown is written
// back on "&Cancelar". The field is always reached by its registry number
// (nVar), since a type change replaces the object.
#include "common/TIntegerList.h"
#include "dialogs/fields/MetodosCampo.h"
#include "model/RegistrosMenores.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class QWidget;
class TPngBitBtn;
class TVariableQue;

class TFormPropsVar : public QDialog {
    Q_OBJECT
public:
    explicit TFormPropsVar(QWidget* parent = nullptr);
    ~TFormPropsVar() override;

    // A code of a quota field as it was when shown.
    struct TElemCuot {
        QString Desant;   // its label, quoted plain text
        QString desnew;
        QString Valor;    // DefCod
    };

    // The field shown (null when its number no longer names one).
    TVariableQue* Variable() const;
    int nVar = -1;
    bool fVarFija = false;
    QStringList slMetodos;   // captions offered, untranslated
    bool fArbol = true;
    QString sArbol;
    QString sVarAnt;
    bool fCambiaASemi = false;
    QString sCondOculta, sCondHabil;   // stored (Spanish) form
    int nTamXImg = 0, nTamYImg = 0, nCalidad = 0, nLimitemb = 0;
    QString sExtFich;
    TListaPropia<TPosCodigos> iltemporal;
    QString sSegundatecla;
    std::unique_ptr<TVariableQue> VDes;   // the backup
    QList<TElemCuot> ilcuotas;

    // Controls
    QLineEdit* EdtNombre;
    QComboBox* ComboTipo;
    QLineEdit* EdtTextoExtra;
    QGroupBox* GrupoOrden;
    QRadioButton* RadioNormal;
    QRadioButton* RadioRotatorio;
    QRadioButton* RadioAleatorio;
    QButtonGroup* RadioOrden;
    QLineEdit* EdtValIntro;
    QLabel* LabValores;
    QLineEdit* EdtValores;
    QPushButton* btnCalcular;
    QLabel* LabLon1;
    QSpinBox* EdtLon1;
    QLabel* LabLon2;
    QSpinBox* EdtLon2;
    QSpinBox* EdtTamCamGra;
    QSpinBox* EdtMetodo;      // hidden working method
    QSpinBox* EdtSubMetodo;   // hidden working sub-method
    QCheckBox* ChkImprescindible;
    QCheckBox* ChkOculta;
    QCheckBox* ChkHabil;
    QCheckBox* ChkNumerar;
    QComboBox* ComboNumerar;
    QCheckBox* ChkIdentificativa;
    QLabel* LabCuota;
    QLabel* LabGrupoCod;
    QLabel* LabMultimedia;
    QComboBox* ComboMultimedia;
    QPushButton* btnPropiedades;
    QLabel* LabGuardado;
    QComboBox* ComboGuardado;
    QCheckBox* ChkProhibidas;
    QWidget* PanelPlaceholder;
    QLineEdit* EdtPlaceholder;
    // The display panel
    QWidget* PanelVisualizacion;
    QLabel* LabMetodo;
    QComboBox* ComboMetodo;
    QLabel* LabVisualizacion;
    QComboBox* ComboVisualizacion;
    QCheckBox* ChkTextoExtra;
    QPushButton* btnOpciones;
    QCheckBox* ChkNoAlternar;
    QCheckBox* ChkBotones;    // hidden working fBotones
    QCheckBox* ChkTarjeta;
    QCheckBox* ChkEstandar;
    QCheckBox* ChkBusqueda;
    QCheckBox* ChkOrden;
    QLabel* LabMaxOrden;
    QSpinBox* EdtMaxOrden;
    QWidget* PanelFilasCol;
    QLabel* LabFilasCol;
    QComboBox* ComboColumnas;   // "Auto", "Definido", "Óptimo"
    QLineEdit* EdtNumDiv;
    QPushButton* btnPosiciones;   // "..."
    QLabel* LabPosTexto;
    QComboBox* ComboPosTexto;
    // Sub-editors
    TPngBitBtn* btnCodigos;
    TPngBitBtn* btnSaltos;
    TPngBitBtn* btnFiltros;
    TPngBitBtn* btnControles;
    TPngBitBtn* btnValDef;
    TPngBitBtn* btnReferencias;
    TPngBitBtn* btnTextosAux;
    TPngBitBtn* btnOcultar;
    TPngBitBtn* btnHabilitar;
    TPngBitBtn* btnRotacion;
    TPngBitBtn* btnAyudaVar;
    QPushButton* btnSemiabierta;
    // Navigation and bottom bar
    QPushButton* btnPrimero;
    QPushButton* btnAnterior;
    QPushButton* btnSiguiente;
    QPushButton* btnUltimo;
    QPushButton* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    QTimer* Timer1;   // the apply after a directly opened editor

    void MostrarVar(TVariableQue* V);
    static void Crearcopiavar(TVariableQue* VOri, TVariableQue* VDes);
    void NoCambiar();

    void CargarMetodos();
    void ComboMetodoChange();
    // What the method combo, layout and extra text stand for now.
    TCampoMetodo CampoMetodo() const;
    QString CaptionElegido() const;

    bool ComprobarDatos(QString& sMensaje);
    bool GuardarVar();
    bool CodigosCuotaSinCambios() const;

    void btnAceptarClick();
    void btnCancelarClick();
    void btnCalcularClick();
    void LongitudesChange();

    // Navigation: 0 first, 1 previous, 2 next, 3 last. False when it stayed.
    enum TDireccion { navPrimero, navAnterior, navSiguiente, navUltimo };
    bool Navegar(TDireccion d);

    // Sub-editors. Those that apply at once start Timer1 when the dialog was
    // opened on them.
    void btnCodigosClick();
    void btnSaltosClick();
    void btnFiltrosClick();
    void btnControlesClick();
    void btnValDefClick();
    void btnReferenciasClick();
    void btnTextosAuxClick();
    void btnOcultarClick();
    void btnHabilitarClick();
    void btnRotacionClick();
    void btnAyudaVarClick();
    void btnSemiabiertaClick();
    // Runs the sub-editor of sSegundatecla; true when there was one.
    bool AbrirSegundaTecla();
    void Timer1Timer();

    // The type change (CambioTipoCampo.cpp).
    bool CambiarTipo();
    // Re-arranges the controls for field V (the field shown by default) and
    // the type chosen in the combo.
    void Activarcomponentes();
    void Activarcomponentes(TVariableQue* V);

    // Cancel, Escape and the close box: the backup is written back.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool fMostrando = false;      // MostrarVar is filling the controls
    bool fSegundaHecha = false;   // the direct opening has run
    bool fSegundaActiva = false;  // its editor is open
    void ConstruirControles();
    bool Visible(const QWidget* w) const;
    void AplicarVisibilidad(const TVisibilidadMetodo& v);
    void AplicarSiSegunda();
    void PonMarcas(TVariableQue& v);
    void DespuesDeCodigos();
    void PonOrdenVisible();
    void NombrarEnVistas();
    void GuardarCondicion(std::unique_ptr<TExpComp>& exp, const QString& sTexto, bool fCheck);
    void RenombraEtiquetasCuotas(TVariableQue& v);
    void PropagaRepartos(const TVariableQue& v);
    void FiltroCondicionesCodigos();
};

// The field list passed to the list editors: its registry number alone.
QVariantList ListaUnaVariable(int nVar);
// Opens an editor of the field dialogs by class name; one that nobody
// registered yet shows the pending message with its caption. Its modal result.
int AbrirEditorCampo(QWidget* padre, const QString& sClase, const QString& sCaption, QVariantMap& p);
