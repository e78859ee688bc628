/*
 * Builds the widgets the assistants share and wires their behaviour. Each gets a Qt parent, which
 * deletes it, and an object name by which it can be found. Radio groups are read and set by item
 * index through IndiceRadio and MarcaRadio.
 */
#include "dialogs/wizards/ControlesCampoAsistente.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/RegistroDialogos.h"
#include "platform/TPngBitBtn.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

QLineEdit* EditMayusculas(QWidget* padre, const char* sNombre)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(sNombre));
    // textEdited is not emitted by setText, so the handler does not trigger itself. setText does
    // send the cursor to the end, hence the saved position.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& s) {
        const QString m = s.toUpper();
        if (m == s) return;
        const int nCursor = e->cursorPosition();
        e->setText(m);
        e->setCursorPosition(nCursor);
    });
    return e;
}

QGroupBox* GrupoRadios(QWidget* padre, const char* sNombre, const QString& sTitulo, const QStringList& items,
                       int nColumnas, QButtonGroup*& grupo)
{
    auto* g = new QGroupBox(sTitulo, padre);
    g->setObjectName(QString::fromLatin1(sNombre));
    auto* lay = new QGridLayout(g);
    grupo = new QButtonGroup(g);
    // Rows are rounded up and filled column by column: 5 items in 2 columns make 3 rows, and item
    // 3 starts the second column.
    const int nFilas = (int(items.size()) + nColumnas - 1) / std::max(1, nColumnas);
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], g);
        r->setObjectName(QString::fromLatin1(sNombre) + QString::number(i));
        lay->addWidget(r, i % nFilas, i / nFilas);
        // The item index is the button id, which is what checkedId returns.
        grupo->addButton(r, i);
    }
    MarcaRadio(grupo, 0);
    return g;
}

int IndiceRadio(const QButtonGroup* grupo) { return grupo ? grupo->checkedId() : -1; }

void MarcaRadio(QButtonGroup* grupo, int nIndice)
{
    // A null group or an unknown index changes nothing, so an empty item list is left with none
    // checked.
    if (QAbstractButton* b = grupo ? grupo->button(nIndice) : nullptr) b->setChecked(true);
}

TPngBitBtn* BotonAsistente(QWidget* padre, const char* sNombre, const QString& sCaption)
{
    auto* b = new TPngBitBtn(sCaption, padre);
    b->setObjectName(QString::fromLatin1(sNombre));
    // Push buttons in a QDialog are auto-default, and Enter could otherwise press this one.
    b->setAutoDefault(false);
    return b;
}

TPngBitBtn* BotonAyudaAsistente(QDialog* dlg, int nTema)
{
    auto* b = BotonAsistente(dlg, "btnAyuda", QString());
    b->setIcon(dlg->style()->standardIcon(QStyle::SP_DialogHelpButton));
    b->setToolTip(Tr("Ayuda"));
    auto* ac = new QAction(dlg);
    ac->setObjectName(QStringLiteral("ACAyuda"));
    ac->setShortcut(Qt::Key_F1);
    ac->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget.
    dlg->addAction(ac);
    QObject::connect(ac, &QAction::triggered, dlg, [nTema] { MostrarAyuda(nTema); });
    QObject::connect(b, &QPushButton::clicked, dlg, [nTema] { MostrarAyuda(nTema); });
    return b;
}

bool EditaCodigosAsistente(QWidget* padre, int nVar)
{
    QVariantMap p{{QStringLiteral("ilVar"), QVariantList{nVar}}, {QStringLiteral("fAcep"), false}};
    const int r = AbrirDialogo(QStringLiteral("TformCodVar"), padre, p);
    // Acceptance counts whether it comes back in the fAcep parameter or as the dialog's result.
    return p.value(QStringLiteral("fAcep")).toBool() || r == QDialog::Accepted;
}
