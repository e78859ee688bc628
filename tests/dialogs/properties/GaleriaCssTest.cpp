/*
 * Checks the CSS gallery from the archive up to the dialogs: which entry names are accepted, how
 * an archive is unpacked, and how a chosen entry reaches the questionnaire or the style picker.
 * Archives are built on the fly and, for the download tests, served by a loopback server running
 * in its own thread. Folder trees are flattened into sorted string lists, so "nothing changed" is
 * one comparison of a list taken before with one taken after. The fixture fills a gallery folder
 * with a full entry, a minimal one and a broken one, and points the global study folder at a
 * temporary directory.
 */
#include "dialogs/properties/ArchivoGaleria.h"
#include "dialogs/properties/FRGaleriaCss.h"
#include "dialogs/properties/FRSelEstilos.h"
#include "dialogs/properties/RegistroPropiedades.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Globales.h"
#include "common_ui/RegistroDialogos.h"
#include "platform/TAdvStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <httplib.h>
#include <thread>
#include <zip.h>

namespace {
// One entry to be packed. With fEnlace set it is marked as a Unix symbolic link, and sDatos is
// then the link's target.
struct TEntradaZip {
    std::string sNombre;
    std::string sDatos;
    bool fEnlace = false;
};

// A zip archive of the entries, names stored as given.
QByteArray Zip(const std::vector<TEntradaZip>& entradas)
{
    // The archive is written to a file and read back. The folder goes away on return, so only the
    // bytes leave the function.
    QTemporaryDir d;
    const QByteArray sRuta = QFile::encodeName(d.path() + QStringLiteral("/a.zip"));
    int nErr = 0;
    zip_t* z = zip_open(sRuta.constData(), ZIP_CREATE | ZIP_TRUNCATE, &nErr);
    for (const TEntradaZip& e : entradas) {
        // The final 0 tells libzip not to free the buffer. It reads the data only in zip_close, so
        // the entries must stay alive and unchanged until then.
        zip_source_t* s = zip_source_buffer(z, e.sDatos.data(), e.sDatos.size(), 0);
        const zip_int64_t i = zip_file_add(z, e.sNombre.c_str(), s, ZIP_FL_ENC_RAW);
        if (i < 0) {
            // A source belongs to the archive once it has been added. After a refusal it still
            // belongs to the caller and must be freed here.
            zip_source_free(s);
            ADD_FAILURE() << "zip entry refused: " << e.sNombre;
            continue;
        }
        // The Unix mode sits in the upper 16 bits of the external attributes, hence the shift.
        // Octal 0120777 is the symbolic link type, 0120000, with permissions 0777.
        if (e.fEnlace) zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
    }
    // The archive is written out here, so this must come before the file is opened for reading.
    zip_close(z);
    QFile f(d.path() + QStringLiteral("/a.zip"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Lists all that lies below the root, as paths relative to it. A file adds "=" and its contents,
// for example "/templates/css/a.json=dos"; a folder cannot be opened for reading and stays a bare
// path.
QStringList Arbol(const QString& sRaiz)
{
    QStringList l;
    // Hidden and system entries are included so that leftovers, such as a staging folder or a
    // dangling link, cannot go unnoticed.
    QDirIterator it(sRaiz, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString s = it.next();
        QFile f(s);
        l << s.mid(sRaiz.size()) + (f.open(QIODevice::ReadOnly) ? QLatin1Char('=') + QString::fromUtf8(f.readAll()) : QString());
    }
    // The iterator promises no order, and two snapshots are comparable only once sorted.
    l.sort();
    return l;
}

// A loopback server answering /galeriacss.zip with the bytes it holds.
class TServidorPrueba {
public:
    TServidorPrueba()
    {
        svr.Get("/galeriacss.zip", [this](const httplib::Request&, httplib::Response& r) {
            std::lock_guard<std::mutex> l(m);
            r.set_content(datos, "application/zip");
        });
        // Binding comes before the thread starts, so the port picked by the system is known by the
        // time anyone asks for the address.
        nPuerto = svr.bind_to_any_port("127.0.0.1");
        // The constructor returns only once the server is running. Without the wait, a first
        // request or an early stop could come too soon.
        hilo = std::thread([this] { svr.listen_after_bind(); });
        while (!svr.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~TServidorPrueba()
    {
        // Stopping makes the listening call return, which lets the thread end. Joining first would
        // wait forever, and destroying a thread that was not joined ends the program.
        svr.stop();
        hilo.join();
    }
    void Poner(const QByteArray& b)
    {
        // The handler reads the bytes on a server thread while the test replaces them on its own,
        // so both sides take the lock.
        std::lock_guard<std::mutex> l(m);
        datos.assign(b.constData(), size_t(b.size()));
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/galeriacss.zip").arg(nPuerto); }

private:
    httplib::Server svr;
    std::thread hilo;
    // Guards datos, the one member that changes while the server is running.
    std::mutex m;
    std::string datos;
    int nPuerto = 0;
};

class GaleriaCss : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarAbridores();
        QDir().mkpath(Galeria());
        // "fich" names three files: one present in the gallery, one reached through a parent
        // folder, and one that does not exist.
        Entrada("boton.json", R"({"css":".boton-azul{color:blue}","nomclass":".boton-azul","fich":"f.woff;../fuera.txt;falta.png",)"
                              R"("tipo":"boton;otros","html":"<b>x</b>","img_gal":"boton.png"})");
        Entrada("sencillo.json", R"({"nomclass":".caja","html":""})");
        Entrada("roto.json", "{no json");
        carpeta.Escribir(QStringLiteral("templates/css/f.woff"), "fuente");
        // This file really exists at the place "../fuera.txt" points to. Its absence from the
        // targets therefore shows that the name was not followed, not that there was nothing to
        // copy.
        carpeta.Escribir(QStringLiteral("templates/fuera.txt"), "fuera");
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.save(Galeria() + QStringLiteral("boton.png"));
        QDir().mkpath(estudio.path());
        gEdicion.sDirEstudio = estudio.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        // Some tests install executors that hold references to their local variables, so none may
        // stay behind once the test body has ended.
        ReiniciarAbridores();
        EntornoEdicion::TearDown();
    }
    QString Galeria() const { return carpeta.Ruta() + QStringLiteral("templates/css/"); }
    void Entrada(const char* sNombre, const char* sJson) const
    {
        carpeta.Escribir(QStringLiteral("templates/css/") + QLatin1String(sNombre), sJson);
    }
    // The entry is loaded as a result of the index changing, so choosing the one already selected
    // loads nothing. An unknown name gives index -1, which clears the selection.
    static void Elegir(TFormGaleriaCSS& f, const char* s) { f.cbsel->setCurrentIndex(f.cbsel->findText(QLatin1String(s))); }
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    QTemporaryDir estudio;
};
}   // namespace

TEST(GaleriaArchivo, NombresDeEntrada)
{
    // Backslashes count as separators and come out as slashes, and a trailing slash is kept for
    // folders. "sub/.." is refused although it stays inside the gallery: a ".." part is enough,
    // wherever the path would end.
    const struct {
        const char* sNombre;
        const char* sRuta;   // nullptr: refused
    } casos[] = {
        {"a.json", "a.json"},   {"sub\\b.css", "sub/b.css"}, {"sub/", "sub/"},   {"../x.json", nullptr},
        {"/x.json", nullptr},   {"\\x.json", nullptr},       {"C:x", nullptr},   {"c:\\x.json", nullptr},
        {"a/../../x", nullptr}, {"a\\..\\x", nullptr},       {"", nullptr},      {"a//b", nullptr},
        {"./a", nullptr},       {"a\tb", nullptr},           {"..", nullptr},    {"sub/..", nullptr},
    };
    for (const auto& c : casos) {
        QString s;
        EXPECT_EQ(RutaEntradaGaleria(QString::fromUtf8(c.sNombre), s), c.sRuta != nullptr) << c.sNombre;
        if (c.sRuta) {
            EXPECT_EQ(s, QString::fromUtf8(c.sRuta)) << c.sNombre;
        }
    }
}

TEST(GaleriaArchivo, ArchivoMaloNoCambiaNada)
{
    QTemporaryDir raiz;
    // The destination lies two levels below the root being compared, so a file written through
    // "../" would also show up in the snapshot.
    const QString sDestino = raiz.path() + QStringLiteral("/templates/css");
    QDir().mkpath(sDestino);
    {
        QFile f(sDestino + QStringLiteral("/a.json"));
        f.open(QIODevice::WriteOnly);
        f.write("viejo");
    }
    const QStringList antes = Arbol(raiz.path());
    // This entry would replace the existing a.json, and it comes first in each archive. Unpacking
    // straight into the destination would have changed "viejo" to "nuevo" before reaching the bad
    // entry.
    const TEntradaZip buena{"a.json", "nuevo"};
    // Small limits make the last two cases fail on one limit each. "grande" unpacks to 5 + 200 =
    // 205 bytes against 100, while "muchas" has 4 entries against 3 and only 5 bytes.
    TLimitesGaleria pequeno;
    pequeno.nMaxTotal = 100;
    pequeno.nMaxEntradas = 3;
    const struct {
        const char* sCaso;
        std::vector<TEntradaZip> entradas;
        TLimitesGaleria limites;
    } casos[] = {
        {"padre", {buena, {"../x.json", "{}"}}, {}},
        {"absoluta", {buena, {"/x.json", "{}"}}, {}},
        {"unidad", {buena, {"C:x", "{}"}}, {}},
        {"barra invertida", {buena, {"sub\\..\\..\\x.json", "{}"}}, {}},
        {"enlace", {buena, {"l.json", "/etc/passwd", true}}, {}},
        {"grande", {buena, {"b.json", std::string(200, 'x')}}, pequeno},
        {"muchas", {buena, {"b", ""}, {"c", ""}, {"d", ""}}, pequeno},
    };
    for (const auto& c : casos) {
        QString sRazon;
        EXPECT_FALSE(DescomprimirDatosGaleria(Zip(c.entradas), sDestino, sRazon, c.limites)) << c.sCaso;
        EXPECT_FALSE(sRazon.isEmpty()) << c.sCaso;
        EXPECT_EQ(Arbol(raiz.path()), antes) << c.sCaso;
    }
    QString sRazon;
    EXPECT_FALSE(DescomprimirDatosGaleria("no es un zip", sDestino, sRazon));
    EXPECT_EQ(Arbol(raiz.path()), antes);
}

TEST(GaleriaArchivo, DescomprimeEncimaYEnSubcarpetas)
{
    QTemporaryDir raiz;
    // The folder is not created here, so the first call has to create it along with its parents.
    const QString sDestino = raiz.path() + QStringLiteral("/templates/css");
    QString sRazon;
    QStringList rutas;
    ASSERT_TRUE(DescomprimirDatosGaleria(Zip({{"a.json", "uno"}, {"img\\p.png", "png"}}), sDestino, sRazon, {}, &rutas))
        << sRazon.toStdString();
    EXPECT_EQ(rutas, (QStringList{"a.json", "img/p.png"}));
    // The second archive holds only a.json. The image from the first must survive, because
    // unpacking merges into the folder and does not replace it.
    ASSERT_TRUE(DescomprimirDatosGaleria(Zip({{"a.json", "dos"}}), sDestino, sRazon));
    // Replaced in place; the staging folder is gone.
    EXPECT_EQ(Arbol(raiz.path()), (QStringList{"/templates", "/templates/css", "/templates/css/a.json=dos",
                                               "/templates/css/img", "/templates/css/img/p.png=png"}));
}

TEST_F(GaleriaCss, SeleccionYMarcas)
{
    TFormGaleriaCSS f;
    // The folder also holds a font and an image, but only the three .json files count as entries.
    // Nothing is selected at the start.
    EXPECT_EQ(f.cbsel->count(), 3);
    EXPECT_EQ(f.cbsel->currentIndex(), -1);
    EXPECT_TRUE(f.cbsel->isEnabled());
    Elegir(f, "boton.json");
    EXPECT_EQ(f.sCSS, QStringLiteral(".boton-azul{color:blue}"));
    EXPECT_EQ(f.sNomClase, QStringLiteral(".boton-azul"));
    // "boton;otros" is split at the semicolon and ticks one box for each part.
    EXPECT_TRUE(f.chboton->isChecked());
    EXPECT_TRUE(f.chotros->isChecked());
    EXPECT_FALSE(f.chtexto->isChecked());
    EXPECT_TRUE(f.btnHtml->isEnabled());
    EXPECT_FALSE(f.lhtml->isHidden());
    EXPECT_TRUE(f.btncss->isEnabled());
    EXPECT_FALSE(f.imgejemplo->isHidden());
    // No tipo, empty html, no css: marks cleared, both viewers off.
    Elegir(f, "sencillo.json");
    EXPECT_FALSE(f.chotros->isChecked());
    EXPECT_FALSE(f.btnHtml->isEnabled());
    EXPECT_TRUE(f.lhtml->isHidden());
    EXPECT_FALSE(f.btncss->isEnabled());
    EXPECT_TRUE(f.imgejemplo->isHidden());
    EXPECT_EQ(f.sNomClase, QStringLiteral(".caja"));
    // Not JSON: a warning naming it, nothing taken.
    Elegir(f, "roto.json");
    ASSERT_EQ(Textos().size(), 1);
    EXPECT_TRUE(Textos()[0].contains(QStringLiteral("roto.json")));
    EXPECT_TRUE(f.sNomClase.isEmpty());

    // The viewers show plain text; the CSS a rule part a line.
    EXPECT_EQ(TFormGaleriaCSS::CSSEnLineas(QStringLiteral(".a{b}")), QStringLiteral(".a{\n\rb\n\r}"));
    Elegir(f, "boton.json");
    QStringList vistos;
    // The viewer's text is read while its dialog still exists, since the dialog is only lent to
    // the executor.
    EstablecerEjecutorModal([&vistos](QDialog& d) {
        if (auto* t = d.findChild<QTextEdit*>(QStringLiteral("RichCSS"))) vistos << t->toPlainText();
        return int(QDialog::Rejected);
    });
    f.btncssClick();
    f.btnHtmlClick();
    // The text has passed through a text edit, which gives back one "\n" where CSSEnLineas put
    // "\n\r".
    EXPECT_EQ(vistos, (QStringList{".boton-azul{\ncolor:blue\n}", "<b>x</b>"}));
}

TEST_F(GaleriaCss, InsertarDesdeLaVentanaPrincipal)
{
    Est().CSS = QStringLiteral(".x{}");
    {
        // The study gets its own f.woff with other contents, so copying the gallery's file over it
        // would be visible.
        QFile f(estudio.path() + QStringLiteral("/f.woff"));
        f.open(QIODevice::WriteOnly);
        f.write("propia");
    }
    TFormGaleriaCSS f;
    f.btnAceptarClick();   // nothing selected
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_FALSE(Est().fModificado);
    Elegir(f, "boton.json");
    f.btnAceptarClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // The new rule is appended directly to the existing CSS with no separator. The class is
    // reported without its leading dot.
    EXPECT_EQ(Est().CSS, QStringLiteral(".x{}.boton-azul{color:blue}"));
    EXPECT_TRUE(Est().fModificado);
    EXPECT_EQ(f.sClaseInsertada, QStringLiteral("boton-azul"));
    // The study's own file stays; a name with a folder part is never followed.
    EXPECT_EQ(Arbol(estudio.path()), QStringList{"/f.woff=propia"});

    // A style of that name, or a known class in any letter case, refuses it.
    const struct {
        const char* sEstilo;
        const char* sClase;
    } casos[] = {{"boton-azul", nullptr}, {nullptr, "BOTON-AZUL"}};
    for (const auto& c : casos) {
        // Both lists are emptied so that each pass has a single ground for refusal, unmixed with
        // what the earlier insertion left there.
        Est().ListEstilos.Clear();
        Est().slClasses.clear();
        if (c.sEstilo) {
            auto e = std::make_unique<TEstilo>();
            e->Nombre = QLatin1String(c.sEstilo);
            Est().ListEstilos.Add(std::move(e));
        }
        if (c.sClase) Est().slClasses << QLatin1String(c.sClase);
        const QString sAntes = Est().CSS;
        mensajes.mensajes.clear();
        TFormGaleriaCSS g;
        Elegir(g, "boton.json");
        g.btnAceptarClick();
        EXPECT_NE(g.result(), QDialog::Accepted);
        EXPECT_EQ(Textos(), QStringList{"La clase seleccionada ya existe en el cuestionario"});
        EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Galeria"));
        EXPECT_EQ(Est().CSS, sAntes);
    }
}

TEST_F(GaleriaCss, FicherosSinCarpetaDeEstudio)
{
    // With no study folder set, the files that come with an entry are copied to the base folder
    // instead.
    gEdicion.sDirEstudio.clear();
    TFormGaleriaCSS f;
    Elegir(f, "boton.json");
    f.btnAceptarClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(carpeta.Leer(QStringLiteral("f.woff")), QByteArray("fuente"));
    EXPECT_FALSE(QFile::exists(carpeta.Ruta() + QStringLiteral("fuera.txt")));
}

TEST_F(GaleriaCss, InsertarDesdeElSelector)
{
    RegistrarDialogosPropiedades();
    int nVez = 0;
    EstablecerEjecutorModal([&nVez](QDialog& d) {
        auto* g = qobject_cast<TFormGaleriaCSS*>(&d);
        if (!g) return int(QDialog::Rejected);
        ++nVez;
        g->cbsel->setCurrentIndex(g->cbsel->findText(QStringLiteral("boton.json")));
        g->btnAceptarClick();
        // Reports the outcome the gallery reached by itself, so a refusal in its accept handler
        // reaches the picker as a cancel.
        return g->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    TFormSelEstilos sel;
    sel.FormShow();
    // Rows count from 0, so the row count before inserting is also the index of the row about to
    // be added.
    const int nFilas = sel.gridestilos->RowCount();
    sel.btnGaleriaClick();
    ASSERT_EQ(sel.gridestilos->RowCount(), nFilas + 1);
    EXPECT_EQ(sel.gridestilos->Cells(1, nFilas), QStringLiteral("boton-azul"));
    EXPECT_TRUE(sel.gridestilos->Casilla(0, nFilas));
    EXPECT_TRUE(sel.fActEditor);
    EXPECT_EQ(sel.sCSSGaleria, QStringLiteral(".boton-azul{color:blue}"));
    // Again from the same picker: refused, no second row.
    sel.fActEditor = false;
    sel.btnGaleriaClick();
    // Two openings show that the gallery did open again and refused the class itself. It must
    // therefore know of a class that so far sits only in the picker.
    EXPECT_EQ(nVez, 2);
    EXPECT_EQ(sel.gridestilos->RowCount(), nFilas + 1);
    EXPECT_FALSE(sel.fActEditor);
    EXPECT_EQ(Textos(), QStringList{"La clase seleccionada ya existe en el cuestionario"});
    sel.gridestilos->SetCasilla(0, 0, true);
    sel.btnAceptarClick();
    EXPECT_TRUE(sel.sEstilSel.endsWith(QStringLiteral("boton-azul")));
}

TEST_F(GaleriaCss, Descarga)
{
    TServidorPrueba servidor;
    // One entry is new and the other has the name of an existing one, so the download has to add
    // and to overwrite.
    servidor.Poner(Zip({{"nueva.json", R"({"nomclass":".nueva"})"}, {"boton.json", R"({"nomclass":".otra"})"}}));
    TFormGaleriaCSS f;
    f.sUrlDescarga = servidor.Url();
    // The second round finds the files of the first in place, both the archive and the unpacked
    // entries, and must still succeed.
    for (int i = 0; i < 2; ++i) f.btndescargarClick();
    EXPECT_EQ(Textos(), (QStringList{"Fichero descargado.Galeria actualizada", "Fichero descargado.Galeria actualizada"}));
    QStringList l;
    for (int i = 0; i < f.cbsel->count(); ++i) l << f.cbsel->itemText(i);
    // The new entry comes last although it would sort second. Known names keep their places and
    // are not listed twice.
    EXPECT_EQ(l, (QStringList{"boton.json", "roto.json", "sencillo.json", "nueva.json"}));
    EXPECT_EQ(carpeta.Leer(QStringLiteral("templates/css/boton.json")), QByteArray(R"({"nomclass":".otra"})"));
    EXPECT_TRUE(QFile::exists(carpeta.Ruta() + QStringLiteral("temp/galeriacss.zip")));

    // Bad archives: the warning with its reason, the gallery untouched.
    const QStringList antes = Arbol(carpeta.Ruta() + QStringLiteral("templates"));
    // Three of the four archives put a good entry before the bad one, so a partial unpacking would
    // leave ok.json behind.
    for (const std::vector<TEntradaZip>& z : std::vector<std::vector<TEntradaZip>>{
             {{"ok.json", "{}"}, {"../x.json", "{}"}}, {{"ok.json", "{}"}, {"/x.json", "{}"}}, {{"C:x", "{}"}},
             {{"ok.json", "{}"}, {"l.json", "x", true}}}) {
        mensajes.mensajes.clear();
        servidor.Poner(Zip(z));
        f.btndescargarClick();
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(QStringLiteral("Error al descargar fichero\r")));
        // The fixed start of the message, with its "\r", is 27 characters long. Anything longer
        // means that a reason follows it.
        EXPECT_GT(mensajes.mensajes[0].sTexto.size(), 27);
        EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Error al descargar fichero"));
        EXPECT_EQ(Arbol(carpeta.Ruta() + QStringLiteral("templates")), antes);
    }
    EXPECT_EQ(f.cbsel->count(), 4);
}

TEST_F(GaleriaCss, ServidorCaido)
{
    // Listening briefly and closing again gives a port where nothing answers, so the connection
    // fails without relying on a fixed number.
    QTcpServer libre;
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost));
    const int nPuerto = libre.serverPort();
    libre.close();
    TFormGaleriaCSS f;
    f.sUrlDescarga = QStringLiteral("http://127.0.0.1:%1/galeriacss.zip").arg(nPuerto);
    f.btndescargarClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].nTipo, unsigned(nMsgAviso));
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(QStringLiteral("Error al descargar fichero\r")));
    EXPECT_GT(mensajes.mensajes[0].sTexto.size(), 27);
    EXPECT_EQ(f.cbsel->count(), 3);
    // An address of another scheme is refused before any transfer.
    mensajes.mensajes.clear();
    f.sUrlDescarga = QStringLiteral("file:///etc/passwd");
    f.btndescargarClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(QStringLiteral("Error al descargar fichero\r")));
}

TEST_F(GaleriaCss, SinEntradasYAjuste)
{
    TFormGaleriaCSS f;
    // The folder goes after f has read its list, so f still offers three names whose files are
    // gone, while a dialog built now finds nothing and disables its list.
    QDir(Galeria()).removeRecursively();
    TFormGaleriaCSS vacia;
    EXPECT_FALSE(vacia.cbsel->isEnabled());
    f.show();
    Elegir(f, "boton.json");
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.hide();
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
}
