#pragma once
// "Plantillas": the picker of the settings templates of the folder templates
// of the program folder (files "<name>.jtpl"). Modes "crear" (a new or an
// existing name), "abrir" and "borrar" (an existing template).
#include <QDialog>
#include <QString>

class QLineEdit;
class QListWidget;
class QPushButton;

class TFormTemplates : public QDialog {
    Q_OBJECT
public:
    TFormTemplates(QWidget* padre, const QString& sModo);

    QString modo;
    QLineEdit* Edittemplate;
    QListWidget* Listtemplates;
    QPushButton *btnAceptar, *btnCancelar;

    void btnAceptarClick();
    void ListtemplatesClick();

    // The templates folder, with a trailing '/'.
    static QString CarpetaPlantillas();
    // The file of the template sNombre: the one found without letter case
    // when it exists, else the folder, the name and ".jtpl".
    static QString RutaPlantilla(const QString& sNombre);
    // A name that can only name a file of the folder: not empty, no
    // separator, ':', "..", control character or leading '.'.
    static bool EsNombrePlantilla(const QString& sNombre);
};
