// The whole-study check of texts, images, sounds and videos, and of the
// texts of the header and footer.
#include "checking/FormatoMensaje.h"
#include "checking/SeccionesComprobar.h"
#include "checking/ValidaExpresion.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/Preguntas.h"
#include "editing/ReferenciasTexto.h"
#include "model/TEstudioQue.h"

namespace {

// Checks one text, image, sound or video per call, or the texts of one header or footer, and
// appends what it finds to c.slErr. The three kinds of media share NombreMedio for the name and
// ValoresMedio for the default values, and differ in the registries and file extensions they pass.
// The texts go reference by reference through the condition check and Lineas. Without c.fCompilar,
// ComprobarTexto and ValoresMedio do nothing, while names, extensions and header or footer
// expressions are still checked.
QString N(int n) { return QString::number(n); }

// sExp is a non-const reference, so a caller that must keep its text passes a copy, as the text
// checks do; ValoresMedio hands over the stored default value itself.
QStringList Lineas(QString& sExp, const QString& sTipo)
{
    QStringList sl;
    ValidaExpresion(sExp, nullptr, sTipo, sl);
    return sl;
}

// The names of media: valid, not reserved, not repeated later in their own
// registry nor among the registries named in aOtros.
void NombreMedio(TComprobacion& c, const QString& sNom, int nPropio, const QHash<QString, int>& hPropio,
                 const char* sDuplicado,
                 std::initializer_list<std::pair<const QHash<QString, int>*, const char*>> aOtros)
{
    const auto error = [&](const QString& s) { c.slErr << sNom + QStringLiteral(": ") + s; };
    if (!EsNombreValido(sNom)) error(Tr("El nombre no es correcto."));
    if (EsPalabraReservada(sNom)) error(Tr("El nombre de la variable está reservado y no es posible su utilización"));
    const QString s = Plegado(sNom);
    // nPropio is -1 for an item without a registered position, which skips this test. If two items
    // at positions 2 and 5 share a name and the registry holds 5, the first reports it (5 > 2) and
    // the second does not (5 > 5 fails), so the pair gives one message.
    if (nPropio >= 0 && hPropio.value(s, -1) > nPropio) error(Tr(sDuplicado));
    for (const auto& [h, sMen] : aOtros)
        if (h->contains(s)) error(Tr(sMen));
}

void ValoresMedio(TComprobacion& c, const QString& sNom, TListaPropia<TValDefQue>& ValDefs, const QString& sTipo)
{
    if (!c.fCompilar) return;
    for (int i = 0; i < ValDefs.Count(); ++i) {
        TValDefQue& vd = *ValDefs[i];
        const QString sCtx = FormatoMensaje(Tr("Valor por defecto %s de %s "), {N(i + 1), sNom});
        CompruebaCondicion(&vd, sCtx);
        // The single value is validated only when there are no entries in ilValDef.
        if (vd.ilValDef.IsEmpty())
            for (const QString& s : Lineas(vd.sValDef, sTipo)) c.slErr << sCtx + QStringLiteral(": ") + s;
    }
}

// Compares from the last dot on, in capitals, so the list must hold capitals with the dot:
// "tema.final.mp3" gives ".MP3". A name without a dot gives an empty extension, which matches none
// of the listed ones.
bool ExtensionEn(const QString& sFichero, std::initializer_list<const char*> l)
{
    const qsizetype p = sFichero.lastIndexOf(u'.');
    const QString sExt = p < 0 ? QString() : sFichero.mid(p).toUpper();
    for (const char* e : l)
        if (sExt == QLatin1String(e)) return true;
    return false;
}

}   // namespace

void ComprobarTexto(TComprobacion& c, TTexto& t)
{
    if (!c.fCompilar) return;
    // Cleared after the guard above, so a check without compilation keeps the existing code.
    t.slCodComp.clear();
    const auto& idiomas = c.e.ListIdiomas;
    for (int i = 0; i < t.ilReferencias.Count(); ++i) {
        const TTXTRefer& r = *t.ilReferencias[i];
        const QString sCtx = FormatoMensaje(Tr("Referencia %s en texto %s"), {N(i + 1), t.sNombre});
        CompruebaCopiaCondicion(r.Condicion, sCtx);
        if (r.ilRefer.IsEmpty()) {
            // r is const and Lineas needs a text it may change, hence the copy.
            QString s = r.Referencia;
            for (const QString& l : Lineas(s, QString())) c.slErr << sCtx + QStringLiteral(": ") + l;
            continue;
        }
        for (int k = 0; k < idiomas.Count(); ++k) {
            QString s = r.RetornaRefer(idiomas[k]->nIdioma);
            // The first language goes unmarked; messages of later ones end in its description, so
            // equal lines can be told apart.
            const QString sSufijo = k == 0 ? QString() : QStringLiteral(" - ") + idiomas[k]->sDescripcion;
            for (const QString& l : Lineas(s, QString())) c.slErr << sCtx + QStringLiteral(": ") + l + sSufijo;
        }
    }
    for (const auto& l : idiomas) {
        int nS = 0;
        // References count from 1, so a number is undefined when it exceeds the count: with two
        // references, 1, 3 and 4 give nS = 2.
        for (int x : DameReferenciasTexto(t.RetornaTexto(l->nIdioma)))
            if (x > t.ilReferencias.Count()) ++nS;
        if (nS == 0) continue;
        const QString sSufijo = idiomas.Count() < 2 ? QString() : u':' + l->sDescripcion;
        c.slErr << FormatoMensaje(Tr("Existen %s @ que no tienen su correspondiente referencia en el texto %s"),
                                  {N(nS), t.sNombre}) + sSufijo;
    }
}

void ComprobarImagen(TComprobacion& c, TImagen& m)
{
    // Images look among videos and sounds, sounds only among videos, and videos among neither, so
    // a name shared by two kinds is reported from one side only.
    NombreMedio(c, m.sNombre, c.hNumMedios.value(&m, -1), c.hImagenes, "El nombre de la imagen está duplicado",
                {{&c.hVideos, "El nombre de la imagen está duplicado en un vídeo"},
                 {&c.hSonidos, "El nombre de la imagen está duplicado en un sonido"}});
    ValoresMedio(c, m.sNombre, m.ValDefs, QStringLiteral("img"));
}

void ComprobarSonido(TComprobacion& c, TSonido& s)
{
    NombreMedio(c, s.sNombre, c.hNumMedios.value(&s, -1), c.hSonidos, "El nombre del sonido está duplicado",
                {{&c.hVideos, "El nombre del sonido está duplicado en un vídeo"}});
    // The extension is judged from the file name alone; the file is not opened here.
    if (!ExtensionEn(s.sFichero, {".MP3", ".OGG"})) c.slErr << s.sNombre + Tr(" Formato de sonido incorrecto.");
    ValoresMedio(c, s.sNombre, s.ValDefs, QStringLiteral("son"));
}

void ComprobarVideo(TComprobacion& c, TVideo& v)
{
    NombreMedio(c, v.sNombre, c.hNumMedios.value(&v, -1), c.hVideos, "El nombre del vídeo está duplicado", {});
    if (!ExtensionEn(v.sFichero, {".MP4", ".WEBM"})) c.slErr << v.sNombre + Tr(" Formato de vídeo incorrecto.");
    ValoresMedio(c, v.sNombre, v.ValDefs, QStringLiteral("vid"));
}

void ComprobarTextosEncabezadoPie(TComprobacion& c, int nPag, const QString& sLugar)
{
    TPregunta* q = DameEncabezadoPie(nPag);
    // A study without this header or footer has nothing to check.
    if (!q) return;
    const auto& idiomas = c.e.ListIdiomas;
    const QString sAbre = u'(' + sLugar + QStringLiteral(") -");
    for (const auto& pt : q->ListText) {
        TTexto& t = *pt;
        t.slCodComp.clear();
        for (int i = 0; i < t.ilReferencias.Count(); ++i) {
            const TTXTRefer& r = *t.ilReferencias[i];
            const QString f = FormatoMensaje(Tr("Referencia %s en texto %s"), {N(i + 1), t.sNombre});
            if (c.fCompilar) CompruebaCopiaCondicion(r.Condicion, sAbre + f);
            if (r.ilRefer.IsEmpty()) {
                QString s = r.Referencia;
                // Each error found gives a line with the reference's own text instead of the
                // validator's message, so two errors give two equal lines.
                for (int n = int(Lineas(s, QString()).size()); n > 0; --n)
                    c.slErr << sAbre + u' ' + f + QStringLiteral(": ") + r.Referencia;
                continue;
            }
            for (int k = 0; k < idiomas.Count(); ++k) {
                const QString e = r.RetornaRefer(idiomas[k]->nIdioma);
                // The validator gets the copy, because e must stay unchanged for the message,
                // which shows it both before and after the position of the reference.
                QString sCopia = e;
                const int n = int(Lineas(sCopia, QString()).size());
                const QString sSufijo = k == 0 ? QString() : QStringLiteral(" - ") + idiomas[k]->sDescripcion;
                for (int j = 0; j < n; ++j) c.slErr << sAbre + e + u' ' + f + QStringLiteral(": ") + e + sSufijo;
            }
        }
    }
}
