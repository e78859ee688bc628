#pragma once
// The HTML editor window: a browser over the runtime's editor page. Callers
// set Texto and Clase, show it modally and read Texto back when fcancelar is
// false. Escape, the close box and the page's "Cancelar" leave fcancelar set.
#include <QDialog>
#include <QString>

class QAction;
class TNavegador;

class TFormEditorHTML : public QDialog {
    Q_OBJECT
public:
    explicit TFormEditorHTML(QWidget* parent = nullptr);
    ~TFormEditorHTML() override;

    TNavegador* nav;
    QAction* depurnav;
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
    // The text as cargaTexto receives it, inside its string literal.
    static QString TextoParaPagina(const QString& sTexto);
    // CSS inside a string literal: line breaks as blanks, then the page's CSS encoding.
    static QString CSSParaPagina(const QString& sCss);
    void EjecutaJSTraza(const QString& sJS, const QString& sTraza);

    void FormShow();
    void FormResize();
    void FormActivate();
    void navConsoleMessage(const QString& sMensaje);
    void depurnavExecute();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
};

// Registers the HTML editor by class name: parameters "Texto", "Clase" and
// "fCambiaImg" in; "Texto" and "fcancelar" out; Accepted when a text came back.
void RegistrarDialogosEditor();
