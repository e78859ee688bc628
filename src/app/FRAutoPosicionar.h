#pragma once
// Auto-positioning of the components of a range of pages: the options, the
// document handed to the designer page, and the run. The page's
// "dise.finrecalc(" answer closes the dialog with OK.
#include "common/JsonUtil.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

class TFormAutoPosicionar : public QDialog {
    Q_OBJECT
public:
    explicit TFormAutoPosicionar(QWidget* parent = nullptr);

    int nDesdePag = -1;   // -1: the first page
    int nHastaPag = -1;   // -1: the last page

    QCheckBox* chkAlto;
    QLineEdit *eancho, *eseparacion, *eposx, *eposy;
    QLabel* lnota;
    QProgressBar* pbarra;
    QPushButton *btnAceptar, *btnCancelar;
    // Bounds the wait for the page's answer (cuestionario.esperarecalc seconds, 60 by default).
    QTimer* TimerEspera;

    void FormShow();
    void btnAceptarClick();
    // Builds and sends the document and starts the computation in the page;
    // false (with a warning) when an option is not a whole number.
    bool procesar();
    // The pages of the run, after the bounds are resolved; false when the
    // first page comes after the last.
    bool Rango(int& nDesde, int& nHasta) const;
    // Rango, with the information when the first page comes after the last.
    bool RangoConAviso() const;
    // The page did not answer in time: nothing changes, the dialog closes as Cancel.
    void TimerEsperaTimer();
    // The wait in milliseconds.
    static int EsperaRecalc();
    // The "objpelda" document: paginas, flujos and opciones.
    json::object Documento() const;
    // The options; false with the caption of the first box that is not a whole number.
    bool Opciones(json::object& o, QString& sFallo) const;

protected:
    void showEvent(QShowEvent* e) override;
};
