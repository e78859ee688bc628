#pragma once
// Protected values of the settings file (remembered passwords, proxy
// passwords, service keys): AES-256-GCM under a per-user key, held by the
// Secret Service when one answers on the session bus, else in a file of mode
// 0600 in the user's configuration folder, never the program folder. A
// protected value is "aesgcm:" and the Base64 of nonce, cipher text and tag.
#include <QString>

enum class TFormaAntigua {
    Base64,   // Base64 of the Windows-1252 text, line breaks ignored
    Plano     // the text itself
};

// The key file; tests point it at a folder of their own.
QString& FicheroClaveSecretos();
// Whether the key may be kept by the system's Secret Service; tests turn it off.
bool& LlaveroSistemaSecretos();

// The protected form of the text; an empty text stays empty.
QString ProtegerValor(const QString& sTexto);
bool EsValorProtegido(const QString& sValor);
// The text of a stored value: the protected form, or else the older form
// given. A protected value that does not decode (another key, damaged) and an
// older value that does not decode read empty.
QString DesprotegerValor(const QString& sValor, TFormaAntigua antigua);
