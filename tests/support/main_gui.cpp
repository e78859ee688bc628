#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Per-user files (the key of protected values) go to Qt's test folders.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // Anything a test writes by a relative path lands in a folder of its own.
    QTemporaryDir carpeta;
    QDir::setCurrent(carpeta.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
