/*
 * Builds the shared widgets of the group dialogs and registers the openers of TFormListPreg and
 * TFormDisFlujo under their class names. Each opener constructs its dialog on the stack, runs it
 * modally and returns the dialog code to whoever opened it by name. Registration must run before
 * either name is requested.
 */
#include "dialogs/logic/RegistroGrupos.h"

#include "common/Traduccion.h"
#include "common_ui/BolasLisas.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/logic/FRDisFlujo.h"
#include "dialogs/logic/FRListPreg.h"
#include "platform/TImageList.h"
#include "platform/TPngBitBtn.h"

#include <QColor>
#include <QHBoxLayout>
#include <QShortcut>
#include <QPainter>
#include <QPixmap>

// The button belongs to padre. Auto-default is off so that Enter in a dialog does not press it.
TPngBitBtn* BotonIcono(QWidget* padre, const char* sNombre, const QString& sHint, QStyle::StandardPixmap icono)
{
    auto* b = new TPngBitBtn(padre);
    b->setObjectName(QString::fromLatin1(sNombre));
    b->setToolTip(sHint);
    b->setIcon(padre->style()->standardIcon(icono));
    b->setFixedSize(28, 28);
    b->setAutoDefault(false);
    return b;
}

// The click and F1 both run ayuda. The click of btnSalir is left to the caller, who also has to
// place the returned layout.
QHBoxLayout* BarraAyudaSalir(QDialog* dlg, TPngBitBtn*& btnAyuda, QPushButton*& btnSalir, std::function<void()> ayuda)
{
    auto* lay = new QHBoxLayout;
    btnAyuda = BotonIcono(dlg, "btnAyuda", Tr("Ayuda"), QStyle::SP_DialogHelpButton);
    btnAyuda->setFixedSize(24, 24);
    btnSalir = new QPushButton(Tr("&Salir"), dlg);
    btnSalir->setObjectName(QStringLiteral("btnSalir"));
    btnSalir->setAutoDefault(false);
    lay->addWidget(btnAyuda);
    lay->addStretch();
    lay->addWidget(btnSalir);
    QObject::connect(btnAyuda, &QPushButton::clicked, dlg, ayuda);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), dlg);
    f1->setObjectName(QStringLiteral("ACAyuda"));
    QObject::connect(f1, &QShortcut::activated, dlg, ayuda);
    return lay;
}

void RegistrarDialogosGrupos()
{
    RegistrarDialogo(QStringLiteral("TFormListPreg"), [](QWidget* padre, QVariantMap& p) {
        // Without "nGrp" the dialog is constructed with group -1.
        TFormListPreg f(padre, p.value(QStringLiteral("nGrp"), -1).toInt());
        const int r = EjecutarModal(&f);
        // The study changes at once: a change counts as OK however the dialog closed.
        return f.fCambiado ? int(QDialog::Accepted) : r;
    });
    RegistrarDialogo(QStringLiteral("TFormDisFlujo"), [](QWidget* padre, QVariantMap&) {
        TFormDisFlujo f(padre);
        return EjecutarModal(&f);
    });
}
