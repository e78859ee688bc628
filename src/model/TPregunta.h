#pragma once
// A question panel: the components of one question on a page, in display
// order. It owns its texts and media (the registries only index the media);
// its answer fields belong to the variable registry.
#include "model/TExpComp.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TTexto.h"
#include "model/TVideo.h"
#include "model/TVisualComp.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

class TVariableQue;

// The members a question seldom sets: its background, buttons, flow order
// and gallery image. A question holds them only once one is written.
struct TPreguntaExtra {
    TListaPropia<TTexto> ListBot;
    TIntegerList ilorden;
    QString sFondoImagen;
    int nFondoSize = -1, nFondoWidth = -1, nFondoHeight = -1, nFondoPosition = -1, nFondoRepeat = -1;
    bool fsincompo = false;
    QString sClaseFondo;
    QByteArray imggaleria;   // gallery image of the panel
};

class TPregunta : public TVisualComp {
public:
    TPregunta(const QString& sNom, int nNumPregunta);
    // Takes its images, sounds and videos out of their registries, then frees
    // them with its texts; its fields stay registered.
    ~TPregunta() override;

    TColor color = 0;
    int nPregunta = 0;
    int nPreg = 0;
    int nPag = 0;
    bool fBloque = false;
    bool fAnterior = false;
    bool fVarid = false;
    int Bloque = 0;      // 0 ordinary, 1 item table, 2 and 3 selector blocks, 4 entity
    int nTitems = -1;    // nTablaitems of its item table
    int nListPreg = -1;
    QString sNomPre;
    TListComp ListCompo;
    TListaRef<TVariableQue> ListVar;
    TListaPropia<TTexto> ListText;
    TListaPropia<TImagen> ListImg;
    TListaPropia<TSonido> ListSon;
    TListaPropia<TVideo> ListVideo;
    QString sNomListPreg;
    std::unique_ptr<TExpComp> Oculta;

    // The seldom set members: their defaults while none was written.
    const TPreguntaExtra& DameExtra() const;
    // Made on first use, for writing.
    TPreguntaExtra& CreaExtra();
    // nullptr while none was written.
    TPreguntaExtra* Extra() { return extra.get(); }

    // The node. fImg goes to the media writers; fEsMacro (a macro's stored
    // page) compiles nothing, regenerates no item-table logic and puts the
    // fields under "varsreal"; fArbol adds the display order as "arbol".
    using TVisualComp::Cargar;
    using TVisualComp::Guardar;
    void Guardar(json::object& Nodo, bool fImg, bool fEsMacro, bool fArbol);
    // Called with each field's node (and its index) and each text's as it
    // is made, before it is closed.
    template <class N> struct TAnexosNodo {
        std::function<void(N&, int)> variable;
        std::function<void(N&)> texto;
    };
    // The same node into a json::object or straight into a TObjetoTexto.
    template <class N>
    void GuardarNodo(N& Nodo, bool fImg, bool fEsMacro, bool fArbol, const TAnexosNodo<N>* anexos = nullptr);
    // slVarDes receives the names of the fields read from "varsreal"; the
    // other lists and flags are accepted and not used.
    void Cargar(const json::object& Nodo, QStringList& slVarOri, QStringList& slVar, QStringList& slVarDes, bool fImg,
                bool fCambiaNom, bool fEsMacro);
    // The reader's two halves around the fields: the question's own members,
    // then (fReal: its fields came from "varsreal") its condition, texts,
    // media, item table, display order and background. Nodo a document
    // object or an On-Demand node.
    template <class N> void CargarCabecera(const N& Nodo);
    template <class N> void CargarBloques(const N& Nodo, bool fReal, bool fEsMacro);
    // The display order as a JSON array.
    void GuardarArbol(json::array& Nodo) const;
    template <class A> void CargarArbol(const A& Nodo);

private:
    std::unique_ptr<TPreguntaExtra> extra;
};
