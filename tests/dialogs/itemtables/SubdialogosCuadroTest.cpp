// The item-table editor's buttons reach the real dialogs of the field family
// with parameters those dialogs understand.
#include "EntornoCuadro.h"
#include "dialogs/fields/FRGrupCod.h"
#include "dialogs/fields/RegistroCampos.h"
#include "dialogs/itemtables/FRCuadro.h"
#include "platform/TAdvStringGrid.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Holds an open table editor with default stubs around it. The runner set in SetUp notes a
// dialog's class name and rejects it, so nothing is stored; a test that needs the dialog's fields
// installs its own runner over it.
class SubdialogosCuadro : public EntornoCuadro {
protected:
    void SetUp() override
    {
        EntornoCuadro::SetUp();
        // Noted before the field dialogs are registered, since afterwards the names absent at the
        // start could no longer be told apart. TearDown gives just these an empty opener again.
        for (const char* s : {"TFormGrupCod", "TFormRefs"})
            if (!DialogoRegistrado(QLatin1String(s))) sinRegistro << QLatin1String(s);
        RegistrarDialogosCampos();
        t = Tabla(QStringLiteral("T"), {QStringLiteral("X")}, 2);
        f = std::make_unique<TFormCuadro>(nullptr);
        f->nCuadro = t->nTablaitems;
        f->FormShow();
        EstablecerEjecutorModal([this](QDialog& d) {
            mostrados << QString::fromLatin1(d.metaObject()->className());
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // The editor goes first, while the model and the hooks set up by the base are still there.
        f.reset();
        for (const QString& s : sinRegistro) RegistrarDialogo(s, {});
        EntornoCuadro::TearDown();
    }
    QStringList sinRegistro;
    TTablaitems* t = nullptr;
    std::unique_ptr<TFormCuadro> f;
    QStringList mostrados;   // the classes run modally
};

TEST_F(SubdialogosCuadro, GruposDeCodigosSeAbrenSobreLaTabla)
{
    f->Gridtextos->SetCells(4, 1, QStringLiteral("1"));
    f->Gridtextos->SetCells(4, 2, QStringLiteral("2"));
    // -2 differs from both expected values, so a runner that was not called or met another dialog
    // shows up as a failure.
    int nTab = -2, nVar = -2;
    QList<int> grupos;
    EstablecerEjecutorModal([&](QDialog& d) {
        if (auto* g = qobject_cast<TFormGrupCod*>(&d)) {
            nTab = g->nTab;
            nVar = g->nVar;
            grupos = g->ListGrupo;
        }
        return int(QDialog::Rejected);
    });
    f->BtnGruposCodClick();
    EXPECT_EQ(nTab, t->nTablaitems);
    EXPECT_EQ(nVar, -1);
    EXPECT_EQ(grupos, QList<int>({1, 2}));
    EXPECT_TRUE(pendientes.isEmpty());
}

TEST_F(SubdialogosCuadro, ReferenciasDeTablaYDeSubtablaAbrenSuLista)
{
    // "tip": the table's list; "tic": the subtable's.
    for (const char* sTipo : {"tip", "tic"}) {
        // Without this the second round would compare two names with one.
        mostrados.clear();
        f->BtnRefClick(QLatin1String(sTipo));
        EXPECT_EQ(mostrados, QStringList({"TFormRefs"})) << sTipo;
    }
}

}   // namespace
