#pragma once
// Stand-in of the study creation wizard until its own dialog exists: the code
// and the name of a new study, or of the copy of the current one.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

class TFormAsisEst : public QDialog {
    Q_OBJECT
public:
    explicit TFormAsisEst(QWidget* padre = nullptr);

    QString sTipo;   // "copia": the current study gets the new code and name
    QLineEdit* EditCodigo;
    QLineEdit* EditNombre;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    // Checks the code and makes the study; false changes nothing.
    bool Aceptar();
    void btnAceptarClick();
};
