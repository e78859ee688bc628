#pragma once
// Question lists, groups of question lists and coding groups of the current
// study, addressed by 1-based position (getters answer null outside the
// range, deletions do nothing). Names compare exactly. A question's nListPreg
// is the 0-based position of its list in ListPreg, -1 for none.
#include "common/JsonUtil.h"

#include <QString>

class TListPreg;
class TGrupListPreg;
class TListGrupoCodificacion;

void NuevaListPreg(const QString& sNombre, int nPregIni, int nPregFin);
TListPreg* DameListPreg(int n);
int NumListPreg();
// Unlinks its questions (their fields' ngrupo back to 0), then frees it.
void BorraListPreg(int n);
int BuscaListPreg(const QString& sNombre);   // -1 when none
// The base name, or the base name, a blank and the first free number.
void NombreListPregUnico(const QString& sBase, QString& sNombre);

void NuevoGrupListPreg(const QString& sNombre, int nGrupIni, int nGrupFin);
TGrupListPreg* DameGrupListPreg(int n);
int NumGrupListPreg();
void BorraGrupListPreg(int n);
TGrupListPreg* DameGrupListPregNom(const QString& sNombre);
int BuscaGrupListPreg(const QString& sNombre);

// Some list or group of lists has a rotation entry.
bool HayRotaciones();

// "listpreg" of the question lists lying within pages a to b; no key when none.
void GuardaListPregJSON(int a, int b, json::object& Doc);
// Re-creates pasted lists under free names and links the questions of pages
// a to b that carry their names to them.
void CargaListPregJSON(int a, int b, const json::array& Lista);

int NumGrupCodificacion();
TListGrupoCodificacion* DameGrupCodificacion(int n);
void NuevoGrupCodificacion(const QString& sNombre);
TListGrupoCodificacion* DameGrupCodificacionNom(const QString& sNombre);
int BuscaGrupCodificacion(const QString& sNombre);
// Clears Cnjcod of the group's fields, then frees it.
void BorraGrupCodificacion(int n);
