#pragma once
// Adds or modifies one language of the current study.
#include <QDialog>
#include <QStringList>

#include "common/TIntegerList.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TFormIdioma : public QDialog {
    Q_OBJECT
public:
    explicit TFormIdioma(QWidget* padre = nullptr);

    bool fEditando = false;
    int indexidioma = -1;
    QString sIdiomaAuto, sIso;
    bool fDefectoIni = false;
    TIntegerList ilIdiomas;
    QStringList slISO, slISOIdioma;

    QLineEdit* Edtdescripcion;
    QComboBox* Cmbdefecto;
    QComboBox* Cmbactivo;
    QComboBox* CmbIdiomas;
    QComboBox* CmbIso;
    QPushButton* botoAcc;
    QPushButton* botoCan;
    QPushButton* btnAyuda;

    void FormShow();
    void botoAccClick();
    // The checks and the store; false leaves the study as it was.
    bool Aceptar();
    bool Modificar();
    void Anyadir();
    // -1 header, -2 footer, a page number at the first text missing in
    // language nIdioma; -3 when none is missing.
    int Textosidiomadef(int nIdioma) const;

protected:
    void showEvent(QShowEvent* ev) override;

private:
    bool fMostrado = false;
};

// The languages ("des") of textos.json and then textosuser.json into the
// combo, with their source (0, 1) in ilFuentes; an unreadable file is named
// in one warning.
void LlenarIdiomasTextosAuto(QComboBox* cmb, TIntegerList& ilFuentes, const QString& sCaption);

// Number a new language takes: above every IDIOMA value that is a number and
// every language number of the study.
int SiguienteNumeroIdioma();
