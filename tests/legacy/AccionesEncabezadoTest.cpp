// The final actions, the individual selector, and the header and footer of a
// legacy study, read in a whole load.
#include "ComparaModelo.h"
#include "EntornoLegado.h"
#include "common/EstilosTexto.h"
#include "common/FormatoRegional.h"
#include "checking/Comprobar.h"
#include "common/Progreso.h"
#include "editing/Preguntas.h"
#include "legacy/CargaXML.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TSelIndividuos.h"

#include <QFileInfo>
#include <QImage>

namespace {

// The text goes in unescaped. Quotes, as in src="…", are valid inside an element, but a "<" or "&"
// in sTexto would make the document malformed.
QByteArray Tr1(const QByteArray& sTexto, int nIdioma = 1)
{
    return "<x i=\"" + QByteArray::number(nIdioma) + "\"><traduccion>" + sTexto + "</traduccion></x>";
}

// Header fields of a study, given to Krx as its second argument. Both parameters matter to the
// header and footer tests: the version decides whether their longy is a percentage, and nAlto is
// the height that the percentage is taken from.
QByteArray Estudio(const char* sVersion, int nAlto = 600)
{
    return "<nombre>P</nombre><version_pelda>" + QByteArray(sVersion) +
           "</version_pelda><cuotas>0</cuotas><longx>700</longx><longy>" + QByteArray::number(nAlto) +
           "</longy><finpanfij>-1</finpanfij><colorpre>1</colorpre><colorcampo>2</colorcampo>"
           "<colorfuente>3</colorfuente><colorinact>4</colorinact><colorfondo>5</colorfondo>";
}

// Counts the advances and ignores every other call, so a test can compare how far two loads move
// the progress.
class Contador : public TIndicadorProgreso {
public:
    void Mostrar(const QString&, int) override {}
    void Inc() override { ++nInc; }
    void Dec() override {}
    void ActivarMen(const QString&) override {}
    void Men(const QString&) override {}
    void Actualizar(const QString&, int) override {}
    void Cerrar() override {}
    int nInc = 0;
};

class AccionesSelector : public EntornoLegado {};

// Every element but "bold" is present, with values unlike a new style's defaults. If the reader
// took anything after the missing element, the size 31 or the italic would show up in the style.
const QByteArray sFuenteSinNegrita = "<italic>1</italic><underline>0</underline><strikeout>0</strikeout>"
                                     "<fontname>Impact</fontname><fontsize>31</fontsize><fontcolor>7</fontcolor>";

// A selector with planned gaps: no colour, a second translation without its "traduccion" child
// followed by a good third one, an edad header whose single entry has bare text, and a second "s"
// node. sCodigos is inserted as it comes, so a caller can leave out a field of a range.
QByteArray Selector(const QByteArray& sCodigos)
{
    return "<seleccionindividuos><s><sexo>SEXO</sexo><edad>EDAD</edad><otra></otra>"
           "<txtselector>" + Tr1("Quién") + Tr1("Who", 2) + "</txtselector>"
           "<txtseleccionado>" + Tr1("Sel src=\"estudios/PRU/a.png\"") + "<x i=\"2\"></x>" + Tr1("x", 3) +
           "</txtseleccionado><txtcabsexo>" + Tr1("Sexo") + "</txtcabsexo><txtcabedad><x>sin</x></txtcabedad>"
           "<fontcab><f>" + sFuenteSinNegrita + "</f></fontcab>"
           "<individuos>6</individuos><codsedad>" + sCodigos + "</codsedad></s>"
           "<s><sexo>OTRO</sexo></s></seleccionindividuos>";
}

TEST_F(AccionesSelector, AccionesYSelectorTolerante)
{
    const QByteArray sAcciones = "<acciones><a><accion>ENVIAR</accion><condicion>P1=1</condicion></a>"
                                 "<a><accion>FIN</accion><condicion></condicion></a></acciones>";
    const QByteArray sRangos = "<c><min>0</min><max>17</max><defcod>1</defcod></c>"
                               "<c><min>18</min><max>64</max><defcod>2</defcod></c>"
                               "<c><min>65</min><max>120</max><defcod>3</defcod></c>";
    // The load has to succeed in spite of the gaps in the selector's texts and font. Those are
    // tolerated, unlike a missing field in a range or an action.
    ASSERT_TRUE(Lee(Krx(sAcciones + Selector(sRangos)))) << Est().sErrorCarga.toStdString();
    const TEstudioQue& e = Est();
    ASSERT_EQ(e.ListAcciones.Count(), 2);
    EXPECT_EQ(e.ListAcciones[0]->sAccion, QStringLiteral("ENVIAR"));
    EXPECT_EQ(e.ListAcciones[0]->sCondicion, QStringLiteral("P1=1"));   // as text
    EXPECT_TRUE(e.ListAcciones[0]->sCodComp.isEmpty());
    EXPECT_TRUE(e.ListAcciones[1]->sCondicion.isEmpty());
    // Finding a selector raises this flag, and the sample without sections in the next test lowers
    // it.
    EXPECT_TRUE(gModelo.fRevisarSelIndividuo);
    ASSERT_TRUE(e.nSelIndividuo);
    const TSelIndividuos& s = *e.nSelIndividuo;
    EXPECT_EQ(s.sSexo, QStringLiteral("SEXO"));   // the first node only
    // Selector writes no "color" element, so the value stays at 0.
    EXPECT_EQ(s.Color, 0);
    EXPECT_EQ(s.RetornaTextoPreg(2), QStringLiteral("Who"));
    EXPECT_EQ(s.RetornaTextoPreg2(1), QStringLiteral("Sel src=\"estudios/PRU/a.png\""));   // no path change
    // Entry 1 is kept, entry 2 fails, and entry 3 is never reached although it is well formed: the
    // count is 1, not 2.
    EXPECT_EQ(s.ilTextoPreg2.Count(), 1);   // the rest of the list after the failing child is dropped
    EXPECT_EQ(TSelIndividuos::RetornaTextoCabecera(s.ilTextoSexo, 1), QStringLiteral("Sexo"));
    // The failing entry is the first one here, so the list ends up empty and the load goes on.
    EXPECT_EQ(s.ilTextoEdad.Count(), 0);
    EXPECT_EQ(s.nEstiloPre, -1);   // no font list
    // A font without "bold": the new style is there, numbered, with its defaults.
    const TEstilo& st = *e.ListEstilos.Last();
    // An appended style is numbered with the list's length after the append, and the selector
    // keeps that number, not a zero-based index.
    EXPECT_EQ(s.nEstiloCab, e.ListEstilos.Count());
    EXPECT_EQ(st.ID, e.ListEstilos.Count());
    EXPECT_EQ(st.Nombre, QStringLiteral("Estilo ") + QString::number(st.ID));
    // Compared with a fresh TEstilo instead of a literal, so the check holds whatever the default
    // size is. The 31 in the XML must not arrive.
    EXPECT_EQ(st.Size, TEstilo().Size);
    EXPECT_FALSE(st.bCursiva);
    // "individuos" and the ranges come after the incomplete font, so these values show that its
    // failure does not stop the rest of the selector.
    EXPECT_EQ(s.nindividuos, 6);
    ASSERT_EQ(s.ilCodigos.Count(), 3);
    EXPECT_EQ(s.ilCodigos[2]->DefCod, QStringLiteral("3"));
    EXPECT_EQ(s.ilCodigos[2]->min, 65);
    EXPECT_EQ(s.ilCodigos[1]->max, 64);
}

TEST_F(AccionesSelector, SinSeccionesYRangoIncompleto)
{
    // Raised by hand first, so that finding it lowered proves the load did it and not that it was
    // already down.
    gModelo.fRevisarSelIndividuo = true;
    ASSERT_TRUE(Lee(Krx("")));
    EXPECT_FALSE(gModelo.fRevisarSelIndividuo);
    EXPECT_FALSE(Est().nSelIndividuo);
    EXPECT_TRUE(Est().ListAcciones.IsEmpty());

    // A new study, so that the selector expected below can come only from the failed load.
    NuevoEstudio(QStringLiteral("Sin título"));
    // A range without "max" fails the whole load, and the error text names the missing element.
    EXPECT_FALSE(Lee(Krx(Selector("<c><min>0</min><defcod>1</defcod></c>"))));
    EXPECT_TRUE(Est().sErrorCarga.contains(QLatin1String("max"))) << Est().sErrorCarga.toStdString();
    EXPECT_TRUE(Est().nSelIndividuo);   // what was read stays
    EXPECT_TRUE(gModelo.fRevisarSelIndividuo);
    // A missing "condicion" is an error, while the empty one of the first test is accepted as an
    // action without a condition.
    EXPECT_FALSE(Lee(Krx("<acciones><a><accion>X</accion></a></acciones>")));
}

// The selector's fonts against a study of seven styles: the style at
// position 5 is tried first, a match adds no style, no match appends the
// eighth in the numbered form.
TEST_F(AccionesSelector, FuentesDelSelector)
{
    // Emptied so that positions 0 to 6 are exactly the styles added here.
    Est().ListEstilos.Clear();
    for (int i = 0; i < 7; ++i) {
        auto st = std::make_unique<TEstilo>();
        // IDs run from 11 to 17, far from the positions, so an expected value tells whether an ID
        // or an index was returned.
        st->ID = 11 + i;
        st->Nombre = QStringLiteral("E") + QString::number(i);
        // The loader stores the resolved family name, as the Georgia check below shows, so the
        // style has to hold the resolved name as well in order to match.
        st->Name = RetornaFamiliaFuente(QStringLiteral("Impact"));
        // Positions 1 and 5 both fit the font searched for. The other five differ from it by their
        // size of 10.
        st->Size = i == 1 || i == 5 ? 31 : 10;
        st->Color = 7;
        st->bCursiva = true;
        // Position 5 has alignment 2 while the XML asks for 0. It must still match, which shows
        // that alignment takes no part.
        st->nAlineacion = i == 5 ? 2 : 0;
        Est().ListEstilos.Add(std::move(st));
    }
    // Equal to the styles at positions 1 and 5 in everything but the alignment of the latter.
    const QByteArray sIgual = "<bold>0</bold><italic>1</italic><underline>0</underline><strikeout>0</strikeout>"
                              "<fontname>Impact</fontname><fontsize>31</fontsize><fontcolor>7</fontcolor>"
                              "<alineacion>0</alineacion>";
    // Differs from all seven styles in family, size, colour and three of the four flags, so no
    // match is possible.
    const QByteArray sOtra = "<bold>1</bold><italic>0</italic><underline>1</underline><strikeout>0</strikeout>"
                             "<fontname>Georgia</fontname><fontsize>12</fontsize><fontcolor>9</fontcolor>";
    ASSERT_TRUE(Lee(Krx("<seleccionindividuos><s><sexo>S</sexo><edad>E</edad><otra>O</otra><color>255</color>"
                        "<txtselector/><fontpreg><f>" + sIgual + "</f></fontpreg><fontsel><f>" + sOtra +
                        "</f></fontsel><individuos>2</individuos></s></seleccionindividuos>")))
        << Est().sErrorCarga.toStdString();
    const TSelIndividuos& s = *Est().nSelIndividuo;
    // 11 + 5 = 16. A search from the start of the list would have stopped at position 1 and given
    // 12.
    EXPECT_EQ(s.nEstiloPre, 16);   // position 5, before position 1; alignment not compared
    // Seven styles plus the new one give 8. The number follows the length of the list, not the
    // highest ID, which is 17.
    EXPECT_EQ(s.nEstiloSel, 8);
    EXPECT_EQ(s.nEstiloCab, -1);
    EXPECT_EQ(s.Color, 255);
    EXPECT_EQ(s.sOtra, QStringLiteral("O"));
    // One more than the seven at the start: "fontpreg" reused a style and "fontsel" alone added
    // one.
    ASSERT_EQ(Est().ListEstilos.Count(), 8);
    const TEstilo& st = *Est().ListEstilos.Last();
    EXPECT_EQ(st.ID, 8);
    EXPECT_EQ(st.Nombre, QStringLiteral("Estilo 8"));
    EXPECT_EQ(st.Name, RetornaFamiliaFuente(QStringLiteral("Georgia")));
    EXPECT_EQ(st.Size, 12);
    EXPECT_EQ(st.Color, 9);
    EXPECT_TRUE(st.bNegrita && st.bsub);
    EXPECT_FALSE(st.bCursiva || st.btachado);
}

// Fixture for the header and footer, which installs a counting progress indicator for the whole of
// each test.
class EncabezadoPie : public EntornoLegado {
protected:
    void SetUp() override
    {
        EntornoLegado::SetUp();
        EstablecerIndicadorProgreso(&progreso);
    }
    void TearDown() override
    {
        // Unregistered before the fixture is destroyed. The progress code is given the address of
        // a member, which would dangle once the fixture is gone.
        EstablecerIndicadorProgreso(nullptr);
        EntornoLegado::TearDown();
    }
    // Its count only grows, so a test that compares loads sets nInc to 0 before each one.
    Contador progreso;
};

// One footer text box. The four font flags come through sExtra so that a test can leave one out.
// The font colour 16777216 is 2^24, one above the largest 24-bit colour, and the reference has an
// open parenthesis that the loader is expected to close.
QByteArray TextoPie(int n, const QByteArray& sExtra)
{
    return "<t n=\"" + QByteArray::number(n) + "\"><nombre>pie" + QByteArray::number(n) +
           "</nombre><posx>1</posx><posy>2</posy><longx>30</longx><longy>4</longy><alineacion>2</alineacion>"
           "<fontname>Arial</fontname><fontsize>9</fontsize><fontcolor>16777216</fontcolor>" + sExtra +
           "<texto>" + Tr1("Pie src=\"estudios/PRU/l.png\"") + Tr1("Foot", 2) + "</texto>"
           "<referencias><r><condicion>c</condicion><referencia>" + Tr1("TAB_AUX(") + "</referencia></r></referencias></t>";
}

// One picture entry with an empty file name, so a load needs no file on disk. A test that wants a
// real picture replaces the empty "fichero" element.
QByteArray Imagen(int n)
{
    return "<i n=\"" + QByteArray::number(n) + "\"><fichero></fichero><imatamx>10</imatamx><imatamy>20</imatamy>"
           "<nombre>IMG" + QByteArray::number(n) + "</nombre><posx>5</posx><posy>6</posy><longx>7</longx>"
           "<longy>8</longy><autoajustar>0</autoajustar><transparente>1</transparente><proporcional>1</proporcional>"
           "<central>0</central><tipo>3</tipo></i>";
}

TEST_F(EncabezadoPie, AlturasColoresTextosEImagenes)
{
    // With a point as decimal separator, the "12,5" below is not a number at the first attempt,
    // which brings in the second one.
    const TFormatoTemporal f(u'.');
    const QByteArray sPie =
        "<pie><longy>12,5</longy><color>16777216</color><textos>" +
        TextoPie(0, "<bold>1</bold><italic>1</italic><underline>0</underline><strikeout>0</strikeout>") +
        TextoPie(1, "<bold>0</bold><italic>0</italic><underline>0</underline><strikeout>0</strikeout>") +
        "</textos><imagenes>" + Imagen(2) + "</imagenes></pie>";
    ASSERT_TRUE(Lee(Krx("<encabezado><longy>10</longy><color></color></encabezado>" + sPie, Estudio("3.0.1000"))))
        << Est().sErrorCarga.toStdString();
    const TPregunta& h = *DameEncabezadoPie(-1);
    EXPECT_EQ(h.LongY, 60);   // 10 % of 600
    // An empty "color" element is not an error: the header takes the study's ColorPreInac. A
    // missing element does fail, as a later test shows.
    EXPECT_EQ(h.color, Est().ColorPreInac);
    EXPECT_EQ(h.nPregunta, -1);
    EXPECT_EQ(h.sNomPre, QStringLiteral("Encabezado"));
    const TPregunta& p = *DameEncabezadoPie(-2);
    // The rounding comes before the percentage: 12.5 becomes 13, and 600 * 13 / 100 = 78. Applying
    // 12.5 directly would give 75.
    EXPECT_EQ(p.LongY, 78);   // 12,5 at the second attempt, then 13 % of 600
    // A colour beyond 24 bits is replaced by 255 and raises the flag checked next. The text font's
    // colour is treated likewise.
    EXPECT_EQ(p.color, 255);
    EXPECT_TRUE(gLegado.fColoresFueraRango);
    EXPECT_EQ(p.nPag, -2);
    EXPECT_EQ(p.sNombre, QStringLiteral("Pie"));
    ASSERT_EQ(p.ListText.Count(), 2);
    const TTexto& t = *p.ListText[0];
    // The number is the "n" attribute plus one: n="0" gives 1.
    EXPECT_EQ(t.nTex, 1);
    EXPECT_EQ(t.nPreg, -2);
    EXPECT_EQ(t.ID, -1);
    EXPECT_EQ(t.nalineacion, 2);
    EXPECT_EQ(t.nTipo, 1);
    EXPECT_EQ(t.Fuente.Name, QStringLiteral("Arial"));
    EXPECT_EQ(t.Fuente.Color, 255);
    EXPECT_EQ(t.Fuente.Style, fsBold | fsItalic);
    EXPECT_EQ(p.ListText[1]->Fuente.Style, 0);
    EXPECT_EQ(t.PosY, 2);
    ASSERT_EQ(t.ilTxtTextos.Count(), 2);
    // The folder part of the src is removed here, whereas the selector's texts keep it.
    EXPECT_EQ(t.ilTxtTextos[0]->sTexto, QStringLiteral("Pie src=\"l.png\""));
    EXPECT_EQ(t.ilTxtTextos[1]->nIdioma, 2);
    ASSERT_EQ(t.ilReferencias.Count(), 1);
    // The reference is wrapped as "TEXTO(" + "TAB_AUX(" + ")", so the final parenthesis belongs to
    // the wrapper.
    EXPECT_EQ(t.ilReferencias[0]->RetornaRefer(1), QStringLiteral("TEXTO(TAB_AUX()"));   // checked too
    ASSERT_EQ(p.ListImg.Count(), 1);
    const TImagen& m = *p.ListImg[0];
    // n="2" gives 3 although this is the one picture in the list, so nImg must not be used as an
    // index into ListImg.
    EXPECT_EQ(m.nImg, 3);
    EXPECT_EQ(m.nPreg, -2);
    EXPECT_EQ(m.sNombre, QStringLiteral("IMG2"));
    EXPECT_EQ(m.ImgTamH, 20);
    EXPECT_FALSE(m.AutoAjustar);
    EXPECT_TRUE(m.Proporcional);
    EXPECT_EQ(m.nTipo, 3);
    EXPECT_TRUE(m.sFichero.isEmpty());
    EXPECT_TRUE(m.Imagen.isNull());
    EXPECT_EQ(IndiceRegistro(&m), 0);
    // The order list holds the two texts first and then the picture. Each nIndice repeats the
    // element's own number, nTex or nImg.
    ASSERT_EQ(p.ListCompo.Count(), 3);
    EXPECT_EQ(p.ListCompo[1]->Tipo, Tctexto);
    EXPECT_EQ(p.ListCompo[1]->nIndice, 2);
    EXPECT_EQ(p.ListCompo[2]->Tipo, TcImagen);
    EXPECT_EQ(p.ListCompo[2]->nIndice, 3);
    // The study's own counters stay at 0: pictures and texts of a header or footer take no number
    // from them.
    EXPECT_EQ(Est().nImg, 0);
    EXPECT_EQ(Est().nTex, 0);
}

TEST_F(EncabezadoPie, AlturasPorVersionYProgreso)
{
    // The same "10" means 10 % of 600 = 60 in versions 3.0 and 3.2, but is taken as 10 units in
    // 3.3. 12.6 rounds to 13. The overflow case asks for 1000000 % of 1000000, which is 10^10 and
    // far above 2^31 - 1. An empty height is an error, unlike an empty colour.
    struct Caso {
        const char* sVersion;
        int nAltoEstudio;
        const char* sLongY;
        int nEsperado;   // -1: a load error
    } casos[] = {
        {"3.0.1000", 600, "10", 60},
        {"3.2.1000", 600, "10", 60},
        {"3.3.1000", 600, "10", 10},
        {"3.5.1000", 600, "12.6", 13},
        {"3.0.1000", 1000000, "1000000", -1},   // beyond 32 bits
        {"3.0.1000", 600, "", -1},
    };
    for (const Caso& c : casos) {
        NuevoEstudio(QStringLiteral("Sin título"));
        const TFormatoTemporal f(u'.');
        progreso.nInc = 0;
        const bool fOk = Lee(Krx("<encabezado><longy>" + QByteArray(c.sLongY) + "</longy><color>7</color></encabezado>",
                                 Estudio(c.sVersion, c.nAltoEstudio)));
        EXPECT_EQ(fOk, c.nEsperado >= 0) << c.sVersion << " " << c.sLongY;
        // After a failed load there may be no header to look at, so the checks that dereference it
        // are skipped.
        if (!fOk) continue;
        EXPECT_EQ(DameEncabezadoPie(-1)->LongY, c.nEsperado) << c.sVersion << " " << c.sLongY;
        EXPECT_EQ(DameEncabezadoPie(-1)->color, 7);
        // A study without a "pie" section has no footer object, so a caller must test the pointer
        // before using it.
        EXPECT_FALSE(DameEncabezadoPie(-2));
    }
    // The footer advances the progress three times, its absence once.
    NuevoEstudio(QStringLiteral("Sin título"));
    progreso.nInc = 0;
    ASSERT_TRUE(Lee(Krx("")));
    // Taken as a baseline, so the steps of all the other sections cancel out and the test does not
    // depend on their number.
    const int nSin = progreso.nInc;
    NuevoEstudio(QStringLiteral("Sin título"));
    progreso.nInc = 0;
    ASSERT_TRUE(Lee(Krx("<pie><longy>5</longy><color>1</color></pie>")));
    // Three advances with a footer against one without: a difference of 2.
    EXPECT_EQ(progreso.nInc, nSin + 2);
}

// The header's colour out of range, a picture converted to PNG and left
// unloaded, the log lines of the sections with nodes; the plain reads that
// end the load.
TEST_F(EncabezadoPie, ColorImagenRegistroYFallos)
{
    // Written before the load, because this setting is what makes the load leave the carga.log
    // read below.
    carpeta.Escribir(QStringLiteral("vorlith.json"), R"({"depurar":{"activalogs":"1"}})");
    // The study's folder has to exist before the picture can be saved into it.
    QDir().mkpath(Carpeta());
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(Carpeta() + QStringLiteral("logo.JPG"), "JPG"));
    QByteArray sImagen = Imagen(0);
    // The text replaced must be exactly what Imagen writes. Otherwise replace changes nothing and
    // the picture would load with an empty name.
    sImagen.replace("<fichero></fichero>", "<fichero>logo.JPG</fichero>");
    ASSERT_TRUE(Lee(Krx("<acciones><a><accion>A</accion><condicion/></a></acciones>"
                        "<encabezado><longy>10</longy><color>16777216</color><imagenes>" + sImagen +
                        "</imagenes></encabezado><pie><longy>5</longy><color/></pie>")))
        << Est().sErrorCarga.toStdString();
    // Closed before it is read, so that the file is complete.
    CerrarLog();
    const TPregunta& h = *DameEncabezadoPie(-1);
    EXPECT_EQ(h.color, 255);
    EXPECT_TRUE(gLegado.fColoresFueraRango);
    ASSERT_EQ(h.ListImg.Count(), 1);
    // The model names the converted file, with the extension in lower case, and the next check
    // finds that file on disk.
    EXPECT_EQ(h.ListImg[0]->sFichero, QStringLiteral("logo.png"));
    EXPECT_TRUE(QFileInfo::exists(Carpeta() + QStringLiteral("logo.png")));
    EXPECT_TRUE(h.ListImg[0]->Imagen.isNull());
    EXPECT_EQ(DameEncabezadoPie(-2)->color, Est().ColorPreInac);
    const QString sLog = QString::fromLatin1(LeerArchivoBytes(Carpeta() + QStringLiteral("carga.log")));
    QStringList sl;
    // Drops the first two tab-separated fields of each line and keeps the message, which is the
    // part that can be compared.
    for (const QString& s : sLog.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) sl << s.section(u'\t', 2);
    const qsizetype k = sl.indexOf(QStringLiteral("Carga de arbol"));
    ASSERT_GE(k, 0) << sLog.toStdString();
    // The whole tail is compared, so an extra line fails too. This study has no selector, and
    // accordingly no line for one is expected.
    EXPECT_EQ(sl.mid(k + 1), QStringList({"Carga de acciones finales", "Carga de encabezado", "Carga de pie",
                                          "Carga de versiones"}));

    // Each case breaks one element. sFalta is what the error must mention: the name of the missing
    // element, its path, or the value that could not be converted.
    const struct {
        const char* sCaso;
        QByteArray sSecciones;
        const char* sFalta;   // in the load error
    } aCasos[] = {
        {"pie sin alineacion",
         "<pie><longy>5</longy><color>1</color><textos>" +
             TextoPie(0, "<bold>0</bold><italic>0</italic><underline>0</underline><strikeout>0</strikeout>")
                 .replace("<alineacion>2</alineacion>", "") +
             "</textos></pie>",
         "alineacion"},
        {"pie sin strikeout",
         "<pie><longy>5</longy><color>1</color><textos>" +
             TextoPie(0, "<bold>0</bold><italic>0</italic><underline>0</underline>") + "</textos></pie>",
         "strikeout"},
        {"color no numérico", "<encabezado><longy>5</longy><color>rojo</color></encabezado>", "rojo"},
        {"sin color", "<encabezado><longy>5</longy></encabezado>", "encabezado/color"},
        {"imagen sin tipo",
         "<encabezado><longy>5</longy><color/><imagenes>" + Imagen(0).replace("<tipo>3</tipo>", "") +
             "</imagenes></encabezado>",
         "tipo"},
    };
    for (const auto& c : aCasos) {
        SCOPED_TRACE(c.sCaso);
        NuevoEstudio(QStringLiteral("Sin título"));
        EXPECT_FALSE(Lee(Krx(c.sSecciones)));
        EXPECT_TRUE(Est().sErrorCarga.contains(QLatin1String(c.sFalta))) << Est().sErrorCarga.toStdString();
    }
}

// A header text box through the text-box reader: the wrapper's size in
// points, no link, no counter, every reference checked, an order entry.
TEST_F(EncabezadoPie, TextosDelEncabezado)
{
    // The colour 255 is expected as #FF0000 in the wrapper, so the lowest byte is the red one.
    const QByteArray sFuente = "<fontcolor>255</fontcolor><italic>0</italic><bold>1</bold><fontsize>12</fontsize>"
                               "<fontname>Arial</fontname><underline>1</underline><strikeout>0</strikeout>";
    // sAspecto is the part of the text box that varies. sAbre is the opening tag expected around
    // the text, empty when the text must be left unwrapped.
    struct Caso {
        const char* sCaso;
        QByteArray sAspecto;
        int nTipo, nEstilo, nAlineacion;
        const char* sAbre;
    };
    // The wrapper appears when "html" is 0 and the font is complete. With "html" at 1, without
    // "html", or with the font cut short before its size, the text stays bare. The type is
    // normally the style as well, but type 6 gives style 1. The non-numeric type "x" becomes 1,
    // and there the style is 0 because the font is incomplete.
    const Caso aCasos[] = {
        {"centrado", "<ntipo>2</ntipo><alineacion>1</alineacion><html>0</html>" + sFuente, 2, 2, 1,
         "<div style=\"text-align: center; color:#FF0000; font: bold 12pt Arial;text-decoration:underline;\">"},
        {"sencillo",
         "<ntipo>6</ntipo><html>0</html><fontcolor>0</fontcolor><italic>0</italic><bold>0</bold>"
         "<fontsize>9</fontsize><fontname>Arial</fontname><underline>1</underline><strikeout>1</strikeout>",
         6, 1, 0, "<div style=\" color:#000000; font: 9pt Arial;text-decoration:underline line-through;\">"},
        {"ya es HTML", "<ntipo>3</ntipo><alineacion>2</alineacion><html>1</html>" + sFuente, 3, 3, 2, ""},
        {"sin tamaño", "<ntipo>x</ntipo><html>0</html><fontcolor>0</fontcolor><italic>0</italic><bold>0</bold>", 1, 0,
         0, ""},
        {"sin html", "<ntipo>4</ntipo>" + sFuente, 4, 4, 0, ""},
    };
    for (const Caso& k : aCasos) {
        SCOPED_TRACE(k.sCaso);
        NuevoEstudio(QStringLiteral("Sin título"));
        // The link and the destination are filled in on purpose, to show below that a header text
        // box drops both: sEnlace stays empty and nDestino is -1, not 3.
        const QByteArray sTexto =
            "<t n=\"0\"><nombre>cab</nombre>" + k.sAspecto +
            "<posx>1</posx><posy>2</posy><longx>3</longx><longy>4</longy><enlace>http://x</enlace>"
            "<destino>3</destino><texto>" + Tr1("Hola src=\"estudios/PRU/l.png\"") + "</texto><referencias><r>"
            "<condicion>c</condicion><referencia>" + Tr1("TAB_AUX(") + "</referencia></r></referencias></t>";
        // The same box goes in twice, both with n="0". Both are kept, without any check for
        // duplicates.
        ASSERT_TRUE(Lee(Krx("<encabezado><longy>10</longy><color>1</color><textos>" + sTexto + sTexto +
                            "</textos><imagenes>" + Imagen(0) + "</imagenes></encabezado>")))
            << Est().sErrorCarga.toStdString();
        const TPregunta& h = *DameEncabezadoPie(-1);
        ASSERT_EQ(h.ListText.Count(), 2);
        const TTexto& t = *h.ListText[0];
        EXPECT_EQ(t.nTex, 1);
        EXPECT_EQ(t.ID, -1);
        EXPECT_EQ(t.nPag, -1);
        EXPECT_EQ(t.nPreg, -1);
        EXPECT_EQ(t.sNombre, QStringLiteral("cab"));
        EXPECT_EQ(t.nTipo, k.nTipo);
        EXPECT_EQ(t.nEstilo, k.nEstilo);
        EXPECT_EQ(t.nalineacion, k.nAlineacion);
        EXPECT_EQ(t.LongX, 3);
        EXPECT_TRUE(t.sEnlace.isEmpty());
        EXPECT_EQ(t.nDestino, -1);
        const QString sAbre = QString::fromUtf8(k.sAbre);
        // The closing tag is expected only where there is an opening one. The src path is
        // shortened in either case.
        EXPECT_EQ(t.RetornaTexto(1), sAbre + QStringLiteral("Hola src=\"l.png\"") +
                                         (sAbre.isEmpty() ? QString() : QStringLiteral("</div>")));
        ASSERT_EQ(t.ilReferencias.Count(), 1);
        EXPECT_EQ(t.ilReferencias[0]->RetornaRefer(1), QStringLiteral("TEXTO(TAB_AUX()"));
        EXPECT_EQ(Est().nTex, 0);
        ASSERT_EQ(h.ListCompo.Count(), 3);
        EXPECT_EQ(h.ListCompo[0]->Tipo, Tctexto);
        // The second box also has the number 1, since the number comes from "n" and not from the
        // position.
        EXPECT_EQ(h.ListCompo[1]->nIndice, 1);
        EXPECT_EQ(h.ListCompo[2]->Tipo, TcImagen);
        EXPECT_EQ(h.ListImg[0]->nPag, -1);
    }
    // A header text box without a plain element ends the load.
    NuevoEstudio(QStringLiteral("Sin título"));
    // "nombre" and "posx" are there and "posy" is the first element missing, so it is the one that
    // the error has to name.
    EXPECT_FALSE(Lee(Krx("<encabezado><longy>10</longy><color/><textos><t n=\"0\"><nombre>c</nombre><posx>1</posx>"
                         "</t></textos></encabezado>")));
    EXPECT_TRUE(Est().sErrorCarga.contains(QLatin1String("posy"))) << Est().sErrorCarga.toStdString();
}

}   // namespace

namespace {

// Opened, saved by the study writer and reopened: the same model, but for
// the flag the study-file loader lowers (the open road raises it again).
TEST_F(EncabezadoPie, GuardadoYReabierto)
{
    const TFormatoTemporal f(u'.');
    const QByteArray sRangos = "<c><min>0</min><max>17</max><defcod>1</defcod></c>";
    const QByteArray sPie = "<pie><longy>20</longy><color>9</color><textos>" +
                            TextoPie(0, "<bold>1</bold><italic>0</italic><underline>1</underline>"
                                        "<strikeout>0</strikeout>") +
                            "</textos><imagenes>" + Imagen(0) + "</imagenes></pie>";
    // Goes through a file and AbrirKRX, the full opening, instead of Lee. Version 3.5 takes the
    // heights as they are, so 10 and 20 are not scaled by the study's height.
    const QString sKrx = Escribe(Krx("<acciones><a><accion>FIN</accion><condicion>1=1</condicion></a></acciones>" +
                                         Selector(sRangos) +
                                         "<encabezado><longy>10</longy><color>3</color><imagenes>" + Imagen(1) +
                                         "</imagenes></encabezado>" + sPie,
                                     Estudio("3.5.1000")));
    ASSERT_EQ(AbrirKRX(sKrx), TAperturaKRX::Correcta) << Est().sErrorCarga.toStdString();
    EXPECT_TRUE(gModelo.fRevisarSelIndividuo);
    {
        // The inner block limits this object to the check, so it is gone before the study is
        // saved.
        const TRegistroMensajes si(nResSi);
        ComprobarTodo(false, true);
    }
    EXPECT_TRUE(Est().slErrores.join(u'|').contains(
        QStringLiteral("El estudio contiene un selector del individuo. Acceda a la ventana de gestión y acepte.")))
        << Est().slErrores.join(u'|').toStdString();
    // Emptied so that the messages of the check do not carry over into the saving and the
    // comparison.
    Est().slErrores.clear();
    Est().slWarnings.clear();
    const auto pLeido = GuardaYReabre();
    // Asserted before the dereference below, because a failed save or reopening gives a null
    // pointer.
    ASSERT_TRUE(pLeido);
    const TModeloApartado& leido = *pLeido;
    // The comparison returns a description of the difference, so comparing it with "" makes a
    // failure print what differs.
    EXPECT_EQ(DifiereDelActual(leido).toStdString(), "");
    EXPECT_EQ(DifiereSeccionesEstudio(*leido.pEstudio, Est()).toStdString(), "");
    EXPECT_FALSE(gModelo.fRevisarSelIndividuo);   // the study file's loader lowers it
}

}   // namespace
