#pragma once
// The item-tables tool without a widget: its eleven grids' cell stores and
// two focus lists loaded from the study's item tables, their editing
// parameters, the rename lists, the checks with their eight report files,
// and the apply with the renames and the rebuilt row fields.
#include "dialogs/bulk/HerramientasComunes.h"
#include "platform/OperacionesGrid.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// The tabs, in their order; the focus tab has no grid.
enum : int {
    ptiNombre, ptiTexto, ptiSaltos, ptiFiltros, ptiControl, ptiEsp, ptiExtra, ptiValDef, ptiFoco, ptiTamano,
    ptiCodigos, ptiImpres, nPestanasTabItem
};

struct TRejillasTabItem {
    std::array<TCeldasGrid*, nPestanasTabItem> grids{};   // null at ptiFoco
    TItemsLista* ListVarSinFoco = nullptr;   // "Variables con foco activado"
    TItemsLista* ListVarConfoco = nullptr;   // "Variables con foco desactivado"
    TCeldasGrid& G(int p) const { return *grids[size_t(p)]; }
};

// 5 and 10, plus one per other language of the study.
struct TIdiomasTabItem {
    int nIdiomas = 5;
    int nIdiomasImp = 10;
};

// The frame of a grid (columns, fixed cells, headers), before loading.
void PrepararRejillaTabItem(int nPestana, TCeldasGrid& c);
TParamGrid ParamRejillaTabItem(int nPestana);
// The "Fijo" and "Acción" texts.
QStringList TextosFijoTabItem();
QStringList TextosAccionTabItem();   // "Advertir", "No admitir", "Envío de e-mail"

// Fills the grids and the focus lists from the item tables in the current
// editing language; conditions shown with the operators of sInterfaz.
TIdiomasTabItem CargarTablas(const TRejillasTabItem& r, const QString& sInterfaz);

// The lists Accept builds from the "Nombre" grid before the checks: the
// fields' old and new names (code fields included where they exist), the
// names after the renames of the tables with a Normal subtable and, per such
// table, "0" (single table) or its Normal subtables' names joined with ";",
// with the table and subtable indices they stand for.
struct TRenombresTabItem {
    QStringList nuevos, viejos;
    QStringList tablas, subtablas;
    QList<int> nTabla;                 // per entry of tablas
    QList<QList<int>> nSubtablas;      // per entry of tablas, parallel to its names
    int nRenombres = 0;                // rows that rename something
    // The entry of the table a code row names: by its new name, else by the name
    // it had before the renames; -1 when there is none.
    int Entrada(const QString& sTabla) const;
    // The table and subtable a code row names (new or former names); false when
    // there is none.
    bool Resuelve(const QString& sTabla, const QString& sSubtabla, int& i, int& j) const;
};
TRenombresTabItem ListasRenombres(const TCeldasGrid& nombre);

// Report lines of checks 1 to 7 (in the order of their files) and of the
// codes. Condition and value cells are rewritten as the checks normalise them.
using TLineasTabItem = std::array<QStringList, 7>;
using TProgresoTabItem = std::function<void(int nPestana, int nFila)>;
TLineasTabItem LineasTablas(const TRejillasTabItem& r, const TRenombresTabItem& ren, const QString& sInterfaz,
                            const TProgresoTabItem& fnProgreso = {});
QStringList LineasCodigos(const TCeldasGrid& c, const TRenombresTabItem& ren);

// The checks with their report files in the study folder and their warnings
// titled sCaption; true when the grids may be applied.
bool ComprobarTablas(const TRejillasTabItem& r, const TRenombresTabItem& ren, const QString& sInterfaz,
                     const QString& sCaption, const TProgresoTabItem& fnProgreso = {});
bool ComprobarCodigos(const TCeldasGrid& c, const TRenombresTabItem& ren, const QString& sCaption);

// Writes the checked grids into the item tables, renames, rebuilds the row
// fields and sets the sizes; the study is marked modified. The other
// languages' columns follow the study's languages as the load laid them.
void AplicarTablas(const TRejillasTabItem& r, const TRenombresTabItem& ren, const QString& sInterfaz);
// The rebuild of every table's row fields from its table-level logic and
// codes (tables on macro pages and tables without their question passed over).
void ReconstruyeCamposTablas();
