#pragma once
// "Importar idioma": the sheet of the translation workbook and the language
// column to import from it.
#include "languages/IntercambioTraduccion.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TFormImportarIdioma : public QDialog {
    Q_OBJECT
public:
    explicit TFormImportarIdioma(QWidget* padre = nullptr);

    QLabel* lblHoja;
    QComboBox* ComboHoja;
    QLabel* lblIdioma;
    QComboBox* ComboIdioma;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    QPushButton* btnAyuda;

    // Per sheet, in workbook order, its headings from column D on with their
    // columns; the heading of column D is never offered.
    QList<QList<TCabeceraHoja>> ilhojas;

    // Without a sheet choice: the language row moves up.
    void UnaSolaHoja();
    void ComboHojaChange();
    void btnAceptarClick();
    // The chosen heading; null when none.
    const TCabeceraHoja* Cabecera() const;

private:
    QList<TCabeceraHoja> cabeceras;   // the entries of ComboIdioma
};
