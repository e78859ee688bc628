#include "dialogs/logic/FRFilVar.h"

#include "common_ui/RegistroDialogos.h"

int TformFilVar::Create(QWidget* formPadre, const TPropietariosLogica& o)
{
    TformFilVar f(formPadre, o);
    if (!f.Cargar()) return QDialog::Rejected;
    const int r = EjecutarModal(f);
    if (r == QDialog::Accepted) f.Escribir();
    return r;
}
