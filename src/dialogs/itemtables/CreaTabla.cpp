/*
 * Checks the item table held in TDatosCuadro and TEstadoCuadro, then builds it in the study with
 * its question, answer fields, row filter and code groups. CompruebaCrear runs the checks in
 * sequence and stops at the first failure; CreaTabla repeats none of them, so it belongs after a
 * successful run. The checks also write: they upper-case conditions, and TomaGenerales copies the
 * general settings into a subtable. GuardaFilas must store the rows before InsertaTabla, which
 * makes one field per stored row and subtable. Row numbers skip rows without text in both the
 * checks and the build, so the two must keep counting alike.
 */
#include "dialogs/itemtables/CreaTabla.h"

// Before the interface texts: the compiler has a type of that name.
#include "expr/RutinasEjecucion.h"
#include "expr/TEvaluador.h"

#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/EnlacesApp.h"
#include "dialogs/itemtables/RejillasCuadro.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/OrdenMacros.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/SaltosFiltros.h"
#include "editing/TamCampo.h"
#include "editing/Validadores.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <algorithm>

namespace {

// The position in this array is the number stored for a row, so the order must not change. Entries
// are compared through Tr, and FijoFila's loop bound of 4 has to follow any change in length.
const char* const aFijoFilas[] = {"No", "Fijo por abajo", "Fijo por arriba", "En su posición"};

TAvisoCuadro Aviso(const QString& sMensaje, const QString& sTitulo)
{
    return {sMensaje, sTitulo};
}

// The default -1 leaves the result without a current subtable.
TResultadoCuadro Falla(const TAvisoCuadro& a, int nCopia = -1)
{
    TResultadoCuadro r;
    r.fOk = false;
    r.aviso = a;
    r.nCopiaActual = nCopia;
    return r;
}

QString MensajeNombre()
{
    return Tr("El nombre no es correcto.") + QLatin1Char('\r') + Tr("Sólo permite letras, números y subrayados");
}

QString MensajeReservado()
{
    return Tr("El nombre de la variable está reservado y no es posible su utilización");
}

QString MensajeExiste(const QString& sNombre)
{
    return sNombre + QStringLiteral(": ") + Tr(" Ya existe");
}

QString MensajeLinea(const QString& sMensaje, const QString& sValor)
{
    return sMensaje + QLatin1Char(' ') + sValor;
}

// The valid-name and reserved-word checks of a field name.
TAvisoCuadro CompruebaNombre(const QString& sNombre)
{
    if (!EsNombreValido(sNombre)) return Aviso(MensajeNombre(), TituloCuadroItems());
    if (EsPalabraReservada(sNombre)) return Aviso(MensajeReservado(), TituloCuadroItems());
    return {};
}

}   // namespace

// An empty notice means that every condition passed. Rows without text are checked too, while
// empty conditions and macro identifiers are left as they are. On a failure, the rows before the
// bad one have already been rewritten.
TAvisoCuadro CompruebaCondicionesFilas(TDatosCuadro& d, const TContextoCuadro& c)
{
    for (TFilaCuadro& f : d.filas) {
        if (f.sCondicion.isEmpty() || EsIdentificadorMacro(f.sCondicion)) continue;
        if (!CondicionCuadroValida(f.sCondicion, c.sIdiomaInterfaz))
            return Aviso(MensajeLinea(Tr("La condición no es correcta"), f.sCondicion), TituloCuadroItems());
        // Text inside quotes keeps its case, because there it is a value to compare and not an
        // operator or a name.
        f.sCondicion = MayusculasFueraDeComillas(f.sCondicion);
    }
    return {};
}

namespace {

// An unreadable bound becomes -99999, which the slider check in CompruebaCopia takes as invalid. A
// bound typed as that very number is therefore refused as well.
bool LeeLado(const QString& s, double& d)
{
    if (!LeeRealCuadro(s, d)) {
        d = -99999;
        return false;
    }
    return true;
}

int NumCodigosCopia(const TSubTablaitems& s)
{
    return s.Codigos.Count();
}

}   // namespace

// The cell holds the translated word, so the comparison depends on the interface language in
// force.
bool TFilaCuadro::EsVariable() const
{
    return sVariable == Tr("Sí");
}

// The pointers refer to elements of d.filas and last only until rows are added, removed or the
// container goes away.
std::vector<const TFilaCuadro*> FilasConTexto(const TDatosCuadro& d)
{
    std::vector<const TFilaCuadro*> v;
    for (const TFilaCuadro& f : d.filas)
        if (f.TieneTexto()) v.push_back(&f);
    return v;
}

// An empty cell counts as 0, the same as the first entry. An unknown text gives -1, which
// GuardaFilas replaces with the value of the previous stored row.
int FijoFila(const QString& sFijo)
{
    if (sFijo.isEmpty()) return 0;
    for (int i = 0; i < 4; ++i)
        if (sFijo == Tr(aFijoFilas[i])) return i;
    return -1;
}

// Only the VAR(...) form is really checked: other text and macro identifiers are accepted as they
// come. For VAR(P1), 7 characters long, mid(4, 2) yields P1, which must be an existing variable.
// VAR() has 5 characters and is refused for having no name.
bool OrdenVarCorrecto(const QString& sOrden)
{
    if (BuscaVariable(sOrden) >= 0) return true;
    if (!sOrden.startsWith(QLatin1String("VAR(")) || EsIdentificadorMacro(sOrden)) return true;
    if (!sOrden.endsWith(QLatin1Char(')')) || sOrden.size() <= 5) return false;
    return BuscaVariable(sOrden.mid(4, sOrden.size() - 5)) >= 0;
}

// Checks what the subtable's type needs first, then its images, then its codes, and returns the
// first problem. It is not read-only, since valid code conditions are upper-cased in s. With
// fActualizar the sole difference is that the amount to share out may be a macro identifier.
TAvisoCuadro CompruebaCopia(TSubTablaitems& s, const TContextoCuadro& c, bool fActualizar)
{
    const QString sCuadro = TituloCuadroItems();
    switch (s.Tipotabla) {
    case nTablaNormal:
        if (NumCodigosCopia(s) == 0)
            return Aviso(Tr("La rejilla de códigos se encuentra vacia para la subtabla %1.").arg(s.sNombre), sCuadro);
        if (NumCodigosCopia(s) == 1)
            return Aviso(Tr("La rejilla de códigos requiere un mínimo de dos códigos para la subtabla %1.").arg(s.sNombre),
                         sCuadro);
        break;
    case nTablaValoracion: {
        // The range is split at its first underscore, so 0_10 gives the bounds 0 and 10. A missing
        // underscore or a side that is not a number fails.
        const qsizetype p = s.sRango.indexOf(QLatin1Char('_'));
        double dMin = 0, dMax = 0;
        if (p < 0 || !LeeRealCuadro(s.sRango.left(p), dMin) || !LeeRealCuadro(s.sRango.mid(p + 1), dMax))
            return Aviso(Tr("El rango especificado no es válido"), c.sCaption);
        if (s.nMosSlider == 1) {
            LeeLado(s.sRango.left(p), dMin);
            LeeLado(s.sRango.mid(p + 1), dMax);
            if (dMin == -99999 || dMax == -99999) return Aviso(Tr("El rango especificado no es válido"), c.sCaption);
            // The initial value is optional. When given, it must lie within the range with both
            // ends included: for 1_10, the values 1 and 10 pass and 0 fails.
            if (!s.sSlidValIni.isEmpty()) {
                double d = 0;
                if (!LeeRealCuadro(s.sSlidValIni, d) || d < dMin || d > dMax)
                    return Aviso(Tr("El valor inicial introducido no es correcto"), c.sCaption);
            }
        }
        break;
    }
    case nTablaReparto:
        // The amount may name a variable, whose value is not looked at here; otherwise it must be
        // a number, and decimals are not excluded.
        if (BuscaVariable(s.sReparto) < 0 && !(fActualizar && EsIdentificadorMacro(s.sReparto))) {
            double d = 0;
            if (!LeeRealCuadro(s.sReparto, d)) return Aviso(Tr("La cantidad a repartir no es válida"), c.sCaption);
        }
        break;
    case nTablaRanking:
        // Unlike the amount to share out, a typed maximum has to be a whole number, and a macro
        // identifier gets no exception.
        if (BuscaVariable(s.sMaximo) < 0) {
            int n = 0;
            if (!LeeEnteroCuadro(s.sMaximo, n)) return Aviso(Tr("El valor máximo no es válido"), c.sCaption);
        }
        break;
    default: break;
    }
    for (const QString& sImagen : s.Imagenes)
        if (!sImagen.isEmpty() && RutaImagenCodigo(sImagen, c.sCarpetaEstudio).isEmpty())
            return Aviso(Tr("Imagen %1 no encontrada").arg(sImagen), c.sCaption);
    // Codes must be whole numbers whatever the type of the subtable. Messages give the line
    // counted from 1, hence i + 1.
    for (int i = 0; i < s.Codigos.Count(); ++i) {
        TTXTTICod* k = s.Codigos[i];
        int n = 0;
        if (!LeeEnteroCuadro(k->DefCod, n))
            return Aviso(Tr("El código de la línea %1 no es correcto.").arg(i + 1), c.sCaption);
        if (k->sCondicion.isEmpty() || EsIdentificadorMacro(k->sCondicion)) continue;
        if (!CondicionCuadroValida(k->sCondicion, c.sIdiomaInterfaz))
            return Aviso(MensajeLinea(Tr("La condición no es correcta"), QString::number(i + 1)), sCuadro);
        k->sCondicion = MayusculasFueraDeComillas(k->sCondicion);
    }
    return {};
}

// Moves the general settings of the dialog into one subtable. Values are written before the intro
// value is checked, so a failure can leave the subtable partly changed. With fActualizar, settings
// that do not belong to the chosen type keep their stored value; on creation they are cleared.
TAvisoCuadro TomaGenerales(TDatosCuadro& d, TEstadoCuadro& e, const TContextoCuadro& c, bool fActualizar,
                           QList<TAvisoCuadro>& avisos)
{
    const QString sCuadro = TituloCuadroItems();
    const TGeneralesCuadro& g = d.gen;
    const int nTipoCampo = DameTipoVarNom(g.sTipoCampo);
    if (g.sTipoCampo.isEmpty() || nTipoCampo == 0) return Aviso(Tr("Seleccione el tipo de variable."), sCuadro);
    if (TAvisoCuadro a = ValidaTabla(d.tabla, c, &avisos); a.Falla()) return a;
    // The subtable being edited takes the settings; without one, the first copy does.
    TSubTablaitems* s = e.SubTablaAux();
    if (!s) s = e.Copia(0);
    if (!s) return Aviso(Tr("Seleccione el tipo de variable."), sCuadro);
    const int nTipo = g.nTipoTabla;
    s->Tipotabla = nTipo;
    s->Tipo = TTipoVar(nTipoCampo);
    s->fImprescindible = g.fImprescindible;
    s->fprohibidas = g.fProhibidas;
    // A size counts only for text tables with the size box in view. In the other cases it is reset
    // to 0, so that a size from an earlier choice does not linger.
    s->nTamAlfa = nTipo == nTablaTexto && g.fTamanoVisible ? g.nTamano : 0;
    s->fBotones = g.sMetodo == Tr("Botones") && (!fActualizar || g.fMetodoVisible);
    s->sCondicion.clear();
    s->sValIntro = g.sValIntro;
    // A normal table takes no NS or NC from the dialog: creation empties them and an update leaves
    // the stored ones.
    if (nTipo != nTablaNormal) {
        s->sNS = g.sNS;
        s->sNC = g.sNC;
    } else if (!fActualizar) {
        s->sNS.clear();
        s->sNC.clear();
    }
    const QString sIntro = g.sValIntro.toUpper();
    // The words TIME for a time field and DATE for a date field, in either case, stand in for a
    // literal value and would otherwise have to pass the check by type.
    const bool fEspecial = (nTipoCampo == tvHor && sIntro == QLatin1String("TIME")) ||
                           (nTipoCampo == tvFec && sIntro == QLatin1String("DATE"));
    if (!fEspecial && !ValidaRespuestaTipo(g.sValIntro, nTipoCampo)) return Aviso(Tr("Valor de Intro incorrecto"), sCuadro);
    // Slider and drop-down list are switched off first, with -1, because the code below only ever
    // switches them on. Without this reset the previous method would survive a change.
    s->nMosSlider = -1;
    if (!fActualizar) s->sSlidValIni.clear();
    s->nMosCombo = -1;
    s->fEstandar = false;
    // Does nothing while the method box is hidden. An empty initial value is not copied, so an
    // update keeps the one already stored.
    auto slider = [&] {
        if (!g.fMetodoVisible) return;
        if (g.sMetodo == Tr("Slider")) s->nMosSlider = 1;
        if (!g.sValorIni.isEmpty()) s->sSlidValIni = g.sValorIni;
        s->nSlidMostrarVal = g.fMostrarValor;
    };
    // Each type takes its own setting, and on creation the settings of the other types are
    // emptied, so that a type tried earlier leaves no range, maximum or amount behind.
    switch (nTipo) {
    case nTablaReparto:
        s->sReparto = g.sPuntos;
        if (!fActualizar) s->sMaximo.clear(), s->sRango.clear();
        break;
    case nTablaRanking:
        s->sMaximo = g.sMaximo;
        if (!fActualizar) s->sRango.clear(), s->sReparto.clear();
        break;
    case nTablaValoracion:
        s->sRango = g.sRango;
        if (!fActualizar) s->sMaximo.clear(), s->sReparto.clear();
        slider();
        break;
    case nTablaNormal:
        if (!fActualizar) s->sMaximo.clear(), s->sRango.clear(), s->sReparto.clear();
        s->nespacio = 100;
        slider();
        if (g.fMetodoVisible && g.sMetodo == Tr("Lista desplegable")) s->nMosCombo = 1;
        s->fEstandar = g.fStd;
        break;
    default: break;
    }
    s->nOrdenCods = g.nOrdenCods;
    // On creation a normal table stores no header here, and the control text is stored just for
    // the two types that have a total or a maximum. An update stores both for every type.
    if (nTipo != nTablaNormal || fActualizar) s->GuardaTexto2(d.nIdioma, g.sCabecera);
    if (nTipo == nTablaReparto || nTipo == nTablaRanking || fActualizar) s->GuardaTextoControl(d.nIdioma, g.sControl);
    // The text is saved for the current language, but hiding the box empties the whole list.
    if (g.fPlaceholderVisible) s->GuardaPHolder(d.nIdioma, g.sPlaceholder);
    else s->ilplaceholder.Clear();
    s->fmultilinea = g.fMultilineaVisible && g.fMultilinea;
    if (s->fmultilinea) s->nlineas = g.nLineas;
    return {};
}

// Case is ignored, so A1 and a1 count as the same name. Starting j after i avoids comparing a copy
// with itself.
bool NombresRepetidos(const TEstadoCuadro& e)
{
    for (int i = 0; i < e.NumCopias(); ++i)
        for (int j = i + 1; j < e.NumCopias(); ++j)
            if (e.Copia(i)->sNombre.compare(e.Copia(j)->sNombre, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The row text may take from 1 to 80. With fSuma, row and right texts together may reach 90 at
// most: 60 and 30 pass, 60 and 31 fail.
TAvisoCuadro CompruebaPorcentajes(const TDatosCuadro& d, const TContextoCuadro& c, bool fSuma)
{
    if (d.nPorFilas >= 81) return Aviso(Tr("El tamaño especificado es demasiado grande."), c.sCaption);
    if (d.nPorFilas <= 0) return Aviso(Tr("El tamaño especificado es demasiado pequeño."), c.sCaption);
    if (fSuma && d.nPorFilas + d.nPorDcha >= 91)
        return Aviso(Tr("El valor de los porcentajes de los textos es demasiado elevado."), c.sCaption);
    return {};
}

namespace {

// The element of that name counts as taken; a field of table nTabla is free.
bool Ocupado(const QString& sNombre, int nTabla)
{
    QString sTipo;
    const int n = BuscaElemento(sNombre, sTipo);
    if (n < 0) return false;
    // With nTabla at -1, as when creating, this exemption is off and any element found blocks the
    // name.
    if (nTabla >= 0 && sTipo == QLatin1String("var"))
        if (const TVariableQue* v = DameVariable(n); v && v->nCuadro == nTabla) return false;
    return true;
}

}   // namespace

// Looks for clashes between the names the table would create and those already in the study. The
// first pass counts elements of any kind; with fSegunda a name must belong to a variable to count.
// Subtables named in slSaltar are not looked at. The first clash or malformed name ends the check.
TAvisoCuadro CompruebaNombresFilas(TDatosCuadro& d, const TEstadoCuadro& e, int nTabla, bool fSegunda,
                                   const QStringList& slSaltar)
{
    const QString sCuadro = TituloCuadroItems();
    const int nCopias = e.NumCopias();
    int r = 0;
    for (const TFilaCuadro& f : d.filas) {
        if (!f.TieneTexto()) continue;
        // Counted after the skip, so an empty row uses up no number: texts in the first and third
        // rows become 1 and 2.
        ++r;
        if (f.EsVariable()) {
            const QString sCod = NombreCampoCodFila(d.sNombre, r);
            if (fSegunda ? (BuscaVariable(sCod) >= 0 && Ocupado(sCod, nTabla)) : Ocupado(sCod, nTabla))
                return Aviso(MensajeExiste(sCod), sCuadro);
            if (TAvisoCuadro a = CompruebaNombre(sCod); a.Falla()) return a;
        }
        for (int i = 0; i < nCopias; ++i) {
            const QString sSub = e.Copia(i)->sNombre;
            if (slSaltar.contains(sSub)) continue;
            const QString sPrefijo = PrefijoCampos(d.sNombre, sSub, nCopias);
            // With the prefix P1, the second row with text gives P1_2.
            QString n = sPrefijo + QLatin1Char('_') + QString::number(r);
            bool fTomado = false;
            if (fSegunda) {
                fTomado = BuscaVariable(n) >= 0 && Ocupado(n, nTabla);
            } else {
                QString sTipo;
                // Looks up the field name, then the bare prefix if nothing has that name, then the
                // table name if that is free too and there are several subtables. The variable n
                // ends as the last name tried, which is the one used in the message and in the
                // name check below.
                if (BuscaElemento(n, sTipo) >= 0) {
                    fTomado = Ocupado(n, nTabla);
                } else {
                    n = sPrefijo;
                    if (BuscaElemento(n, sTipo) >= 0) fTomado = Ocupado(n, nTabla);
                    else if (nCopias > 1) {
                        n = d.sNombre;
                        fTomado = Ocupado(n, nTabla);
                    }
                }
            }
            if (fTomado) return Aviso(MensajeExiste(n), sCuadro);
            if (TAvisoCuadro a = CompruebaNombre(n); a.Falla()) return a;
        }
    }
    return {};
}

// Runs from the cheap checks on the grid to those that need the settings in place. Notices that do
// not stop the creation are gathered in res.avisos and returned with a good result.
TResultadoCuadro CompruebaCrear(TDatosCuadro& d, TEstadoCuadro& e, const TContextoCuadro& c)
{
    const QString sCuadro = TituloCuadroItems();
    TResultadoCuadro res;
    if (d.nFilasRejilla < 3) return Falla(Aviso(Tr("La rejilla de textos se encuentra vacia."), sCuadro));
    QStringList slGrupos;
    for (const TFilaCuadro& f : d.filas)
        if (f.EsEntrada()) slGrupos << f.sGrupo;
    TAvisoCuadro ag;
    if (!ValidaGrupos(DameGruposFilas(slGrupos), false, c.sCaption, ag)) return Falla(ag);
    // Pending codes are saved before TomaGenerales can overwrite the type tested here. The
    // callback may be unset; if it refuses, the result fails with an empty notice.
    if (const TSubTablaitems* s = e.SubTablaAux(); s && s->Tipotabla == nTablaNormal && d.GuardaCodigos)
        if (!d.GuardaCodigos()) return Falla({});
    const int nCopiaSel = d.nFilaSubtabla - 1;
    // A single table gets its settings from the dialog at this point, whereas with fMultiple the
    // copies already carry theirs and are checked one by one further down. The gathered notices
    // are kept even when this step fails.
    if (!d.fMultiple)
        if (TAvisoCuadro a = TomaGenerales(d, e, c, false, res.avisos); a.Falla()) {
            TResultadoCuadro f = Falla(a);
            f.avisos = res.avisos;
            return f;
        }
    // The comparison is case-sensitive.
    for (int i = 0; i < NumTablasItems(); ++i)
        if (DameTablaItems(i)->sNomTabla == d.sNombre)
            return Falla(Aviso(Tr("El nombre de la tabla de items seleccionado ya existe en otra tabla de items"), sCuadro));
    if (TAvisoCuadro a = CompruebaNombresFilas(d, e, -1, false, {}); a.Falla()) return Falla(a);
    if (TAvisoCuadro a = CompruebaCondicionesFilas(d, c); a.Falla()) return Falla(a);
    if (d.sMemoPreg.isEmpty()) return Falla(Aviso(Tr("Inserte un texto para la pregunta."), sCuadro));
    if (d.fMultiple) {
        for (int i = 0; i < e.NumCopias(); ++i)
            if (TAvisoCuadro a = CompruebaCopia(*e.Copia(i), c, false); a.Falla()) return Falla(a, nCopiaSel);
        if (NombresRepetidos(e)) return Falla(Aviso(Tr("Los nombres de algunas subtablas son coincidentes"), sCuadro));
    }
    // The second pass checks the full field name of each row, also where the first one went on to
    // the prefix or the table name.
    if (TAvisoCuadro a = CompruebaNombresFilas(d, e, -1, true, {}); a.Falla()) return Falla(a);
    if (TAvisoCuadro a = CompruebaCondicionesFilas(d, c); a.Falla()) return Falla(a);
    if (TAvisoCuadro a = CompruebaPorcentajes(d, c, false); a.Falla()) return Falla(a);
    return res;
}

// Appends the rows with text to t without emptying it first, so a table being rebuilt must arrive
// with its rows already removed. With fOtrosIdiomas the texts in other languages are stored too.
void GuardaFilas(TTablaitems& t, const TDatosCuadro& d, bool fOtrosIdiomas)
{
    // Worked out over the whole grid beforehand, because every row is stored with the same flag:
    // one right text anywhere sets it for all of them.
    bool fDerecha = false;
    for (const TFilaCuadro& f : d.filas)
        if (!f.sDerecha.isEmpty()) fDerecha = true;
    const QString sInterfaz = gEnlacesApp.IdiomaInterfaz ? gEnlacesApp.IdiomaInterfaz() : IdiomaInterfazApp();
    int nFijoAnterior = 0;
    for (const TFilaCuadro& f : d.filas) {
        if (!f.TieneTexto()) continue;
        int nFijo = FijoFila(f.sFijo);
        // An unrecognised position repeats that of the previous row with text, or 0 for the first
        // one.
        if (nFijo < 0) nFijo = nFijoAnterior;
        nFijoAnterior = nFijo;
        int nGrupo = 0;
        // An unreadable group means no group, and InsertaTabla drops 0 when it creates the groups.
        if (!LeeEnteroCuadro(f.sGrupo, nGrupo)) nGrupo = 0;
        // Conditions are typed with the operators of the interface language and stored with the
        // Spanish ones, the form CondicionFiltroFilas builds on.
        NuevoTextoTI(&t, f.sTexto, f.sDerecha, TraducirOperadores(f.sCondicion, sInterfaz, QStringLiteral("es")),
                     d.nIdioma, nFijo, fDerecha, nGrupo, f.EsVariable());
        if (!fOtrosIdiomas) continue;
        // This relies on NuevoTextoTI having just appended the row at the end of the list.
        TTXTTITextos* x = t.ilTextos.Last();
        for (qsizetype k = 0; k < f.izquierdas.size(); ++k) {
            x->GuardaTextoTI(f.izquierdas[k].first, f.izquierdas[k].second);
            // Left and right texts are paired by position. An empty left text makes its right text
            // be skipped, and a shorter right list is allowed.
            if (f.izquierdas[k].second.isEmpty() || k >= f.derechas.size()) continue;
            x->GuardaDerechaTI(f.derechas[k].first, f.derechas[k].second);
        }
    }
}

namespace {

QString ComoHtml(QString s)
{
    // The pair goes first; replacing the lone line feed before it would leave a stray carriage
    // return ahead of each break.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("<br />"));
    s.replace(QLatin1Char('\n'), QStringLiteral("<br />"));
    return s;
}

}   // namespace

// Returns null, with sUltimaVar untouched, when no table can be obtained. Otherwise sUltimaVar is
// the last row field built, or empty if InsertaTabla found no question to hold the table.
TTablaitems* CreaTabla(TDatosCuadro& d, TEstadoCuadro& e, QString& sUltimaVar)
{
    TTablaitems* t = NuevaTablaItems();
    if (!t) return nullptr;
    t->sNomTabla = d.sNombre;
    t->nMayusculas = d.nMayusculas;
    t->nOrden = d.nOrden;
    // The table gets copies, so that it does not share its subtables with the editing state.
    for (const auto& s : e.ilSubtablasAux) t->ilSubtablas.Add(CopiaSubtabla(*s));
    t->GuardaTextoPreg(d.nIdioma, ComoHtml(d.sMemoPreg));
    if (!d.sMemoPie.isEmpty()) t->GuardaTextoPie(d.nIdioma, ComoHtml(d.sMemoPie));
    t->GuardaTexExt(d.nIdioma, d.sTexExt);
    t->PorcentTxtPreg = d.nPorEncab;
    t->PorcentTxtPie = d.nPorPie;
    t->Porcent = d.nPorFilas;
    t->PorcentDerecha = d.nPorDcha;
    t->PorcentAncho = d.nAncho;
    GuardaFilas(*t, d, false);
    // Has to come last, since the fields are made from the subtables, rows and texts stored above.
    sUltimaVar = InsertaTabla(*t, true, -1, d);
    return t;
}

// Builds the label from the inside out: left Precio, right Alto, group G, subtable S and table T
// give T | S | G: Precio | Alto. A right text equal to the left one is not repeated. Markup is
// removed before each side is cut to 254 characters, so tags do not use up the space; the whole is
// cut to 1024.
QString EtiquetaCampo(const TPartesEtiqueta& p, bool fQuitaHtml)
{
    auto limpio = [&](const QString& s) { return fQuitaHtml ? ExtraerTextoHtml(s) : s; };
    QString l = limpio(p.sIzquierda).left(254);
    const QString r = limpio(p.sDerecha).left(254);
    if (!r.isEmpty() && r != l) l += QStringLiteral(" | ") + r;
    if (!p.sTituloGrupo.isEmpty()) l = limpio(p.sTituloGrupo) + QStringLiteral(": ") + l;
    if (!p.sExtraSubtabla.isEmpty()) l = p.sExtraSubtabla + QStringLiteral(" | ") + l;
    if (!p.sExtraTabla.isEmpty()) l = p.sExtraTabla + QStringLiteral(" | ") + l;
    return l.left(1024);
}

// Sets the field's valid values and its size according to the subtable type. pFila1 matters for
// normal tables: the first row calculates the size from its codes and later rows copy it, as they
// have no codes of their own yet.
void ValoresCampo(TVariableQue& v, const TSubTablaitems& s, const TVariableQue* pFila1)
{
    auto calcula = [&] { v.nTamCamGra = CalculaTamCamGra(-1, v.nLon1, v.nLon2, &v); };
    auto copia = [&](const TVariableQue& o) {
        v.nTamCamGra = o.nTamCamGra;
        v.nLon1 = o.nLon1;
        v.nLon2 = o.nLon2;
    };
    switch (s.Tipotabla) {
    case nTablaNormal:
        if (!pFila1 || pFila1 == &v) calcula();
        else copia(*pFila1);
        break;
    case nTablaValoracion:
        v.sValores = s.sRango;
        // NS and NC are added just when present: the range 1_10 with 98 and 99 gives 1_10;98;99.
        if (!s.sNS.isEmpty()) v.sValores += QLatin1Char(';') + s.sNS;
        if (!s.sNC.isEmpty()) v.sValores += QLatin1Char(';') + s.sNC;
        calcula();
        break;
    case nTablaReparto: {
        int n = 0;
        // When the amount is a variable, the field takes that variable's size. A whole number such
        // as 100 gives values starting with 0_100 and a calculated size. Anything else leaves the
        // field as it was.
        if (const TVariableQue* o = DameVariable(BuscaVariable(s.sReparto))) {
            copia(*o);
        } else if (LeeEnteroCuadro(s.sReparto, n) && n != -9999) {
            v.sValores = QStringLiteral("0_") + s.sReparto + QLatin1Char(';') + s.sNS + QLatin1Char(';') + s.sNC;
            calcula();
        }
        break;
    }
    case nTablaRanking:
        // The variable is tried first, as its name could not be used as the upper end of a range.
        if (const TVariableQue* o = DameVariable(BuscaVariable(s.sMaximo))) {
            copia(*o);
        } else {
            v.sValores = QStringLiteral("0_") + s.sMaximo + QLatin1Char(';') + s.sNS + QLatin1Char(';') + s.sNC;
            calcula();
        }
        break;
    case nTablaTexto:
        if (v.Tipo == tvAlf) {
            v.nTamCamGra = s.nTamAlfa;
            v.nLon1 = s.nTamAlfa;
        }
        break;
    default: break;
    }
}

// Gives the condition under which no row is left to show. One row without a condition is always
// shown, so the result is then empty, meaning no filter. The conditions A, B and A give NO ((A) O
// (B)), with repeats dropped and each one in parentheses to keep its own operators together.
QString CondicionFiltroFilas(const QStringList& slCondiciones)
{
    QStringList sl;
    for (const QString& s : slCondiciones) {
        const QString t = s.trimmed();
        if (t.isEmpty()) return QString();
        if (!sl.contains(t)) sl << t;
    }
    if (sl.isEmpty()) return QString();
    QStringList partes;
    for (const QString& s : sl) partes << QLatin1Char('(') + s + QLatin1Char(')');
    return QStringLiteral("NO (") + partes.join(QStringLiteral(" O ")) + QLatin1Char(')');
}

namespace {

// The table number is what ties the question to the table. With fPosicion false the question keeps
// the place it had; with true it fills the area from 0 to 100.
void HazPreguntaTabla(TPregunta& q, const TTablaitems& t, bool fPosicion)
{
    q.Bloque = 1;
    q.fBloque = false;
    q.nTitems = t.nTablaitems;
    if (!fPosicion) return;
    q.PosX = 0;
    q.PosY = 0;
    q.LongX = 100;
    q.LongY = 100;
}

// Needs an open study, which InsertaTabla makes sure of before getting here.
QString NombrePreguntaNueva()
{
    return Tr("Pregunta ") + QString::number(DameEstudio()->nPre + 1);
}

// Page nPag takes the table: a new question when it has none, its only
// question when that one is empty; false otherwise.
bool PonEnPagina(int nPag, TTablaitems& t, TPregunta*& q)
{
    const int n = NumPreguntas(nPag);
    if (n == 0) {
        NuevaPreguntaTabla(nPag, t);
        q = DamePregunta(nPag, NumPreguntas(nPag));
        return q != nullptr;
    }
    TPregunta* u = DamePregunta(nPag, 1);
    if (n == 1 && u && u->ListCompo.Numcomp() == 0) {
        // An empty question is reused where it stands, hence no new position.
        HazPreguntaTabla(*u, t, false);
        q = u;
        return true;
    }
    return false;
}

// Groups are numbered from 1, so group 2 is read at index 1. Zero or a number past the end gives
// an empty title.
QString TituloGrupo(const TTablaitems& t, int nGrupo, int nIdioma)
{
    if (nGrupo <= 0 || nGrupo > t.GrupCod.Count()) return QString();
    return t.GrupCod[nGrupo - 1]->RetornaTitulo(nIdioma);
}

QList<int> IdiomasEstudio()
{
    QList<int> l;
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas) l.append(i->nIdioma);
    return l;
}

// Subtables and fields number the code order differently, so the value has to be converted and not
// copied: 1 becomes 2, 2 becomes 3, and the rest 0.
int OrdenDeCodigos(int nOrdenCods)
{
    return nOrdenCods == 1 ? 2 : nOrdenCods == 2 ? 3 : 0;
}

}   // namespace

// Questions are numbered from 1 and the new one is taken to be the last, so the count is its
// number.
void NuevaPreguntaTabla(int nPag, TTablaitems& t)
{
    NuevaPregunta(nPag, NombrePreguntaNueva());
    if (TPregunta* q = DamePregunta(nPag, NumPreguntas(nPag))) HazPreguntaTabla(*q, t, true);
}

// Builds the fields of t and places them in its question. With fNueva it finds or creates that
// question; without it, the table must already have one. The subtables and rows come from t, while
// d supplies the page, language, visual settings and groups. Returns an empty name, with no field
// built, if there is no study or no question.
QString InsertaTabla(TTablaitems& t, bool fNueva, int nFlujo, const TDatosCuadro& d)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return QString();
    TPregunta* q = nullptr;
    if (fNueva) {
        // A page outside the study becomes -1, which leads straight to a new page.
        const int nPagina = d.nPagina >= 1 && d.nPagina <= NumPaginas() ? d.nPagina : -1;
        // If the chosen page is occupied, the last page is tried before a new one is added below.
        if (nPagina != -1 && !PonEnPagina(nPagina, t, q)) PonEnPagina(NumPaginas(), t, q);
        if (!q) {
            AnyadePagina(Tr("Pantalla ") + QString::number(NumPaginas() + 1));
            const int nPag = NumPaginas();
            NuevaPreguntaTabla(nPag, t);
            q = DamePregunta(nPag, NumPreguntas(nPag));
            if (TPagina* p = DamePagina(nPag)) RegistraPaginaEjeMacros(p->nGeneraPag);
        }
    } else {
        q = DamePreguntaTablaItems(&t);
        if (q) {
            q->Bloque = 1;
            q->fBloque = false;
        }
    }
    if (!q) return QString();
    // The question's place, as the pages hold it (a loaded study may not
    // have numbered its questions yet).
    int nPag = q->nPag, nPreg = q->nPreg;
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int i = 1; i <= NumPreguntas(p); ++i)
            if (DamePregunta(p, i) == q) {
                nPag = p;
                nPreg = i;
            }

    const TVisualCuadro& vis = d.vis;
    const bool fUna = t.ilSubtablas.Count() == 1;
    t.Color = vis.Color;
    t.nInterlin = vis.nInterlin;
    t.fScroll = vis.fScroll;
    t.fNoOscurecer = vis.fNoOscurecer;
    t.ColorBorde = vis.ColorBorde;
    t.fBorde = vis.fBorde;
    t.fTarjeta = vis.fTarjeta;
    // These options apply to a table with a single subtable; with several they are turned off even
    // if the dialog has them set.
    const bool fRWD = vis.fRWDVisible && fUna;
    t.fPlegado = fRWD && vis.fPlegado;
    t.fHoriz = fRWD && vis.fHoriz;
    t.fRadBtn = fRWD && vis.fRadBtn;
    t.fSeparar = fRWD && vis.fSeparar;
    if (fUna) {
        t.nPosicionTexto = vis.nPosicionTexto;
        t.nColumnas = vis.nColumnas;
        t.fTabHorizontal = false;
    } else {
        t.nPosicionTexto = 0;
        t.nColumnas = 1;
        t.fTabHorizontal = vis.fTabHorizontal;
    }
    t.nTransponerFilas = -1;
    // Transposing makes sense with one subtable shown as buttons; in the other cases the -1 set
    // above stands.
    if (fUna && (vis.sMetodo == Tr("Botones de radio") || vis.sMetodo == Tr("Botones de check") ||
                 vis.sMetodo == Tr("Botones"))) {
        t.nTransponerFilas = vis.fTransponer ? 1 : -1;
        if (vis.fMaxdiff) t.nMaxdiff = 1;
    }
    t.nAnchoBorde = vis.nAnchoBorde;
    t.sTipoBorde = vis.sTipoBorde;
    t.sClasePre = vis.sClasePre;
    t.sClaseText = vis.sClaseText;
    t.sClaseCod = vis.sClaseCod;
    t.sClaseVars = vis.sClaseVars;
    t.sClasePie = vis.sClasePie;

    const int nId = d.nIdioma;
    const QList<int> idiomas = IdiomasEstudio();
    const int nFilas = t.ilTextos.Count();
    QString sUltimaVar;
    // Markup is removed from the label in the current language, while labels in the other
    // languages keep it.
    auto etiqueta = [&](const TTXTTITextos& x, const TSubTablaitems& s, int nIdioma, bool fActual) {
        TPartesEtiqueta p{x.RetornaTextoTI(nIdioma), x.RetornaDerechaTI(nIdioma), TituloGrupo(t, x.nGrupo, nIdioma),
                          s.RetornaTexExt(nIdioma), t.RetornaTexExt(nIdioma)};
        return EtiquetaCampo(p, fActual);
    };
    // Fields are created subtable by subtable and, within each, row by row, so the name returned
    // is that of the last row of the last subtable.
    for (int i = 0; i < t.ilSubtablas.Count(); ++i) {
        const TSubTablaitems& s = *t.ilSubtablas[i];
        TVariableQue* pFila1 = nullptr;
        QString sFila1;
        for (int r = 1; r <= nFilas; ++r) {
            const TTXTTITextos& x = *t.ilTextos[r - 1];
            const QString sEtiqueta = etiqueta(x, s, nId, true);
            // The extra text field belongs to the row and not to a subtable, so it is made during
            // the first subtable alone. It goes in just before the row's own field and is never
            // required.
            if (i == 0 && x.fVariable) {
                const int n = NuevaVariable(NombreCampoCodFila(t.sNomTabla, r), tvAlf, true);
                if (TVariableQue* c = DameVariable(n)) {
                    AnyadeVariablePreg(nPag, nPreg, n);
                    c->nCuadro = t.nTablaitems;
                    c->nEstilo = t.nEstiloVars;
                    c->nFlujo = nFlujo;
                    c->sValIntro.clear();
                    c->fNecesarea = false;
                    c->GuardaTexExt(nId, sEtiqueta + QStringLiteral(" ..."));
                }
            }
            const int n = NuevaVariable(NombreCampoFila(t.sNomTabla, s.sNombre, t.ilSubtablas.Count(), r), s.Tipo, true);
            TVariableQue* v = DameVariable(n);
            // A field that cannot be created is skipped and the rest of the table goes on.
            if (!v) continue;
            AnyadeVariablePreg(nPag, nPreg, n);
            // The field is found again by name once it is in the question, so the lines below do
            // not depend on the pointer obtained before that call.
            v = DameVariable(BuscaVariable(v->sNomVar));
            sUltimaVar = v->sNomVar;
            v->Orden = OrdenDeCodigos(s.nOrdenCods);
            // For these two types NS and NC are kept on the field of the last row.
            if ((s.Tipotabla == nTablaReparto || s.Tipotabla == nTablaRanking) && r == nFilas) {
                v->sNS = s.sNS;
                v->sNC = s.sNC;
            }
            // Codes are created once, on the first row; the loop after the rows copies them to the
            // others.
            if (s.Tipotabla == nTablaNormal && r == 1) {
                for (int k = 0; k < s.Codigos.Count(); ++k) {
                    const TTXTTICod& c = *s.Codigos[k];
                    QString sValor = c.DefCod;
                    // Codes of an alphanumeric field are stored as quoted text, so 1 becomes "1".
                    // A code that already begins with a quote is left alone.
                    if (v->Tipo == tvAlf && !sValor.startsWith(QLatin1Char('"'))) sValor = QLatin1Char('"') + sValor + QLatin1Char('"');
                    NuevoCodigo(n, c.RetornaCodigoTI(nId), sValor, c.sCondicion, c.nFijo, c.nExcluyente, QString(), 0, 0,
                                QString(), 0, c.nOculta, nullptr, 0, v);
                    // The code was added with its text in the current language, and the texts in
                    // the others go onto that same last code.
                    if (v->Codigos && v->Codigos->Count() > 0) {
                        TCodigoQue* nuevo = v->Codigos->Last();
                        for (int nIdioma : idiomas)
                            if (nIdioma != nId) nuevo->GuardaCodigo(nIdioma, c.RetornaCodigoTI(nIdioma));
                    }
                }
            }
            if (s.Tipotabla == nTablaNormal) {
                v->Metodo = 1;
                v->SubMetodo = 1;
                // Slider and drop-down list replace the default method set above; if both were on,
                // the list would win, being tested last.
                if (s.nMosSlider == 1) v->Metodo = 0;
                if (s.nMosCombo == 1) v->Metodo = 2;
                if (s.fEstandar) v->fEstandar = true;
            } else {
                v->Metodo = 0;
                v->SubMetodo = 0;
            }
            v->GuardaTexExt(nId, sEtiqueta);
            for (int nIdioma : idiomas)
                if (nIdioma != nId) v->GuardaTexExt(nIdioma, etiqueta(x, s, nIdioma, false));
            v->sValIntro = s.sValIntro;
            v->PosX = 25;
            // Rows are 6 apart and 5 high, so row 3 runs from 18 to 23 and a gap of 1 separates it
            // from the next.
            v->PosY = 6 * r;
            v->LongX = 75;
            v->LongY = 5;
            // Set before ValoresCampo, which recognises the first row by comparing this pointer
            // with its own field.
            if (r == 1) {
                pFila1 = v;
                sFila1 = v->sNomVar;
            }
            ValoresCampo(*v, s, s.Tipotabla == nTablaNormal ? pFila1 : nullptr);
            // A ranking field is never required, even when the subtable is marked so.
            v->fNecesarea = s.fImprescindible && s.Tipotabla != nTablaRanking;
            v->fprohibidas = s.fprohibidas;
            v->nCuadro = t.nTablaitems;
            v->nEstilo = t.nEstiloVars;
        }
        // Waits until all rows are done, when the first field has its codes and the others exist.
        // Each later field also notes the first one as the source of its codes.
        if (s.Tipotabla == nTablaNormal && !sFila1.isEmpty())
            for (int r = 2; r <= nFilas; ++r) {
                const QString sCampo = NombreCampoFila(t.sNomTabla, s.sNombre, t.ilSubtablas.Count(), r);
                CopiaCodigos(sCampo, sFila1, false);
                if (TVariableQue* v = DameVariable(BuscaVariable(sCampo))) v->sVarEnlaceCod = sFila1;
            }
    }

    // The automatic row filter.
    const QString sDescFiltro = Tr("Filtro por condiciones en filas");
    // Removes the filter left by an earlier build, which would otherwise pile up, and spares those
    // not marked as system. Going backwards keeps the remaining indexes valid after a deletion.
    for (int i = t.Filtros.Count() - 1; i >= 0; --i)
        if (t.Filtros[i]->fSistema && t.Filtros[i]->sDescrip == sDescFiltro) t.Filtros.Delete(i);
    QStringList slCond;
    for (const auto& x : t.ilTextos) slCond << x->sCondicion;
    const QString sFiltro = CondicionFiltroFilas(slCond);
    if (!sFiltro.isEmpty()) {
        NuevoFiltro(t.nTablaitems, QStringLiteral("?"), sFiltro, sDescFiltro, QStringLiteral("tab"), -1);
        // The new filter is the last one. The system mark is what lets the loop above find it on
        // the next build.
        PonSistemaFiltro(t.nTablaitems, t.Filtros.Count() - 1, QStringLiteral("tab"), true);
    }

    // Code groups, from the rows grid.
    QStringList slGrupos;
    for (const TFilaCuadro& f : d.filas)
        if (f.EsEntrada()) slGrupos << f.sGrupo;
    QList<int> grupos = DameGruposFilas(slGrupos);
    // Group 0 stands for rows without a group and needs no entry.
    grupos.removeAll(0);
    for (int g : grupos)
        if (!ExisteGrupoCodigosTabla(t.nTablaitems, g)) NuevoGrupoCodigosTabla(t.nTablaitems, QString(), g, 0, 0, QString());
    // Drops surplus groups from the end until no more remain than the rows use: with 4 stored and
    // 2 used, indexes 3 and 2 go.
    for (int i = NumGruposCodigosTabla(t.nTablaitems) - 1; i >= int(grupos.size()); --i)
        BorraGrupoCodigosTabla(t.nTablaitems, i);

    // Done at the end, so that the tree is rebuilt from the finished table. Both callbacks are
    // optional and are skipped when no interface has set them.
    e->fModificado = true;
    if (gEnlacesApp.CrearArbol) gEnlacesApp.CrearArbol(true, true);
    if (gEnlacesApp.LabSincronizarClick) gEnlacesApp.LabSincronizarClick();
    return sUltimaVar;
}
