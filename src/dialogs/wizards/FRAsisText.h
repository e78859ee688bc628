#pragma once
// The text assistant: adds one text, plain or a link, to a question of a page
// or to the header or footer question. The text component exists from the
// dialog's creation; closing it without Aceptar takes it out again.
#include "dialogs/wizards/AsistenteTexto.h"
#include "dialogs/wizards/CreacionAsistente.h"

#include <QDialog>
#include <QPlainTextEdit>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class TTexto;

// The memo of the text assistants: its pop-up menu holds "Copiar", "Cortar"
// and "Pegar"; pasting (menu or Ctrl+V) first normalises the clipboard's line
// breaks.
class TMemoAsistente : public QPlainTextEdit {
public:
    explicit TMemoAsistente(QWidget* padre);
    // The text with its lines ended by CR LF.
    QString Texto() const;
    void Pegar();

protected:
    void keyPressEvent(QKeyEvent* ev) override;
    void contextMenuEvent(QContextMenuEvent* ev) override;
};

// What the text and action-button assistants share: the text component made
// on creation, the style box and its picker, the memo focused when shown, and
// Cancelar, Escape and the close box taking the component out again.
class TAsistenteTexto : public QDialog {
    Q_OBJECT
public:
    ~TAsistenteTexto() override;

    int nPag = 0;
    int nPre = 0;
    TTexto* Text = nullptr;

    QLineEdit* EditEstilo;
    QPushButton* btnEstilos;
    TMemoAsistente* MemoText;
    QPushButton* btnTerm;
    QPushButton* btnCancel;
    QPushButton* btnAyuda;
    QTimer* TimerFocus;

    // The show handler: starts TimerFocus.
    virtual void FormShow();
    void TimerFocusTimer();
    void btnEstilosClick();
    // Cancelar, Escape and the close box: the component made goes.
    void reject() override;

protected:
    TAsistenteTexto(QWidget* padre, int nP, int nPr, const QString& sCaption, int nAyuda);
    // The style row (EditEstilo, btnEstilos) under a "Estilo:" label.
    QHBoxLayout* FilaEstilo();
    // A narrow "..." button.
    static QPushButton* BotonPuntos(QWidget* padre, const char* sNombre);
    // The bottom row: help, Aceptar, Cancelar.
    QHBoxLayout* FilaBotones();
    // Aceptar went through: the component stays, modal result OK.
    void Acepta();
    void showEvent(QShowEvent* ev) override;

    TCreacionAsistente creacion;
};

class TFormAsisText : public TAsistenteTexto {
    Q_OBJECT
public:
    TFormAsisText(QWidget* padre, int nP, int nPr);

    QCheckBox* CheckEnlace;
    QWidget* PanelEnlace;
    QLineEdit* EdtLink;
    QComboBox* CmbDestino;
    QComboBox* Combotipo;

    void CheckEnlaceClick();
    void CmbDestinoChange();
    void btnTermClick();
    // What Aceptar reads from the controls.
    TDatosAsisText Datos() const;
};
