#pragma once
// The questionnaire's export to a Word document: the whole current study
// page by page, with its optional parts, and the plain texts it writes.
#include "platform/CeldasGrid.h"
#include "platform/TMsWord.h"

#include <QString>
#include <array>
#include <vector>

class TPregunta;
class TTablaitems;
class TTexto;
class TVariableQue;

// The optional parts, in the order of the selection dialog's check boxes.
enum TParteWord : int {
    pwFiltros,
    pwSaltos,
    pwControles,
    pwRefCodigos,
    pwValDef,
    pwRefTextos,
    pwInciInicio,
    pwInciFinal,
    pwObservaciones,
    pwTarjetas,
    pwRefTablasItems,
    pwRotVar,
    pwRotFilTab,
    pwRotCodTab,
    pwTextExt,
    pwCondCod,
    pwCondFilTab,
    pwCondCodTab,
    nPartesWord
};
using TPartesWord = std::array<bool, nPartesWord>;

// Writes the current study to sFichero (empty: the document is shown
// instead). False, with a warning, when the template cannot be read, when the
// body stopped on an error (the document is then saved as far as it got) or
// when the file cannot be written.
bool ExportarCuestionarioWord(const QString& sFichero, bool fFiltros, bool fSaltos, bool fControles, bool fRefCodigos,
                              bool fValDef, bool fRefTextos, bool fInciInicio, bool fInciFinal, bool fObservaciones,
                              bool fTarjetas, bool fRefTablasItems, bool fRotVar, bool fRotFilTab, bool fRotCodTab,
                              bool fTextExt, bool fCondCod, bool fCondFilTab, bool fCondCodTab);
bool ExportarCuestionarioWord(const QString& sFichero, const TPartesWord& partes);

// The name of a field's or sub-table's type; empty for the rest.
QString NombreTipoWord(int nTipo);
// The text of a control's action; empty for an unknown one.
QString TextoAccionControl(int nAccion);

// Plain text for the document from a text already out of its HTML: no
// "&nbsp;", and each button marker "#BTN|caption|…|target#" (or "#BOTON…")
// as "caption = target"; a marker of fewer than three fields vanishes.
QString HtmlATexto(const QString& sTexto);
// The words that name the target of a jump or filter, in the editing language.
QString DescribirDestinoSalto(const QString& sDestino);

// One export: the document, the chosen parts, the current question's
// components and the cards gathered on the way; each step writes one piece.
class TExportacionWord {
public:
    explicit TExportacionWord(const TPartesWord& partes) : p(partes) {}
    bool Exportar(const QString& sFichero);

    TMsWord Word;
    const TPartesWord p;
    struct TComponenteWord {
        int nTipo;     // 6 a field, 3 a text
        int nIndice;   // 1-based among the question's components of its kind
    };
    std::vector<TComponenteWord> componentes;
    std::vector<int> ilTarjetas;   // registry numbers, in order of appearance
    int nPagActual = 0, nPregActual = 0;   // where the body is; page 0 before the pages, -1 after them

    // The body's pieces.
    void CargarComponentesPregunta(const TPregunta& q);
    void BloqueTexto(const TTexto& t);
    void BloqueCampo(const TVariableQue& v);
    void BloqueTablaItems(const TPregunta& q);
    void BloqueLineas(const QString& sCabecera, const QString& sLineas);
    QString LineasFiltros(int nNum, const QString& sTipo) const;
    QString LineasSaltos(int nNum, const QString& sTipo) const;
    QString LineasControles(int nNum, bool fTabla) const;
    void SeccionTarjetas();
    void ExportarIncidenciasAntes();
    void ExportarIncidenciasDurante();
    void ExportarObservacionesSistema();
    void ExportarCuadroObservaciones();

    // The tables inside questions.
    void PrepararTablaItems(const TTablaitems& TablaItems);
    void ExportarTextosVariable(const TVariableQue& Variable);
    void ExportarCodigosHorizontal(const QStringList& items);
    static bool TextoSuperiorUnico(const TVariableQue& Variable, QString& sTexto);
    static bool TextoInferiorUnico(const TVariableQue& Variable, QString& sTexto);
    static bool HayTextosLaterales(const TVariableQue& Variable);
    void ExportarValoresDefecto(int n, const QString& sTipo);
    void ExportarReferenciasCodigos(int n);
    void ExportarReferenciasTexto(const TTexto& Texto);
    void ExportarReferenciasTablaItems(const TTablaitems& TablaItems);

    // A grid of the export: one fixed row and column, none where that count is 1.
    static TCeldasGrid Rejilla(int nCols, int nFilas);
    static bool Horizontal(int nSubMetodo) { return nSubMetodo == 1 || nSubMetodo == 3; }

private:
    void Escribir(const QString& sTexto, const QString& sEstilo);
    void Parrafo(const QString& sTexto, const QString& sEstilo) { Escribir(sTexto + u'\r', sEstilo); }
    QString ItemHorizontal(int n, int i) const;
    void TituloSeccion(const QString& sTitulo);   // a one-column section, its title and a blank line
    void TablaDeReferencias(const QString& sTitulo, const TCeldasGrid& g, const QString& sEstilo);
};
