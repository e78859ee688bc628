/*
 * Turns the open study into an ordered list of JavaScript pieces that load it into the simulation
 * page and start an interview. One set-up, for the frame divSimular, stores many separate values
 * and assigns variables inside the frame; the other, for divSimularwd, gathers nearly everything
 * in one JSON object and hands it over in a single closing script. Both build on the study's flow,
 * whose condition codes are repaired after it is created, and on the same helpers for header,
 * footer, versions and rotations. The scripts must run in list order, since later ones use what
 * earlier ones set. Program-wide state, such as gListas and gEdicion, is read or changed on the
 * way.
 */
#include "browser/ParamsSimulacion.h"

#include "browser/THiloWebServer.h"
#include "checking/ListasColeccion.h"
#include "common/FormatoRegional.h"
#include "common/Traduccion.h"
#include "expr/CompiladorCompartido.h"
#include "expr/FormasCodigo.h"
#include "model/Compilacion.h"
#include "model/TVariableQue.h"
#include "model/EstudioActual.h"
#include "editing/Preguntas.h"
#include "model/GlobalesArchivo.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TextosNodo.h"

#include <array>

namespace {
// The same id as the iframe in the page that CrearStreamSim builds. An entry carrying this name is
// meant for that frame, one with an empty name for the outer page.
const QString sMarcoSimular = QStringLiteral("divSimular");

QString Num(int n) { return QString::number(n); }

// fromLatin1 turns each byte into one character, which is exact for ASCII text.
QString Json(const json::value& v) { return QString::fromLatin1(JsonATextoAscii(v)); }

// Collects the scripts of one set-up in order.
class TGuion {
public:
    // The order of appending is the order in which the scripts have to run.
    QList<TScriptSimul> l;

    void JS(const QString& s) { l.append({QString(), s}); }
    void Marco(const QString& s) { l.append({sMarcoSimular, s}); }
    // v goes into the script as a JavaScript expression, without quotes: 640 gives setItem("ALTO",
    // 640);. A string must therefore come through LiteralJS or bring its own quotes, while numbers
    // and JSON go in as they are. The same holds for SetItemSession and Local.
    void SetItem(const char* k, const QString& v) { JS(Llamada("setItem", k, v)); }
    void SetItemSession(const char* k, const QString& v) { JS(Llamada("setItemSession", k, v)); }
    void RemoveItem(const char* k) { JS(QStringLiteral("removeItem(\"") + QLatin1String(k) + QStringLiteral("\");")); }
    void Local(const char* k, const QString& v)
    {
        // This writes to the browser's storage directly, not through the page's setItem. The
        // storage holds strings only, so a number passed here is read back as text.
        JS(QStringLiteral("window.localStorage.setItem(\"") + QLatin1String(k) + QStringLiteral("\", ") + v +
           QStringLiteral(");"));
    }
    void Estilo(const char* sId, const QString& sPropiedades)
    {
        // sPropiedades is a run of statements that use the variable e. The test on e makes the
        // script do nothing when the page lacks the element, so the same set-up can name buttons
        // that a page may not have.
        JS(QStringLiteral("var e=getElement(\"") + QLatin1String(sId) + QStringLiteral("\");if(e){") + sPropiedades +
           QStringLiteral("}"));
    }
    void Mostrar(const char* sId, bool f)
    {
        Estilo(sId, f ? QStringLiteral("e.style.display=\"block\";") : QStringLiteral("e.style.display=\"none\";"));
    }

    // Static, so that the responsive set-up can put the same call text into its one large script
    // without adding an entry to a list.
    static QString Llamada(const char* f, const char* k, const QString& v)
    {
        return QLatin1String(f) + QStringLiteral("(\"") + QLatin1String(k) + QStringLiteral("\", ") + v +
               QStringLiteral(");");
    }
};

// The header (-1) or footer (-2) node with the page addresses of this server.
QString NodoEncabezadoPie(TPregunta* q, const TEstudioQue& e, int nPuerto)
{
    // The node is serialised first and its addresses are rewritten in the text, exactly once. One
    // caller uses the result as a JavaScript expression, the other parses it back into JSON.
    json::object n;
    q->Guardar(n, true, false, false);
    QString s = Json(n);
    AjustarRutasJSON(s, nPuerto, e.sCodigo);
    return s;
}

// The background values: stored-value key (the object's member is the key
// in lower case) and value.
struct TFondo {
    const char* sClave;
    // A negative value means not set: both users skip it.
    int n;
};
std::array<TFondo, 5> Fondo(const TEstudioQue& e)
{
    return {{{"FONDOSIZE", e.nFondoSize},
             {"FONDOWIDTH", e.nFondoWidth},
             {"FONDOHEIGHT", e.nFondoHeight},
             {"FONDOPOSITION", e.nFondoPosition},
             {"FONDOREPEAT", e.nFondoRepeat}}};
}

QString VersionEstudio(const TEstudioQue& e)
{
    // The last entry of the list counts as the current version, so a list holding 3 and 5 gives
    // "5". A study without versions reports "1".
    const int n = e.ListVersiones.Count();
    return n == 0 ? QStringLiteral("1") : Num(e.ListVersiones[n - 1]->version);
}

json::object Idioma(const TIdiomas& i)
{
    // The two flags go out as the numbers 1 and 0, not as true and false.
    return json::object{{"id", i.nIdioma},
                        {"descripcion", AJson(i.sDescripcion)},
                        {"defecto", i.fdefecto ? 1 : 0},
                        {"activo", i.factivo ? 1 : 0}};
}

QString DispositivoRuntime(const QString& s)
{
    // Only the exact upper-case names are translated. Any other name passes through, including one
    // already translated, so applying this twice gives the same result: IPHONE becomes iPhone, and
    // iPhone stays.
    static const char* const tabla[][2] = {{"IPHONE", "iPhone"},
                                           {"IPAD", "iPad"},
                                           {"ANDROID", "Android"},
                                           {"BLACKBERRY", "BlackBerry"},
                                           {"CUSTOM", "Custom"}};
    for (const auto& t : tabla)
        if (s == QLatin1String(t[0])) return QLatin1String(t[1]);
    return s;
}

// The three rotation values (and VARSROTA when the flow has it).
void Rotaciones(TEstudioQue& e, const json::object& flujo, TGuion& g)
{
    QString sGrupos, sListas;
    json::object vars;
    // One call fills all three outputs, so the groups, lists and variables come from the same
    // reordering. The first two are texts and need quoting, while vars goes in as an object. flujo
    // has to be filled by now, as varsrota is read from it.
    e.ReordenarPreguntas(sGrupos, sListas, vars);
    g.SetItem("ROTACION_GRUPOS", LiteralJS(sGrupos));
    g.SetItem("ROTACION_LISTAS", LiteralJS(sListas));
    g.SetItem("ROTACION_VARS", Json(vars));
    if (const json::value* v = flujo.if_contains("varsrota")) g.SetItemSession("VARSROTA", Json(*v));
}

void DatosPrueba(const TCamposSimul& c, TGuion& g, const QString& sMarco)
{
    // Test answers are loaded before the interview starts, and the argument true goes with them.
    // sJSonSimul is pasted in unquoted, so it must be a valid JavaScript expression.
    if (!c.sJSonSimul.isEmpty()) {
        g.l.append({sMarco, QStringLiteral("cargarOpcSimul(") + c.sJSonSimul + QStringLiteral(");")});
        g.l.append({sMarco, QStringLiteral("iniciarEntrevista(true);")});
    } else {
        g.l.append({sMarco, QStringLiteral("iniciarEntrevista(false);")});
    }
}
}   // namespace

QString LimpiaCSS(const QString& sCss)
{
    QString s = sCss;
    // Line breaks are dropped without a space in their place, which leaves the style sheet on one
    // line.
    s.remove(QLatin1Char('\n'));
    s.remove(QLatin1Char('\r'));
    // The form with two backslashes must go first. Otherwise the next replacement would take its
    // second backslash and the f, and leave a stray backslash before the marker. For example,
    // content:"\f101" ends as content:@@0@@@@f@@101@@0@@.
    s.replace(QLatin1String("\\\\f"), QLatin1String("@@f@@"));
    s.replace(QLatin1String("\\f"), QLatin1String("@@f@@"));
    s.replace(QLatin1Char('"'), QLatin1String("@@0@@"));
    return s;
}

// The result has no surrounding quotes; the caller adds them. Text that goes into a JSON object
// takes LimpiaCSS alone, because the serialiser does the escaping.
QString EscapaCSS(const QString& sCss) { return EscapaLiteralJS(LimpiaCSS(sCss)); }

json::object RegistroVarsSimulacion()
{
    json::array vars;
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariableQue* v = DameVariable(i);
        // n is the variable's index in the program, not its position in the array. If index 1 is
        // empty, the entries carry 0 and 2, so the numbers still match.
        if (!v) continue;
        vars.push_back(json::object{{"n", i}, {"nom", AJson(v->sNomVar)}, {"tip", int(v->Tipo)}});
    }
    return json::object{{"sepdec", AJson(QString(FormatoRegional().DecimalSeparator))}, {"vars", std::move(vars)}};
}

void ReconstruyeCodigosSimulacion(json::object& flujo, TEstudioQue& e)
{
    // Entry i of codcomp is the compiled form of text i of condiciones, so the two arrays must
    // stay aligned. If either is missing or is not an array, the flow is left as it is.
    json::value* pCod = flujo.if_contains("codcomp");
    const json::value* pCond = flujo.if_contains("condiciones");
    if (!pCod || !pCod->is_array() || !pCond || !pCond->is_array()) return;
    // A reference into flujo: assignments below change the flow itself, while the number of
    // entries stays the same.
    json::array& cod = pCod->get_array();
    const json::array& cond = pCond->get_array();
    for (size_t i = 0; i < cod.size(); ++i) {
        if (!cod[i].is_string()) continue;
        QString s = AQString(cod[i].get_string());
        // The input is passed as a copy because s also receives the output. An entry that cannot
        // be unpacked is skipped unchanged.
        if (EsFormaEmpaquetada(s) && !DesempaquetaTexto(QString(s), s)) continue;
        // Only codes that open with one of these two forms are compiled again. s is a local copy,
        // so a packed entry that is skipped here keeps its packed form in the flow.
        if (!s.startsWith(QLatin1String("{\"dif\"")) && !s.startsWith(QLatin1String("{\"igual\""))) continue;
        // A shorter list or an entry that is not a string gives an empty text, which is not
        // compiled and ends in the error message below.
        const QString sTexto = i < cond.size() && cond[i].is_string() ? AQString(cond[i].get_string()) : QString();
        QString sNuevo;
        QByteArray mst;
        bool fOk = !sTexto.isEmpty() && CompilaCondicionTexto(sTexto, sNuevo, mst);
        // Values of references compile as their owner does.
        if (!fOk && !sTexto.isEmpty()) fOk = CompilaExpReferencia(sTexto, nullptr, sNuevo).has_value() && !sNuevo.isEmpty();
        // On failure the old code stays in place, the study's error list gets the index and the
        // text, and the loop goes on with the next condition.
        if (fOk)
            cod[i] = AJson(sNuevo);
        else
            e.slErrores << Tr("Simulación: no se puede reconstruir el código de la condición") + QStringLiteral(" ") +
                               QString::number(i) + QStringLiteral(": ") + sTexto;
    }
}

bool PreguntarRecalcularFlujo(const json::object& NodoFlujo)
{
    const json::value* f = NodoFlujo.if_contains("flujo");
    if (!f) return false;
    // Integer division makes the limit 901000 bytes of serialised flow: 900999 / 1000 is 900 and
    // gives false, 901000 / 1000 is 901 and gives true. The whole flow is serialised just to
    // measure it.
    return JsonATextoAscii(*f).size() / 1000 > 900;
}

QList<TScriptSimul> ScriptsSimulacion(TEstudioQue& e, TCamposSimul& c, int nPuerto, json::object& NodoFlujo)
{
    // NodoFlujo works both ways: an empty object is filled and stays with the caller, a filled one
    // is used as it is. After a change to the study, the caller has to empty it to get a new flow.
    // c is changed too, in sEstiloConfig.
    TGuion g;
    // 1: the mobile frame shown, the responsive one hidden.
    g.JS(QStringLiteral("getElement(\"divSimularwd\").style.display=\"none\";"
                        "getElement(\"divSimular\").style.display=\"block\";"));
    // Already a complete JavaScript literal, quotes included, so it must not go through LiteralJS
    // again.
    const QString sCodigo = LiteralJS(e.sCodigo);
    g.JS(QStringLiteral("window.localStorage.setItem('EstudioAct', ") + sCodigo + QStringLiteral(");"));
    g.SetItem("CODESTUDIO", sCodigo);
    // The port is stored as a string and apart from URLREF, whose text stops just before the port.
    g.SetItem("PUERTOSOCKET", LiteralJS(Num(nPuerto)));
    g.SetItem("URLREF", QStringLiteral("\"http://localhost:\""));
    g.SetItem("MODO", QStringLiteral("\"SQ\""));
    g.SetItem("ALTO", Num(e.LongY));
    g.SetItem("ALTOQ", Num(e.LongY));
    g.SetItem("ANCHO", Num(e.longX));
    g.SetItem("ANCHOQ", Num(e.longX));
    // The bar is hidden only when the study removes it and the simulation did not ask to see it;
    // either condition alone gives 0.
    g.SetItem("OCULTABARRA", Num(!c.fVerBarra && e.fElimBarra ? 1 : 0));
    // Starts as the page height and grows by the header and the footer below; it is used for TamY
    // when there is no fixed resolution.
    int H = e.LongY;

    // Both set-ups call this before header, footer and flow are written; keep it ahead of them.
    CreaListaDestinosBotones();
    struct {
        int nTipo;
        const char *sAlto, *sAltoQ, *sNodo;
    } const partes[] = {{-1, "ALTOENCABEZADO", "ALTOENCABEZADOQ", "ENCABEZADO"}, {-2, "ALTOPIE", "ALTOPIEQ", "PIE"}};
    for (const auto& p : partes) {
        if (TPregunta* q = DameEncabezadoPie(p.nTipo)) {
            const QString sNodo = NodoEncabezadoPie(q, e, nPuerto);
            g.SetItem(p.sAlto, Num(q->LongY));
            g.SetItem(p.sAltoQ, Num(q->LongY));
            g.SetItem(p.sNodo, sNodo);
            H += q->LongY;
        } else {
            // Without this, a header or footer stored by an earlier simulation could still be
            // found for a study that has none.
            g.RemoveItem(p.sAlto);
            g.RemoveItem(p.sAltoQ);
            g.RemoveItem(p.sNodo);
        }
    }

    // Cleared ahead of the flow's creation and read again below, where it helps decide whether the
    // quotas are stored.
    gListas.fUsaCuotas = false;
    // The repair follows only a fresh creation; a flow passed in is not compiled again.
    if (NodoFlujo.empty()) {
        e.CrearFlujo(NodoFlujo, false);
        ReconstruyeCodigosSimulacion(NodoFlujo, e);
    }
    const json::object& f = NodoFlujo;
    auto miembro = [&](const char* k) { return f.if_contains(k); };
    // A missing member writes nothing at all, unlike variableMarco, which then assigns null so
    // that the frame does not keep an older value.
    auto sesion = [&](const char* k, const char* sClave) {
        if (const json::value* v = miembro(k)) g.SetItemSession(sClave, Json(*v));
    };
    auto variableMarco = [&](const char* k, const char* sVar) {
        const json::value* v = miembro(k);
        g.Marco(QLatin1String(sVar) + QStringLiteral(" = ") + (v ? Json(*v) : QStringLiteral("null")) +
                QLatin1Char(';'));
    };
    // These have to reach the frame before cargarVariablesCompilador(flujo) further down, which
    // takes the variable as its argument.
    variableMarco("flujo", "flujo");
    variableMarco("codcomp", "arrayCodComp");
    sesion("arbolflujo", "ARBOLFLUJO");
    sesion("grupos", "GRUPOS");
    sesion("listasgrupos", "LISTASGRUPOS");
    sesion("tabjerar", "TABJERAR");
    sesion("arboles", "ARBOLES");
    sesion("incidencias", "INCIPART");
    // The test comes first here, so obsPregunta is left alone instead of being set to null.
    if (miembro("observaciones")) variableMarco("observaciones", "obsPregunta");
    if (const json::value* v = miembro("tablas")) {
        g.JS(QStringLiteral("getElement(\"divSimular\").tablasJSON = null;"));
        g.SetItemSession("TABLAS", Json(*v));
    }
    if (!e.sPalabrasProhibidas.isEmpty()) g.SetItemSession("PROHIBIDAS", LiteralJS(e.sPalabrasProhibidas));
    variableMarco("codvars", "codvars");
    sesion("varenlazadas", "VARENLAZADAS");
    // The quota complements and hidden quotas are looked at only when the flow has selind.
    if (miembro("selind")) {
        sesion("selind", "SELIND");
        sesion("cuotascpl", "CUOTASCPL");
        sesion("cuotasocultas", "CUOTASOCULTAS");
    }
    // Either condition is enough to try, but sesion still writes nothing when the flow has no
    // cuotas member.
    if (gListas.fUsaCuotas || miembro("selind")) sesion("cuotas", "CUOTAS");
    sesion("varsnav", "VARSNAV");

    // The text goes in unquoted, so it has to be a JavaScript expression. The same value is given
    // to the session store and to the frame's variable.
    const QString S = e.CrearEstilosjSon();
    g.SetItemSession("ESTILOSQUE", S);
    g.Marco(QStringLiteral("estilosque = ") + S + QLatin1Char(';'));
    // The quotes are added by hand because EscapaCSS returns only the inside of the literal.
    if (!e.CSS.isEmpty()) g.SetItemSession("CSS", QLatin1Char('"') + EscapaCSS(e.CSS) + QLatin1Char('"'));
    const QString sCssEstilos = e.EstilosaCSS();
    if (!sCssEstilos.isEmpty()) g.SetItemSession("CSSESTILOS", LiteralJS(sCssEstilos));
    g.SetItemSession("CLASERADIO", LiteralJS(e.ClaseRadio));
    g.SetItemSession("CLASECHECK", LiteralJS(e.ClaseCheck));
    g.SetItemSession("CLASEBOTONES", LiteralJS(e.ClaseBotones));
    g.SetItemSession("CLASESLIDER", LiteralJS(e.ClaseSlider));
    g.SetItemSession("EXTERNOS", LiteralJS(e.sFichExtern));

    // The colour number is wrapped in a call that the page evaluates, so the stored value is the
    // result of that function.
    auto color = [](TColor n) -> QString { return QStringLiteral("getColorZelm(") + Num(n) + QLatin1Char(')'); };
    // For transparent colours the keys are not written at all; COLORFONDO below is written in
    // either case.
    if (!e.fColorFondoTrans) {
        g.SetItem("COLORPRE", color(e.ColorPre));
        g.SetItem("COLORINACT", color(e.ColorPreInac));
    }
    if (!e.fColorCmpTrans) g.SetItem("COLORCAMPO", color(e.ColorCmp));
    g.SetItem("COLORFONDO", color(e.ColorFondo));

    if (!e.sFondoImagen.isEmpty()) {
        g.SetItem("FONDOIMG", LiteralJS(QStringLiteral("http://localhost:") + Num(nPuerto) + QLatin1Char('/') +
                                        e.sFondoImagen));
        // The sizes and positions are sent only together with an image. Inside this loop f is a
        // background entry and hides the reference to the flow.
        for (const TFondo& f : Fondo(e))
            if (f.n >= 0) g.SetItem(f.sClave, Num(f.n));
    }
    if (!e.sClaseFondo.isEmpty()) g.SetItem("CLASEFONDO", LiteralJS(e.sClaseFondo));

    g.SetItemSession("IDIOMADEFECTO", QStringLiteral("1"));
    // Both keys start with the language being edited, which need not be the study's default.
    g.SetItem("IDIOMAQUE", Num(gEdicion.nIdiomaEdicion));
    g.SetItem("VALOR_IDIOMA", Num(gEdicion.nIdiomaEdicion));
    // The list is stored only when there is a choice; with a single language the key is not
    // written.
    if (e.ListIdiomas.Count() > 1) {
        json::array a;
        for (int i = 0; i < e.ListIdiomas.Count(); ++i) a.push_back(Idioma(*e.ListIdiomas[i]));
        g.SetItemSession("IDIOMAS", Json(a));
    }
    json::array textos;
    for (int i = 0; i < e.ilTextosAuto.Count(); ++i) {
        const TTXTAuto* t = e.ilTextosAuto[i];
        textos.push_back(json::object{{"id", t->id}, {"txt", JsonTextos(t->ilTxt)}});
    }
    g.SetItemSession("TEXTOS", Json(textos));

    g.SetItem("ESTILO", LiteralJS(c.sEstilo));
    g.SetItem("TRANSICIONES", LiteralJS(c.sTransiciones));
    g.SetItem("AJUSTE_ESCALA", LiteralJS(c.sAjusteEscala));
    // The continuous style forces both values to 0 in the scripts only; the fields of c keep what
    // the user chose. All four values go out as quoted strings.
    const bool fContinuo = c.sEstilo == QLatin1String("CONTINUO");
    g.SetItem("AJUSTAR", LiteralJS(fContinuo ? QStringLiteral("0") : Num(c.nAjustar)));
    g.SetItem("Centrar", LiteralJS(fContinuo ? QStringLiteral("0") : Num(c.nCentrar)));
    // Written back to c, so the caller sees the translated name. A later run with the same c is
    // harmless, since translated names pass through unchanged.
    c.sEstiloConfig = DispositivoRuntime(c.sEstiloConfig);
    g.Local("EstiloConfig", LiteralJS(c.sEstiloConfig));

    g.SetItem("AVANCEAUTO", QStringLiteral("1"));
    g.SetItem("TECLADO", QStringLiteral("1"));
    g.SetItem("NUMPAGS", Num(e.ListPag.Count()));
    g.SetItem("ANTERIOR", QStringLiteral("1"));
    g.SetItem("PORCENTAJE", QStringLiteral("1"));
    g.SetItem("DURACION", QStringLiteral("1"));
    g.SetItem("VERSION", LiteralJS(VersionEstudio(e)));

    // These constants carry their own quotes because Local inserts values as expressions.
    // DeviceName has none on purpose: navigator.appName is evaluated in the page.
    g.Local("idUsuario", QStringLiteral("\"1\""));
    g.Local("DeviceUID", QStringLiteral("\"UIDTEST\""));
    g.Local("AppVersion", QStringLiteral("\"\""));
    g.Local("orientacion", QStringLiteral("\"V\""));
    g.Local("DeviceName", QStringLiteral("navigator.appName"));
    g.JS(QStringLiteral("widthscreen = 0;heightscreen = 0;"));
    for (const char* b : {"botdesktop", "bottablet", "botmobile", "botperso"}) g.Mostrar(b, false);

    // A value of -1 in either direction means no fixed resolution: the frame fills the window, and
    // clearing className removes the divsim look that an earlier run may have set.
    if (c.nResH == -1 || c.nResV == -1) {
        g.Mostrar("botgirar", false);
        g.Estilo("divSimular", QStringLiteral("e.style.width=\"99.7%\";e.style.height=\"99.6%\";e.className=\"\";"));
        g.Local("TamX", Num(e.longX));
        // With a page of 480, a header of 40 and a footer of 30, H is 550, so TamY is 586 for
        // ESTANDAR and 594 for the other styles.
        g.Local("TamY", Num(H + (c.sEstilo == QLatin1String("ESTANDAR") ? 36 : 44)));
    } else {
        g.Mostrar("botgirar", true);
        // Style sizes need their unit: a bare number is ignored.
        g.Estilo("divSimular", QStringLiteral("e.style.width=\"") + Num(c.nResH) +
                                   QStringLiteral("px\";e.style.height=\"") + Num(c.nResV) + QStringLiteral("px\";"));
        g.JS(QStringLiteral("console.log(\"========1======\");"));
        g.Estilo("divSimular", QStringLiteral("e.style.position=\"relative\";"));
        g.Local("TamX", Num(c.nResH));
        g.Local("TamY", Num(c.nResV));
        g.Estilo("divSimular", QStringLiteral("e.className=\"divsim\";"));
    }
    // Needs the flujo variable assigned to the frame earlier in the list.
    g.Marco(QStringLiteral("cargarVariablesCompilador(flujo);"));
    g.JS(QStringLiteral("console.log(\"========2======\");"));
    g.SetItemSession("REGISTROVARS", Json(RegistroVarsSimulacion()));
    // f refers to NodoFlujo, which is filled by now in either case, so varsrota can be found.
    Rotaciones(e, f, g);
    // Both dialogs must already exist in the frame: dijit.byId gives undefined for an unknown id,
    // and calling hide on that would stop the script.
    g.Marco(QStringLiteral("dijit.byId(\"DialogoMensajeAceptar\").hide();"));
    g.Marco(QStringLiteral("dijit.byId(\"DialogoConfirm\").hide();"));
    // The simulator's own start comes after the interview's start, so the test answers are already
    // loaded when it runs.
    DatosPrueba(c, g, sMarcoSimular);
    g.Marco(QStringLiteral("iniciarEntrevistaSimulador();"));
    g.JS(QStringLiteral("console.log(\"========pasa======\");"));
    return g.l;
}

QList<TScriptSimul> ScriptsSimulacionRWD(TEstudioQue& e, const TCamposSimul& c, int nPuerto)
{
    // Unlike ScriptsSimulacion, this builds the flow anew on every call and leaves c unchanged.
    TGuion g;
    g.JS(QStringLiteral("getElement(\"divSimularwd\").style.display=\"block\";"
                        "getElement(\"divSimular\").style.display=\"none\";"));
    CreaListaDestinosBotones();
    // The flow's members sit at the top level of this object; registro, confestudio, config,
    // estudio and the rest are added beside them.
    json::object todo;
    e.CrearFlujo(todo, false);
    ReconstruyeCodigosSimulacion(todo, e);
    todo["registro"] = RegistroVarsSimulacion();

    const QString sVersion = VersionEstudio(e);
    json::object conf;
    for (const char* k : {"porcentajeau", "anteriorau", "duracionau", "avanceau", "tecladoau"}) conf[k] = "1";
    conf["version"] = AJson(sVersion);
    conf["mostrar_finentrevista"] = "0";
    conf["opguardar"] = "1";
    conf["opanular"] = "1";
    conf["opayudagen"] = "0";
    conf["opayudacue"] = "0";
    conf["excesocuotaau"] = "0";
    conf["mostrar_incipart"] = "1";
    conf["popup_particulares"] = "0";
    todo["confestudio"] = std::move(conf);

    json::object config;
    // The styles go in as a string holding JSON text, not as a nested object.
    config["estilos"] = AJson(e.CrearEstilosjSon());
    if (!c.fVerBarra && e.fElimBarra) config["ocultabarra"] = 1;
    // Only the markers are applied here, as the JSON serialiser escapes what is left.
    if (!e.CSS.isEmpty()) config["css"] = AJson(LimpiaCSS(e.CSS));
    if (!e.CSSRWD.isEmpty()) config["cssrwd"] = AJson(LimpiaCSS(e.CSSRWD));
    const QString sCssEstilos = e.EstilosaCSS();
    if (!sCssEstilos.isEmpty()) config["cssestilos"] = AJson(sCssEstilos);
    if (!e.sFichExtern.isEmpty()) config["externos"] = AJson(e.sFichExtern);
    if (!e.sPalabrasProhibidas.isEmpty()) config["palabras_prohibidas"] = AJson(e.sPalabrasProhibidas);
    json::object preg;
    // Pointers to the study's own strings, so nothing is copied; empty classes are left out of
    // preg.
    const std::pair<const char*, const QString*> clases[] = {{"claseradio", &e.ClaseRadio},
                                                             {"clasecheck", &e.ClaseCheck},
                                                             {"clasebotones", &e.ClaseBotones},
                                                             {"claseslider", &e.ClaseSlider}};
    for (const auto& [k, s] : clases)
        if (!s->isEmpty()) preg[k] = AJson(*s);
    config["preg"] = std::move(preg);
    todo["config"] = std::move(config);

    json::object est;
    est["longx"] = e.longX;
    est["longy"] = e.LongY;
    // This member appears only when set, whereas colorfondotrans is written as 1 or 0 each time.
    // The four colours below go out whatever these flags say.
    if (e.fColorCmpTrans) est["colorcampotrans"] = 1;
    est["colorfondotrans"] = e.fColorFondoTrans ? 1 : 0;
    est["colorpre"] = ColorARGB(e.ColorPre);
    est["colorinact"] = ColorARGB(e.ColorPreInac);
    est["colorcampo"] = ColorARGB(e.ColorCmp);
    est["colorfondo"] = ColorARGB(e.ColorFondo);
    if (!e.sFondoImagen.isEmpty()) {
        // The image path is written as the study holds it, without the server's address that the
        // other set-up puts in front.
        est["fondo"] = AJson(e.sFondoImagen);
        // The member name is the key in lower case, so FONDOSIZE becomes fondosize; unset values
        // are left out.
        for (const TFondo& f : Fondo(e))
            if (f.n >= 0) est[QString::fromLatin1(f.sClave).toLower().toStdString()] = f.n;
    }
    if (!e.sClaseFondo.isEmpty()) est["clasefondo"] = AJson(e.sClaseFondo);
    est["numpags"] = e.ListPag.Count();
    est["gps"] = 0;
    todo["estudio"] = std::move(est);

    const std::pair<int, const char*> partes[] = {{-1, "encabezado"}, {-2, "pie"}};
    for (const auto& [nTipo, k] : partes)
        if (TPregunta* q = DameEncabezadoPie(nTipo)) {
            // The text is parsed back so that the node nests as an object. If parsing fails, the
            // member is simply absent.
            json::value v;
            if (JsonDeBytes(NodoEncabezadoPie(q, e, nPuerto).toLatin1(), v)) todo[k] = std::move(v);
        }

    json::array idiomas;
    // N will be the language to start in and nDefecto the first one marked as default; -1 means
    // not found.
    int N = -1, nDefecto = -1;
    for (int i = 0; i < e.ListIdiomas.Count(); ++i) {
        const TIdiomas& id = *e.ListIdiomas[i];
        json::object o = Idioma(id);
        o["idiauto"] = AJson(id.sIdiomaAuto);
        idiomas.push_back(std::move(o));
        if (id.fdefecto) {
            g.SetItemSession("IDIOMADEFECTO", Num(id.nIdioma));
            if (nDefecto == -1) nDefecto = id.nIdioma;
        }
        if (id.sDescripcion == c.sIdiomaVisible) N = id.nIdioma;
    }
    // If the visible language's name matches no entry, the first default is used. With no default
    // either, -1 is what the page receives.
    if (N == -1) N = nDefecto;
    todo["idiomas"] = std::move(idiomas);

    for (const char* b : {"botgirar", "botdesktop", "bottablet", "botmobile"}) g.Mostrar(b, true);
    g.Mostrar("botperso", false);
    // The custom button needs a fixed size in which neither side matches a listed one: 800 by 600
    // shows it, 1024 by 600 does not, because one matching side is enough to keep it hidden.
    if (c.nResH != -1 && c.nResV != -1 && c.nResH != 1024 && c.nResH != 360 && c.nResV != 768 && c.nResV != 640) {
        g.Mostrar("botperso", true);
        g.JS(QStringLiteral("ResPH=") + Num(c.nResH) + QStringLiteral(";ResPV=") + Num(c.nResV) +
             QLatin1Char(';'));
    }
    g.JS(QStringLiteral("ResH=") + Num(c.nResH) + QStringLiteral(";ResV=") + Num(c.nResV) +
         QStringLiteral(";visSimul();"));

    // Collected apart from g because these calls must run inside the final script. Joining the
    // texts drops the frame names, which works because Rotaciones adds only outer-page scripts,
    // each ending in a semicolon.
    TGuion rot;
    Rotaciones(e, todo, rot);
    QString R;
    for (const TScriptSimul& s : rot.l) R += s.sScript;

    QString s = QStringLiteral(" var todo=") + Json(todo) + QLatin1Char(';');
    for (const char* k : {"flujo", "estudio", "pie", "encabezado", "idiomas", "config", "codcomp", "incidencias",
                          "tabjerar", "arboles"})
        s += QStringLiteral("todo.%1=JSON.stringify(todo.%1);").arg(QLatin1String(k));
    const QString sCodigo = LiteralJS(e.sCodigo);
    // sim_datos must be taken after the loop above, otherwise it would hold the members as
    // objects.
    s += QStringLiteral("var divSimularwd=document.getElementById(\"divSimularwd\");"
                        "var sim_datos=JSON.stringify(todo);var sim_codest=") +
         sCodigo + QLatin1Char(';');
    s += TGuion::Llamada("setItem", "CODESTUDIO", sCodigo) + TGuion::Llamada("setItem", "MODO", QStringLiteral("\"SQ\"")) +
         TGuion::Llamada("setItem", "PUERTOSOCKET", LiteralJS(Num(nPuerto))) +
         TGuion::Llamada("setItem", "URLREF", QStringLiteral("\"http://localhost:\""));
    // The stored values and the rotations are set before cargarObjEntrevista is called.
    s += R;
    // contentWindow must already hold the loaded responsive page, since its functions are called
    // directly. Values and durations of an earlier run are emptied first.
    s += QStringLiteral("var w=divSimularwd.contentWindow;w.arrvalores={};w.arrduraciones={};"
                        "console.log(\"*************cargaobj*************\");"
                        "w.cargarObjEntrevista(sim_codest,\"SQ\",0,") +
         Num(N) + QStringLiteral(",false,sim_datos);");
    if (!c.sJSonSimul.isEmpty())
        s += QStringLiteral("w.cargarOpcSimul(") + c.sJSonSimul + QStringLiteral(");w.iniciarEntrevista(true);");
    else
        s += QStringLiteral("w.iniciarEntrevista(false);");
    // Added last and as one entry, so the load and the start follow the frame, button and
    // resolution scripts above and share the same variables.
    g.JS(s);
    return g.l;
}
