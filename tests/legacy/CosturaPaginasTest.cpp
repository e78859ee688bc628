// A legacy study of pages through the open command: saved as a study file,
// reopened, and its runtime flow built; a load error in each section.
#include "ComparaModelo.h"
#include "EntornoLegado.h"
#include "PaginasXML.h"
#include "editing/Preguntas.h"
#include "editing/SaltosFiltros.h"
#include "model/TEstilo.h"
#include "model/TPagina.h"

using namespace krx;

namespace {

// Opens one fixture of pages in both tests: the first compares the model before and after a save,
// the second spoils one tag at a time and expects the load to fail with nothing left of the study.
class CosturaPaginas : public EntornoLegado {
protected:
    QString Abre()
    {
        const QString sKrx = Escribe(LeerArchivoBytes(RutaDatosPrueba(QStringLiteral("krx/paginas.krx"))),
                                     QStringLiteral("PAGINAS.krx"), QStringLiteral("PAGINAS"));
        // The page text names the picture without a folder (src="logo.png"), so it is put in the
        // study's own. QFile::copy does not overwrite: a logo.png already there stays.
        QFile::copy(RutaDatosPrueba(QStringLiteral("krx/logo.png")), Carpeta(QStringLiteral("PAGINAS")) + "logo.png");
        return sKrx;
    }
};

TEST_F(CosturaPaginas, AbiertoGuardadoYReabierto)
{
    const TFormatoTemporal f(u'.');
    ASSERT_EQ(AbrirKRX(Abre()), TAperturaKRX::Correcta) << Est().sErrorCarga.toStdString();
    ASSERT_EQ(Est().ListPag.Count(), 2);
    // DamePregunta counts from 1, the lists inside a question from 0. The ASSERT on a count stops
    // the test before a missing element is indexed.
    const TPregunta& q1 = *DamePregunta(1, 1);
    ASSERT_EQ(q1.ListText.Count(), 2);
    EXPECT_EQ(q1.ListText[0]->nEstilo, 1);   // the font of Estilo_1
    EXPECT_EQ(q1.ListText[0]->RetornaTexto(1), QString::fromUtf8("¿Cuál es su opinión?"));
    EXPECT_TRUE(q1.ListText[1]->RetornaTexto(1).contains(QStringLiteral("font:italic 1.5em Georgia;")));
    EXPECT_TRUE(q1.ListText[1]->RetornaTexto(1).contains(QStringLiteral("<img src=\"logo.png\">")));
    EXPECT_FALSE(q1.ListImg[0]->Imagen.isNull());
    ASSERT_EQ(q1.ListVar.Count(), 1);
    const TVideo& v = *DamePregunta(1, 2)->ListVideo[0];
    EXPECT_EQ(v.sNombre, QStringLiteral("VIDEO"));
    EXPECT_EQ(NumFiltros(0, QStringLiteral("vid")), 1);
    EXPECT_EQ(DamePregunta(1, 2)->ListSon[0]->sNombre, QStringLiteral("SONIDO"));
    EXPECT_EQ(q1.ListCompo.Count(), 4);
    EXPECT_EQ(DamePregunta(1, 2)->nListPreg, 0);
    EXPECT_EQ(DameVariable(3)->nDefCodFlujo, 1);
    EXPECT_EQ(DameVariable(4)->nDefCodFlujo, 1);

    const auto pLeido = GuardaYReabre(QStringLiteral("PAGINAS"));
    ASSERT_TRUE(pLeido) << Textos().join(u'|').toStdString();
    TModeloApartado& leido = *pLeido;
    EXPECT_TRUE(leido.pEstudio->slWarnings.isEmpty()) << leido.pEstudio->slWarnings.join(u'|').toStdString();
    // Must run before the comparison: it works on the reread model only, and DifiereDelActual then
    // has to return an empty text, or else the difference that gtest prints.
    ComoElArchivoDeEstudio(*leido.pEstudio);
    EXPECT_EQ(DifiereDelActual(leido).toStdString(), "");

    // The runtime flow builds over the reopened study.
    json::object o;
    Est().CrearFlujo(o, true);
    EXPECT_FALSE(o.empty());
}

TEST_F(CosturaPaginas, ErrorEnCadaSeccion)
{
    // Stays untouched; each case spoils its own copy, so faults do not pile up from one case to
    // the next.
    const QByteArray sBien = LeerArchivoBytes(RutaDatosPrueba(QStringLiteral("krx/paginas.krx")));
    struct Caso {
        const char* sCaso;
        const char* sQuita;
        const char* sPone;
        const char* sMensaje;
    };
    // Two kinds of fault: a required tag cut out, as posy, where the message must hold its path
    // "pregunta/posy"; or a reference to something absent, as question 7 in the link, where the
    // message names "P2".
    const Caso aCasos[] = {
        {"página", "<nombre>Final</nombre>", "", "paginas/pagina/nombre"},
        {"pregunta", "<posy>150</posy>", "", "pregunta/posy"},
        {"texto", "<numtext>2</numtext>", "", "texto/numtext"},
        {"imagen", "<tipo>0</tipo>", "", "imagen/tipo"},
        {"vídeo", "<numvid>1</numvid>", "", "video/numvid"},
        {"enlace", "<preg>2</preg><pag>1</pag>", "<preg>7</preg><pag>1</pag>", "P2"},
        {"árbol", "<e><preg>3</preg><id_compo>1</id_compo><tipo>T</tipo></e>",
         "<e><preg>9</preg><id_compo>1</id_compo><tipo>T</tipo></e>", "arbol/e/preg"},
        {"grupo", "<pregini>0</pregini>", "", "grupos/g/pregini"},
        {"flujo", "<nomvarini>P2</nomvarini>", "<nomvarini>X</nomvarini>", "nomvarini"},
    };
    for (const Caso& c : aCasos) {
        QByteArray s = sBien;
        // Without this check a changed fixture would make the replace do nothing, and the case
        // would fail further on with a misleading result.
        ASSERT_TRUE(s.contains(c.sQuita)) << c.sCaso;
        s.replace(c.sQuita, c.sPone);
        const QString sKrx = Escribe(s, QStringLiteral("PAGINAS.krx"), QStringLiteral("PAGINAS"));
        // Clears the messages of the previous case, which could otherwise satisfy the search for
        // sMensaje below.
        mensajes.mensajes.clear();
        EXPECT_EQ(AbrirKRX(sKrx), TAperturaKRX::Fallida) << c.sCaso;
        // A failed load must leave an empty study under its default name, with no fields or videos
        // registered. The next case opens on top of that state.
        EXPECT_TRUE(Est().ListPag.IsEmpty()) << c.sCaso;
        EXPECT_EQ(NumVariables(), 0) << c.sCaso;
        EXPECT_EQ(NumVideosRegistro(), 0) << c.sCaso;
        EXPECT_EQ(Est().sNomEst, QStringLiteral("Sin título")) << c.sCaso;
        const QString sMensaje = Textos().join(u'|');
        EXPECT_TRUE(sMensaje.contains(QString::fromUtf8(c.sMensaje))) << c.sCaso << ": " << sMensaje.toStdString();
    }
}

}   // namespace
