/*
 * Lets the user define the random choice of an individual in the current study, and builds,
 * replaces or removes the questions and fields that carry it out. Mostrar has to run first:
 * besides filling the controls, it copies what a rebuild destroys, namely the generators, the code
 * texts and the texts in the other languages. Accepting runs two checks that change nothing in the
 * study, deletes the old structure, stores the settings in nSelIndividuo, has
 * GeneraSelectorIndividuo build the new one and puts the copies back by field name. Pages,
 * questions and the fields of a question count from 1 here; registry fields and codes count from
 * 0.
 */
#include "dialogs/fields/FRSelIndividuo.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/AlmacenCuotas.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/SelectorIndividuo.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TExpComp.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TSelIndividuos.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Prefix of the generated fields. Mostrar uses it to find the ones to remember and
// NombresGenerables to foresee the new names, so it has to agree with what the generator creates.
const QString sSind = QStringLiteral("SIND_");
constexpr int nColValor = 4;   // the code's value, beyond the shown columns

// Language whose texts the boxes show and save; the other languages travel through the slText
// lists instead.
int Idioma() { return gEdicion.nIdiomaEdicion; }

// Stored texts mark a line break with a br tag; this gives CR LF, which PonMemo then turns into
// the bare LF of the memo.
QString DeHtml(QString s) { return s.replace(QLatin1String("<br>"), QLatin1String("\r\n")); }

// Inverse of DeHtml, accepting both kinds of line break.
QString AHtml(QString s)
{
    // The pair has to go first: replacing the lone LF before it would turn CR LF into a stray CR
    // followed by the tag.
    s.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    return s.replace(u'\n', QLatin1String("<br>"));
}

// The widget separates lines with LF; the result uses CR LF, the form AHtml and the html editor
// receive.
QString TextoMemo(const QPlainTextEdit* m)
{
    QString s = m->toPlainText();
    return s.replace(u'\n', QLatin1String("\r\n"));
}

void PonMemo(QPlainTextEdit* m, const QString& s)
{
    QString t = s;
    m->setPlainText(t.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

QLineEdit* Caja(const char* s, QWidget* p, bool fSoloLectura = false)
{
    auto* e = new QLineEdit(p);
    e->setObjectName(QLatin1String(s));
    e->setReadOnly(fSoloLectura);
    return e;
}

// Without autoDefault, pressing Enter in one of the line edits does not click a button of the
// dialog.
QPushButton* Boton(const QString& c, const char* s, QWidget* p)
{
    auto* b = new QPushButton(c, p);
    b->setObjectName(QLatin1String(s));
    b->setAutoDefault(false);
    return b;
}

QCheckBox* Casilla(const QString& c, const char* s, QWidget* p)
{
    auto* b = new QCheckBox(c, p);
    b->setObjectName(QLatin1String(s));
    return b;
}

// The name takes its number from the labels already under p. The new one is counted too, being a
// child by then, so the first label of a group box is Lab1. Numbers restart in another group box,
// so a name identifies a label only together with its parent.
QLabel* Etiqueta(const QString& c, QWidget* p)
{
    auto* l = new QLabel(c, p);
    l->setObjectName(QStringLiteral("Lab") + QString::number(p->findChildren<QLabel*>().size()));
    return l;
}

// Copies the texts of a code, keyed by language, so that they outlive the code itself.
// PonTextosCodigo writes them into the code that takes its place.
QMap<int, QString> TextosCodigo(const TCodigoQue& c)
{
    QMap<int, QString> m;
    for (const auto& t : c.ilTxtCods) m.insert(t->nIdioma, t->sNomCod);
    return m;
}

// Touches just the languages present in m; a text the new code has in another language stays as it
// was generated.
void PonTextosCodigo(TCodigoQue& c, const QMap<int, QString>& m)
{
    for (auto it = m.begin(); it != m.end(); ++it) c.GuardaCodigo(it.key(), it.value());
}

// Finds a field by name. The result may be null, for instance when a field was not generated
// again, so callers test it before use.
TVariableQue* Campo(const QString& s) { return DameVariable(BuscaVariable(s)); }

// A coloured ball per answer type, as the field pickers draw them.
QIcon IconoTipo(int nTipo)
{
    static const QColor colores[] = {Qt::gray,     QColor(0, 120, 215), QColor(0, 160, 80), QColor(230, 120, 0),
                                     Qt::darkCyan, QColor(160, 0, 160), Qt::darkYellow,     Qt::darkRed};
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Types outside the table take the colour at its nearest end: -1 is drawn grey like 0, and 9
    // dark red like 7.
    g.setBrush(colores[std::clamp(nTipo, 0, 7)]);
    g.setPen(Qt::NoPen);
    g.drawEllipse(1, 1, 12, 12);
    return QIcon(p);
}

// Questions of the selector blocks.
bool EsBloqueSelector(const TPregunta* q) { return q && (q->Bloque == 2 || q->Bloque == 3); }

}   // namespace

// Builds the controls and connections without reading the study; Mostrar loads the data. Boxes
// that hold a field or a style name are read-only, so their contents come from the list or the
// style dialog and not from typing.
TFormSelIndividuo::TFormSelIndividuo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSelIndividuo"));
    setWindowTitle(Tr("Selección aleatoria del individuo"));
    PonerFondoDialogo(this);
    auto* raiz = new QHBoxLayout(this);
    auto* izq = new QVBoxLayout;
    // Builds one text block: memo, html button, style box and style button. The pointers are taken
    // by reference because the lambda assigns the members themselves, which the connections
    // further down rely on.
    auto memo = [&](const QString& sTitulo, QPlainTextEdit*& m, const char* sm, QPushButton*& html, const char* sh,
                    QLineEdit*& clase, const char* sc, QPushButton*& b, const char* sb) {
        auto* g = new QGroupBox(sTitulo, this);
        auto* l = new QGridLayout(g);
        m = new QPlainTextEdit(g);
        m->setObjectName(QLatin1String(sm));
        m->setMaximumHeight(70);
        l->addWidget(m, 0, 0, 1, 4);
        html = Boton(Tr("Editor html"), sh, g);
        l->addWidget(html, 1, 0);
        l->addWidget(Etiqueta(Tr("Estilo:"), g), 1, 1);
        clase = Caja(sc, g, true);
        l->addWidget(clase, 1, 2);
        b = Boton(QStringLiteral("..."), sb, g);
        l->addWidget(b, 1, 3);
        izq->addWidget(g);
        // Cuts the text to 2000 characters. setPlainText emits textChanged again from inside the
        // handler, but that second pass finds exactly 2000 and does nothing, so the recursion ends
        // there.
        connect(m, &QPlainTextEdit::textChanged, m, [m] {
            if (m->toPlainText().size() > 2000) m->setPlainText(m->toPlainText().left(2000));
        });
    };
    memo(Tr("Texto pregunta"), MemoPreg, "MemoPreg", btnHtmlPreg, "btnHtmlPreg", EdtClasePre, "EdtClasePre", btnClasePre,
         "btnClasePre");
    memo(Tr("Texto selección"), MemoSel, "MemoSel", btnHtmlSel, "btnHtmlSel", EdtClaseSel, "EdtClaseSel", btnClaseSel,
         "btnClaseSel");
    memo(Tr("Texto elemento seleccionado"), MemoSel0, "MemoSel0", btnHtmlSel0, "btnHtmlSel0", EdtClaseSel0,
         "EdtClaseSel0", btnClaseSel0, "btnClaseSel0");

    auto* gv = new QGroupBox(Tr("Selección de variables"), this);
    auto* lv = new QGridLayout(gv);
    ListaVars = new QListWidget(gv);
    ListaVars->setObjectName(QStringLiteral("ListaVars"));
    lv->addWidget(ListaVars, 0, 0, 7, 1);
    // One field row takes two grid rows, the button with the field name and below it the header
    // text, which is why the calls pass 0, 2 and 4.
    auto fila = [&](int r, const QString& sCaption, QPushButton*& b, const char* sb, QLineEdit*& e, const char* se,
                    QLineEdit*& t, const char* st) {
        b = Boton(sCaption, sb, gv);
        e = Caja(se, gv, true);
        e->setMinimumWidth(140);
        lv->addWidget(b, r, 1);
        lv->addWidget(e, r, 2);
        lv->addWidget(Etiqueta(Tr("Texto a mostrar"), gv), r + 1, 1);
        t = Caja(st, gv);
        t->setMinimumWidth(140);
        lv->addWidget(t, r + 1, 2);
    };
    fila(0, Tr("Variable SEXO"), btnSexo, "btnSexo", EdtSexo, "EdtSexo", EdtTxtSexo, "EdtTxtSexo");
    fila(2, Tr("Variable Edad"), btnEdad, "btnEdad", EdtEdad, "EdtEdad", EdtTxtEdad, "EdtTxtEdad");
    fila(4, Tr("Otra variable"), btnOtra, "btnOtra", EdtOtra, "EdtOtra", EdtTxtOtra, "EdtTxtOtra");
    btnQuitarOtra = Boton(Tr("Eliminar"), "btnQuitarOtra", gv);   // no action, as the form has it
    lv->addWidget(btnQuitarOtra, 4, 3);
    lv->addWidget(Etiqueta(Tr("Estilo:"), gv), 6, 1);
    EdtClaseCab = Caja("EdtClaseCab", gv, true);
    EdtClaseCab->setMinimumWidth(140);
    lv->addWidget(EdtClaseCab, 6, 2);
    btnClaseCab = Boton(QStringLiteral("..."), "btnClaseCab", gv);
    lv->addWidget(btnClaseCab, 6, 3);
    lv->addWidget(Etiqueta(Tr("Color interlineado"), gv), 7, 1);
    btnColor = Boton(QString(), "btnColor", gv);
    btnColor->setFixedSize(40, 20);
    lv->addWidget(btnColor, 7, 2);
    izq->addWidget(gv);
    raiz->addLayout(izq);

    auto* der = new QVBoxLayout;
    PanelDefinicion = new QGroupBox(Tr("Definición"), this);
    PanelDefinicion->setObjectName(QStringLiteral("PanelDefinicion"));
    auto* ld = new QVBoxLayout(PanelDefinicion);
    grid = new TAdvStringGrid(PanelDefinicion);
    grid->setObjectName(QStringLiteral("grid"));
    grid->SetColCount(4);
    grid->SetRowCount(2);
    // The number and the code text are fixed; the start and end of the range, columns 2 and 3, are
    // the ones the user edits.
    grid->SetFixedCols(2);
    grid->SetFixedRows(1);
    grid->SetColWidths(0, 30);
    grid->SetColWidths(1, 160);
    grid->SetColWidths(2, 90);
    grid->SetColWidths(3, 90);
    grid->setMinimumWidth(400);
    ld->addWidget(grid);
    // There are no ranges to define until an age field is known; LlenarRangos shows the panel.
    PanelDefinicion->hide();
    der->addWidget(PanelDefinicion);
    auto* lf = new QGridLayout;
    lf->addWidget(Etiqueta(Tr("Nº de individuos a recoger"), this), 0, 0);
    EdtIndividuos = Caja("EdtIndividuos", this);
    // Takes at most two digits, so 99 is the highest count. An empty box passes here and is
    // refused by ComprobarDatos.
    EdtIndividuos->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), this));
    lf->addWidget(EdtIndividuos, 0, 1);
    ChkValDefSexo = Casilla(Tr("Asignar valor por defecto a la variable SEXO"), "ChkValDefSexo", this);
    ChkValDefEdad = Casilla(Tr("Asignar valor por defecto a la variable EDAD"), "ChkValDefEdad", this);
    ChkValDefOtra = Casilla(Tr("Asignar valor por defecto a la variable OTRA"), "ChkValDefOtra", this);
    // Appears when a third field is chosen, through the textChanged connection of EdtOtra, which
    // also reacts when Mostrar fills that box.
    ChkValDefOtra->hide();
    lf->addWidget(ChkValDefSexo, 1, 0, 1, 2);
    lf->addWidget(ChkValDefEdad, 2, 0, 1, 2);
    lf->addWidget(ChkValDefOtra, 3, 0, 1, 2);
    auto* gs = new QGroupBox(Tr("Variable de selección"), this);
    auto* ls = new QVBoxLayout(gs);
    ChkAsig = Casilla(Tr("Asignar valor por defecto a la variable de selección"), "ChkAsig", gs);
    ChkOculta = Casilla(Tr("Oculta"), "ChkOculta", gs);
    ChkHabil = Casilla(Tr("Habil"), "ChkHabil", gs);
    // Starts checked because ComprobarDatos refuses an unchecked Habil while ChkAsig is off, as it
    // is at the start.
    ChkHabil->setChecked(true);
    ls->addWidget(ChkAsig);
    ls->addWidget(ChkOculta);
    ls->addWidget(ChkHabil);
    lf->addWidget(gs, 4, 0, 1, 2);
    der->addLayout(lf);
    der->addStretch();
    auto* abajo = new QHBoxLayout;
    btnAyuda = Boton(QStringLiteral("?"), "btnAyuda", this);
    btnEliminar = Boton(Tr("Eliminar"), "btnEliminar", this);
    btnAceptar = Boton(Tr("&Aceptar"), "btnAceptar", this);
    btnCancelar = Boton(Tr("&Cancelar"), "btnCancelar", this);
    abajo->addWidget(btnAyuda);
    abajo->addWidget(btnEliminar);
    abajo->addStretch();
    abajo->addWidget(btnAceptar);
    abajo->addWidget(btnCancelar);
    der->addLayout(abajo);
    raiz->addLayout(der);

    edicion = new TEdicionGrid(this);
    TParamGrid p;
    p.tipo = TTipoGrid::Elementos;
    p.F = 2;
    TEditorColumna ed = TEditorColumna::Texto(512);
    // Age limits are whole numbers; btnAceptarClick reads them with toInt, which would turn other
    // text into 0.
    ed.fSoloDigitos = true;
    p.editores[2] = ed;
    p.editores[3] = ed;
    p.fNumerar = false;
    p.fSalirGuarda = false;
    p.fAtajos = false;
    p.nUltimaColMovil = 3;
    // Saving the end of a range proposes the start of the next, replacing what was there: 24 in
    // column 3 of row 1 puts 25 in column 2 of row 2. The last row has no successor, and an empty
    // or unreadable end proposes nothing.
    p.fnAlGuardar = [this](int c, int r) {
        if (c != 3 || r + 1 >= grid->RowCount() || grid->Cells(3, r).isEmpty()) return;
        bool f = false;
        const int n = grid->Cells(3, r).toInt(&f);
        if (f) grid->SetCells(2, r + 1, QString::number(n + 1));
    };
    edicion->AnadirGrid(grid, p, PanelDefinicion);

    connect(btnSexo, &QPushButton::clicked, this, [this] { ElegirVariable(EdtSexo); });
    connect(btnEdad, &QPushButton::clicked, this, [this] { ElegirVariable(EdtEdad); });
    connect(btnOtra, &QPushButton::clicked, this, [this] { ElegirVariable(EdtOtra); });
    connect(EdtOtra, &QLineEdit::textChanged, this, [this](const QString& s) { ChkValDefOtra->setVisible(!s.isEmpty()); });
    connect(btnHtmlPreg, &QPushButton::clicked, this, [this] { EditorHtml(MemoPreg, true); });
    connect(btnHtmlSel, &QPushButton::clicked, this, [this] { EditorHtml(MemoSel, false); });
    connect(btnHtmlSel0, &QPushButton::clicked, this, [this] { EditorHtml(MemoSel0, false); });
    connect(btnClasePre, &QPushButton::clicked, this, [this] { ElegirEstilo(EdtClasePre); });
    connect(btnClaseSel, &QPushButton::clicked, this, [this] { ElegirEstilo(EdtClaseSel); });
    connect(btnClaseSel0, &QPushButton::clicked, this, [this] { ElegirEstilo(EdtClaseSel0); });
    connect(btnClaseCab, &QPushButton::clicked, this, [this] { ElegirEstilo(EdtClaseCab); });
    // The colour travels in the parameter map under one key, sent as the current value and read
    // back after acceptance. Cancelling leaves both nColor and the button unchanged.
    connect(btnColor, &QPushButton::clicked, this, [this] {
        QVariantMap par{{QStringLiteral("nColor"), nColor}};
        if (AbrirDialogo(QStringLiteral("TColorDialog"), this, par) == QDialog::Accepted)
            PonColor(par.value(QStringLiteral("nColor")).toInt());
    });
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10173); });
    connect(btnAceptar, &QPushButton::clicked, this, &TFormSelIndividuo::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormSelIndividuo::btnEliminarClick);
}

// Keeps nColor, which btnAceptarClick stores, in step with the colour painted on the button. The
// red part is in the lowest byte, then green, then blue: 0xFF8000 gives rgb(0,128,255).
void TFormSelIndividuo::PonColor(int n)
{
    nColor = n;
    btnColor->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3);")
                                .arg(n & 0xFF)
                                .arg((n >> 8) & 0xFF)
                                .arg((n >> 16) & 0xFF));
}

// Loads the study into the form and takes the copies that btnAceptarClick needs later. With no
// study open it leaves the form untouched.
void TFormSelIndividuo::Mostrar()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    const int l = Idioma();
    // 1
    ListaVars->clear();
    // Fields whose nCuotas is -1 are left out of the list, so they cannot be picked here; enLista
    // below also rejects them when they come from stored settings.
    for (int n = 0; n < NumVariables(); ++n)
        if (const TVariableQue* v = DameVariable(n); v && v->nCuotas != -1)
            ListaVars->addItem(new QListWidgetItem(IconoTipo(v->Tipo), v->sNomVar));
    // Compares the whole name without regard to case. A stored field that is no longer offered
    // leaves its box empty, so for sex and age ComprobarDatos asks for a new choice, while the
    // optional third field is simply dropped.
    auto enLista = [this](const QString& s) { return !ListaVars->findItems(s, Qt::MatchFixedString).isEmpty(); };
    const TSelIndividuos* sel = e->nSelIndividuo.get();
    if (!sel) {
        // 2
        for (QCheckBox* c : {ChkValDefSexo, ChkValDefEdad, ChkValDefOtra, ChkAsig, ChkOculta}) c->setChecked(false);
        // No settings stored yet: this state satisfies the last rule of ComprobarDatos, and the
        // styles and the colour come from the study's own defaults.
        ChkHabil->setChecked(true);
        PonMemo(MemoSel0, Tr("Seleccionado") + QStringLiteral(": @1"));
        EdtClasePre->setText(e->ClaseTIPre);
        EdtClaseSel->setText(e->ClaseTIPre);
        EdtClaseCab->setText(e->ClaseTICol);
        PonColor(e->ColorInterlineado);
    } else {
        // 3
        PonMemo(MemoPreg, DeHtml(sel->RetornaTextoPreg(l)));
        PonMemo(MemoSel, DeHtml(sel->RetornaTextoPreg2(l)));
        PonMemo(MemoSel0, DeHtml(sel->RetornaTextoPreg0(l)));
        if (enLista(sel->sSexo)) EdtSexo->setText(sel->sSexo);
        if (enLista(sel->sEdad)) EdtEdad->setText(sel->sEdad);
        if (!sel->sOtra.isEmpty() && enLista(sel->sOtra)) EdtOtra->setText(sel->sOtra);
        EdtTxtSexo->setText(DeHtml(TSelIndividuos::RetornaTextoCabecera(sel->ilTextoSexo, l)));
        EdtTxtEdad->setText(DeHtml(TSelIndividuos::RetornaTextoCabecera(sel->ilTextoEdad, l)));
        if (!sel->sOtra.isEmpty()) EdtTxtOtra->setText(DeHtml(TSelIndividuos::RetornaTextoCabecera(sel->ilTextoOtra, l)));
        EdtClasePre->setText(sel->sClasePre);
        EdtClaseSel->setText(sel->sClaseSel);
        EdtClaseSel0->setText(sel->sClaseSel0);
        EdtClaseCab->setText(sel->sClaseCab);
        ChkValDefSexo->setChecked(sel->fValdefSex);
        ChkValDefEdad->setChecked(sel->fValdefEdad);
        ChkValDefOtra->setChecked(sel->fValdefOtr);
        ChkAsig->setChecked(sel->fAsig);
        ChkOculta->setChecked(sel->fOculta);
        ChkHabil->setChecked(sel->fHabil);
        PonColor(sel->Color);
        // 4
        if (Campo(sel->sEdad)) LlenarRangos(sel->sEdad, sel);
        // Written after the ranges, which are loaded just when the stored age field still exists;
        // the count does not depend on it.
        EdtIndividuos->setText(QString::number(sel->nindividuos));
    }
    // 5
    ilGeneradores.clear();
    // slVarsGenera and ilGeneradores run in parallel: entry i of one belongs to entry i of the
    // other. Accepting deletes the generated fields and creates new ones, so the generator of each
    // is remembered by name and given back to the field of that name, if there is one again.
    slVarsGenera.clear();
    for (int n = 0; n < NumVariables(); ++n)
        if (const TVariableQue* v = DameVariable(n); v && v->sNomVar.startsWith(sSind)) {
            slVarsGenera << v->sNomVar;
            ilGeneradores << v->nGenerador;
        }
    // 6
    ilIdiomas.clear();
    // These three lists run parallel to ilIdiomas and hold the texts of the other languages in
    // stored form, br tags included, because they go back into the study without passing through a
    // memo.
    slText0.clear();
    slText1.clear();
    slText2.clear();
    for (const auto& i : e->ListIdiomas) {
        // The editing language is left out: its texts are in the boxes, and writing back an old
        // copy would undo the user's changes.
        if (i->nIdioma == l) continue;
        ilIdiomas << i->nIdioma;
        // Without stored settings the copies are empty strings, which btnAceptarClick skips, so
        // the lists keep the same length in either case.
        slText0 << (sel ? sel->RetornaTextoPreg0(i->nIdioma) : QString());
        slText1 << (sel ? sel->RetornaTextoPreg(i->nIdioma) : QString());
        slText2 << (sel ? sel->RetornaTextoPreg2(i->nIdioma) : QString());
    }
    // 7
    ilcodigos.clear();
    // One map of texts for a code, in code order. The order matters, since btnAceptarClick puts
    // them back by position.
    if (const TVariableQue* v = Campo(QStringLiteral("SIND_SELECCIONADO2")))
        for (const auto& c : *v->Codigos) ilcodigos << TextosCodigo(*c);
    // Tells a remembered code apart from none at all; CodDummy has meaning just while this is
    // true.
    fCodDummy = false;
    if (const TVariableQue* v = Campo(QStringLiteral("SIND_DUMMY")); v && v->Codigos->Count() > 0) {
        CodDummy = TextosCodigo(*v->Codigos->GetItems(0));
        fCodDummy = true;
    }
}

// Puts one row per code of the age field into the grid. With sel the stored limits are filled in;
// with null, used for a newly picked field, they stay blank, since limits entered before belong to
// the codes of another choice.
void TFormSelIndividuo::LlenarRangos(const QString& sEdad, const TSelIndividuos* sel)
{
    const int n = BuscaVariable(sEdad);
    const TVariableQue* v = DameVariable(n);
    if (!v) return;
    grid->BeginUpdate();
    // The header plus one row per code, and at least one data row: a field with 3 codes gives 4
    // rows, one without codes gives 2. ComprobarDatos skips that blank row.
    grid->SetRowCount(std::max(2, v->Codigos->Count() + 1));
    // Clears the value column as well. It is not displayed, but a value left from the previous
    // field would make a blank row count as a code.
    for (int c = 0; c <= nColValor; ++c)
        for (int r = 1; r < grid->RowCount(); ++r) grid->SetCells(c, r, QString());
    grid->SetCells(1, 0, Tr("Códigos"));
    grid->SetCells(2, 0, Tr("Inicio rango"));
    grid->SetCells(3, 0, Tr("Fin rango"));
    for (int i = 0; i < v->Codigos->Count(); ++i) {
        QString sTexto, sValor;
        DameTextoCodigo(n, i, sTexto);
        DameValorCodigo(n, i, sValor);
        grid->SetCells(0, i + 1, QString::number(i + 1));
        grid->SetCells(1, i + 1, sTexto);
        grid->SetCells(nColValor, i + 1, sValor);
        // Limits are matched by the code's value and not by its position, so they follow a code
        // that has been moved. A code without stored limits keeps blank cells, which
        // ComprobarDatos refuses; when a value is stored twice, the first entry counts.
        if (sel)
            for (const auto& r : sel->ilCodigos)
                if (r->DefCod == sValor) {
                    grid->SetCells(2, i + 1, QString::number(r->min));
                    grid->SetCells(3, i + 1, QString::number(r->max));
                    break;
                }
    }
    grid->EndUpdate();
    // Puts the cursor on the first start cell, the first one that can be edited.
    grid->SetCelda(2, 1);
    PanelDefinicion->show();
}

// Copies the name selected in the list into the given box; with nothing selected it does nothing.
// For the age field it also rebuilds the grid, whose rows are that field's codes.
void TFormSelIndividuo::ElegirVariable(QLineEdit* destino)
{
    const QListWidgetItem* it = ListaVars->currentItem();
    if (!it) return;
    destino->setText(it->text());
    if (destino == EdtEdad) LlenarRangos(it->text(), nullptr);
}

void TFormSelIndividuo::QuitarOtra() { EdtOtra->clear(); }

void TFormSelIndividuo::EditorHtml(QPlainTextEdit* m, bool fSaltos)
{
    QString s = TextoMemo(m);
    s.replace(QLatin1Char('"'), QLatin1String("\\\""));
    if (fSaltos) s = AHtml(s);
    // The editor works on s itself. When it returns false the memo keeps its text.
    if (!EditarHTMLApp(s, QString())) return;
    PonMemo(m, s);
}

// The current style goes in and the chosen one comes back under the same key, so the box changes
// just when the dialog is accepted.
void TFormSelIndividuo::ElegirEstilo(QLineEdit* caja)
{
    QVariantMap p{{QStringLiteral("sEstilSel"), caja->text()}};
    if (AbrirDialogo(QStringLiteral("TFormSelEstilos"), this, p) == QDialog::Accepted)
        caja->setText(p.value(QStringLiteral("sEstilSel")).toString());
}

// Checks the form, not the study, and stops at the first failure after showing its message.
// btnAceptarClick relies on true meaning that the field names, ranges, count and header texts are
// present.
bool TFormSelIndividuo::ComprobarDatos()
{
    const QString sCaption = windowTitle();
    auto falla = [&](const QString& s) {
        MostrarMensajeAviso(s, sCaption);
        return false;
    };
    // 1, 2
    if (EdtSexo->text().isEmpty()) return falla(Tr("No se ha seleccionado la variable SEXO"));
    if (EdtEdad->text().isEmpty()) return falla(Tr("No se ha seleccionado la variable EDAD"));
    // 3
    for (int r = 1; r < grid->RowCount(); ++r) {
        // A row with neither text nor value is the filler that LlenarRangos leaves for a field
        // without codes, so its empty limits are no error.
        if (grid->Cells(nColValor, r).isEmpty() && grid->Cells(1, r).isEmpty()) continue;
        if (grid->Cells(2, r).isEmpty() || grid->Cells(3, r).isEmpty())
            return falla(Tr("Error en la definición de rangos de edades."));
    }
    // 4
    if (EdtIndividuos->text().isEmpty()) return falla(Tr("No se ha seleccionado el nº de individuos a recoger."));
    // 5
    if (EdtTxtSexo->text().isEmpty()) return falla(Tr("No se ha introducido texto de cabecera para la variable SEXO"));
    if (EdtTxtEdad->text().isEmpty()) return falla(Tr("No se ha introducido texto de cabecera para la variable EDAD"));
    const bool fOtra = !EdtOtra->text().isEmpty();
    if (fOtra && EdtTxtOtra->text().isEmpty())
        return falla(Tr("No se ha introducido texto de cabecera para la variable OTRA"));
    // 6
    const int m = fOtra ? 3 : 2;
    // Looks for one quota that crosses precisely the chosen fields. m fields are joined by m - 1
    // separators: "SEXO=1 Y EDAD=2" has one " Y " and fits two fields, while a third field
    // requires two. Counting them rules out quotas that involve further fields.
    bool fCombinada = false;
    for (int q = 0; q < NumCuotas() && !fCombinada; ++q) {
        // The leading space lets the first name of the condition match the same " NAME=" pattern
        // as the rest. The space and the equals sign together also keep EDAD from matching inside
        // a longer name such as EDAD2 or XEDAD.
        const QString s = u' ' + DameCondicionCuota(q);
        if (s.count(QLatin1String(" Y ")) != m - 1) continue;
        fCombinada = s.contains(u' ' + EdtSexo->text() + u'=') && s.contains(u' ' + EdtEdad->text() + u'=') &&
                     (!fOtra || s.contains(u' ' + EdtOtra->text() + u'='));
    }
    if (!fCombinada)
        return falla(Tr("No existe cuota combinada entre las variables %s y %s.")
                         .replace(QLatin1String("%s y %s"), EdtSexo->text() + QStringLiteral(" y ") + EdtEdad->text()));
    // 7
    if (!ChkAsig->isChecked()) {
        // Without a default value assigned, the selection field has to stay visible and enabled:
        // Oculta checked or Habil unchecked is refused in that case.
        if (ChkOculta->isChecked())
            return falla(Tr("Las opciones seleccionadas en \"Oculta\" y \"Asignar valor por defecto a la variable de "
                            "selección\" no son compatibles"));
        if (!ChkHabil->isChecked())
            return falla(Tr("Las opciones seleccionadas en \"Habil\" y \"Asignar valor por defecto a la variable de "
                            "selección\" no son compatibles"));
    }
    return true;
}

// Tests in advance that the source fields exist and that the names to be generated can be used. It
// has to run before BorrarEstructura, because a clash found afterwards would leave the study
// without its old selector.
bool TFormSelIndividuo::NombresGenerables()
{
    const QString S = EdtSexo->text(), E = EdtEdad->text(), O = EdtOtra->text();
    for (const QString& s : {S, E, O})
        if (!s.isEmpty() && BuscaVariable(s) < 0) {
            MostrarMensajeError(Tr("No se puede generar el selector de individuos: no existe la variable") + u' ' + s,
                                windowTitle());
            return false;
        }
    // The old structure's own fields are free again once it is removed.
    QList<const TVariableQue*> viejos;
    // Collects the fields of the present selector questions by pointer, so that a name counts as
    // reusable just when its owner is one of the fields about to be deleted.
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int q = 1; q <= NumPreguntas(p); ++q)
            if (const TPregunta* pr = DamePregunta(p, q); EsBloqueSelector(pr))
                for (const TVariableQue* v : pr->ListVar) viejos << v;
    const int N = EdtIndividuos->text().toInt();
    QStringList sl{QStringLiteral("SIND_INDIVIDUOS")};
    // Three names per individual, four with the third field. For SEXO, EDAD and 2 individuals the
    // first round gives SIND_SEXO_1, SIND_EDAD_1 and SIND_CODEDAD_1; with SIND_INDIVIDUOS and the
    // four closing names that makes 1 + 6 + 4 = 11.
    for (int k = 1; k <= N; ++k) {
        const QString sk = QString::number(k);
        sl << sSind + S + u'_' + sk << sSind + E + u'_' + sk << QStringLiteral("SIND_COD") + E + u'_' + sk;
        if (!O.isEmpty()) sl << sSind + O + u'_' + sk;
    }
    sl << QStringLiteral("SIND_SELECCIONABLES") << QStringLiteral("SIND_SELECCIONADO1")
       << QStringLiteral("SIND_SELECCIONADO2") << QStringLiteral("SIND_DUMMY");
    for (const QString& s : sl) {
        QString sTipo;
        bool fLibre = EsNombreValido(s);
        // A name in use is still accepted if it belongs to a field of the old selector. If it
        // belongs to something that is not a field, or to a field outside those questions,
        // generation is refused.
        if (fLibre && BuscaElemento(s, sTipo) >= 0) {
            const TVariableQue* v = Campo(s);
            fLibre = v && viejos.contains(v);
        }
        if (!fLibre) {
            MostrarMensajeError(Tr("No se puede generar el selector de individuos: el nombre no es válido o ya está en "
                                   "uso") + u' ' + s,
                                windowTitle());
            return false;
        }
    }
    return true;
}

// Deletes the selector questions with their fields but leaves the pages, even empty ones, and
// returns their numbers for the generator. A page appears once per deleted question, so numbers
// can repeat. It must run before sel receives the new field names, because the default values to
// clear are those of the old fields.
TIntegerList TFormSelIndividuo::BorrarEstructura(const TSelIndividuos& sel)
{
    TIntegerList paginas;
    // 1
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int q = 1; q <= NumPreguntas(p);) {
            // q advances just past questions that stay. After a deletion the following question
            // takes the same number, and advancing would skip it.
            TPregunta* pr = DamePregunta(p, q);
            if (!EsBloqueSelector(pr)) {
                ++q;
                continue;
            }
            paginas.Add(p);
            // Runs from the last field to the first, so that removing one does not shift those
            // still to be handled.
            for (int i = pr->ListVar.Count(); i >= 1; --i) {
                // The registry index is looked up while the question still lists the field; the
                // entry is deleted after the field has been detached, and a negative index means
                // there is nothing to delete.
                const int n = IndiceRegistro(pr->ListVar[i - 1]);
                QuitaVariablePreg(p, q, i);
                if (n >= 0) BorraVariableRegistro(n);
                // Fetched again because the loop reads pr->ListVar on the next round, after the
                // question and the registry have changed.
                pr = DamePregunta(p, q);
            }
            BorraPregunta(p, q);
        }
    // 2
    auto sinValDef = [](const QString& s) {
        if (TVariableQue* v = Campo(s)) v->ValDefs.Clear();
    };
    // The boxes are read from the form as it stands now, while the names come from the stored
    // settings. A field whose box is unchecked keeps its default values.
    if (ChkValDefSexo->isChecked()) sinValDef(sel.sSexo);
    if (ChkValDefEdad->isChecked()) sinValDef(sel.sEdad);
    if (ChkValDefOtra->isChecked() && !sel.sOtra.isEmpty()) sinValDef(sel.sOtra);
    // 3
    return paginas;
}

// Replaces the stored settings and the generated structure with what the form says. The steps
// depend on each other: checks, deletion, settings, generation, and last the copies taken by
// Mostrar, since they go into fields that exist just after generation.
void TFormSelIndividuo::btnAceptarClick()
{
    // Closes the cell editor first, so that the checks and the reading of the grid come after the
    // edit has ended.
    edicion->SalirEditor();
    TEstudioQue* e = DameEstudio();
    // 1
    if (!e || !ComprobarDatos() || !NombresGenerables()) return;
    const int l = Idioma();
    // 2
    TIntegerList paginas;
    if (!e->nSelIndividuo) {
        e->nSelIndividuo = std::make_unique<TSelIndividuos>();
    } else {
        // The ranges are appended again from the grid below. Left in place, the old ones would
        // come first, and LlenarRangos, which takes the first match, would keep showing them.
        e->nSelIndividuo->ilCodigos.Clear();
        paginas = BorrarEstructura(*e->nSelIndividuo);
    }
    TSelIndividuos& sel = *e->nSelIndividuo;
    // 3
    sel.sClasePre = EdtClasePre->text();
    sel.sClaseSel = EdtClaseSel->text();
    sel.sClaseSel0 = EdtClaseSel0->text();
    sel.sClaseCab = EdtClaseCab->text();
    sel.sSexo = EdtSexo->text();
    sel.sEdad = EdtEdad->text();
    sel.sOtra = EdtOtra->text();
    sel.Color = nColor;
    // Saves the editing language alone. The settings object is kept when it already exists, so its
    // texts in other languages remain.
    sel.GuardaTextoPreg(l, AHtml(TextoMemo(MemoPreg)));
    sel.GuardaTextoPreg2(l, AHtml(TextoMemo(MemoSel)));
    sel.GuardaTextoPreg0(l, AHtml(TextoMemo(MemoSel0)));
    TSelIndividuos::GuardaTextoCabecera(sel.ilTextoSexo, l, AHtml(EdtTxtSexo->text()));
    TSelIndividuos::GuardaTextoCabecera(sel.ilTextoEdad, l, AHtml(EdtTxtEdad->text()));
    if (!sel.sOtra.isEmpty()) TSelIndividuos::GuardaTextoCabecera(sel.ilTextoOtra, l, AHtml(EdtTxtOtra->text()));
    sel.nindividuos = EdtIndividuos->text().toInt();
    for (int r = 1; r < grid->RowCount(); ++r) {
        // Leaves out the blank filler row; for the others ComprobarDatos has already required both
        // limits.
        if (grid->Cells(nColValor, r).isEmpty() && grid->Cells(2, r).isEmpty()) continue;
        auto c = std::make_unique<TCodSelIndividuos>();
        c->min = grid->Cells(2, r).toInt();
        c->max = grid->Cells(3, r).toInt();
        c->DefCod = grid->Cells(nColValor, r);
        sel.ilCodigos.Add(std::move(c));
    }
    // 4
    QString sTexto;
    // The generator gets the pages that held the old questions, and sTexto for the selection text,
    // which then replaces the one saved from the memo for this language.
    GeneraSelectorIndividuo(sel, &paginas, ChkValDefSexo->isChecked(), ChkValDefEdad->isChecked(),
                            ChkValDefOtra->isChecked(), ChkAsig->isChecked(), ChkOculta->isChecked(),
                            ChkHabil->isChecked(), sTexto);
    sel.GuardaTextoPreg2(l, sTexto);
    // 5
    sel.fValdefSex = ChkValDefSexo->isChecked();
    sel.fValdefEdad = ChkValDefEdad->isChecked();
    sel.fValdefOtr = ChkValDefOtra->isChecked();
    sel.fAsig = ChkAsig->isChecked();
    sel.fOculta = ChkOculta->isChecked();
    sel.fHabil = ChkHabil->isChecked();
    // 6
    for (int i = 0; i < slVarsGenera.size(); ++i)
        if (TVariableQue* v = Campo(slVarsGenera[i])) v->nGenerador = ilGeneradores[i];
    // 7
    if (ilcodigos.size() == sel.nindividuos + 1) {
        // Code texts are put back just when their number still fits, one code per individual plus
        // one more: 5 individuals need 6 remembered texts. After a change in the count the
        // positions would no longer mean the same, so the generated texts stay.
        TVariableQue* s1 = Campo(QStringLiteral("SIND_SELECCIONADO1"));
        TVariableQue* s2 = Campo(QStringLiteral("SIND_SELECCIONADO2"));
        TVariableQue* sb = Campo(QStringLiteral("SIND_SELECCIONABLES"));
        for (int i = 0; i < ilcodigos.size(); ++i) {
            for (TVariableQue* v : {s1, s2})
                if (v && i < v->Codigos->Count()) PonTextosCodigo(*v->Codigos->GetItems(i), ilcodigos[i]);
            // SIND_SELECCIONABLES does not receive the last remembered text: of 6, the positions 0
            // to 4 are written here, while the two selected fields get 0 to 5.
            if (sb && i + 1 < ilcodigos.size() && i < sb->Codigos->Count())
                PonTextosCodigo(*sb->Codigos->GetItems(i), ilcodigos[i]);
        }
    }
    // 8
    if (fCodDummy)
        if (TVariableQue* v = Campo(QStringLiteral("SIND_DUMMY")); v && v->Codigos->Count() > 0)
            PonTextosCodigo(*v->Codigos->GetItems(0), CodDummy);
    // 9
    TPregunta* qs = nullptr;
    // Searches from the last page backwards for the question with Bloque 3, which holds the
    // selection texts; qs stays null if there is none, and the code below allows for that.
    for (int p = NumPaginas(); p >= 1 && !qs; --p)
        for (int q = 1; q <= NumPreguntas(p) && !qs; ++q)
            if (TPregunta* pr = DamePregunta(p, q); pr && pr->Bloque == 3) qs = pr;
    for (int i = 0; i < ilIdiomas.size(); ++i) {
        const int nI = ilIdiomas[i];
        // An empty copy is skipped, so a language without a text does not blank what was
        // generated. In the question, ListText[1] takes the selection text and ListText[0] the
        // text of the selected element, hence the different size checks.
        if (!slText2[i].isEmpty()) {
            sel.GuardaTextoPreg2(nI, slText2[i]);
            if (qs && qs->ListText.Count() > 1) qs->ListText[1]->GuardaTexto(nI, slText2[i]);
        }
        if (!slText1[i].isEmpty()) sel.GuardaTextoPreg(nI, slText1[i]);
        if (!slText0[i].isEmpty() && qs && qs->ListText.Count() > 0) qs->ListText[0]->GuardaTexto(nI, slText0[i]);
    }
    // 10
    gModelo.fRevisarSelIndividuo = false;
    e->fModificado = true;
    // 11
    accept();
}

// Removes the selector after confirmation. Unlike BorrarEstructura, it clears the default values
// whatever the boxes say, and it also deletes the pages left empty, since no generator will fill
// them again.
void TFormSelIndividuo::btnEliminarClick()
{
    if (MostrarMensajeSiNo(Tr("¿Desea eliminar toda la estructura de selección del individuo?"), windowTitle()) != nResSi)
        return;
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // 1
    if (const TSelIndividuos* sel = e->nSelIndividuo.get()) {
        // Has to come before the settings are released, because the names of the fields are read
        // from them.
        for (const QString& s : {sel->sSexo, sel->sEdad, sel->sOtra})
            if (!s.isEmpty())
                if (TVariableQue* v = Campo(s)) v->ValDefs.Clear();
    }
    // 2
    e->nSelIndividuo.reset();
    // 3
    TIntegerList paginas;
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int q = 1; q <= NumPreguntas(p);) {
            // Same order as in BorrarEstructura: q stays put after a deletion, and the fields go
            // from last to first.
            TPregunta* pr = DamePregunta(p, q);
            if (!EsBloqueSelector(pr)) {
                ++q;
                continue;
            }
            paginas.Add(p);
            for (int i = pr->ListVar.Count(); i >= 1; --i) {
                const int n = IndiceRegistro(pr->ListVar[i - 1]);
                QuitaVariablePreg(p, q, i);
                if (n >= 0) BorraVariableRegistro(n);
                pr = DamePregunta(p, q);
            }
            BorraPregunta(p, q);
        }
    // 4
    int nAnterior = -1;
    // Goes from the highest page to the lowest, because deleting a page renumbers those after it.
    // paginas is in ascending order with repeats side by side: for 3, 3, 5 it handles 5, then 3,
    // and skips the second 3, which could by then be the number of a different page.
    for (int i = paginas.Count() - 1; i >= 0; --i) {
        const int p = paginas[i];
        if (p == nAnterior) continue;
        nAnterior = p;
        // A page that still has other questions stays.
        if (DamePagina(p) && NumPreguntas(p) == 0) BorraPagina(p);
    }
    gModelo.fRevisarSelIndividuo = false;
    e->fModificado = true;
    // 5
    accept();
}
