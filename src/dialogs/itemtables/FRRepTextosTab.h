#pragma once
// "Repetir textos": picks another item table of the study, showing its row
// texts, so that the editor can copy its rows. Changes nothing.
#include <QDialog>

class QGroupBox;
class QPushButton;
class TAdvStringGrid;

class TFormRepTextosTab : public QDialog {
    Q_OBJECT
public:
    // Fills the tables grid and shows the texts of the first table.
    explicit TFormRepTextosTab(QWidget* formPadre);

    // The 0-based index of the chosen table in the study's list; -1 when
    // cancelled or when the study has no item table.
    int nVarAct = -1;
    bool fIni = true;

    QGroupBox* GroupTablas = nullptr;
    QGroupBox* GroupTextos = nullptr;
    TAdvStringGrid* gridTablas = nullptr;
    TAdvStringGrid* gridTextos = nullptr;
    QPushButton* btnAyuda = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;

    void FormShow();
    // The selection of a row of the tables grid: its table's texts.
    void gridTablasSelectCell(int nCol, int nRow);
    void gridTablasDblClick();
    void btnAyudaClick();
    void reject() override;

private:
    int nFilaActual = -1;
};
