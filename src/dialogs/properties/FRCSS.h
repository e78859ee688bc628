#pragma once
// A small window with a text box: a viewer of CSS or HTML text, or, with its
// bottom panel shown and the box editable, an editor of a CSS text.
#include <QDialog>

class QPushButton;
class QTextEdit;
class QWidget;

class TFormCSS : public QDialog {
    Q_OBJECT
public:
    explicit TFormCSS(QWidget* parent = nullptr);

    QTextEdit* RichCSS;
    QWidget* panelbot;
    QPushButton* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    // Editor use: caption, bottom panel shown, the box editable and filled.
    void PrepararEditor(const QString& sCaption, const QString& sTexto);
    QString Texto() const;

    void btnAceptarClick();
    void btnAyudaClick();
};
