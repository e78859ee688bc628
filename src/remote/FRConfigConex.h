#pragma once
// The named connections to the server platform (settings "conexiones"):
// name, address, proxy, remembered log-in; the minutes a transfer dialog
// keeps a log-in; a test of one connection against the server.
#include <QDialog>
#include <QList>
#include <QString>

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TformConfigConex : public QDialog {
    Q_OBJECT
public:
    explicit TformConfigConex(QWidget* padre = nullptr);

    // name, URL, proxy address, port, user, password (plain), login, password
    // (in its stored protected form)
    using TFila = std::array<QString, 8>;
    QList<TFila> regs;
    bool fNuevo = false;
    bool fGuardado = true;
    int nRegHist = -1;
    QString sdirIPProxy, spuertoProxy, susuProxy, spassProxy;
    bool fOrdenado = false;   // the list stays in alphabetical order

    QGroupBox* grpHistorico;
    QListWidget* listHist;
    QPushButton* btnSort;
    QPushButton* btnNuevo;
    QPushButton* btnBorrar;
    QGroupBox* grpDetalles;
    QLineEdit* enombre;
    QLineEdit* eurl;
    QCheckBox* chProxy;
    QPushButton* btnopcProxy;
    QLineEdit* elogin;
    QLineEdit* eplogin;
    QGroupBox* grpOpciones;
    QLineEdit* edautomatica;
    QPushButton* btnComprobar;
    QPushButton* btnGuardar;
    QPushButton* btnCancelar;
    QPushButton* bitAyuda;

    void CargarConexiones();
    void GuardarConexion();
    void HabilitarDetalles(bool fHabilitar);
    // The checks and calls of a test, on the detail boxes; false after its warning.
    bool ProbarConexion();

    void listHistClick(int nFila);
    void btnNuevoClick();
    void btnBorrarClick();
    void btnSortClick();
    void btnopcProxyClick();
    void chProxyClick();
    void btnComprobarClick();
    // Writes the list and closes; a file that cannot be written is said and
    // the dialog stays open with nothing lost.
    bool btnGuardarClick();

private:
    bool fCargando = false;   // boxes filled by the program: no change
    void Cambiado();
    void MuestraFila(int n);
    // Where a name goes in the sorted list.
    int PosicionOrdenada(const QString& sNombre) const;
};
