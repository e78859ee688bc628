/*
 * Scans text for "@" followed by digits and returns each number once, ascending;
 * MaxReferenciaTexto relies on that order to read just the last entry per language.
 */
#include "editing/ReferenciasTexto.h"

#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TTexto.h"

#include <limits>

TIntegerList DameReferenciasTexto(const QString& sTexto)
{
    std::vector<int> v;
    const qsizetype n = sTexto.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (sTexto[i] != u'@') continue;
        qsizetype j = i + 1;
        long long nNum = 0;
        while (j < n && sTexto[j] >= u'0' && sTexto[j] <= u'9') {
            // Capped at every digit, so an overlong run ends as the largest int and the 64-bit
            // product cannot overflow.
            nNum = std::min<long long>(nNum * 10 + (sTexto[j].unicode() - u'0'), std::numeric_limits<int>::max());
            ++j;
        }
        // A bare "@" adds nothing; "@12@3" gives 3 and 12.
        if (j > i + 1) v.push_back(int(nNum));
        i = j - 1;   // the character that ended the run is examined again
    }
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    TIntegerList il;
    for (int x : v) il.Add(x);
    return il;
}

int MaxReferenciaTexto(const TTexto& t)
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return 0;
    int nMax = 0;
    for (const auto& idioma : e->ListIdiomas) {
        const TIntegerList il = DameReferenciasTexto(t.RetornaTexto(idioma->nIdioma));
        if (il.Count() > 0) nMax = std::max(nMax, il.Last());
    }
    return nMax;
}
