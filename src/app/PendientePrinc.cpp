// Stand-ins for the main window's study commands and for the simulator's
// runs until their own code exists: the few steps the start-up relies on,
// otherwise the pending-command information.
#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/FRSimula.h"
#include "app/GlobalesApp.h"
#include "common/Config.h"
#include "common/Mensajes.h"
#include "common_ui/RegistroDialogos.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/VariablesSistema.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

void TFormPrinc::OpcionesSistema()
{
    QApplication::processEvents();
    QVariantMap p;
    p[QStringLiteral("fGrupoImportacion")] =
        gApp.ConexSulvane && !gApp.ConexSulvane->pld_prompt_api.isEmpty() && !gApp.ConexSulvane->pld_fic_api.isEmpty();
    AbrirDialogo(QStringLiteral("TFormValPref"), this, p);
    RecargarOpciones(p);
}
