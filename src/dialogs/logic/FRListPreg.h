#pragma once
// "Agrupar preguntas": named runs of consecutive questions (question lists)
// with their management method and counters. Every change reaches the study
// at once; "&Salir" closes with OK.
#include <QDialog>
#include <QList>
#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TImageList;
class TImageListBox;
class TListPreg;
class TPngBitBtn;

class TFormListPreg : public QDialog {
    Q_OBJECT
public:
    TFormListPreg(QWidget* padre, int nGrp);

    TImageList* BolasNuevas;
    TImageListBox* ListBoxGrupos;
    TPngBitBtn* btnNuevo;
    TPngBitBtn* btnBorrar;
    TImageListBox* ListBoxPreg;
    QPushButton* btnAnadir;
    QPushButton* btnEliminar;
    TImageListBox* ListBoxGrp;
    QLineEdit* EditNom;
    QGroupBox* RadioMet;
    QRadioButton* RadioRotatorio;
    QRadioButton* RadioAleatorio;
    QSpinBox* SpinNumPreg;
    QSpinBox* SpinNumFijas;
    QPushButton* btnCrear;
    TPngBitBtn* btnAyuda;
    QPushButton* btnSalir;

    int nIni = 10000;
    int nFin = -1;
    int nGrupo;
    TListPreg* gruposel = nullptr;
    bool fCambiado = false;   // the study was changed

    void FormShow();
    void Disponibles();
    void ListBoxGruposClick();
    void btnNuevoClick();
    void btnAnadirClick();
    void btnEliminarClick();
    void SpinNumPregChange();
    void btnCrearClick();
    void btnBorrarClick();
    void btnAyudaClick();

    // Design positions of the questions of the group list, in order.
    QList<int> PosicionesGrupo() const;
    // The name proposed for a new group, free among the saved ones.
    static QString NombreNuevoGrupo();

private:
    bool fMarcador = false;   // the last line of ListBoxGrupos is the new group's placeholder
    void LlenaPreguntas(TImageListBox* l, const QList<int>& posiciones);
    void RellenaDisponibles(bool fConGrupoMostrado, const QList<int>& excluidas);
    // Tells the user and deletes every group of question groups.
    void BorraGruposListas();
    void SeleccionaGrupo(const QString& sNombre);
};
