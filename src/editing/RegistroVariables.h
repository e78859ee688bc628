#pragma once
// Creation, deletion, order and renaming of the fields of the variable
// registry (the getters and lookups are in EstudioActual.h), and the editing
// services that shared code and the compiler reach the current study through.
#include "model/Tipos.h"

#include <QString>
#include <memory>

class TVariableQue;

// RESULT and REG_ACT (any case) always name the pseudo-variables.
bool EsNombrePseudoVariable(const QString& sNombre);
// name + ": " + "El nombre de la variable es incorrecto".
QString MensajeNombreIncorrecto(const QString& sNombre);

// Sizes a new field (1024 for text, CalculaTamCamGra from 0 for the rest) and
// gives it the missing-answer mark "&".
void DimensionaNueva(TVariableQue& v);

// As BuscaElemento, but the element of kind sTipo and number nSaltar does not
// count; sTipo takes the kind found (unchanged when none).
int BuscaOtroElemento(const QString& sNombre, int nSaltar, QString& sTipo);
// True when another field takes its codes from field n.
bool TieneEnlacesCodigos(int nNum);

// A field with the name upper-cased, sized for its type; registered when
// fRegistrar. Its number, -1 when not registered. RESULT and REG_ACT are
// refused (the name message is shown, -1 and nothing is created).
int NuevaVariable(const QString& sNombre, TTipoVar T, bool fRegistrar);
// A sized field that is not registered; the study is not marked modified.
std::unique_ptr<TVariableQue> NuevaVariableSinRegistro(const QString& sNombre, TTipoVar T);
// Frees field n and drops its entry, unless a question still holds it (an
// item-table field is first taken out of its question). Fields that take
// their codes from it get a copy of them; its quotas and those of the fields
// combined only with it are removed.
void BorraVariableRegistro(int nNum);
// Moves entry a to position b; nNumVar is not renumbered.
void MueveVariableRegistro(int a, int b);
// Gives field n a new name (upper-cased); false, after the name message, for a
// name that is not valid (RESULT and REG_ACT included).
bool RenombraVariableRegistro(int nNum, const QString& sNombre);

// Points the shared services of common code and the compiler's lookups at the
// editing operations of the current study (NuevoEstudio calls it).
void InstalarServiciosEdicion();
