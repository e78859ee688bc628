#pragma once
// "Seleccionar estilos": the class names of one element (study styles and
// classes of the study's CSS) as check boxes; the result is the names joined
// by single blanks.
#include "common/TIntegerList.h"
#include "model/TEstilo.h"

#include <QDialog>
#include <QStringList>

class QPushButton;
class TAdvStringGrid;

class TFormSelEstilos : public QDialog {
    Q_OBJECT
public:
    // lista: the styles shown; null: the current study's.
    explicit TFormSelEstilos(QWidget* formPadre = nullptr, TListaPropia<TEstilo>* lista = nullptr);

    TListaPropia<TEstilo>* ilLisEstilos = nullptr;
    QString sEstilSel;
    bool fActualizar = false;
    bool fActEditor = false;
    bool fEstoyEnEditor = false;   // opened for the answer-widget classes
    QString sCSSGaleria;

    TAdvStringGrid* gridestilos;
    QPushButton *btnModif, *btnAyuda, *btnBorrar, *btnGaleria, *btnAceptar, *btnCancelar;

    void FormShow();
    void btnAceptarClick();
    void btnBorrarClick();
    void btnModifClick();
    void btnGaleriaClick();
    QStringList Seleccion() const { return slSelEstil; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CasillaCambiada(int c, int r, bool fMarcada);
    QStringList slSelEstil;
    bool fCargando = false;
};
