// Open and save roads of the current study, run without the main window.
#include "EntornoApp.h"
#include "RespuestasPrueba.h"
#include "app/CicloEstudio.h"
#include "app/GlobalesApp.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Componentes.h"
#include "editing/Preguntas.h"
#include "editing/TablasAux.h"
#include "editing/TamCampo.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

namespace {
// Returns void because ASSERT_TRUE may only be used in such functions. A failed open ends this
// helper and marks the test as failed, but the caller goes on.
void Escribir(const QString& s, const QByteArray& b)
{
    // Creates the missing folders too, so tests can write into a study folder that no save has
    // made yet.
    QDir().mkpath(QFileInfo(s).path());
    QFile f(s);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// Runs saving and opening with a set of callbacks where the window would be. The callbacks note
// title, version text and number of calls in the fixture, r supplies the answers to questions and
// keeps the messages, and gApp and the current study are the shared state the tests read back.
class CicloEstudio : public ::testing::Test {
protected:
    void SetUp() override
    {
        sEstudios = CarpetaEstudiosPrueba();
        // The callbacks capture this. They live in vistas, a member of the same fixture, so they
        // can't outlast what they write to.
        vistas.PonerTitulo = [this](const QString& s) { sTitulo = s; };
        vistas.Titulo = [] { return QStringLiteral("Brelox Pelda"); };
        vistas.Version = [this](const QString& s) { sVersion = s; };
        vistas.Reconstruir = [this] { ++nReconstruir; };
        vistas.RecientesCambiados = [this] { ++nRecientes; };
    }
    // A fresh study with that code, as a new study not saved yet.
    void Estudio(const QString& sCodigo)
    {
        // Replaces the current study, so pointers taken from DameEstudio before this call are no
        // longer to be used.
        CrearEstudioInicial();
        DameEstudio()->sCodigo = sCodigo;
        DameEstudio()->sNomEst = QStringLiteral("Estudio ") + sCodigo;
        // Both flags are raised so that a good save has something to clear and a stopped one can
        // be seen to leave them alone.
        DameEstudio()->fModificado = true;
        gApp.fEstudioNuevo = true;
    }
    // Saves and keeps both results: the return value in fGuardado and the flag passed by reference
    // in fSalir. The flag goes in as true, so a false afterwards was written by the save.
    bool Guardar()
    {
        bool f = true;
        fGuardado = GuardarEstudio(f, vistas);
        fSalir = f;
        return fGuardado;
    }
    // A study file saved under the studies folder; its path.
    QString Guardado(const QString& sCodigo)
    {
        Estudio(sCodigo);
        // EXPECT, because a function that returns a value can't use ASSERT. If the save fails the
        // path still comes back and the caller's next steps run on a missing file.
        EXPECT_TRUE(Guardar());
        return sEstudios + sCodigo + QLatin1Char('/') + sCodigo + QStringLiteral(".KRM");
    }
    // k counts from 1, the newest first: the keys are archivo1, archivo2 and so on. The value is
    // read from the configuration, so it shows what was stored.
    QString Reciente(int k) const
    {
        return LeerConfigSiExiste(QStringLiteral("archivos"), QStringLiteral("archivo") + QString::number(k));
    }

    // Built first and destroyed last of these members, so the answers and callbacks never outlive
    // the environment they work in.
    TEntornoApp entorno;
    TRespuestas r;
    TVistasCiclo vistas;
    QString sEstudios, sTitulo, sVersion;
    int nReconstruir = 0, nRecientes = 0;
    bool fGuardado = false, fSalir = false;
};
}   // namespace

TEST_F(CicloEstudio, GuardarReleeElOrdenDeCampos)
{
    // The save re-reads pregunta.ordenar: on only for "1", off when missing.
    const struct {
        const char* sValor;   // nullptr: the key is missing
        bool fOrdenar;
    } casos[] = {{"1", true}, {"0", false}, {nullptr, false}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sValor ? c.sValor : "sin clave");
        // The last case removes the key, since the round before wrote "0" and a missing key could
        // not be told from that. The erase first checks that the section exists and is an object.
        if (c.sValor) EscribirConfig(QStringLiteral("pregunta"), QStringLiteral("ordenar"), QString::fromLatin1(c.sValor));
        else
            ModificarConfig([](json::object& doc) {
                if (auto* p = doc.if_contains("pregunta"); p && p->is_object()) p->as_object().erase("ordenar");
            });
        // Set to the opposite of what is expected, so the check passes only if the save really
        // read the configuration again.
        gApp.fOrdenarVariables = !c.fOrdenar;
        // A new code per round, ORDE1 to ORDE3, so no round meets the file of the one before and
        // no replace question comes up.
        Estudio(QStringLiteral("ORDE") + QString::number(++n));
        ASSERT_TRUE(Guardar());
        EXPECT_EQ(gApp.fOrdenarVariables, c.fOrdenar);
    }
}

// The good case from start to end: file, message, title, recent list and flags. It also checks
// that a study without wrong lengths leaves no longitudvars.txt.
TEST_F(CicloEstudio, GuardarNormal)
{
    Estudio(QStringLiteral("ABCD"));
    ASSERT_TRUE(Guardar());
    const QString sRuta = sEstudios + QStringLiteral("ABCD/ABCD.KRM");
    EXPECT_TRUE(QFileInfo::exists(sRuta));
    EXPECT_TRUE(r.Hay(QStringLiteral("Estudio guardado en:") + sRuta));
    EXPECT_EQ(sTitulo, QStringLiteral("Brelox Pelda (ABCD.KRM  -  Estudio ABCD)"));   // as after the wizard and an open
    EXPECT_EQ(Reciente(1), sRuta);
    EXPECT_TRUE(fSalir);
    EXPECT_FALSE(DameEstudio()->fModificado);
    EXPECT_FALSE(gApp.fEstudioNuevo);
    EXPECT_FALSE(QFileInfo::exists(sEstudios + QStringLiteral("ABCD/longitudvars.txt")));
    // The second save of the same study does not ask.
    r.men.clear();
    // The first save cleared fEstudioNuevo. That flag, not the presence of the file, decides
    // whether the replace question is asked.
    EXPECT_TRUE(Guardar());
    EXPECT_FALSE(r.Hay(QStringLiteral("ya existe")));
}

// Stops the save at different points and checks that nothing has changed: file, flags and recent
// list. The last case goes through, to show that the same checks do notice a real save.
TEST_F(CicloEstudio, GuardarParadoNoEscribeNada)
{
    struct TCaso {
        const char* sNombre;
        QString sCodigo;
        bool fExistente;    // a file of that code is there already
        // Taken from the front, in the order the questions come. With no file there the replace
        // question is skipped, so the first answer goes to the writer's question. The two bad
        // codes need no answer.
        std::deque<int> respuestas;   // replace question, writer's question
        bool fEscrito;
    };
    const TCaso casos[] = {
        {"codigo corto", QStringLiteral("AB"), false, {}, false},
        {"codigo en minusculas", QStringLiteral("abcd"), false, {}, false},
        {"el escritor no", QStringLiteral("XYZW"), false, {nResNo}, false},
        {"sustituir No", QStringLiteral("XYZW"), true, {nResNo}, false},
        {"sustituir Si, el escritor no", QStringLiteral("XYZW"), true, {nResSi, nResNo}, false},
        {"sustituir Si", QStringLiteral("XYZW"), true, {nResSi, nResSi}, true},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.sNombre);
        QDir(sEstudios).removeRecursively();
        QDir().mkpath(sEstudios);
        // Called without lists it empties the recent files. Otherwise an entry left by another
        // round would upset the check on Reciente(1).
        GuardarArchivosRecientes();
        const QString sRuta = sEstudios + c.sCodigo + QLatin1Char('/') + c.sCodigo + QStringLiteral(".KRM");
        const QByteArray antes("previo");
        if (c.fExistente) Escribir(sRuta, antes);
        Estudio(c.sCodigo);
        // Set after the study is created and just before the save, so the save meets exactly these
        // answers.
        r.cola = c.respuestas;
        EXPECT_EQ(Guardar(), c.fEscrito);
        EXPECT_EQ(fSalir, c.fEscrito);
        EXPECT_EQ(DameEstudio()->fModificado, !c.fEscrito);
        EXPECT_EQ(gApp.fEstudioNuevo, !c.fEscrito);
        EXPECT_EQ(Reciente(1).isEmpty(), !c.fEscrito);
        // The old bytes must survive unless the save went through. In the case "sustituir Si, el
        // escritor no" the user has already agreed to replace, and the old file must still be
        // there unchanged.
        if (c.fExistente) EXPECT_EQ(LeerBytes(sRuta) == antes, !c.fEscrito);
        else EXPECT_FALSE(QFileInfo::exists(sRuta));
        // No file set aside may stay behind, whatever the outcome. For codes that never got a
        // folder the list is empty anyway.
        EXPECT_TRUE(QDir(sEstudios + c.sCodigo).entryList({QStringLiteral("*.anterior*")}).isEmpty());
    }
}

// Fields whose length doesn't fit their codes are gathered into one question, however many there
// are. The answer decides whether the study is written; the report file is written in both cases.
TEST_F(CicloEstudio, LongitudIncorrecta)
{
    // Two multiple-answer fields one place short: one question, one line each.
    struct TCaso {
        const char* sNombre;
        int nRespuesta;
        bool fEscrito;
    };
    const TCaso casos[] = {{"No", nResNo, false}, {"Si", nResSi, true}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.sNombre);
        QDir(sEstudios).removeRecursively();
        Estudio(QStringLiteral("ABCD"));
        QStringList slEsperado;
        for (const char* sNom : {"P1", "P2"}) {
            TVariableQue* v = DameVariable(NuevaVariable(QString::fromLatin1(sNom), tvMul, true));
            ASSERT_NE(v, nullptr);
            // The field needs a code list of its own before the twelve codes can be added.
            v->NuevosCodigosPropios();
            for (int k = 1; k <= 12; ++k) {
                auto cod = std::make_unique<TCodigoQue>();
                cod->DefCod = QString::number(k);
                v->Codigos->Add(std::move(cod));
            }
            int nLon1 = v->nLon1, nLon2 = v->nLon2;
            // Works out the length the twelve codes need and returns it through the two variables.
            // The field then gets one less, so it is short by exactly one place.
            CalculaTamCamGra(-1, nLon1, nLon2, v);
            v->nLon1 = nLon1 - 1;
            // The expected report line: with a needed length of n it reads n-1 as the real length
            // and n as the estimated one.
            slEsperado << QStringLiteral("%1 Longitud real:%2 Longitud estimada:%3").arg(QLatin1String(sNom)).arg(nLon1 - 1).arg(nLon1);
        }
        r.men.clear();
        r.cola = {c.nRespuesta};
        EXPECT_EQ(Guardar(), c.fEscrito);
        EXPECT_EQ(fSalir, c.fEscrito);
        int nPreguntas = 0;
        // Adds 0 or 1 per message, which counts the questions. Two faulty fields must still give
        // 1.
        for (const TMensaje& m : r.men) nPreguntas += m.sTexto.startsWith(QStringLiteral("Existen variables cuya longitud es incorrecta."));
        EXPECT_EQ(nPreguntas, 1);
        EXPECT_TRUE(r.Hay(QStringLiteral("Cuestionario.¿Desea guardar el cuestionario de todas formas?")));
        EXPECT_EQ(QFileInfo::exists(sEstudios + QStringLiteral("ABCD/ABCD.KRM")), c.fEscrito);
        // Checked after No as well, where the study file is missing but the report is there. Empty
        // parts are skipped so that a final line break doesn't count as a line.
        EXPECT_EQ(QString::fromUtf8(LeerBytes(sEstudios + QStringLiteral("ABCD/longitudvars.txt"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts), slEsperado);
    }
}

TEST_F(CicloEstudio, EscrituraFallidaConservaEstado)
{
    // The study file's place is taken by a folder: the writer cannot write.
    QDir().mkpath(sEstudios + QStringLiteral("ABCD/ABCD.KRM"));
    Estudio(QStringLiteral("ABCD"));
    // Not a new study, so the replace question stays out of the way and the failure comes from the
    // writer itself.
    gApp.fEstudioNuevo = false;
    EXPECT_FALSE(Guardar());
    EXPECT_FALSE(fSalir);
    // After a failed write the study still counts as modified, so the unsaved work isn't taken for
    // saved.
    EXPECT_TRUE(DameEstudio()->fModificado);
    EXPECT_TRUE(Reciente(1).isEmpty());
    EXPECT_FALSE(r.Hay(QStringLiteral("Estudio guardado en:")));
}

TEST_F(CicloEstudio, CopiaDeVersion)
{
    // The backup names the code as it is; the save's code check is not part of it.
    const QString sRuta = sEstudios + QStringLiteral("ABC/ABC.KRM");
    // Not a valid study on purpose: the backup copies the bytes on disk and doesn't read them as a
    // study.
    const QByteArray previo("contenido previo del estudio");
    Escribir(sRuta, previo);
    Estudio(QStringLiteral("ABC"));
    // The clock is replaced to make the file name predictable: 2 March 2024, 14:05:09 becomes
    // 20240302_140509.
    RelojCopias() = [] { return QDateTime(QDate(2024, 3, 2), QTime(14, 5, 9)); };
    // Without versions there is nothing to name the copy after: the path comes back empty and no
    // BAK folder is made.
    EXPECT_TRUE(CopiaSeguridadVersion().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(sEstudios + QStringLiteral("ABC/BAK")));
    auto v = std::make_unique<TVersiones>();
    v->version = 3;
    DameEstudio()->ListVersiones.Add(std::move(v));
    const QString sZip = sEstudios + QStringLiteral("ABC/BAK/ABC_VER_3_20240302_140509.zip");
    EXPECT_EQ(CopiaSeguridadVersion(), sZip);
    // The clock is shared by the whole program, so it is put back before the ASSERT below, which
    // could leave the test early.
    RelojCopias() = [] { return QDateTime::currentDateTime(); };
    ASSERT_TRUE(QFileInfo::exists(sZip));
    // The zip is the only file left in BAK; the .bak packed into it doesn't stay beside it.
    EXPECT_EQ(QDir(sEstudios + QStringLiteral("ABC/BAK")).entryList(QDir::Files), QStringList{QFileInfo(sZip).fileName()});
    QProcess lista;
    // Needs the unzip program. -Z1 prints just the entry names, one per line; further down, -p
    // sends an entry's content to the output.
    lista.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), sZip});
    ASSERT_TRUE(lista.waitForFinished());
    // One entry, since this folder holds no tablas.json. It has the zip's name with .bak in place
    // of .zip.
    EXPECT_EQ(lista.readAllStandardOutput().trimmed(), QByteArray("ABC_VER_3_20240302_140509.bak"));
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), sZip});
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_EQ(p.readAllStandardOutput(), previo);
}

TEST_F(CicloEstudio, GuardarConVersionesGuardaLaAnterior)
{
    const QString sRuta = Guardado(QStringLiteral("ABCD"));
    // Read before the second save, which overwrites the file; these are the bytes the backup has
    // to hold.
    const QByteArray previo = LeerBytes(sRuta);
    auto v = std::make_unique<TVersiones>();
    v->version = 3;
    DameEstudio()->ListVersiones.Add(std::move(v));
    EXPECT_TRUE(Guardar());
    const QStringList sl = QDir(sEstudios + QStringLiteral("ABCD/BAK")).entryList(QDir::Files);
    ASSERT_EQ(sl.size(), 1);
    // The real clock is running here, so only the start of the name can be checked.
    EXPECT_TRUE(sl[0].startsWith(QStringLiteral("ABCD_VER_3_")));
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), sEstudios + QStringLiteral("ABCD/BAK/") + sl[0]});
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_EQ(p.readAllStandardOutput(), previo);
    // The version is read after the save, so the check holds whatever version the save left last
    // in the list.
    EXPECT_EQ(sVersion, QStringLiteral("version: ") + QString::number(DameEstudio()->ListVersiones.Last()->version));
}

// Runs the clean-up twice, with No and with Yes. No must change nothing but the version text
// shown; Yes empties the list, marks the study as modified and makes one backup.
TEST_F(CicloEstudio, LimpiarVersiones)
{
    for (int nRespuesta : {nResNo, nResSi}) {
        SCOPED_TRACE(nRespuesta);
        Guardado(QStringLiteral("ABCD"));
        auto v = std::make_unique<TVersiones>();
        v->version = 2;
        DameEstudio()->ListVersiones.Add(std::move(v));
        // Empties BAK first, so that the count at the end belongs to the clean-up alone and not to
        // the save in Guardado.
        QDir(sEstudios + QStringLiteral("ABCD/BAK")).removeRecursively();
        // A value the clean-up must overwrite; without it an empty string could just mean that the
        // callback never ran.
        sVersion = QStringLiteral("x");
        const int nAntes = DameEstudio()->ListVersiones.Count();
        // The fixture's save may be followed by direct changes to the list; clearing the flag here
        // makes sure that a true at the end comes from the clean-up.
        DameEstudio()->fModificado = false;
        r.cola = {nRespuesta};
        LimpiarVersiones(vistas);
        const bool fSi = nRespuesta == nResSi;
        EXPECT_EQ(DameEstudio()->ListVersiones.Count(), fSi ? 0 : nAntes);
        EXPECT_EQ(DameEstudio()->fModificado, fSi);
        EXPECT_EQ(DameEstudio()->flimpversiones, fSi);
        EXPECT_EQ(QDir(sEstudios + QStringLiteral("ABCD/BAK")).entryList(QDir::Files).size(), fSi ? 1 : 0);
        EXPECT_TRUE(sVersion.isEmpty());
    }
}

// After the clean-up the fields are numbered 0, 1, 2 … and the counter stands
// at the last number given: a field added later takes a number nobody holds.
TEST_F(CicloEstudio, LimpiarVersionesDejaElContador)
{
    Estudio(QStringLiteral("ABCD"));
    NuevaPregunta(1, QStringLiteral("P1"));
    auto campo = [](const QString& sNombre) { AnyadeVariablePreg(1, 1, NuevaVariable(sNombre, tvCatNom, true)); };
    while (NumVariables() < 16) campo(QStringLiteral("P%1").arg(NumVariables()));
    ASSERT_TRUE(Guardar());
    // Puts the counter below the numbers in use. Sixteen fields numbered 0 to 15 need it at 15;
    // left at 12, the next field would get 13, which another field holds.
    gModelo.nMaxGenVar = 12;
    r.cola = {nResSi};
    LimpiarVersiones(vistas);
    EXPECT_EQ(gModelo.nMaxGenVar + 1, 16);
    campo(QStringLiteral("NUEVA"));
    ASSERT_TRUE(Guardar());
    // Saves and opens again, so the numbers checked are those that came back from the file.
    ASSERT_TRUE(AbrirEstudioKRM(sEstudios + QStringLiteral("ABCD/ABCD.KRM"), vistas));
    QSet<int> vistos;
    for (int i = 0; i < NumVariables(); ++i) {
        const int g = DameVariable(i)->nGenerador;
        EXPECT_FALSE(vistos.contains(g)) << DameVariable(i)->sNombre.toStdString() << " " << g;
        vistos.insert(g);
    }
    // Sixteen fields and NUEVA, each with a number of its own.
    EXPECT_EQ(vistos.size(), 17);
}

// A study opens only from a folder with its own name, in either case. A refused file must leave
// the current study, OTRO, in place and get no .bak.
TEST_F(CicloEstudio, AbrirReglaDeCarpeta)
{
    const QString sOriginal = Guardado(QStringLiteral("ABCD"));
    // The bytes of a real study, to be written under different names; what differs between cases
    // is the place and not the content.
    const QByteArray bytes = LeerBytes(sOriginal);
    QFile::remove(sOriginal);
    struct TCaso {
        const char* sNombre;
        QString sFichero;     // written with the study
        bool fAbre;
    };
    const TCaso casos[] = {
        {"minusculas", sEstudios + QStringLiteral("ABCD/abcd.krm"), true},
        {"carpeta en minusculas", sEstudios + QStringLiteral("abcd/ABCD.KRM"), true},
        {"otro nombre", sEstudios + QStringLiteral("ABCD/XYZ.krm"), false},
        {"fuera de la carpeta", entorno.prog.Ruta() + QStringLiteral("otra/ABCD.KRM"), false},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.sNombre);
        // Starts from an empty folder, so that names differing only in case don't meet files from
        // the round before.
        QDir(sEstudios).removeRecursively();
        QDir().mkpath(sEstudios);
        Escribir(c.sFichero, bytes);
        Estudio(QStringLiteral("OTRO"));
        r.men.clear();
        EXPECT_EQ(AbrirEstudioKRM(c.sFichero, vistas), c.fAbre);
        EXPECT_EQ(r.Hay(QStringLiteral("El fichero seleccionado no se encuentra en la carpeta correcta.")), !c.fAbre);
        // The code is compared in capitals because two of the accepted paths are in small letters.
        EXPECT_EQ(DameEstudio()->sCodigo.toUpper(), c.fAbre ? QStringLiteral("ABCD") : QStringLiteral("OTRO"));
        // The ending is added to the full name: abcd.krm gives abcd.krm.bak.
        EXPECT_EQ(QFileInfo::exists(c.sFichero + QStringLiteral(".bak")), c.fAbre);
        if (c.fAbre) {
            EXPECT_EQ(LeerBytes(c.sFichero + QStringLiteral(".bak")), bytes);
            EXPECT_EQ(Reciente(1), c.sFichero);
            EXPECT_FALSE(gApp.fEstudioNuevo);
            // The title shows the file name as it is on disk, so the first case reads "abcd.krm"
            // and not the code in capitals.
            EXPECT_EQ(sTitulo, QStringLiteral("Brelox Pelda (") + QFileInfo(c.sFichero).fileName() +
                                   QStringLiteral("  -  Estudio ABCD)"));
        }
    }
    // A second file beside the study file is refused.
    Escribir(sEstudios + QStringLiteral("ABCD/ABCD.KRM"), bytes);
    // Its base name is also ABCD, since that ends at the first dot, so the folder name alone would
    // not rule it out.
    Escribir(sEstudios + QStringLiteral("ABCD/ABCD.old.krm"), bytes);
    EXPECT_FALSE(AbrirEstudioKRM(sEstudios + QStringLiteral("ABCD/ABCD.old.krm"), vistas));
}

TEST_F(CicloEstudio, AbrirFicheroDanado)
{
    const QString sRuta = sEstudios + QStringLiteral("ABCD/ABCD.KRM");
    Escribir(sRuta, "esto no es un estudio");
    // One known entry, to show that a failed open doesn't add the damaged file to the list.
    GuardarArchivosRecientes({QStringLiteral("/x/A.KRM")}, {QStringLiteral("A")});
    Estudio(QStringLiteral("OTRO"));
    EXPECT_FALSE(AbrirEstudioKRM(sRuta, vistas));
    EXPECT_TRUE(r.Hay(QStringLiteral("Ha habido un error al cargar el estudio")));
    // No backup of a file that could not be read: it might take the place of an earlier good one.
    EXPECT_FALSE(QFileInfo::exists(sRuta + QStringLiteral(".bak")));
    EXPECT_EQ(Reciente(1), QStringLiteral("/x/A.KRM"));
    ASSERT_NE(DameEstudio(), nullptr);
    // After the failure there is still a study with one page, so the program never stands without
    // one.
    EXPECT_EQ(NumPaginas(), 1);
    EXPECT_GT(nReconstruir, 0);
    // The title falls back to the plain one, with no file name, and the views are told to rebuild.
    EXPECT_EQ(sTitulo, QStringLiteral("Brelox Pelda"));
}

TEST_F(CicloEstudio, CopiaBakFallidaAvisa)
{
    // The .bak's place is taken by a folder: the copy fails, the study loads.
    const QString sRuta = Guardado(QStringLiteral("ABCD"));
    QDir().mkpath(sRuta + QStringLiteral(".bak"));
    r.men.clear();
    // The failed copy is worth a warning but doesn't stop the opening.
    EXPECT_TRUE(AbrirEstudioKRM(sRuta, vistas));
    EXPECT_TRUE(r.Hay(QStringLiteral("No se puede realizar una copia de seguridad del archivo ") + sRuta));
}

namespace {
// The generation g in the current study's one auxiliary table.
void PonTablas(int g)
{
    // Uses the table again if there is one, so the study keeps a single table and its number shows
    // which save it came from.
    TTablaXML* t = DameEstudio()->ListTablasXML.Count() ? DameEstudio()->ListTablasXML[0] : NuevaTablaXML();
    t->sNombre = QStringLiteral("DATOS");
    // PonTablas(2), for example, stores {"campos":[{"n":10}],"gen":2}.
    t->XML = QStringLiteral(R"({"campos":[{"n":10}],"gen":%1})").arg(g);
    // The table is changed directly, so the study has to be marked as modified by hand.
    DameEstudio()->fModificado = true;
}
// Reads the number back from the loaded table, or -1 if there is no study, no table or no such
// key. The 6 is the length of the key with its quotes and colon; the number runs up to the next
// closing brace.
int GeneracionTablas()
{
    const TEstudioQue* e = DameEstudio();
    if (!e || e->ListTablasXML.Count() == 0) return -1;
    const QString& s = e->ListTablasXML[0]->XML;
    const qsizetype i = s.indexOf(QStringLiteral("\"gen\":"));
    return i < 0 ? -1 : s.mid(i + 6).section(QLatin1Char('}'), 0, 0).toInt();
}
// True if the last opening noted that the tables don't belong to the study file, recognised by one
// word in the error list.
bool Desfase()
{
    return DameEstudio()->slErrores.join(u'\n').contains(QStringLiteral("desactualizado"));
}
}   // namespace

// The .bak written on opening and the version zip each keep the study's own
// tables: a restored backup opens with them, not with the later ones.
TEST_F(CicloEstudio, CopiasConSusTablas)
{
    const QString sDir = sEstudios + QStringLiteral("ABCD/");
    const QString sRuta = sDir + QStringLiteral("ABCD.KRM");
    Estudio(QStringLiteral("ABCD"));
    PonTablas(1);
    ASSERT_TRUE(Guardar());
    ASSERT_TRUE(AbrirEstudioKRM(sRuta, vistas));
    // The opening copies the tables as well as the study; this pair makes the last restore below
    // possible.
    EXPECT_EQ(LeerBytes(sDir + QStringLiteral("tablas.json.bak")), LeerBytes(sDir + QStringLiteral("tablas.json")));
    auto v = std::make_unique<TVersiones>();
    v->version = 3;
    DameEstudio()->ListVersiones.Add(std::move(v));
    PonTablas(2);
    ASSERT_TRUE(Guardar());   // backs up version 3 with the tables of 1
    const QStringList zips = QDir(sDir + QStringLiteral("BAK")).entryList(QDir::Files);
    ASSERT_EQ(zips.size(), 1);
    ASSERT_TRUE(AbrirEstudioKRM(sRuta, vistas));
    EXPECT_EQ(GeneracionTablas(), 2);
    // Kept to prove later that the zip really brought back another study file.
    const QByteArray guardado2 = LeerBytes(sRuta);

    // The .bak of this opening holds the study of 2; the one before, of 1.
    QFile::remove(sRuta);
    // QFile::copy doesn't overwrite, which is why the study file is removed first.
    ASSERT_TRUE(QFile::copy(sRuta + QStringLiteral(".bak"), sRuta));
    ASSERT_TRUE(AbrirEstudioKRM(sRuta, vistas));
    EXPECT_EQ(GeneracionTablas(), 2);
    EXPECT_FALSE(Desfase());

    // The zip restored: its study and its tables.
    for (const char* sEntrada : {static_cast<const char*>("tablas.json"), static_cast<const char*>(nullptr)}) {
        QProcess p;
        // A null entry name stands for the study itself, stored under the zip's base name plus
        // .bak; the other round takes out tablas.json.
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), sDir + QStringLiteral("BAK/") + zips[0],
                                          sEntrada ? QString::fromLatin1(sEntrada) : QFileInfo(zips[0]).completeBaseName() + QStringLiteral(".bak")});
        ASSERT_TRUE(p.waitForFinished());
        Escribir(sEntrada ? sDir + QString::fromLatin1(sEntrada) : sRuta, p.readAllStandardOutput());
    }
    ASSERT_NE(LeerBytes(sRuta), guardado2);
    // Opening the restored pair also renews both .bak files, which from here on hold the study and
    // tables of generation 1.
    ASSERT_TRUE(AbrirEstudioKRM(sRuta, vistas));
    EXPECT_EQ(GeneracionTablas(), 1);
    EXPECT_FALSE(Desfase());
    EXPECT_FALSE(DameEstudio()->slErrores.join(u'\n').contains(QStringLiteral("tablas")));

    // Only the study's .bak restored, tablas.json left as the later save
    // wrote it: the tables come from tablas.json.bak.
    PonTablas(5);
    ASSERT_TRUE(Guardar());
    QFile::remove(sRuta);
    ASSERT_TRUE(QFile::copy(sRuta + QStringLiteral(".bak"), sRuta));
    ASSERT_TRUE(AbrirEstudioKRM(sRuta, vistas));
    // tablas.json holds generation 5, but the restored study belongs to generation 1, so its
    // tables are taken from tablas.json.bak.
    EXPECT_EQ(GeneracionTablas(), 1);
    EXPECT_FALSE(Desfase());
}

// The backups of an opening are made while the study is checked and drawn:
// when the open returns they hold the opened bytes, and a save right after
// it writes the study and its tables and leaves them alone.
TEST_F(CicloEstudio, CopiasDeAperturaYGuardadoInmediato)
{
    const QString sDir = sEstudios + QStringLiteral("ABCD/");
    const QString sRuta = sDir + QStringLiteral("ABCD.KRM");
    const QString sTablas = sDir + QStringLiteral("tablas.json");
    Estudio(QStringLiteral("ABCD"));
    PonTablas(1);
    ASSERT_TRUE(Guardar());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Read before the opening: these are the bytes both backups must hold, now and after the
        // save that follows.
        const QByteArray abierto = LeerBytes(sRuta), tablas = LeerBytes(sTablas);
        ASSERT_TRUE(AbrirEstudioKRM(sRuta, vistas));
        EXPECT_EQ(LeerBytes(sRuta + QStringLiteral(".bak")), abierto);
        EXPECT_EQ(LeerBytes(sTablas + QStringLiteral(".bak")), tablas);
        DameEstudio()->sNomEst = QStringLiteral("Estudio %1").arg(i);
        // Rounds 0, 1 and 2 store generations 2, 3 and 4, so each save differs from the file just
        // opened.
        PonTablas(i + 2);
        ASSERT_TRUE(Guardar());
        EXPECT_NE(LeerBytes(sRuta), abierto);
        // Checked again after the save: a copy still being made at that moment would have picked
        // up the new bytes.
        EXPECT_EQ(LeerBytes(sRuta + QStringLiteral(".bak")), abierto);
        EXPECT_EQ(LeerBytes(sTablas + QStringLiteral(".bak")), tablas);
    }
    ASSERT_TRUE(AbrirEstudioKRM(sRuta, vistas));
    EXPECT_EQ(DameEstudio()->sNomEst, QStringLiteral("Estudio 2"));
    // The last round had i = 2, which gives the name "Estudio 2" and generation 4.
    EXPECT_EQ(GeneracionTablas(), 4);
    EXPECT_FALSE(Desfase());
}

// A save of a new study over an existing file killed after that file was
// moved aside: the next opening puts it back and says so.
TEST_F(CicloEstudio, AbrirRecuperaElFicheroApartado)
{
    const QString sRuta = Guardado(QStringLiteral("ABCD"));
    const QByteArray bytes = LeerBytes(sRuta);
    // Leaves the folder as the broken save would: the old file under .anterior and nothing under
    // its own name.
    ASSERT_TRUE(QFile::rename(sRuta, sRuta + QStringLiteral(".anterior")));
    r.men.clear();
    ASSERT_TRUE(AbrirEstudioKRM(sRuta, vistas));
    EXPECT_TRUE(r.Hay(QStringLiteral("se ha recuperado")));
    EXPECT_EQ(LeerBytes(sRuta), bytes);
    // Put back by moving it, so nothing remains under the other name.
    EXPECT_FALSE(QFileInfo::exists(sRuta + QStringLiteral(".anterior")));
    // With the file there, a leftover is left alone.
    Escribir(sRuta + QStringLiteral(".anterior"), "otro");
    r.men.clear();
    ASSERT_TRUE(AbrirEstudioKRM(sRuta, vistas));
    EXPECT_FALSE(r.Hay(QStringLiteral("se ha recuperado")));
    // The study file is there, so the leftover is neither used nor removed, and no message is
    // shown.
    EXPECT_EQ(LeerBytes(sRuta + QStringLiteral(".anterior")), QByteArray("otro"));
}

TEST_F(CicloEstudio, Recientes)
{
    QStringList sl;
    // Twelve paths, A to L, which fills the list.
    for (char c = 'A'; c <= 'L'; ++c) sl << QStringLiteral("/e/%1.KRM").arg(QLatin1Char(c));
    struct TCaso {
        const char* sNombre;
        QString sRuta;
        QStringList slEsperado;
    };
    QStringList slF = sl;
    // F is at index 5. Opening it again moves it to the front and keeps the order of the others.
    slF.move(5, 0);
    QStringList slNuevo = sl;
    slNuevo.prepend(QStringLiteral("/e/M.KRM"));
    // M goes in front and L, the oldest, drops out: the list stays at twelve.
    slNuevo.removeLast();
    // The second case names F in another case: it counts as the same file, so there is no new
    // entry, but the path is stored as it was given now.
    const TCaso casos[] = {
        {"reabrir F", QStringLiteral("/e/F.KRM"), slF},
        {"otra letra", QStringLiteral("/E/f.krm"), [&] { QStringList s = slF; s[0] = QStringLiteral("/E/f.krm"); return s; }()},
        {"decimotercero", QStringLiteral("/e/M.KRM"), slNuevo},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.sNombre);
        // Fills the list anew per case. The paths serve as descriptions too, so the "d" checked at
        // the end can only come from the update.
        GuardarArchivosRecientes(sl, sl);
        ActualizarRecientes(c.sRuta, QStringLiteral("d"));
        QStringList slLeido;
        for (int k = 1; k <= 12; ++k) slLeido << Reciente(k);
        EXPECT_EQ(slLeido, c.slEsperado);
        EXPECT_EQ(LeerConfigSiExiste(QStringLiteral("archivos"), QStringLiteral("descrip1")), QStringLiteral("d"));
    }
}

// A suite name of its own, because googletest doesn't allow TEST and TEST_F under the same one.
// The base name ends at the first dot, so ABCD.old.krm gives ABCD; a name that starts with its
// only dot stays whole, since cutting there would leave nothing.
TEST(CicloEstudioNombres, NombreBase)
{
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("/a/ABCD.KRM"), QStringLiteral("ABCD")},
        {QStringLiteral("/a/ABCD.old.krm"), QStringLiteral("ABCD")},
        {QStringLiteral("/a/.krm"), QStringLiteral(".krm")},
        {QStringLiteral("/a/ABC"), QStringLiteral("ABC")},
    };
    for (const auto& [sFich, sBase] : casos) EXPECT_EQ(NombreBaseEstudio(sFich), sBase) << sFich.toStdString();
}
