#pragma once
// The scripts review without widgets: the script blocks of one text, the
// walk over every text of the study in the review's order, and the copy of
// the rows.
#include <QString>
#include <functional>
#include <vector>

class TCeldasGrid;

// The script blocks of a text, one after another, "Script con errores." for
// each block that is not closed; false when the text holds no "<script".
bool ScriptsDeTexto(const QString& sTexto, QString& sScripts);

// Every examined text in the review's order (header, footer, then pages and
// questions), in language nIdioma, with where it is and what it belongs to.
using TVisitaTexto = std::function<void(const QString& sTexto, const QString& sUbicacion,
                                        const QString& sComponente, const QString& sNombre)>;
void RecorrerTextosScripts(int nIdioma, const TVisitaTexto& visita);

struct TFilaScript {
    QString sUbicacion, sComponente, sNombre, sScript;
};
// The rows the review lists: the texts of the walk that hold a script.
std::vector<TFilaScript> FilasScripts(int nIdioma);

// Columns 1 to 4 of rows nDesde .. nHasta, TAB between them and CR LF after
// each; a cell's line breaks and TABs go out as blanks.
QString CopiaScripts(const TCeldasGrid& celdas, int nDesde, int nHasta);
