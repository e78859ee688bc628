// A legacy study with a run macro through the open command: two template
// pages with a renamed field, a ruler, a shelf, an item table, a text, an
// embedded sound and a video from a media list; its execution, the page its
// run made with a video choosing from the list; saved as a study file and
// reopened.
#include "ComparaModelo.h"
#include "EntornoLegado.h"
#include "checking/Comprobar.h"
#include "editing/Nombres.h"
#include "editing/Preguntas.h"
#include "model/TMacros.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TPropsWidget.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

#include <QSet>

namespace {

class CosturaMacros : public EntornoLegado {
protected:
    // The fixture, with sDe replaced by sA when given.
    QString Abre(const QByteArray& sDe = QByteArray(), const QByteArray& sA = QByteArray())
    {
        QByteArray krx = LeerArchivoBytes(RutaDatosPrueba(QStringLiteral("krx/macros.krx")));
        if (!sDe.isEmpty()) krx.replace(sDe, sA);
        const QString sKrx = Escribe(krx, QStringLiteral("MACROS.krx"), QStringLiteral("MACROS"));
        QFile::copy(RutaDatosPrueba(QStringLiteral("krx/logo.png")), Carpeta(QStringLiteral("MACROS")) + "logo.png");
        return sKrx;
    }
    static QStringList Nombres(const TListaRef<TVariableQue>& l)
    {
        QStringList sl;
        for (const TVariableQue* v : l) sl << v->sNomVar;
        return sl;
    }
    static QStringList ValDefs(const TListaPropia<TValDefQue>& l)
    {
        QStringList sl;
        for (const auto& d : l) sl << d->RetornaValdef(gEdicion.nIdiomaEdicion) + u'|' + d->sCondicion;
        return sl;
    }
    // No field of the registry is one of the macro's.
    static bool RegistroSinPlantilla(const TMacroQue& m)
    {
        QSet<const TVariableQue*> s;
        for (const auto& v : m.ListVarGuardadas) s.insert(v.get());
        for (int i = 0; i < NumVariables(); ++i)
            if (s.contains(DameVariable(i))) return false;
        return true;
    }
};

TEST_F(CosturaMacros, AbiertoGuardadoYReabierto)
{
    ASSERT_EQ(AbrirKRX(Abre()), TAperturaKRX::Correcta) << Est().sErrorCarga.toStdString();
    const QString sCarpeta = Carpeta(QStringLiteral("MACROS"));
    ASSERT_EQ(Est().ListaMacros.Count(), 1);
    const TMacroQue& m = *Est().ListaMacros[0];
    ASSERT_EQ(m.ListPag.Count(), 2);
    EXPECT_EQ(Est().ListPag.Count(), 1);   // only the page the run made

    // Template fields: renamed away from the study's NOTA, the reference
    // following; the ruler with its position and mark fields, the shelf with
    // one per product; none of them in the study's registry.
    const TPregunta& q1 = *m.ListPag[0]->ListPreg[0];
    EXPECT_EQ(Nombres(q1.ListVar),
              QStringList({"NOTA_1", "COMENTA", "REGLA", "REGLA_POS", "REGLA_1", "REGLA_2", "REGLA_3"}));
    EXPECT_EQ(q1.ListVar[0]->sVarAbiertas, QStringLiteral("COMENTA"));
    EXPECT_EQ(q1.ListVar[6]->ValDefs[0]->RetornaValdef(gEdicion.nIdiomaEdicion), QStringLiteral("REC_COMBINACION(REGLA;3)"));
    EXPECT_EQ(q1.sNomListPreg, QStringLiteral("Bloque notas"));
    ASSERT_EQ(q1.ListText.Count(), 1);
    EXPECT_EQ(q1.ListCompo.Count(), 4);
    const TPregunta& q2 = *m.ListPag[0]->ListPreg[1];
    EXPECT_EQ(Nombres(q2.ListVar), QStringList({"CESTA", "CESTA_1", "CESTA_2"}));
    EXPECT_EQ(NumVariables(), 3);
    EXPECT_TRUE(RegistroSinPlantilla(m));
    EXPECT_LT(BuscaVariable(QStringLiteral("REGLA_POS")), 0);
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("NOTA")))->Codigos->Count(), 2);   // the study's own
    // Player files beside the study: the ruler's per language, the shelf's.
    EXPECT_TRUE(QFileInfo::exists(sCarpeta + QStringLiteral("REGLA_1.XML")));
    EXPECT_TRUE(QFileInfo::exists(sCarpeta + QStringLiteral("CESTA.XML")));

    // The embedded sound written beside the study; the item table moved
    // into the macro with its row fields named after it.
    ASSERT_EQ(q1.ListSon.Count(), 1);
    EXPECT_EQ(q1.ListSon[0]->sFichero, QStringLiteral("aviso.mp3"));
    EXPECT_TRUE(QFileInfo::exists(sCarpeta + QStringLiteral("aviso.mp3")));
    EXPECT_EQ(LeerArchivoBytes(sCarpeta + QStringLiteral("aviso.mp3")), QByteArray("ID3 sonido de prueba de la plantilla"));
    EXPECT_TRUE(Est().ListTablasItems.IsEmpty());
    ASSERT_EQ(m.ListTabItems.Count(), 1);
    EXPECT_EQ(m.ListTabItems[0]->sNomTabla, QStringLiteral("SERV"));
    EXPECT_EQ(Nombres(m.ListPag[1]->ListPreg[0]->ListVar), QStringList({"SERV_1", "SERV_2"}));
    const TPregunta& q4 = *m.ListPag[1]->ListPreg[1];
    ASSERT_EQ(q4.ListVideo.Count(), 1);
    EXPECT_EQ(q4.ListVideo[0]->sListaMedia, QStringLiteral("videos"));

    // The page the run made: its video's default values name the list's files.
    const QStringList slVideo = {"VIDEO(intro.mp4)|ELIGE=1", "VIDEO(cierre.mp4)|ELIGE=2"};
    ASSERT_EQ(DamePregunta(1, 1)->ListVideo.Count(), 1);
    EXPECT_EQ(ValDefs(DamePregunta(1, 1)->ListVideo[0]->ValDefs), slVideo);
    ASSERT_EQ(Est().ListaEjeMacros.Count(), 1);
    EXPECT_EQ(Est().ListaEjeMacros[0]->ilValIdenti[0]->slValores, QStringList({"Madrid"}));
    EXPECT_EQ(m.ilValIdenti[0]->slValores, QStringList({"Madrid", QString::fromUtf8("San Sebastián")}));

    // The open command's whole-study check runs over it; the macro keeps its
    // fields out of the registry.
    mensajes.mensajes.clear();
    ComprobarTodo(false, true);
    EXPECT_EQ(NumVariables(), 3) << Textos().join(u'|').toStdString();
    EXPECT_EQ(Est().ListaMacros[0]->ListVarGuardadas.Count(), 13);
    const auto pLeido = GuardaYReabre(QStringLiteral("MACROS"));
    ASSERT_TRUE(pLeido) << Textos().join(u'|').toStdString();
    TModeloApartado& leido = *pLeido;
    ComoElArchivoDeEstudio(*leido.pEstudio);
    EXPECT_EQ(DifiereDelActual(leido).toStdString(), "");
    // The template's sounds and videos bear their file names ("aviso.mp3");
    // the study file names them as components.
    TMacroQue& lm = *leido.pEstudio->ListaMacros[0];
    const TMacroQue& rm = *Est().ListaMacros[0];
    for (int p = 0; p < lm.ListPag.Count(); ++p)
        for (int k = 0; k < lm.ListPag[p]->ListPreg.Count(); ++k) {
            TPregunta& a = *lm.ListPag[p]->ListPreg[k];
            const TPregunta& b = *rm.ListPag[p]->ListPreg[k];
            for (int i = 0; i < a.ListSon.Count() && i < b.ListSon.Count(); ++i) {
                EXPECT_TRUE(EsNombreValido(b.ListSon[i]->sNombre)) << b.ListSon[i]->sNombre.toStdString();
                a.ListSon[i]->sNombre = b.ListSon[i]->sNombre;
                EXPECT_EQ(b.ListSon[i]->fichson, a.ListSon[i]->fichson);
            }
            for (int i = 0; i < a.ListVideo.Count() && i < b.ListVideo.Count(); ++i) {
                EXPECT_TRUE(EsNombreValido(b.ListVideo[i]->sNombre)) << b.ListVideo[i]->sNombre.toStdString();
                a.ListVideo[i]->sNombre = b.ListVideo[i]->sNombre;
            }
        }
    // An item table's fields keep no box of their own in the study file.
    for (int i = 0; i < lm.ListVarGuardadas.Count() && i < rm.ListVarGuardadas.Count(); ++i)
        if (TVariableQue& v = *lm.ListVarGuardadas[i]; v.nCuadro > 0) {
            const TVariableQue& w = *rm.ListVarGuardadas[i];
            v.PosX = w.PosX;
            v.PosY = w.PosY;
            v.LongX = w.LongX;
            v.LongY = w.LongY;
        }
    EXPECT_EQ(Difiere(*leido.pEstudio->ListaMacros[0], *Est().ListaMacros[0]).toStdString(), "");
    EXPECT_EQ(Difiere(*leido.pEstudio->ListaEjeMacros[0], *Est().ListaEjeMacros[0]).toStdString(), "");
    EXPECT_EQ(NumVariables(), 3);
    EXPECT_TRUE(RegistroSinPlantilla(*Est().ListaMacros[0]));
    EXPECT_EQ(ValDefs(DamePregunta(1, 1)->ListVideo[0]->ValDefs), slVideo);

    // The runtime flow builds over the reopened study.
    json::object o;
    Est().CrearFlujo(o, true);
    EXPECT_FALSE(o.empty());
}

// A study field bearing the name of a shelf's generated field: the template
// page's own entries leave the registry, the study's field stays.
TEST_F(CosturaMacros, CampoDelEstudioConElNombreDeUnCampoGenerado)
{
    ASSERT_EQ(AbrirKRX(Abre("<nomvar>Estudio</nomvar>", "<nomvar>CESTA_1</nomvar>")), TAperturaKRX::Correcta)
        << Est().sErrorCarga.toStdString();
    EXPECT_EQ(NumVariables(), 3);
    const int n = BuscaVariable(QStringLiteral("CESTA_1"));
    ASSERT_GE(n, 0);
    EXPECT_EQ(DameVariable(n)->Metodo, 1);   // the study's, not the hidden shelf field
    EXPECT_TRUE(RegistroSinPlantilla(*Est().ListaMacros[0]));
    EXPECT_EQ(Nombres(Est().ListaMacros[0]->ListPag[0]->ListPreg[1]->ListVar),
              QStringList({"CESTA", "CESTA_1", "CESTA_2"}));
}

}   // namespace
