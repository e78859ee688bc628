#include "TVideo.h"

TVideo::TVideo(TPregunta*) {}
