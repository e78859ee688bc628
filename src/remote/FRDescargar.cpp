/*
 * Downloads a study chosen in the grid and opens it as the current one. Choosing a connection logs
 * in, fills the grid and enables the three download buttons. Two of them share one path that
 * fetches a zip into the temporary folder, asks about unsaved changes and overwriting, unpacks and
 * opens; the third fetches chosen files one by one and opens the study only if a KRM file was
 * among them. Transport errors arrive as EErrorHttp and are caught in the button handlers, which
 * reset the progress bar.
 */
#include "remote/FRDescargar.h"

#include "common/ArchivosSinMayusculas.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Progreso.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/ClienteHttp.h"
#include "platform/TAdvStringGrid.h"
#include "remote/ConexRemotaDat.h"
#include "remote/EstadoRemoto.h"
#include "remote/FRSelFicDescarga.h"
#include "common_ui/RegistroDialogos.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// For paths shown in messages; file operations keep Qt's forward slashes.
QString Ruta(const QString& s) { return QDir::toNativeSeparators(s); }
}   // namespace

TFormDescargar::TFormDescargar(QWidget* padre) : TFormTransferencia(false, padre)
{
    setObjectName(QStringLiteral("FormDescargar"));
    setWindowTitle(Tr("Descargar cuestionario"));
    auto* grpEstudio = new QGroupBox(Tr("Seleccione estudio"), this);
    grpEstudio->setObjectName(QStringLiteral("grpEstudio"));
    // The grid, the search panel and the bar were created by the base class; here they only move
    // into this dialog's group box.
    gridest->setParent(grpEstudio);
    pnlBuscar->setParent(grpEstudio);
    pbProgreso->setParent(grpEstudio);
    auto* ve = new QVBoxLayout(grpEstudio);
    ve->addWidget(gridest, 1);
    ve->addWidget(pbProgreso);
    ve->addWidget(pnlBuscar);

    btnAyuda = BotonDialogo(this, "btnAyuda", Tr("Ayuda"));
    btngim = BotonDialogo(this, "btngim", Tr("&Sólo KRM"));
    btncomplet = BotonDialogo(this, "btncomplet", Tr("&Completo"));
    btnselfic = BotonDialogo(this, "btnselfic", Tr("&Seleccionar ficheros"));
    btnCancelar = BotonDialogo(this, "btnCancelar", Tr("&Cancelar"));
    // There is nothing to download until a log-in has filled the grid.
    for (QPushButton* b : {btngim, btncomplet, btnselfic}) b->setEnabled(false);
    auto* fila = new QHBoxLayout;
    fila->addWidget(btnAyuda);
    fila->addStretch();
    for (QPushButton* b : {btngim, btncomplet, btnselfic, btnCancelar}) fila->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grpConex);
    v->addWidget(grpEstudio, 1);
    v->addLayout(fila);
    resize(620, 460);

    connect(btngim, &QPushButton::clicked, this, &TFormDescargar::btngimClick);
    connect(btncomplet, &QPushButton::clicked, this, &TFormDescargar::btncompletClick);
    connect(btnselfic, &QPushButton::clicked, this, &TFormDescargar::btnselficClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10206); });
}

// Old results are hidden and cleared before the log-in, so a failed or cancelled one leaves no
// studies of the previous connection on screen and no download button enabled. Index 0 and an
// empty selection (-1) are not connections and change nothing.
void TFormDescargar::cbConexChange()
{
    if (cbConex->currentIndex() <= 0) return;
    for (QPushButton* b : {btngim, btncomplet, btnselfic}) b->setEnabled(false);
    gridest->setVisible(false);
    pnlBuscar->setVisible(false);
    ReiniciarGrid();
    if (!LoginConexion(cbConex->currentIndex())) return;
    LlenarGrid();
    gridest->setVisible(true);
    pnlBuscar->setVisible(true);
    for (QPushButton* b : {btngim, btncomplet, btnselfic}) b->setEnabled(true);
    cbConex->setEnabled(true);
}

// Column 1 of the grid holds the study code, which names the local folder under sCarpetaEstudios.
QString TFormDescargar::CarpetaEstudioFila(int r) const
{
    return CarpetaCodigoEstudio(gComun.sCarpetaEstudios, gridest->Cells(1, r));
}

// True means go on: no study open, nothing modified, or the user answered No and gives up the
// changes.
bool TFormDescargar::PreguntarGuardar()
{
    TEstudioQue* e = DameEstudio();
    if (!e || !e->fModificado) return true;
    if (MostrarMensajeSiNo(Tr("El estudio actual ha sido modificado.") + u'\r' + Tr("¿Desea guardarlo?"), Tr("Nuevo")) !=
        nResSi)
        return true;
    return GuardarEstudioApp();
}

// Last step of a download, run when the files are in place. The exact name is tried first; for
// code ABC a file abc.krm is then found by scanning the folder without regard to case. With no
// match the expected path is still passed on. The dialog closes as accepted.
void TFormDescargar::Abrir(const QString& sCodigo)
{
    const QString sCarpeta = CarpetaCodigoEstudio(gComun.sCarpetaEstudios, sCodigo);
    QString sFichero = QDir(sCarpeta).filePath(sCodigo + QStringLiteral(".KRM"));
    // The server may have written the name in another letter case.
    if (!QFileInfo::exists(sFichero))
        for (const QString& s : QDir(sCarpeta).entryList(QDir::Files))
            if (s.compare(sCodigo + QStringLiteral(".KRM"), Qt::CaseInsensitive) == 0) sFichero = QDir(sCarpeta).filePath(s);
    AbrirArchivoDescargadoApp(sFichero);
    accept();
}

// QProgressBar counts in int, so both figures are capped at INT_MAX: a total of 3000000000 bytes
// gives a maximum of 2147483647, and the bar stays full once that many have arrived. An unknown
// total (0 or less) keeps the previous maximum.
void TFormDescargar::ProgresoDescarga(qint64 nTotal, qint64 nHecho)
{
    if (nTotal > 0 && pbProgreso->maximum() != int(qMin<qint64>(nTotal, INT_MAX))) pbProgreso->setMaximum(int(qMin<qint64>(nTotal, INT_MAX)));
    pbProgreso->setValue(int(qMin<qint64>(nHecho, pbProgreso->maximum())));
}

void TFormDescargar::btngimClick() { DescargarPaquete(false); }

void TFormDescargar::btncompletClick() { DescargarPaquete(true); }

void TFormDescargar::DescargarPaquete(bool fCompleto)
{
    const int r = FilaElegida();
    const int nFila = DameIndex();
    // Without a chosen row or connection there is neither a code nor an address to work with.
    if (r < 0 || nFila < 0) return;
    const QString sUrl = regs[nFila][nConUrl], sCodigo = gridest->Cells(1, r), sId = gridest->Cells(0, r);
    const QString sTitulo = Tr("Descargar KRM");
    try {
        pbProgreso->setMaximum(100);
        // A first step shown while the server prepares the package; the transfer then sets its own
        // maximum.
        pbProgreso->setValue(20);
        QString sPaquete;
        if (fCompleto)
            obtenerEstudioZip(sUrl, sCodigo, sPaquete);
        else
            obtenerKRMZip(sUrl, sCodigo, sPaquete);
        // The package lands in the temporary folder under the name the server gave, which is where
        // sZip looks for it.
        if (!DescargarFichero(sUrl, sCodigo, sPaquete, [this](qint64 t, qint64 h) { ProgresoDescarga(t, h); })) return;
        insertarAccionSis(sUrl, sId, sCodigo, sIdUsu, QStringLiteral("38"));
        const QString sZip = QDir(CarpetaTemp()).filePath(sPaquete);
        // Asked before unpacking, because the package may replace files of the very study that is
        // open with unsaved changes.
        if (!PreguntarGuardar()) {
            pbProgreso->setValue(0);
            return;
        }
        // The whole folder is asked about as a folder, the study file as its file.
        const QString sCarpeta = CarpetaEstudioFila(r);
        const QString sExiste = fCompleto ? sCarpeta : QDir(sCarpeta).filePath(sCodigo + QStringLiteral(".KRM"));
        // For the whole package only a directory counts as existing; for the study file, its exact
        // path.
        if ((fCompleto ? QFileInfo(sExiste).isDir() : QFileInfo::exists(sExiste)) &&
            MostrarMensajeSiNo(Tr("El fichero ya existe: ") + u'\r' + Ruta(sExiste) + u'\r' + Tr("¿Desea sobreescribirlo?"),
                               sTitulo) != nResSi) {
            // A refused folder takes its package away; a refused study file keeps it.
            if (fCompleto) {
                eliminarFichero(sUrl, sCodigo, sPaquete);
                QFile::remove(sZip);
            }
            pbProgreso->setValue(0);
            return;
        }
        QDir().mkpath(sCarpeta);
        QString sRazon;
        // The root of the studies is passed along with the code, not the study's own folder. On
        // failure the zip stays in the temporary folder.
        if (!DescomprimirPaqueteEstudio(sZip, gComun.sCarpetaEstudios, sCodigo, sRazon)) {
            MostrarMensajeAviso(Tr("No se ha podido descomprimir el paquete %1").arg(sPaquete) + u'\r' + sRazon, sTitulo);
            pbProgreso->setValue(0);
            return;
        }
        // Both copies of the package, local and on the server, are dropped only once its content
        // has been unpacked.
        QFile::remove(sZip);
        eliminarFichero(sUrl, sCodigo, sPaquete);
        pbProgreso->setValue(0);
        Abrir(sCodigo);
    } catch (const EErrorHttp& e) {
        pbProgreso->setValue(0);
        MostrarMensajeError(e.Mensaje(), sTitulo);
    }
}

void TFormDescargar::btnselficClick()
{
    const int r = FilaElegida();
    const int nFila = DameIndex();
    if (r < 0 || nFila < 0) return;
    const QString sUrl = regs[nFila][nConUrl], sCodigo = gridest->Cells(1, r), sId = gridest->Cells(0, r);
    const QString sTitulo = Tr("Descargar ficheros");
    try {
        QString sTexto;
        obtenerArchivosEst(sUrl, sCodigo, sTexto);
        json::value ficheros;
        // Unreadable JSON, a reply that is not an array and an empty array get the same message.
        if (!JsonDeTexto(sTexto, ficheros) || !ficheros.is_array() || ficheros.as_array().empty()) {
            MostrarMensajeInfo(Tr("No existen más ficheros para descargar en el directorio del estudio"), sTitulo);
            return;
        }
        TFormSelFicDescarga sel(ficheros, this);
        if (EjecutarModal(sel) != QDialog::Accepted) return;
        const QString sCarpeta = CarpetaEstudioFila(r);
        QDir().mkpath(sCarpeta);
        ProgresoMostrar(Tr("Descargando ficheros"), int(sel.slFicheros.size()));
        bool fKRM = false;
        for (const QString& sNom : sel.slFicheros) {
            QString sRuta;
            // The name comes from the server and is used to build local paths, so it must be a
            // plain file name: img/foto.png is refused with a message and the loop goes on with
            // the next file.
            if (!RutaEntradaZip(sNom, sRuta) || sRuta.contains(u'/')) {
                MostrarMensajeAviso(Tr("Nombre de fichero no válido: %1").arg(sNom), sTitulo);
                continue;
            }
            // A failed fetch leaves nothing to copy (an older temp copy must not overwrite the study's file).
            if (!DescargarFichero(sUrl, sCodigo, sNom, [this](qint64 t, qint64 h) { ProgresoDescarga(t, h); }))
                continue;
            // Reached only after a successful fetch; it decides below whether the study is opened.
            if (QFileInfo(sNom).suffix().toUpper() == QLatin1String("KRM")) fKRM = true;
            const QString sTemp = QDir(CarpetaTemp()).filePath(sNom);
            const QString sDestino = QDir(sCarpeta).filePath(sNom);
            if (QFileInfo::exists(sDestino) &&
                MostrarMensajeSiNo(Tr("El fichero ya existe: ") + u'\r' + Ruta(sDestino) + u'\r' +
                                       Tr("¿Desea sobreescribirlo?"),
                                   sTitulo) != nResSi)
                continue;
            // QFile::copy does not overwrite, so a leftover from an earlier attempt would make the
            // copy fail.
            QFile::remove(sDestino + QStringLiteral(".nuevo"));
            // The new content is first written beside the target, so a copy that breaks off leaves
            // the old file untouched. The target is removed just before the rename because
            // QFile::rename does not overwrite either.
            if (!QFile::copy(sTemp, sDestino + QStringLiteral(".nuevo")) ||
                (QFile::exists(sDestino) && !QFile::remove(sDestino)) ||
                !QFile::rename(sDestino + QStringLiteral(".nuevo"), sDestino)) {
                QFile::remove(sDestino + QStringLiteral(".nuevo"));
                MostrarMensajeAviso(Tr("Se ha producido un error al copiar el fichero del cuestionario"), sTitulo);
            }
            QFile::remove(sTemp);
            ProgresoInc();
        }
        ProgresoCerrar();
        MostrarMensajeInfo(Tr("Proceso completado"), sTitulo);
        pbProgreso->setValue(0);
        // Images or other files alone do not change which study is open, and the dialog then stays
        // for another download.
        if (fKRM) {
            insertarAccionSis(sUrl, sId, sCodigo, sIdUsu, QStringLiteral("38"));
            if (!PreguntarGuardar()) return;
            Abrir(sCodigo);
        }
    } catch (const EErrorHttp& e) {
        // The exception may come from the middle of the loop, with the progress window still up.
        ProgresoCerrar();
        pbProgreso->setValue(0);
        MostrarMensajeError(e.Mensaje(), sTitulo);
    }
}
