/*
 * Runs the dialog that ticks style and class names for one element. The caller puts the current
 * names in sEstilSel before showing; the show splits them into slSelEstil and fills the grid, and
 * ticking edits only slSelEstil. Accepting joins that list back into sEstilSel, so a cancel leaves
 * the caller's value untouched. The edit and gallery buttons work differently: their changes are
 * made at once and are reported through fActualizar, fActEditor and sCSSGaleria, even if the
 * dialog is cancelled afterwards.
 */
#include "dialogs/properties/FRSelEstilos.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/TAdvStringGrid.h"

#include <QHBoxLayout>
#include <QMetaType>
#include <QPushButton>
#include <QVBoxLayout>

// Lets a whole TEstilo travel in the QVariantMap that btnModifClick hands to the style dialog and
// reads back.
Q_DECLARE_METATYPE(TEstilo)

namespace {
bool Contiene(const QStringList& l, const QString& s) { return l.contains(s, Qt::CaseInsensitive); }
}   // namespace

TFormSelEstilos::TFormSelEstilos(QWidget* formPadre, TListaPropia<TEstilo>* lista) : QDialog(formPadre)
{
    setObjectName(QStringLiteral("FormSelEstilos"));
    setWindowTitle(Tr("Seleccionar estilos"));
    TEstudioQue* e = DameEstudio();
    // Borrowed, not owned: the list must outlive the dialog. Without a list and without a study it
    // stays null, which FormShow and btnModifClick test.
    ilLisEstilos = lista ? lista : (e ? &e->ListEstilos : nullptr);
    auto* v = new QVBoxLayout(this);
    gridestilos = new TAdvStringGrid(this);
    gridestilos->setObjectName(QStringLiteral("gridestilos"));
    gridestilos->SetColCount(2);
    gridestilos->SetRowCount(0);
    gridestilos->SetFixedRows(0);
    gridestilos->SetFixedCols(0);
    gridestilos->SetTipoColumna(0, TTipoColumnaGrid::Casilla);
    gridestilos->SetSeleccionFilas(true);
    gridestilos->SetColWidths(0, 30);
    gridestilos->SetColWidths(1, 260);
    gridestilos->setMinimumSize(330, 300);
    v->addWidget(gridestilos);
    btnModif = new QPushButton(Tr("Modificar"), this);
    btnModif->setObjectName(QStringLiteral("btnModif"));
    v->addWidget(btnModif, 0, Qt::AlignRight);
    auto* h = new QHBoxLayout();
    auto boton = [this, h](const char* sNombre, const char* sCaption) {
        auto* b = new QPushButton(Tr(sCaption), this);
        b->setObjectName(QLatin1String(sNombre));
        // Otherwise QDialog would let Enter press one of these buttons while the grid has the
        // focus.
        b->setAutoDefault(false);
        h->addWidget(b);
        return b;
    };
    btnAyuda = boton("btnAyuda", "Ayuda");
    btnBorrar = boton("btnBorrar", "Eliminar asignación");
    btnGaleria = boton("btnGaleria", "&Galeria");
    h->addStretch(1);
    btnAceptar = boton("btnAceptar", "&Aceptar");
    btnCancelar = boton("btnCancelar", "&Cancelar");
    v->addLayout(h);
    btnModif->setAutoDefault(false);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10230); });
    connect(btnBorrar, &QPushButton::clicked, this, &TFormSelEstilos::btnBorrarClick);
    connect(btnGaleria, &QPushButton::clicked, this, &TFormSelEstilos::btnGaleriaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormSelEstilos::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnModif, &QPushButton::clicked, this, &TFormSelEstilos::btnModifClick);
    connect(gridestilos, &TAdvStringGrid::CasillaCambiada, this, &TFormSelEstilos::CasillaCambiada);
}

void TFormSelEstilos::showEvent(QShowEvent* e)
{
    FormShow();
    QDialog::showEvent(e);
}

void TFormSelEstilos::FormShow()
{
    fActualizar = false;
    // Names of sEstilSel that no row shows stay in this list too, so accepting writes them back.
    slSelEstil = sEstilSel.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Filling the tick cells below must not count as ticking by the user, or CasillaCambiada would
    // append names that slSelEstil already holds.
    fCargando = true;
    QStringList nombres;
    if (ilLisEstilos)
        for (const auto& s : *ilLisEstilos) nombres << s->Nombre;
    // Classes follow the styles, and one that differs from a listed name only in letter case gets
    // no second row: the style "Nota" with the classes "nota" and "aviso" gives two rows.
    if (const TEstudioQue* e = DameEstudio())
        for (const QString& c : e->slClasses)
            if (!Contiene(nombres, c)) nombres << c;
    gridestilos->SetRowCount(int(nombres.size()));
    for (int r = 0; r < nombres.size(); ++r) {
        gridestilos->SetCells(1, r, nombres[r]);
        gridestilos->SetCells(0, r, Contiene(slSelEstil, nombres[r]) ? QStringLiteral("1") : QString());
    }
    fCargando = false;
    if (!nombres.isEmpty()) gridestilos->SetCelda(1, 0);
}

// Keeps slSelEstil in the order of ticking: from "a b", ticking c and then clearing a gives "b c".
// Clearing ignores letter case, as FormShow does when it ticks the rows.
void TFormSelEstilos::CasillaCambiada(int, int r, bool fMarcada)
{
    if (fCargando) return;
    const QString s = gridestilos->Cells(1, r);
    if (fMarcada) {
        slSelEstil << s;
        return;
    }
    for (int i = 0; i < slSelEstil.size(); ++i)
        if (slSelEstil[i].compare(s, Qt::CaseInsensitive) == 0) {
            slSelEstil.removeAt(i);
            break;
        }
}

void TFormSelEstilos::btnAceptarClick()
{
    const QString s = slSelEstil.join(QLatin1Char(' '));
    // An empty result is refused here; leaving the element without styles goes through
    // btnBorrarClick, which asks first.
    if (s.isEmpty()) {
        MostrarMensajeAviso(Tr("Debe seleccionar por lo menos un estilo a aplicar"), windowTitle());
        return;
    }
    sEstilSel = s;
    accept();
}

void TFormSelEstilos::btnBorrarClick()
{
    if (MostrarMensajeSiNo(Tr("¿Desea eliminar la asignación de estilos?"), windowTitle()) != nResSi) return;
    sEstilSel.clear();
    accept();
}

void TFormSelEstilos::btnModifClick()
{
    const int r = gridestilos->Row();
    if (r < 0 || r >= gridestilos->RowCount()) return;
    const QString sNombre = gridestilos->Cells(1, r);
    // The row is looked up among the styles first, by exact name; a row that matches no style goes
    // on to the CSS classes below.
    if (ilLisEstilos)
        for (const auto& s : *ilLisEstilos) {
            if (s->Nombre != sNombre) continue;
            QVariantMap m{{QStringLiteral("estilo"), QVariant::fromValue(*s)}, {QStringLiteral("sCaption"), Tr("Modificar estilo")}};
            if (AbrirDialogo(QStringLiteral("TFormFuenteEstilo"), this, m) != QDialog::Accepted) return;
            // The returned style replaces the whole object, so its ID is put back: texts refer to
            // their style by ID.
            const int nID = s->ID;
            *s = m.value(QStringLiteral("estilo")).value<TEstilo>();
            s->ID = nID;
            const QString sInter = m.value(QStringLiteral("sInterlineado")).toString();
            if (!sInter.isEmpty() && sInter != QLatin1String("normal")) s->sInterlineado = sInter;
            fActualizar = true;
            gridestilos->SetCells(1, r, s->Nombre);
            return;
        }
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    const QString sRegla = e->DameClaseCSS(sNombre);
    const qsizetype nLlave = sRegla.indexOf(QLatin1Char('{'));
    if (nLlave < 0) return;
    const QString sSelector = sRegla.left(nLlave);
    // For ".a{color:red;top:0}" the brace is at 2, the selector is ".a" and the editor shows
    // "color:red;" and "top:0" on two lines. The line breaks serve the editing only and are taken
    // out again before the rule is written back.
    QString sDecl = sRegla.mid(nLlave + 1);
    if (sDecl.endsWith(QLatin1Char('}'))) sDecl.chop(1);
    if (sDecl.trimmed().isEmpty()) return;
    sDecl.replace(QLatin1Char(';'), QStringLiteral(";\r\n"));
    QVariantMap m{{QStringLiteral("sTexto"), sDecl}, {QStringLiteral("sCaption"), QString(QStringLiteral("CSS - ") + sSelector)},
                  {QStringLiteral("fEditable"), true}};
    if (AbrirDialogo(QStringLiteral("TFormCSS"), this, m) != QDialog::Accepted) return;
    QString sNuevo = m.value(QStringLiteral("sTexto")).toString();
    sNuevo.remove(QLatin1Char('\r'));
    sNuevo.remove(QLatin1Char('\n'));
    // The rule is sought by its old text, and only the first place where it stands is replaced.
    const qsizetype n = e->CSS.indexOf(sRegla);
    if (n >= 0) e->CSS.replace(n, sRegla.size(), sSelector + QStringLiteral(" {") + sNuevo + QLatin1Char('}'));
    fActualizar = true;
}

void TFormSelEstilos::btnGaleriaClick()
{
    QVariantMap m;
    if (AbrirDialogo(QStringLiteral("TFormGaleriaCSS"), this, m) != QDialog::Accepted) return;
    // The gallery appended the ticked row of its class.
    const int r = gridestilos->RowCount() - 1;
    if (r < 0) return;
    slSelEstil << gridestilos->Cells(1, r);
    // The link is optional, so it is tested before the call.
    if (gEnlacesApp.ActCSSDise) gEnlacesApp.ActCSSDise();
    fActEditor = true;
    sCSSGaleria = m.value(QStringLiteral("sCSS")).toString();
}
