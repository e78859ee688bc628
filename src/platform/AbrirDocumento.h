#pragma once
// What the document and workbook wrappers share: the opener of the desktop's
// program (tests replace it) and the names of the files they write.
#include <QString>
#include <functional>

using TAbridorDocumentos = std::function<bool(const QString& sRuta)>;
// An empty opener restores the desktop's.
void EstablecerAbridorDocumentos(TAbridorDocumentos f);
bool AbrirConProgramaDelEscritorio(const QString& sRuta);
// The name an Open XML file is written under: a missing extension becomes
// the new one (".xlsx"), the older binary one (".xls") too, letter case
// ignored; another extension is kept.
QString NombreOpenXml(const QString& sNom, const QString& sAntigua, const QString& sNueva);
// A new temporary file name with the extension sExt (".xlsx"), kept after the
// program ends so that the opened program can still read it.
QString NombreTemporalDocumento(const QString& sExt);
