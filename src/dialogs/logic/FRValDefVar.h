#pragma once
// "Valores por defecto": the value–condition pairs of a field, video, sound
// or image, the values that differ per language carried in hidden columns;
// OK writes the rows to every owner given.
#include "common/TIntegerList.h"
#include "dialogs/logic/FRListaLogica.h"

class QCheckBox;
class TValDefQue;

class TFormValDefVar : public TFormListaLogica {
    Q_OBJECT
public:
    // Tipo "var", "vid", "son" or "img".
    TFormValDefVar(QWidget* formPadre, const QList<int>& ilVar, bool fExprAri, const QString& Tipo);
    // Runs the dialog; fAcep: it closed with OK (and every owner was written).
    static int Create(QWidget* formPadre, const QList<int>& ilVar, bool& fAcep, bool fExprAri, const QString& Tipo);

    // The default values of an owner of the kind; null when it does not exist.
    static TListaPropia<TValDefQue>* ValoresDe(int nNum, const QString& sTipo);

    bool Cargar();
    void Escribir();
    void btnRefClick();

    QPushButton* btnRef = nullptr;
    QCheckBox* ChkRecal = nullptr;
    int nNumVar = -1;
    bool SoyExprAri = false;
    QString sTipo;
    int nIdiomas = 2;

protected:
    bool ComprobarFila(int r) override;

private:
    bool Variable() const { return sTipo == QLatin1String("var"); }
};
