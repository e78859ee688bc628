/*
 * Turns the components of a page, of the header or footer, or of a range of pages into grid rows,
 * and writes edited rows back to the study. Loading resets the grid, walks the questions and
 * appends rows through Anade, which keeps gridvar in step with them. Hidden cells hold the numbers
 * that lead back to each element, so no row keeps a pointer into the model. AplicaFilas checks all
 * rows and compares their names before it writes the first one. Paste and height scaling change
 * cells only; the study follows at the next apply.
 */
#include "dialogs/wizards/FilasComponentes.h"

#include "checking/RenombraVariable.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Progreso.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/EnlacesApp.h"
#include "editing/AlmacenCuotas.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TTablaItems.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"

#include <climits>
#include <cmath>

// These labels are also the row's kind: the apply compares the kind cell with them. They must
// differ from one another in every translation, and the language must not change between loading
// and applying, or rows would no longer match.
QString TipoPregunta() { return Tr("---Pregunta---"); }
QString TipoVariable() { return Tr("Variable"); }
QString TipoTexto() { return Tr("Texto"); }
QString TipoImagen() { return Tr("Imagen"); }
QString TipoSonido() { return Tr("Sonido"); }
QString TipoVideo() { return Tr("Vídeo"); }
QString TipoTextoTabla() { return Tr("Texto tabla"); }
QString TipoPieTabla() { return Tr("Pie tabla"); }

namespace {

int Idioma() { return gEdicion.nIdiomaEdicion; }
QString Num(int n) { return FormatearReal(2, n); }

// One row appended: kind, name, the four numbers, text and the hidden columns.
struct TFilaNueva {
    QString sTipo, sNombre;
    int x = 0, y = 0, w = 0, h = 0;
    QString sTexto;
    int nNum = 0;
    int nPag = 0;          // the hidden page (range grid)
    int nPreg = -1;        // -1: not set
    int nVar = -1;         // gridvar
    QString sPagina;       // the shown page cell (range grid)
};

// Appends at the end and numbers the row by its position, with row 0 as the title. Columns set to
// a negative number don't exist in this grid and are skipped. When nPreg is -1 its cell isn't
// written; question rows and header or footer rows are found again without it.
void Anade(TFilasComp& f, const TFilaNueva& n)
{
    const TColumnasComp& c = f.col;
    const int r = f.C().RowCount();
    f.C().SetRowCount(r + 1);
    f.C().SetCell(0, r, QString::number(r));
    if (c.nPagina >= 0) f.C().SetCell(c.nPagina, r, n.sPagina);
    f.C().SetCell(c.nTipo, r, n.sTipo);
    f.C().SetCell(c.nNombre, r, n.sNombre);
    f.C().SetCell(c.nX, r, Num(n.x));
    f.C().SetCell(c.nX + 1, r, Num(n.y));
    f.C().SetCell(c.nX + 2, r, Num(n.w));
    f.C().SetCell(c.nX + 3, r, Num(n.h));
    f.C().SetCell(c.nTexto, r, n.sTexto);
    f.C().SetCell(c.nNum, r, QString::number(n.nNum));
    if (c.nPagOculta >= 0) f.C().SetCell(c.nPagOculta, r, QString::number(n.nPag));
    if (n.nPreg >= 0) f.C().SetCell(c.nPreg, r, QString::number(n.nPreg));
    // gridvar is indexed by grid row, so it grows with every row, also for kinds that have no
    // registry number and keep -1.
    f.gridvar.resize(r + 1, -1);
    f.gridvar[r] = n.nVar;
}

template <typename T>
TFilaNueva Fila(const QString& sTipo, const T& o, int nNum)
{
    // Works for any element with sNombre and the four geometry fields. Variables and questions are
    // shown under another name field, so their callers replace sNombre afterwards.
    TFilaNueva n;
    n.sTipo = sTipo;
    n.sNombre = o.sNombre;
    n.x = o.PosX;
    n.y = o.PosY;
    n.w = o.LongX;
    n.h = o.LongY;
    n.nNum = nNum;
    return n;
}

// The row of medium i of its kind, when its own number is its entry number.
template <typename T>
bool FilaMedio(const TListaPropia<T>& l, int i, int T::*pNum, const QString& sTipo, int (*buscar)(const QString&),
               TFilaNueva& n)
{
    // Indexes are 1-based while the list is 0-based: index 3 needs at least three entries and l[2]
    // carrying number 3. The range tests must stay first, since the last test already reads the
    // entry.
    if (i < 1 || i > l.Count() || l[i - 1]->*pNum != i) return false;
    n = Fila(sTipo, *l[i - 1], i);
    // Media find their registry number by name, while variables carry it in nNumVar. The name
    // check of the apply relies on it to recognise the element itself.
    n.nVar = buscar(n.sNombre);
    return true;
}

// The component rows of one question's display order. nPreg -1: header or footer.
void FilasCompo(TFilasComp& f, const TPregunta& q, int nPag, int nPreg, const TTiposListados& t, bool fTodo)
{
    const QString sPagina = f.col.nPagina >= 0 ? QString::number(nPag) : QString();
    for (const auto& comp : q.ListCompo) {
        // nIndice counts from 1 within the list of its own kind, not within ListCompo. The rows
        // follow the order of ListCompo.
        const int i = comp->nIndice;
        TFilaNueva n;
        bool fFila = false;
        switch (comp->Tipo) {
        case TcVariable:
            // fTodo is false for the header and footer, which therefore list only texts and
            // images.
            if (!fTodo || !t.fVariables || i < 1 || i > q.ListVar.Count()) break;
            if (const TVariableQue* v = q.ListVar[i - 1]; v && v->nCuadro == -1 && !v->fVarID) {
                n = Fila(TipoVariable(), *v, i);
                n.sNombre = v->sNomVar;
                n.sTexto = v->RetornaTexExt(Idioma());
                n.nVar = v->nNumVar;
                fFila = true;
            }
            break;
        case Tctexto:
            if (t.fTextos && i >= 1 && i <= q.ListText.Count() && q.ListText[i - 1]->nTex == i) {
                n = Fila(TipoTexto(), *q.ListText[i - 1], i);
                n.sTexto = q.ListText[i - 1]->RetornaTexto(Idioma());
                fFila = true;
            }
            break;
        case TcImagen:
            fFila = t.fImagenes && FilaMedio(q.ListImg, i, &TImagen::nImg, TipoImagen(), BuscaImagenRegistro, n);
            break;
        case TcSonido:
            fFila = fTodo && t.fSonidos && FilaMedio(q.ListSon, i, &TSonido::nSon, TipoSonido(), BuscaSonidoRegistro, n);
            break;
        case TcVideo:
            fFila = fTodo && t.fVideos && FilaMedio(q.ListVideo, i, &TVideo::nVid, TipoVideo(), BuscaVideoRegistro, n);
            break;
        default:
            break;
        }
        // An index out of range, a filtered kind or a number that doesn't match gives no row, so
        // the rows can be fewer than the components.
        if (!fFila) continue;
        n.nPag = nPag;
        n.nPreg = nPreg;
        n.sPagina = sPagina;
        Anade(f, n);
    }
}

// The rows of page p; fRango: the range grid (entity questions list nothing
// but their question row, the page column is written).
void FilasDePagina(TFilasComp& f, int p, const TTiposListados& t, bool fRango)
{
    const TPagina* pag = DamePagina(p);
    if (!pag) return;
    bool fPrimera = true;
    for (int j = 1; j <= pag->ListPreg.Count(); ++j) {
        const TPregunta& q = *pag->ListPreg[j - 1];
        if (t.fPreguntas) {
            TFilaNueva n = Fila(TipoPregunta(), q, j);
            n.sNombre = q.sNomPre;
            n.nPag = p;
            // Only the first question row of a page has the long form: page 3 shows "Página 3" and
            // then "3" on its other questions.
            n.sPagina = fPrimera ? Tr("Página ") + QString::number(p) : QString::number(p);
            fPrimera = false;
            Anade(f, n);
        }
        // Questions with Bloque 0 list their components in both grids and those with Bloque 4 only
        // in the page grid. Bloque 1 gives table texts instead, and other values leave just the
        // question row.
        if (q.Bloque == 0 || (q.Bloque == 4 && !fRango)) {
            if (!fRango) f.fEntidad = q.Bloque == 4;
            FilasCompo(f, q, p, j, t, true);
        } else if (q.Bloque == 1 && t.fTextos) {
            if (const TTablaitems* ti = DameTablaItemsPreg(&q)) {
                TFilaNueva n;
                n.sTipo = TipoTextoTabla();
                n.sNombre = q.sNombre;
                n.x = ti->PrePosX, n.y = ti->PrePosY, n.w = ti->PreLongX, n.h = ti->PreLongY;
                n.sTexto = ti->RetornaTextoPreg(Idioma());
                // This is the number of the table itself, not a position in a list; EscribeFila
                // hands it to DameTablaItemsNum.
                n.nNum = ti->nTablaitems;
                n.nPag = p;
                n.nPreg = j;
                n.sPagina = QString::number(p);
                Anade(f, n);
                const QString sPie = ti->RetornaTextoPie(Idioma());
                // The footer gets a row only when it has both a share of the height and a text.
                // The same n is reused, so page, question and table number carry over and just
                // kind, geometry and text change.
                if (ti->PorcentTxtPie != 0 && !sPie.isEmpty()) {
                    n.sTipo = TipoPieTabla();
                    n.x = ti->PiePosX, n.y = ti->PiePosY, n.w = ti->PieLongX, n.h = ti->PieLongY;
                    n.sTexto = sPie;
                    Anade(f, n);
                }
            }
        }
    }
}

void Reinicia(TFilasComp& f)
{
    f.C().SetColCount(f.col.Visibles());
    f.C().SetRowCount(1);
    f.C().LimpiarFila(0);
    // One entry for the title row, so that gridvar[r] belongs to grid row r from the start.
    f.gridvar.assign(1, -1);
    f.fEntidad = false;
    TitulosComp(f);
}

}   // namespace

void TitulosComp(TFilasComp& f)
{
    const TColumnasComp& c = f.col;
    f.C().SetCell(0, 0, Tr("Línea "));
    if (c.nPagina >= 0) f.C().SetCell(c.nPagina, 0, Tr("Página "));
    f.C().SetCell(c.nTipo, 0, Tr("Tipo"));
    f.C().SetCell(c.nNombre, 0, Tr("Nombre"));
    f.C().SetCell(c.nX, 0, Tr("Posición X"));
    f.C().SetCell(c.nX + 1, 0, Tr("Posición Y"));
    f.C().SetCell(c.nX + 2, 0, Tr("Longitud X"));
    f.C().SetCell(c.nX + 3, 0, Tr("Longitud Y"));
    f.C().SetCell(c.nTexto, 0, Tr("Texto"));
}

// Pages -1 and -2 stand for the header and footer, whose components hang from a question of their
// own. A page that doesn't exist leaves the title row alone.
void CargaFilasPagina(TFilasComp& f, int nPag, const TTiposListados& t)
{
    Reinicia(f);
    if (nPag == -1 || nPag == -2) {
        if (const TPregunta* q = DameEncabezadoPie(nPag)) FilasCompo(f, *q, nPag, -1, t, false);
        return;
    }
    FilasDePagina(f, nPag, t, false);
}

void CargaFilasRango(TFilasComp& f, int nIni, int nFin, const TTiposListados& t)
{
    Reinicia(f);
    ProgresoMostrar(Tr("Cargando componentes del cuestionario"), std::max(0, nFin - nIni));
    // The range is cut to the pages that exist: 0 to 9 in a study of three pages loads 1, 2 and 3.
    // A reversed range loads nothing.
    for (int p = std::max(1, nIni); p <= std::min(nFin, NumPaginas()); ++p) {
        FilasDePagina(f, p, t, true);
        ProgresoInc();
    }
    ProgresoCerrar();
}

bool LeeRealCelda(const QString& s, double& x)
{
    QString sNum = s.trimmed();
    if (sNum.isEmpty()) return false;
    const QString sSep = TMisc::LeerSepDec();
    if (sSep != QLatin1String(".")) {
        if (sNum.contains(u'.')) return false;
        sNum.replace(sSep, QStringLiteral("."));
    }
    // Only plain decimal forms: no "inf", "nan" or hexadecimal texts.
    for (QChar ch : sNum)
        if (!(ch.isDigit() || ch == u'.' || ch == u'-' || ch == u'+' || ch == u'e' || ch == u'E')) return false;
    bool fOK = false;
    const double d = sNum.toDouble(&fOK);
    // The bound keeps the result within int, as callers convert it to one after rounding.
    if (!fOK || !std::isfinite(d) || std::fabs(d) >= double(INT_MAX)) return false;
    x = d;
    return true;
}

namespace {

// Only these kinds take part in the name check and the search for repeated names. Questions, texts
// and table texts may share a name.
bool TieneRegistro(const QString& sTipo)
{
    return sTipo == TipoVariable() || sTipo == TipoImagen() || sTipo == TipoVideo() || sTipo == TipoSonido();
}

// Anything that isn't one of the first three counts as a sound, so call it only for kinds accepted
// by TieneRegistro.
QString ClaseNombre(const QString& sTipo)
{
    if (sTipo == TipoVariable()) return QStringLiteral("var");
    if (sTipo == TipoImagen()) return QStringLiteral("img");
    if (sTipo == TipoVideo()) return QStringLiteral("vid");
    return QStringLiteral("son");
}

// The name the element of a row has now; empty when not found.
QString NombreRegistrado(const QString& sTipo, int nVar)
{
    if (sTipo == TipoVariable()) {
        const TVariableQue* v = DameVariable(nVar);
        return v ? v->sNomVar : QString();
    }
    const TVisualComp* m = nullptr;
    if (sTipo == TipoImagen()) m = DameImagenRegistro(nVar);
    else if (sTipo == TipoVideo()) m = DameVideoRegistro(nVar);
    else m = DameSonidoRegistro(nVar);
    return m ? m->sNombre : QString();
}

int Entero(const TCeldasGrid& c, int col, int r) { return RedondearEntero(c.Cell(col, r).trimmed().replace(TMisc::LeerSepDec(), QStringLiteral(".")).toDouble()); }

// Phase 1 on one row; false stops the apply.
bool CompruebaFila(TFilasComp& f, int r, QStringList& slNombres)
{
    // Corrections are written straight into the grid and stay there even if a later row stops the
    // apply; the study isn't touched in this phase.
    const TColumnasComp& c = f.col;
    double v[4];
    for (int k = 0; k < 4; ++k) {
        if (!LeeRealCelda(f.C().Cell(c.nX + k, r), v[k])) {
            MostrarMensajeAviso(Tr("Línea ") + QString::number(r) + Tr(" hay un error"), Tr("Error"));
            return false;
        }
    }
    bool fDecimal = false;
    for (double d : v) fDecimal = fDecimal || d != std::trunc(d);
    if (fDecimal) {
        MostrarMensajeAviso(Tr("Línea ") + QString::number(r) + Tr(" Valor decimal no permitido ") + u'\r' +
                                Tr(" El valor se ajustará automáticamente."),
                            Tr("Error"));
        for (int k = 0; k < 4; ++k)
            if (v[k] != std::trunc(v[k])) {
                // v is updated along with the cell because the negative test below reads it. A
                // -3.6 is thus reported twice: first rounded, then replaced by 0.
                v[k] = RedondearEntero(v[k]);
                f.C().SetCell(c.nX + k, r, QString::number(int(v[k])));
            }
    }
    bool fNegativo = false;
    for (double d : v) fNegativo = fNegativo || d < 0;
    if (fNegativo) {
        MostrarMensajeAviso(Tr("Línea ") + QString::number(r) + Tr(" Valor negativo no permitido.") + u'\r' +
                                Tr(" El valor se ajustará automáticamente."),
                            Tr("Error"));
        for (int k = 0; k < 4; ++k)
            if (v[k] < 0) f.C().SetCell(c.nX + k, r, QStringLiteral("0"));
    }
    const QString sTipo = f.C().Cell(c.nTipo, r);
    if (TieneRegistro(sTipo)) {
        const QString sNombre = f.C().Cell(c.nNombre, r);
        // Stored in capitals, so "Foto" and "FOTO" count as the same name. Variables, images,
        // videos and sounds share this one list, so a variable can't take the name of an image
        // either.
        slNombres << MayusculasAscii(sNombre);
        const int nVar = r < int(f.gridvar.size()) ? f.gridvar[r] : -1;
        // An element keeps the name it has without a check: the automatic
        // names of media ("Imagen 1") hold a blank.
        if (MayusculasAscii(sNombre) != MayusculasAscii(NombreRegistrado(sTipo, nVar)) &&
            !ComprobarNombreVariable(sNombre, nVar, ClaseNombre(sTipo)))
            return false;
    }
    return true;
}

template <typename T>
void Geometria(T& o, const int v[4])
{
    o.PosX = v[0];
    o.PosY = v[1];
    o.LongX = v[2];
    o.LongY = v[3];
}

// The old name is kept aside before the change, because RenombraVariable needs both to replace one
// with the other. Views are told the name even when it hasn't changed, but only for a medium with
// a positive nEle.
template <typename T>
void RenombraMedio(T* m, const QString& sNombre)
{
    if (!m) return;
    if (m->nEle > 0) NombrarEnVistasApp(m->nEle, -1, sNombre);
    if (sNombre != m->sNombre) {
        const QString sViejo = m->sNombre;
        m->sNombre = sNombre;
        RenombraVariable(sViejo, sNombre, 0);
    }
}

// n counts from 1; a number outside the list gives null, and the callers then leave the row
// unwritten.
template <typename T>
T* Elemento(TListaPropia<T>& l, int n)
{
    return n >= 1 && n <= l.Count() ? l[n - 1] : nullptr;
}

// Phase 2 on one row.
void EscribeFila(const TFilasComp& f, int r, int nPagGrid)
{
    const TColumnasComp& c = f.col;
    const TCeldasGrid& g = f.C();
    int v[4];
    for (int k = 0; k < 4; ++k) v[k] = Entero(g, c.nX + k, r);
    const QString sTipo = g.Cell(c.nTipo, r);
    const QString sNombre = g.Cell(c.nNombre, r);
    const QString sTexto = g.Cell(c.nTexto, r);
    const int nNum = g.Cell(c.nNum, r).toInt();
    // The range grid holds pages in a hidden column, since its rows come from several; the page
    // grid has one page for all, given by the caller.
    const int nPag = c.nPagOculta >= 0 ? g.Cell(c.nPagOculta, r).toInt() : nPagGrid;
    const int nPreg = g.Cell(c.nPreg, r).toInt();
    // For a question row nNum is its position on the page. Only the vertical position and height
    // come from the grid; a question spans the full width, so X and width are set to 0 and 100
    // whatever the cells say.
    if (sTipo == TipoPregunta()) {
        if (TPregunta* q = DamePregunta(nPag, nNum)) {
            q->sNomPre = sNombre;
            q->PosY = v[1];
            q->LongY = v[3];
            q->PosX = 0;
            q->LongX = 100;
        }
        return;
    }
    if (sTipo == TipoTextoTabla() || sTipo == TipoPieTabla()) {
        TTablaitems* ti = DameTablaItemsNum(nNum);
        if (!ti) return;
        if (sTipo == TipoTextoTabla()) {
            ti->PrePosX = v[0], ti->PrePosY = v[1], ti->PreLongX = v[2], ti->PreLongY = v[3];
            ti->GuardaTextoPreg(Idioma(), sTexto);
        } else {
            ti->PiePosX = v[0], ti->PiePosY = v[1], ti->PieLongX = v[2], ti->PieLongY = v[3];
            ti->GuardaTextoPie(Idioma(), sTexto);
        }
        return;
    }
    // Header and footer components belong to the header's or footer's own question.
    TPregunta* q = (nPag == -1 || nPag == -2) ? DameEncabezadoPie(nPag) : DamePregunta(nPag, nPreg);
    if (!q) return;
    const QString sMay = MayusculasAscii(sNombre);
    if (sTipo == TipoVariable()) {
        TVariableQue* var = nNum >= 1 && nNum <= q->ListVar.Count() ? q->ListVar[nNum - 1] : nullptr;
        if (!var) return;
        // Comes before the rename because BuscaVariable has to find the variable by the name it
        // still has.
        NombrarEnVistasApp(var->nEle, BuscaVariable(var->sNomVar), sMay);
        if (sMay != var->sNomVar) {
            const QString sViejo = var->sNomVar;
            var->sNomVar = sMay;
            // The index was built with the old name, so it is dropped as soon as the name changes
            // and before anything else looks names up.
            InvalidaIndiceVariables();
            RenombraVariable(sViejo, sMay, 0);
            // A variable that takes part in quotas has them regrouped and generated again after
            // the rename.
            if (var->nCuotas >= 0) {
                AgrupaCuotas();
                GeneraCuotasCompletas();
            }
        }
        Geometria(*var, v);
        var->GuardaTexExt(Idioma(), sTexto.left(1024));
    } else if (sTipo == TipoTexto()) {
        if (TTexto* t = Elemento(q->ListText, nNum)) {
            Geometria(*t, v);
            t->GuardaTexto(Idioma(), sTexto);
        }
    } else if (sTipo == TipoImagen()) {
        TImagen* m = Elemento(q->ListImg, nNum);
        RenombraMedio(m, sMay);
        if (m) Geometria(*m, v);
    } else if (sTipo == TipoVideo()) {
        TVideo* m = Elemento(q->ListVideo, nNum);
        RenombraMedio(m, sMay);
        if (m) Geometria(*m, v);
    } else if (sTipo == TipoSonido()) {
        TSonido* m = Elemento(q->ListSon, nNum);
        RenombraMedio(m, sMay);
        if (m) Geometria(*m, v);
    }
}

}   // namespace

// Works in two passes so that a refused row or a repeated name leaves the study as it was. Returns
// false in both cases, after the user has been told. fProgreso adds a progress window, which has
// to be closed on every way out.
bool AplicaFilas(TFilasComp& f, int nPag, bool fProgreso)
{
    const int nFilas = f.C().RowCount();
    QStringList slNombres;
    if (fProgreso) ProgresoMostrar(Tr("Comprobando datos"), std::max(0, nFilas - 1));
    for (int r = 1; r < nFilas; ++r) {
        if (!CompruebaFila(f, r, slNombres)) {
            if (fProgreso) ProgresoCerrar();
            return false;
        }
        if (fProgreso) ProgresoInc();
    }
    // Sorting puts equal names side by side, so comparing neighbours is enough: B, A, B becomes A,
    // B, B and the last pair is caught.
    slNombres.sort();
    for (int i = 1; i < slNombres.size(); ++i) {
        if (slNombres[i] != slNombres[i - 1]) continue;
        if (fProgreso) ProgresoCerrar();
        MostrarMensajeAviso(slNombres[i] + QStringLiteral(": ") + Tr("El nombre introducido está repetido"), Tr("Error"));
        return false;
    }
    if (fProgreso) {
        ProgresoCerrar();
        ProgresoMostrar(Tr("Comprobando datos"), std::max(0, nFilas - 1));
    }
    for (int r = 1; r < nFilas; ++r) {
        EscribeFila(f, r, nPag);
        if (fProgreso) ProgresoInc();
    }
    if (fProgreso) ProgresoCerrar();
    // Set after any completed apply, even when no cell had changed.
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    return true;
}

// Keeps the components of question row r at the same absolute place when its height changes, as
// theirs are relative to it. From 40 to 80 the factor is 0.5: a Y of 50 becomes 25 and a height of
// 20 becomes 10. Heights of zero or less are ignored, which also avoids a division by zero.
void RecalculaAltos(TFilasComp& f, int r, int nViejo, int nNuevo)
{
    if (nViejo <= 0 || nNuevo <= 0 || nViejo == nNuevo) return;
    const TColumnasComp& c = f.col;
    const double dFactor = double(nViejo) / double(nNuevo);
    // The components of a question are the rows up to the next question row or the end of the
    // grid.
    for (int i = r + 1; i < f.C().RowCount() && f.C().Cell(c.nTipo, i) != TipoPregunta(); ++i) {
        for (int k : {c.nX + 1, c.nX + 3}) {
            double d = 0;
            // A cell that can't be read as a number stays as typed, for the apply to report.
            if (LeeRealCelda(f.C().Cell(k, i), d)) f.C().SetCell(k, i, QString::number(RedondearEntero(d * dFactor)));
        }
    }
}

TParamCopia ParamCopiaComp(const TColumnasComp& col)
{
    TParamCopia p;
    // Relies on the visible columns being consecutive, from the page or the kind up to the text.
    for (int c = col.nPagina >= 0 ? col.nPagina : col.nTipo; c <= col.nTexto; ++c) p.columnas.push_back(c);
    // PegaFilasComp drops empty fields, so an empty text needs the blank to keep its place.
    p.conBlanco = {col.nTexto};
    return p;
}

// Fills existing rows from nFila down and adds none; lines beyond the last row are ignored. The
// title row is never overwritten. Values go in unchecked, since AplicaFilas tests them later.
TCeldaGrid PegaFilasComp(TFilasComp& f, const QString& sTexto, int nFila)
{
    const TColumnasComp& c = f.col;
    int r = std::max(nFila, f.C().FixedRows());
    const QStringList lineas = sTexto.split(u'\r');
    for (int nLinea = 0; nLinea < lineas.size() && r < f.C().RowCount(); ++nLinea) {
        // Fields: runs of characters from the blank upward.
        QStringList campos;
        QString sCampo;
        for (QChar ch : lineas[nLinea]) {
            if (ch.unicode() >= 32) {
                sCampo += ch;
            } else if (!sCampo.isEmpty()) {
                campos << sCampo;
                sCampo.clear();
            }
        }
        if (!sCampo.isEmpty()) campos << sCampo;
        if (campos.isEmpty()) continue;   // the LF of a CR LF or an empty line
        int i = 0;
        // The page and kind of a copied row are skipped when they equal those of the target row,
        // so a whole row and a copy starting at the name both fit. On a text row, "Texto", "T1",
        // "5" puts T1 in the name and 5 in X.
        if (c.nPagina >= 0 && i < campos.size() && campos[i] == f.C().Cell(c.nPagina, r)) ++i;
        if (i < campos.size() && campos[i] == f.C().Cell(c.nTipo, r)) ++i;
        for (int col = c.nNombre; i < campos.size() && col <= c.nTexto; ++i, ++col) {
            // An empty text goes out as one blank; it comes back empty.
            const bool fBlanco = col == c.nTexto && campos[i] == QStringLiteral(" ");
            f.C().SetCell(col, r, fBlanco ? QString() : campos[i]);
        }
        ++r;
    }
    // The cell to go to next: the name column in the row after the last one filled, or the last
    // row when the grid ends there.
    return {c.nNombre, std::min(r, f.C().RowCount() - 1)};
}
