/*
 * Loads, checks, saves and deletes an entity with its modules, special buttons and controls.
 * CargarEntidadEditada fills a working copy, ComprobarEntidad validates it and adjusts its
 * conditions, and GuardarEntidad writes it into the study, runs InstanciaModulo and renumbers.
 * FilasControles and ControlesDeFilas convert the copy's controls to grid rows and back.
 * Conditions are stored with Spanish operators, while the copy's button conditions and the grid
 * rows use those of the interface language, so each crossing goes through OperadoresAEs or
 * OperadoresDeEs.
 */
#include "dialogs/modules/EntidadesModulos.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"

#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/EnlacesApp.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/FlujosModulos.h"
#include "editing/InstanciaModulo.h"
#include "editing/Nombres.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/Renumeracion.h"
#include "editing/RegistroVariables.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"

#include <QSet>
#include <algorithm>

namespace {


// Translates first and inserts the name afterwards, so the lookup sees the fixed text with its
// "%s".
QString ConNombre(const char* sMensaje, const QString& sValor) { return Tr(sMensaje).replace(QStringLiteral("%s"), sValor); }

// The stored button, hide and enable conditions and class of a special button.
struct TPartesBoton {
    // Points at the entity's own slots rather than at the objects in them, so a caller can create,
    // replace or reset a part. The pointers are valid only while the entity lives.
    std::unique_ptr<TCodigoQue>* boton;
    std::unique_ptr<TExpComp>* ocultar;
    std::unique_ptr<TExpComp>* habilitar;
    QString* clase;
    TListaPropia<TSaltoQue>* saltos;
};
TPartesBoton Partes(TEntidad& e, int i)
{
    // Any number other than the three named ones selects the finishing button.
    switch (i) {
    case nBotRech: return {&e.btnrech, &e.Condrech, &e.Condhabrech, &e.sClaseRecha, &e.SalRech};
    case nBotApla: return {&e.btnapla, &e.Condapla, &e.Condhabapla, &e.sClaseApla, &e.SalApla};
    case nBotIr: return {&e.btnir, &e.Condir, &e.Condhabir, &e.sClaseir, &e.SalIr};
    default: return {&e.btnfin, &e.CondFin, &e.CondhabFin, &e.sClaseFin, &e.SalFin};
    }
}

// A condition that is empty, a macro placeholder or evaluates.
bool CondicionCorrecta(const QString& sTextoEs)
{
    if (sTextoEs.isEmpty() || EsIdentificadorMacro(sTextoEs)) return true;
    // Only whether the evaluation succeeds counts; a condition that evaluates to false is still
    // correct.
    bool fResul = false;
    return EvaluaCondicion(sTextoEs, fResul);
}

QList<int> IdiomasEstudio()
{
    QList<int> il;
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas) il << i->nIdioma;
    return il;
}

std::unique_ptr<TControlQue> CopiaControl(const TControlQue& c, int nPrimero)
{
    // Texts are read for the given language and the study's languages; a text in any other
    // language is not carried over, and empty ones are skipped.
    auto n = std::make_unique<TControlQue>();
    n->Vari = c.Vari;
    n->sCondicion = c.sCondicion;
    n->Accion = c.Accion;
    // The first language given first, then the others in the study's order.
    QList<int> il{nPrimero};
    for (int nIdioma : IdiomasEstudio())
        if (nIdioma != nPrimero) il << nIdioma;
    for (int nIdioma : il) {
        const QString s = c.RetornaControl(nIdioma);
        if (!s.isEmpty()) n->GuardaControl(nIdioma, s);
    }
    return n;
}

// Indexed by a control's Accion, 0 to 2. ControlesDeFilas compares with the same labels, so a
// change here must be made there too.
const char* const aAcciones[] = {"No admitir", "Advertir", "Envío de e-mail"};

}   // namespace

QString OperadoresAEs(const QString& s) { return TraducirOperadores(s, IdiomaInterfazApp(), QStringLiteral("es")); }
QString OperadoresDeEs(const QString& s) { return TraducirOperadores(s, QStringLiteral("es"), IdiomaInterfazApp()); }

QString SufijoBoton(int nBoton)
{
    // The suffix completes the name of a button's variable: entity "E1" and index 0 give "E1RECH".
    // The order has to agree with the button numbers that Partes uses.
    static const char* const a[] = {"RECH", "APLAZ", "IR", "FIN"};
    return nBoton >= 0 && nBoton < nBotones ? QLatin1String(a[nBoton]) : QString();
}

std::unique_ptr<TExpComp> NuevaCondicionCompilada(const QString& sTextoEs)
{
    // An empty text becomes a null condition, which TextoCondicion reads back as an empty string.
    if (sTextoEs.isEmpty()) return nullptr;
    auto c = std::make_unique<TExpComp>();
    c->sCondicion = sTextoEs;
    CompilaEnEntrada(*c);
    return c;
}

QString TextoCondicion(const TExpComp* c) { return c ? c->sCondicion : QString(); }

int IdiomaPrincipal()
{
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas)
            if (i->fdefecto) return i->nIdioma;
    // 0 stands for no study or no language marked as default.
    return 0;
}

void CopiarModulo(const TModulos& o, TModulos& d)
{
    // Source and target must be different modules, because the target's lists are cleared before
    // the source's are read. slVariables is not copied; CargarEntidadEditada fills it from the
    // range.
    d.nombre = o.nombre;
    d.sVari = o.sVari;
    // The generator comes from the registered variable, not from the source module. If the
    // variable is not registered yet, the target keeps its own value.
    if (const TVariableQue* v = DameVariable(BuscaVariable(o.sVari))) d.nGenerador = v->nGenerador;
    d.VarIni = o.VarIni;
    d.VarFin = o.VarFin;
    d.sClaseTexto = o.sClaseTexto;
    d.sClaseVar = o.sClaseVar;
    d.Imagen = o.Imagen;
    d.Tam = o.Tam;
    d.fMostrarCod = o.fMostrarCod;
    d.fCentrarCod = o.fCentrarCod;
    d.nPosMostrarCod = o.nPosMostrarCod;
    d.nTamText = o.nTamText;
    // Only non-empty texts are stored below, so without this an old text would survive in a
    // language the source leaves empty.
    d.ilTextoPreg.Clear();
    auto cod = std::make_unique<TCodigoQue>();
    for (int nIdioma : IdiomasEstudio()) {
        const QString sPreg = o.RetornaTextoPreg(nIdioma);
        if (!sPreg.isEmpty()) d.GuardaTextoPreg(nIdioma, sPreg);
        const QString sBoton = o.sCod ? o.sCod->RetornaCodigo(nIdioma) : QString();
        if (!sBoton.isEmpty()) cod->GuardaCodigo(nIdioma, sBoton);
    }
    // The target has a code object even when the source has none, so a missing button text shows
    // as empty text, not as a null pointer.
    d.sCod = std::move(cod);
    // Copies the condition's text alone, without compiling it as NuevaCondicionCompilada does. No
    // condition in the source gives none in the target.
    const auto soloTexto = [](const TExpComp* c) -> std::unique_ptr<TExpComp> {
        if (!c) return nullptr;
        auto n = std::make_unique<TExpComp>();
        n->sCondicion = c->sCondicion;
        return n;
    };
    d.CondOcultar = soloTexto(o.CondOcultar.get());
    d.CondHabilitar = soloTexto(o.CondHabilitar.get());
    const auto copiaRefs = [](const TListaPropia<TTXTRefer>& desde, TListaPropia<TTXTRefer>& hacia) {
        hacia.Clear();
        for (const auto& r : desde) {
            auto n = std::make_unique<TTXTRefer>();
            n->Condicion = OperadoresAEs(r->Condicion);
            // A reference without texts per language carries its single Referencia; otherwise each
            // language's text is copied.
            if (r->ilRefer.IsEmpty())
                n->Referencia = r->Referencia;
            else
                for (const auto& t : r->ilRefer) GuardaTxt(n->ilRefer, t->nIdioma, r->RetornaRefer(t->nIdioma));
            hacia.Add(std::move(n));
        }
    };
    copiaRefs(o.ilReferPre, d.ilReferPre);
    copiaRefs(o.ilReferCod, d.ilReferCod);
    d.Controles.Clear();
    for (const auto& c : o.Controles) d.Controles.Add(CopiaControl(*c, gEdicion.nIdiomaEdicion));
}

QList<int> RangoVariables(const QString& sIni, const QString& sFin)
{
    // The result holds registry numbers, both ends included: 20 and 22 give 20, 21, 22. An empty
    // or unknown name gives an empty list, and so does an end that comes before the start.
    QList<int> il;
    if (sIni.isEmpty() || sFin.isEmpty()) return il;
    const int a = BuscaVariable(sIni), b = BuscaVariable(sFin);
    if (a < 0 || b < 0) return il;
    for (int n = a; n <= b; ++n) il << n;
    return il;
}

QStringList NombresRango(const QString& sIni, const QString& sFin)
{
    QStringList sl;
    for (int n : RangoVariables(sIni, sFin)) sl << DameVariable(n)->sNomVar;
    return sl;
}

QStringList CamposOcupados(const QStringList& slEntidades, const QString& sSeleccionada)
{
    QStringList sl;
    const TEstudioQue* e = DameEstudio();
    if (!e) return sl;
    for (const QString& sEnt : slEntidades) {
        const TEntidad* ent = DameEntidadNom(sEnt, e->ListEntidades);
        if (!ent) continue;
        for (const auto& m : ent->ListModulos) {
            // The selected entity adds just its modules' own variables. Its stored ranges are left
            // out because they may be changing in the edited copy, whose slVariables are what
            // VariablesDisponibles excludes.
            if (sEnt != sSeleccionada) sl << NombresRango(m->VarIni, m->VarFin);
            sl << m->sVari;
        }
    }
    return sl;
}

QList<int> VariablesDisponibles(const QStringList& slVaris, const TListaPropia<TModulos>& ListaMod)
{
    QSet<QString> fuera(slVaris.begin(), slVaris.end());
    for (const auto& m : ListaMod)
        for (const QString& s : m->slVariables) fuera.insert(s);
    QList<int> il;
    // Variables numbered below 13 are not offered.
    for (int n = 13; n < NumVariables(); ++n)
        if (!fuera.contains(DameVariable(n)->sNomVar)) il << n;
    return il;
}

QString ComprobarEntidad(TEntidadEditada& ed, int nIdioma)
{
    // Returns the message of the first failure, or an empty string when everything passes. The
    // working copy is changed on the way: conditions that pass are put in upper case outside
    // quotes, and they stay so even if a later check fails.
    QList<int> ilRango;
    for (const auto& m : ed.ListaMod) {
        if (m->sClaseVar.isEmpty()) return ConNombre("Falta introducir el estilo de la variable en el módulo %s", m->nombre);
        if (m->sClaseTexto.isEmpty()) return ConNombre("Falta introducir el estilo del texto en el módulo %s", m->nombre);
        // A name already registered is accepted only if its variable belongs to this entity and to
        // this module, under nombre or nombreant. An unregistered name just has to be valid.
        if (const TVariableQue* v = DameVariable(BuscaVariable(m->sVari))) {
            if (v->sEntidad != ed.sNombre || (v->sModulo != m->nombre && v->sModulo != m->nombreant))
                return ConNombre("El nombre de la variable %s ya ha sido utilizado", m->sVari);
        } else if (!EsNombreValido(m->sVari)) {
            return MensajeNombreIncorrecto(m->sVari);
        }
        const int nIni = BuscaVariable(m->VarIni), nFin = BuscaVariable(m->VarFin);
        if (m->VarIni.isEmpty() || m->VarFin.isEmpty() || nIni < 0 || nFin < 0)
            return Tr("Las variables inicial y final no están asignadas");
        // Past this test nFin + 1 is still a valid number, which the lookup of the following
        // variable relies on.
        if (nFin == NumVariables() - 1)
            return m->VarFin + QStringLiteral(": ") + QStringLiteral("La variable final no puede ser la última variable del cuestionario.");
        const TVariableQue* fin = DameVariable(nFin);
        const TVariableQue* sig = DameVariable(nFin + 1);
        // A following variable with the same sVarSemiabierta means the range would cut that group
        // in two.
        if (!fin->sVarAbiertas.isEmpty() ||
            (sig && !fin->sVarSemiabierta.isEmpty() && fin->sVarSemiabierta == sig->sVarSemiabierta))
            return m->VarFin + QStringLiteral(": ") +
                   QStringLiteral("La variable final es semiabierta y no ha seleccionado todas sus variables.");
        if (!m->sCod || m->sCod->RetornaCodigo(nIdioma).isEmpty())
            return ConNombre("El texto del botón no puede estar vacío en el módulo %s", m->nombre);
        // A range that ends before it starts leaves a break in the run.
        if (nFin >= nIni)
            for (int n = nIni; n <= nFin; ++n) ilRango << n;
        else
            ilRango << nIni << nFin;
        if (m->CondOcultar) {
            if (!CondicionCorrecta(m->CondOcultar->sCondicion))
                return ConNombre("La condición de ocultación del módulo %s no es correcta", m->nombre);
            m->CondOcultar->sCondicion = MayusculasFueraDeComillas(m->CondOcultar->sCondicion);
        }
        if (m->CondHabilitar) {
            if (!CondicionCorrecta(m->CondHabilitar->sCondicion)) return Tr("La condición de habilitación no es correcta");
            m->CondHabilitar->sCondicion = MayusculasFueraDeComillas(m->CondHabilitar->sCondicion);
        }
    }
    // The modules' ranges, in list order, must form one unbroken run. 20-22 followed by 23-25
    // passes; 20-22 followed by 24-25 has a step of 2 and fails, and so do overlapping ranges or a
    // reversed one such as 30-28, with its step of -2.
    for (int i = 1; i < ilRango.size(); ++i)
        if (ilRango[i] - ilRango[i - 1] != 1) return Tr("Las variables seleccionadas no son contiguas.");
    QStringList slVari;
    for (const auto& m : ed.ListaMod) slVari << m->sVari;
    // Sorted in a separate list, so the modules keep the order the user gave them.
    std::sort(slVari.begin(), slVari.end());
    for (int i = 1; i < slVari.size(); ++i)
        if (slVari[i] == slVari[i - 1]) return Tr("Los nombres asignados a los módulos han sido repetidos.");

    static const char* const aOcultar[] = {
        "La condición de ocultación del rechazo no es correcta", "La condición de ocultación del aplazamiento no es correcta",
        "La condición de ocultación de la salida de la entidad no es correcta",
        "La condición de ocultación de la finalización no es correcta"};
    static const char* const aHabilitar[] = {
        "La condición para habilitar el rechazo no es correcta", "La condición para habilitar el aplazamiento no es correcta",
        "La condición para habilitar la salida de la entidad no es correcta",
        "La condición para habilitar la finalización no es correcta"};
    // The first round takes the four hiding conditions, the second the enabling ones. Unlike the
    // modules' conditions, these hold interface operators and are converted for the evaluation,
    // while the copy keeps its display form.
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < nBotones; ++i) {
            QString& s = k == 0 ? ed.botones[i].sOcultar : ed.botones[i].sHabilitar;
            if (!CondicionCorrecta(OperadoresAEs(s))) return Tr(k == 0 ? aOcultar[i] : aHabilitar[i]);
            s = MayusculasFueraDeComillas(s);
        }
    static const char* const aClase[] = {"Falta introducir el estilo del rechazo", "Falta introducir el estilo del aplazamiento",
                                         "Falta introducir el estilo de \"Salir de entidad\"",
                                         "Falta introducir el estilo de finalizar"};
    // A button with no text is not in use, so it needs no style.
    for (int i = 0; i < nBotones; ++i)
        if (!ed.botones[i].sTexto.isEmpty() && ed.botones[i].sClase.isEmpty()) return Tr(aClase[i]);
    return QString();
}

TEntidad* GuardarEntidad(const TEntidadEditada& ed, int nIdioma, int nIdiomappal)
{
    TEstudioQue* est = DameEstudio();
    if (!est) return nullptr;
    TEntidad* E = DameEntidadNom(ed.sNombre, est->ListEntidades);
    if (E) {
        // Must come before the modules are overwritten: afterwards the old VarFin names, whose
        // jumps are cleared here, are no longer known.
        for (const auto& m : E->ListModulos)
            if (TVariableQue* v = DameVariable(BuscaVariable(m->VarFin))) v->Saltos.Clear();
        // Modules matched by name keep their object; the rest are deleted.
        std::vector<TModulos*> emparejados;
        for (const auto& w : ed.ListaMod) {
            TModulos* t = DameModuloNom(w->nombre, E->ListModulos);
            // If two edited modules share a name, the second gets a new object, so it does not
            // overwrite the first one's data.
            if (t && std::find(emparejados.begin(), emparejados.end(), t) != emparejados.end()) t = nullptr;
            if (!t) t = NuevoModulo(E->ListModulos);
            CopiarModulo(*w, *t);
            emparejados.push_back(t);
        }
        // Goes backwards so that deleting a module does not shift the positions still to be looked
        // at.
        for (int i = E->ListModulos.Count() - 1; i >= 0; --i)
            if (std::find(emparejados.begin(), emparejados.end(), E->ListModulos[i]) == emparejados.end())
                BorraModulo(i, E->ListModulos);
        // Puts the kept and new modules in the edited order. Each step fixes position i and leaves
        // the earlier ones in place.
        for (int i = 0; i < int(emparejados.size()); ++i) E->ListModulos.Move(E->ListModulos.IndexOf(emparejados[size_t(i)]), i);
        // The controls are appended further down, so the old ones would otherwise be duplicated at
        // each save.
        E->Controles.Clear();
    } else {
        E = NuevaEntidad(est->ListEntidades);
        E->nombre = ed.sNombre;
        for (const auto& w : ed.ListaMod) CopiarModulo(*w, *NuevoModulo(E->ListModulos));
    }
    for (int i = 0; i < nBotones; ++i) {
        const TBotonEditado& b = ed.botones[i];
        TPartesBoton p = Partes(*E, i);
        if (!b.sTexto.isEmpty()) {
            if (!*p.boton) *p.boton = std::make_unique<TCodigoQue>();
            (*p.boton)->GuardaCodigo(nIdioma, b.sTexto);
            *p.ocultar = NuevaCondicionCompilada(OperadoresAEs(b.sOcultar));
            *p.habilitar = NuevaCondicionCompilada(OperadoresAEs(b.sHabilitar));
        } else if (nIdioma == nIdiomappal) {
            p.boton->reset();
        }
        *p.clase = b.sClase;
    }
    for (const auto& c : ed.ListControles) E->Controles.Add(CopiaControl(*c, nIdioma));
    // Runs once modules, buttons and controls are all in place. If it returns false the caller
    // gets null, but the changes made so far remain and the study is still renumbered and marked
    // modified.
    const bool fHecho = InstanciaModulo(*E);
    OrdenaVariables();
    OrdenaTablasItems();
    // Registry numbers, and the page numbers of everything the hub page moved.
    OrdenarTodo();
    // Dropped after the reordering, so that later lookups by name do not use the numbers from
    // before it.
    InvalidaIndiceVariables();
    est->fModificado = true;
    return fHecho ? E : nullptr;
}

bool BorrarEntidadEstudio(const QString& sNombre)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return false;
    int nIndice = -1;
    for (int i = e->ListEntidades.Count() - 1; i >= 0 && nIndice < 0; --i)
        if (e->ListEntidades[i]->nombre == sNombre) nIndice = i;
    if (nIndice < 0) return false;
    // sNombre is still compared with the pages afterwards, so the caller must not pass a reference
    // to the deleted entity's own nombre.
    BorraEntidad(nIndice, e->ListEntidades);
    // From the last page to the first, so that deleting one leaves the numbers still to visit
    // unchanged. Each page is emptied before it is removed.
    for (int p = NumPaginas(); p >= 1; --p) {
        TPagina* pag = DamePagina(p);
        if (!pag || pag->sEntidad != sNombre) continue;
        VaciaPagina(p);
        BorraPagina(p);
    }
    e->fModificado = true;
    return true;
}

void CopiarControles(const TListaPropia<TControlQue>& origen, TListaPropia<TControlQue>& destino)
{
    // The target is emptied before the source is read, so the two must be different lists.
    destino.Clear();
    for (const auto& c : origen) destino.Add(CopiaControl(*c, gEdicion.nIdiomaEdicion));
}

void CargarEntidadEditada(const TEntidad& e, TEntidadEditada& ed, int nIdioma)
{
    ed.sNombre = e.nombre;
    ed.ListaMod.Clear();
    for (const auto& m : e.ListModulos) {
        auto w = std::make_unique<TModulos>();
        CopiarModulo(*m, *w);
        w->slVariables = NombresRango(m->VarIni, m->VarFin);
        ed.ListaMod.Add(std::move(w));
    }
    CopiarControles(e.Controles, ed.ListControles);
    for (int i = 0; i < nBotones; ++i) {
        // The cast is needed because Partes hands out writable slots; here they are only read.
        TPartesBoton p = Partes(const_cast<TEntidad&>(e), i);
        TBotonEditado& b = ed.botones[i];
        b.sTexto = *p.boton ? (*p.boton)->RetornaCodigo(nIdioma) : QString();
        // Converted for display, the reverse of what GuardarEntidad does. The module conditions
        // copied above keep their stored operators.
        b.sOcultar = OperadoresDeEs(TextoCondicion(p.ocultar->get()));
        b.sHabilitar = OperadoresDeEs(TextoCondicion(p.habilitar->get()));
        b.sClase = *p.clase;
    }
}

QStringList VariablesControles(const TEntidadEditada& ed)
{
    QStringList sl;
    for (const auto& m : ed.ListaMod) sl << m->sVari;
    // Buttons without text are left out, as they are not in use.
    for (int i = 0; i < nBotones; ++i)
        if (!ed.botones[i].sTexto.isEmpty()) sl << ed.sNombre + SufijoBoton(i);
    return sl;
}

QList<QStringList> FilasControles(const TEntidadEditada& ed, int nIdioma, const QList<int>& ilOtros)
{
    QList<QStringList> filas;
    const auto fila = [&](const TControlQue& c, const QString& sVari) {
        // The columns are variable, condition, action, text in nIdioma, then one text per language
        // of ilOtros. ControlesDeFilas reads the same positions, so both must change together.
        QStringList f{sVari, OperadoresDeEs(c.sCondicion), Tr(aAcciones[std::clamp(c.Accion, 0, 2)]), c.RetornaControl(nIdioma)};
        // The clamp just keeps the table index valid; an Accion of 7 would pick the third label
        // and is then shown as "Advertir".
        if (c.Accion < 0 || c.Accion > 2) f[2] = Tr("Advertir");
        for (int n : ilOtros) f << c.RetornaControl(n);
        filas << f;
    };
    for (const auto& c : ed.ListControles) fila(*c, c->Vari);
    for (const auto& m : ed.ListaMod)
        for (const auto& c : m->Controles) fila(*c, m->sVari);
    return filas;
}

void ControlesDeFilas(TEntidadEditada& ed, const QList<QStringList>& filas, int nIdioma, const QList<int>& ilOtros)
{
    // The rows replace all controls, the entity's and the modules', so a row missing from the grid
    // is a deleted control.
    ed.ListControles.Clear();
    for (const auto& m : ed.ListaMod) m->Controles.Clear();
    QStringList slBotones;
    for (int i = 0; i < nBotones; ++i) slBotones << ed.sNombre + SufijoBoton(i);
    for (const QStringList& f : filas) {
        const QString sVari = f.value(0);
        const auto nuevo = [&]() {
            auto c = std::make_unique<TControlQue>();
            c->Vari = sVari;
            const QString sAccion = f.value(2);
            // The action is recognised by its translated label, and any other text counts as 1,
            // which is "Advertir".
            c->Accion = sAccion == Tr("No admitir") ? 0 : sAccion == Tr("Envío de e-mail") ? 2 : 1;
            c->sCondicion = MayusculasFueraDeComillas(OperadoresAEs(f.value(1)));
            c->GuardaControl(nIdioma, f.value(3));
            // Column 4 + k belongs to ilOtros[k], so the list must have the order used when the
            // rows were built. A short row yields empty texts.
            for (int k = 0; k < ilOtros.size(); ++k) c->GuardaControl(ilOtros[k], f.value(4 + k));
            return c;
        };
        if (sVari.isEmpty()) continue;
        if (slBotones.contains(sVari)) {
            ed.ListControles.Add(nuevo());
            continue;
        }
        // Each matching module gets its own new control. A row whose variable is neither a button
        // nor a module of the copy is dropped.
        for (const auto& m : ed.ListaMod)
            if (m->sVari == sVari) m->Controles.Add(nuevo());
    }
}
