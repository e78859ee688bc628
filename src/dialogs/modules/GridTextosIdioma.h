#pragma once
// The per-language text grid of the study's incidences, observations,
// application texts and special pages: one row an item, its text in a source
// language beside its text in a target language, the target edited in the
// HTML editor, copied and pasted as lines and stored on OK and on every
// change of the target language. A small adapter per list says what the
// rows are and how a row is stored.
#include "platform/CeldasGrid.h"
#include "platform/OperacionesGrid.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class TAdvStringGrid;

// The list a grid edits. Rows are 1-based; item i (from 0) is row i + 1.
struct TListaTextosIdioma {
    std::function<int()> Cuenta;
    std::function<QString(int i, int nIdioma)> Texto;
    std::function<int(int i)> Numero;   // the hidden number: nInci, nObs or id
    // Stores the text of row r, whose hidden number is nNumero.
    std::function<void(int r, int nNumero, int nIdioma, const QString& sTexto)> Guardar;
    bool fDescripciones = false;   // column 1 holds the special pages' descriptions
};

// The columns of a grid: number, [description], source, target, hidden number.
struct TColumnasTextos {
    explicit TColumnasTextos(bool fDescripciones) : nOrigen(fDescripciones ? 2 : 1) {}
    int nOrigen;
    int Destino() const { return nOrigen + 1; }
    int Oculta() const { return nOrigen + 2; }
};

// The source fill: row numbers, source texts and hidden numbers, one row an
// item plus the header; the descriptions column keeps what it holds.
void LlenarOrigenTextos(TCeldasGrid& celdas, const TListaTextosIdioma& l, int nIdioma);
// The target column of every row in that language.
void LlenarDestinoTextos(TCeldasGrid& celdas, const TListaTextosIdioma& l, int nIdioma);
// Every row's target cell through the adapter.
void GuardarTextos(const TCeldasGrid& celdas, const TListaTextosIdioma& l, int nIdioma);
// The copy text of the selected rows: from the column left of the selection
// to its right column, TAB between cells, CR LF after each row; with
// descriptions each line starts with the quoted description and a TAB.
QString CopiaTextos(const TCeldasGrid& celdas, bool fDescripciones, const TRectGrid& sel);
// Reads a paste from column 1 of row nFila: values run up to the next
// character below 32 and are trimmed; a row ends at CR or after the target
// column; the paste stops after the last row. With descriptions, a value in
// column 1 that opens with a double quote runs to its closing quote ("" is
// one quote, LF a CR) and is not trimmed.
void PegarTextos(TCeldasGrid& celdas, bool fDescripciones, const QString& sTexto, int nFila);

// The storing adapters of the study's lists.
TListaTextosIdioma ListaIncidencias();
TListaTextosIdioma ListaObservaciones();
TListaTextosIdioma ListaTextosAuto();
TListaTextosIdioma ListaPaginasAuto();

class TFormTextosIdioma : public QDialog {
    Q_OBJECT
public:
    TFormTextosIdioma(QWidget* padre, const QString& sNombre, const QString& sTitulo, TListaTextosIdioma lista,
                      int nAyuda);

    void FormShow();
    void CmbIdioma1Change();
    void CmbIdioma2Change();
    void gridInfoDblClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnAyudaClick();
    void botoAccClick();
    // Column of the target language into the model, when one is chosen.
    void guardar();
    // Places the drop-downs over their header cells.
    void ColocarListas();

    TAdvStringGrid* gridInfo = nullptr;
    QComboBox* CmbIdioma1 = nullptr;
    QComboBox* CmbIdioma2 = nullptr;
    QLabel* labelAyuda = nullptr;
    QPushButton* btnCopiar = nullptr;
    QPushButton* btnPegar = nullptr;
    QPushButton* btnAyuda = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;
    int nIdioma2 = -1;   // the target language's number; -1 while none is chosen

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int NumeroIdioma(int nPos) const;
    void AjustarFilas();

    TListaTextosIdioma lista;
    TColumnasTextos col;
    int nAyuda;
};
