#pragma once
// "Agrupar grupos de preguntas": runs of consecutive question lists handled
// as units (groups of lists), with their method and the number of lists to
// rotate. Every change reaches the study at once; "&Salir" closes with OK.
#include <QDialog>
#include <QList>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TGrupListPreg;
class TImageList;
class TImageListBox;
class TPngBitBtn;

class TFormGrupListPreg : public QDialog {
    Q_OBJECT
public:
    TFormGrupListPreg(QWidget* padre, int nGrp);

    TImageList* BolasNuevas;
    QGroupBox* GroupBoxGrupos;
    TImageListBox* ListBoxGrupos;
    TPngBitBtn* btnNuevaLP;
    TPngBitBtn* btnBorrarList;
    QGroupBox* GroupBoxDisponibles;
    TImageListBox* ListBoxPreg;
    QPushButton* btnAnadir;
    QPushButton* btnEliminar;
    TImageListBox* ListBoxGrp;
    QGroupBox* GroupBoxPropiedades;
    QLineEdit* EditNom;
    QGroupBox* RadioMet;
    QRadioButton* RadioRotatorio;
    QRadioButton* RadioAleatorio;
    QSpinBox* SpinNumPreg;
    QPushButton* Btncrear;
    TPngBitBtn* btnAyuda;
    QPushButton* btnAceptar;

    int nGrupo;
    TGrupListPreg* gruposel = nullptr;
    int nIni = 10000;
    int nFin = -1;
    bool fCambiado = false;   // the study was changed

    void FormShow();
    void Disponibles();
    void ListBoxGruposClick();
    void btnAnadirClick();
    void btnEliminarClick();
    void btnNuevaLPClick();
    void btnBorrarListClick();
    void BtncrearClick();
    void btnAyudaClick();

    // The list numbers of the run shown, in order.
    QList<int> ListasRun() const;

private:
    bool fProvisional = false;   // the last entry of ListBoxGrupos names no saved group
    void LlenaListas(TImageListBox* l, const QList<int>& listas);
};
