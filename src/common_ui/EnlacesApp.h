#pragma once
// What the dialog folders need of the main window besides the dialog
// registry: the main window fills this record at start-up, tests fill their
// own fakes. Every member has a harmless default, so a dialog works (without
// the main window's views) when nothing was filled in.
#include <QString>
#include <functional>

class TNavegador;

struct TEnlacesApp {
    // The information "<caption>: todavía no está disponible." of a command
    // that is not built yet.
    std::function<void(const QString& sCaption)> ComandoPendiente;
    // Setting cuestionario.chkfilcod as the program read it (0 or 1).
    std::function<int()> ChkFilCod;
    // Interface language code (setting idiomas.idioma); "es" when unset.
    std::function<QString()> IdiomaInterfaz;
    // Edits an HTML text with the HTML editor window, previewed with the CSS
    // class; false when the user cancelled (sTexto is then unchanged).
    std::function<bool(QString& sTexto, const QString& sClase)> EditarHTML;
    // The main window's tree node at nEle (when above 0) and its field-list
    // entry nVar show the name.
    std::function<void(int nEle, int nVar, const QString& sNombre)> NombrarEnVistas;
    // The tree node and list entry of field nVar take the icon and node kind
    // of its type and hidden state; both views are repainted.
    std::function<void(int nVar)> IconoEnVistas;
    // The developer tools of a browser in a window with that caption: created
    // the first time (fDevToolLoaded is then set), shown again later.
    std::function<void(TNavegador* nav, const QString& sCaption, bool& fDevToolLoaded)> AbrirDevTools;
    // The main window rebuilds its tree and field list, and synchronises its
    // side views with the page shown.
    std::function<void(bool fArbol, bool fLista)> CrearArbol;
    std::function<void()> LabSincronizarClick;
    // The page designer takes the study's CSS again.
    std::function<void()> ActCSSDise;
    // The debug switch (setting depurar.activado "1" at start-up).
    std::function<bool()> Depuracion;
    // The main window shows again the page of its design view (the last page
    // when that one is gone) and the design view redraws it.
    std::function<void()> MostrarPagina;
    // Opens a study file just downloaded as the current study; false when it
    // was not loaded.
    std::function<bool(const QString& sNom)> AbrirArchivoDescargado;
    // The main window's save command; true only after the study file was written.
    std::function<bool()> GuardarEstudio;
    // The main window renumbers its fields (the tree is not rebuilt), and
    // reloads its list of study languages.
    std::function<void()> RenumerarVar;
    std::function<void()> CargarListaIdiomas;
    // One automatic layout run of the whole study: fitted heights, width 90,
    // the study's separation, positions -1 and -1.
    std::function<void()> AutoPosicionar;
};

extern TEnlacesApp gEnlacesApp;

// Back to the empty record; tests call it between cases.
void ReiniciarEnlacesApp();

// The members with their defaults: nothing shown, 0, "es", cancelled, not
// opened, not saved.
void ComandoPendienteApp(const QString& sCaption);
int ChkFilCodApp();
QString IdiomaInterfazApp();
bool EditarHTMLApp(QString& sTexto, const QString& sClase);
void NombrarEnVistasApp(int nEle, int nVar, const QString& sNombre);
void IconoEnVistasApp(int nVar);
void AbrirDevToolsApp(TNavegador* nav, const QString& sCaption, bool& fDevToolLoaded);
void MostrarPaginaApp();
bool AbrirArchivoDescargadoApp(const QString& sNom);
bool GuardarEstudioApp();
void RenumerarVarApp();
void CargarListaIdiomasApp();
void AutoPosicionarApp();
bool DepuracionApp();
