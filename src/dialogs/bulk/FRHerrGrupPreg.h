#pragma once
// "Herramientas sobre grupos de preguntas": every question group, list of
// groups and flow of the study in three grids. Accept rebuilds the groups,
// checks the flows into "flujos.txt" and rebuilds them with their system
// jumps; every close without OK puts back the groups an Accept rebuilt.
#include "dialogs/bulk/FlujosHerrGrupPreg.h"
#include "dialogs/bulk/GruposHerrGrupPreg.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TAdvStringGrid;
class TEdicionGrid;
class TPngBitBtn;

class TFormHerrGrupPreg : public QDialog {
    Q_OBJECT
public:
    explicit TFormHerrGrupPreg(QWidget* AOwner = nullptr);
    ~TFormHerrGrupPreg() override;

    QTabWidget* PageControl1;
    QWidget* TabGrupos;
    QWidget* TabListas;
    QWidget* TabFlujos;
    TAdvStringGrid* GridGrupos;
    TAdvStringGrid* GridListas;
    TAdvStringGrid* GridFlujo;
    TCeldasGrid GridGruposAux;
    TCeldasGrid GridListasAux;
    QComboBox* ComboOrden;
    QComboBox* ComboOrden2;
    TPngBitBtn* btnBorrar;
    TPngBitBtn* btnCopiar;
    TPngBitBtn* btnPegar;
    TPngBitBtn* BntAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    TEdicionGrid* Edicion;
    bool fborrar = false;

    void FormShow();
    void CargarGrupos();
    void CargarFlujos();
    bool CrearGrupos();
    bool ComprobarFlujos();
    void CrearFlujos();
    void btnAceptarClick();
    void btnCancelarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnBorrarClick();
    void BntAyudaClick();

    TAdvStringGrid* GridActivo() const;

private:
    TFlujosComprobados trabajo;   // ilvars and ilUltVars between the check and the build

public:
    // The flows check's work lists, emptied by the build.
    TIntegerList& ilvars = trabajo.ilvars;
    TIntegerList& ilUltVars = trabajo.ilUltVars;

protected:
    void reject() override;

private:
    TAdvStringGrid* NuevaRejilla(QWidget* pagina, const char* sNombre, TRejillaGrupos t, const char* sCombo);
    void Restaurar();

    TCopiaGrupos copia;           // the groups as they were at opening
};
