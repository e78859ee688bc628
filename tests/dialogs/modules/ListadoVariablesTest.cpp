// The variable listing: its lines per field, its columns and its copy text.
#include "EntornoModulos.h"

#include "model/EstudioActual.h"

#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "dialogs/modules/FRVarNRT.h"
#include "dialogs/modules/ListadoVariables.h"
#include "dialogs/modules/RegistroModulos.h"
#include "editing/Codigos.h"
#include "editing/Controles.h"
#include "editing/FlujosModulos.h"
#include "editing/ReferenciasValDef.h"
#include "editing/SaltosFiltros.h"
#include "model/TTablaItems.h"
#include "platform/CeldasGrid.h"
#include "platform/TAdvStringGrid.h"

namespace {

// Adds helpers that build the listing of the study and pick out the rows of one field, so that
// tests need no fixed row numbers.
class ListadoVar : public EntornoModulos {
public:
    int N(const char* s) { return BuscaVariable(U(s)); }
    // The rows of the field, as the listing gives them.
    static QList<QStringList> Lineas(const TCeldasGrid& c, const QString& sVar)
    {
        QList<QStringList> l;
        // Row 0 holds the headings, so the search starts at 1.
        for (int r = 1; r < c.RowCount(); ++r) {
            // Column 3 carries the field name on every line of the field, not just on its first.
            if (c.Cell(3, r) != sVar) continue;
            QStringList f;
            for (int k = 0; k < nColsListado; ++k) f << c.Cell(k, r);
            l << f;
        }
        return l;
    }
    // Columns 0 to 5 describe the field itself; from 6 on come the entries of its lists, the card
    // mark and the texts.
    static bool VaciasDesde6(const QStringList& f)
    {
        for (int k = 6; k < nColsListado; ++k)
            if (!f.at(k).isEmpty()) return false;
        return true;
    }
    // The language decides how the operators in conditions are written: with en, Y, O and NO
    // appear as AND, OR and NOT.
    TCeldasGrid Listado(const char* sIdioma = "es")
    {
        TCeldasGrid c;
        RellenarListado(c, gEdicion.nIdiomaEdicion, U(sIdioma));
        return c;
    }
};

// The new object is handed to the list and is not deleted here.
TTXTRefer* Ref(TListaPropia<TTXTRefer>& l, const char* sRef, const char* sCond)
{
    auto* r = new TTXTRefer();
    r->Referencia = U(sRef);
    r->Condicion = U(sCond);
    l.Add(r);
    return r;
}

}   // namespace

TEST_F(ListadoVar, CabecerasCamposDelSistemaYUnaLineaSinListas)
{
    const TCeldasGrid c = Listado();
    ASSERT_EQ(c.ColCount(), 30);
    EXPECT_EQ(c.Cell(0, 0), U("IDORDEN"));
    EXPECT_EQ(c.Cell(10, 0), U("Referencias cod. (condición)"));
    EXPECT_EQ(c.Cell(20, 0), U("Acción"));
    EXPECT_EQ(c.Cell(29, 0), U("Texto inferior derecha"));
    // The system fields first, then the seven plain ones: one line each, no empty last row.
    EXPECT_EQ(c.Cell(3, 1), U("ESTUDIO"));
    EXPECT_EQ(c.Cell(1, 1), U("1"));
    // One line per code, but a field without codes still gets one.
    EXPECT_EQ(Lineas(c, U("ESTADO")).size(), std::max(1, NumCodigos(N("ESTADO"))));
    EXPECT_EQ(c.Cell(3, c.RowCount() - 1), U("Z9"));
    // Column 0 numbers the lines through the whole listing, so it equals the grid row.
    EXPECT_EQ(c.Cell(0, c.RowCount() - 1), QString::number(c.RowCount() - 1));
    const QStringList a1 = Lineas(c, U("A1")).value(0);
    // Column 1 is the registry index plus one, and column 2 counts the lines within the field.
    EXPECT_EQ(a1.mid(1, 3), QStringList({QString::number(N("A1") + 1), U("1"), U("A1")}));
    // A1 is the first of seven fields with one line each, so the last row lies six further down.
    EXPECT_EQ(a1.at(0).toInt() + 6, c.RowCount() - 1);
    EXPECT_EQ(a1.at(8), U("No"));
    QStringList sinTarjeta = a1;
    // The card column reads No even for a plain field, so it is blanked before the rest is checked
    // for emptiness.
    sinTarjeta[8].clear();
    EXPECT_TRUE(VaciasDesde6(sinTarjeta));
}

// The longest list sets the number of lines: five filters against three codes, four controls, one
// jump and one default value, so five lines. Each list fills its own columns from the first line
// down.
TEST_F(ListadoVar, LineasPorEntradaDeCadaLista)
{
    const int n = N("A2");
    V("A2")->GuardaTexExt(1, U("extra"));
    V("A2")->sValores = U("1:3");
    V("A2")->fTarjeta = true;
    for (int i = 1; i <= 3; ++i) NuevoCodigo(n, QStringLiteral("cod %1").arg(i), QString::number(i));
    for (int i = 1; i <= 5; ++i) NuevoFiltro(n, QStringLiteral("A%1").arg(i), U("A1=1 Y A3=2"), QString(), U("var"), -1);
    NuevoSalto(n, U("A5"), U("A1=2"), QString(), U("var"), -1, false);
    NuevoValDef(n, U("7"), U("NO A1=1"), U("var"));
    NuevoControl(n, U("A2=1 O A2=2"), 0, U("m0"), false);
    NuevoControl(n, U("A2=3"), 1, U("m1"), false);
    NuevoControl(n, U("A2=4"), 2, U("m2"), false);
    NuevoControl(n, U("A2=5"), 1, U("m3"), false);
    // Action 7 has no text of its own, so the fourth control must show an empty action beside its
    // condition and message.
    V("A2")->Controles[3]->Accion = 7;
    Ref(V("A2")->ilRefCod, "VAR(A1)", "A1=1 Y A4=1");

    const TCeldasGrid c = Listado("en");
    const QList<QStringList> l = Lineas(c, U("A2"));
    ASSERT_EQ(l.size(), 5);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(l[k].at(1), QString::number(n + 1));
        EXPECT_EQ(l[k].at(2), QString::number(k + 1));
        // The running number goes up by one per line, so the lines of a field stand together.
        EXPECT_EQ(l[k].at(0).toInt(), l[0].at(0).toInt() + k);
        EXPECT_EQ(l[k].at(15), QStringLiteral("A%1").arg(k + 1));
        EXPECT_EQ(l[k].at(16), U("A1=1 AND A3=2"));
    }
    // Only the operators follow the language passed in; the card mark stays Sí although the
    // listing was asked for in en.
    EXPECT_EQ(l[0].mid(4, 5), QStringList({U("extra"), U("1:3"), U("cod 1"), U("1"), U("Sí")}));
    EXPECT_EQ(l[2].mid(6, 2), QStringList({U("cod 3"), U("3")}));
    // Field values on the first line only; lines 4 and 5 have no code.
    for (int k = 1; k < 5; ++k) EXPECT_EQ(l[k].at(4) + l[k].at(5) + l[k].at(8), QString()) << k;
    EXPECT_EQ(l[3].mid(6, 2), QStringList({QString(), QString()}));
    EXPECT_EQ(l[4].mid(6, 2), QStringList({QString(), QString()}));
    EXPECT_EQ(l[0].mid(9, 2), QStringList({U("VAR(A1)"), U("A1=1 AND A4=1")}));
    EXPECT_EQ(l[0].mid(11, 2), QStringList({QString(), QString()}));   // not an item-table field
    EXPECT_EQ(l[0].mid(13, 2), QStringList({U("7"), U("NOT A1=1")}));
    EXPECT_EQ(l[0].mid(17, 2), QStringList({U("A5"), U("A1=2")}));
    const QStringList acciones[] = {{U("A2=1 OR A2=2"), U("No admitir"), U("m0")},
                                    {U("A2=3"), U("Advertir"), U("m1")},
                                    {U("A2=4"), U("Envío de e-mail"), U("m2")},
                                    {U("A2=5"), QString(), U("m3")}};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(l[k].mid(19, 3), acciones[k]) << k;
    // There are four controls, so the fifth line has none.
    EXPECT_TRUE(l[4].at(19).isEmpty());
}

TEST_F(ListadoVar, TextosAuxiliaresEnLaPrimeraLinea)
{
    // A text at position p belongs in column 22 + p, so 0, 4 and 7 go to 22, 26 and 29. Position 9
    // would give 31, past the last column, and -1 would give 21, the column of the control
    // messages.
    for (int nPos : {0, 4, 7, 9, -1}) {
        auto* t = new TTXTDeVar();
        t->nPos = nPos;
        t->GuardaTxtDeVar(1, QStringLiteral("pos %1").arg(nPos));
        V("A3")->ilTextDeVar.Add(t);
    }
    // Two codes force a second line, which shows that the texts are not repeated there.
    NuevoCodigo(N("A3"), U("x"), U("1"));
    NuevoCodigo(N("A3"), U("y"), U("2"));
    const QList<QStringList> l = Lineas(Listado(), U("A3"));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].at(22), U("pos 0"));
    EXPECT_EQ(l[0].at(26), U("pos 4"));
    EXPECT_EQ(l[0].at(29), U("pos 7"));
    EXPECT_EQ(l[1].mid(22).join(QString()), QString());
    // Positions outside 0 to 7 (a file from elsewhere) are left out.
    EXPECT_EQ(l[0].size(), 30);
    EXPECT_FALSE(l[0].join(u'|').contains(U("pos 9")));
    EXPECT_FALSE(l[0].join(u'|').contains(U("pos -1")));
    // Texts with empty lists: one line.
    auto* t = new TTXTDeVar();
    t->nPos = 3;
    t->GuardaTxtDeVar(1, U("izq"));
    V("A4")->ilTextDeVar.Add(t);
    const QList<QStringList> l4 = Lineas(Listado(), U("A4"));
    ASSERT_EQ(l4.size(), 1);
    // Position 3 gives column 25, and the field needs no other list for its text to appear.
    EXPECT_EQ(l4[0].at(25), U("izq"));
}

TEST_F(ListadoVar, CampoDeTablaConReferenciasDeSubtablaYFilas)
{
    TTablaitems* t = NuevaTablaItems();
    t->sNomTabla = U("T");
    auto* s = new TSubTablaitems();
    s->sNombre = U("S");
    t->ilSubtablas.Add(s);
    // The field is tied to the table by its number, not by a pointer.
    V("A5")->nCuadro = t->nTablaitems;
    Ref(V("A5")->ilRefCod, "PROPIA1", "");
    Ref(V("A5")->ilRefCod, "PROPIA2", "A1=1");
    Ref(s->ilReferTic, "SUB1", "A1=2 O A2=1");
    Ref(t->ilReferTit, "FILA1", "A3=1");
    Ref(t->ilReferTit, "FILA2", "");
    Ref(t->ilReferTit, "FILA3", "A3=3 Y A1=1");
    const QList<QStringList> l = Lineas(Listado("en"), U("A5"));
    // Three row references outnumber the two own references and the single one of the subtable,
    // hence three lines.
    ASSERT_EQ(l.size(), 3);
    // The subtable's reference takes the place of the field's own one on the same line, so PROPIA1
    // does not appear.
    EXPECT_EQ(l[0].mid(9, 4), QStringList({U("SUB1"), U("A1=2 OR A2=1"), U("FILA1"), U("A3=1")}));
    // The subtable has no second reference, so here the field's own second one shows.
    EXPECT_EQ(l[1].mid(9, 4), QStringList({U("PROPIA2"), U("A1=1"), U("FILA2"), QString()}));
    EXPECT_EQ(l[2].mid(9, 4), QStringList({QString(), QString(), U("FILA3"), U("A3=3 AND A1=1")}));
    // A table that does not exist: the field counts as any other.
    V("A5")->nCuadro = 99;
    const QList<QStringList> l2 = Lineas(Listado(), U("A5"));
    // Without a table only the two own references count, and PROPIA1 is visible again while the
    // row columns stay empty.
    ASSERT_EQ(l2.size(), 2);
    EXPECT_EQ(l2[0].mid(9, 4), QStringList({U("PROPIA1"), QString(), QString(), QString()}));
}

TEST_F(ListadoVar, CopiaDeLineas)
{
    NuevoControl(N("A1"), U("A1=1"), 1, U("uno"), false);
    TCeldasGrid c = Listado();
    // Column 0 holds the grid row, which is used below to address the cells directly.
    const int r = Lineas(c, U("A1")).value(0).value(0).toInt();
    ASSERT_EQ(c.Cell(3, r), U("A1"));
    // A line break inside a cell would split the row when the text is pasted, so the copy has to
    // remove it.
    c.SetCell(21, r, U("línea uno\r\nlínea dos"));
    // Mixes a lone LF and a lone CR: the LF is dropped and the CR is kept, which gives ab, CR, c.
    c.SetCell(13, r, U("a\nb\rc"));
    const QString s = CopiaListado(c, r, r);
    const QStringList lineas = s.split(U("\r\n"));
    ASSERT_EQ(lineas.size(), 3);   // header, the row, and the empty rest after the last CR LF
    EXPECT_TRUE(lineas[2].isEmpty());
    EXPECT_EQ(lineas[0], CabecerasListado().join(u'\t'));
    const QStringList f = lineas[1].split(u'\t');
    ASSERT_EQ(f.size(), 30);
    EXPECT_EQ(f.at(4), QString());   // an empty extra text stays empty: two TABs together
    // Most empty cells are copied as one space; the extra text in column 4 is the exception.
    EXPECT_EQ(f.at(6), U(" "));
    EXPECT_EQ(f.at(7), U(" "));
    EXPECT_EQ(f.at(13), U("ab\rc"));
    EXPECT_EQ(f.at(21), U("línea unolínea dos"));
    EXPECT_EQ(f.at(22), U(" "));
    // Every row: 29 TABs, header included.
    const QString sTodo = CopiaListado(c, 1, c.RowCount() - 1);
    const QStringList todas = sTodo.split(U("\r\n"), Qt::SkipEmptyParts);
    // The heading line makes up for row 0 not being asked for, so the number of lines equals
    // RowCount.
    ASSERT_EQ(todas.size(), c.RowCount());
    // Thirty columns need 29 separators, whatever the cells contain.
    for (const QString& l : todas) EXPECT_EQ(l.count(u'\t'), 29) << l.toStdString();
}

TEST_F(ListadoVar, DialogoCopiaSeleccionYTodo)
{
    // The dialog takes its language from this hook, and the AND in its condition column depends on
    // it.
    gEnlacesApp.IdiomaInterfaz = [] { return U("en"); };
    NuevoFiltro(N("A6"), U("Z9"), U("A1=1 Y A2=1"), QString(), U("var"), -1);
    // Adding the filter may have marked the study, so the mark is cleared to prove later that
    // listing and copying leave it alone.
    Est().fModificado = false;
    TFormVarNRT f;
    f.FormShow();
    EXPECT_EQ(f.windowTitle(), U("Listado de variables"));
    const int r = Lineas(f.GridSaltos->Celdas(), U("A6")).value(0).value(0).toInt();
    const int nFilas = f.GridSaltos->RowCount();
    ASSERT_EQ(f.GridSaltos->Cells(3, nFilas - 1), U("Z9"));
    EXPECT_EQ(f.GridSaltos->Cells(16, r), U("A1=1 AND A2=1"));
    // The selection starts at column 1, yet the copied line begins with column 0: only the rows of
    // the selection matter.
    f.GridSaltos->SetSelection({1, r, 29, r});
    f.btnCopiarClick();
    const QStringList l = TMisc::LeerTextoPort().split(U("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("%1\t%2\t1\tA6\t").arg(r).arg(N("A6") + 1))) << l[1].toStdString();
    f.BtnCopiarTodoClick();
    EXPECT_EQ(TMisc::LeerTextoPort(), CopiaListado(f.GridSaltos->Celdas(), 1, nFilas - 1));
    EXPECT_EQ(Est().fModificado, false);
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
    f.show();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    // The picture is saved only if the environment variable names a folder; a normal run writes
    // nothing.
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        f.grab().save(sDir + QStringLiteral("/listado_variables.png"));
}

TEST_F(ListadoVar, LasTresFilasDelLanzadorAbrenSusDialogos)
{
    RegistrarDialogosModulos();
    QStringList vistos;
    EstablecerEjecutorModal([&](QDialog& d) {
        // Notes the window state along with the name, because only the listing is expected to open
        // maximised.
        vistos << d.objectName() + (d.windowState() & Qt::WindowMaximized ? U(" max") : QString());
        return int(QDialog::Rejected);
    });
    for (const char* s : {"TFormVarNRT", "TFormHerrTxtdeVar", "TFormScripts"}) {
        EXPECT_TRUE(DialogoRegistrado(U(s))) << s;
        // These openers hand back the result of the modal run, here Rejected.
        EXPECT_EQ(AbrirDialogo(U(s)), QDialog::Rejected);
    }
    EXPECT_EQ(vistos, QStringList({U("FormVarNRT max"), U("FormHerrTxtdeVar"), U("FormScripts")}));
}
