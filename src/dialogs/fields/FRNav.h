#pragma once
// "Navegador": the image-zone page of the runtime in an embedded browser.
// The widget's image and zones go in when the page has loaded; the page's
// console message "mapa.aceptar(" closes with OK and the drawn zones,
// "mapa.cancelar()" closes without a result.
#include "dialogs/fields/ZonasImagen.h"

#include <QDialog>
#include <QString>
#include <QUrl>

class QAction;
class TNavegador;

class TFormNav : public QDialog {
    Q_OBJECT
public:
    explicit TFormNav(QWidget* parent = nullptr);
    ~TFormNav() override;

    QString sImg, sZonas, sCod, sTool, sTxt;
    QString sPuerto;

    TNavegador* nav;
    QAction* Depurar;
    QAction* Reload;
    QAction* Zoom;

    // The full address of the page on the local server at that port.
    static QUrl DireccionMapa(int nPuerto);
    // Loads the page from the local server (the program's one when nPuerto is 0).
    void CargarMapa(int nPuerto = 0);
    void EjecutaJS(const QString& sFun);
    // A finished load: on the page's own address the seven statements run.
    void CargaTerminada(const QUrl& url);
    void MensajeConsola(const QString& sMensaje);
    void DepurarExecute();

private:
    bool FDevToolLoaded = false;
    int nPuertoCargado = 0;
};
