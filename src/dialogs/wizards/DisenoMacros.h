#pragma once
// The execution design of the macros over the current study, without
// widgets: the nodes of the design in order, the default design and the
// stored one, the checks, the run, the restore and the value grids' cells.
#include "common/TIntegerList.h"
#include "model/TMacros.h"

#include <QString>
#include <QStringList>

class TCeldasGrid;

// One node of the design: a plain page (nTipo 0, nGenEje its generator id)
// or an execution of a macro (nTipo 1, nGenEje its number). A namespace of
// its own keeps it apart from the study tree's node record of the same name.
namespace ejemacros {
class TInfoNodo {
public:
    int nTipo = 0;
    QString sNomMacro;
    int nGenEje = -1;
    TListaPropia<TIdentifMac> ilValIdenti;
    QString sTexto;   // what the tree shows
};
}   // namespace ejemacros

using TDisenoMacros = TListaPropia<ejemacros::TInfoNodo>;

QString TextoEjecucion(const QString& sMacro, int n);
void CopiaValores(const TListaPropia<TIdentifMac>& de, TListaPropia<TIdentifMac>& a);

// The highest execution number of the macro in the design plus one.
int SiguienteEjecucion(const TDisenoMacros& d, const QString& sNomMacro);
// A new execution of the macro right after node nSel; its index, -1 when
// nSel is no node or the macro is unknown.
int AnadeEjecucion(TDisenoMacros& d, int nSel, const QString& sNomMacro);
// Node nSel goes when it is an execution.
bool QuitaEjecucion(TDisenoMacros& d, int nSel);
// The drop of a drag: only executions move, right after the node dropped on.
bool PuedeArrastrar(const TDisenoMacros& d, int nDrag);
int MueveEjecucion(TDisenoMacros& d, int nDrag, int nSobre);
// Scrolling while dragging: -1 up, 1 down, 0 none.
int DesplazaArrastre(int y, int nAlto, bool fArribaPrimero, bool fArribaUltimo);
// The last node whose text is the name; -1 when none.
int BuscaNodoPantalla(const TDisenoMacros& d, const QString& sNombre);

// The default design from the pages; true when an execution was added.
// pnUltima: the node of the last execution added (-1 when none).
bool DisenoPorDefecto(TDisenoMacros& d, int* pnUltima = nullptr);
// The stored order as nodes; entries that give no node leave the order.
void DisenoGuardado(TDisenoMacros& d);
// The design on opening: the default one (stored at once when it has an
// execution) when the order is empty or fLimpiar, else the stored one.
// pnUltima as in DisenoPorDefecto; -1 for the stored design.
void ConstruyeDiseno(TDisenoMacros& d, bool fLimpiar, int* pnUltima = nullptr);
void GuardaDiseno(const TDisenoMacros& d);

// Every execution has identifier value objects.
bool CompruebaValores(const TDisenoMacros& d);
// No two executions follow each other.
bool CompruebaContiguas(const TDisenoMacros& d);

struct TResultadoEjecucion {
    bool fHayEjecuciones = false;
    int nTotal = 0;                 // pages generated
    QStringList slSinPagina;        // executions whose place page is gone
};
// The run after its checks: old runs deleted, templates kept, every
// execution with values pasted behind its place page, coding groups for the
// copies. The messages of the run are shown here; the refresh is the caller's.
TResultadoEjecucion EjecutaDiseno(const TDisenoMacros& d);
// The coding-group step of a run over the copies.
void GruposCodificacionCopias();
bool HayMacroEjecutada();
// Every run macro back to its templates.
void RestauraMacros();
// Renumbering, the whole-study check and the main window's refresh.
void RefrescaDiseno();

// "Editar valores": the node's values into the grid and back.
void ValoresAGrid(TMacroQue& m, const ejemacros::TInfoNodo& n, TCeldasGrid& c);
void GridAValores(TMacroQue& m, ejemacros::TInfoNodo& n, const TCeldasGrid& c);
// "Definir por rejilla": every execution as blocks of rows, the notes of the
// identifier columns (column, row, name), and back.
struct TNotaCelda {
    int nCol, nFila;
    QString sTexto;
};
void DisenoAGrid(const TDisenoMacros& d, TCeldasGrid& c, QStringList& slNomMacros, QStringList& slNomPantallas,
                 QList<TNotaCelda>& notas);
void GridADiseno(TDisenoMacros& d, const TCeldasGrid& c);
