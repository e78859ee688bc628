#pragma once
// What the editing operations call of the check above them. NuevoEstudio
// fills it beside InstalarServiciosEdicion; tests may fill their own. A member
// that is still empty when called is logged, never skipped silently.
#include <functional>

struct TEnlacesEdicion {
    // The whole-study check (ComprobarTodo), after a paste and a question import.
    std::function<bool(bool fGuardando, bool fCompilar)> ComprobarTodo;
};

TEnlacesEdicion& EnlacesEdicion();

// Runs EnlacesEdicion().ComprobarTodo; false, after a log line, when it is empty.
bool ComprobarTodoEdicion(bool fGuardando, bool fCompilar);
