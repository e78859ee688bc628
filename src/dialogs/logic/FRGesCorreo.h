#pragma once
// The e-mail action text: "#EMAIL#=" … "#ASUNTO#=" … "#CUERPO#=" … with the
// optional copy, blind-copy, attachment and format tags between them.
#include <QDialog>
#include <QString>
#include <QStringList>

struct TDatosCorreo {
    QString sPara, sCC, sCCO, sAsunto, sDinamicos, sEstaticos, sCuerpo;
    int nFormato = 0;   // output of the dynamic attachments: 0 "docx", 1 "pdf"
};

// Reads a text that holds "#EMAIL#", "#ASUNTO#" and "#CUERPO#"; false (d
// untouched) otherwise. A value whose end does not lie after its start is empty.
bool LeerCorreo(const QString& sTexto, TDatosCorreo& d);
// The text of the fields: the optional tags only where their value is not blank.
QString ComponerCorreo(const TDatosCorreo& d);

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
