#pragma once
// A page (screen) of the questionnaire: its questions in order.
#include "model/TPregunta.h"
#include "model/TVisualComp.h"

class TPagina : public TVisualComp {
public:
    // The page number is not kept (nPagina stays 0); the font stays empty.
    explicit TPagina(int nPag = 0);

    int nPagina = 0;
    int nGeneraPag = 0;
    int nIdMacro = -1;
    int nEjeMacro = -1;
    int nOrientacion = -1;
    bool fMacro = false;
    TListaPropia<TPregunta> ListPreg;
    QString sEntidad;

    // The node; fEsMacro goes to every question.
    using TVisualComp::Cargar;
    using TVisualComp::Guardar;
    void Guardar(json::object& Nodo, bool fEsMacro);
    // "nom", "idmacro" and "ejemacro" are left to the caller.
    void Cargar(const json::object& Nodo, QStringList& slVarOri, QStringList& slVar, QStringList& slVarDes,
                bool fEsMacro);
    // Appends the page's component tree to the array Nodo.
    void GuardarArbolFlujo(json::array& Nodo);
};
