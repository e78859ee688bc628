// Images, sounds and videos of a legacy study on both roads, the linking
// pass, and the tree, groups, group lists and flows.
#include "EntornoLegado.h"
#include "PaginasXML.h"
#include "common/FormatoRegional.h"
#include "editing/Preguntas.h"
#include "editing/ReferenciasValDef.h"
#include "editing/SaltosFiltros.h"
#include "legacy/MediosXML.h"
#include "model/TPagina.h"
#include "model/TVariableQue.h"

#include <QBuffer>
#include <QImage>

using namespace krx;

namespace {

// Fixture for reading media, tree, groups and flows. The tests either send whole pages through
// LeePaginas and look at the study and its registries, or hand one node from Nodo straight to a
// CargarSonidoXML, CargarVideoXML or CargarImagenXML call. Each test starts from the study set up
// by the base class.
class MediosXML : public EntornoLegado {
protected:
    void SetUp() override
    {
        EntornoLegado::SetUp();
        // The tests copy pictures into this folder, and QFile::copy does not create missing
        // directories, so it has to exist before the test body runs.
        QDir().mkpath(Carpeta());
    }
    // Wraps the pages in one paginas element and puts sResto after it as siblings, which is where
    // arbol, grupos, listasgrupos and flujos go. On false the reason is in Est().sErrorCarga.
    bool LeePaginas(const QByteArray& sPaginas, const QByteArray& sResto = QByteArray())
    {
        return Lee(Krx(E("paginas", sPaginas) + sResto));
    }
    // Frees the study and then the registries before starting an empty study, so a case in a loop
    // does not see what the previous one left. Media lists go too and must be added again.
    void Fresco()
    {
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(QStringLiteral("Sin título"));
    }
    // The order of the calls matters: a listamedia number is the position in ListMedia counted
    // from 0, so after L0 and L1 the number 1 means L1. The study takes ownership of the list.
    void Lista(const char* sNombre, const QStringList& slFich)
    {
        auto l = std::make_unique<TListaMedia>();
        l->sNombre = QLatin1String(sNombre);
        l->slFich = slFich;
        Est().ListMedia.Add(std::move(l));
    }
    // Parses a fragment and returns its root element. A pugi node is only a handle into its
    // document, so the document is kept in docs and the node stays usable until the fixture is
    // destroyed. A parse error is reported but does not stop the test.
    pugi::xml_node Nodo(const QByteArray& s)
    {
        docs.emplace_back(std::make_unique<pugi::xml_document>());
        TErrorXML err;
        EXPECT_TRUE(CargaDocumentoXMLBytes(s, *docs.back(), err)) << err.sMotivo.toStdString();
        return docs.back()->document_element();
    }
    // Flattens each choice to value|condition, with the value taken in the editing language, so
    // that a whole list can be compared at once and in order.
    QStringList ValDefs(const TListaPropia<TValDefQue>& l)
    {
        QStringList sl;
        for (const auto& d : l) sl << d->RetornaValdef(gEdicion.nIdiomaEdicion) + u'|' + d->sCondicion;
        return sl;
    }
    // Held by pointer so that growth of the vector does not move a document that nodes already
    // point into.
    std::vector<std::unique_ptr<pugi::xml_document>> docs;
};

TEST_F(MediosXML, ComponentesDeLaPregunta)
{
    const TFormatoTemporal f(u'.');
    // The copy gets an upper-case extension on purpose: the image is expected to come out as
    // foto.png, with a file of that name written beside it.
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/foto.jpg")), Carpeta() + QStringLiteral("foto.JPG"));
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/logo.png")), Carpeta() + QStringLiteral("logo.png"));
    Lista("L0", {QStringLiteral("a.mp4")});
    Lista("L1", {QStringLiteral("b.mp4")});
    // Four images cover a file to convert, a PNG tied to list 1, a file that does not exist and an
    // empty name. The sound has an associated field that is not a number.
    const QByteArray sMedios =
        E("imagenes", Imagen(1, 1, "foto.JPG") + Imagen(1, 1, "logo.png", "<listamedia>1</listamedia><indexmedia>2</indexmedia>") +
                          Imagen(1, 1, "falta.JPG") + Imagen(1, 1, "")) +
        E("sonidos", Sonido(1, 1, "<varasociada>x</varasociada><listamedia>0</listamedia><indexmedia>VAR(P)</indexmedia>")) +
        E("videos", Video(1, 1) + Video(1, 1, "<varasociada>0</varasociada><listamedia></listamedia><tipvisual>5</tipvisual>"));
    // The media name their own question; the one the element sits in is not used.
    ASSERT_TRUE(LeePaginas(Pagina(1, Pregunta(1, 1) + Pregunta(2, 2, sMedios)))) << Est().sErrorCarga.toStdString();
    const TPregunta& q = *DamePregunta(1, 1);
    EXPECT_TRUE(DamePregunta(1, 2)->ListImg.IsEmpty());
    ASSERT_EQ(q.ListImg.Count(), 4);
    ASSERT_EQ(NumImagenesRegistro(), 4);
    // The registry and the question share the same object, not two copies, so a change through one
    // is seen through the other.
    EXPECT_EQ(DameImagenRegistro(0), q.ListImg[0]);
    const TImagen& i = *q.ListImg[0];
    EXPECT_EQ(i.sFichero, QStringLiteral("foto.png"));
    EXPECT_TRUE(QFile::exists(Carpeta() + QStringLiteral("foto.png")));
    EXPECT_FALSE(i.Imagen.isNull());   // the picture of foto.png
    EXPECT_EQ(i.ImgTamW, 4000);
    EXPECT_EQ(i.ImgTamH, 3000);
    EXPECT_EQ(i.PosX, 1);
    EXPECT_FALSE(i.AutoAjustar);
    EXPECT_TRUE(i.Transparente);
    EXPECT_TRUE(i.Proporcional);
    EXPECT_EQ(i.nTipo, 2);
    EXPECT_EQ(i.nPag, 1);
    EXPECT_EQ(i.nPreg, 1);
    EXPECT_EQ(q.ListImg[1]->sFichero, QStringLiteral("logo.png"));
    // The list number is turned into the name of the list at that position, while the index stays
    // as text because it may also be an expression such as VAR(P).
    EXPECT_EQ(q.ListImg[1]->sListaMedia, QStringLiteral("L1"));
    EXPECT_EQ(q.ListImg[1]->sIndexMedia, QStringLiteral("2"));
    // A missing file does not stop the load: the name stays unconverted, extension included, and
    // the picture is null.
    EXPECT_EQ(q.ListImg[2]->sFichero, QStringLiteral("falta.JPG"));
    EXPECT_TRUE(q.ListImg[2]->Imagen.isNull());
    EXPECT_TRUE(q.ListImg[3]->sFichero.isEmpty());
    ASSERT_EQ(q.ListSon.Count(), 1);
    const TSonido& s = *q.ListSon[0];
    EXPECT_EQ(s.sDescrip, QStringLiteral("Son"));
    EXPECT_TRUE(s.fAutoPlay);
    // The text x is no number and gives -1, meaning no associated field. Zero is a real field
    // number, as the second video shows.
    EXPECT_EQ(s.nVarAsociada, -1);
    EXPECT_EQ(s.sListaMedia, QStringLiteral("L0"));
    ASSERT_EQ(q.ListVideo.Count(), 2);
    EXPECT_EQ(q.ListVideo[0]->nTipoVisual, 2);
    EXPECT_EQ(q.ListVideo[1]->nTipoVisual, 5);
    EXPECT_EQ(q.ListVideo[1]->nVarAsociada, 0);
    // An empty listamedia element means no list and then needs no indexmedia. Leaving the element
    // out is an error, as the next test checks.
    EXPECT_TRUE(q.ListVideo[1]->sListaMedia.isEmpty());
    EXPECT_EQ(Est().nImg, 4);
    EXPECT_EQ(Est().nSon, 1);
    EXPECT_EQ(Est().nVid, 2);
    // Named after the pages.
    EXPECT_EQ(i.sNombre, QStringLiteral("IMAGEN"));
    // The first medium of a kind gets the bare word and the next ones a suffix from _1, so the
    // second video is VIDEO_1.
    EXPECT_EQ(q.ListVideo[1]->sNombre, QStringLiteral("VIDEO_1"));
    EXPECT_EQ(s.sNombre, QStringLiteral("SONIDO"));
}

// Each case breaks one thing, and the load must fail with a message that names the element at
// fault.
TEST_F(MediosXML, ErroresDeLosMedios)
{
    const TFormatoTemporal f(u'.');
    Lista("L0", {});
    struct Caso {
        const char* sCaso;
        QByteArray sMedios;
        const char* sMensaje;
    };
    // Page 1 holds only question 1 and the study only list 0, so question 3 and list 1 are just
    // out of reach. Page 0 is refused for media, although a field may name it. Once a list is
    // given, indexmedia becomes compulsory.
    const Caso aCasos[] = {
        {"sin pregunta", E("videos", Video(1, 3)), "video/pag"},
        {"página 0", E("videos", Video(0, 1)), "video/pag"},
        {"lista fuera", E("sonidos", Sonido(1, 1, "<listamedia>1</listamedia><indexmedia>1</indexmedia>")), "listamedia"},
        {"sin indexmedia", E("sonidos", Sonido(1, 1, "<listamedia>0</listamedia>")), "indexmedia"},
        {"sin listamedia", E("videos", Video(1, 1, "")), "listamedia"},
        {"sin tipo", E("imagenes", QByteArray(Imagen(1, 1, "")).replace("<tipo>2</tipo>", "")), "imagen/tipo"},
    };
    for (const Caso& c : aCasos) {
        Fresco();
        // Fresco has just dropped the lists, and the cases that use listamedia 0 need that
        // position to exist in order to reach the error they are after.
        Lista("L0", {});
        EXPECT_FALSE(LeePaginas(Pagina(1, Pregunta(1, 1, c.sMedios)))) << c.sCaso;
        EXPECT_TRUE(Est().sErrorCarga.contains(QLatin1String(c.sMensaje))) << c.sCaso << ": "
                                                                          << Est().sErrorCarga.toStdString();
    }
}

// Calls the loaders on single nodes, without reading a study, to check the embedded streams and
// the files written from them.
TEST_F(MediosXML, MediosDePaginasDeMacro)
{
    const QByteArray sContenido = "sonido";
    // The line break inside the base64 text checks that decoding copes with wrapped data.
    const QByteArray sB64 = sContenido.toBase64().insert(4, "\r\n");
    const QByteArray sSonido = "<s><fichero>%F</fichero><descrip>D</descrip><numson>4</numson><posx>1</posx><posy>2</posy>"
                               "<longx>3</longx><longy>4</longy><autoplay>1</autoplay><varasociada>3</varasociada>"
                               "<listamedia></listamedia><fichson>" + sB64 + "</fichson></s>";
    // Hides the fixture's Sonido within this test. The template is copied first because
    // QByteArray::replace changes the array it is called on.
    auto Sonido = [&](const char* sFichero) { return Nodo(QByteArray(sSonido).replace("%F", sFichero)); };
    // Must come before the first load, since embedded files are written into this folder.
    PonCarpetaEstudio(Carpeta());
    TSonido a;
    CargarSonidoXML(a, Sonido("voz.mp3"), false, true);
    EXPECT_EQ(a.sNombre, QStringLiteral("voz.mp3"));
    EXPECT_EQ(a.sFichero, QStringLiteral("voz.mp3"));   // the plain name of the file written
    EXPECT_EQ(LeerArchivoBytes(Carpeta() + QStringLiteral("voz.mp3")), sContenido);
    EXPECT_EQ(a.fichson, sContenido);
    EXPECT_EQ(a.nVarAsociada, 3);
    // One sound leaves the counter at 2 here, while the first test reads one sound through the
    // pages and ends at 1.
    EXPECT_EQ(Est().nSon, 2);
    // A name with a folder writes its name part into the study folder; the
    // study's own files are never written over.
    Est().sCodigo = QStringLiteral("PRU");
    struct Caso {
        const char* sFichero;
        const char* sEsperado;   // sFichero afterwards
        bool fEscrito;           // the file sEsperado in the study folder
    };
    // Both kinds of slash end a folder part, so C:\a\voz3.mp3 becomes voz3.mp3. With sub/ nothing
    // is left after the slash, and the last two are the study's own names whatever their case;
    // these three write nothing and keep the text as it came.
    const Caso aCasos[] = {
        {"../fuera.mp3", "fuera.mp3", true}, {"sub\\voz2.mp3", "voz2.mp3", true}, {"C:\\a\\voz3.mp3", "voz3.mp3", true},
        {"/tmp/voz4.mp3", "voz4.mp3", true}, {"sub/", "sub/", false}, {"pru.KRX", "pru.KRX", false},
        {"x\\PRU.krm", "x\\PRU.krm", false},
    };
    for (const Caso& k : aCasos) {
        TSonido b;
        CargarSonidoXML(b, Sonido(k.sFichero), false, true);
        EXPECT_EQ(b.sFichero, QString::fromUtf8(k.sEsperado)) << k.sFichero;
        // The decoded stream stays in memory even when no file is written.
        EXPECT_EQ(b.fichson, sContenido) << k.sFichero;
        EXPECT_EQ(QFile::exists(Carpeta() + QString::fromUtf8(k.sEsperado)), k.fEscrito) << k.sFichero;
    }
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("../fuera.mp3")));
    // The loop looked for the full text x\PRU.krm; this looks for the name part, which is what a
    // cut path would have written.
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("PRU.krm")));
    // Without lists: no list reference, no first count; without using it: only the stream.
    TSonido c;
    // Taken here because the sounds of the loop have already moved the counter.
    const int nSon = Est().nSon;
    CargarSonidoXML(c, Nodo(QByteArray(sSonido).replace("%F", "otro.mp3").replace("<listamedia></listamedia>", "")),
                    true, false);
    EXPECT_EQ(Est().nSon, nSon);
    EXPECT_EQ(c.sFichero, QStringLiteral("otro.mp3"));
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("otro.mp3")));
    // A bad encoding is ignored.
    TVideo v;
    CargarVideoXML(v, Nodo("<v><fichero>v.mp4</fichero><numvid>1</numvid><posx>1</posx><posy>2</posy><longx>3</longx>"
                           "<longy>4</longy><autoplay>0</autoplay><listamedia></listamedia><tipvisual>1</tipvisual>"
                           "<fichvid>@@@</fichvid></v>"),
                   false, true);
    // The undecodable stream leaves fichvid empty but does not affect the other values, and the
    // missing varasociada gives -1.
    EXPECT_EQ(v.sFichero, QStringLiteral("v.mp4"));
    EXPECT_TRUE(v.fichvid.isEmpty());
    EXPECT_EQ(v.nVarAsociada, -1);
    EXPECT_EQ(Est().nVid, 1);

    // An image: the picture of the study folder's file, then the embedded one.
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/logo.png")), Carpeta() + QStringLiteral("logo.png"));
    // A size of 3 by 2 makes the embedded picture recognisable, so the last check can tell it from
    // the one in logo.png.
    QImage px(3, 2, QImage::Format_RGB32);
    px.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    px.save(&buf, "PNG");
    // The element is left open so that each call can close it at once or add the embedded picture
    // first.
    const QByteArray sImagen = "<i><fichero>logo.png</fichero><numimg>1</numimg><imatamx>90000</imatamx>"
                               "<imatamy>90000</imatamy><nombre>Logo</nombre><posx>1</posx><posy>2</posy><longx>3</longx>"
                               "<longy>4</longy><autoajustar>1</autoajustar><transparente>0</transparente>"
                               "<proporcional>0</proporcional><central>1</central><tipo>0</tipo>"
                               "<listamedia>0</listamedia><indexmedia>VAR(P)</indexmedia><snomlistamedia>Otra</snomlistamedia>";
    Lista("L0", {});
    TImagen i, j;
    CargarImagenXML(i, Nodo(sImagen + "</i>"), false, true);
    // An image ends with the full path of its file, unlike a sound, which keeps the plain name.
    EXPECT_EQ(i.sFichero, Carpeta() + QStringLiteral("logo.png"));
    EXPECT_FALSE(i.Imagen.isNull());
    // The 90000 given in imatamx is not kept; the width ends as 0.
    EXPECT_EQ(i.ImgTamW, 0);
    // The name in snomlistamedia wins over number 0, which would have given L0.
    EXPECT_EQ(i.sListaMedia, QStringLiteral("Otra"));
    EXPECT_EQ(i.sNombre, QStringLiteral("Logo"));
    EXPECT_TRUE(i.Central);
    CargarImagenXML(j, Nodo(sImagen + "<fichimg>" + png.toBase64() + "</fichimg></i>"), false, true);
    EXPECT_EQ(j.Imagen.size(), QSize(3, 2));
    EXPECT_EQ(Est().nImg, 3);
}

// Reads two questions whose fields, sounds, videos and image refer to each other, then checks what
// linking adds: unique names, filters taken from the associated field, and choices built from the
// media list.
TEST_F(MediosXML, EnlaceDeCamposYMedios)
{
    const TFormatoTemporal f(u'.');
    Lista("L", {QStringLiteral("dir\\a.mp4"), QStringLiteral("b.mp4"), QStringLiteral("c.mp4")});
    // The second filter has an empty nomvarsal, which later reads back as the destination
    // @FINALIZAR@.
    const QByteArray sFiltros = "<filtros><f><nomvarsal>P2</nomvarsal><sistema>0</sistema><condicion>P1=1</condicion>"
                                "<descripcion>uno</descripcion></f><f><nomvarsal></nomvarsal><sistema>0</sistema>"
                                "<condicion>P1=2</condicion><descripcion>dos</descripcion></f></filtros>";
    // Fields of the two questions in reading order; one of page 0.
    const QByteArray sCampos1 = Campos(Campo(0, "P1", 1, 2, sFiltros) + Campo(1, "VIDEO_1", 1, 1));
    // SIS names page 0 and question 0. It enters the registry as field 3 but belongs to no
    // question, so the second question ends with two fields.
    const QByteArray sCampos2 = Campos(Campo(2, "P2", 1, 2) + Campo(3, "SIS", 0, 0).replace("<vari>1</vari>", "<vari>0</vari>"));
    const QByteArray sLista = "<listamedia>0</listamedia><indexmedia>VAR(P1)</indexmedia>";
    // The registry holds fields 0 to 3, so an associated field of 9 lies beyond it. The reading
    // order gives the numbers used below: sounds 0 and 1, videos 0 to 2.
    const QByteArray sMedios =
        E("sonidos", Sonido(1, 1, "<varasociada>0</varasociada>" + sLista) + Sonido(1, 1, "<varasociada>9</varasociada>" + sLista)) +
        E("videos", Video(1, 1, "<varasociada>0</varasociada><listamedia>0</listamedia><indexmedia>var(P1)</indexmedia>") +
                        Video(1, 1) + Video(1, 1, "<varasociada>9</varasociada>" + sLista)) +
        E("imagenes", Imagen(1, 1, "", sLista));
    // Turns on the load log, so it must be written before the pages are read.
    carpeta.Escribir(QStringLiteral("vorlith.json"), R"({"depurar":{"activalogs":"1"}})");
    ASSERT_TRUE(LeePaginas(Pagina(1, Pregunta(1, 1, sCampos1 + sMedios) + Pregunta(2, 2, sCampos2))))
        << Est().sErrorCarga.toStdString();
    // The log is closed before it is read back, so that all its lines are in the file.
    CerrarLog();
    const TPregunta& q1 = *DamePregunta(1, 1);
    const TPregunta& q2 = *DamePregunta(1, 2);
    // P1 was written inside the first question but names the second, and the numbers in the field
    // decide where it goes.
    ASSERT_EQ(q1.ListVar.Count(), 1);
    EXPECT_EQ(q1.ListVar[0]->sNomVar, QStringLiteral("VIDEO_1"));
    ASSERT_EQ(q2.ListVar.Count(), 2);
    EXPECT_EQ(q2.ListVar[0]->sNomVar, QStringLiteral("P1"));
    EXPECT_EQ(q2.ListVar[1]->sNomVar, QStringLiteral("P2"));
    // Taken names are skipped.
    EXPECT_EQ(q1.ListVideo[0]->sNombre, QStringLiteral("VIDEO"));
    // The field VIDEO_1 already has that name, so the second video moves on to VIDEO_2 and the
    // third to VIDEO_3.
    EXPECT_EQ(q1.ListVideo[1]->sNombre, QStringLiteral("VIDEO_2"));
    EXPECT_EQ(q1.ListVideo[2]->sNombre, QStringLiteral("VIDEO_3"));
    EXPECT_EQ(q1.ListSon[1]->sNombre, QStringLiteral("SONIDO_1"));
    EXPECT_EQ(q1.ListImg[0]->sNombre, QStringLiteral("IMAGEN"));
    // The associated field's filters, in order; a field beyond the registry gives nothing.
    for (const auto& [nNum, sTipo, nFiltros] : {std::tuple{0, "son", 2}, {1, "son", 0}, {0, "vid", 2}, {2, "vid", 0}})
        EXPECT_EQ(NumFiltros(nNum, QLatin1String(sTipo)), nFiltros) << sTipo << nNum;
    QString sDestino, sCond, sDescrip;
    // Asks for filter 1 of video 0, which came from field 0, P1. Both numbers count from 0.
    DameDestinoFiltro(0, 1, QStringLiteral("vid"), sDestino);
    DameCondicionFiltro(0, 1, QStringLiteral("vid"), sCond);
    DameDescripFiltro(0, 1, QStringLiteral("vid"), sDescrip);
    EXPECT_EQ(sDestino, QStringLiteral("@FINALIZAR@"));
    EXPECT_EQ(sCond, QStringLiteral("P1=2"));
    EXPECT_EQ(sDescrip, QStringLiteral("dos"));
    // VAR(P1) over a list of three files gives one choice per file, with the condition counting
    // from 1: the file at position 0 gets P1=1. The folder is cut from the name, so dir\a.mp4
    // shows as a.mp4.
    const QStringList slSonido = {"SONIDO(a.mp4)|P1=1", "SONIDO(b.mp4)|P1=2", "SONIDO(c.mp4)|P1=3"};
    EXPECT_EQ(ValDefs(q1.ListSon[0]->ValDefs), slSonido);
    // Differs from the first sound only in its associated field 9, and gets no choices.
    EXPECT_TRUE(q1.ListSon[1]->ValDefs.IsEmpty());
    EXPECT_TRUE(q1.ListVideo[0]->ValDefs.IsEmpty());   // var( is no choice
    EXPECT_TRUE(q1.ListVideo[2]->ValDefs.IsEmpty());
    // value(2) gives an empty string when the list is too short, so the check fails without an
    // invalid access.
    EXPECT_EQ(ValDefs(q1.ListImg[0]->ValDefs).value(2), QStringLiteral("IMAGEN(c.mp4)|P1=3"));
    // The log: the field read last, then every registry number.
    const QString sLog = QString::fromLatin1(LeerArchivoBytes(Carpeta() + QStringLiteral("carga.log")));
    QStringList sl;
    // Drops the first two tab-separated columns of each line and keeps the text from the third on.
    for (const QString& s : sLog.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) sl << s.section(u'\t', 2);
    const qsizetype k = sl.indexOf(QString::fromUtf8("      Añade vars a preg SIS"));
    // Has to stop the test: with k at -1 the comparison below would start at the top of the log.
    ASSERT_GE(k, 0);
    EXPECT_EQ(sl.mid(k + 1, 5), QStringList({"0", "1", "2", "3", "Carga de arbol"}));
}

// A field that names question 5 of a page with one question stops the load, and the message gives
// the field's name. Only page 0 lets a field go without a question.
TEST_F(MediosXML, CampoSinPregunta)
{
    const TFormatoTemporal f(u'.');
    EXPECT_FALSE(LeePaginas(Pagina(1, Pregunta(1, 1, Campos(Campo(0, "P1", 1, 5))))));
    EXPECT_TRUE(Est().sErrorCarga.contains(QStringLiteral("P1"))) << Est().sErrorCarga.toStdString();
}

TEST_F(MediosXML, ArbolGruposYFlujos)
{
    const TFormatoTemporal f(u'.');
    // nPreg is the question's number across the whole study, counted from 1, so 2 is the second
    // question of page 1.
    auto Arbol = [](int nPreg, int nId, const char* sTipo) -> QByteArray {
        return "<e>" + E("preg", N(nPreg)) + E("id_compo", N(nId)) + E("tipo", sTipo) + "</e>";
    };
    // The limits are positions counted from 0, both included, unlike the numbers in the tree: 0
    // and 2 cover the first three questions.
    auto Grupo = [](const char* sNombre, int a, int b, const QByteArray& sExtra = QByteArray()) -> QByteArray {
        return "<g>" + E("nombre", sNombre) + E("pregini", N(a)) + E("pregfin", N(b)) +
               "<metodo>1</metodo><numpreg>2</numpreg>" + sExtra + "</g>";
    };
    // Four questions over two pages, numbered 1 to 4 through the study. Fields A and B sit in the
    // first and C in the second, in registry order 0, 1 and 2.
    const QByteArray sPaginas = Pagina(1, Pregunta(1, 1, Campos(Campo(0, "A", 1, 1) + Campo(1, "B", 1, 1))) +
                                              Pregunta(2, 2, Campos(Campo(2, "C", 1, 2)))) +
                                Pagina(2, Pregunta(1, 3) + Pregunta(2, 4));
    const QByteArray sResto =
        E("arbol", Arbol(1, 2, "V") + Arbol(1, 1, "T") + Arbol(2, 1, "I") + Arbol(2, 2, "S") + Arbol(2, 3, "X") +
                       Arbol(2, 4, "v") + Arbol(2, 5, "TI")) +
        E("grupos", Grupo("G1", 0, 2, "<numfijas>1</numfijas>") + Grupo("G2", 2, 3) + Grupo("G3", 3, 1)) +
        E("listasgrupos", "<l><nombre>LG</nombre><grupini>1</grupini><grupfin>2</grupfin><metodo>0</metodo>"
                          "<numpreg>1</numpreg></l>") +
        E("flujos", "<f><nomvarpri>A</nomvarpri><varsec><s><defcod>1</defcod><nomvarini>B</nomvarini>"
                    "<nomvarfin>C</nomvarfin></s><s><defcod>2</defcod><nomvarini>C</nomvarini><nomvarfin>A</nomvarfin></s>"
                    "<s><defcod>3</defcod><nomvarini>A</nomvarini><nomvarfin>NADA</nomvarfin></s></varsec></f>"
                    "<f><nomvarpri>B</nomvarpri></f>");
    ASSERT_TRUE(LeePaginas(sPaginas, sResto)) << Est().sErrorCarga.toStdString();
    const TPregunta& q1 = *DamePregunta(1, 1);
    const TPregunta& q2 = *DamePregunta(1, 2);
    ASSERT_EQ(q1.ListCompo.Count(), 2);
    // Components keep the order of the entries; they are not sorted by id_compo, so 2 comes before
    // 1.
    EXPECT_EQ(q1.ListCompo[0]->nIndice, 2);
    EXPECT_EQ(q1.ListCompo[0]->Tipo, TcVariable);
    EXPECT_EQ(q1.ListCompo[1]->Tipo, Tctexto);
    ASSERT_EQ(q2.ListCompo.Count(), 5);
    // I, S and X give image, sound and video. The lower-case v and the text TI both end as a
    // field, so an unexpected type is accepted, while a missing one is an error.
    const TTipoComp aTipos[] = {TcImagen, TcSonido, TcVideo, TcVariable, TcVariable};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(q2.ListCompo[i]->Tipo, aTipos[i]) << i;
    // G3 runs from 3 back to 1. It is kept as a group, but no question is assigned to it.
    ASSERT_EQ(Est().ListPreg.Count(), 3);
    const TListPreg& g1 = *Est().ListPreg[0];
    EXPECT_EQ(g1.nPregIni, 0);
    EXPECT_EQ(g1.nPregFin, 2);
    EXPECT_EQ(g1.Metodo, 1);
    EXPECT_EQ(g1.NumPreg, 2);
    EXPECT_EQ(g1.NumFijas, 1);
    // numfijas may be left out and then counts as 0; metodo may not.
    EXPECT_EQ(Est().ListPreg[1]->NumFijas, 0);
    // Global numbers 1 to 3 in G1, 3 and 4 in G2: the later group wins.
    const int aGrupos[] = {0, 0, 1, 1};
    // Position 2 lies in both G1 and G2 and ends with group 1, whose name is G2. The group number
    // counts from 0.
    for (int n = 0; n < 4; ++n) {
        const TPregunta& q = *DamePreguntaGlobal(n);
        EXPECT_EQ(q.nListPreg, aGrupos[n]) << n;
        EXPECT_EQ(q.sNomListPreg, QStringLiteral("G") + QString::number(aGrupos[n] + 1)) << n;
    }
    ASSERT_EQ(Est().GrupListPreg.Count(), 1);
    EXPECT_EQ(Est().GrupListPreg[0]->nGrupFin, 2);
    ASSERT_EQ(Est().ListFlu.Count(), 2);
    const TFlujo& fl = *Est().ListFlu[0];
    // Flows are numbered from 1 in reading order, and one without varsec is accepted.
    EXPECT_EQ(fl.nFlujo, 1);
    EXPECT_EQ(Est().ListFlu[1]->nFlujo, 2);
    EXPECT_EQ(fl.slVarPri, QStringList({"A"}));
    EXPECT_EQ(fl.ilCodigos.Count(), 3);
    EXPECT_EQ(fl.slVarInicio, QStringList({"B", "C", "A"}));
    // An unknown final field such as NADA is kept as text, whereas an unknown nomvarini stops the
    // load.
    EXPECT_EQ(fl.slVarFin, QStringList({"C", "A", "NADA"}));
    // B to C marked 1; C to A and A to an unknown field mark nothing.
    EXPECT_EQ(DameVariable(0)->nDefCodFlujo, -1);
    // The branch with code 1 runs from field 1 to field 2 and marks both ends. Code 2 goes from
    // field 2 back to field 0, so it does not replace the 1.
    EXPECT_EQ(DameVariable(1)->nDefCodFlujo, 1);
    EXPECT_EQ(DameVariable(2)->nDefCodFlujo, 1);
}

// Every case reads the same valid page, with one question and field A, so the failure comes from
// the section added after it.
TEST_F(MediosXML, ErroresDeArbolGruposYFlujos)
{
    const TFormatoTemporal f(u'.');
    const QByteArray sPaginas = Pagina(1, Pregunta(1, 1, Campos(Campo(0, "A", 1, 1))));
    struct Caso {
        const char* sCaso;
        QByteArray sResto;
        const char* sMensaje;
    };
    // The largest int as pregfin checks that an absurd range ends in a message: only position 0
    // exists, so position 1 is the first one reported. Where several elements are missing, the
    // message names the first one needed, metodo before numpreg.
    const Caso aCasos[] = {
        {"entrada sin pregunta", "<arbol><e><preg>2</preg><id_compo>1</id_compo><tipo>V</tipo></e></arbol>", "arbol/e/preg"},
        {"entrada sin tipo", "<arbol><e><preg>1</preg><id_compo>1</id_compo></e></arbol>", "arbol/e/tipo"},
        {"grupo fuera", "<grupos><g><nombre>G</nombre><pregini>0</pregini><pregfin>2147483647</pregfin>"
                        "<metodo>0</metodo><numpreg>1</numpreg></g></grupos>", "posición 1"},
        {"grupo sin método", "<grupos><g><nombre>G</nombre><pregini>0</pregini><pregfin>0</pregfin></g></grupos>",
         "grupos/g/metodo"},
        {"lista sin grupfin", "<listasgrupos><l><nombre>L</nombre><grupini>1</grupini></l></listasgrupos>", "grupfin"},
        {"rama sin campo", "<flujos><f><nomvarpri>A</nomvarpri><varsec><s><defcod>1</defcod><nomvarini>Z</nomvarini>"
                           "<nomvarfin>A</nomvarfin></s></varsec></f></flujos>", "nomvarini"},
        {"rama sin código", "<flujos><f><nomvarpri>A</nomvarpri><varsec><s><defcod>x</defcod></s></varsec></f></flujos>",
         "defcod"},
    };
    for (const Caso& c : aCasos) {
        EXPECT_FALSE(LeePaginas(sPaginas, c.sResto)) << c.sCaso;
        // Uses UTF-8 because one expected message has an accent, where the plain ASCII texts of
        // the media errors can use QLatin1String.
        EXPECT_TRUE(Est().sErrorCarga.contains(QString::fromUtf8(c.sMensaje))) << c.sCaso << ": "
                                                                              << Est().sErrorCarga.toStdString();
        // Cleans up after the case, since the first one runs on the study that SetUp left.
        Fresco();
    }
}

}   // namespace
