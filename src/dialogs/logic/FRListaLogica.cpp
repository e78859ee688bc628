/*
 * Builds the dialog frame shared by the list editors and runs the editing of its one grid. A
 * derived editor sets its title, calls PrepararGrid and then CargarFilas; the buttons then act on
 * the grid through edicion and the settings kept in param. Helper dialogs change the open text
 * box, and that text reaches its cell when the editor closes, so GuardarEdit comes before code
 * that reads cells. OK checks the rows and accepts; storing them is left to the derived class.
 * Conditions appear in the interface language and are evaluated in Spanish.
 */
#include "dialogs/logic/FRListaLogica.h"

// Before the translation function: the compiler names a type Tr.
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

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

// ilVar wins whenever its key is present, even with an empty list; ilNumeros is read when that key
// is missing, and nNum when neither gives a valid value. So {nNum: 7} yields ilVars = [7], while
// {ilVar: [], nNum: 7} yields an empty list. A missing Entidad gives a null pointer.
TPropietariosLogica TPropietariosLogica::DeParametros(const QVariantMap& p)
{
    TPropietariosLogica o;
    const QVariant vLista = p.contains(QStringLiteral("ilVar")) ? p.value(QStringLiteral("ilVar"))
                                                                 : p.value(QStringLiteral("ilNumeros"));
    for (const QVariant& v : vLista.toList()) o.ilVars.append(v.toInt());
    // One owner by its number alone.
    if (!vLista.isValid() && p.contains(QStringLiteral("nNum"))) o.ilVars.append(p.value(QStringLiteral("nNum")).toInt());
    o.sTipo = p.contains(QStringLiteral("Tipo")) ? p.value(QStringLiteral("Tipo")).toString()
                                                 : p.value(QStringLiteral("sTipo")).toString();
    o.Entidad = static_cast<TEntidad*>(p.value(QStringLiteral("Entidad")).value<void*>());
    return o;
}

QString CondicionAEs(const QString& s) { return TraducirOperadores(s, IdiomaInterfazApp(), QStringLiteral("es")); }
QString CondicionDeEs(const QString& s) { return TraducirOperadores(s, QStringLiteral("es"), IdiomaInterfazApp()); }

TFormListaLogica::TFormListaLogica(QWidget* formPadre, const QString& sNombreForm) : QDialog(formPadre)
{
    setObjectName(sNombreForm);
    PonerFondoDialogo(this);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint);
    resize(760, 420);

    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btnEliminar = BotonDialogo(this, "btnEliminar", Tr("Eliminar"));
    btnCopiar = BotonDialogo(this, "btnCopiar", Tr("Copiar"));
    btnPegar = BotonDialogo(this, "btnPegar", Tr("Pegar"));
    btnCalculadora = BotonDialogo(this, "btnCalculadora", Tr("Calculadora"));
    btnAyuda = BotonDialogo(this, "btnAyuda", Tr("Ayuda"));
    AnadeBotonesSinFoco(barra, {btnEliminar, btnCopiar, btnPegar, btnCalculadora, btnAyuda});
    barra->addStretch();
    raiz->addLayout(barra);
    // No cell is being edited yet; the hooks set in PrepararGrid turn this on and off with the
    // editor.
    btnCalculadora->setEnabled(false);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* caja = new QVBoxLayout(GroupBox1);
    grid = new TAdvStringGrid(GroupBox1);
    grid->setObjectName(QStringLiteral("grid"));
    caja->addWidget(grid);
    lblAyuda = new QLabel(GroupBox1);
    lblAyuda->setObjectName(QStringLiteral("lblAyuda"));
    lblAyuda->setWordWrap(true);
    caja->addWidget(lblAyuda);
    raiz->addWidget(GroupBox1, 1);

    raiz->addLayout(FilaAceptarCancelar(this, btnAceptar, btnCancelar));

    btnCorreo = BotonDeCelda(this, "btnCorreo", QStringLiteral("@"), Tr("Gestión de correo"), 22);
    connect(btnCorreo, &QPushButton::clicked, this, &TFormListaLogica::btnCorreoClick);

    edicion = new TEdicionGrid(this);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormListaLogica::Eliminar);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormListaLogica::Copiar);
    connect(btnPegar, &QPushButton::clicked, this, &TFormListaLogica::Pegar);
    connect(btnCalculadora, &QPushButton::clicked, this, &TFormListaLogica::Calculadora);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormListaLogica::btnAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormListaLogica::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &TFormListaLogica::btnAyudaClick);
}

TFormListaLogica::~TFormListaLogica() = default;

// Column 0 holds the row number, 1 to nVisibles the headers, and the hidden ones follow: two
// headers and nOcultas 1 make 4 columns, with column 3 hidden. sTitMiss must be set before the
// call, since it is copied into the delete settings. The hooks in p must be complete too, because
// p is copied and the copy is wrapped.
void TFormListaLogica::PrepararGrid(const QStringList& cabeceras, int nOcultas, const TParamGrid& p)
{
    nVisibles = int(cabeceras.size());
    param = p;
    param.nUltimaColMovil = nVisibles;
    param.copia.columnas.clear();
    for (int c = 1; c <= nVisibles; ++c) param.copia.columnas.push_back(c);
    param.pegado.nUltimaCol = nVisibles;
    param.borrado.forma = TBorradoGrid::QuitarFilas;
    param.borrado.sTitulo = sTitMiss;
    // Ctrl+C and Ctrl+V run this frame's Copy and Paste, with the dialog's cuts.
    const bool fAtajos = param.fAtajos;
    param.fAtajos = false;
    // The calculator serves the condition column only.
    auto fnAbrir = param.fnAlAbrir;
    // The editor's own hook runs first and can refuse the cell, which leaves the calculator button
    // as it was. nColCondicion is read at each opening, not fixed here.
    param.fnAlAbrir = [this, fnAbrir](int c, int r) {
        if (fnAbrir && !fnAbrir(c, r)) return false;
        btnCalculadora->setEnabled(c == nColCondicion);
        return true;
    };
    auto fnGuardar = param.fnAlGuardar;
    param.fnAlGuardar = [this, fnGuardar](int c, int r) {
        btnCalculadora->setEnabled(false);
        if (fnGuardar) fnGuardar(c, r);
    };

    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    grid->SetColCount(1 + nVisibles + nOcultas);
    grid->SetRowCount(2);
    for (int c = 0; c < nVisibles; ++c) grid->SetCells(c + 1, 0, cabeceras[c]);
    for (int c = nVisibles + 1; c < grid->ColCount(); ++c) grid->setColumnHidden(c, true);
    grid->SetColWidths(0, 30);
    grid->SetMoverFilas(true);
    grid->SetSeleccionFilas(true);
    // A dragged row keeps its hidden cells and its number; only a delete numbers the rows again.
    edicion->AnadirGrid(grid, param, this);
    if (fAtajos) {
        connect(grid, &TAdvStringGrid::CopiarPedido, this, &TFormListaLogica::Copiar);
        connect(grid, &TAdvStringGrid::PegarPedido, this, &TFormListaLogica::Pegar);
    }
}

// A header row and a new row are added to the entries: 3 entries give RowCount 5, with data in
// rows 1 to 3 and row 4 blank. An empty list still gives 2 rows, so the final move to row 1 has a
// row to go to.
void TFormListaLogica::CargarFilas(const QList<QStringList>& filas)
{
    grid->BeginUpdate();
    grid->SetRowCount(int(filas.size()) + 2);
    // Cells are blanked first, hidden ones included, so an earlier load leaves nothing behind
    // where a record is short.
    for (int r = 1; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, r, QString());
    for (int i = 0; i < filas.size(); ++i) {
        const int r = i + 1;
        grid->SetCells(0, r, QString::number(r));
        for (int c = 0; c < filas[i].size() && c + 1 < grid->ColCount(); ++c) grid->SetCells(c + 1, r, filas[i][c]);
    }
    grid->EndUpdate();
    grid->SetCelda(1, 1);
}

QLineEdit* TFormListaLogica::EditorTexto() const { return edicion->EditTexto(grid); }

void TFormListaLogica::GuardarEdit()
{
    if (edicion->EditorAbierto()) edicion->SalirEditor();
}

void TFormListaLogica::Eliminar()
{
    const TRectGrid sel = grid->Selection();
    // Bottom is limited to the last entry row, so the new row is not offered to PuedeEliminar.
    // With 3 entries and just the new row selected, Top is 4 and Bottom 3, an empty range that
    // overrides must accept.
    if (!PuedeEliminar(sel.Top, std::min(sel.Bottom, grid->RowCount() - 2))) return;
    edicion->Eliminar(grid);
}

void TFormListaLogica::Copiar() { edicion->Copiar(grid); }

// Pastes from the current row, or from row 1 if the header is current. The clipboard is tested
// before the editor is closed, so an empty one leaves the edit in progress untouched.
void TFormListaLogica::Pegar()
{
    const QString sTexto = FilasConCR(TMisc::LeerTextoPort());
    if (sTexto.isEmpty()) return;
    GuardarEdit();
    const int nFila = std::max(1, grid->Row());
    grid->BeginUpdate();
    const TCeldaGrid nueva = PegarGrid(grid->Celdas(), param, sTexto, nFila);
    // The limits are applied after the paste, from its first row to the row of the cell PegarGrid
    // returns, held within the grid. With a limit of 10, a 14-character field keeps its first 10.
    for (const auto& [nCol, nMax] : cortesPegado)
        for (int r = nFila; r <= std::min(nueva.nFila, grid->RowCount() - 1); ++r)
            if (grid->Cells(nCol, r).size() > nMax) grid->SetCells(nCol, r, grid->Cells(nCol, r).left(nMax));
    grid->EndUpdate();
    grid->SetCelda(nueva.nCol, nueva.nFila);
}

// Chains onto the fnAvanza already in p, whose answer is kept; with none the answer is false. Call
// it before p goes to PrepararGrid, which copies it.
void TFormListaLogica::UsarCorreo(TParamGrid& p, int nCol, std::function<bool(int r)> fCorreo)
{
    // Runs before the editor is laid out: the button goes with the cell only on e-mail rows.
    auto fnAvanza = p.fnAvanza;
    p.fnAvanza = [this, nCol, fCorreo, fnAvanza](int c, int r) {
        // The live settings are looked up through edicion when the hook runs, because p is a
        // reference whose object may be gone by then.
        if (c == nCol)
            if (TParamGrid* pg = edicion->Param(grid)) pg->editores[nCol].pCompanero = fCorreo(r) ? btnCorreo : nullptr;
        return fnAvanza ? fnAvanza(c, r) : false;
    };
}

void TFormListaLogica::btnCorreoClick() { EditarConDialogo(QStringLiteral("TFormGesCorreo"), QStringLiteral("sTexto")); }

void TFormListaLogica::PonerTextoEditor(QLineEdit* e, const QString& s) { PonTextoEnEditor(e, s); }

void TFormListaLogica::Calculadora() { EditarConDialogo(QStringLiteral("TformCalLog"), QStringLiteral("sTexEdi")); }

// The dialog reads and answers through the same map entry, so sClave must be the key that sClase
// uses. The answer goes into the open box, not the cell; any result but Accepted leaves the text
// alone. Focus returns to the box either way.
void TFormListaLogica::EditarConDialogo(const QString& sClase, const QString& sClave)
{
    QLineEdit* e = EditorTexto();
    if (!e || !edicion->EditorAbierto()) return;
    QVariantMap p{{sClave, e->text()}};
    if (AbrirDialogo(sClase, this, p) == QDialog::Accepted) PonerTextoEditor(e, p.value(sClave).toString());
    e->setFocus();
}

// SetCelda has to come first, because AbrirEditor takes no cell and works on the grid's current
// one.
void TFormListaLogica::AbrirEn(int c, int r)
{
    grid->SetCelda(c, r);
    grid->setFocus();
    edicion->AbrirEditor(grid);
}

bool TFormListaLogica::Comprobar()
{
    GuardarEdit();
    // Stops at the first row refused, so later rows wait for the next OK. The new row is outside
    // the range, and a list without entries passes.
    for (int r = 1; r <= NumFilas(); ++r)
        if (!ComprobarFila(r)) return false;
    return true;
}

void TFormListaLogica::btnAceptarClick()
{
    if (Comprobar()) accept();
}

void TFormListaLogica::btnAyudaClick() { MostrarAyuda(nAyuda); }

bool TFormListaLogica::CondicionDeFilaCorrecta(int r, int cCond, int cAbrir)
{
    const QString sCond = grid->Cells(cCond, r);
    if (!sCond.isEmpty() && !EsIdentificadorMacro(sCond)) {
        bool fResul = false;
        // The return value tells whether the text can be evaluated, and the outcome in fResul is
        // discarded. The cell keeps the interface language; the Spanish text is made just for this
        // test.
        if (!EvaluaCondicion(CondicionAEs(sCond), fResul)) {
            MostrarMensajeAviso(Tr("Definición de condición incorrecta"), windowTitle());
            AbrirEn(cAbrir, r);
            return false;
        }
    }
    grid->SetCells(cCond, r, MayusculasFueraDeComillas(sCond));
    return true;
}

bool TFormListaLogica::ValorAritmeticoCorrecto(const QString& sValor)
{
    double d = 0;
    // The value is tested as a whole assignment: 3+4 becomes RESULT:=3+4; and the number left in d
    // is not used.
    if (EvaluaExpAri(QStringLiteral("RESULT:=") + sValor + u';', d)) return true;
    MostrarMensajeAviso(Tr("La expresión aritmética no es correcta"), Tr("Expresión aritmética"));
    return false;
}

void TFormListaLogica::EditarValorAbierto(bool fAri, int nVar)
{
    QLineEdit* e = EditorTexto();
    if (!e || !edicion->EditorAbierto()) return;
    if (fAri) {
        // The two helpers use different keys: sTexEdi and nNumVarDes here, sRef and nNumVar for
        // the reference picker.
        QVariantMap p{{QStringLiteral("nNumVarDes"), nVar}, {QStringLiteral("sTexEdi"), e->text()}};
        if (AbrirDialogo(QStringLiteral("TformCalAri"), this, p) == QDialog::Accepted)
            PonerTextoEditor(e, p.value(QStringLiteral("sTexEdi")).toString());
    } else {
        QVariantMap p{{QStringLiteral("sRef"), e->text()}, {QStringLiteral("nNumVar"), nVar}};
        if (AbrirDialogo(QStringLiteral("TFormSelRef"), this, p) == QDialog::Accepted)
            PonerTextoEditor(e, p.value(QStringLiteral("sRef")).toString());
    }
    e->setFocus();
}
