#pragma once
// "Referencia": one reference composed in any of its forms (field value or
// label, arithmetic expression, quota value, auxiliary-table field, unions,
// value list, evaluate-and-select, database table). The box at the top holds
// the result.
#include "dialogs/fields/ReconocimientoRef.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFormSelRef : public QDialog {
    Q_OBJECT
public:
    TFormSelRef(QWidget* form, const QString& sRef, int NNum);

    // An accumulated reference for the field nNumV: its kind suits the field
    // and every name is registered; a failure is warned.
    static bool CompruebaAcum(const QString& sCadena, int nNumV);

    // Opening: options by the field's type, then the stored reference.
    void Mostrar();
    void Opcion(TOpcionRef o);   // the click handling of an option
    void Escribir();             // the box from the checked option's values
    void EscribirForma(TOpcionRef o);   // the box in the form of option o
    void CargarCamposTabla();
    QString ConstruirRefTabla() const;
    bool Aceptar();
    void btnAceptarClick();
    TOpcionRef OpcionMarcada() const;

    QString sRefer;
    int nNumVar = -1;

    QLineEdit* EditRef = nullptr;
    QRadioButton *RadioVar = nullptr, *RadioVarCod = nullptr, *RadioUlt = nullptr;
    QComboBox* ComboVar = nullptr;
    QRadioButton* RadioExpr = nullptr;
    QLineEdit* EditExpAri = nullptr;
    QPushButton *btnCalAri = nullptr, *btnPasarExpr = nullptr;
    QRadioButton *RadioCuota = nullptr, *RadioCuotaTeor = nullptr;
    QComboBox* ComboCuota = nullptr;
    QPushButton* BtnPasarCuota = nullptr;
    QRadioButton* RadioEnlace = nullptr;
    QLineEdit* EditEnlace = nullptr;
    QPushButton* BtnPasarEnlace = nullptr;
    QRadioButton *RadioAcumVal = nullptr, *RadioAcumEti = nullptr;
    QLineEdit* EditAcum = nullptr;
    QPushButton *btnSelListaVars = nullptr, *BtnPasarAcum = nullptr;
    QRadioButton* RadioListVal = nullptr;
    QLineEdit *EditValMinimo = nullptr, *EditValMaximo = nullptr, *Editnumvalores = nullptr;
    QPushButton* BtnPasarListaVal = nullptr;
    QRadioButton* RadioEvalSel = nullptr;
    QComboBox* ComboEvalsel = nullptr;
    QLineEdit* EditNumValoresSel = nullptr;
    QPushButton* BtnPasarEvalSel = nullptr;
    QRadioButton* RadioTab = nullptr;
    QComboBox *ComboTab = nullptr, *ComboCampo = nullptr;
    TAdvStringGrid* gridTab = nullptr;
    TEdicionGrid* edicion = nullptr;
    QPushButton *btnInsertar = nullptr, *btnBorrar = nullptr, *btnAyuda = nullptr, *btnAceptar = nullptr,
                *btnCancelar = nullptr;

private:
    void ListarCampos(TOpcionRef o);
    void ListarCuotas();
    void ActivarTabla(bool f);
    void PonerCaja(const QString& s);
    QString Campo() const;
    TParamGrid param;
};
