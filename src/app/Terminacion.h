#pragma once
// SIGTERM, SIGINT and SIGHUP close the program as its close box does, with
// nobody at the keyboard: no message box or dialog waits for an answer (a
// question is answered Yes, so the study is saved), and the program ends even
// when the close is refused.
#include <functional>

// The handlers and the notifier that brings a signal to the event loop, where
// Terminar runs with these steps (empty: the main window's close, the end of
// the application's loop).
bool InstalarTerminacion(std::function<bool()> cerrar = {}, std::function<void()> salir = {});

// What a termination signal runs: cerrar is the close path (false when it
// refused), salir ends the event loop. A second signal during the close ends
// the process at once.
void Terminar(int nSenal, const std::function<bool()>& cerrar, const std::function<void()>& salir);
bool Terminando();
void ReiniciarTerminacion();   // tests
