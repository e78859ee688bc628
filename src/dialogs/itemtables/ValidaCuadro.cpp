/*
 * Checks what the item-table editor holds before it is accepted: the codes grid, a whole table or
 * a subtable. Each check returns a warning, and an empty one means it passed; the callers stop at
 * the first failure, so the order of the checks decides which message the user sees. The context
 * supplies the caption, the interface language and the study folder. Some checks also rewrite the
 * data they receive: code definitions are put in a uniform form and a subtable's condition is
 * upper-cased. The helpers for integers, reals, conditions and image paths are shared by all three
 * entry points.
 */
#include "dialogs/itemtables/ValidaCuadro.h"

// Before the interface texts: the compiler has a type of that name.
#include "expr/RutinasEjecucion.h"
#include "expr/TEvaluador.h"

#include "common/ArchivosSinMayusculas.h"
#include "common/FormatoRegional.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/Validadores.h"
#include "model/TExpComp.h"
#include "model/TTablaItems.h"

#include <QDir>
#include <QFileInfo>

namespace {

TAvisoCuadro Aviso(const QString& sMensaje, const QString& sTitulo)
{
    return {sMensaje, sTitulo};
}

// The values index the local arrays {NS, NC} further down, so cajaNS must stay 0 and cajaNC 1.
enum TCaja { cajaNS, cajaNC };

QString NombreCaja(TCaja c)
{
    return c == cajaNS ? Tr("No sabe") : Tr("No contesta");
}
QString MensajeEntero(TCaja c)
{
    return Tr("Valor erroneo para \"%1\"").arg(NombreCaja(c));
}
QString MensajeRango(TCaja c)
{
    return Tr("El valor de \"%1\" no puede estar en el rango de la valoración").arg(NombreCaja(c));
}
QString MensajePuntos(TCaja c)
{
    return Tr("El valor de \"%1\" no puede ser igual o inferior a los puntos a repartir").arg(NombreCaja(c));
}

bool EsVariableOMacro(const QString& s)
{
    return BuscaVariable(s) >= 0 || EsIdentificadorMacro(s);
}

// The range "low_high"; false when it has no "_" or a side is no real.
bool LeeRango(const QString& sRango, double& dMin, double& dMax)
{
    // The first "_" separates the sides: "0_10" gives 0 and 10. dMin may already be written when
    // the right side fails, so both values count only on true.
    const qsizetype p = sRango.indexOf(QLatin1Char('_'));
    if (p < 0) return false;
    return LeeRealCuadro(sRango.left(p), dMin) && LeeRealCuadro(sRango.mid(p + 1), dMax);
}

// Range, slider start value and the range checks of NS and NC (Valoración).
TAvisoCuadro ValidaValoracion(const QString& sRango, const QString& sMetodo, const QString& sValorIni,
                              const QString& sNS, const QString& sNC, bool fEnteros, const TContextoCuadro& c)
{
    double dMin = 0, dMax = 0;
    if (!LeeRango(sRango, dMin, dMax)) return Aviso(Tr("El rango especificado no es válido"), c.sCaption);
    if (sMetodo == Tr("Slider")) {
        if (dMin == -99999 || dMax == -99999) return Aviso(Tr("El rango especificado no es válido"), c.sCaption);
        if (!sValorIni.isEmpty()) {
            double d = 0;
            // Both ends of the range are allowed: for "0_10" a start value of 10 passes and 11
            // fails. An empty start value is skipped above, but one made of blanks fails here.
            if (!LeeRealCuadro(sValorIni, d) || d < dMin || d > dMax)
                return Aviso(Tr("El valor inicial introducido no es correcto"), c.sCaption);
        }
    }
    const QString sCajas[] = {sNS, sNC};
    // ValidaTabla passes true to have both boxes read as integers before either is compared with
    // the range; ValidaSubtabla has done that itself and passes false. Empty boxes pass in both
    // cases.
    if (fEnteros)
        for (TCaja k : {cajaNS, cajaNC}) {
            int n = 0;
            if (!sCajas[k].isEmpty() && !LeeEnteroCuadro(sCajas[k], n)) return Aviso(MensajeEntero(k), c.sCaption);
        }
    for (TCaja k : {cajaNS, cajaNC}) {
        if (sCajas[k].isEmpty()) continue;
        double d = 0;
        if (!LeeRealCuadro(sCajas[k], d)) {
            // Only reached by the panel, which checked the integers before.
            return Aviso(MensajeEntero(k), c.sCaption);
        }
        // NS and NC must lie outside the range, ends included, so that they can't be mistaken for
        // a score: with "1_10", 10 is refused and 11 is accepted.
        if (d >= dMin && d <= dMax) return Aviso(MensajeRango(k), c.sCaption);
    }
    return {};
}

// Unlike the Valoración check, an empty box fails here, because LeeEnteroCuadro refuses blank
// text.
TAvisoCuadro EnterosObligatorios(const QString& sNS, const QString& sNC, const TContextoCuadro& c)
{
    int n = 0;
    if (!LeeEnteroCuadro(sNS, n)) return Aviso(MensajeEntero(cajaNS), c.sCaption);
    if (!LeeEnteroCuadro(sNC, n)) return Aviso(MensajeEntero(cajaNC), c.sCaption);
    return {};
}

bool EsEnteroNoNegativo(const QString& s, int& n)
{
    return LeeEnteroCuadro(s, n) && n >= 0;
}

// The definition rewritten by field type; other texts and types unchanged.
void NormalizaDefinicion(QString& sDef, int nTipoCampo)
{
    int n = 0;
    double d = 0;
    switch (nTipoCampo) {
    case tvCatNom:
        // The limit of 8 counts the characters of the cell as typed, blanks and leading zeros
        // included. "007" becomes "7"; "-3" and "000000007" are left as they are.
        if (sDef.size() <= 8 && EsEnteroNoNegativo(sDef, n)) sDef = QString::number(n);
        break;
    case tvMul:
        if (EsEnteroNoNegativo(sDef, n)) sDef = QString::number(n);
        break;
    case tvNumMet: case tvNumOrd: case tvExpAri:
        // The number is written back with the decimal separator of the regional settings.
        if (LeeRealCuadro(sDef, d)) sDef = FormatoGeneralReal(d, FormatoRegional().DecimalSeparator);
        break;
    default: break;
    }
}

// Uses the same conditions as NormalizaDefinicion, so for the types handled there a definition
// that passes here is one that the other can rewrite. The two must change together.
bool DefinicionValida(const QString& sDef, int nTipoCampo)
{
    int n = 0;
    double d = 0;
    switch (nTipoCampo) {
    case tvCatNom: return sDef.size() <= 8 && EsEnteroNoNegativo(sDef, n);
    case tvMul: return EsEnteroNoNegativo(sDef, n);
    case tvNumMet: case tvNumOrd: case tvExpAri: return LeeRealCuadro(sDef, d);
    default: return true;
    }
}

TAvisoCuadro ValidaImagen(const TFilaCodigos& f, const TContextoCuadro& c)
{
    // An empty cell means no image and passes; a bare file name can't be found when the context
    // has no study folder.
    if (!f.sImagen.isEmpty() && RutaImagenCodigo(f.sImagen, c.sCarpetaEstudio).isEmpty())
        return Aviso(Tr("Imagen %1 no encontrada").arg(f.sImagen), c.sCaption);
    return {};
}

// Runs for every field type, so a code such as "2.5" is refused even where DefinicionValida would
// take a real.
TAvisoCuadro ValidaEnteroCodigo(const TFilaCodigos& f, const TContextoCuadro& c)
{
    int n = 0;
    if (!LeeEnteroCuadro(f.sDef, n)) return Aviso(Tr("El código de la línea %1 no es correcto.").arg(f.sNumero), c.sCaption);
    return {};
}

TAvisoCuadro ValidaCondicionCodigo(const TFilaCodigos& f, const TContextoCuadro& c)
{
    // A macro identifier is accepted without compiling it; any other text that isn't empty has to
    // compile as a condition.
    if (!f.sCondicion.isEmpty() && !EsIdentificadorMacro(f.sCondicion) &&
        !CondicionCuadroValida(f.sCondicion, c.sIdiomaInterfaz))
        return Aviso(Tr("La condición no es correcta") + QLatin1Char(' ') + f.sCondicion, TituloCuadroItems());
    return {};
}

}   // namespace

QString TituloCuadroItems()
{
    return Tr("Cuadro de items");
}

QString RutaImagenCodigo(const QString& sCelda, const QString& sCarpetaEstudio)
{
    if (sCelda.isEmpty()) return QString();
    // Backslashes become slashes so that a path typed the Windows way, such as "img\a.png", also
    // works on other platforms.
    const QString s = QString(sCelda).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A cell with a separator is used as a path of its own and isn't looked up in the study
    // folder; a relative one is resolved against the process's current directory.
    if (s.contains(QLatin1Char('/'))) {
        const QFileInfo fi(s);
        return fi.isFile() ? fi.filePath() : QString();
    }
    if (sCarpetaEstudio.isEmpty()) return QString();
    const QString sEntrada = BuscarEntradaSinMayusculas(sCarpetaEstudio, s);
    if (sEntrada.isEmpty()) return QString();
    const QFileInfo fi(QDir(sCarpetaEstudio).filePath(sEntrada));
    // A folder with the same name as the image doesn't count, as the entry must be a file.
    return fi.isFile() ? fi.filePath() : QString();
}

// Blanks around the number are ignored. Blank text leaves n untouched, while text such as "12a" or
// a number beyond the int range sets it to 0; both return false.
bool LeeEnteroCuadro(const QString& s, int& n)
{
    bool ok = false;
    const QString t = s.trimmed();
    if (t.isEmpty()) return false;
    n = t.toInt(&ok, 10);
    return ok;
}

bool LeeRealCuadro(const QString& s, double& d)
{
    if (s.trimmed().isEmpty()) return false;
    return TextoAReal(s, d);
}

// Works on a translated copy, so the caller's text keeps the operators of the interface language.
bool CondicionCuadroValida(const QString& sCondicion, const QString& sIdiomaInterfaz)
{
    // Typed conditions are compiled as they are stored: upper-cased outside double quotes.
    return EsCondicionValida(MayusculasFueraDeComillas(TraducirOperadores(sCondicion, sIdiomaInterfaz, QStringLiteral("es"))));
}

// Rewrites the definitions in place as it goes: after a failure in row 3, the code rows before it
// stay normalised.
TAvisoCuadro ValidaRejillaCodigos(std::vector<TFilaCodigos>& filas, int nTipoCampo, const TContextoCuadro& c)
{
    for (TFilaCodigos& f : filas) {
        if (f.EsCodigo()) {
            if (TAvisoCuadro a = ValidaImagen(f, c); a.Falla()) return a;
            // Done before the integer check, which therefore sees the rewritten definition.
            NormalizaDefinicion(f.sDef, nTipoCampo);
            if (TAvisoCuadro a = ValidaEnteroCodigo(f, c); a.Falla()) return a;
        }
        // Conditions are checked on rows that are not codes as well.
        if (TAvisoCuadro a = ValidaCondicionCodigo(f, c); a.Falla()) return a;
    }
    return {};
}

// The returned warning is the one that stops the table. Those appended to avisos are extra
// messages about default values, added only once all other checks have passed, and they leave the
// result a success.
TAvisoCuadro ValidaTabla(TDatosTabla& d, const TContextoCuadro& c, QList<TAvisoCuadro>* avisos)
{
    const QString sCuadro = TituloCuadroItems();
    if (d.nTipoTabla == nTablaNormal) {
        int nCodigos = 0;
        // Only rows that count as codes are added up, so a grid holding nothing but other rows is
        // reported as empty.
        for (const TFilaCodigos& f : d.codigos) nCodigos += f.EsCodigo() ? 1 : 0;
        if (nCodigos == 0) return Aviso(Tr("La rejilla de códigos se encuentra vacia."), sCuadro);
        if (nCodigos == 1) return Aviso(Tr("La rejilla de códigos requiere un mínimo de dos códigos."), sCuadro);
    }
    if ((d.nTipoTabla == nTablaNormal || d.nTipoTabla == nTablaValoracion) && d.sMetodo.isEmpty())
        return Aviso(Tr("Seleccione un método válido"), c.sCaption);
    if (d.nTipoTabla == nTablaValoracion)
        if (TAvisoCuadro a = ValidaValoracion(d.sRango, d.sMetodo, d.sValorIni, d.sNS, d.sNC, true, c); a.Falla()) return a;
    if (d.nTipoTabla == nTablaReparto) {
        if (!EsVariableOMacro(d.sPuntos)) {
            double dPuntos = 0;
            if (!LeeRealCuadro(d.sPuntos, dPuntos)) return Aviso(Tr("La cantidad a repartir no es válida"), c.sCaption);
            // Both boxes are proved to be integers first, so the two reads below can ignore their
            // result.
            if (TAvisoCuadro a = EnterosObligatorios(d.sNS, d.sNC, c); a.Falla()) return a;
            int n = 0;
            LeeEnteroCuadro(d.sNS, n);
            // NS and NC must be greater than the points: with 100 to share out, 100 is refused and
            // 101 is accepted.
            if (n <= dPuntos) return Aviso(MensajePuntos(cajaNS), c.sCaption);
            LeeEnteroCuadro(d.sNC, n);
            if (n <= dPuntos) return Aviso(MensajePuntos(cajaNC), c.sCaption);
        }
        // When the points are a variable or a macro their amount isn't known here, so this is the
        // only check that NS and NC get.
        if (TAvisoCuadro a = EnterosObligatorios(d.sNS, d.sNC, c); a.Falla()) return a;
    }
    if (d.nTipoTabla == nTablaRanking) {
        int n = 0;
        if (!LeeEnteroCuadro(d.sMaximo, n)) return Aviso(Tr("El valor máximo no es válido"), c.sCaption);
        if (TAvisoCuadro a = EnterosObligatorios(d.sNS, d.sNC, c); a.Falla()) return a;
    }
    if (d.nTipoTabla == nTablaNormal) {
        for (TFilaCodigos& f : d.codigos) {
            if (f.EsCodigo()) {
                if (TAvisoCuadro a = ValidaImagen(f, c); a.Falla()) return a;
                if (TAvisoCuadro a = ValidaEnteroCodigo(f, c); a.Falla()) return a;
                if (!DefinicionValida(f.sDef, d.nTipoCampo)) return Aviso(Tr("Definición de código incorrecta"), sCuadro);
                // Comes after every check on the definition, so the integer test and
                // DefinicionValida judge the text as typed and a refused definition keeps its
                // form.
                NormalizaDefinicion(f.sDef, d.nTipoCampo);
            }
            if (TAvisoCuadro a = ValidaCondicionCodigo(f, c); a.Falla()) return a;
        }
    }
    if (d.nTipoTabla == nTablaTexto && d.fTamanoVisible && d.nTamano == 0)
        return Aviso(Tr("Error en el tamaño del campo."), sCuadro);
    // The last entry is the grid's trailing row and is not checked: of {"A", "B", ""} only the
    // first two must have text.
    for (qsizetype i = 0; i + 1 < d.slTextosFilas.size(); ++i)
        if (d.slTextosFilas[i].isEmpty()) return Aviso(Tr("Error en el texto introducido"), sCuadro);
    if (d.fMaxdiff) {
        if (!d.fTransponer) return Aviso(Tr("Propiedad Transponer no activa"), sCuadro);
        // The trailing row is discounted, so three entries make the two rows that Maxdiff needs.
        if (d.slTextosFilas.size() - 1 != 2)
            return Aviso(Tr("La definición de filas no permite utilizar la opcion Maxdiff (2 filas)"), sCuadro);
    }
    if (d.tablaCargada && avisos) {
        for (int i = 0; i < d.tablaCargada->ListVarValdef.Count(); ++i) {
            const TVarTabItems* v = d.tablaCargada->ListVarValdef[i];
            if (BuscaVariable(v->sNombre) >= 0) continue;
            const QString s = Tr("Valor por defecto %1 de %2 ").arg(i + 1).arg(d.tablaCargada->sNomTabla) +
                              QStringLiteral(": ") + Tr("Variable inexistente");
            // One warning is added per default value, not per variable: an unknown variable with
            // three values gives the same text three times, and one without values gives none.
            for (int k = 0; k < v->ValDefs.Count(); ++k) avisos->append(Aviso(s, sCuadro));
        }
    }
    return {};
}

// Follows ValidaTabla's rules for the type-dependent fields, and adds the name, the condition and
// the intro value. Only the condition is rewritten.
TAvisoCuadro ValidaSubtabla(TDatosSubtabla& d, const TContextoCuadro& c)
{
    const QString sCuadro = TituloCuadroItems();
    // The name is tested behind an "A", so "1" is judged as "A1" and its first character follows
    // the rule for later ones. Empty text is refused separately, since the prefix would hide it.
    if (d.sNombre.isEmpty() || !EsNombreValido(QLatin1Char('A') + d.sNombre))
        return Aviso(Tr("El nombre no es correcto.") + QLatin1Char('\r') + Tr("Sólo permite letras, números y subrayados"), sCuadro);
    for (qsizetype i = 0; i < d.slNombresCopias.size(); ++i)
        if (i != d.nCopia && d.slNombresCopias[i].compare(d.sNombre, Qt::CaseInsensitive) == 0)
            return Aviso(Tr("El nombre de la subtabla ya ha sido utilizado"), sCuadro);
    if (!d.sCondicion.isEmpty()) {
        if (!CondicionCuadroValida(d.sCondicion, c.sIdiomaInterfaz))
            return Aviso(Tr("La condición no es correcta") + QLatin1Char(' ') + d.sCondicion, sCuadro);
        // Upper-cased only once it is known to be valid, so the message above quotes the text as
        // typed. Text inside double quotes keeps its case.
        d.sCondicion = MayusculasFueraDeComillas(d.sCondicion);
    }
    const QString sIntro = d.sValIntro.toUpper();
    // TIME for an hour field and DATE for a date field are keywords, accepted in any letter case;
    // other values must be valid answers for the field type.
    const bool fIntroEspecial = (d.nTipoCampo == tvHor && sIntro == QLatin1String("TIME")) ||
                                (d.nTipoCampo == tvFec && sIntro == QLatin1String("DATE"));
    if (!fIntroEspecial && !ValidaRespuestaTipo(d.sValIntro, d.nTipoCampo))
        return Aviso(Tr("Valor de Intro incorrecto"), sCuadro);
    const QString sCajas[] = {d.sNS, d.sNC};
    if (d.nTipoTabla == nTablaValoracion || d.nTipoTabla == nTablaReparto || d.nTipoTabla == nTablaRanking)
        for (TCaja k : {cajaNS, cajaNC}) {
            int n = 0;
            // Empty boxes pass at this point; Reparto with a literal amount and Ranking demand
            // them further down.
            if (!sCajas[k].isEmpty() && !LeeEnteroCuadro(sCajas[k], n)) return Aviso(MensajeEntero(k), c.sCaption);
        }
    if ((d.nTipoTabla == nTablaNormal || d.nTipoTabla == nTablaValoracion) && d.sMetodo.isEmpty())
        return Aviso(Tr("Seleccione un método válido"), c.sCaption);
    if (d.nTipoTabla == nTablaValoracion)
        if (TAvisoCuadro a = ValidaValoracion(d.sRango, d.sMetodo, d.sValorIni, d.sNS, d.sNC, false, c); a.Falla()) return a;
    if (d.nTipoTabla == nTablaReparto && !EsVariableOMacro(d.sPuntos)) {
        double dPuntos = 0;
        if (!LeeRealCuadro(d.sPuntos, dPuntos)) return Aviso(Tr("La cantidad a repartir no es válida"), c.sCaption);
        for (TCaja k : {cajaNS, cajaNC}) {
            int n = 0;
            // Each box is checked completely before the next, so a wrong NS is reported ahead of
            // any problem in NC.
            if (!LeeEnteroCuadro(sCajas[k], n)) return Aviso(MensajeEntero(k), c.sCaption);
            if (n <= dPuntos) return Aviso(MensajePuntos(k), c.sCaption);
        }
    }
    if (d.nTipoTabla == nTablaRanking) {
        int n = 0;
        if (!LeeEnteroCuadro(d.sMaximo, n)) return Aviso(Tr("El valor máximo no es válido"), c.sCaption);
        if (TAvisoCuadro a = EnterosObligatorios(d.sNS, d.sNC, c); a.Falla()) return a;
    }
    // Field type 0 means that none has been chosen. Being last, this message appears only when
    // nothing else is wrong.
    if (d.nTipoCampo == 0) return Aviso(Tr("Seleccione el tipo de variable."), sCuadro);
    return {};
}
