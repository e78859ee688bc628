// The designer's pure scripts, run by a small JavaScript runner in the web
// view; each failing case is listed.
#include "PaginaPrueba.h"
#include "ServidorPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The runner pages beside this file in the source tree.
QString CarpetaJs() { return QDir::cleanPath(QStringLiteral(VORLITH_TEST_DATA "/../browser/js")) + u'/'; }

// Copies the runner into the study folder and runs it; the failures.
QStringList CorrerPagina(const QString& sPagina)
{
    TServidorPrueba s(QStringLiteral(VORLITH_RUNTIME_DIR "/"));
    if (!s.servidor->Activo()) return {QStringLiteral("servidor inactivo")};
    const QDir dir(CarpetaJs());
    for (const QString& sArchivo : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(sArchivo));
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("no se lee ") + sArchivo};
        TServidorPrueba::Escribir(s.Estudio() + sArchivo, f.readAll());
    }
    TEntornoWeb web;
    TPaginaPrueba& p = web.Pagina();
    if (!p.Cargar(QUrl(QString::fromStdString(s.Direccion(QStringLiteral("/") + sPagina)))))
        return {QStringLiteral("no carga ") + sPagina};
    for (int i = 0; i < 200; ++i) {
        for (const QString& m : p.mensajes)
            if (m.startsWith(QStringLiteral("FIN "))) {
                QStringList fallos = p.mensajes.filter(QStringLiteral("FALLO "));
                if (m != QStringLiteral("FIN 0") && fallos.isEmpty()) fallos << m;
                return fallos;
            }
        p.Esperar(100);
    }
    return p.mensajes.isEmpty() ? QStringList{QStringLiteral("sin respuesta")} : p.mensajes;
}

TEST(DisenoJsTest, FuncionesPurasDelDisenador)
{
    const QStringList fallos = CorrerPagina(QStringLiteral("runner.html"));
    for (const QString& f : fallos) ADD_FAILURE() << f.toStdString();
}

}   // namespace
