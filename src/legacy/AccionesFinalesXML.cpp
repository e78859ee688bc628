/*
 * Fills the loaded study with its closing actions and its optional individual selector, both taken
 * from fixed paths under the document root. The two loaders share only the TCargaXML context,
 * which supplies the parsed tree and the study being filled. The selector loader also sets a flag
 * in the global gModelo, so its effect reaches beyond the study object.
 */
#include "legacy/AccionesFinalesXML.h"

#include "legacy/CargaXML.h"
#include "legacy/TablasItemsXML.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TSelIndividuos.h"

void CargaAccionesFinalesXML(TCargaXML& c)
{
    for (const pugi::xml_node& n : NodosXML(c.Raiz.root(), "/sulvane/cuestionario/acciones/*")) {
        c.e.ListAcciones.Add(std::make_unique<TAccFinales>());
        // The list takes ownership first; the fields are then filled in place through this
        // reference.
        TAccFinales& a = *c.e.ListAcciones.Last();
        a.sAccion = LeerTextoXML(n, "accion");
        a.sCondicion = LeerTextoXML(n, "condicion");
    }
}

void CargaSelIndividuosXML(TCargaXML& c)
{
    // gModelo is global: without this reset, the early return below would leave the value of an
    // earlier load standing.
    gModelo.fRevisarSelIndividuo = false;
    const pugi::xml_node n = NodoXML(c.Raiz.root(), "/sulvane/cuestionario/seleccionindividuos/*");
    if (!n) return;
    gModelo.fRevisarSelIndividuo = true;
    c.e.nSelIndividuo = std::make_unique<TSelIndividuos>();
    TSelIndividuos& s = *c.e.nSelIndividuo;
    s.sSexo = LeerTextoXML(n, "sexo");
    s.sEdad = LeerTextoXML(n, "edad");
    s.sOtra = LeerTextoXML(n, "otra");
    LecturaTolerante([&] { s.Color = LeerEnteroXML(n, "color"); });
    LeerTraduccionesXML(
        NodosXML(n, "txtselector/*"), [&](int nIdioma, const QString& t) { s.GuardaTextoPreg(nIdioma, t); }, false);
    // Goes through LecturaTolerante, as the colour, headings and styles do; txtselector,
    // individuos and codsedad are read outside it.
    LecturaTolerante([&] {
        LeerTraduccionesXML(
            NodosXML(n, "txtseleccionado/*"), [&](int nIdioma, const QString& t) { s.GuardaTextoPreg2(nIdioma, t); },
            false);
    });
    const std::pair<const char*, TListaTxt<TTXTText> TSelIndividuos::*> aCabeceras[] = {
        {"txtcabsexo/*", &TSelIndividuos::ilTextoSexo},
        {"txtcabedad/*", &TSelIndividuos::ilTextoEdad},
        {"txtcabotra/*", &TSelIndividuos::ilTextoOtra}};
    // Here c is a table row and hides the TCargaXML parameter; s.*c.second picks the selector's
    // list for that heading.
    for (const auto& c : aCabeceras)
        LecturaTolerante([&] {
            LeerTraduccionesXML(
                NodosXML(n, c.first),
                [&](int nIdioma, const QString& t) { TSelIndividuos::GuardaTextoCabecera(s.*c.second, nIdioma, t); },
                false);
        });
    // The item-table question style is suggested (position 5).
    const std::pair<const char*, int TSelIndividuos::*> aFuentes[] = {
        {"fontpreg/*", &TSelIndividuos::nEstiloPre},
        {"fontsel/*", &TSelIndividuos::nEstiloSel},
        {"fontcab/*", &TSelIndividuos::nEstiloCab}};
    for (const auto& c : aFuentes)
        if (const pugi::xml_node f = NodoXML(n, c.first))
            LecturaTolerante([&] { EstiloNumeradoXML(f, 5, true, s.*c.second); });
    s.nindividuos = LeerEnteroXML(n, "individuos");
    // Ranges are appended in document order, neither sorted nor compared: children 18-30 then 0-17
    // stay in that order.
    for (const pugi::xml_node& k : NodosXML(n, "codsedad/*")) {
        s.ilCodigos.Add(std::make_unique<TCodSelIndividuos>());
        TCodSelIndividuos& r = *s.ilCodigos.Last();
        r.min = LeerEnteroXML(k, "min");
        r.max = LeerEnteroXML(k, "max");
        r.DefCod = LeerTextoXML(k, "defcod");
    }
}
