#pragma once
// The texts a semi-open question generates for its open fields, built in one
// place for applying, for recognising them again and for the controls mark.
// C the closed field, O an open field, k the code value that opens it.
#include <QString>

// The filter of O: skip it unless code k was chosen.
QString FiltroAbierta(const QString& C, const QString& k);
// The control on the last open field: numeric rows check the allowed
// values V, alphanumeric ones the minimum number of characters V.
QString ControlAbierta(const QString& C, const QString& k, const QString& O, const QString& V, bool fNumerica);
// O's hide condition with code condition X added to the previous one.
QString OcultaConCodigo(const QString& sPrevia, const QString& X);
// Whether a control's condition has the whole shape of O's generated control
// (letter case aside); V receives its value.
bool EsControlGenerado(const QString& sCondicion, const QString& C, const QString& k, const QString& O,
                       bool fNumerica, QString* V = nullptr);
