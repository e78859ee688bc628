/*
 * Builds a video from its declared defaults; the question passed is ignored.
 */
#include "model/TVideo.h"

TVideo::TVideo(TPregunta*) {}
