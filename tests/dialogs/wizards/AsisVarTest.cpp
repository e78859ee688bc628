// The answer-field assistant: the field registered at opening, the five name
// checks of Aceptar, what Aceptar fills in, the codes button and the ways out.
#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/CreacionCampos.h"
#include "dialogs/wizards/FRAsisVar.h"
#include "editing/Codigos.h"
#include "editing/FlujosModulos.h"
#include "editing/RegistroVariables.h"
#include "model/TImagen.h"
#include "model/TTablaItems.h"
#include "platform/TPngBitBtn.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Adds to the editing environment one name of each sort that a new field can collide with (a
// field, an image, tables) and distinctive defaults for type, position and method. The open dialog
// is kept in dlg, and nAntes is the size of the register before it opens.
class AsisVar : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarAbridores();
        NuevaPregunta(1, U("Q1"));
        // The one field placed in a question. The proposed name depends on that count, so another
        // placed field would change "P2_1".
        AnyadeVariablePreg(1, 1, NuevaVariable(U("EDAD"), tvNumMet, true));
        NuevaVariable(U("P2"), tvCatNom, true);   // registered, in no question
        imagen->sNombre = U("FOTO");
        RegistraImagen(imagen.get());
        // Two tables, because the number of sub-tables matters: T reserves full names such as
        // "T_B", while UNA, with a single one, does not reserve "UNA_X".
        Tabla(U("T"), {U("A"), U("B")});
        Tabla(U("UNA"), {U("X")});
        Est().nTipCamp1 = 4;
        // Four different numbers, so that two swapped assignments would show in the test of
        // Aceptar.
        Est().Camp1PosX = 11;
        Est().Camp1PosY = 12;
        Est().Camp1LongX = 13;
        Est().Camp1LongY = 14;
        // These arrays are indexed by field type. The alphanumeric type gets all four defaults and
        // the categorical type just a method, which lets the test tell them apart.
        Est().MetodoDef[tvAlf] = 3;
        Est().SubmetodoDef[tvAlf] = 2;
        Est().NoOscureceDef[tvAlf] = 1;
        Est().BotonesDef[tvAlf] = 1;
        Est().MetodoDef[tvCatNom] = 5;
        Est().fImprescindibleCampo = false;
        Est().fModificado = false;
        // Read last. The register counts from 0, so this is both the number of fields so far and
        // the index the dialog's new field will get.
        nAntes = NumVariables();
    }
    void TearDown() override
    {
        // Goes before the base TearDown: destroying a dialog that was not accepted takes its field
        // out of the register, which must still be there.
        dlg.reset();
        ReiniciarAbridores();
        EntornoEdicion::TearDown();
    }
    static void Tabla(const QString& sNombre, const QStringList& slSubs)
    {
        TTablaitems* t = NuevaTablaItems();
        t->sNomTabla = sNombre;
        for (const QString& s : slSubs) {
            t->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
            t->ilSubtablas.Last()->sNombre = s;
        }
    }
    // Opens the dialog without blocking. The new one is built before the assignment destroys the
    // old one, so a field still pending in dlg would push the new field past index nAntes. Reset
    // dlg first in that case.
    TFormAsisVar& Abrir()
    {
        dlg = std::make_unique<TFormAsisVar>(nullptr, 2, 0);
        dlg->open();
        QApplication::processEvents();
        return *dlg;
    }
    void Tipo(int i) { dlg->TiposVar->button(i)->setChecked(true); }

    // The register receives the bare pointer and the fixture keeps ownership, so the image lives
    // until after TearDown.
    std::unique_ptr<TImagen> imagen = std::make_unique<TImagen>();
    std::unique_ptr<TFormAsisVar> dlg;
    int nAntes = 0;
};

}   // namespace

// The field is in the register as soon as the dialog exists, with the proposed name and type but
// on no page (nPag 0).
TEST_F(AsisVar, AlAbrirRegistraElCampoPropuesto)
{
    TFormAsisVar& f = Abrir();
    EXPECT_EQ(f.windowTitle(), U("Asistente de diseño de campos"));
    // One field is placed: P2 is taken, so P2_1.
    EXPECT_EQ(f.EditNomVar1->text(), U("P2_1"));
    EXPECT_EQ(f.nNumVarAnt, nAntes);
    ASSERT_EQ(NumVariables(), nAntes + 1);
    EXPECT_EQ(f.Variable(), DameVariable(nAntes));
    EXPECT_EQ(f.Variable()->sNomVar, U("P2_1"));
    EXPECT_EQ(f.Variable()->Tipo, tvAlf);   // nTipCamp1 4
    EXPECT_EQ(f.Variable()->nPag, 0);
    // Tag 2 is the state before the codes are edited; accepting the codes editor changes it to 1.
    EXPECT_EQ(f.btnCod->Tag(), 2);
    EXPECT_EQ(f.btnCod->text(), U("Có&digos de la variable"));
    QStringList tipos;
    for (QAbstractButton* b : f.TiposVar->buttons()) tipos << b->text();
    EXPECT_EQ(tipos, (QStringList{U("Categoría"), U("Múltiple"), U("Numérica métrica"), U("Numérica ordinal"),
                                  U("Alfanumérica"), U("Fecha"), U("Hora")}));
    // The button ids count from 0 and the types from 1: id 4, "Alfanumérica", is type 5, tvAlf.
    EXPECT_EQ(f.TiposVar->checkedId(), 4);
    EXPECT_NE(f.findChild<QWidget*>(U("PanelAsis2")), nullptr);
    EXPECT_NE(f.findChild<QAction*>(U("ACAyuda")), nullptr);
}

// Each name goes through the dialog and then through CompruebaNombreAsisVar alone, and both must
// agree.
TEST_F(AsisVar, CadaComprobacionDelNombreSola)
{
    const struct {
        const char* sNombre;
        const char* sMensaje;   // empty: accepted
    } casos[] = {
        {"", "Ha de introducir el nombre de la variable"},
        {"EDAD", "Ya existe una variable con ese nombre"},
        {"P2", "Ya existe una variable con ese nombre"},
        {"FOTO", "Existe una imagen, vídeo o sonido con el mismo nombre."},
        {"T", "T:  Ya existe una tabla con ese nombre"},
        {"T_B", "T_B:  Ya existe una tabla con ese nombre"},
        {"UNA_X", ""},   // a table of one sub-table has no full sub-table names
        {"1ABC", "1ABC: El nombre de la variable es incorrecto"},
        {"CON ESPACIO", "CON ESPACIO: El nombre de la variable es incorrecto"},
        {"SELECT", "El nombre de la variable está reservado y no es posible su utilización"},
        {"SIND_PROPIO", "El nombre de la variable está reservado y no es posible su utilización"},
        {"P2_1", ""},   // the proposed name, unchanged
        {"NUEVO", ""},
    };
    for (const auto& c : casos) {
        mensajes.mensajes.clear();
        TFormAsisVar& f = Abrir();
        f.EditNomVar1->setText(U(c.sNombre));
        f.btnTermClick();
        const bool fAceptado = !*c.sMensaje;
        EXPECT_EQ(f.result() == QDialog::Accepted, fAceptado) << c.sNombre;
        if (fAceptado) {
            EXPECT_TRUE(mensajes.mensajes.isEmpty()) << c.sNombre;
            EXPECT_EQ(DameVariable(nAntes)->sNomVar, U(c.sNombre));
            EXPECT_EQ(BuscaVariable(U(c.sNombre)), nAntes);
        } else {
            // Exactly one message, so the checks stop at the first that fails.
            ASSERT_EQ(mensajes.mensajes.size(), 1) << c.sNombre;
            EXPECT_EQ(mensajes.mensajes[0].sTexto, U(c.sMensaje)) << c.sNombre;
            EXPECT_EQ(mensajes.mensajes[0].sCaption, f.windowTitle());
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(DameVariable(nAntes)->sNomVar, U("P2_1")) << c.sNombre;
        }
        // nAntes tells the check which field is being named, so that it does not count as its own
        // duplicate. By now an accepted name is already registered there and must still pass. The
        // call has to come before dlg.reset, which removes a refused field.
        EXPECT_EQ(CompruebaNombreAsisVar(U(c.sNombre), nAntes), U(c.sMensaje)) << c.sNombre;
        dlg.reset();
        // Whatever was not accepted is gone with the dialog.
        EXPECT_EQ(NumVariables(), nAntes + (fAceptado ? 1 : 0)) << c.sNombre;
        // An accepted field outlives the dialog. Without this the next round would start with one
        // field more, and nAntes would no longer be the index of its new one.
        if (fAceptado) BorraVariableRegistro(nAntes);
    }
}

TEST_F(AsisVar, AceptarRellenaElCampo)
{
    // nMetodo 0 marks a method that must stay as it was at opening, not an expected 0.
    const struct {
        int nTipo;   // radio index
        bool fCodigos;
        int nMetodo;
        bool fBotones;
    } casos[] = {
        {0, false, 0, false},   // "Categoría" without codes: as NuevaVariable left it
        {4, false, 3, true},    // "Alfanumérica" without codes: the type's defaults
        {0, true, 5, false},    // with codes: the type's defaults
    };
    for (const auto& c : casos) {
        TFormAsisVar& f = Abrir();
        // Read before accepting, as it is the value the first row compares with afterwards.
        const int nMetodoInicial = f.Variable()->Metodo;
        // Adds a code straight to the pending field, in place of a visit to the codes editor.
        if (c.fCodigos) NuevoCodigo(f.NumVariable(), U("Sí"), U("1"));
        Tipo(c.nTipo);
        f.EditNomVar1->setText(U("NUEVO"));
        f.EditTexExt->setText(c.fCodigos ? U("extra") : QString());
        f.btnTermClick();
        ASSERT_EQ(f.result(), QDialog::Accepted);
        dlg.reset();
        ASSERT_EQ(NumVariables(), nAntes + 1);
        const TVariableQue* v = DameVariable(nAntes);
        EXPECT_EQ(v->sNomVar, U("NUEVO"));
        // Radio index plus one gives the type: 0 becomes 1 and 4 becomes 5.
        EXPECT_EQ(v->Tipo, TTipoVar(c.nTipo + 1));
        EXPECT_EQ(v->Metodo, c.nMetodo == 0 ? nMetodoInicial : c.nMetodo) << c.nTipo;
        EXPECT_EQ(v->fBotones, c.fBotones);
        // The 2 is the alphanumeric default from SetUp. The categorical type was given no
        // submethod there, so it ends with 0 even when it has codes.
        EXPECT_EQ(v->SubMetodo, c.nTipo == 4 ? 2 : 0);
        EXPECT_EQ(v->fNoOscurecer, c.nTipo == 4);
        EXPECT_EQ(QList<int>({v->PosX, v->PosY, v->LongX, v->LongY}), QList<int>({11, 12, 13, 14}));
        EXPECT_FALSE(v->fNecesarea);
        EXPECT_EQ(v->RetornaTexExt(1), c.fCodigos ? U("extra") : QString());
        if (c.nTipo == 4) EXPECT_EQ(v->nTamCamGra, 1024);
        if (c.fCodigos) EXPECT_EQ(v->nTamCamGra, 1);
        EXPECT_EQ(v->nPag, 0);   // the opener places it
        BorraVariableRegistro(nAntes);
    }
}

// The codes are edited on a field that is not accepted yet, so cancelling the assistant has to
// undo both the field and its codes.
TEST_F(AsisVar, CodigosYSalidasSinAceptar)
{
    int nEditados = 0;
    bool fAcepta = true;
    // Stands in for the codes editor. It receives the register indexes in ilVar, here just the new
    // field, and reports back through fAcep. fAcepta is captured by reference, so the test can
    // change the answer between clicks.
    EstablecerAbridor(U("TformCodVar"), [&](QWidget*, QVariantMap& p) {
        ++nEditados;
        const QVariantList l = p.value(U("ilVar")).toList();
        EXPECT_EQ(l, QVariantList{nAntes});
        EXPECT_EQ(DameVariable(nAntes)->Tipo, tvMul);   // the selected type is set first
        if (fAcepta) NuevoCodigo(l.value(0).toInt(), U("Uno"), U("1"));
        p[U("fAcep")] = fAcepta;
        return fAcepta ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    // Cancelled editor: the mark stays.
    fAcepta = false;
    TFormAsisVar& f = Abrir();
    Tipo(1);
    f.btnCod->click();
    EXPECT_EQ(f.btnCod->Tag(), 2);
    fAcepta = true;
    f.btnCod->click();
    // Both clicks reached the editor, so the unchanged tag after the first comes from the
    // cancellation.
    EXPECT_EQ(nEditados, 2);
    EXPECT_EQ(f.btnCod->Tag(), 1);
    ASSERT_EQ(DameVariable(nAntes)->Codigos->Count(), 1);
    // Cancelar takes the field and its codes out; the study is as it was.
    f.btnCancel->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(NumVariables(), nAntes);
    // The name must be gone from the lookup too, or it could not be proposed again.
    EXPECT_EQ(BuscaVariable(U("P2_1")), -1);
    EXPECT_FALSE(Est().fModificado);
    // Escape and the close box do the same; the texts fit.
    dlg = std::make_unique<TFormAsisVar>(nullptr, 2, 0);
    dlg->show();
    QApplication::processEvents();
    EXPECT_TRUE(TextosQueNoCaben(dlg.get()).isEmpty()) << TextosQueNoCaben(dlg.get()).join(u'\n').toStdString();
    dlg->hide();
    // hide is not a way out: the field is still registered, and it goes when the exits are tried
    // below.
    EXPECT_EQ(NumVariables(), nAntes + 1);
    EXPECT_TRUE(SalidasQueFallan(dlg.get()).isEmpty()) << SalidasQueFallan(dlg.get()).join(u'\n').toStdString();
    EXPECT_EQ(NumVariables(), nAntes);
    for (bool fCerrar : {false, true}) {
        dlg = std::make_unique<TFormAsisVar>(nullptr, 2, 0);
        dlg->open();
        QApplication::processEvents();
        if (fCerrar) dlg->close();
        else QTest::keyClick(dlg.get(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(NumVariables(), nAntes) << fCerrar;
        EXPECT_FALSE(Est().fModificado);
    }
}
