#pragma once
// "Herramientas para preguntas/paneles": which questions are answered as a
// block, which show the previous button, and the background of every
// question, all at once. Accept writes them without any check.
#include "platform/OperacionesGrid.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TAdvStringGrid;
class TEdicionGrid;
class TImageList;
class TImageListBox;
class TPngBitBtn;

// Background grid: 0 the question, 1 to 7 these, 8 and 9 (hidden) its page
// and its number on that page.
enum : int { cfoTipo = 1, cfoImagen = 2, cfoTamano = 3, cfoAncho = 4, cfoAlto = 5, cfoPosicion = 6, cfoRepeticion = 7,
             cfoPagina = 8, cfoPregunta = 9 };

QStringList ItemsTipoFondo();        // "Ninguno", "Imagen", "Estilo"
QStringList ItemsTamanoFondo();      // for -1 .. 2
QStringList ItemsPosicionFondo();    // for -1 .. 7
QStringList ItemsRepeticionFondo();  // for -1 .. 2

// One question of the two-list tabs: its name and its address.
struct TItemPregunta {
    QString sNombre;
    int nPag = 0;
    int nPreg = 0;
};
using TItemsPregunta = std::vector<TItemPregunta>;

// The questions in study order: on the selected side of each tab when
// fBloque (fAnterior) is set; and the background grid, one row per
// question (one row addressing nothing in a study without questions).
struct TListasHerrPreg {
    TItemsPregunta bloque, bloqueSel, anterior, anteriorSel;
};
void CargarHerrPreg(TListasHerrPreg& l, TCeldasGrid& fondo);
// fBloque and fAnterior of every question: whether its address is among the
// selected ones; then each grid row's background by its type.
void AplicarHerrPreg(const TItemsPregunta& bloqueSel, const TItemsPregunta& anteriorSel, const TCeldasGrid& fondo);
// The grid's editing without its opening rule by type.
TParamGrid ParamRejillaFondo();
// Opening on (c, r) moves: +1 on columns 3 to 7 of an "Estilo" row, -1 on
// columns 2 to 7 of a "Ninguno" row, else 0.
int PasoFondo(const TCeldasGrid& c, int nCol, int nFila);
// Delete: every row nTop .. nBottom gets "Ninguno" and columns 2 to 7 emptied.
void BorrarFondos(TCeldasGrid& c, int nTop, int nBottom);

class TFormHerrPreg : public QDialog {
    Q_OBJECT
public:
    explicit TFormHerrPreg(QWidget* AOwner = nullptr);
    ~TFormHerrPreg() override;

    QTabWidget* PageControl1;
    QWidget* TabBloque;
    QWidget* TabAnterior;
    QWidget* TabFondo;
    QLabel* LabelBloque;
    TImageListBox* ListPreg;
    TImageListBox* ListPregSel;
    TImageListBox* LisPregAnt;
    TImageListBox* LisPregAntSel;
    QPushButton* btnAnadir;
    QPushButton* btnQuitar;
    QPushButton* btnAnadirAnt;
    QPushButton* btnQuitarAnt;
    TAdvStringGrid* GridFondo;
    QComboBox* cbTipo;
    QComboBox* cbsize;
    QComboBox* cbposition;
    QComboBox* cbrepeat;
    QPushButton* btnEstilo;
    TPngBitBtn* btnBorrar;
    TPngBitBtn* btnCopiar;
    TPngBitBtn* btnPegar;
    TPngBitBtn* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    TEdicionGrid* Edicion;
    TImageList* BolasNuevas;

    void FormShow();
    void btnEstiloClick();
    void btnBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnAyudaClick();
    void btnAceptarClick();
    void btnCancelarClick();

    // Moves the selected items of one list to the end of the other.
    static void MoverSeleccion(TImageListBox* origen, TImageListBox* destino);

protected:
    void reject() override;

private:
    QWidget* NuevaPestanaListas(const QString& sTitulo, const char* sNombre, TImageListBox*& l, TImageListBox*& lSel,
                                QPushButton*& bAnadir, QPushButton*& bQuitar, const char* sL, const char* sLSel,
                                const char* sAnadir, const char* sQuitar);
    void Rellenar(TImageListBox* l, const TItemsPregunta& items);
    static TItemsPregunta Items(const TImageListBox* l);
};
