#pragma once
// The settings-template file (.jtpl) without a window: its check before
// anything is applied and the readers of its members.
#include "common/JsonUtil.h"

#include <QByteArray>
#include <QString>

// Parses a template's text. False with the message for the user when it is
// not one JSON object, when a required member (the colours, the two answer
// field types, every method and sub-method number) is missing or not an
// integer, or when "estilos" is there but not an array. sNombre names the
// file in the message.
bool LeerPlantilla(const QByteArray& texto, const QString& sNombre, json::value& doc, QString& sMensaje);

// The template file read and checked as LeerPlantilla does; false, with the
// message, also when it cannot be opened. The message names the file.
bool LeerArchivoPlantilla(const QString& fichero, json::value& doc, QString& sMensaje);

// Member readers over an object that may be absent.
const json::value* MiembroPlantilla(const json::object* o, std::string_view k);
QString TextoPlantilla(const json::object* o, std::string_view k);
// An integer written as a JSON number or as decimal text.
bool EnteroPlantilla(const json::value* v, qint64& n);
qint64 EnteroDePlantilla(const json::object* o, std::string_view k, qint64 nDef = 0);
// true, or a non-zero integer.
bool BoolPlantilla(const json::object* o, std::string_view k);
