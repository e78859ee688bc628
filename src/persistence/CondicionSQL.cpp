/*
 * Turns the text of an SQL condition into the JSON "where" tree of a reference, and lists the
 * fields such a tree names. The condition is parsed behind a fixed select prefix, a visitor writes
 * the statement as a tree of lines, and GuardaArbolSQL converts those lines to JSON. Finished
 * trees are kept per thread, so a repeated condition usually skips the parser; failures are not
 * kept.
 */
#include "persistence/CondicionSQL.h"

#include "common/Traduccion.h"
#include "common/sql/ParserTreeBuilder.h"

#include <QHash>
#include <stdexcept>
#include <utility>

namespace {

const QString sPrefijoSQL = QStringLiteral("select * from tabla where ");

// An object goes in only when the destination is an array; for any other destination it is
// dropped, which ArbolWhereSQL uses to keep nothing but "where".
void Anyade(json::value& Destino, json::object o)
{
    if (Destino.is_array()) Destino.get_array().push_back(std::move(o));
}

// The "where" trees of the conditions seen lately: every save writes the same
// conditions again. Two generations: when the newer one fills up it becomes
// the older one, and the entries not asked for since go.
class TArbolesSQL {
public:
    // A kept tree and, once asked for, its compact text.
    struct TGuardado {
        json::value arbol;
        QByteArray texto;
        bool fTexto = false;
    };
    // A hit in the older generation moves to the newer one. The pointer is good only until the
    // next insertion, which may rehash or discard entries, and this lookup can itself insert.
    TGuardado* Busca(const QString& s)
    {
        if (auto it = nueva.find(s); it != nueva.end()) return &*it;
        auto it = vieja.find(s);
        if (it == vieja.end()) return nullptr;
        // Taken out before the erase, which destroys the entry.
        TGuardado g = std::move(*it);
        vieja.erase(it);
        return &Guarda(s, std::move(g));
    }
    TGuardado& Guarda(const QString& s, TGuardado g)
    {
        // At 65536 entries the newer table replaces the older, so at most 131072 trees are held
        // per thread.
        if (nueva.size() >= nMaxEntradas) vieja = std::exchange(nueva, {});
        return *nueva.insert(s, std::move(g));
    }
    static constexpr qsizetype nMaxEntradas = 64 * 1024;
    static constexpr qsizetype nMaxLongitud = 4096;   // longer texts are parsed every time

private:
    QHash<QString, TGuardado> nueva, vieja;
};

TArbolesSQL& ArbolesSQL()
{
    thread_local TArbolesSQL a;
    return a;
}

// The tree of the condition, or false and the reason.
bool ArbolWhereSQL(const QString& sCondicionSQL, json::value& where, QString& sError);

}   // namespace

void GuardaArbolSQL(const TArbolSQL& Lineas, json::value& Destino, int nNivel)
{
    for (int i = 0; i < Lineas.Count(); ++i) {
        const QString& s = Lineas.Strings(i);
        const qsizetype p = s.indexOf(u':');
        if (p >= 0) {
            const qsizetype nDesde = p + 3;
            // Skips the colon and two more characters, and drops the last one. For reffield: "P1"
            // the colon is at 8 and the size is 14, so two characters from 11 give P1. A line too
            // short for this gives an empty value.
            const QString sValor = nDesde < s.size() ? s.mid(nDesde, s.size() - 1 - nDesde) : QString();
            json::object o;
            o[AJson(s.left(p)).c_str()] = AJson(sValor);
            Anyade(Destino, std::move(o));
            continue;
        }
        const TArbolSQL* pHijos = Lineas.Objects(i);
        // Only an object takes "where" as its own key; inside an array such a line becomes an
        // element like any other node.
        if (s == QLatin1String("where") && Destino.is_object()) {
            json::value& w = Destino.get_object()["where"] = json::array();
            if (pHijos) GuardaArbolSQL(*pHijos, w, nNivel + 1);
            continue;
        }
        json::object o;
        json::value& a = o[AJson(s).c_str()] = json::array();
        if (pHijos) GuardaArbolSQL(*pHijos, a, nNivel + 1);
        Anyade(Destino, std::move(o));
    }
}

const json::value* ArbolWhereSQLGuardado(const QString& sCondicionSQL, json::value& propio, QString& sError,
                                         const QByteArray** ppTexto)
{
    if (ppTexto) *ppTexto = nullptr;
    // A text over the limit is neither looked up nor kept; its tree stays in propio, which must
    // then outlive the returned pointer.
    const bool fGuardable = sCondicionSQL.size() <= TArbolesSQL::nMaxLongitud;
    TArbolesSQL::TGuardado* g = fGuardable ? ArbolesSQL().Busca(sCondicionSQL) : nullptr;
    if (!g) {
        if (!ArbolWhereSQL(sCondicionSQL, propio, sError)) return nullptr;
        if (!fGuardable) return &propio;
        g = &ArbolesSQL().Guarda(sCondicionSQL, {std::move(propio), {}, false});
    }
    if (ppTexto) {
        if (!g->fTexto) {
            g->texto = JsonATextoAscii(g->arbol);
            g->fTexto = true;
        }
        *ppTexto = &g->texto;
    }
    return &g->arbol;
}

bool GuardaWhereSQL(const QString& sCondicionSQL, json::object& Ref, QString& sError)
{
    json::value propio;
    const json::value* w = ArbolWhereSQLGuardado(sCondicionSQL, propio, sError);
    if (!w) return false;
    // The address tells who owns the tree: the caller's own is moved, a kept one is copied so that
    // the cache stays intact.
    if (w == &propio) Ref["where"] = std::move(propio);
    else Ref["where"] = *w;
    return true;
}

namespace {

bool ArbolWhereSQL(const QString& sCondicionSQL, json::value& where, QString& sError)
{
    TgaAdvancedSQLParser parser;
    if (!parser.Parse(sPrefijoSQL + sCondicionSQL)) {
        // The parser counts from the start of the prefix, 26 characters long: an error at 30
        // becomes 4 and is shown as position 5. An error inside the prefix is shown as 1.
        const int nPos = std::max(0, parser.PosicionError() - int(sPrefijoSQL.size()));
        sError = Tr("%1 en la posición %2").arg(parser.Error()).arg(nPos + 1);
        return false;
    }
    TArbolSQL arbol;
    TgaParserTree visitor(arbol);
    visitor.Clear();
    try {
        parser.CurrentStatement()->AcceptParserVisitor(visitor);
    } catch (const std::exception& ex) {
        sError = QString::fromUtf8(ex.what());
        return false;
    }
    if (arbol.Count() < 2 || !arbol.Objects(1)) {
        sError = Tr("la condición no da un árbol");
        return false;
    }
    // Starting from an object leaves only the "where" line of the statement; its sibling lines are
    // dropped by Anyade.
    json::value v = json::object();
    GuardaArbolSQL(*arbol.Objects(1), v, 0);
    json::value* w = v.get_object().if_contains("where");
    if (!w) {
        sError = Tr("la condición no da un árbol");
        return false;
    }
    where = std::move(*w);
    return true;
}

// Walks depth first and keeps duplicates. A "reffield" A, then a "function" array holding B, then
// a "select" array holding C give A, B.
void Campos(const json::array& a, QStringList& sl)
{
    for (const json::value& e : a) {
        if (!e.is_object()) continue;
        for (const auto& kv : e.get_object()) {
            if (kv.key() == "reffield" && kv.value().is_string())
                sl << AQString(kv.value().get_string());
            else if (kv.key() != "select" && kv.value().is_array())
                Campos(kv.value().get_array(), sl);
        }
    }
}

}   // namespace

QStringList CamposWhereSQL(const json::array& Where)
{
    QStringList sl;
    Campos(Where, sl);
    return sl;
}
