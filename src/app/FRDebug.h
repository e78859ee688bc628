#pragma once
// A window showing the developer tools of one embedded browser.
#include <QWidget>

class TNavegador;

class TFormDebug : public QWidget {
    Q_OBJECT
public:
    explicit TFormDebug(QWidget* parent = nullptr);
    ~TFormDebug() override;

    TNavegador* DevTools;
    void CargarDevTool(TNavegador* crm);

protected:
    bool event(QEvent* e) override;
};

// The opener pattern: the first time a window with that caption is created
// for the browser; later the first such window is shown again.
void AbrirDevTools(TNavegador* nav, const QString& sCaption, bool& fDevToolLoaded);
// Every developer-tools window (program end).
void LiberarDevTools();
