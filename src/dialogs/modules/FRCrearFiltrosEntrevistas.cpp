/*
 * Takes one filter condition and accepts only when CondicionCalculadoraValida passes it. The
 * constructor builds the form and wires the buttons, and btnAceptarClick hands the typed text and
 * slCadena to the check. After an accepted run the caller reads the text from EditFiltro and its
 * terms from slCadena.
 */
#include "dialogs/modules/FRCrearFiltrosEntrevistas.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "dialogs/modules/LogicaFiltrosEntrev.h"
#include "dialogs/modules/PanelBotones.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

TFormCrearFiltrosEntrevistas::TFormCrearFiltrosEntrevistas(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormCrearFiltrosEntrevistas"));
    setWindowTitle(Tr("Crear filtros sobre entrevistas"));
    PonerFondoDialogo(this);
    auto* lay = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(Tr("Expresión filtro"), this);
    grupo->setObjectName(QStringLiteral("GroupBoxFiltro"));
    auto* layGrupo = new QVBoxLayout(grupo);
    EditFiltro = new QLineEdit(grupo);
    EditFiltro->setObjectName(QStringLiteral("EditFiltro"));
    EditFiltro->setMinimumWidth(420);
    layGrupo->addWidget(EditFiltro);
    lay->addWidget(grupo);
    lay->addWidget(PanelBotones(this, btnAyuda, btnAceptar, btnCancelar));
    connect(btnAceptar, &QPushButton::clicked, this, &TFormCrearFiltrosEntrevistas::btnAceptarClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormCrearFiltrosEntrevistas::btnAyudaClick);
}

void TFormCrearFiltrosEntrevistas::btnAceptarClick()
{
    // Returning the warning call leaves the method before accept(), so a refused condition keeps
    // the dialog open with the typed text still in place.
    if (!CondicionCalculadoraValida(EditFiltro->text(), slCadena))
        return MostrarMensajeAviso(Tr("Error en la condición de cuota"), windowTitle());
    accept();
}

void TFormCrearFiltrosEntrevistas::btnAyudaClick() { MostrarAyuda(10207); }
