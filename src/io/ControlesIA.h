#pragma once
// The bottom row of the AI dialogs: two named buttons at the right, neither
// of them the default one.
class QHBoxLayout;
class QPushButton;
class QWidget;

QHBoxLayout* PieBotonesIA(QWidget* padre, QPushButton*& btnAceptar, const char* sAceptar, QPushButton*& btnCancel);
