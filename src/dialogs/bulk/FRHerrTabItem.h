#pragma once
// "Herramientas tabla de items": every item table of the study in twelve
// tabs. Accept checks them into eight report files and, when all pass,
// writes the tables, renames their fields and rebuilds the row fields.
#include "dialogs/bulk/ComprobarTabItem.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;
class TAdvStringGrid;
class TEdicionGrid;
class TPngBitBtn;

class TFormHerrTabItem : public QDialog {
    Q_OBJECT
public:
    explicit TFormHerrTabItem(QWidget* AOwner = nullptr);
    ~TFormHerrTabItem() override;

    TPngBitBtn* btnAyuda;
    TPngBitBtn* btnBorrar;
    TPngBitBtn* btnCopiar;
    TPngBitBtn* btnPegar;
    QAction* ACAyuda;
    QLabel* lbSaltos;
    QLabel* lbFiltros;
    QLabel* lbControles;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    QTabWidget* TabsTablas;
    TAdvStringGrid* GridNombre;
    TAdvStringGrid* gridTexto;
    TAdvStringGrid* GridSaltos;
    TAdvStringGrid* GridFiltros;
    TAdvStringGrid* GridControl;
    TAdvStringGrid* gridEsp;
    TAdvStringGrid* Gridtextosextra;
    TAdvStringGrid* GridValDef;
    TAdvStringGrid* Gridtamano;
    TAdvStringGrid* GridCodigos;
    TAdvStringGrid* GridImprescindibles;
    std::array<TAdvStringGrid*, nPestanasTabItem> grids{};   // null at the focus tab
    QListWidget* ListVarSinFoco;
    QListWidget* ListVarConfoco;
    QPushButton* BtnActivarFoco;
    QPushButton* BtnDesactivarFoco;
    QWidget* panimgeditor;
    TPngBitBtn* imgeditor;
    TEdicionGrid* Edicion;

    int nIdiomas = 5;
    int nIdiomasImp = 10;

    void FormCreate();
    void FormShow();
    void CargarTablas();
    void TabsTablasChange(int nPestana);
    void BtnActivarFocoClick();
    void BtnDesactivarFocoClick();
    void btnAyudaClick();
    void btnAceptarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnBorrarClick();
    void imgeditorClick();

    TAdvStringGrid* GridActivo() const;
    QLineEdit* EditDe(TAdvStringGrid* grid) const;
    QComboBox* Combo(const char* sNombre) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;

private:
    TAdvStringGrid* NuevaRejilla(int nPestana, const char* sNombre, const char* sEdit);
    // Runs fn over the focus lists as item lists and shows them again.
    void ConListas(const std::function<void(TItemsLista&, TItemsLista&)>& fn);
    TRejillasTabItem Rejillas(TItemsLista* sinFoco, TItemsLista* conFoco) const;
};
