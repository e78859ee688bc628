#pragma once
// The HTML editor window; here its browser.
#include <QDialog>

class TNavegador;

class TFormEditorHTML : public QDialog {
    Q_OBJECT
public:
    explicit TFormEditorHTML(QWidget* parent = nullptr);
    ~TFormEditorHTML() override;

    TNavegador* nav;
    bool FDevToolLoaded = false;
};
