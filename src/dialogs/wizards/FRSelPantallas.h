#pragma once
// "Selección de pantallas": the pages a macro may take; the chosen ones give
// the run of pages from the first to the last of them.
#include <QDialog>
#include <QStringList>

class QPushButton;
class TImageListBox;
class TImageList;

class TFormSelPantallas : public QDialog {
    Q_OBJECT
public:
    explicit TFormSelPantallas(QWidget* AOwner);
    TImageListBox* ListBoxPant = nullptr;
    QPushButton *btnAceptar = nullptr, *btnCancelar = nullptr, *btnAyuda = nullptr;
    TImageList* BolasNuevas = nullptr;
    QStringList slPantallasSel;   // the result

    void btnAceptarClick();
};
