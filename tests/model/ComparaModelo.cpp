#include "ComparaModelo.h"

#include <type_traits>

// Per-language text holders (TTXTTexto, TTXTTexExt, TAyuda …).
template <class H>
concept HolderTxt = requires(const H& h) {
    h.Texto();
    h.nIdioma;
};

template <HolderTxt H>
QString Difiere(const H& a, const H& b)
{
    if (a.nIdioma != b.nIdioma) return QStringLiteral("nIdioma");
    if (a.Texto() != b.Texto()) return QStringLiteral("texto");
    return QString();
}

namespace {

template <class T>
QString Sub(const T& a, const T& b)
{
    const QString d = Difiere(a, b);
    return d.isEmpty() ? d : u'.' + d;
}

template <class T>
QString Sub(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b)
{
    if (!a && !b) return QString();
    if (!a || !b) return QStringLiteral(" (falta en uno)");
    return Sub(*a, *b);
}

template <class T>
QString Sub(const TListaPropia<T>& a, const TListaPropia<T>& b)
{
    if (a.Count() != b.Count()) return QStringLiteral(".Count");
    for (int i = 0; i < a.Count(); ++i)
        if (const QString d = Sub(*a[i], *b[i]); !d.isEmpty()) return u'[' + QString::number(i) + u']' + d;
    return QString();
}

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

#define CMP(m)                                        \
    do {                                              \
        if (!(a.m == b.m)) return QStringLiteral(#m); \
    } while (0)
#define CMP_SUB(m)                                                        \
    do {                                                                  \
        if (const QString d_ = Sub(a.m, b.m); !d_.isEmpty()) return QStringLiteral(#m) + d_; \
    } while (0)

// The base keys of a component: position, size and class.
#define CMP_BASE() \
    CMP(PosX);     \
    CMP(PosY);     \
    CMP(LongX);    \
    CMP(LongY);    \
    CMP(sClase)

QString Difiere(const TExpComp& a, const TExpComp& b)
{
    // Not compared: sCodComp, mst (compiled again), nGrp.
    CMP(sCondicion);
    CMP(sDescrip);
    return QString();
}

QString Difiere(const TSaltoQue& a, const TSaltoQue& b)
{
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

QString Difiere(const TComp& a, const TComp& b)
{
    // Not compared: nIndexQue (not stored).
    CMP(nIndice);
    CMP(Tipo);
    return QString();
}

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
        if (a.fGrabarimg || a.fGrabarvid || a.fSubirFicheros) {
            CMP(nTamXImg);
            CMP(nTamYImg);
        }
        if (a.fGrabarimg || a.fGrabarvid) CMP(nCalidad);
    }
    if (!a.Codigos->IsEmpty()) {
        CMP(fTarjeta);
        if (a.fTarjeta) {
            CMP(nTarjetaX);
            CMP(nTarjetaY);
        }
    }
    CMP(fEstandar);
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
    return QString();
}

QString Difiere(const TPregunta& a, const TPregunta& b)
{
    // Not compared: PosX and LongX (always 0 and 100 in the file), sClase
    // (the background class is read into it), sNombre and sNomPre (named on
    // load), nListPreg (an object reference; its name is compared), nTitems
    // (numbered on load), Fuente, ListBot, ilorden.
    CMP(PosY);
    CMP(LongY);
    CMP(nPregunta);
    CMP(nPreg);
    CMP(nPag);
    CMP(color);
    CMP(fBloque);
    CMP(Bloque);
    CMP(sNomListPreg);
    CMP(fAnterior);
    CMP(fVarid);
    CMP(sFondoImagen);
    CMP(nFondoSize);
    CMP(nFondoWidth);
    CMP(nFondoHeight);
    CMP(nFondoPosition);
    CMP(nFondoRepeat);
    CMP(sClaseFondo);
    CMP_SUB(Oculta);
    CMP_SUB(ListVar);
    CMP_SUB(ListCompo);
    CMP_SUB(ListText);
    CMP_SUB(ListImg);
    CMP_SUB(ListSon);
    CMP_SUB(ListVideo);
    return QString();
}

QString Difiere(const TPagina& a, const TPagina& b)
{
    // Not compared: the base keys (a page node has none), nEle.
    CMP(sNombre);
    CMP(nPagina);
    CMP(nGeneraPag);
    CMP(fMacro);
    CMP(nIdMacro);
    CMP(nEjeMacro);
    CMP(nOrientacion);
    CMP(sEntidad);
    CMP_SUB(ListPreg);
    return QString();
}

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

QString Difiere(const TEstudioQue& a, const TEstudioQue& b)
{
    CMP_SUB(ListPag);
    CMP_SUB(idEncabezado);
    CMP_SUB(idPie);
    CMP_SUB(ListPreg);
    CMP_SUB(GrupListPreg);
    CMP_SUB(ListFiltrosEntrev);
    CMP_SUB(ListGrupCodificacion);
    // The other sections of the study follow here.
    return QString();
}

QString DifiereRegistro(const TListaPropia<TVariableQue>& a, const TListaPropia<TVariableQue>& b)
{
    if (const QString d = Sub(a, b); !d.isEmpty()) return QStringLiteral("Variables") + d;
    return QString();
}

TModeloApartado::TModeloApartado()
    : Variables(std::move(gEdicion.Variables)), pEstudio(std::move(gEdicion.pEstudio))
{
    gEdicion.Variables.Clear();
    gEdicion.IndiceVariables.Invalida();
    gEdicion.Imagenes.Clear();
    gEdicion.Sonidos.Clear();
    gEdicion.Videos.Clear();
}

TModeloApartado::~TModeloApartado() { pEstudio.reset(); }

QString DifiereDelActual(const TModeloApartado& m)
{
    if (!DameEstudio()) return QStringLiteral("(sin estudio)");
    if (QString d = Difiere(*m.pEstudio, *DameEstudio()); !d.isEmpty()) return d;
    return DifiereRegistro(m.Variables, gEdicion.Variables);
}
