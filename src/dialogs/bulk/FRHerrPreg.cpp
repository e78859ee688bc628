/*
 * Edits three settings of the study's questions: the fBloque and fAnterior flags through pairs of
 * lists, and the background through a grid. FormShow loads them with CargarHerrPreg, the controls
 * then hold the only working copy, and btnAceptarClick hands it to AplicarHerrPreg, so cancelling
 * needs no undo. List items and grid rows carry the page and number of their question, and that
 * address, not the name, leads back to the model. Choices are kept as item texts in the grid and
 * as item position minus one in the model.
 */
#include "dialogs/bulk/FRHerrPreg.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ListaBolasLisas.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/bulk/BarraHerramientas.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TImageListBox.h"
#include "platform/TPngBitBtn.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int nIconoPregunta = 15;
// Counts the shown columns 0 to 7; cfoPagina and cfoPregunta (8 and 9) are written beyond them.
constexpr int nColumnasFondo = 8;
// The question's address is kept as item data, so it travels with the item when MoverSeleccion
// moves it to the other list.
const int nRolPag = Qt::UserRole + 1;
const int nRolPreg = Qt::UserRole + 2;

// The item text for a stored value n (item n + 1); empty outside the list.
QString ItemDeValor(const QStringList& items, int n) { return items.value(n + 1); }

// The stored value of an item text (its position - 1); -1 for any other text.
int ValorDeItem(const QStringList& items, const QString& s)
{
    // Item 0 and an unknown text both end as -1. With the size items, "Original" gives -1,
    // "Completo" (position 2) gives 1 and an empty cell gives -1.
    const int i = items.indexOf(s);
    return i < 0 ? -1 : i - 1;
}

// The value -1 stands for a measure that is not set, which CargarHerrPreg shows as an empty cell.
// So "120" gives 120, while an empty cell or "abc" gives -1.
int EnteroOMenosUno(const QString& s)
{
    bool fOk = false;
    const int n = s.toInt(&fOk);
    return fOk ? n : -1;
}

// Gathers the addresses for quick lookup. Names are left out, so two questions with the same name
// stay apart.
QSet<QPair<int, int>> Direcciones(const TItemsPregunta& items)
{
    QSet<QPair<int, int>> s;
    for (const TItemPregunta& it : items) s.insert({it.nPag, it.nPreg});
    return s;
}

// Resets the five numbers only; the image and the style name are left to the caller. Nothing is
// created for a question without extra data.
void SinFondo(TPregunta& q)
{
    if (TPreguntaExtra* x = q.Extra()) x->nFondoSize = x->nFondoWidth = x->nFondoHeight = x->nFondoPosition = x->nFondoRepeat = -1;
}

}   // namespace

// The position in the list is what the code tests: tipos[0], tipos[1] and tipos[2] select the
// branches of AplicarHerrPreg, so the order must stay as it is.
QStringList ItemsTipoFondo() { return {Tr("Ninguno"), Tr("Imagen"), Tr("Estilo")}; }
QStringList ItemsTamanoFondo() { return {Tr("Original"), Tr("Ajustado"), Tr("Completo"), Tr("Personalizado")}; }
// The order fixes the stored numbers, so moving an item would change the meaning of saved values.
// "centro" is at position 7 and is stored as 6.
QStringList ItemsPosicionFondo()
{
    return {Tr("izquierda arriba"), Tr("izquierda centro"), Tr("izquierda abajo"), Tr("derecha arriba"),
            Tr("derecha centro"),   Tr("derecha abajo"),    Tr("centro arriba"),   Tr("centro"),
            Tr("centro abajo")};
}
QStringList ItemsRepeticionFondo() { return {Tr("Desactivada"), Tr("Repetir"), Tr("Repetir X"), Tr("Repetir Y")}; }

// Walks the pages and their questions once, filling both pairs of lists and the grid together.
// Each question lands in exactly one list of each pair.
void CargarHerrPreg(TListasHerrPreg& l, TCeldasGrid& fondo)
{
    l = TListasHerrPreg();
    // Begins with the title row and one blank row. Without questions the blank row remains, which
    // gives FormShow a row 1 to select; having no address, it is ignored when the grid is applied.
    fondo = TCeldasGrid(nColumnasFondo, 2);
    fondo.SetFixedCols(1);
    fondo.SetFixedRows(1);
    const QStringList titulos{Tr("Pregunta "), Tr("Tipo"), Tr("Imagen/Estilo"), Tr("Tamaño "),
                              Tr("Ancho"),     Tr("Alto"), Tr("Posición"),      Tr("Repetición")};
    for (int k = 0; k < titulos.size(); ++k) fondo.SetCell(k, 0, titulos[k]);
    const QStringList tipos = ItemsTipoFondo(), tamanos = ItemsTamanoFondo(), posiciones = ItemsPosicionFondo(),
                      repeticiones = ItemsRepeticionFondo();
    int r = 0;
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int n = 1; n <= NumPreguntas(p); ++n) {
            const TPregunta* q = DamePregunta(p, n);
            // A question that can't be fetched takes no row, so row numbers can fall behind the
            // question count; the address columns keep the link.
            if (!q) continue;
            // The lists show sNombre, while the grid's first column shows sNomPre.
            const TItemPregunta it{q->sNombre, p, n};
            (q->fBloque ? l.bloqueSel : l.bloque).push_back(it);
            (q->fAnterior ? l.anteriorSel : l.anterior).push_back(it);
            // Moves to the next row and makes room for it: the first question sets r to 1 and the
            // row count to 2, title row included.
            fondo.SetRowCount(++r + 1);
            fondo.SetCell(0, r, q->sNomPre);
            // Every row starts as "Ninguno"; an image or a style found below replaces it.
            fondo.SetCell(cfoTipo, r, tipos[0]);
            const TPreguntaExtra& x = q->DameExtra();
            if (!x.sFondoImagen.isEmpty()) {
                fondo.SetCell(cfoTipo, r, tipos[1]);
                fondo.SetCell(cfoImagen, r, x.sFondoImagen);
                fondo.SetCell(cfoTamano, r, ItemDeValor(tamanos, x.nFondoSize));
                // An unset measure stays an empty cell instead of showing -1.
                if (x.nFondoWidth != -1) fondo.SetCell(cfoAncho, r, QString::number(x.nFondoWidth));
                if (x.nFondoHeight != -1) fondo.SetCell(cfoAlto, r, QString::number(x.nFondoHeight));
                fondo.SetCell(cfoPosicion, r, ItemDeValor(posiciones, x.nFondoPosition));
                fondo.SetCell(cfoRepeticion, r, ItemDeValor(repeticiones, x.nFondoRepeat));
            }
            // Tested after the image, so the style wins when both are set: it replaces the type
            // and the name in column 2 and empties columns 3 to 7, which the image may have
            // filled.
            if (!x.sClaseFondo.isEmpty()) {
                fondo.SetCell(cfoTipo, r, tipos[2]);
                fondo.SetCell(cfoImagen, r, x.sClaseFondo);
                for (int c = cfoTamano; c <= cfoRepeticion; ++c) fondo.SetCell(c, r, QString());
            }
            fondo.SetCell(cfoPagina, r, QString::number(p));
            fondo.SetCell(cfoPregunta, r, QString::number(n));
        }
}

// Writes the lists first and the grid second. The flags are set on every question found, so one
// missing from a selected list loses its flag; a background is changed only through a grid row
// that names its question.
void AplicarHerrPreg(const TItemsPregunta& bloqueSel, const TItemsPregunta& anteriorSel, const TCeldasGrid& fondo)
{
    const QSet<QPair<int, int>> bloque = Direcciones(bloqueSel), anterior = Direcciones(anteriorSel);
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int n = 1; n <= NumPreguntas(p); ++n)
            if (TPregunta* q = DamePregunta(p, n)) {
                q->fBloque = bloque.contains({p, n});
                q->fAnterior = anterior.contains({p, n});
            }
    const QStringList tipos = ItemsTipoFondo(), tamanos = ItemsTamanoFondo();
    for (int r = fondo.FixedRows(); r < fondo.RowCount(); ++r) {
        bool fPag = false, fPreg = false;
        const int nPag = fondo.Cell(cfoPagina, r).toInt(&fPag), nPreg = fondo.Cell(cfoPregunta, r).toInt(&fPreg);
        // Both numbers must convert and the page must be positive before the question is looked
        // up; the blank row of an empty study fails here.
        TPregunta* q = fPag && fPreg && nPag > 0 ? DamePregunta(nPag, nPreg) : nullptr;
        if (!q) continue;
        // The comparison is exact, case included. A text equal to none of the three items matches
        // no branch and leaves the question's background as it was.
        const QString sTipo = fondo.Cell(cfoTipo, r);
        if (sTipo == tipos[1]) {
            TPreguntaExtra& x = q->CreaExtra();
            x.sFondoImagen = fondo.Cell(cfoImagen, r);
            // The style has to go, because CargarHerrPreg lets a style win over an image and would
            // show this row as "Estilo" next time.
            x.sClaseFondo.clear();
            x.nFondoSize = ValorDeItem(tamanos, fondo.Cell(cfoTamano, r));
            // Value 2 is "Personalizado", the fourth item, and only that size keeps a width and a
            // height. A row with "Ajustado" and 300 typed as width stores size 0 and width -1.
            const bool fPersonal = x.nFondoSize == 2;
            x.nFondoWidth = fPersonal ? EnteroOMenosUno(fondo.Cell(cfoAncho, r)) : -1;
            x.nFondoHeight = fPersonal ? EnteroOMenosUno(fondo.Cell(cfoAlto, r)) : -1;
            x.nFondoPosition = ValorDeItem(ItemsPosicionFondo(), fondo.Cell(cfoPosicion, r));
            x.nFondoRepeat = ValorDeItem(ItemsRepeticionFondo(), fondo.Cell(cfoRepeticion, r));
        } else if (sTipo == tipos[2]) {
            // The extra data is created when missing, since there is a style name to store.
            TPreguntaExtra& x = q->CreaExtra();
            x.sClaseFondo = fondo.Cell(cfoImagen, r);
            x.sFondoImagen.clear();
            // The numbers belong to the image background; a style row drops them, just as
            // CargarHerrPreg shows those columns empty.
            SinFondo(*q);
        } else if (sTipo == tipos[0]) {
            // Uses Extra instead of CreaExtra, so choosing "Ninguno" creates no extra data for a
            // question that has none.
            if (TPreguntaExtra* x = q->Extra()) {
                x->sFondoImagen.clear();
                x->sClaseFondo.clear();
            }
            SinFondo(*q);
        }
    }
}

// The list names given here must match those the constructor registers with AnadirLista. The
// constructor also replaces the editor of the image column and adds the opening rule, both of
// which need the dialog's own controls.
TParamGrid ParamRejillaFondo()
{
    TParamGrid p;
    p.tipo = TTipoGrid::Elementos;
    p.F = cfoTipo;
    p.editores[cfoTipo] = TEditorColumna::Lista(QStringLiteral("cbTipo"));
    p.editores[cfoImagen] = TEditorColumna::Texto();
    p.editores[cfoTamano] = TEditorColumna::Lista(QStringLiteral("cbsize"));
    p.editores[cfoAncho] = TEditorColumna::Texto();
    p.editores[cfoAlto] = TEditorColumna::Texto();
    p.editores[cfoPosicion] = TEditorColumna::Lista(QStringLiteral("cbposition"));
    p.editores[cfoRepeticion] = TEditorColumna::Lista(QStringLiteral("cbrepeat"));
    p.fEnterAbre = false;
    p.fAtajos = false;
    p.nUltimaColMovil = cfoRepeticion;
    p.copia.columnas = {cfoTipo, cfoImagen, cfoTamano, cfoAncho, cfoAlto, cfoPosicion};
    p.copia.conBlanco = p.copia.columnas;
    p.pegado.nColInicio = cfoTipo;
    p.pegado.fRecortar = true;
    p.pegado.nUltimaCol = cfoRepeticion;
    return p;
}

// Reads the type from the row's own cell, so the answer follows the latest choice. On an "Estilo"
// row column 2 gives 0, as the style name goes there, and column 4 gives 1; on a "Ninguno" row
// column 4 gives -1. Column 1 gives 0 for either type, so the type can still be changed.
int PasoFondo(const TCeldasGrid& c, int nCol, int nFila)
{
    const QString sTipo = c.Cell(cfoTipo, nFila);
    if (sTipo == Tr("Estilo") && nCol >= cfoTamano && nCol <= cfoRepeticion) return 1;
    if (sTipo == Tr("Ninguno") && nCol >= cfoImagen && nCol <= cfoRepeticion) return -1;
    return 0;
}

// Changes cells only; the questions follow on acceptance. The page and number columns are kept, so
// the row still finds its question and "Ninguno" clears that question's background.
void BorrarFondos(TCeldasGrid& c, int nTop, int nBottom)
{
    // The range is cut to the data rows: a selection that starts on row 0 leaves the titles alone,
    // and one that ends past the last row stops there.
    for (int r = std::max(nTop, c.FixedRows()); r <= nBottom && r < c.RowCount(); ++r) {
        c.SetCell(cfoTipo, r, Tr("Ninguno"));
        for (int k = cfoImagen; k <= cfoRepeticion; ++k) c.SetCell(k, r, QString());
    }
}

TFormHerrPreg::TFormHerrPreg(QWidget* AOwner) : QDialog(AOwner)
{
    auto* lay = MarcoHerramienta(this, "FormHerrPreg", Tr("Herramientas para preguntas/paneles"), PageControl1);
    // Must exist before the list tabs are built, because NuevaPestanaListas hands it to each list.
    BolasNuevas = ListaBolasLisas(31, this);
    BolasNuevas->setObjectName(QStringLiteral("BolasNuevas"));
    Edicion = new TEdicionGrid(this);

    TabBloque = NuevaPestanaListas(Tr("Bloque"), "TabBloque", ListPreg, ListPregSel, btnAnadir, btnQuitar,
                                   "ListPreg", "ListPregSel", "btnAnadir", "btnQuitar");
    LabelBloque = new QLabel(Tr("Los campos que forman parte de esta pregunta podrán ser contestados de forma "
                                "conjunta sin necesidad de validar con INTRO cada uno de ellos."),
                             TabBloque);
    LabelBloque->setObjectName(QStringLiteral("LabelBloque"));
    LabelBloque->setWordWrap(true);
    // The cast relies on NuevaPestanaListas giving the page a QVBoxLayout; index 0 puts the text
    // above the lists.
    static_cast<QVBoxLayout*>(TabBloque->layout())->insertWidget(0, LabelBloque);
    TabAnterior = NuevaPestanaListas(Tr("Boton anterior"), "TabAnterior", LisPregAnt, LisPregAntSel, btnAnadirAnt,
                                     btnQuitarAnt, "LisPregAnt", "LisPregAntSel", "btnAnadirAnt", "btnQuitarAnt");

    TabFondo = PestanaHerramienta(PageControl1, "TabFondo", Tr("Fondo"));
    GridFondo = RejillaPagina(TabFondo, "GridFondo");
    GridFondo->SetColumnasRedimensionables(true);
    GridFondo->SetFilasRedimensionables(true);
    // Starts hidden and is passed below as the companion of the image column's text editor.
    btnEstilo = new QPushButton(QStringLiteral("..."), TabFondo);
    btnEstilo->setObjectName(QStringLiteral("btnEstilo"));
    // Without this the dialog could take Enter as a press of this button.
    btnEstilo->setAutoDefault(false);
    btnEstilo->setFixedWidth(22);
    btnEstilo->hide();
    cbTipo = Edicion->AnadirLista(QStringLiteral("cbTipo"), ItemsTipoFondo(), TabFondo);
    cbsize = Edicion->AnadirLista(QStringLiteral("cbsize"), ItemsTamanoFondo(), TabFondo);
    cbposition = Edicion->AnadirLista(QStringLiteral("cbposition"), ItemsPosicionFondo(), TabFondo);
    cbrepeat = Edicion->AnadirLista(QStringLiteral("cbrepeat"), ItemsRepeticionFondo(), TabFondo);
    for (QComboBox* c : {cbTipo, cbsize, cbposition, cbrepeat}) c->setObjectName(c->objectName());
    TParamGrid p = ParamRejillaFondo();
    p.editores[cfoImagen] = TEditorColumna::Texto(0, btnEstilo);
    // The rule looks at the grid's cells each time it is asked, so a type changed a moment ago
    // already counts.
    p.fnPaso = [this](int c, int r) { return PasoFondo(GridFondo->Celdas(), c, r); };
    Edicion->AnadirGrid(GridFondo, p, TabFondo);

    TBarraHerramientas b;
    lay->addLayout(BarraHerramientas(this, true, b));
    btnBorrar = b.btnBorrar;
    btnCopiar = b.btnCopiar;
    btnPegar = b.btnPegar;
    btnAyuda = b.btnAyuda;
    btnAceptar = b.btnAceptar;
    btnCancelar = b.btnCancelar;
    // Delete, copy and paste work on GridFondo alone, so their buttons are shown only on its tab.
    auto fondo = [this] {
        const bool f = PageControl1->currentWidget() == TabFondo;
        for (TPngBitBtn* x : {btnBorrar, btnCopiar, btnPegar}) x->setVisible(f);
    };
    // Called once by hand, since no tab change has been signalled yet and the buttons must suit
    // the first tab.
    fondo();

    connect(PageControl1, &QTabWidget::currentChanged, this, [this, fondo] {
        // Closes the cell editor when the tab changes, so that it isn't left open on a page out of
        // sight.
        Edicion->SalirEditor();
        fondo();
    });
    connect(btnAnadir, &QPushButton::clicked, this, [this] { MoverSeleccion(ListPreg, ListPregSel); });
    connect(btnQuitar, &QPushButton::clicked, this, [this] { MoverSeleccion(ListPregSel, ListPreg); });
    connect(btnAnadirAnt, &QPushButton::clicked, this, [this] { MoverSeleccion(LisPregAnt, LisPregAntSel); });
    connect(btnQuitarAnt, &QPushButton::clicked, this, [this] { MoverSeleccion(LisPregAntSel, LisPregAnt); });
    connect(btnEstilo, &QPushButton::clicked, this, &TFormHerrPreg::btnEstiloClick);
    connect(btnBorrar, &QPushButton::clicked, this, &TFormHerrPreg::btnBorrarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormHerrPreg::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormHerrPreg::btnPegarClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormHerrPreg::btnAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormHerrPreg::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFormHerrPreg::btnCancelarClick);
    resize(860, 500);
}

TFormHerrPreg::~TFormHerrPreg() = default;

// Builds one tab with two lists and the arrow buttons between them. The created widgets are
// returned through the reference parameters, which lets both list tabs share this code; the caller
// connects the buttons.
QWidget* TFormHerrPreg::NuevaPestanaListas(const QString& sTitulo, const char* sNombre, TImageListBox*& l,
                                           TImageListBox*& lSel, QPushButton*& bAnadir, QPushButton*& bQuitar,
                                           const char* sL, const char* sLSel, const char* sAnadir,
                                           const char* sQuitar)
{
    QWidget* w = PestanaHerramienta(PageControl1, sNombre, sTitulo);
    auto* v = new QVBoxLayout(w);
    auto* h = new QHBoxLayout;
    v->addLayout(h, 1);
    // Each call adds its column to the row at once, so the order of calls is the order on screen:
    // available list, arrows, selected list.
    auto lista = [&](const QString& sTit, const char* sN) {
        auto* c = new QVBoxLayout;
        auto* lab = new QLabel(sTit, w);
        lab->setObjectName(QStringLiteral("Label") + QString::fromLatin1(sN));
        c->addWidget(lab);
        auto* lb = new TImageListBox(w);
        lb->setObjectName(QString::fromLatin1(sN));
        lb->SetImageList(BolasNuevas);
        lb->setSelectionMode(QAbstractItemView::ExtendedSelection);
        lb->setMinimumSize(200, 220);
        c->addWidget(lb);
        h->addLayout(c, 1);
        return lb;
    };
    l = lista(Tr("Preguntas a seleccionar"), sL);
    auto* flechas = new QVBoxLayout;
    flechas->addStretch();
    bAnadir = new QPushButton(QStringLiteral(">"), w);
    bAnadir->setObjectName(QString::fromLatin1(sAnadir));
    bQuitar = new QPushButton(QStringLiteral("<"), w);
    bQuitar->setObjectName(QString::fromLatin1(sQuitar));
    for (QPushButton* b : {bAnadir, bQuitar}) {
        b->setFixedWidth(32);
        b->setAutoDefault(false);
        flechas->addWidget(b);
    }
    flechas->addStretch();
    h->addLayout(flechas);
    lSel = lista(Tr("Preguntas seleccionadas"), sLSel);
    return w;
}

void TFormHerrPreg::Rellenar(TImageListBox* l, const TItemsPregunta& items)
{
    l->clear();
    // The images are kept apart from the items, so they are cleared too; otherwise old ones would
    // remain for the new rows.
    l->DeleteImageList();
    for (const TItemPregunta& it : items) {
        // An item created with the list as its parent is appended to it at once, so the new row is
        // count() - 1 when its image is set.
        auto* w = new QListWidgetItem(it.sNombre, l);
        w->setData(nRolPag, it.nPag);
        w->setData(nRolPreg, it.nPreg);
        l->ImageItem(l->count() - 1, nIconoPregunta);
    }
}

// The reverse of Rellenar: rebuilds name and address from each item, in the list's present order.
TItemsPregunta TFormHerrPreg::Items(const TImageListBox* l)
{
    TItemsPregunta v;
    for (int i = 0; i < l->count(); ++i) {
        const QListWidgetItem* w = l->item(i);
        v.push_back({w->text(), w->data(nRolPag).toInt(), w->data(nRolPreg).toInt()});
    }
    return v;
}

void TFormHerrPreg::MoverSeleccion(TImageListBox* origen, TImageListBox* destino)
{
    // The index advances only past items that stay, because taking one moves the next into its
    // place. With A and B selected out of A, B, C, index 0 is taken twice, then C is passed and
    // the loop ends.
    for (int i = 0; i < origen->count();) {
        if (!origen->item(i)->isSelected()) {
            ++i;
            continue;
        }
        // takeItem gives up ownership of the item and addItem passes it to the other list, so
        // nothing has to be deleted here.
        QListWidgetItem* w = origen->takeItem(i);
        // Removes the image at the same index, which keeps images and rows in step.
        origen->DeleteImage(i);
        w->setSelected(false);
        destino->addItem(w);
        destino->ImageItem(destino->count() - 1, nIconoPregunta);
    }
    origen->clearSelection();
}

// Reloads everything from the study, so edits dropped by an earlier cancel don't come back when
// the dialog is shown again.
void TFormHerrPreg::FormShow()
{
    TListasHerrPreg l;
    CargarHerrPreg(l, GridFondo->Celdas());
    Rellenar(ListPreg, l.bloque);
    Rellenar(ListPregSel, l.bloqueSel);
    Rellenar(LisPregAnt, l.anterior);
    Rellenar(LisPregAntSel, l.anteriorSel);
    GridFondo->Actualizar();
    const int anchos[] = {111, 77, 127, 78, 64, 69, 103, 84};
    for (int c = 0; c < 8; ++c) GridFondo->SetColWidths(c, anchos[c]);
    GridFondo->SetCelda(cfoTipo, 1);
}

void TFormHerrPreg::btnEstiloClick()
{
    const int r = GridFondo->Row();
    // The button picks a style name, which has a meaning only on "Estilo" rows; on the others a
    // click does nothing.
    if (GridFondo->Cells(cfoTipo, r) != Tr("Estilo")) return;
    QLineEdit* e = Edicion->EditTexto(GridFondo);
    QVariantMap par;
    // While the editor is open its text may be newer than the cell, so it is preferred as the
    // starting style. The same key carries the chosen style back.
    par[QStringLiteral("sEstilSel")] = e && e->isVisible() ? e->text() : GridFondo->Cells(cfoImagen, r);
    if (AbrirDialogo(QStringLiteral("TFormSelEstilos"), this, par) != QDialog::Accepted) return;
    const QString s = par.value(QStringLiteral("sEstilSel")).toString();
    // Visibility is tested again after the dialog instead of being remembered: the result goes
    // through the editor if it is still open, otherwise straight into the cell.
    if (e && e->isVisible()) {
        e->setText(s);
        Edicion->Guardar(GridFondo);
    } else {
        GridFondo->SetCells(cfoImagen, r, s);
    }
    btnEstilo->hide();
    Edicion->SigCelda(GridFondo, 1, 0);
}

void TFormHerrPreg::btnBorrarClick()
{
    // An editor left open could write its old text back over the cleared row later.
    Edicion->SalirEditor();
    if (MostrarMensajeSiNo(Tr("Se va a eliminar la información seleccionada") + QLatin1Char('\r') +
                               Tr("¿Desea continuar?"),
                           windowTitle()) == nResNo)
        return;
    // Only the top and bottom rows count, so whole rows are cleared even when a few columns are
    // selected.
    const TRectGrid sel = GridFondo->Selection();
    BorrarFondos(GridFondo->Celdas(), sel.Top, sel.Bottom);
    GridFondo->Actualizar();
}

void TFormHerrPreg::btnCopiarClick() { Edicion->Copiar(GridFondo); }

void TFormHerrPreg::btnPegarClick() { Edicion->Pegar(GridFondo); }

void TFormHerrPreg::btnAyudaClick() { MostrarAyuda(10176); }

void TFormHerrPreg::btnAceptarClick()
{
    // Puts the text still being typed into its cell before the cells are read.
    Edicion->SalirEditor();
    AplicarHerrPreg(Items(ListPregSel), Items(LisPregAntSel), GridFondo->Celdas());
    accept();
}

void TFormHerrPreg::btnCancelarClick() { reject(); }

// Cancel, Escape and closing the window all pass through here. The editor is closed first and the
// questions are left untouched.
void TFormHerrPreg::reject()
{
    Edicion->SalirEditor();
    QDialog::reject();
}
