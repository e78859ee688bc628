#pragma once
// What the text and action-button assistants do to the study, without their
// windows: the new text component, its text, style and kind.
#include <QString>

class TCreacionAsistente;
class TTexto;

// The name of a new text of page nPag, question nPre (-1, -2: header, footer).
QString NombreTextoNuevo(int nPag, int nPre);
// Adds the named text to the question, records it in c and stores the empty
// text in the editing language; null when the question does not exist.
TTexto* CreaTextoAsistente(int nPag, int nPre, TCreacionAsistente& c);

// The text as a memo gives it: every line break as CR LF.
QString TextoMemo(const QString& sPlano);
// Stores s in the editing language, then stores it again read back with every
// CR LF as "<br>".
void GuardaTextoConSaltos(TTexto& t, const QString& s);

// The study style named sEstilo gives the style and the geometry; otherwise
// sEstilo is the text's CSS class and the geometry is nPos, nPos, nLong, nLong.
void AplicaEstiloTexto(TTexto& t, const QString& sEstilo, int nPos, int nLong);

// The link choices of the text assistant: -1 for nothing chosen.
enum { nDestinoActual = 0, nDestinoNueva = 1 };
enum { nAccionCerrar = 0, nAccionDejar = 1 };

// What a link choice makes of the text component.
struct TTipoEnlace {
    int nTipo = 1;              // 1 plain text, 6 link
    bool fDestino = false;      // sEnlace and nDestino are set
    int nDestino = -1;
    bool fAncla = false;        // the text is an anchor opening a new window
};
TTipoEnlace TipoEnlace(bool fEnlace, int nDestino, int nAccion);

// The anchor that opens sUrl in a new window and leaves the interview where
// it is. The address is a JavaScript literal inside an HTML-escaped onclick.
QString AnclaVentanaNueva(const QString& sUrl, const QString& sTexto);

// What the text assistant's Aceptar reads from its controls.
struct TDatosAsisText {
    QString sMemo;     // lines ended by CR LF
    QString sEstilo;
    bool fEnlace = false;
    QString sUrl;
    int nDestino = -1;
    int nAccion = -1;
};
// The preconditions of Aceptar: a text, and for a link an address, a
// destination and, for a new window, an action.
bool AceptableAsisText(const TDatosAsisText& d);
// Fills the text component of page nPag, question nPre; false (nothing
// changed) when the preconditions fail.
bool AceptaAsisText(int nPag, int nPre, TTexto& t, const TDatosAsisText& d);
