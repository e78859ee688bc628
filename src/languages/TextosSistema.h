#pragma once
// The files of the options dialog's texts, pages, incidences and observations
// tabs as grid cells, without a window: textos.json and textosuser.json to and
// from the texts and pages grids, inci.json and observaciones.json to and from
// their grids, the paste readers, the copy texts, the removal of user
// languages and the row checks before saving.
#include "common/JsonUtil.h"
#include "platform/CeldasGrid.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The suffixes of a language column's header.
QString SufijoSistema();   // " [SISTEMA]"
QString SufijoUsuario();   // " [USUARIO]"

// What the texts and pages grids were loaded from.
struct TTextosSistema {
    int nIdiomasUsu = 1;          // first user column of the texts grid
    QList<qint64> ilIDIdioma;     // text ids by row (entry r - 1: row r)
    QList<qint64> ilIDIdioma2;    // page ids by row
    bool fSistemaIlegible = false;   // textos.json exists but is no JSON object
    bool fUsuarioIlegible = false;   // textosuser.json likewise
};

// Fills both grids from the two files' texts (nullptr: the file is missing).
// A file that cannot be parsed leaves its columns out (the system file: both
// grids empty, the user file then unread) and is flagged.
TTextosSistema CargaGridsTextos(const QByteArray* pSistema, const QByteArray* pUsuario, TCeldasGrid& textos,
                                     TCeldasGrid& paginas);
// The two files as written from the grids.
json::object DocumentoTextos(const TCeldasGrid& textos, const TCeldasGrid& paginas, const TTextosSistema& t);
json::object DocumentoTextosUsuario(const TCeldasGrid& textos, const TCeldasGrid& paginas, const TTextosSistema& t);

// Incidences grid (8 columns) and observations grid (5): the rows, numbered
// 501, 502... and 1, 2..., the header and the blank last row.
void CargaGridIncidencias(const QList<QStringList>& filas, TCeldasGrid& g);
void CargaGridObservaciones(const QList<QStringList>& filas, TCeldasGrid& g);
// The types in the order of the type drop-down.
QStringList TiposIncidenciaLista();
// The type code of a type text, -1 when none has it.
int CodigoTipoIncidencia(const QString& sTipo);
// The files' documents: complete rows only.
json::object DocumentoIncidencias(const TCeldasGrid& g);
json::object DocumentoObservaciones(const TCeldasGrid& g);

// The pastes. Column paste of the texts grid from (c, r); pages paste of the
// cell lines of LineasPegadoPaginas; rows pasted into the incidences
// (nUltimaCol 7, numbered) or observations grid (4, not numbered). Each
// returns the row the paste ended on.
int PegarColumnaTextos(TCeldasGrid& g, int c, int r, const QString& sTexto);
int PegarColumnaPaginas(TCeldasGrid& g, int c, int r, const QString& sTexto);
int PegarFilasSistema(TCeldasGrid& g, int r, const QString& sTexto, int nUltimaCol, bool fNumerar);

// The copy texts: the given columns of rows nDesde..nHasta joined by TAB, CR
// LF after each row; the pages copy starts each line with the quoted
// description.
QString CopiaFilas(const TCeldasGrid& g, int nDesde, int nHasta, int nColIni, int nColFin);
QString CopiaFilasPaginas(const TCeldasGrid& g, int nDesde, int nHasta, int nColIni, int nColFin);

// Whether every column nIzq..nDer of a grid is a user language (its header
// ends with the user suffix); the number, description and system columns are not.
bool SonIdiomasUsuario(const TCeldasGrid& g, int nIzq, int nDer);
// Removes columns nIzq..nDer of one grid (fPaginas: the pages grid) and the
// same languages of the other grid, one column further left or right.
void QuitarIdiomasUsuario(TCeldasGrid& textos, TCeldasGrid& paginas, bool fPaginas, int nIzq, int nDer);
// Appends a user language to both grids, filled from the base language of the
// parsed textos.json (nothing filled when doc is null or it is not there).
void AnadirIdiomaUsuario(TCeldasGrid& textos, TCeldasGrid& paginas, const QString& sDes, const QString& sBase,
                         const json::object* doc);
// The language descriptions of the grids' headers.
QStringList IdiomasDeCabecera(const TCeldasGrid& textos, bool fUsuario);

// Row removal of the incidences or observations grid (the blank last row is
// never removed), every row but the blank last one numbered 1, 2, 3...
void QuitarFilasSistema(TCeldasGrid& g, int nDesde, int nHasta);

// The warnings of the incidence and observation rows, in order.
QStringList ComprobarIncidencias(const TCeldasGrid& g);
QStringList ComprobarObservaciones(const TCeldasGrid& g);
