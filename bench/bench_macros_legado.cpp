// A legacy macro of template pages, 20 questions of 5 fields each, every
// tenth field a ruler of 10 marks, read by the whole load (parse, macros
// section, macro road, ruler expansion and brand files), against a plain
// pugixml parse of the same bytes; and the ruler brand files alone. Items are
// template pages, so a flat cost per page shows as a flat rate.
#include "EntornoLegadoBench.h"
#include "editing/XMLReproductor.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TMacros.h"
#include "model/TPropsWidget.h"
#include "persistence/AperturaEstudio.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace {

constexpr int nPreguntasPagina = 20, nCamposPregunta = 5, nMarcas = 10;

QString RutaKrx() { return RutaEstudioBench(QStringLiteral("MAC"), QStringLiteral("MAC.krx")); }

QByteArray E(const char* s, const QByteArray& v) { return QByteArray("<") + s + ">" + v + "</" + s + ">"; }
QByteArray T1(const QByteArray& s) { return "<t i=\"1\"><traduccion>" + s + "</traduccion></t>"; }

QByteArray Regla()
{
    QByteArray s = "<regla><fVMinimo>0</fVMinimo><fVMaximo>10</fVMaximo><fVshowValues>true</fVshowValues>"
                   "<fVdecimals>0</fVdecimals><fVorder>asc</fVorder><fVshowRulerNumbers>true</fVshowRulerNumbers>"
                   "<fVbrandBgColor>16777215</fVbrandBgColor><fVbrandTextSize>11</fVbrandTextSize>"
                   "<fVbrandMaxSize>60</fVbrandMaxSize><fVbrandAreaHeight>80</fVbrandAreaHeight>"
                   "<fVrulerType>h</fVrulerType><fVrulerColor>255</fVrulerColor><fVrulerLineColor>0</fVrulerLineColor>"
                   "<fVtermoColor>65280</fVtermoColor><fVrulerHeight>20</fVrulerHeight>"
                   "<fVrulerMinText>Nada</fVrulerMinText><fVrulerMaxtext>Mucho</fVrulerMaxtext><marcas>";
    for (int m = 0; m < nMarcas; ++m) {
        const QByteArray k = QByteArray::number(m);
        s += "<m n=\"" + k + "\" img=\"marca" + k + ".png\" col=\"" + QByteArray::number(m * 1000) + "\" val=\"M" + k +
             "\" cnd=\"\"><texto>" + T1("Marca " + k) + "</texto></m>";
    }
    return s + "</marcas></regla>";
}

// A template field in the macro road's form; a ruler when asked.
QByteArray Campo(int n, bool fRegla)
{
    const QByteArray sN = QByteArray::number(n);
    QByteArray s = "<variable n=\"" + sN + "\"><generador>" + sN + "</generador><nomvar>C" + sN +
                   "</nomvar><tipovar>1</tipovar><valintro>&amp;</valintro><valoresperm>1-3</valoresperm>"
                   "<tamcampgra>1</tamcampgra><long1>1</long1><long2>0</long2><maxim>3</maxim><minim>1</minim><metodo>" +
                   QByteArray(fRegla ? "5" : "1") +
                   "</metodo><submetodo>0</submetodo><orden>1</orden><vari>1</vari><preg>0</preg><pag>0</pag>"
                   "<cuotas>-1</cuotas><flujo>-1</flujo><necesaria>1</necesaria><multesp>0</multesp><grabar>1</grabar>"
                   "<tamanyo>0</tamanyo><oculta>0</oculta><habil>1</habil><mostrarcod>1</mostrarcod>"
                   "<centrarimg>0</centrarimg><numerar>0</numerar><varsemiabierta></varsemiabierta>"
                   "<codsemiabierta></codsemiabierta><varabiertas></varabiertas><cuadro>-1</cuadro>"
                   "<posx>20</posx><posy>60</posy><longx>200</longx><longy>30</longy><fontname>Tahoma</fontname>"
                   "<fontsize>9</fontsize><fontcolor>0</fontcolor><bold>0</bold><italic>0</italic>"
                   "<underline>0</underline><strikeout>0</strikeout><textoextra>" +
                   T1("Texto de C" + sN) + "</textoextra><codigos>";
    for (int c = 1; c <= 3; ++c)
        s += "<c><defcod>" + QByteArray::number(c) + "</defcod><fijo>0</fijo><excluyente>0</excluyente><condicion></condicion>"
             "<imagen></imagen><imatamx>0</imatamx><imatamy>0</imatamy><varabierta></varabierta><nomcod>" +
             T1("Codigo " + QByteArray::number(c)) + "</nomcod></c>";
    s += "</codigos>";
    if (fRegla) s += Regla();
    return s + "</variable>";
}

QByteArray KrxMacro(int nPaginas)
{
    QByteArray s = "<?xml version=\"1.0\"?><sulvane><cuestionario><estudio><nombre>B</nombre><cuotas>0</cuotas>"
                   "<longx>1</longx><longy>1</longy><finpanfij>0</finpanfij><colorpre>0</colorpre>"
                   "<colorcampo>0</colorcampo><colorfuente>0</colorfuente><colorinact>0</colorinact>"
                   "<colorfondo>0</colorfondo></estudio><idiomas><idioma id=\"1\"><descripcion>Castellano</descripcion>"
                   "<defecto>1</defecto><activo>1</activo></idioma></idiomas><macros><m n=\"0\"><nombre>M</nombre>"
                   "<genpagant>0</genpagant><ejecutada>0</ejecutada><pagsmacro>\n";
    int nCampo = 0;
    for (int p = 1; p <= nPaginas; ++p) {
        s += "<p>" + E("nombre", "P" + QByteArray::number(p)) + E("gnpag", QByteArray::number(p)) + "<preguntas>";
        for (int q = 0; q < nPreguntasPagina; ++q) {
            s += "<q><posy>0</posy><longx>700</longx><longy>150</longy><color>16777215</color><bloque>0</bloque>"
                 "<variables>";
            for (int f = 0; f < nCamposPregunta; ++f, ++nCampo) s += Campo(nCampo, nCampo % 10 == 9);
            s += "</variables></q>";
        }
        s += "</preguntas></p>\n";
    }
    return s + "</pagsmacro></m></macros><versiones><version id=\"1\"><guid>g</guid></version></versiones>"
               "</cuestionario></sulvane>";
}

const QByteArray& Bytes(int nPaginas)
{
    static QHash<int, QByteArray> h;
    if (!h.contains(nPaginas)) h.insert(nPaginas, KrxMacro(nPaginas));
    return h[nPaginas];
}

void Prepara() { PreparaBenchLegado(QStringLiteral("MAC")); }

void Fresco()
{
    EstudioNuevoBench();
}

void BM_PugiMacro(benchmark::State& st)
{
    const QByteArray& b = Bytes(int(st.range(0)));
    for (auto _ : st) {
        pugi::xml_document d;
        benchmark::DoNotOptimize(d.load_buffer(b.constData(), size_t(b.size()), nOpcionesEstudio));
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
    st.counters["MB"] = double(b.size()) / 1e6;
}

// The study folder as a fresh import finds it: no player file of the
// last run (replacing a file by a rename costs ext4 a flush of its data).
void VaciaCarpeta()
{
    QDir d(RutaEstudioBench(QStringLiteral("MAC")));
    for (const QString& f : d.entryList({QStringLiteral("*.XML")})) d.remove(f);
}

// The file of n template pages written where the loads read it.
void EscribeKrx(int nPaginas)
{
    QFile k(RutaKrx());
    (void)k.open(QIODevice::WriteOnly | QIODevice::Truncate);
    k.write(Bytes(nPaginas));
}

// The whole open of the file: parse, the macro's template pages with their
// fields registered, renamed and expanded, the brand files (unless
// fArchivos is off: no studies folder, so no player file), the clean-up.
void KrxMacro(benchmark::State& st, bool fArchivos)
{
    Prepara();
    VaciaCarpeta();
    EscribeKrx(int(st.range(0)));
    for (auto _ : st) {
        st.PauseTiming();
        Fresco();
        VaciaCarpeta();
        const QString sEstudios = gComun.sCarpetaEstudios;
        if (!fArchivos) gComun.sCarpetaEstudios.clear();
        st.ResumeTiming();
        const bool fCargado = CargaEstudioXML(RutaKrx());
        st.PauseTiming();
        gComun.sCarpetaEstudios = sEstudios;
        if (!fCargado) {
            st.SkipWithError(DameEstudio()->sErrorCarga.toStdString().c_str());
            break;
        }
        st.ResumeTiming();
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
    if (TEstudioQue* e = DameEstudio(); e && !e->ListaMacros.IsEmpty())
        st.counters["campos"] = double(e->ListaMacros[0]->ListVarGuardadas.Count());
    st.counters["archivos"] = double(QDir(RutaEstudioBench(QStringLiteral("MAC"))).entryList({QStringLiteral("*.XML")}).size());
}

// The parse of BM_KrxMacro's bytes in its surroundings: each parse right
// after the last load's study was freed and a fresh one made, the file then
// loaded (not timed), so that it meets the heap and caches the load's parse
// meets.
void BM_PugiMacroEntorno(benchmark::State& st)
{
    Prepara();
    const QByteArray& b = Bytes(int(st.range(0)));
    EscribeKrx(int(st.range(0)));
    for (auto _ : st) {
        st.PauseTiming();
        Fresco();
        VaciaCarpeta();
        st.ResumeTiming();
        {
            pugi::xml_document x;
            benchmark::DoNotOptimize(x.load_buffer(b.constData(), size_t(b.size()), nOpcionesEstudio));
        }
        st.PauseTiming();
        if (!CargaEstudioXML(RutaKrx())) {
            st.SkipWithError(DameEstudio()->sErrorCarga.toStdString().c_str());
            break;
        }
        st.ResumeTiming();
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

void BM_KrxMacro(benchmark::State& st) { KrxMacro(st, true); }
void BM_KrxMacroSinArchivos(benchmark::State& st) { KrxMacro(st, false); }

// The brand files of the rulers of n template pages (one per ruler and
// study language), written alone.
void BM_ArchivosRegla(benchmark::State& st)
{
    Prepara();
    Fresco();
    DameEstudio()->sCodigo = QStringLiteral("MAC");
    TPropsRegla r;
    for (int m = 0; m < nMarcas; ++m)
        for (const char* s : {"marcas", "imagenes", "colores", "textos"}) {
            r.ilFlash.Add(std::make_unique<TPropsFlash>());
            r.ilFlash.Last()->sPropiedad = QLatin1String(s) + QString::number(m);
            r.ilFlash.Last()->GuardaProp(1, QString::number(m));
        }
    const int nReglas = int(st.range(0)) * nPreguntasPagina * nCamposPregunta / 10;
    for (auto _ : st)
        for (int i = 0; i < nReglas; ++i) {
            r.sNomVar = QStringLiteral("R") + QString::number(i);
            XMLMarcas(r);
        }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

}   // namespace

BENCHMARK(BM_PugiMacro)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiMacroEntorno)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KrxMacro)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KrxMacroSinArchivos)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchivosRegla)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);
