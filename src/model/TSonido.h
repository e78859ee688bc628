#pragma once
// A sound placed on a page.
#include "model/TExpComp.h"
#include "model/TVisualComp.h"

#include <QByteArray>

class TPregunta;

class TSonido : public TVisualComp {
public:
    explicit TSonido(TPregunta* VCP = nullptr);

    QString sFichero;
    QString sDescrip;
    bool fAutoPlay = false, fControlAvance = false, fAutoavance = false;
    int nVarAsociada = -1;
    QString sListaMedia, sIndexMedia;   // from older files; not in the node
    TListaPropia<TSaltoQue> Saltos;
    TListaPropia<TFiltroQue> Filtros;
    TListaPropia<TValDefQue> ValDefs;
    QByteArray fichson;
    int nSon = 0;
    int nPag = 0, nPreg = 0, nEle = 0;

    // Runtime flow
    void Flujo(json::object& Nodo, class TCodigosFlujo& Codigos);
    // The node; with fSon the bare file name and the file's bytes.
    using TVisualComp::Cargar;
    using TVisualComp::Guardar;
    void Guardar(json::object& Nodo, bool fSon);
    // Unless fSon, the study's sound counter grows.
    template <class N> void Cargar(const N& Nodo, bool fSon, bool fComprobar);
};
