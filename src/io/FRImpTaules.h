#pragma once
// "Incorporación de Tablas": one sheet of a workbook, or a CSV or text file,
// previewed over a range and added to the study as an auxiliary table. In
// hierarchy mode the table is named "tmp_" + name, without a message, and
// the dialog closes after the import.
#include "platform/TAdvGridExcelIO.h"
#include "platform/TConexionADO.h"
#include "platform/TMsExcel.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TAdvStringGrid;

class TFormImpTaules : public QDialog {
    Q_OBJECT
public:
    TFormImpTaules(QWidget* formPadre, bool Tipo);
    ~TFormImpTaules() override;

    bool fTipoJerar = false;
    QString sNomTabla;
    bool fImportada = false;              // a table was added under sNomTabla's first 20 characters
    QString Tipoapertura;                 // "UEXCELWORD" on the workbook route
    std::unique_ptr<TMsExcel> FichExcel;  // at most one
    int Hoja = 0;                         // the sheet open in FichExcel (1-based), 0 none
    int nFilas = 0, nColumnas = 0;
    int nIndexlbTaules = -1;
    QStringList slTaules;
    QString sDriverDir, sNomDBDir;
    bool fConectats = false;
    TConexionADO ADOConnection;
    TAdvGridExcelIO AdvGridExcelIO;

    QComboBox* cmbDriver;
    QLineEdit* editNomDB;
    QPushButton *btnNomDB, *btnConectar;
    QLabel *labInicio, *labFin;
    QLineEdit *editColIni, *editFilIni, *editColFin, *editFilFin;
    QCheckBox* chkNombres;
    QGroupBox* gbTablas;
    QListWidget* lbTaules;
    TAdvStringGrid* StrGrid;
    QPushButton *btnImportar, *btnSalir;

    static constexpr int nDriverExcel = 0, nDriverCSV = 1;

    void FormShow();   // algorithm of opening: the remembered source
    void cmbDriverChange();
    void btnNomDBClick();
    void btnConectarClick();
    bool AbrirOrigen(const QString& sFich);
    void CargarHojas();
    void lbTaulesClick();
    void btnImportarClick();
    void btnSalirClick();
    void CargarRejillaADO();
    void CargarRejillaExcel(const THojaLibro& sheet, int columns, int rows);
    void done(int r) override;

private:
    QString Extension() const;   // of the file name, lower-cased, without the dot
    void MostrarRango(bool f);
    void PonRango(const QString& sColIni, const QString& sFilIni, const QString& sColFin, const QString& sFilFin);
    void RangoEditado(QLineEdit* e);
    void VaciarRejilla(bool fOcultar);
    void CerrarExcel();
    void AvisoSinAbrir(const QString& sFich);
    bool fRecargaRango = false;   // the four fields reload the preview on change
    int nSuspender = 0;           // the dialog writes the fields itself
    int nSuspenderLista = 0;
};
