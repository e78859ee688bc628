#pragma once
// What the item-table editor keeps besides its controls, with no window: the
// working copies of the subtables, the field-name list of every row (found by
// the row key that the rows grid keeps in a hidden cell), the generator
// bookkeeping of a loaded table and the subtable copy.
#include "model/TTablaItems.h"

#include <QStringList>
#include <map>
#include <memory>
#include <vector>

// A new subtable with everything of the origin that the editor edits; the
// conditions are copied as stored.
std::unique_ptr<TSubTablaitems> CopiaSubtabla(const TSubTablaitems& origen);

// Answer-field names of row r (1-based): <table>_<r> with one subtable,
// <table>_<sub>_<r> with several; the code field <table>_<r>_COD.
QString PrefijoCampos(const QString& sTabla, const QString& sSub, int nSubtablas);
QString NombreCampoFila(const QString& sTabla, const QString& sSub, int nSubtablas, int r);
QString NombreCampoCodFila(const QString& sTabla, int r);

class TEstadoCuadro {
public:
    // Working copies, owned; nSubTablaAux is the one being edited (-1 none).
    std::vector<std::unique_ptr<TSubTablaitems>> ilSubtablasAux;
    int nSubTablaAux = -1;

    int NumCopias() const { return int(ilSubtablasAux.size()); }
    TSubTablaitems* Copia(int i) const;   // nullptr outside the copies
    TSubTablaitems* SubTablaAux() const { return Copia(nSubTablaAux); }
    void LiberaCopias();
    // One copy per live subtable, each live subtable numbered id = i + 1 first.
    void CargaCopias(TTablaitems& t);
    // A new subtable (its constructor's defaults) appended; it becomes the current one.
    TSubTablaitems* AnyadeCopia();
    // Frees copy i and removes entry i of every name list; false outside.
    bool BorraCopia(int i);
    // Copy f goes to position t (0-based), every name list's entry with it; false outside.
    bool MueveCopia(int f, int t);
    // Keeps copy 0 only.
    void DejaPrimeraCopia();

    // Name lists by row key (keys start at 1 and are never reused while the
    // dialog lives).
    int NuevaLista(const QStringList& sl);
    const QStringList* Lista(int nClave) const;
    static int ClaveDeCelda(const QString& sCelda);   // 0 when the cell holds no key
    // Entry i of a list; empty past its end or for an unknown key.
    QString NombreLista(int nClave, int i) const;
    void BorraLista(int nClave);
    void VaciaListas();
    // A new subtable: "$" (no field yet) at the end of every list.
    void AnyadeEntradaListas();
    // Subtable i removed / moved: the same in every list, within each list's length.
    void QuitaEntradaListas(int i);
    void MueveEntradaListas(int f, int t);

    // Loaded field names of row r, one per copy, in copy order.
    QStringList NombresFila(const QString& sTabla, int r) const;
    // ilGeneradores and slVarsGenera of every copy from the fields of rows 1 to
    // nFilas; a row whose field does not exist adds nothing.
    void GeneradoresCopias(const QString& sTabla, int nFilas);
    // The live table's own lists: the code fields of its rows flagged
    // "Variable" that exist.
    static void GeneradoresTabla(TTablaitems& t);
    // A loaded row removed from the rows grid: for every copy, the first of the
    // row's names found in its slVarsGenera goes with its generator entry; the
    // row's code field likewise from the live table's lists (t may be null).
    void QuitaGeneradoresFila(int nClave, const QString& sCampoCod, TTablaitems* t);

    // The loaded table's type, and whether the user changed it since the load:
    // the update frees the table's controls when it stores another type.
    int nTipoCargado = -1;
    bool fTipoCambiado = false;

private:
    std::map<int, QStringList> listas;
    int nSigClave = 1;
};
