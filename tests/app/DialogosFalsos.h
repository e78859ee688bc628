#pragma once
// Fake dialogs by class name: each opens by recording its class and what the
// caller set, then answers OK or Cancel; they are unregistered at the end.
#include "common_ui/RegistroDialogos.h"

#include <QStringList>
#include <QVariantMap>
#include <functional>

struct TDialogosFalsos {
    explicit TDialogosFalsos(const QStringList& slClases, int nRespuesta = QDialog::Rejected)
        : clases(slClases), nRespuesta(nRespuesta)
    {
        for (const QString& c : clases)
            RegistrarDialogo(c, [this, c](QWidget*, QVariantMap& p) {
                abiertos.append(c);
                recibidos.append(p);
                if (alAbrir) alAbrir(c, p);
                return this->nRespuesta;
            });
    }
    ~TDialogosFalsos()
    {
        for (const QString& c : clases) RegistrarDialogo(c, {});
        ReiniciarAbridores();
    }
    QStringList clases;
    int nRespuesta;
    QStringList abiertos;
    QList<QVariantMap> recibidos;
    // Runs while the dialog is "open" (writes back, records the state).
    std::function<void(const QString&, QVariantMap&)> alAbrir;
};
