#pragma once
// A text component: HTML shown on a page, one text per study language, with
// optional references (expressions substituted at run time), a hide
// condition and, for links, a target.
#include "model/TExpComp.h"
#include "model/TTXT.h"
#include "model/TVisualComp.h"

#include <QStringList>
#include <memory>

class TPregunta;

class TTexto : public TVisualComp {
public:
    explicit TTexto(TPregunta* VCP = nullptr);

    TListaTxt<TTXTTexto> ilTxtTextos;
    TListaPropia<TTXTRefer> ilReferencias;
    QStringList slCodComp;
    int nEle = 0;
    int nTex = 0;
    int nPreg = 0, nPag = 0;
    int nalineacion = 0;
    int nTipo = 1;   // 6 for a link
    QString sEnlace;
    int nDestino = -1;
    QString sModulo;
    std::unique_ptr<TExpComp> Oculta;

    QString RetornaTexto(int nIdioma) const { return RetornaTxt(ilTxtTextos, nIdioma); }
    // Stores the text with its HTML normalised (font sizes as em, CR LF as <br>).
    void GuardaTexto(int nIdioma, const QString& sTexto);
    // Removes the language's first text and every reference entry of it; a
    // reference left without entries goes too.
    void Borraidioma(int nIdioma);

    void Cargar(const json::object& Nodo) override;
    // The same from a document object or an On-Demand node.
    template <class N> void CargarNodo(const N& Nodo);
    void Guardar(json::object& Nodo) override;
    // The same node into a json::object or straight into a TObjetoTexto.
    template <class N> void GuardarNodo(N& Nodo);

protected:
    bool EscribeClase() const override { return true; }

private:
    void GuardarReferencias(json::object& Nodo);
    template <class N> void GuardarReferenciasNodo(N& Nodo);
};
