#include "platform/HojaXlsx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <xlsxwriter.h>

bool EscribirHojaXlsx(const QString& sRuta, const TCeldasGrid& celdas, const TOpcionesHojaXlsx& o, QString& sError)
{
    const QFileInfo fi(sRuta);
    if (fi.fileName().isEmpty()) {
        sError = QStringLiteral("nombre de fichero vacío");
        return false;
    }
    // A name beside the target, so that the final rename stays on one disk.
    QString sTemp;
    {
        QTemporaryFile t(fi.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.xlsx").arg(fi.fileName())));
        if (!t.open()) {
            sError = t.errorString();
            return false;
        }
        sTemp = t.fileName();
    }
    const QByteArray temp = QFile::encodeName(sTemp);
    lxw_workbook* libro = workbook_new(temp.constData());
    if (!libro) {
        QFile::remove(sTemp);
        sError = QStringLiteral("no se puede crear el libro");
        return false;
    }
    const QByteArray hoja = o.sHoja.toUtf8();
    lxw_worksheet* h = workbook_add_worksheet(libro, hoja.constData());
    lxw_error err = h ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (int r = 0; r < celdas.RowCount() && err == LXW_NO_ERROR; ++r)
        for (int c = 0; c < celdas.ColCount() && err == LXW_NO_ERROR; ++c) {
            const QString& s = celdas.Cell(c, r);
            if (o.fnPaso) o.fnPaso();
            if (s.isEmpty()) continue;
            bool fNumero = false;
            const double d = std::find(o.columnasNumero.begin(), o.columnasNumero.end(), c) != o.columnasNumero.end()
                                 ? s.toDouble(&fNumero)
                                 : 0.0;
            if (fNumero) {
                err = worksheet_write_number(h, lxw_row_t(r), lxw_col_t(c), d, nullptr);
            } else {
                const QByteArray u = s.toUtf8();
                err = worksheet_write_string(h, lxw_row_t(r), lxw_col_t(c), u.constData(), nullptr);
            }
        }
    const lxw_error errCierre = workbook_close(libro);
    if (err == LXW_NO_ERROR) err = errCierre;
    if (err != LXW_NO_ERROR) {
        QFile::remove(sTemp);
        sError = QString::fromUtf8(lxw_strerror(err));
        return false;
    }
    // rename() replaces the target in one step.
    if (std::rename(temp.constData(), QFile::encodeName(fi.absoluteFilePath()).constData()) != 0) {
        QFile::remove(sTemp);
        sError = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}
