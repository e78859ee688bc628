// A page's node read On-Demand.
#include "common/Globales.h"
#include "model/TPagina.h"
#include "persistence/LecturaDemanda.h"

#include <optional>
#include <utility>

namespace {

// An integer together with the warnings its reading raised, so that both can be applied later.
struct TEnteroLeido {
    qint64 n = 0;
    QStringList slAvisos;
};

// Read now, its warning kept aside until the integers before it in the
// document reader's order are given theirs.
TEnteroLeido EnteroAparte(demanda::value& v, std::string_view k, qint64 nDef)
{
    // The shared warning list is swapped for an empty one, so that what DEntero adds can be told
    // apart; the second exchange collects it and puts the earlier warnings back.
    QStringList slAntes = std::exchange(gComun.slAvisosEnteros, {});
    TEnteroLeido r;
    r.n = DEntero(v, k, nDef);
    r.slAvisos = std::exchange(gComun.slAvisosEnteros, std::move(slAntes));
    return r;
}

// The document reader skips "gnpag" when its text is empty (null or "").
bool TextoVacio(demanda::value& v)
{
    demanda::json_type t;
    if (v.type().get(t)) throw EErrorDemanda(simdjson::TAPE_ERROR);
    if (t == demanda::json_type::null) return true;
    if (t != demanda::json_type::string) return false;
    // The raw token can carry blanks after the closing quote, so these are cut off before
    // comparing with the two bare quotes.
    std::string_view s = v.raw_json_token();
    while (!s.empty() && s.back() != '"') s.remove_suffix(1);
    return s == "\"\"";
}

}   // namespace

// Goes once through the keys in file order, because an On-Demand value has to be consumed when it
// is reached. Results wait in optionals and reach the page after the loop, so the preguntas
// callback runs before the page has its new name or numbers.
void CargarPaginaDemanda(demanda::object& n, TPagina& p, const std::function<void(demanda::value&)>& preguntas)
{
    std::optional<QString> sNom, sOrientacion, sEnti;
    std::optional<TEnteroLeido> idMacro, ejeMacro, gnPag;
    bool fMacro = false;
    for (auto m : n) {
        demanda::field f;
        std::string_view k;
        if (const simdjson::error_code e = std::move(m).get(f)) throw EErrorDemanda(e);
        if (const simdjson::error_code e = f.unescaped_key().get(k)) throw EErrorDemanda(e);
        demanda::value& v = f.value();
        if (k == "nom") sNom = DTexto(v);
        else if (k == "gnpag") gnPag = TextoVacio(v) ? std::nullopt : std::optional(EnteroAparte(v, k, p.nGeneraPag));
        else if (k == "fmacro") fMacro = true;
        else if (k == "idmacro") idMacro = EnteroAparte(v, k, 0);
        else if (k == "ejemacro") ejeMacro = EnteroAparte(v, k, 0);
        else if (k == "orientacion") sOrientacion = DTexto(v);
        else if (k == "enti") sEnti = DTexto(v);
        else if (k == "pregs") preguntas(v);
    }
    // Unlike the other keys, a missing name empties the one the page had.
    p.sNombre = sNom.value_or(QString());
    const auto pon = [](const std::optional<TEnteroLeido>& l, int& n) {
        if (!l) return;
        n = int(l->n);
        gComun.slAvisosEnteros += l->slAvisos;
    };
    // These calls fix the order of the warnings, idmacro, ejemacro, gnpag, whatever the order in
    // the file.
    pon(idMacro, p.nIdMacro);
    pon(ejeMacro, p.nEjeMacro);
    pon(gnPag, p.nGeneraPag);
    if (fMacro) p.fMacro = true;
    if (sOrientacion) p.nOrientacion = *sOrientacion == u"L" ? 0 : 1;
    if (sEnti) p.sEntidad = *sEnti;
}
