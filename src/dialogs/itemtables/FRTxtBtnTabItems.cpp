#include "dialogs/itemtables/FRTxtBtnTabItems.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EstiloDialogos.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

QString UneLineasBotones(const QString& s)
{
    QString r = s;
    r.remove(u'\r');
    r.remove(u'\n');
    return r;
}

TFormTxtBtnTabItems::TFormTxtBtnTabItems(QWidget* formPadre, TSubTablaitems* subtabla) : QDialog(formPadre), Subtab(subtabla)
{
    setObjectName(QStringLiteral("FormTxtBtnTabItems"));
    setWindowTitle(Tr("Definición de botones"));
    PonerFondoDialogo(this);
    resize(460, 220);
    auto* raiz = new QVBoxLayout(this);
    Label1 = new QLabel(Tr("Texto de los botones:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    raiz->addWidget(Label1);
    EditTxt = new QPlainTextEdit(this);
    EditTxt->setObjectName(QStringLiteral("EditTxt"));
    EditTxt->setTabChangesFocus(true);
    Label1->setBuddy(EditTxt);
    raiz->addWidget(EditTxt, 1);
    QHBoxLayout* pie = FilaAceptarCancelar(this, btnAceptar, btnCancelar, &btnAyuda);
    btnEliminar = BotonDialogo(this, "btnEliminar", Tr("Eliminar"));
    pie->insertWidget(0, btnEliminar);
    raiz->addLayout(pie);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormTxtBtnTabItems::btnEliminarClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormTxtBtnTabItems::btnAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormTxtBtnTabItems::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    Cargar();
}

void TFormTxtBtnTabItems::Cargar()
{
    EditTxt->setPlainText(Subtab ? Subtab->RetornaTextoBotones(gEdicion.nIdiomaEdicion) : QString());
}

void TFormTxtBtnTabItems::btnEliminarClick() { EditTxt->clear(); }

void TFormTxtBtnTabItems::Guardar()
{
    if (!Subtab) return;
    const int nIdioma = gEdicion.nIdiomaEdicion;
    const QString sAntes = Subtab->RetornaTextoBotones(nIdioma);
    const bool fHabia = IndiceTxt(Subtab->ilTextoBotones, nIdioma) >= 0;
    const QString s = UneLineasBotones(EditTxt->toPlainText());
    // A blank text only removes: with no entry for the language nothing is stored.
    if (s.trimmed().isEmpty() && !fHabia) return;
    Subtab->GuardaTextoBotones(nIdioma, s);
    const bool fHay = IndiceTxt(Subtab->ilTextoBotones, nIdioma) >= 0;
    if (fHay != fHabia || Subtab->RetornaTextoBotones(nIdioma) != sAntes)
        if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

void TFormTxtBtnTabItems::btnAceptarClick()
{
    Guardar();
    accept();
}

void TFormTxtBtnTabItems::btnAyudaClick() { MostrarAyuda(10223); }
