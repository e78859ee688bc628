// The translation grid's exchange: the two copy texts, the paste reader and
// its writing down the rows, the export grid, a sheet's headings and the
// import of one column; then the dialog's copy and paste buttons.
#include "EstudioTraduccion.h"

#include "common/Misc.h"
#include "languages/FRTraduccion.h"
#include "languages/FilasTraduccion.h"
#include "languages/IntercambioTraduccion.h"
#include "platform/CeldasGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

TCeldasGrid UnaFila(const QString& sDefecto, const QString& sTraduccion)
{
    TCeldasGrid g(5, 2);
    g.SetCell(nColLinea, 1, QStringLiteral("1"));
    g.SetCell(nColUbicacion, 1, QStringLiteral("Protocolo"));
    g.SetCell(nColTipo, 1, QStringLiteral("Etiqueta"));
    g.SetCell(nColDefecto, 1, sDefecto);
    g.SetCell(nColTraduccion, 1, sTraduccion);
    return g;
}

struct TCasoCopia {
    const char* sTexto;
    const char* sCopiar;      // the text as "Copiar" writes it
    const char* sSeleccion;   // and as "Copiar seleccion actual" does
};

const TCasoCopia aCopias[] = {
    {"", " ", " "},
    {"Di \"hola\"", "Di \"\"hola\"\"", "Di \"\"hola\"\""},
    {"<SCRIPT src=x></Script>", "<##scp## src=x><##/scp##>", "<SCRIPT src=x></Script>"},
    {"<table><TaBlE></table>", "<##table##><##table##><##/table##>", "<table><TaBlE></table>"},
    {"a\nb", "ab", "ab"},
    {"uno<br>dos", "uno<br>dos", "\"uno\ndos\""},
    {"uno<BR>dos", "uno<BR>dos", "uno<BR>dos"},
    {"a<br>b<BR>\"c\"", "a<br>b<BR>\"\"c\"\"", "\"a\nb\n\"\"c\"\"\""},
};

}   // namespace

TEST(CopiaTraduccion, LasDosFormas)
{
    for (const auto& k : aCopias) {
        const QString s = QString::fromUtf8(k.sTexto);
        const TCeldasGrid g = UnaFila(s, s);
        const QString sC = QString::fromUtf8(k.sCopiar), sS = QString::fromUtf8(k.sSeleccion);
        EXPECT_EQ(TextoCopiar(g, {1}), QStringLiteral("1\tProtocolo\tEtiqueta\t") + sC + u'\t' + sC + QStringLiteral("\r\n")) << k.sTexto;
        EXPECT_EQ(TextoCopiarSeleccion(g, {1}), sS + u'\t' + sS + QStringLiteral("\r\n")) << k.sTexto;
    }
    // An empty translation ends its line with a tab, a blank and CR LF.
    EXPECT_TRUE(TextoCopiar(UnaFila(QStringLiteral("x"), QString()), {1}).endsWith(QStringLiteral("\t \r\n")));
    // Rows in the order given, one line each.
    TCeldasGrid g(5, 4);
    for (int r = 1; r < 4; ++r) g.SetCell(nColTraduccion, r, QString::number(r));
    EXPECT_EQ(TextoCopiarSeleccion(g, {3, 1}), QStringLiteral(" \t3\r\n \t1\r\n"));
}

TEST(PegadoTraduccion, Lector)
{
    const struct {
        const char* sTexto;
        QStringList slValores;
    } aCasos[] = {
        {"", {}},
        {"Hola\r\n", {"Hola"}},
        // Text after the last CR LF is not pasted.
        {"Hola", {}},
        {"uno\r\ndos", {"uno"}},
        {"uno\r\n\r\n", {"uno", ""}},
        {"a\tb\tc\r\n", {"b\tc"}},
        {"\"x\ny\"\r\n", {"x<br>y"}},
        {"Di \"\"hola\"\"\r\n", {"Di \"hola\""}},
        {"Di \"hola\r\n", {"Di hola"}},
        {"<##SCP## a><##/scp##><##table##><##/TABLE##>\r\n", {"<script a></script><table></table>"}},
        {"a chr(10) b CHR(10)\r\n", {"a <br> b <br>"}},
        // Czech and Slovak letters stay as they are.
        {"Ďábel ďobře \"\"Ď\"\"\r\nĎ\tď\r\n", {"Ďábel ďobře \"Ď\"", "ď"}},
        {"1\tProtocolo\tEtiqueta\tDef\tTrad\r\n", {"Protocolo\tEtiqueta\tDef\tTrad"}},
    };
    for (const auto& k : aCasos) EXPECT_EQ(ValoresPegado(QString::fromUtf8(k.sTexto)), k.slValores) << k.sTexto;
}

TEST(PegadoTraduccion, LasCopiasVuelvenConElPegado)
{
    for (const auto& k : aCopias) {
        const QString s = QString::fromUtf8(k.sTexto);
        if (s.contains(u'\n') || s.isEmpty()) continue;   // line feeds are not copied; an empty text copies as a blank
        const TCeldasGrid g = UnaFila(QStringLiteral("d"), s);
        // Every "<br>" of a quoted cell comes back in lower case.
        QString sEsperado = s;
        if (s.contains(QLatin1String("<br>"))) sEsperado.replace(QStringLiteral("<br>"), QStringLiteral("<br>"), Qt::CaseInsensitive);
        EXPECT_EQ(ValoresPegado(TextoCopiarSeleccion(g, {1})), QStringList{sEsperado}) << k.sTexto;
        const QStringList sl = ValoresPegado(TextoCopiar(g, {1}));
        ASSERT_EQ(sl.size(), 1);
        // A full line pastes everything after its first tab; the tags come back in lower case.
        EXPECT_EQ(sl[0].section(u'\t', 3).toLower(), s.toLower()) << k.sTexto;
    }
}

TEST(PegadoTraduccion, BajaPorLasFilasYParaEnLaUltima)
{
    TCeldasGrid g(5, 8);
    const std::vector<int> filas = {1, 2, 4, 5, 7};   // the rows shown
    EXPECT_EQ(PegarValores(g, filas, 1, {"a", "b"}), 2);
    EXPECT_EQ(g.Cell(nColTraduccion, 2), QStringLiteral("a"));
    EXPECT_EQ(g.Cell(nColTraduccion, 3), QString());
    EXPECT_EQ(g.Cell(nColTraduccion, 4), QStringLiteral("b"));
    // Started on the last row, each line replaces the one before.
    EXPECT_EQ(PegarValores(g, filas, 4, {"x", "y", "z"}), 4);
    EXPECT_EQ(g.Cell(nColTraduccion, 7), QStringLiteral("z"));
    EXPECT_EQ(PegarValores(g, filas, 3, {"p", "q", "r"}), 4);
    EXPECT_EQ(g.Cell(nColTraduccion, 5), QStringLiteral("p"));
    EXPECT_EQ(g.Cell(nColTraduccion, 7), QStringLiteral("r"));
    EXPECT_EQ(PegarValores(g, filas, 3, {}), 3);
}

TEST(HojaTraduccion, CabecerasEImportacion)
{
    TCeldasGrid hoja(7, 3);
    const char* aCab[] = {"Línea", "Ubicación", "Tipo", "", "English", " ", "Deutsch"};
    for (int c = 0; c < 7; ++c) hoja.SetCell(c, 0, QString::fromUtf8(aCab[c]));
    const QList<TCabeceraHoja> l = CabecerasHoja(hoja);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].sTexto, QStringLiteral("English"));
    EXPECT_EQ(l[0].nColumna, 4);
    EXPECT_EQ(l[1].sTexto, QStringLiteral("Deutsch"));
    EXPECT_EQ(l[1].nColumna, 6);
    EXPECT_TRUE(CabecerasHoja(TCeldasGrid(0, 0)).isEmpty());
    // The heading of column D comes first when it is not blank.
    hoja.SetCell(3, 0, QStringLiteral("Idioma por defecto: Español"));
    const QList<TCabeceraHoja> conD = CabecerasHoja(hoja);
    ASSERT_EQ(conD.size(), 3);
    EXPECT_EQ(conD[0].sTexto, QStringLiteral("Idioma por defecto: Español"));
    EXPECT_EQ(conD[0].nColumna, 3);
    EXPECT_EQ(conD[1].nColumna, 4);
    // Rows past the sheet's end keep their translation; an empty cell empties.
    hoja.SetCell(6, 1, QStringLiteral(" Eins "));
    TCeldasGrid filas(5, 5);
    for (int r = 1; r < 5; ++r) filas.SetCell(nColTraduccion, r, QStringLiteral("antes"));
    ImportarColumna(hoja, 6, filas);
    EXPECT_EQ(filas.Cell(nColTraduccion, 1), QStringLiteral(" Eins "));
    EXPECT_EQ(filas.Cell(nColTraduccion, 2), QString());
    EXPECT_EQ(filas.Cell(nColTraduccion, 3), QStringLiteral("antes"));
    EXPECT_EQ(filas.Cell(nColTraduccion, 0), QString());
}

class ExportacionTraduccion : public trad::TEntorno {};

TEST_F(ExportacionTraduccion, CadaIdiomaEnSuColumnaConLosTextosGuardados)
{
    TCeldasGrid filas(5, 2);
    bool fRegla = false;
    CargarIdiomaDefecto(filas, QStringLiteral("Español"), fRegla);
    DameEstudio()->GuardaProtocolo(2, QStringLiteral("Protocol"));
    DameEstudio()->ListObs[0]->GuardaTexto(3, QStringLiteral("Bemerkung"));
    filas.SetCell(nColTraduccion, 1, QStringLiteral("not stored"));
    TCeldasGrid exp;
    int nPasos = 0;
    RejillaExportacion(filas, exp, {QStringLiteral("English"), QStringLiteral("Deutsch")}, {2, 3}, [&] { ++nPasos; });
    EXPECT_EQ(nPasos, 2 * (filas.RowCount() - 1));
    EXPECT_EQ(exp.RowCount(), filas.RowCount());
    EXPECT_EQ(exp.ColCount(), 6);
    EXPECT_EQ(exp.FixedCols(), 3);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(exp.Cell(c, 0), filas.Cell(c, 0));
    EXPECT_EQ(exp.Cell(4, 0), QStringLiteral("English"));
    EXPECT_EQ(exp.Cell(5, 0), QStringLiteral("Deutsch"));
    EXPECT_EQ(exp.Cell(4, 1), QStringLiteral("Protocol"));
    EXPECT_EQ(exp.Cell(5, 1), QString());
    const int nObs = filas.RowCount() - 2;
    EXPECT_EQ(exp.Cell(5, nObs), QStringLiteral("Bemerkung"));
    for (int r = 1; r < filas.RowCount(); ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(exp.Cell(c, r), filas.Cell(c, r));
}

class PortapapelesTraduccion : public trad::TEntorno {
protected:
    static std::unique_ptr<TFormTraduccion> Abrir() { return trad::AbrirTraduccion(); }
};

TEST_F(PortapapelesTraduccion, CopiarYPegarEnLaRejilla)
{
    auto d = Abrir();
    TAdvStringGrid* g = d->gridInfo;
    // "Copiar": every row shown, one line each.
    d->btnCopiarClick();
    EXPECT_EQ(TMisc::LeerTextoPort().count(QStringLiteral("\r\n")), g->RowCount() - 1);
    // A paste of one word into row 5 changes only row 5; row 6 becomes current.
    g->SetCelda(4, 5);
    TMisc::EscribirTextoPort(QStringLiteral("Reject\r\n"));
    d->btnPegarClick();
    EXPECT_EQ(g->Cells(4, 5), QStringLiteral("Reject"));
    EXPECT_TRUE(g->Cells(4, 6).isEmpty());
    EXPECT_EQ(g->Row(), 6);
    EXPECT_EQ(d->nFila, 6);
    // The box is committed first; nothing happens without text.
    d->Edit->setPlainText(QStringLiteral("typed"));
    TMisc::EscribirTextoPort(QString());
    d->btnPegarClick();
    EXPECT_EQ(g->Cells(4, 6), QString());
    // The line without a final CR LF is not pasted.
    TMisc::EscribirTextoPort(QStringLiteral("a\r\nb"));
    d->btnPegarClick();
    EXPECT_EQ(g->Cells(4, 6), QStringLiteral("a"));
    EXPECT_EQ(g->Cells(4, 7), QString());
    EXPECT_EQ(g->Row(), 7);
    // With a filter the paste runs down the rows shown.
    d->cbmostrar->setCurrentIndex(1);
    d->cbmostrarChange();
    g->SetCelda(4, g->FilaReal(1));
    const int r1 = g->FilaReal(1), r2 = g->FilaReal(2);
    TMisc::EscribirTextoPort(QStringLiteral("x\r\ny\r\n"));
    d->btnPegarClick();
    EXPECT_EQ(g->Cells(4, r1), QStringLiteral("x"));
    EXPECT_EQ(g->Cells(4, r2), QStringLiteral("y"));
    // "Copiar seleccion actual": the selected rows.
    d->cbmostrar->setCurrentIndex(0);
    d->cbmostrarChange();
    g->SetSelection({4, 6, 4, 7});
    d->btnCopiarSelClick();
    EXPECT_EQ(TMisc::LeerTextoPort(), TextoCopiarSeleccion(g->Celdas(), {6, 7}));
    // A paste on the last row ends with its last line there.
    const int nUltima = g->RowCount() - 1;
    g->SetCelda(4, nUltima);
    TMisc::EscribirTextoPort(QStringLiteral("p\r\nq\r\nr\r\n"));
    d->btnPegarClick();
    EXPECT_EQ(g->Cells(4, nUltima), QStringLiteral("r"));
    EXPECT_EQ(g->Row(), nUltima);
    EXPECT_EQ(d->Edit->toPlainText(), QStringLiteral("r"));
}
