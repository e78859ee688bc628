#pragma once
// The pattern of the quota designer's wildcard deletion.
#include "editing/AlmacenCuotas.h"

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormBorraCuotas : public QDialog {
    Q_OBJECT
public:
    explicit TFormBorraCuotas(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* EditFiltro = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnAyuda = nullptr;

    // The pattern's terms ("name=value") after an accepted OK.
    QStringList slCadena;
    QList<TTerminoCuota> terminos;

    void btnAceptarClick();
};
