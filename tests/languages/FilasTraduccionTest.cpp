// The rows of the translation grid over one study that gives every key:
// the walk, the fill in a language, the store with its special writes, and
// the copies that item tables, modules and entities keep.
#include "EstudioTraduccion.h"
#include "TestSupport.h"

#include "common/Globales.h"
#include "editing/XMLReproductor.h"
#include "languages/FilasTraduccion.h"
#include "platform/CeldasGrid.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class FilasTraduccion : public trad::TEntorno {
protected:
    TCeldasGrid Construir(bool* pRegla = nullptr)
    {
        TCeldasGrid g(5, 2);
        bool fRegla = false;
        CargarIdiomaDefecto(g, QStringLiteral("Español"), fRegla);
        if (pRegla) *pRegla = fRegla;
        return g;
    }
    // The row of the first key (and entity sub-key) given, from row 1.
    static int FilaDe(const TCeldasGrid& g, const QString& sClave, int nDesde = 1)
    {
        for (int r = nDesde; r < g.RowCount(); ++r)
            if (g.Cell(nCampoClave, r) == sClave || g.Cell(nCampoClaveEnt, r) == sClave) return r;
        return -1;
    }
    // Stores the grid with text s in the row of the key, the other rows as read.
    void Almacenar(TCeldasGrid& g, const std::vector<std::pair<int, QString>>& textos, int nIdioma = 2)
    {
        RellenarTraduccion(g, g, nColTraduccion, nIdioma);
        for (const auto& [r, s] : textos) g.SetCell(nColTraduccion, r, s);
        AlmacenarTraduccion(g, nIdioma, true);
    }
};

TVariableQue* Var(const char* s) { return DameVariable(BuscaVariable(QLatin1String(s))); }

// Location, type label, default text and fields 5 to 12 of every row, as the
// walk must give them: protocol, header and footer, the entity page that the
// module generator put first, page 2's texts and fields and its table of two
// sub-tables, page 3's table of one sub-table, selector and selector texts,
// page 4's widgets, then observations and incidences.
const char* const aFilas[] = {
    "Protocolo|Protocolo|Protocolo|0|0|0|PRO||||",
    "Estilosulvane|Etiqueta|Cabecera|1|-1|-1|T||||",
    "Estilosulvane|Referencia Etiqueta|TEXTO(\"c\")|1|-1|-1|Ref|0|||",
    "Pie|Etiqueta|Pie|1|-2|-2|T||||",
    "Página 1 Pregunta 7|Entidad: ENT Texto|Texto a modificar por el usuario||1|1|ENTIDAD|ENT|-1|TEXTO|",
    "Página 1 Pregunta 7|Entidad: ENT Rechazo|Rechazar||1|1|ENTIDAD|ENT|-1|BTNRECH|",
    "Página 1 Pregunta 7|Entidad: ENT Finalizar|Fin||1|1|ENTIDAD|ENT|-1|BTNFIN|",
    "Página 1 Pregunta 7|Entidad: ENTControl 1 de ENT|Control ent||1|1|ENTIDAD|ENT|-1|CtrlENT|0",
    "Página 1 Pregunta 7|Ref. ENTReferencia|TEXTO(\"e\")||1|1|ENTIDAD|ENT|-1|RefENTI|0",
    "Página 1 Pregunta 7|Entidad: ENT Mod:M1 Texto|Texto M1||1|1|ENTIDAD|ENT|0|TXT|",
    "Página 1 Pregunta 7|Ref. ENT Mod:M1|TEXTO(\"mp\")||1|1|ENTIDAD|ENT|0|RefTXTMOD|0",
    "Página 1 Pregunta 7|Ref. ENT Mod:M1|TEXTO(\"mc\")||1|1|ENTIDAD|ENT|0|RefCODMOD|0",
    "Página 1 Pregunta 7|Entidad: ENT Mod:M1 Botón|Botón M1||1|1|ENTIDAD|ENT|0|BTN|",
    "Página 1 Pregunta 7|Entidad: ENT Mod:M1Control 1 de M1|Control M1||1|1|ENTIDAD|ENT|0|CtrlMOD|0",
    "Página 1 Pregunta 7|Entidad: ENT Mod:M2 Texto|Texto M2||1|1|ENTIDAD|ENT|1|TXT|",
    "Página 1 Pregunta 7|Ref. ENT Mod:M2|TEXTO(\"mp\")||1|1|ENTIDAD|ENT|1|RefTXTMOD|0",
    "Página 1 Pregunta 7|Ref. ENT Mod:M2|TEXTO(\"mc\")||1|1|ENTIDAD|ENT|1|RefCODMOD|0",
    "Página 1 Pregunta 7|Entidad: ENT Mod:M2 Botón|Botón M2||1|1|ENTIDAD|ENT|1|BTN|",
    "Página 2 Q1|Etiqueta|Hola<br>mundo|1|2|1|T||||",
    "Página 2 Q1|Referencia Etiqueta|TEXTO(\"h\")|1|2|1|Ref|0|||",
    "Página 2 Q1|Texto extra P1|Extra P1|1|2|1|TE|0|||",
    "Página 2 Q1|DescriptorP1|Escriba|1|2|1|PH|0|||",
    "Página 2 Q1|Código P1|Sí|1|2|1|C|0|||",
    "Página 2 Q1|Código P1|No|1|2|1|C|1|||",
    "Página 2 Q1|Título de grupo:P1|Grupo|1|2|1|Grupcod|0|||",
    "Página 2 Q1|Ref. Código P1|TEXTO(\"r\")|1|2|1|RefCod|0|||",
    "Página 2 Q1|Control 1 de P1|Aviso P1|1|2|1|Ctrl|0|||",
    "Página 2 Q1|Ref. Controles: P1|P1|1|2|1|ref_controlesdevar|0|||",
    "Página 2 Q1|Valor por def. P1|TEXTO(\"v\")|1|2|1|ValDef|0|||",
    "Página 2 Q1|Flash P1|min|1|2|1|Flash|0|||",
    "Página 2 Q1|Flash P1|tx|1|2|1|Flash|1|||",
    "Página 2 Q1|Textos auxiliares de P1|Arriba|1|2|1|txtdevar|0|||",
    "Página 2 Q1|Ref. Textos auxiliaresP1|P1|1|2|1|ref_txtdevar|0|||",
    "Página 2 Q1|Ayuda P1|Ayudauno|1|2|1|Help|0|||",
    "Página 2 Q1|Texto extra P2||2|2|1|TE|0|||",
    "Página 2 Q1|Título de grupo:P2|Grupo|2|2|1|Grupcod|0|||",
    "Página 2 Q1|Ref. Código P2|TEXTO(\"r\")|2|2|1|RefCod|0|||",
    "Página 2 Q2|Tabla Ítems 1|Pregunta tabla||2|2|TXTTI|1|||",
    "Página 2 Q2|Texto extra Tabla Ítems 1|Extra tabla||2|2|TETI|1|||",
    "Página 2 Q2|Tabla Ítems 1 Pie|Pie tabla||2|2|TXTTIPIE|1|||",
    "Página 2 Q2|Ref. Tabla Ítems 1|TEXTO(\"tp\")||2|2|RefTXTTI|1|0||",
    "Página 2 Q2|Ref pie. Tabla Ítems 1|TEXTO(\"pp\")||2|2|RefPIETI|1|0||",
    "Página 2 Q2|Texto extra |Extra A|0|2|2|TESTI|1|||",
    "Página 2 Q2|Texto columna|Columna A|0|2|2|TXTCOL|1|||",
    "Página 2 Q2|Descripción T.I.|Cabecera A|0|2|2|DESCTI|1|||",
    "Página 2 Q2|Botones subtabla|Bot A|0|2|2|BOTTI|1|||",
    "Página 2 Q2|Códigos Tabla Ítems 1|Mucho|0|2|2|CODTI|1|0||",
    "Página 2 Q2|Códigos Tabla Ítems 1|Poco|0|2|2|CODTI|1|1||",
    "Página 2 Q2|Ref. Codigo Tabla Ítems 1|TEXTO(\"ca\")|0|2|2|RefCodTI|1|0||",
    "Página 2 Q2|Texto extra ||1|2|2|TESTI|1|||",
    "Página 2 Q2|Texto columna||1|2|2|TXTCOL|1|||",
    "Página 2 Q2|Descriptor|Descr B|1|2|2|PHTI|1|||",
    "Página 2 Q2|Texto Tabla Ítems 1|Fila 1||2|2|TEXTTI|1|0||",
    "Página 2 Q2|Texto Tabla Ítems 1|Fila 2||2|2|TEXTTI|1|1||",
    "Página 2 Q2|Texto Tabla Ítems 1|Fila 3||2|2|TEXTTI|1|2||",
    "Página 2 Q2|Texto Tabla Ítems 1|Dcha 1||2|2|TEXTTIDCHA|1|0||",
    "Página 2 Q2|Título de grupo:Texto Tabla Ítems 1|Grupo tabla||2|2|GRUPCODTI|1|0||",
    "Página 2 Q2|Ref. texto Tabla Ítems 1|TEXTO(\"tt\")||2|2|RefTEXTTI|1|0||",
    "Página 2 Q2|Control 1 de Tabla Ítems 1|Control tabla||2|2|CtrlTI|1|0||",
    "Página 2 Q2|Valor por def. P5_A_1|TEXTO(\"d\")|0|2|2|ValDefTI|1|0||",
    "Página 3 Q3|Tabla Ítems 2|||3|1|TXTTI|2|||",
    "Página 3 Q3|Texto extra Tabla Ítems 2|||3|1|TETI|2|||",
    "Página 3 Q3|Tabla Ítems 2 Pie|||3|1|TXTTIPIE|2|||",
    "Página 3 Q3|Texto columna||0|3|1|TXTCOL|2|||",
    "Página 3 Q3|Códigos Tabla Ítems 2|Uno|0|3|1|CODTI|2|0||",
    "Página 3 Q3|Texto Control Tabla Ítems 2|Ordene|0|3|1|TXTCtrlTI|2|||",
    "Página 3 Q3|Texto Tabla Ítems 2|Marca 1||3|1|TEXTTI|2|0||",
    "Página 3 Q3|Texto Tabla Ítems 2|Marca 2||3|1|TEXTTI|2|1||",
    "Página 3 Q4|Selector ind.|Miembros||3|2|SELINPRE||||",
    "Página 3 Q4|Selector ind.|Sexo||3|2|SELCABSEXO||||",
    "Página 3 Q4|Selector ind.|Edad||3|2|SELCABEDAD||||",
    "Página 3 Q4|Selector ind.|Otra||3|2|SELCABOTRA||||",
    "Página 3 Q5|Etiqueta|Seleccionado|1|3|3|T|SELIND|||",
    "Página 3 Q5|Etiqueta|Elegido @1|2|3|3|T|SELIND|||",
    "Página 4 Q6|Regla REGLA|Marca|1|4|1|Regla|1|||",
    "Página 4 Q6|Texto máximo CARAS|Feliz|2|4|1|Regla caras|0|||",
    "Página 4 Q6|Texto mínimo CARAS|Triste|2|4|1|Regla caras|1|||",
    "Página 4 Q6|Texto - RANK|Uno|3|4|1|Ranking_T|0|||",
    "Página 4 Q6|Texto - RANK|Dos|3|4|1|Ranking_T|1|||",
    "Página 4 Q6|Bot. Limpiar - RANK|Limpiar|3|4|1|Ranking_L|0|||",
    "Página 4 Q6|Bot. Si - RANK||3|4|1|Ranking_S|0|||",
    "Página 4 Q6|Bot. No - RANK||3|4|1|Ranking_N|0|||",
    "Página 4 Q6|Aviso - RANK||3|4|1|Ranking_A|0|||",
    "Página 4 Q6|Cuántos quedan - RANK||3|4|1|Ranking_C|0|||",
    "Página 4 Q6|No Sabe - RANK||3|4|1|Ranking_NS|0|||",
    "Página 4 Q6|No Contesta - RANK||3|4|1|Ranking_NC|0|||",
    "Página 4 Q6|Super. Txt. Precio - 1|Precio|4|4|1|Super_pe|0|||",
    "Página 4 Q6|Super. Txt. Oferta - 2|Oferta|4|4|1|Super_of|1|||",
    "Página 4 Q6|Super. Compra máxima||4|4|1|Super_0|0|||",
    "Página 4 Q6|Super. Presupuesto maximo||4|4|1|Super_1|0|||",
    "Página 4 Q6|Super. Compra minima||4|4|1|Super_2|0|||",
    "Página 4 Q6|Super. Presupuesto minimo||4|4|1|Super_3|0|||",
    "Página 4 Q6|Super. Compra||4|4|1|Super_f0|0|||",
    "Página 4 Q6|Super. Carro||4|4|1|Super_f1|0|||",
    "Página 4 Q6|Super. Devolucion||4|4|1|Super_f2|0|||",
    "Página 4 Q6|Super. Añadir||4|4|1|Super_f3|0|||",
    "Página 4 Q6|Super. Moneda|€|4|4|1|Super_f4|0|||",
    "Página 4 Q6|Super. Panel superior|Panel|4|4|1|Super_p1|0|||",
    "Página 4 Q6|SliderTexto: - 1|Bajo|5|4|1|Slider_T|0|||",
    "Página 4 Q6|SliderTexto máximo|Máx|5|4|1|Slider_M|0|||",
    "Página 4 Q6|SliderTexto mínimo||5|4|1|Slider_Mi|0|||",
    "Página 4 Q6|SliderNo sabe||5|4|1|Slider_NS|0|||",
    "Observaciones|Observaciones|Observación|0|0|0|OBS||||",
    "Incidencias|Incidencias|Incidencia|0|0|0|INCI||||",
};

}   // namespace

TEST_F(FilasTraduccion, CadaFilaDelEstudioConSusCampos)
{
    bool fRegla = false;
    const TCeldasGrid g = Construir(&fRegla);
    EXPECT_TRUE(fRegla);
    const QStringList cabecera = {QStringLiteral("Línea "), QStringLiteral("Ubicación"), QStringLiteral("Tipo"),
                                  QStringLiteral("Idioma por defecto: Español"), QStringLiteral("Traducción")};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(g.Cell(c, 0), cabecera[c]);
    EXPECT_EQ(g.FixedRows(), 1);
    const int n = int(std::size(aFilas));
    ASSERT_EQ(g.RowCount(), n + 1);
    for (int r = 1; r <= n; ++r) {
        QStringList sl{g.Cell(nColUbicacion, r), g.Cell(nColTipo, r), g.Cell(nColDefecto, r)};
        for (int c = nCampoIndice; c < nColumnasTraduccion; ++c) sl << g.Cell(c, r);
        EXPECT_EQ(sl.join(u'|'), QString::fromUtf8(aFilas[r - 1])) << "row " << r;
        EXPECT_EQ(g.Cell(nColLinea, r), QString::number(r));
        EXPECT_TRUE(g.Cell(nColTraduccion, r).isEmpty());
    }
}

TEST_F(FilasTraduccion, SinTextosUnaFilaVaciaQueNingunRecorridoLee)
{
    NuevoEstudio(QStringLiteral("Vacio"));
    CreaRegistros();
    TCeldasGrid g = Construir();
    ASSERT_EQ(g.RowCount(), 2);
    for (int c = 0; c < nColumnasTraduccion; ++c) EXPECT_TRUE(g.Cell(c, 1).isEmpty());
    g.SetCell(nColTraduccion, 1, QStringLiteral("x"));
    RellenarTraduccion(g, g, nColTraduccion, 2);
    EXPECT_EQ(g.Cell(nColTraduccion, 1), QStringLiteral("x"));
    AlmacenarTraduccion(g, 2, false);
    EXPECT_TRUE(DameEstudio()->fModificado);
}

// The progress advances once per data row, also over a row whose key is in
// no table (which neither the fill nor the store touches).
TEST_F(FilasTraduccion, UnPasoDeProgresoPorFila)
{
    TCeldasGrid g = Construir();
    const int nObs = FilaDe(g, QStringLiteral("OBS"));
    g.SetCell(nCampoClave, nObs, QStringLiteral("XX"));
    g.SetCell(nColTraduccion, nObs, QStringLiteral("antes"));
    int nPasos = 0;
    RellenarTraduccion(g, g, nColTraduccion, 2, [&] { ++nPasos; });
    EXPECT_EQ(nPasos, g.RowCount() - 1);
    EXPECT_EQ(g.Cell(nColTraduccion, nObs), QStringLiteral("antes"));
    nPasos = 0;
    AlmacenarTraduccion(g, 2, false, [&] { ++nPasos; });
    EXPECT_EQ(nPasos, g.RowCount() - 1);
    EXPECT_TRUE(DameEstudio()->ListObs[0]->RetornaTexto(2).isEmpty());
}

TEST_F(FilasTraduccion, SinProtocoloNiCabeceraEmpiezaEnLaPagina)
{
    TEstudioQue* e = DameEstudio();
    e->ilProtocolo.Clear();
    TCeldasGrid g = Construir();
    EXPECT_EQ(g.Cell(nCampoClave, 1), QStringLiteral("T"));
    EXPECT_EQ(g.Cell(nCampoPagina, 1), QStringLiteral("-1"));
    e->idEncabezado.reset();
    e->idPie.reset();
    g = Construir();
    EXPECT_EQ(g.Cell(nCampoPagina, 1), QStringLiteral("1"));
}

// Every key written in language 2 is read back from the model by a new build.
TEST_F(FilasTraduccion, CadaClaveSeGuardaYSeLeeEnOtroIdioma)
{
    TCeldasGrid g = Construir();
    auto texto = [](int r) { return QStringLiteral("TEXTO(\"t%1\")").arg(r); };
    for (int r = 1; r < g.RowCount(); ++r) g.SetCell(nColTraduccion, r, texto(r));
    AlmacenarTraduccion(g, 2, false);
    EXPECT_TRUE(DameEstudio()->fModificado);
    TCeldasGrid h = Construir();
    ASSERT_EQ(h.RowCount(), g.RowCount());
    RellenarTraduccion(h, h, nColTraduccion, 2);
    // P2 takes its codes, groups and code references from P1 again after the store.
    auto deP1 = [&](const char* sClave) {
        const int n = FilaDe(g, QLatin1String(sClave));
        return std::pair{FilaDe(g, QLatin1String(sClave), n + 1), n};
    };
    const auto [nRefCodP2, nRefCodP1] = deP1("RefCod");
    const auto [nGrupP2, nGrupP1] = deP1("Grupcod");
    for (int r = 1; r < h.RowCount(); ++r) {
        const QString sEsperado = r == nRefCodP2 ? texto(nRefCodP1) : r == nGrupP2 ? texto(nGrupP1) : texto(r);
        EXPECT_EQ(h.Cell(nColTraduccion, r), sEsperado) << "row " << r << " " << h.Cell(nCampoClave, r).toStdString() << " "
                                                       << h.Cell(nCampoClaveEnt, r).toStdString();
    }
    // The default language is untouched, but for the control and grid-text
    // references, which were language-independent and are now per language.
    for (int r = 1; r < h.RowCount(); ++r) {
        const QString& k = g.Cell(nCampoClave, r);
        const bool fFija = k == QLatin1String("ref_controlesdevar") || k == QLatin1String("ref_txtdevar");
        EXPECT_EQ(h.Cell(nColDefecto, r), fFija ? QString() : g.Cell(nColDefecto, r)) << "row " << r;
    }
}

TEST_F(FilasTraduccion, UnIdiomaSinTextoDejaLaCeldaVaciaYLaAyudaSuTextoAnterior)
{
    TCeldasGrid g = Construir();
    const int nAyuda = FilaDe(g, QStringLiteral("Help"));
    for (int r = 1; r < g.RowCount(); ++r) g.SetCell(nColTraduccion, r, QStringLiteral("antes"));
    RellenarTraduccion(g, g, nColTraduccion, 3);
    for (int r = 1; r < g.RowCount(); ++r)
        EXPECT_EQ(g.Cell(nColTraduccion, r), r == nAyuda                                    ? QStringLiteral("antes")
                                             : g.Cell(nCampoClave, r).startsWith(QLatin1String("ref_")) ? QStringLiteral("P1")
                                                                                                         : QString())
            << "row " << r << " " << g.Cell(nCampoClave, r).toStdString();
    // The help of the language, when it has one, is shown unchanged.
    Var("P1")->GuardaAyuda(3, QStringLiteral("Hilfe\r\neins"));
    RellenarTraduccion(g, g, nColTraduccion, 3);
    EXPECT_EQ(g.Cell(nColTraduccion, nAyuda), QStringLiteral("Hilfe\r\neins"));
}

TEST_F(FilasTraduccion, EscriturasEspeciales)
{
    TCeldasGrid g = Construir();
    const int nCod = FilaDe(g, QStringLiteral("CODTI"));
    const int nCtrlTI = FilaDe(g, QStringLiteral("CtrlTI"));
    const int nTxtCtrl = FilaDe(g, QStringLiteral("TXTCtrlTI"));
    const int nValTI = FilaDe(g, QStringLiteral("ValDefTI"));
    const int nSel1 = FilaDe(g, QStringLiteral("T"), FilaDe(g, QStringLiteral("SELCABOTRA")));
    const int nFila2 = FilaDe(g, QStringLiteral("TEXTTI")) + 1;
    const int nCodP1 = FilaDe(g, QStringLiteral("C"));
    const int nRegla = FilaDe(g, QStringLiteral("Regla"));
    Almacenar(g, {{nCod, QStringLiteral("Much")},
                  {nCtrlTI, QStringLiteral("Table control")},
                  {nTxtCtrl, QStringLiteral("Sort")},
                  {nValTI, QStringLiteral("TEXTO(\"dd\")")},
                  {nSel1, QStringLiteral("Chosen")},
                  {nSel1 + 1, QStringLiteral("Picked @1")},
                  {nFila2, QStringLiteral("Row 2")},
                  {nCodP1, QStringLiteral("Yes")},
                  {nRegla, QStringLiteral("Brand")}});
    // A code of the table reaches every row field of its sub-table.
    for (const char* s : {"P5_A_1", "P5_A_2", "P5_A_3"}) EXPECT_EQ(Var(s)->Codigos->Dame(0)->RetornaCodigo(2), QStringLiteral("Much")) << s;
    // A table control reaches the last row field of the last sub-table and the
    // question's last field.
    EXPECT_EQ(Var("P5_B_3")->Controles[0]->RetornaControl(2), QStringLiteral("Table control"));
    EXPECT_TRUE(Var("P5_A_3")->Controles[0]->RetornaControl(2).isEmpty());
    // The sub-table's control text reaches the system controls of its last row field.
    EXPECT_EQ(Var("P6_2")->Controles[0]->RetornaControl(2), QStringLiteral("Sort"));
    EXPECT_TRUE(Var("P6_1")->Controles[0]->RetornaControl(2).isEmpty());
    // A default value of the table reaches the field its entry names.
    EXPECT_EQ(DameTablaItemsNum(1)->ListVarValdef[0]->ValDefs[0]->RetornaValdef(2), QStringLiteral("TEXTO(\"dd\")"));
    EXPECT_EQ(Var("P5_A_1")->ValDefs[0]->RetornaValdef(2), QStringLiteral("TEXTO(\"dd\")"));
    EXPECT_TRUE(Var("P5_A_2")->ValDefs[0]->RetornaValdef(2).isEmpty());
    // The texts of a selector-result question are the selector's too.
    const TSelIndividuos* sel = DameEstudio()->nSelIndividuo.get();
    EXPECT_EQ(sel->RetornaTextoPreg0(2), QStringLiteral("Chosen"));
    EXPECT_EQ(sel->RetornaTextoPreg2(2), QStringLiteral("Picked @1"));
    // The row text becomes the extra text of the rows' fields.
    EXPECT_EQ(Var("P5_A_2")->RetornaTexExt(2), QStringLiteral("Row 2"));
    EXPECT_EQ(Var("P5_B_2")->RetornaTexExt(2), QStringLiteral("Row 2"));
    // A field that takes its codes from another gets them again.
    EXPECT_EQ(Var("P2")->Codigos->Dame(0)->RetornaCodigo(2), QStringLiteral("Yes"));
    // The ruler's brand file of the language is written with the new text.
    QFile f(RutaXMLReproductor(QStringLiteral("REGLA_2")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Brand"));
}

TEST_F(FilasTraduccion, SinSelectorLosTextosDelSelectorNoSeEscriben)
{
    TCeldasGrid g = Construir();
    const int nSel = FilaDe(g, QStringLiteral("SELINPRE"));
    const int nSel1 = FilaDe(g, QStringLiteral("T"), FilaDe(g, QStringLiteral("SELCABOTRA")));
    DameEstudio()->nSelIndividuo.reset();
    Almacenar(g, {{nSel, QStringLiteral("Members")}, {nSel1, QStringLiteral("Chosen")}});
    EXPECT_EQ(DameTexto(3, 3, 1)->RetornaTexto(2), QStringLiteral("Chosen"));
    EXPECT_EQ(Construir().RowCount(), g.RowCount() - 4);
}

TEST_F(FilasTraduccion, TextosVaciosYExpresiones)
{
    TCeldasGrid g = Construir();
    const int nTE = FilaDe(g, QStringLiteral("TE"));
    const int nRef = FilaDe(g, QStringLiteral("Ref"));
    const int nRefCod = FilaDe(g, QStringLiteral("RefCod"));
    const int nValDef = FilaDe(g, QStringLiteral("ValDef"));
    const int nBot = FilaDe(g, QStringLiteral("BOTTI"));
    TTablaitems* t = DameTablaItemsNum(1);
    t->GuardaTextoBotones(0, 2, QStringLiteral("Buttons"));
    Var("P1")->GuardaTexExt(2, QStringLiteral("Extra"));
    Var("P1")->ilRefCod[0]->GuardaRefer(2, QStringLiteral("TEXTO(\"en\")"));
    Almacenar(g, {{nTE, QString()},
                  {nRef, QStringLiteral("P9")},
                  {nRefCod, QStringLiteral("  ")},
                  {nValDef, QStringLiteral("3")},
                  {nBot, QStringLiteral(" ")}});
    TVariableQue* p1 = Var("P1");
    // An empty cell is an empty text of the language; the default keeps its own.
    EXPECT_TRUE(p1->RetornaTexExt(2).isEmpty());
    EXPECT_EQ(p1->RetornaTexExt(1), QStringLiteral("Extra P1"));
    // A plain expression becomes the reference of every language.
    const TTXTRefer* r = DameTexto(-1, -1, 1)->ilReferencias[0];
    EXPECT_TRUE(r->ilRefer.IsEmpty());
    EXPECT_EQ(r->RetornaRefer(1), QStringLiteral("P9"));
    // A blank code reference and a plain default value are not written.
    EXPECT_EQ(p1->ilRefCod[0]->RetornaRefer(2), QStringLiteral("TEXTO(\"en\")"));
    EXPECT_TRUE(p1->ValDefs[0]->RetornaValdef(2).isEmpty());
    EXPECT_EQ(p1->ValDefs[0]->RetornaValdef(1), QStringLiteral("TEXTO(\"v\")"));
    // A blank buttons text removes the language's entry.
    EXPECT_TRUE(t->ilSubtablas[0]->RetornaTextoBotones(2).isEmpty());
    EXPECT_EQ(t->ilSubtablas[0]->RetornaTextoBotones(1), QStringLiteral("Bot A"));
}

struct TCasoTexExt {
    const char *te, *se, *izq, *dcha;
    int nIzq, nTe;     // lengths of generated texts instead (0: none)
    const char* sEsperado;
    int nLargo;        // the expected length when long
};

TEST_F(FilasTraduccion, TextoExtraDeLosCamposDeFila)
{
    const TCasoTexExt aCasos[] = {
        {"", "", "Fila", "", 0, 0, "Fila", 0},
        {"", "", "Fila", "Fila", 0, 0, "Fila", 0},
        {"TE", "", "Fila", "Dcha", 0, 0, "TE - Fila - Dcha", 0},
        {"TE", "SE", "Fila", "", 0, 0, "TE - SE - Fila", 0},
        {"", "SE", "", "Dcha", 0, 0, "SE -  - Dcha", 0},
        {"", "", "", "", 300, 0, nullptr, 254},
        {"", "", "", "", 300, 900, nullptr, 1024},
    };
    TTablaitems* t = DameTablaItemsNum(2);
    TSubTablaitems* s = t->ilSubtablas[0];
    for (const auto& k : aCasos) {
        const QString te = k.nTe ? QString(k.nTe, u't') : QString::fromUtf8(k.te);
        const QString izq = k.nIzq ? QString(k.nIzq, u'i') : QString::fromUtf8(k.izq);
        for (int n : {1, 2}) {
            t->GuardaTexExt(n, te);
            s->GuardaTexExt(n, QString::fromUtf8(k.se));
            t->ilTextos[0]->GuardaTextoTI(n, izq);
            t->ilTextos[0]->GuardaDerechaTI(n, QString::fromUtf8(k.dcha));
        }
        ActualizarTexExtTablas();
        for (int n : {1, 2}) {
            const QString x = Var("P6_1")->RetornaTexExt(n);
            if (k.sEsperado) {
                EXPECT_EQ(x, QString::fromUtf8(k.sEsperado)) << k.sEsperado;
            } else {
                EXPECT_EQ(x.size(), k.nLargo);
            }
        }
        if (k.nTe) {
            EXPECT_EQ(Var("P6_1")->RetornaTexExt(1), QString(te + QStringLiteral(" - ") + QString(254, u'i')).left(1024));
        }
    }
    ActualizarTexExtTablas();
    // Two sub-tables: the sub-table's extra text goes only to its own fields.
    EXPECT_EQ(Var("P5_A_1")->RetornaTexExt(1), QStringLiteral("Extra tabla - Extra A - Fila 1 - Dcha 1"));
    EXPECT_EQ(Var("P5_B_3")->RetornaTexExt(1), QStringLiteral("Extra tabla - Fila 3"));
}

TEST_F(FilasTraduccion, TextosDeModulosYEntidadesEnSusCopias)
{
    TEstudioQue* e = DameEstudio();
    TEntidad* ent = e->ListEntidades[0];
    TModulos* m1 = ent->ListModulos[0];
    TModulos* m2 = ent->ListModulos[1];
    for (TModulos* m : {m1, m2}) {
        m->GuardaTextoPreg(2, QStringLiteral("Text ") + m->nombre);
        m->sCod->GuardaCodigo(2, QStringLiteral("Button ") + m->nombre);
        m->ilReferCod[0]->GuardaRefer(2, QStringLiteral("TEXTO(\"c2\")"));
        m->ilReferPre[0]->GuardaRefer(2, QStringLiteral("TEXTO(\"p2\")"));
    }
    ent->btnrech->GuardaCodigo(2, QStringLiteral("Reject"));
    ent->ilRefer[0]->GuardaRefer(2, QStringLiteral("TEXTO(\"e2\")"));
    // A second entity control on the same field, and one naming none.
    auto c2 = std::make_unique<TControlQue>();
    c2->GuardaControl(1, QStringLiteral("Otro"));
    c2->Vari = QStringLiteral("ENTRECH");
    ent->Controles.Add(std::move(c2));
    auto c3 = std::make_unique<TControlQue>();
    c3->GuardaControl(1, QStringLiteral("Suelto"));
    ent->Controles.Add(std::move(c3));
    TVariableQue* v1 = Var(m1->sVari.toLatin1().constData());
    TVariableQue* v2 = Var(m2->sVari.toLatin1().constData());
    ASSERT_TRUE(v1 && v2);
    const int nCtrlV2 = v2->Controles.Count();
    PropagarTextosModulos(2);
    for (auto [m, v] : {std::pair{m1, v1}, std::pair{m2, v2}}) {
        EXPECT_EQ(v->Codigos->Dame(0)->RetornaCodigo(2), QStringLiteral("Button ") + m->nombre);
        EXPECT_EQ(v->Codigos->Dame(0)->RetornaCodigo(1), QStringLiteral("Botón ") + m->nombre);
        EXPECT_EQ(v->ilRefCod[0]->RetornaRefer(2), QStringLiteral("TEXTO(\"c2\")"));
        int nTextos = 0;
        for (int k = 1; k <= NumTextos(v->nPag, v->nPreg); ++k) {
            TTexto* x = DameTexto(v->nPag, v->nPreg, k);
            if (x->sModulo != m->nombre) continue;
            ++nTextos;
            EXPECT_EQ(x->RetornaTexto(2), QStringLiteral("Text ") + m->nombre);
            EXPECT_EQ(x->ilReferencias[0]->RetornaRefer(2), QStringLiteral("TEXTO(\"p2\")"));
        }
        EXPECT_EQ(nTextos, 1) << m->nombre.toStdString();
    }
    // A module with controls replaces its field's; one without leaves them.
    ASSERT_EQ(v1->Controles.Count(), 1);
    EXPECT_EQ(v1->Controles[0]->RetornaControl(1), QStringLiteral("Control M1"));
    EXPECT_EQ(v2->Controles.Count(), nCtrlV2);
    // Buttons: the reject field takes the code and the entity's references;
    // the entity has no go-to button, so no field of that name is touched.
    TVariableQue* rech = Var("ENTRECH");
    EXPECT_EQ(rech->Codigos->Dame(0)->RetornaCodigo(2), QStringLiteral("Reject"));
    EXPECT_EQ(rech->ilRefCod[0]->RetornaRefer(2), QStringLiteral("TEXTO(\"e2\")"));
    // Both controls naming the reject field end on it once each, in every language.
    ASSERT_EQ(rech->Controles.Count(), 2);
    EXPECT_EQ(rech->Controles[0]->RetornaControl(1), QStringLiteral("Control ent"));
    EXPECT_EQ(rech->Controles[1]->RetornaControl(1), QStringLiteral("Otro"));
}

TEST_F(FilasTraduccion, CopiasQueElEstudioNoTiene)
{
    TEntidad* ent = DameEstudio()->ListEntidades[0];
    // A reference list longer than its source's, and a module field that is gone.
    TVariableQue* v1 = Var(ent->ListModulos[0]->sVari.toLatin1().constData());
    v1->ilRefCod.Add(trad::RefIdioma(QStringLiteral("TEXTO(\"x\")")));
    ent->ListModulos[1]->sVari = QStringLiteral("NOEXISTE");
    ent->ListModulos[0]->sCod->GuardaCodigo(2, QStringLiteral("B"));
    PropagarTextosModulos(2);
    EXPECT_EQ(v1->ilRefCod.Count(), 2);
    EXPECT_EQ(v1->ilRefCod[1]->RetornaRefer(1), QStringLiteral("TEXTO(\"x\")"));
    EXPECT_EQ(v1->Codigos->Dame(0)->RetornaCodigo(2), QStringLiteral("B"));
    EXPECT_EQ(BuscaVariable(QStringLiteral("NOEXISTE")), -1);
}
