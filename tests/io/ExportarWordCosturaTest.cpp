// A study saved and opened again, then exported: LibreOffice reads the
// document as text holding the questionnaire's texts in order.
#include "../model/EntornoArchivo.h"

#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/VariablesSistema.h"
#include "io/ExportarCuestionarioWord.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {
using ExportarWordCostura = EntornoEstudio;
}

// Builds a two-page study, saves it, opens it again and exports it to Word, then has LibreOffice
// turn the document into plain text and looks for the questionnaire's texts in order. The export
// thus works on what saving and loading kept, and a document that a separate program can't read
// fails the test. Without LibreOffice the test is skipped.
TEST_F(ExportarWordCostura, EstudioGuardadoYAbiertoLeidoPorLibreOffice)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is needed for this check";
    CreaRegistros();
    CreaVariablesSistema();
    Est().sNomEst = QStringLiteral("Costura");
    Est().sCodigo = QStringLiteral("PRU");
    AnyadePagina(QStringLiteral("Pantalla 1"));
    NuevaPregunta(1, QStringLiteral("Q1"));
    NuevoTexto(1, 1, QStringLiteral("¿Qué marca prefiere?"));
    const int n = NuevaVariable(QStringLiteral("MARCA"), tvCatNom, true);
    AnyadeVariablePreg(1, 1, n);
    // With method 1 the codes are listed in the document; method 0 would give an answer line, and
    // the search below for each code with its value would fail.
    DameVariable(n)->Metodo = 1;
    NuevoCodigo(n, QStringLiteral("Marca Alfa"), QStringLiteral("1"));
    NuevoCodigo(n, QStringLiteral("Marca Beta"), QStringLiteral("2"));
    TTablaitems* t = NuevaTablaItems();
    t->sNomTabla = QStringLiteral("VALORA");
    t->GuardaTextoPreg(1, QStringLiteral("Valore cada servicio"));
    NuevaPregunta(1, QStringLiteral("Q2"));
    DamePregunta(1, 2)->Bloque = 1;
    DamePregunta(1, 2)->nTitems = t->nTablaitems;
    NuevoTextoTI(t, QStringLiteral("Servicio Gamma"), QString(), QString(), 1, 0, false, 0, false);
    // The sub-table has to exist before the code is added, since NuevoCodigoTI finds it by index
    // 0.
    t->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
    t->ilSubtablas.Last()->Tipo = tvCatNom;
    NuevoCodigoTI(t, 0, QStringLiteral("Bueno"), QStringLiteral("1"), QString(), 1, 0, 0);
    AnyadePagina(QStringLiteral("Pantalla 2"));
    NuevaPregunta(2, QStringLiteral("Q3"));
    NuevoTexto(2, 1, QStringLiteral("Gracias por su tiempo"));
    mensajes.Responder(nResSi);
    ASSERT_TRUE(Est().Guardar(Krm())) << Est().slErrores.join(u'\n').toStdString();
    ASSERT_TRUE(Abrir(Krm()));

    const QString sDoc = Carpeta() + QStringLiteral("PRU.docx");
    TPartesWord todas;
    // All parts are on because the last text searched for, OBSERVACIONES, is written only with its
    // part.
    todas.fill(true);
    ASSERT_TRUE(ExportarCuestionarioWord(sDoc, todas));
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        QFile::copy(sDoc, QDir(sDir).filePath(QStringLiteral("PRU.docx")));
    // A profile folder of its own keeps the conversion apart from a LibreOffice that is already
    // running for the user, and from that user's settings.
    QTemporaryDir perfil, salida;
    QProcess p;
    p.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(perfil.path()).toString(),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt:Text"),
                      QStringLiteral("--outdir"), salida.path(), sDoc});
    ASSERT_TRUE(p.waitForFinished(180000));
    QFile f(QDir(salida.path()).filePath(QStringLiteral("PRU.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p.readAllStandardError().toStdString();
    const QString sTexto = QString::fromUtf8(f.readAll());
    qsizetype nDesde = 0;
    for (const char* s : {"¿Qué marca prefiere?", "[MARCA] (Categoría nominal)", "Marca Alfa\t1", "Marca Beta\t2",
                          "Valore cada servicio", "[VALORA,TABLA] (Categoría nominal)", "Bueno", "Servicio Gamma",
                          "Gracias por su tiempo", "OBSERVACIONES"}) {
        const qsizetype i = sTexto.indexOf(QString::fromUtf8(s), nDesde);
        EXPECT_GE(i, nDesde) << s << "\n" << sTexto.toStdString();
        // Each search starts where the last hit began, so a text out of order isn't found. After a
        // miss the start stays put and the texts that follow are still checked.
        if (i >= 0) nDesde = i;
    }
}
