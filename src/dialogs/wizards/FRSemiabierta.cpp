/*
 * Runs the dialog that builds a semi-open question from one closed field and a grid of open ones.
 * The constructor lays out the controls and registers the closed field under a free name, which
 * gives the codes editor a field to work on before Aceptar. From then on nCerrada is the handle to
 * that field, and creacion undoes the registration when needed. Aceptar gathers the controls into
 * a TSemiabierta, validates it and only then creates the question; the other ways out go through
 * Deshaz.
 */
#include "dialogs/wizards/FRSemiabierta.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/ControlesCampoAsistente.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

TPngBitBtn* BotonGrid(QWidget* padre, const char* sNombre, const QString& sHint, QStyle::StandardPixmap icono)
{
    // The caption stays empty, so the tooltip is the only text that says what the button does.
    auto* b = BotonAsistente(padre, sNombre, QString());
    b->setIcon(padre->style()->standardIcon(icono));
    b->setToolTip(sHint);
    return b;
}

}   // namespace

// The order of the steps counts. The signals are connected once the helpers have supplied the
// button groups and buttons, and the default type is set before the field is registered, because
// NuevaVariable takes the type from the combo. If the registration fails, nCerrada stays -1, and
// then BtnCodClick and btnTermClick return without doing anything.
TFormSemiabierta::TFormSemiabierta(QWidget* padre, int nPag, int nPreg)
    : QDialog(padre), nNumPag(nPag), nNumPreg(nPreg)
{
    setObjectName(QStringLiteral("FormSemiabierta"));
    setWindowTitle(Tr("Crear pregunta semiabierta"));
    PonerFondoDialogo(this);
    auto* raiz = new QVBoxLayout(this);

    GrupoCerrada = new QGroupBox(Tr("Variable para la parte cerrada"), this);
    GrupoCerrada->setObjectName(QStringLiteral("GrupoCerrada"));
    auto* lc = new QGridLayout(GrupoCerrada);
    EditNomVar = EditMayusculas(GrupoCerrada, "EditNomVar");
    EditTexExt = new QLineEdit(GrupoCerrada);
    EditTexExt->setObjectName(QStringLiteral("EditTexExt"));
    ComboTipoVar = new QComboBox(GrupoCerrada);
    ComboTipoVar->setObjectName(QStringLiteral("ComboTipoVar"));
    BtnCod = BotonAsistente(GrupoCerrada, "BtnCod", Tr("&Códigos"));
    BtnCod->SetTag(2);
    ChkIntegrada = new QCheckBox(Tr("Mostrar integrada"), GrupoCerrada);
    ChkIntegrada->setObjectName(QStringLiteral("ChkIntegrada"));
    ChkIntegrada->setChecked(true);
    lc->addWidget(new QLabel(Tr("Nombre"), GrupoCerrada), 0, 0);
    lc->addWidget(EditNomVar, 0, 1);
    lc->addWidget(new QLabel(Tr("Tipo"), GrupoCerrada), 0, 2);
    lc->addWidget(ComboTipoVar, 0, 3);
    lc->addWidget(BtnCod, 0, 4);
    lc->addWidget(new QLabel(Tr("Texto extra"), GrupoCerrada), 1, 0);
    lc->addWidget(EditTexExt, 1, 1, 1, 3);
    lc->addWidget(ChkIntegrada, 1, 4);
    raiz->addWidget(GrupoCerrada);

    auto* opciones = new QHBoxLayout;
    rgtipoAbierta = GrupoRadios(this, "rgtipoAbierta", Tr("Tipo de variables en la parte abierta"),
                                {Tr("Cualitativa / Alfanuméricas"), Tr("Cuantitativa / Numéricas")}, 1, TiposAbierta);
    RadioMayusculas = GrupoRadios(this, "RadioMayusculas", Tr("Guardado datos"),
                                  {Tr("No modificar"), Tr("Mayúsculas"), Tr("Minúsculas")}, 1, Mayusculas);
    opciones->addWidget(rgtipoAbierta);
    opciones->addWidget(RadioMayusculas);
    raiz->addLayout(opciones);

    GrupoAbierta = new QGroupBox(Tr("Variable/s para la parte abierta"), this);
    GrupoAbierta->setObjectName(QStringLiteral("GrupoAbierta"));
    auto* la = new QHBoxLayout(GrupoAbierta);
    grid = new TAdvStringGrid(GrupoAbierta);
    grid->setObjectName(QStringLiteral("grid"));
    // The count must cover the column enum of the header. Row 0 holds the titles and row 1 the
    // first open field, so loops over the fields start at 1.
    grid->SetColCount(5);
    grid->SetRowCount(2);
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    // The hidden last column takes no share of the width: the visible ones fill it.
    grid->SetColWidths(colNum, 30);
    grid->SetColWidths(colNombre, 160);
    grid->SetColWidths(colCodigo, 90);
    grid->SetColWidths(colValor, 190);
    grid->setColumnHidden(colElegida, true);
    grid->setMinimumSize(476, 160);
    la->addWidget(grid);
    auto* lb = new QVBoxLayout;
    btnBorrar = BotonGrid(GrupoAbierta, "btnBorrar", Tr("Eliminar"), QStyle::SP_TrashIcon);
    btnCopiar = BotonGrid(GrupoAbierta, "btnCopiar", Tr("Copiar"), QStyle::SP_FileDialogDetailedView);
    btnPegar = BotonGrid(GrupoAbierta, "btnPegar", Tr("Pegar"), QStyle::SP_DialogApplyButton);
    lb->addWidget(btnBorrar);
    lb->addWidget(btnCopiar);
    lb->addWidget(btnPegar);
    lb->addStretch();
    la->addLayout(lb);
    raiz->addWidget(GrupoAbierta, 1);

    auto* abajo = new QHBoxLayout;
    btnAyuda = BotonAyudaAsistente(this, 10177);
    btnSelVar = BotonAsistente(this, "btnSelVar", Tr("Seleccionar variable"));
    btnTerm = BotonAsistente(this, "btnTerm", Tr("&Aceptar"));
    btnCancel = BotonAsistente(this, "btnCancel", Tr("&Cancelar"));
    abajo->addWidget(btnAyuda);
    abajo->addWidget(btnSelVar);
    abajo->addStretch();
    abajo->addWidget(btnTerm);
    abajo->addWidget(btnCancel);
    raiz->addLayout(abajo);

    edicion = new TEdicionGrid(this);
    TParamGrid p;
    p.tipo = TTipoGrid::Lista;
    p.F = colNombre;
    // The editors, the copy and the paste end at colValor. The hidden colElegida stays out of them
    // and is written only by btnSelVarClick.
    for (int c : {colNombre, colCodigo, colValor}) p.editores[c] = TEditorColumna::Texto(1024);
    p.columnasClave = {colCodigo};
    p.nUltimaColMovil = colValor;
    p.copia.columnas = {colNombre, colCodigo, colValor};
    p.pegado.fRecortar = true;
    p.pegado.nUltimaCol = colValor;
    p.borrado.forma = TBorradoGrid::QuitarFilas;
    p.borrado.sConfirmacion = Tr("¿Desea eliminar la variable?");
    edicion->AnadirGrid(grid, p, GrupoAbierta);

    connect(BtnCod, &QPushButton::clicked, this, &TFormSemiabierta::BtnCodClick);
    connect(TiposAbierta, &QButtonGroup::idClicked, this, &TFormSemiabierta::rgtipoAbiertaClick);
    connect(btnBorrar, &QPushButton::clicked, this, [this] { edicion->Eliminar(grid); });
    connect(btnCopiar, &QPushButton::clicked, this, [this] { edicion->Copiar(grid); });
    connect(btnPegar, &QPushButton::clicked, this, [this] { edicion->Pegar(grid); });
    connect(btnSelVar, &QPushButton::clicked, this, &TFormSemiabierta::btnSelVarClick);
    connect(btnTerm, &QPushButton::clicked, this, &TFormSemiabierta::btnTermClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFormSemiabierta::reject);

    // 1
    grid->SetCells(colNombre, 0, Tr("Nombre"));
    grid->SetCells(colCodigo, 0, Tr("Código"));
    grid->SetCells(colValor, 0, Tr("Caracteres mínimos"));
    // 2
    for (int t = 1; t <= 5; ++t) {
        QString s;
        DameNombreTipoVar(t, s);
        ComboTipoVar->addItem(s);
    }
    ComboTipoVar->setCurrentIndex(0);
    // 3
    nNumVarAnt = creacion.NumVarAnt();
    // 4
    const QString sNum = QStringLiteral("P") + QString::number(SiguienteNumVariable());
    // Both names come from the same number: with 12 as the next one, "P12" is proposed for the
    // closed field and "P12_COD" for the first open one, each passed through DameNombreLibre.
    QString sNombre, sAbierta;
    DameNombreLibre(sNum, sNombre);
    DameNombreLibre(sNum + QStringLiteral("_COD"), sAbierta);
    EditNomVar->setText(sNombre);
    grid->SetCells(colNombre, 1, sAbierta);
    // 5
    const TEstudioQue* e = DameEstudio();
    // The study's default is used as a combo index, so it is held to the five items: a stored 7
    // selects index 4, which is type 5. Without a study the first item stays selected.
    ComboTipoVar->setCurrentIndex(std::clamp(e ? e->nTipCamp3 : 0, 0, 4));
    // 6
    if (NuevaVariable(sNombre, TTipoVar(ComboTipoVar->currentIndex() + 1), true) >= 0) nCerrada = NumVariables() - 1;
    nVarCreadas = 1;
}

// Runs after an accepted dialog as well, so the creation must have been marked as accepted by then
// or the closed field would be undone. After reject it is a second call to Deshaz.
TFormSemiabierta::~TFormSemiabierta() { creacion.Deshaz(); }

TVariableQue* TFormSemiabierta::Variable() const { return nCerrada >= 0 ? DameVariable(nCerrada) : nullptr; }

bool TFormSemiabierta::Numerica() const { return IndiceRadio(TiposAbierta) == 1; }

// Copies the grid as it stands, blank rows included, so entry i of filas is grid row i + 1. A cell
// editor still open has to be left first, or its text may be missing here; btnTermClick does that.
TSemiabierta TFormSemiabierta::Datos() const
{
    TSemiabierta s;
    s.nNumPag = nNumPag;
    s.nNumPreg = nNumPreg;
    s.nCerrada = nCerrada;
    s.sNombre = EditNomVar->text();
    s.Tipo = TTipoVar(ComboTipoVar->currentIndex() + 1);
    s.sTexExt = EditTexExt->text();
    s.fIntegrada = ChkIntegrada->isChecked();
    s.fNumerica = Numerica();
    // With no radio checked the index can be negative; that counts as "No modificar".
    s.nMayusculas = std::max(0, IndiceRadio(Mayusculas));
    for (int r = 1; r < grid->RowCount(); ++r)
        s.filas.append({grid->Cells(colNombre, r), grid->Cells(colCodigo, r), grid->Cells(colValor, r),
                        grid->Cells(colElegida, r)});
    return s;
}

void TFormSemiabierta::BtnCodClick()
{
    TVariableQue* v = Variable();
    if (!v) return;
    // The field was registered with the default type, so the user's current choice is stored
    // before the codes editor opens on it.
    v->Tipo = TTipoVar(ComboTipoVar->currentIndex() + 1);
    if (EditaCodigosAsistente(this, nCerrada)) {
        // The pointer is fetched again by number, since the editor may have changed the registry
        // while it was open.
        v = Variable();
        BtnCod->SetTag(v && v->Codigos && !v->Codigos->IsEmpty() ? 1 : 2);
    }
    v = Variable();
    if (!v) return;
    // A field that takes its codes through a link can't be shown integrated: the box is cleared
    // and locked, and the field follows. Without a link the box is checked and free again.
    const bool fEnlazada = !v->sVarEnlaceCod.isEmpty();
    ChkIntegrada->setChecked(!fEnlazada);
    ChkIntegrada->setEnabled(!fEnlazada);
    v->fIntegrada = !fEnlazada;
}

// The value column changes meaning with the kind of field, so the old entries are wiped: a 5 typed
// as minimum characters would otherwise be read as a permitted value. The case options apply only
// to alphanumeric fields.
void TFormSemiabierta::rgtipoAbiertaClick()
{
    const bool fNum = Numerica();
    edicion->SalirEditor();
    grid->SetCells(colValor, 0, fNum ? Tr("Valores permitidos") : Tr("Caracteres mínimos"));
    for (int r = 1; r < grid->RowCount(); ++r) grid->SetCells(colValor, r, QString());
    RadioMayusculas->setEnabled(!fNum);
}

void TFormSemiabierta::btnSelVarClick()
{
    // 1
    edicion->SalirEditor();
    // 2
    const TTipoVar t = Numerica() ? tvNumMet : tvAlf;
    QStringList slNombres;
    QVariantList ilTipos;
    // Both lists grow together, so entry i of one belongs to entry i of the other. A question that
    // isn't found leaves them empty and ends in the same message as one without matching fields.
    if (const TPregunta* q = DamePregunta(nNumPag, nNumPreg))
        for (const TVariableQue* v : q->ListVar)
            if (v->Tipo == t && IndiceRegistro(v) != nVar) {
                slNombres << v->sNomVar;
                ilTipos << 4;
            }
    // 3
    if (slNombres.isEmpty()) {
        MostrarMensajeInfo(Tr("No existen variables abiertas en esta pregunta"), windowTitle());
        return;
    }
    // 4
    QVariantMap par{{QStringLiteral("slNombres"), slNombres}, {QStringLiteral("ilTipos"), ilTipos}};
    if (AbrirDialogo(QStringLiteral("TFormSelVar"), this, par) != QDialog::Accepted) return;
    const QString s = par.value(QStringLiteral("sSeleccion")).toString();
    if (s.isEmpty()) return;
    // The pick replaces the name in the last row and leaves its code and value alone. The hidden
    // column keeps the picked name too, so it survives a later edit of the visible one.
    const int r = grid->RowCount() - 1;
    grid->SetCells(colNombre, r, s);
    grid->SetCells(colElegida, r, s);
}

void TFormSemiabierta::btnTermClick()
{
    edicion->SalirEditor();
    if (!Variable() || creacion.Hecho()) return;
    // Set before the validation: the closed field is already registered, and its own name would
    // otherwise count as taken.
    nVar = nCerrada;
    const TSemiabierta s = Datos();
    const TFalloSemiabierta f = ValidaSemiabierta(s);
    if (!f.Vale()) {
        // nFila is a grid row; 0 is the title row and so means that the fault belongs to no row.
        if (f.nFila > 0) grid->SetCelda(f.nCol, f.nFila);
        MostrarMensajeAviso(f.sMensaje, windowTitle());
        return;
    }
    CreaSemiabierta(s);
    // Must come before the dialog closes, because the destructor calls Deshaz whatever the result
    // was.
    creacion.Acepta();
    accept();
}

void TFormSemiabierta::reject()
{
    edicion->SalirEditor();
    creacion.Deshaz();
    QDialog::reject();
}
