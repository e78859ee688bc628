/*
 * Fills up to five grid stores from the page texts, checks what was typed in them and writes it
 * back. CargarTextos gives the rows of the element grids a hidden page, question and text number,
 * by which the check and AplicarTextos find the text again; the references grid has no such
 * address and goes by text name. AplicarTextos expects grids that ComprobarTextos has passed, with
 * no text added or removed since the load. Conditions are shown with the operators of sInterfaz
 * and stored with the Spanish ones. A null grid pointer leaves that tab out.
 */
#include "dialogs/bulk/ComprobarTextos.h"

// Before the translation helper: the compiler names a type Tr.
#include "expr/TEvaluador.h"

#include "checking/ValidaExpresion.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "dialogs/bulk/ComprobarInsCod.h"
#include "dialogs/bulk/HerramientasComunes.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/ReferenciasTexto.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TTexto.h"

#include <QHash>
#include <cmath>
#include <limits>

namespace {

const QString sEs = QStringLiteral("es");

// The texts of "%s" messages filled in order.
QString Rellenar(const char* sMensaje, const QStringList& valores)
{
    // The search runs over the template and not over the text built so far, so a "%s" inside a
    // value is kept: the values "a%s" and "4" in "%s, línea %s" give "a%s, línea 4". Values left
    // over when the marks run out are dropped, and marks left over stay in the text.
    const QString m = Tr(sMensaje);
    QString r;
    qsizetype i = 0;
    for (const QString& v : valores) {
        const qsizetype p = m.indexOf(QLatin1String("%s"), i);
        if (p < 0) break;
        r += m.mid(i, p - i) + v;
        i = p + 2;
    }
    return r + m.mid(i);
}

// A stored condition as a grid shows it, and a typed one as it is stored;
// a macro placeholder keeps its marks.
QString Mostrada(const QString& s, const QString& sInterfaz)
{
    return s.isEmpty() || EsIdentificadorMacro(s) ? s : TraducirOperadores(s, sEs, sInterfaz);
}
QString AEspanol(const QString& s, const QString& sInterfaz)
{
    return s.isEmpty() || EsIdentificadorMacro(s) ? s : TraducirOperadores(s, sInterfaz, sEs);
}

// Empty, a macro placeholder, or a condition that evaluates once its
// operators are Spanish.
bool CondicionValida(const QString& s, const QString& sInterfaz)
{
    if (s.isEmpty() || EsIdentificadorMacro(s)) return true;
    // The result is thrown away: what counts is whether the condition can be evaluated, so one
    // that comes out false is as valid as one that comes out true.
    bool fRes = false;
    return EvaluaCondicion(AEspanol(s, sInterfaz), fRes);
}

// The text of a row by its hidden address; null when it names none.
TTexto* TextoFila(const TCeldasGrid& c, int nCol, int f)
{
    // toInt fails on an empty cell, so a blank row gives null and the callers can loop over all
    // rows without their own test for blank ones.
    bool a = false, b = false, d = false;
    const int nPag = c.Cell(nCol, f).toInt(&a), nPreg = c.Cell(nCol + 1, f).toInt(&b),
              nTex = c.Cell(nCol + 2, f).toInt(&d);
    return a && b && d ? DameTexto(nPag, nPreg, nTex) : nullptr;
}

// Writes the address that TextoFila reads, three neighbouring columns from nCol on. The numbers
// are positions and not identities, so they hold only while no page, question or text is inserted,
// removed or moved.
void Direccion(TCeldasGrid& c, int nCol, int f, int nPag, int nPreg, int nTex)
{
    c.SetCell(nCol, f, QString::number(nPag));
    c.SetCell(nCol + 1, f, QString::number(nPreg));
    c.SetCell(nCol + 2, f, QString::number(nTex));
}

// The page texts by name, first match in page, question and text order.
QHash<QString, TTexto*> TextosPorNombre()
{
    QHash<QString, TTexto*> h;
    for (int p = 1; p <= NumPaginas(); ++p)
        for (const auto& q : DamePagina(p)->ListPreg)
            for (const auto& t : q->ListText)
                if (!h.contains(t->sNombre)) h.insert(t->sNombre, t.get());
    return h;
}

// The hidden language columns of the references grid: 5 .. nIdiomas.
int UltimaColumnaIdiomas(const TCeldasGrid& c)
{
    // Relies on the headers that CargarTextos writes from column 5 on. With two other languages
    // the result is 6; with none it is 4, and a loop from 5 up to it does not run.
    int n = 4;
    while (!c.Cell(n + 1, 0).isEmpty()) ++n;
    return n;
}

void Cabeceras(TCeldasGrid& c, std::initializer_list<const char*> l)
{
    int i = 1;
    for (const char* s : l) c.SetCell(i++, 0, Tr(s));
}

bool EsEntero(double d) { return std::floor(d) == d; }

}   // namespace

void PrepararRejillaTextos(int nPestana, TCeldasGrid& c)
{
    // The counts include the number column. Hidden columns start at or after them, so a column
    // added here may run into one: GridPosicion has 6 columns and its address starts at column 6.
    static const int aColumnas[nPestanasTextos] = {3, 5, 3, 6, 3};
    c.SetColCount(aColumnas[nPestana]);
    c.SetFixedCols(2);
    c.SetFixedRows(1);
    c.SetRowCount(2);
    switch (nPestana) {
    case ptCambio: Cabeceras(c, {"TEXTO", "NUEVO TEXTO"}); break;
    case ptRefer: Cabeceras(c, {"", "Texto", "Referencia", "Condición"}); break;
    case ptEstilos: Cabeceras(c, {"Nombre", "Estilo"}); break;
    case ptPosicion: Cabeceras(c, {"Nombre", "Posición X", "Posición Y", "Longitud X", "Longitud Y"}); break;
    case ptOcultas: Cabeceras(c, {"Nombre", "Condición"}); break;
    default: break;
    }
}

TParamGrid ParamRejillaTextos(int nPestana)
{
    TParamGrid p;
    p.tipo = TTipoGrid::Elementos;
    p.F = 2;
    p.fAtajos = false;
    p.editores = {{2, TEditorColumna::Texto()}};
    p.copia.columnas = {1, 2};
    p.copia.conBlanco = {2};
    p.borrado.forma = TBorradoGrid::VaciarColumnas;
    p.borrado.columnas = {2};
    switch (nPestana) {
    case ptCambio:
        p.pegado.fLFEnCampo = true;
        break;
    case ptRefer:
        p.tipo = TTipoGrid::Lista;
        p.editores = {{2, TEditorColumna::Texto()}, {3, TEditorColumna::Texto()}, {4, TEditorColumna::Texto()}};
        // A typed reference (text and expression) makes an entry, as a pasted one does.
        p.columnasClave = {2, 3};
        p.copia.columnas = {1, 2, 3, 4};
        p.copia.conBlanco = {2, 3};
        p.pegado.fRecortar = true;
        // A row here is an entry of its own and not a fixed element, so deleting takes it out. The
        // "@" counters below it are then stale until RenumerarReferencias runs.
        p.borrado.forma = TBorradoGrid::QuitarFilas;
        p.borrado.columnas.clear();
        break;
    case ptEstilos:
        p.fAtajos = true;
        break;
    case ptPosicion:
        p.editores = {{2, TEditorColumna::Texto()}, {3, TEditorColumna::Texto()}, {4, TEditorColumna::Texto()},
                      {5, TEditorColumna::Texto()}};
        p.copia.columnas = {1, 2, 3, 4, 5};
        p.copia.conBlanco = {2, 3, 4, 5};
        p.pegado.fCortar = true;
        p.borrado.forma = TBorradoGrid::Nada;
        p.borrado.columnas.clear();
        break;
    default:
        break;
    }
    return p;
}

int CargarTextos(const TRejillasTextos& r, const QString& sInterfaz)
{
    const int nIdioma = gEdicion.nIdiomaEdicion;
    TCeldasGrid* grids[] = {r.GridCambio, r.GridRefer, r.gridfuentes, r.GridPosicion, r.GridOcultas};
    for (int p = 0; p < nPestanasTextos; ++p)
        if (grids[p]) PrepararRejillaTextos(p, *grids[p]);

    // The other study languages, in the study's order, head the hidden columns.
    int nIdiomas = 4;
    QList<int> otros;
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& id : e->ListIdiomas)
            if (id->nIdioma != nIdioma) otros << id->nIdioma;
    // The header holds the language number as text, and AplicarTextos reads it back to know whose
    // column it is. With languages 1, 2 and 3 and 2 being edited, column 5 gets "1", column 6 gets
    // "3" and the function returns 6.
    if (r.GridRefer)
        for (int n : otros) r.GridRefer->SetCell(++nIdiomas, 0, QString::number(n));
    nIdiomas = 4 + int(otros.size());

    int nTextos = 0;
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int q = 1; q <= NumPreguntas(p); ++q) nTextos += NumTextos(p, q);

    // The element grids: one row per text, in page, question and text order.
    if (r.GridCambio) r.GridCambio->SetRowCount(std::max(2, nTextos + 1));
    for (TCeldasGrid* c : {r.gridfuentes, r.GridPosicion, r.GridOcultas})
        if (c) c->SetRowCount(nTextos + 1);
    int f = 0;
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int q = 1; q <= NumPreguntas(p); ++q)
            for (int t = 1; t <= NumTextos(p, q); ++t) {
                const TTexto* x = DameTexto(p, q, t);
                // A missing text does not advance f, so the row numbers stay unbroken.
                if (!x) continue;
                ++f;
                const QString sNum = QString::number(f);
                if (TCeldasGrid* c = r.GridCambio) {
                    c->SetCell(0, f, sNum);
                    c->SetCell(1, f, x->RetornaTexto(nIdioma));
                    Direccion(*c, chCambio, f, p, q, t);
                }
                if (TCeldasGrid* c = r.gridfuentes) {
                    c->SetCell(0, f, sNum);
                    c->SetCell(1, f, x->sNombre);
                    c->SetCell(2, f, x->sClase);
                    Direccion(*c, chEstilos, f, p, q, t);
                }
                if (TCeldasGrid* c = r.GridPosicion) {
                    c->SetCell(0, f, sNum);
                    c->SetCell(1, f, x->sNombre);
                    int nCol = 2;
                    for (int v : {x->PosX, x->PosY, x->LongX, x->LongY}) c->SetCell(nCol++, f, FormatearReal(2, v));
                    Direccion(*c, chPosicion, f, p, q, t);
                }
                if (TCeldasGrid* c = r.GridOcultas) {
                    c->SetCell(0, f, sNum);
                    c->SetCell(1, f, x->sNombre);
                    // No condition leaves the cell blank, and AplicarTextos turns a blank cell
                    // back into no condition.
                    if (x->Oculta) c->SetCell(2, f, Mostrada(x->Oculta->sCondicion, sInterfaz));
                    Direccion(*c, chOcultas, f, p, q, t);
                }
            }

    // The references, in each question's display order, then the marks
    // without a reference; one empty trailing row.
    if (TCeldasGrid* c = r.GridRefer) {
        int n = 0;
        auto fila = [&](int k, const QString& sNombre) {
            ++n;
            // The number of references is not known beforehand, so the rows are doubled when
            // needed, with room for one more below row n: starting from 2 rows, row 1 makes them 4
            // and row 3 makes them 8.
            if (n + 1 >= c->RowCount()) c->SetRowCount(std::max(c->RowCount() * 2, n + 2));
            c->SetCell(0, n, QString::number(n));
            c->SetCell(1, n, QStringLiteral("@") + QString::number(k));
            c->SetCell(2, n, sNombre);
        };
        for (int p = 1; p <= NumPaginas(); ++p)
            for (int q = 1; q <= NumPreguntas(p); ++q) {
                const TPregunta* pq = DamePregunta(p, q);
                if (!pq) continue;
                for (const auto& comp : pq->ListCompo) {
                    if (comp->Tipo != Tctexto) continue;
                    const TTexto* x = DameTexto(p, q, comp->nIndice);
                    if (!x) continue;
                    int k = 0;
                    for (const auto& ref : x->ilReferencias) {
                        fila(++k, x->sNombre);
                        c->SetCell(4, n, Mostrada(ref->Condicion, sInterfaz));
                        if (ref->ilRefer.Count() == 0) {
                            c->SetCell(3, n, ref->Referencia);
                        } else {
                            c->SetCell(3, n, ref->RetornaRefer(nIdioma));
                            for (int i = 0; i < otros.size(); ++i) c->SetCell(5 + i, n, ref->RetornaRefer(otros[i]));
                        }
                    }
                    // k goes on from the references already listed: with one reference and nMax 3,
                    // rows "@2" and "@3" follow with an empty reference, ready to be filled in.
                    const int nMax = MaxReferenciaTexto(*x);
                    while (k < nMax) fila(++k, x->sNombre);
                }
            }
        // Trims the doubled rows to the header, the n references and one blank row to type in: 3
        // references leave 5 rows.
        c->SetRowCount(n + 2);
        c->LimpiarFila(n + 1);
    }
    return nIdiomas;
}

void RenumerarReferencias(TCeldasGrid& c)
{
    // The last row is left out, as it is the blank one for typing. Names are compared as they
    // stand in the cells: A, A, B, A give "@1", "@2", "@1", "@1", so the rows of one text must lie
    // together to be counted on.
    int k = 0;
    for (int f = 1; f < c.RowCount() - 1; ++f) {
        k = f > 1 && c.Cell(2, f) == c.Cell(2, f - 1) ? k + 1 : 1;
        c.SetCell(1, f, QStringLiteral("@") + QString::number(k));
    }
}

bool LeeEnteroCelda(const QString& s, int& n)
{
    double d = 0;
    // The limits are tested before the conversion because casting a double outside the range of
    // int is undefined. On failure n keeps its former value.
    if (!LeeRealInsCod(s, d) || !EsEntero(d) || d < double(std::numeric_limits<int>::min()) ||
        d > double(std::numeric_limits<int>::max()))
        return false;
    n = int(d);
    return true;
}

TLineasTextos ComprobarRejillasTextos(const TRejillasTextos& r, const QString& sInterfaz)
{
    TLineasTextos l;
    auto linea = [](const QString& sNum) { return Rellenar("Línea %s :", {sNum}); };

    if (TCeldasGrid* c = r.GridRefer) {
        const QHash<QString, TTexto*> textos = TextosPorNombre();
        for (int f = 1; f < c->RowCount(); ++f) {
            const QString& sNum = c->Cell(0, f);
            const QString sTexto = c->Cell(2, f);
            const QString sNombre = sTexto.trimmed();
            if (!sTexto.isEmpty() && !textos.contains(sNombre)) {
                l.refer << Rellenar("El texto \"%s\", no existe en la línea %s.", {sTexto, sNum});
                l.fReferOk = false;
            }
            if (!sNombre.isEmpty() && !c->Cell(3, f).trimmed().isEmpty()) {
                // Validation works on a copy that it may rewrite. The cell takes that text only
                // when there are no errors, so a faulty expression stays as it was typed.
                QString sExp = c->Cell(3, f);
                QStringList errores;
                ValidaExpresion(sExp, nullptr, QString(), errores);
                if (errores.isEmpty()) {
                    c->SetCell(3, f, sExp);
                } else {
                    l.refer << linea(sNum) + errores.first();
                    l.fReferOk = false;
                }
            }
            // A gap is no error by itself, so fReferOk is left alone. It matters because
            // AplicarTextos adds just the rows that have an expression, one after another: with
            // "@1" blank and "@2" filled, the reference becomes the first of its text and shows as
            // "@1" on the next load.
            if (f > 1 && sNombre == c->Cell(2, f - 1).trimmed() && !c->Cell(3, f).trimmed().isEmpty() &&
                c->Cell(3, f - 1).trimmed().isEmpty()) {
                l.refer << linea(sNum) + Tr("Las líneas anteriores a ese texto no tienen referencias.");
                l.fHueco = true;
            }
            if (!CondicionValida(c->Cell(4, f), sInterfaz)) {
                l.refer << linea(sNum) + Tr("La condición de referencia no es correcta");
                l.fReferOk = false;
            }
        }
    }

    if (TCeldasGrid* c = r.GridOcultas)
        for (int f = 1; f < c->RowCount(); ++f) {
            if (!TextoFila(*c, chOcultas, f)) continue;
            if (!CondicionValida(c->Cell(2, f), sInterfaz))
                l.ocultar << Rellenar("La condición no es correcta en la línea %s", {c->Cell(0, f)});
        }

    if (TCeldasGrid* c = r.GridPosicion)
        for (int f = 1; f < c->RowCount(); ++f) {
            if (!TextoFila(*c, chPosicion, f)) continue;
            const QString sIni = Tr("Línea ") + c->Cell(0, f);
            double v[4] = {};
            bool fLeido = true;
            // Reading stops at the first cell that is no number; the row then gets one line and
            // skips the tests below, whose values would be incomplete.
            for (int i = 0; i < 4 && fLeido; ++i) fLeido = LeeRealInsCod(c->Cell(2 + i, f), v[i]);
            if (!fLeido) {
                l.posicion << sIni + Tr(" hay un error");
                continue;
            }
            const double x = v[0], y = v[1], w = v[2], h = v[3];
            // The three tests are independent, so one row can bring several lines: X 60.5 with a
            // width of 50 gives both the decimal line and the one for exceeding 100%.
            if (!EsEntero(x) || !EsEntero(y) || !EsEntero(w) || !EsEntero(h))
                l.posicion << sIni + Tr(" Valor decimal no permitido ");
            // A position may be 0 but a length may not. In the next test the far edge may reach
            // exactly 100: 0 + 100 passes, 60 + 50 is reported.
            if (x < 0 || y < 0 || w <= 0 || h <= 0) l.posicion << sIni + Tr(" Valor negativo no permitido.");
            if (x + w > 100 || y + h > 100) l.posicion << sIni + Tr(" Los valores exceden del 100% en la línea ");
        }
    return l;
}

bool ComprobarTextos(const TRejillasTextos& r, const QString& sInterfaz, const QString& sCaption)
{
    const TLineasTextos l = ComprobarRejillasTextos(r, sInterfaz);
    const QString sRefer = QStringLiteral("refertxt.txt");
    // A report that cannot be written fails the check at once (the helper warns).
    if (!InformeComprobacion(sRefer, l.refer, sCaption)) return false;
    if (!InformeComprobacion(QStringLiteral("ocultartxt.txt"), l.ocultar, sCaption)) return false;
    if (!InformeComprobacion(QStringLiteral("posiciontxt.txt"), l.posicion, sCaption)) return false;

    bool fRes = l.fReferOk && l.ocultar.isEmpty() && l.posicion.isEmpty();
    if (!l.ocultar.isEmpty())
        MostrarMensajeAviso(Tr("Existen errores en los textos ocultos. ") +
                                Tr("Generado fichero ocultartxt.txt en la carpeta del estudio"),
                            sCaption);
    if (!l.posicion.isEmpty())
        MostrarMensajeAviso(Tr("Existen errores en las posiciones de los textos por lo que no se han asignado.") +
                                Tr("Generado fichero \"posiciontxt.txt\" en la carpeta del estudio. Cancele el "
                                   "proceso y corrija los errores."),
                            sCaption);
    // Asked only when nothing else failed, since otherwise the grids cannot be applied whatever
    // the answer is.
    if (l.fHueco && fRes &&
        MostrarMensajeSiNo(Tr("Hay referencias que no se guardarán en la @ donde se encuentran al haber huecos "
                              "anteriores.") +
                               QStringLiteral("\n\r") + Tr("¿Desea continuar?"),
                           Tr("Referencias en Texto")) != nResSi)
        fRes = false;
    // A gap counts as an error here when the user declined it, and also when the question was not
    // asked because another tab failed.
    if (!l.fReferOk || (l.fHueco && !fRes)) {
        MostrarMensajeAviso(Tr("Existen errores en las referencias de los textos por lo que no se han asignado.") +
                                Tr("Generado fichero \"refertxt.txt\" en la carpeta del estudio. Cancele el "
                                   "proceso y corrija los errores."),
                            sCaption);
    } else {
        InformeComprobacion(sRefer, {}, sCaption);
    }
    return fRes;
}

void AplicarTextos(const TRejillasTextos& r, const QString& sInterfaz)
{
    const int nIdioma = gEdicion.nIdiomaEdicion;
    // A blank new text means that the text stays as it is, so this tab cannot empty one.
    if (TCeldasGrid* c = r.GridCambio)
        for (int f = 1; f < c->RowCount(); ++f)
            if (!c->Cell(2, f).isEmpty())
                if (TTexto* t = TextoFila(*c, chCambio, f)) t->GuardaTexto(nIdioma, c->Cell(2, f));

    if (TCeldasGrid* c = r.GridRefer) {
        const QHash<QString, TTexto*> textos = TextosPorNombre();
        // The texts lose their references before any row is read, because the list is rebuilt in
        // row order and the place in ilReferencias decides which "@" a reference gets.
        for (int p = 1; p <= NumPaginas(); ++p)
            for (const auto& q : DamePagina(p)->ListPreg)
                for (const auto& t : q->ListText) t->ilReferencias.Clear();
        const int nIdiomas = UltimaColumnaIdiomas(*c);
        for (int f = 1; f < c->RowCount(); ++f) {
            // A row needs an expression in at least one language to make an entry. A row with just
            // a mark or a condition leaves none, and neither does a name that no text bears.
            bool fAlgo = !c->Cell(3, f).trimmed().isEmpty();
            for (int i = 5; i <= nIdiomas && !fAlgo; ++i) fAlgo = !c->Cell(i, f).trimmed().isEmpty();
            TTexto* t = fAlgo ? textos.value(c->Cell(2, f).trimmed()) : nullptr;
            if (!t) continue;
            auto ref = std::make_unique<TTXTRefer>();
            const QString sExp = c->Cell(3, f);
            // Writes through ref, so it must not be called once ref has been moved into the text.
            auto entrada = [&ref](int n, const QString& s) {
                auto e = std::make_unique<TTXTReferIdiomas>();
                e->Referencia = s;
                e->nIdioma = n;
                ref->ilRefer.Add(std::move(e));
            };
            entrada(nIdioma, sExp);
            const QString sCond = MayusculasFueraDeComillas(c->Cell(4, f));
            c->SetCell(4, f, sCond);
            ref->Condicion = AEspanol(sCond, sInterfaz);
            // An expression that starts with TEXTO(, in upper or lower case, keeps its own version
            // per language; for others sExp is repeated in each language. "texto(P1)" qualifies,
            // "TEXTO (P1)" with a space does not.
            const bool fPorIdioma = sExp.left(6).toUpper() == QLatin1String("TEXTO(");
            for (int i = 5; i <= nIdiomas; ++i) entrada(c->Cell(i, 0).toInt(), fPorIdioma ? c->Cell(i, f) : sExp);
            t->ilReferencias.Add(std::move(ref));
        }
    }

    // Unlike the new text, a blank style is written as well and clears sClase.
    if (TCeldasGrid* c = r.gridfuentes)
        for (int f = 1; f < c->RowCount(); ++f)
            if (TTexto* t = TextoFila(*c, chEstilos, f)) t->sClase = c->Cell(2, f);

    if (TCeldasGrid* c = r.GridPosicion)
        for (int f = 1; f < c->RowCount(); ++f) {
            TTexto* t = TextoFila(*c, chPosicion, f);
            // The four numbers are read before the first is stored, so a row is applied whole or
            // not at all.
            int v[4] = {};
            bool fOk = t != nullptr;
            for (int i = 0; i < 4 && fOk; ++i) fOk = LeeEnteroCelda(c->Cell(2 + i, f), v[i]);
            if (!fOk) continue;   // the check lets none through
            t->PosX = v[0];
            t->PosY = v[1];
            t->LongX = v[2];
            t->LongY = v[3];
        }

    if (TCeldasGrid* c = r.GridOcultas)
        for (int f = 1; f < c->RowCount(); ++f) {
            TTexto* t = TextoFila(*c, chOcultas, f);
            if (!t) continue;
            // Dropping the old condition first is what lets a blank cell remove it.
            t->Oculta.reset();
            const QString sCelda = MayusculasFueraDeComillas(c->Cell(2, f));
            c->SetCell(2, f, sCelda);
            if (sCelda.trimmed().isEmpty()) continue;
            auto h = std::make_unique<TExpComp>();
            h->sCondicion = MayusculasFueraDeComillas(AEspanol(sCelda.trimmed(), sInterfaz));
            CompilaEnEntrada(*h, nullptr, true);
            t->Oculta = std::move(h);
        }
    // The study is marked at every apply, without comparing the cells with the former values.
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}
