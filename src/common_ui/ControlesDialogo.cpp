/*
 * Builds the buttons and rows that dialogs share and converts text between cell editors, clipboard
 * and HTML. The builders hand out widgets whose parent is the given widget, so Qt deletes them
 * with it. The text helpers work on copies and leave the text box they read unchanged.
 */
#include "common_ui/ControlesDialogo.h"

#include "common/Traduccion.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

QPushButton* BotonDialogo(QWidget* padre, const char* sNombre, const QString& sTexto, const QString& sPista)
{
    auto* b = new QPushButton(sTexto, padre);
    b->setObjectName(QLatin1String(sNombre));
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter would press
    // them.
    b->setAutoDefault(false);
    if (!sPista.isEmpty()) b->setToolTip(sPista);
    return b;
}

void AnadeBotonesSinFoco(QBoxLayout* fila, std::initializer_list<QPushButton*> botones)
{
    for (QPushButton* b : botones) {
        b->setFocusPolicy(Qt::NoFocus);
        fila->addWidget(b);
    }
}

QHBoxLayout* FilaAceptarCancelar(QWidget* padre, QPushButton*& btnAceptar, QPushButton*& btnCancelar, QPushButton** btnAyuda)
{
    auto* pie = new QHBoxLayout;
    if (btnAyuda) {
        *btnAyuda = BotonDialogo(padre, "btnAyuda", Tr("Ayuda"));
        (*btnAyuda)->setFocusPolicy(Qt::NoFocus);
        pie->addWidget(*btnAyuda);
    }
    pie->addStretch();
    btnAceptar = BotonDialogo(padre, "btnAceptar", Tr("&Aceptar"));
    btnCancelar = BotonDialogo(padre, "btnCancelar", Tr("&Cancelar"));
    pie->addWidget(btnAceptar);
    pie->addWidget(btnCancelar);
    return pie;
}

QPushButton* BotonDeCelda(QWidget* padre, const char* sNombre, const QString& sTexto, const QString& sPista, int nAncho)
{
    auto* b = new QPushButton(sTexto, padre);
    b->setObjectName(QLatin1String(sNombre));
    b->setToolTip(sPista);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(nAncho);
    b->hide();
    return b;
}

void PonTextoEnEditor(QLineEdit* e, const QString& s)
{
    if (!e) return;
    // setText cuts at maxLength, so the limit is raised first: 14 characters in a field limited to
    // 10 raise it to 14.
    if (e->maxLength() < s.size()) e->setMaxLength(int(s.size()));
    e->setText(s);
    e->setCursorPosition(int(s.size()));
}

QString TextoParaEditorHTML(QString s)
{
    s.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    // The pair goes first; replacing the lone LF first would leave a stray CR before each <br>.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    s.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return s;
}

QString FilasConCR(QString s)
{
    // Pairs first here too, or "a\r\nb" would end up with two CRs and an extra empty row.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    s.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return s;
}

QString TextoTalCual(const QPlainTextEdit* m, const QString& sFinLinea)
{
    // The raw text parts blocks with U+2029 and soft breaks with U+2028; both become sFinLinea.
    QString s = m->document()->toRawText();
    s.replace(QChar::LineSeparator, QChar::ParagraphSeparator);
    return s.replace(QChar::ParagraphSeparator, sFinLinea);
}

QStringList LineasMemo(const QPlainTextEdit* m)
{
    QString s = m->toPlainText();
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList l = s.split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and an empty tail, which is dropped. The size test keeps the
    // single empty line of an empty box.
    if (l.size() > 1 && s.endsWith(QLatin1Char('\n'))) l.removeLast();
    return l;
}
