/*
 * Edits the code groups of an answer field or of an item table in a grid, one row per number in
 * ListGrupo. A nVar of 0 or more means a field, otherwise nTab names the table, and Grupos finds
 * the owner's list from the two. The constructor copies the existing groups into the grid. Aceptar
 * first validates all rows and only then clears and rebuilds the owner's list from the cells.
 * Titles in further languages travel in hidden columns, so the rebuild keeps them.
 */
#include "dialogs/fields/FRGrupCod.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"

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
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// The position in each array is the number stored in the group's nFijo or Orden, so entries can't
// be reordered. The constructor checks the ranges against a literal 4 and 3, which have to follow
// the array lengths.
const char* const aFijos[] = {"No", "Fijo por abajo", "Fijo por arriba", "En su posición"};
const char* const aOrdenes[] = {"Normal", "Rotatoria", "Aleatoria"};

// Conditions are evaluated and stored with Spanish operators, while the grid takes them in the
// interface language.
QString CondAEs(const QString& s) { return TraducirOperadores(s, IdiomaInterfazApp(), QStringLiteral("es")); }


// Finds the position of a translated text, with the array length deduced by the template. Unknown
// or empty text gives 0, the "No" or "Normal" entry, so a pasted cell with another wording falls
// back to that. The translation of "Fijo por arriba" gives 2.
template <size_t N>
int Indice(const char* const (&a)[N], const QString& s)
{
    for (size_t i = 0; i < N; ++i)
        if (s == Tr(a[i])) return int(i);
    return 0;
}

// The returned pointer aims into the owner's own list and isn't to be deleted. It is null when the
// field or table isn't found.
TListaPropia<TGrupoCodigos>* Grupos(int nVar, int nTab)
{
    if (nVar >= 0) {
        TVariableQue* v = DameVariable(nVar);
        return v ? &v->GrupCod : nullptr;
    }
    TTablaitems* t = DameTablaItemsNum(nTab);
    return t ? &t->GrupCod : nullptr;
}

}   // namespace

int TFormGrupCod::FijoDeTexto(const QString& s) { return Indice(aFijos, s); }
int TFormGrupCod::OrdenDeTexto(const QString& s) { return Indice(aOrdenes, s); }

// Vari wins when both numbers are given: Vari 3 with Tabla 7 leaves nVar 3 and nTab -1.
TFormGrupCod::TFormGrupCod(QWidget* formPadre, int Vari, int Tabla, const QList<int>& lista)
    : QDialog(formPadre), ListGrupo(lista), nVar(Vari), nTab(Vari >= 0 ? -1 : Tabla)
{
    setObjectName(QStringLiteral("FormGrupCod"));
    setWindowTitle(nVar >= 0 ? Tr("Grupos de códigos") : Tr("Grupos de textos"));
    PonerFondoDialogo(this);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint);
    resize(820, 380);

    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btnCopiar = BotonDialogo(this, "btnCopiar", Tr("Copiar"));
    btnPegar = BotonDialogo(this, "btnPegar", Tr("Pegar"));
    btnCalculadora = BotonDialogo(this, "btnCalculadora", Tr("Calculadora"));
    btnReferencias = BotonDialogo(this, "btnReferencias", Tr("Referencias"));
    AnadeBotonesSinFoco(barra, {btnCopiar, btnPegar, btnCalculadora, btnReferencias});
    barra->addStretch();
    raiz->addLayout(barra);
    btnCalculadora->setEnabled(false);
    gridcod = new TAdvStringGrid(this);
    gridcod->setObjectName(QStringLiteral("gridcod"));
    raiz->addWidget(gridcod, 1);
    raiz->addLayout(FilaAceptarCancelar(this, btnAceptar, btnCancelar, &btnAyuda));
    btnHTML = BotonDeCelda(this, "btnHTML", QStringLiteral("..."), Tr("Editor html"), 24);

    edicion = new TEdicionGrid(this);
    QStringList slFijos, slOrdenes;
    for (const char* s : aFijos) slFijos << Tr(s);
    for (const char* s : aOrdenes) slOrdenes << Tr(s);
    edicion->AnadirLista(QStringLiteral("ComboFijo"), slFijos, this);
    edicion->AnadirLista(QStringLiteral("ComboOrden"), slOrdenes, this);
    connect(btnHTML, &QPushButton::clicked, this, &TFormGrupCod::EditarHTML);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormGrupCod::Copiar);
    connect(btnPegar, &QPushButton::clicked, this, &TFormGrupCod::Pegar);
    connect(btnCalculadora, &QPushButton::clicked, this, &TFormGrupCod::Calculadora);
    connect(btnReferencias, &QPushButton::clicked, this, &TFormGrupCod::Referencias);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormGrupCod::btnAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormGrupCod::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &TFormGrupCod::btnAyudaClick);

    // Further languages: the study's, without the editing one.
    QList<int> ilIdiomas;
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas)
            if (i->nIdioma != gEdicion.nIdiomaEdicion) ilIdiomas << i->nIdioma;
    // Despite its name this is the index of the last column. Two further languages give 6: columns
    // 0 to 4 are the visible ones, and 5 and 6 hold the extra titles.
    nIdiomas = 4 + int(ilIdiomas.size());

    // The settings are a member because Pegar hands the same ones to PegarGrid.
    TParamGrid& p = param;
    p.tipo = TTipoGrid::Elementos;
    p.editores[1] = TEditorColumna::Texto(1024, btnHTML);
    p.editores[2] = TEditorColumna::Texto(1024);
    p.editores[3] = TEditorColumna::Lista(QStringLiteral("ComboFijo"));
    p.editores[4] = TEditorColumna::Lista(QStringLiteral("ComboOrden"));
    p.nSubidaLista = 2;
    p.nUltimaColMovil = 4;
    p.copia.columnas = {1, 2, 3, 4};
    p.copia.conBlanco = {1, 2};
    p.pegado.fRecortar = true;
    p.pegado.fBlancoVacio = true;
    p.pegado.nUltimaCol = 4;
    p.fAtajos = false;   // Ctrl+C and Ctrl+V run the buttons' commands
    // Calculadora works on the text of the open editor and is meant for conditions, so its button
    // is enabled only when the editor opens in column 2, and goes off again on saving.
    p.fnAlAbrir = [this](int c, int) {
        btnCalculadora->setEnabled(c == 2);
        return true;
    };
    p.fnAlGuardar = [this](int, int) { btnCalculadora->setEnabled(false); };

    gridcod->SetFixedRows(1);
    gridcod->SetFixedCols(1);
    gridcod->SetColCount(nIdiomas + 1);
    // Keeps one row below the fixed header even when ListGrupo is empty, so that cell (1, 1)
    // exists.
    gridcod->SetRowCount(std::max<int>(2, int(ListGrupo.size()) + 1));
    const QStringList cab{Tr("Grupo"), Tr("Título"), Tr("Condición"), Tr("Fijo"), Tr("Rotación intragrupo")};
    for (int c = 0; c < cab.size(); ++c) gridcod->SetCells(c, 0, cab[c]);
    // The header of a hidden column holds its language number. Aceptar reads it back to know which
    // language each title belongs to, so it must stay a plain number.
    for (int i = 0; i < ilIdiomas.size(); ++i) gridcod->SetCells(5 + i, 0, QString::number(ilIdiomas[i]));
    for (int c = 5; c < gridcod->ColCount(); ++c) gridcod->setColumnHidden(c, true);
    gridcod->SetTipoColumna(1, TTipoColumnaGrid::Html);
    gridcod->SetColWidths(0, 50);
    gridcod->SetColWidths(1, 240);
    gridcod->SetColWidths(2, 240);
    gridcod->SetColWidths(3, 110);
    gridcod->SetColWidths(4, 130);
    gridcod->SetSeleccionFilas(true);
    edicion->AnadirGrid(gridcod, param, this);
    connect(gridcod, &TAdvStringGrid::CopiarPedido, this, &TFormGrupCod::Copiar);
    connect(gridcod, &TAdvStringGrid::PegarPedido, this, &TFormGrupCod::Pegar);

    const TListaPropia<TGrupoCodigos>* l = Grupos(nVar, nTab);
    for (int i = 0; i < ListGrupo.size(); ++i) {
        const int r = i + 1;
        const int n = ListGrupo[i];
        // Stays null when the owner has no group with this number yet; the row then starts blank,
        // with "No" and "Normal". If a number occurs twice, the first group is shown.
        const TGrupoCodigos* g = nullptr;
        if (l)
            for (const auto& x : *l)
                if (x->idgrupo == n) {
                    g = x.get();
                    break;
                }
        gridcod->SetCells(0, r, QString::number(n));
        gridcod->SetCells(1, r, g ? g->RetornaTitulo(gEdicion.nIdiomaEdicion) : QString());
        gridcod->SetCells(2, r, g ? g->sCondicion : QString());
        // A stored value outside the array shows as entry 0, and Aceptar then saves 0: nFijo 2
        // shows "Fijo por arriba", 7 shows "No". The order column works the same way.
        gridcod->SetCells(3, r, Tr(aFijos[g && g->nFijo >= 0 && g->nFijo < 4 ? g->nFijo : 0]));
        gridcod->SetCells(4, r, Tr(aOrdenes[g && g->Orden >= 0 && g->Orden < 3 ? g->Orden : 0]));
        for (int k = 0; k < ilIdiomas.size(); ++k) gridcod->SetCells(5 + k, r, g ? g->RetornaTitulo(ilIdiomas[k]) : QString());
    }
    gridcod->SetCelda(1, 1);
}

QLineEdit* TFormGrupCod::EditorTexto() const { return edicion->EditTexto(gridcod); }

void TFormGrupCod::AbrirEn(int c, int r)
{
    // The cell is chosen first because AbrirEditor is given only the grid, not a position.
    gridcod->SetCelda(c, r);
    gridcod->setFocus();
    edicion->AbrirEditor(gridcod);
}

void TFormGrupCod::PonerTextoEditor(const QString& s) { PonTextoEnEditor(EditorTexto(), s); }

void TFormGrupCod::Copiar() { edicion->Copiar(gridcod); }

void TFormGrupCod::Pegar()
{
    const QString sTexto = FilasConCR(TMisc::LeerTextoPort());
    // Without groups the single row has no number, so there is nothing to paste into.
    if (sTexto.isEmpty() || ListGrupo.isEmpty()) return;
    // The editor is left before the paste changes cells, so its text can't land on top of the
    // pasted one afterwards.
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    gridcod->BeginUpdate();
    // Starts at row 1 at the lowest, which keeps the paste off the header.
    const TCeldaGrid nueva = PegarGrid(gridcod->Celdas(), param, sTexto, std::max(1, gridcod->Row()));
    gridcod->EndUpdate();
    // Column 4 is the last visible one, so the cursor is held there instead of entering the hidden
    // titles.
    gridcod->SetCelda(std::min(nueva.nCol, 4), nueva.nFila);
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

void TFormGrupCod::Calculadora()
{
    QLineEdit* e = EditorTexto();
    // The text is read from the editor and the result goes back into it, not into the cell, so an
    // editor has to be open.
    if (!e || !edicion->EditorAbierto()) return;
    QVariantMap p{{QStringLiteral("sTexEdi"), e->text()}};
    if (AbrirDialogo(QStringLiteral("TformCalLog"), this, p) == QDialog::Accepted)
        PonerTextoEditor(p.value(QStringLiteral("sTexEdi")).toString());
    e->setFocus();
}

void TFormGrupCod::EditarHTML()
{
    QLineEdit* e = EditorTexto();
    if (!e) return;
    QString s = TextoParaEditorHTML(e->text());
    // The field's class goes to the HTML editor; with no field found it gets an empty one. s
    // carries the text both ways and is used only when the editor reports true.
    const TVariableQue* v = DameVariable(nVar);
    if (EditarHTMLApp(s, v ? v->sClase : QString())) PonerTextoEditor(s);
    e->setFocus();
}

void TFormGrupCod::Referencias()
{
    const QString sClase = QStringLiteral("TFormRefs");
    if (!DialogoRegistrado(sClase)) {
        ComandoPendienteApp(Tr("Referencias"));
        return;
    }
    // nNumVar carries either kind of number, and the other two entries tell them apart. Table 4
    // gives nNumVar 4, sTipo "tit" and fTabla true.
    QVariantMap p{{QStringLiteral("nNumVar"), nVar >= 0 ? nVar : nTab},
                  {QStringLiteral("sTipo"), nVar >= 0 ? QString() : QStringLiteral("tit")},
                  {QStringLiteral("fTabla"), nVar < 0}};
    AbrirDialogo(sClase, this, p);
}

void TFormGrupCod::btnAyudaClick() { MostrarAyuda(10170); }

// Works in two passes, so a row that fails leaves the owner's groups untouched. It also returns
// false, with no message, when the owner isn't found.
bool TFormGrupCod::Aceptar()
{
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    TListaPropia<TGrupoCodigos>* l = Grupos(nVar, nTab);
    if (!l) return false;
    const TVariableQue* v = DameVariable(nVar);
    const int nFilas = int(ListGrupo.size());
    for (int r = 1; r <= nFilas; ++r) {
        const QString sCond = gridcod->Cells(2, r);
        // An empty condition or a macro identifier isn't evaluated and stays as typed.
        if (sCond.isEmpty() || EsIdentificadorMacro(sCond)) continue;
        const QString sEs = CondAEs(sCond);
        // Only whether the condition can be evaluated counts; its result is not used.
        bool fResul = false;
        bool fBien = EvaluaCondicion(sEs, fResul);
        // A field's group may not depend on the field itself: for field P1 a condition that uses
        // P1 fails, in upper or lower case. A condition containing CUOTA( or CUOTATEORICA( is
        // exempt from this test.
        if (fBien && v && !sCond.contains(QLatin1String("CUOTA("), Qt::CaseInsensitive) &&
            !sCond.contains(QLatin1String("CUOTATEORICA("), Qt::CaseInsensitive) &&
            CondicionUsaVariable(v->sNomVar.toUpper(), sEs.toUpper()))
            fBien = false;
        if (!fBien) {
            MostrarMensajeAviso(Tr("Definición de código incorrecta"), windowTitle());
            AbrirEn(1, r);
            return false;
        }
        // The adjusted text goes back into the grid because the second pass reads the condition
        // from there.
        gridcod->SetCells(2, r, MayusculasFueraDeComillas(sCond));
    }
    // From here on the grid is the only source, and group numbers come from column 0. The
    // functions below are given the owner's number, and l is used to reach the group just added.
    l->Clear();
    for (int r = 1; r <= nFilas; ++r) {
        const int nId = gridcod->Cells(0, r).toInt();
        const QString sTitulo = gridcod->Cells(1, r), sCond = CondAEs(gridcod->Cells(2, r));
        const int nFijo = FijoDeTexto(gridcod->Cells(3, r)), nOrden = OrdenDeTexto(gridcod->Cells(4, r));
        if (nVar >= 0)
            NuevoGrupoCodigos(nVar, sCond, nId, nFijo, nOrden, sTitulo);
        else
            NuevoGrupoCodigosTabla(nTab, sCond, nId, nFijo, nOrden, sTitulo);
        // The call above gets only the title in column 1, so the further languages are added to
        // the last group of the list. The check comes first because an empty list has no last
        // group.
        if (l->IsEmpty()) continue;
        TGrupoCodigos& g = *l->Last();
        // The limit is inclusive because nIdiomas is a column index; with no further languages it
        // is 4 and the loop doesn't run.
        for (int k = 5; k <= nIdiomas; ++k) g.GuardaTitulo(gridcod->Cells(k, 0).toInt(), gridcod->Cells(k, r));
    }
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    return true;
}

void TFormGrupCod::btnAceptarClick()
{
    // When a row fails, the dialog stays open with the grid as the user left it, ready to correct.
    if (Aceptar()) accept();
}
