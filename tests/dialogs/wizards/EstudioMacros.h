/*
 * Builds a small study in global state before each test and clears it afterwards, so the macro
 * tests share one starting point. SetUp resets the editing, model and link state before it creates
 * the study. The static helpers then add pages and macros to it through DameEstudio and
 * DamePagina, so they need SetUp to have run. Macro also needs its pages to exist, so tests add
 * pages first. The remaining helpers read generator ids, fields, texts and recorded messages back
 * for comparison.
 */
#pragma once
// A study of plain pages for the macro tests: page n holds question "Qn"
// with a field of the given name (none when empty) and a text.
#include "TestSupport.h"

#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/VariablesSistema.h"
#include "model/EstudioActual.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TMacros.h"
#include "model/TPregunta.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "common/PendienteEdicion.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"

#include <gtest/gtest.h>

class EstudioMacros : public ::testing::Test {
protected:
    void SetUp() override
    {
        carpeta.Escribir(QStringLiteral("vorlith.json"), "{}");
        ReiniciarEstadoEdicion();
        ReiniciarEstadoModelo();
        ReiniciarEnlacesApp();
        NuevoEstudio(QStringLiteral("Prueba"));
        CreaRegistros();
        CreaVariablesSistema();
    }
    void TearDown() override
    {
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        ReiniciarEstadoEdicion();
        ReiniciarEstadoModelo();
    }
    // Appends a page "Pantalla n" with a question, a field and a text.
    static void Pagina(const QString& sCampo = QString(), const QString& sTexto = QString())
    {
        // Read before the page is appended, so n is the number the new page gets: with 2 pages
        // present, n is 3.
        const int n = NumPaginas() + 1;
        AnyadePagina(QStringLiteral("Pantalla ") + QString::number(n));
        NuevaPregunta(n, QStringLiteral("Q") + QString::number(n));
        if (!sCampo.isEmpty()) AnyadeVariablePreg(n, 1, NuevaVariable(sCampo, tvCatNom, true));
        if (!sTexto.isEmpty()) {
            NuevoTexto(n, 1, sTexto);
        }
    }
    static void Paginas(int n)
    {
        for (int i = 0; i < n; ++i) Pagina();
    }
    // A macro over pages a to b (none when a is 0), as the library stores it.
    static TMacroQue& Macro(const QString& sNom, int a = 0, int b = -1)
    {
        auto pm = std::make_unique<TMacroQue>();
        TMacroQue& m = *pm;
        m.sNomMacro = sNom;
        // Count is read before Add, so the id equals the macro's index in the list: 0 for the
        // first.
        m.nId = DameEstudio()->ListaMacros.Count();
        // Generator id of the page just before the macro, or -1 when it starts at page 1 or has no
        // pages.
        m.nGenPagAnt = a > 1 ? DamePagina(a - 1)->nGeneraPag : -1;
        // The list takes ownership, but the object itself stays where it is, so m is still valid
        // as the returned reference.
        DameEstudio()->ListaMacros.Add(std::move(pm));
        for (int p = a; a > 0 && p <= b; ++p) {
            DamePagina(p)->fMacro = true;
            DamePagina(p)->nIdMacro = m.nId;
            m.ilGenPag.Add(DamePagina(p)->nGeneraPag);
        }
        return m;
    }
    static int Gen(int nPag) { return DamePagina(nPag)->nGeneraPag; }
    static QString Campo(int nPag)
    {
        const TPagina* p = DamePagina(nPag);
        // A missing page, question or field gives an empty string.
        return p && !p->ListPreg.IsEmpty() && !p->ListPreg[0]->ListVar.IsEmpty() ? p->ListPreg[0]->ListVar[0]->sNomVar : QString();
    }
    static QString Texto(int nPag)
    {
        const TPagina* p = DamePagina(nPag);
        return p && !p->ListPreg.IsEmpty() && !p->ListPreg[0]->ListText.IsEmpty() ? p->ListPreg[0]->ListText[0]->RetornaTexto(1)
                                                                                  : QString();
    }
    static QStringList Textos(const TRegistroMensajes& r)
    {
        QStringList sl;
        for (const auto& m : r.mensajes) sl << m.sTexto;
        return sl;
    }
    static TEstudioQue& Est() { return *DameEstudio(); }

    TCarpetaProgramaTemporal carpeta;
};

inline QString U(const char* s) { return QString::fromUtf8(s); }
