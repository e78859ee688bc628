#pragma once
// The button row under the grids of the rotation and page tools: delete (when
// asked), copy, paste and help on the left, "&Aceptar" and "&Cancelar" on the right.
class QDialog;
class QHBoxLayout;
class QPushButton;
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
