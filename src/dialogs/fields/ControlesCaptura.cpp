/*
 * Creates the resolution controls and the bottom buttons of a dialog and hands them back through
 * reference parameters. ConstruyeResolucion has to run first, as the other resolution functions
 * use its widgets directly. No signal is connected here, so the dialog itself must refresh the
 * visibility when the chosen entry changes and attach the buttons' actions.
 */
#include "dialogs/fields/ControlesCaptura.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

void ConstruyeResolucion(QWidget* padre, QGridLayout* g, const QString& sEtiqueta, const QStringList& entradas,
                         QComboBox*& combo, QLineEdit*& ancho, QLabel*& x, QLineEdit*& alto)
{
    auto* lr = new QLabel(sEtiqueta, padre);
    lr->setObjectName(QStringLiteral("LabResolucion"));
    g->addWidget(lr, 0, 0);
    combo = new QComboBox(padre);
    combo->setObjectName(QStringLiteral("ComboResolucion"));
    combo->addItems(entradas);
    g->addWidget(combo, 0, 1, 1, 3);
    // Both edits share this validator, which padre owns. It lets an empty text through, so a blank
    // size is caught only on reading.
    auto* digitos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), padre);
    ancho = new QLineEdit(padre);
    ancho->setObjectName(QStringLiteral("EdtAncho"));
    ancho->setValidator(digitos);
    x = new QLabel(QStringLiteral("X"), padre);
    x->setObjectName(QStringLiteral("LabX"));
    alto = new QLineEdit(padre);
    alto->setObjectName(QStringLiteral("EdtAlto"));
    alto->setValidator(digitos);
    g->addWidget(ancho, 1, 1);
    g->addWidget(x, 1, 2);
    g->addWidget(alto, 1, 3);
}

// With four entries, index 3 is the custom one. An empty list also answers true, because -1 equals
// 0 - 1.
bool EsResolucionPersonalizada(const QComboBox* combo) { return combo->currentIndex() == combo->count() - 1; }

void MuestraResolucionPersonalizada(const QComboBox* combo, QWidget* ancho, QWidget* x, QWidget* alto)
{
    const bool f = EsResolucionPersonalizada(combo);
    ancho->setVisible(f);
    x->setVisible(f);
    alto->setVisible(f);
}

bool LeeResolucionPersonalizada(const QLineEdit* ancho, const QLineEdit* alto, const QString& sTitulo, int& nX, int& nY)
{
    bool f1 = false, f2 = false;
    // Both numbers are written even on failure, a text that does not convert giving 0, so the
    // caller must not use them after false. A typed 0 is accepted.
    nX = ancho->text().toInt(&f1);
    nY = alto->text().toInt(&f2);
    if (f1 && f2) return true;
    MostrarMensajeAviso(Tr("El ancho y el alto deben ser números enteros"), sTitulo);
    return false;
}

// The row is returned without a parent layout; the caller has to add it to its own.
QHBoxLayout* FilaAyudaAceptar(QWidget* padre, QPushButton*& btnAyuda, QPushButton*& btnAceptar, QPushButton*& btnCancelar)
{
    auto* abajo = new QHBoxLayout;
    btnAyuda = new QPushButton(QStringLiteral("?"), padre);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAceptar = new QPushButton(Tr("&Aceptar"), padre);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar->setDefault(true);
    btnCancelar = new QPushButton(Tr("&Cancelar"), padre);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    abajo->addWidget(btnAyuda);
    abajo->addStretch();
    abajo->addWidget(btnAceptar);
    abajo->addWidget(btnCancelar);
    return abajo;
}
