/*
 * Splits a field's codes between a visible and a hidden list and reports the split as 0/1 marks.
 * Cargar has to run first: it sets how many marks there will be and stamps each item with its row
 * number. The arrow buttons then move the selected items across, and Marcas turns the hidden list
 * back into marks by reading the stamps, so the order of the lists doesn't matter. The dialog
 * writes nothing outside itself.
 */
#include "dialogs/fields/FRCodVarOcultar.h"

#include "common/Traduccion.h"
#include "common_ui/EstiloDialogos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* Boton(QWidget* padre, const char* sNombre, const QString& sTexto)
{
    auto* b = new QPushButton(sTexto, padre);
    b->setObjectName(QLatin1String(sNombre));
    // Push buttons in a QDialog are auto-default, so without this Enter could press one of them
    // while the user works in the lists.
    b->setAutoDefault(false);
    return b;
}

// The index advances only when an item stays, because takeItem shifts the next one into place i.
// With rows 0 and 1 selected, both are taken at i = 0. takeItem releases ownership and addItem
// hands it to the other list.
void Mover(QListWidget* de, QListWidget* a)
{
    for (int i = 0; i < de->count();) {
        if (de->item(i)->isSelected()) {
            QListWidgetItem* it = de->takeItem(i);
            it->setSelected(false);
            a->addItem(it);
        } else {
            ++i;
        }
    }
}

}   // namespace

TFormCodVarOcultar::TFormCodVarOcultar(QWidget* formPadre) : QDialog(formPadre)
{
    setObjectName(QStringLiteral("FormCodVarOcultar"));
    setWindowTitle(Tr("Ocultar códigos"));
    PonerFondoDialogo(this);
    resize(560, 380);
    auto* raiz = new QVBoxLayout(this);
    auto* rejilla = new QGridLayout;
    auto* lbl1 = new QLabel(Tr("Códigos visibles"), this);
    lbl1->setObjectName(QStringLiteral("Label1"));
    auto* lbl2 = new QLabel(Tr("Códigos ocultos"), this);
    lbl2->setObjectName(QStringLiteral("Label2"));
    lbVisibles = new QListWidget(this);
    lbVisibles->setObjectName(QStringLiteral("lbVisibles"));
    lbOcultos = new QListWidget(this);
    lbOcultos->setObjectName(QStringLiteral("lbOcultos"));
    for (QListWidget* l : {lbVisibles, lbOcultos}) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnOcultar = Boton(this, "btnOcultar", QStringLiteral(">"));
    btnMostrar = Boton(this, "btnMostrar", QStringLiteral("<"));
    auto* flechas = new QVBoxLayout;
    flechas->addStretch();
    flechas->addWidget(btnOcultar);
    flechas->addWidget(btnMostrar);
    flechas->addStretch();
    rejilla->addWidget(lbl1, 0, 0);
    rejilla->addWidget(lbl2, 0, 2);
    rejilla->addWidget(lbVisibles, 1, 0);
    rejilla->addLayout(flechas, 1, 1);
    rejilla->addWidget(lbOcultos, 1, 2);
    raiz->addLayout(rejilla, 1);
    cbTodos = new QCheckBox(Tr("Seleccionar todos los códigos"), this);
    cbTodos->setObjectName(QStringLiteral("cbTodos"));
    raiz->addWidget(cbTodos);
    auto* pie = new QHBoxLayout;
    btnAyuda = Boton(this, "btnAyuda", Tr("Ayuda"));
    pie->addWidget(btnAyuda);
    pie->addStretch();
    btnAceptar = Boton(this, "btnAceptar", Tr("&Aceptar"));
    btnCancelar = Boton(this, "btnCancelar", Tr("&Cancelar"));
    pie->addWidget(btnAceptar);
    pie->addWidget(btnCancelar);
    raiz->addLayout(pie);
    connect(btnOcultar, &QPushButton::clicked, this, &TFormCodVarOcultar::Ocultar);
    connect(btnMostrar, &QPushButton::clicked, this, &TFormCodVarOcultar::Mostrar);
    connect(cbTodos, &QCheckBox::toggled, this, &TFormCodVarOcultar::SeleccionarTodos);
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The help button of this dialog opens nothing.
}

// Rows beyond the end of ilMarcas start visible: three labels with marks {0, 1} hide row 1 and
// show rows 0 and 2.
void TFormCodVarOcultar::Cargar(const QStringList& slTextos, const QList<int>& ilMarcas)
{
    lbVisibles->clear();
    lbOcultos->clear();
    nFilas = int(slTextos.size());
    for (int i = 0; i < nFilas; ++i) {
        auto* it = new QListWidgetItem(slTextos[i]);
        it->setData(Qt::UserRole, i);
        (i < ilMarcas.size() && ilMarcas[i] == 1 ? lbOcultos : lbVisibles)->addItem(it);
    }
}

// The result starts as all zeros, so only the hidden list is walked. With four rows and rows 3 and
// 1 hidden, in that order, it gives {0, 1, 0, 1}.
QList<int> TFormCodVarOcultar::Marcas() const
{
    QList<int> il(nFilas, 0);
    for (int i = 0; i < lbOcultos->count(); ++i) {
        const int r = lbOcultos->item(i)->data(Qt::UserRole).toInt();
        if (r >= 0 && r < nFilas) il[r] = 1;
    }
    return il;
}

void TFormCodVarOcultar::Ocultar() { Mover(lbVisibles, lbOcultos); }

void TFormCodVarOcultar::Mostrar() { Mover(lbOcultos, lbVisibles); }

// Acts on the visible list alone and moves nothing; Ocultar does the move. Unticking also clears
// items selected by hand.
void TFormCodVarOcultar::SeleccionarTodos(bool f)
{
    for (int i = 0; i < lbVisibles->count(); ++i) lbVisibles->item(i)->setSelected(f);
}
