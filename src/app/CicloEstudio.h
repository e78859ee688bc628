#pragma once
// Opening and saving the current study: the studies-folder rule, the recent
// list, the backups of earlier versions and the save with its checks. The
// main window hands in its views as hooks, so the roads run without it.
#include <QDateTime>
#include <QString>
#include <functional>

class QWidget;
class TEstudioQue;
class TFormIdioma;
class TIdiomas;

// What a road of the study life cycle refreshes; unset hooks do nothing.
struct TVistasCiclo {
    std::function<void()> Reconstruir;                 // tree, field list, page 1
    std::function<void()> Refrescar;                   // page display after a save
    std::function<QString()> Titulo;                   // the window caption
    std::function<void(const QString&)> PonerTitulo;
    std::function<void(const QString&)> Version;       // "" hides the version label
    std::function<void()> RecientesCambiados;          // rebuild the recent menu
    std::function<void()> ReiniciarAutoguardado;       // after a save
    std::function<void()> ActivarAutoguardado;         // after an open
    std::function<void()> DetenerAutoguardado;         // after a failed open
    std::function<void()> PrepararVista;               // design view after an open
    std::function<void()> SinRotar;                    // design view not rotated (study files only)
    std::function<void()> TrasAbrir;                   // language combo after an open
    std::function<void()> Sincronizar;                 // side views, HTML editor (study files only)
    std::function<void()> MostrarErrores;              // load errors of the study
    std::function<void(const TIdiomas&)> ConfirmarIdioma;   // "Modificar idioma" after a legacy load
};

// Entry of sCarpeta named sNombre in any letter case (the exact name first);
// empty when none.
QString BuscarSinMayusculas(const QString& sCarpeta, const QString& sNombre);
// sCarpeta/<code>/<code><sExt> as it exists in any letter case; empty when not.
QString RutaEstudioExistente(const QString& sCarpeta, const QString& sCodigo, const QString& sExt);
// The file name up to its first dot (whole when none or at the start).
QString NombreBaseEstudio(const QString& sFichero);
// Where the current study is written: the existing file in any letter case,
// else <studies>/<code>/<code>.KRM.
QString RutaGuardadoEstudio(const QString& sCodigo);
// The main window's caption for a study and its file: the same after the
// wizard, a save and an open ("Brelox Pelda (<file name>  -  <study name>)").
QString TituloEstudio(const TEstudioQue& e, const QString& sFichero);

// Copies origen to destino + ".bak", replacing it whole; warns and is false
// when the copy fails.
bool CopiaSeguridadFichero(const QString& sOrigen, const QString& sDestino);
// The clock of the backup names (replaceable in tests).
std::function<QDateTime()>& RelojCopias();
// Zips the study file as it is now into BAK/<code>_VER_<v>_<date>_<time>.zip
// when the study has versions; the zip's path, empty when none was made.
QString CopiaSeguridadVersion();

// Moves the path (letter case ignored) or puts it at the top of the recent list.
void ActualizarRecientes(const QString& sRuta, const QString& sDescrip);

// A fresh untitled study with one page, registries and system fields.
void CrearEstudioInicial();

// Loads a study file (studies-folder rule, check, .bak, recent list). False
// with the views rebuilt over a fresh study when loading failed; false with
// nothing changed when the file is outside its folder. fSelectorPendiente
// keeps a selector that awaits acceptance pending through the load.
bool AbrirEstudioKRM(const QString& sFichero, const TVistasCiclo& v, bool fSelectorPendiente = false);

// Loads a legacy study (.krx): studies-folder rule, the load with its
// companion files, each language confirmed, the check, views, title,
// version label and recent list; the colour warning after it. False when it
// did not load (a fresh study then, or nothing changed outside its folder).
bool AbrirEstudioKRX(const QString& sFichero, const TVistasCiclo& v);
// AbrirEstudioKRX, then the imported study saved at once as a .krm study and
// that file opened. A refused or failed save leaves the imported study open
// and modified; a selector awaiting acceptance still awaits it in the saved
// study. True when the saved study was opened.
bool ConvertirEstudioKRX(const QString& sFichero, const TVistasCiclo& v);

// "Modificar idioma" for a language of a legacy study just loaded: its
// values, Cancel and the two flags disabled (ConfirmarIdioma of the main
// window runs it modally).
void PreparaIdiomaLegado(TFormIdioma& dlg, const TIdiomas& l);

// The save. True only when the file was written; fSalir false when not.
bool GuardarEstudio(bool& fSalir, const TVistasCiclo& v);

// Steps 5 to 10 of "Duplicar cuestionario", once the wizard has given the
// current study its new code: check, lengths, the file. True only when written.
bool DuplicarEstudio(bool& fSalir, const TVistasCiclo& v);

// "Exportar a Word": the check and its question, the code and the study
// folder, the file name, the parts to export and the document. The study
// itself is not written. True only when the document was written; fSalir
// false where the user stopped it.
bool ExportarEstudioWord(bool& fSalir, const TVistasCiclo& v, QWidget* padre = nullptr);

// The auto-save timer's turn. fLibre: the main window is the active form and
// no other operation, drag, progress or modal window is under way. The next
// interval in ms: 1,000 while not free, else the configured one (0: none).
int Autoguardar(bool fLibre, bool& fSalir, const TVistasCiclo& v);

// "Limpiar versiones": asks, then one last backup and an empty version list.
void LimpiarVersiones(const TVistasCiclo& v);

