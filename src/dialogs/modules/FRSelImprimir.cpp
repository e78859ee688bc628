/*
 * Offers 18 check boxes and returns their states as an array of booleans by position. The
 * constructor builds the boxes from aCasillas and stores each in its member; Casillas lists those
 * members again and Flags reads them in that order. Three lists therefore have to agree entry by
 * entry: aCasillas, destinos in the constructor and the return of Casillas. Flags reads the live
 * boxes, so the dialog must still exist when it is called.
 */
#include "dialogs/modules/FRSelImprimir.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Name, caption and initial state, in the export's order. The form is not
// translated at run time.
struct TCasilla {
    // Plain ASCII, used as the object name; the caption goes through fromUtf8 because it can have
    // accents.
    const char* sNombre;
    const char* sCaption;
    bool fMarcada;
};
// The position ties the lists together: counting from 0, entry 10 here, destinos[10] and
// Flags()[10] all belong to chkReftabitems. A new box means a new nFlags and the same position in
// all three lists.
constexpr TCasilla aCasillas[TFormSelImprimir::nFlags] = {
    {"chkFiltros", "Filtros", true},
    {"chkSaltos", "Saltos", true},
    {"chkControles", "Controles", true},
    {"chkrefer", "Referencias en códigos", false},
    {"chkvaldef", "Valores por defecto", false},
    {"chkreftxt", "Referencias en textos", false},
    {"chkInciinicio", "Incidencias al inicio", false},
    {"chkincifinal", "Incidencias al final", false},
    {"chkobs", "Observaciones", false},
    {"chktarjetas", "Tarjetas", false},
    {"chkReftabitems", "Referencias en tablas de items", false},
    {"ChkRotVar", "Rotación de las variables", false},
    {"ChkRotFilTab", "Rotación de las filas en tablas de items", false},
    {"ChkRotCodTab", "Rotación de los códigos en tablas de items", false},
    {"ChkTextExt", "Texto extra de las variables", false},
    {"ChkCondCod", "Condiciones de códigos", false},
    {"ChkCondFilTab", "Condiciones de filas en tablas de items", false},
    {"ChkCondCodTab", "Condiciones de códigos en tablas de items", false},
};
}   // namespace

TFormSelImprimir::TFormSelImprimir(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormSelImprimir"));
    setWindowTitle(QStringLiteral("Exportación"));
    auto* capa = new QVBoxLayout(this);
    GroupBox1 = new QGroupBox(QStringLiteral("Elementos a exportar"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* rejilla = new QGridLayout(GroupBox1);
    // Addresses of the members, so that the loop can set them while it creates the boxes; the
    // class gives them no initial value.
    QCheckBox** destinos[nFlags] = {&chkFiltros,     &chkSaltos,    &chkControles, &chkrefer,      &chkvaldef,
                                    &chkreftxt,      &chkInciinicio, &chkincifinal, &chkobs,        &chktarjetas,
                                    &chkReftabitems, &ChkRotVar,    &ChkRotFilTab, &ChkRotCodTab,  &ChkTextExt,
                                    &ChkCondCod,     &ChkCondFilTab, &ChkCondCodTab};
    for (int i = 0; i < nFlags; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(aCasillas[i].sCaption), GroupBox1);
        c->setObjectName(QString::fromLatin1(aCasillas[i].sNombre));
        c->setChecked(aCasillas[i].fMarcada);
        // Fills downwards, nine to a column: box 8 goes to row 8, column 0, and box 9 to row 0,
        // column 1.
        rejilla->addWidget(c, i % 9, i / 9);
        *destinos[i] = c;
    }
    capa->addWidget(GroupBox1);
    ChkTodo = new QCheckBox(QStringLiteral("Marcar todo"), this);
    ChkTodo->setObjectName(QStringLiteral("ChkTodo"));
    capa->addWidget(ChkTodo);
    auto* botones = new QHBoxLayout();
    botones->addStretch();
    btnAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar->setDefault(true);
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    capa->addLayout(botones);
    // setChecked does not emit clicked, so setting ChkTodo from code leaves the other boxes alone.
    connect(ChkTodo, &QCheckBox::clicked, this, &TFormSelImprimir::ChkTodoClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormSelImprimir::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

std::array<QCheckBox*, TFormSelImprimir::nFlags> TFormSelImprimir::Casillas() const
{
    return {chkFiltros,     chkSaltos, chkControles, chkrefer,     chkvaldef,  chkreftxt,  chkInciinicio,
            chkincifinal,   chkobs,    chktarjetas,  chkReftabitems, ChkRotVar, ChkRotFilTab, ChkRotCodTab,
            ChkTextExt,     ChkCondCod, ChkCondFilTab, ChkCondCodTab};
}

std::array<bool, TFormSelImprimir::nFlags> TFormSelImprimir::Flags() const
{
    std::array<bool, nFlags> f{};
    const auto c = Casillas();
    for (int i = 0; i < nFlags; ++i) f[size_t(i)] = c[size_t(i)]->isChecked();
    return f;
}

void TFormSelImprimir::ChkTodoClick()
{
    // Works both ways: clearing ChkTodo clears all 18 boxes, also those that start marked.
    // Changing a single box later does not alter ChkTodo.
    for (QCheckBox* c : Casillas()) c->setChecked(ChkTodo->isChecked());
}

void TFormSelImprimir::btnAceptarClick() { accept(); }
