// The Excel 97-2003 workbook, read with FreeXL (nothing here writes it).
// FreeXL reads outside its buffers on some damaged files, so it runs in a
// child process of its own, bounded in time, that hands the cells back
// through a file.
#include "platform/LibroExcel.h"

#include <QDataStream>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <freexl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Turns the date and time texts that FreeXL hands out into a day serial. A negative result means
// the text could not be read as a date, and LeerConFreeXL then keeps the text itself.
double SerialDeTexto(const char* p, bool fHora)
{
    const QString s = QString::fromUtf8(p);
    if (fHora) {
        const QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
        // The milliseconds of a day are 86400000, so "06:00:00" gives 0.25.
        return t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : -1;
    }
    const QDate f = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!f.isValid()) return -1;
    double d = double(QDate(1899, 12, 30).daysTo(f));
    // Ten characters of date and one separator come before the time. "2024-01-01 12:00:00" gives
    // 45292 days plus 0.5; a time part that does not parse leaves the plain date.
    if (s.size() > 11) {
        const QTime t = QTime::fromString(s.mid(11), QStringLiteral("HH:mm:ss"));
        if (t.isValid()) d += t.msecsSinceStartOfDay() / 86400000.0;
    }
    return d;
}

}   // namespace

// Under a sanitizer, the child's own fault is the parent's answer, not a
// report of the sanitizer's.
extern "C" void __sanitizer_set_death_callback(void (*)(void)) __attribute__((weak));

namespace {

// Fills the workbook sheet by sheet and leaves it empty on failure. It runs in the child process,
// and sError must come in empty, since the closing step takes any text in it as the reason already
// found.
bool LeerConFreeXL(const QString& sRuta, TLibroExcel& libro, QString& sError)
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
        // The sheet must be made active first: the calls for its dimensions and cells take no
        // sheet number and work on the active one.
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
                // A cell FreeXL cannot deliver is passed over and the rest of the sheet is still
                // read.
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
                    // Dates before 1899-12-30 also come out negative, so they too stay as text.
                    const double d = v.value.text_value ? SerialDeTexto(v.value.text_value, v.type == FREEXL_CELL_TIME) : -1;
                    if (d >= 0) val = {TValorCelda::Fecha, d, {}};
                    else if (v.value.text_value) val = {TValorCelda::Texto, 0, QString::fromUtf8(v.value.text_value)};
                    break;
                }
                default: break;
                }
                // The break leaves only the column loop; fBien set to false is what ends the row
                // and sheet loops.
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

// Layout: sheet count, then for each sheet its name and row count, then for each row its cell
// count and the cells as type, number and text. Recoger reads the same fields in the same order
// and integer widths, so the two must change together.
void Volcar(QDataStream& ds, const TLibroExcel& libro)
{
    ds << quint32(libro.hojas.size());
    for (const auto& h : libro.hojas) {
        ds << h->sNombre << qint32(h->NumFilas());
        for (int r = 0; r < h->NumFilas(); ++r) {
            const auto& fila = h->Fila(r);
            ds << qint32(fila.size());
            for (const TValorCelda& v : fila) ds << quint8(v.tipo) << v.d << v.s;
        }
    }
}

// Rebuilds what Volcar wrote. On false the workbook may be partly filled, and the caller clears
// it.
bool Recoger(QDataStream& ds, TLibroExcel& libro)
{
    quint32 nHojas = 0;
    ds >> nHojas;
    // The status is tested in each loop so that a stream that ends early stops the reading,
    // whatever the counts read from it say.
    for (quint32 i = 0; i < nHojas && ds.status() == QDataStream::Ok; ++i) {
        QString sNombre;
        qint32 nFilas = 0;
        ds >> sNombre >> nFilas;
        THojaLibro& h = libro.NuevaHoja(sNombre);
        for (qint32 r = 0; r < nFilas && ds.status() == QDataStream::Ok; ++r) {
            qint32 nCols = 0;
            ds >> nCols;
            for (qint32 c = 0; c < nCols && ds.status() == QDataStream::Ok; ++c) {
                quint8 t = 0;
                TValorCelda v;
                ds >> t >> v.d >> v.s;
                // A type byte above the last enumerator is brought down to Fecha (4), which keeps
                // the value inside the enum.
                v.tipo = TValorCelda::TTipo(std::min<quint8>(t, TValorCelda::Fecha));
                if (!h.Poner(int(r), int(c), std::move(v))) return false;
            }
        }
    }
    return ds.status() == QDataStream::Ok;
}

}   // namespace

// The parent makes a temporary file and forks; the child reads the workbook and writes the result
// through the inherited descriptor; the parent waits, checks how the child ended and loads the
// cells from the file.
bool LeerLibroXls(const QString& sRuta, TLibroExcel& libro, QString& sError)
{
    libro.hojas.clear();
    QTemporaryFile salida;
    if (!salida.open()) {
        sError = salida.errorString();
        return false;
    }
    const int fd = salida.handle();
    const pid_t pid = fork();
    if (pid < 0) {
        sError = QStringLiteral("no se pudo leer el libro de Excel 97-2003");
        return false;
    }
    if (pid == 0) {
        // The symbol is weak, so its address is null when no sanitizer is linked in; hence the
        // test before the call.
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(nullptr);
        const int nulo = ::open("/dev/null", O_WRONLY);
        if (nulo >= 0) dup2(nulo, STDERR_FILENO);
        TLibroExcel l;
        QString e;
        const bool f = LeerConFreeXL(sRuta, l, e);
        QFile out;
        if (!out.open(fd, QIODevice::WriteOnly)) _exit(3);
        QDataStream ds(&out);
        // The outcome and its reason go ahead of the cells. A workbook that cannot be read is thus
        // still an exit code of 0, with its own message for the parent.
        ds << f << e;
        if (f) Volcar(ds, l);
        out.flush();
        // _exit runs no destructors, so the child's copy of the QTemporaryFile does not remove the
        // file the parent has yet to read. For the same reason the output is flushed by hand just
        // before.
        _exit(ds.status() == QDataStream::Ok ? 0 : 3);
    }
    // The child has at most 30 s.
    int st = 0;
    QElapsedTimer t;
    t.start();
    pid_t w = 0;
    while ((w = waitpid(pid, &st, WNOHANG)) == 0 && t.elapsed() < 30000) QThread::msleep(5);
    if (w == 0) {
        kill(pid, SIGKILL);
        // The blocking wait collects the killed child so that no zombie remains. w stays 0, so the
        // next test reports the timeout as a failure.
        waitpid(pid, &st, 0);
    }
    if (w != pid || !WIFEXITED(st) || WEXITSTATUS(st) != 0) {
        sError = QStringLiteral("el libro de Excel 97-2003 está dañado");
        return false;
    }
    // The file is opened anew because the child's writes moved the offset of the shared
    // descriptor; a new open starts at byte 0.
    QFile in(salida.fileName());
    if (!in.open(QIODevice::ReadOnly)) {
        sError = in.errorString();
        return false;
    }
    QDataStream ds(&in);
    bool f = false;
    ds >> f >> sError;
    if (!f || !Recoger(ds, libro)) {
        if (sError.isEmpty()) sError = QStringLiteral("el libro de Excel 97-2003 está dañado");
        libro.hojas.clear();
        return false;
    }
    return true;
}
