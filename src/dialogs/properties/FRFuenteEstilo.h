#pragma once
// The editor of one text style: name, font, colours, effects, background,
// borders per side, margins, paddings, line height and the box of inserted
// texts. It never writes into the style: after OK the caller copies the
// controls back (GuardaEnEstilo holds that mapping).
#include "common/EstilosTexto.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTabWidget;
class TEstilo;

class TFormFuenteEstilo : public QDialog {
    Q_OBJECT
public:
    explicit TFormFuenteEstilo(QWidget* parent = nullptr);

    const TEstilo* Estilo = nullptr;   // the style shown; null for a new one
    QString nombre;                    // the chosen font family, set on OK

    QTabWidget* Paginas;
    QLineEdit* EditNombre;
    QComboBox* eFuente;
    QPushButton* Colortext;
    QLineEdit* EditTamano;
    QListWidget* ListBoxTamano;
    QCheckBox *ChkNegrita, *ChkCursiva, *Chksubrayado, *ChkTachado, *Chksuperior;
    QComboBox *ComboMay, *ComboAlinea;
    QCheckBox* CheckFondo;
    QPushButton* ShapeFondo;
    QScrollBar* ScrollOpacidad;
    QLabel* LblOpac;
    QCheckBox* Chkbordes;
    // Border rows: 0 top, 1 bottom, 2 right, 3 left.
    QComboBox* ComboBorde[4];
    QSpinBox* SpinBorde[4];
    QPushButton* ShapeBorde[4];
    QSpinBox* SpinMarg[4];
    QSpinBox* SpinPad[4];
    QLineEdit* einterlineado;
    QLineEdit *EdtPosXtext, *EdtPosYtext, *EdtLongXtext, *EdtLongYtext;
    QPushButton *btnAyuda, *btnAceptar, *btnCancelar;

    // Fills the controls from Estilo (the show step).
    void CargarControles();
    // The checks of OK, with their warning; true when they pass.
    bool Validar();
    void btnAceptarClick();
    // The controls written into the style (not its line height).
    void GuardaEnEstilo(TEstilo& e) const;

    static TColor ColorMuestra(const QPushButton* b);
    static void PonColorMuestra(QPushButton* b, TColor c);
    void EditTamanoChange();
    void ChkbordesClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool fCargado = false;
};
