#pragma once
// "Importar documentos IA": starts a document job on the AI generation
// service; the file goes out on its own thread and the dialog closes at once.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TformIAImport : public QDialog {
    Q_OBJECT
public:
    explicit TformIAImport(QWidget* padre = nullptr);
    void btnAceptarClick();
    void btnAbrirClick();
    // The file name (with its extension) with accented letters made plain and
    // other characters outside 32..126 as "_"; "documento" when empty.
    static QString LimpiarNombreDocumento(const QString& name);
    // The part's content type: by the extension exactly as written for
    // ".docx" and ".pdf", else the system's table of file types.
    static QString TipoDocumento(const QString& sRuta);

    QLabel* ldoc;
    QLineEdit* edoc;
    QToolButton* btnAbrir;
    QPushButton* btnAceptar;
    QPushButton* btnCancel;
};
