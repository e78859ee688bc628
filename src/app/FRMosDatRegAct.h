#pragma once
// The data recorded so far in the running simulated interview, one row per
// field of the registry, with the codes or their texts.
#include "common/JsonUtil.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class TAdvStringGrid;

class TFormMosDatRegAct : public QDialog {
    Q_OBJECT
public:
    explicit TFormMosDatRegAct(QWidget* parent = nullptr);

    TAdvStringGrid* GridDatos;
    QLineEdit* eiravariable;
    QPushButton *btnArriba, *btnAbajo, *btnCod, *btnAyuda, *BitBtn1;
    json::array JsonDoc;   // the "valores" being shown, indexed by registry number
    bool fCod = true;      // codes shown as their texts

    void FormShow();
    void btnCodClick();
    void eiravariableChange();
    void btnAbajoClick();
    void btnArribaClick();
    void btnAyudaClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Buscar(int nDesde, int nPaso);
};
