#pragma once
// What the download and upload dialogs do without a window: the log-in check
// with its levels and rights, the remembered log-ins of the settings file, the
// connection rows and their proxy, the packages and the files they carry.
#include "common/JsonUtil.h"
#include "platform/ArchivoZip.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The outputs and switches of one log-in check.
struct TDatosLogin {
    QString sUrl;
    QString sIdUsu, sIdNivel;
    bool fInserta = false, fActualiza = false;
    bool fCompruebaEstudios = false, fDescarga = false, fSubida = false;
};

// Checks login and password on the server, then the user's level and rights
// for the action, then (fCompruebaEstudios) fetches the user's studies into
// gRemoto.RespuestaWS. A refusal shows its information message titled
// "Login" and gives false. Transport errors raise EErrorHttp.
bool ComprobarLogin(TDatosLogin& d, const QString& sLogin, const QString& sPassword);
// Every connection of the settings file whose url is sUrl takes the login and
// the password (protected); false when the file could not be written.
bool GuardarLoginConexion(const QString& sUrl, const QString& sLogin, const QString& sPassword);

// One connection of the settings array: nom, url, proxy_ip, proxy_port,
// proxy_usu, proxy_pass, login, plogin (the last two values in stored form).
using TFilaConex = std::array<QString, 8>;
enum { nConNom, nConUrl, nConProxyIp, nConProxyPort, nConProxyUsu, nConProxyPass, nConLogin, nConPLogin };
QList<TFilaConex> FilasConexiones(const json::value& conexiones);
// The text of a connection in the dialogs' list: name, " - " and URL.
QString EntradaConexion(const TFilaConex& f);
// The row of a list entry, by its name and URL; -1 when none.
int IndiceConexion(const QList<TFilaConex>& regs, const QString& sEntrada);
// The client's proxy from the connection (cleared without an address); a
// port that is not a number raises EErrorHttp. The remembered pair takes the
// connection's login and decoded password.
void AjustarConexionElegida(const TFilaConex& c);

// The folder "temp" beside the program, created when missing.
QString CarpetaTemp();
// The clock of the time-stamped package names; tests replace it.
std::function<QDateTime()>& RelojPaquetes();
// "<code>.zip", or "<code>_yyyymmdd_hhnnss.zip" for the whole folder.
QString NombrePaquete(const QString& sCodigo, bool fCompleto);
// A package written with deflate entries named by the files' bare names.
bool CrearPaquete(const QString& sZip, const QStringList& slFicheros);
// A downloaded package unpacked into the studies folder. Only entries under
// the study's folder (its name without letter case) are taken, and placed in
// the folder of that exact code; any other entry, a link or a bad name
// refuses the whole package before anything is written.
bool DescomprimirPaqueteEstudio(const QString& sZip, const QString& sCarpetaEstudios, const QString& sCodigo,
                                QString& sRazon);
TLimitesZip LimitesPaqueteEstudio(const QString& sCodigo);

// The media names referred to in the (upper-cased) line of a study file, in
// the order of the five passes, without repeats; names cut at their last '/'.
QStringList ReferenciasMedios(const QByteArray& sLinea);
// The files directly in sCarpeta that a whole-folder upload takes: those in
// slNombres (upper-case names) and the web and office files.
QStringList FicherosDirectorioCompleto(const QString& sCarpeta, const QStringList& slNombres);
// A size as the file chooser shows it, with the program's decimal separator.
QString DameTamano(qint64 nBytes);
// The size of a file directly in sCarpeta; -1 when it cannot be found.
qint64 DameTamanoFichero(const QString& sFichero);

// The checks before an upload, each refusal a warning titled "Subir fichero".
// fExistente: "Seleccionar uno existente:" checked, with the selected row's
// code and version. Transport errors raise EErrorHttp.
bool ComprobarSubida(const QString& sUrl, const QString& sCodEstudio, int nVersionLocal, bool fExistente,
                     const QString& sCodFila, const QString& sVersionFila);
