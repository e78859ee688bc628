/*
 * Builds or rebuilds the page of an entity: a text and a button field per module, then up to four
 * outcome buttons, with jumps that tie them to the study's fields. It checks the modules' end
 * fields, finds or creates the page, and saves the places, generator ids and incident numbers
 * found there in the entity. Then the old fields and module texts are deleted and made anew from
 * those saved values, or from defaults where there are none. Indices are looked up again where the
 * registry may have changed order.
 */
#include "editing/InstanciaModulo.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/DisposicionComponentes.h"
#include "model/EstudioActual.h"
#include "editing/Generadores.h"
#include "editing/Nombres.h"
#include "editing/OrdenMacros.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/ReferenciasValDef.h"
#include "editing/RegistroVariables.h"
#include "editing/Renumeracion.h"
#include "editing/SaltosFiltros.h"
#include "editing/TamCampo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

QString Num(int n) { return QString::number(n); }

// The entity's references hold their conditions in the interface language's
// operator words; the copies take the Spanish ones.
void CopiaReferencias(const TListaPropia<TTXTRefer>& de, TListaPropia<TTXTRefer>& a)
{
    const QString sInterfaz = IdiomaInterfazConfig();
    for (const auto& r : de) {
        auto n = CopiaReferencia(*r);
        n->Condicion = TraducirOperadores(r->Condicion, sInterfaz, QStringLiteral("es"));
        a.Add(std::move(n));
    }
}

// A condition holder compiled as on entry without marking the study modified.
std::unique_ptr<TExpComp> Condicion(const TExpComp* c)
{
    // An empty condition gives null, so the field ends up without a holder instead of with an
    // empty one.
    if (!c || c->sCondicion.isEmpty()) return nullptr;
    auto n = std::make_unique<TExpComp>();
    n->sCondicion = c->sCondicion;
    TEstudioQue* e = DameEstudio();
    const bool f = e->fModificado;
    CompilaEnEntrada(*n);
    e->fModificado = f;
    return n;
}


// One code "1" with the button code's texts in every study language.
void CodigoBoton(TVariableQue& v, const TCodigoQue& c, const QString& sImagen = QString(), int x = 0, int y = 0)
{
    NuevoCodigo(v.nNumVar, QString(), QStringLiteral("1"), QString(), 0, 0, sImagen, x, y);
    // The code just added is the last one of the list; its texts are filled in here, language by
    // language.
    TCodigoQue* n = (*v.Codigos)[v.Codigos->Count() - 1];
    for (const auto& id : DameEstudio()->ListIdiomas) n->GuardaCodigo(id->nIdioma, c.RetornaCodigo(id->nIdioma));
}

// One row per outcome button. The pointers to members let a single loop read and write a button's
// own members in any TEntidad: code, place, size, generator id, incident number, class, jumps and
// conditions.
struct TBoton {
    const char* sSufijo;
    std::unique_ptr<TCodigoQue> TEntidad::*pCodigo;
    int TEntidad::*pPosx;
    int TEntidad::*pPosy;
    int TEntidad::*pLongx;
    int TEntidad::*pLongy;
    int TEntidad::*pGen;
    int TEntidad::*pInci;
    // Left edge used when no place was saved. With the default width of 15, the values 5, 30, 55
    // and 80 leave gaps of 10 between the buttons.
    int nX;
    QString TEntidad::*pClase;
    TListaPropia<TSaltoQue> TEntidad::*pSaltos;
    const char* sDestino;   // null: the go-on target
    std::unique_ptr<TExpComp> TEntidad::*pOculta;
    std::unique_ptr<TExpComp> TEntidad::*pHabil;
};

// The suffix joined to the entity's name makes the field name, and a rerun recognises the button
// by it. Changing a suffix would therefore lose the places saved from existing pages.
const TBoton aBotones[] = {
    {"RECH", &TEntidad::btnrech, &TEntidad::btnrechPosx, &TEntidad::btnrechPosy, &TEntidad::btnrechLongx,
     &TEntidad::btnrechLongy, &TEntidad::nGenrech, &TEntidad::incirech, 5, &TEntidad::sClaseRecha, &TEntidad::SalRech,
     "@RECHAZAR@", &TEntidad::Condrech, &TEntidad::Condhabrech},
    {"APLAZ", &TEntidad::btnapla, &TEntidad::btnaplaPosx, &TEntidad::btnaplaPosy, &TEntidad::btnaplaLongx,
     &TEntidad::btnaplaLongy, &TEntidad::nGenapla, &TEntidad::inciapla, 30, &TEntidad::sClaseApla, &TEntidad::SalApla,
     "@APLAZAR@", &TEntidad::Condapla, &TEntidad::Condhabapla},
    {"IR", &TEntidad::btnir, &TEntidad::btnirPosx, &TEntidad::btnirPosy, &TEntidad::btnirLongx, &TEntidad::btnirLongy,
     &TEntidad::nGenir, &TEntidad::inciir, 55, &TEntidad::sClaseir, &TEntidad::SalIr, nullptr, &TEntidad::Condir,
     &TEntidad::Condhabir},
    {"FIN", &TEntidad::btnfin, &TEntidad::btnFinPosx, &TEntidad::btnFinPosy, &TEntidad::btnFinLongx,
     &TEntidad::btnFinLongy, &TEntidad::nGenfin, &TEntidad::incifin, 80, &TEntidad::sClaseFin, &TEntidad::SalFin,
     "@FINALIZAR@", &TEntidad::CondFin, &TEntidad::CondhabFin},
};

void PonCondiciones(TVariableQue& v, const TExpComp* pOculta, const TExpComp* pHabil)
{
    v.Oculta = Condicion(pOculta);
    v.Habil = Condicion(pHabil);
    // A field with an enabling condition starts out disabled; without one, fHabil keeps the value
    // it had.
    if (v.Habil) v.fHabil = false;
}

}   // namespace

void CopiaControl(const TControlQue& c, TVariableQue& v)
{
    auto n = std::make_unique<TControlQue>();
    n->sCondicion = c.sCondicion;
    n->Accion = c.Accion;
    n->Vari = c.Vari;
    for (const auto& t : c.ilTxtControl) n->GuardaControl(t->nIdioma, t->Mensaje);
    v.Controles.Add(std::move(n));
}

bool InstanciaModulo(TEntidad& ent)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return false;
    const QString sTitulo = Tr("Módulos");
    if (ent.ListModulos.IsEmpty()) {
        MostrarMensajeError(Tr("La entidad no tiene módulos") + QStringLiteral(": ") + ent.nombre, sTitulo);
        return false;
    }
    // Both end fields of all modules are checked before anything changes, because the code below
    // uses the result of DameVariable for them without a test.
    for (const auto& m : ent.ListModulos)
        for (const QString& s : {m->VarIni, m->VarFin})
            if (BuscaVariable(s) < 0) {
                MostrarMensajeError(Tr("El módulo") + u' ' + m->nombre + QStringLiteral(": ") +
                                        Tr("no existe la variable") + u' ' + s,
                                    sTitulo);
                return false;
            }
    const int nIdioma = gEdicion.nIdiomaEdicion;

    // The page is recognised by its sEntidad. The loop stops at the first match, and nPag stays -1
    // when there is none.
    int nPag = -1;
    for (int i = 1; i <= NumPaginas() && nPag < 0; ++i)
        if (DamePagina(i)->sEntidad == ent.nombre) nPag = i;
    if (nPag < 0) {
        nPag = NuevaPaginaGenerada();
        const int nPagIni = DameVariable(BuscaVariable(ent.ListModulos[0]->VarIni))->nPag;
        // The page is created at the end and then moved in front of the page that holds the first
        // module's first field. If that field is on page 3 and the new page is number 8,
        // MuevePagina(8, 2) places it after page 2 and it becomes page 3. If the field has no
        // page, the new one stays at the end.
        if (nPagIni >= 1 && nPagIni < nPag) {
            MuevePagina(nPag, nPagIni - 1);
            nPag = nPagIni;
        }
        DamePagina(nPag)->nPagina = nPag;
        DamePagina(nPag)->sEntidad = ent.nombre;
        NuevaPregunta(nPag, QStringLiteral("Pregunta ") + Num(e->nPre + 1));
        TPregunta* q = DamePregunta(nPag, NumPreguntas(nPag));
        q->Bloque = 4;
        q->PosX = q->PosY = 0;
        q->LongX = q->LongY = 100;
        q->fBloque = false;
        NuevoTexto(nPag, q->nPreg, Tr("Texto") + u' ' + Num(e->nTex + 1));
        TTexto* t = DameTexto(nPag, q->nPreg, NumTextos(nPag, q->nPreg));
        // This heading gets no sModulo, so the deletion of module texts further down passes it
        // over and the user's wording survives a rerun.
        t->GuardaTexto(nIdioma, Tr("Texto a modificar por el usuario"));
        t->PosX = 5;
        t->PosY = 5;
        t->LongX = 90;
        t->LongY = 10;
        t->nalineacion = 1;
        t->sClase = ent.ListModulos[0]->sClaseTexto;
    }
    // Question 1 of the page; its nPreg may be stale after a load.
    const int nPreg = 1;
    TPregunta* q = DamePregunta(nPag, nPreg);
    if (!q) return false;

    // What was generated before.
    for (TVariableQue* v : q->ListVar) {
        // The values go into the entity and its modules because the fields that hold them are
        // about to be deleted. Modules are matched by name, and a field without a module name
        // matches none.
        for (const auto& m : ent.ListModulos)
            if (!v->sModulo.isEmpty() && v->sModulo == m->nombre) {
                m->VarPosx = v->PosX;
                m->VarPosy = v->PosY;
                m->VarLongx = v->LongX;
                m->VarLongy = v->LongY;
                m->nGenerador = v->nGenerador;
            }
        for (const TBoton& b : aBotones)
            if (v->sNomVar == MayusculasAscii(ent.nombre + QLatin1String(b.sSufijo))) {
                // For an entity named Visita, the first row of the table looks for the field
                // VISITARECH.
                ent.*b.pPosx = v->PosX;
                ent.*b.pPosy = v->PosY;
                ent.*b.pLongx = v->LongX;
                ent.*b.pLongy = v->LongY;
                ent.*b.pGen = v->nGenerador;
                // The last jump is the unconditional one that this function adds itself; the
                // entity's own jumps stand before it.
                if (!v->Saltos.IsEmpty()) ent.*b.pInci = v->Saltos.Last()->nIncidencia;
            }
    }
    for (const auto& t : q->ListText)
        for (const auto& m : ent.ListModulos)
            if (!t->sModulo.isEmpty() && t->sModulo == m->nombre) {
                m->TextPosx = t->PosX;
                m->TextPosy = t->PosY;
                m->TextLongx = t->LongX;
                m->TextLongy = t->LongY;
            }

    // The old content goes.
    for (int i = q->ListVar.Count(); i >= 1; --i) {
        // The registry index is read while the question still lists the field. The field then
        // leaves the question before it is deleted from the registry, so the question does not
        // keep a pointer to a deleted object. Going backwards keeps the remaining positions valid.
        const int n = IndiceRegistro(q->ListVar[i - 1]);
        QuitaVariablePreg(nPag, nPreg, i);
        BorraVariableRegistro(n);
    }
    for (int i = q->ListText.Count(); i >= 1; --i)
        if (!q->ListText[i - 1]->sModulo.isEmpty()) BorraTexto(nPag, nPreg, i);
    q = DamePregunta(nPag, nPreg);
    if (!q) return false;
    // The surviving texts are numbered again from 1, without the gaps left by the deleted ones.
    for (int i = 0; i < q->ListText.Count(); ++i) q->ListText[i]->nTex = i + 1;

    // Height of one row. 73 less the separation is shared out among the modules, and each share
    // gives up one separation. With a separation of 2 and three modules, 71 / 3 = 23.67 rounds to
    // 24, and 22 remains. The count cannot be zero, as an entity without modules was turned away
    // at the start.
    const int H = RedondearEntero(double(73 - e->nSeparacion) / ent.ListModulos.Count()) - e->nSeparacion;
    // Top of the latest text or button placed, so that a button stands level with the text of its
    // module.
    int nPosYTexto = 5;
    for (const auto& pm : ent.ListModulos) {
        const TModulos& m = *pm;
        bool fTexto = false;
        // A text in one language is enough for the module to get its text component.
        for (const auto& id : e->ListIdiomas) fTexto = fTexto || !m.RetornaTextoPreg(id->nIdioma).isEmpty();
        if (fTexto) {
            NuevoTexto(nPag, nPreg, Tr("Texto") + u' ' + Num(e->nTex + 1));
            TTexto* t = DameTexto(nPag, nPreg, NumTextos(nPag, nPreg));
            t->Borraidioma(nIdioma);
            for (const auto& id : e->ListIdiomas) t->GuardaTexto(id->nIdioma, m.RetornaTextoPreg(id->nIdioma));
            t->sModulo = m.nombre;
            t->sClase = m.sClaseTexto;
            t->nalineacion = 1;
            // Zero in TextPosx stands for no saved place; then all four values come from the
            // defaults.
            if (m.TextPosx != 0) {
                t->PosX = m.TextPosx;
                t->PosY = m.TextPosy;
                t->LongX = m.TextLongx;
                t->LongY = m.TextLongy;
            } else {
                t->PosX = 5;
                t->PosY = 5;
                t->LongX = 43;
                t->LongY = H;
                PosicionaComponenteNuevo(nPag, nPreg, t, 1);
            }
            CopiaReferencias(m.ilReferPre, t->ilReferencias);
            // Read back after the placing, since PosicionaComponenteNuevo may have moved the text
            // away from the default top.
            nPosYTexto = t->PosY;
        }
        const int n = NuevaVariable(m.sVari, tvCatNom, true);
        // When no field can be made under this name, the module goes without a button and the loop
        // carries on with the next module.
        if (n < 0) continue;
        AnyadeVariablePreg(nPag, nPreg, n);
        TVariableQue* v = DameVariable(n);
        v->sModulo = m.nombre;
        v->sEntidad = ent.nombre;
        int nAncho = 0, nAlto = 0;
        if (!m.Imagen.isEmpty()) {
            // A bare file name such as logo.png has the path "." and is looked up beside the study
            // file; a name with a directory is used as it stands.
            const QString sRuta = QFileInfo(m.Imagen).path() == QLatin1String(".")
                                      ? QFileInfo(e->sFichero).absoluteDir().filePath(m.Imagen)
                                      : m.Imagen;
            const QImage im(sRuta);
            // An image that cannot be read counts as 0 by 0, and the code is still created.
            nAncho = im.isNull() ? 0 : im.width();
            nAlto = im.isNull() ? 0 : im.height();
            v->ntamanyo = std::max(m.Tam, 20);
        }
        CodigoBoton(*v, *m.sCod, m.Imagen, nAncho, nAlto);
        DimensionaDesdeCero(*v);
        if (m.VarPosx != 0) {
            v->PosX = m.VarPosx;
            v->PosY = m.VarPosy;
            v->LongX = m.VarLongx;
            v->LongY = m.VarLongy;
        } else {
            // Right-hand column: the default text reaches from 5 to 48 and the button from 52 to
            // 95.
            v->PosX = 52;
            v->PosY = nPosYTexto;
            v->LongX = 43;
            v->LongY = H;
            // Without a text of its own the button goes below the one before it.
            if (!fTexto) {
                PosicionaComponenteNuevo(nPag, nPreg, v, 1);
                nPosYTexto = v->PosY;
            }
        }
        v->Metodo = 1;
        v->SubMetodo = 0;
        v->fNecesarea = false;
        v->sClase = m.sClaseVar;
        v->fBotones = true;
        v->fCentrarCod = m.fCentrarCod;
        if (m.fMostrarCod) {
            v->fMostrarcod = true;
            v->nPosMostrarCod = m.nPosMostrarCod;
            // The text size counts for display position 1; for other positions it is stored as 0.
            v->nTamMosText = m.nPosMostrarCod == 1 ? m.nTamText : 0;
        } else {
            v->fMostrarcod = false;
            v->nPosMostrarCod = -1;
            v->nTamMosText = 0;
        }
        // A generator id saved from an earlier run is put back. Zero means there is none, and the
        // id given at creation stays.
        if (m.nGenerador != 0) v->nGenerador = m.nGenerador;
        CopiaReferencias(m.ilReferCod, v->ilRefCod);
        NuevoSalto(n, m.VarIni, QStringLiteral("TRUE"), QString(), QStringLiteral("var"), -1, true);
        // The way back from the module's stretch to its button. The jump hangs on the item table
        // when the last field belongs to one, else on the field named in sVarSemiabierta when that
        // is registered, else on the last field itself.
        TVariableQue* vFin = DameVariable(BuscaVariable(m.VarFin));
        if (vFin->nCuadro != -1)
            NuevoSalto(TPropietario(vFin->nCuadro), m.sVari, QStringLiteral("TRUE"), QString(), QStringLiteral("tab"),
                       -1, true);
        else if (!vFin->sVarSemiabierta.isEmpty() && BuscaVariable(vFin->sVarSemiabierta) >= 0)
            NuevoSalto(BuscaVariable(vFin->sVarSemiabierta), m.sVari, QStringLiteral("TRUE"), QString(),
                       QStringLiteral("var"), -1, true);
        else
            NuevoSalto(vFin->nNumVar, m.sVari, QStringLiteral("TRUE"), QString(), QStringLiteral("var"), -1, true);
        // Looked up by name again instead of reusing n, so the lines below do not depend on the
        // registry having kept its order.
        v = DameVariable(BuscaVariable(m.sVari));
        // The default 0 differs from the button's single code "1", so the button does not start
        // out as pressed.
        NuevoValDef(v->nNumVar, QStringLiteral("VALOR(0)"), QStringLiteral("TRUE"), QStringLiteral("var"));
        PonCondiciones(*v, m.CondOcultar.get(), m.CondHabilitar.get());
        for (const auto& c : m.Controles) CopiaControl(*c, *v);
    }

    // The order must be settled first, because the go-on target is whatever field follows the last
    // module's last field in the registry. When nothing follows, the target is @FINALIZAR@.
    OrdenaVariables();
    const int nUltimo = BuscaVariable(ent.ListModulos.Last()->VarFin);
    const QString sSigue = nUltimo >= 0 && nUltimo + 1 < NumVariables() ? DameVariable(nUltimo + 1)->sNomVar
                                                                        : QStringLiteral("@FINALIZAR@");

    for (const TBoton& b : aBotones) {
        const TCodigoQue* pCod = (ent.*b.pCodigo).get();
        // An outcome without a code in the entity gets no button, so the page may have fewer than
        // four.
        if (!pCod) continue;
        const QString sNombre = ent.nombre + QLatin1String(b.sSufijo);
        const int n = NuevaVariable(sNombre, tvCatNom, true);
        if (n < 0) continue;
        AnyadeVariablePreg(nPag, nPreg, n);
        TVariableQue* v = DameVariable(n);
        v->sEntidad = ent.nombre;
        CodigoBoton(*v, *pCod);
        DimensionaDesdeCero(*v);
        if (ent.*b.pPosx != 0) {
            v->PosX = ent.*b.pPosx;
            v->PosY = ent.*b.pPosy;
            v->LongX = ent.*b.pLongx;
            v->LongY = ent.*b.pLongy;
        } else {
            v->PosX = b.nX;
            // The default row of buttons reaches from 90 to 98.
            v->PosY = 90;
            v->LongX = 15;
            v->LongY = 8;
        }
        if (ent.*b.pGen != 0) v->nGenerador = ent.*b.pGen;
        v->Metodo = 1;
        v->SubMetodo = 0;
        v->fNecesarea = false;
        v->sClase = ent.*b.pClase;
        v->fBotones = true;
        for (const auto& s : ent.*b.pSaltos)
            NuevoSalto(n, s->sNomVar, s->sCondicion, s->sDescrip, QStringLiteral("var"), s->nIncidencia, true);
        // This must stay the last jump: a rerun reads the incident number from Saltos.Last(). The
        // row without a fixed destination goes on to sSigue.
        NuevoSalto(n, b.sDestino ? QLatin1String(b.sDestino) : sSigue, QStringLiteral("TRUE"), QString(),
                   QStringLiteral("var"), ent.*b.pInci, true);
        v = DameVariable(n);
        NuevoValDef(n, QStringLiteral("VALOR(0)"), QStringLiteral("TRUE"), QStringLiteral("var"));
        PonCondiciones(*v, (ent.*b.pOculta).get(), (ent.*b.pHabil).get());
        // The entity keeps the controls of its buttons in one list; a control goes to the button
        // whose name it carries.
        for (const auto& c : ent.Controles)
            if (MayusculasAscii(c->Vari) == v->sNomVar) CopiaControl(*c, *v);
        CopiaReferencias(ent.ilRefer, v->ilRefCod);
    }
    return true;
}
