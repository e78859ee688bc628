/*
 * Manages a macro's stored template and identifier records, and turns a list of identifier values
 * into delimited text and back.
 */
#include "model/TMacros.h"

#include "common/Misc.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

TMacroQue::TMacroQue()
{
    // With two macros in the study the next one gets 2; with no current study it stays 0.
    if (const TEstudioQue* e = DameEstudio()) nId = e->ListaMacros.Count();
}

TMacroQue::~TMacroQue() { LiberaGuardados(); }

void TMacroQue::LiberaGuardados()
{
    ListPag.Clear();
    GrupoPreg.Clear();
    ListTabItems.Clear();
    ListVarGuardadas.Clear();
}

TIdentifMac* TMacroQue::BuscarIdentif(const QString& sNomIden) const { return DameIdentifMac(ilValIdenti, sNomIden); }

TIdentifMac* DameIdentifMac(const TListaPropia<TIdentifMac>& l, const QString& sNom)
{
    for (int i = l.Count() - 1; i >= 0; --i)
        if (l[i]->sNom == sNom) return l[i];
    return nullptr;
}

QString UneValoresIdentif(const QStringList& sl)
{
    QStringList partes;
    for (QString s : sl) {
        // Keeps ";" free to act as the separator: "a b;c" is stored as "a$b~c".
        s.replace(QLatin1Char(';'), QLatin1Char('~')).replace(QLatin1Char(' '), QLatin1Char('$'));
        bool fComillas = s.isEmpty() && sl.size() == 1;   // a lone empty value stays one row
        for (const QChar c : s)
            if (c == QLatin1Char('"') || c.unicode() < 32) fComillas = true;
        // Inner quotes are doubled inside the added pair, so a"b becomes "a""b".
        if (fComillas) s = QLatin1Char('"') + QString(s).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
        partes << s;
    }
    return partes.join(QLatin1Char(';'));
}

QStringList SeparaValoresIdentif(const QString& s)
{
    QStringList sl = DivideDelimitado(s, QLatin1Char(';'), false);
    // Runs after the split, since a ";" restored earlier would be cut as a separator.
    for (QString& v : sl) v.replace(QLatin1Char('~'), QLatin1Char(';')).replace(QLatin1Char('$'), QLatin1Char(' '));
    return sl;
}
