// A study that holds every component kind saves and opens back equal.
#include "ComparaModelo.h"
#include "EntornoArchivo.h"
#include "checking/ListasColeccion.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/Controles.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/SaltosFiltros.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TTexto.h"
#include "model/TVideo.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class EstudioCompleto : public EntornoArchivo {
protected:
    void SetUp() override
    {
        EntornoArchivo::SetUp();
        gEdicion.sDirEstudio = Carpeta();
    }
    void TearDown() override
    {
        ReiniciarListasColeccion();
        EntornoArchivo::TearDown();
    }

    static int Campo(int nPag, int nPreg, const QString& sNombre, TTipoVar t)
    {
        const int n = NuevaVariable(sNombre, t, true);
        AnyadeVariablePreg(nPag, nPreg, n);
        return n;
    }

    // Page 1: fields of every type with codes and logic, a text, media.
    // Page 2: the item table with one subtable of every kind. Header and
    // footer, entities, flows, final actions, validation,
    // the selector and ID fields.
    void Construir()
    {
        TEstudioQue& e = Est();
        auto idioma = std::make_unique<TIdiomas>();
        idioma->nIdioma = 2;
        idioma->sDescripcion = U("English");
        e.ListIdiomas.Add(std::move(idioma));
        auto st = std::make_unique<TEstilo>();
        st->ID = 1;
        st->Nombre = U("base");
        e.ListEstilos.Add(std::move(st));
        auto inci = std::make_unique<TIncidencia>();
        inci->nInci = 4;
        inci->GuardaTexto(1, U("Rechazo"));
        e.ListInci.Add(std::move(inci));

        while (NumPaginas() < 2) AnyadePagina(U("Pantalla %1").arg(NumPaginas() + 1));
        NuevaPregunta(1, U("Q1"));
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
        NuevoEncabezadoPie(-1, U("Cabecera"), 40);
        NuevoEncabezadoPie(-2, U("Pie"), 30);

        NuevaPregunta(2, U("QT"));
        TPregunta* q = DamePregunta(2, 1);
        TTablaitems* t = NuevaTablaItems();
        q->Bloque = 1;
        q->nTitems = t->nTablaitems;
        ConstruirTabla(*t);

        ConstruirSecciones(e);
        // Numbered as the save command's renumbering leaves them.
        // Pages count from 1, questions from 0 within their page (their
        // fields keep the 1-based question number).
        for (int p = 0; p < e.ListPag.Count(); ++p) {
            e.ListPag[p]->nPagina = p + 1;
            for (int i = 0; i < e.ListPag[p]->ListPreg.Count(); ++i) e.ListPag[p]->ListPreg[i]->nPreg = i;
        }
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
        t.Controles.Add(std::move(c));
        auto vt = std::make_unique<TVarTabItems>();
        vt->sNombre = U("TI_N_1");
        vt->ValDefs.Add(std::make_unique<TValDefQue>());
        vt->ValDefs.Last()->GuardaValdef(-1, U("EXP(1)"));
        t.ListVarValdef.Add(std::move(vt));
        auto o = std::make_unique<TOrdenCodQue>();
        o->sOrden = U("2;1");
        t.OrdenCods.Add(std::move(o));
        t.GuardaTexExt(1, U("Extra"));
        t.GuardaAyuda(1, U("Ayuda"));

        const char* aNombres[] = {"N", "V", "R", "K", "T"};
        for (int k = nTablaNormal; k <= nTablaTexto; ++k) {
            t.ilSubtablas.Add(std::make_unique<TSubTablaitems>());
            TSubTablaitems& sub = *t.ilSubtablas.Last();
            sub.sNombre = U(aNombres[k]);
            sub.Tipotabla = k;
            sub.nespacio = 20;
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
    ASSERT_TRUE(Est().Guardar(Krm())) << Est().slErrores.join(u'\n').toStdString();
    EXPECT_TRUE(Est().slErrores.isEmpty()) << Est().slErrores.join(u'\n').toStdString();
    const json::object doc = LeerDoc(Krm());
    for (const char* k : {"flujos", "acciones", "entidades", "validacion", "selind", "camposid"})
        EXPECT_TRUE(doc.contains(k)) << k;

    TModeloApartado guardado;
    ASSERT_TRUE(Abrir(Krm())) << (mensajes.mensajes.isEmpty() ? std::string() : mensajes.mensajes.last().sTexto.toStdString());
    ASSERT_EQ(DameEstudio()->ListTablasItems.Count(), 1);
    EXPECT_EQ(DameEstudio()->ListTablasItems[0]->ilSubtablas.Count(), 5);
    EXPECT_EQ(DifiereSeccionesEstudio(*guardado.pEstudio, *DameEstudio()).toStdString(), "");
}

}   // namespace
