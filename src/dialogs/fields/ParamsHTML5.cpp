/*
 * Turns the parameter lists of the HTML5 widgets from text into ordered name and value pairs and
 * back, and works out from them what fields and codes a widget needs. ParamsDeLista reads text
 * such as the default lists of the table, LeeParamsHTML5 and EscribeParamsHTML5 handle the stored
 * form, and the plan functions take the resulting list. Names are looked up in the current study,
 * but results go into plan structures that the caller applies. Where a plan function returns
 * false, only sError counts.
 */
#include "dialogs/fields/ParamsHTML5.h"

#include "common/JsonUtil.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "model/TVariableQue.h"

#include <QRegularExpression>

// Rows stand in the order of the th constants, because IndiceTipoHTML5 returns the row number; a
// new type needs a row, a constant and a higher nNumTiposHTML5 together. In a default list "&"
// separates parameters and so cannot occur in a value, while "=" can. A trailing "&" would add a
// parameter without a name.
const TTipoHTML5 aTiposHTML5[nNumTiposHTML5] = {
    {"Panel de imagenes", "fotopanel", tvMul, 2019043001,
     "marcas=null&marcasfijas=null&showmarcas=null&txtmarcas=null&codmarcas=null&aleatorio=false&ancho=100&alto=132&"
     "showtooltip=false&tooltipstyle=border:1px solid #ccc;background:#333;color:#fff;&"
     "fontstyle=font-size:14px; font-family:Arial; color:#FFFFFF;&tipo=categoria&autoavance=false&toolmarcas=null&"
     "nosabe=No sabe&valnosabe=98&nocontesta=No contesta&valnocontesta=99&"
     "ncnsstyle=font-weight: bold; font-size: 12px;padding: 8px 11px;color: #555;border: 1px solid #dedede;"
     "-webkit-border-radius:3px;-moz-border-radius: 3px;border-radius: 3px;"},
    {"Imagen con zonas", "zonasimagen", tvAlf, 2019043002,
     "img=null&zonas=null&codzonas=null&codnozona=null&viszonas=false&controltiempo=false&timer=false&"
     "txttimer=Pulse siguiente o enter para continuar&autoavance=false&tipo=categoria&colortela=FFFFFF&"
     "stylefonttela=font-size:14px; font-family:Arial; color:#000000&nummax=false&"
     "txtnummax=Selección máxima realizada&scroll=false"},
    {"Valoración video-slider", "videoslider", tvAlf, 2019043003,
     "video=null&minimo=0&maximo=100&valini=50&pasos=1&cuentaatras=false&txtcuentaatras=3#2#1&tiempocuenta=1000&"
     "medicion=500&txtsuperior=null&estilocuenta=null&estilotxtsuperior=null&estiloslider=null"},
    {"Marcador de texto", "marcadortxt", tvMul, 2019043004,
     "texto=null&color=#4e9d2d&click=false&maximo=-1&boton1=null&valboton1=null&boton2=null&valboton2=null&"
     "codinicial=1"},
    {"Drag&Drop", "dragdrop", tvAlf, 2019043005,
     "varorigen=null&varsdestino=null&tipovarsdestino=multiple&txtvardestino=null&estiloorigen=zelm-dragorigen&"
     "estilodestino=zelm-dragdestino&estilotxtvardestino=zelm-dragtxtdest&mostraropcdrop=true&posicion=I-D&"
     "maxdrop=false&multipledrag=false&visorden=false&estilovisorden=zelm-ordendrop"},
    {"Carrusel dinamico", "carrusel", tvCatNom, 46638094,
     "preguntas=null&respuestas=null&altopreguntas=50&anchopreguntas=100&altorespuestas=50&anchorespuestas=100&"
     "teclado=false&teclas=false&ordenpreguntas=normal&varcontroltiempo=false"},
    {"Estrellas", "estrellas", tvNumOrd, 46638039, "tamano=2&media=false&noevalua=false"},
};

int IndiceTipoHTML5(const QString& sTipo)
{
    for (int i = 0; i < nNumTiposHTML5; ++i)
        if (sTipo == QLatin1String(aTiposHTML5[i].sTipo)) return i;
    return -1;
}

TListaParamsHTML5 ParamsDeLista(const QString& sLista)
{
    TListaParamsHTML5 l;
    // For an empty text split would give one nameless parameter.
    if (sLista.isEmpty()) return l;
    for (const QString& sPar : sLista.split(QLatin1Char('&'))) {
        // "a=b=c" gives the name "a" and the value "b=c".
        const qsizetype i = sPar.indexOf(QLatin1Char('='));
        TParamHTML5 p;
        p.sNombre = i < 0 ? sPar : sPar.left(i);
        p.sValor = i < 0 ? QString() : sPar.mid(i + 1);
        // Only the exact word "null" is emptied; "false" stays as text.
        if (p.sValor == QLatin1String("null")) p.sValor.clear();
        l.append(p);
    }
    return l;
}

bool LeeParamsHTML5(const QString& sParams, TListaParamsHTML5& lista)
{
    lista.clear();
    if (sParams.trimmed().isEmpty()) return true;
    json::value doc;
    if (!JsonDeTexto(sParams, doc) || !doc.is_array()) return false;
    // Filled apart from lista, so a bad element halfway leaves the caller with an empty list and
    // not with part of one.
    TListaParamsHTML5 l;
    for (const json::value& e : doc.as_array()) {
        // An object with no member or with two is refused, and the whole text with it.
        if (!e.is_object() || e.as_object().size() != 1) return false;
        const auto& kv = *e.as_object().begin();
        if (!kv.value().is_string()) return false;
        l.append({AQString(std::string_view(kv.key().data(), kv.key().size())), AQString(kv.value().as_string())});
    }
    lista = l;
    return true;
}

// An array of small objects keeps the order and repeated names, which one object holding the whole
// list would not. An empty list gives "[]", which LeeParamsHTML5 reads back as empty.
QString EscribeParamsHTML5(const TListaParamsHTML5& lista)
{
    json::array a;
    a.reserve(size_t(lista.size()));
    for (const TParamHTML5& p : lista) {
        json::object o;
        // k holds the bytes that the string_view points at, so it must live until emplace has
        // copied them.
        const QByteArray k = p.sNombre.toUtf8();
        o.emplace(std::string_view(k.constData(), size_t(k.size())), AJson(p.sValor));
        a.emplace_back(std::move(o));
    }
    return QString::fromLatin1(JsonATextoAscii(a));
}

int BuscaParam(const TListaParamsHTML5& lista, const QString& sNombre)
{
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].sNombre == sNombre) return i;
    return -1;
}

QString ValorParam(const TListaParamsHTML5& lista, const QString& sNombre)
{
    // A missing parameter and an empty one look the same here; BuscaParam tells them apart, as
    // PlanCarrusel needs.
    const int i = BuscaParam(lista, sNombre);
    return i < 0 ? QString() : lista[i].sValor;
}

void PonVarsDestino(TListaParamsHTML5& lista, const QString& sValor)
{
    const QString sVD = QStringLiteral("varsdestino");
    // Runs backwards so that a removal does not shift the entries still to be visited. It also
    // comes before the search for "preguntas", whose index a later removal could make stale.
    for (int i = lista.size() - 1; i >= 0; --i)
        if (lista[i].sNombre == sVD) lista.removeAt(i);
    const int p = BuscaParam(lista, QStringLiteral("preguntas"));
    lista.insert(p < 0 ? lista.size() : p + 1, {sVD, sValor});
}

QStringList PalabrasMarcador(const QString& sTexto)
{
    static const QRegularExpression reBr(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    QString s = sTexto;
    // Done before the plain text is extracted, so that "uno<br>dos" gives two words whatever the
    // extraction does with the tag.
    s.replace(reBr, QStringLiteral(" "));
    s = ExtraerTextoHtml(s);
    // Line breaks of any form: the grid's editor writes CR alone.
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Runs of blanks must give no empty words, since PlanMarcador numbers each word it gets.
    return s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

namespace {
// An integer parameter; empty or not a number gives nDef.
int EnteroParam(const QString& s, int nDef, bool* fOk = nullptr)
{
    bool f = false;
    const int n = s.trimmed().toInt(&f);
    // Lets the caller tell a written 0 from the default.
    if (fOk) *fOk = f;
    return f ? n : nDef;
}
}   // namespace

// Gives the words consecutive codes, then adds those of the buttons. The plan is cleared first, so
// an empty text gives true with fHay false, and a mismatch gives false, the warning and no codes.
bool PlanMarcador(const TListaParamsHTML5& lista, TPlanMarcador& plan, QString& sError)
{
    plan = {};
    // "texto" is found ignoring case.
    QString sTxt;
    for (const TParamHTML5& p : lista)
        if (p.sNombre.compare(QLatin1String("texto"), Qt::CaseInsensitive) == 0) {
            sTxt = p.sValor;
            break;
        }
    if (sTxt.isEmpty()) return true;
    const QStringList palabras = PalabrasMarcador(sTxt);
    const QString sCodigos = ValorParam(lista, QStringLiteral("codigos"));
    // split keeps empty items here, so "1##3" counts as three and needs three words.
    if (!sCodigos.isEmpty() && sCodigos.split(QLatin1Char('#')).size() != palabras.size()) {
        sError = Tr("La definicion de codigos y palabras es incorrecta, no coinciden");
        return false;
    }
    plan.fHay = true;
    // A missing, unreadable or negative start counts as 0. With "codinicial" 5, three words get 5,
    // 6 and 7; the sum is made in 64 bits so that a start near the int limit does not wrap.
    const int nIni = std::max(0, EnteroParam(ValorParam(lista, QStringLiteral("codinicial")), 0));
    for (int i = 0; i < palabras.size(); ++i) plan.codigos.append({palabras[i], QString::number(qint64(nIni) + i)});
    for (const char* b : {"1", "2"}) {
        const QString sB = QLatin1String(b);
        bool fOk = false;
        const int nVal = EnteroParam(ValorParam(lista, QStringLiteral("valboton") + sB), 0, &fOk);
        // A button gives a code only with a value above zero: "valboton1" 98 adds the text of
        // "boton1" with code 98, and an empty value adds nothing.
        if (fOk && nVal > 0) plan.codigos.append({ValorParam(lista, QStringLiteral("boton") + sB), QString::number(nVal)});
    }
    return true;
}

// The tests run from the name itself to the study, and the first that fails gives the warning,
// prefixed with the upper-case name.
QString ProblemaNombreNuevo(const QString& sNombre, const QStringList& sPropios)
{
    const QString sNom = MayusculasAscii(sNombre);
    auto con = [&](const QString& s) -> QString { return sNom + QLatin1String(": ") + s; };
    if (!EsNombreValido(sNom))
        return con(Tr("El nombre no es correcto.") + QLatin1Char('\r') + Tr("Sólo permite letras, números y subrayados"));
    if (EsPalabraReservada(sNom)) return con(Tr("El nombre de la variable está reservado y no es posible su utilización"));
    // The widget's own fields may already be in the study, so they must be let through before the
    // lookups below, which would report them as taken. The validity and reserved-word tests still
    // apply to them.
    for (const QString& p : sPropios)
        if (MismoNombre(p, sNom)) return QString();
    QString sTipo;
    if (BuscaElemento(sNom, sTipo) != -1)
        return con(sTipo == QLatin1String("var") ? Tr(" Ya existe") : Tr("Existe una imagen, vídeo o sonido con el mismo nombre."));
    if (BuscaTablaItems(sNom) != -1 || BuscaTablaItemsNomSub(sNom) != -1) return con(Tr(" Ya existe una tabla con ese nombre"));
    return QString();
}

namespace {
QStringList PartirNombres(const QString& s)
{
    QStringList r;
    // "p1# p2##" gives "P1" and "P2".
    for (const QString& n : s.split(QLatin1Char('#')))
        if (!n.trimmed().isEmpty()) r << MayusculasAscii(n.trimmed());
    return r;
}
}   // namespace

// Works in four steps: read the parameters, pair the stored fields with the listed names, collect
// the new destinations and their companions, then check the names. On false the plan may be partly
// filled and must not be applied.
bool PlanDragDrop(const TListaParamsHTML5& lista, const QStringList& sVars, const QStringList& sPropios,
                  TPlanDragDrop& plan, QString& sError)
{
    plan = {};
    bool fOrigen = false, fDestino = false;
    for (const TParamHTML5& p : lista) {
        if (p.sNombre == QLatin1String("varorigen")) {
            fOrigen = true;
            if (p.sValor.isEmpty()) {
                sError = Tr("Nombre de variable origen incorrecto.");
                return false;
            }
            if (BuscaVariable(p.sValor) < 0) {
                sError = Tr("Nombre de variable origen incorrecto: ") + p.sValor;
                return false;
            }
            // Taken from the registry, so the plan carries the name as the study spells it.
            plan.sOrigen = DameVariable(BuscaVariable(p.sValor))->sNomVar;
        } else if (p.sNombre == QLatin1String("varsdestino")) {
            fDestino = true;
            if (p.sValor.isEmpty()) {
                sError = Tr("Nombre de variable destino incorrecto.");
                return false;
            }
            plan.sNomVars = PartirNombres(p.sValor);
        } else if (p.sNombre == QLatin1String("tipovarsdestino")) {
            // Any text but "categorica" gives tvMul, as does a missing parameter.
            plan.tvAux = p.sValor == QLatin1String("categorica") ? tvCatNom : tvMul;
        }
    }
    if (!fOrigen) {
        sError = Tr("Falta nombre de variable origen");
        return false;
    }
    if (!fDestino) {
        sError = Tr("Falta nombre de variable destino");
        return false;
    }
    // The fields stored before: each keeps its place in the list.
    QStringList slTrasActualizar;
    // Position decides the pairing: stored P1, P2 against the list P1, P9 renames P2 to P9. A
    // stored name that is not registered is skipped without moving the later ones, and fields
    // beyond the end of the list keep their names.
    for (int i = 0; i < sVars.size(); ++i) {
        const TVariableQue* v = DameVariable(BuscaVariable(sVars[i]));
        if (!v) continue;
        QString sNuevo = v->sNomVar;
        if (i < plan.sNomVars.size() && !MismoNombre(plan.sNomVars[i], v->sNomVar)) sNuevo = plan.sNomVars[i];
        plan.actualizar.append({v->sNomVar, sNuevo});
        slTrasActualizar << sNuevo;
    }
    // With P1 stored and P1, P2, P2 listed, one P2 is new: names taken by a stored field and
    // repeats are passed over.
    for (const QString& n : plan.sNomVars) {
        bool fYa = false;
        for (const QString& t : slTrasActualizar) fYa = fYa || MismoNombre(t, n);
        for (const QString& t : plan.nuevos) fYa = fYa || MismoNombre(t, n);
        if (!fYa) plan.nuevos << n;
    }
    // A new destination gets one companion for each registered open field of the source:
    // destination P2 and code 96 give P2_96. Stored fields get none here, renamed or not.
    const TVariableQue* s = DameVariable(BuscaVariable(plan.sOrigen));
    if (s && !s->sVarAbiertas.isEmpty())
        for (const QString& d : plan.nuevos)
            for (const QString& a : s->sVarAbiertas.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const TVariableQue* o = DameVariable(BuscaVariable(a));
                if (!o) continue;
                plan.companeros.append({d + QLatin1Char('_') + o->nCodSemiabierta, d, o->sNomVar, o->nCodSemiabierta});
            }
    // Every name to be written: valid and free, and no name twice.
    QStringList slEscritos;
    // A field that keeps its name writes nothing new, so its name is not tested again.
    for (const auto& a : plan.actualizar)
        if (a.first != a.second) slEscritos << a.second;
    slEscritos << plan.nuevos;
    for (const auto& c : plan.companeros) slEscritos << c.sNombre;
    QStringList slVistos;
    for (const auto& a : plan.actualizar) slVistos << a.second;
    for (const QString& n : slEscritos) {
        const QString sProblema = ProblemaNombreNuevo(n, sPropios);
        if (!sProblema.isEmpty()) {
            sError = sProblema;
            return false;
        }
    }
    // Catches what sPropios lets through. With P1 and P2 stored, both in sPropios, and only P2
    // listed, P1 would become P2 while the present P2 keeps its name; the second P2 stops the
    // plan.
    for (int i = 0; i < slVistos.size(); ++i)
        for (int j = 0; j < i; ++j)
            if (MismoNombre(slVistos[i], slVistos[j])) {
                sError = MayusculasAscii(slVistos[i]) + QLatin1String(": ") + Tr(" Ya existe");
                return false;
            }
    return true;
}

TPlanCarrusel PlanCarrusel(const QString& sWidget, const QStringList& slValores, const TListaParamsHTML5& lista)
{
    TPlanCarrusel p;
    // The name being present is enough; its value is not read.
    p.fTiempo = BuscaParam(lista, QStringLiteral("varcontroltiempo")) >= 0;
    // Widget "p5" with values 1 and 2 gives P5_1 and P5_2, joined below as "P5_1#P5_2", with the
    // separator that PartirNombres splits at.
    for (const QString& v : slValores) p.slCampos << MayusculasAscii(sWidget + QLatin1Char('_') + v);
    p.sVarsDestino = p.slCampos.join(QLatin1Char('#'));
    return p;
}

// The match is exact, letter case included, so an empty text gives -1 too and the caller must
// handle it before using the result as an index.
int OrdenCarrusel(const QString& sOrden)
{
    if (sOrden == QLatin1String("normal")) return 0;
    if (sOrden == QLatin1String("rotatorio")) return 1;
    if (sOrden == QLatin1String("aleatorio")) return 2;
    return -1;
}
