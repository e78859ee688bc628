#pragma once
// The action-button assistant: adds to a question a text holding a button
// code built from drop-down choices and shown in the memo before it is stored.
#include "dialogs/wizards/CodigoBoton.h"
#include "dialogs/wizards/FRAsisText.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TFormAsisBot : public TAsistenteTexto {
    Q_OBJECT
public:
    TFormAsisBot(QWidget* padre, int nP, int nPr);

    QComboBox* comboBoton;
    QComboBox* Combotexto;
    QGroupBox* GrupTexto;
    QLineEdit* edittextoperso;
    QComboBox* Comboimagen;
    QGroupBox* GrupImagen;
    QLineEdit* editImg;
    QPushButton* btnfichero;
    QLineEdit* ediancho;
    QLineEdit* Edialto;
    QGroupBox* GrupAsignar;
    QLineEdit* EdtVariable;
    QLineEdit* EdtValor;
    QComboBox* CmbEliminar;
    QPushButton* btnAct;

    // The show handler: the button list, then the focus timer.
    void FormShow() override;
    void comboBotonChange();
    void CombotextoChange();
    void ComboimagenChange();
    void btnficheroClick();
    // The choices as they stand.
    TEleccionBoton Eleccion() const;
    // The warnings of "Asignar valor"; true when it passes.
    bool CompruebaAsignarValor();
    // Writes the code of the choices into the memo; false (memo unchanged)
    // with no button kind or with a part that would break the code.
    bool GeneraCodigoBoton(bool fAvisar = true);
    // "&Actualizar": true when the code was written.
    bool btnActClick();
    void btnTermClick();
};
