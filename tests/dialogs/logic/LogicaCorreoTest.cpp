// The e-mail action text: composing and reading.
#include "dialogs/logic/FRGesCorreo.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The optional fields compare blank as empty: a blank one is not written.
bool Igual(const TDatosCorreo& a, const TDatosCorreo& b)
{
    auto o = [](const QString& s) { return s.trimmed().isEmpty() ? QString() : s; };
    return a.sPara == b.sPara && o(a.sCC) == b.sCC && o(a.sCCO) == b.sCCO && a.sAsunto == b.sAsunto &&
           o(a.sDinamicos) == b.sDinamicos && o(a.sEstaticos) == b.sEstaticos && a.sCuerpo == b.sCuerpo &&
           (a.sDinamicos.trimmed().isEmpty() || a.nFormato == b.nFormato);
}

}   // namespace

TEST(LogicaCorreo, Componer)
{
    struct {
        TDatosCorreo d;
        const char* sTexto;
    } casos[] = {
        {{U("a@b.es"), {}, {}, U("Hola"), {}, {}, U("Cuerpo"), 1}, "#EMAIL#=a@b.es#ASUNTO#=Hola#CUERPO#=Cuerpo"},
        {{U("a"), U("   "), U("c"), U("s"), {}, {}, U("m"), 0}, "#EMAIL#=a#CCO#=c#ASUNTO#=s#CUERPO#=m"},
        {{U("a"), U(" b"), {}, U("s"), U("x.docx"), U("y.pdf"), U("m"), 1},
         "#EMAIL#=a#CC#= b#ASUNTO#=s#ADJUNTODIN#=x.docx#FORMATO#=pdf#ADJUNTOEST#=y.pdf#CUERPO#=m"},
        {{{}, {}, {}, {}, {}, {}, {}, 0}, "#EMAIL#=#ASUNTO#=#CUERPO#="},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ComponerCorreo(c.d), U(c.sTexto));
        TDatosCorreo l;
        ASSERT_TRUE(LeerCorreo(ComponerCorreo(c.d), l));
        EXPECT_TRUE(Igual(c.d, l)) << c.sTexto;
    }
}

TEST(LogicaCorreo, Leer)
{
    TDatosCorreo d;
    d.nFormato = 1;
    EXPECT_FALSE(LeerCorreo(U("#EMAIL#=a#CUERPO#=b"), d));
    EXPECT_FALSE(LeerCorreo(QString(), d));
    // Tags out of order: values whose end comes before their start are empty.
    ASSERT_TRUE(LeerCorreo(U("#CUERPO#=m#ASUNTO#=s#EMAIL#=a"), d));
    EXPECT_EQ(d.sCuerpo, U("m#ASUNTO#=s#EMAIL#=a"));
    EXPECT_EQ(d.sPara, QString());
    EXPECT_EQ(d.sAsunto, QString());
    // An unknown format keeps the choice.
    ASSERT_TRUE(LeerCorreo(U("#EMAIL#=a#ASUNTO#=s#ADJUNTODIN#=d#FORMATO#=odt#CUERPO#=m"), d));
    EXPECT_EQ(d.nFormato, 1);
    EXPECT_EQ(d.sDinamicos, U("d"));
}

// Random field texts without tags survive compose, read, compose.
TEST(LogicaCorreo, IdaYVuelta)
{
    QRandomGenerator g(7);
    const QString sLetras = U("ab #=;<>\r\nCCO");
    auto texto = [&] {
        QString s;
        const int n = int(g.bounded(6));
        for (int i = 0; i < n; ++i) s += sLetras[int(g.bounded(int(sLetras.size())))];
        return s;
    };
    for (int k = 0; k < 500; ++k) {
        TDatosCorreo d{texto(), texto(), texto(), texto(), texto(), texto(), texto(), int(g.bounded(2))};
        const QString s = ComponerCorreo(d);
        TDatosCorreo l;
        ASSERT_TRUE(LeerCorreo(s, l));
        EXPECT_EQ(ComponerCorreo(l), s);
    }
}
