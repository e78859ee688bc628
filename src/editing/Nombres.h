#pragma once
// Rules for the names of answer fields and media: validity, reserved words,
// normalisation of a text into a name, free names and the type display names.
#include "common/Misc.h"

#include <QString>
#include <QStringList>

#include <functional>

// 1 to 20 characters, an ASCII letter first, then ASCII letters, digits or "_".
// The pseudo-variables RESULT and REG_ACT are not valid names for a field.
bool EsNombreValido(const QString& sNombre);
// A keyword of the MySQL dialect of SQL or a word of the expression language,
// in any letter case.
bool EsPalabraReservada(const QString& sNombre);

// The 13 system variables, in registry order (slots 0 to 12).
inline constexpr int nNumVariablesSistema = 13;
extern const char* const aNombresVariablesSistema[nNumVariablesSistema];
bool EsVariableSistema(const QString& sNombre);

// The text turned into name characters: upper-cased ASCII, accented capitals
// without the accent, ª and º as a and o, anything else as "_". The result is
// not checked further.
void NormalizaNombre(const QString& sTexto, QString& sNombre);

// Free names. fOcupado tells whether a name is already used in the study.
// base, base_1, base_2, ...
QString NombreLibre(const QString& sBase, const std::function<bool(const QString&)>& fOcupado);
// base, base_A, base_B, ... base_Z, base_AA, base_AB, ...; a candidate is taken
// when it is used, or when any derived name with the base replaced by the
// candidate (ignoring case) is used.
QString NombreLibreConDerivados(const QString& sBase, const QString& sDerivados,
                                const std::function<bool(const QString&)>& fOcupado);

// The same over the elements of the current study (variables, videos, sounds,
// images).
void DameNombreLibre(const QString& sBase, QString& sNombre);
void DameNombreLibreConDerivados(const QString& sBase, const QString& sDerivados, QString& sNombre);

// Display names of the answer types (interface texts); empty for types
// without one. DameTipoVarNom answers 0 for a text that names no type.
void DameNombreTipoVar(int nTipo, QString& sTexto);
int DameTipoVarNom(const QString& sTexto);

// Identifier resolution of the expression compiler: RESULT (number -2, type
// tvNumMet) and REG_ACT (-2, tvBoolean), then the registered variables. The
// type is left as it was when the name is not resolved (number -1).
bool BuscaIdentificador(const QString& sIdentificador, int& nNumero, int& nTipo);
