#pragma once
// The buttons every bulk tool shows: Eliminar, Copiar, Pegar and Ayuda as
// icon buttons, "&Aceptar" and "&Cancelar", and the help action on F1.
class QAction;
class QBoxLayout;
class QPushButton;
class QWidget;
class TPngBitBtn;

// The four icon buttons, children of padre, added to lay in that order.
void AnadeBotonesEdicion(QWidget* padre, QBoxLayout* lay, TPngBitBtn*& btnBorrar, TPngBitBtn*& btnCopiar,
                         TPngBitBtn*& btnPegar, TPngBitBtn*& btnAyuda);
// "&Aceptar" and "&Cancelar", never default buttons, added to lay.
void AnadeAceptarCancelar(QWidget* padre, QBoxLayout* lay, QPushButton*& btnAceptar, QPushButton*& btnCancelar);
// The F1 action "ACAyuda" of the window.
QAction* AccionAyuda(QWidget* ventana);
