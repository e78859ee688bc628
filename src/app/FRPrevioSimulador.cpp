/*
 * Prepares one simulated test: a description, the variable or table where the interview starts,
 * and the values that earlier variables are taken to have. Grid row r always stands for variable r
 * - 1, and choosing a start cuts the grid to the variables before it. A single line edit floats
 * over the value column; its keys and loss of focus pass through eventFilter, which stores the
 * text and moves to another row. On accepting, each value is checked against its variable, the
 * test is built as JSON, stored if it has a description, and left in sJson for the caller.
 */
#include "app/FRPrevioSimulador.h"

#include "browser/PruebasSimulacion.h"
#include "checking/Referencias.h"
#include "common/FormatoRegional.h"
#include "common/JsonUtil.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/TablasAux.h"
#include "expr/RutinasEjecucion.h"
#include "editing/Validadores.h"
#include "expr/ValoresTipados.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Starting value of the count that ValoresPerm gives to the interval readers; the list read is
// then cut to the count held afterwards.
constexpr int nMaxIntervalos = 64;

template <typename T>
T* Nombrado(T* w, const char* sNombre)
{
    w->setObjectName(QLatin1String(sNombre));
    return w;
}

// Falls back to the variable's name when the edited language has no extra text, so grid and
// messages have something to show.
QString TextoExtra(const TVariableQue& v)
{
    const QString s = v.RetornaTexExt(gEdicion.nIdiomaEdicion);
    return s.isEmpty() ? v.sNomVar : s;
}

// Text used for comparing: a string without its quotes, a null as empty, anything else as its JSON
// form, so the number 7 becomes "7".
QString TextoJson(const json::value& j)
{
    if (j.is_string()) return AQString(j.get_string());
    if (j.is_null()) return QString();
    return QString::fromLatin1(JsonATextoAscii(j));
}

// The value of the record's field (its name compared without case); null when absent.
const json::value* CampoRegistro(const json::object& o, const QString& sCampo)
{
    // Returns the first match as a pointer into the object, valid only while the object lives
    // unchanged. A field present with a JSON null gives a pointer, not null; CoincideValor treats
    // both alike.
    for (const auto& kv : o)
        if (AQString(std::string_view(kv.key())).compare(sCampo, Qt::CaseInsensitive) == 0) return &kv.value();
    return nullptr;
}

// A value that the lookup condition writes as " = Null ".
bool EsValorNulo(const QString& s)
{
    return s.isEmpty() || s == QLatin1String("\"\"") || s == QLatin1String("&") || s == QLatin1String("''") ||
           s == QLatin1String("##");
}

bool CoincideValor(const json::value* v, const QString& sValor)
{
    const QString sReg = v ? TextoJson(*v) : QString();
    // A null value matches a field that is absent, null or an empty string, and nothing else.
    if (EsValorNulo(sValor)) return sReg.isEmpty();
    if (sReg == sValor) return true;
    // A number of the table matches the same number typed.
    double a = 0, b = 0;
    // Only a number in the record is compared as a number: a stored 5 matches a typed "05", while
    // a stored string "5" does not. The type is tested before to_number, which needs a number.
    if (!v || !v->is_number() || !TextoAReal(sValor, b)) return false;
    a = v->to_number<double>();
    return a == b;
}
}   // namespace

TFormPrevioSimulador::TFormPrevioSimulador(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPrevioSimulador"));
    setWindowTitle(Tr("Configurar simulación"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(760, 520);
    auto* capa = new QVBoxLayout(this);
    auto* arriba = new QGridLayout;
    Edit1 = Nombrado(new QLineEdit(this), "Edit1");
    ComboVarIni = Nombrado(new QComboBox(this), "ComboVarIni");
    ComboVarIni->setEditable(false);
    ComboVarIni->setMinimumContentsLength(20);
    // Never shown; it holds the code of the start's kind. ComboVarIniChange writes it and
    // btnAceptarClick reads it.
    etipo = Nombrado(new QLineEdit(this), "etipo");
    etipo->hide();
    arriba->addWidget(Nombrado(new QLabel(Tr("Descripción"), this), "lDescripcion"), 0, 0);
    arriba->addWidget(Edit1, 0, 1);
    arriba->addWidget(Nombrado(new QLabel(Tr("Variable inicial"), this), "lVariableInicial"), 1, 0);
    arriba->addWidget(ComboVarIni, 1, 1);
    capa->addLayout(arriba);

    gridVariables = Nombrado(new TAdvStringGrid(this), "gridVariables");
    gridVariables->SetColCount(3);
    gridVariables->SetFixedRows(1);
    gridVariables->SetColWidths(0, 228);
    gridVariables->SetColWidths(1, 126);
    gridVariables->SetColWidths(2, 345);
    gridVariables->SetDefaultRowHeight(19);
    capa->addWidget(gridVariables, 1);
    // Child of the viewport, so that AbrirEditor can place it with the viewport's cell
    // coordinates.
    Edit = Nombrado(new QLineEdit(gridVariables->viewport()), "Edit");
    Edit->setFrame(false);
    Edit->hide();
    Edit->installEventFilter(this);

    auto* abajo = new QHBoxLayout;
    abajo->addWidget(Nombrado(new QLabel(Tr("Buscar"), this), "lBuscar"));
    eiravariable = Nombrado(new QLineEdit(this), "eiravariable");
    abajo->addWidget(eiravariable);
    btnArriba = Nombrado(new QPushButton(QStringLiteral("▲"), this), "btnArriba");
    btnAbajo = Nombrado(new QPushButton(QStringLiteral("▼"), this), "btnAbajo");
    btnAyuda = Nombrado(new QPushButton(QStringLiteral("?"), this), "btnAyuda");
    btnAyuda->setToolTip(Tr("Ayuda"));
    btnAceptar = Nombrado(new QPushButton(Tr("&Aceptar"), this), "btnAceptar");
    btnCancelar = Nombrado(new QPushButton(Tr("&Cancelar"), this), "btnCancelar");
    // In a dialog, push buttons take Enter by default. Here Enter opens and leaves the cell
    // editor, so it must not press a button on the way.
    btnAceptar->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    for (QPushButton* b : {btnArriba, btnAbajo, btnAyuda}) b->setAutoDefault(false);
    abajo->addWidget(btnArriba);
    abajo->addWidget(btnAbajo);
    abajo->addStretch();
    abajo->addWidget(btnAyuda);
    abajo->addWidget(btnAceptar);
    abajo->addWidget(btnCancelar);
    capa->addLayout(abajo);

    // activated is emitted only for a choice by the user. A start set from code takes effect when
    // FormShow calls ComboVarIniChange.
    connect(ComboVarIni, &QComboBox::activated, this, &TFormPrevioSimulador::ComboVarIniChange);
    connect(gridVariables, &TAdvStringGrid::DobleClic, this, &TFormPrevioSimulador::gridVariablesDblClick);
    connect(gridVariables, &TAdvStringGrid::TeclaEnter, this, &TFormPrevioSimulador::gridVariablesKeyPress);
    // Upper case however the text arrives; every change searches.
    connect(eiravariable, &QLineEdit::textChanged, this, [this](const QString& s) {
        // Typing "a" runs this twice: the first time it sets "A" and returns, and the setText
        // inside triggers the second, which finds nothing to change and searches. The cursor is
        // put back because setText moves it to the end.
        const QString sMay = s.toUpper();
        if (sMay != s) {
            const int nPos = eiravariable->cursorPosition();
            eiravariable->setText(sMay);   // searches through the change it makes
            eiravariable->setCursorPosition(nPos);
            return;
        }
        eiravariableChange();
    });
    connect(btnArriba, &QPushButton::clicked, this, &TFormPrevioSimulador::btnArribaClick);
    connect(btnAbajo, &QPushButton::clicked, this, &TFormPrevioSimulador::btnAbajoClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormPrevioSimulador::btnAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormPrevioSimulador::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

// nFilas counts the header too. Only rows beyond the old count are written, so values typed in
// rows that stay are kept. Going from 10 rows to 4 leaves variables 0 to 2; going then to 7 adds
// variables 3 to 5 with empty values.
void TFormPrevioSimulador::FilasVariables(int nFilas)
{
    const int nAntes = gridVariables->RowCount();
    gridVariables->SetRowCount(std::max(nFilas, 1));
    for (int r = std::max(nAntes, 1); r < nFilas; ++r) {
        const TVariableQue* v = DameVariable(r - 1);
        if (!v) continue;
        gridVariables->SetCells(0, r, TextoExtra(*v));
        gridVariables->SetCells(1, r, v->sNomVar);
        gridVariables->SetCells(2, r, QString());
    }
}

void TFormPrevioSimulador::FormCreate()
{
    // Down to the header first, so that FilasVariables sees every row as new and fills it.
    gridVariables->SetRowCount(1);
    FilasVariables(NumVariables() + 1);
    ComboVarIni->clear();
    slTiposInicio.clear();
    const TVariableQue* anterior = nullptr;
    // System variables are left out of the possible starts, although the grid does list them.
    for (int i = nNumVariablesSistema; i < NumVariables(); ++i) {
        const TVariableQue* v = DameVariable(i);
        if (!v) continue;
        // The previous variable is remembered before the skips below, so the tests for the first
        // of a flow or table compare with the real neighbour, even one that is not offered.
        const TVariableQue* ant = anterior;
        anterior = v;
        if (!v->sVarSemiabierta.isEmpty() || v->ngrupo != 0) continue;
        // The kind is kept twice, as the item's data and in slTiposInicio, whose positions follow
        // those of the combo.
        auto anyade = [&](const QString& s, const char* sTipo) {
            ComboVarIni->addItem(s, QString::fromLatin1(sTipo));
            slTiposInicio << QString::fromLatin1(sTipo);
        };
        const char* sTipoVar = v->sVarAbiertas.isEmpty() ? "V" : "M";
        if (v->nFlujo != -1) {
            // Only the first variable of a run in the same flow is offered: with nFlujo 2, 2, 2, 3
            // in a row, the first and the fourth.
            if (!ant || ant->nFlujo != v->nFlujo) anyade(v->sNomVar, sTipoVar);
        } else if (v->Metodo == 5 || v->Metodo == 6 || v->Metodo == 7) {
            // Variables with these methods are offered only if at least one of the three settings
            // is not zero.
            if (v->nRegla || v->nSuper || v->nPodium) anyade(v->sNomVar, sTipoVar);
        } else if (v->nCuadro == -1) {
            anyade(v->sNomVar, sTipoVar);
        } else if (!ant || ant->nCuadro != v->nCuadro) {
            // A table appears once, at its first variable, under the table's name instead of the
            // variable's. If the table is not found, nothing is added.
            if (const TTablaitems* t = DameTablaItemsNum(v->nCuadro)) anyade(Tr("Tabla ") + t->sNomTabla, "T");
        }
    }
    // A combo selects its first item when it gets it. Clearing that makes the user choose, and
    // btnAceptarClick refuses to go on otherwise.
    ComboVarIni->setCurrentIndex(-1);
}

void TFormPrevioSimulador::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFormPrevioSimulador::FormShow()
{
    gridVariables->SetCells(0, 0, Tr("Texto extra"));
    gridVariables->SetCells(1, 0, Tr("Variables"));
    gridVariables->SetCells(2, 0, Tr("Valores"));
    // Applies a start set with SeleccionaInicio, which by itself changes neither the grid nor
    // etipo.
    if (ComboVarIni->currentIndex() >= 0) ComboVarIniChange();
}

// Needs the entry exactly as listed, with the "Tabla " prefix for a table; any other text leaves
// nothing selected.
void TFormPrevioSimulador::SeleccionaInicio(const QString& sEntrada)
{
    ComboVarIni->setCurrentIndex(ComboVarIni->findText(sEntrada, Qt::MatchExactly));
}

void TFormPrevioSimulador::ComboVarIniChange()
{
    const QString sEntrada = ComboVarIni->currentText();
    etipo->clear();
    // The kind comes from the start list: a table named "Sonido …" stays a table.
    const QString sTipoLista = ComboVarIni->currentData().toString();
    // Entries marked "V" or "M" pass both branches with etipo still empty, and their kind is
    // worked out from the variable below. Only an entry without data is judged by its text.
    if (sTipoLista == QLatin1String("T")) {
        etipo->setText(QStringLiteral("T"));
    } else if (sTipoLista.isEmpty()) {
        if (sEntrada.contains(Tr("Tabla "))) etipo->setText(QStringLiteral("T"));
        if (sEntrada.contains(Tr("Sonido "))) etipo->setText(QStringLiteral("S"));
        if (sEntrada.contains(Tr("Video "))) etipo->setText(QStringLiteral("X"));
    }
    const QString t = etipo->text();
    if (t.isEmpty()) {
        const int n = BuscaVariable(sEntrada);
        const TVariableQue* v = DameVariable(n);
        etipo->setText(v && !v->sVarAbiertas.isEmpty() ? QStringLiteral("M") : QStringLiteral("V"));
        // Header plus the variables before the start: for variable 5, six rows holding variables 0
        // to 4. A name that is not found leaves the grid as it is.
        if (n >= 0) FilasVariables(n + 1);
    } else if (t == QLatin1String("T")) {
        const QString sTabla = sEntrada.mid(6);
        // The table's position is that of its first variable. For a table "P3" that is "P3_1" or,
        // with subtables of which the first is "A", "P3_A_1".
        int n = BuscaVariable(sTabla + QStringLiteral("_1"));
        if (n < 0)
            if (const TTablaitems* ti = DameTablaItems(BuscaTablaItems(sTabla)); ti && ti->ilSubtablas.Count() > 0)
                n = BuscaVariable(sTabla + QLatin1Char('_') + ti->ilSubtablas[0]->sNombre + QStringLiteral("_1"));
        if (n >= 0) FilasVariables(n + 1);
    } else {
        // The other kinds keep just the header, so no values can be entered for them.
        gridVariables->SetRowCount(1);
    }
}

void TFormPrevioSimulador::AbrirEditor()
{
    const int r = gridVariables->Row();
    // Row 0 is the header and has no variable behind it.
    if (r < 1 || r >= gridVariables->RowCount()) return;
    // Only the value column is edited.
    const int c = 2;
    if (gridVariables->Col() != c) gridVariables->SetCelda(c, r);
    // Scroll first: the rectangle asked for next depends on where the cell ends up.
    gridVariables->scrollTo(gridVariables->model()->index(r, c));
    Edit->setGeometry(gridVariables->CellRectEn(gridVariables->viewport(), c, r));
    Edit->setText(gridVariables->Cells(c, r));
    // Marks the text as not yet stored, so a loss of focus will write it.
    tecla = 0;
    Edit->show();
    Edit->setFocus();
    Edit->selectAll();
}

void TFormPrevioSimulador::gridVariablesDblClick() { AbrirEditor(); }

void TFormPrevioSimulador::gridVariablesKeyPress() { AbrirEditor(); }

// Stores the text but does not hide the editor itself: giving the focus to the grid makes the
// editor lose it, and EditExit then hides it. The mark in tecla is set before that, to tell
// EditExit that the cell is already written. Call it before MoverCelda, because the text goes to
// the grid's current cell.
void TFormPrevioSimulador::GuardarCelda()
{
    if (!Edit->isVisible()) return;
    gridVariables->SetCells(gridVariables->Col(), gridVariables->Row(), Edit->text());
    tecla = 9999;
    gridVariables->setFocus();
}

void TFormPrevioSimulador::EditExit()
{
    // Once the editor is hidden, a further call does nothing; without this, a late loss of focus
    // could write the old text into another cell.
    if (!Edit->isVisible()) return;
    if (tecla != 9999) gridVariables->SetCells(gridVariables->Col(), gridVariables->Row(), Edit->text());
    Edit->hide();
    tecla = 0;
}

// From the value column a step right goes past the last column and so to the next row. Whatever
// column results, AbrirEditor returns to the value column.
void TFormPrevioSimulador::MoverCelda(int dx, int dy)
{
    const int nUltCol = gridVariables->ColCount() - 1;
    const int nPrimera = std::max(gridVariables->FixedCols(), 1);
    int c = gridVariables->Col() + dx;
    int r = gridVariables->Row() + dy;
    // A move into the fixed columns wraps as a move before the first column:
    // only the value column is edited.
    if (c < nPrimera) {
        c = nUltCol;
        --r;
    } else if (c > nUltCol) {
        c = 2;
        ++r;
    }
    // At the first or last row the move stays there. The inner max keeps the upper limit from
    // falling below the lower one, which std::clamp does not allow, when only the header is left.
    r = std::clamp(r, 1, std::max(gridVariables->RowCount() - 1, 1));
    if (gridVariables->RowCount() < 2) return;
    gridVariables->SetCelda(c, r);
    AbrirEditor();
}

bool TFormPrevioSimulador::eventFilter(QObject* o, QEvent* e)
{
    if (o == Edit) {
        if (e->type() == QEvent::FocusOut) {
            EditExit();
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // AbrirEditor selects the whole text, so the first Left or Right only removes the
            // selection. The arrows change cell when nothing is selected and the cursor is already
            // at that end of the text.
            const bool fSinSel = !Edit->hasSelectedText();
            switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                GuardarCelda();
                MoverCelda(1, 0);
                // True stops the key here, so neither the line edit nor the dialog acts on it as
                // well.
                return true;
            case Qt::Key_Right:
                if (fSinSel && Edit->cursorPosition() == Edit->text().size()) {
                    GuardarCelda();
                    MoverCelda(1, 0);
                    return true;
                }
                break;
            case Qt::Key_Left:
                if (fSinSel && Edit->cursorPosition() == 0) {
                    GuardarCelda();
                    MoverCelda(-1, 0);
                    return true;
                }
                break;
            case Qt::Key_Up:
                GuardarCelda();
                MoverCelda(0, -1);
                return true;
            case Qt::Key_Down:
                GuardarCelda();
                MoverCelda(0, 1);
                return true;
            case Qt::Key_Escape:
                // Leaving the editor keeps its text, as a loss of focus does.
                EditExit();
                gridVariables->setFocus();
                // Stopped here because QDialog closes on an Escape that reaches it.
                return true;
            default: break;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

// Goes from nDesde in steps of nPaso and stops at the first row with the text in one of the three
// columns, in upper case on both sides. It does not wrap round, and without a match the current
// row stays. A start outside the data rows, such as row 0 when going up from the first, ends the
// loop at once.
void TFormPrevioSimulador::Buscar(int nDesde, int nPaso)
{
    const QString s = eiravariable->text().toUpper();
    if (s.isEmpty()) return;
    for (int r = nDesde; r >= 1 && r < gridVariables->RowCount(); r += nPaso)
        for (int c = 0; c < 3; ++c)
            if (gridVariables->Cells(c, r).toUpper().contains(s)) {
                gridVariables->SetCelda(gridVariables->Col(), r);
                return;
            }
}

// Each change of the text searches again from the first row; the buttons go on from the row next
// to the current one.
void TFormPrevioSimulador::eiravariableChange() { Buscar(1, 1); }

void TFormPrevioSimulador::btnAbajoClick() { Buscar(gridVariables->Row() + 1, 1); }

void TFormPrevioSimulador::btnArribaClick() { Buscar(gridVariables->Row() - 1, -1); }

void TFormPrevioSimulador::btnAyudaClick() { MostrarAyuda(10193); }

// Gives the first record whose named fields all have the given values, as JSON text. An empty
// result means not found or not looked up, and that is all ValoresPerm asks.
void TFormPrevioSimulador::ValTablaXML(const QString& sTabla, const QString& sCamp, const QStringList& slNomCamp,
                                       const QStringList& slValCamp, QString& result)
{
    Q_UNUSED(sCamp);
    result.clear();
    if (sTabla.contains(QLatin1String("TAB_AUX"))) return;
    for (const QString& v : slValCamp)
        if (v.isEmpty()) return;
    QStringList valores;
    for (qsizetype i = 0; i < slNomCamp.size() && i < slValCamp.size(); ++i) {
        QString v = slValCamp[i];
        v.remove(QLatin1Char('\''));
        // Empty texts have already returned above; this catches a lone value that was nothing but
        // apostrophes.
        if (slValCamp.size() == 1 && v.isEmpty()) return;
        if (slNomCamp[i].compare(QLatin1String("ID_CONTACTO"), Qt::CaseInsensitive) == 0 && v == QLatin1String("0"))
            return;
        // Stays in step with slNomCamp, so that valores[i] belongs to slNomCamp[i] in the
        // comparison below.
        valores << v;
    }
    // Nothing may return between here and the restore at the end, or the wait cursor would stay
    // on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TTablaXML* t = DameTablaXMLNom(sTabla.toLower());
    json::value doc;
    const json::value* reg = nullptr;
    if (t && JsonDeTexto(t->XML, doc) && doc.is_object()) reg = doc.get_object().if_contains("registro");
    json::array filas;
    // A table with one record may have it as a plain object instead of an array; it is wrapped so
    // that one loop serves both. An unreadable document leaves no rows and so no result.
    if (reg && reg->is_array()) filas = reg->get_array();
    else if (reg && reg->is_object()) filas.push_back(*reg);
    // The record the lookup condition describes, found by comparing values:
    // a typed value never becomes part of a condition text.
    for (const json::value& f : filas) {
        if (!f.is_object()) continue;
        bool fTodos = true;
        for (qsizetype i = 0; i < valores.size() && fTodos; ++i)
            fTodos = CoincideValor(CampoRegistro(f.get_object(), slNomCamp[i]), valores[i]);
        if (fTodos) {
            result = QString::fromLatin1(JsonATextoAscii(f));
            break;
        }
    }
    QApplication::restoreOverrideCursor();
}

bool TFormPrevioSimulador::ValoresPerm(int nVar, const QString& sDatIn)
{
    const TVariableQue* v = DameVariable(nVar);
    if (!v) return false;
    const QString A = v->sValores;
    // A variable with no list of values accepts anything here; blank texts and the lone signs
    // below pass as well.
    if (A.isEmpty()) return true;
    const QString sDat = sDatIn.trimmed();
    if (sDat.isEmpty() || sDat == QLatin1String("&") || sDat == QLatin1String("+") || sDat == QLatin1String("-"))
        return true;
    QString T, F;
    bool fTabla = false;
    // The list may be "table.field". The split is at the first point and counts only if both table
    // and field exist, so "1.5" in a list of real numbers is still read as an interval.
    if (const qsizetype p = A.indexOf(QLatin1Char('.')); p >= 0) {
        T = A.left(p);
        F = A.mid(p + 1);
        fTabla = ExisteTablaXML(T) && ExisteCampoTablaXML(T, F, true);
    }
    auto tabla = [&](const QString& sValor) {
        QString r;
        ValTablaXML(T, F, {F}, {sValor}, r);
        return !r.isEmpty();
    };
    // The intervals of A read for the field's kind; none when A is no list of them.
    QList<TIntervalo> aInt;
    QList<TIntervaloCad> aCad;
    // Takes the reader and its list as parameters because numbers and strings use different
    // interval types. If A cannot be read the list ends empty, and then no value is accepted.
    auto intervalos = [&](auto lector, auto& lista) {
        int nPos = 1, nNum = nMaxIntervalos;
        lista.clear();
        if (!lector(A, nPos, nNum, lista)) lista.clear();
        while (lista.size() > nNum) lista.removeLast();
    };
    // Both ends count: with an interval from 1 to 5, 5 is accepted and 6 is not. Dates and times
    // use it too, as their numeric value.
    auto dentro = [&](double d) {
        for (const TIntervalo& i : aInt)
            if (d >= i.dInf && d <= i.dSup) return true;
        return false;
    };
    switch (v->Tipo) {
    case tvCatNom: {
        double d = 0;
        if (!TextoAReal(sDat, d)) return false;
        if (fTabla) return tabla(sDat);
        intervalos(&TLectorValores::LisIntervalEnteros, aInt);
        return dentro(d);
    }
    // Several codes in one answer: each must be allowed on its own, and the first that is not
    // rejects the whole answer.
    case tvMul: {
        TIntegerList il;
        if (!TLectorValores::LisEnterosLI(sDat, il)) return false;
        if (!fTabla) intervalos(&TLectorValores::LisIntervalEnteros, aInt);
        for (int i = 0; i < il.Count(); ++i) {
            if (fTabla ? !tabla(QString::number(il[i])) : !dentro(il[i])) return false;
        }
        return true;
    }
    case tvNumMet:
    case tvNumOrd: {
        double d = 0;
        if (!TextoAReal(sDat, d)) return false;
        if (fTabla) return tabla(sDat);
        intervalos(&TLectorValores::LisIntervalReales, aInt);
        return dentro(d);
    }
    case tvAlf: {
        if (fTabla) return tabla(sDat);
        intervalos(&TLectorValores::LisIntervalCadCar, aCad);
        // Compared as text, character by character: between "1" and "2", the value "10" is
        // accepted.
        for (const TIntervaloCad& i : aCad)
            if (sDat >= i.sInf && sDat <= i.sSup) return true;
        return false;
    }
    case tvFec: {
        TDateTime dt = 0;
        if (!EsFechaValida(sDat, dt)) return false;
        if (fTabla) return tabla(sDat);
        intervalos(&TLectorValores::LisIntervalFechas, aInt);
        return dentro(dt);
    }
    case tvHor: {
        TDateTime dt = 0;
        if (!EsHoraValida(sDat, dt)) return false;
        if (fTabla) return tabla(sDat);
        intervalos(&TLectorValores::LisIntervalHoras, aInt);
        return dentro(dt);
    }
    default: return false;
    }
}

void TFormPrevioSimulador::btnAceptarClick()
{
    // The button's keyboard shortcut does not take the focus from the editor, so a text still
    // being typed is stored here before the checks read the grid.
    if (Edit->isVisible()) {
        gridVariables->SetCells(gridVariables->Col(), gridVariables->Row(), Edit->text());
        Edit->hide();
        tecla = 0;
    }
    for (int r = 1; r < gridVariables->RowCount(); ++r) {
        const QString sValor = gridVariables->Cells(2, r);
        if (sValor.trimmed().isEmpty()) continue;
        const int nVar = r - 1;
        const TVariableQue* v = DameVariable(nVar);
        if (!v) continue;
        // Measured as typed, so spaces at the ends count towards the width.
        if (sValor.size() > v->nTamCamGra) {
            MostrarMensajeAviso(Tr("El valor a introducir en %1 supera el campo de grabación.").arg(v->sNomVar),
                                Tr("Error en tamaños de variable"));
            return;
        }
        // The list of allowed values comes before the general check of the answer. The first
        // failure shows its message and returns, leaving the dialog open with nothing stored.
        if (!ValoresPerm(nVar, sValor)) {
            MostrarMensajeAviso(Tr("El valor introducido no está permitido para la variable %1").arg(TextoExtra(*v)),
                                Tr("Valor no permitido"));
            return;
        }
        if (!ValidaRespuestaVar(sValor, nVar)) {
            MostrarMensajeAviso(Tr("La entrada de datos es incorrecta para la variable %1").arg(v->sNomVar),
                                windowTitle());
            return;
        }
    }
    if (ComboVarIni->currentIndex() < 0) {
        MostrarMensajeAviso(Tr("Variable de inicio no seleccionada."), windowTitle());
        return;
    }
    json::object prueba;
    // The description serves as the test's id, and an empty one is what later skips the storing.
    prueba["id"] = AJson(Edit1->text());
    const QString t = etipo->text();
    prueba["tipo"] = AJson(t);
    if (t == QLatin1String("V") || t == QLatin1String("M"))
        prueba["varinicio"] = AJson(ComboVarIni->currentText());
    else if (t == QLatin1String("T"))
        prueba["varinicio"] = AJson(ComboVarIni->currentText().mid(6));
    json::array valores;
    for (int r = 1; r < gridVariables->RowCount(); ++r) {
        const QString sValor = gridVariables->Cells(2, r);
        if (sValor.isEmpty()) continue;
        json::object o;
        // Each value is an object of its own with one key, which keeps the grid's order:
        // [{"P1":"3"},{"P2":"7"}].
        o[gridVariables->Cells(1, r).toStdString()] = AJson(sValor);
        valores.push_back(std::move(o));
    }
    // With no values the key is left out altogether instead of holding an empty array.
    if (!valores.empty()) prueba["valores"] = std::move(valores);
    if (!Edit1->text().isEmpty()) {
        if (TEstudioQue* e = DameEstudio()) {
            const QString sRuta = RutaPruebas(e->sCodigo);
            // An unreadable file keeps its tests: the run goes on unstored.
            if (TResPruebas r = GuardaPrueba(sRuta, prueba); r != TResPruebas::Ok)
                MostrarMensajeAviso(MensajePruebas(r, sRuta), windowTitle());
        }
    }
    // Set whether or not the test was stored, and before accept, so the caller finds it as soon as
    // the dialog closes.
    sJson = QString::fromLatin1(JsonATextoAscii(prueba));
    accept();
}
