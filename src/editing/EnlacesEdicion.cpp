#include "editing/EnlacesEdicion.h"

#include "common/Log.h"

#include <QString>
#include <QtGlobal>

TEnlacesEdicion& EnlacesEdicion()
{
    static TEnlacesEdicion enlaces;
    return enlaces;
}

bool ComprobarTodoEdicion(bool fGuardando, bool fCompilar)
{
    if (const auto& f = EnlacesEdicion().ComprobarTodo) return f(fGuardando, fCompilar);
    const QString sTexto = QStringLiteral("ComprobarTodo sin enlazar: el estudio no se ha comprobado");
    EscribirLog(QString(), sTexto);
    qWarning("%s", qPrintable(sTexto));
    return false;
}
