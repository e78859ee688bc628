#pragma once
// The table-reference parser ("TABLE(" table "[" key "=" value … "]." field
// ")") with the checks of the study's auxiliary tables, and the accessors of
// the last reference parsed.
#include <QString>
#include <QStringList>

// True when sRef is a valid "TABLE(" reference; sRef then takes its normal
// form (table, keys and result field in lower case) and the accessors
// describe it. Otherwise the accessors' values must not be read.
bool AnalizarReferencia(QString& sRef);
QString DameTablaRef();
QString DameCampoRef();
const QStringList& DameCamposRef();
int NumCamposRef();
QString DameCampoClaveRef(int i);
QString DameValorClaveRef(int i);

// The study has an auxiliary table named sTabla in lower case.
bool ExisteTablaXML(const QString& sTabla);
// "*" always; else the table (lower case) lists the field (any case). With
// fAviso a miss shows "No encontrado " / "Tabla: " / "Campo: ".
bool ExisteCampoTablaXML(const QString& sTabla, const QString& sCampo, bool fAviso);

// The parser's state of the last call.
struct TEstadoReferencias {
    QString sTabla;
    QString sCampo;
    QStringList slCampos;
    QStringList slValores;
};
TEstadoReferencias& EstadoReferencias();
void ReiniciarEstadoReferencias();
