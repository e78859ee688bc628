#pragma once
// The question-group and flow-design dialogs, opened by class name.
#include <QObject>

class TImageList;

void RegistrarDialogosGrupos();

// An image list of nCuantos plain drawings (a coloured ball each), standing
// for the main window's pictures in these dialogs.
TImageList* ListaBolasLisas(int nCuantos, QObject* padre);
