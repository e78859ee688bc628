#include "legacy/EncabezadoPieXML.h"

#include "common/Misc.h"
#include "common/Progreso.h"
#include "common/Traduccion.h"
#include "editing/Preguntas.h"
#include "legacy/CargaXML.h"
#include "legacy/MediosXML.h"
#include "legacy/TablasItemsXML.h"
#include "legacy/TextosXML.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"

#include <cmath>
#include <string>

namespace {

void EntradaOrden(TPregunta& q, int nIndice, TTipoComp tipo)
{
    q.ListCompo.Add(std::make_unique<TComp>());
    q.ListCompo.Last()->nIndice = nIndice;
    q.ListCompo.Last()->Tipo = tipo;
}

TTexto& NuevoTexto(const pugi::xml_node& n, TPregunta& q, int nTipo)
{
    q.ListText.Add(std::make_unique<TTexto>(&q));
    TTexto& t = *q.ListText.Last();
    t.nTex = LeerEnteroAtributoXML(n, 0) + 1;
    t.nPreg = nTipo;
    t.nPag = nTipo;
    t.sNombre = LeerTextoXML(n, "nombre");
    return t;
}

// The texts, one entry per child, between the wrapper's opening and closing
// text; the references; the order entry.
void TextosYReferencias(const pugi::xml_node& n, TPregunta& q, TTexto& t, const TEnvolturaXML& env)
{
    LeerTextosTextoXML(t, n, env);
    LeerReferenciasTIXML("referencias/*", n, t.ilReferencias, TViaXML::Pagina);
    EntradaOrden(q, t.nTex, Tctexto);
}

void TextoEncabezado(const pugi::xml_node& n, TPregunta& q)
{
    if (!gLegado.AspectoTextoEncabezado)
        throw ECargaXML(QStringLiteral("Carga de textos del encabezado: todavía no está disponible."));
    TTexto& t = NuevoTexto(n, q, -1);
    TextosYReferencias(n, q, t, gLegado.AspectoTextoEncabezado(n, t));
}

// The footer keeps the old font on the text box itself.
void TextoPie(const pugi::xml_node& n, TPregunta& q)
{
    TTexto& t = NuevoTexto(n, q, -2);
    const std::pair<const char*, int TVisualComp::*> aCaja[] = {
        {"posx", &TVisualComp::PosX}, {"posy", &TVisualComp::PosY}, {"longx", &TVisualComp::LongX},
        {"longy", &TVisualComp::LongY}};
    for (const auto& [sE, p] : aCaja) t.*p = LeerRealXML(n, sE);
    t.nalineacion = LeerEnteroXML(n, "alineacion");
    t.Fuente.Name = LeerTextoXML(n, "fontname");
    t.Fuente.Size = LeerEnteroXML(n, "fontsize");
    t.Fuente.Color = LeerColorXML(n, "fontcolor");
    t.Fuente.Style = 0;
    const std::pair<const char*, int> aEstilos[] = {
        {"bold", fsBold}, {"italic", fsItalic}, {"underline", fsUnderline}, {"strikeout", fsStrikeOut}};
    for (const auto& [sE, f] : aEstilos)
        if (LeerEnteroXML(n, sE) == 1) t.Fuente.Style |= f;
    TextosYReferencias(n, q, t, TEnvolturaXML());
}

void EncabezadoPie(TCargaXML& c, int nTipo)
{
    const bool fPie = nTipo == -2;
    const std::string sBase = fPie ? "/sulvane/cuestionario/pie" : "/sulvane/cuestionario/encabezado";
    const pugi::xml_node r = c.Raiz.root();
    if (!NodoXML(r, sBase + "/*")) return;
    NuevoEncabezadoPie(nTipo, fPie ? QStringLiteral("pie") : QStringLiteral("encabezado"), 15);
    TPregunta& q = *DameEncabezadoPie(nTipo);
    q.nPregunta = nTipo;
    q.nPag = nTipo;
    q.sNomPre = q.sNombre = fPie ? Tr("Pie") : Tr("Encabezado");
    q.PosX = 0;
    q.PosY = 0;
    q.LongX = 100;
    q.LongY = LeerRealXML(r, sBase + "/longy");
    if (c.dVersion < 3.3) {
        // A percentage of the study's height; the product is taken in 64 bits.
        const double d = double(qint64(c.e.LongY) * q.LongY) / 100.0;
        if (std::fabs(d) >= 2147483647.0)
            throw ECargaXML(RutaXML(r, sBase + "/longy"), QString::number(q.LongY), true);
        q.LongY = RedondearEntero(d);
    }
    if (const QString s = LeerTextoXML(r, sBase + "/color"); !s.isEmpty())
        q.color = EnteroXML(s, RutaXML(r, sBase + "/color"));
    q.color = ColorXML(q.color);
    if (fPie) ProgresoInc();
    for (const pugi::xml_node& k : NodosXML(r, sBase + "/textos/*")) {
        if (fPie) TextoPie(k, q);
        else TextoEncabezado(k, q);
    }
    if (fPie) ProgresoInc();
    for (const pugi::xml_node& k : NodosXML(r, sBase + "/imagenes/*"))
        EntradaOrden(q, CargaImagenEncabezadoXML(q, k).nImg, TcImagen);
}

}   // namespace

void CargaEncabezadoXML(TCargaXML& c) { EncabezadoPie(c, -1); }
void CargaPieXML(TCargaXML& c) { EncabezadoPie(c, -2); }
