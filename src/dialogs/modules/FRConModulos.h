#pragma once
// The controls of one entity, its modules' included, in one grid: field,
// condition, action and the message per language.
#include "dialogs/modules/RejillaDialogo.h"

#include <QList>
#include <QStringList>

class QComboBox;
struct TEntidadEditada;

class TFormConModulos : public TDialogoRejilla {
    Q_OBJECT
public:
    TFormConModulos(QWidget* formPadre, const QStringList& slVar);
    // The opener's work: the grid filled from the working controls, shown, and
    // on OK the working controls replaced by its rows.
    static int Editar(QWidget* formPadre, TEntidadEditada& ed);

    void FormShow();
    // The language columns: one hidden column per language number.
    void PonerIdiomas(const QList<int>& ilIdiomas);
    // Rows: "Variable", condition, action, message, then the hidden messages
    // (Filas leaves the trailing row out).
    void Cargar(const QList<QStringList>& filas);
    QList<QStringList> Filas() const;

    void SigCeldaControl(int nIncCol, int nIncFil);
    // The selection shrinks to the current row and the paste starts in column 1.
    void btnPegarClick() override;
    void btnAceptarClick();
    // The checks of OK; true when the dialog may close.
    bool Comprobar();

    QStringList slVars;
    QList<int> ilIdiomas;
    TAdvStringGrid*& GridControl = grid;
    QComboBox* ComboVariables = nullptr;
    QComboBox* ComboAcc = nullptr;
};
