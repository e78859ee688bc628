/*
 * Writes log lines, converts text to and from Windows-1252 and reads and writes byte files, then
 * compares the exact bytes left in a temporary program folder. Logging depends on
 * gComun.fLogActivo and on one open log shared by the whole process: EscribirLog switches it when
 * another file is named, RutaLogAbierto tells which one is open and CerrarLog ends it. The file
 * tests cover plain, replacing and batched writes, with failures reported as EErrorArchivo
 * carrying the path.
 */
#include "common/Codificacion.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <thread>
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {
// Splits at LF only, so each line keeps its CR and the tests can check it. The empty piece after a
// final LF is dropped: "a\r\nb\r\n" gives "a\r" and "b\r", and empty content gives no lines.
QList<QByteArray> lineas(const QByteArray& contenido)
{
    QList<QByteArray> l = contenido.split('\n');
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}
}

TEST(Log, OffWritesNothing)
{
    TCarpetaProgramaTemporal dir;
    // The test does not set gComun.fLogActivo, so it relies on the flag being off at this point.
    EscribirLog("", "x");
    EscribirLog("cierra.log", "x");
    EXPECT_FALSE(QFile::exists(dir.Archivo("guarda.log")));
    EXPECT_FALSE(QFile::exists(dir.Archivo("cierra.log")));
    EXPECT_EQ(RutaLogAbierto(), "");
}

TEST(Log, LineFormatTargetsAndSwitching)
{
    TCarpetaProgramaTemporal dir;
    gComun.fLogActivo = true;
    EscribirLog("", QString::fromUtf8("año €"));
    EscribirLog("", "dos");
    EXPECT_EQ(RutaLogAbierto(), dir.Archivo("guarda.log"));
    const QList<QByteArray> l = lineas(dir.Leer("guarda.log"));
    ASSERT_EQ(l.size(), 2);
    // The pattern has no end anchor because only date, time and tabs are matched here; the text
    // after them is compared below.
    const QRegularExpression forma(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}\\t\\d\\d:\\d\\d:\\d\\d:\\d{3}\\t"));
    EXPECT_TRUE(forma.match(QString::fromLatin1(l[0])).hasMatch()) << l[0].constData();
    EXPECT_TRUE(l[0].endsWith("\ta\xf1o \x80\r"));   // Windows-1252, CR LF
    EXPECT_TRUE(l[1].endsWith("\tdos\r"));

    // A bare name lies in the program folder; a path is taken as given.
    EscribirLog("cierra.log", "c");
    EXPECT_EQ(RutaLogAbierto(), dir.Archivo("cierra.log"));
    // The folder sub is not there yet. The path has a backslash, and the same file is read further
    // down with a forward slash.
    EscribirLog(dir.Archivo("sub\\otro.log"), "no hay carpeta");
    EXPECT_EQ(RutaLogAbierto(), "");   // failure: nothing open, nothing raised
    QDir().mkpath(dir.Archivo("sub"));
    EscribirLog(dir.Archivo("sub\\otro.log"), "ahora si");
    // One line only: the text of the failed attempt was not kept for later.
    EXPECT_EQ(lineas(dir.Leer("sub/otro.log")).size(), 1);
    EXPECT_EQ(lineas(dir.Leer("cierra.log")).size(), 1);
    // Closes the log before dir goes out of scope, so that no file of the temporary folder is
    // still open then.
    CerrarLog();
}

TEST(Log, SizeLimitAppliesWhenSwitching)
{
    struct Caso { qint64 nTam; bool fVaciado; };
    // The limit itself is still allowed: a file of exactly nMaxTamLog bytes is kept and extended,
    // one byte more and it is emptied.
    for (const Caso c : {Caso{nMaxTamLog, false}, Caso{nMaxTamLog + 1, true}}) {
        TCarpetaProgramaTemporal dir;
        gComun.fLogActivo = true;
        // The file must have its size before the first EscribirLog, since the limit is applied
        // when the log is opened.
        dir.Escribir("guarda.log", QByteArray(c.nTam, 'x'));
        EscribirLog("", "linea");
        const qint64 nTam = QFileInfo(dir.Archivo("guarda.log")).size();
        // The placeholder text is as long as a real line: 10 for the date, 12 for the time, two
        // tabs, 5 letters and CR LF, 31 bytes in all.
        const qint64 nLinea = qint64(QByteArray("dd.mm.yyyy\thh:nn:ss:zzz\tlinea\r\n").size());
        EXPECT_EQ(nTam, c.fVaciado ? nLinea : c.nTam + nLinea) << c.nTam;
        // While it stays the open log it keeps growing.
        EscribirLog("", "linea");
        EXPECT_EQ(QFileInfo(dir.Archivo("guarda.log")).size(), nTam + nLinea);
        // Without closing, the next round would not start from a log that has yet to be opened.
        CerrarLog();
    }
}

TEST(Log, TwoThreadsWriteWholeLines)
{
    TCarpetaProgramaTemporal dir;
    gComun.fLogActivo = true;
    const int n = 400;
    // The long filler makes each line more than 200 bytes, so pieces of two lines mixed together
    // would not match the pattern below.
    const QString sRelleno(200, QLatin1Char('z'));
    auto escribir = [&](const char* sQuien, const QString& sArchivo) {
        for (int i = 0; i < n; ++i) EscribirLog(sArchivo, QString::fromLatin1(sQuien) + QString::number(i) + sRelleno);
    };
    // The second thread alternates files, so the open log switches under the first.
    std::thread a(escribir, "A", QString());
    std::thread b([&] {
        // Odd i goes to the default guarda.log and even i to otro.log, so this thread asks for a
        // switch at each step.
        for (int i = 0; i < n; ++i) EscribirLog(i % 2 ? QString() : QStringLiteral("otro.log"), "B" + QString::number(i) + sRelleno);
    });
    // Both threads capture locals by reference and must be finished before the log is closed and
    // the files are read.
    a.join();
    b.join();
    CerrarLog();
    const QRegularExpression forma(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}\\t\\d\\d:\\d\\d:\\d\\d:\\d{3}\\t[AB]\\d+z{200}\\r$"));
    int nTotal = 0;
    for (const char* f : {"guarda.log", "otro.log"})
        for (const QByteArray& l : lineas(dir.Leer(f))) {
            EXPECT_TRUE(forma.match(QString::fromLatin1(l)).hasMatch()) << l.constData();
            ++nTotal;
        }
    // All 800 lines must be there, whichever file they went to: none may be lost while the log
    // switches.
    EXPECT_EQ(nTotal, 2 * n);
}

TEST(Codificacion, Windows1252BothWays)
{
    struct Caso { const char* sUtf8; QByteArray bytes; };
    // Each pair is checked in both directions. The five bytes without a character in the code page
    // map to the control of the same number, 0x81 to U+0081, so they survive a round trip.
    const Caso casos[] = {
        {"abc", "abc"},
        {"ñÁü", "\xf1\xc1\xfc"},
        {"€‚ƒ„…Œœ™Ÿ", "\x80\x82\x83\x84\x85\x8c\x9c\x99\x9f"},
        {"\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d", "\x81\x8d\x8f\x90\x9d"},   // undefined bytes
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(AWindows1252(QString::fromUtf8(c.sUtf8)), c.bytes) << c.sUtf8;
        EXPECT_EQ(DeWindows1252(c.bytes), QString::fromUtf8(c.sUtf8)) << c.sUtf8;
    }
    // Outside the code page: one '?' per character, also beyond the BMP.
    EXPECT_EQ(AWindows1252(QString::fromUtf8("aāЖ\xF0\x9F\x98\x80" "b")), QByteArray("a???b"));
}

TEST(BytesArchivo, ReadsWholeFilesInBlocks)
{
    TCarpetaProgramaTemporal dir;
    // Sizes lie on and around multiples of 1024, with the empty file as the lower end.
    for (int n : {0, 1, 1023, 1024, 1025, 2048, 5000}) {
        QByteArray b(n, '\0');
        // As 7 is odd, the pattern runs through all 256 byte values before it repeats, zero, CR
        // and LF included.
        for (int i = 0; i < n; ++i) b[i] = char(i * 7);
        dir.Escribir("f.bin", b);
        EXPECT_EQ(LeerArchivoBytes(dir.Archivo("f.bin")), b) << n;
    }
}

TEST(BytesArchivo, WritesWholeAndRaisesNamingTheFile)
{
    TCarpetaProgramaTemporal dir;
    // The old content is longer than the new one, so a tail that was not cut off would show.
    dir.Escribir("f.bin", "contenido anterior mas largo");
    EscribirArchivoBytes("nuevo", dir.Archivo("f.bin"));
    EXPECT_EQ(dir.Leer("f.bin"), QByteArray("nuevo"));

    // The unary plus turns each lambda into a plain function pointer; as closures they would have
    // different types and could not share one list.
    for (auto accion : {+[](const QString& s) { LeerArchivoBytes(s); },
                        +[](const QString& s) { EscribirArchivoBytes("x", s); }}) {
        const QString sRuta = dir.Archivo("no/existe.bin");
        try {
            accion(sRuta);
            ADD_FAILURE() << "no error";
        } catch (const EErrorArchivo& e) {
            EXPECT_EQ(e.Archivo(), sRuta);
            EXPECT_TRUE(e.Mensaje().contains(sRuta));
        }
    }
}

TEST(BytesArchivo, WithoutWaitWholeOrNothingLeavesNoTemporaryFile)
{
    TCarpetaProgramaTemporal dir;
    // Folders are listed beside files, so that a leftover of either kind changes the result.
    const auto listado = [&] { return QDir(dir.Ruta()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); };
    dir.Escribir("f.XML", "contenido anterior mas largo");
    EscribirArchivoBytesSinEspera("nuevo", dir.Archivo("f.XML"));
    EXPECT_EQ(dir.Leer("f.XML"), QByteArray("nuevo"));
    // Empty content still has to create the file, which the listing below confirms.
    EscribirArchivoBytesSinEspera(QByteArray(), dir.Archivo("g.XML"));
    EXPECT_EQ(dir.Leer("g.XML"), QByteArray());
    EXPECT_EQ(listado(), QStringList({"f.XML", "g.XML"}));

    // A folder that does not exist, and a target that cannot be replaced (a
    // folder of that name): an error naming the file, nothing left behind.
    ASSERT_TRUE(QDir(dir.Ruta()).mkdir("d.XML"));
    for (const QString& sRuta : {dir.Archivo("no/existe.XML"), dir.Archivo("d.XML")}) {
        try {
            EscribirArchivoBytesSinEspera("x", sRuta);
            ADD_FAILURE() << "no error " << sRuta.toStdString();
        } catch (const EErrorArchivo& e) {
            EXPECT_EQ(e.Archivo(), sRuta);
        }
    }
    EXPECT_EQ(listado(), QStringList({"d.XML", "f.XML", "g.XML"}));
    // The folder must not only remain but stay empty: the new bytes were not moved into it.
    EXPECT_TRUE(QDir(dir.Archivo("d.XML")).isEmpty());
}

// A batch's many writes, spread over its writer threads: each file keeps
// the last bytes asked for it, and the failures come in the order asked.
TEST(BytesArchivo, BatchKeepsTheLastWriteOfEachFileAndReportsInOrder)
{
    TCarpetaProgramaTemporal dir;
    ASSERT_TRUE(QDir(dir.Ruta()).mkdir("d1.XML"));
    ASSERT_TRUE(QDir(dir.Ruta()).mkdir("d0.XML"));
    // The number makes each content unique. The filler is 64 KiB, 32 KiB or nothing for i % 3 of
    // 0, 1 and 2, so the last write of a run is the shortest and could easily overtake the first.
    const auto Contenido = [](int i) -> QByteArray { return QByteArray::number(i) + QByteArray((2 - i % 3) * 32 * 1024, 'x'); };
    QStringList fallos;
    {
        // The inner block ends the batch before files and failures are examined; fallos lives
        // outside it because the callbacks append to it by reference.
        TLoteEscrituras lote;
        for (int i = 0; i < 600; ++i) {
            // i = 50, 150 and 250 aim at the folder d0.XML and 350, 450 and 550 at d1.XML, so
            // these six writes fail. The others go in threes to f0 to f6: 0 to 2 to f0, 3 to 5 to
            // f1, 21 to 23 to f0 again.
            const QString sRuta = i % 100 == 50 ? dir.Archivo(QStringLiteral("d%1.XML").arg(i / 300))
                                                : dir.Archivo(QStringLiteral("f%1.XML").arg(i / 3 % 7));
            // Three writes running to one file, the first the longest.
            EscribirArchivoEnLote(Contenido(i), sRuta,
                                  [&](const EErrorArchivo& e) { fallos << e.Archivo(); });
        }
    }
    for (int k = 0; k < 7; ++k) {
        // For k = 0 the last write is i = 590, so f0.XML must hold just "590" and not the 64 KiB
        // of i = 588.
        int nUltimo = -1;
        for (int i = 0; i < 600; ++i)
            if (i % 100 != 50 && i / 3 % 7 == k) nUltimo = i;
        EXPECT_EQ(dir.Leer(QStringLiteral("f%1.XML").arg(k)), Contenido(nUltimo)) << k;
    }
    QStringList esperados;
    for (int i = 50; i < 600; i += 100) esperados << dir.Archivo(QStringLiteral("d%1.XML").arg(i / 300));
    EXPECT_EQ(fallos, esperados);
    EXPECT_TRUE(QDir(dir.Ruta()).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
}

// A new file and a replaced one get the permissions of a file the program
// creates, not those of a private temporary file.
TEST(BytesArchivo, WithoutWaitFileHasTheUsualPermissions)
{
    TCarpetaProgramaTemporal dir;
    // A file created in the ordinary way serves as the reference, since the permissions depend on
    // the settings of the process and cannot be a fixed number.
    QFile f(dir.Archivo("comun.XML"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EscribirArchivoBytesSinEspera("a", dir.Archivo("f.XML"));
    EXPECT_EQ(QFile::permissions(dir.Archivo("f.XML")), f.permissions());
    EscribirArchivoBytesSinEspera("b", dir.Archivo("f.XML"));
    EXPECT_EQ(QFile::permissions(dir.Archivo("f.XML")), f.permissions());
    EXPECT_EQ(dir.Leer("f.XML"), QByteArray("b"));
}

#ifdef Q_OS_UNIX
// A writer killed at any moment leaves the file whole: one of the versions
// written, or none when killed before the first.
TEST(BytesArchivo, WithoutWaitKilledWriterLeavesAWholeFile)
{
    TCarpetaProgramaTemporal dir;
    const QString sRuta = dir.Archivo("f.XML");
    // The versions differ in letter and in length, so a cut or mixed file equals neither.
    const QByteArray a(1 << 20, 'a'), b((1 << 20) + 7, 'b');
    for (const int nMicros : {0, 300, 2000, 7000, 20000}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child never leaves this loop, so it does not go on with the tests or destroy its
            // copy of dir, which the parent still uses.
            for (int i = 0;; ++i) EscribirArchivoBytesSinEspera(i % 2 ? b : a, sRuta);
        }
        usleep(useconds_t(nMicros));
        kill(pid, SIGKILL);
        int estado = 0;
        // Waiting makes sure that the child is gone before the file is read, and the status shows
        // that it was ended by a signal and did not exit.
        waitpid(pid, &estado, 0);
        ASSERT_TRUE(WIFSIGNALED(estado));
        // The file stays from round to round: a child killed before its first write leaves the
        // version of an earlier one, which is valid too.
        if (QFile::exists(sRuta)) {
            const QByteArray l = dir.Leer("f.XML");
            EXPECT_TRUE(l == a || l == b) << nMicros << ": " << l.size() << " bytes";
        }
    }
}
#endif

TEST(BytesArchivo, MemoryStreams)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    stream.write("contenido previo largo");
    // The copy replaces the longer content, whatever the position was, and leaves the position
    // behind the last byte.
    CopiarBytesAStream("abc", stream);
    EXPECT_EQ(stream.data(), QByteArray("abc"));
    EXPECT_EQ(stream.pos(), 3);
    // Position 1 must not matter: the whole stream is read, not just "bc".
    stream.seek(1);
    EXPECT_EQ(CopiarStreamABytes(stream), QByteArray("abc"));

    CopiarBytesAStream(QByteArray(), stream);
    EXPECT_EQ(stream.size(), 0);
    EXPECT_TRUE(CopiarStreamABytes(stream).isEmpty());

    QBuffer cerrado;   // a stream that was never opened
    // The copy opens the stream itself and leaves it open, as the last check requires.
    CopiarBytesAStream("xy", cerrado);
    EXPECT_EQ(CopiarStreamABytes(cerrado), QByteArray("xy"));
    EXPECT_TRUE(cerrado.isOpen());
}
