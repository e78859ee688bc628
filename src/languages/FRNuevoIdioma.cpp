/*
 * Asks for the description of a new language and for the system language its texts start from. The
 * owner sets slExistentes and calls FormShow before running the dialog, as nothing here calls it.
 * botoAccClick accepts only a complete and unused definition; the owner then reads the fields.
 */
#include "languages/FRNuevoIdioma.h"

#include "common/Log.h"
#include "common/Mensajes.h"
#include "common/TextosAutoArchivo.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EstiloDialogos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormNuevoIdioma::TFormNuevoIdioma(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormNuevoIdioma"));
    setWindowTitle(Tr("Nuevo idioma"));
    PonerFondoDialogo(this);
    auto* v = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(Tr("Idioma"), this);
    grupo->setObjectName(QStringLiteral("GroupBox1"));
    auto* f = new QFormLayout(grupo);
    Edtdescripcion = new QLineEdit(grupo);
    Edtdescripcion->setObjectName(QStringLiteral("Edtdescripcion"));
    Edtdescripcion->setMaxLength(50);
    CmbIdiomas = new QComboBox(grupo);
    CmbIdiomas->setObjectName(QStringLiteral("CmbIdiomas"));
    CmbIdiomas->setMinimumWidth(220);
    f->addRow(Tr("Descripción:"), Edtdescripcion);
    f->addRow(Tr("Idioma base"), CmbIdiomas);
    v->addWidget(grupo);
    v->addLayout(FilaAceptarCancelar(this, botoAcc, botoCan, &btnAyuda));
    botoAcc->setObjectName(QStringLiteral("botoAcc"));
    botoCan->setObjectName(QStringLiteral("botoCan"));
    connect(botoAcc, &QPushButton::clicked, this, &TFormNuevoIdioma::botoAccClick);
    connect(botoCan, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10189); });
}

// Fills the combo from the array "idiomas" of the base texts. If the file cannot be read the combo
// stays empty, and botoAccClick then refuses every description.
void TFormNuevoIdioma::FormShow()
{
    CmbIdiomas->clear();
    try {
        const json::object doc = LeerArchivoTextosAuto(nTextosBase);
        // An entry that is not an object still adds a blank item, so the index in the combo stays
        // equal to the position in the array.
        if (const json::array* a = JArray(doc, "idiomas"))
            for (const json::value& i : *a) CmbIdiomas->addItem(i.is_object() ? JLeeTexto(i.as_object(), "des") : QString());
    } catch (const EErrorArchivo&) {
        // No system languages to start from: the description alone is refused.
    }
    // Qt selects the first item added to an empty combo; the base language has to be chosen on
    // purpose.
    CmbIdiomas->setCurrentIndex(-1);
}

void TFormNuevoIdioma::botoAccClick()
{
    const QString sDes = Edtdescripcion->text();
    // The comparison is exact and case-sensitive: with "English" in the list, "english" is
    // accepted. One message covers the three refusals, and the dialog stays open.
    if (sDes.isEmpty() || CmbIdiomas->currentIndex() < 0 || slExistentes.contains(sDes)) {
        MostrarMensajeAviso(Tr("Error en la definición del Idioma."), Tr("Idiomas del cuestionario"));
        return;
    }
    accept();
}
