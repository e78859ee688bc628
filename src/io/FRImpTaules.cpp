/*
 * Previews a worksheet or a text file in a grid and stores the grid as an auxiliary table of the
 * current study. AbrirOrigen opens the chosen source, CargarHojas lists its sheets, lbTaulesClick
 * loads the selected sheet over the chosen range, and btnImportarClick turns the grid into the
 * table's XML. Sheets arrive by one of three routes: ADO, a TMsExcel workbook or AdvGridExcelIO,
 * picked from the extension and Tipoapertura; text files fill the grid directly in AbrirOrigen.
 * Two counters, nSuspender and nSuspenderLista, silence the signals the dialog causes when it
 * changes its own widgets.
 */
#include "io/FRImpTaules.h"

#include "common/ArchivosSinMayusculas.h"
#include "common/Mensajes.h"
#include "io/ControlNombrado.h"
#include "common/Misc.h"
#include "common/Progreso.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "editing/TablasAux.h"
#include "io/EstadoIO.h"
#include "io/TablasAuxiliares.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "common/Globales.h"
#include "platform/ExportarExcel.h"
#include "platform/TAdvGridImportDialog.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {


// Wait cursor for the life of the object. Qt stacks override cursors, so the destructor pairs the
// set with its restore on every early return of the loading methods.
class TRelojArena {
public:
    TRelojArena() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TRelojArena() { QApplication::restoreOverrideCursor(); }
};

// Raises a counter for the life of the object; handlers that test the counter do nothing while it
// is above zero. Counting instead of setting a flag lets suspensions nest: the inner one ending
// doesn't reopen the signals for the outer one.
class TSuspension {
public:
    explicit TSuspension(int& n) : n(n) { ++n; }
    ~TSuspension() { --n; }

private:
    int& n;
};

// Kept untranslated here, since Tr is applied where they are used.
const char* const sTituloImportar = "Importar tabla";
const char* const sSinRegistros = "La hoja seleccionada no contiene registros válidos";
// The value of Tipoapertura that sends .xlsx sheets through TMsExcel instead of ADO.
const QString sUExcel = QStringLiteral("UEXCELWORD");

}   // namespace

TFormImpTaules::TFormImpTaules(QWidget* formPadre, bool Tipo) : QDialog(formPadre), fTipoJerar(Tipo)
{
    setObjectName(QStringLiteral("FormImpTaules"));
    setWindowTitle(Tr("Incorporación de Tablas"));

    cmbDriver = Control(new QComboBox(this), "cmbDriver");
    cmbDriver->addItems({Tr("Excel"), Tr("CSV / Texto tab.")});
    // No driver is chosen until FormShow looks up the remembered one.
    cmbDriver->setCurrentIndex(-1);
    editNomDB = Control(new QLineEdit(this), "editNomDB");
    editNomDB->setReadOnly(true);
    btnNomDB = Control(new QPushButton(QStringLiteral("..."), this), "btnNomDB");
    btnConectar = Control(new QPushButton(Tr("&Conectar"), this), "btnConectar");
    labInicio = Control(new QLabel(Tr("Columna/fila inicio"), this), "labInicio");
    labFin = Control(new QLabel(Tr("Columna/fila fin"), this), "labFin");
    editColIni = Control(new QLineEdit(this), "editColIni");
    editFilIni = Control(new QLineEdit(this), "editFilIni");
    editColFin = Control(new QLineEdit(this), "editColFin");
    editFilFin = Control(new QLineEdit(this), "editFilFin");
    chkNombres = Control(new QCheckBox(Tr("Nombres de campos en primera línea"), this), "chkNombres");
    chkNombres->setChecked(true);
    gbTablas = Control(new QGroupBox(Tr("Tablas"), this), "gbTablas");
    lbTaules = Control(new QListWidget(gbTablas), "lbTaules");
    StrGrid = Control(new TAdvStringGrid(this), "StrGrid");
    StrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnImportar = Control(new QPushButton(Tr("&Importar"), this), "btnImportar");
    // Stays disabled until a preview has been loaded, because the import reads the grid and not
    // the source.
    btnImportar->setEnabled(false);
    btnSalir = Control(new QPushButton(Tr("&Salir"), this), "btnSalir");
    for (QLineEdit* e : {editColIni, editFilIni, editColFin, editFilFin}) e->setMaximumWidth(60);

    auto* origen = new QHBoxLayout;
    origen->addWidget(cmbDriver);
    origen->addWidget(editNomDB, 1);
    origen->addWidget(btnNomDB);
    origen->addWidget(btnConectar);
    auto* rango = new QGridLayout;
    rango->addWidget(labInicio, 0, 0);
    rango->addWidget(editColIni, 0, 1);
    rango->addWidget(editFilIni, 0, 2);
    rango->addWidget(labFin, 1, 0);
    rango->addWidget(editColFin, 1, 1);
    rango->addWidget(editFilFin, 1, 2);
    rango->addWidget(chkNombres, 2, 0, 1, 3);
    auto* lt = new QVBoxLayout(gbTablas);
    lt->addWidget(lbTaules);
    auto* izq = new QVBoxLayout;
    izq->addLayout(rango);
    izq->addWidget(gbTablas, 1);
    auto* centro = new QHBoxLayout;
    centro->addLayout(izq);
    centro->addWidget(StrGrid, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnImportar);
    botones->addWidget(btnSalir);
    auto* l = new QVBoxLayout(this);
    l->addLayout(origen);
    l->addLayout(centro, 1);
    l->addLayout(botones);
    resize(860, 520);
    MostrarRango(false);
    StrGrid->hide();

    connect(cmbDriver, &QComboBox::currentIndexChanged, this, [this] { cmbDriverChange(); });
    connect(btnNomDB, &QPushButton::clicked, this, &TFormImpTaules::btnNomDBClick);
    connect(btnConectar, &QPushButton::clicked, this, &TFormImpTaules::btnConectarClick);
    // The clicked signal comes from the user only, and the same sheet is then laid out again with
    // or without a title row.
    connect(chkNombres, &QCheckBox::clicked, this, &TFormImpTaules::lbTaulesClick);
    // Filling or clearing the list also changes the current row, so the counter keeps those
    // changes from loading a sheet.
    connect(lbTaules, &QListWidget::currentRowChanged, this, [this] {
        if (nSuspenderLista == 0) lbTaulesClick();
    });
    // textChanged fires for setText as well as for typing; RangoEditado tells them apart through
    // nSuspender.
    for (QLineEdit* e : {editColIni, editFilIni, editColFin, editFilFin})
        connect(e, &QLineEdit::textChanged, this, [this, e] { RangoEditado(e); });
    connect(btnImportar, &QPushButton::clicked, this, &TFormImpTaules::btnImportarClick);
    connect(btnSalir, &QPushButton::clicked, this, &TFormImpTaules::btnSalirClick);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [] { MostrarAyuda(10025); });

    // Comes last because it uses the widgets, layout state and connections made above. It can
    // already show dialogs or messages while the object is being constructed.
    FormShow();
}

TFormImpTaules::~TFormImpTaules() = default;

// Restores the last source kept in gIO.TDB by done. A driver name that isn't in the combo gives
// index -1, and AbrirOrigen then returns false without opening anything.
void TFormImpTaules::FormShow()
{
    {
        // Without this, selecting the driver would run cmbDriverChange, which clears the list and
        // the file name.
        TSuspension s(nSuspender);
        cmbDriver->setCurrentIndex(cmbDriver->findText(gIO.TDB.sDriver));
        editNomDB->setText(gIO.TDB.sNomDB);
    }
    if (!editNomDB->text().isEmpty() && AbrirOrigen(editNomDB->text())) CargarHojas();
}

QString TFormImpTaules::Extension() const { return QFileInfo(editNomDB->text()).suffix().toLower(); }

void TFormImpTaules::MostrarRango(bool f)
{
    for (QWidget* w : std::initializer_list<QWidget*>{labInicio, labFin, editColIni, editFilIni, editColFin, editFilFin,
                                                      chkNombres})
        w->setVisible(f);
}

// Sets the four fields as one step; unsuspended, each setText could reload the preview with a
// half-written range.
void TFormImpTaules::PonRango(const QString& sColIni, const QString& sFilIni, const QString& sColFin,
                              const QString& sFilFin)
{
    TSuspension s(nSuspender);
    editColIni->setText(sColIni);
    editFilIni->setText(sFilIni);
    editColFin->setText(sColFin);
    editFilFin->setText(sFilFin);
}

// Column letters are turned to upper case while typing. Typing "j" ends as "J" with a single
// reload: the inner setText calls this method again, but the suspension makes that call do
// nothing, and the outer call reloads once the block has closed.
void TFormImpTaules::RangoEditado(QLineEdit* e)
{
    if ((e == editColIni || e == editColFin) && e->text() != e->text().toUpper()) {
        // setText moves the cursor to the end, which would disturb typing in the middle of the
        // text.
        const int nPos = e->cursorPosition();
        TSuspension s(nSuspender);
        e->setText(e->text().toUpper());
        e->setCursorPosition(nPos);
    }
    // fRecargaRango is false until a source has been opened, so edits before that load nothing.
    if (fRecargaRango && nSuspender == 0) lbTaulesClick();
}

// Leaves a blank grid of two columns and two rows, the fixed ones plus one data cell, and hides it
// on request.
void TFormImpTaules::VaciarRejilla(bool fOcultar)
{
    StrGrid->BeginUpdate();
    StrGrid->Celdas().Limpiar();
    StrGrid->SetColCount(2);
    StrGrid->SetRowCount(2);
    StrGrid->EndUpdate();
    if (fOcultar) StrGrid->hide();
}

// Hoja goes to 0 together with the workbook, since lbTaulesClick relies on it to know whether a
// sheet is loaded.
void TFormImpTaules::CerrarExcel()
{
    FichExcel.reset();
    Hoja = 0;
}

void TFormImpTaules::AvisoSinAbrir(const QString& sFich)
{
    MostrarMensajeAviso(Tr("No se ha podido abrir el fichero %s").replace(QLatin1String("%s"), sFich),
                        Tr(sTituloImportar));
}

// The file name and sheets belonged to the previous driver, so both are dropped and the import is
// disabled until another source is loaded.
void TFormImpTaules::cmbDriverChange()
{
    if (nSuspender) return;
    TSuspension s(nSuspenderLista);
    lbTaules->clear();
    btnImportar->setEnabled(false);
    editNomDB->clear();
}

// Only fills in the file name; the file is opened by btnConectarClick. The dialog starts in the
// folder of the current study when that has a code, and otherwise in the general studies folder.
void TFormImpTaules::btnNomDBClick()
{
    TPeticionArchivo p;
    p.sCarpeta = gComun.sCarpetaEstudios;
    if (const TEstudioQue* e = DameEstudio(); e && !e->sCodigo.isEmpty())
        p.sCarpeta = CarpetaCodigoEstudio(p.sCarpeta, e->sCodigo);
    const QStringList slExcel{Tr("Excel 97-2003 (.xls)") + QStringLiteral(" (*.xls *.XLS)"),
                              Tr("Excel 2007-* (*.xlsx)") + QStringLiteral(" (*.xlsx *.XLSX)")};
    const QStringList slTexto{Tr("Fichero CSV, Fichero texto, Fichero Ascii (*.csv,*.txt,*.asc)") +
                                  QStringLiteral(" (*.csv *.txt *.asc *.CSV *.TXT *.ASC)"),
                              Tr("All files (*.*)") + QStringLiteral(" (*)")};
    const int n = cmbDriver->currentIndex();
    // With no driver chosen both groups of filters are offered.
    p.slFiltros = n == nDriverExcel ? slExcel : n == nDriverCSV ? slTexto : slExcel + slTexto;
    const TRespuestaArchivo r = ElegirArchivo(p);
    if (!r.fCancelado && !r.sRuta.isEmpty()) editNomDB->setText(r.sRuta);
}

// Tries AbrirOrigen first. If that fails for an .xlsx, which happens when the ADO connection can't
// be opened, the workbook is read through TMsExcel instead. Other Excel extensions get the
// warning, and for text files AbrirOrigen has already done all the work or shown its own message.
void TFormImpTaules::btnConectarClick()
{
    const QString sFich = editNomDB->text();
    if (sFich.isEmpty()) return;
    // A new connection starts again on the ADO route, even if the previous one had been moved to
    // TMsExcel.
    Tipoapertura.clear();
    if (AbrirOrigen(sFich)) {
        CargarHojas();
    } else if (cmbDriver->currentIndex() == nDriverExcel && Extension() == QLatin1String("xlsx")) {
        CerrarExcel();
        FichExcel = std::make_unique<TMsExcel>();
        if (!AbrirDocExcel(sFich, *FichExcel)) {
            MostrarMensajeAviso(FichExcel->sError.isEmpty() ? Tr("No se ha podido abrir el fichero %s").replace(
                                                                  QLatin1String("%s"), sFich)
                                                            : sFich + u'\r' + FichExcel->sError,
                                Tr(sTituloImportar));
        } else {
            TSuspension s(nSuspenderLista);
            slTaules.clear();
            lbTaules->clear();
            // Sheets are numbered from 1 in the workbook but from 0 in slTaules and the list, so
            // row i of the list is sheet i + 1.
            for (int i = 1; i <= FichExcel->NumHojas(); ++i) {
                slTaules << FichExcel->Sheets(i).sNombre;
                lbTaules->addItem(FichExcel->Sheets(i).sNombre);
            }
            Tipoapertura = sUExcel;
            PonRango(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("J"), QStringLiteral("10"));
            MostrarRango(true);
            StrGrid->show();
            fRecargaRango = true;
        }
        // The workbook was needed only for its sheet names; lbTaulesClick opens it again when one
        // is selected.
        CerrarExcel();
    } else if (cmbDriver->currentIndex() == nDriverExcel) {
        AvisoSinAbrir(sFich);
    }
    // Forgets the sheet last shown, so that the same row number in the new file is measured
    // afresh.
    nIndexlbTaules = -1;
}

// True means that an Excel source is ready and the caller must run CargarHojas. A text file
// returns false even when it loads well: its grid and its single list entry are complete here, and
// listing sheets would clear them.
bool TFormImpTaules::AbrirOrigen(const QString& sFich)
{
    {
        TSuspension s(nSuspenderLista);
        lbTaules->clear();
    }
    const QString sExt = QFileInfo(sFich).suffix().toLower();
    if (cmbDriver->currentIndex() == nDriverCSV) {
        MostrarRango(false);
        StrGrid->hide();
        TAdvGridImportDialog dlg(this);
        dlg.PonTextos({Tr("Opciones de importación"), Tr("Delimitado"), Tr("Automatico/Tabulador"),
                       Tr("Personalizado"), Tr("Fijo (click en el nombre de la columna para fijar tamaño)"),
                       Tr("Nombres de campos en primera línea"), Tr("Aceptar"), Tr("Cancelar")});
        QFile f(sFich);
        if (!f.open(QIODevice::ReadOnly)) {
            AvisoSinAbrir(sFich);
            return false;
        }
        const QByteArray datos = f.readAll();
        // The options dialog gets just the first 64 KiB as a sample, while the import below works
        // on all the data.
        dlg.PonDatos(datos.left(64 * 1024));
        if (EjecutarModal(dlg) != QDialog::Accepted) return false;
        // Parsing goes into a local set of cells, so a failed import leaves the contents of
        // StrGrid as they were.
        TCeldasGrid celdas;
        QString sError;
        if (!ImportaTextoRejilla(datos, dlg.Opciones(), celdas, 1, sError)) {
            MostrarMensajeAviso(sError.isEmpty() ? Tr("No se ha podido abrir el fichero %s").replace(QLatin1String("%s"), sFich)
                                                 : sError,
                                Tr(sTituloImportar));
            return false;
        }
        celdas.SetFixedCols(1);
        celdas.SetFixedRows(1);
        // Column 0 is the fixed one and numbers the data rows from 1; row 0 is left for the field
        // names.
        for (int r = 1; r < celdas.RowCount(); ++r) celdas.SetCell(0, r, QString::number(r));
        StrGrid->BeginUpdate();
        StrGrid->Celdas() = std::move(celdas);
        StrGrid->EndUpdate();
        const QString sNombre = QFileInfo(sFich).fileName();
        TSuspension s(nSuspenderLista);
        // The entry is the file name up to its first dot, so "zonas.norte.csv" gives "zonas"; a
        // name without a dot is used whole. btnImportarClick takes the table name from this entry.
        lbTaules->addItem(sNombre.left(sNombre.indexOf(u'.') < 0 ? sNombre.size() : sNombre.indexOf(u'.')));
        StrGrid->show();
        btnImportar->setEnabled(true);
        // The import needs a current row. The suspension above keeps this selection from calling
        // lbTaulesClick.
        lbTaules->setCurrentRow(0);
        return false;
    }
    if (cmbDriver->currentIndex() != nDriverExcel) return false;
    // An .xls isn't opened here: CargarHojas opens it with AdvGridExcelIO. Any other extension
    // needs the ADO connection.
    if (sExt != QLatin1String("xls")) {
        // HDR=YES makes the provider take the first row as field names, which CargarRejillaADO has
        // to undo when chkNombres is off. IMEX=1 asks for columns of mixed types as text. The
        // quotes hold the extended properties together, as they contain semicolons themselves.
        const QString sCadena = QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%s;Extended Properties=")
                                    .replace(QLatin1String("%s"), sFich) +
                                u'"' + QStringLiteral("Excel 12.0 Xml;HDR=YES;IMEX=1") + u'"';
        if (!ADOConnection.Abrir(sCadena)) return false;
    }
    // Recorded for done, which saves the source only if fConectats is set.
    sDriverDir = cmbDriver->currentText();
    sNomDBDir = sFich;
    fConectats = true;
    PonRango(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("J"), QStringLiteral("10"));
    MostrarRango(true);
    if (sExt != QLatin1String("xlsx")) StrGrid->show();
    fRecargaRango = true;
    return true;
}

// Fills slTaules and the list in the same order, because lbTaulesClick uses the list row as an
// index into slTaules. If an .xls can't be opened, both stay empty.
void TFormImpTaules::CargarHojas()
{
    TRelojArena reloj;
    TSuspension s(nSuspenderLista);
    lbTaules->clear();
    VaciarRejilla(false);
    const QString sFich = editNomDB->text();
    if (sFich.isEmpty() || cmbDriver->currentIndex() == nDriverCSV) return;
    slTaules.clear();
    if (Extension() != QLatin1String("xls")) {
        slTaules = ADOConnection.NombresTablas();
        // Runs backwards so that removeAt doesn't shift entries still to be checked. The names
        // removed include Excel's built-in ranges, such as print areas, which the provider lists
        // as if they were tables.
        for (qsizetype i = slTaules.size() - 1; i >= 0; --i)
            if (slTaules[i].contains(QLatin1String("xlnm#")) || slTaules[i].contains(QLatin1String("Database")))
                slTaules.removeAt(i);
    } else {
        if (!AdvGridExcelIO.Abrir(sFich)) {
            AvisoSinAbrir(sFich);
            return;
        }
        slTaules = AdvGridExcelIO.NombresHojas();
    }
    // ADO lists a sheet as "Hoja1$". The user sees "Hoja1", while slTaules keeps the "$" because
    // AbrirTabla needs the provider's name.
    for (const QString& h : std::as_const(slTaules)) lbTaules->addItem(QString(h).remove(u'$'));
}

// Loads the selected sheet into the preview. A sheet not loaded before first sets the end fields
// from its own size; on later calls for the same sheet those fields keep what the user typed. The
// range is checked after loading for that reason. It also runs when chkNombres is clicked or a
// range field is edited.
void TFormImpTaules::lbTaulesClick()
{
    const int i = lbTaules->currentRow();
    if (i < 0 || i >= lbTaules->count()) return;
    // A column beyond 254 moves an .xlsx to the TMsExcel route, as the provider can't return more
    // than 255 columns. The change lasts until the next btnConectarClick.
    if (ColumnaANumero(editColIni->text()) > 254 || ColumnaANumero(editColFin->text()) > 254) Tipoapertura = sUExcel;
    // The text file is already in the grid, and its entry has no counterpart in slTaules.
    if (cmbDriver->currentIndex() == nDriverCSV) return;
    if (i >= slTaules.size()) return;
    TRelojArena reloj;
    const QString sTabla = slTaules[i];
    const QString sExt = Extension();
    const bool fNombres = chkNombres->isChecked();
    if (Tipoapertura.isEmpty() && sExt == QLatin1String("xlsx")) {
        // With the table still open only the range or the title option can have changed, so the
        // records are read again without reopening it.
        if (ADOConnection.TablaAbierta() && ADOConnection.NombreTabla() == sTabla) {
            CargarRejillaADO();
        } else {
            TSuspension s(nSuspender);
            ADOConnection.CerrarTabla();
            if (!ADOConnection.AbrirTabla(sTabla) || ADOConnection.RecordCount() == 0) {
                ADOConnection.CerrarTabla();
                VaciarRejilla(false);
                MostrarMensajeError(Tr(sSinRegistros), Tr(sTituloImportar));
                return;
            }
            const int nCampos = int(ADOConnection.Campos().size());
            // Up to 25 fields the end column is a single letter: 3 fields give character 67, "C".
            // With more, the field keeps its text.
            if (nCampos < 26) editColFin->setText(QString(QChar(64 + nCampos)));
            // Deliberately not below the record count: 10 records give 12, and CargarRejillaADO
            // then takes the smaller figure, 10.
            editFilFin->setText(QString::number(ADOConnection.RecordCount() + 2));
            CargarRejillaADO();
        }
    } else if (Tipoapertura == sUExcel && sExt == QLatin1String("xlsx")) {
        // The tests run in this order so that Sheets is called only with a workbook open and a
        // number in range.
        if (!FichExcel || Hoja < 1 || Hoja > FichExcel->NumHojas() || FichExcel->Sheets(Hoja).sNombre != sTabla) {
            TSuspension s(nSuspender);
            CerrarExcel();
            FichExcel = std::make_unique<TMsExcel>();
            if (!AbrirDocExcel(editNomDB->text(), *FichExcel) || i + 1 > FichExcel->NumHojas()) {
                // Copied first, because CerrarExcel destroys the object that holds the text.
                const QString sError = FichExcel->sError;
                CerrarExcel();
                VaciarRejilla(true);
                MostrarMensajeAviso(editNomDB->text() + u'\r' + sError, Tr(sTituloImportar));
                return;
            }
            Hoja = i + 1;
            FichExcel->Activate(Hoja);
            const THojaLibro& h = FichExcel->Sheets(Hoja);
            // A single used row counts as no records, the same as an empty sheet.
            nFilas = h.FilasUsadas() == 1 ? 0 : h.FilasUsadas();
            if (nFilas == 0) {
                MostrarMensajeError(Tr(sSinRegistros), Tr(sTituloImportar));
                VaciarRejilla(true);
                return;
            }
            nColumnas = h.ColumnasUsadas();
            // Same letter rule as on the ADO route: 5 columns give character 69, "E".
            if (nColumnas < 26) editColFin->setText(QString(QChar(64 + nColumnas)));
            editFilFin->setText(QString::number(nFilas + 1));
        }
        // Reached when a sheet already found empty is loaded again: its workbook is still open, so
        // the block above is skipped and the grid is hidden without repeating the error.
        if (nFilas < 1) {
            VaciarRejilla(true);
            return;
        }
        CargarRejillaExcel(FichExcel->Sheets(Hoja), nColumnas, nFilas);
    } else if (i != nIndexlbTaules) {
        TSuspension s(nSuspender);
        if (!AdvGridExcelIO.Abierto() && !AdvGridExcelIO.Abrir(editNomDB->text())) {
            AvisoSinAbrir(editNomDB->text());
            return;
        }
        StrGrid->BeginUpdate();
        AdvGridExcelIO.XLSImport(StrGrid->Celdas(), sTabla);
        StrGrid->EndUpdate();
        nFilas = StrGrid->RowCount();
        nColumnas = StrGrid->ColCount() - 2;
        // nColumnas is two less than the grid's column count, so the letter counts from 65: a grid
        // of 5 columns gives 3 and character 68, "D".
        if (nColumnas < 25) editColFin->setText(QString(QChar(65 + nColumnas)));
        editFilFin->setText(QString::number(nFilas));
    }

    TRangoImportacion r;
    const QString sAviso = ComprobarRango(editColIni->text(), editFilIni->text(), editColFin->text(),
                                          editFilFin->text(), fNombres, r);
    // An empty text means the range is valid and r has been filled in. Returning here leaves
    // nIndexlbTaules unchanged.
    if (!sAviso.isEmpty()) {
        MostrarMensajeAviso(sAviso, Tr("Rango"));
        return;
    }
    StrGrid->BeginUpdate();
    if (sExt != QLatin1String("xlsx")) {
        AdvGridExcelIO.XLSImportSheetStartRow = r.nFilIni;
        AdvGridExcelIO.XLSImportSheetStartCol = r.nColIni + 1;
        // With titles, the first row of the range goes to fixed row 0; without them it goes to row
        // 1 as data. Column 0 stays free in both cases.
        AdvGridExcelIO.GridStartRow = fNombres ? 0 : 1;
        AdvGridExcelIO.GridStartCol = 1;
        AdvGridExcelIO.XLSImport(StrGrid->Celdas(), sTabla);
    }
    DimensionarRejilla(StrGrid->Celdas(), r, fNombres);
    StrGrid->EndUpdate();
    StrGrid->show();
    for (int c = 1; c < StrGrid->ColCount(); ++c) StrGrid->SetColWidths(c, 80);
    StrGrid->SetColWidths(0, 55);
    // Set only after a complete load, so a sheet that failed is measured again on the next
    // attempt.
    nIndexlbTaules = i;
    btnImportar->setEnabled(true);
}

// Copies the open table into the grid, up to the end row. The provider has already taken the
// sheet's first row as field names. With chkNombres on they go to row 0 and records start at row
// 1; with it off that row is data, so it goes to row 1 and records start at row 2. Ten records
// thus make 11 or 12 grid rows.
void TFormImpTaules::CargarRejillaADO()
{
    TCeldasGrid& g = StrGrid->Celdas();
    StrGrid->BeginUpdate();
    g.Limpiar();
    const QStringList& slCampos = ADOConnection.Campos();
    const bool fNombres = chkNombres->isChecked();
    const int nPrimera = fNombres ? 1 : 2;
    // An empty or non-numeric end row reads as 0 and gives no records.
    const int n = std::max(0, std::min(ADOConnection.RecordCount(), editFilFin->text().toInt()));
    g.SetColCount(std::max(int(slCampos.size()) + 1, 2));
    g.SetRowCount(nPrimera + n);
    for (int c = 0; c < slCampos.size(); ++c) g.SetCell(c + 1, fNombres ? 0 : 1, slCampos[c]);
    // The same recordset serves several reloads and is left at its end by the previous one.
    ADOConnection.First();
    for (int k = 0; k < n && !ADOConnection.Eof(); ++k, ADOConnection.Next())
        for (int c = 0; c < slCampos.size(); ++c) g.SetCell(c + 1, nPrimera + k, ADOConnection.Valor(c));
    StrGrid->EndUpdate();
}

// Copies the used cells of the sheet, up to the end row. Sheet row r goes to grid row r - 1 when
// the first row holds titles and to row r otherwise: five rows make a grid of 5 or 6 rows. The
// grid never has fewer than two rows or columns.
void TFormImpTaules::CargarRejillaExcel(const THojaLibro& sheet, int columns, int rows)
{
    TCeldasGrid& g = StrGrid->Celdas();
    const bool fNombres = chkNombres->isChecked();
    const int n = std::min(rows, editFilFin->text().toInt());
    StrGrid->BeginUpdate();
    g.Limpiar();
    g.SetColCount(std::max(columns + 1, 2));
    g.SetRowCount(std::max(fNombres ? n : n + 1, 2));
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= columns; ++c) g.SetCell(c, fNombres ? r - 1 : r, sheet.ValorUsado(r, c));
    StrGrid->EndUpdate();
}

// Stores the grid as a new table. The name and the fields are settled before NuevaTablaXML is
// called, so each early return leaves the study without a new table.
void TFormImpTaules::btnImportarClick()
{
    TEstudioQue* e = DameEstudio();
    const int i = lbTaules->currentRow();
    if (!e || i < 0) return;
    sNomTabla = NormalizarIdentificador(lbTaules->item(i)->text());
    if (fTipoJerar) sNomTabla.prepend(QStringLiteral("tmp_"));
    // Only the first nMaxNombreTabla characters are stored, so two longer names that agree in
    // those would clash. The loop ends with a free name or when the user declines to change it;
    // cancelling the input box, or leaving it empty, asks again.
    while (DameTablaXMLNom(sNomTabla.left(nMaxNombreTabla))) {
        if (MostrarMensajeSiNo(Tr("Ya existe una tabla con ese mismo nombre") + u'\r' + Tr("¿Desea cambiarlo?"),
                               Tr(sTituloImportar)) == nResNo)
            return;
        QVariantMap par{{QStringLiteral("sCaption"), Tr("Introduzca nuevo nombre")},
                        {QStringLiteral("sPrompt"), Tr("NUEVO NOMBRE")},
                        {QStringLiteral("sValor"), sNomTabla}};
        if (AbrirDialogo(QStringLiteral("InputBox"), this, par) == QDialog::Accepted) {
            const QString s = par.value(QStringLiteral("sValor")).toString();
            if (!s.isEmpty()) sNomTabla = NormalizarIdentificador(s);
        }
    }
    QStringList slCampos;
    if (!NombresCamposRejilla(StrGrid->Celdas(), slCampos)) {
        MostrarMensajeAviso(Tr("La tabla contiene campos de nombre incorrecto, cambie los nombres antes de continuar"),
                            Tr(sTituloImportar));
        return;
    }
    TTablaXML* t = NuevaTablaXML();
    t->slCampos = slCampos;
    // Row 0 holds the titles, so it isn't counted as a step.
    ProgresoMostrar(Tr("Insertando datos...."), std::max(StrGrid->RowCount() - 1, 0));
    t->XML = DocumentoTabla(StrGrid->Celdas(), slCampos, [] { ProgresoInc(); });
    t->sNombre = sNomTabla.left(nMaxNombreTabla);
    ProgresoCerrar();
    e->fModificado = true;
    fImportada = true;
    // The caller goes on with sNomTabla, so the dialog closes without a message. Otherwise it
    // stays open and another sheet can be imported.
    if (fTipoJerar) {
        accept();
        return;
    }
    MostrarMensajeInfo(Tr("La tabla %s ha sido importada correctamente").replace(QLatin1String("%s"), sNomTabla),
                       Tr(sTituloImportar));
    // Just a notice: the table has already been added, whatever its size.
    if (DocumentoGrande(t->XML))
        MostrarMensajeInfo(Tr("La tabla %s tiene un tamaño susperior a 2MB,").replace(QLatin1String("%s"), sNomTabla) +
                               u'\r' + Tr(" máximo soportado por los dispositivos móviles"),
                           Tr(sTituloImportar));
}

void TFormImpTaules::btnSalirClick()
{
    CerrarExcel();
    reject();
}

// accept, reject and closing the window all end here in QDialog, so the workbook is released and
// the source remembered whichever way the dialog closes. gIO.TDB keeps its earlier value if
// AbrirOrigen never opened an Excel source.
void TFormImpTaules::done(int r)
{
    CerrarExcel();
    if (fConectats) gIO.TDB = {0, sDriverDir, sNomDBDir};
    QDialog::done(r);
}
