#pragma once
// Every dialog family registered with its real openers for one test; the
// classes registered here lose their opener again at the end.
#include "app/Arranque.h"
#include "common_ui/RegistroDialogos.h"

#include <QStringList>

struct TFamiliasDialogos {
    TFamiliasDialogos() : slAntes(DialogosRegistrados()) { RegistrarFamiliasDialogos(true); }
    ~TFamiliasDialogos()
    {
        ReiniciarAbridores();
        for (const QString& c : DialogosRegistrados())
            if (!slAntes.contains(c)) RegistrarDialogo(c, {});
    }
    TFamiliasDialogos(const TFamiliasDialogos&) = delete;
    TFamiliasDialogos& operator=(const TFamiliasDialogos&) = delete;
    QStringList slAntes;
};
