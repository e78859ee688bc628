// Legacy item tables of 20 rows, 3 blocks and 10 codes with references, read
// on the macro road with their row fields registered and their logic copied,
// against a plain pugixml parse of the same bytes; and the free-name search
// of one table over a large field registry. Per-table cost as items per second.
#include "EntornoLegadoBench.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "legacy/CargaXML.h"
#include "legacy/TablasItemsXML.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <memory>
#include <vector>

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
        QFile c(gComun.sCarpetaPrograma + QStringLiteral("vorlith.json"));
        (void)c.open(QIODevice::WriteOnly);
        c.write("{}");
        EstablecerRespondedorMensajes([](const TMensaje&) { return nResAceptar; });
        return true;
    }();
    (void)f;
}

QByteArray T1(const QByteArray& s) { return "<x i=\"1\"><traduccion>" + s + "</traduccion></x>"; }

const QByteArray sRef = "<r><condicion></condicion><referencia>" + T1("VAR(P1)") + "</referencia></r>";

// One question element per table.
QByteArray Tablas(int n)
{
    QByteArray s = "<preguntas>";
    for (int i = 0; i < n; ++i) {
        s += "<q><tabitems><t><texto>" + T1("Pregunta") + "</texto><ref_tip>" + sRef + "</ref_tip><textosti>";
        for (int r = 1; r <= 20; ++r)
            s += "<f><fijo>0</fijo><condicion></condicion><texto>" + T1("Fila " + QByteArray::number(r)) + "</texto></f>";
        s += "</textosti><ref_tit>" + sRef + "</ref_tit><nomtabla>T" + QByteArray::number(i) +
             "</nomtabla><color>0</color><porcentaje>40</porcentaje><orden>0</orden><subtablas>";
        for (const char* b : {"A", "B", "C"}) {
            s += "<b><nomvar>" + QByteArray(b) + "</nomvar><tipovar>1</tipovar><necesaria>1</necesaria>"
                 "<tipotabla>2</tipotabla><ordencods>0</ordencods><ns>98</ns><nc>99</nc><valintro></valintro>"
                 "<espacio>10</espacio><condicion></condicion><codigosti>";
            for (int c = 1; c <= 10; ++c)
                s += "<c><valor>" + QByteArray::number(c) + "</valor><condicion></condicion><nomcod>" +
                     T1("Codigo " + QByteArray::number(c)) + "</nomcod><imatamx>0</imatamx><imatamy>0</imatamy>"
                     "<fichero></fichero></c>";
            s += "</codigosti><ref_tic>" + sRef + "</ref_tic></b>";
        }
        s += "</subtablas></t></tabitems></q>\n";
    }
    return s + "</preguntas>";
}

void BM_PugiTablasItems(benchmark::State& st)
{
    const QByteArray b = Tablas(int(st.range(0)));
    for (auto _ : st) {
        pugi::xml_document d;
        benchmark::DoNotOptimize(d.load_buffer(b.constData(), size_t(b.size()), nOpcionesEstudio));
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

// The row fields as the macro page reader builds them: a filter on the
// first, a jump and a distribution control on each block's last. Built
// before the clock runs (the field reader's work); the clock sees them
// named and registered.
std::vector<std::unique_ptr<TVariableQue>> CamposFila(int nTablas)
{
    std::vector<std::unique_ptr<TVariableQue>> l;
    l.reserve(size_t(nTablas) * 60);
    for (int i = 0; i < nTablas * 60; ++i) {
        const int k = i % 60;
        auto v = std::make_unique<TVariableQue>(QString(), tvNumMet);
        if (k == 0) {
            v->Filtros.Add(std::make_unique<TFiltroQue>());
            v->Filtros.Last()->sNomVar = QStringLiteral("FIN");
        }
        if (k % 20 == 19) {
            v->Saltos.Add(std::make_unique<TSaltoQue>());
            v->Saltos.Last()->sNomVar = QStringLiteral("FIN");
            v->Controles.Add(std::make_unique<TControlQue>());
            v->Controles.Last()->sCondicion = QStringLiteral("XSUMA(A;B) <> 100");
            v->Controles.Last()->GuardaControl(1, QStringLiteral("Suma"));
        }
        l.push_back(std::move(v));
    }
    return l;
}

void RegistraCampos(const QStringList& sl, std::vector<std::unique_ptr<TVariableQue>>::iterator& it)
{
    for (const QString& s : sl) {
        (*it)->sNomVar = s;
        RegistraVariable(std::move(*it++));
    }
}

void BM_TablasItemsMacro(benchmark::State& st)
{
    Prepara();
    const QByteArray b = Tablas(int(st.range(0)));
    for (auto _ : st) {
        st.PauseTiming();
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(QStringLiteral("Sin título"));
        // The name index of the last round is freed at its first look-up.
        (void)BuscaVariable(QString());
        auto campos = CamposFila(int(st.range(0)));
        auto it = campos.begin();
        std::vector<std::unique_ptr<TPregunta>> preguntas;
        preguntas.reserve(size_t(st.range(0)));
        st.ResumeTiming();
        pugi::xml_document d;
        TErrorXML err;
        CargaDocumentoXMLBytes(b, d, err);
        for (const pugi::xml_node& q : d.document_element().children("q")) {
            preguntas.push_back(std::make_unique<TPregunta>(QStringLiteral("q"), 1));
            RegistraCampos(LeerTablasItemsXML(q, preguntas.back().get(), TViaXML::Macro), it);
            CopiarLogicaCamposTabla(*DameEstudio()->ListTablasItems.Last(), q.first_child().first_child(),
                                    TViaXML::Macro);
        }
        st.PauseTiming();
        // The questions and the emptied pool go with the setup.
        preguntas.clear();
        campos.clear();
        st.ResumeTiming();
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

// The free names of one table while the registry holds n fields, the first
// candidate's names among them.
void BM_NombreBaseTabla(benchmark::State& st)
{
    Prepara();
    LiberaEstudio();
    LiberaRegistros();
    NuevoEstudio(QStringLiteral("Sin título"));
    for (int i = 0; i < st.range(0); ++i)
        RegistraVariable(std::make_unique<TVariableQue>(QStringLiteral("V") + QString::number(i), tvNumMet));
    RegistraVariable(std::make_unique<TVariableQue>(QStringLiteral("T_C_20"), tvNumMet));
    TTablaitems t;
    for (const char* b : {"A", "B", "C"}) {
        t.ilSubtablas.Add(std::make_unique<TSubTablaitems>());
        t.ilSubtablas.Last()->sNombre = QLatin1String(b);
    }
    for (int r = 0; r < 20; ++r) t.ilTextos.Add(std::make_unique<TTXTTITextos>());
    for (auto _ : st) {
        t.sNomTabla = QStringLiteral("T");
        benchmark::DoNotOptimize(BuscarNombreBaseTabla(t));
    }
}

}   // namespace

BENCHMARK(BM_PugiTablasItems)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablasItemsMacro)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NombreBaseTabla)->Arg(1500)->Arg(15000)->Unit(benchmark::kMicrosecond);
