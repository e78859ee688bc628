/*
 * Lets the user set the look and screen of one simulation and pick a rotation for each question
 * list, or group of lists, that needs one. The constructor builds the widgets, connects them and
 * then runs FormCreate, which copies the options stored in the study; CargarValoresTemp can
 * afterwards replace them with values from the caller. CargaRotaciones walks the study's lists and
 * fills two grids, keeping the names offered for each row in rotaciones. On accepting, the grids
 * are checked first, then the result fields are filled, and last the chosen rotations are written
 * into the study's lists. A grid's tab being visible is what tells the accept step to check and
 * resolve that grid.
 */
#include "app/FROpcSimul.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "model/EstudioActual.h"
#include "editing/ListasPreg.h"
#include "expr/RutinasEjecucion.h"
#include "model/TEstudioQue.h"
#include "model/TListasPreg.h"
#include "platform/TAdvStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// btnAceptarClick picks from this by position: 0 for the standard button, 1 for mobile, 2 for RWD.
// FormCreate compares the study's sVisEstilo with the same spellings.
const char* const aEstilos[] = {"ESTANDAR", "MOBILE", "RWD"};
// Same order as the items of cbEstiloPan, because FormCreate uses the position found here as the
// index in the combo. An entry added to one must be added to the other at the same place.
const char* const aEstilosPan[] = {"IPHONE", "IPAD", "ANDROID", "BLACKBERRY", "CUSTOM"};

// Returns the widget with its own type, so that it can be created, named and assigned in one
// expression.
template <typename T>
T* Nombrado(T* w, const char* sNombre)
{
    w->setObjectName(QLatin1String(sNombre));
    return w;
}

// Position in cbTransicion of a stored code. No code at all means the first entry, "Ninguna"; an
// unknown code gives -1, which leaves the combo with nothing selected. The reverse table is
// aTransiciones in btnAceptarClick, and the two must agree.
int IndiceTransicion(const QString& s)
{
    if (s == QLatin1String("SLIDE")) return 1;
    if (s == QLatin1String("FADE")) return 2;
    return s.isEmpty() ? 0 : -1;
}

// The first rotation's percentage as a number; -1 when it is not one.
double PorcentajePrimera(const TListaPropia<TRotListPreg>& l)
{
    // Needs at least one rotation, since it reads l[0] without a check; PreparaRotacion calls it
    // only with two or more. After a failed conversion d is set back to -1, whatever the
    // conversion left in it.
    double d = -1;
    if (!TextoAReal(l[0]->sPorcent_Cond->sCondicion, d)) d = -1;
    return d;
}

// Starts with the header and one blank data row. That blank row stays when no rotation has to be
// chosen, so code that walks the rows skips those whose name cell is empty.
TAdvStringGrid* GridRotacion(QWidget* parent, const char* sNombre, const QString& sColumna)
{
    auto* g = Nombrado(new TAdvStringGrid(parent), sNombre);
    g->SetColCount(3);
    g->SetRowCount(2);
    g->SetFixedRows(1);
    g->SetFixedCols(2);
    g->SetCells(1, 0, sColumna);
    g->SetCells(2, 0, Tr("Rotación seleccionada"));
    g->SetColWidths(0, 39);
    g->SetColWidths(1, 256);
    g->SetColWidths(2, 218);
    // The three columns shown whole, with room for the frame and a scroll bar.
    g->setMinimumSize(39 + 256 + 218 + 2 * g->frameWidth() + 24, 200);
    return g;
}

// The rotations of one list or group of lists, prepared as step 8 of the
// creation says; a row is added when the user must choose.
template <typename L>
void PreparaRotacion(L& l, TAdvStringGrid* g, std::vector<QStringList>& filas)
{
    // The variable and value of an earlier choice are dropped first. They are filled again by
    // Resuelve, so a list with a single rotation ends with both empty.
    l.sVar.clear();
    l.sValor.clear();
    const int n = l.ilRotacion.Count();
    if (n == 0) return;
    // With one rotation there is nothing to ask: it is selected here, while the dialog is still
    // being built, and gets no row.
    if (n == 1) {
        l.sRotSeleccionada = l.ilRotacion[0]->sOrden;
        return;
    }
    // The first percentage decides the case. No number there, or 100, marks the list with "-1",
    // and Resuelve later takes the choice from another list. Any other number, 50 for example,
    // means that the user chooses, and a row is added.
    const double d = PorcentajePrimera(l.ilRotacion);
    if (d == -1 || d == 100) {
        l.sRotSeleccionada = QStringLiteral("-1");
        return;
    }
    QStringList nombres;
    for (int i = 0; i < n; ++i) nombres << l.ilRotacion[i]->sOrden;
    filas.push_back(nombres);
    // The size after the push is also the grid row, as row 0 is the header: the first list gives r
    // = 1 and its names lie at filas[0]. RotacionesFila depends on this offset of one.
    const int r = int(filas.size());
    // The grid only grows. The first list fits in the two rows the grid starts with; the second
    // needs three.
    if (g->RowCount() < r + 1) g->SetRowCount(r + 1);
    g->SetCells(0, r, QString::number(r));
    g->SetCells(1, r, l.sNombre);
    // An earlier choice is proposed again only if a rotation still has that name. Otherwise the
    // cell stays empty, and btnAceptarClick will not go on until it is filled.
    g->SetCells(2, r, nombres.contains(l.sRotSeleccionada) ? l.sRotSeleccionada : QString());
}

// First rotation with that name, or null when there is none. The pointer is to the list's own
// element, so the caller must not delete it.
template <typename L>
TRotListPreg* RotacionDe(const L& l, const QString& sOrden)
{
    for (int i = 0; i < l.ilRotacion.Count(); ++i)
        if (l.ilRotacion[i]->sOrden == sOrden) return l.ilRotacion[i];
    return nullptr;
}

// Step 4 of "&Aceptar" for one kind: the rows' choices, then the lists left
// at "-1" take the choice of the list their first rotation names.
template <typename L>
void Resuelve(const TAdvStringGrid* g, L* (*porNombre)(const QString&), int (*num)(), L* (*dame)(int))
{
    // The rows go first because the second loop copies their results. In the other order a list at
    // "-1" would copy the choice its model had before this dialog.
    for (int r = 1; r < g->RowCount(); ++r) {
        if (g->Cells(1, r).isEmpty()) continue;
        L* l = porNombre(g->Cells(1, r));
        if (!l) continue;
        l->sRotSeleccionada = g->Cells(2, r);
        if (TRotListPreg* rot = RotacionDe(*l, l->sRotSeleccionada)) {
            l->sVar = rot->sVari;
            l->sValor = rot->sValor;
        }
    }
    // Lists are numbered from 1 to num() inclusive, unlike the rotations inside them, which start
    // at 0.
    for (int i = 1; i <= num(); ++i) {
        L* l = dame(i);
        if (!l || l->sRotSeleccionada != QLatin1String("-1") || l->ilRotacion.IsEmpty()) continue;
        // For a list at "-1", the name of its first rotation is read as the name of another list.
        // If that list "A" was given rotation "R2", this one also ends with "R2".
        const QString F = l->ilRotacion[0]->sOrden;
        if (L* otra = porNombre(F)) {
            l->sRotSeleccionada = otra->sRotSeleccionada;
            if (TRotListPreg* rot = RotacionDe(*otra, l->sRotSeleccionada)) {
                // The two halves have different sources: the variable is that of this list's own
                // first rotation, the value is that of the rotation chosen in the other list.
                l->sVar = l->ilRotacion[0]->sVari;
                l->sValor = rot->sValor;
            }
        } else {
            // No list has that name, so it is an ordinary rotation name and becomes the selection
            // itself.
            l->sRotSeleccionada = F;
        }
    }
}

// Joins the search by name and the access by number into the single function from name to pointer
// that Resuelve takes as porNombre.
TListPreg* ListPregNom(const QString& s) { return DameListPreg(BuscaListPreg(s)); }
}   // namespace

TFormOpcSimul::TFormOpcSimul(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormOpcSimul"));
    setWindowTitle(Tr("Opciones de simulación"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* capa = new QVBoxLayout(this);
    PageControl1 = Nombrado(new QTabWidget(this), "PageControl1");
    capa->addWidget(PageControl1);

    // The pages are created without a parent; addTab later hands them to the tab widget, which
    // then owns them.
    TabOpciones = Nombrado(new QWidget, "TabOpciones");
    auto* op = new QVBoxLayout(TabOpciones);
    auto* gVis = Nombrado(new QGroupBox(Tr("Tipo de visualización"), TabOpciones), "grupVisualizacion");
    auto* lVis = new QHBoxLayout(gVis);
    auto boton = [&](const char* sNombre, const QString& sTexto) {
        auto* b = Nombrado(new QToolButton(gVis), sNombre);
        b->setText(sTexto);
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(sTexto) + 24);
        lVis->addWidget(b);
        return b;
    };
    btnestandard = boton("btnestandard", Tr("Estándar"));
    btnMobile = boton("btnMobile", Tr("Mobile"));
    btnRwd = boton("btnRwd", Tr("RWD"));
    lVis->addStretch();
    op->addWidget(gVis);

    auto* rej = new QGridLayout;
    rej->addWidget(Nombrado(new QLabel(Tr("Resolución:"), TabOpciones), "lResolucion"), 0, 0);
    cbRes = Nombrado(new QComboBox(TabOpciones), "cbRes");
    // The order matters: cbREsChange and btnAceptarClick test the index, and 3 must remain the
    // custom size.
    cbRes->addItems({Tr("Resolucion actual de este monitor (PC)"), Tr("1024 x 768 (Tablet)"), Tr("360 x 640 (Movil)"),
                     Tr("Personalizada")});
    cbRes->setMinimumHeight(36);
    rej->addWidget(cbRes, 0, 1);
    PanelResolucion = Nombrado(new QWidget(TabOpciones), "PanelResolucion");
    auto* lRes = new QHBoxLayout(PanelResolucion);
    lRes->setContentsMargins(0, 0, 0, 0);
    // Keeps out signs and letters, but still lets through an empty text, a zero or a number too
    // long for an int. btnAceptarClick handles those.
    auto* soloDigitos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    EdtHorizontal = Nombrado(new QLineEdit(QStringLiteral("800"), PanelResolucion), "EdtHorizontal");
    EdtVertical = Nombrado(new QLineEdit(QStringLiteral("480"), PanelResolucion), "EdtVertical");
    EdtHorizontal->setValidator(soloDigitos);
    EdtVertical->setValidator(soloDigitos);
    lRes->addWidget(EdtHorizontal);
    lRes->addWidget(Nombrado(new QLabel(QStringLiteral("X"), PanelResolucion), "lX"));
    lRes->addWidget(EdtVertical);
    rej->addWidget(PanelResolucion, 1, 1);
    PanelResolucion->hide();
    op->addLayout(rej);

    grupOpc = Nombrado(new QGroupBox(Tr("Ajustar"), TabOpciones), "grupOpc");
    auto* lAj = new QHBoxLayout(grupOpc);
    cbAjustar = Nombrado(new QComboBox(grupOpc), "cbAjustar");
    cbAjustar->addItems({Tr("Escala en XY"), Tr("Mantener ratio"), Tr("Diseño")});
    // Hidden, yet still in use: both loading methods set it to index 2, and btnAceptarClick turns
    // that index into sAjusteEscala.
    cbAjustar->hide();
    chkAjustar = Nombrado(new QCheckBox(Tr("Ajustar"), grupOpc), "chkAjustar");
    ChkCentrar = Nombrado(new QCheckBox(Tr("Centrar"), grupOpc), "ChkCentrar");
    lAj->addWidget(cbAjustar);
    lAj->addWidget(chkAjustar);
    lAj->addWidget(ChkCentrar);
    lAj->addStretch();
    op->addWidget(grupOpc);

    auto* rej2 = new QGridLayout;
    lTransiciones = Nombrado(new QLabel(Tr("Transiciones"), TabOpciones), "lTransiciones");
    cbTransicion = Nombrado(new QComboBox(TabOpciones), "cbTransicion");
    cbTransicion->addItems({Tr("Ninguna"), Tr("Diapositiva"), Tr("Fundido")});
    lEstiloPan = Nombrado(new QLabel(Tr("Estilo pantallas:"), TabOpciones), "lEstiloPan");
    cbEstiloPan = Nombrado(new QComboBox(TabOpciones), "cbEstiloPan");
    cbEstiloPan->addItems({QStringLiteral("iPhone"), QStringLiteral("iPad"), QStringLiteral("Android"),
                           QStringLiteral("BlackBerry"), QStringLiteral("Custom")});
    rej2->addWidget(lTransiciones, 0, 0);
    rej2->addWidget(cbTransicion, 0, 1);
    rej2->addWidget(lEstiloPan, 1, 0);
    rej2->addWidget(cbEstiloPan, 1, 1);
    op->addLayout(rej2);
    Chknavega = Nombrado(new QCheckBox(Tr("Ver barra navegación"), TabOpciones), "Chknavega");
    Chknavega->hide();
    checkvissiempre = Nombrado(new QCheckBox(Tr("No volver a mostrar este dialogo"), TabOpciones), "checkvissiempre");
    op->addWidget(Chknavega);
    op->addWidget(checkvissiempre);
    op->addStretch();
    PageControl1->addTab(TabOpciones, Tr("Opciones"));

    TabRotGrupos = Nombrado(new QWidget, "TabRotGrupos");
    auto* lg = new QVBoxLayout(TabRotGrupos);
    GridRotGrupos = GridRotacion(TabRotGrupos, "GridRotGrupos", Tr("Grupo de preguntas"));
    lg->addWidget(GridRotGrupos);
    PageControl1->addTab(TabRotGrupos, Tr("Rotaciones de grupos de preguntas"));
    TabRotListas = Nombrado(new QWidget, "TabRotListas");
    auto* ll = new QVBoxLayout(TabRotListas);
    GridRotListas = GridRotacion(TabRotListas, "GridRotListas", Tr("Lista de grupos"));
    ll->addWidget(GridRotListas);
    PageControl1->addTab(TabRotListas, Tr("Rotaciones de listas de grupos"));
    // Child of the dialog and in no layout, since AbrirEditorRotacion places it by hand over a
    // cell of either grid.
    cbRotacion = Nombrado(new QComboBox(this), "cbRotacion");
    cbRotacion->hide();

    auto* barra = new QHBoxLayout;
    bitAyuda = Nombrado(new QPushButton(QStringLiteral("?"), this), "bitAyuda");
    bitAyuda->setToolTip(Tr("Ayuda"));
    btnAceptar = Nombrado(new QPushButton(Tr("&Aceptar"), this), "btnAceptar");
    btnCancel = Nombrado(new QPushButton(Tr("&Cancelar"), this), "btnCancel");
    btnAceptar->setDefault(true);
    barra->addWidget(bitAyuda);
    barra->addStretch();
    barra->addWidget(btnAceptar);
    barra->addWidget(btnCancel);
    capa->addLayout(barra);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnestandard, &QToolButton::clicked, this, &TFormOpcSimul::btnestandardClick);
    connect(btnMobile, &QToolButton::clicked, this, &TFormOpcSimul::btnMobileClick);
    connect(btnRwd, &QToolButton::clicked, this, &TFormOpcSimul::btnRwdClick);
    connect(cbRes, &QComboBox::currentIndexChanged, this, &TFormOpcSimul::cbREsChange);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormOpcSimul::btnAceptarClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFormOpcSimul::btnCancelClick);
    connect(bitAyuda, &QPushButton::clicked, this, &TFormOpcSimul::bitAyudaClick);
    for (TAdvStringGrid* g : {GridRotGrupos, GridRotListas}) {
        connect(g, &TAdvStringGrid::DobleClic, this, [this, g] { AbrirEditorRotacion(g); });
        connect(g, &TAdvStringGrid::TeclaEnter, this, [this, g] { AbrirEditorRotacion(g); });
    }
    // activated comes only from a choice by the user, so refilling the combo in
    // AbrirEditorRotacion writes nothing into the grid. gridEditado says which grid gets the text
    // and is cleared once that is done.
    connect(cbRotacion, &QComboBox::activated, this, [this](int) {
        if (gridEditado) gridEditado->SetCells(2, gridEditado->Row(), cbRotacion->currentText());
        cbRotacion->hide();
        if (gridEditado) gridEditado->setFocus();
        gridEditado = nullptr;
    });
    // Must come after all widgets exist, as it writes to most of them.
    FormCreate();
}

// Makes the three buttons exclusive. A click on the button already down would release it, and
// setting it again here keeps it pressed. setChecked does not emit clicked, so this does not call
// itself again. RWD is the style that disables the fit, transition and device options.
void TFormOpcSimul::PulsarEstilo(QToolButton* b)
{
    for (QToolButton* x : {btnestandard, btnMobile, btnRwd}) x->setChecked(x == b);
    ActivarComp(b != btnRwd);
}

void TFormOpcSimul::btnestandardClick() { PulsarEstilo(btnestandard); }
void TFormOpcSimul::btnMobileClick() { PulsarEstilo(btnMobile); }
void TFormOpcSimul::btnRwdClick() { PulsarEstilo(btnRwd); }

void TFormOpcSimul::ActivarComp(bool fActiva)
{
    for (QWidget* w : std::initializer_list<QWidget*>{grupOpc, chkAjustar, ChkCentrar, lTransiciones, lEstiloPan,
                                                      cbTransicion, cbEstiloPan})
        w->setEnabled(fActiva);
}

void TFormOpcSimul::cbREsChange() { PanelResolucion->setVisible(cbRes->currentIndex() == 3); }

void TFormOpcSimul::FormCreate()
{
    // Gives a pressed button even when there is no study or its style is none of the known ones.
    PulsarEstilo(btnestandard);
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    if (e->sVisEstilo == QLatin1String("MOBILE"))
        btnMobileClick();
    else if (e->sVisEstilo == QLatin1String("RWD"))
        btnRwdClick();
    // A stored value outside 0 to 3 selects nothing, which btnAceptarClick treats like the first
    // entry.
    cbRes->setCurrentIndex(e->nVisResolucion >= 0 && e->nVisResolucion <= 3 ? e->nVisResolucion : -1);
    if (cbRes->currentIndex() == 3) {
        EdtHorizontal->setText(QString::number(e->nHor));
        EdtVertical->setText(QString::number(e->nVer));
    }
    // The combo signals only a change of index, so the panel is brought into line by a direct call
    // too.
    cbREsChange();
    // Cleared first so that a style missing from aEstilosPan shows as no selection; sEstiloConfig
    // is then empty on accepting.
    cbEstiloPan->setCurrentIndex(-1);
    for (int i = 0; i < 5; ++i)
        if (e->sEstiloPan == QLatin1String(aEstilosPan[i])) cbEstiloPan->setCurrentIndex(i);
    cbAjustar->setCurrentIndex(2);
    chkAjustar->setChecked(e->fAjustar);
    ChkCentrar->setChecked(e->fCentrar);
    cbTransicion->setCurrentIndex(IndiceTransicion(e->sVisTransicion));
    // Opposite senses: the study holds "show every time", the box says "do not show again".
    checkvissiempre->setChecked(!e->fVisSelSiempre);
    Chknavega->setVisible(e->fElimBarra);
    CargaRotaciones();
}

void TFormOpcSimul::CargaRotaciones()
{
    // Both references stay valid together because a std::map does not move its elements when
    // another is inserted.
    auto& grupos = rotaciones[GridRotGrupos];
    auto& listas = rotaciones[GridRotListas];
    grupos.clear();
    listas.clear();
    for (int i = 1; i <= NumListPreg(); ++i)
        if (TListPreg* l = DameListPreg(i)) PreparaRotacion(*l, GridRotGrupos, grupos);
    for (int i = 1; i <= NumGrupListPreg(); ++i)
        if (TGrupListPreg* l = DameGrupListPreg(i)) PreparaRotacion(*l, GridRotListas, listas);
    // The tab is shown only when some row needs an answer. btnAceptarClick reads this visibility
    // again to decide what to check and resolve.
    PageControl1->setTabVisible(PageControl1->indexOf(TabRotGrupos), !grupos.empty());
    PageControl1->setTabVisible(PageControl1->indexOf(TabRotListas), !listas.empty());
}

// Puts back options given by the caller. An unknown sEstil leaves the style button as it was, and
// the unnamed argument is ignored because the fit is always set to index 2.
void TFormOpcSimul::CargarValoresTemp(const QString& sEstil, const QString& sTran, const QString&,
                                      const QString& sEstilConf, int nRes, int nResH_, int nResV_, int nAjust,
                                      int nCent, bool fVerBarra)
{
    if (sEstil == QLatin1String("ESTANDAR"))
        btnestandardClick();
    else if (sEstil == QLatin1String("MOBILE"))
        btnMobileClick();
    else if (sEstil == QLatin1String("RWD"))
        btnRwdClick();
    PanelResolucion->hide();
    // isVisible would be false until the dialog itself is on screen; isVisibleTo tells whether the
    // box would show with it, so this also works before the dialog opens.
    if (Chknavega->isVisibleTo(this)) Chknavega->setChecked(fVerBarra);
    cbRes->setCurrentIndex(nRes >= 0 && nRes <= 3 ? nRes : -1);
    if (nRes == 3) {
        EdtHorizontal->setText(QString::number(nResH_));
        EdtVertical->setText(QString::number(nResV_));
    }
    cbREsChange();
    cbTransicion->setCurrentIndex(IndiceTransicion(sTran));
    cbAjustar->setCurrentIndex(2);
    // Searches the text shown, such as "iPhone", which is what btnAceptarClick leaves in
    // sEstiloConfig. FormCreate compares the upper-case codes of the study instead.
    cbEstiloPan->setCurrentIndex(cbEstiloPan->findText(sEstilConf, Qt::MatchExactly));
    chkAjustar->setChecked(nAjust == 1);
    ChkCentrar->setChecked(nCent == 1);
}

QStringList TFormOpcSimul::RotacionesFila(const TAdvStringGrid* grid, int nFila) const
{
    // find is used rather than the index operator, which would insert an entry and is not
    // available in a const method.
    auto it = rotaciones.find(grid);
    if (it == rotaciones.end() || nFila < 1 || nFila > int(it->second.size())) return {};
    if (grid->Cells(1, nFila).isEmpty()) return {};
    return it->second[size_t(nFila - 1)];
}

void TFormOpcSimul::AbrirEditorRotacion(TAdvStringGrid* grid)
{
    if (grid->Col() != 2) return;
    const QStringList l = RotacionesFila(grid, grid->Row());
    if (l.isEmpty()) return;
    gridEditado = grid;
    cbRotacion->clear();
    cbRotacion->addItems(l);
    // An empty cell is not among the names, so indexOf gives -1 and the combo opens blank; even
    // the first name then has to be picked by the user.
    cbRotacion->setCurrentIndex(int(l.indexOf(grid->Cells(2, grid->Row()))));
    // The rectangle is asked for in the dialog's coordinates, because the dialog, not the grid, is
    // the combo's parent.
    cbRotacion->setGeometry(grid->CellRectEn(this, 2, grid->Row()));
    cbRotacion->show();
    cbRotacion->raise();
    cbRotacion->setFocus();
}

void TFormOpcSimul::btnAceptarClick()
{
    const struct {
        QWidget* tab;
        TAdvStringGrid* grid;
        const char* sAviso;
    } tabs[] = {{TabRotGrupos, GridRotGrupos, "No se han definido las rotaciones a utilizar en los grupos de preguntas."},
                {TabRotListas, GridRotListas,
                 "No se han definido las rotaciones a utilizar en las listas de grupos de preguntas."}};
    // Both grids are checked before anything is stored, so a missing choice leaves the dialog open
    // with the study's lists untouched by this step.
    for (const auto& t : tabs) {
        if (!PageControl1->isTabVisible(PageControl1->indexOf(t.tab))) continue;
        for (int r = 1; r < t.grid->RowCount(); ++r)
            if (!t.grid->Cells(1, r).isEmpty() && t.grid->Cells(2, r).isEmpty()) {
                MostrarMensajeAviso(Tr(t.sAviso), windowTitle());
                return;
            }
    }
    switch (cbRes->currentIndex()) {
    case 1: nResH = 1024; nResV = 768; break;
    case 2: nResH = 360; nResV = 640; break;
    case 3: {
        bool fH = false, fV = false;
        // toInt reports failure for an empty text and for a number that does not fit, so both end
        // in the message below.
        const int h = EdtHorizontal->text().toInt(&fH);
        const int v = EdtVertical->text().toInt(&fV);
        // A size of 0 would give the frame no room at all.
        if (!fH || !fV || h <= 0 || v <= 0) {
            QLineEdit* mal = !fH || h <= 0 ? EdtHorizontal : EdtVertical;
            MostrarMensajeError(Tr("'%1' no es un valor entero válido").arg(mal->text()), windowTitle());
            mal->setFocus();
            return;
        }
        nResH = h;
        nResV = v;
        break;
    }
    // Index 0, the current monitor, and no selection both give -1 by -1, meaning no fixed size.
    default: nResH = -1; nResV = -1;
    }
    sEstilo = QLatin1String(btnMobile->isChecked() ? aEstilos[1] : btnRwd->isChecked() ? aEstilos[2] : aEstilos[0]);
    static const char* const aTransiciones[] = {"", "SLIDE", "FADE"};
    const int t = cbTransicion->currentIndex();
    sTransiciones = t >= 0 && t < 3 ? QLatin1String(aTransiciones[t]) : QString();
    static const char* const aAjustes[] = {"", "ASPECTO", "TAMQ"};
    const int a = cbAjustar->currentIndex();
    sAjusteEscala = a >= 0 && a < 3 ? QLatin1String(aAjustes[a]) : QString();
    nAjustar = chkAjustar->isChecked() ? 1 : 0;
    nCentrar = ChkCentrar->isChecked() ? 1 : 0;
    sEstiloConfig = cbEstiloPan->currentText();
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabRotGrupos))) ResuelveListas();
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabRotListas))) ResuelveGrupos();
    accept();
}

// Beware of the names: the question lists are the rows of GridRotGrupos, and the groups of lists
// are those of GridRotListas.
void TFormOpcSimul::ResuelveListas() { Resuelve<TListPreg>(GridRotGrupos, &ListPregNom, &NumListPreg, &DameListPreg); }

void TFormOpcSimul::ResuelveGrupos()
{
    Resuelve<TGrupListPreg>(GridRotListas, &DameGrupListPregNom, &NumGrupListPreg, &DameGrupListPreg);
}

void TFormOpcSimul::btnCancelClick() { reject(); }

void TFormOpcSimul::bitAyudaClick() { MostrarAyuda(10191); }
