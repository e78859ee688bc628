/*
 * Imports a list of questions from a JSON file into the current study as one all-or-nothing step.
 * The file is read, parsed and checked for shape before the study is touched. Then a restore point
 * is taken and the questions are built one after another by the JSON readers, followed by a
 * study-wide check, renaming and ordering. An exception on the way rolls the study back and is
 * reported to the user. Fields that the readers skip do not stop the import; they are listed in a
 * closing warning.
 */
#include "editing/ImportaPreguntas.h"

#include "editing/EnlacesEdicion.h"
#include "common/FormatoRegional.h"
#include "common/JsonUtil.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/LectoresJSON.h"
#include "editing/Nombres.h"
#include "editing/Paginas.h"
#include "editing/RegistroVariables.h"
#include "editing/Renumeracion.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QFile>
#include <QSet>

#include <exception>

namespace {

// The program-wide number format as it was, put back on every way out.
class TGuardaFormato {
public:
    TGuardaFormato() : f(FormatoRegional()) {}
    ~TGuardaFormato() { EstablecerFormatoRegional(f); }

private:
    TFormatoRegional f;
};

// What an import adds, so that a failure can take it out again.
class TPuntoRestauracion {
public:
    explicit TPuntoRestauracion(TEstudioQue& est) : e(est)
    {
        nPaginas = NumPaginas();
        nTablas = e.ListTablasItems.Count();
        // Fields are remembered by address, not by index, because the import reorders the registry
        // and an index would no longer tell old fields from new ones.
        for (int i = 0; i < NumVariables(); ++i) sVariables.insert(DameVariable(i));
        nPre = e.nPre;
        nTex = e.nTex;
        nImg = e.nImg;
        nSon = e.nSon;
        nVid = e.nVid;
        nMaxPre = e.nMaxPre;
        nID = e.ID;
        nSigGenPag = gModelo.nSigGenPag;
        fModificado = e.fModificado;
        slErrores = e.slErrores;
        slWarnings = e.slWarnings;
    }

    void Restaura()
    {
        while (NumPaginas() > nPaginas) BorraPagina(NumPaginas());
        // Backwards, so that removing entry i leaves the indices still to be visited unchanged.
        for (int i = NumVariables() - 1; i >= 0; --i)
            if (!sVariables.contains(DameVariable(i))) BorraVariableRegistro(i);
        while (e.ListTablasItems.Count() > nTablas) e.ListTablasItems.Delete(e.ListTablasItems.Count() - 1);
        // The counters are written back after the deletions, which overrides whatever those calls
        // did to them.
        e.nPre = nPre;
        e.nTex = nTex;
        e.nImg = nImg;
        e.nSon = nSon;
        e.nVid = nVid;
        e.nMaxPre = nMaxPre;
        e.ID = nID;
        gModelo.nSigGenPag = nSigGenPag;
        e.fModificado = fModificado;
        e.slErrores = slErrores;
        e.slWarnings = slWarnings;
    }

private:
    TEstudioQue& e;
    int nPaginas = 0, nTablas = 0;
    QSet<const TVariableQue*> sVariables;
    int nPre = 0, nTex = 0, nImg = 0, nSon = 0, nVid = 0, nMaxPre = 0, nID = 0, nSigGenPag = 0;
    bool fModificado = false;
    QStringList slErrores, slWarnings;
};

QString Titulo() { return Tr("Importar preguntas"); }

void Falla(const QString& sFichero, const QString& sFallo)
{
    MostrarMensajeError(Tr("No se han importado las preguntas de") + QStringLiteral(" ") + sFichero +
                            QStringLiteral(": ") + sFallo,
                        Titulo());
}

// Parses the file's bytes (one byte per character); the byte offset of the
// fault when it is no JSON.
bool Parsea(const QByteArray& bytes, json::value& doc, QString& sError)
{
    // Latin-1 gives one character per byte, so any file content converts: the byte E9 becomes the
    // two UTF-8 bytes C3 A9.
    const QByteArray utf8 = QString::fromLatin1(bytes).toUtf8();
    json::stream_parser p({}, [] {
        json::parse_options o;
        // Boost.JSON stops at 32 nested levels by default, so the limit is raised for deeper
        // documents.
        o.max_depth = 1000;
        return o;
    }());
    boost::system::error_code ec;
    const std::size_t n = p.write_some(utf8.constData(), std::size_t(utf8.size()), ec);
    // finish() reports a document that ends too early; write_some() alone accepts it as a first
    // portion.
    if (!ec) p.finish(ec);
    if (ec) {
        sError = Tr("no es un documento JSON válido") + QStringLiteral(" (") + QString::fromStdString(ec.message()) +
                 QStringLiteral(", ") + Tr("posición") + QStringLiteral(" ") + QString::number(n) + QStringLiteral(")");
        return false;
    }
    doc = p.release();
    return true;
}

}   // namespace

// Each imported open-text list names the fields by their new names.
void ReenlazaAbiertas(const QStringList& slVarOri, const QStringList& slVar)
{
    for (const QString& sNom : slVar) {
        TVariableQue* v = DameVariable(BuscaVariable(sNom));
        // slVar also holds the names of media, which lead to no field here.
        if (!v || v->sVarAbiertas.isEmpty()) continue;
        QStringList sl = v->sVarAbiertas.split(u';');
        // With slVarOri {P1, P2} and slVar {P1_1, P2}, the list "P1;P2" becomes "P1_1;P2". Old
        // names match without regard to case.
        for (int k = 0; k < slVarOri.size() && k < slVar.size(); ++k)
            for (QString& s : sl)
                if (s.compare(slVarOri[k], Qt::CaseInsensitive) == 0) {
                    s = slVar[k];
                    break;
                }
        v->sVarAbiertas = sl.join(u';');
    }
}

bool ImportaPreguntasJSON(const QString& sFichero)
{
    // Declared first, so it is destroyed last and the number format comes back on each return,
    // also after a rollback.
    const TGuardaFormato formato;
    TEstudioQue* e = DameEstudio();
    if (!e) return false;
    QFile f(sFichero);
    if (!f.open(QIODevice::ReadOnly)) {
        Falla(sFichero, Tr("no se puede leer el archivo"));
        return false;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    json::value doc;
    QString sError;
    if (!Parsea(bytes, doc, sError)) {
        Falla(sFichero, sError);
        return false;
    }
    const json::object* imp = doc.is_object() ? JObjeto(doc.get_object(), "importacion") : nullptr;
    const json::array* preguntas = imp ? JArray(*imp, "preguntaimp") : nullptr;
    if (!preguntas) {
        Falla(sFichero, Tr("no contiene la lista de preguntas importacion.preguntaimp"));
        return false;
    }
    // All questions are checked before the first one is built, so a malformed one is reported with
    // the study untouched. The loop further down relies on this when it calls get_object(), which
    // throws on anything but an object.
    for (std::size_t i = 0; i < preguntas->size(); ++i) {
        const QString s = ComprobarFormaPregunta((*preguntas)[i]);
        if (!s.isEmpty()) {
            Falla(sFichero, Tr("pregunta") + QStringLiteral(" ") + QString::number(i + 1) + QStringLiteral(": ") + s);
            return false;
        }
    }
    const json::object* copiado = JObjeto(doc.get_object(), "copiado");
    // Lists of open fields are relinked just for files whose "copiado" object names pages, a page
    // or a question; otherwise they keep the names as read.
    const bool fReenlaza = copiado && (JTiene(*copiado, "paginas") || JTiene(*copiado, "pagina") ||
                                       JTiene(*copiado, "pregunta"));

    TPuntoRestauracion punto(*e);
    // The result is dropped on purpose: the call empties the list of skipped fields, which may
    // still hold entries from an earlier read.
    TomaCamposOmitidos();
    QStringList slVarOri, slVar, slVarDes;
    bool fCambiaNom = false;
    std::size_t nActual = 0;
    try {
        for (nActual = 0; nActual < preguntas->size(); ++nActual) {
            NuevaPaginaDesdePreguntaJSON((*preguntas)[nActual].get_object(), fCambiaNom, slVarOri, slVar, slVarDes);
            // The name lists grow from question to question, so a list read earlier can still be
            // linked to a field that a later question brings.
            if (fReenlaza) ReenlazaAbiertas(slVarOri, slVar);
        }
        // From here on nActual equals the question count, which tells the handler that a fault
        // belongs to the study-wide steps and not to a question. Inside the loop, nActual 2 is
        // reported as question 3.
        nActual = preguntas->size();
        e->fModificado = true;
        ComprobarTodoEdicion(false, false);
        RenombraPorDefecto();
        OrdenaVariables();
    } catch (const std::exception& ex) {
        punto.Restaura();
        TomaCamposOmitidos();
        Falla(sFichero, (nActual < preguntas->size() ? Tr("pregunta") + QStringLiteral(" ") +
                                                           QString::number(nActual + 1) + QStringLiteral(": ")
                                                     : QString()) +
                            QString::fromLocal8Bit(ex.what()));
        return false;
    } catch (...) {
        punto.Restaura();
        TomaCamposOmitidos();
        Falla(sFichero, Tr("error inesperado"));
        return false;
    }
    const QStringList slOmitidos = TomaCamposOmitidos();
    if (!slOmitidos.isEmpty())
        MostrarMensajeAviso(Tr("Campos no importados por faltar el objeto de su control") + QStringLiteral(" (") +
                                QString::number(slOmitidos.size()) + QStringLiteral("):\n") + slOmitidos.join(u'\n'),
                            Titulo());
    return true;
}
