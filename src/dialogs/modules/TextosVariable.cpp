/*
 * Carries the auxiliary texts of the variables into a grid and back. RellenarTextosVar fills the
 * cells and returns a list of the texts shown; after editing, CompruebaFilasTextos must give no
 * lines before GuardarTextosVar stores the rows and uses that list to find the texts to delete.
 * The cells hold translated position names, which IndicePosicion turns back into numbers. The six
 * layout values belong to the variable, so they repeat on each row of the same variable.
 */
#include "dialogs/modules/TextosVariable.h"

#include "common/ArchivosSinMayusculas.h"
#include "common/Globales.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/CeldasGrid.h"

#include <QDir>
#include <QSet>

#include <set>

namespace {

// The order is part of the stored data: nPos is the index in this array, so moving an entry would
// move the texts already saved.
const char* const aPosiciones[8] = {"Superior izquierda", "Superior centro", "Superior derecha", "Izquierda",
                                    "Derecha", "Inferior izquierda", "Inferior centro", "Inferior derecha"};

// The order must match the row built in RellenarTextosVar and the column numbers used by the check
// and the store.
const char* const aCabeceras[nColsTextosVar] = {"",           "Variable",        "Posición ",    "Texto",
                                                "Estilo",     "Ancho izquierda", "Ancho centro", "Ancho derecha",
                                                "Alto superior", "Alto centro",  "Alto inferior"};

// Registry numbers 0 to 12 are passed over when the grid is filled.
constexpr int nVarsSistema = 13;

// -1 means that no size is set and shows as a blank cell; GuardarMedidas turns three blanks back
// into -1.
QString Medida(int n) { return n == -1 ? QString() : QString::number(n); }

// A layout cell: blank, or an integer.
bool MedidaValida(const QString& s)
{
    const QString t = s.trimmed();
    bool fOk = true;
    // toInt is called just for its flag: "12" and "-3" pass, "12px" and "1.5" do not.
    if (!t.isEmpty()) t.toInt(&fOk);
    return fOk;
}

// Columns c .. c + 2 into the three values: all blank gives -1 to all,
// otherwise each filled cell sets its own.
void GuardarMedidas(const TCeldasGrid& celdas, int r, int c, int* valores[3])
{
    bool fAlguna = false;
    // A blank next to a filled cell keeps the old value: blank, 40, blank over 10, 20, 30 gives
    // 10, 40, 30, while three blanks give -1, -1, -1.
    for (int i = 0; i < 3; ++i) fAlguna = fAlguna || !celdas.Cell(c + i, r).trimmed().isEmpty();
    for (int i = 0; i < 3; ++i) {
        const QString s = celdas.Cell(c + i, r).trimmed();
        if (!fAlguna) *valores[i] = -1;
        else if (!s.isEmpty()) *valores[i] = s.toInt();
    }
}

}   // namespace

QStringList PosicionesTexto()
{
    QStringList sl;
    for (const char* s : aPosiciones) sl << Tr(s);
    return sl;
}

// Compares with the translated names, so a name in a language other than the one Tr gives is not
// found.
int IndicePosicion(const QString& sNombre)
{
    const QStringList sl = PosicionesTexto();
    for (int i = 0; i < sl.size(); ++i)
        if (sl.at(i).compare(sNombre, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

TParamGrid ParamTextosVar(QWidget* pEstilo)
{
    TParamGrid p;
    p.editores[1] = TEditorColumna::Texto();
    p.editores[2] = TEditorColumna::Lista(QStringLiteral("ComboPos"));
    p.editores[3] = TEditorColumna::Texto();
    p.editores[4] = TEditorColumna::Texto(0, pEstilo);
    for (int c = 5; c < nColsTextosVar; ++c) p.editores[c] = TEditorColumna::Texto();
    p.columnasClave = {1};
    // The drop-down's commit does not make the entry row an entry.
    p.columnasQuePrueban = {1, 3, 4, 5, 6, 7, 8, 9, 10};
    // Columns 1 to 10 take part in the copy; the row number in column 0 stays out, and the paste
    // begins at column 1 to match.
    for (int c = 1; c < nColsTextosVar; ++c) {
        p.copia.columnas.push_back(c);
        p.copia.conBlanco.push_back(c);
    }
    p.pegado.nColInicio = 1;
    p.pegado.fCortar = true;
    p.pegado.fRecortar = true;
    p.pegado.fBlancoVacio = true;
    p.pegado.nUltimaCol = nColsTextosVar - 1;
    p.borrado.forma = TBorradoGrid::QuitarFilas;
    p.borrado.sConfirmacion = Tr("Se van a eliminar los textos") + QStringLiteral("\r\n") + Tr("¿Desea continuar?");
    return p;
}

std::vector<TTextoListado> RellenarTextosVar(TCeldasGrid& celdas, int nIdioma)
{
    const QStringList slTipos = PosicionesTexto();
    celdas.SetFixedRows(1);
    celdas.SetFixedCols(1);
    celdas.SetColCount(nColsTextosVar);
    celdas.SetRowCount(2);
    celdas.LimpiarFila(1);
    for (int c = 0; c < nColsTextosVar; ++c) celdas.SetCell(c, 0, Tr(aCabeceras[c]));
    std::vector<TTextoListado> listados;
    int nFila = 0;
    for (int p = nVarsSistema; p < NumVariables(); ++p) {
        const TVariableQue* v = DameVariable(p);
        if (!v) continue;
        for (const auto& t : v->ilTextDeVar) {
            ++nFila;
            // Room for the header, the rows so far and one empty entry row: after 3 texts the grid
            // has 5 rows and row 4 is free.
            celdas.SetRowCount(nFila + 2);
            // A stored position outside 0 to 7 shows as a blank, which CompruebaFilasTextos
            // reports if it is left so.
            const QString sPos = t->nPos >= 0 && t->nPos < slTipos.size() ? slTipos.at(t->nPos) : QString();
            const QString fila[nColsTextosVar] = {QString::number(nFila), v->sNomVar, sPos, t->RetornaTxtDeVar(nIdioma),
                                                  t->sClase, Medida(v->ncolTxtizq), Medida(v->ncolTxtcent),
                                                  Medida(v->ncolTxtder), Medida(v->nfilTxtsup), Medida(v->nfilTxtcent),
                                                  Medida(v->nfilTxtinf)};
            for (int c = 0; c < nColsTextosVar; ++c) celdas.SetCell(c, nFila, fila[c]);
            // The raw nPos is kept beside the key, because a blank position name could not be
            // turned back into it.
            listados.push_back({v->sNomVar + u'-' + sPos, v->sNomVar, t->nPos});
        }
    }
    return listados;
}

// One row can give two lines, one for its variable and one for its values. Rows without a variable
// name are skipped, just as GuardarTextosVar skips them.
QStringList CompruebaFilasTextos(const TCeldasGrid& celdas)
{
    QStringList lineas;
    QSet<QString> claves;
    for (int r = 1; r < celdas.RowCount(); ++r) {
        const QString sVar = celdas.Cell(1, r);
        if (sVar.isEmpty()) continue;
        // The report shows the number written in column 0, not the loop index.
        const QString sLinea = celdas.Cell(0, r);
        if (BuscaVariable(sVar) >= 0) {
            // Upper case makes the key blind to case, so EDAD-Derecha and edad-derecha count as
            // the same text.
            const QString sClave = (sVar + u'-' + celdas.Cell(2, r)).toUpper();
            if (claves.contains(sClave)) lineas << Tr("Variable repetida en línea %s").replace(QLatin1String("%s"), sLinea);
            else claves.insert(sClave);
        } else {
            lineas << Tr("Variable erronea en línea %s").replace(QLatin1String("%s"), sLinea);
        }
        bool fValores = IndicePosicion(celdas.Cell(2, r)) >= 0;
        for (int c = 5; c <= 10; ++c) fValores = fValores && MedidaValida(celdas.Cell(c, r));
        if (!fValores) lineas << Tr("Valor erróneo en línea %s").replace(QLatin1String("%s"), sLinea);
    }
    return lineas;
}

// listados is a copy that the first loop shortens: each stored row strikes out its own entry, and
// what remains is to be deleted. It has to be the list returned when this same grid was filled.
void GuardarTextosVar(const TCeldasGrid& celdas, std::vector<TTextoListado> listados, int nIdioma)
{
    // The texts written in this call, kept by pointer so that the deletion loop leaves them alone.
    std::set<const TTXTDeVar*> escritos;
    for (int r = 1; r < celdas.RowCount(); ++r) {
        const QString sVar = celdas.Cell(1, r);
        if (sVar.isEmpty()) continue;
        TVariableQue* v = DameVariable(BuscaVariable(sVar));
        const int p = IndicePosicion(celdas.Cell(2, r));
        if (!v || p < 0) continue;   // refused by the check
        // The text is still listed: it is not deleted below.
        const QString sClave = v->sNomVar + u'-' + celdas.Cell(2, r);
        // One entry is struck per row. If the study held two texts at one position and one of the
        // rows was removed, the second entry remains and the text that was not written goes.
        for (auto it = listados.begin(); it != listados.end(); ++it)
            if (it->sClave.compare(sClave, Qt::CaseInsensitive) == 0) {
                listados.erase(it);
                break;
            }
        const int i = v->BuscarTexto(p);
        TTXTDeVar* t = i >= 0 ? v->ilTextDeVar[i] : nullptr;
        if (!t) {
            t = new TTXTDeVar();
            t->nPos = p;
            v->ilTextDeVar.Add(t);
        }
        t->GuardaTxtDeVar(nIdioma, celdas.Cell(3, r));
        t->sClase = celdas.Cell(4, r);
        escritos.insert(t);
        int* anchos[3] = {&v->ncolTxtizq, &v->ncolTxtcent, &v->ncolTxtder};
        int* altos[3] = {&v->nfilTxtsup, &v->nfilTxtcent, &v->nfilTxtinf};
        // Rows of one variable share these fields and are stored from top to bottom, so the lowest
        // row has the last word.
        GuardarMedidas(celdas, r, 5, anchos);
        GuardarMedidas(celdas, r, 8, altos);
    }
    for (const TTextoListado& l : listados) {
        // The first text at that position that no row wrote.
        TVariableQue* v = DameVariable(BuscaVariable(l.sVar));
        if (!v) continue;
        // One text at most is deleted per entry, and the loop ends at once because Delete shifts
        // the later indices.
        for (int i = 0; i < v->ilTextDeVar.Count(); ++i)
            if (v->ilTextDeVar[i]->nPos == l.nPos && !escritos.count(v->ilTextDeVar[i])) {
                v->ilTextDeVar.Delete(i);
                break;
            }
    }
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

QString RutaInformeTextos()
{
    const TEstudioQue* e = DameEstudio();
    // Without a study, a study code or a studies folder no path can be built; the study's folder
    // must also exist already, as it is not created here.
    if (!e || e->sCodigo.isEmpty() || gComun.sCarpetaEstudios.isEmpty()) return {};
    const QString sCarpeta = CarpetaCodigoEstudio(QDir::fromNativeSeparators(gComun.sCarpetaEstudios), e->sCodigo);
    if (!QDir(sCarpeta).exists()) return {};
    return QDir(sCarpeta).filePath(QStringLiteral("TxtAuxVar.txt"));
}
