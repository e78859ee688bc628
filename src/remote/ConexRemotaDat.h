#pragma once
// The client of the server platform's web service: each remote method is a
// POST of a JSON array of texts (Windows-1252 bytes) to one script path; the
// upload is a multipart form, files come down by GET. Transport errors, error
// statuses and replies that are not JSON raise EErrorHttp, whose text the
// dialogs show. The state it leaves (RespuestaWS, the server's version and
// build, the proxy) lives in gRemoto.
#include "platform/ClienteHttp.h"
#include "remote/EstadoRemoto.h"

#include <QString>
#include <QStringList>

#include <functional>

// The base address of the service: the connection's URL and the script path.
QString DireccionServicio(const QString& sUrl);
// The body of a call: a JSON array of texts on one line, items separated by
// ", " (fBlanco) or ",".
QString CuerpoLlamada(const QStringList& slItems, bool fBlanco);
// Leading and trailing blanks and control characters removed.
QString RecortaRespuesta(const QString& s);

// POST of sCuerpo to sDireccion + sMetodo; the reply, trimmed.
QString LlamarWebService(const QString& sDireccion, const QString& sMetodo, const QString& sCuerpo,
                         QString& sRespuesta);

bool conecta(const QString& sUrl);
void comprobarWebService(const QString& sUrl, QString& sBuild);
bool comprobarUsuario(const QString& sUrl, const QString& sLogin, const QString& sPassword);
bool comprobarConfUsu(const QString& sUrl, const QString& sIdUsuario);
int obtenerEstudiosUsuario(const QString& sUrl, const QString& sIdUsuario);
void obtenerKRMZip(const QString& sUrl, const QString& sCodEstudio, QString& sNombre);
void obtenerEstudioZip(const QString& sUrl, const QString& sCodEstudio, QString& sNombre);
void obtenerArchivosEst(const QString& sUrl, const QString& sCodEstudio, QString& sTexto);
bool eliminarFichero(const QString& sUrl, const QString& sCodEstudio, const QString& sFichero);
bool insertarAccionSis(const QString& sUrl, const QString& sIdEstudio, const QString& sCodEstudio,
                       const QString& sIdUsuario, const QString& sAccion);
bool existeEstudio(const QString& sUrl, const QString& sCodEstudio);
bool existeDirectorioRemoto(const QString& sUrl, const QString& sCodEstudio);

// Multipart upload of the package; the reply's text, or empty after the
// failure message when the POST failed.
QString SubirKRM(const QString& sUrl, const QString& sIdUsuario, const QString& sCodEstudio,
                 const QString& sIdEstudio, const QString& sIdNivel, const QString& sFichero, bool fEsKRM,
                 bool fEsNuevo, const std::function<void(qint64 nTotal, qint64 nHecho)>& progreso,
                 QString& sRespuesta);
// The study's file into the folder "temp" beside the program; a name that is
// not a bare file name is refused with the download warning.
bool DescargarFichero(const QString& sUrl, const QString& sCodEstudio, const QString& sFichero,
                      const std::function<void(qint64 nTotal, qint64 nHecho)>& progreso);

// The password as sent: as typed from build 2432 on or when it is 32
// hexadecimal digits, else its MD5Hex. Raises EErrorHttp while the build is
// not a number.
QString FormaPassword(const QString& sPassword);
QString MD5Hex(const QString& sTexto);
// A network interface other than the loopback is up (gRemoto.HayConexion in tests).
bool HayConexionInternet();
bool EsFicheroPermitido(const QString& sFichero);
