#pragma once
// "Mover pantallas": the chosen pages moved, in the order they had, to the
// first place, to the last place or behind a chosen page.
#include "common/TIntegerList.h"

#include <QDialog>
#include <QList>

class QGroupBox;
class QPushButton;
class QRadioButton;
class TImageList;
class TImageListBox;

enum class TDestinoPaginas { Primero, Ultimo, Detras };

// The checks of a move: the target page T it gives, or 0 after the warning
// that refuses it. nDetras: the chosen target page (0: none).
int CompruebaMovimientoPaginas(const QList<int>& paginas, TDestinoPaginas destino, int nDetras);
// Moves the pages (1-based numbers, in list order) behind page T, each
// followed by its generator id; with Primero the page that was first then
// goes behind them. The whole-study check runs afterwards.
void MuevePaginas(const QList<int>& paginas, TDestinoPaginas destino, int T, QWidget* padreProgreso = nullptr);

class TFormMovPag : public QDialog {
    Q_OBJECT
public:
    explicit TFormMovPag(QWidget* parent = nullptr);

    int nIni = 10000;
    int nFin = -1;
    TIntegerList ilSel;

    TImageList* BolasNuevas;
    QGroupBox* GroupBox1;
    TImageListBox* ListBoxGrp;
    QGroupBox* GroupBox2;
    QRadioButton* rbPrimer;
    QRadioButton* rbUltimo;
    QRadioButton* rbDetras;
    TImageListBox* ListBoxPan;
    QPushButton* btnAyuda;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

    void FormShow();
    void rbDetrasClick();
    void rbPrimerClick();
    void btnOkClick();
    void ACAyudaExecute();
    TDestinoPaginas Destino() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool fMostrado = false;
};
