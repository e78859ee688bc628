#pragma once
// An image list of plain drawings (a coloured ball each), standing for the
// main window's pictures of the answer types in the dialogs.
#include <QObject>

class TImageList;

TImageList* ListaBolasLisas(int nCuantos, QObject* padre);
