// The small tool commands of the main window.
#include "DialogosFalsos.h"
#include "EntornoApp.h"

#include "app/FRAutoPosicionar.h"
#include "app/FRDebug.h"
#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "common/Config.h"
#include "common/JsonUtil.h"
#include "common/Mensajes.h"
#include "common_ui/SelectorArchivos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/Renumeracion.h"
#include "model/TEstudioQue.h"
#include "model/TSonido.h"
#include "model/TVariableQue.h"
#include "platform/TAdvNavBar.h"
#include "platform/TNavegador.h"
#include "platform/TPngBitBtn.h"
#include "editing/RegistroVariables.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QSignalBlocker>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cmath>
#include <gtest/gtest.h>

namespace {
// Creates a field and, when nPag is above 0, attaches it to question nPreg of that page. With page
// 0 the field is in the registry only and belongs to no question.
TVariableQue* Campo(int nPag, int nPreg, const char* sNom, TTipoVar t = tvCatNom)
{
    const int n = NuevaVariable(QString::fromLatin1(sNom), t, true);
    if (nPag > 0) AnyadeVariablePreg(nPag, nPreg, n);
    return DameVariable(n);
}

QStringList Lineas(QListWidget* l)
{
    // The rows' texts in list order, so that a test compares the content and the order in one
    // step.
    QStringList s;
    for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
    return s;
}

// ilElem runs parallel to the entries of CombListContr, so the position found here also serves as
// the combo's index.
int Entrada(TFormPrinc* p, const void* elem) { return p->ilElem.IndexOf(elem); }
}   // namespace

TEST(Herramientas, CompruebaVarSoloNombresDeSistemaExactos)
{
    // Blanks around the name do not count, as "ENTREVISTADOR " shows, but the case of the letters
    // does: "entrevistador" is not a system name.
    const struct {
        const char* s;
        bool f;
    } casos[] = {{"ENTREVISTADOR ", true}, {" ESTUDIO", true},     {"entrevistador", false}, {"IDIOMA", true},
                 {"ID_CONTACTO", true},    {"DURACION", true},     {"EDAD", false},          {"", false},
                 {"EMAIL", true},          {"TELEFONO", true},     {"FECHAINI", true},       {"HORAFIN", true}};
    for (const auto& c : casos) {
        TVariableQue v(QString::fromLatin1(c.s), tvAlf);
        // Assigned directly as well, so that the exact text of the case, blanks included, is what
        // CompruebaVar sees.
        v.sNomVar = QString::fromLatin1(c.s);
        EXPECT_EQ(TFormPrinc::CompruebaVar(&v), c.f) << c.s;
    }
    // A null field is a permitted argument and counts as no system name.
    EXPECT_FALSE(TFormPrinc::CompruebaVar(nullptr));
}

TEST(Herramientas, RepetidosYTodos)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    CreaRegistros();
    // A and B share number 1, C is alone with 2 and D has none. The first list must therefore hold
    // A and B, and the full list everything but D.
    Campo(0, 0, "A")->nGenerador = 1;
    Campo(0, 0, "B")->nGenerador = 1;
    Campo(0, 0, "C")->nGenerador = 2;
    Campo(0, 0, "D");   // no generator number
    ASSERT_EQ(p->BtnRepetidos->text(), QStringLiteral("Repetidos"));
    // The button's caption is its state: it names the list the next click will show, and each
    // click changes it to the other one.
    p->BtnRepetidos->click();
    EXPECT_EQ(Lineas(p->ListGenerador), QStringList({"1 A", "1 B"}));
    EXPECT_EQ(p->BtnRepetidos->text(), QStringLiteral("Todos"));
    p->BtnRepetidos->click();
    // The full list puts three blanks after the number, the list of repeated ones a single blank.
    EXPECT_EQ(Lineas(p->ListGenerador), QStringList({"1   A", "1   B", "2   C"}));
    EXPECT_EQ(p->BtnRepetidos->text(), QStringLiteral("Repetidos"));
    // A damaged number walks only the numbers present.
    DameVariable(BuscaVariable(QStringLiteral("C")))->nGenerador = 2000000000;
    // Two clicks pass through both lists and end on the full one. Counting up to 2000000000 one by
    // one would hold the test here.
    p->BtnRepetidos->click();
    p->BtnRepetidos->click();
    EXPECT_EQ(Lineas(p->ListGenerador), QStringList({"1   A", "1   B", "2000000000   C"}));
    // Any other caption: nothing.
    p->BtnRepetidos->setText(QStringLiteral("Otro"));
    p->BtnRepetidos->click();
    // The three rows of the last full list are still there, so the click neither cleared nor
    // refilled it.
    EXPECT_EQ(p->ListGenerador->count(), 3);
}

TEST(Herramientas, OrdenarUnaVezConElInterruptorApagado)
{
    // The setting is written before the main window exists, so the window starts with the ordering
    // switch off.
    TEntornoApp ent([](boost::json::object& d) { d["pregunta"] = boost::json::object{{"ordenar", "0"}}; });
    TFormPrinc* p = ent.CrearPrinc();
    ASSERT_FALSE(gApp.fOrdenarVariables);
    AnyadePagina(QStringLiteral("Pantalla 2"));
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(2, QStringLiteral("P2"));
    // Created against the order of the design: SEGUNDA, on page 2, gets the lower number, so there
    // is something to sort.
    Campo(2, 1, "SEGUNDA");
    Campo(1, 1, "PRIMERA");
    const int nPrimera = BuscaVariable(QStringLiteral("PRIMERA"));
    ASSERT_GT(nPrimera, BuscaVariable(QStringLiteral("SEGUNDA")));
    // The command sorts although the switch is off, and must leave the switch as it was.
    p->EjecutarManejador(QStringLiteral("BtnOrdenarItemClick"));
    EXPECT_LT(BuscaVariable(QStringLiteral("PRIMERA")), BuscaVariable(QStringLiteral("SEGUNDA")));
    EXPECT_FALSE(gApp.fOrdenarVariables);
    // The number stored in a field must match its place in the registry, so sorting has to
    // renumber too.
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("PRIMERA")))->nNumVar, BuscaVariable(QStringLiteral("PRIMERA")));
    // The main window's renumbering, switch off: numbers only, order kept.
    DameVariable(BuscaVariable(QStringLiteral("SEGUNDA")))->nNumVar = 99;
    // 99 is a wrong number put there on purpose; with the switch off only the number is put right.
    p->RenumerarVar(false);
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("SEGUNDA")))->nNumVar, BuscaVariable(QStringLiteral("SEGUNDA")));
    // The command tells its result; run again it finds nothing to do.
    ASSERT_EQ(ent.men.mensajes.size(), 1);
    EXPECT_EQ(ent.men.mensajes[0].sCaption, QStringLiteral("Ordenar"));
    EXPECT_TRUE(ent.men.mensajes[0].sTexto.contains(QStringLiteral("cambiaron de lugar")));
    p->EjecutarManejador(QStringLiteral("BtnOrdenarItemClick"));
    ASSERT_EQ(ent.men.mensajes.size(), 2);
    EXPECT_EQ(ent.men.mensajes[1].sTexto, QStringLiteral("Los campos de respuesta ya estaban en el orden del cuestionario."));
    // "Renombrar" answers as well.
    p->EjecutarManejador(QStringLiteral("BtnRenombrarItemClick"));
    // The counts go up by one for each command. The direct call to RenumerarVar added none, so it
    // works without a message.
    ASSERT_EQ(ent.men.mensajes.size(), 3);
    EXPECT_EQ(ent.men.mensajes[2].sCaption, QStringLiteral("Renombrar"));
}

// "Opciones" from the menu applies the field-order switch the dialog hands
// back at once, as the start screen's road does.
TEST(Herramientas, OpcionesAplicaElOrdenDeCampos)
{
    // Both values are tried, so a switch that is merely turned on, or merely left alone, fails in
    // one of the rounds.
    for (const bool fOrdenar : {false, true}) {
        TEntornoApp ent;
        TFormPrinc* p = ent.CrearPrinc();
        TDialogosFalsos falsos({QStringLiteral("TFormValPref")}, QDialog::Accepted);
        // Stands for the user's choice: the value goes back to the caller through the map.
        falsos.alAbrir = [&](const QString&, QVariantMap& m) { m[QStringLiteral("fOrdenarVariables")] = fOrdenar; };
        // Starts from the opposite value, so that the match below can only come from the dialog's
        // answer.
        gApp.fOrdenarVariables = !fOrdenar;
        Q_EMIT p->MenuPrinc->ItemClick(p->ItemMenu(QStringLiteral("omOpciones")));
        EXPECT_EQ(gApp.fOrdenarVariables, fOrdenar);
        // The second road, called directly. It must give the same result as the menu.
        p->OpcionesSistema();
        EXPECT_EQ(gApp.fOrdenarVariables, fOrdenar);
    }
}

// The menu's "Opciones" shows the import styles group exactly as the start
// screen's road does: with both AI service tokens.
TEST(Herramientas, OpcionesMuestraElGrupoDeImportacionConAmbasClaves)
{
    // The two tokens and the group expected: one token alone is not enough, whichever of the two
    // it is.
    const struct {
        const char *sPrompt, *sFic;
        bool fGrupo;
    } casos[] = {{"tok", "fic", true}, {"tok", "", false}, {"", "fic", false}, {"", "", false}};
    for (const auto& c : casos) {
        TEntornoApp ent;
        TFormPrinc* p = ent.CrearPrinc();
        gApp.ConexSulvane->pld_prompt_api = QString::fromLatin1(c.sPrompt);
        gApp.ConexSulvane->pld_fic_api = QString::fromLatin1(c.sFic);
        TDialogosFalsos falsos({QStringLiteral("TFormValPref")});
        // Three roads to the same dialog: the menu item, the direct call and the handler by its
        // name. Each leaves one map in recibidos, hence the three checked below.
        Q_EMIT p->MenuPrinc->ItemClick(p->ItemMenu(QStringLiteral("omOpciones")));
        p->OpcionesSistema();
        p->EjecutarManejador(QStringLiteral("omValPrefItemClick"));
        ASSERT_EQ(falsos.recibidos.size(), 3);
        for (const QVariantMap& m : falsos.recibidos)
            EXPECT_EQ(m.value(QStringLiteral("fGrupoImportacion")).toBool(), c.fGrupo) << c.sPrompt << "/" << c.sFic;
        // gApp is shared by the whole program, so the tokens are emptied before the next case or
        // test.
        gApp.ConexSulvane->pld_prompt_api.clear();
        gApp.ConexSulvane->pld_fic_api.clear();
    }
}

TEST(Herramientas, OpcionesReleeElAutoguardado)
{
    // The value is in minutes and the timer in milliseconds: "5" gives 5 * 60000 = 300000. The
    // highest accepted value, 35000, gives 2100000000, which still fits a 32-bit int. 35001, zero,
    // a negative number, a text or a missing key switch the timer off with interval 0.
    const struct {
        const char* sValor;   // null: the key is removed
        int nIntervalo;
        bool fActivo;
    } casos[] = {{"5", 300000, true}, {"0", 0, false},     {"-3", 0, false},     {"x", 0, false},
                 {"35001", 0, false}, {nullptr, 0, false}, {"35000", 2100000000, true}};
    for (const auto& c : casos) {
        TEntornoApp ent;
        TFormPrinc* p = ent.CrearPrinc();
        TDialogosFalsos falsos({QStringLiteral("TFormValPref")});
        // The dialog changes the settings file; the reload follows whatever it answers.
        falsos.alAbrir = [&](const QString&, QVariantMap&) {
            // The rest of the settings document is kept; only the section "cuestionario" is
            // replaced, so a null case really leaves the key out.
            json::object doc = LeerDocumentoConfig();
            json::object cu;
            if (c.sValor) cu["autoguardado"] = c.sValor;
            // A second setting in the same section, to see that the reload takes in more than the
            // timer's value.
            cu["chkfilcod"] = "1";
            doc["cuestionario"] = cu;
            EscribirDocumentoConfig(doc);
        };
        // The timer is already running with an odd interval, so a stopped timer or a new interval
        // must come from the reload.
        p->TimerAutoguardado->setInterval(1234);
        p->TimerAutoguardado->start();
        Q_EMIT p->MenuPrinc->ItemClick(p->ItemMenu(QStringLiteral("omOpciones")));
        SCOPED_TRACE(c.sValor ? c.sValor : "(none)");
        EXPECT_EQ(falsos.abiertos, QStringList({"TFormValPref"}));
        EXPECT_EQ(p->TimerAutoguardado->isActive(), c.fActivo);
        EXPECT_EQ(p->TimerAutoguardado->interval(), c.nIntervalo);
        EXPECT_EQ(gApp.nChkFilCod, 1);
    }
}

TEST(Herramientas, ComprobarCoherencias)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    AnyadePagina(QStringLiteral("Pantalla 2"));
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(2, QStringLiteral("P2"));
    Campo(1, 1, "PRIMERA", tvAlf);
    Campo(2, 1, "SEGUNDA", tvAlf);
    // Each language needs this text for the study to pass; emptying it further down is what
    // produces the errors.
    for (const auto& l : DameEstudio()->ListIdiomas) l->sIdiomaAuto = QStringLiteral("Español");
    p->EjecutarManejador(QStringLiteral("BtnCompCoherenciasItemClick"));
    // If the count differs, the study's own error list is printed, which tells what the check
    // objected to.
    ASSERT_EQ(ent.men.mensajes.size(), 1) << DameEstudio()->slErrores.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ent.men.mensajes[0].sTexto, QStringLiteral("El estudio no tiene errores de estructura"));
    EXPECT_EQ(ent.men.mensajes[0].sCaption, QStringLiteral("Brelox Pelda"));
    // Registry order different from the design: the warning follows.
    ent.men.mensajes.clear();
    // Swaps the two fields in the registry alone; the pages keep their order, so the two no longer
    // agree.
    gEdicion.Variables.Exchange(BuscaVariable(QStringLiteral("PRIMERA")), BuscaVariable(QStringLiteral("SEGUNDA")));
    // The swap was made directly on the list, so positions remembered by name are discarded before
    // anyone searches again.
    InvalidaIndiceVariables();
    p->EjecutarManejador(QStringLiteral("BtnCompCoherenciasItemClick"));
    ASSERT_FALSE(ent.men.mensajes.isEmpty());
    EXPECT_EQ(ent.men.mensajes.last().sTexto,
              QStringLiteral("El orden de los campos de respuesta es diferente del orden de las variables"));
    EXPECT_EQ(ent.men.mensajes.last().nTipo, unsigned(nMsgAviso));
    // Errors: no information, the order warning still follows.
    ent.men.mensajes.clear();
    for (const auto& l : DameEstudio()->ListIdiomas) l->sIdiomaAuto.clear();
    p->EjecutarManejador(QStringLiteral("BtnCompCoherenciasItemClick"));
    ASSERT_FALSE(DameEstudio()->slErrores.isEmpty());
    // The swap is still in force, so the only message left is the order warning; the errors
    // themselves are read from slErrores.
    ASSERT_EQ(ent.men.mensajes.size(), 1);
    EXPECT_EQ(ent.men.mensajes[0].nTipo, unsigned(nMsgAviso));
}

TEST(Herramientas, PropiedadesAceptadasYNo)
{
    // The tree is painted again when the dialog is accepted or when it asks for it with
    // fPintarArbol. The colour reaches the questions only when it is accepted.
    const struct {
        int nRespuesta;
        bool fPintar;
        bool fArbol, fColor;
    } casos[] = {{QDialog::Rejected, false, false, false},
                 {QDialog::Rejected, true, true, false},
                 {QDialog::Accepted, false, true, true}};
    for (const auto& c : casos) {
        TEntornoApp ent;
        TFormPrinc* p = ent.CrearPrinc();
        NuevaPregunta(1, QStringLiteral("P1"));
        // The study's colour and the question's colour start out different, so it can be seen
        // whether one was copied to the other.
        DameEstudio()->ColorPreInac = 0x123456;
        DamePagina(1)->ListPreg[0]->color = 0;
        TDialogosFalsos falsos({QStringLiteral("TFormPropsPelda")}, c.nRespuesta);
        falsos.alAbrir = [&](const QString&, QVariantMap& m) { m.insert(QStringLiteral("fPintarArbol"), c.fPintar); };
        // Emptied first: any item found afterwards was put there by the command.
        p->ArbolVis->clear();
        Q_EMIT p->MenuPrinc->ItemClick(p->ItemMenu(QStringLiteral("omPropiedades")));
        SCOPED_TRACE(testing::Message() << c.nRespuesta << c.fPintar);
        EXPECT_EQ(p->ArbolVis->topLevelItemCount() > 0, c.fArbol);
        EXPECT_EQ(DamePagina(1)->ListPreg[0]->color == 0x123456, c.fColor);
    }
}

TEST(Herramientas, MarcasDeLosBotonesDeMedios)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevoSonido(1, 1, QStringLiteral("s.mp3"));
    TSonido* s = DameSonido(1, 1, 1);
    // Showing the page fills the combo with its elements. The sound must then be selected, because
    // the buttons below work on the current entry.
    p->MostrarPag(1);
    p->CombListContr->setCurrentIndex(Entrada(p, s));
    // Jumps: the mark always follows the sound's jumps.
    {
        TDialogosFalsos falsos({QStringLiteral("TformSalVar")});
        falsos.alAbrir = [&](const QString&, QVariantMap& m) {
            // The editor gets the kind of element and a list of registry positions, here the one
            // of the selected sound.
            EXPECT_EQ(m.value(QStringLiteral("sTipo")).toString(), QStringLiteral("son"));
            EXPECT_EQ(m.value(QStringLiteral("ilNumeros")).toList(), QVariantList({IndiceRegistro(s)}));
            // Changes the sound while the dialog is "open", so the mark has to be worked out after
            // it closes.
            s->Saltos.Add(new TSaltoQue());
        };
        p->btnSaltosSon->click();
        EXPECT_EQ(falsos.abiertos.size(), 1);
        // Tag 1 marks an element with jumps and 2 one without, as the second click shows once the
        // list is emptied.
        EXPECT_EQ(p->btnSaltosSon->Tag(), 1);
        falsos.alAbrir = [&](const QString&, QVariantMap&) { s->Saltos.Clear(); };
        p->btnSaltosSon->click();
        EXPECT_EQ(p->btnSaltosSon->Tag(), 2);
    }
    // Default values: only an accepted editor sets the mark.
    {
        TDialogosFalsos falsos({QStringLiteral("TFormValDefVar")}, QDialog::Rejected);
        // A value that is neither of the marks, so that a rejected editor can be seen to leave it
        // alone.
        p->btnValDefSon->SetTag(0);
        p->btnValDefSon->click();
        EXPECT_EQ(falsos.recibidos.size(), 1);
        EXPECT_FALSE(falsos.recibidos[0].value(QStringLiteral("fExpAri")).toBool());
        EXPECT_EQ(p->btnValDefSon->Tag(), 0);
        falsos.nRespuesta = QDialog::Accepted;
        p->btnValDefSon->click();
        // The fake editor adds no default values, so the mark is the one for "none".
        EXPECT_EQ(p->btnValDefSon->Tag(), 2);
    }
    // Not registered yet: the pending message.
    p->btnFiltrosSon->click();
    ASSERT_EQ(ent.men.mensajes.size(), 1);
    EXPECT_EQ(ent.men.mensajes[0].sTexto, QStringLiteral("Filtros: todavía no está disponible."));
    // A name the registries do not know: nothing.
    QuitaSonidoRegistro(IndiceRegistro(s));
    TDialogosFalsos falsos({QStringLiteral("TformSalVar")});
    p->btnSaltosSon->click();
    EXPECT_TRUE(falsos.abiertos.isEmpty());
}

TEST(Herramientas, PropiedadesDeTablaYEntidadSinCampoNoHacenNada)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    TDialogosFalsos falsos({QStringLiteral("TFormCuadro"), QStringLiteral("TFormGesModulos")}, QDialog::Accepted);
    NuevaPregunta(1, QStringLiteral("P1"));
    TPregunta* q = DamePagina(1)->ListPreg[0];
    // A table entry without its field, and an entity entry after a question without fields.
    p->CombListContr->addItem(QStringLiteral("tabla"));
    // Each made-up entry goes into the combo, ilElem and ilTipo alike. The three are read by the
    // same index, so leaving one out would shift the rest.
    p->ilElem.Add(nullptr);
    p->ilTipo.Add(9);
    p->CombListContr->addItem(QStringLiteral("pregunta"));
    p->ilElem.Add(q);
    p->ilTipo.Add(2);
    p->CombListContr->addItem(QStringLiteral("entidad"));
    p->ilElem.Add(q);
    p->ilTipo.Add(11);
    {
        // Signals are held back so that choosing the entry only changes the index and runs no
        // handler on it.
        const QSignalBlocker b(p->CombListContr);
        p->CombListContr->setCurrentIndex(0);
    }
    p->BtnPropTabItems->click();
    // The button and the menu action lead to the same editor, and both must stop at the missing
    // field.
    p->Accion(QStringLiteral("Propiedadesvar"))->trigger();
    {
        const QSignalBlocker b(p->CombListContr);
        p->CombListContr->setCurrentIndex(2);
    }
    p->btnPropsEntidad->click();
    EXPECT_TRUE(falsos.abiertos.isEmpty());
    // With a field of entity "HOGAR" the module editor gets it.
    Campo(1, 1, "E1")->sEntidad = QStringLiteral("HOGAR");
    // The same entry is still selected; only the question has changed, and now has a field to take
    // the entity from.
    p->btnPropsEntidad->click();
    ASSERT_EQ(falsos.abiertos, QStringList({"TFormGesModulos"}));
    EXPECT_EQ(falsos.recibidos[0].value(QStringLiteral("sEntisel")).toString(), QStringLiteral("HOGAR"));
}

TEST(Herramientas, TablaDeItemsAceptadaMuestraLaUltimaVariable)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    AnyadePagina(QStringLiteral("Pantalla 2"));
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(2, QStringLiteral("P2"));
    TVariableQue* t1 = Campo(1, 1, "T_1");
    // The table number makes the field part of table 1, and the editor must receive it as nCuadro.
    t1->nCuadro = 1;
    Campo(2, 1, "DESTINO");
    p->IrAPagina(1);
    TDialogosFalsos falsos({QStringLiteral("TFormCuadro")}, QDialog::Accepted);
    // The fake editor names a field on page 2 as the last one, while the window is on page 1.
    falsos.alAbrir = [](const QString&, QVariantMap& m) { m.insert(QStringLiteral("sUltimaVar"), QStringLiteral("DESTINO")); };
    p->CombListContr->addItem(QStringLiteral("tabla"));
    p->ilElem.Add(t1);
    p->ilTipo.Add(9);
    {
        const QSignalBlocker b(p->CombListContr);
        p->CombListContr->setCurrentIndex(p->CombListContr->count() - 1);
    }
    p->BtnPropTabItemsClick();
    ASSERT_EQ(falsos.recibidos.size(), 1);
    EXPECT_EQ(falsos.recibidos[0].value(QStringLiteral("nCuadro")).toInt(), 1);
    // An accepted editor leads to the field it named: the window changes to page 2 and the combo
    // selects that field's entry.
    EXPECT_EQ(p->FormdisPag->nPag, 2);
    const TVariableQue* d = DameVariable(BuscaVariable(QStringLiteral("DESTINO")));
    EXPECT_EQ(p->CombListContr->currentIndex(), Entrada(p, d));
}

TEST(Herramientas, PanelDeDepuracionYRotacion)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    // The two buttons are opposites: the first turns fReload on and the second turns it off.
    p->btnReloadDep->click();
    EXPECT_TRUE(p->FormdisPag->fReload);
    p->btnRefreshDep->click();
    EXPECT_FALSE(p->FormdisPag->fReload);
    QWebEngineView* v = p->FormdisPag->nav->Vista();
    // A known starting zoom, so that the size of a single step can be measured.
    v->setZoomFactor(1.0);
    p->btnMasDep->click();
    // One click multiplies the zoom by the square root of 1.2, about 1.095, so two clicks make 20
    // percent.
    EXPECT_NEAR(v->zoomFactor(), std::pow(1.2, 0.5), 1e-6);
    // Together with the first click this would reach about 42 times the size, so the upper limit
    // of 5 must hold.
    for (int i = 0; i < 40; ++i) p->btnMasDep->click();
    EXPECT_NEAR(v->zoomFactor(), 5.0, 1e-6);
    // Eighty steps down from 5 would end near 0.003; the zoom must stop at 0.25.
    for (int i = 0; i < 80; ++i) p->btnMenosDep->click();
    EXPECT_NEAR(v->zoomFactor(), 0.25, 1e-6);
    // The second "-": a window "estilos" with the server's styles page.
    p->btnMenosDep2->click();
    TFormDebug* d = nullptr;
    // The window is opened by the command and not handed back, so it is found among the top-level
    // windows by its type and title.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TFormDebug*>(w); f && f->windowTitle() == QLatin1String("estilos")) d = f;
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    // Only the address asked for is compared, so no server has to be running.
    EXPECT_EQ(d->DevTools->Vista()->page()->requestedUrl().path(), QStringLiteral("/entrevistas/estilos.html"));
    EXPECT_EQ(d->DevTools->Vista()->page()->requestedUrl().host(), QStringLiteral("localhost"));
    d->close();
    EXPECT_FALSE(p->fRotado);
    p->btnRotar->click();
    EXPECT_TRUE(p->fRotado);
    // The picture follows the state: 1 while rotated and 0 when turned back.
    EXPECT_EQ(p->btnRotar->property("ImageIndex").toInt(), 1);
    p->btnRotar->click();
    EXPECT_FALSE(p->fRotado);
    EXPECT_EQ(p->btnRotar->property("ImageIndex").toInt(), 0);
    EXPECT_TRUE(ent.men.mensajes.isEmpty());
}

TEST(Herramientas, AyudaYConversorDeVideos)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    // The menu item and the action open the same help topic; the keyboard shortcuts have a topic
    // of their own.
    Q_EMIT p->MenuPrinc->ItemClick(p->ItemMenu(QStringLiteral("omAyuda")));
    p->Accion(QStringLiteral("Ayuda"))->trigger();
    Q_EMIT p->MenuPrinc->ItemClick(p->ItemMenu(QStringLiteral("omAtajos")));
    ASSERT_EQ(ent.men.mensajes.size(), 3);
    EXPECT_TRUE(ent.men.mensajes[0].sTexto.contains(QStringLiteral("(tema 10088)")));
    EXPECT_TRUE(ent.men.mensajes[1].sTexto.contains(QStringLiteral("(tema 10088)")));
    EXPECT_TRUE(ent.men.mensajes[2].sTexto.contains(QStringLiteral("(tema 440122)")));
    ent.men.mensajes.clear();
    QStringList arrancados;
    // Takes the place of the program launcher: the path is noted and success reported, and no
    // process is started.
    p->ArrancarPrograma = [&](const QString& s) {
        arrancados << s;
        return true;
    };
    Q_EMIT p->MenuPrinc->ItemClick(p->ItemMenu(QStringLiteral("omConvertirVideos")));
    ASSERT_EQ(ent.men.mensajes.size(), 1);
    EXPECT_EQ(ent.men.mensajes[0].sTexto, QStringLiteral("El ejecutable para convertir vídeos no existe"));
    EXPECT_EQ(ent.men.mensajes[0].sCaption, QStringLiteral("Brelox Pelda"));
    // The file is looked for before anything is launched, so a missing converter gives the message
    // only.
    EXPECT_TRUE(arrancados.isEmpty());
    // Any content will do, since the file is never run; what counts is that it now exists under
    // the expected name.
    ent.prog.Escribir(TFormPrinc::NombreConversorVideos(), "x");
    Q_EMIT p->MenuPrinc->ItemClick(p->ItemMenu(QStringLiteral("omConvertirVideos")));
    EXPECT_EQ(arrancados, QStringList({ent.prog.Archivo(TFormPrinc::NombreConversorVideos())}));
    // Still the single message from the first attempt, so a successful launch says nothing.
    EXPECT_EQ(ent.men.mensajes.size(), 1);
}

TEST(Herramientas, ImportarPaginasDeJSON)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    // Two entries in "preguntaimp", each with one field, which must become two new pages.
    ent.prog.Escribir(QStringLiteral("imp.json"),
                      R"({"importacion":{"preguntaimp":[{"vars":[{"nom":"E1","tip":5}]},{"vars":[{"nom":"E2","tip":3}]}]}})");
    // Well-formed JSON without the list of questions, so it is the content that is refused and not
    // the syntax.
    ent.prog.Escribir(QStringLiteral("mal.json"), "{\"importacion\":{}}");
    QString sRuta;
    TPeticionArchivo pedido;
    EstablecerSelectorArchivos([&](const TPeticionArchivo& pet) {
        pedido = pet;
        TRespuestaArchivo r;
        // An empty path plays the user who cancels; later steps only have to change sRuta.
        r.fCancelado = sRuta.isEmpty();
        r.sRuta = sRuta;
        return r;
    });
    int nDesde = 0, nHasta = 0, nModales = 0;
    // Starts as true, so the false expected at the end must have been read from the dialog.
    bool fCancelar = true;
    // Receives the modal dialogs instead of showing them. It notes the page range and the state of
    // the cancel button, then answers as rejected.
    EstablecerEjecutorModal([&](QDialog& d) {
        ++nModales;
        if (auto* a = qobject_cast<TFormAutoPosicionar*>(&d)) {
            nDesde = a->nDesdePag;
            nHasta = a->nHastaPag;
            fCancelar = a->btnCancelar->isEnabled();
        }
        return int(QDialog::Rejected);
    });
    const int nPag = NumPaginas();
    // Cleared here so that the cancelled and the refused import can be seen to leave the study
    // unmodified.
    DameEstudio()->fModificado = false;
    p->Accion(QStringLiteral("Importar"))->trigger();   // cancelled: nothing
    EXPECT_EQ(pedido.slFiltros, QStringList({"*.json"}));
    EXPECT_EQ(pedido.nIndice, 0);
    EXPECT_TRUE(pedido.sNombre.isEmpty());
    sRuta = ent.prog.Archivo(QStringLiteral("mal.json"));
    p->Accion(QStringLiteral("Importar"))->trigger();   // not readable as an import: its message only
    EXPECT_EQ(nModales, 0);
    EXPECT_EQ(NumPaginas(), nPag);
    EXPECT_FALSE(DameEstudio()->fModificado);
    sRuta = ent.prog.Archivo(QStringLiteral("imp.json"));
    p->Accion(QStringLiteral("Importar"))->trigger();
    // Pages are added after the existing ones: with one page before, the new ones are 2 and 3, and
    // that is the range the positioning dialog receives.
    EXPECT_EQ(NumPaginas(), nPag + 2);
    EXPECT_EQ(nModales, 1);
    EXPECT_EQ(nDesde, nPag + 1);
    EXPECT_EQ(nHasta, nPag + 2);
    EXPECT_FALSE(fCancelar);
    EXPECT_TRUE(DameEstudio()->fModificado);
    // E2 belongs to the second entry, so finding it shows that the import went through to the end
    // of the list.
    EXPECT_GE(BuscaVariable(QStringLiteral("E2")), 0);
    // The chooser function refers to local variables of this test, so it is removed before they go
    // out of scope.
    EstablecerSelectorArchivos({});
}
