#pragma once
// "Eliminar pantallas": the chosen pages deleted with their questions,
// answer fields and item tables, after the checks that protect what may not
// disappear.
#include "common/TIntegerList.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QPushButton;
class TImageList;
class TImageListBox;

// The check phase over the pages (1-based numbers, in list order): true when
// nothing blocks their deletion; every refusal has been shown.
bool CompruebaBorradoPaginas(const QList<int>& paginas);
// The delete phase: each page followed by its generator id; nPagDiseno is the
// design view's page, kept within the pages (a study left without pages gets
// "Pantalla 1" and shows it). Returns the names of the pages the macros
// could not release, which stay in place.
QStringList BorraPaginas(const QList<int>& paginas, int& nPagDiseno);

class TFormElimPag : public QDialog {
    Q_OBJECT
public:
    explicit TFormElimPag(QWidget* parent = nullptr);

    int nIni = 10000;
    int nFin = -1;
    TIntegerList ilSel;
    int nPagDiseno = 1;   // the design view's page, in and out

    TImageList* BolasNuevas;
    TImageListBox* ListBoxPan;
    QPushButton* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    void FormShow();
    void btnAceptarClick();
    void ACAyudaExecute();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool fMostrado = false;
};
