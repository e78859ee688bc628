#pragma once
// The pickers of the program's system lists: "Selección de incidencias del
// sistema" (inci.json) and "Selección de observaciones del sistema"
// (observaciones.json), read from the program folder on every show.
#include <QDialog>
#include <QList>
#include <QStringList>

class QPushButton;
class TAdvStringGrid;

class TFormSelSistema : public QDialog {
    Q_OBJECT
public:
    TAdvStringGrid* grid;
    QPushButton *btnAyuda, *btnAceptar, *btnCancelar;
    // Fills the grid from the file (the show does it too).
    void Cargar();
    // The cells (from column 1) of every selected data row, top to bottom.
    QList<QStringList> FilasElegidas() const;

protected:
    TFormSelSistema(bool fIncidencias, QWidget* parent);
    void showEvent(QShowEvent* e) override;

private:
    bool fInci;
};

class TFormSelIncidencias : public TFormSelSistema {
    Q_OBJECT
public:
    explicit TFormSelIncidencias(QWidget* parent = nullptr) : TFormSelSistema(true, parent) {}
    void CargaIncidenciasSistema() { Cargar(); }
    TAdvStringGrid* GridInci() const { return grid; }
};

class TFormSelObservaciones : public TFormSelSistema {
    Q_OBJECT
public:
    explicit TFormSelObservaciones(QWidget* parent = nullptr) : TFormSelSistema(false, parent) {}
    void CargaObservacionesSistema() { Cargar(); }
    TAdvStringGrid* GridObs() const { return grid; }
};
