// The Excel 97-2003 workbook, read with FreeXL (nothing here writes it).
#include "platform/LibroExcel.h"

#include <QDateTime>
#include <QFile>
#include <freexl.h>

namespace {

double SerialDeTexto(const char* p, bool fHora)
{
    const QString s = QString::fromUtf8(p);
    if (fHora) {
        const QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
        return t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : -1;
    }
    const QDate f = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!f.isValid()) return -1;
    double d = double(QDate(1899, 12, 30).daysTo(f));
    if (s.size() > 11) {
        const QTime t = QTime::fromString(s.mid(11), QStringLiteral("HH:mm:ss"));
        if (t.isValid()) d += t.msecsSinceStartOfDay() / 86400000.0;
    }
    return d;
}

}   // namespace

bool LeerLibroXls(const QString& sRuta, TLibroExcel& libro, QString& sError)
{
    libro.hojas.clear();
    const void* x = nullptr;
    const QByteArray ruta = QFile::encodeName(sRuta);
    if (freexl_open(ruta.constData(), &x) != FREEXL_OK) {
        if (x) freexl_close(x);
        sError = QStringLiteral("no es un libro de Excel 97-2003 legible");
        return false;
    }
    unsigned int nHojas = 0;
    bool fBien = freexl_get_info(x, FREEXL_BIFF_SHEET_COUNT, &nHojas) == FREEXL_OK;
    for (unsigned short i = 0; fBien && i < nHojas; ++i) {
        const char* nom = nullptr;
        if (freexl_get_worksheet_name(x, i, &nom) != FREEXL_OK || freexl_select_active_worksheet(x, i) != FREEXL_OK) {
            fBien = false;
            break;
        }
        THojaLibro& h = libro.NuevaHoja(nom ? QString::fromUtf8(nom) : QString());
        unsigned int nFilas = 0;
        unsigned short nCols = 0;
        if (freexl_worksheet_dimensions(x, &nFilas, &nCols) != FREEXL_OK) {
            fBien = false;
            break;
        }
        // The format's own limits: 65,536 rows of 256 columns.
        nFilas = std::min(nFilas, 65536u);
        nCols = std::min<unsigned short>(nCols, 256);
        for (unsigned int r = 0; fBien && r < nFilas; ++r)
            for (unsigned short c = 0; c < nCols; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(x, r, c, &v) != FREEXL_OK) continue;
                TValorCelda val;
                switch (v.type) {
                case FREEXL_CELL_INT: val = {TValorCelda::Numero, double(v.value.int_value), {}}; break;
                case FREEXL_CELL_DOUBLE: val = {TValorCelda::Numero, v.value.double_value, {}}; break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    val = {TValorCelda::Texto, 0, QString::fromUtf8(v.value.text_value ? v.value.text_value : "")};
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: {
                    const double d = v.value.text_value ? SerialDeTexto(v.value.text_value, v.type == FREEXL_CELL_TIME) : -1;
                    if (d >= 0) val = {TValorCelda::Fecha, d, {}};
                    else if (v.value.text_value) val = {TValorCelda::Texto, 0, QString::fromUtf8(v.value.text_value)};
                    break;
                }
                default: break;
                }
                if (!h.Poner(int(r), int(c), std::move(val))) {
                    sError = QStringLiteral("la hoja %1 es demasiado grande").arg(h.sNombre);
                    fBien = false;
                    break;
                }
            }
    }
    freexl_close(x);
    if (!fBien) {
        if (sError.isEmpty()) sError = QStringLiteral("el libro de Excel 97-2003 está dañado");
        libro.hojas.clear();
    }
    return fBien;
}
