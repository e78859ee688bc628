#pragma once
// The controls of one entity, its modules' included, in one grid: field,
// condition, action and the message per language.
#include <QDialog>
#include <QList>
#include <QStringList>

class QComboBox;
class QPushButton;
class TAdvStringGrid;
class TEdicionGrid;
struct TEntidadEditada;

class TFormConModulos : public QDialog {
    Q_OBJECT
public:
    TFormConModulos(QWidget* formPadre, const QStringList& slVar);
    // The opener's work: the grid filled from the working controls, shown, and
    // on OK the working controls replaced by its rows.
    static int Editar(QWidget* formPadre, TEntidadEditada& ed);

    void FormShow();
    // The language columns: one hidden column per language number.
    void PonerIdiomas(const QList<int>& ilIdiomas);
    // Rows: "Variable", condition, action, message, then the hidden messages.
    void Cargar(const QList<QStringList>& filas);
    QList<QStringList> Filas() const;

    void GuardarEdit();
    void SigCeldaControl(int nIncCol, int nIncFil);
    void btnBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnCalcClick();
    void btnAceptarClick();
    // The checks of OK; true when the dialog may close.
    bool Comprobar();

    QStringList slVars;
    QList<int> ilIdiomas;
    TAdvStringGrid* GridControl = nullptr;
    TEdicionGrid* edicion = nullptr;
    QComboBox* ComboVariables = nullptr;
    QComboBox* ComboAcc = nullptr;
    QPushButton* btnBorrar = nullptr;
    QPushButton* btnCopiar = nullptr;
    QPushButton* btnPegar = nullptr;
    QPushButton* btnCalc = nullptr;
    QPushButton* btnAyuda = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;
};
