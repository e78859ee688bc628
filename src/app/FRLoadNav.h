#pragma once
// The loading overlay: counts the browser pages that have reported loaded
// at start-up, and covers the closing of the browsers.
#include <QDialog>

class QLabel;
class QProgressBar;
class QToolButton;

class TFormLoadNav : public QDialog {
    Q_OBJECT
public:
    explicit TFormLoadNav(QWidget* parent = nullptr);

    QLabel* labelEsperar;
    QProgressBar* gif;
    QLabel* cant;
    QToolButton* piclose;

    int Cargadas() const { return nCarga; }
    void ActCarga(const QString& sTipo);
    void picloseClick();

protected:
    void changeEvent(QEvent* e) override;

private:
    int nCarga = 0;
};
