/*
 * Builds an image from its member defaults, ignoring the question passed.
 */
#include "model/TImagen.h"

TImagen::TImagen(TPregunta*) {}
