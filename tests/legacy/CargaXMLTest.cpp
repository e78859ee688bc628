// The legacy study load: frame, study-wide sections, hostile files and the
// open road without the main window.
#include "EntornoLegado.h"
#include "PaginasXML.h"
#include "common/FormatoRegional.h"
#include "common/Progreso.h"
#include "legacy/CargaXML.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"

#include <QFileInfo>

namespace {

// Feeds the legacy XML reader with small documents or sample files and checks the global state it
// leaves: the study from Est(), gEdicion, gModelo, gLegado, gArchivo and the captured messages.
// Lee gives the reader's result alone, while AbrirKRX runs the whole open command, with its folder
// rule, its messages and the fresh study it puts in place after a failure. That state outlives a
// load, so tests that need a clean start within their body call LiberaEstudio and then
// NuevoEstudio. Expected failures are recognised by the element path or bad value named in
// sErrorCarga or in a message.
class CargaXML : public EntornoLegado {};

TEST_F(CargaXML, EstudioCompletoDeLaCarpeta)
{
    const QString sKrx = Escribe(LeerArchivoBytes(RutaDatosPrueba(QStringLiteral("krx/estudio.krx"))),
                                 QStringLiteral("estudio.krx"), QStringLiteral("ESTUDIO"));
    // Fatal on purpose: every check below reads the loaded study, and the captured messages say
    // why an open failed.
    ASSERT_EQ(AbrirKRX(sKrx), TAperturaKRX::Correcta) << Textos().join(u'|').toStdString();
    const TEstudioQue& e = Est();
    EXPECT_EQ(e.sCodigo, QStringLiteral("ESTUDIO"));
    EXPECT_EQ(e.sNomEst, QStringLiteral("Encuesta de ejemplo año"));   // ISO-8859-1 decoded
    EXPECT_EQ(e.version_pelda, QStringLiteral("3.5.1052"));
    EXPECT_TRUE(e.fCuotas);
    EXPECT_EQ(e.longX, 800);
    EXPECT_EQ(e.nFinPanFij, 40);
    EXPECT_EQ(e.ColorFondo, 255);   // 16777216 replaced by red
    // The replaced colour also raises this flag, which AvisaColoresFueraRango turns into a single
    // message for the user.
    EXPECT_TRUE(gLegado.fColoresFueraRango);
    EXPECT_TRUE(e.fColorFondoTrans);
    EXPECT_EQ(e.Fuente.Color, 255);
    EXPECT_EQ(gModelo.nMaxGenVar, 17);
    EXPECT_EQ(e.sVisEstilo, QStringLiteral("ESTANDAR"));
    EXPECT_EQ(e.sPlantilla, QStringLiteral("clasica"));
    EXPECT_EQ(e.nPorcent, 60);
    ASSERT_EQ(e.ListEstilos.Count(), 9);
    const char* aNombres[] = {"Estilo_1", "Estilo_2", "Estilo_3", "Estilo_4", "Estilo_5", "Pregunta_tablaitems",
                              "Filas_tablaitems", "Columnas_tablaitems", "Texto_de_las_variables"};
    // IDs start at 1 and list positions at 0, so ListEstilos[8] has ID 9, the number that
    // EstiloVar holds below.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(e.ListEstilos[i]->ID, i + 1);
        EXPECT_EQ(e.ListEstilos[i]->Nombre, QLatin1String(aNombres[i]));
    }
    // The same number that was replaced by 255 in the study background: it is one above 0xFFFFFF,
    // the largest 24-bit colour.
    EXPECT_EQ(e.ListEstilos[2]->Color, 16777216);   // no range check in the styles
    EXPECT_TRUE(e.ListEstilos[2]->bsub);
    EXPECT_EQ(e.ListEstilos[1]->nAlineacion, 1);
    EXPECT_EQ(e.ListEstilos[8]->Size, 10);
    EXPECT_EQ(e.EstiloVar, 9);
    EXPECT_EQ(e.EstiloTIpre, 6);
    EXPECT_EQ(e.ColorInterlineado, 15790320);
    EXPECT_EQ(e.Camp2LongY, 80);
    EXPECT_EQ(e.nTipCamp3, 2);
    EXPECT_EQ(e.MetodoDef[tvAlf], 9);
    EXPECT_EQ(e.SubmetodoDef[tvNumOrd], 8);
    EXPECT_EQ(e.slErrores, QStringList({QStringLiteral("Falta una imagen"), QStringLiteral("Pregunta vacía")}));
    ASSERT_EQ(e.ListIdiomas.Count(), 2);
    EXPECT_EQ(e.ListIdiomas[1]->nIdioma, 3);
    EXPECT_EQ(e.ListIdiomas[1]->sDescripcion, QStringLiteral("Català"));
    EXPECT_EQ(gEdicion.nIdiomaEdicion, 1);
    EXPECT_EQ(e.RetornaProtocolo(1), QStringLiteral("<img src=\"logo.png\"> Bienvenido"));
    // The protocol is asked for by language number, not by list position: Catalan is entry 1 of
    // ListIdiomas but its number is 3.
    EXPECT_EQ(e.RetornaProtocolo(3), QStringLiteral("Benvingut <b>a</b>"));
    ASSERT_EQ(e.ListaCuotas.Count(), 2);
    EXPECT_EQ(e.ListaCuotas[1]->sDescrip, QStringLiteral("Mujeres"));
    EXPECT_EQ(e.ListaCuotas[1]->nTipo, 2);
    // One entry per quota here, unlike the groups below, where quotas that name the same variable
    // share an entry.
    EXPECT_EQ(e.ilCuota.Count(), 2);
    EXPECT_EQ(e.ListaGrpCuotas.Count(), 1);   // both quotas name SEXO
    ASSERT_EQ(e.ListVersiones.Count(), 1);
    EXPECT_EQ(e.ListVersiones[0]->version, 4);
    EXPECT_EQ(e.ListVersiones[0]->guid, QStringLiteral("{BBBB}"));
    EXPECT_EQ(e.sFichero, sKrx);
    // A study that has just been loaded must count as unmodified, although the load has set its
    // fields.
    EXPECT_FALSE(e.fModificado);
    // Not the 1052 that ends version_pelda: the two numbers are kept apart.
    EXPECT_EQ(gArchivo.nBuildFichero, 9000);
    EXPECT_EQ(gEdicion.sDirEstudio, Carpeta(QStringLiteral("ESTUDIO")));
}

TEST_F(CargaXML, VersionYBuild)
{
    struct Caso {
        const char* sVersion;   // nullptr: no element
        int nBuild;
        bool fOk;
    };
    // Only "3.1.x" fails, because its third part is present and not a number. A third part that is
    // absent, as in "3.2", or empty, as in "3.1.", is accepted.
    const Caso casos[] = {{nullptr, 0, true},        {"3.1.1524", 1524, true}, {"3.2", 0, true},
                          {"3.1.1524.2", 1524, true}, {"3.1 88", 88, true},
                          {"3.1.x", 0, false},        {"3.12", 0, true},        {"3.1.", 0, true}};
    for (const Caso& c : casos) {
        // Each row starts from reset file state and a fresh study, so a version left by the row
        // before cannot satisfy the checks.
        ReiniciarEstadoArchivo();
        QByteArray sEst = "<nombre>P</nombre><cuotas>0</cuotas><longx>1</longx><longy>1</longy>"
                          "<finpanfij>0</finpanfij><colorpre>0</colorpre><colorcampo>0</colorcampo>"
                          "<colorfuente>0</colorfuente><colorinact>0</colorinact><colorfondo>0</colorfondo>";
        if (c.sVersion) sEst = "<version_pelda>" + QByteArray(c.sVersion) + "</version_pelda>" + sEst;
        LiberaEstudio();
        NuevoEstudio(QStringLiteral("Sin título"));
        const bool fOk = Lee(Krx("", sEst));
        EXPECT_EQ(fOk, c.fOk) << (c.sVersion ? c.sVersion : "-") << Est().sErrorCarga.toStdString();
        if (fOk) {
            // Without the element the study counts as version 3.0, so such a file is treated as an
            // old one and not as a broken one.
            EXPECT_EQ(Est().version_pelda, QString::fromLatin1(c.sVersion ? c.sVersion : "3.0"));
        }
    }
    // The build as the sections see it.
    EXPECT_EQ(BuildEscritorXML(QStringLiteral("3.1.1524")), 1524);
    // The build is the third part: 0 when there is none, with later parts ignored. A comma
    // separates parts as a dot does, so "3,1,15" gives 15.
    EXPECT_EQ(BuildEscritorXML(QStringLiteral("3.2")), 0);
    EXPECT_EQ(BuildEscritorXML(QStringLiteral("3.1.1524.2")), 1524);
    EXPECT_EQ(BuildEscritorXML(QStringLiteral("3,1,15")), 15);
    // Called directly, the function throws; the "3.1.x" row above shows the same kind of text
    // reaching the caller of Lee as a plain false.
    EXPECT_THROW(BuildEscritorXML(QStringLiteral("3.1.abc")), ECargaXML);
    EXPECT_EQ(CodigoEstudioXML(QStringLiteral("/x/encuesta01.krx")), QStringLiteral("ENCUESTA01"));
    // Both suffixes go. Removing just the last one would leave A.KRX as the study code.
    EXPECT_EQ(CodigoEstudioXML(QStringLiteral("/x/a.krx.krx")), QStringLiteral("A"));
}

TEST_F(CargaXML, ElementoQueFaltaODeTextoNoValido)
{
    // "longx" missing ends the load at once: the name was read before it.
    EXPECT_FALSE(Lee(Krx("", "<nombre>Uno</nombre><cuotas>0</cuotas>")));
    EXPECT_EQ(Est().sNomEst, QStringLiteral("Uno"));
    // The message gives the path from the root, so an element can be told from one of the same
    // name in another section.
    EXPECT_TRUE(Est().sErrorCarga.contains(QStringLiteral("/sulvane/cuestionario/estudio/longx")))
        << Est().sErrorCarga.toStdString();
    // A language whose first attribute is not numeric, whatever its name.
    EXPECT_FALSE(Lee(Krx("<idiomas><idioma nombre=\"x\"><descripcion>a</descripcion><defecto>1</defecto>"
                         "<activo>1</activo></idioma></idiomas>")));
    EXPECT_TRUE(Est().sErrorCarga.contains(QStringLiteral("\"x\""))) << Est().sErrorCarga.toStdString();
    // Versions without a child: one empty entry, then the failure.
    const int nAntes = Est().ListVersiones.Count();
    EXPECT_FALSE(Lee(Krx("", QByteArray(), "<versiones/>")));
    // The test makes no fresh study between its loads, so the check is relative to nAntes and not
    // a fixed count. The entry is added before its contents are read, which is why it remains
    // after the failure.
    EXPECT_EQ(Est().ListVersiones.Count(), nAntes + 1);
}

TEST_F(CargaXML, IdiomasCuotasYVersiones)
{
    // Entries named i and v are read just like idioma: being a child of the list makes an entry,
    // not the element's name. The number comes from the first attribute, here n or id.
    ASSERT_TRUE(Lee(Krx("<idiomas><i n=\"2\"><descripcion>A</descripcion><defecto>1</defecto><activo>1</activo></i>"
                        "<i n=\"5\"><descripcion>B</descripcion><defecto>1</defecto><activo>0</activo></i></idiomas>"
                        "<cuotas/>",
                        QByteArray(),
                        "<versiones><v id=\"1\"><guid>a</guid></v><v id=\"2\"><guid>b</guid></v>"
                        "<v id=\"3\"><guid>c</guid></v></versiones>")));
    ASSERT_EQ(Est().ListIdiomas.Count(), 2);
    // Both languages keep their default flag; the reader does not reduce them to one.
    EXPECT_TRUE(Est().ListIdiomas[0]->fdefecto && Est().ListIdiomas[1]->fdefecto);
    EXPECT_FALSE(Est().ListIdiomas[1]->factivo);
    // The editing language follows the last default read: 2 is set first, then 5 takes its place,
    // even though language 5 is not active.
    EXPECT_EQ(gEdicion.nIdiomaEdicion, 5);
    EXPECT_TRUE(Est().ListaCuotas.IsEmpty());
    EXPECT_TRUE(Est().ListaGrpCuotas.IsEmpty());
    // Three versions go in and one stays. The last in the document wins, so the list ends with id
    // 3 and guid c.
    ASSERT_EQ(Est().ListVersiones.Count(), 1);
    EXPECT_EQ(Est().ListVersiones[0]->guid, QStringLiteral("c"));
    EXPECT_EQ(Est().ListVersiones[0]->version, 3);
}

TEST_F(CargaXML, TextosDeLasCuotas)
{
    // Children in any order, others ignored; text split over several nodes;
    // a second section read after the first; a processing instruction of the
    // same name is no section.
    ASSERT_TRUE(Lee(Krx("<cuotas>\n <cuota><desc_cuota>Hombres</desc_cuota><otro>x</otro><sql_tab_aux/>"
                        "<cond_cuota>SEXO=1</cond_cuota>\n<sql_cuota>S=1</sql_cuota></cuota><!-- c -->"
                        "<q><cond_cuota>SEXO=2</cond_cuota><desc_cuota>Mujeres &amp; <![CDATA[ni\xc3\xb1" "as]]>"
                        "</desc_cuota><sql_cuota>S=1</sql_cuota><sql_tab_aux><![CDATA[]]></sql_tab_aux></q>"
                        "</cuotas><?cuotas x?><cuotas><cuota><cond_cuota>EDAD=1</cond_cuota><desc_cuota>J\xc3\xb3"
                        "venes</desc_cuota><sql_cuota>S=12</sql_cuota><sql_tab_aux>T</sql_tab_aux></cuota></cuotas>")))
        << Est().sErrorCarga.toStdString();
    const TEstudioQue& e = Est();
    // Two quotas from the first section and one from the second. The processing instruction
    // between them adds nothing.
    ASSERT_EQ(e.ListaCuotas.Count(), 3);
    // Columns are condition, description, SQL and auxiliary table. The second description joins
    // plain text, an entity and a CDATA block. Its literal is cut after \xb1 because a hex escape
    // swallows every hex digit that follows, and the a of "as" is one.
    const char* aEsperados[3][4] = {{"SEXO=1", "Hombres", "S=1", ""},
                                    {"SEXO=2", "Mujeres & ni\xc3\xb1" "as", "S=1", ""},
                                    {"EDAD=1", "J\xc3\xb3venes", "S=12", "T"}};
    for (int i = 0; i < 3; ++i) {
        const TCuotas& q = *e.ListaCuotas[i];
        EXPECT_EQ(q.sCondicion, QString::fromUtf8(aEsperados[i][0])) << i;
        EXPECT_EQ(q.sDescrip, QString::fromUtf8(aEsperados[i][1])) << i;
        // The texts are S=1, S=1 and S=12: a repeated value and then one that merely begins with
        // it must each come out whole.
        EXPECT_EQ(q.SqlCuota, QString::fromUtf8(aEsperados[i][2])) << i;
        // An empty element and an empty CDATA block both give an empty text, which is different
        // from a missing element: that one fails the load.
        EXPECT_EQ(q.Sqltabaux, QString::fromUtf8(aEsperados[i][3])) << i;
        // The document gives neither of these two values, so they are what a legacy quota ends up
        // with.
        EXPECT_EQ(q.nTipo, 2);
        EXPECT_EQ(q.nSistema, 0);
    }
    EXPECT_EQ(e.ilCuota.Count(), 3);
    EXPECT_EQ(e.ilCuotaReal.Count(), 3);
}

TEST_F(CargaXML, MuchasCuotas)
{
    // Enough quotas to be read in pieces at once: all of them in order, and
    // of two that fail the first in the document is the one reported.
    auto cuotas = [](int n, int nSinDesc, int nSinCond) -> QByteArray {
        QByteArray s = "<cuotas>";
        for (int i = 0; i < n; ++i) {
            const QByteArray k = QByteArray::number(i);
            s += "<cuota>";
            // nSinCond and nSinDesc are the positions of the quotas that lack the element. No i
            // equals -1, so passing -1 leaves all of them complete.
            if (i != nSinCond) s += "<cond_cuota>P1=" + k + "</cond_cuota>";
            if (i != nSinDesc) s += "<desc_cuota>Cuota " + k + "</desc_cuota>";
            // Integer division makes runs of a hundred equal texts: quotas 0 to 99 get S=0, 100 to
            // 199 get S=1, and the last run gets S=89.
            s += "<sql_cuota>S=" + QByteArray::number(i / 100) + "</sql_cuota><sql_tab_aux/></cuota>";
        }
        return s + "</cuotas>";
    };
    ASSERT_TRUE(Lee(Krx(cuotas(9000, -1, -1)))) << Est().sErrorCarga.toStdString();
    const TEstudioQue& e = Est();
    ASSERT_EQ(e.ListaCuotas.Count(), 9000);
    EXPECT_EQ(e.ilCuota.Count(), 9000);
    EXPECT_EQ(e.ilCuotaReal.Count(), 9000);
    for (int i = 0; i < 9000; ++i) {
        const TCuotas& q = *e.ListaCuotas[i];
        // Fatal checks inside the loop stop at the first quota out of place instead of reporting
        // thousands that follow from it.
        ASSERT_EQ(q.sDescrip, QStringLiteral("Cuota ") + QString::number(i)) << i;
        ASSERT_EQ(q.SqlCuota, QStringLiteral("S=") + QString::number(i / 100)) << i;
    }
    LiberaEstudio();
    NuevoEstudio(QStringLiteral("Sin título"));
    // Quota 6500 lacks its description and 8800 its condition. If the pieces reported whichever
    // failure came up first, the message could name cond_cuota, so desc_cuota below proves that
    // document order decides.
    EXPECT_FALSE(Lee(Krx(cuotas(9000, 6500, 8800))));
    EXPECT_TRUE(Est().sErrorCarga.contains(QStringLiteral("/cuotas/cuota/desc_cuota\""))) << Est().sErrorCarga.toStdString();
}

TEST_F(CargaXML, CuotaSinTextoQueFalta)
{
    // The first name missing, in the order cond, desc, sql, sql_tab_aux.
    const struct {
        // An empty sql_cuota counts as present. In the third row a second cond_cuota does not make
        // up for the missing sql_cuota, and in the fourth a processing instruction does not stand
        // in for the element sql_tab_aux.
        const char* sCuota;
        const char* sFalta;
    } casos[] = {
        {"<desc_cuota>a</desc_cuota><sql_cuota/><sql_tab_aux/>", "cond_cuota"},
        {"<cond_cuota>a</cond_cuota><sql_tab_aux/>", "desc_cuota"},
        {"<cond_cuota>a</cond_cuota><desc_cuota>b</desc_cuota><sql_tab_aux/><cond_cuota>c</cond_cuota>", "sql_cuota"},
        {"<cond_cuota>a</cond_cuota><desc_cuota>b</desc_cuota><sql_cuota/><?sql_tab_aux?>", "sql_tab_aux"},
    };
    // A complete quota goes first, so the failure has to be found in a later entry and not just in
    // the first one.
    const QByteArray sBuena = "<cuota><cond_cuota>a</cond_cuota><desc_cuota>b</desc_cuota><sql_cuota/><sql_tab_aux/>"
                              "</cuota>";
    for (const auto& c : casos) {
        LiberaEstudio();
        NuevoEstudio(QStringLiteral("Sin título"));
        EXPECT_FALSE(Lee(Krx("<cuotas>" + sBuena + "<cuota>" + c.sCuota + "</cuota></cuotas>"))) << c.sFalta;
        const QString sRuta = QStringLiteral("/sulvane/cuestionario/cuotas/cuota/") + QLatin1String(c.sFalta);
        // The path is matched together with its quotes, so a longer name that begins the same way
        // would not pass.
        EXPECT_TRUE(Est().sErrorCarga.contains(u'"' + sRuta + u'"')) << Est().sErrorCarga.toStdString();
    }
}

TEST_F(CargaXML, GrupoDeConfiguracionTolerante)
{
    // The third style has no Alin. Its fields are read in order, so reading stops there: the font
    // name before it is kept and the size of 8 after it never arrives. The load as a whole still
    // succeeds.
    const QByteArray sCfg = "<configuracion><cuestionario><plantilla>t</plantilla></cuestionario><pregunta>"
                            "<porcentaje>70</porcentaje>"
                            "<texto1><bold>0</bold><italic>0</italic><underline>0</underline><strikeout>0</strikeout>"
                            "<PosX>0</PosX><PosY>0</PosY><LongX>0</LongX><LongY>0</LongY><NomFont>Arial</NomFont>"
                            "<Alin>0</Alin><TamFont>8</TamFont><ColFont>0</ColFont></texto1>"
                            "<texto2><bold>0</bold><italic>0</italic><underline>0</underline><strikeout>0</strikeout>"
                            "<PosX>0</PosX><PosY>0</PosY><LongX>0</LongX><LongY>0</LongY><NomFont>Arial</NomFont>"
                            "<Alin>0</Alin><TamFont>8</TamFont><ColFont>0</ColFont></texto2>"
                            "<texto3><bold>0</bold><italic>0</italic><underline>0</underline><strikeout>0</strikeout>"
                            "<PosX>0</PosX><PosY>0</PosY><LongX>0</LongX><LongY>0</LongY><NomFont>Georgia</NomFont>"
                            "<TamFont>8</TamFont><ColFont>0</ColFont></texto3></pregunta></configuracion>";
    ASSERT_TRUE(Lee(Krx(sCfg))) << Est().sErrorCarga.toStdString();
    EXPECT_EQ(Est().sPlantilla, QStringLiteral("t"));
    EXPECT_EQ(Est().nPorcent, 70);
    // The styles in the file replace those of a new study; they are not added to them.
    ASSERT_EQ(Est().ListEstilos.Count(), 3);
    // The name is expected as RetornaFamiliaFuente returns it, not as the raw text in the file.
    EXPECT_EQ(Est().ListEstilos[2]->Name, RetornaFamiliaFuente(QStringLiteral("Georgia")));
    EXPECT_EQ(Est().ListEstilos[2]->Size, 0);   // filled up to its font name

    // Without "porcentaje": the program's default styles stay.
    LiberaEstudio();
    NuevoEstudio(QStringLiteral("Sin título"));
    // Counted on the new study, so the test does not depend on how many default styles the program
    // has.
    const int nEstilos = Est().ListEstilos.Count();
    QByteArray sSin = sCfg;
    sSin.replace("<porcentaje>70</porcentaje>", "");
    ASSERT_TRUE(Lee(Krx(sSin)));
    EXPECT_EQ(Est().ListEstilos.Count(), nEstilos);
    // The template is read before the missing percentage, so it is kept even though the rest of
    // the group is given up.
    EXPECT_EQ(Est().sPlantilla, QStringLiteral("t"));
}

TEST_F(CargaXML, GeneradorYListasVacias)
{
    ASSERT_TRUE(Lee(Krx("")));
    // The minimal document leaves -1 here, while the sample study above gives 17.
    EXPECT_EQ(gModelo.nMaxGenVar, -1);
    // Empty lists are no nodes.
    EXPECT_TRUE(Lee(Krx("<paginas/><macros/><ejemacros/><arbol/>")));
}

TEST_F(CargaXML, RegistroDeCarga)
{
    carpeta.Escribir(QStringLiteral("vorlith.json"), R"({"depurar":{"activalogs":"1"}})");
    Escribe("viejo", QStringLiteral("carga.log"));
    ASSERT_TRUE(Lee(Krx("")));
    // The log is closed before it is read back, so that its whole text is in the file.
    CerrarLog();
    const QString sLog = QString::fromLatin1(LeerArchivoBytes(Carpeta() + QStringLiteral("carga.log")));
    QStringList sl;
    // Each line starts with two tab-separated fields that the test does not check; section keeps
    // the text from the third field on.
    for (const QString& s : sLog.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) sl << s.section(u'\t', 2);
    // The old text "viejo" is not in the list, so a new load replaces the log and does not append
    // to it. The order shown is that of the reader's steps, whatever the order of the sections in
    // the document.
    EXPECT_EQ(sl, QStringList({"Comienza la lectura", "Carga de idiomas", "Carga de protocolo", "Carga de cuotas",
                               "Carga de variables fijas", "Carga de listas multimedia",
                               QString::fromUtf8("Carga de páginas"),
                               QString::fromUtf8("      Añade vars a preg "), "Carga de arbol", "Carga de versiones"}));
    // Logging off: the file is left alone.
    carpeta.Escribir(QStringLiteral("vorlith.json"), "{}");
    Escribe("viejo", QStringLiteral("carga.log"));
    ASSERT_TRUE(Lee(Krx("")));
    EXPECT_EQ(LeerArchivoBytes(Carpeta() + QStringLiteral("carga.log")), QByteArray("viejo"));
}

TEST_F(CargaXML, ArchivosHostiles)
{
    struct Caso {
        const char* sNombre;
        QByteArray bytes;
        const char* sMotivo;   // part of the message
    };
    // One hundred thousand open tags without an end. A parser that called itself once per level
    // could run out of stack here instead of returning an error.
    QByteArray sProfundo;
    for (int i = 0; i < 100000; ++i) sProfundo += "<a>";
    // The wrong end tag stands on the third line, hence "Linea: 3". In the second row \xC3 opens a
    // two-byte UTF-8 sequence, but \x28 is no continuation byte. The entity row must be refused
    // for declaring entities, without the file it points to being needed.
    const Caso casos[] = {
        {"mal formado", "<?xml version=\"1.0\"?>\n<sulvane>\n <cuestionario></sulvane>", "Linea: 3"},
        {"bytes no válidos", "<?xml version=\"1.0\"?><sulvane><x>\xC3\x28</x></sulvane>", "bytes no v"},
        {"codificación", "<?xml version=\"1.0\" encoding=\"KOI8-R\"?><sulvane/>", "KOI8-R"},
        {"entidad externa",
         "<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><sulvane>&e;</sulvane>",
         "entidades"},
        {"profundo", sProfundo, "Error al cargar:"},
    };
    for (const Caso& c : casos) {
        // Messages pile up from one row to the next; clearing them makes entry 0 the first of this
        // row.
        mensajes.mensajes.clear();
        const QString sKrx = Escribe(c.bytes);
        EXPECT_EQ(AbrirKRX(sKrx), TAperturaKRX::Fallida) << c.sNombre;
        // Two at least: the reader's own message with the cause comes first, and the open
        // command's general one comes last.
        ASSERT_GE(mensajes.mensajes.size(), 2) << c.sNombre;
        EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Cargar XML")) << c.sNombre;
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(QStringLiteral("Error al cargar:\r"))) << c.sNombre;
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(QString::fromUtf8(c.sMotivo)))
            << c.sNombre << ": " << mensajes.mensajes[0].sTexto.toStdString();
        EXPECT_TRUE(mensajes.mensajes.last().sTexto.startsWith(QStringLiteral("Ha habido un error al cargar el estudio")));
        EXPECT_EQ(Est().sNomEst, QStringLiteral("Sin título")) << c.sNombre;
        EXPECT_TRUE(Est().sFichero.isEmpty());
    }
    // Over the size limit: refused unread.
    gLegado.nTamMaxXML = 100;
    mensajes.mensajes.clear();
    // The document itself is good and loads in other tests, so its size alone makes this open
    // fail.
    EXPECT_EQ(AbrirKRX(Escribe(Krx(""))), TAperturaKRX::Fallida);
    EXPECT_TRUE(Textos().join(u'|').contains(QStringLiteral("demasiado grande")));
}

TEST_F(CargaXML, CodificacionesAdmitidas)
{
    const QString sNombre = QStringLiteral("Año €");
    struct Caso {
        const char* sNombre;
        QByteArray bytes;
    };
    const QByteArray sDoc = Krx("", "<nombre>" + sNombre.toUtf8() +
                                        "</nombre><cuotas>0</cuotas><longx>1</longx><longy>1</longy>"
                                        "<finpanfij>0</finpanfij><colorpre>0</colorpre><colorcampo>0</colorcampo>"
                                        "<colorfuente>0</colorfuente><colorinact>0</colorinact>"
                                        "<colorfondo>0</colorfondo>");
    QByteArray s1252 = sDoc;
    // This relies on Krx writing exactly this declaration. If it were not found, the bytes put in
    // below would be read under the wrong encoding.
    s1252.replace("<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>");
    // The ñ is F1 in both Latin-1 and windows-1252, but the euro sign is 80 only in the latter, so
    // this name tells the two apart.
    s1252.replace(sNombre.toUtf8(), QByteArray("A\xF1o \x80"));
    const QString sUtf16 = QString::fromUtf8(sDoc);
    QByteArray b16("\xFF\xFE");
    // The units are copied in the host's byte order, which on a little-endian machine agrees with
    // the FF FE mark. Each unit takes two bytes, so 10 units make 20 bytes.
    b16.append(reinterpret_cast<const char*>(sUtf16.utf16()), sUtf16.size() * 2);
    const Caso casos[] = {{"utf-8", sDoc}, {"bom", "\xEF\xBB\xBF" + sDoc}, {"1252", s1252}, {"utf-16", b16}};
    for (const Caso& c : casos) {
        ASSERT_TRUE(Lee(c.bytes)) << c.sNombre << Est().sErrorCarga.toStdString();
        EXPECT_EQ(Est().sNomEst, sNombre) << c.sNombre;
    }
}

TEST_F(CargaXML, FallaSinDejarElEstudioAMedias)
{
    // A good study folder before, a failed legacy open after.
    PonCarpetaEstudio(QStringLiteral("/antes/"));
    // The language number "z" is not numeric, so the load fails while it reads the languages.
    const QString sKrx = Escribe(Krx("<idiomas><i n=\"z\"/></idiomas>"));
    EXPECT_EQ(AbrirKRX(sKrx), TAperturaKRX::Fallida);
    EXPECT_EQ(Est().sNomEst, QStringLiteral("Sin título"));
    EXPECT_TRUE(Est().sCodigo.isEmpty());
    EXPECT_EQ(gEdicion.nIdiomaEdicion, 1);
    // The folder from before the open is back; a successful open would have left the folder of the
    // file.
    EXPECT_EQ(gEdicion.sDirEstudio, QStringLiteral("/antes/"));
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    const TMensaje& m = mensajes.mensajes.last();
    EXPECT_EQ(m.sCaption, QStringLiteral("Cargar"));
    // A carriage return separates the general sentence from the cause, so the split must give
    // exactly two parts.
    const QStringList sl = m.sTexto.split(u'\r');
    ASSERT_EQ(sl.size(), 2) << m.sTexto.toStdString();
    EXPECT_EQ(sl[0], QStringLiteral("Ha habido un error al cargar el estudio"));
    EXPECT_TRUE(sl[1].contains(QStringLiteral("\"z\"")));
}

TEST_F(CargaXML, CargaFallidaConservaLoLeido)
{
    // The reader keeps what it read before a failure in a page's field; the
    // open command alone puts a fresh study in its place. The separator that
    // a real switched is given back all the same.
    using namespace krx;
    // Sets the dot as decimal separator for this test, while the document writes 12,6 with a
    // comma. Reading that value makes the loader switch separators, and the check further down
    // needs the dot back.
    const TFormatoTemporal f(u'.');
    QByteArray sRota = Campo(1, "P2", 1, 1);
    sRota.replace("<long1>3</long1>", "");
    QByteArray sBuena = Campo(0, "P1", 1, 1);
    sBuena.replace("<posx>1</posx>", "<posx>12,6</posx>");
    // The languages stand after the pages in the document but are read before them, so language 4
    // is already loaded when field P2 fails.
    const QString sKrx = Escribe(Krx(E("paginas", Pagina(1, Pregunta(1, 1, Campos(sBuena + sRota)))) +
                                     "<idiomas><i n=\"4\"><descripcion>A</descripcion><defecto>1</defecto>"
                                     "<activo>1</activo></i></idiomas>"));
    PonCarpetaEstudio(QStringLiteral("/antes/"));
    EXPECT_FALSE(CargaEstudioXML(sKrx));
    EXPECT_EQ(Est().sNomEst, QStringLiteral("Prueba"));
    ASSERT_EQ(Est().ListIdiomas.Count(), 1);
    EXPECT_EQ(Est().ListIdiomas[0]->nIdioma, 4);
    EXPECT_EQ(Est().ListPag.Count(), 1);
    // At least one and not exactly one: P1 must be there, and the test leaves open whether the
    // broken P2 is registered too.
    ASSERT_GE(NumVariables(), 1);
    EXPECT_EQ(DameVariable(0)->sNomVar, QStringLiteral("P1"));
    // 12,6 is rounded to 13; cutting off the decimals would give 12.
    EXPECT_EQ(DameVariable(0)->PosX, 13);
    EXPECT_EQ(FormatoRegional().DecimalSeparator, u'.');
    EXPECT_TRUE(Est().sErrorCarga.contains(QStringLiteral("long1"))) << Est().sErrorCarga.toStdString();
    // The bare reader moves the study folder to that of the file and leaves it there even on
    // failure. Giving the old one back is the work of AbrirKRX.
    EXPECT_EQ(gEdicion.sDirEstudio, Carpeta());

    PonCarpetaEstudio(QStringLiteral("/antes/"));
    EXPECT_EQ(AbrirKRX(sKrx), TAperturaKRX::Fallida);
    EXPECT_EQ(Est().sNomEst, QStringLiteral("Sin título"));
    EXPECT_TRUE(Est().ListPag.IsEmpty());
    EXPECT_EQ(NumVariables(), 0);
    // The fresh study still carries the text of the error, so the cause can be read after the
    // failed one has been replaced.
    EXPECT_TRUE(Est().sErrorCarga.contains(QStringLiteral("long1")));
    EXPECT_EQ(gEdicion.sDirEstudio, QStringLiteral("/antes/"));
}

TEST_F(CargaXML, ReglaDeLaCarpeta)
{
    const QString sKrx = Escribe(Krx(""), QStringLiteral("OTRO.krx"));
    // The file's base name must match its folder's. This is a result of its own, apart from
    // Fallida, and it comes with a single message.
    EXPECT_EQ(AbrirKRX(sKrx), TAperturaKRX::FueraDeCarpeta);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, QStringLiteral("El fichero seleccionado no se encuentra en la carpeta correcta."));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Guardar estudio"));
    EXPECT_EQ(Est().sNomEst, QStringLiteral("Prueba"));   // nothing read
    // Letter case does not matter.
    EXPECT_EQ(AbrirKRX(Escribe(Krx(""), QStringLiteral("pru.KRX"))), TAperturaKRX::Correcta);
}

TEST_F(CargaXML, AvisoDeColores)
{
    // With the flag down the call stays silent, so it can follow a load without a check by the
    // caller.
    AvisaColoresFueraRango();
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    gLegado.fColoresFueraRango = true;
    AvisaColoresFueraRango();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Error en colores"));
    EXPECT_EQ(mensajes.mensajes[0].sTexto,
              QStringLiteral("Alguno de los colores utilizados se encuentra fuera de rango y ha sido sustituido por el "
                             "color rojo. Revise las propiedades del cuestionario y cada uno de los componentes."));
}

}   // namespace

namespace {

// The jumps of a flow's start and end fields are marked as system jumps
// after the load only for files written before 3.2, also when the load
// fails after the flows.
TEST_F(CargaXML, SaltosDeFlujosSegunLaVersion)
{
    using namespace krx;
    // Each jump is written with sistema at 0, so a true fSistema can come only from the marking
    // after the load.
    auto salto = [](const char* sDestino, const char* sCondicion) -> QByteArray {
        return "<s>" + E("nomvarsal", sDestino) + "<sistema>0</sistema>" + E("condicion", sCondicion) +
               "<descripcion/></s>";
    };
    // A jumps to B when LAST(A)=1 and B always jumps back to A. The flow below names A as its main
    // field and B as both start and end, so one flow covers both jumps.
    const QByteArray sPaginas =
        E("paginas", Pagina(1, Pregunta(1, 1, Campos(Campo(0, "A", 1, 1, E("saltos", salto("B", "LAST(A)=1"))) +
                                                     Campo(1, "B", 1, 1, E("saltos", salto("A", "TRUE")))))));
    const QByteArray sFlujos = E("flujos", "<f><nomvarpri>A</nomvarpri><varsec><s><defcod>1</defcod>"
                                           "<nomvarini>B</nomvarini><nomvarfin>B</nomvarfin></s></varsec></f>");
    const QByteArray sEst = "<nombre>P</nombre><cuotas>0</cuotas><longx>1</longx><longy>1</longy>"
                            "<finpanfij>0</finpanfij><colorpre>0</colorpre><colorcampo>0</colorcampo>"
                            "<colorfuente>0</colorfuente><colorinact>0</colorinact><colorfondo>0</colorfondo>";
    // The rows with 3.1.1040 and 3.5.1040 share a build but differ in the result: the version
    // decides, not the build. A file without the element reads as 3.0 and so falls before 3.2.
    const struct {
        const char* sVersion;   // nullptr: no element
        bool fVersiones;        // false: the versions section fails
        bool fOk, fMarcados;
    } casos[] = {{nullptr, true, true, true},
                 {"3.1.1040", true, true, true},
                 {"3.2", true, true, false},
                 {"3.5.1040", true, true, false},
                 {nullptr, false, false, true}};
    for (const auto& c : casos) {
        // The registered variables are released along with the study, so that NumVariables counts
        // only the two fields of this row.
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(QStringLiteral("Sin título"));
        QByteArray s = sEst;
        // Here the version comes after the other fields, while VersionYBuild puts it first; its
        // place in the section does not matter.
        if (c.sVersion) s += "<version_pelda>" + QByteArray(c.sVersion) + "</version_pelda>";
        const QByteArray sKrx =
            c.fVersiones ? Krx(sPaginas + sFlujos, s) : Krx(sPaginas + sFlujos, s, QByteArray("<versiones/>"));
        EXPECT_EQ(Lee(sKrx), c.fOk) << (c.sVersion ? c.sVersion : "-") << Est().sErrorCarga.toStdString();
        // This holds for the failing row as well, since the reader keeps the pages it read before
        // the versions section failed.
        ASSERT_EQ(NumVariables(), 2);
        EXPECT_EQ(DameVariable(0)->Saltos[0]->fSistema, c.fMarcados) << (c.sVersion ? c.sVersion : "-");
        EXPECT_EQ(DameVariable(1)->Saltos[0]->fSistema, c.fMarcados) << (c.sVersion ? c.sVersion : "-");
    }
}

}   // namespace
