/*
 * Builds a plain text dialog that starts as a read-only viewer, where the caller fills RichCSS
 * directly. PrepararEditor turns the same window into an editor and has to be called before the
 * dialog runs. After an accepted run the caller reads the result with Texto; the dialog itself
 * stores nothing outside its box.
 */
#include "dialogs/properties/FRCSS.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

TFormCSS::TFormCSS(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormCSS"));
    setWindowTitle(Tr("CSS"));
    setWindowFlag(Qt::Tool);
    resize(520, 380);
    auto* capa = new QVBoxLayout(this);
    RichCSS = new QTextEdit(this);
    RichCSS->setObjectName(QStringLiteral("RichCSS"));
    // Pasted text loses its formatting, so the box holds nothing but characters.
    RichCSS->setAcceptRichText(false);
    RichCSS->setReadOnly(true);
    RichCSS->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    capa->addWidget(RichCSS, 1);
    panelbot = new QWidget(this);
    panelbot->setObjectName(QStringLiteral("panelbot"));
    auto* bot = new QHBoxLayout(panelbot);
    bot->setContentsMargins(0, 0, 0, 0);
    btnAyuda = new QPushButton(Tr("Ayuda"), panelbot);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAceptar = new QPushButton(Tr("&Aceptar"), panelbot);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), panelbot);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    bot->addWidget(btnAyuda);
    bot->addStretch(1);
    bot->addWidget(btnAceptar);
    bot->addWidget(btnCancelar);
    capa->addWidget(panelbot);
    // The buttons are created and connected in both uses; a viewer just never shows them and is
    // closed from its window frame.
    panelbot->hide();
    connect(btnAceptar, &QPushButton::clicked, this, &TFormCSS::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormCSS::btnAyudaClick);
}

void TFormCSS::PrepararEditor(const QString& sCaption, const QString& sTexto)
{
    setWindowTitle(sCaption);
    panelbot->show();
    RichCSS->setReadOnly(false);
    // Replaces the whole content and clears the undo history, so undo cannot bring back an earlier
    // text.
    RichCSS->setPlainText(sTexto);
}

QString TFormCSS::Texto() const { return RichCSS->toPlainText(); }

void TFormCSS::btnAceptarClick() { accept(); }

void TFormCSS::btnAyudaClick() { MostrarAyuda(10233); }
