#pragma once
// The file chooser of the transfer dialogs: the files of a reply array with
// their sizes and check boxes.
#include "common/JsonUtil.h"

#include <QDialog>
#include <QStringList>

class QPushButton;
class TAdvStringGrid;

class TFormSelFicDescarga : public QDialog {
    Q_OBJECT
public:
    // One row per element of the array: nomfic, and DameTamano of tamfic.
    explicit TFormSelFicDescarga(const json::value& ficheros, QWidget* padre = nullptr);

    QStringList slFicheros;

    TAdvStringGrid* gridarch;
    QPushButton* btnSeltot;
    QPushButton* btndesel;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    QPushButton* btnAyuda;

    void gridarchCheckBoxChange();
    void btnSeltotClick();
    void btndeselClick();
    bool btnAceptarClick();
};
