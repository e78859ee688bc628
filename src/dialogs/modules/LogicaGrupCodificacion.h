#pragma once
// The rules of the coding-groups editor without its window: the fields that
// may join a group, the order of its members, the checks of "Crear grupo" and
// the linking of the members to the main field's codes.
#include <QList>
#include <QString>
#include <QStringList>

class TListGrupoCodificacion;
class TVariableQue;

// In no item table or entity, not shown by methods 5-10, 14, 15 or 17, in no
// semi-open question, not one of the SIND_ helpers and in no coding group.
bool DisponibleParaCodificacion(const TVariableQue& v);
// The registry numbers (13 up, in order) of the fields that may join a group.
QList<int> VariablesCodificables();
// The members' registry numbers sorted ascending, each once: the lowest is the main field.
QList<int> OrdenMiembros(const QList<int>& actuales, const QList<int>& anadidos);
// The main window's type icon of a field: Tipo - 1, Tipo + 6 when it has a hide condition.
int IconoTipoVariable(const TVariableQue& v);

// The first failing check of group nGrupo (1-based, -1 new) named sNombre
// with the member names (main field first); empty when it may be saved.
QString CompruebaGrupCodificacion(const QString& sNombre, int nGrupo, const QStringList& miembros);
// Saves the group (a new one when g is null; it is set to the group saved):
// its former fields leave it, the main field keeps codes of its own, every
// other member takes the main field's codes, and all carry the member key.
void GuardaGrupCodificacion(TListGrupoCodificacion*& g, const QString& sNombre, const QStringList& miembros);
