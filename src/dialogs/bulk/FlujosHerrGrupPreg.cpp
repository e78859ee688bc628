/*
 * Turns the study's flows into grid rows, checks the edited rows and builds flows from them again.
 * Each row ties one code of a multiple-answer field to a block of fields, and consecutive rows
 * with the same field make up one flow. LineasFlujos leaves its result in TFlujosComprobados,
 * whose codes are indexed by grid row, so the rows must stay as they are until CrearFlujos reads
 * it. CrearFlujos only adds, so DeshacerFlujos has to run first when the grid is to replace the
 * study's flows.
 */
#include "dialogs/bulk/FlujosHerrGrupPreg.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "dialogs/bulk/HerramientasComunes.h"
#include "editing/Codigos.h"
#include "editing/FlujosModulos.h"
#include "editing/SaltosFiltros.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <algorithm>

namespace {

const QString sVar = QStringLiteral("var");

bool FilaVacia(const TCeldasGrid& c, int r)
{
    // Column 0 is left out, so a row that holds nothing but its number counts as empty.
    for (int k = cfVariable; k <= cfFin; ++k)
        if (!c.Cell(k, r).isEmpty()) return false;
    return true;
}

// The value of code nCod of field nVar as a number; false when it is none.
bool ValorCodigo(int nVar, int nCod, int& n)
{
    QString s;
    DameValorCodigo(nVar, nCod, s);
    return EnteroCelda(s, n);
}

// The index of the code whose value is n; -1.
int IndiceCodigo(int nVar, int n)
{
    // Values are compared as numbers, so a code written "01" matches 1. The first match wins.
    for (int k = 0; k < NumCodigos(nVar); ++k) {
        int v = 0;
        if (ValorCodigo(nVar, k, v) && v == n) return k;
    }
    return -1;
}

QString NombreVar(int n)
{
    const TVariableQue* v = DameVariable(n);
    return v ? v->sNomVar : QString();
}

void AnyadeSalto(int nVar, const QString& sDestino, const QString& sCondicion)
{
    NuevoSalto(nVar, sDestino, sCondicion, QString(), sVar, -1, false);
    // The jump just added is addressed as the last one of the field.
    PonSistemaSalto(nVar, NumSaltos(nVar, sVar) - 1, sVar, true);
}

}   // namespace

// sTexto goes in untranslated, since Tr is applied here.
QString MensajeLinea(const TCeldasGrid& c, int r, const char* sTexto)
{
    return Tr("Línea ") + QLatin1Char(' ') + c.Cell(0, r) + QLatin1Char(' ') + Tr(sTexto);
}

bool EnteroCelda(const QString& s, int& n)
{
    bool fOk = false;
    // A text that is no number leaves 0 in n, not its former value, so a caller that wants another
    // mark has to set it afterwards.
    n = s.toInt(&fOk);
    return fOk;
}

void CargarFlujos(TCeldasGrid& c)
{
    c = TCeldasGrid(nColumnasFlujo, 2);
    c.SetFixedCols(1);
    c.SetFixedRows(1);
    c.SetCell(cfVariable, 0, Tr("Variable múltiple"));
    c.SetCell(cfCodigo, 0, Tr("Código"));
    c.SetCell(cfInicio, 0, Tr("Variable inicial"));
    c.SetCell(cfFin, 0, Tr("Variable final"));
    // r runs on across the flows, so the numbering does not start again with each one.
    int r = 1;
    for (int i = 0; i < NumFlujos(); ++i) {
        const TFlujo* f = DameFlujo(i);
        const QString sPri = f->slVarPri.value(0);
        for (int b = 0; b < f->ilCodigos.Count(); ++b, ++r) {
            // Keeps one blank row after the data: writing row 1 makes three rows, the header, row
            // 1 and the blank one.
            c.SetRowCount(r + 2);
            c.SetCell(0, r, QString::number(r));
            c.SetCell(cfVariable, r, sPri);
            c.SetCell(cfCodigo, r, QString::number(f->ilCodigos[b]));
            c.SetCell(cfInicio, r, f->slVarInicio.value(b));
            c.SetCell(cfFin, r, f->slVarFin.value(b));
        }
    }
}

// Works in two passes. The first checks the fields of each row and groups the rows into flows; the
// second checks the codes, and runs only when the first found nothing. t is fit for building only
// when the returned list is empty.
QStringList LineasFlujos(const TCeldasGrid& c, TFlujosComprobados& t)
{
    t = TFlujosComprobados();
    t.codigos.assign(size_t(std::max(c.RowCount(), 0)), -1);
    QStringList lineas;
    std::vector<int> filasM(size_t(std::max(c.RowCount(), 0)), -1);   // each valid row's field
    std::vector<int> primeras;
    for (int r = 1; r < c.RowCount(); ++r) {
        if (FilaVacia(c, r)) continue;
        const int M = BuscaVariable(c.Cell(cfVariable, r));
        const TVariableQue* vm = DameVariable(M);
        const char* sError = nullptr;
        const int S = BuscaVariable(c.Cell(cfInicio, r));
        const int E = BuscaVariable(c.Cell(cfFin, r));
        // Only the first fault of a row is reported. The order test needs the three fields found:
        // with M at 4, a block 5 to 7 passes and a block 7 to 5 does not.
        if (!vm || vm->Tipo != tvMul) sError = "Hay que introducir una variable múltiple.";
        else if (S < 0) sError = "Hay que introducir una variable de inicio válida.";
        else if (E < 0) sError = "Hay que introducir una variable de fin válida.";
        else if (S < M || E < M || S > E) sError = "El orden de las variables introducidas no es correcto.";
        if (sError) {
            lineas << MensajeLinea(c, r, sError);
            continue;
        }
        filasM[size_t(r)] = M;
        // A change of field opens a new flow. A field that comes back after another one is thus
        // entered twice: rows with fields 3, 3, 8, 3 give the starts 3, 8, 3, and the sort below
        // brings the two 3s together as one order finding.
        if (t.ilvars.IsEmpty() || t.ilvars.Last() != M) {
            t.ilvars.Add(M);
            primeras.push_back(M);
            t.ilUltVars.Add(E);
        } else if (E > M) {
            t.ilUltVars.SetItems(t.ilUltVars.Count() - 1, E);
        }
    }
    const QString sOrden = Tr("Los flujos no siguen un orden correcto");
    std::sort(primeras.begin(), primeras.end());
    for (size_t i = 1; i < primeras.size(); ++i)
        if (primeras[i] == primeras[i - 1]) lineas << sOrden;
    if (!lineas.isEmpty()) return lineas;

    // The codes of each run of rows of one field.
    std::vector<int> run;
    int Mrun = -1;
    // Sorting puts equal codes side by side, and each repeat adds a finding. Unreadable codes
    // stand in the run as -1, so two of them also count as a repeat.
    auto cierra = [&] {
        std::sort(run.begin(), run.end());
        for (size_t i = 1; i < run.size(); ++i)
            if (run[i] == run[i - 1]) lineas << sOrden;
        run.clear();
    };
    for (int r = 1; r < c.RowCount(); ++r) {
        const int M = filasM[size_t(r)];
        if (M < 0) continue;
        if (M != Mrun) {
            // On the first valid row the run is still empty and closing it adds nothing.
            cierra();
            Mrun = M;
        }
        int n = -1;
        if (!EnteroCelda(c.Cell(cfCodigo, r), n)) n = -1;
        run.push_back(n);
        // -1 is the mark for no code, so it is refused even if the field has such a value.
        if (n == -1 || IndiceCodigo(M, n) < 0) lineas << MensajeLinea(c, r, "El código introducido no es válido.");
        else t.codigos[size_t(r)] = n;
    }
    // The last run has no later row to close it.
    cierra();
    return lineas;
}

bool ComprobarFlujos(const TCeldasGrid& c, const QString& sCaption, TFlujosComprobados& t)
{
    const QStringList lineas = LineasFlujos(c, t);
    // A false from InformeComprobacion stops the build even when there were no findings.
    if (!InformeComprobacion(QStringLiteral("flujos.txt"), lineas, sCaption)) return false;
    if (lineas.isEmpty()) return true;
    MostrarMensajeAviso(Tr("Existen errores en flujos, por lo que no se han asociado los mismos. Generado fichero "
                           "\"flujos.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores."),
                        sCaption);
    return false;
}

void DeshacerFlujos()
{
    // The multiple-answer fields are reached through the flows, so this has to come before the
    // flows are deleted.
    for (int i = 0; i < NumFlujos(); ++i)
        if (TVariableQue* m = DameVariable(BuscaVariable(DameFlujo(i)->slVarPri.value(0)))) {
            m->fMultEsp = false;
            m->Saltos.Clear();
        }
    for (int n = 0; n < NumVariables(); ++n) {
        TVariableQue* v = DameVariable(n);
        if (v->nFlujo == -1) continue;
        v->Saltos.Clear();
        v->nFlujo = -1;
    }
    // From the last to the first, so that the indexes still to be visited do not shift.
    for (int i = NumFlujos() - 1; i >= 0; --i) BorraFlujo(i);
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

// Say P5 has codes 1, 2 and 3, code 1 leads to P6..P7, code 2 to P8..P9, and P10 is the next
// visible field. P5 then jumps to P6 on LAST(P5)=1, to P8 on LAST(P5)=2 and, as code 3 has no
// block, to P10 on LAST(P5)=3. P7 and P9 jump back to P5, but the end of an exclusive code's block
// goes to P10 instead.
void CrearFlujos(const TCeldasGrid& c, TFlujosComprobados& t)
{
    for (int i = 0; i < t.ilvars.Count(); ++i) {
        TFlujo* f = NuevoFlujo();
        if (!f) break;
        const int M = t.ilvars[i];
        TVariableQue* vm = DameVariable(M);
        f->nFlujo = NumFlujos();
        vm->fMultEsp = true;
        vm->nFlujo = f->nFlujo;
        const QString sM = vm->sNomVar;
        f->slVarPri << sM;
        // X becomes the first field after the flow that is neither hidden nor has a hiding
        // condition. If there is none, it stays at the flow's last field.
        int X = t.ilUltVars[i];
        for (int n = X + 1; n < NumVariables(); ++n) {
            const TVariableQue* v = DameVariable(n);
            if (!v->fOculta && (!v->Oculta || v->Oculta->sCondicion.isEmpty())) {
                X = n;
                break;
            }
        }
        const QString sX = NombreVar(X);
        const QString sLast = QStringLiteral("LAST(") + sM + QStringLiteral(")=");
        // The rows the check gave to M, names matched without regard to case.
        for (int r = 1; r < c.RowCount(); ++r) {
            if (size_t(r) >= t.codigos.size() || FilaVacia(c, r) || BuscaVariable(c.Cell(cfVariable, r)) != M) continue;
            const int nCod = t.codigos[size_t(r)];
            const int S = BuscaVariable(c.Cell(cfInicio, r)), E = BuscaVariable(c.Cell(cfFin, r));
            if (S < 0 || E < 0) continue;
            f->ilCodigos.Add(nCod);
            f->slVarInicio << NombreVar(S);
            AnyadeSalto(M, NombreVar(S), sLast + QString::number(nCod));
            for (int n = S; n <= E; ++n)
                if (TVariableQue* v = DameVariable(n)) {
                    // DeshacerFlujos finds the fields of the blocks by this number.
                    v->nFlujo = f->nFlujo;
                    v->nDefCodFlujo = nCod;
                }
            const int k = IndiceCodigo(M, nCod);
            AnyadeSalto(E, k >= 0 && DameExcluyenteCodigo(M, k) ? sX : sM, QStringLiteral("TRUE"));
            f->slVarFin << NombreVar(E);
        }
        for (int k = 0; k < NumCodigos(M); ++k) {
            int v = 0;
            // A code whose value is not a number can have no row, so it gets the jump out of the
            // flow with its text as it stands.
            if (ValorCodigo(M, k, v) && f->ilCodigos.IndexOf(v) >= 0) continue;
            QString sValor;
            DameValorCodigo(M, k, sValor);
            AnyadeSalto(M, sX, sLast + sValor);
        }
    }
    t = TFlujosComprobados();
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}
