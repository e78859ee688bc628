// The legacy reader of pages against a plain pugixml parse of the same bytes:
// pages of five questions, each with four text boxes (one reference each), an
// image and a video, a tree over every component and a group per two pages.
// Items are pages, so a flat cost per page shows as a flat rate.
#include "EntornoLegadoBench.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "persistence/AperturaEstudio.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace {

constexpr int nPreguntasPagina = 5;

QString RutaKrx() { return RutaEstudioBench(QStringLiteral("PAG"), QStringLiteral("PAG.krx")); }

QByteArray E(const char* s, const QByteArray& v) { return QByteArray("<") + s + ">" + v + "</" + s + ">"; }

QByteArray Texto(int nPag, int nPreg, int nTex)
{
    // Fonts of four sizes: each wrapper built once per size and font, then repeated.
    return "<texto>" + E("pag", QByteArray::number(nPag)) + E("preg", QByteArray::number(nPreg)) +
           E("numtext", QByteArray::number(nTex)) + E("ntipo", "1") + E("nombre", "T" + QByteArray::number(nTex)) +
           "<posx>10.5</posx><posy>5</posy><longx>300</longx><longy>40</longy><alineacion>1</alineacion><html>0</html>"
           "<fontname>Georgia</fontname><fontsize>" +
           QByteArray::number(9 + nTex) +
           "</fontsize><fontcolor>255</fontcolor><bold>1</bold><italic>0</italic><underline>0</underline>"
           "<strikeout>0</strikeout><texto><t i=\"1\"><traduccion>Texto de la pregunta</traduccion></t></texto>"
           "<referencias><r><condicion></condicion><referencia><t i=\"1\"><traduccion>1+2</traduccion></t>"
           "</referencia></r></referencias></texto>";
}

QByteArray KrxPaginas(int nPaginas)
{
    QByteArray s = "<?xml version=\"1.0\"?><sulvane><cuestionario><estudio><nombre>B</nombre><cuotas>0</cuotas>"
                   "<longx>1</longx><longy>1</longy><finpanfij>0</finpanfij><colorpre>0</colorpre>"
                   "<colorcampo>0</colorcampo><colorfuente>0</colorfuente><colorinact>0</colorinact>"
                   "<colorfondo>0</colorfondo></estudio><paginas>\n";
    QByteArray arbol;
    int nGlobal = 0;
    for (int p = 1; p <= nPaginas; ++p) {
        s += "<pagina n=\"" + QByteArray::number(p) + "\">" + E("nombre", "P" + QByteArray::number(p)) + "<preguntas>";
        for (int q = 1; q <= nPreguntasPagina; ++q) {
            const QByteArray sG = QByteArray::number(++nGlobal);
            s += "<pregunta n=\"" + QByteArray::number(q) + "\">" + E("preg", sG) + E("nombre", "Q" + sG) +
                 "<posy>0</posy><longx>700</longx><longy>150</longy><color></color><textos>";
            for (int t = 1; t <= 4; ++t) s += Texto(p, q, t);
            const QByteArray sPos = E("pag", QByteArray::number(p)) + E("preg", QByteArray::number(q));
            s += "</textos><imagenes><imagen>" + sPos +
                 "<fichero>img.png</fichero><numimg>1</numimg><imatamx>10</imatamx><imatamy>10</imatamy><posx>1</posx>"
                 "<posy>1</posy><longx>10</longx><longy>10</longy><autoajustar>1</autoajustar><transparente>0</transparente>"
                 "<proporcional>0</proporcional><central>0</central><tipo>0</tipo><listamedia></listamedia>"
                 "</imagen></imagenes><videos><video>" +
                 sPos +
                 "<fichero>v.mp4</fichero><numvid>1</numvid><posx>1</posx><posy>1</posy><longx>10</longx>"
                 "<longy>10</longy><autoplay>0</autoplay><listamedia></listamedia></video></videos></pregunta>";
            for (const char* sTipo : {"T", "T", "T", "T", "I", "X"})
                arbol += "<e>" + E("preg", sG) + E("id_compo", "1") + E("tipo", sTipo) + "</e>";
        }
        s += "</preguntas></pagina>\n";
    }
    s += "</paginas><arbol>" + arbol + "</arbol><grupos>";
    for (int g = 0; g < nPaginas / 2; ++g)
        s += "<g>" + E("nombre", "G" + QByteArray::number(g)) + E("pregini", QByteArray::number(10 * g)) +
             E("pregfin", QByteArray::number(10 * g + 9)) + "<metodo>0</metodo><numpreg>10</numpreg></g>";
    return s + "</grupos><versiones><version id=\"1\"><guid>g</guid></version></versiones></cuestionario></sulvane>";
}

const QByteArray& Bytes(int nPaginas)
{
    static QHash<int, QByteArray> h;
    if (!h.contains(nPaginas)) h.insert(nPaginas, KrxPaginas(nPaginas));
    return h[nPaginas];
}

void Prepara(int nPaginas)
{
    PreparaBenchLegado(QStringLiteral("PAG"));
    QFile k(RutaKrx());
    (void)k.open(QIODevice::WriteOnly | QIODevice::Truncate);
    k.write(Bytes(nPaginas));
}

void BM_PugiPaginas(benchmark::State& st)
{
    const QByteArray& b = Bytes(int(st.range(0)));
    for (auto _ : st) {
        pugi::xml_document d;
        benchmark::DoNotOptimize(d.load_buffer(b.constData(), size_t(b.size()), nOpcionesEstudio));
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

// The whole open: parse, pages, linking pass with the media names, tree and groups.
void BM_KrxPaginas(benchmark::State& st)
{
    Prepara(int(st.range(0)));
    for (auto _ : st) {
        st.PauseTiming();
        EstudioNuevoBench();
        st.ResumeTiming();
        if (!CargaEstudioXML(RutaKrx())) st.SkipWithError(DameEstudio()->sErrorCarga.toStdString().c_str());
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
    st.counters["MB"] = double(Bytes(int(st.range(0))).size()) / 1e6;
}

}   // namespace

BENCHMARK(BM_PugiPaginas)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KrxPaginas)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
