/*
 * Lets the user choose an auxiliary table of the study and then its result field, fields to show
 * and order field. The constructor fills the table list and either restores the choice passed in
 * or starts on the first table. ComboTabChange reloads the three field lists, so it has to run
 * before a field is selected. The choice is not copied back into the strings given at
 * construction; it is read from the widgets and from CamposAMostrar.
 */
#include "dialogs/logic/FRSelTabCam.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "model/EstudioActual.h"
#include "editing/TablasAux.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormSelTabCam::TFormSelTabCam(QWidget* padre, const QString& sTab, const QString& sCMostrar, const QString& sCObtener,
                               const QString& sCOrden)
    : QDialog(padre), sTabla(sTab), sCampMostrar(sCMostrar), sCampObtener(sCObtener), sCampOrden(sCOrden)
{
    setObjectName(QStringLiteral("FormSelTabCam"));
    setWindowTitle(Tr("Seleccionar Tabla-Campo"));
    PonerFondoDialogo(this);
    auto* raiz = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const auto combo = [this](const char* s) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(s));
        c->setMinimumWidth(200);
        return c;
    };
    ComboTab = combo("ComboTab");
    ComboCampo = combo("ComboCampo");
    ComboOrden = combo("ComboOrden");
    Listcampos = new QListWidget(this);
    Listcampos->setObjectName(QStringLiteral("Listcampos"));
    Listcampos->setSelectionMode(QAbstractItemView::MultiSelection);
    form->addRow(Tr("Tabla resultado"), ComboTab);
    form->addRow(Tr("Campo resultado"), ComboCampo);
    form->addRow(Tr("Campos a mostrar"), Listcampos);
    form->addRow(Tr("Campo ordenación"), ComboOrden);
    raiz->addLayout(form);
    auto* pie = new QHBoxLayout;
    btnAyuda = new QPushButton(Tr("Ayuda"), this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    pie->addWidget(btnAyuda);
    pie->addStretch();
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    pie->addWidget(btnAceptar);
    pie->addWidget(btnCancelar);
    raiz->addLayout(pie);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10197); });
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // activated is sent for a choice made by the user, not for setCurrentIndex. That is why the
    // constructor calls ComboTabChange itself after setting a table.
    connect(ComboTab, &QComboBox::activated, this, &TFormSelTabCam::ComboTabChange);

    if (const TEstudioQue* e = DameEstudio())
        for (const auto& t : e->ListTablasXML) ComboTab->addItem(t->sNombre);
    // A combo box selects its first item by itself when it is filled. Clearing that means an
    // unknown sTabla leaves no table chosen and the field lists empty.
    ComboTab->setCurrentIndex(-1);
    if (!sTabla.isEmpty()) {
        const int i = ComboTab->findText(sTabla, Qt::MatchExactly);
        if (i < 0) return;
        ComboTab->setCurrentIndex(i);
        ComboTabChange();
        // An unknown result field gives -1 and leaves the combo without a choice, whereas an
        // unknown order field further down keeps the first one.
        ComboCampo->setCurrentIndex(ComboCampo->findText(sCampObtener, Qt::MatchExactly));
        // The row's current fields to show and order field are preselected.
        const QStringList sl = sCampMostrar.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (int k = 0; k < Listcampos->count(); ++k)
            for (const QString& s : sl)
                if (Listcampos->item(k)->text().compare(s.trimmed(), Qt::CaseInsensitive) == 0)
                    Listcampos->item(k)->setSelected(true);
        // This match ignores case, unlike those for the table and the result field.
        const int nOrden = ComboOrden->findText(sCampOrden, Qt::MatchFixedString);
        if (nOrden >= 0) ComboOrden->setCurrentIndex(nOrden);
    } else if (ComboTab->count() > 0) {
        ComboTab->setCurrentIndex(0);
        ComboTabChange();
    }
}

void TFormSelTabCam::ComboTabChange()
{
    // Cleared before the lookup, so a table that is not found leaves no fields of the previous
    // one.
    ComboCampo->clear();
    Listcampos->clear();
    ComboOrden->clear();
    const TTablaXML* t = DameTablaXMLNom(ComboTab->currentText());
    if (!t) return;
    ComboCampo->addItems(t->slCampos);
    Listcampos->addItems(t->slCampos);
    ComboOrden->addItems(t->slCampos);
    ComboCampo->setCurrentIndex(t->slCampos.isEmpty() ? -1 : 0);
    ComboOrden->setCurrentIndex(t->slCampos.isEmpty() ? -1 : 0);
}

QString TFormSelTabCam::CamposAMostrar() const
{
    QStringList sl, slTodos;
    for (int i = 0; i < Listcampos->count(); ++i) {
        slTodos << Listcampos->item(i)->text();
        if (Listcampos->item(i)->isSelected()) sl << Listcampos->item(i)->text();
    }
    // The semicolon matches the split in the constructor, so the result can be passed back in as
    // sCMostrar. With fields A, B and C, selecting C and then A gives "A;C", and selecting nothing
    // gives "A;B;C".
    return (sl.isEmpty() ? slTodos : sl).join(QLatin1Char(';'));
}
