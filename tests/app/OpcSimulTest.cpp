// The simulation options dialog: what it takes from the study, the rotation
// rows and their resolution, its results, and the main window's options step
// with the remembered choices.
#include "AjusteTextos.h"
#include "EntornoApp.h"
#include "RespuestasPrueba.h"
#include "SalidaDialogo.h"

#include "app/FROpcSimul.h"
#include "app/FRPrinc.h"
#include "app/FRSimula.h"
#include "app/GlobalesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "editing/ListasPreg.h"
#include "editing/Paginas.h"
#include "model/TEstudioQue.h"
#include "model/TListasPreg.h"
#include "platform/TAdvStringGrid.h"
#include "persistence/AperturaEstudio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// sPorcent holds either a percentage such as 50 or a condition such as P1=1; both end up in
// sCondicion.
struct TRot {
    const char* sOrden;
    const char* sPorcent;
    const char* sVari = "";
    const char* sValor = "";
};

template <typename L>
void Rotaciones(L& l, std::initializer_list<TRot> r)
{
    for (const TRot& x : r) {
        auto* rot = new TRotListPreg;
        rot->sOrden = QString::fromUtf8(x.sOrden);
        rot->sPorcent_Cond->sCondicion = QString::fromUtf8(x.sPorcent);
        rot->sVari = QString::fromUtf8(x.sVari);
        rot->sValor = QString::fromUtf8(x.sValor);
        l.ilRotacion.Add(rot);
    }
}

// The new list goes to the end and positions count from 1, so NumListPreg() is its position.
TListPreg* Lista(const char* sNombre, std::initializer_list<TRot> r)
{
    NuevaListPreg(QString::fromUtf8(sNombre), 0, 0);
    TListPreg* l = DameListPreg(NumListPreg());
    Rotaciones(*l, r);
    return l;
}

bool TabVisible(const TFormOpcSimul& d, QWidget* tab)
{
    return d.PageControl1->isTabVisible(d.PageControl1->indexOf(tab));
}

struct TEstudioOpc {
    TEstudioOpc()
    {
        NuevoEstudio(QStringLiteral("Prueba"));
        DameEstudio()->sCodigo = QStringLiteral("PRU");
        AnyadePagina(QStringLiteral("Pantalla 1"));
    }
    // As a member it is built before the constructor body runs, so the study is created inside a
    // ready environment.
    TEntornoApp ent;
};
}   // namespace

// The dialog reads the study when it is built, so the fields are set first, and a second dialog,
// d2, is needed to see the changed ones.
TEST(OpcSimul, CargaDelEstudio)
{
    TEstudioOpc t;
    TEstudioQue& e = *DameEstudio();
    e.sVisEstilo = QStringLiteral("RWD");
    e.nVisResolucion = 3;
    e.nHor = 1280;
    e.nVer = 720;
    e.sEstiloPan = QStringLiteral("ANDROID");
    e.sVisTransicion = QStringLiteral("FADE");
    e.fAjustar = false;
    e.fCentrar = true;
    // Stored the other way round from the box: false in the study shows as a ticked
    // checkvissiempre.
    e.fVisSelSiempre = false;
    e.fElimBarra = true;
    TFormOpcSimul d;
    EXPECT_TRUE(d.btnRwd->isChecked());
    EXPECT_FALSE(d.btnestandard->isChecked());
    // With RWD the options group, the transition and the device list are disabled, yet they still
    // show the study's values. Choosing btnMobile enables the group again.
    EXPECT_FALSE(d.grupOpc->isEnabled());
    EXPECT_FALSE(d.cbTransicion->isEnabled());
    EXPECT_FALSE(d.cbEstiloPan->isEnabled());
    // isVisibleTo is used because the dialog is never shown, and isVisible would then be false for
    // its children.
    EXPECT_TRUE(d.PanelResolucion->isVisibleTo(&d));
    EXPECT_EQ(d.EdtHorizontal->text(), QStringLiteral("1280"));
    EXPECT_EQ(d.EdtVertical->text(), QStringLiteral("720"));
    EXPECT_EQ(d.cbEstiloPan->currentText(), QStringLiteral("Android"));
    EXPECT_EQ(d.cbTransicion->currentText(), QStringLiteral("Fundido"));
    EXPECT_EQ(d.cbAjustar->currentText(), QStringLiteral("Diseño"));
    EXPECT_FALSE(d.chkAjustar->isChecked());
    EXPECT_TRUE(d.ChkCentrar->isChecked());
    EXPECT_TRUE(d.checkvissiempre->isChecked());
    EXPECT_TRUE(d.Chknavega->isVisibleTo(&d));
    // No rotation: both rotation tabs hidden.
    EXPECT_FALSE(TabVisible(d, d.TabRotGrupos));
    EXPECT_FALSE(TabVisible(d, d.TabRotListas));

    d.btnMobileClick();
    EXPECT_TRUE(d.btnMobile->isChecked());
    EXPECT_FALSE(d.btnRwd->isChecked());
    EXPECT_TRUE(d.grupOpc->isEnabled());

    // Another style value leaves "Estándar"; an unknown device selects nothing.
    e.sVisEstilo = QStringLiteral("OTRO");
    e.sEstiloPan = QStringLiteral("NOKIA");
    e.nVisResolucion = 1;
    e.fElimBarra = false;
    TFormOpcSimul d2;
    EXPECT_TRUE(d2.btnestandard->isChecked());
    EXPECT_TRUE(d2.grupOpc->isEnabled());
    EXPECT_EQ(d2.cbEstiloPan->currentIndex(), -1);
    EXPECT_FALSE(d2.PanelResolucion->isVisibleTo(&d2));
    EXPECT_FALSE(d2.Chknavega->isVisibleTo(&d2));
}

TEST(OpcSimul, TamanoPersonalizadoSoloDigitos)
{
    TEstudioOpc t;
    TFormOpcSimul d;
    d.cbRes->setCurrentIndex(3);
    EXPECT_TRUE(d.PanelResolucion->isVisibleTo(&d));
    d.EdtHorizontal->clear();
    // These are key presses, since a Qt validator filters typing but not setText. Of 9, a, 1, b
    // the letters are dropped, which leaves 91.
    QTest::keyClicks(d.EdtHorizontal, QStringLiteral("9a1b"));
    EXPECT_EQ(d.EdtHorizontal->text(), QStringLiteral("91"));
    d.cbRes->setCurrentIndex(0);
    EXPECT_FALSE(d.PanelResolucion->isVisibleTo(&d));
}

TEST(OpcSimul, Resultados)
{
    TEstudioOpc t;
    // nRes is the position in cbRes: 1 and 2 stand for fixed sizes, 3 takes the two edits, and 0
    // or no selection gives -1 for both sides. In a refused row the -1 sizes are not compared.
    struct {
        int nRes;
        const char *sH, *sV;
        int nH, nV;
        bool fAcepta;
    } const casos[] = {
        {0, "", "", -1, -1, true},           {1, "", "", 1024, 768, true}, {2, "", "", 360, 640, true},
        {3, "800", "480", 800, 480, true},   {3, "", "480", -1, -1, false},
        // A size of 0 is refused like an empty one.
        {3, "800", "0", -1, -1, false},      {-1, "", "", -1, -1, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nRes);
        t.ent.men.mensajes.clear();
        TFormOpcSimul d;
        d.btnMobileClick();
        d.cbRes->setCurrentIndex(c.nRes);
        d.EdtHorizontal->setText(QString::fromLatin1(c.sH));
        d.EdtVertical->setText(QString::fromLatin1(c.sV));
        d.cbTransicion->setCurrentIndex(1);
        d.cbEstiloPan->setCurrentIndex(1);
        d.chkAjustar->setChecked(true);
        d.ChkCentrar->setChecked(false);
        // -1 is neither Accepted (1) nor Rejected (0), so finding it afterwards shows that the
        // dialog was not closed in either way.
        d.setResult(-1);
        d.btnAceptarClick();
        if (!c.fAcepta) {
            EXPECT_EQ(d.result(), -1);
            ASSERT_EQ(t.ent.men.mensajes.size(), 1);
            EXPECT_EQ(t.ent.men.mensajes[0].nTipo, unsigned(nMsgError));
            continue;
        }
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.nResH, c.nH);
        EXPECT_EQ(d.nResV, c.nV);
        EXPECT_EQ(d.sEstilo, QStringLiteral("MOBILE"));
        EXPECT_EQ(d.sTransiciones, QStringLiteral("SLIDE"));
        EXPECT_EQ(d.sAjusteEscala, QStringLiteral("TAMQ"));
        EXPECT_EQ(d.nAjustar, 1);
        EXPECT_EQ(d.nCentrar, 0);
        EXPECT_EQ(d.sEstiloConfig, QStringLiteral("iPad"));
    }
}

TEST(OpcSimul, FilasDeRotacion)
{
    TEstudioOpc t;
    // Two kinds of list are set up. Those with nothing to choose get no row: a single rotation is
    // taken at once, and a list with a 100 or with conditions is marked -1. ELEGIR (50/50) and
    // OTRA (30/70) need a choice and get a row each, starting from their stored choice if it names
    // a rotation.
    TListPreg* una = Lista("UNA", {{"R1", "50"}});
    TListPreg* cien = Lista("CIEN", {{"A", "100"}, {"B", "0"}});
    TListPreg* cond = Lista("COND", {{"A", "P1=1"}, {"B", "P1=2"}});
    TListPreg* elegir = Lista("ELEGIR", {{"X", "50", "VX", "1"}, {"Y", "50", "VY", "2"}});
    elegir->sRotSeleccionada = QStringLiteral("Y");
    elegir->sVar = QStringLiteral("viejo");
    TListPreg* otra = Lista("OTRA", {{"P", "30"}, {"Q", "70"}});
    otra->sRotSeleccionada = QStringLiteral("NADA");
    TFormOpcSimul d;
    EXPECT_EQ(una->sRotSeleccionada, QStringLiteral("R1"));
    EXPECT_EQ(cien->sRotSeleccionada, QStringLiteral("-1"));
    EXPECT_EQ(cond->sRotSeleccionada, QStringLiteral("-1"));
    // The old variable is dropped when the dialog is built; OK fills it again from the chosen
    // rotation.
    EXPECT_TRUE(elegir->sVar.isEmpty());
    ASSERT_TRUE(TabVisible(d, d.TabRotGrupos));
    EXPECT_FALSE(TabVisible(d, d.TabRotListas));
    TAdvStringGrid* g = d.GridRotGrupos;
    // One header row plus ELEGIR and OTRA. Cells takes column then row: column 0 is the number, 1
    // the list, 2 the choice.
    ASSERT_EQ(g->RowCount(), 3);
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("1"));
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("ELEGIR"));
    EXPECT_EQ(g->Cells(2, 1), QStringLiteral("Y"));
    EXPECT_EQ(g->Cells(1, 2), QStringLiteral("OTRA"));
    EXPECT_TRUE(g->Cells(2, 2).isEmpty());
    EXPECT_EQ(d.RotacionesFila(g, 2), QStringList({"P", "Q"}));
    EXPECT_TRUE(d.RotacionesFila(g, 0).isEmpty());

    // The drop-down of the third column offers the row's rotations.
    g->SetCelda(2, 2);
    d.AbrirEditorRotacion(g);
    ASSERT_TRUE(d.cbRotacion->isVisibleTo(&d));
    EXPECT_EQ(d.cbRotacion->count(), 2);
    d.cbRotacion->setCurrentIndex(1);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // to have Q copied into the cell.
    Q_EMIT d.cbRotacion->activated(1);
    EXPECT_EQ(g->Cells(2, 2), QStringLiteral("Q"));
    // Same row, but the column with the list's name: no editor belongs there and the open one must
    // go away.
    g->SetCelda(1, 2);
    d.AbrirEditorRotacion(g);
    EXPECT_FALSE(d.cbRotacion->isVisibleTo(&d));

    // A row without a choice keeps the dialog open.
    g->SetCells(2, 2, QString());
    d.btnAceptarClick();
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].sTexto,
              QStringLiteral("No se han definido las rotaciones a utilizar en los grupos de preguntas."));
    EXPECT_EQ(t.ent.men.mensajes[0].sCaption, QStringLiteral("Opciones de simulación"));
    EXPECT_NE(d.result(), QDialog::Accepted);
    g->SetCells(2, 2, QStringLiteral("P"));
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(elegir->sRotSeleccionada, QStringLiteral("Y"));
    EXPECT_EQ(elegir->sVar, QStringLiteral("VY"));
    EXPECT_EQ(elegir->sValor, QStringLiteral("2"));
    EXPECT_EQ(otra->sRotSeleccionada, QStringLiteral("P"));
    // Lists left at "-1": the first rotation names no list, so it is taken.
    EXPECT_EQ(cien->sRotSeleccionada, QStringLiteral("A"));
    EXPECT_EQ(cond->sRotSeleccionada, QStringLiteral("A"));
}

TEST(OpcSimul, RotacionQueNombraOtraLista)
{
    TEstudioOpc t;
    TListPreg* base = Lista("BASE", {{"X", "40", "VX", "1"}, {"Y", "60", "VY", "2"}});
    // The first rotation of SIGUE bears the name of the list BASE, so SIGUE follows the choice
    // made there. With X chosen in BASE, SIGUE also ends with X, while its variable stays VS from
    // its own rotation and its value is 1, as X has in BASE, not its own 9.
    TListPreg* sigue = Lista("SIGUE", {{"BASE", "100", "VS", "9"}, {"Z", "0"}});
    // The group of lists has a row of its own, in the second tab.
    NuevoGrupListPreg(QStringLiteral("GRUPO"), 1, 2);
    TGrupListPreg* grupo = DameGrupListPreg(1);
    Rotaciones(*grupo, {{"G1", "10", "VG", "5"}, {"G2", "90"}});
    TFormOpcSimul d;
    ASSERT_TRUE(TabVisible(d, d.TabRotListas));
    EXPECT_EQ(sigue->sRotSeleccionada, QStringLiteral("-1"));
    d.GridRotGrupos->SetCells(2, 1, QStringLiteral("X"));
    // The first tab is complete now, so this OK gets past it and is stopped by the empty row in
    // the second tab, which has a message of its own.
    d.btnAceptarClick();
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].sTexto,
              QStringLiteral("No se han definido las rotaciones a utilizar en las listas de grupos de preguntas."));
    d.GridRotListas->SetCells(2, 1, QStringLiteral("G1"));
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(base->sRotSeleccionada, QStringLiteral("X"));
    EXPECT_EQ(sigue->sRotSeleccionada, QStringLiteral("X"));
    EXPECT_EQ(sigue->sVar, QStringLiteral("VS"));
    EXPECT_EQ(sigue->sValor, QStringLiteral("1"));
    EXPECT_EQ(grupo->sRotSeleccionada, QStringLiteral("G1"));
    EXPECT_EQ(grupo->sVar, QStringLiteral("VG"));
}

TEST(OpcSimul, ValoresRecordados)
{
    TEstudioOpc t;
    DameEstudio()->fElimBarra = true;
    TFormOpcSimul d;
    // The values given here replace those taken from the study. Position 3 shows the size panel,
    // so 640 and 360 land in its edits; a code such as FADE is turned into the list's text,
    // Fundido.
    d.CargarValoresTemp(QStringLiteral("MOBILE"), QStringLiteral("FADE"), QStringLiteral("ASPECTO"),
                        QStringLiteral("BlackBerry"), 3, 640, 360, 1, 1, true);
    EXPECT_TRUE(d.btnMobile->isChecked());
    EXPECT_EQ(d.cbRes->currentIndex(), 3);
    EXPECT_TRUE(d.PanelResolucion->isVisibleTo(&d));
    EXPECT_EQ(d.EdtHorizontal->text(), QStringLiteral("640"));
    EXPECT_EQ(d.EdtVertical->text(), QStringLiteral("360"));
    EXPECT_EQ(d.cbTransicion->currentText(), QStringLiteral("Fundido"));
    EXPECT_EQ(d.cbAjustar->currentText(), QStringLiteral("Diseño"));
    EXPECT_EQ(d.cbEstiloPan->currentText(), QStringLiteral("BlackBerry"));
    EXPECT_TRUE(d.chkAjustar->isChecked());
    EXPECT_TRUE(d.ChkCentrar->isChecked());
    EXPECT_TRUE(d.Chknavega->isChecked());
}

TEST(OpcSimul, TextosYSalidas)
{
    TEstudioOpc t;
    DameEstudio()->fElimBarra = true;
    // An even split needs a choice, so the rotation tab is visible and its texts are checked as
    // well.
    Lista("ELEGIR", {{"X", "50"}, {"Y", "50"}});
    TFormOpcSimul d;
    d.show();
    for (int i = 0; i < d.PageControl1->count(); ++i) {
        if (!d.PageControl1->isTabVisible(i)) continue;
        d.PageControl1->setCurrentIndex(i);
        // Gives the event loop time to lay out the tab just selected before its texts are
        // measured.
        QTest::qWait(10);
        const QStringList fallos = TextosQueNoCaben(&d);
        EXPECT_TRUE(fallos.isEmpty()) << i << "\n" << fallos.join(QLatin1Char('\n')).toStdString();
        // Pictures are saved only when the variable names a folder.
        if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
            d.grab().save(sDir + QStringLiteral("/opcsimul%1.png").arg(i));
    }
    d.hide();
    const QStringList salidas = SalidasQueFallan(&d);
    EXPECT_TRUE(salidas.isEmpty()) << salidas.join(QLatin1Char('\n')).toStdString();
}

// The main window's options step: the dialog when the study asks for it or
// has rotations, its choices copied and remembered for the next run.
TEST(OpcSimul, PasoDeOpcionesDeLaVentanaPrincipal)
{
    TEstudioOpc t;
    TFormPrinc* p = t.ent.CrearPrinc();
    auto* sim = new TFormSimula();
    gApp.FormSimula = sim;
    TEstudioQue& e = *DameEstudio();
    // Makes the first call open the dialog, since the study has no rotations yet.
    e.fVisSelSiempre = true;
    e.fElimBarra = true;
    int nDialogos = 0;
    bool fCancelar = false;
    QString sEstiloAlAbrir;
    EstablecerEjecutorModal([&](QDialog& dlg) {
        auto* o = qobject_cast<TFormOpcSimul*>(&dlg);
        if (!o) return int(QDialog::Accepted);
        ++nDialogos;
        // Noted before any choice is made, so it shows what the dialog was filled with on opening.
        sEstiloAlAbrir = o->btnMobile->isChecked() ? QStringLiteral("MOBILE") : QStringLiteral("otro");
        if (fCancelar) return int(QDialog::Rejected);
        // Choices are entered only the first time. The next dialog is accepted as it comes up, so
        // the MOBILE and 500 seen after it are remembered values.
        if (nDialogos == 1) {
            o->btnMobileClick();
            o->cbRes->setCurrentIndex(3);
            o->EdtHorizontal->setText(QStringLiteral("500"));
            o->EdtVertical->setText(QStringLiteral("700"));
            o->cbTransicion->setCurrentIndex(2);
            // Ticking it stores fVisSelSiempre as false, which is why the second call finds no
            // reason to open the dialog.
            o->checkvissiempre->setChecked(true);
            o->Chknavega->setChecked(true);
        }
        o->btnAceptarClick();
        return o->result();
    });
    ASSERT_TRUE(p->CargarOpcSimulacion());
    EXPECT_EQ(nDialogos, 1);
    EXPECT_EQ(sim->sEstilo, QStringLiteral("MOBILE"));
    EXPECT_EQ(sim->nResH, 500);
    EXPECT_EQ(sim->nResV, 700);
    EXPECT_EQ(sim->sTransiciones, QStringLiteral("FADE"));
    EXPECT_TRUE(sim->fVerBarra);
    EXPECT_TRUE(p->fVerBarra);
    EXPECT_EQ(p->nVisResolucionTemp, 3);
    EXPECT_EQ(p->nResHTemp, 500);
    EXPECT_FALSE(e.fVisSelSiempre);

    // Not asked again; a rotation brings the dialog back, pre-filled.
    ASSERT_TRUE(p->CargarOpcSimulacion());
    EXPECT_EQ(nDialogos, 1);
    // A 100/0 list needs no choice and gets no row, yet having a rotation is enough to bring the
    // dialog back.
    Lista("ROT", {{"A", "100"}, {"B", "0"}});
    ASSERT_TRUE(p->CargarOpcSimulacion());
    EXPECT_EQ(nDialogos, 2);
    EXPECT_EQ(sEstiloAlAbrir, QStringLiteral("MOBILE"));
    EXPECT_EQ(sim->nResH, 500);

    fCancelar = true;
    EXPECT_FALSE(p->CargarOpcSimulacion());
    // After a cancel the simulator's bar flag is false, although the accepted run had set it.
    EXPECT_FALSE(sim->fVerBarra);
    // The executor holds references to this test's locals, so it is removed before they go. The
    // global pointer is likewise cleared before sim is deleted.
    EstablecerEjecutorModal({});
    gApp.FormSimula = nullptr;
    delete sim;
}
