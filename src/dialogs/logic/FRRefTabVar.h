#pragma once
// "Referencias a tablas": the auxiliary-table references of one or more
// fields (table, fields to show, field obtained, order field, condition, SQL
// condition); OK writes the rows to every field given.
#include "dialogs/logic/FRListaLogica.h"

class TFormRefTabVar : public TFormListaLogica {
    Q_OBJECT
public:
    TFormRefTabVar(QWidget* formPadre, const QList<int>& ilVar);
    static int Create(QWidget* formPadre, const QList<int>& ilVar, bool& fAcep);

    bool Cargar();
    void Escribir();
    void btnRefNomClick();

    QPushButton* btnRefNom = nullptr;
    QPushButton* btnRef = nullptr;   // stays disabled
    int nNumVar = -1;

protected:
    bool ComprobarFila(int r) override;
};
