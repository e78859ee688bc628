#pragma once
// "Asignar orden filas / códigos tabla de items": the order–condition pairs
// of an item table's rows, or of a subtable's codes. OK checks the rows and
// replaces the list in the model; conditions are stored as text.
#include "dialogs/logic/FRListaLogica.h"

class TSubTablaitems;
class TTablaitems;
class TOrdenCodQue;
template <class T> class TListaPropia;

class TFormOrdTabitems : public TFormListaLogica {
    Q_OBJECT
public:
    // nTextos: the highest position an order may name; nGrupos: the row
    // groups it may name (0 for codes); subtabla: the codes' subtable, none
    // for the rows of table number Tabla. Loads the grid.
    TFormOrdTabitems(QWidget* formPadre, int nTextos, int nGrupos, int Tabla, TSubTablaitems* subtabla);

    TAdvStringGrid* gridcod = nullptr;   // the list grid (the base's grid)
    TSubTablaitems* Subtab = nullptr;
    int nTab = -1;
    int nGrp = 0;
    int nTxt = 0;

    // The list edited; null when the table is gone.
    TListaPropia<TOrdenCodQue>* Lista() const;
    void Cargar();
    // The move of the editor (the commit is the base's GuardarEdit).
    void SigCelda(int nIncCol, int nIncFil);
    // Every further line fills a row appended at the end; marks the study modified.
    void Pegar();
    // The conditions, then the orders; true when every row passed.
    bool ComprobarTodo();
    // The rows with an order into the list, in grid order.
    void Escribir();
    void btnAceptarClick();

    // The check of one order text; empty when it is accepted, else the warning.
    QString ComprobarOrden(const QString& s) const;

protected:
    bool ComprobarFila(int) override { return true; }
};
