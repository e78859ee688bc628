#pragma once
// A study for the rotation and page tools: groups G4 (four questions) and G2,
// lists of groups L3 and L2, and fields P1 (nominal), NUM (metric) and ALF
// (alphanumeric) on page 1, PAG2 (nominal) on page 2.
#include "EntornoHerramientas.h"
#include "dialogs/bulk/RotacionesGrupos.h"
#include "editing/ListasPreg.h"
#include "model/TListasPreg.h"

#include <QDir>
#include <array>
#include <vector>

using TFilaRot = std::array<const char*, 5>;   // name, rotation, percentage, field, value

class EntornoRotaciones : public EntornoHerramientas {
protected:
    void SetUp() override
    {
        EntornoHerramientas::SetUp();
        Campo("P1");
        Campo("NUM", tvNumMet);
        Campo("ALF", tvAlf);
        AnyadePagina(U("Pantalla 2"));
        NuevaPregunta(2, U("Q2"));
        const int n = NuevaVariable(U("PAG2"), tvCatNom, true);
        AnyadeVariablePreg(2, 1, n);
        NuevaListPreg(U("G4"), 1, 4);
        NuevaListPreg(U("G2"), 5, 6);
        NuevoGrupListPreg(U("L3"), 1, 3);
        NuevoGrupListPreg(U("L2"), 1, 2);
        Est().fModificado = false;
    }
    // A grid with these rows, numbered, and its empty trailing row.
    static TCeldasGrid Rejilla(bool fListas, const std::vector<TFilaRot>& filas)
    {
        TCeldasGrid c;
        PrepararRejillaRotacion(c, fListas);
        for (const TFilaRot& f : filas) {
            const int r = c.RowCount() - 1;
            c.SetCell(0, r, QString::number(r));
            for (int k = 0; k < 5; ++k) c.SetCell(k + 1, r, U(f[size_t(k)]));
            c.SetRowCount(r + 2);
        }
        return c;
    }
    static void Rotacion(TListaPropia<TRotListPreg>& l, const char* sOrden, const char* sPor, const char* sVar,
                         const char* sValor)
    {
        auto r = std::make_unique<TRotListPreg>();
        r->sOrden = U(sOrden);
        r->sPorcent_Cond->sCondicion = U(sPor);
        r->sVari = U(sVar);
        r->sValor = U(sValor);
        l.Add(std::move(r));
    }
    QString CarpetaEstudio()
    {
        gEdicion.sDirEstudio = carpeta.Ruta() + U("estudios/PRU/");
        QDir().mkpath(gEdicion.sDirEstudio);
        return gEdicion.sDirEstudio;
    }
};
