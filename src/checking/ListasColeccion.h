#pragma once
// The collection lists of one save or flow build: what the study's
// expressions use (filled by AnalizaDependencias), the linked fields, the
// targets of navigation buttons and the fields that use GPS. Each list is
// absent outside its window; the study file and the runtime flow turn the
// lists into sections.
#include "common/JsonUtil.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

struct TListasColeccion {
    // Dependency lists; slCodVars existing marks that a save collects.
    std::unique_ptr<QStringList> slCodVars, slTabAux, slTabAuxVars, slParametros, slParametrosVars, slTablasEnlaz,
        slValorAnt, slEvalSel, slAcumEti, slSeleccionar, slDuplicados, slExisteImei;
    // slCodVars in ASCII upper case, so that adding a name once is not a scan.
    QSet<QString> hCodVars;
    std::unique_ptr<QStringList> slVarEnlazadas;
    std::unique_ptr<QStringList> slDestinosBotones;
    std::unique_ptr<QStringList> slVarsGPS;
    // An expression calls a quota function; only the simulator clears it.
    bool fUsaCuotas = false;
};

extern TListasColeccion gListas;

// Frees every list and clears the flag; tests call it between cases.
void ReiniciarListasColeccion();

// Every dependency list empty, and slVarEnlazadas.
void CreaListasDependencias();
// Frees the dependency lists, slDestinosBotones and slVarEnlazadas.
void LiberaListasDependencias();
bool HayListasDependencias();
void CreaListaVarEnlazadas();
void LiberaListaVarEnlazadas();
void CreaListaDestinosBotones();
void LiberaListaDestinosBotones();
void CreaListaVarsGPS();
void LiberaListaVarsGPS();

// Appends the text unless the list holds it already (ASCII case ignored).
void AnyadeUnaVez(QStringList& sl, const QString& s);
// The same for sl, looked up in gListas.hCodVars when sl is slCodVars.
void AnyadeUnaVezCodVars(QStringList& sl, const QString& s);
// After slCodVars was rewritten as a whole.
void IndexaCodVars();
// While their lists exist: a linked field, a field whose default value uses
// GPS(, each once.
void AnyadeVarEnlazada(const QString& sNombre);
void AnyadeVarGPS(const QString& sNombre);

// Sections built from the lists (empty arrays when a list is absent).
json::array JSONTablasEnlaz();
json::array JSONTabAux();
json::array JSONParam();
json::array JSONValorAnt();
json::array JSONEvalSel();
json::array JSONAcumEti();
json::array JSONDuplicados();
json::array JSONVarsGPS();
json::array JSONVarsNav();
