/*
 * Opens the editors of one field's lists and conditions and turns the outcome into a mark: 1 for
 * filled, 2 for empty, 0 when there is no state to report. List editors are given the field's
 * number, and the field is looked up afterwards to count its entries; condition editors work on
 * the caller's string instead. Small factories build the named controls, and the last two
 * functions empty a copied field and give it rotations of its own.
 */
#include "dialogs/fields/EditoresCampo.h"

#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/FRPropsVar.h"
#include "model/EstudioActual.h"
#include "model/TExpComp.h"
#include "model/TTXT.h"
#include "model/TVariableQue.h"
#include "platform/TPngBitBtn.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariantMap>

namespace ControlesCampo {

QPushButton* Boton(const QString& sCaption, const char* sNombre, QWidget* padre)
{
    auto* b = new QPushButton(sCaption, padre);
    b->setObjectName(QLatin1String(sNombre));
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter could then
    // press it.
    b->setAutoDefault(false);
    return b;
}

TPngBitBtn* BotonMarca(const QString& sCaption, const char* sNombre, QWidget* padre)
{
    auto* b = new TPngBitBtn(sCaption, padre);
    b->setObjectName(QLatin1String(sNombre));
    b->setAutoDefault(false);
    // The same value Marca gives for an empty list, so a new button starts as having no content.
    b->SetTag(2);
    return b;
}

QCheckBox* Casilla(const QString& sCaption, const char* sNombre, QWidget* padre)
{
    auto* c = new QCheckBox(sCaption, padre);
    c->setObjectName(QLatin1String(sNombre));
    return c;
}

QLabel* Etiqueta(const QString& sCaption, const char* sNombre, QWidget* padre)
{
    auto* l = new QLabel(sCaption, padre);
    l->setObjectName(QLatin1String(sNombre));
    return l;
}

// Can be called from the edit's own text-changed signal: setText raises the signal again, but the
// second call finds the text already in capitals and returns. The cursor is restored because
// setText moves it to the end, which would disturb typing in the middle.
void EnMayusculas(QLineEdit* e, const QString& s)
{
    const QString sMay = s.toUpper();
    if (sMay == s) return;
    const int c = e->cursorPosition();
    e->setText(sMay);
    e->setCursorPosition(c);
}

}   // namespace ControlesCampo

namespace {

int Marca(bool fLleno) { return fLleno ? 1 : 2; }

// Opens the editor of the field; afterwards the mark of what fnCuenta counts.
template <typename F>
int EditarYMarcar(QWidget* padre, int nVar, const char* sClase, const char* sCaption, QVariantMap p, F fnCuenta,
                  bool fSoloAceptado = false)
{
    // p is this function's own copy, and the editor's answer is read back from it.
    AbrirEditorCampo(padre, QLatin1String(sClase), Tr(sCaption), p);
    // A missing fAcep reads as false, so an editor that does not report acceptance gives 0 here.
    if (fSoloAceptado && !p.value(QStringLiteral("fAcep")).toBool()) return 0;
    // The field is fetched only after the editor has closed, so no pointer is held while it may
    // change the study; a field no longer found gives 0.
    const TVariableQue* v = DameVariable(nVar);
    return v ? Marca(fnCuenta(*v) > 0) : 0;
}

QVariantMap Lista(int nVar, const QString& sTipo)
{
    return {{QStringLiteral("ilVar"), ListaUnaVariable(nVar)}, {QStringLiteral("Tipo"), sTipo}};
}

// Unless the dialog is accepted, the caller's condition stays untouched and the result is 0.
// Blanks alone are stored as typed but count as empty, so they give 2.
int EditarCondicion(QWidget* padre, const char* sClase, QString& sCondicion, QVariantMap p)
{
    p.insert(QStringLiteral("sCondicion"), sCondicion);
    if (AbrirDialogo(QLatin1String(sClase), padre, p) != QDialog::Accepted) return 0;
    sCondicion = p.value(QStringLiteral("sCondicion")).toString();
    return Marca(!sCondicion.trimmed().isEmpty());
}

}   // namespace

int EditarSaltosCampo(QWidget* padre, int nVar)
{
    return EditarYMarcar(padre, nVar, "TformSalVar", "Saltos", Lista(nVar, QStringLiteral("var")),
                         [](const TVariableQue& v) { return v.Saltos.Count(); });
}

int EditarFiltrosCampo(QWidget* padre, int nVar)
{
    return EditarYMarcar(padre, nVar, "TformFilVar", "Filtros", Lista(nVar, QStringLiteral("var")),
                         [](const TVariableQue& v) { return v.Filtros.Count(); });
}

int EditarControlesCampo(QWidget* padre, int nVar)
{
    // Tipo is the number 0 for this editor, not the text passed to the jumps and filters ones, so
    // Lista cannot be used.
    return EditarYMarcar(padre, nVar, "TformConVar", "Controles",
                         {{QStringLiteral("ilVar"), ListaUnaVariable(nVar)}, {QStringLiteral("Tipo"), 0}},
                         [](const TVariableQue& v) { return v.Controles.Count(); });
}

// The mark is worked out only after acceptance; fAcep starts as false, so closing the editor in
// another way gives 0.
int EditarValDefCampo(QWidget* padre, int nVar, bool fExprAri)
{
    return EditarYMarcar(padre, nVar, "TFormValDefVar", "Valores por defecto",
                         {{QStringLiteral("ilVar"), ListaUnaVariable(nVar)},
                          {QStringLiteral("fAcep"), false},
                          {QStringLiteral("fExprAri"), fExprAri},
                          {QStringLiteral("Tipo"), QStringLiteral("var")}},
                         [](const TVariableQue& v) { return v.ValDefs.Count(); }, true);
}

int EditarTextosAuxCampo(QWidget* padre, int nVar)
{
    return EditarYMarcar(padre, nVar, "TFormTextosDeVar", "Textos auxiliares", {{QStringLiteral("nVar"), nVar}},
                         [](const TVariableQue& v) { return v.ilTextDeVar.Count(); });
}

int EditarRotacionCampo(QWidget* padre, int nVar)
{
    return EditarYMarcar(padre, nVar, "TFormOrdCod", "Rotación", {{QStringLiteral("Vari"), nVar}},
                         [](const TVariableQue& v) { return v.OrdenCods.Count(); });
}

// Tells only whether the editor was accepted; no mark is derived from the codes.
bool EditarCodigosCampo(QWidget* padre, int nVar)
{
    QVariantMap p{{QStringLiteral("ilVar"), ListaUnaVariable(nVar)}, {QStringLiteral("fAcep"), false}};
    AbrirEditorCampo(padre, QStringLiteral("TformCodVar"), Tr("Códigos"), p);
    return p.value(QStringLiteral("fAcep")).toBool();
}

int EditarCondicionOcultar(QWidget* padre, QString& sCondicion) { return EditarCondicion(padre, "TFormOcultar", sCondicion, {}); }

int EditarCondicionHabilitar(QWidget* padre, QString& sCondicion, int nNumVar)
{
    return EditarCondicion(padre, "TFormDeshabilitar", sCondicion, {{QStringLiteral("nNumVar"), nNumVar}});
}

// Strips a copied field of its conditions, help, codes and lists; its texts in nIdioma go only
// when fTextos is set. Codigos is reached through a pointer, so emptying it shows in every
// variable that holds the same list.
void VaciaCopiaCampo(TVariableQue& d, int nIdioma, bool fTextos)
{
    if (fTextos) {
        BorraTxtIdioma(d.ilTexExt, nIdioma);
        BorraTxtIdioma(d.ilplaceholder, nIdioma);
    }
    d.Oculta.reset();
    d.Habil.reset();
    d.BorraAyuda();
    // Shared lists keep their object: their entries are re-created.
    d.Codigos->Clear();
    d.GrupCod.Clear();
    d.ilRefCod.Clear();
    d.ilRefTexDeVar.Clear();
    d.ilRefControles.Clear();
    d.OrdenCods.Clear();
    d.ilTextDeVar.Clear();
    d.Saltos.Clear();
    d.Filtros.Clear();
    d.Controles.Clear();
    d.RefTabs.Clear();
    d.ValDefs.Clear();
}

// Appends to d without clearing it: two rotations in o and one already in d make three, so
// VaciaCopiaCampo belongs before it. The two must be different variables, as the loop would
// otherwise extend the list it is walking.
void CopiaRotacionesCampo(const TVariableQue& o, TVariableQue& d)
{
    for (const auto& x : o.OrdenCods) {
        // Each rotation is a new object because the list takes ownership of it; sharing the entry
        // of o would give it two owners.
        auto n = std::make_unique<TOrdenCodQue>();
        n->sOrden = x->sOrden;
        n->sCondicion = x->sCondicion;
        n->sCodComp = x->sCodComp;
        n->mst = x->mst;
        d.OrdenCods.Add(std::move(n));
    }
}
