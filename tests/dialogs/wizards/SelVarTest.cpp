// The field picker: one choice from the list it is given, each name with the
// picture its caller chose, by its class name.
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRSelVar.h"
#include "dialogs/wizards/RegistroAsistentes.h"
#include "platform/TImageListBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

// Opens the picker by class name, with a replacement for the modal run that inspects the window
// and works its buttons. The names and pictures go in through the map p, and the choice comes back
// in the same map under sSeleccion.
TEST(SelVar, UnaEleccionPorNombreDeClase)
{
    ReiniciarAbridores();
    RegistrarDialogosAsistentes();
    // Filled inside the lambda and checked after the call, when the dialog may no longer exist.
    QStringList sMostrados;
    QList<int> imagenes;
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* f = qobject_cast<TFormSelVar*>(&d);
        // The cast to int matches the other return, result(), since a lambda with two returns
        // needs one type for both.
        if (!f) return int(QDialog::Rejected);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Seleccionar variable"));
        EXPECT_EQ(f->GrupoVariables->title(), QStringLiteral("Variables"));
        EXPECT_EQ(f->ImageListVar->ImageList(), f->BolasNuevas);
        for (int i = 0; i < f->ImageListVar->count(); ++i) {
            sMostrados << f->ImageListVar->item(i)->text();
            imagenes << f->ImageListVar->GetImageIndex(i);
        }
        EXPECT_EQ(f->ImageListVar->selectionMode(), QAbstractItemView::SingleSelection);
        f->show();
        QApplication::processEvents();
        EXPECT_TRUE(TextosQueNoCaben(f).isEmpty()) << TextosQueNoCaben(f).join(u'\n').toStdString();
        f->hide();
        EXPECT_TRUE(SalidasQueFallan(f).isEmpty()) << SalidasQueFallan(f).join(u'\n').toStdString();
        // Shown again after the ways out were tried. open() does not block, so the clicks below
        // can run from here.
        f->open();
        f->btnAceptar->click();   // nothing selected: stays open
        EXPECT_TRUE(f->isVisible());
        // Rows count from 0, so this is OTRO2.
        f->ImageListVar->setCurrentRow(1);
        f->btnAceptar->click();
        return f->result();
    });
    // The semi-open assistant gives picture 4, the properties dialog the type minus 1.
    QVariantMap p{{QStringLiteral("slNombres"), QStringList{QStringLiteral("OTRO1"), QStringLiteral("OTRO2")}},
                  {QStringLiteral("ilTipos"), QVariantList{4, 2}}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormSelVar"), nullptr, p), QDialog::Accepted);
    EXPECT_EQ(sMostrados, (QStringList{QStringLiteral("OTRO1"), QStringLiteral("OTRO2")}));
    EXPECT_EQ(imagenes, (QList<int>{4, 2}));
    EXPECT_EQ(p.value(QStringLiteral("sSeleccion")).toString(), QStringLiteral("OTRO2"));
    // Reset at both ends, so what this test registers does not carry over to the next.
    ReiniciarAbridores();
}

// Without slNombres in the map there is nothing to choose. The caller gets Rejected and a message
// titled with its own sCaption, and no dialog is run.
TEST(SelVar, ListaVaciaDaSuMensaje)
{
    ReiniciarAbridores();
    RegistrarDialogosAsistentes();
    TRegistroMensajes men;
    int nMostrados = 0;
    EstablecerEjecutorModal([&](QDialog&) {
        ++nMostrados;
        // Accepted on purpose: if the dialog were run after all, the Rejected expected below would
        // fail too.
        return int(QDialog::Accepted);
    });
    QVariantMap p{{QStringLiteral("sCaption"), QStringLiteral("Crear pregunta semiabierta")}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormSelVar"), nullptr, p), QDialog::Rejected);
    EXPECT_EQ(nMostrados, 0);
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].sTexto, QStringLiteral("No existen variables abiertas en esta pregunta"));
    EXPECT_EQ(men.mensajes[0].sCaption, QStringLiteral("Crear pregunta semiabierta"));
    // A caller can tell that nothing was chosen by the missing key.
    EXPECT_FALSE(p.contains(QStringLiteral("sSeleccion")));
    ReiniciarAbridores();
}
