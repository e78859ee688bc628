/*
 * Adds a correction button to the shared job list and ties it to the warning count of the selected
 * row. The base class loads the list and tracks the selected id; this class reacts through the
 * selection hook and posts the request for that id.
 */
#include "io/FRIAPetImport.h"

#include "common/Mensajes.h"
#include "platform/TAdvStringGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

// The base constructor has already created btnNuevo, barra and the timers, so the alias btnImport
// and the extra button can rely on them.
TformIAPetImport::TformIAPetImport(QWidget* padre) : TformIAPeticiones(padre, false), btnImport(btnNuevo)
{
    btnCorregir = new QPushButton(QStringLiteral("&Corrección"), barra);
    btnCorregir->setObjectName(QStringLiteral("btnCorregir"));
    btnCorregir->setAutoDefault(false);
    btnCorregir->hide();
    btnCorregir->setEnabled(false);
    // Position 2 falls after the new and refresh buttons, which the base class added at 0 and 1.
    static_cast<QHBoxLayout*>(barra->layout())->insertWidget(2, btnCorregir);
    connect(btnCorregir, &QPushButton::clicked, this, &TformIAPetImport::btnCorregirClick);
}

void TformIAPetImport::SeleccionAdicional(int r)
{
    const QString s = strhistorico->Cells(4, r);
    if (s.isEmpty()) return;
    bool fOk = false;
    const int n = s.trimmed().toInt(&fOk);
    if (!fOk) {
        MostrarMensajeError(QStringLiteral("'%1' no es un valor entero válido").arg(s), windowTitle());
        return;
    }
    // Column 4 holds the warnings as text: "3" enables the button and "0" disables it.
    btnCorregir->setEnabled(n > 0);
}

void TformIAPetImport::btnCorregirClick()
{
    // The button carries the modal result OK: the list closes on every path.
    if (sIdSel.isEmpty() ||
        MostrarMensajeSiNo(QStringLiteral("¿Continuar con la petición de revisión?"), QStringLiteral("Revisar importación")) ==
            nResNo) {
        accept();
        return;
    }
    TMarcoIA m;
    m.cred = Credenciales();
    // The selected id forms part of the path, so an id of 42 gives "jobs/42/corregir".
    m.sEndPoint = QStringLiteral("jobs/") + sIdSel + QStringLiteral("/corregir");
    m.nSegundosPost = AjustesIA().nSegundosPost;
    LanzarPeticionIA(std::move(m));
    fNuevapet = true;
    Trefresh->start();
    accept();
}
