/*
 * Edits the study's macros through a working copy, MacroAct, and the page names shown in
 * ListBoxPan. Selecting a macro rebuilds both from the study; adding or removing pages changes
 * only the list, and saving checks that list before writing it to the study. A new macro lives
 * only in the dialog, marked by fNueva, until it is saved. The grid route replaces this state
 * altogether and reloads everything from the study. ActualizaBotones has to run after each change
 * of selection, copy or page list, because the buttons depend on all three.
 */
#include "dialogs/wizards/FRLibreriaMacros.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ListaBolasLisas.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRDefMacros.h"
#include "dialogs/wizards/FRSelPantallas.h"
#include "dialogs/wizards/LibreriaMacros.h"
#include "editing/OrdenMacros.h"
#include "editing/Paginas.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/TImageListBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// Image indexes handed to ImageItem: a page, a macro not executed, an executed macro.
constexpr int nIconoPagina = 14, nIconoMacro = 28, nIconoEjecutada = 29;

// Marks the study as changed; without a study it does nothing.
void Modificado()
{
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}
}   // namespace

TFormLibreriaMacros::TFormLibreriaMacros(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("FormLibreriaMacros"));
    setWindowTitle(Tr("Librería de macros"));
    PonerFondoDialogo(this);
    resize(560, 420);
    BolasNuevas = ListaBolasLisas(31, this);

    auto* raiz = new QVBoxLayout(this);
    auto* medio = new QHBoxLayout;
    auto* gMacros = new QGroupBox(Tr("Macros "), this);
    auto* lm = new QVBoxLayout(gMacros);
    lbmacros = new TImageListBox(gMacros);
    lbmacros->setObjectName(QStringLiteral("lbmacros"));
    lm->addWidget(lbmacros, 1);
    auto* fm = new QHBoxLayout;
    BtnNueva = BotonDialogo(gMacros, "BtnNueva", Tr("Nueva"), Tr("Nueva macro"));
    btnBorrar = BotonDialogo(gMacros, "btnBorrar", Tr("Eliminar"), Tr("Eliminar macro"));
    btndefmacros = BotonDialogo(gMacros, "btndefmacros", Tr("Definir por rejilla"));
    fm->addWidget(BtnNueva);
    fm->addWidget(btnBorrar);
    fm->addWidget(btndefmacros);
    lm->addLayout(fm);
    auto* gPan = new QGroupBox(Tr("Pantallas"), this);
    auto* lp = new QVBoxLayout(gPan);
    ListBoxPan = new TImageListBox(gPan);
    ListBoxPan->setObjectName(QStringLiteral("ListBoxPan"));
    ListBoxPan->SetImageList(BolasNuevas);
    lp->addWidget(ListBoxPan, 1);
    auto* fp = new QHBoxLayout;
    btnAnyadirPant = BotonDialogo(gPan, "btnAnyadirPant", Tr("Añadir"), Tr("Añadir pantallas"));
    btnBorrarPant = BotonDialogo(gPan, "btnBorrarPant", Tr("Borrar"), Tr("Borrar pantallas"));
    fp->addWidget(btnAnyadirPant);
    fp->addWidget(btnBorrarPant);
    fp->addStretch();
    lp->addLayout(fp);
    medio->addWidget(gMacros, 1);
    medio->addWidget(gPan, 1);
    raiz->addLayout(medio, 1);

    auto* abajo = new QHBoxLayout;
    btnAyuda = BotonDialogo(this, "btnAyuda", Tr("Ayuda"), Tr("Ayuda"));
    btnAceptar = BotonDialogo(this, "btnAceptar", Tr("&Guardar"), Tr("Guardar cambios"));
    btnsalir = BotonDialogo(this, "btnsalir", Tr("&Salir"));
    abajo->addWidget(btnAyuda);
    abajo->addStretch();
    abajo->addWidget(btnAceptar);
    abajo->addWidget(btnsalir);
    raiz->addLayout(abajo);

    btnBorrar->setEnabled(false);
    btnAnyadirPant->setEnabled(false);
    btnBorrarPant->setEnabled(false);

    // itemClicked comes only from the mouse, not from setCurrentRow, so code that selects a row
    // itself must call lbmacrosChange as well.
    connect(lbmacros, &QListWidget::itemClicked, this, [this] { lbmacrosChange(); });
    connect(BtnNueva, &QPushButton::clicked, this, &TFormLibreriaMacros::BtnNuevaClick);
    connect(btnBorrar, &QPushButton::clicked, this, &TFormLibreriaMacros::btnBorrarClick);
    connect(btndefmacros, &QPushButton::clicked, this, &TFormLibreriaMacros::btnDefMacrosClick);
    connect(btnAnyadirPant, &QPushButton::clicked, this, &TFormLibreriaMacros::btnAnyadirPantClick);
    connect(btnBorrarPant, &QPushButton::clicked, this, &TFormLibreriaMacros::btnBorrarPantClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormLibreriaMacros::btnAceptarClick);
    connect(btnsalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10178); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [] { MostrarAyuda(10178); });
}

// A dialog can be shown more than once; the lists are loaded only the first time, so a later show
// keeps the state.
void TFormLibreriaMacros::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!fMostrado) FormShow();
}

// Row i of the list is macro i of the study. Without a study the list is left empty.
void TFormLibreriaMacros::ListaMacros()
{
    lbmacros->clear();
    lbmacros->SetImageList(BolasNuevas);
    const TEstudioQue* est = DameEstudio();
    for (int i = 0; est && i < est->ListaMacros.Count(); ++i) {
        const TMacroQue* m = est->ListaMacros[i];
        lbmacros->addItem(m->sNomMacro);
        lbmacros->ImageItem(i, m->fEjecutada ? nIconoEjecutada : nIconoMacro);
    }
}

void TFormLibreriaMacros::FormShow()
{
    fMostrado = true;
    ListaMacros();
    if (lbmacros->count() > 0) {
        lbmacros->setCurrentRow(0);
        lbmacrosChange();
    }
    ActualizaBotones();
}

// The names as they stand on screen, unsaved additions and removals included; the check, the save
// and the offer of further pages all work from them.
QStringList TFormLibreriaMacros::Pantallas() const
{
    QStringList sl;
    for (int i = 0; i < ListBoxPan->count(); ++i) sl << ListBoxPan->item(i)->text();
    return sl;
}

// Loads the current row into a fresh working copy, so page changes that were not saved are lost on
// any reselection.
void TFormLibreriaMacros::lbmacrosChange()
{
    // Runs once at most, since the body clears fNueva. The last row is the right one to drop:
    // BtnNuevaClick appends the new macro and refuses a second one. With three saved macros and a
    // new one in row 3, a click on row 0 removes row 3 and leaves row 2 selected.
    while (fNueva && lbmacros->count() > 0) {
        // The unsaved new macro is dropped, whatever entry was clicked.
        lbmacros->DeleteImage(lbmacros->count() - 1);
        // takeItem hands the item over to the caller, which must delete it.
        delete lbmacros->takeItem(lbmacros->count() - 1);
        fNueva = false;
        MacroAct.reset();
        ListBoxPan->clear();
        ListBoxPan->DeleteImageList();
        if (lbmacros->count() > 0) lbmacros->setCurrentRow(lbmacros->count() - 1);
    }
    // Happens when the list is empty or nothing is selected; the code below needs a current item.
    if (lbmacros->currentRow() < 0) {
        ActualizaBotones();
        return;
    }
    ListBoxPan->clear();
    ListBoxPan->DeleteImageList();
    MacroAct.reset();
    // Looked up by the name in the row. If no macro has it, MacroAct stays null and the page list
    // stays empty.
    if (const TMacroQue* m = DameMacroNom(lbmacros->currentItem()->text())) {
        MacroAct = CopiaTrabajoMacro(*m);
        for (int g : MacroAct->ilGenPag) {
            // An executed macro never looks up its pages and shows the stored generator ids
            // instead, so id 12 reads "Pagina [12]". The same text stands in for a page that is
            // not found.
            const TPagina* p = MacroAct->fEjecutada ? nullptr : DamePaginaGen(g);
            ListBoxPan->addItem(p ? p->sNombre : QStringLiteral("Pagina [") + QString::number(g) + QLatin1Char(']'));
            ListBoxPan->ImageItem(ListBoxPan->count() - 1, nIconoPagina);
        }
    }
    ActualizaBotones();
}

// Derives the button states from the selection, the working copy and the page list. An executed
// macro can be neither changed, deleted nor saved here.
void TFormLibreriaMacros::ActualizaBotones()
{
    const bool fLibre = MacroAct && !MacroAct->fEjecutada;
    btnAnyadirPant->setEnabled(lbmacros->currentRow() >= 0 && fLibre);
    btnBorrarPant->setEnabled(lbmacros->currentRow() >= 0 && fLibre && ListBoxPan->count() > 0);
    btnBorrar->setEnabled(fLibre);
    // Without a selected macro the button stays visible, but btnAceptarClick then returns at once.
    btnAceptar->setVisible(!MacroAct || !MacroAct->fEjecutada);
}

void TFormLibreriaMacros::BtnNuevaClick()
{
    // One unsaved macro at a time; lbmacrosChange relies on it being the last row.
    if (fNueva) return;
    const QString sNombre = DameNombreMacro();
    if (sNombre.isEmpty()) {
        MostrarMensajeError(Tr("No se puede calcular el nombre de la nueva macro a partir de ") +
                                DameEstudio()->ListaMacros.Last()->sNomMacro,
                            windowTitle());
        return;
    }
    lbmacros->addItem(sNombre);
    lbmacros->ImageItem(lbmacros->count() - 1, nIconoMacro);
    lbmacros->setCurrentRow(lbmacros->count() - 1);
    ListBoxPan->clear();
    ListBoxPan->DeleteImageList();
    // Exists only in the dialog until GuardaMacro runs. Its nId is the present number of macros,
    // so with three in the study it gets 3.
    MacroAct = std::make_unique<TMacroQue>();
    MacroAct->sNomMacro = sNombre;
    MacroAct->nId = DameEstudio()->ListaMacros.Count();
    MacroAct->nGenPagAnt = -1;
    fNueva = true;
    ActualizaBotones();
    Modificado();
}

void TFormLibreriaMacros::btnAnyadirPantClick()
{
    if (!MacroAct) return;
    TFormSelPantallas f(this);
    // An unsaved macro is not in the study yet, so an empty name is passed for it. The pages
    // already listed go along too, saved or not.
    for (int n : PantallasOfrecidas(fNueva ? QString() : MacroAct->sNomMacro, Pantallas())) {
        f.ListBoxPant->addItem(DamePagina(n)->sNombre);
        f.ListBoxPant->ImageItem(f.ListBoxPant->count() - 1, nIconoPagina);
    }
    // slPantallasSel was filled when the selection dialog was accepted; its pages are appended in
    // the order given.
    if (EjecutarModal(&f) == QDialog::Accepted)
        for (const QString& s : f.slPantallasSel) {
            ListBoxPan->addItem(s);
            ListBoxPan->ImageItem(ListBoxPan->count() - 1, nIconoPagina);
        }
    ActualizaBotones();
    Modificado();
}

void TFormLibreriaMacros::btnBorrarPantClick()
{
    const int i = ListBoxPan->currentRow();
    // Only the first or the last page may be removed, so a run of pages keeps no gap. With four
    // rows, 0 and 3 can go, while 1 and 2 are ignored without a message, as is having no row
    // selected.
    if (i < 0 || (i != 0 && i != ListBoxPan->count() - 1)) return;
    ListBoxPan->DeleteImage(i);
    delete ListBoxPan->takeItem(i);
    ActualizaBotones();
    Modificado();
}

// Runs the shared check on the names on screen and shows its warning when it refuses; -1 stands
// for having no working copy.
bool TFormLibreriaMacros::CompruebaPantallas()
{
    QString sAviso;
    if (::CompruebaPantallas(MacroAct ? MacroAct->nId : -1, Pantallas(), sAviso)) return true;
    MostrarMensajeAviso(sAviso, windowTitle());
    return false;
}

// The leading :: reaches the free function; without it the member would call itself endlessly. The
// same holds for the wrappers around it.
QString TFormLibreriaMacros::DameNombreMacro() const { return ::DameNombreMacro(); }

void TFormLibreriaMacros::RefrescaPrincipal() { ::RefrescaPrincipal(); }

// Dereferences MacroAct, so the caller must have made sure there is one, as btnAceptarClick does.
void TFormLibreriaMacros::GuardaMacro()
{
    ::GuardaMacro(*MacroAct, Pantallas(), fNueva);
    RefrescaPrincipal();
}

void TFormLibreriaMacros::btnAceptarClick()
{
    if (!MacroAct || MacroAct->fEjecutada) return;
    if (!CompruebaPantallas()) return;
    GuardaMacro();
    // Must be cleared before lbmacrosChange, which would otherwise take the macro just saved for
    // an unsaved one and drop its row.
    fNueva = false;
    // The page names follow the renumbering.
    const int nFila = lbmacros->currentRow();
    // Rebuilds the copy and the page list from what the study now holds; the row is then set again
    // so that the saved macro stays selected.
    lbmacrosChange();
    lbmacros->setCurrentRow(nFila);
}

void TFormLibreriaMacros::btnBorrarClick()
{
    const int nFila = lbmacros->currentRow();
    if (nFila < 0 || !MacroAct || MacroAct->sNomMacro.isEmpty()) return;
    if (MostrarMensajeSiNo(Tr("¿Borrar macro del cuestionario?"), windowTitle()) != nResSi) return;
    // An unsaved macro has nothing in the study to delete, only its row. A saved one is found by
    // name, then deleted by its position.
    if (!fNueva)
        if (const TMacroQue* m = DameMacroNom(MacroAct->sNomMacro))
            BorraMacro(DameEstudio()->ListaMacros.IndexOf(m));
    MacroAct.reset();
    lbmacros->DeleteImage(nFila);
    delete lbmacros->takeItem(nFila);
    // No macro is left selected, which together with the empty MacroAct disables the delete and
    // page buttons.
    lbmacros->setCurrentRow(-1);
    ListBoxPan->clear();
    ListBoxPan->DeleteImageList();
    fNueva = false;
    ActualizaBotones();
    Modificado();
    RefrescaPrincipal();
}

void TFormLibreriaMacros::btnDefMacrosClick()
{
    // The grid defines all macros at once, so a single executed one is enough to refuse it.
    if (HayMacrosEjecutadas()) {
        MostrarMensajeInfo(Tr("Existen macros ejecutadas. Imposible continuar"), Tr(" Macros"));
        return;
    }
    TFormDefMacros f(this);
    f.gridval->SetCells(1, 0, Tr("Nombre"));
    f.gridval->SetCells(2, 0, Tr("Pantalla inicio"));
    f.gridval->SetCells(3, 0, Tr("Pantalla fin"));
    const TEstudioQue* e = DameEstudio();
    // Row 0 holds the headings, and at least one row below it is kept: no macros give 2 rows,
    // three macros give 4.
    f.gridval->SetRowCount(std::max(2, e->ListaMacros.Count() + 1));
    for (int i = 0; i < e->ListaMacros.Count(); ++i) {
        const TMacroQue* m = e->ListaMacros[i];
        // A macro appears in the grid as its first and last page only. A macro without pages, or a
        // page that is not found, leaves the cell blank.
        const TPagina* a = m->ilGenPag.IsEmpty() ? nullptr : DamePaginaGen(m->ilGenPag.First());
        const TPagina* b = m->ilGenPag.IsEmpty() ? nullptr : DamePaginaGen(m->ilGenPag.Last());
        f.gridval->SetCells(0, i + 1, QString::number(i + 1));
        f.gridval->SetCells(1, i + 1, m->sNomMacro);
        f.gridval->SetCells(2, i + 1, a ? a->sNombre : QString());
        f.gridval->SetCells(3, i + 1, b ? b->sNombre : QString());
    }
    if (EjecutarModal(&f) != QDialog::Accepted) return;
    QList<TFilaDefMacro> filas;
    // Starts below the headings and passes every row on, blank ones included.
    for (int r = 1; r < f.gridval->RowCount(); ++r)
        filas << TFilaDefMacro{f.gridval->Cells(1, r), f.gridval->Cells(2, r), f.gridval->Cells(3, r)};
    DefineMacrosRejilla(filas);
    // The pending new macro and the old copy are dropped before the list is rebuilt; with fNueva
    // still set, lbmacrosChange would remove the last of the redefined macros.
    fNueva = false;
    MacroAct.reset();
    RefrescaPrincipal();
    ListBoxPan->clear();
    ListBoxPan->DeleteImageList();
    ListaMacros();
    if (lbmacros->count() > 0) lbmacros->setCurrentRow(0);
    // Called even when no macros remain: it then finds no current row and only updates the
    // buttons.
    lbmacrosChange();
}
