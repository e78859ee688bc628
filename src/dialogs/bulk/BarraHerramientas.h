#pragma once
// The frame of the grid tools: the dialog named and captioned on its
// background, a vertical layout holding the tab control "PageControl1", and
// the button row under it: delete (when asked), copy, paste and help on the
// left, "&Aceptar" and "&Cancelar" on the right.
class QDialog;
class QHBoxLayout;
class QPushButton;
class QString;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class TAdvStringGrid;
class TPngBitBtn;

struct TBarraHerramientas {
    TPngBitBtn* btnBorrar = nullptr;   // null without delete
    TPngBitBtn* btnCopiar = nullptr;
    TPngBitBtn* btnPegar = nullptr;
    TPngBitBtn* btnAyuda = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;
};

QHBoxLayout* BarraHerramientas(QDialog* dlg, bool fBorrar, TBarraHerramientas& b);

// The dialog's layout, with PageControl1 (pc) added to it.
QVBoxLayout* MarcoHerramienta(QDialog* dlg, const char* sNombre, const QString& sTitulo, QTabWidget*& pc);
// A named tab of pc.
QWidget* PestanaHerramienta(QTabWidget* pc, const char* sNombre, const QString& sTitulo);
// A named grid filling the page, rows 21 pixels high.
TAdvStringGrid* RejillaPagina(QWidget* pagina, const char* sNombre);
