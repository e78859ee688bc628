/*
 * Turns styles into template objects and merges template objects back into a style list. Writing
 * is left to the style's own NodoConfig; reading finds or creates the target style by name and
 * then fills it member by member through EstiloDeJson.
 */
#include "model/EstiloPlantilla.h"

#include "common/EstilosTexto.h"
#include "common/PlantillaArchivo.h"

#include <algorithm>

namespace {
// Leaves ID and Nombre alone: the caller sets both. Name, read from "name", is a different field
// from Nombre, read from "nombre".
void EstiloDeJson(TEstilo& e, const json::object& o)
{
    auto n = [&o](std::string_view k) { return int(EnteroDePlantilla(&o, k)); };
    auto b = [&o](std::string_view k) { return BoolPlantilla(&o, k); };
    e.Name = TextoPlantilla(&o, "name");
    e.Size = n("size");
    e.Color = n("color");
    e.bNegrita = b("negrita");
    e.bCursiva = b("cursiva");
    e.bsub = b("sub");
    e.btachado = b("tachado");
    e.bsobre = b("sobre");
    e.bFondo = b("fondo");
    e.nAlineacion = n("alinea");
    e.nMayus = n("mayus");
    e.ColorFondo = n("colorfondo");
    e.Opacidad = n("opacidad");
    e.nFondoTop = n("fondotop");
    e.nFondoBottom = n("fondobottom");
    e.nFondoRight = n("fondoright");
    e.nFondoLeft = n("fondoleft");
    e.bBorde = b("borde");
    e.nGrosorTop = n("grosortop");
    e.nGrosorBottom = n("grosorbottom");
    e.nGrosorRight = n("grosorright");
    e.nGrosorLeft = n("grosorleft");
    e.ColorTop = n("colortop");
    e.ColorBottom = n("colorbottom");
    e.ColorRight = n("colorright");
    e.ColorLeft = n("colorleft");
    e.MargTop = n("margtop");
    e.MargBottom = n("margbottom");
    e.MargRight = n("margright");
    e.MargLeft = n("margleft");
    e.PadTop = n("padtop");
    e.PadBottom = n("padbottom");
    e.PadRight = n("padright");
    e.PadLeft = n("padleft");
    e.PosX = n("posx");
    e.PosY = n("posy");
    e.LongX = n("longx");
    e.LongY = n("longy");
}
}   // namespace

json::object EstiloPlantilla(const TEstilo& e, int nId)
{
    return e.NodoConfig(nId);
}

void FusionarEstilosPlantilla(TListaPropia<TEstilo>& l, const json::array& estilos)
{
    for (const json::value& v : estilos) {
        if (!v.is_object()) continue;
        const json::object& o = v.get_object();
        const QString sNom = TextoPlantilla(&o, "nombre");
        TEstilo* e = nullptr;
        // Compares with the names as stored now, so styles added for earlier elements of the same
        // array are found too.
        for (const auto& s : l)
            if (s->Nombre == sNom) {
                e = s.get();
                break;
            }
        if (!e) {
            // With IDs 1, 4 and 7 the new style gets 8; in an empty list it gets 1.
            int nMax = 0;
            for (const auto& s : l) nMax = std::max(nMax, s->ID);
            auto nuevo = std::make_unique<TEstilo>();
            nuevo->ID = nMax + 1;
            // The plain pointer is taken before the move; the style itself stays at the same
            // address when the list takes it over.
            e = nuevo.get();
            l.Add(std::move(nuevo));
        }
        e->Nombre = NormalizarNombreEstilo(sNom);
        EstiloDeJson(*e, o);
    }
}
