#pragma once
// The parts the capture and slider option dialogs share: the resolution list
// whose last entry shows the custom width and height, and the bottom row
// "?", "&Aceptar", "&Cancelar".
#include <QString>
#include <QStringList>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Rows 0 and 1 of g: the label and the list of the entries, then the width,
// "X" and the height, digits only.
void ConstruyeResolucion(QWidget* padre, QGridLayout* g, const QString& sEtiqueta, const QStringList& entradas,
                         QComboBox*& combo, QLineEdit*& ancho, QLabel*& x, QLineEdit*& alto);
// The custom size edits are shown only while the last entry is chosen.
bool EsResolucionPersonalizada(const QComboBox* combo);
void MuestraResolucionPersonalizada(const QComboBox* combo, QWidget* ancho, QWidget* x, QWidget* alto);
// The custom size; false, after the warning under sTitulo, when either is
// not an integer.
bool LeeResolucionPersonalizada(const QLineEdit* ancho, const QLineEdit* alto, const QString& sTitulo, int& nX, int& nY);
QHBoxLayout* FilaAyudaAceptar(QWidget* padre, QPushButton*& btnAyuda, QPushButton*& btnAceptar, QPushButton*& btnCancelar);
