// Page copy: the chosen run of pages, the page document it writes and the
// copies appended at the end of the study.
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"

#include "common/JsonUtil.h"
#include "common/Misc.h"
#include "dialogs/wizards/FRCopPag.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/VariablesSistema.h"
#include "model/EstudioActual.h"
#include "model/TEstilo.h"
#include "model/TEstudioQue.h"
#include "model/TListasPreg.h"
#include "model/TPagina.h"
#include "model/TTexto.h"
#include "persistence/AperturaEstudio.h"
#include "platform/TImageListBox.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// Seven pages, each with one question holding a field and a text "T<page>".
class CopPag : public ::testing::Test {
protected:
    void SetUp() override
    {
        NuevoEstudio(QStringLiteral("Prueba"));
        CreaRegistros();
        CreaVariablesSistema();
        // Page p holds question Qp, field Vp and text Tp, so a copied page can be recognised by
        // its text. In the list boxes page p is row p - 1.
        for (int p = 1; p <= 7; ++p) {
            AnyadePagina(QStringLiteral("Pantalla %1").arg(p));
            NuevaPregunta(p, QStringLiteral("Q%1").arg(p));
            AnyadeVariablePreg(p, 1, NuevaVariable(QStringLiteral("V%1").arg(p), tvCatNom, true));
            NuevoTexto(p, 1, QStringLiteral("T%1").arg(p));
        }
        // The ñ gives the copied document a character outside ASCII, which
        // DocumentoDelPortapapeles needs to check the escaping.
        auto st = std::make_unique<TEstilo>();
        st->Nombre = QStringLiteral("Estilo ñ");
        DameEstudio()->ListEstilos.Add(std::move(st));
        // A known clipboard text, so that a test can tell whether anything was written over it.
        TMisc::EscribirTextoPort(QStringLiteral("antes"));
    }
    void TearDown() override { ReiniciarEstadoEdicion(); }
    // Selects the entries (0-based) of ListBoxPan and adds them.
    static void Anadir(TFormCopPag& d, std::initializer_list<int> filas)
    {
        // Drops what an earlier call left selected. Adding a page does not remove its row from
        // this list, so the row numbers stay valid from one call to the next.
        d.ListBoxPan->clearSelection();
        for (int i : filas) d.ListBoxPan->item(i)->setSelected(true);
        d.btnAnadirClick();
    }
    // The rows here count within the chosen pages, not within the study: after choosing pages 3 to
    // 6, row 1 is page 4.
    static void Quitar(TFormCopPag& d, std::initializer_list<int> filas)
    {
        d.ListBoxGrp->clearSelection();
        for (int i : filas) d.ListBoxGrp->item(i)->setSelected(true);
        d.btnEliminarClick();
    }
    static QString Texto(int p) { return DameTexto(p, 1, 1) ? DameTexto(p, 1, 1)->RetornaTexto(1) : QString(); }

    TCarpetaProgramaTemporal prog;
    TRegistroMensajes men{nResAceptar};
};

}   // namespace

// The chosen pages form one run, kept as the 0-based rows nIni and nFin. A page is taken if it
// touches the run at either end, and others are dropped without notice.
TEST_F(CopPag, LaSeleccionQuedaContigua)
{
    TFormCopPag d;
    d.FormShow();
    EXPECT_EQ(d.ListBoxPan->count(), 7);
    EXPECT_EQ(d.ListBoxPan->GetImageIndex(3), 14);
    Anadir(d, {1, 2, 3});
    EXPECT_EQ(d.Elegidas(), (QStringList{QStringLiteral("Pantalla 2"), QStringLiteral("Pantalla 3"), QStringLiteral("Pantalla 4")}));

    TFormCopPag e;
    e.FormShow();
    // Row 1 starts the run; row 3 does not touch it, as row 2 is missing, so just "Pantalla 2" is
    // chosen.
    Anadir(e, {1, 3});
    EXPECT_EQ(e.Elegidas(), QStringList{QStringLiteral("Pantalla 2")});

    TFormCopPag f;
    f.FormShow();
    Anadir(f, {2, 3, 4});
    // The run is rows 2 to 4, so row 6 is refused. Row 5, added next, extends it to 2 to 5.
    Anadir(f, {6});
    EXPECT_EQ(f.ListBoxGrp->count(), 3);
    Anadir(f, {5});
    EXPECT_EQ(f.ListBoxGrp->count(), 4);
    // The middle page out: a gap, the bounds stay.
    Quitar(f, {1});
    EXPECT_EQ(f.nIni, 2);
    EXPECT_EQ(f.nFin, 5);
    EXPECT_EQ(f.ListBoxGrp->GetImageIndex(2), 14);

    // The only chosen page out: only that page can come back.
    TFormCopPag g;
    g.FormShow();
    Anadir(g, {3});
    Quitar(g, {0});
    // The bounds cross when the run becomes empty: nIni is row 3 + 1 and nFin is row 3 - 1. The
    // row before nIni and the row after nFin are then both row 3, which is why rows 2 and 4 are
    // refused below.
    EXPECT_EQ(g.nIni, 4);
    EXPECT_EQ(g.nFin, 2);
    Anadir(g, {2});
    Anadir(g, {4});
    EXPECT_EQ(g.ListBoxGrp->count(), 0);
    Anadir(g, {3});
    EXPECT_EQ(g.Elegidas(), QStringList{QStringLiteral("Pantalla 4")});
}

TEST_F(CopPag, TresCopiasDeDosPaginas)
{
    TFormCopPag d;
    d.FormShow();
    Anadir(d, {1, 2});
    d.SpinCopias->setValue(3);
    d.open();
    d.btnAceptar->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Seven pages plus three copies of two: 7 + 3 * 2 = 13.
    ASSERT_EQ(NumPaginas(), 13);
    QStringList sl;
    for (int p = 8; p <= 13; ++p) sl << Texto(p);
    // The whole run is repeated each time, T2 T3 and again T2 T3, rather than three T2 followed by
    // three T3.
    EXPECT_EQ(sl, (QStringList{"T2", "T3", "T2", "T3", "T2", "T3"}));
    // A copy is named after its new position, not after the page it came from.
    EXPECT_EQ(DamePagina(13)->sNombre, QStringLiteral("Pantalla 13"));
    EXPECT_TRUE(TMisc::LeerTextoPort().startsWith(QStringLiteral("{\"copiado\":")));
}

TEST_F(CopPag, SinEleccionNadaCambia)
{
    // Runs once with btnAceptar and once with btncopiar. With no page chosen both close the dialog
    // as accepted, but add no page and leave the clipboard alone.
    for (int nBoton = 0; nBoton < 2; ++nBoton) {
        TFormCopPag d;
        d.FormShow();
        d.open();
        (nBoton == 0 ? d.btnAceptar : d.btncopiar)->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(NumPaginas(), 7);
        EXPECT_EQ(TMisc::LeerTextoPort(), QStringLiteral("antes"));
    }
}

TEST_F(CopPag, DocumentoDelPortapapeles)
{
    // Values other than zero, so that the missing macro keys below are left out on purpose and not
    // because there was nothing to write.
    DamePagina(2)->nIdMacro = 4;
    DamePagina(2)->nEjeMacro = 2;
    // The bounds are 0-based question numbers across the study. With one question per page, number
    // 1 belongs to page 2.
    auto lista = [](const char* s, int a, int b) {
        auto l = std::make_unique<TListPreg>(QString::fromLatin1(s));
        l->nPregIni = a;
        l->nPregFin = b;
        DameEstudio()->ListPreg.Add(std::move(l));
    };
    lista("DENTRO", 1, 1);   // page 2's question
    lista("PARTIDA", 1, 2);  // pages 2 and 3: page 3 is not copied
    lista("FUERA", 5, 6);
    // The pages are given by name and need not be adjacent; keeping them together is the dialog's
    // rule, not this function's.
    const QString sDoc = CopiaPaginasPortapapeles({QStringLiteral("Pantalla 2"), QStringLiteral("Pantalla 4")}, true);
    EXPECT_EQ(TMisc::LeerTextoPort(), sDoc);
    for (QChar c : sDoc) ASSERT_LT(c.unicode(), 128);
    EXPECT_FALSE(sDoc.contains(u'\n'));
    json::value v;
    ASSERT_TRUE(JsonDeTexto(sDoc, v));
    const json::object& raiz = v.as_object();
    ASSERT_EQ(raiz.size(), 1u);
    const json::object& c = raiz.at("copiado").as_object();
    std::vector<std::string> claves;
    for (const auto& kv : c) claves.emplace_back(kv.key());
    // Compared as an ordered list, so the order of the keys counts as well as their presence.
    EXPECT_EQ(claves, (std::vector<std::string>{"paginas", "listpreg", "estilos"}));
    const json::array& pags = c.at("paginas").as_array();
    ASSERT_EQ(pags.size(), 2u);
    for (const json::value& p : pags) {
        for (const char* k : {"ejemacro", "idmacro", "fmacro", "gnpag"}) EXPECT_FALSE(p.as_object().contains(k)) << k;
        for (const json::value& q : p.as_object().at("pregs").as_array()) EXPECT_TRUE(q.as_object().at("arbol").is_array());
    }
    const json::array& listas = c.at("listpreg").as_array();
    // A question list is copied only if all its questions are: 1 to 1 lies within page 2, while 1
    // to 2 reaches into page 3.
    ASSERT_EQ(listas.size(), 1u);
    EXPECT_EQ(listas[0].as_object().at("nom").as_string(), "DENTRO");
    const json::array& estilos = c.at("estilos").as_array();
    EXPECT_EQ(estilos.size(), size_t(DameEstudio()->ListEstilos.Count()));
    // The indented copy beside the program.
    const QByteArray guardado = prog.Leer(QStringLiteral("copiado.json"));
    EXPECT_TRUE(guardado.contains('\n'));
    json::value w;
    ASSERT_TRUE(JsonDeTexto(QString::fromLatin1(guardado), w));
    // The parsed values are compared, so the file may differ from the clipboard in layout but not
    // in content.
    EXPECT_EQ(w, v);
}

TEST_F(CopPag, AjusteYSalidas)
{
    TFormCopPag d;
    d.show();
    QApplication::processEvents();
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        d.grab().save(sDir + QStringLiteral("/coppag.png"));
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    d.hide();
    // The ways out are tried on a second dialog, one that has not been shown and hidden before.
    TFormCopPag e;
    EXPECT_TRUE(SalidasQueFallan(&e).isEmpty()) << SalidasQueFallan(&e).join(u'\n').toStdString();
}
