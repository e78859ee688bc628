/*
 * Prepares a test that writes Office files and looks at the result. SetUp puts recorders in the
 * program-wide hooks for messages, opened documents and progress, and TearDown takes them out
 * before the members they point to are destroyed. A test writes under Ruta, then can read the
 * recorded lists or have the file converted and compare the bytes.
 */
#pragma once
// What the Office files' tests share: a temporary folder, the recorded
// messages and progress, a program-wide format, and LibreOffice headless to
// convert what was written.
#include "common/FormatoRegional.h"
#include "common/Mensajes.h"
#include "common/Progreso.h"
#include "platform/AbrirDocumento.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

inline QString U(const char* s) { return QString::fromUtf8(s); }
// googletest finds this overload by the argument's type and prints the text of a QString in a
// failed comparison instead of its raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Keeps the opening and the closing; steps are just counted, so three calls of Inc give "Cerrar
// 3". The count is not reset by Mostrar, and a second run adds to the first.
class ProgresoGrabado : public TIndicadorProgreso {
public:
    QStringList pasos;
    void Mostrar(const QString& sTit, int nMax) override { pasos << QStringLiteral("Mostrar %1 %2").arg(sTit).arg(nMax); }
    void Inc() override { ++nInc; }
    void Dec() override {}
    void ActivarMen(const QString&) override {}
    void Men(const QString&) override {}
    void Actualizar(const QString&, int) override {}
    void Cerrar() override { pasos << QStringLiteral("Cerrar %1").arg(nInc); }
    int nInc = 0;
};

class EntornoOffice : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::vector<TMensaje> mensajes;
    QStringList abiertos;
    ProgresoGrabado progreso;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        EstablecerFormatoRegional(FormatoRegionalConDecimal(u','));
        // Messages are recorded and answered with accept at once, so no box waits for a user.
        EstablecerRespondedorMensajes([this](const TMensaje& m) {
            mensajes.push_back(m);
            return nResAceptar;
        });
        EstablecerAbridorDocumentos([this](const QString& s) {
            abiertos << s;
            return true;
        });
        EstablecerIndicadorProgreso(&progreso);
    }
    void TearDown() override
    {
        // The hooks hold this fixture's address and must be emptied before it goes. The format is
        // set again in case the test changed it.
        EstablecerIndicadorProgreso(nullptr);
        EstablecerAbridorDocumentos({});
        EstablecerRespondedorMensajes({});
        EstablecerFormatoRegional(FormatoRegionalConDecimal(u','));
    }
    QString Ruta(const QString& s) const { return dir.filePath(s); }

    // LibreOffice headless converts sFich to the filter sFiltro ("csv",
    // "txt:Text") in its own profile folder; the converted file's bytes.
    QByteArray ConvertirConLibreOffice(const QString& sFich, const QString& sFiltro, const QString& sExt)
    {
        // A copy of what was written, to look at, when asked for.
        if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
            QFile::copy(sFich, QDir(sDir).filePath(QFileInfo(sFich).fileName()));
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        EXPECT_FALSE(soffice.isEmpty()) << "LibreOffice (soffice) is needed for this check";
        // EXPECT does not leave the function, and ASSERT cannot be used where a value is returned,
        // hence the explicit return.
        if (soffice.isEmpty()) return {};
        QTemporaryDir perfil, salida;
        QProcess p;
        p.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(perfil.path()).toString(),
                          QStringLiteral("--headless"), QStringLiteral("--convert-to"), sFiltro,
                          QStringLiteral("--outdir"), salida.path(), sFich});
        EXPECT_TRUE(p.waitForFinished(180000));
        // Just the last extension is replaced: a.b.xlsx with ".csv" is looked for as a.b.csv. The
        // bytes are read before both temporary folders vanish on return.
        QFile f(QDir(salida.path()).filePath(QFileInfo(sFich).completeBaseName() + sExt));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << p.readAllStandardError().toStdString();
        return f.readAll();
    }
};
