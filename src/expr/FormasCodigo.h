#pragma once
// The stored forms of compiled code (the TCodComp methods Guardar, Abrir,
// Mostrar, MostrarJSON and MostrarBase64 are defined in FormasCodigo.cpp) and
// the helpers they share with their readers: the source block the compiler
// puts in front of the code, Base64 in 76-character lines, and the packing of
// long JSON texts (zlib, best compression, then Base64).
#include <QByteArray>
#include <QString>

class QIODevice;

// Size of one instruction record of the binary form.
inline constexpr int nTamInstruccion = 88;
// Longest text of the string pool that the binary form holds (one length byte).
inline constexpr int nMaxLonCadena = 255;

// Source block: its UTF-16 length (32-bit little-endian), then the text in UTF-16LE.
void EscribeBloqueFuente(QIODevice& st, const QString& sFuente);
// False when the stream is shorter than the block says. An empty source means
// that no code block follows.
bool LeeBloqueFuente(QIODevice& st, QString& sFuente);

// Standard Base64 with "=" padding and CR LF after every 76 output characters.
QString CodificaBase64Lineas(const QByteArray& datos);

// The JSON text in Windows-1252, zlib-compressed at level 9, in Base64 lines;
// false when compression fails.
bool EmpaquetaTexto(const QString& sTexto, QString& sEmpaquetado);
// Forgets the packed forms kept by text (this thread's).
void VaciaCacheEmpaquetado();
// The inverse of EmpaquetaTexto; false for text that is not a packed form.
bool DesempaquetaTexto(const QString& sEmpaquetado, QString& sTexto);
// A plain JSON form starts with "{", "(" or "!("; anything else is packed.
bool EsFormaEmpaquetada(const QString& sForma);
