#pragma once
// Builders of the controls the grid dialogs share, and the helpers of their
// open cell editors.
#include <QString>
#include <QStringList>

#include <initializer_list>

class QBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// A named button that never becomes the default one.
QPushButton* BotonDialogo(QWidget* padre, const char* sNombre, const QString& sTexto, const QString& sPista = QString());
// Adds the buttons to the row; they never take the focus from a cell editor.
void AnadeBotonesSinFoco(QBoxLayout* fila, std::initializer_list<QPushButton*> botones);
// The bottom row: "Ayuda" when btnAyuda is given, then "&Aceptar" and
// "&Cancelar" at the right.
QHBoxLayout* FilaAceptarCancelar(QWidget* padre, QPushButton*& btnAceptar, QPushButton*& btnCancelar,
                                 QPushButton** btnAyuda = nullptr);
// The hidden narrow button that an open cell shows beside its editor.
QPushButton* BotonDeCelda(QWidget* padre, const char* sNombre, const QString& sTexto, const QString& sPista, int nAncho);
// Text put into a cell editor from code: never cut to its typing limit, the
// cursor at its end.
void PonTextoEnEditor(QLineEdit* e, const QString& s);
// A cell's text as the HTML editor takes it: '"' as \", line breaks as <br>.
QString TextoParaEditorHTML(QString s);
// Clipboard rows ended by CR alone: other programs end them with LF or CR LF.
QString FilasConCR(QString s);
// A text box's text as typed, its lines joined by sFinLinea: no-break spaces
// stay (toPlainText turns them into plain ones).
QString TextoTalCual(const QPlainTextEdit* m, const QString& sFinLinea = QStringLiteral("\n"));
// A text box's lines (one empty line when it is empty); a line break at the
// end opens no further line.
QStringList LineasMemo(const QPlainTextEdit* m);
