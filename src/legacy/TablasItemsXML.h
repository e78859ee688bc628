#pragma once
// The item tables of a legacy question element ("tabitems/*") on both roads:
// question text, rows, references, fonts, the column blocks in either form,
// the logic taken over from the row fields, and the free base name of a
// macro table's fields.
#include "legacy/LecturaXML.h"

#include <QStringList>

class TPregunta;
class TTablaitems;
class TTXTRefer;
template <class T>
class TListaPropia;

// Inline road (the study's pages) or macro road (pages kept in macros).
enum class TViaXML { Pagina, Macro };

// Every table of "tabitems/*" is appended to the study's ListTablasItems and
// becomes the question's nTitems (the last one wins). A null question with
// tables to read is a load error. The macro road gives the free field names
// of the last table (BuscarNombreBaseTabla); the inline road none.
QStringList LeerTablasItemsXML(const pugi::xml_node& nPregunta, TPregunta* q, TViaXML via);
// One reference list under n (path "ref_tip/*", "ref_tit/*", "ref_tic/*" …):
// inline road checked (ValidaExpresion; a failing text kept as TEXTO(…)),
// macro road stored per language as read.
void LeerReferenciasTIXML(const char* sRuta, const pugi::xml_node& n, TListaPropia<TTXTRefer>& l, TViaXML via);
// The table's own jumps, filters and controls (no system flag on controls).
void LeerLogicaTablaXML(const pugi::xml_node& n, TTablaitems& t);
// The table-level settings and the column blocks, in either form.
void LeerSubtablasXML(const pugi::xml_node& n, TTablaitems& t, TViaXML via);
// Filters of the first row field, jumps and controls of the last, and the
// derived range, total and maximum of the blocks.
void CopiarLogicaCamposTabla(TTablaitems& t, const pugi::xml_node& n, TViaXML via);
// The field names of a macro table under the first free candidate NAME,
// NAME_1, NAME_2 …; sNomTabla takes the candidate. A load error when a name
// can never be valid (too long, empty, a character no field name holds).
QStringList BuscarNombreBaseTabla(TTablaitems& t);

// A study style in the numbered form for a legacy font node: a match, else a
// new "Estilo <n>"; the target takes it before the new style's elements are
// read ("bold" … "fontcolor"), so a failure there leaves the style appended
// with its defaults. fFamilia gives the name through RetornaFamiliaFuente.
void EstiloNumeradoXML(const pugi::xml_node& n, int nSugerido, bool fFamilia, int& nDestino);
