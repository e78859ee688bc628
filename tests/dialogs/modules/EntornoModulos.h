#pragma once
// A study for the entity dialogs: page 1 with question Q1 holding the fields
// A1 .. A6 and Z9 (the last of the registry), and an entity under edit of two
// modules M1 (A1..A2, button BM1) and M2 (A3..A4, button BM2).
#include "../../editing/EntornoEdicion.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/EntidadesModulos.h"
#include "editing/RegistroVariables.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class EntornoModulos : public EntornoEdicion {
public:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        NuevaPregunta(1, U("Q1"));
        for (const char* s : {"A1", "A2", "A3", "A4", "A5", "A6", "Z9"})
            AnyadeVariablePreg(1, 1, NuevaVariable(U(s), tvCatNom, true));
        ed = TEntidadEditada();
        ed.sNombre = U("ENT");
        AnadirModulo(U("M1"), U("BM1"), U("A1"), U("A2"));
        AnadirModulo(U("M2"), U("BM2"), U("A3"), U("A4"));
    }
    void TearDown() override
    {
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    TModulos* AnadirModulo(const QString& sNombre, const QString& sVari, const QString& sIni, const QString& sFin)
    {
        auto m = std::make_unique<TModulos>();
        m->nombre = sNombre;
        m->sVari = sVari;
        m->VarIni = sIni;
        m->VarFin = sFin;
        m->sClaseTexto = U("t");
        m->sClaseVar = U("v");
        m->sCod->GuardaCodigo(1, U("Ir a ") + sNombre);
        m->slVariables = NombresRango(sIni, sFin);
        TModulos* p = m.get();
        ed.ListaMod.Add(std::move(m));
        return p;
    }
    // An incidence of the study: its number, kind and text in language 1.
    void Incidencia(int n, int nTipo, const char* sTexto)
    {
        auto i = std::make_unique<TIncidencia>();
        i->nInci = n;
        i->Tipo = nTipo;
        i->GuardaTexto(1, U(sTexto));
        Est().ListInci.Add(std::move(i));
    }
    TVariableQue* V(const char* s) { return DameVariable(BuscaVariable(U(s))); }

    TEntidadEditada ed;
};
