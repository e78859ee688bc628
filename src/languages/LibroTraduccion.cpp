#include "languages/LibroTraduccion.h"

#include "platform/ExportarExcel.h"
#include "platform/LibroExcel.h"
#include "platform/TMsExcel.h"

namespace {

void Hojas(const TLibroExcel& libro, QList<THojaTraduccion>& hojas)
{
    hojas.clear();
    for (const auto& h : libro.hojas) {
        THojaTraduccion t;
        t.sNombre = h->sNombre;
        h->CopiarACeldas(t.celdas);
        hojas.append(std::move(t));
    }
}

}   // namespace

QString EscribirLibroTraduccion(const QString& sRuta, const TCeldasGrid& rejilla)
{
    TRectGrid todo;
    todo.Right = std::max(0, rejilla.ColCount() - 1);
    todo.Bottom = std::max(0, rejilla.RowCount() - 1);
    return ExportarSeleccionExcel(rejilla, todo, sRuta);
}

bool LeerLibroTraduccion(const QString& sRuta, QList<THojaTraduccion>& hojas, QString& sError)
{
    hojas.clear();
    TMsExcel Excel;
    if (!AbrirDocExcel(sRuta, Excel)) {
        sError = Excel.sError;
        return false;
    }
    Hojas(Excel.Libros, hojas);
    return true;
}

bool LeerLibroTraduccion(const QByteArray& datos, QList<THojaTraduccion>& hojas, QString& sError)
{
    hojas.clear();
    TLibroExcel libro;
    if (!LeerLibroXlsx(datos, libro, sError)) return false;
    Hojas(libro, hojas);
    return true;
}
