#pragma once
// "Prompt IA": starts a prompt job on the AI generation service; the request
// goes out on its own thread and the dialog closes at once.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TformIAPrompt : public QDialog {
    Q_OBJECT
public:
    explicit TformIAPrompt(QWidget* padre = nullptr);
    void btnAceptarClick();

    QLabel* lprompt;
    QPlainTextEdit* mprompt;
    QLabel* lduracion;
    QLineEdit* eduracion;
    QLabel* lprofundidad;
    QComboBox* cmbprofundidad;
    QPushButton* btnAceptar;
    QPushButton* btnCancel;
};
