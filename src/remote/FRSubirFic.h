#pragma once
// The upload of the current study to the server platform: new or over an
// existing study, as the study file, the whole folder or chosen files.
#include "remote/FormTransferencia.h"

class QLabel;
class QPushButton;
class QRadioButton;

class TFormSubirFic : public TFormTransferencia {
    Q_OBJECT
public:
    explicit TFormSubirFic(QWidget* padre = nullptr);

    QLabel* laburl;
    QRadioButton* rbnuevo;
    QRadioButton* rbselest;
    QPushButton* btnbuscaest;
    QPushButton* btngim;
    QPushButton* btnselfic;
    QPushButton* btnComplet;
    QPushButton* btnCancelar;
    QPushButton* btnAyuda;

    void cbConexChange() override;
    void rbselestClick();
    void btngimClick();
    void btnselficClick();
    void btnCompletClick();
    void btnbuscaestClick();
    // Opens the connection's URL, only as an http or https address.
    bool laburlClick();
    bool ComprobarSubida();
    void CargarEstudios();
    // What a tests sees instead of the browser; empty: the desktop's.
    std::function<void(const QUrl&)> AbrirUrl;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString CarpetaEstudio() const;
    QString Url() const;
    // Sends a package and shows the reply; false when the POST failed.
    void Enviar(const QString& sZip, const QString& sCodigo, bool fKRM);
    void Refrescar();
    bool ExisteCarpetaRemota();
    bool SinPermisoNuevo();
};
