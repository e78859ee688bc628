// The field picker: one choice from the list it is given, by its class name.
#include "AjusteTextos.h"
#include "SalidaDialogo.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRSelVar.h"
#include "dialogs/wizards/RegistroAsistentes.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(SelVar, UnaEleccionPorNombreDeClase)
{
    ReiniciarAbridores();
    RegistrarDialogosAsistentes();
    QStringList sMostrados;
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* f = qobject_cast<TFormSelVar*>(&d);
        if (!f) return int(QDialog::Rejected);
        for (int i = 0; i < f->ImageListVar->count(); ++i) sMostrados << f->ImageListVar->item(i)->text();
        EXPECT_FALSE(f->ImageListVar->item(0)->icon().isNull());
        EXPECT_EQ(f->ImageListVar->selectionMode(), QAbstractItemView::SingleSelection);
        f->show();
        QApplication::processEvents();
        EXPECT_TRUE(TextosQueNoCaben(f).isEmpty()) << TextosQueNoCaben(f).join(u'\n').toStdString();
        f->hide();
        EXPECT_TRUE(SalidasQueFallan(f).isEmpty()) << SalidasQueFallan(f).join(u'\n').toStdString();
        f->open();
        f->btnAceptar->click();   // nothing selected: stays open
        EXPECT_TRUE(f->isVisible());
        f->ImageListVar->setCurrentRow(1);
        f->btnAceptar->click();
        return f->result();
    });
    QVariantMap p{{QStringLiteral("slNombres"), QStringList{QStringLiteral("OTRO1"), QStringLiteral("OTRO2")}},
                  {QStringLiteral("ilTipos"), QVariantList{5, 3}}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormSelVar"), nullptr, p), QDialog::Accepted);
    EXPECT_EQ(sMostrados, (QStringList{QStringLiteral("OTRO1"), QStringLiteral("OTRO2")}));
    EXPECT_EQ(p.value(QStringLiteral("sSeleccion")).toString(), QStringLiteral("OTRO2"));
    ReiniciarAbridores();
}
