#pragma once
// A start-up study with item tables placed on pages the way the editor
// builds them: one block question per table, a field per row and subtable.
#include "../../editing/EntornoEdicion.h"
#include "common/FormatoRegional.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/itemtables/EstadoCuadro.h"
#include "editing/FlujosModulos.h"
#include "model/RegistrosMenores.h"
#include "model/TTablaItems.h"
#include "editing/RegistroVariables.h"

#include <QStringList>

class EntornoCuadro : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        EstablecerFormatoRegional(FormatoRegionalConDecimal(QLatin1Char(',')));
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        gEnlacesApp.ComandoPendiente = [this](const QString& s) { pendientes << s; };
        gEnlacesApp.IdiomaInterfaz = [this] { return sInterfaz; };
        EstablecerDialogoPendiente([this](const QString& s) { pendientes << s; });
    }
    void TearDown() override
    {
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        EstablecerFormatoRegional(FormatoRegionalDelSistema());
        EntornoEdicion::TearDown();
    }

    // Languages of the study besides 1.
    void Idiomas(const QList<int>& otros)
    {
        for (int n : otros) {
            auto i = std::make_unique<TIdiomas>();
            i->nIdioma = n;
            Est().ListIdiomas.Add(std::move(i));
        }
    }

    // Table sNombre with subtables slSubs (one: nameless fields T_r), nFilas
    // rows "fila r", in a new block question on page nPag.
    TTablaitems* Tabla(const QString& sNombre, const QStringList& slSubs, int nFilas, int nPag = 1)
    {
        TTablaitems* t = NuevaTablaItems();
        t->sNomTabla = sNombre;
        for (const QString& s : slSubs) {
            t->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
            t->ilSubtablas.Last()->sNombre = s;
        }
        NuevaPregunta(nPag, QStringLiteral("P_") + sNombre);
        const int nPreg = NumPreguntas(nPag);
        TPregunta* q = DamePregunta(nPag, nPreg);
        q->Bloque = 1;
        q->nTitems = t->nTablaitems;
        for (int r = 1; r <= nFilas; ++r) {
            NuevoTextoTI(t, QStringLiteral("fila %1").arg(r), QString(), QString(), 1, 0, false, 0, false);
            for (const QString& s : slSubs) {
                const QString sCampo = NombreCampoFila(sNombre, s, int(slSubs.size()), r);
                const int n = NuevaVariable(sCampo, tvCatNom, true);
                DameVariable(n)->nCuadro = t->nTablaitems;
                DameVariable(n)->nGenerador = 100 * t->nTablaitems + r;
                AnyadeVariablePreg(nPag, nPreg, n);
            }
        }
        return t;
    }

    QStringList pendientes;
    QString sInterfaz = QStringLiteral("es");
};
