#pragma once
// "IA peticiones con prompt": the prompt jobs of the AI generation service.
#include "io/FRIAPeticiones.h"

class TformIAPetPrompt : public TformIAPeticiones {
    Q_OBJECT
public:
    explicit TformIAPetPrompt(QWidget* padre = nullptr);
    QPushButton* btnPrompt;
};
