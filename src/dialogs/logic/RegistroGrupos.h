#pragma once
// The question-group and flow-design dialogs, opened by class name.
#include "common_ui/BolasLisas.h"

#include <QObject>
#include <QStyle>
#include <functional>

class QDialog;
class QHBoxLayout;
class QPushButton;
class TImageList;
class TPngBitBtn;

void RegistrarDialogosGrupos();


// A small picture button with its hint.
TPngBitBtn* BotonIcono(QWidget* padre, const char* sNombre, const QString& sHint, QStyle::StandardPixmap icono);
// The bottom bar: help at the left (also F1, the action "ACAyuda"), "&Salir"
// at the right.
QHBoxLayout* BarraAyudaSalir(QDialog* dlg, TPngBitBtn*& btnAyuda, QPushButton*& btnSalir, std::function<void()> ayuda);
