/*
 * Checks how a study handles CSS classes: reading class names out of selectors, writing the sheet,
 * extracting one rule, renaming and looking up classes; one test counts active ID entries. Each
 * test starts from the small study built in SetUp, whose non-owning pointers reach a text, a
 * field, an item table and a header text, so class lists can be set at different depths of the
 * model.
 */
#include "EntornoModelo.h"
#include "model/TVariableQue.h"

namespace {

class EstudioCSS : public EntornoModelo {
protected:
    // One page with a question holding a text, a field and an item table,
    // and a header with a text.
    void SetUp() override
    {
        EntornoModelo::SetUp();
        auto p = std::make_unique<TPagina>();
        auto q = std::make_unique<TPregunta>(QStringLiteral("P"), 1);
        pTexto = new TTexto(q.get());
        q->ListText.Add(pTexto);
        auto v = std::make_unique<TVariableQue>(QStringLiteral("V"), tvCatNom);
        // Taken before the move below, because v is empty once RegistraVariable has been given it.
        pCampo = v.get();
        q->ListVar.Add(pCampo);
        RegistraVariable(std::move(v));
        auto t = std::make_unique<TTablaitems>();
        t->nTablaitems = 5;
        pTabla = t.get();
        Est().ListTablasItems.Add(std::move(t));
        // The question refers to its table by number, so this has to equal the nTablaitems given
        // above.
        q->nTitems = 5;
        p->ListPreg.Add(std::move(q));
        Est().ListPag.Add(std::move(p));
        Est().idEncabezado = std::make_unique<TPregunta>(QStringLiteral("E"), -1);
        pTextoCab = new TTexto(Est().idEncabezado.get());
        Est().idEncabezado->ListText.Add(pTextoCab);
    }
    TTexto* pTexto = nullptr;
    TTexto* pTextoCab = nullptr;
    TVariableQue* pCampo = nullptr;
    TTablaitems* pTabla = nullptr;
};

TEST_F(EstudioCSS, ClasesDeLosSelectores)
{
    // Selectors are split at semicolons. A pseudo-class or a word after a blank is cut, while ids,
    // combinators and empty pieces give nothing. Duplicates are kept once, and just the first dot
    // is removed, so a.b.c yields ab.c.
    struct Caso {
        const char* sCad;
        QStringList slClases;
    } casos[] = {
        {".titulo;.boton:hover;#cab;.a > .b;.caja grande", {"titulo", "boton", "caja"}},
        {".titulo;.titulo;.titulo:focus", {"titulo"}},
        {"a.b.c", {"ab.c"}},
        {".x + .y;p#id", {}},
        {";.z;", {"z"}},
    };
    for (const Caso& c : casos) {
        // The leftover name shows that the call replaces the list: appending to it would fail
        // every case.
        Est().slClasses = QStringList{QStringLiteral("vieja")};
        Est().CargaClasses(QLatin1String(c.sCad));
        EXPECT_EQ(Est().slClasses, c.slClases) << c.sCad;
    }
}

TEST_F(EstudioCSS, HojaDeLosEstilosYTamanosDeControles)
{
    EXPECT_EQ(Est().EstilosaCSS(), QString());
    // Size 3 gives 26px boxes and size 1 gives 14px. The checkbox font is one pixel smaller than
    // its box, 25 and 13, while the radio font at size 3 equals it.
    Est().nTamRadCheck = 3;
    EXPECT_EQ(Est().EstilosaCSS(),
              QLatin1String(" input[type='radio']{width: 26px !important;height: 26px !important;cursor:pointer;"
                            "font-size:26px} .mblradiobutton{border-radius: 26px !important;} "
                            "input[type='checkbox']{width: 26px !important;height: 26px !important;cursor:pointer;"
                            "font-size:25px} "));
    Est().nTamRadCheck = 1;
    EXPECT_TRUE(Est().EstilosaCSS().contains(QLatin1String("height: 14px !important;cursor:pointer;font-size:13px} ")));

    auto st = std::make_unique<TEstilo>();
    st->Nombre = QStringLiteral("titulo");
    st->Name = QStringLiteral("\"Open Sans\"");
    const QString sDecl = st->EstiloaCSS();
    // Without a double quote here, the replacement checked below would prove nothing.
    ASSERT_TRUE(sDecl.contains(u'"'));
    Est().ListEstilos.Add(std::move(st));
    Est().nTamRadCheck = 0;
    EXPECT_EQ(Est().EstilosaCSS(), QStringLiteral(" .titulo {") + QString(sDecl).replace(u'"', u'\'') +
                                       QStringLiteral("} "));
}

TEST_F(EstudioCSS, ReglaDeUnaClase)
{
    // The rules for .boton and .bot-x come before .bot, so a plain prefix search would return the
    // wrong one. The .solo rule has no closing brace and gives an empty result.
    Est().CSS = QStringLiteral(".boton { color: red; }\n.bot-x{a:b}\n.bot { margin: 0 }\n.solo {");
    EXPECT_EQ(Est().DameClaseCSS(QStringLiteral("bot")), QLatin1String(".bot { margin: 0 }"));
    EXPECT_EQ(Est().DameClaseCSS(QStringLiteral("boton")), QLatin1String(".boton { color: red; }"));
    EXPECT_EQ(Est().DameClaseCSS(QStringLiteral("bot-x")), QLatin1String(".bot-x{a:b}"));
    EXPECT_EQ(Est().DameClaseCSS(QStringLiteral("falta")), QString());
    EXPECT_EQ(Est().DameClaseCSS(QStringLiteral("solo")), QString());
}

TEST_F(EstudioCSS, RenombrarClasesEnTodasLasListas)
{
    pTexto->sClase = QStringLiteral("negrita rojo");
    pCampo->sClase = QStringLiteral("rojizo");
    // Matches despite the capitals, and since this list is rewritten its double blank shrinks to
    // one.
    pTabla->sClasePie = QStringLiteral("ROJO  x");
    pTextoCab->sClase = QStringLiteral("rojo");
    Est().ClaseTIFil = QStringLiteral("a rojo");
    Est().ClaseVar = QStringLiteral("sin  cambio");
    Est().ClaseTIPre = QString::fromUtf8("ÑANDÚ");
    Est().fModificado = false;
    // Only the case of ASCII letters is ignored.
    Est().ActNomClases(QStringList{QStringLiteral("rojo"), QString::fromUtf8("ñandú")},
                       QStringList{QStringLiteral("granate"), QStringLiteral("ave")});
    EXPECT_EQ(Est().ClaseTIPre, QString::fromUtf8("ÑANDÚ"));
    EXPECT_EQ(pTexto->sClase, QLatin1String("negrita granate"));
    EXPECT_EQ(pCampo->sClase, QLatin1String("rojizo"));
    EXPECT_EQ(pTabla->sClasePie, QLatin1String("granate x"));
    EXPECT_EQ(pTextoCab->sClase, QLatin1String("granate"));
    EXPECT_EQ(Est().ClaseTIFil, QLatin1String("a granate"));
    EXPECT_EQ(Est().ClaseVar, QLatin1String("sin  cambio"));   // untouched lists keep their blanks
    EXPECT_FALSE(Est().fModificado);
}

TEST_F(EstudioCSS, ClaseUsadaEnCualquierLista)
{
    const QStringList sl{QStringLiteral("fila")};
    EXPECT_FALSE(Est().ClaseUsada(sl));
    Est().ClaseTIFil = QStringLiteral("otra fila");
    EXPECT_TRUE(Est().ClaseUsada(sl));
    Est().ClaseTIFil.clear();
    // This merely contains the name, so it must not count; ClaseTIFil is cleared first because it
    // would still match.
    pTabla->sClaseCod = QStringLiteral("filas");
    EXPECT_FALSE(Est().ClaseUsada(sl));
    pTextoCab->sClase = QStringLiteral("FILA");
    EXPECT_TRUE(Est().ClaseUsada(sl));
}

TEST_F(EstudioCSS, CuentaLosIdentificadoresActivos)
{
    for (bool f : {true, false, true}) {
        auto v = std::make_unique<TVariablesID>();
        v->factiva = f;
        Est().ilVarsID.Add(std::move(v));
    }
    EXPECT_EQ(Est().CuentaVariablesID(), 2);
}

}   // namespace
