#pragma once
// The display-method vocabulary of the variables tool: the one text that
// stands for a field's Metodo, SubMetodo and fBotones with its extra-text
// flag ("Sí" / "No"), the methods a type allows, and the way back from the
// texts to the three fields. Three tables of data; the texts are the
// untranslated resource texts, shown and compared through Tr().
#include "dialogs/fields/MetodosCampo.h"

#include <QString>
#include <QStringList>

class TVariableQue;

inline constexpr char kMetRadioV[] = "Botones de radio (Vert.)";
inline constexpr char kMetRadioH[] = "Botones de radio (Horiz.)";
inline constexpr char kMetCheckV[] = "Botones de check (Vert.)";
inline constexpr char kMetCheckH[] = "Botones de check (Horiz.)";
inline constexpr char kMetBotonesV[] = "Botones (Vert.)";
inline constexpr char kMetBotonesH[] = "Botones (Horiz.)";

// What the vocabulary looks at of a field.
struct TMetodoVar {
    int nTipo = 0;           // TTipoVar ordinal
    int Metodo = 0;
    int SubMetodo = 0;
    bool fBotones = false;
    bool fCodigos = false;   // the field has codes
    bool fArbol = false;     // tree-coded (sArbol not empty)
};
TMetodoVar DatosMetodo(const TVariableQue& v);

// Forward: line 1 the method's text, line 2, where the method has one, the
// extra-text flag "Sí" / "No". Types 1 to 4 read a text box of several lines
// as one line. A SubMetodo outside 0 to 3 reads as "Cuadro de texto", "No";
// so does anything the table does not list.
QStringList TraducirMetodos(const TMetodoVar& m);
// The same for a field, whose text box of several lines (types 1 to 4) is
// set to one line on the field itself.
QStringList TraducirMetodos(TVariableQue& v);

// Allowed: the methods offered for nTipo to a field with these codes and
// tree, in the order of the method drop-down; empty for other types.
QStringList CargarMetodos(const TMetodoVar& m, int nTipo);
// The same for a registered field (none: no codes, no tree).
QStringList CargarMetodos(const TVariableQue* v, int nTipo);

// Reverse: the fields that type nTipo, method text sMetodo and extra-text
// cell sExtra give. fBotones is always false unless the row says plain
// buttons; fCambia false leaves Metodo and SubMetodo as they were.
struct TMetodoEscrito {
    bool fCambia = false;
    int Metodo = 0;
    int SubMetodo = 0;
    bool fBotones = false;
    bool operator==(const TMetodoEscrito&) const = default;
};
TMetodoEscrito MetodoDeTextos(int nTipo, const QString& sMetodo, const QString& sExtra);
void EscribirMetodo(TVariableQue& v, int nTipo, const QString& sMetodo, const QString& sExtra);

// Whether the method at position nPos of CargarMetodos' list for nTipo shows
// an extra text (-1: no method chosen).
bool MuestraTextoExtra(int nTipo, int nPos);
// The "Ver texto extra" cell for that method: the cell's text, or "No" when
// it is empty, where the method shows an extra text; otherwise empty.
QString ComprobarTextoExtra(int nTipo, int nPos, const QString& sCelda);
// The same for the method sMetodo looked up in metodos (after a type change).
QString ComprobarTextoExtra2(int nTipo, const QStringList& metodos, const QString& sMetodo, const QString& sCelda);

// One of the six radio, check and button methods (rows and columns apply).
bool EsMetodoConBotones(const QString& sMetodo);
