#pragma once
// An image list of nCuantos plain drawings (a coloured ball each), standing
// for the main window's pictures in the dialogs.
#include <QObject>

class TImageList;

TImageList* ListaBolasLisas(int nCuantos, QObject* padre);
