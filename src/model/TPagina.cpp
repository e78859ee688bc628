#include "model/TPagina.h"

// A page has no font: the new-page operation gives it the study's.
TPagina::TPagina(int) {}
