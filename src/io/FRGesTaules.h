#pragma once
// "Gestión de tablas auxiliares": the study's auxiliary tables, one shown
// (its first 1000 records), deleted, copied to the clipboard, added through
// the import dialog, or linked to new study variables.
#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class TAdvStringGrid;
class TTablaXML;

class TFormGesTaules : public QDialog {
    Q_OBJECT
public:
    explicit TFormGesTaules(const QString& sTaula, QWidget* padre = nullptr);

    QString sTaulaIni;

    QGroupBox *gbTablas, *gbDatos;
    QListWidget* lbTaules;
    TAdvStringGrid* gridDatos;
    QLabel* labCuenta;
    QPushButton *btnAnyadir, *btnEliminar, *btnEnlazar, *btnCopiar, *btnAyuda, *btnSalir;

    void CargarTablas();
    void MostrarTabla();   // the chosen entry
    void btnAnyadirClick();
    void btnEliminarClick();
    void btnEnlazarClick();
    void btnCopiarClick();

private:
    TTablaXML* TablaElegida() const;
    int nSuspender = 0;
};
