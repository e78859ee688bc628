/*
 * Provides the memo and the common base of the assistants that add a text to a question, together
 * with the plain text assistant. The text is created as soon as the dialog is constructed, and
 * creacion keeps what is needed to undo that. Accepting settles the creation, while cancelling or
 * destroying the dialog undoes it. The base class makes the shared controls but does not lay them
 * out or connect the accept button: each derived dialog places them and decides what must pass
 * before it calls Acepta.
 */
#include "dialogs/wizards/FRAsisText.h"

#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "model/TEstilo.h"
#include "model/TEstudioQue.h"
#include "model/TTexto.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TMemoAsistente::TMemoAsistente(QWidget* padre) : QPlainTextEdit(padre) { setObjectName(QStringLiteral("MemoText")); }

QString TMemoAsistente::Texto() const { return TextoMemo(toPlainText()); }

// The line breaks on the clipboard are normalised before pasting, so the order of the two calls
// matters.
void TMemoAsistente::Pegar()
{
    NormalizarSaltosPortapapeles();
    paste();
}

// Catches the platform's paste keys, which the base class would otherwise handle with its own
// paste, bypassing Pegar.
void TMemoAsistente::keyPressEvent(QKeyEvent* ev)
{
    if (ev->matches(QKeySequence::Paste)) {
        Pegar();
        ev->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(ev);
}

// Replaces the standard menu so that its paste entry also goes through Pegar. The menu lives on
// the stack, which works because exec returns after it has closed.
void TMemoAsistente::contextMenuEvent(QContextMenuEvent* ev)
{
    QMenu m(this);
    m.addAction(Tr("Copiar"), this, &QPlainTextEdit::copy);
    m.addAction(Tr("Cortar"), this, &QPlainTextEdit::cut);
    QAction* a = m.addAction(Tr("Pegar"), this, &TMemoAsistente::Pegar);
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    m.exec(ev->globalPos());
}

// Creates the shared controls and the new text for question nPre of page nPag. A derived
// constructor still has to add the layout and connect btnTerm.
TAsistenteTexto::TAsistenteTexto(QWidget* padre, int nP, int nPr, const QString& sCaption, int nAyuda)
    : QDialog(padre), nPag(nP), nPre(nPr)
{
    setWindowTitle(sCaption);
    EditEstilo = new QLineEdit(this);
    EditEstilo->setObjectName(QStringLiteral("EditEstilo"));
    EditEstilo->setReadOnly(true);
    btnEstilos = BotonPuntos(this, "btnEstilos");
    MemoText = new TMemoAsistente(this);
    btnAyuda = BotonDialogo(this, "btnAyuda", Tr("Ayuda"));
    btnTerm = BotonDialogo(this, "btnTerm", Tr("&Aceptar"));
    btnCancel = BotonDialogo(this, "btnCancel", Tr("&Cancelar"));
    TimerFocus = new QTimer(this);
    TimerFocus->setObjectName(QStringLiteral("TimerFocus"));
    TimerFocus->setInterval(10);
    auto* ACAyuda = new QAction(this);
    ACAyuda->setObjectName(QStringLiteral("ACAyuda"));
    ACAyuda->setShortcut(Qt::Key_F1);
    addAction(ACAyuda);
    connect(ACAyuda, &QAction::triggered, this, [nAyuda] { MostrarAyuda(nAyuda); });
    connect(btnAyuda, &QPushButton::clicked, this, [nAyuda] { MostrarAyuda(nAyuda); });
    connect(btnEstilos, &QPushButton::clicked, this, &TAsistenteTexto::btnEstilosClick);
    connect(btnCancel, &QPushButton::clicked, this, &TAsistenteTexto::reject);
    connect(TimerFocus, &QTimer::timeout, this, &TAsistenteTexto::TimerFocusTimer);
    // Text can be null, so handlers must test it before use.
    Text = CreaTextoAsistente(nPag, nPre, creacion);
}

// Covers a dialog destroyed without an answer. It also runs after Acepta and after reject, so
// Deshaz must do nothing once the creation has been settled or undone.
TAsistenteTexto::~TAsistenteTexto() { creacion.Deshaz(); }

QHBoxLayout* TAsistenteTexto::FilaEstilo()
{
    auto* fila = new QHBoxLayout();
    auto* l = new QLabel(Tr("Estilo:"), this);
    l->setBuddy(EditEstilo);
    fila->addWidget(l);
    fila->addWidget(EditEstilo, 1);
    fila->addWidget(btnEstilos);
    return fila;
}

QPushButton* TAsistenteTexto::BotonPuntos(QWidget* padre, const char* sNombre)
{
    QPushButton* b = BotonDialogo(padre, sNombre, QStringLiteral("..."));
    // Wide enough for the dots plus 16 pixels, with a minimum of 30: dots of 9 pixels would need
    // 25 and get 30, dots of 20 get 36.
    b->setFixedWidth(std::max(30, b->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16));
    return b;
}

QHBoxLayout* TAsistenteTexto::FilaBotones()
{
    auto* fila = new QHBoxLayout();
    fila->addWidget(btnAyuda);
    fila->addStretch();
    fila->addWidget(btnTerm);
    fila->addWidget(btnCancel);
    return fila;
}

void TAsistenteTexto::FormShow() { TimerFocus->start(); }

// Stops the timer first, making it fire once per show; otherwise it would select the whole memo
// again every 10 ms while the user types.
void TAsistenteTexto::TimerFocusTimer()
{
    TimerFocus->stop();
    MemoText->selectAll();
    MemoText->setFocus();
}

// FormShow is virtual, so a derived dialog can do its own filling here. It runs at each show, not
// just the first.
void TAsistenteTexto::showEvent(QShowEvent* ev)
{
    QDialog::showEvent(ev);
    FormShow();
}

// The map carries the style name both ways: the current one goes in and the chosen one is read
// back. Cancelling the style dialog leaves the box as it was.
void TAsistenteTexto::btnEstilosClick()
{
    QVariantMap p{{QStringLiteral("sEstilSel"), EditEstilo->text()}};
    if (AbrirDialogo(QStringLiteral("TFormSelEstilos"), this, p) == QDialog::Accepted)
        EditEstilo->setText(p.value(QStringLiteral("sEstilSel")).toString());
}

// Escape and the window's close button arrive here as well as Cancel, so each of them undoes the
// creation. Text is cleared because the text it pointed to is gone.
void TAsistenteTexto::reject()
{
    creacion.Deshaz();
    Text = nullptr;
    QDialog::reject();
}

// The creation is settled before the dialog closes, so that the destructor does not undo it.
void TAsistenteTexto::Acepta()
{
    creacion.Acepta();
    accept();
}

TFormAsisText::TFormAsisText(QWidget* padre, int nP, int nPr)
    : TAsistenteTexto(padre, nP, nPr, Tr("Asistente de creación de textos"), 10044)
{
    setObjectName(QStringLiteral("FormAsisText"));
    auto* capa = new QVBoxLayout(this);
    MemoText->setMinimumHeight(40);
    capa->addWidget(MemoText, 1);
    capa->addLayout(FilaEstilo());
    CheckEnlace = new QCheckBox(Tr("Enlace"), this);
    CheckEnlace->setObjectName(QStringLiteral("CheckEnlace"));
    capa->addWidget(CheckEnlace);
    PanelEnlace = new QWidget(this);
    PanelEnlace->setObjectName(QStringLiteral("PanelEnlace"));
    auto* form = new QFormLayout(PanelEnlace);
    form->setContentsMargins(0, 0, 0, 0);
    EdtLink = new QLineEdit(PanelEnlace);
    EdtLink->setObjectName(QStringLiteral("EdtLink"));
    CmbDestino = new QComboBox(PanelEnlace);
    CmbDestino->setObjectName(QStringLiteral("CmbDestino"));
    CmbDestino->addItems({Tr("Ventana actual"), Tr("Nueva ventana")});
    CmbDestino->setCurrentIndex(-1);
    Combotipo = new QComboBox(PanelEnlace);
    Combotipo->setObjectName(QStringLiteral("Combotipo"));
    Combotipo->addItems({Tr("Cerrar sesión actual"), Tr("Dejar abierta sesión")});
    Combotipo->setCurrentIndex(-1);
    // Stays disabled until CmbDestino is set to a new window.
    Combotipo->setEnabled(false);
    form->addRow(Tr("Url:"), EdtLink);
    form->addRow(Tr("Destino:"), CmbDestino);
    form->addRow(Tr("Acción:"), Combotipo);
    capa->addWidget(PanelEnlace);
    PanelEnlace->hide();
    capa->addLayout(FilaBotones());
    resize(420, 217);

    connect(CheckEnlace, &QCheckBox::toggled, this, &TFormAsisText::CheckEnlaceClick);
    connect(CmbDestino, &QComboBox::currentIndexChanged, this, &TFormAsisText::CmbDestinoChange);
    connect(btnTerm, &QPushButton::clicked, this, &TFormAsisText::btnTermClick);

    const TEstudioQue* e = DameEstudio();
    // Proposes the study's ClaseTexto, or the name of the first style when that is empty. A study
    // without styles leaves the box empty, even if ClaseTexto is set.
    if (e && e->ListEstilos.Count() > 0)
        EditEstilo->setText(!e->ClaseTexto.isEmpty() ? e->ClaseTexto : e->ListEstilos[0]->Nombre);
}

void TFormAsisText::CheckEnlaceClick()
{
    const bool f = CheckEnlace->isChecked();
    PanelEnlace->setVisible(f);
    // Brings the layout up to date with the panel shown or hidden, so that the minimum height read
    // below is the current one. With the panel open and a minimum of 350, the dialog becomes 350
    // high instead of 320.
    layout()->activate();
    const int nAlto = f ? 320 : 217;
    resize(width(), std::max(nAlto, minimumSizeHint().height()));
}

void TFormAsisText::CmbDestinoChange()
{
    if (CmbDestino->currentIndex() == nDestinoNueva) {
        Combotipo->setEnabled(true);
        return;
    }
    // Clears the choice as well as disabling it, so an action picked earlier for a new window is
    // not passed on with another destination.
    Combotipo->setCurrentIndex(-1);
    Combotipo->setEnabled(false);
}

// Snapshot of the controls for AceptaAsisText. A combo without a choice gives -1, and the link
// fields are filled in even when fEnlace is false.
TDatosAsisText TFormAsisText::Datos() const
{
    TDatosAsisText d;
    d.sMemo = MemoText->Texto();
    d.sEstilo = EditEstilo->text();
    d.fEnlace = CheckEnlace->isChecked();
    d.sUrl = EdtLink->text();
    d.nDestino = CmbDestino->currentIndex();
    d.nAccion = Combotipo->currentIndex();
    return d;
}

void TFormAsisText::btnTermClick()
{
    // When the data are refused the dialog stays open with the creation still pending, so the user
    // can correct them or cancel.
    if (!Text || !AceptaAsisText(nPag, nPre, *Text, Datos())) return;
    Acepta();
}
