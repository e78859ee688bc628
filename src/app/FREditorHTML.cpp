#include "app/FREditorHTML.h"

#include "app/GlobalesApp.h"
#include "common/Traduccion.h"
#include "editing/EstudioActual.h"
#include "model/TEstilo.h"
#include "model/TEstudioQue.h"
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

void TFormEditorHTML::EjecutaJSTraza(const QString& sJS, const QString& sTraza)
{
    if (!sTraza.isEmpty()) nav->EjecutaJS(QStringLiteral("console.log(\"") + sTraza + QStringLiteral("\")"));
    nav->EjecutaJS(sJS);
}

QString TFormEditorHTML::DameEstilosMenu()
{
    QStringList nombres;
    if (const TEstudioQue* e = DameEstudio()) {
        for (int i = 0; i < e->ListEstilos.Count(); ++i) nombres << e->ListEstilos[i]->Nombre;
        nombres << e->slClasses;
    }
    // Joined as a delimited list whose quote character is the blank.
    QStringList items;
    for (const QString& n : nombres) {
        QString s = QStringLiteral("{title: \"") + n + QStringLiteral("\",inline: \"span\",classes: \"") + n +
                    QStringLiteral("\"}");
        s.replace(QLatin1Char(' '), QLatin1String("  "));
        items << QLatin1Char(' ') + s + QLatin1Char(' ');
    }
    return QStringLiteral("{title: \"Estilos\", items: [ ") + items.join(QLatin1Char(',')) + QStringLiteral("]}");
}

void TFormEditorHTML::InitEditor()
{
    EjecutaJSTraza(QStringLiteral("stylos_txt = ") + DameEstilosMenu(), QStringLiteral("asignar estilos para menu"));
    EjecutaJSTraza(QStringLiteral("CreaEditor()"), QStringLiteral("Re-crear editor"));
    fCambiaImg = false;
}
