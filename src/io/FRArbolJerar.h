#pragma once
// "Gestión de árboles": a tree binds each level of a hierarchical table to a
// study variable; the levels marked "Sí" give their variable the level's
// nodes as codes.
#include <QDialog>
#include <QPixmap>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TAdvStringGrid;
class TArbolJerar;

class TFormArbolJerar : public QDialog {
    Q_OBJECT
public:
    explicit TFormArbolJerar(QWidget* padre = nullptr, const std::vector<QPixmap>& imagenes = {});

    int nArbolJer = -1;   // the tree last shown (0-based), -1 none
    bool bModificaciones = false, fInsercion = false, fNuevo = false;
    int tecla = 0;        // the key the drop-down handled last; 9999 once its value is written

    QGroupBox *gbArboles, *gbNiveles;
    QListWidget *ListBoxArbol, *lbVariables;
    QPushButton *btnNuevo, *btnBorrar, *btnSelVar, *btnCrear, *btnActualizar, *btnSalir, *btnAyuda;
    QLabel *labNombre, *labJerarquia, *labVariables;
    QLineEdit* editNombre;
    QComboBox *cmbJerarquia, *cmbCodigos;
    TAdvStringGrid* GridNiveles;

    void FormShow();
    void btnNuevoClick();
    void CargarVariables();
    void cmbJerarquiaChange();
    void ListBoxArbolClick();
    bool ComprobarArbol();
    void btnCrearClick();
    void btnActualizarClick();
    void btnBorrarClick();
    void btnSelVarClick();
    void GridNivelesDblClick();
    void GuardarCombo();
    void MoverCelda(int dx, int dy);
    void btnSalirClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TArbolJerar* ArbolJer() const;
    // Binds the grid's rows to the tree: variables, their tree name and codes.
    void AsignarNiveles(TArbolJerar* a);
    std::vector<QPixmap> imagenes;
    int nSuspender = 0;
};
