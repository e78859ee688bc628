#pragma once
// Special flows, modules, entities and item tables of the current study, all
// addressed by 0-based index; the name rules that tie an item table's row
// fields and sub-tables together; and three lookups of the editors.
// Getters answer null or -1 outside their range; deletions do nothing there.
#include <QString>
#include <QStringList>

#include "common/TIntegerList.h"

class TEntidad;
class TFlujo;
class TModulos;
class TPregunta;
class TSubTablaitems;
class TTablaitems;
class TVariableQue;

int NumFlujos();
TFlujo* NuevoFlujo();
TFlujo* DameFlujo(int nIndice);
// The first flow whose first main field is the registered field nVar.
TFlujo* DameFlujoVariable(int nVar);
void BorraFlujo(int nIndice);

int NumModulos(const TListaPropia<TModulos>& l);
TModulos* NuevoModulo(TListaPropia<TModulos>& l);
TModulos* DameModuloNom(const QString& sNombre, const TListaPropia<TModulos>& l);   // the last of that name
void BorraModulo(int nIndice, TListaPropia<TModulos>& l);

int NumEntidades(const TListaPropia<TEntidad>& l);
TEntidad* NuevaEntidad(TListaPropia<TEntidad>& l);
TEntidad* DameEntidadNom(const QString& sNombre, const TListaPropia<TEntidad>& l);   // the last of that name
void BorraEntidad(int nIndice, TListaPropia<TEntidad>& l);

int NumTablasItems();
// Appended, numbered one above the highest number in use.
TTablaitems* NuevaTablaItems();
TTablaitems* DameTablaItems(int nIndice);
TSubTablaitems* DameSubTablaItems(int nTabla, int nSub);
// Row-field base name of a sub-table: the table's name alone with fewer than
// two sub-tables, else the table's name, "_" and the sub-table's; the row
// fields add "_" and the row number from 1.
QString NombreBase(const TTablaitems& t, const TSubTablaitems& s);
TTablaitems* DameTablaItemsPreg(const TPregunta* q);
// The first block question, in design order, that holds the table.
TPregunta* DamePreguntaTablaItems(const TTablaitems* t);
int BuscaTablaItems(const QString& sNombre);   // the last of that name
// A table name, or a table name, "_" and a sub-table name (split at the first
// "_"); the table's index or -1. The Normal variant counts only sub-tables
// of kind Normal.
int BuscaTablaItemsSub(const QString& sNombre);
int BuscaTablaItemsSubNormal(const QString& sNombre);
// The first table of two or more sub-tables named sNomTabla + "_" + sNombre.
int BuscaTablaItemsNomSub(const QString& sNombre);
// The table and sub-table a name gives (either part may hold "_"); null when
// not found.
void DameTablaSubTablaNom(const QString& sNombre, TTablaitems*& t, TSubTablaitems*& s);
int DameIndiceSubTablaVar(const TVariableQue* v, const TTablaitems* t);
TSubTablaitems* DameSubTablaVar(const TVariableQue* v, const TTablaitems* t);
int BuscaVarTabItems(const TTablaitems* t, const QString& sNombre);
// Puts the tables in the order of the block questions that hold them and
// renumbers them, their row fields and their questions.
void OrdenaTablasItems();
// Deletes the block question's row fields and empties its components; with
// fConPregunta also the question and its table, renumbering the others.
// q is freed then.
void BorraTablaItems(TPregunta* q, bool fConPregunta);
// A code of sub-table s (0-based) and a row; the condition compiled on entry.
void NuevoCodigoTI(TTablaitems* t, int s, const QString& sTexto, const QString& sValor, const QString& sCondicion,
                   int nIdioma, int nFijo, int nExcluyente);
void NuevoTextoTI(TTablaitems* t, const QString& sIzquierda, const QString& sDerecha, const QString& sCondicion,
                  int nIdioma, int nFijo, bool fConDerecha, int nGrupo, bool fVariable);

// Names an expression uses: its identifiers and the string literals that
// name a registered field, each once (ignoring case).
QStringList DameVariablesExpresion(const QString& sTexto);
// 1 + the fields placed in the questions of all pages.
int SiguienteNumVariable();
// Name of the question's first component that is not a text; sNombre is left
// as it is when there is none.
void DameNombrePrimerComponente(const TPregunta* q, QString& sNombre);
