#pragma once
// The auxiliary texts around the answer fields as grid rows, without widgets:
// one row per text (field, position, text, style and the field's six layout
// values), the OK check of the rows and their store into the fields.
#include "platform/OperacionesGrid.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

inline constexpr int nColsTextosVar = 11;

// The eight position names; the index is the stored nPos.
QStringList PosicionesTexto();
// The index of a position name (letters without case), -1 for none.
int IndicePosicion(const QString& sNombre);

// The grid's editing: the field, the text and the layout cells in text
// boxes (the style's with pEstilo at its right end), the position in the
// drop-down "ComboPos"; copy, paste and delete of whole rows.
TParamGrid ParamTextosVar(QWidget* pEstilo = nullptr);

// A text listed when the grid was filled: its key NAME + "-" + position
// name, its field and its stored position.
struct TTextoListado {
    QString sClave;
    QString sVar;
    int nPos = -1;
};

// Row 0 the headers, one row per text of the fields from registry number 13
// on (texts in nIdioma), then the empty entry row; the listed texts are
// returned in row order.
std::vector<TTextoListado> RellenarTextosVar(TCeldasGrid& celdas, int nIdioma);
// The OK check of rows 1 to the last with a field name: one report line per
// problem, in row order; empty when the rows can be stored.
QStringList CompruebaFilasTextos(const TCeldasGrid& celdas);
// Writes the checked rows into the fields (texts in nIdioma) and frees each
// listed text whose field and position no longer appear together in a row;
// marks the study modified.
void GuardarTextosVar(const TCeldasGrid& celdas, std::vector<TTextoListado> listados, int nIdioma);
// The report file of the check: <studies folder>/<study code>/TxtAuxVar.txt;
// empty when the study has no folder.
QString RutaInformeTextos();
