/*
 * Builds one study in memory through the editing and model calls and gives the dialog tests a
 * fixture to run on it. TEntorno::SetUp sets the studies folder and calls CreaEstudioTraduccion,
 * which fills the global current study; AbrirTraduccion then shows a dialog over it. The small
 * makers return owned parts that are moved into the study's lists, while Campo registers a
 * variable and hands back a plain pointer. Order matters in CreaEstudioTraduccion, since page
 * numbers change once InstanciaModulo has run. Tests name grid rows by number, so adding or moving
 * a text here can shift what they expect.
 */
#pragma once
// A study whose texts give every key of the translation grid at least once:
// protocol, header and footer, texts with references, coded fields with
// every logic text, item tables of two sub-tables and of one, the selector
// and its result texts, an entity page made by the module generator, every
// widget, observations and incidences. Languages: 1 "Español" (default),
// 2 "English", 3 "Deutsch" (inactive).
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/Controles.h"
#include "editing/FlujosModulos.h"
#include "editing/InstanciaModulo.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/VariablesSistema.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TPropsWidget.h"
#include "model/TSelIndividuos.h"
#include "model/TTablaItems.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "TestSupport.h"
#include "common/Globales.h"

#include "languages/FRTraduccion.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace trad {

// Puts the expression in the language 1 entry of ilRefer and leaves Referencia unset, so the
// reference has a text per language. RefFija is the opposite case.
inline std::unique_ptr<TTXTRefer> RefIdioma(const QString& s)
{
    auto r = std::make_unique<TTXTRefer>();
    GuardaTxt(r->ilRefer, 1, s);
    return r;
}

// Fills only Referencia, one value for all languages, and leaves ilRefer empty. Lists such as P1's
// ilRefCod get one reference of each kind.
inline std::unique_ptr<TTXTRefer> RefFija(const QString& s)
{
    auto r = std::make_unique<TTXTRefer>();
    r->Referencia = s;
    return r;
}

// Registers the variable first, because the page and the question take it by the number
// NuevaVariable returns. The question must already exist, so each call comes after its
// NuevaPregunta. The pointer returned is looked up from the register and is not the caller's to
// delete.
inline TVariableQue* Campo(int nPag, int nPreg, const QString& sNombre, int nMetodo = 0)
{
    const int n = NuevaVariable(sNombre, tvCatNom, true);
    AnyadeVariablePreg(nPag, nPreg, n);
    TVariableQue* v = DameVariable(n);
    v->Metodo = nMetodo;
    return v;
}

// A null QString means "no value at all": the property then has its name and nothing stored for
// language 1, as with "textos1" of REGLA. An empty but non-null string would still be stored.
inline std::unique_ptr<TPropsFlash> Prop(const char* sNombre, const QString& sValor)
{
    auto p = std::make_unique<TPropsFlash>();
    p->sPropiedad = QLatin1String(sNombre);
    if (!sValor.isNull()) p->GuardaProp(1, sValor);
    return p;
}

// The row fields of a table: NombreBase + "_" + row, with the table's codes and a system control.
inline void CamposFilas(int nPag, int nPreg, TTablaitems& t)
{
    // Makes one field for each pair of sub-table and row, with rows counted from 1. Table P5 has
    // two sub-tables and three rows, so it gets six fields, P5_A_1 among them; P6 has one
    // sub-table and two rows, so it gets two.
    for (const auto& s : t.ilSubtablas)
        for (int r = 1; r <= t.CuentaTextos(); ++r) {
            TVariableQue* v = Campo(nPag, nPreg, NombreBase(t, *s) + u'_' + QString::number(r));
            v->nCuadro = t.nTablaitems;
            // Each field gets its own copies of the sub-table's codes, taken with their language 1
            // text, so the table must have its codes before this runs.
            for (const auto& c : s->Codigos) NuevoCodigo(v->nNumVar, c->RetornaCodigoTI(1), c->DefCod);
            NuevoControl(v->nNumVar, QString(), 1, QStringLiteral("sistema"), false);
            // Last() is the control added on the line above; nothing may be added to Controles
            // between the two lines.
            v->Controles.Last()->fSistema = true;
        }
}

// Replaces the whole language list, so whatever a new study starts with does not remain. Tests
// take languages out by position: 0 is the default, 1 is English and 2 is Deutsch.
inline void Idiomas(TEstudioQue* e)
{
    e->ListIdiomas.Clear();
    const struct {
        int n;
        const char *sDes, *sIso;
        bool fDef, fAct;
    } aIdiomas[] = {{1, "Español", "es", true, true}, {2, "English", "en", false, true}, {3, "Deutsch", "de", false, false}};
    for (const auto& i : aIdiomas) {
        auto l = std::make_unique<TIdiomas>();
        l->nIdioma = i.n;
        // The description needs UTF-8 because of the "ñ"; read as Latin-1 its two bytes would
        // become two characters. The ISO codes are plain ASCII.
        l->sDescripcion = QString::fromUtf8(i.sDes);
        l->sISO = QLatin1String(i.sIso);
        l->fdefecto = i.fDef;
        l->factivo = i.fAct;
        e->ListIdiomas.Add(std::move(l));
    }
}

// Builds the study as the current one.
inline void CreaEstudioTraduccion()
{
    // The study is created first, then its registers and system variables, before any field is
    // added. Preseleccion calls this function again for each case, so it has to start from a new
    // study every time.
    NuevoEstudio(QStringLiteral("Trad"));
    CreaRegistros();
    CreaVariablesSistema();
    TEstudioQue* e = DameEstudio();
    e->sCodigo = QStringLiteral("TRAD");
    Idiomas(e);
    // The protocol gives the first row of the translation grid. Tests read its translation at row
    // 1 and the header text "Cabecera" at row 2.
    e->GuardaProtocolo(1, QStringLiteral("Protocolo"));
    // Header and footer use -1 and -2 as both page and question number, so the ordinary text calls
    // reach them with the same pair. Texts are counted from 1, hence DameTexto(-1, -1, 1).
    NuevoEncabezadoPie(-1, QStringLiteral("cab"), 15);
    NuevoTexto(-1, -1, QStringLiteral("Cabecera"));
    DameTexto(-1, -1, 1)->ilReferencias.Add(RefIdioma(QStringLiteral("TEXTO(\"c\")")));
    DameTexto(-1, -1, 1)->ilReferencias.Add(RefFija(QStringLiteral("P1")));
    NuevoEncabezadoPie(-2, QStringLiteral("pie"), 15);
    NuevoTexto(-2, -2, QStringLiteral("Pie"));

    // Page 1: a text and two coded fields, then an item table of two sub-tables.
    AnyadePagina(QStringLiteral("Pantalla 1"));
    NuevaPregunta(1, QStringLiteral("Q1"));
    // The line break is stored as "<br>" inside the text; the dialog's box turns it into a real
    // line break when the cell is opened.
    NuevoTexto(1, 1, QStringLiteral("Hola<br>mundo"));
    DameTexto(1, 1, 1)->ilReferencias.Add(RefIdioma(QStringLiteral("TEXTO(\"h\")")));
    TVariableQue* p1 = Campo(1, 1, QStringLiteral("P1"), 1);
    p1->GuardaTexExt(1, QStringLiteral("Extra P1"));
    p1->GuardaPHolder(1, QStringLiteral("Escriba"));
    NuevoCodigo(p1->nNumVar, QStringLiteral("Sí"), QStringLiteral("1"));
    NuevoCodigo(p1->nNumVar, QStringLiteral("No"), QStringLiteral("2"));
    auto g = std::make_unique<TGrupoCodigos>();
    g->GuardaTitulo(1, QStringLiteral("Grupo"));
    p1->GrupCod.Add(std::move(g));
    p1->ilRefCod.Add(RefIdioma(QStringLiteral("TEXTO(\"r\")")));
    p1->ilRefCod.Add(RefFija(QStringLiteral("P2")));
    NuevoControl(p1->nNumVar, QString(), 1, QStringLiteral("Aviso P1"), false);
    p1->ilRefControles.Add(RefFija(QStringLiteral("P1")));
    // The two default values differ in kind: this one is stored for language 1, the next has only
    // the fixed value in sValDef.
    auto vd = std::make_unique<TValDefQue>();
    vd->GuardaValdef(1, QStringLiteral("TEXTO(\"v\")"));
    p1->ValDefs.Add(std::move(vd));
    auto vf = std::make_unique<TValDefQue>();
    vf->sValDef = QStringLiteral("3");
    p1->ValDefs.Add(std::move(vf));
    p1->Flash.Add(Prop("texto_min", QStringLiteral("min")));
    p1->Flash.Add(Prop("textosX", QStringLiteral("tx")));
    p1->Flash.Add(Prop("color", QStringLiteral("red")));
    auto tv = std::make_unique<TTXTDeVar>();
    tv->GuardaTxtDeVar(1, QStringLiteral("Arriba"));
    p1->ilTextDeVar.Add(std::move(tv));
    p1->ilRefTexDeVar.Add(RefFija(QStringLiteral("P1")));
    // This text holds a carriage return and line feed pair, unlike the texts above, which mark a
    // break with "<br>".
    p1->GuardaAyuda(1, QStringLiteral("Ayuda\r\nuno"));
    TVariableQue* p2 = Campo(1, 1, QStringLiteral("P2"), 2);
    p2->sVarEnlaceCod = QStringLiteral("P1");
    // P1 already has its codes "Sí" and "No" at this point, and P2 has none of its own. Moved
    // above the NuevoCodigo calls, this would find nothing to copy.
    CopiaCodigos(QStringLiteral("P2"), QStringLiteral("P1"), false);

    NuevaPregunta(1, QStringLiteral("Q2"));
    TPregunta* q2 = DamePregunta(1, 2);
    TTablaitems* t = NuevaTablaItems();
    t->sNomTabla = QStringLiteral("P5");
    q2->Bloque = 1;
    // The question refers to its table by number, not by pointer. Both table questions set Bloque
    // to 1 and nTitems; Q4 and Q5 on the next page set Bloque to 2 and 3 and have no table number.
    q2->nTitems = t->nTablaitems;
    t->GuardaTextoPreg(1, QStringLiteral("Pregunta tabla"));
    t->GuardaTexExt(1, QStringLiteral("Extra tabla"));
    t->GuardaTextoPie(1, QStringLiteral("Pie tabla"));
    t->ilReferTip.Add(RefIdioma(QStringLiteral("TEXTO(\"tp\")")));
    t->ilReferPie.Add(RefIdioma(QStringLiteral("TEXTO(\"pp\")")));
    t->ilReferTit.Add(RefIdioma(QStringLiteral("TEXTO(\"tt\")")));
    auto a = std::make_unique<TSubTablaitems>();
    a->sNombre = QStringLiteral("A");
    a->Tipotabla = 1;
    a->GuardaTexExt(1, QStringLiteral("Extra A"));
    a->GuardaTexto2(1, QStringLiteral("Columna A"));
    a->Guardacabecera(1, QStringLiteral("Cabecera A"));
    a->GuardaTextoBotones(1, QStringLiteral("Bot A"));
    a->ilReferTic.Add(RefIdioma(QStringLiteral("TEXTO(\"ca\")")));
    // The list takes ownership and "a" is null afterwards, so everything the sub-table needs is
    // set before this line.
    t->ilSubtablas.Add(std::move(a));
    auto b = std::make_unique<TSubTablaitems>();
    b->sNombre = QStringLiteral("B");
    b->Tipotabla = 4;
    b->GuardaPHolder(1, QStringLiteral("Descr B"));
    t->ilSubtablas.Add(std::move(b));
    NuevoCodigoTI(t, 0, QStringLiteral("Mucho"), QStringLiteral("1"), QString(), 1, 0, 0);
    NuevoCodigoTI(t, 0, QStringLiteral("Poco"), QStringLiteral("2"), QString(), 1, 0, 0);
    // Only this row has a right-hand text. With the table's and the sub-table's extra texts it
    // makes the full text a test expects for P5_A_1: "Extra tabla - Extra A - Fila 1 - Dcha 1".
    NuevoTextoTI(t, QStringLiteral("Fila 1"), QStringLiteral("Dcha 1"), QString(), 1, 0, true, 0, false);
    NuevoTextoTI(t, QStringLiteral("Fila 2"), QString(), QString(), 1, 0, false, 0, false);
    NuevoTextoTI(t, QStringLiteral("Fila 3"), QString(), QString(), 1, 0, false, 0, false);
    auto gt = std::make_unique<TGrupoCodigos>();
    gt->GuardaTitulo(1, QStringLiteral("Grupo tabla"));
    t->GrupCod.Add(std::move(gt));
    auto ct = std::make_unique<TControlQue>();
    ct->GuardaControl(1, QStringLiteral("Control tabla"));
    t->Controles.Add(std::move(ct));
    auto en = std::make_unique<TVarTabItems>();
    // The entry names its field by text, and the field P5_A_1 is not created until CamposFilas
    // runs near the end of this function.
    en->sNombre = QStringLiteral("P5_A_1");
    auto dv = std::make_unique<TValDefQue>();
    dv->GuardaValdef(1, QStringLiteral("TEXTO(\"d\")"));
    en->ValDefs.Add(std::move(dv));
    t->ListVarValdef.Add(std::move(en));

    // Page 2: a one-sub-table ranking table, the selector and its result texts.
    AnyadePagina(QStringLiteral("Pantalla 2"));
    NuevaPregunta(2, QStringLiteral("Q3"));
    TPregunta* q3 = DamePregunta(2, 1);
    TTablaitems* t2 = NuevaTablaItems();
    t2->sNomTabla = QStringLiteral("P6");
    q3->Bloque = 1;
    q3->nTitems = t2->nTablaitems;
    auto c = std::make_unique<TSubTablaitems>();
    c->sNombre = QStringLiteral("C");
    c->Tipotabla = 3;
    c->GuardaTextoControl(1, QStringLiteral("Ordene"));
    t2->ilSubtablas.Add(std::move(c));
    NuevoCodigoTI(t2, 0, QStringLiteral("Uno"), QStringLiteral("1"), QString(), 1, 0, 0);
    NuevoTextoTI(t2, QStringLiteral("Marca 1"), QString(), QString(), 1, 0, false, 0, false);
    NuevoTextoTI(t2, QStringLiteral("Marca 2"), QString(), QString(), 1, 0, false, 0, false);
    NuevaPregunta(2, QStringLiteral("Q4"));
    DamePregunta(2, 2)->Bloque = 2;
    // The study owns the selector, and there is one per study, so it is set on the study and not
    // on question Q4.
    e->nSelIndividuo = std::make_unique<TSelIndividuos>();
    e->nSelIndividuo->GuardaTextoPreg(1, QStringLiteral("Miembros"));
    TSelIndividuos::GuardaTextoCabecera(e->nSelIndividuo->ilTextoSexo, 1, QStringLiteral("Sexo"));
    TSelIndividuos::GuardaTextoCabecera(e->nSelIndividuo->ilTextoEdad, 1, QStringLiteral("Edad"));
    e->nSelIndividuo->sOtra = QStringLiteral("Otra");
    TSelIndividuos::GuardaTextoCabecera(e->nSelIndividuo->ilTextoOtra, 1, QStringLiteral("Otra"));
    NuevaPregunta(2, QStringLiteral("Q5"));
    DamePregunta(2, 3)->Bloque = 3;
    NuevoTexto(2, 3, QStringLiteral("Seleccionado"));
    NuevoTexto(2, 3, QStringLiteral("Elegido @1"));

    // Page 3: every widget.
    AnyadePagina(QStringLiteral("Pantalla 3"));
    NuevaPregunta(3, QStringLiteral("Q6"));
    TVariableQue* w = Campo(3, 1, QStringLiteral("REGLA"), 5);
    w->nRegla = std::make_unique<TPropsRegla>();
    // sNomVar repeats the name of the field that holds the widget. The other widgets here do the
    // same, except the one of AJENO, which names OTRO.
    w->nRegla->sNomVar = QStringLiteral("REGLA");
    w->nRegla->ilFlash.Add(Prop("marcas0", QStringLiteral("m")));
    w->nRegla->ilFlash.Add(Prop("textos0", QStringLiteral("Marca")));
    w->nRegla->ilFlash.Add(Prop("textos1", QString()));
    w->GuardaTexExt(1, QStringLiteral("sin fila"));
    w = Campo(3, 1, QStringLiteral("CARAS"), 8);
    w->nReglaCaras = std::make_unique<TPropsReglaCaras>();
    w->nReglaCaras->sNomVar = QStringLiteral("CARAS");
    // The first argument is the position of the text within the widget, from 0, and the second is
    // the language.
    w->nReglaCaras->GuardaTexto(0, 1, QStringLiteral("Feliz"));
    w->nReglaCaras->GuardaTexto(1, 1, QStringLiteral("Triste"));
    w = Campo(3, 1, QStringLiteral("RANK"), 10);
    w->nRank = std::make_unique<TPropsRank>();
    w->nRank->sNomVar = QStringLiteral("RANK");
    for (const char* s : {"Uno", "Dos"}) {
        auto l = std::make_unique<TLineasRank>();
        l->GuardaTexto(1, QLatin1String(s));
        w->nRank->ilLineas.Add(std::move(l));
    }
    w->nRank->GuardaTexto(0, 1, QStringLiteral("Limpiar"));
    w = Campo(3, 1, QStringLiteral("SUPER"), 6);
    auto su = std::make_unique<TPropsSuper>();
    su->sNomVar = QStringLiteral("SUPER");
    // The two lines fill different positions: "Precio" goes in text 0 of the first line and
    // "Oferta" in text 1 of the second, so each line has a gap where the other has a text.
    auto ls = std::make_unique<TLineasSuper>();
    ls->GuardaTexto(0, 1, QStringLiteral("Precio"));
    su->ilLineas.Add(std::move(ls));
    auto lo = std::make_unique<TLineasSuper>();
    lo->GuardaTexto(1, 1, QStringLiteral("Oferta"));
    su->ilLineas.Add(std::move(lo));
    auto lp = std::make_unique<TLineasPanSuper>();
    lp->GuardaTexto(1, QStringLiteral("Panel"));
    su->ilLinPanSuper.Add(std::move(lp));
    su->GuardaTextoFijo(4, 1, QStringLiteral("€"));
    w->nSuper = std::move(su);
    w = Campo(3, 1, QStringLiteral("SLIDER"), 15);
    w->nSlider = std::make_unique<TPropsSlider>();
    w->nSlider->sNomVar = QStringLiteral("SLIDER");
    auto sl = std::make_unique<TLineasSlider>();
    sl->GuardaTexto(1, QStringLiteral("Bajo"));
    w->nSlider->ilLineas.Add(std::move(sl));
    // The second line is added without a text, so the slider has one line with a text and one
    // without.
    w->nSlider->ilLineas.Add(std::make_unique<TLineasSlider>());
    w->nSlider->GuardaTexto(0, 1, QStringLiteral("Máx"));
    w->nSlider->fVbNS = QStringLiteral("true");
    // A widget that belongs to another field gives no rows.
    w = Campo(3, 1, QStringLiteral("AJENO"), 10);
    w->nRank = std::make_unique<TPropsRank>();
    w->nRank->sNomVar = QStringLiteral("OTRO");

    // Page 4: an entity with two modules over the fields of page 1, generated.
    TEntidad* ent = NuevaEntidad(e->ListEntidades);
    ent->nombre = QStringLiteral("ENT");
    ent->btnrech = std::make_unique<TCodigoQue>();
    ent->btnrech->GuardaCodigo(1, QStringLiteral("Rechazar"));
    ent->btnfin = std::make_unique<TCodigoQue>();
    ent->btnfin->GuardaCodigo(1, QStringLiteral("Fin"));
    ent->ilRefer.Add(RefIdioma(QStringLiteral("TEXTO(\"e\")")));
    auto ce = std::make_unique<TControlQue>();
    ce->GuardaControl(1, QStringLiteral("Control ent"));
    ce->Vari = QStringLiteral("ENTRECH");
    ent->Controles.Add(std::move(ce));
    for (const char* sMod : {"M1", "M2"}) {
        TModulos* m = NuevoModulo(ent->ListModulos);
        m->nombre = QLatin1String(sMod);
        m->sVari = QStringLiteral("MOD_") + m->nombre;
        // Start and end are the same field, so each module covers a range of just one variable,
        // P1, and the two modules overlap.
        m->VarIni = m->VarFin = QStringLiteral("P1");
        m->GuardaTextoPreg(1, QStringLiteral("Texto ") + m->nombre);
        // sCod is used without being created here, as NuevoModulo has already made it; the
        // entity's own btnrech and btnfin have to be allocated first.
        m->sCod->GuardaCodigo(1, QStringLiteral("Botón ") + m->nombre);
        m->ilReferPre.Add(RefIdioma(QStringLiteral("TEXTO(\"mp\")")));
        m->ilReferCod.Add(RefIdioma(QStringLiteral("TEXTO(\"mc\")")));
    }
    auto cm = std::make_unique<TControlQue>();
    cm->GuardaControl(1, QStringLiteral("Control M1"));
    ent->ListModulos[0]->Controles.Add(std::move(cm));
    // Runs once the entity and its modules are complete, since it builds the page from them. The
    // page numbers used above are those before this call. The new page comes ahead of the earlier
    // ones: Q2 goes from page 1 to 2, and Q3 from page 2 to 3.
    InstanciaModulo(*ent);

    // The row fields of both tables, on their pages as the entity page moved them.
    CamposFilas(2, 2, *t);
    for (const auto& s : t->ilSubtablas)
        for (int r = 1; r <= 3; ++r)
            if (TVariableQue* v = DameVariable(BuscaVariable(NombreBase(*t, *s) + u'_' + QString::number(r)))) {
                auto d = std::make_unique<TValDefQue>();
                d->GuardaValdef(1, QStringLiteral("TEXTO(\"d\")"));
                v->ValDefs.Add(std::move(d));
            }
    CamposFilas(3, 1, *t2);

    auto o = std::make_unique<TObservacion>();
    o->GuardaTexto(1, QStringLiteral("Observación"));
    e->ListObs.Add(std::move(o));
    auto i = std::make_unique<TIncidencia>();
    i->GuardaTexto(1, QStringLiteral("Incidencia"));
    e->ListInci.Add(std::move(i));
    // Has to stay last: the building calls may mark the study as modified, and tests check that
    // only an accepted translation sets the flag.
    e->fModificado = false;
}

// The translation dialog shown with open(), as the modal runner shows it.
inline std::unique_ptr<TFormTraduccion> AbrirTraduccion()
{
    // open() shows the dialog as modal and returns at once, where exec() would block the test.
    // Processing the pending events lets the show and focus work finish, so a test can check at
    // once that the box has the focus.
    auto d = std::make_unique<TFormTraduccion>();
    d->open();
    QApplication::processEvents();
    return d;
}

// The study as the current one, over a temporary program folder and a
// studies folder holding the study's own folder (for the brand files).
class TEntorno : public ::testing::Test {
protected:
    void SetUp() override
    {
        gComun.sCarpetaEstudios = prog.Ruta() + QStringLiteral("estudios");
        // mkpath also creates the missing parent, so the studies folder and the study's folder
        // both exist before the study is built. The global path has no slash at the end; whoever
        // uses it adds one.
        QDir().mkpath(gComun.sCarpetaEstudios + QStringLiteral("/TRAD"));
        CreaEstudioTraduccion();
    }
    void TearDown() override
    {
        // The study and the folder path are globals that outlive the fixture, so they are reset
        // here while "prog" still exists; otherwise the next test would start with a path into a
        // folder of this one.
        ReiniciarEstadoEdicion();
        gComun.sCarpetaEstudios.clear();
    }
    TCarpetaProgramaTemporal prog;
    // Records the messages shown and answers Yes unless a test sets another answer with Responder.
    TRegistroMensajes men{nResSi};
};

}   // namespace trad
