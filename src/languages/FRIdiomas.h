#pragma once
// The languages of the current study: list, add, modify and delete.
#include <QDialog>

class TAdvStringGrid;
class QPushButton;

class TFormIdiomas : public QDialog {
    Q_OBJECT
public:
    explicit TFormIdiomas(QWidget* padre = nullptr);

    TAdvStringGrid* gridSaltoA;
    QPushButton* btnAnyadir;
    QPushButton* btnModificar;
    QPushButton* btnEliminar;
    QPushButton* btnAyuda;

    void MuestraIdiomas();
    void Anyadir1Click();
    void Modificar1Click();
    void EliminarIdioma1Click();
    // Rebuilds the IDIOMA codes from the study's languages.
    void FormClose();
    void done(int r) override;
};

// Removes language nIdioma from the texts of the pages' components, the
// header and footer texts and the self-administered texts.
void BorrarIdiomaEstudio(int nIdioma);
