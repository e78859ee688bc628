#pragma once
// The help call of every dialog's help button and F1 key. Topics open in the
// help window, from the online help site (setting ayuda.url) when it answers,
// otherwise from the local help pages (setting ayuda.carpeta, by default the
// program folder's "ayuda"), one page per topic: <topic>.html.
#include <QString>

// Remembers where the local help pages are; the main window calls it once.
void EstablecerArchivoAyuda();
// Shows help topic Context; a clear message when no help is available. Answers true.
bool MostrarAyuda(int Context);
// True when a GET of the address brings at least one byte and the first 130
// bytes do not hold "Access Denied". Bounded by nMsEspera milliseconds
// (negative: the setting ayuda.espera, 5000 by default).
bool UrlAccesible(const QString& url, int nMsEspera = -1);

// Settings the help reads; empty when unset or unreadable.
QString RaizAyudaEnLinea();     // with a trailing '/'
QString CarpetaAyudaLocal();    // with a trailing '/'
int EsperaRedAyuda();
