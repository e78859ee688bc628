// The main window: sections and their accordion, enabling rules, keyboard
// actions, pending commands and the closing road.
#include "EntornoApp.h"

#include "app/FRDisPag.h"
#include "app/FRLoadNav.h"
#include "app/FRPrinc.h"
#include "model/TTexto.h"
#include "app/FRSimula.h"
#include "app/GlobalesApp.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "platform/TAdvNavBar.h"
#include "DialogosFalsos.h"
#include "common/Mensajes.h"
#include "editing/Componentes.h"
#include "model/TVariableQue.h"
#include <QSignalBlocker>
#include <QTabWidget>
#include <stdexcept>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include "common_ui/RegistroDialogos.h"
#include "editing/RegistroVariables.h"

#include <gtest/gtest.h>

namespace {
bool Visible(TFormPrinc* p, const char* s) { return p->ItemMenu(QString::fromLatin1(s))->Visible(); }
bool Enabled(TFormPrinc* p, const char* s) { return p->ItemMenu(QString::fromLatin1(s))->Enabled(); }
}   // namespace

TEST(Princ, SeccionesDeLaBarraDeComandos)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    struct {
        const char* sNombre;
        const char* sCaption;
        int nNivel;
    } secciones[] = {{"SecArchivo", "Archivo", 0},       {"SecEdicion", "Edición", 6},
                     {"SecInsertar", "Insertar", 1},     {"SecHerramientas", "Herramientas", 2},
                     {"SecIdioma", "Personaliza/Idioma", 4}, {"SecAyuda", "Ayuda", 5},
                     {"SecInsertarEsp", "Insertar", 10}};
    // Starts at -1 so that a first section at index 0 passes. The indexes must then grow strictly,
    // which fixes the order on the bar; nNivel does not follow that order, since Edición, the
    // second, has 6.
    int nAnterior = -1;
    for (const auto& s : secciones) {
        TItemMenu* it = p->ItemMenu(QString::fromLatin1(s.sNombre));
        ASSERT_NE(it, nullptr) << s.sNombre;
        EXPECT_EQ(it->sCaption, QString::fromUtf8(s.sCaption));
        EXPECT_EQ(it->nNivel, s.nNivel);
        int n = p->MenuPrinc->IndexOf(it);
        EXPECT_GT(n, nAnterior) << s.sNombre;   // top to bottom
        nAnterior = n;
    }
    // Only "Archivo" starts expanded; header/footer editing and "Galeria" are hidden.
    EXPECT_TRUE(p->ItemMenu(QStringLiteral("SecArchivo"))->Expandido);
    EXPECT_TRUE(Visible(p, "omAbrir"));
    EXPECT_FALSE(Visible(p, "omCopiar"));
    // SecInsertarEsp shares the caption "Insertar" with SecInsertar; the name and the level 10
    // tell them apart, and it stays out of sight here.
    EXPECT_FALSE(Visible(p, "SecInsertarEsp"));
    EXPECT_FALSE(Visible(p, "omCerrarEdicion"));
    EXPECT_FALSE(Visible(p, "omGaleria"));
    EXPECT_EQ(p->ItemMenu(QStringLiteral("omHerrTablasItems"))->sCaption, QStringLiteral("Tablas de  items"));
    QToolButton* traduccion = p->ItemMenu(QStringLiteral("omTraduccion"))->BotonDesplegable();
    ASSERT_NE(traduccion, nullptr);
    EXPECT_EQ(traduccion->toolTip(), QStringLiteral("Idiomas aplicación"));
}

TEST(Princ, AcordeonAbreUnaSeccionALaVez)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    // Pressing a closed section opens it and folds the one that was open, here Archivo with its
    // omAbrir.
    p->MenuPrinc->Pulsar(p->ItemMenu(QStringLiteral("SecInsertar")));
    EXPECT_TRUE(p->ItemMenu(QStringLiteral("SecInsertar"))->Expandido);
    EXPECT_FALSE(p->ItemMenu(QStringLiteral("SecArchivo"))->Expandido);
    EXPECT_FALSE(Visible(p, "omAbrir"));
    EXPECT_TRUE(Visible(p, "omPregunta"));
    EXPECT_FALSE(Visible(p, "omGaleria"));
    p->MenuPrinc->Pulsar(p->ItemMenu(QStringLiteral("SecInsertar")));
    EXPECT_FALSE(Visible(p, "omPregunta"));
}

TEST(Princ, HerramientasSegunServiciosIAYDepuracion)
{
    // omGenerarPrompt follows the first token and omImportarDocumento the second; txtHerrIA needs
    // either of them. omGuardarJSON needs either token and debugging as well: with debugging
    // alone, the second case, it stays hidden.
    struct {
        const char *sPrompt, *sFic;
        bool fDep;
        bool fVePrompt, fVeFic, fVeIA, fVeJson;
    } casos[] = {
        {"", "", false, false, false, false, false},
        {"", "", true, false, false, false, false},
        {"tok", "", false, true, false, true, false},
        {"tok", "", true, true, false, true, true},
        {"", "tok", true, false, true, true, true},
        {"tok", "tok", false, true, true, true, false},
    };
    for (const auto& c : casos) {
        TEntornoApp ent;
        TFormPrinc* p = ent.CrearPrinc();
        // Set once the window exists, so the items cannot have been settled at construction;
        // pressing the section is what has to work out their visibility anew.
        gApp.ConexSulvane->pld_prompt_api = QString::fromLatin1(c.sPrompt);
        gApp.ConexSulvane->pld_fic_api = QString::fromLatin1(c.sFic);
        gApp.fDepuracion = c.fDep;
        p->MenuPrinc->Pulsar(p->ItemMenu(QStringLiteral("SecHerramientas")));
        SCOPED_TRACE(testing::Message() << c.sPrompt << "/" << c.sFic << "/" << c.fDep);
        EXPECT_TRUE(Visible(p, "omValidar"));
        EXPECT_EQ(Visible(p, "omGenerarPrompt"), c.fVePrompt);
        EXPECT_EQ(Visible(p, "omImportarDocumento"), c.fVeFic);
        EXPECT_EQ(Visible(p, "txtHerrIA"), c.fVeIA);
        EXPECT_EQ(Visible(p, "omGuardarJSON"), c.fVeJson);
        EXPECT_TRUE(Visible(p, "omConvertirVideos"));
    }
}

TEST(Princ, HabilitaBotonesSegunBloque)
{
    // What a page allows by the Bloque of its single question. 0 enables everything. 1 forbids
    // inserting texts, fields and multimedia, and cutting, but leaves deleting and pasting. 2, 3
    // and 4 also forbid deleting, yet keep the two menus and the check box that 1 takes away.
    struct {
        int nBloque;
        bool fTexto, fCortar, fSuprimir, fEliminar, fPegar, fMultimediaMenu, fFlashMenu, fChk;
    } casos[] = {
        {0, true, true, true, true, true, true, true, true},
        {1, false, false, true, true, true, false, false, false},
        {2, false, false, false, false, true, true, true, true},
        {3, false, false, false, false, true, true, true, true},
        {4, false, false, false, false, true, true, true, true},
    };
    for (const auto& c : casos) {
        TEntornoApp ent;
        TFormPrinc* p = ent.CrearPrinc();
        NuevaPregunta(1, QStringLiteral("P1"));
        ASSERT_EQ(DamePagina(1)->ListPreg.Count(), 1);
        DamePagina(1)->ListPreg[0]->Bloque = c.nBloque;
        // Ticked on purpose: HabilitaBotones has to untick it for every block, as the last check
        // demands.
        p->ChkBloque->setChecked(true);
        p->HabilitaBotones(1);
        SCOPED_TRACE(c.nBloque);
        EXPECT_EQ(Enabled(p, "omTexto"), c.fTexto);
        EXPECT_EQ(Enabled(p, "omCampo"), c.fTexto);
        EXPECT_EQ(Enabled(p, "omMultimedia"), c.fTexto);
        EXPECT_EQ(Enabled(p, "omCortar"), c.fCortar);
        EXPECT_EQ(Enabled(p, "omSuprimir"), c.fSuprimir);
        EXPECT_EQ(Enabled(p, "omEliminarPag"), c.fEliminar);
        EXPECT_EQ(Enabled(p, "omPegar"), c.fPegar);
        EXPECT_EQ(p->PopupMultimedia->actions().at(0)->isEnabled(), c.fMultimediaMenu);
        EXPECT_EQ(p->PopupFlash->actions().at(0)->isEnabled(), c.fFlashMenu);
        // The window is not shown in this test, so isVisible() would be false in all cases;
        // isHidden() tells whether the control itself was hidden.
        EXPECT_EQ(!p->ChkBloque->isHidden(), c.fChk);
        EXPECT_EQ(!p->Label21->isHidden(), c.fChk);
        EXPECT_FALSE(p->ChkBloque->isChecked());
    }
}

TEST(Princ, HabilitaBotonesConVariasPreguntasEsPaginaOrdinaria)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(1, QStringLiteral("P2"));
    // Alone on its page, a question with block 1 would disable both commands. With a second
    // question the page counts as an ordinary one, and the block of the first has no effect on
    // them.
    DamePagina(1)->ListPreg[0]->Bloque = 1;
    p->HabilitaBotones(1);
    EXPECT_TRUE(Enabled(p, "omTexto"));
    EXPECT_TRUE(Enabled(p, "omCampo"));
}

TEST(Princ, TablaDeAtajos)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    struct {
        const char* sAccion;
        const char* sTecla;
    } casos[] = {
        {"ComonentesPagina", "Alt+P"}, {"ComponentesCuestionario", "Alt+O"}, {"PrimeraPagina", "Alt+Home"},
        {"UltimaPagina", "Alt+End"},   {"PaginaSig", "Alt+Right"},          {"PaginaAnt", "Alt+Left"},
        {"Copiar", "Ctrl+C"},          {"Cortar", "Ctrl+X"},                {"Pegar", "Ctrl+V"},
        {"Suprimir", "Del"},           {"Buscar", "Ctrl+B"},                {"Guardar", "Ctrl+G"},
        {"Propiedadesvar", "Alt+R"},   {"Ayuda", "F1"},                     {"DepurNav", "Ctrl+F12"},
        {"ReloadNav", "Ctrl+F5"},      {"ActivLogs", "Ctrl+F10"},           {"SubirFic", "Ctrl+S"},
        {"DescargaFic", "Ctrl+D"},     {"Importar", "Ctrl+Shift+I"},        {"CrearFiltrosEntrevistas", "Ctrl+Shift+F"},
        {"VariablesNRT", "Ctrl+Shift+V"}, {"Componente1", "Alt+1"},         {"Componente9", "Alt+9"},
        {"Componente0", "Alt+0"},      {"Codigos", "Alt+D"},                {"Saltos", "Alt+S"},
        {"Filtros", "Alt+F"},          {"Controles", "Alt+T"},              {"Valdef", "Alt+V"},
        {"RefTablas", "Alt+E"},        {"TextAuxi", "Alt+X"},               {"CSS", "Alt+C"},
        {"Autoajustar", "Alt+J"},      {"Ocultar", "Alt+L"},                {"Scripts", "Ctrl+Alt+S"},
        {"InsPag", "Ctrl+Shift+P"},    {"InsText", "Ctrl+Shift+X"},         {"InsPreg", "Ctrl+Shift+G"},
        {"InsVar", "Ctrl+Shift+C"},    {"InsTab", "Ctrl+Shift+T"},          {"InsVarSemi", "Ctrl+Shift+S"},
        {"Validacion", "Ctrl+Alt+K"},
    };
    for (const auto& c : casos) {
        QAction* a = p->Accion(QString::fromLatin1(c.sAccion));
        ASSERT_NE(a, nullptr) << c.sAccion;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.sTecla))) << c.sAccion;
    }
    // The keypad digits have actions of their own because Qt treats Alt+5 and Alt+5 with the
    // keypad modifier as different sequences. The key codes of the digits are consecutive, so
    // Key_0 + d gives each one.
    for (int d = 0; d <= 9; ++d) {
        QAction* a = p->Accion(QStringLiteral("Action") + QString::number(d));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->shortcut(), QKeySequence(QKeyCombination(Qt::AltModifier | Qt::KeypadModifier, Qt::Key(Qt::Key_0 + d))));
    }
}

TEST(Princ, AltUnoYAltTecladoNumericoUnoSeleccionanLoMismo)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    // The keys are sent to the window and reach the actions as shortcuts, which Qt matches for the
    // active window.
    ASSERT_TRUE(MostrarActiva(p));
    for (int i = 0; i < 4; ++i) p->CombListContr->addItem(QStringLiteral("c%1").arg(i));
    // ListaCmp translates a digit to a row of CombListContr. With 0, 2, 3 the digit 1 selects row
    // 2, skipping row 1, and the digit 0 selects row 0.
    p->ListaCmp.Add(0);
    p->ListaCmp.Add(2);
    p->ListaCmp.Add(3);
    for (Qt::KeyboardModifiers mod : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::KeypadModifier}) {
        // Row 1 is not in ListaCmp, so a key that did nothing would be noticed.
        p->CombListContr->setCurrentIndex(1);
        QTest::keyClick(p, Qt::Key_1, mod);
        EXPECT_EQ(p->CombListContr->currentIndex(), 2) << int(mod);
        QTest::keyClick(p, Qt::Key_0, mod);
        EXPECT_EQ(p->CombListContr->currentIndex(), 0) << int(mod);
    }
    // Past the listed entries nothing happens.
    QTest::keyClick(p, Qt::Key_5, Qt::AltModifier);
    EXPECT_EQ(p->CombListContr->currentIndex(), 0);
    EXPECT_TRUE(ent.men.mensajes.isEmpty());
}

TEST(Princ, EntradaPendienteDiceQueNoEstaDisponible)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    // The signal is sent by hand because omGaleria is hidden in the menu and cannot be pressed.
    Q_EMIT p->MenuPrinc->ItemClick(p->ItemMenu(QStringLiteral("omGaleria")));
    ASSERT_EQ(ent.men.mensajes.size(), 1);
    EXPECT_EQ(ent.men.mensajes[0].nTipo, unsigned(nMsgInfo));
    EXPECT_EQ(ent.men.mensajes[0].sTexto, QStringLiteral("Galeria: todavía no está disponible."));
    EXPECT_EQ(ent.men.mensajes[0].sCaption, QStringLiteral("Galeria"));
    // A built one opens its dialog instead.
    int nLogs = 0;
    EstablecerAbridor(QStringLiteral("TFormActivLogs"), [&](QWidget*, QVariantMap&) {
        ++nLogs;
        return int(QDialog::Rejected);
    });
    p->Accion(QStringLiteral("ActivLogs"))->trigger();
    EXPECT_EQ(nLogs, 1);
    EXPECT_EQ(ent.men.mensajes.size(), 1);
    // The empty function withdraws the opener, which refers to nLogs, a local of this test.
    EstablecerAbridor(QStringLiteral("TFormActivLogs"), {});
}

TEST(Princ, SegundaTeclaSegunElComponente)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    TTexto texto;
    p->CombListContr->addItem(QStringLiteral("texto"));
    // CombListContr, ilElem and ilTipo run in parallel: row 0 of the box is described by entry 0
    // of each list. The type has to fit the object whose address is stored; 3 goes with a text.
    p->ilElem.Add(&texto);
    p->ilTipo.Add(3);
    p->CombListContr->setCurrentIndex(0);
    p->Accion(QStringLiteral("Controles"))->trigger();   // a text: nothing
    EXPECT_TRUE(ent.men.mensajes.isEmpty());
    QString sOcultar;
    EstablecerAbridor(QStringLiteral("TFormOcultar"), [&](QWidget*, QVariantMap& par) {
        sOcultar = par.value(QStringLiteral("sCaption")).toString();
        return int(QDialog::Rejected);
    });
    p->Accion(QStringLiteral("RefTablas"))->trigger();   // a text: its HTML editor
    p->Accion(QStringLiteral("Ocultar"))->trigger();     // a text: its hide condition
    ReiniciarAbridores();
    ASSERT_EQ(ent.men.mensajes.size(), 1);
    EXPECT_EQ(ent.men.mensajes[0].sCaption, QStringLiteral("Editor HTML"));
    EXPECT_EQ(sOcultar, QStringLiteral("Ocultar texto"));
    EXPECT_TRUE(p->sSegundatecla.isEmpty());
}

TEST(Princ, CaptionDeRecientes)
{
    // A path under this folder is reduced to the study name and its description. The comparison
    // ignores case: the first path is written C:\ESTUDIOS.
    const QString sCarpeta = QStringLiteral("C:\\Estudios");
    // Outside the folder a long path keeps its root and first folder, then " ..." and the file
    // name. The extension .krm is dropped and .krx stays. The short path C:\Corta\XYZ.krm is left
    // whole, extension included, and gets no description. Paths with "/" follow the same pattern.
    struct {
        const char *sRuta, *sDesc, *sCaption;
    } casos[] = {
        {"C:\\ESTUDIOS\\ABC\\ABC.krm", " - Nombre", "ABC - Nombre"},
        {"C:\\Otra\\Carpeta\\Mas\\Larga\\XYZ.krm", " - N", "C:\\Otra\\ ...\\XYZ - N"},
        {"C:\\Otra\\Carpeta\\Mas\\Larga\\XYZ.krx", " - N", "C:\\Otra\\ ...\\XYZ.krx - N"},
        {"C:\\Corta\\XYZ.krm", " - N", "C:\\Corta\\XYZ.krm"},
        {"/home/usuario/estudios/otros/XYZ.krm", "", "/home/ .../XYZ"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TFormPrinc::CaptionReciente(QString::fromLatin1(c.sRuta), QString::fromLatin1(c.sDesc), sCarpeta),
                  QString::fromLatin1(c.sCaption))
            << c.sRuta;
}

// Closing road.
TEST(PrincCierre, NoCierraSinGuardarYRegistraLasEtapas)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    gComun.fLogActivo = true;
    DameEstudio()->fModificado = true;
    // Set beforehand, because the question is asked and answered inside close().
    ent.men.Responder(nResNo);
    p->show();
    EXPECT_TRUE(p->close());
    EXPECT_EQ(ent.nTerminado, 1);
    ASSERT_EQ(ent.men.mensajes.size(), 1);
    EXPECT_EQ(ent.men.mensajes[0].sTexto, QStringLiteral("El estudio actual ha sido modificado.\r¿Desea guardarlo?"));
    EXPECT_EQ(ent.men.mensajes[0].sCaption, QStringLiteral("Nuevo"));
    // The log fixes the order of the shutdown: the browsers are taken down, with the thread ended
    // and the control switched off, before KillProcessNow.
    EXPECT_EQ(ent.LineasLog(QStringLiteral("cierra.log")),
              QStringList({"Ini destroynavegadores", "destroy navegadores: fin hilo",
                           "destroy navegadores: desactiva control", "KillProcessNow"}));
    EXPECT_EQ(gApp.FormSimula, nullptr);
}

TEST(PrincCierre, CancelarLoDejaTodoComoEstaba)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    gComun.fLogActivo = true;
    DameEstudio()->fModificado = true;
    // Cancelling must stop the closing before its first stage: the window stays, the study is
    // still marked as modified and the log is empty although logging is on.
    ent.men.Responder(nResCancelar);
    p->show();
    EXPECT_FALSE(p->close());
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(ent.nTerminado, 0);
    EXPECT_TRUE(DameEstudio()->fModificado);
    EXPECT_TRUE(ent.LineasLog(QStringLiteral("cierra.log")).isEmpty());
}

TEST(PrincCierre, SiConElGuardadoPendienteNoPierdeNada)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    DameEstudio()->fModificado = true;
    // A "yes" is not enough to close. The study is still marked as modified after the answer, so
    // close() has to return false and nothing may be ended.
    ent.men.Responder(nResSi);
    p->show();
    EXPECT_FALSE(p->close());
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(ent.nTerminado, 0);
    EXPECT_FALSE(p->fSalir);
    EXPECT_TRUE(DameEstudio()->fModificado);
}

TEST(PrincCierre, SinCambiosNoPreguntaYSinLogNoEscribe)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    // With logging off the shutdown still runs to its end, as nTerminado shows, but cierra.log
    // must not be created.
    gComun.fLogActivo = false;
    p->show();
    EXPECT_TRUE(p->close());
    EXPECT_EQ(ent.nTerminado, 1);
    EXPECT_TRUE(ent.men.mensajes.isEmpty());
    EXPECT_FALSE(QFile::exists(ent.prog.Archivo(QStringLiteral("cierra.log"))));
}

TEST(Princ, PanelDeDepuracionSoloEnModoDepuracion)
{
    for (bool fDep : {false, true}) {
        TEntornoApp ent;
        gApp.fDepuracion = fDep;
        TFormPrinc* p = ent.CrearPrinc();
        p->show();
        // isVisibleTo(p) asks about the panel relative to p, and does not depend on whether the
        // window has reached the screen.
        EXPECT_EQ(p->PanDepur->isVisibleTo(p), fDep);
        // Whether the timer has already fired by now depends on timing, so either state is
        // accepted: still waiting, or FormLoadNav already there.
        EXPECT_TRUE(p->TimerCargaNav->isActive() || gApp.FormLoadNav);
    }
}

TEST(Princ, LimpiarRecientesAlCerrarElMenu)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    GuardarArchivosRecientes({ent.prog.Archivo(QStringLiteral("estudios/A/A.krm"))}, {QStringLiteral("A")});
    p->CargarMenuRecientes();
    // One entry for the recent file and two more, the last of which clears the list. After the
    // clearing those two remain.
    ASSERT_EQ(p->PopupArchRec->actions().size(), 3);
    EXPECT_EQ(p->NumeroReciente(0), 1);
    // The command just sets fLimpiarRec; the list is emptied when the menu goes away.
    p->PopupArchRec->actions().last()->trigger();
    EXPECT_TRUE(p->fLimpiarRec);
    // Emitted by hand, since the menu was never opened and will not close by itself.
    Q_EMIT p->PopupArchRec->aboutToHide();
    EXPECT_FALSE(p->fLimpiarRec);
    EXPECT_EQ(p->PopupArchRec->actions().size(), 2);
    EXPECT_TRUE(LeerConfig(QStringLiteral("archivos"), QStringLiteral("archivo1")).isEmpty());
    EXPECT_EQ(p->slFich.size(), 12);
}

TEST(Princ, CodigosGuardadosDeLosAtajos)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    // The code is the key's own number plus 8192 for Shift, 16384 for Ctrl and 32768 for Alt.
    // Ctrl+Shift+P gives 80 + 8192 + 16384 = 24656, and Alt+P 80 + 32768 = 32848. The numeric
    // keypad has numbers of its own: Alt+5 is 32821, Alt with keypad 5 is 32869.
    const struct {
        const char* sAccion;
        int nCodigo;
    } casos[] = {{"ComonentesPagina", 32848}, {"InsPag", 24656}, {"Ayuda", 112},       {"DepurNav", 16507},
                 {"Suprimir", 46},            {"Guardar", 16455}, {"Componente5", 32821}, {"Action5", 32869},
                 {"Validacion", 49227},       {"PaginaAnt", 32805}};
    for (const auto& c : casos)
        EXPECT_EQ(TFormPrinc::CodigoAtajo(p->Accion(QString::fromLatin1(c.sAccion))->shortcut()), c.nCodigo) << c.sAccion;
}

namespace {
// A page whose first question holds a ruler widget, then texts and fields.
void PaginaConRegla(int nCampos)
{
    NuevaPregunta(1, QStringLiteral("P1"));
    const int n = NuevaVariable(QStringLiteral("REGLA"), tvAlf, true);
    AnyadeVariablePreg(1, 1, n);
    // Metodo 5 is what makes this field the ruler. The test below counts on it being left out of
    // ListaCmp.
    DameVariable(n)->Metodo = 5;
    for (int i = 0; i < nCampos; ++i) AnyadeVariablePreg(1, 1, NuevaVariable(QStringLiteral("C%1").arg(i), tvCatNom, true));
}
}   // namespace

TEST(Princ, DigitosSeleccionanLoListado)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    PaginaConRegla(3);
    // MostrarPag fills CombListContr, ilTipo and ListaCmp from the page, which is why the test
    // calls it again after adding fields.
    p->MostrarPag(1);
    ASSERT_EQ(p->ListaCmp.Count(), 4);   // the question panel and three fields; the widget is not listed
    // Alt+0: the question panel.
    p->Componente1Execute(0);
    EXPECT_EQ(p->CombListContr->currentIndex(), p->ListaCmp[0]);
    EXPECT_EQ(p->ilTipo[p->CombListContr->currentIndex()], 2);
    // Past the listed entries: nothing.
    p->Componente1Execute(3);
    const int nSel = p->CombListContr->currentIndex();
    p->Componente1Execute(9);
    // Four entries take the digits 0 to 3, so 4 is the first digit without one; the 9 above is far
    // beyond.
    p->Componente1Execute(4);
    EXPECT_EQ(p->CombListContr->currentIndex(), nSel);
    // Alt+5 and Alt+Numpad 5 are the same command.
    QAction* a = p->Accion(QStringLiteral("Componente5"));
    QAction* b = p->Accion(QStringLiteral("Action5"));
    AnyadeVariablePreg(1, 1, NuevaVariable(QStringLiteral("C8"), tvCatNom, true));
    AnyadeVariablePreg(1, 1, NuevaVariable(QStringLiteral("C9"), tvCatNom, true));
    // Two more fields make six entries, so 5 is a valid digit, the last one. The page is shown
    // anew before each trigger so that both actions start alike.
    p->MostrarPag(1);
    a->trigger();
    const int nA = p->CombListContr->currentIndex();
    p->MostrarPag(1);
    b->trigger();
    EXPECT_EQ(p->CombListContr->currentIndex(), nA);
    EXPECT_EQ(nA, p->ListaCmp[5]);
    EXPECT_TRUE(ent.men.mensajes.isEmpty());
}

TEST(Princ, DigitoSobreUnaTablaAbreSusPropiedades)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    NuevaPregunta(1, QStringLiteral("P1"));
    const int n = NuevaVariable(QStringLiteral("T_1"), tvCatNom, true);
    DameVariable(n)->nCuadro = 3;
    // The box, its two lists and ListaCmp are filled by hand in place of MostrarPag; type 9 goes
    // with a field of a table.
    p->CombListContr->addItem(QStringLiteral("tabla"));
    p->ilElem.Add(DameVariable(n));
    p->ilTipo.Add(9);
    p->ListaCmp.Add(0);
    // Stands in for the dialog of the given name and records each opening with the values it
    // receives.
    TDialogosFalsos falsos({QStringLiteral("TFormCuadro")});
    p->Componente1Execute(0);
    ASSERT_EQ(falsos.abiertos, QStringList({"TFormCuadro"}));
    EXPECT_EQ(falsos.recibidos[0].value(QStringLiteral("nCuadro")).toInt(), 3);
    // Alt+R on the same entry: the same properties.
    p->Accion(QStringLiteral("Propiedadesvar"))->trigger();
    EXPECT_EQ(falsos.abiertos.size(), 2);
}

// Each second-key action on a field, a widget tab, a text and nothing: the
// command run and the letter it saw; the letter empty afterwards.
TEST(Princ, SegundaTeclaPorSeleccion)
{
    enum { Campo, Widget, Texto, Nada };
    // acciones, letras and the columns of esperado run in parallel, eight each. A new action needs
    // an entry in all three and a higher limit in the inner loop.
    const char* const acciones[] = {"Codigos", "TextAuxi", "Saltos", "Filtros", "Valdef", "Controles", "RefTablas", "Ocultar"};
    const char* const letras[] = {"D", "X", "S", "F", "V", "T", "E", "L"};
    // Expected caption:letter per selection, in the order of acciones; "" nothing.
    const QStringList esperado[] = {
        {"Propiedades del campo:D", "Propiedades del campo:X", "Propiedades del campo:S", "Propiedades del campo:F",
         "Propiedades del campo:V", "Propiedades del campo:T", "Propiedades del campo:E", "Propiedades del campo:L"},
        {"Propiedades del campo:D", "Propiedades del campo:X", "Propiedades del widget:S", "Propiedades del widget:F",
         "Propiedades del widget:V", "Propiedades del widget:T", "Propiedades del campo:E", "Propiedades del campo:L"},
        {"", "", "", "", "", "", "Editor HTML:", "Ocultar texto:"},
        {"", "", "", "", "", "", "", ""},
    };
    for (int nSel : {Campo, Widget, Texto, Nada}) {
        TEntornoApp ent;
        TFormPrinc* p = ent.CrearPrinc();
        NuevaPregunta(1, QStringLiteral("P1"));
        TVariableQue* v = DameVariable(NuevaVariable(QStringLiteral("V"), tvCatNom, true));
        v->Metodo = 17;
        TTexto texto;
        QStringList vistos;
        // The letter is cleared when the command ends, so it is read here, while the message is
        // being answered. The text commands expect an empty letter even at this point, as "Editor
        // HTML:" shows.
        EstablecerRespondedorMensajes([&](const TMensaje& m) {
            vistos << m.sCaption + QLatin1Char(':') + p->sSegundatecla;
            return nResCancelar;
        });
        for (int i = 0; i < 8; ++i) {
            p->CombListContr->clear();
            p->ilElem.Clear();
            p->ilTipo.Clear();
            if (nSel != Nada) {
                p->CombListContr->addItem(QStringLiteral("x"));
                p->ilElem.Add(nSel == Texto ? static_cast<const void*>(&texto) : v);
                p->ilTipo.Add(nSel == Texto ? 3 : 6);
                // Keeps the selection handler from running; the tab that decides between field and
                // widget is set right after.
                const QSignalBlocker bloqueo(p->CombListContr);
                p->CombListContr->setCurrentIndex(0);
            }
            // With TabFlash in front, S, F, V and T go to the widget's properties, while D, X, E
            // and L stay with the field's.
            p->PageProps->setCurrentWidget(nSel == Widget ? p->TabFlash : p->PageProps->widget(2));
            vistos.clear();
            p->Accion(QString::fromLatin1(acciones[i]))->trigger();
            SCOPED_TRACE(testing::Message() << nSel << " " << letras[i]);
            const QString e = esperado[nSel][i];
            // Without a message vistos is empty and value(0) yields a null string, which Qt
            // compares equal to "".
            EXPECT_EQ(vistos.value(0), e);
            EXPECT_TRUE(p->sSegundatecla.isEmpty());
        }
        EstablecerRespondedorMensajes({});
    }
}

TEST(Princ, SegundaTeclaSeBorraTambienTrasUnaExcepcion)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    TVariableQue* v = DameVariable(NuevaVariable(QStringLiteral("V"), tvCatNom, true));
    p->CombListContr->addItem(QStringLiteral("x"));
    p->ilElem.Add(v);
    p->ilTipo.Add(6);
    {
        // Muted just for the selection; the inner block lets the signals through again before the
        // commands run.
        const QSignalBlocker bloqueo(p->CombListContr);
        p->CombListContr->setCurrentIndex(0);
    }
    QString sVisto;
    // The return type is written out because a body that only throws would be deduced as void.
    EstablecerRespondedorMensajes([&](const TMensaje&) -> int {
        sVisto = p->sSegundatecla;
        throw std::runtime_error("fallo");
    });
    // Called directly, the exception comes out, and the letter has to be cleared on the way.
    // sVisto proves that it was set when the message appeared.
    EXPECT_ANY_THROW(p->EjecutarSegundaTecla(QStringLiteral("D")));
    EXPECT_EQ(sVisto, QStringLiteral("D"));
    EXPECT_TRUE(p->sSegundatecla.isEmpty());
    // Through the action the throw does not escape.
    EXPECT_NO_THROW(p->Accion(QStringLiteral("Saltos"))->trigger());
    EXPECT_EQ(sVisto, QStringLiteral("S"));
    EXPECT_TRUE(p->sSegundatecla.isEmpty());
    EstablecerRespondedorMensajes({});
}
