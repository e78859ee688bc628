#pragma once
// "Cambio de estilos": pairs of an old and a new style, checked; the caller
// replaces the old names by the new ones across the questionnaire.
#include "common/TIntegerList.h"
#include "model/TEstilo.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QPushButton;
class TAdvStringGrid;
class TEdicionGrid;

class TFormCambioEstilos : public QDialog {
    Q_OBJECT
public:
    TFormCambioEstilos(QWidget* padre, const TListaPropia<TEstilo>* lista);

    TAdvStringGrid* grid;
    QCheckBox* chkEliminar;
    QPushButton *btnAyuda, *btnAceptar, *btnCancelar;
    TEdicionGrid* edicion;

    // Filled by "&Aceptar": the study's style IDs (-1 when the study lacks
    // the name) and the names themselves, pair by pair in row order.
    TIntegerList ilEstiloAnt, ilEstiloNue;
    QStringList slNombreAnt, slNombreNue;

    void btnAceptarClick();

private:
    const TListaPropia<TEstilo>* ListaEstilos;
};
