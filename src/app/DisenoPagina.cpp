// Study parameters and page display of the page designer.
#include "app/FRDisPag.h"

#include "dialogs/properties/FRCSS.h"
#include "dialogs/properties/FRFuenteEstilo.h"
#include "app/FRPrinc.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "app/GlobalesApp.h"
#include "editing/BusquedasNumero.h"
#include "browser/THiloWebServer.h"
#include "checking/ListasColeccion.h"
#include "checking/PiezasFlujo.h"
#include "common/Globales.h"
#include "common/JsonUtil.h"
#include "common/Traduccion.h"
#include "common_ui/FRErrores.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "model/GlobalesArchivo.h"
#include "model/TEstilo.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"
#include "platform/TNavegador.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>

namespace {
// Only adds the quotes and escapes nothing, so free text such as the study code has to pass
// through EscapaLiteralJS before it gets here.
QString Comillas(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
QString Num(int n) { return QString::number(n); }
// Gives script text, not a colour value: 255 becomes getColorZelm(255), which is sent without
// quotes so that the page does the conversion.
QString Color(quint32 c) { return QStringLiteral("getColorZelm(") + QString::number(c) + QLatin1Char(')'); }

// False as long as the main window or its responsive view action does not exist, so the callers
// need no null test of their own.
bool VistaRWD()
{
    TFormPrinc* p = gApp.FormPrinc;
    return p && p->visRWD && p->visRWD->isChecked();
}

bool VerOrden()
{
    TFormPrinc* p = gApp.FormPrinc;
    return p && p->chVerOrden && p->chVerOrden->isChecked();
}

// Without a running server object the port comes from the common settings.
int PuertoWeb() { return ServidorWeb() ? ServidorWeb()->PuertoWeb() : gComun.nPuertoServidor; }

// QSaveFile writes to a temporary file that commit() puts in place, so a failed write leaves the
// previous file as it was. Folder and name are simply joined, so the folder has to end in a
// separator. A file that cannot be opened is passed over in silence.
void GuardarDepuracion(const QString& sNombre, const json::value& v)
{
    QSaveFile f(gComun.sCarpetaPrograma + sNombre);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(JsonATextoAscii(v, true));
    f.commit();
}

// Looks for the component by address. Each entry is converted to the base pointer first, so that
// lists of different component classes can be compared with the same c, which is never
// dereferenced.
template <class L>
bool Contiene(const L& lista, const TVisualComp* c)
{
    for (int i = 0; i < lista.Count(); ++i)
        if (static_cast<const TVisualComp*>(lista[i]) == c) return true;
    return false;
}

// A question counts as its own component, so a caller can pass either the question or something
// inside it. The buttons are not in a list of the question itself but in the one reached through
// DameExtra().
bool PreguntaTiene(const TPregunta* q, const TVisualComp* c)
{
    return q == c || Contiene(q->ListText, c) || Contiene(q->ListImg, c) || Contiene(q->ListSon, c) ||
           Contiene(q->ListVideo, c) || Contiene(q->ListVar, c) || Contiene(q->DameExtra().ListBot, c);
}
}   // namespace

// Splits one CSS rule for the editor: the text before the first brace is the selector, the rest
// without its last character is the body, and a line break follows each semicolon. For "p
// {a:1;b:2}" the selector is "p ", with its space, and the body is "a:1;b:2" on two lines. The
// rule must end exactly at its closing brace, because the last character is dropped unseen.
void PartesReglaCSS(const QString& sRegla, QString& sSelector, QString& sCuerpo)
{
    const qsizetype a = sRegla.indexOf(QLatin1Char('{'));
    // Text without a brace is all selector. MuestraCSS takes the empty body as a sign that there
    // is nothing to edit.
    if (a < 0) {
        sSelector = sRegla;
        sCuerpo.clear();
        return;
    }
    sSelector = sRegla.left(a);
    sCuerpo = sRegla.mid(a + 1, sRegla.size() - a - 2);
    sCuerpo.replace(QLatin1Char(';'), QLatin1String(";\n"));
}

// The way back from PartesReglaCSS: the line breaks go out of the body and the rule is put
// together on one line, so ".a" with "x:1;" and "y:2" on two lines gives ".a {x:1;y:2}". Only the
// first exact occurrence of the old rule is replaced. If it is not found, the CSS comes back
// unchanged.
QString ReemplazaReglaCSS(const QString& sCss, const QString& sReglaVieja, const QString& sSelector,
                          const QString& sCuerpo)
{
    QString sTexto = sCuerpo;
    sTexto.remove(QLatin1Char('\n'));
    sTexto.remove(QLatin1Char('\r'));
    const QString sNueva = sSelector + QStringLiteral(" {") + sTexto + QLatin1Char('}');
    QString r = sCss;
    // indexOf finds an empty string at position 0, which would insert the new rule at the front,
    // so an empty old rule is treated as not found.
    const qsizetype i = sReglaVieja.isEmpty() ? -1 : r.indexOf(sReglaVieja);
    if (i >= 0) r.replace(i, sReglaVieja.size(), sNueva);
    return r;
}

// Finds the owner by searching the lists, first the header, then the footer, then the pages in
// order, and does not rely on any page or question number kept in the component. Null means no
// study, no component, or one that lies in none of them.
TPregunta* PreguntaDeComponente(const TVisualComp* c)
{
    TEstudioQue* e = DameEstudio();
    if (!e || !c) return nullptr;
    if (e->idEncabezado && PreguntaTiene(e->idEncabezado.get(), c)) return e->idEncabezado.get();
    if (e->idPie && PreguntaTiene(e->idPie.get(), c)) return e->idPie.get();
    for (int p = 0; p < e->ListPag.Count(); ++p) {
        const TPagina* pag = e->ListPag[p];
        for (int q = 0; q < pag->ListPreg.Count(); ++q)
            if (PreguntaTiene(pag->ListPreg[q], c)) return pag->ListPreg[q];
    }
    return nullptr;
}

// Counts from 1 within the question's own page, so 0 is free to mean not found. Script arrays
// count from 0, which is why ActImg subtracts one.
int PosicionEnPagina(const TPregunta* q)
{
    TEstudioQue* e = DameEstudio();
    if (!e || !q) return 0;
    for (int p = 0; p < e->ListPag.Count(); ++p) {
        const TPagina* pag = e->ListPag[p];
        for (int i = 0; i < pag->ListPreg.Count(); ++i)
            if (pag->ListPreg[i] == q) return i + 1;
    }
    return 0;
}

// Builds the element id that the page's scripts are addressed with. Image 2 of question 7 gives
// DIV_IMG_PREG_7_2 and image 2 of the header gives DIV_IMG_ENCABEZADO_2. An empty string means
// that the type has no id here or that the object it needs is null.
QString IdElementoDise(int nTipo, const TVisualComp* VC, const TPregunta* Preg)
{
    QString sPre;
    if (Preg) {
        // The numbers -1 and -2 mark the header and the footer. Their components carry a word
        // instead of a question number.
        if (Preg->nPregunta == -1)
            sPre = QStringLiteral("ENCABEZADO_");
        else if (Preg->nPregunta == -2)
            sPre = QStringLiteral("PIE_");
        else
            sPre = QStringLiteral("PREG_") + Num(Preg->nPregunta) + QLatin1Char('_');
    }
    // The static casts trust nTipo, so it must match the real class of VC: a text passed with type
    // 5 would be read as an image.
    switch (nTipo) {
    case 2: return Preg ? QStringLiteral("DIV_PREG_") + Num(Preg->nPregunta) : QString();
    case 3: return VC ? QStringLiteral("DIV_TEXTO_") + sPre + Num(static_cast<const TTexto*>(VC)->nTex) : QString();
    case 5: return VC ? QStringLiteral("DIV_IMG_") + sPre + Num(static_cast<const TImagen*>(VC)->nImg) : QString();
    // A field is identified by its name alone, so the question prefix is left out.
    case 6: return VC ? QStringLiteral("DIV_VAR_") + static_cast<const TVariableQue*>(VC)->sNomVar : QString();
    case 7: return VC ? QStringLiteral("DIV_AUDIO_") + sPre + Num(static_cast<const TSonido*>(VC)->nSon) : QString();
    case 8: return VC ? QStringLiteral("DIV_VIDEO_") + sPre + Num(static_cast<const TVideo*>(VC)->nVid) : QString();
    case 10: return QStringLiteral("DIV_SELECTOR");
    default: return QString();
    }
}

// Writes the values that both frames need. The study is not tested for null here: ParamsEstudio
// and ParamsEstudioRWD return before the call when there is none.
void TFormdisPag::ValoresComunes()
{
    TEstudioQue* e = DameEstudio();
    SetItemNav(QStringLiteral("CODESTUDIO"), Comillas(EscapaLiteralJS(e->sCodigo)));
    SetItemNav(QStringLiteral("MODO"), QStringLiteral("\"Q\""));
    EjecutaJS(QStringLiteral("console.log(\"carga modo Q\");"));
    SetItemNav(QStringLiteral("PUERTOSOCKET"), Comillas(Num(PuertoWeb())));
    SetItemNav(QStringLiteral("URLREF"), QStringLiteral("\"http://127.0.0.1:\""));
    // The height the main window last recorded (ActAltoDiseno), else the study's.
    const TFormPrinc* princ = gApp.FormPrinc;
    // Any height from 0 up counts as recorded; a negative one means that the study's own height is
    // used.
    SetItemNav(QStringLiteral("ALTO"), Num(princ && princ->nAltoDiseno >= 0 ? princ->nAltoDiseno : e->LongY));
    SetItemNav(QStringLiteral("ANCHO"), Num(e->longX));
    // Header and footer are optional and without one nothing is written here. ActPag sends a
    // height of 0 for a missing one when it shows a page.
    if (e->idEncabezado) SetItemNav(QStringLiteral("ALTOENCABEZADO"), Num(e->idEncabezado->LongY));
    if (e->idPie) SetItemNav(QStringLiteral("ALTOPIE"), Num(e->idPie->LongY));
    SetItemNav(QStringLiteral("COLORPRE"), Color(e->ColorPre));
    SetItemNav(QStringLiteral("COLORCAMPO"), Color(e->ColorCmp));
    SetItemNav(QStringLiteral("COLORINACT"), Color(e->ColorPreInac));
    SetItemNav(QStringLiteral("COLORFONDO"), Color(e->ColorFondo));
    SetItemNav(QStringLiteral("IDIOMADEFECTO"), QStringLiteral("1"));
    SetItemNav(QStringLiteral("IDIOMAQUE"), Num(gEdicion.nIdiomaEdicion));
}

// Sends the styles first, then the style sheets, then the class names. Like ValoresComunes it
// needs an existing study.
void TFormdisPag::EstilosYClases()
{
    TEstudioQue* e = DameEstudio();
    SetItemNav(QStringLiteral("ESTILOSQUE"), e->CrearEstilosjSon());
    // Reads back the item stored by the line before, so the two must stay in this order.
    EjecutaJS(QStringLiteral("estilosque = JSON.parse(getItem(\"ESTILOSQUE\"));"));
    ActCSSDise();
    EjecutaJS(QStringLiteral("cargaExtern(\"") + EscapaLiteralJS(e->sFichExtern) + QStringLiteral("\");"));
    SetItemSessionNav(QStringLiteral("CLASERADIO"), Comillas(EscapaLiteralJS(e->ClaseRadio)));
    SetItemSessionNav(QStringLiteral("CLASECHECK"), Comillas(EscapaLiteralJS(e->ClaseCheck)));
    SetItemSessionNav(QStringLiteral("CLASEBOTONES"), Comillas(EscapaLiteralJS(e->ClaseBotones)));
    SetItemSessionNav(QStringLiteral("CLASESLIDER"), Comillas(EscapaLiteralJS(e->ClaseSlider)));
    // The value carries its own quotes and reaches the page as the text "true" or "false", not as
    // a boolean.
    SetItemNav(QStringLiteral("VERORDEN"), VerOrden() ? QStringLiteral("\"true\"") : QStringLiteral("\"false\""));
}

// Prepares both frames for the current study, and does nothing without one. MuestraCSS also calls
// it after an edit, to send the changed CSS again.
void TFormdisPag::ParamsEstudio()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // A new or reopened study may reuse the address of the last component.
    SelVC = nullptr;
    // Frame 1 is filled first and frame 0 second, so frame 0 is the one left selected unless the
    // responsive view is on, when the last line goes back to frame 1.
    SelFrame(1);
    ParamsEstudioRWD();
    SelFrame(0);
    // The clearing has to come before ValoresComunes, or it would run over the values just
    // written.
    EjecutaJS(QStringLiteral("limpiarLocalStorage(\"NUEVO\",false);"));
    EjecutaJS(QStringLiteral("$(\"html\").css(\"overflow-x\",\"auto\");"));
    EjecutaJS(QStringLiteral("$(\"html\").css(\"height\",\"100%\");"));
    EjecutaJS(QStringLiteral("$(\"body\").css(\"height\",\"100%\");"));
    ValoresComunes();
    // The page knows the RWD style as MOBILE; the other styles go under their own name.
    SetItemNav(QStringLiteral("ESTILO"), e->sVisEstilo == QLatin1String("RWD")
                                             ? QStringLiteral("\"MOBILE\"")
                                             : Comillas(EscapaLiteralJS(e->sVisEstilo)));
    EjecutaJS(QStringLiteral("window.localStorage.setItem('VistaActual','Entrevista');  "));
    SetItemNav(QStringLiteral("TRANSICIONES"), QStringLiteral("\"\""));
    EstilosYClases();
    // The width has just been written unswapped, so a rotation left from an earlier page no longer
    // holds. Orientacion reads this flag to decide whether it has sizes to put back.
    fRotado = false;
    if (VistaRWD()) SelFrame(1);
}

// The part of ParamsEstudio for the responsive frame. It does not select the frame itself, so the
// caller must have done so.
void TFormdisPag::ParamsEstudioRWD()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    EjecutaJS(QStringLiteral("limpiarLocalStorage(\"NUEVO\",false);"));
    ValoresComunes();
    EstilosYClases();
    SetItemNav(QStringLiteral("OCULTABARRA"), QStringLiteral("\"1\""));
    SetItemNav(QStringLiteral("AUTOHEIGHT"), Num(e->nAltoAuto));
    // Started only after the values, styles and classes have been sent, so that they are in place
    // when it runs.
    EjecutaJS(QStringLiteral("iniciadise();"));
    if (!e->CSSRWD.isEmpty())
        EjecutaJS(QStringLiteral("cargaCSS(\"cssrwd\",\"") + EscapaCSS(e->CSSRWD) + QStringLiteral("\");"));
    fRotado = false;
}

// Sends two style sheets under separate names, the CSS written for the study and the one generated
// from its styles, so that one can be reloaded without touching the other.
void TFormdisPag::ActCSSDise()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    if (!e->CSS.isEmpty()) {
        const QString sCss = EscapaCSS(e->CSS);
        // The properties window has a browser of its own, which needs the same CSS. Sumidero, when
        // set, is handed the script as well, with the name of the target.
        if (gApp.FormPropsPelda && gApp.FormPropsPelda->editorcss) {
            const QString sScript = QStringLiteral("cargarstyle(\"") + sCss + QStringLiteral("\")");
            if (Sumidero) Sumidero(QStringLiteral("editorcss"), sScript);
            gApp.FormPropsPelda->editorcss->EjecutaJS(sScript);
        }
        EjecutaJS(QStringLiteral("cargaCSS(\"csspelda\",\"") + sCss + QStringLiteral("\");"));
    } else {
        // An empty sheet is sent, not skipped, so that csspelda is loaded again with no rules when
        // the study has no CSS.
        EjecutaJS(QStringLiteral("cargaCSS(\"csspelda\",\"\");"));
    }
    EjecutaJS(QStringLiteral("cargaCSS(\"cssestilos\",\"") + EscapaLiteralJS(e->EstilosaCSS()) +
              QStringLiteral("\");"));
}

// Writes the page size for an orientation, where 0 asks for landscape, 1 for portrait and -1 for
// neither. A study 800 wide and 600 high shown with 1 gets ALTO 800 and ANCHO 600, and fRotado is
// set. A square study counts as portrait because the comparison is strict. The study must exist.
void TFormdisPag::Orientacion(int nOrientacion)
{
    TEstudioQue* e = DameEstudio();
    TFormPrinc* p = gApp.FormPrinc;
    const bool fRotPrinc = p && p->fRotado;
    // With no orientation asked for and nothing rotated, the stored sizes are left alone. If the
    // page before was rotated the method goes on, finds no reason to swap, and so writes the
    // normal sizes back.
    if (nOrientacion == -1 && !fRotado && !fRotPrinc) return;
    int nAlto = e->LongY, nAncho = e->longX;
    fRotado = false;
    const bool fApaisado = e->longX > e->LongY;
    // The two reasons to swap are joined by "or", so a page whose orientation differs from the
    // study's, shown while the main window is rotated, is still swapped just once.
    if ((fApaisado && (nOrientacion == 1 || fRotPrinc)) || (!fApaisado && (nOrientacion == 0 || fRotPrinc))) {
        std::swap(nAlto, nAncho);
        fRotado = true;
    }
    EjecutaJS(QStringLiteral(" setItem(\"ALTO\",") + Num(nAlto) + QStringLiteral(");"));
    EjecutaJS(QStringLiteral(" setItem(\"ANCHO\",") + Num(nAncho) + QStringLiteral(");"));
    EjecutaJS(QStringLiteral(" setItem(\"ANCHOQ\",") + Num(nAncho) + QStringLiteral(");"));
    EjecutaJS(QStringLiteral("\tsetItem(\"ALTOQ\",") + Num(nAlto) + QStringLiteral(");"));
}

// Shows a page (from 1), the header (-1) or the footer (-2). The object is first turned into JSON,
// then handed to the browser as scripts, and the errors gathered on the way are listed at the end.
void TFormdisPag::ActPag(int nPagina)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // Showing a page is not an edit. The flag is put back at both exits below, whatever the
    // writers do to it.
    const bool fModificado = e->fModificado;
    fRecalc = false;
    fEditandoTexto = false;
    HabilitarHotkeys(true);
    // Emptied here so that the dialog at the end lists only what this display has added.
    e->slErrores.clear();
    nPag = nPagina;
    TPregunta* encab = nPag == -1 ? e->idEncabezado.get() : nPag == -2 ? e->idPie.get() : nullptr;
    TPagina* pagina = nPag > 0 ? DamePagina(nPag) : nullptr;
    // Neither a page nor a header or footer was found. nPag already holds the number asked for,
    // but the browser is left as it is.
    if (!encab && !pagina) {
        e->fModificado = fModificado;
        return;
    }
    json::object objPag;
    json::array arbol;
    // Made before the writers run and released once the scripts are sent, with JSONVarEnlazadas
    // called in between. The early return lies above it, so each call reaches the release.
    CreaListaVarEnlazadas();
    QString sArbol, sSelector, sCuotas;
    if (encab) {
        encab->Guardar(objPag, true, false, false);
    } else {
        // The writers log nothing while a page is shown.
        const QString sLog = gArchivo.sLogEstudio;
        gArchivo.sLogEstudio.clear();
        pagina->Guardar(objPag, false);
        pagina->GuardarArbolFlujo(arbol);
        // Putting the copy back drops whatever the two writers added to the log.
        gArchivo.sLogEstudio = sLog;
        sArbol = QString::fromLatin1(JsonATextoAscii(arbol));
        bool fSelector = false;
        for (int i = 0; i < pagina->ListPreg.Count(); ++i)
            if (pagina->ListPreg[i]->Bloque == 2 || pagina->ListPreg[i]->Bloque == 3) fSelector = true;
        // The selection data goes along only if the page has a question with Bloque 2 or 3, and
        // the quotas only together with that data.
        if (fSelector && e->nSelIndividuo) {
            json::object sel;
            e->nSelIndividuo->Guardar(sel);
            sSelector = QString::fromLatin1(JsonATextoAscii(sel));
            if (e->ListaCuotas.Count() > 0) {
                json::array cu;
                e->Guardarcuotas(cu);
                sCuotas = QString::fromLatin1(JsonATextoAscii(cu));
            }
        }
    }
    QString sJson = QString::fromLatin1(JsonATextoAscii(objPag));
    const QString sVarEnlaz = JSONVarEnlazadas(nullptr);
    TFormPrinc* p = gApp.FormPrinc;
    // Written before AjustarRutasJSON, so the file keeps the paths as the writers gave them. For a
    // header or footer the tree file holds an empty array.
    if (p && p->chDepurGuarda && p->chDepurGuarda->isChecked()) {
        GuardarDepuracion(QStringLiteral("pagdepur.json"), objPag);
        GuardarDepuracion(QStringLiteral("pagdepurarbol.json"), arbol);
    }
    AjustarRutasJSON(sJson);
    if (encab) {
        // Dijit keeps its widgets in a registry by id, so they are destroyed before the container
        // is emptied; otherwise the same ids could not be created again. The typeof test covers a
        // page where dijit is not loaded.
        EjecutaJS(QStringLiteral(
            "if (typeof(dijit)!=\"undefined\") dijit.byId(divContenedor.id).destroyDescendants();"));
        EjecutaJS(QStringLiteral("divContenedor.innerHTML = \"\";"));
        EjecutaJS(QStringLiteral("divContenedor.style.height = \"") + Num(encab->LongY) + QStringLiteral("px\";"));
        if (nPag == -1) {
            EjecutaJS(QStringLiteral("setItem('ENCABEZADO',") + sJson + QStringLiteral(");"));
            SetItemNav(QStringLiteral("ALTOENCABEZADO"), Num(encab->LongY));
            EjecutaJS(QStringLiteral("mostrarEncabezado();"));
        } else {
            EjecutaJS(QStringLiteral("setItem('PIE',") + sJson + QStringLiteral(");"));
            SetItemNav(QStringLiteral("ALTOPIE"), Num(encab->LongY));
            EjecutaJS(QStringLiteral("mostrarPiePagina();"));
        }
    } else {
        // Takes away the entries that the branch above stores while the header or footer is being
        // edited.
        EjecutaJS(QStringLiteral("removeItem('ENCABEZADO');"));
        EjecutaJS(QStringLiteral("removeItem('PIE');"));
        // The JSON text is used directly as a script expression, with no quotes and no parsing.
        EjecutaJS(QStringLiteral("objPagina = ") + sJson + QLatin1Char(';'));
        if (!sArbol.isEmpty()) EjecutaJS(QStringLiteral("setItemSession('ARBOLFLUJO',") + sArbol + QStringLiteral(");"));
        EjecutaJS(QStringLiteral("varenlaz=null;"));
        if (!sVarEnlaz.isEmpty())
            EjecutaJS(QStringLiteral("setItemSession('VARENLAZADAS',") + sVarEnlaz + QStringLiteral(");"));
        if (!sSelector.isEmpty()) {
            EjecutaJS(QStringLiteral("setItemSession('SELIND',") + sSelector + QStringLiteral(");"));
            if (!sCuotas.isEmpty()) EjecutaJS(QStringLiteral("setItemSession('CUOTAS',") + sCuotas + QStringLiteral(");"));
        }
        const QString sEnc = Num(e->idEncabezado ? e->idEncabezado->LongY : 0);
        const QString sPie = Num(e->idPie ? e->idPie->LongY : 0);
        EjecutaJS(QStringLiteral("setItem(\"ALTOENCABEZADO\",") + sEnc + QStringLiteral(");"));
        EjecutaJS(QStringLiteral("setItem(\"ALTOENCABEZADOQ\",") + sEnc + QStringLiteral(");"));
        EjecutaJS(QStringLiteral("setItem(\"ALTOPIE\",") + sPie + QStringLiteral(");"));
        EjecutaJS(QStringLiteral("setItem(\"ALTOPIEQ\",") + sPie + QStringLiteral(");"));
        EjecutaJS(QStringLiteral("setItem(\"AJUSTAR\",0);"));
        // Has to come before mostrarNuevaPagina, so that the page is drawn with the sizes of its
        // orientation.
        Orientacion(pagina->nOrientacion);
        if (VistaRWD()) EjecutaJS(QStringLiteral("dimensionarContenedor();"));
        EjecutaJS(QStringLiteral("mostrarNuevaPagina(1, 0, 0);"));
        if (p) {
            p->EditPag->setText(Num(nPag));
            p->LabelPag->setText(Num(NumPaginas()));
        }
    }
    LiberaListaVarEnlazadas();
    show();
    e->fModificado = fModificado;
    // Left to the end because the dialog is modal: by now the page is on screen, the list released
    // and the modified flag restored.
    if (!e->slErrores.isEmpty()) {
        TFormErrores dlg(p);
        dlg.setWindowTitle(Tr("Avisos y errores en la carga del cuestionario"));
        dlg.AnyadirLineas(e->slErrores);
        EjecutarModal(dlg);
    }
}

// Updates one text in place without drawing the page again. The two flags choose what is sent; the
// part not wanted goes as an empty string.
void TFormdisPag::ActText(TTexto* Text, bool fTexto, bool fEstilo)
{
    if (!Text) return;
    QString sEstilo = QStringLiteral("\"\"");
    if (fEstilo) {
        sEstilo = Text->DameJson();
        AjustarRutasJSON(sEstilo);
        DesactivarCondicionesJSON(sEstilo);
    }
    QString sTexto;
    if (fTexto) {
        sTexto = Text->RetornaTexto(gEdicion.nIdiomaEdicion);
        AjustarRutasJSON(sTexto);
        DesactivarCondicionesJSON(sTexto);
        // Double quotes become single ones throughout the text, so class="a" is sent as class='a'.
        sTexto.replace(QLatin1Char('"'), QLatin1Char('\''));
    }
    if (TFormPrinc* p = gApp.FormPrinc) p->memdepur->appendPlainText(sEstilo);
    const QString sId = IdElementoDise(3, Text, PreguntaDeComponente(Text));
    // The text is escaped and quoted as a literal, while the style goes in bare, being either a
    // JSON object or the quoted empty string set at the top.
    EjecutaJS(QStringLiteral("actualizarTexto('") + sId + QStringLiteral("',\"") + EscapaLiteralJS(sTexto) +
              QStringLiteral("\",") + sEstilo + QStringLiteral(");"));
}

// Changes the image's data inside the page and then resizes its element, with no redraw. For image
// 2 of the third question on the page the target is objPagina.pregs[2].imgs[1], so the image
// numbers must run from 1 without gaps and the question must be on the page being shown.
void TFormdisPag::ActImg(TImagen* Img)
{
    if (!Img) return;
    TPregunta* q = PreguntaDeComponente(Img);
    if (!q) return;
    const QString i = Num(Img->nImg - 1);
    QString sPre, sRuta, sSuf;
    // Header and footer live in storage and not in objPagina: their entry is parsed, changed and
    // stored again, all within the one script.
    if (q->nPregunta == -1 || q->nPregunta == -2) {
        const QString sClave = q->nPregunta == -1 ? QStringLiteral("ENCABEZADO") : QStringLiteral("PIE");
        sPre = QStringLiteral("encabpie = JSON.parse(getItem(\"") + sClave + QStringLiteral("\")); ");
        sRuta = QStringLiteral("encabpie.imgs[") + i + QLatin1Char(']');
        sSuf = QStringLiteral("setItem(\"") + sClave + QStringLiteral("\",encabpie); ");
    } else {
        sRuta = QStringLiteral("objPagina.pregs[") + Num(PosicionEnPagina(q) - 1) + QStringLiteral("].imgs[") + i +
                QLatin1Char(']');
    }
    // Values are placed between quotes without escaping, which is enough because only numbers and
    // 0 or 1 are passed.
    auto asigna = [&](const char* sNom, const QString& sValor) -> QString {
        return sRuta + QLatin1Char('.') + QLatin1String(sNom) + QStringLiteral("=\"") + sValor + QStringLiteral("\"; ");
    };
    auto flag = [](bool f) -> QString { return f ? QStringLiteral("1") : QStringLiteral("0"); };
    const QString sScript = sPre + asigna("tamx", Num(Img->ImgTamW)) + asigna("tamy", Num(Img->ImgTamH)) +
                            asigna("auto", flag(Img->AutoAjustar)) + asigna("prop", flag(Img->Proporcional)) +
                            asigna("cent", flag(Img->Central)) + asigna("zoom", flag(Img->fZoom)) + sSuf +
                            QStringLiteral("redimenImagen(getElement('IMG_PREG_") + Num(q->nPregunta) +
                            QLatin1Char('_') + Num(Img->nImg) + QStringLiteral("'), getElement('") +
                            IdElementoDise(5, Img, q) + QStringLiteral("'));");
    EjecutaJS(sScript);
}

void TFormdisPag::SelComp(int nTipo, const TVisualComp* VC, const TPregunta* Preg)
{
    // A component already selected is not selected again. The test on SelVC lets a null VC through
    // when nothing is selected.
    if (SelVC && VC == SelVC) return;
    switch (nTipo) {
    case 2: case 3: case 5: case 6: case 7: case 8: case 9: case 10: break;
    default: return;
    }
    const QString sId = IdElementoDise(nTipo, VC, Preg);
    EjecutaJS(QStringLiteral("console.log(\"firevent\");"));
    // The selection is left to the page: it gets a double click on the element, and SelVC is not
    // changed here.
    FireEvnt(sId, QStringLiteral("dblclick"));
}

// Edits what the name stands for: a style of the study if there is one with that name, otherwise
// the rule of that name in the study's CSS.
void TFormdisPag::MuestraCSS(const QString& sNom)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    TFormPrinc* p = gApp.FormPrinc;
    const int nEstilo = e->BuscarIndexEstilo(sNom);
    if (nEstilo >= 0) {
        TEstilo* est = e->ListEstilos[nEstilo];
        TFormFuenteEstilo dlg(p);
        dlg.setWindowTitle(Tr("Modificar estilo"));
        dlg.Estilo = est;
        if (EjecutarModal(dlg) != QDialog::Accepted) return;
        // The style may have gone while the dialog was open.
        e = DameEstudio();
        const int n = e ? e->BuscarIndexEstilo(sNom) : -1;
        if (n < 0) return;
        est = e->ListEstilos[n];
        // The style is compared with this copy through its JSON, so accepting the dialog without a
        // change does not mark the study as modified.
        TEstilo antes = *est;
        dlg.GuardaEnEstilo(*est);
        json::object a, b;
        antes.Guardar(a);
        est->Guardar(b);
        if (a != b) e->fModificado = true;
        return;
    }
    const QString sRegla = e->DameClaseCSS(sNom);
    QString sSelector, sCuerpo;
    PartesReglaCSS(sRegla, sSelector, sCuerpo);
    // A name without a rule, or a rule with an empty body, opens no editor.
    if (sCuerpo.isEmpty()) return;
    TFormCSS dlg(p);
    dlg.PrepararEditor(Tr("CSS - ") + sSelector, sCuerpo);
    if (EjecutarModal(dlg) != QDialog::Accepted) return;
    // The study is fetched again because it may have been closed or replaced while the dialog was
    // open.
    e = DameEstudio();
    if (!e) return;
    e->CSS = ReemplazaReglaCSS(e->CSS, sRegla, sSelector, dlg.Texto());
    if (dlg.Texto() != sCuerpo) e->fModificado = true;
    // Sends the new CSS to both frames before the display is refreshed.
    ParamsEstudio();
    if (p) p->btnRefreshClick();
}
