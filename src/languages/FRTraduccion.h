#pragma once
// "Traducción de cuestionario": every translatable text of the current study
// in one grid beside its text in one target language, typed in the box below
// the grid, filtered, reached by line or page, and written into the study
// when the language changes and on "&Aceptar".
#include <QDialog>
#include <QList>
#include <QStringList>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QPushButton;
class TAdvStringGrid;

class TFormTraduccion : public QDialog {
    Q_OBJECT
public:
    explicit TFormTraduccion(QWidget* padre = nullptr);
    ~TFormTraduccion() override;

    TAdvStringGrid* gridInfo;
    QFrame* panelInferior;
    QFrame* panelDefecto;
    QLabel* lblIdiomaDefecto;
    QPlainTextEdit* editpordefecto;
    QToolButton* btnCopiaTexto;
    QToolButton* BtnTradIA;
    QLabel* lblIdiomaTraduccion;
    QPlainTextEdit* Edit;
    QToolButton* btnasig;
    QToolButton* btnCopiar;
    QToolButton* btnCopiarSel;
    QToolButton* btnPegar;
    QToolButton* btnhtml;
    QToolButton* btnExportar;
    QToolButton* BtnImportar;
    QToolButton* BtnIATodo;
    QToolButton* btnAyuda;
    QLabel* lblIdioma;
    QComboBox* CmbIdiomas;
    QComboBox* cbira;
    QLineEdit* eirapagina;
    QToolButton* btnirapagina;
    QComboBox* cbmostrar;
    QPushButton* btnvertodo;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    QString sIdioxDef, sISODef;
    bool fRegla = false;
    int nFila = 0, nColumna = 0;
    int nIdiomaCombo = 0;
    QString ISOIdioma;
    bool fPegando = false;   // a paste moves the current cell without the click handling
    // Per entry of CmbIdiomas: the language number and its ISO code.
    QList<int> ilIdiomasCombo;
    QStringList slISOCombo;

    void FormShow();
    void CargarIdiomaDefecto();
    void CmbIdiomasChange();
    void RellenarTraduccion(TAdvStringGrid* Rejilla, int Col, int idioma, int idiomaCmb, bool fbarra);
    void AlmacenarTraduccion();
    void gridInfoClick();
    void gridInfoDblClick();
    void btnCopiaTextoClick();
    void btnasigClick();
    void btnhtmlClick();
    void btnvertodoClick();
    void cbmostrarChange();
    void btnirapaginaClick();
    void btnAyudaClick();
    void btnAceptarClick();
    void btnCopiarClick();
    void btnCopiarSelClick();
    void btnPegarClick();
    void btnExportarClick();
    void BtnImportarClick();
    // Posts the body to the AI translation service ("una": one text, else the
    // batch path) and returns the reply; raises EErrorHttp. AUrl and AApiKey
    // are not read.
    QString LlamarAPI(const QString& AUrl, const QString& AApiKey, const QString& sTipo, const QString& JSONBody);
    void BtnTradIAClick();
    void BtnIATodoClick();
    void FormResize();
    void FormClose();

    // A target language is shown (the heading of column 4 names it).
    bool HayIdiomaDestino() const;
    // The box's text with its line breaks as "<br>", and a cell's text with its
    // "<br>" (any case) as line breaks.
    QString TextoCaja() const;
    static QString ConSaltos(const QString& s);

    void done(int r) override;
    // The study's folder under the studies folder.
    static QString CarpetaEstudio();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void GuardarCelda();
    void MoverCelda(int dCol, int dRow);
    bool editKeyDown(QKeyEvent* e);   // true when the key is consumed
    void AbrirEnCaja(int c, int r, bool fConSaltos);
    void PonCelda(int c, int r);      // the current cell; the click handling runs also when it stays
    // The real rows of shown rows nDesde to nHasta (from 1).
    std::vector<int> FilasVisibles(int nDesde, int nHasta) const;
};
