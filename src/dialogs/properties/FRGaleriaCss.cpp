/*
 * Lets the user browse a folder of JSON entries, each describing a CSS class, and insert one into
 * the current study. Choosing an entry runs cbselChange, which clears the previous one with
 * Limpiar and fills sCSS, sNomClase, sFich and sHTML; the view and insert buttons work from those
 * fields. Inserting refuses a class that already exists, then appends the CSS, copies the entry's
 * files and closes. Downloading unpacks an archive into the gallery folder and calls CargarGaleria
 * again, which adds the new names to the list.
 */
#include "dialogs/properties/FRGaleriaCss.h"

#include "common/Globales.h"
#include "common/Imagenes.h"
#include "common/JsonUtil.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/properties/ArchivoGaleria.h"
#include "dialogs/properties/FRCSS.h"
#include "dialogs/properties/FRSelEstilos.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedLayout>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// A text member, empty when missing or not a text.
QString Texto(const json::object& o, std::string_view k, bool* fTiene = nullptr)
{
    // A member of another type counts as missing, so cbselChange can read each field without
    // checking it first. fTiene tells an empty text from an absent one.
    const auto it = o.find(k);
    const bool f = it != o.end() && it->value().is_string();
    if (fTiene) *fTiene = f;
    return f ? AQString(it->value().get_string()) : QString();
}

// Ties the wait cursor to a scope. Qt stacks override cursors, so each set needs its restore, and
// the destructor provides it on every way out.
struct TCursorEspera {
    TCursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEspera() { QApplication::restoreOverrideCursor(); }
};
}   // namespace

TFormGaleriaCSS::TFormGaleriaCSS(QWidget* padre) : QDialog(padre), formPadre(padre)
{
    setObjectName(QStringLiteral("FormGaleriaCSS"));
    setWindowTitle(Tr("Galeria"));
    auto* v = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout();
    auto* lsel = new QLabel(Tr("Seleccionar:"), this);
    lsel->setObjectName(QStringLiteral("lsel"));
    cbsel = new QComboBox(this);
    cbsel->setObjectName(QStringLiteral("cbsel"));
    cbsel->setMinimumWidth(260);
    lsel->setBuddy(cbsel);
    arriba->addWidget(lsel);
    arriba->addWidget(cbsel, 1);
    v->addLayout(arriba);

    auto* centro = new QHBoxLayout();
    auto* vista = new QWidget(this);
    vista->setObjectName(QStringLiteral("panelVista"));
    vista->setMinimumSize(300, 200);
    // Both labels share one area: the notice and the picture are swapped by showing one and hiding
    // the other.
    auto* pila = new QStackedLayout(vista);
    pila->setStackingMode(QStackedLayout::StackAll);
    panelVista = new QLabel(Tr("Vista previa no disponible"), vista);
    panelVista->setObjectName(QStringLiteral("lvistaprevia"));
    panelVista->setAlignment(Qt::AlignCenter);
    panelVista->setFrameShape(QFrame::Panel);
    imgejemplo = new QLabel(vista);
    imgejemplo->setObjectName(QStringLiteral("imgejemplo"));
    imgejemplo->setAlignment(Qt::AlignCenter);
    imgejemplo->hide();
    pila->addWidget(panelVista);
    pila->addWidget(imgejemplo);
    centro->addWidget(vista, 1);

    auto* derecha = new QVBoxLayout();
    btncss = new QPushButton(Tr("Ver CSS"), this);
    btncss->setObjectName(QStringLiteral("btncss"));
    btnHtml = new QPushButton(Tr("Ver HTML "), this);
    btnHtml->setObjectName(QStringLiteral("btnHtml"));
    lhtml = new QLabel(Tr("* Este CSS requiere HTML adicional"), this);
    lhtml->setObjectName(QStringLiteral("lhtml"));
    lhtml->hide();
    auto* grupo = new QGroupBox(Tr("Posibilidad de uso"), this);
    grupo->setObjectName(QStringLiteral("GroupUso"));
    auto* gv = new QVBoxLayout(grupo);
    auto marca = [this, grupo, gv](const char* sNombre, const char* sCaption) {
        auto* c = new QCheckBox(Tr(sCaption), grupo);
        c->setObjectName(QLatin1String(sNombre));
        // These boxes only display the entry's uses, so the user cannot change them; cbselChange
        // sets them from code.
        c->setEnabled(false);
        gv->addWidget(c);
        return c;
    };
    chrespuesta = marca("chrespuesta", "Tipo de respuestas");
    chtexto = marca("chtexto", "Textos");
    chvariable = marca("chvariable", "Variables");
    chfondo = marca("chfondo", "Fondo");
    chboton = marca("chboton", "Botones");
    chotros = marca("chotros", "Otros");
    derecha->addWidget(btncss);
    derecha->addWidget(btnHtml);
    derecha->addWidget(lhtml);
    derecha->addWidget(grupo);
    derecha->addStretch(1);
    centro->addLayout(derecha);
    v->addLayout(centro, 1);

    auto* abajo = new QHBoxLayout();
    auto boton = [this, abajo](const char* sNombre, const char* sCaption) {
        auto* b = new QPushButton(Tr(sCaption), this);
        b->setObjectName(QLatin1String(sNombre));
        // Keeps Enter from pressing a button of the bottom row, which Qt otherwise allows for
        // buttons inside a dialog.
        b->setAutoDefault(false);
        abajo->addWidget(b);
        return b;
    };
    btnAyuda = boton("btnAyuda", "Ayuda");
    btndescargar = boton("btndescargar", "&Descargar");
    abajo->addStretch(1);
    btnAceptar = boton("btnAceptar", "&Insertar");
    btnCancelar = boton("btnCancelar", "&Cancelar");
    v->addLayout(abajo);

    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10229); });
    connect(btncss, &QPushButton::clicked, this, &TFormGaleriaCSS::btncssClick);
    connect(btnHtml, &QPushButton::clicked, this, &TFormGaleriaCSS::btnHtmlClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormGaleriaCSS::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btndescargar, &QPushButton::clicked, this, &TFormGaleriaCSS::btndescargarClick);
    // The guard matters because filling an empty combo selects its first item and emits this
    // signal, which would load an entry the user never chose.
    connect(cbsel, &QComboBox::currentIndexChanged, this, [this] {
        if (fCambioActivo) cbselChange();
    });
    // Limpiar touches nearly all the controls, so it can run only once they exist.
    Limpiar();
    CargarGaleria();
}

// Names are appended directly to this path and to the program folder, so both have to end in a
// separator.
QString TFormGaleriaCSS::CarpetaGaleria() { return gComun.sCarpetaPrograma + QStringLiteral("templates/css/"); }

QString TFormGaleriaCSS::CarpetaDestinoFicheros()
{
    // Without a study folder the files of an entry go to the program folder.
    return gEdicion.sDirEstudio.isEmpty() ? gComun.sCarpetaPrograma : gEdicion.sDirEstudio;
}

void TFormGaleriaCSS::CargarGaleria()
{
    fCambioActivo = false;
    // Must be read before the loop adds names. It tells the first fill from a refresh after a
    // download, where the user's selection has to stay.
    const bool fVacio = cbsel->count() == 0;
    const QDir dir(CarpetaGaleria());
    if (dir.exists()) {
        // The list is only added to: names already present are skipped, so a refresh creates no
        // duplicates. The comparison covers the whole name and its case.
        for (const QString& s : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
            if (cbsel->findText(s, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) cbsel->addItem(s);
    }
    if (fVacio) cbsel->setCurrentIndex(-1);   // nothing selected until the user picks
    cbsel->setEnabled(cbsel->count() > 0);
    // With an empty gallery the signal stays off until a later call finds entries.
    if (cbsel->count() > 0) fCambioActivo = true;
}

void TFormGaleriaCSS::Limpiar()
{
    for (QCheckBox* c : {chrespuesta, chtexto, chvariable, chfondo, chboton, chotros}) c->setChecked(false);
    btnHtml->setEnabled(false);
    lhtml->hide();
    sCSS.clear();
    sNomClase.clear();
    sFich.clear();
    sHTML.clear();
    imgejemplo->clear();
    imgejemplo->hide();
    panelVista->show();
    btncss->setEnabled(false);
}

void TFormGaleriaCSS::cbselChange()
{
    // Clearing first means that an entry that fails to load leaves nothing of the previous one to
    // view or insert.
    Limpiar();
    const QString sNombre = cbsel->currentText();
    if (sNombre.isEmpty()) return;
    QFile f(CarpetaGaleria() + sNombre);
    json::value v;
    // An unreadable file, invalid JSON and JSON that is not an object all end in the same warning.
    if (!f.open(QIODevice::ReadOnly) || !JsonDeBytes(f.readAll(), v) || !v.is_object()) {
        MostrarMensajeAviso(Tr("La entrada de la galería %1 no es un fichero JSON válido").arg(QLatin1Char('"') + sNombre + QLatin1Char('"')),
                            windowTitle());
        return;
    }
    const json::object& o = v.get_object();
    sCSS = Texto(o, "css");
    sNomClase = Texto(o, "nomclass");
    sFich = Texto(o, "fich");
    const QString sImg = Texto(o, "img_gal");
    // The name comes from the entry itself, so it is used only if both path checks accept it.
    // Otherwise, or if the image does not load, the notice stays.
    if (!sImg.isEmpty() && EsNombreArchivoPlano(sImg) && EsArchivoDentroDe(CarpetaGaleria() + sImg, CarpetaGaleria())) {
        const QImage img(CarpetaGaleria() + sImg);
        if (!img.isNull()) {
            // Fits the picture into 300 by 200 without distorting it: 900 by 300 becomes 300 by
            // 100, and 600 by 600 becomes 200 by 200.
            imgejemplo->setPixmap(QPixmap::fromImage(img.scaled(300, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            imgejemplo->show();
            panelVista->hide();
        }
    }
    const QString sTipo = Texto(o, "tipo");
    if (!sTipo.isEmpty()) {
        const QStringList l = sTipo.split(QLatin1Char(';'));
        const std::pair<QCheckBox*, const char*> marcas[6] = {{chrespuesta, "respuesta"}, {chtexto, "texto"},
                                                              {chvariable, "variable"},   {chfondo, "fondo"},
                                                              {chboton, "boton"},         {chotros, "otros"}};
        // Whole words with exact case: "texto;fondo" ticks chtexto and chfondo, while "Texto" or "
        // texto" ticks nothing.
        for (const auto& [c, s] : marcas) c->setChecked(l.contains(QLatin1String(s)));
    }
    const QString sH = Texto(o, "html");
    if (!sH.isEmpty()) {
        btnHtml->setEnabled(true);
        lhtml->show();
        sHTML = sH;
    }
    btncss->setEnabled(!sCSS.isEmpty());
}

QString TFormGaleriaCSS::CSSEnLineas(const QString& s)
{
    QString r = s;
    // Works on a copy, so sCSS is inserted as it came. ".a{color:red}" becomes ".a{", "color:red"
    // and "}", separated by \n\r pairs that btncssClick reduces to \n.
    r.replace(QLatin1String("{"), QLatin1String("{\n\r"));
    r.replace(QLatin1String("}"), QLatin1String("\n\r}"));
    return r;
}

void TFormGaleriaCSS::btncssClick()
{
    TFormCSS f(this);
    // Shown as plain text: one line break where the rule breaks.
    f.RichCSS->setPlainText(CSSEnLineas(sCSS).replace(QLatin1String("\n\r"), QLatin1String("\n")));
    EjecutarModal(f);
}

void TFormGaleriaCSS::btnHtmlClick()
{
    TFormCSS f(this);
    f.RichCSS->setPlainText(sHTML);
    EjecutarModal(f);
}

void TFormGaleriaCSS::btnAceptarClick()
{
    if (cbsel->currentIndex() < 0) return;
    TEstudioQue* e = DameEstudio();
    // Drops the leading character, the dot of a class selector: ".boton" becomes "boton", the form
    // in which the grid and the study are compared.
    const QString sClase = sNomClase.mid(1);
    const QString sAviso = Tr("La clase seleccionada ya existe en el cuestionario");
    // Opened from the style selection, the grid decides what counts as a duplicate and receives
    // the new row; otherwise the study's own styles and classes decide. Each branch finishes its
    // checks before anything is changed, so a refusal leaves grid and study as they were.
    if (auto* sel = qobject_cast<TFormSelEstilos*>(formPadre)) {
        TAdvStringGrid* g = sel->gridestilos;
        for (int r = 0; r < g->RowCount(); ++r)
            if (g->Cells(1, r) == sClase) {
                MostrarMensajeAviso(sAviso, windowTitle());
                return;
            }
        // The old count is the index of the new last row: with 3 rows, the class goes into row 3.
        const int r = g->RowCount();
        g->SetRowCount(r + 1);
        g->SetCells(1, r, sClase);
        g->SetCells(0, r, QStringLiteral("1"));
        g->SetCelda(1, r);
    } else if (e) {
        for (const auto& s : e->ListEstilos)
            if (s->Nombre == sClase) {
                MostrarMensajeAviso(sAviso, windowTitle());
                return;
            }
        // Class names are compared without regard to case, unlike the style names above.
        if (e->slClasses.contains(sClase, Qt::CaseInsensitive)) {
            MostrarMensajeAviso(sAviso, windowTitle());
            return;
        }
    }
    if (e) {
        // Appended to the CSS the study already has; the flag below marks the study as modified.
        // Without a study, both are skipped and the files are still copied.
        e->CSS += sCSS;
        e->fModificado = true;
    }
    const QString sDestino = CarpetaDestinoFicheros();
    // A list separated by semicolons; empty parts are dropped, so "a.png;;b.png" gives two names.
    for (const QString& s : sFich.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Bare file names of the gallery folder only.
        if (!EsNombreArchivoPlano(s)) continue;
        const QString sOrigen = CarpetaGaleria() + s;
        if (!EsArchivoDentroDe(sOrigen, CarpetaGaleria())) continue;
        // A file already at the destination is kept. The link test is separate because exists()
        // follows links and returns false for one whose target is gone.
        if (!sDestino.isEmpty() && !QFileInfo::exists(sDestino + s) && !QFileInfo(sDestino + s).isSymLink())
            QFile::copy(sOrigen, sDestino + s);
    }
    // Set only on the way to accept, so a refused or cancelled insertion never reports a class.
    sClaseInsertada = sClase;
    accept();
}

void TFormGaleriaCSS::btndescargarClick()
{
    const QString sTemp = gComun.sCarpetaPrograma + QStringLiteral("temp/");
    QDir().mkpath(sTemp);
    const QString sZip = sTemp + QStringLiteral("galeriacss.zip");
    // A value in sUrlDescarga replaces the default address.
    const QString sUrl = sUrlDescarga.isEmpty() ? UrlDescargaGaleria() : sUrlDescarga;
    QString sRazon;
    bool fOk;
    {
        // The block ends before any message box opens, so the wait cursor is gone by the time the
        // user has to answer.
        const TCursorEspera espera;
        // Unpacking runs only if the download succeeded. Both steps share sRazon, which the
        // warning below shows.
        fOk = DescargarArchivo(sUrl, sZip, TiempoDescargaGaleria(), sRazon) &&
              DescomprimirGaleria(sZip, CarpetaGaleria(), sRazon);
    }
    const QString sError = Tr("Error al descargar fichero");
    if (!fOk) {
        MostrarMensajeAviso(sError + QLatin1Char('\r') + sRazon, sError);
        return;
    }
    MostrarMensajeInfo(Tr("Fichero descargado.Galeria actualizada"), windowTitle());
    // Makes the unpacked entries selectable without reopening the dialog; a failed download
    // returns earlier and leaves the list alone.
    CargarGaleria();
}
