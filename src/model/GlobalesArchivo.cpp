#include "model/GlobalesArchivo.h"

#include "common/Globales.h"
#include "common/Log.h"

#include <QStringList>

TEstadoArchivo gArchivo;

void ReiniciarEstadoArchivo() { gArchivo = TEstadoArchivo{}; }

const char* ClaveRasgoEstudio(TRasgoEstudio r)
{
    static const char* const aClaves[nNumRasgosEstudio] = {
        "existvideo",       "existflash",          "existgrabvideo",    "existgrabfoto",   "existgrabaudio",
        "existescritura",   "existfotopanel",      "existzonasimagen",  "existvideoslider", "existdragdrop",
        "existsubirfic",    "existslider",         "existcombobusqueda", "existcombobusquedarwd",
        "existmarcadortxt", "existcarrusel",       "existimei",
    };
    return r >= 0 && r < nNumRasgosEstudio ? aClaves[r] : "";
}

void MarcaRasgoEstudio(TRasgoEstudio r)
{
    if (r < 0 || r >= nNumRasgosEstudio) return;
    gArchivo.aRasgos[size_t(r)] = true;
    if (r == reVideoSlider) gArchivo.aRasgos[reVideo] = true;
}

void LogEstudio(const QString& sTexto)
{
    if (gComun.fLogActivo && !gArchivo.sLogEstudio.isEmpty()) EscribirLog(gArchivo.sLogEstudio, sTexto);
}

int BuildDeVersion(const QString& sVersion)
{
    const QStringList sl = sVersion.split(u'.');
    if (sl.size() < 3) return -1;
    bool ok = false;
    const int n = sl[2].trimmed().toInt(&ok);
    return ok ? n : -1;
}

double NumeroDeVersion(const QString& sVersion)
{
    QString s = sVersion.left(3);
    s.replace(u',', u'.');
    bool ok = false;
    const double d = s.toDouble(&ok);   // QString::toDouble reads the C form only
    return ok ? d : 0.0;
}

int ColorARGB(int nColor)
{
    if (nColor >= 0) return nColor;
    // Classic palette by system colour index, red in the lowest byte. The
    // desktop background (1) is white, the colour the designer shows for it,
    // so a new study's page looks the same once saved and opened again.
    static const int aSistema[] = {
        0xC8C8C8, 0xFFFFFF, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
        0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xFF9933, 0xFFFFFF, 0xF0F0F0,
        0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
        0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0,
    };
    const unsigned nIndice = unsigned(nColor) & 0xFFu;
    return nIndice < sizeof aSistema / sizeof aSistema[0] ? aSistema[nIndice] : 0;
}
