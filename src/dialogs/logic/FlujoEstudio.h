#pragma once
// The study-wide flow tools without any widget: the five grids of jumps,
// filters, controls, default values and table references as cell stores,
// their loading from the model, search, copy, paste and delete, the row
// check with its report files, and the write-back into the owners' lists.
#include "platform/CeldasGrid.h"
#include "platform/OperacionesGrid.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class TVariableQue;

enum TGridFlujo : int { gfSaltos = 0, gfFiltros, gfControl, gfValdef, gfRef };
constexpr int nGridsFlujo = 5;

// The outcome of one OK press's check.
struct TComprobacionFlujo {
    std::array<QStringList, nGridsFlujo> lineas;   // the report lines of each grid, in row order
    bool Correcta() const
    {
        for (const QStringList& l : lineas)
            if (!l.isEmpty()) return false;
        return true;
    }
};

class TFlujoEstudio {
public:
    // The five stores, in the order of TGridFlujo; sIdioma: the interface
    // language whose operator words the grids show.
    TFlujoEstudio(const std::array<TCeldasGrid*, nGridsFlujo>& celdas, const QString& sIdioma);

    TCeldasGrid& Celdas(int g) { return *celdas[g]; }
    const TCeldasGrid& Celdas(int g) const { return *celdas[g]; }

    // Variables that no grid lists: item-table rows, fields with a widget,
    // identification fields.
    static bool VariableExcluida(const TVariableQue& v);

    // Headers and the five grids from the current study.
    void Cargar();
    void CargarGridSaltos();
    void CargarGridFiltros();
    void CargarGridControl();
    void CargarGridValdef();
    void CargarGridRef();

    // The editing of each grid: editors, lengths, key column, copy blanks.
    const TParamGrid& Param(int g) const { return params[g]; }
    int UltimaVisible(int g) const;   // index of the last visible column
    static QStringList Acciones();    // the items of the action drop-down

    int nIdiomas = 4;    // last column of the controls grid
    int nIdiomasV = 3;   // last column of the default-values grid

    // Search: the text (upper case) in the visible data cells. nDir 0 scans
    // from the top, 1 forwards and -1 backwards from the current cell; false
    // when nothing matches (the cell is then unchanged).
    bool Buscar(int g, const QString& sTexto, int nDir, TCeldaGrid& actual) const;

    // The clipboard text of the selected rows; the cells are only read.
    QString Copiar(int g, const TRectGrid& sel) const;
    // Pastes from column 1 of row nFila. A paste that would write into a
    // system row of the jumps or filters grid changes nothing: nSistema gets
    // their number and the answer is false.
    bool Pegar(int g, const QString& sTexto, int nFila, TCeldaGrid& nueva, int& nSistema);
    // The system rows among nTop .. nBottom that refuse a delete.
    int FilasSistema(int g, int nTop, int nBottom) const;
    // The delete command: the system-row warning, the question, then the rows
    // go (fnGuardar stores an open editor first). True when rows were removed.
    bool Eliminar(int g, int nTop, int nBottom, const QString& sCaption, const std::function<void()>& fnGuardar = {});

    // The row check of every grid. The default values' value cells are
    // trimmed and normalised in the grid.
    TComprobacionFlujo Comprobar();
    // The check, its report files in sCarpeta and the messages (titled
    // sCaption). slNoEscritos receives the lines of reports that could not be
    // written, each followed by a line naming the file and the reason.
    bool ValidarYGuardarLogica(const QString& sCarpeta, const QString& sCaption, QStringList& slNoEscritos);
    // Writes one report file whole (Windows-1252, CR LF), or removes it when
    // there are no lines; false with the reason when it cannot.
    static bool EscribirInforme(const QString& sRuta, const QStringList& lineas, QString& sRazon);
    static const char* NombreInforme(int g);
    static QString MensajeInforme(int g);

    // Empties the walked owners' lists and rebuilds them from the rows.
    void Escribir();

private:
    struct TDueno {
        QString sTipo;
        int nNum;
    };
    void PonerCabeceras();
    void NuevaFila(int g, const QStringList& valores);
    QList<int> IdiomasExtra() const;
    QString DeEs(const QString& s) const;
    QString AEs(const QString& s) const;
    QString Etiqueta(int g, int r) const { return celdas[g]->Cell(0, r); }

    void ComprobarSaltos(int g, QStringList& l);
    void ComprobarControl(QStringList& l);
    void ComprobarValdef(QStringList& l);
    void ComprobarRef(QStringList& l);

    std::array<TCeldasGrid*, nGridsFlujo> celdas;
    std::array<TParamGrid, nGridsFlujo> params;
    QString sIdioma;
    QList<int> ilIdiomasC, ilIdiomasV;   // the language of each hidden column
    // The owners each loader walked.
    std::vector<TDueno> duenosSalFil, duenosValdef;
    std::vector<int> duenosRegistro;
};
