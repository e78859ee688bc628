#pragma once
// Switches the two debug settings of the settings file: the log writer
// (depurar.activalogs) and the program's debug mode (depurar.activado).
#include <QDialog>

class QComboBox;
class QPushButton;

class TFormActivLogs : public QDialog {
    Q_OBJECT
public:
    explicit TFormActivLogs(QWidget* padre = nullptr);

    QComboBox* cblogs;
    QComboBox* cbdepur;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    // Writes both switches and closes with OK; a file that cannot be written
    // is said and the dialog stays open.
    bool btnAceptarClick();
};
