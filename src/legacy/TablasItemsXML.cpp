// The item tables of a legacy question element, on the inline and the macro
// road.
#include "legacy/TablasItemsXML.h"

#include "common/EstilosTexto.h"
#include "common/Imagenes.h"
#include "common/Log.h"
#include "common/Traduccion.h"
#include "editing/Controles.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/SaltosFiltros.h"
#include "legacy/CargaXML.h"
#include "legacy/TablaXML.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

#include <QFileInfo>
#include <QVarLengthArray>

#include <algorithm>
#include <iterator>

namespace {

// The flag is passed in by each caller, since the two roads and the two table forms do not adjust
// media paths in the same places.
QString Adaptado(const QString& s, bool fRutas) { return fRutas ? AjustarRutasMedia(s) : s; }

// "nomvar"/"nomtabla": text inline, upper-cased on the macro road.
QString NombreXML(const pugi::xml_node& n, const char* sRuta, TViaXML via)
{
    const QString s = LeerTextoXML(n, sRuta);
    return via == TViaXML::Macro ? s.toUpper() : s;
}

// The element children of a row, code or block by name, in document order.
struct THijosFila : THijosXML {
    explicit THijosFila(const pugi::xml_node& n) { Lee(n); }
    // NodosXML(n, "<s>/*"): the element children of every child named s.
    QVarLengthArray<pugi::xml_node, 4> Textos(std::string_view s) const
    {
        // Four nodes fit without a heap allocation, one per language; a fifth makes the array
        // grow.
        QVarLengthArray<pugi::xml_node, 4> r;
        for (const THijoNombradoXML& e : l)
            if (e.Es(s))
                for (pugi::xml_node c = e.h.first_child(); c; c = c.next_sibling())
                    if (c.type() == pugi::node_element) r.append(c);
        return r;
    }
};

// LeerTextoXML(n, "traduccion").
QString Traduccion(const pugi::xml_node& n) { return TextoHijoXML(HijoXML(n, "traduccion"), n, "traduccion"); }

template <class L>
pugi::xml_node PrimeroDe(const L& l)
{
    return l.empty() ? pugi::xml_node() : l.front();
}

// NodoXML(n, "<s>/*") for a single step s.
pugi::xml_node PrimerTexto(const pugi::xml_node& n, const char* s)
{
    for (pugi::xml_node c = n.child(s); c; c = c.next_sibling(s)) {
        // In pugixml a processing instruction has a name too, so a match by name alone is not
        // enough.
        if (c.type() != pugi::node_element) continue;
        for (pugi::xml_node x = c.first_child(); x; x = x.next_sibling())
            if (x.type() == pugi::node_element) return x;
    }
    return pugi::xml_node();
}

// Adds the rows in two steps: NuevoTextoTI creates each row with the first left and right texts,
// then the remaining languages are stored in the row just made. The table must come in without
// rows, because row i is later fetched by its index.
void Filas(const pugi::xml_node& n, TTablaitems& t, TViaXML via)
{
    const bool fPag = via == TViaXML::Pagina;
    std::vector<pugi::xml_node> filas = NodosXML(n, "textosti/*");
    // The second path is a fallback and not an addition: with both present, "textosti" alone is
    // read.
    if (filas.empty()) filas = NodosXML(n, "textos/*");
    bool fDerecha = false;
    // Worked out over all rows before the first is added, because the flag goes with every row: a
    // right-hand text in row 3 also marks rows 1 and 2.
    for (const pugi::xml_node& f : filas) fDerecha = fDerecha || bool(PrimerTexto(f, "textoderecha"));
    for (size_t i = 0; i < filas.size(); ++i) {
        const pugi::xml_node& f = filas[i];
        const THijosFila h(f);
        const auto L = h.Textos("texto"), R = h.Textos("textoderecha");
        const pugi::xml_node l0 = PrimeroDe(L), r0 = PrimeroDe(R);
        const int nFijo = EnteroConDefectoHijoXML(h("fijo"), f, "fijo", 0);
        QString sDerecha = LeerConDefectoXML(r0, "traduccion", TextoConv, QString());
        const bool fVariable = !fPag && LeerConDefectoXML(r0, "varab", FlagXML, false);
        QString sIzquierda;
        try {
            sIzquierda = Traduccion(l0);
            if (fPag) {
                sIzquierda = AjustarRutasMedia(sIzquierda);
                sDerecha = AjustarRutasMedia(sDerecha);
            }
            const QString sCondicion = TextoHijoXML(h("condicion"), f, "condicion");
            NuevoTextoTI(&t, sIzquierda, sDerecha, sCondicion, LeerEnteroAtributoXML(l0, 0), nFijo, fDerecha, 0,
                         fVariable);
        } catch (const std::exception&) {
            // The row is added anyway, without condition nor right-hand text.
            const int nIdioma = LeerEnteroAtributoXML(l0, 0);
            // On the inline road sIzquierda keeps what it had when the failure came: empty if the
            // text itself could not be read, else the text, with its paths adjusted if that step
            // was reached. The macro road reads it afresh, and a second failure here goes up to
            // the caller.
            if (!fPag) sIzquierda = Traduccion(l0);
            NuevoTextoTI(&t, sIzquierda, QString(), QString(), nIdioma, nFijo, false, 0, fVariable);
        }
        // Both branches above must have added exactly one row for this index to hold; skipping a
        // failed row would shift the texts of all later ones.
        TTXTTITextos& fila = *t.ilTextos[int(i)];
        // Starts at 1 because text 0 went in with NuevoTextoTI. The left and right lists are
        // walked apart, as a row may have more languages on one side.
        for (qsizetype k = 1; k < L.size(); ++k) {
            const QString s = Adaptado(Traduccion(L[k]), fPag);
            fila.GuardaTextoTI(LeerEnteroAtributoXML(L[k], 0), s);
        }
        for (qsizetype k = 1; k < R.size(); ++k) {
            const QString s = Adaptado(Traduccion(R[k]), fPag);
            fila.GuardaDerechaTI(LeerEnteroAtributoXML(R[k], 0), s);
        }
    }
}

// The first attribute of each font node picks the style field it sets. A node with another tag is
// ignored, and of two nodes with the same tag the later one wins.
void Fuentes(const pugi::xml_node& n, TTablaitems& t, TViaXML via)
{
    const std::pair<const char*, int TTablaitems::*> aTipos[] = {{"tip", &TTablaitems::nEstiloPre},
                                                                 {"tit", &TTablaitems::nEstiloText},
                                                                 {"tic", &TTablaitems::nEstiloCod},
                                                                 {"tiv", &TTablaitems::nEstiloVars}};
    for (const pugi::xml_node& f : NodosXML(n, "fuentes/*")) {
        const QString sTipo = LeerAtributoXML(f, 0);
        for (int k = 0; k < 4; ++k)
            if (sTipo == QLatin1String(aTipos[k].first)) {
                const bool fPag = via == TViaXML::Pagina;
                // On the inline road the suggested number follows the position in the array: "tip"
                // 5, "tit" 6, "tic" 7, "tiv" 8. The macro road suggests none (-1) and keeps the
                // font name as written.
                EstiloNumeradoXML(f, fPag ? 5 + k : -1, fPag, t.*aTipos[k].second);
            }
    }
}

// Column texts of block b; the kind's text in the editing language when the
// file gives none.
void TextosColumna(const pugi::xml_node& e, TTablaitems& t, int b)
{
    LecturaTolerante([&] {
        const std::vector<pugi::xml_node> l = NodosXML(e, "texto_columna/*");
        TraduccionesXML(l, [&](int nIdioma, const QString& s) { t.GuardaTexto2(b, nIdioma, s); }, false);
        // The default is for a block with no text elements at all. If reading one of them fails,
        // the lambda is left before this point and no default is stored.
        if (!l.empty()) return;
        // The null first slot lets Tipotabla index the array directly: kind 2 gives "Reparto". The
        // range test below keeps 0 and unknown kinds from reaching it.
        const char* aTextos[] = {nullptr, "Valoración", "Reparto", "Ranking"};
        const int nTipo = t.ilSubtablas[b]->Tipotabla;
        if (nTipo >= 1 && nTipo <= 3) t.GuardaTexto2(b, gEdicion.nIdiomaEdicion, Tr(aTextos[nTipo]));
    });
}

// Only a plain file name inside the study folder, never a study file.
bool EsImagenEscribible(const QString& sNombre)
{
    if (!EsNombreArchivoPlano(sNombre)) return false;
    // The extension is compared without case, so "a.KRX" is refused just like "a.krx".
    return !sNombre.endsWith(QLatin1String(".krx"), Qt::CaseInsensitive) &&
           !sNombre.endsWith(QLatin1String(".krm"), Qt::CaseInsensitive);
}

// Codes of block b; fRutas adjusts the code texts, fImagenes writes the
// embedded code images.
void Codigos(const std::vector<pugi::xml_node>& codigos, TTablaitems& t, int b, bool fRutas, bool fImagenes)
{
    TSubTablaitems& s = *t.ilSubtablas[b];
    for (size_t i = 0; i < codigos.size(); ++i) {
        const pugi::xml_node& c = codigos[i];
        const THijosFila h(c);
        const auto N = h.Textos("nomcod");
        const pugi::xml_node n0 = PrimeroDe(N);
        const pugi::xml_node v = h("valor");
        // Without a "valor" element the code is numbered by its place, counting from 1, so the
        // third code gets "3". An element that is present is used as it stands.
        const QString sValor = v ? TextoXML(v) : QString::number(i + 1);
        const int nFijo = EnteroConDefectoHijoXML(h("fijo"), c, "fijo", 0);
        const int nExcluyente = EnteroConDefectoHijoXML(h("excluyente"), c, "excluyente", 0);
        try {
            const QString sTexto = Adaptado(Traduccion(n0), fRutas);
            const QString sCondicion = TextoHijoXML(h("condicion"), c, "condicion");
            NuevoCodigoTI(&t, b, sTexto, sValor, sCondicion, LeerEnteroAtributoXML(n0, 0), nFijo, nExcluyente);
        } catch (const std::exception&) {
            // Second try without the condition, so a bad condition does not cost the code itself.
            // The text and language are read again with no guard: if one of them was the cause,
            // the error reaches the caller.
            const QString sTexto = Adaptado(Traduccion(n0), fRutas);
            NuevoCodigoTI(&t, b, sTexto, sValor, QString(), LeerEnteroAtributoXML(n0, 0), nFijo, nExcluyente);
        }
        // Appended for every code, with or without a picture, and before the jump to the next code
        // below; otherwise the picture of a later code would land on the wrong index.
        s.Imagenes.append(QString());
        TTXTTICod& cod = *s.Codigos[int(i)];
        for (qsizetype k = 1; k < N.size(); ++k) {
            const QString sTexto = Adaptado(Traduccion(N[k]), fRutas);
            cod.GuardaCodigoTI(LeerEnteroAtributoXML(N[k], 0), sTexto);
        }
        s.tamx.Add(EnteroHijoXML(h("imatamx"), c, "imatamx"));
        s.tamy.Add(EnteroHijoXML(h("imatamy"), c, "imatamy"));
        const QString sFichero = TextoHijoXML(h("fichero"), c, "fichero");
        if (sFichero.isEmpty()) continue;
        // Folder and name are joined as they are, so sDirEstudio has to end in a separator. The
        // path is recorded even when the picture is not written.
        s.Imagenes[qsizetype(i)] = gEdicion.sDirEstudio + sFichero;
        if (fImagenes && EsImagenEscribible(sFichero))
            LecturaTolerante([&] {
                // Content that does not decode writes nothing, and a failure here leaves the code
                // in place with its path.
                if (const auto r = Base64MimeXML(LeerTextoXML(c, "fichimg")))
                    EscribirArchivoBytes(*r, s.Imagenes[qsizetype(i)]);
            });
    }
}

// "tipovar" (an answer type of the model) and "necesaria".
void TipoYNecesaria(const pugi::xml_node& n, TSubTablaitems& s)
{
    const int nTipo = LeerEnteroXML(n, "tipovar");
    // The range is tested before the cast, so Tipo can't hold a value outside the model's answer
    // types: valid numbers run from 0 to nNumTiposVar - 1.
    if (nTipo < 0 || nTipo >= nNumTiposVar) throw ECargaXML(RutaXML(n, "tipovar"), QString::number(nTipo), true);
    s.Tipo = TTipoVar(nTipo);
    s.fImprescindible = LeerFlagXML(n, "necesaria");
}

// Reads one column block. The block is appended first and then addressed as number j by the
// helpers, so j must equal its position in ilSubtablas. Tipotabla has to be read before the
// derived value and the column texts, which both depend on it.
void Bloque(const pugi::xml_node& b, TTablaitems& t, int j, TViaXML via)
{
    const bool fPag = via == TViaXML::Pagina;
    t.ilSubtablas.Add(std::make_unique<TSubTablaitems>());
    TSubTablaitems& s = *t.ilSubtablas.Last();
    s.sNombre = NombreXML(b, "nomvar", via);
    TipoYNecesaria(b, s);
    const THijosFila h(b);
    s.Tipotabla = EnteroHijoXML(h("tipotabla"), b, "tipotabla");
    s.nOrdenCods = EnteroHijoXML(h("ordencods"), b, "ordencods");
    s.sNS = TextoHijoXML(h("ns"), b, "ns");
    s.sNC = TextoHijoXML(h("nc"), b, "nc");
    s.sValIntro = TextoHijoXML(h("valintro"), b, "valintro");
    s.nespacio = EnteroHijoXML(h("espacio"), b, "espacio");
    const std::pair<const char*, QString TSubTablaitems::*> aDerivados[] = {
        {"rango", &TSubTablaitems::sRango}, {"reparto", &TSubTablaitems::sReparto}, {"maximo", &TSubTablaitems::sMaximo}};
    // Missing elements leave these empty.
    if (s.Tipotabla >= 1 && s.Tipotabla <= 3)
        s.*aDerivados[s.Tipotabla - 1].second =
            LeerConDefectoXML(b, aDerivados[s.Tipotabla - 1].first, TextoConv, QString());
    s.sCondicion = LeerConDefectoXML(b, "condicion", TextoConv, QString());
    // A heading that can't be read is given up without losing the block. The control texts further
    // down have no such guard, so a failure there ends the load of the block.
    LecturaTolerante([&] {
        TraduccionesXML(
            b, "texto_subtabla/*", [&](int nIdioma, const QString& x) { t.Guardacabecera(j, nIdioma, x); },
            false);
    });
    TextosColumna(b, t, j);
    TraduccionesXML(
        b, "texto_control/*", [&](int nIdioma, const QString& x) { t.GuardaTextoControl(j, nIdioma, x); },
        false);
    // The two flags are opposites: the inline road adjusts media paths in the code texts, the
    // macro road writes the embedded pictures to the study folder.
    Codigos(NodosXML(b, "codigosti/*"), t, j, fPag, !fPag);
    LeerReferenciasTIXML("ref_tic/*", b, s.ilReferTic, via);
}

// Looks the field up in the study by name, so the row fields must be loaded before any logic is
// copied from them. The reference points into the model and is not a copy.
TVariableQue& CampoFila(const QString& sNombre, const TTablaitems& t)
{
    TVariableQue* v = DameVariable(BuscaVariable(sNombre));
    if (!v)
        throw ECargaXML(Tr("La tabla ") + t.sNomTabla + Tr(" no tiene el campo de fila ") + sNombre);
    return *v;
}

// The block name enters only when there are several blocks: table T with one block gives "T", with
// blocks A and B it gives "T_A" and "T_B". BuscarNombreBaseTabla builds names by the same rule,
// and the two must agree or CampoFila finds nothing.
QString Raiz(const TTablaitems& t, int b)
{
    return t.ilSubtablas.Count() > 1 ? t.sNomTabla + u'_' + t.ilSubtablas[b]->sNombre : t.sNomTabla;
}

// The rest of the condition after its first "<>"; empty when none.
QString TrasDistinto(const QString& s)
{
    // For example "XSUMA(T)<>100" gives "100". Spaces after the sign are kept.
    const qsizetype p = s.indexOf(QLatin1String("<>"));
    return p < 0 ? QString() : s.mid(p + 2);
}

// Fills the total or the maximum from the table's controls, which therefore have to be in
// t.Controles already. The inline road works the value out anew; the macro road does so only where
// the block brought none. If no control matches, the field keeps what it had.
void Derivados(TTablaitems& t, const pugi::xml_node& n, TSubTablaitems& s, TViaXML via)
{
    const bool fMacro = via == TViaXML::Macro;
    if (s.Tipotabla == nTablaReparto && (!fMacro || s.sReparto.isEmpty())) {
        if (ExisteXML(n, "reparto")) {
            s.sReparto = LeerTextoXML(n, "reparto");
        } else {
            // There is no early exit, so with several matching controls the last one decides.
            for (const auto& c : t.Controles)
                if (c->sCondicion.contains(QLatin1String("XSUMA")) && c->sCondicion.contains(QLatin1String("<>")))
                    s.sReparto = TrasDistinto(c->sCondicion);
        }
    }
    if (s.Tipotabla == nTablaRanking && (!fMacro || s.sMaximo.isEmpty())) {
        for (const auto& c : t.Controles) {
            const QString& sC = c->sCondicion;
            if (!sC.contains(QLatin1String("RANKING"))) continue;
            if (sC.contains(QLatin1String("<>"))) {
                s.sMaximo = TrasDistinto(sC);
            } else if (const qsizetype p = sC.indexOf(QLatin1String("(1_")); p >= 0) {
                // Takes what stands between "(1_" and the last two characters. In "RANKING(1_5))"
                // p is 7 and the size 13, so one character is taken from position 10: "5". The
                // lower bound of 0 matters because QString::mid reads a negative length as "up to
                // the end".
                s.sMaximo = sC.mid(p + 3, std::max<qsizetype>(0, sC.size() - 2 - (p + 3)));
            }
        }
    }
}

}   // namespace

void EstiloNumeradoXML(const pugi::xml_node& n, int nSugerido, bool fFamilia, int& nDestino)
{
    const int nEstilo = BuscaEstiloFuenteXML(n, true, nSugerido);
    TEstudioQue* e = DameEstudio();
    // Without a study there is nowhere to add a style, so the target then takes the search result
    // even when it is negative.
    if (nEstilo >= 0 || !e) {
        nDestino = nEstilo;
        return;
    }
    e->ListEstilos.Add(std::make_unique<TEstilo>());
    TEstilo& s = *e->ListEstilos.Last();
    // The count is taken after the append, so IDs start at 1 and match the style's place in the
    // list.
    s.ID = e->ListEstilos.Count();
    s.Nombre = QStringLiteral("Estilo ") + QString::number(s.ID);
    nDestino = s.ID;
    const std::pair<const char*, bool TEstilo::*> aFlags[] = {
        {"bold", &TEstilo::bNegrita}, {"italic", &TEstilo::bCursiva}, {"underline", &TEstilo::bsub},
        {"strikeout", &TEstilo::btachado}};
    // Flags are only ever switched on here; one that is absent or false leaves the style's
    // default.
    for (const auto& [sE, p] : aFlags)
        if (LeerFlagXML(n, sE)) s.*p = true;
    const QString sNombre = LeerTextoXML(n, "fontname");
    s.Name = fFamilia ? RetornaFamiliaFuente(sNombre) : sNombre;
    s.Size = LeerEnteroXML(n, "fontsize");
    s.Color = LeerEnteroXML(n, "fontcolor");
}

void LeerReferenciasTIXML(const char* sRuta, const pugi::xml_node& n, TListaPropia<TTXTRefer>& l, TViaXML via)
{
    ParaCadaXML(n, sRuta, [&](const pugi::xml_node& k) {
        l.Add(std::make_unique<TTXTRefer>());
        TTXTRefer& r = *l.Last();
        r.Condicion = TextoHijoXML(HijoXML(k, "condicion"), k, "condicion");
        ParaCadaXML(k, "referencia/*", [&](const pugi::xml_node& x) {
            if (via == TViaXML::Pagina) {
                const QString s = ReferenciaComprobada(Traduccion(x));
                r.GuardaRefer(LeerEnteroAtributoXML(x, 0), s);
            } else {
                // Each element gets an entry of its own, even if two share a language, and the
                // entry is in the list before its text is read.
                r.ilRefer.Add(std::make_unique<TTXTReferIdiomas>());
                TTXTReferIdiomas& i = *r.ilRefer.Last();
                i.Referencia = Traduccion(x);
                i.nIdioma = LeerEnteroAtributoXML(x, 0);
            }
        });
    });
}

// LeerSubtablasXML uses this for the block form on the inline road. The single form has its logic
// copied from the row fields by CopiarLogicaCamposTabla.
void LeerLogicaTablaXML(const pugi::xml_node& n, TTablaitems& t)
{
    LeerDestinosXML(n, "saltos/*", nullptr, t.Saltos);
    LeerDestinosXML(n, "filtros/*", nullptr, t.Filtros);
    for (const pugi::xml_node& k : NodosXML(n, "controles/*")) {
        t.Controles.Add(std::make_unique<TControlQue>());
        TControlQue& c = *t.Controles.Last();
        c.Accion = LeerEnteroXML(k, "accion");
        c.sCondicion = LeerTextoXML(k, "condicion");
        TraduccionesXML(
            k, "mensaje/*", [&](int nIdioma, const QString& s) { c.GuardaControl(nIdioma, s); }, false);
    }
}

void LeerSubtablasXML(const pugi::xml_node& n, TTablaitems& t, TViaXML via)
{
    const std::vector<pugi::xml_node> bloques = NodosXML(n, "subtablas/*");
    const bool fPag = via == TViaXML::Pagina;
    if (!bloques.empty()) {
        t.sNomTabla = NombreXML(n, "nomtabla", via);
        t.Color = LeerEnteroXML(n, "color");
        t.Porcent = LeerEnteroXML(n, "porcentaje");
        // A missing element keeps the value, without a failed read to swallow.
        if (ExisteXML(n, "porcentajederecha"))
            LecturaTolerante([&] { t.PorcentDerecha = LeerEnteroXML(n, "porcentajederecha"); });
        t.nOrden = LeerEnteroXML(n, "orden");
        if (fPag) LeerLogicaTablaXML(n, t);
        for (size_t j = 0; j < bloques.size(); ++j) Bloque(bloques[j], t, int(j), via);
        return;
    }
    t.sNomTabla = NombreXML(n, "nomvar", via);
    t.ilSubtablas.Add(std::make_unique<TSubTablaitems>());
    TSubTablaitems& s = *t.ilSubtablas.Last();
    TipoYNecesaria(n, s);
    t.Color = LeerEnteroXML(n, "color");
    t.Porcent = LeerEnteroXML(n, "porcentaje");
    t.PorcentDerecha = LeerConDefectoXML(n, "porcentajederecha", EnteroXML, 0);
    s.Tipotabla = LeerConDefectoXML(n, "tipotabla", EnteroXML, 0);
    t.nOrden = LeerConDefectoXML(n, "orden", EnteroXML, 0);
    s.nOrdenCods = LeerConDefectoXML(n, "ordencods", EnteroXML, 0);
    s.nespacio = 100;
    TextosColumna(n, t, 0);
    std::vector<pugi::xml_node> codigos = NodosXML(n, "codigosti/*");
    if (codigos.empty()) codigos = NodosXML(n, "codigos/*");
    // Neither flag is set in this form, on either road: code texts stay as read and no embedded
    // picture is written, though its path is still recorded.
    Codigos(codigos, t, 0, false, false);
    LeerReferenciasTIXML("ref_tic/*", n, s.ilReferTic, via);
    // These kinds get fixed values here, whereas a block of the other form reads its own from "ns"
    // and "nc".
    if (s.Tipotabla >= 1 && s.Tipotabla <= 3) {
        s.sNS = QStringLiteral("9999");
        s.sNC = QStringLiteral("9998");
    }
    // Has to come last, since it uses the name, the block's kind and the rows read before. The
    // macro road does not copy here: its field names are settled by BuscarNombreBaseTabla after
    // this function has returned.
    if (fPag) CopiarLogicaCamposTabla(t, n, via);
}

// Takes the logic of the separate row fields over to the table. With blocks A and B and 4 rows,
// table T gets its filters from T_A_1 and its jumps and controls from T_B_4. The table must
// already be in the study under nTablaitems, as the new entries are added through that number.
void CopiarLogicaCamposTabla(TTablaitems& t, const pugi::xml_node& n, TViaXML via)
{
    const bool fMacro = via == TViaXML::Macro;
    const int nFilas = t.CuentaTextos();
    if (t.ilSubtablas.Count() == 0) return;
    // A table without rows has no row fields to copy from.
    if (nFilas > 0) {
        const QString sFilas = QString::number(nFilas);
        const TVariableQue& f = CampoFila(Raiz(t, 0) + QStringLiteral("_1"), t);
        const int nF = BuscaVariable(f.sNomVar);
        // The inline road takes the range from the first row's field, whatever was there; the
        // macro road fills an empty range further down from the last row's field, block by block.
        if (!fMacro && t.ilSubtablas[0]->Tipotabla == nTablaValoracion) t.ilSubtablas[0]->sRango = f.sValores;
        for (int k = 0; k < NumFiltros(nF, QStringLiteral("var")); ++k) {
            QString sDestino, sCondicion, sDescrip;
            DameDestinoFiltro(nF, k, QStringLiteral("var"), sDestino);
            DameCondicionFiltro(nF, k, QStringLiteral("var"), sCondicion);
            DameDescripFiltro(nF, k, QStringLiteral("var"), sDescrip);
            NuevoFiltro(t.nTablaitems, sDestino, sCondicion, sDescrip, QStringLiteral("tab"), -1);
        }
        const TVariableQue& l = CampoFila(Raiz(t, t.ilSubtablas.Count() - 1) + u'_' + sFilas, t);
        const int nL = BuscaVariable(l.sNomVar);
        for (int k = 0; k < NumSaltos(nL, QStringLiteral("var")); ++k) {
            QString sDestino, sCondicion, sDescrip;
            DameDestinoSalto(nL, k, QStringLiteral("var"), sDestino);
            DameCondicionSalto(nL, k, QStringLiteral("var"), sCondicion);
            DameDescripSalto(nL, k, QStringLiteral("var"), sDescrip);
            NuevoSalto(t.nTablaitems, sDestino, sCondicion, sDescrip, QStringLiteral("tab"), -1, false);
        }
        const TEstudioQue* e = DameEstudio();
        for (int k = 0; k < NumControles(nL, false); ++k) {
            if (fMacro && DameSistemaControl(nL, k)) continue;
            QString sCondicion, sMensaje;
            DameCondicionControl(nL, k, false, sCondicion);
            DameMensajeControl(nL, k, false, sMensaje);
            const int nAntes = t.Controles.Count();
            NuevoControl(t.nTablaitems, sCondicion, DameAccionControl(nL, k, false), sMensaje, true);
            // NuevoControl may add nothing. Without this test Last() would be an earlier control,
            // and the loop below would overwrite its messages.
            if (t.Controles.Count() == nAntes) continue;
            TControlQue& c = *t.Controles.Last();
            // The call above carried a single message text; this copies the message of every study
            // language from the field's control k.
            for (const auto& i : e->ListIdiomas) c.GuardaControl(i->nIdioma, l.Controles[k]->RetornaControl(i->nIdioma));
        }
    }
    // Block by block: the last row's field (macro road), then the derived values.
    for (int b = 0; b < (fMacro ? t.ilSubtablas.Count() : 1); ++b) {
        TSubTablaitems& s = *t.ilSubtablas[b];
        if (fMacro && nFilas > 0) {
            const TVariableQue& v = CampoFila(Raiz(t, b) + u'_' + QString::number(nFilas), t);
            if (s.Tipotabla == nTablaValoracion && s.sRango.isEmpty()) s.sRango = v.sValores;
        }
        // Runs after the controls have been copied, because it searches them, and also for a table
        // without rows.
        Derivados(t, n, s, via);
    }
}

namespace {

// sRaiz followed by the digits of r (r >= 0), built in one allocation.
QString NombreFila(const QString& sRaiz, int r)
{
    char16_t aCifras[12];
    qsizetype k = std::size(aCifras);
    do {
        aCifras[--k] = char16_t(u'0' + r % 10);
        r /= 10;
    } while (r > 0);
    const qsizetype nCifras = qsizetype(std::size(aCifras)) - k;
    // The string starts out uninitialised, so the two copies below must fill exactly the root's
    // length plus nCifras.
    QString s(sRaiz.size() + nCifras, Qt::Uninitialized);
    std::copy(sRaiz.cbegin(), sRaiz.cend(), s.begin());
    std::copy(aCifras + k, std::end(aCifras), s.begin() + sRaiz.size());
    return s;
}

}   // namespace

// Tries one candidate at a time and accepts it when the names of all rows in all blocks are free.
// For table T with 2 rows the first try is T_1 and T_2; if T_2 is taken, the next is T_1_1 and
// T_1_2. A table without rows accepts its own name at once and gives an empty list.
QStringList BuscarNombreBaseTabla(TTablaitems& t)
{
    const int nFilas = t.CuentaTextos();
    const bool fBloques = t.ilSubtablas.Count() > 1;
    QString sCandidato = t.sNomTabla;
    for (int nIntento = 1;; ++nIntento) {
        QStringList sl;
        sl.reserve(qsizetype(std::max(nFilas, 0)) * t.ilSubtablas.Count());
        bool fLibres = true;
        for (const auto& s : t.ilSubtablas) {
            const QString sRaiz = fBloques ? QString(sCandidato + u'_' + s->sNombre + u'_') : QString(sCandidato + u'_');
            for (int r = 1; r <= nFilas; ++r) {
                const QString sNombre = NombreFila(sRaiz, r);
                sl << sNombre;
                // A longer candidate cannot mend a name of the wrong form.
                if (!EsNombreValido(sNombre))
                    throw ECargaXML(Tr("No hay un nombre válido para los campos de la tabla ") + t.sNomTabla + u'.');
                // After the first clash the lookups stop, but the loop goes on so that every
                // remaining name still has its form checked.
                if (fLibres && (BuscaVariable(sNombre) != -1 || EsPalabraReservada(sNombre))) fLibres = false;
            }
        }
        if (fLibres) {
            t.sNomTabla = sCandidato;
            return sl;
        }
        // The suffix is put on the original name, which stays unchanged until a candidate is
        // accepted, so the third try is NAME_2 and not NAME_1_2.
        sCandidato = t.sNomTabla + u'_' + QString::number(nIntento);
    }
}

// For each table the order is fixed by what later steps use: the number first, because copied
// logic is added through it; then the rows, whose count names the row fields; then the blocks; and
// last, on the macro road, the free names, which need both rows and blocks.
QStringList LeerTablasItemsXML(const pugi::xml_node& nPregunta, TPregunta* q, TViaXML via)
{
    const std::vector<pugi::xml_node> tablas = NodosXML(nPregunta, "tabitems/*");
    const bool fPag = via == TViaXML::Pagina;
    // Comes before the check of the question, so a null question is accepted when there are no
    // tables.
    if (tablas.empty()) return {};
    TEstudioQue* e = DameEstudio();
    if (!q || !e) throw ECargaXML(RutaXML(nPregunta, "tabitems") + Tr(": la tabla de ítems no tiene pregunta."));
    if (fPag) LineaCargaLog(QStringLiteral("    Carga de tablas de items"));
    QStringList slNombres;
    for (const pugi::xml_node& n : tablas) {
        // The table joins the study before it is read, so an error further on leaves it there
        // partly filled.
        e->ListTablasItems.Add(std::make_unique<TTablaitems>());
        TTablaitems& t = *e->ListTablasItems.Last();
        t.nTablaitems = e->ListTablasItems.Count();
        if (fPag) {
            t.PrePosX = t.PrePosY = 0;
            t.PreLongX = t.PreLongY = 100;
            t.PiePosX = t.PiePosY = 0;
            t.PieLongX = t.PieLongY = 100;
            t.fBorde = false;
        }
        q->Bloque = 1;
        q->nTitems = t.nTablaitems;
        TraduccionesXML(
            n, "texto/*", [&](int nIdioma, const QString& s) { t.GuardaTextoPreg(nIdioma, s); }, true);
        LeerReferenciasTIXML("ref_tip/*", n, t.ilReferTip, via);
        Filas(n, t, via);
        LeerReferenciasTIXML("ref_tit/*", n, t.ilReferTit, via);
        LeerSubtablasXML(n, t, via);
        Fuentes(n, t, via);
        // Assigned and not appended: each table replaces the names of the one before.
        if (!fPag) slNombres = BuscarNombreBaseTabla(t);
    }
    return slNombres;
}
