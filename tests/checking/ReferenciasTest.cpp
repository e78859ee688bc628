/*
 * Exercises the analysis of TABLE(table[key=value].field) references against one registered table.
 * AnalizarReferencia rewrites an accepted text in place and keeps its parts in state outside the
 * fixture, which the Dame and Num functions then read, so those must follow the analysis they
 * refer to. User messages are collected in a list, letting the tests tell silent rejections from
 * reported ones.
 */
#include "../editing/EntornoEdicion.h"
#include "checking/Referencias.h"
#include "editing/RegistroVariables.h"

#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it must stay outside the unnamed
// namespace, beside QString in the global one.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class ReferenciasTest : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        NuevaVariable(U("P1"), tvNumMet, true);
        auto t = std::make_unique<TTablaXML>();
        t->sNombre = U("provincias");
        t->slCampos = QStringList{"id", "Nombre", "zona"};
        Est().ListTablasXML.Add(std::move(t));
    }
    void TearDown() override
    {
        // The parts of the last reference outlive the fixture and would otherwise leak into the
        // next test.
        ReiniciarEstadoReferencias();
        EntornoEdicion::TearDown();
    }
};

// Table and field names are lowered, values keep their case, and an empty value or a * is
// accepted.
TEST_F(ReferenciasTest, AceptadasSeNormalizan)
{
    struct Caso {
        const char* sRef;
        const char* sNormal;
    } casos[] = {
        {"TABLE(PROVINCIAS[ID=P1,ZONA=lo que sea].NOMBRE)", "TABLE(provincias[id=P1,zona=lo que sea].nombre)"},
        {"TABLE(provincias[id='x'].*)", "TABLE(provincias[id='x'].*)"},
        {"TABLE(provincias[id=12].zona)", "TABLE(provincias[id=12].zona)"},
        {"TABLE(provincias[id=].zona)", "TABLE(provincias[id=].zona)"},
        {"TABLE(provincias[*=__M__].zona)", "TABLE(provincias[*=__M__].zona)"},
    };
    for (const Caso& c : casos) {
        QString s = U(c.sRef);
        EXPECT_TRUE(AnalizarReferencia(s)) << c.sRef;
        EXPECT_EQ(s, U(c.sNormal));
    }
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    QString s = U("TABLE(PROVINCIAS[ID=P1,Zona=3].NOMBRE)");
    ASSERT_TRUE(AnalizarReferencia(s));
    EXPECT_EQ(DameTablaRef(), U("provincias"));
    EXPECT_EQ(DameCampoRef(), U("nombre"));
    EXPECT_EQ(NumCamposRef(), 2);
    // The part keeps the case typed by the user, although the rewritten text has it lowered.
    EXPECT_EQ(DameCampoClaveRef(1), U("Zona"));
    EXPECT_EQ(DameValorClaveRef(0), U("P1"));
}

// A rejected text is left untouched. A space after the comma counts as part of the key, so " zona"
// is not found.
TEST_F(ReferenciasTest, RechazadasConYSinMensaje)
{
    struct Caso {
        const char* sRef;
        const char* sMensaje;   // null: no message
    } casos[] = {
        {"VAR(P1)", nullptr},
        {"TABLE(otra[id=1].zona)", nullptr},
        {"TABLE(provincias)", nullptr},
        {"TABLE(provincias[id=1]zona)", nullptr},
        {"TABLE(provincias[id=1].)", nullptr},
        {"TABLE(provincias[id=1)", nullptr},
        {"TABLE(provincias[id=NOPE].zona)", "No encontrada en el estudio la variable NOPE"},
        {"TABLE(provincias[id=1, zona=2].zona)", "No encontrado \rTabla: provincias\rCampo:  zona"},
        {"TABLE(provincias[id<>1].zona)", "No encontrado \rTabla: provincias\rCampo: id<>1].zona"},
        {"TABLE(", nullptr},
    };
    for (const Caso& c : casos) {
        mensajes.mensajes.clear();
        QString s = U(c.sRef);
        EXPECT_FALSE(AnalizarReferencia(s)) << c.sRef;
        EXPECT_EQ(s, U(c.sRef));
        if (c.sMensaje) {
            ASSERT_EQ(mensajes.mensajes.size(), 1) << c.sRef;
            EXPECT_EQ(mensajes.mensajes[0].sTexto, U(c.sMensaje));
        } else {
            EXPECT_TRUE(mensajes.mensajes.isEmpty()) << c.sRef;
        }
    }
    QString s = U("VAR(P1)");
    AnalizarReferencia(s);
    // A rejected text leaves no parts behind to be read by mistake.
    EXPECT_TRUE(DameTablaRef().isEmpty());
    EXPECT_EQ(NumCamposRef(), 0);
}

TEST_F(ReferenciasTest, TablasYCampos)
{
    EXPECT_TRUE(ExisteTablaXML(U("PROVINCIAS")));
    EXPECT_FALSE(ExisteTablaXML(U("otra")));
    EXPECT_TRUE(ExisteCampoTablaXML(U("provincias"), U("NOMBRE"), true));
    // The * field is accepted even for an unknown table.
    EXPECT_TRUE(ExisteCampoTablaXML(U("otra"), U("*"), true));
    EXPECT_FALSE(ExisteCampoTablaXML(U("provincias"), U(""), false));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_FALSE(ExisteCampoTablaXML(U("otra"), U("id"), true));
    EXPECT_EQ(mensajes.mensajes.size(), 1);
    Est().ListTablasXML.Clear();
    // With no tables registered the answer is false without a message, even though one is
    // requested.
    EXPECT_FALSE(ExisteCampoTablaXML(U("provincias"), U("id"), true));
    EXPECT_EQ(mensajes.mensajes.size(), 1);
}

}   // namespace
