#pragma once
// Trees, auxiliary (XML) tables and hierarchy tables of the current study.
// Trees are addressed by index or exact name, tables by name.
#include <QString>

class TTablaXML;
class TTablaJerarquia;
class TArbolJerar;

int NumArbolesJerar();
TArbolJerar* NuevoArbolJerar();
TArbolJerar* DameArbolJerar(int n);                  // null outside 0..count-1
TArbolJerar* DameArbolJerarNom(const QString& sNom); // exact name
// Clears sArbol of the non-system fields that name the tree, then frees it;
// an index outside the list does nothing.
void BorraArbolJerar(int n);

TTablaXML* NuevaTablaXML();
TTablaXML* DameTablaXMLNom(const QString& sNom);     // ASCII letters without case
void BorraTablaXML(const QString& sNom);             // exact name; none: nothing

int NumTablasJerarquia();
TTablaJerarquia* NuevaTablaJerarquia();
TTablaJerarquia* DameTablaJerarquiaNom(const QString& sNom);   // ASCII letters without case
