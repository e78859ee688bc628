// The media lists, macros with their template pages, and macro executions of
// a legacy study.
#include "legacy/CargaXML.h"

#include "legacy/PaginasXML.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TMacros.h"
#include "model/TVariableQue.h"

#include <algorithm>
#include <vector>

namespace {

std::unique_ptr<TIdentifMac> IdentificadorXML(const pugi::xml_node& n)
{
    auto i = std::make_unique<TIdentifMac>();
    i->sNom = LeerTextoXML(n, "nombre");
    i->slValores = SeparaValoresIdentif(LeerTextoXML(n, "valores"));
    return i;
}

// "NumPreg" when present, else "numpreg".
int EnteroUnaDeDosXML(const pugi::xml_node& n, const char* sNombre, const char* sMinusculas)
{
    return LeerEnteroXML(n, ExisteXML(n, sNombre) ? sNombre : sMinusculas);
}

// A template page: read by the macro road, then its item tables (in front
// of those of the earlier pages) and every field it registered move into
// the macro; the number of those fields.
int PaginaMacro(TEstudioQue& e, TMacroQue& m, const pugi::xml_node& n)
{
    m.ListPag.Add(std::make_unique<TPagina>());
    TPagina& p = *m.ListPag.Last();
    p.sNombre = LeerTextoXML(n, "nombre");
    p.nGeneraPag = LeerEnteroXML(n, "gnpag");
    p.fMacro = true;
    QStringList slLeidos, slFinales, slRegistrados;
    const int nTablas = e.ListTablasItems.Count();
    const int nVars = NumVariables();
    CargarPaginaXML(p, n, slLeidos, slFinales, slRegistrados);
    for (int i = e.ListTablasItems.Count() - 1; i >= nTablas; --i)
        m.ListTabItems.Insert(0, e.ListTablasItems.Extraer(i).release());
    // By registry entry, not by name: a study field may bear a template
    // field's name. From the end, so that nothing is shifted.
    const int nCampos = NumVariables() - nVars;
    std::vector<TVariableQue*> campos(static_cast<size_t>(nCampos));
    for (int k = nCampos - 1; k >= 0; --k) {
        campos[size_t(k)] = DameVariable(nVars + k);
        QuitaVariableRegistro(nVars + k);
    }
    for (TVariableQue* v : campos) m.ListVarGuardadas.Add(v);
    return nCampos;
}

// The stored fields as the study file's reader keeps them: each page's in
// registry order, the later pages' in front of the earlier pages'.
void PaginasEnOrdenInverso(TListaPropia<TVariableQue>& l, const std::vector<int>& campos)
{
    std::vector<std::unique_ptr<TVariableQue>> v;
    v.reserve(size_t(l.Count()));
    while (!l.IsEmpty()) v.push_back(l.Extraer(l.Count() - 1));
    std::reverse(v.begin(), v.end());
    size_t nFin = v.size();
    for (auto it = campos.rbegin(); it != campos.rend(); ++it) {
        const size_t nIni = nFin - size_t(*it);
        for (size_t i = nIni; i < nFin; ++i) l.Add(std::move(v[i]));
        nFin = nIni;
    }
}

void Macro(TEstudioQue& e, const pugi::xml_node& n)
{
    e.ListaMacros.Add(std::make_unique<TMacroQue>());
    TMacroQue& m = *e.ListaMacros.Last();
    m.nId = LeerEnteroAtributoXML(n, 0);
    m.sNomMacro = LeerTextoXML(n, "nombre");
    m.nGenPagAnt = LeerEnteroXML(n, "genpagant");
    m.fEjecutada = LeerFlagXML(n, "ejecutada");
    for (const pugi::xml_node& k : NodosXML(n, "listaident/*")) m.slIdenti << LeerTextoXML(k, "nombre");
    for (const pugi::xml_node& k : NodosXML(n, "listavalident/*")) m.ilValIdenti.Add(IdentificadorXML(k));
    for (const pugi::xml_node& k : NodosXML(n, "listgenpag/*")) m.ilGenPag.Add(LeerEnteroXML(k, "genpag"));
    std::vector<int> campos;
    for (const pugi::xml_node& k : NodosXML(n, "pagsmacro/*")) campos.push_back(PaginaMacro(e, m, k));
    PaginasEnOrdenInverso(m.ListVarGuardadas, campos);
    for (const pugi::xml_node& k : NodosXML(n, "listpregmacro/*")) {
        auto l = std::make_unique<TListPreg>();
        l->sNombre = LeerTextoXML(k, "nombre");
        l->NumPreg = EnteroUnaDeDosXML(k, "NumPreg", "numpreg");
        l->NumFijas = EnteroUnaDeDosXML(k, "NumFijas", "numfijas");
        l->Metodo = EnteroUnaDeDosXML(k, "Metodo", "metodo");
        m.GrupoPreg.Add(std::move(l));
    }
    for (const pugi::xml_node& k : NodosXML(n, "listgenvar/*")) m.ilGeneradorVar.Add(LeerEnteroXML(k, "genvar"));
    for (const pugi::xml_node& k : NodosXML(n, "listnomvar/*")) m.slGeneradorVar << LeerTextoXML(k, "nomvar");
}

}   // namespace

void CargaListasMediaXML(TCargaXML& c)
{
    for (const pugi::xml_node& n : NodosXML(c.Raiz.root(), "/sulvane/cuestionario/listasmedia/*")) {
        c.e.ListMedia.Add(std::make_unique<TListaMedia>());
        TListaMedia& l = *c.e.ListMedia.Last();
        l.sNombre = LeerTextoXML(n, "nombre");
        l.nTipo = LeerEnteroXML(n, "tipo");
        for (const pugi::xml_node& f : NodosXML(n, "ficheros/*")) {
            if (l.nTipo != 0) {
                l.slFich << gEdicion.sDirEstudio + LeerTextoXML(f, "fichero");
                continue;
            }
            l.ilFormato.Add(LeerEnteroXML(f, "tipo"));
            l.slFich << AjustarImagenPNG(LeerTextoXML(f, "fichero"));
        }
    }
}

void CargaMacrosXML(TCargaXML& c)
{
    const std::vector<pugi::xml_node> macros = NodosXML(c.Raiz.root(), "/sulvane/cuestionario/macros/*");
    // Every template field, as the macro road will ask for them.
    std::vector<pugi::xml_node> campos;
    for (const pugi::xml_node& n : macros)
        for (const pugi::xml_node& p : NodosXML(n, "pagsmacro/*"))
            for (const pugi::xml_node& q : NodosXML(p, "preguntas/*")) {
                std::vector<pugi::xml_node> l = NodosXML(q, "variables/*");
                if (l.empty()) l = NodosXML(q, "var_reales/*");
                campos.insert(campos.end(), l.begin(), l.end());
            }
    const TCamposMacroAnticipadosXML antes(std::move(campos));
    for (const pugi::xml_node& n : macros) Macro(c.e, n);
}

void CargaEjeMacrosXML(TCargaXML& c)
{
    for (const pugi::xml_node& n : NodosXML(c.Raiz.root(), "/sulvane/cuestionario/ejemacros/*")) {
        c.e.ListaEjeMacros.Add(std::make_unique<TEjeMacroQue>());
        TEjeMacroQue& x = *c.e.ListaEjeMacros.Last();
        x.nTipo = LeerEnteroXML(n, "tipo");
        x.nGenId = LeerEnteroXML(n, "genid");
        x.nGenEje = LeerEnteroXML(n, "geneje");
        for (const pugi::xml_node& k : NodosXML(n, "listavalidenti/*")) x.ilValIdenti.Add(IdentificadorXML(k));
    }
}
