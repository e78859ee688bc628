// Stored forms of compiled code against hand-written fixtures: the binary code
// block, the listing, the general and compact JSON forms, packing and Base64.
#include "expr/FormasCodigo.h"
#include "common/Codificacion.h"
#include "expr/RutinasEjecucion.h"
#include "expr/TCodComp.h"
#include "expr/TEjeCodComp.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDataStream>
#include <cstring>
#include <QFile>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// Returns the whole fixture, or an empty array when it cannot be opened. The check is an EXPECT
// because an ASSERT cannot be used in a function that returns a value, so the calling test goes on
// and fails again on its own comparison.
QByteArray LeeFixture(const QString& sNombre)
{
    QFile f(RutaDatosPrueba("expr/" + sNombre));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << sNombre.toStdString();
    return f.readAll();
}

// Bytes of a fixture written as hexadecimal pairs with '#' comments.
QByteArray LeeHex(const QString& sNombre)
{
    QByteArray hex;
    // Only a '#' in the first column marks a comment. One placed after data would spoil the bytes,
    // because fromHex skips characters that are not hexadecimal but would still take the letters a
    // to f of the words.
    for (const QByteArray& linea : LeeFixture(sNombre).split('\n'))
        if (!linea.startsWith('#')) hex += linea;
    return QByteArray::fromHex(hex.simplified().replace(' ', ""));
}

// The stored block serves here as a picture of the whole object: tests compare two of these to
// show that nothing in registers, pool or code has changed.
QByteArray Guardado(const TCodComp& c)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    c.Guardar(b);
    return b.data();
}

// T := "€é", with T the text variable 4.
void DosInstrucciones(TCodComp& c)
{
    c.IniciaComp();
    c.VarUtil("T", 4, tvAlf);
    // "€" is one byte in Windows-1252 but is not in Latin-1, so this text tells the two encodings
    // apart.
    const int k = c.InsCadena(QString::fromUtf8("€é"));
    c.Emite(RASIG, ArgCadena(k), ArgNulo(), ArgPosicion(4, nivVariable));
    // FinalComp adds the closing FIN, which is why one Emite gives two instructions.
    c.FinalComp();
}

// A program that lists every argument kind, with a pool to rewrite.
void TresInstrucciones(TCodComp& c)
{
    c.IniciaComp();
    c.VarUtil("S", 1, tvAlf);
    c.VarUtil("N", 2, tvNumMet);
    // The quotes in these two texts are there to be rewritten: the JSON test expects the pool to
    // end as A and B'C.
    c.InsCadena("\"A\"");
    c.InsCadena("B\"C");
    c.Emite(RIGUAL, ArgPosicion(1, 0), ArgIntervaloCad(0, 1), ArgEtiqueta(3));
    c.Emite(RMAX, ArgReal(dEspGuion), ArgEntero(7), ArgPosicion(2, 0));
    c.FinalComp();
}

// Four emitted instructions plus FIN make five, one more than the general JSON form takes before
// the text is packed. The temporary's key comes from CreaVarTemp, so it must be created before the
// RSUM that uses it.
void CincoInstrucciones(TCodComp& c)
{
    c.IniciaComp();
    c.VarUtil("V", 3, tvNumMet);
    int spos = 0;
    const int t = c.CreaVarTemp(spos, tvNumMet);
    c.Emite(RMEN, ArgPosicion(3, 0), ArgReal(2.5), ArgEtiqueta(4));
    c.Emite(RIGUAL, ArgPosicion(3, 0), ArgIntervalo(1.5, 10), ArgEtiqueta(4));
    c.Emite(RASIG, ArgEntero(-12), ArgNulo(), ArgPosicion(3, 0));
    c.Emite(RSUM, ArgPosicion(t, nivTemporal), ArgReal(dEspMas), ArgPosicion(t, nivTemporal));
    c.FinalComp();
}

TEST(FormaBinaria, DosInstruccionesByteAByte)
{
    TCodComp c;
    DosInstrucciones(c);
    const QByteArray esperado = LeeHex("dos_instrucciones.hex");
    // The header takes 24 bytes: 4 for the variable count, 5 for its one register, 4 for the
    // temporary count, 4 for the pool count, 3 for the text with its length byte, and 4 for the
    // code size. Two records of 88 bytes follow, and 24 + 176 = 200. Other tests here patch bytes
    // at these offsets.
    ASSERT_EQ(esperado.size(), 200);
    // Both sides are turned into spaced hexadecimal so that a failure shows which byte differs.
    EXPECT_EQ(Guardado(c).toHex(' '), esperado.toHex(' '));
}

TEST(FormaBinaria, AbrirRestauraRegistrosPoolYCodigo)
{
    QBuffer b;
    b.setData(LeeHex("dos_instrucciones.hex"));
    b.open(QIODevice::ReadOnly);
    TCodComp c;
    c.IniciaComp();
    // A variable left over from earlier use. The size of 1 checked after the load shows that Abrir
    // replaces the registers and does not add to them.
    c.VarUtil("X", 9, tvNumMet);
    ASSERT_TRUE(c.Abrir(b));
    ASSERT_EQ(c.RegistrosVariables().size(), 1u);
    EXPECT_EQ(c.RegistrosVariables()[0].nVar, 4);
    EXPECT_EQ(c.RegistrosVariables()[0].tipo, tvAlf);
    EXPECT_EQ(c.ListaCadenas(), QStringList{QString::fromUtf8("€é")});
    ASSERT_EQ(c.NumLinCodComp(), 2);
    EXPECT_EQ(c.PtrCodigo()[0].res, ArgPosicion(4, 0));
    EXPECT_EQ(c.PtrCodigo()[1].cod, FIN);
    EXPECT_EQ(Guardado(c), b.data());

    // Every kind survives a round trip.
    TCodComp todos, leido;
    CincoInstrucciones(todos);
    QBuffer b2;
    b2.setData(Guardado(todos));
    b2.open(QIODevice::ReadOnly);
    ASSERT_TRUE(leido.Abrir(b2));
    for (int k = 0; k < todos.NumLinCodComp(); ++k) EXPECT_EQ(leido.PtrCodigo()[k], todos.PtrCodigo()[k]) << k;
}

// A stored block may repeat a temporary's key: lookups take the first
// register with it, and the counter list starts again after the load.
TEST(FormaBinaria, TemporalesRepetidosSeBuscanPorElPrimero)
{
    QByteArray b;
    QDataStream ds(&b, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, while the stored block is little-endian.
    ds.setByteOrder(QDataStream::LittleEndian);
    ds << qint32(1) << qint32(-2) << quint8(tvNumMet);                              // RESULT
    ds << qint32(2) << qint32(2) << quint8(tvNumMet) << qint32(2) << quint8(tvNumMet);   // two with key 2
    // An empty pool, then the size of the code in bytes, not in instructions.
    ds << qint32(0) << qint32(2 * nTamInstruccion);
    QByteArray rasig(nTamInstruccion, '\0'), fin(nTamInstruccion, '\0');
    // Offsets within a record: the opcode is at 0, the first argument starts at 8, the result at
    // 56, and the code type is at 80. An argument opens with its kind, and its real value lies 8
    // bytes further on, hence 16 for the first one.
    rasig[0] = char(RASIG);
    rasig[8] = char(reales);
    const double d = 5;
    // This copies the double in the host's own byte order, so the hand-made block presumes a
    // little-endian machine.
    std::memcpy(rasig.data() + 16, &d, sizeof d);
    rasig[56] = char(posicion);
    rasig[60] = 2;   // p.pos
    rasig[64] = 1;   // p.niv: a temporary
    rasig[80] = char(ctNumerica);
    fin[0] = char(FIN);
    fin[80] = char(ctNinguna);
    b += rasig + fin;

    QBuffer buf(&b);
    buf.open(QIODevice::ReadOnly);
    TEjeCodComp c;
    c.IniciaComp();
    int spos = 0;
    // Uses up one temporary before the load, so that the last check, which expects key 1, can tell
    // a restarted counter from one carried over.
    c.CreaVarTemp(spos, tvNumMet);
    c.FinalComp();
    ASSERT_TRUE(c.Abrir(buf));
    ASSERT_TRUE(c.Ejecutar());
    ASSERT_EQ(c.RegistrosTemporales().size(), 2u);
    // The instruction writes to key 2, which both registers hold. The first receives the 5 and the
    // second keeps its initial 0.
    EXPECT_EQ(c.RegistrosTemporales()[0].r, 5);
    EXPECT_EQ(c.RegistrosTemporales()[1].r, 0);
    EXPECT_EQ(c.CreaVarTemp(spos, tvNumMet), 1);
}

TEST(FormaBinaria, AbrirRechazaFlujosDanadosSinTocarElCodigo)
{
    const QByteArray bueno = LeeHex("dos_instrucciones.hex");
    QByteArray opcodeMalo = bueno;
    opcodeMalo[24] = char(116);            // first record's opcode
    QByteArray tipoArgMalo = bueno;
    tipoArgMalo[24 + 8] = char(8);         // first record's arg1 kind
    QByteArray cuentaEnorme = bueno;
    // The size is at bytes 20 to 23, low byte first. Byte 20 keeps the 0xB0 of the original 176,
    // so the field reads 0x7FFFFFB0, still positive as a signed 32-bit number.
    cuentaEnorme[21] = char(0xFF);         // nBytes far beyond the stream
    cuentaEnorme[22] = char(0xFF);
    cuentaEnorme[23] = char(0x7F);
    // The cut at 150 falls inside the second record, which starts at 24 + 88 = 112. The cut at 3
    // does not even leave the first 4-byte count whole.
    const QByteArray casos[] = {bueno.left(150), bueno.left(3), opcodeMalo, tipoArgMalo, cuentaEnorme};
    for (const QByteArray& datos : casos) {
        TCodComp c;
        // The object starts with a program unlike the one in the stream, so even a partly applied
        // load would show in the comparison with the earlier bytes.
        CincoInstrucciones(c);
        const QByteArray antes = Guardado(c);
        QBuffer b;
        b.setData(datos);
        b.open(QIODevice::ReadOnly);
        EXPECT_FALSE(c.Abrir(b));
        EXPECT_EQ(Guardado(c), antes);
    }
}

TEST(FormaBinaria, CadenasLargasSeCortanYFueraDeLaPaginaSeSustituyen)
{
    TCodComp c;
    c.IniciaComp();
    // A stored text has a one-byte length, so 255 characters is the most that can come back.
    c.InsCadena(QString(300, QLatin1Char('x')));
    // The escape takes exactly four hexadecimal digits, so the final b is a character of its own.
    // The middle one has no place in Windows-1252 and comes back as a question mark.
    c.InsCadena(QString::fromUtf8("a\u4e2db"));
    c.FinalComp();
    QBuffer b;
    b.setData(Guardado(c));
    b.open(QIODevice::ReadOnly);
    TCodComp leido;
    ASSERT_TRUE(leido.Abrir(b));
    EXPECT_EQ(leido.LeerCadena(0), QString(255, QLatin1Char('x')));
    EXPECT_EQ(leido.LeerCadena(1), "a?b");
}

TEST(BloqueFuente, LongitudEnUnidadesUtf16)
{
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    EscribeBloqueFuente(b, "RESULT:=1;");
    EscribeBloqueFuente(b, QString());
    const QByteArray d = b.data();
    ASSERT_EQ(d.size(), 4 + 20 + 4);
    // The length counts UTF-16 units, not bytes: 10 is stored as 0a000000, and R follows as 5200.
    // An empty text is a zero length with nothing after it.
    EXPECT_EQ(d.left(6).toHex(), "0a0000005200");
    EXPECT_EQ(d.right(4).toHex(), "00000000");
    b.seek(0);
    // s2 starts with text in it, so reading the empty block must clear the variable. The third
    // read finds the buffer at its end and has to fail.
    QString s1, s2 = "x", s3;
    EXPECT_TRUE(LeeBloqueFuente(b, s1));
    EXPECT_TRUE(LeeBloqueFuente(b, s2));
    EXPECT_EQ(s1, "RESULT:=1;");
    EXPECT_TRUE(s2.isEmpty());
    EXPECT_FALSE(LeeBloqueFuente(b, s3));
}

TEST(Listado, DosInstrucciones)
{
    TFormatoTemporal fmt(QLatin1Char(','));
    TCodComp c;
    DosInstrucciones(c);
    EXPECT_EQ(c.Mostrar(), QString::fromUtf8(LeeFixture("dos_instrucciones.lst")));
}

TEST(Listado, TextosDeArgumentosConElSeparadorDelSistema)
{
    struct Caso { QChar cSep; Tr a1, a2; QString sEsperado; };
    // A null argument still fills its column, with 20 blanks.
    const QString blancos(20, QLatin1Char(' '));
    const Caso casos[] = {
        {',', ArgReal(2.5), ArgReal(-0.125), "             2,50000            -0,12500"},
        {'.', ArgReal(2.5), ArgReal(dEspVacio), "             2.50000              -1E307"},
        {',', ArgReal(dEspGuion), ArgReal(dEspAmpersand), "              -2E307              -3E307"},
        {',', ArgReal(dEspMas), ArgNulo(), "           -1,69E308" + blancos},
        {',', ArgIntervalo(1.5, 10), ArgIntervaloCad(0, 1), "     1,50 -    10,00        0 -        1"},
        {'.', ArgCadena(3), ArgCadena(3), "                   3                  S3"},
        {'.', ArgEtiqueta(5), ArgPosicion(-2, 1), "        -2:        1"},
    };
    for (const Caso& k : casos) {
        TFormatoTemporal fmt(k.cSep);
        TCodComp c;
        c.IniciaComp();
        c.Emite(RSUM, k.a1, k.a2, ArgNulo());
        c.FinalComp();
        const QString sLinea = c.Mostrar().section(QLatin1Char('\r'), 0, 0);
        // Drops the 11 characters before the arguments and the last 21, which are the blank result
        // column and one more. Two columns of 20 are left, except in the label case: a label as
        // first argument prints nothing, so 20 characters remain.
        EXPECT_EQ(sLinea.mid(11, sLinea.size() - 11 - 20 - 1), k.sEsperado) << sLinea.toStdString();
    }
}

TEST(FormaJSON, TresInstruccionesFormaGeneralYPoolReescrito)
{
    TFormatoTemporal fmt(QLatin1Char(','));
    TCodComp c;
    TresInstrucciones(c);
    const QString sJson = c.MostrarJSON();
    EXPECT_EQ(sJson, QString::fromLatin1(LeeFixture("tres_instrucciones.json").trimmed()));
    EXPECT_EQ(c.ListaCadenas(), (QStringList{"A", "B'C"}));
    // The parser throws on malformed text, so this also shows that the rewritten pool leaves valid
    // JSON.
    EXPECT_FALSE(boost::json::parse(sJson.toStdString()).as_object().empty());
}

TEST(FormaJSON, MasDeCuatroInstruccionesSeEmpaquetan)
{
    TFormatoTemporal fmt(QLatin1Char(','));
    TCodComp c;
    CincoInstrucciones(c);
    const QString sEmpaquetado = c.MostrarJSON();
    ASSERT_TRUE(EsFormaEmpaquetada(sEmpaquetado));
    const QStringList lineas = sEmpaquetado.split("\r\n");
    ASSERT_GE(lineas.size(), 2);
    for (int k = 0; k + 1 < lineas.size(); ++k) EXPECT_EQ(lineas[k].size(), 76) << k;
    EXPECT_EQ(sEmpaquetado.count(QLatin1Char('\n')), sEmpaquetado.count(QLatin1Char('\r')));
    // A line break follows each full line, even the last. The piece after the final break is
    // therefore shorter than 76 characters, and may be empty.
    EXPECT_LE(lineas.last().size(), 75);
    QString sTexto;
    ASSERT_TRUE(DesempaquetaTexto(sEmpaquetado, sTexto));
    EXPECT_EQ(sTexto, QString::fromLatin1(LeeFixture("cinco_instrucciones.json").trimmed()));
    // zlib stream at best compression
    const QByteArray z = QByteArray::fromBase64(sEmpaquetado.toLatin1());
    // fromBase64 skips the line breaks, so z holds the stream in one piece.
    EXPECT_EQ(uchar(z[0]), 0x78);
    EXPECT_EQ(uchar(z[1]), 0xDA);
}

TEST(FormaJSON, EmpaquetadoConservaLaPaginaDeCodigos)
{
    QString sEmp, sVuelta;
    const QString sTexto = QString::fromUtf8("{\"cad\" : {\"0\" : \"€ñ\"}}");
    ASSERT_TRUE(EmpaquetaTexto(sTexto, sEmp));
    ASSERT_TRUE(DesempaquetaTexto(sEmp, sVuelta));
    EXPECT_EQ(sVuelta, sTexto);
    EXPECT_FALSE(DesempaquetaTexto("no es base64 !!", sVuelta));
    // The first text has characters foreign to Base64. This one decodes cleanly, but its bytes are
    // no zlib stream, so the refusal has to come from the inflating step.
    EXPECT_FALSE(DesempaquetaTexto(QString::fromLatin1(QByteArray("plano").toBase64()), sVuelta));
}

// RESULT := (V = <constant>) in the compiler's six-instruction shape.
QString JsonIgualdad(const Tr& valor, const QStringList& pool, Nemo segunda = NADA, bool fDosNombres = true)
{
    TCodComp c;
    c.IniciaComp();
    c.VarUtil("RESULT", -2, tvNumMet);
    if (fDosNombres) c.VarUtil("edad", 4, tvNumMet);
    for (const QString& s : pool) c.InsCadena(s);
    // Labels count instructions from 1. With NADA in second place, equality jumps to the fifth,
    // which stores 1; otherwise the third stores 0 and the fourth jumps past that store to FIN,
    // the sixth.
    c.Emite(RIGUAL, ArgPosicion(4, 0), valor, ArgEtiqueta(5));
    c.Emite(segunda, ArgNulo(), ArgNulo(), ArgEtiqueta(segunda == GOTOS ? 5 : 0));
    c.Emite(RASIG, ArgEntero(0), ArgNulo(), ArgPosicion(-2, 0));
    c.Emite(GOTOS, ArgNulo(), ArgNulo(), ArgEtiqueta(6));
    c.Emite(RASIG, ArgEntero(1), ArgNulo(), ArgPosicion(-2, 0));
    c.FinalComp();
    return c.MostrarJSON();
}

TEST(FormaJSON, FormasCompactas)
{
    // The comma is set on purpose: the compact forms must still write 2.5 with a point, since the
    // comma separates their members. Names come out in upper case.
    TFormatoTemporal fmt(QLatin1Char(','));
    EXPECT_EQ(JsonIgualdad(ArgEntero(3), {}), "(\"EDAD\",3)");
    EXPECT_EQ(JsonIgualdad(ArgEntero(3), {}, GOTOS), "!(\"EDAD\",3)");
    EXPECT_EQ(JsonIgualdad(ArgReal(2.5), {}), "(\"EDAD\",2.5)");
    EXPECT_EQ(JsonIgualdad(ArgReal(1e-7), {}), "(\"EDAD\",1E-7)");
    EXPECT_EQ(JsonIgualdad(ArgIntervalo(18, 1e300), {}), "(\"EDAD\",18,1E300)");
    EXPECT_EQ(JsonIgualdad(ArgCadena(0), {"si"}), "(\"EDAD\",\"si\")");
    EXPECT_EQ(JsonIgualdad(ArgIntervaloCad(0, 1), {"a", "m"}), "(\"EDAD\",\"a\",\"m\")");
    // Not compact: a special mark, an empty text, one name only.
    for (const char* sMarca : {"&", "+", "-", "|", ""})
        EXPECT_TRUE(EsFormaEmpaquetada(JsonIgualdad(ArgCadena(0), {sMarca}))) << sMarca;
    // With RESULT alone declared, variable 4 has no name to print. The program then falls back to
    // the general form and, having six instructions, is packed.
    EXPECT_TRUE(EsFormaEmpaquetada(JsonIgualdad(ArgEntero(3), {}, NADA, false)));

    struct Caso { Tr valor; QString sPool, sEsperado; };
    // Reals keep 15 significant digits: 0.1 + 0.2, held as 0.30000000000000004, prints as 0.3, and
    // the large value is rounded to 1.23456789012346E17.
    const Caso constantes[] = {
        {ArgEntero(-4), "", "(-4)"},
        {ArgReal(0.1 + 0.2), "", "(0.3)"},
        {ArgReal(123456789012345678.0), "", "(1.23456789012346E17)"},
        {ArgCadena(0), "hola", "(\"hola\")"},
    };
    for (const Caso& k : constantes) {
        TCodComp c;
        c.IniciaComp();
        c.VarUtil("RESULT", -2, tvNumMet);
        if (!k.sPool.isEmpty()) c.InsCadena(k.sPool);
        c.Emite(RASIG, k.valor, ArgNulo(), ArgPosicion(-2, 0));
        c.FinalComp();
        EXPECT_EQ(c.MostrarJSON(), k.sEsperado);
    }
}

TEST(FormaJSON, SinPoolNiClaseYMiembrosConPunto)
{
    TFormatoTemporal fmt(QLatin1Char(','));
    TCodComp c;
    c.IniciaComp();
    c.Emite(RSUM, ArgReal(-0.5), ArgIntervalo(-1.25, 3), ArgPosicion(1, 1));
    c.Emite(GOTOS, ArgNulo(), ArgNulo(), ArgEtiqueta(1));
    c.FinalComp();
    // With no variables or texts the object holds just the instructions. Null arguments are left
    // out, a real has five decimals and interval bounds two, with a point whatever the separator
    // in force.
    EXPECT_EQ(c.MostrarJSON(),
              "{ \"inst\" : [ {\"1\":{\"c\" : \"RSUM\",\"a1\":{\"t\":1,\"r\": -0.50000},"
              "\"a2\":{\"t\":3,\"r1\":-1.25,\"r2\":3.00},\"r\":{\"t\":4,\"p\":1,\"n\":1},\"tr\":\"I\"},"
              "\"2\":{\"c\" : \"GOTOS\",\"r\":{\"t\":5,\"e\":1}},\"3\":{\"c\" : \"FIN\"}} ]}");
}

TEST(FormaBase64, BloqueDeCodigoEnLineasDe76)
{
    TCodComp c;
    DosInstrucciones(c);
    const QString s = c.MostrarBase64();
    EXPECT_EQ(QByteArray::fromBase64(s.toLatin1()), LeeHex("dos_instrucciones.hex"));
    // 200 bytes give 268 characters: three full lines and one of 40.
    const QStringList lineas = s.split("\r\n");
    ASSERT_EQ(lineas.size(), 4);
    EXPECT_EQ(lineas[2].size(), 76);
    EXPECT_EQ(lineas[3].size(), 40);
    // 57 bytes encode to 76 characters, and the break is written as soon as a line is full,
    // although nothing follows it.
    EXPECT_EQ(CodificaBase64Lineas(QByteArray(57, 'x')).right(2), "\r\n");   // exactly one line
}

}   // namespace

// The packed form of the reused deflate state equals a one-shot compress2 at
// level 9, byte for byte, however many texts went through it before.
TEST(FormasCodigoEmpaquetado, IgualQueCompress2)
{
    QString sLargo;
    for (int i = 0; i < 3000; ++i) sLargo += QStringLiteral("{\"c\":%1,\"a\":\"P%2\"},").arg(i % 7).arg(i);
    // The order matters: short texts come after the long one, so any window or table contents left
    // in the reused state would change their bytes.
    for (const QString& s : {QString(), QStringLiteral("("), sLargo, QStringLiteral("(\"P1\",1)"), sLargo.left(77)}) {
        const QByteArray entrada = AWindows1252(s);
        // nTam goes in as the room available and comes back as the size used, so ref must be
        // trimmed before it is compared.
        uLongf nTam = compressBound(uLong(entrada.size()));
        QByteArray ref(qsizetype(nTam), '\0');
        ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(ref.data()), &nTam, reinterpret_cast<const Bytef*>(entrada.constData()),
                            uLong(entrada.size()), Z_BEST_COMPRESSION),
                  Z_OK);
        ref.resize(qsizetype(nTam));
        QString sEmp, sVuelta;
        ASSERT_TRUE(EmpaquetaTexto(s, sEmp));
        EXPECT_EQ(sEmp, CodificaBase64Lineas(ref));
        ASSERT_TRUE(DesempaquetaTexto(sEmp, sVuelta));
        EXPECT_EQ(sVuelta, s);
    }
}

// A packed text that inflates without bound is refused, not expanded.
TEST(FormasCodigoEmpaquetado, SinInflarSinLimite)
{
    // 80 MiB of zeros shrink to a small fraction of that. The stream is well formed, so unlike the
    // "plano" case the refusal cannot come from its format.
    const QByteArray ceros(80 * 1024 * 1024, '\0');
    uLongf nTam = compressBound(uLong(ceros.size()));
    QByteArray comp(qsizetype(nTam), '\0');
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(comp.data()), &nTam, reinterpret_cast<const Bytef*>(ceros.constData()),
                        uLong(ceros.size()), 1),
              Z_OK);
    comp.resize(qsizetype(nTam));
    QString sTexto;
    EXPECT_FALSE(DesempaquetaTexto(CodificaBase64Lineas(comp), sTexto));
}
