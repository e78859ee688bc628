// The simulator's interp.js against TEjeCodComp: generated programs compiled
// here, run on records with defined, missing and special answers by the C++
// interpreter and, in a web view from the real server, by interp.js in every
// form the program delivers (compact, packed, plain), under "." and ",".
// Also the runner tables of interp.js itself.
#include "CompiladorPrueba.h"
#include "GeneradorProgramas.h"
#include "PaginaPrueba.h"
#include "ServidorPrueba.h"
#include "expr/FormasCodigo.h"
#include "expr/RutinasEjecucion.h"
#include "expr/TEjeCodComp.h"
#include "common/Misc.h"

#include <QBuffer>
#include <QtEndian>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

// The 16 hex digits of the bit pattern, so 1.0 gives "3ff0000000000000". Outcomes compared as this
// text must agree to the last bit, -0.0 differs from 0.0, and NaN and the infinities can travel in
// JSON, which has no notation for them.
QString Bits(double d)
{
    quint64 b = 0;
    std::memcpy(&b, &d, sizeof d);
    return QStringLiteral("%1").arg(b, 16, 16, QLatin1Char('0'));
}

// Fields besides those of CamposPrueba.
QHash<QString, TCampoPrueba> CamposMas()
{
    // RegistroAzar fills the field numbers 20 to 33, so a field added here with a number outside
    // that range would have no answers in the records.
    return {{"H1", {30, tvHor}}, {"V1", {31, tvVir}}, {"T2", {32, tvAlf}}, {"F2", {33, tvFec}}};
}

// The binary code with its reals as the JSON form carries them: "%.5f"
// (intervals "%.2f") in the general form, the general number format in the
// compact ones; the markers exact. The C++ run uses it, so that both machines
// run the same constants (the form itself rounds them: a time constant
// "10:30:15" reaches the page as 0.43767 days).
QByteArray CodigoComoJson(const TCodComp& cod, bool fCompacto)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    cod.Guardar(b);
    QByteArray d = b.data();
    const auto entero = [&](qsizetype o) { return qFromLittleEndian<qint32>(d.constData() + o); };
    qsizetype o = 0;
    // Two tables come first, each a 32-bit count followed by entries of 5 bytes; a count of 3
    // skips 4 + 15 = 19 bytes.
    o += 4 + 5 * qsizetype(entero(o));
    o += 4 + 5 * qsizetype(entero(o));
    const int nStr = entero(o);
    o += 4;
    // Each string is a length byte and that many bytes. The uchar cast keeps a length above 127
    // from turning negative and moving the offset backwards.
    for (int k = 0; k < nStr; ++k) o += 1 + uchar(d[o]);
    const int nBytes = entero(o);
    o += 4;
    const auto redondea = [&](double x, int nAncho, int nDec) {
        // NaN and the infinities stay as they are instead of going through decimal text.
        if (!std::isfinite(x)) return x;
        // A real close to a marker becomes exactly that marker before any rounding. Interval
        // bounds arrive with nDec 2 and skip this test.
        for (double m : {dEspVacio, dEspGuion, dEspAmpersand})
            if (nDec == 5 && IgualReal(x, m)) return m;
        const QString s = fCompacto ? FormatoGeneralReal(x, QLatin1Char('.')) : FormatoFijo(x, nAncho, nDec, QLatin1Char('.')).trimmed();
        return s.toDouble();
    };
    // Rewrites one real in place. The bytes go through memcpy because p need not be aligned for a
    // double.
    const auto cambia = [&](qsizetype p, int nAncho, int nDec) {
        double x = 0;
        std::memcpy(&x, d.constData() + p, 8);
        x = redondea(x, nAncho, nDec);
        std::memcpy(d.data() + p, &x, 8);
    };
    // An instruction takes 88 bytes, with three operands at offsets 8, 32 and 56. Each operand
    // starts with its type byte and has its values 8 and 16 bytes further on.
    for (qsizetype r = o; r + 88 <= o + nBytes; r += 88)
        for (qsizetype a : {r + 8, r + 32, r + 56}) {
            if (d[a] == char(reales)) cambia(a + 8, 20, 5);
            if (d[a] == char(interval)) cambia(a + 8, 9, 2), cambia(a + 16, 9, 2);
        }
    return d;
}

// One interview record of the test fields.
struct TRegistroJs {
    QHash<int, QString> esp;   // "+", "&", "-" or "" (empty answer)
    QHash<int, double> num;
    QHash<int, QString> txt;
    QHash<int, TIntegerList> cod;
    QHash<int, QString> ant;
    QHash<int, int> men, car;
    bool fActivo = true;

    // Object keys must be text, so field 20 becomes "20". Numbers go as bit patterns through Bits,
    // which keeps NaN, infinities and -0.0 exact on the way to the page.
    QJsonObject Json() const
    {
        QJsonObject o, e, n, t, c, a, m, k;
        for (auto it = esp.begin(); it != esp.end(); ++it) e[QString::number(it.key())] = it.value();
        for (auto it = num.begin(); it != num.end(); ++it) n[QString::number(it.key())] = Bits(it.value());
        for (auto it = txt.begin(); it != txt.end(); ++it) t[QString::number(it.key())] = it.value();
        for (auto it = cod.begin(); it != cod.end(); ++it) {
            QJsonArray l;
            for (int x : it.value()) l.append(x);
            c[QString::number(it.key())] = l;
        }
        for (auto it = ant.begin(); it != ant.end(); ++it) a[QString::number(it.key())] = it.value();
        for (auto it = men.begin(); it != men.end(); ++it) m[QString::number(it.key())] = it.value();
        for (auto it = car.begin(); it != car.end(); ++it) k[QString::number(it.key())] = it.value();
        o["esp"] = e, o["num"] = n, o["txt"] = t, o["cod"] = c, o["ant"] = a, o["men"] = m, o["car"] = k;
        o["act"] = fActivo;
        return o;
    }
};

// Everything is drawn from the caller's generator, so a fixed seed repeats the same records.
// Adding, removing or reordering a draw changes all that follows from it.
TRegistroJs RegistroAzar(std::mt19937& rnd)
{
    static const double inf = std::numeric_limits<double>::infinity();
    static const double aNumeros[] = {0, 1, 2, 3, -1, 0.5, 7.25, 1e9, -3.5, 100, dValorPerdido, dValorPerdido,
                                      std::nan(""), inf, -inf, -0.0, 43891.5, 44227, 44256.75, 0.4375, 0.99999,
                                      1e300, 12, 2.5, -2.5, 6};
    static const char* const aEsp[] = {"+", "&", "-", ""};
    static const QStringList aTextos = {"", "abc", "axyc", "ac", "b", "12", "2,5", "2.5", "x y", "a*c", "a?c",
                                        QString::fromUtf8("ñandú €"), QString::fromUtf8("Œuvre‰ “x”"), "1e5", ".5",
                                        "+3", "1.", "-", "&", "ABC", "abd", QString(1100, QLatin1Char('z'))};
    static const QStringList aAnteriores = {"", "1;2", "5", "x", "3; 7 ", "1;2.5", ";"};
    TRegistroJs r;
    for (int v = 20; v <= 33; ++v) {
        // About one field in eight gets a special answer and no number. Of the rest, about one in
        // ten gets no number either, which DameDatoNumero reports as dValorPerdido.
        if (rnd() % 8 == 0) r.esp[v] = aEsp[rnd() % 4];
        else if (rnd() % 10) r.num[v] = aNumeros[rnd() % std::size(aNumeros)];
        // Text, codes, previous answer and counts are drawn even for a field with a special
        // answer, so a record may hold both at once.
        r.txt[v] = aTextos[qsizetype(rnd() % aTextos.size())];
        TIntegerList il;
        for (int k = int(rnd() % 4); k > 0; --k) il.Add(int(rnd() % 6));
        r.cod[v] = il;
        r.ant[v] = aAnteriores[qsizetype(rnd() % aAnteriores.size())];
        r.men[v] = int(rnd() % 4);
        r.car[v] = int(rnd() % 6);
    }
    r.fActivo = rnd() % 5 != 0;
    return r;
}

// The record as the C++ interpreter sees it; what it hands back, in order.
class TFuenteJs : public TFuenteDatos {
public:
    // Not owned. The methods that read answers dereference it unchecked, so it must point to a
    // live record before the program runs.
    const TRegistroJs* r = nullptr;
    QStringList guardados;

    bool EsDatoMas(int, int v) override { return r->esp.contains(v) && r->esp[v] == "+"; }
    bool EsDatoAmpersand(int, int v) override { return r->esp.contains(v) && r->esp[v] == "&"; }
    bool EsDatoGuion(int, int v) override { return r->esp.contains(v) && r->esp[v] == "-"; }
    // An empty string is itself a special answer, so the key must be present: without contains, a
    // field with no entry would also count as empty.
    bool EsDatoVacio(int, int v) override { return r->esp.contains(v) && r->esp[v].isEmpty(); }
    double DameDatoNumero(int, int v) override { return r->num.value(v, dValorPerdido); }
    QString DameDatoTexto(int, int v) override { return r->txt.value(v); }
    TIntegerList DameDatoCodigos(int, int v) override { return r->cod.value(v); }
    QString DameDatoAnterior(int v) override { return r->ant.value(v); }
    int DameNumMenciones(int v) override { return r->men.value(v); }
    int DameNumCaracteres(int v) override { return r->car.value(v); }
    bool DameDatoActivo(int) override { return r->fActivo; }
    // The saved values form an ordered log, such as "T 30 abc" or "E 31 2", with reals as bit
    // patterns. This log is handed to the page as "guar", so the format is part of what is
    // compared.
    void GuardaDatoTexto(int, int v, const QString& s) override { guardados << QString("T %1 %2").arg(v).arg(s); }
    void GuardaDatoEntero(int, int v, int n) override { guardados << QString("E %1 %2").arg(v).arg(n); }
    void GuardaDatoReal(int, int v, double d) override { guardados << QString("R %1 %2").arg(v).arg(Bits(d)); }
    void GuardaDatoActivo(int, bool f) override { guardados << QString("A %1").arg(f ? 1 : 0); }
};

// What the JS page reports: its failures, its end and the opcodes it ran.
struct TInformeJs {
    QStringList fallos;
    QString sHistograma;
    bool fTerminado = false;
};

// Copies the runner and the cases into the study folder before loading the page, then reads its
// console lines. Every way of not finishing leaves fTerminado false and at least one entry in
// fallos.
TInformeJs CorrerPaginaJs(const QString& sPagina, const QByteArray& casos = {}, int nEsperaMs = 120000)
{
    TInformeJs inf;
    TServidorPrueba s(QStringLiteral(VORLITH_RUNTIME_DIR "/"));
    if (!s.servidor->Activo()) {
        inf.fallos << "servidor inactivo";
        return inf;
    }
    const QDir dir(QDir::cleanPath(QStringLiteral(VORLITH_TEST_DATA "/../browser/js")));
    for (const QString& sArchivo : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(sArchivo));
        if (f.open(QIODevice::ReadOnly)) TServidorPrueba::Escribir(s.Estudio() + sArchivo, f.readAll());
    }
    if (!casos.isEmpty()) TServidorPrueba::Escribir(s.Estudio() + "casos-interp.json", casos);
    // Declared after the server, so the page is destroyed first and has its server for as long as
    // it lives.
    TEntornoWeb web;
    TPaginaPrueba& p = web.Pagina();
    if (!p.Cargar(QUrl(QString::fromStdString(s.Direccion("/" + sPagina))))) {
        inf.fallos << "no carga " + sPagina;
        return inf;
    }
    // Looks at the messages about every 100 ms; the default 120000 allows 1200 rounds. The inner
    // loop goes on after "FIN ", so a "HISTO " line already received is taken whichever came
    // first.
    for (int i = 0; i < nEsperaMs / 100 && !inf.fTerminado; ++i) {
        for (const QString& m : p.mensajes)
            if (m.startsWith("FIN ")) {
                inf.fTerminado = true;
                inf.fallos = p.mensajes.filter(QRegularExpression("^FALLO "));
                // Any ending other than "FIN 0" is added as a failure itself, so a failed run is
                // noticed even with no "FALLO " line.
                if (m != "FIN 0") inf.fallos << m;
            } else if (m.startsWith("HISTO ")) {
                inf.sHistograma = m.mid(6);
            }
        if (!inf.fTerminado) p.Esperar(100);
    }
    // On a time-out all that the page has logged becomes the failure list, to show how far it got.
    if (!inf.fTerminado) inf.fallos << (p.mensajes.isEmpty() ? QStringList{"sin respuesta"} : p.mensajes);
    return inf;
}

class InterpreteJs : public ::testing::Test {
protected:
    TEntornoCompilador entorno{CamposMas()};

    QJsonObject Registro(QChar cSep) const
    {
        // Describes the fields to the page by number, name and type, with the decimal separator.
        // The type travels as the integer value of the enumeration.
        QJsonArray vars;
        QHash<QString, TCampoPrueba> campos = CamposPrueba();
        campos.insert(CamposMas());
        for (auto it = campos.begin(); it != campos.end(); ++it)
            vars.append(QJsonObject{{"n", it.value().nNumero}, {"nom", it.key()}, {"tip", int(it.value().tipo)}});
        return QJsonObject{{"sepdec", QString(cSep)}, {"vars", vars}};
    }
};

// Compiles the programs once, runs each on four records under both
// separators in C++, and hands the texts, forms and outcomes to the page.
TEST_F(InterpreteJs, DiferencialConElInterpreteDelPrograma)
{
    entorno.cuotas = {{"P1=1", {}}};
    // Fixed seeds give the same programs and records on each run, so a failure can be repeated.
    std::mt19937 rnd(2718);
    QStringList fuentes;
    {
        TGenerador gen(rnd);
        for (int k = 0; k < 1200; ++k) fuentes << gen.Programa();
        TGeneradorFunciones fun(rnd);
        for (int k = 0; k < 2500; ++k) fuentes << fun.Programa();
        std::mt19937 rng(7);
        // Odd turns put "RESULT:=" before the token sequence and even turns leave it bare. Many
        // sequences may not compile; those are skipped below.
        for (int k = 0; k < 6000; ++k) fuentes << (k % 2 ? QStringLiteral("RESULT:=") : QString()) + SecuenciaFichas(rng);
        fuentes << "RESULT:=NUMALEATORIO(6);" << "N2:=NUMALEATORIO(N1);" << "RESULT:=5/0;" << "RESULT:=0/0;"
                << "RESULT:=N1=3;" << "RESULT:=NO P5='abc';" << "RESULT:=P3=1_2;" << "RESULT:=T2='a'_'c';"
                << "RESULT:=12.5;" << "RESULT:='x';" << "RESULT:=P1=-;" << "RESULT:=N1=0.5_7.25;"
                << QString::fromUtf8("RESULT:=P5='ñandú €';") << "RESULT:=P1=1;" << "RESULT:=NO P1=1;";
    }
    // Filled completely before the runs, because fuente.r points into this vector and growing it
    // could move the records.
    std::vector<TRegistroJs> registros;
    QJsonArray jsRegistros;
    for (int k = 0; k < 48; ++k) {
        registros.push_back(RegistroAzar(rnd));
        jsRegistros.append(registros.back().Json());
    }

    QSet<int> emitidos;
    QJsonArray juegos;
    int nCompilados = 0, nCompactos = 0, nEmpaquetados = 0, nPlanos = 0;
    for (QChar cSep : {QLatin1Char('.'), QLatin1Char(',')}) {
        QJsonArray programas;
        for (const QString& sFuente : fuentes) {
            TCompExpAri comp;
            comp.NuevaExpresion(sFuente);
            comp.OpeExpAri();
            // Sources the compiler rejects are left out without a failure; the minimum counts
            // after the loops make sure that enough remain.
            if (comp.mal) continue;
            for (int n = 0; n < comp.CodComp().NumLinCodComp(); ++n) emitidos.insert(comp.CodComp().PtrCodigo()[n].cod);
            const QString sForma = comp.CodComp().MostrarJSON();
            QJsonArray formas{sForma};
            // A packed form is sent twice, as delivered and unpacked, and counts in both totals.
            // So nPlanos exceeds nEmpaquetados only if some program was also delivered plain.
            if (EsFormaEmpaquetada(sForma)) {
                QString sPlano;
                EXPECT_TRUE(DesempaquetaTexto(sForma, sPlano)) << sFuente.toStdString();
                formas.append(sPlano);
                ++nEmpaquetados, ++nPlanos;
            } else if (sForma.startsWith('{')) {
                ++nPlanos;
            } else {
                ++nCompactos;
            }
            ++nCompilados;
            // A 6 is the known upper limit, -1 marks a limit that depends on the record, and 0
            // means no random numbers. Only a positive value leads to the range check below.
            const int nAleatorio = sFuente.contains("NUMALEATORIO(6)") ? 6 : sFuente.contains("NUMALEATORIO") ? -1 : 0;
            QJsonArray esperado;
            // Created after the compilation and alive to the end of this pass, so it covers the
            // four runs but not the compiling above.
            TFormatoTemporal formato(cSep);
            TFuenteJs fuente;
            QBuffer bin;
            bin.setData(CodigoComoJson(comp.CodComp(), !sForma.startsWith('{') && !EsFormaEmpaquetada(sForma)));
            bin.open(QIODevice::ReadOnly);
            TEjeCodComp cod;
            ASSERT_TRUE(cod.Abrir(bin));
            cod.PonFuenteDatos(&fuente);
            for (int j = 0; j < 4; ++j) {
                const int nReg = int(rnd() % registros.size());
                fuente.r = &registros[size_t(nReg)];
                // Cleared before each run, so that "guar" holds only what this run saved.
                fuente.guardados.clear();
                const bool ok = cod.Ejecutar();
                if (nAleatorio > 0) {
                    EXPECT_TRUE(cod.Resultado >= 0 && cod.Resultado <= nAleatorio && cod.Resultado == std::trunc(cod.Resultado));
                }
                esperado.append(QJsonObject{{"reg", nReg}, {"ok", ok}, {"res", Bits(cod.Resultado)},
                                            {"guar", QJsonArray::fromStringList(fuente.guardados)}});
            }
            // "destino" is the variable of the first entry in RegistrosVariables, or -2 when there
            // is none.
            QJsonObject p{{"src", sFuente}, {"formas", formas}, {"esperado", esperado},
                          {"destino", cod.RegistrosVariables().empty() ? -2 : cod.RegistrosVariables().front().nVar}};
            if (nAleatorio) p["aleatorio"] = nAleatorio;
            // Powers and logarithms need not be correctly rounded, so two math libraries can
            // differ in the last bits; the flag marks these programs for the page.
            if (sFuente.contains(QRegularExpression("POWER|RAIZ\\.N|EXPON|LN|LOG"))) p["ulp"] = true;
            programas.append(p);
        }
        juegos.append(QJsonObject{{"sep", QString(cSep)}, {"registro", Registro(cSep)}, {"programas", programas}});
    }
    // Guards against a run that passes because hardly anything compiled or one of the forms never
    // appeared.
    ASSERT_GT(nCompilados, 5000);
    EXPECT_GT(nCompactos, 100);
    EXPECT_GT(nEmpaquetados, 1000);
    EXPECT_GT(nPlanos, nEmpaquetados);

    const QByteArray casos = QJsonDocument(QJsonObject{{"registros", jsRegistros}, {"juegos", juegos}}).toJson(QJsonDocument::Compact);
    const TInformeJs inf = CorrerPaginaJs("diferencial.html", casos, 240000);
    // Reported before the assertion, so the page's messages are seen even when it did not finish.
    for (const QString& f : inf.fallos) ADD_FAILURE() << f.toStdString();
    ASSERT_TRUE(inf.fTerminado);

    // Every opcode the compiler emitted was run by interp.js.
    QSet<QString> alcanzados;
    // The histogram is a list like "A:12,B:3"; the part before each colon is the opcode name.
    for (const QString& s : inf.sHistograma.split(',', Qt::SkipEmptyParts)) alcanzados.insert(s.section(':', 0, 0));
    for (int c : emitidos) EXPECT_TRUE(alcanzados.contains(InfoNemo(c).sNombre)) << InfoNemo(c).sNombre;
    std::cout << "[ histograma ] " << inf.sHistograma.toStdString() << std::endl;
}

TEST(InterpreteJsTablas, CasosDelLectorYDeLaMaquina)
{
    const TInformeJs inf = CorrerPaginaJs("interp.html");
    for (const QString& f : inf.fallos) ADD_FAILURE() << f.toStdString();
}

}   // namespace
