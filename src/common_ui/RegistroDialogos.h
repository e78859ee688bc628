#pragma once
// Dialogs by class name: each dialog family registers the opener of its
// classes; the main window, the property panel and the launch table open them
// by name without knowing their folder. Tests put a scripted opener in place
// of any class and a scripted modal runner in place of exec().
#include <QDialog>
#include <QString>
#include <QVariantMap>
#include <functional>

// Shows the dialog of one class modally and returns its modal result
// (QDialog::Accepted or QDialog::Rejected). `parametros` carries what the
// caller hands over; the opener writes what the caller reads back into it.
using TAbridorDialogo = std::function<int(QWidget* padre, QVariantMap& parametros)>;

// The dialog's own opener, registered once at start-up by its family.
void RegistrarDialogo(const QString& sClase, TAbridorDialogo abridor);
// True when the class has an opener: its own or a replacement.
bool DialogoRegistrado(const QString& sClase);
// The classes with an opener of their own, sorted.
QStringList DialogosRegistrados();

// Puts a replacement in place of the registered opener of one class (tests,
// stand-ins); an empty one puts the registered opener back.
void EstablecerAbridor(const QString& sClase, TAbridorDialogo abridor);

// Opens the dialog of a class: the replacement, else the registered opener,
// else the pending road (see below), which answers Rejected.
int AbrirDialogo(const QString& sClase, QWidget* padre, QVariantMap& parametros);
int AbrirDialogo(const QString& sClase, QWidget* padre = nullptr);

// What runs for a class that nobody registered (the program shows its
// pending-command message); empty: nothing is shown.
void EstablecerDialogoPendiente(std::function<void(const QString& sClase)> pendiente);

// Runs a dialog modally: exec() in the program; tests script the close.
using TEjecutorModal = std::function<int(QDialog& dlg)>;
void EstablecerEjecutorModal(TEjecutorModal ejecutor);
int EjecutarModal(QDialog& dlg);
inline int EjecutarModal(QDialog* dlg) { return dlg ? EjecutarModal(*dlg) : int(QDialog::Rejected); }

// Forgets the replacements, the pending road and the modal runner (the
// registrations stay); tests call it between cases.
void ReiniciarAbridores();
