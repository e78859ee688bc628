#pragma once
// "Propiedades" of an HTML5 answer widget: creates the widget's field in a
// question, or edits an existing one: name, "Imprescindible", type (fixed once
// created) and the parameter grid. On "&Aceptar" the text marker rebuilds its
// codes, drag-and-drop its hidden destination fields and the carousel its
// per-question fields from the parameters.
#include "dialogs/fields/ParamsHTML5.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;
class TAdvStringGrid;
class TEdicionGrid;
class TPngBitBtn;
class TPropsHTML5;
class TVariableQue;

class TFormPropsVarHTML5 : public QDialog {
    Q_OBJECT
public:
    // sV: the widget field to edit, empty for a new widget placed in question
    // nPr of page nPg.
    TFormPropsVarHTML5(QWidget* padre, const QString& sV, int nPg, int nPr);
    ~TFormPropsVarHTML5() override;

    QString sSegundatecla;   // "S", "F", "T" or "V": that editor opens at once, then OK

    QLineEdit* EditNomVar;
    QComboBox* cbtipo;
    QCheckBox* CheckNece;
    TAdvStringGrid* Grid;
    TPngBitBtn* btnReferencias;
    TPngBitBtn* btnSaltos;
    TPngBitBtn* btnFiltros;
    TPngBitBtn* btnControles;
    TPngBitBtn* btnValDef;
    QPushButton* btnGenerarMapa;
    QPushButton* btnEliminar;
    QPushButton* btnCopiar;
    QPushButton* btnPegar;
    QPushButton* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    QPushButton* btnPreguntas;
    QPushButton* btnRespuestas;
    QPushButton* btnTexto;    // beside the editor of "texto": the HTML editor
    QTimer* TimerProps;
    TEdicionGrid* Edicion;

    // Fills the controls from the widget (the opener calls it before showing).
    void Mostrar();
    // The grid's rows as parameters (header and empty last row left out).
    TListaParamsHTML5 ParamsGrid() const;
    void PonParamsGrid(const TListaParamsHTML5& l);
    // The type chosen: the carousel loads its defaults at once, any other asks.
    void cbtipoChange();
    void CargarDefectos(int nTipo);

    void btnEliminarClick();
    void btnCopiarClick();
    void PegarTexto(const QString& sTexto);
    void btnPegarClick();
    void btnReferenciasClick();
    void btnSaltosClick();
    void btnFiltrosClick();
    void btnControlesClick();
    void btnValDefClick();
    void btnGenerarMapaClick();
    void btnPreguntasClick();
    void btnRespuestasClick();
    void btnTextoClick();
    void btnAyudaClick();
    // Checks, then stores; false (dialog open, nothing stored) after a warning.
    bool Aceptar();
    void btnAceptarClick();
    void reject() override;

    // The widget field's registry number; -1 while it does not exist.
    int NumVariable() const;
    const QList<int>& Generadores() const { return ilgeneradores; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString sVar;
    int nPag = 0, nPre = 0;
    std::unique_ptr<TPropsHTML5> PropsNuevo;   // a new widget's object until OK
    TPropsHTML5* PropsHTML5 = nullptr;
    QString sNomVarOri;
    QStringList sNomVars;
    QStringList sVars;
    QString sVariable, sVariableRes;           // names of the carousel's fields
    QList<const TVariableQue*> creadas;        // fields this dialog registered
    int nNumVarAnt = 0;
    bool fCreadaVar = false;
    QList<int> ilgeneradores;
    bool fMostrado = false;

    void Construir();
    int TipoElegido() const;
    void PonBotonSobre(QPushButton* b, const QString& sParam);
    void ActualizaBotones();
    void PonMarcas();
    bool AbrirEditorLogico(const QString& sClase, const QString& sCaption, bool fAcepta);
    void AplicarSiSegunda();
    void BorraCreadas();
    bool AbrirSegundaTecla();
    void FilaFinal();
};
