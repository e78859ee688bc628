// The options dialog's texts, pages, incidences and observations: the files
// to and from the grids without a window, then the tabs driven offscreen over
// a temporary program folder.
#include "common/JsonUtil.h"
#include "common/ListasSistema.h"
#include "common/Misc.h"
#include "common/EstilosTexto.h"
#include "common/PaginasAuto.h"
#include "common/PlantillaArchivo.h"
#include "common/TextosAutoArchivo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "languages/FRIdioma.h"
#include "languages/FRNuevoIdioma.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TextosAuto.h"
#include "persistence/AperturaEstudio.h"
#include "languages/FRValPref.h"
#include "languages/TextosSistema.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QCheckBox>
#include <QTabWidget>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The literals hold accented letters as UTF-8 bytes, so they must be decoded as such before being
// compared with grid cells.
QString U(const char* s) { return QString::fromUtf8(s); }

// A parse failure is recorded with the offending text and an empty object is returned. The test
// goes on, so a later at() may throw after the real cause has been reported.
json::object Json(const QByteArray& b)
{
    json::value v;
    EXPECT_TRUE(JsonDeBytes(b, v)) << b.toStdString();
    return v.is_object() ? v.as_object() : json::object();
}

// The ids are not consecutive and differ from the row numbers, so a mix-up of row and id would
// show. Row 1 of the texts is id 10 and row 1 of the pages is id 7.
const QByteArray kSistema = R"J({
  "idiomas": [{"id": 1, "des": "Espa\u00f1ol"}, {"id": 2, "des": "Ingl\u00e9s"}],
  "textos": [{"id": 10, "txt": [{"id": 1, "trad": "Siguiente"}, {"id": 2, "trad": "Next"}]},
             {"id": 20, "txt": [{"id": 1, "trad": "Anterior"}, {"id": 2, "trad": "Back"}]},
             {"id": 30, "txt": [{"id": 1, "trad": "Fin"}, {"id": 2, "trad": "End"}]}],
  "pagaa": [{"id": 7, "txt": [{"id": 1, "trad": "Hola<br>amigo"}, {"id": 2, "trad": "Hello"}]},
            {"id": 8, "txt": [{"id": 1, "trad": "Gracias"}, {"id": 2, "trad": "Thanks"}]}]
})J";
// A user file older than the system file: one text less.
const QByteArray kUsuario = R"J({
  "idiomas": [{"id": 1, "des": "Catal\u00e0"}],
  "textos": [{"id": 10, "txt": [{"id": 1, "trad": "Seg\u00fcent"}]}, {"id": 20, "txt": [{"id": 1, "trad": "Enrere"}]}],
  "pagaa": [{"id": 7, "txt": [{"id": 1, "trad": "Hola"}]}]
})J";

// Loads both documents into a pair of grids as the dialog does. A null pointer means that the file
// does not exist, which is not the same as a file with broken content.
struct TGrids {
    TCeldasGrid textos, paginas;
    TTextosSistema t;
    explicit TGrids(const QByteArray* s = &kSistema, const QByteArray* u = &kUsuario)
    {
        t = CargaGridsTextos(s, u, textos, paginas);
    }
};

TEST(TextosSistema, LosDosArchivosEnLosGridsYDeVuelta)
{
    TGrids g;
    // Index of the first user-language column in the texts grid: column 0 has the numbers and 1
    // and 2 the system languages. In the pages grid the same language lies one column further
    // right, because of the description column.
    EXPECT_EQ(g.t.nIdiomasUsu, 3);
    // The ids are not shown in the grid. They are kept here by row, and the writers need them to
    // put each text back under its own id.
    EXPECT_EQ(g.t.ilIDIdioma, (QList<qint64>{10, 20, 30}));
    EXPECT_EQ(g.t.ilIDIdioma2, (QList<qint64>{7, 8}));
    EXPECT_EQ(g.textos.ColCount(), 4);
    EXPECT_EQ(g.textos.RowCount(), 4);
    // The suffix in the header is more than decoration: the functions that write the files and
    // list the languages recognize a column's origin by it and strip it to get the name.
    EXPECT_EQ(g.textos.Cell(1, 0), U("Español [SISTEMA]"));
    EXPECT_EQ(g.textos.Cell(3, 0), U("Català [USUARIO]"));
    EXPECT_EQ(g.textos.Cell(0, 3), U("3"));
    EXPECT_EQ(g.textos.Cell(2, 2), U("Back"));
    EXPECT_EQ(g.textos.Cell(3, 1), U("Següent"));
    EXPECT_EQ(g.textos.Cell(3, 3), QString());   // the row the user file lacks
    EXPECT_EQ(g.paginas.ColCount(), 5);
    EXPECT_EQ(g.paginas.RowCount(), 3);
    EXPECT_EQ(g.paginas.Cell(1, 2), DescripcionPaginaAuto(2));
    EXPECT_EQ(g.paginas.Cell(2, 0), U("Español [SISTEMA]"));
    EXPECT_EQ(g.paginas.Cell(2, 1), U("Hola<br>amigo"));
    EXPECT_EQ(g.paginas.Cell(4, 1), U("Hola"));

    // Written back: the system file as read, the ids of texts and pages kept by row.
    EXPECT_EQ(json::value(DocumentoTextos(g.textos, g.paginas, g.t)), json::value(Json(kSistema)));
    // The user file comes out with as many texts as the system file. Id 30, which it lacked, is
    // added with an empty translation, and page 8 likewise.
    const json::object u = DocumentoTextosUsuario(g.textos, g.paginas, g.t);
    EXPECT_EQ(json::value(u), json::parse(R"J({
      "idiomas": [{"id": 1, "des": "Català"}],
      "textos": [{"id": 10, "txt": [{"id": 1, "trad": "Següent"}]}, {"id": 20, "txt": [{"id": 1, "trad": "Enrere"}]},
                 {"id": 30, "txt": [{"id": 1, "trad": ""}]}],
      "pagaa": [{"id": 7, "txt": [{"id": 1, "trad": "Hola"}]}, {"id": 8, "txt": [{"id": 1, "trad": ""}]}]})J"));
    // The written text is plain ASCII and reads back the same.
    const QByteArray b = JsonATextoAscii(u, true);
    // Where char is signed, a byte above 127 is negative, so this finds accented letters that were
    // not written as escapes.
    for (char ch : b) EXPECT_GE(ch, 0);
    TGrids otra(&kSistema, &b);
    EXPECT_EQ(otra.textos.Cell(3, 1), U("Següent"));
}

TEST(TextosSistema, SinUsuarioYArchivosIlegibles)
{
    TGrids sinUsuario(&kSistema, nullptr);
    EXPECT_EQ(sinUsuario.t.nIdiomasUsu, 3);
    EXPECT_EQ(sinUsuario.textos.ColCount(), 3);
    // Without user languages the ids are still written, each with an empty "txt", so the file
    // keeps the shape of the system one.
    EXPECT_EQ(json::value(DocumentoTextosUsuario(sinUsuario.textos, sinUsuario.paginas, sinUsuario.t)), json::parse(R"J({
      "idiomas": [], "textos": [{"id": 10, "txt": []}, {"id": 20, "txt": []}, {"id": 30, "txt": []}],
      "pagaa": [{"id": 7, "txt": []}, {"id": 8, "txt": []}]})J"));

    // Missing files give a grid with just its header row and raise no flag; the flags are for
    // files that exist but cannot be parsed.
    TGrids nada(nullptr, nullptr);
    EXPECT_EQ(nada.t.nIdiomasUsu, 1);
    EXPECT_EQ(nada.textos.RowCount(), 1);
    EXPECT_FALSE(nada.t.fSistemaIlegible);

    const QByteArray roto = "{\"idiomas\": [";
    TGrids sisRoto(&roto, &kUsuario);
    // A broken system file empties the grids altogether, although the user file is good: it is the
    // system file that supplies rows and ids. The opposite case below loses no more than the user
    // column.
    EXPECT_TRUE(sisRoto.t.fSistemaIlegible);
    EXPECT_EQ(sisRoto.textos.ColCount(), 1);
    EXPECT_EQ(sisRoto.paginas.RowCount(), 1);
    TGrids usuRoto(&kSistema, &roto);
    EXPECT_TRUE(usuRoto.t.fUsuarioIlegible);
    EXPECT_EQ(usuRoto.textos.ColCount(), 3);
    EXPECT_EQ(usuRoto.textos.Cell(2, 1), U("Next"));

    // A header without its suffix is written with an empty description.
    TGrids g;
    // Overwrites the header with a bare name, as if the suffix had been lost.
    g.textos.SetCell(1, 0, U("Español"));
    EXPECT_EQ(JLeeTexto(JArray(DocumentoTextos(g.textos, g.paginas, g.t), "idiomas")->at(0).as_object(), "des"), QString());
}

TEST(TextosSistema, IncidenciasYObservacionesIdaYVuelta)
{
    // The two rows give few keys, so the result shows the defaults: CAPI and CATI are on when
    // absent, CAWI and the two display flags off. The second argument of LeerListaSistema selects
    // incidences or observations.
    QList<QStringList> filas;
    ASSERT_TRUE(LeerListaSistema(R"J({"incidencias": [{"des": "Rechaza", "tip": 0, "den": true},
        {"des": "Raro", "tip": 9, "capi": false, "cawi": true, "fue": true}]})J", true, filas));
    TCeldasGrid g;
    CargaGridIncidencias(filas, g);
    EXPECT_EQ(g.ColCount(), 8);
    // Header, two incidences and the blank last row in which a new one is typed.
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.Cell(7, 0), U("Mostrar dentro"));
    const QStringList f1 = {U("501"), U("Rechaza"), U("Rechazo"), U("Sí"), U("Sí"), U("No"), U("No"), U("Sí")};
    // The type 9 is not in the list, so its cell is left empty; the row itself is still loaded,
    // numbered after 501.
    const QStringList f2 = {U("502"), U("Raro"), QString(), U("No"), U("Sí"), U("Sí"), U("Sí"), U("No")};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(g.Cell(c, 1), f1[c]) << c;
        EXPECT_EQ(g.Cell(c, 2), f2[c]) << c;
        EXPECT_EQ(g.Cell(c, 3), QString()) << c;
    }
    // The row without a type is incomplete and skipped; a type text that is
    // no type is written without "tip".
    g.SetCell(2, 3, U("Otro"));
    // The number in column 0 stays empty and the row is written all the same, so it does not count
    // towards a complete row.
    for (int c : {1, 3, 4, 5, 6, 7}) g.SetCell(c, 3, c == 1 ? U("Nuevo") : U("No"));
    EXPECT_EQ(json::value(DocumentoIncidencias(g)), json::parse(R"J({"incidencias": [
        {"des": "Rechaza", "tip": 0, "capi": true, "cati": true, "cawi": false, "fue": false, "den": true},
        {"des": "Nuevo", "capi": false, "cati": false, "cawi": false, "fue": false, "den": false}]})J"));
    // Reloading a grid that was in use must clear it; otherwise the earlier rows would be written
    // again.
    CargaGridIncidencias({}, g);
    EXPECT_EQ(json::value(DocumentoIncidencias(g)), json::parse(R"J({"incidencias": []})J"));

    ASSERT_TRUE(LeerListaSistema(R"J({"observaciones": [{"des": "Amable"}, {"des": "Prisa", "cati": false, "cawi": true}]})J",
                                 false, filas));
    TCeldasGrid o;
    CargaGridObservaciones(filas, o);
    EXPECT_EQ(o.RowCount(), 4);
    // Observations are numbered from 1, where loaded incidences start at 501.
    EXPECT_EQ(o.Cell(0, 0), U("Nº"));
    EXPECT_EQ(o.Cell(0, 2), U("2"));
    EXPECT_EQ(o.Cell(4, 1), U("No"));
    EXPECT_EQ(json::value(DocumentoObservaciones(o)), json::parse(R"J({"observaciones": [
        {"des": "Amable", "capi": true, "cati": true, "cawi": false},
        {"des": "Prisa", "capi": true, "cati": false, "cawi": true}]})J"));
    EXPECT_EQ(TiposIncidenciaLista(), QStringList({U("Rechazo"), U("No contesta"), U("Comunica / Ocupado"), U("Averiado"),
                                                  U("Contestador"), U("Fax"), U("Aplazada")}));
    // The stored code is not the position in the list: the last of the seven texts has code 3.
    // Converting by index would write wrong types into the file.
    EXPECT_EQ(CodigoTipoIncidencia(U("Aplazada")), 3);
    EXPECT_EQ(CodigoTipoIncidencia(U("aplazada")), -1);
}

// Pastes: the text, the row the paste starts at, the column's cells after it.
TEST(TextosSistema, PegadoDeColumnas)
{
    struct TCaso {
        const char* sTexto;
        bool fPaginas;
        int r;
        QStringList esperado;   // rows 1 to 4 of the pasted column
    };
    // In the first case a blank line skips a row, whose "2" stays. In the fourth a quoted cell
    // keeps its line break, turned into <br>, its doubled quotes become one, and the last line is
    // dropped for having no line end. In the fifth the leading quoted description is discarded and
    // CHR(10) also becomes <br>. In the last one an empty cell after the tab does overwrite the
    // row.
    const TCaso casos[] = {
        {"a\r\n\r\nb\r\n", false, 1, {"a", "2", "b", "4"}},
        {"  a  \r\n", false, 2, {"1", "a", "3", "4"}},
        {"a\r\nb\r\nc\r\nd\r\n", false, 3, {"1", "2", "a", "d"}},         // the last line stays in the last row
        {"\"x\ny\"\r\n\"a\"\"b\"\r\nsin fin", true, 1, {"x<br>y", "a\"b", "3", "4"}},
        {"\"<b>T\ntok</b>\"\tuno\r\nCHR(10)z\r\n", true, 1, {"uno", "<br>z", "3", "4"}},
        {"\t\r\n", true, 4, {"1", "2", "3", ""}},
    };
    for (const TCaso& k : casos) {
        TCeldasGrid g(3, 5);
        // Filling the column with its row numbers makes a row that the paste left alone
        // distinguishable from one it emptied.
        for (int r = 1; r <= 4; ++r) g.SetCell(2, r, QString::number(r));
        k.fPaginas ? PegarColumnaPaginas(g, 2, k.r, U(k.sTexto)) : PegarColumnaTextos(g, 2, k.r, U(k.sTexto));
        // Pasting a column must not add rows, since the rows correspond to ids in the system file.
        EXPECT_EQ(g.RowCount(), 5) << k.sTexto;
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(g.Cell(2, r), k.esperado[r - 1]) << k.sTexto << " row " << r;
    }
}

TEST(TextosSistema, PegadoDeFilasDeIncidenciasYObservaciones)
{
    // Seven cells a row, from the description on. The number column is not part of what is pasted.
    const QString sDos = U("A\tRechazo\tSí\tSí\tNo\tNo\tSí\r\nB\tFax\tNo\tNo\tNo\tNo\tNo\r\n");
    TCeldasGrid g;
    CargaGridIncidencias({{U("Vieja"), U("Fax"), U("Sí"), U("Sí"), U("No"), U("No"), U("No")}}, g);
    // Into the blank last row: appended in order, numbered, a blank row after them.
    EXPECT_EQ(PegarFilasSistema(g, 2, sDos, 7, true), 4);
    // The return value is the index of the blank last row, 4 in a grid of 5 rows; the dialog goes
    // to that row after a paste.
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.Cell(0, 2), U("2"));
    EXPECT_EQ(g.Cell(1, 3), U("B"));
    EXPECT_EQ(g.Cell(0, 3), U("3"));
    EXPECT_EQ(g.Cell(1, 4), QString());
    EXPECT_EQ(g.Cell(0, 4), QString());
    // Into an earlier row: that row overwritten, the further line after a numbered blank row.
    EXPECT_EQ(PegarFilasSistema(g, 1, sDos, 7, true), 6);
    // Traced: the old first row becomes "A", the blank row 4 receives its number, "B" goes into
    // row 5 and a new blank row 6 closes the grid, hence the 6 returned.
    EXPECT_EQ(g.Cell(1, 1), U("A"));
    EXPECT_EQ(g.Cell(1, 4), QString());
    EXPECT_EQ(g.Cell(0, 4), U("4"));
    EXPECT_EQ(g.Cell(1, 5), U("B"));
    EXPECT_EQ(g.RowCount(), 7);

    TCeldasGrid o;
    CargaGridObservaciones({}, o);
    // With four columns to a row the fifth cell, "extra", opens a row of its own and "Dos" comes
    // after it. The last argument is false, so the pasted row gets no number.
    EXPECT_EQ(PegarFilasSistema(o, 1, U("Uno\tSí\tSí\tNo\textra\r\nDos\r\n"), 4, false), 4);
    EXPECT_EQ(o.Cell(1, 1), U("Uno"));
    EXPECT_EQ(o.Cell(0, 1), QString());
    EXPECT_EQ(o.Cell(1, 2), U("extra"));   // a row ends after column 4
    EXPECT_EQ(o.Cell(1, 3), U("Dos"));
}

TEST(TextosSistema, CopiasYColumnasDeIdioma)
{
    TGrids g;
    // The arguments are first and last row, then first and last column. A copied row ends in a
    // line break, the last one included, which the pasting functions need in order to accept it.
    EXPECT_EQ(CopiaFilas(g.textos, 1, 2, 1, 2), U("Siguiente\tNext\r\nAnterior\tBack\r\n"));
    g.paginas.SetCell(1, 1, U("<b>Dice \"hola\"</b>\rtokens"));
    // The description is put in front even though the range asked for starts at column 2. It is
    // quoted, with inner quotes doubled, because it holds a line break. This is the leading cell
    // that PegarColumnaPaginas throws away.
    EXPECT_EQ(CopiaFilasPaginas(g.paginas, 1, 1, 2, 3), U("\"<b>Dice \"\"hola\"\"</b>\ntokens\"\tHola<br>amigo\tHello\r\n"));
    // A copied page row pasted back at its row leaves it as it was.
    const QString sFila = CopiaFilasPaginas(g.paginas, 2, 2, 3, 3);
    PegarColumnaPaginas(g.paginas, 3, 2, sFila);
    EXPECT_EQ(g.paginas.Cell(3, 2), U("Thanks"));

    // Without a source document the column is added to both grids with empty texts; the base
    // language then has no effect.
    AnadirIdiomaUsuario(g.textos, g.paginas, U("Gallego"), U("Inglés"), nullptr);
    EXPECT_EQ(g.textos.Cell(4, 0), U("Gallego [USUARIO]"));
    EXPECT_EQ(g.textos.Cell(4, 1), QString());
    const json::object doc = Json(kSistema);
    AnadirIdiomaUsuario(g.textos, g.paginas, U("Euskera"), U("Inglés"), &doc);
    // Two languages were added, so the texts grid goes from 4 to 6 columns and the pages grid from
    // 5 to 7. Both must grow together, or the offset of one column between them is lost.
    EXPECT_EQ(g.textos.ColCount(), 6);
    EXPECT_EQ(g.paginas.ColCount(), 7);
    EXPECT_EQ(g.textos.Cell(5, 3), U("End"));
    EXPECT_EQ(g.paginas.Cell(6, 0), U("Euskera [USUARIO]"));
    EXPECT_EQ(g.paginas.Cell(6, 2), U("Thanks"));
    EXPECT_EQ(IdiomasDeCabecera(g.textos, true), QStringList({U("Català"), U("Gallego"), U("Euskera")}));
    EXPECT_EQ(IdiomasDeCabecera(g.textos, false), QStringList({U("Español"), U("Inglés")}));

    // Only user-language columns go: not the number, description or system ones.
    EXPECT_FALSE(SonIdiomasUsuario(g.textos, 0, 0));
    // A range counts as user languages when it contains no other column; 2 to 3 mixes a system one
    // with a user one and is refused.
    EXPECT_FALSE(SonIdiomasUsuario(g.textos, 2, 3));
    EXPECT_FALSE(SonIdiomasUsuario(g.paginas, 1, 1));
    EXPECT_TRUE(SonIdiomasUsuario(g.textos, 3, 4));
    // Gallego from the pages grid: gone from both.
    QuitarIdiomasUsuario(g.textos, g.paginas, true, 5, 5);
    // Column 5 of the pages is column 4 of the texts. The function converts the range according to
    // which grid it came from and deletes from both.
    EXPECT_EQ(g.textos.ColCount(), 5);
    EXPECT_EQ(g.paginas.ColCount(), 6);
    EXPECT_EQ(g.textos.Cell(4, 0), U("Euskera [USUARIO]"));
    EXPECT_EQ(g.paginas.Cell(5, 2), U("Thanks"));
    EXPECT_EQ(g.textos.Cell(5, 0), QString());   // nothing left in the hidden column
    // Català and Euskera from the texts grid.
    QuitarIdiomasUsuario(g.textos, g.paginas, false, 3, 4);
    // The range is now given in columns of the texts grid, 3 and 4, and stands for 4 and 5 in the
    // pages.
    EXPECT_EQ(g.textos.ColCount(), 3);
    EXPECT_EQ(g.paginas.ColCount(), 4);
    EXPECT_EQ(DocumentoTextosUsuario(g.textos, g.paginas, g.t).at("idiomas").as_array().size(), 0u);
}

TEST(TextosSistema, FilasQuitadasYNumeradas)
{
    TCeldasGrid o;
    QList<QStringList> filas;
    for (const char* s : {"a", "b", "c", "d", "e"}) filas << QStringList{U(s), U("Sí"), U("Sí"), U("No")};
    CargaGridObservaciones(filas, o);
    // From header, five rows and a blank one, 7 in total, two go. The copy below shows that the
    // rest are numbered again without a gap and that the blank row keeps an empty number.
    QuitarFilasSistema(o, 2, 3);
    EXPECT_EQ(o.RowCount(), 5);
    EXPECT_EQ(CopiaFilas(o, 1, 4, 0, 1), U("1\ta\r\n2\td\r\n3\te\r\n\t\r\n"));
    QuitarFilasSistema(o, 4, 4);   // the blank row alone
    EXPECT_EQ(o.RowCount(), 5);
    TCeldasGrid g;
    CargaGridIncidencias({{U("x")}, {U("y")}}, g);
    EXPECT_EQ(g.Cell(0, 2), U("502"));
    QuitarFilasSistema(g, 1, 3);   // the selection reaches the blank row
    // The blank row has to remain even when it was selected, since it is where the next incidence
    // is typed; header plus blank row is the smallest grid.
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.Cell(1, 1), QString());
}

TEST(TextosSistema, ComprobacionDeLasFilas)
{
    struct TCaso {
        QStringList fila;   // columns 1 to 7
        QStringList avisos;
    };
    const QString sDes = U("Inci");
    // An empty row gives no message. The type and "Mostrar fuera" are accepted in another case, as
    // with "averiado" and "sí", but CAPI requires the exact "Sí" or "No". "Contestador" does not
    // allow "Mostrar dentro". Messages follow the order type, fuera, dentro and then the three
    // channels, which is not the order of the columns.
    const TCaso casos[] = {
        {{}, {}},
        {{sDes, U("Rechazo"), U("Sí"), U("No"), U("No"), U("sí"), U("Sí")}, {}},
        {{sDes, U("averiado"), U("Sí"), U("No"), U("No"), U("No"), U("No")}, {}},
        {{sDes, U("Contestador"), U("Sí"), U("No"), U("No"), U("No"), U("Sí")}, {U("Inci: Error en \"Mostrar dentro\"")}},
        {{sDes, U("Otro"), U("sí"), U("No"), U("No"), U("Quizá"), U("No")},
         {U("Inci: Error en \"Tipo\""), U("Inci: Error en \"Mostrar fuera\""), U("Inci: Error en \"CAPI\"")}},
        {{sDes},
         {U("Inci: Error en \"Tipo\""), U("Inci: Error en \"Mostrar fuera\""), U("Inci: Error en \"Mostrar dentro\""),
          U("Inci: Error en \"CAPI\""), U("Inci: Error en \"CATI\""), U("Inci: Error en \"CAWI\"")}},
    };
    for (const TCaso& k : casos) {
        TCeldasGrid g;
        CargaGridIncidencias({k.fila}, g);
        EXPECT_EQ(ComprobarIncidencias(g), k.avisos) << k.fila.join(u',').toStdString();
    }
    // Here too the channel columns are exact: "NO" is an error and so is an empty cell, while the
    // complete second row adds no message.
    TCeldasGrid o;
    CargaGridObservaciones({{U("Obs"), U("Sí"), U("NO"), QString()}, {U("Bien"), U("Sí"), U("No"), U("Sí")}}, o);
    EXPECT_EQ(ComprobarObservaciones(o), QStringList({U("Obs: Error en \"CATI\""), U("Obs: Error en \"CAWI\"")}));
}

// ---- the tabs of the options dialog

const QByteArray kConfig = R"J({"cuestionario": {"longx": 800}, "pregunta": {"clasetexto": "Normal", "clasecampo": "Campo"},
  "tablasitems": {"clasepregunta": "A", "clasepie": "B", "clasecol": "C", "clasefil": "D", "clasevar": "E", "clasesubcol": "F"},
  "estilos": [{"id": 1, "nombre": "Normal"}, {"id": 2, "nombre": "Campo"}]})J";

// Fixture for tests that drive the real dialog. It works on a temporary program folder with the
// settings and the four system files, and records messages, answering yes to questions, so no
// window waits for a user. The files must be written before a dialog is shown, because that is
// when they are loaded.
class TabsTextos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears the application hooks first, so that a test starts without an editor or debug
        // switch and sets just those it needs.
        ReiniciarEnlacesApp();
        carpeta.Escribir(QStringLiteral("vorlith.json"), kConfig);
        carpeta.Escribir(QStringLiteral("textos.json"), kSistema);
        carpeta.Escribir(QStringLiteral("textosuser.json"), kUsuario);
        carpeta.Escribir(QStringLiteral("inci.json"), R"J({"incidencias": [{"des": "Rechaza", "tip": 0}]})J");
        carpeta.Escribir(QStringLiteral("observaciones.json"), R"J({"observaciones": [{"des": "Amable"}]})J");
        // A modal dialog would block the run. By default it is answered as cancelled; tests that
        // need it replace this function, and setting it here again also displaces one that refers
        // to a finished test's local variables.
        EstablecerEjecutorModal([](QDialog&) { return int(QDialog::Rejected); });
    }
    void TearDown() override
    {
        ReiniciarAbridores();
        // The hooks set by a test capture its local variables by reference, so they must not
        // outlive it.
        ReiniciarEnlacesApp();
    }
    // Gives the recorded texts in the order they were shown, which several tests compare as a
    // whole.
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }

    TCarpetaProgramaTemporal carpeta;
    TRegistroMensajes mensajes{nResSi};
};

TEST_F(TabsTextos, AbrirEditarYAceptarEscribeLosCuatroArchivos)
{
    TFormValPref dlg;
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    // The cell editors further down receive key presses, so the window has to be shown and active,
    // not merely loaded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    EXPECT_EQ(dlg.gridInfo->Cells(3, 2), U("Enrere"));
    EXPECT_EQ(dlg.GridPagAA->Cells(1, 1), DescripcionPaginaAuto(1));
    EXPECT_EQ(dlg.GridInci->Cells(0, 1), U("501"));
    EXPECT_EQ(dlg.GridObs->Cells(1, 1), U("Amable"));
    // Kept as raw bytes: the check after OK is that the system file was not rewritten, not just
    // that its content is equivalent.
    const QByteArray sTextos = carpeta.Leer(QStringLiteral("textos.json"));

    QStringList recibidos;
    // Stands in for the HTML editor. It notes what it was given, replaces the text and returns
    // true, which the dialog takes as accepted.
    gEnlacesApp.EditarHTML = [&](QString& s, const QString&) {
        recibidos << s;
        s = U("Nou \"text\"");
        return true;
    };
    // Without the debug switch a system column opens nothing.
    dlg.gridInfo->SetCelda(1, 1);
    dlg.gridInfoDblClick();
    dlg.GridPagAA->SetCelda(2, 1);
    dlg.GridPagAADblClick();
    EXPECT_TRUE(recibidos.isEmpty());
    dlg.gridInfo->SetCells(3, 1, U("Dir \"x\"\r\nfi"));
    dlg.gridInfo->SetCelda(3, 1);
    dlg.gridInfoDblClick();
    // On the way to the editor the double quotes are escaped with a backslash and the line break
    // becomes <br>. On the way back the text is stored as the editor returned it.
    EXPECT_EQ(recibidos, QStringList({U("Dir \\\"x\\\"<br>fi")}));
    EXPECT_EQ(dlg.gridInfo->Cells(3, 1), U("Nou \"text\""));
    // This flag concerns the system texts. An edit in a user column leaves it false, and that is
    // what keeps textos.json from being rewritten.
    EXPECT_FALSE(dlg.fModifTextos);

    // An incidence typed into the blank row through its editors, Enter after each.
    dlg.Paginas->setCurrentWidget(dlg.GridInci->parentWidget()->parentWidget()->parentWidget());
    dlg.GridInci->SetCelda(1, 2);
    dlg.EdicionInci->AbrirEditor(dlg.GridInci);
    // The cast gives null for another kind of editor, so the assertion also checks that the
    // description is typed in a line edit and not picked from a list.
    auto* edit = qobject_cast<QLineEdit*>(dlg.EdicionInci->EditorAbierto());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->maxLength(), 1024);
    edit->setText(U("Cuelga"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Enter closes one editor and opens the next column's, so the loop follows the grid from
    // column 2 to 6 without selecting cells itself.
    for (int c = 2; c <= 6; ++c) {
        auto* combo = qobject_cast<QComboBox*>(dlg.EdicionInci->EditorAbierto());
        ASSERT_TRUE(combo) << c;
        EXPECT_EQ(combo->currentIndex(), 0) << c;   // an empty cell: the first item
        // Index 4 of the type list is "Contestador"; index 1 of the other lists is "No".
        combo->setCurrentIndex(c == 2 ? 4 : 1);
        QTest::keyClick(combo, Qt::Key_Return);
    }
    // "Mostrar dentro" of a "Contestador" offers "No" alone.
    auto* dentro = qobject_cast<QComboBox*>(dlg.EdicionInci->EditorAbierto());
    ASSERT_TRUE(dentro);
    EXPECT_EQ(dentro->objectName(), U("Combodentro"));
    EXPECT_EQ(dentro->count(), 1);
    EXPECT_EQ(dentro->currentText(), U("No"));
    QTest::keyClick(dentro, Qt::Key_Return);
    // Enter in the last column completes the row: a new blank row is added, the finished one gets
    // its number and the cursor goes to the description of the new one, ready for the next
    // incidence.
    EXPECT_EQ(dlg.GridInci->RowCount(), 4);
    EXPECT_EQ(dlg.GridInci->Cells(0, 2), U("2"));
    EXPECT_EQ(dlg.GridInci->Col(), 1);
    EXPECT_EQ(dlg.GridInci->Row(), 3);
    // An editor is open again in the new row after that Enter. It is closed before another cell is
    // chosen.
    dlg.EdicionInci->SalirEditor();
    // A type that allows it offers "Sí" too.
    dlg.GridInci->SetCelda(7, 1);
    dlg.EdicionInci->AbrirEditor(dlg.GridInci);
    EXPECT_EQ(qobject_cast<QComboBox*>(dlg.EdicionInci->EditorAbierto())->count(), 2);
    dlg.EdicionInci->SalirEditor();

    dlg.btnAceptarClick();
    ASSERT_TRUE(dlg.fGuardado) << Textos().join(u'|').toStdString();
    EXPECT_EQ(carpeta.Leer(QStringLiteral("textos.json")), sTextos);
    const json::object u = Json(carpeta.Leer(QStringLiteral("textosuser.json")));
    // The file had two texts and now has three, since it is completed from the rows of the system
    // file.
    EXPECT_EQ(u.at("textos").as_array().size(), 3u);
    // The third argument selects the file: false reads the user's texts, true the system's.
    EXPECT_EQ(LeerTextoAutoIdioma(U("Català"), U("txt"), false, 10), U("Nou \"text\""));
    QList<QStringList> filas;
    ASSERT_TRUE(LeerListaSistema(carpeta.Leer(QStringLiteral("inci.json")), true, filas));
    ASSERT_EQ(filas.size(), 2);
    // The number shown in the grid is not part of the row read back; the list starts at the
    // description.
    EXPECT_EQ(filas[1], QStringList({U("Cuelga"), U("Contestador"), U("No"), U("No"), U("No"), U("No"), U("No")}));
}

TEST_F(TabsTextos, ConDepuracionSeReescribeElArchivoDelSistema)
{
    // The debug switch is what makes system columns editable. With it on, the same double-click
    // that did nothing in the previous test opens the editor.
    gEnlacesApp.Depuracion = [] { return true; };
    gEnlacesApp.EditarHTML = [](QString& s, const QString&) {
        s = U("Següent!");
        return true;
    };
    TFormValPref dlg;
    // Calling FormShow directly loads the grids without showing a window, which is enough when no
    // key press or focus is involved.
    dlg.FormShow();
    dlg.GridPagAA->SetCelda(2, 2);
    dlg.GridPagAADblClick();
    // Set by the edit of a system column; without it OK would skip the system file and the change
    // would be lost.
    EXPECT_TRUE(dlg.fModifTextos);
    dlg.btnAceptarClick();
    ASSERT_TRUE(dlg.fGuardado);
    EXPECT_EQ(LeerTextoAutoIdioma(U("Español"), U("pag"), true, 8), U("Següent!"));
    // The whole file is written again from the grids, so a text that was not edited has to be
    // checked too.
    EXPECT_EQ(LeerTextoAutoIdioma(U("Español"), U("txt"), true, 20), U("Anterior"));
}

TEST_F(TabsTextos, UnArchivoIlegibleSeDiceYSeDejaComoEstaba)
{
    // One file is cut short and the other starts an array that does not end. Neither can be
    // parsed, and each must be named in its own message.
    carpeta.Escribir(QStringLiteral("inci.json"), "{roto");
    carpeta.Escribir(QStringLiteral("textosuser.json"), "[1, 2");
    TFormValPref dlg;
    dlg.FormShow();
    EXPECT_EQ(Textos(), QStringList({U("No se ha podido leer el fichero textosuser.json"),
                                     U("No se ha podido leer el fichero inci.json")}));
    // The grid is usable but empty: header and blank row. Saving that state would replace the
    // user's file by an empty list, which is why OK must leave the file out.
    EXPECT_EQ(dlg.GridInci->RowCount(), 2);
    dlg.btnAceptarClick();
    ASSERT_TRUE(dlg.fGuardado);
    // Compared byte for byte, so that the damaged content can still be repaired by hand.
    EXPECT_EQ(carpeta.Leer(QStringLiteral("inci.json")), QByteArray("{roto"));
    EXPECT_EQ(carpeta.Leer(QStringLiteral("textosuser.json")), QByteArray("[1, 2"));
    EXPECT_NE(carpeta.Leer(QStringLiteral("observaciones.json")).indexOf("Amable"), -1);
}

TEST_F(TabsTextos, LaComprobacionDiceCadaFalloYNoEscribe)
{
    TFormValPref dlg;
    dlg.FormShow();
    // A description alone gives six messages, one for the type and five for the yes/no columns.
    // With the wrong CAWI value of the observation they make the seven expected below.
    dlg.GridInci->SetCells(1, 2, U("Sola"));
    dlg.GridObs->SetCells(4, 1, U("Quizá"));
    // A refused row stops the check before the CSS templates are copied
    // and the external files looked for.
    QTemporaryDir otra;
    const QString sCss = otra.filePath(QStringLiteral("mio.css"));
    QFile f(sCss);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("body{}");
    f.close();
    dlg.eficCSS->setText(sCss);
    dlg.MemoExternos->setPlainText(U("<script src='falta.js'></script>"));
    const QByteArray antes = carpeta.Leer(QStringLiteral("inci.json"));
    dlg.btnAceptarClick();
    EXPECT_FALSE(dlg.fGuardado);
    EXPECT_EQ(Textos().size(), 7) << Textos().join(u'|').toStdString();
    EXPECT_EQ(Textos().last(), U("Amable: Error en \"CAWI\""));
    EXPECT_EQ(carpeta.Leer(QStringLiteral("inci.json")), antes);
    // Had the template been copied, the box and the templates folder would show it. Both are
    // checked because OK must have no effect at all when it is refused.
    EXPECT_EQ(dlg.eficCSS->text(), sCss);
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("templates/mio.css"))));
}

TEST_F(TabsTextos, NuevoIdiomaYEliminarIdioma)
{
    TFormValPref dlg;
    dlg.FormShow();
    // Captured by reference in the function below, so that assigning another name later changes
    // what the next opening types.
    QString sDes = U("Español");
    // Plays the user: a first press with no base language is refused, then the second of the two
    // is chosen and accept is pressed again. The result is cancelled unless that press really
    // accepted the dialog.
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* n = qobject_cast<TFormNuevoIdioma*>(&d);
        if (!n) return int(QDialog::Rejected);
        EXPECT_EQ(n->CmbIdiomas->count(), 2);
        EXPECT_EQ(n->CmbIdiomas->currentIndex(), -1);
        n->Edtdescripcion->setText(sDes);
        n->botoAccClick();   // refused: no base chosen
        n->CmbIdiomas->setCurrentIndex(1);
        n->botoAccClick();
        return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    // A description that names a language already there is refused like an empty one.
    dlg.BtnNuevoTextoClick();
    EXPECT_EQ(dlg.gridInfo->ColCount(), 4);
    // One refusal for the missing base and one for the repeated name "Español". The second opening
    // adds one more for the base, which is why the messages are cleared later on.
    EXPECT_EQ(Textos(), QStringList(2, U("Error en la definición del Idioma.")));
    sDes = U("Gallego");
    dlg.BtnNuevoTextoClick();
    ASSERT_EQ(dlg.gridInfo->ColCount(), 5);
    EXPECT_EQ(dlg.gridInfo->Cells(4, 0), U("Gallego [USUARIO]"));
    // The new column starts with the texts of the chosen base, the second language, for the user
    // to translate over.
    EXPECT_EQ(dlg.gridInfo->Cells(4, 1), U("Next"));
    EXPECT_EQ(dlg.GridPagAA->ColWidths(5), 200);
    EXPECT_EQ(dlg.GridPagAA->Cells(5, 1), U("Hello"));

    // A system language in the selection deletes nothing.
    mensajes.mensajes.clear();
    // The numbers are left, top, right and bottom, so this takes columns 2 and 3, one of the
    // system and one of the user.
    dlg.gridInfo->SetSelection({2, 1, 3, 1});
    dlg.BtnBorrarTextoClick();
    EXPECT_EQ(Textos(), QStringList({U("Entre los idiomas seleccionados hay idiomas del sistema. Proceso cancelado")}));
    EXPECT_EQ(dlg.gridInfo->ColCount(), 5);
    dlg.GridPagAA->SetSelection({4, 1, 5, 1});
    dlg.BtnBorrarpagClick();
    // Columns 4 and 5 of the pages are the two user languages. Deleting them from this tab also
    // takes them out of the texts grid.
    EXPECT_EQ(dlg.gridInfo->ColCount(), 3);
    EXPECT_EQ(dlg.GridPagAA->ColCount(), 4);
    dlg.btnAceptarClick();
    ASSERT_TRUE(dlg.fGuardado);
    EXPECT_EQ(Json(carpeta.Leer(QStringLiteral("textosuser.json"))).at("idiomas").as_array().size(), 0u);
}

TEST_F(TabsTextos, NuevoIdiomaSinArchivoDeTextos)
{
    TFormValPref dlg;
    dlg.FormShow();
    // Removed after the dialog has loaded it. The base texts are read from the file when the
    // language is added, so at that point there is nothing to copy.
    QFile::remove(carpeta.Archivo(QStringLiteral("textos.json")));
    EstablecerEjecutorModal([](QDialog& d) {
        auto* n = qobject_cast<TFormNuevoIdioma*>(&d);
        if (!n) return int(QDialog::Rejected);
        n->Edtdescripcion->setText(U("Gallego"));
        n->CmbIdiomas->addItem(U("Español"));
        n->CmbIdiomas->setCurrentIndex(0);
        // Returns accepted without going through the button, so what is tested is the caller and
        // not the checks of the dialog.
        return int(QDialog::Accepted);
    });
    dlg.BtnNuevoTextoClick();
    EXPECT_EQ(mensajes.mensajes.size(), 1);
    // The language is still added, after one message, with empty texts.
    EXPECT_EQ(dlg.gridInfo->ColCount(), 5);
    EXPECT_EQ(dlg.gridInfo->Cells(4, 1), QString());
}

TEST_F(TabsTextos, PegarColumnaYPegarIncidencias)
{
    TFormValPref dlg;
    dlg.FormShow();
    TMisc::EscribirTextoPort(U("uno\r\ndos\r\n"));
    dlg.gridInfo->SetCelda(1, 1);
    dlg.BtnPegarTxtClick();   // a system column without the debug switch
    EXPECT_EQ(dlg.gridInfo->Cells(1, 1), U("Siguiente"));
    dlg.gridInfo->SetCelda(3, 2);
    dlg.BtnPegarTxtClick();
    // Pasting starts at the current row and goes down: "uno" in row 2 and "dos" in row 3.
    EXPECT_EQ(dlg.gridInfo->Cells(3, 2), U("uno"));
    EXPECT_EQ(dlg.gridInfo->Cells(3, 3), U("dos"));
    TMisc::EscribirTextoPort(U("a\tb\r\n"));
    // A tab in the clipboard means more than one column, and the paste is refused before it
    // touches the grid.
    dlg.BtnPegarTxtClick();
    EXPECT_EQ(Textos(), QStringList({U("Solo puede pegar una sola columna")}));
    // Turned on so that the system column in the selection is not the reason for refusing; what
    // remains is that two columns are selected.
    gEnlacesApp.Depuracion = [] { return true; };
    dlg.gridInfo->SetSelection({2, 1, 3, 1});
    dlg.BtnPegarTxtClick();
    EXPECT_EQ(Textos().last(), U("Seleccione una sola columna"));
    gEnlacesApp.Depuracion = nullptr;

    TMisc::EscribirTextoPort(U("\"<b>x</b>\"\tHola\tHolaU\r\n"));
    dlg.GridPagAA->SetCelda(4, 2);
    dlg.BtnPegarPagAAClick();
    // The quoted description is discarded. What follows goes into one cell with its tab, unlike
    // the texts tab, which refuses such a clipboard.
    EXPECT_EQ(dlg.GridPagAA->Cells(4, 2), U("Hola\tHolaU"));

    TMisc::EscribirTextoPort(U("Nueva\tFax\tSí\tSí\tNo\tNo\tNo\r\n"));
    // The selected column does not matter here: rows are pasted from the description on, wherever
    // in the row the cursor is.
    dlg.GridInci->SetCelda(3, 2);
    dlg.btnPegarClick();
    EXPECT_EQ(dlg.GridInci->Cells(1, 2), U("Nueva"));
    EXPECT_EQ(dlg.GridInci->RowCount(), 4);
    // The cursor ends on the new blank row, the index that PegarFilasSistema returns.
    EXPECT_EQ(dlg.GridInci->Row(), 3);
    dlg.GridInci->SetSelection({1, 1, 7, 2});
    dlg.btnCopiarClick();
    EXPECT_EQ(TMisc::LeerTextoPort(), U("Rechaza\tRechazo\tSí\tSí\tNo\tNo\tNo\r\nNueva\tFax\tSí\tSí\tNo\tNo\tNo\r\n"));
    dlg.GridObs->SetSelection({1, 1, 1, 1});
    // Asks before deleting; the recorder answers yes. Header and blank row are left.
    dlg.BtnBorrarObsClick();
    EXPECT_EQ(dlg.GridObs->RowCount(), 2);
    // The observations tab asks the incidences tab's question.
    EXPECT_EQ(mensajes.mensajes.last().sTexto, U("Se van a eliminar las incidencias\n¿Desea continuar?"));
    EXPECT_EQ(mensajes.mensajes.last().sCaption, U("Opciones de sistema"));
}

// Ctrl+C and Ctrl+V in each grid run that tab's copy and paste buttons.
TEST_F(TabsTextos, CtrlCYCtrlVSonLosBotonesDeCadaRejilla)
{
    TFormValPref dlg;
    dlg.FormShow();
    dlg.GridInci->SetSelection({1, 1, 7, 1});
    QTest::keyClick(dlg.GridInci, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(TMisc::LeerTextoPort(), U("Rechaza\tRechazo\tSí\tSí\tNo\tNo\tNo\r\n"));
    dlg.GridInci->SetCelda(1, 2);
    QTest::keyClick(dlg.GridInci, Qt::Key_V, Qt::ControlModifier);
    // The row copied is pasted into the blank one, which proves that copy and paste agree on their
    // columns and that a further blank row is added.
    EXPECT_EQ(dlg.GridInci->Cells(1, 2), U("Rechaza"));
    EXPECT_EQ(dlg.GridInci->RowCount(), 4);

    dlg.GridObs->SetSelection({1, 1, 4, 1});
    QTest::keyClick(dlg.GridObs, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(TMisc::LeerTextoPort(), U("Amable\tSí\tSí\tNo\r\n"));
    dlg.GridObs->SetCelda(1, 2);
    QTest::keyClick(dlg.GridObs, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dlg.GridObs->Cells(1, 2), U("Amable"));

    dlg.gridInfo->SetSelection({3, 1, 3, 2});
    QTest::keyClick(dlg.gridInfo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(TMisc::LeerTextoPort(), U("Següent\r\nEnrere\r\n"));
    dlg.gridInfo->SetCelda(3, 2);
    QTest::keyClick(dlg.gridInfo, Qt::Key_V, Qt::ControlModifier);
    // Two rows copied from row 1 and pasted at row 2 move down by one, so "Enrere" ends in row 3.
    EXPECT_EQ(dlg.gridInfo->Cells(3, 3), U("Enrere"));

    dlg.GridPagAA->SetSelection({4, 1, 4, 1});
    QTest::keyClick(dlg.GridPagAA, Qt::Key_C, Qt::ControlModifier);
    // Compared with the copying function itself, since the text begins with the long description
    // of the page.
    EXPECT_EQ(TMisc::LeerTextoPort(), CopiaFilasPaginas(dlg.GridPagAA->Celdas(), 1, 1, 4, 4));
    dlg.GridPagAA->SetCelda(4, 2);
    QTest::keyClick(dlg.GridPagAA, Qt::Key_V, Qt::ControlModifier);
    // Although the clipboard holds the description as well, just the language text reaches the
    // cell.
    EXPECT_EQ(dlg.GridPagAA->Cells(4, 2), U("Hola"));
}

TEST_F(TabsTextos, NuevoIdiomaCabeYSale)
{
    TFormNuevoIdioma n;
    n.FormShow();
    n.show();
    // Both helpers return the list of what went wrong, so an empty list is a pass and a failure
    // prints the culprits.
    EXPECT_EQ(TextosQueNoCaben(&n), QStringList());
    EXPECT_EQ(SalidasQueFallan(&n), QStringList());
    EXPECT_EQ(n.Edtdescripcion->maxLength(), 50);
}

}   // namespace

// ---- settings templates

namespace {
class Plantillas : public TabsTextos {
protected:
    void SetUp() override
    {
        // The base fixture must run first: it resets the application hooks and prepares the
        // folder.
        TabsTextos::SetUp();
        // Notes the mode it is opened in and answers with a name and a path through the map, as
        // the caller expects. It reads sNombre when called, so a test can change the name, or
        // empty it to simulate a cancel.
        RegistrarDialogo(QStringLiteral("TFormTemplates"), [this](QWidget*, QVariantMap& m) {
            slModos << m.value(QStringLiteral("modo")).toString();
            if (sNombre.isEmpty()) return int(QDialog::Rejected);
            m.insert(QStringLiteral("sNombre"), sNombre);
            m.insert(QStringLiteral("sRuta"), carpeta.Archivo(QStringLiteral("templates/") + sNombre + QStringLiteral(".jtpl")));
            return int(QDialog::Accepted);
        });
    }
    json::object Plantilla() const { return Json(carpeta.Leer(QStringLiteral("templates/") + sNombre + QStringLiteral(".jtpl"))); }
    // Returns a reference into the document passed. Keep that document in a variable: with a
    // temporary, the reference would be left dangling.
    static const json::object& G(const json::object& d, const char* s)
    {
        return d.at("configuracion").as_object().at(s).as_object();
    }

    QString sNombre = U("mia");
    QStringList slModos;
};
}   // namespace

TEST_F(Plantillas, GuardarYAbrir)
{
    TFormValPref dlg;
    dlg.FormShow();
    // Index 3 is the custom resolution, which is what makes the two sizes typed next count.
    dlg.cbRes->setCurrentIndex(3);
    dlg.EdtHorizontal->setText(U("1024"));
    dlg.EdtVertical->setText(U("600"));
    TControlesMetodoPref& cat = dlg.Metodos[0];
    cat.ComboMet->setCurrentText(U("Slider"));
    TControlesMetodoPref& mul = dlg.Metodos[1];
    mul.ComboMet->setCurrentText(U("Botones"));
    mul.ComboVis->setCurrentIndex(1);
    mul.ChkExtra->setChecked(true);
    dlg.MemoPalabras->setPlainText(U("di \"no\"\nuno;dos"));
    const QByteArray sConfig = carpeta.Leer(QStringLiteral("vorlith.json"));
    dlg.btnGuardarClick();
    EXPECT_EQ(slModos, QStringList({U("crear")}));
    EXPECT_EQ(dlg.MemoPalabras->toPlainText(), U("di 'no'\nuno;dos"));
    // Saving a template must not touch the settings file; that happens with OK alone.
    EXPECT_EQ(carpeta.Leer(QStringLiteral("vorlith.json")), sConfig);

    const json::object d = Plantilla();
    const json::object& c = G(d, "cuestionario");
    EXPECT_EQ(c.at("h"), json::value(1024));
    EXPECT_EQ(c.at("v"), json::value(600));
    const json::object& cp = G(d, "campo");
    // A slider is method 16 and its sub-method is written as 0.
    EXPECT_EQ(cp.at("catmet"), json::value("16"));
    EXPECT_EQ(cp.at("catsubmet"), json::value("0"));
    EXPECT_EQ(cp.at("mulmet"), json::value("1"));
    // 1 for the chosen orientation plus 2 for the extra text.
    EXPECT_EQ(cp.at("mulsubmet"), json::value("3"));
    // Written as the number 1 when buttons are chosen and left out otherwise, as the next line
    // shows for the other type.
    EXPECT_EQ(cp.at("mulbotones"), json::value(1));
    EXPECT_FALSE(cp.contains("catbotones"));
    EXPECT_FALSE(cp.contains("catnoscuro"));
    const json::array& est = d.at("configuracion").as_object().at("estilos").as_array();
    ASSERT_EQ(est.size(), 2u);
    EXPECT_EQ(est[1].as_object().at("id"), json::value(2));
    EXPECT_EQ(JLeeTexto(d.at("configuracion").as_object(), "palabras_prohibidas"), U("di 'no';\"uno;dos\""));
    // The questionnaire properties take it through the same check.
    json::value v;
    // Starts empty; on failure it is printed as the reason.
    QString sMensaje;
    EXPECT_TRUE(LeerArchivoPlantilla(carpeta.Archivo(QStringLiteral("templates/mia.jtpl")), v, sMensaje)) << sMensaje.toStdString();

    // Another state, then the template back.
    dlg.cbRes->setCurrentIndex(0);
    // The controls are moved away from the saved values first. Without that, opening a template
    // that did nothing would pass.
    cat.ComboMet->setCurrentText(U("Lista"));
    dlg.MemoPalabras->clear();
    dlg.btnAbrirClick();
    EXPECT_EQ(slModos.last(), U("abrir"));
    EXPECT_EQ(dlg.cbRes->currentIndex(), 3);
    EXPECT_EQ(dlg.EdtHorizontal->text(), U("1024"));
    EXPECT_EQ(dlg.EdtVertical->text(), U("600"));
    // isHidden is used because the dialog was not shown: isVisible would be false for its children
    // whatever their own state.
    EXPECT_FALSE(dlg.PanelRes->isHidden());
    EXPECT_EQ(cat.ComboMet->currentText(), U("Slider"));
    EXPECT_EQ(mul.ComboMet->currentText(), U("Botones"));
    EXPECT_EQ(dlg.MemoPalabras->toPlainText(), U("di 'no'\nuno;dos"));

    dlg.btnBorrarClick();
    EXPECT_EQ(slModos.last(), U("borrar"));
    EXPECT_FALSE(QFileInfo::exists(carpeta.Archivo(QStringLiteral("templates/mia.jtpl"))));
}

TEST_F(Plantillas, ClavesAusentesYPlantillasMalas)
{
    // Writing the file needs the folder, which the fixture does not create.
    QDir().mkpath(carpeta.Archivo(QStringLiteral("templates")));
    carpeta.Escribir(QStringLiteral("templates/mia.jtpl"), R"J({"configuracion": {
      "cuestionario": {"colpregactiva": "1", "colcampoactiva": "2", "colfondo": "3", "transicion": ""},
      "tablasitems": {"colorinterlineado": "0", "estilopregunta": "Tit"},
      "respuesta": {"tipcamp1": "0", "tipcamp3": "1"},
      "campo": {"catmet": "1", "catsubmet": "0", "catbotones": 1, "mulmet": "1", "mulsubmet": "0", "nummetmet": "0",
        "nummetsubmet": "0", "numordmet": "0", "numordsubmet": "0", "alfmet": "0", "alfsubmet": "0"},
      "estilos": [{"id": 9, "nombre": "Con blanco"}]}})J");
    TFormValPref dlg;
    dlg.FormShow();
    // Values that differ from the defaults, so that a control left as it was can be told from one
    // that was reset by the template.
    dlg.SpinInterlineado->setValue(7);
    dlg.EditSepComponentes->setText(U("5"));
    dlg.ChkNeceCampo->setChecked(false);
    dlg.ChkNeceTabla->setChecked(true);
    dlg.cbTransicion->setCurrentIndex(2);
    ASSERT_TRUE(dlg.LeerPlantillaOpciones(carpeta.Archivo(QStringLiteral("templates/mia.jtpl"))));
    EXPECT_EQ(dlg.SpinInterlineado->value(), 2);
    EXPECT_EQ(dlg.EditSepComponentes->text(), U("1"));
    // The two boxes treat a missing key in opposite ways: the field's one becomes checked and the
    // table's one unchecked.
    EXPECT_TRUE(dlg.ChkNeceCampo->isChecked());
    EXPECT_FALSE(dlg.ChkNeceTabla->isChecked());
    EXPECT_EQ(dlg.cbTransicion->currentIndex(), 0);
    // Both types have method 1 and sub-method 0. The "catbotones" key makes the first one buttons;
    // without it the second one gets check boxes.
    EXPECT_EQ(dlg.Metodos[0].ComboMet->currentText(), U("Botones"));
    EXPECT_EQ(dlg.Metodos[1].ComboMet->currentText(), U("Botones de check"));
    ASSERT_EQ(dlg.ilEstilo.size(), 1u);
    // Ids are given again by position, so the 9 of the file becomes 1.
    EXPECT_EQ(dlg.ilEstilo[0].ID, 1);
    // The name is normalized on reading. References to the style have to use the normalized form
    // to find it.
    EXPECT_EQ(dlg.ilEstilo[0].Nombre, NormalizarNombreEstilo(U("Con blanco")));
    EXPECT_EQ(dlg.gridEstilTab->Cells(2, 1), U("Tit"));
    EXPECT_EQ(dlg.gridEstilTab->Cells(2, 2), U("Tit"));   // the footer falls back on the question's style

    // Not JSON, or a key read as a number missing: refused before any control changes.
    for (const QByteArray& b : {QByteArray("no es json"), QByteArray(R"({"configuracion": {"cuestionario": {}}})")}) {
        carpeta.Escribir(QStringLiteral("templates/mala.jtpl"), b);
        mensajes.mensajes.clear();
        // A mark typed before the attempt: if it is still there afterwards, the refused file did
        // not reach the controls.
        dlg.EditLongX->setText(U("321"));
        EXPECT_FALSE(dlg.LeerPlantillaOpciones(carpeta.Archivo(QStringLiteral("templates/mala.jtpl"))));
        EXPECT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(dlg.EditLongX->text(), U("321"));
        EXPECT_EQ(dlg.ilEstilo.size(), 1u);
    }
    // Cancel in the picker: nothing written.
    sNombre.clear();
    dlg.btnGuardarClick();
    // The two files are the good and the bad template written above; a third would mean that the
    // cancelled save wrote something.
    EXPECT_EQ(QDir(carpeta.Archivo(QStringLiteral("templates"))).entryList(QDir::Files).size(), 2);
}

TEST_F(Plantillas, LoQueNoSeEligeNoSeEscribeNiSeConserva)
{
    // Has to exist before the dialog is created and loaded, since the combo must already list it
    // further down.
    carpeta.Escribir(QStringLiteral("informe.dotx"), "x");
    TFormValPref dlg;
    dlg.FormShow();
    // No screen style chosen: no key; a final line break adds no word.
    dlg.cbEstiloPan->setCurrentIndex(-1);
    dlg.MemoPalabras->setPlainText(U("p1\np2\n"));
    dlg.btnGuardarClick();
    json::object d = Plantilla();
    EXPECT_FALSE(G(d, "cuestionario").contains("estilopan"));
    // The memo text ends in a line break, which must not leave a trailing separator or an empty
    // word.
    EXPECT_EQ(JLeeTexto(d.at("configuracion").as_object(), "palabras_prohibidas"), U("p1;p2"));

    // The method keys of the five types, by the table of codes.
    TControlesMetodoPref& cat = dlg.Metodos[0];
    cat.ComboMet->setCurrentText(U("Botones"));
    cat.ComboVis->setCurrentIndex(1);
    cat.ChkExtra->setChecked(true);
    TControlesMetodoPref& mul = dlg.Metodos[1];
    mul.ComboMet->setCurrentText(U("Botones de check"));
    mul.ComboVis->setCurrentIndex(0);
    mul.ChkExtra->setChecked(false);
    mul.ChkNoOscuro->setChecked(true);
    json::object m;
    // Starting from an empty object also checks that the function creates "configuracion" and
    // "campo" by itself.
    dlg.InsertarMetodosjson(m);
    const json::object& cp = G(m, "campo");
    EXPECT_EQ(cp.at("catmet"), json::value("1"));
    EXPECT_EQ(cp.at("catsubmet"), json::value("3"));
    EXPECT_EQ(cp.at("catbotones"), json::value(1));
    EXPECT_FALSE(cp.contains("catnoscuro"));
    EXPECT_EQ(cp.at("mulmet"), json::value("1"));
    EXPECT_EQ(cp.at("mulsubmet"), json::value("0"));
    EXPECT_FALSE(cp.contains("mulbotones"));
    EXPECT_EQ(cp.at("mulnoscuro"), json::value(1));
    // Five types with a method and a sub-method make 10 keys; "catbotones" and "mulnoscuro" make
    // 12. Any other optional key written for a cleared box would show up in this count.
    EXPECT_EQ(cp.size(), 12u);

    // Read back: a template without a Word template clears the choice, and a
    // date text type does not hide the multi-line panel.
    ASSERT_EQ(dlg.ComboPlant->findText(U("informe.dotx")), 0);
    // A template choice is made so that the later -1 proves it was cleared, not that it was empty
    // from the start.
    dlg.ComboPlant->setCurrentIndex(0);
    dlg.ComboTipoTITexto->setCurrentIndex(0);
    ASSERT_FALSE(dlg.PanelMulti->isHidden());
    // A reference into the document, so the edits below change what is written to the file.
    json::object& t = d.at("configuracion").as_object().at("tablasitems").as_object();
    t["tipotexto"] = 1;
    t["tiponormal"] = 1;   // without "metodonormal"
    t.erase("metodonormal");
    d.at("configuracion").as_object().at("cuestionario").as_object().erase("plantilla");
    carpeta.Escribir(QStringLiteral("templates/mia.jtpl"), JsonATextoAscii(d, true));
    ASSERT_TRUE(dlg.LeerPlantillaOpciones(carpeta.Archivo(QStringLiteral("templates/mia.jtpl"))));
    EXPECT_EQ(dlg.ComboTipoTITexto->currentIndex(), 1);
    EXPECT_FALSE(dlg.PanelMulti->isHidden());
    EXPECT_EQ(dlg.ComboPlant->currentIndex(), -1);
    EXPECT_EQ(dlg.ComboMetodoTINormal->count(), 2);
    // The type offers two methods, but the key that chooses one is missing, so none is selected
    // rather than the first.
    EXPECT_EQ(dlg.ComboMetodoTINormal->currentIndex(), -1);
    EXPECT_EQ(dlg.MemoPalabras->toPlainText(), U("p1\np2"));
}

TEST_F(TabsTextos, LasCuatroPestanasCabenConSusDatos)
{
    TFormValPref dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.gridInfo->ColWidths(3), 200);
    EXPECT_EQ(dlg.GridPagAA->ColWidths(0), 34);
    EXPECT_EQ(dlg.GridPagAA->ColWidths(1), 188);
    EXPECT_EQ(dlg.GridPagAA->ColWidths(2), 400);
    // Each cell shows its whole text as its hint.
    EXPECT_EQ(dlg.GridPagAA->model()->index(1, 2).data(Qt::ToolTipRole).toString(), U("Hola<br>amigo"));
    // The pages grid gives its full text as a hint; the incidences grid has none.
    EXPECT_FALSE(dlg.GridInci->model()->index(1, 1).data(Qt::ToolTipRole).isValid());
    for (TAdvStringGrid* g : {dlg.gridInfo, dlg.GridPagAA, dlg.GridInci, dlg.GridObs}) {
        dlg.Paginas->setCurrentWidget(g->parentWidget()->parentWidget()->parentWidget());
        // Lets the pending layout of the page just selected take place, as the check measures the
        // widgets.
        QApplication::processEvents();
        EXPECT_EQ(TextosQueNoCaben(&dlg), QStringList()) << g->objectName().toStdString();
        // Saves a picture of each tab when the variable names a folder; in a normal run nothing is
        // written.
        if (qEnvironmentVariableIsSet("VORLITH_CAPTURAS"))
            dlg.grab().save(QDir(qEnvironmentVariable("VORLITH_CAPTURAS")).filePath(g->objectName() + QStringLiteral(".png")));
    }
}

// After OK a new user language is offered by the study languages dialog and a
// study takes its texts from the written file.
TEST_F(TabsTextos, UnIdiomaNuevoLlegaAlEstudio)
{
    TFormValPref dlg;
    dlg.FormShow();
    EstablecerEjecutorModal([](QDialog& d) {
        auto* n = qobject_cast<TFormNuevoIdioma*>(&d);
        if (!n) return int(QDialog::Rejected);
        n->Edtdescripcion->setText(U("Gallego"));
        n->CmbIdiomas->setCurrentIndex(0);
        return int(QDialog::Accepted);
    });
    dlg.BtnNuevoTextoClick();
    // One text is changed after the copy from the base, so the final list shows both sources: two
    // texts inherited and one edited.
    dlg.gridInfo->SetCells(4, 2, U("Atrás"));
    dlg.btnAceptarClick();
    ASSERT_TRUE(dlg.fGuardado);

    QComboBox cmb;
    TIntegerList fuentes;
    LlenarIdiomasTextosAuto(&cmb, fuentes, QString());
    // Two system languages, the one the user file had and the new one.
    ASSERT_EQ(cmb.count(), 4);
    EXPECT_EQ(cmb.itemText(3), U("Gallego"));
    // This list runs parallel to the combo: for each item it tells which file the texts come from.
    EXPECT_EQ(fuentes[3], nTextosUsuario);

    ReiniciarEstadoEdicion();
    NuevoEstudio(U("Prueba"));
    // The 5 is the language's number within the study; the texts are read back below with the same
    // number.
    CargarTextosAutoIdioma(5, U("Gallego"), true, nTextosUsuario);
    QStringList textos;
    for (const auto& t : DameEstudio()->ilTextosAuto) textos << t->RetornaTxtAuto(5);
    EXPECT_EQ(textos, QStringList({U("Siguiente"), U("Atrás"), U("Fin")}));
}

TEST_F(Plantillas, UnaEscrituraFallidaSeDice)
{
    // A plain file takes the name of the templates folder, so the folder cannot be created and the
    // template cannot be written.
    carpeta.Escribir(QStringLiteral("templates"), "no es una carpeta");
    TFormValPref dlg;
    dlg.FormShow();
    mensajes.mensajes.clear();
    dlg.btnGuardarClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("mia.jtpl"))) << mensajes.mensajes[0].sTexto.toStdString();
    // The system files the same: said, the dialog left open.
    QFile::remove(carpeta.Archivo(QStringLiteral("observaciones.json")));
    // A folder with something inside takes the name of the file, so it can neither be opened for
    // writing nor simply replaced.
    QDir().mkpath(carpeta.Archivo(QStringLiteral("observaciones.json/x")));
    mensajes.mensajes.clear();
    dlg.btnAceptarClick();
    // The dialog must not count as saved after a failed write, or the user would lose the changes
    // without noticing.
    EXPECT_FALSE(dlg.fGuardado);
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(mensajes.mensajes.last().sTexto.contains(U("observaciones.json"))) << mensajes.mensajes.last().sTexto.toStdString();
}
