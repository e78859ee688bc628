#pragma once
// "Códigos de campos de respuesta": the answer codes of one field as grid
// rows (label, value, condition, fixed place, exclusive mark, group, then the
// hidden image, open-text, hide flags, generator and per-language labels),
// the link of its codes to another field's, and the commit that rebuilds the
// field's codes, groups and sizes on acceptance.
#include "common/TIntegerList.h"
#include "model/TExpComp.h"
#include "model/Tipos.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TVariableQue;

class TformCodVar : public QDialog {
    Q_OBJECT
public:
    // Grid columns.
    enum : int {
        cNombre = 1, cDef, cCond, cFijo, cExcl, cGrupo, cImagen, cTamX, cTamY, cAbierta, cOculto, cOcultoNSNC,
        cGenerador, cPrimerIdioma
    };

    // ilVar: the field's registry number, then (optional) one field number per
    // code whose generator is shown.
    TformCodVar(QWidget* formPadre, const QList<int>& ilVar);
    ~TformCodVar() override;

    // Runs the dialog and the commit. fAcep: accepted and applied. With
    // generators, ilVar takes the final generator of every code (-1 none).
    static int Create(QWidget* formPadre, QList<int>& ilVar, bool& fAcep);

    // The largest integer of the value cells read as interval lists (open ends
    // not counted, at most 255 intervals a cell) plus 1; 1 when there is none.
    // Empty when the next value would not fit an integer.
    static QString SiguienteValor(const QStringList& slValores);
    // The distinct group numbers of the group cells (a cell that is not a
    // number counts as 0), ascending.
    static QList<int> DameListaGrupos(const QStringList& slGrupos);
    // The group check over those numbers; the message shown names the failure.
    // fAvisar: a list with no groups fails with its own message.
    static bool ComprobarGrupos(const QList<int>& ilGrupos, bool fAvisar, const QString& sCaption);
    // Whether a value cell suits the field's type, and the text stored for it.
    static bool ValorCodigo(TTipoVar Tipo, const QString& sValor, QString& sGuardado);
    // The fixed-place number of a cell text; a text outside the list is 0.
    static int FijoDeTexto(const QString& s);
    static QString TextoDeFijo(int n);

    // Opening: working copies, headers, rows, link candidates. False when
    // the field does not exist (nothing shown).
    bool Cargar();
    void CargarCodigos();
    void CargarEnlazadas();
    void ActivarEdicion(bool fActivar);

    // Code rows are 1 .. NumFilas(); the empty new row follows them.
    int NumFilas() const { return gridcod->RowCount() - 2; }
    QStringList Columna(int c) const;
    TVariableQue* Variable() const;

    // The check of Aceptar; true when the dialog may close.
    bool Comprobar();
    // The commit after OK; false when nothing was applied (link declined).
    bool Aplicar();
    // Cancel: the groups the field held at opening come back.
    void Restaurar();

    void GuardarEdit();
    void AbrirEn(int c, int r);
    QLineEdit* EditorTexto() const;
    void Eliminar();
    void Copiar();
    void Pegar();
    void OrdenarTextos();
    void OrdenarValores();
    void Calculadora();
    void CalculadoraGeneral();
    void BorrarCondiciones();
    void RepetirCodigos();
    void Imagenes();
    void OcultarTarjetas();
    void OcultarCodigos();
    void Referencias();
    void Grupos();
    void EditarHTML();
    void btnAceptarClick();
    void btnAyudaClick();

    TAdvStringGrid* gridcod = nullptr;
    TEdicionGrid* edicion = nullptr;
    QLabel* lblEnlazada = nullptr;
    QComboBox* cbVarEnlazada = nullptr;
    QPushButton *btnEliminar = nullptr, *btnCopiar = nullptr, *btnPegar = nullptr;
    QPushButton *btnOrdenar = nullptr, *btnOrdenarValores = nullptr;
    QPushButton *btnCalculadora = nullptr, *btnCalGeneral = nullptr, *btnBorrarCond = nullptr;
    QPushButton *btnRepetir = nullptr, *btnImagenes = nullptr, *btnReferencias = nullptr, *btnGrupos = nullptr;
    QPushButton *btnOcultarTarjetas = nullptr, *btnOcultar = nullptr;
    QPushButton *btnAyuda = nullptr, *btnAceptar = nullptr, *btnCancelar = nullptr;
    QPushButton* btnHTML = nullptr;   // at the right end of the label editor

    int nNumVar = -1;
    int nIdiomas = 13;
    int nTam = 0;
    bool fMostrarCod = false;
    int nPosMostrarCod = -1;
    int nTamMosText = -1;
    bool fCentrarCod = false;
    bool fMostrarZoom = false;
    QString sVarEnlaceCod;
    bool fGeneradores = false;
    QList<int> ilGeneradoresVar;
    // The flow design question was answered Yes: the commit removes it.
    bool fBorrarFlujo = false;

private:
    void ConstruirControles();
    void PrepararGrid();
    void Ajustes(const TVariableQue& v);
    bool Excluyente() const;
    bool Enlazada() const;
    QString NombreElegido() const;
    void Renumerar();
    void NuevaFilaFinal();
    void PonerTextoEditor(const QString& s);
    void EditarOcultos(int nCol, const QString& sCaption);
    void QuitarFlujo();
    void ReconstruirCodigos();
    void AjustarGrupos();

    TParamGrid param;
    std::vector<std::unique_ptr<TGrupoCodigos>> gruposIniciales;
    bool fEditorConectado = false;
    int nColActual = 1, nColPrevia = 1;
};
