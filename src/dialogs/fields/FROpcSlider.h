#pragma once
// "Opciones método Slider": labels above and below the slider, scale marks
// and the initial value of one answer field.
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TVariableQue;

class TFormOpcSlider : public QDialog {
    Q_OBJECT
public:
    explicit TFormOpcSlider(QWidget* parent = nullptr);

    TVariableQue* Variable = nullptr;   // set before Mostrar

    // One side of the slider.
    struct TLado {
        QCheckBox* ChkEtiquetas;
        QGroupBox* GrupoTipo;
        QButtonGroup* RadioTipo;   // 0 "Personalizadas", 1 "Texto códigos", 2 "Imágenes códigos"
        QRadioButton* Radios[3];
        QPlainTextEdit* MemoEtiquetas;
        QCheckBox* ChkEscala;
    };
    TLado Sup, Inf;
    QLineEdit* EdtValIni;
    QCheckBox* ChkMostrarVal;
    QPushButton* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    void Mostrar();
    void Habilitar();
    void btnAceptarClick();
    // The choices into the field (the property dialog does it on OK).
    void GuardarEn(TVariableQue& v) const;

private:
    TLado CrearLado(const QString& sEtiquetas, const QString& sEscala, const char* sSufijo);
};
