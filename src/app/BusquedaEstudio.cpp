#include "app/BusquedaEstudio.h"

#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

namespace {
// One search: S in capitals, the language, and the lists being filled.
struct TBusqueda {
    const QString& S;
    int nIdioma;
    TResultadoBusqueda r;

    bool Contiene(const QString& sTexto) const { return !sTexto.isEmpty() && AnsiUpperCase(sTexto).contains(S); }
    void Anyadir(const QString& sCaption, const char* sTipo, const TElementoBuscado& el, int nIcono = -1)
    {
        r.slCaptions.append(sCaption);
        r.slTipos.append(QLatin1String(sTipo));
        r.elementos.push_back(el);
        r.iconos.push_back(nIcono);
    }
    // The first reference with texts that matches; empty when none.
    QString Referencia(const TListaPropia<TTXTRefer>& l) const
    {
        for (const auto& ref : l) {
            const QString s = ref->RetornaRefer(nIdioma);
            if (Contiene(s)) return s;
        }
        return QString();
    }

    // Whether the table's extra text matched (the page's search ends).
    bool Tabla(const TTablaitems& t, const TPregunta& q);
    void Pregunta(const TPregunta& q);
};

bool TBusqueda::Tabla(const TTablaitems& t, const TPregunta& q)
{
    QString sHit;
    auto probar = [&](const QString& s) {
        if (sHit.isEmpty() && Contiene(s)) sHit = s;
        return !sHit.isEmpty();
    };
    bool fExtra = false;
    if (!probar(t.RetornaTextoPreg(nIdioma))) probar(t.RetornaTextoPie(nIdioma));
    for (const TListaPropia<TTXTRefer>* l : {&t.ilReferTip, &t.ilReferTit, &t.ilReferPie, &t.ilRefControles})
        if (sHit.isEmpty()) sHit = Referencia(*l);
    if (sHit.isEmpty() && t.ilSubtablas.Count() > 1)
        for (const auto& s : t.ilSubtablas)
            if (probar(s->RetornaDescrip(nIdioma)) || probar(s->RetornaTexto2(nIdioma))) break;
    if (sHit.isEmpty())
        for (const auto& s : t.ilSubtablas)
            if (probar(s->RetornaPHolder(nIdioma)) || probar(s->RetornaTextoControl(nIdioma)) ||
                probar(s->RetornaTexExt(nIdioma)))
                break;
    if (sHit.isEmpty() && probar(t.RetornaTexExt(nIdioma))) fExtra = true;
    if (!sHit.isEmpty() && q.nPag >= 1) {
        TElementoBuscado el;
        el.nPag = q.nPag;
        el.nPreg = q.nPreg;
        el.sNombre = t.sNomTabla;
        el.nTablaitems = t.nTablaitems;
        Anyadir(t.sNomTabla + QStringLiteral(" - ") + sHit, "T", el, 36);
    }
    return fExtra;
}

void TBusqueda::Pregunta(const TPregunta& q)
{
    for (int i = 0; i < q.ListText.Count(); ++i) {
        const TTexto& t = *q.ListText[i];
        QString sHit = t.RetornaTexto(nIdioma);
        if (!Contiene(sHit)) sHit = Referencia(t.ilReferencias);
        if (sHit.isEmpty() || t.nPag < 1) continue;
        TElementoBuscado el;
        el.nPag = t.nPag;
        el.nPreg = t.nPreg;
        el.nTexto = i;
        Anyadir(sHit, "TXT", el, 14);
    }
    for (const TVariableQue* v : q.ListVar) {
        QString sHit;
        bool fFin = false;
        auto probar = [&](const QString& s) {
            if (sHit.isEmpty() && Contiene(s)) sHit = s;
            return !sHit.isEmpty();
        };
        probar(v->RetornaTexExt(nIdioma));
        for (const auto& t : v->ilTextDeVar)
            if (probar(t->RetornaTxtDeVar(nIdioma))) break;
        for (const auto& s : v->Saltos)
            if (probar(s->sDescrip)) break;
        for (const auto& f : v->Filtros)
            if (probar(f->sDescrip)) break;
        for (const auto& c : v->Controles)
            if (probar(c->RetornaControl(nIdioma))) break;
        for (const TListaPropia<TTXTRefer>* l : {&v->ilRefCod, &v->ilRefTexDeVar, &v->ilRefControles})
            if (sHit.isEmpty()) sHit = Referencia(*l);
        if (sHit.isEmpty() && v->Tipo == tvAlf) {
            for (const auto& d : v->ValDefs)
                if (probar(d->RetornaValdef(nIdioma))) break;
            // Only a hit in the placeholder itself ends the question's fields.
            if (sHit.isEmpty() && probar(v->RetornaPHolder(nIdioma))) fFin = true;
        }
        if (!sHit.isEmpty() && v->nPag >= 1) {
            TElementoBuscado el;
            el.nPag = v->nPag;
            el.nPreg = v->nPreg;
            el.sNombre = v->sNomVar;
            Anyadir(v->sNomVar + QStringLiteral(" - ") + sHit, "V", el, int(v->Tipo) - 1);
        }
        if (fFin) break;
    }
}

const TTablaitems* TablaDe(const TEstudioQue& e, const TPregunta& q)
{
    for (const auto& t : e.ListTablasItems)
        if (t->nTablaitems == q.nTitems) return t.get();
    return nullptr;
}
}   // namespace

QString AnsiUpperCase(const QString& s)
{
    QString r(s);
    for (QChar& c : r) c = c.toUpper();
    return r;
}

TResultadoBusqueda BuscarTextoEstudio(const TEstudioQue& e, const QString& sMayus, int nIdioma)
{
    TBusqueda b{sMayus, nIdioma, {}};
    for (const auto& p : e.ListPag) {
        for (const auto& q : p->ListPreg) {
            if (q->Bloque == 1) {
                const TTablaitems* t = TablaDe(e, *q);
                if (t && b.Tabla(*t, *q)) break;
            } else {
                b.Pregunta(*q);
            }
        }
    }
    const TElementoBuscado ninguno;
    if (b.Contiene(e.RetornaProtocolo(nIdioma))) b.Anyadir(Tr("Protocolo"), "PROT", ninguno);
    if (b.Contiene(e.RetornaInstrucciones(nIdioma))) b.Anyadir(Tr("Instrucciones"), "INST", ninguno);
    for (const auto& a : e.ilPagAuto)
        if (b.Contiene(a->RetornaTxtAuto(nIdioma))) {
            b.Anyadir(Tr("Páginas autoadministradas"), "PAG", ninguno);
            break;
        }
    return std::move(b.r);
}

TResultadoBusqueda BuscarNombreParcial(const TEstudioQue& e, const QString& sMayus)
{
    TBusqueda b{sMayus, 0, {}};
    auto nombra = [&](const QString& sNombre) { return AnsiUpperCase(QLatin1Char('X') + sNombre).contains(sMayus); };
    for (const auto& p : e.ListPag) {
        for (const auto& q : p->ListPreg) {
            TElementoBuscado el;
            el.nPag = q->nPag;
            el.nPreg = q->nPreg;
            if (q->Bloque == 1) {
                const TTablaitems* t = TablaDe(e, *q);
                if (!t) continue;
                QString sNombre;
                if (t->ilSubtablas.Count() < 2) {
                    if (nombra(t->sNomTabla)) sNombre = t->sNomTabla;
                } else {
                    for (const auto& s : t->ilSubtablas) {
                        const QString sSub = t->sNomTabla + QLatin1Char('_') + s->sNombre;
                        if (nombra(sSub)) {
                            sNombre = sSub;
                            break;
                        }
                    }
                }
                if (sNombre.isEmpty()) continue;
                el.sNombre = t->sNomTabla;
                el.nTablaitems = t->nTablaitems;
                // The icon of the table's first field.
                int nIcono = -1;
                for (const TVariableQue* v : q->ListVar)
                    if (v->sNomVar.compare(t->sNomTabla + QStringLiteral("_1"), Qt::CaseInsensitive) == 0)
                        nIcono = int(v->Tipo) - 1;
                b.Anyadir(sNombre, "T", el, nIcono);
                continue;
            }
            // A field, image, sound or video whose name holds the text.
            auto anyadir = [&](const TVisualComp* c, const QString& sNombre, const char* sTipo, int nIcono) {
                if (!c || !nombra(sNombre)) return;
                el.sNombre = sNombre;
                b.Anyadir(sNombre, sTipo, el, nIcono);
            };
            for (const auto& c : q->ListCompo) {
                const int n = c->nIndice - 1;
                switch (c->Tipo) {
                case TcVariable:
                    if (const TVariableQue* v = n >= 0 && n < q->ListVar.Count() ? q->ListVar[n] : nullptr)
                        anyadir(v, v->sNomVar, "V", int(v->Tipo) - 1);
                    break;
                case TcImagen:
                    if (const TImagen* m = q->ListImg.Dame(n)) anyadir(m, m->sNombre, "I", 18);
                    break;
                case TcSonido:
                    if (const TSonido* m = q->ListSon.Dame(n)) anyadir(m, m->sNombre, "S", 17);
                    break;
                case TcVideo:
                    if (const TVideo* m = q->ListVideo.Dame(n)) anyadir(m, m->sNombre, "X", 19);
                    break;
                default: break;
                }
            }
        }
    }
    return std::move(b.r);
}

int BuscaTablaNombre(const TEstudioQue& e, const QString& sNombre)
{
    for (int i = e.ListTablasItems.Count() - 1; i >= 0; --i)
        if (e.ListTablasItems[i]->sNomTabla.compare(sNombre, Qt::CaseInsensitive) == 0) return i;
    for (int i = 0; i < e.ListTablasItems.Count(); ++i) {
        const TTablaitems& t = *e.ListTablasItems[i];
        for (const auto& s : t.ilSubtablas)
            if (QString(t.sNomTabla + QLatin1Char('_') + s->sNombre).compare(sNombre, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QString CaptionResultado(const QString& sCaption)
{
    QString s = ExtraerTextoHtml(sCaption);
    if (s.size() > 105) s = s.left(105) + QStringLiteral(" ...");
    return s;
}
