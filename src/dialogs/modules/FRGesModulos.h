#pragma once
// The modules and entities editor: the study's entities, one edited at a time
// through working copies of its modules, checked and stored as a whole.
#include "dialogs/modules/EntidadesModulos.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TImageList;
class TImageListBox;
class TPngBitBtn;

class TFormGesModulos : public QDialog {
    Q_OBJECT
public:
    explicit TFormGesModulos(QWidget* parent = nullptr);
    ~TFormGesModulos() override;

    void FormShow();
    void ListBoxEntidadesClick();
    void ListBoxModulosClick();
    void BtnActualizarClick();
    void BtnNuevaEntidadClick();
    void BtnBorrarEntidadClick();
    void btnNuevaLPClick();
    void btnBorrarListClick();
    void btnControlesClick();
    void btnSaltosClick(int nBoton);
    void BtnEditorhtmlClick(QObject* sender);
    void BtnEstiloClick(QObject* sender);
    void btnEstiloradioClick();
    void BtnRefTipClick();
    void PngSpeedButton1Click();
    void BtnRefsEntidadClick();
    void BtnPasarVariablesClick();
    void EliminarSubTablaClick();
    void BtnImagen2Click();
    void ChkMostrarClick();
    void cbPosMostrarChange();
    // A drag over the module list at p (list coordinates): scrolls one item
    // near its top or bottom edge; true when the drop is accepted there.
    bool ListBoxModulosDragOver(QObject* Source, const QPoint& p);
    // The dragged module from one place of the list to another.
    void ListBoxModulosEndDrag(int nDesde, int nHasta);
    void btnAyudaClick();
    void btnCancelarClick();

    void GuardarModulo();
    void MostrarModulo();
    void CargarVariablesDisponibles();
    void CargarVariablesSeleccionadas();
    void LimpiarModulo();
    void LimpiarEntidad();
    // The check with its warning; true when it passed.
    bool Comprobar();

    // The names a test or a tool types in TFormNuevoModulo; empty: the dialog asks.
    QStringList slNombresGuion;

    TEntidadEditada ed;
    TListaPropia<TModulos>& ListaMod = ed.ListaMod;
    TListaPropia<TControlQue>& ListControles = ed.ListControles;
    TModulos* Modulo = nullptr;
    // The study's entity being edited; null for one made here and not stored.
    TEntidad* Enti = nullptr;
    QStringList slVaris;
    int nIdiomappal = 0;
    QString sEntisel;
    // Something was stored into the study while the dialog was open.
    bool fGuardado = false;

    TImageList* ImagenesTipos = nullptr;
    QGroupBox* GroupBoxEnt = nullptr;
    QListWidget* ListBoxEntidades = nullptr;
    QPushButton* BtnNuevaEntidad = nullptr;
    QPushButton* BtnBorrarEntidad = nullptr;
    QGroupBox* GroupBoxMod = nullptr;
    QListWidget* ListBoxModulos = nullptr;
    QPushButton* btnNuevaLP = nullptr;
    QPushButton* btnBorrarList = nullptr;
    QPushButton* btnControles = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* EditOcultar = nullptr;
    QLineEdit* EditHabilitar = nullptr;
    QLineEdit* EditImagen = nullptr;
    QPushButton* BtnImagen2 = nullptr;
    QSpinBox* SpinTam = nullptr;
    QCheckBox* ChkCentrar = nullptr;
    QCheckBox* ChkMostrar = nullptr;
    QComboBox* cbPosMostrar = nullptr;
    QLabel* lbltamtext = nullptr;
    QLineEdit* etamtext = nullptr;
    QPlainTextEdit* MemoPreg = nullptr;
    QPushButton* BtnEditorhtml = nullptr;
    QPushButton* BtnRefTip = nullptr;
    QLineEdit* EditEstilo = nullptr;
    QPushButton* BtnEstilo = nullptr;
    QLineEdit* VariInicial = nullptr;
    QLineEdit* VariFinal = nullptr;
    QPushButton* BtnPasarVariables = nullptr;
    QPushButton* EliminarSubTabla = nullptr;
    QLineEdit* EditVariable = nullptr;
    QLineEdit* EdtCodigo = nullptr;
    QPushButton* BtnBotonMod = nullptr;
    QPushButton* PngSpeedButton1 = nullptr;
    QLineEdit* editestilovar = nullptr;
    QPushButton* btnEstiloradio = nullptr;
    QLineEdit* EditnomModulo = nullptr;
    QTabWidget* PageBotones = nullptr;
    // Per special button, in the order reject, postpone, leave, finish.
    QLineEdit* EditBoton[nBotones] = {};
    QPushButton* BtnBoton[nBotones] = {};
    QLineEdit* EditEstiloBoton[nBotones] = {};
    QPushButton* BtnEstiloBoton[nBotones] = {};
    TPngBitBtn* btnSaltos[nBotones] = {};
    QLineEdit* EditCondBoton[nBotones] = {};
    QLineEdit* EditCondhabBoton[nBotones] = {};
    QPushButton* BtnRefsEntidad = nullptr;
    QTabWidget* PageVariables = nullptr;
    TImageListBox* ImageListVar = nullptr;
    TImageListBox* ImageListVarSelec = nullptr;
    TPngBitBtn* btnAyuda = nullptr;
    QPushButton* BtnActualizar = nullptr;
    QPushButton* btnCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The name dialog's answer (empty when cancelled).
    QString PedirNombre(const QString& sCaption, const QString& sEtiqueta);
    // The shown module stored, then the check; true when it passed.
    bool GuardarYComprobar();
    // The entity stored as "&Actualizar" stores it; true when it passed the check.
    bool Actualizar();
    // The study's entity of the selected name, stored first when it is new.
    TEntidad* EntidadGuardada();
    void CargarEntidad(const TEntidad& e);
    void MarcarSaltos();
    QString Seleccionada() const;
    void Seleccionar(const QString& sNombre);
    void ListarVariables(TImageListBox* lista, const QList<int>& ilVars);

    QString sEditada;   // the entity loaded into the fields
    bool fCargando = false;
};
