#pragma once
// "Asignar orden en códigos": the order–condition pairs of one field's codes;
// its OK checks and writes the list back itself. Conditions are stored as text.
#include "common/TIntegerList.h"
#include "dialogs/logic/FRListaLogica.h"

class TFormOrdCod : public TFormListaLogica {
    Q_OBJECT
public:
    // Loads the grid; the caller shows the dialog.
    TFormOrdCod(QWidget* formPadre, int Vari);

    bool Cargado() const { return fCargado; }
    // The two phases of the check; true when every row passed.
    bool ComprobarTodo();
    // The rows with an order into the field's list (the study is marked
    // modified when the list changed).
    void Escribir();
    void btnAceptarOrdClick();
    // First line into the current row, each later one into a row appended at the end.
    void PegarOrd();
    // The shared move to the next cell.
    void SigCelda(int nIncCol, int nIncFil);
    // One column to the right; bound to no event.
    void kPress(QObject* Sender = nullptr);

    int nVar = -1;
    TIntegerList ListGrupo;

protected:
    bool ComprobarFila(int) override { return true; }

private:
    bool fCargado = false;
};
