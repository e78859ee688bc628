// The whole-study check of the modules of interview-outcome entities, and of
// the template pages of executed macros (their widget conditions compiled
// and stored, their text references compile-checked).
#include "checking/FormatoMensaje.h"
#include "checking/SeccionesComprobar.h"
#include "common/Progreso.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/RegistroVariables.h"
#include "editing/Widgets.h"
#include "model/Compilacion.h"
#include "model/TEstudioQue.h"
#include "model/TPropsWidget.h"
#include "model/TVariableQue.h"

#include <algorithm>

namespace {

// Modules are checked one by one while their variable names and field ranges are collected;
// contiguity and repeated names can only be judged once all modules of the entity have been seen.
void Entidad(TComprobacion& c, const TEntidad& e)
{
    const auto men = [](const char* sPatron, const QStringList& sl) { return FormatoMensaje(Tr(sPatron), sl); };
    QStringList slNombres;
    TIntegerList ilNumeros;
    for (const auto& pm : e.ListModulos) {
        const TModulos& m = *pm;
        if (m.sClaseVar.isEmpty()) c.slErr << men("Falta introducir el estilo de la variable en el módulo %s", {m.nombre});
        if (m.sClaseTexto.isEmpty()) c.slErr << men("Falta introducir el estilo del texto en el módulo %s", {m.nombre});
        // A name already in the registry is fine if that field belongs to this same entity and
        // module. Only a name not yet registered is tested for its form.
        if (const TVariableQue* v = DameVariable(BuscaVariable(m.sVari))) {
            if (v->sEntidad != e.nombre || v->sModulo != m.nombre)
                c.slErr << men("El nombre de la variable %s ya ha sido utilizado", {m.sVari});
        } else if (!EsNombreValido(m.sVari)) {
            c.slErr << MensajeNombreIncorrecto(m.sVari);
        }
        slNombres << m.sVari;
        const int nIni = BuscaVariable(m.VarIni), nFin = BuscaVariable(m.VarFin);
        if (nIni < 0)
            c.slErr << men("Entidad %s - Módulo %s - La variable inicial %s no existe en el cuestionario", {e.nombre, m.nombre, m.VarIni});
        if (nFin < 0)
            c.slErr << men("Entidad %s - Módulo %s - La variable final %s no existe en el cuestionario", {e.nombre, m.nombre, m.VarFin});
        if (m.VarIni.isEmpty() || m.VarFin.isEmpty()) c.slErr << Tr("Las variables inicial y final no están asignadas");
        // Only the text in the current editing language is examined.
        if (m.sCod->RetornaCodigo(gEdicion.nIdiomaEdicion).isEmpty())
            c.slErr << men("El texto del botón no puede estar vacío en el módulo %s", {m.nombre});
        // A module with an unresolved bound adds no numbers, so its neighbours may then be
        // reported as not contiguous.
        if (nIni >= 0 && nFin >= 0)
            for (int i = nIni; i <= nFin; ++i) ilNumeros.Add(i);
    }
    // The ranges are joined in module order and each number must be one more than the previous.
    // Modules 3 to 5 and 6 to 8 pass; 3 to 5 and 7 to 8 give a message at the step from 5 to 7,
    // and an overlap gives one too.
    for (int i = 1; i < ilNumeros.Count(); ++i)
        if (ilNumeros[i] != ilNumeros[i - 1] + 1) c.slErr << Tr("Las variables seleccionadas no son contiguas.");
    // Sorting a local copy brings equal names together without touching the module order. A name
    // used three times gives two messages.
    std::sort(slNombres.begin(), slNombres.end());
    for (qsizetype i = 1; i < slNombres.size(); ++i)
        if (slNombres[i] == slNombres[i - 1]) c.slErr << Tr("Los nombres asignados a los módulos han sido repetidos.");
}

// The widget lines of a template field compiled directly; a line that does
// not compile keeps its previous code and is not reported here.
void LineasWidget(const TVariableQue& v)
{
    const auto compila = [](TExpComp& x) {
        // Blank conditions are skipped, so a line without one is never handed to the compiler.
        if (!x.sCondicion.trimmed().isEmpty()) CompilaCondicionDirecta(x, TFalloDirecta::ConservaTodo);
    };
    // Generic because each widget has its own property type; a null pointer, for a field without
    // such properties, is ignored.
    const auto lineas = [&](auto* p) {
        if (p)
            for (const auto& l : p->ilLineas) compila(*l);
    };
    switch (v.Metodo) {
    case 5:
        if (TPropsRegla* r = DameRegla(v.sNomVar)) {
            int k = 0;
            // Marks are taken only in numeric order, since k advances on a match. With marcas0,
            // marcas2, marcas1 in the list, the first and last are compiled and marcas2 is passed
            // over.
            for (const auto& l : r->ilFlash)
                if (l->sPropiedad == QStringLiteral("marcas") + QString::number(k)) {
                    compila(*l);
                    ++k;
                }
        }
        break;
    case 6:
        // The cast yields null if the properties are of another type, and the helper then does
        // nothing.
        lineas(dynamic_cast<TPropsSuper*>(DameSuper(v.sNomVar)));
        break;
    case 7:
        lineas(DamePodium(v.sNomVar));
        break;
    case 10:
        lineas(DameRank(v.sNomVar));
        break;
    case 15:
        lineas(DameSlider(v.sNomVar));
        break;
    default:
        break;
    }
}

}   // namespace

void ComprobarModulosEntidades(TComprobacion& c)
{
    for (const auto& e : c.e.ListEntidades) Entidad(c, *e);
}

// Macros that have not been executed are skipped entirely. Progress advances once per template
// page.
void ComprobarPaginasMacros(TComprobacion& c)
{
    for (const auto& m : c.e.ListaMacros) {
        if (!m->fEjecutada) continue;
        for (const auto& p : m->ListPag) {
            for (const auto& q : p->ListPreg) {
                for (const TVariableQue* v : q->ListVar) LineasWidget(*v);
                for (const auto& t : q->ListText) {
                    // Emptied before the references are checked, so no compiled text from an
                    // earlier run remains.
                    t->slCodComp.clear();
                    for (int i = 0; i < t->ilReferencias.Count(); ++i)
                        CompruebaCopiaCondicion(t->ilReferencias[i]->Condicion,
                                                FormatoMensaje(Tr("Referencia %s en texto %s"), {QString::number(i + 1), t->sNombre}));
                }
            }
            ProgresoInc();
        }
    }
}
