// The main window's search: the dialogs, the choice among the hits and the
// showing of the element found.
#include "app/BusquedaEstudio.h"
#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Renumeracion.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/TAdvNavBar.h"

#include <QComboBox>
#include <QIcon>
#include <QPixmap>

namespace {
// The hit chosen in the result list (width nAncho); -1 when cancelled or the
// list is not available.
int ElegirResultado(TFormPrinc* p, const TResultadoBusqueda& r, int nAncho, bool fPlano)
{
    if (!DialogoRegistrado(QStringLiteral("TFormBuscar"))) {
        ComandoPendiente(Tr("Buscar"));
        return -1;
    }
    QStringList slCaptions;
    QVariantList iconos, imagenes;
    for (int i = 0; i < r.Count(); ++i) {
        slCaptions.append(fPlano ? CaptionResultado(r.slCaptions.at(i)) : r.slCaptions.at(i));
        iconos.append(r.iconos[size_t(i)]);
    }
    for (int i = 0; i < 36; ++i) imagenes.append(Bola(i).pixmap(16, 16));
    QVariantMap m{{QStringLiteral("Width"), nAncho},
                  {QStringLiteral("Captions"), slCaptions},
                  {QStringLiteral("Iconos"), iconos},
                  {QStringLiteral("Imagenes"), imagenes}};
    if (AbrirDialogo(QStringLiteral("TFormBuscar"), p, m) != QDialog::Accepted) return -1;
    const int n = m.value(QStringLiteral("ItemIndex"), -1).toInt();
    return n >= 0 && n < r.Count() ? n : -1;
}

const TTablaitems* TablaNum(const TEstudioQue& e, int nTablaitems)
{
    for (const auto& t : e.ListTablasItems)
        if (t->nTablaitems == nTablaitems) return t.get();
    return nullptr;
}
}   // namespace

void TFormPrinc::MostrarElemento(int nPag, int nPreg, const void* elem, int nEntrada)
{
    const bool fOtra = nPag != FormdisPag->nPag;
    MostrarPag(nPag);
    if (fOtra) {
        FormdisPag->nPag = nPag;
        FormdisPag->nPreAct = nPreg;
        FormdisPag->ActPag(nPag);
    }
    const int n = elem ? ilElem.IndexOf(elem) : nEntrada;
    if (n < 0 || n >= CombListContr->count()) return;
    if (n == CombListContr->currentIndex())
        CombListContrChange();
    else
        CombListContr->setCurrentIndex(n);
}

void TFormPrinc::BuscarExecute() { BtnBuscarItemClick(); }

void TFormPrinc::BtnBuscarItemClick()
{
    TEstudioQue* e = DameEstudio();
    if (!e || e->ListPag.Count() < 2 || NumVariables() < 1) return;
    OrdenarTodo();
    if (!DialogoRegistrado(QStringLiteral("TFormDialogoBuscar"))) {
        ComandoPendiente(Tr("Buscar"));
        return;
    }
    QVariantMap d;
    if (AbrirDialogo(QStringLiteral("TFormDialogoBuscar"), this, d) != QDialog::Accepted) return;
    const QString S = AnsiUpperCase(d.value(QStringLiteral("Texto")).toString());
    const QString sBuscar = Tr("Buscar");

    if (d.value(QStringLiteral("ComboTipo")).toInt() == 1) {
        const TResultadoBusqueda r = BuscarTextoEstudio(*e, S, gEdicion.nIdiomaEdicion);
        if (r.Count() == 0) {
            MostrarMensajeInfo(Tr("Texto no encontrado"), sBuscar);
            return;
        }
        const int n = r.Count() == 1 ? 0 : ElegirResultado(this, r, 600, true);
        if (n < 0) return;
        const QString& sTipo = r.slTipos.at(n);
        const TElementoBuscado& el = r.elementos[size_t(n)];
        // The study-wide texts open the commands that edit them.
        const char* sItem = sTipo == QLatin1String("PROT")   ? "omProtocolo"
                            : sTipo == QLatin1String("INST") ? "omInstrucciones"
                            : sTipo == QLatin1String("PAG")  ? "omPropiedades"
                                                             : nullptr;
        if (sItem) {
            Q_EMIT MenuPrinc->ItemClick(ItemMenu(QString::fromLatin1(sItem)));
            return;
        }
        if (sTipo == QLatin1String("TXT")) {
            const TPagina* pag = e->ListPag.Dame(el.nPag - 1);
            const TPregunta* q = pag ? pag->ListPreg.Dame(el.nPreg - 1) : nullptr;
            if (const TTexto* t = q ? q->ListText.Dame(el.nTexto) : nullptr) MostrarElemento(t->nPag, t->nPreg, t);
        } else if (sTipo == QLatin1String("V")) {
            if (const TVariableQue* v = DameVariable(BuscaVariable(el.sNombre))) MostrarElemento(v->nPag, v->nPreg, v);
        } else if (const TTablaitems* t = TablaNum(*e, el.nTablaitems)) {
            if (const TPregunta* q = DamePreguntaTablaItems(t)) MostrarElemento(q->nPag, q->nPreg, nullptr, 1);
        }
        LabSincronizarClick();
        return;
    }

    QString sTipo;
    int nNum = BuscaElemento(S, sTipo);
    int nTabla = nNum < 0 ? BuscaTablaNombre(*e, S) : -1;
    QString sPrimerCampo;   // a table chosen from the partial list: its first field
    if (nNum < 0 && nTabla < 0) {
        const TResultadoBusqueda r = BuscarNombreParcial(*e, S);
        if (r.Count() == 0) {
            MostrarMensajeInfo(Tr("Campo no encontrado"), sBuscar);
            return;
        }
        const int n = ElegirResultado(this, r, 311, false);
        if (n < 0) return;
        if (r.slTipos.at(n) == QLatin1String("T"))
            sPrimerCampo = r.elementos[size_t(n)].sNombre + QStringLiteral("_1");
        else
            nNum = BuscaElemento(r.slCaptions.at(n), sTipo);
    }
    if (!sPrimerCampo.isEmpty()) {
        const TVariableQue* v = DameVariable(BuscaVariable(sPrimerCampo));
        if (v && v->nPag >= 1) MostrarElemento(v->nPag, v->nPreg, v);
    } else if (nTabla >= 0) {
        if (const TPregunta* q = DamePreguntaTablaItems(e->ListTablasItems[nTabla])) MostrarElemento(q->nPag, q->nPreg, q);
    } else if (sTipo == QLatin1String("var")) {
        const TVariableQue* v = DameVariable(nNum);
        if (!v) return;
        if (v->nPag < 1) {
            MostrarMensajeInfo(Tr("Campo no visible"), sBuscar);
            return;
        }
        MostrarElemento(v->nPag, v->nPreg, v);
    } else {
        auto mostrar = [this](const auto* m) {
            if (m) MostrarElemento(m->nPag, m->nPreg, m);
        };
        if (sTipo == QLatin1String("img")) mostrar(DameImagenRegistro(nNum));
        else if (sTipo == QLatin1String("son")) mostrar(DameSonidoRegistro(nNum));
        else if (sTipo == QLatin1String("vid")) mostrar(DameVideoRegistro(nNum));
    }
    LabSincronizarClick();
}
