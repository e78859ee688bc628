/*
 * Turns the bytes of a text file into grid cells, and offers a dialog to choose how. The radio
 * buttons, the delimiter box and the split list hold the choices: Refresca redraws the preview
 * from them and Opciones packs them for the caller. The delimited preview runs through
 * ImportaTextoRejilla itself, so its lines are split by the same code as the import. The
 * fixed-width preview draws one character per column instead, so that a column number is also a
 * split position. PonTextos and PonDatos supply the captions and the sample lines.
 */
#include "platform/TAdvGridImportDialog.h"

#include "platform/LibroExcel.h"
#include "platform/TAdvStringGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// CR LF is folded first, or it would count as two line ends once lone CRs become LF. Just one
// empty last line is dropped: "a\nb\n" gives two lines, "a\n\n" gives "a" and an empty one, and an
// empty text gives none.
QStringList Lineas(const QString& s)
{
    QString t = s;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    QStringList l = t.split(u'\n');
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

}   // namespace

bool ImportaTextoRejilla(const QByteArray& datos, const TOpcionesImportacionTexto& op, TCeldasGrid& destino,
                         int nPrimeraCol, QString& sError)
{
    // The cells are built in a local store and moved out at the end, so a failed import leaves
    // destino as it was.
    TCeldasGrid g(nPrimeraCol + 1, 1);
    if (op.fFijo) {
        if (datos.contains('\0')) {
            sError = QStringLiteral("no es un fichero de texto");
            return false;
        }
        // The splits come in the order they were put, but the cutting below runs from left to
        // right and needs them ascending.
        QList<int> cortes = op.cortes;
        std::sort(cortes.begin(), cortes.end());
        const QStringList l = Lineas(DecodificarTexto(datos));
        g.SetRowCount(std::max<int>(1, int(l.size())));
        g.SetColCount(nPrimeraCol + int(cortes.size()) + 1);
        for (int r = 0; r < l.size(); ++r) {
            int nDesde = 0;
            // N splits make N + 1 columns, the last one running to the end of the line. Splits 5
            // and 9 cut a line of 12 characters into 0-4, 5-8 and 9-11; a line of 7 characters
            // gives 0-4, 5-6 and an empty cell.
            for (int k = 0; k <= cortes.size(); ++k) {
                const int nHasta = k < cortes.size() ? cortes[k] : int(l[r].size());
                g.SetCell(nPrimeraCol + k, r, l[r].mid(nDesde, std::max(0, nHasta - nDesde)).trimmed());
                nDesde = nHasta;
            }
        }
    } else {
        TLibroExcel libro;
        if (!LeerLibroCsv(datos, libro, sError, op.cDelimitador)) return false;
        if (!libro.hojas.empty()) {
            const THojaLibro& h = *libro.hojas.front();
            g = TCeldasGrid(std::max(1, h.NumColumnas()) + nPrimeraCol, std::max(1, h.NumFilas()));
            h.CopiarACeldas(g, 0, nPrimeraCol);
        }
    }
    // Without field names an empty row goes on top, so the data starts at row 1 in either case.
    if (!op.fNombres) g.InsertarFilas(0, 1);
    destino = std::move(g);
    return true;
}

TAdvGridImportDialog::TAdvGridImportDialog(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("AdvGridImportDialog"));
    auto nombrado = [](auto* w, const char* s) {
        w->setObjectName(QLatin1String(s));
        return w;
    };
    rbDelimitado = nombrado(new QRadioButton(this), "rbDelimitado");
    rbAutomatico = nombrado(new QRadioButton(this), "rbAutomatico");
    rbPersonalizado = nombrado(new QRadioButton(this), "rbPersonalizado");
    rbFijo = nombrado(new QRadioButton(this), "rbFijo");
    edDelimitador = nombrado(new QLineEdit(this), "edDelimitador");
    edDelimitador->setMaxLength(1);
    edDelimitador->setMaximumWidth(40);
    chNombres = nombrado(new QCheckBox(this), "chNombres");
    chNombres->setChecked(true);
    Vista = nombrado(new TAdvStringGrid(this), "Vista");
    btnAceptar = nombrado(new QPushButton(this), "btnAceptar");
    btnCancelar = nombrado(new QPushButton(this), "btnCancelar");
    // Radio buttons of one parent exclude each other by default; the two groups keep the choice of
    // mode and the choice of delimiter independent.
    auto* modo = new QButtonGroup(this);
    modo->addButton(rbDelimitado);
    modo->addButton(rbFijo);
    auto* sep = new QButtonGroup(this);
    sep->addButton(rbAutomatico);
    sep->addButton(rbPersonalizado);
    // The first choices are set before the signals are connected, so Refresca does not run while
    // the dialog is being built.
    rbDelimitado->setChecked(true);
    rbAutomatico->setChecked(true);

    auto* l = new QVBoxLayout(this);
    auto* o = new QGridLayout;
    o->addWidget(rbDelimitado, 0, 0, 1, 3);
    o->addWidget(rbAutomatico, 1, 1);
    o->addWidget(rbPersonalizado, 2, 1);
    o->addWidget(edDelimitador, 2, 2);
    o->addWidget(rbFijo, 3, 0, 1, 3);
    o->setColumnMinimumWidth(0, 16);
    l->addLayout(o);
    l->addWidget(Vista, 1);
    l->addWidget(chNombres);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(btnAceptar);
    b->addWidget(btnCancelar);
    l->addLayout(b);
    resize(640, 420);

    for (QRadioButton* r : {rbDelimitado, rbAutomatico, rbPersonalizado, rbFijo})
        connect(r, &QRadioButton::toggled, this, [this] { Refresca(); });
    connect(edDelimitador, &QLineEdit::textChanged, this, [this] { Refresca(); });
    connect(Vista, &TAdvStringGrid::FijaPulsada, this, [this](int c, int r, Qt::KeyboardModifiers) {
        if (r == 0) CambiaCorte(c);
    });
    connect(Vista->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { CambiaCorte(c); });
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TAdvGridImportDialog::PonTextos(const TTextos& t)
{
    setWindowTitle(t.sCaption);
    rbDelimitado->setText(t.sDelimitado);
    rbAutomatico->setText(t.sAutomatico);
    rbPersonalizado->setText(t.sPersonalizado);
    rbFijo->setText(t.sFijo);
    chNombres->setText(t.sNombres);
    btnAceptar->setText(t.sAceptar);
    btnCancelar->setText(t.sCancelar);
}

void TAdvGridImportDialog::PonDatos(const QByteArray& datos)
{
    // Only the first 64 KB are decoded and 20 lines kept, which bounds the preview's cost for a
    // big file. The splits belonged to the previous data and are dropped.
    lineas = Lineas(DecodificarTexto(datos.left(64 * 1024))).mid(0, 20);
    cortes.clear();
    Refresca();
}

TOpcionesImportacionTexto TAdvGridImportDialog::Opciones() const
{
    TOpcionesImportacionTexto op;
    op.fFijo = rbFijo->isChecked();
    // The delimiter stays null, meaning automatic, when the user's own is chosen but its box is
    // empty. It may be filled in fixed mode too, where ImportaTextoRejilla does not look at it.
    if (rbPersonalizado->isChecked() && !edDelimitador->text().isEmpty()) op.cDelimitador = edDelimitador->text()[0];
    op.cortes = cortes;
    op.fNombres = chNombres->isChecked();
    return op;
}

void TAdvGridImportDialog::CambiaCorte(int c)
{
    // Position 0 is refused because the first column starts there anyway.
    if (!rbFijo->isChecked() || c <= 0) return;
    if (cortes.contains(c)) cortes.removeAll(c);
    else cortes.append(c);
    Refresca();
}

void TAdvGridImportDialog::Refresca()
{
    edDelimitador->setEnabled(rbDelimitado->isChecked() && rbPersonalizado->isChecked());
    rbAutomatico->setEnabled(rbDelimitado->isChecked());
    rbPersonalizado->setEnabled(rbDelimitado->isChecked());
    TCeldasGrid& g = Vista->Celdas();
    if (rbFijo->isChecked()) {
        // One column per character; a split shows as "|" in the header.
        int nAncho = 1;
        for (const QString& s : lineas) nAncho = std::max<int>(nAncho, int(s.size()));
        // Lines are shown up to 300 characters, as each character costs a column.
        nAncho = std::min(nAncho, 300);
        g = TCeldasGrid(nAncho, int(lineas.size()) + 1);
        g.SetFixedCols(0);
        g.SetFixedRows(1);
        for (int c = 0; c < nAncho; ++c) g.SetCell(c, 0, cortes.contains(c) ? QStringLiteral("|") : QString());
        for (int r = 0; r < lineas.size(); ++r)
            for (int c = 0; c < nAncho && c < lineas[r].size(); ++c) g.SetCell(c, r + 1, QString(lineas[r][c]));
        // The store was replaced behind the view's back; the view has to learn of the new columns
        // before their widths can be set.
        Vista->Actualizar();
        for (int c = 0; c < nAncho; ++c) Vista->SetColWidths(c, 14);
        return;
    }
    TCeldasGrid t;
    QString sError;
    TOpcionesImportacionTexto op = Opciones();
    // The first line is put in row 0 whatever the check box says, so the preview has no empty row
    // on top. The sample lines are already decoded and go back to UTF-8 because the import takes
    // bytes.
    op.fNombres = true;
    if (!ImportaTextoRejilla(lineas.join(u'\n').toUtf8(), op, t, 0, sError)) t = TCeldasGrid(1, 1);
    g = std::move(t);
    g.SetFixedCols(0);
    // A lone row is not fixed, since a fixed first row is taken out of the table and shown as the
    // header.
    g.SetFixedRows(g.RowCount() > 1 ? 1 : 0);
    Vista->Actualizar();
}
