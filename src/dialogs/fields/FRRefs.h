#pragma once
// "Gestión de referencias": the references of one owner (text, field, item
// table, subtable, module or entity), each an expression with an optional
// condition, per-language expressions carried in hidden columns.
#include "common/TIntegerList.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class TEntidad;
class TModulos;
class TSubTablaitems;
class TTablaitems;
class TTexto;
class TTXTRefer;
class TVariableQue;

class TFormRefs : public QDialog {
    Q_OBJECT
public:
    explicit TFormRefs(QWidget* formPadre);

    // The owner's list by the owner given and the kind (first match wins);
    // null when no owner fits.
    static TListaPropia<TTXTRefer>* ListaPropietario(TTexto* Text, TTablaitems* TabItems, TVariableQue* Vari,
                                                     const QString& Tipo, TSubTablaitems* SubTab, TModulos* Modu,
                                                     TEntidad* Enti);
    // Runs the whole dialog; on OK the list is written back. Rejected with
    // nothing shown when no owner fits.
    static int Create(QWidget* formPadre, TTexto* Text, TTablaitems* TabItems, TVariableQue* Vari, const QString& Tipo,
                      TSubTablaitems* SubTab, TModulos* Modu, TEntidad* Enti);

    void Cargar(const TListaPropia<TTXTRefer>& l);
    bool Comprobar();
    void Escribir(TListaPropia<TTXTRefer>& l);
    void btnAceptarClick();
    void Copiar();
    void Pegar();
    void Borrar();
    void Calculadora();
    void Referencia();
    void AbrirEn(int c, int r);
    QLineEdit* EditorTexto() const;
    int NumFilas() const { return gridSaltarSi->RowCount() - 2; }

    QString sTitMiss;
    int nIdiomas = 2;
    QGroupBox* GroupBox1 = nullptr;
    TAdvStringGrid* gridSaltarSi = nullptr;
    TEdicionGrid* edicion = nullptr;
    QPushButton *btnBorrar = nullptr, *btnCopiar = nullptr, *btnPegar = nullptr, *btnCalculadora = nullptr,
                *btnReferencia = nullptr, *btnAyuda = nullptr, *btnAceptar = nullptr, *btnCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void PonerTextoEditor(const QString& s);
    void Renumerar();
    TParamGrid param;
};
