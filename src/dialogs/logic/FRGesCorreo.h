#pragma once
// The e-mail action editor over the e-mail action text (TextoCorreo.h).
#include "dialogs/logic/TextoCorreo.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The e-mail action editor: the text's fields one by one.
class TFormGesCorreo : public QDialog {
    Q_OBJECT
public:
    explicit TFormGesCorreo(QWidget* formPadre);

    void Leer(const QString& sTexto);
    QString Componer() const;
    // Appends a picked attachment after its extension check.
    void AnadirAdjunto(QLineEdit* lista, const QString& sRuta, const QStringList& slExtensiones);
    void btnDinamicosClick();
    void btnEstaticosClick();
    void btnEditorHtmlClick();
    // Refuses a value holding a tag; copies the attachments that are not bare
    // names into the study folder; false keeps the dialog open.
    bool Aceptar();

    QLineEdit *EdtPara, *EdtCC, *EdtCCO, *EdtAsunto, *Editdinamicos, *Editestaticos;
    QRadioButton *rbDocx, *rbPdf;
    QPlainTextEdit* Cuerpo;
    QPushButton *btnDinamicos, *btnEstaticos, *btnEditorHtml, *btnAyuda, *btnAceptar, *btnCancelar;
    // Entries read from the text: they name no file to copy unless picked again here.
    QStringList slLeidos;
    QStringList slElegidos;
};
