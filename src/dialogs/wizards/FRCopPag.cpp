/*
 * Copies a run of pages by turning them into a page document, which goes to the clipboard and, for
 * Copiar, is pasted back at the end of the study. The dialog picks pages by moving rows from
 * ListBoxPan to ListBoxGrp, while ilSel keeps the source row of each chosen item and nIni and nFin
 * hold the ends of the run. The two free functions do the work without needing the dialog. Pages
 * are matched by name, so the automatic names are reset before the list is filled and again before
 * the copy.
 */
#include "dialogs/wizards/FRCopPag.h"

#include "common/Globales.h"
#include "common/JsonUtil.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "dialogs/wizards/ListaPaginas.h"
#include "editing/DocumentoPortapapeles.h"
#include "editing/Paginas.h"
#include "editing/Renumeracion.h"
#include "model/TPagina.h"
#include "platform/TImageListBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

QString CopiaPaginasPortapapeles(const QStringList& slNombres, bool fGuardarJSon)
{
    RenombraPorDefecto();
    // Collected in study order, whatever the order of slNombres: names given as page 5 and then
    // page 4 still produce 4, 5.
    QList<int> paginas;
    for (int p = 1; p <= NumPaginas(); ++p)
        if (slNombres.contains(DamePagina(p)->sNombre)) paginas << p;
    if (paginas.isEmpty()) return QString();
    const QString sDoc = DocumentoPaginas(paginas);
    if (fGuardarJSon) {
        json::value v;
        // QSaveFile replaces the old file only on commit(). If the document can't be parsed or the
        // file can't be opened, the file is skipped and the clipboard is still written.
        QSaveFile f(gComun.sCarpetaPrograma + QStringLiteral("copiado.json"));
        if (JsonDeTexto(sDoc, v) && f.open(QIODevice::WriteOnly)) {
            f.write(JsonATextoAscii(v, true));
            f.commit();
        }
    }
    TMisc::EscribirTextoPort(sDoc);
    return sDoc;
}

bool PegaCopiasPaginas(const QString& sDoc, int nCopias)
{
    bool fEstilos = false;
    for (int i = 0; i < nCopias; ++i) {
        // NumPaginas() is read again for each copy, so copies follow one another: with 10 pages
        // and a run of 3, the first goes in after page 10 and the second after page 13.
        const TResultadoPegado r = PegaDocumento(sDoc, NumPaginas(), 0, Tr("Copiar pantallas"));
        // Gathered over all the copies, so styles brought by the first still count when later ones
        // bring none.
        fEstilos = fEstilos || r.fEstilos;
        // A failed or refused paste ends the loop. Copies already pasted stay, and the renaming
        // and reordering below still run for them.
        if (!r.fPegado || r.fRechazado) break;
    }
    RenombraPorDefecto();
    OrdenaVariables();
    return fEstilos;
}

TFormCopPag::TFormCopPag(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormCopPag"));
    setWindowTitle(Tr("Copiar pantallas"));
    PonerFondoDialogo(this);
    BolasNuevas = ImagenesPaginas(this);
    auto* raiz = new QVBoxLayout(this);
    auto* listas = new QHBoxLayout;
    ListBoxPan = new TImageListBox(this);
    ListBoxPan->setObjectName(QStringLiteral("ListBoxPan"));
    ListBoxGrp = new TImageListBox(this);
    ListBoxGrp->setObjectName(QStringLiteral("ListBoxGrp"));
    for (TImageListBox* l : {ListBoxPan, ListBoxGrp}) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* medio = new QVBoxLayout;
    btnAnadir = new QPushButton(QStringLiteral(">"), this);
    btnAnadir->setObjectName(QStringLiteral("btnAnadir"));
    btnEliminar = new QPushButton(QStringLiteral("<"), this);
    btnEliminar->setObjectName(QStringLiteral("btnEliminar"));
    medio->addStretch();
    medio->addWidget(btnAnadir);
    medio->addWidget(btnEliminar);
    medio->addStretch();
    listas->addWidget(ListBoxPan, 1);
    listas->addLayout(medio);
    listas->addWidget(ListBoxGrp, 1);
    raiz->addLayout(listas, 1);
    auto* copias = new QHBoxLayout;
    Label1 = new QLabel(Tr("Número de copias"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    SpinCopias = new QSpinBox(this);
    SpinCopias->setObjectName(QStringLiteral("SpinCopias"));
    SpinCopias->setRange(1, 50);
    SpinCopias->setValue(1);
    Label1->setBuddy(SpinCopias);
    copias->addWidget(Label1);
    copias->addWidget(SpinCopias);
    copias->addStretch();
    raiz->addLayout(copias);
    auto* botones = new QHBoxLayout;
    btnAyuda = new QPushButton(Tr("Ayuda"), this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAceptar = new QPushButton(Tr("&Copiar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btncopiar = new QPushButton(Tr("C&opiar a portapapeles"), this);
    btncopiar->setObjectName(QStringLiteral("btncopiar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botones->addWidget(btnAyuda);
    botones->addStretch();
    for (QPushButton* b : {btnAceptar, btncopiar, btnCancelar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    raiz->addLayout(botones);
    resize(560, 400);

    connect(btnAnadir, &QPushButton::clicked, this, &TFormCopPag::btnAnadirClick);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormCopPag::btnEliminarClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormCopPag::btnAceptarClick);
    connect(btncopiar, &QPushButton::clicked, this, &TFormCopPag::btncopiarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormCopPag::ACAyudaExecute);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &TFormCopPag::ACAyudaExecute);
}

void TFormCopPag::showEvent(QShowEvent* e)
{
    // Filled on the first show only, so showing the dialog again keeps the pages chosen.
    if (!fMostrado) FormShow();
    QDialog::showEvent(e);
}

void TFormCopPag::FormShow()
{
    fMostrado = true;
    ilSel.Clear();
    // These values stand for an empty run: the first page added wins both the min and the max in
    // btnAnadirClick.
    nIni = 10000;
    nFin = -1;
    ListBoxGrp->clear();
    ListBoxGrp->SetImageList(BolasNuevas);
    ListBoxPan->SetImageList(BolasNuevas);
    RenombraPorDefecto();
    LlenaListaPaginas(ListBoxPan);
}

void TFormCopPag::btnAnadirClick()
{
    for (int p = 0; p < ListBoxPan->count(); ++p) {
        QListWidgetItem* it = ListBoxPan->item(p);
        if (!it->isSelected()) continue;
        // Deselected before the tests, so rows that are passed over lose their selection too.
        it->setSelected(false);
        if (!ListBoxGrp->findItems(it->text(), Qt::MatchExactly).isEmpty()) continue;
        // The chosen pages stay one run.
        if (nFin != -1 && (p < nIni - 1 || p > nFin + 1)) continue;
        // nIni and nFin move as each row is added, so the run can grow within one click: with rows
        // 3 to 5 chosen, selecting 6 and 7 adds both, while selecting 8 alone adds nothing.
        ListBoxGrp->addItem(it->text());
        ListBoxGrp->ImageItem(ListBoxGrp->count() - 1, nImagenPagina);
        nIni = std::min(nIni, p);
        nFin = std::max(nFin, p);
        ilSel.Add(p);
    }
}

void TFormCopPag::btnEliminarClick()
{
    // Goes from the end so that a removal does not shift the rows still to be visited.
    for (int i = ListBoxGrp->count() - 1; i >= 0; --i) {
        if (!ListBoxGrp->item(i)->isSelected()) continue;
        // Item i of ListBoxGrp and entry i of ilSel describe the same page; item, image and entry
        // must be removed together or later lookups give another page.
        const int p = ilSel[i];
        if (p == nIni) nIni = p + 1;
        if (p == nFin) nFin = p - 1;
        // takeItem() hands ownership to the caller, hence the delete.
        delete ListBoxGrp->takeItem(i);
        ListBoxGrp->DeleteImage(i);
        ilSel.Delete(i);
    }
}

QStringList TFormCopPag::Elegidas() const
{
    QStringList sl;
    // Names come in the order they were added; CopiaPaginasPortapapeles puts them back in page
    // order.
    for (int i = 0; i < ListBoxGrp->count(); ++i) sl << ListBoxGrp->item(i)->text();
    return sl;
}

void TFormCopPag::btnAceptarClick()
{
    // Nothing chosen: nothing is pasted (not an older clipboard either).
    if (ListBoxGrp->count() > 0) {
        const QString sDoc = CopiaPaginasPortapapeles(Elegidas(), fGuardarJSon);
        // An empty document means no name matched a page, and then fEstilos keeps its value.
        if (!sDoc.isEmpty()) fEstilos = PegaCopiasPaginas(sDoc, SpinCopias->value());
    }
    accept();
}

void TFormCopPag::btncopiarClick()
{
    if (ListBoxGrp->count() > 0) CopiaPaginasPortapapeles(Elegidas(), fGuardarJSon);
    accept();
}

void TFormCopPag::ACAyudaExecute() { MostrarAyuda(10039); }
