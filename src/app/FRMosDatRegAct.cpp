/*
 * Lists the variables of the study with the value recorded for each in JsonDoc, as extra text,
 * name and value. FormShow rebuilds the whole grid on each show and whenever btnCod switches
 * between raw values and their texts. The search box and the two arrows share Buscar, which moves
 * the selected row over whatever the grid currently displays, so a search finds codes or texts
 * depending on that switch.
 */
#include "app/FRMosDatRegAct.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/Validadores.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Returns the same pointer with its own type, so a widget can be created, named and stored in one
// expression.
template <typename T>
T* Nombrado(T* w, const char* sNombre)
{
    w->setObjectName(QLatin1String(sNombre));
    return w;
}

// The recorded value of element i under the field's name; empty when none.
QString ValorGrabado(const json::array& a, int i, const QString& sNombre)
{
    // Values are matched by position first and name second: element i must be an object holding
    // the field sNombre. A short array, another kind of element, an absent field or a null all
    // give an empty text.
    if (i < 0 || i >= int(a.size())) return QString();
    const json::object* o = a[size_t(i)].if_object();
    if (!o) return QString();
    const json::value* v = o->if_contains(sNombre.toStdString());
    if (!v || v->is_null()) return QString();
    // Strings are taken directly; numbers and other kinds go through the JSON text conversion.
    return v->is_string() ? AQString(v->get_string()) : JValorComoTexto(*v);
}
}   // namespace

TFormMosDatRegAct::TFormMosDatRegAct(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMosDatRegAct"));
    setWindowTitle(Tr("Datos grabados del registro actual"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // A single-line border: the window keeps its size.
    setFixedSize(640, 480);
    auto* capa = new QVBoxLayout(this);
    GridDatos = Nombrado(new TAdvStringGrid(this), "GridDatos");
    GridDatos->SetColCount(3);
    GridDatos->SetFixedRows(1);
    GridDatos->SetFixedCols(0);
    GridDatos->SetSeleccionFilas(true);
    GridDatos->SetDefaultRowHeight(16);
    // Headings, extra texts and names in bold; the values plain.
    GridDatos->SetNegritaCabecera(true);
    GridDatos->SetColumnaNegrita(0, true);
    GridDatos->SetColumnaNegrita(1, true);
    GridDatos->SetColWidths(0, 200);
    GridDatos->SetColWidths(1, 120);
    GridDatos->SetColWidths(2, 260);
    capa->addWidget(GridDatos, 1);
    auto* barra = new QHBoxLayout;
    barra->addWidget(Nombrado(new QLabel(Tr("Buscar"), this), "lBuscar"));
    eiravariable = Nombrado(new QLineEdit(this), "eiravariable");
    barra->addWidget(eiravariable);
    btnArriba = Nombrado(new QPushButton(QStringLiteral("▲"), this), "btnArriba");
    btnAbajo = Nombrado(new QPushButton(QStringLiteral("▼"), this), "btnAbajo");
    btnCod = Nombrado(new QPushButton(QStringLiteral("#"), this), "btnCod");
    btnCod->setToolTip(Tr("Cambiar código/valor"));
    btnAyuda = Nombrado(new QPushButton(QStringLiteral("?"), this), "btnAyuda");
    btnAyuda->setToolTip(Tr("Ayuda"));
    BitBtn1 = Nombrado(new QPushButton(Tr("&Aceptar"), this), "BitBtn1");
    // Dialog buttons are auto-default in Qt, so Enter in the search box could press an arrow. With
    // these four excluded, Enter falls to BitBtn1.
    for (QPushButton* b : {btnArriba, btnAbajo, btnCod, btnAyuda}) {
        b->setAutoDefault(false);
        barra->addWidget(b);
    }
    barra->addStretch();
    barra->addWidget(BitBtn1);
    capa->addLayout(barra);
    // Upper case however the text arrives; every change searches.
    connect(eiravariable, &QLineEdit::textChanged, this, [this](const QString& s) {
        const QString sMay = s.toUpper();
        if (sMay != s) {
            // setText moves the cursor to the end, so the position is kept and restored; otherwise
            // typing in the middle of a word would jump. The early return avoids searching twice
            // for one change.
            const int nPos = eiravariable->cursorPosition();
            eiravariable->setText(sMay);   // searches through the change it makes
            eiravariable->setCursorPosition(nPos);
            return;
        }
        eiravariableChange();
    });
    connect(btnArriba, &QPushButton::clicked, this, &TFormMosDatRegAct::btnArribaClick);
    connect(btnAbajo, &QPushButton::clicked, this, &TFormMosDatRegAct::btnAbajoClick);
    connect(btnCod, &QPushButton::clicked, this, &TFormMosDatRegAct::btnCodClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormMosDatRegAct::btnAyudaClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormMosDatRegAct::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFormMosDatRegAct::FormShow()
{
    const int n = NumVariables();
    GridDatos->BeginUpdate();
    // One row more than the variables, for the headings: variable i stands in row i + 1.
    GridDatos->SetRowCount(n + 1);
    GridDatos->SetCells(0, 0, Tr("Texto extra"));
    GridDatos->SetCells(1, 0, Tr("Variables"));
    GridDatos->SetCells(2, 0, Tr("Valores"));
    int L = 16;
    for (int i = 0; i < n; ++i) {
        const TVariableQue* v = DameVariable(i);
        if (!v) continue;
        QString sExtra = v->RetornaTexExt(gEdicion.nIdiomaEdicion);
        // Measured before the name replaces an empty extra text, so names do not widen the column.
        L = std::max(L, int(sExtra.size()));
        if (sExtra.isEmpty()) sExtra = v->sNomVar;
        GridDatos->SetCells(0, i + 1, sExtra);
        GridDatos->SetCells(1, i + 1, v->sNomVar);
        const QString V = ValorGrabado(JsonDoc, i, v->sNomVar);
        // Starts as the raw value, which is what "&", "-" and "+" keep even while texts are being
        // shown.
        QString sMostrado = V;
        if (fCod && V != QLatin1String("&") && V != QLatin1String("-") && V != QLatin1String("+"))
            DameTextoValorVar(i, V, sMostrado, true);
        GridDatos->SetCells(2, i + 1, sMostrado);
    }
    // The width follows the longest extra text up to 25 characters: the minimum of 16 gives 136
    // pixels and 25 gives 208. With longer texts the column keeps the width it had.
    if (L < 26) GridDatos->SetColWidths(0, 8 * L + 8);
    GridDatos->EndUpdate();
}

void TFormMosDatRegAct::btnCodClick()
{
    fCod = !fCod;
    FormShow();
}

// Both bounds are tested because nPaso may be 1 or -1. Row 0 holds the headings and is not
// searched, and the search does not wrap. A match in any column moves the row but leaves the
// selected column; with no match the selection stays put.
void TFormMosDatRegAct::Buscar(int nDesde, int nPaso)
{
    const QString s = eiravariable->text().toUpper();
    if (s.isEmpty()) return;
    for (int r = nDesde; r >= 1 && r < GridDatos->RowCount(); r += nPaso)
        for (int c = 0; c < 3; ++c)
            if (GridDatos->Cells(c, r).toUpper().contains(s)) {
                GridDatos->SetCelda(GridDatos->Col(), r);
                return;
            }
}

// Restarts at the first data row on each change, so the selection goes to the topmost match for
// the text as it now stands.
void TFormMosDatRegAct::eiravariableChange() { Buscar(1, 1); }

// Starting one row past the current one makes repeated clicks step through the matches; from the
// last row the loop ends at once.
void TFormMosDatRegAct::btnAbajoClick() { Buscar(GridDatos->Row() + 1, 1); }

void TFormMosDatRegAct::btnArribaClick() { Buscar(GridDatos->Row() - 1, -1); }

void TFormMosDatRegAct::btnAyudaClick() { MostrarAyuda(10208); }
