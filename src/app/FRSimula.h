#pragma once
// The simulator window: runs a study as an interview in the runtime's
// simulator page and answers the page's simul.* console commands.
#include <QDialog>
#include <QList>
#include <boost/json.hpp>
#include <functional>

#include "browser/ParamsSimulacion.h"

class QAction;
class TNavegador;

// One command found in a console message, with its argument.
struct TOrdenSimul {
    QString sNombre;
    QString sArgumento;
};

class TFormSimula : public QDialog {
    Q_OBJECT
public:
    explicit TFormSimula(QWidget* parent = nullptr);
    ~TFormSimula() override;

    TNavegador* nav;
    QAction* Depurar;
    QAction* Reload;
    QAction* Salir;

    bool FCargado = false;
    bool FDepurando = false;
    bool FDevToolLoaded = false;
    QString sEstilo, sTransiciones, sAjusteEscala, sEstiloConfig;
    int nAjustar = 0, nCentrar = 0;
    bool fVerBarra = false;
    int nResH = -1, nResV = -1;
    QString sJSonSimul;
    boost::json::object NodoFlujo;
    bool fRotado = false;
    // Tests record every script sent (frame empty for the main frame).
    std::function<void(const QString& sMarco, const QString& sScript)> Sumidero;

    // The commands of a message, in table order, with their arguments.
    static QList<TOrdenSimul> OrdenesSimul(const QString& sMensaje);

    void FormCreate();
    void navConsoleMessage(const QString& sMensaje);
    void ParamsIniciales();
    void CargarNuevaPag(const QString& sPag, bool rwd);
    void ParamsEstudio();
    void ParamsEstudioRWD();
    // Shows the window modally, maximised.
    void MostrarMaximizada();
    void GuardarSimulacion(const QString& sDatos);
    void VisualizarDatos(const QString& sDatos);
    void DestroyNav();
    void btnConsolaClick();
    void ReloadExecute();
    void FormClose();

    void EjecutaJS(const QString& sFun);
    void EjecutaJSMarco(const QString& sMarco, const QString& sFun);

protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The study the kept flow was built from: its folder, code and address.
    QString sFlujoDe;
    TCamposSimul Campos() const;
    void EnviarScripts(const QList<TScriptSimul>& l);
    void CargaRecibida();
    void CargaTerminadaEspera();
};
