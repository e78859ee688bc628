#pragma once
// Controls shared by the answer-field and semi-open assistants.
#include <QString>
#include <QStringList>

class QButtonGroup;
class QDialog;
class QGroupBox;
class QLineEdit;
class QWidget;
class TPngBitBtn;

// A line edit whose typing is turned to upper case.
QLineEdit* EditMayusculas(QWidget* padre, const char* sNombre);
// A titled radio group, items laid out in nColumnas columns, the first checked.
QGroupBox* GrupoRadios(QWidget* padre, const char* sNombre, const QString& sTitulo, const QStringList& items,
                       int nColumnas, QButtonGroup*& grupo);
// The checked item of the group; -1 when none.
int IndiceRadio(const QButtonGroup* grupo);
void MarcaRadio(QButtonGroup* grupo, int nIndice);
// A picture button with its caption, no default button.
TPngBitBtn* BotonAsistente(QWidget* padre, const char* sNombre, const QString& sCaption);
// The help button of the bottom bar, also F1 (the action "ACAyuda").
TPngBitBtn* BotonAyudaAsistente(QDialog* dlg, int nTema);
// Runs the codes editor on the registered field nVar; true when it was accepted.
bool EditaCodigosAsistente(QWidget* padre, int nVar);
