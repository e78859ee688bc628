#pragma once
// The questionnaire properties window; here its CSS editor browser.
#include <QDialog>

class TNavegador;

class TFormPropsPelda : public QDialog {
    Q_OBJECT
public:
    explicit TFormPropsPelda(QWidget* parent = nullptr);
    ~TFormPropsPelda() override;

    TNavegador* editorcss;
    bool FDevToolLoaded = false;
};
