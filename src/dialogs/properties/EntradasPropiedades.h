#pragma once
// The outside inputs of the questionnaire properties, read without a window:
// the program's system lists (inci.json, observaciones.json) and the
// clipboard text pasted into the automatic pages.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The type name of a stored incidence Tipo (0..6); empty for any other value.
QString NombreTipoIncidencia(int nTipo);

// The picker rows of a system list file: incidences give description, type,
// Capi, Cati, Cawi, Mostrar fuera, Mostrar dentro; observations description,
// Capi, Cati, Cawi. False (and no rows) when the text is not a JSON object;
// an object without the list gives no rows.
bool LeerListaSistema(const QByteArray& bytes, bool fIncidencias, QList<QStringList>& filas);

// The cell texts of a paste into the automatic pages: one per line ended by
// CR LF (a last line without it is dropped); a LF inside a line becomes
// "<br>", a doubled double quote one double quote, any other double quote
// goes, "chr(10)" becomes "<br>", and a line with a TAB keeps what follows
// its first TAB.
QStringList LineasPegadoPaginas(const QString& sTexto);
