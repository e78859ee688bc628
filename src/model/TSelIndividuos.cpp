/*
 * Saves the household-member selector to a JSON node and reads it back. Guardar leaves out empty
 * names and most false flags, and Cargar keeps a member's current value when such a key is absent,
 * so the pair relies on loading into a freshly built selector. The constructor sets the one
 * default text, which Cargar must clear when the node brings its own.
 */
#include "model/TSelIndividuos.h"

#include "model/EstudioActual.h"
#include "model/GlobalesArchivo.h"
#include "model/TEstudioQue.h"
#include "model/TextosNodo.h"

TSelIndividuos::TSelIndividuos() { GuardaTextoPreg0(gEdicion.nIdiomaEdicion, Tr("Seleccionado: @1")); }

void TSelIndividuos::Guardar(json::object& Nodo)
{
    Nodo["sexo"] = AJson(sSexo);
    Nodo["edad"] = AJson(sEdad);
    // The third property is saved as a pair: with sOtra empty, its column header is left out too,
    // even if ilTextoOtra has texts.
    if (!sOtra.isEmpty()) Nodo["otra"] = AJson(sOtra);
    Nodo["color"] = ColorARGB(Color);
    Nodo["individuos"] = nindividuos;
    Nodo["txtselector"] = JsonTextos(ilTextoPreg);
    // The announcing texts are kept too, or they would fall back to the
    // default at every load.
    Nodo["txtselector0"] = JsonTextos(ilTextoPreg0);
    Nodo["txtseleccionado"] = JsonTextos(ilTextoPreg2);
    Nodo["txtcabsexo"] = JsonTextos(ilTextoSexo);
    Nodo["txtcabedad"] = JsonTextos(ilTextoEdad);
    if (!sOtra.isEmpty()) Nodo["txtcabotra"] = JsonTextos(ilTextoOtra);
    const std::pair<const char*, const QString*> aClases[] = {
        {"clasepre", &sClasePre}, {"clasesel", &sClaseSel}, {"clasecab", &sClaseCab}};
    for (const auto& [k, s] : aClases)
        if (!s->isEmpty()) Nodo[k] = AJson(*s);
    const std::pair<const char*, bool> aMarcas[] = {{"valdefsex", fValdefSex}, {"valdefedad", fValdefEdad},
                                                    {"valdefotr", fValdefOtr}, {"asig", fAsig},
                                                    {"oculta", fOculta}};
    for (const auto& [k, f] : aMarcas)
        if (f) Nodo[k] = true;
    // Written also when false: a new selector starts enabled.
    Nodo["habil"] = fHabil;
    // This reference points inside Nodo, and adding another key could move the storage, so new
    // keys belong above this line.
    json::array& cods = Nodo["codsedad"].emplace_array();
    for (const auto& c : ilCodigos)
        cods.push_back(json::object{{"min", c->min}, {"max", c->max}, {"defcod", AJson(c->DefCod)}});
}

bool TSelIndividuos::Cargar(const json::object& Nodo)
{
    sSexo = JLeeTexto(Nodo, "sexo");
    sEdad = JLeeTexto(Nodo, "edad");
    if (JTiene(Nodo, "otra")) sOtra = JLeeTexto(Nodo, "otra");
    Color = TColor(JLeeEntero(Nodo, "color"));
    LeeTextos(Nodo, "txtselector", [&](int i, const QString& s) { GuardaTextoPreg(i, s); });
    // A file that keeps the announcing texts replaces the default one.
    if (JArray(Nodo, "txtselector0")) {
        // Without this, the constructor's text would survive in the editing language whenever the
        // file has no text for that language.
        ilTextoPreg0.Clear();
        LeeTextos(Nodo, "txtselector0", [&](int i, const QString& s) { GuardaTextoPreg0(i, s); });
    }
    LeeTextos(Nodo, "txtseleccionado", [&](int i, const QString& s) { GuardaTextoPreg2(i, s); });
    LeeTextos(Nodo, "txtcabsexo", [&](int i, const QString& s) { GuardaTextoCabecera(ilTextoSexo, i, s); });
    LeeTextos(Nodo, "txtcabedad", [&](int i, const QString& s) { GuardaTextoCabecera(ilTextoEdad, i, s); });
    LeeTextos(Nodo, "txtcabotra", [&](int i, const QString& s) { GuardaTextoCabecera(ilTextoOtra, i, s); });
    // Older files name styles by ID; an ID no style has leaves the class as it is.
    const TEstudioQue* e = DameEstudio();
    // Read before the class names below, so a file with both "estilpreg" and "clasepre" ends with
    // the name. Without an open study the IDs are ignored.
    const std::pair<const char*, QString*> aEstilos[] = {
        {"estilpreg", &sClasePre}, {"estilsel", &sClaseSel}, {"estilcab", &sClaseCab}};
    for (const auto& [k, s] : aEstilos)
        if (JTiene(Nodo, k) && e)
            if (const TEstilo* st = e->RetornaEstilo(int(JLeeEntero(Nodo, k)))) *s = st->Nombre;
    const std::pair<const char*, QString*> aClases[] = {
        {"clasepre", &sClasePre}, {"clasesel", &sClaseSel}, {"clasecab", &sClaseCab}};
    for (const auto& [k, s] : aClases)
        if (JTiene(Nodo, k)) *s = JLeeTexto(Nodo, k);
    const std::pair<const char*, bool*> aMarcas[] = {{"valdefsex", &fValdefSex}, {"valdefedad", &fValdefEdad},
                                                     {"valdefotr", &fValdefOtr}, {"asig", &fAsig},
                                                     {"oculta", &fOculta},       {"habil", &fHabil}};
    // An absent key keeps the starting value: "habil" stays true, the other four stay false.
    for (const auto& [k, f] : aMarcas)
        if (JTiene(Nodo, k)) *f = JLeeBool(Nodo, k);
    nindividuos = int(JLeeEntero(Nodo, "individuos"));
    if (const json::array* a = JArray(Nodo, "codsedad"))
        for (const json::value& v : *a) {
            // An entry that is no object is skipped, and the ranges after it are still read.
            if (!v.is_object()) continue;
            const json::object& o = v.get_object();
            auto c = std::make_unique<TCodSelIndividuos>();
            c->min = int(JLeeEntero(o, "min"));
            c->max = int(JLeeEntero(o, "max"));
            c->DefCod = JLeeTexto(o, "defcod");
            // Ranges are appended in file order and ilCodigos is not cleared first: loading three
            // ranges twice into one selector would leave six.
            ilCodigos.Add(std::move(c));
        }
    return true;
}
