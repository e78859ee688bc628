#include "dialogs/modules/FRGrupCodificacion.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/ListaBolasLisas.h"
#include "dialogs/modules/LogicaGrupCodificacion.h"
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
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int nIconoGrupo = 22;
const int nRolVariable = Qt::UserRole + 1;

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
    PonerFondoDialogo(this);
    BolasNuevas = ListaBolasLisas(31, this);
    BolasNuevas->setObjectName(QStringLiteral("BolasNuevas"));
    auto nombrar = [](QWidget* w, const char* s) { w->setObjectName(QString::fromLatin1(s)); };
    auto lista = [&](QWidget* p, const char* s, bool fMulti) {
        auto* l = new TImageListBox(p);
        nombrar(l, s);
        l->SetImageList(BolasNuevas);
        if (fMulti) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setMinimumSize(170, 240);
        return l;
    };

    auto* lay = new QHBoxLayout(this);
    GroupBoxGrupos = new QGroupBox(Tr("Grupos de codificación"), this);
    nombrar(GroupBoxGrupos, "GroupBoxGrupos");
    auto* layGrupos = new QVBoxLayout(GroupBoxGrupos);
    ListBoxGrupos = lista(GroupBoxGrupos, "ListBoxGrupos", false);
    layGrupos->addWidget(ListBoxGrupos);
    auto* layBot = new QHBoxLayout;
    btnNuevaLP = BotonImagen(GroupBoxGrupos, "btnNuevaLP", Tr("Nueva tabla de ítems"), QStyle::SP_FileIcon);
    btnBorrarList = BotonImagen(GroupBoxGrupos, "btnBorrarList", Tr("Borrar tabla de ítems"), QStyle::SP_TrashIcon);
    layBot->addWidget(btnNuevaLP);
    layBot->addWidget(btnBorrarList);
    layBot->addStretch();
    layGrupos->addLayout(layBot);
    lay->addWidget(GroupBoxGrupos);

    auto* layDer = new QVBoxLayout;
    auto* layListas = new QHBoxLayout;
    GroupBoxVariables = new QGroupBox(Tr("Variables disponibles"), this);
    nombrar(GroupBoxVariables, "GroupBoxVariables");
    auto* layDisp = new QVBoxLayout(GroupBoxVariables);
    ListBoxVariables = lista(GroupBoxVariables, "ListBoxVariables", true);
    layDisp->addWidget(ListBoxVariables);
    layListas->addWidget(GroupBoxVariables);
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
    auto* laySel = new QVBoxLayout;
    laySel->addSpacing(16);
    ListBoxseleccionadas = lista(this, "ListBoxseleccionadas", true);
    laySel->addWidget(ListBoxseleccionadas);
    layListas->addLayout(laySel);
    layDer->addLayout(layListas);

    GroupBoxPropiedades = new QGroupBox(Tr("Propiedades del grupo "), this);
    nombrar(GroupBoxPropiedades, "GroupBoxPropiedades");
    auto* layProp = new QHBoxLayout(GroupBoxPropiedades);
    auto* labNom = new QLabel(Tr("Nombre"), GroupBoxPropiedades);
    nombrar(labNom, "LabelNombre");
    EditNom = new QLineEdit(GroupBoxPropiedades);
    nombrar(EditNom, "EditNom");
    Btncrear = new QPushButton(Tr("&Crear grupo"), GroupBoxPropiedades);
    nombrar(Btncrear, "Btncrear");
    Btncrear->setAutoDefault(false);
    Btncrear->setMinimumWidth(Btncrear->fontMetrics().horizontalAdvance(Tr("Actualizar")) + 24);
    layProp->addWidget(labNom);
    layProp->addWidget(EditNom, 1);
    layProp->addWidget(Btncrear);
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
    connect(f1, &QShortcut::activated, this, &TFormGrupCodificacion::btnAyudaClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormGrupCodificacion::btnAyudaClick);
    connect(ListBoxGrupos, &QListWidget::itemClicked, this, [this] { ListBoxGruposClick(); });
    connect(btnNuevaLP, &QPushButton::clicked, this, &TFormGrupCodificacion::btnNuevaLPClick);
    connect(btnBorrarList, &QPushButton::clicked, this, &TFormGrupCodificacion::btnBorrarListClick);
    connect(btnAnadir, &QPushButton::clicked, this, &TFormGrupCodificacion::btnAnadirClick);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormGrupCodificacion::btnEliminarClick);
    connect(Btncrear, &QPushButton::clicked, this, &TFormGrupCodificacion::BtncrearClick);
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);

    FormShow();
}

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
        if (c->nMacro == 1) continue;
        ListBoxGrupos->addItem(c->sNombre);
        ListBoxGrupos->ImageItem(ListBoxGrupos->count() - 1, nIconoGrupo);
    }
    gruposel = nullptr;
    const TListGrupoCodificacion* g = nGrupo > 0 ? DameGrupCodificacion(nGrupo) : nullptr;
    // A group kept for a macro's pattern is not shown: a new one is proposed instead.
    if (!g || g->nMacro == 1) {
        EditNom->setText(Tr("Grupo de codificación") + QStringLiteral(" ") + QString::number(NumGrupCodificacion() + 1));
        Btncrear->setText(Tr("Crear grupo"));
    } else {
        SeleccionaGrupo(g->sNombre);
    }
    Disponibles();
}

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
    QListWidgetItem* sel = ListBoxGrupos->currentItem();
    const bool fEsProvisional = fProvisional && sel && ListBoxGrupos->row(sel) == ListBoxGrupos->count() - 1;
    if (!gruposel && fProvisional && !fEsProvisional) {
        delete ListBoxGrupos->takeItem(ListBoxGrupos->count() - 1);
        fProvisional = false;
    }
    if (!sel || fEsProvisional) return;
    TListGrupoCodificacion* g = DameGrupCodificacionNom(sel->text());
    gruposel = g;
    if (!g) return;
    Btncrear->setText(Tr("Actualizar"));
    const bool fEditable = g->nMacro != 2;
    for (QWidget* w : {static_cast<QWidget*>(Btncrear), static_cast<QWidget*>(btnBorrarList),
                       static_cast<QWidget*>(btnAnadir), static_cast<QWidget*>(btnEliminar)})
        w->setEnabled(fEditable);
    EditNom->setText(g->sNombre);
    ListBoxseleccionadas->clear();
    ListBoxseleccionadas->DeleteImageList();
    const int nPrincipal = BuscaVariable(g->VarPrincipal);
    if (nPrincipal != -1) {
        AnadeVariable(ListBoxseleccionadas, nPrincipal);
        for (const QString& s : g->slVariables) AnadeVariable(ListBoxseleccionadas, BuscaVariable(s));
    }
    Disponibles();
    nGrupo = BuscaGrupCodificacion(g->sNombre);
}

void TFormGrupCodificacion::btnAnadirClick()
{
    const QList<int> orden = OrdenMiembros(Numeros(ListBoxseleccionadas, false), Numeros(ListBoxVariables, true));
    ListBoxseleccionadas->clear();
    ListBoxseleccionadas->DeleteImageList();
    for (int n : orden) AnadeVariable(ListBoxseleccionadas, n);
    for (int i = ListBoxVariables->count() - 1; i >= 0; --i)
        if (ListBoxVariables->item(i)->isSelected()) {
            ListBoxVariables->DeleteImage(i);
            delete ListBoxVariables->takeItem(i);
        }
}

void TFormGrupCodificacion::btnEliminarClick()
{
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
    nGrupo = -1;
    FormShow();
    ListBoxGrupos->addItem(EditNom->text());
    ListBoxGrupos->ImageItem(ListBoxGrupos->count() - 1, nIconoGrupo);
    fProvisional = true;
    ListBoxGrupos->setCurrentRow(ListBoxGrupos->count() - 1);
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
    nGrupo = NumGrupCodificacion() > 0 ? 1 : -1;
    FormShow();
    if (ListBoxGrupos->count() > 0) {
        ListBoxGrupos->setCurrentRow(0);
        ListBoxGruposClick();
    }
}

void TFormGrupCodificacion::BtncrearClick()
{
    if (gruposel && gruposel->nMacro == 2) return;
    const QString sNombre = EditNom->text();
    const QStringList miembros = Miembros();
    const QString sMensaje = CompruebaGrupCodificacion(sNombre, nGrupo, miembros);
    if (!sMensaje.isEmpty()) return MostrarMensajeAviso(sMensaje, windowTitle());
    GuardaGrupCodificacion(gruposel, sNombre, miembros);
    fCambiado = true;
    nGrupo = NumGrupCodificacion();
    FormShow();
    SeleccionaGrupo(sNombre);
}

void TFormGrupCodificacion::btnAyudaClick() { MostrarAyuda(10235); }
