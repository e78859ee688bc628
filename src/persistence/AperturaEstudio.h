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

// Starts the log of a save or a load (sCarpeta + sNombre) afresh, while the
// setting "depurar.activalogs" is "1"; the switch follows the setting.
void IniciaLogEstudio(const QString& sCarpeta, const QString& sNombre, const QString& sPrimeraLinea);
// A failed load leaves no half-read study current, where a later save could
// write it over a good file: when e is the current study it is freed with the
// registries and a fresh "Sin título" study in language 1 takes its place.
class TEstudioQue;
void ReemplazaEstudioFallido(TEstudioQue* e);
