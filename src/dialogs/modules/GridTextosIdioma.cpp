/*
 * Shows a list of texts in one language beside the same list in another and lets the second be
 * changed. A TListaTextosIdioma bundles the functions that count, read, number and store the
 * texts, so the form need not know which list of the study it handles. Choosing the first language
 * fills the source column and the hidden numbers; choosing the second stores the column on screen,
 * then loads the new one. nIdioma2 names the language in the target column, -1 for none. The study
 * is written only through guardar, on a change of target language and on OK.
 */
#include "dialogs/modules/GridTextosIdioma.h"

#include "common/Misc.h"
#include "common/PaginasAuto.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/TAdvStringGrid.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

// Item i goes to row i + 1, below the header, and the row count follows the list. The hidden cell
// keeps the item's number, without which GuardarTextos skips the row, so this has to run before
// anything can be stored.
void LlenarOrigenTextos(TCeldasGrid& celdas, const TListaTextosIdioma& l, int nIdioma)
{
    const TColumnasTextos col(l.fDescripciones);
    const int n = l.Cuenta ? l.Cuenta() : 0;
    celdas.SetRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        celdas.SetCell(0, i + 1, QString::number(i + 1));
        celdas.SetCell(col.nOrigen, i + 1, l.Texto(i, nIdioma));
        celdas.SetCell(col.Oculta(), i + 1, QString::number(l.Numero(i)));
    }
}

void LlenarDestinoTextos(TCeldasGrid& celdas, const TListaTextosIdioma& l, int nIdioma)
{
    const TColumnasTextos col(l.fDescripciones);
    // Takes at most the rows already there: with 10 texts and 6 rows, header included, only 5 are
    // written.
    const int n = std::min(l.Cuenta ? l.Cuenta() : 0, celdas.RowCount() - 1);
    for (int i = 0; i < n; ++i) celdas.SetCell(col.Destino(), i + 1, l.Texto(i, nIdioma));
}

void GuardarTextos(const TCeldasGrid& celdas, const TListaTextosIdioma& l, int nIdioma)
{
    const TColumnasTextos col(l.fDescripciones);
    for (int r = 1; r < celdas.RowCount(); ++r) {
        bool fOk = false;
        const int nNumero = celdas.Cell(col.Oculta(), r).toInt(&fOk);
        // Row and number are both passed because some lists store by number and others by
        // position. Rows without a number in the hidden cell are skipped; the others are handed
        // over whether changed or not.
        if (fOk) l.Guardar(r, nNumero, nIdioma, celdas.Cell(col.Destino(), r));
    }
}

QString CopiaTextos(const TCeldasGrid& celdas, bool fDescripciones, const TRectGrid& sel)
{
    const TColumnasTextos col(fDescripciones);
    // The copy begins one column left of the selection, so a selected target cell brings the
    // column before it along. The limits keep it from starting before the source column or going
    // past the target one.
    const int nDesde = std::max(sel.Left - 1, col.nOrigen);
    const int nHasta = std::min(std::max(sel.Right, nDesde), col.Destino());
    QString s;
    for (int r = std::max(sel.Top, 1); r <= sel.Bottom && r < celdas.RowCount(); ++r) {
        QStringList linea;
        if (fDescripciones) linea << DescripcionCopiada(celdas.Cell(1, r));
        for (int c = nDesde; c <= nHasta; ++c) linea << celdas.Cell(c, r);
        s += linea.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return s;
}

// Reads lines as CopiaTextos writes them, from row nFila down; text beyond the last row is
// dropped. An unquoted value ends at a character below 32, and "\r" also ends the row, so "a\r\nb"
// puts a in one row, skips the "\n" and puts b in the next.
void PegarTextos(TCeldasGrid& celdas, bool fDescripciones, const QString& sTexto, int nFila)
{
    const TColumnasTextos col(fDescripciones);
    const qsizetype n = sTexto.size();
    auto control = [&](qsizetype i) { return sTexto[i].unicode() < 32; };
    int c = 1, r = std::max(nFila, 1);
    qsizetype i = 0;
    // Separators before a value are skipped together, so two tabs in a row count as one. A "\r"
    // stops the skipping, as it has to end the row.
    while (i < n && r < celdas.RowCount()) {
        while (i < n && control(i) && sTexto[i] != QLatin1Char('\r')) ++i;
        if (i >= n) break;
        QString sValor;
        // A quoted description may hold line breaks and tabs, which must not end the cell. A
        // doubled quote stands for one quote and a single one closes, so "a ""b""" reads as a "b".
        if (fDescripciones && c == 1 && sTexto[i] == QLatin1Char('"')) {
            for (++i; i < n; ++i) {
                const QChar ch = sTexto[i];
                if (ch == QLatin1Char('"')) {
                    if (i + 1 < n && sTexto[i + 1] == QLatin1Char('"')) {
                        sValor += ch;
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                sValor += ch == QLatin1Char('\n') ? QChar(QLatin1Char('\r')) : ch;
            }
            while (i < n && !control(i)) sValor += sTexto[i++];
        } else {
            const qsizetype nIni = i;
            while (i < n && !control(i)) ++i;
            sValor = sTexto.mid(nIni, i - nIni).trimmed();
        }
        // The descriptions are fixed: their pasted copy only fills the line.
        if (!(fDescripciones && c == 1)) celdas.SetCell(c, r, sValor);
        const bool fCR = i < n && sTexto[i] == QLatin1Char('\r');
        if (fCR) ++i;
        // After the target column the row ends even without a "\r"; otherwise the next value goes
        // one column on.
        if (fCR || c >= col.Destino()) {
            c = 1;
            ++r;
        } else {
            ++c;
        }
    }
}

namespace {
// Needs an open study. Cuenta gives 0 without one and guardar tests for one, so the form does not
// get here when there is none.
TEstudioQue& Est() { return *DameEstudio(); }
}   // namespace

namespace {
// Incidences and observations: stored into the item whose number is the row's hidden one.
template <class T>
TListaTextosIdioma ListaPorNumero(TListaPropia<T> TEstudioQue::*lista, int T::*numero)
{
    TListaTextosIdioma l;
    // The functions capture pointers to members, not the study, so each call goes to the study
    // open at that moment.
    l.Cuenta = [lista] { return DameEstudio() ? (Est().*lista).Count() : 0; };
    l.Texto = [lista](int i, int nIdioma) { return (Est().*lista)[i]->RetornaTexto(nIdioma); };
    l.Numero = [lista, numero](int i) { return (Est().*lista)[i]->*numero; };
    l.Guardar = [lista, numero](int, int nNumero, int nIdioma, const QString& s) {
        // The first item with the number takes the text; a number that is not in the list stores
        // nothing.
        for (const auto& item : Est().*lista)
            if (item.get()->*numero == nNumero) {
                item->GuardaTexto(nIdioma, s);
                return;
            }
    };
    return l;
}
}   // namespace

TListaTextosIdioma ListaIncidencias() { return ListaPorNumero(&TEstudioQue::ListInci, &TIncidencia::nInci); }
TListaTextosIdioma ListaObservaciones() { return ListaPorNumero(&TEstudioQue::ListObs, &TObservacion::nObs); }

namespace {
// Application texts and special pages: stored by position, not by id.
TListaTextosIdioma ListaAuto(TListaPropia<TTXTAuto> TEstudioQue::*lista, bool fPaginas)
{
    TListaTextosIdioma l;
    l.fDescripciones = fPaginas;
    l.Cuenta = [lista] { return DameEstudio() ? (Est().*lista).Count() : 0; };
    l.Texto = [lista](int i, int nIdioma) { return (Est().*lista)[i]->RetornaTxtAuto(nIdioma); };
    l.Numero = [lista](int i) { return (Est().*lista)[i]->id; };
    // The number is ignored and row r stands for item r - 1, so the grid must keep the list's
    // order.
    l.Guardar = [lista, fPaginas](int r, int, int nIdioma, const QString& s) {
        TListaPropia<TTXTAuto>& t = Est().*lista;
        // An empty page cell keeps the page's stored text.
        if (r < 1 || r > t.Count() || (fPaginas && s.isEmpty())) return;
        t[r - 1]->GuardaTxtAuto(nIdioma, s);
    };
    return l;
}
}   // namespace

TListaTextosIdioma ListaTextosAuto() { return ListaAuto(&TEstudioQue::ilTextosAuto, false); }
TListaTextosIdioma ListaPaginasAuto() { return ListaAuto(&TEstudioQue::ilPagAuto, true); }

// col is built from the member because l has been moved from by then; lista therefore has to be
// declared before col in the class.
TFormTextosIdioma::TFormTextosIdioma(QWidget* padre, const QString& sNombre, const QString& sTitulo,
                                     TListaTextosIdioma l, int nAyudaTema)
    : QDialog(padre), lista(std::move(l)), col(lista.fDescripciones), nAyuda(nAyudaTema)
{
    setObjectName(sNombre);
    setWindowTitle(sTitulo);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    PonerFondoDialogo(this);
    auto* raiz = new QVBoxLayout(this);
    labelAyuda = new QLabel(
        Tr("Desde esta ventana puedes modificar los textos de la aplicación en un idioma determinado. Escoge en la "
           "primera columna el idioma con el que te sientas más cómodo y en la segunda columna el idioma que deseas "
           "modificar. Recuerda que también puedes cambiar específicamente un texto determinao, es decir, elegir en "
           "la primera columna ESPAÑOL y en la segunda columna también ESPAÑOL y cambiar sólo una palabra o línea. El "
           "resto continuará tal como habían sido definidas."),
        this);
    labelAyuda->setObjectName(QStringLiteral("labelAyuda"));
    labelAyuda->setWordWrap(true);
    raiz->addWidget(labelAyuda);
    auto* barra = new QHBoxLayout;
    btnCopiar = BotonDialogo(this, "btnCopiar", Tr("Copiar"), Tr("Copiar"));
    btnPegar = BotonDialogo(this, "btnPegar", Tr("Pegar"), Tr("Pegar"));
    btnAyuda = BotonDialogo(this, "btnAyuda", Tr("Ayuda"), Tr("Ayuda"));
    AnadeBotonesSinFoco(barra, {btnCopiar, btnPegar, btnAyuda});
    barra->addStretch();
    raiz->addLayout(barra);

    gridInfo = new TAdvStringGrid(this);
    gridInfo->setObjectName(QStringLiteral("gridInfo"));
    gridInfo->SetColCount(col.Destino() + 1);
    gridInfo->SetFixedRows(1);
    // Everything left of the target column is fixed.
    gridInfo->SetFixedCols(col.Destino());
    gridInfo->SetRowCount(1);
    gridInfo->SetColWidths(0, 30);
    if (lista.fDescripciones) {
        gridInfo->SetColWidths(1, 220);
        gridInfo->SetColWidths(col.nOrigen, 300);
    } else {
        gridInfo->SetColWidths(col.nOrigen, 360);
    }
    raiz->addWidget(gridInfo, 1);
    // The header row is drawn only with a caption: the drop-downs cover theirs.
    gridInfo->SetCells(0, 0, QStringLiteral(" "));
    // Children of the grid laid over its header cells. They do not follow the columns by
    // themselves, which is why ColocarListas is connected to resizing and scrolling below.
    CmbIdioma1 = new QComboBox(gridInfo);
    CmbIdioma1->setObjectName(QStringLiteral("CmbIdioma1"));
    CmbIdioma2 = new QComboBox(gridInfo);
    CmbIdioma2->setObjectName(QStringLiteral("CmbIdioma2"));
    raiz->addLayout(FilaAceptarCancelar(this, btnAceptar, btnCancelar));
    resize(lista.fDescripciones ? 980 : 780, 520);

    // The viewport can change size while the dialog does not, for instance when a scroll bar
    // appears.
    gridInfo->viewport()->installEventFilter(this);
    connect(gridInfo->horizontalHeader(), &QHeaderView::sectionResized, this, &TFormTextosIdioma::ColocarListas);
    connect(gridInfo->horizontalHeader(), &QHeaderView::geometriesChanged, this, &TFormTextosIdioma::ColocarListas);
    connect(gridInfo->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TFormTextosIdioma::ColocarListas);
    connect(gridInfo->verticalScrollBar(), &QScrollBar::valueChanged, this, &TFormTextosIdioma::ColocarListas);
    connect(CmbIdioma1, &QComboBox::currentIndexChanged, this, &TFormTextosIdioma::CmbIdioma1Change);
    connect(CmbIdioma2, &QComboBox::currentIndexChanged, this, &TFormTextosIdioma::CmbIdioma2Change);
    connect(gridInfo, &TAdvStringGrid::DobleClic, this, &TFormTextosIdioma::gridInfoDblClick);
    connect(gridInfo, &TAdvStringGrid::TeclaEnter, this, &TFormTextosIdioma::gridInfoDblClick);
    connect(gridInfo, &TAdvStringGrid::CopiarPedido, this, &TFormTextosIdioma::btnCopiarClick);
    connect(gridInfo, &TAdvStringGrid::PegarPedido, this, &TFormTextosIdioma::btnPegarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormTextosIdioma::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormTextosIdioma::btnPegarClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormTextosIdioma::btnAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormTextosIdioma::botoAccClick);
    // Drops only what was changed since the last choice of target language; that choice has
    // already stored the earlier texts.
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

int TFormTextosIdioma::NumeroIdioma(int nPos) const
{
    const TEstudioQue* e = DameEstudio();
    // -1 covers no study, no choice and a position past the list.
    if (!e || nPos < 0 || nPos >= e->ListIdiomas.Count()) return -1;
    return e->ListIdiomas[nPos]->nIdioma;
}

void TFormTextosIdioma::FormShow()
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    QStringList descripciones;
    int nDefecto = 0;
    for (int i = 0; i < e->ListIdiomas.Count(); ++i) {
        descripciones << e->ListIdiomas[i]->sDescripcion;
        // If several languages are marked the last one wins; with none marked the first is used.
        if (e->ListIdiomas[i]->fdefecto) nDefecto = i;
    }
    for (QComboBox* c : {CmbIdioma1, CmbIdioma2}) {
        // Without the block, refilling would set off the change handlers, and CmbIdioma2Change
        // could store the grid.
        const QSignalBlocker b(c);
        c->clear();
        c->addItems(descripciones);
        // addItems has selected entry 0. Going back to -1 makes the choice of nDefecto below a
        // change even when it is 0, so that CmbIdioma1Change runs and fills the source column.
        c->setCurrentIndex(-1);
    }
    // Until a target language is chosen, guardar, paste and the double click do nothing.
    nIdioma2 = -1;
    gridInfo->BeginUpdate();
    gridInfo->SetRowCount((lista.Cuenta ? lista.Cuenta() : 0) + 1);
    if (lista.fDescripciones)
        for (int r = 1; r < gridInfo->RowCount(); ++r) gridInfo->SetCells(1, r, DescripcionPaginaAuto(r));
    gridInfo->EndUpdate();
    if (!descripciones.isEmpty()) CmbIdioma1->setCurrentIndex(nDefecto);
    AjustarFilas();
    // An empty list leaves only row 0, hence the minimum.
    gridInfo->SetCelda(col.Destino(), std::min(1, gridInfo->RowCount() - 1));
}

void TFormTextosIdioma::AjustarFilas()
{
    gridInfo->AutoSizeRows();
    // The header gets its height after the automatic sizing, and the drop-downs are placed last
    // because their size comes from that row.
    gridInfo->SetRowHeights(0, 23);
    ColocarListas();
}

void TFormTextosIdioma::ColocarListas()
{
    CmbIdioma1->setGeometry(gridInfo->CellRectEn(gridInfo, col.nOrigen, 0).adjusted(0, 0, -1, -1));
    CmbIdioma2->setGeometry(gridInfo->CellRectEn(gridInfo, col.Destino(), 0).adjusted(0, 0, -1, -1));
}

void TFormTextosIdioma::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    ColocarListas();
}

bool TFormTextosIdioma::eventFilter(QObject* o, QEvent* e)
{
    if (o == gridInfo->viewport() && (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest))
        ColocarListas();
    return QDialog::eventFilter(o, e);
}

void TFormTextosIdioma::CmbIdioma1Change()
{
    const int nIdioma = NumeroIdioma(CmbIdioma1->currentIndex());
    if (nIdioma < 0 && CmbIdioma1->currentIndex() >= 0) return;
    gridInfo->BeginUpdate();
    LlenarOrigenTextos(gridInfo->Celdas(), lista, nIdioma);
    gridInfo->Actualizar();
    gridInfo->EndUpdate();
    AjustarFilas();
}

void TFormTextosIdioma::CmbIdioma2Change()
{
    // Must come first: the cells still hold the texts of the old nIdioma2. Going from language 1
    // to 2, a nIdioma2 set earlier would store the texts of 1 as those of 2.
    guardar();
    nIdioma2 = NumeroIdioma(CmbIdioma2->currentIndex());
    if (nIdioma2 < 0) return;
    gridInfo->BeginUpdate();
    LlenarDestinoTextos(gridInfo->Celdas(), lista, nIdioma2);
    gridInfo->Actualizar();
    gridInfo->EndUpdate();
    AjustarFilas();
}

void TFormTextosIdioma::guardar()
{
    if (nIdioma2 < 0) return;
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    GuardarTextos(gridInfo->Celdas(), lista, nIdioma2);
    // Set on every store, also when no text differs.
    e->fModificado = true;
}

void TFormTextosIdioma::gridInfoDblClick()
{
    if (nIdioma2 < 0) return;
    const int c = gridInfo->Col(), r = gridInfo->Row();
    if (c != col.Destino() || r < 1 || r >= gridInfo->RowCount()) return;
    // Quotes escaped, line breaks as <br>.
    QString s = TextoParaEditorHTML(gridInfo->Cells(c, r));
    // The editor is a hook that may not be set; without it, or when it returns false, the cell
    // stays as it was. An accepted text reaches the study with the next guardar.
    if (!gEnlacesApp.EditarHTML || !gEnlacesApp.EditarHTML(s, QString())) return;
    gridInfo->SetCells(c, r, s);
    gridInfo->AutoSizeRow(r);
}

void TFormTextosIdioma::btnCopiarClick()
{
    TMisc::EscribirTextoPort(CopiaTextos(gridInfo->Celdas(), lista.fDescripciones, gridInfo->Selection()));
}

void TFormTextosIdioma::btnPegarClick()
{
    if (nIdioma2 < 0) return;
    const QString sTexto = TMisc::LeerTextoPort();
    if (sTexto.isEmpty()) return;
    const int r = std::max(1, gridInfo->Row());
    gridInfo->SetCelda(col.Destino(), r);
    gridInfo->BeginUpdate();
    PegarTextos(gridInfo->Celdas(), lista.fDescripciones, sTexto, r);
    gridInfo->Actualizar();
    gridInfo->EndUpdate();
    AjustarFilas();
}

void TFormTextosIdioma::btnAyudaClick()
{
    // 0 stands for no topic, as with incidences and observations.
    if (nAyuda > 0) MostrarAyuda(nAyuda);
}

void TFormTextosIdioma::botoAccClick()
{
    guardar();
    accept();
}
