/*
 * Deletes the pages selected in a list, after checking that nothing in the study forbids it.
 * CompruebaBorradoPaginas only reports and decides, and btnAceptarClick calls BorraPaginas when it
 * returns true. The deletion works page by page: it releases the page from the macros, removes its
 * item tables, empties it and then removes it. The lists of questions and the general check are
 * dealt with once, after the last page. Both functions take page positions and stand outside the
 * dialog class, so they can be used without it.
 */
#include "dialogs/wizards/FRElimPag.h"

#include "checking/Comprobar.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EstiloDialogos.h"
#include "dialogs/wizards/ListaPaginas.h"
#include "editing/Componentes.h"
#include "editing/FlujosModulos.h"
#include "editing/ListasPregCalculo.h"
#include "editing/OrdenMacros.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/Renumeracion.h"
#include "editing/RegistroVariables.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TListasPreg.h"
#include "model/TPagina.h"
#include "model/TVariableQue.h"
#include "platform/TImageListBox.h"

#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString TitPagina() { return Tr("Eliminar página"); }

// The module whose first or last field is v; empty when none.
QString ModuloDe(const QString& sVar)
{
    for (const auto& en : DameEstudio()->ListEntidades)
        for (const auto& m : en->ListModulos)
            if (m->VarIni == sVar || m->VarFin == sVar) return m->nombre;
    return QString();
}

// The checks of one field; false ends the whole check.
bool CompruebaCampo(const TVariableQue& v, const TPregunta& q, const QString& sPagina, bool& fFlujo, bool& fBloqueo)
{
    const TEstudioQue* e = DameEstudio();
    // The field is protected only while the study has fRutas set.
    if (v.sNomVar == QLatin1String("ID_RUTA") && e->fRutas) {
        MostrarMensajeAviso(Tr("No es posible eliminar la variable ID_RUTA."), TitPagina());
        return false;
    }
    if (v.nFlujo >= 0) {
        MostrarMensajeAviso(sPagina + QStringLiteral(": ") +
                                Tr("La página pertenece a un flujo especial y el flujo del cuestionario puede verse alterado."),
                            TitPagina());
        // Unlike the other cases this one does not return: the deletion is blocked, but the checks
        // go on, so further problems of the question are also reported.
        fFlujo = true;
        fBloqueo = true;
    }
    // Questions with Bloque 1 are exempt from the test on linked codes.
    if (q.Bloque != 1 && TieneEnlacesCodigos(BuscaVariable(v.sNomVar))) {
        MostrarMensajeAviso(Tr("No se puede eliminar: la variable %s está enlazada en códigos de otra/s variable/s")
                                .replace(QStringLiteral("%s"), v.sNomVar),
                            Tr("Eliminar pregunta"));
        return false;
    }
    if (!v.Cnjcod.isEmpty()) {
        MostrarMensajeAviso(Tr("La variable pertenece a un grupo de codificación.") + QStringLiteral("\n\r") +
                                Tr("Elimine el grupo antes de eliminar la variable"),
                            Tr("Eliminar pregunta"));
        return false;
    }
    const QString sModulo = ModuloDe(v.sNomVar);
    if (!sModulo.isEmpty()) {
        QString s = Tr("La variable %s pertenece al modulo %s");
        // The markers are replaced one at a time. Replacing every %s at once would put the field's
        // name in the module's place too.
        s.replace(s.indexOf(QStringLiteral("%s")), 2, v.sNomVar);
        s.replace(s.indexOf(QStringLiteral("%s")), 2, sModulo);
        MostrarMensajeAviso(s, Tr("Eliminar variable"));
        return false;
    }
    return true;
}

}   // namespace

// Returns true only when no page raises an objection, and shows each message itself. Some problems
// just set fBloqueo, so the user sees several in one pass; a false from CompruebaCampo ends the
// whole check at once.
bool CompruebaBorradoPaginas(const QList<int>& paginas)
{
    bool fBloqueo = false;
    for (int p : paginas) {
        const TPagina* pag = DamePagina(p);
        if (!pag) continue;
        bool fFlujo = false;
        for (const auto& q : pag->ListPreg) {
            if (q->Bloque == 2 || q->Bloque == 3) {
                MostrarMensajeAviso(pag->sNombre + QStringLiteral(": ") +
                                        Tr("La página contine un selector de individuos y no puede ser eliminada"),
                                    TitPagina());
                fBloqueo = true;
            }
            if (q->fVarid) {
                MostrarMensajeAviso(Tr("La pregunta contiene variables de tipo identificador y no puede ser eliminada."),
                                    TitPagina());
                fBloqueo = true;
            }
            // Once a field in a flow has been reported, the fields of the page's later questions
            // are skipped. fFlujo starts again at false for the next page.
            if (fFlujo) break;
            for (int i = q->ListVar.Count() - 1; i >= 0; --i)
                if (!CompruebaCampo(*q->ListVar[i], *q, pag->sNombre, fFlujo, fBloqueo)) return false;
        }
    }
    return !fBloqueo;
}

QStringList BorraPaginas(const QList<int>& paginas, int& nPagDiseno)
{
    QStringList slQuedan;
    // Positions shift with every deletion, so the pages are first turned into generator numbers
    // and each position is looked up again. Deleting positions 2 and 3 directly would, at the
    // second step, remove the page that was fourth.
    const QList<int> gens = GeneradoresPaginas(paginas);
    bool fListaVacia = false;
    for (int nGen : gens) {
        int p = PosicionPaginaGen(nGen);
        if (p == 0) continue;
        // This comes before anything is removed, so a page the macros hold on to stays whole and
        // its name goes into the returned list.
        if (!DesvinculaPaginaMacros(nGen)) {
            slQuedan << DamePagina(p)->sNombre;
            continue;
        }
        TPagina* pag = DamePagina(p);
        // Item tables, from the last question to the first: fields, question and table.
        for (int j = pag->ListPreg.Count() - 1; j >= 0; --j) {
            // Counting down keeps j valid when the question leaves ListPreg.
            TPregunta* q = pag->ListPreg[j];
            if (q->Bloque == 1 && DameTablaItemsPreg(q)) BorraTablaItems(q, true);
        }
        VaciaPagina(p);
        // A list whose end lies before its start, say from 5 to 4, has lost its questions. This is
        // noted after each page is emptied, and one recalculation at the end serves for all pages.
        for (const auto& l : DameEstudio()->ListPreg) fListaVacia = fListaVacia || l->nPregFin < l->nPregIni;
        BorraPagina(p);
        // Keeps the design page within the study: if it was page 5 of 5, it becomes 4 after one
        // deletion.
        if (nPagDiseno > NumPaginas()) --nPagDiseno;
    }
    if (fListaVacia) RecalculaListPreg();
    if (!slQuedan.isEmpty())
        MostrarMensajeAviso(Tr("Las macros no permiten eliminar estas páginas:") + u'\r' + slQuedan.join(u'\r'),
                            Tr("Eliminar pantallas"));
    ComprobarTodo(false, false);
    // A study is not left without pages: when the last one goes, a new first page is added and
    // becomes the design page, whose number had dropped to 0.
    if (NumPaginas() == 0) {
        AnyadePagina(Tr("Pantalla ") + QStringLiteral("1"));
        nPagDiseno = 1;
    }
    return slQuedan;
}

TFormElimPag::TFormElimPag(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormElimPag"));
    setWindowTitle(Tr("Eliminar pantallas"));
    PonerFondoDialogo(this);
    BolasNuevas = ImagenesPaginas(this);
    auto* raiz = new QVBoxLayout(this);
    ListBoxPan = new TImageListBox(this);
    ListBoxPan->setObjectName(QStringLiteral("ListBoxPan"));
    ListBoxPan->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBoxPan->SetImageList(BolasNuevas);
    raiz->addWidget(ListBoxPan, 1);
    QPushButton* pAyuda = nullptr;
    raiz->addLayout(FilaAceptarCancelar(this, btnAceptar, btnCancelar, &pAyuda));
    btnAyuda = pAyuda;
    btnAceptar->setText(Tr("&Eliminar"));
    btnCancelar->setText(Tr("C&ancelar"));
    resize(360, 400);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormElimPag::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormElimPag::ACAyudaExecute);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &TFormElimPag::ACAyudaExecute);
}

void TFormElimPag::showEvent(QShowEvent* e)
{
    // The list is filled before the base class handles the event, and only on the first show.
    if (!fMostrado) FormShow();
    QDialog::showEvent(e);
}

void TFormElimPag::FormShow()
{
    fMostrado = true;
    nIni = 10000;
    nFin = -1;
    ilSel.Clear();
    LlenaListaPaginas(ListBoxPan);
}

void TFormElimPag::btnAceptarClick()
{
    RenombraPorDefecto();
    const QList<int> paginas = PaginasSeleccionadas(ListBoxPan);
    // On refusal the dialog stays open, so the selection can be changed and tried again.
    if (!CompruebaBorradoPaginas(paginas)) return;
    // nPagDiseno is passed by reference and afterwards holds the adjusted design page.
    BorraPaginas(paginas, nPagDiseno);
    accept();
}

void TFormElimPag::ACAyudaExecute() { MostrarAyuda(10053); }
