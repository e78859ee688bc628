#pragma once
// "Filas o columnas por nº de códigos": how many rows or columns a buttons
// layout uses for each number of codes (the "Óptimo" layout).
#include "common/TIntegerList.h"
#include "model/RegistrosMenores.h"

#include <QDialog>

class QPushButton;
class TAdvStringGrid;
class TEdicionGrid;

class TFormFilasColumnas : public QDialog {
    Q_OBJECT
public:
    TFormFilasColumnas(QWidget* formPadre, const TListaPropia<TPosCodigos>& ilTemp);

    TAdvStringGrid* grid;   // 0 number, 1 "Nº códigos", 2 the caller's header
    TEdicionGrid* edicion;
    QPushButton* btnEliminar;
    QPushButton* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    void btnEliminarClick();
    // The first failing row's warning with its editor opened; true when all pass.
    bool ComprobarDatos();
    void btnAceptarClick();
    // The layout the filled rows stand for.
    void LeerPosiciones(TListaPropia<TPosCodigos>& il) const;
};
