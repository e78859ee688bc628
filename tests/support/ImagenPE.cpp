/*
 * Lays out both fixtures byte by byte in a growing buffer, with lengths and offsets patched in
 * once known. BloqueVersionPrueba nests its blocks by pairs of Abre and Cierra, inner ones closed
 * first, and ImagenPE puts the finished block behind headers and a resource tree.
 */
#include "ImagenPE.h"

namespace {

// Little-endian writer. Alignment counts from the start of b, so a block keeps its padding only if
// it is later placed at a multiple of 4.
struct TEscritor {
    QByteArray b;
    void U16(quint32 v)
    {
        b.append(char(v & 0xFF));
        b.append(char((v >> 8) & 0xFF));
    }
    void U32(quint32 v)
    {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void Alinea()
    {
        while (b.size() % 4) b.append('\0');
    }
    void Texto(const QString& s)
    {
        for (const QChar c : s) U16(c.unicode());
        U16(0);
    }
    // Returns where the block starts, for Cierra. The length goes in as 0 until then. For
    // VS_VERSION_INFO, 6 bytes of header and 32 of key make 38, padded to 40 before the value.
    qsizetype Abre(const QString& sClave, quint32 nLongValor, quint32 nTipo)
    {
        Alinea();
        const qsizetype n = b.size();
        U16(0);
        U16(nLongValor);
        U16(nTipo);
        Texto(sClave);
        Alinea();
        return n;
    }
    // The length leaves out padding after the block: the next Abre adds it, and it counts only in
    // the parent. Just 16 bits are stored.
    void Cierra(qsizetype n)
    {
        const qsizetype nLong = b.size() - n;
        b[n] = char(nLong & 0xFF);
        b[n + 1] = char((nLong >> 8) & 0xFF);
    }
    void PonU32(qsizetype n, quint32 v)
    {
        for (int i = 0; i < 4; ++i) b[n + i] = char((v >> (8 * i)) & 0xFF);
    }
};

}   // namespace

QByteArray BloqueVersionPrueba(const QList<QPair<quint16, quint16>>& traducciones, const QList<TTablaVersion>& tablas,
                               bool fConLista)
{
    TEscritor w;
    const qsizetype raiz = w.Abre(QStringLiteral("VS_VERSION_INFO"), 52, 0);
    // This word and the twelve zeros fill the 52 bytes announced to Abre.
    w.U32(0xFEEF04BD);
    for (int i = 0; i < 12; ++i) w.U32(0);
    const qsizetype info = w.Abre(QStringLiteral("StringFileInfo"), 0, 1);
    for (const TTablaVersion& t : tablas) {
        const qsizetype tabla = w.Abre(t.sClave, 0, 1);
        for (const auto& [k, v] : t.valores) {
            // Text values are measured in UTF-16 units with the terminator, not bytes: "1.0" gives
            // 4.
            const qsizetype n = w.Abre(k, quint32(v.size() + 1), 1);
            w.Texto(v);
            w.Cierra(n);
        }
        w.Cierra(tabla);
    }
    w.Cierra(info);
    if (!fConLista) {
        w.Cierra(raiz);
        return w.b;
    }
    const qsizetype var = w.Abre(QStringLiteral("VarFileInfo"), 0, 1);
    const qsizetype trad = w.Abre(QStringLiteral("Translation"), quint32(traducciones.size() * 4), 0);
    for (const auto& [nIdioma, nPagina] : traducciones) {
        w.U16(nIdioma);
        w.U16(nPagina);
    }
    w.Cierra(trad);
    w.Cierra(var);
    w.Cierra(raiz);
    return w.b;
}

QByteArray ImagenPE(const QByteArray& bloque)
{
    // The section sits at 0x1000 in memory but at 0x200 in the file.
    constexpr quint32 nRvaSeccion = 0x1000, nDatosSeccion = 0x200;
    TEscritor w;
    w.b = QByteArray(0x40, '\0');
    w.b[0] = 'M';
    w.b[1] = 'Z';
    w.PonU32(0x3C, 0x40);
    w.b.append("PE\0\0", 4);
    // COFF header: x64, one section, a PE32+ optional header of 240 bytes.
    w.U16(0x8664);
    w.U16(1);
    w.U32(0);
    w.U32(0);
    w.U32(0);
    w.U16(240);
    w.U16(0x22);
    const qsizetype nOpcional = w.b.size();
    w.b.append(QByteArray(240, '\0'));
    w.b[nOpcional] = char(0x0b);
    w.b[nOpcional + 1] = char(0x02);
    w.PonU32(nOpcional + 108, 16);   // data directories
    // 0x58 is three directories of 24 bytes plus a data entry of 16.
    const quint32 nTamRecursos = 0x58 + quint32(bloque.size());
    w.PonU32(nOpcional + 112 + 2 * 8, nRvaSeccion);
    w.PonU32(nOpcional + 112 + 2 * 8 + 4, nTamRecursos);
    // The section table.
    w.b.append(".rsrc\0\0\0", 8);
    w.U32(nTamRecursos);
    w.U32(nRvaSeccion);
    w.U32(nTamRecursos);
    w.U32(nDatosSeccion);
    w.b.append(QByteArray(16, '\0'));
    // Headers take 368 bytes, so 144 zeros bring the data to 0x200.
    w.b.append(QByteArray(int(nDatosSeccion) - int(w.b.size()), '\0'));
    // Type 16, name 1, language 0x409, then the data entry and the block.
    const auto directorio = [&w](quint32 nId, quint32 nDestino) {
        w.U32(0);
        w.U32(0);
        w.U32(0);
        w.U16(0);
        w.U16(1);
        w.U32(nId);
        w.U32(nDestino);
    };
    // The high bit marks an offset to another directory; the third level lacks it and points to
    // the data entry at 0x48.
    directorio(16, 0x80000000u | 0x18);
    directorio(1, 0x80000000u | 0x30);
    directorio(0x409, 0x48);
    // Unlike the offsets above, this one is an RVA, not relative to the section.
    w.U32(nRvaSeccion + 0x58);
    w.U32(quint32(bloque.size()));
    w.U32(0);
    w.U32(0);
    w.b.append(bloque);
    return w.b;
}
