#pragma once
// Planted fault: a common header reaching up into the model.
#include "model/Estudio.h"

struct TTexto {};
