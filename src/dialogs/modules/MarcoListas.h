#pragma once
// The frame that the groups-of-lists and coding-groups editors share: the
// box of groups (list, new and delete buttons), the available entries, the
// move buttons, the chosen entries, an empty properties box for the caller's
// controls, and the help and "&Salir" bar; plus the provisional entry of a
// group not yet created.
#include <QString>

class QDialog;
class QGroupBox;
class QPushButton;
class TImageList;
class TImageListBox;
class TPngBitBtn;

struct TTextosMarco {
    const char* sGrupos;        // the groups box's caption
    const char* sNueva;         // the new and delete buttons' hints
    const char* sBorrar;
    const char* sDisponibles;   // the available box's caption
    const char* sListaDisponibles;   // object names of the available and chosen lists
    const char* sListaElegidas;
    const char* sPropiedades;   // the properties box's caption
};

struct TMarcoListas {
    QGroupBox* GroupBoxGrupos;
    TImageListBox* ListBoxGrupos;
    TPngBitBtn* btnNuevaLP;
    TPngBitBtn* btnBorrarList;
    QGroupBox* GroupBoxDisponibles;
    TImageListBox* ListBoxDisponibles;
    QPushButton* btnAnadir;
    QPushButton* btnEliminar;
    TImageListBox* ListBoxElegidas;
    QGroupBox* GroupBoxPropiedades;
    TPngBitBtn* btnAyuda;
    QPushButton* btnAceptar;
};

// Lays the frame out on dlg; "&Salir" closes with OK, F1 clicks the help button.
TMarcoListas ConstruirMarcoListas(QDialog* dlg, TImageList* imagenes, const TTextosMarco& t);

// Before a group click: drops the provisional last entry unless it is the one
// clicked; true when the click is on it (nothing more to show).
bool ClicEnProvisional(TImageListBox* l, bool& fProvisional, bool fSinGrupo);
// Appends the provisional entry with its icon and selects it.
void AnadirProvisional(TImageListBox* l, const QString& sNombre, int nIcono, bool& fProvisional);
