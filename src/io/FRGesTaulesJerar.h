#pragma once
// "Gestión de tablas jerárquicas": the study's hierarchies, one shown as a
// tree, deleted, copied as a flat table, or built from an imported table.
#include <QDialog>

class QGroupBox;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class TTablaJerarquia;

class TFormGesTaulesJerar : public QDialog {
    Q_OBJECT
public:
    explicit TFormGesTaulesJerar(const QString& sTaula, QWidget* padre = nullptr);

    QString sTaulaIni;

    QGroupBox *gbTablas, *gbArbol;
    QListWidget* lbTaules;
    QTreeWidget* Arbol;
    QProgressBar* pbProgreso;
    QPushButton *btnAnyadir, *btnEliminar, *btnCopiar, *btnAyuda, *btnSalir;

    void CargarTablas();
    void MostrarTabla();
    void btnAnyadirClick();
    void btnEliminarClick();
    void btnCopiarClick();

private:
    TTablaJerarquia* TablaElegida() const;
    int nSuspender = 0;
};
