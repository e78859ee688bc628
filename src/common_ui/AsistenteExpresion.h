#pragma once
// What the condition assistant and the arithmetic calculator share: the
// expression box, bounded and coloured while it is typed, and the dialog
// with the field, code and function lists, the keypad and the insertions.
#include "common_ui/EdicionExpresion.h"

#include <QDialog>
#include <QList>
#include <QRgb>
#include <QStyle>
#include <QTextEdit>
#include <vector>

class QAction;
class QGroupBox;
class QListWidget;
class QPushButton;
class TPngBitBtn;

// A rich text box that holds plain text only and at most Maximo()
// characters: typing, pasting and dropping stop there (a longer text handed
// in stays whole and only cannot grow). Every change recolours the tokens;
// the colours lie over the text, so colouring is no edit: no undo step, no
// change of the text, the cursor, the selection or the modified state.
class TMemoExpresion : public QTextEdit {
    Q_OBJECT
public:
    explicit TMemoExpresion(QWidget* parent = nullptr);

    void PonMaximo(int n) { nMaximo = n; }
    int Maximo() const { return nMaximo; }
    // The colour shown at a position of the text.
    QColor ColorEn(int nPos) const;
    // Applies the edit as one undo step and leaves the cursor after it.
    void Aplicar(const TEdicionTexto& e);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // True when replacing the selection by nAnyadidos characters keeps the limit.
    bool AdmiteCambio(int nAnyadidos) const;
    void ContenidoCambiado(int nPos, int nQuitados, int nAnyadidos);
    void MostrarColores();

    int nMaximo = 32767;
    std::vector<QRgb> vColores;   // the colour of each character of the text
};

// The bottom bar of the expression dialogs: help (topic nTemaAyuda, hint
// "Ayuda") on the left, "&Aceptar" and "&Cancelar" (which rejects) on the right.
struct TBarraInferior {
    QWidget* Panel;
    TPngBitBtn* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
};
TBarraInferior NuevaBarraInferior(QDialog* dlg, int nTemaAyuda);

// A keypad button: object name, caption (translated when fTraducir), place.
struct TTeclaAsistente {
    const char* sNombre;
    const char* sCaption;
    bool fTraducir;
    int nFila, nColumna;
};

// What tells the two builders apart.
struct TDisenoAsistente {
    const char* sNombreForm;
    const char* sCaption;
    const char* sNombreMemo;
    const char* sGrupoMemo;
    int nMaximo;
    bool fCondicion;   // keys in upper case, several codes selectable
    const TTeclaAsistente* pTeclas;
    int nTeclas;
};

class TAsistenteExpresion : public QDialog {
    Q_OBJECT
public:
    QString sTexEdi;   // the expression; the accepted text after OK

    // Opening: the box holds sTexEdi, all selected, within its limit; the
    // lists are filled, the first field and its codes selected, the
    // separator keys re-captioned and the focus in the box.
    void FormShow();
    // The code list of the selected field: text, tab, value definition.
    void LlenarCodigos();
    // Registry number of the selected field; -1.
    int CampoSeleccionado() const;
    // Inserts s in the box under the length rule (nLongRegla counted against
    // the limit); the focus stays in the box. False when refused.
    bool Insertar(const QString& s, int nLongRegla);
    bool Insertar(const QString& s) { return Insertar(s, int(s.size())); }

    void TeclaClick(const QPushButton* b);
    void listboxVarDblClick();
    void listboxFunDblClick();
    void btnBorrarClick();
    virtual void btnAceptarClick() = 0;

    TMemoExpresion* Memo;
    QGroupBox* gbExpresion;
    QGroupBox* gbVariables;
    QGroupBox* gbCodigos;
    QGroupBox* gbFunciones;
    QListWidget* listboxVar;
    QListWidget* listboxCod;
    QListWidget* listboxFun;
    QList<QPushButton*> Teclas;
    QPushButton* btnSepDec;
    QPushButton* btnSepLis;
    QWidget* PanelTeclas;
    QWidget* PanelImagenes;   // the picture buttons, under the keypad
    TPngBitBtn* btnBorrar;
    QAction* ACAyuda;
    QWidget* PanelInferior;
    TPngBitBtn* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

protected:
    TAsistenteExpresion(QWidget* padre, const QString& sTexto, const TDisenoAsistente& d);
    void showEvent(QShowEvent* e) override;
    // A picture button after the others under the keypad.
    TPngBitBtn* NuevoBotonImagen(const char* sNombre, QStyle::StandardPixmap imagen);
    // Whether the field of registry number nNum is offered.
    virtual bool OfreceCampo(int nNum) const;
    // Shows the warning, gives the focus back to the box and stays open.
    void Rechazar(const QString& sMensaje, const QString& sCaption);
    void Aceptar(const QString& sTexto);

private:
    bool fCondicion;
};
