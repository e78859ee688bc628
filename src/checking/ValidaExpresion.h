#pragma once
// The expression validator: checks and normalises one expression of a field
// and appends the problems it finds to slErrores.
#include <QString>
#include <QStringList>

class TVariableQue;

void ValidaExpresion(QString& sExpresion, TVariableQue* pVar, const QString& sTipo, QStringList& slErrores);
// The argument check of "CONCATENAR(".
bool ValidaArgumentosConcatenar(const QString& sExpresion);
// The argument check of "DIMECUOTA(" and "EVALUACUOTA(".
bool ValidaArgumentosCuota(const QString& sArgumentos);
