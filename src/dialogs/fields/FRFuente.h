#pragma once
// "Fuente": family, style, size, colour, underline and strike-out of a
// component's font. The opener fills Fuente and reads it back after OK.
#include "model/Tipos.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

class TFormFuente : public QDialog {
    Q_OBJECT
public:
    explicit TFormFuente(QWidget* parent = nullptr);

    TFuente Fuente;

    QComboBox* eFuente;
    QLineEdit* EditEstilo;
    QListWidget* estilotext;
    QLineEdit* EditTamano;
    QListWidget* ListBoxTamano;
    QToolButton* Colortext;
    QCheckBox* Chksubrayado;
    QCheckBox* ChkTachado;
    QPushButton* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    // Fills the controls from Fuente.
    void Mostrar();
    // The style chosen: the style item plus underline and strike-out.
    int CambiarEstilo() const;
    void ColortextClick();
    void btnAceptarClick();

    TColor ColorElegido() const { return nColor; }
    void PonColor(TColor c);

private:
    TColor nColor = 0;
    static void Sincroniza(QLineEdit* e, QListWidget* l);
};
