#pragma once
// The search dialog: what to look for (Texto) and where (ComboTipo: 0 by
// component name, 1 in texts).
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class TPngBitBtn;

class TFormDialogoBuscar : public QDialog {
    Q_OBJECT
public:
    explicit TFormDialogoBuscar(QWidget* parent = nullptr);

    QComboBox* ComboTipo;
    QLineEdit* Texto;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    TPngBitBtn* btnAyuda;

    void btnAceptarClick();
    // Enter in Texto: swallowed, then the same test as btnAceptar.
    void TextoKeyDown(int nTecla);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
