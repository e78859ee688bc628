#pragma once
// Whether a typed answer suits an answer field, the value definitions of a
// field's codes read as intervals, the codes an answer falls in, and the code
// texts of a recorded answer. The answers "", "&", "-" and "+" are accepted by
// every validator and matched by no code. Leading characters below code 33
// are skipped; trailing blanks make an answer invalid.
#include "expr/ValoresTipados.h"

#include <QList>
#include <QString>

// By the type of the registered field nVar (0-based); false for no field.
bool ValidaRespuestaVar(const QString& sResp, int nVar);
// By a type ordinal: 1 and 4 integers, 2 lists of integers, 3 reals, 5 any
// text, 6 dates, 7 times; any other ordinal refuses.
bool ValidaRespuestaTipo(const QString& sResp, int nTipo);

bool EsRespuestaEntera(const QString& sResp);     // an integer of 0 or more
bool EsRespuestaMultiple(const QString& sResp);   // up to 1025 such integers, ";"-separated
// A real; with a field (nVar >= 0), within its digits (nLon1), decimals
// (nLon2) and, for coded and ordinal fields, not negative.
bool EsRespuestaNumerica(const QString& sResp, int nVar = -1);
bool EsRespuestaFecha(const QString& sResp);
bool EsRespuestaHora(const QString& sResp);
// The text begins with a quoted string.
bool EsCadenaEntreComillas(const QString& sCad);
// The real the text begins with; 0 when it begins with none.
double DameValorReal(const QString& sCad);

// The intervals of the value definition of code nCod of field nVar, up to its
// first item that is not one; nNum 0 when there is none.
void DameIntervalosReales(int nVar, int nCod, QList<TIntervalo>& aInt, int& nNum);
void DameIntervalosCadenas(int nVar, int nCod, QList<TIntervaloCad>& aInt, int& nNum);
void DameIntervalosFechas(int nVar, int nCod, QList<TIntervalo>& aInt, int& nNum);
void DameIntervalosHoras(int nVar, int nCod, QList<TIntervalo>& aInt, int& nNum);

// The first code from nDesde on whose intervals hold the answer; -1 when none
// does or the answer is a special mark.
int BuscaCodigoNumerico(int nVar, int nDesde, const QString& sResp);
int BuscaCodigoCadena(int nVar, int nDesde, const QString& sResp);
int BuscaCodigoFecha(int nVar, int nDesde, const QString& sResp);
int BuscaCodigoHora(int nVar, int nDesde, const QString& sResp);
// The search of the field's type; -1 for undefined types and those from tvVir on.
int BuscaCodigoValor(int nVar, int nDesde, const QString& sResp);

// The texts, in the editing language and ";"-separated, of every code that
// holds the recorded answer (each value of a multiple answer in turn), "^"
// removed. Without any: the recorded text when fMantener, else empty.
void DameTextoValorVar(int nVar, const QString& sResp, QString& sResul, bool fMantener);
