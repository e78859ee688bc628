/*
 * Lets the user choose a document and turns it into one upload request for the AI service. The
 * path in the edit box, typed or picked with the file selector, is the single input: accepting
 * checks that it names an existing file, derives a plain ASCII name and a content type from it,
 * and hands the finished request over before closing. Both derivations are static and work on the
 * text of the name, without opening the file.
 */
#include "io/FRIAImport.h"

#include "common/Mensajes.h"
#include "common_ui/SelectorArchivos.h"
#include "io/ClienteIA.h"
#include "io/ControlesIA.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {
// The filter of dlgObrir: description and pattern pairs.
const char* const aFiltro[][2] = {{"Documento de Word 2007-365", "*.docx"},
                                  {"Documento de Word 97-2003", "*.doc"},
                                  {"PDF", "*.pdf"},
                                  {"Texto", "*.txt"},
                                  {"Markdown", "*.md"}};
}   // namespace

TformIAImport::TformIAImport(QWidget* padre) : QDialog(padre)
{
    setWindowTitle(QStringLiteral("Importar documentos IA"));
    auto* capa = new QGridLayout(this);
    ldoc = new QLabel(QStringLiteral("Documento:"), this);
    edoc = new QLineEdit(this);
    edoc->setObjectName(QStringLiteral("edoc"));
    edoc->setMinimumWidth(380);
    ldoc->setBuddy(edoc);
    btnAbrir = new QToolButton(this);
    btnAbrir->setObjectName(QStringLiteral("btnAbrir"));
    btnAbrir->setToolTip(QStringLiteral("Abrir plantilla"));
    btnAbrir->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    capa->addWidget(ldoc, 0, 0, 1, 2);
    capa->addWidget(edoc, 1, 0);
    capa->addWidget(btnAbrir, 1, 1);
    capa->addLayout(PieBotonesIA(this, btnAceptar, "&Generar", btnCancel), 2, 0, 1, 2);
    connect(btnAbrir, &QToolButton::clicked, this, &TformIAImport::btnAbrirClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TformIAImport::btnAceptarClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TformIAImport::btnAbrirClick()
{
    TPeticionArchivo p;
    // Builds entries such as "PDF (*.pdf)" from the description and pattern pairs.
    for (const auto& f : aFiltro)
        p.slFiltros << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(f[0]), QString::fromUtf8(f[1]));
    const TRespuestaArchivo r = ElegirArchivo(p);
    // Cancelling leaves whatever path was already in the box.
    if (!r.fCancelado) edoc->setText(r.sRuta);
}

QString TformIAImport::LimpiarNombreDocumento(const QString& name)
{
    // The two strings are parallel: the letter at position i of the first is replaced by the one
    // at position i of the second, so both must keep the same length and order. For example
    // "Año€.pdf" becomes "Ano_.pdf".
    static const QString sAcentos = QStringLiteral("áàäâãéèëêíìïîóòöôõúùüûñçÁÀÄÂÃÉÈËÊÍÌÏÎÓÒÖÔÕÚÙÜÛÑÇ");
    static const QString sPlanas = QStringLiteral("aaaaaeeeeiiiiooooouuuuncAAAAAEEEEIIIIOOOOOUUUUNC");
    QString r;
    r.reserve(name.size());
    for (const QChar ch : name) {
        // The table is searched before the range test, because accented letters lie above 126 and
        // would otherwise turn into "_".
        const qsizetype i = sAcentos.indexOf(ch);
        if (i >= 0)
            r += sPlanas[i];
        else if (ch.unicode() < 32 || ch.unicode() > 126)
            r += QLatin1Char('_');
        else
            r += ch;
    }
    return r.isEmpty() ? QStringLiteral("documento") : r;
}

QString TformIAImport::TipoDocumento(const QString& sRuta)
{
    const QFileInfo fi(sRuta);
    // The dot is put back because suffix() returns the last extension without it: "a.b.pdf" gives
    // ".pdf". A name without a dot gives an empty string and goes on to the lookup below.
    const QString sExt = fi.fileName().contains(QLatin1Char('.')) ? QLatin1Char('.') + fi.suffix() : QString();
    if (sExt == QLatin1String(".docx")) return QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document");
    if (sExt == QLatin1String(".pdf")) return QStringLiteral("application/pdf");
    // MatchExtension decides by the name alone and does not read the content. ".PDF" in capitals
    // also arrives here, since the two comparisons above are case-sensitive.
    return QMimeDatabase().mimeTypeForFile(fi.fileName(), QMimeDatabase::MatchExtension).name();
}

void TformIAImport::btnAceptarClick()
{
    const QString sRuta = edoc->text();
    if (sRuta.isEmpty()) {
        MostrarMensajeAviso(QStringLiteral("Debe seleccionar un documento"), QStringLiteral("Error"));
        return;
    }
    const QFileInfo fi(sRuta);
    // exists() is also true for a folder, hence the second test. Both warnings leave the dialog
    // open so that the path can be corrected.
    if (!fi.exists() || !fi.isFile()) {
        MostrarMensajeAviso(QStringLiteral("El documento no existe en la ruta indicada"), QStringLiteral("Error"));
        return;
    }
    TMarcoIA m;
    m.cred = CredencialesIA(false);
    m.sEndPoint = QStringLiteral("generate");
    m.nSegundosPost = AjustesIA().nSegundosPost;
    m.sFichero = sRuta;
    // The data field stays empty and the path is given instead, unlike the text parts of a prompt
    // job. toLatin1() loses nothing here because the cleaned name holds just characters 32 to 126.
    m.partes = {{"document", QByteArray(), sRuta, LimpiarNombreDocumento(fi.fileName()).toLatin1(),
                 TipoDocumento(sRuta).toUtf8(), "binary"}};
    LanzarPeticionIA(std::move(m));
    accept();
}
