/*
 * Asks for one name and hands it back in sNombre. Showing the dialog puts the cursor in the box,
 * SoloMayusculas turns what is entered into capitals, and both the button and Enter end in
 * btnTermClick, which decides whether the dialog may close.
 */
#include "dialogs/modules/FRNuevoModulo.h"

#include "common/Traduccion.h"
#include "dialogs/modules/PanelBotones.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

void SoloMayusculas(QLineEdit* e)
{
    // setText emits textChanged again; the second pass finds the text already in capitals and
    // returns, which ends the recursion.
    QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString& s) {
        const QString u = s.toUpper();
        if (u == s) return;
        // setText sends the cursor to the end, so its place is kept for edits in the middle of the
        // text.
        const int nPos = e->cursorPosition();
        e->setText(u);
        e->setCursorPosition(nPos);
    });
}

TFormNuevoModulo::TFormNuevoModulo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormNuevoModulo"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Tr("Nuevo módulo"));
    Label1 = new QLabel(Tr("Nombre módulo"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    EditModulo = new QLineEdit(this);
    EditModulo->setObjectName(QStringLiteral("EditModulo"));
    SoloMayusculas(EditModulo);
    QWidget* panel = PanelBotones(this, btnAyuda, btnTerm, btnCancelar);
    btnTerm->setObjectName(QStringLiteral("btnTerm"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 8, 0, 0);
    auto* fila = new QHBoxLayout();
    fila->setContentsMargins(8, 0, 8, 8);
    fila->addWidget(Label1);
    fila->addWidget(EditModulo, 1);
    capa->addLayout(fila);
    capa->addWidget(panel);
    resize(340, sizeHint().height());
    connect(btnTerm, &QPushButton::clicked, this, &TFormNuevoModulo::btnTermClick);
    connect(EditModulo, &QLineEdit::returnPressed, this, &TFormNuevoModulo::btnTermClick);
}

void TFormNuevoModulo::FormShow() { EditModulo->setFocus(); }

void TFormNuevoModulo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFormNuevoModulo::btnTermClick()
{
    // Stored untrimmed and before the test, so sNombre also changes when a blank text keeps the
    // dialog open.
    sNombre = EditModulo->text();
    if (!sNombre.trimmed().isEmpty()) accept();
}
