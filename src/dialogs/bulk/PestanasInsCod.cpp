/*
 * Decides which fields of the study each tab shows and fills the tabs' grids and pairs of lists in
 * a single pass over the registry. Each grid is first emptied and given its header from the shape
 * of its tab, then gets rows for the fields that ElegibleInsCod lets in, and is closed with its
 * trailing row at the end. The tab number ties everything together: it indexes the eligibility
 * table, the captions and the grids and lists passed in, so all must keep the same order. A tab
 * with neither grid nor list is skipped. The load is not purely a read, because translating a
 * method can change SubMetodo on the field.
 */
#include "dialogs/bulk/PestanasInsCod.h"

#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "editing/Nombres.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "dialogs/bulk/MetodosVariable.h"

#include <QHash>
#include <QSet>

namespace {

// ---- The words of the filters ----

bool ItemTabla(const TVariableQue& v) { return v.nCuadro != -1; }
// Narrower than EnPagina, which names the methods it leaves out: 8 and 11 to 13 pass there but not
// here.
bool MetodoLiso(const TVariableQue& v) { return v.Metodo < 5 || v.Metodo == 16; }
bool ParteWidget(const TVariableQue& v)
{
    return !v.sRegla.isEmpty() || !v.sSuper.isEmpty() || !v.sPodium.isEmpty() || !v.sRank.isEmpty() ||
           !v.sSlider.isEmpty();
}
// The names run crosswise: a field is Abierta when its sVarSemiabierta is filled, and Semiabierta
// when its sVarAbiertas is. The ungroup tab wants the second kind and several other tabs refuse
// both, so swapping the tests would change many tabs.
bool Abierta(const TVariableQue& v) { return !v.sVarSemiabierta.isEmpty(); }
bool Semiabierta(const TVariableQue& v) { return !v.sVarAbiertas.isEmpty(); }
bool Enlazada(const TVariableQue& v) { return !v.sVarEnlaceCod.isEmpty(); }
// Either the condition object or the plain flag is enough. A field with the flag alone has no
// condition to show, which the hidden tab's grid allows for.
bool Oculta(const TVariableQue& v) { return v.Oculta || v.fOculta; }

// Images, names, extra texts, positions and methods.
bool Visual(const TVariableQue& v) { return !ItemTabla(v) && MetodoLiso(v) && !ParteWidget(v) && !v.fVarID; }
// Essential, cards (fields that are no table rows) and ungroup.
bool EnPagina(const TVariableQue& v)
{
    switch (v.Metodo) {
    case 5: case 6: case 7: case 9: case 10: case 14: case 15: return false;
    default: return !ParteWidget(v) && !v.fVarID;
    }
}

// Which fields a tab considers before its filter.
enum class TAmbito {
    Desde13,    // registry numbers 13 to the last
    PorNombre,  // all but the names of the 13 system fields, compared exactly
    EnPagina,   // all but the system names (EsVariableSistema) and fields on no page
    Todas
};

// filtro is a plain function pointer, so the lambdas of the table cannot capture anything and see
// the field only. A test that needs the registry number belongs in TAmbito.
struct TElegibilidad {
    TAmbito ambito;
    bool (*filtro)(const TVariableQue&);
};

// Read by tab number, so the entries must follow the order of the tab constants. The array size
// stops an extra entry but not a missing one, which would leave a null filtro for ElegibleInsCod
// to call.
const TElegibilidad aElegibilidad[nPestanasInsCod] = {
    // codes
    {TAmbito::Desde13,
     [](const TVariableQue& v) { return !ItemTabla(v) && !Enlazada(v) && !Abierta(v) && !Semiabierta(v) && !v.fVarID; }},
    // code groups
    {TAmbito::Desde13,
     [](const TVariableQue& v) {
         return !Enlazada(v) && !Abierta(v) && !Semiabierta(v) && Visual(v) && v.GrupCod.Count() > 0;
     }},
    {TAmbito::Desde13, Visual},   // images
    {TAmbito::Desde13, Visual},   // names
    {TAmbito::Desde13, Visual},   // extra texts
    // permitted values
    {TAmbito::Desde13, [](const TVariableQue& v) { return Visual(v) && !Abierta(v) && !Semiabierta(v); }},
    {TAmbito::Desde13, Visual},   // positions
    // essential
    {TAmbito::EnPagina, [](const TVariableQue& v) { return !ItemTabla(v) && EnPagina(v); }},
    {TAmbito::Desde13, Visual},   // methods
    // styles
    {TAmbito::Desde13, [](const TVariableQue& v) { return !Oculta(v) && !ItemTabla(v) && !v.fVarID; }},
    // numbering
    {TAmbito::PorNombre,
     [](const TVariableQue& v) { return !ItemTabla(v) && MetodoLiso(v) && !ParteWidget(v) && !Abierta(v) && !v.fVarID; }},
    // code links
    {TAmbito::Desde13, [](const TVariableQue& v) { return !ItemTabla(v) && MetodoLiso(v) && !v.fVarID; }},
    // ungroup
    {TAmbito::EnPagina, [](const TVariableQue& v) { return !ItemTabla(v) && EnPagina(v) && Semiabierta(v); }},
    // hidden, enabled
    {TAmbito::PorNombre,
     [](const TVariableQue& v) { return !ItemTabla(v) && MetodoLiso(v) && !ParteWidget(v) && !Abierta(v) && !v.fVarID; }},
    {TAmbito::PorNombre,
     [](const TVariableQue& v) { return !ItemTabla(v) && MetodoLiso(v) && !ParteWidget(v) && !Abierta(v) && !v.fVarID; }},
    // cards: a table row stands for its table
    {TAmbito::EnPagina, [](const TVariableQue& v) { return ItemTabla(v) || EnPagina(v); }},
    // recalculation
    {TAmbito::Desde13,
     [](const TVariableQue& v) {
         // Metodo <= 4 is used instead of MetodoLiso because the latter also lets method 16 in.
         // The field must have at least one ValDefs entry as well.
         return !ItemTabla(v) && v.Metodo <= 4 && !ParteWidget(v) && !Abierta(v) && !Semiabierta(v) && !v.fVarID &&
                v.ValDefs.Count() > 0 && !v.sNomVar.startsWith(QLatin1String("SIND_"));
     }},
    // focus
    {TAmbito::PorNombre,
     [](const TVariableQue& v) { return !ItemTabla(v) && MetodoLiso(v) && !ParteWidget(v) && !Abierta(v) && !v.fVarID; }},
    // sensitive data
    {TAmbito::Todas, [](const TVariableQue&) { return true; }},
    // alphanumeric sizes
    {TAmbito::Desde13, [](const TVariableQue& v) { return Visual(v) && v.Tipo == tvAlf; }},
};

bool NombreSistemaExacto(const QString& s)
{
    for (const char* n : aNombresVariablesSistema)
        if (s == QLatin1String(n)) return true;
    return false;
}

const char* const aCaptions[nPestanasInsCod] = {
    "Inserción de códigos", "Grupos de códigos", "Imágenes", "Nombres variables", "Textos extra",
    "Valores permitidos / Intro", "Posición de las variables", "Imprescindibles", "Tipos y métodos", "Estilos",
    "Mostrar numeración", "Enlaces a códigos", "Desagrupar", "Ocultas", "Hábiles", "Tarjetas",
    "Recalcular valores", "Desactivar foco", "Datos sensibles", "Tamaño alfanuméricas",
};

const char* const aFijo[] = {"No", "Fijo por abajo", "Fijo por arriba", "En su posición"};
const char* const aOrden[] = {"Normal", "Rotatoria", "Aleatoria"};
const char* const aPosMostrar[] = {"Derecha", "Izquierda", "Arriba", "Abajo"};

template <size_t N>
QString TextoDe(const char* const (&a)[N], int i)
{
    // A value outside the table gives an empty cell instead of a read past its end: with aOrden, 2
    // gives "Aleatoria" and 3 gives nothing.
    return i >= 0 && i < int(N) ? Tr(a[i]) : QString();
}

// Rows appended to a grid's store below its header.
class TFilas {
public:
    // A null store makes an inactive object; otherwise the grid is emptied at once and left with
    // its header. Nueva and Pon do not test the pointer, so they may be called only on an active
    // object.
    TFilas(TCeldasGrid* c, int nPestana) : c(c), nPestana(nPestana)
    {
        if (c) PrepararRejillaInsCod(nPestana, *c);
    }
    bool Activa() const { return c != nullptr; }
    // A new numbered row; its number.
    int Nueva()
    {
        // The header is row 0, so the old row count is both the index of the new row and its
        // number: the first field's row finds a count of 1 and becomes row 1.
        const int r = c->RowCount();
        c->SetRowCount(r + 1);
        c->SetCell(0, r, QString::number(r));
        return r;
    }
    void Pon(int col, int r, const QString& s) { c->SetCell(col, r, s); }
    void Terminar()
    {
        if (!c) return;
        // A row count of 1 means that only the header is there. A list grid without entries
        // therefore ends with two rows, and so does an element grid with fFilaVacia; an element
        // grid without it keeps the bare header.
        const TFormaRejilla f = FormaRejillaInsCod(nPestana);
        // A list grid ends with its empty trailing row; an empty element grid keeps one empty row.
        if (f.fLista || (c->RowCount() == 1 && f.fFilaVacia)) c->SetRowCount(c->RowCount() + 1);
    }

private:
    TCeldasGrid* c;
    int nPestana;
};

void Item(TDosListas* l, bool fDestino, const TVariableQue& v)
{
    // A tab can pass the eligibility test through its grid alone, so the list may be null here.
    if (!l) return;
    (fDestino ? l->destino : l->origen).push_back({v.sNomVar, ImagenTipo(int(v.Tipo)), false});
}

}   // namespace

const char* CaptionPestanaInsCod(int nPestana)
{
    return nPestana >= 0 && nPestana < nPestanasInsCod ? aCaptions[nPestana] : "";
}

bool EsPestanaDosListas(int nPestana)
{
    switch (nPestana) {
    case pcImprescindibles: case pcNumeracion: case pcDesagrupar: case pcFoco: case pcSensibles: return true;
    default: return false;
    }
}

bool ElegibleInsCod(int nPestana, int nNum, const TVariableQue& v)
{
    // Must come before the table is read, as nPestana is the index. The scope is then tested ahead
    // of the filter, and both have to accept the field.
    if (nPestana < 0 || nPestana >= nPestanasInsCod) return false;
    const TElegibilidad& e = aElegibilidad[nPestana];
    switch (e.ambito) {
    case TAmbito::Desde13:
        if (nNum < nNumVariablesSistema) return false;
        break;
    case TAmbito::PorNombre:
        if (NombreSistemaExacto(v.sNomVar)) return false;
        break;
    case TAmbito::EnPagina:
        // Two separate reasons to refuse: a system name, or a page number of 0, which stands for a
        // field on no page.
        if (EsVariableSistema(v.sNomVar) || v.nPag == 0) return false;
        break;
    case TAmbito::Todas:
        break;
    }
    return e.filtro(v);
}

// The pictures count from 0 and the types from 1, so type 1 has picture 0 and type 11 picture 10.
// Any other type gives -1, no picture.
int ImagenTipo(int nTipo) { return nTipo >= 1 && nTipo <= 11 ? nTipo - 1 : -1; }

// The column count includes column 0 for the row number, so it is one more than the headers: the
// names tab has two headers and three columns. The two-list tabs have no grid and get the default
// shape.
TFormaRejilla FormaRejillaInsCod(int nPestana)
{
    auto cab = [](std::initializer_list<const char*> l) {
        QStringList sl;
        for (const char* s : l) sl << Tr(s);
        return sl;
    };
    switch (nPestana) {
    case pcCodigos:
        return {11, true, cab({"Variable", "Nombre", "Definición", "Condición", "Fijo", "Excluyente", "Oculta", "Grupo",
                               "Imagen", "Oculta NS/NC"})};
    case pcGrupos: return {7, true, cab({"Variable", "Grupo", "Título", "Condición", "Fijo", "Orden"})};
    case pcImagenes:
        return {7, false, cab({"VARIABLES", "Tamaño", "Centrar", "Mostrar texto", "Alineación", "Tamaño texto %"})};
    case pcNombres: return {3, false, cab({"VARIABLES", "NUEVO NOMBRE"})};
    case pcExtra: return {3, false, cab({"VARIABLES", "Texto extra"})};
    case pcPermitidos: return {4, false, cab({"VARIABLES", "Valores permitidos", "Valor de intro"}), false};
    case pcPosicion:
        return {6, false, cab({"VARIABLES", "Posición X", "Posición Y", "Longitud X", "Longitud Y"}), false};
    case pcMetodos:
        return {8, false,
                cab({"VARIABLES", "Tipo", "Método", "Ver texto extra", "Filas / Columnas", "Número", "Valor"}), false};
    case pcEstilos: return {4, false, cab({"Variable", "Estilo", "Alternar colores"})};
    case pcEnlaces: return {3, false, cab({"VARIABLES", "Enlace codigos"})};
    case pcOcultas:
    case pcHabiles: return {3, true, cab({"Variable", "Condición"})};
    case pcTarjetas:
        // The percent sign is added after the translation, so the key looked up is the bare word.
        return {5, false,
                {Tr("VARIABLES"), Tr("Visible"), Tr("Ancho") + QStringLiteral(" %"), Tr("Alto") + QStringLiteral(" %")}};
    case pcRecalcular: return {3, false, cab({"Variable", "Recalcular"}), false};
    case pcTamano: return {3, false, cab({"VARIABLES", "Tamaño "})};
    default: return {};
    }
}

// The registry number goes into the first column after those of the shape: the names grid has
// columns 0 to 2 and the number in 3. If a grid gains a column in FormaRejillaInsCod, its number
// here must grow with it. A result of -1 means that the tab's rows carry no registry number.
int ColumnaRegistroInsCod(int nPestana)
{
    switch (nPestana) {
    case pcNombres: case pcExtra: case pcEnlaces: case pcRecalcular: case pcTamano: return 3;
    case pcPermitidos: case pcEstilos: return 4;
    case pcTarjetas: return 5;
    case pcPosicion: return 6;
    case pcMetodos: return 8;
    default: return -1;
    }
}

void PrepararRejillaInsCod(int nPestana, TCeldasGrid& c)
{
    const TFormaRejilla f = FormaRejillaInsCod(nPestana);
    c.Limpiar();
    c.SetRowCount(1);
    c.SetColCount(f.nColumnas);
    c.SetFixedRows(1);
    // A list grid fixes only the row number, while an element grid also fixes the column with the
    // variable's name.
    c.SetFixedCols(f.fLista ? 1 : 2);
    for (int i = 0; i < f.cabeceras.size(); ++i) c.SetCell(i + 1, 0, f.cabeceras[i]);
}

QList<int> OtrosIdiomasInsCod()
{
    QList<int> l;
    // Without a study the result is empty. The order of ListIdiomas is kept, and CargarInsCod uses
    // it for both the language headers and the texts below them.
    if (const TEstudioQue* e = DameEstudio())
        for (int i = 0; i < e->ListIdiomas.Count(); ++i)
            if (e->ListIdiomas[i]->nIdioma != gEdicion.nIdiomaEdicion) l << e->ListIdiomas[i]->nIdioma;
    return l;
}

TResultadoCargaInsCod CargarInsCod(const TDestinosInsCod& d, const QString& sInterfaz)
{
    TResultadoCargaInsCod res;
    const QList<int> otros = OtrosIdiomasInsCod();
    const QString sEs = QStringLiteral("es");
    const int nIdioma = gEdicion.nIdiomaEdicion;
    // Turns the operators of a condition from the "es" form into that of the interface language;
    // an empty condition is returned as it is.
    auto traducir = [&](const QString& s) { return s.isEmpty() ? s : TraducirOperadores(s, sEs, sInterfaz); };

    // Builds one TFilas per tab from its index, since the class has no default constructor. Each
    // constructor empties its grid, so this must run before the language headers are written
    // below, or they would be wiped.
    std::array<TFilas, nPestanasInsCod> filas = [&]<size_t... I>(std::index_sequence<I...>) {
        return std::array<TFilas, nPestanasInsCod>{TFilas(d.grids[I], int(I))...};
    }(std::make_index_sequence<nPestanasInsCod>{});
    for (auto* l : d.listas)
        if (l) *l = {};

    // The language columns of the codes and code-groups grids.
    if (TCeldasGrid* c = d.grids[pcCodigos])
        for (int id : otros) c->SetCell(++res.nIdiomas, 0, QString::number(id));
    // The increment comes before the write, so each id lands one column after the last one
    // counted. The titles of the groups go to column 7 + i, so the count has to start at 6 for
    // each id to stand above its texts.
    if (TCeldasGrid* c = d.grids[pcGrupos])
        for (int id : otros) c->SetCell(++res.nIdiomasGrup, 0, QString::number(id));
    // Without the grid the count still advances by the number of other languages, so the result
    // does not depend on which grids were passed.
    if (!d.grids[pcCodigos]) res.nIdiomas += int(otros.size());
    if (!d.grids[pcGrupos]) res.nIdiomasGrup += int(otros.size());

    // Many fields can be rows of one table; the names kept here let the cards grid show each table
    // once, at the first of its eligible fields in registry order.
    QSet<QString> tablasVistas;
    QHash<int, const TTablaitems*> tablas;   // by nTablaitems, looked up once
    const int nVars = NumVariables();
    for (int n = 0; n < nVars; ++n) {
        const TVariableQue* pv = DameVariable(n);
        if (!pv) continue;
        const TVariableQue& v = *pv;
        // A tab counts as wanted when the caller gave it a grid or a list, which is tested before
        // the costlier eligibility check.
        auto elegible = [&](int p) { return (filas[size_t(p)].Activa() || d.listas[size_t(p)]) && ElegibleInsCod(p, n, v); };
        const QString sNum = QString::number(n);

        if (elegible(pcCodigos)) {
            TFilas& f = filas[pcCodigos];
            const int nCods = NumCodigos(n);
            for (int k = 0; k < nCods; ++k) {
                const int r = f.Nueva();
                QString s;
                f.Pon(1, r, v.sNomVar);
                DameTextoCodigo(n, k, s);
                f.Pon(2, r, s);
                DameValorCodigo(n, k, s);
                f.Pon(3, r, s);
                DameCondicionCodigo(n, k, s);
                f.Pon(4, r, traducir(s));
                f.Pon(5, r, TextoDe(aFijo, DameFijoCodigo(n, k)));
                f.Pon(6, r, SiNo(DameExcluyenteCodigo(n, k) != 0));
                f.Pon(7, r, SiNo(DameOcultoCodigo(n, k) != 0));
                f.Pon(8, r, QString::number(DameGrupoCodigo(n, k)));
                DameImagenCodigo(n, k, s);
                f.Pon(9, r, s);
                f.Pon(10, r, SiNo(DameOcultoNSNCCodigo(n, k) != 0));
                DameVarAbiertaCodigo(n, k, s);
                f.Pon(ccVarAbierta, r, s);
                f.Pon(ccTamX, r, QString::number(DameTamXCodigo(n, k)));
                f.Pon(ccTamY, r, QString::number(DameTamYCodigo(n, k)));
                // Both the code list and the single code may be null, and the language cells are
                // then left empty.
                const TCodigoQue* cod = v.Codigos ? v.Codigos->Dame(k) : nullptr;
                for (int i = 0; i < otros.size(); ++i) f.Pon(ccPrimerIdioma + i, r, cod ? cod->RetornaCodigo(otros[i]) : QString());
            }
        }
        if (elegible(pcGrupos)) {
            TFilas& f = filas[pcGrupos];
            for (int k = 0; k < v.GrupCod.Count(); ++k) {
                const TGrupoCodigos& g = *v.GrupCod[k];
                const int r = f.Nueva();
                f.Pon(1, r, v.sNomVar);
                f.Pon(2, r, QString::number(g.idgrupo));
                f.Pon(3, r, g.RetornaTitulo(nIdioma));
                f.Pon(4, r, g.sCondicion);
                f.Pon(5, r, TextoDe(aFijo, g.nFijo));
                f.Pon(6, r, TextoDe(aOrden, g.Orden));
                for (int i = 0; i < otros.size(); ++i) f.Pon(7 + i, r, g.RetornaTitulo(otros[i]));
            }
        }
        if (elegible(pcImagenes)) {
            TFilas& f = filas[pcImagenes];
            const int r = f.Nueva();
            f.Pon(1, r, v.sNomVar);
            f.Pon(2, r, QString::number(v.ntamanyo));
            f.Pon(3, r, SiNo(v.fCentrarCod));
            f.Pon(4, r, SiNo(v.fMostrarcod));
            f.Pon(5, r, TextoDe(aPosMostrar, v.nPosMostrarCod));
            // -1 stands for no size of its own and shows as an empty cell; 0 is shown as a number.
            f.Pon(6, r, v.nTamMosText == -1 ? QString() : QString::number(v.nTamMosText));
        }
        // Adds a row with the field's name, one value and the registry number, and returns its
        // index so that the caller can fill further columns. It suits only the tabs for which
        // ColumnaRegistroInsCod gives a column, not -1.
        auto dos = [&](int p, const QString& s2) {
            TFilas& f = filas[size_t(p)];
            const int r = f.Nueva();
            f.Pon(1, r, v.sNomVar);
            f.Pon(2, r, s2);
            f.Pon(ColumnaRegistroInsCod(p), r, sNum);
            return r;
        };
        if (elegible(pcNombres)) dos(pcNombres, v.sNomVar);
        if (elegible(pcExtra)) dos(pcExtra, v.RetornaTexExt(nIdioma));
        // The inner call makes the row and its first two cells, and the outer one then fills
        // column 3 of that same row. The styles tab works the same way.
        if (elegible(pcPermitidos)) filas[pcPermitidos].Pon(3, dos(pcPermitidos, v.sValores), v.sValIntro);
        if (elegible(pcPosicion)) {
            TFilas& f = filas[pcPosicion];
            const int r = dos(pcPosicion, QString::number(v.PosX));
            f.Pon(3, r, QString::number(v.PosY));
            f.Pon(4, r, QString::number(v.LongX));
            f.Pon(5, r, QString::number(v.LongY));
        }
        if (elegible(pcMetodos)) {
            TFilas& f = filas[pcMetodos];
            QString sTipo;
            DameNombreTipoVar(int(v.Tipo), sTipo);
            const int r = dos(pcMetodos, sTipo);
            // Reading the method may set a one-line text box on the field itself.
            const QStringList slLista = TraducirMetodos(*DameVariable(n));
            f.Pon(3, r, slLista.value(0));
            // A method without an extra text gives one line only, and column 4 then stays empty.
            if (slLista.size() == 2) f.Pon(4, r, slLista[1]);
            if (v.Metodo == 1) {
                // Applies to the radio, check and button methods. An nNumdiv of -1 gives "Auto"
                // with an empty number, while 3 gives "Definido" and "3".
                f.Pon(5, r, v.nNumdiv == -1 ? Tr("Auto") : Tr("Definido"));
                f.Pon(6, r, v.nNumdiv == -1 ? QString() : QString::number(v.nNumdiv));
            }
            if (v.Metodo == 16 && !v.sSlidValIni.isEmpty()) f.Pon(7, r, v.sSlidValIni);
        }
        if (elegible(pcEstilos)) filas[pcEstilos].Pon(3, dos(pcEstilos, v.sClase), SiNo(!v.fNoOscurecer));
        if (elegible(pcEnlaces)) dos(pcEnlaces, v.sVarEnlaceCod);
        if (elegible(pcRecalcular)) dos(pcRecalcular, SiNo(v.fRecalcular));
        if (elegible(pcTamano)) dos(pcTamano, QString::number(v.nTamCamGra));
        // Being eligible is not enough: a row appears only for a field that is already hidden. One
        // hidden by the flag alone has an empty condition cell.
        if (elegible(pcOcultas) && Oculta(v)) {
            TFilas& f = filas[pcOcultas];
            const int r = f.Nueva();
            f.Pon(1, r, v.sNomVar);
            f.Pon(2, r, v.Oculta ? traducir(v.Oculta->sCondicion) : QString());
        }
        // Listed when there is an enabling condition or when fHabil is off. With the flag off and
        // no condition object, the condition cell is empty.
        if (elegible(pcHabiles) && (v.Habil || !v.fHabil)) {
            TFilas& f = filas[pcHabiles];
            const int r = f.Nueva();
            f.Pon(1, r, v.sNomVar);
            f.Pon(2, r, v.Habil ? traducir(v.Habil->sCondicion) : QString());
        }
        if (elegible(pcTarjetas)) {
            TFilas& f = filas[pcTarjetas];
            // No size is shown for a card that is not visible. A visible field with size 0 shows
            // 80, while a visible table with 0 shows 0, as its calls pass false for fDefecto.
            auto medida = [](bool fVisible, int n, bool fDefecto) {
                if (!fVisible) return QString();
                return fDefecto && n == 0 ? QStringLiteral("80") : QString::number(n);
            };
            if (ItemTabla(v)) {
                auto it = tablas.find(v.nCuadro);
                // A null result is stored too, so a table that is not found is looked up only once
                // and simply gives no row.
                if (it == tablas.end()) it = tablas.insert(v.nCuadro, DameTablaItemsNum(v.nCuadro));
                const TTablaitems* t = it.value();
                if (t && !tablasVistas.contains(t->sNomTabla)) {
                    tablasVistas.insert(t->sNomTabla);
                    const int r = f.Nueva();
                    f.Pon(1, r, t->sNomTabla);
                    f.Pon(2, r, SiNo(t->fTarjeta));
                    f.Pon(3, r, medida(t->fTarjeta, t->nTarjetaX, false));
                    f.Pon(4, r, medida(t->fTarjeta, t->nTarjetaY, false));
                    // This is the number of the field through which the table was first met, not a
                    // number of the table itself; ctEsTabla tells the two kinds of row apart.
                    f.Pon(5, r, sNum);
                    f.Pon(ctEsTabla, r, QStringLiteral("1"));
                }
            } else {
                const int r = f.Nueva();
                f.Pon(1, r, v.sNomVar);
                f.Pon(2, r, SiNo(v.fTarjeta));
                f.Pon(3, r, medida(v.fTarjeta, v.nTarjetaX, true));
                f.Pon(4, r, medida(v.fTarjeta, v.nTarjetaY, true));
                f.Pon(5, r, sNum);
                f.Pon(ctEsTabla, r, QStringLiteral("0"));
            }
        }
        if (elegible(pcImprescindibles)) Item(d.listas[pcImprescindibles], v.fNecesarea, v);
        // Unlike the other list tabs, no flag of the field decides the side here: each one starts
        // in origen, and destino starts empty.
        if (elegible(pcDesagrupar)) Item(d.listas[pcDesagrupar], false, v);
        if (elegible(pcNumeracion)) Item(d.listas[pcNumeracion], v.fNumerar, v);
        if (elegible(pcFoco)) Item(d.listas[pcFoco], v.fFoco, v);
        if (elegible(pcSensibles)) Item(d.listas[pcSensibles], v.fIdentificativa, v);
    }
    // The trailing rows come only after the last field, because Nueva takes its row number from
    // the row count and would otherwise write below an empty row.
    for (TFilas& f : filas) f.Terminar();
    return res;
}
