#pragma once
// "Grupos de codificación": answer fields tied to the codes of one main field.
// Every change reaches the study at once; "&Salir" closes with OK.
#include <QDialog>
#include <QList>
#include <QStringList>

class QGroupBox;
class QLineEdit;
class QPushButton;
class TImageList;
class TImageListBox;
class TListGrupoCodificacion;
class TPngBitBtn;

class TFormGrupCodificacion : public QDialog {
    Q_OBJECT
public:
    explicit TFormGrupCodificacion(QWidget* padre);

    TImageList* BolasNuevas;
    QGroupBox* GroupBoxGrupos;
    TImageListBox* ListBoxGrupos;
    TPngBitBtn* btnNuevaLP;
    TPngBitBtn* btnBorrarList;
    QGroupBox* GroupBoxVariables;
    TImageListBox* ListBoxVariables;
    QPushButton* btnAnadir;
    QPushButton* btnEliminar;
    TImageListBox* ListBoxseleccionadas;
    QGroupBox* GroupBoxPropiedades;
    QLineEdit* EditNom;
    QPushButton* Btncrear;
    TPngBitBtn* btnAyuda;
    QPushButton* btnAceptar;

    int nGrupo;
    TListGrupoCodificacion* gruposel = nullptr;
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

    QStringList Miembros() const;   // the member names, main field first

private:
    bool fProvisional = false;   // the last entry of ListBoxGrupos names no saved group
    void AnadeVariable(TImageListBox* l, int nVar);
    void SeleccionaGrupo(const QString& sNombre);
};
