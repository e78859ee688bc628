// The small tool commands of the main window that do their own work: order,
// rename, coherence check, repeated generator numbers, options reload, the
// questionnaire-properties refresh, the media logic buttons, the item-table
// and entity properties, the video converter, the debug panel and rotation.
#include "app/ArbolEstudio.h"
#include "app/FRAutoPosicionar.h"
#include "app/FRDebug.h"
#include "app/FRDisPag.h"
#include "app/FREditorHTML.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "app/ListaVariables.h"
#include "browser/THiloWebServer.h"
#include "checking/Comprobar.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/ImportaPreguntas.h"
#include "editing/Paginas.h"
#include "editing/Renumeracion.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"
#include "platform/TNavegador.h"
#include "platform/TPngBitBtn.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cmath>
#include <map>

namespace {
// The hourglass while the block runs, also when it throws.
struct TCursorEspera {
    TCursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEspera() { QApplication::restoreOverrideCursor(); }
};

// The factors the designer's web view takes.
constexpr double fZoomMin = 0.25, fZoomMax = 5.0;

// The answer fields as the registry holds them: name and number, in order.
QStringList CamposRegistro()
{
    QStringList sl;
    for (int i = 0; i < NumVariables(); ++i)
        if (const TVariableQue* v = DameVariable(i)) sl << v->sNomVar + u'#' + QString::number(v->nNumVar);
    return sl;
}

// Counts the positions whose entry changed, plus the difference in length. Going from A#1, B#2,
// C#3 to A#1, C#2 gives 2: one for the length and one for the second place.
int Cambios(const QStringList& slAntes, const QStringList& slDespues)
{
    int n = int(std::abs(slAntes.size() - slDespues.size()));
    for (qsizetype i = 0; i < std::min(slAntes.size(), slDespues.size()); ++i)
        if (slAntes[i] != slDespues[i]) ++n;
    return n;
}
}   // namespace

// Tells whether the field bears one of the listed system names. Spaces around it are ignored but
// case counts: " ESTADO " matches and "Estado" does not. A null field gives false.
bool TFormPrinc::CompruebaVar(const TVariableQue* Variable)
{
    static const char* const sistema[] = {"ESTUDIO", "ENTREVISTADOR", "REGISTRO", "FECHAINI", "HORAINI",
                                          "FECHAFIN", "HORAFIN", "DURACION", "TELEFONO", "EMAIL",
                                          "ID_CONTACTO", "ESTADO", "IDIOMA"};
    if (!Variable) return false;
    const QString s = Variable->sNomVar.trimmed();
    for (const char* n : sistema)
        if (s == QLatin1String(n)) return true;
    return false;
}

// The leading :: picks the free function; without it the method would call itself without end.
void TFormPrinc::RenumerarVar(bool fArbol) { ::RenumerarVar(fArbol); }

// Puts the answer fields in questionnaire order and tells how many changed place.
// fOrdenarVariables is forced on for the renumbering, whatever the user's setting, and is read
// back from the settings afterwards. The count comes from comparing the field list taken before
// with the one taken after.
void TFormPrinc::BtnOrdenarItemClick()
{
    const QStringList slAntes = CamposRegistro();
    gApp.fOrdenarVariables = true;
    {
        // The inner block ends the hourglass before the message waits for the user.
        TCursorEspera espera;
        RenumerarVar(false);
        FormdisPag->ActPag(FormdisPag->nPag);
        MostrarPag(FormdisPag->nPag);
        CrearArbol(true, true);
    }
    gApp.fOrdenarVariables = LeerConfigSiExiste(QStringLiteral("pregunta"), QStringLiteral("ordenar")) == QLatin1String("1");
    // The command changes nothing on the page: its result is told.
    const int n = Cambios(slAntes, CamposRegistro());
    MostrarMensajeInfo(n == 0 ? Tr("Los campos de respuesta ya estaban en el orden del cuestionario.")
                              : Tr("Campos de respuesta ordenados como en el cuestionario: %1 cambiaron de lugar.").arg(n),
                       Tr("Ordenar"));
}

void TFormPrinc::BtnRenombrarItemClick()
{
    const QStringList slAntes = CamposRegistro();
    {
        TCursorEspera espera;
        RenombraPorDefecto();
        FormdisPag->ActPag(FormdisPag->nPag);
        MostrarPag(FormdisPag->nPag);
        CrearArbol(true, true);
    }
    const int n = Cambios(slAntes, CamposRegistro());
    MostrarMensajeInfo(n == 0 ? Tr("Los nombres y números de los componentes ya estaban al día.")
                              : Tr("Componentes renombrados y renumerados: %1 campos de respuesta cambiaron.").arg(n),
                       Tr("Renombrar"));
}

// The two checks are independent, so the message of a correct structure can still be followed by
// the warning about the field order.
void TFormPrinc::BtnCompCoherenciasItemClick()
{
    if (ComprobarTodo(false, true)) MostrarMensajeInfo(Tr("El estudio no tiene errores de estructura"), windowTitle());
    if (!CompruebaOrdenVariables())
        MostrarMensajeAviso(Tr("El orden de los campos de respuesta es diferente del orden de las variables"),
                            windowTitle());
}

void TFormPrinc::BtnRepetidosClick()
{
    // The button's caption is the state: it names the list the next click will show, so it has to
    // be compared with the same Tr texts that set it.
    const QString sCaption = BtnRepetidos->text();
    if (sCaption == Tr("Repetidos")) {
        ListGenerador->clear();
        // Fields without a generator number (-1) have none to repeat.
        std::map<int, int> veces;
        for (int i = 0; i < NumVariables(); ++i)
            if (DameVariable(i)->nGenerador >= 0) ++veces[DameVariable(i)->nGenerador];
        // The first pass has counted each number; this one lists the fields whose number came up
        // more than once. With generators 5, 7, 5 and -1, the two fields with 5 are listed.
        for (int i = 0; i < NumVariables(); ++i) {
            const TVariableQue* v = DameVariable(i);
            if (v->nGenerador >= 0 && veces[v->nGenerador] > 1)
                ListGenerador->addItem(QString::number(v->nGenerador) + QLatin1Char(' ') + v->sNomVar);
        }
        BtnRepetidos->setText(Tr("Todos"));
    } else if (sCaption == Tr("Todos")) {
        ListGenerador->clear();
        ListGenerador->addItems(LineasGenerador());
        BtnRepetidos->setText(Tr("Repetidos"));
    }
}

void TFormPrinc::RecargarOpciones(const QVariantMap& parametros)
{
    if (parametros.contains(QStringLiteral("fOrdenarVariables")))
        gApp.fOrdenarVariables = parametros.value(QStringLiteral("fOrdenarVariables")).toBool();
    // IntervaloAutoguardado reads the file again; a value that is no whole
    // number of minutes in range switches auto-saving off.
    const int nIntervalo = IntervaloAutoguardado();
    if (nIntervalo > 0) {
        TimerAutoguardado->setInterval(nIntervalo);
        TimerAutoguardado->start();
    } else {
        TimerAutoguardado->setInterval(0);
        TimerAutoguardado->stop();
    }
    gApp.nChkFilCod = LeerChkFilCod();
}

// Brings the window up to date after the properties dialog. A cancelled dialog at most sorts and
// renames the fields and redraws the tree, when fPintarArbol asks for it. An accepted one also
// refreshes the designer, editor, languages and styles. The fields are sorted and renamed before
// the tree is drawn so that it shows the new order and names.
void TFormPrinc::DespuesPropiedades(bool fAceptado, bool fPintarArbol)
{
    if (!fAceptado) {
        if (fPintarArbol) {
            OrdenaVariables();
            RenombraPorDefecto();
            CrearArbol(true, true);
        }
        return;
    }
    ActAltoDiseno();
    MostrarModoVisualizacion();
    FormdisPag->ParamsEstudio();
    if (gApp.FormEditorHTML) gApp.FormEditorHTML->InitEditor();
    // Each question holds its own copy of the colour, so the study's ColorPreInac has to be
    // written into them one by one.
    if (TEstudioQue* e = DameEstudio())
        for (const auto& p : e->ListPag)
            for (const auto& q : p->ListPreg) q->color = e->ColorPreInac;
    OrdenaVariables();
    RenombraPorDefecto();
    CrearArbol(true, true);
    NumeraRegistro();
    ComprobarTodo(false, false);
    // The selected position is saved around the reload of the list and set again if it still
    // exists: position 3 is not restored when 2 languages remain.
    const int nIdioma = CmbIdioma->currentIndex();
    CargarListaIdiomas();
    if (nIdioma >= 0 && nIdioma < CmbIdioma->count()) CmbIdioma->setCurrentIndex(nIdioma);
    btnRefreshClick();
    CargarEstilos();
    if (CombListContr->currentIndex() >= 0) CombListContrChange();
}

void TFormPrinc::RefrescoR()
{
    OrdenaVariables();
    RenumerarVar(false);
    OrdenaTablasItems();
    CrearArbol(true, true);
    NumeraRegistro();
    ComprobarTodo(false, false);
    btnRefreshClick();
}

// Opens the logic editor sEditor for the selected media component and then marks the button: tag 1
// if the component has entries of that kind, 2 if it has none. The component's class must be the
// expected sTipo. An editor that is not registered gives the pending message with the button's
// caption.
void TFormPrinc::LogicaMedio(const QString& sEditor, const QString& sTipo, TPngBitBtn* boton)
{
    const int i = CombListContr->currentIndex();
    if (i < 0 || i >= ilElem.Count() || !ilElem[i]) return;
    const QString sNombre = static_cast<const TVisualComp*>(ilElem[i])->sNombre;
    QString sClase;
    const int nNum = BuscaElemento(sNombre, sClase);
    // A name the registries do not know opens nothing.
    if (nNum < 0 || sClase != sTipo) return;
    if (!DialogoRegistrado(sEditor)) {
        ComandoPendiente(boton->text().remove(QLatin1Char('&')));
        return;
    }
    QVariantMap p{{QStringLiteral("ilNumeros"), QVariantList{nNum}},
                  {QStringLiteral("sTipo"), sTipo},
                  {QStringLiteral("fExpAri"), false}};
    const bool fOK = AbrirDialogo(sEditor, this, p) == QDialog::Accepted;
    const bool fValDef = sEditor == QLatin1String("TFormValDefVar");
    // Cancelling TFormValDefVar ends here; after the other editors the entries are counted again
    // even when they were cancelled.
    if (fValDef && !fOK) return;
    // The component again by its number: the editor may have replaced it.
    int nCuantos = -1;
    auto contar = [&](const auto* m) {
        if (!m) return;
        nCuantos = fValDef ? m->ValDefs.Count()
                   : sEditor == QLatin1String("TformSalVar") ? m->Saltos.Count() : m->Filtros.Count();
    };
    // Sounds and videos can be counted for the three kinds, images only for ValDefs. Where nothing
    // was counted nCuantos stays -1 and the tag is left alone, so a component that is not found
    // does not show as empty.
    if (sTipo == QLatin1String("son")) contar(DameSonidoRegistro(nNum));
    else if (sTipo == QLatin1String("vid")) contar(DameVideoRegistro(nNum));
    else if (const TImagen* m = DameImagenRegistro(nNum); m && fValDef) nCuantos = m->ValDefs.Count();
    if (nCuantos >= 0) boton->SetTag(nCuantos > 0 ? 1 : 2);
}

void TFormPrinc::BtnPropTabItemsClick()
{
    const TVariableQue* v = VariableSeleccionada();
    // An entry without a field, or a field outside the item tables: nothing.
    if (!v || v->nCuadro < 0) return;
    if (!DialogoRegistrado(QStringLiteral("TFormCuadro"))) {
        ComandoPendiente(Tr("Propiedades de la tabla de items"));
        return;
    }
    AbrirTablaItems(v->nCuadro);
}

// Opens the editor of item table nCuadro and, once accepted, sorts the fields, redraws the tree
// and numbers the registry again. LabSincronizarClick runs on each way out: not registered,
// cancelled or accepted.
void TFormPrinc::AbrirTablaItems(int nCuadro, const QString& sCampoLista)
{
    if (!DialogoRegistrado(QStringLiteral("TFormCuadro"))) {
        ComandoPendiente(Tr("Tablas de ítems"));
        LabSincronizarClick();
        return;
    }
    QVariantMap p{{QStringLiteral("nCuadro"), nCuadro}};
    if (AbrirDialogo(QStringLiteral("TFormCuadro"), this, p) == QDialog::Accepted) {
        OrdenaVariables();
        CrearArbol(true, true);
        NumeraRegistro();
        // sUltimaVar is not set here, so a value can come only from the dialog, through p. The
        // search may find no field, hence the check of u.
        const TVariableQue* u = DameVariable(BuscaVariable(p.value(QStringLiteral("sUltimaVar")).toString()));
        if (u && u->nPag >= 1) MostrarElemento(u->nPag, u->nPreg, u);
        btnRefreshClick();
        SituarEnListVar(sCampoLista);
    }
    LabSincronizarClick();
}

// An entry of type 11 gets its question from the entry just above it, so position 4 reads position
// 3 and position 0 is refused. The entry above is either the question itself (type 2) or a
// component whose question is looked up. The entity opened is that of the question's first field.
void TFormPrinc::BtnPropsEntidadClick()
{
    const int i = CombListContr->currentIndex();
    if (i < 1 || i >= ilTipo.Count() || ilTipo[i] != 11) return;
    const void* anterior = ilElem[i - 1];
    const TPregunta* q = ilTipo[i - 1] == 2 ? static_cast<const TPregunta*>(anterior)
                                             : PreguntaDeComponente(static_cast<const TVisualComp*>(anterior));
    // A question without fields names no entity.
    if (!q || q->ListVar.Count() == 0) return;
    if (!DialogoRegistrado(QStringLiteral("TFormGesModulos"))) {
        ComandoPendiente(Tr("Entidad"));
        return;
    }
    AbrirGesModulos(q->ListVar[0]->sEntidad);
}

QString TFormPrinc::NombreConversorVideos()
{
#ifdef Q_OS_WIN
    return QStringLiteral("ConversorVideos.exe");
#else
    return QStringLiteral("ConversorVideos");
#endif
}

void TFormPrinc::BtnConversorItemClick()
{
    const QString sRuta = gComun.sCarpetaPrograma + NombreConversorVideos();
    if (!QFileInfo(sRuta).isFile()) {
        MostrarMensajeAviso(Tr("El ejecutable para convertir vídeos no existe"), windowTitle());
        return;
    }
    // No shell and no arguments: the file name cannot smuggle a command in.
    if (ArrancarPrograma)
        ArrancarPrograma(sRuta);
    else
        QProcess::startDetached(sRuta, {}, gComun.sCarpetaPrograma);
}

void TFormPrinc::btnReloadDepClick()
{
    // fReload separates the two debug buttons: true here, with a full reload past the cache, and
    // false in btnRefreshDepClick, which takes the normal refresh.
    FormdisPag->fReload = true;
    FormdisPag->nav->Parar();
    FormdisPag->nav->Vista()->page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
}

void TFormPrinc::btnRefreshDepClick()
{
    FormdisPag->fReload = false;
    btnRefreshClick();
}

void TFormPrinc::ZoomDepuracion(double d)
{
    // Levels as the browser counts them: factor = 1.2 ^ level.
    QWebEngineView* v = FormdisPag->nav->Vista();
    // One step multiplies or divides the factor by 1.2: from 1.0, d = 1 gives 1.2 and d = -1 about
    // 0.83. The clamp holds the limits, so 5.0 with d = 1 stays at 5.0 instead of reaching 6.0.
    const double fNivel = std::log(v->zoomFactor()) / std::log(1.2) + d;
    v->setZoomFactor(std::clamp(std::pow(1.2, fNivel), fZoomMin, fZoomMax));
}

void TFormPrinc::btnEstilosDepClick()
{
    // Created without a parent and shown without waiting; WA_DeleteOnClose frees it when it is
    // closed.
    auto* d = new TFormDebug();
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(QStringLiteral("estilos"));
    const int nPuerto = ServidorWeb() ? ServidorWeb()->PuertoWeb() : 0;
    d->DevTools->Cargar(QUrl(QStringLiteral("http://localhost:%1/entrevistas/estilos.html").arg(nPuerto)));
    d->show();
}

void TFormPrinc::btnRotarClick()
{
    fRotado = !fRotado;
    btnRotar->setProperty("ImageIndex", fRotado ? 1 : 0);
    btnRefreshClick();
}

void TFormPrinc::ImportarExecute()
{
    TPeticionArchivo pet;
    pet.slFiltros = {QStringLiteral("*.json")};
    pet.nIndice = 0;
    const TRespuestaArchivo r = ElegirArchivo(pet);
    if (r.fCancelado || r.sRuta.isEmpty()) return;
    // Taken before the import, because the dialog works on the pages after this count: with 4
    // pages before and 3 imported, it gets 5 to 7.
    const int nAntes = NumPaginas();
    if (!ImportaPreguntasJSON(r.sRuta)) return;
    {
        TFormAutoPosicionar dlg(this);
        FormAutoPosicionar = &dlg;
        // The pages are already in the study by now, so cancelling the placement would not undo
        // the import.
        dlg.btnCancelar->setEnabled(false);
        dlg.nDesdePag = nAntes + 1;
        dlg.nHastaPag = NumPaginas();
        EjecutarModal(dlg);
    }
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    ActAltoDiseno();
    MostrarModoVisualizacion();
    FormdisPag->ParamsEstudio();
    if (gApp.FormEditorHTML) gApp.FormEditorHTML->InitEditor();
    FormdisPag->ActPag(FormdisPag->nPag);
    MostrarPag(FormdisPag->nPag);
    CrearArbol(true, true);
}
