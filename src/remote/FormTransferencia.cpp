#include "remote/FormTransferencia.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "platform/ClienteHttp.h"
#include "platform/TAdvStringGrid.h"
#include "remote/ConexRemotaDat.h"
#include "remote/EstadoRemoto.h"
#include "remote/FRLogin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

TFormTransferencia::TFormTransferencia(bool fSubida_, QWidget* padre) : QDialog(padre), fSubida(fSubida_)
{
    sUltimaCabecera = fSubida ? Tr("Versión: ") : Tr("Versión ");
    sAvisoBuscar = fSubida ? Tr("Introduzca un código de estudio a buscar") : Tr("Introduzca un codigo de estudio a buscar");
    sNoExiste = fSubida ? Tr("No existe ningún estudio con ese código") : Tr("No existe ningun estudio con ese código");
    grpConex = new QGroupBox(Tr("Seleccione conexión"), this);
    grpConex->setObjectName(QStringLiteral("grpConex"));
    cbConex = new QComboBox(grpConex);
    cbConex->setObjectName(QStringLiteral("cbConex"));
    cbConex->setMinimumWidth(360);
    (new QVBoxLayout(grpConex))->addWidget(cbConex);

    gridest = new TAdvStringGrid(this);
    gridest->setObjectName(QStringLiteral("gridest"));
    gridest->SetColCount(4);
    gridest->SetFixedCols(1);
    gridest->SetFixedRows(1);
    gridest->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridest->setSelectionMode(QAbstractItemView::SingleSelection);
    gridest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridest->SetColWidths(0, 40);
    gridest->SetColWidths(1, 120);
    gridest->SetColWidths(2, 260);
    ReiniciarGrid();

    pnlBuscar = new QWidget(this);
    pnlBuscar->setObjectName(QStringLiteral("pnlBuscar"));
    ebuscar = new QLineEdit(pnlBuscar);
    ebuscar->setObjectName(QStringLiteral("ebuscar"));
    btnbuscar = new QPushButton(Tr("Buscar"), pnlBuscar);
    btnbuscar->setObjectName(QStringLiteral("btnbuscar"));
    btnbuscar->setToolTip(Tr("Buscar"));
    btnbuscar->setAutoDefault(false);
    rbCodigo = new QRadioButton(Tr("Código"), pnlBuscar);
    rbCodigo->setObjectName(QStringLiteral("rbCodigo"));
    rbCodigo->setChecked(true);
    rbDescripcion = new QRadioButton(Tr("Descripción"), pnlBuscar);
    rbDescripcion->setObjectName(QStringLiteral("rbDescripcion"));
    auto* h = new QHBoxLayout(pnlBuscar);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(ebuscar, 1);
    h->addWidget(btnbuscar);
    h->addWidget(rbCodigo);
    h->addWidget(rbDescripcion);

    pbProgreso = new QProgressBar(this);
    pbProgreso->setObjectName(QStringLiteral("pbProgreso"));
    pbProgreso->setRange(0, 100);
    pbProgreso->setValue(0);

    gridest->setVisible(false);
    pnlBuscar->setVisible(false);
    connect(btnbuscar, &QPushButton::clicked, this, &TFormTransferencia::btnbuscarClick);
    connect(ebuscar, &QLineEdit::returnPressed, this, &TFormTransferencia::btnbuscarClick);
    connect(cbConex, &QComboBox::currentIndexChanged, this, [this] {
        if (!fCargando) cbConexChange();
    });
}

void TFormTransferencia::CargarConex(const json::value& conexiones)
{
    regs = FilasConexiones(conexiones);
    slNoms.clear();
    QStringList entradas;
    for (const TFilaConex& f : regs) {
        slNoms.append(f[nConNom]);
        entradas.append(EntradaConexion(f));
    }
    // Without regard to letter case, as the system's sorted lists are.
    std::sort(entradas.begin(), entradas.end(), [](const QString& a, const QString& b) {
        const int n = a.compare(b, Qt::CaseInsensitive);
        return n != 0 ? n < 0 : a < b;
    });
    fCargando = true;
    cbConex->clear();
    cbConex->addItem(Tr("-- Seleccione una conexion --"));
    cbConex->addItems(entradas);
    cbConex->setCurrentIndex(0);
    fCargando = false;
}

void TFormTransferencia::CargarConex(const QString& sConexiones)
{
    json::value v;
    if (!JsonDeTexto(sConexiones, v)) v = json::array();
    CargarConex(v);
}

int TFormTransferencia::DameIndex() const
{
    if (cbConex->currentIndex() <= 0) return -1;
    return IndiceConexion(regs, cbConex->currentText());
}

TLoginRecordado& TFormTransferencia::Recordado() const { return fSubida ? gRemoto.LoginSubida : gRemoto.LoginDescarga; }

bool TFormTransferencia::LoginConexion(int i)
{
    TLoginRecordado& kept = Recordado();
    const int nFila = DameIndex();
    if (nFila < 0) return false;
    const TFilaConex& c = regs[nFila];
    if (i != kept.nConexion) {
        kept.fRecordado = false;
        if (gRemoto.PararTimerConex) gRemoto.PararTimerConex(fSubida);
    }
    cbConex->setEnabled(false);
    try {
        AjustarConexionElegida(c);
        if (!conecta(c[nConUrl])) {
            MostrarMensajeAviso(Tr("No se puede conectar con la dirección") + u'\r' + c[nConUrl] + u'\r' +
                                    Tr("Verifique la dirección con su administrador de Brelox Sulvane"),
                                Tr("Prueba de conexión"));
            cbConex->setEnabled(true);
            return false;
        }
        TFormLogin login(this);
        login.sUrl = c[nConUrl];
        login.fDescarga = !fSubida;
        login.fSubida = fSubida;
        login.fCompruebaEstudios = true;
        const auto tomar = [&] {
            sIdUsu = login.sIdUsu;
            sIdNivel = login.sIdNivel;
            fInserta = login.fInserta;
            fActualiza = login.fActualiza;
        };
        if (kept.fRecordado) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            login.elogin->setText(kept.sLogin);
            login.epassword->setText(kept.sPass);
            bool fOk = false;
            try {
                fOk = login.Login();
            } catch (...) {
                QApplication::restoreOverrideCursor();
                throw;
            }
            QApplication::restoreOverrideCursor();
            if (fOk) {
                tomar();
                return true;
            }
            kept.fRecordado = false;
        }
        if (!gRemoto.sLoginRecordado.isEmpty()) {
            login.elogin->setText(gRemoto.sLoginRecordado);
            login.epassword->setText(gRemoto.sPassRecordado);
            login.chRecuerdame->setChecked(true);
        }
        if (EjecutarModal(login) != QDialog::Accepted) {
            cbConex->setEnabled(true);
            return false;
        }
        tomar();
        kept.fRecordado = true;
        kept.sLogin = login.elogin->text();
        kept.sPass = login.epassword->text();
        kept.nConexion = i;
        return true;
    } catch (const EErrorHttp& e) {
        QApplication::restoreOverrideCursor();
        MostrarMensajeError(e.Mensaje(), windowTitle());
    } catch (const std::exception& e) {
        MostrarMensajeError(QString::fromUtf8(e.what()), windowTitle());
    }
    cbConex->setEnabled(true);
    return false;
}

void TFormTransferencia::ReiniciarGrid()
{
    gridest->SetFiltroActivo(false);
    gridest->SetRowCount(2);
    for (int c = 0; c < 4; ++c) gridest->SetCells(c, 1, QString());
    gridest->SetCells(1, 0, Tr("Código"));
    gridest->SetCells(2, 0, Tr("Descripción"));
    gridest->SetCells(3, 0, sUltimaCabecera);
}

void TFormTransferencia::LlenarGrid()
{
    ReiniciarGrid();
    const json::array* a = gRemoto.RespuestaWS.if_array();
    if (!a || a->empty()) return;
    gridest->SetRowCount(int(a->size()) + 1);
    int r = 1;
    for (const json::value& e : *a) {
        const json::object* o = e.if_object();
        static const char* const claves[4] = {"id_estudio", "cod_estudio", "nom_estudio", "version"};
        for (int c = 0; c < 4; ++c) {
            const json::value* v = o ? o->if_contains(claves[c]) : nullptr;
            gridest->SetCells(c, r, v && !v->is_null() ? JValorComoTexto(*v) : QString());
        }
        ++r;
    }
}

void TFormTransferencia::Buscar()
{
    const QString sTitulo = Tr("Filtrar estudios");
    gridest->SetFiltroActivo(false);
    if (ebuscar->text().isEmpty()) {
        MostrarMensajeAviso(sAvisoBuscar, sTitulo);
        return;
    }
    TFiltroGrid f;
    f.nCol = rbDescripcion->isChecked() ? 2 : 1;
    f.cond = TFiltroGrid::Patron;
    f.sPatron = u'*' + ebuscar->text() + u'*';
    gridest->SetFiltro({f});
    gridest->SetFiltroActivo(true);
    if (gridest->FilasMostradas() <= 1) {
        gridest->SetFiltroActivo(false);
        MostrarMensajeInfo(sNoExiste, sTitulo);
    }
}

int TFormTransferencia::FilaElegida() const
{
    const int r = gridest->Row();
    return r >= 1 && r < gridest->RowCount() && !gridest->Cells(1, r).isEmpty() ? r : -1;
}

void TFormTransferencia::FormShow()
{
    TLoginRecordado& kept = Recordado();
    if (!kept.fRecordado) return;
    if (gRemoto.PararTimerConex) gRemoto.PararTimerConex(fSubida);
    if (kept.nConexion > 0 && kept.nConexion < cbConex->count()) cbConex->setCurrentIndex(kept.nConexion);
}

void TFormTransferencia::FormClose()
{
    if (Recordado().fRecordado && gRemoto.ArrancarTimerConex) gRemoto.ArrancarTimerConex(fSubida);
}

void TFormTransferencia::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) QMetaObject::invokeMethod(this, &TFormTransferencia::FormShow, Qt::QueuedConnection);
}

void TFormTransferencia::done(int r)
{
    FormClose();
    QDialog::done(r);
}
