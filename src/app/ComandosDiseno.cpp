// Console commands of the designer page.
#include "app/FRDisPag.h"

#include "app/FRAutoPosicionar.h"
#include "app/FRLoadNav.h"
#include "app/FRPrinc.h"
#include "app/FRSimula.h"
#include "app/GlobalesApp.h"
#include "editing/BusquedasNumero.h"
#include "common/Globales.h"
#include "common/JsonUtil.h"
#include "common/Log.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TTablaItems.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>

namespace {
// The commands in the order they are tested.
const char* const ordenesDise[] = {"dise.cargado()",        "dise.procesaObj(",      "dise.ajustaComp(",
                                   "dise.editando_texto()", "dise.salir_editando_texto()", "dise.actTexto(",
                                   "dise.visCSS(",          "dise.hotkey(",          "recuperarfoco()",
                                   "dise.rwd.actTexto(",    "dise.editTexto(",       "dise.editRefer()",
                                   "diserwd.recarga()",     "actvis(",               "dise.finrecalc("};

// From position nDesde (0-based), without the last nQuitar characters.
QString Corte(const QString& s, qsizetype nDesde, qsizetype nQuitar)
{
    // Counts from the start of the whole string, so nDesde must equal the length of the command
    // name with its parenthesis. For "dise.visCSS(abc)", 16 characters, with 12 and 1, n is 3 and
    // "abc" is returned. A message too short for both cuts gives an empty string.
    const qsizetype n = s.size() - nDesde - nQuitar;
    return n > 0 ? s.mid(nDesde, n) : QString();
}

// Takes the text from the first "(" to the last ")", so parentheses inside the argument survive:
// f({"nom":"a(b)"}) gives the whole object. A missing or misplaced parenthesis gives an empty
// string.
QString EntreParentesis(const QString& s)
{
    const qsizetype a = s.indexOf(QLatin1Char('('));
    const qsizetype b = s.lastIndexOf(QLatin1Char(')'));
    return a >= 0 && b > a ? s.mid(a + 1, b - a - 1) : QString();
}

// A whole number written as decimal digits (an optional minus sign).
bool Entero(const QString& s, int& n)
{
    if (s.isEmpty()) return false;
    // toInt alone would also take surrounding blanks and a plus sign, so every character is
    // checked first. A lone "-" is refused by the size test.
    for (qsizetype i = 0; i < s.size(); ++i)
        if (!s.at(i).isDigit() && !(i == 0 && s.at(i) == QLatin1Char('-') && s.size() > 1)) return false;
    bool fOk = false;
    // A number too large for int passes the digit check but fails here; n is then 0 and the result
    // false.
    n = s.toInt(&fOk);
    return fOk;
}

// Reads key k as an int and leaves n untouched when it returns false. Callers rely on this to keep
// a current value when the key is absent or of another type.
bool LeeEntero(const json::object& o, std::string_view k, int& n)
{
    const json::value* v = o.if_contains(k);
    if (!v) return false;
    if (v->is_int64() && v->as_int64() >= INT_MIN && v->as_int64() <= INT_MAX) {
        n = int(v->as_int64());
        return true;
    }
    if (v->is_uint64() && v->as_uint64() <= uint64_t(INT_MAX)) {
        n = int(v->as_uint64());
        return true;
    }
    // The page may send fractions, which are rounded. The 2e9 limit lies below INT_MAX
    // (2147483647), so the rounded value fits in an int.
    if (v->is_double() && std::isfinite(v->as_double()) && std::abs(v->as_double()) < 2e9) {
        n = RedondearEntero(v->as_double());
        return true;
    }
    return false;
}

// Writes s only when the key holds a JSON string; a number or null counts as absent.
bool LeeTexto(const json::object& o, std::string_view k, QString& s)
{
    const json::value* v = o.if_contains(k);
    if (!v || !v->is_string()) return false;
    s = AQString(v->as_string());
    return true;
}

// Accepts a JSON object and nothing else: an array, a bare value or a parse failure returns false
// and leaves o as it was.
bool ParseaObjeto(const QString& sTexto, json::object& o)
{
    json::value v;
    if (!JsonDeTexto(sTexto, v) || !v.is_object()) return false;
    o = v.as_object();
    return true;
}

// The component of a media or text id: "ENCABEZADO_n", "PIE_n" or "PREG_nP_n".
template <class F>
TVisualComp* CompDeId(const QString& sResto, int nPag, F dame)
{
    // The header and the footer travel to dame as question numbers -1 and -2. "PREG_4_2" splits at
    // the first underscore after the prefix into question 4 and component 2. A part that is not a
    // whole number ends the search with null.
    int nPreg = 0, nNum = 0;
    QString sNum;
    if (sResto.startsWith(QLatin1String("ENCABEZADO_"))) {
        nPreg = -1;
        sNum = sResto.mid(11);
    } else if (sResto.startsWith(QLatin1String("PIE_"))) {
        nPreg = -2;
        sNum = sResto.mid(4);
    } else if (sResto.startsWith(QLatin1String("PREG_"))) {
        const QString s = sResto.mid(5);
        const qsizetype u = s.indexOf(QLatin1Char('_'));
        if (u < 0 || !Entero(s.left(u), nPreg)) return nullptr;
        sNum = s.mid(u + 1);
    } else {
        return nullptr;
    }
    if (!Entero(sNum, nNum)) return nullptr;
    return dame(nPag, nPreg, nNum);
}

// Result of looking up an id sent by the page. Either comp or tabla is set, not both, and both
// null means nothing was found. For a question, comp and preg point to the same object.
struct TCompReportado {
    TVisualComp* comp = nullptr;
    TTablaitems* tabla = nullptr;
    bool fPie = false;   // the item table's footer area, else its question area
    TPregunta* preg = nullptr;   // DIV_PREG_
    // Set when the component was found by its field name; ProcesaObj uses it to decide whether a
    // resize is followed by a double click.
    bool fVar = false;
};

// Picks the lookup by the id's prefix and passes on the rest. "DIV_TEXTO_PREG_4_2" loses ten
// characters and ends as DameTextoNum(nPag, 4, 2). DIV_TABITEM_ has its own empty branch, so it
// yields an empty result instead of reaching the field name search at the end.
TCompReportado BuscaReportado(const QString& sNom, int nPag)
{
    TCompReportado r;
    auto empieza = [&](const char* s) { return sNom.startsWith(QLatin1String(s)); };
    if (empieza("DIV_TEXTO_")) {
        r.comp = CompDeId(sNom.mid(10), nPag, DameTextoNum);
    } else if (empieza("DIV_IMG_")) {
        r.comp = CompDeId(sNom.mid(8), nPag, DameImagenNum);
    } else if (empieza("DIV_AUDIO_")) {
        r.comp = CompDeId(sNom.mid(10), nPag, DameSonidoNum);
    } else if (empieza("DIV_VIDEO_")) {
        r.comp = CompDeId(sNom.mid(10), nPag, DameVideoNum);
    } else if (empieza("DIV_PREG_")) {
        int nP = 0;
        // Numbers of 0 or below are refused here, so the -1 and -2 used for the header and footer
        // of other components cannot be reached through this prefix.
        if (Entero(sNom.mid(9), nP) && nP > 0) r.preg = DamePreguntaNum(nPag, nP);
        r.comp = r.preg;
    } else if (empieza("DIV_TXTTI_") || empieza("DIV_PIETI_")) {
        r.fPie = empieza("DIV_PIETI_");
        const int n = BuscaTablaItems(sNom.mid(10));
        r.tabla = n >= 0 ? DameTablaItems(n) : nullptr;
    } else if (empieza("DIV_TABITEM_")) {
    } else {
        // DIV_VAR_ and any other id: the field name after eight characters.
        int nPregCampo = 0;
        r.comp = BuscaVariablePagina(nPag, sNom.mid(8), nPregCampo);
        r.fVar = r.comp != nullptr;
    }
    return r;
}

// Raises fCambio on a difference and never lowers it, so one flag can gather several calls in a
// row.
void Pon(int& destino, int valor, bool& fCambio)
{
    if (destino != valor) fCambio = true;
    destino = valor;
}

// Divides the vertical position and height of each component by r; horizontal values stay. When a
// question grows from 200 to 400, r is 2 and a component at 100 with height 50 moves to 25 high at
// 50. r must not be 0, which ProcesaObj ensures by asking for heights above 0.
template <class L>
void Reescala(L& lista, double r)
{
    for (int i = 0; i < lista.Count(); ++i) {
        auto* c = lista[i];
        c->PosY = RedondearEntero(c->PosY / r);
        c->LongY = RedondearEntero(c->LongY / r);
    }
}

void AnotaDepuracion(const QString& s)
{
    if (TFormPrinc* p = gApp.FormPrinc) p->memdepur->appendPlainText(s);
}
}   // namespace

// Splits a console message into commands with their arguments. Names are searched anywhere in the
// message, so one message can give several commands, listed in table order and not in message
// order, each name once at most. Commands without a branch below get an empty argument.
QList<TOrdenDise> TFormdisPag::OrdenesDise(const QString& sMensaje)
{
    QList<TOrdenDise> ordenes;
    for (const char* o : ordenesDise) {
        const QString sNombre = QString::fromLatin1(o);
        if (!sMensaje.contains(sNombre)) continue;
        QString sArg;
        if (sNombre == QLatin1String("dise.procesaObj(") || sNombre == QLatin1String("dise.ajustaComp("))
            sArg = EntreParentesis(sMensaje);
        else if (sNombre == QLatin1String("dise.actTexto("))
            sArg = Corte(sMensaje, 14, 2);
        else if (sNombre == QLatin1String("dise.visCSS(") || sNombre == QLatin1String("dise.hotkey("))
            sArg = Corte(sMensaje, 12, 1);
        else if (sNombre == QLatin1String("dise.rwd.actTexto("))
            sArg = Corte(sMensaje, 18, 2);
        else if (sNombre == QLatin1String("actvis("))
            sArg = sMensaje.size() > 7 ? sMensaje.mid(7, 1) : QString();
        else if (sNombre == QLatin1String("dise.finrecalc("))
            sArg = Corte(sMensaje, 15, 1);
        ordenes.append({sNombre, sArg});
    }
    return ordenes;
}

// Entry point for what the page writes to its console: each command found by OrdenesDise runs in
// turn. Text without a known command has no effect beyond the log.
void TFormdisPag::navConsoleMessage(const QString& sMensaje)
{
    if (gComun.fLogActivo) EscribirLog(QStringLiteral("dise_load.txt"), sMensaje);
    // Placed after the log, so messages that arrive during a reload are still recorded but carry
    // out nothing.
    if (fReload) return;
    TFormPrinc* p = gApp.FormPrinc;
    for (const TOrdenDise& o : OrdenesDise(sMensaje)) {
        const QString& n = o.sNombre;
        if (n == QLatin1String("dise.cargado()")) {
            if (gApp.FormLoadNav) gApp.FormLoadNav->ActCarga(QStringLiteral("Diseñador"));
            FCargado = true;
            // The start-up load is closed from here when the simulator has already loaded. If the
            // designer finishes first, this step is skipped.
            if (gApp.FormSimula && gApp.FormSimula->FCargado && gApp.FormLoadNav && p) p->CerrarCargaInicial();
        } else if (n == QLatin1String("dise.procesaObj(")) {
            ProcesaObj(o.sArgumento);
        } else if (n == QLatin1String("dise.ajustaComp(")) {
            ajustaComp(o.sArgumento);
        } else if (n == QLatin1String("dise.editando_texto()")) {
            // Hotkeys are off while a text is being edited, so that typing does not trigger
            // commands; the leaving command below turns them on again.
            fEditandoTexto = true;
            HabilitarHotkeys(false);
        } else if (n == QLatin1String("dise.salir_editando_texto()")) {
            fEditandoTexto = false;
            HabilitarHotkeys(true);
        } else if (n == QLatin1String("dise.actTexto(")) {
            ActTexto(o.sArgumento);
        } else if (n == QLatin1String("dise.visCSS(")) {
            MuestraCSS(o.sArgumento);
        } else if (n == QLatin1String("dise.hotkey(")) {
            // The key is stored before the timer starts, so it is in place when the timer fires.
            sSegundaTecla = o.sArgumento;
            TimerProps->start();
        } else if (n == QLatin1String("recuperarfoco()")) {
            if (p) p->SuspenderHotkeys(false);
        } else if (n == QLatin1String("dise.rwd.actTexto(")) {
            ActTexto(o.sArgumento);
            if (p) p->btnRefreshClick();
        } else if (n == QLatin1String("dise.editTexto(")) {
            timedit->start();
        } else if (n == QLatin1String("dise.editRefer()")) {
            if (p) p->btnTexRefsClick();
        } else if (n == QLatin1String("diserwd.recarga()")) {
            if (p) p->btnRefreshClick();
        } else if (n == QLatin1String("actvis(")) {
            // Maps the view digit to a frame, a style for the page and a style for the study. The
            // last two differ for "3": frame 1 shows MOBILE while the study records RWD. An
            // unknown digit changes none of them, yet the refresh after the loop still runs.
            const struct {
                const char* c;
                int nFrame;
                const char* sEstilo;
                const char* sVis;
            } vistas[] = {{"1", 0, "ESTANDAR", "ESTANDAR"}, {"2", 0, "MOBILE", "MOBILE"}, {"3", 1, "MOBILE", "RWD"}};
            for (const auto& v : vistas) {
                if (o.sArgumento != QLatin1String(v.c)) continue;
                SelFrame(v.nFrame);
                SetItemNav(QStringLiteral("ESTILO"), QLatin1Char('"') + QLatin1String(v.sEstilo) + QLatin1Char('"'));
                if (TEstudioQue* e = DameEstudio()) e->sVisEstilo = QLatin1String(v.sVis);
            }
            if (p) p->btnRefreshClick();
        } else if (n == QLatin1String("dise.finrecalc(")) {
            // A late answer, after the wait ran out, changes nothing.
            if (!fRecalc) continue;
            // The new geometry must be stored before the refresh below, which would otherwise draw
            // the old one. Clearing fRecalc afterwards makes a second answer to the same request
            // be ignored.
            guardarecalc(o.sArgumento);
            fRecalc = false;
            // Override cursors form a stack in Qt, and this takes off one level, if there is one.
            if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
            if (p) {
                p->btnRefreshClick();
                if (p->FormAutoPosicionar && p->FormAutoPosicionar->isVisible())
                    p->FormAutoPosicionar->done(QDialog::Accepted);
            }
        }
    }
}

// Applies a move ("M") or a resize ("S") reported by the page to the model, then updates the
// selection and the control shown in the main window.
void TFormdisPag::ProcesaObj(const QString& V)
{
    json::object o;
    QString sNom;
    TCompReportado r;
    // The tests run in order, and a failure in any leaves r empty, so bad JSON, a missing name and
    // an unknown id all end in the debug note below.
    if (ParseaObjeto(V, o) && LeeTexto(o, "nom", sNom)) r = BuscaReportado(sNom, nPag);
    if (!r.comp && !r.tabla) {
        AnotaDepuracion(QStringLiteral("Error VC - ") + V);
        return;
    }
    QString sTipo;
    LeeTexto(o, "tipo", sTipo);
    bool fCambio = false;
    int nAltoAnt = -1, nAltoNuevo = -1;
    int x = 0, y = 0;
    // Both coordinates must be readable before either is stored. With one missing, nothing moves,
    // but the component is still selected further down.
    if (sTipo == QLatin1String("M") && LeeEntero(o, "posx", x) && LeeEntero(o, "posy", y)) {
        if (r.tabla) {
            Pon(r.fPie ? r.tabla->PiePosX : r.tabla->PrePosX, x, fCambio);
            Pon(r.fPie ? r.tabla->PiePosY : r.tabla->PrePosY, y, fCambio);
        } else {
            Pon(r.comp->PosX, x, fCambio);
            Pon(r.comp->PosY, y, fCambio);
        }
    } else if (sTipo == QLatin1String("S") && LeeEntero(o, "longx", x) && LeeEntero(o, "longy", y)) {
        if (r.tabla) {
            Pon(r.fPie ? r.tabla->PieLongX : r.tabla->PreLongX, x, fCambio);
            Pon(r.fPie ? r.tabla->PieLongY : r.tabla->PreLongY, y, fCambio);
        } else {
            // The old height has to be taken before Pon overwrites it. Both heights stay at -1 for
            // a move or an unchanged height, which later suppresses the rescale question.
            if (r.preg && r.preg->LongY != y) {
                nAltoAnt = r.preg->LongY;
                nAltoNuevo = y;
            }
            Pon(r.comp->LongX, x, fCambio);
            Pon(r.comp->LongY, y, fCambio);
        }
    }
    // For an item table comp is null, so touching one clears the selection.
    SelVC = r.comp;
    TFormPrinc* p = gApp.FormPrinc;
    if (fCambio) {
        if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
        if (r.preg) {
            // Only sizes above 0 give a ratio to rescale by.
            if (nAltoAnt != nAltoNuevo && nAltoAnt > 0 && nAltoNuevo > 0 &&
                MostrarMensajeSiNo(Tr("¿Desea recalcular el tamaño del resto de componentes?"), Tr("Recalcular")) ==
                    nResSi) {
                // New height over old: from 300 to 450 gives 1.5, and the contents are divided by
                // it.
                const double rel = double(nAltoNuevo) / double(nAltoAnt);
                TPregunta* q = r.preg;
                Reescala(q->ListVar, rel);
                Reescala(q->ListText, rel);
                Reescala(q->ListImg, rel);
                Reescala(q->ListSon, rel);
                Reescala(q->ListVideo, rel);
            }
            // The selection is dropped before the page is brought up to date. This happens for any
            // change to a question, whether or not the rescale was accepted.
            SelVC = nullptr;
            ActPag(nPag);
        }
    }
    if (p) {
        p->MostrarControl(r.comp);
        if (p->memdepur->isVisible()) AnotaDepuracion(V);
    }
    // Runs for a resize even if the size came out equal. The prefix is tested as well as fVar
    // because other ids can also reach the field name search. It is held back during a
    // recalculation.
    if (sTipo == QLatin1String("S") && r.fVar && sNom.startsWith(QLatin1String("DIV_VAR_")) && !fRecalc)
        FireEvnt(sNom, QStringLiteral("dblclick"));
}

// Stores a text edited on the page in the current editing language. All four keys (pag, preg, tex,
// trad) are required; without one of them, or without the text or the study, nothing changes.
void TFormdisPag::ActTexto(const QString& obj)
{
    json::object o;
    int nPagT = 0, nPreg = 0, nTex = 0;
    QString sTrad;
    if (!ParseaObjeto(obj, o) || !LeeEntero(o, "pag", nPagT) || !LeeEntero(o, "preg", nPreg) ||
        !LeeEntero(o, "tex", nTex) || !LeeTexto(o, "trad", sTrad))
        return;
    TTexto* t = DameTextoNum(nPagT, nPreg, nTex);
    TEstudioQue* e = DameEstudio();
    if (!t || !e) return;
    const int nIdioma = gEdicion.nIdiomaEdicion;
    const QString sNorm = NormalizarTamanosFuenteHtml(sTrad, t, false);
    t->GuardaTexto(nIdioma, sNorm);
    e->fModificado = true;
    if (TFormPrinc* p = gApp.FormPrinc) {
        // Filling the editor would otherwise emit its change signals, as if the user had typed
        // there. The blocker lasts until the end of this block.
        const QSignalBlocker bloqueo(p->EditTexto);
        p->EditTexto->setPlainText(t->RetornaTexto(nIdioma));
    }
    TPregunta* q = PreguntaDeComponente(t);
    // In a question of block 3 with an individual selected, texts 1 and 2 are also stored in that
    // individual; other text numbers stay in the question alone.
    if (q && q->Bloque == 3 && e->nSelIndividuo) {
        if (t->nTex == 1) {
            MostrarMensajeInfo(Tr("Cambiar primero"));
            e->nSelIndividuo->GuardaTextoPreg0(nIdioma, sNorm);
        } else if (t->nTex == 2) {
            e->nSelIndividuo->GuardaTextoPreg2(nIdioma, sNorm);
        }
    }
}

// Copies the positions and sizes measured by the page into the model. Input that cannot be matched
// is skipped piece by piece, so one bad entry does not stop the rest.
void TFormdisPag::guardarecalc(const QString& sPaginas)
{
    json::value v;
    if (!JsonDeTexto(sPaginas, v) || !v.is_array()) return;
    for (const json::value& ep : v.as_array()) {
        if (!ep.is_object()) continue;
        const json::object& op = ep.as_object();
        int nGen = 0;
        if (!LeeEntero(op, "gnpag", nGen)) continue;
        TPagina* pag = DamePaginaGen(nGen);
        const json::array* pregs = JArray(op, "pregs");
        if (!pag || !pregs) continue;
        // Questions are paired by position, not by number, so both lists must be in the same
        // order. The loop ends with the shorter one, and a skipped question still uses up its
        // position.
        for (int i = 0; i < int(pregs->size()) && i < pag->ListPreg.Count(); ++i) {
            TPregunta* q = pag->ListPreg[i];
            if (q->Bloque == 3 || !(*pregs)[size_t(i)].is_object()) continue;
            const json::object& oq = (*pregs)[size_t(i)].as_object();
            // Each of the four keys is optional: an absent one keeps the component's value.
            auto pon = [](TVisualComp* c, const json::object& oc) {
                int n = 0;
                if (LeeEntero(oc, "ly", n)) c->LongY = n;
                if (LeeEntero(oc, "lx", n)) c->LongX = n;
                if (LeeEntero(oc, "x", n)) c->PosX = n;
                if (LeeEntero(oc, "y", n)) c->PosY = n;
            };
            // The j-th component when it matches, else the first that does.
            auto recorre = [&](const char* sClave, auto& lista, auto coincide, auto salta) {
                const json::array* a = JArray(oq, sClave);
                if (!a) return;
                for (int j = 0; j < int(a->size()); ++j) {
                    if (!(*a)[size_t(j)].is_object()) continue;
                    const json::object& oc = (*a)[size_t(j)].as_object();
                    // Trying the same position first matters with duplicates. If two images share
                    // a name, entry 1 goes to the second image; a plain search by name would give
                    // both entries to the first.
                    auto* c = j < lista.Count() && coincide(lista[j], oc) ? lista[j] : nullptr;
                    for (int k = 0; !c && k < lista.Count(); ++k)
                        if (coincide(lista[k], oc)) c = lista[k];
                    // A match can still be refused: hidden variables are found but keep their
                    // geometry. An entry without a match is dropped.
                    if (c && !salta(c)) pon(c, oc);
                }
            };
            auto nunca = [](auto*) { return false; };
            recorre("txts", q->ListText,
                    [](TTexto* t, const json::object& oc) {
                        int n = 0;
                        return LeeEntero(oc, "tex", n) && t->nTex == n;
                    },
                    nunca);
            recorre("vars", q->ListVar,
                    [](TVariableQue* f, const json::object& oc) {
                        QString s;
                        return LeeTexto(oc, "nom", s) && f->sNomVar == s;
                    },
                    [](TVariableQue* f) { return f->fOculta; });
            recorre("imgs", q->ListImg,
                    [](TImagen* m, const json::object& oc) {
                        QString s;
                        return LeeTexto(oc, "nom", s) && m->sNombre == s;
                    },
                    nunca);
            int nTipo = 0;
            const json::object* ti = JObjeto(oq, "tabitems");
            // Item table areas are read for questions whose reported type is 2 and that bring a
            // "tabitems" object.
            if (LeeEntero(oq, "tipo", nTipo) && nTipo == 2 && ti) {
                if (TTablaitems* t = DameTablaItemsNum(q->nTitems)) {
                    const struct {
                        const char* k;
                        int* d;
                    } campos[] = {{"pposx", &t->PrePosX},     {"pposy", &t->PrePosY},     {"plongx", &t->PreLongX},
                                  {"plongy", &t->PreLongY},   {"pieposx", &t->PiePosX},   {"pieposy", &t->PiePosY},
                                  {"pielongx", &t->PieLongX}, {"pielongy", &t->PieLongY}};
                    // The result is ignored on purpose of the table form: LeeEntero writes through
                    // the pointer on success and otherwise leaves that field alone.
                    for (const auto& c : campos) LeeEntero(*ti, c.k, *c.d);
                }
            }
        }
    }
}

void TFormdisPag::ajustaComp(const QString&) {}
