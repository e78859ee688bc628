/*
 * Edits the default values of fields, videos, sounds and images as rows of a value and its
 * condition, with extra columns for the study's other languages. Cargar shows the values of the
 * first owner, and ComprobarFila checks a row and may rewrite its value. Escribir replaces the
 * values of each owner found in ilVars, so a multiple selection ends with the same rows
 * everywhere. The language numbers that Cargar puts in the header row tell Escribir where each
 * text belongs.
 */
#include "dialogs/logic/FRValDefVar.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"

#include "checking/ValidaExpresion.h"
#include "common/Mensajes.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "editing/ReferenciasValDef.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Only values that begin with one of these two calls are kept per language. The test is strict on
// case and on the first character, so a leading blank makes it fail.
bool PorIdioma(const QString& s)
{
    return s.startsWith(QLatin1String("TEXTO(")) || s.startsWith(QLatin1String("CONCATENAR("));
}

}   // namespace

TListaPropia<TValDefQue>* TFormValDefVar::ValoresDe(int nNum, const QString& sTipo)
{
    // Returns the owner's own list, not a copy. Null means a missing owner or an unknown type, and
    // Escribir skips such owners.
    if (sTipo == QLatin1String("var")) {
        TVariableQue* v = DameVariable(nNum);
        return v ? &v->ValDefs : nullptr;
    }
    if (sTipo == QLatin1String("vid")) {
        TVideo* v = DameVideoRegistro(nNum);
        return v ? &v->ValDefs : nullptr;
    }
    if (sTipo == QLatin1String("son")) {
        TSonido* s = DameSonidoRegistro(nNum);
        return s ? &s->ValDefs : nullptr;
    }
    if (sTipo == QLatin1String("img")) {
        TImagen* i = DameImagenRegistro(nNum);
        return i ? &i->ValDefs : nullptr;
    }
    return nullptr;
}

TFormValDefVar::TFormValDefVar(QWidget* formPadre, const QList<int>& ilVar, bool fExprAri, const QString& Tipo)
    : TFormListaLogica(formPadre, QStringLiteral("FormValDefVar")), SoyExprAri(fExprAri), sTipo(Tipo)
{
    ilVars = ilVar;
    nNumVarsLl = int(ilVars.size());
    fUnaVariable = nNumVarsLl == 1;
    nNumVar = nVariable = ilVars.isEmpty() ? -1 : ilVars.first();
    sTitMiss = Tr("Valores por defecto");
    setWindowTitle(sTitMiss);
    nAyuda = 10165;
    nColCondicion = 2;
    GroupBox1->setTitle(Tr("Valores por defecto"));
    lblAyuda->hide();
    btnRef = new QPushButton(Tr("Referencia"), this);
    btnRef->setObjectName(QStringLiteral("btnRef"));
    btnRef->setAutoDefault(false);
    // Without focus of its own, a click leaves the focus on the cell editor, whose open value
    // btnRefClick works on.
    btnRef->setFocusPolicy(Qt::NoFocus);
    btnRef->setEnabled(false);
    // Takes the first item of the layout around btnAyuda as the button row. If that item is not a
    // horizontal layout, btnRef is not inserted there.
    if (auto* barra = qobject_cast<QHBoxLayout*>(btnAyuda->parentWidget()->layout()->itemAt(0)->layout()))
        barra->insertWidget(4, btnRef);
    connect(btnRef, &QPushButton::clicked, this, &TFormValDefVar::btnRefClick);
    ChkRecal = new QCheckBox(Tr("Recalcular valores"), GroupBox1);
    ChkRecal->setObjectName(QStringLiteral("ChkRecal"));
    GroupBox1->layout()->addWidget(ChkRecal);
}

bool TFormValDefVar::Cargar()
{
    if (ilVars.isEmpty() || !ValoresDe(nNumVar, sTipo)) return false;
    QList<int> ilIdiomas;
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas)
            if (i->nIdioma != gEdicion.nIdiomaEdicion) ilIdiomas << i->nIdioma;
    // This is the number of the last language column, not a count of languages. Two other
    // languages give 4, for columns 3 and 4; with none it is 2 and the loop from 3 in Escribir
    // does nothing.
    nIdiomas = 2 + int(ilIdiomas.size());

    TParamGrid p;
    p.editores[1] = TEditorColumna::Texto(4096);
    p.editores[2] = TEditorColumna::Texto(4096);
    p.columnasClave = {1};
    // The condition travels with a trailing blank, which the paste trims away.
    p.copia.blancoDetras = {2};
    p.pegado.fRecortar = true;
    // The reference button is enabled only when the value column is opened, and saving a cell
    // disables it again.
    p.fnAlAbrir = [this](int c, int) {
        btnRef->setEnabled(c == 1);
        return true;
    };
    p.fnAlGuardar = [this](int, int) { btnRef->setEnabled(false); };
    PrepararGrid({Tr("Referencia"), Tr("Condición")}, int(ilIdiomas.size()), p);
    for (int i = 0; i < ilIdiomas.size(); ++i) grid->SetCells(3 + i, 0, QString::number(ilIdiomas[i]));

    // The test at the top of the method already proved that this list exists.
    const TListaPropia<TValDefQue>& l = *ValoresDe(nNumVar, sTipo);
    QList<QStringList> filas;
    for (int i = 0; i < l.Count(); ++i) {
        QString sValor;
        DameValDef(nNumVar, i, sTipo, sValor);
        QStringList fila{sValor, CondicionDeEs(l[i]->sCondicion)};
        // Texts are added in the order of ilIdiomas, the same as the header cells. A value without
        // language texts gives a row of two cells.
        if (Variable() && !l[i]->ilValDef.IsEmpty())
            for (int nIdioma : ilIdiomas) fila << l[i]->RetornaValdef(nIdioma);
        filas << fila;
    }
    CargarFilas(filas);
    if (Variable())
        if (const TVariableQue* v = DameVariable(nNumVar)) ChkRecal->setChecked(v->fRecalcular);
    ChkRecal->setVisible(Variable());
    return true;
}

bool TFormValDefVar::ComprobarFila(int r)
{
    if (!CondicionDeFilaCorrecta(r, 2, 1)) return false;
    QString sValor = grid->Cells(1, r);
    // Arithmetic values end here with their own check, so they skip the trimming and the
    // expression check below.
    if (SoyExprAri) return ValorAritmeticoCorrecto(sValor);
    sValor = sValor.trimmed();
    grid->SetCells(1, r, sValor);
    QStringList slErrores;
    ValidaExpresion(sValor, Variable() ? DameVariable(nNumVar) : nullptr, sTipo, slErrores);
    if (!slErrores.isEmpty()) {
        MostrarMensajeAviso(slErrores.first(), windowTitle());
        return false;
    }
    // Written a second time so that the grid gets sValor as the check leaves it. On an error the
    // trimmed text stays in the cell.
    grid->SetCells(1, r, sValor);
    return true;
}

void TFormValDefVar::Escribir()
{
    for (int nOwner : ilVars) {
        TListaPropia<TValDefQue>* l = ValoresDe(nOwner, sTipo);
        if (!l) continue;
        l->Clear();
        // Declared per owner, so one owner's base is not used for the next, and outside the row
        // loop because pRef points to it. Row 1 is added with a null pRef.
        QByteArray base;
        const QByteArray* pRef = nullptr;
        for (int r = 1; r <= NumFilas(); ++r) {
            const QString sValor = grid->Cells(1, r);
            NuevoValDef(nOwner, sValor, CondicionAEs(grid->Cells(2, r)), sTipo, pRef);
            // Last needs an entry, and the list is still empty if NuevoValDef added none.
            if (l->IsEmpty()) continue;
            TValDefQue& d = *l->Last();
            // The first row's compiled condition is the base of the later rows (fields only).
            if (r == 1 && Variable())
                if (const QByteArray* p = CodigoReferencia(d)) {
                    base = *p;
                    pRef = &base;
                }
            if (Variable() && PorIdioma(sValor))
                for (int c = 3; c <= nIdiomas; ++c) {
                    const QString s = grid->Cells(c, r);
                    // Both the main value and the language text must be per-language calls. If the
                    // main value is a plain 5, the texts in its language columns are not stored.
                    if (!s.isEmpty() && PorIdioma(s)) d.GuardaValdef(grid->Cells(c, 0).toInt(), s);
                }
        }
        // A field left without default values gets fRecalcular set to true, whatever the check box
        // says.
        if (Variable())
            if (TVariableQue* v = DameVariable(nOwner)) v->fRecalcular = v->ValDefs.IsEmpty() || ChkRecal->isChecked();
    }
}

void TFormValDefVar::btnRefClick()
{
    EditarValorAbierto(SoyExprAri, nNumVar);
}

int TFormValDefVar::Create(QWidget* formPadre, const QList<int>& ilVar, bool& fAcep, bool fExprAri, const QString& Tipo)
{
    // Starts as false and becomes true only when the dialog ends with Accepted.
    fAcep = false;
    const int r = EjecutarListaLogica<TFormValDefVar>(formPadre, ilVar, fExprAri, Tipo);
    fAcep = r == QDialog::Accepted;
    return r;
}
