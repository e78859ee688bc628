#include "app/FREditorHTML.h"

#include "app/GlobalesApp.h"
#include "common/Traduccion.h"
#include "platform/TNavegador.h"

#include <QVBoxLayout>

TFormEditorHTML::TFormEditorHTML(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormEditorHTML"));
    setWindowTitle(Tr("Editor"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    nav = new TNavegador(this, gApp.Perfil);
    nav->setObjectName(QStringLiteral("nav"));
    capa->addWidget(nav);
}

TFormEditorHTML::~TFormEditorHTML() = default;
