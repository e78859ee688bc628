// The default display method of each answer type: one table of the five
// method lists, read by the loader and both writers.
#include "common/Traduccion.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {
// How an entry makes its sub-method: E ticked "Ver texto extra", H horizontal.
enum TSub { SubE, SubHE, SubCero, SubMultiE };

// Two entries can share nMetodo, as "Botones de radio" and "Botones" both have 1; nBotones is what
// tells them apart when the choice is stored.
struct TEntradaMetodo {
    const char* sTexto;
    int nMetodo;
    TSub sub;
    int nBotones;
};

const TEntradaMetodo aTexto = {"Cuadro de texto", 0, SubE, 0};
const TEntradaMetodo aRadio = {"Botones de radio", 1, SubHE, 0};
const TEntradaMetodo aBotones = {"Botones", 1, SubHE, 1};
const TEntradaMetodo aDesplegable = {"Lista desplegable", 2, SubCero, 0};
const TEntradaMetodo aLista = {"Lista", 3, SubCero, 0};
const TEntradaMetodo aSlider = {"Slider", 16, SubCero, 0};

// An entry's position is also its index in the combo box, so the order here must match the order
// of the items. CargarMetodos relies on it with fixed indices: 0 is the plain text box in each
// list, and 1 is the multiline one in the list of type 5. Types 1 and 3 share the default list.
const std::vector<TEntradaMetodo>& ListaMetodos(int nTipo)
{
    static const std::vector<TEntradaMetodo> cat = {aTexto, aRadio, aBotones, aDesplegable, aLista, aSlider};
    static const std::vector<TEntradaMetodo> mul = {aTexto, {"Botones de check", 1, SubHE, 0}, aBotones, {"Lista", 2, SubCero, 0}};
    static const std::vector<TEntradaMetodo> ord = {aTexto, aRadio, aBotones, aDesplegable, aLista};
    static const std::vector<TEntradaMetodo> alf = {aTexto, {"Cuadro de texto multilinea", 0, SubMultiE, 0}, aRadio, aBotones, aDesplegable, aLista};
    switch (nTipo) {
    case 2: return mul;
    case 4: return ord;
    case 5: return alf;
    default: return cat;
    }
}

// The template key prefix of each type.
const char* const aPrefijos[6] = {"", "cat", "mul", "nummet", "numord", "alf"};

// Compares the untranslated text, so the result doesn't depend on the language shown. A text
// absent from the list gives -1, which clears the selection when passed to setCurrentIndex.
int Indice(int nTipo, const char* sTexto)
{
    const auto& l = ListaMetodos(nTipo);
    for (size_t i = 0; i < l.size(); ++i)
        if (qstrcmp(l[i].sTexto, sTexto) == 0) return int(i);
    return -1;
}
}   // namespace

// Turns a stored method, sub-method and button flag back into control states, the reverse of
// MetodoDeControles. A combination it doesn't recognise leaves the combo box selection as it was.
void TFormPropsPelda::CargarMetodos(TTipoVar Tipo, int Metodo, int submetodo, bool FBotones)
{
    const int t = int(Tipo);
    if (t < 1 || t > 5) return;
    TControlesMetodo& c = Metodos(t);
    // Filling and connecting happen once per type, since a second connection would run the handler
    // twice. The items go in first, so the automatic selection of the first one doesn't reach the
    // handler.
    if (c.metodo->count() == 0) {
        for (const TEntradaMetodo& m : ListaMetodos(t)) c.metodo->addItem(Tr(m.sTexto));
        connect(c.metodo, &QComboBox::currentIndexChanged, this, [this, t](int i) {
            TControlesMetodo& m = Metodos(t);
            const auto& l = ListaMetodos(t);
            const int nMet = i >= 0 && i < int(l.size()) ? l[size_t(i)].nMetodo : -1;
            m.hv->setVisible(nMet == 1);
            m.labelHV->setVisible(nMet == 1);
            m.textoExtra->setVisible(nMet == 0 || nMet == 1 || (nMet == 16 && t != 2 && t != 5));
        });
    }
    // With the signal blocked the handler above doesn't run, so the visibility of the dependent
    // controls has to be set by hand in the rest of this method.
    const QSignalBlocker bloqueo(c.metodo);
    c.textoExtra->hide();
    c.hv->hide();
    c.labelHV->hide();
    const int S = submetodo;
    switch (Metodo) {
    case 0:
        // For type 5 the sub-method covers both text boxes: 0 and 1 are the single line, 2 and 3
        // the multiline, and the odd value of each pair ticks the extra text. So 3 selects index 1
        // with the box ticked.
        if (t == 5 && S >= 0 && S <= 3) {
            c.metodo->setCurrentIndex(S <= 1 ? 0 : 1);
            c.textoExtra->setChecked(S == 1 || S == 3);
        } else if (t != 5 && (S == 0 || S == 1)) {
            c.metodo->setCurrentIndex(0);
            c.textoExtra->setChecked(S == 1);
        }
        break;
    case 1:
        // The sub-method is H + 2 * E: 2 gives index 0 in hv with the extra text ticked, 3 gives
        // index 1 with it ticked.
        if (S >= 0 && S <= 3) {
            c.metodo->setCurrentIndex(Indice(t, FBotones ? "Botones" : t == 2 ? "Botones de check" : "Botones de radio"));
            c.hv->setCurrentIndex(S == 1 || S == 3 ? 1 : 0);
            c.hv->show();
            c.labelHV->show();
            c.textoExtra->setChecked(S >= 2);
        }
        break;
    case 2:
        // Method 2 has a different label for type 2, whose list has no "Lista desplegable".
        c.metodo->setCurrentIndex(Indice(t, t == 2 ? "Lista" : "Lista desplegable"));
        break;
    case 3:
        if (t != 2) c.metodo->setCurrentIndex(Indice(t, "Lista"));
        break;
    case 16:
        if (t == 1 || t == 3 || t == 4) {
            c.metodo->setCurrentIndex(Indice(t, "Slider"));   // -1 for the ordinal list
            c.textoExtra->setChecked(S == 2);
        }
        break;
    default:
        break;
    }
    if (Metodo == 0 || Metodo == 1 || (Metodo == 16 && (t == 1 || t == 3 || t == 4))) c.textoExtra->show();
}

// Returns false and leaves the three outputs untouched when nothing is selected, so callers must
// not read them then unless they set them beforehand. nTipo has to be 1 to 5, as it indexes
// metodos directly.
bool TFormPropsPelda::MetodoDeControles(int nTipo, int& nMetodo, int& nSub, int& nBotones) const
{
    const TControlesMetodo& c = metodos[nTipo - 1];
    const int i = c.metodo->currentIndex();
    const auto& l = ListaMetodos(nTipo);
    if (i < 0 || i >= int(l.size())) return false;
    const TEntradaMetodo& m = l[size_t(i)];
    const int E = c.textoExtra->isChecked() ? 1 : 0;
    const int H = c.hv->currentIndex() == 1 ? 1 : 0;
    nMetodo = m.nMetodo;
    nBotones = m.nBotones;
    switch (m.sub) {
    case SubE: nSub = E; break;
    case SubHE: nSub = H + 2 * E; break;
    case SubCero: nSub = 0; break;
    // Starts at 2 because 0 and 1 belong to the single-line text box, which has the same method
    // number 0.
    case SubMultiE: nSub = 2 + E; break;
    }
    return true;
}

void TFormPropsPelda::InsertarMetodos()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    for (int t = 1; t <= 5; ++t) {
        int m, s, b;
        // Without a selection the stored default stays.
        if (MetodoDeControles(t, m, s, b)) {
            e->MetodoDef[t] = m;
            e->SubmetodoDef[t] = s;
            e->BotonesDef[t] = b;
        }
        // Stored even when the type has no method selected, as the check box doesn't depend on the
        // combo box.
        e->NoOscureceDef[t] = Metodos(t).oscurecer->isChecked() ? 1 : 0;
    }
}

void TFormPropsPelda::InsertarMetodosjson(json::object& JSonDoc)
{
    // Indexing creates a missing key with a null value, so each level is made an object before it
    // is entered. Existing objects are kept with their other keys.
    json::value& cfg = JSonDoc["configuracion"];
    if (!cfg.is_object()) cfg.emplace_object();
    json::value& vc = cfg.as_object()["campo"];
    if (!vc.is_object()) vc.emplace_object();
    json::object& o = vc.as_object();
    const TEstudioQue* e = DameEstudio();
    for (int t = 1; t <= 5; ++t) {
        // These zeros are what gets written when there is neither a selection nor a study.
        int m = 0, s = 0, b = 0;
        // Without a selection the study's stored default is written, so that
        // the template still holds every method the loader requires.
        if (!MetodoDeControles(t, m, s, b) && e) {
            m = e->MetodoDef[t];
            s = e->SubmetodoDef[t];
            b = e->BotonesDef[t] == 1 ? 1 : 0;
        }
        const std::string p = aPrefijos[t];
        // Method and sub-method are written as strings, for example "catmet" and "catsubmet" for
        // type 1, while the two flags are the number 1 and are written only when set.
        o[p + "met"] = std::to_string(m);
        o[p + "submet"] = std::to_string(s);
        if (Metodos(t).oscurecer->isChecked()) o[p + "noscuro"] = 1;
        if (b == 1) o[p + "botones"] = 1;
    }
    o["nece"] = ChkImprescindibleCampo->isChecked() ? 1 : 0;
}
