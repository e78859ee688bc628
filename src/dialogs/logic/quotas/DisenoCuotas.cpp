/*
 * Keeps an editable copy of the study's quotas: the active rows, the deleted rows and the groups
 * derived from the active ones. CargaRegCuotas fills the copy, the generating, deleting and
 * restoring methods change only these lists, and AplicarCuotas alone writes them back to the
 * study. Rows belong to one group when their conditions use the same field key, compared without
 * letter case. Every change of the active rows must be followed by AgrupaRegCuotas, because the
 * groups drive the duplicate check and decide which deleted rows survive.
 */
#include "dialogs/logic/quotas/DisenoCuotas.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"

#include "common/Mensajes.h"
#include "common/Progreso.h"
#include "common/TextoExpresion.h"
#include "common_ui/SelectorArchivos.h"
#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "editing/ReferenciasValDef.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/HojaXlsx.h"

#include <QFile>
#include <QFileInfo>

#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>

namespace {

// VariablesElegibles starts here, so fields 0 to 12 are never offered.
constexpr int nPrimeraNoSistema = 13;
// Combinaciones appends this mark and Regenerar cuts it off again, so both must use the same
// untranslated text, leading space included.
const QString sMarcaSistema = QStringLiteral(" (Sistema)");

QString Clave(const QString& sCond) { return ClaveVariablesCuota(sCond).toUpper(); }

// Group numbers by key in order of first appearance, keys without letter case.
std::vector<int> NumerarPorClave(const std::vector<std::unique_ptr<TRegCuota>>& filas)
{
    QHash<QString, int> grupos;
    std::vector<int> n;
    n.reserve(filas.size());
    for (const auto& f : filas) {
        const QString k = Clave(f->sCond);
        auto it = grupos.find(k);
        // Keys A, B, A give the numbers 1, 2, 1.
        if (it == grupos.end()) it = grupos.insert(k, int(grupos.size()) + 1);
        n.push_back(it.value());
    }
    return n;
}

// The field's auxiliary-table field: the argument of its first default value
// without a condition that begins with "TABAUX("; empty when none.
QString CampoTablaAuxDiseno(int nVar)
{
    for (int i = 0; i < NumValDefs(nVar, QStringLiteral("var")); ++i) {
        QString sValor, sCond;
        DameValDef(nVar, i, QStringLiteral("var"), sValor);
        DameCondicionValDef(nVar, i, QStringLiteral("var"), sCond);
        // The 7 is the length of "TABAUX(", and the last character, the closing bracket, is
        // dropped: "TABAUX(PROV)" gives "PROV". A default value with a condition is passed over
        // and the search goes on.
        if (sCond.isEmpty() && sValor.startsWith(QLatin1String("TABAUX("))) return sValor.mid(7).chopped(1);
    }
    return {};
}

bool TieneCampoTablaAux(int nVar) { return !CampoTablaAuxDiseno(nVar).isEmpty(); }

// A name with a space is quoted inside a condition; DameDescripCondicion takes the quotes off
// again before it looks the field up.
QString NombreEnCondicion(const QString& s) { return s.contains(u' ') ? u'"' + s + u'"' : s; }

}   // namespace

TDisenoCuotas::TDisenoCuotas() = default;
TDisenoCuotas::~TDisenoCuotas() = default;

// The position in the array is the stored type number, so the order must not change. Any number
// outside 0 to 2 gives an empty text.
QString TDisenoCuotas::TextoTipo(int n)
{
    const char* const a[] = {"Online", "Tarvik", "General"};
    return n >= 0 && n < 3 ? Tr(a[n]) : QString();
}

QString TDisenoCuotas::TextoSistema(int n)
{
    return n == 0 ? Tr("De campo") : n == 1 ? Tr("De sistema") : QString();
}

// A field qualifies when it has codes, is not of type tvMul, has nCuadro -1 and names no linked
// code field. The result keeps the order of the variable list, which Regenerar uses to order its
// selections.
QList<int> TDisenoCuotas::VariablesElegibles()
{
    QList<int> il;
    for (int n = nPrimeraNoSistema; n < NumVariables(); ++n) {
        const TVariableQue* v = DameVariable(n);
        if (v && NumCodigos(n) > 0 && v->Tipo != tvMul && v->nCuadro == -1 && v->sVarEnlaceCod.trimmed().isEmpty())
            il << n;
    }
    return il;
}

QStringList TDisenoCuotas::NombresElegibles()
{
    QStringList sl;
    for (int n : VariablesElegibles()) sl << DameVariable(n)->sNomVar;
    return sl;
}

// Discards unsaved changes, since both lists are emptied before they are read from the study.
void TDisenoCuotas::CargaRegCuotas()
{
    ListaRegCuotas.clear();
    ListaRegCuotasElim.clear();
    for (int i = 0; i < NumCuotas(); ++i) {
        auto r = std::make_unique<TRegCuota>();
        r->sCond = DameCondicionCuota(i);
        r->sDesc = DameDescripCuota(i);
        r->sSQLCuota = DameSqlCuota(i);
        r->sSQLTabAux = DameSqlTabAuxCuota(i);
        r->nTipo = DameTipoCuota(i);
        r->nSistema = DameSistemaCuota(i);
        ListaRegCuotas.push_back(std::move(r));
    }
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& b : e->ListaCuotasBorradas) {
            // A deleted quota brings only its condition. RevertirCuotas works out the description
            // again and takes the type from the group, if there is one.
            auto r = std::make_unique<TRegCuota>();
            r->sCond = b->sCondicion;
            ListaRegCuotasElim.push_back(std::move(r));
        }
    AgrupaRegCuotas();
}

// Rebuilds the groups from nothing, so pointers to earlier groups become invalid. The first row of
// each key gives the group its spelling, type and system flag; later rows only receive its number.
// Numbers follow first appearance and are always the position in ListaGrpCuotas plus one.
void TDisenoCuotas::AgrupaRegCuotas()
{
    ListaGrpCuotas.clear();
    QHash<QString, int> indice;
    for (const auto& f : ListaRegCuotas) {
        const QString sClave = ClaveVariablesCuota(f->sCond);
        const QString k = sClave.toUpper();
        const auto it = indice.constFind(k);
        if (it != indice.constEnd()) {
            f->nGrp = ListaGrpCuotas[size_t(it.value())]->Grupo;
            continue;
        }
        auto g = std::make_unique<TGruposCuotas>();
        g->Grupo = int(ListaGrpCuotas.size()) + 1;
        g->Vars = sClave;
        g->nTipo = f->nTipo;
        g->fSistema = f->nSistema == 1;
        f->nGrp = g->Grupo;
        indice.insert(k, int(ListaGrpCuotas.size()));
        ListaGrpCuotas.push_back(std::move(g));
    }
}

// One text per group, in the form that Regenerar reads back.
QStringList TDisenoCuotas::Combinaciones() const
{
    QStringList sl;
    for (const auto& g : ListaGrpCuotas) sl << g->Vars + (g->fSistema ? sMarcaSistema : QString());
    return sl;
}

// Multiplies the code counts: fields with 5, 4 and 6 codes give 120. A field without codes makes
// the result 0, and an empty selection gives 1.
int TDisenoCuotas::NumCombinaciones(const QStringList& slSeleccion)
{
    long long n = 1;
    for (const QString& s : slSeleccion) {
        n *= std::max(0, NumCodigos(BuscaVariable(s)));
        // Capping after each factor keeps a long selection from overflowing the product, as long
        // as the next count is below 2^23. A later 0 still brings the result to 0.
        n = std::min(n, 1LL << 40);
    }
    return int(std::min<long long>(n, std::numeric_limits<int>::max()));
}

// Returns the number of rows added, which may be 0, or -1 when nothing was done. Every -1 leaves
// before the first row is added, so the row lists are then unchanged.
int TDisenoCuotas::GenerarCuotas(const QStringList& slSeleccion, bool fCombinadas, int nTipo, int nSistema, bool fPreguntar)
{
    if (slSeleccion.isEmpty()) return -1;
    slVars = slSeleccion;
    const QString sClave = slVars.join(u',');
    // The joined names are compared as text, without letter case but in order: "A,B" does not
    // match "B,A".
    for (const auto& g : ListaGrpCuotas)
        if (g->Vars.compare(sClave, Qt::CaseInsensitive) == 0) {
            MostrarMensajeAviso(Tr("Las variables seleccionadas ya se encuentran dentro de las cuotas"), sCaption);
            return -1;
        }
    if (fPreguntar && fCombinadas) {
        const int n = NumCombinaciones(slVars);
        // Exactly 100 combinations go ahead without a question; 10 by 11 codes, 110, ask first.
        if (n > 100 &&
            MostrarMensajeSiNo(Tr("Se van a crear %s condiciones ¿Desea continuar?").replace(QStringLiteral("%s"), QString::number(n)),
                               sCaption) != nResSi)
            return -1;
    }
    QSet<QString> existentes;
    for (const auto& f : ListaRegCuotas) existentes.insert(f->sCond);
    QList<int> ilVars;
    for (const QString& s : slVars) ilVars << BuscaVariable(s);
    // The auxiliary form only when every field has its table field.
    bool fTablaAux = true;
    for (int n : ilVars) fTablaAux = fTablaAux && n >= 0 && TieneCampoTablaAux(n);
    int nNuevas = 0;
    // Skips a condition that is already among the active rows or was added earlier in this run,
    // and does not count it. The comparison is exact, letter case included, and deleted rows are
    // not considered.
    const auto anadir = [&](const QString& sCond, const QString& sDesc, bool fAux, bool fRecortar) {
        if (existentes.contains(sCond)) return;
        existentes.insert(sCond);
        auto r = std::make_unique<TRegCuota>();
        r->sCond = sCond;
        r->sDesc = sDesc;
        r->sSQLCuota = SqlCondicionCuota(sCond);
        r->sSQLTabAux = fAux ? SqlTabAuxCondicionCuota(sCond, CampoTablaAuxDiseno) : QString();
        if (fRecortar) {
            r->sSQLCuota = r->sSQLCuota.trimmed();
            r->sSQLTabAux = r->sSQLTabAux.trimmed();
        }
        r->nTipo = nTipo;
        r->nSistema = nSistema;
        ListaRegCuotas.push_back(std::move(r));
        ++nNuevas;
    };
    // A single field has nothing to combine and takes the simple branch even when fCombinadas is
    // set.
    if (fCombinadas && ilVars.size() >= 2) {
        // One unknown name refuses the whole combination, whereas the simple branch just passes
        // over that field.
        if (ilVars.contains(-1)) return -1;
        for (const QList<int>& comb : GeneraCombinacionesCodigos(ilVars)) {
            QStringList slCond, slDesc;
            // comb runs parallel to ilVars: comb[i] is the code index for field ilVars[i]. The
            // condition takes the code's value and the description its text, so a row reads "A=1 Y
            // B=2" in the condition.
            for (int i = 0; i < ilVars.size(); ++i) {
                QString sValor;
                DameValorCodigo(ilVars[i], comb[i], sValor);
                const QString sNombre = NombreEnCondicion(DameVariable(ilVars[i])->sNomVar);
                slCond << sNombre + u'=' + sValor;
                slDesc << sNombre + u'=' + RetornaTextoCodigoCitado(ilVars[i], comb[i]);
            }
            anadir(slCond.join(QStringLiteral(" Y ")), slDesc.join(QStringLiteral(" Y ")), fTablaAux, true);
        }
    } else {
        // One row for each code of each field: fields with 2 and 3 codes give 5 rows, not 6. The
        // auxiliary form is decided field by field here, not for the selection as a whole.
        for (int nVar : ilVars) {
            const TVariableQue* v = DameVariable(nVar);
            if (!v) continue;
            for (int k = 0; k < NumCodigos(nVar); ++k) {
                QString sValor;
                DameValorCodigo(nVar, k, sValor);
                anadir(QString(v->sNomVar + u'=' + sValor).trimmed(),
                       QString(v->sNomVar + u'=' + RetornaTextoCodigoCitado(nVar, k)).trimmed(), TieneCampoTablaAux(nVar),
                       false);
            }
        }
    }
    AgrupaRegCuotas();
    return nNuevas;
}

// Replaces the code value in each " Y " term by the code's text. The name stays as written, and a
// term without "=" is copied unchanged.
QString TDisenoCuotas::DameDescripCondicion(const QString& sCondicion)
{
    if (sCondicion.isEmpty()) return QString();
    QStringList sl;
    for (const QString& sTermino : sCondicion.split(QStringLiteral(" Y "))) {
        const qsizetype p = sTermino.indexOf(u'=');
        if (p < 0) {
            sl << sTermino;
            continue;
        }
        const QString sNombre = sTermino.left(p), sValor = sTermino.mid(p + 1);
        QString sNom = sNombre.trimmed();
        // The length test keeps a lone quote from counting as both the opening and the closing
        // one.
        if (sNom.size() >= 2 && sNom.startsWith(u'"') && sNom.endsWith(u'"')) sNom = sNom.mid(1, sNom.size() - 2);
        const int nVar = BuscaVariable(sNom);
        const int nCod = nVar < 0 ? -1 : BuscaCodigo(nVar, sValor.trimmed());
        // A field or code not found keeps the value as written.
        sl << sNombre + u'=' + (nCod < 0 ? sValor : RetornaTextoCodigoCitado(nVar, nCod));
    }
    return sl.join(QStringLiteral(" Y "));
}

// Checks every row before it touches the study, so a refusal leaves the stored quotas intact.
// nFilaMala is then the 0-based index of the first bad row, otherwise -1. An empty condition
// passes the check.
bool TDisenoCuotas::AplicarCuotas(int& nFilaMala)
{
    nFilaMala = -1;
    for (size_t i = 0; i < ListaRegCuotas.size(); ++i) {
        const QString& s = ListaRegCuotas[i]->sCond;
        if (!s.isEmpty() && !EsCondicionValida(s)) {
            nFilaMala = int(i);
            MostrarMensajeAviso(Tr("Existen valores incorrectos"), sCaption);
            return false;
        }
    }
    BorraCuotas();
    // Opened only after the check, so the refusal above has no progress window to close.
    ProgresoMostrar(Tr("Creando cuotas"), int(ListaRegCuotas.size()));
    const std::vector<int> grupos = NumerarPorClave(ListaRegCuotas);
    const int nGrupos = grupos.empty() ? 0 : *std::max_element(grupos.begin(), grupos.end());
    // Quotas are written group by group, keeping grid order inside a group: keys A, B, A store
    // rows 0, 2, 1. Slot 0 stays empty because group numbers start at 1.
    std::vector<std::vector<size_t>> porGrupo(size_t(nGrupos) + 1);
    for (size_t i = 0; i < grupos.size(); ++i) porGrupo[size_t(grupos[i])].push_back(i);
    for (int g = 1; g <= nGrupos; ++g)
        for (size_t i : porGrupo[size_t(g)]) {
            const TRegCuota& r = *ListaRegCuotas[i];
            NuevaCuota(r.sCond, r.sDesc, r.sSQLCuota, r.sSQLTabAux, r.nTipo, r.nSistema, 0, 0, g);
            ProgresoInc();
        }
    // All fields go back to -1 first, because the numbering below treats -1 as not yet numbered.
    for (int n = 0; n < NumVariables(); ++n)
        if (TVariableQue* v = DameVariable(n)) v->nCuotas = -1;
    int nSig = 0;
    // Fields are numbered from 0 as they first appear in the conditions: "A=1 Y B=1" followed by
    // "C=1" gives A 0, B 1 and C 2.
    for (const auto& r : ListaRegCuotas)
        for (const TTerminoCuota& t : DivideTerminosCuota(r->sCond))
            if (TVariableQue* v = DameVariable(BuscaVariable(t.sNombre)); v && v->nCuotas == -1) v->nCuotas = nSig++;
    AgrupaCuotas();
    GeneraCuotasCompletas();
    // The deleted rows get their own numbering from 1, unrelated to the group numbers of the
    // active quotas.
    const std::vector<int> borradas = NumerarPorClave(ListaRegCuotasElim);
    const int nGruposB = borradas.empty() ? 0 : *std::max_element(borradas.begin(), borradas.end());
    for (int g = 1; g <= nGruposB; ++g)
        for (size_t i = 0; i < borradas.size(); ++i)
            if (borradas[i] == g) NuevaCuotaBorrada(ListaRegCuotasElim[i]->sCond, g);
    ProgresoCerrar();
    if (TEstudioQue* e = DameEstudio()) {
        // The flag follows the quotas now in the study, so applying an empty design clears it; the
        // study counts as modified either way.
        e->fCuotas = NumCuotas() > 0;
        e->fModificado = true;
    }
    return true;
}

// Both bounds are inclusive and are cut to the list. An empty range moves nothing but still
// regroups and purges.
void TDisenoCuotas::EliminarCuotas(int nPrimera, int nUltima)
{
    nPrimera = std::max(0, nPrimera);
    nUltima = std::min(nUltima, int(ListaRegCuotas.size()) - 1);
    if (nUltima >= nPrimera) {
        // Exactly the rows at those positions move, in their order.
        auto ini = ListaRegCuotas.begin() + nPrimera, fin = ListaRegCuotas.begin() + nUltima + 1;
        // The moved pointers leave null entries behind, so the erase has to come before anything
        // reads the active list again.
        for (auto it = ini; it != fin; ++it) ListaRegCuotasElim.push_back(std::move(*it));
        ListaRegCuotas.erase(ini, fin);
    }
    // The purge reads the groups, so they must be rebuilt first.
    AgrupaRegCuotas();
    DepuraCuotasBorradas();
}

// Drops the deleted rows whose key no longer has an active row. With A=1 and A=2 active, deleting
// the first keeps it restorable; deleting the second as well removes both for good.
void TDisenoCuotas::DepuraCuotasBorradas()
{
    QSet<QString> claves;
    for (const auto& g : ListaGrpCuotas) claves.insert(g->Vars.toUpper());
    std::erase_if(ListaRegCuotasElim, [&](const std::unique_ptr<TRegCuota>& r) { return !claves.contains(Clave(r->sCond)); });
}

// Restored rows go to the end of the active list, not to their former position. A range outside
// the list changes nothing.
void TDisenoCuotas::RevertirCuotas(int nPrimera, int nUltima)
{
    nPrimera = std::max(0, nPrimera);
    nUltima = std::min(nUltima, int(ListaRegCuotasElim.size()) - 1);
    if (nUltima < nPrimera) return;
    // The type comes from the active group with the same key, so a restored row agrees with its
    // group even if the type has changed since the deletion.
    QHash<QString, int> tipos;
    for (const auto& g : ListaGrpCuotas) tipos.insert(g->Vars.toUpper(), g->nTipo);
    auto ini = ListaRegCuotasElim.begin() + nPrimera, fin = ListaRegCuotasElim.begin() + nUltima + 1;
    for (auto it = ini; it != fin; ++it) {
        TRegCuota& r = **it;
        // A row whose key has no group keeps its own type.
        const auto t = tipos.constFind(Clave(r.sCond));
        if (t != tipos.constEnd()) r.nTipo = t.value();
        r.sDesc = DameDescripCondicion(r.sCond);
        ListaRegCuotas.push_back(std::move(*it));
    }
    ListaRegCuotasElim.erase(ini, fin);
    AgrupaRegCuotas();
}

// Accepts "#" or a whole number other than -1 as a value: "7" passes, "abc" and "-1" do not. Every
// name must be an existing field. terminos is filled even when the answer is false, so use it only
// after true.
bool TDisenoCuotas::LeerPatron(const QString& sTexto, QList<TTerminoCuota>& terminos, const QString& sCap)
{
    terminos = DivideTerminosCuota(sTexto);
    for (const TTerminoCuota& t : terminos) {
        bool fOk = t.sValor == QLatin1String("#");
        if (!fOk) {
            const int n = t.sValor.trimmed().toInt(&fOk);
            fOk = fOk && n != -1;
        }
        if (!fOk || BuscaVariable(t.sNombre) < 0) {
            MostrarMensajeAviso(Tr("Error en la condición de cuota"), sCap);
            return false;
        }
    }
    return true;
}

// Moves the rows that have the same fields in the same order as the pattern, where "#" stands for
// any value. The terms A=# and B=2 take "A=1 Y B=2" and "A=3 Y B=2", but neither "A=1 Y B=3" nor
// "A=1".
int TDisenoCuotas::EliminarConComodines(const QList<TTerminoCuota>& patron)
{
    // Without this guard an empty pattern would match every condition that has no terms.
    if (patron.isEmpty()) return 0;
    int n = 0;
    // Walking upwards keeps the indexes still to be visited valid after an erase.
    for (int i = int(ListaRegCuotas.size()) - 1; i >= 0; --i) {
        const QList<TTerminoCuota> t = DivideTerminosCuota(ListaRegCuotas[size_t(i)]->sCond);
        if (t.size() != patron.size()) continue;
        bool fCoincide = true;
        for (qsizetype k = 0; k < t.size() && fCoincide; ++k)
            fCoincide = t[k].sNombre == patron[k].sNombre &&
                        (patron[k].sValor == QLatin1String("#") || patron[k].sValor == t[k].sValor);
        if (!fCoincide) continue;
        // If rows 0 and 2 match, row 2 goes to the end first, then row 0 is inserted one place
        // before it.
        ++n;
        // Among the deleted rows they keep the grid's top-down order.
        ListaRegCuotasElim.insert(ListaRegCuotasElim.end() - (n - 1), std::move(ListaRegCuotas[size_t(i)]));
        ListaRegCuotas.erase(ListaRegCuotas.begin() + i);
    }
    AgrupaRegCuotas();
    DepuraCuotasBorradas();
    // Counts every row taken from the active list, including those the purge has just dropped.
    return n;
}

// Page 0 gives condition and type, page 1 the description and page 2 the deleted conditions. Each
// line starts with the 1-based row number and a tab; the range is inclusive and cut to the list.
QString TDisenoCuotas::CopiaFilas(int nPagina, int nPrimera, int nUltima) const
{
    const auto& filas = nPagina == 2 ? ListaRegCuotasElim : ListaRegCuotas;
    QString s;
    for (int i = std::max(0, nPrimera); i <= std::min(nUltima, int(filas.size()) - 1); ++i) {
        const TRegCuota& r = *filas[size_t(i)];
        s += QString::number(i + 1) + u'\t';
        if (nPagina == 0)
            s += r.sCond + u'\t' + TextoTipo(r.nTipo);
        else if (nPagina == 1)
            s += r.sDesc;
        else
            s += r.sCond;
        s += QStringLiteral("\r\n");
    }
    return s;
}

// Each line ends in a lone CR, which LineasPegadas accepts as a separator.
QString TDisenoCuotas::CopiaLineas(const QStringList& lineas)
{
    QString s;
    for (const QString& l : lineas) s += l + u'\r';
    return s;
}

QString TDisenoCuotas::CopiaBorradas() const
{
    QString s;
    for (const auto& r : ListaRegCuotasElim)
        if (!r->sCond.isEmpty()) s += r->sCond + u'\r';
    return s;
}

// Any run of characters below 32 separates lines, so CR, CR LF and tabs all work and empty lines
// vanish. A line of spaces alone still yields an empty text, which ProcesarBorrados skips.
QStringList TDisenoCuotas::LineasPegadas(const QString& sTexto)
{
    QStringList sl;
    qsizetype i = 0;
    const qsizetype n = sTexto.size();
    while (i < n) {
        while (i < n && sTexto[i].unicode() < 32) ++i;
        if (i >= n) break;
        const qsizetype nIni = i;
        while (i < n && sTexto[i].unicode() >= 32) ++i;
        sl << sTexto.mid(nIni, i - nIni).trimmed();
    }
    return sl;
}

// Replaces the whole design by the given combinations. Every line is checked before the first is
// generated, so after false both lists are empty and never half filled.
bool TDisenoCuotas::Regenerar(const QStringList& lineas, int nTipo)
{
    EliminarCuotas(0, int(ListaRegCuotas.size()) - 1);
    const QStringList slOfrecidos = NombresElegibles();
    QList<QPair<QStringList, bool>> grupos;
    for (QString l : lineas) {
        // "A,B (Sistema)" becomes the names A and B with system value 1. The mark has to go before
        // the split, or it would stick to the last name.
        const bool fSistema = l.endsWith(sMarcaSistema);
        if (fSistema) l.chop(sMarcaSistema.size());
        const QStringList slNombres = l.split(u',');
        for (const QString& s : slNombres)
            if (!slOfrecidos.contains(s)) {
                MostrarMensajeAviso(Tr("Variable no válida para crear cuotas:") + s, Tr("Creación de cuotas"));
                return false;
            }
        grupos.append({slNombres, fSistema});
    }
    for (const auto& [slNombres, fSistema] : grupos) {
        // The selection follows the variable list's order.
        QStringList slSel;
        for (const QString& s : slOfrecidos)
            if (slNombres.contains(s)) slSel << s;
        GenerarCuotas(slSel, true, nTipo, fSistema ? 1 : 0, false);
    }
    return true;
}

// Deletes the first active row whose condition is exactly the given text; a condition that is not
// found is ignored.
void TDisenoCuotas::ProcesarBorrados(const QStringList& condiciones)
{
    for (const QString& c : condiciones) {
        if (c.isEmpty()) continue;
        for (size_t i = 0; i < ListaRegCuotas.size(); ++i)
            if (ListaRegCuotas[i]->sCond == c) {
                EliminarCuotas(int(i), int(i));
                // The deletion has shortened the list, so the scan ends here and starts afresh for
                // the next condition.
                break;
            }
    }
}

TCeldasGrid TDisenoCuotas::HojaExportacion() const
{
    // Three quotas give 5 rows: the headings, rows 1 to 3 and an empty last one.
    TCeldasGrid g(5, int(ListaRegCuotas.size()) + 2);
    g.SetFixedCols(0);
    const char* const cab[] = {"Descripción", "Condición", "Valor real", "Valor Teórico", "Tipo"};
    for (int c = 0; c < 5; ++c) g.SetCell(c, 0, Tr(cab[c]));
    for (size_t i = 0; i < ListaRegCuotas.size(); ++i) {
        const TRegCuota& r = *ListaRegCuotas[i];
        const int f = int(i) + 1;
        g.SetCell(0, f, r.sDesc);
        g.SetCell(1, f, r.sCond);
        g.SetCell(2, f, QStringLiteral("0"));
        g.SetCell(3, f, QStringLiteral("0"));
        g.SetCell(4, f, TextoTipo(r.nTipo));
    }
    return g;
}

// True only when the file was written; a cancelled choice or a refused replacement gives false
// without a message.
bool TDisenoCuotas::GuardarDiseno()
{
    const TCeldasGrid hoja = HojaExportacion();
    ProgresoMostrar(Tr("Preparando datos para exportar"), hoja.RowCount() * hoja.ColCount());
    for (int n = hoja.RowCount() * hoja.ColCount(); n > 0; --n) ProgresoInc();
    TPeticionArchivo p;
    p.slFiltros = {Tr("Ficheros Microsoft Excel") + QStringLiteral(" (*.xlsx *.XLSX)")};
    p.fGuardar = true;
    const TRespuestaArchivo r = ElegirArchivo(p);
    bool fHecho = false;
    if (!r.fCancelado && !r.sRuta.isEmpty()) {
        QString sRuta = r.sRuta;
        // The extension is added before the existence test, so the question concerns the name
        // really written: "cuotas" becomes "cuotas.xlsx". Another extension is kept.
        if (QFileInfo(sRuta).suffix().isEmpty()) sRuta += QStringLiteral(".xlsx");
        const bool fSeguir =
            !QFile::exists(sRuta) ||
            MostrarMensajeSiNo(Tr("El fichero %1 ya existe. ¿Desea reemplazarlo?").arg(sRuta), sCaption) == nResSi;
        if (fSeguir) {
            TOpcionesHojaXlsx o;
            // These are the two value columns that HojaExportacion fills with "0".
            o.columnasNumero = {2, 3};
            QString sError;
            fHecho = EscribirHojaXlsx(sRuta, hoja, o, sError);
            if (fHecho)
                MostrarMensajeInfo(Tr("Fichero XLS creado"), sCaption);
            else
                MostrarMensajeAviso(Tr("No se ha podido crear el fichero %1: %2").arg(sRuta, sError), sCaption);
        }
    }
    // Reached on every path, so the progress opened above is closed after a cancel or a failed
    // write too.
    ProgresoCerrar();
    return fHecho;
}
