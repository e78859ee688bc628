#pragma once
// The study's final actions: action and condition per row, checked on OK and
// then stored as the whole list in the grid's order.
#include "dialogs/modules/RejillaDialogo.h"

#include <QList>
#include <QStringList>


class TFormAccFinales : public TDialogoRejilla {
    Q_OBJECT
public:
    explicit TFormAccFinales(QWidget* formPadre = nullptr);
    // Shows the dialog modally; on OK the study's list is replaced.
    static int Create(QWidget* formPadre);

    void FormShow();
    QList<QStringList> Filas() const;
    void SigCelda(int nCols, int nFilas);
    // Pasted actions are cut to 4096 characters.
    void btnPegarClick() override;
    void btnAceptarClick();
    bool Comprobar();

    TAdvStringGrid*& gridCon = grid;
};

// The study's final actions replaced by the rows (action, condition with the
// interface language's words); rows with no action are left out.
void ReemplazarAccionesFinales(const QList<QStringList>& filas);
