#include "model/VersionPrograma.h"

#include <array>
#include <cstddef>

#ifndef VORLITH_VERSION
#define VORLITH_VERSION ""
#endif

namespace {

// The program's version block in the Windows version-resource layout, built
// at compile time and kept in a section of its own, so that the file's
// version reader finds it as it finds a PE file's resource.
struct TBloqueVersion {
    std::array<unsigned char, 1024> b{};
    std::size_t n = 0;
    constexpr void U16(unsigned v)
    {
        b[n++] = static_cast<unsigned char>(v & 0xFF);
        b[n++] = static_cast<unsigned char>((v >> 8) & 0xFF);
    }
    constexpr void U32(unsigned long v)
    {
        U16(static_cast<unsigned>(v & 0xFFFF));
        U16(static_cast<unsigned>((v >> 16) & 0xFFFF));
    }
    constexpr void Alinea()
    {
        while (n % 4) b[n++] = 0;
    }
    template <typename C>
    constexpr std::size_t Largo(const C* s)
    {
        std::size_t k = 0;
        while (s[k]) ++k;
        return k;
    }
    template <typename C>
    constexpr void Texto(const C* s)
    {
        for (std::size_t k = 0; s[k]; ++k) U16(static_cast<unsigned>(s[k]));
        U16(0);
    }
    // A node's header: its length is set by Cierra.
    template <typename C>
    constexpr std::size_t Abre(const C* sClave, unsigned nLongValor, unsigned nTipo)
    {
        Alinea();
        const std::size_t nIni = n;
        U16(0);
        U16(nLongValor);
        U16(nTipo);
        Texto(sClave);
        Alinea();
        return nIni;
    }
    constexpr void Cierra(std::size_t nIni)
    {
        const std::size_t nLong = n - nIni;
        b[nIni] = static_cast<unsigned char>(nLong & 0xFF);
        b[nIni + 1] = static_cast<unsigned char>((nLong >> 8) & 0xFF);
    }
    template <typename C>
    constexpr void Cadena(const char16_t* sClave, const C* sValor)
    {
        const std::size_t k = Abre(sClave, static_cast<unsigned>(Largo(sValor) + 1), 1);
        Texto(sValor);
        Cierra(k);
    }
};

constexpr unsigned long Numero(const char* s, int nParte)
{
    unsigned long v = 0;
    for (int p = 0; *s; ++s) {
        if (*s == '.') {
            if (p++ == nParte) return v;
            v = 0;
        } else if (*s >= '0' && *s <= '9') {
            v = v * 10 + static_cast<unsigned long>(*s - '0');
        }
        if (p > nParte) return v;
    }
    return v;
}

constexpr TBloqueVersion ConstruyeBloque()
{
    TBloqueVersion x;
    const char* sVersion = VORLITH_VERSION;
    const auto raiz = x.Abre(u"VS_VERSION_INFO", 52, 0);
    // VS_FIXEDFILEINFO: signature, structure version, file and product versions.
    x.U32(0xFEEF04BDul);
    x.U32(0x00010000ul);
    const unsigned long nAlto = (Numero(sVersion, 0) << 16) | Numero(sVersion, 1);
    const unsigned long nBajo = (Numero(sVersion, 2) << 16) | Numero(sVersion, 3);
    for (int i = 0; i < 2; ++i) {
        x.U32(nAlto);
        x.U32(nBajo);
    }
    for (int i = 0; i < 5; ++i) x.U32(0);   // flags mask, flags, OS, type, subtype
    x.U32(0);
    x.U32(0);   // date
    const auto info = x.Abre(u"StringFileInfo", 0, 1);
    const auto tabla = x.Abre(u"040904B0", 0, 1);
    x.Cadena(u"CompanyName", u"");
    x.Cadena(u"FileDescription", u"Diseñador de cuestionarios");
    x.Cadena(u"FileVersion", sVersion);
    x.Cadena(u"InternalName", u"vorlith");
    x.Cadena(u"LegalCopyRight", u"");
    x.Cadena(u"OriginalFileName", u"vorlith");
    x.Cierra(tabla);
    x.Cierra(info);
    x.Alinea();
    const auto var = x.Abre(u"VarFileInfo", 0, 1);
    const auto trad = x.Abre(u"Translation", 4, 0);
    x.U16(0x0409);
    x.U16(0x04B0);
    x.Cierra(trad);
    x.Cierra(var);
    x.Cierra(raiz);
    return x;
}

constexpr TBloqueVersion kBloque = ConstruyeBloque();

}   // namespace

// Kept by the linker and found by its section name (remote/VersionInfo.h).
extern const std::array<unsigned char, kBloque.b.size()> gBloqueVersion;
[[gnu::used, gnu::section("vorlith_version")]] const std::array<unsigned char, kBloque.b.size()> gBloqueVersion =
    kBloque.b;

bool LeerInfoVersion(TInfoVersion& info)
{
    const QString sVersion = QStringLiteral(VORLITH_VERSION);
    if (sVersion.isEmpty()) return false;
    info.sCompania = QString();
    info.sDescripcion = QStringLiteral("Diseñador de cuestionarios");
    info.sFileVersion = sVersion;
    info.sNombreInterno = QStringLiteral("vorlith");
    info.sCopyright = QString();
    info.sNombreFichero = QStringLiteral("vorlith");
    return true;
}

QString VersionPrograma()
{
    TInfoVersion info;
    return LeerInfoVersion(info) ? info.sFileVersion : QString();
}
