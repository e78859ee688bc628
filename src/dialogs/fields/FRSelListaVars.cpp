/*
 * Shows the study's fields in a multiple-selection list and turns the choice into one text of
 * names joined by ";". The constructor filters the fields by tipo and tipoacum and selects those
 * already named in sTexto. OK runs Aceptar, which overwrites sTexto, and closes the dialog only if
 * that succeeds; Cancel leaves sTexto as it came.
 */
#include "dialogs/fields/FRSelListaVars.h"

#include "common/Traduccion.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/ListaBolasLisas.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "model/TVariableQue.h"
#include "platform/TImageList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormSelListaVars::TFormSelListaVars(QWidget* formPadre, const QString& sTex, TTipoVar tip, const QString& tipoac)
    : QDialog(formPadre), sTexto(sTex), tipo(tip), tipoacum(tipoac)
{
    setObjectName(QStringLiteral("FormSelListaVars"));
    setWindowTitle(Tr("Selección"));
    PonerFondoDialogo(this);
    resize(320, 420);
    auto* raiz = new QVBoxLayout(this);
    auto* lbl = new QLabel(Tr("Variables"), this);
    lbl->setObjectName(QStringLiteral("Label1"));
    raiz->addWidget(lbl);
    lbVariables = new QListWidget(this);
    lbVariables->setObjectName(QStringLiteral("lbVariables"));
    lbVariables->setSelectionMode(QAbstractItemView::MultiSelection);
    raiz->addWidget(lbVariables, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    pie->addWidget(btnAceptar);
    pie->addWidget(btnCancelar);
    raiz->addLayout(pie);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormSelListaVars::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    BolasNuevas = ListaBolasLisas(31, this);
    BolasNuevas->setObjectName(QStringLiteral("BolasNuevas"));
    const QStringList slNombres = sTexto.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariableQue* v = DameVariable(i);
        if (!v) continue;
        // Unions of values for a tvMul field leave out tvAlf, tvFec and tvHor fields; for another
        // tipo they stay.
        if (tipoacum == QLatin1String("Val") && tipo == tvMul && (v->Tipo == tvAlf || v->Tipo == tvFec || v->Tipo == tvHor))
            continue;
        // A union of labels needs codes to take them from.
        if (tipoacum == QLatin1String("Eti") && v->Codigos->Count() == 0) continue;
        auto* it = new QListWidgetItem(QIcon(BolasNuevas->Imagen(int(v->Tipo) - 1)), v->sNomVar, lbVariables);
        // The item is already in the list here, because its constructor received lbVariables;
        // setSelected has no effect on an item outside a list.
        for (const QString& s : slNombres)
            if (MismoNombre(s.trimmed(), v->sNomVar)) it->setSelected(true);
    }
}

bool TFormSelListaVars::Aceptar()
{
    if (lbVariables->count() == 0) return false;
    QStringList sl;
    // Names come out in list order: "B; A" over a list A, B returns as "A;B". With nothing
    // selected sTexto becomes empty and the result is still true.
    for (int i = 0; i < lbVariables->count(); ++i)
        if (lbVariables->item(i)->isSelected()) sl << lbVariables->item(i)->text();
    sTexto = sl.join(QLatin1Char(';'));
    return true;
}

void TFormSelListaVars::btnAceptarClick()
{
    if (Aceptar()) accept();
}
