// The launch table of the tool commands: entries and actions reach their
// dialog, preconditions refuse with their message, fakes answer OK and Cancel.
#include "DialogosFalsos.h"
#include "EntornoApp.h"

#include "app/FRDisPag.h"
#include "app/GlobalesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common/Mensajes.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/TAdvNavBar.h"
#include "editing/RegistroVariables.h"

#include <QAction>
#include <QComboBox>
#include <QTreeWidget>
#include <QMenu>
#include <gtest/gtest.h>

namespace {
// Every launch-table dialog class.
const QStringList slClases = {
    "TFormHerraCSV", "TFormPropsPelda", "TFormValPref", "TFormListPreg", "TFormGrupListPreg", "TFormDisFlujo",
    "TFormLibreriaMacros", "TFormEjeMacros", "TFormArbolJerar", "TFormAsigIncidencias", "TFormGesModulos",
    "TFormDefCuotas", "TFormGrupCodificacion", "TFormGesTaules", "TFormGesTaulesJerar", "TFormSalFilCon",
    "TFormInsCod", "TFormCambiaTextos", "TFormHerrTxtdeVar", "TFormCambiaImagen", "TFormAccFinales",
    "TFormHerrPreg", "TFormHerrGrupPreg", "TFormRotGrupPreg", "TFormHerrTabItem", "TFormHerrPaginas",
    "TFormGaleriaCSS", "TFormHerrArboles", "TFormDefComp", "TFormDefComp2", "TFormConValidacion",
    "TformIAPetPrompt", "TformIAPetImport", "TFormIdiomas", "TFormTraduccion", "TFormTxtAutoadministradas",
    "TFormTxtPagAutoadministradas", "TFormTxtInci", "TFormTxtObs", "TFormAcercaDe", "TFormFiltrosEntrevistas",
    "TFormVarNRT", "TFormScripts", "TFormOpcGuardaJson"};

// A study that meets every precondition: code, questions, fields, macros,
// incidences, two languages with ISO codes, an observation, an item table.
void EstudioCompleto()
{
    TEstudioQue* e = DameEstudio();
    e->sCodigo = QStringLiteral("EST");
    NuevaPregunta(1, QStringLiteral("P1"));
    // Set by hand to match the one question just made with number 1.
    e->nPre = 1;
    AnyadeVariablePreg(1, 1, NuevaVariable(QStringLiteral("EDAD"), tvNumMet, true));
    e->ListaMacros.Add(new TMacroQue());
    auto* i = new TIncidencia();
    // Kind 1 and not 4, because a study with only kind 4 is refused by the incidences command.
    i->Tipo = 1;
    e->ListInci.Add(i);
    e->ListObs.Add(new TObservacion());
    // The languages the study already has get their code first, then a second one is added with
    // its own. Saving as JSON is refused when the codes are missing, and translating when there
    // are no languages to translate to.
    for (const auto& l : e->ListIdiomas) l->sISO = QStringLiteral("es");
    auto* l2 = new TIdiomas();
    l2->nIdioma = 2;
    l2->sISO = QStringLiteral("en");
    e->ListIdiomas.Add(l2);
    NuevaTablaItems()->sNomTabla = QStringLiteral("T");
}

// The class opened last, or an empty text if none was. A command that opens nothing then fails the
// comparison instead of reading the end of an empty list.
QString Abierto(const TDialogosFalsos& f) { return f.abiertos.isEmpty() ? QString() : f.abiertos.last(); }
}   // namespace

// Written from the command tables: each entry or action opens its dialog.
TEST(Lanzador, CadaEntradaYAccionAbreSuDialogo)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    EstudioCompleto();
    // The fakes stand in for the real dialogs and note each class in abiertos, so a command can be
    // followed to its dialog without showing one.
    TDialogosFalsos falsos(slClases);
    const struct {
        const char *sItem, *sClase;
    } items[] = {
        {"omImportarCSV", "TFormHerraCSV"},          {"omPropiedades", "TFormPropsPelda"},
        {"omOpciones", "TFormValPref"},              {"omFlujos", "TFormDisFlujo"},
        {"omArbolesIns", "TFormArbolJerar"},         {"omIncidencias", "TFormAsigIncidencias"},
        {"omEntidades", "TFormGesModulos"},          {"omCuotas", "TFormDefCuotas"},
        {"omGruposCodif", "TFormGrupCodificacion"},  {"omTablas", "TFormGesTaules"},
        {"omJerarquia", "TFormGesTaulesJerar"},      {"omHerrFlujo", "TFormSalFilCon"},
        {"omHerrVariables", "TFormInsCod"},          {"omHerrTextos", "TFormCambiaTextos"},
        {"omHerrTextosVar", "TFormHerrTxtdeVar"},    {"omHerrImagenes", "TFormCambiaImagen"},
        {"omHerrFinal", "TFormAccFinales"},          {"omHerrPreguntas", "TFormHerrPreg"},
        {"omHerrTablasItems", "TFormHerrTabItem"},   {"omHerrPaginas", "TFormHerrPaginas"},
        {"omHerrGaleriaCSS", "TFormGaleriaCSS"},     {"omHerrArboles", "TFormHerrArboles"},
        {"omHerrCompPagina", "TFormDefComp"},        {"omHerrCompCuest", "TFormDefComp2"},
        {"omValidar", "TFormConValidacion"},         {"omGenerarPrompt", "TformIAPetPrompt"},
        {"omImportarDocumento", "TformIAPetImport"}, {"omGuardarJSON", "TFormOpcGuardaJson"},
        {"omGestionIdiomas", "TFormIdiomas"},        {"omAcercaDe", "TFormAcercaDe"},
    };
    for (const auto& c : items) {
        // The click is emitted as the menu would do it, so the path from the entry to its handler
        // is tested as well as the handler.
        Q_EMIT p->MenuPrinc->ItemClick(p->ItemMenu(QString::fromLatin1(c.sItem)));
        EXPECT_EQ(Abierto(falsos), QString::fromLatin1(c.sClase)) << c.sItem;
        // Emptied after each case; otherwise a command that opens nothing would be compared with
        // the dialog of the case before.
        falsos.abiertos.clear();
    }
    const struct {
        QMenu* m;
        int n;
        const char* sClase;
    } menus[] = {
        {p->PopupGrupos, 0, "TFormListPreg"},        {p->PopupGrupos, 1, "TFormGrupListPreg"},
        {p->PopupMacros, 0, "TFormLibreriaMacros"},  {p->PopupMacros, 1, "TFormEjeMacros"},
        {p->PopupTraduccion, 0, "TFormTraduccion"},  {p->PopupTraduccion, 1, "TFormTxtAutoadministradas"},
        {p->PopupTraduccion, 2, "TFormTxtPagAutoadministradas"}, {p->PopupTraduccion, 3, "TFormTxtInci"},
        {p->PopupTraduccion, 4, "TFormTxtObs"},      {p->PopupGruposHerr, 0, "TFormHerrGrupPreg"},
        {p->PopupGruposHerr, 1, "TFormRotGrupPreg"},
    };
    for (const auto& c : menus) {
        // Actions are found by their position in the menu, so inserting or reordering entries
        // means changing the numbers in this table.
        c.m->actions().at(c.n)->trigger();
        EXPECT_EQ(Abierto(falsos), QString::fromLatin1(c.sClase)) << c.m->objectName().toStdString() << c.n;
        falsos.abiertos.clear();
    }
    const struct {
        const char *sAccion, *sClase;
    } acciones[] = {
        {"ComonentesPagina", "TFormDefComp"}, {"ComponentesCuestionario", "TFormDefComp2"},
        {"CrearFiltrosEntrevistas", "TFormFiltrosEntrevistas"}, {"VariablesNRT", "TFormVarNRT"},
        {"Scripts", "TFormScripts"}, {"Validacion", "TFormConValidacion"},
    };
    for (const auto& c : acciones) {
        p->Accion(QString::fromLatin1(c.sAccion))->trigger();
        EXPECT_EQ(Abierto(falsos), QString::fromLatin1(c.sClase)) << c.sAccion;
        falsos.abiertos.clear();
    }
    // The complete study meets the conditions of these commands, so no refusal or "not available"
    // message may have come up on the way.
    EXPECT_TRUE(ent.men.mensajes.isEmpty());
}

TEST(Lanzador, PrecondicionRechazadaNoAbreNiCambiaNada)
{
    const QString sVentana = QStringLiteral("Brelox Pelda");
    // Handlers are called by name, each on a study that lacks what it needs. The last three are
    // refused in silence, which kind 0 stands for.
    const struct {
        const char* sManejador;
        unsigned nTipo;   // 0: nothing shown
        const char *sTexto, *sCaption;
    } casos[] = {
        {"Configurarejecuccin1Click", nMsgInfo, "No existen macros definidas en el cuestionario", "Gestión de macros"},
        {"BtnInciItemClick", nMsgAviso, "El estudio no tiene incidencias creadas", "Incidencias"},
        {"BtnTablasItemClick", nMsgAviso, "El estudio no tiene código asignado", "Gestión de tablas"},
        {"BtnJerarquiasItemClick", nMsgAviso, "El estudio no tiene código asignado", "Gestión tablas jerárquicas"},
        {"btnHerraTabItemItemClick", nMsgInfo, "No existen tablas de items definidas en el cuestionario", "Brelox Pelda"},
        {"BtnDefCompPagItemClick", nMsgInfo, "No tiene ningún componente la página", "Información componentes"},
        {"BtnTraduccionEnt", nMsgAviso, "No hay definidos idiomas para realizar la traducción", "Traducción"},
        {"PopupIdiomasTextosMenuItems2Click", nMsgAviso, "El estudio no tiene incidencias creadas", "Incidencias"},
        {"PopupIdiomasTextosMenuItems3Click", nMsgAviso, "El estudio no tiene observaciones creadas", "Observaciones"},
        {"omGuardaJsonItemClick", nMsgAviso, "Los idiomas no tienen asignado ISO. No se puede continuar", "Guardar JSON"},
        {"OmListPreg1Click", 0, "", ""},
        {"OmListGrupClick", 0, "", ""},
        {"BtnGruposcodiItemClick", 0, "", ""},
    };
    // Each case gets its own environment, so neither its messages nor its study reach the next
    // one.
    for (const auto& c : casos) {
        TEntornoApp ent;
        TFormPrinc* p = ent.CrearPrinc();
        ASSERT_EQ(p->windowTitle(), sVentana);
        TEstudioQue* e = DameEstudio();
        // An incidence of kind 4 alone does not count for "Incidencias" (Insertar).
        auto* i = new TIncidencia();
        i->Tipo = 4;
        // Only the incidences case gets the kind 4 entry, to show that it is refused all the same.
        // In the other cases the list is left as it was, and the unused entry is deleted.
        if (QLatin1String(c.sManejador) == QLatin1String("BtnInciItemClick")) e->ListInci.Add(i);
        else delete i;
        // The codes are cleared so that the JSON command meets languages without one.
        if (QLatin1String(c.sManejador) == QLatin1String("omGuardaJsonItemClick"))
            for (const auto& l : e->ListIdiomas) l->sISO.clear();
        // Cleared after the preparation, so that a true value later can come only from the
        // command.
        e->fModificado = false;
        // The fakes would answer OK. If a refused command opened its dialog after all, the steps
        // that follow an OK could run and show in fModificado.
        TDialogosFalsos falsos(slClases, QDialog::Accepted);
        SCOPED_TRACE(c.sManejador);
        // True means that the handler was found, not that the command went through: a refusal also
        // gives true, and an unknown name gives false.
        EXPECT_TRUE(p->EjecutarManejador(QString::fromLatin1(c.sManejador)));
        EXPECT_TRUE(falsos.abiertos.isEmpty());
        EXPECT_FALSE(e->fModificado);
        if (c.nTipo == 0) {
            EXPECT_TRUE(ent.men.mensajes.isEmpty());
            continue;
        }
        // Exactly one message, and a fatal check, because the lines below read the first entry.
        ASSERT_EQ(ent.men.mensajes.size(), 1);
        EXPECT_EQ(ent.men.mensajes[0].nTipo, c.nTipo);
        EXPECT_EQ(ent.men.mensajes[0].sTexto, QString::fromUtf8(c.sTexto));
        EXPECT_EQ(ent.men.mensajes[0].sCaption, QString::fromUtf8(c.sCaption));
    }
}

TEST(Lanzador, DialogoNoRegistradoSoloDaElAvisoPendiente)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    // The step before "Textos" would list the page again.
    p->CombListContr->addItem(QStringLiteral("marca"));
    // The test rests on this class having no opener. Once one is registered, this stops the test
    // here instead of letting the checks below mislead.
    ASSERT_FALSE(DialogoRegistrado(QStringLiteral("TFormCambiaTextos")));
    EXPECT_TRUE(p->EjecutarManejador(QStringLiteral("BtnGrupoTextosItemClick")));
    // The marker is still alone in the list, so the listing step did not run: with no dialog to
    // open, the steps before it are skipped too.
    EXPECT_EQ(p->CombListContr->count(), 1);
    ASSERT_EQ(ent.men.mensajes.size(), 1);
    EXPECT_EQ(ent.men.mensajes[0].sTexto, QStringLiteral("Textos: todavía no está disponible."));
    EXPECT_FALSE(p->EjecutarManejador(QStringLiteral("NoExiste")));
}

// A dialog not built yet, opened outside the launch table: the message names
// the command the user chose, never the dialog's class.
TEST(Lanzador, DialogoPendienteLlevaElNombreDelComando)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    EstudioCompleto();
    // The fallback for dialogs without an opener is set explicitly here and taken away at the end,
    // together with the fake opener.
    EstablecerDialogoPendiente(DialogoPendiente);
    // The text assistant as if it were not built: its opener takes the pending road.
    EstablecerAbridor(QStringLiteral("TFormAsisText"), [](QWidget*, QVariantMap&) {
        DialogoPendiente(QStringLiteral("TFormAsisText"));
        return int(QDialog::Rejected);
    });
    // The text command works on the current question, so a page is shown and question 1 made
    // current before the click.
    p->MostrarPag(1);
    p->FormdisPag->nPreAct = 1;
    Q_EMIT p->MenuPrinc->ItemClick(p->ItemMenu(QStringLiteral("omTexto")));
    ASSERT_EQ(ent.men.mensajes.size(), 1);
    // The caption is "Texto", from the menu entry that was clicked, although the opener passed
    // only the class name.
    EXPECT_EQ(ent.men.mensajes[0].sTexto, QStringLiteral("Texto: todavía no está disponible."));
    // Without a command running, the launch table's caption, else a plain word.
    ent.men.mensajes.clear();
    // Called with no command running. The first class is in the launch table and gets its caption
    // there; the second is not, and gets the general words.
    DialogoPendiente(QStringLiteral("TFormCambiaTextos"));
    DialogoPendiente(QStringLiteral("TFormDesconocido"));
    ASSERT_EQ(ent.men.mensajes.size(), 2);
    EXPECT_EQ(ent.men.mensajes[0].sTexto, QStringLiteral("Textos: todavía no está disponible."));
    EXPECT_EQ(ent.men.mensajes[1].sTexto, QStringLiteral("Esta función: todavía no está disponible."));
    EstablecerDialogoPendiente({});
    EstablecerAbridor(QStringLiteral("TFormAsisText"), {});
}

TEST(Lanzador, AceptarYCancelarDanSusPasosEnOrden)
{
    // The same steps run with OK and with Cancel. Checks against fOK expect an effect only after
    // OK; the others must hold for both answers.
    for (int nRespuesta : {int(QDialog::Accepted), int(QDialog::Rejected)}) {
        TEntornoApp ent;
        TFormPrinc* p = ent.CrearPrinc();
        EstudioCompleto();
        DameEstudio()->fModificado = false;
        TDialogosFalsos falsos(slClases, nRespuesta);
        const bool fOK = nRespuesta == QDialog::Accepted;
        SCOPED_TRACE(fOK);
        // "Preguntas": OK marks the study modified.
        p->EjecutarManejador(QStringLiteral("btnHerraPregItemClick"));
        EXPECT_EQ(DameEstudio()->fModificado, fOK);
        // "Flujos": every field numbered before the dialog shows.
        DameVariable(0)->nNumVar = 77;
        // If the dialog never opened this would stay at -1, and the check for 0 would fail.
        int nAntes = -1;
        // Runs at the moment a fake opens, which is the only way to see the order: reading the
        // number after the command could not tell whether it was set before or after the dialog.
        falsos.alAbrir = [&](const QString&, QVariantMap&) { nAntes = DameVariable(0)->nNumVar; };
        p->EjecutarManejador(QStringLiteral("BtnFlujosItemClick"));
        EXPECT_EQ(nAntes, 0);
        // "Árboles": also fNuevo; "Tablas": an empty table name; "Página": the current page.
        p->EjecutarManejador(QStringLiteral("BtnArbolJerarItemClick"));
        EXPECT_TRUE(falsos.recibidos.last().value(QStringLiteral("fNuevo")).toBool());
        p->EjecutarManejador(QStringLiteral("BtnTablasItemClick"));
        // The key is checked first, because a missing one would also read as an empty text on the
        // next line.
        EXPECT_TRUE(falsos.recibidos.last().contains(QStringLiteral("sTabla")));
        EXPECT_TRUE(falsos.recibidos.last().value(QStringLiteral("sTabla")).toString().isEmpty());
        p->EjecutarManejador(QStringLiteral("BtnDefCompPagItemClick"));
        EXPECT_EQ(falsos.recibidos.last().value(QStringLiteral("nPag")).toInt(), p->FormdisPag->nPag);
        // Question lists: nGrp -1 without a list.
        p->EjecutarManejador(QStringLiteral("OmListPreg1Click"));
        // A missing value would read as 0, so -1 shows that the number was really passed.
        EXPECT_EQ(falsos.recibidos.last().value(QStringLiteral("nGrp")).toInt(), -1);
        // "Grupos, listas y flujos": OK marks modified and rebuilds the tree.
        DameEstudio()->fModificado = false;
        // An emptied tree makes a rebuild visible: after OK it has entries again, after Cancel it
        // stays at 0.
        p->ArbolVis->clear();
        p->EjecutarManejador(QStringLiteral("PopupHerrGruposMenuItems0Click"));
        EXPECT_EQ(DameEstudio()->fModificado, fOK);
        EXPECT_EQ(p->ArbolVis->topLevelItemCount() > 0, fOK);
        // The two group-tool entries by their own handlers.
        falsos.abiertos.clear();
        // Called directly and not by name; each must open its own dialog, in this order and
        // nothing else.
        p->PopupHerrGruposMenuItems0Click();
        p->PopupHerrGruposMenuItems1Click();
        EXPECT_EQ(falsos.abiertos, (QStringList{QStringLiteral("TFormHerrGrupPreg"), QStringLiteral("TFormRotGrupPreg")}));
        // "Tablas": the tree and list are rebuilt whatever the answer.
        p->ArbolVis->clear();
        p->EjecutarManejador(QStringLiteral("BtnTablasItemClick"));
        // Not compared with fOK: the tree must be filled again even after Cancel.
        EXPECT_GT(p->ArbolVis->topLevelItemCount(), 0);
        // "Tablas de  items": OK renames the design as a step, without the
        // "Renombrar" command's own report.
        ent.men.mensajes.clear();
        // Emptied once more, since the step above has just filled it and the Cancel case must find
        // it still empty.
        p->ArbolVis->clear();
        p->EjecutarManejador(QStringLiteral("btnHerraTabItemItemClick"));
        EXPECT_EQ(p->ArbolVis->topLevelItemCount() > 0, fOK);
        // Other messages are allowed. Only one with the caption of the rename command would show
        // that the whole command ran instead of its inner step.
        for (const auto& m : ent.men.mensajes) EXPECT_NE(m.sCaption, QStringLiteral("Renombrar")) << m.sTexto.toStdString();
    }
}
