#pragma once
// Dialogs of other families and the file chooser scripted for one test; the
// registered openers and the Qt file dialog come back at its end.
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"

#include <QVariantMap>
#include <functional>

struct TGuion {
    ~TGuion()
    {
        ReiniciarAbridores();
        EstablecerSelectorArchivos({});
    }
    void Abridor(const char* sClase, std::function<int(QVariantMap&)> f)
    {
        EstablecerAbridor(QString::fromLatin1(sClase), [f](QWidget*, QVariantMap& p) { return f(p); });
    }
    // Every file dialog answers this path; an empty one is a cancel.
    void Fichero(const QString& s)
    {
        EstablecerSelectorArchivos([s](const TPeticionArchivo&) {
            TRespuestaArchivo r;
            r.fCancelado = s.isEmpty();
            r.sRuta = s;
            r.nIndice = 1;
            return r;
        });
    }
};
