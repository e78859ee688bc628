#pragma once
// The auxiliary texts of every answer field in one grid (field, position,
// text, style and the field's layout percentages); OK checks the rows and
// writes them back, creating, changing and deleting texts.
#include "dialogs/modules/RejillaDialogo.h"
#include "dialogs/modules/TextosVariable.h"

#include <QStringList>
#include <vector>

class QComboBox;
class QLineEdit;
class QTabWidget;

class TFormHerrTxtdeVar : public TDialogoRejilla {
    Q_OBJECT
public:
    explicit TFormHerrTxtdeVar(QWidget* AOwner = nullptr);

    void FormShow();
    // Moves the current cell (wrapping over columns 1 to 10) and opens its editor.
    void SigCelda(int nCols, int nFilas);
    // The "..." button: the style picker over the open text box.
    void panestiloClick();
    // The OK check: the report TxtAuxVar.txt, or its deletion when clean.
    bool CompruebaTextos();
    void btnAceptarClick();

    TAdvStringGrid*& GridTextos = grid;
    QComboBox* ComboPos = nullptr;
    QLineEdit* edit = nullptr;
    QPushButton* panestilo = nullptr;
    QTabWidget* PageControl = nullptr;
    QStringList slTipos;
    QStringList slVariables;   // the key of every text listed when the dialog opened

private:
    std::vector<TTextoListado> listados;
};
