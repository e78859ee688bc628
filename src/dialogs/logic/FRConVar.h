#pragma once
// The controls editor of one answer field or item table: condition, action
// and the message in the editing language, the other languages' messages
// carried in hidden columns.
#include "dialogs/logic/FRListaLogica.h"

class TformConVar : public TFormListaLogica {
    Q_OBJECT
public:
    // nTipo 0: the owners are fields; any other value: item tables.
    TformConVar(QWidget* formPadre, const QList<int>& ilVar, int nTipo);
    // Runs the dialog and writes the single owner back on OK; nothing is
    // shown for an empty list or an owner that does not exist.
    static int Create(QWidget* formPadre, const QList<int>& ilVar, int nTipo);

    bool Cargar();
    void Escribir();
    void BtnRefTitClick();

    QPushButton* BtnRefTit = nullptr;
    int nTipo = 0;
    int nNumVar = -1;
    int nIdiomas = 3;

protected:
    bool ComprobarFila(int r) override;

private:
    bool Tabla() const { return nTipo != 0; }
};
