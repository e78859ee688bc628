// Stand-ins for the main window's study commands and for the simulator's
// runs until their own code exists: the few steps the start-up relies on,
// otherwise the pending-command information.
#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/FRSimula.h"
#include "app/GlobalesApp.h"
#include "app/PendientePrinc.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "editing/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/VariablesSistema.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

bool TFormPrinc::Nuevo()
{
    QApplication::processEvents();
    LiberaEstudio();
    NuevoEstudio(Tr("Sin título"));
    AnyadePagina(QStringLiteral("Pantalla 1"));
    CreaRegistros();
    CreaVariablesSistema();
    FormdisPag->EjecutaJS(QStringLiteral("limpiarTodoLocalStorage();"));
    nIndZoom = 6;
    MostrarPag(1);
    setWindowTitle(QStringLiteral("Brelox Pelda"));
    CrearArbol(true, true);
    gApp.fEstudioNuevo = true;
    return true;
}

void TFormPrinc::ConvertirKRX(const QString&) { ComandoPendiente(Tr("Abrir")); }

void TFormPrinc::CrearArbol(bool, bool) {}

void TFormPrinc::CargarEstilos() {}

void TFormPrinc::OpcionesSistema() { ComandoPendiente(Tr("Opciones de sistema")); }

void TFormPrinc::ConfigurarConexion() { ComandoPendiente(Tr("Configurar conexión")); }

bool TFormPrinc::DescargarCuestionario()
{
    ComandoPendiente(Tr("Descargar cuestionario"));
    return false;
}

void TFormPrinc::btnPropVarClick() { ComandoPendiente(Tr("Propiedades del campo")); }
void TFormPrinc::btnPropsFlashClick() { ComandoPendiente(Tr("Propiedades del widget")); }
void TFormPrinc::BtnEditorhtmlClick() { ComandoPendiente(Tr("Editor HTML")); }
void TFormPrinc::BtnOcultarClick() { ComandoPendiente(Tr("Ocultar")); }
void TFormPrinc::btnTexRefsClick() { ComandoPendiente(Tr("Referencias")); }
void TFormPrinc::BtnPropTabItemsClick() { ComandoPendiente(Tr("Propiedades de la tabla de items")); }
void TFormPrinc::btnEstilosVarClick() { ComandoPendiente(Tr("Estilos")); }
void TFormPrinc::btnEstilosClick() { ComandoPendiente(Tr("Estilos")); }

void TFormSimula::ParamsEstudio() { ComandoPendiente(Tr("Simulación")); }
void TFormSimula::ParamsEstudioRWD() { ComandoPendiente(Tr("Simulación")); }
void TFormSimula::GuardarSimulacion(const QString&) { ComandoPendiente(Tr("Guardar simulación")); }
void TFormSimula::VisualizarDatos(const QString&) { ComandoPendiente(Tr("Visualizar datos")); }

void TFormPrinc::BtnOcultarPregClick() { ComandoPendiente(Tr("Ocultar pregunta")); }

TPregunta* DamePreguntaNum(int nPag, int nPreg)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return nullptr;
    if (nPreg == -1) return e->idEncabezado.get();
    if (nPreg == -2) return e->idPie.get();
    TPagina* p = DamePagina(nPag);
    if (!p) return nullptr;
    for (int i = 0; i < p->ListPreg.Count(); ++i)
        if (p->ListPreg[i]->nPregunta == nPreg) return p->ListPreg[i];
    return nullptr;
}

namespace {
template <class L, class F>
auto BuscaEn(const L& lista, F numero, int n) -> decltype(lista[0])
{
    for (int i = 0; i < lista.Count(); ++i)
        if (numero(lista[i]) == n) return lista[i];
    return nullptr;
}
}   // namespace

TTexto* DameTextoNum(int nPag, int nPreg, int nTex)
{
    TPregunta* q = DamePreguntaNum(nPag, nPreg);
    return q ? BuscaEn(q->ListText, [](TTexto* t) { return t->nTex; }, nTex) : nullptr;
}

TImagen* DameImagenNum(int nPag, int nPreg, int nImg)
{
    TPregunta* q = DamePreguntaNum(nPag, nPreg);
    return q ? BuscaEn(q->ListImg, [](TImagen* t) { return t->nImg; }, nImg) : nullptr;
}

TSonido* DameSonidoNum(int nPag, int nPreg, int nSon)
{
    TPregunta* q = DamePreguntaNum(nPag, nPreg);
    return q ? BuscaEn(q->ListSon, [](TSonido* t) { return t->nSon; }, nSon) : nullptr;
}

TVideo* DameVideoNum(int nPag, int nPreg, int nVid)
{
    TPregunta* q = DamePreguntaNum(nPag, nPreg);
    return q ? BuscaEn(q->ListVideo, [](TVideo* t) { return t->nVid; }, nVid) : nullptr;
}

TVariableQue* BuscaVariablePagina(int nPag, const QString& sNombre)
{
    TPagina* p = DamePagina(nPag);
    if (!p) return nullptr;
    for (int i = 0; i < p->ListPreg.Count(); ++i) {
        const TPregunta* q = p->ListPreg[i];
        for (int j = 0; j < q->ListVar.Count(); ++j)
            if (q->ListVar[j]->sNomVar == sNombre) return q->ListVar[j];
    }
    return nullptr;
}

QString DameClaseCSS(const QString& sNom)
{
    TEstudioQue* e = DameEstudio();
    return e ? ReglaClaseCSS(e->CSS, sNom) : QString();
}
