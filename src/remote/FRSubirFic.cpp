/*
 * Uploads the study open in the program, either as a new one on the server or over one chosen in
 * the grid. A log-in on the chosen connection brings the user's studies and rights, which decide
 * the options offered. Each of the three upload buttons packs files into a zip in the temporary
 * folder, and Enviar sends it and shows the server's answer; Refrescar then asks for the list
 * again. gRemoto.RespuestaWS is shared by the server calls and the file chooser, so a reply must
 * be read before the next call replaces it.
 */
#include "remote/FRSubirFic.h"

#include "common/ArchivosSinMayusculas.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Progreso.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/ClienteHttp.h"
#include "platform/TAdvStringGrid.h"
#include "remote/ConexRemotaDat.h"
#include "remote/EstadoRemoto.h"
#include "remote/FRSelFicDescarga.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QString Titulo() { return Tr("Subir fichero"); }

// Empty when no study is open. The local folder, the package name and the grid search are built
// from this code.
QString CodigoActual()
{
    const TEstudioQue* e = DameEstudio();
    return e ? e->sCodigo.trimmed() : QString();
}
}   // namespace

TFormSubirFic::TFormSubirFic(QWidget* padre) : TFormTransferencia(true, padre)
{
    setObjectName(QStringLiteral("FormSubirFic"));
    setWindowTitle(Titulo());
    laburl = new QLabel(Tr("Abrir web"), grpConex);
    laburl->setObjectName(QStringLiteral("laburl"));
    laburl->setCursor(Qt::PointingHandCursor);
    laburl->setStyleSheet(QStringLiteral("color: #0645ad"));
    // The label acts as a link, and its clicks and hovering reach the dialog only through the
    // event filter.
    laburl->installEventFilter(this);
    laburl->setVisible(false);
    // The cast relies on the base class having given grpConex a QVBoxLayout; a change of layout
    // there must be followed here.
    static_cast<QVBoxLayout*>(grpConex->layout())->addWidget(laburl);

    auto* grpEstudio = new QGroupBox(this);
    grpEstudio->setObjectName(QStringLiteral("grpEstudio"));
    rbnuevo = new QRadioButton(Tr("Crear nuevo estudio"), grpEstudio);
    rbnuevo->setObjectName(QStringLiteral("rbnuevo"));
    rbselest = new QRadioButton(Tr("Seleccionar uno existente:"), grpEstudio);
    rbselest->setObjectName(QStringLiteral("rbselest"));
    rbselest->setChecked(true);
    rbnuevo->setVisible(false);
    rbselest->setVisible(false);
    btnbuscaest = BotonDialogo(pnlBuscar, "btnbuscaest", Tr("Actual"));
    btnbuscaest->setToolTip(Tr("Seleccionar estudio existente"));
    // Position 2 puts the button third in the search panel built by the base class, whose layout
    // must stay a QHBoxLayout.
    static_cast<QHBoxLayout*>(pnlBuscar->layout())->insertWidget(2, btnbuscaest);
    gridest->setParent(grpEstudio);
    pnlBuscar->setParent(grpEstudio);
    pbProgreso->setParent(grpEstudio);
    auto* ve = new QVBoxLayout(grpEstudio);
    ve->addWidget(rbnuevo);
    ve->addWidget(rbselest);
    ve->addWidget(gridest, 1);
    ve->addWidget(pnlBuscar);
    ve->addWidget(pbProgreso);

    btngim = BotonDialogo(this, "btngim", Tr("&Subir sólo KRM"));
    btnselfic = BotonDialogo(this, "btnselfic", Tr("&Seleccionar ficheros"));
    btnComplet = BotonDialogo(this, "btnComplet", Tr("&Subir directorio completo"));
    btnCancelar = BotonDialogo(this, "btnCancelar", Tr("&Cancelar"));
    btnAyuda = BotonDialogo(this, "btnAyuda", Tr("Ayuda"));
    for (QPushButton* b : {btngim, btnselfic, btnComplet}) b->setEnabled(false);
    auto* fila = new QHBoxLayout;
    fila->addWidget(btnAyuda);
    fila->addStretch();
    for (QPushButton* b : {btngim, btnselfic, btnComplet, btnCancelar}) fila->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grpConex);
    v->addWidget(grpEstudio, 1);
    v->addLayout(fila);
    resize(660, 500);

    // The clicked signal comes from the user's clicks and not from setChecked, so code that
    // changes the choice has to call rbselestClick itself.
    connect(rbnuevo, &QRadioButton::clicked, this, &TFormSubirFic::rbselestClick);
    connect(rbselest, &QRadioButton::clicked, this, &TFormSubirFic::rbselestClick);
    connect(btngim, &QPushButton::clicked, this, &TFormSubirFic::btngimClick);
    connect(btnselfic, &QPushButton::clicked, this, &TFormSubirFic::btnselficClick);
    connect(btnComplet, &QPushButton::clicked, this, &TFormSubirFic::btnCompletClick);
    connect(btnbuscaest, &QPushButton::clicked, this, &TFormSubirFic::btnbuscaestClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10217); });
}

// The folder belongs to the study open in the program, not to the row chosen in the grid.
QString TFormSubirFic::CarpetaEstudio() const { return CarpetaCodigoEstudio(gComun.sCarpetaEstudios, CodigoActual()); }

// Empty when no connection is selected.
QString TFormSubirFic::Url() const
{
    const int n = DameIndex();
    return n >= 0 ? regs[n][nConUrl] : QString();
}

// Everything is hidden and disabled before the log-in, so a failed one leaves no choice from the
// previous connection. Afterwards the controls come back according to the studies received and,
// for level 6, the user's rights.
void TFormSubirFic::cbConexChange()
{
    if (cbConex->currentIndex() <= 0) return;
    for (QPushButton* b : {btngim, btnselfic, btnComplet}) b->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(rbnuevo), static_cast<QWidget*>(rbselest), static_cast<QWidget*>(laburl),
                       pnlBuscar, static_cast<QWidget*>(gridest)})
        w->setVisible(false);
    ReiniciarGrid();
    if (!LoginConexion(cbConex->currentIndex())) return;
    // Read straight after the log-in, while the reply still holds the user's studies.
    const json::array* a = gRemoto.RespuestaWS.if_array();
    const bool fEstudios = a && !a->empty();
    if (fEstudios) CargarEstudios();
    rbnuevo->setVisible(true);
    btngim->setEnabled(true);
    btnComplet->setEnabled(true);
    pnlBuscar->setVisible(true);
    // Only this level is limited by its rights. With fInserta alone, just the new study is offered
    // and checked; with fActualiza alone, just the existing ones. With both rights but no studies,
    // the block below falls back to the new study and hides the other option.
    if (sIdNivel == QLatin1String("6")) {
        rbnuevo->setVisible(fInserta);
        rbselest->setVisible(fActualiza && fEstudios);
        if (fInserta && !fActualiza) rbnuevo->setChecked(true);
        if (fActualiza && !fInserta) rbselest->setChecked(true);
        if (fInserta && !fEstudios) {
            rbnuevo->setChecked(true);
            rbselest->setVisible(false);
        }
    } else if (!fEstudios) {
        // For other levels an empty list leaves only a new study to upload.
        rbnuevo->setChecked(true);
    }
    // Brings the grid in line with the option just set by code.
    rbselestClick();
    cbConex->setEnabled(true);
}

// Called only when the reply holds at least one study; the file selection button and the web link
// are enabled or shown here alone, so they stay off for a user without studies.
void TFormSubirFic::CargarEstudios()
{
    LlenarGrid();
    rbselest->setVisible(true);
    gridest->setVisible(true);
    pnlBuscar->setVisible(true);
    btnselfic->setEnabled(true);
    laburl->setVisible(true);
}

// The selection is dropped with either option, so a row picked earlier is not carried over to the
// new choice, and the grid can be used only for an existing study.
void TFormSubirFic::rbselestClick()
{
    gridest->clearSelection();
    gridest->setEnabled(rbselest->isChecked());
}

// Narrows the grid to the current study by a pattern on the code column. The old filter is
// switched off first, so the search covers the full list.
void TFormSubirFic::btnbuscaestClick()
{
    gridest->SetFiltroActivo(false);
    TFiltroGrid f;
    f.nCol = 1;
    f.cond = TFiltroGrid::Patron;
    f.sPatron = CodigoActual();
    gridest->SetFiltro({f});
    gridest->SetFiltroActivo(true);
    // A count of one or less is taken as no match; the filter is removed again, so the user gets
    // the whole list back with the message.
    if (gridest->FilasMostradas() <= 1) {
        gridest->SetFiltroActivo(false);
        MostrarMensajeInfo(sNoExiste, Tr("Filtrar estudios"));
    }
}

bool TFormSubirFic::laburlClick()
{
    const QUrl u(Url().trimmed());
    const QString sEsquema = u.scheme().toLower();
    if (!u.isValid() || (sEsquema != QLatin1String("http") && sEsquema != QLatin1String("https")) || u.host().isEmpty())
        return false;
    // When the AbrirUrl hook is set it takes the place of the desktop's own opening.
    if (AbrirUrl)
        AbrirUrl(u);
    else
        QDesktopServices::openUrl(u);
    return true;
}

// Underlines the link while the mouse is over it and opens it on release. Entering and leaving are
// passed on to the base class, while the release is consumed.
bool TFormSubirFic::eventFilter(QObject* o, QEvent* e)
{
    if (o == laburl) {
        const bool fActivo = laburl->isEnabled() && laburl->isVisible() && !laburl->text().isEmpty();
        QFont f = laburl->font();
        if (e->type() == QEvent::Enter && fActivo) f.setUnderline(true);
        if (e->type() == QEvent::Leave) f.setUnderline(false);
        // Limited to these two events because setFont can itself send the label an event that
        // comes back through this filter.
        if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) laburl->setFont(f);
        if (e->type() == QEvent::MouseButtonRelease) {
            laburlClick();
            return true;
        }
    }
    return TFormTransferencia::eventFilter(o, e);
}

// Gathers what the shared check needs: the code and last version of the open study and, for an
// existing target, the code and column 3 of its row. False stops the upload.
bool TFormSubirFic::ComprobarSubida()
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return false;
    // The last entry of the version list counts as the current version; a study without entries is
    // sent as 0.
    const int nVersion = e->ListVersiones.Count() ? e->ListVersiones[e->ListVersiones.Count() - 1]->version : 0;
    const int r = FilaElegida();
    const bool fExistente = rbselest->isChecked();
    // An existing study was asked for but no row is chosen, so there is nothing to compare with.
    if (fExistente && r < 0) {
        MostrarMensajeAviso(Tr("El estudo seleccionado y el que intenta subir no son el mismo"), Titulo());
        return false;
    }
    // The leading :: is needed, since the member of the same name hides the free function.
    return ::ComprobarSubida(Url(), CodigoActual(), nVersion, fExistente, fExistente ? gridest->Cells(1, r) : QString(),
                             fExistente ? gridest->Cells(3, r) : QString());
}

// Matters only for a new study, as an existing one is expected to have its folder. True means
// stop, and the warning has already been shown.
bool TFormSubirFic::ExisteCarpetaRemota()
{
    if (rbnuevo->isChecked() && existeDirectorioRemoto(Url(), CodigoActual())) {
        MostrarMensajeAviso(Tr("La carpeta del estudio ya existe en el servidor"), Titulo());
        return true;
    }
    return false;
}

// Asks the server for the user's settings at the moment of the upload. True, meaning stop, is
// returned only for a new study, level 6 and a reply whose estinsertar is 0.
bool TFormSubirFic::SinPermisoNuevo()
{
    if (rbnuevo->isChecked() && sIdNivel == QLatin1String("6") && comprobarConfUsu(Url(), sIdUsu)) {
        // The answer to comprobarConfUsu is left in the shared reply, so it is read before another
        // call.
        const json::object* o = gRemoto.RespuestaWS.if_object();
        if (o && JLeeTexto(*o, "estinsertar").trimmed() == QLatin1String("0")) {
            MostrarMensajeInfo(Tr("El usuario no tiene bastantes permisos para realizar esta acción"), windowTitle());
            return true;
        }
    }
    return false;
}

void TFormSubirFic::Enviar(const QString& sZip, const QString& sCodigo, bool fKRM)
{
    const int r = FilaElegida();
    // A new study, or no chosen row, goes with id 0; otherwise the id comes from column 0 of the
    // row.
    const QString sIdEst = rbnuevo->isChecked() || r < 0 ? QStringLiteral("0") : gridest->Cells(0, r);
    QString sRespuesta;
    const QString s = SubirKRM(Url(), sIdUsu, sCodigo, sIdEst, sIdNivel, sZip, fKRM, rbnuevo->isChecked(),
                               [this](qint64 nTotal, qint64 nHecho) {
                                   // The bar counts in int, so larger totals are capped at
                                   // INT_MAX.
                                   const int nMax = int(qMin<qint64>(nTotal, INT_MAX));
                                   // A new total restarts the bar, so it does not show the
                                   // position of an earlier transfer on the new scale.
                                   if (nMax > 0 && pbProgreso->maximum() != nMax) {
                                       pbProgreso->setMaximum(nMax);
                                       pbProgreso->setValue(0);
                                   }
                                   pbProgreso->setValue(int(qMin<qint64>(nHecho, pbProgreso->maximum())));
                               },
                               sRespuesta);
    // A failed POST has said so already; its empty reply is no answer.
    if (!s.isEmpty()) MostrarMensajeInfo(s, Titulo());
}

// Asks again for the user's studies so the grid shows the upload. If the request returns -1 the
// grid is left as it was.
void TFormSubirFic::Refrescar()
{
    pbProgreso->setValue(0);
    const TFilaConex* c = DameIndex() >= 0 ? &regs[DameIndex()] : nullptr;
    if (c && obtenerEstudiosUsuario((*c)[nConUrl], sIdUsu) != -1) LlenarGrid();
}

void TFormSubirFic::btngimClick()
{
    try {
        // The checks run in this order and stop at the first refusal, before a package is made; a
        // new study passes through the last two as well.
        if (!ComprobarSubida() || ExisteCarpetaRemota() || SinPermisoNuevo()) return;
        const QString sCodigo = CodigoActual();
        const QString sZip = QDir(CarpetaTemp()).filePath(NombrePaquete(sCodigo, false));
        // The file on disk is packed, so the server receives the study as it was last saved.
        const QString sKRM = QDir(CarpetaEstudio()).filePath(sCodigo + QStringLiteral(".KRM"));
        if (!CrearPaquete(sZip, {sKRM})) {
            MostrarMensajeAviso(Tr("No se puede crear el fichero %1").arg(QDir::toNativeSeparators(sZip)), Titulo());
            return;
        }
        Enviar(sZip, sCodigo, true);
        Refrescar();
    } catch (const EErrorHttp& e) {
        pbProgreso->setValue(0);
        MostrarMensajeError(e.Mensaje(), Titulo());
    }
}

// Packs the study file together with the media it refers to. The list of names is built first,
// then FicherosDirectorioCompleto turns it into files of the study folder.
void TFormSubirFic::btnCompletClick()
{
    try {
        if (!ComprobarSubida() || ExisteCarpetaRemota()) return;
        const TEstudioQue* e = DameEstudio();
        const QString sCodigo = CodigoActual();
        const QString sKRM = QDir(CarpetaEstudio()).filePath(sCodigo + QStringLiteral(".KRM"));
        QFile f(sKRM);
        if (!f.open(QIODevice::ReadOnly)) {
            MostrarMensajeAviso(Tr("No se puede abrir el fichero %1").arg(QDir::toNativeSeparators(sKRM)), Titulo());
            return;
        }
        // The media references are taken from the first line of the study file alone, in upper
        // case like the names added below.
        const QByteArray sLinea = f.readLine().toUpper();
        f.close();
        QStringList slNombres = ReferenciasMedios(sLinea);
        slNombres.append(QFileInfo(sKRM).fileName().toUpper());
        // The tables file goes along only when the open study has tables.
        if (e && e->ListTablasXML.Count() > 0) slNombres.append(QStringLiteral("TABLAS.JSON"));
        const QStringList slFicheros = FicherosDirectorioCompleto(CarpetaEstudio(), slNombres);
        ProgresoMostrar(Tr("Creando fichero zip"), int(slFicheros.size()));
        const QString sZip = QDir(CarpetaTemp()).filePath(NombrePaquete(sCodigo, true));
        const bool fOk = CrearPaquete(sZip, slFicheros);
        // The package is made in a single call, so the steps are counted together once it returns.
        for (qsizetype i = 0; i < slFicheros.size(); ++i) ProgresoInc();
        ProgresoCerrar();
        if (!fOk) {
            MostrarMensajeAviso(Tr("No se puede crear el fichero %1").arg(QDir::toNativeSeparators(sZip)), Titulo());
            return;
        }
        const int r = FilaElegida();
        // Over an existing study the package is sent under the code of the grid row; a new one
        // uses the code of the open study.
        Enviar(sZip, rbnuevo->isChecked() || r < 0 ? sCodigo : gridest->Cells(1, r), true);
        QFile::remove(sZip);
        Refrescar();
    } catch (const EErrorHttp& e) {
        // The error may arrive with the progress window already closed or still open, so it is
        // closed here in either case.
        ProgresoCerrar();
        pbProgreso->setValue(0);
        MostrarMensajeError(e.Mensaje(), Titulo());
    }
}

// Offers the permitted files of the local study folder, packs the chosen ones and sends them. The
// chooser is the one used for downloads, so the list is built in the form it reads, with nomfic
// and tamfic.
void TFormSubirFic::btnselficClick()
{
    try {
        json::array a;
        const QFileInfoList fis = QDir(CarpetaEstudio()).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& fi : fis)
            if (EsFicheroPermitido(fi.fileName()))
                a.push_back(json::object{{"nomfic", AJson(fi.fileName())},
                                         {"tamfic", DameTamanoFichero(fi.absoluteFilePath())}});
        // Replaces the last server reply; nothing after this point may count on finding the
        // studies there until Refrescar has asked again.
        gRemoto.RespuestaWS = a;
        if (a.empty()) {
            MostrarMensajeInfo(Tr("No existen más ficheros para subir en el directorio del estudio"), Titulo());
            return;
        }
        {
            TFormSelFicDescarga sel(gRemoto.RespuestaWS, this);
            if (EjecutarModal(sel) == QDialog::Accepted) {
                ProgresoMostrar(Tr("Creando fichero zip"), int(sel.slFicheros.size()));
                const QString sCodigo = CodigoActual();
                const QString sZip = QDir(CarpetaTemp()).filePath(NombrePaquete(sCodigo, false));
                QStringList slRutas;
                bool fKRM = false;
                for (const QString& s : sel.slFicheros) {
                    slRutas.append(QDir(CarpetaEstudio()).filePath(s));
                    // The extension is compared in upper case, so estudio.krm counts as a study
                    // file too.
                    if (QFileInfo(s).suffix().toUpper() == QLatin1String("KRM")) fKRM = true;
                    ProgresoInc();
                }
                const bool fPaquete = CrearPaquete(sZip, slRutas);
                ProgresoCerrar();
                // Clears up the temporary zip and the bar; used for each refusal below and also
                // after a finished upload.
                const auto abandonar = [&] {
                    QFile::remove(sZip);
                    pbProgreso->setValue(0);
                };
                // A refusal ends the action here, without asking for the studies again.
                if (!fPaquete) {
                    MostrarMensajeAviso(Tr("No se puede crear el fichero %1").arg(QDir::toNativeSeparators(sZip)), Titulo());
                    abandonar();
                    return;
                }
                // The version check concerns the study file, so it is made only when a KRM is
                // among the chosen files.
                if (fKRM && !ComprobarSubida()) {
                    abandonar();
                    return;
                }
                // A new study cannot start from images or other files alone; the KRM has to be in
                // its first package.
                if (rbnuevo->isChecked() && !fKRM) {
                    MostrarMensajeAviso(Tr("Debe seleccionar el fichero KRM para crear un nuevo estudio"), Titulo());
                    abandonar();
                    return;
                }
                const int r = FilaElegida();
                Enviar(sZip, rbnuevo->isChecked() || r < 0 ? sCodigo : gridest->Cells(1, r), fKRM);
                abandonar();
            }
        }
        // Reached after an upload and also after a cancelled chooser, which restores the shared
        // reply with the user's studies.
        Refrescar();
    } catch (const EErrorHttp& e) {
        ProgresoCerrar();
        pbProgreso->setValue(0);
        MostrarMensajeError(e.Mensaje(), Titulo());
    }
}
