/*
 * Turns the choices for an action button into its "#...#" code and checks them. GeneraCodigoBoton
 * joins the kind's code, a text part and an image part, each bringing its own leading "|". It
 * writes the parts as they come, so CompruebaAsignarValor and CompruebaPartesBoton have to return
 * empty before its result is used.
 */
#include "dialogs/wizards/CodigoBoton.h"

#include "common/Traduccion.h"
#include "model/EstudioActual.h"

// TEleccionBoton::nBoton indexes this table and nBotonAsignar is a fixed position in it, so a new
// or moved entry must keep "Asignar valor" at 15.
const std::array<TEntradaBoton, 16> aBotones = {{
    {"Anterior", "BOTONANTERIOR"},
    {"Siguiente", "BOTONSIGUIENTE"},
    {"Rechazar", "BOTONRECHAZAR"},
    {"Rechazar por lista", "BOTONRECHAZARLISTA"},
    {"Aplazar", "BOTONAPLAZAR"},
    {"Ajustar", "BOTONAJUSTAR"},
    {"Centrar", "BOTONCENTRAR"},
    {"Eliminar Zoom", "BOTONZOOMSIN"},
    {"Zoom más", "BOTONZOOM+"},
    {"Zoom menos", "BOTONZOOM-"},
    {"Ver datos entrevista", "BOTONDATOS"},
    {"Seleccionar idioma", "BOTONIDIOMA"},
    {"Pausar entrevista", "BOTONPAUSAR"},
    {"Ver tarjeta", "BOTONTARJETA"},
    {"Ver observaciones", "BOTONOBSERVACIONES"},
    {"Asignar valor", "BOTON"},
}};

namespace {
bool Elegido(const TEleccionBoton& b) { return b.nBoton >= 0 && b.nBoton < int(aBotones.size()); }
bool Asigna(const TEleccionBoton& b) { return b.nBoton == nBotonAsignar; }
// "Asignar valor" always takes the custom text and the default image.
int Texto(const TEleccionBoton& b) { return Asigna(b) ? nTextoPerso : b.nTexto; }
int Imagen(const TEleccionBoton& b) { return Asigna(b) ? nImagenDefecto : b.nImagen; }

QString ParteTexto(const TEleccionBoton& b)
{
    switch (Texto(b)) {
    case nTextoSin: return QStringLiteral("|");
    case nTextoPerso: return u'|' + b.sTexto;
    // The index is not checked here; GeneraCodigoBoton has already turned away a kind outside the
    // table.
    default: return u'|' + QString::fromUtf8(aBotones[size_t(b.nBoton)].sNombre);
    }
}

QString ParteImagen(const TEleccionBoton& b)
{
    switch (Imagen(b)) {
    case nImagenSin: return QStringLiteral("|noimagen");
    case nImagenPerso: {
        const QString sAncho = b.sAncho.trimmed(), sAlto = b.sAlto.trimmed();
        QString sTam;
        if (!sAncho.isEmpty()) sTam = QStringLiteral("width=") + sAncho;
        // The ";" is written only after a width: 20 and 10 give "width=20;height=10", a height
        // alone gives "height=10", and with neither the whole size part is left out.
        if (!sAlto.isEmpty()) sTam += (sTam.isEmpty() ? QStringLiteral("height=") : QStringLiteral(";height=")) + sAlto;
        return u'|' + b.sImagen + (sTam.isEmpty() ? QString() : u'|' + sTam);
    }
    default: return QString();
    }
}

bool RompeCodigo(const QString& s) { return s.contains(u'|') || s.contains(u'#'); }

// Blank text passes because the loop has nothing to reject; "-5" and "2.5" fail on the sign and
// the point.
bool EnteroOVacio(const QString& s)
{
    const QString t = s.trimmed();
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}
}   // namespace

QString GeneraCodigoBoton(const TEleccionBoton& b)
{
    if (!Elegido(b)) return QString();
    const QString sCodigo = QString::fromLatin1(aBotones[size_t(b.nBoton)].sCodigo);
    if (!Asigna(b)) return u'#' + sCodigo + ParteTexto(b) + ParteImagen(b) + u'#';
    // Custom text OK, variable P1, value 3 and fEliminar set give "#BOTON|OK|P1|3|||true#".
    return u'#' + sCodigo + ParteTexto(b) + u'|' + b.sVariable + u'|' + b.sValor + ParteImagen(b) + QStringLiteral("|||") +
           (b.fEliminar ? QStringLiteral("true") : QStringLiteral("false")) + u'#';
}

QString CompruebaAsignarValor(const TEleccionBoton& b)
{
    if (!Asigna(b)) return QString();
    if (BuscaVariable(b.sVariable) == -1)
        return Tr("No encontrada en el estudio la variable %s").replace(QStringLiteral("%s"), b.sVariable);
    if (b.sValor.isEmpty()) return Tr("Valor incorrecto");
    return QString();
}

QString CompruebaPartesBoton(const TEleccionBoton& b)
{
    // Parts are checked just when they will be written, so a custom text left over from an earlier
    // choice does not block the button.
    bool fMal = Texto(b) == nTextoPerso && RompeCodigo(b.sTexto);
    if (Asigna(b)) fMal = fMal || RompeCodigo(b.sVariable) || RompeCodigo(b.sValor);
    if (Imagen(b) == nImagenPerso)
        fMal = fMal || RompeCodigo(b.sImagen) || !EnteroOVacio(b.sAncho) || !EnteroOVacio(b.sAlto);
    return fMal ? Tr("Valor incorrecto") : QString();
}
