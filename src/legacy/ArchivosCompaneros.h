#pragma once
// The companion files of a legacy study: tablas.xml (auxiliary tables) and
// proofs.xml (simulator test data, rewritten as proofs.json).
#include "common/JsonUtil.h"

#include <QString>
#include <pugixml.hpp>

// The path of a companion file of the study folder (sDirEstudio), the name
// found in any letter case, as the file systems of Windows find it; the name
// as given when there is none.
QString RutaCompaneroXML(const QString& sNombre);

// Deeper documents are refused: the tables are a few levels deep.
inline constexpr int nProfundidadMaxTablas = 256;

// The packed XML-to-JSON form of an element: a text-only element without
// attributes is its text; any other an object of its attributes, then its
// child elements, then its text (under its own name) when it has one; a name
// met twice in one parent makes an array, attributes first. Iterative.
json::value XMLaJsonEmpaquetado(const pugi::xml_node& n, const json::storage_ptr& sp = {});

// Whether an element below n lies deeper than nMax (n itself is at 1).
bool MasProfundoXML(const pugi::xml_node& n, int nMax);
