#pragma once
// "Comprobar CSS": the findings of the CSS editor's check of both style
// sheets, one row each, errors first within each sheet, with the counts.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class TAdvStringGrid;

class TFormInfoCSS : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfoCSS(QWidget* parent = nullptr);

    // Fills the grid and the counts from the check's results: a JSON object
    // whose members "0" (main sheet) and "1" (responsive sheet) hold each a
    // JSON text with the array "messages". Anything unreadable adds no row.
    void Cargar(const QString& sResultados);

    int nErrores = 0;
    int nAvisos = 0;

    TAdvStringGrid* grid;
    QLabel *labelerr, *labelavi;
    QPushButton *btnAyuda, *btnAceptar;
};

// Shows the results modally; true when they hold no error.
bool MostrarInfoCSS(QWidget* padre, const QString& sResultados);
