#pragma once
// Study-wide sections of the study file that live beside the document frame:
// quotas, auxiliary tables (tablas.json), hierarchies and trees, what the
// expressions use, and the self-administered texts. The frame
// (EstudioArchivo.cpp) calls them in its order of writing and of reading.
#include "common/JsonUtil.h"

#include <QString>

class TEstudioQue;

// The section k of doc as an array; nullptr when absent or null. A section of
// another JSON type ends the load (std::runtime_error).
const json::array* ListaSeccion(const json::object& doc, std::string_view k);

// "cuotascpl", "cuotas", "cuotasocultas" (through TEstudioQue::Guardar…cuotas).
void GuardarSeccionesCuotas(TEstudioQue& e, json::object& doc);
// "cuotas": the quota list, grouped at once when a quota has no group.
void CargarSeccionCuotas(TEstudioQue& e, const json::object& doc);
// After the pages and the tree: the quota completion and "cuotasocultas"
// (or, for older files that store none, the missing combinations).
void CargarCuotasCompletasYOcultas(TEstudioQue& e, const json::object& doc);

// tablas.json in the folder of the study file (sCarpeta ends with '/').
// False, with the reason in sError, when it cannot be written or read.
// pHuella receives the stamp of the tablas.json written or read (HuellaTablas
// of its bytes; empty when the study has none).
bool GuardarTablasAux(TEstudioQue& e, const QString& sCarpeta, QString& sError, QString* pHuella = nullptr);
bool CargarTablasAux(TEstudioQue& e, const QString& sCarpeta, QString& sError, QString* pHuella = nullptr);
// The stamp of a tablas.json that the study header keeps, so a study file and
// the tables of another save are told apart.
QString HuellaTablas(const QByteArray& bytes);

// "tabjerar" and "arboles", each when not empty.
void GuardarJerarquias(TEstudioQue& e, json::object& doc);
void CargarJerarquias(TEstudioQue& e, const json::object& doc);

// "tablasenlaz", "tabaux", "param", "valorant", "evalsel", "acumeti",
// "duplicados" from the save's collection lists, each when not empty.
void GuardarUsosExpresiones(TEstudioQue& e, json::object& doc);
// "varsgps", when its collection is not empty.
void GuardarVarsGPS(TEstudioQue& e, json::object& doc);

// "txtaa" and "pagaa", each when not empty; reading also takes the older
// "textos" and fills texts missing for the study's languages.
void GuardarTextosAutoEstudio(TEstudioQue& e, json::object& doc);
void CargarTextosAutoEstudio(TEstudioQue& e, const json::object& doc);
