#pragma once
// The scripts review: every text of the study that holds a script block, with
// where it is and the blocks themselves, in one read-only grid that copies
// to the clipboard. It changes nothing.
#include <QDialog>

class QPushButton;
class TAdvStringGrid;

class TFormScripts : public QDialog {
    Q_OBJECT
public:
    explicit TFormScripts(QWidget* AOwner = nullptr);

    void FormShow();
    // Fills grid row nL when the text holds a script; true then.
    bool RevisarTexto(const QString& sTexto, const QString& pag, const QString& nomcompo1, const QString& nomcompo2,
                      int nL);
    void btnCopiarClick();

    TAdvStringGrid* Grid = nullptr;
    QPushButton* btnCopiar = nullptr;
    QPushButton* btnAyuda = nullptr;
    QPushButton* btnCancelar = nullptr;
    // On the form, hidden, without action.
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnBorrar = nullptr;
    QPushButton* btnPegar = nullptr;
};
