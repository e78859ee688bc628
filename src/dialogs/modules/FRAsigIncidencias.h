#pragma once
// Which incidence ends the interview at each rejecting or postponing jump or
// filter of the study, one row per assignment.
#include "dialogs/modules/AsignacionIncidencias.h"

#include "dialogs/modules/RejillaDialogo.h"

class QComboBox;

class TFormAsigIncidencias : public TDialogoRejilla {
    Q_OBJECT
public:
    explicit TFormAsigIncidencias(QWidget* parent = nullptr);

    void FormShow();
    QList<TFilaIncidencia> Filas() const;
    void SigCelda(int dx, int dy);
    void btnAceptarClick();
    // The row check with its warning; true when the grid may be written.
    bool Comprobar();

    TDatosIncidencias datos;
    QStringList& slTipoinci = datos.slTipoinci;
    QStringList& slVarRech = datos.slVarRech;
    QStringList& slVarApla = datos.slVarApla;
    TAdvStringGrid*& GridInci = grid;
    QComboBox* ComboInci = nullptr;
    QComboBox* Combovariable = nullptr;
    QComboBox* ComboSalFil = nullptr;

private:
    // The row's incidence is a rejection (1), a postponement (0) or none (-1).
    int TipoFila(int r) const;
    QString sAntes;   // the text of the cell whose editor is open
};
