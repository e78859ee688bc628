// The per-language text grids of incidences, observations, application texts
// and special pages: fills, storing, the HTML editor, copy and paste.
#include "EntornoModulos.h"

#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common/PaginasAuto.h"
#include "dialogs/modules/FRTxtAutoadministradas.h"
#include "dialogs/modules/FRTxtInci.h"
#include "dialogs/modules/FRTxtObs.h"
#include "dialogs/modules/FRTxtPagAutoadministradas.h"
#include "dialogs/modules/RegistroModulos.h"
#include "platform/TAdvStringGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QDir>
#include <QLabel>

namespace {

// These tests cover four dialogs that share the base TFormTextosIdioma: a source language on one
// side, an editable target language on the other, and a hidden key per row. FormShow fills the
// lists and the source column; choosing a target fills its column; OK, or a change of target,
// writes the target column to the study. Incidences and observations are stored by their number,
// application texts and special pages by row position. The fixture builds three languages and a
// few texts, with gaps on purpose.
class TxtIdioma : public EntornoModulos {
public:
    void SetUp() override
    {
        EntornoModulos::SetUp();
        // The languages of the base are dropped so that list positions are known: 0 Español, 1
        // Inglés, 2 Francés, with numbers 1, 2 and 3.
        Est().ListIdiomas.Clear();
        Idioma(1, "Español", false);
        Idioma(2, "Inglés", true);
        Idioma(3, "Francés", false);
        Incidencia(501, {{1, "Rechaza"}, {2, "Refuses"}});
        // Quotes and a line break are here for the HTML editor test, which checks how both are
        // passed on.
        Incidencia(502, {{1, "Dice \"no\"\r\nluego"}});
        // This one has no text in language 2, the default, so its source cell comes up empty.
        Incidencia(503, {{1, "Ocupado"}, {3, "Occupé"}});
        for (int i = 0; i < 3; ++i) {
            auto t = std::make_unique<TTXTAuto>();
            t->id = 100 + i;
            t->GuardaTxtAuto(1, U("texto %1").arg(i + 1));
            t->GuardaTxtAuto(2, U("text %1").arg(i + 1));
            Est().ilTextosAuto.Add(std::move(t));
        }
        // Cleared last, so that a true value later can only come from the dialog under test.
        Est().fModificado = false;
    }
    // The object is handed over with std::move, so the study's list owns it from then on.
    void Idioma(int n, const char* s, bool fDefecto)
    {
        auto i = std::make_unique<TIdiomas>();
        i->nIdioma = n;
        i->sDescripcion = U(s);
        i->fdefecto = fDefecto;
        Est().ListIdiomas.Add(std::move(i));
    }
    void Incidencia(int n, std::initializer_list<std::pair<int, const char*>> textos)
    {
        auto i = std::make_unique<TIncidencia>();
        i->nInci = n;
        for (const auto& [nIdioma, s] : textos) i->GuardaTexto(nIdioma, U(s));
        Est().ListInci.Add(std::move(i));
    }
    // Repeated calls append and start again at id 900: 5 pages and then 25 more give 30 pages with
    // some ids used twice.
    void Paginas(int n)
    {
        for (int i = 0; i < n; ++i) {
            auto t = std::make_unique<TTXTAuto>();
            t->id = 900 - i;   // ids that are no positions
            t->GuardaTxtAuto(1, U("página %1").arg(i + 1));
            Est().ilPagAuto.Add(std::move(t));
        }
    }
    // The first argument is the position in the list, not the incidence number: 0 is incidence
    // 501.
    QString Inci(int i, int nIdioma) { return Est().ListInci[i]->RetornaTexto(nIdioma); }
    // Starts at row 1 to leave out the header, so element i of the list belongs to grid row i + 1.
    static QStringList Columna(const TFormTextosIdioma& f, int c)
    {
        QStringList l;
        for (int r = 1; r < f.gridInfo->RowCount(); ++r) l << f.gridInfo->Cells(c, r);
        return l;
    }
};

}   // namespace

TEST_F(TxtIdioma, AbrirSeleccionaElIdiomaPorDefecto)
{
    TFormTxtInci f;
    f.FormShow();
    EXPECT_EQ(f.windowTitle(), U("Idioma de las incidencias"));
    EXPECT_EQ(f.CmbIdioma1->count(), 3);
    EXPECT_EQ(f.CmbIdioma1->currentIndex(), 1);   // the last fdefecto
    EXPECT_EQ(f.CmbIdioma2->currentIndex(), -1);
    // No target is chosen at the start, and -1 stands for that in nIdioma2.
    EXPECT_EQ(f.nIdioma2, -1);
    EXPECT_EQ(f.gridInfo->RowCount(), 4);
    EXPECT_EQ(Columna(f, 0), QStringList({U("1"), U("2"), U("3")}));
    // Incidences without a text in the source language get an empty cell, not a missing row.
    EXPECT_EQ(Columna(f, 1), QStringList({U("Refuses"), QString(), QString()}));
    // Column 3 carries the number by which OK finds the incidence again.
    EXPECT_EQ(Columna(f, 3), QStringList({U("501"), U("502"), U("503")}));
    EXPECT_EQ(f.gridInfo->RowHeights(0), 23);
    EXPECT_TRUE(f.labelAyuda->text().startsWith(U("Desde esta ventana puedes modificar")));

    // No default language: the first one.
    for (const auto& i : Est().ListIdiomas) i->fdefecto = false;
    TFormTxtObs o;
    o.FormShow();
    EXPECT_EQ(o.windowTitle(), U("Idioma de las observaciones"));
    EXPECT_EQ(o.CmbIdioma1->currentIndex(), 0);
}

TEST_F(TxtIdioma, SinDestinoNadaSeGuarda)
{
    TFormTxtInci f;
    f.FormShow();
    int nEditor = 0;
    // The comma expression counts the call and returns true, so an editor opened by mistake would
    // show both in the count and in the cell.
    gEnlacesApp.EditarHTML = [&](QString&, const QString&) { return ++nEditor, true; };
    // Column 2 is the target. With no target language, the double click, the paste and the store
    // must all do nothing.
    f.gridInfo->SetCelda(2, 1);
    f.gridInfoDblClick();
    TMisc::EscribirTextoPort(U("a\tb\r\n"));
    f.btnPegarClick();
    f.botoAccClick();
    EXPECT_EQ(nEditor, 0);
    EXPECT_EQ(f.gridInfo->Cells(1, 1), U("Refuses"));
    EXPECT_FALSE(Est().fModificado);
    // Having nothing to store is no error: OK still closes with Accepted.
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(TxtIdioma, MismoIdiomaYCambioDeDestino)
{
    TFormTxtInci f;
    f.FormShow();
    f.CmbIdioma2->setCurrentIndex(1);   // same as the source
    // nIdioma2 holds the language's number and not its index in the list: index 1 gives 2.
    EXPECT_EQ(f.nIdioma2, 2);
    EXPECT_EQ(Columna(f, 2), Columna(f, 1));
    f.gridInfo->SetCells(2, 1, U("Refuses!"));
    f.gridInfo->SetCells(2, 2, QString());
    f.CmbIdioma2->setCurrentIndex(2);   // the edited texts go to Inglés first
    // Changing the target writes the current column to the old language before the new one is
    // loaded; otherwise the edits would be lost.
    EXPECT_EQ(Inci(0, 2), U("Refuses!"));
    // For incidences an emptied cell is stored as an empty text.
    EXPECT_EQ(Inci(1, 2), QString());
    EXPECT_TRUE(Est().fModificado);
    EXPECT_EQ(Columna(f, 2), QStringList({QString(), QString(), U("Occupé")}));
    // Cancel does not undo what the change of target has already written.
    f.reject();
    EXPECT_EQ(Inci(0, 2), U("Refuses!"));   // survives Cancel
    EXPECT_EQ(Inci(2, 3), U("Occupé"));
}

TEST_F(TxtIdioma, DescripcionesIgualesSeTomanPorPosicion)
{
    // Two languages now share one description. Looking it up by text would find number 2 first;
    // taking it by list position gives number 3.
    Est().ListIdiomas[2]->sDescripcion = U("Inglés");
    TFormTxtInci f;
    f.FormShow();
    f.CmbIdioma2->setCurrentIndex(2);
    EXPECT_EQ(f.nIdioma2, 3);
    f.gridInfo->SetCells(2, 1, U("Refuse"));
    f.botoAccClick();
    EXPECT_EQ(Inci(0, 3), U("Refuse"));
    EXPECT_EQ(Inci(0, 2), U("Refuses"));
}

TEST_F(TxtIdioma, EditorHTMLRecibeComillasEscapadasYSaltosComoBr)
{
    TFormTxtInci f;
    f.FormShow();
    f.CmbIdioma2->setCurrentIndex(0);
    // The hook works on the string in place: it records what it was given, then leaves the new
    // text there and returns true to accept it.
    QString sRecibido;
    gEnlacesApp.EditarHTML = [&](QString& s, const QString& sClase) {
        sRecibido = s;
        EXPECT_TRUE(sClase.isEmpty());
        s = U("<p>nuevo</p>");
        return true;
    };
    f.gridInfo->SetCelda(2, 2);
    f.gridInfoDblClick();
    // A quote arrives with a backslash before it, and the CRLF pair becomes a single <br>.
    EXPECT_EQ(sRecibido, U("Dice \\\"no\\\"<br>luego"));
    EXPECT_EQ(f.gridInfo->Cells(2, 2), U("<p>nuevo</p>"));
    // A lone line feed is treated like the pair, giving one <br> as well.
    f.gridInfo->SetCells(2, 3, U("a\nb"));
    f.gridInfo->SetCelda(2, 3);
    f.gridInfoDblClick();
    EXPECT_EQ(sRecibido, U("a<br>b"));
    // Cancelled: the cell stays.
    gEnlacesApp.EditarHTML = [](QString& s, const QString&) { return s = U("x"), false; };
    f.gridInfoDblClick();
    EXPECT_EQ(f.gridInfo->Cells(2, 3), U("<p>nuevo</p>"));
    f.botoAccClick();
    EXPECT_EQ(Inci(1, 1), U("<p>nuevo</p>"));
}

TEST_F(TxtIdioma, CopiarYPegar)
{
    TFormTxtInci f;
    f.FormShow();
    f.CmbIdioma2->setCurrentIndex(2);
    // Only the target column is selected, yet the copy holds source and target for both rows. The
    // second line is just a tab, since both its cells are empty.
    f.gridInfo->SetSelection({2, 1, 2, 2});
    f.btnCopiarClick();
    EXPECT_EQ(TMisc::LeerTextoPort(), U("Refuses\t\r\n\t\r\n"));

    // With two fields per line the first goes to the source column and the second to the target,
    // starting at the current row although the current cell is in column 2.
    TMisc::EscribirTextoPort(U("Refuses\tRefuse\r\nx\tNon\r\n"));
    f.gridInfo->SetCelda(2, 1);
    f.btnPegarClick();
    EXPECT_EQ(f.gridInfo->RowCount(), 4);
    EXPECT_EQ(Columna(f, 1), QStringList({U("Refuses"), U("x"), QString()}));
    EXPECT_EQ(Columna(f, 2), QStringList({U("Refuse"), U("Non"), U("Occupé")}));

    // One column fills the source column only, which is never stored.
    TMisc::EscribirTextoPort(U("uno\r\ndos\r\n"));
    f.gridInfo->SetCelda(2, 1);
    f.btnPegarClick();
    EXPECT_EQ(Columna(f, 1), QStringList({U("uno"), U("dos"), QString()}));
    EXPECT_EQ(Columna(f, 2), QStringList({U("Refuse"), U("Non"), U("Occupé")}));

    // Lines past the last row are dropped, the last row keeps the first of them.
    TMisc::EscribirTextoPort(U("a\tA\r\nb\tB\r\nc\tC\r\n"));
    f.gridInfo->SetCelda(2, 3);
    f.btnPegarClick();
    EXPECT_EQ(f.gridInfo->Cells(2, 3), U("A"));
    EXPECT_EQ(f.gridInfo->RowCount(), 4);
    f.botoAccClick();
    EXPECT_EQ(Inci(0, 3), U("Refuse"));
    EXPECT_EQ(Inci(1, 3), U("Non"));
    EXPECT_EQ(Inci(2, 3), U("A"));
    // Spanish was in neither column, so its text is untouched by the store.
    EXPECT_EQ(Inci(0, 1), U("Rechaza"));
}

TEST_F(TxtIdioma, NumeroOcultoSinIncidencia)
{
    TFormTxtInci f;
    f.FormShow();
    f.CmbIdioma2->setCurrentIndex(0);
    // OK looks the incidence up by this column. 999 matches none and "x" is not a number, so both
    // edited rows are skipped without changing other incidences.
    f.gridInfo->SetCells(3, 1, U("999"));
    f.gridInfo->SetCells(2, 1, U("nadie"));
    f.gridInfo->SetCells(3, 2, U("x"));
    f.gridInfo->SetCells(2, 2, U("nadie"));
    f.botoAccClick();
    EXPECT_EQ(Inci(0, 1), U("Rechaza"));
    EXPECT_EQ(Inci(1, 1), U("Dice \"no\"\r\nluego"));
}

TEST_F(TxtIdioma, ObservacionesPorNumero)
{
    // The numbers are out of order on purpose: the rows follow the list, so row 2 is observation 3
    // at position 1.
    for (int n : {7, 3}) {
        auto o = std::make_unique<TObservacion>();
        o->nObs = n;
        o->GuardaTexto(1, U("obs %1").arg(n));
        Est().ListObs.Add(std::move(o));
    }
    TFormTxtObs f;
    f.FormShow();
    EXPECT_EQ(Columna(f, 3), QStringList({U("7"), U("3")}));
    f.CmbIdioma2->setCurrentIndex(1);
    f.gridInfo->SetCells(2, 2, U("obs three"));
    f.botoAccClick();
    EXPECT_EQ(Est().ListObs[1]->RetornaTexto(2), U("obs three"));
    EXPECT_EQ(Est().ListObs[0]->RetornaTexto(2), QString());
}

TEST_F(TxtIdioma, TextosAplicacionPorPosicion)
{
    TFormTxtAutoadministradas f;
    f.FormShow();
    EXPECT_EQ(f.windowTitle(), U("Idioma de los textos de la aplicación"));
    EXPECT_EQ(Columna(f, 3), QStringList({U("100"), U("101"), U("102")}));
    f.CmbIdioma2->setCurrentIndex(2);
    // The hidden id plays no part: row r stores into position r - 1.
    f.gridInfo->SetCells(3, 1, U("102"));
    f.gridInfo->SetCells(2, 1, U("texte 1"));
    // Switching to Inglés stores the French column first, and OK then stores the English one.
    f.CmbIdioma2->setCurrentIndex(1);
    f.gridInfo->SetCells(2, 2, QString());
    f.botoAccClick();
    EXPECT_EQ(Est().ilTextosAuto[0]->RetornaTxtAuto(3), U("texte 1"));
    EXPECT_EQ(Est().ilTextosAuto[2]->RetornaTxtAuto(3), QString());
    EXPECT_EQ(Est().ilTextosAuto[1]->RetornaTxtAuto(2), QString());   // empty stores empty
    EXPECT_EQ(Est().ilTextosAuto[0]->RetornaTxtAuto(2), U("text 1"));
}

TEST_F(TxtIdioma, DescripcionesDeLasPaginas)
{
    // The number in these names is the first page that uses the string: sTok6 starts at page 6 and
    // m13 at page 13. Trailing spaces are part of the expected text, and sTok10 has none.
    const QString sTok2 = U("Se pueden utilizar los tokens: ESTUDIO, INPUTEMAIL, INPUTNOMBRE, SEND, SENDTOTAL, PRINT, PRINTTOTAL, MOSTRARPRINT. ");
    const QString sTok6 = U("Se pueden utilizar los tokens: ESTUDIO. ");
    const QString sTok10 = U("Se pueden utilizar los tokens: ESTUDIO, FINALIZAR, ANTERIOR.");
    const QString sTok26 = U("Se pueden utilizar el token: EMAIL.");
    const QString m1 = U("Los módulos en los que se utiliza esta página son: Wostrel.");
    const QString m2 = U("Los módulos en los que se utiliza esta página son: Fendrel, Wostrel, Tarvik.");
    const QString m7 = U("Los módulos en los que se utiliza esta página son: Fendrel, Wostrel.");
    const QString m10 = U("Los módulos en los que se utiliza esta página son: Fendrel, Tarvik.");
    const QString m13 = U("Los módulos en los que se utiliza esta página son: Fendrel.");
    // Entries are in page order, so page r is entry r - 1. Titles differ in whether they end in a
    // space, and the comparison is exact.
    const struct {
        const char* sTitulo;
        QString sTokens, sModulos;
    } tabla[nPaginasAuto] = {
        {"Instrucciones iniciales.", U("Se pueden utilizar los tokens: INICIAR, CUOTAS, ESTUDIO, BOTONIDIOMAS. "), m1},
        {"Cuota superada. ", sTok2, m2},
        {"Agradecimiento. ", sTok2, m2},
        {"Anulación de entrevista. ", sTok2, m2},
        {"Aplazamiento de entrevista. ", sTok2, m1},
        {"Ayuda general.", sTok6, m2},
        {"Problema en identificador. ", sTok6, m7},
        {"Concurrencia superada. ", sTok6, m7},
        {"Estudio en mantenimiento. ", sTok6, m7},
        {"Fin de entrevista.", sTok10, m10},
        {"Fin de entrevista con contacto. ", U("Se pueden utilizar los tokens: ESTUDIO, FINALIZAR, ANTERIOR, GUARDAR. "), m7},
        {"Fin de entrevista sin contacto. ", sTok10, m7},
        {"Llámame con entrevistadores. ", sTok6, m13},
        {"Llámame sin entrevistadores. ", sTok6, m13},
        {"Llámame a fecha y hora determinada. ", sTok6, m13},
        {"Muestra superada. ", U("Se pueden utilizar los tokens: MUESTRA. "), m2},
        {"Rechazo automático.", sTok10, m10},
        {"Rechazo automático con contacto. ", sTok2, m1},
        {"Rechazo automático sin contacto. ", sTok2, m1},
        {"Cuenta de acceso bloqueada. ", sTok6, m1},
        {"Identificador no disponible. ", sTok6, m1},
        {"Acceso a entrevista proporcionando identificador. ",
         U("Se pueden utilizar los tokens: ESTUDIO, NUMCLAVE, ELINK, INPUTCONTINUAR, BOTONCONTINUAR, BOTONIDIOMAS."), m1},
        {"Acceso a la entrevista validando contra campos definidos en login y password en la tabla auxiliar",
         U("Se pueden utilizar los tokens: ESTUDIO, LOGIN, PASSWORD, BOTONIDIOMAS."), m1},
        {"Incompatibilidad navegador", sTok6, m1},
        {"Desuscripción 1", U("Se pueden utilizar los tokens: ESTUDIO, EMAIL, CAPTCHA, CODIGO, BOTONSOLICITAR."), m1},
        {"Desuscripción 2", sTok26, m1},
        {"Desuscripción 3", sTok26, m1},
    };
    for (int r = 1; r <= nPaginasAuto; ++r) {
        const auto& t = tabla[r - 1];
        // The description has three parts joined by a carriage return: the title in bold, the
        // tokens and the modules.
        EXPECT_EQ(DescripcionPaginaAuto(r), U("<b>") + U(t.sTitulo) + U("</b>\r") + t.sTokens + u'\r' + t.sModulos) << r;
    }
    // Numbers just outside 1 to 27 give an empty description.
    EXPECT_EQ(DescripcionPaginaAuto(0), QString());
    EXPECT_EQ(DescripcionPaginaAuto(28), QString());
}

TEST_F(TxtIdioma, PaginasEspeciales)
{
    Paginas(27);
    TFormTxtPagAutoadministradas f;
    f.FormShow();
    EXPECT_EQ(f.windowTitle(), U("Idioma de los textos de las páginas especiales"));
    EXPECT_EQ(f.gridInfo->RowCount(), 28);
    // This grid has the description in column 1, which moves source, target and id to columns 2, 3
    // and 4.
    EXPECT_EQ(f.gridInfo->Cells(1, 1), DescripcionPaginaAuto(1));
    EXPECT_EQ(f.gridInfo->Cells(1, 27), DescripcionPaginaAuto(27));
    EXPECT_EQ(f.gridInfo->Cells(2, 1), QString());   // Inglés has no page text
    EXPECT_EQ(f.gridInfo->Cells(4, 1), U("900"));
    // Only the description is drawn as HTML. The page texts stay plain text, so their markup can
    // be read and edited.
    EXPECT_EQ(f.gridInfo->TipoColumna(1), TTipoColumnaGrid::Html);
    EXPECT_EQ(f.gridInfo->TipoColumna(2), TTipoColumnaGrid::Texto);
    EXPECT_EQ(f.gridInfo->TipoColumna(3), TTipoColumnaGrid::Texto);
    EXPECT_EQ(f.nIdioma2, -1);
    // The pages have texts in Español only, so the source is moved there from the default Inglés.
    f.CmbIdioma1->setCurrentIndex(0);
    EXPECT_EQ(f.gridInfo->Cells(2, 5), U("página 5"));
    f.CmbIdioma2->setCurrentIndex(0);
    EXPECT_EQ(f.gridInfo->Cells(3, 5), U("página 5"));
    f.gridInfo->SetCells(3, 5, QString());        // empty keeps the stored text
    f.gridInfo->SetCells(3, 6, U("ayuda"));
    f.botoAccClick();
    // Unlike the other grids, where an empty cell is stored as empty, a blank target leaves the
    // page's text in place.
    EXPECT_EQ(Est().ilPagAuto[4]->RetornaTxtAuto(1), U("página 5"));
    EXPECT_EQ(Est().ilPagAuto[5]->RetornaTxtAuto(1), U("ayuda"));
}

TEST_F(TxtIdioma, PaginasCopiaYPegadoDeUnaFila)
{
    Paginas(27);
    TFormTxtPagAutoadministradas f;
    f.FormShow();
    f.CmbIdioma1->setCurrentIndex(0);
    f.CmbIdioma2->setCurrentIndex(0);
    f.gridInfo->SetCells(1, 2, U("<b>Dice \"hola\"</b>\rsegunda"));   // a description holding quotes
    f.gridInfo->SetCells(3, 2, U("destino 2"));
    const QStringList antes = {f.gridInfo->Cells(1, 2), f.gridInfo->Cells(2, 2), f.gridInfo->Cells(3, 2)};
    // Selecting the target cell alone still copies description, source and target.
    f.gridInfo->SetSelection({3, 2, 3, 2});
    f.btnCopiarClick();
    // A field with quotes or line breaks is put in quotes, its inner quotes are doubled, and the
    // carriage return becomes a line feed.
    EXPECT_EQ(TMisc::LeerTextoPort(), U("\"<b>Dice \"\"hola\"\"</b>\nsegunda\"\tpágina 2\tdestino 2\r\n"));
    const QString sCopia = TMisc::LeerTextoPort();
    f.gridInfo->SetCells(3, 2, U("otra"));
    f.gridInfo->SetCelda(3, 2);
    f.btnPegarClick();
    // Pasting reverses both steps, so the line feed inside the quotes is a carriage return again
    // and the doubled quotes are single.
    EXPECT_EQ(QStringList({f.gridInfo->Cells(1, 2), f.gridInfo->Cells(2, 2), f.gridInfo->Cells(3, 2)}), antes);
    // The line break inside the quoted field must not start another row, so row 3 is unchanged.
    EXPECT_EQ(f.gridInfo->Cells(3, 3), U("página 3"));
    // A real description round-trips too.
    f.gridInfo->SetSelection({3, 1, 3, 1});
    f.btnCopiarClick();
    f.gridInfo->SetCells(3, 1, U("x"));
    f.gridInfo->SetCelda(3, 1);
    f.btnPegarClick();
    EXPECT_EQ(f.gridInfo->Cells(1, 1), DescripcionPaginaAuto(1));
    EXPECT_EQ(f.gridInfo->Cells(3, 1), U("página 1"));
}

TEST_F(TxtIdioma, PaginasMenosOMasDe27)
{
    Paginas(5);
    {
        TFormTxtPagAutoadministradas f;
        f.FormShow();
        EXPECT_EQ(f.gridInfo->RowCount(), 6);
        EXPECT_EQ(f.gridInfo->Cells(1, 5), DescripcionPaginaAuto(5));
    }
    // Added to the 5 pages already there, this makes 30, or 31 rows with the header.
    Paginas(25);
    TFormTxtPagAutoadministradas f;
    f.FormShow();
    EXPECT_EQ(f.gridInfo->RowCount(), 31);
    EXPECT_EQ(f.gridInfo->Cells(1, 27), DescripcionPaginaAuto(27));
    // Descriptions end at page 27; later pages are listed with an empty one.
    EXPECT_EQ(f.gridInfo->Cells(1, 28), QString());
    f.CmbIdioma2->setCurrentIndex(1);
    f.gridInfo->SetCells(3, 30, U("última"));
    f.botoAccClick();
    // Row 30 is stored at position 29, so pages without a description can be edited as well.
    EXPECT_EQ(Est().ilPagAuto[29]->RetornaTxtAuto(2), U("última"));
}

TEST_F(TxtIdioma, ListasSobreLasCabeceras)
{
    Paginas(3);
    TFormTxtPagAutoadministradas p;
    TFormTxtInci f;
    // The casts give the list one common element type, the base class, which a braced list of
    // different pointers would not have.
    for (TFormTextosIdioma* d : {static_cast<TFormTextosIdioma*>(&f), static_cast<TFormTextosIdioma*>(&p)}) {
        d->FormShow();
        d->show();
        // Lets pending layout events run before positions are compared.
        QApplication::processEvents();
        // The description column of the pages dialog pushes its language lists one column to the
        // right.
        const int c1 = d == &p ? 2 : 1;
        // The list covers its header cell except for one pixel at the right and at the bottom, so
        // a header of 23 leaves a height of 22.
        EXPECT_EQ(d->CmbIdioma1->geometry(), d->gridInfo->CellRectEn(d->gridInfo, c1, 0).adjusted(0, 0, -1, -1));
        EXPECT_EQ(d->CmbIdioma2->geometry(), d->gridInfo->CellRectEn(d->gridInfo, c1 + 1, 0).adjusted(0, 0, -1, -1));
        EXPECT_TRUE(d->CmbIdioma2->isVisible());
        EXPECT_TRUE(d->gridInfo->horizontalHeader()->isVisible());
        EXPECT_EQ(d->CmbIdioma1->height(), 22);
        EXPECT_EQ(TextosQueNoCaben(d), QStringList()) << d->objectName().toStdString();
        EXPECT_EQ(SalidasQueFallan(d), QStringList()) << d->objectName().toStdString();
        if (qEnvironmentVariableIsSet("VORLITH_CAPTURAS") && d == &p)
            d->grab().save(QDir(qEnvironmentVariable("VORLITH_CAPTURAS")).filePath(QStringLiteral("TxtPagAuto.png")));
    }
    TFormTxtObs o;
    TFormTxtAutoadministradas a;
    for (TFormTextosIdioma* d : {static_cast<TFormTextosIdioma*>(&o), static_cast<TFormTextosIdioma*>(&a)}) {
        d->FormShow();
        d->show();
        EXPECT_EQ(TextosQueNoCaben(d), QStringList());
        EXPECT_EQ(SalidasQueFallan(d), QStringList());
    }
}

TEST_F(TxtIdioma, AbridoresRegistrados)
{
    RegistrarDialogosModulos();
    QStringList abiertos;
    // The runner receives the dialog in place of a modal loop, notes its name and returns at once,
    // so nothing waits for a user.
    EstablecerEjecutorModal([&](QDialog& d) {
        abiertos << d.objectName();
        if (auto* t = qobject_cast<TFormTextosIdioma*>(&d)) {
            // An unfilled list would have index -1, so this shows that the dialog was already
            // filled when the runner got it.
            EXPECT_GE(t->CmbIdioma1->currentIndex(), 0);
        }
        return int(QDialog::Rejected);
    });
    for (const char* s : {"TFormTxtInci", "TFormTxtObs", "TFormTxtAutoadministradas", "TFormTxtPagAutoadministradas"})
        AbrirDialogo(U(s));
    // The openers are registered under the class names with their T, while the dialogs' object
    // names have none.
    EXPECT_EQ(abiertos, QStringList({U("FormTxtInci"), U("FormTxtObs"), U("FormTxtAutoadministradas"),
                                     U("FormTxtPagAutoadministradas")}));
}
