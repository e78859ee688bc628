/*
 * Builds one reference text, such as "VAR(X)" or "EXP(0)", from a set of exclusive options, each
 * with its own inputs. The constructor creates the widgets, connects them and calls Mostrar, which
 * recognises the reference received and fills in the matching option. From then on a click on an
 * option goes through Opcion, which enables and fills its inputs, and then EscribirForma, which
 * writes the text into the read-only EditRef. The table option gets its text from the grid through
 * ConstruirRefTabla. Aceptar checks the checked option, rewriting the box first for some of them,
 * before the dialog closes.
 */
#include "dialogs/fields/FRSelRef.h"
#include "dialogs/fields/ReconocimientoRef.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"

#include "checking/Referencias.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/AlmacenCuotas.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/TablasAux.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// All the radio buttons get the dialog as parent, and Qt makes radio buttons with the same parent
// exclusive. That is why no button group is needed and OpcionMarcada can stop at the first one
// checked.
QRadioButton* Radio(QWidget* padre, const char* sNombre, const QString& sTexto)
{
    auto* r = new QRadioButton(sTexto, padre);
    r->setObjectName(QLatin1String(sNombre));
    return r;
}

QPushButton* Boton(QWidget* padre, const char* sNombre, const QString& sTexto)
{
    auto* b = new QPushButton(sTexto, padre);
    b->setObjectName(QLatin1String(sNombre));
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in an edit would
    // click one of them. With this off, Enter does not trigger a button, btnAceptar included.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* Edit(QWidget* padre, const char* sNombre)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QLatin1String(sNombre));
    return e;
}

QComboBox* Combo(QWidget* padre, const char* sNombre)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QLatin1String(sNombre));
    return c;
}

}   // namespace

// NNum is the index of the field the reference is for; its type decides which options Mostrar
// enables. Mostrar has to be the last call, as it uses the widgets, the grid and the grid editor
// created before it.
TFormSelRef::TFormSelRef(QWidget* form, const QString& sRef, int NNum) : QDialog(form), sRefer(sRef), nNumVar(NNum)
{
    setObjectName(QStringLiteral("FormSelRef"));
    setWindowTitle(Tr("Referencia"));
    PonerFondoDialogo(this);
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    EditRef = Edit(this, "EditRef");
    EditRef->setReadOnly(true);
    btnBorrar = Boton(this, "btnBorrar", QStringLiteral("X"));
    btnBorrar->setToolTip(Tr("Eliminar"));
    arriba->addWidget(EditRef, 1);
    arriba->addWidget(btnBorrar);
    raiz->addLayout(arriba);

    auto* g = new QGridLayout;
    // Current grid row. The last widget placed in a row carries the f++, so a widget added to a
    // row must go before that one.
    int f = 0;
    RadioVar = Radio(this, "RadioVar", Tr("Valor de respuesta"));
    RadioVarCod = Radio(this, "RadioVarCod", Tr("Etiqueta de campo respuesta"));
    RadioUlt = Radio(this, "RadioUlt", Tr("Etiqueta último de campo respuesta"));
    // One combo serves the three field options; ListarCampos refills it with the fields that suit
    // the checked one.
    ComboVar = Combo(this, "ComboVar");
    g->addWidget(RadioVar, f, 0);
    g->addWidget(ComboVar, f++, 1, 1, 3);
    g->addWidget(RadioVarCod, f++, 0);
    g->addWidget(RadioUlt, f++, 0);
    RadioExpr = Radio(this, "RadioExpr", Tr("Expresión aritmética"));
    EditExpAri = Edit(this, "EditExpAri");
    btnCalAri = Boton(this, "btnCalAri", QStringLiteral("..."));
    btnPasarExpr = Boton(this, "btnPasarExpr", QStringLiteral(">"));
    g->addWidget(RadioExpr, f, 0);
    g->addWidget(EditExpAri, f, 1);
    g->addWidget(btnCalAri, f, 2);
    g->addWidget(btnPasarExpr, f++, 3);
    RadioCuota = Radio(this, "RadioCuota", Tr("Enlazar valor real de cuota"));
    RadioCuotaTeor = Radio(this, "RadioCuotaTeor", Tr("Enlazar valor teórico de cuota"));
    ComboCuota = Combo(this, "ComboCuota");
    ComboCuota->setToolTip(Tr("Seleccione la cuota de la cual desea cargar el valor real"));
    BtnPasarCuota = Boton(this, "BtnPasarCuota", QStringLiteral(">"));
    g->addWidget(RadioCuota, f, 0);
    g->addWidget(ComboCuota, f, 1);
    g->addWidget(BtnPasarCuota, f++, 3);
    g->addWidget(RadioCuotaTeor, f++, 0);
    RadioEnlace = Radio(this, "RadioEnlace", Tr("Enlace con tabla auxiliar de campo"));
    EditEnlace = Edit(this, "EditEnlace");
    EditEnlace->setToolTip(Tr("Escriba el nombre del campo de la tabla auxiliar"));
    // setText moves the cursor to the end, so the position is saved and put back to allow typing
    // in the middle of the name. textEdited is emitted only for the user's edits, so this setText
    // does not call the lambda again.
    connect(EditEnlace, &QLineEdit::textEdited, this, [this](const QString& s) {
        const int c = EditEnlace->cursorPosition();
        EditEnlace->setText(s.toUpper());
        EditEnlace->setCursorPosition(c);
    });
    BtnPasarEnlace = Boton(this, "BtnPasarEnlace", QStringLiteral(">"));
    g->addWidget(RadioEnlace, f, 0);
    g->addWidget(EditEnlace, f, 1);
    g->addWidget(BtnPasarEnlace, f++, 3);
    RadioAcumVal = Radio(this, "RadioAcumVal", Tr("Unión de valores"));
    RadioAcumEti = Radio(this, "RadioAcumEti", Tr("Unión de etiquetas"));
    EditAcum = Edit(this, "EditAcum");
    btnSelListaVars = Boton(this, "btnSelListaVars", QStringLiteral("..."));
    BtnPasarAcum = Boton(this, "BtnPasarAcum", QStringLiteral(">"));
    g->addWidget(RadioAcumVal, f, 0);
    g->addWidget(EditAcum, f, 1);
    g->addWidget(btnSelListaVars, f, 2);
    g->addWidget(BtnPasarAcum, f++, 3);
    g->addWidget(RadioAcumEti, f++, 0);
    RadioListVal = Radio(this, "RadioListVal", Tr("Lista de valores"));
    EditValMinimo = Edit(this, "EditValMinimo");
    EditValMaximo = Edit(this, "EditValMaximo");
    Editnumvalores = Edit(this, "Editnumvalores");
    BtnPasarListaVal = Boton(this, "BtnPasarListaVal", QStringLiteral(">"));
    auto* lista = new QHBoxLayout;
    for (auto [sTexto, e] : {std::pair{Tr("Valor mínimo"), EditValMinimo}, std::pair{Tr("Valor máximo"), EditValMaximo},
                             std::pair{Tr("Nº de valores a selecionar"), Editnumvalores}}) {
        lista->addWidget(new QLabel(sTexto, this));
        lista->addWidget(e);
    }
    g->addWidget(RadioListVal, f, 0);
    g->addLayout(lista, f, 1, 1, 2);
    g->addWidget(BtnPasarListaVal, f++, 3);
    RadioEvalSel = Radio(this, "RadioEvalSel", Tr("Evaluar y seleccionar"));
    ComboEvalsel = Combo(this, "ComboEvalsel");
    EditNumValoresSel = Edit(this, "EditNumValoresSel");
    BtnPasarEvalSel = Boton(this, "BtnPasarEvalSel", QStringLiteral(">"));
    auto* eval = new QHBoxLayout;
    eval->addWidget(new QLabel(Tr("Variable"), this));
    eval->addWidget(ComboEvalsel, 1);
    eval->addWidget(new QLabel(Tr("Nº de valores a selecionar"), this));
    eval->addWidget(EditNumValoresSel);
    g->addWidget(RadioEvalSel, f, 0);
    g->addLayout(eval, f, 1, 1, 2);
    g->addWidget(BtnPasarEvalSel, f++, 3);
    RadioTab = Radio(this, "RadioTab", Tr("Tablas de base de datos"));
    ComboTab = Combo(this, "ComboTab");
    ComboCampo = Combo(this, "ComboCampo");
    btnInsertar = Boton(this, "btnInsertar", QStringLiteral(">"));
    auto* tab = new QHBoxLayout;
    tab->addWidget(ComboTab, 1);
    tab->addWidget(new QLabel(Tr("Selección"), this));
    tab->addWidget(new QLabel(Tr("Campo resultado"), this));
    tab->addWidget(ComboCampo, 1);
    g->addWidget(RadioTab, f, 0);
    g->addLayout(tab, f, 1, 1, 2);
    g->addWidget(btnInsertar, f++, 3);
    raiz->addLayout(g);
    gridTab = new TAdvStringGrid(this);
    gridTab->setObjectName(QStringLiteral("gridTab"));
    // Cells are addressed as (column, row). Column 0 holds the titles and each further column is
    // one field of the table: row 0 its name, row 1 the operator, row 2 the value.
    gridTab->SetFixedCols(1);
    gridTab->SetFixedRows(0);
    gridTab->SetColCount(2);
    gridTab->SetRowCount(3);
    gridTab->SetCells(0, 0, Tr("Campos"));
    gridTab->SetCells(0, 1, Tr("Operación"));
    gridTab->SetCells(0, 2, Tr("Valores"));
    gridTab->setMinimumHeight(100);
    raiz->addWidget(gridTab);
    edicion = new TEdicionGrid(this);
    param.tipo = TTipoGrid::Elementos;
    param.fNumerar = false;
    // Saving a cell rebuilds the whole reference from the grid, so the box follows the conditions
    // without pressing btnInsertar.
    param.fnAlGuardar = [this](int, int) { PonerCaja(ConstruirRefTabla()); };
    edicion->AnadirGrid(gridTab, param, this);

    auto* pie = new QHBoxLayout;
    btnAyuda = Boton(this, "btnAyuda", QStringLiteral("?"));
    btnAyuda->setToolTip(Tr("Ayuda"));
    pie->addWidget(btnAyuda);
    pie->addStretch();
    btnAceptar = Boton(this, "btnAceptar", Tr("&Aceptar"));
    btnCancelar = Boton(this, "btnCancelar", Tr("&Cancelar"));
    pie->addWidget(btnAceptar);
    pie->addWidget(btnCancelar);
    raiz->addLayout(pie);

    // Same pairs as in OpcionMarcada. A new option must go into both lists: here so that its click
    // is handled, there so that it is found when writing and accepting.
    const std::pair<QRadioButton*, TOpcionRef> radios[] = {
        {RadioVar, TOpcionRef::Var},         {RadioVarCod, TOpcionRef::Cod},       {RadioUlt, TOpcionRef::Ult},
        {RadioExpr, TOpcionRef::Expr},       {RadioCuota, TOpcionRef::Cuota},      {RadioCuotaTeor, TOpcionRef::CuotaTeor},
        {RadioEnlace, TOpcionRef::Enlace},   {RadioAcumVal, TOpcionRef::AcumVal},  {RadioAcumEti, TOpcionRef::AcumEti},
        {RadioListVal, TOpcionRef::ListVal}, {RadioEvalSel, TOpcionRef::EvalSel},  {RadioTab, TOpcionRef::Tabla}};
    for (const auto& par : radios) {
        const TOpcionRef o = par.second;
        // Connected to clicked, which setChecked does not emit; code that checks a button itself
        // must also call Opcion, as marcar does in Mostrar.
        connect(par.first, &QRadioButton::clicked, this, [this, o] { Opcion(o); });
    }
    // activated reports only the user's choices, so the setCurrentIndex calls in Mostrar do not
    // rewrite the box. The option is tested because ComboVar can stay enabled under options that
    // do not use it, such as the expression, whose text must not be replaced.
    connect(ComboVar, &QComboBox::activated, this, [this] {
        const TOpcionRef o = OpcionMarcada();
        if (o == TOpcionRef::Var || o == TOpcionRef::Cod || o == TOpcionRef::Ult) EscribirForma(o);
    });
    connect(ComboEvalsel, &QComboBox::activated, this, &TFormSelRef::Escribir);
    connect(ComboCuota, &QComboBox::activated, this, &TFormSelRef::Escribir);
    // The fields must be loaded before the text is built. Loading blanks the values, so choosing a
    // table empties the box until a condition has a value.
    connect(ComboTab, &QComboBox::activated, this, [this] {
        CargarCamposTabla();
        PonerCaja(ConstruirRefTabla());
    });
    connect(ComboCampo, &QComboBox::activated, this, [this] { PonerCaja(ConstruirRefTabla()); });
    connect(btnInsertar, &QPushButton::clicked, this, [this] { PonerCaja(ConstruirRefTabla()); });
    // Each button writes its own form; the quota and union ones that of the
    // checked option, the list and select ones only with theirs checked.
    connect(btnPasarExpr, &QPushButton::clicked, this, [this] { EscribirForma(TOpcionRef::Expr); });
    connect(BtnPasarEnlace, &QPushButton::clicked, this, [this] { EscribirForma(TOpcionRef::Enlace); });
    connect(BtnPasarCuota, &QPushButton::clicked, this, [this] {
        if (RadioCuota->isChecked()) EscribirForma(TOpcionRef::Cuota);
        else if (RadioCuotaTeor->isChecked()) EscribirForma(TOpcionRef::CuotaTeor);
    });
    connect(BtnPasarAcum, &QPushButton::clicked, this, [this] {
        if (RadioAcumVal->isChecked()) EscribirForma(TOpcionRef::AcumVal);
        else if (RadioAcumEti->isChecked()) EscribirForma(TOpcionRef::AcumEti);
    });
    connect(BtnPasarListaVal, &QPushButton::clicked, this, [this] {
        if (RadioListVal->isChecked()) EscribirForma(TOpcionRef::ListVal);
    });
    connect(BtnPasarEvalSel, &QPushButton::clicked, this, [this] {
        if (RadioEvalSel->isChecked()) EscribirForma(TOpcionRef::EvalSel);
    });
    // The map carries the expression to the calculator and brings it back under the same key. The
    // result goes only into EditExpAri; btnPasarExpr then writes it into the box.
    connect(btnCalAri, &QPushButton::clicked, this, [this] {
        QVariantMap p{{QStringLiteral("nNumVarDes"), -1}, {QStringLiteral("sTexEdi"), EditExpAri->text()}};
        if (AbrirDialogo(QStringLiteral("TformCalAri"), this, p) == QDialog::Accepted)
            EditExpAri->setText(p.value(QStringLiteral("sTexEdi")).toString());
    });
    connect(btnSelListaVars, &QPushButton::clicked, this, [this] {
        const TOpcionRef o = OpcionMarcada();
        if (o != TOpcionRef::AcumVal && o != TOpcionRef::AcumEti) return;
        const TVariableQue* v = DameVariable(nNumVar);
        // The list dialog filters its fields with these values: the type of the field being
        // edited, or tvNoDef if there is none, and "Val" or "Eti", which it compares literally.
        QVariantMap p{{QStringLiteral("sTexto"), EditAcum->text()},
                      {QStringLiteral("tipo"), int(v ? v->Tipo : tvNoDef)},
                      {QStringLiteral("tipoacum"), o == TOpcionRef::AcumVal ? QStringLiteral("Val") : QStringLiteral("Eti")}};
        if (AbrirDialogo(QStringLiteral("TFormSelListaVars"), this, p) == QDialog::Accepted) {
            EditAcum->setText(p.value(QStringLiteral("sTexto")).toString());
            // Unlike the calculator's result, the new list goes straight into the box.
            Escribir();
        }
    });
    // Clears only the resulting text; the option and its inputs stay, and its button can write the
    // text again.
    connect(btnBorrar, &QPushButton::clicked, this, [this] { EditRef->clear(); });
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10136); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [] { MostrarAyuda(10136); });
    connect(btnAceptar, &QPushButton::clicked, this, &TFormSelRef::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    Mostrar();
}

// Apart from btnBorrar's clear, text reaches the read-only box only through here.
void TFormSelRef::PonerCaja(const QString& s)
{
    EditRef->setText(s);
    EditRef->setCursorPosition(int(s.size()));
}

TOpcionRef TFormSelRef::OpcionMarcada() const
{
    const std::pair<QRadioButton*, TOpcionRef> radios[] = {
        {RadioVar, TOpcionRef::Var},         {RadioVarCod, TOpcionRef::Cod},       {RadioUlt, TOpcionRef::Ult},
        {RadioExpr, TOpcionRef::Expr},       {RadioCuota, TOpcionRef::Cuota},      {RadioCuotaTeor, TOpcionRef::CuotaTeor},
        {RadioEnlace, TOpcionRef::Enlace},   {RadioAcumVal, TOpcionRef::AcumVal},  {RadioAcumEti, TOpcionRef::AcumEti},
        {RadioListVal, TOpcionRef::ListVal}, {RadioEvalSel, TOpcionRef::EvalSel},  {RadioTab, TOpcionRef::Tabla}};
    for (auto [r, o] : radios)
        if (r->isChecked()) return o;
    // Reached only with no radio button checked; EscribirForma then leaves the box alone.
    return TOpcionRef::Otra;
}

// Empty while nothing is chosen, which EscribirForma uses to avoid writing "VAR()".
QString TFormSelRef::Campo() const { return ComboVar->currentIndex() >= 0 ? ComboVar->currentText() : QString(); }

void TFormSelRef::ActivarTabla(bool f)
{
    ComboTab->setEnabled(f);
    ComboCampo->setEnabled(f);
    btnInsertar->setEnabled(f);
    gridTab->setEnabled(f);
}

// Refills ComboVar for one of the three field options: Cod takes only fields with codes, Ult only
// tvMul fields, Var every field found. The previous choice is lost on each call.
void TFormSelRef::ListarCampos(TOpcionRef o)
{
    ComboVar->clear();
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariableQue* v = DameVariable(i);
        if (!v || (o == TOpcionRef::Cod && v->Codigos->Count() == 0) || (o == TOpcionRef::Ult && v->Tipo != tvMul))
            continue;
        ComboVar->addItem(v->sNomVar);
    }
    // QComboBox selects the first item added to an empty list by itself. Undoing that makes the
    // user choose, and nothing is written until then.
    ComboVar->setCurrentIndex(-1);
    ComboVar->setEnabled(true);
}

// The item text is the quota's condition, and EscribirForma copies it as it is into CUOTA(...) or
// CUOTATEORICA(...). The first quota ends up selected after each refill, so switching between the
// real and the theoretical value goes back to it.
void TFormSelRef::ListarCuotas()
{
    ComboCuota->clear();
    for (int i = 0; i < NumCuotas(); ++i) ComboCuota->addItem(DameCondicionCuota(i));
    ComboCuota->setCurrentIndex(ComboCuota->count() > 0 ? 0 : -1);
}

// Works in two stages: first it enables the options that the study and the type of field nNumVar
// allow, then it recognises sRefer and loads it into its option. Meant to run once, from the
// constructor, since ComboTab is filled without being cleared.
void TFormSelRef::Mostrar()
{
    const TEstudioQue* e = DameEstudio();
    const bool fCampos = NumVariables() > 0;
    ComboVar->setEnabled(fCampos);
    RadioVar->setEnabled(fCampos);
    RadioVar->setChecked(true);
    if (e)
        for (const auto& t : e->ListTablasXML) ComboTab->addItem(t->sNombre);
    ComboTab->setCurrentIndex(-1);   // no table chosen yet
    const bool fTablas = ComboTab->count() > 0;
    RadioTab->setEnabled(fTablas);
    ActivarTabla(false);
    gridTab->setEnabled(fTablas);
    // These six start disabled and are enabled below only for a suitable field type, so they stay
    // off if nNumVar gives no field.
    for (QWidget* w : {static_cast<QWidget*>(RadioAcumVal), static_cast<QWidget*>(RadioAcumEti),
                       static_cast<QWidget*>(RadioCuota), static_cast<QWidget*>(RadioCuotaTeor),
                       static_cast<QWidget*>(RadioListVal), static_cast<QWidget*>(RadioEvalSel)})
        w->setEnabled(false);
    RadioEnlace->setEnabled(true);
    if (const TVariableQue* v = DameVariable(nNumVar)) {
        // Quota values are offered only for a tvNumMet field in a study with two or more quotas.
        if (v->Tipo == tvNumMet && NumCuotas() >= 2) {
            RadioCuota->setEnabled(true);
            RadioCuotaTeor->setEnabled(true);
        }
        // A tvMul field can take unions of values, lists of values and evaluated selections. A
        // tvAlf field can take unions of values or of labels, and the label of a field.
        // CompruebaAcum applies the same types to the two unions, so both places must change
        // together.
        if (v->Tipo == tvMul) {
            RadioAcumVal->setEnabled(true);
            RadioListVal->setEnabled(true);
            RadioEvalSel->setEnabled(true);
        }
        if (v->Tipo == tvAlf) {
            RadioAcumVal->setEnabled(true);
            RadioAcumEti->setEnabled(true);
        }
        RadioVarCod->setEnabled(v->Tipo == tvAlf);
    }

    const TReconocimientoRef r = ReconocerReferencia(sRefer);
    const QString sCaption = windowTitle();
    // Calls Opcion by hand because setChecked emits no clicked signal. It must come before the
    // inputs are set: Opcion clears and refills the combos, which would drop a choice made
    // earlier. It may also overwrite the box, which is why sRefer is put back at the end.
    const auto marcar = [this](QRadioButton* b, TOpcionRef o) {
        b->setChecked(true);
        Opcion(o);
    };
    switch (r.opcion) {
    // A text that fits no option is shown as it came, without calling Opcion.
    case TOpcionRef::Otra: PonerCaja(sRefer); return;
    case TOpcionRef::Var:
    case TOpcionRef::Cod:
    case TOpcionRef::Ult:
        marcar(r.opcion == TOpcionRef::Var ? RadioVar : r.opcion == TOpcionRef::Cod ? RadioVarCod : RadioUlt, r.opcion);
        if (!r.valores.isEmpty()) ComboVar->setCurrentIndex(ComboVar->findText(r.valores[0], Qt::MatchFixedString));
        break;
    case TOpcionRef::Enlace:
        marcar(RadioEnlace, r.opcion);
        EditEnlace->setText(r.valores.value(0));
        break;
    case TOpcionRef::Tabla:
        marcar(RadioTab, r.opcion);
        // A table reference that is not valid is not kept: the box is left empty and no table is
        // chosen.
        if (!r.fValida) {
            PonerCaja(QString());
            return;
        }
        sRefer = r.valores[0];
        // DameTablaRef and the calls after it take no reference; they answer from the one parsed
        // last. Nothing that parses another may come between ReconocerReferencia and the end of
        // this case.
        ComboTab->setCurrentIndex(ComboTab->findText(DameTablaRef(), Qt::MatchFixedString));
        CargarCamposTabla();
        // The columns and ComboCampo exist only after CargarCamposTabla, so the result field is
        // looked up after it. If the name is not found, the first field is taken.
        ComboCampo->setCurrentIndex(std::max(0, ComboCampo->findText(DameCampoRef(), Qt::MatchFixedString)));
        for (int i = 0; i < NumCamposRef(); ++i)
            for (int c = 1; c < gridTab->ColCount(); ++c)
                if (gridTab->Cells(c, 0).compare(DameCampoClaveRef(i), Qt::CaseInsensitive) == 0) {
                    gridTab->SetCells(c, 2, DameValorClaveRef(i));
                    break;
                }
        break;
    case TOpcionRef::Cuota:
    case TOpcionRef::CuotaTeor:
        marcar(r.opcion == TOpcionRef::Cuota ? RadioCuota : RadioCuotaTeor, r.opcion);
        // This search is exact and case-sensitive, unlike the ones for fields and tables, which
        // ignore case. A quota that is not found leaves the combo with no choice.
        ComboCuota->setCurrentIndex(ComboCuota->findText(r.valores.value(0)));
        break;
    case TOpcionRef::Expr:
        marcar(RadioExpr, r.opcion);
        EditExpAri->setText(r.valores.value(0));
        break;
    case TOpcionRef::AcumVal:
    case TOpcionRef::AcumEti:
        marcar(r.opcion == TOpcionRef::AcumVal ? RadioAcumVal : RadioAcumEti, r.opcion);
        EditAcum->setText(r.valores.value(0));
        break;
    case TOpcionRef::ListVal:
        marcar(RadioListVal, r.opcion);
        // An invalid one is not shown: the box keeps what the option wrote.
        if (!r.fValida) {
            MostrarMensajeAviso(r.sMensaje, sCaption);
            return;
        }
        EditValMinimo->setText(r.valores[0]);
        EditValMaximo->setText(r.valores[1]);
        Editnumvalores->setText(r.valores[2]);
        break;
    case TOpcionRef::EvalSel:
        marcar(RadioEvalSel, r.opcion);
        // As with the list of values, the warning leaves the box with what Opcion wrote, here
        // "EVAL_SEL(;)" since both inputs are still blank.
        if (!r.fValida) {
            MostrarMensajeAviso(r.sMensaje, sCaption);
            return;
        }
        ComboEvalsel->setCurrentIndex(ComboEvalsel->findText(r.valores[0], Qt::MatchFixedString));
        EditNumValoresSel->setText(r.valores[1]);
        break;
    }
    // Puts back the reference received, because Opcion may have replaced it with a form built from
    // inputs not yet filled.
    PonerCaja(sRefer);
}

// Switches the dialog to option o: enables its inputs, disables those of most others, fills its
// combos and then writes its form. The filling has to come first, as Escribir reads the combos.
// Escribir uses the checked radio button and not o, so that button must already be checked.
void TFormSelRef::Opcion(TOpcionRef o)
{
    ActivarTabla(o == TOpcionRef::Tabla);
    // ListarCampos enables it again when a field option is chosen.
    if (o == TOpcionRef::Tabla) ComboVar->setEnabled(false);
    EditExpAri->setEnabled(o == TOpcionRef::Expr);
    EditAcum->setEnabled(o == TOpcionRef::AcumVal || o == TOpcionRef::AcumEti);
    for (QLineEdit* e : {EditValMinimo, EditValMaximo, Editnumvalores}) e->setEnabled(o == TOpcionRef::ListVal);
    ComboEvalsel->setEnabled(o == TOpcionRef::EvalSel);
    EditNumValoresSel->setEnabled(o == TOpcionRef::EvalSel);
    ComboCuota->setEnabled(o == TOpcionRef::Cuota || o == TOpcionRef::CuotaTeor);
    switch (o) {
    case TOpcionRef::Var:
    case TOpcionRef::Cod:
    case TOpcionRef::Ult: ListarCampos(o); break;
    case TOpcionRef::Expr:
        // Gives a complete expression from the start: the box gets "EXP(0)" and not "EXP()". An
        // expression already typed is kept.
        if (EditExpAri->text().isEmpty()) EditExpAri->setText(QStringLiteral("0"));
        break;
    case TOpcionRef::Cuota:
    case TOpcionRef::CuotaTeor:
    case TOpcionRef::Enlace: ListarCuotas(); break;
    case TOpcionRef::EvalSel:
        ComboEvalsel->clear();
        for (int i = 0; i < NumVariables(); ++i)
            if (const TVariableQue* v = DameVariable(i); v && v->Tipo == tvMul) ComboEvalsel->addItem(v->sNomVar);
        // No field is preselected, so the form starts with an empty name before the ";".
        ComboEvalsel->setCurrentIndex(-1);
        break;
    case TOpcionRef::Tabla:
        // Reloading sets the operators back to "=" and blanks the values, so conditions typed
        // before are lost when the option is clicked again.
        if (ComboTab->currentIndex() >= 0) CargarCamposTabla();
        break;
    default: break;
    }
    // The auxiliary-table option runs the quota handling: it writes no form.
    if (o != TOpcionRef::Enlace) Escribir();
}

void TFormSelRef::Escribir() { EscribirForma(OpcionMarcada()); }

// Writes the form of o from its inputs without checking them; the checks are left to Aceptar. With
// no field or no table chosen it returns and the box keeps its text. For example, a minimum of 1,
// a maximum of 10 and 3 values give "LISTAVAL(1;10;3)".
void TFormSelRef::EscribirForma(TOpcionRef o)
{
    QString s = EditRef->text();
    switch (o) {
    case TOpcionRef::Var:
    case TOpcionRef::Cod:
    case TOpcionRef::Ult:
        if (Campo().isEmpty()) return;
        s = QLatin1String(o == TOpcionRef::Var ? "VAR(" : o == TOpcionRef::Cod ? "COD(" : "ULT(") + Campo() + u')';
        break;
    case TOpcionRef::Expr: s = QStringLiteral("EXP(") + EditExpAri->text() + u')'; break;
    // Quotas are functions inside an expression, so the text closes two brackets: a condition C
    // gives "EXP(CUOTA(C))".
    case TOpcionRef::Cuota: s = QStringLiteral("EXP(CUOTA(") + ComboCuota->currentText() + QStringLiteral("))"); break;
    case TOpcionRef::CuotaTeor:
        s = QStringLiteral("EXP(CUOTATEORICA(") + ComboCuota->currentText() + QStringLiteral("))");
        break;
    case TOpcionRef::Enlace: s = QStringLiteral("TABAUX(") + EditEnlace->text() + u')'; break;
    case TOpcionRef::AcumVal: s = QStringLiteral("ACUMVAL(") + EditAcum->text() + u')'; break;
    case TOpcionRef::AcumEti: s = QStringLiteral("ACUMETI(") + EditAcum->text() + u')'; break;
    case TOpcionRef::ListVal:
        s = QStringLiteral("LISTAVAL(") + EditValMinimo->text() + u';' + EditValMaximo->text() + u';' +
            Editnumvalores->text() + u')';
        break;
    case TOpcionRef::EvalSel:
        s = QStringLiteral("EVAL_SEL(") + ComboEvalsel->currentText() + u';' + EditNumValoresSel->text() + u')';
        break;
    case TOpcionRef::Tabla:
        if (ComboTab->currentIndex() < 0) return;
        s = ConstruirRefTabla();
        break;
    case TOpcionRef::Otra: return;
    }
    PonerCaja(s);
}

// Rebuilds the result combo and the condition grid for the table in ComboTab. A table with 3
// fields gives 4 columns, the first for the titles. If the table is not found, only the title
// column is left and no result field is selected.
void TFormSelRef::CargarCamposTabla()
{
    const TTablaXML* t = DameTablaXMLNom(ComboTab->currentText());
    const QStringList sl = t ? t->slCampos : QStringList();
    ComboCampo->clear();
    ComboCampo->addItems(sl);
    ComboCampo->setCurrentIndex(sl.isEmpty() ? -1 : 0);
    gridTab->SetColCount(int(sl.size()) + 1);
    gridTab->SetCells(0, 0, Tr("Campos"));
    gridTab->SetCells(0, 1, Tr("Operación"));
    gridTab->SetCells(0, 2, Tr("Valores"));
    TParamGrid* p = edicion->Param(gridTab);
    // The editors are kept by column, so those of the previous table are removed first; it may
    // have had more columns than this one.
    if (p) p->editores.clear();
    for (int c = 1; c <= sl.size(); ++c) {
        gridTab->SetCells(c, 0, sl[c - 1]);
        gridTab->SetCells(c, 1, QStringLiteral("="));
        gridTab->SetCells(c, 2, QString());
        if (p) p->editores[c] = TEditorColumna::Texto();
    }
}

// Joins the grid's conditions into one reference. With table T, A = 1, B <> 2 and result field C
// it gives "TABLE(T[A=1,B<>2].C)".
QString TFormSelRef::ConstruirRefTabla() const
{
    QString sPares;
    for (int c = 1; c < gridTab->ColCount(); ++c) {
        const QString sOp = gridTab->Cells(c, 1), sValor = gridTab->Cells(c, 2);
        // A column counts only with one of these four operators and a value; the others are left
        // out without a message.
        if ((sOp == u'=' || sOp == u'>' || sOp == u'<' || sOp == QLatin1String("<>")) && !sValor.isEmpty())
            sPares += gridTab->Cells(c, 0) + sOp + sValor + u',';
    }
    // With no condition there is no reference: the callers then put an empty text in the box. This
    // test also ensures there is a final comma for chop to remove.
    if (sPares.isEmpty()) return QString();
    sPares.chop(1);
    return QStringLiteral("TABLE(") + ComboTab->currentText() + u'[' + sPares + QStringLiteral("].") +
           ComboCampo->currentText() + u')';
}

// Checks a union's text in the box: the type of the field that receives it, then each name in it.
// Both "ACUMVAL(" and "ACUMETI(" are 8 characters long, so the same length serves to compare the
// key and to skip it.
bool TFormSelRef::CompruebaAcum(const QString& sCadena, int nNumV)
{
    const QString sTitulo = Tr("Acumulación de campos");
    const QString sClave = sCadena.left(8).toUpper();
    const TVariableQue* v = DameVariable(nNumV);
    const TTipoVar t = v ? v->Tipo : tvNoDef;
    if ((sClave == QLatin1String("ACUMVAL(") && t != tvMul && t != tvAlf) ||
        (sClave == QLatin1String("ACUMETI(") && t != tvAlf)) {
        MostrarMensajeAviso(Tr("No es una referencia válida"), sTitulo);
        return false;
    }
    // split keeps empty parts, so an empty list or a doubled ";" is also looked up as a name. The
    // first name not found is reported and ends the check.
    for (const QString& s : EntreClaveYFinal(sCadena, 8).split(u';'))
        if (BuscaVariable(s) < 0) {
            MostrarMensajeAviso(s + u':' + Tr("Variable inexistente"), sTitulo);
            return false;
        }
    return true;
}

// Checks the checked option and returns false after a warning, which keeps the dialog open. The
// order matters: the cell editor is closed first, and the unions are rewritten before
// CompruebaAcum reads them from the box. The field options and Otra have no check here.
bool TFormSelRef::Aceptar()
{
    // A cell still being edited has not been saved to the grid, and it is the saving that rebuilds
    // the box read below.
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    const QString sCaption = windowTitle();
    const TOpcionRef o = OpcionMarcada();
    if (o == TOpcionRef::Tabla) {
        // AnalizarReferencia gets a copy, so whatever it does to its argument does not reach the
        // box.
        QString sCopia = EditRef->text();
        if (!AnalizarReferencia(sCopia)) {
            MostrarMensajeAviso(Tr("No es una referencia válida"), sCaption);
            return false;
        }
    }
    if (o == TOpcionRef::Expr) {
        const QString s = EditRef->text();
        // The evaluator gets only the inside of EXP(...), or the whole text if it lacks that key.
        // "EXP(0)" is tested as "RESULT:=0;". The value in d is not used; only whether the
        // evaluation succeeds counts.
        const QString sExp = s.startsWith(QLatin1String("EXP(")) ? EntreClaveYFinal(s, 4) : s;
        double d = 0;
        if (!EvaluaExpAri(QStringLiteral("RESULT:=") + sExp + u';', d)) {
            MostrarMensajeAviso(Tr("Expresión incorrecta"), Tr("Expresión"));
            EditExpAri->setFocus();
            return false;
        }
    }
    // Takes in what was typed or chosen without pressing the ">" button.
    if (o == TOpcionRef::AcumVal || o == TOpcionRef::AcumEti || o == TOpcionRef::Cuota || o == TOpcionRef::CuotaTeor)
        Escribir();
    if (o == TOpcionRef::ListVal) {
        const QString sMensaje = MensajeListaValores(EditValMinimo->text(), EditValMaximo->text(), Editnumvalores->text());
        if (!sMensaje.isEmpty()) {
            MostrarMensajeAviso(sMensaje, sCaption);
            return false;
        }
    }
    // Reads the box, not EditAcum, so it relies on the Escribir call above.
    if ((o == TOpcionRef::AcumVal || o == TOpcionRef::AcumEti) && !CompruebaAcum(EditRef->text(), nNumVar)) {
        EditAcum->setFocus();
        return false;
    }
    // Opcion writes no form for this option, so the text is made here even if its button was never
    // pressed. A name of only blanks is rejected.
    if (o == TOpcionRef::Enlace) {
        if (EditEnlace->text().trimmed().isEmpty()) {
            MostrarMensajeAviso(Tr("No ha especificado el campo que desea seleccionar"), sCaption);
            return false;
        }
        PonerCaja(QStringLiteral("TABAUX(") + EditEnlace->text() + u')');
    }
    if (o == TOpcionRef::ListVal) {
        // n only receives the converted numbers; what matters is that the three texts can be read
        // as integers.
        qint64 n = 0;
        if (!EnteroRef(EditValMinimo->text(), n) || !EnteroRef(EditValMaximo->text(), n) || !EnteroRef(Editnumvalores->text(), n)) {
            MostrarMensajeAviso(Tr("Los valores no se encuentran correctamente definidos."), sCaption);
            return false;
        }
    }
    return true;
}

void TFormSelRef::btnAceptarClick()
{
    if (Aceptar()) accept();
}
