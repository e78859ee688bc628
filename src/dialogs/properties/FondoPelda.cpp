// The study's background image and the style pickers of the properties.
#include "common_ui/RegistroDialogos.h"
#include "dialogs/properties/FRPropsFondo.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "editing/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "platform/TAdvStringGrid.h"

#include <QLineEdit>

void TFormPropsPelda::btnFondoClick()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    TFormPropsFondo f(this);
    f.SinEstilo();
    TPregunta prop(QStringLiteral("prop"), -1);
    if (!e->sFondoImagen.isEmpty()) {
        prop.sFondoImagen = e->sFondoImagen;
        prop.nFondoSize = e->nFondoSize;
        prop.nFondoWidth = e->nFondoWidth;
        prop.nFondoHeight = e->nFondoHeight;
        prop.nFondoPosition = e->nFondoPosition;
        prop.nFondoRepeat = e->nFondoRepeat;
    }
    f.Preg = &prop;
    if (EjecutarModal(f) != QDialog::Accepted) return;
    // Written at once: it stays when the properties are cancelled.
    e->sFondoImagen = prop.sFondoImagen;
    e->nFondoSize = prop.nFondoSize;
    e->nFondoWidth = prop.nFondoWidth;
    e->nFondoHeight = prop.nFondoHeight;
    e->nFondoPosition = prop.nFondoPosition;
    e->nFondoRepeat = prop.nFondoRepeat;
    e->fModificado = true;
}

void TFormPropsPelda::ElegirEstilo(QLineEdit* edit)
{
    QVariantMap m;
    m.insert(QStringLiteral("sEstilSel"), edit->text());
    m.insert(QStringLiteral("ilLisEstilos"), QVariant::fromValue(static_cast<void*>(&ilEstilo)));
    if (AbrirDialogo(QStringLiteral("TFormSelEstilos"), this, m) == QDialog::Accepted)
        edit->setText(m.value(QStringLiteral("sEstilSel")).toString());
}

void TFormPropsPelda::ElegirEstiloTabla()
{
    const int r = gridEstilTab->Row();
    if (r < 1 || r > 6) return;
    QVariantMap m;
    m.insert(QStringLiteral("sEstilSel"), gridEstilTab->Cells(2, r));
    m.insert(QStringLiteral("ilLisEstilos"), QVariant::fromValue(static_cast<void*>(&ilEstilo)));
    if (AbrirDialogo(QStringLiteral("TFormSelEstilos"), this, m) == QDialog::Accepted)
        gridEstilTab->SetCells(2, r, m.value(QStringLiteral("sEstilSel")).toString());
}
