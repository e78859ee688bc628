#pragma once
// Study-wide sections of the study file that live beside the document frame:
// quotas, auxiliary tables (tablas.json), hierarchies and trees, what the
// expressions use, and the self-administered texts. The frame
// (EstudioArchivo.cpp) calls them in its order of writing and of reading.
#include "common/JsonUtil.h"

#include <QString>
#include <QStringList>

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
// sArchivo, when given, is read in place of sCarpeta's tablas.json.
bool CargarTablasAux(TEstudioQue& e, const QString& sCarpeta, QString& sError, QString* pHuella = nullptr,
                     const QString& sArchivo = QString());
// The text of tablas.json for the study's tables, nothing written; empty
// when the study has none. False, with the reason, when a table is no JSON.
bool TextoTablasAux(TEstudioQue& e, QByteArray& bytes, QString& sError);
// The stamp of a tablas.json that the study header keeps, so a study file and
// the tables of another save are told apart.
QString HuellaTablas(const QByteArray& bytes);

// The tables that belong to a study file: of tablas.json, the previous one a
// save keeps as tablas.json.anterior until the study is written, and the
// tablas.json.bak beside a backup, the one whose stamp is the study's
// (sHuella; empty for a study saved without tables: none is taken). Without
// a stamp (pHuella null): tablas.json, or the latest set aside when
// tablas.json is missing or newer than the study. Empty when none is to be read. pAviso receives
// one line for the load when tablas.json is passed over or matches nothing.
QString ArchivoTablasDelEstudio(const QString& sNomFich, const QString* pHuella, QString* pAviso = nullptr);
// The set-aside tables beside sTablas (tablas.json): tablas.json.anterior,
// then tablas.json.anterior<N> in the order of N, the latest set aside last.
QStringList TablasApartadas(const QString& sTablas);
// The name a save sets sTablas aside under: never one already taken.
QString NombreParaApartarTablas(const QString& sTablas);
// The same with the stamp read from the study file itself.
QString ArchivoTablasDelEstudio(const QString& sNomFich);
// The "tablashuella" of a study file's header, read from its text; false
// when the file is missing or has none.
bool HuellaTablasEnEstudio(const QString& sNomFich, QString& sHuella);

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
