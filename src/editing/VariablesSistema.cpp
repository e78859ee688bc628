/*
 * Defines the system variables as a fixed table and creates them, with their codes, in the open
 * study. The row index is the key to everything: it selects the name in aNombresVariablesSistema,
 * equals the registry slot, and decides which two variables receive codes. Rows, names and slot
 * constants must therefore change together.
 */
#include "editing/VariablesSistema.h"

#include "model/EstudioActual.h"
#include "editing/Codigos.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "common/Traduccion.h"
#include "editing/RegistroVariables.h"

// The descriptions of slots 0 to 11 are interface texts, "Idioma" is fixed.
const TVariableSistema aVariablesSistema[nNumVariablesSistema] = {
    {tvAlf, 20, true, "Código del estudio"},
    {tvNumOrd, 5, true, "Código del entrevistador"},
    {tvNumMet, 9, true, "Número de registro"},
    {tvFec, 10, true, "Fecha de inicio de la entrevista"},
    {tvHor, 8, true, "Hora de inicio de la entrevista"},
    {tvFec, 10, false, "Fecha de fin de la entrevista"},
    {tvHor, 8, false, "Hora de fin de la entrevista"},
    {tvNumMet, 5, false, "Duración de la entrevista"},
    {tvAlf, 20, true, "Teléfono"},
    {tvAlf, 150, true, "E-mail"},
    {tvNumMet, 12, true, "Identificador único del contacto"},
    {tvCatNom, 1, true, "Estado"},
    {tvCatNom, 1, true, "Idioma"},
};

namespace {

// Row indexes in the table above; they have to follow if rows are moved or inserted.
constexpr int nSlotEstado = 11;
constexpr int nSlotIdioma = 12;

// The value is kept apart from the position because the numbers have a gap: after 10 comes 97,
// which is the twelfth entry.
struct TCodigoEstado {
    int nValor;
    const char* sTexto;
};
const TCodigoEstado aCodigosEstado[] = {
    {0, "Entrevista en curso"},
    {1, "Finalizada"},
    {2, "Aplazada"},
    {3, "Rechazada por exceso cuotas"},
    {4, "Rechazada en curso"},
    {5, "Finalizada con exceso de cuotas"},
    {6, "Finalizada (tarvik)"},
    {7, "Rechazada (tarvik)"},
    {8, "Rechazada por exceso de cuotas (tarvik)"},
    {9, "Finalizada con exceso de cuotas offline (tarvik)"},
    {10, "Rechazada por supervisión"},
    {97, "Simulación de entrevista en curso"},
    {98, "Finalizada en simulación"},
    {99, "Rechazada en simulación"},
};

}   // namespace

int SlotVariableSistema(const QString& sNombre)
{
    // The match is exact and case-sensitive.
    for (int i = 0; i < nNumVariablesSistema; ++i)
        if (sNombre == QLatin1String(aNombresVariablesSistema[i])) return i;
    return -1;
}

void CreaVariablesSistema()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    for (int i = 0; i < nNumVariablesSistema; ++i) {
        const TVariableSistema& s = aVariablesSistema[i];
        // n equals i only if the registry was empty at the start. The codes below are added
        // through n, so they reach the right variable in either case.
        const int n = NuevaVariable(QLatin1String(aNombresVariablesSistema[i]), s.Tipo, true);
        TVariableQue* v = DameVariable(n);
        if (!v) continue;
        // The translated descriptions pass through Tr; that of the language slot is only decoded
        // from UTF-8.
        const QString sDescripcion = i == nSlotIdioma ? QString::fromUtf8(s.sDescripcion) : Tr(s.sDescripcion);
        v->GuardaTexExt(gEdicion.nIdiomaEdicion, sDescripcion);
        v->nTamCamGra = s.nTam;
        v->nLon1 = s.nTam;
        v->nLon2 = 0;
        // A false leaves the value the new variable came with, instead of forcing it off.
        if (s.fNecesarea) v->fNecesarea = true;
        if (i == nSlotEstado)
            for (const TCodigoEstado& c : aCodigosEstado) NuevoCodigo(n, Tr(c.sTexto), QString::number(c.nValor));
        // The code's value is the language's own number, not its position in the list. Languages
        // must already be in the study when this runs, since the codes are made from the list as
        // it is now.
        if (i == nSlotIdioma)
            for (const auto& idioma : e->ListIdiomas)
                NuevoCodigo(n, idioma->sDescripcion, QString::number(idioma->nIdioma));
    }
}
