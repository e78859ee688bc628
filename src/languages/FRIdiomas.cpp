/*
 * Shows the languages of the current study in a grid and lets the user add, modify and delete
 * them. Each handler works on the study returned by DameEstudio() and then calls MuestraIdiomas to
 * fill the grid again from ListIdiomas. Modify and delete find their language through the code in
 * column 0 of the current row, so that column must hold nIdioma. Adding and modifying are left to
 * TFormIdioma, while deletion also takes the language out of the texts of the questions. When the
 * dialog ends, done rebuilds the codes of the variable IDIOMA from the list.
 */
#include "languages/FRIdiomas.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "languages/FRIdioma.h"
#include "model/TEstudioQue.h"
#include "model/TTXT.h"
#include "model/TTablaItems.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString SiNo(bool f) { return f ? Tr("Sí") : Tr("No"); }

// Searches by language number, not by position in the list. The pointer belongs to ListIdiomas and
// dies with its entry; null means no study or no such number.
TIdiomas* IdiomaNum(int n)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return nullptr;
    for (const auto& l : e->ListIdiomas)
        if (l->nIdioma == n) return l.get();
    return nullptr;
}
}   // namespace

// Cleans the texts only: the entry in ListIdiomas stays, and the caller has to delete it
// afterwards. Without a study nothing happens.
void BorrarIdiomaEstudio(int n)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    e->Borraidioma(n);
    auto borrarPregunta = [n](TPregunta& q) {
        for (const auto& c : q.ListCompo) {
            if (c->Tipo == TcVariable) {
                // nIndice counts from 1, so component index 1 is ListVar[0]; an index outside 1 to
                // Count() gives null and is skipped. Only variables whose nCuadro is -1 lose the
                // language here.
                TVariableQue* v = c->nIndice >= 1 && c->nIndice <= q.ListVar.Count() ? q.ListVar[c->nIndice - 1] : nullptr;
                if (v && v->nCuadro == -1) v->BorraIdioma(n);
            } else if (c->Tipo == Tctexto) {
                if (TTexto* t = q.ListText.Dame(c->nIndice - 1)) t->Borraidioma(n);
            }
        }
    };
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int k = 1; k <= NumPreguntas(p); ++k) {
            TPregunta* q = DamePregunta(p, k);
            if (!q) continue;
            if (q->Bloque == 1) {
                // The texts of a question with Bloque 1 are cleaned in its items tables instead of
                // its components. The tables are not reached from the question, so all of them are
                // scanned for those that resolve to q.
                for (int t = 0; t < NumTablasItems(); ++t)
                    if (TTablaitems* ti = DameTablaItems(t); ti && DamePreguntaTablaItems(ti) == q) ti->Borraidioma(n);
            } else {
                borrarPregunta(*q);
            }
        }
    // Header and footer texts, self-administered and page texts keep their entries.
}

TFormIdiomas::TFormIdiomas(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormIdiomas"));
    setWindowTitle(Tr("Gestión de idiomas"));
    auto* capa = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout();
    // Creates a button and appends it to the bar at once, so the order of the calls is the order
    // on screen.
    auto boton = [&](const QString& s, const char* sNombre) {
        auto* b = new QPushButton(s, this);
        b->setObjectName(QString::fromLatin1(sNombre));
        barra->addWidget(b);
        return b;
    };
    btnAnyadir = boton(Tr("Añadir"), "btnAnyadir");
    btnModificar = boton(Tr("Modificar"), "btnModificar");
    btnEliminar = boton(Tr("Eliminar"), "btnEliminar");
    btnAyuda = boton(Tr("Ayuda"), "btnAyuda");
    barra->addStretch();
    capa->addLayout(barra);
    gridSaltoA = new TAdvStringGrid(this);
    gridSaltoA->setObjectName(QStringLiteral("gridSaltoA"));
    gridSaltoA->SetColCount(5);
    gridSaltoA->SetFixedRows(1);
    gridSaltoA->SetFixedCols(0);
    gridSaltoA->SetSeleccionFilas(true);
    // Cells are read-only because a double click opens the modify dialog.
    gridSaltoA->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int aAnchos[] = {70, 220, 60, 100, 70};
    for (int c = 0; c < 5; ++c) gridSaltoA->SetColWidths(c, aAnchos[c]);
    capa->addWidget(gridSaltoA);
    resize(560, 300);
    auto* menu = new QMenuBar(this);
    Idiomas1 = menu->addMenu(Tr("Idiomas"));
    Idiomas1->setObjectName(QStringLiteral("Idiomas1"));
    connect(Idiomas1->addAction(Tr("&Añadir")), &QAction::triggered, this, &TFormIdiomas::Anyadir1Click);
    connect(Idiomas1->addAction(Tr("Modificar")), &QAction::triggered, this, &TFormIdiomas::Modificar1Click);
    connect(Idiomas1->addAction(Tr("Eliminar")), &QAction::triggered, this, &TFormIdiomas::EliminarIdioma1Click);
    capa->setMenuBar(menu);
    // The action has no menu entry; adding it to the dialog is what makes F1 work.
    auto* ACAyuda = new QAction(this);
    ACAyuda->setShortcut(Qt::Key_F1);
    addAction(ACAyuda);
    connect(ACAyuda, &QAction::triggered, this, [] { MostrarAyuda(10049); });
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10049); });
    connect(btnAnyadir, &QPushButton::clicked, this, &TFormIdiomas::Anyadir1Click);
    connect(btnModificar, &QPushButton::clicked, this, &TFormIdiomas::Modificar1Click);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormIdiomas::EliminarIdioma1Click);
    connect(gridSaltoA, &QAbstractItemView::doubleClicked, this, [this] { Modificar1Click(); });
    MuestraIdiomas();
}

// Row 0 is the heading and ListIdiomas[i] goes to row i + 1, so three languages need four rows.
// Without a study only the heading remains.
void TFormIdiomas::MuestraIdiomas()
{
    TEstudioQue* e = DameEstudio();
    const int n = e ? e->ListIdiomas.Count() : 0;
    gridSaltoA->SetRowCount(n + 1);
    const QString aCab[] = {Tr("Código"), Tr("Descripción"), Tr("ISO"), Tr("Por defecto"), Tr("Activo")};
    for (int c = 0; c < 5; ++c) gridSaltoA->SetCells(c, 0, aCab[c]);
    for (int i = 0; i < n; ++i) {
        const TIdiomas* l = e->ListIdiomas[i];
        gridSaltoA->SetCells(0, i + 1, QString::number(l->nIdioma));
        gridSaltoA->SetCells(1, i + 1, l->sDescripcion);
        gridSaltoA->SetCells(2, i + 1, l->sISO);
        gridSaltoA->SetCells(3, i + 1, SiNo(l->fdefecto));
        gridSaltoA->SetCells(4, i + 1, SiNo(l->factivo));
    }
}

void TFormIdiomas::Anyadir1Click()
{
    const int nFila = gridSaltoA->Row();
    TFormIdioma dlg(this);
    dlg.setWindowTitle(Tr("Añadir idioma"));
    dlg.fEditando = false;
    dlg.indexidioma = -1;
    // The row was noted before the modal call because MuestraIdiomas rewrites the grid; it is
    // selected again only if it still exists and is not the heading.
    EjecutarModal(dlg);
    MuestraIdiomas();
    if (nFila > 0 && nFila < gridSaltoA->RowCount()) gridSaltoA->SetCelda(0, nFila);
}

void TFormIdiomas::Modificar1Click()
{
    const int nFila = gridSaltoA->Row();
    if (nFila < 1 || nFila >= gridSaltoA->RowCount()) return;
    // The grid holds only text, so the code is turned back into a number to find the language
    // itself.
    const TIdiomas* l = IdiomaNum(gridSaltoA->Cells(0, nFila).toInt());
    if (!l) return;
    TFormIdioma dlg(this);
    dlg.setWindowTitle(Tr("Modificar idioma"));
    // The fields are filled before the dialog runs. Index 1 of both combos means yes and 0 means
    // no, and indexidioma carries the language number, not its place in the list.
    dlg.Edtdescripcion->setText(l->sDescripcion);
    dlg.Cmbdefecto->setCurrentIndex(l->fdefecto ? 1 : 0);
    dlg.Cmbactivo->setCurrentIndex(l->factivo ? 1 : 0);
    dlg.fEditando = true;
    dlg.indexidioma = l->nIdioma;
    dlg.sIdiomaAuto = l->sIdiomaAuto;
    dlg.sIso = l->sISO;
    EjecutarModal(dlg);
    MuestraIdiomas();
    if (nFila < gridSaltoA->RowCount()) gridSaltoA->SetCelda(0, nFila);
}

// The first row is refused before the question is asked, the default language after it. Nothing is
// touched until both checks and the confirmation have passed.
void TFormIdiomas::EliminarIdioma1Click()
{
    const QString sCaption = Tr("Eliminar idioma");
    const int nFila = gridSaltoA->Row();
    if (nFila < 1 || nFila >= gridSaltoA->RowCount()) return;
    if (nFila == 1) {
        MostrarMensajeAviso(Tr("No es posible eliminar el idioma 1. En su lugar desactivalo."), sCaption);
        return;
    }
    QString sPregunta = Tr("¿Eliminar idioma %s?");
    sPregunta.replace(QStringLiteral("%s"), gridSaltoA->Cells(1, nFila));
    if (MostrarMensajeSiNo(sPregunta, sCaption) == nResNo) return;
    TIdiomas* l = IdiomaNum(gridSaltoA->Cells(0, nFila).toInt());
    if (!l) return;
    if (l->fdefecto) {
        MostrarMensajeAviso(Tr("No es posible eliminar el idioma por defecto."), sCaption);
        return;
    }
    TEstudioQue* e = DameEstudio();
    // The texts go first, since the number is read from the entry that Delete then removes; l must
    // not be used after that.
    BorrarIdiomaEstudio(l->nIdioma);
    e->ListIdiomas.Delete(e->ListIdiomas.IndexOf(l));
    MuestraIdiomas();
    // Row 1 is there in any case, as its language cannot be deleted here.
    gridSaltoA->SetCelda(0, 1);
    e->fModificado = true;
}

// Empties the code list by removing index 0 until none is left, then adds one code per language in
// list order: its description as text and nIdioma as value. A study without the variable IDIOMA is
// left alone.
void TFormIdiomas::FormClose()
{
    TEstudioQue* e = DameEstudio();
    const int nVar = BuscaVariable(QStringLiteral("IDIOMA"));
    if (!e || nVar < 0) return;
    while (NumCodigos(nVar) > 0) BorraCodigo(nVar, 0);
    for (const auto& l : e->ListIdiomas) NuevoCodigo(nVar, l->sDescripcion, QString::number(l->nIdioma));
}

// Accepting, rejecting and closing the window all end in done, so the codes are rebuilt however
// the dialog is left. It happens before the base class finishes the dialog.
void TFormIdiomas::done(int r)
{
    FormClose();
    QDialog::done(r);
}
