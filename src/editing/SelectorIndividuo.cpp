/*
 * Builds the questions, fields and logic that let an interview list up to N household members and
 * work with the selected one. GeneraSelectorIndividuo first checks names and pages, then fills a
 * first question with the members' data and a second with the selection, and finally links the
 * study's own fields and the texts to the selected member. Fields refer to each other by name
 * inside conditions and expressions, so the SIND_ names are the glue between the parts. The
 * helpers create an element and then fetch it back as the last of its page or question. The
 * registry is renumbered between stages because fields are passed on by nNumVar.
 */
#include "editing/SelectorIndividuo.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Generadores.h"
#include "editing/Nombres.h"
#include "editing/OrdenMacros.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/ReferenciasValDef.h"
#include "editing/SaltosFiltros.h"
#include "editing/TamCampo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

namespace {

QString Num(int n) { return QString::number(n); }

// Makes nNumVar equal to the registry index again, which BuscaVariable results and the nNumVar
// arguments below both rely on.
void RenumeraRegistro()
{
    for (int i = 0; i < NumVariables(); ++i) DameVariable(i)->nNumVar = i;
}

// A page for the selector: the listed one, or a new page put right behind
// page nDetras.
int PaginaSelector(const TIntegerList* pPaginas, int nItem, int nDetras)
{
    // A list with one page serves item 0 only, and the second page is then created.
    if (pPaginas && pPaginas->Count() > nItem) return (*pPaginas)[nItem];
    NuevaPaginaGenerada();
    // The new page is taken to be the last, so it is moved from there. With nDetras 2 it becomes
    // page 3 and the old page 3 becomes 4; nDetras 0 puts it first.
    if (nDetras >= 0 && nDetras < NumPaginas()) {
        MuevePagina(NumPaginas(), nDetras);
        return nDetras + 1;
    }
    return NumPaginas();
}

TPregunta* PreguntaBloque(int nPag, int nBloque)
{
    NuevaPregunta(nPag, QStringLiteral("Pregunta ") + Num(DameEstudio()->nPre + 1));
    // The question just added is the last one of its page, so the count is its number.
    TPregunta* q = DamePregunta(nPag, NumPreguntas(nPag));
    if (!q) return nullptr;
    q->Bloque = nBloque;
    q->PosX = q->PosY = 0;
    q->LongX = q->LongY = 100;
    q->fBloque = false;
    return q;
}

TVariableQue* Campo(const TPregunta& q, const QString& sNombre, TTipoVar T, int nEstilo)
{
    // The field is created in the registry first and then attached to the question by its number;
    // the returned pointer is the registry's field.
    const int n = NuevaVariable(sNombre, T, true);
    AnyadeVariablePreg(q.nPag, q.nPreg, n);
    TVariableQue* v = DameVariable(n);
    v->nEstilo = nEstilo;
    return v;
}

void Referencia(TTexto& t, const QString& sReferencia, const QString& sCondicion)
{
    // The order of the calls matters to the caller: references are appended, and the text's
    // markers count them by position.
    auto r = std::make_unique<TTXTRefer>();
    r->Referencia = sReferencia;
    r->Condicion = sCondicion;
    t.ilReferencias.Add(std::move(r));
}

TTexto* Texto(const TPregunta& q, const QString& sContenido, int x, int y, int lx, int ly, const QString& sClase)
{
    const int nIdioma = gEdicion.nIdiomaEdicion;
    NuevoTexto(q.nPag, q.nPreg, Tr("Texto") + u' ' + Num(DameEstudio()->nTex + 1));
    // As with questions, the new text is the last of its question. The content is stored for the
    // language being edited only.
    TTexto* t = DameTexto(q.nPag, q.nPreg, NumTextos(q.nPag, q.nPreg));
    if (!t) return nullptr;
    t->GuardaTexto(nIdioma, sContenido);
    t->PosX = x;
    t->PosY = y;
    t->LongX = lx;
    t->LongY = ly;
    t->sClase = sClase;
    return t;
}

}   // namespace

// Works in two passes: old markers are taken out while the place of the first is remembered, then
// the new run goes in at that place. With 4 markers, "Hola @1 @2 fin" shrinks to "Hola @2 fin",
// then "Hola fin", and ends as "Hola @1 @2 @3 @4 fin". With no old marker the run is appended.
QString TextoMarcasSelector(const QString& sTexto, int nMarcas)
{
    QString s = sTexto;
    qsizetype nPrimera = -1;
    qsizetype i = 0;
    while ((i = s.indexOf(QStringLiteral(" @"), i)) >= 0) {
        const qsizetype j = i + 2;
        if (j >= s.size() || !s[j].isDigit()) {
            i = j;   // no marker: the scan moves past it
            continue;
        }
        // A marker has one or two digits. The removal starts behind the blank and takes the at
        // sign, the digits and one character more, cut to what is left when the marker ends the
        // text.
        const qsizetype nDigitos = j + 1 < s.size() && s[j + 1].isDigit() ? 2 : 1;
        s.remove(i + 1, std::min<qsizetype>(1 + nDigitos + 1, s.size() - i - 1));
        // Later removals happen at or behind this place, so the index stays valid for the
        // insertion.
        if (nPrimera < 0) nPrimera = i;
        // The kept blank may start the next marker: " @1 @2".
    }
    QString sMarcas;
    for (int n = 1; n <= nMarcas; ++n) sMarcas += QStringLiteral(" @") + Num(n);
    if (nPrimera < 0) return sTexto + sMarcas;
    s.insert(nPrimera, sMarcas);
    return s;
}

bool GeneraSelectorIndividuo(const TSelIndividuos& sel, const TIntegerList* pPaginas, bool fValDefSexo,
                             bool fValDefEdad, bool fValDefOtra, bool fValDefSeleccion, bool fOculta, bool fHabil,
                             QString& sTexto)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return false;
    const QString S = sel.sSexo, E = sel.sEdad, O = sel.sOtra;
    const int N = sel.nindividuos;
    const bool fOtra = !O.isEmpty();
    const int nEstilo = sel.nEstiloCab;
    const int nIdioma = gEdicion.nIdiomaEdicion;
    // With SEXO and EDAD as origins, member 1 gets SIND_SEXO_1, SIND_EDAD_1 for the age typed in
    // and SIND_CODEDAD_1 for its coded form. sO is used only when there is a third origin.
    const QString sS = QStringLiteral("SIND_") + S + u'_', sE = QStringLiteral("SIND_") + E + u'_',
                  sCod = QStringLiteral("SIND_COD") + E + u'_', sO = QStringLiteral("SIND_") + O + u'_';

    // Every name is checked before anything is created.
    QStringList slNombres{QStringLiteral("SIND_INDIVIDUOS")};
    for (int k = 1; k <= N; ++k) {
        slNombres << sS + Num(k) << sE + Num(k) << sCod + Num(k);
        if (fOtra) slNombres << sO + Num(k);
    }
    // For N = 2 with a third origin the list has 1 + 2 * 4 + 4 = 13 names. It must match the
    // fields created below.
    slNombres << QStringLiteral("SIND_SELECCIONABLES") << QStringLiteral("SIND_SELECCIONADO1")
              << QStringLiteral("SIND_SELECCIONADO2") << QStringLiteral("SIND_DUMMY");
    QStringList slOrigen{S, E};
    if (fOtra) slOrigen << O;
    // The origin fields must exist, because their types and codes are copied and they may receive
    // default values.
    for (const QString& s : slOrigen)
        if (BuscaVariable(s) < 0) {
            MostrarMensajeError(Tr("No se puede generar el selector de individuos: no existe la variable") +
                                u' ' + s);
            return false;
        }
    for (const QString& s : slNombres) {
        QString sTipo;
        if (!EsNombreValido(s) || BuscaElemento(s, sTipo) >= 0) {
            MostrarMensajeError(Tr("No se puede generar el selector de individuos: el nombre no es válido o ya "
                                   "está en uso") + u' ' + s);
            return false;
        }
    }
    if (pPaginas && pPaginas->Count() >= 2 && (!DamePagina((*pPaginas)[0]) || !DamePagina((*pPaginas)[1]))) {
        MostrarMensajeError(Tr("No se puede generar el selector de individuos: la página no existe"));
        return false;
    }

    const TVariableQue* vS = DameVariable(BuscaVariable(S));
    // A field without a valid page counts as standing behind the last page, so a new selector page
    // goes to the end; otherwise it goes right before the field's page.
    const int nPagS = vS->nPag >= 1 && vS->nPag <= NumPaginas() ? vS->nPag : NumPaginas() + 1;
    const int nPag1 = PaginaSelector(pPaginas, 0, nPagS - 1);
    TPregunta* q1 = PreguntaBloque(nPag1, 2);
    if (!q1) return false;

    TVariableQue* vi = Campo(*q1, QStringLiteral("SIND_INDIVIDUOS"), tvNumMet, nEstilo);
    // The valid values are the range from 1 to N, so N = 4 gives "1_4".
    vi->sValores = QStringLiteral("1_") + Num(N);
    vi->nLon1 = 2;
    vi->nLon2 = 0;
    vi->fNecesarea = true;
    const auto tipoDe = [](const QString& s) { return DameVariable(BuscaVariable(s))->Tipo; };
    for (int k = 1; k <= N; ++k) {
        TVariableQue* v = Campo(*q1, sS + Num(k), tipoDe(S), nEstilo);
        CopiaCodigos(v->sNomVar, S, false);
        // The field is looked up by name again after the code copy, instead of going on with the
        // earlier pointer.
        v = DameVariable(BuscaVariable(sS + Num(k)));
        v->Metodo = 1;
        v->PosX = 10;
        v->fNecesarea = true;
        DimensionaDesdeCero(*v);
        // Member 1 needs no filter, since the number of members is at least 1. With 2 members,
        // SIND_INDIVIDUOS<3 holds at member 3 and the target is the selection field. That field
        // does not exist yet; it is named here as text.
        if (k >= 2)
            NuevoFiltro(v->nNumVar, QStringLiteral("SIND_SELECCIONADO2"), QStringLiteral("SIND_INDIVIDUOS<") + Num(k),
                        QString(), QStringLiteral("var"), -1);

        TVariableQue* ve = Campo(*q1, sE + Num(k), tvNumMet, 0);
        ve->fNecesarea = true;
        DimensionaDesdeCero(*ve);

        TVariableQue* vc = Campo(*q1, sCod + Num(k), tipoDe(E), nEstilo);
        CopiaCodigos(vc->sNomVar, E, false);
        vc = DameVariable(BuscaVariable(sCod + Num(k)));
        vc->Metodo = 1;
        vc->PosX = 50;
        // Hidden because it is not asked: its value comes from the default values below, worked
        // out from the typed age.
        vc->fOculta = true;
        DimensionaDesdeCero(*vc);
        const QString sEk = sE + Num(k);
        for (int c = 0; c < sel.ilCodigos.Count(); ++c) {
            const TCodSelIndividuos& cs = *sel.ilCodigos[c];
            // The first default value is added without a reference code; the following ones are
            // given that of the first, so they share it.
            const QByteArray* pRef = vc->ValDefs.IsEmpty() ? nullptr : CodigoReferencia(*vc->ValDefs[0]);
            // A code with range 18 to 30 yields, for member 1, the condition "SIND_EDAD_1>=18 Y
            // SIND_EDAD_1<=30".
            NuevoValDef(vc->nNumVar, QStringLiteral("EXP(") + cs.DefCod + u')',
                        sEk + QStringLiteral(">=") + Num(cs.min) + QStringLiteral(" Y ") + sEk + QStringLiteral("<=") +
                            Num(cs.max),
                        QStringLiteral("var"), pRef);
        }
        // Stands behind the ranges because its condition holds whatever the age, which covers ages
        // outside every range.
        NuevoValDef(vc->nNumVar, QStringLiteral("LIMPIAR()"), QStringLiteral("TRUE"), QStringLiteral("var"));

        if (fOtra) {
            TVariableQue* vo = Campo(*q1, sO + Num(k), tipoDe(O), nEstilo);
            CopiaCodigos(vo->sNomVar, O, false);
            vo = DameVariable(BuscaVariable(sO + Num(k)));
            // Six codes still give method 1; seven or more give method 2.
            vo->Metodo = NumCodigos(vo->nNumVar) < 7 ? 1 : 2;
            vo->PosX = 50;
            vo->fNecesarea = true;
            DimensionaDesdeCero(*vo);
        }
    }

    const int nPag2 = PaginaSelector(pPaginas, 1, nPag1);
    // The new page and fields may have shifted the registry, and the calls below address fields by
    // nNumVar.
    RenumeraRegistro();
    TPregunta* q2 = PreguntaBloque(nPag2, 3);
    if (!q2) return false;
    TVariableQue* vsel = Campo(*q2, QStringLiteral("SIND_SELECCIONABLES"), tvMul, nEstilo);
    vsel->fOculta = true;
    for (int k = 1; k <= N; ++k) NuevoCodigo(vsel->nNumVar, QStringLiteral("Individuo ") + Num(k), Num(k));
    DimensionaDesdeCero(*vsel);
    TVariableQue* vs1 = Campo(*q2, QStringLiteral("SIND_SELECCIONADO1"), tvCatNom, nEstilo);
    vs1->fOculta = true;
    for (int k = 1; k <= N; ++k) NuevoCodigo(vs1->nNumVar, QStringLiteral("Individuo ") + Num(k), Num(k));
    // Code 99 stands for nobody selectable; SIND_SELECCIONABLES has no such code.
    NuevoCodigo(vs1->nNumVar, QStringLiteral("No seleccionable"), QStringLiteral("99"));
    DimensionaDesdeCero(*vs1);
    TVariableQue* vs2 = Campo(*q2, QStringLiteral("SIND_SELECCIONADO2"), tvCatNom, nEstilo);
    for (int k = 1; k <= N; ++k) {
        // Codes after the first take the reference code of the first one. Each member's code
        // carries a condition, so member 2 depends on SIND_SELECCIONABLES=2.
        const QByteArray* pRef = k == 1 ? nullptr : CodigoReferencia(*(*vs2->Codigos)[0]);
        NuevoCodigo(vs2->nNumVar, QStringLiteral("Individuo ") + Num(k), Num(k),
                    QStringLiteral("SIND_SELECCIONABLES=") + Num(k), 0, 0, QString(), 0, 0, QString(), 0, 0, pRef);
    }
    NuevoCodigo(vs2->nNumVar, QStringLiteral("No seleccionable"), QStringLiteral("99"));
    DimensionaDesdeCero(*vs2);
    // Set after DimensionaDesdeCero, so this fixed place and size are what remains.
    vs2->PosX = 2;
    vs2->PosY = 65;
    vs2->LongX = 45;
    vs2->LongY = 30;
    vs2->Metodo = 1;
    vs2->SubMetodo = 0;
    vs2->fNecesarea = true;
    // With nobody selectable the jump goes to the rejection target.
    NuevoSalto(vs2->nNumVar, QStringLiteral("@RECHAZAR@"), QStringLiteral("SIND_SELECCIONADO2=99"), QString(),
               QStringLiteral("var"), -1, false);
    RenumeraRegistro();

    for (int l = 1; l <= N; ++l) {
        const QString sCond = QStringLiteral("SIND_SELECCIONADO2=") + Num(l);
        if (fValDefSexo)
            NuevoValDef(BuscaVariable(S), QStringLiteral("VAR(") + sS + Num(l) + u')', sCond, QStringLiteral("var"));
        // The study's age field takes the coded age, not the typed one, since the coded field has
        // its type and codes.
        if (fValDefEdad)
            NuevoValDef(BuscaVariable(E), QStringLiteral("VAR(") + sCod + Num(l) + u')', sCond, QStringLiteral("var"));
        if (fValDefOtra && fOtra)
            NuevoValDef(BuscaVariable(O), QStringLiteral("VAR(") + sO + Num(l) + u')', sCond, QStringLiteral("var"));
    }
    vs2 = DameVariable(BuscaVariable(QStringLiteral("SIND_SELECCIONADO2")));
    // The empty condition ties this default value to no particular member.
    if (fValDefSeleccion)
        NuevoValDef(vs2->nNumVar, QStringLiteral("VAR(SIND_SELECCIONADO1)"), QString(), QStringLiteral("var"));
    vs2->fOculta = fOculta;
    vs2->fHabil = fHabil;

    // No question has been added since, so the last one of the page is still the selector's
    // second.
    q2 = DamePregunta(nPag2, NumPreguntas(nPag2));
    if (TTexto* t = Texto(*q2, sel.RetornaTextoPreg0(nIdioma), 1, 60, 49, 7, sel.sClaseSel0)) {
        t->nalineacion = 1;
        Referencia(*t, QStringLiteral("COD(SIND_SELECCIONADO1)"), QString());
    }
    // One marker for each reference added below, in the same order: with a third origin, member 1
    // owns @1 to @3 and member 2 owns @4 to @6. Changing the references per member means changing
    // this factor too.
    sTexto = TextoMarcasSelector(sel.RetornaTextoPreg2(nIdioma), (fOtra ? 3 : 2) * N);
    if (TTexto* t = Texto(*q2, sTexto, 52, 60, 43, 27, sel.sClaseSel))
        for (int l = 1; l <= N; ++l) {
            // All members' references are in the text, and the condition singles out those of the
            // selected one.
            const QString sCond = QStringLiteral("SIND_SELECCIONADO2=") + Num(l);
            Referencia(*t, QStringLiteral("COD(") + sS + Num(l) + u')', sCond);
            Referencia(*t, QStringLiteral("VAR(") + sE + Num(l) + u')', sCond);
            if (fOtra) Referencia(*t, QStringLiteral("COD(") + sO + Num(l) + u')', sCond);
        }
    // A field with a single code, whose label asks the interviewer to press enter to go on.
    TVariableQue* vd = Campo(*q2, QStringLiteral("SIND_DUMMY"), tvCatNom, nEstilo);
    NuevoCodigo(vd->nNumVar, QStringLiteral("Pulse intro para continuar"), QStringLiteral("1"));
    vd->PosX = 74;
    vd->PosY = 89;
    vd->LongX = 25;
    vd->LongY = 10;
    vd->Metodo = 1;
    vd->SubMetodo = 0;
    DimensionaDesdeCero(*vd);
    return true;
}
