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
// the 1-based number of each record passed and the record count. Pairs are kept in order of first
// appearance; each node list is looked up through an index of its own.
TJerarquiaConstruida ConstruyeJerarquia(const QString& sDocumentoTabla, const std::vector<TNivelCampos>& niveles,
                                        const QStringList& slFinales,
                                        const std::function<void(int, int)>& fnRegistro = {});

// What the manager shows of a hierarchy: "val - eti" per node, and under a
// leaf of level 2 or deeper "name - value" per other member.
struct TItemJerarquia {
    QString sTexto;
    std::vector<TItemJerarquia> hijos;
};
// False (nothing) for a document that cannot be read.
bool ArbolJerarquia(const QString& sXML, std::vector<TItemJerarquia>& raices);
// The hierarchy as a flat tab-separated table with CR LF: the header
// "ID_nivel_i", "Datos_nivel_i" per level and the leaves' other members,
// then one line per leaf under a level-1 node with children.
QString TextoCopiaJerarquia(const QString& sXML, int nNiveles);

// The (eti, val) pairs of every node of level nNivel (1-based), depth first,
// pairs repeated under different parents included.
std::vector<std::pair<QString, QString>> NodosNivel(const QString& sXML, int nNivel);
// One plain code per node of level nNivel of the hierarchy named sTablaJ
// (without letter case) appended to field nVari: "eti" as its text, "val" as
// its value; the field's size then follows its codes. A hierarchy that is
// missing adds nothing.
void InsertaCod(int nVari, int nNivel, const QString& sTablaJ);
// Every code of field nVari removed, as a tree does before giving it its
// level's; the field's size follows.
void QuitaCodigosArbol(int nVari);
