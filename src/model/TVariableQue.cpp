/*
 * Sets up an answer field, keeps its code list either its own or borrowed from another field,
 * strips one language from its texts and checks code-order definitions. The other methods here
 * reach the codes through Codigos, whichever field owns the list; pCodigosPropios is null while
 * the list is borrowed. A field that lends its codes must therefore outlive the borrower, or the
 * borrower must get a new list first.
 */
#include "model/TVariableQue.h"

#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "common/Traduccion.h"

QString MensajeOrdenIncorrecto() { return Tr("Definición incorrecta en el orden"); }

TVariableQue::TVariableQue(const QString& sNom, TTipoVar T) : sNomVar(sNom), Tipo(T)
{
    // The own list already exists here, because its member initializer runs before the constructor
    // body.
    Codigos = pCodigosPropios.get();
    PosX = 30;
    PosY = 35;
    LongX = 40;
    LongY = 30;
    if (const TEstudioQue* e = DameEstudio()) {
        fNecesarea = e->fImprescindibleCampo;
        sClase = e->ClaseVar;
    }
}

TVariableQue::~TVariableQue() = default;

void TVariableQue::EnlazaCodigos(TVariableQue& origen)
{
    // Linking a field to itself would release the very list Codigos points at.
    if (&origen == this) return;
    sVarEnlaceCod = origen.sNomVar;
    Codigos = origen.Codigos;
    // Released only after Codigos points elsewhere; the null pointer is what CodigosEnlazados
    // reports.
    pCodigosPropios.reset();
}

void TVariableQue::NuevosCodigosPropios()
{
    pCodigosPropios = std::make_unique<TListaPropia<TCodigoQue>>();
    Codigos = pCodigosPropios.get();
}

void TVariableQue::BorraIdioma(int nIdioma)
{
    BorraTxtIdioma(ilTexExt, nIdioma);
    // On a linked field this strips the labels of the owning field as well, since the list is
    // shared.
    for (const auto& c : *Codigos) BorraTxtIdioma(c->ilTxtCods, nIdioma);
    for (const auto& c : Controles) BorraTxtIdioma(c->ilTxtControl, nIdioma);
    for (const auto& v : ValDefs) BorraTxtIdioma(v->ilValDef, nIdioma);
    for (const auto& f : Flash) BorraTxtIdioma(f->ilValores, nIdioma);
    BorraTxtIdioma(ilAyuda, nIdioma);
}

QString TVariableQue::OrdenCorrecto(const QString& sCadena) const
{
    const QString sMal = MensajeOrdenIncorrecto();
    const int nGrupos = GrupCod.Count();
    // One slot per group, or a single slot when there are no groups.
    QStringList slots(std::max(1, nGrupos));
    const QString sConv = ConvierteOrdenIndices(*this, sCadena);
    if (sConv.isEmpty()) return sMal;
    int g = 0;
    for (const QString& sItem : sConv.split(u';')) {
        bool ok = false;
        if (sItem.contains(u'G')) {
            const int k = sItem.left(sItem.size() - 1).toInt(&ok);
            if (!ok || k < 0 || k >= nGrupos) return sMal;
            // A mark starts its slot afresh: with two groups, "0G;1;2;1G;3" gives the slots
            // "0G;1;2" and "1G;3". A repeated mark drops what its slot held.
            slots[k] = sItem;
            g = k;
        } else {
            sItem.toInt(&ok);
            if (!ok) return sMal;
            slots[g] = slots[g].isEmpty() ? sItem : slots[g] + u';' + sItem;
        }
    }
    for (const QString& sSlot : slots) {
        if (sSlot.isEmpty()) continue;
        const QStringList sl = sSlot.split(u';');
        if (nGrupos > 0) {
            // Codes listed before any mark stand in the first slot; their first
            // element is then read as the mark.
            bool ok = false;
            const int k = sl[0].left(sl[0].size() - 1).toInt(&ok);
            if (!ok || k < 0 || k >= nGrupos) return sMal;
            for (int i = 1; i < sl.size(); ++i) {
                const int nCod = sl[i].toInt();
                if (nCod < 0 || nCod >= Codigos->Count()) return sMal;
                // A code may stand only under the mark of its own group.
                if (Codigos->GetItems(nCod)->nGrupo != GrupCod[k]->idgrupo) return sMal;
            }
        } else {
            for (const QString& s : sl)
                if (s.toInt() >= Codigos->Count()) return sMal;
        }
    }
    return QString();
}

int TVariableQue::BuscarTexto(int nPosicion) const
{
    for (int i = 0; i < ilTextDeVar.Count(); ++i)
        if (ilTextDeVar[i]->nPos == nPosicion) return i;
    return -1;
}
