#pragma once
// Opening the current study: a new one, or one read from a study file.
#include <QString>

// A new current study with that title and language 1 "Español (Castellano)",
// with a shared compiler bound to it; the editing services are installed.
void NuevoEstudio(const QString& sNombre);

// Load a study file into the current study; the decimal separator is kept
// whatever the reader does, and sDirEstudio follows the file on success.
bool CargaEstudioKRM(const QString& sRuta);
bool CargaEstudioXML(const QString& sRuta);
