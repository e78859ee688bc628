// The main window's roads that replace or write the current study.
#include "app/CicloEstudio.h"
#include "app/FRDisPag.h"
#include "app/FREditorHTML.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "languages/FRIdioma.h"
#include "dialogs/wizards/FRAsisEst.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/FRBarPro.h"
#include "common_ui/FRErrores.h"
#include "common_ui/SelectorArchivos.h"
#include "expr/TablasCompilador.h"
#include "model/EstudioActual.h"
#include "model/GlobalesArchivo.h"
#include "model/TEstudioQue.h"
#include "platform/TAdvNavBar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

// Both combos use index 0 for false and 1 for true. They show the legacy values but are locked,
// and so is the Cancel button. The dialog is filled before it is shown, which is left to the
// caller.
void PreparaIdiomaLegado(TFormIdioma& dlg, const TIdiomas& l)
{
    dlg.setWindowTitle(Tr("Modificar idioma"));
    dlg.Edtdescripcion->setText(l.sDescripcion);
    dlg.Cmbdefecto->setCurrentIndex(l.fdefecto ? 1 : 0);
    dlg.Cmbactivo->setCurrentIndex(l.factivo ? 1 : 0);
    dlg.fEditando = true;
    dlg.indexidioma = l.nIdioma;
    dlg.sIdiomaAuto = l.sIdiomaAuto;
    dlg.botoCan->setEnabled(false);
    dlg.Cmbdefecto->setEnabled(false);
    dlg.Cmbactivo->setEnabled(false);
}

namespace {
// Binds the life cycle's hooks to this window. The lambdas hold the window by reference, so the
// returned struct must not outlive it; the callers here build one for each operation.
TVistasCiclo VistasPrinc(TFormPrinc& w)
{
    TVistasCiclo v;
    v.Reconstruir = [&w] {
        // Redraws the page whose number the design form holds, then rebuilds the tree.
        w.MostrarPag(w.FormdisPag->nPag);
        w.CrearArbol(true, true);
    };
    v.Refrescar = [&w] { w.btnRefreshClick(); };
    v.Titulo = [&w] { return w.windowTitle(); };
    v.PonerTitulo = [&w](const QString& s) { w.setWindowTitle(s); };
    v.Version = [&w](const QString& s) {
        w.lversion->setText(s);
        w.lversion->setVisible(!s.isEmpty());
    };
    v.RecientesCambiados = [&w] { w.CargarMenuRecientes(); };
    v.ReiniciarAutoguardado = [&w] {
        const int n = IntervaloAutoguardado();
        // Restarts the countdown after a save, but only when the timer is running. During the
        // timer's own turn it is stopped, so a save made there leaves the restart to
        // TimerAutoguardadoTimer.
        if (w.TimerAutoguardado->isActive() && n != 0) w.TimerAutoguardado->start(n);
    };
    v.DetenerAutoguardado = [&w] { w.TimerAutoguardado->stop(); };
    v.ActivarAutoguardado = [&w] {
        w.TimerAutoguardado->setInterval(IntervaloAutoguardado());
        // An interval of 0 means no auto-save. A QTimer started with 0 would fire on every pass of
        // the event loop, so it is not started.
        if (w.TimerAutoguardado->interval() != 0) w.TimerAutoguardado->start();
    };
    v.SinRotar = [&w] {
        w.fRotado = false;
        w.btnRotar->setProperty("ImageIndex", 0);
    };
    v.PrepararVista = [&w] {
        w.CargarEstilos();
        w.ActAltoDiseno();
        w.FormdisPag->EjecutaJS(QStringLiteral("limpiarTodoLocalStorage();"));
        // The zoom step the study was saved with (6 for a legacy study).
        w.nIndZoom = qBound(0, gArchivo.nZoom, 15);
        w.ActZoom();
        w.MostrarModoVisualizacion();
        w.FormdisPag->ParamsEstudio();
        w.FormdisPag->ActPag(1);
        w.MostrarPag(1);
    };
    v.TrasAbrir = [&w] {
        w.CargarListaIdiomas();
        w.LisVarDrag = -1;
    };
    v.Sincronizar = [&w] {
        // The tree is synchronised only while the side panel is open. The temporary style is
        // dropped in either case, and the HTML editor is set up again only if it has been created.
        if (!w.NavDisenyo->Collapsed()) {
            w.ControlPag->setCurrentWidget(w.advArbol);
            w.LabSincronizarClick();
        }
        w.sVisEstiloTemp.clear();
        if (gApp.FormEditorHTML) gApp.FormEditorHTML->InitEditor();
    };
    v.ConfirmarIdioma = [&w](const TIdiomas& l) {
        TFormIdioma dlg(&w);
        PreparaIdiomaLegado(dlg, l);
        EjecutarModal(dlg);
    };
    v.MostrarErrores = [&w] {
        TFormErrores f(&w);
        f.setWindowTitle(Tr("Avisos y errores en la carga del cuestionario"));
        // The lines come from the current study, so this hook may run only once a load has put one
        // there.
        f.AnyadirLineas(DameEstudio()->slErrores);
        EjecutarModal(f);
    };
    return v;
}

// Marks an operation under which the auto-save waits.
struct TEnCurso {
    // A counter instead of a flag, because operations nest: opening a study may save the current
    // one first, and the inner end must not release the outer operation. The destructor lowers it
    // on every way out, early returns included.
    explicit TEnCurso(TFormPrinc& w) : w(w) { ++w.nOperacionEnCurso; }
    ~TEnCurso() { --w.nOperacionEnCurso; }
    TFormPrinc& w;
};

// The question before a study is replaced: false when the caller must stop
// (cancelled, or a save that wrote nothing).
bool GuardarAntes(TFormPrinc& w, bool fCancelar)
{
    // Comes before fModificado is read, so that text still being typed is part of the study when
    // the question is decided.
    w.TerminarEdicionTexto();
    TEstudioQue* e = DameEstudio();
    if (!e || !e->fModificado) return true;
    const QString sMen = Tr("El estudio actual ha sido modificado.") + QLatin1Char('\r') + Tr("¿Desea guardarlo?");
    // fCancelar chooses between the box with Cancel and the plain Yes/No one. Only an explicit No
    // lets the caller go on without saving; after a Yes, the result of the save decides.
    int r = fCancelar ? MostrarMensajeSiNoCancelar(sMen, Tr("Nuevo")) : MostrarMensajeSiNo(sMen, Tr("Nuevo"));
    if (r == nResSi) return w.GuardarEstudioActual();
    return r == nResNo;
}
}   // namespace

void TFormPrinc::TerminarEdicionTexto()
{
    if (FormdisPag) FormdisPag->TerminarEdicionTexto();
}

bool TFormPrinc::GuardarEstudioActual()
{
    TerminarEdicionTexto();
    TEnCurso enCurso(*this);
    return GuardarEstudio(fSalir, VistasPrinc(*this));
}

void TFormPrinc::Guardar() { GuardarEstudioActual(); }

void TFormPrinc::omGuardarItemClick() { Guardar(); }

void TFormPrinc::GuardarExecute() { omGuardarItemClick(); }

void TFormPrinc::omAbrirItemClick()
{
    PrepararDialogoAbrir();
    Abrir();
}

void TFormPrinc::omGuardarComoItemClick()
{
    TerminarEdicionTexto();
    TEnCurso enCurso(*this);
    ExportarEstudioWord(fSalir, VistasPrinc(*this), this);
}

void TFormPrinc::LimpiarversionesItemClick()
{
    TEnCurso enCurso(*this);
    LimpiarVersiones(VistasPrinc(*this));
}

bool TFormPrinc::AutoguardadoLibre() const
{
    // activeWindow() is null when no window of the application has the focus, which counts as not
    // free. The other tests rule out a running operation, a modal window, a progress bar and a
    // held mouse button.
    const QWidget* activa = QApplication::activeWindow();
    // A drag holds a mouse button; its start entry stays remembered after it.
    return nOperacionEnCurso == 0 && activa &&
           activa->objectName() == QLatin1String("FormPrinc") && !QApplication::activeModalWidget() &&
           !TFormBarPro::Instancia() && QGuiApplication::mouseButtons() == Qt::NoButton;
}

void TFormPrinc::TimerAutoguardadoTimer()
{
    // Stopped first, so that the timer cannot fire again while the question or the save is still
    // open.
    TimerAutoguardado->stop();
    // Must be read before TEnCurso raises the counter, since AutoguardadoLibre needs it at 0 and
    // would otherwise always answer no.
    const bool fLibre = AutoguardadoLibre();
    TEnCurso enCurso(*this);
    const int n = Autoguardar(fLibre, fSalir, VistasPrinc(*this));
    // With 0 the timer stays stopped, as auto-save is switched off.
    if (n > 0) TimerAutoguardado->start(n);
}

// Runs the menu entry with this name. True means the name was recognised, not that the action
// succeeded or was carried through by the user; false lets the caller look elsewhere.
bool TFormPrinc::EjecutarItemCiclo(const QString& sNombre)
{
    if (sNombre == QLatin1String("omAbrir")) {
        omAbrirItemClick();
    } else if (sNombre == QLatin1String("omNuevo")) {
        omNuevoItemClick();
    } else if (sNombre == QLatin1String("omGuardar")) {
        omGuardarItemClick();
    } else if (sNombre == QLatin1String("omDuplicar")) {
        omDuplicarItemClick();
    } else if (sNombre == QLatin1String("omExportarWord")) {
        omGuardarComoItemClick();
    } else if (sNombre == QLatin1String("omLimpiarVersiones")) {
        LimpiarversionesItemClick();
    } else if (sNombre == QLatin1String("omOpciones")) {
        OpcionesSistema();
    } else {
        return false;
    }
    return true;
}

namespace {
// Caption of a study just made by the wizard.
QString TituloNuevo(const TEstudioQue& e)
{
    // The file does not exist yet, so its name is put together from the code with .KRM, the same
    // name RutaGuardadoEstudio gives a study without a file. Without a code only the program name
    // is shown.
    if (e.sCodigo.isEmpty()) return QStringLiteral("Brelox Pelda");
    return QStringLiteral("Brelox Pelda (") + e.sCodigo + QStringLiteral(".KRM  -  ") + e.sNomEst + QLatin1Char(')');
}

// What the menu's new study and the duplication show once the wizard said OK.
void MostrarEstudioDelAsistente(TFormPrinc& w, bool fVaciarCarpeta)
{
    w.nIndZoom = 6;
    w.FormdisPag->ParamsEstudio();
    w.MostrarPag(1);
    w.FormdisPag->EjecutaJS(QStringLiteral("limpiarTodoLocalStorage();"));
    w.FormdisPag->ParamsEstudio();
    w.MostrarModoVisualizacion();
    w.CargarListaIdiomas();
    w.FormdisPag->ActPag(1);
    w.MostrarPag(1);
    if (fVaciarCarpeta) PonCarpetaEstudio(QString());
    w.setWindowTitle(TituloNuevo(*DameEstudio()));
    w.CrearArbol(true, true);
    // From here on the first save asks before it replaces a file already under this code.
    gApp.fEstudioNuevo = true;
    w.LisVarDrag = -1;
    w.sVisEstiloTemp.clear();
    w.lversion->setVisible(false);
    // The editor's style menu lists the new study's styles.
    if (gApp.FormEditorHTML) gApp.FormEditorHTML->InitEditor();
}
}   // namespace

bool TFormPrinc::Nuevo()
{
    TEnCurso enCurso(*this);
    QApplication::processEvents();
    // A cancelled wizard leaves the start-up study, never one without page or registries.
    CrearEstudioInicial();
    TFormAsisEst asis(this);
    if (EjecutarModal(asis) != QDialog::Accepted) {
        // The start-up study stays in place, and clearing the flag keeps it from being offered for
        // saving.
        if (TEstudioQue* e = DameEstudio()) e->fModificado = false;
        return false;
    }
    FormdisPag->EjecutaJS(QStringLiteral("limpiarTodoLocalStorage();"));
    nIndZoom = 6;
    FormdisPag->ParamsEstudio();
    MostrarModoVisualizacion();
    CargarListaIdiomas();
    FormdisPag->ActPag(1);
    MostrarPag(1);
    setWindowTitle(TituloNuevo(*DameEstudio()));
    CrearArbol(true, true);
    gApp.fEstudioNuevo = true;
    LisVarDrag = -1;
    if (gApp.FormEditorHTML) gApp.FormEditorHTML->InitEditor();
    return true;
}

void TFormPrinc::omNuevoItemClick()
{
    TEnCurso enCurso(*this);
    // Unlike Nuevo, this does not replace the study before the wizard runs, and a cancelled wizard
    // returns without touching the views.
    if (!GuardarAntes(*this, true)) return;
    TFormAsisEst asis(this);
    if (EjecutarModal(asis) != QDialog::Accepted) return;
    MostrarEstudioDelAsistente(*this, true);
}

void TFormPrinc::omDuplicarItemClick()
{
    TEnCurso enCurso(*this);
    QApplication::processEvents();
    if (!GuardarAntes(*this, true)) return;
    TFormAsisEst asis(this);
    // Has to be set before the dialog runs, as it tells the wizard to make a copy.
    asis.sTipo = QStringLiteral("copia");
    if (EjecutarModal(asis) != QDialog::Accepted) return;
    // The views come first because they mark the study as new, and DuplicarEstudio clears that
    // mark only after writing. If the save is declined or fails, the mark remains and a later save
    // still asks before replacing a file.
    MostrarEstudioDelAsistente(*this, false);
    DuplicarEstudio(fSalir, VistasPrinc(*this));
}

bool TFormPrinc::Abrir()
{
    TEnCurso enCurso(*this);
    QApplication::processEvents();
    // Asked without a Cancel button, because the file dialog that follows can still be cancelled.
    // Only a save that wrote nothing ends the opening here.
    if (!GuardarAntes(*this, false)) return false;
    TPeticionArchivo p;
    p.sTitulo = Tr("Abrir");
    p.sCarpeta = gComun.sCarpetaEstudios;
    p.slFiltros = {Tr("Cuestionario tarvik(*.krm *.KRM)"), Tr("Cuestionario (*.krx *.KRX)")};
    p.nIndice = 1;
    TRespuestaArchivo r = ElegirArchivo(p);
    if (r.fCancelado || r.sRuta.isEmpty()) return false;
    const QString sExt = QFileInfo(r.sRuta).suffix().toUpper();
    bool fCargado = false;
    // The extension picks the road. A legacy file is converted to a .krm study and opened from
    // that, not merely loaded.
    if (sExt == QLatin1String("KRX")) fCargado = ConvertirKRX(r.sRuta);
    else if (r.nIndice == 1 && sExt == QLatin1String("KRM")) fCargado = AbrirKRM(r.sRuta);
    if (fCargado && CombListContr->count() > 0) CombListContr->setCurrentIndex(0);
    if (fCargado) PlantillasFunciones();
    return fCargado;
}

bool TFormPrinc::AbrirArchivoDescargado(const QString& sNom)
{
    // Opens the file directly, with no question about changes in the current study, so a caller
    // that wants them kept has to save beforehand.
    QApplication::processEvents();
    const bool fCargado = AbrirKRM(sNom);
    if (fCargado && CombListContr->count() > 0) CombListContr->setCurrentIndex(0);
    return fCargado;
}

bool TFormPrinc::ConvertirKRX(const QString& sFichero)
{
    TEnCurso enCurso(*this);
    return ConvertirEstudioKRX(sFichero, VistasPrinc(*this));
}

bool TFormPrinc::AbrirKRX(const QString& sFichero)
{
    TEnCurso enCurso(*this);
    return AbrirEstudioKRX(sFichero, VistasPrinc(*this));
}

bool TFormPrinc::AbrirKRM(const QString& sFichero)
{
    TEnCurso enCurso(*this);
    return AbrirEstudioKRM(sFichero, VistasPrinc(*this));
}

void TFormPrinc::AbrirReciente(int n)
{
    // The slots count from 1 to 12, the same range ActualizarRecientes fills.
    if (n < 1 || n > 12) return;
    TEnCurso enCurso(*this);
    PopupArchRec->hide();
    const QString sRuta = LeerConfigSiExiste(QStringLiteral("archivos"), QStringLiteral("archivo") + QString::number(n));
    if (sRuta.isEmpty()) return;
    // The question comes before the check that the file exists, so the current study may already
    // have been saved when the missing file is reported.
    if (!GuardarAntes(*this, true)) return;
    if (!QFileInfo::exists(sRuta)) {
        MostrarMensajeAviso(Tr("El fichero a cargar no existe, compruebe la ruta de acceso"), Tr("Abrir Archivo"));
        return;
    }
    // The last three characters stand for the extension, in any letter case. A path ending in
    // anything else loads nothing.
    const QString sExt = sRuta.right(3).toUpper();
    bool fCargado = false;
    if (sExt == QLatin1String("KRM")) fCargado = AbrirKRM(sRuta);
    else if (sExt == QLatin1String("KRX")) fCargado = ConvertirKRX(sRuta);
    if (fCargado) PlantillasFunciones();
}
