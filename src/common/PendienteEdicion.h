#pragma once
// Operations of the study editing layer and the model that the text helpers
// call. Common code cannot link the layers above it, so those layers install
// the real operations here at start-up; until then each answers as for an
// empty study. Tests install their own.
#include <QString>
#include <functional>

class TTexto;

struct TServiciosEdicion {
    std::function<int(const QString& sNombre)> BuscaVariable;
    std::function<int(const QString& sNombre, QString& sTipo, int nNum)> BuscaOtroElemento;
    std::function<int(const QString& sNombre)> BuscaTablaItems;
    std::function<int(const QString& sNombre)> BuscaTablaItemsNomSub;
    std::function<bool(const QString& sNombre)> EsNombreValido;
    std::function<bool(const QString& sNombre)> EsPalabraReservada;
    std::function<QString(int nVar, int nCod)> DameTextoCodigo;
    std::function<int()> NumListPreg;
    std::function<int()> NumGrupListPreg;
    // Name of the answer field with that registry number (DameVariable); false when none.
    std::function<bool(int nNumVar, QString& sNombre)> DameNombreVariable;
    std::function<QString(int nIndice)> DameNombreListPreg;       // 1-based, as DameListPreg
    std::function<QString(int nIndice)> DameNombreGrupListPreg;   // 1-based, as DameGrupListPreg
    // Size of the study style whose id is the component's style number; 0 when none.
    std::function<int(const TTexto* pTexto)> DameTamanoEstiloTexto;
    // TTexto.GuardaTexto in the current editing language.
    std::function<void(TTexto* pTexto, const QString& sTexto)> GuardaTextoEdicion;
};

TServiciosEdicion& ServiciosEdicion();
// Back to the stand-ins of an empty study.
void ReiniciarServiciosEdicion();
