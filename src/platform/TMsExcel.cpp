/*
 * Holds a workbook in memory and fills, reads and saves it. Hoja points into the sheets that
 * Libros owns, so whatever empties or replaces those sheets has to reset it. InsStr, InsTitulo and
 * ExportarTabla start a new workbook when no sheet is current, and ExportarTabla writes its cells
 * through InsStr after setting the sheet's formats. Failures of reading and writing return false.
 */
#include "platform/TMsExcel.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Progreso.h"
#include "common/Traduccion.h"
#include "platform/AbrirDocumento.h"
#include "platform/CeldasGrid.h"

#include <QFileInfo>

// The replacements run in this order: "Ventas [A=B]" turns into "Ventas  A B", then "Ventas__A_B"
// and at last "Ventas_A_B". The cut to 20 characters comes before blanks become underscores.
QString LimpiarNombreHoja(const QString& sTitulo)
{
    QString s = sTitulo;
    ReemplazarTodo(s, QStringLiteral("."), QString());
    ReemplazarTodo(s, QStringLiteral("="), QStringLiteral(" "));
    ReemplazarTodo(s, QStringLiteral("["), QStringLiteral(" "));
    ReemplazarTodo(s, QStringLiteral("]"), QStringLiteral(" "));
    ReemplazarTodo(s, QStringLiteral(":"), QString());
    ReemplazarTodo(s, QStringLiteral("Tab"), QString());
    s = s.trimmed().left(20);
    ReemplazarTodo(s, QStringLiteral(" "), QStringLiteral("_"));
    ReemplazarTodo(s, QStringLiteral("__"), QStringLiteral("_"));
    return s;
}

QString NombreLibroXlsx(const QString& sNom)
{
    return NombreOpenXml(sNom, QStringLiteral("xls"), QStringLiteral("xlsx"));
}

void TMsExcel::NuevoDoc()
{
    Libros.hojas.clear();
    Hoja = &Libros.NuevaHoja(QStringLiteral("Hoja1"));
}

void TMsExcel::NuevaHoja()
{
    // As Excel does: before the current sheet, and current itself.
    size_t i = 0;
    while (i < Libros.hojas.size() && Libros.hojas[i].get() != Hoja) ++i;
    // With no current sheet in the book, the new one goes to the front.
    if (i == Libros.hojas.size()) i = 0;
    auto h = std::make_unique<THojaLibro>();
    // Numbering starts one past the sheet count and goes on while the name is taken: with Hoja1
    // and Hoja3 it tries Hoja3, then settles on Hoja4.
    int n = int(Libros.hojas.size()) + 1;
    auto usado = [&](const QString& s) {
        for (const auto& x : Libros.hojas)
            if (x->sNombre.compare(s, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    while (usado(QStringLiteral("Hoja%1").arg(n))) ++n;
    h->sNombre = QStringLiteral("Hoja%1").arg(n);
    // Taken before the move; the sheet stays at the same address when its owner goes into the
    // vector.
    Hoja = h.get();
    Libros.hojas.insert(Libros.hojas.begin() + qsizetype(i), std::move(h));
}

bool TMsExcel::AbrirDoc(const QString& sNom)
{
    // Dropped before Libros is read into, so that a failure leaves no pointer to an old sheet.
    Hoja = nullptr;
    if (!LeerLibro(sNom, Libros, sError)) return false;
    Hoja = Libros.hojas.front().get();
    sNomDoc = sNom;
    return true;
}

bool TMsExcel::GuardarDoc(const QString& sNom, int)
{
    const QString sRuta = NombreLibroXlsx(sNom);
    if (!EscribirLibroXlsx(sRuta, Libros, sError)) return false;
    sNomDoc = QFileInfo(sRuta).fileName();
    return true;
}

bool TMsExcel::Mostrar()
{
    const QString sRuta = NombreTemporalDocumento(QStringLiteral(".xlsx"));
    if (sRuta.isEmpty() || !EscribirLibroXlsx(sRuta, Libros, sError)) return false;
    sNomDoc = sRuta;
    return AbrirConProgramaDelEscritorio(sRuta);
}

void TMsExcel::Cerrar()
{
    Libros.hojas.clear();
    Hoja = nullptr;
}

bool TMsExcel::InsStr(int nI, int nJ, const QString& sCad)
{
    if (!Hoja) NuevoDoc();
    if (sCad.size() > nMaxTextoCelda) {
        sError = QStringLiteral("texto de más de %1 caracteres").arg(nMaxTextoCelda);
        return false;
    }
    TValorCelda v{TValorCelda::Texto, 0, sCad};
    // The format is asked first, so "007" in a text-formatted line stays text whatever
    // NumeroExacto would say.
    if (!Hoja->Formato(nI - 1, nJ - 1).fTexto && NumeroExacto(sCad, v.d)) {
        v.tipo = TValorCelda::Numero;
        v.s.clear();
    }
    if (sCad.isEmpty()) v = {};
    return Hoja->Poner(nI - 1, nJ - 1, std::move(v));
}

void TMsExcel::InsTitulo(const QString& sCad)
{
    if (sCad.isEmpty()) return;
    if (!Hoja) NuevoDoc();
    Hoja->sNombre = LimpiarNombreHoja(sCad).left(30);
}

namespace {

QString NombreColumna(int c)
{
    QString s;
    // Columns count from 0 and letters have no zero, hence the c - 1: column 26 becomes 27, which
    // gives A, then 26 / 26 = 1 gives another A, so "AA".
    for (++c; c > 0; c = (c - 1) / 26) s.prepend(QChar(u'A' + (c - 1) % 26));
    return s;
}

QString TextoExportado(const QString& s)
{
    QString t = s.trimmed();
    t.replace(u'\r', u'\n');
    return t;
}

}   // namespace

bool TMsExcel::ExportarTabla(const TCeldasGrid& grid)
{
    if (!Hoja) NuevoDoc();
    // A text longer than a cell holds refuses the whole sheet before anything is written.
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            if (TextoExportado(grid.Cell(c, r)).size() > nMaxTextoCelda) {
                MostrarMensajeAviso(Tr("El texto de la celda %1 tiene más de 32767 caracteres y no cabe en una celda de Excel")
                                        .arg(NombreColumna(c) + QString::number(r + 1)),
                                    QStringLiteral("MS-Excel"));
                return false;
            }
    ProgresoMostrar(Tr("Exportando a Microsoft Excel"), grid.RowCount());
    const int nCols = grid.ColCount();
    Hoja->formatoColumnas.assign(size_t(nCols), TFormatoLinea{});
    Hoja->formatoFilas.assign(size_t(grid.FixedRows()), TFormatoLinea{});
    // Formats come before the cells, because InsStr asks the sheet's format whether a cell is kept
    // as text.
    for (int i = 0; i < grid.FixedCols() && i < nCols; ++i) Hoja->formatoColumnas[size_t(i)] = {true, true, false, false};
    for (int j = 0; j < grid.FixedRows(); ++j) Hoja->formatoFilas[size_t(j)] = {true, true, false, false};
    Hoja->nFilasFijas = grid.FixedRows();
    Hoja->nColumnasFijas = grid.FixedCols();
    std::vector<qsizetype> anchos(size_t(nCols), 0);
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < nCols; ++c) {
            const QString t = TextoExportado(grid.Cell(c, r));
            if (t.isEmpty()) continue;
            InsStr(r + 1, c + 1, t);
            // The width follows the longest line of a cell, not its whole text.
            for (const QStringView l : QStringView(t).split(u'\n')) anchos[size_t(c)] = std::max(anchos[size_t(c)], l.size());
        }
        ProgresoInc();
    }
    Hoja->anchos.assign(size_t(nCols), -1.0);
    for (int k = 0; k < nCols; ++k) {
        if (k > 0) Hoja->formatoColumnas[size_t(k)].fDerecha = true;
        // A column without text keeps -1. Otherwise one character of margin is added: a longest
        // line of 49 gives 50 and no wrapping, one of 60 gives 61, is held at 50 and wraps.
        if (anchos[size_t(k)] == 0) continue;
        const double w = double(anchos[size_t(k)]) + 1.0;
        Hoja->anchos[size_t(k)] = std::min(w, 50.0);
        if (w > 50.0) Hoja->formatoColumnas[size_t(k)].fAjuste = true;
    }
    ProgresoCerrar();
    return true;
}
