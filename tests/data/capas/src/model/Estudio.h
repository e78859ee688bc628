/*
 * Defines a study that holds its title by value.
 */
#pragma once
#include "common/Texto.h"

struct TEstudio { TTexto titulo; };
