// The main window's simulation commands: the options step, the run and the
// designer reset after it.
#include "app/FRDisPag.h"
#include "app/FROpcSimul.h"
#include "app/FRPrevioSimulador.h"
#include "app/FRPrinc.h"
#include "app/FRSimula.h"
#include "app/GlobalesApp.h"
#include "browser/PruebasSimulacion.h"
#include "common/Config.h"
#include "common/FormatoRegional.h"
#include "common/JsonUtil.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "editing/ListasPreg.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QGuiApplication>
#include <QMenu>
#include <QToolButton>

namespace {
// Width and height of a resolution entry; -1 x -1 is no fixed size.
QSize ResolucionSimul(int nRes, const TEstudioQue& e)
{
    // Entry 3 takes the study's own width and height; an unknown entry counts as no fixed size.
    switch (nRes) {
    case 1: return {1024, 768};
    case 2: return {360, 640};
    case 3: return {e.nHor, e.nVer};
    default: return {-1, -1};
    }
}

QString AjusteEscala(int nAjustar)
{
    // Values other than 1 and 2 give an empty text, meaning no scaling adjustment is named.
    switch (nAjustar) {
    case 1: return QStringLiteral("ASPECTO");
    case 2: return QStringLiteral("TAMQ");
    default: return QString();
    }
}
}   // namespace

// Fills the simulator's display options, from the dialog or straight from the study. False means
// there is no study or simulator, or that the user cancelled, and the callers then run nothing.
bool TFormPrinc::CargarOpcSimulacion()
{
    TEstudioQue* e = DameEstudio();
    TFormSimula* sim = gApp.FormSimula;
    if (!e || !sim) return false;
    // The dialog appears when the study asks for it on each run, and also whenever there are
    // rotations, whatever the study says.
    if (e->fVisSelSiempre || HayRotaciones()) {
        TFormOpcSimul dlg(this);
        // The Temp members hold the choices of the last accepted dialog. A style that is not empty
        // shows that there are some, so the dialog opens with them instead of its own defaults.
        if (!sVisEstiloTemp.isEmpty())
            dlg.CargarValoresTemp(sVisEstiloTemp, sVisTransicionTemp, sAjusteEscalaTemp, sEstiloConfigTemp,
                                  nVisResolucionTemp, nResHTemp, nResVTemp, nAjustarTemp, nCentrarTemp, fVerBarra);
        // Cleared before the dialog, so the bar stays off unless the check box at the end turns it
        // on.
        sim->fVerBarra = false;
        if (EjecutarModal(dlg) != QDialog::Accepted) return false;
        // Each choice goes to the simulator and to its Temp member in the same statement, so that
        // the next dialog starts from what this run used.
        sim->sEstilo = sVisEstiloTemp = dlg.sEstilo;
        sim->nResH = dlg.nResH;
        sim->nResV = dlg.nResV;
        sim->sTransiciones = sVisTransicionTemp = dlg.sTransiciones;
        sim->sAjusteEscala = sAjusteEscalaTemp = dlg.sAjusteEscala;
        sim->nCentrar = nCentrarTemp = dlg.nCentrar;
        sim->nAjustar = nAjustarTemp = dlg.nAjustar;
        sim->sEstiloConfig = sEstiloConfigTemp = dlg.sEstiloConfig;
        nVisResolucionTemp = dlg.cbRes->currentIndex();
        // Width and height are remembered only for entry 3, the one with a size of its own; for
        // the fixed entries -1 is kept. The simulator still gets the dialog's real size above.
        nResHTemp = nVisResolucionTemp == 3 ? dlg.nResH : -1;
        nResVTemp = nVisResolucionTemp == 3 ? dlg.nResV : -1;
        // The box reads the other way round: ticking it means not asking again, so the study's
        // flag gets the opposite value. Rotations bring up the dialog regardless.
        e->fVisSelSiempre = !dlg.checkvissiempre->isChecked();
        // The dialog is already closed, so isVisible would be false here. isVisibleTo tells
        // whether the box would show with its dialog, that is, whether the user could have set it.
        if (dlg.Chknavega->isVisibleTo(&dlg)) sim->fVerBarra = fVerBarra = dlg.Chknavega->isChecked();
        return true;
    }
    // Without the dialog the study's stored options are used, and the Temp members stay as the
    // last dialog left them.
    sim->sEstilo = e->sVisEstilo;
    sim->sTransiciones = e->sVisTransicion;
    const QSize r = ResolucionSimul(e->nVisResolucion, *e);
    sim->nResH = r.width();
    sim->nResV = r.height();
    sim->sAjusteEscala = AjusteEscala(e->nAjustar);
    sim->nCentrar = e->fCentrar ? 1 : 0;
    sim->nAjustar = e->nAjustar;
    sim->sEstiloConfig = e->sEstiloPan;
    return true;
}

// Starts a run with the given values as JSON text, empty for a run without a stored test. The
// local storage is cleared first, so that answers of an earlier run do not carry over, and only
// then are values and study parameters set.
void TFormPrinc::EjecutarSimulacion(const QString& sValores)
{
    TFormSimula* sim = gApp.FormSimula;
    if (!sim) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    sim->EjecutaJS(QStringLiteral("limpiarTodoLocalStorage();"));
    QApplication::restoreOverrideCursor();
    sim->sJSonSimul = sValores;
    sim->ParamsEstudio();
    // The designer gets the same clearing and then draws its current page again, as its page state
    // went with the storage.
    if (TFormdisPag* d = FormdisPag) {
        d->EjecutaJS(QStringLiteral("limpiarTodoLocalStorage();"));
        d->ParamsEstudio();
        MostrarModoVisualizacion();
        d->ActPag(d->nPag);
    }
}

void TFormPrinc::btnSimulClick()
{
    // With the button's drop-down menu open, the click belongs to the menu and starts no run.
    if (btnSimul && btnSimul->menu() && btnSimul->menu()->isVisible()) return;
    if (NumPaginas() < 1) {
        MostrarMensajeAviso(Tr("No existen pantallas definidas"), QGuiApplication::applicationDisplayName());
        return;
    }
    if (CargarOpcSimulacion()) EjecutarSimulacion(QString());
}

void TFormPrinc::PrepararPopupPruebas()
{
    // The menu's first action becomes the new-test command and a separator follows it. Saved tests
    // therefore begin at index 2, a position that PopupPruebasPopup and AbrirPrueba both count on.
    const QList<QAction*> a = PopupPruebas->actions();
    if (!a.isEmpty()) {
        a.first()->setObjectName(QStringLiteral("Nuevaprueba1"));
        connect(a.first(), &QAction::triggered, this, &TFormPrinc::Nuevaprueba1Click);
    }
    PopupPruebas->addSeparator();
    connect(PopupPruebas, &QMenu::aboutToShow, this, &TFormPrinc::PopupPruebasPopup);
    // Opening this other menu also refills PopupPruebas, through the same handler.
    if (PopupVisualiza) connect(PopupVisualiza, &QMenu::aboutToShow, this, &TFormPrinc::PopupPruebasPopup);
}

void TFormPrinc::PopupPruebasPopup()
{
    CargarConfigRutas();
    QList<QAction*> a = PopupPruebas->actions();
    // The loop walks a copy of the action list, so removing from the menu does not shift the
    // indexes. Deletion waits for the event loop, as an action may still be in use while the menu
    // opens.
    for (qsizetype i = 2; i < a.size(); ++i) {
        PopupPruebas->removeAction(a[i]);
        a[i]->deleteLater();
    }
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    const QString sRuta = RutaPruebas(e->sCodigo);
    // A missing or unreadable file shows no message here; the menu just keeps its two fixed
    // entries.
    if (!QFileInfo::exists(sRuta)) return;
    json::array pruebas;
    if (LeePruebas(sRuta, pruebas) != TResPruebas::Ok) return;
    for (const json::value& p : pruebas) {
        // An element that is no object, or has no id, still gets an action with an empty caption.
        // Skipping it would shift the later actions against the array, and AbrirPrueba would open
        // the wrong test.
        const json::object* o = p.if_object();
        const json::value* id = o ? o->if_contains("id") : nullptr;
        QString sId = id ? (id->is_string() ? AQString(id->get_string()) : JValorComoTexto(*id)) : QString();
        // "&" would mark a shortcut: the caption shows the name as it is.
        QAction* x = PopupPruebas->addAction(QString(sId).replace(QLatin1Char('&'), QLatin1String("&&")));
        connect(x, &QAction::triggered, this, [this, x] { AbrirPrueba(x); });
    }
}

namespace {
// The start entry of the component chosen in the main window's list.
QString InicioSeleccionado(const TFormPrinc& w)
{
    const int i = w.CombListContr->currentIndex();
    // ilTipo and ilElem run parallel to the combo, so the index has to fit both.
    if (i < 0 || i >= w.ilTipo.Count() || i >= w.ilElem.Count()) return QString();
    const void* elem = w.ilElem[i];
    // The kind tells what the untyped pointer really is: a field for 6 and 9, a question for 2. A
    // wrong pairing would cast to the wrong class.
    switch (w.ilTipo[i]) {
    case 6: return static_cast<const TVariableQue*>(elem)->sNomVar;
    case 9:
        // Tables are named with the translated "Tabla " prefix, the same form AbrirPrueba uses to
        // select a start table.
        if (const TTablaitems* t = DameTablaItemsNum(static_cast<const TVariableQue*>(elem)->nCuadro))
            return Tr("Tabla ") + t->sNomTabla;
        break;
    case 2:
        if (const TTablaitems* t = DameTablaItemsPreg(static_cast<const TPregunta*>(elem)))
            return Tr("Tabla ") + t->sNomTabla;
        break;
    default: break;
    }
    return QString();
}

// A stored value as the grid shows it; false for kinds that are no value.
bool TextoValorPrueba(const json::value& v, QString& s)
{
    // Booleans, nulls, arrays and objects return false and leave s alone. Real numbers use the
    // regional separator, so 2.5 reads "2,5" where that is a comma.
    if (v.is_string()) s = AQString(v.get_string());
    else if (v.is_int64()) s = QString::number(v.get_int64());
    else if (v.is_uint64()) s = QString::number(v.get_uint64());
    else if (v.is_double()) s = FormatoGeneralReal(v.get_double(), FormatoRegional().DecimalSeparator);
    else return false;
    return true;
}
}   // namespace

void TFormPrinc::Nuevaprueba1Click()
{
    // Both dialogs, the test's and the options', have to be accepted before the run starts; a
    // cancel in either one ends it.
    TFormPrevioSimulador dlg(this);
    dlg.SeleccionaInicio(InicioSeleccionado(*this));
    CargarConfigRutas();
    dlg.gridVariables->SetFixedCols(2);
    if (EjecutarModal(dlg) != QDialog::Accepted) return;
    if (!CargarOpcSimulacion()) return;
    EjecutarSimulacion(dlg.sJson);
}

void TFormPrinc::AbrirPrueba(QAction* item)
{
    TEstudioQue* e = DameEstudio();
    if (!e || !item) return;
    const QString sRuta = RutaPruebas(e->sCodigo);
    json::array pruebas;
    // The file is read again here, since it may have changed after the menu was filled; this time
    // a failure is reported.
    if (TResPruebas r = LeePruebas(sRuta, pruebas); r != TResPruebas::Ok) {
        MostrarMensajeAviso(MensajePruebas(r, sRuta), QGuiApplication::applicationDisplayName());
        return;
    }
    // Subtracting the two fixed entries turns the menu position into the array index: the action
    // at position 4 is test 2. An action no longer in the menu gives -1 - 2 = -3, which the range
    // check turns away.
    const qsizetype n = PopupPruebas->actions().indexOf(item) - 2;
    const json::object* prueba = n >= 0 && n < qsizetype(pruebas.size()) ? pruebas[size_t(n)].if_object() : nullptr;
    if (!prueba) {
        MostrarMensajeAviso(Tr("La prueba no se encuentra en el fichero:") + QStringLiteral("\r\n") +
                                QDir::toNativeSeparators(sRuta),
                            QGuiApplication::applicationDisplayName());
        return;
    }
    TFormPrevioSimulador dlg(this);
    if (const json::value* t = prueba->if_contains("tipo")) {
        const QString sTipo = t->is_string() ? AQString(t->get_string()) : QString();
        dlg.etipo->setText(sTipo);
        const QString sIni = JLeeTexto(*prueba, "varinicio");
        // Types V and M hold the start entry's plain name; T holds a table name, which needs the
        // prefix to match its entry.
        if (sTipo == QLatin1String("V") || sTipo == QLatin1String("M"))
            dlg.SeleccionaInicio(sIni);
        else if (sTipo == QLatin1String("T"))
            dlg.SeleccionaInicio(Tr("Tabla ") + sIni);
        dlg.ComboVarIniChange();
    }
    // The caption doubles a real "&" (a single one would mark a shortcut).
    dlg.Edit1->setText(QString(item->text()).replace(QLatin1String("&&"), QLatin1String("&")));
    TAdvStringGrid* g = dlg.gridVariables;
    // The fixed columns are released while the values are written and set again to 2 before the
    // dialog opens.
    g->SetFixedCols(0);
    if (const json::array* valores = JArray(*prueba, "valores"))
        for (const json::value& x : *valores) {
            const json::object* o = x.if_object();
            if (!o) continue;
            for (const auto& kv : *o) {
                QString sValor;
                if (!TextoValorPrueba(kv.value(), sValor)) continue;
                // The stored name is put in upper case and must then equal the text of column 1
                // exactly.
                const QString sNombre = AQString(std::string_view(kv.key())).toUpper();
                // Row 0 holds the headings, so the search begins at 1 and stops at the first
                // match. A name without a row is dropped, and a name stored twice ends with its
                // later value.
                for (int r = 1; r < g->RowCount(); ++r)
                    if (g->Cells(1, r) == sNombre) {
                        g->SetCells(2, r, sValor);
                        break;
                    }
            }
        }
    g->SetFixedCols(2);
    if (EjecutarModal(dlg) != QDialog::Accepted) return;
    if (CargarOpcSimulacion()) EjecutarSimulacion(dlg.sJson);
}
