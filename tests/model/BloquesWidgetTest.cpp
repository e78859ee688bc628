// Widget blocks of the answer-field node: every widget kind back and forth,
// ownership, ruler brands, real numbers under both separators, line
// conditions, the slider scale and the shelf image step.
#include "ComparaModelo.h"
#include "EntornoArchivo.h"
#include "WidgetsPrueba.h"
#include "persistence/BloquesVariable.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

// Round-trip fixture: a field is filled for one widget method, written to a JSON object, read into
// a fresh field of the same method, and the two are compared or the JSON is inspected. The helpers
// share the study returned by Est() and the globals in gEdicion, so error lists and folders
// changed by a test affect the calls that follow it.
class BloquesWidgetTest : public EntornoArchivo {
protected:
    // Adds a second language, numbered 2, so texts per language can be told apart. Both study
    // folders start as the same one; the panel image test points the previous folder elsewhere to
    // give the copy step a source.
    void SetUp() override
    {
        EntornoArchivo::SetUp();
        auto i2 = std::make_unique<TIdiomas>();
        i2->nIdioma = 2;
        Est().ListIdiomas.Add(std::move(i2));
        gEdicion.sDirEstudio = Carpeta();
        gEdicion.sDirEstudioAnt = Carpeta();
    }

    // A bare field with only its name and method set. Tests use it as the target of a load, or as
    // a source that has no widget properties to write.
    static std::unique_ptr<TVariableQue> Campo(int nMetodo, const QString& sNom = QStringLiteral("P5"))
    {
        auto v = std::make_unique<TVariableQue>(sNom, tvAlf);
        v->Metodo = nMetodo;
        return v;
    }
    // The field is taken non-const because writing can change it: the shelf tests find image names
    // shortened in the field after this call.
    static json::object Escribe(TVariableQue& v, bool fEsMacro = false)
    {
        json::object o;
        GuardarBloquesWidget(v, o, fEsMacro);
        return o;
    }
    // The method is passed in because these two loaders are given only blocks, with the field
    // already built. The slider scale sits directly on the node, outside any widget block, so it
    // has its own loader.
    static std::unique_ptr<TVariableQue> Lee(const json::object& o, int nMetodo, bool fComprobar = false)
    {
        auto w = Campo(nMetodo);
        CargarEscalaSlider(*w, o);
        CargarBloquesWidget(*w, o, fComprobar);
        return w;
    }
    static std::unique_ptr<TVariableQue> CampoLleno(int nMetodo) { return CampoWidget(nMetodo, QStringLiteral("P5")); }
};

TEST_F(BloquesWidgetTest, CadaWidgetVuelveIgual)
{
    // A null sSwf means no container is expected for that method. Method 14 is the case where the
    // container is itself the widget, hence its own file name.
    const struct {
        int nMetodo;
        const char* sBloque;
        const char* sSwf;   // player container written beside the block
    } casos[] = {
        {4, "flash", nullptr},      {5, "regla", "regla.swf"},  {6, "super", nullptr},
        {7, "podium", "podium.swf"}, {8, "reglacaras", "regla_faces.swf"}, {9, "supera", nullptr},
        {10, "rank", "rank.swf"},   {14, "flashcont", "propio.swf"}, {15, "slider", "slider.swf"},
        {16, "mosetisup", nullptr}, {17, "html5", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nMetodo);
        auto v = CampoLleno(c.nMetodo);
        const json::object o = Escribe(*v);
        EXPECT_TRUE(o.contains(c.sBloque));
        auto w = Lee(o, c.nMetodo);
        if (c.sSwf) {
            ASSERT_TRUE(w->nFlash);
            EXPECT_EQ(w->nFlash->sNomSwf, QLatin1String(c.sSwf));
            EXPECT_EQ(w->nFlash->sNomVar, QStringLiteral("P5"));
            // Loading regla, podium and the like leaves a container in w, which is checked just
            // above and then dropped so that the comparison covers the widget's own properties.
            // Method 14 keeps it, since there it is the data under test.
            if (c.nMetodo != 14) w->nFlash.reset();
        }
        EXPECT_EQ(DifiereWidgets(*v, *w), QString());
    }
}

TEST_F(BloquesWidgetTest, SoloSeEscribeElBloquePropio)
{
    for (int nMetodo : {5, 6, 7, 8, 9, 10, 15}) {
        SCOPED_TRACE(nMetodo);
        auto v = CampoLleno(nMetodo);
        auto otro = CampoLleno(nMetodo);
        // Properties named for another field.
        v->nRegla.reset(otro->nRegla.release());
        // release() followed by reset() hands the object over, so otro is left with null and each
        // object has one owner. Where otro holds null, the target ends up null too.
        v->nSuper.reset(otro->nSuper.release());
        v->nPodium.reset(otro->nPodium.release());
        v->nReglaCaras.reset(otro->nReglaCaras.release());
        v->nRank.reset(otro->nRank.release());
        v->nSlider.reset(otro->nSlider.release());
        // Only the field is renamed; the properties still say P5. That mismatch stops the block
        // from being written, and empty() also proves that no container was left behind on its
        // own.
        v->sNomVar = QStringLiteral("P6");
        EXPECT_TRUE(Escribe(*v).empty());
    }
    // The container and the HTML5 widget carry no name test; a Flash field
    // without properties writes nothing.
    auto h = CampoLleno(17);
    h->nHTML5->sNomVar = QStringLiteral("OTRO");
    EXPECT_TRUE(Escribe(*h).contains("html5"));
    EXPECT_TRUE(Escribe(*Campo(4)).empty());
    // After a load the properties carry the loading field's name.
    auto w = Campo(5);
    // The block is written by a field called P5 and read by one called P7, so a name taken from
    // the JSON would show up as P5 here.
    w->sNomVar = QStringLiteral("P7");
    CargarBloquesWidget(*w, Escribe(*CampoLleno(5)), false);
    EXPECT_EQ(w->nRegla->sNomVar, QStringLiteral("P7"));
    EXPECT_EQ(w->nFlash->sNomVar, QStringLiteral("P7"));
}

TEST_F(BloquesWidgetTest, MarcasDeLaRegla)
{
    auto v = CampoLleno(5);
    // Each brand takes four consecutive properties: marcas, imagenes, colores, textos. The image
    // of brand b is therefore at 4*b+1: index 5 is the image of brand 1 and index 1 that of brand
    // 0.
    auto& il = v->nRegla->ilFlash;
    // Brand 1 without an image of its own, brand 0's image with a folder.
    il.Delete(5);
    il[1]->ilValores[0]->sValor = QStringLiteral("C:\\imagenes\\m0.png");
    const json::object o = Escribe(*v);
    const json::array& marcas = o.at("regla").at("marcas").as_array();
    ASSERT_EQ(marcas.size(), 2u);
    EXPECT_EQ(marcas[0].at("img").as_string(), "m0.png");
    // With its own image property deleted, brand 1 is written with the image of brand 0, already
    // stripped of its folder.
    EXPECT_EQ(marcas[1].at("img").as_string(), "m0.png");
    EXPECT_EQ(marcas[1].at("ord").as_int64(), 1);
    EXPECT_EQ(marcas[0].at("cnd").as_string(), "1=1");
    EXPECT_TRUE(marcas[0].as_object().contains("codcomp"));
    EXPECT_FALSE(marcas[1].as_object().contains("cnd"));
    // The same valid condition gets no compiled form when the field is written as a macro.
    EXPECT_FALSE(Escribe(*v, true).at("regla").at("marcas").at(0).as_object().contains("codcomp"));
    EXPECT_EQ(o.at("flashcont").at("flashvars").as_string().subview().substr(0, 29), "path=/&xmlName=P5_1.XML&playe");

    // Eight properties, value, image and colour under the default language.
    Est().ListIdiomas[0]->fdefecto = false;
    // The default language moves to number 2 after writing and before reading, so the language
    // found on the reloaded values comes from the load.
    Est().ListIdiomas[1]->fdefecto = true;
    auto w = Lee(o, 5);
    QStringList sl;
    for (const auto& p : w->nRegla->ilFlash) sl << p->sPropiedad;
    // Brand 1 has its imagenes1 back although the source had lost it, because the JSON carried an
    // image for it. Seven properties went in and eight come out.
    EXPECT_EQ(sl, QStringList({"marcas0", "imagenes0", "colores0", "textos0", "marcas1", "imagenes1", "colores1", "textos1"}));
    EXPECT_EQ(w->nRegla->ilFlash[0]->ilValores[0]->nIdioma, 2);
    EXPECT_EQ(w->nRegla->ilFlash[0]->sCondicion, QStringLiteral("1=1"));
    // Texts keep their own language whatever the default is: index 7 is textos1, with one value
    // for language 2 and another for language 1.
    EXPECT_EQ(w->nRegla->ilFlash[7]->RetornaProp(2), QStringLiteral("Brand 1"));
    EXPECT_EQ(w->nRegla->ilFlash[7]->RetornaProp(1), QStringLiteral("Marca 1"));
}

TEST_F(BloquesWidgetTest, CondicionesDeLineas)
{
    // Brand conditions are checked at every load, the other lines only when
    // the load checks.
    auto r = CampoLleno(5);
    r->nRegla->ilFlash[0]->sCondicion = QStringLiteral("(((");
    auto p = CampoLleno(7);
    p->nPodium->ilLineas[0]->sCondicion = QStringLiteral("(((");
    Est().slErrores.clear();
    const json::object oR = Escribe(*r);
    const json::object oP = Escribe(*p);
    EXPECT_FALSE(oR.at("regla").at("marcas").at(0).as_object().contains("codcomp"));
    EXPECT_FALSE(oP.at("podium").at("marcas").at(0).as_object().contains("codcomp"));
    // Writing reports one error for each bad condition, in the order of the two writes: the ruler
    // first, then the podium.
    ASSERT_EQ(Est().slErrores.size(), 2);
    EXPECT_TRUE(Est().slErrores[0].startsWith(QStringLiteral("Condicion regla linea 1 de P5 : (((")));
    EXPECT_TRUE(Est().slErrores[1].startsWith(QStringLiteral("Línea 1 de componente Podium de P5")));

    Est().slErrores.clear();
    Lee(oR, 5);
    Lee(oP, 7);
    // Both loads ran without checking, so the single error belongs to the ruler. The checked
    // podium load below adds the second, as the list is not cleared in between.
    EXPECT_EQ(Est().slErrores.size(), 1);
    Lee(oP, 7, true);
    EXPECT_EQ(Est().slErrores.size(), 2);

    // The podium writes its condition in capitals outside quotes and keeps
    // its own text.
    p->nPodium->ilLineas[0]->sCondicion = QStringLiteral("p1 = \"abc\"");
    EXPECT_EQ(Escribe(*p).at("podium").at("marcas").at(0).at("cnd").as_string(), "P1 = \"abc\"");
    EXPECT_EQ(p->nPodium->ilLineas[0]->sCondicion, QStringLiteral("p1 = \"abc\""));
}

TEST_F(BloquesWidgetTest, RealesConAmbosSeparadores)
{
    // The last two rows write with one separator and read with the other: "2.5" read under a comma
    // must still give 2.5, not 25 or an error.
    const struct {
        QChar cEscribe, cLee;
        const char* sEscrito;
    } casos[] = {{u',', u',', "2,5"}, {u'.', u'.', "2.5"}, {u'.', u',', "2.5"}, {u',', u'.', "2,5"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sEscrito);
        auto v = CampoLleno(15);
        v->nSlider->fVvini = 2.5;
        // Declared outside the inner block so that it outlives the writer's format object, which
        // is destroyed before the reader's is created.
        json::object o;
        {
            TFormatoTemporal f(c.cEscribe);
            o = Escribe(*v);
        }
        EXPECT_EQ(o.at("slider").at("fvvini").as_string(), c.sEscrito);
        TFormatoTemporal f(c.cLee);
        EXPECT_EQ(Lee(o, 15)->nSlider->fVvini, 2.5);
    }
    // A text that is no number keeps the constructor's value and is reported.
    auto v = CampoLleno(8);
    json::object o = Escribe(*v);
    o["reglacaras"].as_object()["fvvalorini"] = "abc";
    Est().slErrores.clear();
    EXPECT_EQ(Lee(o, 8)->nReglaCaras->fVValorIni, 0.0);
    ASSERT_EQ(Est().slErrores.size(), 1);
    EXPECT_TRUE(Est().slErrores[0].startsWith(QStringLiteral("P5: ")));
    EXPECT_TRUE(Est().slErrores[0].contains(QStringLiteral("abc")));
}

TEST_F(BloquesWidgetTest, EscalaDelSlider)
{
    // A stored scale of 0 is read as 1, a present label mode is kept, and a missing one stays at
    // -1.
    auto w = Lee(json::object{{"escalasup", 0}, {"mosetiinf", 1}}, 16);
    EXPECT_EQ(w->nSlidMosEscalaSup, 1);
    EXPECT_EQ(w->nSlidMosEtiInf, 1);
    EXPECT_EQ(w->nSlidMosEtiSup, -1);
    EXPECT_EQ(w->sSlidValIni, QString());
    // Without a label mode nothing of the scale is written.
    auto v = Campo(16);
    v->nSlidMosEscalaSup = 1;
    v->sSlidEtiSup = QStringLiteral("x");
    EXPECT_TRUE(Escribe(*v).empty());
}

TEST_F(BloquesWidgetTest, RankingYEstantes)
{
    auto r = CampoLleno(10);
    r->nRank->ilLineas[0]->nFijo = 2;
    // An empty text is still an entry: it is written with an empty "trad", and the list comes back
    // with its two elements instead of one.
    r->nRank->GuardaTexto(2, 1, QString());
    const json::object o = Escribe(*r);
    EXPECT_EQ(o.at("rank").at("fvtextono").at(0).at("trad").as_string(), "");
    EXPECT_EQ(o.at("rank").at("fvtextosi").as_array().size(), 2u);
    // nFijo is set to 2 above but does not reach the JSON, so the reloaded line has 0.
    EXPECT_FALSE(o.at("rank").at("marcas").at(0).as_object().contains("fijo"));
    auto w = Lee(o, 10);
    EXPECT_EQ(w->nRank->ilLineas[0]->nFijo, 0);
    EXPECT_EQ(w->nRank->RetornaTexto(2, 1), QString());
    EXPECT_EQ(w->nRank->ilTextoNo.Count(), 2);

    // A shelf without a fixed panel writes none of it and reads the
    // constructor's values; its product condition goes in capitals.
    auto s = CampoLleno(6);
    auto* sp = static_cast<TPropsSuper*>(s->nSuper.get());
    sp->fVfixedpanel = QStringLiteral("false");
    sp->ilReferencias.Clear();
    sp->ilLineas[1]->sCondicion = QStringLiteral("p1=\"a\"");
    // Copied by value: the object returned by Escribe is a temporary, and a reference into it
    // would dangle after this statement.
    const json::object os = Escribe(*s).at("super").as_object();
    for (const char* k : {"fvfixpantrasparent", "fvfixpancolor", "linpan", "fvsaveprices", "refer"})
        EXPECT_FALSE(os.contains(k)) << k;
    EXPECT_EQ(os.at("marcas").at(1).at("cnd").as_string(), "P1=\"a\"");
    auto ws = Lee(json::object{{"super", os}}, 6);
    // nSuper can hold either shelf type, so the dynamic_cast also checks which one the load
    // created.
    const auto* wp = dynamic_cast<const TPropsSuper*>(ws->nSuper.get());
    ASSERT_TRUE(wp);
    EXPECT_EQ(wp->fVfixpanColor, 0xFFFFFF);
    EXPECT_EQ(wp->fVSavePrices, QStringLiteral("false"));
    EXPECT_EQ(wp->ilLineas[1]->sCondicion, QStringLiteral("P1=\"a\""));
    // A node with both shelves ends with the simple one.
    json::object ambos = Escribe(*CampoLleno(9));
    // The method stays 6 and both blocks are present, yet the object built is the one for
    // "supera".
    ambos["super"] = os;
    EXPECT_TRUE(dynamic_cast<const TPropsSuperA*>(Lee(ambos, 6)->nSuper.get()));
}

TEST_F(BloquesWidgetTest, ImagenDelPanelEnLaCarpetaDelEstudio)
{
    const QString sAnt = carpeta.Ruta() + QStringLiteral("anterior/");
    // The subfolder stays empty and x.png is saved one level up, so the copy expected for
    // "sub\\x.png" can only be found by its bare name.
    QDir().mkpath(sAnt + QStringLiteral("sub"));
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(sAnt + QStringLiteral("x.png")));
    ASSERT_TRUE(img.save(sAnt + QStringLiteral("y.png")));
    EscribirTexto(sAnt + QStringLiteral("nota.png"), "no es una imagen");
    gEdicion.sDirEstudioAnt = sAnt;

    auto v = CampoLleno(6);
    auto* s = static_cast<TPropsSuper*>(v->nSuper.get());
    s->ilLinPanSuper[0]->img = QStringLiteral("sub\\x.png");
    s->ilLinPanSuper[1]->img = QStringLiteral("a@b.png");
    // Names that leave the study folder copy nothing in.
    const QStringList slMas = {sAnt + QStringLiteral("y.png"), QStringLiteral("..\\y.png"), QStringLiteral("falta.png")};
    for (const QString& sImg : slMas) {
        auto l = std::make_unique<TLineasPanSuper>();
        l->img = sImg;
        s->ilLinPanSuper.Add(std::move(l));
    }
    const json::array linpan = Escribe(*v).at("super").at("linpan").as_array();
    // The written name is the one before the step.
    EXPECT_EQ(linpan[0].at("img").as_string(), "sub\\x.png");
    EXPECT_TRUE(QFile::exists(Carpeta() + QStringLiteral("x.png")));
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("y.png")));
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("a@b.png")));
    // The filled field brings two panel lines and the loop adds three. Only the first is
    // shortened; the other four keep the text they had, including the full path and the one that
    // climbs a folder.
    const QStringList esperado = {"x.png", "a@b.png", sAnt + QStringLiteral("y.png"), "..\\y.png", "falta.png"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s->ilLinPanSuper[i]->img, esperado[i]) << i;

    // Panel lines reload numbered by position.
    s->ilLinPanSuper[3]->ord = 9;
    auto w = Lee(Escribe(*v), 6);
    const auto* ws = static_cast<const TPropsSuper*>(w->nSuper.get());
    for (int i = 0; i < ws->ilLinPanSuper.Count(); ++i) EXPECT_EQ(ws->ilLinPanSuper[i]->ord, i);

    // The simple shelf reduces a missing image to its bare name, no copy.
    auto a = CampoLleno(9);
    auto* sa = static_cast<TPropsSuperA*>(a->nSuper.get());
    sa->ilLineas[0]->img = sAnt + QStringLiteral("y.png");
    sa->ilLineas[1]->img = QStringLiteral("dir/z.png");
    const json::array marcas = Escribe(*a).at("supera").at("marcas").as_array();
    EXPECT_EQ(marcas[1].at("ima").as_string(), "dir/z.png");
    EXPECT_EQ(sa->ilLineas[0]->img, QStringLiteral("y.png"));
    EXPECT_EQ(sa->ilLineas[1]->img, QStringLiteral("z.png"));
}

TEST_F(BloquesWidgetTest, PorElNodoDelCampo)
{
    for (int nMetodo : {5, 6, 10, 16, 17}) {
        SCOPED_TRACE(nMetodo);
        auto v = CampoLleno(nMetodo);
        json::object o;
        v->Guardar(o, 0, false, false);
        // Starts at method 0, so the equality below proves that the method travelled in the node,
        // unlike in the tests that call Lee.
        auto w = Campo(0);
        w->Cargar(o, false, false, false);
        // Of the methods in this list, 5 and 10 are the ones that write a container beside their
        // block; it is dropped before comparing, as in the block test.
        if (nMetodo != 16 && nMetodo != 17 && nMetodo != 6) w->nFlash.reset();
        EXPECT_EQ(w->Metodo, nMetodo);
        EXPECT_EQ(DifiereWidgets(*v, *w), QString());
    }
}

}   // namespace
