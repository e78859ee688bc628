#pragma once
// Macros (page templates instantiated from rows of values), the execution
// order of pages and macro runs, and macro identifiers.
#include "model/TPagina.h"

#include <QStringList>

class TMacroQue {
public:
    QString sNomMacro;
    TIntegerList ilGenPag;   // generator ids of its pages
    int nGenPagAnt = 0;      // generator id of the page its pages follow
    bool fEjecutada = false;
    TListaPropia<TPagina> ListPag;   // template pages
};

class TEjeMacroQue {
public:
    int nTipo = 0;   // 0 plain page, 1 macro execution
    int nGenId = 0;
    int nGenEje = 0;
};

class TIdentifMac {
public:
    QString sNom;
    QStringList slValores;
};
