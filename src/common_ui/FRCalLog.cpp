/*
 * Sets up the shared expression assistant for conditions, adding comparison and logical keys and a
 * button that writes a test on the selected codes. That button gathers the codes' values and
 * passes the resulting text to Insertar. OK evaluates a translated copy of the condition but hands
 * on the text as the user wrote it.
 */
#include "common_ui/FRCalLog.h"
#include "expr/TEvaluador.h"

#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "platform/TPngBitBtn.h"

#include <QListWidget>
#include <QStyle>

namespace {

constexpr TTeclaAsistente aTeclas[] = {
    {"btn7", "7", false, 0, 0},      {"btn8", "8", false, 0, 1},         {"btn9", "9", false, 0, 2},
    {"btnMas", " + ", false, 0, 3},  {"btnAbrePar", "(", false, 0, 4},   {"btnCierraPar", ")", false, 0, 5},
    {"btn4", "4", false, 1, 0},      {"btn5", "5", false, 1, 1},         {"btn6", "6", false, 1, 2},
    {"btnMenos", " - ", false, 1, 3}, {"btnComillas1", "\"", false, 1, 4}, {"btnComillas2", "\"", false, 1, 5},
    {"btn1", "1", false, 2, 0},      {"btn2", "2", false, 2, 1},         {"btn3", "3", false, 2, 2},
    {"btnPor", " * ", false, 2, 3},  {"btnIntervalo", "_", false, 2, 4}, {"btnIgual", "=", false, 2, 5},
    {"btn0", "0", false, 3, 0},      {"btnSepDec", ".", false, 3, 1},    {"btnSepLis", ",", false, 3, 2},
    {"btnDiv", " / ", false, 3, 3},  {"btnMenor", "<", false, 3, 4},     {"btnMayor", ">", false, 3, 5},
    {"btnPot", " ^ ", false, 4, 0},  {"btnMenorIgual", "<=", false, 4, 1}, {"btnY", " Y ", true, 4, 2},
    {"btnO", " O ", true, 4, 3},     {"btnNo", " NO ", true, 4, 4},
};

constexpr TDisenoAsistente dDiseno = {
    "formCalLog", "Asistente de condiciones lógicas", "MemoExpLog", "Expresión lógica", 4096, true,
    aTeclas,      int(std::size(aTeclas)),
};

}   // namespace

TformCalLog::TformCalLog(QWidget* formPadre, const QString& sTexto)
    : TAsistenteExpresion(formPadre, sTexto, dDiseno), MemoExpLog(Memo)
{
    btnSubCod = NuevoBotonImagen("btnSubCod", QStyle::SP_ArrowUp);
    connect(btnSubCod, &QPushButton::clicked, this, [this] { btnSubCodClick(); });
}

void TformCalLog::btnSubCodClick()
{
    if (CampoSeleccionado() < 0) return;
    QStringList slValores;
    // Values are taken in list order, whatever the order of selection, and from each item's user
    // data, not its visible text.
    for (int i = 0; i < listboxCod->count(); ++i)
        if (listboxCod->item(i)->isSelected()) slValores.append(listboxCod->item(i)->data(Qt::UserRole).toString());
    // With no code selected nothing is inserted.
    if (slValores.isEmpty()) return;
    const QString s = TextoCodigos(listboxVar->currentItem()->text(), slValores);
    Insertar(s);
}

void TformCalLog::btnAceptarClick()
{
    const QString sTexto = MemoExpLog->toPlainText();
    bool fResul = false;
    // The operators are turned from the interface language into Spanish for the evaluation. Only
    // success counts: a condition that evaluates to false is accepted too, as fResul is not looked
    // at. With fEvalAce off, neither step runs and any text passes.
    if (fEvalAce && !EvaluaCondicion(TraducirOperadores(sTexto, IdiomaInterfazConfig(), QStringLiteral("es")), fResul)) {
        Rechazar(Tr("La expresión lógica no es correcta"), Tr("Expresión lógica"));
        return;
    }
    Aceptar(sTexto);
}
