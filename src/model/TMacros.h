#pragma once
// Macros (page templates instantiated once per row of identifier values), the
// execution order of plain pages and macro runs, and the identifier records.
// While a macro has run it keeps its template pages outside the study, with
// their fields, question lists and item tables, and owns all of them.
#include "common/JsonUtil.h"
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

    // The run (editing/EjecucionMacros.cpp). The template pages travel as
    // clipboard JSON text whose identifiers ("__NAME__") are replaced row by
    // row and pasted behind a page.
    // Moves into GrupoPreg the question lists lying wholly within pages a to b.
    void GuardarListPreg(int nPagIni, int nPagFin);
    // Takes the template pages out of the study, with their fields, media,
    // question lists and item tables, into the macro.
    void GuardarPagMacro();
    // The macro's pages as clipboard JSON text; fills slIdenti.
    QString ObtenIdentif(bool fRestaura);
    // "listpreg" of the stored question lists into the "copiado" object.
    void ListaPregGuardarJSON(json::object& JNode, json::object& JSOnDoc) const;
    // One copy of the template per row, right behind page nPagIni; the number
    // of pages produced. When a row text does not parse nothing is pasted (0).
    int EjecutaMacro(int nPagIni, const TListaPropia<TIdentifMac>& ilValIdenti, int& nGenPagUlt, int nIdEjec);
    // Pastes a "copiado" document of pages; false, after a message, for a text
    // that is not JSON (nothing changes then).
    bool PegarJson(const QString& sJson);
    // The fields of page nPag get back the generator ids of deleted fields of
    // the same name.
    void ComprobarGeneradores(int nPag);
    // The stored pages back behind the anchor page; nothing for a macro that
    // has not run.
    void RestauraMacro();
    // Deletes every page the macro's runs produced.
    void BorrarEjeMacro();
    // Deletes the fields and item tables of page nPag, remembering their
    // generator ids.
    void BorrarVarsdePag(int nPag);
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
