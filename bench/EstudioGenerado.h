/*
 * Builds studies in memory for the benchmarks, together with the global state they live in. The
 * current study, its registries, gComun and the message handler belong to the whole process, so
 * each builder replaces what the last one left and only one study is in use at a time.
 * TCarpetaBench owns its folder and clears its handlers when it goes, whereas PreparaEstudio
 * borrows the caller's folder and leaves its handler installed.
 */
#pragma once
// Generated studies for the benchmarks: 10 questions a page, each with a
// coded field (codes, a jump, a filter, a control, a default value and a
// code reference) and a text with a reference.
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include "common/Log.h"
#include "common/Progreso.h"
#include "model/GlobalesArchivo.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QTemporaryDir>
#include <stdexcept>
#include <sys/resource.h>

// Peak resident memory of the process, in bytes.
inline double PicoMemoriaBytes()
{
    // The peak covers the whole life of the process and never falls, so a small run after a large
    // one still shows the large one's figure.
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) * 1024.0;   // kB on Linux
}

// A temporary program folder with fresh state, quiet messages and load
// warnings; the state is reset again at the end.
struct TCarpetaBench {
    QTemporaryDir dir;
    TCarpetaBench()
    {
        ReiniciarEstadoComun();
        // Set after the common reset, so that the reset cannot undo it.
        gComun.sCarpetaPrograma = dir.path() + u'/';
        EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
        EstablecerMostrarAvisosCarga([](const QStringList&) {});
        ReiniciarEstadoEdicion();
        ReiniciarEstadoModelo();
        ReiniciarEstadoArchivo();
    }
    ~TCarpetaBench()
    {
        // The log is closed while the folder still exists: dir, a member, is removed only after
        // this body has run.
        CerrarLog();
        ReiniciarEstadoEdicion();
        ReiniciarEstadoArchivo();
        EstablecerRespondedorMensajes({});
        EstablecerMostrarAvisosCarga(nullptr);
    }
    TCarpetaBench(const TCarpetaBench&) = delete;
    TCarpetaBench& operator=(const TCarpetaBench&) = delete;
    static void Cargar(const QString& sFich)
    {
        NuevoEstudio(QStringLiteral("Nuevo"));
        // A failed load throws, so a benchmark cannot go on timing a study that was not read.
        if (!CargaEstudioKRM(sFich)) throw std::runtime_error("the study does not load");
    }
};

// An empty study of one page with its registries and system fields.
inline void EstudioUnaPagina()
{
    NuevoEstudio(QStringLiteral("bench"));
    AnyadePagina(QStringLiteral("Pantalla 1"));
    CreaRegistros();
    CreaVariablesSistema();
}

// Only the path of dir is kept, so dir must outlive the use of the study.
inline void PreparaEstudio(int nCampos, const QTemporaryDir& dir)
{
    gComun.sCarpetaPrograma = dir.path() + u'/';
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResAceptar; });
    ReiniciarEstadoEdicion();
    ReiniciarEstadoModelo();
    NuevoEstudio(QStringLiteral("Sin título"));
    CreaRegistros();
    CreaVariablesSistema();
    const int nPorPagina = 10;
    for (int i = 0; i < nCampos; ++i) {
        // Both numbers count from 1: field 23 is question 4 of page 3. They are computed rather
        // than asked for, so the new study must start without pages.
        const int nPag = i / nPorPagina + 1, nPreg = i % nPorPagina + 1;
        if (nPreg == 1) AnyadePagina(QStringLiteral("Pantalla %1").arg(nPag));
        NuevaPregunta(nPag, QStringLiteral("Q%1").arg(i));
        const QString sNom = QStringLiteral("P%1").arg(i);
        const int n = NuevaVariable(sNom, tvCatNom, true);
        AnyadeVariablePreg(nPag, nPreg, n);
        TVariableQue* v = DameVariable(n);
        for (int k = 1; k <= 5; ++k) {
            auto c = std::make_unique<TCodigoQue>();
            c->DefCod = QString::number(k);
            c->GuardaCodigo(1, QStringLiteral("Código @1 %1").arg(k));
            v->Codigos->Add(std::move(c));
        }
        auto r = std::make_unique<TTXTRefer>();
        // Each field refers to the one before it; field 0 refers to itself.
        r->Referencia = QStringLiteral("VAR(P%1)").arg(i > 0 ? i - 1 : 0);
        v->ilRefCod.Add(std::move(r));
        auto s = std::make_unique<TSaltoQue>();
        // The jump goes to the next field, stored by name because that field is not made yet; the
        // last one goes back to P0.
        s->sNomVar = QStringLiteral("P%1").arg(i + 1 < nCampos ? i + 1 : 0);
        s->sCondicion = sNom + QStringLiteral("=1");
        v->Saltos.Add(std::move(s));
        auto f = std::make_unique<TFiltroQue>();
        f->sNomVar = QStringLiteral("$");
        f->sCondicion = sNom + QStringLiteral("<>2");
        v->Filtros.Add(std::move(f));
        auto k = std::make_unique<TControlQue>();
        k->sCondicion = sNom + QStringLiteral("=3");
        k->GuardaControl(1, QStringLiteral("No"));
        v->Controles.Add(std::move(k));
        auto d = std::make_unique<TValDefQue>();
        d->sValDef = QStringLiteral("EXP(1+2)");
        v->ValDefs.Add(std::move(d));
        NuevoTexto(nPag, nPreg, QStringLiteral("Texto @1"));
        auto rt = std::make_unique<TTXTRefer>();
        rt->Referencia = QStringLiteral("COD(%1)").arg(sNom);
        DameTexto(nPag, nPreg, 1)->ilReferencias.Add(std::move(rt));
    }
}
