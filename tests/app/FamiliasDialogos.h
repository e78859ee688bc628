#pragma once
// Every dialog family registered with its real openers for one test; the
// classes registered here lose their opener again at the end.
#include "app/Arranque.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Componentes.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"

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

// A new study with one question and one numeric field, EDAD; its number.
inline int EstudioDeUnCampo(const QString& sCodigo)
{
    NuevoEstudio(sCodigo);
    NuevaPregunta(1, QStringLiteral("P1"));
    DameEstudio()->nPre = 1;
    const int nVar = NuevaVariable(QStringLiteral("EDAD"), tvNumMet, true);
    AnyadeVariablePreg(1, 1, nVar);
    return nVar;
}
