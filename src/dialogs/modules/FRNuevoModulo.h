#pragma once
// The name of a new module or of a new entity.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TPngBitBtn;

class TFormNuevoModulo : public QDialog {
    Q_OBJECT
public:
    explicit TFormNuevoModulo(QWidget* parent = nullptr);

    void FormShow();
    // The text as typed; OK only when it is not blank.
    void btnTermClick();

    QLabel* Label1 = nullptr;
    QLineEdit* EditModulo = nullptr;
    TPngBitBtn* btnAyuda = nullptr;
    QPushButton* btnTerm = nullptr;
    QPushButton* btnCancelar = nullptr;
    QString sNombre;

protected:
    void showEvent(QShowEvent* e) override;
};

// Lets a line edit hold capitals only, typed or pasted.
void SoloMayusculas(QLineEdit* e);
