#pragma once
// Jumps and filters of answer fields ("var"), item tables ("tab", by
// nTablaitems), videos ("vid") and sounds ("son"), and the jumps of the four
// outcome buttons of an entity ("entirech", "entiapla", "entisalir",
// "entifin"). Indexes are 0-based. Getters answer empty, -1 or false on a
// missing owner or index; those with an out text leave it untouched for a
// kind they do not serve.
#include <QString>

class TEntidad;
class TVariableQue;

// The owner of a logic list: a registry or table number, or an entity.
struct TPropietario {
    TPropietario(int n) : nNum(n) {}
    TPropietario(TEntidad* e) : pEntidad(e) {}
    int nNum = -1;
    TEntidad* pEntidad = nullptr;
};

int NumSaltos(TPropietario p, const QString& sTipo);
void DameDestinoSalto(TPropietario p, int nIndice, const QString& sTipo, QString& sDestino);
void DameCondicionSalto(TPropietario p, int nIndice, const QString& sTipo, QString& sCondicion);
void DameDescripSalto(TPropietario p, int nIndice, const QString& sTipo, QString& sDescrip);
int DameIncidenciaSalto(TPropietario p, int nIndice, const QString& sTipo);
bool DameSistemaSalto(TPropietario p, int nIndice, const QString& sTipo);
// Appends a jump; its condition is compiled on entry unless it is a macro
// placeholder. With "var", v is used instead of the number when given.
void NuevoSalto(TPropietario p, const QString& sVar, const QString& sCondicion, const QString& sDescrip,
                const QString& sTipo, int nIncidencia, bool fSistema, TVariableQue* v = nullptr);
// Changes jump nIndice of field nVar, or appends one when nIndice is past the
// end.
void ModificaSalto(int nVar, int nIndice, const QString& sVar, const QString& sCondicion, const QString& sDescrip,
                   int nIncidencia);
void PonSistemaSalto(TPropietario p, int nIndice, const QString& sTipo, bool fSistema);   // "var", "tab"
void PonIncidenciaSalto(TPropietario p, int nIndice, const QString& sTipo, int nIncidencia);

// Filters: kinds "var", "tab", "vid" and "son".
int NumFiltros(int nNum, const QString& sTipo);
void DameDestinoFiltro(int nNum, int nIndice, const QString& sTipo, QString& sDestino);
void DameCondicionFiltro(int nNum, int nIndice, const QString& sTipo, QString& sCondicion);
void DameDescripFiltro(int nNum, int nIndice, const QString& sTipo, QString& sDescrip);
int DameIncidenciaFiltro(int nNum, int nIndice, const QString& sTipo);
void NuevoFiltro(int nNum, const QString& sVar, const QString& sCondicion, const QString& sDescrip,
                 const QString& sTipo, int nIncidencia, TVariableQue* v = nullptr);
void ModificaFiltro(int nVar, int nIndice, const QString& sVar, const QString& sCondicion, const QString& sDescrip,
                    int nIncidencia);
void PonSistemaFiltro(int nNum, int nIndice, const QString& sTipo, bool fSistema);   // "var", "tab"
bool DameSistemaFiltro(int nNum, int nIndice, const QString& sTipo);                 // "var", "tab"
void PonIncidenciaFiltro(int nNum, int nIndice, const QString& sTipo, int nIncidencia);
