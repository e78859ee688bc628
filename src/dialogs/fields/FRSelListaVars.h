#pragma once
// "Selección": a list of fields for the reference builder's accumulations.
#include "model/Tipos.h"

#include <QDialog>
#include <QString>

class QListWidget;
class TImageList;
class QPushButton;

class TFormSelListaVars : public QDialog {
    Q_OBJECT
public:
    // sTexto: names separated by ";" (preselected); tipoacum "Val" or "Eti".
    TFormSelListaVars(QWidget* formPadre, const QString& sTexto, TTipoVar tipo, const QString& tipoacum);

    // The selected names in list order joined by ";"; false with an empty list.
    bool Aceptar();
    void btnAceptarClick();

    QString sTexto;
    TTipoVar tipo = tvNoDef;
    QString tipoacum;
    QListWidget* lbVariables = nullptr;
    TImageList* BolasNuevas = nullptr;   // the pictures of the answer types
    QPushButton *btnAceptar = nullptr, *btnCancelar = nullptr;
};
