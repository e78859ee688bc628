// The rows of the translation grid over one study that gives every key:
// the walk, the fill in a language, the store with its special writes, and
// the copies that item tables, modules and entities keep.
#include "EstudioTraduccion.h"
#include "TestSupport.h"

#include "languages/FilasTraduccion.h"
#include "platform/CeldasGrid.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class FilasTraduccion : public ::testing::Test {
protected:
    void SetUp() override { trad::CreaEstudioTraduccion(); }
    void TearDown() override { ReiniciarEstadoEdicion(); }
    TCeldasGrid Construir()
    {
        TCeldasGrid g(5, 2);
        bool fRegla = false;
        CargarIdiomaDefecto(g, QStringLiteral("Español"), fRegla);
        EXPECT_TRUE(fRegla);
        return g;
    }
    TCarpetaProgramaTemporal prog;
    TRegistroMensajes men{nResSi};
};

QString Fila(const TCeldasGrid& g, int r)
{
    QStringList sl;
    for (int c = 0; c < nColumnasTraduccion; ++c) sl << g.Cell(c, r);
    return sl.join(u'|');
}

}   // namespace

TEST_F(FilasTraduccion, Volcado)
{
    const TCeldasGrid g = Construir();
    QFile f(QStringLiteral("/tmp/trad/filas.txt"));
    f.open(QIODevice::WriteOnly);
    for (int r = 0; r < g.RowCount(); ++r) f.write((Fila(g, r) + u'\n').toUtf8());
}
