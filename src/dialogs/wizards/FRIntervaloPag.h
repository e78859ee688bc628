#pragma once
// "Intervalo de páginas": the first and the last page of the range grid.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The range check: the failing warning, or empty when the range is accepted
// (nIni and nFin are then set). A first page above the last is accepted.
QString CompruebaIntervaloPaginas(const QString& sIni, const QString& sFin, int nPaginas, int& nIni, int& nFin);

class TFormIntervaloPag : public QDialog {
    Q_OBJECT
public:
    explicit TFormIntervaloPag(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* EdPagIni;
    QLabel* Label2;
    QLineEdit* EdPagFin;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    int nIni = 0, nFin = 0;   // the range, after OK

    void btnAceptarClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
