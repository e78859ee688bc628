#pragma once
// The hide and enable conditions of an answer field (also the hide condition
// of texts and panels): one condition box, "&Aceptar", "&Cancelar" and help.
// The box shows the condition with the interface language's operator words;
// what the caller stores is the Spanish form, upper-cased outside quotes.
#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TFormCondicionVar : public QDialog {
    Q_OBJECT
public:
    QLabel* Label1;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    QPushButton* btnAyuda;

    // Shows a stored (Spanish) condition in the interface language.
    void PonerCondicion(const QString& sCondicion);
    // The accepted condition in its stored form (valid after OK).
    QString Condicion() const { return sResultado; }

    // Empty and macro texts pass as they are; anything else must evaluate
    // to a Boolean once its operators are in Spanish, else the warning
    // titled with the caption keeps the dialog open.
    void btnAceptarClick();
    void btnAyudaClick();

protected:
    TFormCondicionVar(QWidget* parent, const QString& sCaption, const QString& sPrompt, const QString& sError,
                      int nAyuda, bool fSeleccionar);
    QPlainTextEdit* Caja() const { return pCaja; }
    void showEvent(QShowEvent* e) override;

private:
    QPlainTextEdit* pCaja;
    QString sError;
    QString sResultado;
    int nAyuda;
    bool fSeleccionar;
};

// "Ocultar variable ": the hide condition.
class TFormOcultar : public TFormCondicionVar {
    Q_OBJECT
public:
    explicit TFormOcultar(QWidget* parent = nullptr);
    QPlainTextEdit* EdtOcultar;
    QString sCondOculta;
};

// "Deshabilitar variable ": the enable condition.
class TFormDeshabilitar : public TFormCondicionVar {
    Q_OBJECT
public:
    explicit TFormDeshabilitar(QWidget* parent = nullptr);
    QPlainTextEdit* Edtdeshabilitar;
    QString sCondHabil;
    int nNumVar = -1;
};
