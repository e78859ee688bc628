/*
 * Sets up the shared expression assistant as an arithmetic calculator, with its own keypad and
 * texts. A double-clicked code goes through TextoValorCodigo to Insertar, and OK evaluates the
 * text before handing it to Aceptar.
 */
#include "common_ui/FRCalAri.h"
#include "expr/TEvaluador.h"

#include "common/Traduccion.h"

#include <QListWidget>

namespace {

constexpr TTeclaAsistente aTeclas[] = {
    {"btn7", "7", false, 0, 0},      {"btn8", "8", false, 0, 1},       {"btn9", "9", false, 0, 2},
    {"btnMas", " + ", false, 0, 3},  {"btnAbrePar", "(", false, 0, 4},
    {"btn4", "4", false, 1, 0},      {"btn5", "5", false, 1, 1},       {"btn6", "6", false, 1, 2},
    {"btnMenos", " - ", false, 1, 3}, {"btnCierraPar", ")", false, 1, 4},
    {"btn1", "1", false, 2, 0},      {"btn2", "2", false, 2, 1},       {"btn3", "3", false, 2, 2},
    {"btnPor", " * ", false, 2, 3},  {"btnPot", " ^ ", false, 2, 4},
    {"btn0", "0", false, 3, 0},      {"btnSepDec", ".", false, 3, 1},  {"btnSepLis", ",", false, 3, 2},
    {"btnDiv", " / ", false, 3, 3},
};

// The key count comes from the array, so it follows when keys are added or removed.
constexpr TDisenoAsistente dDiseno = {
    "formCalAri", "Calculadora aritmética", "MemoExpAri", "Expresión aritmética", 1024, false,
    aTeclas,      int(std::size(aTeclas)),
};

}   // namespace

TformCalAri::TformCalAri(QWidget* formPadre, int nNumVar, const QString& sTexto)
    : TAsistenteExpresion(formPadre, sTexto, dDiseno), MemoExpAri(Memo), nNumVarDes(nNumVar)
{
    connect(listboxCod, &QListWidget::itemDoubleClicked, this, [this] { listboxCodDblClick(); });
}

// The field that receives the value is left out; the base class decides on the others.
bool TformCalAri::OfreceCampo(int nNum) const { return nNum != nNumVarDes && TAsistenteExpresion::OfreceCampo(nNum); }

void TformCalAri::listboxCodDblClick()
{
    const QListWidgetItem* it = listboxCod->currentItem();
    if (CampoSeleccionado() < 0 || !it) return;
    const QString s = TextoValorCodigo(it->data(Qt::UserRole).toString());
    Insertar(s);
}

void TformCalAri::btnAceptarClick()
{
    const QString sTexto = MemoExpAri->toPlainText();
    double dResul = 0;
    // The text is tested as an assignment: "P1 + 2" is evaluated as "RESULT:=P1 + 2;". The number
    // in dResul is dropped, since only the text is accepted.
    if (!EvaluaExpAri(QStringLiteral("RESULT:=") + sTexto + QLatin1Char(';'), dResul)) {
        Rechazar(Tr("La expresión aritmética no es correcta"), Tr("Expresión aritmética"));
        return;
    }
    Aceptar(sTexto);
}
