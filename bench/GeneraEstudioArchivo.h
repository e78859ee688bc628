/*
 * Fills the current study with enough of every kind of element to make large files, the same for a
 * given nCampos. GeneraEstudio is the entry: it adds the languages first, because the other passes
 * count them to know how many texts to write, then makes the fields, and last hangs tables,
 * entities, flows and logic on them. The passes share no list of fields; they find each other's
 * through the name pattern P<n>_VARIABLE. Pages, questions and fields are made by functions that
 * take no study, so e must be the current one.
 */
#pragma once
// The generated study of the file benchmarks: languages, styles, incidences,
// observations, pages of fields with texts, media, codes and logic, item
// tables, entities with modules and flows.
#include "common/Globales.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <memory>

namespace generado {

// One item table per hundred fields, each on its own page with five
// subtables (one of every kind), rows with conditions and texts in every
// language; entities with modules; flows over the fields.
inline void AnyadeTablasEntidadesFlujos(TEstudioQue& e, int nCampos)
{
    // Texts are written for languages 1 to this count, which takes the language numbers to run
    // without gaps.
    const int nIdiomas = e.ListIdiomas.Count();
    // Wraps round, so any n names an existing field: with 1000 fields, 1001 gives P1_VARIABLE.
    // nCampos must be above zero, and a multiple of five for numerico to stay on numeric fields
    // after wrapping.
    auto campo = [&](int n) { return QStringLiteral("P%1_VARIABLE").arg(n % nCampos); };
    // Fields 2, 7, 12 … are numeric (types cycle from 1).
    auto numerico = [&](int n) { return campo(5 * n + 2); };
    // Whole hundreds only: 250 fields give two tables and fewer than 100 give none.
    for (int n = 0; n < nCampos / 100; ++n) {
        AnyadePagina(QStringLiteral("Tabla %1").arg(n));
        NuevaPregunta(NumPaginas(), QStringLiteral("QT%1").arg(n));
        TPregunta* q = DamePregunta(NumPaginas(), 1);
        TTablaitems* t = NuevaTablaItems();
        q->Bloque = 1;
        // The question is tied to its table by number.
        q->nTitems = t->nTablaitems;
        t->sNomTabla = QStringLiteral("TI%1").arg(n);
        for (int l = 1; l <= nIdiomas; ++l) t->GuardaTextoPreg(l, QStringLiteral("Valore cada aspecto (%1)").arg(l));
        for (int r = 0; r < 10; ++r) {
            // Odd rows carry a condition and even rows an empty one: row 1 of table 0 asks for
            // P7_VARIABLE > 1. The loop below adds the other languages to the row just appended.
            NuevoTextoTI(t, QStringLiteral("Aspecto %1").arg(r), QString(),
                         r % 2 ? numerico(n + r) + QStringLiteral(" > 1") : QString(), 1, 0, false, 0, false);
            for (int l = 2; l <= nIdiomas; ++l)
                t->ilTextos.Last()->GuardaTextoTI(l, QStringLiteral("Item %1 (%2)").arg(r).arg(l));
        }
        for (int k = nTablaNormal; k <= nTablaTexto; ++k) {
            t->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
            // Taken after the add, since the list now owns the subtable.
            TSubTablaitems& s = *t->ilSubtablas.Last();
            s.sNombre = QStringLiteral("S%1").arg(k);
            s.Tipotabla = k;
            s.nespacio = 20;
            for (int l = 1; l <= nIdiomas; ++l) s.Guardacabecera(l, QStringLiteral("Columna %1").arg(k));
            // Only the normal kind gets codes; the other kinds keep just their heading.
            if (k == nTablaNormal)
                for (int c = 1; c <= 5; ++c) {
                    s.NuevoCodigoSubTIQue(QStringLiteral("Código %1").arg(c), QString::number(c), QString(), 0, 0, 0);
                    for (int l = 2; l <= nIdiomas; ++l) s.Codigos.Last()->GuardaCodigoTI(l, QStringLiteral("Code %1").arg(c));
                }
        }
        auto salto = std::make_unique<TSaltoQue>();
        salto->sNomVar = campo(n + 1);
        salto->sCondicion = numerico(n) + QStringLiteral(" = 1");
        t->Saltos.Add(std::move(salto));
    }
    // Entities and flows have fixed numbers, 20 and 50, whatever the number of fields.
    for (int n = 0; n < 20; ++n) {
        auto en = std::make_unique<TEntidad>();
        en->nombre = QStringLiteral("ENTIDAD%1").arg(n);
        en->btnfin = std::make_unique<TCodigoQue>();
        for (int l = 1; l <= nIdiomas; ++l) en->btnfin->GuardaCodigo(l, QStringLiteral("Finalizar"));
        en->SalFin.Add(std::make_unique<TSaltoQue>());
        en->SalFin.Last()->sNomVar = campo(n);
        for (int m = 0; m < 5; ++m) {
            auto mod = std::make_unique<TModulos>();
            mod->nombre = QStringLiteral("M%1_%2").arg(n).arg(m);
            // Modules take consecutive fields, five per entity, and each ends on the field where
            // the next begins: module 3 of entity 2 runs from P13_VARIABLE to P14_VARIABLE.
            mod->sVari = campo(n * 5 + m);
            mod->VarIni = campo(n * 5 + m);
            mod->VarFin = campo(n * 5 + m + 1);
            for (int l = 1; l <= nIdiomas; ++l) mod->GuardaTextoPreg(l, QStringLiteral("Módulo %1").arg(m));
            mod->CondOcultar = std::make_unique<TExpComp>();
            // Depends on m alone, so the same five conditions repeat in every entity.
            mod->CondOcultar->sCondicion = numerico(m) + QStringLiteral(" = 2");
            en->ListModulos.Add(std::move(mod));
        }
        e.ListEntidades.Add(std::move(en));
    }
    for (int n = 0; n < 50; ++n) {
        auto f = std::make_unique<TFlujo>();
        f->slVarPri << campo(n);
        for (int c = 1; c <= 3; ++c) {
            // The three lists run in parallel, one entry each per turn: in flow 10, code 2 goes
            // with start P12_VARIABLE and end P13_VARIABLE.
            f->ilCodigos.Add(c);
            f->slVarInicio << campo(n + c);
            f->slVarFin << campo(n + c + 1);
        }
        e.ListFlu.Add(std::move(f));
    }
}

// Pages of ten questions with three fields each; every question has a text
// in every language, every tenth an image and every twenty-fifth a sound.
inline void AnyadePaginasCampos(TEstudioQue& e, int nCampos)
{
    const int nIdiomas = e.ListIdiomas.Count();
    constexpr int nPorPreg = 3, nPregPorPag = 10;
    for (int v = 0; v < nCampos; ++v) {
        // A page opens every 30 fields, before its first question is made; all that follows goes
        // to the last page.
        if (v % (nPorPreg * nPregPorPag) == 0) AnyadePagina(QStringLiteral("Pantalla %1").arg(NumPaginas() + 1));
        const int nPag = NumPaginas();
        // Counts through the whole study, while q below is the place within the page: field 95
        // belongs to question 31, the second on page 4.
        const int nPregunta = v / nPorPreg;
        if (v % nPorPreg == 0) {
            NuevaPregunta(nPag, QStringLiteral("Q%1").arg(nPregunta));
            const int q = NumPreguntas(nPag);
            NuevoTexto(nPag, q, QStringLiteral("<p>Pregunta %1: ¿qué opina?</p>").arg(nPregunta));
            for (int l = 2; l <= nIdiomas; ++l)
                DameTexto(nPag, q, 1)->GuardaTexto(l, QStringLiteral("<p>Question %1 (%2)</p>").arg(nPregunta).arg(l));
            if (nPregunta % 10 == 0) NuevaImagen(nPag, q, QStringLiteral("imagen%1.png").arg(nPregunta));
            if (nPregunta % 25 == 0) NuevoSonido(nPag, q, QStringLiteral("sonido%1.mp3").arg(nPregunta));
        }
        // Types cycle through the values 1 to 5, so fields 2, 7, 12 share one type. Both numerico
        // helpers rest on this cycle; changing it would point their conditions at fields of
        // another type.
        const int n = NuevaVariable(QStringLiteral("P%1_VARIABLE").arg(v), TTipoVar(1 + v % 5), true);
        AnyadeVariablePreg(nPag, NumPreguntas(nPag), n);
        TVariableQue* var = DameVariable(n);
        var->nGenerador = v;
        for (int l = 1; l <= nIdiomas; ++l) var->GuardaTexExt(l, QStringLiteral("Texto extra %1").arg(l));
        // Four codes here; AnyadeLogicaCampos adds the fifth.
        if (var->Tipo == tvCatNom)
            for (int c = 1; c <= 4; ++c) NuevoCodigo(n, QStringLiteral("Respuesta %1").arg(c), QString::number(c));
    }
}

// Every generated field gets a jump, a filter, a control, a default value
// and a table reference with an SQL condition; closed fields get codes with
// labels in every language (two of them conditioned), code groups and a code
// order.
inline void AnyadeLogicaCampos(TEstudioQue& e, int nCampos)
{
    const int nIdiomas = e.ListIdiomas.Count();
    auto campo = [&](int n) { return QStringLiteral("P%1_VARIABLE").arg(n % nCampos); };
    // The numeric field of the same block of five: fields 10 to 14 all use P12_VARIABLE, and field
    // 12 thus names itself. The helper of the same name in AnyadeTablasEntidadesFlujos counts
    // blocks instead, so there 3 gives P17_VARIABLE.
    auto numerico = [&](int n) { return campo(5 * (n / 5) + 2); };
    for (int v = 0; v < nCampos; ++v) {
        // The result is used unchecked, so AnyadePaginasCampos must have run before with the same
        // nCampos.
        TVariableQue& f = *DameVariable(BuscaVariable(campo(v)));
        const QString sNum = numerico(v);
        if (f.Tipo == tvCatNom || f.Tipo == tvMul) {
            // Starts after the codes already there: a tvCatNom field with four gets only code 5, a
            // field with none gets 1 to 5.
            for (int c = f.Codigos->Count() + 1; c <= 5; ++c) {
                auto cod = std::make_unique<TCodigoQue>();
                cod->DefCod = QString::number(c);
                for (int l = 1; l <= nIdiomas; ++l) cod->GuardaCodigo(l, QStringLiteral("Respuesta %1 (%2)").arg(c).arg(l));
                f.Codigos->Add(std::move(cod));
            }
            for (int c = 0; c < f.Codigos->Count(); ++c) {
                TCodigoQue& cod = *f.Codigos->GetItems(c);
                // c counts from 0, so codes 1 and 2 get a condition, codes 1 to 3 go to group 1
                // and the rest to group 2. These are the two group numbers made below.
                if (c < 2) cod.sCondicion = sNum + QStringLiteral(" > %1 O ").arg(c + 1) + sNum + QStringLiteral(" < 0");
                cod.nGrupo = c < 3 ? 1 : 2;
            }
            for (int g = 1; g <= 2; ++g) {
                auto gr = std::make_unique<TGrupoCodigos>();
                gr->idgrupo = g;
                for (int l = 1; l <= nIdiomas; ++l) gr->GuardaTitulo(l, QStringLiteral("Grupo %1").arg(g));
                f.GrupCod.Add(std::move(gr));
            }
            auto o = std::make_unique<TOrdenCodQue>();
            o->sCondicion = sNum + QStringLiteral(" = 3");
            // Names all five codes, so it depends on the filling up above.
            o->sOrden = QStringLiteral("5;4;3;2;1");
            f.OrdenCods.Add(std::move(o));
        }
        auto s = std::make_unique<TSaltoQue>();
        // The last two fields wrap round: of 1000, field 999 jumps to P1_VARIABLE.
        s->sNomVar = campo(v + 2);
        s->sCondicion = sNum + QStringLiteral(" = 9");
        f.Saltos.Add(std::move(s));
        auto fi = std::make_unique<TFiltroQue>();
        fi->sNomVar = f.sNomVar;
        fi->sCondicion = sNum + QStringLiteral(" <> 8");
        f.Filtros.Add(std::move(fi));
        auto c = std::make_unique<TControlQue>();
        c->sCondicion = sNum + QStringLiteral(" > 100 O ") + sNum + QStringLiteral(" < -100");
        for (int l = 1; l <= nIdiomas; ++l) c->GuardaControl(l, QStringLiteral("Valor fuera de rango (%1)").arg(l));
        f.Controles.Add(std::move(c));
        auto d = std::make_unique<TValDefQue>();
        // Text fields get one default per language; the others a single expression stored under -1
        // instead of a language number.
        if (f.Tipo == tvAlf)
            for (int l = 1; l <= nIdiomas; ++l) d->GuardaValdef(l, QStringLiteral("TEXTO(\"valor %1\")").arg(l));
        else
            d->GuardaValdef(-1, QStringLiteral("EXP(") + sNum + QStringLiteral("+1)"));
        f.ValDefs.Add(std::move(d));
        auto r = std::make_unique<TRefTabQue>();
        r->sTabla = QStringLiteral("TABLA%1").arg(int(f.Tipo));
        r->sCamposAVisualizar = QStringLiteral("NOMBRE;CODIGO");
        r->sCampoMostrar = QStringLiteral("NOMBRE");
        r->sOrden = QStringLiteral("CODIGO");
        // The field number at the end makes every condition a different text, so no two fields can
        // share a parse. The % in 'A%' has no digit after it, so arg leaves it alone.
        r->sCondicionSQL = QStringLiteral("ZONA = 1 AND (TIPO IN (1, 2, 3) OR UPPER(NOMBRE) LIKE 'A%') AND CODIGO <> %1").arg(v);
        f.RefTabs.Add(std::move(r));
    }
}

// The whole study into e (a new study of the current registries).
inline void GeneraEstudio(TEstudioQue& e, int nCampos)
{
    // Must come before the passes below, which read the language count when they start.
    for (int l = 2; l <= 6; ++l) {
        auto i = std::make_unique<TIdiomas>();
        i->nIdioma = l;
        i->sDescripcion = QStringLiteral("Idioma %1").arg(l);
        e.ListIdiomas.Add(std::move(i));
    }
    for (int s = 0; s < 200; ++s) {
        auto st = std::make_unique<TEstilo>();
        st->ID = s + 1;
        st->Nombre = QStringLiteral("estilo_%1").arg(s);
        st->Name = QStringLiteral("Arial");
        // Sizes run from 10 to 17 and then repeat.
        st->Size = 10 + s % 8;
        e.ListEstilos.Add(std::move(st));
    }
    for (int n = 0; n < 300; ++n) {
        auto i = std::make_unique<TIncidencia>();
        i->nInci = n;
        // The 6 here is the highest language number added above; the two must change together.
        for (int l = 1; l <= 6; ++l) i->GuardaTexto(l, QStringLiteral("Incidencia número %1 «%2»").arg(n).arg(l));
        e.ListInci.Add(std::move(i));
        auto o = std::make_unique<TObservacion>();
        o->nObs = n + 1;
        for (int l = 1; l <= 6; ++l) o->GuardaTexto(l, QStringLiteral("Observación %1").arg(n));
        e.ListObs.Add(std::move(o));
    }
    CreaVariablesSistema();
    // The fields must exist before AnyadeLogicaCampos looks them up. The table pages come after
    // all the field pages.
    AnyadePaginasCampos(e, nCampos);
    AnyadeTablasEntidadesFlujos(e, nCampos);
    AnyadeLogicaCampos(e, nCampos);
}

}   // namespace generado
