// The code blocks of an answer field's node: "cods", "grupcod", "ordcod",
// "refcod" and the code display keys, with linked codes on reading.
#include "persistence/BloquesVariable.h"
#include "persistence/VariableDemanda.h"

#include "editing/NombreMedia.h"
#include "common/Imagenes.h"
#include "common/Log.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "persistence/BloquesVariableComun.h"
#include "model/Compilacion.h"
#include "model/GlobalesArchivo.h"
#include "persistence/MediaArchivo.h"
#include "persistence/ReferenciasVariable.h"
#include "model/TVariableQue.h"


namespace {

// Writes and reads an answer field's codes, their groups, orders and references, together with the
// images the codes show. On saving, conditions are compiled and image bytes may be embedded; on
// loading, those bytes may be written back to the study folder. A field can borrow its codes from
// another one named in sVarEnlaceCod: it then saves only the name and display keys, and takes the
// list on loading. If the other field is not ready by then, EnlazaCodigosPendientes completes the
// link once the fields are registered.
QString ContextoCodigo(int i, const TVariableQue& v)
{
    // Indexes count from 0 but messages from 1, so index 0 is reported as code 1.
    return ContextoBloque("Código %s de variable %s", QString::number(i + 1), v.sNomVar);
}

// Only logs the name; the callers then skip the file work, and the save or load goes on.
void ErrorImagen(int i, const TVariableQue& v, const TCodigoQue& c)
{
    LineaError(ContextoCodigo(i, v), Tr("la imagen \"%1\" no es un nombre de archivo de la carpeta del estudio").arg(c.Imagen));
}

// Steps 3 and 4 of a code image: the file follows a save under a new folder,
// and with fImg its bytes are embedded. Only a plain name is touched.
void PreparaImagen(int i, TVariableQue& v, TCodigoQue& c, const QString& sImg, bool fImg)
{
    if (!EsNombreArchivoSimple(c.Imagen)) {
        ErrorImagen(i, v, c);
        return;
    }
    // Comes before the read below, which looks for the file in the current study folder.
    CopiaDeCarpetaAnterior(sImg);
    // Bytes the code already holds are kept and not read again from disk.
    if (fImg && c.fichimg.isEmpty()) c.fichimg = LeeArchivoEstudio(sImg);
}

// Writes one object per code, in list order. fHayImg is only ever set to true here, to tell the
// caller that the display keys are needed.
template <class L> void GuardaCodigos(L& a, TVariableQue& v, bool fImg, bool fEsMacro, bool& fHayImg)
{
    // Holds the compiled state of the first code's condition, passed as a reference when the later
    // ones are compiled.
    QByteArray mstRef;
    for (int i = 0; i < v.Codigos->Count(); ++i) {
        TCodigoQue& c = *v.Codigos->GetItems(i);
        auto&& o = NuevoObjeto(a);
        PonTexto(o, "def", c.DefCod);
        if (c.nFijo > 0) o["fijo"] = c.nFijo;
        if (c.nExcluyente == 1) o["exc"] = 1;
        if (c.nOculto == 1) o["oct"] = 1;
        if (c.nOcultoNSNC == 1) o["octnsnc"] = 1;
        // Inside a grid (nCuadro other than -1) the conditions of single codes are not written.
        if (!c.sCondicion.isEmpty() && v.nCuadro == -1) {
            PonTexto(o, "cnd", c.sCondicion);
            if (!fEsMacro) {
                // With conditions on codes 0, 1 and 2, code 0 compiles with a null reference and 1
                // and 2 get the state of code 0. If code 0 has no condition or fails to compile,
                // mstRef stays empty and all of them compile with null.
                const QByteArray* pRef = i > 0 && !mstRef.isEmpty() ? &mstRef : nullptr;
                if (CompilaCondicion(&c, ContextoCodigo(i, v), true, pRef)) {
                    PonTexto(o, "codcomp", c.sCodComp);
                    if (i == 0) mstRef = c.mst;
                }
            }
        }
        if (c.nGrupo != 0) o["grupo"] = c.nGrupo;
        if (!c.Imagen.isEmpty()) {
            // Only a plain file name is normalised; any other is written as it stands, and
            // PreparaImagen then logs it and leaves the disk alone.
            const QString sImg =
                EsNombreArchivoSimple(c.Imagen) ? NormalizarNombreArchivo(c.Imagen, gEdicion.sDirEstudio) : c.Imagen;
            PonTexto(o, "img", sImg);
            o["imgx"] = c.tamx;
            o["imgy"] = c.tamy;
            PreparaImagen(i, v, c, sImg, fImg);
        }
        if (!c.sVarAbierta.isEmpty()) PonTexto(o, "varab", c.sVarAbierta);
        PonTextosBloque(o, "noms", c.ilTxtCods, true);
        // Must follow PreparaImagen, which may have just filled the bytes. Bytes held from before
        // are written even when fImg is false.
        if (!c.fichimg.isEmpty()) o["fichimg"] = json::string(c.fichimg.toBase64().constData());
        if (!c.Imagen.isEmpty() || !c.fichimg.isEmpty()) fHayImg = true;
    }
}

// The text of a group's condition is kept when it fails to compile; only "codcomp" is then
// missing.
template <class L> void GuardaGrupos(L& a, TVariableQue& v, bool fEsMacro)
{
    for (int i = 0; i < v.GrupCod.Count(); ++i) {
        TGrupoCodigos& g = *v.GrupCod[i];
        auto&& o = NuevoObjeto(a);
        o["id"] = g.idgrupo;
        if (!g.sCondicion.isEmpty()) {
            PonTexto(o, "cnd", MayusculasFueraDeComillas(g.sCondicion));
            if (!fEsMacro &&
                CompilaCondicion(&g, ContextoBloque("Grupo %s de variable %s", QString::number(i + 1), v.sNomVar), true))
                PonTexto(o, "codcomp", g.sCodComp);
        }
        if (g.nFijo > 0) o["fijo"] = g.nFijo;
        if (g.Orden > 0) o["ord"] = g.Orden;
        PonTextosBloque(o, "tit", g.ilTxtTitulos, false);
    }
}

QString ContextoOrden(int i, const TVariableQue& v)
{
    return ContextoBloque("Orden de código %s en variable %s", QString::number(i + 1), v.sNomVar);
}

template <class L> void GuardaOrdenes(L& a, TVariableQue& v, bool fEsMacro)
{
    for (int i = 0; i < v.OrdenCods.Count(); ++i) {
        TOrdenCodQue& r = *v.OrdenCods[i];
        auto&& o = NuevoObjeto(a);
        // The position in the list, for other readers of the node; CargaOrdenes ignores it and
        // relies on the order of the array.
        o["id"] = i;
        if (!r.sCondicion.isEmpty()) {
            PonTexto(o, "cnd", MayusculasFueraDeComillas(r.sCondicion));
            if (!fEsMacro && CompilaCondicion(&r, ContextoOrden(i, v), true)) PonTexto(o, "codcomp", r.sCodComp);
        }
        PonTexto(o, "ord", r.sOrden);
    }
}

}   // namespace

// Each block is opened only when it has something to hold, so an empty list leaves no key.
template <class N> void GuardarBloquesCodigos(TVariableQue& v, N& Nodo, bool fImg, bool fEsMacro)
{
    bool fHayImg = false;
    // A field with a link name does not write the codes it shows, because they belong to the other
    // field; loading finds them again by name.
    if (v.Codigos && !v.Codigos->IsEmpty() && v.sVarEnlaceCod.isEmpty()) {
        LogBloqueVar("Guarda codigos ");
        auto&& a = AbreLista(Nodo, "cods");
        GuardaCodigos(a, v, fImg, fEsMacro, fHayImg);
    }
    if (!v.GrupCod.IsEmpty()) {
        LogBloqueVar("Guarda grupcod ");
        auto&& a = AbreLista(Nodo, "grupcod");
        GuardaGrupos(a, v, fEsMacro);
    }
    if (!v.OrdenCods.IsEmpty()) {
        LogBloqueVar("Guarda ordcod ");
        auto&& a = AbreLista(Nodo, "ordcod");
        GuardaOrdenes(a, v, fEsMacro);
    }
    // Like the conditions of single codes, references are left out for a field inside a grid.
    if (!v.ilRefCod.IsEmpty() && v.nCuadro == -1) {
        LogBloqueVar("Guarda refcod ");
        auto&& a = AbreLista(Nodo, "refcod");
        GuardaReferencias(a, v, v.ilRefCod, trCodigos, fEsMacro);
    }
    // A linked field skips GuardaCodigos, so fHayImg stays false for it even if the borrowed codes
    // have images; the link name alone is enough to write these keys.
    if (fHayImg || !v.sVarEnlaceCod.isEmpty()) {
        Nodo["tamimg"] = v.ntamanyo;
        Nodo["moscod"] = v.fMostrarcod ? 1 : 0;
        Nodo["zoom"] = v.fMostrarzoom ? 1 : 0;
        // A negative position or text size means not set and gets no key.
        if (v.nPosMostrarCod >= 0) Nodo["moscodpos"] = v.nPosMostrarCod;
        if (v.nTamMosText >= 0) Nodo["tamtextcod"] = v.nTamMosText;
    }
}

template void GuardarBloquesCodigos(TVariableQue&, json::object&, bool, bool);
template void GuardarBloquesCodigos(TVariableQue&, TObjetoTexto&, bool, bool);

// Called from CargarNodo before the codes are read; it touches only display members.
template <class N> void CargarClavesVisualCodigos(TVariableQue& v, const N& Nodo)
{
    if (JTiene(Nodo, "tamimg")) v.ntamanyo = int(JLeeEntero(Nodo, "tamimg"));
    v.fMostrarcod = JLeeEntero(Nodo, "moscod") == 1;
    v.fMostrarzoom = JLeeEntero(Nodo, "zoom") == 1;
    // Three cases: "moscodpos" gives the position; "moscod" without it gives 0; with neither, the
    // member keeps its initial value. Saving a negative position beside "moscod" therefore loads
    // as 0.
    if (JTiene(Nodo, "moscodpos"))
        v.nPosMostrarCod = int(JLeeEntero(Nodo, "moscodpos"));
    else if (JTiene(Nodo, "moscod"))
        v.nPosMostrarCod = 0;
    if (JTiene(Nodo, "tamtextcod")) v.nTamMosText = int(JLeeEntero(Nodo, "tamtextcod"));
}

namespace {

// A decoded image is written into the study folder under its plain name.
void CreaImagen(int i, const TVariableQue& v, const TCodigoQue& c)
{
    if (!EsNombreArchivoSimple(c.Imagen)) {
        ErrorImagen(i, v, c);
        return;
    }
    // Without an open study folder there is nowhere to write; the bytes stay in the code.
    if (gEdicion.sDirEstudio.isEmpty()) return;
    // A failed write is logged and loading continues with the remaining codes.
    try {
        // The two parts are joined as they are, so sDirEstudio has to end with its separator.
        EscribirArchivoBytes(c.fichimg, gEdicion.sDirEstudio + c.Imagen);
    } catch (const EErrorArchivo& e) {
        LineaError(ContextoCodigo(i, v), QString::fromUtf8(e.what()));
    }
}

// Appends to the field's list; entries that are not objects are skipped without a message.
template <class A> void CargaCodigos(TVariableQue& v, const A& a, bool fCreaImg, bool fComprobar)
{
    for (const auto& e : a) {
        if (!e.is_object()) continue;
        const auto& o = e.get_object();
        // Counts accepted codes, not array entries: in a list of object, number, object, the
        // second object gets index 1 and is reported as code 2.
        const int i = v.Codigos->Count();
        auto c = std::make_unique<TCodigoQue>();
        c->DefCod = JLeeTexto(o, "def");
        if (JTiene(o, "fijo")) c->nFijo = int(JLeeEntero(o, "fijo"));
        if (JTiene(o, "exc")) c->nExcluyente = int(JLeeEntero(o, "exc"));
        if (JTiene(o, "oct")) c->nOculto = int(JLeeEntero(o, "oct"));
        if (JTiene(o, "octnsnc")) c->nOcultoNSNC = int(JLeeEntero(o, "octnsnc"));
        if (JTiene(o, "cnd")) {
            c->sCondicion = JLeeTexto(o, "cnd");
            // Only a check: the code is added whether or not its condition compiles.
            if (fComprobar) CompilaCondicion(c.get(), ContextoCodigo(i, v), false);
        }
        if (JTiene(o, "grupo")) c->nGrupo = int(JLeeEntero(o, "grupo"));
        if (JTiene(o, "img")) {
            c->Imagen = JLeeTexto(o, "img");
            AceptaNombreMedia(c->Imagen);
            c->tamx = int(JLeeEntero(o, "imgx"));
            c->tamy = int(JLeeEntero(o, "imgy"));
        }
        if (JTiene(o, "varab")) c->sVarAbierta = JLeeTexto(o, "varab");
        TCodigoQue* pc = c.get();
        LeeTextosBloque(o, "noms", [pc](int n, const QString& s) { pc->GuardaCodigo(n, s); });
        if (JTiene(o, "fichimg")) {
            c->fichimg = QByteArray::fromBase64(JLeeTexto(o, "fichimg").toLatin1());
            // Needs "img" to have been read above, since Imagen gives the name of the file to
            // create.
            if (fCreaImg && !c->fichimg.isEmpty()) CreaImagen(i, v, *c);
        }
        v.Codigos->Add(std::move(c));
    }
}

// Takes no fComprobar: group conditions are loaded as text and not compiled here.
template <class A> void CargaGrupos(TVariableQue& v, const A& a)
{
    for (const auto& e : a) {
        if (!e.is_object()) continue;
        const auto& o = e.get_object();
        auto g = std::make_unique<TGrupoCodigos>();
        g->idgrupo = int(JLeeEntero(o, "id"));
        if (JTiene(o, "cnd")) g->sCondicion = JLeeTexto(o, "cnd");
        g->nFijo = int(JLeeEntero(o, "fijo"));
        g->Orden = int(JLeeEntero(o, "ord"));
        // The same conversion as for the field's own order: 1 becomes 2 in files up to build 1326.
        if (g->Orden == 1 && gArchivo.nBuildFichero <= 1326) g->Orden = 2;
        TGrupoCodigos* pg = g.get();
        LeeTextosBloque(o, "tit", [pg](int n, const QString& s) { pg->GuardaTitulo(n, s); });
        v.GrupCod.Add(std::move(g));
    }
}

template <class A> void CargaOrdenes(TVariableQue& v, const A& a, bool fComprobar)
{
    for (const auto& e : a) {
        if (!e.is_object()) continue;
        const auto& o = e.get_object();
        auto r = std::make_unique<TOrdenCodQue>();
        r->sCondicion = JLeeTexto(o, "cnd");
        r->sOrden = JLeeTexto(o, "ord");
        // Count() before the Add is the index this order is about to get, so the message carries
        // its right number.
        if (fComprobar && !r->sCondicion.isEmpty()) CompilaCondicion(r.get(), ContextoOrden(v.OrdenCods.Count(), v), false);
        v.OrdenCods.Add(std::move(r));
    }
}

}   // namespace

namespace {

// A field that named a linked field but has not taken its list yet.
bool EnlacePendiente(const TVariableQue& v)
{
    return !v.sVarEnlaceCod.isEmpty() && v.Codigos->IsEmpty() && !v.CodigosEnlazados();
}

// Linked codes: a field that read no codes takes the list of the field it
// names, once that field holds its final list (one still waiting for its own
// link would free the list it has now).
bool EnlazaCodigosLeidos(TVariableQue& v)
{
    if (!EnlacePendiente(v)) return false;
    // The named field may not be registered yet; the link is then left for a later call.
    TVariableQue* pOrigen = DameVariable(BuscaVariable(v.sVarEnlaceCod));
    // A field naming itself is refused. Two fields without codes that name each other are both
    // pending, so neither is linked and both stay empty.
    if (!pOrigen || pOrigen == &v || EnlacePendiente(*pOrigen)) return false;
    // A copy of the name, put back after the call, so that it survives whatever EnlazaCodigos does
    // to the member. Saving depends on it: with an empty name the borrowed codes would be written
    // as the field's own.
    const QString sEnlace = v.sVarEnlaceCod;
    v.EnlazaCodigos(*pOrigen);
    v.sVarEnlaceCod = sEnlace;
    return true;
}

}   // namespace

// The codes come first, because a field that read its own list must not take a linked one.
// References are read after the attempt to link, when the list may already be in place.
template <class N> void CargarBloquesCodigos(TVariableQue& v, const N& Nodo, bool fCreaImg, bool fComprobar)
{
    if (const auto* a = JArray(Nodo, "cods")) CargaCodigos(v, *a, fCreaImg, fComprobar);
    if (const auto* a = JArray(Nodo, "grupcod")) CargaGrupos(v, *a);
    if (const auto* a = JArray(Nodo, "ordcod")) CargaOrdenes(v, *a, fComprobar);
    // Succeeds at once if the named field was read earlier; otherwise the result is ignored and
    // the field stays pending.
    EnlazaCodigosLeidos(v);
    if (const auto* a = JArray(Nodo, "refcod")) CargaReferencias(v, *a, v.ilRefCod, trCodigos, fComprobar);
}

// To be called once the fields are registered, since it finds them by their registry index.
void EnlazaCodigosPendientes()
{
    // A chain of links read in the wrong order takes one pass per link.
    for (bool fCambio = true; fCambio;) {
        // The loop ends after a pass that links nothing, so names that do not exist or point at
        // each other cannot keep it running.
        fCambio = false;
        // Say field 0 names 1, 1 names 2, and 2 has codes. The first pass skips 0, as 1 is
        // pending, and links 1; the second links 0; the third changes nothing and ends. The call
        // stands before the "||" so that it runs for each field even after a change.
        for (int i = 0; i < NumVariables(); ++i)
            if (TVariableQue* v = DameVariable(i)) fCambio = EnlazaCodigosLeidos(*v) || fCambio;
    }
}

// As with the saving template, only these two node types can be linked from other units.
template void CargarClavesVisualCodigos(TVariableQue&, const json::object&);
template void CargarClavesVisualCodigos(TVariableQue&, const TValorDemanda&);
template void CargarBloquesCodigos(TVariableQue&, const json::object&, bool, bool);
template void CargarBloquesCodigos(TVariableQue&, const TValorDemanda&, bool, bool);
