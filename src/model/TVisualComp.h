#pragma once
// Base of everything placed on a page: identity, position, size, font, style
// and CSS class, and the common keys of the component's JSON node. A question
// keeps the display order of its components in a TListComp.
#include "common/JsonUtil.h"
#include "common/TIntegerList.h"
#include "model/Tipos.h"

#include <QString>

class TVisualComp {
public:
    TVisualComp() = default;
    TVisualComp(const TVisualComp&) = delete;
    TVisualComp& operator=(const TVisualComp&) = delete;
    virtual ~TVisualComp() = default;

    int ID = 0;
    int PosX = 0, PosY = 0;
    int LongX = 0, LongY = 0;
    int nInd = 0;
    int nEstilo = 0;   // study style ID; -1 or an unknown ID for none
    bool Visible1 = true;
    bool fInsertado = false;
    QString sNombre;
    TFuente Fuente;
    QString sClase;

    // The common keys: position and size, the class (texts, images and
    // answer fields only) and the insertion mark.
    virtual void Cargar(const json::object& Nodo);
    // The same keys from a document object or an On-Demand node.
    template <class N> void CargarVisual(const N& Nodo);
    virtual void Guardar(json::object& Nodo);
    // Those keys into a json::object or straight into a TObjetoTexto.
    template <class N> void GuardarVisual(N& Nodo);

    // Compact JSON of the node written by Guardar, non-ASCII escaped.
    QString DameJson();

protected:
    // Texts, images and answer fields write "clase".
    virtual bool EscribeClase() const { return false; }
};

// One entry of a question's display order.
class TComp {
public:
    int nIndice = 0;   // 1-based number among the question's components of its kind
    TTipoComp Tipo = TcVariable;
    int nIndexQue = 0;
};

class TListComp : public TListaPropia<TComp> {
public:
    TComp* componente = nullptr;
    int Numcomp() const { return Count(); }
};
