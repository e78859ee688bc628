/*
 * Puts the selected cells of a grid into a new workbook. CopiaSeleccion builds a smaller cell
 * store, NombreExportacionExcel makes a file name and a kind out of the title, and
 * ExportarSeleccionExcel passes both to TMsExcel, which saves the book or, without a name, shows
 * it. An empty string returned means that the export did not complete.
 */
#include "platform/ExportarExcel.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "platform/AbrirDocumento.h"
#include "platform/CeldasGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TMsExcel.h"

#include <QFileInfo>

// Each index is tested once, so a fixed column that is also selected is not copied twice. With one
// fixed column and columns 3 to 4 selected, cols is 0, 3, 4.
TCeldasGrid CopiaSeleccion(const TCeldasGrid& grid, const TRectGrid& sel)
{
    std::vector<int> cols, filas;
    for (int c = 0; c < grid.ColCount(); ++c)
        if (c < grid.FixedCols() || (c >= sel.Left && c <= sel.Right)) cols.push_back(c);
    for (int r = 0; r < grid.RowCount(); ++r)
        if (r < grid.FixedRows() || (r >= sel.Top && r <= sel.Bottom)) filas.push_back(r);
    TCeldasGrid copia(int(cols.size()), int(filas.size()));
    copia.SetFixedCols(std::min(grid.FixedCols(), int(cols.size())));
    copia.SetFixedRows(std::min(grid.FixedRows(), int(filas.size())));
    for (size_t i = 0; i < cols.size(); ++i)
        for (size_t j = 0; j < filas.size(); ++j) {
            QString s = grid.Cell(cols[i], filas[j]);
            s.replace(u'\r', u'\n');
            copia.SetCell(int(i), int(j), s);
        }
    return copia;
}

// For "datos/Tab.A=B.xls" the folder "datos/" is set aside, the name becomes "A B.xls", nTipo 1,
// and the result is "datos/A B". A name that ends up empty gives an empty result, which the export
// treats as no name.
QString NombreExportacionExcel(const QString& sTitulo, int& nTipo)
{
    nTipo = 2;
    if (sTitulo.isEmpty()) return QString();
    // Without a bar this is -1, so the folder is empty and the name is the whole title.
    const qsizetype nBarra = std::max(sTitulo.lastIndexOf(u'/'), sTitulo.lastIndexOf(u'\\'));
    const QString sCarpeta = sTitulo.left(nBarra + 1);
    QString s = sTitulo.mid(nBarra + 1);
    ReemplazarTodo(s, QStringLiteral("="), QStringLiteral(" "));
    ReemplazarTodo(s, QStringLiteral("["), QStringLiteral(" "));
    ReemplazarTodo(s, QStringLiteral("]"), QStringLiteral(" "));
    ReemplazarTodo(s, QStringLiteral("Tab."), QString());
    s = s.trimmed();
    const QString sExt = QFileInfo(s).suffix();
    if (s.size() > 200) {
        // The dot counts with the extension: a 250-character name ending in ".xlsx" keeps its
        // first 195 characters and these 5.
        const qsizetype nExt = sExt.isEmpty() ? 0 : sExt.size() + 1;
        s = s.left(200 - nExt).trimmed() + s.right(nExt);
    }
    // The extensions as written: another one, ".XLSX" too, stays in the name.
    if (sExt == QLatin1String("xls")) {
        nTipo = 1;
        s.chop(4);
    } else if (sExt == QLatin1String("xlsx")) {
        s.chop(5);
    }
    return s.isEmpty() ? QString() : sCarpeta + s;
}

QString ExportarSeleccionExcel(const TCeldasGrid& grid, const TRectGrid& sel, const QString& sTitulo)
{
    if (sel.Left == sel.Right && sel.Top == sel.Bottom) {
        MostrarMensajeAviso(Tr("Ha de seleccionar un conjunto de celdas"), QStringLiteral("MS-Excel"));
        return QString();
    }
    TMsExcel Excel;
    const TCeldasGrid copia = CopiaSeleccion(grid, sel);
    int nTipo = 2;
    const QString sNom = NombreExportacionExcel(sTitulo, nTipo);
    Excel.NuevoDoc();
    if (!Excel.ExportarTabla(copia)) return QString();
    if (sNom.isEmpty()) {
        if (!Excel.Mostrar()) {
            MostrarMensajeAviso(Tr("No se pudo abrir el libro: %1").arg(Excel.sError), QStringLiteral("MS-Excel"));
            return QString();
        }
        return Excel.sNomDoc;
    }
    const QString sRuta = NombreLibroXlsx(sNom);
    if (!Excel.GuardarDoc(sNom, nTipo)) {
        MostrarMensajeAviso(Tr("No se pudo guardar el libro %1: %2").arg(sRuta, Excel.sError), QStringLiteral("MS-Excel"));
        return QString();
    }
    Excel.Cerrar();
    return sRuta;
}

QString ExportarSeleccionExcel(const TAdvStringGrid& grid, const QString& sTitulo)
{
    return ExportarSeleccionExcel(grid.Celdas(), grid.Selection(), sTitulo);
}

bool AbrirDocExcel(const QString& sFich, TMsExcel& Excel)
{
    if (!Excel.Conectado) return false;
    return Excel.AbrirDoc(sFich);
}
