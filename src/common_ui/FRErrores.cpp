/*
 * Lists messages in a read-only text box above a strip with the help and accept buttons. Callers
 * add their lines with AnyadirLineas, and each showing puts the focus on the accept button. That
 * button ends the dialog with 1, while closing the window takes QDialog's reject path and gives 0.
 */
#include "common_ui/FRErrores.h"

#include "common_ui/EstiloDialogos.h"
#include "common_ui/Ayuda.h"
#include "platform/TPngBitBtn.h"
#include "common/Traduccion.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFormErrores::TFormErrores(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormErrores"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Tr("Avisos y errores en la carga del cuestionario"));
    resize(791, 670);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    ACAyuda = new QAction(Tr("Ayuda"), this);
    ACAyuda->setObjectName(QStringLiteral("ACAyuda"));
    ACAyuda->setShortcut(QKeySequence(Qt::Key_F1));
    ACAyuda->setShortcutContext(Qt::WindowShortcut);
    // The action sits in no menu, so its shortcut works only because it is added to the window;
    // the window context lets F1 act whichever child has the focus.
    addAction(ACAyuda);
    connect(ACAyuda, &QAction::triggered, this, [] { MostrarAyuda(10031); });

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(33);
    PonerFondoDialogo(Panel2);

    btnAyuda = new TPngBitBtn(Panel2);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAyuda->setGeometry(3, 4, 24, 24);
    btnAyuda->setToolTip(Tr("Ayuda"));
    btnAyuda->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    // Push buttons in a dialog are auto-default, so Enter could otherwise open the help.
    btnAyuda->setAutoDefault(false);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10182); });

    Panel6 = new QWidget(Panel2);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    btnAceptar = new QPushButton(Tr("&Aceptar"), Panel6);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar->setFixedSize(80, 24);
    connect(btnAceptar, &QPushButton::clicked, this, [this] { done(1); });
    auto* l6 = new QHBoxLayout(Panel6);
    l6->setContentsMargins(0, 4, 4, 5);
    l6->addWidget(btnAceptar);

    auto* l2 = new QHBoxLayout(Panel2);
    // Leaves room for btnAyuda, which is placed by hand and ends at 3 + 24 = 27.
    l2->setContentsMargins(30, 0, 0, 0);
    l2->addStretch();
    l2->addWidget(Panel6);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(Memo);
    l->addWidget(Panel2);
}

void TFormErrores::AnyadirLineas(const QStringList& lineas)
{
    // Lines add up over several calls, as nothing here clears Memo.
    for (const QString& s : lineas) Memo->appendPlainText(s);
}

void TFormErrores::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Otherwise the text box could take the focus.
    btnAceptar->setFocus();
}
