#pragma once
// The base of the download and upload dialogs: the connection list and its
// rows, the log-in on choosing a connection with the kept log-in, the grid of
// the user's studies and its search.
#include "remote/TransferenciaEstudio.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;
class TAdvStringGrid;
struct TLoginRecordado;

class TFormTransferencia : public QDialog {
    Q_OBJECT
public:
    TFormTransferencia(bool fSubida, QWidget* padre);

    QList<TFilaConex> regs;
    QStringList slNoms;
    QString sIdUsu;
    QString sIdNivel;
    bool fInserta = false, fActualiza = false;

    QGroupBox* grpConex;
    QComboBox* cbConex;
    TAdvStringGrid* gridest;
    QWidget* pnlBuscar;
    QLineEdit* ebuscar;
    QPushButton* btnbuscar;
    QRadioButton* rbCodigo;
    QRadioButton* rbDescripcion;
    QProgressBar* pbProgreso;

    void CargarConex(const json::value& conexiones);
    void CargarConex(const QString& sConexiones);
    // The row of the chosen entry (by its name and URL); -1 for the first.
    int DameIndex() const;
    // The log-in on choosing entry i: kept log-in, proxy, remembered pair,
    // server check, the window or the silent log-in. The connection list is
    // enabled again on every way out but success (the dialog enables it).
    bool LoginConexion(int i);
    // One row per study of the reply: id, code, name, version.
    void LlenarGrid();
    void ReiniciarGrid();
    // The search of the box over the code or description column.
    void Buscar();
    void btnbuscarClick() { Buscar(); }
    // The selected study row, or -1.
    int FilaElegida() const;

    void FormShow();
    void FormClose();
    virtual void cbConexChange() = 0;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    TLoginRecordado& Recordado() const;
    QString sUltimaCabecera;
    QString sAvisoBuscar, sNoExiste;
    bool fSubida;
    bool fCargando = false;
};
