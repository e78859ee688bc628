/*
 * Asks for the sheet and the language column to import from a translation workbook. The caller
 * fills ComboHoja and ilhojas in the same order, selects a sheet and calls ComboHojaChange, which
 * offers the headings of that sheet. The choice is read through Cabecera, and accepting requires
 * that there is one.
 */
#include "languages/FRImportarIdioma.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "languages/FilasTraduccion.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TFormImportarIdioma::TFormImportarIdioma(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormImportarIdioma"));
    setWindowTitle(Tr("Importar idioma"));
    lblHoja = new QLabel(Tr("Hoja"), this);
    lblHoja->setObjectName(QStringLiteral("lblHoja"));
    ComboHoja = new QComboBox(this);
    ComboHoja->setObjectName(QStringLiteral("ComboHoja"));
    lblIdioma = new QLabel(Tr("Idioma"), this);
    lblIdioma->setObjectName(QStringLiteral("lblIdioma"));
    ComboIdioma = new QComboBox(this);
    ComboIdioma->setObjectName(QStringLiteral("ComboIdioma"));
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnAyuda = new QPushButton(Tr("Ay&uda"), this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    // The combos start after the widest label: its width plus the left margin of 16 and a gap of
    // 8.
    const int nAncho = std::max({lblHoja->sizeHint().width(), lblIdioma->sizeHint().width()}) + 24;
    lblHoja->move(16, 16);
    ComboHoja->setGeometry(nAncho, 13, 220, ComboHoja->sizeHint().height());
    lblIdioma->move(16, 51);
    ComboIdioma->setGeometry(nAncho, 48, 220, ComboIdioma->sizeHint().height());
    const int nBoton = std::max({btnAceptar->sizeHint().width(), btnCancelar->sizeHint().width(), btnAyuda->sizeHint().width()});
    const int nY = 48 + ComboIdioma->height() + 16;
    // Places the three buttons so that they end flush with the combos. With nAncho 64 and nBoton
    // 80, x starts at 32 and the last button ends at 32 + 240 + 12 = 284, which is 64 + 220.
    int x = nAncho + 220 - 3 * nBoton - 12;
    for (QPushButton* b : {btnAceptar, btnCancelar, btnAyuda}) {
        b->setGeometry(x, nY, nBoton, b->sizeHint().height());
        x += nBoton + 6;
    }
    setFixedSize(nAncho + 220 + 16, nY + btnAceptar->height() + 12);
    btnAceptar->setDefault(true);
    // activated fires only for a choice made by the user, so code that sets the index must call
    // ComboHojaChange itself.
    connect(ComboHoja, &QComboBox::activated, this, [this] { ComboHojaChange(); });
    connect(btnAceptar, &QPushButton::clicked, this, &TFormImportarIdioma::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormImportarIdioma::UnaSolaHoja()
{
    lblHoja->hide();
    ComboHoja->hide();
    lblIdioma->move(lblIdioma->x(), 35);
    ComboIdioma->move(ComboIdioma->x(), 30);
}

// Rebuilds cabeceras and ComboIdioma together, so that an index in the combo is the same index in
// the list. The column of the default language is left out, and an invalid sheet index leaves both
// empty.
void TFormImportarIdioma::ComboHojaChange()
{
    ComboIdioma->clear();
    cabeceras.clear();
    const int i = ComboHoja->currentIndex();
    if (i >= 0 && i < ilhojas.size())
        for (const TCabeceraHoja& c : ilhojas[i])
            if (c.nColumna != nColDefecto) cabeceras.append(c);
    for (const TCabeceraHoja& c : cabeceras) ComboIdioma->addItem(c.sTexto);
    // Adding to an empty combo selects the first entry; clearing that makes the user choose.
    ComboIdioma->setCurrentIndex(-1);
}

// The pointer goes into cabeceras and is valid only until ComboHojaChange runs again, so copy the
// value to keep it.
const TCabeceraHoja* TFormImportarIdioma::Cabecera() const
{
    const int i = ComboIdioma->currentIndex();
    if (i < 0 || i >= cabeceras.size()) return nullptr;
    return &cabeceras[i];
}

void TFormImportarIdioma::btnAceptarClick()
{
    if (!Cabecera()) {
        MostrarMensajeAviso(Tr("Seleccione un idioma"), windowTitle());
        return;
    }
    accept();
}
