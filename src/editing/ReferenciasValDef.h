#pragma once
// Table references of answer fields and default values of fields ("var"),
// videos ("vid"), sounds ("son"), images ("img") and item-table row fields
// ("tab": the table's nTablaitems and an entry, the 0-based position in its
// ListVarValdef; other kinds pass entry -1). Indexes are 0-based; getters
// answer empty or 0 on any error.
#include <QByteArray>
#include <QString>

class TVariableQue;

int NumRefCodigos(int nVar);
int NumRefTabs(int nVar);
// Appends a table reference; its condition compiled on entry.
void NuevaRefTab(int nVar, const QString& sCampoMostrar, const QString& sCamposAVisualizar, const QString& sTabla,
                 const QString& sOrden, const QString& sCondicion, const QString& sCondicionSQL,
                 TVariableQue* v = nullptr);
void DameCampoMostrarRefTab(int nVar, int nIndice, QString& s);
void DameCamposVisualizarRefTab(int nVar, int nIndice, QString& s);
void DameTablaRefTab(int nVar, int nIndice, QString& s);
void DameCondicionRefTab(int nVar, int nIndice, QString& s);
void DameOrdenRefTab(int nVar, int nIndice, QString& s);
void DameCondicionSQLRefTab(int nVar, int nIndice, QString& s);

int NumValDefs(int nNum, const QString& sTipo, int nEntrada = -1);
// Appends a default value, stored for the editing language; its condition
// compiled on entry (relative to pRef when given) unless it is a macro
// placeholder. With "var", v is used instead of the number when given.
void NuevoValDef(int nNum, const QString& sValor, const QString& sCondicion, const QString& sTipo,
                 const QByteArray* pRef = nullptr, int nEntrada = -1, TVariableQue* v = nullptr);
// The value in the editing language.
void DameValDef(int nNum, int nIndice, const QString& sTipo, QString& sValor, int nEntrada = -1);
void DameCondicionValDef(int nNum, int nIndice, const QString& sTipo, QString& sCondicion, int nEntrada = -1);
