#pragma once
// Stored field size of an answer field: the width of its column in the
// recorded data, with its integer length and decimals.
#include <QStringList>

class TVariableQue;

// The size of v, or of the registered field nNum when v is null (0 when there
// is none). nLon1 and nLon2 hold the starting length and decimals and take
// the computed ones; some rules keep or compare against the starting values.
int CalculaTamCamGra(int nNum, int& nLon1, int& nLon2, TVariableQue* v);

// Sets the stored size, length and decimals of v (or of the registered field
// nNum when v is null) to the computed ones: after its codes or values changed.
void AjustaTamCamGra(int nNum, TVariableQue* v);

// The save's length check: "NAME Longitud real:R Longitud estimada:E" for each
// categorical, multiple or text field with codes whose stored length is not
// the computed one. fDuplicado checks only multiple and text fields and keeps
// their item-table link.
QStringList LongitudesIncorrectas(bool fDuplicado = false);
