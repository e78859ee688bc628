#pragma once
// Question lists (groups of questions rotated together), groups of question
// lists with their rotations, and coding groups.
#include "model/TExpComp.h"

#include <QStringList>
#include <memory>

class TRotListPreg {
public:
    QString sOrden;
    std::unique_ptr<TExpComp> sPorcent_Cond = std::make_unique<TExpComp>();   // condition text: the percentage
    QString sVari;
    QString sValor;
};

class TListPreg {
public:
    explicit TListPreg(const QString& sNom = QString()) : sNombre(sNom) {}

    QString sNombre;
    int nPregIni = 0, nPregFin = 0;
    int Metodo = 0;
    int NumPreg = 0;
    int NumFijas = 0;
    TListaPropia<TRotListPreg> ilRotacion;
    QString sRotSeleccionada;
    QString sVar;
    QString sValor;
};

class TGrupListPreg {
public:
    explicit TGrupListPreg(const QString& sNom = QString()) : sNombre(sNom) {}

    QString sNombre;
    int nGrupIni = 0, nGrupFin = 0;   // 1-based numbers of its first and last list
    int Metodo = 0;
    int NumPreg = 0;
    TListaPropia<TRotListPreg> ilRotacion;
    QString sRotSeleccionada;
    QString sVar;
    QString sValor;
};

class TListGrupoCodificacion {
public:
    explicit TListGrupoCodificacion(const QString& sNom = QString()) : sNombre(sNom) {}

    QString sNombre;
    QString VarPrincipal;
    QStringList slVariables;
    int nMacro = 0;
};
