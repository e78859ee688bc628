// Damaged stored code: the binary form of compiled code, truncated or with
// bytes changed, is refused or read, and whatever is read can be shown,
// compared and run; the packed Base64 form likewise.
#include "expr/CodigoOptimizado.h"
#include "EstudioEvaluador.h"
#include "expr/FormasCodigo.h"
#include "MutacionJson.h"
#include "expr/TCodComp.h"
#include "expr/TEvaluador.h"

#include <QBuffer>
#include <QtEndian>
#include <limits>

namespace {

const char* const aFuentes[] = {
    "RESULT:=N1+2;",
    "RESULT:=P1=(1;2) Y T1='x';",
    "RESULT:=N1>3 O P2=1;",
    "RESULT:=N1*N2-4/2;",
    "T1:=\"abc\";",
};

QByteArray Mutado(QByteArray b, std::mt19937& rnd)
{
    switch (rnd() % 3) {
    case 0: return mutacion::Truncado(b, rnd);
    case 1: return mutacion::Cambiado(b, rnd);
    default: {
        // A count or an index replaced by an extreme value.
        static const qint32 aValores[] = {-1, 0, 1, 255, 88, 0x7FFFFFFF, qint32(0x80000000), 100000, -88};
        const qint32 v = aValores[rnd() % std::size(aValores)];
        // The start position leaves room for all four bytes: a 10-byte buffer allows 0 to 6. With
        // fewer than four bytes the maximum gives position 0, and the bound in the next loop cuts
        // the write short.
        const qsizetype nPos = qsizetype(rnd() % std::max<qsizetype>(1, b.size() - 3));
        // Lowest byte first, so 255 is written as FF 00 00 00.
        for (int k = 0; k < 4 && nPos + k < b.size(); ++k) b[nPos + k] = char((quint32(v) >> (8 * k)) & 0xFF);
        return b;
    }
    }
}

class AbrirRobustez : public TEstudioConCampos {};

TEST_F(AbrirRobustez, CodigoBinarioDanado)
{
    std::vector<QByteArray> buenos;
    for (const char* s : aFuentes) buenos.push_back(Almacenado(QString::fromUtf8(s)));
    // The fixed seed repeats the same number sequence on every run, so the round number and hex
    // dump in the trace lead back to a failing case.
    std::mt19937 rnd(2024);
    int nLeidos = 0;
    for (int i = 0; i < 600; ++i) {
        const size_t nFuente = rnd() % buenos.size();
        QByteArray datos = Mutado(buenos[nFuente], rnd);
        SCOPED_TRACE(testing::Message() << i << " " << datos.toHex().constData());

        TCompExpAri r(DameEstudio());
        QBuffer b(&datos);
        b.open(QIODevice::ReadOnly);
        if (r.Abrir(b)) {
            ++nLeidos;
            r.CodComp().Mostrar();
            r.CodComp().MostrarJSON();
        }
        // The source these bytes came from is compiled again, so damaged bytes are compared with
        // good code even in rounds where Abrir refused them.
        TCompExpAri comp(DameEstudio(), QString::fromUtf8(aFuentes[nFuente]));
        comp.OpeExpAri();
        comp.Comparar(datos);
        MostrarJSONOptimizado(comp, &datos);

        TEvaluador ev;
        double d = 0;
        // The result is ignored: damaged code may run or stop, and the round passes as long as the
        // call comes back.
        ev.OpeExpAriCom(datos, d, 2);
    }
    EXPECT_GT(nLeidos, 0);   // some damage leaves a readable stream
}

// A jump target far outside the code stops the run instead of overflowing.
TEST_F(AbrirRobustez, SaltoAEtiquetaExtrema)
{
    TCompExpAri comp(DameEstudio(), QStringLiteral("RESULT:=N1>3 O P2=1;"));
    comp.OpeExpAri();
    ASSERT_FALSE(comp.mal);
    const int n = comp.CodComp().NumLinCodComp();
    const QByteArray bueno = comp.Guardar();
    // 0 is as invalid as the extremes, because labels count instructions from 1.
    for (qint32 e : {std::numeric_limits<qint32>::min(), -5, 0, std::numeric_limits<qint32>::max()}) {
        SCOPED_TRACE(e);
        QByteArray datos = bueno;
        int nCambiados = 0;
        for (int k = 0; k < n; ++k) {
            // The instructions are the last n records of the stream, so they are addressed from
            // its end. Inside a record the result operand follows 8 bytes and two 24-byte
            // operands, at offset 56. Calling data() detaches the copy, so bueno keeps its labels
            // for the next value.
            char* res = datos.data() + datos.size() - qsizetype(n - k) * nTamInstruccion + 8 + 2 * 24;
            if (uchar(res[0]) != etiqueta) continue;
            qToLittleEndian<qint32>(e, res + 4);
            ++nCambiados;
        }
        // Without this check the test would prove nothing when no label is found.
        ASSERT_GT(nCambiados, 0);
        TEvaluador ev;
        double d = 0;
        EXPECT_FALSE(ev.OpeExpAriCom(datos, d, 2));
    }
}

TEST_F(AbrirRobustez, TextoEmpaquetadoDanado)
{
    QString sEmpaquetado;
    ASSERT_TRUE(EmpaquetaTexto(QString::fromUtf8(R"({"inst":[{"1":{"c":"RASIG","a1":{"t":0,"i":5}}}],"ñ":"€"})"),
                               sEmpaquetado));
    const QByteArray bueno = sEmpaquetado.toLatin1();
    const QByteArray alfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\r\n!{";
    std::mt19937 rnd(55);
    for (int i = 0; i < 400; ++i) {
        QByteArray b = bueno;
        if (rnd() % 2) {
            b = b.left(qsizetype(rnd() % b.size()));
        } else {
            // One to three positions are drawn, possibly the same one twice or with the character
            // already there, so a copy can stay intact and no outcome is asserted.
            for (int n = 1 + int(rnd() % 3); n > 0; --n)
                b[qsizetype(rnd() % b.size())] = alfabeto[qsizetype(rnd() % alfabeto.size())];
        }
        QString sTexto;
        DesempaquetaTexto(QString::fromLatin1(b), sTexto);
    }
    // Text that is no Base64 at all, and Base64 that is no zlib stream.
    QString sTexto;
    for (const char* s : {"", "====", "{\"a\":1}", "AAAA", "eJwD", "\xff\xfe"})
        EXPECT_FALSE(DesempaquetaTexto(QString::fromLatin1(s), sTexto)) << s;
}

}   // namespace
