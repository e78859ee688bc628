#pragma once
// The settings templates (.jtpl) of the options dialog without a window: the
// questionnaire defaults written under "configuracion", and a template's
// values laid over the settings document of the dialog's current options.
#include "languages/OpcionesSistema.h"

// The template of the options; nAjustar is the item of the hidden fit drop-down.
json::object PlantillaDeOpciones(const TOpcionesSistema& o, int nAjustar);
// Lays the template's "configuracion" over doc (a settings document as
// EscribirOpcionesSistema writes it): what the template holds replaces the
// document's keys, the keys a template always decides take their defaults
// when it lacks them, the rest stay.
void AplicarPlantillaOpciones(const json::object& cfg, json::object& doc);
