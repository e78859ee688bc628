/*
 * Turns the JSON text left by a CSS check into sorted findings and lists them in a modal grid with
 * error and warning counts. LeerResultadosCSS opens the outer object, LeerHoja unpacks the nested
 * text of one sheet into a shared vector, and the joined list is then sorted. Cargar rebuilds the
 * whole grid and both counters from that list, so it can run again on the same dialog.
 * MostrarInfoCSS ties these together and answers from the error counter after the dialog closes.
 */
#include "dialogs/properties/FRInfoCSS.h"

#include "common/JsonUtil.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/RegistroDialogos.h"
#include "platform/TAdvStringGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace {

// The icons of an error and of a warning.
const char* const sIconoError = "<span style=\"color:#c00000\">&#9679;</span>";
// Both icons are markup, so they need a column of type Html to be drawn as symbols.
const char* const sIconoAviso = "<span style=\"color:#d08000\">&#9650;</span>";

// A line or column as a number for sorting; one that is not a number sorts first.
long long Numero(const QString& s)
{
    bool fOk = false;
    const long long n = s.trimmed().toLongLong(&fOk);
    return fOk ? n : -1;
}

// Appends the findings of one sheet. The member is a JSON text inside the JSON object, so it has
// to be parsed a second time; each early return leaves the vector as it was, and the other sheet
// can still be read.
void LeerHoja(const json::object& o, std::string_view sClave, int nHoja, std::vector<THallazgoCSS>& hallazgos)
{
    const json::value* v = o.if_contains(sClave);
    if (!v || !v->is_string() || v->as_string().empty()) return;
    json::value hoja;
    if (!JsonDeTexto(AQString(v->as_string()), hoja) || !hoja.is_object()) return;
    const json::array* mensajes = JArray(hoja.as_object(), "messages");
    if (!mensajes) return;
    for (const json::value& m : *mensajes) {
        if (!m.is_object()) continue;
        const json::object& mo = m.as_object();
        // A missing key gives an empty string, so a finding without a column or evidence is still
        // listed.
        auto texto = [&](std::string_view k) {
            const json::value* x = mo.if_contains(k);
            return x ? JValorComoTexto(*x) : QString();
        };
        THallazgoCSS h;
        h.nHoja = nHoja;
        // The comparison is exact and case-sensitive: "Error" or a missing type counts as a
        // warning.
        h.fError = texto("type") == QStringLiteral("error");
        h.sLinea = texto("line");
        h.sColumna = texto("col");
        // The description goes into an Html column, so message and evidence are escaped; a piece
        // of CSS containing a "less than" sign would otherwise be read as a tag.
        h.sDescripcion = texto("message").toHtmlEscaped() + QStringLiteral("<br><i>") + texto("evidence").toHtmlEscaped() +
                         QStringLiteral("</i>");
        // The browsers sit one level deeper, in the "rule" object; without it the column stays
        // blank.
        if (const json::object* regla = JObjeto(mo, "rule")) h.sNavegador = JLeeTexto(*regla, "browsers");
        hallazgos.push_back(std::move(h));
    }
}

}   // namespace

// Empty or unreadable text returns an empty list, which Cargar shows as zero errors and zero
// warnings.
std::vector<THallazgoCSS> LeerResultadosCSS(const QString& sResultados)
{
    std::vector<THallazgoCSS> hallazgos;
    json::value v;
    if (!sResultados.isEmpty() && JsonDeTexto(sResultados, v) && v.is_object()) {
        LeerHoja(v.as_object(), "0", 0, hallazgos);
        LeerHoja(v.as_object(), "1", 1, hallazgos);
    }
    std::stable_sort(hallazgos.begin(), hallazgos.end(), [](const THallazgoCSS& a, const THallazgoCSS& b) {
        if (a.nHoja != b.nHoja) return a.nHoja < b.nHoja;
        if (a.fError != b.fError) return a.fError;
        if (Numero(a.sLinea) != Numero(b.sLinea)) return Numero(a.sLinea) < Numero(b.sLinea);
        return Numero(a.sColumna) < Numero(b.sColumna);
    });
    return hallazgos;
}

TFormInfoCSS::TFormInfoCSS(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormInfoCSS"));
    setWindowTitle(Tr("Comprobar CSS"));
    resize(780, 420);
    auto* capa = new QVBoxLayout(this);
    grid = new TAdvStringGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->SetColCount(7);
    grid->SetRowCount(2);
    grid->SetFixedRows(1);
    grid->SetFixedCols(0);
    grid->SetSeleccionFilas(true);
    grid->SetTipoColumna(0, TTipoColumnaGrid::Html);
    grid->SetTipoColumna(4, TTipoColumnaGrid::Html);
    // Only the six visible columns get a width; the seventh is hidden by Cargar.
    const int anchos[6] = {26, 70, 50, 64, 400, 110};
    for (int c = 0; c < 6; ++c) grid->SetColWidths(c, anchos[c]);
    grid->horizontalHeader()->setStretchLastSection(false);
    capa->addWidget(grid, 1);
    auto* pie = new QHBoxLayout;
    labelerr = new QLabel(this);
    labelerr->setObjectName(QStringLiteral("labelerr"));
    labelavi = new QLabel(this);
    labelavi->setObjectName(QStringLiteral("labelavi"));
    btnAyuda = new QPushButton(Tr("Ayuda"), this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    pie->addWidget(labelerr);
    pie->addSpacing(16);
    pie->addWidget(labelavi);
    pie->addStretch(1);
    pie->addWidget(btnAyuda);
    pie->addWidget(btnAceptar);
    capa->addLayout(pie);
    connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10233); });
    // Loading an empty result sets the headings, counters and labels, so the dialog is complete
    // even before real results arrive.
    Cargar(QString());
}

void TFormInfoCSS::Cargar(const QString& sResultados)
{
    const std::vector<THallazgoCSS> hallazgos = LeerResultadosCSS(sResultados);
    nErrores = int(std::count_if(hallazgos.begin(), hallazgos.end(), [](const THallazgoCSS& h) { return h.fError; }));
    nAvisos = int(hallazgos.size()) - nErrores;
    grid->BeginUpdate();
    // One row more than the findings, for the heading.
    grid->SetRowCount(int(hallazgos.size()) + 1);
    // Clears everything, headings included, since rows may remain from an earlier load.
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < grid->RowCount(); ++r) grid->SetCells(c, r, QString());
    const char* const cabeceras[5] = {"Editor", "Línea ", "Columna", "Descripción", "Navegador"};
    for (int c = 1; c <= 5; ++c) grid->SetCells(c, 0, Tr(cabeceras[c - 1]));
    for (size_t i = 0; i < hallazgos.size(); ++i) {
        const THallazgoCSS& h = hallazgos[i];
        const int r = int(i) + 1;
        grid->SetCells(0, r, QString::fromUtf8(h.fError ? sIconoError : sIconoAviso));
        grid->SetCells(1, r, h.nHoja == 0 ? QStringLiteral("Estudio") : QStringLiteral("RWD"));
        grid->SetCells(2, r, h.sLinea);
        grid->SetCells(3, r, h.sColumna);
        grid->SetCells(4, r, h.sDescripcion);
        grid->SetCells(5, r, h.sNavegador);
        // Hidden key column: "0" for errors and "1" for warnings, so that ascending order puts
        // errors first.
        grid->SetCells(6, r, h.fError ? QStringLiteral("0") : QStringLiteral("1"));
    }
    grid->EndUpdate();
    grid->setColumnHidden(6, true);
    grid->AutoSizeRows();
    // Row 1 exists only when there is at least one finding.
    if (!hallazgos.empty()) grid->SetCelda(1, 1);
    grid->scrollToTop();
    grid->horizontalScrollBar()->setValue(0);
    labelerr->setText(Tr("Errores: ") + QString::number(nErrores));
    labelavi->setText(Tr("Avisos: ") + QString::number(nAvisos));
}

// The answer depends on the error count, not on how the dialog was closed; warnings alone still
// give true.
bool MostrarInfoCSS(QWidget* padre, const QString& sResultados)
{
    TFormInfoCSS f(padre);
    f.Cargar(sResultados);
    EjecutarModal(f);
    return f.nErrores == 0;
}
