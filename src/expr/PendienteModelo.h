#pragma once
// Stand-ins for what the code object and the data callbacks need from the study
// model and the editing layer until expr links them: the study's record
// activation list. The answer types come from the model.
#include "../model/Tipos.h"

class TEstudioQue;
class TIntegerList;

// DameEstudio()->ListaAct: one entry per record, 1 = active. None for now.
TIntegerList* DameListaActEstudio();
