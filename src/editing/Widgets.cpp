/*
 * Attaches widgets to the fields of the study, looks them up and takes them off again, reaching a
 * field by name through BuscaVariable and DameVariable. A widget lives in a unique_ptr member of
 * its TVariableQue, so the field owns it and a looked-up pointer lasts only until that member is
 * reset or replaced. The removers share one order of steps: read the name and count from the
 * widget, move it out of the field, delete the auxiliary fields, then free it and mark the study
 * modified.
 */
#include "editing/Widgets.h"

#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

namespace {

TVariableQue* Variable(const QString& sNombre) { return DameVariable(BuscaVariable(sNombre)); }

template <typename T>
T* DameWidget(const QString& sNombre, std::unique_ptr<T> TVariableQue::*campo)
{
    TVariableQue* v = Variable(sNombre);
    return v ? (v->*campo).get() : nullptr;
}

// Deletes the auxiliary fields (the "_POS" one first when asked), frees the
// widget and marks the study modified.
template <typename T>
void Borra(std::unique_ptr<T>& p, const QString& sNomVar, int nLineas, bool fPos)
{
    if (fPos) BorraVariable(sNomVar + QStringLiteral("_POS"));
    for (int i = 1; i <= nLineas; ++i) BorraVariable(sNomVar + QLatin1Char('_') + QString::number(i));
    p.reset();
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

// A ruler whose sNomVar is P1 and whose lineas gives 3 loses P1_POS, P1_1, P1_2 and P1_3. A
// missing field or widget returns early, without marking the study modified.
template <typename T, typename F>
void BorraWidget(const QString& sNombre, std::unique_ptr<T> TVariableQue::*campo, F lineas, bool fPos = false)
{
    TVariableQue* v = Variable(sNombre);
    if (!v || !(v->*campo)) return;
    const T& w = *(v->*campo);
    const QString sNomVar = w.sNomVar;
    const int n = lineas(w);
    // The auxiliary fields may be deleted from the registry; fetch the field again.
    std::unique_ptr<T> pWidget = std::move(v->*campo);
    Borra(pWidget, sNomVar, n, fPos);
}

// The shelf or the simple shelf held in nSuper, whichever it is.
void BorraEstante(const QString& sNombre)
{
    TVariableQue* v = Variable(sNombre);
    if (!v || !v->nSuper) return;
    QString sNomVar;
    int n = 0;
    // nSuper is held by its base type, so the casts find the class that supplies the name and the
    // count. With neither class n stays 0: no field is deleted and the widget is just freed.
    if (const auto* s = dynamic_cast<const TPropsSuper*>(v->nSuper.get())) {
        sNomVar = s->sNomVar;
        n = s->ilLineas.Count();
    } else if (const auto* a = dynamic_cast<const TPropsSuperA*>(v->nSuper.get())) {
        sNomVar = a->sNomVar;
        n = a->ilLineas.Count();
    }
    // The field lets go of the shelf before any deletion, so v is not touched once BorraVariable
    // may have changed the registry.
    std::unique_ptr<TPropsWidget> p = std::move(v->nSuper);
    Borra(p, sNomVar, n, false);
}

}   // namespace

void NuevaRegla(const QString& sNombre)
{
    TVariableQue* v = Variable(sNombre);
    if (!v) return;
    // A ruler already on the field is freed by this assignment, and pointers got earlier from
    // DameRegla dangle.
    v->nRegla = std::make_unique<TPropsRegla>();
    DameEstudio()->fModificado = true;
}

TPropsRegla* DameRegla(const QString& sNombre) { return DameWidget(sNombre, &TVariableQue::nRegla); }
TPropsWidget* DameSuper(const QString& sNombre) { return DameWidget(sNombre, &TVariableQue::nSuper); }
TPropsPodium* DamePodium(const QString& sNombre) { return DameWidget(sNombre, &TVariableQue::nPodium); }
TPropsReglaCaras* DameReglaCaras(const QString& sNombre) { return DameWidget(sNombre, &TVariableQue::nReglaCaras); }
TPropsRank* DameRank(const QString& sNombre) { return DameWidget(sNombre, &TVariableQue::nRank); }
TPropsSlider* DameSlider(const QString& sNombre) { return DameWidget(sNombre, &TVariableQue::nSlider); }
TPropsHTML5* DameHTML5(const QString& sNombre) { return DameWidget(sNombre, &TVariableQue::nHTML5); }

void BorraRegla(const QString& sNombre)
{
    BorraWidget(sNombre, &TVariableQue::nRegla, [](const TPropsRegla& r) { return NumMarcasRegla(r); }, true);
}

// The type actually held decides, so either of these two calls removes either kind of shelf.
void BorraSuper(const QString& sNombre) { BorraEstante(sNombre); }
void BorraSuperA(const QString& sNombre) { BorraEstante(sNombre); }

void BorraPodium(const QString& sNombre)
{
    BorraWidget(sNombre, &TVariableQue::nPodium, [](const TPropsPodium& p) { return p.ilLineas.Count(); });
}

void BorraRank(const QString& sNombre)
{
    BorraWidget(sNombre, &TVariableQue::nRank, [](const TPropsRank& p) { return p.ilLineas.Count(); });
}

void BorraSlider(const QString& sNombre)
{
    BorraWidget(sNombre, &TVariableQue::nSlider, [](const TPropsSlider& p) { return p.ilLineas.Count(); });
}
