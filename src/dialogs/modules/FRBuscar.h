#pragma once
// The result list of a search: the user picks one of the components found.
#include <QDialog>

class QLabel;
class QPushButton;
class TImageList;
class TImageListBox;
class TPngBitBtn;

class TFormBuscar : public QDialog {
    Q_OBJECT
public:
    explicit TFormBuscar(QWidget* parent = nullptr);

    QLabel* Label1;
    TImageListBox* ImageListVarNum;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    TPngBitBtn* btnAyuda;
    // The main window's pictures; the caller fills it.
    TImageList* BolasNuevas;

    void FormCreate();
    void btnAceptarClick();
};
