#pragma once
// The HTML editor window; here its browser.
#include <QDialog>
#include <QString>

class TNavegador;

class TFormEditorHTML : public QDialog {
    Q_OBJECT
public:
    explicit TFormEditorHTML(QWidget* parent = nullptr);
    ~TFormEditorHTML() override;

    TNavegador* nav;
    bool FDevToolLoaded = false;
    bool fPrimeravez = false;
    QString Texto;           // in: the text to edit; out: the edited text
    QString Clase;           // in: the CSS class of the component, or empty
    bool fcancelar = true;   // out: no text came back
    bool fCambiaImg = false;

    // Sends the style menu and re-creates the editor in the page.
    void InitEditor();
    // {title: "Estilos", items: [ ... ]} with the study's styles and CSS classes.
    static QString DameEstilosMenu();
    void EjecutaJSTraza(const QString& sJS, const QString& sTraza);
};
