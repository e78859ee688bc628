// The JSON survey document read into the five grids of the structure import.
#include "io/EncuestaJSON.h"

#include <gtest/gtest.h>

namespace {

// json::parse throws on malformed text, so a slip in one of the literals below ends the case with
// an exception, not with a failed expectation.
json::value Doc(const char* s) { return json::parse(s); }

// Loads in the constructor and keeps the outcome, because ASSERT_ macros cannot be used in a
// constructor; each case checks fOk itself. The document stays as a member since loadJson edits it
// in place and a case may look at what is left.
struct Lectura {
    TRejillasEstructura r;
    json::value doc;
    bool fOk = false;
    QString sError;
    explicit Lectura(const char* s) : doc(Doc(s)) { fOk = loadJson(r, doc, &sError); }
    // Finds the column by its header on each call, so the cases hold when extra language columns
    // push the later ones to the right.
    QString Var(const char* cab, int fila) const
    {
        return r.strvar.Cell(BuscaColumna(r.strvar, {QString::fromUtf8(cab)}), fila);
    }
    // The header goes through UTF-8 because names such as CÓDIGO carry accents, which the column
    // search compares exactly.
    QString Cod(const char* cab, int fila) const
    {
        return r.strCod.Cell(BuscaColumna(r.strCod, {QString::fromUtf8(cab)}), fila);
    }
};

}   // namespace

TEST(EncuestaJSON, DocumentoSinPreguntas)
{
    Lectura l("{}");
    ASSERT_TRUE(l.fOk);
    EXPECT_TRUE(l.r.fJson);
    // With no questions the grid keeps its header and one blank row, and that row is already
    // numbered 1 in column 0.
    EXPECT_EQ(l.r.strvar.RowCount(), 2);
    EXPECT_EQ(l.r.strvar.ColCount(), 15);
    EXPECT_EQ(l.r.strCod.ColCount(), 11);
    EXPECT_EQ(l.r.strCod.RowCount(), 1);   // the trailing empty row removed
    EXPECT_EQ(l.r.strsaltos.RowCount(), 2);
    EXPECT_FALSE(l.r.fTabFiltros);
    EXPECT_FALSE(l.r.fTabAvisos);
    EXPECT_EQ(l.r.strvar.Cell(0, 1), "1");
}

TEST(EncuestaJSON, TiposSinDistinguirMayusculas)
{
    // A matrix gives TC here; the load later changes it to V or X from the question's content.
    // Types without a field, such as info, give an empty text.
    const std::pair<const char*, const char*> casos[] = {
        {"open", "A"}, {"NUMERIC", "N"}, {"date", "F"}, {"time", "H"}, {"Single", "C"},
        {"multiple", "M"}, {"matrix", "TC"}, {"info", ""}, {"", ""}};
    for (const auto& [j, t] : casos) EXPECT_EQ(ConvierteTipoJson(QString::fromLatin1(j)), QString::fromLatin1(t)) << j;
}

TEST(EncuestaJSON, LecturaDeMiembros)
{
    // The array t holds a good item, a null, an object without "text" and a numeric text; "no" is
    // an object where a list is expected. Index 4 is one past the end.
    const json::object o = Doc(R"({"n":12,"b":true,"s":"x","z":null,
        "t":[{"text":"a"},null,{"x":1},{"text":7}],"no":{"text":"q"}})").as_object();
    EXPECT_EQ(DameValorJson(o, "n"), "12");
    EXPECT_EQ(DameValorJson(o, "b"), "true");
    EXPECT_EQ(DameValorJson(o, "s"), "x");
    EXPECT_EQ(DameValorJson(o, "z"), "");
    EXPECT_EQ(DameValorJson(o, "falta"), "");
    EXPECT_EQ(DameTextoIdiomaJson(o, "t", 0), "a");
    EXPECT_EQ(DameTextoIdiomaJson(o, "t", 1), "");
    EXPECT_EQ(DameTextoIdiomaJson(o, "t", 2), "");
    EXPECT_EQ(DameTextoIdiomaJson(o, "t", 3), "7");
    EXPECT_EQ(DameTextoIdiomaJson(o, "t", 4), "");
    EXPECT_EQ(DameTextoIdiomaJson(o, "no", 0), "");
}

TEST(EncuestaJSON, PreguntasCodigosYLogica)
{
    // The screenout question is taken out before the grids are filled, so neither its option nor
    // its jump leaves a row. Three questions remain, which with the header makes four rows.
    Lectura l(R"({"questions":[
        {"id":"screenout","type":"single","flow":[{"goto":"p9"}],"options":[{"value":1}]},
        {"id":"p1","type":"Single","required":true,"order":"rotate","text":[{"text":"Uno"}],
         "interviewer":[{"text":"Lea"}],"filter":"edad>18",
         "flow":[{"goto":"ScreenOut","condition":"p1=1"},{"goto":"p3"}],
         "options":[{"value":1,"text":[{"text":"Si"}]},{"value":"2","open":false,"filter":"x=1"},
                    {"value":"-1","open":true,"text":[{"text":"Otro"}]}]},
        {"id":"p2","type":"numeric","required":"TRUE","validation":{"min":1}},
        {"id":"p3","type":"open","required":"true","order":"Rotate",
         "options":[{"value":"-1","open":true}]}]})");
    ASSERT_TRUE(l.fOk);
    ASSERT_EQ(l.r.strvar.RowCount(), 4);
    EXPECT_EQ(l.doc.at("questions").as_array().size(), 3u);   // the caller's document changes
    EXPECT_EQ(l.Var("ID_PREGUNTA", 1), "P1");
    EXPECT_EQ(l.Var("TIPO", 1), "C");
    // The value is turned into text and compared in exact case: true and "true" give Si, "TRUE"
    // gives nothing. ORDEN is as strict, "rotate" giving R and "Rotate" a blank, while the
    // question type ignores case.
    EXPECT_EQ(l.Var("REQUIRED", 1), "Si");
    EXPECT_EQ(l.Var("REQUIRED", 2), "");
    EXPECT_EQ(l.Var("REQUIRED", 3), "Si");
    EXPECT_EQ(l.Var("ORDEN", 1), "R");
    EXPECT_EQ(l.Var("ORDEN", 3), "");
    // A limit that is absent is written as 0, so a min of 1 without a max reads 1_0.
    EXPECT_EQ(l.Var("CONTROLES", 2), "1_0");
    EXPECT_EQ(l.Var("INSTRUCCIONES_ENTREVISTADOR", 1), "Lea");
    EXPECT_EQ(l.Var("TEXTO", 1), "Uno");
    // Codes: 1, 2, then the open "-1" after 2 becomes 3; a first "-1" stays.
    ASSERT_EQ(l.r.strCod.RowCount(), 5);
    EXPECT_EQ(l.Cod("CÓDIGO", 1), "1");
    EXPECT_EQ(l.Cod("CÓDIGO", 2), "2");
    EXPECT_EQ(l.Cod("CÓDIGO", 3), "3");
    EXPECT_EQ(l.Cod("SEMIABIERTA", 2), "");
    EXPECT_EQ(l.Cod("SEMIABIERTA", 3), "true");
    // Conditions are put in upper case on the way in, x=1 becoming X=1, to match the identifiers,
    // which are raised too.
    EXPECT_EQ(l.Cod("CONDICIÓN", 2), "X=1");
    EXPECT_EQ(l.Cod("CÓDIGO", 4), "-1");
    EXPECT_EQ(l.Cod("ID_PREGUNTA", 4), "P3");
    // Filter and jumps, with their trailing empty rows.
    ASSERT_EQ(l.r.strfiltros.RowCount(), 3);
    // Columns 1 to 3 hold the question, the target and the condition. The document says when to
    // ask, the grid when to skip, hence the NO around it and the "?" for a target not given.
    EXPECT_EQ(l.r.strfiltros.Cell(1, 1), "P1");
    EXPECT_EQ(l.r.strfiltros.Cell(2, 1), "?");
    EXPECT_EQ(l.r.strfiltros.Cell(3, 1), "NO (EDAD>18)");
    EXPECT_TRUE(l.r.fTabFiltros);
    ASSERT_EQ(l.r.strsaltos.RowCount(), 4);
    // The target screenout is recognised in any case and becomes the reject mark, even though the
    // question of that name is gone.
    EXPECT_EQ(l.r.strsaltos.Cell(2, 1), "@RECHAZAR@");
    EXPECT_EQ(l.r.strsaltos.Cell(3, 1), "P1=1");
    EXPECT_EQ(l.r.strsaltos.Cell(2, 2), "P3");
}

TEST(EncuestaJSON, AbiertaTrasCodigoNoEnteroSeDetiene)
{
    // An open "-1" takes the previous code plus one. After "A" there is no number to add to, so
    // the load stops and the error names the question and the code.
    Lectura l(R"({"questions":[{"id":"p1","type":"single",
        "options":[{"value":"A"},{"value":"-1","open":true}]}]})");
    EXPECT_FALSE(l.fOk);
    EXPECT_TRUE(l.sError.contains("P1"));
    EXPECT_TRUE(l.sError.contains("A"));
}

TEST(EncuestaJSON, MatricesIdiomasYColumnasOcultas)
{
    // Five languages are declared but the grid has room for four text columns, so the fifth text
    // is dropped.
    Lectura l(R"({"survey":{"languages":["es","en","fr","de","it"]},"questions":[
        {"id":"t1","type":"matrix","validation":{"min":0,"max":10},
         "text":[{"text":"T es"},{"text":"T en"},{"text":"T fr"},{"text":"T de"},{"text":"T it"}],
         "rows":[{"text":[{"text":"F1"},{"text":"R1"}]},{"text":[{"text":"F2"}],"open":true}]},
        {"id":"t2","type":"matrix","rows":[{"text":[{"text":"F"}]}]},
        {"id":"t3","type":"matrix","options":[{"value":1,"text":[{"text":"Mucho"}]}],"rows":[{"text":[{"text":"G"}]}]}],
        "avisos":[{"pregunta":"T1","tipo":"x","mensaje":"Ojo"}]})");
    ASSERT_TRUE(l.fOk);
    const TCeldasGrid& v = l.r.strvar;
    // One text column makes 15 columns in total, so four make 18.
    EXPECT_EQ(v.ColCount(), 18);
    EXPECT_EQ(v.Cell(3, 0), "TEXTO es");
    EXPECT_EQ(v.Cell(4, 0), "TEXTO en");
    EXPECT_EQ(v.Cell(5, 0), "TEXTO fr");
    EXPECT_EQ(v.Cell(6, 0), "TEXTO de");
    EXPECT_EQ(v.Cell(7, 0), "INSTRUCCIONES_ENTREVISTADOR");
    EXPECT_EQ(v.Cell(6, 1), "T de");
    // A matrix with limits and no options is V, one with neither is X, and one with options stays
    // TC.
    EXPECT_EQ(l.Var("TIPO", 1), "V");
    EXPECT_EQ(l.Var("TIPO", 2), "X");
    EXPECT_EQ(l.Var("TIPO", 3), "TC");
    const TCeldasGrid& c = l.r.strCod;
    // In the codes grid the first language has a bare TEXTO header, unlike TEXTO es in the fields
    // grid; the later ones carry their language in both.
    EXPECT_EQ(c.Cell(2, 0), "TEXTO");
    EXPECT_EQ(c.Cell(3, 0), "TEXTO en");
    EXPECT_EQ(c.Cell(6, 0), "CÓDIGO");
    // Matrix rows go to the codes grid under the table's identifier, one text column per language:
    // R1 is the second text of the first row.
    EXPECT_EQ(c.Cell(3, 1), "R1");
    EXPECT_EQ(l.Cod("SEMIABIERTA", 2), "true");
    EXPECT_TRUE(l.r.fTabAvisos);
    EXPECT_EQ(l.r.stravisos.Cell(3, 1), "Ojo");
    // Blank columns are hidden; TEXTO es is filled, DEFINICION is not.
    EXPECT_TRUE(l.r.ocultasVar.contains(2));
    EXPECT_FALSE(l.r.ocultasVar.contains(3));
    EXPECT_TRUE(l.r.ocultasCod.contains(BuscaColumna(c, {"VALOR"})));
}

TEST(EncuestaJSON, AvisosVaciosYMiembrosDeOtraClase)
{
    // Members of the wrong kind, such as a number for options or an object for flow, count as
    // absent and do not fail the load. An empty avisos list leaves its tab off.
    Lectura l(R"({"survey":{"languages":"es"},"questions":[{"id":"p1","type":"open","options":5,
        "flow":{"goto":"x"},"text":"no"}],"avisos":[]})");
    ASSERT_TRUE(l.fOk);
    EXPECT_FALSE(l.r.fTabAvisos);
    EXPECT_EQ(l.r.strvar.Cell(3, 0), "TEXTO");
    EXPECT_EQ(l.r.strsaltos.RowCount(), 2);
    EXPECT_EQ(l.Var("TEXTO", 1), "");
}

TEST(EncuestaJSON, CabecerasEnMayusculasAscii)
{
    TCeldasGrid g(5, 2);
    g.SetCell(1, 0, "Tipo");
    g.SetCell(2, 0, QStringLiteral("Definición"));
    g.SetCell(3, 0, "tipo");
    g.SetCell(4, 0, "Texto es");
    // Columns 1 and 3 both match once raised to upper case, and the later one wins.
    EXPECT_EQ(BuscaColumna(g, {"TIPO"}), 3);   // the rightmost
    // Only ASCII letters are raised: the ó of the header stays small and so differs from Ó.
    EXPECT_EQ(BuscaColumna(g, {QStringLiteral("DEFINICIÓN")}), -1);
    EXPECT_TRUE(ColumnasTexto(g).isEmpty());   // "TEXTO" in exact case only
}
