/*
 * Holds the one global record of callbacks into the main window and wraps calls to it. Each
 * wrapper tests its std::function first, because calling an empty one throws
 * std::bad_function_call. CrearArbol, LabSincronizarClick and ActCSSDise have no wrapper here, so
 * code that calls them directly needs that test itself.
 */
#include "common_ui/EnlacesApp.h"

TEnlacesApp gEnlacesApp;

void ReiniciarEnlacesApp() { gEnlacesApp = TEnlacesApp(); }

void ComandoPendienteApp(const QString& sCaption)
{
    if (gEnlacesApp.ComandoPendiente) gEnlacesApp.ComandoPendiente(sCaption);
}

int ChkFilCodApp() { return gEnlacesApp.ChkFilCod ? gEnlacesApp.ChkFilCod() : 0; }

QString IdiomaInterfazApp()
{
    // A callback that answers an empty string gets the same "es" as an unset one.
    const QString s = gEnlacesApp.IdiomaInterfaz ? gEnlacesApp.IdiomaInterfaz() : QString();
    return s.isEmpty() ? QStringLiteral("es") : s;
}

// With no editor set, the && stops at the first test: sTexto stays untouched and the answer reads
// as a cancel.
bool EditarHTMLApp(QString& sTexto, const QString& sClase)
{
    return gEnlacesApp.EditarHTML && gEnlacesApp.EditarHTML(sTexto, sClase);
}

void NombrarEnVistasApp(int nEle, int nVar, const QString& sNombre)
{
    if (gEnlacesApp.NombrarEnVistas) gEnlacesApp.NombrarEnVistas(nEle, nVar, sNombre);
}

void IconoEnVistasApp(int nVar)
{
    if (gEnlacesApp.IconoEnVistas) gEnlacesApp.IconoEnVistas(nVar);
}

void AbrirDevToolsApp(TNavegador* nav, const QString& sCaption, bool& fDevToolLoaded)
{
    if (gEnlacesApp.AbrirDevTools) gEnlacesApp.AbrirDevTools(nav, sCaption, fDevToolLoaded);
}

void MostrarPaginaApp()
{
    if (gEnlacesApp.MostrarPagina) gEnlacesApp.MostrarPagina();
}

bool AbrirArchivoDescargadoApp(const QString& sNom)
{
    return gEnlacesApp.AbrirArchivoDescargado && gEnlacesApp.AbrirArchivoDescargado(sNom);
}

bool GuardarEstudioApp() { return gEnlacesApp.GuardarEstudio && gEnlacesApp.GuardarEstudio(); }

void RenumerarVarApp()
{
    if (gEnlacesApp.RenumerarVar) gEnlacesApp.RenumerarVar();
}

void CargarListaIdiomasApp()
{
    if (gEnlacesApp.CargarListaIdiomas) gEnlacesApp.CargarListaIdiomas();
}

void AutoPosicionarApp()
{
    if (gEnlacesApp.AutoPosicionar) gEnlacesApp.AutoPosicionar();
}

bool DepuracionApp() { return gEnlacesApp.Depuracion && gEnlacesApp.Depuracion(); }
