/*
 * Opens, converts, saves, duplicates and exports the one current study that DameEstudio() returns,
 * and keeps its backups and the recent list in step. Both opening roads replace that study, check
 * it and then show it through the hooks of TVistasCiclo. A save checks first, settles whether a
 * file may be replaced, writes, and refreshes the views last. Converting a legacy study chains
 * these roads: load, save as .krm, open what was saved. gApp.fEstudioNuevo links them, since it
 * decides whether the next save asks before replacing a file or backs up its own earlier version.
 */
#include "app/CicloEstudio.h"
#include "editing/Renumeracion.h"

#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "checking/Comprobar.h"
#include "common/ArchivosSinMayusculas.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "common/Mensajes.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "io/ExportarCuestionarioWord.h"
#include "platform/AbrirDocumento.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/TamCampo.h"
#include "editing/VariablesSistema.h"
#include "expr/MemoCompilacion.h"
#include "model/GlobalesArchivo.h"
#include "model/GlobalesModelo.h"
#include "persistence/SeccionesEstudio.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "platform/ArchivoZip.h"
#include "legacy/DocumentoXML.h"
#include "legacy/LectorLegado.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <future>
#include <optional>

namespace {
// Section of the configuration that holds the recent list: keys archivo1 to archivo12 for the
// paths and descrip1 to descrip12 for the study names, paired by number.
const QString sRecientes = QStringLiteral("archivos");

// Adds the slash only when it is absent, so a configured folder may be given with or without it
// and joining a name never doubles it.
QString Carpeta(const QString& s) { return s.endsWith(QLatin1Char('/')) ? s : s + QLatin1Char('/'); }

QString CarpetaEstudio(const QString& sCodigo)
{
    return CarpetaCodigoEstudio(gComun.sCarpetaEstudios, sCodigo);
}

// Hooks may be left unset, and calling an empty std::function throws std::bad_function_call, so
// hooks without arguments go through here.
void Llamar(const std::function<void()>& f)
{
    if (f) f();
}

QString Titulo(const TVistasCiclo& v) { return v.Titulo ? v.Titulo() : QString(); }

// The last entry of the list gives the current version, so a last entry of 3 reads "version: 3".
// An empty list gives an empty text, which also hides the label when handed to the Version hook.
QString TextoVersion(const TEstudioQue& e)
{
    if (e.ListVersiones.Count() == 0) return QString();
    return QStringLiteral("version: ") + QString::number(e.ListVersiones[e.ListVersiones.Count() - 1]->version);
}

// Writes longitudvars.txt; false when the save must stop (report not
// created, or the user answered No).
bool ComprobarLongitudes(const QString& sCarpeta, const TVistasCiclo& v, bool& fContinuar, bool fDuplicado = false)
{
    // Two results come back. The return value is false only when the report cannot be created,
    // while a No to the question returns true with fContinuar false, so a caller has to test both
    // before it goes on.
    fContinuar = true;
    const QString sInforme = sCarpeta + QStringLiteral("/longitudvars.txt");
    QFile f(sInforme);
    // The report is opened before the lengths are looked at, so a study folder that cannot be
    // written stops the save here, even when every length is right.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        MostrarMensajeAviso(Tr("No se puede crear el fichero %1").arg(sInforme), Titulo(v));
        return false;
    }
    const QStringList sl = LongitudesIncorrectas(fDuplicado);
    for (const QString& s : sl) f.write((s + QLatin1Char('\n')).toUtf8());
    f.close();
    if (sl.isEmpty()) {
        // An empty report is deleted, so a longitudvars.txt left in the folder always lists at
        // least one variable.
        QFile::remove(sInforme);
        return true;
    }
    fContinuar = MostrarMensajeSiNo(Tr("Existen variables cuya longitud es incorrecta. Recalcule los tamaños de "
                                       "grabación de las variables desde Propiedades de Cuestionario.") +
                                        Tr("¿Desea guardar el cuestionario de todas formas?"),
                                    Titulo(v)) == nResSi;
    return true;
}

// Moves an existing file out of the way; the name it got, empty when it could not.
QString Apartar(const QString& sRuta)
{
    for (int n = 0; n < 1000; ++n) {
        QString s = sRuta + QStringLiteral(".anterior") + (n ? QString::number(n) : QString());
        if (!QFileInfo::exists(s)) return QFile::rename(sRuta, s) ? s : QString();
    }
    return QString();
}

// A save of a new study over this file that did not end left only the file
// it had moved aside: that file is put back.
void RecuperarApartado(const QString& sFichero, const TVistasCiclo& v)
{
    const QString sApartado = sFichero + QStringLiteral(".anterior");
    // An existing file is left alone, since then the save reached its end or never started. Only a
    // missing file with its .anterior beside it is a case for recovery.
    if (QFileInfo::exists(sFichero) || !QFileInfo(sApartado).isFile()) return;
    if (QFile::rename(sApartado, sFichero))
        MostrarMensajeAviso(Tr("El fichero %1 no se encontraba: un guardado que no terminó lo dejó como %2, y se ha "
                               "recuperado.")
                                .arg(sFichero, sApartado),
                            Titulo(v));
}

// Copies origen to destino + ".bak", replacing it whole; false when the copy
// failed. Touches only files, so it runs on any thread.
bool CopiaBak(const QString& sOrigen, const QString& sDestino)
{
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a copy that fails
    // half way leaves the previous .bak as it was. The data goes in blocks of 1 MiB (1 << 20
    // bytes), which keeps memory use flat for large studies. An empty source is at its end at once
    // and gives an empty .bak.
    QFile f(sOrigen);
    QSaveFile g(sDestino + QStringLiteral(".bak"));
    bool fOk = f.open(QIODevice::ReadOnly) && g.open(QIODevice::WriteOnly);
    while (fOk && !f.atEnd()) {
        QByteArray b = f.read(1 << 20);
        // A failed read returns an empty array, and writing 0 bytes out of 0 would pass for
        // success. The error state of the source is therefore tested besides the number of bytes
        // written.
        fOk = f.error() == QFileDevice::NoError && g.write(b) == b.size();
    }
    if (fOk) fOk = g.commit();
    else g.cancelWriting();
    return fOk;
}

// Kept apart from CopiaBak because it opens a message box, which belongs to the GUI thread, while
// the copy itself may run on a worker.
void AvisoCopiaFallida(const QString& sOrigen)
{
    MostrarMensajeAviso(Tr("No se puede realizar una copia de seguridad del archivo %1").arg(sOrigen),
                        Tr("Abrir Cuestionario"));
}

// The .bak of an opened study, then tablas.json.bak beside it: the tables
// that belong to it (none: no tablas.json.bak). The file whose copy failed;
// empty when none did. Touches only files, so it runs on any thread.
QString CopiasDeApertura(const QString& sFichero)
{
    // The name of the failed file is returned, not shown, because this runs on a worker thread
    // during an open. A failed study copy ends the work before the tables are touched.
    if (!CopiaBak(sFichero, sFichero)) return sFichero;
    const QString sTablas = ArchivoTablasDelEstudio(sFichero);
    const QString sDestino = QFileInfo(sFichero).absolutePath() + QStringLiteral("/tablas.json");
    // Without tables of its own, the study must not keep a tablas.json.bak from an earlier open,
    // which would pass for its tables. When the tables in use are that .bak itself, the copy is
    // skipped, as source and target would be the same file.
    if (sTablas.isEmpty()) QFile::remove(sDestino + QStringLiteral(".bak"));
    else if (sTablas != sDestino + QStringLiteral(".bak") && !CopiaBak(sTablas, sDestino)) return sTablas;
    return QString();
}


// Save steps 11 to 13: asks before replacing a file this study did not write
// (fNuevo), keeps that file aside until the new one is written, backs up the
// earlier version, writes. Declined: nothing done (fRehusado). fReemplaza:
// a file of that code was there.
bool EscribirEstudio(TEstudioQue& e, const QString& sRuta, bool fNuevo, const TVistasCiclo& v, bool& fRehusado,
                     bool& fReemplaza)
{
    // Both flags are set before anything can return, so the caller can read them whatever the
    // outcome. With fRehusado true the file on disk stands as it was, and the caller must skip its
    // refresh too.
    fRehusado = false;
    fReemplaza = fNuevo && QFileInfo::exists(sRuta);
    QString sApartado;
    if (fReemplaza) {
        if (MostrarMensajeSiNo(Tr("El fichero del cuestionario a guardar ya existe ") + QStringLiteral("\r\n") +
                                   Tr("¿Desea sustituirlo?"),
                               Titulo(v)) != nResSi) {
            fRehusado = true;
            return false;
        }
        // The old file is renamed, not deleted, so that it can come back if the write fails. When
        // it cannot be moved, the save counts as declined and nothing is written.
        sApartado = Apartar(sRuta);
        if (sApartado.isEmpty()) {
            MostrarMensajeAviso(Tr("No se puede sustituir el fichero %1").arg(sRuta), Titulo(v));
            fRehusado = true;
            return false;
        }
    } else {
        // Reached when the study already owns its file, or when a new one finds none at its path.
        // The backup has to come before Guardar, which replaces the file being copied. The save
        // goes on whether or not a backup was made.
        CopiaSeguridadVersion();
    }
    const bool fEscrito = e.Guardar(sRuta);
    if (!sApartado.isEmpty()) {
        if (fEscrito) QFile::remove(sApartado);
        else {
            // QFile::rename does not overwrite, so whatever a failed write left at the path must
            // go before the old file can take its name back.
            QFile::remove(sRuta);
            QFile::rename(sApartado, sRuta);
        }
    }
    if (fEscrito) {
        MostrarMensajeInfo(Tr("Estudio guardado en:") + sRuta, Tr("Guardar estudio"));
        // Cleared only after a successful write, so after a failure the study still counts as
        // modified and the question before replacing it still appears.
        e.fModificado = false;
    }
    return fEscrito;
}

// Save step 14: page display, caption, version label.
void RefrescarTrasGuardar(const TEstudioQue& e, const QString& sRuta, const TVistasCiclo& v)
{
    // Runs after a failed write as well, as both callers test the result only afterwards. A study
    // without versions leaves the version label untouched.
    Llamar(v.Refrescar);
    if (v.PonerTitulo) v.PonerTitulo(TituloEstudio(e, sRuta));
    if (v.Version && e.ListVersiones.Count() > 0) v.Version(TextoVersion(e));
}
}   // namespace

QString BuscarSinMayusculas(const QString& sCarpeta, const QString& sNombre)
{
    return QDir(sCarpeta).exists() ? BuscarEntradaSinMayusculas(sCarpeta, sNombre) : QString();
}

QString RutaEstudioExistente(const QString& sCarpeta, const QString& sCodigo, const QString& sExt)
{
    // Folder and file are looked up one after the other, each in any letter case, and the path is
    // built from the names found on disk. With code "abc" and extension ".krm", an existing
    // ABC/Abc.KRM is returned with that spelling. A directory bearing the file's name does not
    // count.
    QString sDir = BuscarSinMayusculas(sCarpeta, sCodigo);
    if (sDir.isEmpty()) return QString();
    QString sDirCompleta = Carpeta(sCarpeta) + sDir;
    QString sFich = BuscarSinMayusculas(sDirCompleta, sCodigo + sExt);
    if (sFich.isEmpty() || !QFileInfo(sDirCompleta + QLatin1Char('/') + sFich).isFile()) return QString();
    return sDirCompleta + QLatin1Char('/') + sFich;
}

QString NombreBaseEstudio(const QString& sFichero)
{
    // The cut is at the first dot, not the last: "abc.v2.krm" gives "abc", whereas ".krm" is kept
    // whole because its dot is at position 0.
    QString s = QFileInfo(sFichero).fileName();
    int i = s.indexOf(QLatin1Char('.'));
    return i > 0 ? s.left(i) : s;
}

QString TituloEstudio(const TEstudioQue& e, const QString& sFichero)
{
    return QStringLiteral("Brelox Pelda (") + QFileInfo(sFichero).fileName() + QStringLiteral("  -  ") + e.sNomEst +
           QLatin1Char(')');
}

QString RutaGuardadoEstudio(const QString& sCodigo)
{
    // Reusing the spelling on disk keeps a file system that tells letter cases apart from ending
    // up with two files for one study, such as abc.krm and abc.KRM.
    QString s = RutaEstudioExistente(gComun.sCarpetaEstudios, sCodigo, QStringLiteral(".krm"));
    return s.isEmpty() ? CarpetaEstudio(sCodigo) + QLatin1Char('/') + sCodigo + QStringLiteral(".KRM") : s;
}

bool CopiaSeguridadFichero(const QString& sOrigen, const QString& sDestino)
{
    if (CopiaBak(sOrigen, sDestino)) return true;
    AvisoCopiaFallida(sOrigen);
    return false;
}

std::function<QDateTime()>& RelojCopias()
{
    // The function object is static and handed out by reference, so assigning to RelojCopias()
    // changes the clock for all later backups in the process.
    static std::function<QDateTime()> f = [] { return QDateTime::currentDateTime(); };
    return f;
}

QString CopiaSeguridadVersion()
{
    TEstudioQue* e = DameEstudio();
    // Without a version there is no number to put in the name, so no backup is made and no message
    // appears.
    if (!e || e->ListVersiones.Count() == 0) return QString();
    const QString sCodigo = e->sCodigo.trimmed();
    // The clock is read once, so the date and the time in the name belong to the same instant even
    // when midnight falls between the two formats.
    const QDateTime t = RelojCopias()();
    const QString sDir = CarpetaEstudio(sCodigo);
    const QString sNombre = sCodigo + QStringLiteral("_VER_") + QString::number(e->ListVersiones[e->ListVersiones.Count() - 1]->version) +
                            QLatin1Char('_') + t.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') +
                            t.toString(QStringLiteral("HHmmss"));
    const QString sBak = sDir + QStringLiteral("/BAK/") + sNombre;
    QString sOrigen = RutaEstudioExistente(gComun.sCarpetaEstudios, sCodigo, QStringLiteral(".krm"));
    // A legacy study not yet saved as .krm has only its .krx file, which is then the one backed
    // up.
    if (sOrigen.isEmpty()) sOrigen = RutaEstudioExistente(gComun.sCarpetaEstudios, sCodigo, QStringLiteral(".krx"));
    if (sOrigen.isEmpty()) return QString();
    // The BAK folder must exist before the copy, because QSaveFile does not create directories.
    QDir().mkpath(sDir + QStringLiteral("/BAK"));
    if (!CopiaSeguridadFichero(sOrigen, sBak)) return QString();

    const QString sZip = sBak + QStringLiteral(".zip");
    // The .bak is only a stepping stone: the study is copied there, packed from there under the
    // same name, and the loose copy is deleted whether or not the zip succeeded.
    const QString sEntrada = sBak + QStringLiteral(".bak");
    QList<QPair<QString, QString>> entradas{{sNombre + QStringLiteral(".bak"), sEntrada}};
    // The study's own tables go beside it.
    if (const QString sTablas = ArchivoTablasDelEstudio(sOrigen); !sTablas.isEmpty())
        entradas.append({QStringLiteral("tablas.json"), sTablas});
    const bool fOk = EscribirZip(sZip, entradas);
    QFile::remove(sEntrada);
    if (!fOk) {
        // A zip that failed is removed, so one left in BAK by this method is complete and a
        // returned path names an existing backup.
        QFile::remove(sZip);
        MostrarMensajeAviso(Tr("No se puede realizar una copia de seguridad del archivo %1").arg(sOrigen),
                            Tr("Abrir Cuestionario"));
        return QString();
    }
    return sZip;
}

void ActualizarRecientes(const QString& sRuta, const QString& sDescrip)
{
    // Reads the twelve numbered slots into two parallel lists. They are changed together from here
    // on, since a path and its description are matched by position alone.
    QStringList slRutas, slDescrip;
    for (int k = 1; k <= 12; ++k) {
        slRutas << LeerConfigSiExiste(sRecientes, QStringLiteral("archivo") + QString::number(k));
        slDescrip << LeerConfigSiExiste(sRecientes, QStringLiteral("descrip") + QString::number(k));
    }
    int p = -1;
    for (int i = 0; i < slRutas.size(); ++i)
        if (slRutas[i].compare(sRuta, Qt::CaseInsensitive) == 0) {
            p = i;
            break;
        }
    // An unknown path takes the place of the last slot, index 11, so the list keeps twelve
    // entries. A path found at index 3 is removed there and put in front: entries 0 to 2 move down
    // by one and those after it stay where they were.
    if (p < 0) p = 11;
    slRutas.removeAt(p);
    slDescrip.removeAt(p);
    slRutas.prepend(sRuta);
    slDescrip.prepend(sDescrip);
    // A list that cannot be stored only brings a warning, so the open or save that called this
    // still counts as done.
    try {
        GuardarArchivosRecientes(slRutas, slDescrip);
    } catch (const std::exception& ex) {
        MostrarMensajeAviso(QString::fromUtf8(ex.what()), Tr("Archivos recientes"));
    }
}

void CrearEstudioInicial()
{
    // The order matters: the old study goes first, and page, registries and system fields are then
    // built on the new one. fModificado is cleared last, whatever those steps did to it, so an
    // untouched start-up study is not offered for saving.
    LiberaEstudio();
    NuevoEstudio(Tr("Sin título"));
    AnyadePagina(QStringLiteral("Pantalla 1"));
    CreaRegistros();
    CreaVariablesSistema();
    DameEstudio()->fModificado = false;
}

namespace {

// A failed open: the initial study in the views, no version.
void VistasTrasFallo(const TVistasCiclo& v)
{
    // The auto-save timer stops before the study is replaced, and the new study exists before
    // Reconstruir draws it.
    Llamar(v.DetenerAutoguardado);
    CrearEstudioInicial();
    Llamar(v.Reconstruir);
    if (v.PonerTitulo) v.PonerTitulo(QStringLiteral("Brelox Pelda"));
    if (v.Version) v.Version(QString());
}

// A loaded study in the views, its title and version, the recent list. A
// legacy study keeps the rotation.
void VistasTrasCarga(const TEstudioQue& e, const QString& sFichero, const TVistasCiclo& v, bool fLegado = false)
{
    // Shared by both opening roads, with the loaded study already checked. Tree and page are
    // rebuilt before PrepararVista sets up the design view on them.
    Llamar(v.Reconstruir);
    if (!fLegado) Llamar(v.SinRotar);
    Llamar(v.PrepararVista);
    if (v.PonerTitulo) v.PonerTitulo(TituloEstudio(e, sFichero));
    if (v.Version) v.Version(TextoVersion(e));
    ActualizarRecientes(sFichero, e.sNomEst);
    Llamar(v.RecientesCambiados);
}

// A legacy study is reopened from its study file, which does the rest.
void VistasAbierto(const TVistasCiclo& v, bool fLegado = false)
{
    Llamar(v.TrasAbrir);
    // The study now has a file of its own, so its next save makes a backup instead of asking
    // whether to replace that file.
    gApp.fEstudioNuevo = false;
    if (fLegado) return;
    Llamar(v.Sincronizar);
    Llamar(v.ActivarAutoguardado);
}

}   // namespace

bool AbrirEstudioKRM(const QString& sFichero, const TVistasCiclo& v, bool fSelectorPendiente)
{
    const QString sN = NombreBaseEstudio(sFichero);
    CargarConfigRutas();
    // Must precede the search below, which would otherwise find no study file when an interrupted
    // save left only the .anterior.
    RecuperarApartado(sFichero, v);
    // A study opens only from <studies>/<name>/<name>.KRM. ABC.krm is accepted inside the studies
    // folder's ABC and refused anywhere else. Both paths are made absolute, cleaned and
    // upper-cased before they are compared, so spelling and "." or ".." make no difference.
    const QString sEsperado = RutaEstudioExistente(gComun.sCarpetaEstudios, sN, QStringLiteral(".KRM"));
    if (sEsperado.isEmpty() ||
        QDir::cleanPath(QFileInfo(sEsperado).absoluteFilePath()).toUpper() !=
            QDir::cleanPath(QFileInfo(sFichero).absoluteFilePath()).toUpper()) {
        MostrarMensajeAviso(Tr("El fichero seleccionado no se encuentra en la carpeta correcta."), Tr("Guardar estudio"));
        return false;
    }
    // The point of no return: the previous study is dropped here, so a load that fails can only
    // end in a fresh one.
    LiberaEstudio();
    NuevoEstudio(Tr("Sin título"));
    LiberaRegistros();
    QElapsedTimer t;
    t.start();
    if (!CargaEstudioKRM(sEsperado)) {
        MostrarMensajeAviso(Tr("Ha habido un error al cargar el estudio"), Tr("Cargar"));
        VistasTrasFallo(v);
        return false;
    }
    // The backups are written while the study is checked and drawn; they are
    // in place before the open returns, so no save can meet them half made.
    std::future<QString> copias = std::async(std::launch::async, CopiasDeApertura, sEsperado);
    EscribirLog(QStringLiteral("comprobartodo.txt"), QStringLiteral("cargar: ") + QString::number(t.elapsed()));
    TEstudioQue* e = DameEstudio();
    // Set after the load and before the check, for a study just converted whose selector was still
    // awaiting acceptance.
    if (fSelectorPendiente) gModelo.fRevisarSelIndividuo = true;
    if (!e->slErrores.isEmpty()) Llamar(v.MostrarErrores);
    ComprobarTodo(false, e->ListEntidades.Count() > 0);
    VistasTrasCarga(*e, sFichero, v);
    // get() waits for the worker to finish, and the warning is shown from this thread. A failed
    // backup does not undo the open.
    if (const QString sFallida = copias.get(); !sFallida.isEmpty()) AvisoCopiaFallida(sFallida);
    VistasAbierto(v);
    return true;
}

bool AbrirEstudioKRX(const QString& sFichero, const TVistasCiclo& v)
{
    CargarConfigRutas();
    // Reset before the load, so that AvisaColoresFueraRango does not act on what an earlier legacy
    // load left in the flag.
    gLegado.fColoresFueraRango = false;
    const TAperturaKRX r = AbrirKRX(sFichero);
    // Only Fallida puts a fresh study in the views. Any other result short of Correcta returns
    // with the views as they were.
    if (r == TAperturaKRX::Fallida) VistasTrasFallo(v);
    if (r != TAperturaKRX::Correcta) {
        AvisaColoresFueraRango();
        return false;
    }
    TEstudioQue* e = DameEstudio();
    if (v.ConfirmarIdioma)
        for (int i = 0; i < e->ListIdiomas.Count(); ++i) v.ConfirmarIdioma(*e->ListIdiomas[i]);
    ComprobarTodo(false, true);
    // Has to be set before VistasTrasCarga, whose PrepararVista hook takes the zoom step from this
    // global.
    gArchivo.nZoom = 6;
    VistasTrasCarga(*e, sFichero, v, true);
    VistasAbierto(v, true);
    AvisaColoresFueraRango();
    return true;
}

bool ConvertirEstudioKRX(const QString& sFichero, const TVistasCiclo& v)
{
    if (!AbrirEstudioKRX(sFichero, v)) return false;
    // Read now, because the reload at the end replaces the study and its state. The value travels
    // on as fSelectorPendiente.
    const bool fSelectorPendiente = gModelo.fRevisarSelIndividuo;
    TEstudioQue* e = DameEstudio();
    // While this is set, GuardarEstudio returns as soon as the file is written and skips refresh,
    // recent list and auto-save, which the reopening takes care of. It must be cleared again on
    // both outcomes.
    e->fImportando = true;
    bool fSalir = false;
    const bool fGuardado = GuardarEstudio(fSalir, v);
    e = DameEstudio();
    e->fImportando = false;
    const QString sKrm = RutaEstudioExistente(gComun.sCarpetaEstudios, e->sCodigo, QStringLiteral(".krm"));
    if (!fGuardado || sKrm.isEmpty()) {
        // The imported study exists only in memory at this point, so it is marked as modified and
        // the user is asked before it is replaced.
        e->fModificado = true;
        return false;
    }
    CrearEstudioInicial();
    return AbrirEstudioKRM(sKrm, v, fSelectorPendiente);
}

bool GuardarEstudio(bool& fSalir, const TVistasCiclo& v)
{
    QApplication::processEvents();
    // False from the start, so each early return below reports that nothing was written. It turns
    // true only once the file is there.
    fSalir = false;
    TEstudioQue* e = DameEstudio();
    if (!e) return false;
    OrdenaVariables();
    // On only for "1": a missing key turns it off.
    gApp.fOrdenarVariables =
        LeerConfigSiExiste(QStringLiteral("pregunta"), QStringLiteral("ordenar")) == QLatin1String("1");
    Llamar(v.Reconstruir);
    // The check and the save share each condition's compile. Only message
    // boxes run inside; a field registry change drops the kept compiles.
    std::optional<TSesionCompilacion> sesion(std::in_place);
    // The result is not used to stop the save. What can stop it before writing is the length
    // report, the code check or the question about replacing a file.
    ComprobarTodo(true, true);

    const QString sCodigo = e->sCodigo.trimmed();
    const QString sCarpeta = CarpetaEstudio(sCodigo);
    // Created before the length check, which writes its report into this folder.
    QDir().mkpath(sCarpeta);
    bool fContinuar = true;
    if (!ComprobarLongitudes(sCarpeta, v, fContinuar) || !fContinuar) return false;
    if (!ComprobarCodigoCuestionario(e->sCodigo)) return false;
    e->sCodigo = sCodigo;

    const QString sRuta = RutaGuardadoEstudio(sCodigo);
    bool fRehusado = false, fReemplaza = false;
    const bool fEscrito = EscribirEstudio(*e, sRuta, gApp.fEstudioNuevo, v, fRehusado, fReemplaza);
    // Ends the shared compile session before the refresh hooks run, since nothing beyond message
    // boxes may happen inside it.
    sesion.reset();
    if (fRehusado) return false;
    if (fEscrito) {
        fSalir = true;
        if (e->fImportando) return true;
    }
    RefrescarTrasGuardar(*e, sRuta, v);
    if (!fEscrito) return false;
    ActualizarRecientes(sRuta, e->sNomEst);
    Llamar(v.RecientesCambiados);
    gApp.fEstudioNuevo = false;
    Llamar(v.ReiniciarAutoguardado);
    return true;
}

bool DuplicarEstudio(bool& fSalir, const TVistasCiclo& v)
{
    fSalir = false;
    TEstudioQue* e = DameEstudio();
    if (!e) return false;
    ComprobarTodo(true, true);
    const QString sCodigo = e->sCodigo.trimmed();
    const QString sCarpeta = CarpetaEstudio(sCodigo);
    QDir().mkpath(sCarpeta);
    bool fContinuar = true;
    if (!ComprobarLongitudes(sCarpeta, v, fContinuar, true) || !fContinuar) return false;
    e->sCodigo = sCodigo;

    const QString sRuta = RutaGuardadoEstudio(sCodigo);
    bool fRehusado = false, fReemplaza = false;
    // fNuevo is fixed to true: the copy has a new code, so a file already under that code belongs
    // to another study and is replaced only after asking.
    const bool fEscrito = EscribirEstudio(*e, sRuta, true, v, fRehusado, fReemplaza);
    if (fRehusado) return false;
    RefrescarTrasGuardar(*e, sRuta, v);
    if (!fEscrito) return false;
    fSalir = true;
    if (!fReemplaza) {
        ActualizarRecientes(sRuta, e->sNomEst);
        Llamar(v.RecientesCambiados);
    }
    gApp.fEstudioNuevo = false;
    return true;
}

bool ExportarEstudioWord(bool& fSalir, const TVistasCiclo& v, QWidget* padre)
{
    QApplication::processEvents();
    // Starts as true, unlike in a save, and turns false in two places: a No to the warnings, and a
    // chosen path without a file name.
    fSalir = true;
    TEstudioQue* e = DameEstudio();
    if (!e) return false;
    const QString sCaption = v.Titulo ? v.Titulo() : QString();
    if (!ComprobarTodo(false, false) || !e->slWarnings.isEmpty()) {
        const QString sMen =
            Tr("Se ha/n localizado el/los siguiente/s aviso/s en el proceso de guardado de cuestionario. Probablemente "
               "impidan una ejecución correcta del flujo del mismo.") +
            Tr("Verifique la consistencia y el flujo correcto del mismo. ") + QLatin1Char('\r') +
            Tr("¿Desea guardar el cuestionario?");
        if (MostrarMensajeSiNo(sMen, sCaption) != nResSi) {
            fSalir = false;
            return false;
        }
    }
    if (!ComprobarCodigoCuestionario(e->sCodigo)) return false;
    const QString sCodigo = e->sCodigo.trimmed();
    e->sCodigo = sCodigo;
    const QString sCarpeta = CarpetaEstudio(sCodigo);
    if (!QFileInfo::exists(sCarpeta) && QDir().mkpath(sCarpeta))
        MostrarMensajeInfo(Tr("Nuevo directorio %s creado").replace(QLatin1String("%s"), sCodigo), sCaption);

    TPeticionArchivo pet;
    pet.sCarpeta = sCarpeta;
    pet.sNombre = sCodigo;
    pet.slFiltros = {Tr("Documento Word (*.docx)"), Tr("Documento Word 97-2003(*.doc)")};
    pet.nIndice = 1;
    pet.fGuardar = true;
    const TRespuestaArchivo r = ElegirArchivo(pet);
    if (r.fCancelado) return false;
    if (QFileInfo(r.sRuta).fileName().isEmpty()) {
        fSalir = false;
        return false;
    }
    QString sFichero = r.sRuta;
    // A typed extension is kept. Without one the chosen filter decides, counting from 1: "ABC"
    // becomes ABC.doc under the second filter and ABC.docx otherwise.
    if (QFileInfo(sFichero).suffix().isEmpty()) sFichero += r.nIndice == 2 ? QStringLiteral(".doc") : QStringLiteral(".docx");

    QVariantMap params;
    if (AbrirDialogo(QStringLiteral("TFormSelImprimir"), padre, params) != QDialog::Accepted) return false;
    const QVariantList flags = params.value(QStringLiteral("Flags")).toList();
    // All parts start as false, and the loop stops at the shorter of the two lengths, so a part
    // for which the dialog gave no flag is left out.
    TPartesWord partes{};
    for (int i = 0; i < nPartesWord && i < flags.size(); ++i) partes[size_t(i)] = flags.at(i).toBool();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool fHecho = ExportarCuestionarioWord(sFichero, partes);
    QApplication::restoreOverrideCursor();
    if (!fHecho) return false;
    // The layer writes the 97-2003 name as an Open XML document: the name it wrote.
    const QString sEscrito = NombreOpenXml(sFichero, QStringLiteral("doc"), QStringLiteral("docx"));
    MostrarMensajeInfo(Tr("Fichero %s creado").replace(QLatin1String("%s"), QFileInfo(sEscrito).fileName()),
                       Tr("Documento de Word"));
    return true;
}

int Autoguardar(bool fLibre, bool& fSalir, const TVistasCiclo& v)
{
    // The window is busy, so no question is asked and the timer tries again in a second. Once
    // asked, a No and a failed save both lead to the normal interval.
    if (!fLibre) return 1000;
    if (MostrarMensajeSiNo(Tr("¿Desea guardar el cuestionario?"), Tr("Auto-guardado")) == nResSi)
        GuardarEstudio(fSalir, v);
    return IntervaloAutoguardado();
}

void LimpiarVersiones(const TVistasCiclo& v)
{
    QApplication::processEvents();
    TEstudioQue* e = DameEstudio();
    if (e && MostrarMensajeSiNo(Tr("Atención este proceso eliminará el historico de versiones.") + QLatin1Char('\n') +
                                    Tr("Si el cuestionario se encuentra \"en campo\" cancele el proceso. ") +
                                    QLatin1Char('\n') + Tr("¿Desea continuar?"),
                                Tr("Librería")) == nResSi) {
        // The backup has to come before the list is cleared: its name carries the last version
        // number, and with an empty list no backup is made.
        CopiaSeguridadVersion();
        e->ListVersiones.Clear();
        e->flimpversiones = true;
        e->fModificado = true;
        // Generators are dealt out afresh by position. With five fields they run from 0 to 4 and
        // the counter stands at 4. Without fields the counter keeps its value.
        for (int i = 0; i < NumVariables(); ++i)
            if (TVariableQue* var = DameVariable(i)) var->nGenerador = i;
        // The counter stays at the last number given, so the next field gets a free one.
        if (NumVariables() > 0) gModelo.nMaxGenVar = NumVariables() - 1;
    }
    if (v.Version) v.Version(QString());
}
