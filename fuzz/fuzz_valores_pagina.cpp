// The members of a page's object read On-Demand and read from the parsed
// document: the same text, integer, real and flag, the same warnings; the
// same page from its own members.
#include "common/JsonUtil.h"
#include "model/TPagina.h"
#include "persistence/LecturaDemanda.h"
#include "persistence/LecturaEstudio.h"

#include <QStringList>
#include <cstring>

namespace {

void Compara(demanda::object& o, const json::object& ref, std::string_view k)
{
    demanda::value v;
    if (!DMiembro(o, k, v)) __builtin_trap();
    TomaAvisosEnteros();
    const QString sTexto = DTexto(v, QStringLiteral("d"));
    if (sTexto != JLeeTexto(ref, k, QStringLiteral("d"))) __builtin_trap();
    if (!DMiembro(o, k, v)) __builtin_trap();
    const qint64 n = DEntero(v, k, -1);
    const QStringList slAvisos = TomaAvisosEnteros();
    if (n != JLeeEntero(ref, k, -1) || slAvisos != TomaAvisosEnteros()) __builtin_trap();
    if (!DMiembro(o, k, v)) __builtin_trap();
    const double x = DReal(v, -2.0), y = JLeeReal(ref, k, -2.0);
    if (std::memcmp(&x, &y, sizeof x) != 0) __builtin_trap();
    if (!DMiembro(o, k, v)) __builtin_trap();
    if (DBool(v, true) != JLeeBool(ref, k, true)) __builtin_trap();
    TomaAvisosEnteros();
}

// The page's own members (no questions: they need a study).
void ComparaPagina(const std::string_view texto, const json::object& ref)
{
    if (ref.contains("pregs")) return;
    TomaAvisosEnteros();
    TPagina a(1), b(1);
    QStringList x, y, z;
    CargarPaginaDocumento(ref, a, x, y, z);
    const QStringList slAvisos = TomaAvisosEnteros();
    TLectorObjetos lector;
    CargarPaginaDemanda(lector.Lee(texto), b, [](demanda::value&) { __builtin_trap(); });
    if (TomaAvisosEnteros() != slAvisos || a.sNombre != b.sNombre || a.fMacro != b.fMacro || a.nIdMacro != b.nIdMacro
        || a.nEjeMacro != b.nEjeMacro || a.nGeneraPag != b.nGeneraPag || a.nOrientacion != b.nOrientacion
        || a.sEntidad != b.sEntidad)
        __builtin_trap();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    const std::string_view texto(reinterpret_cast<const char*>(datos), n);
    json::error_code ec;
    const json::value doc = json::parse(texto, ec, json::storage_ptr(), OpcionesLecturaEstudio());
    if (ec || !doc.is_object()) return 0;
    const json::object& ref = doc.get_object();
    try {
        ComparaPagina(texto, ref);
    } catch (const EErrorDemanda&) {
        __builtin_trap();
    }
    TLectorObjetos lector;
    demanda::object& o = lector.Lee(texto);
    // A repeated key (the document keeps one of its values, the reader finds
    // the next from where it stands) or a key written with an escape (found
    // only as written): pages are written with neither.
    size_t nMiembros = 0;
    for (auto m : o) {
        demanda::field f;
        std::string_view k;
        if (std::move(m).get(f)) __builtin_trap();
        const char* r = f.key().raw();
        if (f.unescaped_key().get(k)) __builtin_trap();
        if (std::string_view(r, k.size()) != k || r[k.size()] != '"') return 0;
        ++nMiembros;
    }
    if (nMiembros != ref.size()) return 0;
    bool fReinicio = false;
    if (o.reset().get(fReinicio)) __builtin_trap();
    try {
        // Members in file order, then backwards, then one that is absent.
        for (const auto& m : ref)
            Compara(o, ref, m.key());
        for (auto it = ref.end(); it != ref.begin();) {
            --it;
            Compara(o, ref, it->key());
        }
        demanda::value v;
        if (!ref.contains("\x01ausente") && DMiembro(o, "\x01ausente", v)) __builtin_trap();
    } catch (const EErrorDemanda&) {
        __builtin_trap();
    }
    return 0;
}
