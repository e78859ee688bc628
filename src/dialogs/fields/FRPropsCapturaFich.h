#pragma once
// "Opciones subir ficheros": allowed extensions, resolution of uploaded
// images and a size limit.
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TFormPropsCapturaFich : public QDialog {
    Q_OBJECT
public:
    explicit TFormPropsCapturaFich(QWidget* formPadre = nullptr);

    // Set before Mostrar, read after OK.
    QString sExt;
    int nTamXImg = 0, nTamYImg = 0, nLimiteMegas = 0;

    QLabel* LabAyudaExt;
    QLabel* LabExtensiones;   // HTML list of the extensions offered
    QPlainTextEdit* MemoExt;
    QRadioButton* RadioTodas;
    QRadioButton* RadioPersonalizar;
    QComboBox* ComboResolucion;
    QLineEdit* EdtAncho;
    QLabel* LabX;
    QLineEdit* EdtAlto;
    QLineEdit* EdtLimite;
    QPushButton* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    // The public values into the controls.
    void Mostrar();
    void ComboResolucionChange();
    void btnAceptarClick();
};
