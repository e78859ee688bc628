// The study-level answer fields of a legacy study ("variables/*"): their
// attributes, extra texts and codes, registered in file order.
#include "legacy/CargaXML.h"

#include "common/EstilosTexto.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

namespace {

using TCampoEntero = int TVariableQue::*;
using TCampoFlag = bool TVariableQue::*;
using TCampoTexto = QString TVariableQue::*;

// Each pair names a child element and the member it fills through a pointer to member; the order
// of the list is the order of reading.
void Enteros(const pugi::xml_node& n, TVariableQue& v, std::initializer_list<std::pair<const char*, TCampoEntero>> l)
{
    for (const auto& [s, p] : l) v.*p = LeerEnteroXML(n, s);
}
void Flags(const pugi::xml_node& n, TVariableQue& v, std::initializer_list<std::pair<const char*, TCampoFlag>> l)
{
    for (const auto& [s, p] : l) v.*p = LeerFlagXML(n, s);
}
void Textos(const pugi::xml_node& n, TVariableQue& v, std::initializer_list<std::pair<const char*, TCampoTexto>> l)
{
    for (const auto& [s, p] : l) v.*p = LeerTextoXML(n, s);
}

// An integer unless the text is empty (which leaves the target).
void EnteroSalvoVacio(const pugi::xml_node& n, const char* s, int& nDestino)
{
    // Text comes first so that an empty element skips the conversion and nDestino keeps its
    // earlier value; the path goes along to identify the element.
    const QString t = LeerTextoXML(n, s);
    if (!t.isEmpty()) nDestino = EnteroXML(t, RutaXML(n, s));
}

std::unique_ptr<TExpComp> Condicion(const pugi::xml_node& n, const char* s)
{
    auto c = std::make_unique<TExpComp>();
    c->sCondicion = LeerTextoXML(n, s);
    return c;
}

// The field's font when no study style matches: the legacy font on the field.
void FuenteVariableFija(const pugi::xml_node& n, TVariableQue& v)
{
    // 0 is a valid style and only a negative result means none. With a match, v.Fuente stays the
    // study font that VariableFija copied in.
    const int nEstilo = BuscaEstiloFuenteXML(n, true, -1);
    if (nEstilo >= 0) {
        v.nEstilo = nEstilo;
        return;
    }
    v.Fuente.Name = RetornaFamiliaFuente(LeerTextoXML(n, "fontname"));
    v.Fuente.Size = LeerEnteroXML(n, "fontsize");
    v.Fuente.Color = LeerColorXML(n, "fontcolor");
    const std::pair<const char*, int> aEstilos[] = {
        {"bold", fsBold}, {"italic", fsItalic}, {"underline", fsUnderline}, {"strikeout", fsStrikeOut}};
    // Style bits are only added: bold and underline set give fsBold | fsUnderline on top of those
    // the study's font already had.
    for (const auto& [s, f] : aEstilos)
        if (LeerFlagXML(n, s)) v.Fuente.Style |= f;
}

void CodigosFijos(const pugi::xml_node& n, TVariableQue& v)
{
    for (const pugi::xml_node& k : NodosXML(n, "codigos/*")) {
        // The list owns the code before its elements are read, so c refers into it and a read that
        // raises leaves it there part filled.
        v.Codigos->Add(std::make_unique<TCodigoQue>());
        TCodigoQue& c = *v.Codigos->Last();
        c.DefCod = LeerTextoXML(k, "defcod");
        c.nFijo = LeerEnteroXML(k, "fijo");
        // Two separate tolerant reads: a failure in one leaves that member as constructed and
        // still lets the other run.
        LecturaTolerante([&] { c.nExcluyente = LeerEnteroXML(k, "excluyente"); });
        LecturaTolerante([&] { c.sVarAbierta = LeerTextoXML(k, "varabierta"); });
        c.sCondicion = LeerTextoXML(k, "condicion");
        LeerTraduccionesXML(
            NodosXML(k, "nomcod/*"), [&](int nIdioma, const QString& s) { c.GuardaCodigo(nIdioma, s); }, false);
    }
}

// Registers an empty field to learn its position, then fills it in place; an exception midway
// leaves it registered.
void VariableFija(TCargaXML& c, const pugi::xml_node& n)
{
    const int nPos = RegistraVariable(std::make_unique<TVariableQue>(QString(), tvNoDef));
    // With nBaseVars 40, the element numbered 3 must land at position 43; a gap, repeat or swap in
    // the file's numbers raises here.
    const int nNum = LeerEnteroAtributoXML(n, 0) + c.nBaseVars;
    if (nNum != nPos)
        throw ECargaXML(RutaXML(n, "@0") + QStringLiteral(": el número ") + QString::number(nNum) +
                        QStringLiteral(" no es el de la posición del campo, ") + QString::number(nPos));
    TVariableQue& v = *DameVariable(nPos);
    v.nNumVar = nNum;
    v.Fuente = c.e.Fuente;
    v.nGenerador = LeerEnteroXML(n, "generador");
    v.sNomVar = LeerTextoXML(n, "nomvar");
    // The field was registered with an empty name, so name lookups need the index rebuilt once the
    // real one is set.
    InvalidaIndiceVariables();
    const int nTipo = LeerEnteroXML(n, "tipovar");
    // Checked before the cast, so that v.Tipo holds only values from 0 to nNumTiposVar - 1.
    if (nTipo < 0 || nTipo >= nNumTiposVar)
        throw ECargaXML(RutaXML(n, "tipovar"), QString::number(nTipo), true);
    v.Tipo = TTipoVar(nTipo);
    Textos(n, v, {{"valintro", &TVariableQue::sValIntro}, {"valoresperm", &TVariableQue::sValores}});
    // Upper case is for the comparison only; sNomVar keeps the file's spelling. Both system fields
    // ignore the file's sizes.
    const QString sSistema = v.sNomVar.toUpper();
    if (sSistema == u"ESTUDIO") {
        v.nTamCamGra = 20;
        v.nLon1 = 20;
    } else if (sSistema == u"ENTREVISTADOR") {
        // Replaces the type just read, so it must precede the Metodo choice below, which tests
        // v.Tipo.
        v.Tipo = tvNumMet;
        v.nTamCamGra = 5;
        v.nLon1 = 5;
    } else {
        Enteros(n, v, {{"tamcampgra", &TVariableQue::nTamCamGra}, {"long1", &TVariableQue::nLon1}});
    }
    v.nLon2 = LeerEnteroXML(n, "long2");
    EnteroSalvoVacio(n, "maxim", v.nMax);
    EnteroSalvoVacio(n, "minim", v.nMin);
    // Date and time fields take 0 without reading "metodo".
    if (v.Tipo == tvFec || v.Tipo == tvHor) v.Metodo = 0;
    else v.Metodo = LeerEnteroXML(n, "metodo");
    Enteros(n, v, {{"submetodo", &TVariableQue::SubMetodo}, {"orden", &TVariableQue::Orden},
                   {"vari", &TVariableQue::nVari}, {"preg", &TVariableQue::nPreg}});
    // Needs nVari from the reads above: "pag" 2 with a base of 5 gives 7, while nVari 0 gives page
    // 0 and leaves "pag" unread.
    v.nPag = v.nVari > 0 ? LeerEnteroXML(n, "pag") + c.nBasePags : 0;
    Enteros(n, v, {{"cuotas", &TVariableQue::nCuotas}, {"flujo", &TVariableQue::nFlujo}});
    Flags(n, v, {{"necesaria", &TVariableQue::fNecesarea}, {"multesp", &TVariableQue::fMultEsp},
                 {"grabar", &TVariableQue::fGrabar}});
    if (ExisteXML(n, "grabarimg")) v.fGrabarimg = LeerFlagXML(n, "grabarimg");
    if (ExisteXML(n, "grabarvid")) v.fGrabarvid = LeerFlagXML(n, "grabarvid");
    // Assigned in either case, unlike the two flags above: a missing element means not hidden.
    v.fOculta = ExisteXML(n, "oculta") && LeerFlagXML(n, "oculta");
    if (ExisteXML(n, "condoculta")) v.Oculta = Condicion(n, "condoculta");
    v.fHabil = LeerConDefecto([&] { return LeerFlagXML(n, "habil"); }, true);
    if (ExisteXML(n, "condhabil")) v.Habil = Condicion(n, "condhabil");
    v.PosX = LeerRealEnteroXML(n, "posx");
    v.PosY = LeerRealEnteroXML(n, "posy");
    v.LongX = LeerRealEnteroXML(n, "longx");
    v.LongY = LeerRealEnteroXML(n, "longy");
    FuenteVariableFija(n, v);
    // -1 stands for a field outside any box, since box numbers start at 0.
    v.nCuadro = LeerConDefecto([&] { return LeerEnteroXML(n, "cuadro"); }, -1);
    LeerTraduccionesXML(
        NodosXML(n, "textoextra/*"), [&](int nIdioma, const QString& s) { v.GuardaTexExt(nIdioma, s); }, false);
    CodigosFijos(n, v);
}

}   // namespace

void CargaVariablesFijasXML(TCargaXML& c)
{
    // File order matters, as each field's number is checked against its position; the first one
    // that raises ends the pass with the earlier fields already registered.
    for (const pugi::xml_node& n : NodosXML(c.Raiz.root(), "/sulvane/cuestionario/variables/*")) VariableFija(c, n);
}
