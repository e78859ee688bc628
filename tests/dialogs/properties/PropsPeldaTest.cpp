/*
 * Exercises the study properties dialog against an in-memory study reached through Est(). The
 * usual path is to set fields on the study, open the dialog with Abrir(), which loads them into
 * controls and grids, edit those, and then call btnAceptarClick() or a narrower save method and
 * read the study back. The fixture owns the current dialog and records the scripts it sends, while
 * the messages it raises are read from mensajes. Study changes must come before Abrir() or
 * CargarDesdeEstudio(), because the load is what copies them into the controls. Where a whole
 * study matters, two saved files are compared instead of single fields.
 */
#include "dialogs/properties/FRPropsPelda.h"
#include "common/PaginasAuto.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/properties/FRSelIncidencias.h"
#include "dialogs/properties/MuestraColor.h"
#include "editing/FlujosModulos.h"
#include "model/TTablaItems.h"
#include "editing/Codigos.h"
#include "editing/SaltosFiltros.h"
#include "model/TSonido.h"
#include "model/TVariableQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "editing/RegistroVariables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Shared state for the tests below: one dialog at a time in dlg, and a log of scripts that keeps
// growing until a test clears it.
class PropsPelda : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        // These two resets run here and again in TearDown, so they happen on both sides of a test
        // whatever the previous one left set.
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        TEstudioQue& e = Est();
        e.sCodigo = QStringLiteral("ABCD");
        e.sNomEst = QStringLiteral("Estudio");
        e.ListEstilos.Clear();
        // Two styles are enough to tell "kept" from "defaulted": the class fields set below all
        // name estilo1, so a test that needs a distinguishable value uses estilo2.
        for (int i = 1; i <= 2; ++i) {
            auto s = std::make_unique<TEstilo>();
            s->ID = i;
            s->Nombre = QStringLiteral("estilo%1").arg(i);
            e.ListEstilos.Add(std::move(s));
        }
        e.ClaseVar = e.ClaseTexto = e.ClaseTIPre = e.ClaseTIPie = e.ClaseTICol = e.ClaseTIFil = e.ClaseTIVar =
            e.ClaseSubTICol = QStringLiteral("estilo1");
        e.ListIdiomas[0]->fdefecto = true;
        // This is question 1 of page 1, the one the tests later fetch with DamePregunta(1, 1).
        NuevaPregunta(1, QStringLiteral("Q1"));
        // Cleared last, after all the set-up edits, so that a true value seen later in a test
        // comes from what that test did.
        e.fModificado = false;
    }
    void TearDown() override
    {
        // The dialog goes first, while the study it was loaded from and the registrations still
        // exist; the base class tears down after it.
        dlg.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    // Replaces the current dialog with a new one loaded from the study. The assignment destroys
    // the previous dialog, so a reference returned by an earlier call is dangling afterwards; use
    // the new result or dlg.
    TFormPropsPelda& Abrir()
    {
        dlg = std::make_unique<TFormPropsPelda>();
        // Set before the load because the load itself sends scripts. An entry joins target and
        // script with a bar, for example "editorcss|limpiar();".
        dlg->Sumidero = [this](const QString& m, const QString& s) { scripts << m + QLatin1Char('|') + s; };
        dlg->CargarDesdeEstudio();
        return *dlg;
    }
    // Returns the texts of the messages in the order they were raised. The list accumulates, so
    // tests clear mensajes.mensajes before the step whose messages they want to see.
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    // Adds an incidence to the study with its text in language 1; the list takes ownership. The
    // other fields keep their defaults, so a test that needs definite yes/no cells fills them in
    // the grid.
    void Incidencia(int n, int nTipo, const char* sTexto)
    {
        auto x = std::make_unique<TIncidencia>();
        x->nInci = n;
        x->Tipo = nTipo;
        x->GuardaTexto(1, QLatin1String(sTexto));
        Est().ListInci.Add(std::move(x));
    }
    // The study file a save writes, its fresh id left out; the save's version
    // entry is taken back, so the study stays as it was.
    QByteArray Guardado()
    {
        const QString sFich = carpeta.Archivo(QStringLiteral("estudios/ABCD/ABCD.krm"));
        QDir().mkpath(QFileInfo(sFich).path());
        // With the old file gone, the read below can only return what this save wrote.
        QFile::remove(sFich);
        TEstudioQue& e = Est();
        // Both values are remembered because saving changes them; restoring them lets a test call
        // this before and after a step and compare only the effect of that step.
        const int nVersiones = e.ListVersiones.Count();
        const bool fModificado = e.fModificado;
        // An EXPECT rather than an ASSERT, since the fatal form returns without a value and cannot
        // be used in a function that returns one.
        EXPECT_TRUE(e.Guardar(sFich));
        while (e.ListVersiones.Count() > nVersiones) e.ListVersiones.Delete(e.ListVersiones.Count() - 1);
        e.fModificado = fModificado;
        // Latin-1 maps each byte to one character and back, so the text replacement below cannot
        // alter the other bytes of the file.
        QString s = QString::fromLatin1(carpeta.Leer(QStringLiteral("estudios/ABCD/ABCD.krm")));
        // The id differs from save to save; with a fixed mark in its place, two saves of the same
        // study compare equal.
        s.replace(QRegularExpression(QStringLiteral("\\{[0-9A-F-]{36}\\}")), QStringLiteral("{G}"));
        return s.toLatin1();
    }
    // Equal files, or the first item (between commas) where they differ.
    static ::testing::AssertionResult MismoArchivo(const QByteArray& esperado, const QByteArray& real)
    {
        // On a mismatch the split pieces are compared pairwise up to the shorter list. If one file
        // merely continues the other, as "a,b" and "a,b,c" do, no pair differs and the sizes, 3
        // and 5, are reported instead.
        if (esperado == real) return ::testing::AssertionSuccess();
        const QList<QByteArray> a = esperado.split(','), b = real.split(',');
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i])
                return ::testing::AssertionFailure() << "expected " << a[i].toStdString() << ", got " << b[i].toStdString();
        return ::testing::AssertionFailure() << "sizes " << esperado.size() << " and " << real.size();
    }
    // Owned here so that checks made after a loop or a second Abrir() can still reach the latest
    // dialog.
    std::unique_ptr<TFormPropsPelda> dlg;
    QStringList scripts;
};

}   // namespace

// The size label adds the header and footer heights to the body height and names only the parts
// that contribute; the version label shows the version held in the study's list.
TEST_F(PropsPelda, TamanoTotalYVersion)
{
    // With a body of 525, heights 100 and 50 give 675. A header that exists with height 0 is left
    // out of the sum text, giving 525 + 50 = 575. With neither part present the label says so and
    // shows no total.
    struct {
        int h, f;   // -1: absent
        const char* sEtiqueta;
    } casos[] = {
        {100, 50, "cuerpo. <b>Total: 675</b> = 525+ 100 (Encabezado)+ 50 (Pie)"},
        {0, 50, "cuerpo. <b>Total: 575</b> = 525+ 50 (Pie)"},
        {-1, -1, "(<b>tamaño total</b>, encabezado y pie no definido)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sEtiqueta);
        Est().LongY = 525;
        // The study outlives the loop pass, so without these resets the third case would still
        // have the footer of the second.
        Est().idEncabezado.reset();
        Est().idPie.reset();
        if (c.h >= 0) {
            Est().idEncabezado = std::make_unique<TPregunta>(QStringLiteral("enc"), -1);
            Est().idEncabezado->LongY = c.h;
        }
        if (c.f >= 0) {
            Est().idPie = std::make_unique<TPregunta>(QStringLiteral("pie"), -2);
            Est().idPie->LongY = c.f;
        }
        EXPECT_EQ(Abrir().ltamtotal->text(), U(c.sEtiqueta));
    }
    // dlg is still the dialog of the last case, opened while the version list was empty: the label
    // then ends after the word.
    EXPECT_EQ(dlg->LabelVersion->text(), U("Versión "));
    auto v = std::make_unique<TVersiones>();
    v->version = 7;
    Est().ListVersiones.Add(std::move(v));
    EXPECT_EQ(Abrir().LabelVersion->text(), U("Versión 7"));
}

// Covers what a load does with empty, special and repeated input: an unset text class, a
// stylesheet with characters that need escaping, an observation numbered 0 and a second load into
// the same dialog.
TEST_F(PropsPelda, CargaDeListasYCampos)
{
    // The load still shows estilo1 in the field for this class, as checked below, although the
    // study has none stored.
    Est().ClaseTexto.clear();
    Est().nVisResolucion = 3;
    Est().nHor = 1111;
    Est().nVer = 222;
    auto o0 = std::make_unique<TObservacion>();
    // Number 0 is not listed: the grid later has three rows, which are the header, observation 7
    // and the blank row for a new entry.
    o0->nObs = 0;
    Est().ListObs.Add(std::move(o0));
    auto o7 = std::make_unique<TObservacion>();
    o7->nObs = 7;
    o7->GuardaTexto(1, QStringLiteral("siete"));
    Est().ListObs.Add(std::move(o7));
    // Holds a quote, a CR LF pair and a backslash. In the script the quote becomes @@0@@, the
    // backslash @@f@@ and the two break characters one blank each, hence the two blanks before
    // ".b"; f.CSS keeps the original text.
    Est().CSS = QStringLiteral("a{x:\"q\"}\r\n.b\\f{}");
    TFormPropsPelda& f = Abrir();
    EXPECT_EQ(scripts, QStringList({QStringLiteral("editorcss|limpiar();"),
                                    QStringLiteral("editorcss|cargacss(\"a{x:@@0@@q@@0@@}  .b@@f@@{}\")")}));
    EXPECT_EQ(f.CSS, Est().CSS);
    EXPECT_TRUE(f.fCSSComprobado);
    // The dialog is hidden right after the responsive sheet, only when there is one.
    scripts.clear();
    Est().CSSRWD = QStringLiteral(".r{}");
    f.CargarDesdeEstudio();
    // mid(2) skips the clear and the main stylesheet call, which were checked for the first load.
    EXPECT_EQ(scripts.mid(2), QStringList({QStringLiteral("editorcss|cargacssrwd(\".r{}\")"),
                                           QStringLiteral("editorcss|ocultadialogo();")}));
    // Loading again must refill the lists rather than append to them, so the combo still has a
    // single entry.
    f.CargarDesdeEstudio();   // a second show
    EXPECT_EQ(f.ComboTipoTIValoracion->count(), 1);
    EXPECT_EQ(f.ComboTipoTIValoracion->itemText(0), U("Numérica métrica"));
    EXPECT_EQ(f.EditEstiloTexto->text(), QStringLiteral("estilo1"));
    EXPECT_EQ(f.cbRes->currentIndex(), 3);
    // isHidden() reports the panel's own state; isVisible() would be false here for any child, as
    // the dialog itself is not shown.
    EXPECT_FALSE(f.PanelResolucion->isHidden());
    EXPECT_EQ(f.EdtHorizontal->text(), QStringLiteral("1111"));
    // Typed as keys because setText() does not go through the input filtering of a line edit; the
    // letter is refused and "4a5" leaves 45.
    f.EdtHorizontal->clear();
    QTest::keyClicks(f.EdtHorizontal, QStringLiteral("4a5"));
    EXPECT_EQ(f.EdtHorizontal->text(), QStringLiteral("45"));
    ASSERT_EQ(f.GridObs->RowCount(), 3);
    EXPECT_EQ(f.GridObs->Cells(0, 1), QStringLiteral("7"));
    EXPECT_EQ(f.GridObs->Cells(1, 1), QStringLiteral("siete"));
    // The number 7 is held in column 5 as well as in column 0.
    EXPECT_EQ(f.GridObs->Cells(5, 1), QStringLiteral("7"));
}

// A stored display value outside its list leaves the control as the
// previous show left it; a known value is shown.
TEST_F(PropsPelda, VisualizacionFueraDeLista)
{
    // First load with known values, so the controls stand away from their initial state before the
    // unknown ones arrive.
    Est().sVisEstilo = QStringLiteral("MOBILE");
    Est().sEstiloPan = QStringLiteral("IPAD");
    Est().sVisTransicion = QStringLiteral("SLIDE");
    TFormPropsPelda& f = Abrir();
    Est().sVisEstilo = QStringLiteral("OTRO");
    Est().sEstiloPan = QStringLiteral("nokia");
    Est().sVisTransicion = QStringLiteral("ZOOM");
    // Reloads the same dialog on purpose: a fresh one from Abrir() would have no earlier state to
    // keep.
    f.CargarDesdeEstudio();
    EXPECT_TRUE(f.btnMobile->isChecked());
    EXPECT_FALSE(f.btnestandard->isChecked());
    EXPECT_FALSE(f.btnRwd->isChecked());
    EXPECT_EQ(f.cbEstiloPan->currentIndex(), 1);
    EXPECT_EQ(f.cbTransicion->currentIndex(), 1);
    Est().sVisEstilo = QStringLiteral("RWD");
    Est().sEstiloPan = QStringLiteral("ANDROID");
    // An empty transition is a known value and selects entry 0, unlike the unknown "ZOOM" above,
    // which left entry 1 selected.
    Est().sVisTransicion.clear();
    f.CargarDesdeEstudio();
    EXPECT_TRUE(f.btnRwd->isChecked());
    EXPECT_FALSE(f.btnMobile->isChecked());
    EXPECT_EQ(f.cbEstiloPan->currentIndex(), 2);
    EXPECT_EQ(f.cbTransicion->currentIndex(), 0);
}

// The grid of ID fields is filled from a built-in list when the study stores none, and from the
// stored entries otherwise, with the last row as a special case.
TEST_F(PropsPelda, CamposID)
{
    TFormPropsPelda& f = Abrir();
    // Header plus 23 built-in fields; the last one, IDIMEI, starts as "No".
    ASSERT_EQ(f.GridFijas->RowCount(), 24);
    EXPECT_EQ(f.GridFijas->Cells(1, 1), QStringLiteral("COORDINADOR()"));
    EXPECT_EQ(f.GridFijas->Cells(2, 23), QStringLiteral("IDIMEI"));
    EXPECT_EQ(f.GridFijas->Cells(3, 23), QStringLiteral("No"));
    // With 22 stored entries the grid ends at row 22 with F21(). With 23, row 23 shows ID_IMEI()
    // as its function instead of the stored F22(), while its state and variable name, "Sí" and
    // V22, do come from the stored entry.
    for (int n : {22, 23}) {
        SCOPED_TRACE(n);
        Est().ilVarsID.Clear();
        for (int i = 0; i < n; ++i) {
            auto id = std::make_unique<TVariablesID>();
            id->funcion = QStringLiteral("F%1()").arg(i);
            id->sVariable = QStringLiteral("V%1").arg(i);
            // Only the entry at index 22 is active, so this matters just in the run with 23
            // entries, where it must appear as "Sí".
            id->factiva = i == 22;
            Est().ilVarsID.Add(std::move(id));
        }
        Abrir();
        EXPECT_EQ(dlg->GridFijas->RowCount(), n + 1);
        EXPECT_EQ(dlg->GridFijas->Cells(1, n), n == 23 ? QStringLiteral("ID_IMEI()") : QStringLiteral("F21()"));
        if (n == 23) {
            EXPECT_EQ(dlg->GridFijas->Cells(3, 23), U("Sí"));
            EXPECT_EQ(dlg->GridFijas->Cells(4, 23), QStringLiteral("V22"));
        }
    }
}

// A valid dialog is opened for each case, one thing is changed, and the check must give exactly
// the one expected message, or none, without touching the study.
TEST_F(PropsPelda, CadaComprobacionFallaSola)
{
    // A null message means the change must pass. Pairs pin the limits: incidences 500 and 1000
    // fall just outside 501 to 999, and a width of 2048 passes while 2049 fails. Cell comparisons
    // differ by column: a type in lower case passes, but "si" without its accent is refused.
    struct {
        std::function<void(TFormPropsPelda&)> preparar;
        const char* sMensaje;
    } casos[] = {
        {[](TFormPropsPelda& f) { f.fCSSComprobado = false; }, "Debe comprobar el código CSS antes de continuar"},
        {[](TFormPropsPelda& f) { f.EditNom->setText(QString(30, QChar(0xF1))); }, "El número de caracteres del nombre es superior al permitido"},
        {[](TFormPropsPelda& f) { f.EditEstiloCampo->clear(); }, "Estilo de los campos sin asignar."},
        {[](TFormPropsPelda& f) { f.EditEstiloTexto->clear(); }, "Estilo de los textos sin asignar."},
        {[](TFormPropsPelda& f) { f.gridEstilTab->SetCells(2, 5, QString()); }, "Estilo de las variables de tablas de items sin asignar"},
        {[](TFormPropsPelda& f) { f.GridInci->SetCells(2, 1, QStringLiteral("500")); }, "A: Error en número de incidencia. Rango entre 501 y 999"},
        {[](TFormPropsPelda& f) { f.GridInci->SetCells(2, 1, QStringLiteral("1000")); }, "A: Error en número de incidencia. Rango entre 501 y 999"},
        {[](TFormPropsPelda& f) { f.GridInci->SetCells(3, 1, QStringLiteral("Otro")); }, "A: Error en \"Tipo\""},
        {[](TFormPropsPelda& f) { f.GridInci->SetCells(7, 1, QStringLiteral("x")); }, "A: Error en \"Mostrar fuera\""},
        {[](TFormPropsPelda& f) { f.GridInci->SetCells(8, 2, U("Sí")); }, "B: Error en \"Mostrar dentro\""},
        {[](TFormPropsPelda& f) { f.GridInci->SetCells(5, 1, QStringLiteral("si")); }, "A: Error en \"CATI\""},
        {[](TFormPropsPelda& f) { f.GridInci->SetCells(2, 2, QStringLiteral("501")); }, "Valores repetidos en número de indicencia"},
        {[](TFormPropsPelda& f) {
             // Row 1 already proposes IDCOORD, so "idcoord" in row 2 clashes only if names are
             // compared without regard to case. Both rows are set to "Sí" before the name is
             // changed, and the message quotes the later spelling.
             f.GridFijas->SetCells(3, 1, U("Sí"));
             f.GridFijas->SetCells(3, 2, U("Sí"));
             f.GridFijas->SetCells(2, 2, QStringLiteral("idcoord"));
         },
         "El nombre de variable idcoord ha sido usado en más de una ocasión."},
        {[](TFormPropsPelda& f) { f.EditLongX->setText(QStringLiteral("2049")); }, "Tamaño incorrecto"},
        {[](TFormPropsPelda& f) { f.EditLongY->setText(QStringLiteral("-1")); }, "Tamaño incorrecto"},
        {[](TFormPropsPelda& f) { f.EditLongX->setText(QStringLiteral("a")); }, "Tamaño incorrecto"},
        {[](TFormPropsPelda& f) { f.EditCodEst->setText(QStringLiteral("AB")); }, "El código debe tener entre 4 y 20 caracteres"},
        {[](TFormPropsPelda& f) { f.EditNom->setText(QStringLiteral("a#b")); }, "El carácter \" # \", utilizado en el nombre del estudio, no es válido"},
        {[](TFormPropsPelda& f) { f.spPorcen->setText(QStringLiteral("81")); }, "Valor incorrecto en \"Filas\": debe ser un número entero entre 1 y 80"},
        {[](TFormPropsPelda& f) { f.EdtPosXVar1->setText(QStringLiteral("x")); }, "Valor incorrecto en \"Posición X\": debe ser un número entero entre -99999 y 99999"},
        {[](TFormPropsPelda& f) { f.EditLongX->setText(QStringLiteral("2048")); }, nullptr},
        {[](TFormPropsPelda& f) { f.eseparacion->setText(QStringLiteral("150")); }, nullptr},
        {[](TFormPropsPelda& f) { f.eseparacion->setText(QStringLiteral("1,5")); }, "Valor incorrecto en \"Separación entre componentes\": debe ser un número entero entre -99999 y 99999"},
        {[](TFormPropsPelda& f) { f.GridInci->SetCells(8, 2, QStringLiteral("No")); f.GridInci->SetCells(3, 2, QStringLiteral("aplazada")); f.GridInci->SetCells(8, 2, U("Sí")); }, nullptr},
        {[](TFormPropsPelda& f) {   // ignored: columns 1 to 5 empty
             // With two incidences this is row 3, the blank row for a new entry; the same "x" in
             // row 1 is an error in a case above.
             const int r = f.GridInci->RowCount() - 1;
             f.GridInci->SetCells(7, r, QStringLiteral("x"));
         },
         nullptr},
    };
    Incidencia(501, 0, "A");
    Incidencia(502, 1, "B");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sMensaje ? c.sMensaje : "passes");
        // The study and its two incidences are shared by all cases, which works because checking
        // must leave the study unchanged.
        mensajes.mensajes.clear();
        TFormPropsPelda& f = Abrir();
        // Gives the yes/no columns of both incidences an accepted value, so the only fault in the
        // grid is the one the case adds.
        for (int r = 1; r <= 2; ++r)
            for (int k = 4; k <= 8; ++k) f.GridInci->SetCells(k, r, QStringLiteral("No"));
        // Taken before the edit and compared after the check, this proves that checking writes
        // nothing to the study.
        const QByteArray antes = Guardado();
        // Cleared a second time so that only messages from the check itself are compared.
        mensajes.mensajes.clear();
        c.preparar(f);
        EXPECT_EQ(f.ComprobarTodo(), c.sMensaje == nullptr);
        EXPECT_EQ(Textos(), c.sMensaje ? QStringList{U(c.sMensaje)} : QStringList{});
        EXPECT_TRUE(MismoArchivo(antes, Guardado()));
        EXPECT_FALSE(Est().fModificado);
    }
    // Two failures: the first in order speaks.
    mensajes.mensajes.clear();
    // The width and the field style are both wrong, and only the style message appears: the checks
    // stop at the first failure. The width in the study stays at 700, so a refused accept stores
    // nothing.
    TFormPropsPelda& f = Abrir();
    f.EditLongX->setText(QStringLiteral("5000"));
    f.EditEstiloCampo->clear();
    f.btnAceptarClick();
    EXPECT_EQ(Textos(), QStringList{U("Estilo de los campos sin asignar.")});
    EXPECT_EQ(Est().longX, 700);
}

// Every field the dialog writes holds a value other than a new study's; a
// show and Aceptar without changes keep the whole study file but the fit
// list (the dialog shows "Diseño") and the sheets' line breaks.
TEST_F(PropsPelda, AceptarSinCambiosConservaElEstudio)
{
    // Filled by hand rather than through the dialog, so that a control which is not loaded or not
    // written back shows up as a difference in the saved file.
    TEstudioQue& e = Est();
    // Creates the file that sPlantilla names below, so the study refers to a template that exists.
    carpeta.Escribir(QStringLiteral("plantilla.dotx"), "x");
    e.longX = 640;
    e.LongY = 480;
    e.fSepPag = true;
    e.fEnvioMails = true;
    e.ColorPreInac = 0x102030;
    e.ColorPre = 0x405060;
    e.ColorCmp = 0x708090;
    e.fColorCmpTrans = true;
    e.fImprescindibleCampo = false;
    e.sPlantilla = QStringLiteral("plantilla.dotx");
    e.fColorFondoTrans = true;
    e.nNuevaPag = 1;
    e.ColorFondo = 0xA0B0C0;
    e.ClaseTIPre = QStringLiteral("estilo2");
    e.ClaseTIFil = QStringLiteral("estilo2");
    e.ClaseTextodo = QStringLiteral("estilo2");
    e.ClaseTextodor = QStringLiteral("estilo1");
    e.ClaseRadio = QStringLiteral("r");
    e.ClaseCheck = QStringLiteral("c");
    e.ClaseBotones = QStringLiteral("b");
    e.ClaseSlider = QStringLiteral("s");
    e.nTamRadCheck = 2;
    // The two sheets use different breaks on purpose: CR LF comes back as two blanks and a lone LF
    // as one.
    e.CSS = QStringLiteral(".a{color:red}\r\n.b{}");
    e.CSSRWD = QStringLiteral(".r{}\n.s{}");
    // The quoted part contains the separator, so it has to be read as one entry and quoted again
    // on the way back; the empty word in the next value must survive too.
    e.sFichExtern = QStringLiteral("a.js;\"b;c.css\"");
    e.sPalabrasProhibidas = QStringLiteral("uno;;dos");
    e.fElimBarra = true;
    e.nPorcent = 40;
    e.nSeparacion = 3;
    e.nAltoAuto = 1;
    e.ColorInterlineado = 0x112233;
    e.nInterlineado = 5;
    e.fNoOscurecerInterlin = true;
    e.ntiponormal = 1;
    e.nmetodonormal = 1;
    e.ntipotexto = 0;
    e.nmetodovaloracion = 1;
    e.btextomulti = true;
    e.nlineasmulti = 4;
    e.valintronormal = QStringLiteral("1");
    e.valintroval = QStringLiteral("2");
    e.valintrotexto = QStringLiteral("3");
    e.valintrorep = QStringLiteral("4");
    e.valintroran = QStringLiteral("5");
    e.nsvaloracion = QStringLiteral("NS1");
    e.nstexto = QStringLiteral("NS2");
    e.nsreparto = QStringLiteral("NS3");
    e.nsranking = QStringLiteral("NS4");
    e.ncvaloracion = QStringLiteral("NC1");
    e.nctexto = QStringLiteral("NC2");
    e.ncreparto = QStringLiteral("NC3");
    e.ncranking = QStringLiteral("NC4");
    e.nscroll = true;
    e.may = 1;
    e.porencab = 33;
    e.porpie = 5;
    e.porfilas = 30;
    e.porfilasdcha = 10;
    e.ancho = 90;
    e.plegado = e.horiz = e.separa = e.rad = true;
    e.fImprescindibleTabla = false;
    e.nTipCamp1 = 2;
    e.nTipCamp3 = 4;
    e.Camp1PosX = 1;
    e.Camp1PosY = 2;
    e.Camp1LongX = 3;
    e.Camp1LongY = 4;
    e.Camp2PosX = 5;
    e.Camp2PosY = 6;
    e.Camp2LongX = 7;
    e.Camp2LongY = 17;
    e.MetodoDef[1] = 1;
    e.SubmetodoDef[1] = 3;
    e.BotonesDef[1] = 1;
    e.NoOscureceDef[2] = 1;
    e.sVisEstilo = QStringLiteral("RWD");
    e.nVisResolucion = 3;
    e.nHor = 1111;
    e.nVer = 222;
    e.sVisTransicion = QStringLiteral("FADE");
    e.fVisSelSiempre = false;
    e.sEstiloPan = QStringLiteral("IPAD");
    e.nAjustar = 0;
    e.fAjustar = false;
    e.fCentrar = true;
    // Stores the same functions and variable names as the built-in list, so accepting the grid has
    // nothing to add or rename.
    for (const TCampoIDDefecto& d : aCamposIDDefecto) {
        auto id = std::make_unique<TVariablesID>();
        id->funcion = QLatin1String(d.sFuncion);
        id->sVariable = QLatin1String(d.sVariable);
        e.ilVarsID.Add(std::move(id));
    }
    Incidencia(510, 6, "Fax");
    auto o = std::make_unique<TObservacion>();
    o->nObs = 3;
    o->fCati = true;
    o->GuardaTexto(1, QStringLiteral("tres"));
    e.ListObs.Add(std::move(o));
    // Agrees with the highest observation number, 3, so the counter is also expected back
    // unchanged.
    e.nMaxObs = 3;
    // Expected: the study with the fit list at "Diseño" and blanks for the breaks.
    const QString sCSS = e.CSS, sCSSRWD = e.CSSRWD;
    // The expected file is built from this same study by changing just the three fields that
    // accepting alters, saving, and putting them back.
    e.nAjustar = 2;
    e.CSS = QStringLiteral(".a{color:red}  .b{}");
    e.CSSRWD = QStringLiteral(".r{} .s{}");
    const QByteArray esperado = Guardado();
    // Restored before the dialog opens; otherwise it would load the already converted values and
    // the conversion itself would go untested.
    e.nAjustar = 0;
    e.CSS = sCSS;
    e.CSSRWD = sCSSRWD;

    TFormPropsPelda& f = Abrir();
    f.btnAceptarClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(QLatin1Char('|')).toStdString();
    // Accepting marks the study as modified even when no control was changed.
    EXPECT_TRUE(e.fModificado);
    // Fields the study file does not hold.
    EXPECT_TRUE(e.fSepPag);
    EXPECT_EQ(e.sPlantilla, QStringLiteral("plantilla.dotx"));
    EXPECT_TRUE(MismoArchivo(esperado, Guardado()));
}

// A new code marks the study as new for the next save; the same code does
// not. The name reaches the extra text of "ESTUDIO".
TEST_F(PropsPelda, CodigoYNombre)
{
    struct {
        const char* sCodigo;
        int nMarcas;
    } casos[] = {{"ABCD", 0}, {"ABCE", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sCodigo);
        // Each case starts from ABCD, since the accept in the previous pass may have stored
        // another code.
        Est().sCodigo = QStringLiteral("ABCD");
        int nMarcas = 0;
        TFormPropsPelda& f = Abrir();
        // Attached after Abrir() because the callback belongs to that dialog and a new one starts
        // without it.
        f.MarcarEstudioNuevo = [&nMarcas] { ++nMarcas; };
        f.EditCodEst->setText(QLatin1String(c.sCodigo));
        f.EditNom->setText(QStringLiteral("Nuevo nombre"));
        f.btnAceptarClick();
        EXPECT_EQ(nMarcas, c.nMarcas);
        EXPECT_EQ(Est().sCodigo, QLatin1String(c.sCodigo));
        EXPECT_EQ(Est().sNomEst, QStringLiteral("Nuevo nombre"));
        // The variable is looked up by name after accepting, and its extra text is read in the
        // current editing language.
        const TVariableQue* v = DameVariable(BuscaVariable(QStringLiteral("ESTUDIO")));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->RetornaTexExt(gEdicion.nIdiomaEdicion), QStringLiteral("Nuevo nombre"));
    }
}

// The forbidden words as the memo shows them and as Aceptar stores them
// again: a quoted part is one line, "" inside it one quote.
TEST_F(PropsPelda, MemosDelimitados)
{
    // The third column is not always the first. A part is quoted again only if it needs it, as a;b
    // does for its separator. Double quotes inside a word come back as single ones, so di "x" is
    // stored as di 'x'. An unclosed quote runs to the end and is closed when stored. The trailing
    // separator of "a;" shows an empty last line, which is dropped when stored.
    struct {
        const char* sGuardado;
        const char* sMemo;
        const char* sOtraVez;
    } casos[] = {
        {"uno;dos", "uno\ndos", "uno;dos"},
        {"uno;\"\";dos", "uno\n\ndos", "uno;;dos"},
        {"uno;;dos", "uno\n\ndos", "uno;;dos"},
        {"\"a;b\";c", "a;b\nc", "\"a;b\";c"},
        {"\"di \"\"x\"\"\"", "di \"x\"", "di 'x'"},
        {"di \"x\"", "di \"x\"", "di 'x'"},
        {"\"abierta;", "abierta;", "\"abierta;\""},
        {"a;", "a\n", "a"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sGuardado);
        Est().sPalabrasProhibidas = QLatin1String(c.sGuardado);
        TFormPropsPelda& f = Abrir();
        EXPECT_EQ(f.MemoProhibidas->toPlainText(), QLatin1String(c.sMemo));
        // Nothing is edited in between, so a difference between stored and restored text comes
        // from the conversion alone.
        f.btnAceptarClick();
        EXPECT_EQ(Est().sPalabrasProhibidas, QLatin1String(c.sOtraVez));
    }
}

// Ticking the routes box creates the variable ID_RUTA on accept, and a renamed style is carried
// over to the texts that use it.
TEST_F(PropsPelda, RutasYEstiloRenombrado)
{
    NuevoTexto(1, 1, QStringLiteral("T"));
    DamePregunta(1, 1)->ListText[0]->sClase = QStringLiteral("estilo2");
    const int nA = NuevaVariable(QStringLiteral("A"), tvAlf, true);
    AnyadeVariablePreg(1, 1, nA);
    NuevoSonido(1, 1, QStringLiteral("s.mp3"));
    TSonido* son = DameSonido(1, 1, 1);
    ASSERT_TRUE(son);
    // A sound already uses the name the new variable needs. The variable gets the name and the
    // sound moves to ID_RUTA_1.
    son->sNombre = QStringLiteral("ID_RUTA");
    TFormPropsPelda& f = Abrir();
    f.Chkrutas->setChecked(true);
    // Index 1 of the dialog's own style list is estilo2, the class of the text created above; that
    // text must follow to the new name.
    f.ilEstilo[1]->Nombre = QStringLiteral("nuevo");
    f.btnAceptarClick();
    const TVariableQue* v = DameVariable(BuscaVariable(QStringLiteral("ID_RUTA")));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Tipo, tvAlf);
    EXPECT_EQ(v->nLon1, 32);
    EXPECT_EQ(v->nTamCamGra, 32);
    EXPECT_TRUE(v->fOculta);
    EXPECT_FALSE(v->fNecesarea);
    // The question already had variable A, yet position 1 must now give the route variable.
    EXPECT_EQ(DameVariablePreg(1, 1, 1), v);
    EXPECT_EQ(son->sNombre, QStringLiteral("ID_RUTA_1"));
    EXPECT_EQ(DamePregunta(1, 1)->ListText[0]->sClase, QStringLiteral("nuevo"));
    // Unticked: the message, and the variable stays.
    mensajes.mensajes.clear();
    // A new dialog, so f is no longer usable and the accept goes through dlg.
    Abrir().Chkrutas->setChecked(false);
    dlg->btnAceptarClick();
    ASSERT_EQ(Textos().size(), 1);
    EXPECT_TRUE(Textos()[0].startsWith(U("Se ha desmarcado")));
    EXPECT_GE(BuscaVariable(QStringLiteral("ID_RUTA")), 0);
}

// Follows the page of ID variables through its life: created when a field is switched on, kept
// when the field is renamed, removed when the last one is switched off.
TEST_F(PropsPelda, PaginaID)
{
    auto lista = std::make_unique<TListPreg>(QStringLiteral("L"));
    // A list that covers page 1 only, to show that its limits move with the pages.
    lista->nPregIni = lista->nPregFin = 1;
    Est().ListPreg.Add(std::move(lista));
    TFormPropsPelda& f = Abrir();
    f.GridFijas->SetCells(3, 1, U("Sí"));
    f.btnAceptarClick();
    // The ID page is inserted in front: it becomes page 1 and Q1 moves to page 2, so the limits of
    // the list go from 1 to 2.
    ASSERT_EQ(Est().ListPag.Count(), 2);
    TPregunta* q = DamePregunta(1, 1);
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->fVarid);
    ASSERT_EQ(q->ListVar.Count(), 2);
    EXPECT_EQ(q->ListVar[0]->sNomVar, QStringLiteral("IDCOORD"));
    EXPECT_TRUE(q->ListVar[0]->fVarID);
    // Besides the chosen field, the page gets a closing variable, IDEND, whose first code reads
    // "OK".
    const TVariableQue* fin = q->ListVar[1];
    EXPECT_EQ(fin->sNomVar, QStringLiteral("IDEND"));
    QString s;
    DameTextoCodigo(fin->nNumVar, 0, s);
    EXPECT_EQ(s, QStringLiteral("OK"));
    ASSERT_EQ(q->ListText.Count(), 1);
    const TTexto* t = q->ListText[0];
    EXPECT_EQ(QList<int>({t->PosX, t->PosY, t->LongX, t->LongY}), QList<int>({5, 5, 90, 35}));
    EXPECT_EQ(t->nEstilo, 1);
    // IDEND is not counted: one field is on, so the count is 1 although the question has two
    // variables.
    EXPECT_EQ(Est().CuentaVariablesID(), 1);
    EXPECT_EQ(Est().ListPreg[0]->nPregIni, 2);
    EXPECT_EQ(Est().ListPreg[0]->nPregFin, 2);
    EXPECT_EQ(Est().ListPag[1]->ListPreg[0]->sNombre, QStringLiteral("Q1"));

    // Renamed: the same variable takes the name.
    Abrir().GridFijas->SetCells(2, 1, QStringLiteral("COORD2"));
    // The previous Abrir() destroyed the dialog f refers to, so from here on calls go through dlg.
    // The page count stays at 2, which shows the existing page was reused.
    dlg->btnAceptarClick();
    EXPECT_LT(BuscaVariable(QStringLiteral("IDCOORD")), 0);
    EXPECT_GE(BuscaVariable(QStringLiteral("COORD2")), 0);
    EXPECT_EQ(Est().ListPag.Count(), 2);

    // Off again: the page goes.
    Abrir().GridFijas->SetCells(3, 1, QStringLiteral("No"));
    dlg->btnAceptarClick();
    EXPECT_EQ(Est().ListPag.Count(), 1);
    EXPECT_LT(BuscaVariable(QStringLiteral("COORD2")), 0);
    // The closing variable leaves with the page, although the user never switched it directly.
    EXPECT_LT(BuscaVariable(QStringLiteral("IDEND")), 0);
}

// The method controls and the stored triple of method, submethod and extra-text flag must convert
// into each other without loss, including for stored combinations the controls cannot show.
TEST_F(PropsPelda, MetodosIdaYVuelta)
{
    TFormPropsPelda& f = Abrir();
    // Every entry of every list, with both orientations and both ticks.
    for (int t = 1; t <= 5; ++t)
        for (int i = 0; i < f.Metodos(t).metodo->count(); ++i)
            for (int h = 0; h < 2; ++h)
                for (bool fE : {false, true}) {
                    // The trace names type, entry, orientation and tick, because one failing
                    // combination among the nested loops could not be told apart otherwise.
                    SCOPED_TRACE(QStringLiteral("%1/%2/%3/%4").arg(t).arg(i).arg(h).arg(fE).toStdString());
                    TControlesMetodo& c = f.Metodos(t);
                    c.metodo->setCurrentIndex(i);
                    c.hv->setCurrentIndex(h);
                    c.textoExtra->setChecked(fE);
                    int m, s, b;
                    // The triple read from the controls is loaded back and read again. The same
                    // entry must be selected and the second triple must equal the first.
                    ASSERT_TRUE(f.MetodoDeControles(t, m, s, b));
                    f.CargarMetodos(TTipoVar(t), m, s, b == 1);
                    int m2, s2, b2;
                    ASSERT_TRUE(f.MetodoDeControles(t, m2, s2, b2));
                    EXPECT_EQ(c.metodo->currentIndex(), i);
                    EXPECT_EQ(QList<int>({m2, s2, b2}), QList<int>({m, s, b}));
                }
    // Here the start is a stored triple instead of a control state. Most come back as they were,
    // but for type 1 the triple 16, 2 selects entry 5 and is written back as 16, 0: the submethod
    // is not kept.
    struct {
        int t, m, s, b;
        int nIndice;
        bool fExtra;
        int m2, s2;   // written back
    } casos[] = {
        {1, 1, 3, 1, 2, true, 1, 3},
        {5, 0, 3, 0, 1, true, 0, 3},
        {1, 16, 2, 0, 5, true, 16, 0},
        {2, 2, 0, 0, 3, false, 2, 0},
    };
    for (const auto& c : casos) {
        f.CargarMetodos(TTipoVar(c.t), c.m, c.s, c.b == 1);
        EXPECT_EQ(f.Metodos(c.t).metodo->currentIndex(), c.nIndice);
        // The tick is compared only where the control is offered for the selected method.
        if (!f.Metodos(c.t).textoExtra->isHidden()) {
            EXPECT_EQ(f.Metodos(c.t).textoExtra->isChecked(), c.fExtra);
        }
        int m, s, b;
        ASSERT_TRUE(f.MetodoDeControles(c.t, m, s, b));
        EXPECT_EQ(m, c.m2);
        EXPECT_EQ(s, c.s2);
    }
    // An ordinal slider leaves its list without a selection; the stored value stays.
    Est().MetodoDef[4] = 16;
    Est().SubmetodoDef[4] = 2;
    f.CargarMetodos(tvNumOrd, 16, 2, false);
    EXPECT_EQ(f.Metodos(4).metodo->currentIndex(), -1);
    f.InsertarMetodos();
    EXPECT_EQ(Est().MetodoDef[4], 16);
    json::object doc;
    // Ticked only for type 1, so that the output can be checked for a key that is present and one
    // that is missing.
    f.Metodos(1).oscurecer->setChecked(true);
    f.CargarMetodos(tvCatNom, 1, 1, true);
    f.InsertarMetodosjson(doc);
    const json::object& campo = doc.at("configuracion").at("campo").as_object();
    EXPECT_EQ(campo.at("catmet"), json::value("1"));
    // findChild compares names exactly, and the two differ in the case of their third letter.
    EXPECT_TRUE(f.findChild<QCheckBox*>(QStringLiteral("ChkBotonescat")));
    EXPECT_TRUE(f.findChild<QCheckBox*>(QStringLiteral("ChKBotonesNumMet")));
    // In the document the methods are strings, while the flags are numbers.
    EXPECT_EQ(campo.at("catsubmet"), json::value("1"));
    EXPECT_EQ(campo.at("catnoscuro"), json::value(1));
    EXPECT_EQ(campo.at("catbotones"), json::value(1));
    // The ordinal list without a selection: the stored default.
    EXPECT_EQ(campo.at("numordmet"), json::value("16"));
    EXPECT_EQ(campo.at("numordsubmet"), json::value("2"));
    // An unticked flag is left out of the document instead of being written as 0.
    EXPECT_FALSE(campo.contains("mulnoscuro"));
    EXPECT_TRUE(campo.contains("nece"));
}

// Covers the grid of automatic page texts: its descriptions, its size against the number of stored
// pages, and the copy and paste rules.
TEST_F(PropsPelda, TextosAutomaticos)
{
    // Compared as whole strings, including the blank before the first \r\n-free break of page 1
    // and the singular wording used for a page with one token.
    EXPECT_EQ(DescripcionPaginaAuto(1), U("<b>Instrucciones iniciales.</b>\rSe pueden utilizar los tokens: INICIAR, CUOTAS, ESTUDIO, BOTONIDIOMAS. \rLos módulos en los que se utiliza esta página son: Wostrel."));
    EXPECT_EQ(DescripcionPaginaAuto(10), U("<b>Fin de entrevista.</b>\rSe pueden utilizar los tokens: ESTUDIO, FINALIZAR, ANTERIOR.\rLos módulos en los que se utiliza esta página son: Fendrel, Tarvik."));
    EXPECT_EQ(DescripcionPaginaAuto(25), U("<b>Desuscripción 1</b>\rSe pueden utilizar los tokens: ESTUDIO, EMAIL, CAPTCHA, CODIGO, BOTONSOLICITAR.\rLos módulos en los que se utiliza esta página son: Wostrel."));
    EXPECT_EQ(DescripcionPaginaAuto(27), U("<b>Desuscripción 3</b>\rSe pueden utilizar el token: EMAIL.\rLos módulos en los que se utiliza esta página son: Wostrel."));
    // Descriptions exist up to row 27. With 30 pages, row 27 has one and row 28 is blank; with 20
    // pages the grid ends at row 20, which has one. The order matters: the rest of the test works
    // on the 20 pages left by the last pass.
    for (int n : {30, 20}) {
        Est().ilPagAuto.Clear();
        for (int i = 0; i < n; ++i) {
            auto t = std::make_unique<TTXTAuto>();
            t->GuardaTxtAuto(1, QStringLiteral("p%1").arg(i + 1));
            Est().ilPagAuto.Add(std::move(t));
        }
        Abrir();
        EXPECT_EQ(dlg->GridPagAA->RowCount(), n + 1);
        EXPECT_EQ(dlg->GridPagAA->Cells(1, 27).isEmpty(), n < 27);
        EXPECT_TRUE(dlg->GridPagAA->Cells(1, std::min(n, 28)).isEmpty() == (n > 27));
    }
    TFormPropsPelda& f = *dlg;   // 20 pages
    // Copy rows 2-3 of column 2, paste at row 10.
    f.GridPagAA->SetSelection({2, 2, 2, 3});
    f.BtnCopiarPAAClick();
    f.GridPagAA->SetCelda(2, 10);
    f.BtnPegarPAAClick();
    EXPECT_EQ(f.GridPagAA->Cells(2, 10), QStringLiteral("p2"));
    EXPECT_EQ(f.GridPagAA->Cells(2, 11), QStringLiteral("p3"));
    // Only lines closed by CR LF are pasted, so an unterminated "tres" leaves p7 in place. A
    // doubled quote gives one quote and a single one disappears: a""b"c becomes a"bc. Both chr(10)
    // and a lone LF turn into <br>. If a line has a tab, the part after it is used.
    struct {
        const char* sPegado;
        QStringList filas;   // rows 5.. after the paste
    } casos[] = {
        {"uno\r\ndos\r\ntres", {"uno", "dos", "p7"}},
        {"a\"\"b\"c\r\n", {"a\"bc"}},
        {"x chr(10) y\nz\r\n", {"x <br> y<br>z"}},
        {"desc\tvalor\r\n", {"valor"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sPegado);
        // Puts known texts back in rows 5 to 7, so a row that the paste must not touch can be
        // recognised.
        for (int r = 5; r < 8; ++r) f.GridPagAA->SetCells(2, r, QStringLiteral("p%1").arg(r));
        TMisc::EscribirTextoPort(QString::fromUtf8(c.sPegado));
        f.GridPagAA->SetCelda(2, 5);
        f.BtnPegarPAAClick();
        for (int k = 0; k < c.filas.size(); ++k) EXPECT_EQ(f.GridPagAA->Cells(2, 5 + k), c.filas[k]);
    }
    // Several columns selected: refused.
    mensajes.mensajes.clear();
    // Spans columns 1 and 2, which is refused with a message.
    f.GridPagAA->SetSelection({1, 5, 2, 5});
    f.BtnPegarPAAClick();
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Seleccione una sola columna")});
    // An emptied cell keeps the stored text.
    f.GridPagAA->SetCells(2, 1, QString());
    f.btnAceptarClick();
    EXPECT_EQ(Est().ilPagAuto[0]->RetornaTxtAuto(1), QStringLiteral("p1"));
    // Row 10 of the grid is index 9 of the list; it holds the text pasted there from row 2.
    EXPECT_EQ(Est().ilPagAuto[9]->RetornaTxtAuto(1), QStringLiteral("p2"));
}

// Covers the next incidence number, the paste format of the incidence grid, row deletion and the
// cells that depend on the type.
TEST_F(PropsPelda, NumerosYPegadoDeIncidencias)
{
    TFormPropsPelda& f = Abrir();
    EXPECT_EQ(f.SiguienteNumIncidencia(), QStringLiteral("501"));
    f.GridInci->SetRowCount(4);
    f.GridInci->SetCells(2, 1, QStringLiteral("505"));
    f.GridInci->SetCells(2, 2, QStringLiteral("502"));
    // The next number is the highest plus one: 505 and 502 give 506, and the gap at 503 is not
    // used. After 999 it gives 1000, which the range check in the dialog does not accept.
    EXPECT_EQ(f.SiguienteNumIncidencia(), QStringLiteral("506"));
    f.GridInci->SetCells(2, 2, QStringLiteral("999"));
    EXPECT_EQ(f.SiguienteNumIncidencia(), QStringLiteral("1000"));

    Abrir();
    // The empty field between the two tabs takes no column, so 502 lands in column 2, next to its
    // text. The grid then has the header, this row and a new blank row.
    dlg->PegarLista(dlg->GridInci, QStringLiteral("a\t\t502\r\n"));
    ASSERT_EQ(dlg->GridInci->RowCount(), 3);
    EXPECT_EQ(dlg->GridInci->Cells(1, 1), QStringLiteral("a"));
    EXPECT_EQ(dlg->GridInci->Cells(2, 1), QStringLiteral("502"));
    EXPECT_EQ(dlg->GridInci->Cells(0, 1), QStringLiteral("1"));
    // LF alone separates fields: they continue on the same line.
    dlg->PegarLista(dlg->GridInci, QStringLiteral("b\n503\r\n"));
    EXPECT_EQ(dlg->GridInci->Cells(1, 2), QStringLiteral("b"));
    EXPECT_EQ(dlg->GridInci->Cells(2, 2), QStringLiteral("503"));
    // Deleting a selection that reaches the empty last row keeps it.
    mensajes.Responder(nResSi);
    dlg->GridInci->SetSelection({1, 2, 1, dlg->GridInci->RowCount() - 1});
    dlg->EliminarFilas(dlg->GridInci);
    EXPECT_EQ(dlg->GridInci->RowCount(), 3);
    EXPECT_EQ(dlg->GridInci->Cells(1, 1), QStringLiteral("a"));
    EXPECT_TRUE(dlg->GridInci->Cells(1, 2).isEmpty());
    // The type rule.
    dlg->GridInci->SetCells(8, 1, U("Sí"));
    dlg->GridInci->SetCells(3, 1, QStringLiteral("Averiado"));
    dlg->EscribirTipo(1);
    EXPECT_EQ(dlg->GridInci->Cells(8, 1), U("Sí"));
    dlg->GridInci->SetCells(3, 1, QStringLiteral("Fax"));
    dlg->EscribirTipo(1);
    EXPECT_EQ(dlg->GridInci->Cells(8, 1), QStringLiteral("No"));
}

// Jumps and filters refer to incidences by number, so saving renumbered rows has to carry those
// references along.
TEST_F(PropsPelda, RenumeracionConservaSaltosYFiltros)
{
    Incidencia(501, 0, "A");
    Incidencia(502, 0, "B");
    Incidencia(503, 0, "C");
    const int n = NuevaVariable(QStringLiteral("P1"), tvCatNom, true);
    AnyadeVariablePreg(1, 1, n);
    TVariableQue* v = DameVariable(n);
    // One jump and one filter for each incidence, in the same order, so index k of both lists can
    // be followed through the save.
    for (int k : {501, 502, 503}) {
        auto s = std::make_unique<TSaltoQue>();
        s->nIncidencia = k;
        v->Saltos.Add(std::move(s));
        auto x = std::make_unique<TFiltroQue>();
        x->nIncidencia = k;
        v->Filtros.Add(std::move(x));
    }
    TFormPropsPelda& f = Abrir();
    for (int r = 1; r <= 3; ++r)
        for (int k = 4; k <= 8; ++k) f.GridInci->SetCells(k, r, QStringLiteral("No"));
    f.GridInci->SetCells(2, 1, QStringLiteral("502"));   // 501 <-> 502
    f.GridInci->SetCells(2, 2, QStringLiteral("501"));
    // Together with the swap this shows why all references must be mapped from the old numbers at
    // once: changing 501 to 502 and then 502 to 501 step by step would leave both at 501.
    f.GridInci->SetCells(2, 3, QStringLiteral("550"));
    f.GridInci->SetCells(7, 3, U("SÍ"));
    f.GridInci->SetCells(3, 3, QStringLiteral("fax"));
    // Called directly, without the checks that accepting runs first.
    f.GuardaIncidencias();
    // Fetched again after the save instead of trusting the earlier pointer.
    v = DameVariable(n);
    EXPECT_EQ(v->Saltos[0]->nIncidencia, 502);
    EXPECT_EQ(v->Saltos[1]->nIncidencia, 501);
    EXPECT_EQ(v->Saltos[2]->nIncidencia, 550);
    EXPECT_EQ(v->Filtros[2]->nIncidencia, 550);
    ASSERT_EQ(Est().ListInci.Count(), 3);
    EXPECT_EQ(Est().ListInci[0]->RetornaTexto(1), QStringLiteral("A"));
    EXPECT_EQ(Est().ListInci[0]->nInci, 502);
    EXPECT_EQ(Est().ListInci[2]->Tipo, 6);   // compared as the check compares
    EXPECT_TRUE(Est().ListInci[2]->fuera);
    // Removing every row drops the references.
    f.GridInci->SetRowCount(2);
    // Row 1 is now the only row below the header; clearing all ten columns makes it the blank row,
    // so the save finds no incidence.
    for (int c = 0; c < 10; ++c) f.GridInci->SetCells(c, 1, QString());
    f.GuardaIncidencias();
    EXPECT_EQ(Est().ListInci.Count(), 0);
    // A reference to an incidence that no longer exists becomes -1.
    EXPECT_EQ(DameVariable(n)->Saltos[0]->nIncidencia, -1);
}

// Emptying the text of an observation removes it on save, and the ones that stay keep their texts
// in other languages.
TEST_F(PropsPelda, ObservacionesVaciadasYTraducciones)
{
    for (int k : {1, 2}) {
        auto o = std::make_unique<TObservacion>();
        o->nObs = k;
        o->GuardaTexto(1, QStringLiteral("o%1").arg(k));
        o->GuardaTexto(2, QStringLiteral("en%1").arg(k));
        Est().ListObs.Add(std::move(o));
    }
    Est().nMaxObs = 2;
    TFormPropsPelda& f = Abrir();
    f.GridObs->SetCells(1, 1, QString());
    // Moves to the blank last row, so the paste adds an observation instead of overwriting the
    // second one.
    f.GridObs->SetCelda(1, f.GridObs->RowCount() - 1);
    f.PegarLista(f.GridObs, QStringLiteral("nueva\tSí\tNo\tNo\r\n"));
    f.GuardaObservaciones();
    ASSERT_EQ(Est().ListObs.Count(), 2);
    // Observation 1 is gone and 2 has moved to index 0, still with its language 2 text, which the
    // grid edit did not involve.
    EXPECT_EQ(Est().ListObs[0]->nObs, 2);
    EXPECT_EQ(Est().ListObs[0]->RetornaTexto(2), QStringLiteral("en2"));
    EXPECT_EQ(Est().ListObs[1]->RetornaTexto(1), QStringLiteral("nueva"));
    // The new number comes from the counter, 2 + 1 = 3; the freed number 1 is not used again.
    EXPECT_EQ(Est().ListObs[1]->nObs, 3);
    EXPECT_TRUE(Est().ListObs[1]->fCapi);
}

TEST_F(PropsPelda, TextosCabenYSalidas)
{
    Abrir();
    // Abrir() has already loaded once with this flag off, so the load is repeated for it to take
    // effect.
    dlg->fClavesIA = true;
    dlg->CargarDesdeEstudio();
    dlg->adjustSize();
    dlg->show();
    for (int i = 0; i < dlg->Paginas->count(); ++i) {
        // Each tab is made current and its events processed before measuring, since the layout of
        // a tab is settled when it is shown.
        dlg->Paginas->setCurrentIndex(i);
        QApplication::processEvents();
        EXPECT_EQ(TextosQueNoCaben(dlg.get()), QStringList()) << "tab " << i;
    }
    dlg->hide();
    EXPECT_EQ(SalidasQueFallan(dlg.get()), QStringList());
}

// The recording-size button brings the variables of an item table into line with their subtables
// and recomputes the lengths of a loose one.
TEST_F(PropsPelda, TamanosDeGrabacion)
{
    TTablaitems* t = NuevaTablaItems();
    t->sNomTabla = QStringLiteral("TAB");
    for (int i = 0; i < 2; ++i) t->ilTextos.Add(std::make_unique<TTXTTITextos>());
    // One valuation and one normal subtable, both with the range 1_10, because the button treats
    // them differently.
    for (int k = 0; k < 2; ++k) {
        auto s = std::make_unique<TSubTablaitems>();
        s->sNombre = k == 0 ? QStringLiteral("VAL") : QStringLiteral("NOR");
        s->Tipotabla = k == 0 ? nTablaValoracion : nTablaNormal;
        s->sRango = QStringLiteral("1_10");
        t->ilSubtablas.Add(std::move(s));
    }
    QList<int> vars;
    // The names join table, subtable and item, and nCuadro links each variable to the table. Their
    // range starts as 1_99999, unlike that of the subtables.
    for (const char* s : {"TAB_VAL_1", "TAB_VAL_2", "TAB_NOR_1", "TAB_NOR_2"}) {
        const int n = NuevaVariable(QLatin1String(s), tvNumMet, true);
        DameVariable(n)->nCuadro = t->nTablaitems;
        DameVariable(n)->sValores = QStringLiteral("1_99999");
        vars << n;
    }
    // vars[3] is TAB_NOR_2. Its lengths now differ from those of TAB_NOR_1, and the button must
    // make the two equal.
    DameVariable(vars[3])->nLon1 = 9;
    DameVariable(vars[3])->nTamCamGra = 9;
    const int nSuelta = NuevaVariable(QStringLiteral("SUELTA"), tvNumMet, true);
    DameVariable(nSuelta)->nLon2 = 3;
    NuevoCodigo(nSuelta, QStringLiteral("a"), QStringLiteral("1"));
    // Reset after the preparation so that the next check shows the button itself marks the study.
    Est().fModificado = false;
    Abrir().btnTamGraClick();
    EXPECT_TRUE(Est().fModificado);
    // The valuation variables take the range of their subtable and stay linked to the table.
    EXPECT_EQ(DameVariable(vars[0])->sValores, QStringLiteral("1_10"));
    EXPECT_EQ(DameVariable(vars[1])->sValores, QStringLiteral("1_10"));
    EXPECT_EQ(DameVariable(vars[0])->nCuadro, t->nTablaitems);
    const TVariableQue* a = DameVariable(vars[2]);
    const TVariableQue* b = DameVariable(vars[3]);
    EXPECT_EQ(QList<int>({b->nTamCamGra, b->nLon1, b->nLon2}), QList<int>({a->nTamCamGra, a->nLon1, a->nLon2}));
    // The only code of this variable is the whole number 1, and the 3 given above drops to 0.
    EXPECT_EQ(DameVariable(nSuelta)->nLon2, 0);
}

// The open description editor of the incidences hands the HTML editor its
// text with quotes escaped and line breaks as <br>.
TEST_F(PropsPelda, EditorHTMLDeIncidencia)
{
    TFormPropsPelda& f = Abrir();
    QStringList recibidos;
    // Stands in for the HTML editor: it logs the text and class it receives, returns a new text
    // and reports acceptance. The class is empty here, hence the bar at the end of the logged
    // entry.
    f.EditorHTML = [&recibidos](QString& s, const QString& sClase) {
        recibidos << s + QLatin1Char('|') + sClase;
        s = QStringLiteral("<p>nuevo</p>");
        return true;
    };
    // The dialog is shown and its incidence tab made current before the cell editor is opened.
    f.show();
    f.Paginas->setCurrentIndex(7);
    QApplication::processEvents();
    f.GridInci->SetCelda(1, 1);
    f.edicion->AbrirEditor(f.GridInci);
    auto* ed = qobject_cast<QLineEdit*>(f.edicion->EditorAbierto());
    ASSERT_TRUE(ed);
    ed->setText(QStringLiteral("di \"no\"\nya"));
    f.imgeditorClick();
    EXPECT_EQ(recibidos, QStringList{QStringLiteral("di \\\"no\\\"<br>ya|")});
    // The result goes into the open cell editor, not straight into the grid.
    EXPECT_EQ(ed->text(), QStringLiteral("<p>nuevo</p>"));
    // The cell editor is closed before the dialog is hidden.
    f.edicion->SalirEditor();
    f.hide();
}

// The same HTML editing without an open cell editor, followed by an import of incidences from a
// file into the grid.
TEST_F(PropsPelda, EditorHTMLEImportacion)
{
    TFormPropsPelda& f = Abrir();
    QStringList recibidos;
    f.EditorHTML = [&recibidos](QString& s, const QString& sClase) {
        recibidos << s + QLatin1Char('|') + sClase;
        s = QStringLiteral("<p>nuevo</p>");
        return true;
    };
    f.gridInfo->SetRowCount(3);
    f.gridInfo->SetCells(1, 2, QStringLiteral("a\"b\r\nc"));
    f.gridInfo->SetCelda(1, 2);
    f.EditarCeldaHTML(f.gridInfo);
    // CR LF gives a single <br>, not one for each character.
    EXPECT_EQ(recibidos, QStringList{QStringLiteral("a\\\"b<br>c|")});
    EXPECT_EQ(f.gridInfo->Cells(1, 2), QStringLiteral("<p>nuevo</p>"));

    carpeta.Escribir(QStringLiteral("inci.json"), R"({"incidencias":[{"des":"uno","tip":0},{"des":"dos","tip":4,"den":true}]})");
    // Replaces the modal run of dialogs: the selection dialog is loaded, its rows 1 and 2 are
    // selected and it is accepted, while any other dialog is rejected so that the test cannot
    // block.
    EstablecerEjecutorModal([](QDialog& d) {
        auto* s = qobject_cast<TFormSelSistema*>(&d);
        if (!s) return int(QDialog::Rejected);
        s->Cargar();
        s->grid->SetSelection({1, 1, 7, 2});
        return int(QDialog::Accepted);
    });
    f.ImportarSistema(f.GridInci);
    // Header, two imported rows and the blank one. The file has no numbers, so the rows get 501
    // and 502; type 4 reads "Averiado" and "den" fills column 8.
    ASSERT_EQ(f.GridInci->RowCount(), 4);
    EXPECT_EQ(f.GridInci->Cells(1, 1), QStringLiteral("uno"));
    EXPECT_EQ(f.GridInci->Cells(2, 1), QStringLiteral("501"));
    EXPECT_EQ(f.GridInci->Cells(2, 2), QStringLiteral("502"));
    EXPECT_EQ(f.GridInci->Cells(3, 2), QStringLiteral("Averiado"));
    EXPECT_EQ(f.GridInci->Cells(8, 2), U("Sí"));
    EXPECT_EQ(f.GridInci->Cells(0, 2), QStringLiteral("2"));
    EXPECT_TRUE(f.GridInci->Cells(9, 2).isEmpty());
    // Imported rows must pass the checks without further editing, and then be stored with the type
    // and flag of the file.
    EXPECT_TRUE(f.Comprobar());
    f.GuardaIncidencias();
    ASSERT_EQ(Est().ListInci.Count(), 2);
    EXPECT_EQ(Est().ListInci[1]->Tipo, 4);
    EXPECT_TRUE(Est().ListInci[1]->dentro);
}

// A colour shape opens the selector with either mouse button, and the colour reaches the study
// only on accept.
TEST_F(PropsPelda, ColoresPorElSelector)
{
    TFormPropsPelda& f = Abrir();
    int nLlamadas = 0;
    f.SelectorColor = [&nLlamadas](TColor& c) {
        ++nLlamadas;
        c = 0x123456;
        return true;
    };
    QTest::mousePress(f.ShapePreguntaActiva, Qt::RightButton);
    QTest::mousePress(f.ColorInterlineado, Qt::LeftButton);
    EXPECT_EQ(nLlamadas, 2);
    // A selector that reports false was cancelled, so the field colour must keep its value through
    // the accept.
    f.SelectorColor = [](TColor&) { return false; };
    QTest::mousePress(f.ShapeCampoActivo, Qt::LeftButton);
    const TColor cCampo = Est().ColorCmp;
    f.btnAceptarClick();
    EXPECT_EQ(Est().ColorPre, 0x123456);
    EXPECT_EQ(Est().ColorInterlineado, 0x123456);
    EXPECT_EQ(Est().ColorCmp, cCampo);
}

// Unlike SetCells(), edits here go through the cell editor, which is what triggers numbering,
// dependent choices and the adding of a new row.
TEST_F(PropsPelda, EdicionEnLasRejillas)
{
    // The counter at 4 makes the next observation number 5, even though the study has no
    // observations.
    Est().nMaxObs = 4;
    TFormPropsPelda& f = Abrir();
    f.show();
    f.Paginas->setCurrentIndex(7);
    QApplication::processEvents();
    // Opens the editor of the cell, sets a text or picks a list entry depending on its kind, then
    // saves before closing, since the value is taken from the editor while it is open.
    auto escribir = [&f](TAdvStringGrid* g, int c, int r, const QString& s) {
        g->SetCelda(c, r);
        f.edicion->AbrirEditor(g);
        if (QLineEdit* e = qobject_cast<QLineEdit*>(f.edicion->EditorAbierto()))
            e->setText(s);
        else if (QComboBox* l = qobject_cast<QComboBox*>(f.edicion->EditorAbierto()))
            l->setCurrentIndex(l->findText(s));
        f.edicion->Guardar(g);
        f.edicion->SalirEditor();
    };
    // A description in the empty row takes the next number.
    escribir(f.GridInci, 1, 1, QStringLiteral("nueva"));
    EXPECT_EQ(f.GridInci->Cells(2, 1), QStringLiteral("501"));
    escribir(f.GridInci, 3, 1, QStringLiteral("No contesta"));
    for (int c = 4; c <= 7; ++c) escribir(f.GridInci, c, 1, U("Sí"));
    // Filling columns 1 to 7 is not enough to add a blank row; that happens once column 8 has been
    // written below.
    EXPECT_EQ(f.GridInci->RowCount(), 2);
    // "Mostrar dentro" offers only "No" for this type; writing it makes the row an entry.
    f.GridInci->SetCelda(8, 1);
    f.edicion->AbrirEditor(f.GridInci);
    auto* l = qobject_cast<QComboBox*>(f.edicion->EditorAbierto());
    ASSERT_TRUE(l);
    EXPECT_EQ(l->count(), 1);
    // The single offered entry is already current, so saving without choosing is enough to write
    // "No".
    f.edicion->Guardar(f.GridInci);
    f.edicion->SalirEditor();
    ASSERT_EQ(f.GridInci->RowCount(), 3);
    EXPECT_EQ(f.GridInci->Cells(0, 1), QStringLiteral("1"));
    // An observation text in the empty row numbers it from the counter.
    f.Paginas->setCurrentIndex(8);
    QApplication::processEvents();
    escribir(f.GridObs, 1, f.GridObs->RowCount() - 1, QStringLiteral("obs"));
    EXPECT_EQ(f.GridObs->Cells(0, 1), QStringLiteral("5"));
    // Header, the new observation and a new blank row.
    EXPECT_EQ(f.GridObs->RowCount(), 3);
    f.btnAceptarClick();
    // The blank rows at the end of both grids are not stored: one incidence and one observation
    // result, and the counter moves to 5.
    ASSERT_EQ(Est().ListInci.Count(), 1);
    EXPECT_EQ(Est().ListInci[0]->Tipo, 1);
    EXPECT_TRUE(Est().ListInci[0]->fCapi);
    ASSERT_EQ(Est().ListObs.Count(), 1);
    EXPECT_EQ(Est().ListObs[0]->nObs, 5);
    EXPECT_EQ(Est().nMaxObs, 5);
}
