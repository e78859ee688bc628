#include "remote/FRConfigConex.h"

#include "common/Config.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/RegistroDialogos.h"
#include "platform/Secretos.h"
#include "remote/ConexRemotaDat.h"
#include "remote/FRConfigProxy.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const aClaves[8] = {"nom", "url", "proxy_ip", "proxy_port", "proxy_usu", "proxy_pass", "login", "plogin"};

QString TituloPrueba() { return Tr("Prueba de conexión"); }

QLineEdit* Caja(QWidget* padre, const char* sNombre)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QLatin1String(sNombre));
    return e;
}

QPushButton* Boton(QWidget* padre, const char* sNombre, const QString& sTexto)
{
    auto* b = new QPushButton(sTexto, padre);
    b->setObjectName(QLatin1String(sNombre));
    b->setAutoDefault(false);
    return b;
}

}   // namespace

TformConfigConex::TformConfigConex(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("formConfigConex"));
    setWindowTitle(Tr("Configuración de conexión remota a datos"));

    grpHistorico = new QGroupBox(Tr("Histórico"), this);
    grpHistorico->setObjectName(QStringLiteral("grpHistorico"));
    listHist = new QListWidget(grpHistorico);
    listHist->setObjectName(QStringLiteral("listHist"));
    btnSort = Boton(grpHistorico, "btnSort", Tr("A-Z"));
    btnSort->setToolTip(Tr("Ordenar alfabéticamente"));
    btnNuevo = Boton(grpHistorico, "btnNuevo", Tr("&Nuevo"));
    btnBorrar = Boton(grpHistorico, "btnBorrar", Tr("&Eliminar"));
    btnBorrar->setEnabled(false);
    auto* filaHist = new QHBoxLayout;
    filaHist->addWidget(btnSort);
    filaHist->addStretch();
    filaHist->addWidget(btnNuevo);
    filaHist->addWidget(btnBorrar);
    auto* vHist = new QVBoxLayout(grpHistorico);
    vHist->addWidget(listHist);
    vHist->addLayout(filaHist);

    grpDetalles = new QGroupBox(Tr("Detalles de configuración"), this);
    grpDetalles->setObjectName(QStringLiteral("grpDetalles"));
    enombre = Caja(grpDetalles, "enombre");
    eurl = Caja(grpDetalles, "eurl");
    chProxy = new QCheckBox(Tr("Usar proxy"), grpDetalles);
    chProxy->setObjectName(QStringLiteral("chProxy"));
    btnopcProxy = Boton(grpDetalles, "btnopcProxy", Tr("&Configuracion proxy"));
    elogin = Caja(grpDetalles, "elogin");
    eplogin = Caja(grpDetalles, "eplogin");
    eplogin->setEchoMode(QLineEdit::Password);
    auto* forma = new QFormLayout(grpDetalles);
    forma->addRow(Tr("Nombre"), enombre);
    forma->addRow(Tr("Dirección web"), eurl);
    auto* filaProxy = new QHBoxLayout;
    filaProxy->addWidget(chProxy);
    filaProxy->addWidget(btnopcProxy);
    filaProxy->addStretch();
    forma->addRow(filaProxy);
    forma->addRow(Tr("Login:"), elogin);
    forma->addRow(Tr("Password:"), eplogin);

    grpOpciones = new QGroupBox(Tr("Opciones de conexión"), this);
    grpOpciones->setObjectName(QStringLiteral("grpOpciones"));
    edautomatica = Caja(grpOpciones, "edautomatica");
    edautomatica->setAlignment(Qt::AlignRight);
    edautomatica->setText(QStringLiteral("10"));
    auto* formaOpc = new QFormLayout(grpOpciones);
    formaOpc->addRow(Tr("Tiempo de conexión automática (min.):"), edautomatica);

    btnComprobar = Boton(this, "btnComprobar", Tr("&Comprobar conexión"));
    btnGuardar = Boton(this, "btnGuardar", Tr("&Guardar"));
    btnCancelar = Boton(this, "btnCancelar", Tr("&Cancelar"));
    bitAyuda = Boton(this, "bitAyuda", Tr("Ayuda"));
    auto* filaBotones = new QHBoxLayout;
    filaBotones->addWidget(bitAyuda);
    filaBotones->addStretch();
    filaBotones->addWidget(btnComprobar);
    filaBotones->addWidget(btnGuardar);
    filaBotones->addWidget(btnCancelar);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(grpHistorico, 1);
    arriba->addWidget(grpDetalles, 2);
    auto* v = new QVBoxLayout(this);
    v->addLayout(arriba);
    v->addWidget(grpOpciones);
    v->addLayout(filaBotones);

    connect(listHist, &QListWidget::currentRowChanged, this, [this](int n) {
        if (!fCargando && n >= 0) listHistClick(n);
    });
    connect(btnNuevo, &QPushButton::clicked, this, &TformConfigConex::btnNuevoClick);
    connect(btnBorrar, &QPushButton::clicked, this, &TformConfigConex::btnBorrarClick);
    connect(btnSort, &QPushButton::clicked, this, &TformConfigConex::btnSortClick);
    connect(btnopcProxy, &QPushButton::clicked, this, &TformConfigConex::btnopcProxyClick);
    connect(chProxy, &QCheckBox::clicked, this, &TformConfigConex::chProxyClick);
    for (QLineEdit* e : {enombre, eurl, elogin, eplogin})
        connect(e, &QLineEdit::textChanged, this, &TformConfigConex::Cambiado);
    connect(btnComprobar, &QPushButton::clicked, this, &TformConfigConex::btnComprobarClick);
    connect(btnGuardar, &QPushButton::clicked, this, &TformConfigConex::btnGuardarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(bitAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10200); });

    CargarConexiones();
    HabilitarDetalles(false);
}

void TformConfigConex::Cambiado()
{
    if (!fCargando) fGuardado = false;
}

void TformConfigConex::CargarConexiones()
{
    const QScopedValueRollback<bool> cargando(fCargando, true);
    regs.clear();
    listHist->clear();
    json::object doc;
    try {
        doc = LeerDocumentoConfig();
    } catch (...) {
    }
    const json::array* conex = JArray(doc, "conexiones");
    if (conex) {
        for (const json::value& e : *conex) {
            const json::object* o = e.if_object();
            TFila f;
            for (int i = 0; i < 8; ++i) f[i] = o ? JLeeTexto(*o, aClaves[i]) : QString();
            f[5] = DesprotegerValor(f[5], TFormaAntigua::Plano);
            regs << f;
            listHist->addItem(f[0]);
        }
    } else {
        regs << TFila();
    }
    if (const json::value* t = ValorConfig(doc, "database", "tiempoconex")) edautomatica->setText(JValorComoTexto(*t));
    fGuardado = true;
    nRegHist = -1;
}

void TformConfigConex::HabilitarDetalles(bool f)
{
    grpDetalles->setEnabled(f);
    for (QWidget* w : grpDetalles->findChildren<QWidget*>()) w->setEnabled(f);
    btnopcProxy->setEnabled(f && chProxy->isChecked());
    btnComprobar->setEnabled(f);
}

void TformConfigConex::MuestraFila(int n)
{
    const QScopedValueRollback<bool> cargando(fCargando, true);
    const TFila& f = regs[n];
    enombre->setText(f[0]);
    eurl->setText(f[1]);
    sdirIPProxy = f[2];
    spuertoProxy = f[3];
    susuProxy = f[4];
    spassProxy = f[5];
    elogin->setText(f[6]);
    eplogin->setText(DesprotegerValor(f[7], TFormaAntigua::Base64));
    chProxy->setChecked(!sdirIPProxy.isEmpty());
    btnopcProxy->setEnabled(chProxy->isChecked());
}

void TformConfigConex::listHistClick(int n)
{
    if (n < 0 || n >= listHist->count() || n >= regs.size() || (n == nRegHist && !fNuevo)) return;
    if (!fGuardado && MostrarMensajeSiNo(Tr("¿Desea guardar los datos antes de continuar?"), Tr("Datos modificados")) ==
                          nResSi) {
        // Saving a new one in sorted mode may move the chosen row.
        const QListWidgetItem* elegido = listHist->item(n);
        GuardarConexion();
        n = listHist->row(elegido);
        const QScopedValueRollback<bool> cargando(fCargando, true);
        listHist->setCurrentRow(n);
    }
    nRegHist = n;
    fNuevo = false;
    HabilitarDetalles(true);
    MuestraFila(n);
    btnopcProxy->setEnabled(chProxy->isChecked());
    btnBorrar->setEnabled(true);
    fGuardado = true;
}

void TformConfigConex::btnNuevoClick()
{
    if (!fGuardado && MostrarMensajeSiNo(Tr("¿Desea guardar los datos antes de continuar?"), Tr("Datos modificados")) ==
                          nResSi)
        GuardarConexion();
    fNuevo = true;
    {
        const QScopedValueRollback<bool> cargando(fCargando, true);
        enombre->clear();
        eurl->clear();
        chProxy->setChecked(false);
    }
    sdirIPProxy.clear();
    spuertoProxy.clear();
    susuProxy.clear();
    spassProxy.clear();
    HabilitarDetalles(true);
    enombre->setFocus();
}

int TformConfigConex::PosicionOrdenada(const QString& sNombre) const
{
    int n = 0;
    while (n < listHist->count() && QString::localeAwareCompare(listHist->item(n)->text(), sNombre) <= 0) ++n;
    return n;
}

void TformConfigConex::GuardarConexion()
{
    int n = fNuevo ? listHist->count() : nRegHist;
    if (n < 0) n = listHist->count();
    while (regs.size() <= n) regs << TFila();
    if (!chProxy->isChecked()) {
        sdirIPProxy.clear();
        spuertoProxy.clear();
        susuProxy.clear();
        spassProxy.clear();
    }
    const TFila f{enombre->text(), eurl->text(), sdirIPProxy, spuertoProxy, susuProxy, spassProxy, elogin->text(),
                  ProtegerValor(eplogin->text())};
    const QScopedValueRollback<bool> cargando(fCargando, true);
    if (fNuevo || nRegHist < 0 || nRegHist >= listHist->count()) {
        // A new connection takes the next row; sorted, its place by name.
        regs.removeAt(n);
        const int nPos = fOrdenado ? PosicionOrdenada(f[0]) : listHist->count();
        regs.insert(nPos, f);
        listHist->insertItem(nPos, f[0]);
        nRegHist = nPos;
        listHist->setCurrentRow(nPos);
    } else {
        regs[n] = f;
        listHist->item(n)->setText(f[0]);
    }
    fGuardado = true;
    fNuevo = false;
}

void TformConfigConex::btnopcProxyClick()
{
    TFormConfigProxy dlg(this);
    dlg.edirIP->setText(sdirIPProxy);
    dlg.epuerto->setText(spuertoProxy);
    dlg.eusu->setText(susuProxy);
    dlg.epass->setText(spassProxy);
    if (EjecutarModal(dlg) != QDialog::Accepted) return;
    const bool fDistinto = dlg.edirIP->text() != sdirIPProxy || dlg.epuerto->text() != spuertoProxy ||
                           dlg.eusu->text() != susuProxy || dlg.epass->text() != spassProxy;
    sdirIPProxy = dlg.edirIP->text();
    spuertoProxy = dlg.epuerto->text();
    susuProxy = dlg.eusu->text();
    spassProxy = dlg.epass->text();
    if (fDistinto) fGuardado = false;
}

void TformConfigConex::chProxyClick()
{
    btnopcProxy->setEnabled(chProxy->isChecked());
    Cambiado();
}

void TformConfigConex::btnBorrarClick()
{
    const int n = listHist->currentRow();
    if (n < 0) return;
    if (MostrarMensajeSiNo(Tr("¿Desea eliminar los datos de configuracion?"), Tr("Eliminar datos")) == nResNo) return;
    const QScopedValueRollback<bool> cargando(fCargando, true);
    if (n < regs.size()) regs.removeAt(n);
    delete listHist->takeItem(n);
    listHist->setCurrentRow(-1);
    nRegHist = listHist->currentRow();
    enombre->clear();
    eurl->clear();
    sdirIPProxy.clear();
    spuertoProxy.clear();
    susuProxy.clear();
    spassProxy.clear();
    HabilitarDetalles(false);
    fGuardado = true;
    fNuevo = false;
    btnBorrar->setEnabled(false);
}

void TformConfigConex::btnSortClick()
{
    if (MostrarMensajeSiNo(Tr("¿Desea ordenar la lista de conexiones?"), Tr("Ordenar")) == nResNo) return;
    const QString sActual = nRegHist >= 0 && nRegHist < regs.size() ? regs[nRegHist][0] : QString();
    const int nFilas = std::min<int>(listHist->count(), regs.size());
    QList<TFila> l = regs.mid(0, nFilas);
    std::stable_sort(l.begin(), l.end(),
                     [](const TFila& a, const TFila& b) { return QString::localeAwareCompare(a[0], b[0]) < 0; });
    regs = l;
    const QScopedValueRollback<bool> cargando(fCargando, true);
    listHist->clear();
    for (const TFila& f : regs) listHist->addItem(f[0]);
    nRegHist = -1;
    for (int i = 0; i < regs.size() && !sActual.isEmpty(); ++i)
        if (regs[i][0] == sActual) nRegHist = i;
    if (nRegHist >= 0) listHist->setCurrentRow(nRegHist);
    fOrdenado = true;
}

bool TformConfigConex::ProbarConexion()
{
    const QString sTitulo = TituloPrueba();
    TProxyHttp& proxy = gRemoto.Proxy;
    if (chProxy->isChecked()) {
        if (sdirIPProxy.isEmpty()) {
            MostrarMensajeAviso(Tr("Introduzca una ip para la configuración del proxy"), sTitulo);
            return false;
        }
        bool fOk = true;
        const int nPuerto = spuertoProxy.isEmpty() ? proxy.nPuerto : spuertoProxy.toInt(&fOk);
        if (!fOk) {
            MostrarMensajeAviso(Tr("Introduza un puerto correcto para la configuración del proxy"), sTitulo);
            return false;
        }
        // A port not given keeps the earlier one; the credentials of another
        // proxy are never kept.
        proxy = TProxyHttp{sdirIPProxy, nPuerto, susuProxy, spassProxy};
    } else {
        proxy = TProxyHttp{QString(), -1, QString(), QString()};
    }
    if (!HayConexionInternet()) {
        MostrarMensajeAviso(Tr("El equipo no dispone de conexión a internet"), sTitulo);
        return false;
    }
    QString sUrl = eurl->text();
    if (sUrl.endsWith(u'/')) sUrl.chop(1);
    if (!sUrl.contains(QLatin1String("http://")) && !sUrl.contains(QLatin1String("https://")))
        sUrl.prepend(QStringLiteral("https://"));
    eurl->setText(sUrl);
    fGuardado = false;
    if (!conecta(sUrl)) {
        MostrarMensajeAviso(Tr("No se puede conectar con la dirección") + u'\r' + sUrl + u'\r' +
                                Tr("Verifique la dirección con su administrador de Brelox Sulvane"),
                            sTitulo);
        return false;
    }
    if (elogin->text().isEmpty() || eplogin->text().isEmpty()) return true;
    if (!comprobarUsuario(sUrl, elogin->text(), FormaPassword(eplogin->text()))) {
        MostrarMensajeAviso(Tr("Login o password incorrectos"), sTitulo);
        return false;
    }
    if (!GuardarServiciosConexion(gRemoto.ConexSulvane, gRemoto.RespuestaWS))
        MostrarMensajeAviso(Tr("No se puede guardar el fichero de configuración"), sTitulo);
    return true;
}

void TformConfigConex::btnComprobarClick()
{
    try {
        if (ProbarConexion()) MostrarMensajeInfo(Tr("Prueba de conexión realizada con éxito"), TituloPrueba());
    } catch (const EErrorHttp& e) {
        MostrarMensajeError(e.Mensaje(), TituloPrueba());
    }
}

bool TformConfigConex::btnGuardarClick()
{
    if (!fGuardado) GuardarConexion();
    json::array conex;
    for (int i = 0; i < listHist->count() && i < regs.size(); ++i) {
        json::object o;
        for (int k = 0; k < 8; ++k) o[aClaves[k]] = AJson(k == 5 ? ProtegerValor(regs[i][k]) : regs[i][k]);
        conex.push_back(std::move(o));
    }
    const QString sMinutos = edautomatica->text();
    bool fBien = false;
    try {
        fBien = ModificarConfig([&](json::object& doc) {
            doc["conexiones"] = conex;
            json::value& db = doc["database"];
            if (!db.is_object()) db = json::object();
            db.as_object()["tiempoconex"] = AJson(sMinutos);
        });
    } catch (...) {
        fBien = false;
    }
    if (!fBien) {
        MostrarMensajeAviso(Tr("No se puede guardar el fichero de configuración"), windowTitle());
        return false;
    }
    accept();
    return true;
}
