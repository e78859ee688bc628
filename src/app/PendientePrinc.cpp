// Stand-ins for the main window's study commands and for the simulator's
// runs until their own code exists: the few steps the start-up relies on,
// otherwise the pending-command information.
#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/FRSimula.h"
#include "app/GlobalesApp.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "editing/EstudioActual.h"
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

void TFormPrinc::ConvertirKRX(const QString&) { ComandoPendiente(Tr("Abrir")); }

void TFormPrinc::CargarEstilos() {}

void TFormPrinc::OpcionesSistema() { ComandoPendiente(Tr("Opciones de sistema")); }

void TFormPrinc::btnEstilosVarClick() { ComandoPendiente(Tr("Estilos")); }
void TFormPrinc::btnEstilosClick() { ComandoPendiente(Tr("Estilos")); }

void TFormSimula::VisualizarDatos(const QString&) { ComandoPendiente(Tr("Visualizar datos")); }
