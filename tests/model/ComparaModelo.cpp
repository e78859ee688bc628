/*
 * Compares two models field by field and answers with an empty string when they match, or with the
 * path of the first difference, such as "ListPag[1].sNombre". The Difiere overloads state which
 * fields of a type count, and the CMP macros in them return at the first mismatch. Nested objects,
 * pointers and lists go through Sub, which calls Difiere again and adds the dot or index to the
 * path; the study's sections use the parallel pair SubSec and DifiereSec. To check a save and
 * load, a TModeloApartado first takes the current model out of gEdicion, another study is then
 * loaded, and DifiereDelActual compares the two. Where a comparison depends on a condition, the
 * first argument usually decides it.
 */
#include "ComparaModelo.h"

#include <type_traits>

// Per-language text holders (TTXTTexto, TTXTTexExt, TAyuda …).
template <class H>
concept HolderTxt = requires(const H& h) {
    h.Texto();
    h.nIdioma;
};

// Serves any type that has Texto() and nIdioma and no overload of its own. The language is checked
// first, so the same texts stored in another language order are reported as "nIdioma".
template <HolderTxt H>
QString Difiere(const H& a, const H& b)
{
    if (a.nIdioma != b.nIdioma) return QStringLiteral("nIdioma");
    if (a.Texto() != b.Texto()) return QStringLiteral("texto");
    return QString();
}

namespace {

// The dot is added only to a real difference. An empty result must stay empty, because callers
// take any other string as a mismatch.
template <class T>
QString Sub(const T& a, const T& b)
{
    const QString d = Difiere(a, b);
    return d.isEmpty() ? d : u'.' + d;
}

// Two null pointers are equal. With one null the path ends here, as in "Oculta (falta en uno)",
// and neither side is followed.
template <class T>
QString Sub(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b)
{
    if (!a && !b) return QString();
    if (!a || !b) return QStringLiteral(" (falta en uno)");
    return Sub(*a, *b);
}

// The counts are compared first, so an index valid in a is also valid in b. Elements are matched
// by position, so the same elements in another order count as different.
template <class T>
QString Sub(const TListaPropia<T>& a, const TListaPropia<T>& b)
{
    if (a.Count() != b.Count()) return QStringLiteral(".Count");
    for (int i = 0; i < a.Count(); ++i)
        if (const QString d = Sub(*a[i], *b[i]); !d.isEmpty()) return u'[' + QString::number(i) + u']' + d;
    return QString();
}

// Without this overload a TListComp would pick the generic Sub, an exact match for the class,
// instead of the list version, which needs a conversion to the base. The casts select the list
// version.
QString Sub(const TListComp& a, const TListComp& b)
{
    return Sub(static_cast<const TListaPropia<TComp>&>(a), static_cast<const TListaPropia<TComp>&>(b));
}

// Fields of a question compared by name (the registry compares the fields).
QString Sub(const TListaRef<TVariableQue>& a, const TListaRef<TVariableQue>& b)
{
    if (a.Count() != b.Count()) return QStringLiteral(".Count");
    for (int i = 0; i < a.Count(); ++i)
        if (a[i]->sNomVar != b[i]->sNomVar) return u'[' + QString::number(i) + QStringLiteral("].sNomVar");
    return QString();
}

}   // namespace

// Returns from the enclosing function, so it works only where the two objects are called a and b
// and the result is a QString. The do/while makes it one statement, which lets it stand after an
// if without braces. The path part is the text of the argument as written:
// CMP(DameExtra().nFondoSize) gives "DameExtra().nFondoSize".
#define CMP(m)                                        \
    do {                                              \
        if (!(a.m == b.m)) return QStringLiteral(#m); \
    } while (0)
// Joins the member's name to what Sub returns: for a list whose first element has another
// condition, Sub gives "[0].sCondicion" and CMP_SUB(Saltos) returns "Saltos[0].sCondicion".
#define CMP_SUB(m)                                                        \
    do {                                                                  \
        if (const QString d_ = Sub(a.m, b.m); !d_.isEmpty()) return QStringLiteral(#m) + d_; \
    } while (0)

// The base keys of a component: position, size and class.
#define CMP_BASE()   \
    do {             \
        CMP(PosX);   \
        CMP(PosY);   \
        CMP(LongX);  \
        CMP(LongY);  \
        CMP(sClase); \
    } while (0)

// The shared part of the types derived from TExpComp, which call it first through a cast and then
// compare their own fields.
QString Difiere(const TExpComp& a, const TExpComp& b)
{
    // Not compared: sCodComp, mst (compiled again), nGrp.
    CMP(sCondicion);
    CMP(sDescrip);
    return QString();
}

QString Difiere(const TSaltoQue& a, const TSaltoQue& b)
{
    // The cast picks the TExpComp overload. Without it the call would choose this same function
    // again and never end. Casting a is enough, as b then converts to the base by itself.
    if (QString d = Difiere(static_cast<const TExpComp&>(a), b); !d.isEmpty()) return d;
    CMP(sNomVar);
    CMP(fSistema);
    CMP(nIncidencia);
    return QString();
}

QString Difiere(const TFiltroQue& a, const TFiltroQue& b)
{
    if (QString d = Difiere(static_cast<const TExpComp&>(a), b); !d.isEmpty()) return d;
    CMP(sNomVar);
    CMP(fSistema);
    CMP(nIncidencia);
    return QString();
}

// The value is compared both as the plain sValDef and as the list ilValDef, so a change in either
// one is reported.
QString Difiere(const TValDefQue& a, const TValDefQue& b)
{
    if (QString d = Difiere(static_cast<const TExpComp&>(a), b); !d.isEmpty()) return d;
    CMP(sValDef);
    CMP_SUB(ilValDef);
    return QString();
}

QString Difiere(const TTXTRefer& a, const TTXTRefer& b)
{
    CMP(Referencia);
    CMP(Condicion);
    CMP_SUB(ilRefer);
    return QString();
}

QString Difiere(const TTXTDeVar& a, const TTXTDeVar& b)
{
    CMP(nPos);
    CMP(nAncho);
    CMP(sClase);
    CMP_SUB(ilTextos);
    return QString();
}

QString Difiere(const TPosCodigos& a, const TPosCodigos& b)
{
    CMP(nCodigos);
    CMP(nFilasCol);
    return QString();
}

// An entry is compared by its index and type alone; for a question, the texts, images, sounds and
// videos are compared through their own lists.
QString Difiere(const TComp& a, const TComp& b)
{
    // Not compared: nIndexQue (not stored).
    CMP(nIndice);
    CMP(Tipo);
    return QString();
}

// A hidden condition present on one side only is reported as "Oculta (falta en uno)"; texts and
// references are compared by position in their lists.
QString Difiere(const TTexto& a, const TTexto& b)
{
    // Not compared: ID (the save stamps the running text number), sNombre
    // (numbered on load), fInsertado (not read), nEle, slCodComp, Fuente.
    CMP_BASE();
    CMP(nTex);
    CMP(nPreg);
    CMP(nPag);
    CMP(nalineacion);
    CMP(nTipo);
    CMP(sEnlace);
    CMP(nDestino);
    CMP(sModulo);
    CMP_SUB(ilTxtTextos);
    CMP_SUB(ilReferencias);
    CMP_SUB(Oculta);
    return QString();
}

QString Difiere(const TImagen& a, const TImagen& b)
{
    // Not compared: Imagen (the picture), sListaMedia, sIndexMedia, nEle, fInsertado.
    CMP_BASE();
    CMP(sNombre);
    CMP(sFichero);
    CMP(ImgTamW);
    CMP(ImgTamH);
    CMP(nImg);
    CMP(nPreg);
    CMP(nPag);
    CMP(AutoAjustar);
    CMP(Transparente);
    CMP(Proporcional);
    CMP(Central);
    CMP(nTipo);
    CMP(fZoom);
    CMP_SUB(ValDefs);
    CMP(fichimg);
    return QString();
}

// The position and size are listed one by one because CMP_BASE would also compare sClase.
QString Difiere(const TSonido& a, const TSonido& b)
{
    // Not compared: sClase (a sound writes none), sListaMedia, sIndexMedia, nEle.
    CMP(PosX);
    CMP(PosY);
    CMP(LongX);
    CMP(LongY);
    CMP(sNombre);
    CMP(sFichero);
    CMP(sDescrip);
    CMP(nSon);
    CMP(nPreg);
    CMP(nPag);
    CMP(fAutoPlay);
    CMP(fAutoavance);
    CMP(fControlAvance);
    CMP(nVarAsociada);
    CMP_SUB(Saltos);
    CMP_SUB(Filtros);
    CMP_SUB(ValDefs);
    CMP(fichson);
    return QString();
}

// As with a sound, CMP_BASE is avoided so that sClase stays out of the comparison.
QString Difiere(const TVideo& a, const TVideo& b)
{
    // Not compared: sClase (a video writes none), sListaMedia, sIndexMedia, nEle.
    CMP(PosX);
    CMP(PosY);
    CMP(LongX);
    CMP(LongY);
    CMP(sNombre);
    CMP(sFichero);
    CMP(nVid);
    CMP(nPreg);
    CMP(nPag);
    CMP(fAutoPlay);
    CMP(fAutoavance);
    CMP(fControlAvance);
    CMP(nVarAsociada);
    CMP(nTipoVisual);
    CMP(fHTML5);
    CMP_SUB(Saltos);
    CMP_SUB(Filtros);
    CMP_SUB(ValDefs);
    CMP(fichvid);
    return QString();
}

// Conditional blocks look at a alone. This is enough where the deciding field has been compared
// just before, because b then has the same value. A new conditional block needs the same order:
// first compare the field that decides, then the fields that depend on it.
QString Difiere(const TVariableQue& a, const TVariableQue& b)
{
    // Not compared, because the file does not store them or a save or load
    // renumbers them: ID, sNombre, Fuente, Visible1, nInd, nEstilo,
    // fInsertado, nMax, nMin, sOrdenVis, sOrdenTotal, nEle, nNumVar,
    // fAutomatica, fBaseDatos, ngrupo, slValCod, fAutoRecod, nCodAutoRecod,
    // nColorcuadro, slCodComp, nFotoPanel, nScroll, nTipoColor, nEnt,
    // ilCuotas. The text-field keys are stored for text fields only, the
    // card sizes only for a field with codes and the base keys only outside
    // item tables.
    CMP(sNomVar);
    CMP(Tipo);
    CMP(nTamCamGra);
    CMP(nLon1);
    CMP(nLon2);
    CMP(sValIntro);
    CMP(sValores);
    CMP(Metodo);
    CMP(SubMetodo);
    CMP(Orden);
    CMP(nVari);
    CMP(nPreg);
    CMP(nPag);
    CMP(nCuotas);
    CMP(nFlujo);
    CMP(nDefCodFlujo);
    CMP(fBotones);
    CMP(fprohibidas);
    CMP(fNoOscurecer);
    CMP(sEntidad);
    CMP(sModulo);
    CMP(fFoco);
    CMP(fIdentificativa);
    CMP(fVarID);
    CMP(Cnjcod);
    CMP(nNumdiv);
    CMP_SUB(ilPosiciones);
    CMP(fBusqueda);
    CMP(fOrden);
    CMP(nmaxorden);
    CMP(fInteractiva);
    CMP(fNecesarea);
    CMP(fMultEsp);
    CMP(fRecalcular);
    // Tipo has already been found equal, so testing a.Tipo covers b as well. For other types these
    // fields may differ without being reported.
    if (a.Tipo == tvAlf) {
        CMP(fGrabar);
        CMP(fGrabarimg);
        CMP(fGrabarvid);
        CMP(fEscritura);
        CMP(fSubirFicheros);
        CMP(fQR);
        CMP(sExtenfich);
        CMP(nLimiteMB);
        CMP(nMayusculas);
        // The size counts for pictures, videos and uploads, the quality for pictures and videos
        // only. A field with just fSubirFicheros set therefore has nTamXImg and nTamYImg compared
        // but not nCalidad.
        if (a.fGrabarimg || a.fGrabarvid || a.fSubirFicheros) {
            CMP(nTamXImg);
            CMP(nTamYImg);
        }
        if (a.fGrabarimg || a.fGrabarvid) CMP(nCalidad);
    }
    if (!a.Codigos->IsEmpty()) {
        CMP(fTarjeta);
        // Card sizes matter only when the card is on; with fTarjeta off on both sides, leftover
        // sizes are ignored.
        if (a.fTarjeta) {
            CMP(nTarjetaX);
            CMP(nTarjetaY);
        }
    }
    CMP(fEstandar);
    // -1 stands for a field outside item tables. nCuadro itself is compared two lines further
    // down, so a field inside a table in one model and outside it in the other is still reported,
    // though possibly under a base key such as "PosX".
    if (a.nCuadro == -1) CMP_BASE();
    CMP(nGenerador);
    CMP(nCuadro);
    CMP(sArbol);
    CMP(nPosicionTextoCod);
    CMP(fOculta);
    CMP_SUB(Oculta);
    CMP(fHabil);
    CMP_SUB(Habil);
    CMP(fCentrarCod);
    CMP(fNumerar);
    CMP(nOrdenNumerar);
    CMP(sVarSemiabierta);
    CMP(nCodSemiabierta);
    CMP(sVarAbiertas);
    CMP(fIntegrada);
    CMP(sVarEnlaceCod);
    CMP(sNS);
    CMP(sNC);
    CMP_SUB(ilTexExt);
    CMP_SUB(ilplaceholder);
    CMP_SUB(ilAyuda);
    CMP_SUB(ilTextDeVar);
    CMP(ncolTxtder);
    CMP(ncolTxtcent);
    CMP(ncolTxtizq);
    CMP(nfilTxtsup);
    CMP(nfilTxtcent);
    CMP(nfilTxtinf);
    // The blocks of codes, logic, text references and widgets follow here.
    if (QString d = DifiereBloquesCodigosLogica(a, b); !d.isEmpty()) return d;
    return QString();
}

// The fields in ListVar are checked by name only, while texts, images, sounds and videos are
// compared in full. The contents of the fields are left to DifiereRegistro, so a question can
// match here although one of its fields has changed.
QString Difiere(const TPregunta& a, const TPregunta& b)
{
    // Not compared: PosX and LongX (always 0 and 100 in the file), sClase
    // (the background class is read into it), sNombre and sNomPre (named on
    // load), nListPreg (an object reference; its name is compared), nTitems
    // (numbered on load), nPreg (the 0-based position on load), Fuente,
    // ListBot, ilorden.
    CMP(PosY);
    CMP(LongY);
    CMP(nPregunta);
    CMP(nPag);
    CMP(color);
    CMP(fBloque);
    CMP(Bloque);
    CMP(sNomListPreg);
    CMP(fAnterior);
    CMP(fVarid);
    CMP(DameExtra().sFondoImagen);
    CMP(DameExtra().nFondoSize);
    CMP(DameExtra().nFondoWidth);
    CMP(DameExtra().nFondoHeight);
    CMP(DameExtra().nFondoPosition);
    CMP(DameExtra().nFondoRepeat);
    CMP(DameExtra().sClaseFondo);
    CMP_SUB(Oculta);
    CMP_SUB(ListVar);
    CMP_SUB(ListCompo);
    CMP_SUB(ListText);
    CMP_SUB(ListImg);
    CMP_SUB(ListSon);
    CMP_SUB(ListVideo);
    return QString();
}

// ListPreg takes the comparison down into the questions, so a mismatch deep in a page gives a path
// like "ListPag[0].ListPreg[2].PosY".
QString Difiere(const TPagina& a, const TPagina& b)
{
    // Not compared: the base keys (a page node has none), nEle, nPagina
    // (numbered on load).
    CMP(sNombre);
    CMP(nGeneraPag);
    CMP(fMacro);
    CMP(nIdMacro);
    CMP(nEjeMacro);
    CMP(nOrientacion);
    CMP(sEntidad);
    CMP_SUB(ListPreg);
    return QString();
}

// Of sPorcent_Cond only the condition counts: CMP_SUB would compare its description too. The
// pointer is followed on both sides without a test, so both must be set.
QString Difiere(const TRotListPreg& a, const TRotListPreg& b)
{
    CMP(sOrden);
    CMP(sVari);
    CMP(sValor);
    if (a.sPorcent_Cond->sCondicion != b.sPorcent_Cond->sCondicion) return QStringLiteral("sPorcent_Cond.sCondicion");
    return QString();
}

QString Difiere(const TListPreg& a, const TListPreg& b)
{
    // Not compared: sRotSeleccionada, sVar, sValor (not stored).
    CMP(sNombre);
    CMP(nPregIni);
    CMP(nPregFin);
    CMP(Metodo);
    CMP(NumPreg);
    CMP(NumFijas);
    CMP_SUB(ilRotacion);
    return QString();
}

// Like the comparison of TListPreg, but the range is given by nGrupIni and nGrupFin and there is
// no NumFijas to compare.
QString Difiere(const TGrupListPreg& a, const TGrupListPreg& b)
{
    // Not compared: sRotSeleccionada, sVar, sValor (not stored).
    CMP(sNombre);
    CMP(nGrupIni);
    CMP(nGrupFin);
    CMP(Metodo);
    CMP(NumPreg);
    CMP_SUB(ilRotacion);
    return QString();
}

QString Difiere(const TListGrupoCodificacion& a, const TListGrupoCodificacion& b)
{
    CMP(sNombre);
    CMP(VarPrincipal);
    CMP(slVariables);
    CMP(nMacro);
    return QString();
}

QString Difiere(const TFiltroEntrev& a, const TFiltroEntrev& b)
{
    CMP(nId);
    CMP(sCondicion);
    CMP(sNombre);
    return QString();
}

// The order decides what is reported when several things differ: pages come first, then the header
// and footer, the lists, and last the sections of DifiereSeccionesEstudio, whose path is passed on
// unchanged.
QString Difiere(const TEstudioQue& a, const TEstudioQue& b)
{
    CMP_SUB(ListPag);
    CMP_SUB(idEncabezado);
    CMP_SUB(idPie);
    CMP_SUB(ListPreg);
    CMP_SUB(GrupListPreg);
    CMP_SUB(ListFiltrosEntrev);
    CMP_SUB(ListGrupCodificacion);
    if (const QString d = DifiereSeccionesEstudio(a, b); !d.isEmpty()) return d;
    // The other sections of the study follow here.
    return QString();
}

// A system field of the fixed page: its node holds only these keys.
QString DifiereFija(const TVariableQue& a, const TVariableQue& b)
{
    CMP(sNomVar);
    CMP(Tipo);
    CMP(nTamCamGra);
    CMP(nLon1);
    CMP(nLon2);
    CMP(nVari);
    CMP(nPreg);
    CMP(nPag);
    CMP(nGenerador);
    CMP(fIdentificativa);
    CMP_SUB(ilTexExt);
    // Checked before the loop, which uses the same index on both sides.
    if (a.Codigos->Count() != b.Codigos->Count()) return QStringLiteral("Codigos.Count");
    for (int i = 0; i < a.Codigos->Count(); ++i) {
        const TCodigoQue& x = *a.Codigos->GetItems(i);
        const TCodigoQue& y = *b.Codigos->GetItems(i);
        // These three share one path, so "Codigos[2]" says that the third code differs in its
        // number, fixed mark or condition but not in which. A difference in its label gives a
        // longer path, such as "Codigos[2].ilTxtCods[0].texto".
        if (x.DefCod != y.DefCod || x.nFijo != y.nFijo || x.sCondicion != y.sCondicion)
            return u"Codigos[" + QString::number(i) + u']';
        if (const QString d = Sub(x.ilTxtCods, y.ilTxtCods); !d.isEmpty())
            return u"Codigos[" + QString::number(i) + QStringLiteral("].ilTxtCods") + d;
    }
    return QString();
}

// Positions 0 to 12 hold the system fields of the fixed page, which store fewer keys and so go to
// DifiereFija; from position 13 on, the full comparison applies. The position is part of the
// result, as in "Variables[13].nPreg". A change in the number of system fields must be followed
// here.
QString DifiereRegistro(const TListaPropia<TVariableQue>& a, const TListaPropia<TVariableQue>& b)
{
    if (a.Count() != b.Count()) return QStringLiteral("Variables.Count");
    for (int i = 0; i < a.Count(); ++i) {
        const QString d = i < 13 ? DifiereFija(*a[i], *b[i]) : Difiere(*a[i], *b[i]);
        if (!d.isEmpty()) return u"Variables[" + QString::number(i) + QStringLiteral("].") + d;
    }
    return QString();
}

// Moves the fields and the study out of gEdicion into this object, which leaves the editing state
// free for another load while the old model stays alive for the comparison.
TModeloApartado::TModeloApartado()
    : Variables(std::move(gEdicion.Variables)), pEstudio(std::move(gEdicion.pEstudio))
{
    // A list that has been moved from need not be empty, so it is cleared explicitly.
    gEdicion.Variables.Clear();
    // The index was built over the fields that have just moved away, so it must not be used again
    // as it is.
    gEdicion.IndiceVariables.Invalida();
    // Pictures, sounds and videos are dropped, not kept: they take no part in the comparison of
    // the two models.
    gEdicion.Imagenes.Clear();
    gEdicion.Sonidos.Clear();
    gEdicion.Videos.Clear();
}

// The study is released before the members are destroyed, while the fields that its questions
// refer to still exist.
TModeloApartado::~TModeloApartado() { pEstudio.reset(); }

// The kept model is a and the current one is b, so the kept model decides which conditional fields
// are compared. It must have been set aside while a study was open, since its pEstudio is followed
// without a test. The registry is compared only when the studies match.
QString DifiereDelActual(const TModeloApartado& m)
{
    if (!DameEstudio()) return QStringLiteral("(sin estudio)");
    if (QString d = Difiere(*m.pEstudio, *DameEstudio()); !d.isEmpty()) return d;
    return DifiereRegistro(m.Variables, gEdicion.Variables);
}

// ---- widget properties and macros

QString Difiere(const TPropsFlash& a, const TPropsFlash& b)
{
    if (QString d = Difiere(static_cast<const TExpComp&>(a), b); !d.isEmpty()) return d;
    CMP(sPropiedad);
    CMP_SUB(ilValores);
    return QString();
}

QString Difiere(const TPropsRegla& a, const TPropsRegla& b)
{
    // Not stored: fVbgColor, flashVars, gretorno, showbrands.
    CMP(sNomVar);
    CMP(fVMinimo);
    CMP(fVMaximo);
    CMP(fVshowValues);
    CMP(fVorder);
    CMP(fVdecimals);
    CMP(fVbrandBgColor);
    CMP(fVbrandTextSize);
    CMP(fVbrandMaxSize);
    CMP(fVbrandAreaHeight);
    CMP(fVrulerType);
    CMP(fVshowRulerNumbers);
    CMP(fVrulerColor);
    CMP(fVtermoColor);
    CMP(fVrulerLineColor);
    CMP(fVrulerHeight);
    CMP(fVrulerMinText);
    CMP(fVrulerMaxText);
    CMP_SUB(ilFlash);
    return QString();
}

// The condition and description come first through the TExpComp part, then the product's place,
// its prices and pictures, and last the two lists of labels.
QString Difiere(const TLineasSuper& a, const TLineasSuper& b)
{
    if (QString d = Difiere(static_cast<const TExpComp&>(a), b); !d.isEmpty()) return d;
    CMP(balda);
    CMP(ordh);
    CMP(ordv);
    CMP(hor);
    CMP(ver);
    CMP(precio);
    CMP(oferta);
    CMP(imagen);
    CMP(marca);
    CMP_SUB(ilEtiPrec);
    CMP_SUB(ilEtiOfer);
    return QString();
}

// As ord comes from the position on load, a kept list must already be numbered without gaps: one
// whose middle line was taken out and not renumbered differs from its reloaded copy at ord.
QString Difiere(const TLineasPanSuper& a, const TLineasPanSuper& b)
{
    // Not stored: px; ord is the line's position.
    CMP(ord);
    CMP(img);
    CMP_SUB(iltexto);
    return QString();
}

QString Difiere(const TReferSuper& a, const TReferSuper& b)
{
    if (QString d = Difiere(static_cast<const TExpComp&>(a), b); !d.isEmpty()) return d;
    CMP(sReferencia);
    return QString();
}

// The panel lines, labels, product lines and references are lists, so a change in one is reported
// with its index; the plain settings are reported by name alone.
QString Difiere(const TPropsSuper& a, const TPropsSuper& b)
{
    // Not stored: the minimum purchase limits with their messages,
    // fVtextprices, fVtextoffers, fVfixpanimg, fVfixpantxt, flashvars,
    // gretorno, showproducts, prices, offers.
    CMP(sNomVar);
    CMP(fVdecimals);
    CMP(fVbgColor);
    CMP(fVfont);
    CMP(fVtype);
    CMP(fVshelfHeight);
    CMP(fVshelfColor);
    CMP(fVshelfBgColor);
    CMP(fVshowTotal);
    CMP(fVcartPosition);
    CMP(fVcartFixed);
    CMP(fVcartSize);
    CMP(fVcartColor);
    CMP(fVcartBgColor);
    CMP(fVcartOutline);
    CMP(fVcartTextColor);
    CMP(fVcartTextBgColor);
    CMP(fVcartTextItemColor);
    CMP(fVbuttonsColor);
    CMP(fVbuttonsOverColor);
    CMP(fVbuttonsOutline);
    CMP(fVbuttonsTextColor);
    CMP(fVorder);
    CMP(fVshowNames);
    CMP(fVshowPrices);
    CMP(fVpriceColor);
    CMP(fVpriceOutline);
    CMP(fVpriceTextColor);
    CMP(fVpriceTextSize);
    CMP(fVshowtextPrices);
    CMP(fVtextpricesalign);
    CMP(fVtextpricespos);
    CMP(fVshowOffer);
    CMP(fVofferWidth);
    CMP(fVofferColor);
    CMP(fVofferOutline);
    CMP(fVofferTextColor);
    CMP(fVshowtextOffer);
    CMP(fVtextoffersalign);
    CMP(fVtextofferspos);
    CMP(fVshelfScroll);
    CMP(fVmaxProductsBuy);
    CMP_SUB(iltxtmaxProductsBuy);
    CMP(fVmaxPriceBuy);
    CMP_SUB(iltxtmaxPriceBuy);
    CMP(fVfixedpanel);
    CMP(fVfixpanTrasparent);
    CMP(fVfixpanColor);
    CMP(fVfixpanLineColor);
    CMP(fVfixpanSombra);
    CMP(fVfixtxtfont);
    CMP(fVfixtxtSize);
    CMP_SUB(ilLinPanSuper);
    CMP_SUB(ilEtiCompra);
    CMP_SUB(ilEtiCarro);
    CMP_SUB(ilEtiDevolver);
    CMP_SUB(ilEtiAnyadir);
    CMP_SUB(ilEtiMoneda);
    CMP(fVSavePrices);
    CMP_SUB(ilLineas);
    CMP_SUB(ilReferencias);
    return QString();
}

// The line has no condition compared here, unlike TLineasSuper: four plain fields decide whether
// it matches.
QString Difiere(const TLineasSuperA& a, const TLineasSuperA& b)
{
    CMP(ord);
    CMP(img);
    CMP(texto);
    CMP(precio);
    return QString();
}

QString Difiere(const TPropsSuperA& a, const TPropsSuperA& b)
{
    // Not stored: flashvars, gretorno.
    CMP(sNomVar);
    CMP(fVdecimals);
    CMP(fVbgColor);
    CMP(fVbgImage);
    CMP(fVshelfImage);
    CMP(fVshelves);
    CMP(fVfont);
    CMP(fVorder);
    CMP(fVproductSize);
    CMP(fVcartProductSize);
    CMP(fVpriceColor);
    CMP(fVpriceOutline);
    CMP(fVpriceTextColor);
    CMP(fVpriceTextSize);
    CMP(fVshowToolTip);
    CMP(fVtoolTipSize);
    CMP(fVToolTipColor);
    CMP(fVToolTipLineColor);
    CMP(fVcartColor);
    CMP(fVsheetColor);
    CMP(fVsheetTitleColor);
    CMP(fVsheetPriceColor);
    CMP(fVmaxProducts);
    CMP_SUB(ilLineas);
    return QString();
}

// Both shop widgets are reached through a base class reference, so the real class is found here.
// The class of a decides; if b is of another class the answer is " (clase)" and no field is
// compared.
QString Difiere(const TPropsWidget& a, const TPropsWidget& b)
{
    if (const auto* s = dynamic_cast<const TPropsSuper*>(&a)) {
        const auto* t = dynamic_cast<const TPropsSuper*>(&b);
        return t ? Difiere(*s, *t) : QStringLiteral(" (clase)");
    }
    if (const auto* s = dynamic_cast<const TPropsSuperA*>(&a)) {
        const auto* t = dynamic_cast<const TPropsSuperA*>(&b);
        return t ? Difiere(*s, *t) : QStringLiteral(" (clase)");
    }
    // For any other class, having the same dynamic type is enough: its fields are not looked at. A
    // new class derived from TPropsWidget needs its own branch above, or its changes go unnoticed.
    return typeid(a) == typeid(b) ? QString() : QStringLiteral(" (clase)");
}

QString Difiere(const TLineasPodium& a, const TLineasPodium& b)
{
    if (QString d = Difiere(static_cast<const TExpComp&>(a), b); !d.isEmpty()) return d;
    CMP(ord);
    CMP(img);
    CMP(texto);
    return QString();
}

// A field added to the saved podium has to be added here as well, or a load that loses it would
// still count as equal.
QString Difiere(const TPropsPodium& a, const TPropsPodium& b)
{
    // Not stored: fVshowBrands, fVbrandBgTransp, flashvars, gretorno.
    CMP(sNomVar);
    CMP(fVbgColor);
    CMP(fVfont);
    CMP(fVorder);
    CMP(fVbrandBgColor);
    CMP(fVbrandTextSize);
    CMP(fVbrandTextColor);
    CMP(fVbrandMaxSize);
    CMP(fVtype);
    CMP(fVpodiumFont);
    CMP(fVpodiumNumberSize);
    CMP(fVpodiumNumberColor);
    CMP(fVpodiumLevels);
    CMP(fVpodiumOrder);
    CMP(fVpodiumPosition);
    CMP(fVpodiumColor);
    CMP(fVpodiumOutColor);
    CMP(fVpodiumOverColor);
    CMP(fVshowToolTip);
    CMP(fVToolTipColor);
    CMP(fVToolTipLineColor);
    CMP(fVtoolTipSize);
    CMP(fVMinimo);
    CMP(fVMaximo);
    CMP_SUB(ilLineas);
    return QString();
}

QString Difiere(const TPropsReglaCaras& a, const TPropsReglaCaras& b)
{
    // Not stored: ilTextoMax, ilTextoMin, flashvars, gretorno.
    CMP(sNomVar);
    CMP(fVfont);
    CMP(fVrulerImage);
    CMP(fVrulerType);
    CMP(fVrulerSections);
    CMP(fVrulerMargin);
    CMP(fVrulerHeight);
    CMP(fVrulerColor);
    CMP(fVoutLineColor);
    CMP(fVminValue);
    CMP(fVmaxValue);
    CMP(fVminText);
    CMP(fVmaxText);
    CMP(fVshowScale);
    CMP(fVnumDecimals);
    CMP(fVcutsNumber);
    CMP(fVshowCuts);
    CMP(fVsmileyImages);
    CMP(fVsmileyType);
    CMP(fVsmileyColor);
    CMP(fVsmileyColorOver);
    CMP(fVsmileyMinSize);
    CMP(fVsmileyImgExt);
    CMP(fVdialColor);
    CMP(fVdialImage);
    CMP(fVValorIni);
    return QString();
}

// Because no other value of nFijo is stored, a kept line with a different non-default value shows
// up as a mismatch after a reload.
QString Difiere(const TLineasRank& a, const TLineasRank& b)
{
    // ord is the element's position; only nFijo 1 is stored.
    if (QString d = Difiere(static_cast<const TExpComp&>(a), b); !d.isEmpty()) return d;
    CMP(ord);
    CMP(nFijo);
    CMP_SUB(ilTexto);
    return QString();
}

QString Difiere(const TPropsRank& a, const TPropsRank& b)
{
    // Not stored: the single texts fVmarcas … fVtextoNC, flashvars, gretorno.
    CMP(sNomVar);
    CMP(fVcolorf);
    CMP(fVcolorb);
    CMP(fVfont);
    CMP(fVfont_tam);
    CMP(fVfont_negrita);
    CMP(fVfont_cursiva);
    CMP(fVfont_color);
    CMP(fValeatorio);
    CMP(fVmovim);
    CMP(fVcompleto);
    CMP(fVblimpiar);
    CMP(fVminmarca);
    CMP(fVmosquedan);
    CMP(fVbNS);
    CMP(fVbNC);
    CMP(fVColumnas);
    CMP_SUB(ilTextoLimpiar);
    CMP_SUB(ilTextoSi);
    CMP_SUB(ilTextoNo);
    CMP_SUB(ilTextoAviso);
    CMP_SUB(ilTextoQuedan);
    CMP_SUB(ilTextoNS);
    CMP_SUB(ilTextoNC);
    CMP_SUB(ilLineas);
    return QString();
}

QString Difiere(const TLineasSlider& a, const TLineasSlider& b)
{
    if (QString d = Difiere(static_cast<const TExpComp&>(a), b); !d.isEmpty()) return d;
    CMP(ord);
    CMP_SUB(ilTexto);
    return QString();
}

// Texts by language are lists here, so a changed end label gives a path such as
// "ilTextoMax[0].texto", while the style settings are compared as plain values.
QString Difiere(const TPropsSlider& a, const TPropsSlider& b)
{
    // Not stored: fVfontalign, fVtextfontalign, fVtextos, fVshowtextos,
    // fVtextoNS, fVtextoNC, flashvars, gretorno; fVtipo reads "basico".
    CMP(sNomVar);
    CMP(fVheightRect);
    CMP(fVcolorRect);
    CMP(fVcolorLineRect);
    CMP(fVcolorRelleno);
    CMP(fVselector);
    CMP(fVmosetiq);
    CMP(fVvini);
    CMP(fVvfin);
    CMP(fVmarks);
    CMP(fVsecLineColor);
    CMP(fVtipopasos);
    CMP(fVnumDecimals);
    CMP(fValeatorio);
    CMP(fVfont);
    CMP(fVfontColor);
    CMP(fVfontSize);
    CMP(fVfontBold);
    CMP(fVfontItalic);
    CMP(fVvishint);
    CMP_SUB(ilTextoMax);
    CMP_SUB(ilTextoMin);
    CMP_SUB(ilTextoNS);
    CMP_SUB(ilTextoNC);
    CMP(fVtextfont);
    CMP(fVtextfontColor);
    CMP(fVtextfontSize);
    CMP(fVtextfontBold);
    CMP(fVtextfontItalic);
    CMP(fVbNS);
    CMP(fVbNC);
    CMP_SUB(ilLineas);
    return QString();
}

QString Difiere(const TPropsFlashCont& a, const TPropsFlashCont& b)
{
    // Not stored: sFlashIniValue.
    CMP(sNomVar);
    CMP(sNomSwf);
    CMP(sFlashVars);
    return QString();
}

QString Difiere(const TPropsHTML5& a, const TPropsHTML5& b)
{
    CMP(sNomVar);
    CMP(sTipo);
    CMP(sParams);
    return QString();
}

// Parts held by pointer that are null on both sides count as equal, so a field without widgets
// comes down to the plain slider and carousel settings at the end.
QString DifiereWidgets(const TVariableQue& a, const TVariableQue& b)
{
    CMP_SUB(Flash);
    CMP_SUB(nRegla);
    CMP_SUB(nSuper);
    CMP_SUB(nPodium);
    CMP_SUB(nReglaCaras);
    CMP_SUB(nRank);
    CMP_SUB(nSlider);
    CMP_SUB(nFlash);
    CMP_SUB(nHTML5);
    CMP(nCarrusel);
    CMP(nSlidMosEtiSup);
    CMP(sSlidEtiSup);
    CMP(nSlidMosEscalaSup);
    CMP(nSlidMosEtiInf);
    CMP(sSlidEtiInf);
    CMP(nSlidMosEscalaInf);
    CMP(sSlidValIni);
    CMP(nSlidMostrarVal);
    return QString();
}

QString Difiere(const TIdentifMac& a, const TIdentifMac& b)
{
    CMP(sNom);
    CMP(slValores);
    return QString();
}

// The saved pages use the same comparison as the study's own pages, down to their questions, texts
// and images.
QString Difiere(const TMacroQue& a, const TMacroQue& b)
{
    // The stored pages are compared page by page (their fields by name); the
    // bounds of the stored question lists are not stored.
    CMP(nId);
    CMP(sNomMacro);
    CMP(slIdenti);
    CMP(ilGenPag);
    CMP(nGenPagAnt);
    CMP(fEjecutada);
    CMP(ilGeneradorVar);
    CMP(slGeneradorVar);
    CMP_SUB(ListPag);
    if (a.GrupoPreg.Count() != b.GrupoPreg.Count()) return QStringLiteral("GrupoPreg.Count");
    for (int i = 0; i < a.GrupoPreg.Count(); ++i) {
        const TListPreg& x = *a.GrupoPreg[i];
        const TListPreg& y = *b.GrupoPreg[i];
        // Written out here instead of using CMP_SUB, because Difiere for TListPreg also compares
        // nPregIni and nPregFin, the bounds that are not stored. The four fields share one path,
        // so "GrupoPreg[0]" names the list but not the field.
        if (x.sNombre != y.sNombre || x.Metodo != y.Metodo || x.NumPreg != y.NumPreg || x.NumFijas != y.NumFijas)
            return QStringLiteral("GrupoPreg[") + QString::number(i) + u']';
    }
    CMP_SUB(ListVarGuardadas);
    return QString();
}

QString Difiere(const TEjeMacroQue& a, const TEjeMacroQue& b)
{
    // Not stored: nGenPagUlt.
    CMP(nTipo);
    CMP(nGenId);
    CMP(nGenEje);
    CMP_SUB(ilValIdenti);
    return QString();
}

// ------------------------------------------------ item tables, flows, final
// actions, validation, entities and modules, selector, ID fields

namespace {

// These declarations must come before the SubSec templates. The functions live in an unnamed
// namespace, where argument-dependent lookup does not find them from the global types, so a
// template sees only those declared ahead of it. A new DifiereSec overload needs its line here.
QString DifiereSec(const TTXTTICod& a, const TTXTTICod& b);
QString DifiereSec(const TTXTTITextos& a, const TTXTTITextos& b);
QString DifiereSec(const TGrupoCodigos& a, const TGrupoCodigos& b);
QString DifiereSec(const TOrdenCodQue& a, const TOrdenCodQue& b);
QString DifiereSec(const TControlQue& a, const TControlQue& b);
QString DifiereSec(const TVarTabItems& a, const TVarTabItems& b);
QString DifiereSec(const TSubTablaitems& a, const TSubTablaitems& b);
QString DifiereSec(const TTablaitems& a, const TTablaitems& b);
QString DifiereSec(const TFlujo& a, const TFlujo& b);
QString DifiereSec(const TAccFinales& a, const TAccFinales& b);
QString DifiereSec(const TControlValidacionQue& a, const TControlValidacionQue& b);
// This type also has a Difiere overload, and the two follow different rules: a button's code is
// compared by its labels alone, while a field's code is compared in full. Using CMP_SUB instead of
// CMP_SEC would silently switch the rule.
QString DifiereSec(const TCodigoQue& a, const TCodigoQue& b);
QString DifiereSec(const TModulos& a, const TModulos& b);
QString DifiereSec(const TEntidad& a, const TEntidad& b);
QString DifiereSec(const TCodSelIndividuos& a, const TCodSelIndividuos& b);
QString DifiereSec(const TSelIndividuos& a, const TSelIndividuos& b);
QString DifiereSec(const TVariablesID& a, const TVariablesID& b);

// Follows the same null rules as Sub, but goes on to DifiereSec.
template <class T>
QString SubSec(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b)
{
    if (!a && !b) return QString();
    if (!a || !b) return QStringLiteral(" (falta en uno)");
    const QString d = DifiereSec(*a, *b);
    return d.isEmpty() ? d : u'.' + d;
}

// Adds the dot itself, since DifiereSec returns a bare field name. An entity with a renamed third
// module gives "ListEntidades[0].ListModulos[2].nombre".
template <class T>
QString SubSec(const TListaPropia<T>& a, const TListaPropia<T>& b)
{
    if (a.Count() != b.Count()) return QStringLiteral(".Count");
    for (int i = 0; i < a.Count(); ++i)
        if (const QString d = DifiereSec(*a[i], *b[i]); !d.isEmpty())
            return u'[' + QString::number(i) + QStringLiteral("].") + d;
    return QString();
}

// Chooses the section rules for the elements; CMP_SUB stays in use beside it for texts,
// references, jumps and conditions, which have one rule everywhere.
#define CMP_SEC(m)                                                           \
    do {                                                                     \
        if (const QString d_ = SubSec(a.m, b.m); !d_.isEmpty()) return QStringLiteral(#m) + d_; \
    } while (0)
// Compares the condition and description through Difiere. The cast to the base keeps it from
// choosing an overload for the derived type.
#define CMP_EXP()                                                                            \
    do {                                                                                     \
        if (QString d_ = Difiere(static_cast<const TExpComp&>(a), b); !d_.isEmpty()) return d_; \
    } while (0)

QString DifiereSec(const TTXTTICod& a, const TTXTTICod& b)
{
    CMP_EXP();
    CMP(DefCod);
    CMP(nFijo);
    CMP(nExcluyente);
    CMP(nOculta);
    CMP_SUB(ilTxtCods);
    return QString();
}

QString DifiereSec(const TTXTTITextos& a, const TTXTTITextos& b)
{
    CMP_EXP();
    CMP_SUB(ilTxtTextos);
    CMP_SUB(ilTxtTextosDcha);
    CMP(nFijo);
    CMP(nGrupo);
    CMP(fVariable);
    return QString();
}

QString DifiereSec(const TGrupoCodigos& a, const TGrupoCodigos& b)
{
    CMP_EXP();
    CMP(idgrupo);
    CMP(nFijo);
    CMP(Orden);
    CMP_SUB(ilTxtTitulos);
    return QString();
}

QString DifiereSec(const TOrdenCodQue& a, const TOrdenCodQue& b)
{
    CMP_EXP();
    CMP(sOrden);
    return QString();
}

// Unlike the Difiere overload for the same type, this one compares Vari, so controls of tables,
// modules and entities must keep it.
QString DifiereSec(const TControlQue& a, const TControlQue& b)
{
    CMP_EXP();
    CMP(Accion);
    CMP(fSistema);
    CMP(Vari);
    CMP_SUB(ilTxtControl);
    return QString();
}

QString DifiereSec(const TVarTabItems& a, const TVarTabItems& b)
{
    CMP(sNombre);
    CMP_SUB(ValDefs);
    return QString();
}

// The tests on Tipotabla look at a. The first of them comes before Tipotabla itself is compared,
// so two subtables of different kinds may be reported as "ilTextoControl" instead of "Tipotabla";
// they are reported in either case.
QString DifiereSec(const TSubTablaitems& a, const TSubTablaitems& b)
{
    // Not stored: slCodComp, ilGeneradores, slVarsGenera, nDistancia, id. The
    // kind's own keys are compared for that kind only.
    CMP_EXP();
    CMP(sNombre);
    CMP_SUB(ilTexto2);
    CMP_SUB(ilDescrip);
    if (a.Tipotabla == nTablaReparto || a.Tipotabla == nTablaRanking) CMP_SUB(ilTextoControl);
    CMP_SUB(ilTextoBotones);
    CMP_SUB(ilReferTic);
    CMP(Tipo);
    CMP(Tipotabla);
    CMP(fImprescindible);
    // Codes and picture sizes belong to the normal kind. For the others, a difference in them is
    // ignored.
    if (a.Tipotabla == nTablaNormal) {
        CMP_SEC(Codigos);
        CMP(Imagenes);
        CMP(tamx);
        CMP(tamy);
    }
    CMP(sNS);
    CMP(sNC);
    CMP(sValIntro);
    if (a.Tipotabla == nTablaReparto) CMP(sReparto);
    if (a.Tipotabla == nTablaRanking) CMP(sMaximo);
    if (a.Tipotabla == nTablaValoracion) CMP(sRango);
    CMP(nOrdenCods);
    CMP(nespacio);
    CMP(nMosSlider);
    CMP(nMosCombo);
    CMP(fEstandar);
    CMP(sSlidValIni);
    CMP(nSlidMostrarVal);
    CMP_SUB(ilTexExt);
    CMP_SEC(OrdenCods);
    CMP(nEstiloCol);
    CMP(sClaseCol);
    CMP_SUB(ilplaceholder);
    CMP(fBotones);
    CMP(fprohibidas);
    if (a.Tipotabla == nTablaTexto) {
        CMP(fmultilinea);
        // The number of lines counts only for a text field with several lines; fmultilinea is
        // already known to be equal.
        if (a.fmultilinea) CMP(nlineas);
    }
    CMP(nTamAlfa);
    return QString();
}

QString DifiereSec(const TTablaitems& a, const TTablaitems& b)
{
    // Not stored: slCodCompTip, slCodCompTit, slCodCompPie, ilGeneradores,
    // slVarsGenera, sClasesubti; nTablaitems is given by the question reader.
    // "transponer" and "maxdiff" keep only whether they are set.
    CMP(nTablaitems);
    CMP(sNomTabla);
    CMP_SUB(ilTextoPreg);
    CMP(PrePosX);
    CMP(PrePosY);
    CMP(PreLongX);
    CMP(PreLongY);
    CMP_SUB(ilTextoPie);
    // The footer texts have just been found equal, so both tables have a footer or neither has.
    // Without one, its position and style are not compared.
    if (!a.ilTextoPie.IsEmpty()) {
        CMP(PiePosX);
        CMP(PiePosY);
        CMP(PieLongX);
        CMP(PieLongY);
        CMP(nEstiloPie);
        CMP(sClasePie);
    }
    CMP(PorcentTxtPreg);
    CMP(PorcentTxtPie);
    CMP_SUB(ilReferTip);
    CMP_SUB(ilReferTit);
    CMP_SUB(ilReferPie);
    CMP_SEC(ilTextos);
    CMP_SUB(Saltos);
    CMP_SUB(Filtros);
    CMP_SEC(Controles);
    CMP_SUB(ilRefControles);
    CMP(Color);
    CMP(PorcentAncho);
    CMP(nInterlin);
    CMP(fScroll);
    CMP(fTabHorizontal);
    CMP(fNoOscurecer);
    CMP(Porcent);
    CMP(PorcentDerecha);
    CMP(nEstiloPre);
    CMP(nEstiloCod);
    CMP(nEstiloText);
    CMP(nEstiloVars);
    CMP(sClasePre);
    CMP(sClaseCod);
    CMP(sClaseText);
    CMP(sClaseVars);
    CMP(fBorde);
    // Color, width and type of the border are ignored when both tables have it off.
    if (a.fBorde) {
        CMP(ColorBorde);
        CMP(nAnchoBorde);
        CMP(sTipoBorde);
    }
    CMP(nOrden);
    CMP_SEC(ilSubtablas);
    CMP_SUB(ilTexExt);
    CMP_SEC(OrdenCods);
    // Groups of codes are compared only when the table has rows; ilTextos was compared above, so b
    // has the same number of them.
    if (!a.ilTextos.IsEmpty()) CMP_SEC(GrupCod);
    CMP(nMayusculas);
    CMP(fTarjeta);
    if (a.fTarjeta) {
        CMP(nTarjetaX);
        CMP(nTarjetaY);
    }
    CMP(nPosicionTexto);
    CMP(nColumnas);
    // Only the sign is compared: 0 and 3 count as equal, while -1 and 0 differ.
    if ((a.nTransponerFilas >= 0) != (b.nTransponerFilas >= 0)) return QStringLiteral("nTransponerFilas");
    if ((a.nMaxdiff >= 0) != (b.nMaxdiff >= 0)) return QStringLiteral("nMaxdiff");
    CMP_SEC(ListVarValdef);
    CMP(fRecalcular);
    CMP(fFoco);
    CMP(fPlegado);
    CMP(fHoriz);
    CMP(fRadBtn);
    CMP(fSeparar);
    CMP_SUB(ilAyuda);
    return QString();
}

// value(0) gives an empty string for an empty list, so a flow without a main field matches one
// whose first main field is empty. Main fields after the first are not compared.
QString DifiereSec(const TFlujo& a, const TFlujo& b)
{
    // Stored: the first main field and the three parallel lists; nFlujo is
    // the position on load.
    if (a.slVarPri.value(0) != b.slVarPri.value(0)) return QStringLiteral("slVarPri");
    CMP(ilCodigos);
    CMP(slVarInicio);
    CMP(slVarFin);
    return QString();
}

QString DifiereSec(const TAccFinales& a, const TAccFinales& b)
{
    CMP_EXP();
    CMP(sAccion);
    return QString();
}

QString DifiereSec(const TControlValidacionQue& a, const TControlValidacionQue& b)
{
    CMP_EXP();
    CMP(Tipo);
    CMP(Mensaje);
    CMP(sVariable);
    return QString();
}

QString DifiereSec(const TCodigoQue& a, const TCodigoQue& b)
{
    // Buttons of entities and modules store their labels only.
    CMP_SUB(ilTxtCods);
    return QString();
}

// The code buttons in sCod go through DifiereSec, so only their labels count; the conditions to
// hide and enable the module are compared as expressions.
QString DifiereSec(const TModulos& a, const TModulos& b)
{
    // Not stored: nombreant, Imagen, Tam, the code-display options, nTamText,
    // slVariables, positions and nGenerador.
    CMP(nombre);
    CMP(sVari);
    CMP_SEC(sCod);
    CMP_SUB(ilTextoPreg);
    CMP(VarIni);
    CMP(VarFin);
    CMP_SUB(CondOcultar);
    CMP_SUB(CondHabilitar);
    CMP(sClaseTexto);
    CMP(sClaseVar);
    CMP_SUB(ilReferPre);
    CMP_SUB(ilReferCod);
    CMP_SEC(Controles);
    return QString();
}

QString DifiereSec(const TEntidad& a, const TEntidad& b)
{
    // Not stored: the buttons' positions and generator numbers; the settings
    // of a button exist only with the button.
    CMP(nombre);
    // The four buttons are compared before their settings. Past this point a button set in a is
    // also set in b, so the tests below need to look at a alone.
    CMP_SEC(btnrech);
    CMP_SEC(btnapla);
    CMP_SEC(btnir);
    CMP_SEC(btnfin);
    // Settings left over from a removed button are ignored; they are compared only while the
    // button exists.
    if (a.btnrech) {
        CMP_SUB(Condrech);
        CMP_SUB(Condhabrech);
        CMP(sClaseRecha);
        CMP_SUB(SalRech);
    }
    if (a.btnapla) {
        CMP_SUB(Condapla);
        CMP_SUB(Condhabapla);
        CMP(sClaseApla);
        CMP_SUB(SalApla);
    }
    if (a.btnir) {
        CMP_SUB(Condir);
        CMP_SUB(Condhabir);
        CMP(sClaseir);
        CMP_SUB(SalIr);
    }
    if (a.btnfin) {
        CMP_SUB(CondFin);
        CMP_SUB(CondhabFin);
        CMP(sClaseFin);
        CMP_SUB(SalFin);
    }
    // The incidence codes stand outside the button blocks, so they are compared even when the
    // entity has no such button.
    CMP(incirech);
    CMP(inciapla);
    CMP(inciir);
    CMP(incifin);
    CMP_SEC(ListModulos);
    CMP_SEC(Controles);
    CMP_SUB(ilRefer);
    return QString();
}

QString DifiereSec(const TCodSelIndividuos& a, const TCodSelIndividuos& b)
{
    CMP(DefCod);
    CMP(min);
    CMP(max);
    return QString();
}

QString DifiereSec(const TSelIndividuos& a, const TSelIndividuos& b)
{
    // Not stored: sClaseSel0 and the three style IDs.
    CMP_SUB(ilTextoPreg0);
    CMP_SUB(ilTextoPreg);
    CMP_SUB(ilTextoPreg2);
    CMP_SUB(ilTextoSexo);
    CMP_SUB(ilTextoEdad);
    CMP(sSexo);
    CMP(sEdad);
    CMP(sOtra);
    // sOtra has just been found equal, so when it is empty on one side it is empty on both, and
    // its texts do not count.
    if (!a.sOtra.isEmpty()) CMP_SUB(ilTextoOtra);
    CMP(nindividuos);
    CMP_SEC(ilCodigos);
    CMP(sClasePre);
    CMP(sClaseSel);
    CMP(sClaseCab);
    CMP(fValdefSex);
    CMP(fValdefEdad);
    CMP(fValdefOtr);
    CMP(fAsig);
    CMP(fOculta);
    CMP(fHabil);
    CMP(Color);
    return QString();
}

QString DifiereSec(const TVariablesID& a, const TVariablesID& b)
{
    CMP(funcion);
    CMP(sVariable);
    CMP(factiva);
    return QString();
}

}   // namespace

// Every section goes through SubSec, so the stricter or looser rules of DifiereSec apply to its
// elements. The result starts with the section's name, as in "ListFlu[0].slVarPri".
QString DifiereSeccionesEstudio(const TEstudioQue& a, const TEstudioQue& b)
{
    CMP_SEC(ListTablasItems);
    CMP_SEC(ListFlu);
    CMP_SEC(ListAcciones);
    CMP_SEC(ListControlesValidacion);
    CMP(SVariablesValidacion);
    CMP_SEC(ListEntidades);
    CMP_SEC(nSelIndividuo);
    CMP_SEC(ilVarsID);
    return QString();
}

#undef CMP_SEC
#undef CMP_EXP

// The full rule for a code of a field. Its picture size counts only if it names a picture, so
// sizes without one may differ. The condition is checked by DifiereBloquesCodigosLogica.
QString Difiere(const TCodigoQue& a, const TCodigoQue& b)
{
    // Not compared: the condition (an item-table row does not store it; the
    // field compares it), sCodComp, mst.
    CMP(DefCod);
    CMP(nFijo);
    CMP(nExcluyente);
    CMP(nOculto);
    CMP(nOcultoNSNC);
    CMP(nGrupo);
    CMP(Imagen);
    if (!a.Imagen.isEmpty()) {
        CMP(tamx);
        CMP(tamy);
    }
    CMP(sVarAbierta);
    CMP_SUB(ilTxtCods);
    CMP(fichimg);
    return QString();
}

QString Difiere(const TGrupoCodigos& a, const TGrupoCodigos& b)
{
    if (QString d = Difiere(static_cast<const TExpComp&>(a), b); !d.isEmpty()) return d;
    CMP(idgrupo);
    CMP(nFijo);
    CMP(Orden);
    CMP_SUB(ilTxtTitulos);
    return QString();
}

QString Difiere(const TOrdenCodQue& a, const TOrdenCodQue& b)
{
    if (QString d = Difiere(static_cast<const TExpComp&>(a), b); !d.isEmpty()) return d;
    CMP(sOrden);
    return QString();
}

// Vari is left out here, so a control of a field that differs only in Vari counts as equal,
// whereas DifiereSec would report it.
QString Difiere(const TControlQue& a, const TControlQue& b)
{
    // Not compared: Vari (not stored).
    if (QString d = Difiere(static_cast<const TExpComp&>(a), b); !d.isEmpty()) return d;
    CMP(Accion);
    CMP(fSistema);
    CMP_SUB(ilTxtControl);
    return QString();
}

QString Difiere(const TRefTabQue& a, const TRefTabQue& b)
{
    // Not compared: fSistema (not stored).
    if (QString d = Difiere(static_cast<const TExpComp&>(a), b); !d.isEmpty()) return d;
    CMP(sCampoMostrar);
    CMP(sCamposAVisualizar);
    CMP(sTabla);
    CMP(sOrden);
    CMP(sCondicionSQL);
    return QString();
}

// The part of a field's comparison that covers its codes, groups, order, jumps, filters, controls,
// table references and default values. Difiere for TVariableQue calls it last, when nCuadro and
// sVarEnlaceCod are already known to be equal.
QString DifiereBloquesCodigosLogica(const TVariableQue& a, const TVariableQue& b)
{
    // Linked codes are compared through the list they share.
    if (!a.Codigos != !b.Codigos) return QStringLiteral("Codigos (falta en uno)");
    if (a.Codigos) {
        // Once this passes, both lists have the same length, which the loop below relies on when
        // it uses one index for the two.
        if (const QString d = Sub(*a.Codigos, *b.Codigos); !d.isEmpty()) return QStringLiteral("Codigos") + d;
        // The conditions are compared here because Difiere for TCodigoQue leaves them out. Inside
        // an item table they are skipped.
        if (a.nCuadro == -1)
            for (int i = 0; i < a.Codigos->Count(); ++i)
                if (a.Codigos->GetItems(i)->sCondicion != b.Codigos->GetItems(i)->sCondicion)
                    return QStringLiteral("Codigos[%1].sCondicion").arg(i);
    }
    // A field with linked codes counts as having pictures without looking at the codes; otherwise
    // one code with a picture name or file is enough.
    bool fImg = !a.sVarEnlaceCod.isEmpty();
    if (a.Codigos)
        for (const auto& c : *a.Codigos) fImg = fImg || !c->Imagen.isEmpty() || !c->fichimg.isEmpty();
    // Display settings for pictures matter only when there is a picture to show. For
    // nPosMostrarCod, -1 in a against 0 in b passes, while -1 against 1 and 2 against 0 are
    // reported.
    if (fImg) {
        CMP(ntamanyo);
        CMP(fMostrarcod);
        CMP(fMostrarzoom);
        // -1 is not written and reads back as 0.
        if (a.nPosMostrarCod >= 0 || b.nPosMostrarCod != 0) CMP(nPosMostrarCod);
        CMP(nTamMosText);
    }
    CMP_SUB(GrupCod);
    CMP_SUB(OrdenCods);
    // Like the conditions of the codes, these references are compared only for a field outside
    // item tables.
    if (a.nCuadro == -1) CMP_SUB(ilRefCod);
    CMP_SUB(Saltos);
    CMP_SUB(Filtros);
    CMP_SUB(Controles);
    CMP_SUB(RefTabs);
    CMP_SUB(ValDefs);
    CMP_SUB(ilRefTexDeVar);
    CMP_SUB(ilRefControles);
    return QString();
}
