// A study's whole life in the running program: created from the start
// screen, edited, saved, the program closed, started again and the study
// reopened from the first recent row.
#include "EntornoApp.h"
#include "RespuestasPrueba.h"
#include "app/Arranque.h"
#include "app/FRIni.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRAsisEst.h"
#include "common/Globales.h"
#include "common/JsonUtil.h"
#include "common_ui/SelectorArchivos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <optional>

namespace {
void DibujoNodo(const QTreeWidgetItem* n, int nNivel, QStringList& sl)
{
    sl << QString(nNivel * 2, QLatin1Char(' ')) + n->text(0);
    for (int i = 0; i < n->childCount(); ++i) DibujoNodo(n->child(i), nNivel + 1, sl);
}

// The study tree and the field list as lines of text.
QStringList Dibujo(const TFormPrinc& w)
{
    QStringList sl;
    for (int i = 0; i < w.ArbolVis->topLevelItemCount(); ++i) DibujoNodo(w.ArbolVis->topLevelItem(i), 0, sl);
    sl << QStringLiteral("--");
    for (int i = 0; i < w.ListVar->count(); ++i) sl << w.ListVar->item(i)->text();
    return sl;
}

// Pages, their questions and the fields of each question.
QStringList Estructura()
{
    QStringList sl;
    for (int p = 1; p <= NumPaginas(); ++p) {
        sl << DamePagina(p)->sNombre;
        for (int q = 1; q <= NumPreguntas(p); ++q) {
            QStringList campos;
            for (int i = 1; i <= NumVariablesPreg(p, q); ++i) campos << DameVariablePreg(p, q, i)->sNomVar;
            sl << QStringLiteral("  ") + DamePregunta(p, q)->sNombre + QStringLiteral(": ") + campos.join(QLatin1Char(','));
        }
    }
    return sl;
}

std::string Texto(const QStringList& sl) { return sl.join(QLatin1Char('|')).toStdString(); }

void Reiniciar()
{
    ReiniciarEstadoApp();
    ReiniciarEstadoEdicion();
    ReiniciarEstadoComun();
}
}   // namespace

TEST(EscenarioCiclo, NuevoEditadoGuardadoCerradoYReabierto)
{
    QTemporaryDir dir;
    const QString sProg = dir.path() + QLatin1Char('/');
    EscribirConfigPrueba(sProg, ConfigPrueba(sProg));
    QDir().mkpath(sProg + QStringLiteral("estudios"));
    TRespuestas r;
    TOpcionesInicio op;
    op.sCarpetaPrograma = sProg;
    op.fDialogos = false;
    int nTerminado = 0;
    QStringList filas;
    bool fInicio = false;
    // Whatever file dialog opens is cancelled.
    EstablecerSelectorArchivos([](const TPeticionArchivo&) {
        TRespuestaArchivo res;
        res.fCancelado = true;
        return res;
    });
    auto guion = [&](bool fSegundo) {
        gApp.Terminar = [&] { ++nTerminado; };
        EstablecerEjecutorModal([&, fSegundo](QDialog& d) {
            if (auto* asis = qobject_cast<TFormAsisEst*>(&d)) {
                RellenarIdiomaAsistente(*asis);
                asis->EditCodigo->setText(QStringLiteral("ESCE"));
                asis->EditNombre->setText(QStringLiteral("Escenario"));
                asis->btnAceptarClick();
                return asis->result();
            }
            auto* ini = qobject_cast<TFormini*>(&d);
            if (!ini) return int(QDialog::Rejected);
            fInicio = true;
            for (int k = 0; k < TFormini::nFilas; ++k)
                if (!ini->labfic[k]->isHidden()) filas << ini->labfic[k]->text();
            if (fSegundo) ini->labficClick(1);
            else ini->labNuevoClick();
            return ini->result();
        });
    };

    // First run: a new study from the start screen.
    Reiniciar();
    guion(false);
    ASSERT_TRUE(IniciarPrograma({QStringLiteral("vorlith")}, op));
    ASSERT_TRUE(EsperarHasta([&] { return fInicio; }, 90000));
    TFormPrinc* w = gApp.FormPrinc;
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(filas.isEmpty());
    ASSERT_EQ(DameEstudio()->sCodigo, QStringLiteral("ESCE"));
    EXPECT_TRUE(gApp.fEstudioNuevo);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Brelox Pelda (ESCE.KRM  -  Escenario)"));

    // A page and a question with a field, as the insertion commands make them.
    AnyadePagina(QStringLiteral("Pantalla 2"));
    NuevaPregunta(2, QStringLiteral("Panel ") + QString::number(DameEstudio()->nMaxPre + 1));
    AnyadeVariablePreg(2, 1, NuevaVariable(QStringLiteral("EDAD"), tvNumMet, true));
    DameEstudio()->fModificado = true;
    w->CrearArbol(true, true);
    EXPECT_TRUE(Dibujo(*w).contains(QStringLiteral("    EDAD")));

    // The save renumbers pages and questions and rebuilds the views: the tree
    // to come back is the one after it.
    w->Guardar();
    const QStringList arbol = Dibujo(*w);
    const QStringList estructura = Estructura();
    EXPECT_EQ(Texto(estructura), "Pantalla 1|Pantalla 2|  Panel 1: EDAD");
    EXPECT_TRUE(arbol.contains(QStringLiteral("    EDAD")));
    const QString sFichero = sProg + QStringLiteral("estudios/ESCE/ESCE.KRM");
    ASSERT_TRUE(QFile::exists(sFichero));
    EXPECT_TRUE(r.Hay(QStringLiteral("Estudio guardado en:") + sFichero));
    EXPECT_FALSE(DameEstudio()->fModificado);
    // The file's runtime flow is the study's own.
    boost::json::value doc;
    {
        QFile f(sFichero);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_TRUE(JsonDeTexto(QString::fromLatin1(f.readAll()), doc));
    }
    boost::json::object flujo;
    DameEstudio()->CrearFlujo(flujo, true);
    ASSERT_TRUE(doc.is_object() && doc.as_object().contains("flujo"));
    ASSERT_TRUE(flujo.contains("flujo"));
    EXPECT_EQ(doc.as_object().at("flujo"), flujo.at("flujo"));

    // The closing road ends the process through its hook.
    w->nEsperaHilo = 0;
    w->nEsperaFin = 0;
    r.men.clear();
    w->close();
    ASSERT_TRUE(EsperarHasta([&] { return nTerminado == 1; }, 20000));
    EXPECT_EQ(r.Preguntas(), 0);
    LiberarPrograma();

    // Second run: the study is recent row 1 and comes back as it was saved.
    Reiniciar();
    guion(true);
    fInicio = false;
    filas.clear();
    ASSERT_TRUE(IniciarPrograma({QStringLiteral("vorlith")}, op));
    ASSERT_TRUE(EsperarHasta([&] { return fInicio; }, 90000));
    EXPECT_EQ(filas.value(0), QStringLiteral("ESCE - Escenario"));
    ASSERT_TRUE(EsperarHasta([] { return DameEstudio() && DameEstudio()->sCodigo == QStringLiteral("ESCE"); }, 10000));
    w = gApp.FormPrinc;
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Brelox Pelda (ESCE.KRM  -  Escenario)"));
    EXPECT_FALSE(gApp.fEstudioNuevo);
    EXPECT_EQ(Texto(Estructura()), Texto(estructura));
    EXPECT_EQ(Texto(Dibujo(*w)), Texto(arbol));
    LiberarPrograma();
    Reiniciar();
    EstablecerSelectorArchivos({});
}
