/*
 * Maintains the registry of variables in gEdicion.Variables and searches names across variables
 * and media. Questions merely point to a field through ListVar, while quotas and code links refer
 * to it by name, so deletion undoes these ties before the registry drops the field. Deleting,
 * moving and renaming are followed by InvalidaIndiceVariables, since they change numbers or names.
 * InstalarServiciosEdicion plugs these functions into the service table and the compiler hooks,
 * and supplies the fingerprints of the study.
 */
#include "editing/RegistroVariables.h"

#include "expr/CompiladorCompartido.h"
#include "expr/MemoCompilacion.h"
#include "model/EstudioActual.h"
#include "common/Mensajes.h"
#include "editing/Nombres.h"
#include "editing/Paginas.h"
#include "common/PendienteEdicion.h"
#include "editing/Codigos.h"
#include "editing/FlujosModulos.h"
#include "editing/AlmacenCuotas.h"
#include "editing/Preguntas.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "editing/TamCampo.h"
#include "common/Traduccion.h"

namespace {

void Modificado()
{
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

// The first question that holds the field: pages in order, then the header
// and the footer.
TPregunta* PreguntaQueContiene(const TVariableQue* v)
{
    // Looks for the object itself, not its name, so another field with the same name is not taken
    // for it.
    for (int p = 1; p <= NumPaginas(); ++p)
        for (const auto& q : DamePagina(p)->ListPreg)
            if (q->ListVar.IndexOf(const_cast<TVariableQue*>(v)) >= 0) return q.get();
    for (int k : {-1, -2})
        if (TPregunta* q = DameEncabezadoPie(k))
            if (q->ListVar.IndexOf(const_cast<TVariableQue*>(v)) >= 0) return q;
    return nullptr;
}

// Takes the field out of the question's ListVar and display order; the later
// fields of the question move up one.
void SacaDePregunta(TPregunta& q, const TVariableQue* v)
{
    // k is 0-based while nIndice and nVari count from 1. Taking B out of A, B, C gives k 1: the
    // component with nIndice 2 goes, C's drops from 3 to 2, and C gets nVari 2.
    const int k = q.ListVar.IndexOf(const_cast<TVariableQue*>(v));
    if (k < 0) return;
    for (int i = 0; i < q.ListCompo.Count(); ++i)
        if (q.ListCompo[i]->Tipo == TcVariable && q.ListCompo[i]->nIndice == k + 1) {
            // Deleted before the renumbering below, which would otherwise give the next field's
            // component the same nIndice.
            q.ListCompo.Delete(i);
            break;
        }
    for (const auto& c : q.ListCompo)
        if (c->Tipo == TcVariable && c->nIndice > k + 1) --c->nIndice;
    q.ListVar.Delete(k);
    for (int j = k; j < q.ListVar.Count(); ++j) q.ListVar[j]->nVari = j + 1;
}

bool ContieneAsignacion(const QString& sCondicion, const QString& sNombre)
{
    return sCondicion.contains(sNombre + u'=');
}

// Partners of the field in the quotas of one list: the other fields of a
// combined quota with it that no quota without it uses.
void SociosDeCuotas(const TListaPropia<TCuotas>& l, const QString& sNombre, QStringList& slNombres)
{
    // With "P1=1 Y P2=1" alone, P2 is a partner of P1; a further quota "P2=2" rules it out,
    // because it uses P2 without P1. slNombres already holds the names found, so none is added
    // twice.
    const QString sY = QStringLiteral(" Y ");
    for (int i = l.Count() - 1; i >= 0; --i) {
        const QString& sCond = l[i]->sCondicion;
        if (!ContieneAsignacion(sCond, sNombre) || !sCond.contains(sY)) continue;
        for (const QString& sParte : sCond.split(sY)) {
            const QString sSocio = sParte.left(sParte.indexOf(u'=')).trimmed();
            if (sSocio == sNombre || slNombres.contains(sSocio)) continue;
            bool fOtra = false;
            for (const auto& c : l)
                if (ContieneAsignacion(c->sCondicion, sSocio) && !ContieneAsignacion(c->sCondicion, sNombre))
                    fOtra = true;
            if (!fOtra) slNombres << sSocio;
        }
    }
}

void QuitaCuotas(TEstudioQue& e, const QString& sNombre)
{
    // The partners are read from the conditions, so they are gathered before any quota is deleted.
    QStringList slNombres{sNombre};
    SociosDeCuotas(e.ListaCuotas, sNombre, slNombres);
    SociosDeCuotas(e.ListaCuotasBorradas, sNombre, slNombres);
    for (const QString& s : slNombres) {
        if (TVariableQue* w = DameVariable(BuscaVariable(s))) w->nCuotas = -1;
        // Backwards, so that a deletion does not shift the quotas still to be tested. ilCuota and
        // ilCuotaReal run parallel to ListaCuotas and lose the same index, unless they are
        // shorter.
        for (int i = e.ListaCuotas.Count() - 1; i >= 0; --i) {
            if (!ContieneAsignacion(e.ListaCuotas[i]->sCondicion, s)) continue;
            e.ListaCuotas.Delete(i);
            if (i < e.ilCuota.Count()) e.ilCuota.Delete(i);
            if (i < e.ilCuotaReal.Count()) e.ilCuotaReal.Delete(i);
        }
        for (int i = e.ListaCuotasBorradas.Count() - 1; i >= 0; --i)
            if (ContieneAsignacion(e.ListaCuotasBorradas[i]->sCondicion, s)) e.ListaCuotasBorradas.Delete(i);
    }
    GeneraCuotasCompletas();
}

template <typename T>
int BuscaOtroEn(int nCuenta, T* (*fDame)(int), const QString& sNombre, int nSaltar)
{
    for (int i = 0; i < nCuenta; ++i)
        if (i != nSaltar && MismoNombre(fDame(i)->sNombre, sNombre)) return i;
    return -1;
}

}   // namespace

bool EsNombrePseudoVariable(const QString& sNombre)
{
    // Compared in capitals, so "result" is refused too.
    const QString s = MayusculasAscii(sNombre);
    return s == QLatin1String("RESULT") || s == QLatin1String("REG_ACT");
}

QString MensajeNombreIncorrecto(const QString& sNombre)
{
    return sNombre + QStringLiteral(": ") + Tr("El nombre de la variable es incorrecto");
}

void DimensionaNueva(TVariableQue& v)
{
    if (v.Tipo == tvAlf) {
        v.nTamCamGra = 1024;
        v.nLon1 = 1024;
    } else {
        int nLon = 0, nDec = 0;
        // Passing the field itself with number -1 lets it be sized without a place in the
        // registry.
        v.nTamCamGra = CalculaTamCamGra(-1, nLon, nDec, &v);
        v.nLon1 = nLon;
        v.nLon2 = nDec;
    }
    v.sValIntro = QStringLiteral("&");
}

int BuscaOtroElemento(const QString& sNombre, int nSaltar, QString& sTipo)
{
    const bool fVar = sTipo == QLatin1String("var");
    int n = BuscaVariable(sNombre);
    // BuscaVariable found the excluded variable itself, so the search goes on behind it for a
    // second one of that name.
    if (n >= 0 && fVar && n == nSaltar) {
        n = -1;
        for (int i = nSaltar + 1; i < NumVariables() && n < 0; ++i)
            if (MismoNombre(DameVariable(i)->sNomVar, sNombre)) n = i;
    }
    if (n >= 0) {
        sTipo = QStringLiteral("var");
        return n;
    }
    struct TMedio {
        const char* sClase;
        int n;
    };
    const QString sAntes = sTipo;
    // The exclusion holds just for the kind passed in: with "vid" and 3, video 3 is skipped but
    // sound 3 still counts.
    const auto fSalto = [&](const char* sClase) { return sAntes == QLatin1String(sClase) ? nSaltar : -1; };
    const TMedio aMedios[] = {
        {"vid", BuscaOtroEn(NumVideosRegistro(), DameVideoRegistro, sNombre, fSalto("vid"))},
        {"son", BuscaOtroEn(NumSonidosRegistro(), DameSonidoRegistro, sNombre, fSalto("son"))},
        {"img", BuscaOtroEn(NumImagenesRegistro(), DameImagenRegistro, sNombre, fSalto("img"))},
    };
    // Videos win over sounds and sounds over images; sTipo changes to the kind found and keeps its
    // value when nothing matches.
    for (const TMedio& m : aMedios)
        if (m.n >= 0) {
            sTipo = QLatin1String(m.sClase);
            return m.n;
        }
    return -1;
}

bool TieneEnlacesCodigos(int nNum)
{
    const TVariableQue* v = DameVariable(nNum);
    if (!v) return false;
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariableQue* w = DameVariable(i);
        if (w->sNomVar != v->sNomVar && w->sVarEnlaceCod == v->sNomVar) return true;
    }
    return false;
}

int NuevaVariable(const QString& sNombre, TTipoVar T, bool fRegistrar)
{
    if (EsNombrePseudoVariable(sNombre)) {
        MostrarMensajeAviso(MensajeNombreIncorrecto(sNombre));
        return -1;
    }
    auto v = std::make_unique<TVariableQue>(MayusculasAscii(sNombre), T);
    // Kept because v is empty once the registry has taken the field, which is sized afterwards.
    // The result is -1 for a refused name and also without fRegistrar.
    TVariableQue* p = v.get();
    int n = -1;
    if (fRegistrar) n = RegistraVariable(std::move(v));
    DimensionaNueva(*p);
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    return n;
}

std::unique_ptr<TVariableQue> NuevaVariableSinRegistro(const QString& sNombre, TTipoVar T)
{
    // Ownership goes to the caller; the study is not marked as modified here, and the name is not
    // tested against the pseudo-variables.
    auto v = std::make_unique<TVariableQue>(MayusculasAscii(sNombre), T);
    DimensionaNueva(*v);
    return v;
}

void BorraVariableRegistro(int nNum)
{
    TEstudioQue* e = DameEstudio();
    TVariableQue* v = DameVariable(nNum);
    if (!v || !e) return;
    try {
        if (TPregunta* q = PreguntaQueContiene(v)) {
            // A field still placed is kept, except an item-table field, which
            // leaves its question first so that nothing refers to it freed.
            if (v->nCuadro == -1) return;
            // The field may stand in more than one question, so the search repeats until none
            // holds it.
            while (q) {
                SacaDePregunta(*q, v);
                q = PreguntaQueContiene(v);
            }
        }
        // Fields linked to v by name get a copy of its codes while v is still registered under
        // that name; then the link is cut.
        for (int i = 0; i < NumVariables(); ++i) {
            TVariableQue* w = DameVariable(i);
            if (w == v || w->sVarEnlaceCod != v->sNomVar) continue;
            w->NuevosCodigosPropios();
            CopiaCodigos(w->sNomVar, v->sNomVar, true);
            w->sVarEnlaceCod.clear();
        }
        if (!v->sVarEnlaceCod.isEmpty() && v->sVarAbiertas.isEmpty()) v->NuevosCodigosPropios();
        // Quotas go while the field is still registered, because QuitaCuotas finds fields by name
        // to reset nCuotas.
        if (v->nCuotas != -1) QuitaCuotas(*e, v->sNomVar);
        // The number is taken again from the object; nNum serves only when that finds nothing.
        const int n = IndiceRegistro(v);
        gEdicion.Variables.Delete(n >= 0 ? n : nNum);
        InvalidaIndiceVariables();
        e->fModificado = true;
    } catch (...) {
        // What was done so far stays.
        InvalidaIndiceVariables();
    }
}

void MueveVariableRegistro(int a, int b)
{
    if (a < 0 || b < 0 || a >= NumVariables() || b >= NumVariables()) return;
    gEdicion.Variables.Move(a, b);
    InvalidaIndiceVariables();
    Modificado();
}

bool RenombraVariableRegistro(int nNum, const QString& sNombre)
{
    TVariableQue* v = DameVariable(nNum);
    if (!v) return false;
    if (!EsNombreValido(sNombre)) {
        MostrarMensajeAviso(MensajeNombreIncorrecto(sNombre));
        return false;
    }
    // Only the field's own name changes here; sVarEnlaceCod of other fields and the quota
    // conditions keep the text they had.
    v->sNomVar = MayusculasAscii(sNombre);
    InvalidaIndiceVariables();
    Modificado();
    return true;
}

void InstalarServiciosEdicion()
{
    // The hooks that need the study ask DameEstudio at call time, so a change of study needs no
    // new installation.
    TServiciosEdicion& s = ServiciosEdicion();
    s.BuscaVariable = BuscaVariable;
    s.BuscaOtroElemento = [](const QString& sNombre, QString& sTipo, int nNum) {
        return BuscaOtroElemento(sNombre, nNum, sTipo);
    };
    s.BuscaTablaItems = BuscaTablaItems;
    s.BuscaTablaItemsNomSub = BuscaTablaItemsNomSub;
    s.EsNombreValido = EsNombreValido;
    s.EsPalabraReservada = EsPalabraReservada;
    s.DameTextoCodigo = [](int nVar, int nCod) {
        QString sTexto;
        DameTextoCodigo(nVar, nCod, sTexto);
        return sTexto;
    };
    s.NumListPreg = [] { return DameEstudio() ? DameEstudio()->ListPreg.Count() : 0; };
    s.NumGrupListPreg = [] { return DameEstudio() ? DameEstudio()->GrupListPreg.Count() : 0; };
    s.DameNombreVariable = [](int nNumVar, QString& sNombre) {
        // Without such a variable sNombre keeps its value and the answer is false.
        const TVariableQue* v = DameVariable(nNumVar);
        if (v) sNombre = v->sNomVar;
        return v != nullptr;
    };
    s.DameNombreListPreg = [](int n) {
        const TEstudioQue* e = DameEstudio();
        const TListPreg* l = e ? e->ListPreg.Dame(n - 1) : nullptr;
        return l ? l->sNombre : QString();
    };
    s.DameNombreGrupListPreg = [](int n) {
        const TEstudioQue* e = DameEstudio();
        const TGrupListPreg* l = e ? e->GrupListPreg.Dame(n - 1) : nullptr;
        return l ? l->sNombre : QString();
    };
    s.DameTamanoEstiloTexto = [](const TTexto* t) {
        const TEstudioQue* e = DameEstudio();
        const TEstilo* st = e && t ? e->RetornaEstilo(t->nEstilo) : nullptr;
        return st ? st->Size : 0;
    };
    s.GuardaTextoEdicion = [](TTexto* t, const QString& sTexto) {
        if (t) t->GuardaTexto(gEdicion.nIdiomaEdicion, sTexto);
    };
    gCompilador.BuscaIdentificador = BuscaIdentificador;
    gEdicion.OlvidaCompilaciones = OlvidaCompilaciones;
    gCompilador.CuotasEstudio = [] {
        QList<TCuotaCompilada> l;
        if (const TEstudioQue* e = DameEstudio())
            for (const auto& c : e->ListaCuotas) l.append({c->sCondicion, c->mst});
        return l;
    };
    // What BuscaIdentificador and CuotasEstudio answer from.
    gCompilador.HuellaEstudio = [] {
        quint64 h = 0xcbf29ce484222325ULL;
        // Each step multiplies after mixing, so order counts: swapping two different variables
        // normally changes the result. Whatever else BuscaIdentificador comes to depend on has to
        // be mixed in here as well, or a change in it would not show in the fingerprint.
        const auto mezcla = [&h](quint64 x) { h = (h ^ x) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL; };
        const TEstudioQue* e = DameEstudio();
        mezcla(quint64(reinterpret_cast<quintptr>(e)));
        mezcla(quint64(NumVariables()));
        for (int i = 0; i < NumVariables(); ++i) {
            const TVariableQue* v = DameVariable(i);
            // The shift leaves the low 8 bits to the type, so a change of type alone shows too.
            mezcla(v ? (quint64(qHash(v->sNomVar)) << 8) ^ quint64(v->Tipo) : ~quint64(0));
        }
        if (e) {
            mezcla(quint64(e->ListaCuotas.Count()));
            for (const auto& c : e->ListaCuotas) mezcla(qHash(c->sCondicion));
        }
        return h;
    };
    // The check compiles the quotas: only the compiles that test a quota see it.
    gCompilador.HuellaCuotas = [] {
        quint64 h = 0xcbf29ce484222325ULL;
        if (const TEstudioQue* e = DameEstudio())
            for (const auto& c : e->ListaCuotas) h = (h ^ quint64(qHash(c->mst))) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL;
        return h;
    };
}
