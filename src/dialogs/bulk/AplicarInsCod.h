#pragma once
// Accept of the variables tool once its check pass has passed: every tab
// written into the current study in the fixed order (codes, quota labels,
// the filter of code conditions, code groups, images, essential, hidden,
// enabled, the flag lists, renames, field properties, ungrouping, code links,
// cards, recalculation and the final sizes). Display-free over the grids'
// cell stores; model objects are fetched again by number after a step that
// may replace them.
#include "dialogs/bulk/ComprobarInsCod.h"

#include <QString>

inline constexpr char kFiltroCondicionesCodigos[] = "Filtro por condiciones en códigos";

struct TEntradaAplicarInsCod {
    std::array<TCeldasGrid*, nPestanasInsCod> grids{};
    std::array<const TDosListas*, nPestanasInsCod> listas{};
    // The fields each tab listed at load; null resets every field the steps name.
    const TListadosInsCod* listados = nullptr;
    QString sInterfaz = QStringLiteral("es");
    int nIdiomas = 13;       // last language column of the codes grid
    int nIdiomasGrup = 6;    // last language column of the code-groups grid
    bool fChkFilCod = false;
};

// The tool without its window: every grid's cell store and two-list tab
// loaded from the current study, with what the check pass and Accept read of
// them (the pointers point into the object itself: it is never copied).
struct TInsCodSinVentana {
    TInsCodSinVentana() = default;
    TInsCodSinVentana(const TInsCodSinVentana&) = delete;
    TInsCodSinVentana& operator=(const TInsCodSinVentana&) = delete;

    std::array<TCeldasGrid, nPestanasInsCod> celdas;
    std::array<TDosListas, nPestanasInsCod> listas;
    TCeldasGrid aux;
    TRejillasInsCod rejillas;
    TEntradaAplicarInsCod entrada;
    TListadosInsCod listados;
    // Loads every tab afresh; conditions shown with the operators of sInterfaz.
    void Cargar(const QString& sInterfaz);
};

// Applies the tabs; the quota lists are used and freed.
void AplicarInsCod(const TEntradaAplicarInsCod& e, TCuotasInsCod& cuotas);

// The quota description with every term sVar=<old label> that is not inside
// a longer name replaced by the new label, all pairs in one pass (so labels
// may be swapped); letter case is ignored.
QString ReemplazaTerminosCuota(const QString& sDescrip, const QString& sVar,
                               const QList<QPair<QString, QString>>& etiquetas);
