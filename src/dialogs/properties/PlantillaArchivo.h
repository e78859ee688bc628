#pragma once
// The settings-template file (.jtpl) without a window: its check before
// anything is applied, its style objects and the readers of its members.
#include "common/JsonUtil.h"
#include "common/TIntegerList.h"
#include "model/TEstilo.h"

#include <QByteArray>
#include <QString>

// Parses a template's text. False with the message for the user when it is
// not one JSON object, when a required member (the colours, the two answer
// field types, every method and sub-method number) is missing or not an
// integer, or when "estilos" is there but not an array. sNombre names the
// file in the message.
bool LeerPlantilla(const QByteArray& texto, const QString& sNombre, json::value& doc, QString& sMensaje);

// The template object of a style; nId is its 1-based position.
json::object EstiloPlantilla(const TEstilo& e, int nId);
// Merges the style objects into the list: a style whose name equals
// "nombre" exactly is overwritten in place (its ID kept), otherwise a new
// one is appended with the ID above the highest. The name is then made a
// class name; every other field comes from its member (0 or off when
// missing). Elements that are not objects are skipped.
void FusionarEstilosPlantilla(TListaPropia<TEstilo>& l, const json::array& estilos);

// Member readers over an object that may be absent.
const json::value* MiembroPlantilla(const json::object* o, std::string_view k);
QString TextoPlantilla(const json::object* o, std::string_view k);
// An integer written as a JSON number or as decimal text.
bool EnteroPlantilla(const json::value* v, qint64& n);
qint64 EnteroDePlantilla(const json::object* o, std::string_view k, qint64 nDef = 0);
// true, or a non-zero integer.
bool BoolPlantilla(const json::object* o, std::string_view k);
