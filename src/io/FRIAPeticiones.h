#pragma once
// The list of the user's jobs on the AI generation service, one kind of job
// per list: their date, text, state and warnings, polled while a job runs;
// new jobs are started from it and a finished job's result is opened in the
// structure import tool. Its texts stay in Spanish.
#include "common/JsonUtil.h"
#include "io/ClienteIA.h"

#include <QDialog>
#include <QPixmap>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class TAdvStringGrid;

class TformIAPeticiones : public QDialog {
    Q_OBJECT
public:
    // The state marks of the image list, in its order.
    enum TMarca { mcNinguna = -1, mcFallida = 0, mcTerminada = 1, mcEnCurso = 2 };

    // The request of this list's job kind (Pelda IA client; never raises).
    QString LlamarAPI(const QString& Metod, const QString& sEndPoint, const QList<TParteHttp>* Form = nullptr);
    TCredencialesIA Credenciales() const;

    void CargarPeticiones();
    // "yyyy?mm?dd?hh?nn?ss…" as "dd/mm/yyyy hh:nn:ss"; raises std::runtime_error.
    static QString FormatearFecha(const QString& s);
    void AbrirResultado(const json::value& documento);
    void strhistoricoSelectCell(int r);
    void btnNuevoClick();
    void btnAceptarClick();
    void btnCopiarClick();
    void btnSoporteClick();
    void TrefreshTimer() { CargarPeticiones(); }
    void TimercloseTimer() { close(); }
    TMarca Marca(int r) const;

    bool fEnCurso = false;
    bool fNuevapet = false;
    QString sLogApi;
    json::value JDatos;
    QString sIdSel;

    QPushButton* btnNuevo;   // btnPrompt or btnImport
    QPushButton* btnRefrescar;
    QToolButton* btnCopiar;
    QToolButton* btnSoporte;
    TAdvStringGrid* strhistorico;
    QLabel* lsinpeticiones;
    QPushButton* btnAceptar;
    QPushButton* btnCancel;
    QTimer* Trefresh;
    QTimer* Timerclose;
    QList<QPixmap> imgEstados;

protected:
    TformIAPeticiones(QWidget* padre, bool fPrompt);
    // The document list's revision button follows the selected row.
    virtual void SeleccionAdicional(int) {}
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    const bool fPrompt;
    QWidget* barra;   // the top bar

private:
    void Cabeceras();
    void AjustarAltos();   // each row tall enough for its wrapped texts
    std::vector<int> marcas;   // per row
};
