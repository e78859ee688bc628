/*
 * Edits the study's interview filters as grid rows of number, condition and name, and writes them
 * back only on OK. FormShow loads the study's list at the end of the constructor; from then on the
 * buttons work on the cell store behind Celdas() and call Actualizar after changing it. New rows
 * come by two routes: chosen fields go through FiltrosUnitarios or FiltrosCombinados, and a
 * condition with placeholders through ExpandirCondicion. Continuar limits the combined and the
 * expanded sets before they are built.
 */
#include "dialogs/modules/FRFiltrosEntrevistas.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/ListaBolasLisas.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/FRCrearFiltrosEntrevistas.h"
#include "dialogs/modules/LogicaFiltrosEntrev.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TImageList.h"
#include "platform/TImageListBox.h"
#include "platform/TPngBitBtn.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// FormShow starts its loop at this index, so variables 0 to 12 are not offered.
constexpr int nPrimeraVariable = 13;
constexpr uint64_t nAvisoFiltros = 100;
constexpr uint64_t nMaximoFiltros = 1000000;
// Item data role for the field's index in the study. The list row cannot serve for that, because
// FormShow skips fields and rows and indexes drift apart.
const int nRolVariable = Qt::UserRole + 1;
}   // namespace

TFormFiltrosEntrevistas::TFormFiltrosEntrevistas(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormFiltrosEntrevistas"));
    setWindowTitle(Tr("Establecer filtros sobre entrevistas"));
    PonerFondoDialogo(this);
    BolasNuevas = ListaBolasLisas(31, this);
    auto nombrar = [](QWidget* w, const char* s) { w->setObjectName(QString::fromLatin1(s)); };
    auto boton = [&](QWidget* p, const QString& sTexto, const char* sNombre, const QString& sHint) {
        auto* b = new QPushButton(sTexto, p);
        nombrar(b, sNombre);
        b->setToolTip(sHint);
        b->setAutoDefault(false);
        return b;
    };

    auto* lay = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    nombrar(PageControl, "PageControl");
    auto* tab = new QWidget(PageControl);
    nombrar(tab, "TabDefinicion");
    PageControl->addTab(tab, Tr("Definición"));
    auto* layTab = new QHBoxLayout(tab);

    auto* layIzq = new QVBoxLayout;
    grid = new TAdvStringGrid(tab);
    nombrar(grid, "grid");
    grid->SetColCount(3);
    grid->SetRowCount(2);
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->SetMoverFilas(true);
    grid->fnMoverFila = [](TCeldasGrid& c, int nDesde, int nHasta) { return MoverFiltro(c, nDesde, nHasta); };
    grid->SetColWidths(0, 40);
    grid->SetColWidths(1, 330);
    grid->SetColWidths(2, 230);
    grid->setMinimumSize(620, 320);
    layIzq->addWidget(grid, 1);
    auto* layBotGrid = new QHBoxLayout;
    btnBorrar = boton(tab, QString(), "btnBorrar", Tr("Eliminar cuotas"));
    btnBorrar->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    btnCopiar = boton(tab, Tr("Copiar"), "btnCopiar", Tr("Copiar"));
    btnPegar = boton(tab, Tr("Pegar"), "btnPegar", Tr("Pegar"));
    BtnCalcGeneral = boton(tab, QString(), "BtnCalcGeneral", Tr("Calculadora para condiciones generales"));
    BtnCalcGeneral->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    for (QPushButton* b : {btnBorrar, btnCopiar, btnPegar, BtnCalcGeneral}) layBotGrid->addWidget(b);
    layBotGrid->addStretch();
    layIzq->addLayout(layBotGrid);
    layTab->addLayout(layIzq, 1);

    auto* layDer = new QVBoxLayout;
    auto* gbVars = new QGroupBox(Tr("Variables"), tab);
    nombrar(gbVars, "GroupBoxVariables");
    auto* layVars = new QHBoxLayout(gbVars);
    ImageListVar = new TImageListBox(gbVars);
    nombrar(ImageListVar, "ImageListVar");
    ImageListVar->SetImageList(BolasNuevas);
    ImageListVar->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ImageListVar->setMinimumSize(160, 240);
    layVars->addWidget(ImageListVar);
    btnAnaVar = boton(gbVars, QStringLiteral("<"), "btnAnaVar", QString());
    btnAnaVar->setFixedWidth(32);
    layVars->addWidget(btnAnaVar, 0, Qt::AlignVCenter);
    layDer->addWidget(gbVars, 1);
    RadioSel = new QGroupBox(tab);
    nombrar(RadioSel, "RadioSel");
    auto* laySel = new QHBoxLayout(RadioSel);
    RadioUnitarias = new QRadioButton(Tr("Unitarias"), RadioSel);
    nombrar(RadioUnitarias, "RadioUnitarias");
    RadioCombinadas = new QRadioButton(Tr("Combinadas"), RadioSel);
    nombrar(RadioCombinadas, "RadioCombinadas");
    // Radio buttons exclude each other among those with the same parent, so the pairs in RadioSel
    // and Radiotipo stay independent. One of each pair is checked from the start, which lets
    // btnAnaVarClick read RadioCombinadas and RadioY alone.
    RadioCombinadas->setChecked(true);
    laySel->addWidget(RadioUnitarias);
    laySel->addWidget(RadioCombinadas);
    layDer->addWidget(RadioSel);
    Radiotipo = new QGroupBox(tab);
    nombrar(Radiotipo, "Radiotipo");
    auto* layTipo = new QHBoxLayout(Radiotipo);
    RadioY = new QRadioButton(Tr("Y"), Radiotipo);
    nombrar(RadioY, "RadioY");
    RadioO = new QRadioButton(Tr("O"), Radiotipo);
    nombrar(RadioO, "RadioO");
    RadioO->setChecked(true);
    layTipo->addWidget(RadioY);
    layTipo->addWidget(RadioO);
    layDer->addWidget(Radiotipo);
    layTab->addLayout(layDer);
    lay->addWidget(PageControl, 1);

    auto* layPie = new QHBoxLayout;
    btnAyuda = new TPngBitBtn(this);
    nombrar(btnAyuda, "btnAyuda");
    btnAyuda->setToolTip(Tr("Ayuda"));
    btnAyuda->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    btnAyuda->setFixedSize(24, 24);
    btnAceptar = boton(this, Tr("&Aceptar"), "btnAceptar", QString());
    btnCancelar = boton(this, Tr("&Cancelar"), "btnCancelar", QString());
    layPie->addWidget(btnAyuda);
    layPie->addStretch();
    layPie->addWidget(btnAceptar);
    layPie->addWidget(btnCancelar);
    lay->addLayout(layPie);

    connect(btnAnaVar, &QPushButton::clicked, this, &TFormFiltrosEntrevistas::btnAnaVarClick);
    connect(BtnCalcGeneral, &QPushButton::clicked, this, &TFormFiltrosEntrevistas::BtnCalcGeneralClick);
    connect(btnBorrar, &QPushButton::clicked, this, &TFormFiltrosEntrevistas::btnBorrarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormFiltrosEntrevistas::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormFiltrosEntrevistas::btnPegarClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormFiltrosEntrevistas::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // Comes last because it fills the grid and the field list, which have to exist by then.
    FormShow();
}

void TFormFiltrosEntrevistas::FormShow()
{
    grid->SetCells(1, 0, Tr("Where de SQL"));
    grid->SetCells(2, 0, Tr("Nombre de la condición"));
    ImageListVar->clear();
    ImageListVar->DeleteImageList();
    for (int i = nPrimeraVariable; i < NumVariables(); ++i) {
        const TVariableQue* v = DameVariable(i);
        // Filters are generated from a field's codes, so a field without codes has nothing to
        // offer; fields of type tvMul and those with nCuadro other than -1 are left out too.
        if (!v || NumCodigos(i) < 1 || v->Tipo == tvMul || v->nCuadro != -1) continue;
        auto* it = new QListWidgetItem(v->sNomVar, ImageListVar);
        it->setData(nRolVariable, i);
        // The image index is the type's number less one, so type 1 takes image 0. The item was
        // just appended by its constructor, hence count() - 1.
        ImageListVar->ImageItem(ImageListVar->count() - 1, int(v->Tipo) - 1);
    }
    TCeldasGrid& c = grid->Celdas();
    // Row 0 holds the titles, and one blank row is kept after the last filter. Each filter goes
    // into the present last row and a new blank one is added: two filters take the row count from
    // 2 to 3 to 4, with the filters in rows 1 and 2 and row 3 blank.
    c.SetRowCount(2);
    c.LimpiarFila(1);
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& f : e->ListFiltrosEntrev) {
            const int r = c.RowCount() - 1;
            c.SetCell(0, r, QString::number(f->nId));
            c.SetCell(1, r, f->sCondicion);
            c.SetCell(2, r, f->sNombre);
            c.SetRowCount(r + 2);
            c.LimpiarFila(r + 1);
        }
    // Without filters the single blank row gets number 1; after loaded filters the trailing row
    // has no number.
    if (c.RowCount() == 2) c.SetCell(0, 1, QStringLiteral("1"));
    grid->Actualizar();
}

// Gives study indexes in list order, not in the order of the clicks.
QList<int> TFormFiltrosEntrevistas::VariablesElegidas() const
{
    QList<int> r;
    for (int i = 0; i < ImageListVar->count(); ++i)
        if (ImageListVar->item(i)->isSelected()) r << ImageListVar->item(i)->data(nRolVariable).toInt();
    return r;
}

// Judges a count before anything is generated. With fPreguntar, 100 passes, 101 to 1000000 asks
// the user, and 1000001 is refused with a message; without it, everything up to 1000000 passes
// without a question.
bool TFormFiltrosEntrevistas::Continuar(uint64_t nCuantas, bool fPreguntar)
{
    if (nCuantas <= nAvisoFiltros) return true;
    // Beyond what a grid can hold the generation would exhaust memory.
    if (nCuantas > nMaximoFiltros) {
        MostrarMensajeAviso(Tr("No se pueden crear %s condiciones").replace(QLatin1String("%s"), QString::number(nCuantas)),
                            windowTitle());
        return false;
    }
    if (!fPreguntar) return true;
    const QString s = Tr("Se van a crear %s condiciones ¿Desea continuar?").replace(QLatin1String("%s"), QString::number(nCuantas));
    return MostrarMensajeSiNo(s, windowTitle()) == nResSi;
}

void TFormFiltrosEntrevistas::btnAnaVarClick()
{
    const QList<int> vars = VariablesElegidas();
    if (vars.isEmpty()) return;
    slVars.clear();
    for (int v : vars) slVars << DameVariable(v)->sNomVar;
    const bool fCombinadas = RadioCombinadas->isChecked();
    // The combinations are counted first, so a set that is too large is turned down without being
    // built. The unit mode is not counted.
    if (fCombinadas && !Continuar(CuentaCombinaciones(vars), true)) return;
    // A single field has nothing to be combined with, so it takes the unit route even while
    // RadioCombinadas is checked.
    const QList<TFiltroGenerado> filtros =
        fCombinadas && vars.size() > 1 ? FiltrosCombinados(vars, RadioY->isChecked()) : FiltrosUnitarios(vars);
    for (const TFiltroGenerado& f : filtros) AnadirFiltro(grid->Celdas(), f.first, f.second);
    grid->Actualizar();
}

void TFormFiltrosEntrevistas::BtnCalcGeneralClick()
{
    TFormCrearFiltrosEntrevistas calc(this);
    // slCadena is filled by the calculator's own check, so an empty list means there are no terms
    // to expand.
    if (EjecutarModal(&calc) != QDialog::Accepted || calc.slCadena.isEmpty()) return;
    const QString sCondicion = calc.EditFiltro->text();
    // The user is not asked on this route; the count is only held against the upper limit.
    if (!Continuar(CuentaExpansiones(sCondicion), false)) return;
    // ExpandirCondicion works in place: the list goes in with the one general condition and is
    // read back as the conditions to add, which get an empty name.
    QStringList lista{sCondicion};
    ExpandirCondicion(lista);
    for (const QString& s : lista) AnadirFiltro(grid->Celdas(), s, QString());
    grid->Actualizar();
}

void TFormFiltrosEntrevistas::btnBorrarClick()
{
    const TRectGrid sel = grid->Selection();
    BorrarFiltros(grid->Celdas(), sel.Top, sel.Bottom);
    grid->Actualizar();
}

void TFormFiltrosEntrevistas::btnCopiarClick()
{
    const TRectGrid sel = grid->Selection();
    QApplication::clipboard()->setText(CopiarFiltros(grid->Celdas(), sel.Top, sel.Bottom));
}

void TFormFiltrosEntrevistas::btnPegarClick()
{
    const QString s = TMisc::LeerTextoPort();
    if (s.isEmpty()) return;
    // Row 0 holds the titles, so a paste starts at row 1 at the earliest. The row that
    // PegarFiltros returns becomes the current one, set after Actualizar so that the grid already
    // shows the pasted rows.
    const int r = PegarFiltros(grid->Celdas(), std::max(1, grid->Row()), s);
    grid->Actualizar();
    grid->SetCelda(1, r);
}

void TFormFiltrosEntrevistas::btnAceptarClick()
{
    const QStringList avisos = ComprobarFiltros(grid->Celdas());
    // Each warning gets its own box, and a single one is enough to keep the dialog open;
    // GuardarFiltros is reached only with an empty list.
    for (const QString& s : avisos) MostrarMensajeAviso(s, windowTitle());
    if (!avisos.isEmpty()) return;
    GuardarFiltros(grid->Celdas());
    accept();
}
