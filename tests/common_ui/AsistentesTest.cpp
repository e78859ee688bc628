// The condition assistant and the arithmetic calculator: opening, the
// insertions of their buttons and lists, OK, help, fit and ways out, and
// their openers by class name.
#include "EstudioAsistentes.h"
#include "common_ui/DialogosExpresiones.h"
#include "common_ui/FRCalAri.h"
#include "common_ui/FRCalLog.h"
#include "expr/TablasCompilador.h"
#include "platform/TPngBitBtn.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "editing/RegistroVariables.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using Asistentes = TEstudioAsistentes;

// Returns the rows in order, with the tab that separates a code's text from its value.
QStringList Filas(const QListWidget* l)
{
    QStringList sl;
    for (int i = 0; i < l->count(); ++i) sl << l->item(i)->text();
    return sl;
}

// The caption must match exactly, blanks included, so " Y " is not "Y". Returns null when there is
// no such key; most callers use the result directly, so their caption has to exist.
QPushButton* Tecla(const TAsistenteExpresion& f, const QString& sCaption)
{
    for (QPushButton* b : f.Teclas)
        if (b->text() == sCaption) return b;
    return nullptr;
}

// The box holds sTexto with the cursor at the end.
void Escribir(TAsistenteExpresion& f, const QString& sTexto)
{
    // setPlainText leaves the cursor at the start, so without the next line insertions would go
    // before the text.
    f.Memo->setPlainText(sTexto);
    f.Memo->moveCursor(QTextCursor::End);
}

// Opens both windows on the fixture's study and checks the contents of their lists, their limits
// and their separators, then opens the condition assistant once more with no fields at all.
TEST_F(Asistentes, AbrirLlenaListasYSelecciona)
{
    TformCalLog log(nullptr, QStringLiteral("P1=1"));
    EXPECT_EQ(log.windowTitle(), "Asistente de condiciones lógicas");
    EXPECT_TRUE(log.fEvalAce);
    log.open();
    EXPECT_EQ(Filas(log.listboxVar), QStringList({"P1", "P2", "N1", "MI CAMPO"}));   // no virtual field
    // Each row carries the field's number as data, because skipped fields make the row differ from
    // the number.
    EXPECT_EQ(log.listboxVar->item(3)->data(Qt::UserRole).toInt(), nBlanco);
    EXPECT_EQ(log.listboxVar->item(0)->toolTip(), "Edad del entrevistado");
    EXPECT_EQ(log.CampoSeleccionado(), nP1);
    EXPECT_EQ(Filas(log.listboxCod), QStringList({"Uno\t1", "Dos\t2", "Tres\t3"}));
    EXPECT_EQ(log.listboxCod->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(log.MemoExpLog->objectName(), "MemoExpLog");
    EXPECT_EQ(log.MemoExpLog->Maximo(), 4096);
    // The whole text is selected on opening, so typing replaces it.
    EXPECT_EQ(log.MemoExpLog->textCursor().selectedText(), "P1=1");
    EXPECT_EQ(log.focusWidget(), log.MemoExpLog);
    EXPECT_EQ(log.btnSepDec->text(), ",");
    EXPECT_EQ(log.btnSepLis->text(), ";");
    const QStringList slFun = Filas(log.listboxFun);
    // One row for each template of the compiler's table. The comma is the decimal separator here,
    // so the arguments have to be shown with a semicolon.
    EXPECT_EQ(slFun.size(), TablasCompilador().ListaPlantillas.size());
    for (const QString& s : slFun) EXPECT_FALSE(s.contains(u',')) << s.toStdString();
    EXPECT_TRUE(slFun.contains(QStringLiteral("AÑOS(<Fecha>;<Fecha>)")));
    // P2 has no codes, so the list must be emptied and not keep those of P1.
    log.listboxVar->setCurrentRow(1);   // a click on another field refills the codes
    EXPECT_TRUE(Filas(log.listboxCod).isEmpty());
    log.listboxVar->setCurrentRow(3);
    EXPECT_EQ(Filas(log.listboxCod), QStringList({"Sí\t1"}));
    log.reject();

    // Switches the decimal separator to a point while it is in scope, so it has to come before the
    // calculator is built. The list separator stays a semicolon.
    TFormatoTemporal punto(u'.');
    TformCalAri ari(nullptr, nN1, QStringLiteral("N1+1"));
    EXPECT_EQ(ari.windowTitle(), "Calculadora aritmética");
    ari.open();
    EXPECT_EQ(Filas(ari.listboxVar), QStringList({"P1", "P2", "MI CAMPO"}));   // not the field it computes
    // A condition can take several codes at once, but the calculator takes one value at a time.
    EXPECT_EQ(ari.listboxCod->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(ari.MemoExpAri->objectName(), "MemoExpAri");
    EXPECT_EQ(ari.MemoExpAri->Maximo(), 1024);
    EXPECT_EQ(ari.btnSepDec->text(), ".");
    EXPECT_EQ(ari.btnSepLis->text(), ";");
    EXPECT_EQ(ari.Teclas.size(), 19);
    // The calculator has no logical operators among its keys, nor the button that inserts a group
    // of codes.
    EXPECT_EQ(Tecla(ari, " Y "), nullptr);
    EXPECT_EQ(ari.findChild<QWidget*>(QStringLiteral("btnSubCod")), nullptr);
    ari.reject();

    // Leaves no fields registered: the window must still open, with -1 as the selected field.
    CreaRegistros();
    TformCalLog vacio(nullptr, QString());
    vacio.open();
    EXPECT_EQ(vacio.listboxVar->count(), 0);
    EXPECT_EQ(vacio.CampoSeleccionado(), -1);
    EXPECT_EQ(vacio.listboxCod->count(), 0);
    vacio.reject();
}

// Each key inserts its caption at the cursor and returns the focus to the box. An insertion that
// would pass the box's limit must not make the text longer.
TEST_F(Asistentes, TeclasInsertanSuCaption)
{
    TformCalLog log(nullptr, QString());
    log.open();
    EXPECT_EQ(log.Teclas.size(), 29);
    Escribir(log, QStringLiteral("P1=1"));
    log.TeclaClick(Tecla(log, " Y "));
    EXPECT_EQ(log.MemoExpLog->toPlainText(), "P1=1 Y ");
    Tecla(log, " NO ")->click();
    Tecla(log, "\"")->click();
    Tecla(log, "<=")->click();
    log.btnSepDec->click();
    // Two blanks between Y and NO, because each caption brings its own on both sides.
    EXPECT_EQ(log.MemoExpLog->toPlainText(), "P1=1 Y  NO \"<=,");
    EXPECT_EQ(log.focusWidget(), log.MemoExpLog);
    // The caption is read at the moment of the click and upper-cased, so " ou " goes in as " OU ".
    Tecla(log, " O ")->setText(QStringLiteral(" ou "));   // a caption of another interface language
    Tecla(log, " ou ")->click();
    EXPECT_TRUE(log.MemoExpLog->toPlainText().endsWith(" OU "));
    // 4093 characters and the three of " Y " reach the limit of 4096 exactly; the next key adds
    // nothing.
    Escribir(log, QString(4093, u'1'));
    Tecla(log, " Y ")->click();
    EXPECT_EQ(log.MemoExpLog->toPlainText().size(), 4096);
    Tecla(log, "1")->click();
    EXPECT_EQ(log.MemoExpLog->toPlainText().size(), 4096);
    log.reject();

    TformCalAri ari(nullptr, -1, QString());
    ari.open();
    // The calculator inserts the caption as it stands, without upper-casing it.
    Tecla(ari, " + ")->setText(QStringLiteral(" mas "));
    Tecla(ari, " mas ")->click();
    EXPECT_EQ(ari.MemoExpAri->toPlainText(), " mas ");
    // The same edge at the calculator's limit: 1021 and 3 make 1024, and then "(" is refused.
    Escribir(ari, QString(1021, u'1'));
    Tecla(ari, " * ")->click();
    EXPECT_EQ(ari.MemoExpAri->toPlainText().size(), 1024);
    Tecla(ari, "(")->click();
    EXPECT_EQ(ari.MemoExpAri->toPlainText().size(), 1024);
    ari.reject();

    // a longer text handed in (a 4,096-character cell) is shown whole and cannot grow
    TformCalAri largo(nullptr, -1, QString(4096, u'1'));
    largo.open();
    EXPECT_EQ(largo.MemoExpAri->toPlainText().size(), 4096);
    // Drops the selection made on opening; otherwise the key would replace the whole text instead
    // of trying to add to it.
    largo.MemoExpAri->moveCursor(QTextCursor::End);
    Tecla(largo, "1")->click();
    // Typing has to meet the same limit as the window's own keys.
    QTest::keyClick(largo.MemoExpAri, Qt::Key_2);
    EXPECT_EQ(largo.MemoExpAri->toPlainText(), QString(4096, u'1'));
    largo.reject();
}

// Double-clicks insert the selected field, function or code; a handler whose list has nothing
// selected must leave the box as it is.
TEST_F(Asistentes, ListasInsertanCamposFuncionesYCodigos)
{
    TformCalLog log(nullptr, QString());
    log.open();
    log.listboxVarDblClick();
    EXPECT_EQ(log.MemoExpLog->toPlainText(), "P1");
    // A name with a blank is put in quotes, so the expression can read it as one field.
    log.listboxVar->setCurrentRow(3);
    log.listboxVarDblClick();
    EXPECT_EQ(log.MemoExpLog->toPlainText(), "P1\"MI CAMPO\"");
    log.listboxFun->setCurrentRow(0);
    Escribir(log, QString());
    log.listboxFunDblClick();
    // Only the start of the template goes in, up to its opening parenthesis, ready for the
    // arguments.
    EXPECT_EQ(log.MemoExpLog->toPlainText(), TextoFuncion(log.listboxFun->item(0)->text()));
    EXPECT_TRUE(log.MemoExpLog->toPlainText().endsWith(u'('));

    // the codes button: the selected field's name and the selected codes' values
    Escribir(log, QString());
    log.listboxVar->setCurrentRow(0);
    // Rows 0 and 2 are selected, so their values 1 and 3 are joined with the list separator inside
    // the parentheses.
    log.listboxCod->item(0)->setSelected(true);
    log.listboxCod->item(2)->setSelected(true);
    log.btnSubCod->click();
    EXPECT_EQ(log.MemoExpLog->toPlainText(), "P1=(1;3)");
    Escribir(log, QString());
    log.listboxVar->setCurrentRow(3);
    log.listboxCod->item(0)->setSelected(true);
    log.btnSubCodClick();
    EXPECT_EQ(log.MemoExpLog->toPlainText(), "\"MI CAMPO\"=(1)");
    // no code selected, no field selected: nothing
    Escribir(log, QStringLiteral("X"));
    log.listboxCod->clearSelection();
    log.btnSubCodClick();
    log.listboxVar->setCurrentRow(-1);
    log.listboxVarDblClick();
    log.btnSubCodClick();
    EXPECT_EQ(log.MemoExpLog->toPlainText(), "X");
    // the field rule counts the name before quoting, the box keeps its limit
    log.listboxVar->setCurrentRow(3);
    // MI CAMPO has 8 characters, 10 with its quotes. After 4088 it would reach 4098, so nothing
    // goes in, not even a part; after 4086 it ends at 4096 exactly.
    Escribir(log, QString(4088, u'1'));
    log.listboxVarDblClick();
    EXPECT_EQ(log.MemoExpLog->toPlainText().size(), 4088);
    Escribir(log, QString(4086, u'1'));
    log.listboxVarDblClick();
    EXPECT_EQ(log.MemoExpLog->toPlainText().size(), 4096);
    log.reject();

    // the calculator: a double-click on a code inserts its value, over the selection
    TformCalAri ari(nullptr, -1, QStringLiteral("N1+9"));
    ari.open();
    QTextCursor c = ari.MemoExpAri->textCursor();
    // Selects only the 9 of "N1+9". The value 3 of the third code takes its place and the cursor
    // ends after it, at 4.
    c.setPosition(3);
    c.setPosition(4, QTextCursor::KeepAnchor);
    ari.MemoExpAri->setTextCursor(c);
    ari.listboxCod->setCurrentRow(2);
    ari.listboxCodDblClick();
    EXPECT_EQ(ari.MemoExpAri->toPlainText(), "N1+3");
    EXPECT_EQ(ari.MemoExpAri->textCursor().position(), 4);
    // With no field selected, neither the code list nor the field list inserts anything.
    ari.listboxVar->setCurrentRow(-1);
    ari.listboxCodDblClick();
    ari.listboxVarDblClick();
    EXPECT_EQ(ari.MemoExpAri->toPlainText(), "N1+3");
    ari.reject();
}

// The button works like the backspace key: it removes the selection if there is one, otherwise the
// character before the cursor, and does nothing at the start of the text.
TEST_F(Asistentes, BotonBorrar)
{
    TformCalLog log(nullptr, QStringLiteral("P1=12"));
    log.open();
    log.btnBorrar->click();   // all selected on opening
    EXPECT_EQ(log.MemoExpLog->toPlainText(), "");
    Escribir(log, QStringLiteral("P1=12"));
    // textCursor() returns a copy, so each move has to be handed back with setTextCursor to take
    // effect.
    QTextCursor c = log.MemoExpLog->textCursor();
    c.setPosition(0);
    log.MemoExpLog->setTextCursor(c);
    log.btnBorrarClick();
    EXPECT_EQ(log.MemoExpLog->toPlainText(), "P1=12");
    // With the cursor after "P1" the 1 is removed, leaving "P=12" and the cursor at 1.
    c.setPosition(2);
    log.MemoExpLog->setTextCursor(c);
    log.btnBorrarClick();
    EXPECT_EQ(log.MemoExpLog->toPlainText(), "P=12");
    EXPECT_EQ(log.MemoExpLog->textCursor().position(), 1);
    EXPECT_EQ(log.focusWidget(), log.MemoExpLog);
    log.reject();
}

// OK evaluates the text first. A refusal warns, keeps the window open with the focus in the box
// and leaves sTexEdi as it was; only an accepted text is stored there.
TEST_F(Asistentes, AceptarDelAsistente)
{
    TformCalLog log(nullptr, QString());
    log.open();
    // An arithmetic expression is not a condition, and neither is an empty text.
    for (const char* s : {"P1+1", ""}) {
        Escribir(log, QString::fromUtf8(s));
        log.btnAceptar->click();
        EXPECT_TRUE(log.isVisible()) << s;
        EXPECT_EQ(log.focusWidget(), log.MemoExpLog);
    }
    ASSERT_EQ(registro.mensajes.size(), 2);
    for (const TMensaje& m : registro.mensajes) {
        EXPECT_EQ(m.nTipo, unsigned(nMsgAviso));
        EXPECT_EQ(m.sTexto, "La expresión lógica no es correcta");
        EXPECT_EQ(m.sCaption, "Expresión lógica");
    }
    EXPECT_EQ(log.sTexEdi, "");
    Escribir(log, QStringLiteral("P1=1"));
    log.btnAceptarClick();
    EXPECT_EQ(log.result(), QDialog::Accepted);
    EXPECT_EQ(log.sTexEdi, "P1=1");

    // the words of the interface language are evaluated as Spanish and kept as shown
    IdiomaInterfaz("en");
    TformCalLog en(nullptr, QStringLiteral("P1=1 AND P2=2"));
    en.open();
    en.btnAceptarClick();
    EXPECT_EQ(en.result(), QDialog::Accepted);
    EXPECT_EQ(en.sTexEdi, "P1=1 AND P2=2");

    TformCalLog sinEvaluar(nullptr, QStringLiteral("P1+"));
    // With fEvalAce false even the incomplete "P1+" is accepted, and the message count below stays
    // at the two from the start.
    sinEvaluar.fEvalAce = false;
    sinEvaluar.open();
    sinEvaluar.btnAceptarClick();
    EXPECT_EQ(sinEvaluar.result(), QDialog::Accepted);
    EXPECT_EQ(sinEvaluar.sTexEdi, "P1+");
    EXPECT_EQ(registro.mensajes.size(), 2);
}

// The mirror case of the condition assistant: here the condition "P1=1" is refused and the sum
// "P1+1" is accepted. After the refusal sTexEdi still holds the text handed in.
TEST_F(Asistentes, AceptarDeLaCalculadora)
{
    TformCalAri ari(nullptr, nN1, QStringLiteral("P1=1"));
    ari.open();
    ari.btnAceptarClick();
    EXPECT_TRUE(ari.isVisible());
    EXPECT_EQ(ari.focusWidget(), ari.MemoExpAri);
    ASSERT_EQ(registro.mensajes.size(), 1);
    EXPECT_EQ(registro.mensajes[0].nTipo, unsigned(nMsgAviso));
    EXPECT_EQ(registro.mensajes[0].sTexto, "La expresión aritmética no es correcta");
    EXPECT_EQ(registro.mensajes[0].sCaption, "Expresión aritmética");
    EXPECT_EQ(ari.sTexEdi, "P1=1");
    Escribir(ari, QStringLiteral("P1+1"));
    ari.btnAceptar->click();
    EXPECT_EQ(ari.result(), QDialog::Accepted);
    EXPECT_EQ(ari.sTexEdi, "P1+1");
}

TEST_F(Asistentes, AyudaAjusteYSalidas)
{
    // Fills the field list with many long names, so the fit and the ways out are tested on crowded
    // windows.
    for (int i = 0; i < 120; ++i)
        NuevaVariable(QStringLiteral("CAMPO_CON_NOMBRE_BASTANTE_LARGO_%1").arg(i), tvCatNom, true);
    TformCalLog log(nullptr, QStringLiteral("P1=1"));
    TformCalAri ari(nullptr, -1, QStringLiteral("P1+1"));
    // The casts give both pointers the base type, so one loop can test the two windows through
    // their common members.
    for (TAsistenteExpresion* f : {static_cast<TAsistenteExpresion*>(&log), static_cast<TAsistenteExpresion*>(&ari)}) {
        f->open();
        EXPECT_EQ(TextosQueNoCaben(f), QStringList()) << f->objectName().toStdString();
        EXPECT_EQ(f->btnAceptar->text(), "&Aceptar");
        EXPECT_EQ(f->btnCancelar->text(), "&Cancelar");
        EXPECT_EQ(f->btnAyuda->toolTip(), "Ayuda");
        f->btnAyuda->click();
        EXPECT_EQ(f->ACAyuda->shortcut(), QKeySequence(Qt::Key_F1));
        f->ACAyuda->trigger();
        f->btnCancelar->click();
        EXPECT_EQ(f->result(), QDialog::Rejected);
        // Runs after the window has already been cancelled once, so it must also be able to open
        // and close again.
        EXPECT_EQ(SalidasQueFallan(f), QStringList()) << f->objectName().toStdString();
    }
    // Each window asks for help twice, by its button and by the F1 action, which makes four
    // messages.
    ASSERT_EQ(registro.mensajes.size(), 4);
    for (const TMensaje& m : registro.mensajes) EXPECT_TRUE(m.sTexto.contains("10035")) << m.sTexto.toStdString();
}

// Opens the windows by class name, with their properties passed in a map that also brings the
// result back.
TEST_F(Asistentes, AbiertosPorSuClase)
{
    RegistrarDialogosExpresiones();
    for (const char* s : {"TformCalLog", "TformCalAri", "TFormExprFiltro"}) EXPECT_TRUE(DialogoRegistrado(s)) << s;
    QStringList slVistos;
    // Takes the place of the modal loop, which would wait for a user. It notes the window's name,
    // text and number of fields, adds "+1" to the text and presses OK.
    EstablecerEjecutorModal([&](QDialog& d) {
        QDialog* dlg = &d;
        auto* f = qobject_cast<TAsistenteExpresion*>(dlg);
        if (!f) return int(QDialog::Rejected);
        f->open();
        slVistos << f->objectName() + u':' + f->Memo->toPlainText() + u':' + QString::number(f->listboxVar->count());
        Escribir(*f, f->Memo->toPlainText() + QStringLiteral("+1"));
        f->btnAceptarClick();
        // If OK is refused the window is still open and result() is still Rejected, which is what
        // the caller then receives.
        return f->result();
    });
    QVariantMap p{{"sTexEdi", "P1"}, {"fEvalAce", false}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TformCalLog"), nullptr, p), QDialog::Accepted);
    EXPECT_EQ(p.value("sTexEdi").toString(), "P1+1");   // not evaluated
    // Without fEvalAce the text is evaluated, and "P1+1" is no condition, so the opening ends in a
    // rejection.
    QVariantMap q{{"sTexEdi", "P1"}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TformCalLog"), nullptr, q), QDialog::Rejected);
    EXPECT_EQ(q.value("sTexEdi").toString(), "P1");   // refused: nothing changes
    // nNumVarDes is the field being computed. It is left out of the list, so the calculator shows
    // 3 fields below where the assistant shows 4.
    QVariantMap r{{"sTexEdi", "N1"}, {"nNumVarDes", nN1}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TformCalAri"), nullptr, r), QDialog::Accepted);
    EXPECT_EQ(r.value("sTexEdi").toString(), "N1+1");
    EXPECT_EQ(slVistos, QStringList({"formCalLog:P1:4", "formCalLog:P1:4", "formCalAri:N1:3"}));
}

}   // namespace
