#pragma once
// "Librería de macros": the study's macros, the pages each one takes as its
// template, new and deleted macros, and every macro defined at once in a grid.
#include "model/TMacros.h"

#include <QDialog>
#include <memory>

class QPushButton;
class TImageList;
class TImageListBox;

class TFormLibreriaMacros : public QDialog {
    Q_OBJECT
public:
    explicit TFormLibreriaMacros(QWidget* AOwner);

    TImageListBox* lbmacros = nullptr;
    TImageListBox* ListBoxPan = nullptr;
    QPushButton *BtnNueva = nullptr, *btnBorrar = nullptr, *btndefmacros = nullptr, *btnAnyadirPant = nullptr;
    QPushButton *btnBorrarPant = nullptr, *btnAceptar = nullptr, *btnsalir = nullptr, *btnAyuda = nullptr;
    TImageList* BolasNuevas = nullptr;

    std::unique_ptr<TMacroQue> MacroAct;   // working copy of the selected macro
    bool fNueva = false;

    void FormShow();
    void lbmacrosChange();
    void BtnNuevaClick();
    void btnBorrarClick();
    void btnAnyadirPantClick();
    void btnBorrarPantClick();
    void btnAceptarClick();
    void btnDefMacrosClick();
    void ActualizaBotones();
    bool CompruebaPantallas();
    void GuardaMacro();
    QString DameNombreMacro() const;
    void RefrescaPrincipal();
    QStringList Pantallas() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ListaMacros();
    bool fMostrado = false;
};
