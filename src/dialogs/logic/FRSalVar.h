#pragma once
// The jumps editor of one answer field, item table, video, sound or entity
// button; the filters editor (FRFilVar.h) is its twin.
#include "dialogs/logic/FRListaLogica.h"

class TformSalVar : public TFormListaLogica {
    Q_OBJECT
public:
    TformSalVar(QWidget* formPadre, const TPropietariosLogica& o);

    // Runs the dialog for the owners and writes the single owner back on OK.
    // Nothing is shown for an empty list or an owner that does not exist.
    static int Create(QWidget* formPadre, const TPropietariosLogica& o);

    // False when the list is empty or the first owner does not exist.
    bool Cargar();
    // The entry rows into the single owner's list (nothing with several owners).
    void Escribir();
    // The targets the drop-down offers.
    QStringList Destinos() const { return slDestinos; }

    QString sTipo;
    TEntidad* Entidad = nullptr;
    QString sNombre;

protected:
    TformSalVar(QWidget* formPadre, const TPropietariosLogica& o, bool fFiltros);
    bool ComprobarFila(int r) override;
    bool PuedeEliminar(int nTop, int nBottom) override;

    bool fFiltros = false;
    QStringList slDestinos;

private:
    void Preparar();
    // The owner's name and the name that anchors the target list; false when it is missing.
    bool DatosPropietario(QString& sAncla);
    QString Titulo() const;
};
