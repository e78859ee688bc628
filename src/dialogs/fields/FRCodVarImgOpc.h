#pragma once
// "Opciones imagenes de codigos": the image display settings of a field.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TFormCodVarImgOpc : public QDialog {
    Q_OBJECT
public:
    explicit TFormCodVarImgOpc(QWidget* formPadre);

    void Cargar(int nTam, bool fMostrarCod, bool fMostrarZoom, int nPosMostrarCod, int nTamText, bool fCentrarCod);
    void cbMostrarCodClick();
    void cbAlineacionChange();
    // False (with "Tamaño incorrecto") when the text size is wrong for "Izquierda".
    bool Aceptar();
    void btnAceptarClick();

    // The settings taken on OK.
    int nTam = 50;
    bool fMostrarCod = false, fMostrarZoom = false, fCentrarCod = false;
    int nPosMostrarCod = -1, nTamText = -1;

    QSpinBox* edTam = nullptr;
    QCheckBox* cbMostrarCod = nullptr;
    QComboBox* cbAlineacion = nullptr;
    QLineEdit* edTamText = nullptr;
    QCheckBox* cbCentrar = nullptr;
    QCheckBox* cbZoom = nullptr;
    QPushButton *btnAyuda = nullptr, *btnAceptar = nullptr, *btnCancelar = nullptr;
};
