/*
 * Packs each call into a TMensaje and hands it to whichever responder is installed, held in one
 * function-local static, or to the built-in answer when there is none. The wrappers differ only in
 * the type and button captions they fill in, and those that ask a question return the responder's
 * number unchanged.
 */
#include "common/Mensajes.h"

#include <cstdio>

namespace {
// Notices count as accepted (1), while a question or an unknown type gets 2, so unattended code
// never receives a yes.
int respuestaPorDefecto(const TMensaje& m)
{
    std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(m.sCaption), qUtf8Printable(m.sTexto));
    switch (m.nTipo) {
    case nMsgInfo: case nMsgAviso: case nMsgError: return nResAceptar;
    default: return nResCancelar;
    }
}

TRespondedorMensajes& respondedor()
{
    // Built on first use, so static initialisers elsewhere can already install one.
    static TRespondedorMensajes r;
    return r;
}
}

void EstablecerRespondedorMensajes(TRespondedorMensajes r) { respondedor() = std::move(r); }

int MostrarMensaje(const TMensaje& m)
{
    const auto& r = respondedor();
    return r ? r(m) : respuestaPorDefecto(m);
}

static int mostrar(unsigned nTipo, const QString& sMen, const QString& sCaption,
                   const QString& b1 = QString(), const QString& b2 = QString())
{
    return MostrarMensaje(TMensaje{nTipo, sMen, sCaption, b1, b2});
}

void MostrarMensajeInfo(const QString& sMen, const QString& sCaption) { mostrar(nMsgInfo, sMen, sCaption); }
void MostrarMensajeAviso(const QString& sMen, const QString& sCaption) { mostrar(nMsgAviso, sMen, sCaption); }
void MostrarMensajeError(const QString& sMen, const QString& sCaption) { mostrar(nMsgError, sMen, sCaption); }
int MostrarMensajeSiNo(const QString& sMen, const QString& sCaption) { return mostrar(nMsgSiNo, sMen, sCaption); }
int MostrarMensajeSiNoCancelar(const QString& sMen, const QString& sCaption)
{
    return mostrar(nMsgSiNoCancelar, sMen, sCaption);
}
int MostrarMensajeBotones(const QString& sMen, const QString& sCaption, const QString& sBot1, const QString& sBot2)
{
    return mostrar(nMsgBotones, sMen, sCaption, sBot1, sBot2);
}
