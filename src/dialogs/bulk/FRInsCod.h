#pragma once
// "Herramientas sobre variables": properties of every answer field at once,
// twenty tabs of grids and two-list tabs edited like a spreadsheet. Nothing
// reaches the study before Accept; Cancel drops the grids.
#include "dialogs/bulk/ComprobarInsCod.h"
#include "dialogs/bulk/PestanasInsCod.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <array>
#include <vector>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TAdvStringGrid;
class TEdicionGrid;
class TImageList;
class TImageListBox;
class TPngBitBtn;
class TVariableQue;

class TFormInsCod : public QDialog {
    Q_OBJECT
public:
    explicit TFormInsCod(QWidget* AOwner = nullptr);
    ~TFormInsCod() override;

    QTabWidget* PageControl1;
    TImageList* BolasNuevas;
    // The grid of each grid tab (null for the two-list tabs), by tab.
    std::array<TAdvStringGrid*, nPestanasInsCod> grids{};
    TAdvStringGrid* gridCod;
    TAdvStringGrid* GridGrupCod;
    TAdvStringGrid* GridImg;
    TAdvStringGrid* GridNombres;
    TAdvStringGrid* GridExtra;
    TAdvStringGrid* GridPerm;
    TAdvStringGrid* GridPos;
    TAdvStringGrid* Gridmetodos;
    TAdvStringGrid* gridfuentes;
    TAdvStringGrid* gridenlacescod;
    TAdvStringGrid* GridOcultas;
    TAdvStringGrid* GridHabiles;
    TAdvStringGrid* GridTarjetas;
    TAdvStringGrid* GridRecal;
    TAdvStringGrid* GridTam;
    TAdvStringGrid* GridAux;   // used by the check pass only

    // Two-list tabs: the first and the second box of each.
    TImageListBox* ListVar;
    TImageListBox* ListVarSel;
    QPushButton* btnAnadir;
    QPushButton* btnEliminar;
    QCheckBox* chTodas;
    TImageListBox* ImageListVarNum;
    TImageListBox* ImageListNumer;
    QPushButton* btnselnumer;
    QPushButton* btndeselnumer;
    QCheckBox* chTotNumer;
    TImageListBox* ListVarSemi;
    TImageListBox* ListVarSemiSel;
    QPushButton* btnAsigAgrupar;
    QPushButton* btnelimAgrupar;
    TImageListBox* ListVarSinFoco;
    TImageListBox* ListVarConfoco;
    QPushButton* BtnActivarFoco;
    QPushButton* BtnDesactivarFoco;
    TImageListBox* ListaVars;
    TImageListBox* ListaVarsIdent;
    QPushButton* BtnVarIdentificativa;
    QPushButton* BtnVarNoIdentificativa;

    // The panel under the tabs.
    QWidget* PanelBotones;
    QLabel* LabelCodigos;
    QLabel* lbSaltos;   // the progress of the codes check
    int nFilaSaltos = 0;   // the last codes row that passed the check
    TPngBitBtn* btnBorrar;
    TPngBitBtn* btnCopiar;
    TPngBitBtn* btnPegar;
    TPngBitBtn* btnAyuda;
    QAction* ACAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    // Companions of the text boxes: the HTML editor (codes "Nombre",
    // code-groups "Título") and the style picker (styles "Estilo").
    TPngBitBtn* btnHTML;
    QPushButton* btnEstilo;
    QString sGridHTML;   // "gridcod" or "gridgrupcod": where btnHTML was laid last

    TEdicionGrid* Edicion;

    int nIdiomas = 13;
    int nIdiomasGrup = 6;
    // The quota fields and their codes (slVarcuotas, ilcuotas), built by the
    // check pass, freed by Accept and Cancel.
    TCuotasInsCod cuotas;
    // The fields each tab listed at load (by registry number).
    TListadosInsCod listados;
    // The method text and, where it has one, the extra-text flag of the last
    // field TraducirMetodos read.
    QStringList slLista;

    // Appends the field's method text and flag to slLista (the caller empties
    // it); a one-line text box may be set on the field itself.
    void TraducirMetodos(TVariableQue& Variable);
    // ComboMetodo refilled with the methods Tipo allows the field, nothing selected.
    void CargarMetodos(const TVariableQue* Variable, int Tipo);
    // The values typed for the i-th quota field of the last check match v's codes.
    bool CodigosCuotaIguales(int i, const TVariableQue& v) const;

    void FormCreate();
    void FormShow();
    void PageControl1Change(int nPestana);
    void btnAceptarClick();
    // The check pass over the grids: report files and warnings; true when
    // nothing failed.
    bool ComprobarPestanas();
    void btnCancelarClick();
    void FormClose();

    void btnBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnAyudaClick();
    void btnHTMLClick();
    void btnEstiloClick();

    // The grid of the active tab; null on a two-list tab.
    TAdvStringGrid* GridActivo() const;
    // The text box and the drop-downs of the grids.
    QLineEdit* EditDe(TAdvStringGrid* grid) const;
    QComboBox* Combo(const char* sNombre) const;
    // The two boxes of a two-list tab.
    std::pair<TImageListBox*, TImageListBox*> Listas(int nPestana) const;

protected:
    void reject() override;
    void done(int r) override;

private:
    void CrearRejillas();
    void CrearListas();
    TAdvStringGrid* NuevaRejilla(int nPestana, const char* sNombre, const char* sEdit);
    void Mover(TImageListBox* de, TImageListBox* a, bool fCuotas = false);
    void SeleccionarTodas(TImageListBox* l, bool f);
    void MarcarModificado();
    void LiberarCuotas();
    TRejillasInsCod Rejillas();
};
