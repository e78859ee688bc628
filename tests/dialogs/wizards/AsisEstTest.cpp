// The new-study and duplicate-study wizard: its checks, the set-up of a new
// study and the two kinds of duplicate.
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"

#include "dialogs/wizards/FRAsisEst.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "languages/TablaISO.h"
#include "model/TEstudioQue.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QByteArray aTextos = R"({"idiomas":[{"id":1,"des":"Espa\u00f1ol"},{"id":2,"des":"English"}],
  "textos":[{"id":7,"txt":[{"id":1,"trad":"Siguiente"},{"id":2,"trad":"Next"}]}],
  "pagaa":[{"id":3,"txt":[{"id":1,"trad":"Fin"},{"id":2,"trad":"End"}]}]})";

// Each test gets a temporary program folder with a readable textos.json and an old study, "Viejo"
// with code VIEJO. A wizard is filled, accepted through btnAceptarClick, and judged by its result,
// the messages recorded and what DameEstudio() returns afterwards.
class AsisEst : public ::testing::Test {
protected:
    void SetUp() override
    {
        prog.Escribir(QStringLiteral("textos.json"), aTextos);
        NuevoEstudio(QStringLiteral("Viejo"));
        AnyadePagina(QStringLiteral("Pantalla 1"));
        CreaRegistros();
        CreaVariablesSistema();
        // A refused wizard must leave this code in place, so the tests use it to recognise the old
        // study.
        DameEstudio()->sCodigo = QStringLiteral("VIEJO");
    }
    void TearDown() override { ReiniciarEstadoEdicion(); }
    // A new-study wizard with valid entries.
    void Rellenar(TFormAsisEst& a, int nIdioma = 1)
    {
        // Has to come first: it fills the language list from textos.json, and an index set on an
        // empty list would not hold.
        a.FormShow();
        a.EditNom->setText(QStringLiteral("Encuesta"));
        a.EditCod->setText(QStringLiteral("ENC1"));
        // Index 1 is English in textos.json. The name typed on the next line, "Inglés", is the
        // study's own name for that language; the two are stored apart.
        a.CmbIdioma->setCurrentIndex(nIdioma);
        a.EditIdioma->setText(QStringLiteral("Inglés"));
        a.CmbIso->setCurrentIndex(PosicionISO(QStringLiteral("en")));
    }
    // Call it before the wizard's FormShow, which takes the proposed sizes from this file.
    void Config(const QByteArray& s) { prog.Escribir(QStringLiteral("vorlith.json"), s); }

    TCarpetaProgramaTemporal prog;
    TRegistroMensajes men{nResAceptar};
};
}   // namespace

TEST_F(AsisEst, CadaComprobacionSolaDejaElEstudio)
{
    // Both strings have 50 characters, but the accented one takes 52 bytes in UTF-8 (48 + 2 × 2)
    // and is refused. A name of 51 plain letters passes because the box cuts it to 50.
    const QString s50 = QString(50, QLatin1Char('a'));
    const QString s50Acentos = QString(48, QLatin1Char('a')) + QStringLiteral("éé");
    // One row is one change to an otherwise valid wizard. Each size may go from 0 to 2048: 2049,
    // -1, "abc" and an empty box are refused. The code checks use a caption of their own, so those
    // rows override the default one.
    struct Caso {
        const char* sNombre;
        std::function<void(TFormAsisEst&)> cambio;
        const char* sMensaje;   // nullptr: accepted
        const char* sCaption = "Asistente de creación de estudios";
    } casos[] = {
        {"50 ascii", [&](TFormAsisEst& a) { a.EditNom->setText(s50); }, nullptr},
        {"51 ascii cut to 50", [&](TFormAsisEst& a) { a.EditNom->setText(s50 + u'a'); }, nullptr},
        {"50 con acentos", [&](TFormAsisEst& a) { a.EditNom->setText(s50Acentos); },
         "El número de caracteres del nombre es superior al permitido"},
        {"tam 0", [](TFormAsisEst& a) { a.EditTamX->setText(QStringLiteral("0")); }, nullptr},
        {"tam 2048", [](TFormAsisEst& a) { a.EditTamY->setText(QStringLiteral("2048")); }, nullptr},
        {"tam 2049", [](TFormAsisEst& a) { a.EditTamX->setText(QStringLiteral("2049")); }, "Tamaño incorrecto"},
        {"tam -1", [](TFormAsisEst& a) { a.EditTamY->setText(QStringLiteral("-1")); }, "Tamaño incorrecto"},
        {"tam abc", [](TFormAsisEst& a) { a.EditTamX->setText(QStringLiteral("abc")); }, "Tamaño incorrecto"},
        {"tam vacio", [](TFormAsisEst& a) { a.EditTamY->clear(); }, "Tamaño incorrecto"},
        {"ABC", [](TFormAsisEst& a) { a.EditCod->setText(QStringLiteral("ABC")); },
         "El código debe tener entre 4 y 20 caracteres", "Verificar código del cuestionario"},
        {"AB CD", [](TFormAsisEst& a) { a.EditCod->setText(QStringLiteral("AB CD")); },
         "El código no puede llevar espacios en blanco", "Verificar código del cuestionario"},
        {"AB-CD", [](TFormAsisEst& a) { a.EditCod->setText(QStringLiteral("AB-CD")); },
         "El código sólo puede contener caracteres alfanuméricos y el subrayado", "Verificar código del cuestionario"},
        {"sin idioma", [](TFormAsisEst& a) { a.CmbIdioma->setCurrentIndex(-1); }, "Especifique el idioma."},
        {"Idioma vacio", [](TFormAsisEst& a) { a.EditIdioma->clear(); }, "Especifique el idioma."},
        {"exclamacion", [](TFormAsisEst& a) { a.EditNom->setText(QStringLiteral("Hola!")); },
         "El carácter \" ! \", utilizado en el nombre del estudio, no es válido"},
    };
    for (const Caso& c : casos) {
        // gtest has run this once already, but an accepted row replaces the study, so each row
        // needs a new one to start from.
        SetUp();
        // Comparing this pointer later shows whether the study was replaced, even by one with the
        // same contents.
        TEstudioQue* antes = DameEstudio();
        TFormAsisEst a;
        Rellenar(a);
        c.cambio(a);
        // Drops anything reported while the wizard was being filled, so that only messages from
        // accepting are counted.
        men.mensajes.clear();
        a.btnAceptarClick();
        if (!c.sMensaje) {
            EXPECT_EQ(a.result(), QDialog::Accepted) << c.sNombre;
            EXPECT_TRUE(men.mensajes.isEmpty()) << c.sNombre;
            continue;
        }
        // The dialog was never closed, so its result is still the initial 0, which equals
        // Rejected.
        EXPECT_NE(a.result(), QDialog::Accepted) << c.sNombre;
        // Exactly one message: checking stops at the first fault. The assert also protects the
        // reads of element 0 below.
        ASSERT_EQ(men.mensajes.size(), 1) << c.sNombre;
        EXPECT_EQ(men.mensajes[0].sTexto, QString::fromUtf8(c.sMensaje)) << c.sNombre;
        EXPECT_EQ(men.mensajes[0].sCaption, QString::fromUtf8(c.sCaption)) << c.sNombre;
        EXPECT_EQ(DameEstudio(), antes) << c.sNombre;
        EXPECT_EQ(DameEstudio()->sCodigo, QStringLiteral("VIEJO")) << c.sNombre;
    }
}

TEST_F(AsisEst, DuplicarExigeNombreYCodigoNuevos)
{
    // Pass 0 changes only the code, pass 1 only the name, and pass 2 both. Changing one of them is
    // not enough, so only the last pass is accepted.
    for (int i = 0; i < 3; ++i) {
        TFormAsisEst a;
        // Must be set before FormShow, which uses it to choose the title and to fill in the name
        // and code of the current study.
        a.sTipo = QStringLiteral("copia");
        a.FormShow();
        EXPECT_EQ(a.windowTitle(), QStringLiteral("Duplicar estudio"));
        EXPECT_EQ(a.EditNom->text(), QStringLiteral("Viejo"));
        EXPECT_EQ(a.EditCod->text(), QStringLiteral("VIEJO"));
        if (i != 0) a.EditNom->setText(QStringLiteral("Nuevo"));
        if (i != 1) a.EditCod->setText(QStringLiteral("NUEVO"));
        men.mensajes.clear();
        a.btnAceptarClick();
        ASSERT_EQ(men.mensajes.size(), i < 2 ? 1 : 0) << i;
        if (i < 2) {
            EXPECT_EQ(men.mensajes[0].sTexto,
                      QStringLiteral("El código y la descripción del estudio tienen que haber sido modificados"));
        }
        EXPECT_EQ(a.result() == QDialog::Accepted, i == 2);
    }
}

// Without a vorlith.json there are no ID fields, so the new study gets its page and language but
// no question.
TEST_F(AsisEst, NuevoSinCamposIDYSuPrimerIdioma)
{
    TFormAsisEst a;
    Rellenar(a);
    EXPECT_EQ(a.EditNom->text(), QStringLiteral("Encuesta"));
    // 700 by 525 is proposed when the configuration gives no size.
    EXPECT_EQ(a.EditTamX->text(), QStringLiteral("700"));
    EXPECT_EQ(a.EditTamY->text(), QStringLiteral("525"));
    ASSERT_EQ(a.CmbIdioma->count(), 2);
    // The dialog is never shown, so isVisible() would be false for every child. isVisibleTo()
    // tells whether the panel would appear along with the dialog.
    EXPECT_FALSE(a.Paneleliminar->isVisibleTo(&a));
    a.btnAceptarClick();
    ASSERT_EQ(a.result(), QDialog::Accepted);
    // Accepting a new study replaces the old one, so the pointer has to be fetched after
    // btnAceptarClick.
    TEstudioQue* e = DameEstudio();
    EXPECT_EQ(e->sNomEst, QStringLiteral("Encuesta"));
    EXPECT_EQ(e->sCodigo, QStringLiteral("ENC1"));
    EXPECT_EQ(NumPaginas(), 1);
    EXPECT_EQ(DamePagina(1)->sNombre, QStringLiteral("Pantalla 1"));
    EXPECT_EQ(NumPreguntas(1), 0);
    ASSERT_EQ(e->ListIdiomas.Count(), 1);
    const TIdiomas* l = e->ListIdiomas[0];
    EXPECT_EQ(l->sDescripcion, QStringLiteral("Inglés"));
    EXPECT_EQ(l->sIdiomaAuto, QStringLiteral("English"));
    EXPECT_EQ(l->sISO, QStringLiteral("en"));
    // The system variable IDIOMA must offer the languages of the study: here a single code with
    // text "Inglés" and value "1".
    const int nIdioma = BuscaVariable(QStringLiteral("IDIOMA"));
    ASSERT_EQ(NumCodigos(nIdioma), 1);
    QString sTexto, sValor;
    // Codes are counted from 0, whereas pages and questions are counted from 1.
    DameTextoCodigo(nIdioma, 0, sTexto);
    DameValorCodigo(nIdioma, 0, sValor);
    EXPECT_EQ(sTexto, QStringLiteral("Inglés"));
    EXPECT_EQ(sValor, QStringLiteral("1"));
    ASSERT_EQ(e->ilTextosAuto.Count(), 1);
    // English is language 2 in textos.json but the first language of this study, so its texts are
    // stored under number 1.
    EXPECT_EQ(e->ilTextosAuto[0]->RetornaTxtAuto(1), QStringLiteral("Next"));
    ASSERT_EQ(e->ilPagAuto.Count(), 1);
    EXPECT_EQ(e->ilPagAuto[0]->RetornaTxtAuto(1), QStringLiteral("End"));
    // The name of the study is also kept as the text of the system variable ESTUDIO and has to
    // follow it.
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("ESTUDIO")))->RetornaTexExt(1), QStringLiteral("Encuesta"));
    EXPECT_EQ(e->longX, 700);
    EXPECT_EQ(e->LongY, 525);
}

TEST_F(AsisEst, NuevoConCamposIDActivosYLosInvalidosOmitidos)
{
    // Of the seven fields only F1 and F7 become variables. F2 is not active, F3 has no name, F4
    // and F5 use names the study keeps for itself, and F6 repeats TELEF, already taken by F1.
    Config(R"({"cuestionario":{"longx":"800","longy":"600"},"camposid":[
      {"func":"F1","nomvar":"TELEF","activo":true},
      {"func":"F2","nomvar":"NOUSO","activo":false},
      {"func":"F3","nomvar":"","activo":true},
      {"func":"F4","nomvar":"IDEND","activo":true},
      {"func":"F5","nomvar":"IDIOMA","activo":true},
      {"func":"F6","nomvar":"TELEF","activo":true},
      {"func":"F7","nomvar":"MAIL","activo":true}]})");
    TFormAsisEst a;
    Rellenar(a, 0);
    EXPECT_EQ(a.EditTamX->text(), QStringLiteral("800"));
    a.btnAceptarClick();
    ASSERT_EQ(a.result(), QDialog::Accepted);
    // The omitted names are gathered into one message; they do not stop the study from being
    // created.
    ASSERT_EQ(men.mensajes.size(), 1);
    for (const char* s : {"\"\"", "IDEND", "IDIOMA", "TELEF"})
        EXPECT_TRUE(men.mensajes[0].sTexto.contains(QString::fromLatin1(s))) << s;
    // With valid ID fields the first page also gets a question to hold them.
    ASSERT_EQ(NumPreguntas(1), 1);
    TPregunta* q = DamePregunta(1, 1);
    EXPECT_EQ(q->sNombre, QStringLiteral("Pregunta 1"));
    // Four components but three variables: TELEF, MAIL, the explanatory text in third place, and
    // IDEND.
    ASSERT_EQ(q->ListCompo.Count(), 4);
    EXPECT_EQ(q->ListVar.Count(), 3);
    const char* aNombres[] = {"TELEF", "MAIL", "IDEND"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(q->ListVar[i]->sNomVar, QString::fromLatin1(aNombres[i]));
    for (int i = 0; i < 2; ++i) {
        const TVariableQue* v = q->ListVar[i];
        EXPECT_EQ(v->Tipo, tvAlf);
        EXPECT_EQ(v->nLon1, 50);
        // The interviewee never sees these variables, yet they identify the interview and must
        // have a value.
        EXPECT_TRUE(v->fOculta && v->fVarID && v->fNecesarea && !v->fRecalcular);
        ASSERT_EQ(v->ValDefs.Count(), 1);
        // The default value is the func of the field. TELEF keeps F1 rather than F6, so the first
        // field with a repeated name wins.
        EXPECT_EQ(v->ValDefs[0]->sValDef, i == 0 ? QStringLiteral("F1") : QStringLiteral("F7"));
    }
    EXPECT_EQ(q->ListCompo[2]->Tipo, Tctexto);
    TTexto* t = DameTexto(1, 1, 1);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->RetornaTexto(1).startsWith(QStringLiteral("Si deseas incorporar variables")));
    EXPECT_TRUE(t->RetornaTexto(1).contains(QStringLiteral("entrevistado.  <br><br>Esta")));
    // The wizard adds IDEND itself after the configured fields, which is why a field with that
    // name is refused. It is a categorical variable shown as buttons, with a single code.
    const TVariableQue* idend = q->ListVar[2];
    EXPECT_EQ(idend->Tipo, tvCatNom);
    EXPECT_TRUE(idend->fBotones && idend->fVarID);
    EXPECT_EQ(idend->Metodo, 1);
    EXPECT_EQ(NumCodigos(BuscaVariable(QStringLiteral("IDEND"))), 1);
    EXPECT_EQ(DameEstudio()->longX, 800);
    EXPECT_EQ(DameEstudio()->LongY, 600);
}

TEST_F(AsisEst, ElArchivoDeTextosIlegibleNoCambiaNada)
{
    TFormAsisEst a;
    Rellenar(a);
    // Spoiled only after the wizard has been filled, so the language list is good and the failure
    // comes from reading the file again on accepting.
    prog.Escribir(QStringLiteral("textos.json"), "no es json");
    TEstudioQue* antes = DameEstudio();
    a.btnAceptarClick();
    EXPECT_NE(a.result(), QDialog::Accepted);
    // The texts must be read before the old study is given up; otherwise a bad file would leave
    // the user with neither study.
    EXPECT_EQ(DameEstudio(), antes);
    ASSERT_EQ(men.mensajes.size(), 1);
    // Without the file, showing says so.
    QFile::remove(prog.Archivo(QStringLiteral("textos.json")));
    men.mensajes.clear();
    TFormAsisEst b;
    b.FormShow();
    // A missing file is reported but does not stop the wizard from opening; the language list is
    // simply empty.
    EXPECT_EQ(b.CmbIdioma->count(), 0);
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_TRUE(men.mensajes[0].sTexto.contains(QStringLiteral("textos.json")));
}

TEST_F(AsisEst, DuplicarSinEliminarConservaTodo)
{
    AnyadePagina(QStringLiteral("Segunda"));
    // This name is in textos.json, so the wizard can select it in the list.
    DameEstudio()->ListIdiomas[0]->sIdiomaAuto = QStringLiteral("English");
    TFormAsisEst a;
    a.sTipo = QStringLiteral("copia");
    a.FormShow();
    EXPECT_EQ(a.CmbIdioma->currentText(), QStringLiteral("English"));
    EXPECT_TRUE(a.Paneleliminar->isVisibleTo(&a));
    // The box for a new study's entries gives way to the panel with the option to delete, so the
    // two modes never show both.
    EXPECT_FALSE(a.GroupBox1->isVisibleTo(&a));
    a.EditNom->setText(QStringLiteral("Copia"));
    a.EditCod->setText(QStringLiteral("COPIA"));
    TEstudioQue* antes = DameEstudio();
    a.btnAceptarClick();
    ASSERT_EQ(a.result(), QDialog::Accepted);
    // Without deleting, the duplicate is the same object with another name and code, which is why
    // both pages are still there.
    EXPECT_EQ(DameEstudio(), antes);
    EXPECT_EQ(NumPaginas(), 2);
    EXPECT_EQ(DameEstudio()->sCodigo, QStringLiteral("COPIA"));
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("ESTUDIO")))->RetornaTexExt(1), QStringLiteral("Copia"));
}

// With CheckEliminar the duplicate is a new study that takes over the appearance, language,
// automatic texts and header, but not the pages. Each value set here differs from what a new study
// would have, so finding it again shows that it was carried over.
TEST_F(AsisEst, DuplicarEliminandoLlevaElAspecto)
{
    TEstudioQue* e = DameEstudio();
    AnyadePagina(QStringLiteral("Segunda"));
    e->ColorFondo = 0x123456;
    e->CSS = QStringLiteral(".x{}");
    e->MetodoDef[tvAlf] = 3;
    // Set as the counterexample: the method is carried over, but this value must not be.
    e->BotonesDef[tvAlf] = 1;
    e->longX = 1000;
    auto estilo = std::make_unique<TEstilo>();
    estilo->ID = 42;
    estilo->Nombre = QStringLiteral("Titulo");
    // Empties the list first, so that the count of one below proves that the new study has the
    // copied style and nothing else.
    e->ListEstilos.Clear();
    e->ListEstilos.Add(std::move(estilo));
    TIdiomas* l = e->ListIdiomas[0];
    l->sDescripcion = QStringLiteral("Propio");
    l->sIdiomaAuto = QStringLiteral("Klingon");   // in neither file
    l->sISO = QStringLiteral("ca");
    // "Sigue" is not in textos.json, so finding it afterwards shows that the texts came from the
    // old study and not from the file.
    auto t = std::make_unique<TTXTAuto>();
    t->id = 9;
    t->GuardaTxtAuto(1, QStringLiteral("Sigue"));
    e->ilTextosAuto.Add(std::move(t));
    // Page -1 stands for the header, and its texts are reached with -1 as both page and question.
    // Nothing is created at -2, which has to stay empty in the duplicate as well.
    NuevoEncabezadoPie(-1, QStringLiteral("encabezado"), 15);
    DameEncabezadoPie(-1)->LongY = 33;
    NuevoTexto(-1, -1, QStringLiteral("Cabecera"));
    DameTexto(-1, -1, 1)->GuardaTexto(1, QStringLiteral("Hola"));

    TFormAsisEst a;
    a.sTipo = QStringLiteral("copia");
    a.FormShow();
    // The language is unknown to textos.json, so nothing is selected. When duplicating this is no
    // obstacle, because the study's own language is kept.
    EXPECT_EQ(a.CmbIdioma->currentIndex(), -1);
    a.EditNom->setText(QStringLiteral("Copia"));
    a.EditCod->setText(QStringLiteral("COPIA"));
    a.CheckEliminar->setChecked(true);
    a.btnAceptarClick();
    ASSERT_EQ(a.result(), QDialog::Accepted);
    // The old study has been replaced, so e, and l further down, must be fetched again before they
    // are used.
    e = DameEstudio();
    EXPECT_EQ(NumPaginas(), 1);
    EXPECT_EQ(e->sCodigo, QStringLiteral("COPIA"));
    EXPECT_EQ(e->ColorFondo, TColor(0x123456));
    EXPECT_EQ(e->CSS, QStringLiteral(".x{}"));
    EXPECT_EQ(e->MetodoDef[tvAlf], 3);
    EXPECT_NE(e->BotonesDef[tvAlf], 1);
    EXPECT_EQ(e->longX, 1000);
    ASSERT_EQ(e->ListEstilos.Count(), 1);
    EXPECT_EQ(e->ListEstilos[0]->Nombre, QStringLiteral("Titulo"));
    l = e->ListIdiomas[0];
    EXPECT_EQ(l->sDescripcion, QStringLiteral("Propio"));
    EXPECT_EQ(l->sIdiomaAuto, QStringLiteral("Klingon"));
    EXPECT_EQ(l->sISO, QStringLiteral("ca"));
    ASSERT_EQ(e->ilTextosAuto.Count(), 1);
    EXPECT_EQ(e->ilTextosAuto[0]->RetornaTxtAuto(1), QStringLiteral("Sigue"));
    TPregunta* enc = DameEncabezadoPie(-1);
    ASSERT_TRUE(enc);
    EXPECT_EQ(enc->LongY, 33);
    ASSERT_EQ(enc->ListText.Count(), 1);
    EXPECT_EQ(enc->ListText[0]->RetornaTexto(1), QStringLiteral("Hola"));
    // The text has to be in the header's list of components too, and just once, not only in its
    // list of texts.
    EXPECT_EQ(enc->ListCompo.Count(), 1);
    EXPECT_FALSE(DameEncabezadoPie(-2));
}

// PosicionISO gives a row that must hold for the codes and the entries alike, so both lists need
// the same order. The codes are kept sorted, from aa to zu.
TEST_F(AsisEst, TablaISO)
{
    const QStringList sl = CodigosISO();
    ASSERT_EQ(sl.size(), 183);
    EXPECT_EQ(sl.first(), QStringLiteral("aa"));
    EXPECT_EQ(sl.last(), QStringLiteral("zu"));
    EXPECT_FALSE(sl.contains(QStringLiteral("bh")));
    QStringList ordenada = sl;
    ordenada.sort();
    EXPECT_EQ(ordenada, sl);
    const QStringList e = EntradasISO();
    // A tab separates the further names of a language from the first one.
    EXPECT_EQ(e[PosicionISO(QStringLiteral("ca"))], QStringLiteral("ca - Català\t valencià"));
    EXPECT_EQ(e[PosicionISO(QStringLiteral("zh"))], QStringLiteral("zh - 中文 (Zhōngwén)\t 汉语\t 漢語"));
    EXPECT_EQ(e[PosicionISO(QStringLiteral("es"))], QStringLiteral("es - Español"));
    // An empty or unknown code gives -1, which in a QComboBox means that nothing is selected.
    EXPECT_EQ(PosicionISO(QString()), -1);
    EXPECT_EQ(PosicionISO(QStringLiteral("xx")), -1);
}

TEST_F(AsisEst, TextosCabenYSalidas)
{
    // Both modes are tried because they show different groups of controls, and a text may fit in
    // one and not in the other.
    for (const char* sTipo : {"", "copia"}) {
        TFormAsisEst a;
        a.sTipo = QString::fromLatin1(sTipo);
        a.show();
        // The layout is settled only once the window is on screen, so measuring the texts earlier
        // could give wrong sizes.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
        EXPECT_EQ(TextosQueNoCaben(&a), QStringList()) << sTipo;
        // A picture of the dialog as a user sees it, when asked for.
        if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
            a.grab().save(sDir + QStringLiteral("/asisest") + QString::fromLatin1(sTipo) + QStringLiteral(".png"));
        a.hide();
        EXPECT_EQ(SalidasQueFallan(&a), QStringList()) << sTipo;
    }
    // Trying the ways out in both modes must not have touched the study.
    EXPECT_EQ(DameEstudio()->sCodigo, QStringLiteral("VIEJO"));
}

// Uses no fixture, as these functions work on the disk alone.
TEST(AsisEstCarpetas, ExisteYCreaDirectorios)
{
    QTemporaryDir d;
    // None of the three levels exists yet, so a single call has to create a, then b, then c.
    const QString s = d.path() + QStringLiteral("/a/b/c");
    EXPECT_FALSE(ExisteDirectorio(s));
    EXPECT_TRUE(CreaDirectorios(s));
    EXPECT_TRUE(ExisteDirectorio(s));
    // On Unix this makes a symbolic link; a link to a folder must count as a folder.
    QFile::link(s, d.path() + QStringLiteral("/enlace"));
    EXPECT_TRUE(ExisteDirectorio(d.path() + QStringLiteral("/enlace")));
}
