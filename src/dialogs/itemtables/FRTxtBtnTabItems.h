#pragma once
// "Definición de botones": the text of a subtable's action buttons in the
// current editing language, stored on OK as one line.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TSubTablaitems;

class TFormTxtBtnTabItems : public QDialog {
    Q_OBJECT
public:
    // Loads the subtable's text into the box.
    TFormTxtBtnTabItems(QWidget* formPadre, TSubTablaitems* subtabla);

    TSubTablaitems* Subtab = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* EditTxt = nullptr;
    QPushButton* btnEliminar = nullptr;
    QPushButton* btnAyuda = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;

    void Cargar();
    void btnEliminarClick();
    // The box's lines joined with nothing between them into the subtable.
    void Guardar();
    void btnAceptarClick();
    void btnAyudaClick();
};

// The text with every line break (CR LF, LF, CR) removed.
QString UneLineasBotones(const QString& s);
