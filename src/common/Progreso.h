#pragma once
// Progress of long operations and the load-warnings list, for code that has no
// widgets. The program installs the progress window and the warnings dialog;
// without them (tests, tools) the calls do nothing.
#include <QString>
#include <QStringList>

class TIndicadorProgreso {
public:
    virtual ~TIndicadorProgreso() = default;
    virtual void Mostrar(const QString& sTit, int nMax) = 0;
    virtual void Inc() = 0;
    virtual void Dec() = 0;
    virtual void ActivarMen(const QString& sMen) = 0;
    virtual void Men(const QString& sMen) = 0;
    virtual void Actualizar(const QString& sTit, int nMax) = 0;
    virtual void Cerrar() = 0;
};

// Takes no ownership; nullptr restores the silent default.
void EstablecerIndicadorProgreso(TIndicadorProgreso* p);

void ProgresoMostrar(const QString& sTit, int nMax);
void ProgresoInc();
void ProgresoDec();
void ProgresoActivarMen(const QString& sMen);
void ProgresoMen(const QString& sMen);
// The waiting label's text as last set (empty once the window closes).
QString ProgresoTextoMen();
void ProgresoActualizar(const QString& sTit, int nMax);
void ProgresoCerrar();

// The warnings dialog "Avisos y errores en la carga del cuestionario".
using TMostrarAvisosCarga = void (*)(const QStringList& slLineas);
void EstablecerMostrarAvisosCarga(TMostrarAvisosCarga f);
void MostrarAvisosCarga(const QStringList& slLineas);
