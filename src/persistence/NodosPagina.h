#pragma once
// Pieces of the page and question nodes that the study-file sections share.
#include "common/JsonUtil.h"
#include "model/Tipos.h"

#include <QHash>
#include <QString>

class TEstudioQue;
class TPregunta;
class TVariableQue;

// The design questions by their global number nPregunta; the first one in
// design order answers, as DamePreguntaGlobal does.
QHash<int, TPregunta*> IndicePreguntas(const TEstudioQue& e);
// The most questions a page may hold (cuestionario.maxpreguntaspagina): each
// costs far more memory than its bytes in the file.
int MaxPreguntasPagina();
// The refusal of a page with more questions than that.
QString MensajeMaxPreguntasPagina(int nPagina, qsizetype nPreguntas);

// A new field read from its node and appended to the variable registry; its
// "gen", when present, becomes nGenerador.
TVariableQue* CargaVariableRegistrada(const json::object& Nodo, bool fComprobar);
class TPagina;
// Question i of page p, numbered nNum, appended to it; questions of the same
// number in a row share one name text (sNom and its number nNumNombre, kept
// for the next call).
TPregunta* NuevaPreguntaDePagina(TPagina& p, int nNum, size_t i, QString& sNom, int& nNumNombre);
class TTexto;

// A text's node; its alignment is written when it is not 0, so that it is
// read back.
json::object NodoTexto(TTexto& t);
// The same into a json::object or straight into a TObjetoTexto.
template <class N> void NodoTexto(N& o, TTexto& t);
// "V", "T", "I", "S", "X" for the display-order kinds; empty for the others.
const char* LetraComponente(TTipoComp Tipo);
// The kind of a letter; an answer field for any other letter.
TTipoComp TipoComponenteDeLetra(const QString& sLetra);
