/*
 * Scripts are appended in the order they are sent, as pairs of frame name and text. The queries
 * search that one list afresh on each call, so their answers follow what has been sent so far.
 */
#pragma once
// Fixture of the designer tests: a main window with a study of one page and
// the designer frame recording every script it sends.
#include "EntornoApp.h"

#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QList>
#include <QStringList>

struct TGrabado {
    QString sMarco;
    QString sScript;
};

struct TDiseno {
    TEntornoApp ent;
    TFormPrinc* p;
    TFormdisPag* d;
    QList<TGrabado> scripts;

    TDiseno()
    {
        p = ent.CrearPrinc();
        d = p->FormdisPag;
        // Set by hand because no page is loaded here that could report itself ready.
        d->FCargado = true;
        // The recorder captures this, so a copied or moved fixture would leave it appending to the
        // old object.
        d->Sumidero = [this](const QString& m, const QString& s) { scripts.append({m, s}); };
        NuevoEstudio(QStringLiteral("Prueba"));
        DameEstudio()->sCodigo = QStringLiteral("ABC");
        CreaRegistros();
        AnyadePagina(QStringLiteral("Pantalla 1"));
    }
    QStringList Textos(const QString& sMarco = QStringLiteral("*")) const
    {
        QStringList l;
        for (const auto& g : scripts)
            if (sMarco == QLatin1String("*") || g.sMarco == sMarco) l << g.sScript;
        return l;
    }
    bool Hay(const QString& s) const { return Textos().contains(s); }
    // Index among the scripts of all frames, or -1 when the text was not sent; comparing two
    // indexes gives the sending order.
    int Posicion(const QString& s) const { return int(Textos().indexOf(s)); }
    bool HayEmpieza(const QString& s) const
    {
        for (const QString& t : Textos())
            if (t.startsWith(s)) return true;
        return false;
    }
};

inline TVariableQue* Campo(int nPag, int nPreg, const char* sNom, TTipoVar t = tvCatNom)
{
    int n = NuevaVariable(QString::fromLatin1(sNom), t, true);
    AnyadeVariablePreg(nPag, nPreg, n);
    return DameVariable(n);
}
