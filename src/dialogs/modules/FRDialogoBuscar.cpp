/*
 * Asks for a search text and its kind, and closes with OK only when the text holds more than
 * blanks. A click on btnAceptar and Enter in Texto both end in btnAceptarClick, so the blank test
 * exists once. The caller reads Texto and ComboTipo after acceptance.
 */
#include "dialogs/modules/FRDialogoBuscar.h"

#include "common/Traduccion.h"
#include "dialogs/modules/PanelBotones.h"
#include "platform/TPngBitBtn.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFormDialogoBuscar::TFormDialogoBuscar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDialogoBuscar"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Tr("Buscar"));
    resize(360, 130);

    ComboTipo = new QComboBox(this);
    ComboTipo->setObjectName(QStringLiteral("ComboTipo"));
    ComboTipo->addItems({Tr("Variable, tabla, multimedia"), Tr("Texto")});
    ComboTipo->setCurrentIndex(0);
    Texto = new QLineEdit(this);
    Texto->setObjectName(QStringLiteral("Texto"));
    Texto->installEventFilter(this);

    QWidget* panel = PanelBotones(this, btnAyuda, btnAceptar, btnCancelar);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 8, 0, 0);
    auto* cuerpo = new QVBoxLayout();
    cuerpo->setContentsMargins(8, 0, 8, 8);
    cuerpo->addWidget(ComboTipo);
    cuerpo->addWidget(Texto);
    capa->addLayout(cuerpo);
    capa->addStretch(1);
    capa->addWidget(panel);

    connect(btnAceptar, &QPushButton::clicked, this, &TFormDialogoBuscar::btnAceptarClick);
    Texto->setFocus();
}

void TFormDialogoBuscar::btnAceptarClick()
{
    // The trim serves the test alone: " ab " is accepted and Texto keeps its blanks, while a text
    // of blanks leaves the dialog open without a message.
    if (!Texto->text().trimmed().isEmpty()) accept();
}

void TFormDialogoBuscar::TextoKeyDown(int nTecla)
{
    if (nTecla == Qt::Key_Return || nTecla == Qt::Key_Enter) btnAceptarClick();
}

bool TFormDialogoBuscar::eventFilter(QObject* o, QEvent* e)
{
    if (o == Texto && e->type() == QEvent::KeyPress) {
        const int nTecla = static_cast<QKeyEvent*>(e)->key();
        if (nTecla == Qt::Key_Return || nTecla == Qt::Key_Enter) {
            TextoKeyDown(nTecla);
            // Reporting the key as handled ends it here; passed on, Enter could also press the
            // dialog's default button and run the test a second time.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
