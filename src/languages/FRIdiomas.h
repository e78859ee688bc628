#pragma once
// The languages of the current study: list, add, modify and delete.
#include <QDialog>

class TAdvStringGrid;
class QMenu;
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
    QMenu* Idiomas1;   // "Idiomas": add, modify, delete

    void MuestraIdiomas();
    void Anyadir1Click();
    void Modificar1Click();
    void EliminarIdioma1Click();
    // Rebuilds the IDIOMA codes from the study's languages.
    void FormClose();
    void done(int r) override;
};

// Removes language nIdioma from the study's protocol and instructions and from
// the texts of the pages' components; every other per-language text keeps it.
void BorrarIdiomaEstudio(int nIdioma);
