#include "dialogs/itemtables/FRValDefTabItems.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"

#include "checking/ValidaExpresion.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "editing/ReferenciasValDef.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TExpComp.h"
#include "model/TTablaItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace {

bool PorIdioma(const QString& s)
{
    return s.startsWith(QLatin1String("TEXTO(")) || s.startsWith(QLatin1String("CONCATENAR("));
}

}   // namespace

QString TextoCopiaValDef(const TAdvStringGrid& g, int nTop, int nBottom)
{
    // An empty cell travels as one blank, and a blank follows every value and condition.
    auto conBlanco = [](const QString& s) -> QString { return s.isEmpty() ? QStringLiteral("  ") : s + u' '; };
    QString s;
    for (int r = std::max(1, nTop); r <= std::min(nBottom, g.RowCount() - 1); ++r) {
        s += g.Cells(1, r);
        s += u'\t';
        s += conBlanco(g.Cells(2, r));
        s += u'\t';
        s += conBlanco(g.Cells(3, r));
        s += QStringLiteral("\r\n");
    }
    return s;
}

TFormValDefTabItems::TFormValDefTabItems(QWidget* formPadre, int nTabla, QStringList& slVar, bool& fAcep, bool fExprAri,
                                         const QString& Tipo)
    : TFormListaLogica(formPadre, QStringLiteral("FormValDefTabItems")), nTab(nTabla), sTipo(Tipo), SoyExprAri(fExprAri),
      ListaV(slVar)
{
    fAcep = false;
    gridCod = grid;
    grid->setObjectName(QStringLiteral("gridCod"));
    setWindowTitle(Tr("Valores por defecto"));
    sTitMiss = windowTitle();
    nAyuda = 10165;
    nColCondicion = 3;
    GroupBox1->setTitle(QString());
    lblAyuda->hide();
    btnRef = new QPushButton(Tr("Referencia"), this);
    btnRef->setObjectName(QStringLiteral("btnRef"));
    btnRef->setAutoDefault(false);
    btnRef->setFocusPolicy(Qt::NoFocus);
    btnRef->setEnabled(false);
    if (auto* barra = qobject_cast<QHBoxLayout*>(layout()->itemAt(0)->layout())) barra->insertWidget(4, btnRef);
    connect(btnRef, &QPushButton::clicked, this, &TFormValDefTabItems::btnRefClick);
    ChkRecal = new QCheckBox(Tr("Recalcular valores"), GroupBox1);
    ChkRecal->setObjectName(QStringLiteral("ChkRecal"));
    GroupBox1->layout()->addWidget(ChkRecal);
    disconnect(btnCopiar, nullptr, nullptr, nullptr);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormValDefTabItems::Copiar);
    disconnect(btnPegar, nullptr, nullptr, nullptr);
    connect(btnPegar, &QPushButton::clicked, this, &TFormValDefTabItems::Pegar);

    Cargar();
    if (EjecutarModal(*this) != QDialog::Accepted || !DameTablaItemsNum(nTab)) return;
    Guardar();
    fAcep = true;
}

void TFormValDefTabItems::Cargar()
{
    QList<int> ilIdiomas;
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas)
            if (i->nIdioma != gEdicion.nIdiomaEdicion) ilIdiomas << i->nIdioma;
    nIdiomas = 3 + int(ilIdiomas.size());
    indiceLista.clear();
    for (const QString& s : ListaV)
        if (!indiceLista.contains(s.toUpper())) indiceLista.insert(s.toUpper(), s);

    TParamGrid p;
    p.editores[1] = TEditorColumna::Lista(QStringLiteral("comboVar"));
    p.editores[1].fVaciaConserva = true;
    p.editores[2] = TEditorColumna::Texto(4096);
    p.editores[3] = TEditorColumna::Texto(4096);
    p.columnasClave = {1};
    p.columnasQuePrueban = {2, 3};
    p.nSubidaLista = 2;
    p.pegado.fRecortar = true;
    p.fAtajos = false;
    p.fnAlAbrir = [this](int c, int r) {
        nNumVar = VariableFila(r);
        btnRef->setEnabled(c == 2);
        // The drop-down shows the cell's item, none when the cell is empty.
        if (c == 1) comboVar->setCurrentIndex(-1);
        return true;
    };
    p.fnAlGuardar = [this](int, int) { btnRef->setEnabled(false); };
    comboVar = edicion->AnadirLista(QStringLiteral("comboVar"), ListaV, this);
    PrepararGrid({Tr("Variable"), Tr("Referencia"), Tr("Condición")}, int(ilIdiomas.size()), p);
    for (int i = 0; i < ilIdiomas.size(); ++i) grid->SetCells(4 + i, 0, QString::number(ilIdiomas[i]));
    const int anchos[] = {39, 166, 229, 348};
    for (int c = 0; c < 4; ++c) grid->SetColWidths(c, anchos[c]);
    resize(880, 460);
    connect(grid, &TAdvStringGrid::CopiarPedido, this, &TFormValDefTabItems::Copiar);
    connect(grid, &TAdvStringGrid::PegarPedido, this, &TFormValDefTabItems::Pegar);

    QList<QStringList> filas;
    const TTablaitems* t = DameTablaItemsNum(nTab);
    if (t)
        for (int j = 0; j < t->ListVarValdef.Count(); ++j) {
            const TVarTabItems& v = *t->ListVarValdef[j];
            for (int i = 0; i < v.ValDefs.Count(); ++i) {
                QString sValor, sCond;
                DameValDef(nTab, i, sTipo, sValor, j);
                DameCondicionValDef(nTab, i, sTipo, sCond, j);
                QStringList fila{v.sNombre, sValor, CondicionDeEs(sCond)};
                for (int nIdioma : ilIdiomas) fila << v.ValDefs[i]->RetornaValdef(nIdioma);
                filas << fila;
            }
        }
    CargarFilas(filas);
    ChkRecal->setChecked(t && t->fRecalcular);
}

void TFormValDefTabItems::SigCelda(int nIncCol, int nIncFil)
{
    GuardarEdit();
    edicion->SigCelda(grid, nIncCol, nIncFil);
}

void TFormValDefTabItems::Copiar()
{
    GuardarEdit();
    const TRectGrid sel = grid->Selection();
    TMisc::EscribirTextoPort(TextoCopiaValDef(*grid, sel.Top, sel.Bottom));
}

void TFormValDefTabItems::Pegar() { edicion->Pegar(grid); }

QString TFormValDefTabItems::NombreDeLista(const QString& s) const
{
    return s.isEmpty() ? QString() : indiceLista.value(s.toUpper());
}

int TFormValDefTabItems::VariableFila(int r) const
{
    const QString s = NombreDeLista(grid->Cells(1, r));
    return s.isEmpty() ? -1 : BuscaVariable(s);
}

bool TFormValDefTabItems::ComprobarFila(int r)
{
    const QString sCaption = windowTitle();
    if (NombreDeLista(grid->Cells(1, r)).isEmpty()) {
        MostrarMensajeAviso(Tr("Variable inexistente"), sCaption);
        AbrirEn(1, r);
        return false;
    }
    if (!CondicionDeFilaCorrecta(r, 3, 3)) return false;
    QString sValor = grid->Cells(2, r);
    if (SoyExprAri) return ValorAritmeticoCorrecto(sValor);
    QStringList slErrores;
    const int nVar = VariableFila(r);
    ValidaExpresion(sValor, nVar >= 0 ? DameVariable(nVar) : nullptr, sTipo, slErrores);
    if (!slErrores.isEmpty()) {
        MostrarMensajeAviso(slErrores.first(), sCaption);
        return false;
    }
    grid->SetCells(2, r, sValor);
    return true;
}

void TFormValDefTabItems::Guardar()
{
    TTablaitems* t = DameTablaItemsNum(nTab);
    if (!t) return;
    t->ListVarValdef.Clear();
    const int nFilas = NumFilas();
    // The names used, in the question's order and spelling.
    QSet<QString> usados;
    for (int r = 1; r <= nFilas; ++r) usados.insert(grid->Cells(1, r).toUpper());
    QStringList quedan;
    for (const QString& s : ListaV)
        if (usados.contains(s.toUpper())) quedan << s;
    ListaV = quedan;
    QHash<QString, int> entrada;
    for (const QString& s : ListaV) {
        auto v = std::make_unique<TVarTabItems>();
        v->sNombre = s;
        if (!entrada.contains(s.toUpper())) entrada.insert(s.toUpper(), t->ListVarValdef.Count());
        t->ListVarValdef.Add(std::move(v));
    }
    // The first row's code is the base of the later rows' codes.
    QByteArray base;
    const QByteArray* pRef = nullptr;
    for (int r = 1; r <= nFilas; ++r) {
        const int j = entrada.value(grid->Cells(1, r).toUpper(), -1);
        if (j < 0) continue;
        const QString sValor = grid->Cells(2, r);
        NuevoValDef(nTab, sValor, CondicionAEs(grid->Cells(3, r)), sTipo, pRef, j);
        TListaPropia<TValDefQue>& l = t->ListVarValdef[j]->ValDefs;
        if (l.IsEmpty()) continue;
        TValDefQue& d = *l.Last();
        if (r == 1)
            if (const QByteArray* p = CodigoReferencia(d)) {
                base = *p;
                pRef = &base;
            }
        if (PorIdioma(sValor))
            for (int c = 4; c <= nIdiomas; ++c) {
                const QString s = grid->Cells(c, r);
                if (!s.isEmpty() && PorIdioma(s)) d.GuardaValdef(grid->Cells(c, 0).toInt(), s);
            }
    }
    t->fRecalcular = t->ListVarValdef.IsEmpty() || ChkRecal->isChecked();
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

void TFormValDefTabItems::btnRefClick()
{
    if (!EditorTexto() || !edicion->EditorAbierto()) return;
    nNumVar = VariableFila(grid->Row());
    EditarValorAbierto(SoyExprAri, nNumVar);
}
