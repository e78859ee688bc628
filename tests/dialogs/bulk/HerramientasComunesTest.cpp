/*
 * Checks the helpers shared by the bulk tools, working on real files below the fixture's folder.
 * Findings must reach a text file in the study folder, an empty list must remove the old file, and
 * a failed write must give one message and a false result. The folder comes from the global
 * gEdicion, so the report tests set it before the call. The last two tests need no fixture: they
 * move selected list entries past a callback that may refuse them, and compare the yes/no texts.
 */
#include "dialogs/bulk/HerramientasComunes.h"

#include "EntornoHerramientas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class HerramientasComunes : public EntornoHerramientas {
protected:
    // The slash at the end is needed, because file names are appended to this path as they are.
    QString Carpeta()
    {
        const QString s = carpeta.Ruta() + U("estudios/PRU/");
        QDir().mkpath(s);
        return s;
    }
};

TEST_F(HerramientasComunes, InformeEscritoYBorrado)
{
    gEdicion.sDirEstudio = Carpeta();
    const QString sRuta = gEdicion.sDirEstudio + U("codigos.txt");
    ASSERT_TRUE(InformeComprobacion(U("codigos.txt"), {U("Línea 1"), U("Línea 2")}, U("Herramientas sobre variables")));
    QFile f(sRuta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The report is Latin-1 with CR LF after the last line too: í is the single byte ED, where
    // UTF-8 would give C3 AD.
    EXPECT_EQ(f.readAll(), QByteArray("L\xEDnea 1\r\nL\xEDnea 2\r\n"));
    f.close();
    // No findings: the old report goes.
    EXPECT_TRUE(InformeComprobacion(U("codigos.txt"), {}, U("x")));
    EXPECT_FALSE(QFile::exists(sRuta));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_F(HerramientasComunes, InformeSinCarpeta)
{
    // No findings need no file, with or without a folder.
    gEdicion.sDirEstudio.clear();
    EXPECT_TRUE(InformeComprobacion(U("codigos.txt"), {}, U("Herramientas sobre variables")));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    struct {
        QString sCarpeta;
    } casos[] = {{QString()}, {carpeta.Ruta() + U("estudios/NOEXISTE/")}};
    for (const auto& c : casos) {
        mensajes.mensajes.clear();
        gEdicion.sDirEstudio = c.sCarpeta;
        EXPECT_FALSE(InformeComprobacion(U("nombres.txt"), {U("mal")}, U("Herramientas sobre variables")));
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(U("Error al crear los ficheros de comprobación")));
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("nombres.txt")));
        EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Herramientas sobre variables"));
        if (!c.sCarpeta.isEmpty()) {
            EXPECT_FALSE(QDir(c.sCarpeta).exists());   // never made
        }
    }
}

TEST_F(HerramientasComunes, InformeQueNoSePuedeEscribir)
{
    // A folder in the report's place cannot be written over (as root too).
    gEdicion.sDirEstudio = Carpeta();
    QDir().mkpath(gEdicion.sDirEstudio + U("codigos.txt"));
    EXPECT_FALSE(InformeComprobacion(U("codigos.txt"), {U("mal")}, U("T")));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(U("Error al crear los ficheros de comprobación")));
    EXPECT_TRUE(QFileInfo(gEdicion.sDirEstudio + U("codigos.txt")).isDir());
}

TEST(MoverSeleccionados, AlFinalEnOrdenConRechazo)
{
    TItemsLista origen{{"A", 0, true}, {"B", 1, false}, {"C", 2, true}, {"D", 3, true}, {"E", 4, true}};
    TItemsLista destino{{"X", 0, false}};
    int nAvisos = 0;
    // Returning true refuses an entry. D therefore stays in the origin, still selected, and is
    // left out of the count; A, C and E go behind X in their order, deselected and with their
    // numbers kept.
    const int n = MoverSeleccionados(origen, destino, [&](const TItemDosListas& it) {
        if (it.sNombre != QLatin1String("D")) return false;
        ++nAvisos;
        return true;
    });
    EXPECT_EQ(n, 3);
    EXPECT_EQ(nAvisos, 1);
    EXPECT_EQ(destino, (TItemsLista{{"X", 0, false}, {"A", 0, false}, {"C", 2, false}, {"E", 4, false}}));
    EXPECT_EQ(origen, (TItemsLista{{"B", 1, false}, {"D", 3, true}}));
    // Nothing selected: nothing moves.
    EXPECT_EQ(MoverSeleccionados(destino, origen), 0);
    EXPECT_EQ(origen.size(), 2u);
}

TEST(TextosSiNo, Exactos)
{
    EXPECT_EQ(SiNo(true), QString::fromUtf8("Sí"));
    EXPECT_EQ(SiNo(false), QStringLiteral("No"));
}

}   // namespace
