/*
 * Moves the selected pages to the front, to the end or behind another page. The work is split in
 * two: CompruebaMovimientoPaginas turns the destination into a target page T or refuses the move,
 * and MuevePaginas then carries it out with that T. The dialog only collects the selection and the
 * destination, and stays open while the check gives 0. Page numbers shift with every move, so the
 * second phase follows pages by generator id.
 */
#include "dialogs/wizards/FRMovPag.h"

#include "checking/Comprobar.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/FRBarPro.h"
#include "dialogs/wizards/ListaPaginas.h"
#include "editing/Paginas.h"
#include "model/TPagina.h"
#include "platform/TImageListBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// A page without questions holds no identifier fields.
bool PrimeraConIdentificador(int nPag)
{
    // Only the first question of the page is looked at; a page number that gives no page counts as
    // having none.
    const TPagina* p = DamePagina(nPag);
    return p && p->ListPreg.Count() > 0 && p->ListPreg[0]->fVarid;
}

QString Titulo() { return Tr("Mover pantallas"); }

}   // namespace

int CompruebaMovimientoPaginas(const QList<int>& paginas, TDestinoPaginas destino, int nDetras)
{
    int T = 0;
    switch (destino) {
    case TDestinoPaginas::Primero:
        // Moving to the front pushes page 1 back, so an identifier page standing there blocks it
        // whatever pages were chosen.
        if (PrimeraConIdentificador(1)) {
            MostrarMensajeAviso(Tr("No es posible mover al primer lugar. La primera pantalla contiene variables de tipo identificador."),
                                Titulo());
            return 0;
        }
        // Not yet the front: the pages go behind page 1, and MuevePaginas puts the old first page
        // behind them at the end.
        T = 1;
        break;
    case TDestinoPaginas::Ultimo:
        T = NumPaginas();
        break;
    case TDestinoPaginas::Detras:
        // 0 arrives here when no target page was chosen.
        if (nDetras < 1 || nDetras > NumPaginas()) {
            MostrarMensajeAviso(Tr("Selección de pantalla incorrecta"), Titulo());
            return 0;
        }
        T = nDetras;
        break;
    }
    // Every page is checked before any is moved, so a refusal leaves the study untouched.
    for (int p : paginas) {
        if (!PuedeMoverPagina(p, T)) return 0;
        if (PrimeraConIdentificador(p)) {
            MostrarMensajeAviso(Tr("No es posible mover la primera pantalla si contiene variables de tipo identificador."),
                                Titulo());
            return 0;
        }
    }
    return T;
}

void MuevePaginas(const QList<int>& paginas, TDestinoPaginas destino, int T, QWidget* padreProgreso)
{
    // A T of 0 is the refusal of the check; the page count guards the use of page 1 below.
    if (T < 1 || NumPaginas() == 0) return;
    // Taken before the first move, while the numbers in the list still match the pages.
    const QList<int> gens = GeneradoresPaginas(paginas);
    const int nGenPrimera = DamePagina(1)->nGeneraPag;
    TFormBarPro::Mostrar(padreProgreso, Tr("Moviendo páginas"), int(gens.size()));
    for (int nGen : gens) {
        MuevePagina(PosicionPaginaGen(nGen), T);
        // The next page goes behind the one just moved, which keeps their order. With pages A B C
        // D E, moving B and D behind E gives A C D E B, T becomes 5, and D then follows: A C E B
        // D.
        T = PosicionPaginaGen(nGen);
        TFormBarPro::Inc();
    }
    // Completes the move to the front. With A B C D E and D chosen, the loop gives A D B C E with
    // T 2, and moving A behind page 2 gives D A B C E. If A was itself chosen, it already leads
    // the group and stays there.
    if (destino == TDestinoPaginas::Primero && !gens.contains(nGenPrimera)) MuevePagina(PosicionPaginaGen(nGenPrimera), T);
    TFormBarPro::Cerrar();
    ComprobarTodo(false, false);
}

TFormMovPag::TFormMovPag(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMovPag"));
    setWindowTitle(Titulo());
    PonerFondoDialogo(this);
    BolasNuevas = ImagenesPaginas(this);
    auto* raiz = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    GroupBox1 = new QGroupBox(Tr("Selección de pantallas"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* l1 = new QVBoxLayout(GroupBox1);
    ListBoxGrp = new TImageListBox(GroupBox1);
    ListBoxGrp->setObjectName(QStringLiteral("ListBoxGrp"));
    // Several pages can be moved at once, but only one can be the target in the other list.
    ListBoxGrp->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBoxGrp->SetImageList(BolasNuevas);
    l1->addWidget(ListBoxGrp);
    fila->addWidget(GroupBox1);
    GroupBox2 = new QGroupBox(Tr("Mover pantalla a:"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* l2 = new QVBoxLayout(GroupBox2);
    rbPrimer = new QRadioButton(Tr("Primer lugar"), GroupBox2);
    rbPrimer->setObjectName(QStringLiteral("rbPrimer"));
    rbUltimo = new QRadioButton(Tr("Ultimo lugar"), GroupBox2);
    rbUltimo->setObjectName(QStringLiteral("rbUltimo"));
    rbDetras = new QRadioButton(Tr("Detras de la pantalla"), GroupBox2);
    rbDetras->setObjectName(QStringLiteral("rbDetras"));
    ListBoxPan = new TImageListBox(GroupBox2);
    ListBoxPan->setObjectName(QStringLiteral("ListBoxPan"));
    ListBoxPan->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBoxPan->SetImageList(BolasNuevas);
    for (QWidget* w : std::initializer_list<QWidget*>{rbPrimer, rbUltimo, rbDetras, ListBoxPan}) l2->addWidget(w);
    fila->addWidget(GroupBox2);
    raiz->addLayout(fila, 1);
    QPushButton* pAyuda = nullptr;
    raiz->addLayout(FilaAceptarCancelar(this, btnOk, btnCancelar, &pAyuda));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnAyuda = pAyuda;
    resize(520, 360);

    // clicked is sent for the user's clicks and not for setChecked, so FormShow has to disable the
    // target list itself.
    connect(rbDetras, &QRadioButton::clicked, this, &TFormMovPag::rbDetrasClick);
    connect(rbPrimer, &QRadioButton::clicked, this, &TFormMovPag::rbPrimerClick);
    connect(rbUltimo, &QRadioButton::clicked, this, &TFormMovPag::rbPrimerClick);
    connect(btnOk, &QPushButton::clicked, this, &TFormMovPag::btnOkClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormMovPag::ACAyudaExecute);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &TFormMovPag::ACAyudaExecute);
}

void TFormMovPag::showEvent(QShowEvent* e)
{
    if (!fMostrado) FormShow();
    QDialog::showEvent(e);
}

void TFormMovPag::FormShow()
{
    fMostrado = true;
    nIni = 10000;
    nFin = -1;
    ilSel.Clear();
    // Both lists show the same pages: one to choose what moves, the other to choose the target.
    LlenaListaPaginas(ListBoxGrp);
    LlenaListaPaginas(ListBoxPan);
    rbPrimer->setChecked(true);
    ListBoxPan->setEnabled(false);
}

void TFormMovPag::rbDetrasClick() { ListBoxPan->setEnabled(true); }

void TFormMovPag::rbPrimerClick()
{
    // Clears both the selection and the current row, so that an earlier target does not remain
    // marked when the list is enabled again.
    ListBoxPan->clearSelection();
    ListBoxPan->setCurrentRow(-1);
    ListBoxPan->setEnabled(false);
}

// Primero is also the answer when no button is checked.
TDestinoPaginas TFormMovPag::Destino() const
{
    if (rbUltimo->isChecked()) return TDestinoPaginas::Ultimo;
    if (rbDetras->isChecked()) return TDestinoPaginas::Detras;
    return TDestinoPaginas::Primero;
}

void TFormMovPag::btnOkClick()
{
    const QList<int> paginas = PaginasSeleccionadas(ListBoxGrp);
    const QList<int> detras = PaginasSeleccionadas(ListBoxPan);
    const TDestinoPaginas d = Destino();
    // With no target selected 0 is passed, which matters only for Detras: the check refuses it
    // with a warning.
    const int T = CompruebaMovimientoPaginas(paginas, d, detras.isEmpty() ? 0 : detras[0]);
    if (T == 0) return;
    MuevePaginas(paginas, d, T, this);
    accept();
}

void TFormMovPag::ACAyudaExecute() { MostrarAyuda(10107); }
