#include "dialogs/fields/FRPropsMultim.h"

#include "checking/RenombraVariable.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EnlacesApp.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TVideo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormPropsMultim::TFormPropsMultim(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPropsMultim"));
    auto* l = new QGridLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    EditNomVar = new QLineEdit(this);
    EditNomVar->setObjectName(QStringLiteral("EditNomVar"));
    EditNomVar->setMinimumWidth(220);
    connect(EditNomVar, &QLineEdit::textEdited, this, [this](const QString& s) {
        const int c = EditNomVar->cursorPosition();
        EditNomVar->setText(s.toUpper());
        EditNomVar->setCursorPosition(c);
    });
    l->addWidget(Label1, 0, 0);
    l->addWidget(EditNomVar, 0, 1);
    auto* b = new QHBoxLayout;
    btnAyuda = new QPushButton(Tr("Ayuda"), this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnAceptar->setDefault(true);
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    b->addWidget(btnAyuda);
    b->addStretch(1);
    b->addWidget(btnAceptar);
    b->addWidget(btnCancelar);
    l->addLayout(b, 1, 0, 1, 2);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10215); });
    connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormPropsMultim::Preparar(const QString& sCaption, const QString& sEtiqueta, const QString& sNombre)
{
    setWindowTitle(sCaption);
    Label1->setText(sEtiqueta);
    EditNomVar->setText(sNombre);
    sVarAnt = sNombre;
}

void TFormPropsMultim::MostrarVideo(TVideo* V)
{
    if (!V) return;
    Vid = V;
    nVar = IndiceRegistro(V);
    Preparar(Tr("Propiedades del vídeo"), Tr("Nombre vídeo"), V->sNombre);
}

void TFormPropsMultim::MostrarSonido(TSonido* V)
{
    if (!V) return;
    Son = V;
    nVar = IndiceRegistro(V);
    Preparar(Tr("Propiedades del sonido"), Tr("Nombre sonido"), V->sNombre);
}

void TFormPropsMultim::MostrarImagen(TImagen* V)
{
    if (!V) return;
    Img = V;
    nVar = IndiceRegistro(V);
    Preparar(Tr("Propiedades de la imagen"), Tr("Nombre imagen"), V->sNombre);
}

bool TFormPropsMultim::Aceptar()
{
    const QString sNombre = EditNomVar->text().toUpper();
    EditNomVar->setText(sNombre);
    QString* pNombre = nullptr;
    int nEle = 0;
    QString sTipo;
    if (Vid) {
        pNombre = &Vid->sNombre;
        nEle = Vid->nEle;
        sTipo = QStringLiteral("vid");
    } else if (Son) {
        pNombre = &Son->sNombre;
        nEle = Son->nEle;
        sTipo = QStringLiteral("son");
    } else if (Img) {
        pNombre = &Img->sNombre;
        nEle = Img->nEle;
        sTipo = QStringLiteral("img");
    }
    if (!pNombre) return true;
    // A component outside its registry is passed as -1, so no element's own
    // name is taken for its.
    if (!ComprobarNombreVariable(sNombre, nVar, sTipo)) return false;
    if (nEle > 0) NombrarEnVistasApp(nEle, -1, sNombre);
    *pNombre = sNombre;
    if (sNombre != sVarAnt) {
        RenombraVariable(sVarAnt, sNombre, 0);
        if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    }
    return true;
}

void TFormPropsMultim::btnAceptarClick()
{
    if (Aceptar()) accept();
}
