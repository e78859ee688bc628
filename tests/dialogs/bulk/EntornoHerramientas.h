#pragma once
// The start-up study with a question on its first page, and a few helpers to
// make answer fields for the variables tool's cases.
#include "../../editing/EntornoEdicion.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/RegistroVariables.h"
#include "model/TExpComp.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

class EntornoHerramientas : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        NuevaPregunta(1, U("Q1"));
    }
    // A field of that type, on the first page unless fPagina is false.
    TVariableQue* Campo(const char* sNombre, TTipoVar t = tvCatNom, bool fPagina = true)
    {
        const int n = NuevaVariable(U(sNombre), t, true);
        if (fPagina) AnyadeVariablePreg(1, 1, n);
        return DameVariable(n);
    }
    int Num(const char* sNombre) { return BuscaVariable(U(sNombre)); }
    TVariableQue* V(const char* sNombre) { return DameVariable(Num(sNombre)); }
    void Codigos(const char* sNombre, int n)
    {
        for (int i = 1; i <= n; ++i) NuevoCodigo(Num(sNombre), U("Código %1").arg(i), QString::number(i));
    }
    TTablaitems* Tabla(int nTabla, const char* sNombre)
    {
        auto* t = new TTablaitems();
        t->nTablaitems = nTabla;
        t->sNomTabla = U(sNombre);
        Est().ListTablasItems.Add(t);
        return t;
    }
    void Idiomas(std::initializer_list<int> l)
    {
        for (int i : l) {
            auto id = std::make_unique<TIdiomas>();
            id->nIdioma = i;
            id->factivo = true;
            Est().ListIdiomas.Add(std::move(id));
        }
    }
};
