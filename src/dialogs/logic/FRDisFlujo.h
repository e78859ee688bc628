#pragma once
// "Diseño de Flujo": attaches a chain of fields to each code of a
// multiple-answer field and generates the system jumps that carry the
// interview through the chains. Every change reaches the study at once.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QPushButton;
class TAdvStringGrid;
class TFlujo;
class TImageList;
class TImageListBox;
class TPngBitBtn;

class TFormDisFlujo : public QDialog {
    Q_OBJECT
public:
    explicit TFormDisFlujo(QWidget* padre = nullptr);

    TImageList* ImageListMenu;
    TImageList* BolasNuevas;
    TImageListBox* ListBoxFlujo;
    TPngBitBtn* btnNuevo;
    TPngBitBtn* btnBorrar;
    QComboBox* comboVarPrim;
    QPushButton* btnVarAba;
    TImageListBox* ImageListVar;
    QPushButton* btnSelVar;
    TAdvStringGrid* GridCodigos;
    QPushButton* btnCrear;
    TPngBitBtn* btnAyuda;
    QPushButton* btnSalir;

    QList<int> ListaCod;
    QList<int> ilListaVarEnFlujo;
    TFlujo* Flu = nullptr;
    int nUltVar = 0;
    int nVarPri = -1;   // registry number of the primary field taken, -1 for none

    void FormShow();
    int CargaListaFlujos();
    void RellenaVariablesFlujo(int nPrimaria);
    void ListBoxFlujoClick();
    void btnNuevoClick();
    void btnVarAbaClick();
    void btnSelVarClick();
    int ComprobarFlujo();
    void btnCrearClick();
    void btnBorrarClick();
    void btnAyudaClick();

    // The chain of grid column c: its non-empty cells from row 1 down.
    QStringList Cadena(int c) const;
    // Showing a flow (true) or building a new one (false).
    bool Mostrando() const { return fMostrando; }

private:
    bool fMostrando = true;
    void PonEstado(bool fMostrar);
    void LlenaPrimarias(bool fSoloLibres);
    bool CadenasConsecutivas() const;
};
