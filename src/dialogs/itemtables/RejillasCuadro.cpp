/*
 * Supplies the item-table grids with what needs no widget: column parameters, proposed codes,
 * group checks, and rows built from existing fields or tables. The parameters fix what each column
 * number means, and the row builders fill their cells in that same order, so a column change has
 * to be made in both. The position texts serve the drop-down lists and the built rows alike, which
 * keeps a repeated row's text among the list's choices. Warnings are returned to the caller rather
 * than shown.
 */
#include "dialogs/itemtables/RejillasCuadro.h"

// Before the interface texts: the compiler has a type of that name.
#include "expr/RutinasEjecucion.h"
#include "expr/ValoresTipados.h"

#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

#include <algorithm>
#include <cmath>

// Proposes the whole number after the highest value in use. The maximum starts at 0, so an empty
// list gives 1 and negative values have no effect; a highest value of 3.5 gives 4. Definitions
// that cannot be read are skipped.
QString DameSiguienteCodigo(const QStringList& slDefiniciones)
{
    double dMax = 0;
    for (const QString& s : slDefiniciones) {
        int nPos = 1;
        int nNum = 255;
        QList<TIntervalo> aInt;
        if (!TLectorValores::LisIntervalEnteros(s, nPos, nNum, aInt)) continue;
        // nNum goes in as 255 and is then used as the number of intervals; the list's size bounds
        // the loop as well. Both ends are compared, and an end without a defined value is left
        // out.
        for (int i = 0; i < std::min<int>(nNum, int(aInt.size())); ++i)
            for (double d : {aInt[i].dInf, aInt[i].dSup})
                if (EsValorDefinido(d) && d > dMax) dMax = d;
    }
    // Beyond 64 bits nothing sensible can be proposed.
    if (dMax >= 9.2e18) return QString();
    // The test above keeps both the conversion to qint64 and the added 1 within range.
    return QString::number(qint64(std::floor(dMax)) + 1);
}

// Returns the distinct groups in ascending order, which ValidaGrupos relies on. Blank or
// non-numeric cells count as group 0: "2", "", "1", "2" give 0, 1, 2.
QList<int> DameGruposFilas(const QStringList& slGrupos)
{
    QList<int> il;
    for (const QString& s : slGrupos) {
        bool fOk = false;
        int n = s.trimmed().toInt(&fOk);
        if (!fOk) n = 0;
        if (!il.contains(n)) il.append(n);
    }
    std::sort(il.begin(), il.end());
    return il;
}

// Accepts groups numbered 1, 2, 3 and so on without gaps. An empty list fails without a warning
// text, so a caller cannot take an empty aviso as success.
bool ValidaGrupos(const QList<int>& grupos, bool fAviso, const QString& sCaption, TAvisoCuadro& aviso)
{
    aviso = {};
    if (grupos.isEmpty()) return false;
    const QString sMal = Tr("Definición de grupos incorrecta.");
    // Group 0 alone means that no groups were defined, which is an error just when fAviso asks for
    // it.
    if (grupos.size() == 1 && grupos[0] == 0) {
        if (!fAviso) return true;
        aviso = {Tr("No se han definido grupos para los códigos."), sCaption};
        return false;
    }
    // As the list is sorted, this also rejects a mix of grouped and ungrouped rows: 0, 1, 2 starts
    // at 0.
    if (grupos[0] != 1) {
        aviso = {sMal, sCaption};
        return false;
    }
    for (qsizetype i = 1; i < grupos.size(); ++i)
        if (grupos[i] != grupos[i - 1] + 1) {
            aviso = {sMal, sCaption};
            return false;
        }
    return true;
}

// Numbers the non-empty names in the order given, and a blank one keeps its place without using up
// a number: "B", "", "A" give "1", "", "2".
QStringList DefinicionesAlfabeticas(const QStringList& slNombres)
{
    QStringList sl;
    int n = 0;
    for (const QString& s : slNombres) sl << (s.isEmpty() ? QString() : QString::number(++n));
    return sl;
}

namespace {

// The position in each array is the stored value, so entries cannot be reordered without changing
// the meaning of existing data.
const char* const aFijoFilas[] = {"No", "Fijo por abajo", "Fijo por arriba", "En su posición"};
const char* const aFijoCodigos[] = {"No", "Fijo a la derecha", "Fijo a la izquierda", "En su posición"};

QString Fijo(const char* const* aTextos, int n)
{
    // A value outside 0 to 3 is shown as the first text, "No".
    return Tr(aTextos[n >= 0 && n < 4 ? n : 0]);
}

QString SiNo(bool f)
{
    return f ? Tr("Sí") : Tr("No");
}

}   // namespace

QStringList TextosFijoFilas()
{
    QStringList sl;
    for (const char* s : aFijoFilas) sl << Tr(s);
    return sl;
}

QStringList TextosFijoCodigos()
{
    QStringList sl;
    for (const char* s : aFijoCodigos) sl << Tr(s);
    return sl;
}

TParamGrid ParamRejillaTextos()
{
    TParamGrid p;
    for (int c : {1, 2, 4, 6}) p.editores[c] = TEditorColumna::Texto(1024);
    p.editores[3] = TEditorColumna::Lista(QStringLiteral("ComboFijoTxt"));
    p.editores[5] = TEditorColumna::Lista(QStringLiteral("ComboVariableTxt"));
    // Column 1, the text, is what makes a row an entry. Columns 3 and 5 are lists and are not
    // among those whose commit can complete one.
    p.columnasClave = {1};
    p.columnasQuePrueban = {1, 2, 4, 6};
    p.nUltimaColMovil = nUltimaColTextos;
    p.fAtajos = false;   // the dialog's own copy and paste
    p.copia.columnas = {1, 2, 3, 4, 5, 6};
    p.copia.conBlanco = {2};
    p.pegado.fRecortar = true;
    p.pegado.nUltimaCol = nUltimaColTextos;
    p.borrado.forma = TBorradoGrid::QuitarFilas;
    return p;
}

TParamGrid ParamRejillaCodigos()
{
    TParamGrid p;
    for (int c : {1, 2, 3, 4}) p.editores[c] = TEditorColumna::Texto(255);
    p.editores[5] = TEditorColumna::Lista(QStringLiteral("ComboFijoCod"));
    p.editores[6] = TEditorColumna::Lista(QStringLiteral("ComboOcultaCod"));
    p.editores[7] = TEditorColumna::Lista(QStringLiteral("ComboExcluyenteCod"));
    // A code needs both its text and its value before its row counts as an entry.
    p.columnasClave = {1, 2};
    p.columnasQuePrueban = {1, 2, 3, 4};
    p.nUltimaColMovil = nUltimaColCodigos;
    p.fAtajos = false;
    p.copia.columnas = {1, 2, 3, 4, 5, 6, 7};
    p.copia.conBlanco = {3, 4};
    p.pegado.fRecortar = true;
    p.pegado.nUltimaCol = nUltimaColCodigos;
    p.borrado.forma = TBorradoGrid::QuitarFilas;
    return p;
}

TParamGrid ParamRejillaEstilos()
{
    TParamGrid p;
    // This grid is not of the Lista type, so SeraEntrada is always false for it.
    p.tipo = TTipoGrid::Elementos;
    p.F = 2;
    p.editores[2] = TEditorColumna::Texto(0);
    p.fAtajos = false;
    p.copia.columnas = {1, 2};
    p.pegado.nColInicio = 1;
    p.pegado.fRecortar = true;
    p.pegado.nUltimaCol = 2;
    return p;
}

// Tells whether a commit in column c completes the trailing row. In the texts grid a commit in
// column 1 with text there does, while one in column 3 does not, even with the text filled in.
bool SeraEntrada(const TCeldasGrid& celdas, const TParamGrid& p, int c)
{
    const int r = celdas.RowCount() - 1;
    if (p.tipo != TTipoGrid::Lista || !EsFilaFinal(celdas, p, r)) return false;
    if (!p.columnasQuePrueban.empty() &&
        std::find(p.columnasQuePrueban.begin(), p.columnasQuePrueban.end(), c) == p.columnasQuePrueban.end())
        return false;
    // Without key columns of its own, a grid is judged by its column F.
    const std::vector<int> claves = p.columnasClave.empty() ? std::vector<int>{p.F} : p.columnasClave;
    return std::all_of(claves.begin(), claves.end(), [&](int k) { return !celdas.Cell(k, r).isEmpty(); });
}

// Builds one row per code of the field, in grid column order, with the other languages from column
// 8 on. With nPrimera 4 and three codes the rows are numbered 4, 5 and 6. An unknown field gives
// no rows.
std::vector<TFilaRejilla> FilasRepetirCodigos(int nVar, int nPrimera, const QList<int>& otros, bool fExcluyente)
{
    std::vector<TFilaRejilla> filas;
    const TVariableQue* v = DameVariable(nVar);
    if (!v) return filas;
    const int n = NumCodigos(nVar);
    for (int i = 0; i < n; ++i) {
        QString sTexto, sValor, sImagen, sCondicion;
        DameTextoCodigo(nVar, i, sTexto);
        DameValorCodigo(nVar, i, sValor);
        DameImagenCodigo(nVar, i, sImagen);
        DameCondicionCodigo(nVar, i, sCondicion);
        TFilaRejilla f{QString::number(nPrimera + i),
                       sTexto,
                       sValor,
                       sImagen,
                       sCondicion,
                       Fijo(aFijoCodigos, DameFijoCodigo(nVar, i)),
                       SiNo(DameOcultoCodigo(nVar, i) != 0),
                       fExcluyente ? SiNo(DameExcluyenteCodigo(nVar, i) != 0) : QString()};
        const TCodigoQue* c = v->Codigos->GetItems(i);
        // A missing code object still adds a blank for each language, so the rows keep the same
        // width.
        for (int nIdioma : otros) f << (c ? c->RetornaCodigo(nIdioma) : QString());
        filas.push_back(std::move(f));
    }
    return filas;
}

// The text and right-hand text come in nIdioma, followed by the text in each other language from
// column 7 on. Conditions are translated from the Spanish operators to those of the interface
// language, which is the form the grid shows.
std::vector<TFilaRejilla> FilasRepetirTextos(const TTablaitems& t, int nPrimera, int nIdioma, const QList<int>& otros,
                                             const QString& sInterfaz)
{
    std::vector<TFilaRejilla> filas;
    for (int i = 0; i < t.ilTextos.Count(); ++i) {
        const TTXTTITextos* x = t.ilTextos[i];
        TFilaRejilla f{QString::number(nPrimera + i),
                       x->RetornaTextoTI(nIdioma),
                       TraducirOperadores(x->sCondicion, QStringLiteral("es"), sInterfaz),
                       Fijo(aFijoFilas, x->nFijo),
                       QString::number(x->nGrupo),
                       SiNo(x->fVariable),
                       x->RetornaDerechaTI(nIdioma)};
        for (int n : otros) f << x->RetornaTextoTI(n);
        filas.push_back(std::move(f));
    }
    return filas;
}

// A suffix is added even when the plain name is free: "A" becomes "A_1", or "A_2" if that is
// taken, and a pasted "A_1" becomes "A_1_1". The loop ends because the list of names is finite.
QString NombreSubtablaPegada(const QString& sNombre, const QStringList& slNombres)
{
    for (int n = 1;; ++n) {
        const QString s = sNombre + QLatin1Char('_') + QString::number(n);
        if (!slNombres.contains(s, Qt::CaseSensitive)) return s;
    }
}
