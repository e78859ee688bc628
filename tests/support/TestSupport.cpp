/*
 * Fixtures that change process-wide state in the constructor and undo it in the destructor: the
 * common state with its program folder, the message responder and the regional format. Only the
 * format fixture puts back the earlier value, so nested ones must end in reverse order; the other
 * two reset, which also drops what an outer fixture had set.
 */
#include "TestSupport.h"

#include "common/Globales.h"

#include <QDir>
#include <QFile>

TCarpetaProgramaTemporal::TCarpetaProgramaTemporal()
{
    ReiniciarEstadoComun();
    gComun.sCarpetaPrograma = Ruta();
}

TCarpetaProgramaTemporal::~TCarpetaProgramaTemporal() { ReiniciarEstadoComun(); }

QString TCarpetaProgramaTemporal::Ruta() const { return dir.path() + QLatin1Char('/'); }

QString TCarpetaProgramaTemporal::Archivo(const QString& sNombre) const { return Ruta() + sNombre; }

void TCarpetaProgramaTemporal::Escribir(const QString& sNombre, const QByteArray& contenido) const
{
    const QString ruta = Archivo(sNombre);
    // Lets sNombre hold subfolders: for "a/b.txt" the folder a is made first, because QFile does
    // not create it.
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly)) f.write(contenido);
}

QByteArray TCarpetaProgramaTemporal::Leer(const QString& sNombre) const
{
    QFile f(Archivo(sNombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TRegistroMensajes::TRegistroMensajes(int nDefecto_) : nDefecto(nDefecto_)
{
    EstablecerRespondedorMensajes([this](const TMensaje& m) {
        mensajes.append(m);
        // A scripted answer is used up by the next message of any type, even a plain notice. With
        // the script empty, questions get nDefecto and other messages nResAceptar.
        if (respuestas.empty()) {
            const bool pregunta = m.nTipo == nMsgSiNo || m.nTipo == nMsgSiNoCancelar || m.nTipo == nMsgBotones;
            return pregunta ? nDefecto : nResAceptar;
        }
        const int r = respuestas.front();
        respuestas.pop_front();
        return r;
    });
}

TRegistroMensajes::~TRegistroMensajes() { EstablecerRespondedorMensajes({}); }

TFormatoTemporal::TFormatoTemporal(QChar cDecimal) : anterior(FormatoRegional())
{
    EstablecerFormatoRegional(FormatoRegionalConDecimal(cDecimal));
}

TFormatoTemporal::TFormatoTemporal(const TFormatoRegional& f) : anterior(FormatoRegional())
{
    EstablecerFormatoRegional(f);
}

TFormatoTemporal::~TFormatoTemporal() { EstablecerFormatoRegional(anterior); }

QString RutaDatosPrueba(const QString& sNombre) { return QStringLiteral(VORLITH_TEST_DATA "/") + sNombre; }
