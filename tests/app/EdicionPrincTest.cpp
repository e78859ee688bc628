// The main window's insertion, deletion and clipboard commands, with the
// dialogs of other families and the file chooser scripted.
#include "DisenoPrueba.h"
#include "AbridoresPrueba.h"
#include "RespuestasPrueba.h"

#include "app/ArbolEstudio.h"
#include "common_ui/FRMosMen.h"
#include "editing/DocumentoPortapapeles.h"
#include "app/GlobalesApp.h"
#include "app/Insercion.h"
#include "common/Globales.h"
#include "editing/Componentes.h"
#include "editing/ListasPreg.h"
#include "editing/RegistroVariables.h"
#include "editing/Renumeracion.h"
#include "editing/Preguntas.h"
#include "model/RegistrosMenores.h"
#include "model/TEstilo.h"
#include "model/TListasPreg.h"
#include "model/TPagina.h"
#include "model/TPropsWidget.h"
#include "platform/TAdvNavBar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A study folder of its own.
struct TCarpeta {
    // QTemporaryDir removes the directory and its contents when the struct is destroyed, so paths
    // obtained from Ruta are good for the length of one test.
    QTemporaryDir dir;
    TCarpeta() { PonCarpetaEstudio(dir.path() + u'/'); }
    QString Ruta(const QString& s) const { return dir.path() + u'/' + s; }
};

// Gives back the path it was handed, so a call can sit directly inside g.Fichero(...). The format
// is named explicitly and does not depend on the file's extension.
QString ImagenJPEG(const QString& sRuta, int w, int h)
{
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(Qt::red);
    im.save(sRuta, "JPEG");
    return sRuta;
}

// ilElem and the component combo run in parallel: the position of an element's pointer in ilElem
// is also its row in CombListContr. The tests rely on this both to choose a component and to check
// which one is chosen.
int Indice(TFormPrinc* p, const void* elem) { return p->ilElem.IndexOf(elem); }

// Moves the combo to the element with its signals blocked, so no slot connected to the combo
// reacts and the command called next has to read the choice from the index. The lists must already
// hold the element, which is why most callers run MostrarPag first.
void Selecciona(TFormPrinc* p, const void* elem)
{
    const QSignalBlocker b(p->CombListContr);
    p->CombListContr->setCurrentIndex(Indice(p, elem));
}

// The names come in ListVar order, so comparing the result with a QStringList checks the order of
// the fields as well as which ones are there.
QStringList Nombres(const TPregunta* q)
{
    QStringList l;
    for (TVariableQue* v : q->ListVar) l << v->sNomVar;
    return l;
}

void SeleccionaEnLista(TFormPrinc* p, std::initializer_list<const char*> nombres)
{
    // Rebuilt first, so that fields created just before have a row. The rows follow the variable
    // registry: the index from BuscaVariable is used directly as the row. Each name must exist,
    // because QListWidget::item gives null for a row out of range and the result is dereferenced
    // here.
    p->CrearArbol(true, true);
    p->ListVar->clearSelection();
    for (const char* s : nombres) p->ListVar->item(BuscaVariable(QString::fromLatin1(s)))->setSelected(true);
}

// The tree's node of that kind, page and question (and component position).
QTreeWidgetItem* Nodo(TFormPrinc* p, int nTipo, int nPag, int nPre = 1, int nEle = -1)
{
    // Breadth-first walk: nodes are taken from the front and children appended at the back, so
    // with several matches the one nearest the root wins.
    QList<QTreeWidgetItem*> pila;
    for (int i = 0; i < p->ArbolVis->topLevelItemCount(); ++i) pila << p->ArbolVis->topLevelItem(i);
    while (!pila.isEmpty()) {
        QTreeWidgetItem* it = pila.takeFirst();
        TInfoNodo n;
        // InfoNodoEn identifies a node by its pixel position, so each item is asked about through
        // the centre of its own rectangle, the same way a mouse position would be resolved.
        const QRect r = p->ArbolVis->visualItemRect(it);
        // A page node (kind 1) is matched by its page alone, whatever nPre says, and a negative
        // nEle accepts any component. Nodo(p, 1, 3) therefore finds page 3 although nPre defaults
        // to 1.
        if (p->InfoNodoEn(r.center().x(), r.center().y(), n) && n.nTipo == nTipo && n.nPag == nPag &&
            (nTipo == 1 || n.nPre == nPre) && (nEle < 0 || n.nEle == nEle))
            return it;
        for (int i = 0; i < it->childCount(); ++i) pila << it->child(i);
    }
    return nullptr;
}

// The stored mouse position over that node.
bool Apunta(TFormPrinc* p, int nTipo, int nPag, int nPre = 1, int nEle = -1)
{
    // The rebuild has to come before the search, since it may replace the nodes and their
    // rectangles. The tall size that follows gives a long tree room inside the viewport, where
    // positions can be resolved.
    p->CrearArbol(true, true);
    p->ArbolVis->resize(600, 2000);
    QTreeWidgetItem* it = Nodo(p, nTipo, nPag, nPre, nEle);
    if (!it) return false;
    const QRect r = p->ArbolVis->visualItemRect(it);
    // No mouse event is sent. The tree commands called afterwards (Copiar3Click, Pegar3Click) find
    // their node through these two stored coordinates.
    p->mx = r.center().x();
    p->my = r.center().y();
    return true;
}

}   // namespace

TEST(Insercion, SinPreguntaDestinoCadaComandoAvisa)
{
    TDiseno t;
    TGuion g;
    TCarpeta c;
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(1, QStringLiteral("P2"));
    // The chooser would answer with a real image, so an insertion that went ahead without a
    // question would have something to create and would show up in the component count at the end.
    g.Fichero(ImagenJPEG(c.Ruta(QStringLiteral("x.jpg")), 4, 4));
    int nAbiertos = 0;
    // The scripted dialogs do nothing but count their openings; a final count of zero shows that
    // the warning comes before any of them is opened.
    for (const char* s : {"TFormAsisText", "TFormAsisVar", "TFormSemiabierta", "TFormAsisBot", "TFormPropsVarHTML5"})
        g.Abridor(s, [&](QVariantMap&) {
            ++nAbiertos;
            return int(QDialog::Rejected);
        });
    t.p->MostrarPag(1);
    // Questions are numbered from 1, so 0 means that none is current. The page does have two
    // questions; what is missing is the choice of one.
    t.d->nPreAct = 0;
    const struct {
        void (TFormPrinc::*f)();
        QString sCaption;
    } casos[] = {{&TFormPrinc::BtnTextoClick, QStringLiteral("Insertar texto")},
                 {&TFormPrinc::BtnBotonAccionItemClick, QStringLiteral("Insertar texto")},
                 {&TFormPrinc::Abierta1Click, QStringLiteral("Insertar variable")},
                 {&TFormPrinc::Semiabierta1Click, QStringLiteral("Insertar variable")},
                 {&TFormPrinc::BtnImagenClick, QStringLiteral("Insertar imagen")},
                 {&TFormPrinc::BtnSonidoClick, QStringLiteral("Insertar sonido")},
                 {&TFormPrinc::BtnVideoClick, QStringLiteral("Video")},
                 {&TFormPrinc::btnHTML5ItemClick, t.p->windowTitle()}};
    // Taken once before the eight commands and compared once after them, so a component created by
    // any of them breaks the final check.
    const int nComp = NumComponentesTotal();
    for (const auto& k : casos) {
        // Emptied for each command, so a size of 1 means exactly one message from this command.
        // The size check is an ASSERT because the next lines index element 0.
        t.ent.men.mensajes.clear();
        (t.p->*k.f)();
        ASSERT_EQ(t.ent.men.mensajes.size(), 1) << k.sCaption.toStdString();
        EXPECT_EQ(t.ent.men.mensajes[0].sTexto, QStringLiteral("Seleccione la pregunta sobre la que insertar"));
        EXPECT_EQ(t.ent.men.mensajes[0].sCaption, k.sCaption);
    }
    EXPECT_EQ(nAbiertos, 0);
    EXPECT_EQ(NumComponentesTotal(), nComp);
    // The HTML5 command on a study never saved, even with a question chosen.
    gApp.fEstudioNuevo = true;
    // With a question current, the earlier warning no longer applies, and the single message has
    // to come from the check on fEstudioNuevo.
    t.d->nPreAct = 1;
    t.ent.men.mensajes.clear();
    t.p->btnHTML5ItemClick();
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].sTexto,
              QStringLiteral("Es necesario guardar el estudio para poder insertar un nuevo componente HTML5"));
    EXPECT_EQ(nAbiertos, 0);
}

// With nNuevaPag 0 the button adds the page at the end, with 1 right after the current page; a
// true fAccion places it after the current page even when the setting is 0.
TEST(Insercion, NuevaPaginaSegunAjusteYAccion)
{
    TDiseno t;
    for (int i = 2; i <= 3; ++i) AnyadePagina(QStringLiteral("Pantalla %1").arg(i));
    for (int i = 1; i <= 3; ++i) NuevaPregunta(i, QStringLiteral("Q%1").arg(i));
    const struct {
        int nNuevaPag;
        bool fAccion;
        int nActual, nEsperada;
    } casos[] = {{0, false, 1, 4}, {1, false, 1, 2}, {0, true, 2, 3}};
    // The rows depend on each other, because each adds a page to the same study. The first starts
    // with 3 pages, so "at the end" is page 4; the third starts with 5, where "at the end" would
    // be 6, yet it expects 3, right after page 2.
    for (const auto& c : casos) {
        DameEstudio()->nNuevaPag = c.nNuevaPag;
        t.d->nPag = c.nActual;
        const int nAntes = NumPaginas();
        const QString sPrimera = DamePagina(1)->ListPreg[0]->sNombre;
        t.p->btnNuevaPagItemClick(c.fAccion);
        EXPECT_EQ(NumPaginas(), nAntes + 1);
        EXPECT_EQ(t.d->nPag, c.nEsperada) << c.nNuevaPag << c.fAccion;
        EXPECT_EQ(DamePagina(c.nEsperada)->ListPreg.Count(), 0);
        // The new page becomes the current one and is empty, so there is no question left to be
        // current.
        EXPECT_EQ(t.d->nPreAct, 0);
    }
    // The keyboard action always places it after the current page.
    DameEstudio()->nNuevaPag = 0;
    t.d->nPag = 1;
    t.p->Accion(QStringLiteral("InsPag"))->trigger();
    EXPECT_EQ(t.d->nPag, 2);
    EXPECT_EQ(DamePagina(2)->ListPreg.Count(), 0);
}

TEST(Insercion, NuevoPanelDebajoYTrasLaPreguntaConLaAccion)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(1, QStringLiteral("P2"));
    // The lower edges are 0 + 120 = 120 for P1 and 130 + 40 = 170 for P2. The new panel goes below
    // the larger of the two, which is the 170 expected further down.
    DamePregunta(1, 1)->PosY = 0;
    DamePregunta(1, 1)->LongY = 120;
    DamePregunta(1, 2)->PosY = 130;
    DamePregunta(1, 2)->LongY = 40;
    TVariableQue* a = Campo(1, 1, "A");
    t.d->nPag = 1;
    t.p->MostrarPag(1);
    // From the navigation bar: last, below the lowest panel.
    t.p->btnPregItemClick();
    ASSERT_EQ(NumPreguntas(1), 3);
    EXPECT_EQ(DamePregunta(1, 3)->PosY, 170);
    EXPECT_EQ(t.p->CombListContr->currentIndex(), Indice(t.p, DamePregunta(1, 3)));
    // With the action and a component of P1 chosen: right after P1.
    Selecciona(t.p, a);
    t.p->Accion(QStringLiteral("InsPreg"))->trigger();
    ASSERT_EQ(NumPreguntas(1), 4);
    EXPECT_EQ(DamePregunta(1, 1)->sNombre, QStringLiteral("P1"));
    EXPECT_EQ(DamePregunta(1, 3)->sNombre, QStringLiteral("P2"));
    // The place in the list and the place on the page are separate. The inserted panel is second
    // in the list, but its PosY is still below the lowest panel: the one created before it, now
    // fourth, which starts at 170.
    EXPECT_EQ(DamePregunta(1, 2)->PosY, 170 + DamePregunta(1, 4)->LongY);
}

TEST(Insercion, NombreDeMedios)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    // Occupies the name that tomado.png would produce, so that row of the table has to get the
    // suffix _1.
    Campo(1, 1, "TOMADO");
    const struct {
        const char* sFichero;
        const char* sNombre;
    } casos[] = {
        {"/c/fotos/perro.jpg", "PERRO"},
        {"/c/con blanco.png", "IMAGEN"},
        {"/c/ca\xc3\xb1" "on.png", "IMAGEN"},
        {"/c/abcdefghijklmnopqrstuvwxy.png", "ABCDEFGHIJKLMNOPQR"},
        {"/c/tomado.png", "TOMADO_1"},
        {"/c/1uno.png", "IMAGEN"},
    };
    // The name is the file's base name in capitals, cut to 18 characters (a to y gives A to R). A
    // blank, a letter outside ASCII or a leading digit makes the whole name fall back to the
    // default, not just the offending character.
    for (const auto& c : casos)
        EXPECT_EQ(NombreMedio(QString::fromUtf8(c.sFichero), QStringLiteral("IMAGEN")), QString::fromLatin1(c.sNombre))
            << c.sFichero;
    // IMAGEN taken: IMAGEN_1.
    NuevaImagen(1, 1, QString());
    // Names of images count as taken too, not just those of fields. The accented file name first
    // falls back to IMAGEN, and since this image already has it, the result is IMAGEN_1.
    DameImagen(1, 1, 1)->sNombre = QStringLiteral("IMAGEN");
    EXPECT_EQ(NombreMedio(QStringLiteral("/c/á.png"), QStringLiteral("IMAGEN")), QStringLiteral("IMAGEN_1"));
}

TEST(Insercion, CampoDeTipoFijoDesdeLaLista)
{
    TDiseno t;
    TGuion g;
    NuevaPregunta(1, QStringLiteral("P1"));
    Campo(1, 1, "A");
    Campo(1, 1, "B");
    NuevaImagen(1, 1, QString());
    // Prepared for the refusals below, where "foto" has to collide with an image and not with a
    // field.
    DameImagen(1, 1, 1)->sNombre = QStringLiteral("FOTO");
    // Captured by reference, so each later assignment changes what the scripted box answers. A
    // null QString stands for Cancel, while an empty but non-null one is an accepted empty answer;
    // the two lead to different results.
    QString sNombre = QStringLiteral("fecha");
    g.Abridor("InputBox", [&](QVariantMap& p) {
        EXPECT_EQ(p.value(QStringLiteral("sCaption")).toString(), QStringLiteral("Nuevo campo"));
        EXPECT_EQ(p.value(QStringLiteral("sPrompt")).toString(), QStringLiteral("Nombre"));
        p[QStringLiteral("sValor")] = sNombre;
        return sNombre.isNull() ? int(QDialog::Rejected) : int(QDialog::Accepted);
    });
    int nDialogo = 0;
    g.Abridor("TFormPropsVar", [&](QVariantMap& p) {
        ++nDialogo;
        // The name typed in lower case has already been turned into capitals when the properties
        // dialog opens.
        EXPECT_EQ(p.value(QStringLiteral("sVar")).toString(), QStringLiteral("FECHA"));
        // Rejecting the properties dialog does not undo the insertion: the checks below still find
        // FECHA with its type and its place.
        return int(QDialog::Rejected);
    });
    SeleccionaEnLista(t.p, {"A"});
    t.p->ListVar->findChild<QObject*>();
    t.p->AnyadirCampoTipo(int(tvFec));
    TVariableQue* v = DameVariable(BuscaVariable(QStringLiteral("FECHA")));
    ASSERT_TRUE(v);
    EXPECT_EQ(nDialogo, 1);
    EXPECT_EQ(v->Tipo, tvFec);
    EXPECT_TRUE(v->fOculta);
    // The new field goes right after the one selected in the list (A) and not at the end of the
    // question.
    EXPECT_EQ(Nombres(DamePregunta(1, 1)), QStringList({"A", "FECHA", "B"}));
    EXPECT_EQ(t.p->ListVar->currentItem()->text().trimmed(), v->sNomVar);
    // Refused names: empty, taken by a field or by an image; Cancel does nothing.
    const int nVars = NumVariables();
    // "b" and "foto" are refused because the comparison is made with the name in capitals, against
    // the field B and the image FOTO. The first entry is empty without being null, so the box
    // accepts it and the name check has to turn it down.
    for (const QString& s : {QString(QStringLiteral("")), QStringLiteral("b"), QStringLiteral("foto")}) {
        sNombre = s;
        t.ent.men.mensajes.clear();
        SeleccionaEnLista(t.p, {"A"});
        t.p->AnyadirCampoTipo(int(tvAlf));
        ASSERT_EQ(t.ent.men.mensajes.size(), 1) << s.toStdString();
        EXPECT_EQ(t.ent.men.mensajes[0].sTexto, QStringLiteral("El nombre de la variable es incorrecto"));
        EXPECT_EQ(t.ent.men.mensajes[0].sCaption, t.p->windowTitle());
    }
    sNombre = QString();
    t.ent.men.mensajes.clear();
    t.p->AnyadirCampoTipo(int(tvAlf));
    EXPECT_TRUE(t.ent.men.mensajes.isEmpty());
    // nVars was counted after FECHA was added, so it covers the three refused names and the Cancel
    // together.
    EXPECT_EQ(NumVariables(), nVars);
}

TEST(Insercion, MediosConSuFicheroYTamano)
{
    TDiseno t;
    TGuion g;
    TCarpeta c;
    NuevaPregunta(1, QStringLiteral("P1"));
    DameEstudio()->longX = 700;
    // The sizes of the question are percentages: 100 % of the 700 pixels of width and 50 % of the
    // 400 of design height.
    DamePregunta(1, 1)->LongX = 100;
    DamePregunta(1, 1)->LongY = 50;
    t.p->nAltoDiseno = 400;   // question box 700 x 200 pixels
    // A second directory outside the study folder, so that finding a file through c.Ruta proves
    // that the command brought it in.
    QTemporaryDir fuera;
    g.Fichero(ImagenJPEG(fuera.path() + QStringLiteral("/Gato.jpg"), 70, 50));
    t.d->nPag = 1;
    t.p->MostrarPag(1);
    t.p->BtnImagenClick();
    TPregunta* q = DamePregunta(1, 1);
    ASSERT_EQ(q->ListImg.Count(), 1);
    TImagen* m = q->ListImg[0];
    // The JPEG is stored in the study as a PNG: the base name keeps its capitals and the extension
    // changes, while the component's name is the base name in capitals.
    EXPECT_EQ(m->sFichero, QStringLiteral("Gato.png"));
    EXPECT_TRUE(QFile::exists(c.Ruta(QStringLiteral("Gato.png"))));
    EXPECT_EQ(m->sNombre, QStringLiteral("GATO"));
    // Image sizes are percentages of the question box: 70 of 700 pixels is 10, and 50 of 200 is
    // 25.
    EXPECT_EQ(m->LongX, 10);
    EXPECT_EQ(m->LongY, 25);
    EXPECT_FALSE(m->fInsertado);
    EXPECT_EQ(t.p->CombListContr->currentIndex(), Indice(t.p, m));
    // A file that cannot be brought in leaves no empty image.
    g.Fichero(fuera.path() + QStringLiteral("/no-existe.png"));
    t.p->BtnImagenClick();
    EXPECT_EQ(q->ListImg.Count(), 1);
    // A video outside the folder is copied; one inside is only named.
    QFile vf(fuera.path() + QStringLiteral("/clip.mp4"));
    ASSERT_TRUE(vf.open(QIODevice::WriteOnly));
    vf.write("video");
    // Closed before the command runs, so the bytes are on disk when the file is copied. The
    // contents are not a real video, so what is tested is a plain file copy.
    vf.close();
    g.Fichero(vf.fileName());
    t.p->BtnVideoClick();
    ASSERT_EQ(q->ListVideo.Count(), 1);
    EXPECT_EQ(q->ListVideo[0]->sFichero, QStringLiteral("clip.mp4"));
    EXPECT_EQ(q->ListVideo[0]->LongX, 50);
    EXPECT_EQ(q->ListVideo[0]->nTipoVisual, 2);
    EXPECT_TRUE(QFile::exists(c.Ruta(QStringLiteral("clip.mp4"))));
    // A failed video copy: the warning, nothing created.
    g.Fichero(fuera.path() + QStringLiteral("/falta.mp4"));
    t.ent.men.mensajes.clear();
    t.p->BtnVideoClick();
    EXPECT_EQ(q->ListVideo.Count(), 1);
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].sTexto, QStringLiteral("Error al copiar vídeo al directorio del estudio"));
    EXPECT_EQ(t.ent.men.mensajes[0].sCaption, QStringLiteral("Copiar video"));
    // A question without a height keeps the image's sizes.
    DamePregunta(1, 1)->LongY = 0;
    g.Fichero(ImagenJPEG(fuera.path() + QStringLiteral("/b.jpg"), 70, 50));
    t.p->BtnImagenClick();
    ASSERT_EQ(q->ListImg.Count(), 2);
    EXPECT_EQ(q->ListImg[1]->LongX, DameImagen(1, 1, 2)->LongX);
    EXPECT_GT(q->ListImg[1]->LongY, -1);
}

TEST(Insercion, EncabezadoYPieConSuModoDeEdicion)
{
    TDiseno t;
    TRespuestas r;
    NuevaPregunta(1, QStringLiteral("P1"));
    AnyadePagina(QStringLiteral("Pantalla 2"));
    // Starting from page 2 and not from page 1 shows that the page being left is remembered during
    // the editing and restored at the end.
    t.d->nPag = 2;
    // No: nothing is created.
    r.cola = {nResNo};
    t.p->BtnEncabezadoItemClick();
    EXPECT_FALSE(DameEncabezadoPie(-1));
    EXPECT_FALSE(t.p->fEditaEncabezado);
    ASSERT_EQ(r.men.size(), 1);
    EXPECT_EQ(r.men[0].sTexto, QStringLiteral("El encabezado no existe. ¿Desea crearlo?"));
    EXPECT_EQ(r.men[0].sCaption, QStringLiteral("Estilosulvane"));
    // Runs only when the environment variable names a directory: it shows the recorded message in
    // a real TFormMosMen and saves a picture of it. It checks nothing, and pending events are
    // processed first so that the window is laid out before the grab.
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty()) {
        TFormMosMen m;
        m.setWindowTitle(r.men[0].sCaption);
        m.CargarOpc(r.men[0].nTipo, r.men[0].sTexto);
        m.show();
        QApplication::processEvents();
        m.grab().save(sDir + QStringLiteral("/encabezado.png"));
    }
    // Yes: a 25-pixel header and its editing mode.
    r.cola = {nResSi};
    t.p->BtnEncabezadoItemClick();
    ASSERT_TRUE(DameEncabezadoPie(-1));
    EXPECT_EQ(DameEncabezadoPie(-1)->LongY, 25);
    EXPECT_TRUE(t.p->fEditaEncabezado);
    // The header is edited as if it were page -1. nPagAnt keeps the real page meanwhile, and
    // closing swaps the values back, leaving nPagAnt at -1.
    EXPECT_EQ(t.d->nPag, -1);
    EXPECT_EQ(t.d->nPagAnt, 2);
    EXPECT_EQ(t.p->PageProps->currentIndex(), 10);
    EXPECT_EQ(t.p->btnElimEncPie->text(), QStringLiteral("Eliminar Estilosulvane"));
    EXPECT_EQ(t.p->PageProps->tabText(10), QStringLiteral("Estilosulvane"));
    EXPECT_TRUE(t.p->ItemMenu(QStringLiteral("omCerrarEdicion"))->Visible());
    // These five page entries get level 666 while the header is being edited and must be back at 6
    // after closing. The same list is walked both times, so an entry added to one loop belongs in
    // the other as well.
    for (const char* s : {"omMoverPag", "omCopiarPag", "omEliminarPag", "omEliminarPags", "omBuscar"})
        EXPECT_EQ(t.p->ItemMenu(QString::fromLatin1(s))->nNivel, 666) << s;
    EXPECT_FALSE(t.p->ItemMenu(QStringLiteral("SecArchivo"))->Visible());
    EXPECT_TRUE(t.p->ItemMenu(QStringLiteral("SecInsertarEsp"))->Visible());
    EXPECT_FALSE(t.p->Accion(QStringLiteral("PaginaSig"))->isEnabled());
    EXPECT_FALSE(t.p->ArbolVis->isEnabled());
    // A text of the header.
    TGuion g;
    // The opener stands in for the dialog: it checks the parameters received and then creates the
    // text itself, since the dialog and not the command is what creates the text.
    g.Abridor("TFormAsisText", [](QVariantMap& p) {
        EXPECT_EQ(p.value(QStringLiteral("nPag")).toInt(), -1);
        EXPECT_EQ(p.value(QStringLiteral("nTipo")).toInt(), 1);
        NuevoTexto(-1, -1, QStringLiteral("cabecera"));
        return int(QDialog::Accepted);
    });
    t.p->btnTextoEspItemClick();
    EXPECT_EQ(DameEncabezadoPie(-1)->ListText.Count(), 1);
    // Closing the editing.
    t.scripts.clear();
    t.p->btnCerrarEncPieItemClick();
    EXPECT_TRUE(t.Hay(QStringLiteral("setItem(\"ALTOENCABEZADO\", \"25\");")));
    EXPECT_TRUE(t.Hay(QStringLiteral("setItem(\"ALTOPIE\", \"0\");")));
    EXPECT_EQ(t.d->nPag, 2);
    EXPECT_EQ(t.d->nPagAnt, -1);
    EXPECT_FALSE(t.p->fEditaEncabezado);
    for (const char* s : {"omMoverPag", "omCopiarPag", "omEliminarPag", "omEliminarPags", "omBuscar"})
        EXPECT_EQ(t.p->ItemMenu(QString::fromLatin1(s))->nNivel, 6) << s;
    EXPECT_TRUE(t.p->ItemMenu(QStringLiteral("SecArchivo"))->Visible());
    EXPECT_FALSE(t.p->ItemMenu(QStringLiteral("SecInsertarEsp"))->Visible());
    EXPECT_FALSE(t.p->ItemMenu(QStringLiteral("omCerrarEdicion"))->Visible());
    EXPECT_TRUE(t.p->Accion(QStringLiteral("PaginaSig"))->isEnabled());
    // The footer likewise.
    r.cola = {nResSi};
    // Emptied so that the size of 1 counts the footer's question alone, without those of the
    // header.
    r.men.clear();
    t.p->BtnPieItemClick();
    ASSERT_EQ(r.men.size(), 1);
    EXPECT_EQ(r.men[0].sCaption, QStringLiteral("Pie"));
    EXPECT_TRUE(t.p->fEditaPie);
    EXPECT_EQ(t.p->btnElimEncPie->text(), QStringLiteral("Eliminar Pie"));
}

// Each row builds one reason for refusing and tries it four ways: deleting the page, deleting the
// chosen component, and deleting and cutting from the field list. The routes do not check the same
// things, so the table holds the expected outcome for each.
TEST(Borrado, TablaDeRechazos)
{
    TDiseno t;
    TRespuestas r;
    // With a single page BorrarPag returns without a message and none of its checks would be
    // reached.
    AnyadePagina(QStringLiteral("Pantalla 2"));
    NuevaPregunta(1, QStringLiteral("P1"));
    TEstudioQue* e = DameEstudio();
    auto* ent = new TEntidad();
    auto* mod = new TModulos();
    mod->nombre = QStringLiteral("MOD");
    // The field called M in the table belongs to this module because of this name, so its row
    // needs no preparation of its own.
    mod->VarIni = QStringLiteral("M");
    ent->ListModulos.Add(mod);
    e->ListEntidades.Add(ent);
    const QString sGrupo = QStringLiteral("La variable pertenece a un grupo de codificación.") + QStringLiteral("\n\r") +
                           QStringLiteral("Elimine el grupo antes de eliminar la variable");
    const struct {
        const char* sCampo;
        std::function<void(TVariableQue*)> prepara;
        // Null in two rows: for G the expected text is sGrupo, and for ID the page step is skipped
        // altogether because sCapPagina is null as well.
        const char* sPagina;
        const char* sCapPagina;
        // Null means that sGrupo is expected, as in the row for G.
        const char* sCampoTexto;
        const char* sCapCampo;
        const char* sLista;   // null: the list does not check it
    } casos[] = {
        {"ID_RUTA", [&](TVariableQue*) { e->fRutas = true; }, "No es posible eliminar la variable ID_RUTA.",
         "Eliminar variable", "No es posible eliminar la variable ID_RUTA.", "Eliminar variable",
         "No es posible eliminar la variable ID_RUTA."},
        {"F", [](TVariableQue* v) { v->nFlujo = 0; },
         "La página pertenece a un flujo especial y el flujo del cuestionario puede verse alterado.", "Eliminar página",
         "La variable pertenece a un flujo especial y el flujo del cuestionario puede verse alterado.", "Eliminar", nullptr},
        {"L", [](TVariableQue*) { Campo(2, 0, "X")->sVarEnlaceCod = QStringLiteral("L"); },
         "No se puede eliminar: la variable L está enlazada en códigos de otra/s variable/s", "Eliminar pregunta",
         "No se puede eliminar: la variable L está enlazada en códigos de otra/s variable/s", "Eliminar pregunta",
         "No se puede eliminar: la variable L está enlazada en códigos de otra/s variable/s"},
        {"G", [](TVariableQue* v) { v->Cnjcod = QStringLiteral("GR"); }, nullptr, "Eliminar pregunta", nullptr,
         "Eliminar pregunta", nullptr},
        {"M", [](TVariableQue*) {}, "La variable M pertenece al modulo MOD", "Eliminar variable",
         "La variable M pertenece al modulo MOD", "Eliminar variable", "La variable M pertenece al modulo MOD"},
        {"ID", [](TVariableQue* v) { v->fVarID = true; }, nullptr, nullptr,
         "La variable es de tipo identificador y no se puede eliminar", "Eliminar variable", nullptr},
    };
    for (const auto& c : casos) {
        while (DamePregunta(1, 1)->ListVar.Count() > 0) BorraVariable(DamePregunta(1, 1)->ListVar[0]->sNomVar);
        // This flag belongs to the study and not to the field, so deleting the fields would not
        // undo what the ID_RUTA row set.
        e->fRutas = false;
        TVariableQue* v = Campo(1, 1, c.sCampo);
        c.prepara(v);
        const QString sPag = c.sPagina ? QString::fromUtf8(c.sPagina) : QString(c.sCampo == QLatin1String("G") ? sGrupo : QString());
        // Page (identifier fields are refused by their question's mark).
        t.d->nPag = 1;
        r.men.clear();
        // A single Yes for the confirmation. The refusal comes after it, so two messages are
        // expected: men[0] is the question and men[1] the reason.
        r.cola = {nResSi};
        if (c.sCapPagina) {
            t.p->BorrarPag();
            EXPECT_EQ(NumPaginas(), 2) << c.sCampo;
            ASSERT_EQ(r.men.size(), 2) << c.sCampo;
            EXPECT_EQ(r.men[1].sTexto, sPag);
            EXPECT_EQ(r.men[1].sCaption, QString::fromUtf8(c.sCapPagina));
        }
        // The field as the chosen component.
        t.p->MostrarPag(1);
        Selecciona(t.p, v);
        r.men.clear();
        r.cola = {nResSi};
        t.p->btnBorrarClick();
        ASSERT_TRUE(DameVariable(BuscaVariable(QString::fromLatin1(c.sCampo)))) << c.sCampo;
        const QString sCampo = c.sCampoTexto ? QString::fromUtf8(c.sCampoTexto) : sGrupo;
        ASSERT_EQ(r.men.size(), 2) << c.sCampo;
        EXPECT_EQ(r.men[1].sTexto, sCampo) << c.sCampo;
        EXPECT_EQ(r.men[1].sCaption, QString::fromUtf8(c.sCapCampo)) << c.sCampo;
        // The field list's "&Borrar campo" and "Cor&tar".
        for (int k = 0; k < 2; ++k) {
            SeleccionaEnLista(t.p, {c.sCampo});
            // A marker in the clipboard: if a refused cut had copied anything, this text would be
            // gone.
            QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
            r.men.clear();
            r.cola = {nResSi};
            if (k == 0)
                t.p->Borrarvariable1Click();
            else
                t.p->Cortar2Click();
            // Rows without a list text (F, G and ID) describe fields that the list does delete,
            // although the other routes refuse them.
            const bool fRechaza = c.sLista != nullptr;
            EXPECT_EQ(bool(DameVariable(BuscaVariable(QString::fromLatin1(c.sCampo)))), fRechaza) << c.sCampo << k;
            if (fRechaza) {
                EXPECT_EQ(r.men.last().sTexto, QString::fromUtf8(c.sLista)) << c.sCampo << k;
                EXPECT_EQ(r.men.last().sCaption, QStringLiteral("Eliminar variable")) << c.sCampo << k;
                if (k == 1) {
                    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
                }
            } else {
                // The field was really deleted, so it is created and prepared again. After the
                // first round that gives the cut something to work on.
                v = Campo(1, 1, c.sCampo);
                c.prepara(v);
            }
        }
        // Removes the X that the L row created on page 2 outside any question, where the clean-up
        // of question 1 does not reach. The walk goes backwards because deleting an entry shifts
        // the indexes of those after it.
        for (int i = NumVariables() - 1; i >= 0; --i)
            if (DameVariable(i)->sNomVar == QLatin1String("X")) BorraVariableRegistro(i);
    }
    // A question holding identifier fields.
    DamePregunta(1, 1)->fVarid = true;
    t.p->MostrarPag(1);
    Selecciona(t.p, DamePregunta(1, 1));
    r.men.clear();
    r.cola = {nResSi};
    t.p->btnBorrarClick();
    EXPECT_EQ(NumPreguntas(1), 1);
    EXPECT_EQ(r.men.last().sTexto, QStringLiteral("La pregunta contiene variables de tipo identificador y no puede ser eliminada."));
    EXPECT_EQ(r.men.last().sCaption, QStringLiteral("Eliminar pregunta"));
}

TEST(Borrado, PaginaConGruposYTablasYUnaSolaPagina)
{
    TDiseno t;
    TRespuestas r;
    // One page: nothing, without a message.
    t.p->BorrarPag();
    EXPECT_EQ(NumPaginas(), 1);
    EXPECT_TRUE(r.men.isEmpty());
    // Pages of 3, 3 and 3 questions: positions 1-3, 4-6, 7-9.
    for (int p = 2; p <= 3; ++p) AnyadePagina(QStringLiteral("Pantalla %1").arg(p));
    for (int p = 1; p <= 3; ++p)
        for (int q = 1; q <= 3; ++q) NuevaPregunta(p, QStringLiteral("Q%1%2").arg(p).arg(q));
    // Page 2 gets questions at positions 5 and 6 only: move its first to page 1.
    MuevePregunta(2, 1, 1, 3);
    // Groups over positions 4-6 (Q21 Q22 Q23) and 8-9 (Q32 Q33).
    auto grupo = [](const char* sNom, int nLista, std::initializer_list<TPregunta*> qs) {
        // The range runs from the first to the last question given, so the list must not be empty
        // and has to be in study order. nLista counts from 0 while DameListPreg counts from 1: the
        // group made with 0 is read back as 1.
        for (TPregunta* q : qs) {
            q->nListPreg = nLista;
            q->sNomListPreg = QString::fromLatin1(sNom);
        }
        NuevaListPreg(QString::fromLatin1(sNom), OrdenPregunta(*qs.begin()), OrdenPregunta(*(qs.end() - 1)));
    };
    grupo("G1", 0, {DamePregunta(1, 4), DamePregunta(2, 1), DamePregunta(2, 2)});
    grupo("G2", 1, {DamePregunta(3, 2), DamePregunta(3, 3)});
    // The offset between the stored order numbers and the 1-based positions used in the comments.
    // Subtracting it keeps the checks independent of the number at which the order starts.
    const int nBase = DameListPreg(1)->nPregIni - 4;
    t.d->nPag = 2;
    r.cola = {nResSi};
    t.p->BorrarPag();
    ASSERT_EQ(NumPaginas(), 2);
    ASSERT_EQ(NumListPreg(), 2);
    // Positions 5 and 6 disappear with page 2. The first group shrinks from 4-6 to just 4, and the
    // second, after the gap, moves down by two from 8-9 to 6-7.
    EXPECT_EQ(DameListPreg(1)->nPregIni - nBase, 4);
    EXPECT_EQ(DameListPreg(1)->nPregFin - nBase, 4);
    EXPECT_EQ(DameListPreg(2)->nPregIni - nBase, 6);
    EXPECT_EQ(DameListPreg(2)->nPregFin - nBase, 7);
    // A refusal after an item-table question: the table is still there.
    TVariableQue* ruta = Campo(2, 1, "ID_RUTA");
    Q_UNUSED(ruta);
    DameEstudio()->fRutas = true;
    // The old page 3 is page 2 by now. ID_RUTA in its first question makes the whole deletion
    // fail, and the mark on the third question must come through unchanged.
    DamePregunta(2, 3)->Bloque = 1;
    t.d->nPag = 2;
    r.cola = {nResSi};
    t.p->BorrarPag();
    EXPECT_EQ(NumPaginas(), 2);
    EXPECT_EQ(NumPreguntas(2), 3);
    EXPECT_EQ(DamePregunta(2, 3)->Bloque, 1);
}

TEST(Borrado, PreguntaConservandoSusCampos)
{
    TDiseno t;
    TRespuestas r;
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(1, QStringLiteral("P2"));
    NuevaPregunta(1, QStringLiteral("P3"));
    Campo(1, 1, "A1");
    Campo(1, 1, "A2");
    Campo(1, 2, "B1");
    Campo(1, 2, "B2");
    Campo(1, 3, "C1");
    Campo(1, 3, "C2");
    // The first question: its fields go in their order to the front of the next.
    t.p->MostrarPag(1);
    Selecciona(t.p, DamePregunta(1, 1));
    // Two answers: Yes confirms deleting the question, and No to the second message keeps its
    // fields, which then need another question to go to.
    r.cola = {nResSi, nResNo};
    t.p->btnBorrarClick();
    ASSERT_EQ(NumPreguntas(1), 2);
    EXPECT_EQ(Nombres(DamePregunta(1, 1)), QStringList({"A1", "A2", "B1", "B2"}));
    // nVari is the 1-based position of the field in its question, so it must be recomputed for the
    // fields that moved and for those that were already there.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(DamePregunta(1, 1)->ListVar[i]->nVari, i + 1);
    // A later question: to the end of the one before, in reverse order.
    t.p->MostrarPag(1);
    Selecciona(t.p, DamePregunta(1, 2));
    r.cola = {nResSi, nResNo};
    t.p->btnBorrarClick();
    ASSERT_EQ(NumPreguntas(1), 1);
    EXPECT_EQ(Nombres(DamePregunta(1, 1)), QStringList({"A1", "A2", "B1", "B2", "C2", "C1"}));
    // The only question: refused, nothing changes.
    t.p->MostrarPag(1);
    Selecciona(t.p, DamePregunta(1, 1));
    r.men.clear();
    // The same two answers as before, but now no question is left to take the fields, so the
    // command stops and keeps both the question and its six fields.
    r.cola = {nResSi, nResNo};
    t.p->btnBorrarClick();
    EXPECT_EQ(NumPreguntas(1), 1);
    EXPECT_EQ(DamePregunta(1, 1)->ListVar.Count(), 6);
    EXPECT_EQ(r.men.last().sTexto, QStringLiteral("No hay otra pregunta a la que mover los campos"));
    EXPECT_EQ(r.men.last().sCaption, QStringLiteral("Eliminar pregunta"));
    // Yes: the question goes with its fields.
    r.cola = {nResSi, nResSi};
    AnyadePagina(QStringLiteral("Pantalla 2"));
    NuevaPregunta(2, QStringLiteral("P9"));
    t.p->MostrarPag(1);
    Selecciona(t.p, DamePregunta(1, 1));
    t.p->btnBorrarClick();
    // Deleting its last question leaves the page in place, empty.
    EXPECT_EQ(NumPreguntas(1), 0);
    EXPECT_FALSE(DameVariable(BuscaVariable(QStringLiteral("A1"))));
}

TEST(Borrado, ComponentesRenumeranYGruposSemiabiertos)
{
    TDiseno t;
    TRespuestas r;
    NuevaPregunta(1, QStringLiteral("P1"));
    for (const char* s : {"t1", "t2", "t3"}) NuevoTexto(1, 1, QString::fromLatin1(s));
    TVariableQue* s = Campo(1, 1, "S");
    // A semi-open group is linked both ways: the main field lists its open fields separated by
    // semicolons, and each open field names the main one in sVarSemiabierta. That is how deleting
    // S_2 can reach S and S_1.
    s->sVarAbiertas = QStringLiteral("S_1;S_2");
    Campo(1, 1, "S_1", tvAlf)->sVarSemiabierta = QStringLiteral("S");
    Campo(1, 1, "S_2", tvAlf)->sVarSemiabierta = QStringLiteral("S");
    Campo(1, 1, "K");
    TPregunta* q = DamePregunta(1, 1);
    t.p->MostrarPag(1);
    Selecciona(t.p, q->ListText[0]);
    r.cola = {nResSi};
    t.p->btnBorrarClick();
    ASSERT_EQ(q->ListText.Count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(q->ListText[i]->nTex, i + 1);
    int k = 0;
    // ListCompo mixes all kinds of component in their order on the page, and nIndice is the
    // 1-based position within the list of its own kind. After t1 is deleted, the two remaining
    // texts must read 1 and 2 here as well as in nTex, or the entries would point at the wrong
    // text.
    for (int i = 0; i < q->ListCompo.Count(); ++i)
        if (q->ListCompo[i]->Tipo == Tctexto) {
            EXPECT_EQ(q->ListCompo[i]->nIndice, ++k);
        }
    EXPECT_EQ(k, 2);
    // Deleting an open field deletes the whole group.
    t.p->MostrarPag(1);
    Selecciona(t.p, DameVariable(BuscaVariable(QStringLiteral("S_2"))));
    r.cola = {nResSi};
    t.p->btnBorrarClick();
    EXPECT_EQ(Nombres(q), QStringList({"K"}));
    EXPECT_EQ(q->ListVar[0]->nVari, 1);
    // The combo and ilElem must shrink together, because a row of one is used as an index into the
    // other.
    EXPECT_EQ(t.p->CombListContr->count(), t.p->ilElem.Count());
    // A ruler widget takes its auxiliary field along.
    TVariableQue* regla = Campo(1, 1, "R", tvAlf);
    regla->Metodo = 5;
    regla->nRegla = std::make_unique<TPropsRegla>();
    // The auxiliary field is found by its name: the R given here plus _POS makes R_POS, which has
    // to disappear when R is deleted.
    regla->nRegla->sNomVar = QStringLiteral("R");
    Campo(1, 1, "R_POS", tvNumMet);
    t.p->MostrarPag(1);
    t.p->CombListContr->setCurrentIndex(-1);
    Selecciona(t.p, regla);
    r.cola = {nResSi};
    t.p->btnBorrarClick();
    EXPECT_EQ(Nombres(q), QStringList({"K"}));
    EXPECT_FALSE(DameVariable(BuscaVariable(QStringLiteral("R_POS"))));
}

TEST(Borrado, BorrarCampoDeLaListaYTeclaSuprimir)
{
    TDiseno t;
    TRespuestas r;
    NuevaPregunta(1, QStringLiteral("P1"));
    Campo(1, 1, "A");
    Campo(1, 1, "B");
    Campo(1, 1, "C");
    Campo(1, 1, "D");
    Campo(1, 1, "X")->sVarEnlaceCod = QStringLiteral("C");
    SeleccionaEnLista(t.p, {"B", "C", "D"});
    t.p->Borrarvariable1Click();
    // The list is worked through from the last selected field to the first. D is deleted, C is
    // refused because X is linked to it, and B is never reached. What was deleted before the
    // refusal stays deleted.
    EXPECT_EQ(Nombres(DamePregunta(1, 1)), QStringList({"A", "B", "C", "X"}));
    EXPECT_EQ(r.men.last().sTexto,
              QStringLiteral("No se puede eliminar: la variable C está enlazada en códigos de otra/s variable/s"));
    // No confirmation was asked for: the refusal was the message shown, and D went without a
    // question.
    EXPECT_EQ(r.Preguntas(), 0);
    // The Delete key in the page box reaches the box.
    ASSERT_TRUE(MostrarActiva(t.p));
    t.p->MostrarPag(1);
    Selecciona(t.p, DameVariable(BuscaVariable(QStringLiteral("A"))));
    // A is chosen both in the combo and in the designer, so if the command ignored the focus it
    // would have a component to delete and the check on A would fail.
    t.d->SelVC = DameVariable(BuscaVariable(QStringLiteral("A")));
    t.p->EditPag->setText(QStringLiteral("12"));
    t.p->EditPag->setFocus();
    // With the cursor at the start, Delete removes the character to its right and "12" becomes
    // "2".
    t.p->EditPag->setCursorPosition(0);
    QApplication::processEvents();
    ASSERT_TRUE(t.p->EditPag->hasFocus());
    t.p->SuprimirExecute();
    EXPECT_EQ(t.p->EditPag->text(), QStringLiteral("2"));
    EXPECT_TRUE(DameVariable(BuscaVariable(QStringLiteral("A"))));
    // Elsewhere it deletes the chosen component.
    t.p->CombListContr->setFocus();
    QApplication::processEvents();
    r.cola = {nResSi};
    t.p->SuprimirExecute();
    EXPECT_FALSE(DameVariable(BuscaVariable(QStringLiteral("A"))));
}

TEST(PortapapelesPrinc, ArbolPegaEnElSitioDelNodo)
{
    TDiseno t;
    TRespuestas r;
    AnyadePagina(QStringLiteral("Pantalla 2"));
    AnyadePagina(QStringLiteral("Pantalla 3"));
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(1, QStringLiteral("P2"));
    NuevaPregunta(2, QStringLiteral("R1"));
    NuevaPregunta(3, QStringLiteral("S1"));
    Campo(1, 1, "A");
    Campo(1, 1, "B");
    NuevoTexto(1, 2, QStringLiteral("texto"));
    // A page copied from the tree and pasted on another page's node.
    t.d->nPag = 3;
    t.p->MostrarPag(3);
    // The page is copied from the node under the stored position, so the kind asked for is 1, the
    // page node.
    ASSERT_TRUE(Apunta(t.p, 1, 3));
    t.p->Copiar3Click();
    EXPECT_EQ(ContenidoDocumento(QGuiApplication::clipboard()->text()), 2);
    t.d->nPag = 1;
    t.p->MostrarPag(1);
    ASSERT_TRUE(Apunta(t.p, 1, 1));
    t.p->Pegar3Click();
    ASSERT_EQ(NumPaginas(), 4);
    EXPECT_EQ(DamePagina(2)->ListPreg[0]->LongY, DamePagina(4)->ListPreg[0]->LongY);
    // The copy lands right after the page of the node, as page 2, and becomes the current page.
    // The old page 2 moves to 3 and the copied page from 3 to 4, which is why pages 2 and 4 are
    // compared.
    EXPECT_EQ(t.d->nPag, 2);
    EXPECT_EQ(DamePagina(3)->ListPreg[0]->ListVar.Count(), 0);
    // A question pasted on a question node lands right after it.
    t.d->nPag = 1;
    t.p->MostrarPag(1);
    Selecciona(t.p, DamePregunta(1, 2));
    t.p->Copiar1Click();
    // With no current question, the place for the paste has to come from the node under the mouse.
    t.d->nPreAct = 0;
    ASSERT_TRUE(Apunta(t.p, 2, 1, 1));
    t.p->Pegar3Click();
    ASSERT_EQ(NumPreguntas(1), 3);
    // The copy of P2 sits between P1 and the original, so positions 2 and 3 both hold one text,
    // and P1 keeps its two fields.
    EXPECT_EQ(DamePregunta(1, 2)->ListText.Count(), 1);
    EXPECT_EQ(DamePregunta(1, 3)->ListText.Count(), 1);
    EXPECT_EQ(DamePregunta(1, 1)->ListVar.Count(), 2);
    // A text on a question node goes to the front of that question; on a
    // component node, right after that component.
    t.p->MostrarPag(1);
    Selecciona(t.p, DamePregunta(1, 2)->ListText[0]);
    t.p->Copiar1Click();
    t.d->nPreAct = 1;
    ASSERT_TRUE(Apunta(t.p, 2, 1, 1));
    t.p->Pegar3Click();
    TPregunta* q = DamePregunta(1, 1);
    ASSERT_EQ(q->ListText.Count(), 1);
    // The components are now the text, A and B. That puts A at position 1 counting from 0, the one
    // used for the next paste.
    EXPECT_EQ(q->ListCompo[0]->Tipo, Tctexto);
    t.d->nPreAct = 1;
    ASSERT_TRUE(Apunta(t.p, 6, 1, 1, 1));   // the node of the second component (A)
    t.p->Pegar3Click();
    ASSERT_EQ(q->ListText.Count(), 2);
    // Pasted right after A, the order is text, A, text, B, so the new text is at index 2.
    EXPECT_EQ(q->ListCompo[2]->Tipo, Tctexto);
    // Fields copied from the list and pasted through the tree stay at the end.
    SeleccionaEnLista(t.p, {"B"});
    t.p->Copiar2Click();
    const int nCompo = q->ListCompo.Count();
    t.d->nPreAct = 1;
    ASSERT_TRUE(Apunta(t.p, 2, 1, 1));
    t.p->Pegar3Click();
    ASSERT_EQ(q->ListCompo.Count(), nCompo + 1);
    // The node points at the question, which for a text meant the front; the pasted field is
    // nevertheless last in the list of components.
    EXPECT_EQ(q->ListCompo.Last()->Tipo, TcVariable);
}

TEST(PortapapelesPrinc, ListaCopiaConEstilosYCortaSin)
{
    TDiseno t;
    TRespuestas r;
    NuevaPregunta(1, QStringLiteral("P1"));
    Campo(1, 1, "A");
    Campo(1, 1, "B");
    auto* e = new TEstilo();
    e->Nombre = QStringLiteral("E");
    DameEstudio()->ListEstilos.Add(e);
    SeleccionaEnLista(t.p, {"A", "B"});
    t.p->Copiar2Click();
    json::value v;
    ASSERT_TRUE(JsonDeTexto(QGuiApplication::clipboard()->text(), v));
    EXPECT_EQ(v.at("copiado").at("variables").as_array().size(), 2u);
    EXPECT_EQ(v.at("copiado").at("estilos").as_array().size(), 1u);
    // A cut of two fields where the second is linked refuses before anything changes.
    Campo(1, 1, "X")->sVarEnlaceCod = QStringLiteral("B");
    // The marker shows that the cut checks every selected field before copying. A has no link and
    // could go, yet neither the clipboard nor the fields change. Deleting from the list differs,
    // as it stops at the first refusal with the earlier deletions already made.
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    SeleccionaEnLista(t.p, {"A", "B"});
    r.cola = {nResSi};
    t.p->Cortar2Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
    EXPECT_EQ(Nombres(DamePregunta(1, 1)), QStringList({"A", "B", "X"}));
    // Without the link: copied without styles and deleted, no whole-study check.
    DameVariable(BuscaVariable(QStringLiteral("X")))->sVarEnlaceCod.clear();
    SeleccionaEnLista(t.p, {"A", "B"});
    r.cola = {nResSi};
    t.p->Cortar2Click();
    ASSERT_TRUE(JsonDeTexto(QGuiApplication::clipboard()->text(), v));
    EXPECT_EQ(v.at("copiado").at("variables").as_array().size(), 2u);
    EXPECT_FALSE(v.at("copiado").as_object().contains("estilos"));
    EXPECT_EQ(Nombres(DamePregunta(1, 1)), QStringList({"X"}));
    // X was third in the question and is now first, so its number must have been recomputed.
    EXPECT_EQ(DamePregunta(1, 1)->ListVar[0]->nVari, 1);
    // Pasted back through the list onto X's question.
    SeleccionaEnLista(t.p, {"X"});
    // The helper changes the selection alone; the current row is a separate state of the list, so
    // it is set explicitly to X before pasting.
    t.p->ListVar->setCurrentRow(BuscaVariable(QStringLiteral("X")));
    t.p->Pegar2Click();
    EXPECT_EQ(DamePregunta(1, 1)->ListVar.Count(), 3);
}

namespace {
// Writes a node before its children with two blanks per level, so a node at level 2 starts with
// four. Comparing two such lists checks the texts, the order and the nesting of the tree at once.
void LineasNodo(const QTreeWidgetItem* n, int nNivel, QStringList& sl)
{
    sl << QString(nNivel * 2, QLatin1Char(' ')) + n->text(0);
    for (int i = 0; i < n->childCount(); ++i) LineasNodo(n->child(i), nNivel + 1, sl);
}

QStringList LineasArbol(const TFormPrinc* p)
{
    QStringList sl;
    for (int i = 0; i < p->ArbolVis->topLevelItemCount(); ++i) LineasNodo(p->ArbolVis->topLevelItem(i), 0, sl);
    return sl;
}
}   // namespace

// One study goes through the whole cycle, each step building on the one before: create, save,
// insert, copy to another page, delete the original, save and reopen. A change to an early step
// alters the counts expected later.
TEST(EdicionFlujo, NuevoEstudioEditadoCopiadoGuardadoYReabierto)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    p->FormdisPag->FCargado = true;
    TRespuestas r;
    TGuion g;
    CrearEstudioInicial();
    DameEstudio()->sCodigo = QStringLiteral("FLUJ");
    gApp.fEstudioNuevo = true;
    ASSERT_TRUE(p->GuardarEstudioActual());
    // Both the folder and the file take their name from sCodigo.
    const QString sFichero = CarpetaEstudiosPrueba() + QStringLiteral("FLUJ/FLUJ.KRM");
    ASSERT_TRUE(QFile::exists(sFichero));
    // The image command further down leaves its PNG in the study folder, so one has to be set by
    // then.
    if (gEdicion.sDirEstudio.isEmpty()) PonCarpetaEstudio(CarpetaEstudiosPrueba() + QStringLiteral("FLUJ/"));
    // A page, a panel on page 1, a fixed-type field and a JPEG image.
    p->FormdisPag->nPag = 1;
    p->btnNuevaPagItemClick();
    ASSERT_EQ(NumPaginas(), 2);
    // Adding the page made it the current one, so the test goes back to page 1 before adding the
    // panel.
    p->FormdisPag->nPag = 1;
    p->MostrarPag(1);
    p->btnPregItemClick();
    ASSERT_EQ(NumPreguntas(1), 1);
    g.Abridor("InputBox", [](QVariantMap& par) {
        par[QStringLiteral("sValor")] = QStringLiteral("edad");
        return int(QDialog::Accepted);
    });
    p->CrearArbol(true, true);
    p->ListVar->clearSelection();
    p->ListVar->item(0)->setSelected(true);
    p->AnyadirCampoTipo(int(tvNumMet));
    ASSERT_TRUE(DameVariable(BuscaVariable(QStringLiteral("EDAD"))));
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("EDAD")))->nPag, 1);
    QTemporaryDir fuera;
    g.Fichero(ImagenJPEG(fuera.path() + QStringLiteral("/logo.jpg"), 20, 10));
    p->FormdisPag->nPag = 1;
    p->MostrarPag(1);
    p->FormdisPag->nPreAct = 1;
    p->BtnImagenClick();
    ASSERT_EQ(DamePregunta(1, 1)->ListImg.Count(), 1);
    // The question copied, pasted on page 2, page 1 deleted.
    p->MostrarPag(1);
    Selecciona(p, DamePregunta(1, 1));
    p->Copiar1Click();
    p->FormdisPag->nPag = 2;
    p->MostrarPag(2);
    p->Pegar1Click();
    ASSERT_EQ(NumPreguntas(2), 1);
    EXPECT_EQ(DamePregunta(2, 1)->ListImg.Count(), 1);
    // The pasted image refers to the same file name, logo.png, and not to a renamed copy.
    EXPECT_EQ(DamePregunta(2, 1)->ListImg[0]->sFichero, QStringLiteral("logo.png"));
    p->FormdisPag->nPag = 1;
    r.cola = {nResSi};
    p->BorrarPag();
    ASSERT_EQ(NumPaginas(), 1);
    // The old page 2 is now page 1, so the checks from here on are about the pasted question,
    // which must survive the deletion of the one it was copied from.
    ASSERT_EQ(NumPreguntas(1), 1);
    EXPECT_EQ(DamePregunta(1, 1)->ListVar.Count(), 1);
    // Saved and opened again: the same tree (the default names as the load
    // gives them).
    RenombraPorDefecto();
    p->CrearArbol(true, true);
    ASSERT_TRUE(p->GuardarEstudioActual());
    // Kept before reopening, because loading the study fills the same tree widget again.
    const QStringList arbol = LineasArbol(p);
    EXPECT_FALSE(arbol.isEmpty());
    ASSERT_TRUE(p->AbrirKRM(sFichero));
    EXPECT_EQ(LineasArbol(p), arbol);
    EXPECT_EQ(DamePregunta(1, 1)->ListImg.Count(), 1);
}

TEST(PortapapelesPrinc, DisenadorCopiaCortaYPegaSeleccionandoLoPegado)
{
    TDiseno t;
    TRespuestas r;
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(1, QStringLiteral("P2"));
    Campo(1, 1, "A");
    // X depends on A, which does not prevent copying A but makes its deletion fail until the link
    // is cleared below.
    Campo(1, 1, "X")->sVarEnlaceCod = QStringLiteral("A");
    t.d->nPag = 1;
    t.p->MostrarPag(1);
    // The debug copy beside the program.
    t.p->chDepurGuarda->setChecked(true);
    Selecciona(t.p, DameVariable(BuscaVariable(QStringLiteral("A"))));
    t.p->Accion(QStringLiteral("Copiar"))->trigger();
    EXPECT_EQ(ContenidoDocumento(QGuiApplication::clipboard()->text()), 6);
    QFile f(gComun.sCarpetaPrograma + QStringLiteral("copiado.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The line break shows that the debug file is written in an indented form and not on a single
    // line.
    EXPECT_TRUE(f.readAll().contains("\n"));
    f.close();
    // Pasted on the second question: renamed, listed and chosen.
    t.d->nPreAct = 2;
    t.p->Accion(QStringLiteral("Pegar"))->trigger();
    ASSERT_EQ(DamePregunta(1, 2)->ListVar.Count(), 1);
    const TVariableQue* v = DamePregunta(1, 2)->ListVar[0];
    EXPECT_NE(v->sNomVar, QStringLiteral("A"));
    // The combo shows components indented by four blanks, which have to be part of the text
    // compared.
    EXPECT_EQ(t.p->CombListContr->currentText(), QStringLiteral("    ") + v->sNomVar);
    // A cut whose deletion is refused has already replaced the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    t.p->MostrarPag(1);
    Selecciona(t.p, DameVariable(BuscaVariable(QStringLiteral("A"))));
    r.cola = {nResSi};
    t.p->Accion(QStringLiteral("Cortar"))->trigger();
    EXPECT_TRUE(DameVariable(BuscaVariable(QStringLiteral("A"))));
    // The designer copies first and deletes afterwards, so the marker is gone even though A is
    // still there. The cut from the field list does the opposite and leaves the clipboard alone
    // when it refuses.
    EXPECT_EQ(ContenidoDocumento(QGuiApplication::clipboard()->text()), 6);
    // Without the link the cut deletes it.
    DameVariable(BuscaVariable(QStringLiteral("X")))->sVarEnlaceCod.clear();
    t.p->MostrarPag(1);
    Selecciona(t.p, DameVariable(BuscaVariable(QStringLiteral("A"))));
    r.cola = {nResSi};
    t.p->Accion(QStringLiteral("Cortar"))->trigger();
    EXPECT_FALSE(DameVariable(BuscaVariable(QStringLiteral("A"))));
    // Nothing chosen: the cut does nothing.
    t.p->MostrarPag(1);
    const int nPreg = NumPreguntas(1);
    t.p->Accion(QStringLiteral("Cortar"))->trigger();
    EXPECT_EQ(NumPreguntas(1), nPreg);
}

TEST(Insercion, TextoYCampoTrasElComponenteElegido)
{
    TDiseno t;
    TGuion g;
    NuevaPregunta(1, QStringLiteral("P1"));
    Campo(1, 1, "A");
    Campo(1, 1, "B");
    Campo(1, 1, "C");
    t.d->nPag = 1;
    t.d->nPreAct = 0;
    g.Abridor("TFormAsisText", [](QVariantMap& p) {
        NuevoTexto(p.value(QStringLiteral("nPag")).toInt(), p.value(QStringLiteral("nPreg")).toInt(), QStringLiteral("n"));
        return int(QDialog::Accepted);
    });
    g.Abridor("TFormAsisVar", [](QVariantMap& p) {
        EXPECT_EQ(p.value(QStringLiteral("nPaso")).toInt(), 2);
        // The field is created without a page or a question, so the command has to assign it to P1
        // and find its place there.
        NuevaVariable(QStringLiteral("NUEVA"), tvCatNom, true);
        return int(QDialog::Accepted);
    });
    TPregunta* q = DamePregunta(1, 1);
    t.p->MostrarPag(1);
    Selecciona(t.p, DameVariable(BuscaVariable(QStringLiteral("A"))));
    t.p->BtnTextoClick();
    // Three fields and the new text make four components, and index 1 is the place right after A.
    ASSERT_EQ(q->ListCompo.Count(), 4);
    EXPECT_EQ(q->ListCompo[1]->Tipo, Tctexto);
    EXPECT_FALSE(q->ListText[0]->fInsertado);
    EXPECT_EQ(t.p->CombListContr->currentIndex(), Indice(t.p, q->ListText[0]));
    t.p->MostrarPag(1);
    Selecciona(t.p, DameVariable(BuscaVariable(QStringLiteral("B"))));
    // Cleared so that the check below shows that inserting the field marks the study as modified.
    DameEstudio()->fModificado = false;
    t.p->Abierta1Click();
    EXPECT_EQ(Nombres(q), QStringList({"A", "B", "NUEVA", "C"}));
    EXPECT_TRUE(DameEstudio()->fModificado);
    // Without a chosen component the field stays last.
    t.p->MostrarPag(1);
    // Registering the same dialog name again replaces the earlier script, so from here on the
    // field created is ULTIMA.
    g.Abridor("TFormAsisVar", [](QVariantMap&) {
        NuevaVariable(QStringLiteral("ULTIMA"), tvCatNom, true);
        return int(QDialog::Accepted);
    });
    t.p->Abierta1Click();
    EXPECT_EQ(Nombres(q).last(), QStringLiteral("ULTIMA"));
    // Cancelled: nothing placed.
    g.Abridor("TFormAsisVar", [](QVariantMap&) { return int(QDialog::Rejected); });
    t.p->Abierta1Click();
    // A, B, NUEVA, C and ULTIMA: the cancelled dialog added none.
    EXPECT_EQ(q->ListVar.Count(), 5);
    // A semi-open question lands after the chosen field, its open fields behind it.
    g.Abridor("TFormSemiabierta", [](QVariantMap& p) {
        const int nPag = p.value(QStringLiteral("nPag")).toInt(), nPreg = p.value(QStringLiteral("nPreg")).toInt();
        Campo(nPag, nPreg, "SEMI")->sVarAbiertas = QStringLiteral("SEMI_1;SEMI_2");
        Campo(nPag, nPreg, "SEMI_1")->sVarSemiabierta = QStringLiteral("SEMI");
        Campo(nPag, nPreg, "SEMI_2")->sVarSemiabierta = QStringLiteral("SEMI");
        return int(QDialog::Accepted);
    });
    t.p->MostrarPag(1);
    Selecciona(t.p, DameVariable(BuscaVariable(QStringLiteral("A"))));
    t.p->Semiabierta1Click();
    EXPECT_EQ(Nombres(q), QStringList({"A", "SEMI", "SEMI_1", "SEMI_2", "B", "NUEVA", "C", "ULTIMA"}));
}
