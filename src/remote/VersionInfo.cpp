#include "remote/VersionInfo.h"

#include <QFile>
#include <QList>

#include <cstring>
#include <optional>

namespace {

// Little-endian reads that refuse to leave the bytes.
struct TLector {
    const QByteArray& b;
    std::optional<quint32> U(qint64 nPos, int nBytes) const
    {
        if (nPos < 0 || nBytes < 0 || nPos > b.size() - nBytes) return std::nullopt;
        quint32 v = 0;
        for (int i = nBytes - 1; i >= 0; --i) v = (v << 8) | quint8(b[qsizetype(nPos + i)]);
        return v;
    }
    std::optional<quint32> U16(qint64 n) const { return U(n, 2); }
    std::optional<quint32> U32(qint64 n) const { return U(n, 4); }
    std::optional<quint64> U64(qint64 n) const
    {
        const auto a = U32(n), c = U32(n + 4);
        if (!a || !c) return std::nullopt;
        return quint64(*a) | (quint64(*c) << 32);
    }
};

qint64 Alinea4(qint64 n) { return (n + 3) & ~qint64(3); }

// One node of the block: key, value and children, within [nInicio, nFin).
struct TNodo {
    QString sClave;
    qint64 nValor = 0, nLongValor = 0;   // bytes
    bool fTexto = false;
    qint64 nHijos = 0, nFin = 0;
};

std::optional<TNodo> LeeNodo(const TLector& l, qint64 nPos, qint64 nLimite)
{
    const auto nLong = l.U16(nPos), nLongValor = l.U16(nPos + 2), nTipo = l.U16(nPos + 4);
    if (!nLong || !nLongValor || !nTipo || *nLong < 6 || nPos + *nLong > nLimite) return std::nullopt;
    TNodo n;
    n.nFin = nPos + *nLong;
    qint64 k = nPos + 6;
    while (true) {
        const auto c = l.U16(k);
        if (!c || k + 2 > n.nFin) return std::nullopt;
        k += 2;
        if (*c == 0) break;
        n.sClave += QChar(char16_t(*c));
    }
    n.fTexto = *nTipo == 1;
    n.nValor = Alinea4(k);
    n.nLongValor = n.fTexto ? qint64(*nLongValor) * 2 : qint64(*nLongValor);
    if (n.nValor + n.nLongValor > n.nFin) {
        if (n.nLongValor > 0) return std::nullopt;
        n.nValor = n.nFin;
    }
    n.nHijos = Alinea4(n.nValor + n.nLongValor);
    return n;
}

QList<TNodo> Hijos(const TLector& l, const TNodo& padre)
{
    QList<TNodo> h;
    for (qint64 k = padre.nHijos; k + 6 <= padre.nFin;) {
        const auto n = LeeNodo(l, k, padre.nFin);
        if (!n) break;
        h << *n;
        k = Alinea4(n->nFin);
    }
    return h;
}

std::optional<TNodo> Hijo(const TLector& l, const TNodo& padre, const QString& sClave)
{
    for (const TNodo& n : Hijos(l, padre))
        if (n.sClave == sClave) return n;
    return std::nullopt;
}

QString TextoDe(const TLector& l, const TNodo& n)
{
    QString s;
    for (qint64 k = n.nValor; k + 2 <= n.nValor + n.nLongValor; k += 2) {
        const auto c = l.U16(k);
        if (!c || *c == 0) break;
        s += QChar(char16_t(*c));
    }
    return s;
}

// RVA to file offset through the PE section table.
std::optional<qint64> DesplazamientoRva(const TLector& l, qint64 nSecciones, int nCuantas, quint32 nRva)
{
    for (int i = 0; i < nCuantas; ++i) {
        const qint64 s = nSecciones + qint64(i) * 40;
        const auto nVirt = l.U32(s + 12), nTamVirt = l.U32(s + 8), nTamDatos = l.U32(s + 16), nDatos = l.U32(s + 20);
        if (!nVirt || !nTamVirt || !nTamDatos || !nDatos) return std::nullopt;
        const quint32 nTam = qMax(*nTamVirt, *nTamDatos);
        if (nRva >= *nVirt && nRva - *nVirt < nTam) return qint64(*nDatos) + (nRva - *nVirt);
    }
    return std::nullopt;
}

// The first entry (by id when nId >= 0) of a resource directory; its offset
// (relative to the resource section) and whether it is a subdirectory.
std::optional<std::pair<quint32, bool>> EntradaRecurso(const TLector& l, qint64 nBase, qint64 nDir, int nId)
{
    const auto nNombres = l.U16(nBase + nDir + 12), nIds = l.U16(nBase + nDir + 14);
    if (!nNombres || !nIds) return std::nullopt;
    const int nTotal = int(*nNombres + *nIds);
    for (int i = 0; i < nTotal; ++i) {
        const qint64 e = nBase + nDir + 16 + qint64(i) * 8;
        const auto nNombre = l.U32(e), nDato = l.U32(e + 4);
        if (!nNombre || !nDato) return std::nullopt;
        if (nId >= 0 && (i < int(*nNombres) || *nNombre != quint32(nId))) continue;
        return std::make_pair(*nDato & 0x7FFFFFFFu, (*nDato & 0x80000000u) != 0);
    }
    return std::nullopt;
}

QByteArray BloquePE(const TLector& l, qint64 nPE)
{
    const auto nCuantas = l.U16(nPE + 6), nTamOpcional = l.U16(nPE + 20), nMagia = l.U16(nPE + 24);
    if (!nCuantas || !nTamOpcional || !nMagia) return QByteArray();
    const qint64 nOpcional = nPE + 24;
    const qint64 nDirectorios = nOpcional + (*nMagia == 0x20b ? 112 : 96);
    const auto nRvaRecursos = l.U32(nDirectorios + 2 * 8);
    if (!nRvaRecursos || *nRvaRecursos == 0) return QByteArray();
    const qint64 nSecciones = nOpcional + *nTamOpcional;
    const auto nRecursos = DesplazamientoRva(l, nSecciones, int(*nCuantas), *nRvaRecursos);
    if (!nRecursos) return QByteArray();
    // Type 16 (version), then the first name, then the first language.
    auto e = EntradaRecurso(l, *nRecursos, 0, 16);
    if (!e || !e->second) return QByteArray();
    e = EntradaRecurso(l, *nRecursos, e->first, -1);
    if (!e || !e->second) return QByteArray();
    e = EntradaRecurso(l, *nRecursos, e->first, -1);
    if (!e || e->second) return QByteArray();
    const auto nRvaDatos = l.U32(*nRecursos + e->first), nTam = l.U32(*nRecursos + e->first + 4);
    if (!nRvaDatos || !nTam) return QByteArray();
    const auto nDatos = DesplazamientoRva(l, nSecciones, int(*nCuantas), *nRvaDatos);
    if (!nDatos || *nDatos < 0 || *nDatos > l.b.size() - qint64(*nTam)) return QByteArray();
    return QByteArray(l.b.constData() + *nDatos, qsizetype(*nTam));   // a copy: the image may be mapped
}

QByteArray BloqueELF(const TLector& l)
{
    if (l.b.size() < 64 || l.b[4] != 2 || l.b[5] != 1) return QByteArray();   // 64-bit, little-endian only
    const auto nTabla = l.U64(0x28);
    const auto nTamEntrada = l.U16(0x3A), nCuantas = l.U16(0x3C), nNombres = l.U16(0x3E);
    if (!nTabla || !nTamEntrada || !nCuantas || !nNombres || *nTamEntrada < 64 || *nNombres >= *nCuantas ||
        *nTabla > quint64(l.b.size()))
        return QByteArray();
    const auto seccion = [&](quint32 i) { return qint64(*nTabla) + qint64(i) * qint64(*nTamEntrada); };
    const auto nTextos = l.U64(seccion(*nNombres) + 0x18), nTamTextos = l.U64(seccion(*nNombres) + 0x20);
    if (!nTextos || !nTamTextos || *nTextos > quint64(l.b.size()) || *nTamTextos > quint64(l.b.size()) - *nTextos)
        return QByteArray();
    const QByteArray sBuscado(sSeccionVersion);
    for (quint32 i = 0; i < *nCuantas; ++i) {
        const auto nNombre = l.U32(seccion(i));
        const auto nDatos = l.U64(seccion(i) + 0x18), nTam = l.U64(seccion(i) + 0x20);
        if (!nNombre || !nDatos || !nTam) return QByteArray();
        if (*nNombre >= *nTamTextos) continue;
        const qint64 nIni = qint64(*nTextos + *nNombre);
        const qint64 nFin = l.b.indexOf('\0', nIni);
        if (nFin < 0 || nFin > qint64(*nTextos + *nTamTextos) || l.b.mid(nIni, nFin - nIni) != sBuscado) continue;
        if (*nDatos > quint64(l.b.size()) || *nTam > quint64(l.b.size()) - *nDatos) return QByteArray();
        return QByteArray(l.b.constData() + *nDatos, qsizetype(*nTam));   // a copy: the image may be mapped
    }
    return QByteArray();
}

}   // namespace

QByteArray BloqueVersionDeImagen(const QByteArray& imagen)
{
    const TLector l{imagen};
    if (imagen.startsWith("\x7f" "ELF")) return BloqueELF(l);
    if (!imagen.startsWith("MZ")) return QByteArray();
    const auto nPE = l.U32(0x3C);
    if (!nPE || l.U32(*nPE) != quint32(0x00004550)) return QByteArray();
    return BloquePE(l, *nPE);
}

bool LeerBloqueVersion(const QByteArray& bloque, QString& sCompania, QString& sDescripcion, QString& sVersion,
                       QString& sNombreInterno, QString& sCopyright, QString& sNombreOriginal)
{
    const TLector l{bloque};
    const auto raiz = LeeNodo(l, 0, bloque.size());
    if (!raiz) return false;
    // The translation: the first U.S. English entry, else the last one.
    quint32 nIdioma = 0x0409, nPagina = 0;
    const auto var = Hijo(l, *raiz, QStringLiteral("VarFileInfo"));
    const auto trad = var ? Hijo(l, *var, QStringLiteral("Translation")) : std::nullopt;
    if (trad) {
        const qint64 nEntradas = trad->nLongValor / 4;
        nIdioma = 0;
        for (qint64 i = 0; i < nEntradas; ++i) {
            nIdioma = *l.U16(trad->nValor + i * 4);
            nPagina = *l.U16(trad->nValor + i * 4 + 2);
            if (nIdioma == 0x0409) break;
        }
    }
    const QString sTabla = QStringLiteral("%1%2").arg(nIdioma, 4, 16, QLatin1Char('0')).arg(nPagina, 4, 16, QLatin1Char('0')).toUpper();
    const auto info = Hijo(l, *raiz, QStringLiteral("StringFileInfo"));
    const auto tabla = info ? Hijo(l, *info, sTabla) : std::nullopt;
    const auto valor = [&](const char* sClave) {
        const auto n = tabla ? Hijo(l, *tabla, QLatin1String(sClave)) : std::nullopt;
        return n ? TextoDe(l, *n) : QString();
    };
    sCompania = valor("CompanyName");
    sDescripcion = valor("FileDescription");
    sVersion = valor("FileVersion");
    sNombreInterno = valor("InternalName");
    sCopyright = valor("LegalCopyRight");
    sNombreOriginal = valor("OriginalFileName");
    return true;
}

bool LeerInfoVersion(const QString& sFichero, QString& sCompania, QString& sDescripcion, QString& sVersion,
                     QString& sNombreInterno, QString& sCopyright, QString& sNombreOriginal)
{
    QFile f(sFichero);
    if (!f.open(QIODevice::ReadOnly) || f.size() <= 0) return false;
    // Mapped, not read: a program with its debug sections is large.
    uchar* p = f.map(0, f.size());
    if (!p) return false;
    const QByteArray bloque = BloqueVersionDeImagen(QByteArray::fromRawData(reinterpret_cast<const char*>(p), qsizetype(f.size())));
    if (bloque.isEmpty()) return false;
    return LeerBloqueVersion(bloque, sCompania, sDescripcion, sVersion, sNombreInterno, sCopyright, sNombreOriginal);
}
