#include "dialogs/modules/RejillaDialogo.h"

#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TBotonesRejilla MontarRejilla(QDialog* dlg, TAdvStringGrid* grid, bool fConPegar, bool fConCalc)
{
    PonerFondoDialogo(dlg);
    TBotonesRejilla b;
    auto* raiz = new QVBoxLayout(dlg);
    auto* barra = new QHBoxLayout;
    b.btnBorrar = BotonDialogo(dlg, "btnBorrar", Tr("Eliminar"));
    b.btnCopiar = BotonDialogo(dlg, "btnCopiar", Tr("Copiar"));
    if (fConPegar) b.btnPegar = BotonDialogo(dlg, "btnPegar", Tr("Pegar"));
    if (fConCalc) b.btnCalc = BotonDialogo(dlg, "btnCalc", Tr("Calculadora"));
    b.btnAyuda = BotonDialogo(dlg, "btnAyuda", Tr("Ayuda"));
    for (QPushButton* p : {b.btnBorrar, b.btnCopiar, b.btnPegar, b.btnCalc, b.btnAyuda})
        if (p) AnadeBotonesSinFoco(barra, {p});
    barra->addStretch();
    raiz->addLayout(barra);
    raiz->addWidget(grid, 1);
    raiz->addLayout(FilaAceptarCancelar(dlg, b.btnAceptar, b.btnCancelar));
    if (b.btnCalc) b.btnCalc->setEnabled(false);
    QObject::connect(b.btnCancelar, &QPushButton::clicked, dlg, &QDialog::reject);
    return b;
}

void PegarPortapapeles(TEdicionGrid* edicion, TAdvStringGrid* grid, const TParamGrid& p)
{
    const QString sTexto = FilasConCR(TMisc::LeerTextoPort());
    if (sTexto.isEmpty()) return;
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    const int nFila = std::max(1, grid->Row());
    grid->BeginUpdate();
    const TCeldaGrid nueva = PegarGrid(grid->Celdas(), p, sTexto, nFila);
    grid->EndUpdate();
    grid->SetCelda(nueva.nCol, nueva.nFila);
}

void CalculadoraEnEditor(QDialog* dlg, TEdicionGrid* edicion, TAdvStringGrid* grid)
{
    QLineEdit* e = edicion->EditTexto(grid);
    if (!e || !edicion->EditorAbierto()) return;
    QVariantMap p{{QStringLiteral("sTexEdi"), e->text()}};
    if (AbrirDialogo(QStringLiteral("TformCalLog"), dlg, p) == QDialog::Accepted)
        PonTextoEnEditor(e, p.value(QStringLiteral("sTexEdi")).toString());
    e->setFocus();
}
