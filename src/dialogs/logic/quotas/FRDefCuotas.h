#pragma once
// The quota designer: quota rows generated from coded fields into a working
// copy, deleted, restored, exchanged through the clipboard and exported;
// "Aceptar" commits the copy to the study's quotas.
#include "dialogs/logic/quotas/DisenoCuotas.h"

#include <QDialog>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TAdvStringGrid;
class TImageList;

class TFormDefCuotas : public QDialog {
    Q_OBJECT
    TDisenoCuotas diseno;   // first: the names below refer to its lists

public:
    explicit TFormDefCuotas(QWidget* parent = nullptr);
    ~TFormDefCuotas() override;

    // The working copy's lists under the dialog's names.
    std::vector<std::unique_ptr<TRegCuota>>& ListaRegCuotas;
    std::vector<std::unique_ptr<TRegCuota>>& ListaRegCuotasElim;
    std::vector<std::unique_ptr<TGruposCuotas>>& ListaGrpCuotas;
    QStringList& slVars;

    QLabel* lblVariables = nullptr;
    QListWidget* ImageListVar = nullptr;
    QPushButton* btnAnaVar = nullptr;
    QGroupBox* RadioSel = nullptr;
    QGroupBox* Radiotipo = nullptr;
    QGroupBox* RadioSistema = nullptr;
    QButtonGroup* grpSel = nullptr;
    QButtonGroup* grpTipo = nullptr;
    QButtonGroup* grpSistema = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TAdvStringGrid* gridCuotas = nullptr;
    TAdvStringGrid* GridInfo = nullptr;
    TAdvStringGrid* Gridborradas = nullptr;
    TAdvStringGrid* GridAux = nullptr;   // hidden: the export sheet
    QLabel* lblNota = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QListWidget* ImageListSeleccionadas = nullptr;
    QPushButton* btnRegenerar = nullptr;
    QPushButton* btnProcesar = nullptr;
    QPushButton* btnAyuda = nullptr;
    QPushButton* btnEliminar = nullptr;
    QPushButton* btnGuardar = nullptr;
    QPushButton* btnComodines = nullptr;
    QPushButton* btnRevertir = nullptr;
    QPushButton* btnCopiar = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QMenu* PopupSeleccionadas = nullptr;
    QAction* mnCopiarComb = nullptr;
    QAction* mnPegarComb = nullptr;
    QMenu* PopupBorradas = nullptr;
    QAction* mnCopiarBor = nullptr;
    QAction* mnPegarBor = nullptr;
    QAction* ACAyuda = nullptr;
    TImageList* BolasNuevas = nullptr;   // the answer types' pictures (index = type - 1)

    TDisenoCuotas& Diseno() { return diseno; }
    // The radio groups' item indexes.
    int ItemSel() const;
    int ItemTipo() const;
    int ItemSistema() const;
    void SetItemSel(int n);
    void SetItemSistema(int n);

    void FormShow();
    // The working copy's operations on the dialog's selection and radio groups.
    void CargaRegCuotas() { diseno.CargaRegCuotas(); }
    void AgrupaRegCuotas();
    void MuestraRegCuotas();
    void GenerarCuotas(bool fPreguntar);
    int NumCombinaciones() const { return TDisenoCuotas::NumCombinaciones(Seleccionadas()); }
    static QString DameDescripCondicion(const QString& sCondicion) { return TDisenoCuotas::DameDescripCondicion(sCondicion); }
    bool AplicarCuotas();
    void DepuraCuotasBorradas();
    void btnAnaVarClick();
    void btnEliminarClick();
    void btnComodinesClick();
    void btnRevertirClick();
    void btnCopiarClick();
    void btnGuardarClick();
    void btnRegenerarClick();
    void btnProcesarClick();
    void btnAceptarClick();
    void CopiarCombinaciones();
    void PegarCombinaciones();
    void CopiarBorradas();
    void PegarBorradas();
    // The menus' items as their popups show them.
    void PrepararMenus();
    // The toolbar follows the page.
    void PaginaCambiada();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QGroupBox* Radio(const QString& sNombre, const QString& sTitulo, const QStringList& items, QButtonGroup*& grp, int nDefecto);
    void SeleccionarVariables(const QStringList& slNombres);
    QStringList Seleccionadas() const;
    bool fCargado = false;
};
