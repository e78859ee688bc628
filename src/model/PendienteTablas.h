#pragma once
// Stand-ins for the editing operations that create auxiliary tables,
// hierarchies and trees, until they exist: each appends a new empty object
// to the current study's list and returns it (null without a study).
class TTablaXML;
class TTablaJerarquia;
class TArbolJerar;

TTablaXML* NuevaTablaXML();
TTablaJerarquia* NuevaTablaJerarquia();
TArbolJerar* NuevoArbolJerar();
