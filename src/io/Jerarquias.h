#pragma once
// Hierarchical tables without a display: the builder's pass over a flat
// table's records into the hierarchy document, one level per pair of label
// and value fields, the extra fields on the nodes of the last level.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TTablaXML;

struct TNivelCampos {
    QString sEtiqueta, sValor;   // field names; empty: none named
    bool Completo() const { return !sEtiqueta.isEmpty() && !sValor.isEmpty(); }
};

struct TJerarquiaConstruida {
    QString sXML;        // the hierarchy document
    int nNiveles = 0;    // the deepest level reached
    QString sFinales;    // the extra fields joined by ";"
};

// The hierarchy of the flat table's document. niveles[0] is level 1; the
// levels below it go on while each names both fields. fnRegistro runs with
// the 1-based number of each record passed. Pairs are kept in order of first
// appearance; each node list is looked up through an index of its own.
TJerarquiaConstruida ConstruyeJerarquia(const QString& sDocumentoTabla, const std::vector<TNivelCampos>& niveles,
                                        const QStringList& slFinales,
                                        const std::function<void(int)>& fnRegistro = {});
