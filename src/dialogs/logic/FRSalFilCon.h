#pragma once
// The flow tools: every jump, filter, control, default value and table
// reference of the study in five tabbed grids, checked and written back on OK.
#include "dialogs/logic/FlujoEstudio.h"

#include <QDialog>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TAdvStringGrid;
class TEdicionGrid;

class TFormSalFilCon : public QDialog {
    Q_OBJECT
public:
    explicit TFormSalFilCon(QWidget* parent = nullptr);
    ~TFormSalFilCon() override;

    QTabWidget* PageControl1 = nullptr;
    TAdvStringGrid* GridSaltos = nullptr;
    TAdvStringGrid* GridFiltros = nullptr;
    TAdvStringGrid* GridControl = nullptr;
    TAdvStringGrid* GridValdef = nullptr;
    TAdvStringGrid* GridRef = nullptr;
    QLabel* labelAyuda = nullptr;
    QPushButton* btnBorrar = nullptr;
    QPushButton* btnCopiar = nullptr;
    QPushButton* btnPegar = nullptr;
    QPushButton* btnAyuda = nullptr;
    QLabel* lblBuscar = nullptr;
    QLineEdit* eiravariable = nullptr;
    QPushButton* btnArriba = nullptr;
    QPushButton* btnAbajo = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QLineEdit* editSaltos = nullptr;
    QLineEdit* EditFiltro = nullptr;
    QLineEdit* editControl = nullptr;
    QLineEdit* EditValDef = nullptr;
    QLineEdit* EditRef = nullptr;
    QComboBox* ComboAcc = nullptr;
    QAction* ACAyuda = nullptr;
    TEdicionGrid* edicion = nullptr;

    TFlujoEstudio& Logica() { return *logica; }
    TAdvStringGrid* Grid(int g) const;
    // The grid of the active tab and its number.
    int GridActivo() const;

    // Headers and the five grids from the study (once; showing the dialog calls it).
    void FormShow();
    // The check with its report files and messages; reports that cannot be
    // written are listed in the errors window. True when every grid passed.
    bool ValidarYGuardarLogica();
    void btnAceptarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnBorrarClick();
    void btnAyudaClick();
    void btnirapaginaClick();
    void btnAbajoClick();
    void btnArribaClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Buscar(int nDir);
    void Refrescar(int g);
    std::unique_ptr<TFlujoEstudio> logica;
    bool fCargado = false;
};
