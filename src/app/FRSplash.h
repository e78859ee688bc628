#pragma once
// The splash shown while the program starts.
#include <QWidget>

class QLabel;
class QTimer;

class TFormSplash : public QWidget {
    Q_OBJECT
public:
    explicit TFormSplash(QWidget* parent = nullptr);

    QLabel* Labelver;
    QLabel* lexperimental;
    QLabel* lAviso;
    QTimer* tiempo;

    // Interface language, its translation, the version label and the mark of
    // the experimental mode.
    void FormCreate();

protected:
    void paintEvent(QPaintEvent* e) override;
};

// sIdiomaInterfaz from idiomas.idioma ("es", written back, when empty) and
// the seven interface codes in dictionary order.
void CargarIdiomaInterfaz();
// Installs the translation file vorlith_<code>.qm of the program folder for
// the interface language; none for "es" or when the file is missing.
bool CargarTraduccionInterfaz();
// The dictionary file of an interface language code.
QString ArchivoTraduccionInterfaz(const QString& sCodigo);
