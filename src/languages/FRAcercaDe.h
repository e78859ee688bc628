#pragma once
// "Acerca de...": the product's two pictures and the program's version.
#include <QDialog>

class QLabel;
class QPushButton;

class TFormAcercaDe : public QDialog {
    Q_OBJECT
public:
    explicit TFormAcercaDe(QWidget* padre = nullptr);

    QLabel* ImagenGrande;
    QLabel* ImagenPequena;
    QLabel* LabelVer;
    QPushButton* btnAceptar;

    // The version shown; emptied by every new about box.
    static QString sVersion;

    void FormCreate();
    void FormShow();

protected:
    void showEvent(QShowEvent* e) override;
};
