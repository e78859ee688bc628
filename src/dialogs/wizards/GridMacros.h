#pragma once
// The grid dialogs of the macros: one editing grid with its in-place editor,
// a spare last row, row deletion, copy and paste. The opener fills the cells
// and reads them back after OK; each form adds its own accept.
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QDialog>
#include <map>

class QLineEdit;
class QPushButton;

class TFormGridMacros : public QDialog {
    Q_OBJECT
public:
    TFormGridMacros(QWidget* AOwner, const char* sNombre, const QString& sCaption, int nColumnas);

    TAdvStringGrid* gridval = nullptr;
    QLineEdit* edit = nullptr;
    QPushButton *btnBorrar = nullptr, *btnCopiar = nullptr, *btnPegar = nullptr, *btnAyuda = nullptr;
    QPushButton *btnAceptar = nullptr, *btnCancelar = nullptr;
    TEdicionGrid* edicion = nullptr;
    uint16_t& tecla;

    void gridvalDblClick();
    void GuardarEdit();
    void SigCelda(int nCol, int nFil);
    void btnBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnAyudaClick();
    virtual void btnAceptarClick() = 0;

    // The cell becomes current and its editor opens.
    void AbrirEn(int c, int r);
    // A note on a cell, shown as its hint.
    void PonComentario(int c, int r, const QString& s);
    QString Comentario(int c, int r) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // The last row goes when the given columns are all empty in it.
    void QuitaFilaVacia(std::initializer_list<int> columnas);
    // A pending edit is written (the editor is open).
    void EscribePendiente();
    TParamGrid param;

private:
    std::map<std::pair<int, int>, QString> comentarios;
};
