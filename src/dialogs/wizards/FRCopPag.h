#pragma once
// "Copiar pantallas": a contiguous run of pages appended to the end of the
// study 1 to 50 times, or only put on the clipboard as a page document.
#include "common/TIntegerList.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QSpinBox;
class TImageList;
class TImageListBox;

// The page document of the pages named in slNombres (after the automatic
// names are reset), put on the clipboard; with fGuardarJSon also saved,
// indented, as "copiado.json" in the program folder. Empty when no page matches.
QString CopiaPaginasPortapapeles(const QStringList& slNombres, bool fGuardarJSon);
// Pastes the document nCopias times at the end of the study, then resets
// the automatic names and reorders the fields. True when styles came with it.
bool PegaCopiasPaginas(const QString& sDoc, int nCopias);

class TFormCopPag : public QDialog {
    Q_OBJECT
public:
    explicit TFormCopPag(QWidget* parent = nullptr);

    int nIni = 10000;
    int nFin = -1;
    TIntegerList ilSel;
    bool fGuardarJSon = false;   // the main window's "Guardar JSon"
    bool fEstilos = false;       // the copies brought styles

    TImageList* BolasNuevas;
    TImageListBox* ListBoxPan;
    TImageListBox* ListBoxGrp;
    QPushButton* btnAnadir;
    QPushButton* btnEliminar;
    QLabel* Label1;
    QSpinBox* SpinCopias;
    QPushButton* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btncopiar;
    QPushButton* btnCancelar;

    void FormShow();
    void btnAnadirClick();
    void btnEliminarClick();
    void btnAceptarClick();
    void btncopiarClick();
    void ACAyudaExecute();
    QStringList Elegidas() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool fMostrado = false;
};
