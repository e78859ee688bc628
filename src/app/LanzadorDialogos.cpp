// The tool commands of the main window as one table: each row names its
// handler, the precondition and its refusal, the dialog class, what is set
// before the dialog shows and what follows it. Dialogs are opened by class
// name; a class nobody registered gives the pending message and nothing else.
#include "app/ArbolEstudio.h"
#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "checking/Comprobar.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "editing/Renumeracion.h"
#include "model/TEstudioQue.h"

#include <QApplication>

namespace {
using TPaso = void (*)(TFormPrinc*, QVariantMap&);
using TDespues = void (*)(TFormPrinc*, bool fOK, QVariantMap&);
using TCondicion = bool (*)(const TFormPrinc*);

// Picks the message box a refused command shows. With Nada a failed condition ends the command
// silently, though LanzarDialogo still reports it as handled.
enum class TRechazo { Nada, Info, Aviso };

// The rows below are filled by position, so the order of these fields must match every row. Texts
// are kept untranslated and go through Tr when they are used. A row whose rechazo is Info or Aviso
// must carry an sMensaje, since it is passed to Tr without a null test. The antes and despues
// steps of one launch share a single QVariantMap.
struct TFilaLanzador {
    const char* sManejador;
    const char* sCaption;   // the entry's caption (pending message)
    TCondicion condicion;   // null: none
    TRechazo rechazo;
    const char* sMensaje;
    const char* sTitulo;    // null: the main window's caption
    const char* sClase;
    TPaso antes;            // null: nothing
    TDespues despues;       // null: nothing
};

// Can be null when no study is open, which is why the conditions and steps here test it before
// reading a member.
TEstudioQue* E() { return DameEstudio(); }

bool HayPreguntas(const TFormPrinc*) { return E() && E()->nPre != 0; }
bool HayMacros(const TFormPrinc*) { return E() && E()->ListaMacros.Count() > 0; }
// Tipo 4 is left out, so a study holding nothing but incidents of that kind fails here while
// HayIncidencias accepts it. The two conditions belong to different dialogs and are not
// interchangeable.
bool HayIncidenciasAsignables(const TFormPrinc*)
{
    if (!E()) return false;
    for (const auto& i : E()->ListInci)
        if (i->Tipo == 0 || i->Tipo == 1 || i->Tipo == 2 || i->Tipo == 3 || i->Tipo == 5 || i->Tipo == 6) return true;
    return false;
}
bool HayVariables(const TFormPrinc*) { return NumVariables() > 0; }
bool HayCodigo(const TFormPrinc*) { return E() && !E()->sCodigo.isEmpty(); }
bool HayTablasItems(const TFormPrinc*) { return E() && E()->ListTablasItems.Count() > 0; }
// A single language is refused: translating needs at least a second one.
bool HayIdiomas(const TFormPrinc*) { return E() && E()->ListIdiomas.Count() > 1; }
bool HayIncidencias(const TFormPrinc*) { return E() && E()->ListInci.Count() > 0; }
bool HayObservaciones(const TFormPrinc*) { return E() && E()->ListObs.Count() > 0; }
// One language with an empty sISO is enough to refuse. An empty list passes, because no entry
// fails the test.
bool IdiomasConISO(const TFormPrinc*)
{
    if (!E()) return false;
    for (const auto& i : E()->ListIdiomas)
        if (i->sISO.isEmpty()) return false;
    return true;
}
// Pages -1 and -2 are the header and the footer, which live outside ListPag and pass without a
// count. Normal pages are numbered from 1 while ListPag starts at 0, so page 3 reads ListPag[2];
// the range tests stand first in the chain to keep the index valid.
bool PaginaConComponentes(const TFormPrinc* p)
{
    const int n = p->FormdisPag->nPag;
    if (n == -1 || n == -2) return true;
    return E() && n >= 1 && n <= E()->ListPag.Count() && E()->ListPag[n - 1]->ListPreg.Count() > 0;
}

void Procesar(TFormPrinc*, QVariantMap&) { QApplication::processEvents(); }
// The value goes into the map handed to the dialog, and the same map reaches RecargarOpciones
// afterwards through Opciones. ConexSulvane is tested first because it may be null; the flag is
// then simply false.
void ProcesarOpciones(TFormPrinc*, QVariantMap& m)
{
    QApplication::processEvents();
    // The import styles group needs both AI service tokens.
    m.insert(QStringLiteral("fGrupoImportacion"), gApp.ConexSulvane && !gApp.ConexSulvane->pld_prompt_api.isEmpty() &&
                                                      !gApp.ConexSulvane->pld_fic_api.isEmpty());
}
// Numbers the registry ahead of the dialog, as an antes step runs before AbrirDialogo.
void Numerar(TFormPrinc*, QVariantMap&) { NumeraRegistro(); }
void NumerarNuevo(TFormPrinc*, QVariantMap& m)
{
    NumeraRegistro();
    m.insert(QStringLiteral("fNuevo"), true);
    QVariantList imagenes;
    // The icons are appended in index order, so position i of the list holds Bola(i), for i from 0
    // to 35.
    for (int i = 0; i < 36; ++i) imagenes.append(Bola(i).pixmap(16, 16));
    m.insert(QStringLiteral("Imagenes"), imagenes);
}
// The conditional applies to the whole && expression: a study with at least one entry in ListPreg
// gives 1, while an empty list or no study gives -1. GrupoGrupos does the same over GrupListPreg.
void GrupoListas(TFormPrinc*, QVariantMap& m)
{
    m.insert(QStringLiteral("nGrp"), E() && E()->ListPreg.Count() > 0 ? 1 : -1);
}
void GrupoGrupos(TFormPrinc*, QVariantMap& m)
{
    m.insert(QStringLiteral("nGrp"), E() && E()->GrupListPreg.Count() > 0 ? 1 : -1);
}
void TablaVacia(TFormPrinc*, QVariantMap& m) { m.insert(QStringLiteral("sTabla"), QString()); }
// The value can also be -1 or -2, as PaginaConComponentes lets the header and footer through.
void PaginaActual(TFormPrinc* p, QVariantMap& m) { m.insert(QStringLiteral("nPag"), p->FormdisPag->nPag); }
// The default renaming runs before the dialog opens, and MostrarPag then rebuilds the component
// list, whose texts were copied when it was last filled and would otherwise keep the old names.
// Override cursors are stacked by Qt, so the set call needs its matching restore.
void AntesTextos(TFormPrinc* p, QVariantMap&)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RenombraPorDefecto();
    p->MostrarPag(p->FormdisPag->nPag);
    QApplication::restoreOverrideCursor();
}

// Ignores fOK, so the main window goes to page 1 even after a cancelled dialog.
void Pagina1(TFormPrinc* p, bool, QVariantMap&) { p->IrAPagina(1); }
// A missing fPintarArbol reads as false, because an invalid QVariant converts to false.
void Propiedades(TFormPrinc* p, bool fOK, QVariantMap& m)
{
    p->DespuesPropiedades(fOK, m.value(QStringLiteral("fPintarArbol")).toBool());
}
void Opciones(TFormPrinc* p, bool, QVariantMap& m) { p->RecargarOpciones(m); }
void ArbolSiOK(TFormPrinc* p, bool fOK, QVariantMap&)
{
    if (fOK) p->CrearArbol(true, false);
}
void RefrescoRSiOK(TFormPrinc* p, bool fOK, QVariantMap&)
{
    if (fOK) p->RefrescoR();
}
void ArbolYLista(TFormPrinc* p, bool, QVariantMap&) { p->CrearArbol(true, true); }
// The tree is rebuilt and the page refreshed even when the dialog was cancelled; only the check of
// the study depends on fOK.
void Variables(TFormPrinc* p, bool fOK, QVariantMap&)
{
    p->CrearArbol(true, true);
    if (fOK) ComprobarTodo(false, true);
    p->btnRefreshClick();
}
void Textos(TFormPrinc* p, bool, QVariantMap&)
{
    p->btnRefreshClick();
    p->CrearArbol(true, true);
}
void Refrescar(TFormPrinc* p, bool, QVariantMap&) { p->btnRefreshClick(); }
void RefrescarSiOK(TFormPrinc* p, bool fOK, QVariantMap&)
{
    if (fOK) p->btnRefreshClick();
}
// ActPag is called without MostrarPag, so the component list and its selection are not rebuilt
// here as they are in btnRefreshClick.
void Imagenes(TFormPrinc* p, bool, QVariantMap&)
{
    p->CrearArbol(true, true);
    p->FormdisPag->ActPag(p->FormdisPag->nPag);
}
// Also used by Grupos as its first stage. The study is marked as modified before the refresh, and
// a cancelled dialog leaves it unmarked.
void ModificadoYRefresco(TFormPrinc* p, bool fOK, QVariantMap&)
{
    if (!fOK) return;
    if (E()) E()->fModificado = true;
    p->btnRefreshClick();
}
void Grupos(TFormPrinc* p, bool fOK, QVariantMap& m)
{
    // This test is needed although ModificadoYRefresco has its own: that one returns from its own
    // body only, and the check and the tree rebuild below would still run after a cancel.
    if (!fOK) return;
    ModificadoYRefresco(p, fOK, m);
    ComprobarTodo(false, false);
    p->CrearArbol(true, true);
}
// The steps depend on their order: names are renewed first, then the page, the component list and
// the tree are rebuilt from them. MostrarPag leaves no current entry in the list, so the closing
// btnRefreshClick does not bring back the component selected before the dialog.
void TablasItems(TFormPrinc* p, bool fOK, QVariantMap&)
{
    if (!fOK) return;
    ComprobarTodo(false, true);
    // The renaming of "Renombrar", without that command's report.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RenombraPorDefecto();
    p->FormdisPag->ActPag(p->FormdisPag->nPag);
    p->MostrarPag(p->FormdisPag->nPag);
    p->CrearArbol(true, true);
    QApplication::restoreOverrideCursor();
    p->btnRefreshClick();
}
void GaleriaCSS(TFormPrinc* p, bool fOK, QVariantMap&)
{
    if (fOK) p->FormdisPag->ActCSSDise();
}
// CargarListaIdiomas also sets the editing language, so it must come before the refresh that
// redraws the page. Both run whatever the dialog's result.
void Idiomas(TFormPrinc* p, bool, QVariantMap&)
{
    p->CargarListaIdiomas();
    p->btnRefreshClick();
}

// Handler names are the lookup key of LanzarDialogo, which stops at the first match, so a second
// row with the same name would never run. Dialog classes may repeat: TFormConValidacion serves two
// commands. As an example, btnHerraGrpItemClick has no condition and no antes, so its dialog opens
// with an empty map and Grupos runs afterwards.
const TFilaLanzador filasLanzador[] = {
    {"btnHerraCSVItemClick", "Importar por CSV", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormHerraCSV", nullptr, Pagina1},
    {"omPropPeldaItemClick", "Propiedades", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormPropsPelda", Procesar, Propiedades},
    {"omValPrefItemClick", "Opciones", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormValPref", ProcesarOpciones, Opciones},
    {"OmListPreg1Click", "Grupos de preguntas", HayPreguntas, TRechazo::Nada, nullptr, nullptr, "TFormListPreg", GrupoListas, ArbolSiOK},
    {"OmListGrupClick", "Listas de grupos", HayPreguntas, TRechazo::Nada, nullptr, nullptr, "TFormGrupListPreg", GrupoGrupos, ArbolSiOK},
    {"BtnFlujosItemClick", "Flujos", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormDisFlujo", Numerar, nullptr},
    {"LibreriaMacrosClick", "Gestion libreria", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormLibreriaMacros", nullptr, nullptr},
    {"Configurarejecuccin1Click", "Aplicar macros", HayMacros, TRechazo::Info, "No existen macros definidas en el cuestionario", "Gestión de macros", "TFormEjeMacros", nullptr, nullptr},
    {"BtnArbolJerarItemClick", "Árboles", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormArbolJerar", NumerarNuevo, nullptr},
    {"BtnInciItemClick", "Incidencias", HayIncidenciasAsignables, TRechazo::Aviso, "El estudio no tiene incidencias creadas", "Incidencias", "TFormAsigIncidencias", nullptr, nullptr},
    {"BtnModulosItemClick", "Entidades", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormGesModulos", nullptr, RefrescoRSiOK},
    {"BtnCuotasItemClick", "Cuotas", HayVariables, TRechazo::Nada, nullptr, nullptr, "TFormDefCuotas", nullptr, nullptr},
    {"BtnGruposcodiItemClick", "Grupos codificación", HayPreguntas, TRechazo::Nada, nullptr, nullptr, "TFormGrupCodificacion", nullptr, nullptr},
    {"BtnTablasItemClick", "Tablas", HayCodigo, TRechazo::Aviso, "El estudio no tiene código asignado", "Gestión de tablas", "TFormGesTaules", TablaVacia, ArbolYLista},
    {"BtnJerarquiasItemClick", "Jerarquía", HayCodigo, TRechazo::Aviso, "El estudio no tiene código asignado", "Gestión tablas jerárquicas", "TFormGesTaulesJerar", TablaVacia, ArbolYLista},
    {"BtnInsControlesItemClick", "Flujo", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormSalFilCon", nullptr, nullptr},
    {"BtnGrupoVariablesItemClick", "Variables", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormInsCod", nullptr, Variables},
    {"BtnGrupoTextosItemClick", "Textos", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormCambiaTextos", AntesTextos, Textos},
    {"BtnTXTdeVarItemClick", "Textos de variables", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormHerrTxtdeVar", nullptr, Refrescar},
    {"btnHerrImgItemClick", "Imágenes", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormCambiaImagen", nullptr, Imagenes},
    {"btnAccFinItemClick", "Final", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormAccFinales", nullptr, nullptr},
    {"btnHerraPregItemClick", "Preguntas", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormHerrPreg", nullptr, ModificadoYRefresco},
    {"btnHerraGrpItemClick", "Grupos, listas y flujos", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormHerrGrupPreg", nullptr, Grupos},
    {"btnRotaGrpItemClick", "Rotaciones de grupos", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormRotGrupPreg", nullptr, Grupos},
    {"btnHerraTabItemItemClick", "Tablas de  items", HayTablasItems, TRechazo::Info, "No existen tablas de items definidas en el cuestionario", nullptr, "TFormHerrTabItem", nullptr, TablasItems},
    {"btnHerraPantallasItemClick", "Paginas", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormHerrPaginas", nullptr, Refrescar},
    {"btnHerraGaleriaCSSItemClick", "Galeria CSS", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormGaleriaCSS", nullptr, GaleriaCSS},
    {"btnHerraArbolItemClick", "Árboles", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormHerrArboles", nullptr, Refrescar},
    {"BtnDefCompPagItemClick", "Página", PaginaConComponentes, TRechazo::Info, "No tiene ningún componente la página", "Información componentes", "TFormDefComp", PaginaActual, RefrescarSiOK},
    {"BtnDefCompCuestItemClick", "Cuestionario", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormDefComp2", PaginaActual, ArbolYLista},
    {"BtnValidarItemClick", "Validar", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormConValidacion", nullptr, nullptr},
    {"ValidacionExecute", "Validación", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormConValidacion", nullptr, nullptr},
    {"omIAPromptItemClick", "Generar con prompt", nullptr, TRechazo::Nada, nullptr, nullptr, "TformIAPetPrompt", nullptr, Pagina1},
    {"btnIAItemClick", "Importar documento", nullptr, TRechazo::Nada, nullptr, nullptr, "TformIAPetImport", nullptr, Pagina1},
    {"btnGestionIdiomasItemClick", "Gestión", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormIdiomas", nullptr, Idiomas},
    {"BtnTraduccionEnt", "Entrevista", HayIdiomas, TRechazo::Aviso, "No hay definidos idiomas para realizar la traducción", "Traducción", "TFormTraduccion", nullptr, nullptr},
    {"BtnTxtAutoAplicacion", "Textos aplicación", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormTxtAutoadministradas", nullptr, nullptr},
    {"BtnTxtAutoPag", "Páginas", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormTxtPagAutoadministradas", nullptr, nullptr},
    {"PopupIdiomasTextosMenuItems2Click", "Incidencias", HayIncidencias, TRechazo::Aviso, "El estudio no tiene incidencias creadas", "Incidencias", "TFormTxtInci", nullptr, nullptr},
    {"PopupIdiomasTextosMenuItems3Click", "Observaciones", HayObservaciones, TRechazo::Aviso, "El estudio no tiene observaciones creadas", "Observaciones", "TFormTxtObs", nullptr, nullptr},
    {"btnAcercadeItemClick", "Acerca de...", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormAcercaDe", nullptr, nullptr},
    {"CrearFiltrosEntrevistasExecute", "Filtros de entrevistas", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormFiltrosEntrevistas", nullptr, nullptr},
    {"VariablesNRTExecute", "Variables", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormVarNRT", nullptr, nullptr},
    {"omGuardaJsonItemClick", "Guardar JSON", IdiomasConISO, TRechazo::Aviso, "Los idiomas no tienen asignado ISO. No se puede continuar", "Guardar JSON", "TFormOpcGuardaJson", nullptr, nullptr},
    {"ScriptsExecute", "Scripts", nullptr, TRechazo::Nada, nullptr, nullptr, "TFormScripts", nullptr, nullptr},
};
}   // namespace

// The first row with the class wins: TFormConValidacion gives the caption "Validar", not
// "Validación". A class that is not in the table gives an empty string.
QString CaptionLanzador(const QString& sClase)
{
    for (const TFilaLanzador& f : filasLanzador)
        if (sClase == QLatin1String(f.sClase)) return Tr(f.sCaption);
    return {};
}

// The result tells whether the name belongs to the table, not whether a dialog opened or was
// accepted. A refused condition and an unregistered dialog both return true.
bool TFormPrinc::LanzarDialogo(const QString& sManejador)
{
    for (const TFilaLanzador& f : filasLanzador) {
        if (sManejador != QLatin1String(f.sManejador)) continue;
        // The condition comes before the registration test, so a command that does not apply gives
        // its own refusal even when its dialog is not registered.
        if (f.condicion && !f.condicion(this)) {
            // The fallback to the window caption matters for btnHerraTabItemItemClick, the one row
            // with a message but no title of its own.
            const QString sTitulo = f.sTitulo ? Tr(f.sTitulo) : windowTitle();
            if (f.rechazo == TRechazo::Info) MostrarMensajeInfo(Tr(f.sMensaje), sTitulo);
            if (f.rechazo == TRechazo::Aviso) MostrarMensajeAviso(Tr(f.sMensaje), sTitulo);
            return true;
        }
        const QString sClase = QLatin1String(f.sClase);
        // A dialog not built yet runs none of its steps.
        if (!DialogoRegistrado(sClase)) {
            ComandoPendiente(Tr(f.sCaption));
            return true;
        }
        // A new map for each launch, so nothing carries over from an earlier dialog.
        QVariantMap parametros;
        if (f.antes) f.antes(this, parametros);
        // Any result other than Accepted counts as a cancel. The despues step is called in both
        // cases and decides for itself: cancelling BtnTablasItemClick still rebuilds the tree,
        // while cancelling OmListPreg1Click does nothing more.
        const bool fOK = AbrirDialogo(sClase, this, parametros) == QDialog::Accepted;
        if (f.despues) f.despues(this, fOK, parametros);
        return true;
    }
    return false;
}
