#pragma once
// Macros (page templates instantiated once per row of identifier values), the
// execution order of plain pages and macro runs, and the identifier records.
// While a macro has run it keeps its template pages outside the study, with
// their fields, question lists and item tables, and owns all of them.
#include "model/TListasPreg.h"
#include "model/TPagina.h"
#include "model/TTablaItems.h"

#include <QStringList>

class TVariableQue;

class TIdentifMac {
public:
    QString sNom;          // without the underscores
    QStringList slValores; // one value per row
};

class TMacroQue {
public:
    // nId is the number of macros the current study holds.
    TMacroQue();
    TMacroQue(const TMacroQue&) = delete;
    TMacroQue& operator=(const TMacroQue&) = delete;
    // Stored pages first, then the fields they showed.
    ~TMacroQue();

    int nId = 0;
    QString sNomMacro;
    QStringList slIdenti;                // identifiers in order of first appearance
    TListaPropia<TIdentifMac> ilValIdenti;
    TIntegerList ilGenPag;               // generator ids of the template pages
    int nGenPagAnt = 0;                  // anchor page: the template follows it
    TListaPropia<TPagina> ListPag;       // stored template pages, once run
    TListaPropia<TListPreg> GrupoPreg;   // their question lists
    TListaPropia<TTablaitems> ListTabItems;
    TIntegerList ilGeneradorVar;         // generator ids of fields deleted with earlier runs
    QStringList slGeneradorVar;          // their names
    bool fEjecutada = false;
    // The answer fields of the stored pages, out of the variable registry.
    TListaPropia<TVariableQue> ListVarGuardadas;

    // The last record of that name (exact case); null when none.
    TIdentifMac* BuscarIdentif(const QString& sNomIden) const;
    // Frees the stored pages, lists, item tables and fields.
    void LiberaGuardados();
};

class TEjeMacroQue {
public:
    int nTipo = -1;   // 0 plain page, 1 macro run
    int nGenId = -1;  // page generator id, or the macro's position in ListaMacros
    int nGenEje = -1; // execution number stamped into the pages it produces
    TListaPropia<TIdentifMac> ilValIdenti;
    int nGenPagUlt = -1;
};

// The last record of that name in the list (exact case); null when none.
TIdentifMac* DameIdentifMac(const TListaPropia<TIdentifMac>& l, const QString& sNom);

// The stored form of identifier values: ";" becomes "~" and a blank "$"
// in each value, then the values joined with ";" as delimited text.
QString UneValoresIdentif(const QStringList& sl);
QStringList SeparaValoresIdentif(const QString& s);
