// The legacy reader against a plain pugixml parse of the same bytes: a study
// file of many quotas (the quota grouping timed apart), a tablas.xml of many
// records, and many page-pass answer fields. The quotas' parse is timed in the
// read's surroundings (BM_PugiCuotas) and in a loop of parses alone
// (BM_PugiCuotasSolo). Per-node cost is reported as items per second;
// "faltas" is the page faults per iteration, steadier than wall time on a busy machine.
// The quota and table reads run twice: the second time their CPU column is the
// whole process's (the pieces' threads included), so that the work per node can
// be told from what the pieces save on the clock.
#include "EntornoLegadoBench.h"
#include "legacy/CargaXML.h"
#include "legacy/DocumentoXML.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "persistence/AperturaEstudio.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <sys/resource.h>

namespace {

QString Ruta(const QString& s) { return RutaEstudioBench(QStringLiteral("BEN"), s); }

void Prepara() { PreparaBenchLegado(QStringLiteral("BEN")); }

long FaltasPagina()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt + r.ru_majflt;
}

// Page faults since n0, per iteration, and the items processed.
void Cierra(benchmark::State& st, long n0)
{
    st.counters["faltas"] = benchmark::Counter(double(FaltasPagina() - n0), benchmark::Counter::kAvgIterations);
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

// The parse options of the legacy reader: the study file keeps white-space text.
constexpr unsigned nOpcionesTablas = pugi::parse_default | pugi::parse_doctype;

QByteArray KrxCuotas(int n)
{
    QByteArray s = "<?xml version=\"1.0\"?><sulvane><cuestionario><estudio><nombre>B</nombre><cuotas>1</cuotas>"
                   "<longx>1</longx><longy>1</longy><finpanfij>0</finpanfij><colorpre>0</colorpre>"
                   "<colorcampo>0</colorcampo><colorfuente>0</colorfuente><colorinact>0</colorinact>"
                   "<colorfondo>0</colorfondo></estudio><cuotas>\n";
    for (int i = 0; i < n; ++i)
        s += "<cuota><cond_cuota>P1=" + QByteArray::number(i % 50) + " Y P2=" + QByteArray::number(i % 7) +
             "</cond_cuota><desc_cuota>Cuota " + QByteArray::number(i) +
             "</desc_cuota><sql_cuota>P1=1</sql_cuota><sql_tab_aux></sql_tab_aux></cuota>\n";
    return s + "</cuotas><versiones><version id=\"1\"><guid>g</guid></version></versiones></cuestionario></sulvane>";
}

QByteArray TablasXML(int n)
{
    QByteArray s = "<?xml version=\"1.0\"?><tablas><T><campos><id>5</id><NOMBRE>40</NOMBRE></campos>\n";
    for (int i = 0; i < n; ++i)
        s += "<registro id=\"" + QByteArray::number(i) + "\"><id>K" + QByteArray::number(i) + "</id><NOMBRE>Nombre " +
             QByteArray::number(i) + "</NOMBRE></registro>\n";
    return s + "</T></tablas>";
}

void Escribe(const QString& s, const QByteArray& b)
{
    QFile f(s);
    (void)f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(b);
}

void PugiSolo(benchmark::State& st, const QByteArray& b, unsigned nOpciones = pugi::parse_default,
              pugi::xml_encoding cod = pugi::encoding_auto)
{
    const long n0 = FaltasPagina();
    for (auto _ : st) {
        pugi::xml_document d;
        benchmark::DoNotOptimize(d.load_buffer(b.constData(), size_t(b.size()), nOpciones, cod));
    }
    Cierra(st, n0);
}

// The bytes in memory, parsed as the study file is, in a loop of parses alone.
void BM_PugiCuotasSolo(benchmark::State& st)
{
    PugiSolo(st, KrxCuotas(int(st.range(0))), nOpcionesEstudio, pugi::encoding_utf8);
}

// The file read and parsed as the reader does (BM_TablasXML): read whole into
// a buffer, parsed in place.
void BM_PugiTablas(benchmark::State& st)
{
    Prepara();
    Escribe(Ruta(QStringLiteral("tablas.xml")), TablasXML(int(st.range(0))));
    const std::string sRuta = Ruta(QStringLiteral("tablas.xml")).toStdString();
    const long n0 = FaltasPagina();
    for (auto _ : st) {
        pugi::xml_document d;
        benchmark::DoNotOptimize(d.load_file(sRuta.c_str(), nOpcionesTablas, pugi::encoding_utf8));
    }
    Cierra(st, n0);
}

// The whole load, grouping included; the grouping alone is measured below.
// The last load's study is freed untimed.
void BM_KrxCuotas(benchmark::State& st)
{
    Prepara();
    Escribe(Ruta(QStringLiteral("BEN.krx")), KrxCuotas(int(st.range(0))));
    const long n0 = FaltasPagina();
    for (auto _ : st) {
        st.PauseTiming();
        EstudioNuevoBench();
        st.ResumeTiming();
        benchmark::DoNotOptimize(CargaEstudioXML(Ruta(QStringLiteral("BEN.krx"))));
    }
    Cierra(st, n0);
}

// Each iteration on a fresh study (not timed): the bytes parsed, then
// lee(load, document).
template <class F>
void LeeDocumento(benchmark::State& st, const QByteArray& b, F&& lee)
{
    Prepara();
    const long n0 = FaltasPagina();
    for (auto _ : st) {
        st.PauseTiming();
        EstudioNuevoBench();
        st.ResumeTiming();
        pugi::xml_document d;
        TErrorXML err;
        CargaDocumentoXMLBytes(b, d, err);
        TCargaXML c{*DameEstudio(), QString(), {}, {}, 0, 0, 0, 0};
        lee(c, d);
    }
    Cierra(st, n0);
}

void LeeCuotasDe(TCargaXML& c, const pugi::xml_document& d)
{
    c.Raiz = d.child("sulvane").child("cuestionario");
    CargaCuotasXML(c);
}

// The read alone: the bytes parsed and the quota section read.
void BM_LeeCuotas(benchmark::State& st) { LeeDocumento(st, KrxCuotas(int(st.range(0))), LeeCuotasDe); }

// The parse of BM_LeeCuotas's bytes in its surroundings: each iteration on a
// fresh study after the last one's quotas were freed, the quotas then read
// (not timed), so that the parse meets the heap and caches the read's does.
void BM_PugiCuotas(benchmark::State& st)
{
    const QByteArray b = KrxCuotas(int(st.range(0)));
    Prepara();
    const long n0 = FaltasPagina();
    for (auto _ : st) {
        st.PauseTiming();
        EstudioNuevoBench();
        st.ResumeTiming();
        pugi::xml_document d;
        benchmark::DoNotOptimize(d.load_buffer(b.constData(), size_t(b.size()), nOpcionesEstudio, pugi::encoding_utf8));
        st.PauseTiming();
        TCargaXML c{*DameEstudio(), QString(), {}, {}, 0, 0, 0, 0};
        LeeCuotasDe(c, d);
        st.ResumeTiming();
    }
    Cierra(st, n0);
}

void BM_AgrupaCuotas(benchmark::State& st)
{
    Prepara();
    Escribe(Ruta(QStringLiteral("BEN.krx")), KrxCuotas(int(st.range(0))));
    EstudioNuevoBench();
    CargaEstudioXML(Ruta(QStringLiteral("BEN.krx")));
    TCargaXML c{*DameEstudio(), QString(), {}, {}, 0, 0, 0, 0};
    const long n0 = FaltasPagina();
    for (auto _ : st) AgrupaCuotasXML(c);
    Cierra(st, n0);
}

void BM_TablasXML(benchmark::State& st)
{
    Prepara();
    Escribe(Ruta(QStringLiteral("tablas.xml")), TablasXML(int(st.range(0))));
    if (!DameEstudio()) NuevoEstudio(QStringLiteral("Sin título"));
    PonCarpetaEstudio(Ruta(QString()));
    const long n0 = FaltasPagina();
    for (auto _ : st) {
        DameEstudio()->ListTablasXML.Clear();
        DameEstudio()->CargarTablasXML();
    }
    Cierra(st, n0);
}

// Page-pass field elements with 10 codes, 3 jumps and 2 default values each;
// their fonts make one style per three fields.
QByteArray CamposPagina(int n)
{
    QByteArray s = "<variables>";
    for (int i = 0; i < n; ++i) {
        const QByteArray k = QByteArray::number(i);
        s += "<variable n=\"" + k + "\"><generador>" + k + "</generador><nomvar>V" + k +
             "</nomvar><tipovar>1</tipovar><valintro>&amp;</valintro><valoresperm>1-10</valoresperm>"
             "<tamcampgra>2</tamcampgra><long1>2</long1><long2>0</long2><maxim></maxim><minim></minim>"
             "<metodo>1</metodo><submetodo>0</submetodo><orden>0</orden><vari>0</vari><preg>0</preg>"
             "<cuotas>-1</cuotas><flujo>-1</flujo><necesaria>1</necesaria><multesp>0</multesp><grabar>1</grabar>"
             "<posx>30</posx><posy>35</posy><longx>40</longx><longy>30</longy><fontname>Arial</fontname>"
             "<fontsize>" + QByteArray::number(8 + i / 3) + "</fontsize><fontcolor>0</fontcolor><bold>0</bold>"
             "<italic>0</italic><underline>0</underline><strikeout>0</strikeout><codigos>";
        for (int c = 1; c <= 10; ++c)
            s += "<c><defcod>" + QByteArray::number(c) + "</defcod><fijo>0</fijo><condicion></condicion><nomcod>"
                 "<t i=\"1\"><traduccion>Codigo " + QByteArray::number(c) + "</traduccion></t></nomcod></c>";
        s += "</codigos><saltos>";
        for (int j = 0; j < 3; ++j)
            s += "<s><nomvarsal>V" + QByteArray::number(i + 1) + "</nomvarsal><sistema>0</sistema><condicion>V" + k +
                 "=" + QByteArray::number(j + 1) + "</condicion><descripcion></descripcion></s>";
        s += "</saltos><valdefs>";
        for (int j = 0; j < 2; ++j)
            s += "<v><condicion></condicion><referencia><t i=\"1\"><traduccion>TEXTO(\"x\")</traduccion></t>"
                 "</referencia></v>";
        s += "</valdefs></variable>\n";
    }
    return s + "</variables>";
}

void BM_PugiCampos(benchmark::State& st) { PugiSolo(st, CamposPagina(int(st.range(0)))); }

void BM_CamposPagina(benchmark::State& st)
{
    LeeDocumento(st, CamposPagina(int(st.range(0))), [](TCargaXML& c, const pugi::xml_document& d) {
        for (const pugi::xml_node& n : d.document_element().children())
            if (n.type() == pugi::node_element) CargaVariablePaginaXML(c, n);
    });
}

}   // namespace

BENCHMARK(BM_PugiCampos)->Arg(1000)->Arg(5000)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CamposPagina)->Arg(1000)->Arg(5000)->Arg(15000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiCuotasSolo)->Arg(1000)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiCuotas)->Arg(1000)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KrxCuotas)->Arg(1000)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeeCuotas)->Arg(1000)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeeCuotas)->Arg(1000)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_AgrupaCuotas)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiTablas)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablasXML)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablasXML)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()->UseRealTime();
