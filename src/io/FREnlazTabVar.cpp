/*
 * Lets the user pick fields of an auxiliary table and turns each picked field into an alphanumeric
 * study variable with a default value that looks the field up in the table. The constructor fills
 * the field list and the two link combos from the table and the study. The arrow buttons then move
 * entries between the two lists, and accepting creates one variable per entry on the right-hand
 * side. The checks run before the first variable is created, so a refused accept leaves the study
 * as it was and the dialog open.
 */
#include "io/FREnlazTabVar.h"

#include "common/Mensajes.h"
#include "io/ControlNombrado.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "editing/Componentes.h"
#include "editing/Nombres.h"
#include "editing/Preguntas.h"
#include "model/TPregunta.h"
#include "editing/ReferenciasValDef.h"
#include "editing/RegistroVariables.h"
#include "editing/TablasAux.h"
#include "io/TablasAuxiliares.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TVariableQue.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// The selected entries of one list to the end of the other, in list order.
void Mover(QListWidget* desde, QListWidget* hasta)
{
    // The index advances only past an entry that stays, because taking one out slides the next
    // into the same row. With A, B and C listed and A and B selected, row 0 yields A, then B, and
    // i moves on only at C. An increment on each pass would skip B.
    for (int i = 0; i < desde->count();) {
        if (desde->item(i)->isSelected()) {
            // takeItem gives up the list's ownership of the item and addItem passes it to the
            // other list, so nothing is copied or deleted here.
            QListWidgetItem* it = desde->takeItem(i);
            it->setSelected(false);
            hasta->addItem(it);
        } else {
            ++i;
        }
    }
}
}   // namespace

// The table is looked up by its name, sTab. If the lookup gives null, the dialog still opens, with
// an empty field list and an empty link field combo, and btnAceptarClick then stops at its first
// check.
TFormEnlazTabVar::TFormEnlazTabVar(QWidget* padre, int nTab, const QString& sTab)
    : QDialog(padre), sTaula(sTab), nTabla(nTab)
{
    setObjectName(QStringLiteral("FormEnlazTabVar"));
    setWindowTitle(Tr("Enlazar tabla con las variables"));
    Label1 = Control(new QLabel(Tr("Tabla ") + sTab, this), "Label1");
    labExistentes = Control(new QLabel(Tr("Campos de tabla existentes"), this), "labExistentes");
    labCrear = Control(new QLabel(Tr("Variables de estudio a crear"), this), "labCrear");
    lbCampos = Control(new QListWidget(this), "lbCampos");
    lbCrear = Control(new QListWidget(this), "lbCrear");
    for (QListWidget* l : {lbCampos, lbCrear}) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnPasar = Control(new QPushButton(QStringLiteral(">"), this), "btnPasar");
    btnQuitar = Control(new QPushButton(QStringLiteral("<"), this), "btnQuitar");
    labCampoEnlace = Control(new QLabel(Tr("Campo de tabla de enlace"), this), "labCampoEnlace");
    labVarEnlace = Control(new QLabel(Tr("Variable de estudio de enlace"), this), "labVarEnlace");
    cmbCampoEnlace = Control(new QComboBox(this), "cmbCampoEnlace");
    cmbVarEnlace = Control(new QComboBox(this), "cmbVarEnlace");
    QHBoxLayout* botones = FilaAceptarCancelar(this, btnAceptar, btnCancelar, &btnAyuda);
    // Push buttons in a QDialog are auto-default, so without this Enter could press an arrow
    // button that has the focus.
    for (QPushButton* b : {btnPasar, btnQuitar}) b->setAutoDefault(false);

    if (const TTablaXML* t = DameTablaXMLNom(sTab)) {
        lbCampos->addItems(t->slCampos);
        // The link combo gets the full field list of its own. Moving entries between the lists
        // doesn't touch it, so a field can be the link and also be turned into a variable.
        cmbCampoEnlace->addItems(t->slCampos);
    }
    // Null variables are skipped, so a combo position need not equal the variable's index. The
    // accept step therefore uses the combo's text and not its row.
    for (int i = 0; i < NumVariables(); ++i)
        if (const TVariableQue* v = DameVariable(i)) cmbVarEnlace->addItem(v->sNomVar);
    // Qt selects the first entry when items are added to an empty combo. Going back to -1 makes
    // the user choose both links, and btnAceptarClick relies on a negative index to detect a
    // missing choice.
    cmbCampoEnlace->setCurrentIndex(-1);
    cmbVarEnlace->setCurrentIndex(-1);

    auto* flechas = new QVBoxLayout;
    flechas->addStretch();
    flechas->addWidget(btnPasar);
    flechas->addWidget(btnQuitar);
    flechas->addStretch();
    auto* g = new QGridLayout;
    g->addWidget(labExistentes, 0, 0);
    g->addWidget(labCrear, 0, 2);
    g->addWidget(lbCampos, 1, 0);
    g->addLayout(flechas, 1, 1);
    g->addWidget(lbCrear, 1, 2);
    g->addWidget(labCampoEnlace, 2, 0);
    g->addWidget(labVarEnlace, 2, 2);
    g->addWidget(cmbCampoEnlace, 3, 0);
    g->addWidget(cmbVarEnlace, 3, 2);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addLayout(g, 1);
    l->addLayout(botones);

    connect(btnPasar, &QPushButton::clicked, this, &TFormEnlazTabVar::btnPasarClick);
    connect(btnQuitar, &QPushButton::clicked, this, &TFormEnlazTabVar::btnQuitarClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormEnlazTabVar::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10022); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [] { MostrarAyuda(10022); });
}

void TFormEnlazTabVar::btnPasarClick() { Mover(lbCampos, lbCrear); }
void TFormEnlazTabVar::btnQuitarClick() { Mover(lbCrear, lbCampos); }

bool TFormEnlazTabVar::btnAceptarClick()
{
    if (cmbCampoEnlace->currentIndex() < 0 || cmbVarEnlace->currentIndex() < 0) {
        MostrarMensajeAviso(Tr("Debe de introducir el campo y la variable de enlace"), Tr("Enlace"));
        return false;
    }
    if (lbCrear->count() == 0) {
        MostrarMensajeAviso(Tr("No hay ninguna variable a crear"), Tr("Variables"));
        return false;
    }
    // The new fields go into question 1 of page 1; without it no page would hold them.
    const TPregunta* q = DamePregunta(1, 1);
    if (!q) {
        MostrarMensajeAviso(Tr("El cuestionario no tiene la pregunta 1 en la página 1"), Tr("Variables"));
        return false;
    }
    // A question that holds an item table keeps only the table's row fields.
    if (q->Bloque == 1) {
        MostrarMensajeAviso(Tr("La pregunta 1 de la página 1 contiene una tabla de items"), Tr("Variables"));
        return false;
    }
    // The link names are the same for all the new variables, so they are read once, before the
    // loop.
    const QString sCampoEnlace = cmbCampoEnlace->currentText(), sVarEnlace = cmbVarEnlace->currentText();
    for (int i = 0; i < lbCrear->count(); ++i) {
        const QString sCampo = lbCrear->item(i)->text();
        QString sNombre;
        // The variable may need a name other than the field's, so sNombre names the variable while
        // sCampo goes on naming the table field in the expression below.
        DameNombreLibre(sCampo, sNombre);
        const int n = NuevaVariable(sNombre, tvAlf, true);
        // A negative index means that no variable was created. This field is then left out and the
        // loop goes on with the next.
        if (n < 0) continue;
        // The question and the default value both refer to the variable by the index n, so they
        // can only follow its creation.
        AnyadeVariablePreg(1, 1, n);
        NuevoValDef(n, ExpresionEnlace(sTaula, sCampoEnlace, sVarEnlace, sCampo), QString(), QStringLiteral("var"));
    }
    // The hook may be unset, hence the test. It is called once after the loop rather than for each
    // variable, and before the dialog closes.
    if (gEnlacesApp.CrearArbol) gEnlacesApp.CrearArbol(false, true);
    accept();
    return true;
}
