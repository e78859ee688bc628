#pragma once
// "Comprobar CSS": the findings of the CSS editor's check of both style
// sheets, one row each, errors first within each sheet, with the counts.
#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;
class TAdvStringGrid;

// One finding of the check, as the results grid shows it.
struct THallazgoCSS {
    int nHoja = 0;          // 0 main sheet, 1 responsive sheet
    bool fError = false;    // "error"; any other type is a warning
    QString sLinea, sColumna;
    QString sDescripcion;   // message + "<br><i>" + evidence + "</i>", both HTML-escaped
    QString sNavegador;
};

// The findings of the check's results (a JSON object whose members "0" and
// "1" hold each a JSON text with the array "messages"), sorted by sheet,
// errors first, then line and column as numbers. Anything unreadable adds
// no finding.
std::vector<THallazgoCSS> LeerResultadosCSS(const QString& sResultados);

class TFormInfoCSS : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfoCSS(QWidget* parent = nullptr);

    // Fills the grid and the counts from the check's results.
    void Cargar(const QString& sResultados);

    int nErrores = 0;
    int nAvisos = 0;

    TAdvStringGrid* grid;
    QLabel *labelerr, *labelavi;
    QPushButton *btnAyuda, *btnAceptar;
};

// Shows the results modally; true when they hold no error.
bool MostrarInfoCSS(QWidget* padre, const QString& sResultados);
