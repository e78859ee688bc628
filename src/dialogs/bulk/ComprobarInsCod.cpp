/*
 * Checks the grids of the variables tool against the current study and sorts the errors found into
 * reports, one text file for each. ComprobarPestanasInsCod runs a TComprobacion over the tabs,
 * writes the reports that have lines and then shows their warnings; ComprobarRejillasInsCod gives
 * the same lines without files or messages. The pass also writes: it puts normalised definitions
 * and image sizes into the codes grid and fills the quota lists. The functions that read numbers,
 * list texts and images from cells are at the end, and the checks rely on their leaving the output
 * untouched on failure.
 */
#include "dialogs/bulk/ComprobarInsCod.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"
#include "expr/ValoresTipados.h"

#include "checking/Referencias.h"
#include "common/ArchivosSinMayusculas.h"
#include "common/FormatoRegional.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "dialogs/bulk/HerramientasComunes.h"
#include "dialogs/bulk/MetodosVariable.h"
#include "dialogs/bulk/RejillasInsCod.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/Validadores.h"
#include "model/EstudioActual.h"
#include "model/TExpComp.h"
#include "model/TVariableQue.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// A report: the file that takes its lines and the two halves of its warning. The halves are stored
// untranslated, because Tr is applied to each of them when the warning is built.
struct TDefInforme {
    const char* sFichero;
    const char* sTextoA;
    const char* sTextoB;
};

// Indexed by the ic constants, as are the collected lines, so the position of an entry must match
// the value of its constant. A new report needs its entry here, its constant and a place in
// aOrdenAvisos.
const TDefInforme aInformes[nInformesInsCod] = {
    {"codigos.txt", "Existen errores en códigos, por lo que no se han asociado los mismos.",
     "Generado fichero \"codigos.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores."},
    {"nombres.txt", "Existen errores en los nombres de las variables por lo que no se han asignado",
     "Generado fichero \"nombres.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores."},
    {"codigosimg.txt", "Existen errores en las imagenes de los códigos por lo que no se han asignado",
     "Generado fichero \"codigosimg.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores."},
    {"enlacescod.txt", "Existen errores en los enlaces de codigos. ",
     "Generado fichero enlacescod.txt en la carpeta del estudio"},
    {"ocultas.txt", "Existen errores en las variables ocultas. ", "Generado fichero ocultas.txt en la carpeta del estudio"},
    {"habiles.txt", "Existen errores en las variables habiles. ", "Generado fichero habiles.txt en la carpeta del estudio"},
    {"valperm.txt", "Existen errores en los valores permitidos de las variables por lo que no se han asignado",
     "Generado fichero \"valperm.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores."},
    {"posicion.txt", "Existen errores en las posiciones de las variables por lo que no se han asignado",
     "Generado fichero \"posicion.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores."},
    {"metodos.txt", "Existen errores en los métodos de visualización de las variables por lo que no se han asignado",
     "Generado fichero \"metodos.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores."},
    {"fuentesvar.txt", "Existen errores en los estilos de las variables por lo que no se han asignado.",
     "Generado fichero \"fuentesvar.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores."},
    {"tarjetas.txt", "Existen errores en las tarjetas. ", "Generado fichero tarjetas.txt en la carpeta del estudio"},
    {"tamaño.txt", "Existen errores en el tamaño de las alfanuméricas. ",
     "Generado fichero tamaño.txt en la carpeta del estudio"},
};

// The order of the warnings, which is not the order in which the reports are written: images, for
// instance, come after permitted values, positions and methods. A report missing from this list
// would be written but give no warning.
const std::array<int, nInformesInsCod> aOrdenAvisos = {icCodigos, icNombres,   icPermitidos, icPosicion,
                                                       icMetodos, icImagenes,  icEstilos,    icEnlaces,
                                                       icOcultas, icHabiles,   icTarjetas,   icTamano};

// "%s" messages are written with the text named in the rule.
QString Mensaje(const char* sMensaje, const QString& s)
{
    // The pattern is translated with its %s still in place, so the lookup does not depend on the
    // row or name put in afterwards.
    QString m = Tr(sMensaje);
    return m.replace(QLatin1String("%s"), s);
}

// A condition as the pass accepts it: empty, a macro placeholder, or one
// that compiles to a logical result once its operators are Spanish.
bool CondicionCorrecta(const QString& sCond, const QString& sInterfaz)
{
    // Trimmed first, so a cell that holds only blanks counts as empty and passes.
    const QString s = sCond.trimmed();
    if (s.isEmpty() || EsIdentificadorMacro(s)) return true;
    // The value of the condition is ignored. What counts is whether it can be evaluated, so one
    // that is false at the moment is still correct.
    bool fRes = false;
    return EvaluaCondicion(TraducirOperadores(s, sInterfaz, QStringLiteral("es")), fRes);
}

// ---- codes ----

// The normal form of a code value for the field's type; false when it is none.
bool DefinicionNormal(TTipoVar t, QString& s)
{
    switch (t) {
    case tvCatNom:
    case tvMul: {
        // The length is measured on the text as typed, with blanks, sign and leading zeros:
        // 000000012 has nine characters and is refused although its value is 12. Multiple fields
        // have no such limit.
        if (t == tvCatNom && s.size() > 8) return false;
        qlonglong n = 0;
        if (!LeeEnteroInsCod(s, n) || n < 0) return false;
        // Writing the number back drops blanks, a plus sign and leading zeros, so " 007" becomes
        // "7".
        s = QString::number(n);
        return true;
    }
    case tvNumMet:
    case tvNumOrd:
    case tvExpAri: {
        double d = 0;
        if (!LeeRealInsCod(s, d)) return false;
        // The separator is the one LeeRealInsCod expects, so the rewritten text uses the same
        // regional notation as the typed one.
        s = FormatoGeneralReal(d, FormatoRegional().DecimalSeparator);
        return true;
    }
    case tvAlf: {
        const QChar q = QLatin1Char('"');
        // Quotes are added when both ends lack them: abc becomes "abc". A text quoted at one end
        // only stays as it is and is left to the test below.
        if (!s.startsWith(q) && !s.endsWith(q)) s = q + s + q;
        return EsCadenaEntreComillas(s);
    }
    case tvFec: {
        TDateTime dt = 0;
        return EsFechaValida(s, dt);
    }
    case tvHor: {
        TDateTime dt = 0;
        return EsHoraValida(s, dt);
    }
    // The remaining types put no demand on the definition, which keeps its text.
    default: return true;
    }
}

// One run of the checks. It holds references to the grids and the quota lists, so both must
// outlive it. The lines gather in lineas, which is not emptied between runs: a second Ejecutar on
// the same object would return the first run's lines again, so a new object is made for each pass.
class TComprobacion {
public:
    TComprobacion(const TRejillasInsCod& r, TCuotasInsCod& cuotas, const QString& sInterfaz,
                  const TListadosInsCod* listados)
        : r(r), cuotas(cuotas), sInterfaz(sInterfaz), listados(listados)
    {
    }

    TLineasInsCod Ejecutar()
    {
        // Codigos only appends to the quota lists, so what an earlier pass left in them has to go
        // first.
        cuotas.Liberar();
        Codigos();
        Nombres();
        Imagenes();
        Enlaces();
        Condiciones(pcOcultas, icOcultas);
        Condiciones(pcHabiles, icHabiles);
        Permitidos();
        Posiciones();
        Metodos();
        Estilos();
        Tarjetas();
        Tamanos();
        return lineas;
    }

private:
    const TRejillasInsCod& r;
    TCuotasInsCod& cuotas;
    QString sInterfaz;
    // May be null; GuardaCuotas then cannot look for quota fields whose rows have all been
    // deleted.
    const TListadosInsCod* listados;
    // The yes, no and list texts that cells are compared with, built once for the whole run.
    const TTextosInsCod t;
    TLineasInsCod lineas;

    // Null when the caller gave no grid for that tab, in which case the check of the tab ends at
    // once.
    TCeldasGrid* G(int p) const { return r.grids[size_t(p)]; }
    void Error(int nInforme, const QString& s) { lineas[size_t(nInforme)] << s; }

    // Goes through the code rows once for three purposes: the name and group of each named row go
    // to aux for Grupos, the codes of quota fields are gathered for GuardaCuotas, and the row
    // itself is checked. The first error ends a row's checks, so this loop gives at most one line
    // for it.
    void Codigos()
    {
        TCeldasGrid* c = G(pcCodigos);
        if (!c) return;
        TCeldasGrid auxPropio;
        // The caller's auxiliary grid is used if there is one, and its former content is lost;
        // otherwise a local one serves for this call.
        TCeldasGrid& aux = r.aux ? *r.aux : auxPropio;
        aux.Limpiar();
        aux.SetColCount(3);
        aux.SetRowCount(std::max(1, c->RowCount() - 1));
        QHash<QString, int> posCuota;
        for (int f = 1; f < c->RowCount(); ++f) {
            const QString sNombre = c->Cell(1, f);
            if (sNombre.isEmpty()) continue;
            const QString& sLinea = c->Cell(0, f);
            // Stored before the row is checked, so a row that fails below still counts in the
            // group check of its field.
            aux.SetCell(1, f, sNombre);
            aux.SetCell(2, f, c->Cell(8, f));
            const TVariableQue* v = DameVariable(BuscaVariable(sNombre));
            if (!v) {
                Error(icCodigos, Mensaje("Variable erronea en línea %s", sLinea));
                continue;
            }
            // A value other than -1 marks a field with quotas. Its place in slVarcuotas is also
            // its place in ilcuotas, so the two lists must grow together; posCuota finds that
            // place again for the field's later rows. The row is added before its definition is
            // checked, so even a row with a wrong code is part of the comparison in GuardaCuotas.
            if (v->nCuotas != -1) {
                auto it = posCuota.find(v->sNomVar);
                if (it == posCuota.end()) {
                    it = posCuota.insert(v->sNomVar, int(cuotas.slVarcuotas.size()));
                    cuotas.slVarcuotas << v->sNomVar;
                    cuotas.ilcuotas.emplace_back();
                }
                cuotas.ilcuotas[size_t(it.value())].push_back({c->Cell(2, f), QString(), c->Cell(3, f)});
            }
            QString sDef = c->Cell(3, f);
            if (!DefinicionNormal(v->Tipo, sDef)) {
                Error(icCodigos, Mensaje("Definición de código incorrecta en la línea %s", sLinea));
                continue;
            }
            // The normal form replaces the typed text in the grid, so whatever reads this tab
            // after the check finds the normal form. This happens even if a later test of the row
            // fails.
            c->SetCell(3, f, sDef);
            if (!CondicionCorrecta(c->Cell(4, f), sInterfaz)) {
                Error(icCodigos, Mensaje("La condición no es correcta en la línea %s", sLinea));
                continue;
            }
            const QString sImagen = c->Cell(9, f);
            // Without an image both sizes stay 0 and are written as 0 below. An image that cannot
            // be measured gets zeros too, but with an error.
            int nAncho = 0, nAlto = 0;
            if (!sImagen.isEmpty() && !TamanoImagenInsCod(sImagen, nAncho, nAlto)) {
                c->SetCell(ccTamX, f, QStringLiteral("0"));
                c->SetCell(ccTamY, f, QStringLiteral("0"));
                Error(icCodigos, sLinea + QStringLiteral(": ") + Tr("El fichero no contine una imagen válida,"));
                continue;
            }
            c->SetCell(ccTamX, f, QString::number(nAncho));
            c->SetCell(ccTamY, f, QString::number(nAlto));
            // Reached only by rows that passed; blank and failing rows report no progress.
            if (r.fnProgreso) r.fnProgreso(f);
        }
        // Both steps need the finished loop: GuardaCuotas compares whole code lists, and Grupos
        // sorts the rows gathered in aux.
        GuardaCuotas();
        Grupos(aux);
    }

    // Reports the quota fields whose codes in the grid are no longer those of the model.
    // Reordering the rows is allowed, while adding, removing or changing a code is not. The first
    // loop covers fields that still have rows, the second those that have none left.
    void GuardaCuotas()
    {
        auto linea = [this](const QString& sNombre) {
            Error(icCodigos, Tr("La variable ") + sNombre +
                                 Tr(" es de cuotas y ha sufrido modificaciones en sus códigos.") +
                                 Tr(" Elimine las cuotas antes de realizar los cambios en la variable."));
        };
        // Numbers of the quota fields that have rows, so that the second loop does not report them
        // as well.
        QSet<int> vistas;
        for (int i = 0; i < cuotas.slVarcuotas.size(); ++i) {
            const int n = BuscaVariable(cuotas.slVarcuotas[i]);
            vistas.insert(n);
            if (const TVariableQue* v = DameVariable(n); v && !CodigosCuotaIguales(cuotas, i, *v))
                linea(cuotas.slVarcuotas[i]);
        }
        if (!listados) return;
        // A listed quota field whose rows are all gone has lost its codes.
        QList<int> nums((*listados)[pcCodigos].begin(), (*listados)[pcCodigos].end());
        // Sorted so that the lines come out by field number, whatever order the container gives.
        std::sort(nums.begin(), nums.end());
        for (int n : nums) {
            const TVariableQue* v = DameVariable(n);
            if (!v || v->nCuotas == -1 || vistas.contains(n)) continue;
            // A quota field that has no codes in the model has lost nothing by being absent from
            // the grid.
            if (v->Codigos && v->Codigos->Count() > 0) linea(v->sNomVar);
        }
    }

    // Sorts aux by name to bring the rows of a field together and passes each run of equal names
    // to Bloque, with the group rows that carry the same name. Sorted names A, A, B in rows 1 to 3
    // lead to one call for rows 1 to 2 and another for row 3.
    void Grupos(TCeldasGrid& aux)
    {
        const int nUltima = aux.RowCount() - 1;
        if (nUltima >= 1) aux.OrdenarFilas(1, nUltima, {1});
        // The rows of the code-groups grid by the field they name.
        QHash<QString, QList<int>> filasGrupos;
        if (TCeldasGrid* g = G(pcGrupos)) {
            for (int f = 1; f < g->RowCount(); ++f) {
                const QString& s = g->Cell(1, f);
                if (s.isEmpty()) continue;
                filasGrupos[s] << f;
            }
        }
        int nInicio = 1;
        for (int f = 1; f <= nUltima; ++f) {
            // The run goes on while the next row has the same name. The last row closes it in any
            // case, so the final field is not left out.
            if (f < nUltima && aux.Cell(1, f + 1) == aux.Cell(1, f)) continue;
            const QString sNombre = aux.Cell(1, f);
            // Blank names are rows that Codigos skipped; they form a run of their own, which is
            // not checked.
            if (!sNombre.isEmpty()) Bloque(aux, nInicio, f, sNombre, filasGrupos.value(sNombre));
            nInicio = f + 1;
        }
    }

    // The groups of one field: its code rows nDe .. nA of GridAux.
    void Bloque(const TCeldasGrid& aux, int nDe, int nA, const QString& sNombre, const QList<int>& filasGrupos)
    {
        const QString sError = Mensaje("Definición de grupos incorrecta en %s", sNombre);
        // The distinct groups the codes use. They must be 0 alone, meaning no groups, or start at
        // 1 and go on without gaps: {1, 2, 3} passes, {0, 1} mixes codes with and without a group,
        // {2, 3} starts too late, and {1, 2, 4} has a gap at 4.
        std::vector<int> U;
        for (int f = nDe; f <= nA; ++f) {
            const QString s = aux.Cell(2, f).trimmed();
            qlonglong n = 0;
            if (s.isEmpty()) {
                n = 0;
            } else if (!LeeEnteroInsCod(s, n) || n < INT_MIN || n > INT_MAX) {
                // A group the codes cannot be given.
                Error(icCodigos, sError);
                return;
            }
            U.push_back(int(n));
        }
        std::sort(U.begin(), U.end());
        U.erase(std::unique(U.begin(), U.end()), U.end());
        // U has at least one value here, as the block has at least one row and a row that cannot
        // be read has already ended the method.
        if (U.front() == 0 && U.size() > 1) {
            Error(icCodigos, sError);
            return;
        }
        if (!(U.size() == 1 && U.front() == 0)) {
            if (U.front() != 1) {
                Error(icCodigos, sError);
                return;
            }
            // A gap does not end the check: each one adds a line, and the group rows are still
            // examined afterwards.
            for (size_t i = 1; i < U.size(); ++i)
                if (U[i] != U[i - 1] + 1) Error(icCodigos, sError);
        }
        // The distinct group numbers that the code-groups grid gives for this field. A repeated
        // number is reported and kept once, so it does not distort the comparison of sizes below.
        std::vector<int> Gr;
        const TCeldasGrid* g = G(pcGrupos);
        for (int f : filasGrupos) {
            double d = 0;
            if (!LeeRealInsCod(g->Cell(2, f), d)) {
                Error(icCodigos, sError);
                continue;
            }
            // A fraction or a value beyond the int range is taken as 0, which cannot pass the
            // tests below: 1.5 becomes 0 and ends in an error.
            const int n = d == std::floor(d) && std::fabs(d) <= INT_MAX ? int(d) : 0;
            if (std::find(Gr.begin(), Gr.end(), n) != Gr.end())
                Error(icCodigos, sError);
            else
                Gr.push_back(n);
        }
        // Defining more groups than the codes use is an error, while defining fewer is accepted.
        // With codes in groups 1 and 2, group rows 1, 2 and 3 fail here.
        if (Gr.size() > U.size()) {
            Error(icCodigos, sError);
            return;
        }
        // A field without group rows is accepted, even if its codes use groups.
        if (Gr.empty()) return;
        std::sort(Gr.begin(), Gr.end());
        // After sorting, the list must start at 1 and have at least two groups: {1, 2} goes on,
        // {1} alone and {2, 3} are refused.
        if (Gr.front() == 0 || Gr.size() == 1 || Gr.front() != 1) {
            Error(icCodigos, sError);
            return;
        }
        for (size_t i = 1; i < Gr.size(); ++i)
            if (Gr[i] != Gr[i - 1] + 1) Error(icCodigos, sError);
    }

    // ---- names ----

    void Nombres()
    {
        TCeldasGrid* c = G(pcNombres);
        if (!c) return;
        struct TNombre {
            QString s;
            int nFila;
        };
        // Collected in a first loop over the rows, which checks the form of changed names. The
        // second loop, over the sorted list, looks for repeated names and for clashes with the
        // rest of the study.
        std::vector<TNombre> lista;
        // Numbers of the fields that have a row. A name now held by one of them is not a clash,
        // because that field's own row decides its next name: P1 and P2 can be swapped.
        QSet<int> conFila;
        for (int f = 1; f < c->RowCount(); ++f) {
            if (c->Cell(1, f).isEmpty()) continue;   // the empty row of a tab without fields
            const QString& sNuevo = c->Cell(2, f);
            lista.push_back({sNuevo, f});
            const int nReg = EnteroInsCod(c->Cell(3, f), -1);
            conFila.insert(nReg);
            // The row's field by its number: its name is the one it has now.
            const TVariableQue* v = DameVariable(nReg);
            // A name that does not change is exempt from the rules of form and reserved words, but
            // it is already in lista and still counts as a duplicate. If the field is not found,
            // column 1 stands for its present name.
            if (sNuevo == (v ? v->sNomVar : c->Cell(1, f))) continue;
            const QString sLinea = Mensaje("Línea %s :", c->Cell(0, f));
            if (!EsNombreValido(sNuevo))
                Error(icNombres, sLinea + Tr("El nombre no es correcto.") + Tr("Sólo permite letras, números y subrayados"));
            if (EsPalabraReservada(sNuevo))
                Error(icNombres, sLinea + Tr("El nombre de la variable está reservado y no es posible su utilización"));
        }
        // Names end upper-cased: "p1" and "P1" are the same name.
        std::stable_sort(lista.begin(), lista.end(), [](const TNombre& a, const TNombre& b) {
            return a.s.compare(b.s, Qt::CaseInsensitive) < 0;
        });
        // The first row that holds each name.
        QHash<QString, int> primeraFila;
        // Filled from the last row upwards, so the lowest row number overwrites the others and
        // remains.
        for (int f = c->RowCount() - 1; f >= 1; --f) primeraFila[c->Cell(2, f)] = f;
        for (size_t i = 0; i < lista.size(); ++i) {
            const QString& s = lista[i].s;
            // Equal names are neighbours after the sort, so looking at the next one is enough. A
            // name on three rows gives two lines, and its last entry goes on to the checks against
            // the study.
            if (i + 1 < lista.size() && MismoNombre(s, lista[i + 1].s)) {
                Error(icNombres, Tr("Nombre de variable repetido: ") + s);
                continue;
            }
            const QString sLineaFila = Mensaje("Línea %s :", c->Cell(0, primeraFila.value(s, lista[i].nFila)));
            QString sTipo;
            const int nElem = BuscaElemento(s, sTipo);
            const int nVar = BuscaVariable(s);
            // A name taken by an element other than a field is a clash in any case; one taken by a
            // field is a clash only if that field has no row here.
            if (nElem >= 0 && sTipo != QLatin1String("var")) {
                Error(icNombres, sLineaFila + s + QStringLiteral(": ") + Tr(" Ya existe"));
            } else if (nVar >= 0 && !conFila.contains(nVar)) {
                // A field the tab does not list keeps its name: no second field takes it.
                Error(icNombres, sLineaFila + s + QStringLiteral(": ") + Tr(" Ya existe"));
            }
            // The field that bears the name now, if there is one. The name of an item table is
            // accepted only when this field exists and its nCuadro is not -1; a subtable's name is
            // refused without that exception.
            const TVariableQue* v = DameVariable(nVar);
            if (BuscaTablaItems(s) >= 0 && (!v || v->nCuadro == -1))
                Error(icNombres, Mensaje("La variable %s ya existe como nombre de tabla de items", s));
            if (BuscaTablaItemsNomSub(s) >= 0)
                Error(icNombres, Mensaje("La variable %s ya existe como nombre de subtabla de items", s));
        }
    }

    // ---- images ----

    void Imagenes()
    {
        TCeldasGrid* c = G(pcImagenes);
        if (!c) return;
        for (int f = 1; f < c->RowCount(); ++f) {
            if (c->Cell(1, f).isEmpty()) continue;
            const QString& sLinea = c->Cell(0, f);
            qlonglong nTam = 0;
            const bool fTam = LeeEnteroInsCod(c->Cell(2, f), nTam);
            // Size 0 is accepted and so is 20 or more; 1 to 19, negative numbers and text that is
            // no whole number are errors. As with the next two tests, a failure ends the checks of
            // the row.
            if (!fTam || (nTam < 20 && nTam != 0)) {
                Error(icImagenes, Mensaje("El tamaño de la imagen no es válido. Línea %s", sLinea));
                continue;
            }
            if (!t.SiNo(c->Cell(3, f))) {
                Error(icImagenes, Mensaje("Entrada incorrecta en la columna \"Centrar\" de la línea %s", sLinea));
                continue;
            }
            if (!t.SiNo(c->Cell(4, f))) {
                Error(icImagenes, Mensaje("Entrada incorrecta en la columna \"Mostrar texto\" de la línea %s", sLinea));
                continue;
            }
            // The alignment counts only when the text is shown and the size is not 0. In the other
            // cases the cell may hold anything.
            if (c->Cell(4, f) == t.si && !t.alineacion.contains(c->Cell(5, f)) && nTam != 0)
                Error(icImagenes, Mensaje("Entrada incorrecta en la columna \"Alineación\" de la línea %s", sLinea));
        }
    }

    // ---- code links ----

    void Enlaces()
    {
        TCeldasGrid* c = G(pcEnlaces);
        if (!c) return;
        // An empty cell and one with a single space both mean that there is no link.
        auto enlace = [](const QString& s) { return !s.isEmpty() && s != QLatin1String(" "); };
        // The source each listed field takes in this Accept.
        QHash<QString, QString> origenes;
        // Filled before any row is checked, because a source may be listed below the row that
        // names it. Upper-casing the keys lets a name match in either letter case.
        for (int f = 1; f < c->RowCount(); ++f)
            if (!c->Cell(1, f).isEmpty()) origenes.insert(MayusculasAscii(c->Cell(1, f)), c->Cell(2, f));
        for (int f = 1; f < c->RowCount(); ++f) {
            const QString& s1 = c->Cell(1, f);
            const QString& s2 = c->Cell(2, f);
            if (s1.isEmpty() || !enlace(s2)) continue;
            const int n = BuscaVariable(s2);
            const TVariableQue* o = DameVariable(n);
            if (!o) {
                Error(icEnlaces, Tr("Enlace en codigos incorrecto, variable origen no existe:") + s1);
                continue;
            }
            // A source must have codes of its own to lend, so one that exists but has none is
            // refused.
            if (NumCodigos(n) == 0) {
                Error(icEnlaces, Tr("Enlace en codigos incorrecto, variable origen no codificada:") + s1);
                continue;
            }
            // A source that is itself linked (or the field itself) would leave
            // lists shared in a circle.
            const QString sClave = MayusculasAscii(o->sNomVar);
            // If the source has a row, the grid decides whether it is linked; if not, the model
            // does. With A linked to B and B linked to C, the row of A fails. Emptying the cell of
            // B in the same grid makes it pass, even while the model still has B linked.
            const bool fEnlazado = origenes.contains(sClave) ? enlace(origenes.value(sClave)) : !o->sVarEnlaceCod.isEmpty();
            if (MismoNombre(o->sNomVar, s1) || fEnlazado)
                Error(icEnlaces, Tr("Enlace en codigos incorrecto, variable origen enlazada:") + s1);
        }
    }

    // ---- hidden and enabled ----

    void Condiciones(int nPestana, int nInforme)
    {
        TCeldasGrid* c = G(nPestana);
        if (!c) return;
        // Names of the rows that passed both tests. The condition comes first and is checked even
        // without a name; a row with a wrong condition gives that error alone and does not take
        // part in the search for duplicates.
        QStringList nombres;
        for (int f = 1; f < c->RowCount(); ++f) {
            const QString& sLinea = c->Cell(0, f);
            if (!CondicionCorrecta(c->Cell(2, f), sInterfaz)) {
                Error(nInforme, Mensaje("La condición no es correcta en la línea %s", sLinea));
                continue;
            }
            const QString& s = c->Cell(1, f);
            if (s.isEmpty()) continue;
            if (BuscaVariable(s) < 0)
                Error(nInforme, Mensaje("Variable erronea en línea %s", sLinea));
            else
                nombres << s;
        }
        Repetidos(nombres, nInforme);
    }

    // Sorts the caller's list in place to bring equal names together, then compares neighbours.
    // The same name on three rows gives two lines.
    void Repetidos(QStringList& nombres, int nInforme)
    {
        std::stable_sort(nombres.begin(), nombres.end(),
                         [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        for (int i = 0; i + 1 < nombres.size(); ++i)
            if (nombres[i] == nombres[i + 1]) Error(nInforme, Tr("Nombre de variable repetido: ") + nombres[i]);
    }

    // ---- permitted values and Intro ----

    void Permitidos()
    {
        TCeldasGrid* c = G(pcPermitidos);
        if (!c) return;
        for (int f = 1; f < c->RowCount(); ++f) {
            const int n = BuscaVariable(c->Cell(1, f));
            const TVariableQue* v = DameVariable(n);
            // A row that names no existing field is passed over without an error, since its values
            // cannot be judged without a type.
            if (!v) continue;
            const QString& sLinea = c->Cell(0, f);
            const QString& sVal = c->Cell(2, f);
            // An empty cell passes, and so does a reference to an existing table and field, which
            // is not read as a list of intervals.
            if (!sVal.isEmpty() && !ReferenciaTabla(sVal)) {
                if (!LeeIntervalos(v->Tipo, sVal))
                    Error(icPermitidos, Mensaje("Error en valores permitidos en la línea %s", sLinea));
                // Runs whether or not the reading above succeeded, so both errors can appear for
                // one row. Each value out of range adds the same line again: two of them give two
                // lines.
                if (v->Tipo == tvCatNom || v->Tipo == tvMul || v->Tipo == tvNumMet || v->Tipo == tvNumOrd)
                    for (int k = FueraDeRango(sVal); k > 0; --k)
                        Error(icPermitidos, Mensaje("Error en valores permitidos en la línea %s", sLinea));
            }
            const QString& sIntro = c->Cell(3, f);
            if (sIntro.isEmpty()) continue;
            // TIME and, in the next line, DATE are accepted in any letter case, but only for a
            // field of the matching type. For other types they are judged as ordinary answers.
            if (v->Tipo == tvHor && sIntro.compare(QLatin1String("TIME"), Qt::CaseInsensitive) == 0) continue;
            if (v->Tipo == tvFec && sIntro.compare(QLatin1String("DATE"), Qt::CaseInsensitive) == 0) continue;
            if (!ValidaRespuestaVar(sIntro, n))
                Error(icPermitidos, Mensaje("Línea %s :", sLinea) + Tr("Valor de Intro incorrecto"));
        }
    }

    // Recognises table.field, split at the first dot, when both exist. A decimal such as 1.5 is
    // split as well, into 1 and 5, and counts as a reference only if there is such a table with
    // that field.
    static bool ReferenciaTabla(const QString& s)
    {
        const qsizetype p = s.indexOf(QLatin1Char('.'));
        if (p < 0) return false;
        const QString sTabla = s.left(p), sCampo = s.mid(p + 1);
        return ExisteTablaXML(sTabla) && ExisteCampoTablaXML(sTabla, sCampo, true);
    }

    // Uses the reader of the field's type only for its verdict; the intervals it fills in are
    // dropped. Types without a reader here pass.
    static bool LeeIntervalos(TTipoVar tipo, const QString& s)
    {
        int nPos = 1, nNum = 64;
        QList<TIntervalo> a;
        QList<TIntervaloCad> ac;
        switch (tipo) {
        case tvCatNom:
        case tvMul: return TLectorValores::LisIntervalEnteros(s, nPos, nNum, a);
        case tvNumMet:
        case tvNumOrd: return TLectorValores::LisIntervalReales(s, nPos, nNum, a);
        case tvAlf: return TLectorValores::LisIntervalCadCar(s, nPos, nNum, ac);
        case tvFec: return TLectorValores::LisIntervalFechas(s, nPos, nNum, a);
        case tvHor: return TLectorValores::LisIntervalHoras(s, nPos, nNum, a);
        default: return true;
        }
    }

    // The values and bounds outside their ranges.
    static int FueraDeRango(const QString& s)
    {
        // Semicolons and blanks separate the items, and an underscore joins the two bounds of an
        // interval: "5;1_20" is read as the value 5 and the bounds 1 and 20.
        static const QRegularExpression reSep(QStringLiteral("[;\\s]+"));
        int n = 0;
        auto fuera = [](const QString& x, double dMax) {
            double d = 0;
            // Text that is no number is not counted, because the syntax is judged by
            // LeeIntervalos. The sign does not matter, as the size is compared without it.
            return LeeRealInsCod(x, d) && std::fabs(d) > dMax;
        };
        for (const QString& it : s.split(reSep, Qt::SkipEmptyParts)) {
            const qsizetype p = it.indexOf(QLatin1Char('_'));
            if (p < 0) {
                // A single value has a lower limit than a bound: 1000000000 is counted when it
                // stands alone, but not in 1_1000000000.
                n += fuera(it, 999999999.0);
            } else {
                n += fuera(it.left(p), 9999999999.0);
                n += fuera(it.mid(p + 1), 9999999999.0);
            }
        }
        return n;
    }

    // ---- positions ----

    void Posiciones()
    {
        TCeldasGrid* c = G(pcPosicion);
        if (!c) return;
        for (int f = 1; f < c->RowCount(); ++f) {
            if (c->Cell(1, f).isEmpty()) continue;
            // Columns 2 to 5 are judged together, so a row gives one line at most. Text that is no
            // number outweighs a decimal: with both in the same row, only the position error is
            // reported.
            bool fNumeros = true, fDecimal = false;
            for (int k = 2; k <= 5; ++k) {
                double d = 0;
                if (!LeeRealInsCod(c->Cell(k, f), d)) fNumeros = false;
                else if (d != std::floor(d)) fDecimal = true;
            }
            if (!fNumeros)
                Error(icPosicion, Mensaje("Error en la posición de la variable en la línea %s.", c->Cell(0, f)));
            else if (fDecimal)
                Error(icPosicion, Mensaje("Línea %s :", c->Cell(0, f)) + Tr(" Valor decimal no permitido "));
        }
    }

    // ---- types and methods ----

    void Metodos()
    {
        TCeldasGrid* c = G(pcMetodos);
        if (!c) return;
        // The cells hold translated texts, so the method names must be translated before they are
        // compared.
        auto trs = [](std::initializer_list<const char*> l) {
            QStringList sl;
            for (const char* s : l) sl << Tr(s);
            return sl;
        };
        // The conExtra lists hold, for each kind of field, the methods that need yes or no in the
        // extra column. The methods in listas need that column blank.
        const QStringList conExtraNum =
            trs({"Cuadro de texto", kMetRadioV, kMetRadioH, kMetBotonesV, kMetBotonesH});
        const QStringList conExtraMul = trs({"Cuadro de texto", kMetCheckV, kMetCheckH, kMetBotonesV, kMetBotonesH});
        const QStringList conExtraAlf =
            trs({"Cuadro de texto", "Cuadro de texto multilinea", kMetRadioV, kMetRadioH, kMetBotonesV, kMetBotonesH});
        const QStringList listas = trs({"Lista desplegable", "Lista"});
        const QString sLista = Tr("Lista"), sSlider = Tr("Slider");
        auto vacio = [](const QString& s) { return s.trimmed().isEmpty(); };
        for (int f = 1; f < c->RowCount(); ++f) {
            const int nReg = EnteroInsCod(c->Cell(cmRegistro, f), -1);
            // Rows without a readable field number, or with -1, are not checked.
            if (nReg == -1) continue;
            const QString& sLinea = c->Cell(0, f);
            // The type comes from the row, not from the model, so the method is judged against the
            // type the user has chosen.
            const int nTipo = DameTipoVarNom(c->Cell(cmTipo, f));
            if (nTipo == tvNoDef) {
                Error(icMetodos, Mensaje("Error en el tipo de variable en la línea %s", sLinea));
                continue;
            }
            const QString& sMet = c->Cell(cmMetodo, f);
            const QString& sExtra = c->Cell(cmExtra, f);
            const bool fSiNo = t.SiNo(sExtra);
            bool fBien = true, fSliderRow = false;
            switch (nTipo) {
            case tvCatNom:
            case tvNumMet:
            case tvNumOrd:
                // A slider keeps fBien true whatever the extra column holds; its own conditions
                // are checked in Slider once the row has passed.
                if (sMet == sSlider) fSliderRow = true;
                else fBien = conExtraNum.contains(sMet) ? fSiNo : listas.contains(sMet) && vacio(sExtra);
                break;
            // Multiple fields accept the plain list but not the drop-down one, so sLista is
            // compared here instead of searching listas.
            case tvMul: fBien = conExtraMul.contains(sMet) ? fSiNo : sMet == sLista && vacio(sExtra); break;
            case tvAlf: fBien = conExtraAlf.contains(sMet) ? fSiNo : listas.contains(sMet) && vacio(sExtra); break;
            case tvFec:
            // Dates and times take no display method: that cell must be blank and the extra column
            // must still say yes or no.
            case tvHor: fBien = vacio(sMet) && fSiNo; break;
            default: break;
            }
            if (!fBien) {
                Error(icMetodos, Mensaje("Error en el método de visualización en la línea %s", sLinea));
                continue;
            }
            if (fSliderRow) Slider(c, f, nReg);
        }
    }

    // Checks the range and initial value of a slider. The field's present type in the model
    // decides how: a numeric one needs an interval in the permitted values and an initial value
    // inside it, while for others, or if the field is not found, a filled-in value just has to be
    // a number. With 1_10 permitted, 12 is an error and an empty value passes.
    void Slider(TCeldasGrid* c, int f, int nReg)
    {
        const TVariableQue* v = DameVariable(nReg);
        const QString& sValor = c->Cell(cmValor, f);
        const QString sLinea = Mensaje("Línea %s :", c->Cell(0, f));
        double d = 0;
        if (v && (v->Tipo == tvNumMet || v->Tipo == tvNumOrd)) {
            const QString sRango = Tr("El rango de la variable es incorrecto para el metodo seleccionado");
            QString sPerm;
            bool fFila = false;
            // The range is taken from the grid, so an interval changed in the same session already
            // counts. Without that tab, or without a row for the field, the range is reported as
            // wrong.
            if (const TCeldasGrid* p = G(pcPermitidos))
                for (int k = 1; k < p->RowCount() && !fFila; ++k)
                    if (p->Cell(1, k).compare(c->Cell(1, f), Qt::CaseInsensitive) == 0) {
                        sPerm = p->Cell(2, k);
                        fFila = true;
                    }
            // What stands on each side of the first underscore must be a number as a whole, so
            // just one interval is accepted: 1_5;7_9 leaves "5;7_9" on the right, which cannot be
            // read.
            const qsizetype nGuion = sPerm.indexOf(QLatin1Char('_'));
            double a = 0, b = 0;
            if (!fFila || nGuion < 0 || !LeeRealInsCod(sPerm.left(nGuion), a) || !LeeRealInsCod(sPerm.mid(nGuion + 1), b)) {
                Error(icMetodos, sLinea + sRango);
                return;
            }
            if (!sValor.isEmpty() && (!LeeRealInsCod(sValor, d) || d < a || d > b)) Error(icMetodos, sLinea + sRango);
        } else if (!sValor.isEmpty() && !LeeRealInsCod(sValor, d)) {
            Error(icMetodos, sLinea + Tr("Valor inicial fuera de rango o incorrecto en método "));
        }
    }

    // ---- styles, cards, sizes ----

    void Estilos()
    {
        TCeldasGrid* c = G(pcEstilos);
        if (!c) return;
        // Only a missing style name is an error here; the name is not looked up.
        for (int f = 1; f < c->RowCount(); ++f)
            if (!c->Cell(1, f).isEmpty() && c->Cell(2, f).isEmpty())
                Error(icEstilos, Mensaje("Nombre de estilo incorrecto en la línea %s.", c->Cell(0, f)));
    }

    void Tarjetas()
    {
        TCeldasGrid* c = G(pcTarjetas);
        if (!c) return;
        for (int f = 1; f < c->RowCount(); ++f) {
            // Width and height are checked only in rows marked yes. A cell that cannot be read
            // gives -1, which falls outside 10 to 100, so it ends in the same error as a bad
            // number. The two are tested separately and can give two lines.
            if (c->Cell(1, f).isEmpty() || c->Cell(2, f) != t.si) continue;
            const int nAncho = EnteroInsCod(c->Cell(3, f), -1), nAlto = EnteroInsCod(c->Cell(4, f), -1);
            if (nAncho < 10 || nAncho > 100)
                Error(icTarjetas, Mensaje("Valor de ancho incorrecto en la línea %s.", c->Cell(0, f)));
            if (nAlto < 10 || nAlto > 100)
                Error(icTarjetas, Mensaje("Valor de alto incorrecto en la línea %s.", c->Cell(0, f)));
        }
    }

    void Tamanos()
    {
        TCeldasGrid* c = G(pcTamano);
        if (!c) return;
        for (int f = 1; f < c->RowCount(); ++f) {
            if (c->Cell(1, f).isEmpty()) continue;
            // The default lies outside 1 to 65000, so text that is no number is reported like a
            // size out of range.
            const int n = EnteroInsCod(c->Cell(2, f), -9999);
            if (n < 1 || n > 65000) Error(icTamano, Mensaje("Valor de tamaño incorrecto en la línea %s.", c->Cell(0, f)));
        }
    }
};

}   // namespace

// Gives, for each tab, the numbers of the fields eligible for it at the time of the call. It has
// to be taken when the tabs are loaded: the check uses it later to notice a quota field whose rows
// the user has deleted. Numbers are kept because they do not depend on the names being edited.
TListadosInsCod ListadosInsCod()
{
    TListadosInsCod l;
    const int nVars = NumVariables();
    for (int n = 0; n < nVars; ++n)
        if (const TVariableQue* v = DameVariable(n))
            for (int p = 0; p < nPestanasInsCod; ++p)
                if (ElegibleInsCod(p, n, *v)) l[size_t(p)].insert(n);
    return l;
}

// The text belongs to the static table and must not be freed. A number outside the table gives an
// empty text, not null.
const char* FicheroInformeInsCod(int nInforme)
{
    return nInforme >= 0 && nInforme < nInformesInsCod ? aInformes[nInforme].sFichero : "";
}

QString AvisoInformeInsCod(int nInforme)
{
    if (nInforme < 0 || nInforme >= nInformesInsCod) return {};
    // The halves are translated separately and joined as they are, so any space between the two
    // sentences must be part of their texts.
    return Tr(aInformes[nInforme].sTextoA) + Tr(aInformes[nInforme].sTextoB);
}

const std::array<int, nInformesInsCod>& OrdenAvisosInsCod() { return aOrdenAvisos; }

TLineasInsCod ComprobarRejillasInsCod(const TRejillasInsCod& r, TCuotasInsCod& cuotas, const QString& sInterfaz,
                                      const TListadosInsCod* listados)
{
    // The checking object lives only for this expression; the lines are returned by value and do
    // not depend on it.
    return TComprobacion(r, cuotas, sInterfaz, listados).Ejecutar();
}

bool ComprobarPestanasInsCod(const TRejillasInsCod& r, TCuotasInsCod& cuotas, const QString& sInterfaz,
                             const QString& sCaption, const TListadosInsCod* listados)
{
    const TLineasInsCod lineas = ComprobarRejillasInsCod(r, cuotas, sInterfaz, listados);
    bool fResultado = true;
    // The failing tabs' reports first, in the order of the checks; the first
    // that cannot be written ends the pass (its warning says why).
    for (int i = 0; i < nInformesInsCod; ++i) {
        if (lineas[size_t(i)].isEmpty()) continue;
        fResultado = false;
        // On this early return no warning has been shown yet and the reports without errors have
        // not been handled.
        if (!InformeComprobacion(QString::fromUtf8(aInformes[i].sFichero), lineas[size_t(i)], sCaption)) return false;
    }
    // Reached only when the failing reports could be written, so a warning does not name a file
    // that this pass failed to produce.
    for (int i : aOrdenAvisos) {
        if (!lineas[size_t(i)].isEmpty())
            MostrarMensajeAviso(AvisoInformeInsCod(i), sCaption);
        else
            InformeComprobacion(QString::fromUtf8(aInformes[i].sFichero), {}, sCaption);
    }
    return fResultado;
}

// Compares the codes gathered for quota field i with those of v, ignoring their order but not
// repetitions: 1, 2 equals 2, 1 but not 1, 1, 2. An index outside the lists, or a field without
// codes, counts as an empty list, and two empty lists are equal.
bool CodigosCuotaIguales(const TCuotasInsCod& cuotas, int i, const TVariableQue& v)
{
    QStringList a, b;
    if (i >= 0 && size_t(i) < cuotas.ilcuotas.size())
        for (const TElemCuotInsCod& e : cuotas.ilcuotas[size_t(i)]) a << e.Valor;
    if (v.Codigos)
        for (int k = 0; k < v.Codigos->Count(); ++k) b << (*v.Codigos)[k]->DefCod;
    if (a.size() != b.size()) return false;
    auto orden = [](const QString& x, const QString& y) {
        // The exact comparison breaks ties between texts that differ only in letter case. Without
        // it "a" and "A" might end up in a different order in each list, and the exact comparison
        // at the end would find a difference that is not there.
        const int c = x.compare(y, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : x < y;
    };
    std::sort(a.begin(), a.end(), orden);
    std::sort(b.begin(), b.end(), orden);
    return a == b;
}

bool LeeRealInsCod(const QString& s, double& d)
{
    const QChar cDec = FormatoRegional().DecimalSeparator;
    const QString x = s.trimmed();
    if (x.isEmpty()) return false;
    for (QChar ch : x)
        if (!(ch.isDigit() || ch == cDec || ch == QLatin1Char('-') || ch == QLatin1Char('+') || ch == QLatin1Char('e') ||
              ch == QLatin1Char('E')))
            return false;
    bool fOk = false;
    const double r = QString(x).replace(cDec, QLatin1Char('.')).toDouble(&fOk);
    // Overflow counts as a failure, as with 1e999. Since d is written after this test, the
    // caller's value survives a refused text.
    if (!fOk || !std::isfinite(r)) return false;
    d = r;
    return true;
}

bool LeeEnteroInsCod(const QString& s, qlonglong& n)
{
    // ASCII blanks around an optional sign and one or more ASCII digits.
    const auto Blanco = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    qsizetype i = 0, f = s.size();
    while (i < f && Blanco(s[i])) ++i;
    while (f > i && Blanco(s[f - 1])) --f;
    // From here i and f bound the text without blanks, and j is where the digits must start.
    qsizetype j = i;
    if (j < f && (s[j] == u'+' || s[j] == u'-')) ++j;
    // Covers blank text and a sign on its own, neither of which has a digit.
    if (j == f) return false;
    for (qsizetype k = j; k < f; ++k)
        if (s[k] < u'0' || s[k] > u'9') return false;
    bool fOk = false;
    // The slice starts at i to keep the sign. The digits are known to be good by now, so the
    // conversion can fail only because the number does not fit in 64 bits; n is then left alone.
    const qlonglong r = QStringView(s).sliced(i, f - i).toLongLong(&fOk);
    if (!fOk) return false;
    n = r;
    return true;
}

// Returns nDefecto both for text that is no whole number and for one beyond the int range. A
// caller that must detect either case needs a default that its own test refuses, as the check of
// the cards does with -1.
int EnteroInsCod(const QString& s, int nDefecto)
{
    qlonglong n = 0;
    return LeeEnteroInsCod(s, n) && n >= INT_MIN && n <= INT_MAX ? int(n) : nDefecto;
}

TTextosInsCod::TTextosInsCod()
    : fijo(ItemsListaInsCod(QStringLiteral("ComboAcc"))), orden(ItemsListaInsCod(QStringLiteral("ComboOrden"))),
      alineacion(ItemsListaInsCod(QStringLiteral("cbPosMostrar"))), si(TextoSi()), no(TextoNo())
{
}

// Empty text gives 0, the same as the first item of the list, and a text that is not in the list
// gives -1. The comparison is exact, so the text must be the one held in t.
int FijoDeTextoInsCod(const TTextosInsCod& t, const QString& s)
{
    return s.isEmpty() ? 0 : int(t.fijo.indexOf(s));
}

// Works like FijoDeTextoInsCod on the other list: 0 for empty text, -1 for an unknown one.
int OrdenDeTextoInsCod(const TTextosInsCod& t, const QString& s)
{
    return s.isEmpty() ? 0 : int(t.orden.indexOf(s));
}

QString RutaImagenInsCod(const QString& sImagen)
{
    QString s = sImagen;
    // Done first, so that folders typed with backslashes are also understood on systems where the
    // backslash is not a separator.
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // An absolute name must be an existing file. If it is not, the result is empty and the study
    // folder is not tried.
    if (QFileInfo(s).isAbsolute()) return QFileInfo(s).isFile() ? s : QString();
    // A relative name, with or without folders, is the study folder's.
    if (gEdicion.sDirEstudio.isEmpty()) return {};
    return BuscarArchivoSinMayusculas(gEdicion.sDirEstudio, s);
}

bool TamanoImagenInsCod(const QString& sImagen, int& nAncho, int& nAlto)
{
    const QString sRuta = RutaImagenInsCod(sImagen);
    if (sRuta.isEmpty()) return false;
    QImageReader lector(sRuta);
    // Asks for the size without decoding the picture, which some formats cannot answer. In that
    // case a new reader decodes the whole image to measure it.
    QSize tam = lector.size();
    if (!tam.isValid()) tam = QImageReader(sRuta).read().size();
    if (!tam.isValid() || tam.width() <= 0) return false;
    // Written only on success, so the zeros that Codigos starts with remain when the image cannot
    // be measured.
    nAncho = tam.width();
    nAlto = tam.height();
    return true;
}
