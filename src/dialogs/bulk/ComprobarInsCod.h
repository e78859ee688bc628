#pragma once
// The check pass of the variables tool over the grids' cell stores, without a
// widget: the rules of twelve tabs, one report file per failing tab in the
// study folder, one warning per failing tab. It rewrites the codes'
// "Definición" in normal form and their image sizes, rebuilds GridAux and the
// quota lists, and never touches the model.
#include "dialogs/bulk/PestanasInsCod.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class TVariableQue;

// One code of a quota field: its label before the changes, its new label and
// its value.
struct TElemCuotInsCod {
    QString Desant;
    QString desnew;
    QString Valor;
};

// The quota fields met in the codes grid, in order of first appearance, and
// the codes typed for each.
struct TCuotasInsCod {
    QStringList slVarcuotas;
    std::vector<std::vector<TElemCuotInsCod>> ilcuotas;
    void Liberar()
    {
        slVarcuotas.clear();
        ilcuotas.clear();
    }
};

// The registry numbers each tab listed when the dialog was loaded.
using TListadosInsCod = std::array<QSet<int>, nPestanasInsCod>;
TListadosInsCod ListadosInsCod();

// The report files, in the order the pass checks them.
enum TInformeInsCod : int {
    icCodigos, icNombres, icImagenes, icEnlaces, icOcultas, icHabiles, icPermitidos, icPosicion, icMetodos,
    icEstilos, icTarjetas, icTamano, nInformesInsCod
};
const char* FicheroInformeInsCod(int nInforme);
// The warning of a failing tab: text A followed by text B (translated).
QString AvisoInformeInsCod(int nInforme);
// The tabs in the order their warnings are shown.
const std::array<int, nInformesInsCod>& OrdenAvisosInsCod();

using TLineasInsCod = std::array<QStringList, nInformesInsCod>;

// What the pass reads and rewrites: the cell store of each grid tab and GridAux.
struct TRejillasInsCod {
    std::array<TCeldasGrid*, nPestanasInsCod> grids{};
    TCeldasGrid* aux = nullptr;
    // Told each codes-grid row that passes its rules.
    std::function<void(int nFila)> fnProgreso;
};

// The rules alone: the lines of each report. Conditions are typed with the
// operators of sInterfaz. With listados, every quota field the codes tab
// listed is guarded, also one whose rows are all gone.
TLineasInsCod ComprobarRejillasInsCod(const TRejillasInsCod& r, TCuotasInsCod& cuotas, const QString& sInterfaz,
                                      const TListadosInsCod* listados = nullptr);

// The whole pass: the rules, the report files (a failing tab's written
// whole, a clean tab's removed), then the warnings titled sCaption in their
// order. True when no tab has a finding.
bool ComprobarPestanasInsCod(const TRejillasInsCod& r, TCuotasInsCod& cuotas, const QString& sInterfaz,
                             const QString& sCaption, const TListadosInsCod* listados = nullptr);

// The values typed for quota field i match the field's code values, in any
// order (compared exactly after a case-insensitive sort).
bool CodigosCuotaIguales(const TCuotasInsCod& cuotas, int i, const TVariableQue& v);

// The readers of the grid cells: a real in the program-wide number format,
// and an integer (optional sign, digits).
bool LeeRealInsCod(const QString& s, double& d);
bool LeeEnteroInsCod(const QString& s, qlonglong& n);
int EnteroInsCod(const QString& s, int nDefecto);
// The interface texts the cells are compared with, taken once per pass:
// the fixed-position, order and alignment drop-downs, "Sí" and "No".
struct TTextosInsCod {
    TTextosInsCod();
    QStringList fijo, orden, alineacion;
    QString si, no;
    bool SiNo(const QString& s) const { return s == si || s == no; }
};
// The "Fijo" and "Orden" cells as numbers: an empty cell 0, -1 for a text
// the drop-down does not offer.
int FijoDeTextoInsCod(const TTextosInsCod& t, const QString& s);
int OrdenDeTextoInsCod(const TTextosInsCod& t, const QString& s);
// The code image's path: '\' as '/', an absolute path as it is, a relative
// one found in the study folder without letter case; empty when there is no
// such file.
QString RutaImagenInsCod(const QString& sImagen);
// The pixel size of that image; false when it cannot be read.
bool TamanoImagenInsCod(const QString& sImagen, int& nAncho, int& nAlto);
