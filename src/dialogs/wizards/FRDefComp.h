#pragma once
// "Definición de componentes": the questions and components of one page, or
// of the header or footer, in one grid of names, positions, sizes and texts,
// checked and written back into the study. The range grid derives from it.
#include "dialogs/wizards/FilasComponentes.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QHBoxLayout;
class QMenu;
class QPushButton;
class TAdvStringGrid;
class TEdicionGrid;

class TFormDefComp : public QDialog {
    Q_OBJECT
public:
    explicit TFormDefComp(QWidget* parent = nullptr);

    int nPag = 0;             // -1 header, -2 footer
    bool correcto = false;
    int nAltopreg = 0;

    TAdvStringGrid* gridinfo;
    QCheckBox* ChkPregunta;
    QCheckBox* ChkVariables;
    QCheckBox* Chktextos;
    QCheckBox* Chkimagenes;
    QCheckBox* ChkVideos;
    QCheckBox* ChkSonidos;
    QPushButton* btnCopiar;
    QPushButton* btnPegar;
    QPushButton* btnvertodo;
    QPushButton* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    QMenu* PopupMenu2;
    QAction* omCopiar;
    QAction* omCortar;
    QAction* omPegar;
    TEdicionGrid* edicion;

    TFilasComp filas;   // the rows, over the grid's cells

    virtual void FormShow();
    virtual void CargarComponentes();
    // Checks and writes the whole grid; sets correcto.
    virtual void btnAplicarClick();
    void btnAceptarClick();
    void ChkVariablesClick(QCheckBox* chk);
    void btnCopiarClick();
    void btnPegarClick();
    void btnvertodoClick();
    virtual void ACAyudaExecute();
    void omCopiarClick();
    void omCortarClick();
    void omPegarClick();
    void GuardarEdit();
    void SigCelda(int nIncCol, int nIncFil);
    TTiposListados Tipos() const;

protected:
    // The range grid: its columns, no check-box handler of this kind.
    TFormDefComp(QWidget* parent, const TColumnasComp& col, bool fRango);
    void showEvent(QShowEvent* e) override;
    // Shows the rows the study gives: row count, fixed cells, OK, heights.
    void MostrarFilas(bool fVacioDeshabilita);
    void Recargar();
    // Every row's height fitted to its text.
    void AjustarAltos();
    int nAltoLinea = 0;   // the height of a row of one line
    QHBoxLayout* filaSuperior = nullptr;
    bool fMostrado = false;   // FormShow ran

private:
    void Construir(bool fRango);
    void AlAbrir(int c, int r);
    void AlGuardar(int c, int r);
    bool fAltoAbierto = false;
};
