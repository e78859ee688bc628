#pragma once
// "Asistente de diseño de campos": one answer field (name, extra text, type,
// codes) registered when the dialog opens; the opener places it after OK.
// Closing without Aceptar removes it again.
#include "dialogs/wizards/CreacionAsistente.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class TPngBitBtn;
class TVariableQue;

class TFormAsisVar : public QDialog {
    Q_OBJECT
public:
    // nPaso and nTipo are kept; they decide nothing.
    TFormAsisVar(QWidget* padre, int nPaso, int nTipo);
    ~TFormAsisVar() override;

    QWidget* PanelAsis2;
    QLineEdit* EditNomVar1;
    QLineEdit* EditTexExt;
    QGroupBox* RadioTipVar;
    QButtonGroup* TiposVar;   // the items of RadioTipVar: item i is type i + 1
    TPngBitBtn* btnCod;
    TPngBitBtn* btnTerm;
    TPngBitBtn* btnCancel;
    TPngBitBtn* btnAyuda;

    int nPaso = 0, nTipo = 0;
    int nNumVarAnt = 0;   // the registry count before the field was added
    // The field being created (fetched by its registry number); null when none.
    TVariableQue* Variable() const;
    int NumVariable() const { return nVar; }

    void btnCodClick();
    void btnTermClick();
    void reject() override;

private:
    TCreacionAsistente creacion;
    int nVar = -1;
};
