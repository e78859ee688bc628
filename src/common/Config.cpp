/*
 * Reads and rewrites the settings document, and builds a first one from the legacy ini file. Reads
 * and changes start at leerArchivo, which tells a missing, a damaged and a valid file apart;
 * leerParaConsulta and modificar turn that result into an exception, a message or a document.
 * Writes end in guardar, which puts out the whole document. CargarConfigRutas creates the file
 * when it is missing and then fills the paths and the port in gComun. The flag
 * gComun.fAvisoConfigDanada is shared by the reads, so that a damaged file is not reported on each
 * of them.
 */
#include "common/Config.h"

#include "common/EstilosTexto.h"
#include "common/Globales.h"
#include "common/Ini.h"
#include "common/Log.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace {
// Danada covers text that does not parse and also valid JSON whose root is not an object, such as
// an array. A file that exists but cannot be opened is none of the three: it leaves leerArchivo as
// an exception.
enum class TLectura { Ausente, Danada, Valida };

std::string clave(const QString& s) { return s.toStdString(); }

QString tituloConfig() { return Tr("Configuración"); }

// Raises EErrorArchivo only when the file exists but cannot be opened.
TLectura leerArchivo(json::object& doc)
{
    // Emptied first, so that the caller holds an empty object, not old content, whenever the
    // result is not Valida.
    doc = json::object();
    const QString sRuta = RutaConfig();
    if (!QFileInfo::exists(sRuta)) return TLectura::Ausente;
    json::value v;
    if (!JsonDeBytes(LeerArchivoBytes(sRuta), v) || !v.is_object()) return TLectura::Danada;
    doc = std::move(v.get_object());
    return TLectura::Valida;
}

// The flag is set before the message is shown, so a read made while the message is still up does
// not raise a second one. leerParaConsulta clears it on the next valid read, and a file damaged
// again later is then reported again.
void avisarLecturaDanada()
{
    if (gComun.fAvisoConfigDanada) return;
    gComun.fAvisoConfigDanada = true;
    MostrarMensajeAviso(Tr("El archivo de configuración %1 no es un JSON válido. "
                           "Se usarán los valores por defecto hasta que se corrija.")
                            .arg(QDir::toNativeSeparators(RutaConfig())),
                        tituloConfig());
}

// Not held back by the flag of the read warning: each refused write tells the user, because that
// change has not been saved.
void avisarEscrituraRechazada()
{
    MostrarMensajeAviso(Tr("El archivo de configuración %1 no es un JSON válido y no se ha modificado. "
                           "Corríjalo o bórrelo para que el programa cree uno nuevo.")
                            .arg(QDir::toNativeSeparators(RutaConfig())),
                        tituloConfig());
}

EErrorArchivo errorFalta()
{
    return EErrorArchivo(Tr("No se puede abrir el archivo %1").arg(RutaConfig()), RutaConfig());
}

// The document for a read: a broken file is said once and reads empty.
json::object leerParaConsulta(bool fExigir)
{
    // A missing file raises only when fExigir is set; otherwise it reads as empty. A damaged file
    // reads as empty in both cases, so callers cannot tell it from a file without settings.
    json::object doc;
    switch (leerArchivo(doc)) {
    case TLectura::Ausente:
        if (fExigir) throw errorFalta();
        break;
    case TLectura::Danada: avisarLecturaDanada(); break;
    case TLectura::Valida: gComun.fAvisoConfigDanada = false; break;
    }
    return doc;
}

// Also swallows the exception for a file that exists but cannot be opened, so that case reads as
// empty too, with no message.
json::object leerSiExiste()
{
    try {
        return leerParaConsulta(false);
    } catch (const EErrorArchivo&) {
        return json::object();
    }
}

void guardar(const json::object& doc) { EscribirArchivoBytes(JsonATextoAscii(doc, true), RutaConfig()); }

// Read, change, write whole; a broken file is left as it is.
bool modificar(const std::function<void(json::object&)>& cambio)
{
    // The file is read again for each change, so keys that this change does not touch are written
    // back as they are on disk now.
    json::object doc;
    switch (leerArchivo(doc)) {
    case TLectura::Ausente: throw errorFalta();
    case TLectura::Danada: avisarEscrituraRechazada(); return false;
    case TLectura::Valida: break;
    }
    // guardar runs only after cambio has returned; an exception thrown by cambio leaves the file
    // untouched.
    cambio(doc);
    guardar(doc);
    return true;
}

// The section as an object, created (or replacing a non-object) when needed.
json::object& seccion(json::object& doc, std::string_view sNombre)
{
    // The [] operator adds a null value for a missing key, which the next line turns into an
    // object. The returned reference points into doc and can be invalidated when another key is
    // added to doc, so finish with one section before asking for the next.
    json::value& v = doc[sNombre];
    if (!v.is_object()) v = json::object();
    return v.get_object();
}

bool guardarRecientes(const QStringList& slFicheros, const QStringList& slDescrip)
{
    return modificar([&](json::object& doc) {
        json::object& sec = seccion(doc, "archivos");
        // All twelve slots are written each time, so entries of a longer earlier list do not
        // survive: with three files, archivo4 to archivo12 become empty. Entries after the twelfth
        // are ignored.
        for (int n = 1; n <= 12; ++n) {
            sec[clave(QStringLiteral("archivo%1").arg(n))] = AJson(slFicheros.value(n - 1));
            sec[clave(QStringLiteral("descrip%1").arg(n))] = AJson(slDescrip.value(n - 1));
        }
    });
}

// --- default file -----------------------------------------------------------

// A whole number as the legacy file held it (decimal or $hex); 0 otherwise.
qint64 numeroIni(const TArchivoIni& ini, const QString& sSeccion, const char* sClave)
{
    // Styles without alignment or position keys carry a null key, which counts as 0.
    if (!sClave) return 0;
    const QString s = ini.Leer(sSeccion, QLatin1String(sClave)).trimmed();
    bool ok = false;
    if (s.startsWith(QLatin1Char('$')) || s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        // Read as unsigned and then reinterpreted, because a stored colour may use the top bit:
        // $80000005 gives -2147483643. A signed parse would reject it and yield 0.
        const quint32 n = s.mid(s.startsWith(QLatin1Char('$')) ? 1 : 2).toUInt(&ok, 16);
        return ok ? qint32(n) : 0;
    }
    const qint32 n = s.toInt(&ok);
    return ok ? n : 0;
}

// One row tells estiloDeIni which ini section and keys feed a style. Null key names mean that the
// legacy file has no such setting.
struct TEstiloIni {
    const char* sNombre;
    int nId;
    const char* sSeccion;
    const char *sFuente, *sTam, *sColor, *sLetras, *sAlin, *sPosX, *sPosY, *sLongX, *sLongY;
};

// The ids run from 1 to 9 across the three tables; a new row needs an unused one.
constexpr TEstiloIni estilosPregunta[] = {
    {"Estilo 1", 1, "Pregunta", "NomFont", "TamFont", "ColFont", "StiFont", "LibreAlin", "LibrePosX", "LibrePosY",
     "LibreLongX", "LibreLongY"},
    {"Estilo 2", 2, "Pregunta", "ClaveNomFont", "ClaveTamFont", "ClaveColFont", "ClaveStiFont", "ClaveAlin",
     "ClavePosX", "ClavePosY", "ClaveLongX", "ClaveLongY"},
    {"Estilo 3", 3, "Pregunta", "PregNomFont", "PregTamFont", "PregColFont", "PregStiFont", "PregAlin", "PregPosX",
     "PregPosY", "PregLongX", "PregLongY"},
    {"Estilo 4", 4, "Pregunta", "InstNomFont", "InstTamFont", "InstColFont", "InstStiFont", "InstAlin", "InstPosX",
     "InstPosY", "InstLongX", "InstLongY"},
    {"Estilo 5", 5, "Pregunta", "TipResNomFont", "TipResTamFont", "TipResColFont", "TipResStiFont", "TipResAlin",
     "TipResPosX", "TipResPosY", "TipResLongX", "TipResLongY"},
};
// documentoDefecto writes these three names again as estilopregunta, estilofil and estilocol.
// Change them in both places, or the references point to no style.
constexpr TEstiloIni estilosTablas[] = {
    {"Pregunta tabla items", 6, "TablasItems", "prenomfont", "pretamfont", "precolfont", "prestifont", nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {"Filas tabla items", 7, "TablasItems", "filnomfont", "filtamfont", "filcolfont", "filstifont", nullptr, nullptr,
     nullptr, nullptr, nullptr},
    {"Columnas tabla items", 8, "TablasItems", "colnomfont", "coltamfont", "colcolfont", "colstifont", nullptr,
     nullptr, nullptr, nullptr, nullptr},
};
constexpr TEstiloIni estiloVariables = {"Texto de las variables", 9, "Cuestionario", "fontcode", "tamfontcode",
                                        "colfontcode", "estilofontcode", nullptr, nullptr, nullptr, nullptr, nullptr};

json::object estiloDeIni(const TArchivoIni& ini, const TEstiloIni& e)
{
    const QString sec = QLatin1String(e.sSeccion);
    // The font style is a set of capital letters in any order: "BS" sets negrita and sub, and
    // leaves cursiva and tachado false.
    const QString letras = ini.Leer(sec, QLatin1String(e.sLetras));
    auto num = [&](const char* k) { return numeroIni(ini, sec, k); };
    json::object o;
    o["id"] = e.nId;
    o["nombre"] = e.sNombre;
    // The legacy file names one font; the settings hold a CSS family list. "Tahoma" becomes
    // "Tahoma, Geneva, sans-serif", and an empty name takes the first entry of the list.
    o["name"] = AJson(RetornaFamiliaFuente(ini.Leer(sec, QLatin1String(e.sFuente))));
    o["size"] = num(e.sTam);
    o["color"] = num(e.sColor);
    o["negrita"] = letras.contains(QLatin1Char('B'));
    o["cursiva"] = letras.contains(QLatin1Char('C'));
    o["sub"] = letras.contains(QLatin1Char('S'));
    o["tachado"] = letras.contains(QLatin1Char('T'));
    o["sobre"] = false;
    o["fondo"] = false;
    o["alinea"] = num(e.sAlin);
    o["mayus"] = 0;
    o["colorfondo"] = 0;
    o["opacidad"] = 1000;
    for (const char* k : {"fondotop", "fondobottom", "fondoright", "fondoleft"}) o[k] = 0;
    o["borde"] = false;
    for (const char* k : {"grosortop", "grosorbottom", "grosorright", "grosorleft", "colortop", "colorbottom",
                          "colorright", "colorleft", "margtop", "margbottom", "margright", "margleft", "padtop",
                          "padbottom", "padright", "padleft"})
        o[k] = 0;
    o["posx"] = num(e.sPosX);
    o["posy"] = num(e.sPosY);
    o["longx"] = num(e.sLongX);
    o["longy"] = num(e.sLongY);
    return o;
}

// Values stay JSON strings even when they look like numbers, unlike the numeric fields of
// estiloDeIni. The same key name is used in the ini file and in the section.
void copiarTextos(const TArchivoIni& ini, const char* sSeccionIni, json::object& sec,
                  std::initializer_list<const char*> claves)
{
    for (const char* k : claves) sec[k] = AJson(ini.Leer(QLatin1String(sSeccionIni), QLatin1String(k)));
}

void ponerVisualizacion(json::object& cu)
{
    cu["estilo"] = "ESTANDAR";
    cu["resolucion"] = 0;
    cu["transicion"] = "";
}

// Each legacy section is carried over only when the ini file has it. With an empty ini the result
// is just an empty "estilos" array and a "cuestionario" section with its fixed values.
json::object documentoDefecto(const TArchivoIni& ini)
{
    json::object doc;
    // Collected apart from doc, since three different sections add to it; it is moved in once the
    // last of them has been handled.
    json::array estilos;
    if (ini.SeccionExiste(QStringLiteral("Pregunta"))) {
        json::object& sec = seccion(doc, "pregunta");
        for (const TEstiloIni& e : estilosPregunta) estilos.push_back(estiloDeIni(ini, e));
        sec["estilocampo"] = "Texto de las variables";
        sec["porcentaje"] = AJson(ini.Leer(QStringLiteral("Pregunta"), QStringLiteral("Porcentaje")));
    }
    if (ini.SeccionExiste(QStringLiteral("Respuesta")))
        copiarTextos(ini, "Respuesta", seccion(doc, "respuesta"),
                     {"tipcamp1", "camp1posx", "camp1posy", "camp1longx", "camp1longy", "tipcamp2", "camp2posx",
                      "camp2posy", "camp2longx", "camp2longy", "tipcamp3"});
    if (ini.SeccionExiste(QStringLiteral("Campo")))
        copiarTextos(ini, "Campo", seccion(doc, "campo"),
                     {"catmet", "catsubmet", "mulmet", "mulsubmet", "nummetmet", "nummetsubmet", "numordmet",
                      "numordsubmet", "alfmet", "alfsubmet"});
    if (ini.SeccionExiste(QStringLiteral("DataBase"))) {
        json::object& sec = seccion(doc, "database");
        copiarTextos(ini, "DataBase", sec, {"pathestudios", "url"});
        // The stored text is a dot and two backslashes. With the program folder C:/prog/,
        // RutaAbsolutaPrograma turns it into C:/prog/.// and then into C:/prog/, the program
        // folder itself.
        sec["pathhtml"] = ".\\\\";
        sec["portsocket"] = 7000;
        sec["portserver"] = 7051;
    }
    if (ini.SeccionExiste(QStringLiteral("Idiomas"))) copiarTextos(ini, "Idiomas", seccion(doc, "idiomas"), {"idioma"});
    if (ini.SeccionExiste(QStringLiteral("TablasItems"))) {
        json::object& sec = seccion(doc, "tablasitems");
        for (const TEstiloIni& e : estilosTablas) estilos.push_back(estiloDeIni(ini, e));
        sec["estilofil"] = "Filas tabla items";
        sec["estilocol"] = "Columnas tabla items";
        sec["estilopregunta"] = "Pregunta tabla items";
        copiarTextos(ini, "TablasItems", sec, {"colorinterlineado"});
    }
    if (ini.SeccionExiste(QStringLiteral("Cuestionario"))) {
        json::object& sec = seccion(doc, "cuestionario");
        copiarTextos(ini, "Cuestionario", sec,
                     {"longx", "longy", "colpregactiva", "colcampoactiva", "colpreginactiva", "colfondo", "plantilla"});
        estilos.push_back(estiloDeIni(ini, estiloVariables));
        ponerVisualizacion(sec);
    }
    doc["estilos"] = std::move(estilos);
    // Outside the section test, so that these values are present without a legacy section too. An
    // existing section is reused and keeps the texts copied above. The reference cu must not be
    // used after "archivos" is added below.
    json::object& cu = seccion(doc, "cuestionario");
    ponerVisualizacion(cu);
    cu["ajustar"] = 0;
    cu["chkajustar"] = 1;
    cu["chkcentrar"] = 0;
    cu["estilopan"] = "CUSTOM";
    if (ini.SeccionExiste(QStringLiteral("Archivos"))) {
        json::object& sec = seccion(doc, "archivos");
        // Six entries are taken from the legacy file; slots 7 to 12 and the descriptions first
        // appear when guardarRecientes runs.
        for (int n = 1; n <= 6; ++n)
            sec[clave(QStringLiteral("archivo%1").arg(n))] =
                AJson(ini.Leer(QStringLiteral("Archivos"), QStringLiteral("Archivo%1").arg(n)));
    }
    return doc;
}
}

// The name is simply appended, so sCarpetaPrograma must already end in '/'. While it is still
// empty, the path is relative to the working directory.
QString RutaConfig() { return gComun.sCarpetaPrograma + QStringLiteral("vorlith.json"); }

bool ExisteConfig() { return QFileInfo::exists(RutaConfig()); }

json::object LeerDocumentoConfig() { return leerParaConsulta(true); }

// The result points into doc and is valid only while doc lives unchanged.
const json::value* ValorConfig(const json::object& doc, std::string_view sSeccion, std::string_view sClave)
{
    const json::object* sec = JObjeto(doc, sSeccion);
    const json::value* v = sec ? sec->if_contains(sClave) : nullptr;
    return v && !v->is_null() ? v : nullptr;
}

QString LeerConfig(const QString& sSeccion, const QString& sClave)
{
    // Kept in a named variable because v points into it until the text has been made.
    const json::object doc = LeerDocumentoConfig();
    const json::value* v = ValorConfig(doc, clave(sSeccion), clave(sClave));
    return v ? JValorComoTexto(*v) : QString();
}

QString LeerConfigSiExiste(const QString& sSeccion, const QString& sClave)
{
    const json::object doc = leerSiExiste();
    const json::value* v = ValorConfig(doc, clave(sSeccion), clave(sClave));
    return v ? JValorComoTexto(*v) : QString();
}

bool ExisteClaveConfig(const QString& sSeccion, const QString& sClave)
{
    // The temporary document lives to the end of this expression, which is long enough for a
    // comparison with nullptr; do not keep the pointer.
    return ValorConfig(leerSiExiste(), clave(sSeccion), clave(sClave)) != nullptr;
}

bool EscribirConfigValor(const QString& sSeccion, const QString& sClave, const json::value& valor)
{
    // The value keeps its JSON type here, while EscribirConfig stores a string.
    return modificar([&](json::object& doc) { seccion(doc, clave(sSeccion))[clave(sClave)] = valor; });
}

bool ModificarConfig(const std::function<void(json::object&)>& cambio) { return modificar(cambio); }

bool EscribirConfig(const QString& sSeccion, const QString& sClave, const QString& sValor)
{
    return EscribirConfigValor(sSeccion, sClave, AJson(sValor));
}

bool GuardarArchivosRecientes(const QStringList& slFicheros, const QStringList& slDescrip)
{
    return guardarRecientes(slFicheros, slDescrip);
}

bool GuardarArchivosRecientes() { return guardarRecientes({}, {}); }

bool EscribirDocumentoConfig(const json::object& doc)
{
    json::object actual;
    // Read only to find out whether the file is damaged; its content is dropped. A missing file
    // passes, unlike in modificar, so this call can create it.
    if (leerArchivo(actual) == TLectura::Danada) {
        avisarEscrituraRechazada();
        return false;
    }
    guardar(doc);
    return true;
}

bool CrearConfigDefecto()
{
    // Tests existence only, so a damaged file is kept as well.
    if (ExisteConfig()) return false;
    TArchivoIni ini;
    const QString sIni = RutaIniLegado();
    // Without a legacy file ini stays empty and the default document is written all the same.
    if (!sIni.isEmpty()) ini.Cargar(sIni);
    try {
        guardar(documentoDefecto(ini));
    } catch (const EErrorArchivo& e) {
        MostrarMensajeError(e.Mensaje(), tituloConfig());
        return false;
    }
    return true;
}

// Names and the references to them go through the same conversion, so they still match afterwards:
// "Filas tabla items" becomes "Filastablaitems" in both. Names already converted come out
// unchanged, so running it again is harmless. The file is saved even when nothing changed.
void NormalizarEstilosConfig()
{
    json::object doc;
    try {
        const TLectura l = leerArchivo(doc);
        if (l == TLectura::Ausente) return;
        if (l == TLectura::Danada) {
            avisarLecturaDanada();
            return;
        }
    } catch (const EErrorArchivo&) {
        return;
    }
    static const std::pair<const char*, const char*> claves[] = {
        {"pregunta", "estilocampo"}, {"tablasitems", "estilopregunta"}, {"tablasitems", "estilofil"},
        {"tablasitems", "estilocol"}, {"tablasitems", "estiloscol"},    {"tablasitems", "estilopie"},
    };
    auto normalizar = [](json::object& o, std::string_view k) {
        // A missing key is not skipped: it is added with an empty text, and seccion adds a missing
        // section in the same way.
        const json::value* v = o.if_contains(k);
        o[k] = AJson(NormalizarNombreEstilo(v ? JValorComoTexto(*v) : QString()));
    };
    for (const auto& [sSeccion, sClave] : claves) normalizar(seccion(doc, sSeccion), sClave);
    // contains is asked first because doc["estilos"] alone would add a null entry to a document
    // without styles.
    if (json::array* estilos = doc.contains("estilos") ? doc["estilos"].if_array() : nullptr) {
        for (json::value& e : *estilos) {
            if (json::object* o = e.if_object()) normalizar(*o, "nombre");
        }
    }
    try {
        guardar(doc);
    } catch (const EErrorArchivo& e) {
        MostrarMensajeError(e.Mensaje(), tituloConfig());
    }
}

QString RutaAbsolutaPrograma(const QString& sRuta)
{
    if (sRuta.isEmpty()) return QString();
    // Checked before the program folder is put in front; both slash forms after the colon count,
    // as does a leading '/'.
    const bool absoluta = sRuta.contains(QLatin1String(":\\")) || sRuta.contains(QLatin1String(":/"))
                          || sRuta.startsWith(QLatin1Char('/'));
    QString s = sRuta;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!absoluta) s.prepend(gComun.sCarpetaPrograma);
    // cleanPath drops a final slash, so it is put back when the setting had one. Under C:/prog/,
    // "estudios\" gives C:/prog/estudios/ and "estudios" gives C:/prog/estudios.
    const bool barraFinal = s.endsWith(QLatin1Char('/'));
    s = QDir::cleanPath(s);
    if (barraFinal && !s.endsWith(QLatin1Char('/'))) s.append(QLatin1Char('/'));
    return s;
}

QString CargarConfigRutas()
{
    gComun.sCarpetaEstudios.clear();
    // Must come before the read, so that a first start already gets the values of the new file. A
    // failed creation has been reported by then, and the read below copes with a missing file.
    if (!ExisteConfig()) CrearConfigDefecto();
    const json::object doc = leerSiExiste();
    const json::object* db = JObjeto(doc, "database");
    // Stands in for a missing section; it must outlive sec, which may refer to it.
    const json::object vacio;
    const json::object& sec = db ? *db : vacio;
    gComun.sCarpetaEstudios = RutaAbsolutaPrograma(JLeeTexto(sec, "pathestudios"));
    gComun.sCarpetaEstudiosCopia = gComun.sCarpetaEstudios;
    gComun.sCarpetaHtml = RutaAbsolutaPrograma(JLeeTexto(sec, "pathhtml"));
    gComun.nPuertoServidor = int(JLeeEntero(sec, "portserver"));
    return gComun.sCarpetaEstudios;
}

qint64 LeerGrosorTopEstiloConfig(const json::object& estilo)
{
    // The presence of the key decides, not its value: a "grosorTop" of 0 wins over a "grosortop"
    // of 3.
    return JLeeEntero(estilo, estilo.contains("grosorTop") ? "grosorTop" : "grosortop");
}
