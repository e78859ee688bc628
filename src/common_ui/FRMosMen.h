#pragma once
// The message dialog behind the six message procedures: sized to the message,
// one of four icons and one, two or three buttons by type code.
#include <QDialog>
#include <QRect>

class QLabel;
class QPushButton;
class QWidget;

class TFormMosMen : public QDialog {
    Q_OBJECT
public:
    static constexpr int nAltoPanel1 = 41;
    static constexpr int nAnchoPanel2 = 105;
    static constexpr int nAltoPanel3 = 66;
    static constexpr int nAnchoBoton = 86;

    explicit TFormMosMen(QWidget* parent = nullptr);

    // Measures the message, sets icon and buttons for nTipo and sizes the dialog.
    void CargarOpc(unsigned nTipo, const QString& sMen);

    QWidget* Panel1;
    QWidget* Panel2;
    QWidget* Panel3;
    QLabel* lmen;
    QLabel* iconwarn;
    QLabel* iconpreg;
    QLabel* iconerror;
    QLabel* iconinf;
    QWidget* panbot;
    QPushButton* btnCan2;
    QPushButton* btnCan;
    QPushButton* btnOk;
    QRect TextRect;
    QString Msg;
    QString sbot1, sbot2;

public Q_SLOTS:
    // The close box and Esc answer 2.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ColocarPaneles();
    int nResOk = 1;
    int nResCan = 2;
};

// Makes the message procedures show TFormMosMen; the program calls it at start-up.
void InstalarDialogoMensajes();
