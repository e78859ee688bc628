/*
 * Edits the codes of one variable (texts, values, conditions, groups, images) in a grid that
 * serves as the working copy. Create runs the whole cycle: Cargar fills the grid from the model,
 * the modal dialog changes its cells, Comprobar validates and normalises them when the dialog is
 * accepted, and Aplicar writes them to the variable. Hidden grid columns carry the data that other
 * dialogs edit, so a row keeps everything needed to rebuild its code. A variable may instead take
 * its codes from another one by name; its grid is then locked and Aplicar copies or detaches the
 * codes rather than rebuilding them. When the result is not accepted, Restaurar puts back the code
 * groups copied at loading.
 */
#include "dialogs/fields/FRCodVar.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"
#include "expr/ValoresTipados.h"

#include "common/FormatoRegional.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/TamCampo.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The position in this array is the stored nFijo value, so the order must not change: 0 is "No"
// and 3 is "En su posición". The texts are translated wherever they are shown or compared.
const char* const aFijos[] = {"No", "Fijo por abajo", "Fijo por arriba", "En su posición"};

// Conditions are stored with Spanish operators and shown with those of the interface language.
// CondAEs is applied when a condition goes from the grid to the model or the evaluator, CondDeEs
// when CargarCodigos brings it into the grid.
QString CondAEs(const QString& s) { return TraducirOperadores(s, IdiomaInterfazApp(), QStringLiteral("es")); }
QString CondDeEs(const QString& s) { return TraducirOperadores(s, QStringLiteral("es"), IdiomaInterfazApp()); }

void MarcarModificado()
{
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

// Reads a cell as a number, with 0 for blank or unreadable text: " 12 " gives 12, while "" and
// "3a" give 0.
int Entero(const QString& s)
{
    bool fOk = false;
    const int n = s.trimmed().toInt(&fOk);
    return fOk ? n : 0;
}


// A dialog by class name, or the pending message under its caption.
int Abrir(QWidget* padre, const QString& sClase, const QString& sCaption, QVariantMap& p)
{
    // A dialog class that is not registered counts as cancelled, with p untouched, so callers need
    // no case of their own for it.
    if (!DialogoRegistrado(sClase)) {
        ComandoPendienteApp(sCaption);
        return QDialog::Rejected;
    }
    return AbrirDialogo(sClase, padre, p);
}

// A deep copy: the title list owns its objects, so each title is cloned too and the copy stays
// valid after the variable's own groups are cleared.
std::unique_ptr<TGrupoCodigos> CopiaGrupo(const TGrupoCodigos& g)
{
    auto n = std::make_unique<TGrupoCodigos>();
    n->sCodComp = g.sCodComp;
    n->sCondicion = g.sCondicion;
    n->sDescrip = g.sDescrip;
    n->mst = g.mst;
    n->nGrp = g.nGrp;
    n->idgrupo = g.idgrupo;
    n->nFijo = g.nFijo;
    n->Orden = g.Orden;
    for (const auto& t : g.ilTxtTitulos) n->ilTxtTitulos.Add(std::make_unique<TTXTTitulo>(*t));
    return n;
}

// The languages of the extra label columns: the study's, without the editing one.
QList<int> IdiomasOcultos()
{
    // The order of this list fixes the language columns: entry i belongs to column cPrimerIdioma +
    // i. The methods that fill the grid ask for the list again, so the study's languages must stay
    // the same while the dialog is open.
    QList<int> il;
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas)
            if (i->nIdioma != gEdicion.nIdiomaEdicion) il << i->nIdioma;
    return il;
}

}   // namespace

// The first number in ilVar is the variable to edit. Any further ones are variables whose
// nGenerador goes with the code at the same position: with {7, 3, 4} the dialog edits variable 7
// and its first two codes carry the generators of variables 3 and 4.
TformCodVar::TformCodVar(QWidget* formPadre, const QList<int>& ilVar) : QDialog(formPadre)
{
    setObjectName(QStringLiteral("formCodVar"));
    setWindowTitle(Tr("Códigos de campos de respuesta"));
    PonerFondoDialogo(this);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint);
    resize(980, 460);
    nNumVar = ilVar.isEmpty() ? -1 : ilVar.first();
    fGeneradores = ilVar.size() > 1;
    for (int i = 1; i < ilVar.size(); ++i) {
        const TVariableQue* g = DameVariable(ilVar[i]);
        // A missing variable still takes a place, as -1, so that entry i keeps matching code i.
        ilGeneradoresVar << (g ? g->nGenerador : -1);
    }
    ConstruirControles();
}

TformCodVar::~TformCodVar() = default;

// The variable is looked up by number at every use; no pointer is kept, because operations such as
// CopiaCodigos run between uses.
TVariableQue* TformCodVar::Variable() const { return DameVariable(nNumVar); }

void TformCodVar::ConstruirControles()
{
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btnEliminar = BotonDialogo(this, "btnEliminar", Tr("Eliminar"));
    btnCopiar = BotonDialogo(this, "btnCopiar", Tr("Copiar"));
    btnPegar = BotonDialogo(this, "btnPegar", Tr("Pegar"));
    btnOrdenar = BotonDialogo(this, "btnOrdenar", QStringLiteral("A-Z"), Tr("Ordenar alfabéticamente"));
    btnOrdenarValores = BotonDialogo(this, "btnOrdenarValores", QStringLiteral("1-2-3"), Tr("Ordenar alfabéticamente"));
    btnCalculadora = BotonDialogo(this, "btnCalculadora", Tr("Calculadora"));
    btnCalGeneral = BotonDialogo(this, "btnCalGeneral", Tr("Condiciones generales"), Tr("Calculadora para condiciones generales"));
    btnBorrarCond = BotonDialogo(this, "btnBorrarCond", Tr("Eliminar condiciones"), Tr("Eliminar condiciones generales"));
    AnadeBotonesSinFoco(barra, {btnEliminar, btnCopiar, btnPegar, btnOrdenar, btnOrdenarValores, btnCalculadora,
                                btnCalGeneral, btnBorrarCond});
    barra->addStretch();
    raiz->addLayout(barra);

    auto* barra2 = new QHBoxLayout;
    btnRepetir = BotonDialogo(this, "btnRepetir", Tr("Repetir códigos"), Tr("Repetir códigos de otra variable"));
    btnImagenes = BotonDialogo(this, "btnImagenes", Tr("Imágenes"));
    btnReferencias = BotonDialogo(this, "btnReferencias", Tr("Referencias"));
    btnGrupos = BotonDialogo(this, "btnGrupos", Tr("Grupos de códigos"));
    btnOcultarTarjetas = BotonDialogo(this, "btnOcultarTarjetas", Tr("Ocultar códigos en tarjetas"));
    btnOcultar = BotonDialogo(this, "btnOcultar", Tr("Ocultar códigos"));
    AnadeBotonesSinFoco(barra2, {btnRepetir, btnImagenes, btnReferencias, btnGrupos, btnOcultarTarjetas, btnOcultar});
    barra2->addStretch();
    lblEnlazada = new QLabel(Tr("Enlazada con:"), this);
    lblEnlazada->setObjectName(QStringLiteral("lblEnlazada"));
    cbVarEnlazada = new QComboBox(this);
    cbVarEnlazada->setObjectName(QStringLiteral("cbVarEnlazada"));
    cbVarEnlazada->setMinimumWidth(160);
    barra2->addWidget(lblEnlazada);
    barra2->addWidget(cbVarEnlazada);
    raiz->addLayout(barra2);
    // The calculator writes into an open condition editor, so it starts disabled. The fnAlAbrir
    // and fnAlGuardar hooks in PrepararGrid switch it on and off afterwards.
    btnCalculadora->setEnabled(false);

    gridcod = new TAdvStringGrid(this);
    gridcod->setObjectName(QStringLiteral("gridcod"));
    raiz->addWidget(gridcod, 1);

    raiz->addLayout(FilaAceptarCancelar(this, btnAceptar, btnCancelar, &btnAyuda));

    btnHTML = BotonDeCelda(this, "btnHTML", QStringLiteral("..."), Tr("Editor html"), 24);

    edicion = new TEdicionGrid(this);
    connect(btnHTML, &QPushButton::clicked, this, &TformCodVar::EditarHTML);
    connect(btnEliminar, &QPushButton::clicked, this, &TformCodVar::Eliminar);
    connect(btnCopiar, &QPushButton::clicked, this, &TformCodVar::Copiar);
    connect(btnPegar, &QPushButton::clicked, this, &TformCodVar::Pegar);
    connect(btnOrdenar, &QPushButton::clicked, this, &TformCodVar::OrdenarTextos);
    connect(btnOrdenarValores, &QPushButton::clicked, this, &TformCodVar::OrdenarValores);
    connect(btnCalculadora, &QPushButton::clicked, this, &TformCodVar::Calculadora);
    connect(btnCalGeneral, &QPushButton::clicked, this, &TformCodVar::CalculadoraGeneral);
    connect(btnBorrarCond, &QPushButton::clicked, this, &TformCodVar::BorrarCondiciones);
    connect(btnRepetir, &QPushButton::clicked, this, &TformCodVar::RepetirCodigos);
    connect(btnImagenes, &QPushButton::clicked, this, &TformCodVar::Imagenes);
    connect(btnReferencias, &QPushButton::clicked, this, &TformCodVar::Referencias);
    connect(btnGrupos, &QPushButton::clicked, this, &TformCodVar::Grupos);
    connect(btnOcultarTarjetas, &QPushButton::clicked, this, &TformCodVar::OcultarTarjetas);
    connect(btnOcultar, &QPushButton::clicked, this, &TformCodVar::OcultarCodigos);
    connect(btnAyuda, &QPushButton::clicked, this, &TformCodVar::btnAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TformCodVar::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &TformCodVar::btnAyudaClick);

    // The list names must match those given to the column editors in PrepararGrid. The entries are
    // the same translated texts that FijoDeTexto and ReconstruirCodigos compare with, so list and
    // comparison have to change together.
    QStringList slFijos;
    for (const char* s : aFijos) slFijos << Tr(s);
    edicion->AnadirLista(QStringLiteral("ComboFijo"), slFijos, this);
    edicion->AnadirLista(QStringLiteral("ComboExcluyente"), {Tr("No"), Tr("Sí")}, this);
}

// Exclusive codes apply to tvMul variables alone. For other types the column stays in the grid but
// hidden, so the column numbers are the same in both cases.
bool TformCodVar::Excluyente() const
{
    const TVariableQue* v = Variable();
    return v && v->Tipo == tvMul;
}

// Takes the display settings of v into the dialog. They come from the edited variable at loading,
// and from the source when codes are repeated or linked; Aplicar writes them to the edited
// variable.
void TformCodVar::Ajustes(const TVariableQue& v)
{
    nTam = v.ntamanyo;
    fMostrarCod = v.fMostrarcod;
    nPosMostrarCod = v.nPosMostrarCod;
    nTamMosText = v.nTamMosText;
    fCentrarCod = v.fCentrarCod;
    fMostrarZoom = v.fMostrarzoom;
}

// The search starts at 1 because "No" and any unknown or empty text share the result 0.
int TformCodVar::FijoDeTexto(const QString& s)
{
    for (int i = 1; i < 4; ++i)
        if (s == Tr(aFijos[i])) return i;
    return 0;
}

// A stored value outside 0 to 3 is shown as "No" instead of reading past the array.
QString TformCodVar::TextoDeFijo(int n) { return Tr(aFijos[n >= 0 && n < 4 ? n : 0]); }

// Row 0 holds the headings and the last row is the blank one for a new code, so entry i of the
// result is row i + 1.
QStringList TformCodVar::Columna(int c) const
{
    QStringList sl;
    for (int r = 1; r <= NumFilas(); ++r) sl << gridcod->Cells(c, r);
    return sl;
}

// The order matters: the groups are copied before the user can change them, the columns must exist
// before the codes are loaded, and CargarEnlazadas comes last because it decides whether the grid
// can be edited. False means the variable does not exist, and Create then ends without showing the
// dialog.
bool TformCodVar::Cargar()
{
    TVariableQue* v = Variable();
    if (!v) return false;
    Ajustes(*v);
    sVarEnlaceCod = v->sVarEnlaceCod;
    for (const auto& g : v->GrupCod) gruposIniciales.push_back(CopiaGrupo(*g));
    PrepararGrid();
    if (!Excluyente()) {
        gridcod->setColumnHidden(cExcl, true);
        resize(800, height());
    }
    CargarCodigos();
    CargarEnlazadas();
    return true;
}

void TformCodVar::PrepararGrid()
{
    const QList<int> ilIdiomas = IdiomasOcultos();
    // Columns 0 to 13 hold the fixed data of a code and one column per extra language follows.
    // nIdiomas is the index of the last column, not a count: with two extra languages it is 15 and
    // the grid gets 16 columns.
    nIdiomas = 13 + int(ilIdiomas.size());
    const bool fExcl = Excluyente();

    TParamGrid& p = param;
    p.editores[cNombre] = TEditorColumna::Texto(2048, btnHTML);
    p.editores[cDef] = TEditorColumna::Texto(255);
    p.editores[cCond] = TEditorColumna::Texto(4096);
    p.editores[cFijo] = TEditorColumna::Lista(QStringLiteral("ComboFijo"));
    p.editores[cExcl] = TEditorColumna::Lista(QStringLiteral("ComboExcluyente"));
    p.editores[cGrupo] = TEditorColumna::Texto(255);
    p.columnasClave = {cNombre, cDef};
    p.nSubidaLista = 2;
    p.nUltimaColMovil = cGrupo;
    // Columns 1 to 6 are text, value, condition, fixed position, exclusive and group. Without the
    // exclusive column number 5 is skipped, so a copied row has five fields instead of six.
    p.copia.columnas = fExcl ? std::vector<int>{1, 2, 3, 4, 5, 6} : std::vector<int>{1, 2, 3, 4, 6};
    // Every empty cell followed by others is one blank, so copy and paste give the same rows.
    p.copia.conBlanco = fExcl ? std::vector<int>{1, 2, 3, 4, 5} : std::vector<int>{1, 2, 3, 4};
    p.pegado.fRecortar = true;
    p.pegado.fBlancoVacio = true;
    p.pegado.nUltimaCol = fExcl ? cGrupo : cExcl;   // without the exclusive column the fifth field is the group
    p.borrado.forma = TBorradoGrid::QuitarFilas;
    // Ctrl+C and Ctrl+V run the buttons' commands (see below).
    p.fAtajos = false;
    p.fnAlAbrir = [this](int c, int r) {
        // The text editor is looked for when a cell is opened, and the flag keeps the connection
        // to a single one; connecting at every opening would run the slot several times for one
        // keystroke.
        if (!fEditorConectado)
            if (QLineEdit* e = EditorTexto()) {
                connect(e, &QLineEdit::textEdited, this, [] { MarcarModificado(); });
                fEditorConectado = true;
            }
        // A new value is proposed for the new row of a closed field.
        const TVariableQue* v = Variable();
        // Only the blank last row qualifies, and only while its value is empty, so a value already
        // typed is never replaced. With the values 1, 2 and 5 above it, 6 is proposed.
        if (c == cDef && r == gridcod->RowCount() - 1 && gridcod->Cells(c, r).isEmpty() && v &&
            (v->Tipo == tvCatNom || v->Tipo == tvMul))
            gridcod->SetCells(c, r, SiguienteValor(Columna(cDef)));
        btnCalculadora->setEnabled(c == cCond);
        return true;
    };
    p.fnAlGuardar = [this](int, int) { btnCalculadora->setEnabled(false); };
    // Without the exclusive column a move into it goes on past it, either way.
    p.fnReabre = [this, fExcl](int c) {
        if (c == cExcl && !fExcl) gridcod->SetCelda(nColPrevia < cExcl ? cGrupo : cFijo, gridcod->Row());
        return true;
    };
    // Two steps of history are kept because, once a move into the hidden column 5 has been noted
    // here, nColPrevia tells where it came from. Coming from column 4 the cursor goes on to 6, and
    // coming from 6 it goes back to 4.
    connect(gridcod, &TAdvStringGrid::CeldaCambiada, this, [this](int c, int) {
        nColPrevia = nColActual;
        nColActual = c;
    });

    gridcod->SetFixedRows(1);
    gridcod->SetFixedCols(1);
    gridcod->SetColCount(nIdiomas + 1);
    gridcod->SetRowCount(2);
    const QStringList cab{Tr("Nombre"), Tr("Definición"), Tr("Condición"), Tr("Fijo"), Tr("Excluyente"), Tr("Grupo")};
    for (int c = 0; c < cab.size(); ++c) gridcod->SetCells(c + 1, 0, cab[c]);
    // From cImagen on the columns are storage for the image, its size, the open variable, the hide
    // marks, the generator and the other languages. They are edited through their own dialogs or
    // just carried along.
    for (int c = cImagen; c < gridcod->ColCount(); ++c) gridcod->setColumnHidden(c, true);
    // The heading of a language column is the language number itself. ReconstruirCodigos reads it
    // back to know which language a text belongs to, so it must not be replaced by a readable
    // name.
    for (int i = 0; i < ilIdiomas.size(); ++i) gridcod->SetCells(cPrimerIdioma + i, 0, QString::number(ilIdiomas[i]));
    gridcod->SetTipoColumna(cNombre, TTipoColumnaGrid::Html);
    gridcod->SetColWidths(0, 30);
    gridcod->SetColWidths(cNombre, 260);
    gridcod->SetColWidths(cDef, 90);
    gridcod->SetColWidths(cCond, 220);
    gridcod->SetColWidths(cFijo, 110);
    gridcod->SetColWidths(cExcl, 80);
    gridcod->SetColWidths(cGrupo, 60);
    gridcod->SetSeleccionFilas(true);
    gridcod->SetMoverFilas(true);
    edicion->AnadirGrid(gridcod, param, this);
    connect(gridcod, &TAdvStringGrid::CopiarPedido, this, &TformCodVar::Copiar);
    connect(gridcod, &TAdvStringGrid::PegarPedido, this, &TformCodVar::Pegar);
    // A dragged row takes its hidden cells along; the rows are numbered again.
    connect(gridcod, &TAdvStringGrid::FilaMovida, this, [this] {
        Renumerar();
        MarcarModificado();
    });
}

// Fills the grid from the model, replacing whatever it held. Besides the first load, Aplicar calls
// it after linking or unlinking, when the codes in the model have changed under the grid.
void TformCodVar::CargarCodigos()
{
    const TVariableQue* v = Variable();
    if (!v) return;
    const QList<int> ilIdiomas = IdiomasOcultos();
    const int nCods = v->Codigos->Count();
    gridcod->BeginUpdate();
    // One row for the headings and one blank row at the end for a new code: three codes make five
    // rows, 0 to 4.
    gridcod->SetRowCount(nCods + 2);
    for (int r = 1; r < gridcod->RowCount(); ++r) gridcod->Celdas().LimpiarFila(r);
    for (int i = 0; i < nCods; ++i) {
        const TCodigoQue& c = *v->Codigos->GetItems(i);
        const int r = i + 1;
        QString sTexto;
        DameTextoCodigo(nNumVar, i, sTexto);
        // The position in this list is the column number, so its order must follow the column
        // constants. RepetirCodigos builds its rows in the same order.
        const QStringList fila{QString::number(r),
                               sTexto,
                               c.DefCod,
                               CondDeEs(c.sCondicion),
                               TextoDeFijo(c.nFijo),
                               c.nExcluyente ? Tr("Sí") : Tr("No"),
                               QString::number(c.nGrupo),
                               c.Imagen,
                               QString::number(c.tamx),
                               QString::number(c.tamy),
                               c.sVarAbierta,
                               QString::number(c.nOculto ? 1 : 0),
                               QString::number(c.nOcultoNSNC ? 1 : 0),
                               fGeneradores && i < ilGeneradoresVar.size() && ilGeneradoresVar[i] >= 0
                                   ? QString::number(ilGeneradoresVar[i])
                                   : QString()};
        for (int k = 0; k < fila.size(); ++k) gridcod->SetCells(k, r, fila[k]);
        for (int k = 0; k < ilIdiomas.size(); ++k) gridcod->SetCells(cPrimerIdioma + k, r, c.RetornaCodigo(ilIdiomas[k]));
    }
    gridcod->EndUpdate();
    gridcod->SetCelda(cNombre, 1);
}

// Offers the variables whose codes can be shared and selects the present link, if there is one. It
// also settles whether the codes can be edited here.
void TformCodVar::CargarEnlazadas()
{
    const TVariableQue* v = Variable();
    if (!v) return;
    // Two types are compatible when they fall in the same family: tvCatNom goes with tvMul, and
    // tvNumMet with tvNumOrd. Types not listed get family 0 and match nothing, not even
    // themselves.
    const auto compatibles = [](TTipoVar a, TTipoVar b) {
        const auto grupo = [](TTipoVar t) {
            switch (t) {
            case tvCatNom:
            case tvMul: return 1;
            case tvNumMet:
            case tvNumOrd: return 2;
            case tvAlf: return 3;
            default: return 0;
            }
        };
        return grupo(a) != 0 && grupo(a) == grupo(b);
    };
    // Clearing, filling and selecting would otherwise emit the combo's index signals while its
    // contents are incomplete.
    const QSignalBlocker b(cbVarEnlazada);
    cbVarEnlazada->clear();
    cbVarEnlazada->addItem(Tr("[No enlazada]"));
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariableQue* w = DameVariable(i);
        // A variable that is itself linked is not offered, so a link chosen here leads to a
        // variable with its own codes and not to a chain of links.
        if (!w || w == v || !w->sVarEnlaceCod.isEmpty() || w->Codigos->Count() == 0 || !compatibles(v->Tipo, w->Tipo))
            continue;
        cbVarEnlazada->addItem(w->sNomVar);
    }
    if (sVarEnlaceCod.isEmpty()) {
        // Index -1 means that nothing was chosen, unlike index 0, the "[No enlazada]" entry, which
        // Aplicar takes as an order to unlink when there is a link.
        cbVarEnlazada->setCurrentIndex(-1);
        ActivarEdicion(true);
        return;
    }
    int i = cbVarEnlazada->findText(sVarEnlaceCod, Qt::MatchFixedString);
    // The linked variable may no longer pass the filter above, for example if it has lost its
    // codes. It is added by name so that the present link is still shown and is not taken for a
    // change.
    if (i < 0) {
        cbVarEnlazada->addItem(sVarEnlaceCod);
        i = cbVarEnlazada->count() - 1;
    }
    cbVarEnlazada->setCurrentIndex(i);
    // A linked variable gets its codes from the other one and Aplicar does not rebuild them from
    // the grid, so edits made here would be lost.
    ActivarEdicion(false);
}

void TformCodVar::ActivarEdicion(bool fActivar)
{
    for (QPushButton* b : {btnEliminar, btnCopiar, btnPegar, btnOrdenar, btnCalculadora, btnCalGeneral, btnBorrarCond,
                           btnRepetir, btnImagenes, btnReferencias, btnGrupos, btnOcultarTarjetas})
        b->setEnabled(fActivar);
    // This button depends on an open condition cell, not on the link alone, so it stays off until
    // such a cell is opened.
    if (fActivar) btnCalculadora->setEnabled(false);
    gridcod->setEnabled(fActivar);
    if (!fActivar) gridcod->clearSelection();
}

// Gives an empty name both for no selection (-1) and for "[No enlazada]" (0).
QString TformCodVar::NombreElegido() const
{
    return cbVarEnlazada->currentIndex() > 0 ? cbVarEnlazada->currentText() : QString();
}

// Also true while the user has chosen to unlink, since sVarEnlaceCod is cleared only in Aplicar.
// Either way the codes will not be rebuilt from the grid.
bool TformCodVar::Enlazada() const { return !sVarEnlaceCod.isEmpty() || !NombreElegido().isEmpty(); }

QLineEdit* TformCodVar::EditorTexto() const { return edicion->EditTexto(gridcod); }

// Ends an open cell edit. Commands that read or rearrange the rows call it first, so they do not
// work around an edit still in progress.
void TformCodVar::GuardarEdit()
{
    if (edicion->EditorAbierto()) edicion->SalirEditor();
}

void TformCodVar::AbrirEn(int c, int r)
{
    gridcod->SetCelda(c, r);
    gridcod->setFocus();
    edicion->AbrirEditor(gridcod);
}

// Puts a dialog's result into the open editor, not into the cell, so it becomes part of the edit
// in progress. The textEdited connection made in PrepararGrid is for typed text; a text set here
// marks the study itself.
void TformCodVar::PonerTextoEditor(const QString& s)
{
    QLineEdit* e = EditorTexto();
    if (!e) return;
    PonTextoEnEditor(e, s);
    MarcarModificado();
}

// Column 0 follows the position of the row, so it is written again after rows are moved, sorted,
// added or deleted. The blank last row shows no number.
void TformCodVar::Renumerar()
{
    for (int r = 1; r <= NumFilas(); ++r) gridcod->SetCells(0, r, QString::number(r));
    gridcod->SetCells(0, gridcod->RowCount() - 1, QString());
}

// Call it once the former blank row has been filled: it adds a new blank one below and numbers the
// row that has just become a code.
void TformCodVar::NuevaFilaFinal()
{
    gridcod->SetRowCount(gridcod->RowCount() + 1);
    gridcod->Celdas().LimpiarFila(gridcod->RowCount() - 1);
    Renumerar();
}

void TformCodVar::Eliminar()
{
    GuardarEdit();
    edicion->Eliminar(gridcod);
    Renumerar();
    MarcarModificado();
}

void TformCodVar::Copiar() { edicion->Copiar(gridcod); }

void TformCodVar::Pegar()
{
    // The clipboard is read before the open edit is closed, so an empty clipboard leaves the
    // editor as it was.
    const QString sTexto = FilasConCR(TMisc::LeerTextoPort());
    if (sTexto.isEmpty()) return;
    GuardarEdit();
    // Row 0 holds the headings, so pasting starts at row 1 at the earliest.
    const int nFila = std::max(1, gridcod->Row());
    TCeldasGrid& celdas = gridcod->Celdas();
    // Without the exclusive column the text's fifth field goes to the group:
    // the hidden column is marked, pasted into, then its field moved on.
    const bool fExcl = Excluyente();
    // The marker tells a cell the paste has written from one it has not: whatever still holds it
    // afterwards was not touched.
    const QString sMarca = QStringLiteral("\x01");
    QStringList slExcl;
    if (!fExcl)
        for (int r = 0; r < celdas.RowCount(); ++r) {
            // Row 0 is saved as well, so the index in slExcl is the row number; its heading gets
            // no marker.
            slExcl << celdas.Cell(cExcl, r);
            if (r >= 1) celdas.SetCell(cExcl, r, sMarca);
        }
    gridcod->BeginUpdate();
    const TCeldaGrid nueva = PegarGrid(celdas, param, sTexto, nFila);
    if (!fExcl)
        for (int r = 1; r < celdas.RowCount(); ++r) {
            const QString s = celdas.Cell(cExcl, r);
            // If the fifth field pasted is 2, column 5 receives it, the group becomes 2 and column
            // 5 gets its former text back. An empty fifth field clears the group of an existing
            // row, but in a row added by the paste the group is left alone.
            if (s != sMarca && !(r >= slExcl.size() && s.isEmpty())) celdas.SetCell(cGrupo, r, s);
            celdas.SetCell(cExcl, r, r < slExcl.size() ? slExcl[r] : QString());
        }
    gridcod->EndUpdate();
    // The cursor goes no further than the group, the last visible column.
    gridcod->SetCelda(std::min(nueva.nCol, int(cGrupo)), nueva.nFila);
    MarcarModificado();
}

void TformCodVar::OrdenarTextos()
{
    GuardarEdit();
    gridcod->BeginUpdate();
    OrdenarGrid(gridcod->Celdas(), param, {cNombre});
    Renumerar();
    gridcod->EndUpdate();
    MarcarModificado();
}

// Replaces the values by 1, 2, 3 ... in row order. A row without text gets an empty value and uses
// up no number: the texts A, blank, B give 1, empty, 2. Conditions are not touched.
void TformCodVar::OrdenarValores()
{
    GuardarEdit();
    int n = 0;
    for (int r = 1; r <= NumFilas(); ++r)
        gridcod->SetCells(cDef, r, gridcod->Cells(cNombre, r).isEmpty() ? QString() : QString::number(++n));
    MarcarModificado();
}

// Works on the text of the cell being edited, so it does nothing without an open editor. The entry
// sTexEdi carries the text to the dialog and brings the result back; a cancelled dialog leaves the
// editor's text alone.
void TformCodVar::Calculadora()
{
    QLineEdit* e = EditorTexto();
    if (!e || !edicion->EditorAbierto()) return;
    QVariantMap p{{QStringLiteral("sTexEdi"), e->text()}};
    if (Abrir(this, QStringLiteral("TformCalLog"), Tr("Calculadora"), p) == QDialog::Accepted)
        PonerTextoEditor(p.value(QStringLiteral("sTexEdi")).toString());
    e->setFocus();
}

void TformCodVar::EditarHTML()
{
    QLineEdit* e = EditorTexto();
    const TVariableQue* v = Variable();
    if (!e || !v) return;
    QString s = TextoParaEditorHTML(e->text());
    if (EditarHTMLApp(s, v->sClase)) PonerTextoEditor(s);
    e->setFocus();
}

// Writes one condition pattern to the codes in the grid, replacing the conditions they had. An
// empty pattern accepted in the dialog therefore clears them.
void TformCodVar::CalculadoraGeneral()
{
    GuardarEdit();
    QStringList slNombres;
    for (int i = 0; i < NumVariables(); ++i)
        if (const TVariableQue* w = DameVariable(i)) slNombres << w->sNomVar;
    QVariantMap p{{QStringLiteral("sLlamada"), QStringLiteral("FormCodVar")},
                  {QStringLiteral("listboxVar"), slNombres},
                  {QStringLiteral("EditFiltro"), QString()}};
    // A cancelled dialog changes no condition.
    if (Abrir(this, QStringLiteral("TFormExprFiltro"), Tr("Calculadora para condiciones generales"), p) !=
        QDialog::Accepted)
        return;
    const QString sPatron = p.value(QStringLiteral("EditFiltro")).toString();
    // Each # becomes the value of the row: the pattern "P1=#" gives "P1=1" for value 1 and "P1=2"
    // for value 2. The pattern is copied first because replace changes the string it is called on.
    for (int r = 1; r <= NumFilas(); ++r)
        gridcod->SetCells(cCond, r, QString(sPatron).replace(QLatin1Char('#'), gridcod->Cells(cDef, r)));
    MarcarModificado();
}

void TformCodVar::BorrarCondiciones()
{
    GuardarEdit();
    for (int r = 1; r <= NumFilas(); ++r) gridcod->SetCells(cCond, r, QString());
    MarcarModificado();
}

// Adds the codes of another variable below the present ones. They go into the grid only, so the
// model stays as it is until the dialog is accepted.
void TformCodVar::RepetirCodigos()
{
    GuardarEdit();
    const TVariableQue* v = Variable();
    if (!v) return;
    QVariantMap p{{QStringLiteral("Tipo"), int(v->Tipo)}, {QStringLiteral("nNumVar"), nNumVar}};
    if (Abrir(this, QStringLiteral("TFormRepCod"), Tr("Repetir códigos de otra variable"), p) != QDialog::Accepted) return;
    const int nOtra = p.value(QStringLiteral("nVar"), -1).toInt();
    const TVariableQue* o = DameVariable(nOtra);
    if (!o) return;
    const QList<int> ilIdiomas = IdiomasOcultos();
    gridcod->BeginUpdate();
    for (int i = 0; i < o->Codigos->Count(); ++i) {
        const TCodigoQue& c = *o->Codigos->GetItems(i);
        // The blank last row takes the code, and NuevaFilaFinal then adds the next blank one; the
        // row index is therefore worked out again in every turn.
        const int r = gridcod->RowCount() - 1;
        QString sTexto;
        DameTextoCodigo(nOtra, i, sTexto);
        // Group, open variable, second hide mark and generator are not taken over: the group
        // numbers refer to the source's own group list, and a copied code starts without these
        // ties.
        const QStringList fila{QString::number(r), sTexto, c.DefCod, c.sCondicion, TextoDeFijo(c.nFijo),
                               c.nExcluyente ? Tr("Sí") : Tr("No"), QStringLiteral("0"), c.Imagen,
                               QString::number(c.tamx), QString::number(c.tamy), QString(),
                               QString::number(c.nOculto ? 1 : 0), QStringLiteral("0"), QString()};
        for (int k = 0; k < fila.size(); ++k) gridcod->SetCells(k, r, fila[k]);
        for (int k = 0; k < ilIdiomas.size(); ++k) gridcod->SetCells(cPrimerIdioma + k, r, c.RetornaCodigo(ilIdiomas[k]));
        NuevaFilaFinal();
    }
    gridcod->EndUpdate();
    // The display settings of the source replace those of this dialog, even when codes were
    // already present.
    Ajustes(*o);
    MarcarModificado();
}

// The dialog gets the rows as parallel lists, where entry i is row i + 1, together with the
// display settings. Its results stay in hidden cells and members until Aplicar.
void TformCodVar::Imagenes()
{
    GuardarEdit();
    QStringList slNumeros, slTextos, slValores, slImagenes, slTamX, slTamY;
    for (int r = 1; r <= NumFilas(); ++r) {
        slNumeros << gridcod->Cells(0, r);
        slTextos << gridcod->Cells(cNombre, r);
        slValores << gridcod->Cells(cDef, r);
        slImagenes << gridcod->Cells(cImagen, r);
        slTamX << gridcod->Cells(cTamX, r);
        slTamY << gridcod->Cells(cTamY, r);
    }
    QVariantMap p{{QStringLiteral("slNumeros"), slNumeros}, {QStringLiteral("slTextos"), slTextos},
                  {QStringLiteral("slValores"), slValores},  {QStringLiteral("slImagenes"), slImagenes},
                  {QStringLiteral("slTamX"), slTamX},        {QStringLiteral("slTamY"), slTamY},
                  {QStringLiteral("nTam"), nTam},            {QStringLiteral("fMostrarCod"), fMostrarCod},
                  {QStringLiteral("nPosMostrarCod"), nPosMostrarCod}, {QStringLiteral("nTamMosText"), nTamMosText},
                  {QStringLiteral("fCentrarCod"), fCentrarCod}, {QStringLiteral("fMostrarZoom"), fMostrarZoom}};
    if (Abrir(this, QStringLiteral("TFormCodVarImg"), Tr("Imágenes"), p) != QDialog::Accepted) return;
    slImagenes = p.value(QStringLiteral("slImagenes")).toStringList();
    slTamX = p.value(QStringLiteral("slTamX")).toStringList();
    slTamY = p.value(QStringLiteral("slTamY")).toStringList();
    for (int r = 1; r <= NumFilas(); ++r) {
        const int i = r - 1;
        // If a returned list is shorter than the grid, the remaining rows keep the values they
        // had.
        if (i < slImagenes.size()) gridcod->SetCells(cImagen, r, slImagenes[i]);
        if (i < slTamX.size()) gridcod->SetCells(cTamX, r, slTamX[i]);
        if (i < slTamY.size()) gridcod->SetCells(cTamY, r, slTamY[i]);
    }
    // The present setting is the default, so an entry the dialog does not return changes nothing.
    nTam = p.value(QStringLiteral("nTam"), nTam).toInt();
    fMostrarCod = p.value(QStringLiteral("fMostrarCod"), fMostrarCod).toBool();
    nPosMostrarCod = p.value(QStringLiteral("nPosMostrarCod"), nPosMostrarCod).toInt();
    nTamMosText = p.value(QStringLiteral("nTamMosText"), nTamMosText).toInt();
    fCentrarCod = p.value(QStringLiteral("fCentrarCod"), fCentrarCod).toBool();
    fMostrarZoom = p.value(QStringLiteral("fMostrarZoom"), fMostrarZoom).toBool();
    MarcarModificado();
}

// Serves both hide marks; nCol says which hidden column is read and written. The marks are "1" and
// "0" in the cells and numbers in the list given to the dialog.
void TformCodVar::EditarOcultos(int nCol, const QString& sCaption)
{
    GuardarEdit();
    // Rows travel by number, so two codes labelled alike are told apart.
    QStringList slTextos;
    QVariantList ilMarcas;
    for (int r = 1; r <= NumFilas(); ++r) {
        slTextos << gridcod->Cells(cNombre, r);
        ilMarcas << (gridcod->Cells(nCol, r) == QLatin1String("1") ? 1 : 0);
    }
    QVariantMap p{{QStringLiteral("sCaption"), sCaption}, {QStringLiteral("slTextos"), slTextos},
                  {QStringLiteral("ilMarcas"), ilMarcas}};
    if (Abrir(this, QStringLiteral("TFormCodVarOcultar"), sCaption, p) != QDialog::Accepted) return;
    const QVariantList il = p.value(QStringLiteral("ilMarcas")).toList();
    // A row without a returned mark becomes "0", so the dialog has to give back the complete list.
    for (int r = 1; r <= NumFilas(); ++r)
        gridcod->SetCells(nCol, r, r - 1 < il.size() && il[r - 1].toInt() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    MarcarModificado();
}

void TformCodVar::OcultarTarjetas() { EditarOcultos(cOculto, Tr("Ocultar códigos en tarjetas")); }

void TformCodVar::OcultarCodigos() { EditarOcultos(cOcultoNSNC, Tr("Ocultar códigos")); }

void TformCodVar::Referencias()
{
    GuardarEdit();
    QVariantMap p{{QStringLiteral("nNumVar"), nNumVar}, {QStringLiteral("sTipo"), QString()}};
    Abrir(this, QStringLiteral("TFormRefs"), Tr("Referencias"), p);
}

// The groups come from the grid, not from the model, so numbers just typed count. With the warning
// switched on, the dialog opens only if groups are defined and numbered without gaps.
void TformCodVar::Grupos()
{
    GuardarEdit();
    const QList<int> ilGrupos = DameListaGrupos(Columna(cGrupo));
    if (!ComprobarGrupos(ilGrupos, true, windowTitle())) return;
    QVariantList il;
    for (int n : ilGrupos) il << n;
    QVariantMap p{{QStringLiteral("nNumVar"), nNumVar}, {QStringLiteral("ilGrupos"), il}};
    Abrir(this, QStringLiteral("TFormGrupCod"), Tr("Grupos de códigos"), p);
}

void TformCodVar::btnAyudaClick() { MostrarAyuda(10028); }

// Decides whether the dialog may close. Valid rows are rewritten in normal form as the check goes
// along, so rows before a wrong one are already changed when it stops. ReconstruirCodigos relies
// on the values having passed here.
bool TformCodVar::Comprobar()
{
    GuardarEdit();
    TVariableQue* v = Variable();
    if (!v) return false;
    const QString sCaption = windowTitle();
    // The codes of a linked variable are not checked, since they will not be built from this grid.
    // An empty grid is allowed and must skip the group check, because ComprobarGrupos rejects an
    // empty list.
    const bool fValidar = !Enlazada() && NumFilas() > 0;
    if (fValidar)
        for (int r = 1; r <= NumFilas(); ++r) {
            QString sGuardado;
            bool fBien = ValorCodigo(v->Tipo, gridcod->Cells(cDef, r), sGuardado);
            const QString sCond = gridcod->Cells(cCond, r);
            // An empty condition or a macro identifier is accepted without being evaluated.
            if (fBien && !sCond.isEmpty() && !EsIdentificadorMacro(sCond)) {
                const QString sEs = CondAEs(sCond);
                bool fResul = false;
                // What matters here is whether the condition can be evaluated; its result in
                // fResul is not used.
                if (!EvaluaCondicion(sEs, fResul)) fBien = false;
                // Conditions containing one of these calls may name the variable being edited. Any
                // other condition that uses it is rejected by the test below.
                const bool fExenta = [&] {
                    for (const char* s : {"CUOTA(", "CUOTATEORICA(", "EXECNUM[", "EXECTXT[", "EXECMUL["})
                        if (sCond.contains(QLatin1String(s), Qt::CaseInsensitive)) return true;
                    return false;
                }();
                if (fBien && !fExenta && CondicionUsaVariable(v->sNomVar.toUpper(), sEs.toUpper())) fBien = false;
            }
            if (!fBien) {
                MostrarMensajeAviso(Tr("Definición de código incorrecta"), sCaption);
                AbrirEn(cNombre, r);
                return false;
            }
            // Stores the normal form from ValorCodigo: "007" in a tvCatNom variable becomes "7".
            gridcod->SetCells(cDef, r, sGuardado);
            gridcod->SetCells(cCond, r, MayusculasFueraDeComillas(sCond));
        }
    // Without the warning, codes that all have no group are accepted in silence; a mixture of
    // grouped and ungrouped codes is still refused.
    if (fValidar && !ComprobarGrupos(DameListaGrupos(Columna(cGrupo)), false, sCaption)) return false;
    // The flow design is asked about last; it is removed by the commit.
    fBorrarFlujo = false;
    if (v->nFlujo >= 0 && DameFlujoVariable(nNumVar)) {
        if (MostrarMensajeSiNo(Tr("Esta variable pertenece a un diseño de flujo, si acepta eliminará el diseño de flujo.") +
                                   Tr("¿Desea continuar?"),
                               sCaption) != nResSi)
            return false;
        fBorrarFlujo = true;
    }
    return true;
}

void TformCodVar::btnAceptarClick()
{
    if (Comprobar()) accept();
}

// Removes the flow design and clears the jumps of the variables that belong to it. It runs from
// Aplicar, after the user has agreed in Comprobar.
void TformCodVar::QuitarFlujo()
{
    TVariableQue* v = Variable();
    TEstudioQue* e = DameEstudio();
    TFlujo* f = DameFlujoVariable(nNumVar);
    if (!v || !e || !f) return;
    // The number is kept because the loop below needs it after v->nFlujo has been set to -1. That
    // also means the loop no longer finds v, whose jumps are cleared separately.
    const int nFlujo = f->nFlujo;
    v->fMultEsp = false;
    v->nFlujo = -1;
    v->Saltos.Clear();
    for (int i = 0; i < NumVariables(); ++i)
        if (TVariableQue* w = DameVariable(i); w && w->nFlujo == nFlujo) {
            w->Saltos.Clear();
            w->nFlujo = -1;
        }
    // Comes last: the flow object is still needed to find its index in the list.
    BorraFlujo(e->ListFlu.IndexOf(f));
    MarcarModificado();
}

// Drops the variable's codes and creates them again from the rows, in row order. Whatever has to
// survive for a code must therefore be in one of the grid's columns.
void TformCodVar::ReconstruirCodigos()
{
    TVariableQue* v = Variable();
    if (!v) return;
    // The open variables named by the old codes point back to this one. These references are
    // cleared before the codes go, since afterwards their names could no longer be read from the
    // list; the new codes receive the names from cAbierta.
    for (const auto& c : *v->Codigos)
        if (!c->sVarAbierta.isEmpty())
            if (TVariableQue* a = DameVariable(BuscaVariable(c->sVarAbierta))) {
                a->sVarSemiabierta.clear();
                a->nCodSemiabierta.clear();
            }
    v->Codigos->Clear();
    // A local copy of the first code's compiled condition, so pRef does not point into a code of
    // the list while more are added. pRef stays null for the first row, and for the later ones if
    // that code has none.
    QByteArray base;
    const QByteArray* pRef = nullptr;
    for (int r = 1; r <= NumFilas(); ++r) {
        const auto celda = [&](int c) { return gridcod->Cells(c, r); };
        const QString sTamX = celda(cTamX).isEmpty() ? QStringLiteral("0") : celda(cTamX);
        const QString sTamY = celda(cTamY).isEmpty() ? QStringLiteral("0") : celda(cTamY);
        // Any text other than empty or the translated "No" counts as exclusive.
        const int nExcl = celda(cExcl).isEmpty() || celda(cExcl) == Tr("No") ? 0 : 1;
        NuevoCodigo(nNumVar, celda(cNombre), celda(cDef), CondAEs(celda(cCond)), FijoDeTexto(celda(cFijo)), nExcl,
                    celda(cImagen), Entero(sTamX), Entero(sTamY), celda(cAbierta), Entero(celda(cGrupo)),
                    Entero(celda(cOculto)), pRef, Entero(celda(cOcultoNSNC)));
        TCodigoQue& c = *v->Codigos->Last();
        // The first code's compiled condition is the base of the later ones.
        if (r == 1)
            if (const QByteArray* p = CodigoReferencia(c)) {
                base = *p;
                pRef = &base;
            }
        // nIdiomas is the last column itself, hence the <=. The language number comes from the
        // heading written in PrepararGrid.
        for (int k = cPrimerIdioma; k <= nIdiomas; ++k) c.GuardaCodigo(gridcod->Cells(k, 0).toInt(), celda(k));
    }
}

// Makes the variable's group list match the numbers in the grid: missing groups are created
// without a description, unused and repeated ones are deleted. With groups 1 and 2 in use, a list
// 1, 3, 2, 2 ends as 1, 2.
void TformCodVar::AjustarGrupos()
{
    TVariableQue* v = Variable();
    if (!v) return;
    QList<int> ilUsados = DameListaGrupos(Columna(cGrupo));
    // A lone 0 means that no code has a group, so the list is emptied and the variable loses its
    // groups. A 0 among other numbers does not pass Comprobar.
    if (ilUsados == QList<int>{0}) ilUsados.clear();
    for (int n : ilUsados)
        if (!ExisteGrupoCodigos(v, n)) NuevoGrupoCodigos(nNumVar, QString(), n, 0, 0, QString());
    // Groups not in use go, wherever they stand in the list (and repeats of a number).
    QList<int> ilVistos;
    // Goes backwards because deleting an entry moves the later ones down.
    for (int i = v->GrupCod.Count() - 1; i >= 0; --i) {
        const int n = v->GrupCod[i]->idgrupo;
        if (!ilUsados.contains(n)) v->GrupCod.Delete(i);
    }
    for (int i = 0; i < v->GrupCod.Count();) {
        const int n = v->GrupCod[i]->idgrupo;
        if (ilVistos.contains(n)) {
            v->GrupCod.Delete(i);
        } else {
            // The index advances only when the group is kept; after a deletion the next group
            // already stands at i. The first of several with the same number remains.
            ilVistos << n;
            ++i;
        }
    }
}

// Writes the accepted dialog to the model in one of three ways: unlink, link to another variable,
// or rebuild the variable's own codes. A link that has not changed leaves the codes alone, and the
// groups and settings are written in every case.
bool TformCodVar::Aplicar()
{
    TVariableQue* v = Variable();
    if (!v) return false;
    const QString sNombre = v->sNomVar;
    const QString sElegida = NombreElegido();
    const bool fDesenlazar = !sVarEnlaceCod.isEmpty() && cbVarEnlazada->currentIndex() == 0;
    // Choosing the variable already linked is not a new link, so nothing is asked or copied.
    const bool fEnlazar = !sElegida.isEmpty() && !MismoNombre(sElegida, sVarEnlaceCod);
    // The dialog has already closed at this point. A "no" makes Create restore the groups and
    // report a rejection, and nothing else has been written yet; the flow is removed only after
    // this question.
    if (fEnlazar && MostrarMensajeSiNo(Tr("Ha seleccionado enlazar los codigos con la variable %1.").arg(sElegida) +
                                           QStringLiteral("\r") + Tr("¿Desea continuar?"),
                                       windowTitle()) != nResSi)
        return false;
    if (fBorrarFlujo) QuitarFlujo();

    if (fDesenlazar) {
        // The shared lists stay with the other field.
        v->NuevosCodigosPropios();
        v->GrupCod.Clear();
        v->ilRefCod.Clear();
        if (MostrarMensajeSiNo(Tr("¿Quiere realizar una copia de los codigos enlazados?"), windowTitle()) == nResSi)
            CopiaCodigos(sNombre, sVarEnlaceCod, true);
        // CopiaCodigos works by name, so v is looked up again instead of trusting the pointer from
        // before the call.
        v = Variable();
        v->sVarEnlaceCod.clear();
        sVarEnlaceCod.clear();
        // The grid must show the new codes before going on, because AjustarGrupos and the
        // generator list below read its columns. If the copy was declined, no rows are left and no
        // groups either.
        CargarCodigos();
    } else if (fEnlazar) {
        CopiaCodigos(sNombre, sElegida, false);
        v = Variable();
        const TVariableQue* o = DameVariable(BuscaVariable(sElegida));
        v->sVarEnlaceCod = o ? o->sNomVar : sElegida;
        sVarEnlaceCod = v->sVarEnlaceCod;
        // The source's settings go into the dialog's members, so the assignments further down give
        // them to this variable.
        if (o) Ajustes(*o);
        CargarCodigos();
    } else if (sVarEnlaceCod.isEmpty()) {
        ReconstruirCodigos();
    }
    v = Variable();
    if (!v) return false;

    AjustarGrupos();
    // From here on the codes and groups are final, so what depends on them can be adjusted.
    AjustaTamCamGra(nNumVar, v);
    v->ntamanyo = nTam;
    v->fMostrarcod = fMostrarCod;
    v->nPosMostrarCod = nPosMostrarCod;
    v->nTamMosText = nTamMosText;
    v->fCentrarCod = fCentrarCod;
    v->fMostrarzoom = fMostrarZoom;
    if (v->Codigos->Count() > 0 && v->Tipo != tvNumMet) v->nLon2 = 0;

    // Variables linked to this one receive its codes again. This has to follow the changes above,
    // or they would be given the earlier state.
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariableQue* w = DameVariable(i);
        if (w && w != v && MismoNombre(w->sVarEnlaceCod, sNombre)) CopiaCodigos(w->sNomVar, sNombre, false);
    }
    // The generators are read from the grid because rows may have been moved, added or deleted
    // since loading. A row without a generator gives -1: the cells 5, blank, 8 become 5, -1, 8.
    if (fGeneradores) {
        ilGeneradoresVar.clear();
        for (const QString& s : Columna(cGenerador)) {
            bool fOk = false;
            const int n = s.trimmed().toInt(&fOk);
            ilGeneradoresVar << (fOk ? n : -1);
        }
    }
    MarcarModificado();
    return true;
}

// Only the groups are put back, as the other edits stay in the grid until Aplicar. They are cloned
// once more, so the initial copies remain with the dialog.
void TformCodVar::Restaurar()
{
    TVariableQue* v = Variable();
    if (!v) return;
    v->GrupCod.Clear();
    for (const auto& g : gruposIniciales) v->GrupCod.Add(CopiaGrupo(*g));
}

// Accepted is returned only if Aplicar succeeded too, and fAcep then agrees with the result. If
// the user refuses the link in Aplicar, the caller sees a cancelled dialog.
int TformCodVar::Create(QWidget* formPadre, QList<int>& ilVar, bool& fAcep)
{
    fAcep = false;
    TformCodVar f(formPadre, ilVar);
    if (!f.Cargar()) return QDialog::Rejected;
    const int r = EjecutarModal(f);
    if (r == QDialog::Accepted) fAcep = f.Aplicar();
    if (!fAcep) {
        f.Restaurar();
        return QDialog::Rejected;
    }
    // The list changes shape on the way out: it came in with the edited variable first, and goes
    // back holding just one generator per code row. With a single variable it is left as it was.
    if (f.fGeneradores) ilVar = f.ilGeneradoresVar;
    return r;
}

// Proposes the highest value in use plus one, counting both ends of an interval: one that ends at
// 5 gives 6. The search starts from 0, so an empty list gives 1 and negative values have no
// effect.
QString TformCodVar::SiguienteValor(const QStringList& slValores)
{
    double dMax = 0;
    for (const QString& s : slValores) {
        int nPos = 1;
        int nNum = 255;
        QList<TIntervalo> aInt;
        TLectorValores::LisIntervalEnteros(s, nPos, nNum, aInt);
        // Bounded by the reported count and by the real size of the list, so neither can lead past
        // the end.
        for (int i = 0; i < std::min<int>(nNum, int(aInt.size())); ++i)
            for (double d : {aInt[i].dInf, aInt[i].dSup})
                if (std::fabs(d) < dValorMaximo && d > dMax) dMax = d;
    }
    // Beyond INT_MAX ValorCodigo would refuse the value, so nothing is proposed and the cell stays
    // empty.
    if (dMax >= double(INT_MAX)) return QString();
    return QString::number(qint64(dMax) + 1);
}

// Gives the distinct group numbers in ascending order, with 0 for blank or unreadable cells: "2",
// "", "1", "2" give 0, 1, 2. ComprobarGrupos depends on both the order and the absence of repeats.
QList<int> TformCodVar::DameListaGrupos(const QStringList& slGrupos)
{
    QList<int> il;
    for (const QString& s : slGrupos) {
        bool fOk = false;
        int n = s.trimmed().toInt(&fOk);
        if (!fOk) n = 0;
        if (!il.contains(n)) il.append(n);
    }
    std::sort(il.begin(), il.end());
    return il;
}

// Expects a list from DameListaGrupos. A lone 0 means no groups, which is refused only when
// fAvisar is set; 0 with other numbers means that some codes have no group and is wrong. The list
// 1, 2, 4 fails because its last number is 4 and its size 3. An empty list fails without a
// message.
bool TformCodVar::ComprobarGrupos(const QList<int>& ilGrupos, bool fAvisar, const QString& sCaption)
{
    if (ilGrupos.isEmpty()) return false;
    const QString sMal = Tr("Definición de grupos incorrecta.");
    if (ilGrupos.first() == 0) {
        if (ilGrupos.size() > 1) {
            MostrarMensajeAviso(sMal, sCaption);
            return false;
        }
        if (fAvisar) {
            MostrarMensajeAviso(Tr("No se han definido grupos para los códigos."), sCaption);
            return false;
        }
        return true;
    }
    // Sorted and distinct: 1, 2, 3 ... without a gap ends at its size.
    if (ilGrupos.first() != 1 || ilGrupos.last() != ilGrupos.size()) {
        MostrarMensajeAviso(sMal, sCaption);
        return false;
    }
    return true;
}

// Checks a code's value by the variable's type and gives in sGuardado the form to store. The
// result is meaningful only when true is returned, since sGuardado is set before the checks.
bool TformCodVar::ValorCodigo(TTipoVar Tipo, const QString& sValor, QString& sGuardado)
{
    const TFormatoRegional& f = FormatoRegional();
    sGuardado = sValor;
    switch (Tipo) {
    case tvCatNom:
    case tvMul: {
        // The limit is on the length of the text, not on the number, so "000000001" is refused
        // although it means 1.
        if (Tipo == tvCatNom && sValor.size() > 8) return false;
        bool fOk = false;
        const qlonglong n = sValor.toLongLong(&fOk);
        // The wider type lets a number above INT_MAX be read and then refused by range. The sign
        // is tested on the text because the conversion would accept "+5".
        if (!fOk || n < 0 || sValor.startsWith(QLatin1Char('+')) || n > INT_MAX) return false;
        sGuardado = QString::number(n);
        return true;
    }
    case tvNumMet:
    case tvNumOrd:
    case tvExpAri: {
        // Only the regional decimal separator is a decimal point.
        if (sValor.trimmed() != sValor || sValor.isEmpty()) return false;
        // With a decimal comma, "1.5" is refused while "1,5" is read as 1.5.
        if (f.DecimalSeparator != QLatin1Char('.') && sValor.contains(QLatin1Char('.'))) return false;
        bool fOk = false;
        const double d = QString(sValor).replace(f.DecimalSeparator, QLatin1Char('.')).toDouble(&fOk);
        if (!fOk) return false;
        // Up to 15 significant digits without trailing zeros, so "2,50" is stored as "2,5". Larger
        // magnitudes take exponent form: 1000000000000000 becomes "1e+15".
        sGuardado = QString::number(d, 'g', 15).replace(QLatin1Char('.'), f.DecimalSeparator);
        return true;
    }
    case tvAlf: {
        const QChar q = QLatin1Char('"');
        // Quotes are added only when both ends lack them: abc becomes "abc", and an empty value
        // becomes a pair of quotes, which passes. With a single quote at the start the text is
        // left as it is and fails below for want of a closing one.
        if (!sValor.startsWith(q) && !sValor.endsWith(q)) sGuardado = q + sValor + q;
        // It must begin with a quoted string.
        return sGuardado.size() >= 2 && sGuardado.startsWith(q) && sGuardado.indexOf(q, 1) > 0;
    }
    case tvFec:
        // The date must match the regional short format in full and is stored as typed.
        return QDate::fromString(sValor, f.ShortDateFormat).isValid();
    case tvHor:
        // Either the short or the long regional time format will do, so seconds are optional where
        // only the long one has them.
        return QTime::fromString(sValor, f.ShortTimeFormat).isValid() ||
               QTime::fromString(sValor, f.LongTimeFormat).isValid();
    default:
        return true;
    }
}
