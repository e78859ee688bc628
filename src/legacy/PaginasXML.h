#pragma once
// The pages of a legacy study: the study's own pages with their questions
// (inline road), the pages kept in macros (macro road), and the study-wide
// sections that point back at them: tree, question groups, group lists and
// flows.
#include "legacy/CargaXML.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

class TPagina;
class TPregunta;
class TVariableQue;
struct TDocumentoMarcas;

// "/sulvane/cuestionario/paginas/*": pages, their questions and every
// component list of each question.
void CargaPaginasXML(TCargaXML& c);

// What the rewrite of references between a template page's fields keeps
// from one question to the next, for one set of name lists, so that each
// question adds only its own fields and names; a fresh one looks at the whole
// page again.
struct TReferenciasMacroXML {
    int nDesde = -1;               // the page's first field
    int nVistos = 0;               // fields looked at for references
    std::vector<int> pendientes;   // those whose references may still change
    qsizetype nFinales = 0;        // final names sorted so far
    QStringList slOrdinarios;      // the final names of ordinary fields
    qsizetype nLeidos = 0;         // names read paired so far
    QHash<QString, QString> finales;
};

// Macro road: the questions of a template page. The three name lists belong
// to the macros section and go through unchanged to every question.
void CargarPaginaXML(TPagina& pagina, const pugi::xml_node& n, QStringList& slLeidos, QStringList& slFinales,
                     QStringList& slRegistrados);
// pReferencias: the page's rewrite of references so far (null: none kept).
void CargarComponentesPreguntaXML(TPregunta& q, const pugi::xml_node& n, QStringList& slLeidos,
                                  QStringList& slFinales, QStringList& slRegistrados,
                                  TReferenciasMacroXML* pReferencias = nullptr);

// The template fields of a macros section read ahead on other threads, for
// the macro road to take in order (those of a short list are read in place);
// one scope at a time.
class TCamposMacroAnticipadosXML {
public:
    explicit TCamposMacroAnticipadosXML(std::vector<pugi::xml_node> campos);
    ~TCamposMacroAnticipadosXML();
    TCamposMacroAnticipadosXML(const TCamposMacroAnticipadosXML&) = delete;
    TCamposMacroAnticipadosXML& operator=(const TCamposMacroAnticipadosXML&) = delete;
    struct TDatos;

private:
    friend int CampoMacroAnticipadoXML(const pugi::xml_node& n);
    friend const std::vector<TDocumentoMarcas>* MarcasAnticipadasXML(const TVariableQue& v);
    friend std::vector<std::unique_ptr<TVariableQue>>* GeneradosAnticipadosXML(const TVariableQue& v, const QString& w,
                                                                              int nIdioma);
    std::unique_ptr<TDatos> d;
    TCamposMacroAnticipadosXML* anterior;
};
// The field element n, read ahead, registered as CargarVariableXML would have
// left it in a placeholder just registered: its number; -1 when n was not
// read ahead (the caller reads it in place).
int CampoMacroAnticipadoXML(const pugi::xml_node& n);
// The brand files' documents of a ruler field taken so, made with it.
const std::vector<TDocumentoMarcas>* MarcasAnticipadasXML(const TVariableQue& v);

// The hidden fields of a template field taken so, when they were made under
// the widget name w in language nIdioma (null otherwise).
std::vector<std::unique_ptr<TVariableQue>>* GeneradosAnticipadosXML(const TVariableQue& v, const QString& w, int nIdioma);

// The hidden fields the widget of f generates under the widget name w, made
// and not registered, on any thread: a ruler's position field first, then one
// per element with its default value in language nIdioma. None when f's
// method generates none or f lacks its widget object.
std::vector<std::unique_ptr<TVariableQue>> CamposGeneradosWidgetXML(TVariableQue& f, const QString& w, int nIdioma);
// The widget of a template field f of q into its hidden numeric fields
// (registered, listed after f, their names added to slRegistrados) and its
// player file. A widget method without its widget object is a load error.
void ExpandirWidgetMacroXML(TPregunta& q, TVariableQue& f, QStringList& slRegistrados);

// After the pages: every answer field into its question's ListVar, then the
// registered media named and given the filters of their field and the
// default values of their media list.
void EnlazaVariablesMediosXML(TCargaXML& c);

void CargaArbolXML(TCargaXML& c);
void CargaGruposXML(TCargaXML& c);
void CargaListasGruposXML(TCargaXML& c);
void CargaFlujosXML(TCargaXML& c);
