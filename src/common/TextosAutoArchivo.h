#pragma once
// Reading of the application texts files of the program folder: textos.json
// (languages that come with the program) and textosuser.json (languages users
// add). Missing members count as empty arrays.
#include "common/JsonUtil.h"

#include <QString>
#include <functional>
#include <optional>

constexpr int nTextosBase = 0;      // textos.json
constexpr int nTextosUsuario = 1;   // textosuser.json

QString RutaTextosAuto(int nFuente);
// The parsed file. Raises EErrorArchivo when it is missing, cannot be read or
// is not a JSON object.
json::object LeerArchivoTextosAuto(int nFuente);

// Number of the first language of "idiomas" whose "des" is the description.
std::optional<qint64> BuscarIdiomaTextos(const json::object& doc, const QString& sDes);

// Calls f(text id, translation) for every element of the "txt" array of every
// entry of the list ("textos" or "pagaa") whose language is nIdioma, in file
// order.
void RecorrerTraduccionesIdioma(const json::object& doc, std::string_view sLista, qint64 nIdioma,
                                const std::function<void(qint64 nId, const QString& sTrad)>& f);

// The translation of text nId ("txt": textos, "pag": pagaa) for the language;
// empty when the language or the text is not found; the last match wins.
// fBase: textos.json, otherwise textosuser.json. Raises EErrorArchivo.
QString LeerTextoAutoIdioma(const QString& sDes, const QString& sTipo, bool fBase, qint64 nId);
// True when textos.json lists the language. Raises EErrorArchivo.
bool ExisteIdiomaTextos(const QString& sDes);
