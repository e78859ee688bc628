/*
 * Edits one list of TTXTRefer in a grid and writes it back only after a checked OK. Create finds
 * the owner's list, Cargar copies it into the grid, the user works on the cells, Comprobar
 * validates them and Escribir rebuilds the list from them. Row 0 is the header and the last row is
 * a blank one for new entries, so the references are rows 1 to NumFilas(). Columns 1 and 2 show
 * the expression and its condition; the columns from 3 on are hidden and carry the expression in
 * the other languages of the study. TEdicionGrid handles the in-place editor, which has to be
 * closed before the cells are read as a whole.
 */
#include "dialogs/fields/FRRefs.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"

#include "checking/ValidaExpresion.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"
#include "model/TTexto.h"
#include "model/TTXT.h"
#include "model/TVariableQue.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Conditions are stored with their operators in "es" and shown in the interface language. Whatever
// leaves the grid for the model or the evaluator goes through CondAEs, and whatever enters it from
// the model through CondDeEs.
QString CondAEs(const QString& s) { return TraducirOperadores(s, IdiomaInterfazApp(), QStringLiteral("es")); }
QString CondDeEs(const QString& s) { return TraducirOperadores(s, QStringLiteral("es"), IdiomaInterfazApp()); }

QPushButton* Boton(QWidget* padre, const char* sNombre, const QString& sTexto, const QString& sPista = QString())
{
    auto* b = new QPushButton(sTexto, padre);
    b->setObjectName(QLatin1String(sNombre));
    b->setAutoDefault(false);
    // Without focus, a click on a toolbar button leaves the in-place editor focused and open, and
    // Calculadora and Referencia need it open to work on its text.
    b->setFocusPolicy(Qt::NoFocus);
    if (!sPista.isEmpty()) b->setToolTip(sPista);
    return b;
}

}   // namespace

// Text and Enti ignore Tipo. The other owners need a known kind, and one whose kind does not match
// falls through to the next: with Vari and TabItems both given and Tipo "tit", the result is the
// table's ilReferTit. An empty Tipo is valid for Vari only, where it means ilRefCod.
TListaPropia<TTXTRefer>* TFormRefs::ListaPropietario(TTexto* Text, TTablaitems* TabItems, TVariableQue* Vari,
                                                    const QString& Tipo, TSubTablaitems* SubTab, TModulos* Modu,
                                                    TEntidad* Enti)
{
    if (Text) return &Text->ilReferencias;
    if (Vari) {
        if (Tipo.isEmpty()) return &Vari->ilRefCod;
        if (Tipo == QLatin1String("txtdvar")) return &Vari->ilRefTexDeVar;
        if (Tipo == QLatin1String("con")) return &Vari->ilRefControles;
    }
    if (Modu) {
        if (Tipo == QLatin1String("pre")) return &Modu->ilReferPre;
        if (Tipo == QLatin1String("cod")) return &Modu->ilReferCod;
    }
    if (Enti) return &Enti->ilRefer;
    if (TabItems) {
        if (Tipo == QLatin1String("con")) return &TabItems->ilRefControles;
        if (Tipo == QLatin1String("tip")) return &TabItems->ilReferTip;
        if (Tipo == QLatin1String("tit")) return &TabItems->ilReferTit;
        if (Tipo == QLatin1String("tipie")) return &TabItems->ilReferPie;
    }
    if (SubTab && Tipo == QLatin1String("tic")) return &SubTab->ilReferTic;
    return nullptr;
}

TFormRefs::TFormRefs(QWidget* formPadre) : QDialog(formPadre)
{
    setObjectName(QStringLiteral("FormRefs"));
    sTitMiss = Tr("Gestión de referencias");
    setWindowTitle(sTitMiss);
    PonerFondoDialogo(this);
    resize(720, 380);
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btnBorrar = Boton(this, "btnBorrar", Tr("Eliminar"), Tr("Eliminar"));
    btnCopiar = Boton(this, "btnCopiar", Tr("Copiar"), Tr("Copiar"));
    btnPegar = Boton(this, "btnPegar", Tr("Pegar"), Tr("Pegar"));
    btnCalculadora = Boton(this, "btnCalculadora", Tr("Calculadora"));
    btnReferencia = Boton(this, "btnReferencia", Tr("Referencia"));
    btnAyuda = Boton(this, "btnAyuda", Tr("Ayuda"));
    for (QPushButton* b : {btnBorrar, btnCopiar, btnPegar, btnCalculadora, btnReferencia, btnAyuda}) barra->addWidget(b);
    barra->addStretch();
    raiz->addLayout(barra);
    // Both stay disabled until an editor opens: they act on the text being edited, not on the
    // selected cell.
    btnCalculadora->setEnabled(false);
    btnReferencia->setEnabled(false);
    GroupBox1 = new QGroupBox(Tr("Referencias"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* caja = new QVBoxLayout(GroupBox1);
    gridSaltarSi = new TAdvStringGrid(GroupBox1);
    gridSaltarSi->setObjectName(QStringLiteral("gridSaltarSi"));
    caja->addWidget(gridSaltarSi);
    raiz->addWidget(GroupBox1, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    btnAceptar = Boton(this, "btnAceptar", Tr("&Aceptar"));
    btnCancelar = Boton(this, "btnCancelar", Tr("&Cancelar"));
    // Boton takes the focus away from its buttons; these two get it back so that they can be
    // reached with the keyboard.
    btnAceptar->setFocusPolicy(Qt::StrongFocus);
    btnCancelar->setFocusPolicy(Qt::StrongFocus);
    pie->addWidget(btnAceptar);
    pie->addWidget(btnCancelar);
    raiz->addLayout(pie);

    // Further languages: the study's, without the editing one.
    QList<int> ilIdiomas;
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas)
            if (i->nIdioma != gEdicion.nIdiomaEdicion) ilIdiomas << i->nIdioma;
    // Number of the last column, not of languages: 0 is the row number, 1 and 2 are visible, and
    // the other languages follow. With three languages in the study, one of them being edited, it
    // is 4, and the grid gets 5 columns (0 to 4). With no study open it stays 2 and there are no
    // hidden columns.
    nIdiomas = 2 + int(ilIdiomas.size());

    edicion = new TEdicionGrid(this);
    param.editores[1] = TEditorColumna::Texto(1024);
    param.editores[2] = TEditorColumna::Texto(1024);
    param.columnasClave = {1};
    // Moving, copying and pasting are all set to end at column 2, the last visible one, so that
    // the hidden language columns are not reached by hand.
    param.nUltimaColMovil = 2;
    param.copia.columnas = {1, 2};
    param.copia.conBlanco = {1};
    param.pegado.fRecortar = true;
    param.pegado.fBlancoVacio = true;
    param.pegado.nUltimaCol = 2;
    param.borrado.forma = TBorradoGrid::QuitarFilas;
    param.borrado.sConfirmacion = Tr("Se van a eliminar las referencias") + QStringLiteral("\r\n") + Tr("¿Desea continuar?");
    // Each helper button belongs to one column: the reference picker to 1, the calculator to 2.
    param.fnAlAbrir = [this](int c, int) {
        btnReferencia->setEnabled(c == 1);
        btnCalculadora->setEnabled(c == 2);
        return true;
    };
    param.fnAlGuardar = [this](int, int) {
        btnReferencia->setEnabled(false);
        btnCalculadora->setEnabled(false);
    };
    gridSaltarSi->SetFixedRows(1);
    gridSaltarSi->SetFixedCols(1);
    gridSaltarSi->SetColCount(nIdiomas + 1);
    gridSaltarSi->SetRowCount(2);
    // The header cell of a hidden column holds its language number. Cargar and Escribir read it
    // back with toInt() to know which language the column carries, so these cells must not be
    // given a title.
    for (int i = 0; i < ilIdiomas.size(); ++i) gridSaltarSi->SetCells(3 + i, 0, QString::number(ilIdiomas[i]));
    for (int c = 3; c < gridSaltarSi->ColCount(); ++c) gridSaltarSi->setColumnHidden(c, true);
    gridSaltarSi->SetColWidths(0, 30);
    gridSaltarSi->SetColWidths(1, 330);
    gridSaltarSi->SetColWidths(2, 300);
    gridSaltarSi->SetSeleccionFilas(true);
    gridSaltarSi->SetMoverFilas(true);
    edicion->AnadirGrid(gridSaltarSi, param, this);
    // Dragging a row carries its old number in column 0 along, so the numbers are written again
    // after each move.
    connect(gridSaltarSi, &TAdvStringGrid::FilaMovida, this, &TFormRefs::Renumerar);

    connect(btnBorrar, &QPushButton::clicked, this, &TFormRefs::Borrar);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormRefs::Copiar);
    connect(btnPegar, &QPushButton::clicked, this, &TFormRefs::Pegar);
    connect(btnCalculadora, &QPushButton::clicked, this, &TFormRefs::Calculadora);
    connect(btnReferencia, &QPushButton::clicked, this, &TFormRefs::Referencia);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10132); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [] { MostrarAyuda(10132); });
    connect(btnAceptar, &QPushButton::clicked, this, &TFormRefs::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormRefs::showEvent(QShowEvent* e)
{
    gridSaltarSi->SetCells(1, 0, Tr("Referencia"));
    gridSaltarSi->SetCells(2, 0, Tr("Condición"));
    QDialog::showEvent(e);
}

// Can be called again on a filled grid, as every row under the header is cleared first. Three
// references give 5 rows: the header, rows 1 to 3 and the blank row 4.
void TFormRefs::Cargar(const TListaPropia<TTXTRefer>& l)
{
    gridSaltarSi->BeginUpdate();
    gridSaltarSi->SetRowCount(l.Count() + 2);
    for (int r = 1; r < gridSaltarSi->RowCount(); ++r) gridSaltarSi->Celdas().LimpiarFila(r);
    for (int i = 0; i < l.Count(); ++i) {
        const TTXTRefer& x = *l[i];
        const int r = i + 1;
        gridSaltarSi->SetCells(0, r, QString::number(r));
        gridSaltarSi->SetCells(2, r, CondDeEs(x.Condicion));
        // With no per-language entries the single Referencia is shown and the hidden cells stay
        // blank. Otherwise column 1 takes the editing language and each hidden column the language
        // named in its header.
        if (x.ilRefer.IsEmpty()) {
            gridSaltarSi->SetCells(1, r, x.Referencia);
        } else {
            gridSaltarSi->SetCells(1, r, x.RetornaRefer(gEdicion.nIdiomaEdicion));
            for (int c = 3; c <= nIdiomas; ++c)
                gridSaltarSi->SetCells(c, r, x.RetornaRefer(gridSaltarSi->Cells(c, 0).toInt()));
        }
    }
    gridSaltarSi->EndUpdate();
    gridSaltarSi->SetCelda(1, 1);
}

QLineEdit* TFormRefs::EditorTexto() const { return edicion->EditTexto(gridSaltarSi); }

void TFormRefs::AbrirEn(int c, int r)
{
    // AbrirEditor is given only the grid, so the cell to edit has to be made current first.
    gridSaltarSi->SetCelda(c, r);
    gridSaltarSi->setFocus();
    edicion->AbrirEditor(gridSaltarSi);
}

void TFormRefs::PonerTextoEditor(const QString& s)
{
    QLineEdit* e = EditorTexto();
    if (!e) return;
    // Text set from code is never cut to the typing limit.
    if (e->maxLength() < s.size()) e->setMaxLength(int(s.size()));
    e->setText(s);
    e->setCursorPosition(int(s.size()));
    e->setFocus();
}

void TFormRefs::Renumerar()
{
    for (int r = 1; r <= NumFilas(); ++r) gridSaltarSi->SetCells(0, r, QString::number(r));
    // The blank last row carries no number; this clears one that a moved row may have left there.
    gridSaltarSi->SetCells(0, gridSaltarSi->RowCount() - 1, QString());
}

void TFormRefs::Copiar()
{
    // Closing the editor first puts the text still being typed into its cell, so that it is copied
    // too.
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    edicion->Copiar(gridSaltarSi);
}

void TFormRefs::Pegar()
{
    QString sTexto = TMisc::LeerTextoPort();
    if (sTexto.isEmpty()) return;
    // A lone LF from other programs ends a line like CR.
    sTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    // Must come after the "\r\n" replacement. In the other order "a\r\nb" would turn into "a\r\rb"
    // and paste an empty line in between.
    sTexto.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    // Pasting starts at row 1 at the earliest, which keeps the header and its language numbers
    // intact.
    const int nFila = std::max(1, gridSaltarSi->Row());
    gridSaltarSi->BeginUpdate();
    const TCeldaGrid nueva = PegarGrid(gridSaltarSi->Celdas(), param, sTexto, nFila);
    gridSaltarSi->EndUpdate();
    // The column is capped at 2 so that the selection does not land in a hidden column.
    gridSaltarSi->SetCelda(std::min(nueva.nCol, 2), nueva.nFila);
}

void TFormRefs::Borrar()
{
    edicion->Eliminar(gridSaltarSi);
    Renumerar();
}

// The map carries the text both ways: the dialog receives sTexEdi and leaves its result under the
// same key. On cancel the editor is not touched. Referencia works alike with sRef.
void TFormRefs::Calculadora()
{
    QLineEdit* e = EditorTexto();
    if (!e || !edicion->EditorAbierto()) return;
    QVariantMap p{{QStringLiteral("sTexEdi"), e->text()}};
    if (AbrirDialogo(QStringLiteral("TformCalLog"), this, p) == QDialog::Accepted)
        PonerTextoEditor(p.value(QStringLiteral("sTexEdi")).toString());
}

void TFormRefs::Referencia()
{
    QLineEdit* e = EditorTexto();
    if (!e || !edicion->EditorAbierto()) return;
    QVariantMap p{{QStringLiteral("sRef"), e->text()}, {QStringLiteral("nNumVar"), -1}};
    if (AbrirDialogo(QStringLiteral("TFormSelRef"), this, p) == QDialog::Accepted)
        PonerTextoEditor(p.value(QStringLiteral("sRef")).toString());
}

// Stops at the first error, warns and opens the editor on the offending cell. Within a row the
// condition is checked before the expression. Rows already passed keep their rewritten text even
// if a later one fails.
bool TFormRefs::Comprobar()
{
    if (edicion->EditorAbierto()) edicion->SalirEditor();
    for (int r = 1; r <= NumFilas(); ++r) {
        const QString sCond = gridSaltarSi->Cells(2, r);
        // An empty condition is accepted, and a macro identifier is neither evaluated nor
        // rewritten.
        if (!sCond.isEmpty() && !EsIdentificadorMacro(sCond)) {
            bool fResul = false;
            // The evaluation serves only as a syntax check: fResul is not used, so a condition
            // that gives false is as valid as one that gives true.
            if (!EvaluaCondicion(CondAEs(sCond), fResul)) {
                MostrarMensajeAviso(Tr("La condición de referencia no es correcta"), sTitMiss);
                AbrirEn(2, r);
                return false;
            }
            gridSaltarSi->SetCells(2, r, MayusculasFueraDeComillas(sCond));
        }
        QString sRef = gridSaltarSi->Cells(1, r);
        // The expression is mandatory, so a blank row left between two references also blocks OK;
        // only the last row of the grid is exempt.
        if (sRef.isEmpty()) {
            MostrarMensajeAviso(Tr("No es una referencia válida"), sTitMiss);
            AbrirEn(1, r);
            return false;
        }
        QStringList slErrores;
        ValidaExpresion(sRef, nullptr, QString(), slErrores);
        if (!slErrores.isEmpty()) {
            MostrarMensajeAviso(slErrores.first(), sTitMiss);
            AbrirEn(1, r);
            return false;
        }
        // ValidaExpresion works on sRef itself, and the text it leaves there is what the cell
        // keeps.
        gridSaltarSi->SetCells(1, r, sRef);
    }
    return true;
}

void TFormRefs::btnAceptarClick()
{
    if (Comprobar()) accept();
}

// Expects rows that have passed Comprobar. The study is marked as modified on each OK, even if no
// cell was changed.
void TFormRefs::Escribir(TListaPropia<TTXTRefer>& l)
{
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    l.Clear();
    for (int r = 1; r <= NumFilas(); ++r) {
        auto x = std::make_unique<TTXTRefer>();
        x->GuardaRefer(gEdicion.nIdiomaEdicion, gridSaltarSi->Cells(1, r));
        x->Condicion = CondAEs(gridSaltarSi->Cells(2, r));
        // The other languages are stored only if the entry has per-language expressions after the
        // editing language was saved; this mirrors the test on ilRefer in Cargar.
        if (!x->ilRefer.IsEmpty())
            for (int c = 3; c <= nIdiomas; ++c) x->GuardaRefer(gridSaltarSi->Cells(c, 0).toInt(), gridSaltarSi->Cells(c, r));
        l.Add(std::move(x));
    }
}

int TFormRefs::Create(QWidget* formPadre, TTexto* Text, TTablaitems* TabItems, TVariableQue* Vari, const QString& Tipo,
                      TSubTablaitems* SubTab, TModulos* Modu, TEntidad* Enti)
{
    // The list is held by pointer while the dialog runs, so its owner must outlive the modal loop.
    // Cancelling leaves it as it was, because Cargar only copies from it.
    TListaPropia<TTXTRefer>* l = ListaPropietario(Text, TabItems, Vari, Tipo, SubTab, Modu, Enti);
    if (!l) return QDialog::Rejected;
    TFormRefs f(formPadre);
    f.Cargar(*l);
    const int r = EjecutarModal(f);
    if (r == QDialog::Accepted) f.Escribir(*l);
    return r;
}
