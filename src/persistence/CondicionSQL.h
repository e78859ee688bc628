#pragma once
// The "where" array of a table reference: its SQL condition parsed as
// "select * from tabla where " + condition and its tree of lines in JSON.
#include "common/JsonUtil.h"

#include <QString>
#include <QStringList>

class TArbolSQL;

// The lines in order into Destino, an object (at level 0, the reference) or
// an array: a line with a colon becomes {key: value}, "where" a new array of
// the object, any other node line {line: [its children]}.
void GuardaArbolSQL(const TArbolSQL& Lineas, json::value& Destino, int nNivel);

// Puts "where" into the reference object; false (and nothing put) when the
// condition cannot be read, sError then tells why and where.
bool GuardaWhereSQL(const QString& sCondicionSQL, json::object& Ref, QString& sError);
// The same tree, to be written from where it is: the kept one, or made into
// propio; null (sError then tells why) when the condition cannot be read.
// With ppTexto, a kept tree's compact text (JsonATextoAscii) comes too, made
// once; *ppTexto is null for a tree not kept.
const json::value* ArbolWhereSQLGuardado(const QString& sCondicionSQL, json::value& propio, QString& sError,
                                         const QByteArray** ppTexto = nullptr);

// The field references of a "where" array, in order: also those inside
// "sub", "function" and "param", not those of a sub-select's own statement.
QStringList CamposWhereSQL(const json::array& Where);
