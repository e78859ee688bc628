/*
 * Builds the export options dialog and turns its ticks into a saved JSON document. The widgets are
 * the one store of the choices: Opciones reads them afresh on each save. The save button runs
 * btnAceptarClick, which asks for a path and hands it to GuardarJSon; that method passes path and
 * options to the free function of the same name and reports the outcome.
 */
#include "io/FROpcGuardaJson.h"

#include "common/Mensajes.h"
#include "io/ControlNombrado.h"
#include "common_ui/SelectorArchivos.h"
#include "io/ExportaEncuesta.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


// Widgets and layouts are handed to Qt parents, which delete them, so the raw member pointers need
// no destructor.
TFormOpcGuardaJson::TFormOpcGuardaJson(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormOpcGuardaJson"));
    setWindowTitle(QStringLiteral("Opciones"));
    chinfo = Control(new QCheckBox(QStringLiteral("Info estudio"), this), "chinfo");
    chinfo->setChecked(true);
    rbTextos = Control(new QGroupBox(QStringLiteral("Texto pregunta"), this), "rbTextos");
    // Both radio buttons have rbTextos as parent, and Qt makes radio buttons with the same parent
    // exclude each other.
    rbTextoExtra = Control(new QRadioButton(QStringLiteral("Texto extra"), rbTextos), "rbTextoExtra");
    rbTextoAuxiliar =
        Control(new QRadioButton(QStringLiteral("Texto auxiliar superior centro"), rbTextos), "rbTextoAuxiliar");
    rbTextoExtra->setChecked(true);
    auto* lt = new QVBoxLayout(rbTextos);
    lt->addWidget(rbTextoExtra);
    lt->addWidget(rbTextoAuxiliar);
    gbFlujo = Control(new QGroupBox(QStringLiteral("Flujo"), this), "gbFlujo");
    chcontroles = Control(new QCheckBox(QStringLiteral("Controles"), gbFlujo), "chcontroles");
    chSaltos = Control(new QCheckBox(QStringLiteral("Saltos"), gbFlujo), "chSaltos");
    chFiltros = Control(new QCheckBox(QStringLiteral("Filtros"), gbFlujo), "chFiltros");
    auto* lf = new QVBoxLayout(gbFlujo);
    // The three flow parts start ticked, so saving without touching anything includes them.
    for (QCheckBox* c : {chcontroles, chSaltos, chFiltros}) {
        c->setChecked(true);
        lf->addWidget(c);
    }
    btnAceptar = Control(new QPushButton(QStringLiteral("&Guardar"), this), "btnAceptar");
    btnCancel = Control(new QPushButton(QStringLiteral("&Cancelar"), this), "btnCancel");
    btnAceptar->setDefault(true);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancel);
    auto* l = new QVBoxLayout(this);
    l->addWidget(chinfo);
    l->addWidget(rbTextos);
    l->addWidget(gbFlujo);
    l->addLayout(botones);
    // Saving goes through a method of its own because a path must be chosen before the dialog
    // closes; cancelling needs no such step.
    connect(btnAceptar, &QPushButton::clicked, this, &TFormOpcGuardaJson::btnAceptarClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TOpcionesExportaJson TFormOpcGuardaJson::Opciones() const
{
    TOpcionesExportaJson op;
    op.fInfo = chinfo->isChecked();
    // One button of the pair is enough: when it is off, rbTextoExtra is the one chosen.
    op.fTextoAuxiliar = rbTextoAuxiliar->isChecked();
    op.fControles = chcontroles->isChecked();
    op.fSaltos = chSaltos->isChecked();
    op.fFiltros = chFiltros->isChecked();
    return op;
}

bool TFormOpcGuardaJson::GuardarJSon(const QString& sFichero)
{
    QString sError;
    // The leading :: is needed, as the plain name would find this method and not the free function
    // that writes the document.
    if (!::GuardarJSon(sFichero, Opciones(), &sError)) {
        MostrarMensajeAviso(sError, QStringLiteral("Guardar json"));
        return false;
    }
    MostrarMensajeInfo(QStringLiteral("Fichero guardado"), QStringLiteral("Guardar json"));
    return true;
}

void TFormOpcGuardaJson::btnAceptarClick()
{
    TPeticionArchivo p;
    p.slFiltros = {QStringLiteral("Ficheros JSON (*.json)")};
    p.fGuardar = true;
    TRespuestaArchivo r = ElegirArchivo(p);
    if (!r.fCancelado && !r.sRuta.isEmpty()) {
        // A name without extension gets one: "estudio" becomes "estudio.json", while "estudio.txt"
        // stays as typed.
        if (QFileInfo(r.sRuta).suffix().isEmpty()) r.sRuta += QStringLiteral(".json");
        GuardarJSon(r.sRuta);
    }
    accept();
}
