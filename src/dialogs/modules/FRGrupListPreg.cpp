/*
 * Edits groups that each cover an unbroken range of question lists, stored as a first and a last
 * list number. ListBoxGruposClick expands the stored range into rows, the add and remove buttons
 * rework those rows, and BtncrearClick reduces them to their two ends again and stores them with
 * the method and the number to rotate. Rows hold only names, so list numbers are recovered by
 * looking the text up. As in the coding dialog, a null gruposel means a new group, and FormShow
 * reloads everything from the study after each save or deletion.
 */
#include "dialogs/modules/FRGrupListPreg.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ListaBolasLisas.h"
#include "dialogs/modules/LogicaGrupListPreg.h"
#include "dialogs/modules/MarcoListas.h"
#include "editing/ListasPreg.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TListasPreg.h"
#include "platform/TImageList.h"
#include "platform/TImageListBox.h"
#include "platform/TPngBitBtn.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int nIconoGrupoListas = 24;
constexpr int nIconoLista = 22;
}   // namespace

// nGrp is the group to open at the start; zero, a negative number or one without a group opens the
// dialog with a new group proposed.
TFormGrupListPreg::TFormGrupListPreg(QWidget* padre, int nGrp) : QDialog(padre), nGrupo(nGrp)
{
    setObjectName(QStringLiteral("FormGrupListPreg"));
    setWindowTitle(Tr("Agrupar grupos de preguntas"));
    BolasNuevas = ListaBolasLisas(31, this);
    BolasNuevas->setObjectName(QStringLiteral("BolasNuevas"));
    const TMarcoListas m = ConstruirMarcoListas(
        this, BolasNuevas,
        {"Listas de grupos", "Nueva lista de grupos", "Borrar lista de grupos", "Grupos disponibles", "ListBoxPreg",
         "ListBoxGrp", "Propiedades "});
    GroupBoxGrupos = m.GroupBoxGrupos;
    ListBoxGrupos = m.ListBoxGrupos;
    btnNuevaLP = m.btnNuevaLP;
    btnBorrarList = m.btnBorrarList;
    GroupBoxDisponibles = m.GroupBoxDisponibles;
    ListBoxPreg = m.ListBoxDisponibles;
    btnAnadir = m.btnAnadir;
    btnEliminar = m.btnEliminar;
    ListBoxGrp = m.ListBoxElegidas;
    GroupBoxPropiedades = m.GroupBoxPropiedades;
    btnAyuda = m.btnAyuda;
    btnAceptar = m.btnAceptar;

    auto nombrar = [](QWidget* w, const char* s) { w->setObjectName(QString::fromLatin1(s)); };
    auto* layProp = new QVBoxLayout(GroupBoxPropiedades);
    auto* layNom = new QHBoxLayout;
    auto* labNom = new QLabel(Tr("Nombre"), GroupBoxPropiedades);
    nombrar(labNom, "LabelNombre");
    EditNom = new QLineEdit(GroupBoxPropiedades);
    nombrar(EditNom, "EditNom");
    layNom->addWidget(labNom);
    layNom->addWidget(EditNom, 1);
    layProp->addLayout(layNom);
    RadioMet = new QGroupBox(Tr("Método de gestión "), GroupBoxPropiedades);
    nombrar(RadioMet, "RadioMet");
    auto* layMet = new QHBoxLayout(RadioMet);
    RadioRotatorio = new QRadioButton(Tr("Rotatorio"), RadioMet);
    nombrar(RadioRotatorio, "RadioRotatorio");
    RadioAleatorio = new QRadioButton(Tr("Aleatorio"), RadioMet);
    nombrar(RadioAleatorio, "RadioAleatorio");
    // The two buttons exclude each other because they share RadioMet as parent, so checking one is
    // enough to clear the other.
    RadioRotatorio->setChecked(true);
    layMet->addWidget(RadioRotatorio);
    layMet->addWidget(RadioAleatorio);
    layProp->addWidget(RadioMet);
    auto* layNum = new QHBoxLayout;
    auto* labNum = new QLabel(Tr("Número grupos a rotar:"), GroupBoxPropiedades);
    nombrar(labNum, "LabelNumPreg");
    SpinNumPreg = new QSpinBox(GroupBoxPropiedades);
    nombrar(SpinNumPreg, "SpinNumPreg");
    // Nothing can be rotated until lists have been chosen; the range is widened along with them.
    SpinNumPreg->setRange(0, 0);
    layNum->addWidget(labNum, 1);
    layNum->addWidget(SpinNumPreg);
    layProp->addLayout(layNum);
    auto* layCrear = new QHBoxLayout;
    layCrear->addStretch();
    Btncrear = new QPushButton(Tr("&Crear grupo"), GroupBoxPropiedades);
    nombrar(Btncrear, "Btncrear");
    Btncrear->setAutoDefault(false);
    Btncrear->setMinimumWidth(Btncrear->fontMetrics().horizontalAdvance(Tr("Actualizar")) + 24);
    layCrear->addWidget(Btncrear);
    layProp->addLayout(layCrear);

    connect(btnAyuda, &QPushButton::clicked, this, &TFormGrupListPreg::btnAyudaClick);
    connect(ListBoxGrupos, &QListWidget::itemClicked, this, [this] { ListBoxGruposClick(); });
    connect(btnNuevaLP, &QPushButton::clicked, this, &TFormGrupListPreg::btnNuevaLPClick);
    connect(btnBorrarList, &QPushButton::clicked, this, &TFormGrupListPreg::btnBorrarListClick);
    connect(btnAnadir, &QPushButton::clicked, this, &TFormGrupListPreg::btnAnadirClick);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormGrupListPreg::btnEliminarClick);
    connect(Btncrear, &QPushButton::clicked, this, &TFormGrupListPreg::BtncrearClick);

    FormShow();
}

// Replaces the rows of the list with the given lists. Numbers that have no list are left out, so
// there can be fewer rows than numbers.
void TFormGrupListPreg::LlenaListas(TImageListBox* l, const QList<int>& listas)
{
    l->clear();
    l->DeleteImageList();
    for (int n : listas)
        if (const TListPreg* p = DameListPreg(n)) {
            l->addItem(p->sNombre);
            l->ImageItem(l->count() - 1, nIconoLista);
        }
}

// Turns the rows back into numbers through their names, dropping a name that is not found. Two
// lists with the same name could not be told apart here.
QList<int> TFormGrupListPreg::ListasRun() const
{
    QList<int> r;
    for (int i = 0; i < ListBoxGrp->count(); ++i) {
        const int n = BuscaListPreg(ListBoxGrp->item(i)->text());
        if (n != -1) r << n;
    }
    return r;
}

void TFormGrupListPreg::Disponibles() { LlenaListas(ListBoxPreg, ListasLibres()); }

void TFormGrupListPreg::FormShow()
{
    // 10000 and -1 stand for an empty range, with the start beyond the end.
    nIni = 10000;
    nFin = -1;
    for (TImageListBox* l : {ListBoxGrupos, ListBoxPreg, ListBoxGrp}) {
        l->clear();
        l->SetImageList(BolasNuevas);
    }
    btnAnadir->setEnabled(true);
    btnEliminar->setEnabled(true);
    fProvisional = false;
    for (int g = 1; g <= NumGrupListPreg(); ++g) {
        ListBoxGrupos->addItem(DameGrupListPreg(g)->sNombre);
        // Every group is listed here, so group g is always in row g - 1, and nGrupo - 1 can be
        // used as the row further down.
        ListBoxGrupos->ImageItem(g - 1, nIconoGrupoListas);
    }
    gruposel = nullptr;
    if (nGrupo <= 0 || !DameGrupListPreg(nGrupo)) {
        EditNom->setText(Tr("Lista de grupos ") + QString::number(NumGrupListPreg() + 1));
        RadioRotatorio->setChecked(true);
        SpinNumPreg->setRange(0, 0);
        SpinNumPreg->setValue(0);
        Btncrear->setText(Tr("Crear grupo"));
    } else {
        // The click handler sets gruposel again, but it has to be non-null beforehand because that
        // handler passes !gruposel on to ClicEnProvisional.
        gruposel = DameGrupListPreg(nGrupo);
        ListBoxGrupos->setCurrentRow(nGrupo - 1);
        ListBoxGruposClick();
    }
    Disponibles();
}

void TFormGrupListPreg::ListBoxGruposClick()
{
    // Clicking another group drops the name of the group not yet created.
    if (ClicEnProvisional(ListBoxGrupos, fProvisional, !gruposel)) return;
    QListWidgetItem* sel = ListBoxGrupos->currentItem();
    if (!sel) return;
    TGrupListPreg* g = DameGrupListPregNom(sel->text());
    gruposel = g;
    if (!g) return;
    Btncrear->setText(Tr("Actualizar"));
    EditNom->setText(g->sNombre);
    (g->Metodo == 1 ? RadioAleatorio : RadioRotatorio)->setChecked(true);
    // Both ends count: lists 4 to 6 give 3. A range whose end lies before its start gives 0 or
    // less and is treated as empty.
    const int nListas = std::max(0, g->nGrupFin - g->nGrupIni + 1);
    // The range goes first because the spin box clamps its value: with 0 to 0 still in force, a
    // stored 2 would become 0. Three lists allow 1 to 3; no lists allow only 0.
    SpinNumPreg->setRange(std::min(1, nListas), nListas);
    SpinNumPreg->setValue(g->NumPreg);
    QList<int> run;
    for (int i = g->nGrupIni; i <= g->nGrupFin; ++i) run << i;
    LlenaListas(ListBoxGrp, run);
    Disponibles();
    nGrupo = BuscaGrupListPreg(g->sNombre);
}

void TFormGrupListPreg::btnAnadirClick()
{
    // Begins with the rows already chosen and adds the selected ones without duplicates.
    // btnEliminarClick also calls this method with nothing selected, just to have the remaining
    // rows arranged and counted again.
    QList<int> listas = ListasRun();
    for (QListWidgetItem* it : ListBoxPreg->selectedItems()) {
        const int n = BuscaListPreg(it->text());
        if (n != -1 && !listas.contains(n)) listas << n;
    }
    ListBoxPreg->clearSelection();
    const QList<int> run = RunDeListas(listas);
    LlenaListas(ListBoxGrp, run);
    SpinNumPreg->setRange(std::min(1, int(run.size())), int(run.size()));
    // Any change of the rows sets the number to rotate back to all of them, so a smaller number
    // has to be entered after the lists are chosen.
    SpinNumPreg->setValue(int(run.size()));
    if (!run.isEmpty()) {
        nIni = run.first();
        nFin = run.last();
    }
    // Rows are removed by what the run contains, not by what was selected, so the same list cannot
    // stand on both sides. The loop runs backwards because each removal shifts the rows below it.
    for (int i = ListBoxPreg->count() - 1; i >= 0; --i)
        if (run.contains(BuscaListPreg(ListBoxPreg->item(i)->text()))) delete ListBoxPreg->takeItem(i);
    if (!run.isEmpty()) GroupBoxPropiedades->show();
}

void TFormGrupListPreg::btnEliminarClick()
{
    for (int i = ListBoxGrp->count() - 1; i >= 0; --i) {
        QListWidgetItem* it = ListBoxGrp->item(i);
        if (!it->isSelected()) continue;
        const int n = BuscaListPreg(it->text());
        // Pulls the ends inwards as end rows go. With 4 to 6 held and 5 and 6 removed, the
        // backward loop meets 6 first and sets nFin to 5, then meets 5 and sets it to 4.
        // btnAnadirClick below sets both ends afresh from the final run.
        if (n == nIni) nIni = n + 1;
        if (n == nFin) nFin = n - 1;
        delete ListBoxGrp->takeItem(i);
    }
    // btnAnadirClick leaves the two ends alone when the run is empty, so that case has to be reset
    // here.
    if (ListBoxGrp->count() == 0) {
        nIni = 10000;
        nFin = -1;
    }
    // Rebuilt before the call to btnAnadirClick, which then takes out of it the lists that belong
    // to the final run.
    LlenaListas(ListBoxPreg, ListasLibres(gruposel, ListasRun()));
    ListBoxPreg->clearSelection();
    btnAnadirClick();
}

void TFormGrupListPreg::btnNuevaLPClick()
{
    // With -1, FormShow takes its branch for a new group: proposed name, rotating method and a
    // spin box held at 0.
    nGrupo = -1;
    FormShow();
    AnadirProvisional(ListBoxGrupos, EditNom->text(), nIconoGrupoListas, fProvisional);
    gruposel = nullptr;
    Btncrear->setText(Tr("Crear grupo"));
}

void TFormGrupListPreg::btnBorrarListClick()
{
    QListWidgetItem* sel = ListBoxGrupos->currentItem();
    if (!sel) return;
    const int n = BuscaGrupListPreg(sel->text());
    // An entry whose name belongs to no stored group, such as a provisional one, ends here without
    // touching the study.
    if (n == -1) return;
    BorraGrupListPreg(n);
    // The study is marked as modified by the dialog itself, here and in BtncrearClick; fCahange is
    // kept beside it in fCambiado for whoever opened the dialog.
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    fCambiado = true;
    nGrupo = NumGrupListPreg() > 0 ? 1 : -1;
    FormShow();
    if (ListBoxGrupos->count() > 0) {
        ListBoxGrupos->setCurrentRow(0);
        ListBoxGruposClick();
    }
}

void TFormGrupListPreg::BtncrearClick()
{
    const QList<int> run = ListasRun();
    const QString sNombre = EditNom->text();
    const QString sMensaje = CompruebaGrupListPreg(run, sNombre, nGrupo, gruposel);
    if (!sMensaje.isEmpty()) return MostrarMensajeAviso(sMensaje, windowTitle());
    // first() and last() require a run that is not empty, so CompruebaGrupListPreg must go on
    // returning a message for an empty one.
    const int a = run.first(), b = run.last();
    if (gruposel) {
        // Only the ends are kept: rows 4, 5, 6 are stored as 4 and 6, and the next click fills in
        // the 5.
        gruposel->nGrupIni = a;
        gruposel->nGrupFin = b;
        gruposel->sNombre = sNombre;
    } else {
        NuevoGrupListPreg(sNombre, a, b);
        // Counts on the new group being the last one, so that the method and number below are
        // written to it.
        gruposel = DameGrupListPreg(NumGrupListPreg());
    }
    // The counterpart of the click handler, which shows 1 as random and any other value as
    // rotating; such other values are therefore saved as 0.
    gruposel->Metodo = RadioAleatorio->isChecked() ? 1 : 0;
    gruposel->NumPreg = SpinNumPreg->value();
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    fCambiado = true;
    // Read before FormShow, which empties the list and opens the last group. With 3 groups and a
    // provisional entry current in row 3, the saved group 4 lands in that same row. If no row was
    // current, the last one is taken.
    int nSel = ListBoxGrupos->currentRow();
    nGrupo = NumGrupListPreg();
    FormShow();
    if (nSel < 0 || nSel >= ListBoxGrupos->count()) nSel = ListBoxGrupos->count() - 1;
    ListBoxGrupos->setCurrentRow(nSel);
    ListBoxGruposClick();
}

void TFormGrupListPreg::btnAyudaClick() { MostrarAyuda(10093); }
