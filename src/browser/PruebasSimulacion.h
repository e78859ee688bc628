#pragma once
// The test interviews of a study, kept as one JSON array in proofs.json in
// the study's folder; written whole, compact, in pure ASCII.
#include "common/JsonUtil.h"

#include <QString>

enum class TResPruebas { Ok, Ilegible, NoEsObjeto, NoEscrito };

// <studies folder>/<study code>/proofs.json, with the settings' folders
// loaded again.
QString RutaPruebas(const QString& sCodigo);
// The array of the file; a missing file is an empty array. Ilegible when the
// file cannot be read or is not a JSON array.
TResPruebas LeePruebas(const QString& sRuta, json::array& a);
// sDatos (a JSON object) added at the end; the file is left as it was when
// it is unreadable or sDatos is not an object.
TResPruebas AnyadePrueba(const QString& sRuta, const QString& sDatos);
// The records with its "id" removed and the record appended at the end.
TResPruebas GuardaPrueba(const QString& sRuta, const json::object& prueba);
// The warning for a refused save, naming the file; empty for Ok.
QString MensajePruebas(TResPruebas r, const QString& sRuta);
