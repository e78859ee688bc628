// The whole-study check of item tables: conditions of subtables and rows,
// "@" references of their texts, the reference lists with their compiled
// conditions, jumps, filters and default values.
// The expression headers come before the translation function that hides
// the name of their argument type.
#include "expr/TEvaluador.h"
#include "checking/FormatoMensaje.h"
#include "checking/SeccionesComprobar.h"
#include "checking/ValidaExpresion.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "model/Compilacion.h"
#include "model/TEstudioQue.h"

#include <functional>

namespace {

// Appends a line to c.slErr for each fault it finds in the study's item tables; a fault never
// stops the walk. Tabla does the work for one table: its subtables, the conditions of its rows,
// then its heading, foot and row texts, and last its jumps, filters and default values. Each of
// the three text areas goes through Arrobas, which sets the "@" numbers against the reference
// list, and then through Referencias, which handles that list. c.fCompilar decides whether row
// conditions are compiled and the lists of reference code rebuilt; conditions of references are
// evaluated in either case.
QString N(int n) { return QString::number(n); }

// The "@" error of each language whose text holds more references than
// definitions.
void Arrobas(TComprobacion& c, const std::function<QString(int)>& fTexto, int nDefiniciones, const char* sPatron,
             const QString& sNombre)
{
    const auto& idiomas = c.e.ListIdiomas;
    // The same definition count serves each language, because the references belong to the table
    // and only the texts vary by language.
    for (const auto& l : idiomas) {
        const int nS = ReferenciasSinDefinir(fTexto(l->nIdioma), nDefiniciones);
        if (nS == 0) continue;
        // The language is named only when the study has two or more, since with one it would tell
        // the reader nothing.
        const QString sSufijo = idiomas.Count() < 2 ? QString() : u':' + l->sDescripcion;
        c.slErr << FormatoMensaje(Tr(sPatron), {N(nS), sNombre}) + sSufijo;
    }
}

// The expression of the reference, or of each language's entry, validated.
void ValidaReferencia(TComprobacion& c, const TTXTRefer& r, const QString& sCtx)
{
    // s is a copy, so the stored reference keeps its text whatever ValidaExpresion does with its
    // argument.
    const auto valida = [&](QString s) {
        QStringList sl;
        ValidaExpresion(s, nullptr, QString(), sl);
        for (const QString& l : sl) c.slErr << sCtx + QStringLiteral(": ") + l;
    };
    // Without entries per language the common text is validated once, so a fault in it gives its
    // lines once and not once per language.
    if (r.ilRefer.IsEmpty()) {
        valida(r.Referencia);
        return;
    }
    for (const auto& l : c.e.ListIdiomas) valida(r.RetornaRefer(l->nIdioma));
}

bool CondicionEvaluable(const QString& sCondicion)
{
    // The value of the condition is dropped: a condition that evaluates to false still passes, and
    // only a failed evaluation counts as a fault.
    bool fValor = false;
    return EvaluaCondicion(sCondicion, fValor);
}

// The code of each reference's condition into slCodComp (one entry per
// reference), the conditions evaluated and the expressions validated.
void Referencias(TComprobacion& c, const TListaPropia<TTXTRefer>& l, QStringList& slCodComp, const char* sPatron,
                 const QString& sDonde)
{
    // Cleared only when compiling, so a check without compilation leaves the earlier code in
    // place.
    if (c.fCompilar) slCodComp.clear();
    for (int k = 0; k < l.Count(); ++k) {
        const TTXTRefer& r = *l[k];
        const QString sCtx = FormatoMensaje(Tr(sPatron), {N(k + 1), sDonde});
        if (!r.Condicion.isEmpty()) {
            if (c.fCompilar) {
                // The reference holds its condition as plain text, so a scratch object takes the
                // compilation. Its result is not tested: the entry is added in any case to keep
                // the positions, and the evaluation below is what reports a bad condition.
                TExpComp x;
                x.sCondicion = r.Condicion;
                CompilaCondicionDirecta(x);
                slCodComp << x.sCodComp;
            }
            if (!CondicionEvaluable(r.Condicion)) c.slErr << sCtx + QStringLiteral(": ") + r.Condicion;
        } else if (c.fCompilar) {
            // The empty entry keeps the list in step with the references: with conditions on the
            // first and third of three, the list holds code, empty, code.
            slCodComp << QString();
        }
        ValidaReferencia(c, r, sCtx);
    }
}

void Tabla(TComprobacion& c, TTablaitems& t)
{
    const QString& sNom = t.sNomTabla;
    const int nSub = t.ilSubtablas.Count();
    for (const auto& ps : t.ilSubtablas) {
        TSubTablaitems& s = *ps;
        // A lone subtable goes by the table's name. With two or more, table T and subtable A give
        // T_A, the same form in which the check of variable names builds subtable names.
        const QString sEtiqueta = nSub < 2 ? sNom : sNom + u'_' + s.sNombre;
        // A condition made only of blanks counts as none. This compilation does not depend on
        // c.fCompilar, unlike that of the row conditions further down.
        if (!s.sCondicion.trimmed().isEmpty() && !CompilaCondicionDirecta(s, TFalloDirecta::ConservaTodo))
            c.slErr << FormatoMensaje(Tr("Tabla de items %s, subtabla %s :"), {sNom, s.sNombre}) +
                           Tr("La condición no es correcta");
        Arrobas(c,
                [&s](int nIdioma) {
                    QString sTexto;
                    // The blank between codes keeps digits that end one text from joining digits
                    // that open the next and forming another reference number.
                    for (const auto& cod : s.Codigos) sTexto += u' ' + cod->RetornaCodigoTI(nIdioma);
                    return sTexto;
                },
                s.ilReferTic.Count(), "Existen %s @ que no tienen su correspondiente referencia en los códigos de la tabla de items %s",
                sEtiqueta);
        // These references have no list of compiled code in this check, so their conditions are
        // only evaluated and their expressions validated.
        for (int r = 0; r < s.ilReferTic.Count(); ++r) {
            const TTXTRefer& ref = *s.ilReferTic[r];
            const QString sCtx = FormatoMensaje(Tr("Referencia en código %s de %s."), {N(r + 1), sEtiqueta});
            if (!ref.Condicion.isEmpty() && !CondicionEvaluable(ref.Condicion))
                c.slErr << sCtx + QStringLiteral(": ") + ref.Condicion;
            ValidaReferencia(c, ref, sCtx);
        }
    }
    if (c.fCompilar)
        for (int k = 0; k < t.ilTextos.Count(); ++k) {
            TTXTTITextos& f = *t.ilTextos[k];
            if (!f.sCondicion.trimmed().isEmpty() && !CompilaCondicionDirecta(f, TFalloDirecta::ConservaTodo))
                c.slErr << FormatoMensaje(Tr("Tabla de items %s, texto %s :"), {sNom, N(k + 1)}) +
                               Tr("La condición no es correcta");
        }

    const QString sTablaItems = Tr("Tabla Ítems ") + sNom;
    // The question text, the headings and the second texts of the subtables are joined because
    // they share one reference list, ilReferTip; a number used in any of them is measured against
    // that whole list.
    Arrobas(c,
            [&t](int nIdioma) {
                QString sTexto = t.RetornaTextoPreg(nIdioma);
                for (int s = 0; s < t.ilSubtablas.Count(); ++s) sTexto += u' ' + t.RetornaCabecera(s, nIdioma);
                for (int s = 0; s < t.ilSubtablas.Count(); ++s) sTexto += u' ' + t.RetornaTexto2(s, nIdioma);
                return sTexto;
            },
            t.ilReferTip.Count(), "Existen %s @ que no tienen su correspondiente referencia en la cabecera la tabla de items %s", sNom);
    Referencias(c, t.ilReferTip, t.slCodCompTip, "Referencia %s en texto %s", sTablaItems);

    Arrobas(c, [&t](int nIdioma) { return t.RetornaTextoPie(nIdioma); }, t.ilReferPie.Count(),
            "Existen %s @ que no tienen su correspondiente referencia en el pie la tabla de items %s", sNom);
    Referencias(c, t.ilReferPie, t.slCodCompPie, "Referencia %s en pie de %s", sTablaItems);

    // Numbers in the rows refer to the one list of the table, not to a list per row, so the texts
    // of all rows are joined before counting.
    Arrobas(c,
            [&t](int nIdioma) {
                QString sTexto;
                for (const auto& f : t.ilTextos) sTexto += u' ' + f->RetornaTextoTI(nIdioma);
                return sTexto;
            },
            t.ilReferTit.Count(), "Existen %s @ que no tienen su correspondiente referencia en las filas la tabla de items %s", sNom);
    Referencias(c, t.ilReferTit, t.slCodCompTit, "Referencia %s en texto %s", sNom);

    // Item tables take their jump targets from the filter list.
    CompruebaDestinos(c, t.Saltos, "Salto %s de %s", true, sNom);
    CompruebaDestinos(c, t.Filtros, "Filtro %s de %s", true, sNom);

    for (int k = 0; k < t.ListVarValdef.Count(); ++k) {
        const TVarTabItems& vd = *t.ListVarValdef[k];
        // The lookup uses the folded name, so spellings that Plegado makes equal count as the same
        // variable.
        if (c.hNumVariables.contains(Plegado(vd.sNombre))) continue;
        const QString sLinea = FormatoMensaje(Tr("Valor por defecto %s de %s "), {N(k + 1), sNom}) +
                               QStringLiteral(": ") + Tr("Variable inexistente");
        // The line is repeated for each default value that hangs on the missing variable: three
        // values give three equal lines, and an entry without values gives none.
        for (int i = 0; i < vd.ValDefs.Count(); ++i) c.slErr << sLinea;
    }
}

}   // namespace

// Messages come out grouped by table, in the order of ListTablasItems.
void ComprobarTablasItems(TComprobacion& c)
{
    for (const auto& t : c.e.ListTablasItems) Tabla(c, *t);
}
