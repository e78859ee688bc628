/*
 * Shows the jobs of one kind in a grid and opens the result of a finished one. Showing the dialog
 * triggers a load, which clears the grid, asks the service for the jobs, fills the rows and rearms
 * a one-shot timer while there is something to wait for; the timer then runs the same load again.
 * The vector marcas runs parallel to the grid rows and drives both the state picture and whether a
 * row can be retrieved. Selecting a finished row stores its id in sIdSel, which the accept button
 * uses to fetch the result.
 */
#include "io/FRIAPeticiones.h"

#include "common/Globales.h"
#include "common/Log.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common_ui/CursorEspera.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "io/ControlesIA.h"
#include "platform/TAdvStringGrid.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>


namespace {

const char* const sCaptionError = "Error";

// The three state pictures: a cross, a tick and a clock.
QPixmap ImagenEstado(int n)
{
    // The value n indexes the colours below, so it must be 0, 1 or 2; the order is that of TMarca:
    // failed, finished, running.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colores[] = {QColor(200, 40, 40), QColor(40, 150, 60), QColor(230, 150, 20)};
    p.setPen(Qt::NoPen);
    p.setBrush(colores[n]);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (n == 0) {
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
    } else if (n == 1) {
        QPainterPath tick(QPointF(4, 8.5));
        tick.lineTo(7, 11.5);
        tick.lineTo(12, 5);
        p.drawPath(tick);
    } else {
        p.drawLine(QPointF(8, 8), QPointF(8, 4));
        p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
    }
    return pm;
}

// Cells wrap their text; the warnings are right-aligned.
int Alineacion(int c)
{
    // Painting and row height measurement both use these flags, so text wraps the same way in
    // both.
    return c == 4 ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
}

// Column 3 shows the row's mark centred, the other data columns their text wrapped.
class TDelegadoPeticiones : public QStyledItemDelegate {
public:
    explicit TDelegadoPeticiones(TformIAPeticiones* d) : QStyledItemDelegate(d), dlg(d) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& i) const override
    {
        const int c = i.column(), r = i.row();
        // The header row keeps the standard painting.
        if (r == 0) return QStyledItemDelegate::paint(p, opt, i);
        const bool fSel = opt.state & QStyle::State_Selected;
        p->save();
        p->fillRect(opt.rect, opt.palette.color(fSel ? QPalette::Highlight : QPalette::Base));
        if (c == 3) {
            const int m = dlg->Marca(r);
            // A row without a mark has mcNinguna, which is -1, and gets a background but no
            // picture.
            if (m >= 0 && m < dlg->imgEstados.size()) {
                const QPixmap& pm = dlg->imgEstados[m];
                p->drawPixmap(opt.rect.center().x() - pm.width() / 2, opt.rect.center().y() - pm.height() / 2, pm);
            }
        } else {
            p->setPen(opt.palette.color(fSel ? QPalette::HighlightedText : QPalette::Text));
            p->setFont(dlg->strhistorico->font());
            // The margins take 2 + 4 = 6 pixels from the width, the same 6 that AjustarAltos
            // subtracts when it measures the text.
            p->drawText(opt.rect.adjusted(2, 1, -4, -1), Alineacion(c), dlg->strhistorico->Cells(c, r));
        }
        p->restore();
    }

private:
    TformIAPeticiones* dlg;
};

}   // namespace

// Builds the whole window but requests nothing; the first load waits for showEvent. The
// constructor is protected, so the list is created through a derived class that fixes the kind of
// job.
TformIAPeticiones::TformIAPeticiones(QWidget* padre, bool fPrompt_) : QDialog(padre), fPrompt(fPrompt_)
{
    setWindowTitle(fPrompt ? QStringLiteral("IA peticiones con prompt") : QStringLiteral("IA Importar documentos"));
    auto* capa = new QVBoxLayout(this);
    barra = new QWidget(this);
    auto* fila = new QHBoxLayout(barra);
    fila->setContentsMargins(0, 0, 0, 0);
    btnNuevo = new QPushButton(fPrompt ? QStringLiteral("&Nuevo prompt") : QStringLiteral("&Nueva Importación"), barra);
    btnNuevo->setObjectName(fPrompt ? QStringLiteral("btnPrompt") : QStringLiteral("btnImport"));
    btnRefrescar = new QPushButton(QStringLiteral("&Refrescar"), barra);
    btnRefrescar->setObjectName(QStringLiteral("btnRefrescar"));
    btnCopiar = new QToolButton(barra);
    btnCopiar->setObjectName(QStringLiteral("btnCopiar"));
    btnCopiar->setToolTip(QStringLiteral("Copiar"));
    btnCopiar->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    btnSoporte = new QToolButton(barra);
    btnSoporte->setObjectName(QStringLiteral("btnSoporte"));
    btnSoporte->setToolTip(QStringLiteral("Ayuda"));
    btnSoporte->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    fila->addWidget(btnNuevo);
    fila->addWidget(btnRefrescar);
    fila->addWidget(btnCopiar);
    fila->addWidget(btnSoporte);
    fila->addStretch(1);
    capa->addWidget(barra);

    strhistorico = new TAdvStringGrid(this);
    strhistorico->setObjectName(QStringLiteral("strhistorico"));
    // Columns 0 to 4 are on view. The load also writes the job id to column 5 and the state to
    // column 6, beyond this count.
    strhistorico->SetColCount(5);
    strhistorico->SetRowCount(2);
    strhistorico->SetFixedCols(1);
    strhistorico->SetFixedRows(1);
    strhistorico->SetSeleccionFilas(true);
    const int anchos[] = {34, 121, 385, 51, fPrompt ? 64 : 58};
    for (int c = 0; c < 5; ++c) strhistorico->SetColWidths(c, anchos[c]);
    strhistorico->SetRowHeights(0, 22);
    auto* delegado = new TDelegadoPeticiones(this);
    // The range goes past the visible columns so that column 5 is painted like the rest once
    // btnSoporteClick brings it into view.
    for (int c = 1; c <= 6; ++c) strhistorico->setItemDelegateForColumn(c, delegado);
    capa->addWidget(strhistorico, 1);
    lsinpeticiones = new QLabel(QStringLiteral("No existen todavía peticiones"), this);
    lsinpeticiones->setObjectName(QStringLiteral("lsinpeticiones"));
    lsinpeticiones->setAlignment(Qt::AlignCenter);
    lsinpeticiones->hide();
    capa->addWidget(lsinpeticiones, 1);

    capa->addLayout(PieBotonesIA(this, btnAceptar, "&Recuperar selección", btnCancel));
    btnAceptar->setEnabled(false);

    // The pictures are added in TMarca order, because the delegate uses the mark as an index into
    // this list.
    for (int i = 0; i < 3; ++i) imgEstados << ImagenEstado(i);
    Trefresh = new QTimer(this);
    Trefresh->setObjectName(QStringLiteral("Trefresh"));
    Trefresh->setInterval(5000);
    // With a single shot, a slow request cannot pile up further ones: the next wait starts when a
    // load has ended and asks for it.
    Trefresh->setSingleShot(true);
    Timerclose = new QTimer(this);
    Timerclose->setObjectName(QStringLiteral("Timerclose"));
    Timerclose->setInterval(100);
    Timerclose->setSingleShot(true);
    connect(Trefresh, &QTimer::timeout, this, &TformIAPeticiones::TrefreshTimer);
    connect(Timerclose, &QTimer::timeout, this, &TformIAPeticiones::TimercloseTimer);
    connect(btnNuevo, &QPushButton::clicked, this, &TformIAPeticiones::btnNuevoClick);
    connect(btnRefrescar, &QPushButton::clicked, this, &TformIAPeticiones::CargarPeticiones);
    connect(btnAceptar, &QPushButton::clicked, this, &TformIAPeticiones::btnAceptarClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCopiar, &QToolButton::clicked, this, &TformIAPeticiones::btnCopiarClick);
    connect(btnSoporte, &QToolButton::clicked, this, &TformIAPeticiones::btnSoporteClick);
    connect(strhistorico, &TAdvStringGrid::CeldaCambiada, this, [this](int, int r) { strhistoricoSelectCell(r); });

    Cabeceras();
    sIdSel.clear();
    fEnCurso = fNuevapet = false;
    sLogApi = RutaLogIA();
    resize(720, 420);
}

TCredencialesIA TformIAPeticiones::Credenciales() const
{
    TCredencialesIA c = CredencialesIA(fPrompt);
    c.sLogApi = sLogApi;
    return c;
}

QString TformIAPeticiones::LlamarAPI(const QString& Metod, const QString& sEndPoint, const QList<TParteHttp>* Form)
{
    return LlamarAPIIA(Credenciales(), Metod, sEndPoint, Form);
}

void TformIAPeticiones::Cabeceras()
{
    strhistorico->SetCells(1, 0, QStringLiteral("Fecha"));
    strhistorico->SetCells(2, 0, fPrompt ? QStringLiteral("Prompt") : QStringLiteral("Documento"));
    strhistorico->SetCells(3, 0, QStringLiteral("Estado"));
    strhistorico->SetCells(4, 0, QStringLiteral("Avisos"));
}

TformIAPeticiones::TMarca TformIAPeticiones::Marca(int r) const
{
    // Rows outside the vector count as unmarked, so callers can pass any row number, including -1.
    return r >= 0 && r < int(marcas.size()) ? TMarca(marcas[size_t(r)]) : mcNinguna;
}

void TformIAPeticiones::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for example on restoring a minimised window,
    // and must not start another load.
    if (e->spontaneous()) return;
    // The grid stays hidden until a load brings rows, so an empty list shows its label instead.
    strhistorico->hide();
    CargarPeticiones();
    btnSoporte->setVisible(DepuracionApp());
}

void TformIAPeticiones::done(int r)
{
    // Accepting, rejecting and closing the dialog lead here; without the stops a pending timer
    // could reload or close a dialog that has already ended.
    Trefresh->stop();
    Timerclose->stop();
    QDialog::done(r);
}

QString TformIAPeticiones::FormatearFecha(const QString& s) { return FechaTrabajoIA(s); }

void TformIAPeticiones::CargarPeticiones()
{
    Trefresh->setInterval(5000);
    // Cancels a pending poll when the user refreshes by hand, so that it does not fire on top of
    // this load.
    Trefresh->stop();
    fEnCurso = false;
    auto espera = std::make_unique<TCursorEspera>();
    strhistorico->BeginUpdate();
    bool fAbierto = true;
    // Ends the grid update and the wait cursor before a message box appears. The flag keeps
    // EndUpdate paired with the one BeginUpdate even if this is called twice.
    const auto cerrar = [&] {
        if (fAbierto) strhistorico->EndUpdate();
        fAbierto = false;
        espera.reset();
    };
    strhistorico->Celdas().Limpiar();
    strhistorico->SetRowCount(2);
    // The size matches the two rows set above: the header and one blank row.
    marcas.assign(2, mcNinguna);
    // The headings live in row 0 of the cells just cleared, so they have to be written again.
    Cabeceras();
    // The old id goes together with the old rows; otherwise the accept button could fetch a job
    // that is no longer selected.
    sIdSel.clear();
    btnAceptar->setEnabled(false);

    const QString sRespuesta = LlamarAPI(QStringLiteral("GET"), QStringLiteral("jobs?offset=0&limit=100"));
    std::vector<TTrabajoIA> trabajos;
    TLecturaTrabajos lectura;
    try {
        // An answer that cannot be interpreted arrives as an exception. It is reported and the
        // load ends without rearming the timer, so polling stops.
        lectura = LeerTrabajosIA(sRespuesta, fPrompt, JDatos, trabajos);
    } catch (const std::exception& e) {
        cerrar();
        MostrarMensajeError(QString::fromUtf8(e.what()), windowTitle());
        return;
    }
    if (lectura == TLecturaTrabajos::Fallo) {
        cerrar();
        MostrarMensajeAviso(QStringLiteral("No se puede conectar al servidor de Pelda IA"), QLatin1String(sCaptionError));
        // The load may be running inside showEvent, so the dialog is closed from the event loop
        // 100 ms later and not from here.
        Timerclose->start();
        return;
    }
    if (lectura == TLecturaTrabajos::Vacia) {
        cerrar();
        lsinpeticiones->show();
        return;
    }
    strhistorico->SetRowCount(int(trabajos.size()) + 1);
    // One extra entry stands for the header: with 3 jobs there are 4 rows, and the job at index 0
    // has its cells in row 1 and its mark in marcas[1].
    marcas.assign(trabajos.size() + 1, mcNinguna);
    for (size_t i = 0; i < trabajos.size(); ++i) {
        const TTrabajoIA& t = trabajos[i];
        const int r = int(i) + 1;
        strhistorico->SetCells(1, r, t.sFecha);
        strhistorico->SetCells(2, r, t.sTexto);
        strhistorico->SetCells(4, r, t.sAvisos);
        strhistorico->SetCells(5, r, t.sId);
        strhistorico->SetCells(6, r, t.sEstado);
        // A state other than the three tested here keeps mcNinguna: the row shows no picture and
        // cannot be retrieved.
        if (t.sEstado == QLatin1String("fallida")) marcas[i + 1] = mcFallida;
        if (t.sEstado == QLatin1String("terminada")) marcas[i + 1] = mcTerminada;
        if (t.sEstado == QLatin1String("en_curso")) {
            marcas[i + 1] = mcEnCurso;
            fEnCurso = true;
        }
    }
    strhistorico->SetPistasCeldas(true);
    cerrar();
    lsinpeticiones->hide();
    strhistorico->show();
    AjustarAltos();
    // fNuevapet keeps the polling going after a job has been requested but is not yet listed as
    // running. Once a running job is seen, fEnCurso takes over, and the timer is no longer rearmed
    // when a later load finds none running.
    if (fEnCurso) fNuevapet = false;
    if (fEnCurso || fNuevapet) Trefresh->start();
}

void TformIAPeticiones::AjustarAltos()
{
    const QFontMetrics fm(strhistorico->font());
    // One line of text sets the minimum height. With a font 16 pixels high it is 22; a wrapped
    // text measuring 32 gives 32 + 4 = 36, and the tallest cell decides.
    const int nMinimo = fm.height() + 6;
    for (int r = 1; r < strhistorico->RowCount(); ++r) {
        int n = nMinimo;
        for (int c = 1; c < strhistorico->ColCount(); ++c) {
            // Column 3 holds the picture, not text.
            if (c == 3) continue;
            // A column 121 wide is measured in a box of 115. The lower bound of 1 keeps the box
            // valid for very narrow columns, and the large height leaves room for the wrapped
            // text.
            const QRect caja(0, 0, std::max(1, strhistorico->ColWidths(c) - 6), 100000);
            n = std::max(n, fm.boundingRect(caja, Alineacion(c), strhistorico->Cells(c, r)).height() + 4);
        }
        strhistorico->SetRowHeights(r, n);
    }
}

// Clears the id first, so sIdSel is filled just for a finished row. The derived list then adjusts
// its own button through the hook.
void TformIAPeticiones::strhistoricoSelectCell(int r)
{
    sIdSel.clear();
    btnAceptar->setEnabled(Marca(r) == mcTerminada);
    if (btnAceptar->isEnabled()) sIdSel = strhistorico->Cells(5, r);
    SeleccionAdicional(r);
}

void TformIAPeticiones::btnNuevoClick()
{
    QVariantMap m;
    // Both dialogs accept after handing over their request, so acceptance means that a job is on
    // its way. The list is read again after the 5-second interval, not at once.
    if (AbrirDialogo(fPrompt ? QStringLiteral("TformIAPrompt") : QStringLiteral("TformIAImport"), this, m) ==
        QDialog::Accepted) {
        fNuevapet = true;
        Trefresh->start();
    }
}

void TformIAPeticiones::btnAceptarClick()
{
    // The button carries the modal result OK; only a result that cannot be
    // read keeps the list open.
    if (sIdSel.isEmpty()) {
        accept();
        return;
    }
    json::value doc;
    bool fDoc = false;
    {
        // The inner block ends the wait cursor before the warning below can appear.
        TCursorEspera espera;
        const QString s = LlamarAPI(QStringLiteral("GET"), QStringLiteral("jobs/") + sIdSel);
        fDoc = !s.isEmpty() && JsonDeTexto(s, doc);
    }
    if (!fDoc) {
        MostrarMensajeAviso(QStringLiteral("No se ha podido recuperar el resultado de la petición"),
                            QLatin1String(sCaptionError));
        return;
    }
    if (DepuracionApp()) {
        // A failed write of this copy must not prevent the result from opening.
        try {
            EscribirArchivoBytes(JsonATextoAscii(doc, fPrompt), gComun.sCarpetaPrograma + QStringLiteral("jsonia.json"));
        } catch (const EErrorArchivo&) {
            // a debug copy only
        }
    }
    AbrirResultado(doc);
    // The import tool's own outcome is not examined: the list closes once AbrirDialogo returns.
    accept();
}

void TformIAPeticiones::AbrirResultado(const json::value& documento)
{
    QVariantMap m;
    m.insert(QStringLiteral("sCaption"), QStringLiteral("Generar cuestionario mediante IA"));
    m.insert(QStringLiteral("fOcultarCargas"), true);
    // The document travels as text because the dialog is opened by name with a map of plain
    // values. fromLatin1 turns one byte into one character, which suits text limited to ASCII.
    m.insert(QStringLiteral("sJson"), QString::fromLatin1(JsonATextoAscii(documento)));
    AbrirDialogo(QStringLiteral("TFormHerraCSV"), this, m);
}

void TformIAPeticiones::btnCopiarClick()
{
    const int r = strhistorico->Row();
    // Row 0 is the heading and is not copied. Column 2 holds the prompt or the document name,
    // depending on the list.
    if (r >= 1) TMisc::EscribirTextoPort(strhistorico->Cells(2, r));
}

void TformIAPeticiones::btnSoporteClick()
{
    // Six columns bring the job id in column 5 into view. Its text can wrap, so the row heights
    // are worked out again.
    strhistorico->SetColCount(6);
    AjustarAltos();
}
