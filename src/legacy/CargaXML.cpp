// TEstudioQue::CargarXML: prologue, the sections in their fixed order,
// post-load steps and the report of a failure.
#include "legacy/CargaXML.h"
#include "legacy/PaginasXML.h"

#include "legacy/AccionesFinalesXML.h"
#include "legacy/EncabezadoPieXML.h"

#include "common/Log.h"
#include "common/Mensajes.h"
#include "common/Progreso.h"
#include "common/Traduccion.h"
#include "editing/EstudioLegado.h"
#include "editing/Renumeracion.h"
#include "model/EstudioActual.h"
#include "model/GlobalesArchivo.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"

#include <QFileInfo>

namespace {

// Decides when a section's name goes to carga.log: Siempre writes it on every load, Ninguna never,
// and ConNodos only when the path in sNodos finds a node, so a ConNodos row needs a path.
enum class TLog { Ninguna, Siempre, ConNodos };

// One section of the load. A row without a reader is read by later work:
// nodes in its lists stop the load with "<name>: todavía no está disponible.".
struct TSeccionXML {
    const char* sNombre;   // its carga.log line
    TLog log;
    void (*Leer)(TCargaXML&);
    const char* sNodos;    // the node list its log line and a pending row look at
    bool fPaso;            // one progress step after it
};

// The rows run from top to bottom over one shared TCargaXML, so a reader can use only what the
// rows above it have stored. Moving a row changes what its reader finds.
const TSeccionXML aSecciones[] = {
    {"Carga de estudio", TLog::Ninguna, CargaEstudioYConfigXML, nullptr, false},
    {"Carga de errores", TLog::Ninguna, CargaErroresXML, nullptr, false},
    {"Carga de idiomas", TLog::Ninguna, CargaIdiomasXML, nullptr, false},
    {"Carga de protocolo", TLog::Ninguna, CargaProtocoloXML, nullptr, false},
    {"Carga de cuotas", TLog::Ninguna, CargaCuotasXML, nullptr, false},
    {"Carga de variables fijas", TLog::Siempre, CargaVariablesFijasXML, nullptr, false},
    {"Carga de listas multimedia", TLog::Siempre, CargaListasMediaXML, nullptr, false},
    {"Carga de macros", TLog::ConNodos, CargaMacrosXML, "/sulvane/cuestionario/macros/*", false},
    {"Carga de ejecuccines de macros", TLog::ConNodos, CargaEjeMacrosXML, "/sulvane/cuestionario/ejemacros/*", true},
    {"Carga de páginas", TLog::Siempre, CargaPaginasXML, nullptr, false},
    {"Añade vars a preg", TLog::Ninguna, EnlazaVariablesMediosXML, nullptr, false},
    {"Carga de arbol", TLog::Siempre, CargaArbolXML, nullptr, false},
    {"Agrupación de cuotas", TLog::Ninguna, AgrupaCuotasXML, nullptr, false},
    {"Carga de grupos", TLog::ConNodos, CargaGruposXML, "/sulvane/cuestionario/grupos/*", false},
    {"Carga de listas de grupos", TLog::ConNodos, CargaListasGruposXML, "/sulvane/cuestionario/listasgrupos/*",
     false},
    {"Carga de flujos", TLog::ConNodos, CargaFlujosXML, "/sulvane/cuestionario/flujos/*", false},
    {"Número de versión", TLog::Ninguna, NumeroVersionXML, nullptr, false},
    {"Carga de acciones finales", TLog::ConNodos, CargaAccionesFinalesXML, "/sulvane/cuestionario/acciones/*", false},
    {"Carga de selección de individuos", TLog::Ninguna, CargaSelIndividuosXML, "/sulvane/cuestionario/seleccionindividuos/*",
     false},
    {"Carga de encabezado", TLog::ConNodos, CargaEncabezadoXML, "/sulvane/cuestionario/encabezado/*", false},
    {"Carga de pie", TLog::ConNodos, CargaPieXML, "/sulvane/cuestionario/pie/*", true},
    {"Carga de versiones", TLog::Ninguna, CargaVersionesXML, nullptr, false},
};

void LeeSeccion(TCargaXML& c, const TSeccionXML& s)
{
    // The table's paths start at /sulvane, above the element held in Raiz, so they are looked up
    // from the root of the document.
    const bool fNodos = s.sNodos && ExisteXML(c.Raiz.root(), s.sNodos);
    const QString sNombre = QString::fromUtf8(s.sNombre);
    // Logged before the reader runs, so a section that throws has already left its name in the
    // log.
    if (s.log == TLog::Siempre || (s.log == TLog::ConNodos && fNodos)) LineaCargaLog(sNombre);
    if (s.Leer) s.Leer(c);
    else if (fNodos) throw ECargaXML(sNombre + QStringLiteral(": todavía no está disponible."));
    if (s.fPaso) ProgresoInc();
}

void GeneradorDesdeRegistro()
{
    // CargarXML sets -1 before the sections, so another value here was set during the load and is
    // kept. Otherwise the highest generator of the registry is taken: 3, 7 and 5 give 7, and an
    // empty registry leaves -1.
    if (gModelo.nMaxGenVar != -1) return;
    for (int i = 0; i < NumVariables(); ++i) gModelo.nMaxGenVar = std::max(gModelo.nMaxGenVar, DameVariable(i)->nGenerador);
}

// V keeps its own codes and gets a copy of each code of L; the code of V
// with the same value (among those it had) gives the copy its open field.
void CopiaCodigosEnlazados(TVariableQue& v, const TVariableQue& l)
{
    // The codes V had on entry are those below n; copies are added behind them and are not
    // searched. With V holding 1, 2 and L holding 2, 3, the copy of 2 replaces V's own 2, n drops
    // to 1, the copy of 3 is added, and V ends with 1, 2, 3.
    int n = v.Codigos->Count();
    for (const auto& s : *l.Codigos) {
        auto nuevo = std::make_unique<TCodigoQue>();
        TCodigoQue& cod = *nuevo;
        cod.DefCod = s->DefCod;
        cod.nFijo = s->nFijo;
        cod.nExcluyente = s->nExcluyente;
        cod.sCondicion = s->sCondicion;
        cod.Imagen = s->Imagen;
        cod.tamx = s->tamx;
        cod.tamy = s->tamy;
        for (const auto& t : s->ilTxtCods) cod.GuardaCodigo(t->nIdioma, t->sNomCod);
        v.Codigos->Add(std::move(nuevo));
        for (int i = 0; i < n; ++i)
            if ((*v.Codigos)[i]->DefCod == cod.DefCod) {
                // The open field is read before Delete removes the code that holds it. One own
                // code fewer then stands in front of the copies, so n must drop with it.
                cod.sVarAbierta = (*v.Codigos)[i]->sVarAbierta;
                v.Codigos->Delete(i);
                --n;
                break;
            }
    }
}

}   // namespace

void EnlazaCodigosXML(TCargaXML& c)
{
    // Registry numbers of the linked fields, and of the field each names.
    std::vector<std::pair<int, int>> pendientes;
    // All names are looked up before any field is linked, so a missing one stops the load with no
    // codes changed by this step.
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariableQue& v = *DameVariable(i);
        if (v.sVarEnlaceCod.isEmpty()) continue;
        const int l = BuscaVariable(v.sVarEnlaceCod);
        if (l < 0)
            throw ECargaXML(Tr("El campo ") + v.sNomVar + Tr(" enlaza sus códigos con un campo que no existe: ") +
                            v.sVarEnlaceCod);
        pendientes.emplace_back(i, l);
    }
    // A field is linked once the field it names holds its final codes.
    std::vector<bool> hecho(size_t(NumVariables()), false);
    // True while field l has a link of its own that is not yet resolved. A field without a link is
    // not in the list and holds nobody up.
    auto espera = [&](int l) {
        for (const auto& [v, w] : pendientes)
            if (v == l) return !hecho[size_t(v)];
        return false;
    };
    // Passes repeat until one links nothing. If A names B and B names C, with A first in the
    // registry, pass one skips A and links B, pass two links A, and pass three changes nothing and
    // ends the loop.
    for (bool fCambio = true; fCambio;) {
        fCambio = false;
        for (const auto& [i, l] : pendientes) {
            if (hecho[size_t(i)] || i == l || espera(l)) continue;
            TVariableQue& v = *DameVariable(i);
            TVariableQue& lv = *DameVariable(l);
            if (v.sVarAbiertas.isEmpty()) {
                // The name is kept aside and written back, so the field still names its source
                // whatever the call leaves there.
                const QString sEnlace = v.sVarEnlaceCod;
                v.EnlazaCodigos(lv);
                v.sVarEnlaceCod = sEnlace;
            } else {
                CopiaCodigosEnlazados(v, lv);
            }
            hecho[size_t(i)] = true;
            fCambio = true;
        }
    }
    // What remains is each self-link, each field in a cycle, and each field that waits on one of
    // these: if A names B and B names itself, both are listed.
    QStringList slCiclo;
    for (const auto& [i, l] : pendientes)
        if (!hecho[size_t(i)]) slCiclo << DameVariable(i)->sNomVar;
    if (!slCiclo.isEmpty())
        c.slAvisos << Tr("Códigos enlazados en un ciclo; cada campo conserva los suyos: ") +
                          slCiclo.join(QStringLiteral(", "));
}

// Returns true only when the file parses and the sections and post-load steps raise no error. A
// failure leaves its text in sErrorCarga; one raised by a section is not shown here, while a parse
// failure is shown at once.
bool TEstudioQue::CargarXML(const QString& sNomFich)
{
    const QString sCarpeta = QFileInfo(sNomFich).absolutePath() + u'/';
    // The values follow the order of the fields in TCargaXML, so a field added or moved there must
    // be matched here. The page and question in hand keep their defaults.
    TCargaXML c{*this, sNomFich, {}, {}, 0, 0, 0, 0};
    TLoteEscrituras lote;   // the player files are written beside the reader; waited for at the end
    IniciaLogEstudio(sCarpeta, QStringLiteral("carga.log"), QStringLiteral("Comienza la lectura"));
    ProgresoMostrar(Tr("Cargando KRX"), 10);
    sErrorCarga.clear();
    // These counts are taken before the sections run, so the readers can tell what this load adds
    // from what the study already held.
    c.nBaseVars = NumVariables();
    c.nBasePags = ListPag.Count();
    for (const auto& p : ListPag) c.nBasePregs += p->ListPreg.Count();
    PonCarpetaEstudio(sCarpeta);
    // GeneradorDesdeRegistro takes this -1 to mean that no section gave a value.
    gModelo.nMaxGenVar = -1;
    gModelo.nSigGenPag = 1;
    // The style index keeps positions in a study's style list, so it is dropped before the load
    // and again after it, lest old positions be used on a changed list.
    OlvidaIndiceEstilosXML();

    pugi::xml_document doc;
    TErrorXML err;
    if (!CargaDocumentoXML(sNomFich, doc, err)) {
        sErrorCarga = Tr("Error al cargar:") + u'\r' + err.sMotivo + u'\r' + Tr("Linea: ") +
                      QString::number(err.nLinea) + Tr(" Posicion: ") + QString::number(err.nPosicion);
        MostrarMensajeInfo(sErrorCarga, Tr("Cargar XML"));
        ProgresoCerrar();
        return false;
    }
    ProgresoInc();
    c.Raiz = NodoXML(doc, "/sulvane/cuestionario");

    bool fOk = false;
    try {
        for (const TSeccionXML& s : aSecciones) LeeSeccion(c, s);
        GeneradorDesdeRegistro();
        // This test needs the build number as the sections left it, so it must come before the
        // assignment of 9000 below. Under 1052 the links are left unresolved.
        if (gArchivo.nBuildFichero >= 1052) EnlazaCodigosXML(c);
        ProgresoCerrar();
        ConvierteReferenciasTabAux();
        CargaTextosAuto();
        sFichero = sNomFich;
        fOk = true;
        fModificado = false;
        gArchivo.nBuildFichero = 9000;
        if (!c.slAvisos.isEmpty()) MostrarAvisosCarga(c.slAvisos);
    } catch (const ECargaXML& ex) {
        sErrorCarga = ex.Mensaje();
    } catch (const std::exception& ex) {
        sErrorCarga = QString::fromUtf8(ex.what());
    }
    // An error raised after the close inside the try brings a second call here, so ProgresoCerrar
    // can run twice in one load.
    if (!fOk) ProgresoCerrar();
    // This runs after a failed load too. dVersion starts at 0, so a load that stopped before the
    // version was read counts as older than 3.2.
    if (c.dVersion < 3.2) MarcaSaltosFlujos();
    OlvidaIndiceEstilosXML();
    return fOk;
}
