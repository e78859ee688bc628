#include "TImagen.h"

TImagen::TImagen(TPregunta*) {}
