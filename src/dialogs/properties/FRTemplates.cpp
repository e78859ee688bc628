/*
 * Lets the user pick or type a template name and checks it according to modo; the templates
 * themselves are neither read nor written here. The constructor lists the folder, a choice in the
 * list is copied into Edittemplate, and btnAceptarClick tests that text before it accepts. After
 * that the name is in Edittemplate, and RutaPlantilla turns it into a path.
 */
#include "dialogs/properties/FRTemplates.h"

#include "common/ArchivosSinMayusculas.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormTemplates::TFormTemplates(QWidget* padre, const QString& sModo) : QDialog(padre), modo(sModo)
{
    setObjectName(QStringLiteral("FormTemplates"));
    setWindowTitle(Tr("Plantillas"));
    auto* v = new QVBoxLayout(this);
    Edittemplate = new QLineEdit(this);
    Edittemplate->setObjectName(QStringLiteral("Edittemplate"));
    v->addWidget(Edittemplate);
    Listtemplates = new QListWidget(this);
    Listtemplates->setObjectName(QStringLiteral("Listtemplates"));
    v->addWidget(Listtemplates, 1);
    auto* h = new QHBoxLayout();
    h->addStretch(1);
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnAceptar->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    h->addWidget(btnAceptar);
    h->addWidget(btnCancelar);
    v->addLayout(h);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormTemplates::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Both signals are needed: the row change follows the keyboard, and the click copies the name
    // again when the row was already current and the text has been edited since.
    connect(Listtemplates, &QListWidget::itemClicked, this, &TFormTemplates::ListtemplatesClick);
    connect(Listtemplates, &QListWidget::currentRowChanged, this, &TFormTemplates::ListtemplatesClick);

    // A missing folder lists nothing.
    const QDir dir(CarpetaPlantillas());
    // The name filter ignores letter case, and cutting 5 characters suits "Base.jtpl" and
    // "Base.JTPL" alike: both are listed as "Base".
    for (const QString& s : dir.entryList({QStringLiteral("*.jtpl")}, QDir::Files, QDir::Name))
        Listtemplates->addItem(s.left(s.size() - 5));
    if (modo == QLatin1String("abrir")) Edittemplate->setReadOnly(true);
    // The hidden edit still receives the chosen name, and btnAceptarClick reads it from there.
    if (modo == QLatin1String("borrar")) {
        Edittemplate->hide();
        Listtemplates->setMinimumHeight(185);
    }
    setFixedSize(320, 300);
    if (padre && padre->window()) {
        // The size has to be fixed before this step: with 320 x 300 the dialog's own centre is
        // (159, 149), so a parent window centred at (500, 400) puts the corner at (341, 251).
        const QRect r = padre->window()->geometry();
        move(r.center() - rect().center());
    }
}

QString TFormTemplates::CarpetaPlantillas() { return gComun.sCarpetaPrograma + QStringLiteral("templates/"); }

// Returning the spelling found on disk lets the name "base" reach an existing "Base.jtpl" instead
// of a second file next to it.
QString TFormTemplates::RutaPlantilla(const QString& sNombre)
{
    const QString sArchivo = sNombre + QStringLiteral(".jtpl");
    const QString s = BuscarArchivoSinMayusculas(CarpetaPlantillas(), sArchivo);
    return s.isEmpty() ? CarpetaPlantillas() + sArchivo : s;
}

bool TFormTemplates::EsNombrePlantilla(const QString& sNombre)
{
    if (sNombre.isEmpty() || sNombre.startsWith(QLatin1Char('.')) || sNombre.contains(QLatin1String(".."))) return false;
    // For example, "a.b" passes, while ".a", "a..b", "a/b" and "a:b" do not.
    for (const QChar c : sNombre)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
            c == QLatin1Char(':'))
            return false;
    return true;
}

void TFormTemplates::ListtemplatesClick()
{
    if (QListWidgetItem* i = Listtemplates->currentItem()) Edittemplate->setText(i->text());
}

void TFormTemplates::btnAceptarClick()
{
    const QString s = Edittemplate->text();
    const QString sCaption = windowTitle();
    if (modo == QLatin1String("crear")) {
        if (s.isEmpty()) {
            MostrarMensajeAviso(Tr("Asigne un nombre a la plantilla"), sCaption);
            return;
        }
        if (!EsNombrePlantilla(s)) {
            MostrarMensajeAviso(Tr("El nombre de la plantilla no es válido: %1").arg(s), sCaption);
            return;
        }
        bool fListado = false;
        // Letter case is ignored to agree with RutaPlantilla, so "base" asks before it replaces
        // "Base".
        for (int i = 0; i < Listtemplates->count(); ++i)
            if (Listtemplates->item(i)->text().compare(s, Qt::CaseInsensitive) == 0) fListado = true;
        if (fListado && MostrarMensajeSiNo(Tr("Existe un fichero con ese nombre, ¿desea sobrescribirlo?"), sCaption) != nResSi)
            return;
        accept();
        return;
    }
    if (s.isEmpty()) {
        MostrarMensajeAviso(Tr("Seleccione la plantilla."), sCaption);
        return;
    }
    // The folder is searched again because the list dates from the construction and the file may
    // be gone by now.
    if (!EsNombrePlantilla(s) ||
        BuscarArchivoSinMayusculas(CarpetaPlantillas(), s + QStringLiteral(".jtpl")).isEmpty()) {
        MostrarMensajeAviso(Tr("La plantilla seleccionada no existe"), sCaption);
        return;
    }
    accept();
}
