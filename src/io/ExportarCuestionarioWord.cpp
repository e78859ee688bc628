/*
 * Writes the current study as a printed questionnaire through Word. Exportar opens the template or
 * a blank document, completes its styles and header, then walks pages and questions in order and
 * hands each to a block for an item table, a text or a field; the flags in p decide the optional
 * parts. Fields whose codes are not printed in place are queued in ilTarjetas, so the cards
 * section has to follow the walk. A failure inside the body is thrown as TFalloCuerpo and caught
 * in Exportar, which still saves or shows what was written.
 */
#include "io/ExportarCuestionarioWord.h"

#include "common/ArchivosSinMayusculas.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Progreso.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/EnlacesApp.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/Controles.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/ReferenciasValDef.h"
#include "editing/SaltosFiltros.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Every marker sMarca, with the one separator character after it, up to the
// next "#"; an unterminated one goes with its separator.
QString QuitarMarcasBoton(QString s, const QString& sMarca)
{
    // Each pass shortens the string, so the loop ends. "#BTN a b|x|5# end" becomes "a b = 5 end":
    // the first and third fields are kept and the second is dropped. A marker with fewer than
    // three fields disappears altogether.
    for (qsizetype p; (p = s.indexOf(sMarca)) >= 0;) {
        const QString sAntes = s.left(p);
        const QString sResto = s.mid(p + sMarca.size() + 1);
        const qsizetype q = sResto.indexOf(u'#');
        if (q < 0) {
            s = sAntes + sResto;
            continue;
        }
        QString sContenido = sResto.left(q);
        sContenido.replace(u' ', u'~');
        const QStringList campos = sContenido.split(u'|');
        QString sCambio;
        if (campos.size() >= 3) sCambio = QString(campos[0]).replace(u'~', u' ') + QStringLiteral(" = ") + campos[2];
        s = sAntes + sCambio + sResto.mid(q + 1);
    }
    return s;
}

}   // namespace

QString HtmlATexto(const QString& sTexto)
{
    static const QRegularExpression reNbsp(QStringLiteral("&nbsp;"), QRegularExpression::CaseInsensitiveOption);
    QString s = sTexto;
    // The entity is removed, not turned into a blank, so "a&nbsp;b" gives "ab". Tags are not
    // handled here; Plano extracts the text from the HTML before calling this.
    s.remove(reNbsp);
    s = QuitarMarcasBoton(s, QStringLiteral("#BTN"));
    return QuitarMarcasBoton(s, QStringLiteral("#BOTON"));
}

QString DescribirDestinoSalto(const QString& sDestino)
{
    // The special targets are tested before the variable lookup because they are not field names.
    // An empty target counts as the end of the questionnaire.
    if (sDestino.isEmpty() || sDestino == QLatin1String("@FINALIZAR@") || sDestino == QLatin1String("@RECHAZAR@") ||
        sDestino == QLatin1String("@RECHAZARCALIDAD@"))
        return Tr("fin cuestionario.");
    if (sDestino == QLatin1String("?")) return Tr("la siguiente.");
    if (sDestino == QLatin1String("$")) return Tr("fin batería.");
    const int n = BuscaVariable(sDestino);
    const TVariableQue* v = n >= 0 ? DameVariable(n) : nullptr;
    // An unknown field gives an empty string, so the line built by LineasDestino ends after " ir a
    // ".
    if (!v) return QString();
    const QString sExtra = v->RetornaTexExt(gEdicion.nIdiomaEdicion);
    const QString sNombre = u'[' + sDestino + u']';
    // With an extra text the result reads "[P5] - Edad", without one just "[P5]".
    return sExtra.isEmpty() ? sNombre : sNombre + QStringLiteral(" - ") + sExtra;
}

QString NombreTipoWord(int nTipo)
{
    // The empty first entry lets the type number index the table directly, from 1 to 7. The order
    // must follow the values of the field types, since the blocks pass Tipo as it is.
    static const char* const nombres[] = {"",         "Categoría nominal", "Múltiple", "Numérica métrica",
                                          "Numérica ordina.", "Alfanumérica", "Fecha", "Hora"};
    return nTipo >= 1 && nTipo <= 7 ? Tr(nombres[nTipo]) : QString();
}

QString TextoAccionControl(int nAccion)
{
    static const char* const acciones[] = {"No admitir", "Advertir", "Envío de e-mail"};
    // Actions count from 0, unlike the types above; a number outside the table gives an empty
    // text.
    return nAccion >= 0 && nAccion <= 2 ? Tr(acciones[nAccion]) : QString();
}

namespace {

// Why the body stopped.
struct TFalloCuerpo {
    // Shown in the closing message; an empty one appears there as "error". The struct does not
    // derive from std::exception, so it needs its own handler in Exportar.
    QString sMotivo;
};

// The paragraph styles the body and its tables carry, with the plain look a
// document lacking one gets: size in points (0 the document's) and bold.
const struct {
    // Must match the names the blocks pass to Parrafo and Escribir. A template that already has a
    // style of this name keeps its own look, since Exportar adds only the missing ones.
    const char* sNombre;
    int nTam;
    bool fNegrita;
} estilosWord[] = {
    {"Estilosulvane", 8, false}, {"Pregunta", 11, true},   {"Clave", 10, false},    {"Nombre de Campo", 9, true},
    {"Respuesta", 10, false},    {"RespuestaCond", 9, false}, {"Salto", 9, false},  {"Fin Campo", 0, false},
    {"Fin Bloque", 0, false},    {"RespuestaTexto", 10, false}, {"Fila", 10, false}, {"Celda", 10, false},
    {"Cabecera", 10, true},
};

int Idioma() { return gEdicion.nIdiomaEdicion; }

QString Plano(const QString& sHtml) { return HtmlATexto(ExtraerTextoHtml(sHtml)); }

}   // namespace

TCeldasGrid TExportacionWord::Rejilla(int nCols, int nFilas)
{
    TCeldasGrid g(nCols, nFilas);
    // A single column or row is not fixed, so a 1 by 1 grid has no fixed cells. The fixed row is
    // no heading here: the sections below put data in it, from row 0 on.
    g.SetFixedCols(nCols == 1 ? 0 : 1);
    g.SetFixedRows(nFilas == 1 ? 0 : 1);
    return g;
}

bool ExportarCuestionarioWord(const QString& sFichero, bool fFiltros, bool fSaltos, bool fControles, bool fRefCodigos,
                              bool fValDef, bool fRefTextos, bool fInciInicio, bool fInciFinal, bool fObservaciones,
                              bool fTarjetas, bool fRefTablasItems, bool fRotVar, bool fRotFilTab, bool fRotCodTab,
                              bool fTextExt, bool fCondCod, bool fCondFilTab, bool fCondCodTab)
{
    // The flags travel by position and are all bool, so a swapped pair would compile unnoticed.
    // Their order has to match that of TPartesWord.
    return ExportarCuestionarioWord(sFichero, TPartesWord{fFiltros, fSaltos, fControles, fRefCodigos, fValDef, fRefTextos,
                                                          fInciInicio, fInciFinal, fObservaciones, fTarjetas,
                                                          fRefTablasItems, fRotVar, fRotFilTab, fRotCodTab, fTextExt,
                                                          fCondCod, fCondFilTab, fCondCodTab});
}

bool ExportarCuestionarioWord(const QString& sFichero, const TPartesWord& partes)
{
    TExportacionWord e(partes);
    return e.Exportar(sFichero);
}

void TExportacionWord::Escribir(const QString& sTexto, const QString& sEstilo)
{
    // Turning the failure into an exception spares the blocks from checking each write; the first
    // one that fails ends the body.
    if (!Word.InsTextStyle(sTexto, sEstilo)) throw TFalloCuerpo{Word.sError};
}

bool TExportacionWord::Exportar(const QString& sFichero)
{
    const TEstudioQue* e = DameEstudio();
    // Without a connection or a study it returns with no message, so the caller has to tell the
    // user.
    if (!Word.Conectado || !e) return false;
    const QString sCaption = Tr("Documento de Word");
    // The template named in the study file: its bare name, in the program folder.
    if (!e->sPlantilla.isEmpty()) {
        // Backslashes become slashes first because QFileInfo takes them as separators only on
        // Windows. "C:\\docs\\base.dot" gives "base.dot" everywhere.
        const QString sNombre = QFileInfo(QString(e->sPlantilla).replace(u'\\', u'/')).fileName();
        const QString sRuta = sNombre.isEmpty() ? QString() : BuscarArchivoSinMayusculas(gComun.sCarpetaPrograma, sNombre);
        if (sRuta.isEmpty() || !Word.AbrirDoc(sRuta)) {
            // The text from Word is added only when the file was found; otherwise Word was not
            // asked to open it and its error would be unrelated.
            MostrarMensajeAviso(Tr("No se puede usar la plantilla %1").arg(e->sPlantilla) +
                                    (sRuta.isEmpty() ? QString() : QStringLiteral("\r\n") + Word.sError),
                                sCaption);
            return false;
        }
    } else {
        Word.NuevoDoc();
    }
    // Has to follow the opening of the document, because the styles are looked up in it, and
    // precede the header, which already uses "Estilosulvane".
    for (const auto& st : estilosWord)
        if (!Word.TieneEstilo(QString::fromUtf8(st.sNombre)))
            Word.AnyadirEstiloParrafo(QString::fromUtf8(st.sNombre), st.nTam, st.fNegrita);
    Word.CrearEstilo();
    QString sCabecera = Tr("Estudio: ") + e->sNomEst + u'\r' + Tr("Clave: ") + e->sCodigo;
    if (e->ListVersiones.Count() > 0)
        sCabecera += Tr(" - Versión ") + QString::number(e->ListVersiones[e->ListVersiones.Count() - 1]->version);
    if (!Word.InsCabecera(sCabecera, QStringLiteral("Estilosulvane"))) {
        MostrarMensajeAviso(Word.sError, sCaption);
        return false;
    }

    ProgresoMostrar(Tr("Exportando a Word"), NumPaginas());
    bool fFallo = false;
    QString sFallo;
    try {
        if (p[pwInciInicio]) ExportarIncidenciasAntes();
        // The counters are members, not locals, so that after an exception they still hold the
        // place where the body stopped.
        for (nPagActual = 1; nPagActual <= NumPaginas(); ++nPagActual) {
            for (nPregActual = 1; nPregActual <= NumPreguntas(nPagActual); ++nPregActual) {
                const TPregunta* q = DamePregunta(nPagActual, nPregActual);
                if (!q) throw TFalloCuerpo{Tr("la pregunta no existe")};
                CargarComponentesPregunta(*q);
                // The table block writes the whole question, its closing lines included, so the
                // components and the "Fin Bloque" paragraph are skipped.
                if (q->Bloque == 1) {
                    BloqueTablaItems(*q);
                    continue;
                }
                for (const TComponenteWord& c : componentes) {
                    // 3 is a text and 6 a field, as CargarComponentesPregunta sets them; nothing
                    // else gets into the list.
                    if (c.nTipo == 3) {
                        const TTexto* t = DameTexto(nPagActual, nPregActual, c.nIndice);
                        if (!t) throw TFalloCuerpo{Tr("el texto %1 no existe").arg(c.nIndice)};
                        BloqueTexto(*t);
                    } else {
                        const TVariableQue* v = DameVariablePreg(nPagActual, nPregActual, c.nIndice);
                        if (!v) throw TFalloCuerpo{Tr("el campo %1 no existe").arg(c.nIndice)};
                        BloqueCampo(*v);
                    }
                }
                Parrafo(QString(), QStringLiteral("Fin Bloque"));
            }
            // With fSepPag each page ends on a new sheet, the last one too; SeccionTarjetas counts
            // on that.
            if (e->fSepPag) Word.NuevaHoja();
            else Parrafo(QString(), QStringLiteral("Fin Bloque"));
            ProgresoInc();
        }
        // Marks the end of the walk, so that a later failure is reported as coming after the
        // pages.
        nPagActual = -1;
        if (p[pwTarjetas]) SeccionTarjetas();
        if (p[pwInciFinal]) ExportarIncidenciasDurante();
        if (p[pwObservaciones]) {
            ExportarObservacionesSistema();
            ExportarCuadroObservaciones();
        }
    } catch (const TFalloCuerpo& f) {
        fFallo = true;
        sFallo = f.sMotivo;
    } catch (const std::exception& x) {
        fFallo = true;
        sFallo = QString::fromUtf8(x.what());
    }
    // Runs after a failure as well, like the closing of the progress display, because both
    // handlers fall through to here.
    Word.AplicarAutoFitVentana();
    ProgresoCerrar();

    // A partial document is saved or shown too, so a result of false does not mean that no file
    // was written.
    if (!sFichero.isEmpty()) {
        if (!Word.GuardarDoc(sFichero)) {
            MostrarMensajeAviso(Tr("No se puede guardar el documento %1: %2").arg(sFichero, Word.sError), sCaption);
            return false;
        }
        Word.Cerrar();
    } else {
        Word.Mostrar();
    }
    if (fFallo) {
        // The value of nPagActual tells the phase: above 0 during the walk, -1 after it, and 0
        // before it.
        const QString sDonde = nPagActual > 0  ? Tr("en la pantalla %1, pregunta %2").arg(nPagActual).arg(nPregActual)
                               : nPagActual < 0 ? Tr("tras las pantallas")
                                                : Tr("antes de las pantallas");
        MostrarMensajeAviso(Tr("La exportación se detuvo %1: %2").arg(sDonde, sFallo.isEmpty() ? Tr("error") : sFallo),
                            sCaption);
        return false;
    }
    return true;
}

void TExportacionWord::CargarComponentesPregunta(const TPregunta& q)
{
    // The list is reused for each question, so it is emptied first. The components keep their
    // order and other kinds are dropped.
    componentes.clear();
    for (const auto& c : q.ListCompo) {
        if (c->Tipo == TcVariable) componentes.push_back({6, c->nIndice});
        else if (c->Tipo == Tctexto) componentes.push_back({3, c->nIndice});
    }
}

void TExportacionWord::BloqueTexto(const TTexto& t)
{
    const QString s = Plano(t.RetornaTexto(Idioma()));
    // An empty text leaves no paragraph, and its references are not written either.
    if (s.isEmpty()) return;
    Parrafo(s, QStringLiteral("Pregunta"));
    if (p[pwRefTextos] && t.ilReferencias.Count() > 0) ExportarReferenciasTexto(t);
}

void TExportacionWord::BloqueLineas(const QString& sCabecera, const QString& sLineas)
{
    // Heading and lines go out in one write, and an empty list writes neither, so no heading
    // stands alone. The lines bring their own closing "\r".
    if (!sLineas.isEmpty()) Escribir(sCabecera + u'\r' + sLineas, QStringLiteral("Salto"));
}

namespace {

// "Si " + description (its condition when blank) + " ir a " + target, per entry.
template <class TDame>
QString LineasDestino(int nNum, TDame dame)
{
    QString s;
    for (int i = 0; i < nNum; ++i) {
        QString sDescrip, sCondicion, sDestino;
        // The callback fills the three strings, which lets filters and jumps share this loop. A
        // jump without a description gives, for instance, "Si P1=2 ir a [P5] - Edad".
        dame(i, sDescrip, sCondicion, sDestino);
        s += Tr("Si ") + (sDescrip.trimmed().isEmpty() ? sCondicion : sDescrip) + Tr(" ir a ") +
             DescribirDestinoSalto(sDestino) + u'\r';
    }
    return s;
}

}   // namespace

QString TExportacionWord::LineasFiltros(int nNum, const QString& sTipo) const
{
    // The type says what nNum means: "var" goes with a registry number and "tab" with an item
    // table number. LineasSaltos follows the same rule.
    return LineasDestino(NumFiltros(nNum, sTipo), [&](int i, QString& sDescrip, QString& sCondicion, QString& sDestino) {
        DameDescripFiltro(nNum, i, sTipo, sDescrip);
        DameCondicionFiltro(nNum, i, sTipo, sCondicion);
        DameDestinoFiltro(nNum, i, sTipo, sDestino);
    });
}

QString TExportacionWord::LineasSaltos(int nNum, const QString& sTipo) const
{
    return LineasDestino(NumSaltos(nNum, sTipo), [&](int i, QString& sDescrip, QString& sCondicion, QString& sDestino) {
        DameDescripSalto(nNum, i, sTipo, sDescrip);
        DameCondicionSalto(nNum, i, sTipo, sCondicion);
        DameDestinoSalto(nNum, i, sTipo, sDestino);
    });
}

QString TExportacionWord::LineasControles(int nNum, bool fTabla) const
{
    QString s;
    for (int i = 0; i < NumControles(nNum, fTabla); ++i) {
        QString sCondicion, sMensaje;
        DameCondicionControl(nNum, i, fTabla, sCondicion);
        DameMensajeControl(nNum, i, fTabla, sMensaje);
        // One line per control, such as "Si P1>99. Advertir. " followed by its message.
        s += Tr("Si ") + sCondicion + QStringLiteral(". ") + TextoAccionControl(DameAccionControl(nNum, i, fTabla)) +
             QStringLiteral(". ") + sMensaje + u'\r';
    }
    return s;
}

QString TExportacionWord::ItemHorizontal(int n, int i) const
{
    QString sTexto, sValor, sCondicion;
    DameTextoCodigo(n, i, sTexto);
    DameValorCodigo(n, i, sValor);
    sTexto = ExtraerTextoHtml(sTexto);
    sTexto.replace(QLatin1String("\r\n"), QLatin1String(" "));
    // The value is added only where it differs from the text: "Sí" with value "1" gives "Sí→1 ",
    // while "5" with value "5" gives just "5 ".
    QString s = sTexto + (sTexto != sValor ? QStringLiteral("→") + sValor + u' ' : QStringLiteral(" "));
    if (p[pwCondCod]) {
        DameCondicionCodigo(n, i, sCondicion);
        // The condition travels in the same string as the item, behind this mark, so the mark must
        // stay as whoever splits the items expects it.
        if (!sCondicion.isEmpty()) s += QStringLiteral("~|SALTO|~") + sCondicion;
    }
    return s;
}

void TExportacionWord::BloqueCampo(const TVariableQue& v)
{
    // The editing functions used below take the registry number, not the field itself, so a field
    // absent from the registry cannot be exported and stops the body.
    const int n = BuscaVariable(v.sNomVar);
    if (n < 0 || !DameVariable(n)) throw TFalloCuerpo{Tr("el campo %1 no está en el registro").arg(v.sNomVar)};
    if (p[pwFiltros]) BloqueLineas(Tr("Filtros:"), LineasFiltros(n, QStringLiteral("var")));
    if (p[pwControles]) BloqueLineas(Tr("Controles: "), LineasControles(n, false));

    QString sNombre = u'[' + v.sNomVar + QStringLiteral("] (") + NombreTipoWord(v.Tipo) + u')';
    // A conditioned order takes precedence over Orden. Without one, Orden 1 is noted as rotating
    // and other values except 0 as random.
    if (p[pwRotVar] && (v.Orden != 0 || v.OrdenCods.Count() > 0)) {
        if (v.OrdenCods.Count() > 0) sNombre += Tr(" (Códigos con orden condicionado)");
        else sNombre += v.Orden == 1 ? Tr(" (Códigos rotatorios)") : Tr(" (Códigos aleatorios)");
    }
    QString sArriba;
    if (v.ilTextDeVar.Count() > 0 && TextoSuperiorUnico(v, sArriba)) Parrafo(sArriba, QStringLiteral("Pregunta"));
    // In these combinations the extra text is printed as the question, whatever the option says:
    // Metodo 0 with an odd SubMetodo, or Metodo 1 with one above 1. In the others it appears only
    // on request, in the "Clave" style.
    if ((v.Metodo == 0 && v.SubMetodo % 2 == 1) || (v.Metodo == 1 && v.SubMetodo > 1))
        Parrafo(v.RetornaTexExt(Idioma()), QStringLiteral("Pregunta"));
    else if (p[pwTextExt])
        Parrafo(v.RetornaTexExt(Idioma()), QStringLiteral("Clave"));
    Parrafo(sNombre, QStringLiteral("Nombre de Campo"));
    if (p[pwValDef] && NumValDefs(n, QStringLiteral("var"), 0) > 0) ExportarValoresDefecto(n, QStringLiteral("var"));

    // Texts at the sides replace the whole answer part: neither the codes nor a card reference is
    // written then.
    if (v.ilTextDeVar.Count() > 0 && HayTextosLaterales(v)) {
        ExportarTextosVariable(v);
    } else {
        const int nCods = NumCodigos(n);
        bool fEscrito = false;
        // Codes are printed in place only when Metodo is above 0. Otherwise fEscrito stays false
        // and the field gets a line to fill in, with a card if it has codes.
        if (v.Metodo > 0 && nCods > 0) {
            fEscrito = true;
            if (Horizontal(v.SubMetodo)) {
                QStringList items;
                for (int i = 0; i < nCods; ++i) items << ItemHorizontal(n, i);
                ExportarCodigosHorizontal(items);
            } else {
                for (int i = 0; i < nCods; ++i) {
                    QString sTexto, sValor, sCondicion;
                    DameTextoCodigo(n, i, sTexto);
                    DameValorCodigo(n, i, sValor);
                    Parrafo(ExtraerTextoHtml(sTexto) + u'\t' + sValor, QStringLiteral("Respuesta"));
                    if (p[pwCondCod]) {
                        DameCondicionCodigo(n, i, sCondicion);
                        if (!sCondicion.isEmpty()) Parrafo(sCondicion, QStringLiteral("RespuestaCond"));
                    }
                }
            }
        }
        if (!fEscrito) {
            Parrafo(QStringLiteral("__________"), QString());
            if (v.fOculta) {
                Parrafo(Tr("Variable oculta y autocalculada"), QStringLiteral("Nombre de Campo"));
            } else if (nCods > 0) {
                // The card number is the size of the list after adding, so the first is 1.
                // SeccionTarjetas numbers by position in the same list, which must therefore keep
                // its order. A hidden field gets no card.
                ilTarjetas.push_back(n);
                Parrafo(Tr("Tarjeta ") + QString::number(ilTarjetas.size()), QStringLiteral("Nombre de Campo"));
            }
        }
    }
    QString sAbajo;
    if (TextoInferiorUnico(v, sAbajo)) Parrafo(sAbajo, QStringLiteral("Pregunta"));
    if (p[pwRefCodigos] && v.ilRefCod.Count() > 0) ExportarReferenciasCodigos(n);
    if (p[pwSaltos]) BloqueLineas(Tr("Saltos: "), LineasSaltos(n, QStringLiteral("var")));
    Parrafo(QStringLiteral(" "), QStringLiteral("Fin Campo"));
}

void TExportacionWord::BloqueTablaItems(const TPregunta& q)
{
    const TTablaitems* pt = DameTablaItemsPreg(&q);
    // The question is marked as a table block, so a missing table ends the body instead of leaving
    // a gap.
    if (!pt) throw TFalloCuerpo{Tr("la pregunta %1 no tiene su tabla de items").arg(q.sNomPre)};
    const TTablaitems& ti = *pt;
    const int t = ti.nTablaitems;
    const int nSub = ti.ilSubtablas.Count();
    // The table is laid out in a single column; the last line of this method goes back to the
    // previous number. What is written in between relies on that width.
    Word.InsSaltoSeccion(1);
    Parrafo(Plano(ti.RetornaTextoPreg(Idioma())), QStringLiteral("Pregunta"));

    const QString sExtra = ti.RetornaTexExt(Idioma());
    // Gives "[T1,TABLA]", or "[T1,TABLA,extra]" when the extra text is wanted and not empty. The
    // type follows only if there is one sub-table, as several may differ.
    QString s = u'[' + ti.sNomTabla +
                (p[pwTextExt] && !sExtra.isEmpty() ? QStringLiteral(",TABLA,") + sExtra + u']' : QStringLiteral(",TABLA]"));
    if (nSub == 1) s += QStringLiteral(" (") + NombreTipoWord(ti.ilSubtablas[0]->Tipo) + u')';
    s += u' ';
    if (p[pwRotFilTab] && (ti.nOrden != 0 || ti.OrdenCods.Count() > 0)) {
        if (ti.OrdenCods.Count() > 0) s += Tr("(Filas con orden condicionado) ");
        else s += ti.nOrden == 1 ? Tr("(Filas rotatorias) ") : Tr("(Filas aleatorias) ");
    }
    for (const auto& st : ti.ilSubtablas) {
        const QString T = u' ' + NombreTipoWord(st->Tipo) + u' ';
        // With one sub-table the note leaves out its name and type, since the heading has just
        // given the type. With several, each one is named, even when its codes have no special
        // order.
        if (p[pwRotCodTab] && (st->nOrdenCods != 0 || st->OrdenCods.Count() > 0)) {
            const bool fCond = st->OrdenCods.Count() > 0;
            if (nSub == 1)
                s += fCond ? Tr("(Códigos con orden condicionado) ")
                           : st->nOrdenCods == 1 ? Tr("(Códigos rotatorios) ") : Tr("(Códigos aleatorios) ");
            else
                s += Tr("(Subtabla ") + st->sNombre + T +
                     (fCond ? Tr("- Códigos con orden condicionado) ")
                            : st->nOrdenCods == 1 ? Tr("- Códigos rotatorios) ") : Tr("- Códigos aleatorios) "));
        } else if (nSub > 1) {
            s += Tr("(Subtabla ") + st->sNombre + QStringLiteral(" - ") + T + u')';
        }
    }
    Parrafo(s, QStringLiteral("Nombre de Campo"));

    // The cards of the drop-down sub-tables, lettered as the table's columns.
    QChar cLetra = u'A';
    for (const auto& st : ti.ilSubtablas) {
        // Only sub-tables with nMosCombo 1 use up a letter: if the first and third of three
        // qualify, they are cards A and B. The letter advances before the check for codes, so an
        // empty one keeps its own.
        if (st->nMosCombo != 1) continue;
        Parrafo(Tr("Tarjeta ") + cLetra, QStringLiteral("Pregunta"));
        cLetra = QChar(cLetra.unicode() + 1);
        if (st->Codigos.Count() == 0) {
            Parrafo(QStringLiteral("__________"), QString());
            continue;
        }
        QString sCodigos;
        // All codes go out in a single write, one paragraph each. Line feeds inside a text become
        // "\r" as well, the break used throughout this text.
        for (const auto& c : st->Codigos)
            sCodigos += ExtraerTextoHtml(c->RetornaCodigoTI(Idioma())).replace(u'\n', u'\r') + u'\t' + c->DefCod + u'\r';
        Escribir(sCodigos, QStringLiteral("Respuesta"));
    }
    if (p[pwFiltros]) BloqueLineas(Tr("Filtros:"), LineasFiltros(t, QStringLiteral("tab")));
    // Here the table number is passed with true, where a field passes its registry number with
    // false.
    if (p[pwControles]) BloqueLineas(Tr("Controles: "), LineasControles(t, true));
    PrepararTablaItems(ti);
    const QString sPie = Plano(ti.RetornaTextoPie(Idioma()));
    if (!sPie.isEmpty()) Parrafo(sPie, QStringLiteral("Pregunta"));
    if (p[pwRefTablasItems]) ExportarReferenciasTablaItems(ti);
    if (p[pwSaltos]) BloqueLineas(Tr("Saltos: "), LineasSaltos(t, QStringLiteral("tab")));
    Escribir(QStringLiteral("\r\r"), QStringLiteral("Pregunta"));
    // Undoes the single column set at the start, so the following questions flow as before.
    Word.InsSaltoSeccion(gOffice.nColumnasAnteriores);
}

void TExportacionWord::SeccionTarjetas()
{
    // With fSepPag the last page has already ended on a new sheet, and another break would leave a
    // blank one.
    if (!ilTarjetas.empty() && !DameEstudio()->fSepPag) Word.NuevaHoja();
    for (size_t k = 0; k < ilTarjetas.size(); ++k) {
        const int n = ilTarjetas[k];
        // The same number BloqueCampo printed beside the field: entry 0 is card 1.
        Parrafo(Tr("Tarjeta ") + QString::number(k + 1), QStringLiteral("Pregunta"));
        Parrafo(QString(), QString());
        QString sCodigos;
        for (int i = 0; i < NumCodigos(n); ++i) {
            QString sTexto, sValor;
            DameTextoCodigo(n, i, sTexto);
            DameValorCodigo(n, i, sValor);
            sCodigos += sTexto + u'\t' + sValor + u'\r';
        }
        Escribir(sCodigos, QStringLiteral("Respuesta"));
        // Each card gets its own sheet, with no break after the last.
        if (k + 1 < ilTarjetas.size()) Word.NuevaHoja();
    }
}

namespace {

// The study's incidences of personal interviews inside or outside the
// interview, as rows of number, text and an empty column.
TCeldasGrid RejillaIncidencias(bool fDentro)
{
    std::vector<const TIncidencia*> lista;
    // An incidence flagged for both moments appears in both sections; one without fCapi appears in
    // neither.
    for (const auto& i : DameEstudio()->ListInci)
        if (i->fCapi && (fDentro ? i->dentro : i->fuera)) lista.push_back(i.get());
    TCeldasGrid g = TExportacionWord::Rejilla(3, int(lista.size()));
    for (size_t r = 0; r < lista.size(); ++r) {
        g.SetCell(0, int(r), QString::number(lista[r]->nInci));
        g.SetCell(1, int(r), lista[r]->RetornaTexto(Idioma()));
    }
    return g;
}

}   // namespace

void TExportacionWord::TituloSeccion(const QString& sTitulo)
{
    // Leaves the document in one column. The caller has to restore the columns if questions
    // follow.
    Word.InsSaltoSeccion(1);
    Parrafo(sTitulo, QStringLiteral("Pregunta"));
    Parrafo(QString(), QString());
}

void TExportacionWord::ExportarIncidenciasAntes()
{
    const TCeldasGrid g = RejillaIncidencias(false);
    // Checked before anything is written, so a study without such incidences gets no title and no
    // extra sheet.
    if (g.RowCount() == 0) return;
    TituloSeccion(Tr("INCIDENCIAS (Antes de iniciar la entrevista)"));
    Word.ExportarIncidencias(g);
    Parrafo(QString(), QString());
    Word.NuevaHoja();
    // The pages come next, so the column count is restored here. The sections after the walk do
    // not need it, as each starts a single column of its own through TituloSeccion.
    Word.InsSaltoSeccion(gOffice.nColumnasAnteriores);
}

void TExportacionWord::ExportarIncidenciasDurante()
{
    const TCeldasGrid g = RejillaIncidencias(true);
    if (g.RowCount() == 0) return;
    // Unlike the section before the interview, this one follows other content, so the sheet break
    // comes first.
    Word.NuevaHoja();
    TituloSeccion(Tr("INCIDENCIAS (Durante la entrevista)"));
    Word.ExportarIncidencias(g);
    Parrafo(QString(), QString());
}

void TExportacionWord::ExportarObservacionesSistema()
{
    std::vector<const TObservacion*> lista;
    for (const auto& o : DameEstudio()->ListObs)
        if (o->fCapi) lista.push_back(o.get());
    if (lista.empty()) return;
    TCeldasGrid g = Rejilla(2, int(lista.size()));
    // Only column 0 is filled; the second stays empty beside each text.
    for (size_t r = 0; r < lista.size(); ++r) g.SetCell(0, int(r), lista[r]->RetornaTexto(Idioma()));
    Word.NuevaHoja();
    TituloSeccion(Tr("OBSERVACIONES"));
    Word.ExportarObservaciones1(g);
    Parrafo(QString(), QString());
}

void TExportacionWord::ExportarCuadroObservaciones()
{
    // This box does not depend on the study's own observations: it is written even if the list
    // above was empty, and otherwise the title appears a second time. Its single cell holds one
    // blank.
    TCeldasGrid g = Rejilla(1, 1);
    g.SetCell(0, 0, QStringLiteral(" "));
    Word.NuevaHoja();
    TituloSeccion(Tr("OBSERVACIONES"));
    Word.ExportarObservaciones(g);
    Parrafo(QString(), QString());
}
