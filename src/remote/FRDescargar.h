#pragma once
// The download of one of the user's studies from the server platform: the
// study file, the whole folder or chosen files, opened as the current study.
#include "remote/FormTransferencia.h"

class QPushButton;

class TFormDescargar : public TFormTransferencia {
    Q_OBJECT
public:
    explicit TFormDescargar(QWidget* padre = nullptr);

    QPushButton* btnAyuda;
    QPushButton* btngim;
    QPushButton* btncomplet;
    QPushButton* btnselfic;
    QPushButton* btnCancelar;

    void cbConexChange() override;
    void btngimClick();
    void btncompletClick();
    void btnselficClick();

private:
    QString CarpetaEstudioFila(int r) const;
    // "&Sólo KRM" (the study file's package) or "&Completo" (the folder's).
    void DescargarPaquete(bool fCompleto);
    // The modified-study question; false when a Yes saved nothing.
    bool PreguntarGuardar();
    void Abrir(const QString& sCodigo);
    void ProgresoDescarga(qint64 nTotal, qint64 nHecho);
};
