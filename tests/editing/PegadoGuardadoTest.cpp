// A pasted page survives a save and an open unchanged.
#include "../model/EntornoArchivo.h"
#include "common/JsonUtil.h"
#include "editing/LectoresJSON.h"
#include "editing/Paginas.h"
#include "editing/VariablesSistema.h"
#include "model/TEstudioQue.h"

namespace {

class PegadoGuardado : public EntornoArchivo {};

// The page is pasted, saved, opened and saved again. The two documents are compared instead of the
// objects, so a value lost either in writing or in reading shows up as a difference.
TEST_F(PegadoGuardado, IdaYVuelta)
{
    CreaRegistros();
    CreaVariablesSistema();
    json::value v;
    ASSERT_TRUE(JsonDeTexto(QString::fromUtf8(R"({"gnpag":40,"pregs":[{"ly":50,"color":3,"vars":[
        {"nom":"P1","tip":1,"met":1,"cods":[{"def":"1","txt":[{"id":1,"trad":"Sí"}]}]},{"nom":"P2","tip":3}],
        "txts":[{"txts":[{"id":1,"trad":"Hola"}]}]}]})"), v));
    QStringList slOri, slNue, slPeg;
    bool fCambia = false;
    ASSERT_NE(NuevaPaginaDesdeJSON(v.get_object(), fCambia, slOri, slNue, slPeg), nullptr);
    ASSERT_TRUE(Est().Guardar(Krm()));
    // Both saves use the same path, so the first document must be read before the second save
    // replaces it.
    const json::object a = LeerDoc(Krm());
    ASSERT_TRUE(Abrir(Krm()));
    ASSERT_TRUE(DameEstudio()->Guardar(Krm()));
    const json::object b = LeerDoc(Krm());
    // at() throws on a missing key, so this check comes first and gives a plain failure instead.
    ASSERT_TRUE(a.contains("paginas"));
    // Keys may come back in another order; the values are the same.
    EXPECT_TRUE(a.at("paginas") == b.at("paginas")) << JsonATextoAscii(b.at("paginas")).toStdString();
    EXPECT_EQ(NumPaginas(), 1);
}

}   // namespace
