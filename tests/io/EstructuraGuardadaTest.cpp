// A structure built from the four grids, saved and opened again.
#include "io/EstructuraCSV.h"

#include "../model/ComparaModelo.h"
#include "../model/EntornoArchivo.h"
#include "checking/Comprobar.h"
#include "common/Progreso.h"
#include "editing/Renumeracion.h"
#include "editing/VariablesSistema.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

namespace {

TCeldasGrid Rejilla(const std::vector<std::vector<QString>>& filas)
{
    TCeldasGrid g(int(filas.at(0).size()) + 1, int(filas.size()));
    for (size_t r = 0; r < filas.size(); ++r)
        for (size_t c = 0; c < filas[r].size(); ++c) g.SetCell(int(c) + 1, int(r), filas[r][c]);
    NumeraFilas(g);
    return g;
}

QStringList gAvisosGuardado;

class EstructuraGuardada : public EntornoEstudio {
protected:
    void SetUp() override
    {
        EntornoEstudio::SetUp();
        EstablecerMostrarAvisosCarga([](const QStringList& l) { gAvisosGuardado = l; });
        CreaRegistros();
        CreaVariablesSistema();
    }
    void TearDown() override
    {
        EstablecerMostrarAvisosCarga(nullptr);
        EntornoEstudio::TearDown();
    }
};

}   // namespace

TEST_F(EstructuraGuardada, DosIdiomasGuardadosYAbiertos)
{
    // P4 is an item table of two sub-tables with two row texts, the second open.
    for (TTipoVar t : {tvCatNom, tvMul}) Est().MetodoDef[t] = 1;
    TRejillasEstructura rj;
    rj.strvar = Rejilla({{"ID_PREGUNTA", "TIPO", "TEXTO es", "TEXTO en", "FILTRO", "SALTO", "TABLA", "CONTROLES", "ORDEN"},
                         {"P1", "C", "Uno", "One", "", "S1", "", "", "R"},
                         {"P2", "M", "Dos", "Two", "F1", "", "", "1_3", ""},
                         {"P3", "N", "Tres", "Three", "", "", "", "0_99", ""},
                         {"S1", "T", "Marcas", "Brands", "F1", "S1", "P4", "", "A"},
                         {"S2", "V", "Notas", "Marks", "", "", "P4", "1_10", ""},
                        });
    rj.strCod = Rejilla({{"ID_PREGUNTA", "TEXTO es", "TEXTO en", "CODIGO", "SEMIABIERTA", "CONDICION"},
                         {"P1", "Si", "Yes", "1", "", ""}, {"P1", "Otro", "Other", "2", "x", ""},
                         {"P2", "a", "a", "1", "", "P1=1"}, {"P2", "b", "b", "2", "", "P1=2"},
                         {"P4", "Fila 1", "Row 1", "", "", ""}, {"P4", "Otra", "Other", "", "x", ""},
                         {"S1", "Bueno", "Good", "1", "", ""}, {"S1", "Malo", "Bad", "2", "", ""},
                        });
    rj.strfiltros = Rejilla({{"ID", "DESTINO", "CONDICION"}, {"F1", "", "P1=1"}});
    rj.strsaltos = Rejilla({{"ID", "DESTINO", "CONDICION"}, {"S1", "P3", "P1=2"}});
    rj.fCargaFil = rj.fCargaSal = true;
    QStringList errores;
    ASSERT_TRUE(ConstruyeEstructura(rj, {}, errores));
    EXPECT_TRUE(errores.isEmpty()) << errores.join(u'\n').toStdString();
    // The new language's automatic texts are chosen afterwards, as in the languages dialog.
    for (const auto& l : Est().ListIdiomas) l->sIdiomaAuto = QStringLiteral("Español");
    OrdenaVariables();   // the main window's renumbering at the build's end
    ComprobarTodo(false, true);
    ASSERT_GE(BuscaVariable("P1_COD2"), 0);
    EXPECT_EQ(Est().ListIdiomas[1]->sDescripcion, "en");
    ASSERT_EQ(Est().ListTablasItems.Count(), 1);
    EXPECT_EQ(Est().ListTablasItems[0]->ilSubtablas.Count(), 2);
    for (const char* s : {"P4_S1_1", "P4_S1_2", "P4_S1_2_COD", "P4_S2_1", "P4_S2_2"}) EXPECT_GE(BuscaVariable(s), 0) << s;

    // Row texts and control messages have the first language only: the save
    // warns of the missing English texts and is told to go on.
    mensajes.Responder(nResSi);
    ASSERT_TRUE(Est().Guardar(Krm())) << Est().slErrores.join(u'\n').toStdString();
    for (const QString& m : gAvisosGuardado) EXPECT_TRUE(m.contains("Idioma: en")) << m.toStdString();
    TModeloApartado guardado;
    ASSERT_TRUE(Abrir(Krm()));
    EXPECT_EQ(DifiereDelActual(guardado).toStdString(), "");
    EXPECT_EQ(DifiereSeccionesEstudio(*guardado.pEstudio, Est()).toStdString(), "");   // the item table
    EXPECT_EQ(DameVariable(BuscaVariable("P1"))->Saltos.Count(), 1);
    EXPECT_EQ(DameVariable(BuscaVariable("P2"))->Filtros.Count(), 2);   // the file's and the codes' own
}
