#pragma once
// "Propiedades de fondo ": the background of a question panel (none, a CSS
// class or an image with its size, position and repetition), edited in the
// question handed in Preg. With OpcSistema it serves the program options:
// images are kept in the "templates" folder beside the program.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TPregunta;

class TFormPropsFondo : public QDialog {
    Q_OBJECT
public:
    explicit TFormPropsFondo(QWidget* parent = nullptr);

    TPregunta* Preg = nullptr;   // not owned
    bool OpcSistema = false;

    QRadioButton *rbninguno, *rbestilo, *rbImagen;
    QLineEdit* EditEstilo;
    QPushButton* btnEstiloPelda;
    QGroupBox* groupimg;
    QPushButton* BtnImagen2;
    QLineEdit* EditFichImg;
    QLabel *LabelTam, *LabelPos, *LabelRep, *LabelAncho, *LabelAlto;
    QComboBox *cbsize, *cbposition, *cbrepeat;
    QLineEdit *eWidth, *eheight;
    QPushButton* btntamreal;
    QPushButton *btnAceptar, *btnCancelar, *btnAyuda;

    // Hides the style option and moves the image group up (the study's and
    // the program options' backgrounds).
    void SinEstilo();
    void FormShow();
    void HabilitarControles();
    void cbsizeChange();
    void BtnImagen2Click();
    void btntamrealClick();
    void btnEstiloPeldaClick();
    void btnAceptarClick();
    // The folder where the image of this background is kept, with '/'.
    QString CarpetaImagen() const;

protected:
    void showEvent(QShowEvent* e) override;
};
