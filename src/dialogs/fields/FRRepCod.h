#pragma once
// "Repetir códigos": another field whose codes are to be repeated, among the
// fields with codes of a compatible type.
#include "model/Tipos.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

class TFormRepCod : public QDialog {
    Q_OBJECT
public:
    TFormRepCod(QWidget* formPadre, TTipoVar tvTipo);

    // Whether a field of type tOtra may give its codes to one of type tRecibe.
    static bool TipoCompatible(TTipoVar tRecibe, TTipoVar tOtra);

    void MostrarCodigos(int nVar);
    // Cancelar (and Escape): no field.
    void reject() override;

    TTipoVar tvTipoVar = tvNoDef;
    int nVarAct = -2;   // -1 after Cancelar, -2 when no field qualifies
    QTreeWidget* lvVariables = nullptr;
    QTreeWidget* lvCodigos = nullptr;
    QPushButton *btnAyuda = nullptr, *btnAceptar = nullptr, *btnCancelar = nullptr;
};
