/*
 * Checks the languages of a study together with its protocol, instructions, incidences and
 * observations, written by GuardarIdiomas and read by CargarIdiomas. Escrito writes the current
 * study and Leido reads into a new one, so a test finishes writing before it reads. Reading can
 * change the editing language in gEdicion, and writing can add an observation to the study.
 */
#include "EntornoArchivo.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

namespace {

class SeccionIdiomas : public EntornoArchivo {
protected:
    json::object Escrito()
    {
        json::object doc;
        Est().GuardarIdiomas(doc);
        return doc;
    }
    TEstudioQue& Leido(const json::object& doc)
    {
        TEstudioQue& e = EstudioNuevo();
        e.CargarIdiomas(doc);
        return e;
    }
};

TEST_F(SeccionIdiomas, IdaYVuelta)
{
    TEstudioQue& e = Est();
    auto en = std::make_unique<TIdiomas>();
    // The number differs from the position in the list, so texts filed by position instead of by
    // language would be noticed.
    en->nIdioma = 5;
    en->sDescripcion = QStringLiteral("English");
    en->fdefecto = true;
    en->sISO = QStringLiteral("en");
    // The default moves to the new language, which lets the load below show that it selects the
    // default and not the first one.
    e.ListIdiomas.First()->fdefecto = false;
    e.ListIdiomas.Add(std::move(en));
    e.GuardaProtocolo(1, QStringLiteral("prot"));
    e.GuardaProtocolo(5, QString());   // an empty protocol text is kept
    e.GuardaInstrucciones(5, QStringLiteral("inst"));
    auto i = std::make_unique<TIncidencia>();
    i->nInci = 3;
    i->Tipo = 2;
    i->fCawi = true;
    i->dentro = true;
    i->GuardaTexto(1, QStringLiteral("Ausente"));
    i->GuardaTexto(5, QString());      // dropped when written
    e.ListInci.Add(std::move(i));
    auto o = std::make_unique<TObservacion>();
    o->nObs = 4;
    o->fCati = true;
    o->GuardaTexto(5, QStringLiteral("Obs"));
    e.ListObs.Add(std::move(o));

    const json::object doc = Escrito();
    EXPECT_EQ(json::serialize(doc.at("incidencias").as_array()[0].at("txts")), R"([{"id":1,"trad":"Ausente"}])");
    // The first language has no ISO code, and the key is left out rather than written empty.
    EXPECT_FALSE(doc.at("idiomas").as_array()[0].as_object().contains("iso"));

    // Starts at 1 so that the 5 found after loading must come from the load.
    gEdicion.nIdiomaEdicion = 1;
    const TEstudioQue& l = Leido(doc);
    ASSERT_EQ(l.ListIdiomas.Count(), 2);
    EXPECT_EQ(l.ListIdiomas[1]->nIdioma, 5);
    EXPECT_EQ(l.ListIdiomas[1]->sDescripcion, QStringLiteral("English"));
    EXPECT_TRUE(l.ListIdiomas[1]->fdefecto);
    EXPECT_FALSE(l.ListIdiomas[1]->factivo);
    EXPECT_EQ(l.ListIdiomas[1]->sISO, QStringLiteral("en"));
    EXPECT_TRUE(l.ListIdiomas[0]->factivo);
    EXPECT_EQ(gEdicion.nIdiomaEdicion, 5);   // the default language
    EXPECT_EQ(l.RetornaProtocolo(1), QStringLiteral("prot"));
    // Both texts are there, the empty one of language 5 included, whereas the incidence below
    // comes back with one text.
    EXPECT_EQ(l.ilProtocolo.Count(), 2);
    EXPECT_EQ(l.RetornaInstrucciones(5), QStringLiteral("inst"));
    ASSERT_EQ(l.ListInci.Count(), 1);
    const TIncidencia& li = *l.ListInci[0];
    EXPECT_EQ(li.nInci, 3);
    EXPECT_EQ(li.Tipo, 2);
    EXPECT_TRUE(li.fCawi);
    EXPECT_FALSE(li.fCati);
    EXPECT_TRUE(li.dentro);
    EXPECT_FALSE(li.fuera);
    EXPECT_EQ(li.ilTxtInci.Count(), 1);
    ASSERT_EQ(l.ListObs.Count(), 1);
    EXPECT_EQ(l.ListObs[0]->nObs, 4);
    EXPECT_TRUE(l.ListObs[0]->fCati);
    EXPECT_FALSE(l.ListObs[0]->fCapi);
    EXPECT_EQ(l.ListObs[0]->RetornaTexto(5), QStringLiteral("Obs"));
}

TEST_F(SeccionIdiomas, ValoresPorDefectoYClavesAntiguas)
{
    // An old "descripcion" wins over "txts": language 2 gets "Antigua", not "nueva", and there is
    // still one text. Without mode keys an incidence applies to fCapi and fCati but not fCawi,
    // while an observation applies to none of the three.
    const TEstudioQue& l = Leido(Parse(R"({
        "idiomas":[{"id":2,"descripcion":"Català","defecto":1,"activo":1}],
        "protocolo":[{"id":2,"trad":"primero"},{"id":2,"trad":"segundo"}],
        "incidencias":[{"id":1,"descripcion":"Antigua","txts":[{"id":2,"trad":"nueva"}]}],
        "observaciones":[{"id":8}]})"));
    // The last text wins when an id is repeated.
    EXPECT_EQ(l.RetornaProtocolo(2), QStringLiteral("segundo"));
    ASSERT_EQ(l.ListInci.Count(), 1);
    EXPECT_TRUE(l.ListInci[0]->fCapi);
    EXPECT_TRUE(l.ListInci[0]->fCati);
    EXPECT_FALSE(l.ListInci[0]->fCawi);
    EXPECT_EQ(l.ListInci[0]->RetornaTexto(2), QStringLiteral("Antigua"));
    EXPECT_EQ(l.ListInci[0]->ilTxtInci.Count(), 1);
    ASSERT_EQ(l.ListObs.Count(), 1);
    EXPECT_FALSE(l.ListObs[0]->fCapi || l.ListObs[0]->fCati || l.ListObs[0]->fCawi);
}

TEST_F(SeccionIdiomas, UnaListaVaciaDejaElEstudioSinIdiomas)
{
    // An empty list is obeyed; the language a new study starts with is not kept.
    EXPECT_EQ(Leido(Parse(R"({"idiomas":[]})")).ListIdiomas.Count(), 0);
}

TEST_F(SeccionIdiomas, ObservacionDeTarjetaUnaSolaVez)
{
    auto en = std::make_unique<TIdiomas>();
    en->nIdioma = 5;
    Est().ListIdiomas.Add(std::move(en));
    auto o = std::make_unique<TObservacion>();
    o->nObs = 2;
    Est().ListObs.Add(std::move(o));
    NuevaVariable(QStringLiteral("P1"), tvCatNom, true);

    // Called for its effect on the study; the document is not needed.
    Escrito();
    EXPECT_EQ(Est().ListObs.Count(), 1);   // no field shows a card

    DameVariable(0)->fTarjeta = true;
    const json::object doc = Escrito();
    ASSERT_EQ(Est().ListObs.Count(), 2);
    // The added observation goes in front of number 2. It has number 0 and the same text in both
    // languages.
    const TObservacion& t = *Est().ListObs[0];
    EXPECT_EQ(t.nObs, 0);
    EXPECT_EQ(t.RetornaTexto(1), QStringLiteral("Mostrar tarjeta"));
    EXPECT_EQ(t.RetornaTexto(5), QStringLiteral("Mostrar tarjeta"));
    EXPECT_EQ(JLeeEntero(doc.at("observaciones").as_array()[0].as_object(), "id"), 0);

    // The second write finds observation 0 already there and does not add another.
    Escrito();
    EXPECT_EQ(Est().ListObs.Count(), 2);
}

}   // namespace
