// One compile per condition within a check, a save or a flow: the kept
// results give the same codes, stored forms, errors, saved file and flow as
// compiling at every use.
#include "EntornoArchivo.h"
#include "../../bench/GeneraEstudioArchivo.h"
#include "checking/Comprobar.h"
#include "checking/ListasColeccion.h"
#include "common/JsonUtil.h"
#include "common/Log.h"
#include "expr/MemoCompilacion.h"
#include "model/Compilacion.h"
#include "model/TExpComp.h"

#include <QFile>
#include <optional>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class MemoCompilacion : public EntornoArchivo {
protected:
    void TearDown() override
    {
        PermiteMemoCompilacion(true);
        CerrarLog();
        EntornoArchivo::TearDown();
    }
    static QByteArray Leer(const QString& sFich)
    {
        QFile f(sFich);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The generated study saved to Krm(); its bytes.
    QByteArray Genera(int nCampos)
    {
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(QStringLiteral("Estudio generado"));
        generado::GeneraEstudio(*DameEstudio(), nCampos);
        EXPECT_TRUE(DameEstudio()->Guardar(Krm()));
        return Leer(Krm());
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

}   // namespace
