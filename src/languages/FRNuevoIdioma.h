#pragma once
// "Nuevo idioma": the description of a new user language of the application
// texts and the system language its texts start from.
#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;

class TFormNuevoIdioma : public QDialog {
    Q_OBJECT
public:
    explicit TFormNuevoIdioma(QWidget* parent = nullptr);

    QLineEdit* Edtdescripcion;
    QComboBox* CmbIdiomas;
    QPushButton *botoAcc, *botoCan, *btnAyuda;
    // The descriptions of the languages there are already: a new one may not take one.
    QStringList slExistentes;

    // The system languages of textos.json into "Idioma base"; none chosen.
    void FormShow();
    void botoAccClick();
};
