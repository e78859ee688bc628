/*
 * Lets the user pick a field whose codes are to be repeated in a field of type tvTipoVar. The
 * constructor lists the fields that have codes and a compatible type, and selecting one shows its
 * codes through MostrarCodigos. That method also records the field in nVarAct, which is the
 * outcome of the dialog: a registry index, or -1 after reject().
 */
#include "dialogs/fields/FRRepCod.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "model/TVariableQue.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The types whose codes a receiving type may repeat; any type not listed
// takes its own type only.
struct TCompatibles {
    TTipoVar tRecibe;
    // Unused places are filled with tvNoDef, which TipoCompatible skips.
    TTipoVar aOtras[3];
};
// A listed type has to include itself among its own matches, because once its row is found nothing
// else is compared.
const TCompatibles aCompatibles[] = {
    {tvCatNom, {tvCatNom, tvMul, tvNoDef}},
    {tvMul, {tvMul, tvCatNom, tvNoDef}},
    {tvNumMet, {tvNumMet, tvNumOrd, tvExpAri}},
    {tvNumOrd, {tvNumOrd, tvNumMet, tvExpAri}},
    {tvExpAri, {tvExpAri, tvNumMet, tvNumOrd}},
};

QPushButton* Boton(QWidget* padre, const char* sNombre, const QString& sTexto)
{
    auto* b = new QPushButton(sTexto, padre);
    b->setObjectName(QLatin1String(sNombre));
    b->setAutoDefault(false);
    return b;
}

QTreeWidget* Lista(QWidget* padre, const char* sNombre, const QStringList& cab)
{
    auto* l = new QTreeWidget(padre);
    l->setObjectName(QLatin1String(sNombre));
    l->setRootIsDecorated(false);
    l->setHeaderLabels(cab);
    l->setColumnWidth(0, 50);
    return l;
}

}   // namespace

// The first row for tRecibe decides alone. A tvCatNom accepts tvCatNom and tvMul and refuses
// tvNumMet, while a type without a row accepts only its equal.
bool TFormRepCod::TipoCompatible(TTipoVar tRecibe, TTipoVar tOtra)
{
    for (const TCompatibles& c : aCompatibles)
        if (c.tRecibe == tRecibe) {
            for (TTipoVar t : c.aOtras)
                if (t != tvNoDef && t == tOtra) return true;
            return false;
        }
    return tRecibe == tOtra;
}

TFormRepCod::TFormRepCod(QWidget* formPadre, TTipoVar tvTipo) : QDialog(formPadre), tvTipoVar(tvTipo)
{
    setObjectName(QStringLiteral("FormRepCod"));
    setWindowTitle(Tr("Repetir códigos"));
    PonerFondoDialogo(this);
    resize(760, 420);
    auto* raiz = new QVBoxLayout(this);
    auto* listas = new QHBoxLayout;
    auto* izq = new QVBoxLayout;
    auto* lbl1 = new QLabel(Tr("Variables"), this);
    lbl1->setObjectName(QStringLiteral("Label1"));
    lvVariables = Lista(this, "lvVariables", {QString(), Tr("Nombre"), Tr("Texto extra")});
    izq->addWidget(lbl1);
    izq->addWidget(lvVariables);
    auto* der = new QVBoxLayout;
    auto* lbl2 = new QLabel(Tr("Códigos"), this);
    lbl2->setObjectName(QStringLiteral("Label2"));
    lvCodigos = Lista(this, "lvCodigos", {QString(), Tr("Nombre"), Tr("Código")});
    der->addWidget(lbl2);
    der->addWidget(lvCodigos);
    listas->addLayout(izq, 1);
    listas->addLayout(der, 1);
    raiz->addLayout(listas, 1);
    auto* pie = new QHBoxLayout;
    btnAyuda = Boton(this, "btnAyuda", Tr("Ayuda"));
    pie->addWidget(btnAyuda);
    pie->addStretch();
    btnAceptar = Boton(this, "btnAceptar", Tr("&Aceptar"));
    btnCancelar = Boton(this, "btnCancelar", Tr("&Cancelar"));
    pie->addWidget(btnAceptar);
    pie->addWidget(btnCancelar);
    raiz->addLayout(pie);

    for (int i = 0; i < NumVariables(); ++i) {
        const TVariableQue* v = DameVariable(i);
        if (!v || v->Codigos->Count() == 0 || !TipoCompatible(tvTipoVar, v->Tipo)) continue;
        // Of the fields with nCuadro set, only the one ending in "_1" is offered, so a group
        // appears once: P5_1 is listed, P5_2 and P5_11 are not.
        if (v->nCuadro != -1 && !v->sNomVar.endsWith(QLatin1String("_1"))) continue;
        auto* it = new QTreeWidgetItem(
            lvVariables, {QString::number(i + 1), v->sNomVar, v->RetornaTexExt(gEdicion.nIdiomaEdicion)});
        // The zero-based registry index travels with the item. The first column shows it plus one
        // and is for display only.
        it->setData(0, Qt::UserRole, i);
    }
    connect(lvVariables, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* it) {
        // The item is null when nothing is current; the codes shown and nVarAct then stay as they
        // were.
        if (it) MostrarCodigos(it->data(0, Qt::UserRole).toInt());
    });
    // Calling done() directly bypasses the reject() below, so nVarAct keeps the field
    // double-clicked although the result code is Rejected.
    connect(lvVariables, &QTreeWidget::itemDoubleClicked, this, [this] { done(QDialog::Rejected); });
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10194); });
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &TFormRepCod::reject);
    // Has to follow the connections above: making the first item current fires currentItemChanged,
    // which fills the codes and sets nVarAct before the dialog is shown.
    if (lvVariables->topLevelItemCount() > 0) lvVariables->setCurrentItem(lvVariables->topLevelItem(0));
}

void TFormRepCod::MostrarCodigos(int nVar)
{
    nVarAct = nVar;
    lvCodigos->clear();
    const TVariableQue* v = DameVariable(nVar);
    if (!v) return;
    for (int i = 0; i < v->Codigos->Count(); ++i) {
        QString sTexto;
        DameTextoCodigo(nVar, i, sTexto);
        // The item belongs to lvCodigos from its construction, and clear() deletes it on the next
        // change of field.
        new QTreeWidgetItem(lvCodigos, {QString::number(i + 1), sTexto, v->Codigos->GetItems(i)->DefCod});
    }
}

// Reached from Cancel and from the Escape key, which QDialog routes here; -1 tells the caller that
// no field was chosen.
void TFormRepCod::reject()
{
    nVarAct = -1;
    QDialog::reject();
}
