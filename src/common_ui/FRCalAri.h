#pragma once
// The arithmetic calculator: helps write the expression whose value a field
// receives; OK takes only an expression that compiles to a number.
#include "common_ui/AsistenteExpresion.h"

class TformCalAri : public TAsistenteExpresion {
    Q_OBJECT
public:
    // nNumVar: registry number of the field that receives the value, -1 for none.
    TformCalAri(QWidget* formPadre, int nNumVar, const QString& sTexto);

    // A double-click on a code inserts its value definition.
    void listboxCodDblClick();
    void btnAceptarClick() override;
    int NumVarDes() const { return nNumVarDes; }

    TMemoExpresion* MemoExpAri;

protected:
    bool OfreceCampo(int nNum) const override;

private:
    int nNumVarDes;
};
