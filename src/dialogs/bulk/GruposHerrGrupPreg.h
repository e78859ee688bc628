#pragma once
// The question groups and lists of groups of the question groups tool,
// without any widget: their two grids, the check of Accept, the rebuild of
// the study's groups from the grids, and the copy taken at opening that a
// close without OK puts back.
#include "platform/OperacionesGrid.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TGrupListPreg;
class TListPreg;

// Groups grid: 0 the row's number, then these.
enum : int { cgNombre = 1, cgInicial = 2, cgFinal = 3, cgMetodo = 4, cgNumPreg = 5, cgNumFijas = 6, nColumnasGrupo = 7 };
// Lists grid: 0 the row's number, then these.
enum : int { clNombre = 1, clInicial = 2, clFinal = 3, clMetodo = 4, clNumPreg = 5, nColumnasLista = 6 };

// The drop-down's items, in this order: "Aleatorio", "Rotatorio".
QStringList ItemsMetodoGrupo();

enum class TRejillaGrupos { Grupos, Listas, Flujos };
// A grid's editing; sCombo names the drop-down of the groups and lists grids.
TParamGrid ParamRejillaGrupos(TRejillaGrupos t, const QString& sCombo = QString());

// Headers, one row per group (per list), the trailing row.
void CargarGrupos(TCeldasGrid& grupos, TCeldasGrid& listas);

// The check of both grids: the line message of the first problem, or empty.
QString ErrorGrupos(const TCeldasGrid& grupos, const TCeldasGrid& listas);

// Design-order position of the question that holds the component; -1 when
// there is no such component or it sits on no question.
int PosicionComponente(const QString& sNombre);

// Every list of groups, then every question group, deleted.
void BorrarGrupos();
// The groups, then the lists, built from the rows whose columns are all
// filled. False after a warning titled sCaption: a repeated name,
// overlapping ranges, lists over groups that are not contiguous or that the
// groups grid no longer holds.
bool CrearGrupos(const TCeldasGrid& grupos, const TCeldasGrid& listas, const QString& sCaption);

// The study's groups and lists with all they hold (rotations included), the
// questions' links to them and the fields' group numbers.
class TCopiaGrupos {
public:
    TCopiaGrupos();
    ~TCopiaGrupos();
    TCopiaGrupos(const TCopiaGrupos&) = delete;
    TCopiaGrupos& operator=(const TCopiaGrupos&) = delete;
    void Tomar();
    // The study's groups and lists replaced by the copy.
    void Restaurar();

private:
    std::vector<std::unique_ptr<TListPreg>> grupos;
    std::vector<std::unique_ptr<TGrupListPreg>> listas;
    std::vector<std::pair<int, QString>> preguntas;   // by design order
    std::vector<int> ngrupos;                         // by registry number
    bool fModificado = false;
};
