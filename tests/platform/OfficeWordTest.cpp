// The document layer: the open paragraph and its styles, header, sections,
// breaks, pictures, tables, templates and names, read back through the
// layer's reader and by LibreOffice.
#include "EntornoOffice.h"

#include "platform/PaqueteZip.h"
#include "platform/TMsWord.h"

#include <QImage>
#include <pugixml.hpp>

namespace {

// Builds a cell with one paragraph. The default style is an empty name; a name the document lacks
// makes InsTabla refuse the whole table, which the table test relies on.
TCeldaWord Celda(const char* s, const char* sEstilo = "")
{
    TCeldaWord c;
    c.parrafos = {U(s)};
    c.sEstilo = U(sEstilo);
    return c;
}

// Fixture for the document tests. Each test writes through a TMsWord, then checks the file on
// disk, either as the structure LeerDocumentoWord returns or as the raw XML of one package part.
class Word : public EntornoOffice {
protected:
    void SetUp() override
    {
        EntornoOffice::SetUp();
        // gOffice outlives a test, so the column count left by one section break would otherwise
        // leak into the next test.
        ReiniciarEstadoOffice();
    }
    // Writes the document and reads it back in one step. The checks are EXPECT because ASSERT
    // returns without a value and cannot be used in a function that returns one; after a failure
    // the result may be empty, so tests check sizes before indexing.
    TDocumentoLeido Guardar(TMsWord& w, const QString& sNom = QStringLiteral("doc.docx"))
    {
        EXPECT_TRUE(w.GuardarDoc(Ruta(sNom))) << w.sError.toStdString();
        TDocumentoLeido d;
        QString e;
        EXPECT_TRUE(LeerDocumentoWord(Ruta(sNom), d, e)) << e.toStdString();
        return d;
    }
    // One part of a written package ("" when it has none).
    QByteArray Parte(const QString& sNom, const char* sParte)
    {
        // A file that won't open, a package that can't be read and an absent part all end in the
        // same empty array. A check that some text is missing therefore needs a check beside it
        // that other text is present.
        QFile f(Ruta(sNom));
        TPaqueteZipLectura z;
        QString e;
        QByteArray b;
        if (f.open(QIODevice::ReadOnly) && z.Abrir(f.readAll(), e)) z.Leer(sParte, b, e);
        return b;
    }
    // Flattens the body to one string per entry so that a whole document compares in one go:
    // "style|text" for a paragraph, "|text" when it has no style, and "[tabla 0]" where a table
    // stands, which also checks its position.
    static QStringList Parrafos(const TDocumentoLeido& d)
    {
        QStringList l;
        for (const TParrafoLeido& p : d.parrafos)
            l << (p.nTabla >= 0 ? QStringLiteral("[tabla %1]").arg(p.nTabla) : p.sEstilo + u'|' + p.sTexto);
        return l;
    }
};

}   // namespace

TEST_F(Word, ElParrafoAbiertoYSusEstilos)
{
    TMsWord w;
    w.NuevoDoc();
    EXPECT_EQ(w.nPag(), 1);
    w.AnyadirEstiloParrafo(U("Título pregunta"), 14, true);
    w.AnyadirEstiloParrafo(U("Código"));
    // The lookup ignores case: the style was added as "Título pregunta".
    ASSERT_TRUE(w.TieneEstilo(U("título PREGUNTA")));
    // Each CR closes a paragraph; the style goes to every paragraph the text touched.
    ASSERT_TRUE(w.InsTextStyle(U("P1. Edad\r"), U("Título pregunta")));
    // An empty text changes nothing, not even the style.
    ASSERT_TRUE(w.InsTextStyle(QString(), U("Código")));
    // CR LF counts as one paragraph end: the expected list has no empty paragraph between "1 Sí"
    // and "2 No".
    ASSERT_TRUE(w.InsTextStyle(U("1 Sí\r\n2 No\r"), U("Código")));
    // An empty style keeps the one in force where the text lands.
    ASSERT_TRUE(w.InsTextStyle(U("sigue "), U("Código")));
    // The call before ended without a CR, so this text joins the same paragraph and gives
    // "Código|sigue igual".
    ASSERT_TRUE(w.InsTextStyle(U("igual\r"), QString()));
    ASSERT_TRUE(w.InsTexto(U("sin estilo")));
    // A style the document lacks: an error, and nothing changes.
    EXPECT_FALSE(w.InsTextStyle(U("perdido\r"), U("No existe")));
    EXPECT_TRUE(w.sError.contains(U("No existe")));
    // Tabs, vertical tabs as line breaks; other control characters left out.
    ASSERT_TRUE(w.InsTextStyle(U("\ra\tb\x0b" "c\x01\x1f" "d\r"), QString()));
    const TDocumentoLeido d = Guardar(w);
    // The paragraphs a CR opens take the style of the one it closed, as in Word.
    EXPECT_EQ(Parrafos(d), (QStringList{U("Título pregunta|P1. Edad"), U("Código|1 Sí"), U("Código|2 No"),
                                        U("Código|sigue igual"), U("Código|sin estilo"), U("Código|a\tb\ncd"), U("Código|")}));
    EXPECT_TRUE(d.estilos.contains(U("Título pregunta")));
}

TEST_F(Word, TituloCabeceraYEstiloReferencias)
{
    TMsWord w;
    w.NuevoDoc();
    w.AnyadirEstiloParrafo(U("Cabecera"));
    ASSERT_TRUE(w.InsCabecera(U("ESTUDIO 1 - versión 2"), U("Cabecera")));
    // The refused call must leave the header as it was; the text read back below is still the
    // first one.
    EXPECT_FALSE(w.InsCabecera(U("x"), U("No existe")));
    ASSERT_TRUE(w.InsTitulo(U("Cuestionario")));
    ASSERT_TRUE(w.InsSubTitulo(U("Página 1")));
    // An empty title adds no paragraph: "ref" comes straight after "Página 1" in the list below.
    ASSERT_TRUE(w.InsTitulo(QString()));
    w.CrearEstilo();
    // Calling it again must not add a second style of the same name, hence the count of 1 below.
    w.CrearEstilo();
    ASSERT_TRUE(w.InsTextStyle(U("ref\r"), U("Estilo referencias")));
    // The break gives the document a second section, so that the header references can be counted
    // as 2.
    w.InsSaltoSeccion(2);
    const TDocumentoLeido d = Guardar(w);
    EXPECT_EQ(d.sCabecera, U("ESTUDIO 1 - versión 2"));
    EXPECT_EQ(d.estilos.count(U("Estilo referencias")), 1);
    EXPECT_EQ(Parrafos(d).mid(0, 3), (QStringList{U("|Cuestionario"), U("|Página 1"), U("Estilo referencias|ref")}));
    // Every section refers to the header.
    const QByteArray b = Parte(QStringLiteral("doc.docx"), "word/document.xml");
    EXPECT_EQ(b.count("<w:headerReference"), 2);
    // The title runs are 6 points larger than the study's font (10 without a study).
    EXPECT_TRUE(b.contains("<w:sz w:val=\"32\"/>")) << b.constData();
    EXPECT_TRUE(b.contains("<w:sz w:val=\"24\"/>"));
}

TEST_F(Word, SeccionesColumnasYSaltos)
{
    TMsWord w;
    w.NuevoDoc();
    w.InsTexto(U("antes\r"));
    w.InsSaltoSeccion(3);
    // The break stores the column count of the section it closes, here the single column the
    // document starts with, and not the 3 it was asked for.
    EXPECT_EQ(gOffice.nColumnasAnteriores, 1);
    w.InsTexto(U("en tres\r"));
    w.InsSaltoColumn();
    w.InsTexto(U("segunda columna\r"));
    // The stored value is still 1 when it is passed, so the text returns to one column; the call
    // then stores 3, the count of the section just closed. This is how a caller restores the
    // earlier layout.
    w.InsSaltoSeccion(gOffice.nColumnasAnteriores);
    EXPECT_EQ(gOffice.nColumnasAnteriores, 3);
    w.NuevaHoja();
    EXPECT_EQ(w.nPag(), 2);
    w.InsTexto(U("página dos"));
    const TDocumentoLeido d = Guardar(w);
    // One entry per section in document order, the last one included.
    EXPECT_EQ(d.columnasSecciones, (std::vector<int>{1, 3, 1}));
    ASSERT_GE(d.parrafos.size(), 6u);
    bool fColumna = false, fPagina = false;
    for (const TParrafoLeido& p : d.parrafos) {
        fColumna |= p.fSaltoColumna;
        // The page break is read as a mark on the paragraph that starts the new page, so the same
        // entry must carry the text inserted after NuevaHoja.
        if (p.fSaltoPagina) {
            fPagina = true;
            EXPECT_EQ(p.sTexto, U("página dos"));
        }
    }
    EXPECT_TRUE(fColumna);
    EXPECT_TRUE(fPagina);
    // The last break left 3 here, so the return to 1 comes from the reset.
    ReiniciarEstadoOffice();
    EXPECT_EQ(gOffice.nColumnasAnteriores, 1);
}

TEST_F(Word, Imagenes)
{
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(Ruta(QStringLiteral("a.png"))));
    ASSERT_TRUE(img.save(Ruta(QStringLiteral("b.bmp"))));
    ASSERT_TRUE(img.save(Ruta(QStringLiteral("c.jpg"))));
    QFile t(Ruta(QStringLiteral("no.png")));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    // The name says PNG but the content is plain text, so the refusal has to come from reading the
    // data, not from the extension.
    t.write("no es una imagen");
    t.close();
    TMsWord w;
    w.NuevoDoc();
    for (const char* s : {"a.png", "b.bmp", "c.jpg"}) EXPECT_TRUE(w.InsImagen(Ruta(U(s)))) << s;
    EXPECT_FALSE(w.InsImagen(Ruta(QStringLiteral("no.png"))));
    EXPECT_FALSE(w.InsImagen(Ruta(QStringLiteral("falta.png"))));
    const TDocumentoLeido d = Guardar(w);
    ASSERT_FALSE(d.parrafos.empty());
    // The two refused pictures came after the good ones, yet the last paragraph still holds a
    // picture and the document still saves.
    EXPECT_TRUE(d.parrafos.back().fImagen);
    const QByteArray tipos = Parte(QStringLiteral("doc.docx"), "[Content_Types].xml");
    EXPECT_TRUE(tipos.contains("Extension=\"png\"") && tipos.contains("Extension=\"jpeg\""));
    EXPECT_FALSE(tipos.contains("bmp"));   // BMP goes in as PNG
    EXPECT_FALSE(Parte(QStringLiteral("doc.docx"), "word/media/imagen_v2.png").isEmpty());
}

TEST_F(Word, Tablas)
{
    TTablaWord t;
    t.nAnchoPct = 80;
    TFilaWord cab;
    cab.fCabecera = true;
    TCeldaWord titulo;
    titulo.parrafos = {U("Sub-tabla")};
    // The heading row has two cells but fills three columns, 1 + 2, matching the three cells of
    // the row below.
    titulo.nUnirColumnas = 2;
    titulo.fNegrita = true;
    cab.celdas = {TCeldaWord{}, titulo};
    TFilaWord fila;
    fila.fNoPartir = true;
    fila.nAltoPt = 30;
    TCeldaWord a, b, c;
    a.parrafos = {U("Marca"), U("segunda línea")};
    a.nAnchoPct = 40;
    b.parrafos = {U("con\r\nsalto")};
    c.anidada = std::make_shared<TTablaWord>();
    c.anidada->fBordes = false;
    c.anidada->filas.push_back({{Celda("1"), Celda("2")}});
    fila.celdas = {a, b, c};
    t.filas = {cab, fila};
    // A merged cell counts for the columns it spans.
    EXPECT_EQ(t.NumColumnas(), 3);

    TMsWord w;
    w.NuevoDoc();
    w.InsTexto(U("antes de la tabla"));
    ASSERT_TRUE(w.InsTabla(t));
    // The table closed the paragraph that was open before it, so this text starts a new one after
    // the table, with no empty paragraph in between.
    w.InsTexto(U("después"));
    TTablaWord mala;
    mala.filas.push_back({{Celda("x", "No existe")}});
    // One cell with an unknown style is enough to refuse the table, and nothing of it stays: a
    // single table is read back.
    EXPECT_FALSE(w.InsTabla(mala));
    const TDocumentoLeido d = Guardar(w);
    EXPECT_EQ(Parrafos(d), (QStringList{U("|antes de la tabla"), U("[tabla 0]"), U("|después")}));
    ASSERT_EQ(d.tablas.size(), 1u);
    const TTablaLeida& l = d.tablas[0];
    // Entries of parrafos come back joined by a line feed, while a CR LF inside one entry becomes
    // a space. The text of the nested table is not part of its cell, which reads as just "\n".
    EXPECT_EQ(l.celdas, (std::vector<std::vector<QString>>{{U(""), U("Sub-tabla")}, {U("Marca\nsegunda línea"), U("con salto"), U("\n")}}));
    EXPECT_EQ(l.spans[0], (std::vector<int>{1, 2}));
    EXPECT_EQ(l.nAnidadas, 1);
    // The nested table was set without borders, so this also shows that its setting does not reach
    // the outer one.
    EXPECT_TRUE(l.fBordes);
}

TEST_F(Word, NombresDeFichero)
{
    // A ".doc" in either case becomes ".docx" and a name without extension gains it; other
    // extensions stay as given, with ".DOCX" keeping its capitals.
    const struct {
        const char *sNom, *sEscrito;
    } casos[] = {
        {"a.docx", "a.docx"}, {"b.doc", "b.docx"}, {"c.DOC", "c.docx"}, {"d.DOCX", "d.DOCX"}, {"e", "e.docx"}, {"f.txt", "f.txt"},
    };
    for (const auto& c : casos) {
        TMsWord w;
        w.NuevoDoc();
        w.InsTexto(U("x"));
        ASSERT_TRUE(w.GuardarDoc(Ruta(U(c.sNom)))) << c.sNom;
        EXPECT_EQ(w.sNomDoc, U(c.sEscrito)) << c.sNom;
        EXPECT_TRUE(QFile::exists(Ruta(U(c.sEscrito)))) << c.sNom;
    }
    // Shown: a temporary copy opened with the desktop's program.
    {
        TMsWord w;
        w.NuevoDoc();
        ASSERT_TRUE(w.Mostrar());
        ASSERT_EQ(abiertos.size(), 1);
        EXPECT_TRUE(abiertos[0].endsWith(U(".docx")) && QFile::exists(abiertos[0]));
        // The shown copy is still on disk after Mostrar, so the test deletes it.
        QFile::remove(abiertos[0]);
    }
    // A failed write answers false with the reason.
    TMsWord w;
    w.NuevoDoc();
    // The folder does not exist, so the file cannot be created.
    EXPECT_FALSE(w.GuardarDoc(Ruta(QStringLiteral("no/existe/x.docx"))));
    EXPECT_FALSE(w.sError.isEmpty());
}

TEST_F(Word, Plantillas)
{
    // A template of our own: a document with a style, a header and a body,
    // its main part typed as a template.
    {
        TMsWord w;
        w.NuevoDoc();
        w.AnyadirEstiloParrafo(U("Estilo referencias"), 11, true);
        w.AnyadirEstiloParrafo(U("Propio"));
        w.InsCabecera(U("Cabecera de plantilla"), QString());
        // The closing CR leaves an empty open paragraph in "Propio"; the text added after the
        // template is opened lands there and takes that style.
        w.InsTextStyle(U("cuerpo de la plantilla\r"), U("Propio"));
        ASSERT_TRUE(w.GuardarDoc(Ruta(QStringLiteral("base.docx"))));
        QFile f(Ruta(QStringLiteral("base.docx")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        TPaqueteZipLectura z;
        QString e;
        ASSERT_TRUE(z.Abrir(f.readAll(), e));
        TPartesZip partes;
        for (const std::string& s : z.Nombres()) ASSERT_TRUE(z.Leer(s, partes[s], e));
        // A .dotx differs from a .docx in the content type of its main part, so changing this one
        // entry is enough; the other parts are copied as they are.
        partes["[Content_Types].xml"].replace("document.main+xml", "template.main+xml");
        ASSERT_TRUE(EscribirPaqueteZip(Ruta(QStringLiteral("plantilla.dotx")), partes, e));
    }
    TMsWord w;
    ASSERT_TRUE(w.AbrirDoc(Ruta(QStringLiteral("plantilla.dotx")))) << w.sError.toStdString();
    EXPECT_EQ(w.sNomDoc, Ruta(QStringLiteral("plantilla.dotx")));
    // The template's "Estilo referencias" is kept.
    w.CrearEstilo();
    ASSERT_TRUE(w.InsTextStyle(U("añadido\r"), U("Propio")));
    // The header text is added to what the template already has, not put in its place.
    ASSERT_TRUE(w.InsCabecera(U(" + más"), QString()));
    const TDocumentoLeido d = Guardar(w, QStringLiteral("desde_plantilla.docx"));
    EXPECT_EQ(Parrafos(d).mid(0, 2), (QStringList{U("Propio|cuerpo de la plantilla"), U("Propio|añadido")}));
    EXPECT_EQ(d.sCabecera, U("Cabecera de plantilla + más"));
    EXPECT_EQ(d.estilos.count(U("Estilo referencias")), 1);
    // The template's look of the style.
    EXPECT_TRUE(Parte(QStringLiteral("desde_plantilla.docx"), "word/styles.xml").contains("<w:sz w:val=\"22\"/>"));
    const QByteArray b = Parte(QStringLiteral("desde_plantilla.docx"), "[Content_Types].xml");
    // The saved file must be typed as a document again, although it was opened from a template.
    EXPECT_TRUE(b.contains("document.main+xml") && !b.contains("template.main+xml"));

    // A document another program wrote takes the text after its own.
    TMsWord otro;
    ASSERT_TRUE(otro.AbrirDoc(QStringLiteral(VORLITH_TEST_DATA "/office/de_libreoffice.docx"))) << otro.sError.toStdString();
    otro.CrearEstilo();
    ASSERT_TRUE(otro.InsTextStyle(U("nuevo\r"), U("Estilo referencias")));
    const TDocumentoLeido o = Guardar(otro, QStringLiteral("de_otro.docx"));
    // Its last paragraph is the open one, as in Word: the text lands at its end.
    ASSERT_GE(o.parrafos.size(), 3u);
    EXPECT_EQ(o.parrafos[0].sTexto, U("Cuestionario"));
    EXPECT_EQ(o.parrafos[1].sEstilo + u'|' + o.parrafos[1].sTexto, U("Estilo referencias|P1. Edadnuevo"));
    // The CR after "nuevo" opened this empty paragraph.
    EXPECT_EQ(o.parrafos[2].sTexto, QString());

    // Anything else, a binary ".dot" too, is refused naming it.
    QFile dot(Ruta(QStringLiteral("vieja.dot")));
    ASSERT_TRUE(dot.open(QIODevice::WriteOnly));
    dot.write(QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(512, '\0'));
    dot.close();
    // The first file exists but is no package; the other two were never written. In each case the
    // error must carry the full path.
    for (const char* s : {"vieja.dot", "falta.dotx", "base.docx.rels"}) {
        TMsWord x;
        EXPECT_FALSE(x.AbrirDoc(Ruta(U(s)))) << s;
        EXPECT_TRUE(x.sError.contains(Ruta(U(s)))) << x.sError.toStdString();
    }
}

TEST_F(Word, LibreOfficeLeeLoEscrito)
{
    TMsWord w;
    w.NuevoDoc();
    w.AnyadirEstiloParrafo(U("Pregunta"), 12, true);
    w.InsCabecera(U("CABECERA"), QString());
    w.InsTextStyle(U("P1. ¿Cuántos años tiene?\r"), U("Pregunta"));
    TTablaWord t;
    t.filas.push_back({{Celda("1"), Celda("Menos de 18")}});
    w.InsTabla(t);
    w.InsSaltoSeccion(2);
    w.InsTexto(U("fin\r"));
    ASSERT_TRUE(w.GuardarDoc(Ruta(QStringLiteral("lo.docx"))));
    // A reader independent of this layer opens the file, which catches output that only our own
    // reader would accept.
    const QString s = QString::fromUtf8(ConvertirConLibreOffice(Ruta(QStringLiteral("lo.docx")), QStringLiteral("txt:Text"), QStringLiteral(".txt")));
    const qsizetype a = s.indexOf(U("P1. ¿Cuántos años tiene?")), b = s.indexOf(U("Menos de 18")), c = s.indexOf(U("fin"));
    EXPECT_GE(a, 0) << s.toStdString();
    // indexOf gives -1 for a missing text, so these comparisons check both that each text is there
    // and that the order is question, table, closing text.
    EXPECT_GT(b, a);
    EXPECT_GT(c, b);
}
