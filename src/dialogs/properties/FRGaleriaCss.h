#pragma once
// "Galeria": ready-made CSS classes of the folder templates/css of the
// program folder, one JSON entry file each. An entry can be previewed and
// inserted into the current study (its rules appended to the study's sheet,
// its files copied into the study's folder); "&Descargar" fetches a fresh
// set of entries.
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class TFormGaleriaCSS : public QDialog {
    Q_OBJECT
public:
    explicit TFormGaleriaCSS(QWidget* padre = nullptr);

    QWidget* formPadre;
    QString sCSS, sNomClase, sFich, sHTML;
    QString sClaseInsertada;   // after an OK: the class name inserted

    QComboBox* cbsel;
    QPushButton *btncss, *btnHtml;
    QLabel* lhtml;
    QCheckBox *chrespuesta, *chtexto, *chvariable, *chfondo, *chboton, *chotros;
    QLabel* panelVista;   // "Vista previa no disponible"
    QLabel* imgejemplo;
    QPushButton *btnAyuda, *btnAceptar, *btnCancelar, *btndescargar;

    // The folder of the entry files (templates/css of the program folder).
    static QString CarpetaGaleria();
    // The folder the entries' files are copied to: the study's, else the
    // local server's working folder (the program folder).
    static QString CarpetaDestinoFicheros();

    void CargarGaleria();
    void cbselChange();
    void btncssClick();
    void btnHtmlClick();
    void btnAceptarClick();
    void btndescargarClick();
    // The download address (the setting unless changed, for tests).
    QString sUrlDescarga;

    // The CSS as "Ver CSS" shows it: a line break after every "{" and before
    // every "}".
    static QString CSSEnLineas(const QString& s);

private:
    void Limpiar();
    bool fCambioActivo = false;
};
