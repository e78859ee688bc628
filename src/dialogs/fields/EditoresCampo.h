#pragma once
// What the field properties dialogs (TFormPropsVar, TFormPropsSemiabierta,
// TFormPropsVarHTML5) share: their control builders, the editors they open
// for one field and the parts of their backup copy of a field.
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TPngBitBtn;
class TVariableQue;

namespace ControlesCampo {
QPushButton* Boton(const QString& sCaption, const char* sNombre, QWidget* padre);
// A button whose mark (tag 1 or 2) tells whether its editor holds entries.
TPngBitBtn* BotonMarca(const QString& sCaption, const char* sNombre, QWidget* padre);
QCheckBox* Casilla(const QString& sCaption, const char* sNombre, QWidget* padre);
QLabel* Etiqueta(const QString& sCaption, const char* sNombre, QWidget* padre);
// A name edit's typed text s shown in capitals, the cursor where it was.
void EnMayusculas(QLineEdit* e, const QString& s);
}   // namespace ControlesCampo

// The editors of the field nVar (its registry number). Each gives back the
// mark of its button: 1 when the field holds entries of that kind afterwards,
// 2 when not; 0 when the field is gone or the editor was not accepted.
int EditarSaltosCampo(QWidget* padre, int nVar);
int EditarFiltrosCampo(QWidget* padre, int nVar);
int EditarControlesCampo(QWidget* padre, int nVar);
int EditarValDefCampo(QWidget* padre, int nVar, bool fExprAri);
int EditarTextosAuxCampo(QWidget* padre, int nVar);
int EditarRotacionCampo(QWidget* padre, int nVar);
// The codes editor: true when it was accepted.
bool EditarCodigosCampo(QWidget* padre, int nVar);
// The hide and enable conditions, sCondicion taking the new one: the mark of
// the condition after an accepted dialog, 0 when it was cancelled.
int EditarCondicionOcultar(QWidget* padre, QString& sCondicion);
int EditarCondicionHabilitar(QWidget* padre, QString& sCondicion, int nNumVar);

// The backup copy: the copy's texts in nIdioma (unless !fTextos), conditions,
// help and every list emptied (a shared code list keeps its object); then the
// rotations copied from o.
void VaciaCopiaCampo(TVariableQue& d, int nIdioma, bool fTextos = true);
void CopiaRotacionesCampo(const TVariableQue& o, TVariableQue& d);
