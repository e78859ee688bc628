#pragma once
// Opens a written document or workbook with the desktop's program; tests
// replace the opener.
#include <QString>
#include <functional>

using TAbridorDocumentos = std::function<bool(const QString& sRuta)>;
// An empty opener restores the desktop's.
void EstablecerAbridorDocumentos(TAbridorDocumentos f);
bool AbrirConProgramaDelEscritorio(const QString& sRuta);
// A new temporary file name with the extension sExt (".xlsx"), kept after the
// program ends so that the opened program can still read it.
QString NombreTemporalDocumento(const QString& sExt);
