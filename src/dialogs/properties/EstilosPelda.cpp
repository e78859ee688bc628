// The style list of the questionnaire properties: the working copies of the
// study's styles, their grid and toolbar, the style roles and their picker,
// the replacement of styles and the tree ordering by screen position.
#include "browser/ParamsSimulacion.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/properties/FRCSS.h"
#include "dialogs/properties/FRCambioEstilos.h"
#include "dialogs/properties/FRFuenteEstilo.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "dialogs/properties/FRSelEstilos.h"
#include "editing/DisposicionComponentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Index of the last of the seven style grid columns, the one that opens the CSS viewer on a click.
// The column count and widths in CrearEstilos and the headers in CargarEstilos must change
// together with it.
constexpr int nColCSS = 6;

// The pointer over the style grid and the start and end of a row drag.
class TFiltroGridEstilos : public QObject {
public:
    // The form is also the QObject parent, so the filter is destroyed with it and dlg stays valid
    // for the filter's life.
    explicit TFiltroGridEstilos(TFormPropsPelda* f) : QObject(f), dlg(f) {}

protected:
    bool eventFilter(QObject*, QEvent* ev) override
    {
        switch (ev->type()) {
        case QEvent::MouseMove: {
            // The filter sits on the viewport, so the event position is already in the coordinates
            // that columnAt, rowAt and indexAt expect.
            const QPoint p = static_cast<QMouseEvent*>(ev)->position().toPoint();
            dlg->gridEstilosMouseMove(p.x(), p.y());
            break;
        }
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(ev);
            const QModelIndex i = dlg->gridEstilos->indexAt(m->position().toPoint());
            // A row drag begins with the left button on the fixed number column of a data row; a
            // press on the header row or on another column leaves the drag flag alone.
            if (m->button() == Qt::LeftButton && i.isValid() && i.column() < dlg->gridEstilos->FixedCols() &&
                i.row() >= dlg->gridEstilos->FixedRows())
                dlg->gridEstilosRowMove(i.row());
            break;
        }
        // Clears the flag also when the press ended without a move, since FilaMovida need not
        // follow a plain click on the number column.
        case QEvent::MouseButtonRelease: dlg->fArrastreEstilos = false; break;
        default: break;
        }
        // False lets the grid go on handling the event, so selection, double click and row moving
        // still work.
        return false;
    }

private:
    TFormPropsPelda* dlg;
};

// sLista split at blanks with every entry equal to sAnt (any letter case)
// as sNue; unchanged when there is none.
QString ReemplazaClaseSinMayusculas(const QString& sLista, const QString& sAnt, const QString& sNue)
{
    // With sAnt "titulo" and sNue "Cab", the list "Titulo rojo" becomes "Cab rojo", while
    // "titulo2" stays because whole entries are compared.
    QStringList l = sLista.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool fCambia = false;
    for (QString& s : l)
        if (s.compare(sAnt, Qt::CaseInsensitive) == 0) {
            s = sNue;
            fCambia = true;
        }
    // A list without a match goes back exactly as it came, blanks included; a changed one is
    // joined again with single blanks.
    return fCambia ? l.join(QLatin1Char(' ')) : sLista;
}

// Used before a sheet is placed inside a quoted script string, where a raw line break would end
// the literal and make the call invalid. CR LF gives two blanks, which CSS reads as one.
QString SaltosABlancos(QString s)
{
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}
}   // namespace

// Builds the toolbar and the empty grid and wires them up. CargarEstilos fills the rows later and
// relies on the seven columns set here.
void TFormPropsPelda::CrearEstilos()
{
    auto* ve = new QVBoxLayout(TabEstilos);
    auto* barra = new QWidget(TabEstilos);
    barra->setObjectName(QStringLiteral("ToolBar1"));
    auto* hb = new QHBoxLayout(barra);
    hb->setContentsMargins(0, 0, 0, 0);
    // The caption serves as both text and tooltip, and the button joins the layout at once, so the
    // order of the calls below is the order on screen.
    auto boton = [this, barra, hb](const char* sNombre, const char* sCaption, QStyle::StandardPixmap icono) {
        auto* b = new QToolButton(barra);
        b->setObjectName(QLatin1String(sNombre));
        b->setText(Tr(sCaption));
        b->setToolTip(Tr(sCaption));
        b->setIcon(style()->standardIcon(icono));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        hb->addWidget(b);
        return b;
    };
    ToolButton1 = boton("ToolButton1", "Añadir", QStyle::SP_FileIcon);
    ModifEstilo = boton("ModifEstilo", "Modificar", QStyle::SP_FileDialogDetailedView);
    ToolButton3 = boton("ToolButton3", "Eliminar", QStyle::SP_TrashIcon);
    toolduplicar = boton("toolduplicar", "Duplicar", QStyle::SP_FileLinkIcon);
    ToolButton4 = boton("ToolButton4", "Ayuda", QStyle::SP_DialogHelpButton);
    hb->addStretch(1);
    ve->addWidget(barra);

    gridEstilos = new TAdvStringGrid(TabEstilos);
    gridEstilos->setObjectName(QStringLiteral("gridEstilos"));
    gridEstilos->SetColCount(7);
    gridEstilos->SetRowCount(1);
    gridEstilos->SetFixedRows(1);
    gridEstilos->SetFixedCols(1);
    gridEstilos->SetSeleccionFilas(true);
    // Row moving changes the order of the styles: the grid reports it through FilaMovida, and
    // gridEstilosRowMoved repeats the move in ilEstilo.
    gridEstilos->SetMoverFilas(true);
    gridEstilos->SetTipoColumna(4, TTipoColumnaGrid::Color);
    gridEstilos->SetTipoColumna(nColCSS, TTipoColumnaGrid::Icono);
    const int anchos[7] = {30, 150, 220, 60, 50, 200, 40};
    for (int c = 0; c < 7; ++c) gridEstilos->SetColWidths(c, anchos[c]);
    ve->addWidget(gridEstilos, 1);

    connect(ToolButton1, &QToolButton::clicked, this, &TFormPropsPelda::ToolButton1Click);
    connect(ModifEstilo, &QToolButton::clicked, this, &TFormPropsPelda::ModifEstiloClick);
    connect(ToolButton3, &QToolButton::clicked, this, &TFormPropsPelda::ToolButton3Click);
    connect(toolduplicar, &QToolButton::clicked, this, &TFormPropsPelda::toolduplicarClick);
    connect(ToolButton4, &QToolButton::clicked, this, [] { MostrarAyuda(10125); });
    connect(gridEstilos, &TAdvStringGrid::DobleClic, this, &TFormPropsPelda::ModifEstiloClick);
    connect(gridEstilos, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { gridEstilosClickCell(i.column(), i.row()); });
    connect(gridEstilos, &TAdvStringGrid::FilaMovida, this, &TFormPropsPelda::gridEstilosRowMoved);
    // Mouse events of an item view arrive at its viewport, so a filter on the grid itself would
    // miss them.
    gridEstilos->viewport()->installEventFilter(new TFiltroGridEstilos(this));
}

// Redraws the whole grid from ilEstilo and has to run after a change to that list. It keeps the
// rule the other methods rely on: grid row r shows ilEstilo[r - 1], with row 0 as the header.
void TFormPropsPelda::CargarEstilos()
{
    gridEstilos->BeginUpdate();
    gridEstilos->SetRowCount(1);
    const char* const cabeceras[7] = {"", "Nombre", "Fuente", "Tamaño ", "Color", "Estilo", "CSS"};
    for (int c = 0; c < 7; ++c) gridEstilos->SetCells(c, 0, c == 0 ? QString() : Tr(cabeceras[c]));
    // One row more than there are styles, for the header: three styles give four rows, and an
    // empty list leaves the header alone.
    gridEstilos->SetRowCount(ilEstilo.Count() + 1);
    for (int i = 0; i < ilEstilo.Count(); ++i) {
        const TEstilo& s = *ilEstilo[i];
        const int r = i + 1;
        QStringList efectos;
        // Pairs each effect flag with its caption; a style that is bold and struck through shows
        // "Negrita;Tachado" before translation.
        const std::pair<bool, const char*> marcas[5] = {{s.bNegrita, "Negrita"},
                                                        {s.bCursiva, "Cursiva"},
                                                        {s.bsub, "Subrayado"},
                                                        {s.btachado, "Tachado"},
                                                        {s.bsobre, "Línea superior"}};
        for (const auto& [f, sNombre] : marcas)
            if (f) efectos << Tr(sNombre);
        gridEstilos->SetCells(0, r, QString::number(r));
        gridEstilos->SetCells(1, r, s.Nombre);
        gridEstilos->SetCells(2, r, s.Name);
        gridEstilos->SetCells(3, r, QString::number(s.Size));
        // The cell holds the colour as a decimal number, as column 4 was declared of type Color in
        // CrearEstilos.
        gridEstilos->SetCells(4, r, QString::number(s.Color));
        gridEstilos->SetCells(5, r, efectos.join(QLatin1Char(';')));
        gridEstilos->SetCells(nColCSS, r, QStringLiteral("CSS"));
    }
    gridEstilos->EndUpdate();
}

// Takes the highest ID in the working list plus one: IDs 2 and 5 give 6, and an empty list gives
// 1. Gaps are not filled, so the result never matches a style still in the list.
int TFormPropsPelda::SiguienteIDEstilo() const
{
    int n = 0;
    for (const auto& s : ilEstilo) n = std::max(n, s->ID);
    return n + 1;
}

// Searches the working copies, not the study, and gives an empty string when no style has that ID.
QString TFormPropsPelda::BuscarNombreEstilo(int nEstilo) const
{
    for (const auto& s : ilEstilo)
        if (s->ID == nEstilo) return s->Nombre;
    return QString();
}

// Copies the font dialog's values into Estilo. It reads the dialog through FormFuenteEstilo, so
// the caller must set that pointer first; with a null pointer the style stays as it is.
void TFormPropsPelda::RecuperarDatosEstilo(TEstilo& Estilo)
{
    const TFormFuenteEstilo* f = FormFuenteEstilo;
    if (!f) return;
    f->GuardaEnEstilo(Estilo);
    // An empty font name, or a line spacing that is empty or "normal", does not overwrite what
    // GuardaEnEstilo left in the style.
    if (!f->nombre.isEmpty()) Estilo.Name = f->nombre;
    const QString sInter = f->einterlineado->text();
    if (!sInter.isEmpty() && sInter != QLatin1String("normal")) Estilo.sInterlineado = sInter;
}

void TFormPropsPelda::ToolButton1Click()
{
    TFormFuenteEstilo f(this);
    f.CargarControles();
    // The pointer refers to a dialog on the stack, so it is valid during this call alone and is
    // set back to null before the function ends.
    FormFuenteEstilo = &f;
    if (EjecutarModal(f) == QDialog::Accepted) {
        auto s = std::make_unique<TEstilo>();
        // The ID is worked out before the style joins the list, from the styles already there.
        s->ID = SiguienteIDEstilo();
        RecuperarDatosEstilo(*s);
        ilEstilo.Add(std::move(s));
    }
    FormFuenteEstilo = nullptr;
    CargarEstilos();
}

void TFormPropsPelda::ModifEstiloClick()
{
    const int i = gridEstilos->Row() - 1;
    // Row 0 is the header, so i is -1 there; the check also covers a grid without a current row.
    if (i < 0 || i >= ilEstilo.Count()) return;
    TEstilo* s = ilEstilo[i];
    TFormFuenteEstilo f(this);
    f.setWindowTitle(Tr("Modificar estilo"));
    f.Estilo = s;
    f.CargarControles();
    // The old name is copied before the dialog's values overwrite the style, because
    // RevisarEstilos needs both names to rename the class in the property boxes.
    const QString sAnt = s->Nombre;
    FormFuenteEstilo = &f;
    if (EjecutarModal(f) == QDialog::Accepted) {
        RecuperarDatosEstilo(*s);
        RevisarEstilos(sAnt, s->Nombre);
    }
    FormFuenteEstilo = nullptr;
    CargarEstilos();
    // CargarEstilos rebuilds the rows, so the edited style is selected again.
    gridEstilos->SetCelda(1, i + 1);
}

void TFormPropsPelda::toolduplicarClick()
{
    const int i = gridEstilos->Row() - 1;
    if (i < 0 || i >= ilEstilo.Count()) return;
    // Through the study file's node, which makes the name a class name.
    json::object nodo;
    // Saving to a node and loading it into a new object gives a copy that shares nothing with the
    // source style in the list.
    ilEstilo[i]->Guardar(nodo);
    auto c = std::make_unique<TEstilo>();
    c->Cargar(nodo);
    // Set after Cargar, so that the copy ends up with an ID of its own whatever the node carried.
    c->ID = SiguienteIDEstilo();
    const auto existe = [this](const QString& s) {
        for (const auto& e : ilEstilo)
            if (e->Nombre == s) return true;
        return false;
    };
    // Finds the first free suffix: when "Titulo_1" already exists, a copy of "Titulo" becomes
    // "Titulo_2". The comparison is case sensitive.
    int n = 1;
    while (existe(c->Nombre + QLatin1Char('_') + QString::number(n))) ++n;
    c->Nombre += QLatin1Char('_') + QString::number(n);
    ilEstilo.Add(std::move(c));
    CargarEstilos();
}

void TFormPropsPelda::ToolButton3Click()
{
    const int r = gridEstilos->Row();
    if (r < 1 || r > ilEstilo.Count()) return;
    const int nID = ilEstilo[r - 1]->ID;
    // A style that a component refers to by ID is not deleted. Class names written in the property
    // boxes do not block the deletion; they are removed further down.
    for (int v = 13; v < NumVariables(); ++v)
        if (const TVariableQue* var = DameVariable(v); var && var->nEstilo == nID) {
            MostrarMensajeAviso(Tr("El estilo que desea eliminar está siendo usado en algún componente."), windowTitle());
            return;
        }
    const QString sNombre = gridEstilos->Cells(1, r);
    if (MostrarMensajeSiNo(sNombre + QLatin1Char(' ') + Tr("¿Eliminar estilo ?"), Tr("Eliminar estilo")) != nResSi) return;
    // An empty new name takes the class out of the boxes. The name was copied from the grid before
    // the style and its row disappear.
    RevisarEstilos(sNombre, QString());
    ilEstilo.Delete(r - 1);
    CargarEstilos();
}

void TFormPropsPelda::gridEstilosClickCell(int c, int r)
{
    if (c != nColCSS || r < 1 || r > ilEstilo.Count()) return;
    QStringList lineas;
    // Puts one declaration on each line: "color:red;font-size:12pt;" gives two lines, and the
    // empty piece after the last semicolon is dropped.
    for (const QString& s : ilEstilo[r - 1]->EstiloaCSS().split(QLatin1Char(';')))
        if (!s.trimmed().isEmpty()) lineas << s.trimmed() + QLatin1Char(';');
    TFormCSS f(this);
    f.RichCSS->setPlainText(lineas.join(QLatin1Char('\n')));
    f.RichCSS->moveCursor(QTextCursor::Start);
    EjecutarModal(f);
}

// Shows the hand over the clickable CSS cells. rowAt gives -1 below the last row, so the empty
// area keeps the normal cursor, as does the header.
void TFormPropsPelda::gridEstilosMouseMove(int x, int y)
{
    if (fArrastreEstilos) return;
    QWidget* v = gridEstilos->viewport();
    if (gridEstilos->columnAt(x) == nColCSS && gridEstilos->rowAt(y) >= gridEstilos->FixedRows())
        v->setCursor(Qt::PointingHandCursor);
    else
        v->unsetCursor();
}

// Called by the event filter when a drag may begin; the flag stops gridEstilosMouseMove from
// changing the cursor until the button is released or the row has moved.
void TFormPropsPelda::gridEstilosRowMove(int)
{
    fArrastreEstilos = true;
    gridEstilos->viewport()->unsetCursor();
}

void TFormPropsPelda::gridEstilosRowMoved(int nDesde, int nHasta)
{
    fArrastreEstilos = false;
    // Grid rows count the header and list indexes do not: a move from row 4 to row 2 is Move(3,
    // 1). Moves that touch the header or leave the list are ignored.
    const int i = nDesde - 1, j = nHasta - 1;
    if (i < 0 || j < 0 || i >= ilEstilo.Count() || j >= ilEstilo.Count() || i == j) return;
    ilEstilo.Move(i, j);
    // The redraw renumbers the first column, and the moved style is then selected at its new row.
    CargarEstilos();
    gridEstilos->SetCelda(1, nHasta);
}

// Renames a class in the property boxes, or removes it when sNuevo is empty. It works on the
// widgets alone and leaves the study and ilEstilo untouched.
void TFormPropsPelda::RevisarEstilos(const QString& sAnt, const QString& sNuevo)
{
    if (sAnt == sNuevo) return;
    const auto revisa = [&](const QString& sLista, QString& sNueva) {
        // A cheap substring test first; the loop then compares whole names, case sensitive, so
        // renaming "tit" does not touch "titulo".
        if (!sLista.contains(sAnt)) return false;
        QStringList l = sLista.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool fCambia = false;
        for (QString& s : l)
            if (s == sAnt) {
                s = sNuevo;
                fCambia = true;
            }
        // sNueva is written just when something changed, so the callers below may use s only after
        // a true result.
        if (fCambia) sNueva = l.join(QLatin1Char(' '));
        return fCambia;
    };
    QString s;
    for (int r = 1; r <= 6 && r < gridEstilTab->RowCount(); ++r)
        if (revisa(gridEstilTab->Cells(2, r), s)) gridEstilTab->SetCells(2, r, s);
    QList<QLineEdit*> edits{EditEstiloCampo, EditEstiloTexto};
    // isHidden tells whether the group itself was hidden, not whether its tab is in view, so the
    // import boxes are still updated while another page is showing.
    if (!GroupEstilosImportar->isHidden()) edits << EditEstiloTextodo << EditEstiloTextodor;
    for (QLineEdit* e : edits)
        if (revisa(e->text(), s)) e->setText(s);
}

// True when a class of slNom appears as a whole name in one of the boxes or in column 2 of the
// grid, ignoring case. It covers text not yet written to the study, which ClaseUsada cannot see.
bool TFormPropsPelda::ClaseUsadaenPropiedades(const QStringList& slNom) const
{
    const auto usada = [&slNom](const QString& sLista) {
        for (const QString& s : sLista.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (slNom.contains(s, Qt::CaseInsensitive)) return true;
        return false;
    };
    for (const QLineEdit* e : {EditEstiloTexto, EditEstiloTextodo, EditEstiloTextodor, EditEstiloCampo, editestiloradio,
                               editestilocheck, editestiloboton, editestiloslider, EditEstiloPelda})
        if (usada(e->text())) return true;
    for (int r = 1; r < gridEstilTab->RowCount(); ++r)
        if (usada(gridEstilTab->Cells(2, r))) return true;
    return false;
}

void TFormPropsPelda::EliminarEstilosNousados()
{
    const TEstudioQue* e = DameEstudio();
    // Runs from the end, so that a deletion does not shift the indexes still to be visited.
    for (int i = ilEstilo.Count() - 1; i >= 0; --i) {
        const QStringList sl{ilEstilo[i]->Nombre};
        // Without an open study, the property boxes alone decide whether a style is kept.
        if ((e && e->ClaseUsada(sl)) || ClaseUsadaenPropiedades(sl)) continue;
        ilEstilo.Delete(i);
    }
    CargarEstilos();
}

// Replaces one class by another in the open study, at once, and in the boxes that hold its default
// classes. The study's own names for the two IDs come first; sAnt and sNue serve for a style that
// the study does not have.
void TFormPropsPelda::CambiaEstilos(int nIdEstAnt, int nIdEstNue, const QString& sAnt, const QString& sNue)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    const TEstilo* a = e->RetornaEstilo(nIdEstAnt);
    const TEstilo* n = e->RetornaEstilo(nIdEstNue);
    const QString sDe = a ? a->Nombre : sAnt;
    const QString sA = n ? n->Nombre : sNue;
    if (sDe.isEmpty() || sA.isEmpty()) return;
    e->ActNomClases({sDe}, {sA});
    e->fModificado = true;
    // The boxes of the study's default classes, which Aceptar writes back.
    EditEstiloCampo->setText(ReemplazaClaseSinMayusculas(EditEstiloCampo->text(), sDe, sA));
    for (int r = 1; r <= 6 && r < gridEstilTab->RowCount(); ++r)
        gridEstilTab->SetCells(2, r, ReemplazaClaseSinMayusculas(gridEstilTab->Cells(2, r), sDe, sA));
}

void TFormPropsPelda::BtnCambioEstilosClick()
{
    TFormCambioEstilos f(this, &ilEstilo);
    if (EjecutarModal(f) != QDialog::Accepted) return;
    // The pairs are applied in order and each works on the result of the one before: A to B
    // followed by B to C turns A into C.
    for (int i = 0; i < f.ilEstiloAnt.Count() && i < f.ilEstiloNue.Count(); ++i)
        CambiaEstilos(f.ilEstiloAnt[i], f.ilEstiloNue[i], f.slNombreAnt.value(i), f.slNombreNue.value(i));
    // Comes after all the replacements, so that the styles just replaced can count as unused.
    if (f.chkEliminar->isChecked()) EliminarEstilosNousados();
}

void TFormPropsPelda::InsertaCSSGaleria(const QString& css)
{
    CSS += css;
    const TEstudioQue* e = DameEstudio();
    // With a study open, its sheet is the one sent to the page; the form's own CSS is sent only
    // when there is none.
    const QString sCss = e ? e->CSS : CSS;
    EnviarCSS(QStringLiteral("cargacss(\"") + EscapaCSS(SaltosABlancos(sCss)) + QStringLiteral("\")"));
}

// Runs the style picker on a list of classes. sClases is both input and result, and it changes
// only when the picker is accepted, so callers write their box back on true.
bool TFormPropsPelda::AsignarEstilo(QString& sClases, bool fEstoyEnEditor)
{
    TFormSelEstilos f(this, &ilEstilo);
    f.sEstilSel = sClases;
    f.fEstoyEnEditor = fEstoyEnEditor;
    f.FormShow();   // scripted runners may not show it
    const bool fOK = EjecutarModal(f) == QDialog::Accepted;
    if (fOK) sClases = f.sEstilSel;
    // Done also after a cancel, because the picker works directly on ilEstilo.
    if (f.fActualizar) CargarEstilos();   // a working style was modified in the picker
    // The gallery has already added the class to the study's CSS, also when
    // the picker is then cancelled.
    if (f.fActEditor) InsertaCSSGaleria(f.sCSSGaleria);
    return fOK;
}

void TFormPropsPelda::btnEstiloPeldaClick()
{
    QString s = EditEstiloPelda->text();
    if (AsignarEstilo(s, false)) EditEstiloPelda->setText(s);
}

void TFormPropsPelda::btnEstilosClick()
{
    QString s = EditEstiloCampo->text();
    if (AsignarEstilo(s, false)) EditEstiloCampo->setText(s);
}

void TFormPropsPelda::btnEstiloradioClick(QPushButton* boton)
{
    // The sender button selects the box to edit; a button outside these four does nothing.
    QLineEdit* e = boton == btnEstiloradio    ? editestiloradio
                   : boton == btnEstiloCheck  ? editestilocheck
                   : boton == btnestilobot    ? editestiloboton
                   : boton == btnestiloslider ? editestiloslider
                                              : nullptr;
    if (!e) return;
    QString s = e->text();
    if (AsignarEstilo(s, true)) e->setText(s);
}

void TFormPropsPelda::BtnEstiloTextoClick(QPushButton* boton)
{
    QLineEdit* e = boton == BtnEstiloTexto     ? EditEstiloTexto
                   : boton == BtnEstiloTextodo  ? EditEstiloTextodo
                   : boton == BtnEstiloTextodor ? EditEstiloTextodor
                                                : nullptr;
    if (!e) return;
    QString s = e->text();
    if (AsignarEstilo(s, false)) e->setText(s);
}

void TFormPropsPelda::gridEstilTabDblClick()
{
    const int r = gridEstilTab->Row();
    // Row 0 is the header, and column 2 holds the class list that the picker edits.
    if (r < 1 || r >= gridEstilTab->RowCount()) return;
    QString s = gridEstilTab->Cells(2, r);
    if (AsignarEstilo(s, false)) gridEstilTab->SetCells(2, r, s);
}

void TFormPropsPelda::btnOrdenarArbolClick()
{
    const QString sPregunta = Tr("Este proceso modificará las posiciones de todos los componentes en el árbol.") +
                              QStringLiteral("\r\n") + Tr("No se pueden volver atras los cambios") + QStringLiteral("\r\n") +
                              Tr("¿Desea continuar?");
    if (MostrarMensajeSiNo(sPregunta, windowTitle()) != nResSi) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Pages are numbered from 1. The wait cursor is restored right after the loop, as override
    // cursors stack and each needs its own restore.
    for (int p = 1; p <= NumPaginas(); ++p) OrdenaComponentesPagina(p);
    QApplication::restoreOverrideCursor();
    fPintarArbol = true;
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}
