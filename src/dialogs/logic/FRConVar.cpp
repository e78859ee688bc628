/*
 * Edits the controls of a field or item table in a grid and rebuilds the owner's list from it.
 * Cargar converts the stored conditions with CondicionDeEs and fills one row per control,
 * ComprobarFila judges a single row, and Escribir converts back with CondicionAEs and replaces the
 * whole list. They share a fixed column layout: 1 condition, 2 action text, 3 message in the
 * editing language, and from 4 on one hidden column per further language, whose number sits in the
 * header row. With several owners the first one's controls are shown and Escribir writes nothing.
 */
#include "dialogs/logic/FRConVar.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"

#include "common/Mensajes.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Codigos.h"
#include "editing/Controles.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The action texts in the drop-down's order, with their numbers.
struct TAccion {
    // The untranslated text. It goes through Tr at each use, so the drop-down and AccionDeTexto
    // work with the same wording.
    const char* sTexto;
    int nAccion;
};
const TAccion aAcciones[] = {{"Advertir", nAccionAdvertir}, {"No admitir", nAccionNoAdmitir},
                             {"Envío de e-mail", nAccionEmail}};

// The action number of a cell; an empty or blank cell is the drop-down's first item, -1 another text.
int AccionDeTexto(const QString& s)
{
    if (s.trimmed().isEmpty()) return nAccionAdvertir;
    // The match is exact, letter case and outer spaces included: a cell holding the text plus a
    // trailing space gives -1, and ComprobarFila then refuses the row.
    for (const TAccion& a : aAcciones)
        if (s == Tr(a.sTexto)) return a.nAccion;
    return -1;
}

// Points at the list inside the owner itself, so what Escribir clears or adds changes the study's
// data directly. Null when the number has no owner.
TListaPropia<TControlQue>* ListaControles(int n, bool fTabla)
{
    if (fTabla) {
        TTablaitems* t = DameTablaItemsNum(n);
        return t ? &t->Controles : nullptr;
    }
    TVariableQue* v = DameVariable(n);
    return v ? &v->Controles : nullptr;
}

}   // namespace

TformConVar::TformConVar(QWidget* formPadre, const QList<int>& ilVar, int nTip)
    : TFormListaLogica(formPadre, QStringLiteral("formConVar")), nTipo(nTip)
{
    ilVars = ilVar;
    nNumVarsLl = int(ilVars.size());
    fUnaVariable = nNumVarsLl == 1;
    // -1 marks an empty selection, which Cargar refuses before any lookup.
    nNumVar = nVariable = ilVars.isEmpty() ? -1 : ilVars.first();
    sTitMiss = Tr("Gestión de controles");
    nAyuda = 10036;
    nColCondicion = 1;
    GroupBox1->setTitle(Tr("Controles"));
    lblAyuda->hide();
    BtnRefTit = new QPushButton(Tr("Referencias"), this);
    BtnRefTit->setObjectName(QStringLiteral("BtnRefTit"));
    BtnRefTit->setAutoDefault(false);
    // Without focus of its own, the button can be clicked while the grid keeps the keyboard focus.
    BtnRefTit->setFocusPolicy(Qt::NoFocus);
    if (auto* barra = qobject_cast<QHBoxLayout*>(btnAyuda->parentWidget()->layout()->itemAt(0)->layout()))
        barra->insertWidget(4, BtnRefTit);
    connect(BtnRefTit, &QPushButton::clicked, this, &TformConVar::BtnRefTitClick);

    QStringList slAcciones;
    for (const TAccion& a : aAcciones) slAcciones << Tr(a.sTexto);
    edicion->AnadirLista(QStringLiteral("ComboAcc"), slAcciones);
}

bool TformConVar::Cargar()
{
    // Everything below relies on this check: the title and the row loop dereference the owner
    // without testing it again.
    if (ilVars.isEmpty() || !ListaControles(nNumVar, Tabla())) return false;
    if (Tabla())
        setWindowTitle(Tr("Controles de tabla de ítems"));
    else if (fUnaVariable)
        setWindowTitle(DameVariable(nNumVar)->sNomVar + Tr(" - Controles de la variable"));
    else
        setWindowTitle(Tr("Selección múltiple") + Tr(" - Controles de las variables"));

    // One hidden column per further study language.
    QList<int> ilIdiomas;
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas)
            if (i->nIdioma != gEdicion.nIdiomaEdicion) ilIdiomas << i->nIdioma;
    // The last column in use, not a count of languages. With two further languages it is 5:
    // columns 1 to 3 are the visible ones, 4 and 5 the hidden ones.
    nIdiomas = 3 + int(ilIdiomas.size());

    TParamGrid p;
    p.editores[1] = TEditorColumna::Texto(4096);
    p.editores[2] = TEditorColumna::Lista(QStringLiteral("ComboAcc"));
    p.editores[3] = TEditorColumna::Texto();
    p.columnasClave = {1};
    p.nSubidaLista = 2;
    p.pegado.fCortar = false;
    // The same limit as the editor of column 1, so a pasted condition is held to the length a
    // typed one is.
    cortesPegado = {{1, 4096}};
    p.borrado.sConfirmacion = Tr("Se van a eliminar los controles") + QStringLiteral("\r\n") + Tr("¿Desea continuar?");
    UsarCorreo(p, 3, [this](int r) { return AccionDeTexto(grid->Cells(2, r)) == nAccionEmail; });
    PrepararGrid({Tr("Condición del control"), Tr("Acción"), Tr("Mensaje")}, int(ilIdiomas.size()), p);
    // Escribir reads the language number back from this header cell, so the hidden columns need no
    // separate list to identify them.
    for (int i = 0; i < ilIdiomas.size(); ++i) grid->SetCells(4 + i, 0, QString::number(ilIdiomas[i]));

    const TListaPropia<TControlQue>& l = *ListaControles(nNumVar, Tabla());
    QList<QStringList> filas;
    for (const auto& c : l) {
        // The cell order must follow the column layout, and the further languages the order of
        // ilIdiomas, or a message would be stored under another language.
        QStringList fila{CondicionDeEs(c->sCondicion), NombreAccionControl(c->Accion),
                         c->RetornaControl(gEdicion.nIdiomaEdicion)};
        for (int nIdioma : ilIdiomas) fila << c->RetornaControl(nIdioma);
        filas << fila;
    }
    CargarFilas(filas);
    return true;
}

bool TformConVar::ComprobarFila(int r)
{
    const QString sCondicion = grid->Cells(1, r);
    QStringList slVars;
    // A macro identifier is accepted as it stands, without being compiled as a condition.
    const bool fMacro = EsIdentificadorMacro(sCondicion);
    if (sCondicion.isEmpty() || (!fMacro && !EsCondicionValidaListVar(CondicionAEs(sCondicion), slVars))) {
        MostrarMensajeAviso(Tr("Condición del control errónea"), sTitMiss);
        // The editor reopens in the column the user was in, held to the visible range: column 0
        // becomes 1 and column 6 becomes 3.
        AbrirEn(std::max(1, std::min(grid->Col(), 3)), r);
        return false;
    }
    // Done as soon as the condition passes, so the cell stays rewritten even when the action or
    // message is refused afterwards.
    grid->SetCells(1, r, MayusculasFueraDeComillas(sCondicion));
    const int nAccion = AccionDeTexto(grid->Cells(2, r));
    if (nAccion < 0) {
        MostrarMensajeAviso(Tr("Acción del control errónea"), sTitMiss);
        AbrirEn(2, r);
        return false;
    }
    if (nAccion == nAccionEmail) {
        const QString sMensaje = grid->Cells(3, r);
        // All three markers must be present, in any order but in this exact letter case.
        if (!(sMensaje.contains(QLatin1String("#EMAIL#=")) && sMensaje.contains(QLatin1String("#ASUNTO#=")) &&
              sMensaje.contains(QLatin1String("#CUERPO#=")))) {
            MostrarMensajeInfo(Tr("Número de parámetros incorrecto en mensaje: #EMAIL#=---#ASUNTO#=---#CUERPO#=---"),
                               sTitMiss);
            return false;
        }
        if (!ComprobarVariablesReferidas(sMensaje)) {
            MostrarMensajeInfo(Tr("Hay errores en las referencias a variable usadas en el mensaje."), sTitMiss);
            return false;
        }
    }
    return true;
}

void TformConVar::Escribir()
{
    if (!fUnaVariable) return;
    TListaPropia<TControlQue>* l = ListaControles(nNumVar, Tabla());
    if (!l) return;
    // The list is rebuilt from nothing, so a control survives only if its row is still in the
    // grid.
    l->Clear();
    // Grouped by action: every "No admitir", then "Advertir", then e-mail. The
    // first row taken gives the base stream when it is stored.
    bool fPrimera = true;
    QByteArray base;
    const QByteArray* pRef = nullptr;
    // One pass per action, with grid order kept inside each group. Rows Advertir, No admitir,
    // Advertir are stored as 2, 1, 3.
    for (int nAccion : {nAccionNoAdmitir, nAccionAdvertir, nAccionEmail}) {
        for (int r = 1; r <= NumFilas(); ++r) {
            if (AccionDeTexto(grid->Cells(2, r)) != nAccion) continue;
            const bool fEsPrimera = fPrimera;
            fPrimera = false;
            const QString sCondicion = CondicionAEs(grid->Cells(1, r));
            // The row already used up the "first row" turn above, so when the first row taken is
            // blank no base stream is set.
            if (sCondicion.isEmpty()) continue;
            NuevoControl(nNumVar, sCondicion, nAccion, grid->Cells(3, r), Tabla(), pRef);
            // Relies on NuevoControl having appended to this same list; the extra languages go
            // into that new control.
            TControlQue* c = l->Last();
            for (int k = 4; k <= nIdiomas; ++k) c->GuardaControl(grid->Cells(k, 0).toInt(), grid->Cells(k, r));
            if (fEsPrimera) {
                if (const QByteArray* p = CodigoReferencia(*c)) {
                    // A copy is kept so that pRef points at a local that outlives the loop, not
                    // into the control.
                    base = *p;
                    pRef = &base;
                }
            }
        }
        // The new row, without an action, ends the first pass: taken and skipped.
        fPrimera = false;
    }
}

void TformConVar::BtnRefTitClick()
{
    const QString sClase = QStringLiteral("TFormRefs");
    if (!DialogoRegistrado(sClase)) {
        ComandoPendienteApp(Tr("Referencias"));
        return;
    }
    QVariantMap p{{QStringLiteral("nNumVar"), nNumVar}, {QStringLiteral("sTipo"), QStringLiteral("con")},
                  {QStringLiteral("fTabla"), Tabla()}};
    AbrirDialogo(sClase, this, p);
}

int TformConVar::Create(QWidget* formPadre, const QList<int>& ilVar, int nTipo)
{
    return EjecutarListaLogica<TformConVar>(formPadre, ilVar, nTipo);
}
