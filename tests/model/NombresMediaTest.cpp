// Every media name read from a study file (or pasted) names a file inside
// the study folder: names that leave it are refused with a load warning and
// nothing is copied in from outside on save.
#include "EntornoArchivo.h"
#include "WidgetsPrueba.h"
#include "editing/NombreMedia.h"
#include "editing/RegistroVariables.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TTablaItems.h"
#include "model/TVideo.h"
#include "persistence/BloquesVariable.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>

namespace {

// Each test starts with a real picture in the folder fuera, under the temporary root but apart
// from the study folder, and a copy named propia.png inside it. Both are valid images, so a
// refusal cannot be put down to a missing or unreadable file.
class NombresMedia : public EntornoArchivo {
protected:
    void SetUp() override
    {
        EntornoArchivo::SetUp();
        QImage img(2, 2, QImage::Format_RGB32);
        img.fill(Qt::red);
        QDir().mkpath(carpeta.Ruta() + QStringLiteral("fuera"));
        ASSERT_TRUE(img.save(sSecreto()));
        ASSERT_TRUE(img.save(Carpeta() + QStringLiteral("propia.png")));
        // The link's own name is plain and lies in the study folder, but its target lies outside.
        // Only resolving the link tells it apart from propia.png, so a check of the text alone
        // would let it through.
        QFile::link(sSecreto(), Carpeta() + QStringLiteral("enlace.png"));
        // The readers under test are handed a name and no folder, so the current and previous
        // study folders are set here before any of them runs.
        gEdicion.sDirEstudio = Carpeta();
        gEdicion.sDirEstudioAnt = Carpeta();
    }
    // An absolute path to a file that exists, used as the outside name in the reading and saving
    // tests.
    QString sSecreto() const { return carpeta.Ruta() + QStringLiteral("fuera/secreto.png"); }
};

TEST_F(NombresMedia, ElNombreDelEstudio)
{
    // An empty name counts as inside, and so does falta.png, which does not exist: the check is
    // about where a name leads, not whether the file is there. A web address passes while a file:
    // address does not. Backslash and drive forms are refused on every platform, even c:x.png,
    // which has no separator. In sub\..\..\x.png one step down and two up end one level above the
    // study folder.
    const struct {
        QString sNombre;
        bool fDentro;
    } casos[] = {
        {QString(), true},
        {QStringLiteral("propia.png"), true},
        {QStringLiteral("falta.png"), true},
        {QStringLiteral("sub/x.png"), true},
        {QStringLiteral("https://servidor/v.mp4"), true},
        {QStringLiteral("/abs/secreto.png"), false},
        {QStringLiteral("\\abs\\secreto.png"), false},
        {QStringLiteral("\\\\servidor\\recurso\\x.png"), false},
        {QStringLiteral("C:\\fotos\\x.png"), false},
        {QStringLiteral("c:x.png"), false},
        {QStringLiteral("../fuera/secreto.png"), false},
        {QStringLiteral("sub\\..\\..\\x.png"), false},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("enlace.png"), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sNombre.toStdString());
        EXPECT_EQ(EsNombreMediaDelEstudio(c.sNombre, Carpeta()), c.fDentro);
    }
}

// Each place a study file (or the clipboard, through the same readers) names
// a media file.
TEST_F(NombresMedia, CadaLecturaRehusaLosDeFuera)
{
    using F = std::function<QString(const QString&)>;
    // Each entry wraps one reader: it puts the name into the smallest JSON that reader needs,
    // loads it and returns the name the model then holds. Where the reader builds a list entry,
    // "?" stands for an entry that was never built. It differs from both expected results, so a
    // reader that drops the whole entry cannot pass as one that empties the name.
    const std::pair<const char*, F> lecturas[] = {
        {"imagen",
         [](const QString& s) {
             TImagen i;
             i.Cargar(json::object{{"fic", AJson(s)}}, true, false);
             return i.sFichero;
         }},
        {"sonido",
         [](const QString& s) {
             TSonido i;
             i.Cargar(json::object{{"fichero", AJson(s)}}, true, false);
             return i.sFichero;
         }},
        {"video",
         [](const QString& s) {
             TVideo i;
             i.Cargar(json::object{{"fichero", AJson(s)}}, true, false);
             return i.sFichero;
         }},
        {"imagen de código",
         [](const QString& s) {
             TVariableQue v(QStringLiteral("P1"), tvCatNom);
             CargarBloquesCodigos(v, json::object{{"cods", json::array{json::object{{"def", "1"}, {"img", AJson(s)}}}}},
                                  false, false);
             return v.Codigos->Count() ? (*v.Codigos)[0]->Imagen : QStringLiteral("?");
         }},
        {"imagen de la tabla de ítems",
         [](const QString& s) {
             TSubTablaitems t;
             t.Cargar(json::object{{"tipotabla", nTablaNormal},
                                   {"cods", json::array{json::object{{"def", "1"}, {"img", AJson(s)}}}}});
             return t.Imagenes.value(0, QStringLiteral("?"));
         }},
        {"línea del panel",
         [](const QString& s) {
             TVariableQue v(QStringLiteral("P5"), tvAlf);
             // Metodo is set before the load and goes with the block's key: 6 with super, 7 with
             // podium and 9 with supera.
             v.Metodo = 6;
             json::object o{{"fvfixedpanel", "true"}, {"linpan", json::array{json::object{{"img", AJson(s)}}}}};
             CargarBloquesWidget(v, json::object{{"super", o}}, false);
             // The cast gives null when no block was loaded or it is of another type, and the
             // result is then "?" instead of a crash.
             const auto* p = dynamic_cast<const TPropsSuper*>(v.nSuper.get());
             return p && p->ilLinPanSuper.Count() ? p->ilLinPanSuper[0]->img : QStringLiteral("?");
         }},
        {"producto del estante",
         [](const QString& s) {
             TVariableQue v(QStringLiteral("P5"), tvAlf);
             v.Metodo = 6;
             // With fvfixedpanel false the same super block is read for its marcas into ilLineas,
             // not for its panel lines.
             json::object o{{"fvfixedpanel", "false"}, {"marcas", json::array{json::object{{"ima", AJson(s)}}}}};
             CargarBloquesWidget(v, json::object{{"super", o}}, false);
             const auto* p = dynamic_cast<const TPropsSuper*>(v.nSuper.get());
             return p && p->ilLineas.Count() ? p->ilLineas[0]->imagen : QStringLiteral("?");
         }},
        {"producto del estante simple",
         [](const QString& s) {
             TVariableQue v(QStringLiteral("P5"), tvAlf);
             v.Metodo = 9;
             json::object o{{"marcas", json::array{json::object{{"ima", AJson(s)}}}}};
             CargarBloquesWidget(v, json::object{{"supera", o}}, false);
             const auto* p = dynamic_cast<const TPropsSuperA*>(v.nSuper.get());
             return p && p->ilLineas.Count() ? p->ilLineas[0]->img : QStringLiteral("?");
         }},
        {"marca del podio",
         [](const QString& s) {
             TVariableQue v(QStringLiteral("P5"), tvAlf);
             v.Metodo = 7;
             json::object o{{"marcas", json::array{json::object{{"img", AJson(s)}}}}};
             CargarBloquesWidget(v, json::object{{"podium", o}}, false);
             return v.nPodium && v.nPodium->ilLineas.Count() ? v.nPodium->ilLineas[0]->img : QStringLiteral("?");
         }},
    };
    const QString aFuera[] = {sSecreto(), QStringLiteral("C:\\fotos\\x.png"), QStringLiteral("../fuera/secreto.png"),
                              QStringLiteral("enlace.png")};
    for (const auto& [sLectura, leer] : lecturas) {
        SCOPED_TRACE(sLectura);
        // Taking the list also empties it, so names refused by an earlier reader do not count
        // against this one.
        TomaNombresMediaRehusados();
        EXPECT_EQ(leer(QStringLiteral("propia.png")), QStringLiteral("propia.png"));
        EXPECT_TRUE(TomaNombresMediaRehusados().isEmpty());
        for (const QString& s : aFuera) {
            SCOPED_TRACE(s.toStdString());
            EXPECT_EQ(leer(s), QString());
            // Exactly one entry, spelled as it was read: a reader that checked the same name twice
            // would fail here.
            EXPECT_EQ(TomaNombresMediaRehusados(), QStringList{s});
        }
    }
}

// The fault as found: a panel line naming an absolute image, saved, copied
// that file into the study folder. The study's background image likewise.
TEST_F(NombresMedia, ElGuardadoNoCopiaNadaDeFuera)
{
    TVariableQue* v = DameVariable(NuevaVariable(QStringLiteral("P5"), tvAlf, true));
    v->Metodo = 6;
    // The block is taken from a ready-made field of the same method, which must come with at least
    // one panel line because the next lines write to entry 0.
    v->nSuper = std::move(CampoWidget(6, QStringLiteral("P5"))->nSuper);
    auto* s = static_cast<TPropsSuper*>(v->nSuper.get());
    // Plain placeholder names go through the save. They are exchanged for the outside path in the
    // file's text afterwards, so the path reaches the model only by loading.
    s->ilLinPanSuper[0]->img = QStringLiteral("SECRETO_PANEL.png");
    Est().sFondoImagen = QStringLiteral("SECRETO_FONDO.png");
    auto pag = std::make_unique<TPagina>();
    auto q = std::make_unique<TPregunta>(QStringLiteral("P1"), 1);
    q->ListVar.Add(v);
    pag->ListPreg.Add(std::move(q));
    Est().ListPag.Add(std::move(pag));
    ASSERT_TRUE(Est().Guardar(Krm()));
    QByteArray krm = carpeta.Leer(QStringLiteral("estudios/PRU/PRU.krm"));
    // Without this check a placeholder absent from the file would make the replacement do nothing,
    // and the test would prove nothing.
    ASSERT_TRUE(krm.contains("SECRETO_PANEL.png") && krm.contains("SECRETO_FONDO.png"));
    // The quotes are part of the match, so a whole JSON string is replaced and not a piece of a
    // longer one.
    const QByteArray sFuera = '"' + sSecreto().toUtf8() + '"';
    krm.replace("\"SECRETO_PANEL.png\"", sFuera).replace("\"SECRETO_FONDO.png\"", sFuera);
    EscribirTexto(Krm(), krm);

    ASSERT_TRUE(Abrir(Krm()));
    // One load warning for each name, naming it.
    EXPECT_EQ(DameEstudio()->slErrores.filter(AvisoNombreMediaRehusado(sSecreto())).size(), 2)
        << DameEstudio()->slErrores.join(u'\n').toStdString();
    EXPECT_EQ(DameEstudio()->sFondoImagen, QString());
    // The load warnings are cleared so that the save starts with an empty list.
    DameEstudio()->slErrores.clear();
    ASSERT_TRUE(DameEstudio()->Guardar(Krm()));
    // The picture must not appear under its base name, and the saved file must no longer mention
    // it.
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("secreto.png")));
    EXPECT_FALSE(carpeta.Leer(QStringLiteral("estudios/PRU/PRU.krm")).contains("secreto"));
}

}   // namespace
