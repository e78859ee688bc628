#pragma once
// The text references of an answer field: "refcod", "reftextosvar" and
// "refcontrolesvar", one entry object per reference.
#include "common/JsonUtil.h"
#include "model/TTXT.h"

class TVariableQue;

enum TTipoReferVar { trCodigos, trTextosVar, trControles };

// Into a json::array or straight into a TListaTexto.
template <class L> void GuardaReferencias(L& a, TVariableQue& v, TListaPropia<TTXTRefer>& l, TTipoReferVar t, bool fEsMacro);
// A: a json::array or an array of a node read On-Demand.
template <class A> void CargaReferencias(TVariableQue& v, const A& a, TListaPropia<TTXTRefer>& l, TTipoReferVar t, bool fComprobar);
