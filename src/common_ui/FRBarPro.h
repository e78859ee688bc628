#pragma once
// The one progress window of long operations. Every call but Mostrar acts on
// the window that is open, and does nothing when none is.
#include <QDialog>

class QLabel;
class QProgressBar;

class TFormBarPro : public QDialog {
    Q_OBJECT
public:
    static void Mostrar(QWidget* formPadre, const QString& sTit, int nMax);
    static void Inc();
    static void Dec();
    static void ActivarMen(const QString& sMen);
    static void ActivarLabel(const QString& sMen);
    static void Men(const QString& sMen);
    static void Actualizar(const QString& sTit, int nMax);
    static void Cerrar();
    static void Show();
    // The open window, or nullptr.
    static TFormBarPro* Instancia();

    QLabel* labelEsperar;
    QLabel* labelMen1;
    QLabel* labelMen2;
    QProgressBar* pbBarra;
    int nBlock = 1;
    int nPos = 0;

private:
    explicit TFormBarPro(QWidget* formPadre);
    // Up to 1000 steps every step moves the bar; beyond, 300 positions.
    void Contar(int nMax);
    // Size to the texts shown.
    void Ajustar();
};
