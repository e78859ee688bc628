/*
 * Fixes the shared job list to prompt jobs and names its start button btnPrompt.
 */
#include "io/FRIAPetPrompt.h"

#include <QPushButton>

TformIAPetPrompt::TformIAPetPrompt(QWidget* padre) : TformIAPeticiones(padre, true), btnPrompt(btnNuevo) {}
