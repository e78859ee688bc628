#pragma once
// "IA Importar documentos": the document jobs of the AI generation service,
// with the hidden revision request.
#include "io/FRIAPeticiones.h"

class TformIAPetImport : public TformIAPeticiones {
    Q_OBJECT
public:
    explicit TformIAPetImport(QWidget* padre = nullptr);
    void btnCorregirClick();
    QPushButton* btnImport;
    QPushButton* btnCorregir;

protected:
    void SeleccionAdicional(int r) override;
};
