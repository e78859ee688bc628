#pragma once
// "Opciones" of "Guardar JSON": what of the study the survey document holds.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
struct TOpcionesExportaJson;

class TFormOpcGuardaJson : public QDialog {
    Q_OBJECT
public:
    explicit TFormOpcGuardaJson(QWidget* padre = nullptr);

    TOpcionesExportaJson Opciones() const;
    // Writes the document; "Fichero guardado" on success, else a warning
    // naming the reason. True when the file was written.
    bool GuardarJSon(const QString& sFichero);
    void btnAceptarClick();

    QCheckBox* chinfo;
    QGroupBox* rbTextos;
    QRadioButton* rbTextoExtra;
    QRadioButton* rbTextoAuxiliar;
    QGroupBox* gbFlujo;
    QCheckBox* chcontroles;
    QCheckBox* chSaltos;
    QCheckBox* chFiltros;
    QPushButton* btnAceptar;
    QPushButton* btnCancel;
};
