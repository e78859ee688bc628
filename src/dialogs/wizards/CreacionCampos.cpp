/*
 * Checks what the answer-field and semi-open assistants ask for and writes it into the study's
 * fields. For an answer field, CompruebaNombreAsisVar checks the name and RellenaCampoAsistente
 * fills a field already registered. For a semi-open question, ValidaSemiabierta reports the first
 * fault with its row and column; CreaSemiabierta does not repeat those checks, so it must run
 * after they pass. It ties one closed field to the open fields that go with some of its codes.
 * Fields are addressed by registry position, and new texts go in the editing language.
 */
#include "dialogs/wizards/CreacionCampos.h"

#include "common/Misc.h"
#include "common/Traduccion.h"
#include "editing/Componentes.h"
#include "editing/Controles.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/SaltosFiltros.h"
#include "editing/TamCampo.h"
#include "expr/CompiladorCompartido.h"
#include "expr/ValoresTipados.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TExpComp.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"

#include <QStringList>
#include <algorithm>

namespace {

const QString sTipoVar = QStringLiteral("var");

int Idioma() { return gEdicion.nIdiomaEdicion; }

QString NombreReservado() { return Tr("El nombre de la variable está reservado y no es posible su utilización"); }
QString NombreRepetido() { return Tr("Ya existe una variable con ese nombre"); }
QString MedioRepetido() { return Tr("Existe una imagen, vídeo o sonido con el mismo nombre."); }

bool EsMedio(const QString& sNombre)
{
    return BuscaVideoRegistro(sNombre) >= 0 || BuscaSonidoRegistro(sNombre) >= 0 || BuscaImagenRegistro(sNombre) >= 0;
}

// Renames a registered field in place (the name index is rebuilt on the next lookup).
void Nombra(TVariableQue* v, const QString& sNombre)
{
    const QString s = MayusculasAscii(sNombre);
    if (v->sNomVar == s) return;
    v->sNomVar = s;
    // Lookups by name go through an index that would otherwise still hold the old name.
    InvalidaIndiceVariables();
}

// The study keeps one set of defaults for each field type; a type outside the table takes entry 0.
// With fBotones false the field's own fBotones stays as it was.
void MetodoDefecto(const TEstudioQue& e, TVariableQue* v, bool fBotones)
{
    const size_t t = size_t(v->Tipo) < size_t(nNumTiposVar) ? size_t(v->Tipo) : 0;
    v->Metodo = e.MetodoDef[t];
    v->SubMetodo = e.SubmetodoDef[t];
    v->fNoOscurecer = e.NoOscureceDef[t] == 1;
    if (fBotones) v->fBotones = e.BotonesDef[t] == 1;
}

// The study's application text 116 (the minimum-characters message); empty
// when the study has fewer texts.
QString TextoCaracteresMinimos(int nIdioma)
{
    const TEstudioQue* e = DameEstudio();
    const TTXTAuto* t = e ? e->ilTextosAuto.Dame(116) : nullptr;
    return t ? t->RetornaTxtAuto(nIdioma) : QString();
}

// 0-based position in ListCompo of the field's entry; -1 when the question does not show it.
int PosicionComponente(const TPregunta& q, const TVariableQue* v)
{
    for (int i = 0; i < q.ListCompo.Count(); ++i) {
        // nIndice counts from 1 in ListVar, hence the range test and the -1.
        const auto& c = q.ListCompo[i];
        if (c->Tipo == TcVariable && c->nIndice >= 1 && c->nIndice <= q.ListVar.Count() && q.ListVar[c->nIndice - 1] == v)
            return i;
    }
    return -1;
}

}   // namespace

// ---- Answer-field assistant ----

QString CompruebaNombreAsisVar(const QString& sNombre, int nVar)
{
    if (sNombre.isEmpty()) return Tr("Ha de introducir el nombre de la variable");
    const TVariableQue* v = DameVariable(nVar);
    // The field may keep the name it already has; the search would find the field itself and call
    // it a duplicate. The table, syntax and reserved-word checks below still apply to it.
    if (!v || !MismoNombre(sNombre, v->sNomVar)) {
        QString sTipo;
        if (BuscaElemento(sNombre, sTipo) >= 0) return sTipo == sTipoVar ? NombreRepetido() : MedioRepetido();
    }
    if (BuscaTablaItems(sNombre) != -1 || BuscaTablaItemsNomSub(sNombre) != -1)
        return sNombre + QStringLiteral(": ") + Tr(" Ya existe una tabla con ese nombre");
    if (!EsNombreValido(sNombre)) return MensajeNombreIncorrecto(sNombre);
    // The prefix is refused in any case, so "sind_1" fails too.
    if (EsPalabraReservada(sNombre) || sNombre.left(5).compare(QLatin1String("SIND_"), Qt::CaseInsensitive) == 0)
        return NombreReservado();
    return {};
}

void AsignaValoresDefecto(int nClase, TVariableQue* v)
{
    const TEstudioQue* e = DameEstudio();
    if (!e || !v) return;
    const bool f1 = nClase == 1;
    v->PosX = f1 ? e->Camp1PosX : e->Camp2PosX;
    v->PosY = f1 ? e->Camp1PosY : e->Camp2PosY;
    v->LongX = f1 ? e->Camp1LongX : e->Camp2LongX;
    v->LongY = f1 ? e->Camp1LongY : e->Camp2LongY;
    // Method defaults go to fields with codes and to tvAlf fields; others keep the method they
    // had.
    if ((v->Codigos && !v->Codigos->IsEmpty()) || v->Tipo == tvAlf) MetodoDefecto(*e, v, true);
}

void RellenaCampoAsistente(int nVar, const QString& sNombre, TTipoVar Tipo, const QString& sTexExt)
{
    TVariableQue* v = DameVariable(nVar);
    const TEstudioQue* e = DameEstudio();
    if (!v || !e) return;
    Nombra(v, sNombre);
    // The type has to be set before AsignaValoresDefecto, which picks the method defaults by it,
    // and the size adjustment comes last, once the geometry is in place.
    v->Tipo = Tipo;
    AsignaValoresDefecto(1, v);
    v->fNecesarea = e->fImprescindibleCampo;
    v->GuardaTexExt(Idioma(), sTexExt);
    AjustaTamCamGra(nVar, v);
}

// ---- Semi-open assistant ----

QString CompruebaNombreVar(const QString& sNombre, int nVar)
{
    if (sNombre.isEmpty()) return Tr("Ha de introducir el nombre de la variable");
    const int n = BuscaVariable(sNombre);
    // nVar is the one position that may already hold the name. With nVar -1, a field of that name
    // anywhere in the registry is a duplicate.
    if (n != -1 && n != nVar) return NombreRepetido() + u'\r' + sNombre;
    if (EsMedio(sNombre)) return MedioRepetido() + u'\r' + sNombre;
    if (!EsNombreValido(sNombre)) return MensajeNombreIncorrecto(sNombre);
    if (EsPalabraReservada(sNombre)) return NombreReservado() + u'\r' + sNombre;
    return {};
}

bool ValoresPermitidosValidos(const QString& sValor)
{
    const QString s = sValor.trimmed();
    if (s.isEmpty() || s.endsWith(u';')) return false;
    int nPos = 1, nNum = 64;
    QList<TIntervalo> a;
    // The reader has to stop just past the end, counting from 1: for "1-5", three characters long,
    // nPos must finish at 4. A smaller value means that part of the text was not understood.
    return TLectorValores::LisIntervalRealesConLimites(s, nPos, nNum, a) && nNum >= 1 && nPos == s.size() + 1;
}

// Stops at the first fault and returns its message, the row counted from 1, and the column: 1 for
// the name, 2 for the code, 3 for the value. Faults of the closed field carry no row, and an empty
// result means the whole choice passes. Empty rows are skipped but still count in the row number.
TFalloSemiabierta ValidaSemiabierta(const TSemiabierta& s)
{
    const TVariableQue* C = DameVariable(s.nCerrada);
    if (!C) return {Tr("Ha de introducir el nombre de la variable")};
    // 1
    if (QString m = CompruebaNombreVar(s.sNombre, s.nCerrada); !m.isEmpty()) return {m};
    // 2
    QStringList slVistos;
    bool fAlguna = false;
    for (int i = 0; i < s.filas.size(); ++i) {
        const TFilaSemiabierta& f = s.filas[i];
        const int r = i + 1;
        if (f.Vacia()) continue;
        fAlguna = true;
        // A row with no picked field will create one, and it may take the closed field's present
        // name: CreaSemiabierta renames the closed field first, which frees that name. The check
        // after this one refuses the closed field's new name.
        const int nVar = f.sElegida.isEmpty() ? s.nCerrada : BuscaVariable(f.sElegida);
        if (QString m = CompruebaNombreVar(f.sNombre, nVar); !m.isEmpty()) return {m, r, 1};
        // The message names the picked field (empty for one to be created).
        if (MismoNombre(f.sNombre, s.sNombre)) return {NombreRepetido() + u'\r' + f.sElegida, r, 1};
        bool fCodigo = false;
        // Without a code list no code can match, so the row is reported.
        if (C->Codigos)
            for (const auto& c : *C->Codigos) fCodigo = fCodigo || c->DefCod == f.sCodigo;
        if (!fCodigo)
            return {Tr("Variable abierta") + QStringLiteral(": ") + f.sNombre + u'\r' + Tr("Código") + u' ' + f.sCodigo +
                        u' ' + Tr(" No existe. "),
                    r, 2};
        for (const QString& v : slVistos)
            if (MismoNombre(v, f.sNombre)) return {f.sNombre + QStringLiteral(": ") + Tr("La variable está duplicada."), r, 1};
        slVistos << f.sNombre;
        // For tvCatNom a code may lead to one open field only. The row is compared with later rows
        // as well as earlier ones, so the first of a pair is the one reported.
        if (s.Tipo == tvCatNom)
            for (int k = 0; k < s.filas.size(); ++k)
                if (k != i && !s.filas[k].Vacia() && s.filas[k].sCodigo == f.sCodigo)
                    return {f.sNombre + QStringLiteral(": ") + Tr("Código duplicado"), r, 2};
        // Minimum characters go into the control's condition as typed.
        if (s.fNumerica && !f.sValor.trimmed().isEmpty() && !ValoresPermitidosValidos(f.sValor))
            return {Tr("Error en valores permitidos"), r, 3};
    }
    // With no open row there is no field to hold the controls.
    if (!fAlguna) return {Tr("Ha de introducir el nombre de la variable"), 1, 1};
    return {};
}

// Works in six steps: set up the closed field, place it in the question, make or take the open
// fields, list them in the closed one, add the controls, and put the components in order. Without
// a study or a closed field it does nothing.
void CreaSemiabierta(const TSemiabierta& s)
{
    TEstudioQue* e = DameEstudio();
    TVariableQue* C = DameVariable(s.nCerrada);
    if (!e || !C) return;
    const int nIdioma = Idioma();
    // 1
    Nombra(C, s.sNombre);
    C->Tipo = s.Tipo;
    C->GuardaTexExt(nIdioma, s.sTexExt);
    C->PosX = e->Camp1PosX;
    C->PosY = e->Camp1PosY;
    C->LongX = e->Camp1LongX;
    C->LongY = e->Camp1LongY;
    // Reads C->Tipo, so the type must already be the new one.
    MetodoDefecto(*e, C, true);
    AjustaTamCamGra(s.nCerrada, C);
    C->fNecesarea = e->fImprescindibleCampo;
    C->fIntegrada = s.fIntegrada;
    // Taken after the renaming, because the filters, links and controls below refer to the closed
    // field by this name.
    const QString sCerrada = C->sNomVar;
    // 2
    AnyadeVariablePreg(s.nNumPag, s.nNumPreg, s.nCerrada);
    TPregunta* q = DamePregunta(s.nNumPag, s.nNumPreg);
    if (!q) return;
    // Read before the open fields join the question; step 6 moves the closed field from here.
    const int P0 = PosicionComponente(*q, C);
    // 3
    QList<TVariableQue*> abiertas;
    const TVariableQue* previa = nullptr;   // the last field created here
    for (const TFilaSemiabierta& f : s.filas) {
        if (f.Vacia()) continue;
        int n = -1;
        TVariableQue* V = nullptr;
        const bool fNueva = f.sElegida.isEmpty();
        if (fNueva) {
            n = NuevaVariable(f.sNombre, s.fNumerica ? tvNumMet : tvAlf, true);
            V = DameVariable(n);
            // A field that could not be created drops its row, and the others go on.
            if (!V) continue;
            V->PosX = e->Camp2PosX;
            // New fields are stacked 5 apart below the previous new one. Starting at 90 they stand
            // at 90, 95 and 100; the next, at 105, is over the limit of 100 and goes back to 95.
            V->PosY = previa ? previa->PosY + 5 : e->Camp2PosY;
            V->LongX = s.fNumerica ? 10 : e->Camp2LongX;
            V->LongY = e->Camp2LongY;
            if (V->PosY > 100) V->PosY = 95;
            if (s.fNumerica) {
                V->Metodo = 0;
                V->SubMetodo = 0;
            } else {
                MetodoDefecto(*e, V, false);
            }
            V->fNecesarea = true;
            // An integrated open field takes the closed field's rectangle, which overrides the
            // stacking above.
            if (C->fIntegrada) {
                V->PosX = C->PosX;
                V->PosY = C->PosY;
                V->LongX = C->LongX;
                V->LongY = C->LongY;
            }
            previa = V;
        } else {
            n = BuscaVariable(f.sElegida);
            V = DameVariable(n);
            if (!V) continue;
        }
        // With closed field P1 and code 3 the condition reads "NO P1=(3)", true while that code is
        // not the answer.
        NuevoFiltro(n, QStringLiteral("?"), QStringLiteral("NO ") + sCerrada + QStringLiteral("=(") + f.sCodigo + u')',
                    QString(), sTipoVar, -1);
        if (V->Tipo == tvNumMet) AjustaTamCamGra(n, V);
        if (V->Tipo == tvAlf && s.nMayusculas > 0) V->nMayusculas = s.nMayusculas;
        // The link is kept on both sides: the open field holds the closed name and the code, the
        // code's sVarAbierta holds the open name, and sVarAbiertas lists them all. A change to one
        // has to reach the others.
        V->sVarSemiabierta = sCerrada;
        V->nCodSemiabierta = f.sCodigo;
        QString T = C->RetornaTexExt(nIdioma);
        // The label joins the closed field's text, or its name when that is empty, with the code's
        // text: P1 and a code labelled Otros give "P1 - Otros".
        if (T.isEmpty()) T = sCerrada;
        T += QStringLiteral(" - ");
        if (C->Codigos)
            for (const auto& c : *C->Codigos) {
                if (c->DefCod != f.sCodigo) continue;
                c->sVarAbierta = V->sNomVar;
                // A code with its own condition passes it on, negated, as the open field's Oculta:
                // "P2=1" becomes "NO (P2=1)". The condition's text is kept even if it does not
                // compile; only the compiled parts are then left out.
                if (!c->sCondicion.isEmpty()) {
                    auto o = std::make_unique<TExpComp>();
                    o->sCondicion = QStringLiteral("NO (") + c->sCondicion + u')';
                    QString sCod;
                    QByteArray mst;
                    if (CompilaCondicionTexto(o->sCondicion, sCod, mst)) {
                        o->sCodComp = sCod;
                        o->mst = mst;
                    }
                    V->Oculta = std::move(o);
                }
                T += c->RetornaCodigo(nIdioma);
            }
        V->GuardaTexExt(nIdioma, T);
        // A picked field is not added here. If the question does not show it, PosicionComponente
        // gives -1 and step 6 passes it over.
        if (fNueva) AnyadeVariablePreg(s.nNumPag, s.nNumPreg, n);
        abiertas << V;
    }
    // The closed field stays set up and placed even when no open field came out of the rows.
    if (abiertas.isEmpty()) return;
    // 4
    QStringList slNombres;
    for (const TVariableQue* V : abiertas) slNombres << V->sNomVar;
    C->sVarAbiertas = slNombres.join(u';');
    // The last open field holds the controls of all the rows, not just those of its own.
    const int nL = IndiceRegistro(abiertas.last());
    // 5
    for (const TFilaSemiabierta& f : s.filas) {
        const QString sValor = f.sValor.trimmed();
        if (f.Vacia() || sValor.isEmpty()) continue;
        // The condition describes the answer to refuse. For P1, code 3 and open field P1_3, the
        // values 1-5 give "P1=3 Y NO P1_3=(1-5)"; a minimum of 4 characters gives "P1=3 Y
        // CARACTERES(P1_3)<4".
        const QString sCond = s.fNumerica ? QString(sCerrada + u'=' + f.sCodigo + QStringLiteral(" Y NO ") +
                                                    f.sNombre.toUpper() + QStringLiteral("=(") + sValor + u')')
                                          : QString(sCerrada + u'=' + f.sCodigo + QStringLiteral(" Y CARACTERES(") +
                                                    f.sNombre + QStringLiteral(")<") + sValor);
        TVariableQue* L = DameVariable(nL);
        NuevoControl(nL, sCond, 0, s.fNumerica ? Tr("Valor no permitido") : TextoCaracteresMinimos(nIdioma), false,
                     nullptr, L);
        if (!L || L->Controles.IsEmpty()) continue;
        TControlQue* ctl = L->Controles.Last();
        for (const auto& idi : e->ListIdiomas)
            if (idi->nIdioma != nIdioma) ctl->GuardaControl(idi->nIdioma, TextoCaracteresMinimos(idi->nIdioma));
    }
    // 6
    int P = P0;
    for (const TVariableQue* V : abiertas) {
        const int k = PosicionComponente(*q, V);
        // P becomes the earliest place held by the closed field or an open one: with the closed
        // field at 4 and open fields at 2 and 6, the group gathers from 2.
        if (k >= 0) P = std::min(P, k);
    }
    MueveVariable(s.nNumPag, s.nNumPreg, P0, s.nNumPag, s.nNumPreg, P - 1, false);
    for (int i = 0; i < abiertas.size(); ++i) {
        // Looked up again on each pass, because the moves before it can shift the remaining
        // components. The targets rise with i, which keeps the open fields in row order.
        const int k = PosicionComponente(*q, abiertas[i]);
        if (k >= 0) MueveVariable(s.nNumPag, s.nNumPreg, k, s.nNumPag, s.nNumPreg, P + i, false);
    }
}
