/*
 * Runs the field properties dialog through changes of a field's type and checks what becomes of
 * its codes, code links, flow, lengths and method. Tests build fields with Campo, link them with
 * Enlazar, queue answers with mensajes.Responder, then call Abrir and pick a type with Elegir.
 * Answers must be queued before the pick, because the questions come up while the combo changes.
 * The dialog writes to the registered field at once, so results are read through V(n) while it is
 * still open, and Textos gives the messages shown so far.
 */
#include "dialogs/fields/FRPropsVar.h"

#include "../../editing/EntornoEdicion.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Codigos.h"
#include "editing/FlujosModulos.h"
#include "editing/RegistroVariables.h"
#include "model/TExpComp.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

class CambioTipo : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        NuevaPregunta(1, QStringLiteral("Q1"));
    }
    void TearDown() override
    {
        // The dialog goes first, while the field it was opened on and the editing environment
        // still exist.
        dlg.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    // Codes are numbered from 1 in list order: {"a", "b"} gives "a" the value 1 and "b" the value
    // 2.
    int Campo(const char* s, TTipoVar t, QStringList codigos = {})
    {
        const int n = NuevaVariable(QLatin1String(s), t, true);
        AnyadeVariablePreg(1, 1, n);
        for (int i = 0; i < codigos.size(); ++i) NuevoCodigo(n, codigos[i], QString::number(i + 1));
        DameVariable(n)->nNumVar = n;
        return n;
    }
    TVariableQue& V(int n) { return *DameVariable(n); }
    // Does by hand what has to precede showing the dialog: VDes receives a copy of the field,
    // built with its present type. The copy must be taken before Elegir, or it would already hold
    // the new type. A second call builds the new dialog before the old one is destroyed.
    TFormPropsVar& Abrir(int n)
    {
        dlg = std::make_unique<TFormPropsVar>();
        dlg->VDes = std::make_unique<TVariableQue>(QStringLiteral("%copia%"), V(n).Tipo);
        TFormPropsVar::Crearcopiavar(&V(n), dlg->VDes.get());
        dlg->MostrarVar(&V(n));
        // open() returns at once, unlike exec(), so the test goes on with the dialog visible.
        dlg->open();
        QApplication::processEvents();
        return *dlg;
    }
    // Combo positions follow the enum from 1: tvCatNom sits at index 0. Picking the type already
    // shown is no change for Qt and triggers nothing.
    void Elegir(TTipoVar t) { dlg->ComboTipo->setCurrentIndex(int(t) - 1); }
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    // The first field follows the second: nDe takes over the codes of nA.
    void Enlazar(int nDe, int nA) { V(nDe).EnlazaCodigos(V(nA)); }
    std::unique_ptr<TFormPropsVar> dlg;
    // sPrimera is asked about the field's own link, sTodas about other fields linked to it.
    const QString sPrimera = U("El cambio de tipo de variable es incompatible con los codigos enlazados.\n"
                               "Si continua se eliminaran los codigos y el enlace.");
    const QString sTodas = U("El cambio de tipo de variable es incompatible con los codigos enlazados.\n"
                             "Si continua se eliminaran los codigos y el enlace de todas las variables enlazadas");
};

}   // namespace

TEST_F(CambioTipo, EnlaceDentroDeLaFamiliaSeConserva)
{
    const int nOri = Campo("ORI", tvCatNom, {"a", "b"});
    const int nCat = Campo("CAT", tvCatNom);
    Enlazar(nCat, nOri);
    Abrir(nCat);
    Elegir(tvMul);
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(u'|').toStdString();
    EXPECT_EQ(V(nCat).Tipo, tvMul);
    EXPECT_EQ(V(nCat).sVarEnlaceCod, U("ORI"));
    // Compares the list itself, not its contents: both fields still share one.
    EXPECT_EQ(V(nCat).Codigos, V(nOri).Codigos);
}

TEST_F(CambioTipo, EnlacePropioIncompatible)
{
    const int nOri = Campo("ORI", tvCatNom, {"a", "b"});
    const int nCat = Campo("CAT", tvCatNom);
    Enlazar(nCat, nOri);
    // No: nothing changes, the combo shows the old type again.
    mensajes.Responder(nResNo);
    Abrir(nCat);
    Elegir(tvNumMet);
    EXPECT_EQ(Textos(), QStringList{sPrimera});
    EXPECT_EQ(V(nCat).Tipo, tvCatNom);
    EXPECT_EQ(dlg->ComboTipo->currentIndex(), 0);
    EXPECT_EQ(V(nCat).sVarEnlaceCod, U("ORI"));
    // Yes: without codes and link; the other field keeps all of its codes.
    mensajes.mensajes.clear();
    // The combo went back to index 0 after the No, so the same pick counts as a change again.
    mensajes.Responder(nResSi);
    Elegir(tvNumMet);
    EXPECT_EQ(Textos(), QStringList{sPrimera});
    EXPECT_EQ(V(nCat).Tipo, tvNumMet);
    EXPECT_TRUE(V(nCat).sVarEnlaceCod.isEmpty());
    EXPECT_EQ(V(nCat).Codigos->Count(), 0);
    // CAT needs a list of its own; emptying the shared one would take the two codes from ORI.
    EXPECT_NE(V(nCat).Codigos, V(nOri).Codigos);
    EXPECT_EQ(V(nOri).Codigos->Count(), 2);
    // No codes now: the numeric defaults.
    EXPECT_EQ(V(nCat).nLon1, 8);
    EXPECT_EQ(V(nCat).nLon2, 2);
    EXPECT_EQ(V(nCat).nTamCamGra, 11);
}

TEST_F(CambioTipo, CamposEnlazadosAEste)
{
    const int nOri = Campo("ORI", tvCatNom, {"a", "b"});
    const int nA = Campo("A", tvCatNom);
    const int nB = Campo("B", tvCatNom);
    const int nSemi = Campo("SEMI", tvCatNom);
    Enlazar(nA, nOri);
    Enlazar(nB, nOri);
    Enlazar(nSemi, nOri);
    // Apart from this blank SEMI is set up like A and B, so it accounts for the different outcome
    // below.
    V(nSemi).sVarAbiertas = QStringLiteral(" ");
    mensajes.Responder(nResSi);
    Abrir(nOri);
    Elegir(tvAlf);
    EXPECT_EQ(Textos(), QStringList{sTodas});   // asked once
    EXPECT_EQ(V(nOri).Tipo, tvAlf);
    for (int n : {nA, nB}) {
        EXPECT_TRUE(V(n).sVarEnlaceCod.isEmpty());
        EXPECT_EQ(V(n).Codigos->Count(), 0);
        EXPECT_FALSE(V(n).CodigosEnlazados());
    }
    // The closed part of a semi-open question keeps copies of its own.
    EXPECT_TRUE(V(nSemi).sVarEnlaceCod.isEmpty());
    EXPECT_FALSE(V(nSemi).CodigosEnlazados());
    ASSERT_EQ(V(nSemi).Codigos->Count(), 2);
    EXPECT_EQ(V(nSemi).Codigos->GetItems(1)->DefCod, U("2"));
    EXPECT_EQ(V(nOri).Codigos->Count(), 2);
    // Alphanumeric: lengths of 1024.
    EXPECT_EQ(V(nOri).nLon1, 1024);
    EXPECT_EQ(dlg->EdtLon1->maximum(), 65000);
}

TEST_F(CambioTipo, NoTrasUnSiAnterior)
{
    const int nOri = Campo("ORI", tvCatNom, {"a"});
    const int nMid = Campo("MID", tvCatNom);
    const int nHijo = Campo("HIJO", tvCatNom);
    Enlazar(nMid, nOri);
    Enlazar(nHijo, nMid);
    // Makes HIJO name MID as its source, giving the chain HIJO, MID, ORI in which MID is both
    // follower and source.
    V(nHijo).sVarEnlaceCod = QStringLiteral("MID");
    // Answers are used in order: Yes for MID's own link, which is dropped at once, then No for
    // HIJO's, which stops the change.
    mensajes.Responder(nResSi);
    mensajes.Responder(nResNo);
    Abrir(nMid);
    Elegir(tvFec);
    EXPECT_EQ(Textos(), (QStringList{sPrimera, sTodas}));
    // The type stays; what the first Yes removed stays removed.
    EXPECT_EQ(V(nMid).Tipo, tvCatNom);
    EXPECT_TRUE(V(nMid).sVarEnlaceCod.isEmpty());
    EXPECT_EQ(V(nHijo).sVarEnlaceCod, U("MID"));
    EXPECT_EQ(dlg->ComboTipo->currentIndex(), 0);
}

TEST_F(CambioTipo, FlujoEspecialFijaElTipo)
{
    const int n = Campo("PRI", tvCatNom, {"a"});
    // Membership is set on both sides: the field holds a flow number and the flow lists the
    // field's name.
    V(n).nFlujo = 0;
    TFlujo* fl = NuevoFlujo();
    fl->slVarPri << QStringLiteral("PRI");
    Abrir(n);
    Elegir(tvMul);
    EXPECT_EQ(Textos(), QStringList{U("Cambio de tipo no admitido")});
    EXPECT_EQ(V(n).Tipo, tvCatNom);
    EXPECT_EQ(dlg->ComboTipo->currentIndex(), 0);
}

TEST_F(CambioTipo, LongitudesYMetodos)
{
    TEstudioQue& e = Est();
    // The default 2 differs from both starting methods, so the result tells kept from replaced:
    // RADIO stays at 1, SLIDER goes from 16 to 2.
    e.MetodoDef[tvAlf] = 2;
    e.SubmetodoDef[tvAlf] = 0;
    struct {
        const char* sNombre;
        TTipoVar de, a;
        QStringList codigos;
        int nMetodo, nSub;
        int nMetodoEsperado;
        int nMaximo;
    } casos[] = {
        {"ALF", tvAlf, tvCatNom, {}, 0, 0, 0, 1024},
        {"RADIO", tvCatNom, tvAlf, {"a", "b"}, 1, 0, 1, 65000},
        {"SLIDER", tvNumMet, tvAlf, {"a", "b"}, 16, 0, 2, 65000},
        {"ORD", tvCatNom, tvNumOrd, {}, 0, 0, 0, 1024},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sNombre);
        const int n = Campo(c.sNombre, c.de, c.codigos);
        V(n).Metodo = c.nMetodo;
        V(n).SubMetodo = c.nSub;
        if (c.de == tvAlf) V(n).nLon1 = 200;
        if (c.de == tvNumMet) V(n).sValores = QStringLiteral("1_10");
        Abrir(n);
        Elegir(c.a);
        EXPECT_EQ(V(n).Tipo, c.a);
        EXPECT_EQ(V(n).Metodo, c.nMetodoEsperado);
        EXPECT_EQ(dlg->EdtLon1->maximum(), c.nMaximo);
        // Re-arranging for the field again gives the same controls.
        dlg->Activarcomponentes(&V(n));
        EXPECT_EQ(dlg->EdtLon1->maximum(), c.nMaximo);
        EXPECT_EQ(dlg->ComboTipo->currentIndex(), int(c.a) - 1);
        if (c.a == tvNumOrd) {
            EXPECT_EQ(V(n).nLon1, 8);
            EXPECT_EQ(V(n).nTamCamGra, 8);
        }
    }
}

TEST_F(CambioTipo, MetodoElegidoSeConserva)
{
    // A caption chosen before the change stays when the new type offers it.
    const int n = Campo("ORD", tvNumOrd);
    Abrir(n);
    // slMetodos runs parallel to the combo, so the caption's index selects it; the ASSERT stops
    // the test if Slider was not really chosen.
    dlg->ComboMetodo->setCurrentIndex(dlg->slMetodos.indexOf(QStringLiteral("Slider")));
    ASSERT_EQ(dlg->EdtMetodo->value(), 16);
    // Typed but not saved, so it survives only if the change of type does not reload the box.
    dlg->EdtPlaceholder->setText(QStringLiteral("escriba"));
    Elegir(tvNumMet);
    EXPECT_EQ(dlg->CaptionElegido(), QStringLiteral("Slider"));
    EXPECT_EQ(V(n).Metodo, 16);
    EXPECT_EQ(dlg->EdtPlaceholder->text(), QStringLiteral("escriba"));
    // A date takes method 0 whatever was chosen.
    Elegir(tvFec);
    EXPECT_EQ(V(n).Metodo, 0);
    EXPECT_EQ(dlg->EdtMetodo->value(), 0);
}

TEST_F(CambioTipo, CancelarDevuelveElTipo)
{
    const int n = Campo("CAT", tvCatNom, {"a", "b"});
    // Taken before the change to show that the field keeps its place in the registry.
    int nAntes = IndiceRegistro(&V(n));
    Abrir(n);
    Elegir(tvNumMet);
    // The new type is in the field before OK, so reject has something to undo.
    EXPECT_EQ(V(n).Tipo, tvNumMet);
    EXPECT_EQ(IndiceRegistro(&V(n)), nAntes);
    dlg->reject();
    EXPECT_EQ(V(n).Tipo, tvCatNom);
    EXPECT_EQ(V(n).Codigos->Count(), 2);
    // OK after a change keeps the new type.
    Abrir(n);
    Elegir(tvMul);
    dlg->btnAceptarClick();
    EXPECT_EQ(dlg->result(), QDialog::Accepted) << Textos().join(u'|').toStdString();
    EXPECT_EQ(V(n).Tipo, tvMul);
}
