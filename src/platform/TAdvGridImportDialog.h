#pragma once
// The import options of a delimited or fixed-width text file into a grid's
// cells: delimiter (automatic or tab, or one of the user's), fixed columns
// split where the user clicks the preview's headers, field names in the
// first line. The caller sets every text.
#include "platform/CeldasGrid.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TAdvStringGrid;

struct TOpcionesImportacionTexto {
    bool fFijo = false;       // fixed-width columns
    QChar cDelimitador;       // null: found from the first line (delimited)
    QList<int> cortes;        // fixed: 0-based character positions where a column starts (after 0)
    bool fNombres = true;     // the first line holds the field names
};

// The text into a store of its own: row 0 the names (empty without them),
// the file's columns from column nPrimeraCol. False with the reason.
bool ImportaTextoRejilla(const QByteArray& datos, const TOpcionesImportacionTexto& op, TCeldasGrid& destino,
                         int nPrimeraCol, QString& sError);

class TAdvGridImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit TAdvGridImportDialog(QWidget* padre = nullptr);

    struct TTextos {
        QString sCaption, sDelimitado, sAutomatico, sPersonalizado, sFijo, sNombres, sAceptar, sCancelar;
    };
    void PonTextos(const TTextos& t);
    // The file shown in the preview (its first lines).
    void PonDatos(const QByteArray& datos);
    TOpcionesImportacionTexto Opciones() const;
    // A click on the preview's header at character position c: a split there
    // is put or taken away.
    void CambiaCorte(int c);

    QRadioButton *rbDelimitado, *rbAutomatico, *rbPersonalizado, *rbFijo;
    QLineEdit* edDelimitador;
    QCheckBox* chNombres;
    TAdvStringGrid* Vista;
    QPushButton *btnAceptar, *btnCancelar;

private:
    void Refresca();
    QStringList lineas;
    QList<int> cortes;
};
