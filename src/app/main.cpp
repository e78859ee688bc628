#include "app/Arranque.h"
#include "app/Terminacion.h"

#include <QApplication>

#include <QByteArray>

namespace {
// Without a locale of the user's, the dates of Qt's own dialogs (the file
// chooser's list) follow the interface's default language, not English.
bool SinLocale(const char* sVar)
{
    const QByteArray s = qgetenv(sVar);
    return s.isEmpty() || s == "C" || s == "POSIX" || s.startsWith("C.");
}
}   // namespace

int main(int argc, char** argv)
{
    if (SinLocale("LC_ALL") && SinLocale("LC_TIME") && SinLocale("LANG")) qputenv("LC_TIME", "es_ES.UTF-8");
    QApplication app(argc, argv);
    if (!IniciarPrograma(app.arguments())) return 0;
    InstalarTerminacion();
    app.exec();
    return 0;
}
