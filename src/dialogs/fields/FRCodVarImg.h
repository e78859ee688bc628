#pragma once
// "Imágenes de códigos": an image file for each code, measured on Aceptar, and
// the field's image display settings through the options dialog.
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QDialog>
#include <QStringList>

class QPushButton;

class TFormCodVarImg : public QDialog {
    Q_OBJECT
public:
    explicit TFormCodVarImg(QWidget* formPadre);

    // One row per code: number, label, value, image (as stored in the study).
    void Cargar(const QStringList& slNumeros, const QStringList& slTextos, const QStringList& slValores,
                const QStringList& slImagenes);
    // Every row's image brought in and measured; false (warned) keeps the dialog open.
    bool Aceptar();
    void btnAceptarClick();
    void Eliminar();
    void Copiar();
    void Pegar();
    void Fichero();
    void Opciones();
    // The code rows: those of Cargar, else every row a caller filled in the grid.
    int NumFilas() const { return nCodigos >= 0 ? nCodigos : gridcod->RowCount() - 1; }

    TAdvStringGrid* gridcod = nullptr;
    TEdicionGrid* edicion = nullptr;
    QPushButton *btnFichero = nullptr, *btnEliminar = nullptr, *btnCopiar = nullptr, *btnPegar = nullptr;
    QPushButton *btnOpciones = nullptr, *btnAyuda = nullptr, *btnAceptar = nullptr, *btnCancelar = nullptr;

    int nTam = 50;
    bool fMostrarCod = false, fMostrarZoom = false, fCentrarCod = false;
    int nPosMostrarCod = -1, nTamText = -1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TParamGrid param;
    QStringList slDelEstudio;   // the names as they came from the study, by row
    int nCodigos = -1;   // -1 until Cargar
};
