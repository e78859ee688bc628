#include "remote/FRActivLogs.h"

#include "common/Config.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/ControlesDialogo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QComboBox* Interruptor(QWidget* padre, const char* sNombre, const QString& sClave)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QLatin1String(sNombre));
    c->addItems({Tr("Desactivado"), Tr("Activado")});
    const QString s = LeerConfigSiExiste(QStringLiteral("depurar"), sClave);
    c->setCurrentIndex(!s.isEmpty() && s != QLatin1String("0") ? 1 : 0);
    return c;
}
}   // namespace

TFormActivLogs::TFormActivLogs(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormActivLogs"));
    setWindowTitle(Tr("Configurar logs"));
    cblogs = Interruptor(this, "cblogs", QStringLiteral("activalogs"));
    cbdepur = Interruptor(this, "cbdepur", QStringLiteral("activado"));
    auto* forma = new QFormLayout;
    forma->addRow(Tr("Logs:"), cblogs);
    forma->addRow(Tr("Depuración:"), cbdepur);
    auto* v = new QVBoxLayout(this);
    v->addLayout(forma);
    v->addLayout(FilaAceptarCancelar(this, btnAceptar, btnCancelar));
    connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormActivLogs::btnAceptarClick()
{
    bool fBien = false;
    try {
        fBien = ModificarConfig([this](json::object& doc) {
            json::value& dep = doc["depurar"];
            if (!dep.is_object()) dep = json::object();
            dep.as_object()["activalogs"] = AJson(QString::number(cblogs->currentIndex()));
            dep.as_object()["activado"] = AJson(QString::number(cbdepur->currentIndex()));
        });
    } catch (...) {
        fBien = false;
    }
    if (!fBien) {
        MostrarMensajeAviso(Tr("No se puede guardar el fichero de configuración"), windowTitle());
        return false;
    }
    accept();
    return true;
}
