// tablas.json, "tabjerar" and "arboles", the sections of what the study's
// expressions use, and the self-administered texts "txtaa", "pagaa" and the
// older "textos".
#include "model/GlobalesArchivo.h"
#include "checking/ListasColeccion.h"
#include "common/Log.h"
#include "common/Mensajes.h"
#include "editing/TablasAux.h"
#include "persistence/SeccionesEstudio.h"
#include "model/TEstudioQue.h"
#include "common/TextosAutoArchivo.h"
#include "common/Traduccion.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace {

// TextoTablasAux compares this with whole megabytes, nTam / 1048576 in integer division: 2097151
// bytes give 1 and stay silent, 2097152 give 2 and bring up the message. It is a threshold for a
// warning and does not stop a save.
constexpr qint64 nLimiteTablasMovil = 2;   // in MB of text

QString TextoCompacto(const json::value& v) { return QString::fromLatin1(JsonATextoAscii(v)); }

// The stored JSON text of a table or hierarchy; a text that is no JSON
// cannot be written without losing it, so the save stops with its name.
json::value ValorGuardado(const QString& sXML, const char* sClase, const QString& sNombre)
{
    json::value v;
    // sClase is the whole message with %s in the place of the name; it is translated first and
    // filled in afterwards, so the key Tr looks up does not change from table to table.
    // TextoTablasAux turns the exception into sError, while GuardarJerarquias lets it go up to its
    // caller.
    if (!JsonDeTexto(sXML, v))
        throw std::runtime_error(QString(Tr(sClase)).replace(QLatin1String("%s"), sNombre).toStdString());
    return v;
}

// A key is a view with no terminating zero to rely on, so its length has to go with the pointer.
// Clave is the way back, and both use UTF-8 so that accented names survive a save and a load.
QString Nombre(json::string_view k) { return QString::fromUtf8(k.data(), qsizetype(k.size())); }

std::string Clave(const QString& s) { return s.toUtf8().toStdString(); }

void GuardaLista(json::object& doc, const char* sLog, std::string_view sClave, json::array a)
{
    // Returning before the log line keeps the log to the sections that are really written, and an
    // empty list leaves no key in doc; ListaSeccion reads a missing key as no section.
    if (a.empty()) return;
    LogEstudio(QString::fromUtf8(sLog));
    doc[sClave] = std::move(a);
}

// One element per text, with its translations nested: {"id": 3, "txt": [{"id": 1, "trad":
// "..."}]}. The outer id is the text's and the inner one the language's; LeeTextosAuto expects
// this shape.
json::array TextosAuto(const TListaPropia<TTXTAuto>& l)
{
    json::array a;
    for (const auto& t : l) {
        json::array txt;
        for (const auto& h : t->ilTxt) txt.push_back(json::object{{"id", h->nIdioma}, {"trad", AJson(h->Texto())}});
        a.push_back(json::object{{"id", t->id}, {"txt", std::move(txt)}});
    }
    return a;
}

// "txtaa" or "pagaa": the first element of each id.
void LeeTextosAuto(const json::object& doc, std::string_view sClave, TListaPropia<TTXTAuto>& l)
{
    const json::array* a = ListaSeccion(doc, sClave);
    if (!a) return;
    // Remembers the ids of this section alone. Elements that l already holds, such as those
    // CargarTextosAutoEstudio took from "textos", are not compared.
    QSet<qint64> vistos;
    for (const json::value& v : *a) {
        if (!v.is_object()) continue;
        const qint64 id = JLeeEntero(v.get_object(), "id");
        // With ids 4, 7, 4 the third element is dropped whole; its translations are not merged
        // into the first.
        if (vistos.contains(id)) continue;
        vistos.insert(id);
        auto t = std::make_unique<TTXTAuto>();
        t->id = int(id);
        if (const json::array* txt = JArray(v.get_object(), "txt"))
            for (const json::value& h : *txt)
                if (h.is_object())
                    t->GuardaTxtAuto(int(JLeeEntero(h.get_object(), "id")), JLeeTexto(h.get_object(), "trad"));
        l.Add(std::move(t));
    }
}

// The language of the application texts that the "Aceptar" text names.
QString IdiomaDeAceptar(const QString& s)
{
    // The comparison is exact, capitals and accents included. The second string ends up in
    // sIdiomaAuto and from there in LeerTextoAutoIdioma, so its spelling is a lookup value and not
    // just a text to show.
    static const char* const aPares[][2] = {
        {"Aceptar", "Español"},    {"Acceptar", "Català"},   {"Akzeptieren", "Deutsch"},
        {"Ok", "English"},         {"Onartu", "Euskara"},    {"Accepter", "Français"},
        {"Accettare", "Italiano"}, {"Aceitar", "Portugûes (Portugal)"}};
    for (const auto& p : aPares)
        if (s == QString::fromUtf8(p[0])) return QString::fromUtf8(p[1]);
    // An unknown text leaves the language without an application language; nothing is guessed from
    // the rest of the texts.
    return QString();
}

// Fills only the gaps: a text the study already has for the language is left alone.
// LeerTextoAutoIdioma can throw EErrorArchivo, which ends the loop at that text and is caught by
// CargarTextosAutoEstudio.
void CompletaTextosIdioma(const TIdiomas& idioma, TListaPropia<TTXTAuto>& l, const QString& sTipo)
{
    for (const auto& t : l)
        if (t->RetornaTxtAuto(idioma.nIdioma).isEmpty())
            t->GuardaTxtAuto(idioma.nIdioma, LeerTextoAutoIdioma(idioma.sIdiomaAuto, sTipo, idioma.fSistema, t->id));
}

}   // namespace

const json::array* ListaSeccion(const json::object& doc, std::string_view k)
{
    const json::value* v = doc.if_contains(k);
    if (!v || v->is_null()) return nullptr;
    // A wrong type is an error and not an empty section: read as empty, its content would vanish
    // from the study without a word.
    if (!v->is_array()) throw std::runtime_error(std::string("La sección ") + std::string(k) + " no es una lista");
    return &v->get_array();
}

// Gives 32 hexadecimal digits, also for empty input. An empty stamp therefore never comes from
// here; it is what callers use to say that there are no tables.
QString HuellaTablas(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

bool TextoTablasAux(TEstudioQue& e, QByteArray& bytes, QString& sError)
{
    bytes.clear();
    // Empty bytes together with true mean "no tables". The two cases cannot be confused, as a JSON
    // object takes at least the two characters of "{}".
    if (e.ListTablasXML.Count() == 0) return true;
    json::object o;
    qint64 nTam = 0;
    try {
        for (const auto& t : e.ListTablasXML) {
            json::value v = ValorGuardado(t->XML, "La tabla auxiliar %s no es un JSON válido", t->sNombre);
            // Measured before v is moved into o. The sum covers the tables' own texts, without the
            // names and punctuation of the enclosing object.
            nTam += JsonATextoAscii(v).size();
            o[Clave(t->sNombre)] = std::move(v);
        }
        bytes = JsonATextoAscii(o);
    } catch (const std::exception& ex) {
        sError = QString::fromStdString(ex.what());
        return false;
    }
    // By now bytes is complete, so the message does not change the result. It appears for whoever
    // calls this function, GuardarTablasAux included, even when nothing is written to disk.
    if (nTam / 1048576 >= nLimiteTablasMovil)
        MostrarMensajeInfo(Tr("El fichero tablas.json tiene un tamaño susperior a 2MB,") + u'\r' +
                               Tr(" máximo soportado por los dispositivos móviles"),
                           Tr("Guardar"));
    return true;
}

bool GuardarTablasAux(TEstudioQue& e, const QString& sCarpeta, QString& sError, QString* pHuella)
{
    const QString sFich = sCarpeta + QStringLiteral("tablas.json");
    // Cleared before anything can fail, so after a false result the caller does not hold the stamp
    // of an earlier save.
    if (pHuella) pHuella->clear();
    QByteArray bytes;
    if (!TextoTablasAux(e, bytes, sError)) return false;
    if (bytes.isEmpty()) {
        // A study without tables must not leave an old tablas.json in its folder, where
        // CargarTablasAux would find it and load it. A file that is not there counts as already
        // removed.
        if (QFile::exists(sFich) && !QFile::remove(sFich)) {
            sError = Tr("No se ha podido borrar %s").replace(QLatin1String("%s"), sFich);
            return false;
        }
        return true;
    }
    try {
        EscribirArchivoBytes(bytes, sFich);
        // Taken from the very bytes just written and only once the write has succeeded, so the
        // stamp describes what is on disk.
        if (pHuella) *pHuella = HuellaTablas(bytes);
    } catch (const EErrorArchivo& ex) {
        sError = ex.Mensaje();
        return false;
    }
    return true;
}

namespace {

// A file that cannot be read gives an empty text, which differs from any 32-digit stamp; the
// search in ArchivoTablasDelEstudio then moves on to its next candidate instead of ending in an
// exception.
QString HuellaDeArchivo(const QString& sArchivo)
{
    try {
        return HuellaTablas(LeerArchivoBytes(sArchivo));
    } catch (const EErrorArchivo&) {
        return QString();
    }
}

}   // namespace

bool HuellaTablasEnEstudio(const QString& sNomFich, QString& sHuella)
{
    QFile f(sNomFich);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // The key is the header's alone (inside a string its quotes are
    // escaped), and the header comes first: the file is read in pieces until
    // the key and its value are found, keeping only what may start one.
    static const QByteArray sClave = QByteArrayLiteral("\"tablashuella\"");
    QByteArray b;
    for (;;) {
        b += f.read(1 << 20);
        const bool fFin = f.atEnd();
        // Returns the first position from j on that is not JSON white space. That may be b.size(),
        // so the result has to be checked before it is used as an index.
        auto saltar = [&](qsizetype j) {
            while (j < b.size() && (b[j] == ' ' || b[j] == '\t' || b[j] == '\r' || b[j] == '\n')) ++j;
            return j;
        };
        qsizetype nCortado = -1;   // a key whose value goes on in the next piece
        for (qsizetype i = b.indexOf(sClave); i >= 0 && nCortado < 0; i = b.indexOf(sClave, i + 1)) {
            if (i > 0 && b[i - 1] == '\\') continue;
            qsizetype j = saltar(i + sClave.size());
            // Only a colon makes the match a key. Any other character means a string value that
            // happens to have this text, and the search goes on; if the piece ends here, the
            // decision waits for more bytes.
            if (j < b.size() && b[j] == ':') j = saltar(j + 1);
            else if (j < b.size()) continue;
            // k is -1 both when the value is no string and when its closing quote has not been
            // read yet; the test on b[j] further down tells the two apart.
            const qsizetype k = j < b.size() && b[j] == '"' ? b.indexOf('"', j + 1) : -1;
            if (k >= 0) {
                sHuella = QString::fromLatin1(b.mid(j + 1, k - j - 1));
                return true;
            }
            // For a piece that ends in "tablashuella":"3fa the opening quote is there and the
            // closing one is not, so i is kept and the key is examined again with the next piece
            // joined on. A value of another type is not waited for.
            if (j >= b.size() || b[j] == '"') nCortado = i;
        }
        if (fFin) return false;
        // Without a cut key the last 14 bytes stay, the length of the key with its quotes. A key
        // split between two pieces, such as "tablas at the end of one and huella" at the start of
        // the next, is thus found after joining them.
        b.remove(0, nCortado >= 0 ? nCortado : qMax<qsizetype>(0, b.size() - sClave.size()));
    }
}

QStringList TablasApartadas(const QString& sTablas)
{
    const QFileInfo fi(sTablas);
    const QString sPrefijo = fi.fileName() + QStringLiteral(".anterior");
    std::vector<std::pair<qulonglong, QString>> v;
    for (const QString& s : QDir(fi.absolutePath()).entryList({sPrefijo + u'*'}, QDir::Files | QDir::Hidden)) {
        const QString sNum = s.mid(sPrefijo.size());
        // The plain ".anterior" has no number and counts as 0, which puts it before ".anterior1".
        bool fOk = sNum.isEmpty();
        const qulonglong n = fOk ? 0 : sNum.toULongLong(&fOk);
        // A suffix that is no number, or that starts with 0 like ".anterior07", is not one of
        // these names and is left out; NombreParaApartarTablas does not produce such names.
        if (fOk && (sNum.isEmpty() || sNum[0] != u'0')) v.emplace_back(n, fi.absolutePath() + u'/' + s);
    }
    // Ordered by number and not by text, so ".anterior10" follows ".anterior9". Callers take
    // last() as the latest one.
    std::sort(v.begin(), v.end());
    QStringList l;
    for (auto& [n, s] : v) l << s;
    return l;
}

QString NombreParaApartarTablas(const QString& sTablas)
{
    const QString s = sTablas + QStringLiteral(".anterior");
    if (!QFileInfo::exists(s)) return s;
    const QStringList l = TablasApartadas(sTablas);
    // The list can be empty although s exists, for instance when s is a folder, since
    // TablasApartadas lists files only. The count then starts from s itself.
    const QString sUltima = l.isEmpty() ? s : l.last();
    // After the plain name the cut leaves an empty text, read as 0, and the result is
    // ".anterior1"; after ".anterior4" it is ".anterior5", with no gap refilled. The cut needs
    // sTablas to be an absolute path, because TablasApartadas returns absolute ones.
    const qulonglong n = sUltima.mid(s.size()).toULongLong();
    return s + QString::number(n + 1);
}

QString ArchivoTablasDelEstudio(const QString& sNomFich, const QString* pHuella, QString* pAviso)
{
    const QFileInfo fi(sNomFich);
    const QString sTablas = fi.absolutePath() + QStringLiteral("/tablas.json");
    const QStringList apartadas = TablasApartadas(sTablas);
    const bool fTablas = QFile::exists(sTablas);
    // Chooses the notice from two facts: whether any tables are taken (an empty sTomado means
    // none) and whether a tablas.json exists that is being passed over.
    auto avisar = [&](const QString& sTomado) {
        if (!pAviso) return;
        if (sTomado.isEmpty())
            *pAviso = Tr("El estudio %1 se guardó sin tablas auxiliares: no se ha leído tablas.json, que es de un "
                         "guardado posterior que no terminó.")
                          .arg(fi.fileName());
        else if (fTablas)
            *pAviso = Tr("Las tablas auxiliares del estudio %1 se han tomado de %2: las de tablas.json son de un "
                         "guardado posterior que no terminó.")
                          .arg(fi.fileName(), QFileInfo(sTomado).fileName());
        else
            *pAviso = Tr("Las tablas auxiliares del estudio %1 se han tomado de %2: un guardado que no terminó no "
                         "llegó a escribir tablas.json.")
                          .arg(fi.fileName(), QFileInfo(sTomado).fileName());
    };
    if (!pHuella) {
        // The latest set aside is the one the unfinished save moved away.
        if (!apartadas.isEmpty() && (!fTablas || QFileInfo(sTablas).lastModified() > fi.lastModified())) {
            avisar(apartadas.last());
            return apartadas.last();
        }
        return fTablas ? sTablas : QString();
    }
    const QString sBak = sTablas + QStringLiteral(".bak");
    // The order is the priority: tablas.json first, so the ordinary case reads one file and gives
    // no notice, then the set-aside ones from oldest to latest, and the backup's copy last.
    for (const QString& s : QStringList{sTablas} + apartadas + QStringList{sBak}) {
        if (!QFile::exists(s) || HuellaDeArchivo(s) != *pHuella) continue;
        // A .bak with no tablas.json beside it is the normal layout of a backup, so it is taken
        // without a notice.
        if (s != sTablas && (fTablas || s != sBak)) avisar(s);
        return s;
    }
    // An empty stamp is a statement, "saved without tables", unlike a null pHuella, which says
    // nothing. The empty path returned means read none; it must not be passed on as sArchivo,
    // where CargarTablasAux takes empty as the folder's tablas.json.
    if (pHuella->isEmpty()) {
        if (fTablas) avisar(QString());
        return QString();
    }
    // The stamp matches no file. The tables of tablas.json are still returned, if there are any,
    // and the notice tells the user that they belong to another save.
    if (pAviso)
        *pAviso = Tr("El estudio %1 está desactualizado respecto a tablas.json: un guardado posterior no terminó "
                     "y las tablas auxiliares son de ese guardado. Revise las tablas y guarde el estudio.")
                      .arg(fi.fileName());
    return fTablas ? sTablas : QString();
}

QString ArchivoTablasDelEstudio(const QString& sNomFich)
{
    QString sHuella;
    const bool fHuella = HuellaTablasEnEstudio(sNomFich, sHuella);
    // A header without the key must become a null pointer and not an empty stamp: the first falls
    // back on file dates, the second would leave the tables unread.
    return ArchivoTablasDelEstudio(sNomFich, fHuella ? &sHuella : nullptr);
}

bool CargarTablasAux(TEstudioQue&, const QString& sCarpeta, QString& sError, QString* pHuella, const QString& sArchivo)
{
    const QString sFich = sArchivo.isEmpty() ? sCarpeta + QStringLiteral("tablas.json") : sArchivo;
    if (pHuella) pHuella->clear();
    // No file is a normal study without tables: the result is true and the stamp stays empty.
    if (!QFile::exists(sFich)) return true;
    json::value doc;
    try {
        const QByteArray bytes = LeerArchivoBytes(sFich);
        // Stamped from the raw bytes before parsing, as GuardarTablasAux does when it writes them;
        // stamping a re-serialized document could give another value for the same file.
        if (pHuella) *pHuella = HuellaTablas(bytes);
        if (!JsonDeBytes(bytes, doc, &sError)) return false;
    } catch (const EErrorArchivo& ex) {
        sError = ex.Mensaje();
        return false;
    }
    if (!doc.is_object()) {
        sError = Tr("El fichero tablas.json no es un objeto JSON");
        return false;
    }
    for (const auto& m : doc.get_object()) {
        const json::array* campos = m.value().is_object() ? JArray(m.value().get_object(), "campos") : nullptr;
        // One member without a "campos" list ends the load. The members before it have already
        // been turned into tables by then.
        if (!campos) {
            sError = Tr("La tabla auxiliar %s no tiene campos").replace(QLatin1String("%s"), Nombre(m.key()));
            return false;
        }
        TTablaXML* t = NuevaTablaXML();
        if (!t) return false;
        t->sNombre = Nombre(m.key());
        // The name of a field is the first key of its object: {"edad": ...} adds "edad". Elements
        // that are no object, or an empty one, are skipped.
        for (const json::value& c : *campos)
            if (c.is_object() && !c.get_object().empty()) t->slCampos << Nombre(c.get_object().begin()->key());
        // Despite its name, XML holds JSON text; ValorGuardado parses it again when the study is
        // saved.
        t->XML = TextoCompacto(m.value());
    }
    return true;
}

void GuardarJerarquias(TEstudioQue& e, json::object& doc)
{
    if (e.ListTablasJerarquia.Count() > 0) {
        json::array a;
        for (const auto& j : e.ListTablasJerarquia) {
            json::object o;
            o[Clave(j->sNombre)] = ValorGuardado(j->XML, "La tabla jerárquica %s no es un JSON válido", j->sNombre);
            a.push_back(std::move(o));
        }
        doc["tabjerar"] = std::move(a);
    }
    if (e.ListArbolJerar.Count() > 0) {
        json::array a;
        for (const auto& t : e.ListArbolJerar) {
            json::array vars;
            for (qsizetype i = 0; i < t->slVariables.size(); ++i) {
                json::object v;
                // slVariables and ilCods run in parallel. A variable beyond the end of the codes
                // is written with 0, so the reader gets a pair for each variable.
                v[Clave(t->slVariables[i])] = i < t->ilCods.Count() ? t->ilCods[int(i)] : 0;
                vars.push_back(std::move(v));
            }
            json::object o;
            // The tree's data sits in a list of one object under the tree's name; CargarJerarquias
            // looks at the first element of that list only.
            o[Clave(t->sNomArbol)] = json::array{json::object{{"narbol", t->nArbol},
                                                              {"nomarbol", AJson(t->sNomArbol)},
                                                              {"njerar", AJson(t->sJerar)},
                                                              {"vars", std::move(vars)}}};
            a.push_back(std::move(o));
        }
        doc["arboles"] = std::move(a);
    }
}

void CargarJerarquias(TEstudioQue&, const json::object& doc)
{
    if (const json::array* a = ListaSeccion(doc, "tabjerar"))
        for (const json::value& v : *a) {
            if (!v.is_object() || v.get_object().empty()) continue;
            // Takes the last member when the object has several; GuardarJerarquias writes just
            // one, the hierarchy under its name.
            const auto& m = *(v.get_object().end() - 1);
            const QString sNombre = Nombre(m.key());
            const json::object* datos = m.value().is_object() ? JObjeto(m.value().get_object(), "datos") : nullptr;
            bool fOk = datos != nullptr;
            // The level count is read as text and must be a whole number once trimmed: " 3 " gives
            // 3, while an empty text clears fOk and ends the load with the hierarchy's name.
            const int nNiveles = fOk ? JLeeTexto(*datos, "niveles").trimmed().toInt(&fOk) : 0;
            if (!fOk)
                throw std::runtime_error(
                    Tr("La tabla jerárquica %s no tiene niveles válidos").replace(QLatin1String("%s"), sNombre).toStdString());
            TTablaJerarquia* j = NuevaTablaJerarquia();
            if (!j) return;
            j->sNombre = sNombre;
            j->XML = TextoCompacto(m.value());
            j->nNiveles = nNiveles;
            j->sFinales = JLeeTexto(*datos, "finales");
        }
    if (const json::array* a = ListaSeccion(doc, "arboles"))
        for (const json::value& v : *a) {
            if (!v.is_object()) continue;
            for (const auto& m : v.get_object()) {
                // The tree is created before its content is looked at, so one with malformed data
                // stays in the study with its name alone.
                TArbolJerar* t = NuevoArbolJerar();
                if (!t) return;
                t->sNomArbol = Nombre(m.key());
                const json::array* l = m.value().is_array() ? &m.value().get_array() : nullptr;
                if (!l || l->empty() || !l->front().is_object()) continue;
                const json::object& o = l->front().get_object();
                t->nArbol = int(JLeeEntero(o, "narbol"));
                t->sJerar = JLeeTexto(o, "njerar");
                if (const json::array* vars = JArray(o, "vars"))
                    for (const json::value& w : *vars)
                        if (w.is_object())
                            for (const auto& par : w.get_object()) {
                                // Name and code are added together, which keeps the two lists the
                                // same length and lets GuardarJerarquias pair them by index.
                                t->slVariables << Nombre(par.key());
                                t->ilCods.Add(int(JComoEntero(par.value())));
                            }
            }
        }
}

// The JSON... functions take no study: they return what has been collected up to this call. Uses
// collected later would not reach the file.
void GuardarUsosExpresiones(TEstudioQue&, json::object& doc)
{
    GuardaLista(doc, "Guarda info tablas auxiliares", "tablasenlaz", JSONTablasEnlaz());
    GuardaLista(doc, "Guarda tabaux", "tabaux", JSONTabAux());
    GuardaLista(doc, "Guarda param", "param", JSONParam());
    GuardaLista(doc, "Guarda valorant", "valorant", JSONValorAnt());
    GuardaLista(doc, "Guarda evalsel", "evalsel", JSONEvalSel());
    GuardaLista(doc, "Guarda acumeti", "acumeti", JSONAcumEti());
    GuardaLista(doc, "Guarda duplicados", "duplicados", JSONDuplicados());
}

void GuardarVarsGPS(TEstudioQue&, json::object& doc) { GuardaLista(doc, "Guarda variables gps", "varsgps", JSONVarsGPS()); }

void GuardarTextosAutoEstudio(TEstudioQue& e, json::object& doc)
{
    if (e.ilTextosAuto.Count() > 0) {
        LogEstudio(QStringLiteral("Guarda textos autoadm"));
        doc["txtaa"] = TextosAuto(e.ilTextosAuto);
    }
    if (e.ilPagAuto.Count() > 0) {
        LogEstudio(QStringLiteral("Guarda páginas autoadm"));
        doc["pagaa"] = TextosAuto(e.ilPagAuto);
    }
}

void CargarTextosAutoEstudio(TEstudioQue& e, const json::object& doc)
{
    if (const json::array* a = ListaSeccion(doc, "textos"))
        for (size_t i = 0; i < a->size(); ++i) {
            auto t = std::make_unique<TTXTAuto>();
            // The older section has no ids, so the position gives it: the first element is 1. A
            // malformed element still gets an empty text, which keeps the numbering of those after
            // it.
            t->id = int(i) + 1;
            if ((*a)[i].is_array())
                for (const json::value& h : (*a)[i].get_array())
                    if (h.is_object())
                        t->GuardaTxtAuto(int(JLeeEntero(h.get_object(), "id")), JLeeTexto(h.get_object(), "trad"));
            e.ilTextosAuto.Add(std::move(t));
        }
    // Files of build 1325 or earlier have these two sections ignored even if they are present.
    if (gArchivo.nBuildFichero > 1325) {
        LeeTextosAuto(doc, "txtaa", e.ilTextosAuto);
        LeeTextosAuto(doc, "pagaa", e.ilPagAuto);
    }
    // The application language is worked out from the first text of the list, and only where the
    // study names none: if that text is "Ok" in a language, it becomes "English". It has to come
    // before the completion below, which uses sIdiomaAuto.
    for (const auto& i : e.ListIdiomas)
        if (i->sIdiomaAuto.isEmpty() && e.ilTextosAuto.Count() > 0)
            i->sIdiomaAuto = IdiomaDeAceptar(e.ilTextosAuto[0]->RetornaTxtAuto(i->nIdioma));
    // Called before the gaps are filled, so it sees the texts of the file and not those added from
    // the application.
    e.BuscarDiferenciasTxtAuto();
    for (const auto& i : e.ListIdiomas) {
        // The try is inside the loop, so a failure in one language does not keep the others from
        // being completed. If the first call throws, the "pag" texts of that language are skipped
        // as well.
        try {
            CompletaTextosIdioma(*i, e.ilTextosAuto, QStringLiteral("txt"));
            CompletaTextosIdioma(*i, e.ilPagAuto, QStringLiteral("pag"));
        } catch (const EErrorArchivo&) {
            // Without the application texts file the missing texts stay empty.
        }
    }
}
