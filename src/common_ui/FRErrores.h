#pragma once
// The dialog that lists the errors and warnings gathered while a study is
// loaded, saved or checked.
#include <QDialog>
#include <QStringList>

class QAction;
class QPlainTextEdit;
class QPushButton;
class TPngBitBtn;

class TFormErrores : public QDialog {
    Q_OBJECT
public:
    explicit TFormErrores(QWidget* parent = nullptr);

    // Appends the lines to Memo: the errors first, then the warnings.
    void AnyadirLineas(const QStringList& lineas);

    QPlainTextEdit* Memo;
    QAction* ACAyuda;
    QWidget* Panel2;
    TPngBitBtn* btnAyuda;
    QWidget* Panel6;
    QPushButton* btnAceptar;

protected:
    void showEvent(QShowEvent* e) override;
};
