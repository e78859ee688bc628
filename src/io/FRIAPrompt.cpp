/*
 * Collects a prompt, a maximum duration and a depth level, and sends them as three text parts of
 * one request. The values are read from the controls at the moment of accepting; an empty prompt
 * stops the request and leaves the dialog open. After the request has been handed over the dialog
 * accepts, which tells the job list to start polling.
 */
#include "io/FRIAPrompt.h"

#include "common/Mensajes.h"
#include "common_ui/ControlesDialogo.h"
#include "io/ClienteIA.h"
#include "io/ControlesIA.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TformIAPrompt::TformIAPrompt(QWidget* padre) : QDialog(padre)
{
    setWindowTitle(QStringLiteral("Prompt IA"));
    auto* capa = new QGridLayout(this);
    lprompt = new QLabel(QStringLiteral("Prompt:"), this);
    mprompt = new QPlainTextEdit(this);
    mprompt->setObjectName(QStringLiteral("mprompt"));
    // Tab moves on to the duration field instead of inserting a tab character in the prompt.
    mprompt->setTabChangesFocus(true);
    lprompt->setBuddy(mprompt);
    lduracion = new QLabel(QStringLiteral("Duración máxima (minutos)"), this);
    eduracion = new QLineEdit(QStringLiteral("10"), this);
    eduracion->setObjectName(QStringLiteral("eduracion"));
    const QString sPista = QStringLiteral(" 1- Más superficial   10 - Más Profundo");
    lprofundidad = new QLabel(QStringLiteral("Nivel de profundidad:"), this);
    lprofundidad->setToolTip(sPista);
    cmbprofundidad = new QComboBox(this);
    cmbprofundidad->setObjectName(QStringLiteral("cmbprofundidad"));
    cmbprofundidad->setToolTip(sPista);
    for (int i = 1; i <= 10; ++i) cmbprofundidad->addItem(QString::number(i));
    // Index 4 is the fifth entry, so the level starts at 5.
    cmbprofundidad->setCurrentIndex(4);
    capa->addWidget(lprompt, 0, 0, 1, 2);
    capa->addWidget(mprompt, 1, 0, 1, 2);
    capa->addWidget(lduracion, 2, 0);
    capa->addWidget(eduracion, 2, 1);
    capa->addWidget(lprofundidad, 3, 0);
    capa->addWidget(cmbprofundidad, 3, 1);
    capa->addLayout(PieBotonesIA(this, btnAceptar, "&Generar", btnCancel), 4, 0, 1, 2);
    connect(btnAceptar, &QPushButton::clicked, this, &TformIAPrompt::btnAceptarClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 360);
}

void TformIAPrompt::btnAceptarClick()
{
    const QByteArray sProfundidad = cmbprofundidad->currentText().toUtf8();
    const QByteArray sDuracion = eduracion->text().toUtf8();
    // Line breaks are requested as CR LF, whatever the editor uses internally.
    const QString sPrompt = TextoTalCual(mprompt, QStringLiteral("\r\n"));
    if (sPrompt.isEmpty()) {
        MostrarMensajeAviso(QStringLiteral("El prompt no puede estar vacío"), QStringLiteral("Error"));
        return;
    }
    TMarcoIA m;
    // The flag true selects the credentials for prompt jobs; the document dialog passes false to
    // the same function.
    m.cred = CredencialesIA(true);
    m.sEndPoint = QStringLiteral("generate");
    m.nSegundosPost = AjustesIA().nSegundosPost;
    const QByteArray tipo = "text/plain; charset=utf-8";
    // The empty path and file name mark these as plain fields, in contrast to the document part.
    // The prompt is declared 8bit because its UTF-8 bytes can exceed 127: "ñ" takes two such
    // bytes. The duration goes out as the text in its box, "10" unless changed.
    m.partes = {{"prompt", sPrompt.toUtf8(), QString(), QByteArray(), tipo, "8bit"},
                {"duracion_maxima", sDuracion, QString(), QByteArray(), tipo, "quoted-printable"},
                {"nivel_profundidad", sProfundidad, QString(), QByteArray(), tipo, "quoted-printable"}};
    LanzarPeticionIA(std::move(m));
    accept();
}
