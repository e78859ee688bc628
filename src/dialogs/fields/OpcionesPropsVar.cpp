/*
 * Connects the answer-field dialog with its option dialogs: current values are handed to a dialog,
 * and its results are taken back only after it is accepted. The multimedia choice decides which
 * controls are seen, and the width, height and quality it prepares in the form are what
 * AbrirPropiedadesCaptura later edits.
 */
#include "dialogs/fields/OpcionesPropsVar.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/FRFilasColumnas.h"
#include "dialogs/fields/FROpcSlider.h"
#include "dialogs/fields/FRPropsCapturaFich.h"
#include "dialogs/fields/FRPropsCapturaImg.h"
#include "dialogs/fields/FRPropsVar.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
enum { mmDesactivado = 0, mmImagen = 2, mmVideo = 3, mmFicheros = 5 };
}

void ComboMultimediaChange(TFormPropsVar& f)
{
    f.btnPropiedades->hide();
    const int i = f.ComboMultimedia->currentIndex();
    const bool fDesactivado = i == mmDesactivado;
    if (!fDesactivado) f.ComboGuardado->setCurrentIndex(0);
    f.LabGuardado->setVisible(fDesactivado);
    f.ComboGuardado->setVisible(fDesactivado);
    f.ChkProhibidas->setVisible(fDesactivado);
    if (i == mmImagen || i == mmVideo) {
        f.btnPropiedades->show();
        // Defaults go in only while no width is set, so switching from image to video keeps a size
        // already chosen.
        if (f.nTamXImg == 0) {
            f.nTamXImg = i == mmImagen ? 640 : 320;
            f.nTamYImg = i == mmImagen ? 480 : 240;
            f.nCalidad = 80;
        }
    } else if (i == mmFicheros) {
        f.btnPropiedades->show();
    }
}

void AbrirPropiedadesCaptura(TFormPropsVar& f)
{
    const int i = f.ComboMultimedia->currentIndex();
    if (i == mmImagen || i == mmVideo) {
        TFormPropsCapturaImg d(&f, f.nTamXImg, f.nTamYImg, f.nCalidad,
                               i == mmImagen ? QStringLiteral("Img") : QStringLiteral("Vid"));
        if (EjecutarModal(d) != QDialog::Accepted) return;
        f.nTamXImg = d.nTamXImg;
        f.nTamYImg = d.nTamYImg;
        f.nCalidad = d.nCalidad;
    } else if (i == mmFicheros) {
        TFormPropsCapturaFich d(&f);
        d.sExt = f.sExtFich;
        // With either side at zero the dialog keeps the size it was built with.
        if (f.nTamXImg != 0 && f.nTamYImg != 0) {
            d.nTamXImg = f.nTamXImg;
            d.nTamYImg = f.nTamYImg;
        }
        d.nLimiteMegas = f.nLimitemb;
        d.Mostrar();
        if (EjecutarModal(d) != QDialog::Accepted) return;
        f.sExtFich = d.sExt;
        f.nTamXImg = d.nTamXImg;
        f.nTamYImg = d.nTamYImg;
        // A limit of zero or less is dropped and the former one stays.
        if (d.nLimiteMegas > 0) f.nLimitemb = d.nLimiteMegas;
    }
}

void AbrirOpcionesSlider(TFormPropsVar& f)
{
    TVariableQue* v = f.Variable();
    if (!v) return;
    TFormOpcSlider d(&f);
    d.Variable = v;
    d.Mostrar();
    if (EjecutarModal(d) != QDialog::Accepted) return;
    // The variable is asked for again after the modal loop instead of reusing v; if there is none
    // by then, nothing is stored.
    if (TVariableQue* w = f.Variable()) d.GuardarEn(*w);
}

void AbrirFilasColumnas(TFormPropsVar& f)
{
    TFormFilasColumnas d(&f, f.iltemporal);
    d.grid->SetCells(2, 0, f.LabFilasCol->text());
    if (EjecutarModal(d) != QDialog::Accepted) return;
    d.LeerPosiciones(f.iltemporal);
}

void ComboColumnasChange(TFormPropsVar& f)
{
    const int i = f.ComboColumnas->currentIndex();
    // Index 1 leaves EdtNumDiv enabled but the button hidden; index 2 gives both.
    f.EdtNumDiv->setEnabled(i != 0);
    f.btnPosiciones->setVisible(i == 2);
}
