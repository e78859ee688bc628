#pragma once
// Placed item tables for the item-tables tool's cases: each on its own
// question of page 1, with its rows, subtables and row fields, and the
// tool's grids and focus lists as bare cell stores.
#include "EntornoInsCod.h"
#include "dialogs/bulk/ComprobarTabItem.h"
#include "dialogs/itemtables/EstadoCuadro.h"
#include "editing/FlujosModulos.h"
#include "editing/Preguntas.h"
#include "model/TPregunta.h"

#include <QFile>

struct TSubDef {
    const char* sNombre;
    int nTipo = nTablaNormal;
    int nCodigos = 2;
};

class EntornoTabItem : public EntornoInsCod {
protected:
    EntornoTabItem() { fCampos = false; }
    void SetUp() override
    {
        EntornoInsCod::SetUp();
        for (int p = 0; p < nPestanasTabItem; ++p)
            if (p != ptiFoco) rj.grids[size_t(p)] = &g[size_t(p)];
        rj.ListVarSinFoco = &sinFoco;
        rj.ListVarConfoco = &conFoco;
    }
    // A table of nFilas rows on a new question; one unnamed Normal subtable
    // when subs is empty.
    TTablaitems* Tablero(const char* sNombre, int nFilas, std::vector<TSubDef> subs = {}, TTipoVar tipo = tvCatNom)
    {
        // The first table takes the start-up question Q1.
        if (NumTablasItems() > 0) NuevaPregunta(1, U("QT%1").arg(NumPreguntas(1) + 1));
        const int nQ = NumPreguntas(1);
        TTablaitems* t = Tabla(NumTablasItems(), sNombre);
        TPregunta* q = DamePregunta(1, nQ);
        q->Bloque = 1;
        q->nTitems = t->nTablaitems;
        for (int f = 1; f <= nFilas; ++f)
            NuevoTextoTI(t, U("fila %1").arg(f), QString(), QString(), 1, 0, false, 0, false);
        if (subs.empty()) subs.push_back({""});
        for (const TSubDef& d : subs) {
            auto* s = new TSubTablaitems();
            s->sNombre = U(d.sNombre);
            s->Tipotabla = d.nTipo;
            if (d.nTipo == nTablaNormal)
                for (int k = 1; k <= d.nCodigos; ++k) {
                    s->NuevoCodigoSubTIQue(U("cod %1").arg(k), QString::number(k), QString(), 0, 0, 0);
                    s->Imagenes << QString();
                    s->tamx.Add(0);
                    s->tamy.Add(0);
                }
            t->ilSubtablas.Add(s);
        }
        for (int j = 0; j < t->ilSubtablas.Count(); ++j)
            for (int f = 1; f <= nFilas; ++f) {
                const int n = NuevaVariable(NombreCampoFila(t->sNomTabla, t->ilSubtablas[j]->sNombre,
                                                            t->ilSubtablas.Count(), f),
                                            tipo, true);
                AnyadeVariablePreg(1, nQ, n);
                DameVariable(n)->nCuadro = t->nTablaitems;
            }
        return t;
    }
    TIdiomasTabItem CargarTab(const char* sInterfaz = "es") { return id = CargarTablas(rj, U(sInterfaz)); }
    TCeldasGrid& G(int p) { return g[size_t(p)]; }
    int FilaDe(int p, const char* sTabla, const char* sSub = "")
    {
        for (int f = 1; f < G(p).RowCount(); ++f)
            if (G(p).Cell(1, f) == U(sTabla) && G(p).Cell(2, f) == U(sSub)) return f;
        return -1;
    }
    // A row typed into the trailing row of a list grid.
    int NuevaFila(int p, const QStringList& cells)
    {
        TCeldasGrid& c = G(p);
        const int f = c.RowCount() - 1;
        for (int i = 0; i < cells.size(); ++i) c.SetCell(i + 1, f, cells[i]);
        ConvertirEnEntrada(c, ParamRejillaTabItem(p));
        return f;
    }
    // Accept as the dialog runs it: lists, checks, apply; true when applied.
    bool Aceptar(const char* sInterfaz = "es")
    {
        ren = ListasRenombres(G(ptiNombre));
        if (!ComprobarTablas(rj, ren, U(sInterfaz), U("Herramientas tabla de items"))) return false;
        if (!ComprobarCodigos(G(ptiCodigos), ren, U("Herramientas tabla de items"))) return false;
        AplicarTablas(rj, ren, U(sInterfaz));
        return true;
    }
    QStringList Avisos() const
    {
        QStringList l;
        for (const auto& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }

    std::array<TCeldasGrid, nPestanasTabItem> g;
    TItemsLista sinFoco, conFoco;
    TRejillasTabItem rj;
    TIdiomasTabItem id;
    TRenombresTabItem ren;
};
