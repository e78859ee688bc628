/*
 * Lets the user edit the study's images in one grid: name, file, position, size, three yes/no
 * settings and style. FormShow fills the grid's cell store, the editing helper changes it, and
 * accepting runs ComprobarImagenes and, only if that passes, AplicarImagenes over the same store.
 * Hidden columns keep each row's page, question and image number, by which both steps find the
 * image again, and the name it was loaded with, which tells a rename. The images must therefore
 * keep their places between load and accept.
 */
#include "dialogs/bulk/BotonesHerramienta.h"
#include "dialogs/bulk/FRCambiaImagen.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/bulk/ComprobarInsCod.h"
#include "dialogs/bulk/ComprobarTextos.h"
#include "dialogs/bulk/HerramientasComunes.h"
#include "dialogs/logic/RegistroGrupos.h"
#include "editing/Componentes.h"
#include "editing/Nombres.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The warning in ComprobarImagenes spells this name out again, so the two must change together.
const char* const sFicheroInforme = "imagen.txt";

// An empty cell fails toInt, so the blank row that CargarImagenes leaves in a study without images
// gives null and is skipped by the check and the apply.
TImagen* ImagenFila(const TCeldasGrid& c, int f)
{
    bool a = false, b = false, d = false;
    const int nPag = c.Cell(ciPagina, f).toInt(&a), nPreg = c.Cell(ciPregunta, f).toInt(&b),
              nImg = c.Cell(ciIndice, f).toInt(&d);
    return a && b && d ? DameImagen(nPag, nPreg, nImg) : nullptr;
}

// The picture file of a cell: '\' as '/', a relative name in the study
// folder without letter case; empty when there is none.
QString RutaImagen(const QString& s) { return RutaImagenInsCod(s); }

QString Con(const char* sMensaje, const QString& sNum)
{
    return Tr(sMensaje).replace(QLatin1String("%s"), sNum);
}

}   // namespace

void PrepararGridImagenes(TCeldasGrid& c)
{
    // The number column and the ten titled ones. The hidden columns lie after these, so another
    // visible column means moving them along with the order of values in CargarImagenes.
    c.SetColCount(11);
    c.SetFixedCols(1);
    c.SetFixedRows(1);
    c.SetRowCount(2);
    const char* aCab[] = {"IMAGEN",     "NUEVO FICHERO", "Posición X", "Posición Y",   "Longitud X",
                          "Longitud Y", "Autoajustable", "Centrada",   "Proporcional", "Estilo"};
    for (int i = 0; i < 10; ++i) c.SetCell(i + 1, 0, Tr(aCab[i]));
}

TParamGrid ParamGridImagenes()
{
    TParamGrid p;
    p.tipo = TTipoGrid::Elementos;
    p.F = 1;
    p.fAtajos = false;
    for (int c = ciNombre; c <= ciLongY; ++c) p.editores[c] = TEditorColumna::Texto();
    // The list is found by this name, which must match the one the constructor gives to
    // AnadirLista.
    for (int c = ciAutoajustable; c <= ciProporcional; ++c) p.editores[c] = TEditorColumna::Lista(QStringLiteral("ComboSiNo"));
    p.editores[ciEstilo] = TEditorColumna::Texto();
    for (int c = ciNombre; c <= ciEstilo; ++c) p.copia.columnas.push_back(c);
    p.copia.conBlanco = {ciFichero};
    p.pegado.fCortar = true;
    p.pegado.filas = TFilasPegado::Para;
    p.borrado.forma = TBorradoGrid::VaciarColumnas;
    // Deleting spares the name and empties the rest from the file on. A row without a file is
    // passed over by AplicarImagenes, so its image stays as it was and is not blanked.
    for (int c = ciFichero; c <= ciEstilo; ++c) p.borrado.columnas.push_back(c);
    return p;
}

void CargarImagenes(TCeldasGrid& c)
{
    PrepararGridImagenes(c);
    int n = 0;
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int q = 1; q <= NumPreguntas(p); ++q) n += NumImagenes(p, q);
    c.SetRowCount(std::max(2, n + 1));
    int f = 0;
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int q = 1; q <= NumPreguntas(p); ++q)
            for (int i = 1; i <= NumImagenes(p, q); ++i) {
                const TImagen* im = DameImagen(p, q, i);
                if (!im) continue;
                ++f;
                // The position in this array is the column, so the order must follow the ci
                // constants. It has 15 values, 0 to 14, and the loop below runs up to
                // ciNombreCargado, which therefore may not exceed 14. The name goes in twice: once
                // to be edited, once to be compared with.
                const QString v[] = {QString::number(f), im->sNombre, im->sFichero, QString::number(im->PosX),
                                     QString::number(im->PosY), QString::number(im->LongX), QString::number(im->LongY),
                                     SiNo(im->AutoAjustar), SiNo(im->Central), SiNo(im->Proporcional), im->sClase,
                                     QString::number(p), QString::number(q), QString::number(i), im->sNombre};
                for (int k = 0; k <= ciNombreCargado; ++k) c.SetCell(k, f, v[k]);
            }
}

QStringList LineasImagenes(const TCeldasGrid& c)
{
    QStringList l;
    const QString sLinea = Tr("Línea %s :");
    struct TNombre {
        QString s;
        int f;
    };
    std::vector<TNombre> nombres;
    for (int f = 1; f < c.RowCount(); ++f) {
        if (!ImagenFila(c, f)) continue;
        const QString& s = c.Cell(ciNombre, f);
        nombres.push_back({s, f});
        // A name left as it was loaded is not tested for form, but it is already in nombres, since
        // a renamed row may collide with it.
        if (s == c.Cell(ciNombreCargado, f)) continue;
        const QString sIni = QString(sLinea).replace(QLatin1String("%s"), c.Cell(0, f));
        if (!EsNombreValido(s))
            l << sIni + Tr("El nombre no es correcto.") + Tr("Sólo permite letras, números y subrayados");
        if (EsPalabraReservada(s))
            l << sIni + Tr("El nombre de la variable está reservado y no es posible su utilización");
    }
    // Sorting without letter case puts equal names side by side for the comparison with the next
    // one; the stable sort keeps them in row order.
    std::stable_sort(nombres.begin(), nombres.end(), [](const TNombre& a, const TNombre& b) {
        return a.s.compare(b.s, Qt::CaseInsensitive) < 0;
    });
    for (size_t i = 0; i < nombres.size(); ++i) {
        const QString& s = nombres[i].s;
        // A name is reported once for each equal one that follows it. "Foto", "foto" and "FOTO"
        // give two lines, and only the last goes on to the search in the study.
        if (i + 1 < nombres.size() && s.compare(nombres[i + 1].s, Qt::CaseInsensitive) == 0) {
            l << Tr("Nombre de variable repetido: ") + s;
            continue;
        }
        QString sTipo;
        // An image that bears the name is no conflict here, as the images are compared with each
        // other through the grid rows above.
        if (s.isEmpty() || BuscaElemento(s, sTipo) < 0 || sTipo == QLatin1String("img")) continue;
        // The first row that bears the name.
        int f = nombres[i].f;
        // Steps back over the equal names to the lowest row: with rows 2, 5 and 9 sharing a name,
        // i stands on 9 and the line cites 2. Testing k before it is decremented keeps the
        // unsigned index from wrapping at 0.
        for (size_t k = i; k-- > 0 && nombres[k].s.compare(s, Qt::CaseInsensitive) == 0;) f = std::min(f, nombres[k].f);
        l << QString(sLinea).replace(QLatin1String("%s"), c.Cell(0, f)) + s + QStringLiteral(": ") + Tr(" Ya existe");
    }
    for (int f = 1; f < c.RowCount(); ++f) {
        // Rows without a file are left out, as AplicarImagenes does not write them.
        if (!ImagenFila(c, f) || c.Cell(ciFichero, f).isEmpty()) continue;
        const QString& sNum = c.Cell(0, f);
        const QString sRuta = RutaImagen(c.Cell(ciFichero, f));
        if (sRuta.isEmpty()) l << Con("Fichero no encontrado en la línea %s.", sNum);
        // A row gets at most one line for its numbers: "abc" in one cell and 1.5 in another is
        // reported just as a value that is not valid.
        bool fNumero = true, fEntero = true;
        for (int k = ciPosX; k <= ciLongY; ++k) {
            double d = 0;
            if (!LeeRealInsCod(c.Cell(k, f), d))
                fNumero = false;
            else if (std::floor(d) != d)
                fEntero = false;
        }
        if (!fNumero)
            l << Con("Valor no válido en la línea %s.", sNum);
        else if (!fEntero)
            l << Tr("Línea ") + sNum + Tr(" Valor decimal no permitido ");
    }
    return l;
}

bool ComprobarImagenes(const TCeldasGrid& c, const QString& sCaption)
{
    const QStringList l = LineasImagenes(c);
    const QString sFichero = QString::fromLatin1(sFicheroInforme);
    // The report is handed over even when it has no lines, and a failure to write it stops the
    // accept although the grid may be right.
    if (!InformeComprobacion(sFichero, l, sCaption)) return false;
    if (l.isEmpty()) return true;
    MostrarMensajeAviso(Tr("Existen errores en las imágenes o en su posición por lo que no se han asignado") +
                            Tr("Generado fichero \"imagen.txt\" en la carpeta del estudio. Cancele el proceso y "
                               "corrija los errores."),
                        sCaption);
    return false;
}

bool AplicarImagenes(const TCeldasGrid& c)
{
    const QString sSi = TextoSi();
    bool fCambio = false;
    for (int f = 1; f < c.RowCount(); ++f) {
        const QString& sFichero = c.Cell(ciFichero, f);
        // Without a file the whole row is ignored, so a new name or style typed in it is not
        // stored either.
        TImagen* im = sFichero.isEmpty() ? nullptr : ImagenFila(c, f);
        if (!im) continue;
        int v[4] = {};
        bool fOk = true;
        for (int k = 0; k < 4 && fOk; ++k) fOk = LeeEnteroCelda(c.Cell(ciPosX + k, f), v[k]);
        if (!fOk) continue;   // the check lets none through
        const bool fAuto = c.Cell(ciAutoajustable, f) == sSi, fCentral = c.Cell(ciCentrada, f) == sSi,
                   fProp = c.Cell(ciProporcional, f) == sSi;
        const QString& sNombre = c.Cell(ciNombre, f);
        const QString& sClase = c.Cell(ciEstilo, f);
        const bool fNombreFichero = im->sNombre != sNombre || im->sFichero != sFichero;
        // Must stand before the assignments below, which would make each comparison come out
        // equal. Once one row has changed, fCambio stays true.
        fCambio = fCambio || fNombreFichero || im->PosX != v[0] || im->PosY != v[1] || im->LongX != v[2] ||
                  im->LongY != v[3] || im->AutoAjustar != fAuto || im->Central != fCentral ||
                  im->Proporcional != fProp || im->sClase != sClase;
        im->sNombre = sNombre;
        im->sFichero = sFichero;
        im->PosX = v[0];
        im->PosY = v[1];
        im->LongX = v[2];
        im->LongY = v[3];
        const QString sRuta = RutaImagen(sFichero);
        // The picture is read again even if the file name is the same, so a file replaced on disk
        // is taken up. Without a path, or when reading fails, the image is left null.
        im->Imagen = sRuta.isEmpty() ? QImage() : QImageReader(sRuta).read();
        im->AutoAjustar = fAuto;
        im->Central = fCentral;
        im->Proporcional = fProp;
        im->sClase = sClase;
    }
    // Every accept drops the media lists, changed rows or not.
    for (int i = NumListasMedia(); i >= 1; --i) BorraListaMedia(i);
    if (fCambio)
        if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    return fCambio;
}

TFormCambiaImagen::TFormCambiaImagen(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("FormCambiaImagen"));
    setWindowTitle(Tr("Herramientas sobre imágenes"));
    PonerFondoDialogo(this);
    Edicion = new TEdicionGrid(this);

    auto* lay = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    lay->addWidget(PageControl1, 1);
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheet1"));
    auto* lp = new QVBoxLayout(pagina);
    lp->setContentsMargins(4, 4, 4, 4);
    PageControl1->addTab(pagina, Tr("Archivo y posición"));

    GridPos = new TAdvStringGrid(pagina);
    GridPos->setObjectName(QStringLiteral("GridPos"));
    GridPos->SetDefaultRowHeight(21);
    // The headers must be in place before the widths are set, as AnchoMinimo measures them.
    PrepararGridImagenes(GridPos->Celdas());
    GridPos->Actualizar();
    const int aAnchos[] = {36, 127, 117, 63, 68, 64, 64, 93, 86, 76, 64};
    // The given widths, widened where a header would be cut in this font.
    for (int i = 0; i < 11; ++i) GridPos->SetColWidths(i, std::max(aAnchos[i], GridPos->AnchoMinimo(i)));
    lp->addWidget(GridPos);

    panestilo = new QPushButton(QStringLiteral("..."), pagina);
    panestilo->setObjectName(QStringLiteral("panestilo"));
    // Without focus of its own, a click on the button does not take it from the cell editor, which
    // panestiloClick needs to find still visible.
    panestilo->setFocusPolicy(Qt::NoFocus);
    panestilo->setAutoDefault(false);
    panestilo->setFixedWidth(22);
    panestilo->hide();

    TParamGrid p = ParamGridImagenes();
    p.editores[ciEstilo].pCompanero = panestilo;
    Edicion->AnadirLista(QStringLiteral("ComboSiNo"), {TextoSi(), TextoNo()}, pagina)
        ->setObjectName(QStringLiteral("ComboSiNo"));
    Edicion->AnadirGrid(GridPos, p, pagina);
    Edicion->EditTexto(GridPos)->setObjectName(QStringLiteral("EditPos"));

    auto* abajo = new QHBoxLayout;
    AnadeBotonesEdicion(this, abajo, btnBorrar, btnCopiar, btnPegar, btnAyuda);
    abajo->addStretch();
    AnadeAceptarCancelar(this, abajo, btnAceptar, btnCancelar);
    lay->addLayout(abajo);
    ACAyuda = AccionAyuda(this);

    // Connected after addTab, since adding the first tab already emits currentChanged.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormCambiaImagen::PageControl1Change);
    connect(btnBorrar, &QPushButton::clicked, this, &TFormCambiaImagen::btnBorrarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormCambiaImagen::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormCambiaImagen::btnPegarClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormCambiaImagen::btnAyudaClick);
    connect(ACAyuda, &QAction::triggered, this, &TFormCambiaImagen::btnAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormCambiaImagen::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFormCambiaImagen::reject);
    connect(panestilo, &QPushButton::clicked, this, &TFormCambiaImagen::panestiloClick);
    resize(940, 480);
}

TFormCambiaImagen::~TFormCambiaImagen() = default;

QLineEdit* TFormCambiaImagen::EditPos() const { return Edicion->EditTexto(GridPos); }
QComboBox* TFormCambiaImagen::ComboSiNo() const { return Edicion->Lista(QStringLiteral("ComboSiNo")); }

void TFormCambiaImagen::FormShow()
{
    GridPos->BeginUpdate();
    CargarImagenes(GridPos->Celdas());
    GridPos->EndUpdate();
    // Row 1 exists even without images, because CargarImagenes keeps at least two rows.
    GridPos->SetCelda(ciNombre, 1);
}

// The :: is needed because the member hides the free function of the same name.
bool TFormCambiaImagen::ComprobarImagenes() { return ::ComprobarImagenes(GridPos->Celdas(), windowTitle()); }

void TFormCambiaImagen::btnAceptarClick()
{
    // The cell editor is left before the check reads the cells, so that both work on the same
    // final content.
    Edicion->SalirEditor();
    if (!ComprobarImagenes()) return;
    AplicarImagenes(GridPos->Celdas());
    accept();
}

void TFormCambiaImagen::btnBorrarClick()
{
    if (PageControl1->currentIndex() == 0) Edicion->Eliminar(GridPos);
}

void TFormCambiaImagen::btnCopiarClick()
{
    if (PageControl1->currentIndex() == 0) Edicion->Copiar(GridPos);
}

void TFormCambiaImagen::btnPegarClick()
{
    if (PageControl1->currentIndex() == 0) Edicion->Pegar(GridPos);
}

void TFormCambiaImagen::btnAyudaClick() { MostrarAyuda(10074); }

void TFormCambiaImagen::panestiloClick()
{
    QLineEdit* e = EditPos();
    if (!e || !e->isVisible()) return;
    // The map goes both ways: it carries the current style in, and the chosen one is read from it
    // only on Accepted. The editor gets the focus back in either case.
    QVariantMap m{{QStringLiteral("sEstilSel"), e->text()}};
    if (AbrirDialogo(QStringLiteral("TFormSelEstilos"), this, m) == QDialog::Accepted)
        e->setText(m.value(QStringLiteral("sEstilSel")).toString());
    e->setFocus(Qt::OtherFocusReason);
}

void TFormCambiaImagen::PageControl1Change(int) { Edicion->SalirEditor(); }

// Cancel and the Escape key both come through here, so the editor is left before the dialog closes
// and no cell is applied.
void TFormCambiaImagen::reject()
{
    Edicion->SalirEditor();
    QDialog::reject();
}
