// The modules and entities editor driven offscreen: entities made, switched,
// stored and deleted through its handlers.
#include "EntornoModulos.h"

#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "dialogs/modules/FRGesModulos.h"
#include "dialogs/modules/FRNuevoModulo.h"
#include "dialogs/modules/RegistroModulos.h"
#include "editing/FlujosModulos.h"
#include "model/TPagina.h"
#include "platform/TImageListBox.h"
#include "platform/TPngBitBtn.h"
#include "common_ui/SelectorArchivos.h"
#include "editing/Paginas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

// Makes entities through the dialog's own handlers, so that the tests follow a user's path. Names
// that a user would type go into slNombresGuion beforehand, and the handlers for a new entity or
// module take them from there.
class GesModulos : public EntornoModulos {
public:
    // Fills the shown module: button field, text, both classes and a range.
    static void Rellenar(TFormGesModulos& f, const char* sVari, QStringList slCampos)
    {
        f.EditVariable->setText(U(sVari));
        f.EdtCodigo->setText(U("Ir"));
        f.EditEstilo->setText(U("t"));
        f.editestilovar->setText(U("v"));
        for (int i = 0; i < f.ImageListVar->count(); ++i)
            f.ImageListVar->item(i)->setSelected(slCampos.contains(f.ImageListVar->item(i)->text()));
        // The selected fields become the module's range: selecting A3 and A4 leaves A3 in
        // VariInicial and A4 in VariFinal. The loop above sets each item on or off, so an earlier
        // selection cannot widen the range; a field that is not offered is simply passed over.
        f.BtnPasarVariablesClick();
    }
    // An entity of one or two modules made and stored through the dialog.
    static void NuevaEntidad(TFormGesModulos& f, const char* sNombre, const char* sPrefijo, QList<QStringList> rangos)
    {
        f.slNombresGuion << U(sNombre);
        f.BtnNuevaEntidadClick();
        // Modules are named M1, M2 and so on, and their button fields take the prefix with the
        // same number: "BM" gives BM1 and BM2. The last one made stays shown. The study holds
        // nothing of this until BtnActualizarClick or another storing step runs.
        for (int i = 0; i < rangos.size(); ++i) {
            f.slNombresGuion << U("M") + QString::number(i + 1);
            f.btnNuevaLPClick();
            Rellenar(f, QByteArray(QByteArray(sPrefijo) + QByteArray::number(i + 1)).constData(), rangos[i]);
        }
    }
    int PaginasDe(const char* sEntidad)
    {
        int n = 0;
        // The comparison adds 1 or 0, so n counts the pages that carry this entity's name.
        for (int p = 1; p <= NumPaginas(); ++p) n += DamePagina(p)->sEntidad == U(sEntidad);
        return n;
    }
};

}   // namespace

TEST_F(GesModulos, SinEntidadesYSalidas)
{
    TFormGesModulos f;
    // FormShow loads the lists and sets the controls. The tests call it themselves because they
    // use the dialog before showing it, and sEntisel has to be set earlier when an entity is to be
    // preselected.
    f.FormShow();
    EXPECT_EQ(f.windowTitle(), U("Gestión de módulos"));
    EXPECT_EQ(f.ListBoxEntidades->count(), 0);
    EXPECT_FALSE(f.GroupBoxMod->isEnabled());
    EXPECT_FALSE(f.GroupBox1->isEnabled());
    EXPECT_EQ(f.btnCancelar->text(), U("&Salir"));
    EXPECT_EQ(f.SpinTam->minimum(), 20);
    EXPECT_EQ(f.SpinTam->maximum(), 400);
    EXPECT_EQ(f.etamtext->text(), U("100"));
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
    f.open();
    f.btnCancelar->click();
    // Leaving with the exit button counts as Accepted even though nothing was stored.
    EXPECT_EQ(f.result(), QDialog::Accepted);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
}

TEST_F(GesModulos, NuevaEntidadGuardadaConActualizar)
{
    // The interface language is set before the dialog exists. With "en" the user types AND, while
    // the study keeps the Spanish Y, so the condition is translated both when stored and when
    // shown.
    gEnlacesApp.IdiomaInterfaz = [] { return U("en"); };
    TFormGesModulos f;
    f.FormShow();
    NuevaEntidad(f, "ENT", "BM", {{U("A1"), U("A2")}, {U("A3"), U("A4")}});
    EXPECT_TRUE(f.GroupBoxMod->isEnabled());
    // The second module is the one on screen, so the condition typed below belongs to M2, index 1.
    EXPECT_EQ(f.VariInicial->text(), U("A3"));
    EXPECT_EQ(f.VariFinal->text(), U("A4"));
    // The first module's fields are taken: not offered to the second.
    QStringList slDisponibles;
    for (int i = 0; i < f.ImageListVar->count(); ++i) slDisponibles << f.ImageListVar->item(i)->text();
    EXPECT_FALSE(slDisponibles.contains(U("A1")));
    EXPECT_TRUE(slDisponibles.contains(U("A5")));
    f.EditOcultar->setText(U("A1=1 AND A2=1"));
    EXPECT_EQ(Est().ListEntidades.Count(), 0);
    f.BtnActualizarClick();
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    ASSERT_EQ(Est().ListEntidades.Count(), 1);
    EXPECT_TRUE(f.fGuardado);
    TEntidad* e = Est().ListEntidades[0];
    ASSERT_EQ(e->ListModulos.Count(), 2);
    ASSERT_TRUE(e->ListModulos[1]->CondOcultar);
    EXPECT_EQ(e->ListModulos[1]->CondOcultar->sCondicion, U("A1=1 Y A2=1"));
    // Storing also creates what the entity needs in the study: one page bearing its name and the
    // button field of each module.
    EXPECT_EQ(PaginasDe("ENT"), 1);
    EXPECT_NE(BuscaVariable(U("BM2")), -1);
    // The field shows it with the interface's words again.
    EXPECT_EQ(f.EditOcultar->text(), U("A1=1 AND A2=1"));
}

TEST_F(GesModulos, CambiarDeEntidadSiYNo)
{
    TFormGesModulos f;
    f.FormShow();
    NuevaEntidad(f, "UNA", "BU", {{U("A1"), U("A2")}});
    f.BtnActualizarClick();
    ASSERT_EQ(Est().ListEntidades.Count(), 1);

    // A new one, then back to UNA answering yes: it is stored.
    NuevaEntidad(f, "DOS", "BD", {{U("A3"), U("A4")}});
    // The answer has to be ready before the click. Moving the row alone is not enough for these
    // tests: the handler that follows asks, stores and loads the chosen entity.
    mensajes.Responder(nResSi);
    f.ListBoxEntidades->setCurrentRow(0);
    f.ListBoxEntidadesClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Ha cambiado la entidad, ¿guardamos?"));
    EXPECT_EQ(Est().ListEntidades.Count(), 2);
    // ListaMod now holds the working copy of UNA, whose button field is BU1.
    EXPECT_EQ(f.ListaMod.Count(), 1);
    EXPECT_EQ(f.ListaMod[0]->sVari, U("BU1"));

    // A third one dropped with no: only stored entities stay listed.
    NuevaEntidad(f, "TRES", "BT", {{U("A5"), U("A6")}});
    // Answering no discards TRES, which was never stored, so its item leaves the list and row 1 is
    // DOS.
    mensajes.Responder(nResNo);
    f.ListBoxEntidades->setCurrentRow(1);
    f.ListBoxEntidadesClick();
    EXPECT_EQ(Est().ListEntidades.Count(), 2);
    EXPECT_EQ(f.ListBoxEntidades->count(), 2);
    EXPECT_EQ(f.ListaMod[0]->sVari, U("BD1"));

    // Yes with a failing check keeps the edited entity loaded.
    f.EditVariable->setText(U("1MAL"));
    mensajes.Responder(nResSi);
    f.ListBoxEntidades->setCurrentRow(0);
    f.ListBoxEntidadesClick();
    EXPECT_EQ(mensajes.mensajes.last().sTexto, U("1MAL: El nombre de la variable es incorrecto"));
    EXPECT_EQ(f.ListBoxEntidades->currentRow(), 1);
    EXPECT_EQ(f.ListaMod[0]->sVari, U("1MAL"));
}

TEST_F(GesModulos, ControlesDeUnaEntidadNoPasanAOtra)
{
    TModulos* m = ed.ListaMod[0];
    (void)m;
    // Stores the fixture's ENT directly and returns the entity held by the study, or null when it
    // is refused. The control is added to that stored object, so the dialog finds it on loading.
    TEntidad* a = GuardarEntidad(ed, 1, 1);
    ASSERT_NE(a, nullptr);
    auto c = std::make_unique<TControlQue>();
    c->Vari = U("ENTRECH");
    c->sCondicion = U("A1=1");
    a->Controles.Add(std::move(c));
    TEntidadEditada otra;
    otra.sNombre = U("OTRA");
    auto w = std::make_unique<TModulos>();
    w->nombre = U("X");
    w->sVari = U("BX");
    // A range may be a single field, with the same name at both ends.
    w->VarIni = w->VarFin = U("A5");
    w->sClaseTexto = w->sClaseVar = U("c");
    w->sCod->GuardaCodigo(1, U("Ir"));
    otra.ListaMod.Add(std::move(w));
    ASSERT_NE(GuardarEntidad(otra, 1, 1), nullptr);

    TFormGesModulos f;
    f.sEntisel = U("ENT");
    f.FormShow();
    EXPECT_EQ(f.ListControles.Count(), 1);
    f.ListBoxEntidades->setCurrentRow(1);
    f.ListBoxEntidadesClick();   // nothing changed: no question
    // ListControles follows the loaded entity. If it kept the control of ENT, the store below
    // would write it into OTRA; the two counts at the end check that neither entity gains or loses
    // one.
    EXPECT_EQ(f.ListControles.Count(), 0);
    f.BtnActualizarClick();
    EXPECT_EQ(DameEntidadNom(U("OTRA"), Est().ListEntidades)->Controles.Count(), 0);
    EXPECT_EQ(DameEntidadNom(U("ENT"), Est().ListEntidades)->Controles.Count(), 1);
}

TEST_F(GesModulos, SeleccionInicialYBorrados)
{
    ASSERT_NE(GuardarEntidad(ed, 1, 1), nullptr);
    {
        TFormGesModulos f;
        // A name that matches no entity falls back to the first in the list.
        f.sEntisel = U("NINGUNA");
        f.FormShow();
        EXPECT_EQ(f.ListBoxEntidades->currentRow(), 0);
        EXPECT_EQ(f.ListaMod.Count(), 2);
        EXPECT_TRUE(f.GroupBox1->isEnabled());
        EXPECT_EQ(f.EditnomModulo->text(), U("M1"));
        // Renaming the shown module and clicking another renames its item only.
        f.EditnomModulo->setText(U("NUEVO"));
        f.ListBoxModulos->setCurrentRow(1);
        f.ListBoxModulosClick();
        EXPECT_EQ(f.ListBoxModulos->item(0)->text(), U("NUEVO"));
        EXPECT_EQ(f.ListBoxModulos->item(1)->text(), U("M2"));
        // A dragged module takes its working copy along.
        f.ListBoxModulosEndDrag(1, 0);
        EXPECT_EQ(f.ListBoxModulos->item(0)->text(), U("M2"));
        EXPECT_EQ(f.ListaMod[0]->nombre, U("M2"));
        // Puts M2 back in second place, still the current item, so that the deletion below removes
        // M2 and leaves NUEVO.
        f.ListBoxModulosEndDrag(0, 1);
        // Deleting a module only drops its working copy.
        f.btnBorrarListClick();
        EXPECT_EQ(f.ListaMod.Count(), 1);
        // The stored entity keeps both modules because the deletion has not been stored.
        EXPECT_EQ(Est().ListEntidades[0]->ListModulos.Count(), 2);
        EXPECT_EQ(f.EditnomModulo->text(), U("NUEVO"));
        // Deleting the entity takes its hub page away.
        f.BtnBorrarEntidadClick();
        EXPECT_EQ(Est().ListEntidades.Count(), 0);
        EXPECT_EQ(PaginasDe("ENT"), 0);
        // The button fields go with the entity, but A1 belongs to the question and stays.
        EXPECT_EQ(BuscaVariable(U("BM1")), -1);
        EXPECT_NE(BuscaVariable(U("A1")), -1);
        EXPECT_FALSE(f.GroupBoxMod->isEnabled());
        // Deleting an entity changes the study at once, so it counts as stored.
        EXPECT_TRUE(f.fGuardado);
    }
}

TEST_F(GesModulos, ArrastreSobreLaListaDeModulos)
{
    TFormGesModulos f;
    for (int i = 0; i < 30; ++i) f.ListBoxModulos->addItem(QStringLiteral("M%1").arg(i));
    // 30 items do not fit in 200 pixels, so the list has room to scroll. The list is shown because
    // positions are read from its real layout.
    f.ListBoxModulos->resize(160, 200);
    f.ListBoxModulos->show();
    QListWidget* l = f.ListBoxModulos;
    // The first visible row is the item under the top left corner, which tells how far the list
    // has scrolled.
    const auto arriba = [l] { return l->indexAt(QPoint(1, 1)).row(); };
    // Half way down a list 200 high, far from both edges, so hovering here does not scroll.
    const QPoint medio(10, 100);
    ASSERT_EQ(arriba(), 0);
    // Only the module list itself, over an item, takes the drop.
    EXPECT_TRUE(f.ListBoxModulosDragOver(l, medio));
    EXPECT_FALSE(f.ListBoxModulosDragOver(f.ListBoxEntidades, medio));
    EXPECT_FALSE(f.ListBoxModulosDragOver(nullptr, medio));
    // Near the bottom edge it scrolls down one item, near the top back up.
    f.ListBoxModulosDragOver(l, QPoint(10, l->height() - 30));
    EXPECT_EQ(arriba(), 1);
    f.ListBoxModulosDragOver(l, QPoint(10, l->height() - 30));
    EXPECT_EQ(arriba(), 2);
    f.ListBoxModulosDragOver(l, QPoint(10, 10));
    EXPECT_EQ(arriba(), 1);
    f.ListBoxModulosDragOver(l, medio);
    EXPECT_EQ(arriba(), 1);
    // Two calls from row 1: the first reaches row 0 and the second has to stay there.
    f.ListBoxModulosDragOver(l, QPoint(10, 10));
    f.ListBoxModulosDragOver(l, QPoint(10, 10));
    EXPECT_EQ(arriba(), 0);
    // Below the last item nothing is taken.
    l->clear();
    l->addItem(U("SOLO"));
    // A single item ends well above y = 100, so the point lies over empty space.
    EXPECT_FALSE(f.ListBoxModulosDragOver(l, medio));
}

TEST_F(GesModulos, NombresRepetidosSeRechazan)
{
    ASSERT_NE(GuardarEntidad(ed, 1, 1), nullptr);
    TFormGesModulos f;
    f.FormShow();
    f.slNombresGuion << U("ENT");
    f.BtnNuevaEntidadClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("La entidad modular ya existe"));
    // The refused entity adds no item, and ENT stays loaded for the module check that follows.
    EXPECT_EQ(f.ListBoxEntidades->count(), 1);
    // M2 clashes with a module of the loaded entity. Names need not differ between entities:
    // CambiarDeEntidadSiYNo stores an M1 in both UNA and DOS.
    f.slNombresGuion << U("M2");
    f.btnNuevaLPClick();
    EXPECT_EQ(mensajes.mensajes.last().sTexto, U("El nuevo módulo ya existe"));
    EXPECT_EQ(f.ListaMod.Count(), 2);
    // Names compare with their case.
    f.slNombresGuion << U("m2");
    f.btnNuevaLPClick();
    EXPECT_EQ(f.ListaMod.Count(), 3);
}

TEST_F(GesModulos, EditorHtmlRecibeComillasEscapadasYSaltosComoBr)
{
    QString sRecibido, sClase;
    // The function keeps references to locals of this test. TearDown calls ReiniciarEnlacesApp,
    // which must happen before anything else could call it.
    gEnlacesApp.EditarHTML = [&](QString& s, const QString& c) {
        sRecibido = s;
        sClase = c;
        s = U("<b>\"hola\"</b>");
        return true;
    };
    ASSERT_NE(GuardarEntidad(ed, 1, 1), nullptr);
    TFormGesModulos f;
    f.FormShow();
    f.MemoPreg->setPlainText(U("di \"sí\"\nsegunda"));
    f.BtnEditorhtmlClick(f.BtnEditorhtml);
    // Quotes go out with a backslash and the line break as <br>, but what the editor returns is
    // put in the field as it comes.
    EXPECT_EQ(sRecibido, U("di \\\"sí\\\"<br>segunda"));
    // The class passed along is the module's text class, "t" in the fixture.
    EXPECT_EQ(sClase, U("t"));
    EXPECT_EQ(f.MemoPreg->toPlainText(), U("<b>\"hola\"</b>"));
    f.EditBoton[nBotFin]->setText(U("a\"b"));
    // The button passed in decides which text is edited: this one sends the text of the finish
    // button and not the module's.
    f.BtnEditorhtmlClick(f.BtnBoton[nBotFin]);
    EXPECT_EQ(sRecibido, U("a\\\"b"));
}

TEST_F(GesModulos, ImagenYTextoDeCodigos)
{
    ASSERT_NE(GuardarEntidad(ed, 1, 1), nullptr);
    TFormGesModulos f;
    f.FormShow();
    // Answers the file picker with a fixed path. The picker is cleared after the click so that it
    // does not reach other tests.
    EstablecerSelectorArchivos([](const TPeticionArchivo& p) {
        EXPECT_EQ(p.nIndice, 1);
        TRespuestaArchivo r;
        r.fCancelado = false;
        r.sRuta = U("/tmp/Fotos/Casa.png");
        return r;
    });
    f.BtnImagen2Click();
    EstablecerSelectorArchivos({});
    EXPECT_EQ(f.EditImagen->text(), U("/tmp/Fotos/Casa.png"));
    f.ChkMostrar->setChecked(true);
    f.ChkMostrarClick();
    EXPECT_TRUE(f.cbPosMostrar->isEnabled());
    // Position 0 is the default and leaves the text size disabled. Position 1 enables the size but
    // not the centring, which position 3 allows.
    EXPECT_EQ(f.cbPosMostrar->currentIndex(), 0);
    EXPECT_FALSE(f.etamtext->isEnabled());
    f.cbPosMostrar->setCurrentIndex(1);
    EXPECT_TRUE(f.etamtext->isEnabled());
    EXPECT_FALSE(f.ChkCentrar->isEnabled());
    f.etamtext->clear();
    f.GuardarModulo();
    EXPECT_EQ(f.Modulo->nPosMostrarCod, 1);
    // An emptied size box is stored as the default, 100.
    EXPECT_EQ(f.Modulo->nTamText, 100);
    EXPECT_EQ(f.Modulo->Imagen, U("/tmp/Fotos/Casa.png"));
    f.cbPosMostrar->setCurrentIndex(3);
    EXPECT_TRUE(f.ChkCentrar->isEnabled());
    f.ChkMostrar->setChecked(false);
    f.ChkMostrarClick();
    f.GuardarModulo();
    // With the box unticked the position is stored as -1, whatever the combo still shows.
    EXPECT_EQ(f.Modulo->nPosMostrarCod, -1);
    EXPECT_EQ(f.Modulo->nTamText, 100);   // kept from the previous store
}

TEST_F(GesModulos, SaltosDeEntidadSinGuardarLaGuardanPrimero)
{
    // Done first, so that nothing it registers can replace the opener set below.
    RegistrarDialogosModulos();
    QString sTipo;
    TEntidad* pRecibida = nullptr;
    EstablecerAbridor(U("TformSalVar"), [&](QWidget*, QVariantMap& p) {
        sTipo = p.value(U("sTipo")).toString();
        // The entity travels as a bare pointer inside the map, so it must be the object held by
        // the study. The opener adds a jump to it directly, and a copy would lose it.
        pRecibida = static_cast<TEntidad*>(p.value(U("Entidad")).value<void*>());
        auto s = std::make_unique<TSaltoQue>();
        s->sNomVar = U("@RECHAZAR@");
        pRecibida->SalApla.Add(std::move(s));
        return int(QDialog::Accepted);
    });
    TFormGesModulos f;
    f.FormShow();
    NuevaEntidad(f, "ENT", "BM", {{U("A1"), U("A2")}});
    // The entity is new and not yet stored, so the click stores it before opening the jumps.
    f.btnSaltosClick(nBotApla);
    ASSERT_EQ(Est().ListEntidades.Count(), 1);
    EXPECT_EQ(pRecibida, Est().ListEntidades[0]);
    EXPECT_EQ(sTipo, U("entiapla"));
    // The tag reflects whether the entity has jumps of that kind: 1 for the button whose list just
    // received one, 2 for the one without.
    EXPECT_EQ(f.btnSaltos[nBotApla]->Tag(), 1);
    EXPECT_EQ(f.btnSaltos[nBotRech]->Tag(), 2);
    // A failing check opens nothing.
    pRecibida = nullptr;
    f.EditVariable->setText(U("1MAL"));
    f.btnSaltosClick(nBotRech);
    EXPECT_EQ(pRecibida, nullptr);
}

TEST_F(GesModulos, AbridorRegistradoDaOKSiSeGuardo)
{
    RegistrarDialogosModulos();
    ASSERT_NE(GuardarEntidad(ed, 1, 1), nullptr);
    QString sSeleccionada;
    // The dialog is built and shown by the registered opener, so the test acts on it from the
    // executor.
    EstablecerEjecutorModal([&](QDialog& d) {
        auto& f = static_cast<TFormGesModulos&>(d);
        sSeleccionada = f.ListBoxEntidades->currentItem()->text();
        f.BtnActualizarClick();
        return int(QDialog::Rejected);   // the close box
    });
    QVariantMap p{{U("sEntisel"), U("ENT")}};
    // The result depends on whether something was stored, not on how the window was closed: the
    // executor returned Rejected, yet the caller gets Accepted. The second call stores nothing and
    // gets Rejected.
    EXPECT_EQ(AbrirDialogo(U("TFormGesModulos"), nullptr, p), QDialog::Accepted);
    EXPECT_EQ(sSeleccionada, U("ENT"));
    EstablecerEjecutorModal([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(AbrirDialogo(U("TFormGesModulos"), nullptr, p), QDialog::Rejected);
}

TEST_F(GesModulos, SalirNoGuardaNiComprueba)
{
    RegistrarDialogosModulos();
    ASSERT_NE(GuardarEntidad(ed, 1, 1), nullptr);
    EstablecerEjecutorModal([](QDialog& d) {
        auto& f = static_cast<TFormGesModulos&>(d);
        // Opened here because the executor takes the place of the modal loop, and the exit button
        // below has to close a live dialog to set its result.
        d.open();
        // An edit that the entity check would refuse, left unstored.
        f.editestilovar->clear();
        f.EditnomModulo->setText(U("OTRO"));
        f.btnCancelar->click();
        return d.result();
    });
    QVariantMap p{{U("sEntisel"), U("ENT")}};
    EXPECT_EQ(AbrirDialogo(U("TFormGesModulos"), nullptr, p), QDialog::Accepted);
    // Leaving neither asks nor checks. The edits were only in the working copy, so the stored
    // module is still M1 with class "v".
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    const TEntidad* e = DameEntidadNom(U("ENT"), Est().ListEntidades);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ListModulos[0]->nombre, U("M1"));
    EXPECT_EQ(e->ListModulos[0]->sClaseVar, U("v"));
}

TEST(NuevoModulo, SoloAceptaNombreNoVacio)
{
    TFormNuevoModulo f;
    EXPECT_EQ(f.windowTitle(), U("Nuevo módulo"));
    f.open();
    f.EditModulo->setText(U("  "));
    // A name made only of blanks is refused by keeping the dialog open, without a result.
    f.btnTerm->click();
    EXPECT_TRUE(f.isVisible());
    f.EditModulo->setText(U(" hogar"));
    EXPECT_EQ(f.EditModulo->text(), U(" HOGAR"));
    f.btnTerm->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // The name is upper-cased as it is entered, but its leading blank is kept.
    EXPECT_EQ(f.sNombre, U(" HOGAR"));
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
    f.show();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
}

// With VORLITH_CAPTURAS set to a folder, the editor over a stored entity is
// grabbed there as a user sees it (run under xvfb-run for a real display).
TEST_F(GesModulos, Captura)
{
    const QString sCarpeta = qEnvironmentVariable("VORLITH_CAPTURAS");
    if (sCarpeta.isEmpty()) GTEST_SKIP() << "VORLITH_CAPTURAS not set";
    // The buttons are filled before the entity is stored, so that both pictures show their data.
    ed.botones[nBotRech] = {U("Rechazar"), U("v"), U("A1=1"), QString()};
    ed.botones[nBotFin] = {U("Finalizar"), U("v"), QString(), QString()};
    ASSERT_NE(GuardarEntidad(ed, 1, 1), nullptr);
    TFormGesModulos f;
    f.FormShow();
    f.show();
    // Pending layout and paint events are handled before the grab, and again after the tabs
    // change.
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save(sCarpeta + U("/gesmodulos.png")));
    f.PageBotones->setCurrentIndex(1);
    f.PageVariables->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save(sCarpeta + U("/gesmodulos_condiciones.png")));
}
