// The main window hands its dialogs, through their real openers, the
// parameters those openers read.
#include "AbridoresPrueba.h"
#include "DisenoPrueba.h"

#include "app/FRPrinc.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/FRPropsVar.h"
#include "dialogs/fields/FRRefs.h"
#include "dialogs/fields/RegistroCampos.h"
#include "dialogs/logic/FRFilVar.h"
#include "dialogs/logic/RegistroLogica.h"
#include "dialogs/properties/FRPropsFondo.h"
#include "dialogs/properties/RegistroPropiedades.h"
#include "editing/Componentes.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/TPregunta.h"
#include "model/TSonido.h"
#include "model/TTXT.h"
#include "model/TTexto.h"

#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// The real openers of one family for a test; the classes it found without an
// opener lose theirs again at the end.
struct TFamiliaReal {
    // Notes the classes without an opener first and registers second; in the opposite order
    // sinRegistro would stay empty and the destructor would remove nothing.
    TFamiliaReal(const QStringList& clases, const std::function<void()>& registrar)
    {
        for (const QString& c : clases)
            if (!DialogoRegistrado(c)) sinRegistro << c;
        registrar();
    }
    // Takes away just the openers that this object brought in, by registering an empty function
    // for them, and then resets the openers' shared state for the next test.
    ~TFamiliaReal()
    {
        for (const QString& c : sinRegistro) RegistrarDialogo(c, {});
        ReiniciarAbridores();
    }
    QStringList sinRegistro;
};

// Each list goes with one registration function and is passed together with it to TFamiliaReal. A
// class left out of its list would not be unregistered at the end.
const QStringList clasesCampos{"TFormPropsVar",      "TFormOcultar",     "TformCodVar",        "TFormGrupCod",
                               "TFormCodVarOcultar", "TFormRepCod",      "TFormCodVarImg",     "TFormSelListaVars",
                               "TFormSelRef",        "TFormRefs",        "TFormTextosDeVar",   "TFormSelIndividuo",
                               "TFormPropsSemiabierta", "TFormOpcSlider", "TFormPropsCapturaImg", "TFormPropsCapturaFich",
                               "TFormFilasColumnas", "TFormDeshabilitar", "TFormPropsVarHTML5", "TFormNav",
                               "TFormPropsMultim",   "TFormFuente"};
const QStringList clasesLogica{"TformSalVar",   "TformFilVar",    "TformConVar",    "TFormGesCorreo", "TFormSalFilCon",
                               "TFormDefCuotas", "TFormValDefVar", "TFormRefTabVar", "TFormOrdCod"};
const QStringList clasesPropiedades{"TFormPropsPelda", "TFormPropsFondo", "TFormSelEstilos", "TFormCSS"};

// Chooses an element in the component combo by its address. ilElem runs parallel to the combo's
// entries, so the position found there is the index to select. The element's page has to be shown
// first, since that is what fills both.
void Selecciona(TDiseno& t, const void* e) { t.p->CombListContr->setCurrentIndex(t.p->ilElem.IndexOf(e)); }

}   // namespace

TEST(ParametrosDialogos, FondoDeLaPreguntaSeAbreSobreElla)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    TPregunta* q = DamePregunta(1, 1);
    t.p->MostrarPag(1);
    Selecciona(t, q);
    // The current question is set by its number, counted from 1, besides being selected in the
    // combo.
    t.d->nPreAct = 1;
    TFamiliaReal f(clasesPropiedades, [] { RegistrarDialogosPropiedades({}); });
    // Stays null if no background dialog opens, and then the comparison with q fails.
    const TPregunta* pAbierta = nullptr;
    EstablecerEjecutorModal([&](QDialog& d) {
        if (auto* fondo = qobject_cast<TFormPropsFondo*>(&d)) pAbierta = fondo->Preg;
        // Rejecting ends the command without applying anything; the test is only about what the
        // dialog was given when it opened.
        return int(QDialog::Rejected);
    });
    t.p->btnFondoPregClick();
    EXPECT_EQ(pAbierta, q);
}

TEST(ParametrosDialogos, CampoNuevoAbreSusPropiedades)
{
    TDiseno t;
    TGuion g;
    NuevaPregunta(1, QStringLiteral("P1"));
    Campo(1, 1, "A");
    // Answers the prompt for the new field's name. The text typed is "fecha" and the field is
    // looked up as "FECHA", so the command is expected to turn it into capitals.
    g.Abridor("InputBox", [](QVariantMap& p) {
        p[QStringLiteral("sValor")] = QStringLiteral("fecha");
        return int(QDialog::Accepted);
    });
    TFamiliaReal f(clasesCampos, [] { RegistrarDialogosCampos(); });
    // Neither a valid index nor the usual -1, so a dialog that never opened cannot be mistaken for
    // one opened without a field.
    int nAbierta = -2;
    EstablecerEjecutorModal([&](QDialog& d) {
        if (auto* props = qobject_cast<TFormPropsVar*>(&d)) nAbierta = props->nVar;
        return int(QDialog::Rejected);
    });
    // The list has to be filled before a row can be selected; the index of A then serves as its
    // row.
    t.p->CrearArbol(true, true);
    t.p->ListVar->clearSelection();
    t.p->ListVar->item(BuscaVariable(QStringLiteral("A")))->setSelected(true);
    t.p->AnyadirCampoTipo(int(tvFec));
    // Stops here if the field was not created, since comparing the dialog's index with a failed
    // search would say nothing.
    ASSERT_GE(BuscaVariable(QStringLiteral("FECHA")), 0);
    EXPECT_EQ(nAbierta, BuscaVariable(QStringLiteral("FECHA")));
}

TEST(ParametrosDialogos, FiltrosDelSonidoSeAbrenSobreEl)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevoSonido(1, 1, QStringLiteral("s.mp3"));
    t.p->MostrarPag(1);
    Selecciona(t, DamePregunta(1, 1)->ListSon[0]);
    TFamiliaReal f(clasesLogica, [] { RegistrarDialogosLogica(); });
    // A counter instead of a flag, so that opening the dialog twice fails as well.
    int nAbiertos = 0;
    EstablecerEjecutorModal([&](QDialog& d) {
        if (qobject_cast<TformFilVar*>(&d)) ++nAbiertos;
        return int(QDialog::Rejected);
    });
    t.p->btnFiltrosSonClick();
    EXPECT_EQ(nAbiertos, 1);
}

TEST(ParametrosDialogos, ReferenciasDelTextoElegido)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(1, QStringLiteral("P2"));
    NuevoTexto(1, 1, QStringLiteral("a"));
    NuevoTexto(1, 2, QStringLiteral("b"));
    NuevoEncabezadoPie(-1, QStringLiteral("Cab"), 40);
    NuevoTexto(-1, 0, QStringLiteral("c"));
    TTexto* uno = DameTexto(1, 1, 1);
    TTexto* dos = DameTexto(1, 2, 1);
    TTexto* cab = DameEncabezadoPie(-1)->ListText[0];
    // Two texts of one name, and a header text that no page holds.
    uno->sNombre = dos->sNombre = QStringLiteral("Igual");
    for (int i = 0; i < 2; ++i) dos->ilReferencias.Add(std::make_unique<TTXTRefer>());
    cab->ilReferencias.Add(std::make_unique<TTXTRefer>());
    TFamiliaReal f(clasesCampos, [] { RegistrarDialogosCampos(); });
    const struct {
        int nPag;
        TTexto* tx;
        int nRefs;
    } casos[] = {{1, uno, 0}, {1, dos, 2}, {-1, cab, 1}};
    for (const auto& c : casos) {
        t.p->MostrarPag(c.nPag);
        Selecciona(t, c.tx);
        // Starts at -1 because 0 rows is the right answer for uno; a dialog that did not open
        // gives -1 and fails.
        int nFilas = -1;
        EstablecerEjecutorModal([&](QDialog& d) {
            if (auto* refs = qobject_cast<TFormRefs*>(&d)) nFilas = refs->NumFilas();
            return int(QDialog::Rejected);
        });
        t.p->btnTexRefsClick();
        // The function holds a reference to nFilas, which ends with this turn of the loop, so it
        // is removed before that.
        EstablecerEjecutorModal(nullptr);
        EXPECT_EQ(nFilas, c.nRefs) << c.nPag << " " << c.nRefs;
    }
}
