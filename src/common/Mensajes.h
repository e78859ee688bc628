#pragma once
// The six message procedures. They hand every message to one replaceable
// responder: the program installs the dialog (TFormMosMen), tests install a
// recorder that answers from a script.
#include <QString>
#include <functional>

constexpr int nMsgInfo = 64;
constexpr int nMsgAviso = 48;
constexpr int nMsgError = 16;
constexpr int nMsgSiNo = 4;
constexpr int nMsgSiNoCancelar = 3;
constexpr unsigned nMsgBotones = 0x90000000u;

constexpr int nResAceptar = 1;
constexpr int nResSi = 6;
constexpr int nResNo = 7;
constexpr int nResCancelar = 2;

struct TMensaje {
    unsigned nTipo = 0;
    QString sTexto;
    QString sCaption;
    QString sBoton1, sBoton2;   // captions of the two buttons of nMsgBotones
};

using TRespondedorMensajes = std::function<int(const TMensaje&)>;

// Installs a responder; an empty one restores the built-in default, which
// writes the message to standard error and answers as the close box would (2).
void EstablecerRespondedorMensajes(TRespondedorMensajes r);
int MostrarMensaje(const TMensaje& m);

void MostrarMensajeInfo(const QString& sMen, const QString& sCaption = QString());
void MostrarMensajeAviso(const QString& sMen, const QString& sCaption = QString());
void MostrarMensajeError(const QString& sMen, const QString& sCaption = QString());
int MostrarMensajeSiNo(const QString& sMen, const QString& sCaption = QString());
int MostrarMensajeSiNoCancelar(const QString& sMen, const QString& sCaption = QString());
int MostrarMensajeBotones(const QString& sMen, const QString& sCaption, const QString& sBot1, const QString& sBot2);
