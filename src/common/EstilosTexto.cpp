/*
 * Turns stored style values into CSS texts and fills the font and zoom lists in gComun. Font
 * lookups use the list in gComun and fall back on the fixed one, while both colour texts share one
 * digit routine and differ only in their prefix.
 */
#include "common/EstilosTexto.h"

#include "common/Globales.h"

#include <iterator>

namespace {
// Red sits in the lowest byte, so the digit pairs are taken from the end: 255 is padded to
// "0000FF" and comes out as "FF0000".
QString digitosRGB(TColor nColor)
{
    const QString s = QString::number(quint32(nColor), 16).toUpper().rightJustified(6, QLatin1Char('0'));
    return s.mid(4, 2) + s.mid(2, 2) + s.mid(0, 2);
}
}

const QStringList& FuentesWeb()
{
    static const QStringList lista = {
        QStringLiteral("Arial, Helvetica, sans-serif"),
        QStringLiteral("\"Arial Black\", Gadget, sans-serif"),
        QStringLiteral("\"Arial Narrow\", sans-serif"),
        QStringLiteral("Century Gothic, sans-serif"),
        QStringLiteral("Copperplate / Copperplate Gothic Light, sans-serif"),
        QStringLiteral("\"Courier New\",Courier,monospace"),
        QStringLiteral("Georgia, Serif"),
        QStringLiteral("Gill Sans / Gill Sans MT, sans-serif"),
        QStringLiteral("Impact, Charcoal, sans-serif"),
        QStringLiteral("\"Lucida Console\", Monaco, monospace"),
        QStringLiteral("\"Lucida Sans Unicode\", \"Lucida Grande\", sans-serif"),
        QStringLiteral("\"Palatino Linotype\", \"Book Antiqua\", Palatino, serif"),
        QStringLiteral("Tahoma, Geneva, sans-serif"),
        QStringLiteral("\"Times New Roman\",Times,serif"),
        QStringLiteral("\"Trebuchet MS\", Helvetica, sans-serif"),
        QStringLiteral("Verdana, Geneva, sans-serif"),
    };
    return lista;
}

void CrearListaFuentes() { gComun.slFuentes = FuentesWeb(); }

QString RetornaFamiliaFuente(const QString& sFuente)
{
    // Before CrearListaFuentes the fixed list stands in.
    const QStringList& lista = gComun.slFuentes.isEmpty() ? FuentesWeb() : gComun.slFuentes;
    if (!sFuente.isEmpty())
        for (const QString& s : lista)
            if (s.contains(sFuente)) return s;
    return lista.first();
}

void CrearListaZoom()
{
    // Split at ';' because the comma is the decimal mark inside the numbers.
    gComun.slZoom = QStringLiteral("0,25;0,33;0,5;0,67;0,75;0,9;1;1,10;1,25;1,5;1,75;2;2,5;3;4;5").split(QLatin1Char(';'));
}

QString TipoBordeaCSS(int nTipo)
{
    static const char* const palabras[] = {"none", "solid", "dotted", "dashed", "double",
                                           "groove", "ridge", "inset", "outset"};
    if (nTipo < 0 || nTipo >= int(std::size(palabras))) return QString();
    return QString::fromLatin1(palabras[nTipo]);
}

QString NormalizarNombreEstilo(const QString& sNombre)
{
    QString s = sNombre;
    // Blanks go first, so that a digit behind them is seen as leading: " 1 a.b" becomes "1a.b",
    // "1a_b" and finally "_1a_b".
    s.remove(QLatin1Char(' '));
    s.replace(QLatin1Char('.'), QLatin1Char('_'));
    if (!s.isEmpty() && s.front() >= QLatin1Char('0') && s.front() <= QLatin1Char('9')) s.prepend(QLatin1Char('_'));
    return s;
}

QString ColoraHex(TColor nColor) { return QStringLiteral("0x") + digitosRGB(nColor); }

QString ColoraHTML(TColor nColor) { return QLatin1Char('#') + digitosRGB(nColor); }
