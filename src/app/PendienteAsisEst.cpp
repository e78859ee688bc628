// Stand-in of the study creation wizard: code and name only.
#include "app/PendienteAsisEst.h"

#include "app/CicloEstudio.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "editing/EstudioActual.h"
#include "model/TEstudioQue.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the dialog in code; Qt's parent ownership frees the widgets and layouts. Accepting goes
// through btnAceptarClick, while cancelling goes straight to reject() and leaves the study
// untouched.
TFormAsisEst::TFormAsisEst(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormAsisEst"));
    setWindowTitle(Tr("Asistente de creación de estudios"));
    auto* capa = new QVBoxLayout(this);
    auto* campos = new QFormLayout();
    EditCodigo = new QLineEdit(this);
    EditCodigo->setObjectName(QStringLiteral("EditCodigo"));
    // The limit counts surrounding spaces too, since Aceptar trims them only later.
    EditCodigo->setMaxLength(20);
    EditNombre = new QLineEdit(this);
    EditNombre->setObjectName(QStringLiteral("EditNombre"));
    campos->addRow(Tr("Código"), EditCodigo);
    campos->addRow(Tr("Nombre"), EditNombre);
    capa->addLayout(campos);
    auto* botones = new QHBoxLayout();
    botones->addStretch();
    btnAceptar = new QPushButton(Tr("Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar->setDefault(true);
    btnCancelar = new QPushButton(Tr("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    capa->addLayout(botones);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormAsisEst::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Applies the fields to the current study and returns false if the code is rejected. The check
// comes first, so a rejected code creates and changes nothing here.
bool TFormAsisEst::Aceptar()
{
    const QString sCodigo = EditCodigo->text().trimmed();
    if (!ComprobarCodigoCuestionario(sCodigo)) return false;
    const bool fCopia = sTipo == QLatin1String("copia");
    // Only "copia" with a study already present keeps that study; every other case creates one
    // first.
    if (!fCopia || !DameEstudio()) CrearEstudioInicial();
    TEstudioQue* e = DameEstudio();
    e->sCodigo = sCodigo;
    const QString sNombre = EditNombre->text().trimmed();
    // A blank name, such as "  ", leaves sNomEst as it was.
    if (!sNombre.isEmpty()) e->sNomEst = sNombre;
    if (fCopia) e->fModificado = true;
    return true;
}

void TFormAsisEst::btnAceptarClick()
{
    // On false the dialog stays open with the typed text.
    if (Aceptar()) accept();
}
