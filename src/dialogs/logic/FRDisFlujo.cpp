/*
 * Shows the study's flows and builds or deletes them. FormShow is the common restart: it empties
 * the dialog, reloads the flows through CargaListaFlujos and shows the first one; creating,
 * deleting and a failed check all end there. A new flow goes from btnNuevoClick to btnVarAbaClick,
 * which makes one grid column per code, then btnSelVarClick, which fills the chains, and
 * btnCrearClick, which checks them before touching the study. Grid column c, ListaCod[c] and code
 * index c of the primary field must always stay aligned, since the methods pass from one to
 * another by position.
 */
#include "dialogs/logic/FRDisFlujo.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/ListaBolasLisas.h"
#include "dialogs/logic/RegistroGrupos.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/SaltosFiltros.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TImageList.h"
#include "platform/TImageListBox.h"
#include "platform/TPngBitBtn.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Image index given to every row of the flow list.
constexpr int nIconoFlujo = 29;
const QString sVar = QStringLiteral("var");
const int anAnchos[] = {90, 75, 75, 80, 67};

bool MismoNombre(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
bool EnLista(const QStringList& l, const QString& s) { return l.contains(s, Qt::CaseInsensitive); }

// For field P1 and code 3 this gives LAST(P1)=3. btnBorrarClick finds these jumps again by the
// part up to the equals sign, so both places must keep the same shape.
QString CondicionCodigo(const QString& sPrimaria, int nValor)
{
    return QStringLiteral("LAST(") + sPrimaria + QStringLiteral(")=") + QString::number(nValor);
}

// Takes away the system jumps of field nVar whose condition is sCondicion
// (fPrefijo: begins with it); the user's jumps stay.
void QuitaSaltosFlujo(int nVar, const QString& sCondicion, bool fPrefijo)
{
    TVariableQue* v = DameVariable(nVar);
    if (!v) return;
    // Runs from the end because deleting entry i shifts the later ones down; going forward would
    // skip the entry after each deletion.
    for (int i = v->Saltos.Count() - 1; i >= 0; --i) {
        const TSaltoQue* s = v->Saltos[i];
        const bool fCoincide = fPrefijo ? s->sCondicion.startsWith(sCondicion, Qt::CaseInsensitive)
                                        : MismoNombre(s->sCondicion, sCondicion);
        if (s->fSistema && fCoincide) v->Saltos.Delete(i);
    }
}

// Adds a system jump from field nDe to sA.
void SaltoSistema(int nDe, const QString& sA, const QString& sCondicion)
{
    NuevoSalto(nDe, sA, sCondicion, QString(), sVar, -1, true);
    // The mark goes on the last jump, so this depends on NuevoSalto having added the new one at
    // the end. QuitaSaltosFlujo removes only jumps that carry the mark.
    PonSistemaSalto(nDe, NumSaltos(nDe, sVar) - 1, sVar, true);
}

}   // namespace

TFormDisFlujo::TFormDisFlujo(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormDisFlujo"));
    setWindowTitle(Tr("Diseño de Flujo"));
    PonerFondoDialogo(this);
    ImageListMenu = ListaBolasLisas(40, this);
    ImageListMenu->setObjectName(QStringLiteral("ImageListMenu"));
    BolasNuevas = ListaBolasLisas(31, this);
    BolasNuevas->setObjectName(QStringLiteral("BolasNuevas"));
    auto nombrar = [](QWidget* w, const char* s) { w->setObjectName(QString::fromLatin1(s)); };
    auto* lay = new QVBoxLayout(this);
    auto* layArriba = new QHBoxLayout;
    auto* gbFlujos = new QGroupBox(Tr("Flujos"), this);
    nombrar(gbFlujos, "GroupBoxFlujos");
    auto* layFlujos = new QVBoxLayout(gbFlujos);
    ListBoxFlujo = new TImageListBox(gbFlujos);
    nombrar(ListBoxFlujo, "ListBoxFlujo");
    ListBoxFlujo->SetImageList(ImageListMenu);
    ListBoxFlujo->setMinimumSize(150, 160);
    layFlujos->addWidget(ListBoxFlujo);
    auto* layBotFlujos = new QHBoxLayout;
    btnNuevo = BotonIcono(gbFlujos, "btnNuevo", Tr("Nueva tabla de ítems"), QStyle::SP_FileIcon);
    btnBorrar = BotonIcono(gbFlujos, "btnBorrar", Tr("Borrar tabla de ítems"), QStyle::SP_TrashIcon);
    layBotFlujos->addWidget(btnNuevo);
    layBotFlujos->addWidget(btnBorrar);
    layBotFlujos->addStretch();
    layFlujos->addLayout(layBotFlujos);
    layArriba->addWidget(gbFlujos);

    auto* layVars = new QVBoxLayout;
    auto* gbPri = new QGroupBox(Tr("Variable primaria"), this);
    nombrar(gbPri, "GroupBoxPrimaria");
    auto* layPri = new QHBoxLayout(gbPri);
    comboVarPrim = new QComboBox(gbPri);
    nombrar(comboVarPrim, "comboVarPrim");
    comboVarPrim->setMinimumWidth(150);
    btnVarAba = new QPushButton(QStringLiteral("v"), gbPri);
    nombrar(btnVarAba, "btnVarAba");
    btnVarAba->setFixedWidth(32);
    btnVarAba->setAutoDefault(false);
    layPri->addWidget(comboVarPrim, 1);
    layPri->addWidget(btnVarAba);
    layVars->addWidget(gbPri);
    auto* gbVar = new QGroupBox(Tr("Variables"), this);
    nombrar(gbVar, "GroupBoxVariables");
    auto* layVar = new QHBoxLayout(gbVar);
    ImageListVar = new TImageListBox(gbVar);
    nombrar(ImageListVar, "ImageListVar");
    ImageListVar->SetImageList(BolasNuevas);
    // Lets the user mark several fields, which btnSelVarClick then adds in one go.
    ImageListVar->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ImageListVar->setMinimumSize(150, 110);
    btnSelVar = new QPushButton(QStringLiteral(">"), gbVar);
    nombrar(btnSelVar, "btnSelVar");
    btnSelVar->setFixedWidth(32);
    btnSelVar->setAutoDefault(false);
    layVar->addWidget(ImageListVar, 1);
    layVar->addWidget(btnSelVar);
    layVars->addWidget(gbVar);
    layArriba->addLayout(layVars, 1);
    lay->addLayout(layArriba);

    auto* gbGrid = new QGroupBox(Tr("Flujo según código"), this);
    nombrar(gbGrid, "GroupBoxCodigos");
    auto* layGrid = new QVBoxLayout(gbGrid);
    GridCodigos = new TAdvStringGrid(gbGrid);
    nombrar(GridCodigos, "GridCodigos");
    GridCodigos->SetColCount(5);
    GridCodigos->SetRowCount(2);
    // No fixed columns, because even column 0 stands for a code. The fixed row holds the code
    // texts.
    GridCodigos->SetFixedCols(0);
    GridCodigos->SetFixedRows(1);
    for (int c = 0; c < 5; ++c) GridCodigos->SetColWidths(c, anAnchos[c]);
    GridCodigos->setMinimumHeight(140);
    layGrid->addWidget(GridCodigos);
    auto* layCrear = new QHBoxLayout;
    layCrear->addStretch();
    btnCrear = new QPushButton(Tr("&Crear flujo"), gbGrid);
    nombrar(btnCrear, "btnCrear");
    btnCrear->setAutoDefault(false);
    layCrear->addWidget(btnCrear);
    layGrid->addLayout(layCrear);
    lay->addWidget(gbGrid, 1);

    auto* layBot = BarraAyudaSalir(this, btnAyuda, btnSalir, [this] { btnAyudaClick(); });
    lay->addLayout(layBot);

    // This signal comes from the user's clicks, not from setCurrentRow, so FormShow calls the
    // handler itself after selecting the first flow.
    connect(ListBoxFlujo, &QListWidget::itemClicked, this, [this] { ListBoxFlujoClick(); });
    connect(btnNuevo, &QPushButton::clicked, this, &TFormDisFlujo::btnNuevoClick);
    connect(btnBorrar, &QPushButton::clicked, this, &TFormDisFlujo::btnBorrarClick);
    connect(btnVarAba, &QPushButton::clicked, this, &TFormDisFlujo::btnVarAbaClick);
    connect(btnSelVar, &QPushButton::clicked, this, &TFormDisFlujo::btnSelVarClick);
    connect(btnCrear, &QPushButton::clicked, this, &TFormDisFlujo::btnCrearClick);
    connect(btnSalir, &QPushButton::clicked, this, &QDialog::reject);

    LlenaPrimarias(false);
    FormShow();
}

// The two modes filter differently. With fSoloLibres, fields already in a flow are left out, which
// needs ilListaVarEnFlujo filled by CargaListaFlujos first; without it, fields with both
// sVarSemiabierta and sVarAbiertas set are left out.
void TFormDisFlujo::LlenaPrimarias(bool fSoloLibres)
{
    comboVarPrim->clear();
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariableQue* v = DameVariable(i);
        if (v->Tipo != tvMul) continue;
        if (!fSoloLibres && !v->sVarSemiabierta.isEmpty() && !v->sVarAbiertas.isEmpty()) continue;
        if (fSoloLibres && ilListaVarEnFlujo.contains(i)) continue;
        comboVarPrim->addItem(v->sNomVar);
    }
    // Adding items to an empty combo selects the first one. Clearing the selection makes
    // btnVarAbaClick wait for a real choice.
    comboVarPrim->setCurrentIndex(-1);
}

// Locks the building controls while a flow is shown. The flow list and the new and delete buttons
// stay usable in both states.
void TFormDisFlujo::PonEstado(bool fMostrar)
{
    fMostrando = fMostrar;
    comboVarPrim->setEnabled(!fMostrar);
    btnVarAba->setEnabled(!fMostrar);
    btnSelVar->setEnabled(!fMostrar);
    btnCrear->setVisible(!fMostrar);
}

void TFormDisFlujo::FormShow()
{
    comboVarPrim->setCurrentIndex(-1);
    for (int c = 0; c < GridCodigos->ColCount(); ++c)
        for (int r = 0; r < GridCodigos->RowCount(); ++r) GridCodigos->SetCells(c, r, QString());
    // Two rows are the minimum layout: the header and one empty row for the first field of each
    // chain.
    GridCodigos->SetRowCount(2);
    ImageListVar->clear();
    ImageListVar->DeleteImageList();
    ListaCod.clear();
    nVarPri = -1;
    // Dropped before the list is reloaded, since btnBorrarClick may just have deleted the flow it
    // pointed to.
    Flu = nullptr;
    PonEstado(true);
    if (CargaListaFlujos() > 0) {
        ListBoxFlujo->setCurrentRow(0);
        ListBoxFlujoClick();
    }
}

// List rows follow the flow numbers of the registry, so a row index can be handed straight to
// DameFlujo. The fields in use are gathered in the same pass.
int TFormDisFlujo::CargaListaFlujos()
{
    ListBoxFlujo->clear();
    ListBoxFlujo->DeleteImageList();
    ilListaVarEnFlujo.clear();
    for (int i = 0; i < NumFlujos(); ++i) {
        const TFlujo* f = DameFlujo(i);
        ListBoxFlujo->addItem(f->sTitulo.isEmpty() ? Tr("Flujo nº %s").replace(QLatin1String("%s"), QString::number(i + 1))
                                                   : f->sTitulo);
        ListBoxFlujo->ImageItem(i, nIconoFlujo);
        if (!f->slVarPri.isEmpty()) {
            const int n = BuscaVariable(f->slVarPri.first());
            if (n >= 0) ilListaVarEnFlujo << n;
        }
        for (int j = 0; j < f->slVarInicio.size() && j < f->slVarFin.size(); ++j) {
            const int a = BuscaVariable(f->slVarInicio[j]);
            const int b = BuscaVariable(f->slVarFin[j]);
            if (a < 0 || b < 0) continue;
            // A flow stores just the first and last field of a chain, so the ones between come
            // from registry order: a start at 4 and an end at 6 add 4, 5 and 6. Repeated numbers
            // do no harm, as the list is only searched.
            for (int n = a; n <= b; ++n) ilListaVarEnFlujo << n;
        }
    }
    return NumFlujos();
}

// Empty cells are skipped, so a chain with a gap looks whole here; CadenasConsecutivas reads the
// cells itself to detect the gap.
QStringList TFormDisFlujo::Cadena(int c) const
{
    QStringList r;
    for (int f = 1; f < GridCodigos->RowCount(); ++f) {
        const QString s = GridCodigos->Cells(c, f).trimmed();
        if (!s.isEmpty()) r << s;
    }
    return r;
}

// Offers the fields after the primary one that no column holds yet. Looking at every column, not
// just the current one, keeps a field from being offered for a second code.
void TFormDisFlujo::RellenaVariablesFlujo(int nPrimaria)
{
    QStringList enGrid;
    for (int c = 0; c < GridCodigos->ColCount(); ++c) enGrid << Cadena(c);
    ImageListVar->clear();
    ImageListVar->DeleteImageList();
    for (int i = nPrimaria + 1; i < NumVariables(); ++i) {
        const TVariableQue* v = DameVariable(i);
        if (EnLista(enGrid, v->sNomVar)) continue;
        ImageListVar->addItem(v->sNomVar);
        ImageListVar->ImageItem(ImageListVar->count() - 1, int(v->Tipo) - 1);
    }
}

void TFormDisFlujo::ListBoxFlujoClick()
{
    const int n = ListBoxFlujo->currentRow();
    TFlujo* f = DameFlujo(n);
    if (!f || f->slVarPri.isEmpty()) return;
    Flu = f;
    comboVarPrim->clear();
    // btnVarAbaClick reads the primary field from the combo, so the shown flow's name is put there
    // as the only item before calling it.
    comboVarPrim->addItem(f->slVarPri.first());
    comboVarPrim->setCurrentIndex(0);
    btnVarAbaClick();
    // The three lists run in parallel, one entry per chain; the loop stops at the shortest.
    for (int i = 0; i < f->ilCodigos.Count() && i < f->slVarInicio.size() && i < f->slVarFin.size(); ++i) {
        // The column is found by code value, not by position, so chains land correctly even if the
        // codes were reordered. A code that the field no longer has gives -1 and its chain is not
        // drawn.
        const int c = int(ListaCod.indexOf(f->ilCodigos[i]));
        const int a = BuscaVariable(f->slVarInicio[i]);
        const int b = BuscaVariable(f->slVarFin[i]);
        if (c < 0 || a < 0 || b < 0) continue;
        int fila = 1;
        for (int v = a; v <= b; ++v, ++fila) {
            // Grows the grid row by row: a chain of three fields fills rows 1 to 3 and leaves four
            // rows with the header.
            if (fila >= GridCodigos->RowCount()) GridCodigos->SetRowCount(fila + 1);
            GridCodigos->SetCells(c, fila, DameVariable(v)->sNomVar);
        }
    }
    // Called again because btnVarAbaClick filled the list while the grid was still empty; now the
    // chain's own fields drop out of it.
    RellenaVariablesFlujo(nVarPri);
    PonEstado(true);
}

void TFormDisFlujo::btnNuevoClick()
{
    PonEstado(false);
    ImageListVar->clear();
    ImageListVar->DeleteImageList();
    for (int c = 0; c < GridCodigos->ColCount(); ++c)
        for (int r = 1; r < GridCodigos->RowCount(); ++r) GridCodigos->SetCells(c, r, QString());
    GridCodigos->SetRowCount(2);
    Flu = nullptr;
    // The shown flow's primary field is not taken for the new one.
    ListaCod.clear();
    nVarPri = -1;
    LlenaPrimarias(true);
}

void TFormDisFlujo::btnVarAbaClick()
{
    if (comboVarPrim->currentIndex() < 0) return;
    const QString sNombre = comboVarPrim->currentText();
    const int n = BuscaVariable(sNombre);
    if (n < 0) return;
    const int nCodigos = NumCodigos(n);
    if (nCodigos == 0) {
        MostrarMensajeInfo(sNombre + QStringLiteral(": ") + Tr("No está codificada"), windowTitle());
        return;
    }
    // The codes are gathered in a local list first. If one is not a whole number, the method
    // leaves with ListaCod, nVarPri and the grid unchanged.
    QList<int> codigos;
    for (int i = 0; i < nCodigos; ++i) {
        QString sValor;
        DameValorCodigo(n, i, sValor);
        bool fEntero = false;
        // Flows and jump conditions hold codes as int. A value of 3 with blanks around it is read
        // as 3, while 3a stops the whole operation.
        const int v = sValor.trimmed().toInt(&fEntero);
        if (!fEntero) {
            MostrarMensajeInfo(sNombre + QStringLiteral(": ") +
                                   Tr("El código %s no es un número entero").replace(QLatin1String("%s"), sValor),
                               windowTitle());
            return;
        }
        codigos << v;
    }
    ListaCod = codigos;
    nVarPri = n;
    // One column per code, in the order of the field's codes; btnCrearClick later uses the column
    // number as the code index.
    GridCodigos->SetColCount(nCodigos);
    GridCodigos->SetRowCount(2);
    for (int c = 0; c < nCodigos; ++c) {
        QString sTexto;
        DameTextoCodigo(n, c, sTexto);
        GridCodigos->SetCells(c, 0, sTexto);
        GridCodigos->SetCells(c, 1, QString());
    }
    // Selects the first code's column, so that fields added without clicking the grid go there.
    GridCodigos->SetCelda(0, 1);
    RellenaVariablesFlujo(n);
}

void TFormDisFlujo::btnSelVarClick()
{
    if (ImageListVar->count() == 0) return;
    const int c = std::max(0, GridCodigos->Col());
    if (c >= ListaCod.size()) return;
    // Finds the first empty cell below the header. When the column is full, fila ends at RowCount
    // and the grid is extended below.
    int fila = 1;
    while (fila < GridCodigos->RowCount() && !GridCodigos->Cells(c, fila).isEmpty()) ++fila;
    // Walks the list from the top, so the marked fields enter in questionnaire order whatever
    // order they were clicked in.
    for (int i = 0; i < ImageListVar->count(); ++i) {
        if (!ImageListVar->item(i)->isSelected()) continue;
        if (fila >= GridCodigos->RowCount()) GridCodigos->SetRowCount(fila + 1);
        GridCodigos->SetCells(c, fila++, ImageListVar->item(i)->text());
    }
    RellenaVariablesFlujo(nVarPri);
}

// Answers 0 when the chains can be used, 1 for a field already in a flow, 2 for a jump and 3 for a
// filter that does not fit; btnCrearClick picks its message by this number. It also leaves in
// nUltVar the highest registry number among the chain fields, which btnCrearClick needs
// afterwards.
int TFormDisFlujo::ComprobarFlujo()
{
    nUltVar = 0;
    for (int c = 0; c < ListaCod.size(); ++c) {
        const QStringList cadena = Cadena(c);
        QStringList saltos, filtros;
        for (const QString& s : cadena) {
            const int n = BuscaVariable(s);
            const TVariableQue* v = DameVariable(n);
            if (!v) continue;
            if (v->nFlujo != -1) return 1;
            nUltVar = std::max(nUltVar, n);
            for (int i = 0; i < NumSaltos(n, sVar); ++i) {
                QString d;
                DameDestinoSalto(n, i, sVar, d);
                saltos << d;
            }
            for (int i = 0; i < NumFiltros(n, sVar); ++i) {
                QString d;
                DameDestinoFiltro(n, i, sVar, d);
                filtros << d;
            }
        }
        if (cadena.isEmpty()) continue;
        // Every jump of a chain's fields must land inside that same chain, or the interview would
        // leave it before the closing jump.
        for (const QString& d : saltos)
            if (!EnLista(cadena, d)) return 2;
        // Filters follow the same rule, except that the destination "?" is accepted.
        for (const QString& d : filtros)
            if (!EnLista(cadena, d) && d != QLatin1String("?")) return 3;
        // The closing field is held to more: it may have no filter at all, not even one pointing
        // inside the chain.
        if (NumFiltros(BuscaVariable(cadena.last()), sVar) > 0) return 3;
    }
    return 0;
}

// Needed because a flow keeps only each chain's two ends and the fields between are rebuilt from
// registry order. Fields 5, 6, 7 pass; 5, 7 and 6, 5 do not, nor does a name that is not found.
bool TFormDisFlujo::CadenasConsecutivas() const
{
    for (int c = 0; c < ListaCod.size(); ++c) {
        int nAnterior = -1;
        for (int f = 1; f < GridCodigos->RowCount(); ++f) {
            const QString s = GridCodigos->Cells(c, f).trimmed();
            if (s.isEmpty()) {
                // A gap: nothing may follow it.
                for (int g = f + 1; g < GridCodigos->RowCount(); ++g)
                    if (!GridCodigos->Cells(c, g).trimmed().isEmpty()) return false;
                break;
            }
            const int n = BuscaVariable(s);
            if (n < 0 || (nAnterior >= 0 && n != nAnterior + 1)) return false;
            nAnterior = n;
        }
    }
    return true;
}

void TFormDisFlujo::btnCrearClick()
{
    if (nVarPri < 0 || !DameVariable(nVarPri)) return;
    const QString sCap = Tr("Creación de flujo");
    // Both checks come before the first change to the study, so a refused flow leaves no trace
    // there. The grid is lost, though, because FormShow starts over.
    const int nRes = ComprobarFlujo();
    if (nRes != 0) {
        static const char* const aTextos[] = {"Alguna de las variables seleccionadas pertenecen a otro flujo.",
                                              "Existen saltos que rompen el funcionamiento del flujo.",
                                              "Existen filtros que rompen el funcionamiento del flujo."};
        MostrarMensajeAviso(Tr(aTextos[nRes - 1]), sCap);
        FormShow();
        return;
    }
    if (!CadenasConsecutivas()) {
        MostrarMensajeAviso(Tr("Las variables de cada código deben ser consecutivas y seguir el orden del "
                               "cuestionario."),
                            sCap);
        FormShow();
        return;
    }
    int nNumero = 0;
    // The new number is the highest in use plus one: flows 1, 2 and 5 give 6, and the first flow
    // gets 1. Taking the count instead could repeat a number after a deletion.
    for (int i = 0; i < NumFlujos(); ++i) nNumero = std::max(nNumero, DameFlujo(i)->nFlujo);
    TFlujo* f = NuevoFlujo();
    f->nFlujo = nNumero + 1;
    TVariableQue* p = DameVariable(nVarPri);
    const QString sPri = p->sNomVar;
    p->fMultEsp = true;
    p->nFlujo = f->nFlujo;
    f->slVarPri = QStringList{sPri};
    // Looks for the field where the interview goes on after the flow: the first one past the
    // chains that is neither hidden nor has a hiding condition. If the chains end at 7 and 8 is
    // hidden, 9 is taken.
    for (int i = nUltVar + 1; i < NumVariables(); ++i) {
        const TVariableQue* v = DameVariable(i);
        if (!v->fOculta && (!v->Oculta || v->Oculta->sCondicion.isEmpty())) {
            nUltVar = i;
            break;
        }
    }
    const QString sDespues = DameVariable(nUltVar) ? DameVariable(nUltVar)->sNomVar : sPri;
    for (int c = 0; c < ListaCod.size(); ++c) {
        const QStringList cadena = Cadena(c);
        const int v = ListaCod[c];
        for (int k = 0; k < cadena.size(); ++k) {
            const int n = BuscaVariable(cadena[k]);
            TVariableQue* w = DameVariable(n);
            // The chain's start and its code are added here and its end at the last field, once
            // per chain, which keeps the three lists parallel. A chain of one field passes through
            // both branches.
            if (k == 0) {
                f->ilCodigos.Add(v);
                f->slVarInicio << w->sNomVar;
                SaltoSistema(nVarPri, w->sNomVar, CondicionCodigo(sPri, v));
            }
            w->nFlujo = f->nFlujo;
            w->nDefCodFlujo = v;
            if (k == cadena.size() - 1) {
                // The closing jump returns to the primary field so that its other codes can be
                // followed, or leaves the flow when the code is an exclusive one. With P1 and the
                // chain P2, P3 for code 1, P1 jumps to P2 on LAST(P1)=1 and P3 jumps back to P1 on
                // TRUE.
                SaltoSistema(n, DameExcluyenteCodigo(nVarPri, c) ? sDespues : sPri, QStringLiteral("TRUE"));
                f->slVarFin << w->sNomVar;
            }
        }
    }
    // Codes without a chain skip the flow and go straight on. As this is a second loop, their
    // jumps are stored after those of the chains.
    for (int c = 0; c < ListaCod.size(); ++c)
        if (Cadena(c).isEmpty()) SaltoSistema(nVarPri, sDespues, CondicionCodigo(sPri, ListaCod[c]));
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    FormShow();
}

void TFormDisFlujo::btnBorrarClick()
{
    if (ListBoxFlujo->count() == 0) return;
    const int nFila = ListBoxFlujo->currentRow();
    TFlujo* f = DameFlujo(nFila);
    if (!f) return;
    if (MostrarMensajeSiNo(Tr("Desea eliminar el flujo: ") + ListBoxFlujo->item(nFila)->text(), Tr("Eliminar flujo")) !=
        nResSi)
        return;
    // The name and number are copied now, because they are used to undo the links before the flow
    // is removed.
    const QString sPri = f->slVarPri.isEmpty() ? QString() : f->slVarPri.first();
    const int nPri = BuscaVariable(sPri);
    int n = f->nFlujo;
    if (TVariableQue* p = DameVariable(nPri)) {
        p->fMultEsp = false;
        // The number held by the primary field takes precedence over the flow's own when looking
        // for the chain fields.
        n = p->nFlujo;
        p->nFlujo = -1;
        // Matching by prefix removes the jumps of every code at once, those of codes without a
        // chain included.
        QuitaSaltosFlujo(nPri, QStringLiteral("LAST(") + sPri + QStringLiteral(")="), true);
    }
    // -1 means "in no flow". Without this test, a primary field holding -1 would make the loop
    // match every unattached field and strip its system jumps on TRUE.
    if (n != -1)
        for (int i = 0; i < NumVariables(); ++i)
            if (DameVariable(i)->nFlujo == n) {
                QuitaSaltosFlujo(i, QStringLiteral("TRUE"), false);
                DameVariable(i)->nFlujo = -1;
            }
    // Comes last, as the steps above still need the flow's data. FormShow then reloads the list,
    // whose rows have moved.
    BorraFlujo(nFila);
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    FormShow();
}

void TFormDisFlujo::btnAyudaClick() { MostrarAyuda(10060); }
