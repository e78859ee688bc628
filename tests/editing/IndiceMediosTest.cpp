// Media looked up by name through the load's index give what a scan of the
// registries gives, through appends, late names and removals.
#include "EntornoEdicion.h"
#include "editing/Nombres.h"
#include "model/TImagen.h"
#include "model/TPregunta.h"

namespace {

class IndiceMedios : public EntornoEdicion {};

int ImagenPorRecorrido(const QString& s)
{
    for (int i = 0; i < NumImagenesRegistro(); ++i)
        if (MismoNombre(DameImagenRegistro(i)->sNombre, s)) return i;
    return -1;
}

void CompruebaNombres(const char* sPaso)
{
    QStringList sl = {U("NOEXISTE"), U(""), U("imagen 1")};
    for (int i = 0; i < NumImagenesRegistro(); ++i)
        sl << DameImagenRegistro(i)->sNombre << DameImagenRegistro(i)->sNombre.toLower();
    for (const QString& s : sl) EXPECT_EQ(BuscaImagenRegistro(s), ImagenPorRecorrido(s)) << sPaso << ": " << s.toStdString();
}

TEST_F(IndiceMedios, ComoElRecorridoDeLosRegistros)
{
    NuevaPregunta(1, U("Q1"));
    for (int i = 0; i < 4; ++i) NuevaImagen(1, 1, U("foto%1.png").arg(i));
    DameImagenRegistro(3)->sNombre = DameImagenRegistro(1)->sNombre;   // a repeated name: the lowest wins
    const TSesionIndiceMedios sesion;
    CompruebaNombres("al empezar");

    // Registered first and named afterwards, as a load reads it.
    NuevaImagen(1, 1, U("otra.png"));
    const int nUltima = NumImagenesRegistro() - 1;
    const QString sAnterior = DameImagenRegistro(nUltima)->sNombre;
    EXPECT_EQ(BuscaImagenRegistro(sAnterior), nUltima);
    DameImagenRegistro(nUltima)->sNombre = U("LEIDA_DESPUES");
    NombradoUltimoMedio('I');
    EXPECT_EQ(BuscaImagenRegistro(U("leida_despues")), nUltima);
    EXPECT_EQ(BuscaImagenRegistro(sAnterior), -1);
    CompruebaNombres("nombrada tras registrarse");

    // The name of an earlier image given to the newest one, and back.
    DameImagenRegistro(nUltima)->sNombre = DameImagenRegistro(0)->sNombre;
    NombradoUltimoMedio('I');
    CompruebaNombres("nombre repetido");
    DameImagenRegistro(nUltima)->sNombre = U("OTRA_VEZ");
    NombradoUltimoMedio('I');
    CompruebaNombres("nombre propio");

    QuitaImagenRegistro(1);
    CompruebaNombres("tras quitar una");
    NuevaImagen(1, 1, U("tras.png"));
    CompruebaNombres("tras anyadir sin aviso");
}

}   // namespace
