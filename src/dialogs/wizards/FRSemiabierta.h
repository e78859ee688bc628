#pragma once
// "Crear pregunta semiabierta": a closed field with codes and one open field
// per opening code, built in a question of the current page. The closed field
// is registered when the dialog opens; closing without Aceptar removes it.
#include "dialogs/wizards/CreacionAsistente.h"
#include "dialogs/wizards/CreacionCampos.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class TAdvStringGrid;
class TEdicionGrid;
class TPngBitBtn;
class TVariableQue;

class TFormSemiabierta : public QDialog {
    Q_OBJECT
public:
    TFormSemiabierta(QWidget* padre, int nPag, int nPreg);
    ~TFormSemiabierta() override;

    // Grid columns.
    enum { colNum = 0, colNombre = 1, colCodigo = 2, colValor = 3, colElegida = 4 };

    QGroupBox* GrupoCerrada;
    QLineEdit* EditNomVar;
    QLineEdit* EditTexExt;
    QComboBox* ComboTipoVar;   // item i is type i + 1
    TPngBitBtn* BtnCod;
    QCheckBox* ChkIntegrada;
    QGroupBox* rgtipoAbierta;
    QButtonGroup* TiposAbierta;   // 0 alphanumeric, 1 numeric
    QGroupBox* RadioMayusculas;
    QButtonGroup* Mayusculas;
    QGroupBox* GrupoAbierta;
    TAdvStringGrid* grid;
    TEdicionGrid* edicion;
    TPngBitBtn* btnBorrar;
    TPngBitBtn* btnCopiar;
    TPngBitBtn* btnPegar;
    TPngBitBtn* btnSelVar;
    TPngBitBtn* btnTerm;
    TPngBitBtn* btnCancel;
    TPngBitBtn* btnAyuda;

    int nNumPag = 0, nNumPreg = 0;
    int nVar = -1;          // the registry number whose own name the name check accepts
    int nNumVarAnt = 0;     // the registry count before the closed field was added
    int nVarCreadas = 0;
    // The closed field (fetched by its registry number); null when none.
    TVariableQue* Variable() const;
    bool Numerica() const;

    // What the controls hold, as the creation takes it.
    TSemiabierta Datos() const;

    void BtnCodClick();
    void rgtipoAbiertaClick();
    void btnSelVarClick();
    void btnTermClick();
    void reject() override;

private:
    TCreacionAsistente creacion;
    int nCerrada = -1;
};
