#include "dialogs/itemtables/FROrdTabItems.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "model/TEstudioQue.h"
#include "model/TExpComp.h"
#include "model/TTablaItems.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

TFormOrdTabitems::TFormOrdTabitems(QWidget* formPadre, int nTextos, int nGrupos, int Tabla, TSubTablaitems* subtabla)
    : TFormListaLogica(formPadre, QStringLiteral("FormOrdTabitems")), Subtab(subtabla), nTab(Tabla), nGrp(nGrupos),
      nTxt(nTextos)
{
    gridcod = grid;
    grid->setObjectName(QStringLiteral("gridcod"));
    nAyuda = 10171;
    nColCondicion = 2;
    GroupBox1->setTitle(QString());
    lblAyuda->hide();
    setWindowTitle(Subtab ? Tr("Asignar orden códigos tabla de items") : Tr("Asignar orden filas tabla de items"));
    for (QShortcut* s : findChildren<QShortcut*>())
        if (s->key() == QKeySequence(Qt::Key_F1)) s->setEnabled(false);
    disconnect(btnAceptar, nullptr, nullptr, nullptr);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormOrdTabitems::btnAceptarClick);
    disconnect(btnPegar, nullptr, nullptr, nullptr);
    connect(btnPegar, &QPushButton::clicked, this, &TFormOrdTabitems::Pegar);

    TParamGrid p;
    p.editores[1] = TEditorColumna::Texto(1024);
    p.editores[2] = TEditorColumna::Texto(1024);
    p.columnasClave = {1};
    p.copia.conBlanco = {1, 2};
    p.pegado.fRecortar = true;
    p.pegado.filas = TFilasPegado::AlFinal;
    p.fAtajos = false;
    PrepararGrid({Tr("Orden"), Tr("Condición")}, 0, p);
    grid->SetColWidths(0, 31);
    grid->SetColWidths(1, 343);
    grid->SetColWidths(2, 345);
    resize(820, 420);
    Cargar();
}

TListaPropia<TOrdenCodQue>* TFormOrdTabitems::Lista() const
{
    if (Subtab) return &Subtab->OrdenCods;
    TTablaitems* t = DameTablaItemsNum(nTab);
    return t ? &t->OrdenCods : nullptr;
}

void TFormOrdTabitems::Cargar()
{
    QList<QStringList> filas;
    if (const TListaPropia<TOrdenCodQue>* l = Lista())
        for (const auto& o : *l) filas << QStringList{o->sOrden, CondicionDeEs(o->sCondicion)};
    CargarFilas(filas);
}

void TFormOrdTabitems::SigCelda(int nIncCol, int nIncFil)
{
    GuardarEdit();
    edicion->SigCelda(grid, nIncCol, nIncFil);
}

void TFormOrdTabitems::Pegar()
{
    GuardarEdit();
    const QString sTexto = TMisc::LeerTextoPort();
    if (sTexto.isEmpty()) return;
    edicion->Pegar(grid);
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

QString TFormOrdTabitems::ComprobarOrden(const QString& s) const
{
    if (BuscaVariable(s) >= 0) return {};
    if (s.startsWith(QLatin1String("VAR("))) {
        if (EsIdentificadorMacro(s)) return {};
        // "VAR(", a name, ")": the name strictly between.
        const bool fBien = s.size() > 5 && s.endsWith(u')') && BuscaVariable(s.mid(4, s.size() - 5)) >= 0;
        return fBien ? QString() : Tr("La expresión no es correcta");
    }
    if (!Subtab) {
        if (BuscaTablaItems(s) >= 0) return {};
        const TTablaitems* t = DameTablaItemsNum(nTab);
        return t ? t->OrdenCorrecto(s, nTxt, nGrp) : Tr("Definición incorrecta en el orden");
    }
    if (BuscaTablaItemsSubNormal(s) >= 0) return {};
    return Subtab->OrdenCorrecto(s, nTxt);
}

bool TFormOrdTabitems::ComprobarTodo()
{
    GuardarEdit();
    const QString sCaption = windowTitle();
    // The conditions of every row, the trailing one included.
    for (int r = 1; r < grid->RowCount(); ++r) {
        const QString sCond = grid->Cells(2, r);
        if (!sCond.isEmpty() && !EsIdentificadorMacro(sCond)) {
            bool fResul = false;
            if (!EvaluaCondicion(CondicionAEs(sCond), fResul)) {
                MostrarMensajeAviso(Tr("Definición de condición incorrecta"), sCaption);
                AbrirEn(1, r);
                return false;
            }
        }
        grid->SetCells(2, r, MayusculasFueraDeComillas(sCond));
    }
    // The orders of the rows that have one.
    for (int r = 1; r < grid->RowCount(); ++r) {
        const QString s = grid->Cells(1, r);
        if (s.isEmpty()) continue;
        const QString sMal = ComprobarOrden(s);
        if (sMal.isEmpty()) continue;
        MostrarMensajeAviso(sMal, sCaption);
        // A bad "VAR(" leaves the cursor where it is.
        if (!s.startsWith(QLatin1String("VAR("))) AbrirEn(1, r);
        return false;
    }
    return true;
}

void TFormOrdTabitems::Escribir()
{
    TListaPropia<TOrdenCodQue>* l = Lista();
    if (!l) return;
    QList<QPair<QString, QString>> antes, despues;
    for (const auto& o : *l) antes.append({o->sOrden, o->sCondicion});
    l->Clear();
    for (int r = 1; r < grid->RowCount(); ++r) {
        if (grid->Cells(1, r).isEmpty()) continue;
        auto o = std::make_unique<TOrdenCodQue>();
        o->sOrden = grid->Cells(1, r);
        o->sCondicion = CondicionAEs(grid->Cells(2, r));
        despues.append({o->sOrden, o->sCondicion});
        l->Add(std::move(o));
    }
    if (antes != despues)
        if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

void TFormOrdTabitems::btnAceptarClick()
{
    if (!Lista()) {
        reject();
        return;
    }
    if (!ComprobarTodo()) return;
    Escribir();
    accept();
}
