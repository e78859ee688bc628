// The study's background image and the style pickers of the properties.
#include "common_ui/RegistroDialogos.h"
#include "dialogs/properties/FRCambioEstilos.h"
#include "dialogs/properties/FRPropsFondo.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "editing/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "platform/TAdvStringGrid.h"

#include <QCheckBox>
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

namespace {
// The class list with every name equal to sAnt (any letter case) as sNue.
QString ReemplazaClase(const QString& sLista, const QString& sAnt, const QString& sNue)
{
    QStringList l = sLista.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& s : l)
        if (s.compare(sAnt, Qt::CaseInsensitive) == 0) s = sNue;
    return l.join(QLatin1Char(' '));
}
}   // namespace

QList<QLineEdit*> TFormPropsPelda::EditsDeEstilo() const
{
    return {EditEstiloCampo, EditEstiloTexto, EditEstiloTextodo, EditEstiloTextodor, editestiloradio,
            editestilocheck, editestiloboton,  editestiloslider,  EditEstiloPelda};
}

void TFormPropsPelda::BtnCambioEstilosClick()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    TFormCambioEstilos f(this, &ilEstilo);
    if (EjecutarModal(f) != QDialog::Accepted) return;
    QStringList slAnt;
    for (int i = 0; i < f.slNombreAnt.size(); ++i) {
        // A style known only to the working list keeps the names of the rows.
        const TEstilo* a = f.ilEstiloAnt[i] >= 0 ? e->RetornaEstilo(f.ilEstiloAnt[i]) : nullptr;
        const TEstilo* n = f.ilEstiloNue[i] >= 0 ? e->RetornaEstilo(f.ilEstiloNue[i]) : nullptr;
        const QString sAnt = a ? a->Nombre : f.slNombreAnt[i];
        const QString sNue = n ? n->Nombre : f.slNombreNue[i];
        e->ActNomClases({sAnt}, {sNue});
        // The roles shown here are written back by Aceptar: they change too.
        for (QLineEdit* ed : EditsDeEstilo()) ed->setText(ReemplazaClase(ed->text(), sAnt, sNue));
        for (int r = 1; r <= 6; ++r) gridEstilTab->SetCells(2, r, ReemplazaClase(gridEstilTab->Cells(2, r), sAnt, sNue));
        slAnt << sAnt;
    }
    e->fModificado = true;
    if (!f.chkEliminar->isChecked()) return;
    for (const QString& s : slAnt) {
        bool fUsado = e->ClaseUsada({s});
        for (QLineEdit* ed : EditsDeEstilo())
            if (ed->text().split(QLatin1Char(' ')).contains(s, Qt::CaseInsensitive)) fUsado = true;
        for (int r = 1; r <= 6; ++r)
            if (gridEstilTab->Cells(2, r).split(QLatin1Char(' ')).contains(s, Qt::CaseInsensitive)) fUsado = true;
        if (fUsado) continue;
        for (int i = ilEstilo.Count() - 1; i >= 0; --i)
            if (ilEstilo[i]->Nombre == s) ilEstilo.Delete(i);
    }
    gridEstilos->SetRowCount(ilEstilo.Count() + 1);
    for (int i = 0; i < ilEstilo.Count(); ++i) {
        gridEstilos->SetCells(0, i + 1, QString::number(i + 1));
        gridEstilos->SetCells(1, i + 1, ilEstilo[i]->Nombre);
    }
}
