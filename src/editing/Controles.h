#pragma once
// Controls of answer fields and item tables (with fTabla the owner is an
// nTablaitems), the study's final actions and its validation controls.
// Indexes are 0-based; getters answer empty, -1 or false on any error.
#include <QByteArray>
#include <QString>

class TEstudioQue;
class TVariableQue;

int NumControles(int nNum, bool fTabla);
void DameCondicionControl(int nNum, int nIndice, bool fTabla, QString& sCondicion);
int DameAccionControl(int nNum, int nIndice, bool fTabla);
// The message in the editing language.
void DameMensajeControl(int nNum, int nIndice, bool fTabla, QString& sMensaje);
bool DameSistemaControl(int nVar, int nIndice);
// Appends a control, its message in the editing language; the condition is
// compiled on entry (relative to pRef when given) unless it is a macro
// placeholder. Without fTabla, v is used instead of the number when given.
void NuevoControl(int nNum, const QString& sCondicion, int nAccion, const QString& sMensaje, bool fTabla,
                  const QByteArray* pRef = nullptr, TVariableQue* v = nullptr);
// Changes control nIndice of field nVar, or appends one when nIndice is past
// the end.
void ModificaControl(int nVar, int nIndice, const QString& sCondicion, int nAccion, const QString& sMensaje);

void DameCondicionAccionFinal(int nIndice, QString& sCondicion);
void DameAccionFinal(int nIndice, QString& sAccion);
void NuevaAccionFinal(const QString& sCondicion, const QString& sAccion);

