#include "dialogs/fields/FROcultar.h"

// Before Traduccion.h: its Tr() hides a struct of the compiler.
#include "expr/TEvaluador.h"

#include "common/Mensajes.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TFormCondicionVar::TFormCondicionVar(QWidget* parent, const QString& sCaption, const QString& sPrompt,
                                     const QString& sErr, int nAyu, bool fSel)
    : QDialog(parent), sError(sErr), nAyuda(nAyu), fSeleccionar(fSel)
{
    setWindowTitle(sCaption);
    PonerFondoDialogo(this);
    auto* lay = new QVBoxLayout(this);
    Label1 = new QLabel(sPrompt, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lay->addWidget(Label1);
    pCaja = new QPlainTextEdit(this);
    pCaja->setTabChangesFocus(true);
    pCaja->setMinimumSize(380, 90);
    lay->addWidget(pCaja);
    auto* bar = new QHBoxLayout;
    btnAyuda = new QPushButton(QStringLiteral("?"), this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAyuda->setToolTip(Tr("Ayuda"));
    btnAyuda->setAutoDefault(false);
    bar->addWidget(btnAyuda);
    bar->addStretch();
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    bar->addWidget(btnAceptar);
    bar->addWidget(btnCancelar);
    lay->addLayout(bar);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormCondicionVar::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormCondicionVar::btnAyudaClick);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &TFormCondicionVar::btnAyudaClick);
}

void TFormCondicionVar::PonerCondicion(const QString& sCondicion)
{
    pCaja->setPlainText(EsIdentificadorMacro(sCondicion)
                            ? sCondicion
                            : TraducirOperadores(sCondicion, QStringLiteral("es"), IdiomaInterfazApp()));
}

void TFormCondicionVar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    pCaja->setFocus();
    if (fSeleccionar) pCaja->selectAll();
}

void TFormCondicionVar::btnAceptarClick()
{
    const QString sTexto = pCaja->toPlainText();
    if (sTexto.trimmed().isEmpty()) {
        sResultado.clear();
    } else if (EsIdentificadorMacro(sTexto)) {
        sResultado = sTexto;
    } else {
        const QString sEs = TraducirOperadores(sTexto, IdiomaInterfazApp(), QStringLiteral("es"));
        bool fUno = false;
        if (!EvaluaCondicion(sEs, fUno)) {
            MostrarMensajeAviso(sError, windowTitle());
            return;
        }
        // Stored as typed; the Spanish form only where the typed words do not
        // compile by themselves (operators of a language the compiler lacks).
        bool fDos = false;
        sResultado = MayusculasFueraDeComillas(EvaluaCondicion(sTexto, fDos) ? sTexto : sEs);
        PonerCondicion(sResultado);
    }
    accept();
}

void TFormCondicionVar::btnAyudaClick() { MostrarAyuda(nAyuda); }

TFormOcultar::TFormOcultar(QWidget* parent)
    : TFormCondicionVar(parent, Tr("Ocultar variable "), Tr("Condición para ocultar la variable:"),
                        Tr("La condición de ocultación no es correcta"), 10190, true)
{
    setObjectName(QStringLiteral("FormOcultar"));
    EdtOcultar = Caja();
    EdtOcultar->setObjectName(QStringLiteral("EdtOcultar"));
    connect(this, &QDialog::accepted, this, [this] { sCondOculta = Condicion(); });
}

TFormDeshabilitar::TFormDeshabilitar(QWidget* parent)
    : TFormCondicionVar(parent, Tr("Deshabilitar variable "), Tr("Condición para habilitar la variable:"),
                        Tr("La condición de habilitación no es correcta"), 10205, false)
{
    setObjectName(QStringLiteral("FormDeshabilitar"));
    Edtdeshabilitar = Caja();
    Edtdeshabilitar->setObjectName(QStringLiteral("Edtdeshabilitar"));
    connect(this, &QDialog::accepted, this, [this] { sCondHabil = Condicion(); });
}
