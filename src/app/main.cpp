#include "app/Arranque.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!IniciarPrograma(app.arguments())) return 0;
    app.exec();
    return 0;
}
