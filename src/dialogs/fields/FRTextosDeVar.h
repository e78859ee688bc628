#pragma once
// "Textos de variable": the auxiliary texts around one answer field (eight
// positions, a style and the wording in every language each) and the
// percentages of the three columns and rows of that layout.
#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAdvStringGrid;
class TEdicionGrid;
class TVariableQue;

class TFormTextosDeVar : public QDialog {
    Q_OBJECT
public:
    explicit TFormTextosDeVar(QWidget* parent = nullptr);

    int nVar = -1;   // the field, by registry number
    TVariableQue* Variable() const;
    int nIdiomas = 2;   // index of the last grid column
    QList<int> ilIdiomas;   // the language of each hidden column from 3

    TAdvStringGrid* grid;
    TEdicionGrid* edicion;
    QPushButton* btnHtmlCelda;     // at the text editor's right edge
    QPushButton* btnEstiloCelda;   // at the style editor's right edge
    QCheckBox* ChkAncho;
    QLabel* LabColIzq;
    QLineEdit* EdtColIzq;
    QLabel* LabColCent;
    QLineEdit* EdtColCent;
    QLabel* LabColDer;
    QLineEdit* EdtColDer;
    QCheckBox* ChkAlto;
    QLabel* LabFilSup;
    QLineEdit* EdtFilSup;
    QLabel* LabFilCent;
    QLineEdit* EdtFilCent;
    QLabel* LabFilInf;
    QLineEdit* EdtFilInf;
    QPushButton* btnEliminar;
    QPushButton* btnCopiar;
    QPushButton* btnPegar;
    QPushButton* btnVerHtml;
    QPushButton* btnReferencias;
    QPushButton* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    void Mostrar();
    void btnEliminarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnVerHtmlClick();
    void btnReferenciasClick();
    void btnHtmlCeldaClick();
    void btnEstiloCeldaClick();
    void btnAceptarClick();

private:
    void Habilitar();
};
