// A study that holds every component kind saves and opens back equal.
#include "ComparaModelo.h"
#include "EntornoArchivo.h"
#include "checking/ListasColeccion.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/Controles.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Renumeracion.h"
#include "editing/Preguntas.h"
#include "editing/SaltosFiltros.h"
#include "editing/VariablesSistema.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TTexto.h"
#include "model/TVideo.h"
#include "editing/RegistroVariables.h"

namespace {

// Decodes as UTF-8 because literals such as "Sí" and "Módulo uno" hold accented letters.
QString U(const char* s) { return QString::fromUtf8(s); }

// Builds one study by calls and direct writes, then saves, opens and compares it. Construir leads:
// it makes the pages and fields, calls ConstruirTabla for the item table and ends with
// ConstruirSecciones, whose entries refer to fields by name. A component kind added to the model
// is covered only once something here creates it.
class EstudioCompleto : public EntornoEstudio {
protected:
    void SetUp() override
    {
        EntornoEstudio::SetUp();
        CreaVariablesSistema();
    }

    // Creates the variable first and then places it on the question by its index. The returned
    // index is what DameVariable and the code, jump and filter calls take.
    static int Campo(int nPag, int nPreg, const QString& sNombre, TTipoVar t)
    {
        const int n = NuevaVariable(sNombre, t, true);
        AnyadeVariablePreg(nPag, nPreg, n);
        return n;
    }

    // Page 1: fields of every type with codes and logic, a text, media.
    // Page 2: the item table with one subtable of every kind. Header and
    // footer, a question group, entities, flows, final actions, validation,
    // the selector and ID fields.
    void Construir()
    {
        TEstudioQue& e = Est();
        // Texts below are stored by language number: 1 is the usual one, and 2, declared here,
        // carries a few English versions such as "Rate" and "Row one".
        auto idioma = std::make_unique<TIdiomas>();
        idioma->nIdioma = 2;
        idioma->sDescripcion = U("English");
        e.ListIdiomas.Add(std::move(idioma));
        auto st = std::make_unique<TEstilo>();
        st->ID = 1;
        st->Nombre = U("base");
        e.ListEstilos.Add(std::move(st));
        // Number 4 is used again by the entity in ConstruirSecciones, both in incirech and in the
        // jump of SalRech, so the three must change together.
        auto inci = std::make_unique<TIncidencia>();
        inci->nInci = 4;
        inci->GuardaTexto(1, U("Rechazo"));
        e.ListInci.Add(std::move(inci));

        while (NumPaginas() < 2) AnyadePagina(U("Pantalla %1").arg(NumPaginas() + 1));
        NuevaPregunta(1, U("Q1"));
        // Field names come from the enum value and not from the position in this list: a type with
        // value 3 gives V3. The conditions below name V1, V2 and V3, so those names must keep
        // existing.
        const int nTipos[] = {tvCatNom, tvMul, tvNumMet, tvNumOrd, tvAlf, tvFec, tvHor, tvFecHor, tvBoolean};
        int nPrimero = -1;
        for (int t : nTipos) {
            const int n = Campo(1, 1, U("V%1").arg(t), TTipoVar(t));
            if (nPrimero < 0) nPrimero = n;
            if (t == tvCatNom || t == tvMul) {
                NuevoCodigo(n, U("Sí"), U("1"));
                NuevoCodigo(n, U("No"), U("2"), U("V3 > 1"), 1, 1);
            }
        }
        NuevoSalto(nPrimero, U("V3"), U("V1 = 1"), U("a V3"), U("var"), -1, false);
        NuevoFiltro(nPrimero, U("V2"), U("V1 = 2"), QString(), U("var"), -1);
        NuevoControl(nPrimero, U("V1 = 2"), 0, U("No vale"), false);
        NuevoTexto(1, 1, U("Bienvenida"));
        NuevaImagen(1, 1, U("foto.png"));
        NuevoSonido(1, 1, U("audio.mp3"));
        NuevoVideo(1, 1, U("clip.mp4"));
        DameImagen(1, 1, 1)->sNombre = U("IMG1");
        DameSonido(1, 1, 1)->sNombre = U("SON1");
        DameVideo(1, 1, 1)->sNombre = U("VID1");
        // Negative numbers stand in for a question: -1 is the header and -2 the footer. NuevoTexto
        // further down reaches the header with the same -1.
        NuevoEncabezadoPie(-1, U("Cabecera"), 40);
        NuevoEncabezadoPie(-2, U("Pie"), 30);

        NuevaPregunta(2, U("QT"));
        TPregunta* q = DamePregunta(2, 1);
        TTablaitems* t = NuevaTablaItems();
        q->Bloque = 1;
        q->nTitems = t->nTablaitems;
        // Has to run before the loop, which reads the subtables and row texts added here. Five
        // subtables by two rows give ten fields, from TI_N_1 to TI_T_2.
        ConstruirTabla(*t);
        // The row fields: table, subtable and row; the table places them.
        for (const auto& sub : t->ilSubtablas)
            for (int r = 1; r <= t->CuentaTextos(); ++r) {
                TVariableQue* v = DameVariable(Campo(2, 1, U("TI_%1_%2").arg(sub->sNombre).arg(r), sub->Tipo));
                v->PosX = v->PosY = v->LongX = v->LongY = 0;
            }
        // The group holds question positions counted from 0 with both ends included, so 0 to 1
        // makes NumPreg 2. Both questions also store the group's index and name, so membership is
        // written on the two sides and must match.
        auto g = std::make_unique<TListPreg>(U("GRUPO"));
        g->nPregIni = 0;
        g->nPregFin = 1;
        g->Metodo = 1;
        g->NumPreg = 2;
        e.ListPreg.Add(std::move(g));
        for (TPregunta* p : {DamePregunta(1, 1), q}) {
            p->nListPreg = 0;
            p->sNomListPreg = U("GRUPO");
        }
        NuevoTexto(1, -1, U("Cabecera"));

        ConstruirSecciones(e);
    }

    static void ConstruirTabla(TTablaitems& t)
    {
        t.sNomTabla = U("TI");
        t.GuardaTextoPreg(1, U("Valore"));
        t.GuardaTextoPreg(2, U("Rate"));
        t.GuardaTextoPie(1, U("Gracias"));
        t.fBorde = true;
        t.ColorBorde = 0x112233;
        t.nAnchoBorde = 2;
        t.sTipoBorde = U("solid");
        t.fTarjeta = true;
        t.nTarjetaX = 3;
        t.fRecalcular = false;
        t.nTransponerFilas = 1;
        t.sClasePre = U("base");
        // Two rows are added, which is what CuentaTextos counts. The English text goes to Last(),
        // so it has to be stored before the second row is added.
        NuevoTextoTI(&t, U("Fila uno"), U("derecha"), U("V3 > 0"), 1, 0, true, 1, false);
        t.ilTextos.Last()->GuardaTextoTI(2, U("Row one"));
        NuevoTextoTI(&t, U("Fila dos"), QString(), QString(), 1, 2, false, 0, true);
        auto g = std::make_unique<TGrupoCodigos>();
        g->idgrupo = 1;
        g->Orden = 1;
        g->GuardaTitulo(1, U("Grupo"));
        t.GrupCod.Add(std::move(g));
        auto ref = std::make_unique<TTXTRefer>();
        ref->Referencia = U("V3");
        ref->Condicion = U("V3 > 0");
        t.ilReferTip.Add(std::move(ref));
        auto s = std::make_unique<TSaltoQue>();
        s->sNomVar = U("V1");
        s->sCondicion = U("V3 = 1");
        t.Saltos.Add(std::move(s));
        auto c = std::make_unique<TControlQue>();
        c->sCondicion = U("V3 = 2");
        c->GuardaControl(1, U("Revise"));
        c->GuardaControl(2, U("Check"));
        t.Controles.Add(std::move(c));
        auto vt = std::make_unique<TVarTabItems>();
        // Names the field for subtable N, row 1, which Construir creates only after this table is
        // built; the link is by name alone.
        vt->sNombre = U("TI_N_1");
        vt->ValDefs.Add(std::make_unique<TValDefQue>());
        vt->ValDefs.Last()->GuardaValdef(-1, U("EXP(1)"));
        t.ListVarValdef.Add(std::move(vt));
        auto o = std::make_unique<TOrdenCodQue>();
        o->sOrden = U("2;1");
        t.OrdenCods.Add(std::move(o));
        t.GuardaTexExt(1, U("Extra"));
        t.GuardaAyuda(1, U("Ayuda"));

        // Indexed by the subtable kind, so the kinds must run from 0 to 4 in this order. A new
        // kind needs a name here and a new subtable count in the test.
        const char* aNombres[] = {"N", "V", "R", "K", "T"};
        for (int k = nTablaNormal; k <= nTablaTexto; ++k) {
            t.ilSubtablas.Add(std::make_unique<TSubTablaitems>());
            TSubTablaitems& sub = *t.ilSubtablas.Last();
            sub.sNombre = U(aNombres[k]);
            sub.Tipotabla = k;
            sub.nespacio = 20;
            // Construir reads this type when it creates the row fields, so it has to be set here:
            // the text kind gives tvAlf fields and the other four give tvCatNom.
            sub.Tipo = k == nTablaTexto ? tvAlf : tvCatNom;
            sub.Guardacabecera(1, U("Columna %1").arg(k));
            sub.GuardaTexto2(1, U("Cabecera"));
            sub.GuardaTextoBotones(1, U("Siguiente"));
            sub.GuardaPHolder(1, U("escriba"));
            sub.sClaseCol = U("base");
            sub.nEstiloCol = 1;
            switch (k) {
            case nTablaNormal:
                sub.NuevoCodigoSubTIQue(U("Bien"), U("1"), U("V3 > 0"), 1, 1, 0);
                sub.NuevoCodigoSubTIQue(U("Mal"), U("2"), QString(), 0, 0, 1);
                // The images, tamx and tamy run parallel to the two codes above: the first code
                // has a picture with sizes of 16, the second an empty name and zeros.
                sub.Imagenes = {U("bien.png"), QString()};
                sub.tamx.Add(16);
                sub.tamx.Add(0);
                sub.tamy.Add(16);
                sub.tamy.Add(0);
                sub.ilReferTic.Add(std::make_unique<TTXTRefer>());
                sub.ilReferTic.Last()->GuardaRefer(1, U("TEXTO(\"a\")"));
                sub.ilReferTic.Last()->GuardaRefer(2, U("TEXTO(\"b\")"));
                sub.OrdenCods.Add(std::make_unique<TOrdenCodQue>());
                sub.OrdenCods.Last()->sOrden = U("1;2");
                sub.nMosCombo = 1;
                break;
            case nTablaValoracion: sub.sRango = U("1-10"); break;
            case nTablaReparto:
                sub.sReparto = U("100");
                sub.GuardaTextoControl(1, U("Debe sumar 100"));
                break;
            case nTablaRanking: sub.sMaximo = U("3"); break;
            case nTablaTexto:
                sub.fmultilinea = true;
                sub.nlineas = 4;
                sub.sCondicion = U("V3 > 5");
                break;
            }
        }
    }

    static void ConstruirSecciones(TEstudioQue& e)
    {
        auto en = std::make_unique<TEntidad>();
        en->nombre = U("HOGAR");
        en->btnrech = std::make_unique<TCodigoQue>();
        en->btnrech->GuardaCodigo(1, U("Rechazar"));
        en->Condrech = std::make_unique<TExpComp>();
        en->Condrech->sCondicion = U("V3 = 9");
        en->incirech = 4;
        en->SalRech.Add(std::make_unique<TSaltoQue>());
        en->SalRech.Last()->sNomVar = U("V1");
        en->SalRech.Last()->nIncidencia = 4;
        en->btnfin = std::make_unique<TCodigoQue>();
        en->btnfin->GuardaCodigo(1, U("Fin"));
        en->sClaseFin = U("base");
        en->Controles.Add(std::make_unique<TControlQue>());
        en->Controles.Last()->sCondicion = U("V3 = 0");
        en->Controles.Last()->Vari = U("V3");
        en->Controles.Last()->GuardaControl(1, U("Falta"));
        en->ilRefer.Add(std::make_unique<TTXTRefer>());
        en->ilRefer.Last()->Referencia = U("V3");
        auto m = std::make_unique<TModulos>();
        m->nombre = U("M1");
        m->sVari = U("V1");
        m->VarIni = U("V1");
        m->VarFin = U("V3");
        m->GuardaTextoPreg(1, U("Módulo uno"));
        // The code object is used without being created here, so TModulos must supply it itself,
        // unlike CondOcultar, which is made below.
        m->sCod->GuardaCodigo(1, U("Entrar"));
        m->CondOcultar = std::make_unique<TExpComp>();
        m->CondOcultar->sCondicion = U("V3 = 1");
        en->ListModulos.Add(std::move(m));
        e.ListEntidades.Add(std::move(en));

        auto f = std::make_unique<TFlujo>();
        f->slVarPri << U("V1");
        f->ilCodigos.Add(1);
        f->slVarInicio << U("V2");
        f->slVarFin << U("V3");
        e.ListFlu.Add(std::move(f));
        NuevaAccionFinal(U("V3 > 1"), U("MAIL"));
        e.NuevoControlValidacion(U("V3 > 100"), 1, U("Demasiado"), U("V3"));
        e.NuevoControlValidacion(U("V3 > 200"), 0, U("Mucho"), U("V3"));
        e.SVariablesValidacion = U("V3");

        e.nSelIndividuo = std::make_unique<TSelIndividuos>();
        TSelIndividuos& s = *e.nSelIndividuo;
        s.sSexo = U("SEXO");
        s.sEdad = U("EDAD");
        s.sOtra = U("TRABAJA");
        s.nindividuos = 8;
        s.GuardaTextoPreg(1, U("Miembros del hogar"));
        s.GuardaTextoCabecera(s.ilTextoOtra, 1, U("Trabaja"));
        s.fHabil = false;
        s.fValdefEdad = true;
        s.sClaseCab = U("base");
        s.ilCodigos.Add(std::make_unique<TCodSelIndividuos>());
        s.ilCodigos.Last()->min = 18;
        s.ilCodigos.Last()->max = 99;
        s.ilCodigos.Last()->DefCod = U("1");

        // Empties the list first so that it ends up with just this entry, whatever the study was
        // set up with.
        e.ilVarsID.Clear();
        e.ilVarsID.Add(std::make_unique<TVariablesID>());
        e.ilVarsID.Last()->funcion = U("GPS(VALIDO)");
        e.ilVarsID.Last()->sVariable = U("V3");
    }
};

TEST_F(EstudioCompleto, GuardarYAbrirDaElMismoModelo)
{
    Construir();
    mensajes.mensajes.clear();
    OrdenarTodo();   // the save command's renumbering
    // The return value and the error list are checked apart, so a save that reports success but
    // lists errors still fails the test.
    ASSERT_TRUE(Est().Guardar(Krm())) << Est().slErrores.join(u'\n').toStdString();
    EXPECT_TRUE(Est().slErrores.isEmpty()) << Est().slErrores.join(u'\n').toStdString();
    const json::object doc = LeerDoc(Krm());
    for (const char* k : {"paginas", "encabezado", "pie", "grupos", "flujos", "acciones", "entidades", "validacion",
                          "selind", "camposid"})
        EXPECT_TRUE(doc.contains(k)) << k;

    // Sets the built model aside and has to be created before Abrir. From then on DameEstudio()
    // gives the opened study and guardado.pEstudio the built one.
    TModeloApartado guardado;
    ASSERT_TRUE(Abrir(Krm())) << (mensajes.mensajes.isEmpty() ? std::string() : mensajes.mensajes.last().sTexto.toStdString());
    // Stops the test on failure, since the next line indexes element 0.
    ASSERT_EQ(DameEstudio()->ListTablasItems.Count(), 1);
    EXPECT_EQ(DameEstudio()->ListTablasItems[0]->ilSubtablas.Count(), 5);
    EXPECT_GE(BuscaVariable(U("TI_T_2")), 0);
    // Both helpers return a description of the difference, so an empty string means equal and a
    // failure prints what differs.
    EXPECT_EQ(DifiereSeccionesEstudio(*guardado.pEstudio, *DameEstudio()).toStdString(), "");
    EXPECT_EQ(DifiereDelActual(guardado).toStdString(), "");

    // Saved again, the sections and the item-table node are the same text,
    // but for what the reader leaves to be rebuilt: the final actions' code
    // and the question number the table node carries.
    DameEstudio()->slErrores.clear();
    const QString sSegunda = Carpeta() + QStringLiteral("SEGUNDA.krm");
    ASSERT_TRUE(DameEstudio()->Guardar(sSegunda)) << DameEstudio()->slErrores.join(u'\n').toStdString();
    json::object doc1 = doc, doc2 = LeerDoc(sSegunda);
    // Both documents lose the same keys, so neither side is left with an extra one. Page 2 of the
    // building calls is at index 2 here and its first question at index 0, so adding or moving
    // pages shifts this path.
    for (json::object* d : {&doc1, &doc2}) {
        (*d)["acciones"].as_array()[0].as_object().erase("codcomp");
        (*d)["paginas"].as_array()[2].as_object()["pregs"].as_array()[0].as_object()["tabitems"].as_object().erase("preg");
    }
    // Using at() makes a missing key throw, where [] on a mutable object would insert a null on
    // both sides and compare equal.
    for (const char* k : {"flujos", "acciones", "entidades", "validacion", "selind", "camposid", "paginas"})
        EXPECT_EQ(doc1.at(k), doc2.at(k)) << k;
}

}   // namespace
