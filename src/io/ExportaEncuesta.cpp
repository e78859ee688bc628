/*
 * Turns the study held in memory into a JSON document and writes it to a file. DocumentoEncuesta
 * walks pages and questions in order and gives each one a field entry, a matrix for an item table,
 * or an info entry when it holds text and no field. TExportacion carries what these entries share:
 * the options, the languages gathered once at construction, and the message left by a failed
 * integer parse. Such a failure ends the walk at once, and GuardarJSon then returns before it
 * opens the file.
 */
#include "io/ExportaEncuesta.h"

#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"

#include <QRegularExpression>
#include <QSaveFile>

// Both numeric kinds give the same name, so the document does not tell them apart. Campo writes
// the result unchecked, so a new kind in TTipoVar needs a case here or its questions go out
// without a type name.
QString DameTipoJson(TTipoVar Tipo)
{
    switch (Tipo) {
    case tvCatNom: return QStringLiteral("single");
    case tvMul: return QStringLiteral("multiple");
    case tvNumMet:
    case tvNumOrd: return QStringLiteral("numeric");
    case tvAlf: return QStringLiteral("open");
    case tvFec: return QStringLiteral("date");
    case tvHor: return QStringLiteral("time");
    default: return QString();
    }
}

void SepararCondicion(const QString& sCondicion, QString& sOperador, QString& sValor)
{
    // The two-character operators stand first because the first alternative that matches wins:
    // with "<" ahead of them, "P1<=5" would give "<" and "=5". The search takes the leftmost
    // operator and all that follows it, so "P1 >= 18 " gives ">=" and "18".
    static const QRegularExpression re(QStringLiteral("(<=|>=|<>|<|>|=)\\s*(.+)$"));
    const QRegularExpressionMatch m = re.match(sCondicion);
    if (m.hasMatch()) {
        sOperador = m.captured(1);
        sValor = m.captured(2).trimmed();
    } else {
        sOperador.clear();
        sValor.clear();
    }
}

namespace {

QString DestinoEspecial(const QString& s)
{
    if (s == QLatin1String("@FINALIZAR@")) return QStringLiteral("{FINISH}");
    if (s == QLatin1String("@RECHAZAR@")) return QStringLiteral("{REJECT}");
    if (s == QLatin1String("@APLAZAR@")) return QStringLiteral("{POSTPONE}");
    // Other targets, such as a field name, pass through unchanged.
    return s;
}

class TExportacion {
public:
    explicit TExportacion(const TOpcionesExportaJson& o) : op(o)
    {
        const TEstudioQue& e = *DameEstudio();
        // Languages without an ISO code are left out of every text. The list holds pointers into
        // the study, so the language list must not change while this object lives.
        for (int i = 0; i < e.ListIdiomas.Count(); ++i)
            if (!e.ListIdiomas[i]->sISO.isEmpty()) idiomas.append(e.ListIdiomas[i]);
    }

    // One entry per exported language, appended to a.
    template <class F>
    void Textos(json::array& a, F texto) const
    {
        for (const TIdiomas* l : idiomas)
            a.push_back(json::object{{"language", AJson(l->sISO)}, {"text", AJson(texto(l->nIdioma))}});
    }
    template <class F>
    json::array Textos(F texto) const
    {
        json::array a;
        Textos(a, texto);
        return a;
    }

    void Logica(json::object& e, const TListaPropia<TFiltroQue>& filtros, const TListaPropia<TSaltoQue>& saltos) const
    {
        // The key is left out, not written as an empty array, when the option is off or the list
        // is empty; "flow" below does the same.
        if (op.fFiltros && filtros.Count() > 0) {
            json::array a;
            for (int i = 0; i < filtros.Count(); ++i) a.push_back(AJson(filtros[i]->sCondicion));
            e["filter"] = std::move(a);
        }
        if (op.fSaltos && saltos.Count() > 0) {
            json::array a;
            for (int i = 0; i < saltos.Count(); ++i)
                a.push_back(json::object{{"condition", AJson(saltos[i]->sCondicion)},
                                         {"goto", AJson(DestinoEspecial(saltos[i]->sNomVar))}});
            e["flow"] = std::move(a);
        }
    }

    bool Entero(const TVariableQue& v, const QString& sValor, std::int64_t& n)
    {
        bool fOk = false;
        // Accepts whole numbers within the range of int. An empty string, "12.5" or "3000000000"
        // fails, and the message left in sError is what DocumentoEncuesta hands to its caller.
        n = sValor.toInt(&fOk);
        if (!fOk)
            sError = QStringLiteral("El valor \"") + sValor + QStringLiteral("\" del campo ") + v.sNomVar +
                     QStringLiteral(" no es un número entero");
        return fOk;
    }

    bool Validacion(json::object& e, const TVariableQue& v)
    {
        // With nothing to validate the field still succeeds, only without the key.
        if (!op.fControles || (v.sValores.isEmpty() && v.Controles.Count() == 0)) return true;
        json::object val;
        if (!v.sValores.isEmpty()) {
            // Each "_" cuts (an empty bound stays a part); runs of blanks cut too.
            static const QRegularExpression blancos(QStringLiteral("\\s+"));
            QStringList partes;
            // "1_10" and "1 10" both give the parts "1" and "10". "_10" gives an empty part and
            // "10", so the 10 is not mistaken for a minimum; Entero then rejects the empty one.
            // Parts after the second are not read.
            for (const QString& s : v.sValores.split(u'_')) {
                const QStringList l = s.split(blancos, Qt::SkipEmptyParts);
                if (l.isEmpty()) partes.append(QString());
                else partes += l;
            }
            std::int64_t n = 0;
            if (!partes.isEmpty()) {
                if (!Entero(v, partes[0], n)) return false;
                val["min"] = n;
            }
            if (partes.size() > 1) {
                if (!Entero(v, partes[1], n)) return false;
                val["max"] = n;
            }
        }
        // Controls replace the bounds read above: val starts empty again, so with a single control
        // the max from sValores is not kept. A control without an operator leaves its key out. The
        // bounds in sValores have still been parsed, so a bad one stops the export even here.
        if (v.Controles.Count() > 0) {
            val = json::object();
            for (int i = 0; i < 2 && i < v.Controles.Count(); ++i) {
                QString sOp, sValor;
                SepararCondicion(v.Controles[i]->sCondicion, sOp, sValor);
                std::int64_t n = 0;
                if (sValor.isEmpty()) continue;
                if (!Entero(v, sValor, n)) return false;
                val[i == 0 ? "min" : "max"] = n;
            }
        }
        e["validation"] = std::move(val);
        return true;
    }

    bool Campo(json::array& preguntas, const TVariableQue& v)
    {
        json::object e;
        e["id"] = AJson(v.sNomVar);
        e["type"] = AJson(DameTipoJson(v.Tipo));
        if (v.fNecesarea) e["required"] = "true";
        if (!op.fTextoAuxiliar) {
            // The extra text always gives the key "text"; the grid texts give it only if there is
            // one at position 1. Several texts at that position are appended to the same array, so
            // a language can then appear more than once.
            e["text"] = Textos([&](int n) { return v.RetornaTexExt(n); });
        } else {
            json::array a;
            for (int i = 0; i < v.ilTextDeVar.Count(); ++i) {
                const TTXTDeVar* t = v.ilTextDeVar[i];
                if (t->nPos == 1) Textos(a, [&](int n) { return t->RetornaTxtDeVar(n); });
            }
            if (!a.empty()) e["text"] = std::move(a);
        }
        if (v.Codigos && v.Codigos->Count() > 0) {
            json::array a;
            for (int i = 0; i < v.Codigos->Count(); ++i) {
                const TCodigoQue* c = (*v.Codigos)[i];
                json::object o{{"value", AJson(c->DefCod)}, {"text", Textos([&](int n) { return c->RetornaCodigo(n); })}};
                if (!c->sCondicion.isEmpty()) o["filter"] = AJson(c->sCondicion);
                a.push_back(std::move(o));
            }
            e["options"] = std::move(a);
        }
        Logica(e, v.Filtros, v.Saltos);
        // The entry is added only after its bounds have parsed, so a rejected field leaves the
        // array as it was.
        if (!Validacion(e, v)) return false;
        preguntas.push_back(std::move(e));
        return true;
    }

    void Matriz(json::array& preguntas, const TTablaitems& t) const
    {
        json::object e;
        e["id"] = AJson(t.sNomTabla);
        e["type"] = "matrix";
        // The first sub-table alone supplies "required" and the options. A table without
        // sub-tables is still written, with its rows and no options.
        const TSubTablaitems* s = t.ilSubtablas.Dame(0);
        if (s && s->fImprescindible) e["required"] = "true";
        e["text"] = Textos([&](int n) { return t.RetornaTextoPreg(n); });
        json::array filas;
        for (int i = 0; i < t.ilTextos.Count(); ++i) {
            const TTXTTITextos* f = t.ilTextos[i];
            // Row ids are positions counted from 1, so reordering the rows changes them.
            json::object o{{"id", AJson(QString::number(i + 1))}, {"text", Textos([&](int n) { return f->RetornaTextoTI(n); })}};
            if (!f->sCondicion.isEmpty()) o["filter"] = AJson(f->sCondicion);
            filas.push_back(std::move(o));
        }
        e["rows"] = std::move(filas);
        if (s && s->Codigos.Count() > 0) {
            json::array a;
            for (int i = 0; i < s->Codigos.Count(); ++i) {
                const TTXTTICod* c = s->Codigos[i];
                json::object o{{"value", AJson(c->DefCod)}, {"text", Textos([&](int n) { return c->RetornaCodigoTI(n); })}};
                if (!c->sCondicion.isEmpty()) o["filter"] = AJson(c->sCondicion);
                a.push_back(std::move(o));
            }
            e["options"] = std::move(a);
        }
        Logica(e, t.Filtros, t.Saltos);
        preguntas.push_back(std::move(e));
    }

    json::object Survey() const
    {
        const TEstudioQue& est = *DameEstudio();
        json::object s;
        // The number after the last stored version: 4 when the last is 3, and 1 when there is
        // none.
        s["version"] = est.ListVersiones.Count() > 0 ? est.ListVersiones.Last()->version + 1 : 1;
        json::array l;
        for (const TIdiomas* i : idiomas) l.push_back(AJson(i->sISO));
        s["languages"] = std::move(l);
        // The first language stands in until one is flagged as default; if several are flagged,
        // the last one wins.
        const TIdiomas* def = est.ListIdiomas.Dame(0);
        for (int i = 0; i < est.ListIdiomas.Count(); ++i)
            if (est.ListIdiomas[i]->fdefecto) def = est.ListIdiomas[i];
        s["title"] = json::array{json::object{{"language", AJson(def ? def->sISO : QString())}, {"text", AJson(est.sNomEst)}}};
        return s;
    }

    // Held by reference, so the caller's options must outlive the object.
    const TOpcionesExportaJson& op;
    QList<const TIdiomas*> idiomas;
    QString sError;
};

}   // namespace

bool DocumentoEncuesta(const TOpcionesExportaJson& op, json::object& doc, QString* sError)
{
    TExportacion x(op);
    doc = json::object();
    if (op.fInfo) doc["survey"] = x.Survey();
    json::array preguntas;
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int q = 1; q <= NumPreguntas(p); ++q) {
            const TPregunta* pr = DamePregunta(p, q);
            if (!pr) continue;
            bool fCampo = false;
            const TTexto* texto = nullptr;
            // Notes whether the question has a field and which text came last; the info entry is
            // decided only after all components are seen.
            for (int c = 0; c < pr->ListCompo.Count(); ++c) {
                const TComp& k = *pr->ListCompo[c];
                if (k.Tipo == TcVariable) {
                    const TVariableQue* v =
                        k.nIndice >= 1 && k.nIndice <= pr->ListVar.Count() ? pr->ListVar[k.nIndice - 1] : nullptr;
                    if (!v) continue;
                    fCampo = true;
                    // A field with nCuadro -1 stands alone. The others belong to an item table,
                    // which is exported as a whole when the field whose name ends in "_1" comes
                    // up; the rest add nothing themselves.
                    if (v->nCuadro == -1) {
                        if (!x.Campo(preguntas, *v)) {
                            if (sError) *sError = x.sError;
                            return false;
                        }
                    } else if (v->sNomVar.endsWith(QLatin1String("_1"))) {
                        if (const TTablaitems* t = DameTablaItemsPreg(pr)) x.Matriz(preguntas, *t);
                    }
                } else if (k.Tipo == Tctexto) {
                    if (const TTexto* t = pr->ListText.Dame(k.nIndice - 1)) texto = t;
                }
            }
            // Table fields count as fields too, so their question gets no info entry. The id comes
            // from the position: page 2, question 3 gives TEXTO_2_3.
            if (!fCampo && texto) {
                json::object e;
                e["id"] = AJson(QStringLiteral("TEXTO_%1_%2").arg(p).arg(q));
                e["type"] = "info";
                e["text"] = x.Textos([&](int n) { return texto->RetornaTexto(n); });
                preguntas.push_back(std::move(e));
            }
        }
    doc["questions"] = std::move(preguntas);
    return true;
}

bool GuardarJSon(const QString& sFichero, const TOpcionesExportaJson& op, QString* sError)
{
    json::object doc;
    if (!DocumentoEncuesta(op, doc, sError)) return false;
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an earlier file of that name untouched.
    QSaveFile f(sFichero);
    if (!f.open(QIODevice::WriteOnly) || f.write(JsonATextoAscii(doc)) < 0 || !f.commit()) {
        if (sError) *sError = QStringLiteral("No se ha podido escribir el fichero ") + sFichero;
        return false;
    }
    return true;
}
