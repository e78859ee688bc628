#include "dialogs/modules/FRGrupListPreg.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/ListaBolasLisas.h"
#include "dialogs/modules/LogicaGrupListPreg.h"
#include "dialogs/modules/PanelBotones.h"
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
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int nIconoGrupoListas = 24;
constexpr int nIconoLista = 22;

TPngBitBtn* BotonImagen(QWidget* padre, const char* sNombre, const QString& sHint, QStyle::StandardPixmap icono)
{
    auto* b = new TPngBitBtn(padre);
    b->setObjectName(QString::fromLatin1(sNombre));
    b->setToolTip(sHint);
    b->setIcon(padre->style()->standardIcon(icono));
    b->setFixedSize(28, 28);
    b->setAutoDefault(false);
    return b;
}
}   // namespace

TFormGrupListPreg::TFormGrupListPreg(QWidget* padre, int nGrp) : QDialog(padre), nGrupo(nGrp)
{
    setObjectName(QStringLiteral("FormGrupListPreg"));
    setWindowTitle(Tr("Agrupar grupos de preguntas"));
    PonerFondoDialogo(this);
    BolasNuevas = ListaBolasLisas(31, this);
    BolasNuevas->setObjectName(QStringLiteral("BolasNuevas"));
    auto nombrar = [](QWidget* w, const char* s) { w->setObjectName(QString::fromLatin1(s)); };
    auto lista = [&](QWidget* p, const char* s, bool fMulti) {
        auto* l = new TImageListBox(p);
        nombrar(l, s);
        l->SetImageList(BolasNuevas);
        if (fMulti) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setMinimumSize(170, 220);
        return l;
    };

    auto* lay = new QHBoxLayout(this);
    GroupBoxGrupos = new QGroupBox(Tr("Listas de grupos"), this);
    nombrar(GroupBoxGrupos, "GroupBoxGrupos");
    auto* layGrupos = new QVBoxLayout(GroupBoxGrupos);
    ListBoxGrupos = lista(GroupBoxGrupos, "ListBoxGrupos", false);
    layGrupos->addWidget(ListBoxGrupos);
    auto* layBot = new QHBoxLayout;
    btnNuevaLP = BotonImagen(GroupBoxGrupos, "btnNuevaLP", Tr("Nueva lista de grupos"), QStyle::SP_FileIcon);
    btnBorrarList = BotonImagen(GroupBoxGrupos, "btnBorrarList", Tr("Borrar lista de grupos"), QStyle::SP_TrashIcon);
    layBot->addWidget(btnNuevaLP);
    layBot->addWidget(btnBorrarList);
    layBot->addStretch();
    layGrupos->addLayout(layBot);
    lay->addWidget(GroupBoxGrupos);

    auto* layDer = new QVBoxLayout;
    auto* layListas = new QHBoxLayout;
    GroupBoxDisponibles = new QGroupBox(Tr("Grupos disponibles"), this);
    nombrar(GroupBoxDisponibles, "GroupBoxDisponibles");
    auto* layDisp = new QVBoxLayout(GroupBoxDisponibles);
    ListBoxPreg = lista(GroupBoxDisponibles, "ListBoxPreg", true);
    layDisp->addWidget(ListBoxPreg);
    layListas->addWidget(GroupBoxDisponibles);
    auto* layFlechas = new QVBoxLayout;
    layFlechas->addStretch();
    btnAnadir = new QPushButton(QStringLiteral(">"), this);
    nombrar(btnAnadir, "btnAnadir");
    btnEliminar = new QPushButton(QStringLiteral("<"), this);
    nombrar(btnEliminar, "btnEliminar");
    for (QPushButton* b : {btnAnadir, btnEliminar}) {
        b->setFixedWidth(32);
        b->setAutoDefault(false);
        layFlechas->addWidget(b);
    }
    layFlechas->addStretch();
    layListas->addLayout(layFlechas);
    auto* layGrp = new QVBoxLayout;
    layGrp->addSpacing(16);
    ListBoxGrp = lista(this, "ListBoxGrp", true);
    layGrp->addWidget(ListBoxGrp);
    layListas->addLayout(layGrp);
    layDer->addLayout(layListas);

    GroupBoxPropiedades = new QGroupBox(Tr("Propiedades "), this);
    nombrar(GroupBoxPropiedades, "GroupBoxPropiedades");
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
    RadioRotatorio->setChecked(true);
    layMet->addWidget(RadioRotatorio);
    layMet->addWidget(RadioAleatorio);
    layProp->addWidget(RadioMet);
    auto* layNum = new QHBoxLayout;
    auto* labNum = new QLabel(Tr("Número grupos a rotar:"), GroupBoxPropiedades);
    nombrar(labNum, "LabelNumPreg");
    SpinNumPreg = new QSpinBox(GroupBoxPropiedades);
    nombrar(SpinNumPreg, "SpinNumPreg");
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
    layDer->addWidget(GroupBoxPropiedades);

    auto* layPie = new QHBoxLayout;
    btnAyuda = BotonImagen(this, "btnAyuda", Tr("Ayuda"), QStyle::SP_DialogHelpButton);
    btnAyuda->setFixedSize(24, 24);
    btnAceptar = new QPushButton(Tr("&Salir"), this);
    nombrar(btnAceptar, "btnAceptar");
    btnAceptar->setAutoDefault(false);
    layPie->addWidget(btnAyuda);
    layPie->addStretch();
    layPie->addWidget(btnAceptar);
    layDer->addLayout(layPie);
    lay->addLayout(layDer, 1);

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &TFormGrupListPreg::btnAyudaClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormGrupListPreg::btnAyudaClick);
    connect(ListBoxGrupos, &QListWidget::itemClicked, this, [this] { ListBoxGruposClick(); });
    connect(btnNuevaLP, &QPushButton::clicked, this, &TFormGrupListPreg::btnNuevaLPClick);
    connect(btnBorrarList, &QPushButton::clicked, this, &TFormGrupListPreg::btnBorrarListClick);
    connect(btnAnadir, &QPushButton::clicked, this, &TFormGrupListPreg::btnAnadirClick);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormGrupListPreg::btnEliminarClick);
    connect(Btncrear, &QPushButton::clicked, this, &TFormGrupListPreg::BtncrearClick);
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);

    FormShow();
}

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
        gruposel = DameGrupListPreg(nGrupo);
        ListBoxGrupos->setCurrentRow(nGrupo - 1);
        ListBoxGruposClick();
    }
    Disponibles();
}

void TFormGrupListPreg::ListBoxGruposClick()
{
    QListWidgetItem* sel = ListBoxGrupos->currentItem();
    const bool fEsProvisional = fProvisional && sel && ListBoxGrupos->row(sel) == ListBoxGrupos->count() - 1;
    // Clicking another group drops the name of the group not yet created.
    if (!gruposel && fProvisional && !fEsProvisional) {
        delete ListBoxGrupos->takeItem(ListBoxGrupos->count() - 1);
        fProvisional = false;
    }
    if (!sel || fEsProvisional) return;
    TGrupListPreg* g = DameGrupListPregNom(sel->text());
    gruposel = g;
    if (!g) return;
    Btncrear->setText(Tr("Actualizar"));
    EditNom->setText(g->sNombre);
    (g->Metodo == 1 ? RadioAleatorio : RadioRotatorio)->setChecked(true);
    const int nListas = std::max(0, g->nGrupFin - g->nGrupIni + 1);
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
    QList<int> listas = ListasRun();
    for (QListWidgetItem* it : ListBoxPreg->selectedItems()) {
        const int n = BuscaListPreg(it->text());
        if (n != -1 && !listas.contains(n)) listas << n;
    }
    ListBoxPreg->clearSelection();
    const QList<int> run = RunDeListas(listas);
    LlenaListas(ListBoxGrp, run);
    SpinNumPreg->setRange(std::min(1, int(run.size())), int(run.size()));
    SpinNumPreg->setValue(int(run.size()));
    if (!run.isEmpty()) {
        nIni = run.first();
        nFin = run.last();
    }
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
        if (n == nIni) nIni = n + 1;
        if (n == nFin) nFin = n - 1;
        delete ListBoxGrp->takeItem(i);
    }
    if (ListBoxGrp->count() == 0) {
        nIni = 10000;
        nFin = -1;
    }
    LlenaListas(ListBoxPreg, ListasLibres(gruposel, ListasRun()));
    ListBoxPreg->clearSelection();
    btnAnadirClick();
}

void TFormGrupListPreg::btnNuevaLPClick()
{
    nGrupo = -1;
    FormShow();
    ListBoxGrupos->addItem(EditNom->text());
    ListBoxGrupos->ImageItem(ListBoxGrupos->count() - 1, nIconoGrupoListas);
    fProvisional = true;
    ListBoxGrupos->setCurrentRow(ListBoxGrupos->count() - 1);
    gruposel = nullptr;
    Btncrear->setText(Tr("Crear grupo"));
}

void TFormGrupListPreg::btnBorrarListClick()
{
    QListWidgetItem* sel = ListBoxGrupos->currentItem();
    if (!sel) return;
    const int n = BuscaGrupListPreg(sel->text());
    if (n == -1) return;
    BorraGrupListPreg(n);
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
    const int a = run.first(), b = run.last();
    if (gruposel) {
        gruposel->nGrupIni = a;
        gruposel->nGrupFin = b;
        gruposel->sNombre = sNombre;
    } else {
        NuevoGrupListPreg(sNombre, a, b);
        gruposel = DameGrupListPreg(NumGrupListPreg());
    }
    gruposel->Metodo = RadioAleatorio->isChecked() ? 1 : 0;
    gruposel->NumPreg = SpinNumPreg->value();
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    fCambiado = true;
    int nSel = ListBoxGrupos->currentRow();
    nGrupo = NumGrupListPreg();
    FormShow();
    if (nSel < 0 || nSel >= ListBoxGrupos->count()) nSel = ListBoxGrupos->count() - 1;
    ListBoxGrupos->setCurrentRow(nSel);
    ListBoxGruposClick();
}

void TFormGrupListPreg::btnAyudaClick() { MostrarAyuda(10093); }
