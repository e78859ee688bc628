#pragma once
// The study's final actions: action and condition per row, checked on OK and
// then stored as the whole list in the grid's order.
#include <QDialog>
#include <QList>
#include <QStringList>

class QPushButton;
class TAdvStringGrid;
class TEdicionGrid;

class TFormAccFinales : public QDialog {
    Q_OBJECT
public:
    explicit TFormAccFinales(QWidget* formPadre = nullptr);
    // Shows the dialog modally; on OK the study's list is replaced.
    static int Create(QWidget* formPadre);

    void FormShow();
    QList<QStringList> Filas() const;
    void GuardarEdit();
    void SigCelda(int nCols, int nFilas);
    void btnBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnCalcClick();
    void btnAceptarClick();
    bool Comprobar();

    TAdvStringGrid* gridCon = nullptr;
    TEdicionGrid* edicion = nullptr;
    QPushButton* btnBorrar = nullptr;
    QPushButton* btnCopiar = nullptr;
    QPushButton* btnPegar = nullptr;
    QPushButton* btnCalc = nullptr;
    QPushButton* btnAyuda = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;
};

// The study's final actions replaced by the rows (action, condition with the
// interface language's words); rows with no action are left out.
void ReemplazarAccionesFinales(const QList<QStringList>& filas);
