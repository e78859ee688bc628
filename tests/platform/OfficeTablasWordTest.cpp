// The document's tables from grids: blocks, each builder's widths, styles,
// rows and nested code rows, read back from the written document.
#include "EntornoOffice.h"

#include "platform/CeldasGrid.h"
#include "platform/PaqueteZip.h"
#include "platform/TMsWord.h"
#include "model/TTXT.h"
#include "model/TTablaItems.h"

namespace {

// nCols columns (nFijas fixed) and nFilas rows; cell (c, r) reads "c.r".
TCeldasGrid Rejilla(int nCols, int nFilas, int nFijas = 1)
{
    TCeldasGrid g(nCols, nFilas);
    g.SetFixedCols(nFijas);
    g.SetFixedRows(1);
    for (int r = 0; r < nFilas; ++r)
        for (int c = 0; c < nCols; ++c) g.SetCell(c, r, QStringLiteral("%1.%2").arg(c).arg(r));
    return g;
}

class TablasWord : public EntornoOffice {
protected:
    TMsWord w;
    void SetUp() override
    {
        EntornoOffice::SetUp();
        w.NuevoDoc();
        for (const char* s : {"Fila", "Celda", "Cabecera", "RespuestaTexto", "Pregunta"}) w.AnyadirEstiloParrafo(U(s));
    }
    TDocumentoLeido Leer()
    {
        EXPECT_TRUE(w.GuardarDoc(Ruta(QStringLiteral("t.docx")))) << w.sError.toStdString();
        TDocumentoLeido d;
        QString e;
        EXPECT_TRUE(LeerDocumentoWord(Ruta(QStringLiteral("t.docx")), d, e)) << e.toStdString();
        return d;
    }
    QByteArray Xml()
    {
        QFile f(Ruta(QStringLiteral("t.docx")));
        TPaqueteZipLectura z;
        QString e;
        QByteArray b;
        if (f.open(QIODevice::ReadOnly) && z.Abrir(f.readAll(), e)) z.Leer("word/document.xml", b, e);
        return b;
    }
};

}   // namespace

TEST_F(TablasWord, BloquesDeLasRejillasAnchas)
{
    // 3 columns, 1 fixed: one table of 3 columns.
    ASSERT_TRUE(w.ExportarTabla(Rejilla(3, 2)));
    // 1 fixed and 20 data columns: two tables of 15, the second with the
    // last eight cells of each row empty.
    ASSERT_TRUE(w.ExportarTabla(Rejilla(21, 2)));
    // The item table's block is 25 wide: one table of 21 columns.
    TTablaitems ti;
    ASSERT_TRUE(w.ExportarTablaItems(Rejilla(21, 2), ti, false));
    const TDocumentoLeido d = Leer();
    ASSERT_EQ(d.tablas.size(), 4u);
    EXPECT_EQ(d.tablas[0].celdas[1], (std::vector<QString>{U("0.1"), U("1.1"), U("2.1")}));
    ASSERT_EQ(d.tablas[1].celdas[0].size(), 15u);
    EXPECT_EQ(d.tablas[1].celdas[0][14], U("14.0"));
    ASSERT_EQ(d.tablas[2].celdas[0].size(), 15u);
    EXPECT_EQ(d.tablas[2].celdas[0][0], U("0.0"));
    EXPECT_EQ(d.tablas[2].celdas[0][1], U("15.0"));
    EXPECT_EQ(d.tablas[2].celdas[0][6], U("20.0"));
    EXPECT_EQ(d.tablas[2].celdas[0][7], QString());
    EXPECT_EQ(d.tablas[3].celdas[0].size(), 21u);
    // The first column of ExportarTabla is 100 points wide.
    EXPECT_TRUE(Xml().contains("<w:tcW w:w=\"2000\" w:type=\"dxa\"/>"));
}

TEST_F(TablasWord, TextosAlrededorDeUnCampo)
{
    TCeldasGrid g = Rejilla(3, 2);
    g.SetCell(1, 0, U("arriba~|SALTO|~segunda"));
    g.SetCell(2, 1, U("con\r\nretorno"));
    ASSERT_TRUE(w.ExportarTextosAux(g, 1, 1, U("[respuesta]"), {30, 40, 30}, false));
    // An empty answer leaves the cell as the grid had it.
    ASSERT_TRUE(w.ExportarTextosAux(g, 1, 1, QString(), {}, true));
    // More than 15 code items: the second block follows in the same table, no marker.
    ASSERT_TRUE(w.ExportarTextosAux(Rejilla(17, 1), 0, 0, QString(), {}, true));
    // An answer cell outside the grid: the table still goes out, unchanged.
    ASSERT_TRUE(w.ExportarTextosAux(Rejilla(2, 1), 4, 0, U("[fuera]"), {}, true));
    EXPECT_TRUE(mensajes.empty());
    const TDocumentoLeido d = Leer();
    ASSERT_EQ(d.tablas.size(), 4u);
    EXPECT_EQ(d.tablas[0].celdas[0][1], U("arriba\nsegunda"));
    EXPECT_EQ(d.tablas[0].celdas[1][1], U("[respuesta]"));
    EXPECT_EQ(d.tablas[0].celdas[1][2], U("con retorno"));
    EXPECT_FALSE(d.tablas[0].fBordes);
    EXPECT_EQ(d.tablas[1].celdas[1][1], U("1.1"));
    EXPECT_EQ(d.tablas[2].celdas.size(), 2u);
    EXPECT_EQ(d.tablas[2].celdas[1][1], U("15.0"));
    EXPECT_EQ(d.tablas[3].celdas[0], (std::vector<QString>{U("0.0"), U("1.0")}));
    EXPECT_FALSE(Xml().contains("@@@"));
    EXPECT_EQ(Xml().count("<w:cantSplit/>"), 7);

    // Registered tables are made as wide as the text at the end.
    w.AplicarAutoFitVentana();
    EXPECT_TRUE(w.GuardarDoc(Ruta(QStringLiteral("t.docx"))));
    EXPECT_EQ(Xml().count("<w:tblW w:w=\"5000\" w:type=\"pct\"/>"), 4);
    // With an empty registry it does nothing.
    w.AplicarAutoFitVentana();

    // A missing style is reported with the member's prefix.
    TMsWord sin;
    sin.NuevoDoc();
    EXPECT_FALSE(sin.ExportarTextosAux(g, 1, 1, U("x"), {}, true));
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_TRUE(mensajes[0].sTexto.startsWith(U("Error en ExportarTextosAux: "))) << mensajes[0].sTexto.toStdString();
}

TEST_F(TablasWord, CampoHorizontalConSusCodigos)
{
    ASSERT_TRUE(w.ExportarVarHorizontal(Rejilla(3, 2), 1, 1, QString(), {20, 50, 30}, true, {U("1 Sí"), U("2~|SALTO|~No")}));
    const TDocumentoLeido d = Leer();
    ASSERT_EQ(d.tablas.size(), 1u);
    EXPECT_EQ(d.tablas[0].nAnidadas, 1);
    const QByteArray x = Xml();
    EXPECT_TRUE(x.contains("<w:tcW w:w=\"2500\" w:type=\"pct\"/>"));   // 50 %
    EXPECT_TRUE(x.contains("<w:t xml:space=\"preserve\">2</w:t></w:r><w:r><w:br/>") ||
                x.contains("<w:t xml:space=\"preserve\">2</w:t><w:br/>"));
}

TEST_F(TablasWord, TablaDeItems)
{
    TTablaitems ti;
    ti.Porcent = 30;
    // 5 data columns with 30 % for the rows: 14 % each.
    ASSERT_TRUE(w.ExportarTablaItems(Rejilla(6, 3), ti, false));
    // 3 data columns share 70 % unrounded: 23.33 % each.
    ASSERT_TRUE(w.ExportarTablaItems(Rejilla(4, 2), ti, false));
    // Two sub-tables of 3 and 2 codes: a heading row over their columns.
    for (int k : {3, 2}) {
        auto s = std::make_unique<TSubTablaitems>();
        GuardaTxt(s->ilDescrip, 1, k == 3 ? U("Marcas") : U("Uso"));
        for (int i = 0; i < k; ++i) s->Codigos.Add(std::make_unique<TTXTTICod>());
        ti.ilSubtablas.Add(std::move(s));
    }
    TCeldasGrid g = Rejilla(6, 2);
    g.SetCell(0, 1, U("fila¬segunda"));
    ASSERT_TRUE(w.ExportarTablaItems(g, ti, false));
    const TDocumentoLeido d = Leer();
    ASSERT_EQ(d.tablas.size(), 3u);
    EXPECT_EQ(d.tablas[0].celdas.size(), 3u);   // one sub-table at most: no heading row
    EXPECT_TRUE(Xml().contains("<w:tcW w:w=\"700\" w:type=\"pct\"/>"));
    EXPECT_TRUE(Xml().contains("<w:tcW w:w=\"1167\" w:type=\"pct\"/>"));
    EXPECT_EQ(d.tablas[2].celdas[0], (std::vector<QString>{U(""), U("Marcas"), U("Uso")}));
    EXPECT_EQ(d.tablas[2].spans[0], (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(d.tablas[2].celdas[2][0], U("fila\nsegunda"));
}

TEST_F(TablasWord, IncidenciasObservacionesYOtras)
{
    w.InsSaltoSeccion(2);
    TCeldasGrid inc(3, 2);
    inc.SetCell(0, 0, U("1"));
    inc.SetCell(1, 0, U("Rechazo"));
    ASSERT_TRUE(w.ExportarIncidencias(inc));
    ASSERT_TRUE(w.ExportarObservaciones1(Rejilla(2, 2)));
    TCeldasGrid caja(1, 1);
    caja.SetCell(0, 0, U(" "));
    ASSERT_TRUE(w.ExportarObservaciones(caja));
    ASSERT_TRUE(w.ExportarOtrasTablas(Rejilla(2, 2), U("Pregunta")));
    EXPECT_FALSE(w.ExportarOtrasTablas(Rejilla(2, 2), U("No existe")));
    EXPECT_EQ(mensajes.size(), 1u);
    const TDocumentoLeido d = Leer();
    ASSERT_EQ(d.tablas.size(), 4u);
    EXPECT_EQ(d.columnasSecciones.back(), 1);   // one text column for the section
    const QByteArray x = Xml();
    EXPECT_TRUE(x.contains("<w:tcW w:w=\"150\" w:type=\"pct\"/>"));    // 3 %
    EXPECT_TRUE(x.contains("<w:tcW w:w=\"1250\" w:type=\"pct\"/>"));   // 25 %
    EXPECT_TRUE(x.contains("<w:trHeight w:val=\"12000\" w:hRule=\"atLeast\"/>"));
}

TEST(CeldasTablaWord, Operaciones)
{
    TTablaWord t;
    t.filas.resize(2);
    for (TFilaWord& f : t.filas) f.celdas.resize(2);
    EXPECT_TRUE(TMsWord::SetTextToTable(t, 2, 1, U("x"), U("Fila")));
    EXPECT_EQ(t.filas[1].celdas[0].parrafos, QStringList{U("x")});
    EXPECT_EQ(t.filas[1].celdas[0].sEstilo, U("Fila"));
    EXPECT_FALSE(TMsWord::SetTextToTable(t, 3, 1, U("x"), QString()));
    EXPECT_TRUE(TMsWord::SetWidthColumnTable(t, 2, 72.4));
    EXPECT_EQ(t.filas[0].celdas[1].nAnchoPt, 72);
    EXPECT_FALSE(TMsWord::SetWidthColumnTable(t, 5, 10));
    double h = 0, a = 0;
    EXPECT_TRUE(TMsWord::GetSizeTable(t, h, a));
    EXPECT_DOUBLE_EQ(a, 72);
    TMsWord::InsertarTablaInterior(t, 1, 2, {U("1"), U("2"), U("3")});
    ASSERT_TRUE(t.filas[0].celdas[1].anidada);
    EXPECT_EQ(t.filas[0].celdas[1].anidada->NumColumnas(), 3);
}
