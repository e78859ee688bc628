#pragma once
// An image placed on a page.
#include "model/TExpComp.h"
#include "model/TVisualComp.h"

#include <QByteArray>
#include <QImage>

class TPregunta;

class TImagen : public TVisualComp {
public:
    explicit TImagen(TPregunta* VCP = nullptr);

    QImage Imagen;
    QString sFichero;
    bool AutoAjustar = true;
    bool Transparente = false;
    bool Proporcional = false;
    bool Central = false;
    int nTipo = 0;
    QString sListaMedia, sIndexMedia;   // from older files; not in the node
    TListaPropia<TValDefQue> ValDefs;
    QByteArray fichimg;
    bool fZoom = false;
    int ImgTamW = 0, ImgTamH = 0;
    int nImg = 0;
    int nPag = 0, nPreg = 0, nEle = 0;

    // The node; with fImg the bare file name and the file's bytes (pushes to
    // the browser views), without it the file name as held (study file).
    using TVisualComp::Cargar;
    using TVisualComp::Guardar;
    void Guardar(json::object& Nodo, bool fImg);
    // Unless fImg, the study's image counter grows. fComprobar checks the
    // conditions and expressions into the study's error list.
    // Nodo a document object or an On-Demand node.
    template <class N> void Cargar(const N& Nodo, bool fImg, bool fComprobar);
    template <class N> void Cargar(const N& Nodo, bool fImg, bool, bool fComprobar) { Cargar(Nodo, fImg, fComprobar); }

protected:
    bool EscribeClase() const override { return true; }
};
