/*
 * Reads and writes the JSON keys that page components have in common, and ties each component to a
 * style of the current study. Loading turns an embedded font, a style ID or a class name into
 * nEstilo and sClase, adding a style to the study when no equal one exists. Saving writes
 * position, size, class and insertion mark, but neither the font nor the style ID, so the class
 * name carries the style.
 */
#include "model/TVisualComp.h"

#include "model/EstudioActual.h"
#include "model/TEstilo.h"
#include "model/TEstudioQue.h"
#include "common/Traduccion.h"
#include "common/NodoDemanda.h"

namespace {

// The style of an older node's font: an equal study style, else a new one.
int EstiloDeFuente(TEstudioQue& est, const TFuente& f)
{
    const int nID = BuscaEstiloFuente(f);
    if (nID != -1) return nID;
    auto e = std::make_unique<TEstilo>();
    e->ID = est.SiguienteIDEstilo();
    e->Nombre = Tr("Nuevo_Estilo_%s").replace(QLatin1String("%s"), QString::number(e->ID));
    e->Name = f.Name;
    e->Size = f.Size;
    e->Color = f.Color;
    e->bNegrita = f.Style & fsBold;
    e->bCursiva = f.Style & fsItalic;
    e->bsub = f.Style & fsUnderline;
    e->btachado = f.Style & fsStrikeOut;
    // The ID is copied first because e is empty once it has been moved into the list.
    const int nNuevo = e->ID;
    est.ListEstilos.Add(std::move(e));
    return nNuevo;
}

template <class N> bool BitUno(const N& o, std::string_view k) { return JLeeEntero(o, k) == 1; }

}   // namespace

void TVisualComp::Cargar(const json::object& Nodo) { CargarVisual(Nodo); }

template <class N> void TVisualComp::CargarVisual(const N& Nodo)
{
    TEstudioQue* est = DameEstudio();
    // A node without "nom" leaves the current name alone.
    if (JTiene(Nodo, "nom")) sNombre = JLeeTexto(Nodo, "nom");
    PosX = int(JLeeEntero(Nodo, "x"));
    PosY = int(JLeeEntero(Nodo, "y"));
    LongX = int(JLeeEntero(Nodo, "lx"));
    LongY = int(JLeeEntero(Nodo, "ly"));
    if (JTiene(Nodo, "font")) {
        Fuente.Name = JLeeTexto(Nodo, "font");
        Fuente.Size = int(JLeeEntero(Nodo, "fnsz"));
        Fuente.Color = TColor(JLeeEntero(Nodo, "fncol"));
        Fuente.Style = (BitUno(Nodo, "fnb") ? fsBold : 0) | (BitUno(Nodo, "fni") ? fsItalic : 0) |
                       (BitUno(Nodo, "fnun") ? fsUnderline : 0) | (BitUno(Nodo, "fns") ? fsStrikeOut : 0);
        if (est) nEstilo = EstiloDeFuente(*est, Fuente);
    }
    const bool fEstilo = JTiene(Nodo, "estilo");
    const QString sClaseNodo = JLeeTexto(Nodo, "clase");
    QString sClaseHallada;
    if (fEstilo || JTiene(Nodo, "clase")) {
        // With no temporary styles loaded, the node's ID is taken as an ID of the study itself.
        if (!est || est->ListEstilosTemp.IsEmpty()) {
            nEstilo = int(JLeeEntero(Nodo, "estilo"));
        } else {
            const TEstilo* t = fEstilo ? est->BuscarEstiloTemp(int(JLeeEntero(Nodo, "estilo")))
                                       : est->BuscarClaseTemp(sClaseNodo);
            if (t) {
                // The temporary style's ID means nothing in the study, so an equal study style is
                // used, or a replica added.
                const int nIgual = BuscaEstiloIgual(t);
                nEstilo = nIgual != -1 ? nIgual : est->ReplicarEstilo(*t);
                // When the class was just the style's name, it follows the name the style has in
                // this study.
                if (sClaseNodo == t->Nombre) DameNombreEstilo(nEstilo, sClaseHallada);
            }
        }
    }
    sClase = sClaseHallada.isEmpty() ? sClaseNodo : sClaseHallada;
    // A node that gives no class takes the name of its style.
    if (sClase.isEmpty() && nEstilo != -1) DameNombreEstilo(nEstilo, sClase);
}

template void TVisualComp::CargarVisual(const json::object&);
template void TVisualComp::CargarVisual(const TValorDemanda&);

void TVisualComp::Guardar(json::object& Nodo) { GuardarVisual(Nodo); }

template <class N> void TVisualComp::GuardarVisual(N& Nodo)
{
    Nodo["x"] = PosX;
    Nodo["y"] = PosY;
    Nodo["lx"] = LongX;
    Nodo["ly"] = LongY;
    if (EscribeClase()) {
        // The name found is also kept in sClase, so saving can change the component.
        if (sClase.isEmpty() && nEstilo != -1) DameNombreEstilo(nEstilo, sClase);
        if (!sClase.isEmpty()) Nodo["clase"] = AJson(sClase);
    }
    if (fInsertado) Nodo["insert"] = 1;
}

template void TVisualComp::GuardarVisual(json::object&);
template void TVisualComp::GuardarVisual(TObjetoTexto&);

QString TVisualComp::DameJson()
{
    json::object o;
    // Guardar is virtual, so the text holds the derived component's whole node.
    Guardar(o);
    return QString::fromLatin1(JsonATextoAscii(o));
}
