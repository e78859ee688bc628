/*
 * Keeps one table of callbacks, built on first use with the answers of an empty study. Installers
 * replace entries through the reference that ServiciosEdicion returns, and callers go through the
 * same table.
 */
#include "common/PendienteEdicion.h"

namespace {
TServiciosEdicion serviciosVacios()
{
    TServiciosEdicion s;
    s.BuscaVariable = [](const QString&) { return -1; };
    s.BuscaOtroElemento = [](const QString&, QString&, int) { return -1; };
    s.BuscaTablaItems = [](const QString&) { return -1; };
    s.BuscaTablaItemsNomSub = [](const QString&) { return -1; };
    // Until the editing layer's own rule is installed: an ASCII letter, then
    // ASCII letters, digits or "_", 20 characters at most.
    s.EsNombreValido = [](const QString& n) {
        static const QString sValidos = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_");
        // isLetter also accepts letters such as "Ñ", hence the limit of 127: "P1_A" passes, while
        // "Ñ1" and "1P" do not.
        if (n.isEmpty() || n.size() > 20 || !n[0].isLetter() || n[0].unicode() > 127) return false;
        for (QChar c : n)
            if (!sValidos.contains(c)) return false;
        return true;
    };
    s.EsPalabraReservada = [](const QString&) { return false; };
    s.DameTextoCodigo = [](int, int) { return QString(); };
    s.NumListPreg = [] { return 0; };
    s.NumGrupListPreg = [] { return 0; };
    s.DameNombreVariable = [](int, QString&) { return false; };
    s.DameNombreListPreg = [](int) { return QString(); };
    s.DameNombreGrupListPreg = [](int) { return QString(); };
    s.DameTamanoEstiloTexto = [](const TTexto*) { return 0; };
    s.GuardaTextoEdicion = [](TTexto*, const QString&) {};
    return s;
}
}

TServiciosEdicion& ServiciosEdicion()
{
    static TServiciosEdicion s = serviciosVacios();
    return s;
}

// Assigns over the same static object, so references obtained earlier stay valid and see the
// default answers again.
void ReiniciarServiciosEdicion() { ServiciosEdicion() = serviciosVacios(); }
