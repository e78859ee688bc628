#pragma once
// The settings file vorlith.json of the program folder: one JSON object of
// sections (addressed as section.key) and the style array "estilos". Nothing
// is cached: every read parses the file, every write rewrites it whole
// (indented, pure ASCII), or not at all.
//
// A file that is not a JSON object reads as an empty document (said once to
// the user) and is never overwritten: writes refuse, say so and return false.
#include "common/Ini.h"        // LeerIni, IniSeccionExiste of the legacy Vorlith.ini
#include "common/JsonUtil.h"

#include <QString>

#include <functional>
#include <QStringList>

QString RutaConfig();
bool ExisteConfig();

// The whole document. Raises EErrorArchivo when the file is missing or cannot
// be opened.
json::object LeerDocumentoConfig();
// The value of section.key in a document; nullptr when absent or null.
const json::value* ValorConfig(const json::object& doc, std::string_view sSeccion, std::string_view sClave);

// Any value as text; empty when the section or key is missing. Raises
// EErrorArchivo when the file is missing.
QString LeerConfig(const QString& sSeccion, const QString& sClave);
// The same, but a missing file reads as empty too.
QString LeerConfigSiExiste(const QString& sSeccion, const QString& sClave);
bool ExisteClaveConfig(const QString& sSeccion, const QString& sClave);

// Stores the text as a JSON string, creating the section when missing. These
// raise EErrorArchivo when the file is missing or cannot be written.
bool EscribirConfig(const QString& sSeccion, const QString& sClave, const QString& sValor);
bool EscribirConfigValor(const QString& sSeccion, const QString& sClave, const json::value& valor);
// Reads the whole document, changes it and writes it back whole; a damaged
// file is left as it is (false, after its warning). Raises EErrorArchivo as
// the others.
bool ModificarConfig(const std::function<void(json::object&)>& cambio);
// archivos.archivo1..12 and archivos.descrip1..12 from the lists (entries
// beyond a list's end are empty); without lists, all 24 empty.
bool GuardarArchivosRecientes(const QStringList& slFicheros, const QStringList& slDescrip);
bool GuardarArchivosRecientes();

// Writes the whole document (also when the file is missing). Raises
// EErrorArchivo when it cannot be written.
bool EscribirDocumentoConfig(const json::object& doc);

// Writes a new settings file seeded from the legacy Vorlith.ini when there is
// one. Never replaces an existing file; a write failure is reported. True
// when the file was written.
bool CrearConfigDefecto();
// Turns the style names of the file into CSS class names and saves it.
void NormalizarEstilosConfig();
// Loads database.* into gComun (studies folder made absolute) and returns
// gComun.sCarpetaEstudios. Writes the default file first when it is missing.
QString CargarConfigRutas();

// A path of the settings, with '\' turned into '/': kept when absolute
// (holding ":\" or starting with '/'), otherwise put under the program folder.
QString RutaAbsolutaPrograma(const QString& sRuta);

// Top border width of a style of the settings file: "grosorTop" where a file
// has it, else "grosortop" as the seeded file and the options write it.
qint64 LeerGrosorTopEstiloConfig(const json::object& estilo);
