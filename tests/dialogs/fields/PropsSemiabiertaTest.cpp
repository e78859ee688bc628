/*
 * Drives the dialog of semi-open fields: a closed field, some of whose codes lead to open fields
 * typed as grid rows. The tests open it on a small study, edit grid and controls, then press OK or
 * Cancel and look at the resulting fields, filters, controls and hiding conditions. Several
 * compare whole saved files, so an unexpected change anywhere in them shows up. While the dialog
 * is open the user's controls sit on the closed field; OK moves them to the last open field
 * together with the generated ones. Replaced openers and modal executors stand in for windows that
 * would otherwise wait for a user.
 */
#include "dialogs/fields/FRPropsSemiabierta.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/GeneradosSemiabierta.h"
#include "dialogs/fields/RegistroCampos.h"
#include "checking/Comprobar.h"
#include "editing/Codigos.h"
#include "editing/Controles.h"
#include "editing/FlujosModulos.h"
#include "editing/RegistroVariables.h"
#include "editing/SaltosFiltros.h"
#include "model/TExpComp.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"
#include "persistence/AperturaEstudio.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// One question holds EDAD, P5 and DESPUES in that order. P5 is the closed field with codes 1 to 9,
// EDAD serves the conditions, and DESPUES shows where new open fields are inserted.
class Semiabierta : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        // Links and openers are shared by all tests, and some tests install lambdas that hold
        // references to their own locals. They are reset here and again in TearDown so none can be
        // called once its test has ended.
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        NuevaPregunta(1, U("Q1"));
        nEdad = Campo("EDAD", tvNumMet);
        nP5 = Campo("P5", tvCatNom);
        for (int i = 1; i <= 9; ++i) NuevoCodigo(nP5, QStringLiteral("c%1").arg(i), QString::number(i));
        nDespues = Campo("DESPUES", tvAlf);
        // A single blank marks the field as semi-open with no open fields yet. It is the same
        // value that converting an ordinary field leaves behind.
        V("P5")->sVarAbiertas = U(" ");
        RegistrarDialogosCampos();
    }
    void TearDown() override
    {
        // The dialog works on fields of the study, so it goes before the base class takes the
        // study down.
        dlg.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    // Adds the field at the end of question 1 and stores its own number in it. The number is
    // returned for NuevoCodigo, NuevoControl and NuevoFiltro.
    int Campo(const char* s, TTipoVar t)
    {
        const int n = NuevaVariable(QLatin1String(s), t, true);
        AnyadeVariablePreg(1, 1, n);
        DameVariable(n)->nNumVar = n;
        return n;
    }
    // Looks the name up at each call, and gives null once the field is gone. After an OK, call it
    // again rather than keep an earlier pointer, since rows may have been removed or renamed.
    TVariableQue* V(const char* s) { return DameVariable(BuscaVariable(U(s))); }
    // The opening contract of the main window, without the modal run.
    TFormPropsSemiabierta& Abrir(const char* sCampo, const QString& sSegunda = {})
    {
        // The order counts. The backup object must exist before the dialog is filled, but its
        // contents are copied after MostrarVar and CargarControles, so what those two write into
        // the field is part of what Cancel puts back.
        dlg.reset();
        TVariableQue* v = V(sCampo);
        // An open field leads to its closed one, whose type the backup needs. MostrarVar still
        // receives the field asked for and finds the closed one itself.
        if (v && !v->sVarSemiabierta.isEmpty()) v = V(v->sVarSemiabierta.toUtf8().constData());
        dlg = std::make_unique<TFormPropsSemiabierta>();
        dlg->VDes = std::make_unique<TVariableQue>(U("%copia%"), v->Tipo);
        dlg->MostrarVar(V(sCampo));
        dlg->CargarControles();
        TFormPropsSemiabierta::Crearcopiavar(dlg->Variable(), dlg->VDes.get());
        dlg->sSegundatecla = sSegunda;
        // open() returns at once, unlike exec(), so the test can go on working with the dialog;
        // the event round lets it finish showing.
        dlg->open();
        QApplication::processEvents();
        return *dlg;
    }
    // A row typed into the trailing row.
    void Fila(const QString& sNombre, const QString& sCodigo, const QString& sValor = {}, const QString& sLon = U("1024"))
    {
        // Columns: 0 line number, 1 name, 2 code, 3 length, 4 method, 5 yes or no, 6 minimum
        // characters or allowed values according to the open type, 7 description. Cells are
        // addressed by column first, then row.
        TAdvStringGrid* g = dlg->grid;
        const int r = g->RowCount() - 1;
        g->SetCells(1, r, sNombre);
        g->SetCells(2, r, sCodigo);
        g->SetCells(3, r, sLon);
        g->SetCells(4, r, U("Cuadro de texto"));
        g->SetCells(5, r, U("No"));
        g->SetCells(6, r, sValor);
        g->SetCells(0, r, QString::number(r));
        // Keeps one blank row at the end. Filling row 1 leaves three rows, heading included, so
        // the next call writes to row 2.
        g->SetRowCount(r + 2);
    }
    void Aceptar()
    {
        dlg->btnAceptarClick();
        // Prints the collected warnings, which usually tell why OK was refused. A failed ASSERT
        // leaves this helper only; the calling test carries on.
        ASSERT_EQ(dlg->result(), QDialog::Accepted) << Textos().join(u'|').toStdString();
    }
    // The two rows of the worked example, applied.
    void Ejemplo()
    {
        Abrir("P5");
        Fila(U("OTRO1"), U("8"), U("3"));
        Fila(U("OTRO2"), U("9"));
        Aceptar();
    }
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    QStringList Pregunta() const
    {
        QStringList l;
        for (const TVariableQue* v : DamePregunta(1, 1)->ListVar) l << v->sNomVar;
        return l;
    }
    QStringList CondControles(const char* s)
    {
        QStringList l;
        for (const auto& c : V(s)->Controles) l << c->sCondicion;
        return l;
    }
    QString Guardado(const char* sNombre)
    {
        // The file name is put in lower case, as the later load expects it. Bytes are read as
        // Latin-1 so each one becomes exactly one character, and guid values are cut out so that
        // two saves can be compared as text.
        QDir().mkpath(carpeta.Ruta() + U("estudios/PRU"));
        const QString a = carpeta.Ruta() + U("estudios/PRU/") + U(sNombre).toLower();
        EXPECT_TRUE(Est().Guardar(a));
        QFile f(a);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll()).replace(QRegularExpression(U("\"guid\":\"[^\"]*\"")), QString());
    }
    // Saved, read back and saved again: the same file and the same check.
    void IdaYVuelta()
    {
        // Meant as the last step of a test: the study is replaced, so field pointers taken before
        // no longer hold. The dialog is released first because its field belongs to the old study.
        dlg.reset();
        ComprobarTodo(true, true);
        // The errors are kept for the comparison, then both lists are emptied, so the two files
        // are saved in the same state.
        const QStringList errores = Est().slErrores;
        Est().slErrores.clear();
        Est().slWarnings.clear();
        const QString a = Guardado("ida.KRM");
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(U("Nuevo"));
        ASSERT_TRUE(DameEstudio()->CargarKRM(carpeta.Ruta() + U("estudios/PRU/ida.krm")));
        ComprobarTodo(true, true);
        const QStringList errores2 = Est().slErrores;
        Est().slErrores.clear();
        Est().slWarnings.clear();
        const QString b = Guardado("vuelta.KRM");
        // Counts the characters both files share from the start. On a mismatch 300 characters from
        // each are printed, beginning up to 150 before the first difference, which is readable
        // where two whole files would not be.
        qsizetype i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
        EXPECT_EQ(i, a.size()) << a.mid(std::max<qsizetype>(0, i - 150), 300).toStdString() << "\n---\n"
                               << b.mid(std::max<qsizetype>(0, i - 150), 300).toStdString();
        EXPECT_EQ(errores2.join(u'\n').toStdString(), errores.join(u'\n').toStdString());
    }
    std::unique_ptr<TFormPropsSemiabierta> dlg;
    int nEdad = -1, nP5 = -1, nDespues = -1;
};

}   // namespace

TEST_F(Semiabierta, TextosGeneradosYSuReconocimiento)
{
    // The filter skips the open field unless its code was chosen. The control catches a wrong
    // answer: code 8 with fewer than 3 characters or, for a numeric field, a value outside 1_5.
    EXPECT_EQ(FiltroAbierta(U("P5"), U("8")), U("NO P5=(8)"));
    EXPECT_EQ(ControlAbierta(U("P5"), U("8"), U("OTRO1"), U("3"), false), U("P5=8 Y CARACTERES(OTRO1)<3"));
    EXPECT_EQ(ControlAbierta(U("P5"), U("8"), U("OTRO1"), U("1_5"), true), U("P5=8 Y NO OTRO1=(1_5)"));
    // The code's condition is negated, because the open field must hide when its code is not
    // offered. A hiding condition already there is joined with O, so either one hides it.
    EXPECT_EQ(OcultaConCodigo(QString(), U("EDAD>18")), U("NO (EDAD>18)"));
    EXPECT_EQ(OcultaConCodigo(U("X"), U("EDAD>18")), U("(NO (EDAD>18)) O (X)"));
    // Recognition ignores case but needs the whole text to match. A leading X, an added clause or
    // code 80 instead of 8 makes it a user's control, which must not be taken for a generated one.
    // When it matches, the minimum or range is handed back.
    struct {
        const char* sCond;
        bool fNum, fGenerado;
        const char* sValor;
    } casos[] = {
        {"P5=8 Y CARACTERES(OTRO1)<3", false, true, "3"},
        {"p5=8 y caracteres(otro1)<3", false, true, "3"},
        {"XP5=8 Y CARACTERES(Z)<2", false, false, ""},
        {"XP5=8 Y CARACTERES(OTRO1)<2", false, false, ""},
        {"P5=8 Y CARACTERES(OTRO1)<3 O EDAD>1", false, false, ""},
        {"P5=8 Y NO OTRO1=(1_5)", true, true, "1_5"},
        {"P5=8 Y NO OTRO1=(1_5) Y EDAD=2", true, false, ""},
        {"P5=80 Y NO OTRO1=(1_5)", true, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sCond);
        QString sV;
        EXPECT_EQ(EsControlGenerado(U(c.sCond), U("P5"), U("8"), U("OTRO1"), c.fNum, &sV), c.fGenerado);
        if (c.fGenerado) EXPECT_EQ(sV, U(c.sValor));
    }
}

TEST_F(Semiabierta, EjemploDeDosFilasAlfanumericas)
{
    Ejemplo();
    // The open fields go right behind their closed field, in grid order, and before DESPUES.
    EXPECT_EQ(Pregunta(), (QStringList{U("EDAD"), U("P5"), U("OTRO1"), U("OTRO2"), U("DESPUES")}));
    TVariableQue* o1 = V("OTRO1");
    ASSERT_TRUE(o1);
    ASSERT_EQ(o1->Filtros.Count(), 1);
    EXPECT_EQ(o1->Filtros[0]->sNomVar, U("?"));
    EXPECT_EQ(o1->Filtros[0]->sCondicion, U("NO P5=(8)"));
    EXPECT_FALSE(o1->Filtros[0]->fSistema);
    EXPECT_EQ(o1->Tipo, tvAlf);
    EXPECT_EQ(o1->sVarSemiabierta, U("P5"));
    EXPECT_EQ(o1->nCodSemiabierta, U("8"));
    // The open field's text is made from the closed field's name and the text of the code it hangs
    // from.
    EXPECT_EQ(o1->RetornaTexExt(1), U("P5 - c8"));
    // The minimum belongs to OTRO1, yet its control sits on OTRO2, the last open field. OTRO2 has
    // no minimum of its own, so this is the only control.
    EXPECT_EQ(CondControles("OTRO2"), QStringList{U("P5=8 Y CARACTERES(OTRO1)<3")});
    EXPECT_EQ(V("OTRO2")->Controles[0]->Accion, 0);
    EXPECT_EQ(V("P5")->Controles.Count(), 0);
    EXPECT_EQ(V("P5")->sVarAbiertas, U("OTRO1;OTRO2"));
    // Codes are counted from 0, so item 7 is the code with value 8. It keeps the way back from the
    // code to its open field.
    EXPECT_EQ(V("P5")->Codigos->GetItems(7)->sVarAbierta, U("OTRO1"));
    // Reopened: the minimum again, and mark 2 when only generated controls are there.
    TFormPropsSemiabierta& f = Abrir("OTRO2");
    // Although OTRO2 was asked for, the dialog works on P5.
    EXPECT_EQ(f.Variable(), V("P5"));
    EXPECT_EQ(f.grid->Cells(1, 1), U("OTRO1"));
    EXPECT_EQ(f.grid->Cells(6, 1), U("3"));
    EXPECT_EQ(f.grid->Cells(1, 2), U("OTRO2"));
    EXPECT_EQ(f.btnControles->Tag(), 2);
    IdaYVuelta();
}

TEST_F(Semiabierta, AceptarSinCambiosDejaElEstudioIgual)
{
    // The saved file is the yardstick: OK without edits must write the same text, and so must
    // edits to a control and to the grid that end in Cancel.
    Ejemplo();
    const QString a = Guardado("a.KRM");
    Abrir("P5");
    Aceptar();
    EXPECT_EQ(Guardado("b.KRM"), a);
    // Apply, then Cancel: the same again.
    Abrir("P5");
    dlg->EdtTextoExtra->setText(U("otro texto"));
    dlg->grid->SetCells(6, 1, U("5"));
    dlg->btnCancelarClick();
    EXPECT_EQ(Guardado("c.KRM"), a);
    // The close box is Cancel too: the backup is written back.
    Abrir("P5");
    // First sets the mark and applies it, so the closing below has a value to put back that
    // differs from what is on screen.
    dlg->ChkImprescindible->setChecked(true);
    dlg->btnAceptarClick();   // applied ...
    Abrir("P5");
    dlg->ChkImprescindible->setChecked(false);
    dlg->EdtValIntro->setText(U("1"));
    dlg->close();
    EXPECT_TRUE(V("P5")->fNecesarea);
}

TEST_F(Semiabierta, FilaNumericaEnMinusculasYRenombre)
{
    Abrir("P5");
    // Index 1 makes the open fields numeric. Column 6 then holds allowed values, here 1_5, instead
    // of a minimum number of characters.
    dlg->ComboTipoAbierta->setCurrentIndex(1);
    Fila(U("otro1"), U("8"), U("1_5"), U("10"));
    Aceptar();
    TVariableQue* o = V("OTRO1");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Tipo, tvNumMet);
    EXPECT_EQ(o->sValores, U("1_5"));
    // With a single row the last open field is OTRO1 itself, so the generated control stands on
    // the field it checks.
    EXPECT_EQ(CondControles("OTRO1"), QStringList{U("P5=8 Y NO OTRO1=(1_5)")});
    EXPECT_EQ(o->Controles[0]->RetornaControl(1), U("Valor no permitido"));
    EXPECT_EQ(dlg->grid->Cells(3, 1), QString::number(o->nTamCamGra));
    // Renamed in the grid: every condition follows; generator and place kept.
    o->nGenerador = 41;
    o->PosX = 33;
    // A condition on EDAD, a field outside the semi-open group, shows that the renaming reaches
    // the whole study and not just the generated texts.
    NuevoFiltro(nEdad, U("?"), U("OTRO1=2"), QString(), U("var"), -1);
    Abrir("P5");
    EXPECT_EQ(dlg->grid->Cells(6, 1), U("1_5"));
    dlg->grid->SetCells(1, 1, U("NUEVO"));
    Aceptar();
    EXPECT_FALSE(V("OTRO1"));
    ASSERT_TRUE(V("NUEVO"));
    // The generator number and position survive, so the renamed row keeps the attributes of the
    // existing field instead of starting from a new one.
    EXPECT_EQ(V("NUEVO")->nGenerador, 41);
    EXPECT_EQ(V("NUEVO")->PosX, 33);
    EXPECT_EQ(V("EDAD")->Filtros[0]->sCondicion, U("NUEVO=2"));
    EXPECT_EQ(CondControles("NUEVO"), QStringList{U("P5=8 Y NO NUEVO=(1_5)")});
    IdaYVuelta();
}

TEST_F(Semiabierta, QuitarFilaYCondicionesDeCodigos)
{
    // Gives code 8 a condition of its own while code 9 has none, so the two open fields must end
    // up with different hiding conditions.
    V("P5")->Codigos->GetItems(7)->sCondicion = U("EDAD>18");
    Abrir("P5");
    dlg->sCondOculta = U("EDAD<5");
    Fila(U("OTRO1"), U("8"));
    Fila(U("OTRO2"), U("9"));
    Aceptar();
    ASSERT_TRUE(V("OTRO1")->Oculta);
    // OTRO1 hides when code 8 is not available or when the common condition holds. OTRO2 gets the
    // common condition alone.
    EXPECT_EQ(V("OTRO1")->Oculta->sCondicion, U("(NO (EDAD>18)) O (EDAD<5)"));
    EXPECT_EQ(V("OTRO2")->Oculta->sCondicion, U("EDAD<5"));
    // Removing a row: Cancel keeps the field, OK deletes it.
    mensajes.Responder(nResSi);
    Abrir("P5");
    dlg->grid->SetCelda(1, 1);
    dlg->btnEliminarClick();
    EXPECT_EQ(dlg->grid->Cells(1, 1), U("OTRO2"));
    EXPECT_EQ(dlg->grid->Cells(0, 1), U("2"));   // numbers are not rewritten
    dlg->btnCancelarClick();
    EXPECT_TRUE(V("OTRO1"));
    mensajes.Responder(nResSi);
    Abrir("P5");
    dlg->grid->SetCelda(1, 1);
    dlg->btnEliminarClick();
    Aceptar();
    EXPECT_FALSE(V("OTRO1"));
    // Deleting the field also clears the reference held by its code and its entry in the closed
    // field's list.
    EXPECT_TRUE(V("P5")->Codigos->GetItems(7)->sVarAbierta.isEmpty());
    EXPECT_EQ(V("P5")->sVarAbiertas, U("OTRO2"));
}

TEST_F(Semiabierta, ControlesDelUsuarioConservanSuOrden)
{
    Abrir("P5");
    Fila(U("OTRO1"), U("8"), U("3"));
    Fila(U("OTRO2"), U("9"), U("2"));
    // Looks like a generated control except for the leading X, so it checks that the dialog keeps
    // it as one of the user's. The controls are added to P5 because that is where they live while
    // the dialog is open.
    NuevoControl(nP5, U("XP5=8 Y CARACTERES(Z)<2"), 1, U("user 1"), false);
    // Of one action: OrdenarControles puts "No admitir" first on the last open field.
    NuevoControl(nP5, U("EDAD>1"), 1, U("user 2"), false);
    NuevoControl(nP5, U("EDAD>2"), 1, U("user 3"), false);
    Aceptar();
    const QStringList sTrasOK = CondControles("OTRO2");
    // Two generated controls, for the minimums 3 and 2, plus the three of the user.
    EXPECT_EQ(sTrasOK.size(), 5);
    EXPECT_TRUE(sTrasOK.contains(U("XP5=8 Y CARACTERES(Z)<2")));
    // Reopened: the user's controls on the closed field, in the user's order.
    Abrir("P5");
    EXPECT_EQ(CondControles("P5"), (QStringList{U("XP5=8 Y CARACTERES(Z)<2"), U("EDAD>1"), U("EDAD>2")}));
    // Mark 1 says there are controls of the user; with generated ones alone it is 2.
    EXPECT_EQ(dlg->btnControles->Tag(), 1);
    // Opening the dialog has emptied this list for the time being, so Cancel has to put it back,
    // not just leave things alone.
    EXPECT_EQ(V("OTRO2")->Controles.Count(), 0);
    // Cancel puts the last open field's list back as it was.
    dlg->btnCancelarClick();
    EXPECT_EQ(CondControles("OTRO2"), sTrasOK);
    EXPECT_EQ(V("P5")->Controles.Count(), 0);
    // OK again: the same list.
    Abrir("P5");
    Aceptar();
    EXPECT_EQ(CondControles("OTRO2"), sTrasOK);
    Abrir("P5");
    EXPECT_EQ(CondControles("P5"), (QStringList{U("XP5=8 Y CARACTERES(Z)<2"), U("EDAD>1"), U("EDAD>2")}));
}

TEST_F(Semiabierta, FiltroPorCondicionesEnCodigos)
{
    // Switches on the filter made from the code conditions, which the dialog asks for through this
    // link.
    gEnlacesApp.ChkFilCod = [] { return 1; };
    // Spread in turn over the nine codes. The third differs from the first in case only, so nine
    // conditions shrink to two terms in the filter.
    const char* conds[] = {"EDAD>1", "EDAD>2", "edad>1"};
    for (int i = 0; i < 9; ++i) V("P5")->Codigos->GetItems(i)->sCondicion = U(conds[i % 3]);
    // The second OK must replace the system filter, not add another; the count at the end has to
    // be 1.
    for (int vez = 0; vez < 2; ++vez) {
        Abrir("P5");
        if (vez == 0) Fila(U("OTRO1"), U("8"));
        Aceptar();
    }
    int n = 0;
    for (const auto& f : V("P5")->Filtros)
        if (f->fSistema) {
            ++n;
            EXPECT_EQ(f->sCondicion, U("NO ((EDAD>1) O (EDAD>2))"));
            EXPECT_EQ(f->sDescrip, U("Filtro por condiciones en códigos"));
        }
    EXPECT_EQ(n, 1);
}

TEST_F(Semiabierta, AbiertaDeFlujoEspecialNoSeRehace)
{
    Ejemplo();
    // With flow 0 the field counts as part of a special flow. OK then warns and is not accepted,
    // and the file saved after Cancel must equal the one from before.
    V("OTRO1")->nFlujo = 0;
    const QString a = Guardado("a.KRM");
    mensajes.mensajes.clear();
    Abrir("P5");
    dlg->btnAceptarClick();
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto,
              U("La variable pertenece a un flujo especial y el flujo del cuestionario puede verse alterado."));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Eliminar"));
    dlg->btnCancelarClick();
    EXPECT_EQ(Guardado("b.KRM"), a);
}

TEST_F(Semiabierta, ComprobacionesDeLaRejilla)
{
    const int nImagen = Campo("FOTO", tvAlf);
    (void)nImagen;
    // The boundaries come in pairs. Lengths -3, 0 and 65000 pass, while -9 and 65001 do not. A
    // minimum equal to the length passes, and one above it fails. Ranges need both ends in rising
    // order, so "1_" and "5_1" are refused, as are ends with too many digits. Where nCol is -1 the
    // cursor is not checked.
    struct {
        const char* sNombre;
        const char* sCodigo;
        const char* sLon;
        const char* sValor;
        bool fNumerica;
        const char* sAviso;   // nullptr: passes
        int nCol;             // the cursor's column after the warning, -1 none
    } casos[] = {
        {"A1", "8", "-9", "", false, "Variable abierta: Valor de tamaño incorrecto en la línea 1.", 3},
        {"A1", "8", "x", "", false, "Variable abierta: Valor de tamaño incorrecto en la línea 1.", 3},
        {"A1", "8", "65001", "", false, "Variable abierta: Valor de tamaño incorrecto en la línea 1.", 3},
        {"A1", "8", "65000", "", false, nullptr, -1},
        {"A1", "8", "0", "", false, nullptr, -1},
        {"A1", "8", "-3", "", false, nullptr, -1},
        {"A1", "8", "65000", "65001", false, "Variable abierta: Valor de caracteres mínimos incorrecto en la línea 1.", 3},
        {"A1", "8", "65000", "65000", false, nullptr, -1},
        {"A1", "8", "10", "11", false,
         "Variable abierta: El número de caracteres mínimos no puede ser superior a la longitud de la variable.", 3},
        {"A1", "10", "10", "", false, "Variable abierta: A1\rCódigo 10  No existe. ", 2},
        {"P5", "8", "10", "", false, "P5:  Ya existe", -1},
        {"despues", "8", "10", "", false, "DESPUES:  Ya existe", -1},
        {"1A", "8", "10", "", false, "El nombre no es correcto.\rSólo permite letras, números y subrayados", -1},
        {"A1", "8", "10", "1_5;8", true, nullptr, -1},
        {"A1", "8", "10", "abc", true, "Error en valores permitidos", 6},
        {"A1", "8", "10", "1_", true, "Error en valores permitidos", 6},
        {"A1", "8", "10", "5_1", true, "Error en valores permitidos", 6},
        {"A1", "8", "10", "1_1234567890123456", true, "Error en valores permitidos", -1},
        {"A1", "8", "10", "-9999999999_5", true, "Error en valores permitidos", -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.sNombre) + " " + c.sLon + " " + c.sValor);
        mensajes.mensajes.clear();
        Abrir("P5");
        dlg->ComboTipoAbierta->setCurrentIndex(c.fNumerica ? 1 : 0);
        Fila(U(c.sNombre), U(c.sCodigo), U(c.sValor), U(c.sLon));
        // Puts the cursor well away from the row under test, so finding it on row 1 afterwards is
        // the work of the warning.
        dlg->grid->SetCelda(7, 2);
        EXPECT_EQ(dlg->ComprobarDatos(), c.sAviso == nullptr);
        // Compares the whole list, so a second warning for the same row would fail too.
        EXPECT_EQ(Textos(), c.sAviso ? QStringList{U(c.sAviso)} : QStringList{});
        if (c.nCol >= 0) EXPECT_EQ(std::pair(dlg->grid->Col(), dlg->grid->Row()), std::pair(c.nCol, 1));
        // A warning can leave a cell in edit mode; the editor is closed before the dialog is
        // cancelled.
        dlg->edicion->SalirEditor();
        dlg->btnCancelarClick();
    }
    // Duplicates: names always, codes only on a single-choice closed field.
    Abrir("P5");
    Fila(U("A1"), U("8"));
    // Differs from the first name by case alone, and must still count as a duplicate; the message
    // gives it in capitals.
    Fila(U("a1"), U("9"));
    mensajes.mensajes.clear();
    EXPECT_FALSE(dlg->ComprobarDatos());
    EXPECT_EQ(Textos(), QStringList{U("A1: La variable está duplicada.")});
    // The names are now distinct, which lets the check get as far as the repeated code.
    dlg->grid->SetCells(1, 2, U("A2"));
    dlg->grid->SetCells(2, 2, U("8"));
    mensajes.mensajes.clear();
    EXPECT_FALSE(dlg->ComprobarDatos());
    EXPECT_EQ(Textos(), QStringList{U("A1: Código duplicado")});
    dlg->btnCancelarClick();
    // A row with a code alone counts for the duplicated code.
    Abrir("P5");
    Fila(U("A1"), U("8"));
    Fila(QString(), U("8"));
    mensajes.mensajes.clear();
    EXPECT_FALSE(dlg->ComprobarDatos());
    EXPECT_EQ(Textos(), QStringList{U("A1: Código duplicado")});
    dlg->btnCancelarClick();
    // Without rows.
    Abrir("P5");
    mensajes.mensajes.clear();
    dlg->btnAceptarClick();
    EXPECT_EQ(Textos(), QStringList{U("Debe introducir una variable abierta")});
    // The cursor stays on the last existing open field, so a new row named
    // like it is a duplicate rather than a taken name.
    Ejemplo();
    Abrir("P5");
    Fila(U("otro2"), U("7"));
    mensajes.mensajes.clear();
    EXPECT_FALSE(dlg->ComprobarDatos());
    EXPECT_EQ(Textos(), QStringList{U("OTRO2: La variable está duplicada.")});
    dlg->btnCancelarClick();
}

TEST_F(Semiabierta, DesagruparYRecienConvertida)
{
    bool fVisto = false;
    // Takes the place of the modal run: it receives the dialog, inspects it and returns the
    // result. It writes to a local of this test, hence the reset once the dialog has closed.
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* f = qobject_cast<TFormPropsSemiabierta*>(&d);
        if (!f) return int(QDialog::Rejected);
        fVisto = true;
        // P5 still has the blank of a fresh conversion and no open fields. In that state Cancel is
        // disabled and the integrated mark is preset.
        EXPECT_FALSE(f->btnCancelar->isEnabled());
        EXPECT_TRUE(f->ChkIntegrada->isChecked());
        // The dialog must be shown and its events handled before text fitting is measured, because
        // the layout is not settled until then.
        f->show();
        QApplication::processEvents();
        EXPECT_TRUE(TextosQueNoCaben(f).isEmpty()) << TextosQueNoCaben(f).join(u'\n').toStdString();
        // The picture is written only when the variable names a folder; an ordinary run saves
        // nothing.
        if (!qEnvironmentVariableIsEmpty("VORLITH_CAPTURAS"))
            f->grab().save(qEnvironmentVariable("VORLITH_CAPTURAS") + U("/semiabierta.png"));
        f->hide();
        EXPECT_TRUE(SalidasQueFallan(f).isEmpty()) << SalidasQueFallan(f).join(u'\n').toStdString();
        return f->result();
    });
    QVariantMap p{{U("nVar"), nP5}};
    AbrirDialogo(U("TFormPropsSemiabierta"), nullptr, p);
    EXPECT_TRUE(fVisto);
    ReiniciarAbridores();
    Ejemplo();
    // Answers the question asked before ungrouping.
    mensajes.Responder(nResSi);
    Abrir("P5");
    dlg->btnDesagruparClick();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The links are cut in all three places: the closed field's list, the open field and the code.
    // The fields themselves remain, and the generated controls go.
    EXPECT_TRUE(V("P5")->sVarAbiertas.isEmpty());
    EXPECT_TRUE(V("OTRO1")->sVarSemiabierta.isEmpty());
    EXPECT_TRUE(V("P5")->Codigos->GetItems(7)->sVarAbierta.isEmpty());
    EXPECT_EQ(V("OTRO1")->Filtros.Count(), 1);   // the generated filter stays
    EXPECT_EQ(V("OTRO2")->Controles.Count(), 0);
    EXPECT_TRUE(V("P5")->Controles.IsEmpty());
}

TEST_F(Semiabierta, AperturaDirectaConControles)
{
    Ejemplo();
    Abrir("P5");
    // Added to P5 while the dialog is open, as its controls editor would do; OK then carries it to
    // OTRO2.
    NuevoControl(nP5, U("EDAD>1"), 0, U("user"), false);
    Aceptar();
    QStringList sVistos;
    // Stands in for the controls editor and notes what the field it was given holds at that
    // moment. Just the user's control should be there, not the generated one.
    EstablecerAbridor(U("TformConVar"), [&](QWidget*, QVariantMap& p) {
        const int n = p.value(U("ilVar")).toList().value(0).toInt();
        for (const auto& c : DameVariable(n)->Controles) sVistos << c->sCondicion;
        return int(QDialog::Accepted);
    });
    Abrir("P5", U("T"));
    // The sub-editor opens from the event loop after Abrir returns, so events are handled for up
    // to 20 rounds of 5 ms. The loop stops as soon as the dialog closes itself.
    for (int i = 0; i < 20 && dlg->isVisible(); ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
    EXPECT_EQ(sVistos, QStringList{U("EDAD>1")});
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The user's control comes first and the generated one behind it.
    EXPECT_EQ(CondControles("OTRO2"), (QStringList{U("EDAD>1"), U("P5=8 Y CARACTERES(OTRO1)<3")}));
    // With the code set, a sub-editor opened by hand applies the dialog too.
    EstablecerAbridor(U("TformSalVar"), [&](QWidget*, QVariantMap&) { return int(QDialog::Accepted); });
    Abrir("P5");
    // The code is set after opening, so nothing starts by itself; it takes effect when the jumps
    // button returns accepted.
    dlg->sSegundatecla = U("S");
    dlg->btnSaltosClick();
    for (int i = 0; i < 20 && dlg->isVisible(); ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

TEST_F(Semiabierta, PegarCopiarYSeleccionarVariable)
{
    Abrir("P5");
    // Tabs separate columns and CR LF ends a row. The second row stops after the code, to check
    // that a short row is accepted.
    TMisc::EscribirTextoPort(U("a1\t8\t10\tCuadro de texto\tNo\t3\tdesc\r\nb1\t9\r\n"));
    dlg->btnPegarClick();
    // Pasting keeps the case as it was.
    EXPECT_EQ(dlg->grid->Cells(1, 1), U("a1"));
    EXPECT_EQ(dlg->grid->Cells(7, 1), U("desc"));
    EXPECT_EQ(dlg->grid->Cells(0, 1), U("1"));
    EXPECT_EQ(dlg->grid->Cells(1, 2), U("b1"));
    EXPECT_EQ(dlg->grid->Cells(2, 2), U("9"));
    // The heading, two pasted rows and the blank one at the end.
    EXPECT_EQ(dlg->grid->RowCount(), 4);
    // Row 1, columns 1 to 7. The line number in column 0 stays out, so the copied text equals the
    // first pasted row.
    dlg->grid->SetSelection({1, 1, 7, 1});
    dlg->btnCopiarClick();
    EXPECT_EQ(TMisc::LeerTextoPort(), U("a1\t8\t10\tCuadro de texto\tNo\t3\tdesc\r\n"));
    // "Seleccionar variable" offers the question's fields of the open type.
    mensajes.mensajes.clear();
    dlg->ComboTipoAbierta->setCurrentIndex(1);
    QStringList sOfrecidos;
    // The replaced window records the names offered and returns its choice through sSeleccion in
    // the same map. EDAD is the question's one numeric field; P5 is categorical and DESPUES
    // alphanumeric.
    EstablecerAbridor(U("TFormSelVar"), [&](QWidget*, QVariantMap& p) {
        sOfrecidos = p.value(U("slNombres")).toStringList();
        p[U("sSeleccion")] = U("EDAD");
        return int(QDialog::Accepted);
    });
    dlg->btnSelVarClick();
    EXPECT_EQ(sOfrecidos, QStringList{U("EDAD")});
    // The chosen field lands in row 3, the blank row behind the two pasted ones.
    EXPECT_EQ(dlg->grid->Cells(1, 3), U("EDAD"));
    EXPECT_EQ(dlg->slVarAbiertas.last(), U("EDAD"));
    dlg->ComboTipoAbierta->setCurrentIndex(0);
    dlg->grid->SetRowCount(2);
    EstablecerAbridor(U("TFormSelVar"), nullptr);
    // None of that type (DESPUES is the only alphanumeric one besides none).
    V("DESPUES")->Tipo = tvFec;
    // DESPUES is now a date field, so no alphanumeric one is left to offer and a message appears
    // instead of the selection.
    dlg->btnSelVarClick();
    EXPECT_EQ(Textos(), QStringList{U("No existen variables abiertas en esta pregunta")});
    V("DESPUES")->Tipo = tvAlf;
}

TEST_F(Semiabierta, CambioDeTipoYCancelar)
{
    Ejemplo();
    Abrir("P5");
    int nArboles = 0;
    // Counts the calls that ask for both tree and list to be rebuilt.
    gEnlacesApp.CrearArbol = [&](bool fArbol, bool fLista) { nArboles += fArbol && fLista; };
    // The change of type reaches the field at once, without waiting for OK. Cancel therefore has
    // to restore the type, and the nine codes must still be there.
    dlg->ComboTipo->setCurrentIndex(1);
    EXPECT_EQ(V("P5")->Tipo, tvMul);
    EXPECT_EQ(nArboles, 1);
    EXPECT_EQ(dlg->grid->Cells(1, 1), U("OTRO1"));
    dlg->btnCancelarClick();
    EXPECT_EQ(V("P5")->Tipo, tvCatNom);
    EXPECT_EQ(V("P5")->Codigos->Count(), 9);
}

TEST_F(Semiabierta, ConvertirDesdeElDialogoDelCampo)
{
    // Takes the blank away, so P5 is an ordinary field again and the mark seen later comes from
    // the conversion.
    V("P5")->sVarAbiertas.clear();
    mensajes.Responder(nResSi);
    bool fSemi = false;
    // Runs the field dialog: opens it and presses its conversion button, whose question gets the
    // yes queued above.
    EstablecerEjecutorModal([&](QDialog& d) {
        d.open();
        if (auto* b = d.findChild<QPushButton*>(U("btnSemiabierta"))) b->click();
        return d.result();
    });
    // The semi-open dialog is reached through its opener, after the field dialog closed.
    EstablecerAbridor(U("TFormPropsSemiabierta"), [&](QWidget* padre, QVariantMap& p) {
        // Removes this replacement first, so that the AbrirDialogo below reaches the registered
        // dialog and not this function again. The executor is then changed for one that inspects
        // the semi-open dialog.
        ReiniciarAbridores();
        EstablecerEjecutorModal([&](QDialog& d) {
            auto* s = qobject_cast<TFormPropsSemiabierta*>(&d);
            if (!s) return int(QDialog::Rejected);
            fSemi = true;
            EXPECT_EQ(V("P5")->sVarAbiertas, U(" "));
            EXPECT_FALSE(s->btnCancelar->isEnabled());
            EXPECT_TRUE(s->ChkIntegrada->isChecked());
            return int(QDialog::Rejected);
        });
        return AbrirDialogo(U("TFormPropsSemiabierta"), padre, p);
    });
    QVariantMap p{{U("nVar"), nP5}};
    AbrirDialogo(U("TFormPropsVar"), nullptr, p);
    EXPECT_TRUE(fSemi);
}

// The stored method as the list shows it, and what showing writes back.
TEST_F(Semiabierta, MetodoMostradoYGuardado)
{
    // A stored method, the entry the list must show for it, and the method and submethod left in
    // the field afterwards.
    struct Caso {
        TTipoVar tipo;
        bool fCodigos;
        int nMetodo, nSub;
        bool fBotones;
        const char* sElegido;
        int nMetodoFin, nSubFin;
        bool fTextoExtra;
    };
    // The same number means different things by type: 2 is a drop-down list for single choice and
    // a plain list for multiple. Combinations that do not fit are normalised: multiple 3/0 and
    // single choice without codes both become a text box, 0/0, and 2/3 loses its submethod.
    const Caso casos[] = {
        {tvCatNom, true, 0, 1, false, "Cuadro de texto", 0, 1, true},
        {tvCatNom, true, 1, 1, false, "Botones de radio", 1, 1, false},
        {tvCatNom, true, 1, 2, true, "Botones", 1, 2, true},
        {tvCatNom, true, 2, 3, false, "Lista desplegable", 2, 0, false},
        {tvCatNom, true, 3, 0, false, "Lista", 3, 0, false},
        {tvCatNom, false, 1, 0, false, "Cuadro de texto", 0, 0, false},
        {tvMul, true, 1, 3, false, "Botones de check", 1, 3, true},
        {tvMul, true, 2, 0, false, "Lista", 2, 0, false},
        {tvMul, true, 3, 0, false, "Cuadro de texto", 0, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.sElegido) + " " + std::to_string(c.nMetodo) + "/" + std::to_string(c.nSub));
        TVariableQue* v = V("P5");
        v->Tipo = c.tipo;
        if (!c.fCodigos) v->Codigos->Clear();
        v->Metodo = c.nMetodo;
        v->SubMetodo = c.nSub;
        v->fBotones = c.fBotones;
        Abrir("P5");
        EXPECT_EQ(dlg->ComboMetodo->currentText(), U(c.sElegido));
        EXPECT_EQ(dlg->ChkTextoExtra->isChecked(), c.fTextoExtra);
        // Cancel does not bring the old method back: filling the dialog has already written the
        // normalised one before the backup was copied.
        dlg->btnCancelarClick();
        EXPECT_EQ(V("P5")->Metodo, c.nMetodoFin);
        EXPECT_EQ(V("P5")->SubMetodo, c.nSubFin);
        // Puts the nine codes back, since the next rows of the table need them.
        if (!c.fCodigos)
            for (int i = 1; i <= 9; ++i) NuevoCodigo(nP5, QStringLiteral("c%1").arg(i), QString::number(i));
    }
}

// "Ocultar" and "Habilitar" are marked by the conditions the field has.
TEST_F(Semiabierta, MarcasDeOcultarYHabilitar)
{
    Abrir("P5");
    // Mark 2 stands for no condition.
    EXPECT_EQ(dlg->btnOcultar->Tag(), 2);
    EXPECT_EQ(dlg->btnHabilitar->Tag(), 2);
    // An Oculta object with an empty condition is enough for mark 1: its presence counts, not its
    // text.
    V("P5")->Oculta = std::make_unique<TExpComp>();
    V("P5")->Habil = std::make_unique<TExpComp>();
    V("P5")->Habil->sCondicion = U("EDAD>1");
    Abrir("P5");
    EXPECT_EQ(dlg->btnOcultar->Tag(), 1);
    EXPECT_EQ(dlg->btnHabilitar->Tag(), 1);
    EXPECT_EQ(dlg->sCondHabil, U("EDAD>1"));
}

// The help text goes to the HTML editor as a script literal would carry it.
TEST_F(Semiabierta, AyudaAlEditorHtml)
{
    QString sRecibido, sClase;
    // Records what the editor receives, then empties the text and returns true, as if the user had
    // deleted it and accepted.
    gEnlacesApp.EditarHTML = [&](QString& s, const QString& c) {
        sRecibido = s;
        sClase = c;
        s.clear();
        return true;
    };
    // Holds both kinds of line end. CR LF must give one break, not two, the lone LF one as well,
    // and the quotes get a backslash.
    V("P5")->GuardaAyuda(gEdicion.nIdiomaEdicion, U("a \"b\"\r\nc\nd"));
    V("P5")->sClase = U("cls");
    Abrir("P5");
    dlg->btnAyudaVarClick();
    EXPECT_EQ(sRecibido, U("a \\\"b\\\"<br>c<br>d"));
    EXPECT_EQ(sClase, U("cls"));
    // The accepted empty text has been stored straight in the field, with no OK in the dialog.
    EXPECT_TRUE(V("P5")->RetornaAyuda(gEdicion.nIdiomaEdicion).isEmpty());
}
