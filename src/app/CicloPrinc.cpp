// The main window's roads that replace or write the current study.
#include "app/CicloEstudio.h"
#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/FRErrores.h"
#include "common_ui/SelectorArchivos.h"
#include "editing/EstudioActual.h"
#include "model/TEstudioQue.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace {
TVistasCiclo VistasPrinc(TFormPrinc& w)
{
    TVistasCiclo v;
    v.Reconstruir = [&w] {
        w.MostrarPag(w.FormdisPag->nPag);
        w.CrearArbol(true, true);
    };
    v.Refrescar = [&w] { w.btnRefreshClick(); };
    v.Titulo = [&w] { return w.windowTitle(); };
    v.PonerTitulo = [&w](const QString& s) { w.setWindowTitle(s); };
    v.Version = [&w](const QString& s) {
        w.lversion->setText(s);
        w.lversion->setVisible(!s.isEmpty());
    };
    v.RecientesCambiados = [&w] { w.CargarMenuRecientes(); };
    v.ReiniciarAutoguardado = [&w] {
        if (w.TimerAutoguardado->isActive()) w.TimerAutoguardado->start();
    };
    v.ActivarAutoguardado = [&w] {
        w.TimerAutoguardado->setInterval(IntervaloAutoguardado());
        if (w.TimerAutoguardado->interval() != 0) w.TimerAutoguardado->start();
    };
    v.PrepararVista = [&w] {
        w.FormdisPag->EjecutaJS(QStringLiteral("limpiarTodoLocalStorage();"));
        w.fRotado = false;
        w.MostrarPag(1);
    };
    v.MostrarErrores = [&w] {
        TFormErrores f(&w);
        f.setWindowTitle(Tr("Avisos y errores en la carga del cuestionario"));
        f.AnyadirLineas(DameEstudio()->slErrores);
        EjecutarModal(f);
    };
    return v;
}

// The question before a study is replaced: false when the caller must stop
// (cancelled, or a save that wrote nothing).
bool GuardarAntes(TFormPrinc& w, bool fCancelar)
{
    TEstudioQue* e = DameEstudio();
    if (!e || !e->fModificado) return true;
    const QString sMen = Tr("El estudio actual ha sido modificado.") + QLatin1Char('\r') + Tr("¿Desea guardarlo?");
    int r = fCancelar ? MostrarMensajeSiNoCancelar(sMen, Tr("Nuevo")) : MostrarMensajeSiNo(sMen, Tr("Nuevo"));
    if (r == nResSi) return w.GuardarEstudioActual();
    return r == nResNo;
}
}   // namespace

bool TFormPrinc::GuardarEstudioActual() { return GuardarEstudio(fSalir, VistasPrinc(*this)); }

void TFormPrinc::Guardar() { GuardarEstudioActual(); }

void TFormPrinc::LimpiarversionesItemClick() { LimpiarVersiones(VistasPrinc(*this)); }

bool TFormPrinc::Abrir()
{
    QApplication::processEvents();
    if (!GuardarAntes(*this, false)) return false;
    TPeticionArchivo p;
    p.sTitulo = Tr("Abrir");
    p.sCarpeta = gComun.sCarpetaEstudios;
    p.slFiltros = {Tr("Cuestionario tarvik(*.krm *.KRM)"), Tr("Cuestionario (*.krx *.KRX)")};
    p.nIndice = 1;
    TRespuestaArchivo r = ElegirArchivo(p);
    if (r.fCancelado || r.sRuta.isEmpty()) return false;
    const QString sExt = QFileInfo(r.sRuta).suffix().toUpper();
    bool fCargado = false;
    if (sExt == QLatin1String("KRX")) ConvertirKRX(r.sRuta);
    else if (r.nIndice == 1 && sExt == QLatin1String("KRM")) fCargado = AbrirKRM(r.sRuta);
    if (fCargado && CombListContr->count() > 0) CombListContr->setCurrentIndex(0);
    return fCargado;
}

bool TFormPrinc::AbrirKRM(const QString& sFichero) { return AbrirEstudioKRM(sFichero, VistasPrinc(*this)); }

void TFormPrinc::AbrirReciente(int n)
{
    if (n < 1 || n > 12) return;
    PopupArchRec->hide();
    const QString sRuta = LeerConfigSiExiste(QStringLiteral("archivos"), QStringLiteral("archivo") + QString::number(n));
    if (sRuta.isEmpty()) return;
    if (!GuardarAntes(*this, true)) return;
    if (!QFileInfo::exists(sRuta)) {
        MostrarMensajeAviso(Tr("El fichero a cargar no existe, compruebe la ruta de acceso"), Tr("Abrir Archivo"));
        return;
    }
    const QString sExt = sRuta.right(3).toUpper();
    if (sExt == QLatin1String("KRM")) AbrirKRM(sRuta);
    else if (sExt == QLatin1String("KRX")) ConvertirKRX(sRuta);
}
