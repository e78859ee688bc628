// The study file: the document frame of TEstudioQue::Guardar and
// TEstudioQue::CargarKRM (text form, order of the sections, header, version
// entries, migrations by build, logs, progress and the load error).
#include "common/Config.h"
#include "editing/NombreMedia.h"
#include "common/Imagenes.h"
#include "model/EstudioActual.h"
#include "common/Globales.h"
#include "persistence/BloquesVariable.h"
#include "model/GlobalesArchivo.h"
#include "model/GlobalesModelo.h"
#include "persistence/LecturaEstudio.h"
#include "checking/ListasColeccion.h"
#include "common/Log.h"
#include "common/FormatoRegional.h"
#include "common/Mensajes.h"
#include "persistence/PendienteSecciones.h"
#include "common/Progreso.h"
#include "persistence/SeccionesEstudio.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "common/Traduccion.h"
#include "model/VersionPrograma.h"
#include "persistence/VersionesArchivo.h"
#include "expr/MemoCompilacion.h"
#include "persistence/AperturaEstudio.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>
#include <boost/json/basic_parser_impl.hpp>
#include <pugixml.hpp>
#include <stdexcept>

namespace {

// A load that cannot go on; the message names the file.
class EErrorCargaEstudio : public std::runtime_error {
public:
    explicit EErrorCargaEstudio(const QString& s) : std::runtime_error(s.toStdString()), sMensaje(s) {}
    QString sMensaje;
};

const QString sCaptionCarga = QStringLiteral("Cargando KRM");

QString CarpetaDe(const QString& sNomFich) { return QFileInfo(sNomFich).absolutePath() + u'/'; }

// The save's collections, freed however the save ends.
class TColeccionesGuardado {
public:
    TColeccionesGuardado()
    {
        CreaListasDependencias();
        CreaListaDestinosBotones();
        CreaListaVarsGPS();
    }
    ~TColeccionesGuardado() { Liberar(); }
    void Liberar()
    {
        if (fLiberadas) return;
        fLiberadas = true;
        LiberaListasDependencias();
        LiberaListaDestinosBotones();
        LiberaListaVarsGPS();
    }

private:
    bool fLiberadas = false;
};

json::object& Cabecera(json::object& doc) { return doc["estudio"].as_object(); }

// 32 upper-case hexadecimal digits in braces; empty when none can be made.
QString NuevoGUID()
{
    const QUuid u = QUuid::createUuid();
    return u.isNull() ? QString() : u.toString(QUuid::WithBraces).toUpper();
}

// The background image named by the study, from the program's templates.
void CopiaFondo(const QString& sFondo, const QString& sCarpeta)
{
    if (!EsNombreArchivoPlano(sFondo) || QFile::exists(sCarpeta + sFondo)) return;
    const QString sOrigen = gComun.sCarpetaPrograma + QStringLiteral("templates/") + sFondo;
    if (QFile::exists(sOrigen)) QFile::copy(sOrigen, sCarpeta + sFondo);
}

void EscribeCabecera(TEstudioQue& e, json::object& doc, int nVersion, const QString& sVersionPrograma)
{
    json::object& h = doc["estudio"].emplace_object();
    h["nom"] = AJson(e.sNomEst);
    if (!sVersionPrograma.isEmpty()) h["version_pelda"] = AJson(sVersionPrograma);
    h["cuotas"] = e.fCuotas ? 1 : 0;
    h["numflujos"] = e.ListFlu.Count();
    h["longx"] = e.longX;
    h["longy"] = e.LongY;
    h["numpags"] = e.ListPag.Count();
    h["maximizatabla"] = 1;
    h["colorpre"] = ColorARGB(e.ColorPre);
    h["colorcampo"] = ColorARGB(e.ColorCmp);
    if (e.fColorCmpTrans) h["colorcampotrans"] = 1;
    h["colorfuente"] = ColorARGB(e.ColorFont);
    h["colorinact"] = ColorARGB(e.ColorPreInac);
    h["colorfondo"] = ColorARGB(e.ColorFondo);
    h["colorfondotrans"] = e.fColorFondoTrans ? 1 : 0;
    h["colorfuente2"] = ColorARGB(e.Fuente.Color);
    h["nmaxinci"] = e.nMaxInci;
    h["nmaxobs"] = e.nMaxObs;
    h["zoom"] = gArchivo.nZoom;
    h["nuevapag"] = e.nNuevaPag;
    if (e.fRutas) h["rutas"] = 1;
    if (e.fEnvioMails) h["enviomail"] = 1;
    if (!e.sFondoImagen.isEmpty()) {
        h["fondo"] = AJson(e.sFondoImagen);
        const std::pair<const char*, int> aFondo[] = {{"fondosize", e.nFondoSize},
                                                      {"fondowidth", e.nFondoWidth},
                                                      {"fondoheight", e.nFondoHeight},
                                                      {"fondoposition", e.nFondoPosition},
                                                      {"fondorepeat", e.nFondoRepeat}};
        for (const auto& [k, n] : aFondo)
            if (n >= 0) h[k] = n;
        CopiaFondo(e.sFondoImagen, gEdicion.sDirEstudio);
    }
    if (!e.sClaseFondo.isEmpty()) h["clasefondo"] = AJson(e.sClaseFondo);
    h["version"] = nVersion;
    h["guid"] = AJson(NuevoGUID());
}

// Fields named after an item table's rows take the table's number; the
// sub-tables feed the search-box flags.
void EnlazaTablasItems(TEstudioQue& e)
{
    for (const auto& t : e.ListTablasItems) {
        const int nSub = t->ilSubtablas.Count();
        for (int r = 1; r <= t->CuentaTextos(); ++r)
            for (int s = 0; s < std::max(nSub, 1); ++s) {
                QString sNom = t->sNomTabla + u'_';
                if (nSub >= 2) sNom += t->ilSubtablas[s]->sNombre + u'_';
                sNom += QString::number(r);
                if (TVariableQue* v = DameVariable(BuscaVariable(sNom))) v->nCuadro = t->nTablaitems;
            }
        for (const auto& s : t->ilSubtablas)
            if (s->nMosCombo == 1) {
                MarcaRasgoEstudio(reComboBusquedaRwd);
                if (s->fEstandar) MarcaRasgoEstudio(reComboBusqueda);
            }
    }
}

json::array VarsRegistro()
{
    json::array a;
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariableQue* v = DameVariable(i);
        a.push_back(json::object{
            {"gen", v->nGenerador}, {"nom", AJson(v->sNomVar)}, {"tip", int(v->Tipo)}, {"ln1", v->nLon1}});
    }
    return a;
}

// The version entries of the legacy file beside the study file; null when
// it is missing or holds none.
json::value VersionesKrx(const QString& sKrx)
{
    if (!QFile::exists(sKrx)) return nullptr;
    QFile f(sKrx);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray bytes = f.readAll();
    pugi::xml_document x;
    if (!x.load_buffer(bytes.constData(), size_t(bytes.size()))) return nullptr;
    const pugi::xpath_node_set nodos = x.select_nodes("/sulvane/cuestionario/versiones/*");
    if (nodos.empty()) return nullptr;
    json::array a;
    for (const pugi::xpath_node& n : nodos) {
        const pugi::xml_node nodo = n.node();
        json::array vars;
        for (const pugi::xml_node& v : nodo.child("variables").children())
            vars.push_back(json::object{{"gen", v.child("generador").text().as_int()},
                                        {"nom", json::string(v.child("nomvar").text().get())},
                                        {"tip", v.child("tipovar").text().as_int()},
                                        {"ln1", v.child("long1").text().as_int()}});
        a.push_back(json::object{{"id", nodo.first_attribute().as_int()},
                                 {"guid", json::string(nodo.child("guid").text().get())},
                                 {"vars", std::move(vars)}});
    }
    return a;
}

size_t HuellaBytes(const QByteArray& bytes) { return qHashBits(bytes.constData(), size_t(bytes.size())); }

// Keeps the version entries of a file whose bytes are these.
void GuardaVersionesArchivo(const QString& sNomFich, const QByteArray& bytes, json::value versiones)
{
    TVersionesArchivo& c = gArchivo.versionesArchivo;
    c.sArchivo = QFileInfo(sNomFich).absoluteFilePath();
    c.nTam = bytes.size();
    c.nHuella = HuellaBytes(bytes);
    c.versiones.emplace(std::move(versiones));   // keeps the storage it comes in
}

// The version entries kept for the file, while its bytes are still those;
// false when none are kept for it.
std::optional<json::value> VersionesGuardadas(const QString& sNomFich)
{
    TVersionesArchivo& c = gArchivo.versionesArchivo;
    if (!c.versiones || c.sArchivo != QFileInfo(sNomFich).absoluteFilePath()) return std::nullopt;
    QByteArray bytes;
    try {
        bytes = LeerArchivoBytes(sNomFich);
    } catch (const EErrorArchivo&) {
        return std::nullopt;
    }
    if (bytes.size() != c.nTam || HuellaBytes(bytes) != c.nHuella) return std::nullopt;
    std::optional<json::value> v = std::move(c.versiones);   // the save keeps its own entries again
    c = TVersionesArchivo{};
    return v;
}

// The handler of a parse that builds only the root object's member
// "versiones" (the last one, as the document parse keeps); every other value
// is checked and dropped.
class TSoloVersiones {
public:
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    using error_code = boost::system::error_code;
    using string_view = json::string_view;

    bool fRaizObjeto = false;
    bool fHay = false;
    json::value versiones;

    bool on_document_begin(error_code&) { return true; }
    bool on_document_end(error_code&) { return true; }
    bool on_array_begin(error_code&) { return Abre(false); }
    bool on_array_end(std::size_t n, error_code&)
    {
        if (fCaptura) pila.push_array(n);
        return Cierra();
    }
    bool on_object_begin(error_code&) { return Abre(true); }
    bool on_object_end(std::size_t n, error_code&)
    {
        if (fCaptura) pila.push_object(n);
        return Cierra();
    }
    bool on_string_part(string_view s, std::size_t, error_code&)
    {
        Empieza();
        if (fCaptura) pila.push_chars(s);
        return true;
    }
    bool on_string(string_view s, std::size_t, error_code&)
    {
        Empieza();
        if (fCaptura) pila.push_string(s);
        return Escalar();
    }
    bool on_key_part(string_view s, std::size_t, error_code&)
    {
        if (fCaptura) pila.push_chars(s);
        else if (nNivel == 1) sClave.append(s.data(), s.size());
        return true;
    }
    bool on_key(string_view s, std::size_t, error_code&)
    {
        if (fCaptura) {
            pila.push_key(s);
        } else if (nNivel == 1) {
            sClave.append(s.data(), s.size());
            fSiguiente = sClave == "versiones";
            sClave.clear();
        }
        return true;
    }
    bool on_number_part(string_view, error_code&) { return true; }
    bool on_int64(std::int64_t i, string_view, error_code&)
    {
        Empieza();
        if (fCaptura) pila.push_int64(i);
        return Escalar();
    }
    bool on_uint64(std::uint64_t u, string_view, error_code&)
    {
        Empieza();
        if (fCaptura) pila.push_uint64(u);
        return Escalar();
    }
    bool on_double(double d, string_view, error_code&)
    {
        Empieza();
        if (fCaptura) pila.push_double(d);
        return Escalar();
    }
    bool on_bool(bool b, error_code&)
    {
        Empieza();
        if (fCaptura) pila.push_bool(b);
        return Escalar();
    }
    bool on_null(error_code&)
    {
        Empieza();
        if (fCaptura) pila.push_null();
        return Escalar();
    }
    bool on_comment_part(string_view, error_code&) { return true; }
    bool on_comment(string_view, error_code&) { return true; }

private:
    // The value of a root member named "versiones" starts the capture.
    void Empieza()
    {
        if (!fSiguiente) return;
        fSiguiente = false;
        fCaptura = true;
        pila.reset();
    }
    bool Abre(bool fObjeto)
    {
        if (nNivel == 0) fRaizObjeto = fObjeto;
        Empieza();
        ++nNivel;
        return true;
    }
    bool Cierra()
    {
        --nNivel;
        if (fCaptura && nNivel == 1) Termina();
        return true;
    }
    // After a scalar: one at the member level ends the capture.
    bool Escalar()
    {
        if (fCaptura && nNivel == 1) Termina();
        return true;
    }
    void Termina()
    {
        fCaptura = false;
        versiones = pila.release();
        fHay = true;
    }

    json::value_stack pila;
    std::string sClave;
    int nNivel = 0;
    bool fSiguiente = false;
    bool fCaptura = false;
};

}   // namespace

std::optional<json::value> VersionesDeTexto(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (uchar(c) >= 0x80) {
            // Latin-1 text: read as the document parse reads it.
            json::value anterior;
            if (!JsonDeBytes(bytes, anterior) || !anterior.is_object()) return std::nullopt;
            json::value* v = anterior.get_object().if_contains("versiones");
            return v ? std::move(*v) : json::value(nullptr);
        }
    json::parse_options opt;
    opt.max_depth = 1000;
    json::basic_parser<TSoloVersiones> p(opt);
    boost::system::error_code ec;
    const size_t nLeidos = p.write_some(false, bytes.constData(), size_t(bytes.size()), ec);
    if (ec || !p.done() || nLeidos != size_t(bytes.size()) || !p.handler().fRaizObjeto) return std::nullopt;
    return p.handler().fHay ? std::move(p.handler().versiones) : json::value(nullptr);
}

namespace {

// The earlier version entries: from the study file being replaced (version
// above 3.5) or from the legacy file (below 3.5); null when there are none.
json::value VersionesAnteriores(const TEstudioQue& e, const QString& sNomFich)
{
    if (e.flimpversiones) return nullptr;
    const double dVersion = NumeroDeVersion(e.version_pelda);
    if (dVersion > 3.5 && QFile::exists(sNomFich)) {
        if (std::optional<json::value> v = VersionesGuardadas(sNomFich)) return std::move(*v);
        try {
            std::optional<json::value> v = VersionesDeTexto(LeerArchivoBytes(sNomFich));
            return v ? std::move(*v) : json::value(nullptr);
        } catch (const EErrorArchivo&) {
            return nullptr;
        }
    }
    if (dVersion < 3.5) return VersionesKrx(sNomFich.left(sNomFich.size() - 4) + QStringLiteral(".krx"));
    return nullptr;
}

// The "versiones" of the file: doc holds its place, the text is written from
// the value returned (kept entries stay in their own storage, not copied).
json::value EscribeVersiones(TEstudioQue& e, json::object& doc, const QString& sNomFich)
{
    LogEstudio(QStringLiteral("Guarda versiones"));
    json::value anteriores = VersionesAnteriores(e, sNomFich);
    doc["versiones"] = nullptr;
    const TVersiones* ultima = e.ListVersiones.IsEmpty() ? nullptr : e.ListVersiones.Last();
    if (e.fImportando) {
        LogEstudio(QStringLiteral("Importado"));
        if (ultima) {
            Cabecera(doc)["version"] = ultima->version;
            Cabecera(doc)["guid"] = AJson(ultima->guid);
        }
        return anteriores;
    }
    LogEstudio(QStringLiteral("No importado"));
    if (anteriores.is_object()) anteriores = json::array{anteriores};
    const bool fSinAnteriores = !anteriores.is_array() || e.flimpversiones;
    const int n = fSinAnteriores ? 1 : (ultima ? ultima->version + 1 : 1);
    const json::object& h = Cabecera(doc);
    const QString sGuid = JLeeTexto(h, "guid");
    json::value versiones = fSinAnteriores ? json::value(json::array()) : std::move(anteriores);
    versiones.get_array().push_back(json::object{{"id", n}, {"guid", AJson(sGuid)}, {"vars", VarsRegistro()}});
    auto v = std::make_unique<TVersiones>();
    v->version = n;
    v->guid = sGuid;
    e.ListVersiones.Add(std::move(v));
    e.version_pelda = JLeeTexto(Cabecera(doc), "version_pelda");
    return versiones;
}

void EscribeRasgos(json::object& doc)
{
    json::object& h = Cabecera(doc);
    if (gArchivo.fIdentif) h["identif"] = 1;
    if (gListas.slExisteImei && !gListas.slExisteImei->isEmpty()) MarcaRasgoEstudio(reImei);
    for (int r = 0; r < nNumRasgosEstudio; ++r)
        if (gArchivo.aRasgos[size_t(r)]) h[ClaveRasgoEstudio(TRasgoEstudio(r))] = 1;
}

// A section as an object or array: nullptr when absent; another type ends the load.
const json::value* Seccion(const json::object& doc, std::string_view k, json::kind tipo)
{
    const json::value* v = doc.if_contains(k);
    if (!v || v->is_null()) return nullptr;
    if (v->kind() != tipo)
        throw EErrorCargaEstudio(QStringLiteral("La sección \"%1\" no tiene el tipo esperado")
                                     .arg(QString::fromLatin1(k.data(), qsizetype(k.size()))));
    return v;
}

void LeeCabecera(TEstudioQue& e, const json::object& h)
{
    auto entero = [&](std::string_view k) { return int(JLeeEntero(h, k)); };
    auto enteroSi = [&](std::string_view k, int& n) {
        if (JTiene(h, k)) n = entero(k);
    };
    LogEstudio(QStringLiteral("Carga opc estudio"));
    e.sNomEst = JLeeTexto(h, "nom");
    const QString sVersion = JLeeTexto(h, "version_pelda");
    if (gComun.fLogActivo) {
        LogEstudio(QStringLiteral("separator ") + FormatoRegional().DecimalSeparator);
        LogEstudio(sVersion);
    }
    const int nBuild = BuildDeVersion(sVersion);
    if (nBuild < 0)
        throw EErrorCargaEstudio(QStringLiteral("La versión del fichero (\"%1\") no es válida").arg(sVersion));
    e.version_pelda = sVersion;
    gArchivo.nBuildFichero = nBuild;
    e.fCuotas = entero("cuotas") == 1;
    e.longX = entero("longx");
    e.LongY = entero("longy");
    e.ColorPre = entero("colorpre");
    e.ColorCmp = entero("colorcampo");
    e.fColorCmpTrans = JTiene(h, "colorcampotrans");
    e.ColorFont = entero("colorfuente");
    e.ColorPreInac = entero("colorinact");
    e.ColorFondo = entero("colorfondo");
    e.fColorFondoTrans = entero("colorfondotrans") == 1;
    e.Fuente.Color = entero("colorfuente2");
    e.nMaxInci = entero("nmaxinci");
    enteroSi("nmaxobs", e.nMaxObs);
    gArchivo.nZoom = JTiene(h, "zoom") ? entero("zoom") : 6;
    enteroSi("nuevapag", e.nNuevaPag);
    e.fRutas = JTiene(h, "rutas") && entero("rutas") == 1;
    e.fEnvioMails = JTiene(h, "enviomail") && entero("enviomail") == 1;
    if (JTiene(h, "fondo")) {
        e.sFondoImagen = JLeeTexto(h, "fondo");
        AceptaNombreMedia(e.sFondoImagen);
        enteroSi("fondosize", e.nFondoSize);
        enteroSi("fondowidth", e.nFondoWidth);
        enteroSi("fondoheight", e.nFondoHeight);
        enteroSi("fondoposition", e.nFondoPosition);
        enteroSi("fondorepeat", e.nFondoRepeat);
    } else {
        e.sFondoImagen.clear();
    }
    if (JTiene(h, "clasefondo")) e.sClaseFondo = JLeeTexto(h, "clasefondo");
    enteroSi("genvar", gModelo.nMaxGenVar);
}

void LeeVersiones(TEstudioQue& e, const json::object& doc)
{
    const json::value* v = doc.if_contains("versiones");
    if (!v || !(v->is_array() || v->is_object())) return;
    auto nueva = std::make_unique<TVersiones>();
    const json::object* ultima = nullptr;
    if (v->is_object())
        ultima = &v->get_object();
    else if (!v->get_array().empty() && v->get_array().back().is_object())
        ultima = &v->get_array().back().get_object();
    if (ultima) {
        nueva->guid = JLeeTexto(*ultima, "guid");
        nueva->version = int(JLeeEntero(*ultima, "id"));
    }
    e.ListVersiones.Add(std::move(nueva));
}

// Writes the tables (none: no tablas.json) and then the study. The tables
// of the study file being replaced are set aside (tablas.json.anterior, or
// the next free tablas.json.anterior<N>) until the study is written; a
// failure gives them back. A set-aside file goes only once a complete new
// study replaced it. Raises EErrorArchivo.
void EscribirEstudioYTablas(const QString& sNomFich, const QByteArray& texto, const QByteArray& tablas)
{
    const QString sTablas = QFileInfo(sNomFich).absolutePath() + QStringLiteral("/tablas.json");
    const QStringList apartadas = TablasApartadas(sTablas);
    // A save that did not end may have left the study's own tables set
    // aside already: then tablas.json is not the study's, and is replaced.
    const bool fSuyasApartadas = apartadas.contains(ArchivoTablasDelEstudio(sNomFich));
    QString sApartada;
    if (QFile::exists(sTablas)) {
        if (!fSuyasApartadas) {
            sApartada = NombreParaApartarTablas(sTablas);
            if (!QFile::rename(sTablas, sApartada))
                throw EErrorArchivo(Tr("No se puede escribir el archivo %1").arg(sApartada), sApartada);
        } else if (tablas.isEmpty() && !QFile::remove(sTablas)) {
            throw EErrorArchivo(Tr("No se ha podido borrar %s").replace(QLatin1String("%s"), sTablas), sTablas);
        }
    }
    try {
        if (!tablas.isEmpty()) EscribirArchivoBytes(tablas, sTablas);
        EscribirArchivoBytes(texto, sNomFich);
    } catch (const EErrorArchivo&) {
        if (!sApartada.isEmpty()) {
            QFile::remove(sTablas);
            QFile::rename(sApartada, sTablas);
        }
        throw;
    }
    if (!sApartada.isEmpty()) QFile::remove(sApartada);
    // Those of earlier saves: replaced by the new tables, or by the study
    // that was opened with them.
    if (!tablas.isEmpty() || fSuyasApartadas)
        for (const QString& s : apartadas) QFile::remove(s);
}

// The part of the load that may fail; the caller reports the failure.
void CargaDocumento(TEstudioQue& e, const QString& sNomFich)
{
    const QString sCarpeta = gEdicion.sDirEstudio;
    TDocumentoJson documento;
    TLecturaEstudio lectura;
    QString sError;
    QByteArray bytes = LeerArchivoBytes(sNomFich);
    // By parts where the file is of the usual form; else read whole, which
    // also gives the reason of a file that is not valid.
    const bool fPorPartes = LecturaPorPartesPermitida() && lectura.Preparar(bytes);
    MarcaCargaPorPartes(fPorPartes);
    if (!fPorPartes && !JsonDeBytes(bytes, documento, &sError)) throw EErrorCargaEstudio(sError);
    const json::value& raiz = fPorPartes ? lectura.Raiz() : documento.Raiz();
    if (!raiz.is_object()) throw EErrorCargaEstudio(QStringLiteral("no es un objeto JSON"));
    const json::object& doc = raiz.get_object();
    static const json::object vacio;
    const json::value* h = Seccion(doc, "estudio", json::kind::object);

    // The tables whose stamp the header keeps: a save that did not end may
    // have left later ones in tablas.json.
    QString sAvisoTablas;
    {
        const json::value* v = h ? h->get_object().if_contains("tablashuella") : nullptr;
        const QString sHuella = v && v->is_string() ? AQString(v->get_string()) : QString();
        const QString sTablas = ArchivoTablasDelEstudio(sNomFich, v && v->is_string() ? &sHuella : nullptr, &sAvisoTablas);
        if (!sTablas.isEmpty() && !CargarTablasAux(e, sCarpeta, sError, nullptr, sTablas))
            throw EErrorCargaEstudio(QStringLiteral("%1: %2").arg(sTablas, sError));
    }
    {
        const json::value* v = doc.if_contains("versiones");
        // One copy in an arena of its own: no allocation per entry, freed at once.
        GuardaVersionesArchivo(sNomFich, bytes,
                               v ? json::value(*v, json::make_shared_resource<json::monotonic_resource>())
                                 : json::value(nullptr));
    }
    bytes = QByteArray();   // the sections are read from the parsed values
    e.Fuente.Style = 0;
    const QFileInfo fi(sNomFich);
    const QString sNombre = fi.fileName();
    const int nExt = fi.suffix().isEmpty() ? -1 : sNombre.indexOf(u'.' + fi.suffix());
    e.sCodigo = nExt < 0 ? sNombre : sNombre.left(nExt);

    LeeCabecera(e, h ? h->get_object() : vacio);
    if (!sAvisoTablas.isEmpty()) e.slErrores << sAvisoTablas;

    LogEstudio(QStringLiteral("Carga config"));
    const json::value* cfg = Seccion(doc, "config", json::kind::object);
    if (!cfg) throw EErrorCargaEstudio(QStringLiteral("Falta la sección \"config\""));
    e.CargarConfig(cfg->get_object());
    if (!Seccion(doc, "idiomas", json::kind::array))
        throw EErrorCargaEstudio(QStringLiteral("Falta la sección \"idiomas\""));
    e.CargarIdiomas(doc);
    CargarSeccionCuotas(e, doc);
    CargarSeccionesMacros(e, doc);
    CargarJerarquias(e, doc);
    e.fConEntidades = doc.contains("entidades");
    if (fPorPartes) {
        if (lectura.TienePaginas()) {
            ProgresoActualizar(sCaptionCarga, int(lectura.NumPaginas()));
            CargarPaginasPorPartes(e, lectura);
        }
        lectura.Liberar();   // the pages were the last read from the text
    } else {
        if (const json::value* p = Seccion(doc, "paginas", json::kind::array))
            ProgresoActualizar(sCaptionCarga, int(p->get_array().size()));
        CargarSeccionPaginas(e, doc);
    }
    CargarSeccionArbol(e, doc);
    CargarCuotasCompletasYOcultas(e, doc);
    CargarSeccionGrupos(e, doc);
    CargarSeccionListasGrupos(e, doc);
    CargarSeccionFiltrosEntrev(e, doc);
    CargarSeccionFlujos(e, doc);
    CargarSeccionConjuntosCod(e, doc);
    CargarSeccionAcciones(e, doc);
    CargarSeccionEntidades(e, doc);
    CargarSeccionValidacion(e, doc);
    CargarSeccionSelInd(e, doc);
    CargarTextosAutoEstudio(e, doc);
    CargarSeccionEncabezado(e, doc);
    CargarSeccionPie(e, doc);
    CargarSeccionCamposId(e, doc);
    EnlazaCodigosPendientes();
    LeeVersiones(e, doc);
}

}   // namespace

bool TEstudioQue::Guardar(const QString& sNomFich)
{
    sErrorCarga.clear();
    const QString sCarpeta = CarpetaDe(sNomFich);
    TColeccionesGuardado colecciones;
    gModelo.fUsaGPS = false;
    gArchivo.aRasgos = {};
    gArchivo.fIdentif = false;
    slListaVarsRota.clear();
    IniciaLogEstudio(sCarpeta, QStringLiteral("guarda.log"), QStringLiteral("Comienza el guardado"));

    if (TVariableQue* r = DameVariable(BuscaVariable(QStringLiteral("REGISTRO"))); r && r->nTamCamGra == 5) {
        r->nTamCamGra = 9;
        r->nLon1 = 9;
    }
    gEdicion.sDirEstudioAnt = gEdicion.sDirEstudio;
    PonCarpetaEstudio(sCarpeta);
    sFichero = sNomFich;

    const bool fExistia = QFile::exists(sNomFich);
    int nVersion = 1;
    if (!flimpversiones && fExistia && !ListVersiones.IsEmpty()) nVersion = ListVersiones.Last()->version + 1;

    // The blocks and the flow share one compile of each condition.
    const TSesionCompilacion sesion;
    // The earlier file, and a margin, is the size to expect.
    const qsizetype nAnterior = fExistia ? qsizetype(QFileInfo(sNomFich).size()) : 0;
    // doc holds the header (written last, into its place) and the sections of
    // the step under way; each step's sections are written and freed after it.
    TTextoJsonPorPartes texto(nAnterior + nAnterior / 8 + 4096);
    json::object doc;
    EscribeCabecera(*this, doc, nVersion, VersionPrograma());
    if (!slErrores.isEmpty()) {
        json::array& errores = doc["errores"].emplace_array();
        for (const QString& s : slErrores) errores.push_back(json::object{{"des", AJson(s)}});
    }
    LogEstudio(QStringLiteral("Guarda config"));
    GuardarConfig(doc);
    EnlazaTablasItems(*this);
    GuardarIdiomas(doc);
    GuardarSeccionesCuotas(*this, doc);

    GuardarSeccionesArbolGrupos(*this, doc);
    GuardarSeccionesEncabezadoPie(*this, doc);
    GuardarSeccionesFlujosAcciones(*this, doc);
    GuardarSeccionEntidades(*this, doc);
    GuardarSeccionValidacion(*this, doc);
    GuardarSeccionSelInd(*this, doc);
    GuardarSeccionCamposId(*this, doc);
    texto.Vuelca(doc);
    GuardarSeccionPaginas(*this, texto);
    GuardarSeccionesMacros(*this, doc);
    texto.Vuelca(doc);
    Cabecera(doc)["genvar"] = gModelo.nMaxGenVar;

    if (!slErrores.isEmpty() || !slWarnings.isEmpty()) {
        MostrarAvisosCarga(slErrores + slWarnings);
        const int nRes = MostrarMensajeSiNo(
            Tr("Se han localizado los siguientes avisos en el proceso de guardado de cuestionario que impiden una "
               "ejecución correcta del flujo del mismo.") +
                Tr("Verifique el flujo correcto del mismo.") + Tr("¿Desea guardar el cuestionario de todas formas?"),
            Tr("Guardar KRM"));
        if (nRes != nResSi) return false;
    }

    GuardarUsosExpresiones(*this, doc);
    if (gListas.slDestinosBotones && !gListas.slDestinosBotones->isEmpty()) {
        LogEstudio(QStringLiteral("Guarda navegador a var"));
        doc["varsnav"] = JSONVarsNav();
    }
    GuardarVarsGPS(*this, doc);
    Cabecera(doc)["gps"] = gModelo.fUsaGPS ? 1 : 0;
    LiberaListaVarsGPS();
    if (gComun.fLogActivo) {
        LogEstudio(version_pelda);
        LogEstudio(version_pelda.left(3).replace(u'.', u','));
    }
    const int nVersionesAntes = ListVersiones.Count();
    const QString sVersionAntes = version_pelda;
    json::value versiones = EscribeVersiones(*this, doc, sNomFich);
    EscribeRasgos(doc);
    GuardarTextosAutoEstudio(*this, doc);
    texto.Vuelca(doc, "versiones", &versiones);

    {
        json::object flujo;
        CrearFlujo(flujo, true);
        for (const char* k : {"codvars", "varenlazadas", "codcomp", "condiciones", "varsrota"})
            if (const json::value* v = flujo.if_contains(k)) texto.Miembro(k, *v);
        static const json::value nulo;
        const json::value* f = flujo.if_contains("flujo");
        texto.Miembro("flujo", f ? *f : nulo);   // written from where it is, not copied
    }
    GuardarJerarquias(*this, doc);
    texto.Vuelca(doc);
    LogEstudio(QStringLiteral("Elimina slEspeciales"));
    colecciones.Liberar();
    LogEstudio(QStringLiteral("Fin guardado"));

    // Each file is replaced whole or not at all. Both texts are made first;
    // the tables of the study file on disk stay as tablas.json.anterior until
    // the new study (holding the stamp of the new tables) is in place, so a
    // load finds the tables of whichever study file a crash leaves.
    // A failure leaves the study as it was before this save's version entry.
    QString sError;
    QByteArray tablas;
    if (TextoTablasAux(*this, tablas, sError)) {
        Cabecera(doc)["tablashuella"] = AJson(tablas.isEmpty() ? QString() : HuellaTablas(tablas));
        try {
            const QByteArray bytes = texto.Termina(doc);
            EscribirEstudioYTablas(sNomFich, bytes, tablas);
            GuardaVersionesArchivo(sNomFich, bytes, std::move(versiones));
        } catch (const EErrorArchivo& ex) {
            sError = ex.Mensaje();
        }
    } else if (sError.isEmpty()) {
        sError = Tr("No se puede escribir el archivo %1").arg(sCarpeta + QStringLiteral("tablas.json"));
    }
    if (!sError.isEmpty()) {
        while (ListVersiones.Count() > nVersionesAntes) ListVersiones.Delete(ListVersiones.Count() - 1);
        version_pelda = sVersionAntes;
        sErrorCarga = sError;
        MostrarMensajeError(sError, Tr("Guardar KRM"));
        return false;
    }
    flimpversiones = false;
    slListaVarsRota.clear();
    return true;
}

bool TEstudioQue::Cargar(const QString&, bool) { return false; }

bool TEstudioQue::CargarKRM(const QString& sNomFich)
{
    const QString sCarpeta = CarpetaDe(sNomFich);
    sErrorCarga.clear();
    fCargando = true;
    IniciaLogEstudio(sCarpeta, QStringLiteral("carga.log"), QStringLiteral("Comienza la lectura"));
    // The readers see the new folder; a failed load gives the old one back.
    const QString sDirAnterior = gEdicion.sDirEstudio;
    PonCarpetaEstudio(sCarpeta);
    gModelo.nMaxGenVar = -1;
    gModelo.nSigGenPag = 1;

    QString sError;
    TomaAvisosEnteros();   // only this load's
    TomaNombresMediaRehusados();
    const TSesionIndiceMedios indiceMedios;
    try {
        ProgresoMostrar(sCaptionCarga, 0);
        ProgresoActivarMen(Tr("Abriendo fichero"));
        CargaDocumento(*this, sNomFich);
    } catch (const EErrorCargaEstudio& ex) {
        sError = sNomFich + QStringLiteral(": ") + ex.sMensaje;
    } catch (const EErrorArchivo& ex) {
        sError = ex.Mensaje();
    } catch (const std::exception& ex) {
        sError = sNomFich + QStringLiteral(": ") + QString::fromUtf8(ex.what());
    }
    if (!sError.isEmpty()) {
        ProgresoCerrar();
        MostrarMensajeAviso(Tr("Ha habido un error al cargar el estudio") + u'\r' + sError, Tr("Cargando KRM"));
        fCargando = false;
        PonCarpetaEstudio(sDirAnterior);
        ReemplazaEstudioFallido(this);   // frees this study
        return false;
    }

    ProgresoCerrar();
    slErrores += TomaAvisosEnteros();
    for (const QString& s : TomaNombresMediaRehusados()) slErrores << AvisoNombreMediaRehusado(s);
    sFichero = sNomFich;
    if (gArchivo.nBuildFichero <= 1527)
        MostrarMensajeInfo(Tr("CSS: Los nombres de los estilos han sido actualizados"), Tr("Actualizar"));
    fModificado = false;
    gArchivo.nBuildFichero = 9000;
    LogEstudio(QStringLiteral("fin cargar"));
    fCargando = false;
    return true;
}
