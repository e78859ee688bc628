#include "remote/EstadoRemoto.h"

#include "common/Config.h"

#include <limits>

TEstadoRemoto gRemoto;

int MilisegundosTiempoConex(const QString& sMinutos, bool fExiste)
{
    constexpr qint64 nDefecto = 10 * 60000;
    if (!fExiste) return int(nDefecto);
    bool fOk = false;
    const qint64 nMin = sMinutos.trimmed().toLongLong(&fOk);
    if (!fOk || nMin <= 0) return int(nDefecto);
    constexpr qint64 nMax = std::numeric_limits<int>::max();
    return nMin > nMax / 60000 ? int(nMax) : int(nMin * 60000);
}

int LeerTiempoConex()
{
    const QString s = QStringLiteral("database"), k = QStringLiteral("tiempoconex");
    gRemoto.nTiempoConex = MilisegundosTiempoConex(LeerConfigSiExiste(s, k), ExisteClaveConfig(s, k));
    return gRemoto.nTiempoConex;
}

void OlvidarLogin(TLoginRecordado& l)
{
    l.fRecordado = false;
    l.nConexion = -1;
    l.sLogin.clear();
    l.sPass.fill(QChar(u'\0'));
    l.sPass.clear();
}

void ReiniciarEstadoRemoto()
{
    OlvidarLogin(gRemoto.LoginSubida);
    OlvidarLogin(gRemoto.LoginDescarga);
    gRemoto = TEstadoRemoto();
}
