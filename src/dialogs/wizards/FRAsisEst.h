#pragma once
// The new-study and duplicate-study wizard: sets up the current study from a
// description, a code, a page size and its first language, or gives the open
// study a new description and code (optionally keeping only its set-up).
#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "common/TIntegerList.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// What the checks of the OK button look at.
struct TDatosAsisEst {
    QString sNom, sCod, sTamX, sTamY;
    bool fGrupoIdiomaAuto = true;   // the automatic-texts group is shown
    int nIdiomaAuto = -1;           // chosen item of the automatic-texts languages
    bool fGrupoIdioma = true;       // the first-language group is shown
    QString sIdioma;
    bool fCopia = false;
    QString sNomEst, sCodigo;       // the open study's, when duplicating
};

// The first failing check: nullopt when all pass; an empty text when the
// code check failed and has already shown its own warning.
std::optional<QString> FalloAsisEst(const TDatosAsisEst& d);

// True when the folder exists, following links.
bool ExisteDirectorio(const QString& sRuta);
// Creates the folder with every missing parent.
bool CreaDirectorios(const QString& sRuta);

class TFormAsisEst : public QDialog {
    Q_OBJECT
public:
    explicit TFormAsisEst(QWidget* padre = nullptr);
    ~TFormAsisEst() override;

    QString sTipo;   // "copia" when duplicating

    QLineEdit* EditNom;
    QLineEdit* EditCod;
    QLineEdit* EditTamX;
    QLineEdit* EditTamY;
    QGroupBox* GroupBox1;
    QComboBox* CmbIdioma;
    QGroupBox* GroupBox4;
    QLineEdit* EditIdioma;
    QComboBox* CmbIso;
    QGroupBox* GroupBoxTam;
    QWidget* Paneleliminar;
    QCheckBox* CheckEliminar;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    QPushButton* btnAyuda;
    // Older names of the code and description boxes.
    QLineEdit*& EditCodigo = EditCod;
    QLineEdit*& EditNombre = EditNom;

    QStringList slISO, slISOIdioma;

    // Fills the controls for the mode in sTipo; runs once, before the first
    // show or OK.
    void FormShow();
    // Checks, then sets the study up; false leaves everything as it was.
    bool Aceptar();
    void btnAceptarClick();
    void copiapropiedades();
    void Pegapropiedades();

protected:
    void showEvent(QShowEvent* ev) override;

private:
    bool fCopia() const;
    void Preparar();
    void NuevoEstudioAsis();
    void PrimerIdioma(int nFuente);
    void PaginaIdentificacion();

    bool fPreparado = false;
    TIntegerList ilIdiomas;

    // The captured set-up of a duplicate.
    struct TCopia;
    std::unique_ptr<TCopia> copia;
};
