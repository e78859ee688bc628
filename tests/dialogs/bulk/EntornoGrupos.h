#pragma once
// A study for the question groups tools: page 1 holds Q1 (MUL, multiple with
// codes 1 to 3, code 2 exclusive), Q2 (A, B) and Q3 (C, D); page 2 holds Q4
// (X), Q5 (E5) and Q6 (E6). Groups G12 (Q1..Q2), G34 (Q3..Q4), G56 (Q5..Q6);
// list L (G12..G34).
#include "EntornoHerramientas.h"
#include "editing/ListasPreg.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/TListasPreg.h"

#include <QDir>
#include <vector>

class EntornoGrupos : public EntornoHerramientas {
protected:
    void SetUp() override
    {
        EntornoHerramientas::SetUp();
        const int m = NuevaVariable(U("MUL"), tvMul, true);
        AnyadeVariablePreg(1, 1, m);
        NuevoCodigo(m, U("Uno"), U("1"));
        NuevoCodigo(m, U("Dos"), U("2"), QString(), 0, 1);
        NuevoCodigo(m, U("Tres"), U("3"));
        NuevaPregunta(1, U("Q2"));
        Poner(1, 2, {"A", "B"});
        NuevaPregunta(1, U("Q3"));
        Poner(1, 3, {"C", "D"});
        AnyadePagina(U("Pantalla 2"));
        for (int k = 4; k <= 6; ++k) NuevaPregunta(2, U("Q%1").arg(k));
        Poner(2, 1, {"X"});
        Poner(2, 2, {"E5"});
        Poner(2, 3, {"E6"});
        Grupo("G12", 0, 1, 1, 2, 1);
        Grupo("G34", 2, 3, 0, 1, 0);
        Grupo("G56", 4, 5, 1, 2, 0);
        NuevoGrupListPreg(U("L"), 1, 2);
        DameGrupListPreg(1)->Metodo = 1;
        DameGrupListPreg(1)->NumPreg = 1;
        Est().fModificado = false;
    }
    void Poner(int nPag, int nPreg, std::initializer_list<const char*> campos)
    {
        for (const char* s : campos) AnyadeVariablePreg(nPag, nPreg, NuevaVariable(U(s), tvCatNom, true));
    }
    void Grupo(const char* s, int a, int b, int nMetodo, int nPreg, int nFijas)
    {
        NuevaListPreg(U(s), a, b);
        TListPreg* l = DameListPreg(NumListPreg());
        l->Metodo = nMetodo;
        l->NumPreg = nPreg;
        l->NumFijas = nFijas;
        for (int p = 1; p <= NumPaginas(); ++p)
            for (const auto& q : DamePagina(p)->ListPreg)
                if (OrdenPregunta(q.get()) >= a && OrdenPregunta(q.get()) <= b) {
                    q->nListPreg = NumListPreg() - 1;
                    q->sNomListPreg = U(s);
                }
    }
    // A grid of nCols columns with these rows, numbered, and its empty trailing row.
    static TCeldasGrid Rejilla(int nCols, const std::vector<std::vector<const char*>>& filas)
    {
        TCeldasGrid c(nCols, 1);
        for (const auto& f : filas) {
            const int r = c.RowCount();
            c.SetRowCount(r + 1);
            c.SetCell(0, r, QString::number(r));
            for (size_t k = 0; k < f.size(); ++k) c.SetCell(int(k) + 1, r, U(f[k]));
        }
        c.SetRowCount(c.RowCount() + 1);
        return c;
    }
    QString CarpetaEstudio()
    {
        gEdicion.sDirEstudio = carpeta.Ruta() + U("estudios/PRU/");
        QDir().mkpath(gEdicion.sDirEstudio);
        return gEdicion.sDirEstudio;
    }
    // Each jump of the field as "condition>target", a '*' for a system jump.
    QStringList Saltos(const char* sCampo)
    {
        QStringList sl;
        for (const auto& s : V(sCampo)->Saltos)
            sl << s->sCondicion + U(">") + s->sNomVar + (s->fSistema ? U("*") : U(""));
        return sl;
    }
};
