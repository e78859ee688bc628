/*
 * Edits the study's coding groups by loading one into a set of lists, letting the user move
 * variables in and out, and writing it back. A click on a group goes through ListBoxGruposClick,
 * which sets nGrupo (number from 1, or -1) and gruposel (null while a new group is composed).
 * Adding and removing variables only moves rows between the two lists; BtncrearClick checks and
 * stores them. After a save or a deletion, FormShow rebuilds the widgets from the study, so
 * anything still needed from them has to be read before it runs.
 */
#include "dialogs/modules/FRGrupCodificacion.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ListaBolasLisas.h"
#include "dialogs/modules/LogicaGrupCodificacion.h"
#include "dialogs/modules/MarcoListas.h"
#include "editing/ListasPreg.h"
#include "model/EstudioActual.h"
#include "model/TListasPreg.h"
#include "model/TVariableQue.h"
#include "platform/TImageList.h"
#include "platform/TImageListBox.h"
#include "platform/TPngBitBtn.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int nIconoGrupo = 22;
// Each variable row carries its study number under this role, so moves between the lists work by
// number instead of looking names up again.
const int nRolVariable = Qt::UserRole + 1;

// Returns the numbers in row order, of the selected rows only or of the whole list. A row without
// the role would give 0, so the lists passed here have to be filled through AnadeVariable.
QList<int> Numeros(const TImageListBox* l, bool fSoloElegidas)
{
    QList<int> r;
    for (int i = 0; i < l->count(); ++i)
        if (!fSoloElegidas || l->item(i)->isSelected()) r << l->item(i)->data(nRolVariable).toInt();
    return r;
}
}   // namespace

TFormGrupCodificacion::TFormGrupCodificacion(QWidget* padre)
    : QDialog(padre), nGrupo(NumGrupCodificacion() > 0 ? 1 : -1)
{
    setObjectName(QStringLiteral("FormGrupCodificacion"));
    setWindowTitle(Tr("Grupos de codificación"));
    BolasNuevas = ListaBolasLisas(31, this);
    BolasNuevas->setObjectName(QStringLiteral("BolasNuevas"));
    const TMarcoListas m = ConstruirMarcoListas(
        this, BolasNuevas,
        {"Grupos de codificación", "Nueva tabla de ítems", "Borrar tabla de ítems", "Variables disponibles",
         "ListBoxVariables", "ListBoxseleccionadas", "Propiedades del grupo "});
    GroupBoxGrupos = m.GroupBoxGrupos;
    ListBoxGrupos = m.ListBoxGrupos;
    btnNuevaLP = m.btnNuevaLP;
    btnBorrarList = m.btnBorrarList;
    GroupBoxVariables = m.GroupBoxDisponibles;
    ListBoxVariables = m.ListBoxDisponibles;
    btnAnadir = m.btnAnadir;
    btnEliminar = m.btnEliminar;
    ListBoxseleccionadas = m.ListBoxElegidas;
    GroupBoxPropiedades = m.GroupBoxPropiedades;
    btnAyuda = m.btnAyuda;
    btnAceptar = m.btnAceptar;

    auto* layProp = new QHBoxLayout(GroupBoxPropiedades);
    auto* labNom = new QLabel(Tr("Nombre"), GroupBoxPropiedades);
    labNom->setObjectName(QStringLiteral("LabelNombre"));
    EditNom = new QLineEdit(GroupBoxPropiedades);
    EditNom->setObjectName(QStringLiteral("EditNom"));
    Btncrear = new QPushButton(Tr("&Crear grupo"), GroupBoxPropiedades);
    Btncrear->setObjectName(QStringLiteral("Btncrear"));
    Btncrear->setAutoDefault(false);
    // The caption later switches between "Crear grupo" and "Actualizar"; reserving the width of
    // the latter plus 24 pixels keeps the button from growing when it does.
    Btncrear->setMinimumWidth(Btncrear->fontMetrics().horizontalAdvance(Tr("Actualizar")) + 24);
    layProp->addWidget(labNom);
    layProp->addWidget(EditNom, 1);
    layProp->addWidget(Btncrear);

    connect(btnAyuda, &QPushButton::clicked, this, &TFormGrupCodificacion::btnAyudaClick);
    // itemClicked comes from the mouse only, so code that picks a row with setCurrentRow has to
    // call ListBoxGruposClick itself.
    connect(ListBoxGrupos, &QListWidget::itemClicked, this, [this] { ListBoxGruposClick(); });
    connect(btnNuevaLP, &QPushButton::clicked, this, &TFormGrupCodificacion::btnNuevaLPClick);
    connect(btnBorrarList, &QPushButton::clicked, this, &TFormGrupCodificacion::btnBorrarListClick);
    connect(btnAnadir, &QPushButton::clicked, this, &TFormGrupCodificacion::btnAnadirClick);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormGrupCodificacion::btnEliminarClick);
    connect(Btncrear, &QPushButton::clicked, this, &TFormGrupCodificacion::BtncrearClick);

    // Has to come last, because it fills and enables the widgets assigned above.
    FormShow();
}

// A number with no variable behind it adds no row. Building the item with the list as parent
// appends it, which is why its image belongs to row count() - 1.
void TFormGrupCodificacion::AnadeVariable(TImageListBox* l, int nVar)
{
    const TVariableQue* v = DameVariable(nVar);
    if (!v) return;
    auto* it = new QListWidgetItem(v->sNomVar, l);
    it->setData(nRolVariable, nVar);
    l->ImageItem(l->count() - 1, IconoTipoVariable(*v));
}

QStringList TFormGrupCodificacion::Miembros() const
{
    QStringList r;
    for (int i = 0; i < ListBoxseleccionadas->count(); ++i) r << ListBoxseleccionadas->item(i)->text();
    return r;
}

// Starts again from what the study offers, so moves that were not saved are forgotten on this
// side.
void TFormGrupCodificacion::Disponibles()
{
    ListBoxVariables->clear();
    ListBoxVariables->DeleteImageList();
    for (int n : VariablesCodificables()) AnadeVariable(ListBoxVariables, n);
}

void TFormGrupCodificacion::FormShow()
{
    for (TImageListBox* l : {ListBoxGrupos, ListBoxVariables, ListBoxseleccionadas}) {
        l->clear();
        l->SetImageList(BolasNuevas);
    }
    btnAnadir->setEnabled(true);
    btnEliminar->setEnabled(true);
    fProvisional = false;
    for (int g = 1; g <= NumGrupCodificacion(); ++g) {
        const TListGrupoCodificacion* c = DameGrupCodificacion(g);
        // Skipped groups make row and group number drift apart: if group 2 of 3 is skipped, group
        // 3 stands in row 1. That is why groups are looked up by name throughout this dialog.
        if (c->nMacro == 1) continue;
        ListBoxGrupos->addItem(c->sNombre);
        ListBoxGrupos->ImageItem(ListBoxGrupos->count() - 1, nIconoGrupo);
    }
    // The old pointer may refer to a group just deleted, so it is dropped before anything can use
    // it; SeleccionaGrupo sets it again when a group is shown.
    gruposel = nullptr;
    const TListGrupoCodificacion* g = nGrupo > 0 ? DameGrupCodificacion(nGrupo) : nullptr;
    // A group kept for a macro's pattern is not shown: a new one is proposed instead.
    if (!g || g->nMacro == 1) {
        // The number proposed counts the hidden groups too: with 3 groups stored the name ends in
        // 4.
        EditNom->setText(Tr("Grupo de codificación") + QStringLiteral(" ") + QString::number(NumGrupCodificacion() + 1));
        Btncrear->setText(Tr("Crear grupo"));
    } else {
        SeleccionaGrupo(g->sNombre);
    }
    Disponibles();
}

// Selects the first row with this name and loads it as a click would. When no row has the name,
// nothing changes.
void TFormGrupCodificacion::SeleccionaGrupo(const QString& sNombre)
{
    for (int i = 0; i < ListBoxGrupos->count(); ++i)
        if (ListBoxGrupos->item(i)->text() == sNombre) {
            ListBoxGrupos->setCurrentRow(i);
            ListBoxGruposClick();
            return;
        }
}

void TFormGrupCodificacion::ListBoxGruposClick()
{
    if (ClicEnProvisional(ListBoxGrupos, fProvisional, !gruposel)) return;
    QListWidgetItem* sel = ListBoxGrupos->currentItem();
    if (!sel) return;
    TListGrupoCodificacion* g = DameGrupCodificacionNom(sel->text());
    gruposel = g;
    if (!g) return;
    Btncrear->setText(Tr("Actualizar"));
    // A group with nMacro 2 can be looked at but not changed. BtncrearClick and btnBorrarListClick
    // test the same value again.
    const bool fEditable = g->nMacro != 2;
    for (QWidget* w : {static_cast<QWidget*>(Btncrear), static_cast<QWidget*>(btnBorrarList),
                       static_cast<QWidget*>(btnAnadir), static_cast<QWidget*>(btnEliminar)})
        w->setEnabled(fEditable);
    EditNom->setText(g->sNombre);
    ListBoxseleccionadas->clear();
    ListBoxseleccionadas->DeleteImageList();
    const int nPrincipal = BuscaVariable(g->VarPrincipal);
    if (nPrincipal != -1) {
        // The main variable must take the first row, since Miembros reads the rows from the top
        // and its first name counts as the main one. If it is no longer in the study, the list
        // stays empty.
        AnadeVariable(ListBoxseleccionadas, nPrincipal);
        for (const QString& s : g->slVariables) AnadeVariable(ListBoxseleccionadas, BuscaVariable(s));
    }
    Disponibles();
    nGrupo = BuscaGrupCodificacion(g->sNombre);
}

void TFormGrupCodificacion::btnAnadirClick()
{
    // Both lists are read before the clear below, which would otherwise lose the present members.
    // The list is then refilled whole, because the new order need not be the old one with
    // additions at the end.
    const QList<int> orden = OrdenMiembros(Numeros(ListBoxseleccionadas, false), Numeros(ListBoxVariables, true));
    ListBoxseleccionadas->clear();
    ListBoxseleccionadas->DeleteImageList();
    for (int n : orden) AnadeVariable(ListBoxseleccionadas, n);
    // Going from the bottom up keeps the rows still to be visited at their index. The image goes
    // first, while i still names its row, and takeItem hands over the item, so it has to be
    // deleted here.
    for (int i = ListBoxVariables->count() - 1; i >= 0; --i)
        if (ListBoxVariables->item(i)->isSelected()) {
            ListBoxVariables->DeleteImage(i);
            delete ListBoxVariables->takeItem(i);
        }
}

void TFormGrupCodificacion::btnEliminarClick()
{
    // Noted before the rows disappear. The variables return at the end of the available list, not
    // at their former place. If the first of A, B, C is removed, B moves up and becomes the main
    // variable.
    const QList<int> fuera = Numeros(ListBoxseleccionadas, true);
    for (int i = ListBoxseleccionadas->count() - 1; i >= 0; --i)
        if (ListBoxseleccionadas->item(i)->isSelected()) {
            ListBoxseleccionadas->DeleteImage(i);
            delete ListBoxseleccionadas->takeItem(i);
        }
    for (int n : fuera) AnadeVariable(ListBoxVariables, n);
}

void TFormGrupCodificacion::btnNuevaLPClick()
{
    // Set before FormShow so that it proposes a name instead of loading a group; that name then
    // labels the provisional entry. Pressing the button twice leaves one such entry, as FormShow
    // empties the list first.
    nGrupo = -1;
    FormShow();
    AnadirProvisional(ListBoxGrupos, EditNom->text(), nIconoGrupo, fProvisional);
    gruposel = nullptr;
    Btncrear->setText(Tr("Crear grupo"));
}

void TFormGrupCodificacion::btnBorrarListClick()
{
    QListWidgetItem* sel = ListBoxGrupos->currentItem();
    if (!sel) return;
    const int n = BuscaGrupCodificacion(sel->text());
    if (n == -1 || DameGrupCodificacion(n)->nMacro == 2) return;
    BorraGrupCodificacion(n);
    fCambiado = true;
    // Numbers may have shifted with the deletion, so the dialog falls back to group 1, or to none.
    nGrupo = NumGrupCodificacion() > 0 ? 1 : -1;
    FormShow();
    // Group 1 may be one that is not listed, in which case FormShow has only proposed a new name;
    // this still opens the first group that is visible.
    if (ListBoxGrupos->count() > 0) {
        ListBoxGrupos->setCurrentRow(0);
        ListBoxGruposClick();
    }
}

void TFormGrupCodificacion::BtncrearClick()
{
    if (gruposel && gruposel->nMacro == 2) return;
    // Copied now because FormShow overwrites the edit box, and the name is needed afterwards to
    // find the group again.
    const QString sNombre = EditNom->text();
    const QStringList miembros = Miembros();
    const QString sMensaje = CompruebaGrupCodificacion(sNombre, nGrupo, miembros);
    if (!sMensaje.isEmpty()) return MostrarMensajeAviso(sMensaje, windowTitle());
    // gruposel tells the two cases apart: null for a new group, otherwise the group being changed.
    GuardaGrupCodificacion(gruposel, sNombre, miembros);
    fCambiado = true;
    // Only a passing value: after updating group 1 of 3, FormShow opens group 3 and
    // SeleccionaGrupo then goes back to the saved one by name, which sets nGrupo again.
    nGrupo = NumGrupCodificacion();
    FormShow();
    SeleccionaGrupo(sNombre);
}

void TFormGrupCodificacion::btnAyudaClick() { MostrarAyuda(10235); }
