/*
 * Builds the dialog that asks for a deletion pattern and turns the typed text into terms when it
 * is accepted. The parsing is left to TDisenoCuotas::LeerPatron, and the dialog itself deletes
 * nothing. The caller reads terminos once the dialog has closed as accepted.
 */
#include "dialogs/logic/quotas/FRBorraCuotas.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "dialogs/logic/quotas/DisenoCuotas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormBorraCuotas::TFormBorraCuotas(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormBorraCuotas"));
    setWindowTitle(Tr("Borrado de cuotas"));
    PonerFondoDialogo(this);
    resize(520, 240);
    auto* raiz = new QVBoxLayout(this);
    Label1 = new QLabel(
        Tr("Escriba la condición de forma genérica, sin particularizar para ninguna cuota. El sistema elegirá aquellas "
           "cuotas que tengan la misma estructura fija que la escrita. Por ejemplo, si usted quiere borrar todas las "
           "combinaciones de SEXO=2 con cualquier otro valor de ESTUDIOS, escriba SEXO=2 Y ESTUDIOS=#. El texto # será "
           "sustituido en el proceso de borrado por cualquier valor de la variable, borrando (ocultando) las cuotas "
           "correspondientes."),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    raiz->addWidget(Label1);
    GroupBox1 = new QGroupBox(Tr("Expresión cuota"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* caja = new QVBoxLayout(GroupBox1);
    EditFiltro = new QLineEdit(GroupBox1);
    EditFiltro->setObjectName(QStringLiteral("EditFiltro"));
    caja->addWidget(EditFiltro);
    raiz->addWidget(GroupBox1);
    auto* pie = new QHBoxLayout;
    btnAyuda = new QPushButton(Tr("Ayuda"), this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    // With auto-default off here and on Cancelar, btnAceptar is the button that Enter presses from
    // the edit field.
    btnAyuda->setAutoDefault(false);
    pie->addWidget(btnAyuda);
    pie->addStretch();
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    pie->addWidget(btnAceptar);
    pie->addWidget(btnCancelar);
    raiz->addLayout(pie);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10207); });
    connect(btnAceptar, &QPushButton::clicked, this, &TFormBorraCuotas::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// A bad term keeps the dialog open with the text still there to correct; LeerPatron has already
// shown the warning, titled with this window's caption.
void TFormBorraCuotas::btnAceptarClick()
{
    // Cleared before parsing, so a refused pattern leaves no lines from an earlier attempt.
    slCadena.clear();
    if (!TDisenoCuotas::LeerPatron(EditFiltro->text(), terminos, windowTitle())) return;
    // A term with name SEXO and value 2 becomes the line "SEXO=2".
    for (const TTerminoCuota& t : terminos) slCadena << t.sNombre + u'=' + t.sValor;
    accept();
}
