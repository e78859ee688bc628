#pragma once
// A video placed on a page.
#include "model/TExpComp.h"
#include "model/TVisualComp.h"

#include <QByteArray>

class TPregunta;

class TVideo : public TVisualComp {
public:
    explicit TVideo(TPregunta* VCP = nullptr);

    QString sFichero;
    int nTipoVisual = 2;
    bool fAutoPlay = false, fControlAvance = false, fAutoavance = false;
    int nVarAsociada = -1;
    QString sListaMedia, sIndexMedia;   // from older files; not in the node
    bool fHTML5 = false;
    TListaPropia<TSaltoQue> Saltos;
    TListaPropia<TFiltroQue> Filtros;
    TListaPropia<TValDefQue> ValDefs;
    QByteArray fichvid;
    int nVid = 0;
    int nPag = 0, nPreg = 0, nEle = 0;

    // Runtime flow
    void Flujo(json::object& Nodo, class TCodigosFlujo& Codigos);
    // The node; with fVid the bare file name and the file's bytes.
    using TVisualComp::Cargar;
    using TVisualComp::Guardar;
    void Guardar(json::object& Nodo, bool fVid);
    // Unless fVid, the study's video counter grows.
    template <class N> void Cargar(const N& Nodo, bool fVid, bool fComprobar);
};
