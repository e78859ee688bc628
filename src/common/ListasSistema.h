#pragma once
// The program's system lists (inci.json, observaciones.json) read without a
// window, for the pickers of the questionnaire properties and the options
// dialog's grids.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The type name of a stored incidence Tipo (0..6); empty for any other value.
QString NombreTipoIncidencia(int nTipo);

// The rows of a system list file: incidences give description, type, Capi,
// Cati, Cawi, Mostrar fuera, Mostrar dentro; observations description, Capi,
// Cati, Cawi. False (and no rows) when the text is not a JSON object; an
// object without the list gives no rows.
bool LeerListaSistema(const QByteArray& bytes, bool fIncidencias, QList<QStringList>& filas);
