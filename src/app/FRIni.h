#pragma once
// The start screen: records the user's first choice (new, open, a recent
// study, connection, download, options); the main window carries it out.
#include <QDialog>
#include <QLabel>

class QListWidget;
class QStackedWidget;

// A label that acts as a link: hand cursor, underline while hovered.
class TEnlace : public QLabel {
    Q_OBJECT
public:
    TEnlace(const QString& sNombre, const QString& sCaption, bool fNegrita, QWidget* parent);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    bool fNegrita;
};

class TFormini : public QDialog {
    Q_OBJECT
public:
    explicit TFormini(QWidget* parent = nullptr);

    static constexpr int nFilas = 12;
    int nResultado = -5;
    QString sFic[nFilas];        // sFic1 ... sFic12
    TEnlace* labfic[nFilas];     // labfic1 ... labfic6, Labfic7 ... Labfic12
    QLabel* img[nFilas];         // img1 ... img12
    QLabel* labnocarga;
    QLabel* Labelver;
    QLabel* lexperimental;
    TEnlace* piclose;
    QListWidget* menu;
    QStackedWidget* tab;
    QWidget* TabCuest;
    QWidget* TabDocu;
    TEnlace* labNuevo;
    TEnlace* labAbrir;
    TEnlace* labConfigurar;
    TEnlace* labDescargar;
    TEnlace* labOpciones;

    // Row k (1-based) shows the caption for the file sFichero.
    void PonerFila(int k, const QString& sCaption, const QString& sFichero);
    // What the window does as it is shown: nResultado -5, version, notice, icons.
    void Preparar();

    void picloseClick();
    void labNuevoClick();
    void labAbrirClick();
    void labficClick(int k);
    void labConfigurarClick();
    void labDescargarClick();
    void labOpcionesClick();
    // The address behind a manual or link (installation settings, section "enlaces").
    static QString DireccionEnlace(const QString& sClave);
    void AbrirEnlace(const QString& sClave);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Elegir(int n);
};
