// One compile per condition within a check, a save or a flow: the kept
// results give the same codes, stored forms, errors, saved file and flow as
// compiling at every use.
#include "EntornoGenerado.h"
#include "checking/Comprobar.h"
#include "checking/ListasColeccion.h"
#include "common/FormatoRegional.h"
#include "common/JsonUtil.h"
#include "common/Log.h"
#include "editing/AlmacenCuotas.h"
#include "editing/RegistroVariables.h"
#include "expr/CompiladorCompartido.h"
#include "expr/MemoCompilacion.h"
#include "expr/TCompExpAri.h"
#include "model/Compilacion.h"
#include "model/TExpComp.h"
#include "model/TVariableQue.h"
#include "TestSupport.h"
#include "persistence/AperturaEstudio.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class MemoCompilacion : public EntornoGenerado {
protected:
    void TearDown() override
    {
        PermiteMemoCompilacion(true);
        CerrarLog();
        EntornoGenerado::TearDown();
    }
    // What a check and a save of the study in base give: the saved text (its
    // random stamp and the dated version entries left out), the errors and
    // warnings, and the flow built afterwards.
    struct TResultado {
        QByteArray texto, flujo;
        QStringList slAvisos;
    };
    // fUnaSesion: the check and the save within one session, as the main
    // window's save runs them.
    TResultado CompruebaYGuarda(const QByteArray& base, bool fMemo, bool fUnaSesion = false)
    {
        PermiteMemoCompilacion(fMemo);
        TResultado r;
        EscribirTexto(Krm(), base);
        EXPECT_TRUE(Abrir(Krm()));
        {
            std::optional<TSesionCompilacion> sesion;
            if (fUnaSesion) sesion.emplace();
            ComprobarTodo(true, true);
            r.slAvisos = DameEstudio()->slErrores + DameEstudio()->slWarnings;
            EXPECT_TRUE(DameEstudio()->Guardar(Krm()));
        }
        json::object doc = LeerDoc(Krm());
        doc["estudio"].as_object().erase("guid");
        doc.erase("versiones");
        r.texto = JsonATextoAscii(doc);
        CreaListasDependencias();
        json::object flujo;
        DameEstudio()->CrearFlujo(flujo, true);
        LiberaListasDependencias();
        r.flujo = JsonATextoAscii(flujo);
        return r;
    }
};

TEST_F(MemoCompilacion, GuardadoYFlujoIgualesConYSinCompilacionesGuardadas)
{
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    for (int nCampos : {1000, 15000}) {
        const QByteArray base = Genera(nCampos);
        ASSERT_FALSE(base.isEmpty());
        const TResultado sin = CompruebaYGuarda(base, false);
        for (bool fUnaSesion : {false, true}) {
            const TResultado con = CompruebaYGuarda(base, true, fUnaSesion);
            EXPECT_EQ(con.slAvisos, sin.slAvisos) << nCampos << " una sesión " << fUnaSesion;
            EXPECT_TRUE(con.texto == sin.texto) << nCampos << " campos: el fichero guardado difiere, una sesión " << fUnaSesion;
            EXPECT_TRUE(con.flujo == sin.flujo) << nCampos << " campos: el flujo difiere, una sesión " << fUnaSesion;
        }
        EXPECT_GT(sin.texto.size(), 100000) << nCampos;
    }
}

// Every condition of the generated study, compiled in each of the ways the
// readers and writers ask (plain, against a reference, as a reference
// expression), inside a session twice (the second use is a kept result) and
// outside any, gives the same code, stored form, answer and errors.
TEST_F(MemoCompilacion, CadaCondicionIgualDentroYFueraDeLaSesion)
{
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    Genera(1000);
    QStringList slConds = {U("P2_VARIABLE = 1"), U("P2_VARIABLE = "), U("NOEXISTE > 1"), U("P0_VARIABLE = \"a\""),
                           U("P2_VARIABLE + 1"), U("EXECNUM(\"x\") = 1"), U("P7_VARIABLE > 'b' O P2_VARIABLE < 0")};
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariableQue& v = *DameVariable(i);
        for (const auto& s : v.Saltos) slConds << s->sCondicion;
        for (const auto& f : v.Filtros) slConds << f->sCondicion;
        for (const auto& c : v.Controles) slConds << c->sCondicion;
        if (v.Codigos)
            for (const auto& c : *v.Codigos) slConds << c->sCondicion;
    }
    slConds.removeDuplicates();
    ASSERT_GT(slConds.size(), 500);
    TFiltroQue refHolder;
    refHolder.sCondicion = U("P2_VARIABLE > 1 O P2_VARIABLE < 0");
    ASSERT_TRUE(CompilaCondicionDirecta(refHolder));
    const QByteArray ref = refHolder.mst;

    struct TSalida {
        bool fPlano, fRef, fDirecta;
        QString sPlano, sRef, sDirecta, sExp;
        QByteArray mstPlano, mstDirecta;
        std::optional<QByteArray> mstExp;
        QStringList slErrores;
        bool operator==(const TSalida&) const = default;
    };
    const auto compila = [&](const QString& s) {
        TSalida o;
        DameEstudio()->slErrores.clear();
        TFiltroQue a, b, c;
        a.sCondicion = b.sCondicion = c.sCondicion = s;
        o.fPlano = CompilaCondicion(&a, U("ctx"), true);
        o.sPlano = a.sCodComp;
        o.mstPlano = a.mst;
        o.fRef = CompilaCondicion(&b, U("ctx"), true, &ref);
        o.sRef = b.sCodComp;
        o.fDirecta = CompilaCondicionDirecta(c);
        o.sDirecta = c.sCodComp;
        o.mstDirecta = c.mst;
        o.mstExp = CompilaExpReferencia(U("EXP(") + s + u')', nullptr, o.sExp);
        o.slErrores = DameEstudio()->slErrores;
        return o;
    };
    QList<TSalida> fuera;
    for (const QString& s : slConds) fuera << compila(s);
    {
        const TSesionCompilacion sesion;
        for (int vuelta = 0; vuelta < 2; ++vuelta)
            for (int k = 0; k < slConds.size(); ++k)
                EXPECT_TRUE(compila(slConds[k]) == fuera[k]) << slConds[k].toStdString() << " vuelta " << vuelta;
    }
    // Within a check-only session the code is filled when asked for later.
    {
        const TSesionCompilacion sesion(false);
        for (int k = 0; k < slConds.size(); ++k) {
            TFiltroQue a;
            a.sCondicion = slConds[k];
            CompilaCondicion(&a, U("ctx"), false);
            EXPECT_TRUE(compila(slConds[k]) == fuera[k]) << slConds[k].toStdString();
        }
    }
}

// A field added within a session is seen by the next compile.
TEST_F(MemoCompilacion, UnCampoNuevoDentroDeLaSesionSeVe)
{
    const TSesionCompilacion sesion;
    TFiltroQue f;
    f.sCondicion = U("NUEVO_CAMPO = 1");
    EXPECT_FALSE(CompilaCondicion(&f, U("ctx"), true));
    NuevaVariable(U("NUEVO_CAMPO"), tvNumMet, true);
    EXPECT_TRUE(CompilaCondicion(&f, U("ctx"), true));
    EXPECT_FALSE(f.mst.isEmpty());
}

// Every expression that a check, a save and the flow after them compiled, as
// kept at the end, against a compile of its own outside any session: result,
// type, fields read, listing, stored form and every listing against a
// reference.
TEST_F(MemoCompilacion, CadaCompilacionGuardadaIgualAUnaNueva)
{
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    struct TEstudio {
        const char* sNombre;
        std::function<QByteArray()> bytes;
    };
    const TEstudio aEstudios[] = {
        {"minimo", [] { return Leer(RutaDatosPrueba(QStringLiteral("krm/minimo.krm"))); }},
        {"generado 1000", [this] { return Genera(1000); }},
    };
    for (const TEstudio& est : aEstudios) {
        const QByteArray base = est.bytes();
        ASSERT_FALSE(base.isEmpty()) << est.sNombre;
        PermiteMemoCompilacion(true);
        EscribirTexto(Krm(), base);
        ASSERT_TRUE(Abrir(Krm())) << est.sNombre;
        ComprobarTodo(true, true);
        ASSERT_TRUE(DameEstudio()->Guardar(Krm())) << est.sNombre;
        CreaListasDependencias();
        json::object flujo;
        DameEstudio()->CrearFlujo(flujo, true);
        LiberaListasDependencias();

        QList<std::pair<QString, TCompilado>> guardadas;
        for (const QString& s : ExpresionesGuardadas()) guardadas.append({s, *CompilacionGuardada(s)});
        PermiteMemoCompilacion(false);
        int nOptimizados = 0;
        for (const auto& [s, g] : guardadas) {
            const TCompilado n = CompilaExpresion(s, true);
            const std::string sCtx = std::string(est.sNombre) + ": " + s.toStdString();
            EXPECT_EQ(g.fMal, n.fMal) << sCtx;
            EXPECT_EQ(g.nTipoRes, n.nTipoRes) << sCtx;
            EXPECT_EQ(g.slVarUtil, n.slVarUtil) << sCtx;
            if (g.fConCodigo) {
                EXPECT_EQ(g.sCodigo, n.sCodigo) << sCtx;
                EXPECT_EQ(g.mst, n.mst) << sCtx;
            }
            for (auto it = g.hOptimizado.cbegin(); it != g.hOptimizado.cend(); ++it, ++nOptimizados) {
                const QByteArray ref = it.key().left(it.key().size() - 1);
                EXPECT_EQ(*it, CompiladoOptimizado(s, ref, it.key().back() != 0)) << sCtx;
            }
        }
        if (QByteArray(est.sNombre) != "minimo") {
            EXPECT_GT(guardadas.size(), 500);
        }
        RecordProperty(std::string("optimizados ") + est.sNombre, nOptimizados);
    }
}

// The flow after a check takes the check's compiles: it compiles far less
// than with nothing kept (the files are the same: the test above).
TEST_F(MemoCompilacion, ElFlujoTrasLaComprobacionNoVuelveACompilar)
{
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    const QByteArray base = Genera(1000);
    quint64 anCompilaciones[2] = {};
    for (bool fMemo : {false, true}) {
        PermiteMemoCompilacion(fMemo);
        EscribirTexto(Krm(), base);
        ASSERT_TRUE(Abrir(Krm()));
        ComprobarTodo(true, true);
        const quint64 nAntes = CompiladorCompartido().nCompilaciones;
        CreaListasDependencias();
        json::object flujo;
        DameEstudio()->CrearFlujo(flujo, true);
        LiberaListasDependencias();
        anCompilaciones[fMemo] = CompiladorCompartido().nCompilaciones - nAntes;
    }
    RecordProperty("compilaciones del flujo sin guardadas", int(anCompilaciones[0]));
    RecordProperty("compilaciones del flujo tras la comprobacion", int(anCompilaciones[1]));
    EXPECT_GT(anCompilaciones[0], 1000u);
    EXPECT_LT(anCompilaciones[1] * 10, anCompilaciones[0]) << anCompilaciones[1] << " de " << anCompilaciones[0];
}

// On a study whose quotas come unconverted from its file, the check's compiles
// serve the flow and the save after it (the check compiles the quotas): only
// a condition that tests a quota is compiled again, against the quotas' code,
// and the save's listings against a reference code, which nothing before it
// asks for.
TEST_F(MemoCompilacion, ElFlujoYElGuardadoTrasLaComprobacionNoVuelvenACompilarConCuotas)
{
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    Genera(1000);
    for (int a = 1; a <= 4; ++a) NuevaCuota(QStringLiteral("P0_VARIABLE=%1").arg(a), QString(), QString(), QString(), 0, 0, 0, 0, 0);
    AgrupaCuotas();
    GeneraCuotasCompletas();
    const QString sCuota = U("CUOTA(P0_VARIABLE = 1) > 0");
    TVariableQue* v = DameVariable(BuscaVariable(U("P1_VARIABLE")));
    v->Saltos.Add(std::make_unique<TSaltoQue>());
    v->Saltos.Last()->sNomVar = U("P2_VARIABLE");
    v->Saltos.Last()->sCondicion = sCuota;
    ASSERT_TRUE(DameEstudio()->Guardar(Krm()));
    const QByteArray base = Leer(Krm());
    // Compiles of the flow after a check, and of the save after a check.
    const auto compilaciones = [&](bool fGuardar) -> quint64 {
        EscribirTexto(Krm(), base);
        EXPECT_TRUE(Abrir(Krm()));
        ComprobarTodo(true, true);
        const quint64 nAntes = CompiladorCompartido().nCompilaciones;
        if (fGuardar) {
            EXPECT_TRUE(DameEstudio()->Guardar(Krm()));
        } else {
            CreaListasDependencias();
            json::object flujo;
            DameEstudio()->CrearFlujo(flujo, true);
            LiberaListasDependencias();
        }
        return CompiladorCompartido().nCompilaciones - nAntes;
    };
    PermiteMemoCompilacion(false);
    const quint64 nFlujoSin = compilaciones(false), nGuardadoSin = compilaciones(true);
    PermiteMemoCompilacion(true);
    EXPECT_EQ(compilaciones(false), 1u) << "the flow compiles only the quota test, of " << nFlujoSin;
    const std::optional<TCompilado> r = CompilacionGuardada(sCuota);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->fLeeCuotas);
    const std::optional<TCompilado> llano = CompilacionGuardada(U("P2_VARIABLE > 100 O P2_VARIABLE < -100"));
    ASSERT_TRUE(llano);
    EXPECT_FALSE(llano->fLeeCuotas);
    const quint64 nGuardado = compilaciones(true);
    EXPECT_LT(nGuardado * 10, nGuardadoSin) << nGuardado << " de " << nGuardadoSin;
}

// Between two sessions, each change of what a compile reads gives fresh
// compiles in the second (the same outputs as with nothing kept, and ones
// that differ from the first's); with no change the second compiles nothing.
TEST_F(MemoCompilacion, CadaCambioDeLoQueLeeLaCompilacionDaCompilacionesNuevas)
{
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    const QStringList slConds = {U("A = 1"), U("B = 2"), U("C = 'x'"), U("A = 1,5"), U("A = 1.5"),
                                 U("NUEVO = 1"), U("RENOMBRADO = 1"), U("CUOTA(A = 1) > 0"), U("CUOTA(B = 2) > 0"),
                                 U("A + B > 2 O C = |")};
    struct TSalida {
        bool fBien = false;
        QString sCodigo;
        QByteArray mst;
        QStringList slVarUtil, slErrores;
        bool operator==(const TSalida&) const = default;
    };
    const auto compila = [&] {
        QList<TSalida> l;
        for (const QString& s : slConds) {
            TSalida o;
            DameEstudio()->slErrores.clear();
            TFiltroQue f;
            f.sCondicion = s;
            o.fBien = CompilaCondicion(&f, U("ctx"), true);
            o.sCodigo = f.sCodComp;
            o.mst = f.mst;
            o.slVarUtil = CompilaExpresion(s, false).slVarUtil;
            o.slErrores = DameEstudio()->slErrores;
            l << o;
        }
        return l;
    };
    const auto num = [](const char* s) { return BuscaVariable(QLatin1String(s)); };
    const auto cuota = [](const char* s) {
        auto q = std::make_unique<TCuotas>();
        q->sCondicion = QLatin1String(s);
        DameEstudio()->ListaCuotas.Add(std::move(q));
    };
    struct TCambio {
        const char* sNombre;
        std::function<void()> cambia;
    };
    const TCambio aCambios[] = {
        {"ninguno", [] {}},
        {"campo nuevo", [] { NuevaVariable(U("NUEVO"), tvNumMet, true); }},
        {"campo borrado", [&] { BorraVariableRegistro(num("B")); }},
        {"campo renombrado", [&] { RenombraVariableRegistro(num("A"), U("RENOMBRADO")); }},
        {"campo movido", [&] { MueveVariableRegistro(num("A"), num("C")); }},
        {"tipo cambiado", [&] { DameVariable(num("A"))->Tipo = tvAlf; }},
        {"cuota nueva", [&] { cuota("A = 1"); }},
        {"condición de cuota cambiada", [&] { DameEstudio()->ListaCuotas.GetItems(0)->sCondicion = U("A = 1"); }},
        // The check compiles the quotas: a CUOTA test against the stored form
        // "A = 1" is now true.
        {"cuota compilada",
         [] {
             TExpComp x;
             x.sCondicion = U("A = 1");
             ASSERT_TRUE(CompilaCondicionDirecta(x));
             DameEstudio()->ListaCuotas.GetItems(0)->mst = x.mst;
         }},
        {"separador decimal", [] { EstablecerFormatoRegional(FormatoRegionalConDecimal(QLatin1Char('.'))); }},
        {"otra búsqueda de nombres",
         [] {
             gCompilador.BuscaIdentificador = [](const QString& s, int& nNumero, int& nTipo) {
                 if (s.toUpper() != QLatin1String("A")) return false;
                 nNumero = 2;
                 nTipo = tvNumMet;
                 return true;
             };
         }},
        {"estudio nuevo",
         [] {
             LiberaEstudio();
             LiberaRegistros();
             NuevoEstudio(U("Otro"));
             for (const char* s : {"C", "B", "A"}) NuevaVariable(QLatin1String(s), tvCatNom, true);
         }},
    };
    for (const TCambio& c : aCambios) {
        PermiteMemoCompilacion(true);
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(U("Nuevo"));
        NuevaVariable(U("A"), tvNumMet, true);
        NuevaVariable(U("B"), tvCatNom, true);
        NuevaVariable(U("X"), tvNumMet, true);
        NuevaVariable(U("C"), tvAlf, true);
        cuota("B = 2");
        QList<TSalida> primera, segunda;
        {
            const TSesionCompilacion sesion;
            primera = compila();
        }
        c.cambia();
        const quint64 nAntes = CompiladorCompartido().nCompilaciones;
        {
            const TSesionCompilacion sesion;
            segunda = compila();
        }
        const quint64 nHechas = CompiladorCompartido().nCompilaciones - nAntes;
        PermiteMemoCompilacion(false);
        const QList<TSalida> nueva = compila();
        for (int k = 0; k < slConds.size(); ++k)
            EXPECT_TRUE(segunda[k] == nueva[k]) << c.sNombre << ": " << slConds[k].toStdString();
        if (QByteArray(c.sNombre) == "ninguno") {
            EXPECT_EQ(nHechas, 0u);
            EXPECT_TRUE(segunda == primera);
        } else {
            EXPECT_GT(nHechas, 0u) << c.sNombre;
            EXPECT_FALSE(nueva == primera) << c.sNombre << ": the change should alter some compile";
        }
        // Only the compiles that test a quota read its stored form.
        if (QByteArray(c.sNombre) == "cuota compilada") {
            EXPECT_EQ(nHechas, 2u);
        }
        EstablecerFormatoRegional(FormatoRegionalConDecimal(QLatin1Char(',')));
        InstalarServiciosEdicion();
    }
}

// Kept compiles within a session, then after a change of the registry: 1
// before, and the count left after the change (0: dropped).
int GuardadasTras(const std::function<void()>& cambio)
{
    const TSesionCompilacion sesion;
    CompilaExpresion(QStringLiteral("1 + 2"), false);
    if (NumCompilacionesGuardadas() != 1) return -1;
    cambio();
    return NumCompilacionesGuardadas();
}

// A field added, renamed or removed drops the kept compiles, in a process
// that has not yet made its first study (a child run of this test alone) and
// after it, within a session and across sessions.
TEST(MemoCompilacionRegistro, UnCambioDelRegistroDejaViejasLasCompilacionesAntesYDespuesDelPrimerEstudio)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto hijo = [] {
        int nFallos = 0;
        const auto espera = [&nFallos](const char* sCaso, int n) {
            if (n == 0) return;
            ++nFallos;
            fprintf(stderr, "%s: %d kept\n", sCaso, n);
        };
        if (DameEstudio() != nullptr) ++nFallos;
        espera("antes, campo nuevo", GuardadasTras([] {
                   RegistraVariable(std::make_unique<TVariableQue>(QStringLiteral("A"), tvNumMet));
               }));
        espera("antes, campo renombrado", GuardadasTras([] { RenombraVariableRegistro(0, QStringLiteral("B")); }));
        espera("antes, campo quitado", GuardadasTras([] {
                   TVariableQue* v = DameVariable(0);
                   QuitaVariableRegistro(0);
                   delete v;
               }));
        NuevoEstudio(QStringLiteral("Primero"));
        espera("después, campo nuevo", GuardadasTras([] { NuevaVariable(QStringLiteral("C"), tvNumMet, true); }));
        espera("después, campo renombrado", GuardadasTras([] { RenombraVariableRegistro(0, QStringLiteral("D")); }));
        espera("después, campo borrado", GuardadasTras([] { BorraVariableRegistro(0); }));
        // Across sessions: what one session kept, the next change drops.
        { const TSesionCompilacion sesion; CompilaExpresion(QStringLiteral("2 + 3"), false); }
        if (NumCompilacionesGuardadas() != 1) ++nFallos;
        NuevaVariable(QStringLiteral("E"), tvNumMet, true);
        espera("después, entre sesiones", NumCompilacionesGuardadas());
        fflush(stderr);
        std::_Exit(nFallos);
    };
    EXPECT_EXIT(hijo(), ::testing::ExitedWithCode(0), "");
}

}   // namespace
