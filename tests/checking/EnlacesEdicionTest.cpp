// A paste and a question import end with the whole-study check, which the
// editing layer reaches through its record of links.
#include "../editing/EntornoEdicion.h"
#include "checking/Comprobar.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "editing/DocumentoPortapapeles.h"
#include "editing/EnlacesEdicion.h"
#include "editing/ImportaPreguntas.h"
#include "editing/RegistroVariables.h"
#include "model/TVariableQue.h"

#include <QFile>

namespace {

class EnlacesEdicionTest : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        // A jump to a field that does not exist: the check always says so.
        NuevaPregunta(1, U("P1"));
        AnyadeVariablePreg(1, 1, NuevaVariable(U("A"), tvCatNom, true));
        auto s = std::make_unique<TSaltoQue>();
        s->sNomVar = U("NOEXISTE");
        DameVariable(BuscaVariable(U("A")))->Saltos.Add(std::move(s));
    }
    QStringList Avisos() { return Est().slErrores + Est().slWarnings; }
    void Olvida()
    {
        Est().slErrores.clear();
        Est().slWarnings.clear();
    }
    // The messages left are the ones a check run now gives.
    void EsperaComprobado(const char* sCaso)
    {
        const QStringList slTras = Avisos();
        EXPECT_FALSE(slTras.isEmpty()) << sCaso;
        ComprobarTodo(false, false);
        EXPECT_EQ(Avisos(), slTras) << sCaso;
    }
};

TEST_F(EnlacesEdicionTest, PegadoEImportacionTerminanConLosMensajesDeLaComprobacion)
{
    Olvida();
    const TResultadoPegado r = PegaDocumento(DocumentoCopia(1, nullptr, 1), 1, 0, QString());
    EXPECT_TRUE(r.fPegado && r.fComprobado);
    EsperaComprobado("pegado");

    const QString sFich = carpeta.Ruta() + U("importa.json");
    QFile f(sFich);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"importacion":{"preguntaimp":[{"vars":[{"nom":"E1","tip":5}]}]}})");
    f.close();
    Olvida();
    EXPECT_TRUE(ImportaPreguntasJSON(sFich));
    EsperaComprobado("importación");
}

TEST_F(EnlacesEdicionTest, SinEnlaceLoDiceEnElLogYNoComprueba)
{
    const auto enlace = EnlacesEdicion().ComprobarTodo;
    EnlacesEdicion().ComprobarTodo = nullptr;
    gComun.fLogActivo = true;
    Olvida();
    EXPECT_FALSE(ComprobarTodoEdicion(false, false));
    EXPECT_TRUE(Avisos().isEmpty());
    CerrarLog();
    gComun.fLogActivo = false;
    EnlacesEdicion().ComprobarTodo = enlace;
    QFile log(carpeta.Ruta() + U("guarda.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("ComprobarTodo sin enlazar"));
}

}   // namespace
