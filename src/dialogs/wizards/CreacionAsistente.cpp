/*
 * Records the study's counters and registry size when an assistant starts, and on Deshaz removes
 * what was added since and puts the recorded values back.
 */
#include "dialogs/wizards/CreacionAsistente.h"

#include "editing/Componentes.h"
#include "editing/RegistroVariables.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

TCreacionAsistente::TCreacionAsistente() : nNumVarAnt(NumVariables())
{
    if (const TEstudioQue* e = DameEstudio()) {
        fEstudio = true;
        nID = e->ID;
        nTex = e->nTex;
        fModificado = e->fModificado;
    }
}

void TCreacionAsistente::Texto(int nPag_, int nPreg_, const TTexto* p)
{
    nPag = nPag_;
    nPreg = nPreg_;
    pTexto = p;
}

void TCreacionAsistente::Deshaz()
{
    if (fHecho) return;
    fHecho = true;
    TEstudioQue* e = DameEstudio();
    bool fPropio = true;   // only what this dialog made changed the counters
    if (pTexto) {
        // One added text accounts for a rise of exactly one in both counters; any other difference
        // means they must not be turned back.
        fPropio = e && e->ID == nID + 1 && e->nTex == nTex + 1;
        for (int i = NumTextos(nPag, nPreg); i >= 1; --i)
            if (DameTexto(nPag, nPreg, i) == pTexto) {
                BorraTexto(nPag, nPreg, i);
                break;
            }
    }
    for (int n = NumVariables() - 1; n >= nNumVarAnt; --n) BorraVariableRegistro(n);
    // Entries still left in the registry also keep the modified mark as it is.
    if (e && fEstudio && fPropio && NumVariables() == nNumVarAnt) {
        if (pTexto) {
            e->ID = nID;
            e->nTex = nTex;
        }
        e->fModificado = fModificado;
    }
}
