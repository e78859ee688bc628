// A study whose fields use every code, logic and text-reference block saves
// and opens back equal.
#include "ComparaModelo.h"
#include "EntornoArchivo.h"
#include "NuevoEnLista.h"
#include "checking/ListasColeccion.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "editing/RegistroVariables.h"

namespace {

// Builds a two-language study in memory whose field P1 has entries in its code, logic and
// text-reference lists, then saves it and opens it back. Construir fills the global model and must
// run first. The test then saves, searches the JSON with BuscaNodo to see how P1 and P2 were
// written, sets the model aside, opens the saved study and compares the two. P2 borrows P1's
// codes, so the comparison also covers a link that must come back as one shared list.
QString U(const char* s) { return QString::fromUtf8(s); }

// Searches depth first and returns the object that holds the key k, not the value under it. An
// object's own keys win over nested ones, and nullptr means that no object has k. The pointer goes
// into v, so v must outlive it.
const json::object* BuscaNodo(const json::value& v, std::string_view k)
{
    if (v.is_object()) {
        if (v.get_object().contains(k)) return &v.get_object();
        for (const auto& kv : v.get_object())
            if (const json::object* o = BuscaNodo(kv.value(), k)) return o;
    } else if (v.is_array()) {
        for (const json::value& e : v.get_array())
            if (const json::object* o = BuscaNodo(e, k)) return o;
    }
    return nullptr;
}

TTXTRefer& Referencia(TListaPropia<TTXTRefer>& l, const char* sCnd, const char* s1, const char* s2 = nullptr)
{
    TTXTRefer& r = NuevoEn(l);
    r.Condicion = U(sCnd);
    r.GuardaRefer(1, U(s1));
    if (s2) r.GuardaRefer(2, U(s2));
    return r;
}

class BloquesEstudio : public EntornoEstudio {
protected:
    // The new field is placed at 1, 1, so Construir has to add the page and the question before
    // the first call.
    static TVariableQue& Campo(const char* s, TTipoVar t)
    {
        const int n = NuevaVariable(U(s), t, true);
        AnyadeVariablePreg(1, 1, n);
        return *DameVariable(n);
    }

    void Construir()
    {
        CreaVariablesSistema();
        TEstudioQue& e = Est();
        auto idioma = std::make_unique<TIdiomas>();
        idioma->nIdioma = 2;
        idioma->sDescripcion = U("English");
        e.ListIdiomas.Add(std::move(idioma));
        // The first jump of P1 uses incidence 4. A jump whose incidence is not registered loses it
        // when saved, and the models would then differ.
        auto inci = std::make_unique<TIncidencia>();
        inci->nInci = 4;
        e.ListInci.Add(std::move(inci));
        AnyadePagina(U("Pantalla 1"));
        NuevaPregunta(1, U("Q1"));

        // P3 is read before the fields whose conditions name it.
        Campo("P3", tvNumMet);
        TVariableQue& p1 = Campo("P1", tvCatNom);
        // The first two conditions differ only in their first number and share the rest, which
        // exercises compiling a later code against the first one. The empty third covers a code
        // without a condition.
        const char* const aCnd[] = {"P3=1 O P3>5 Y P3<9", "P3=2 O P3>5 Y P3<9", ""};
        for (int i = 0; i < 3; ++i) {
            TCodigoQue& c = NuevoEn(*p1.Codigos);
            c.DefCod = QString::number(i + 1);
            c.sCondicion = U(aCnd[i]);
            c.GuardaCodigo(1, U("Código %1").arg(i + 1));
            c.GuardaCodigo(2, U("Code %1").arg(i + 1));
            // Codes 1 and 2 go to group 1 and code 3 to group 2, the two idgrupo values created
            // below.
            c.nGrupo = i < 2 ? 1 : 2;
        }
        TCodigoQue& c0 = *p1.Codigos->GetItems(0);
        c0.nFijo = 1;
        c0.nExcluyente = 1;
        c0.Imagen = U("cod1.png");
        c0.tamx = 20;
        c0.tamy = 10;
        // The length is given explicitly. The first byte is not valid UTF-8 by itself, so the
        // image only survives in JSON because it is stored as base64.
        c0.fichimg = QByteArray("\x89PNG\r\n", 6);
        p1.Codigos->GetItems(1)->nOculto = 1;
        p1.Codigos->GetItems(2)->sVarAbierta = U("P3");
        p1.ntamanyo = 30;
        p1.fMostrarcod = true;
        p1.nPosMostrarCod = 1;
        p1.nTamMosText = 12;
        for (int g = 1; g <= 2; ++g) {
            TGrupoCodigos& gr = NuevoEn(p1.GrupCod);
            gr.idgrupo = g;
            gr.sCondicion = g == 1 ? U("P3=1") : QString();
            gr.Orden = g;
            gr.GuardaTitulo(1, U("Grupo %1").arg(g));
            gr.GuardaTitulo(2, QString());
        }
        TOrdenCodQue& o = NuevoEn(p1.OrdenCods);
        o.sCondicion = U("P3=2");
        o.sOrden = U("3;1;2");
        Referencia(p1.ilRefCod, "P3=1", "VAR(P3)");

        TSaltoQue& s = NuevoEn(p1.Saltos);
        s.sNomVar = U("P3");
        s.sCondicion = U("P1=1");
        s.nIncidencia = 4;
        TSaltoQue& fin = NuevoEn(p1.Saltos);
        // The end of the study is named in full because an empty destination is read back as
        // @FINALIZAR@ and would not compare equal.
        fin.sNomVar = U("@FINALIZAR@");
        fin.sCondicion = U("P1=2");
        fin.fSistema = true;
        TFiltroQue& f = NuevoEn(p1.Filtros);
        f.sNomVar = U("@EMAIL@");
        f.sCondicion = U("P3>0");
        f.sDescrip = U("a@b.c");
        for (const char* sCnd : {"P3=1 O P3>5 Y P3<9", "P3=3 O P3>5 Y P3<9"}) {
            TControlQue& c = NuevoEn(p1.Controles);
            c.sCondicion = U(sCnd);
            c.Accion = 1;
            c.GuardaControl(1, U("No vale"));
            c.GuardaControl(2, U("Not valid"));
        }
        TRefTabQue& r = NuevoEn(p1.RefTabs);
        r.sTabla = U("T");
        r.sCamposAVisualizar = U("A;B");
        r.sCampoMostrar = U("A");
        r.sOrden = U("C");
        r.sCondicion = U("P3>1");
        // The literal holds a double quote and a backslash, the two characters that JSON must
        // escape.
        r.sCondicionSQL = U("A = 'x\"y\\z' AND (B IN (1, 2) OR COALESCE(C, 0) > 1)");
        TValDefQue& d1 = NuevoEn(p1.ValDefs);
        d1.sCondicion = U("P3=1");
        d1.GuardaValdef(-1, U("EXP(P3+1)"));
        TValDefQue& d2 = NuevoEn(p1.ValDefs);
        // P1 holds codes: its per-language values and text references are numbers.
        d2.GuardaValdef(1, U("EXP(2)"));
        // Both languages are given because a default value with only one of them is reported as
        // lacking a translation, and the test expects no messages.
        d2.GuardaValdef(2, U("EXP(3)"));
        Referencia(p1.ilRefTexDeVar, "", "VAR(P3)", "EXP(P3+1)");
        Referencia(p1.ilRefControles, "P3=2", "VAR(P3)");

        TVariableQue& p2 = Campo("P2", tvCatNom);
        // P2 comes after P1 because a linked field takes its list from a field that was read
        // before it.
        p2.EnlazaCodigos(p1);
        p2.ntamanyo = 5;
    }
};

}   // namespace

TEST_F(BloquesEstudio, GuardarYAbrirDaElMismoModelo)
{
    Construir();
    ASSERT_TRUE(Est().Guardar(Krm())) << Est().slErrores.join(u'\n').toStdString();
    EXPECT_TRUE(Est().slErrores.isEmpty()) << Est().slErrores.join(u'\n').toStdString();
    const json::value doc = LeerDoc(Krm());
    // Only P1 has table references, so this key leads to its node.
    const json::object* n = BuscaNodo(doc, "reftabs");
    ASSERT_TRUE(n);
    for (const char* k : {"cods", "grupcod", "ordcod", "refcod", "tamimg", "saltos", "filtros", "controles", "valdefs",
                          "reftextosvar", "refcontrolesvar"})
        EXPECT_TRUE(n->contains(k)) << k;
    const json::object& ref = n->at("reftabs").as_array()[0].as_object();
    EXPECT_EQ(ref.at("where").as_array()[2], json::parse(R"J({"cons":"'x\"y\\z'"})J"));
    // The five parts are A, =, the literal, AND and the whole parenthesis, which counts as one
    // nested element.
    EXPECT_EQ(ref.at("where").as_array().size(), 5u);
    const json::object* p2 = BuscaNodo(doc, "svarenlacecod");
    ASSERT_TRUE(p2);
    EXPECT_FALSE(p2->contains("cods"));
    EXPECT_EQ(p2->at("tamimg"), json::value(5));

    // Must be created before Abrir, so that it keeps the model just saved while the global one is
    // replaced.
    TModeloApartado guardado;
    ASSERT_TRUE(Abrir(Krm())) << (mensajes.mensajes.isEmpty() ? std::string() : mensajes.mensajes.last().sTexto.toStdString());
    EXPECT_EQ(DifiereDelActual(guardado).toStdString(), "") << Est().slErrores.join(u'\n').toStdString();
    const TVariableQue* w1 = DameVariable(BuscaVariable(U("P1")));
    const TVariableQue* w2 = DameVariable(BuscaVariable(U("P2")));
    ASSERT_TRUE(w1 && w2);
    // Compares pointers: after opening, both fields must share one list, not hold equal copies.
    EXPECT_EQ(w2->Codigos, w1->Codigos);
    EXPECT_EQ(w1->RefTabs[0]->sCondicionSQL, U("A = 'x\"y\\z' AND (B IN (1, 2) OR COALESCE(C, 0) > 1)"));
}
