/*
 * Lets the user write one generic condition on a single line, with # standing for a code's value.
 * The operator buttons, the code button and a double-click on a field all end in Anyadir, which
 * appends to EditFiltro. The text is neither parsed nor checked, and stays in EditFiltro for the
 * caller.
 */
#include "common_ui/FRExprFiltro.h"

#include "common_ui/AsistenteExpresion.h"
#include "common_ui/EstiloDialogos.h"
#include "common/Traduccion.h"
#include "platform/TPngBitBtn.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPushButton* NuevoBoton(QWidget* padre, const char* sNombre, const QString& sCaption)
{
    auto* b = new QPushButton(sCaption, padre);
    b->setObjectName(QLatin1String(sNombre));
    // Keeps Enter in EditFiltro from pressing an operator button.
    b->setAutoDefault(false);
    // The caption's width plus 14, but at least 40: a 20 pixel caption gives 40, a 50 pixel one
    // 64.
    b->setMinimumSize(std::max(40, b->fontMetrics().horizontalAdvance(b->text()) + 14), 26);
    return b;
}

}   // namespace

TFormExprFiltro::TFormExprFiltro(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormExprFiltro"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Tr("Expresión lógica"));
    PonerFondoDialogo(this);

    Label1 = new QLabel(
        Tr("Escriba la condición de forma genérica, sin particularizar para ningún código. El sistema construirá la "
           "condición adecuada para cada entrada. Por ejmplo P1=# Y NO P2=#. El texto # será sustituido por el valor "
           "del código en la fila de códigos donde se escriba la condición."),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);

    gbExpresion = new QGroupBox(Tr("Expresión lógica"), this);
    gbExpresion->setObjectName(QStringLiteral("gbExpresion"));
    EditFiltro = new QLineEdit(gbExpresion);
    EditFiltro->setObjectName(QStringLiteral("EditFiltro"));
    auto* lExp = new QVBoxLayout(gbExpresion);
    lExp->addWidget(EditFiltro);

    gbVariables = new QGroupBox(Tr("Variables"), this);
    gbVariables->setObjectName(QStringLiteral("gbVariables"));
    listboxVar = new QListWidget(gbVariables);
    listboxVar->setObjectName(QStringLiteral("listboxVar"));
    listboxVar->setMinimumHeight(160);
    auto* lVar = new QVBoxLayout(gbVariables);
    lVar->addWidget(listboxVar);
    connect(listboxVar, &QListWidget::itemDoubleClicked, this, [this] { listboxVarDblClick(); });

    btnY = NuevoBoton(this, "btnY", Tr(" Y "));
    btnO = NuevoBoton(this, "btnO", Tr(" O "));
    btnNo = NuevoBoton(this, "btnNo", Tr(" NO "));
    connect(btnY, &QPushButton::clicked, this, [this] { btnYClick(); });
    connect(btnO, &QPushButton::clicked, this, [this] { btnOClick(); });
    connect(btnNo, &QPushButton::clicked, this, [this] { btnNoClick(); });
    btnSubCod = new TPngBitBtn(this);
    btnSubCod->setObjectName(QStringLiteral("btnSubCod"));
    btnSubCod->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    btnSubCod->setAutoDefault(false);
    btnSubCod->setFixedSize(40, 26);
    connect(btnSubCod, &QPushButton::clicked, this, [this] { btnSubCodClick(); });
    auto* lBotones = new QVBoxLayout;
    // The casts give the braced list one element type; with mixed pointer types the loop would not
    // compile.
    for (QPushButton* b : {static_cast<QPushButton*>(btnY), btnO, btnNo, static_cast<QPushButton*>(btnSubCod)})
        lBotones->addWidget(b);
    lBotones->addStretch();

    // The strip comes with its buttons made; the members only keep pointers to them, and its panel
    // joins the layout below.
    const TBarraInferior barra = NuevaBarraInferior(this, 10207);
    btnAyuda = barra.btnAyuda;
    btnAceptar = barra.btnAceptar;
    btnCancelar = barra.btnCancelar;
    // OK goes straight to accept, so an empty condition is taken as well.
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);

    auto* medio = new QHBoxLayout;
    // The field list takes the spare width, and this row the spare height.
    medio->addWidget(gbVariables, 1);
    medio->addLayout(lBotones);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 0);
    l->addWidget(Label1);
    l->addWidget(gbExpresion);
    l->addLayout(medio, 1);
    l->addWidget(barra.Panel);
    resize(460, 420);
}

// Adds at the end wherever the cursor is; setText also moves the cursor there and clears the undo
// history.
void TFormExprFiltro::Anyadir(const QString& s) { EditFiltro->setText(EditFiltro->text() + s); }

// These texts go through the same Tr calls as the captions, so each button inserts the word it
// shows, in the interface language.
void TFormExprFiltro::btnYClick() { Anyadir(Tr(" Y ")); }
void TFormExprFiltro::btnOClick() { Anyadir(Tr(" O ")); }
void TFormExprFiltro::btnNoClick() { Anyadir(Tr(" NO ")); }

void TFormExprFiltro::btnSubCodClick()
{
    const QListWidgetItem* it = listboxVar->currentItem();
    // A current item need not be selected, so both are required. Field P1 gives "(P1=#)"; the
    // parentheses keep the test whole next to other operators, as in " NO (P1=#)".
    if (it && it->isSelected()) Anyadir(QLatin1Char('(') + it->text() + QStringLiteral("=#)"));
}
