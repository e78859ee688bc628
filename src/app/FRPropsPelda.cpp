/*
 * Builds a window titled as the questionnaire's properties whose layout is filled by one browser
 * view, opened with the shared profile held in gApp.Perfil.
 */
#include "app/FRPropsPelda.h"

#include "app/GlobalesApp.h"
#include "common/Traduccion.h"
#include "platform/TNavegador.h"

#include <QVBoxLayout>

TFormPropsPelda::TFormPropsPelda(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPropsPelda"));
    setWindowTitle(Tr("Propiedades del cuestionario"));
    auto* capa = new QVBoxLayout(this);
    editorcss = new TNavegador(this, gApp.Perfil);
    editorcss->setObjectName(QStringLiteral("editorcss"));
    capa->addWidget(editorcss);
}

TFormPropsPelda::~TFormPropsPelda() = default;
