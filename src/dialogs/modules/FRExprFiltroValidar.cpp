/*
 * Composes one wildcard condition from typed text, field names and operator buttons, with a kind
 * and a message beside it. The operator buttons and the field list append to the end of
 * EditFiltro, and the user can edit the text freely in between. The condition itself is not parsed
 * here: btnAceptarClick checks that a non-empty one has a kind and a message. The field list is
 * created empty, so whoever opens the form fills it first.
 */
#include "dialogs/modules/FRExprFiltroValidar.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "dialogs/modules/PanelBotones.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

TFormExprFiltroValidar::TFormExprFiltroValidar(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormExprFiltroValidar"));
    setWindowTitle(Tr("Generador de condiciones"));
    PonerFondoDialogo(this);
    auto nombrar = [](QWidget* w, const char* s) { w->setObjectName(QString::fromLatin1(s)); };
    auto* lay = new QVBoxLayout(this);
    auto* layArriba = new QHBoxLayout;
    auto* gbVars = new QGroupBox(Tr("Variables"), this);
    nombrar(gbVars, "GroupBoxVariables");
    auto* layVars = new QVBoxLayout(gbVars);
    listboxVar = new QListWidget(gbVars);
    nombrar(listboxVar, "listboxVar");
    listboxVar->setMinimumSize(150, 200);
    layVars->addWidget(listboxVar);
    layArriba->addWidget(gbVars);
    btnSubCod = new QPushButton(QString(), this);
    nombrar(btnSubCod, "btnSubCod");
    btnSubCod->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    btnSubCod->setFixedWidth(32);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a line edit
    // could then press this one and append a field name.
    btnSubCod->setAutoDefault(false);
    layArriba->addWidget(btnSubCod, 0, Qt::AlignVCenter);

    auto* layDer = new QVBoxLayout;
    auto* gbExpr = new QGroupBox(Tr("Expresión lógica"), this);
    nombrar(gbExpr, "GroupBoxExpresion");
    auto* layExpr = new QVBoxLayout(gbExpr);
    EditFiltro = new QLineEdit(gbExpr);
    nombrar(EditFiltro, "EditFiltro");
    EditFiltro->setMinimumWidth(380);
    layExpr->addWidget(EditFiltro);
    auto* layOps = new QHBoxLayout;
    btnY = new QPushButton(Tr(" Y "), gbExpr);
    nombrar(btnY, "btnY");
    btnO = new QPushButton(Tr(" O "), gbExpr);
    nombrar(btnO, "btnO");
    btnNo = new QPushButton(Tr(" NO "), gbExpr);
    nombrar(btnNo, "btnNo");
    for (QPushButton* b : {btnY, btnO, btnNo}) {
        b->setAutoDefault(false);
        layOps->addWidget(b);
    }
    layOps->addStretch();
    layExpr->addLayout(layOps);
    auto* labAyuda = new QLabel(
        Tr("Escriba la condición de forma genérica, usando el comodín # para que complete el nombre de la variable. "
           "El sistema construirá la condición adecuada para cada entrada. Por ejmplo P1_#=1 Y NO P2_#=7. El texto # "
           "será sustituido por nombres de variables del cuestionario."),
        gbExpr);
    nombrar(labAyuda, "LabelAyuda");
    labAyuda->setWordWrap(true);
    layExpr->addWidget(labAyuda);
    layDer->addWidget(gbExpr);
    auto* layTipo = new QHBoxLayout;
    auto* labTipo = new QLabel(Tr("Tipo"), this);
    nombrar(labTipo, "LabelTipo");
    ComboTipo = new QComboBox(this);
    nombrar(ComboTipo, "ComboTipo");
    ComboTipo->addItems({Tr("Duro"), Tr("Blando")});
    // No kind is preselected. Index -1 is what btnAceptarClick tests for, so a condition needs a
    // deliberate choice of 0 or 1.
    ComboTipo->setCurrentIndex(-1);
    layTipo->addWidget(labTipo);
    layTipo->addWidget(ComboTipo);
    layTipo->addStretch();
    layDer->addLayout(layTipo);
    auto* layMsg = new QHBoxLayout;
    auto* labMsg = new QLabel(Tr("Mensaje"), this);
    nombrar(labMsg, "LabelMensaje");
    Edtmsg = new QLineEdit(this);
    nombrar(Edtmsg, "Edtmsg");
    layMsg->addWidget(labMsg);
    layMsg->addWidget(Edtmsg, 1);
    layDer->addLayout(layMsg);
    layDer->addStretch();
    layArriba->addLayout(layDer, 1);
    lay->addLayout(layArriba, 1);
    lay->addWidget(PanelBotones(this, btnAyuda, btnAceptar, btnCancelar));

    // Adds at the end of the text, wherever the cursor is. The lambda captures only this, so the
    // copies held by the three connections stay valid after the constructor returns.
    auto anadir = [this](const QString& s) { EditFiltro->setText(EditFiltro->text() + s); };
    // The blanks around the operator keep it apart from its terms: "P1_#=1" becomes "P1_#=1 Y ",
    // ready for the next field name.
    connect(btnY, &QPushButton::clicked, this, [anadir] { anadir(Tr(" Y ")); });
    connect(btnO, &QPushButton::clicked, this, [anadir] { anadir(Tr(" O ")); });
    connect(btnNo, &QPushButton::clicked, this, [anadir] { anadir(Tr(" NO ")); });
    // The slot takes no arguments, so Qt drops the clicked flag here and the double-clicked item
    // below; the method reads the list's current item itself.
    connect(btnSubCod, &QPushButton::clicked, this, &TFormExprFiltroValidar::listboxVarDblClick);
    connect(listboxVar, &QListWidget::itemDoubleClicked, this, &TFormExprFiltroValidar::listboxVarDblClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormExprFiltroValidar::btnAceptarClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormExprFiltroValidar::btnAyudaClick);
}

void TFormExprFiltroValidar::listboxVarDblClick()
{
    const QListWidgetItem* it = listboxVar->currentItem();
    // An item can be current without being selected, so both are tested; with nothing selected the
    // arrow button does nothing.
    if (it && it->isSelected()) EditFiltro->setText(EditFiltro->text() + it->text());
}

void TFormExprFiltroValidar::btnAceptarClick()
{
    // An empty condition skips both tests and is accepted, so the caller can get an accepted form
    // with no condition in it.
    if (!EditFiltro->text().isEmpty() && ComboTipo->currentIndex() < 0)
        return MostrarMensajeAviso(Tr("Seleccione un valor para Tipo"), windowTitle());
    if (!EditFiltro->text().isEmpty() && Edtmsg->text().isEmpty())
        return MostrarMensajeAviso(Tr("Introduzca el mensaje a mostrar"), windowTitle());
    accept();
}

void TFormExprFiltroValidar::btnAyudaClick() { MostrarAyuda(10207); }
