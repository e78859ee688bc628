// Page-pass answer fields of a legacy study with their widget blocks (a ruler
// of 10 brands, a shelf of 30 products, a ranking of 20 items and a slider of
// 10 marks each) against a plain pugixml parse of the same bytes. The shelf
// player files are written into an empty studies folder, or not written at
// all (no study code) to tell their share; a write batch writes them beside
// the reader, as a legacy load does. The _CPU rows time the same reads and
// give the whole process's CPU time (the threads that read ahead and write
// included), to tell the work per field from what the threads hide of it.
// The heap is kept between runs (MontonFijo.h).
#include "EntornoLegadoBench.h"
#include "MontonFijo.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "common/Mensajes.h"
#include "legacy/CargaXML.h"
#include "legacy/DocumentoXML.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "persistence/AperturaEstudio.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace {

QTemporaryDir& Carpeta()
{
    static QTemporaryDir d;
    return d;
}

void Prepara()
{
    static const bool f = [] {
        gComun.sCarpetaPrograma = Carpeta().path() + u'/';
        gComun.sCarpetaEstudios = Carpeta().path() + QStringLiteral("/estudios/");
        QDir().mkpath(gComun.sCarpetaEstudios + QStringLiteral("BEN"));
        EstablecerRespondedorMensajes([](const TMensaje&) { return nResAceptar; });
        return true;
    }();
    (void)f;
}

// The study folder as a fresh import finds it: without the last run's
// player files (replacing a file by a rename costs ext4 a flush of its data).
void VaciaCarpeta()
{
    QDir d(gComun.sCarpetaEstudios + QStringLiteral("BEN"));
    for (const QString& s : d.entryList(QDir::Files)) d.remove(s);
}

QByteArray T(const QByteArray& s) { return "<t i=\"1\"><traduccion>" + s + "</traduccion></t>"; }

QByteArray Campos(int n)
{
    QByteArray s = "<variables>";
    for (int i = 0; i < n; ++i) {
        const QByteArray k = QByteArray::number(i);
        s += "<variable n=\"" + k + "\"><generador>" + k + "</generador><nomvar>V" + k +
             "</nomvar><tipovar>1</tipovar><valintro>&amp;</valintro><valoresperm>1-10</valoresperm>"
             "<tamcampgra>2</tamcampgra><long1>2</long1><long2>0</long2><maxim></maxim><minim></minim>"
             "<metodo>6</metodo><submetodo>0</submetodo><orden>0</orden><vari>0</vari><preg>0</preg>"
             "<cuotas>-1</cuotas><flujo>-1</flujo><necesaria>1</necesaria><multesp>0</multesp><grabar>1</grabar>"
             "<posx>30</posx><posy>35</posy><longx>40</longx><longy>30</longy><fontname>Arial</fontname>"
             "<fontsize>9</fontsize><fontcolor>0</fontcolor><bold>0</bold><italic>0</italic><underline>0</underline>"
             "<strikeout>0</strikeout>";
        s += "<regla><fVMinimo>0</fVMinimo><fVMaximo>10</fVMaximo><fVshowValues>true</fVshowValues>"
             "<fVdecimals>0</fVdecimals><fVorder>asc</fVorder><fVshowRulerNumbers>true</fVshowRulerNumbers>"
             "<fVbrandBgColor>1</fVbrandBgColor><fVbrandTextSize>12</fVbrandTextSize><fVbrandMaxSize>40</fVbrandMaxSize>"
             "<fVbrandAreaHeight>60</fVbrandAreaHeight><fVrulerType>h</fVrulerType><fVrulerColor>2</fVrulerColor>"
             "<fVrulerLineColor>3</fVrulerLineColor><fVtermoColor>4</fVtermoColor><fVrulerHeight>20</fVrulerHeight>"
             "<fVrulerMinText>Nada</fVrulerMinText><fVrulerMaxtext>Mucho</fVrulerMaxtext><marcas>";
        for (int m = 0; m < 10; ++m)
            s += "<m n=\"" + QByteArray::number(m) + "\" img=\"m.png\" col=\"255\" val=\"Marca\" cnd=\"\"><texto>" +
                 T("Marca " + QByteArray::number(m)) + "</texto></m>";
        s += "</marcas></regla><super><fVbgColor>1</fVbgColor><fVdecimals>2</fVdecimals><fVfont>Verdana</fVfont>"
             "<fVtype>t</fVtype><fVshelfHeight>2</fVshelfHeight><fVshelfColor>3</fVshelfColor>"
             "<fVshelfBgColor>4</fVshelfBgColor><fVorder>o</fVorder><fVshowNames>true</fVshowNames>"
             "<fVshowPrices>true</fVshowPrices><fVpriceTextSize>5</fVpriceTextSize><fVpriceColor>6</fVpriceColor>"
             "<fVpriceOutline>7</fVpriceOutline><fVpriceTextColor>8</fVpriceTextColor><fVshowOffer>true</fVshowOffer>"
             "<fVofferWidth>9</fVofferWidth><fVofferColor>10</fVofferColor><fVofferOutline>11</fVofferOutline>"
             "<fVofferTextColor>12</fVofferTextColor><fVshelfScroll>false</fVshelfScroll>"
             "<fVcartPosition>arriba</fVcartPosition><fVcartSize>13</fVcartSize><fVcartFixed>false</fVcartFixed>"
             "<fVcartColor>14</fVcartColor><fVcartBgColor>15</fVcartBgColor><fVcartOutline>16</fVcartOutline>"
             "<fVcartTextColor>17</fVcartTextColor><fVcartTextBgColor>18</fVcartTextBgColor>"
             "<fVcartTextItemColor>19</fVcartTextItemColor><fVbuttonsColor>20</fVbuttonsColor>"
             "<fVbuttonsOverColor>21</fVbuttonsOverColor><fVbuttonsOutline>22</fVbuttonsOutline>"
             "<fVbuttonsTextColor>23</fVbuttonsTextColor><fVshowTotal>true</fVshowTotal><marcas>";
        for (int p = 0; p < 30; ++p)
            s += "<p balda=\"" + QByteArray::number(1 + p / 10) + "\" ordh=\"" + QByteArray::number(1 + p % 10) +
                 "\" ordv=\"1\" hor=\"0\" ver=\"0\" marca=\"Producto " + QByteArray::number(p) +
                 "\" pre=\"1,5\" ima=\"p.png\" condicion=\"\" ofe=\"\"><etipre>" + T("Precio") + "</etipre><etiofer/></p>";
        s += "</marcas></super><rank><fVcolorf>1</fVcolorf><fVcolorb>2</fVcolorb><fVfont>Verdana</fVfont>"
             "<fVfont_tam>12</fVfont_tam><fVfont_negrita>1</fVfont_negrita><fVfont_cursiva>0</fVfont_cursiva>"
             "<fVfont_color>3</fVfont_color><fValeatorio>true</fValeatorio><fVmovim>1</fVmovim>"
             "<fVcompleto>1</fVcompleto><fVcolumnas>2</fVcolumnas><fVblimpiar>1</fVblimpiar><fVtextolimpiar>" +
             T("Limpiar") + "</fVtextolimpiar><fVtextoSi/><fVtextoNo/><fVtextoAviso/><fVminmarca>1</fVminmarca>"
             "<fVmosquedan>1</fVmosquedan><fVtextoquedan/><fVbNS>0</fVbNS><fVtextoNS/><fVbNC>0</fVbNC><fVtextoNC/><marcas>";
        for (int r = 0; r < 20; ++r)
            s += "<i><condicion></condicion><fijo>0</fijo><textos>" + T("Elemento " + QByteArray::number(r)) +
                 "</textos></i>";
        s += "</marcas></rank><slider><fVheightRect>10</fVheightRect><fVcolorRect>1</fVcolorRect>"
             "<fVcolorLineRect>2</fVcolorLineRect><fVcolorRelleno>3</fVcolorRelleno><fVselector>s</fVselector>"
             "<fVmosetiq>true</fVmosetiq><fVvini>0</fVvini><fVvfin>10.5</fVvfin><fVmarks>true</fVmarks>"
             "<fVsecLineColor>4</fVsecLineColor><fVtipopasos>c</fVtipopasos><fVnumDecimals>1</fVnumDecimals>"
             "<fValeatorio>false</fValeatorio><fVfont>Verdana</fVfont><fVfontColor>5</fVfontColor>"
             "<fVfontSize>12</fVfontSize><fVfontBold>1</fVfontBold><fVfontItalic>0</fVfontItalic>"
             "<fVvishint>true</fVvishint><fVtextfont>Arial</fVtextfont><fVtextfontColor>6</fVtextfontColor>"
             "<fVtextfontSize>11</fVtextfontSize><fVtextfontBold>0</fVtextfontBold>"
             "<fVtextfontItalic>1</fVtextfontItalic><textoMax>" + T("Max") + "</textoMax><textoMin>" + T("Min") +
             "</textoMin><marcas>";
        for (int m = 0; m < 10; ++m)
            s += "<m><condicion></condicion><textos>" + T("Marca " + QByteArray::number(m)) + "</textos></m>";
        s += "</marcas></slider></variable>\n";
    }
    return s + "</variables>";
}

void BM_PugiCamposWidgets(benchmark::State& st)
{
    const QByteArray b = Campos(int(st.range(0)));
    for (auto _ : st) {
        pugi::xml_document d;
        benchmark::DoNotOptimize(d.load_buffer(b.constData(), size_t(b.size()), nOpcionesEstudio));
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
    st.counters["MB"] = double(b.size()) / 1e6;
}

// A fresh study for the next read; fArchivos: the shelf files are written.
void Fresco(bool fArchivos)
{
    LiberaEstudio();
    LiberaRegistros();
    NuevoEstudio(QStringLiteral("Sin título"));
    DameEstudio()->sCodigo = fArchivos ? QStringLiteral("BEN") : QString();
    VaciaCarpeta();
}

// The bytes parsed and their fields read as a load reads them, the files
// written beside the reader; the wait for them included.
void LeeCampos(const QByteArray& b)
{
    TLoteEscrituras lote;
    pugi::xml_document d;
    TErrorXML err;
    CargaDocumentoXMLBytes(b, d, err);
    TCargaXML c{*DameEstudio(), QString(), {}, {}, 0, 0, 0, 0};
    std::vector<pugi::xml_node> campos;
    for (const pugi::xml_node& n : d.document_element().children())
        if (n.type() == pugi::node_element) campos.push_back(n);
    CargaVariablesPaginaXML(c, campos);
    lote.Espera();
}

// st.range(1): 1 the shelf files are written, 0 none (no study code).
void BM_CamposWidgets(benchmark::State& st)
{
    Prepara();
    const QByteArray b = Campos(int(st.range(0)));
    for (auto _ : st) {
        st.PauseTiming();
        Fresco(st.range(1) != 0);
        st.ResumeTiming();
        LeeCampos(b);
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

// The parse of BM_CamposWidgets's bytes in its surroundings: each parse on a
// fresh study after the last one's fields were read and their files written
// (not timed), so that it meets the heap and caches a read leaves; the parse
// inside the read meets the same.
void BM_PugiCamposWidgetsEntorno(benchmark::State& st)
{
    Prepara();
    const QByteArray b = Campos(int(st.range(0)));
    for (auto _ : st) {
        st.PauseTiming();
        Fresco(true);
        st.ResumeTiming();
        {
            pugi::xml_document d;
            benchmark::DoNotOptimize(d.load_buffer(b.constData(), size_t(b.size()), nOpcionesEstudio));
        }
        st.PauseTiming();
        LeeCampos(b);
        st.ResumeTiming();
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

}   // namespace

BENCHMARK(BM_PugiCamposWidgets)->Arg(200)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiCamposWidgetsEntorno)->Arg(200)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CamposWidgets)->Args({200, 1})->Args({1000, 1})->Args({2000, 1})->Args({200, 0})->Args({1000, 0})->Args({2000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CamposWidgets)
    ->Name("BM_CamposWidgets_CPU")
    ->Args({200, 1})->Args({1000, 1})->Args({2000, 1})->Args({200, 0})->Args({1000, 0})->Args({2000, 0})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
