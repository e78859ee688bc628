#pragma once
// The build of a questionnaire structure from the grids of the structure
// import: pages, panels, texts, fields, item tables, codes, jumps and filters.
#include "io/EncuestaJSON.h"

#include <functional>

struct TOpcionesEstructura {
    bool fTextosAux = false;        // "Textos auxiliares de variable"
    bool fEntrarEnPregunta = true;  // "Sentido de los filtros": "Entrar en la pregunta"
    bool fNoAutoAjustar = true;     // "No auto-ajustar (es plantilla CSS)"
};

// What the build needs of the main window; empty members do nothing.
struct TEnlacesEstructura {
    std::function<void()> RenumerarVar, CrearArbol, CargarListaIdiomas;
    std::function<void()> AutoPosicionar;            // one automatic layout run
    std::function<void(const QString&)> Progreso;    // the second label
};

// The owner of a filter or jump: a registry number ("var") or an item table
// number ("tab").
struct TDuenyoLogica {
    int nNum = -1;
    QString sTipo;
};

bool EsRechazar(const QString& sDestino);

// Presses "&Aceptar": false when a check stopped it before the study changed.
// slErrores receives the report of the rows it rejected.
bool ConstruyeEstructura(TRejillasEstructura& r, const TOpcionesEstructura& op, QStringList& slErrores,
                         const TEnlacesEstructura& enlaces = {});

// The conditions of a "FILTRO" or "SALTO" cell resolved against the filters or
// jumps grid; each gives one filter or jump of the owner.
void CreaFiltros(const TCeldasGrid& filtros, const QString& sCelda, const TDuenyoLogica& d, bool fEntrarEnPregunta);
void CreaSaltos(const TCeldasGrid& saltos, const QString& sCelda, const TDuenyoLogica& d);
