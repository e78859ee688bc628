#pragma once
// "Importar por CSV": four structure files (or a JSON survey document) in five
// grids, built into the current study by "&Aceptar".
#include "io/EncuestaJSON.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TAdvStringGrid;

class TFormHerraCSV : public QDialog {
    Q_OBJECT
public:
    explicit TFormHerraCSV(QWidget* padre = nullptr);

    // The parsed document into the grids (JSON mode); false, with a warning,
    // when reading had to stop.
    bool loadJson(json::value& JSonDoc);
    // A structure file into the grid of tab nTab (0 fields … 3 jumps); false,
    // with a warning, when it cannot be read (the grid keeps what it had).
    bool CargaFichero(int nTab, const QString& sRuta, const TOpcionesImportacionTexto& op = {});
    void FormShow();
    void btncargavarClick() { Cargar(reCampos); }
    void btncargacodClick() { Cargar(reCodigos); }
    void btncargafiltrosClick() { Cargar(reFiltros); }
    void btncargasaltosClick() { Cargar(reSaltos); }
    // The build; the dialog closes with OK when it ran.
    void btnAceptarClick();
    void btnCopiarClick();
    void btnBorrarClick();
    // Data rows of the fields grid painted as wrong: an id that is no name or
    // a type empty or longer than 10 characters.
    static bool FilaCamposIncorrecta(const TCeldasGrid& g, int r);

    TRejillasEstructura rejillas;
    bool fDepuracion = false;
    bool fPintarCampos = false;   // the fields grid came from a file: its wrong rows are painted

    QTabWidget* PageControl;
    QWidget* tabs[reNumRejillas];
    TAdvStringGrid *strvar, *strCod, *strfiltros, *strsaltos, *stravisos;
    QGroupBox *gbLoadCampos, *gbLoadCodigos, *gbLoadFiltros, *gbLoadSaltos;
    QLineEdit* edFichero[4];
    QPushButton* btnCarga[4];
    QLabel* lbPista[4];
    QGroupBox* rgSentido;
    QRadioButton *rbEntrar, *rbNoEntrar;
    QWidget* panjson;
    QPushButton *btnBorrar, *btnCopiar, *btnPegar, *btnCopiarAvisos;
    QCheckBox* chTextosAux;
    QCheckBox* chNoAjustar;
    QProgressBar* pbProgreso;
    QLabel *lbEstado, *lbFila;
    QPushButton *btnAceptar, *btnCancelar;

private:
    void Cargar(int nTab);
    TAdvStringGrid* Rejilla(int nTab) const;
    // The grids shown again from the stores.
    // nTope: the widest a fitted column may be; 0 for none.
    void MuestraRejilla(int nTab, int nTope = 110);
    void TabsDeJson();
};
