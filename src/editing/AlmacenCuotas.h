#pragma once
#include <functional>
// The quota store of the current study: its quotas, hidden combinations,
// completed quotas and quota groups (quotas whose conditions name the same
// fields), the check of the quotas, and the quota conditions as SQL.
#include <QList>
#include <QString>
#include <QStringList>

class TGruposCuotas;

// Quota numbers are 0-based positions in ListaCuotas; outside the list the
// getters answer empty or -1.
int NumCuotas();
QString DameCondicionCuota(int n);
QString DameDescripCuota(int n);
QString DameSqlCuota(int n);
QString DameSqlTabAuxCuota(int n);
int DameTipoCuota(int n);
int DameSistemaCuota(int n);
void GuardaGrupoCuota(int n, int nGrupo);

// Frees the quotas, hidden and completed quotas and takes every field out of
// the quotas; the groups stay.
void BorraCuotas();
void NuevaCuota(const QString& sCondicion, const QString& sDescrip, const QString& sSql, const QString& sSqlTabAux,
                int nTipo, int nSistema, int nCuota, int nCuotaReal, int nGrupo);
void NuevaCuotaBorrada(const QString& sCondicion, int nGrupo);

// Rebuilds ListaGrpCuotas and every quota's nGrp from the variable keys.
void AgrupaCuotas();
// One compiled quota per group: the group's first quota.
void GeneraCuotasCompletas();
// Adds the code combinations of each group that no quota has as hidden quotas.
void CompletaCuotasBorradas();
// Appends the quota problems to slErrores.
void CompruebaCuotas(QStringList& slErrores);

// The fields the condition names, each once in order, joined by ",".
QString ClaveVariablesCuota(const QString& sCondicion);
// The group whose Vars is the key (the last such); null when none.
TGruposCuotas* DameGrupoCuota(const QString& sVars);
// The distinct keys of ListaCuotas in order, with their number of quotas.
QList<QPair<QString, int>> CuentaGruposCuotas();
// Every tuple of 0-based code indexes of the fields, the last one fastest.
QList<QList<int>> GeneraCombinacionesCodigos(const QList<int>& ilVariables);

struct TTerminoCuota {
    QString sNombre;
    QString sValor;
    QString sTermino;   // the term as written (trimmed, unquoted)
};
// The terms of a condition joined by " Y " (any letter case); a quoted name
// loses its quotes; a point inside a value stays in the value.
QList<TTerminoCuota> DivideTerminosCuota(const QString& sCondicion);

// The range values (a_b, a_, _b) of the " and "-joined terms as SQL; other
// terms unchanged.
void ConvertirIntervalosCondicion(const QString& sCondicion, QString& sResultado);
// The list values (a;b;c) of the " and "-joined terms as SQL "in" lists with
// a blank on each side; other terms unchanged.
void ConvertirListasCondicion(const QString& sCondicion, QString& sResultado);

// The quota condition as an SQL predicate over the fields ("sql_cuota"), and
// over the auxiliary-table fields that feed them ("sql_tab_aux"). Values
// that are no numbers, numeric ranges or lists become quoted SQL texts; a
// term that cannot be written safely makes the whole form empty.
QString SqlCondicionCuota(const QString& sCondicion);
QString SqlTabAuxCondicionCuota(const QString& sCondicion);
// The same with the auxiliary-table field of each field chosen by the caller
// (the quota designer's rule); an empty choice makes the whole form empty.
QString SqlTabAuxCondicionCuota(const QString& sCondicion, const std::function<QString(int nVar)>& campoTablaAux);
