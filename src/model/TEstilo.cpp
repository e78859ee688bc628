/*
 * Turns a text style into CSS and carries it to and from two JSON forms, the node of the study
 * file and the element of the settings. The forms name the font and decoration members differently
 * but share most numeric keys, so both loaders run over one table of member pointers, while both
 * writers spell their keys out. A new numeric member therefore needs a line in each writer and an
 * entry in the table. IDs come from the current study when a node is read and from the caller when
 * settings are read.
 */
#include "model/TEstilo.h"

#include "common/Config.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

#include <QLocale>
#include <algorithm>

namespace {

// An empty line height and "normal" both mean nothing to write, in the CSS as well as in the node.
bool ConInterlineado(const QString& s) { return !s.isEmpty() && s != QLatin1String("normal"); }

QString Numero(qint64 n) { return QString::number(n); }

struct TLado {
    const char* sNombre;
    int TEstilo::*pTipo;
    int TEstilo::*pGrosor;
    TColor TEstilo::*pColor;
};

// Per-side borders are written top, right, left, bottom.
const TLado aLadosBorde[] = {
    {"top", &TEstilo::nFondoTop, &TEstilo::nGrosorTop, &TEstilo::ColorTop},
    {"right", &TEstilo::nFondoRight, &TEstilo::nGrosorRight, &TEstilo::ColorRight},
    {"left", &TEstilo::nFondoLeft, &TEstilo::nGrosorLeft, &TEstilo::ColorLeft},
    {"bottom", &TEstilo::nFondoBottom, &TEstilo::nGrosorBottom, &TEstilo::ColorBottom},
};

// Margins and paddings are written top, bottom, right, left.
const char* const aLadosCaja[] = {"top", "bottom", "right", "left"};
// Both pointer arrays run parallel to aLadosCaja: index 2 is "right" in the names, the margins and
// the paddings, so a reorder must touch all three.
int TEstilo::* const aMargenes[] = {&TEstilo::MargTop, &TEstilo::MargBottom, &TEstilo::MargRight, &TEstilo::MargLeft};
int TEstilo::* const aRellenos[] = {&TEstilo::PadTop, &TEstilo::PadBottom, &TEstilo::PadRight, &TEstilo::PadLeft};

// Integer members shared by the study-file node and the settings form under
// the same key (the settings spell the top border width "grosorTop").
struct TCampoEntero {
    const char* sClave;
    int TEstilo::*p;
};
// The loaders walk this table and read the top border width separately after it. Colours sit here
// behind int member pointers, which compiles as long as TColor is the same type as int.
const TCampoEntero aEnterosComunes[] = {
    {"colorfondo", &TEstilo::ColorFondo}, {"opacidad", &TEstilo::Opacidad},
    {"fondotop", &TEstilo::nFondoTop},     {"fondobottom", &TEstilo::nFondoBottom},
    {"fondoright", &TEstilo::nFondoRight}, {"fondoleft", &TEstilo::nFondoLeft},
    {"grosorbottom", &TEstilo::nGrosorBottom}, {"grosorright", &TEstilo::nGrosorRight},
    {"grosorleft", &TEstilo::nGrosorLeft}, {"colortop", &TEstilo::ColorTop},
    {"colorbottom", &TEstilo::ColorBottom}, {"colorright", &TEstilo::ColorRight},
    {"colorleft", &TEstilo::ColorLeft},   {"margtop", &TEstilo::MargTop},
    {"margbottom", &TEstilo::MargBottom}, {"margright", &TEstilo::MargRight},
    {"margleft", &TEstilo::MargLeft},     {"padtop", &TEstilo::PadTop},
    {"padbottom", &TEstilo::PadBottom},   {"padright", &TEstilo::PadRight},
    {"padleft", &TEstilo::PadLeft},       {"posx", &TEstilo::PosX},
    {"posy", &TEstilo::PosY},             {"longx", &TEstilo::LongX},
    {"longy", &TEstilo::LongY},
};

int Entero(const json::object& o, std::string_view k) { return int(JLeeEntero(o, k)); }

}   // namespace

// Builds the declarations in a fixed order and leaves out those with nothing to say, such as a
// size of 0 or left alignment; the text colour is written in all cases. Selector and braces are
// added by EstilosaCSS.
QString TEstilo::EstiloaCSS() const
{
    QString s;
    if (!Name.isEmpty()) s += QStringLiteral(" font-family: ") + Name + u';';
    if (Size > 0) s += QStringLiteral(" font-size: ") + Numero(Size) + QStringLiteral("pt;");
    s += QStringLiteral(" color: ") + ColoraHTML(Color) + u';';
    if (bNegrita) s += QStringLiteral(" font-weight: bold;");
    if (bCursiva) s += QStringLiteral(" font-style: italic;");
    // The decorations share one property, because a second text-decoration would replace the
    // first; underline and strikeout together give "underline line-through".
    if (bsub || btachado || bsobre) {
        s += QStringLiteral(" text-decoration: ");
        if (bsub) s += QStringLiteral(" underline");
        if (btachado) s += QStringLiteral(" line-through");
        if (bsobre) s += QStringLiteral(" overline");
        s += u';';
    }
    static const char* const aAlineacion[] = {nullptr, "center", "right", "justify"};
    // Index 0 holds a null pointer, so the range test must precede the lookup; a value outside 1
    // to 3 writes nothing.
    if (nAlineacion >= 1 && nAlineacion <= 3)
        s += QStringLiteral(" text-align: ") + QLatin1String(aAlineacion[nAlineacion]) + u';';
    static const char* const aMayus[] = {nullptr, "lowercase", "uppercase", "capitalize"};
    if (nMayus >= 1 && nMayus <= 3)
        s += QStringLiteral(" text-transform: ") + QLatin1String(aMayus[nMayus]) + u';';
    // Opacity belongs to this branch and is not written without a background. Opacidad 750 becomes
    // "opacity: 0.75;".
    if (bFondo) {
        s += QStringLiteral(" background-color: ") + ColoraHTML(ColorFondo) + u';';
        // Always with a point: this is CSS, not text for the user.
        s += QStringLiteral(" opacity: ") + QString::number(Opacidad / 1000.0, 'f', QLocale::FloatingPointShortest) +
             u';';
    }
    // Without bBorde the sides are independent, in px, and a side of style 0 is skipped. With it
    // the top side's width, style and colour stand for all four, and the width is in pt.
    if (!bBorde) {
        for (const TLado& l : aLadosBorde) {
            if (this->*l.pTipo <= 0) continue;
            const QString sLado = QLatin1String(l.sNombre);
            s += QStringLiteral(" border-") + sLado + QStringLiteral("-style: ") + TipoBordeaCSS(this->*l.pTipo) + u';';
            s += QStringLiteral(" border-") + sLado + QStringLiteral("-width: ") + Numero(this->*l.pGrosor) +
                 QStringLiteral("px;");
            s += QStringLiteral(" border-") + sLado + QStringLiteral("-color: ") + ColoraHTML(this->*l.pColor) + u';';
        }
    } else if (nFondoTop != 0) {
        s += QStringLiteral(" border: ") + Numero(nGrosorTop) + QStringLiteral("pt ") + TipoBordeaCSS(nFondoTop) +
             u' ' + ColoraHTML(ColorTop) + u';';
    }
    // Zero margins are left out while negative ones are written: MargLeft -5 gives "margin-left:
    // -5px;".
    for (int i = 0; i < 4; ++i)
        if (this->*aMargenes[i] != 0)
            s += QStringLiteral(" margin-") + QLatin1String(aLadosCaja[i]) + QStringLiteral(": ") +
                 Numero(this->*aMargenes[i]) + QStringLiteral("px;");
    for (int i = 0; i < 4; ++i)
        if (this->*aRellenos[i] != 0)
            s += QStringLiteral(" padding-") + QLatin1String(aLadosCaja[i]) + QStringLiteral(": ") +
                 Numero(this->*aRellenos[i]) + QStringLiteral("px;");
    // Must stay the last declaration: it ends without a semicolon, so one appended after it would
    // run into its value.
    if (ConInterlineado(sInterlineado)) s += QStringLiteral(" line-height:") + sInterlineado;
    return s;
}

void TEstilo::Guardar(json::object& Nodo)
{
    // A negative colour is changed in the style itself, not just in the node, so this method can't
    // be const.
    if (Color < 0) Color = 0;
    Nodo["id"] = ID;
    Nodo["nombre"] = AJson(Nombre);
    Nodo["font"] = AJson(Name);
    Nodo["fnsz"] = Size;
    Nodo["fncol"] = Color;
    // Bold is the number 1 or no key at all, unlike the other flags, and Cargar compares it with
    // 1.
    if (bNegrita) Nodo["fnb"] = 1;
    Nodo["fni"] = bCursiva;
    Nodo["fnun"] = bsub;
    Nodo["fns"] = btachado;
    Nodo["fnov"] = bsobre;
    Nodo["fondo"] = bFondo;
    Nodo["alin"] = nAlineacion;
    Nodo["mayus"] = nMayus;
    Nodo["colorfondo"] = ColorFondo;
    Nodo["opacidad"] = Opacidad;
    Nodo["fondotop"] = nFondoTop;
    Nodo["fondobottom"] = nFondoBottom;
    Nodo["fondoright"] = nFondoRight;
    Nodo["fondoleft"] = nFondoLeft;
    Nodo["borde"] = bBorde;
    Nodo["grosortop"] = nGrosorTop;
    Nodo["grosorbottom"] = nGrosorBottom;
    Nodo["grosorright"] = nGrosorRight;
    Nodo["grosorleft"] = nGrosorLeft;
    Nodo["colortop"] = ColorTop;
    Nodo["colorbottom"] = ColorBottom;
    Nodo["colorright"] = ColorRight;
    Nodo["colorleft"] = ColorLeft;
    Nodo["margtop"] = MargTop;
    Nodo["margbottom"] = MargBottom;
    Nodo["margright"] = MargRight;
    Nodo["margleft"] = MargLeft;
    Nodo["padtop"] = PadTop;
    Nodo["padbottom"] = PadBottom;
    Nodo["padright"] = PadRight;
    Nodo["padleft"] = PadLeft;
    Nodo["posx"] = PosX;
    Nodo["posy"] = PosY;
    Nodo["longx"] = LongX;
    Nodo["longy"] = LongY;
    if (ConInterlineado(sInterlineado)) Nodo["interlin"] = AJson(sInterlineado);
}

void TEstilo::Cargar(const json::object& Nodo)
{
    const TEstudioQue* e = DameEstudio();
    // The stored "id" is ignored, so a pasted node can't clash with a style in the list. The
    // number is the highest listed ID plus one: add a loaded style to the list before loading the
    // next, or both get the same ID.
    ID = e ? e->SiguienteIDEstilo() : 1;
    Nombre = NormalizarNombreEstilo(JLeeTexto(Nodo, "nombre"));
    Name = JLeeTexto(Nodo, "font");
    Size = Entero(Nodo, "fnsz");
    Color = Entero(Nodo, "fncol");
    bNegrita = JLeeEntero(Nodo, "fnb") == 1;
    bCursiva = JLeeBool(Nodo, "fni");
    bsub = JLeeBool(Nodo, "fnun");
    btachado = JLeeBool(Nodo, "fns");
    bsobre = JLeeBool(Nodo, "fnov");
    bFondo = JLeeBool(Nodo, "fondo");
    nAlineacion = Entero(Nodo, "alin");
    nMayus = Entero(Nodo, "mayus");
    bBorde = JLeeBool(Nodo, "borde");
    for (const TCampoEntero& c : aEnterosComunes) this->*c.p = Entero(Nodo, c.sClave);
    nGrosorTop = Entero(Nodo, "grosortop");
    // Without the key the current line height stays, which in a newly built style is "normal", a
    // value Guardar leaves out.
    if (JTiene(Nodo, "interlin")) sInterlineado = JLeeTexto(Nodo, "interlin");
}

json::object TEstilo::NodoConfig(int nID) const
{
    json::object o;
    o["id"] = nID;
    o["nombre"] = AJson(Nombre);
    o["name"] = AJson(Name);
    o["size"] = Size;
    o["color"] = Color;
    o["negrita"] = bNegrita;
    o["cursiva"] = bCursiva;
    o["sub"] = bsub;
    o["tachado"] = btachado;
    o["sobre"] = bsobre;
    o["fondo"] = bFondo;
    o["alinea"] = nAlineacion;
    o["mayus"] = nMayus;
    o["colorfondo"] = ColorFondo;
    o["opacidad"] = Opacidad;
    o["fondotop"] = nFondoTop;
    o["fondobottom"] = nFondoBottom;
    o["fondoright"] = nFondoRight;
    o["fondoleft"] = nFondoLeft;
    o["borde"] = bBorde;
    o["grosortop"] = nGrosorTop;
    o["grosorbottom"] = nGrosorBottom;
    o["grosorright"] = nGrosorRight;
    o["grosorleft"] = nGrosorLeft;
    o["colortop"] = ColorTop;
    o["colorbottom"] = ColorBottom;
    o["colorright"] = ColorRight;
    o["colorleft"] = ColorLeft;
    o["margtop"] = MargTop;
    o["margbottom"] = MargBottom;
    o["margright"] = MargRight;
    o["margleft"] = MargLeft;
    o["padtop"] = PadTop;
    o["padbottom"] = PadBottom;
    o["padright"] = PadRight;
    o["padleft"] = PadLeft;
    o["posx"] = PosX;
    o["posy"] = PosY;
    o["longx"] = LongX;
    o["longy"] = LongY;
    return o;
}

void TEstilo::CargarConfig(const json::object& Nodo, int nID)
{
    ID = nID;
    Nombre = JLeeTexto(Nodo, "nombre");
    Name = JLeeTexto(Nodo, "name");
    Size = Entero(Nodo, "size");
    // A negative text colour becomes 0, as in Guardar; the other colours are taken as they come.
    Color = std::max(0, Entero(Nodo, "color"));
    bNegrita = JLeeBool(Nodo, "negrita");
    bCursiva = JLeeBool(Nodo, "cursiva");
    bsub = JLeeBool(Nodo, "sub");
    btachado = JLeeBool(Nodo, "tachado");
    bsobre = JLeeBool(Nodo, "sobre");
    bFondo = JLeeBool(Nodo, "fondo");
    nAlineacion = Entero(Nodo, "alinea");
    bBorde = JLeeBool(Nodo, "borde");
    for (const TCampoEntero& c : aEnterosComunes) this->*c.p = Entero(Nodo, c.sClave);
    nGrosorTop = int(LeerGrosorTopEstiloConfig(Nodo));
}

void TEstilo::CopiaAspecto(const TEstilo& e)
{
    // The whole object is assigned and then four members are put back, so a new member is copied
    // by default and must be saved here if it should stay with the target.
    const int nID = ID;
    const QString sNombre = Nombre;
    const int nMayusPropio = nMayus;
    const QString sInter = sInterlineado;
    *this = e;
    ID = nID;
    Nombre = sNombre;
    nMayus = nMayusPropio;
    sInterlineado = sInter;
    CSS.clear();
}
