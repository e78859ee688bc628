#pragma once
// The rows of the translation grid without any widget: every translatable
// text of the current study as one row of a TCeldasGrid (columns 0 to 4
// shown, fields 5 to 12 in its hidden columns), read in one language into a
// column, written back from the translation column, and the copies that item
// tables, modules and entities keep of those texts.
#include <QString>
#include <functional>

class TCeldasGrid;

// Columns of a row, then its hidden fields.
enum : int {
    nColLinea = 0,
    nColUbicacion = 1,
    nColTipo = 2,
    nColDefecto = 3,
    nColTraduccion = 4,
    nCampoIndice = 5,
    nCampoPagina = 6,
    nCampoPregunta = 7,
    nCampoClave = 8,
    nCampoExtra = 9,
    nCampoIndice2 = 10,
    nCampoClaveEnt = 11,
    nCampoIndice3 = 12,
    nColumnasTraduccion = 13
};

// The heading of column 4 before any language is shown, and after.
QString CabeceraTraduccion();
QString CabeceraTraduccionA(const QString& sDescripcion);

// Builds the heading row and one row per text, texts in the default
// language; fRegla is set when a ruler with brands gave rows. A study
// without any text gets one empty row without key.
void CargarIdiomaDefecto(TCeldasGrid& filas, const QString& sIdioxDef, bool& fRegla);

// Writes the language's text of each row of filas into column nCol of the
// same row of destino (which has the same rows); fnPaso runs once per row.
void RellenarTraduccion(const TCeldasGrid& filas, TCeldasGrid& destino, int nCol, int nIdioma,
                        const std::function<void()>& fnPaso = {});

// Writes column 4 of every row into the language through the keys, then the
// item-table row fields, the rulers' brand files (fRegla) and the linked
// codes; marks the study modified. fnPaso runs once per row.
void AlmacenarTraduccion(const TCeldasGrid& filas, int nIdioma, bool fRegla, const std::function<void()>& fnPaso = {});

// The extra texts of the item-table row fields in every study language.
void ActualizarTexExtTablas();
// The texts of the language in the fields and texts that modules and
// entities generate; the control copies carry every language.
void PropagarTextosModulos(int nIdioma);

// The row's key in no table: the row is skipped by every walk.
bool EsClaveTraduccion(const QString& sClave);
