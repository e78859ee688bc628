/*
 * Creates, finds, counts and deletes the trees, XML tables and hierarchy tables owned by the
 * current study. Two templates take the study's list as a member pointer and serve the creating
 * functions and the table searches by name. Pointers returned here stay owned by the lists, so
 * they end with the element's deletion. Without a study the functions return null or 0, or do
 * nothing.
 */
#include "editing/TablasAux.h"

#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

namespace {

// Equal when they differ at most in the case of ASCII letters.
bool IgualAscii(const QString& a, const QString& b)
{
    // Only a to z are folded, by subtracting 32, so "Zona" equals "ZONA" while "ñ" and "Ñ" differ.
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= u'a' && x <= u'z') x -= 32;
        if (y >= u'a' && y <= u'z') y -= 32;
        if (x != y) return false;
    }
    return true;
}

template <typename T>
T* Nuevo(TListaPropia<T> TEstudioQue::*lista)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return nullptr;
    // Add gives the index of the new element, which is read back because the unique_ptr has been
    // moved into the list.
    return (e->*lista)[(e->*lista).Add(std::make_unique<T>())];
}

template <typename T>
T* BuscaAscii(TListaPropia<T> TEstudioQue::*lista, const QString& sNom)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return nullptr;
    // With several matches the first in list order is returned.
    for (int i = 0; i < (e->*lista).Count(); ++i)
        if (IgualAscii((e->*lista)[i]->sNombre, sNom)) return (e->*lista)[i];
    return nullptr;
}

}   // namespace

int NumArbolesJerar()
{
    TEstudioQue* e = DameEstudio();
    return e ? e->ListArbolJerar.Count() : 0;
}

TArbolJerar* NuevoArbolJerar() { return Nuevo(&TEstudioQue::ListArbolJerar); }

TArbolJerar* DameArbolJerar(int n)
{
    TEstudioQue* e = DameEstudio();
    if (!e || n < 0 || n >= e->ListArbolJerar.Count()) return nullptr;
    return e->ListArbolJerar[n];
}

TArbolJerar* DameArbolJerarNom(const QString& sNom)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return nullptr;
    for (int i = 0; i < e->ListArbolJerar.Count(); ++i)
        if (e->ListArbolJerar[i]->sNomArbol == sNom) return e->ListArbolJerar[i];
    return nullptr;
}

void BorraArbolJerar(int n)
{
    TArbolJerar* a = DameArbolJerar(n);
    if (!a) return;
    // Slots 0 to 12 hold the system variables. The references are cleared before the deletion, as
    // the loop reads the name from the tree that Delete frees.
    for (int i = 13; i < NumVariables(); ++i)
        if (TVariableQue* v = DameVariable(i); v && v->sArbol == a->sNomArbol) v->sArbol.clear();
    DameEstudio()->ListArbolJerar.Delete(n);
}

TTablaXML* NuevaTablaXML() { return Nuevo(&TEstudioQue::ListTablasXML); }
TTablaXML* DameTablaXMLNom(const QString& sNom) { return BuscaAscii(&TEstudioQue::ListTablasXML, sNom); }

void BorraTablaXML(const QString& sNom)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // The match is exact, unlike in DameTablaXMLNom: "ZONAS" finds a table named "Zonas" but does
    // not delete it. The loop ends at the first deletion, so the shifted indexes are not walked
    // on.
    for (int i = 0; i < e->ListTablasXML.Count(); ++i)
        if (e->ListTablasXML[i]->sNombre == sNom) {
            e->ListTablasXML.Delete(i);
            return;
        }
}

int NumTablasJerarquia()
{
    TEstudioQue* e = DameEstudio();
    return e ? e->ListTablasJerarquia.Count() : 0;
}

TTablaJerarquia* NuevaTablaJerarquia() { return Nuevo(&TEstudioQue::ListTablasJerarquia); }
TTablaJerarquia* DameTablaJerarquiaNom(const QString& sNom)
{
    return BuscaAscii(&TEstudioQue::ListTablasJerarquia, sNom);
}
