// The jumps and filters editors over the shared list frame, driven offscreen.
#include "dialogs/logic/FRFilVar.h"
#include "dialogs/logic/FRSalVar.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/logic/RegistroLogica.h"
#include "editing/SaltosFiltros.h"
#include "model/RegistrosMenores.h"
#include "editing/RegistroVariables.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The fit check on the dialog as laid out on screen.
QStringList Ajuste(QDialog& f)
{
    f.show();
    QApplication::processEvents();
    const QStringList sl = TextosQueNoCaben(&f);
    f.hide();
    return sl;
}

class LogicaSaltos : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        NuevaPregunta(1, U("Q1"));
        for (const char* s : {"P1", "P2", "P3", "P4"}) {
            const int n = NuevaVariable(U(s), tvCatNom, true);
            AnyadeVariablePreg(1, 1, n);
            nP.push_back(n);
        }
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
    }
    void TearDown() override
    {
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    static TPropietariosLogica Var(QList<int> il) { return {il, QStringLiteral("var"), nullptr}; }
    static QStringList Especiales(bool fFiltros)
    {
        QStringList sl;
        if (fFiltros) sl << U("?");
        sl << U("@FINALIZAR@") << U("@RECHAZAR@") << U("@APLAZAR@") << U("@MODTEL@") << U("@EMAIL@")
           << U("@RECHAZARLISTA@") << U("@APLAZARLISTA@") << U("@STOPRECORDING@") << U("@STARTRECORDING@")
           << U("@URLEXTERNA@");
        if (!fFiltros) sl << U("@CAMBIARIDIOMA@");
        sl << U("@AUTOADMINISTRAR@") << U("@RECHAZARCALIDAD@");
        return sl;
    }
    std::vector<int> nP;
};

}   // namespace

TEST_F(LogicaSaltos, DestinosYTitulos)
{
    {
        TformSalVar f(nullptr, Var({nP[1]}));
        ASSERT_TRUE(f.Cargar());
        EXPECT_EQ(f.Destinos(), Especiales(false) << U("P4"));
        EXPECT_EQ(f.windowTitle(), U("P2-Saltos de la variable"));
        EXPECT_EQ(f.grid->RowCount(), 2);   // header and new row only
        EXPECT_EQ(Ajuste(f), QStringList());
        EXPECT_TRUE(SalidasQueFallan(&f).isEmpty());
    }
    {
        TformFilVar f(nullptr, Var({nP[1]}));
        ASSERT_TRUE(f.Cargar());
        EXPECT_EQ(f.Destinos(), Especiales(true) << U("P3") << U("P4"));
        EXPECT_EQ(f.windowTitle(), U("P2 - Filtros de la variable"));
        EXPECT_EQ(Ajuste(f), QStringList());
        EXPECT_TRUE(SalidasQueFallan(&f).isEmpty());
    }
    {
        TformSalVar f(nullptr, Var({nP[0], nP[1]}));
        ASSERT_TRUE(f.Cargar());
        EXPECT_EQ(f.windowTitle(), U("Selección múltiple-Saltos de las variables"));
    }
    // A field outside the design order gets the special actions only.
    const int nSuelta = NuevaVariable(U("SUELTA"), tvCatNom, true);
    TformSalVar f(nullptr, Var({nSuelta}));
    ASSERT_TRUE(f.Cargar());
    EXPECT_EQ(f.Destinos(), Especiales(false));
    // An entity button: every name, its own title.
    TEntidad e;
    e.nombre = U("ENT");
    TformSalVar fe(nullptr, {{0}, U("entirech"), &e});
    ASSERT_TRUE(fe.Cargar());
    EXPECT_EQ(fe.Destinos(), Especiales(false) << U("P1") << U("P2") << U("P3") << U("P4"));
    EXPECT_EQ(fe.windowTitle(), U("Saltos de rechazo"));
    EXPECT_EQ(Ajuste(fe), QStringList());
    // Missing owners show nothing.
    EXPECT_FALSE(TformSalVar(nullptr, Var({})).Cargar());
    EXPECT_FALSE(TformSalVar(nullptr, Var({999})).Cargar());
    EXPECT_FALSE(TformFilVar(nullptr, {{0}, U("entirech"), &e}).Cargar());
}

// Loading, checking and writing back keep system flags and incidences with their rows.
TEST_F(LogicaSaltos, CargaComprobacionYEscritura)
{
    NuevoSalto(nP[0], U("P3"), U("P1=1"), U("uno"), U("var"), 7, false);
    NuevoSalto(nP[0], U("@FINALIZAR@"), U("P1=2"), QString(), U("var"), -1, false);
    PonSistemaSalto(nP[0], 1, U("var"), true);
    TformSalVar f(nullptr, Var({nP[0]}));
    ASSERT_TRUE(f.Cargar());
    ASSERT_EQ(f.NumFilas(), 2);
    EXPECT_EQ(f.grid->Cells(5, 1), U("7"));
    EXPECT_EQ(f.grid->Cells(4, 2), U("1"));

    // The system row refuses the delete with its count; nothing moves.
    f.grid->SetSelection({1, 1, 3, 2});
    f.Eliminar();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Entre los saltos seleccionados hay 1 saltos de sistema. Proceso cancelado."));
    EXPECT_EQ(f.NumFilas(), 2);

    // A non-system row goes after a Yes; the system row moves up with its cells.
    mensajes.mensajes.clear();
    mensajes.Responder(nResSi);
    f.grid->SetSelection({1, 1, 3, 1});
    f.Eliminar();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Se van a eliminar los saltos\r\n¿Desea continuar?"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Gestión de saltos"));
    ASSERT_EQ(f.NumFilas(), 1);
    EXPECT_EQ(f.grid->Cells(1, 1), U("@FINALIZAR@"));
    EXPECT_EQ(f.grid->Cells(4, 1), U("1"));
    EXPECT_EQ(f.grid->Cells(0, 1), U("1"));

    // Rows added by paste (LF lines, a lone blank kept as it is), then checked.
    TMisc::EscribirTextoPort(U("P4\tp1=3 y p2=1\t \n@EMAIL@\tP1=1\tsin etiquetas\n"));
    f.grid->SetCelda(1, f.grid->RowCount() - 1);
    f.Pegar();
    ASSERT_EQ(f.NumFilas(), 3);
    EXPECT_EQ(f.grid->Cells(3, 2), U(" "));
    mensajes.mensajes.clear();
    EXPECT_FALSE(f.Comprobar());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto,
              U("Número de parámetros incorrecto en descripcion: #EMAIL#=---#ASUNTO#=---#CUERPO#=---"));
    EXPECT_EQ(f.grid->Cells(2, 2), U("P1=3 Y P2=1"));
    f.grid->SetCells(3, 3, U("#EMAIL#=a@b.es#ASUNTO#=x#CUERPO#=y"));
    EXPECT_TRUE(f.Comprobar());
    f.Escribir();
    TVariableQue* v = DameVariable(nP[0]);
    ASSERT_EQ(v->Saltos.Count(), 3);
    EXPECT_TRUE(v->Saltos[0]->fSistema);
    EXPECT_EQ(v->Saltos[1]->sNomVar, U("P4"));
    EXPECT_EQ(v->Saltos[1]->sCondicion, U("P1=3 Y P2=1"));
    EXPECT_FALSE(v->Saltos[1]->sCodComp.isEmpty());
    EXPECT_EQ(v->Saltos[2]->nIncidencia, -1);
}

// Row checks by editor: message and the cell the editor opens on.
TEST_F(LogicaSaltos, ComprobacionesDeFila)
{
    struct {
        bool fFiltro;
        const char *sDestino, *sCondicion, *sDescrip;
        const char* sMensaje;   // empty: passes
        const char* sGuardada;
    } casos[] = {
        {false, "", "P1=1", "", "Variable de salto erronea", ""},
        {true, "", "P1=1", "", "", "P1=1"},
        {false, "P4", "", "", "La condición de salto no es correcta", ""},
        {true, "P4", "P1=", "", "La condición de salto no es correcta", ""},
        {false, "P4", "__x__", "", "", "__X__"},
        {true, "P4", "__x__", "", "", "__x__"},
        {false, "P4", "##p1=1##", "", "", "##P1=1##"},
        {false, "P4", "P1=1", "VAR(NOEXISTE)", "Hay errores en las referencias a variable usadas en el mensaje.", ""},
        {true, "P4", "P1=1", "VAR(NOEXISTE)", "", "P1=1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sCondicion);
        std::unique_ptr<TformSalVar> f(c.fFiltro ? new TformFilVar(nullptr, Var({nP[0]}))
                                                 : new TformSalVar(nullptr, Var({nP[0]})));
        ASSERT_TRUE(f->Cargar());
        // A placeholder target keeps the fields apart; the row then gets its own.
        TMisc::EscribirTextoPort(U("X\t") + U(c.sCondicion) + U("\t") + U(c.sDescrip) + U("\r\n"));
        f->Pegar();
        ASSERT_EQ(f->NumFilas(), 1);
        f->grid->SetCells(1, 1, U(c.sDestino));
        mensajes.mensajes.clear();
        const bool fPasa = f->Comprobar();
        EXPECT_EQ(fPasa, !*c.sMensaje);
        if (*c.sMensaje) {
            ASSERT_EQ(mensajes.mensajes.size(), 1);
            EXPECT_EQ(mensajes.mensajes[0].sTexto, U(c.sMensaje));
        } else {
            EXPECT_EQ(f->grid->Cells(2, 1), U(c.sGuardada));
        }
    }
}

// Copy writes an empty target or description as one blank, so that the paste
// keeps every field in its column (the blank with it); a pasted target is cut
// to 40 characters, the description never.
TEST_F(LogicaSaltos, CopiarPegar)
{
    NuevoSalto(nP[0], QString(), U("P1=1"), QString(), U("var"), -1, false);
    NuevoSalto(nP[0], U("P4"), QString(), U("d"), U("var"), -1, false);
    TformSalVar f(nullptr, Var({nP[0]}));
    ASSERT_TRUE(f.Cargar());
    f.grid->SetSelection({1, 1, 3, 2});
    f.Copiar();
    EXPECT_EQ(TMisc::LeerTextoPort(), U(" \tP1=1\t \r\nP4\t\td\r\n"));
    f.grid->SetCelda(1, f.grid->RowCount() - 1);
    TMisc::EscribirTextoPort(U(" \tP1=1\t \r\n"));
    f.Pegar();
    ASSERT_EQ(f.NumFilas(), 3);
    EXPECT_EQ(f.grid->Cells(1, 3), U(" "));
    EXPECT_EQ(f.grid->Cells(2, 3), U("P1=1"));
    EXPECT_EQ(f.grid->Cells(3, 3), U(" "));
    const QString sDescrip(5000, u'd');
    TMisc::EscribirTextoPort(QString(50, QLatin1Char('A')) + U("\tP1=1\t") + sDescrip + U("\r\n"));
    QTest::keyClick(f.grid, Qt::Key_V, Qt::ControlModifier);   // the same as Pegar
    EXPECT_EQ(f.grid->Cells(1, 4).size(), 40);
    EXPECT_EQ(f.grid->Cells(3, 4), sDescrip);
}

// The target list selects the cell's target, and nothing on an empty target cell.
TEST_F(LogicaSaltos, ListaDestinosSeleccion)
{
    for (bool fFiltros : {false, true}) {
        SCOPED_TRACE(fFiltros);
        std::unique_ptr<TformSalVar> f;
        if (fFiltros) {
            NuevoFiltro(nP[0], U("P3"), U("P1=1"), QString(), U("var"), -1);
            f = std::make_unique<TformFilVar>(nullptr, Var({nP[0]}));
        } else {
            NuevoSalto(nP[0], U("P3"), U("P1=1"), QString(), U("var"), -1, false);
            f = std::make_unique<TformSalVar>(nullptr, Var({nP[0]}));
        }
        ASSERT_TRUE(f->Cargar());
        f->show();
        auto* lista = f->findChild<QComboBox*>(U("Destinos"));
        ASSERT_NE(lista, nullptr);
        f->AbrirEn(1, 1);
        EXPECT_EQ(lista->currentText(), U("P3"));
        f->GuardarEdit();
        f->AbrirEn(1, 2);
        EXPECT_EQ(lista->currentIndex(), -1);
        f->GuardarEdit();
        EXPECT_EQ(f->grid->Cells(1, 2), QString());
        f->hide();
    }
}

// Jumps and filters: a dragged row carries its hidden cells and is written in
// its new place; two TABs in a pasted line are one separator.
TEST_F(LogicaSaltos, ArrastreYDosTabuladores)
{
    for (bool fFiltros : {false, true}) {
        SCOPED_TRACE(fFiltros);
        const QString sTipo = U("var");
        std::unique_ptr<TformSalVar> f;
        if (fFiltros) {
            NuevoFiltro(nP[1], U("P3"), U("P1=1"), U("uno"), sTipo, 4);
            NuevoFiltro(nP[1], U("P4"), U("P1=2"), U("dos"), sTipo, -1);
            f = std::make_unique<TformFilVar>(nullptr, Var({nP[1]}));
        } else {
            NuevoSalto(nP[1], U("P3"), U("P1=1"), U("uno"), sTipo, 4, false);
            NuevoSalto(nP[1], U("P4"), U("P1=2"), U("dos"), sTipo, -1, false);
            f = std::make_unique<TformSalVar>(nullptr, Var({nP[1]}));
        }
        ASSERT_TRUE(f->Cargar());
        EXPECT_EQ(f->grid->MoverFila(1, 5), 2);   // never onto the new row
        EXPECT_EQ(f->grid->Cells(1, 1), U("P4"));
        EXPECT_EQ(f->grid->Cells(5, 2), U("4"));
        EXPECT_EQ(f->grid->Cells(0, 1), U("2"));   // numbers travel with their rows
        EXPECT_EQ(f->grid->Cells(0, 2), U("1"));
        EXPECT_EQ(f->grid->Cells(0, 3), QString());
        TMisc::EscribirTextoPort(U("P3\t\tP1=3\t\td\r\n"));
        f->grid->SetCelda(1, f->grid->RowCount() - 1);
        f->Pegar();
        ASSERT_EQ(f->NumFilas(), 3);
        EXPECT_EQ(f->grid->Cells(2, 3), U("P1=3"));
        EXPECT_EQ(f->grid->Cells(3, 3), U("d"));
        ASSERT_TRUE(f->Comprobar());
        f->Escribir();
        TVariableQue* v = DameVariable(nP[1]);
        QStringList sl;
        if (fFiltros)
            for (const auto& x : v->Filtros) sl << x->sNomVar + u':' + QString::number(x->nIncidencia);
        else
            for (const auto& x : v->Saltos) sl << x->sNomVar + u':' + QString::number(x->nIncidencia);
        EXPECT_EQ(sl, (QStringList{U("P4:-1"), U("P3:4"), U("P3:-1")}));
    }
}

// Several owners: OK writes nothing; the registry opener shows and writes one.
TEST_F(LogicaSaltos, DosPropietariosYRegistro)
{
    RegistrarDialogosLogica();
    NuevoSalto(nP[0], U("P4"), U("P1=1"), QString(), U("var"), -1, false);
    EstablecerEjecutorModal([](QDialog& d) {
        auto& f = static_cast<TformSalVar&>(d);
        f.grid->SetCells(1, 1, U("@FINALIZAR@"));
        f.btnAceptarClick();
        return d.result();
    });
    QVariantMap p{{U("ilVar"), QVariantList{nP[0], nP[1]}}, {U("Tipo"), U("var")}};
    EXPECT_EQ(AbrirDialogo(U("TformSalVar"), nullptr, p), QDialog::Accepted);
    EXPECT_EQ(DameVariable(nP[0])->Saltos[0]->sNomVar, U("P4"));
    p[U("ilVar")] = QVariantList{nP[0]};
    EXPECT_EQ(AbrirDialogo(U("TformSalVar"), nullptr, p), QDialog::Accepted);
    EXPECT_EQ(DameVariable(nP[0])->Saltos[0]->sNomVar, U("@FINALIZAR@"));
    // The media panel's keys reach the filters editor too.
    QVariantMap pm{{U("ilNumeros"), QVariantList{nP[2]}}, {U("sTipo"), U("var")}};
    EstablecerEjecutorModal([](QDialog& d) {
        auto& f = static_cast<TformSalVar&>(d);
        f.grid->SetCells(2, 1, U("P1=1"));
        f.grid->SetCells(0, 1, U("1"));
        f.grid->SetRowCount(3);
        f.btnAceptarClick();
        return d.result();
    });
    EXPECT_EQ(AbrirDialogo(U("TformFilVar"), nullptr, pm), QDialog::Accepted);
    ASSERT_EQ(DameVariable(nP[2])->Filtros.Count(), 1);
    EXPECT_EQ(DameVariable(nP[2])->Filtros[0]->sNomVar, QString());
}

// The e-mail button goes with the description cell of "@EMAIL@" rows and
// puts the editor's composed text into the text box, whatever its length.
TEST_F(LogicaSaltos, BotonCorreo)
{
    NuevoSalto(nP[0], U("@EMAIL@"), U("P1=1"), U("viejo"), U("var"), -1, false);
    NuevoSalto(nP[0], U("P4"), U("P1=2"), U("d"), U("var"), -1, false);
    TformSalVar f(nullptr, Var({nP[0]}));
    ASSERT_TRUE(f.Cargar());
    f.show();
    const QString sLargo = U("#EMAIL#=a#ASUNTO#=s#CUERPO#=") + QString(5000, QLatin1Char('x'));
    QString sRecibido;
    EstablecerAbridor(U("TFormGesCorreo"), [&](QWidget*, QVariantMap& p) {
        sRecibido = p.value(U("sTexto")).toString();
        p[U("sTexto")] = sLargo;
        return int(QDialog::Accepted);
    });
    f.AbrirEn(3, 1);
    EXPECT_TRUE(f.btnCorreo->isVisible());
    f.btnCorreo->click();
    EXPECT_EQ(sRecibido, U("viejo"));
    f.GuardarEdit();
    EXPECT_EQ(f.grid->Cells(3, 1), sLargo);
    f.AbrirEn(3, 2);
    EXPECT_FALSE(f.btnCorreo->isVisible());
    EXPECT_FALSE(f.btnCalculadora->isEnabled());
    // The calculator serves the condition cell only.
    EstablecerAbridor(U("TformCalLog"), [&](QWidget*, QVariantMap& p) {
        p[U("sTexEdi")] = U("P1=5");
        return int(QDialog::Accepted);
    });
    f.AbrirEn(2, 2);
    EXPECT_TRUE(f.btnCalculadora->isEnabled());
    f.btnCalculadora->click();
    f.GuardarEdit();
    EXPECT_EQ(f.grid->Cells(2, 2), U("P1=5"));
    EXPECT_FALSE(f.btnCalculadora->isEnabled());
}
