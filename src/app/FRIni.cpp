/*
 * Presents the start screen and reduces the user's choice to one number in nResultado: 0 for new,
 * 99 for open, 1 to 12 for a recent file, -2 for options, -3 for the connection, -4 for the
 * download and -5 when nothing was chosen. New and open are carried out through the main window
 * while this one is still up, and it closes only if they succeed; the other choices just record
 * their number. Rows are filled with PonerFila before the window is shown, since Preparar, run by
 * each show, derives the icons and the notice from them. The documentation links open outside the
 * program and leave the window up.
 */
#include "app/FRIni.h"

#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common/Config.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "model/VersionPrograma.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

TEnlace::TEnlace(const QString& sNombre, const QString& sCaption, bool fNegrita_, QWidget* parent)
    : QLabel(sCaption, parent), fNegrita(fNegrita_)
{
    setObjectName(sNombre);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setBold(fNegrita);
    setFont(f);
}

// Counts as a click only when the left button is released inside the label, so the user can back
// out by dragging off it.
void TEnlace::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
}

void TEnlace::enterEvent(QEnterEvent*)
{
    // An empty, disabled or hidden link gets no underline, as there is nothing to follow.
    if (!isEnabled() || !isVisible() || text().isEmpty()) return;
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

void TEnlace::leaveEvent(QEvent*)
{
    QFont f = font();
    f.setUnderline(false);
    // The weight is set again from fNegrita, so the label returns to the look its constructor gave
    // it.
    f.setBold(fNegrita);
    setFont(f);
}

namespace {
// One documentation link: object name, caption before translation, and the key of its address in
// the "enlaces" settings section.
struct TEnlaceDoc {
    const char* sNombre;
    const char* sCaption;
    const char* sClave;
};
// The order matters: the constructor puts the first three under "Manuales" and starts "Enlaces" at
// index 3. It also loops to a fixed 7, so a new row needs both numbers checked.
const TEnlaceDoc enlacesDoc[] = {
    {"labManualPelda", "Manual de Pelda 4", "manualpelda"},
    {"labManualSulvane", "Manual de Sulvane 4", "manualsulvane"},
    {"labManualTarvik", "Manual de Tarvik 4", "manualtarvik"},
    {"labWebPelda", "Web Pelda", "webpelda"},
    {"labWebSulvane", "Web Sulvane", "websulvane"},
    {"labWebTarvik", "Web Tarvik", "webtarvik"},
    {"labRevisiones", "Revisiones / Actualizaciones", "revisiones"},
};

QLabel* Cabecera(const QString& sTexto, QWidget* parent)
{
    auto* l = new QLabel(sTexto, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
}   // namespace

TFormini::TFormini(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Formini"));
    setFixedSize(769, 522);
    // The selector names the class, so border and background apply to the window and are not
    // inherited by the labels and lists inside it.
    setStyleSheet(QStringLiteral("TFormini{background:#f5f8fc;border:1px solid #9aa4b4;border-radius:12px;}"));
    auto* capa = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout();
    arriba->addWidget(Cabecera(QStringLiteral("Brelox Pelda"), this));
    arriba->addStretch(1);
    auto* verCol = new QVBoxLayout();
    Labelver = new QLabel(this);
    Labelver->setObjectName(QStringLiteral("Labelver"));
    lexperimental = new QLabel(Tr("Experimental"), this);
    lexperimental->setObjectName(QStringLiteral("lexperimental"));
    lexperimental->setVisible(gApp.fExperimental);
    verCol->addWidget(Labelver);
    verCol->addWidget(lexperimental);
    arriba->addLayout(verCol);
    // The window has no frame and so no system close button; this cross takes its place.
    piclose = new TEnlace(QStringLiteral("piclose"), QStringLiteral("\u00d7"), true, this);
    arriba->addWidget(piclose, 0, Qt::AlignTop);
    capa->addLayout(arriba);

    auto* cuerpo = new QHBoxLayout();
    menu = new QListWidget(this);
    menu->setObjectName(QStringLiteral("menu"));
    menu->addItems({Tr("Cuestionarios"), Tr("Documentación")});
    menu->setFixedWidth(140);
    cuerpo->addWidget(menu);
    tab = new QStackedWidget(this);
    tab->setObjectName(QStringLiteral("tab"));
    cuerpo->addWidget(tab, 1);
    capa->addLayout(cuerpo, 1);

    TabCuest = new QWidget(tab);
    TabCuest->setObjectName(QStringLiteral("TabCuest"));
    auto* cols = new QHBoxLayout(TabCuest);
    auto* izq = new QVBoxLayout();
    labNuevo = new TEnlace(QStringLiteral("labNuevo"), Tr("Nuevo cuestionario..."), true, TabCuest);
    labAbrir = new TEnlace(QStringLiteral("labAbrir"), Tr("Abrir cuestionario..."), true, TabCuest);
    izq->addWidget(labNuevo);
    izq->addWidget(labAbrir);
    izq->addSpacing(16);
    izq->addWidget(Cabecera(Tr("Conexión a Brelox Sulvane"), TabCuest));
    labConfigurar = new TEnlace(QStringLiteral("labConfigurar"), Tr("Configurar conexión"), false, TabCuest);
    labDescargar = new TEnlace(QStringLiteral("labDescargar"), Tr("Descargar cuestionario"), false, TabCuest);
    izq->addWidget(labConfigurar);
    izq->addWidget(labDescargar);
    izq->addStretch(1);
    labOpciones = new TEnlace(QStringLiteral("labOpciones"), Tr("Opciones de sistema"), true, TabCuest);
    izq->addWidget(labOpciones);
    cols->addLayout(izq, 2);
    auto* der = new QVBoxLayout();
    der->addWidget(Cabecera(Tr("Archivos abiertos recientemente"), TabCuest));
    labnocarga = new QLabel(Tr("No se ha cargado ningun archivo recientemente"), TabCuest);
    labnocarga->setObjectName(QStringLiteral("labnocarga"));
    QFont fi = labnocarga->font();
    fi.setItalic(true);
    labnocarga->setFont(fi);
    der->addWidget(labnocarga);
    auto* rejilla = new QGridLayout();
    for (int k = 0; k < nFilas; ++k) {
        QString sNum = QString::number(k + 1);
        img[k] = new QLabel(QStringLiteral("\u25a4"), TabCuest);
        img[k]->setObjectName(QStringLiteral("img") + sNum);
        // The initial letter changes at the seventh row: k = 5 gives "labfic6" and k = 6 gives
        // "Labfic7". Lookups by object name are case sensitive, so the difference counts.
        labfic[k] = new TEnlace((k < 6 ? QStringLiteral("labfic") : QStringLiteral("Labfic")) + sNum, QString(), false,
                                TabCuest);
        labfic[k]->setWordWrap(true);
        // Room for two wrapped lines: with a line spacing of 15 the limit is 32 pixels, which
        // keeps a long name from pushing the other rows down.
        labfic[k]->setMaximumHeight(labfic[k]->fontMetrics().lineSpacing() * 2 + 2);
        rejilla->addWidget(img[k], k, 0);
        rejilla->addWidget(labfic[k], k, 1);
        connect(labfic[k], &TEnlace::clicked, this, [this, k] { labficClick(k + 1); });
    }
    // The names take the spare width, so each stands beside its icon.
    rejilla->setColumnStretch(1, 1);
    der->addLayout(rejilla);
    der->addStretch(1);
    cols->addLayout(der, 3);
    tab->addWidget(TabCuest);

    TabDocu = new QWidget(tab);
    TabDocu->setObjectName(QStringLiteral("TabDocu"));
    auto* docu = new QVBoxLayout(TabDocu);
    docu->addWidget(Cabecera(Tr("Manuales"), TabDocu));
    for (int i = 0; i < 7; ++i) {
        if (i == 3) docu->addWidget(Cabecera(Tr("Enlaces"), TabDocu));
        const TEnlaceDoc& e = enlacesDoc[i];
        auto* l = new TEnlace(QString::fromLatin1(e.sNombre), Tr(e.sCaption), false, TabDocu);
        QString sClave = QString::fromLatin1(e.sClave);
        // The key is captured by value, because the local variable is gone by the time the link is
        // clicked.
        connect(l, &TEnlace::clicked, this, [this, sClave] { AbrirEnlace(sClave); });
        docu->addWidget(l);
    }
    docu->addStretch(1);
    tab->addWidget(TabDocu);

    // Menu rows and stacked pages are matched by index alone, so the pages must be added in the
    // order of the menu items. Connecting before setCurrentRow lets the first selection go through
    // the same path.
    connect(menu, &QListWidget::currentRowChanged, tab, &QStackedWidget::setCurrentIndex);
    menu->setCurrentRow(0);
    connect(piclose, &TEnlace::clicked, this, &TFormini::picloseClick);
    connect(labNuevo, &TEnlace::clicked, this, &TFormini::labNuevoClick);
    connect(labAbrir, &TEnlace::clicked, this, &TFormini::labAbrirClick);
    connect(labConfigurar, &TEnlace::clicked, this, &TFormini::labConfigurarClick);
    connect(labDescargar, &TEnlace::clicked, this, &TFormini::labDescargarClick);
    connect(labOpciones, &TEnlace::clicked, this, &TFormini::labOpcionesClick);
    // Rows start empty and therefore hidden, until PonerFila gives them a caption.
    for (int k = 0; k < nFilas; ++k) PonerFila(k + 1, QString(), QString());
    if (parent) move(parent->geometry().center() - rect().center());
}

// A number outside 1 to 12 is ignored. The caption alone decides whether the row is seen; the path
// is stored even for a hidden row. On a window already shown, the icon and the notice do not
// follow until the next Preparar.
void TFormini::PonerFila(int k, const QString& sCaption, const QString& sFichero)
{
    if (k < 1 || k > nFilas) return;
    labfic[k - 1]->setText(sCaption);
    labfic[k - 1]->setVisible(!sCaption.isEmpty());
    sFic[k - 1] = sFichero;
}

void TFormini::Preparar()
{
    // Reset on each show, so closing with the cross or Escape cannot return the choice of an
    // earlier use.
    nResultado = -5;
    QString sVersion = VersionPrograma();
    if (!sVersion.isEmpty()) Labelver->setText(Tr("Versión ") + sVersion);
    bool fAlguna = false;
    for (int k = 0; k < nFilas; ++k) {
        // Asks isHidden and not isVisible: this runs before the window is on screen, when
        // isVisible is still false for all its children, and that would hide every icon.
        bool fVisible = !labfic[k]->isHidden();
        img[k]->setVisible(fVisible);
        fAlguna = fAlguna || fVisible;
    }
    labnocarga->setVisible(!fAlguna);
}

void TFormini::showEvent(QShowEvent* e)
{
    Preparar();
    QDialog::showEvent(e);
}

// The number is stored before accept ends the dialog; the dialog's own result tells only that
// something was chosen, not what.
void TFormini::Elegir(int n)
{
    nResultado = n;
    accept();
}

void TFormini::picloseClick() { reject(); }

void TFormini::labNuevoClick()
{
    // When Nuevo answers false the start screen stays open and another choice can be made.
    if (gApp.FormPrinc && gApp.FormPrinc->Nuevo()) Elegir(0);
}

void TFormini::labAbrirClick()
{
    if (!gApp.FormPrinc) return;
    gApp.FormPrinc->PrepararDialogoAbrir();
    if (gApp.FormPrinc->Abrir()) Elegir(99);
}

void TFormini::labficClick(int k)
{
    if (k < 1 || k > nFilas) return;
    // A recent file may have been moved or deleted since it was listed. In that case a notice
    // appears and the window stays open; otherwise row 3, held in sFic[2], is reported as 3. An
    // empty path counts as not existing.
    if (QFileInfo::exists(sFic[k - 1]))
        Elegir(k);
    else
        MostrarMensajeAviso(Tr("El fichero a cargar no existe, compruebe la ruta de acceso"), Tr("Abrir Archivo"));
}

void TFormini::labConfigurarClick() { Elegir(-3); }

void TFormini::labDescargarClick() { Elegir(-4); }

void TFormini::labOpcionesClick() { Elegir(-2); }

QString TFormini::DireccionEnlace(const QString& sClave)
{
    // Trimming makes an address of blanks equal to an empty one, and AbrirEnlace then opens
    // nothing.
    return LeerConfigSiExiste(QStringLiteral("enlaces"), sClave).trimmed();
}

void TFormini::AbrirEnlace(const QString& sClave)
{
    QString sDir = DireccionEnlace(sClave);
    if (!sDir.isEmpty()) QDesktopServices::openUrl(QUrl(sDir));
}
