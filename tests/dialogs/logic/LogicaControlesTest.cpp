// The controls editor: grouping by action, hidden language columns, checks
// and the base stream of the write-back.
#include "dialogs/logic/FRConVar.h"

#include "../../editing/EntornoEdicion.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "editing/Controles.h"
#include "model/RegistrosMenores.h"
#include "model/TVariableQue.h"

#include <QApplication>
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "editing/RegistroVariables.h"

namespace {

class LogicaControles : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarEnlacesApp();
        for (int n : {1, 2, 3}) {
            auto i = std::make_unique<TIdiomas>();
            i->nIdioma = n;
            Est().ListIdiomas.Add(std::move(i));
        }
        gEdicion.nIdiomaEdicion = 1;
        nVar = NuevaVariable(U("EDAD"), tvNumMet, true);
    }
    void TearDown() override
    {
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    int nVar = -1;
};

}   // namespace

TEST_F(LogicaControles, AgrupaPorAccionYLlevaIdiomas)
{
    NuevoControl(nVar, U("EDAD>1"), nAccionAdvertir, U("a1"), false);
    DameVariable(nVar)->Controles[0]->GuardaControl(2, U("a2"));
    DameVariable(nVar)->Controles[0]->GuardaControl(3, U("a3"));
    TformConVar f(nullptr, {nVar}, 0);
    ASSERT_TRUE(f.Cargar());
    EXPECT_EQ(f.windowTitle(), U("EDAD - Controles de la variable"));
    EXPECT_EQ(f.nIdiomas, 5);
    EXPECT_EQ(f.grid->Cells(4, 0), U("2"));
    EXPECT_EQ(f.grid->Cells(5, 1), U("a3"));
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.hide();
    EXPECT_TRUE(SalidasQueFallan(&f).isEmpty());

    // Pasted rows (LF lines): No admitir, a blank action (Advertir), then a plain one.
    TMisc::EscribirTextoPort(U("edad>2\tNo admitir\tm2\nedad>3\t \tm3\n"));
    f.grid->SetCelda(1, f.grid->RowCount() - 1);
    f.Pegar();
    ASSERT_EQ(f.NumFilas(), 3);
    EXPECT_EQ(f.grid->Cells(2, 3), U(" "));
    // Copy writes the cells as they stand, no blank for an empty one.
    f.grid->SetCells(3, 3, QString());
    f.grid->SetSelection({1, 3, 3, 3});
    f.Copiar();
    EXPECT_EQ(TMisc::LeerTextoPort(), U("edad>3\t \t\r\n"));
    f.grid->SetCells(3, 3, U("m3"));
    ASSERT_TRUE(f.Comprobar());
    f.Escribir();
    const auto& l = DameVariable(nVar)->Controles;
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[0]->sCondicion, U("EDAD>2"));
    EXPECT_EQ(l[0]->Accion, nAccionNoAdmitir);
    EXPECT_EQ(l[1]->sCondicion, U("EDAD>1"));
    EXPECT_EQ(l[1]->RetornaControl(3), U("a3"));
    EXPECT_EQ(l[2]->Accion, nAccionAdvertir);
    // The first stored control keeps its full code; the later ones are relative to it.
    EXPECT_FALSE(l[0]->sCodComp.isEmpty());
    EXPECT_NE(l[1]->sCodComp, l[0]->sCodComp);
}

TEST_F(LogicaControles, Comprobaciones)
{
    struct {
        const char *sCondicion, *sAccion, *sMensaje;
        const char* sAviso;
    } casos[] = {
        {"", "Advertir", "m", "Condición del control errónea"},
        {"EDAD>", "Advertir", "m", "Condición del control errónea"},
        {"EDAD>1", "Otra", "m", "Acción del control errónea"},
        {"EDAD>1", "Envío de e-mail", "sin", "Número de parámetros incorrecto en mensaje: #EMAIL#=---#ASUNTO#=---#CUERPO#=---"},
        {"EDAD>1", "Envío de e-mail", "#EMAIL#=a#ASUNTO#=b#CUERPO#=VAR(NADA)", "Hay errores en las referencias a variable usadas en el mensaje."},
        {"EDAD>1", "Envío de e-mail", "#EMAIL#=a#ASUNTO#=b#CUERPO#=c", ""},
        {"__x__", "No admitir", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sAviso);
        TformConVar f(nullptr, {nVar}, 0);
        ASSERT_TRUE(f.Cargar());
        f.grid->SetRowCount(3);
        f.grid->SetCells(0, 1, U("1"));
        f.grid->SetCells(1, 1, U(c.sCondicion));
        f.grid->SetCells(2, 1, U(c.sAccion));
        f.grid->SetCells(3, 1, U(c.sMensaje));
        mensajes.mensajes.clear();
        EXPECT_EQ(f.Comprobar(), !*c.sAviso);
        if (*c.sAviso) {
            ASSERT_EQ(mensajes.mensajes.size(), 1);
            EXPECT_EQ(mensajes.mensajes[0].sTexto, U(c.sAviso));
        }
    }
    // Several owners or a missing one write nothing.
    EXPECT_FALSE(TformConVar(nullptr, {}, 0).Cargar());
    EXPECT_FALSE(TformConVar(nullptr, {999}, 0).Cargar());
    TformConVar f(nullptr, {nVar, nVar}, 0);
    ASSERT_TRUE(f.Cargar());
    EXPECT_EQ(f.windowTitle(), U("Selección múltiple - Controles de las variables"));
}

// A dragged row is written in its new place with its other languages; two
// TABs in a pasted line are one separator.
TEST_F(LogicaControles, ArrastreYDosTabuladores)
{
    NuevoControl(nVar, U("EDAD>1"), nAccionAdvertir, U("a"), false);
    NuevoControl(nVar, U("EDAD>2"), nAccionAdvertir, U("b"), false);
    DameVariable(nVar)->Controles[0]->GuardaControl(2, U("a2"));
    TformConVar f(nullptr, {nVar}, 0);
    ASSERT_TRUE(f.Cargar());
    EXPECT_EQ(f.grid->MoverFila(1, 2), 2);
    EXPECT_EQ(f.grid->Cells(4, 2), U("a2"));
    EXPECT_EQ(f.grid->Cells(0, 2), U("1"));
    TMisc::EscribirTextoPort(U("EDAD>3\t\tAdvertir\t\tc\n"));
    f.grid->SetCelda(1, f.grid->RowCount() - 1);
    f.Pegar();
    ASSERT_EQ(f.NumFilas(), 3);
    EXPECT_EQ(f.grid->Cells(3, 3), U("c"));
    ASSERT_TRUE(f.Comprobar());
    f.Escribir();
    const auto& l = DameVariable(nVar)->Controles;
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[0]->sCondicion, U("EDAD>2"));
    EXPECT_EQ(l[1]->sCondicion, U("EDAD>1"));
    EXPECT_EQ(l[1]->RetornaControl(2), U("a2"));
    EXPECT_EQ(l[2]->RetornaControl(1), U("c"));
}

// A pasted condition is cut to 4096 characters; the message is taken whole.
TEST_F(LogicaControles, PegadoCortaSoloLaCondicion)
{
    TformConVar f(nullptr, {nVar}, 0);
    ASSERT_TRUE(f.Cargar());
    const QString sCond = U("EDAD>1") + QString(5000, u' ') + U("X");
    const QString sMensaje = QString(5000, u'm');
    TMisc::EscribirTextoPort(sCond + U("\tNo admitir\t") + sMensaje + U("\r\n"));
    f.grid->SetCelda(1, f.grid->RowCount() - 1);
    f.Pegar();
    ASSERT_EQ(f.NumFilas(), 1);
    EXPECT_EQ(f.grid->Cells(1, 1), sCond.left(4096));
    EXPECT_EQ(f.grid->Cells(3, 1), sMensaje);
}

// The trailing new row has no action, so the first pass takes it after the
// "No admitir" rows: without one of those it is the first row taken, it is
// skipped, and every control keeps its full code.
TEST_F(LogicaControles, BaseSoloDesdeLaPrimeraPasada)
{
    struct {
        const char *sAccion1, *sAccion2;
        bool fCompacto;
    } casos[] = {
        {"Advertir", "Advertir", false},
        {"Envío de e-mail", "Advertir", false},
        {"No admitir", "Advertir", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sAccion1);
        DameVariable(nVar)->Controles.Clear();
        TformConVar f(nullptr, {nVar}, 0);
        ASSERT_TRUE(f.Cargar());
        f.grid->SetRowCount(4);
        for (int r : {1, 2}) {
            f.grid->SetCells(0, r, QString::number(r));
            f.grid->SetCells(1, r, U("EDAD>1"));
            f.grid->SetCells(3, r, U("#EMAIL#=a#ASUNTO#=b#CUERPO#=c"));
        }
        f.grid->SetCells(2, 1, U(c.sAccion1));
        f.grid->SetCells(2, 2, U(c.sAccion2));
        ASSERT_TRUE(f.Comprobar());
        f.Escribir();
        const auto& l = DameVariable(nVar)->Controles;
        ASSERT_EQ(l.Count(), 2);
        EXPECT_FALSE(l[0]->sCodComp.isEmpty());
        EXPECT_EQ(l[1]->sCodComp == l[0]->sCodComp, !c.fCompacto);
    }
}
