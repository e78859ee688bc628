#pragma once
// "Definición de componentes cuestionario": the component grid stretched
// over a range of pages, written back as a whole.
#include "dialogs/wizards/FRDefComp.h"

class TFormDefComp2 : public TFormDefComp {
    Q_OBJECT
public:
    explicit TFormDefComp2(QWidget* parent = nullptr);

    int nPagIni = 1;   // the range; set to the whole study at creation
    int nPagFin = 0;
    QPushButton* btnInt;
    QPushButton* btnActualizar;

    void FormShow() override;
    void CargarComponentes() override;
    void btnAplicarClick() override;
    void ACAyudaExecute() override;
    void btnIntClick();
    void btnActualizarClick();
};
