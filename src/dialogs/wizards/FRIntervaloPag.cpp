/*
 * Asks for a first and a last page number and leaves them in nIni and nFin. The event filter holds
 * both boxes to digits while the user types. On OK the two texts and the current page count go
 * through CompruebaIntervaloPaginas, and the dialog is accepted only when that gives back an empty
 * string. A refused range shows its warning and keeps the dialog open for correction.
 */
#include "dialogs/wizards/FRIntervaloPag.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EstiloDialogos.h"
#include "editing/Paginas.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString CompruebaIntervaloPaginas(const QString& sIni, const QString& sFin, int nPaginas, int& nIni, int& nFin)
{
    // Both texts are converted before either is judged; empty text fails the conversion too, and
    // the start is reported first.
    bool fIni = false, fFin = false;
    // A number too large for an integer is not a whole number either.
    const int a = sIni.trimmed().toInt(&fIni);
    const int b = sFin.trimmed().toInt(&fFin);
    if (!fIni) return Tr("Introduzca un valor de inicio correcto");
    if (!fFin) return Tr("Introduzca un valor final correcto");
    // Only the start has a lower bound and only the end an upper one. With 10 pages, 3 and 12 is
    // refused, while 8 and 2 gives nIni 8 and nFin 2, so callers cannot count on nIni <= nFin.
    if (a < 1) return Tr("La página inicial no puede ser inferior a 1");
    if (b > nPaginas) return Tr("La página final no puede ser superior a %s").replace(QStringLiteral("%s"), QString::number(nPaginas));
    // Written after every test has passed, so a refusal leaves the caller's values as they were.
    nIni = a;
    nFin = b;
    return QString();
}

TFormIntervaloPag::TFormIntervaloPag(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormIntervaloPag"));
    setWindowTitle(Tr("Intervalo de páginas"));
    PonerFondoDialogo(this);
    auto* raiz = new QVBoxLayout(this);
    auto* rejilla = new QGridLayout;
    Label1 = new QLabel(Tr("Página inicial:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    EdPagIni = new QLineEdit(this);
    EdPagIni->setObjectName(QStringLiteral("EdPagIni"));
    Label2 = new QLabel(Tr("Página final:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    EdPagFin = new QLineEdit(this);
    EdPagFin->setObjectName(QStringLiteral("EdPagFin"));
    Label1->setBuddy(EdPagIni);
    Label2->setBuddy(EdPagFin);
    rejilla->addWidget(Label1, 0, 0);
    rejilla->addWidget(EdPagIni, 0, 1);
    rejilla->addWidget(Label2, 1, 0);
    rejilla->addWidget(EdPagFin, 1, 1);
    raiz->addLayout(rejilla);
    raiz->addLayout(FilaAceptarCancelar(this, btnAceptar, btnCancelar));
    for (QLineEdit* e : {EdPagIni, EdPagFin}) {
        e->installEventFilter(this);
        e->setContextMenuPolicy(Qt::NoContextMenu);   // no paste of other characters
    }
    connect(btnAceptar, &QPushButton::clicked, this, &TFormIntervaloPag::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormIntervaloPag::eventFilter(QObject* o, QEvent* e)
{
    if ((o == EdPagIni || o == EdPagFin) && e->type() == QEvent::KeyPress) {
        // Only the digits are typed; Backspace and the shortcuts are dropped.
        const auto* k = static_cast<QKeyEvent*>(e);
        const int nTecla = k->key();
        // These keys carry control characters as text and would be swallowed as non-digits below,
        // leaving the dialog without its keyboard OK, cancel and focus moves.
        const bool fDialogo = nTecla == Qt::Key_Return || nTecla == Qt::Key_Enter || nTecla == Qt::Key_Escape ||
                              nTecla == Qt::Key_Tab || nTecla == Qt::Key_Backtab;
        const QString s = k->text();
        const bool fDigito = s.size() == 1 && s[0] >= u'0' && s[0] <= u'9';
        // Returning true consumes the key before the box sees it. Keys without text, such as the
        // arrows, go through.
        if (!fDialogo && !s.isEmpty() && !fDigito) return true;
        // A paste shortcut such as Shift+Insert may carry no text and so pass the test above.
        if (k->matches(QKeySequence::Paste)) return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFormIntervaloPag::btnAceptarClick()
{
    const QString s = CompruebaIntervaloPaginas(EdPagIni->text(), EdPagFin->text(), NumPaginas(), nIni, nFin);
    if (!s.isEmpty()) {
        MostrarMensajeAviso(s, Tr("Intervalo de páginas"));
        return;
    }
    accept();
}
