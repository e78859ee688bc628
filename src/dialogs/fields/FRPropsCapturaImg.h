#pragma once
// "Propiedades imágen": resolution and quality of a captured picture or video.
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TFormPropsCapturaImg : public QDialog {
    Q_OBJECT
public:
    // Tip: "Img" or "Vid".
    TFormPropsCapturaImg(QWidget* formPadre, int nTamX, int nTamY, int nCal, const QString& Tip);

    int nTamXImg = 0, nTamYImg = 0, nCalidad = 0;
    bool fVideo = false;

    QComboBox* ComboResolucion;
    QLineEdit* EdtAncho;
    QLabel* LabX;
    QLineEdit* EdtAlto;
    QSpinBox* EdtCalidad;
    QPushButton* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    void ComboResolucionChange();
    void btnAceptarClick();
};
