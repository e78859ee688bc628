/*
 * Covers the template dialog and its picker, from naming a template to saving it, loading it and
 * merging its styles. Abrir builds a dialog from the study, NombrarPlantilla plays the user in the
 * picker, and the save and load handlers then go through real files in the templates folder. The
 * JSON the dialog produces serves as a picture of its state: taken before and after, it shows what
 * a load brought back or that a refused one changed nothing. Loading touches only the dialog, and
 * the study keeps its own styles and its unmodified mark.
 */
#include "dialogs/properties/FRPropsPelda.h"
#include "dialogs/properties/FRTemplates.h"
#include "common/PlantillaArchivo.h"
#include "model/EstiloPlantilla.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/properties/MuestraColor.h"
#include "platform/TAdvStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {
// The required members besides those of "cuestionario".
constexpr const char* sRequeridos =
    R"("tablasitems":{"colorinterlineado":"4"},"respuesta":{"tipcamp1":"1","tipcamp3":"2"},)"
    R"("campo":{"catmet":"0","catsubmet":"0","mulmet":"0","mulsubmet":"0","nummetmet":"0","nummetsubmet":"0",)"
    R"("numordmet":"0","numordsubmet":"0","alfmet":"0","alfsubmet":"0"})";
// Belongs inside "cuestionario". These three are required as well: without "colfondo" a file is
// refused.
constexpr const char* sColores = R"("colpregactiva":"1","colcampoactiva":"2","colfondo":"3")";

class Plantillas : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        TEstudioQue& e = Est();
        e.ListEstilos.Clear();
        for (int i = 1; i <= 2; ++i) {
            auto s = std::make_unique<TEstilo>();
            // The IDs are 3 and 6, unlike the positions 0 and 1, so taking one for the other would
            // show.
            s->ID = i * 3;
            s->Nombre = QStringLiteral("estilo%1").arg(i);
            e.ListEstilos.Add(std::move(s));
        }
        // Expected later in row 5 of the table style grid when a template does not give that
        // class.
        e.ClaseVar = QStringLiteral("claseDelEstudio");
        e.fModificado = false;
        QDir().mkpath(TFormTemplates::CarpetaPlantillas());
    }
    void TearDown() override
    {
        // The dialog's script sink writes to a list declared after the dialog, which would be
        // destroyed first. Dropping the dialog here keeps the sink from ever meeting a dead list.
        dlg.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    // Replaces the current dialog, so a reference from an earlier call is dead afterwards. The
    // sink is set before loading, which lets it record the scripts sent during the load too.
    TFormPropsPelda& Abrir()
    {
        dlg = std::make_unique<TFormPropsPelda>();
        dlg->Sumidero = [this](const QString& m, const QString& s) { scripts << m + QLatin1Char('|') + s; };
        dlg->CargarDesdeEstudio();
        return *dlg;
    }
    // The picker answers with this name (OK pressed through its handler).
    void NombrarPlantilla(const QString& sNombre)
    {
        // The name is captured by value because the executor runs later, when a button handler
        // opens the picker. It stays installed until another one replaces it.
        EstablecerEjecutorModal([sNombre](QDialog& d) {
            auto* t = qobject_cast<TFormTemplates*>(&d);
            if (!t) return int(QDialog::Rejected);
            t->Edittemplate->setText(sNombre);
            t->btnAceptarClick();
            return t->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    void Escribir(const char* sNombre, const QByteArray& s) const
    {
        carpeta.Escribir(QStringLiteral("templates/") + QLatin1String(sNombre), s);
    }
    // A template of the required members and the given extra members of configuracion.
    // sCuest: more members of "cuestionario"; sFuera: members beside "configuracion".
    static QByteArray ConRequeridos(const char* sExtra = "", const char* sFuera = "", const char* sCuest = "")
    {
        // Starting from a QByteArray makes each + join text; two plain literals could not be
        // added.
        return QByteArray("{\"configuracion\":{\"cuestionario\":{") + sColores + sCuest + "}," + sRequeridos + sExtra +
               "}" + sFuera + "}";
    }
    // The whole dialog state as one string, so a single comparison notices a change in whatever
    // the template holds.
    QString Foto() { return QString::fromUtf8(JsonATextoAscii(*dlg->PlantillaJson(), true)); }
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    std::unique_ptr<TFormPropsPelda> dlg;
    QStringList scripts;
};

// The members the loader applies (without longx, longy, colpreginactiva, h, v, ajustar).
json::object Aplicados(json::object o)
{
    // Works on a copy, because the argument is taken by value. Both sides of a comparison must go
    // through here, or the members erased on one side would count as differences.
    json::object& c = o["configuracion"].as_object()["cuestionario"].as_object();
    for (const char* k : {"longx", "longy", "colpreginactiva", "h", "v", "ajustar"}) c.erase(k);
    return o;
}
}   // namespace

TEST_F(Plantillas, SelectorMensajes)
{
    Escribir("Uno.jtpl", "{}");
    Escribir("dos.jtpl", "{}");
    Escribir("otro.txt", "{}");
    {
        // The list drops the extension and leaves out other file types. The capital U before the
        // small d shows an order by character code.
        TFormTemplates f(nullptr, QStringLiteral("crear"));
        QStringList l;
        for (int i = 0; i < f.Listtemplates->count(); ++i) l << f.Listtemplates->item(i)->text();
        EXPECT_EQ(l, (QStringList{"Uno", "dos"}));
        const struct {
            const char* sNombre;
            int nRespuesta;   // to the overwrite question; 0: none asked
            const char* sMensaje;
            bool fAcepta;
        } casos[] = {
            {"", 0, "Asigne un nombre a la plantilla", false},
            {"../x", 0, "El nombre de la plantilla no es válido: ../x", false},
            {".oculta", 0, "El nombre de la plantilla no es válido: .oculta", false},
            {"a\\b", 0, "El nombre de la plantilla no es válido: a\\b", false},
            {"UNO", nResNo, "Existe un fichero con ese nombre, ¿desea sobrescribirlo?", false},
            {"uno", nResSi, "Existe un fichero con ese nombre, ¿desea sobrescribirlo?", true},
            {"nueva", 0, nullptr, true},
        };
        for (const auto& c : casos) {
            mensajes.mensajes.clear();
            // An answer is queued only where a question is expected.
            if (c.nRespuesta) mensajes.Responder(c.nRespuesta);
            // The dialog is reused for all the cases, so an acceptance from an earlier one must
            // not linger in its result.
            f.setResult(QDialog::Rejected);
            f.Edittemplate->setText(QString::fromUtf8(c.sNombre));
            f.btnAceptarClick();
            EXPECT_EQ(f.result() == QDialog::Accepted, c.fAcepta) << c.sNombre;
            EXPECT_EQ(Textos(), c.sMensaje ? QStringList{QString::fromUtf8(c.sMensaje)} : QStringList()) << c.sNombre;
            if (c.sMensaje) {
            EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Plantillas"));
        }
        }
    }
    TFormTemplates a(nullptr, QStringLiteral("abrir"));
    EXPECT_TRUE(a.Edittemplate->isReadOnly());
    // "../templates/Uno" does lead to an existing file, yet it counts as missing: a name with a
    // folder part is not followed.
    for (const auto& [sNombre, sMensaje] : {std::pair{"", "Seleccione la plantilla."},
                                            std::pair{"nada", "La plantilla seleccionada no existe"},
                                            std::pair{"../templates/Uno", "La plantilla seleccionada no existe"}}) {
        mensajes.mensajes.clear();
        // Read-only stops typing, not setText, so names the list does not offer can still be
        // tried.
        a.Edittemplate->setText(QLatin1String(sNombre));
        a.btnAceptarClick();
        EXPECT_NE(a.result(), QDialog::Accepted);
        EXPECT_EQ(Textos(), QStringList{QLatin1String(sMensaje)});
    }
    a.Listtemplates->setCurrentRow(1);
    EXPECT_EQ(a.Edittemplate->text(), QStringLiteral("dos"));
    a.Edittemplate->setText(QStringLiteral("UNO"));   // found without letter case
    a.btnAceptarClick();
    EXPECT_EQ(a.result(), QDialog::Accepted);
    // The path carries the name as spelled on disk, not as typed.
    EXPECT_EQ(QFileInfo(TFormTemplates::RutaPlantilla(QStringLiteral("UNO"))).fileName(), QStringLiteral("Uno.jtpl"));
    TFormTemplates b(nullptr, QStringLiteral("borrar"));
    EXPECT_TRUE(b.Edittemplate->isHidden());
}

TEST_F(Plantillas, IdaYVueltaDeCadaMiembroAplicado)
{
    TFormPropsPelda& d = Abrir();
    d.ShapePreguntaActiva->SetColor(0x123456);
    d.ShapeCampoActivo->SetColor(0x654321);
    d.ColorFondo->SetColor(0xABCDEF);
    d.rbNuevaSiguiente->setChecked(true);
    // A click runs the button's handler as a user would; setChecked alone would not emit clicked.
    d.btnMobile->click();
    d.cbTransicion->setCurrentIndex(2);
    d.cbRes->setCurrentIndex(2);
    d.checkvissiempre->setChecked(true);
    d.cbEstiloPan->setCurrentIndex(1);
    d.chkAjustar->setChecked(true);
    d.ChkCentrar->setChecked(true);
    d.SpinPreg->setValue(37);
    d.eseparacion->setText(QStringLiteral("7"));
    d.chAjustarAlto->setChecked(true);
    d.EditEstiloCampo->setText(QStringLiteral("c1"));
    d.EditEstiloTexto->setText(QStringLiteral("c2"));
    d.EditEstiloTextodo->setText(QStringLiteral("c3"));
    d.EditEstiloTextodor->setText(QStringLiteral("c4"));
    for (int r = 1; r <= 6; ++r) d.gridEstilTab->SetCells(2, r, QStringLiteral("fila%1").arg(r));
    d.ColorInterlineado->SetColor(0x0000FF);
    d.EdtInterlineado->setValue(5);
    d.ChkOscurecerInterlin->setChecked(true);
    d.ComboTipoTINormal->setCurrentIndex(1);
    d.ComboTipoTINormalChange();
    d.CmbMetodoTINormal->setCurrentIndex(1);
    d.CmbMetodoTIValoracion->setCurrentIndex(1);
    d.ComboTipoTITexto->setCurrentIndex(0);
    d.Chkmulti->setChecked(true);
    d.Spinmulti->setValue(4);
    int n = 0;
    // The fields get 11, 22 and so on up to 286, all different, so two members swapped in saving
    // or loading would show.
    for (QLineEdit* e : {d.EdtValIntroTINormal, d.EdtValIntroTIValoracion, d.EdtValIntroTIReparto, d.EdtValIntroTIRanking,
                         d.EdtValIntroTITexto, d.EdtnsTIValoracion, d.EdtnsTIReparto, d.EdtnsTIRanking, d.EdtnsTITexto,
                         d.EdtncTIValoracion, d.EdtncTIReparto, d.EdtncTIRanking, d.EdtncTITexto, d.spPorcenTxtPreg,
                         d.SpPorcenTxtPie, d.spPorcen, d.spPorcenDerecha, d.SpinAnchoTab, d.EdtPosXVar1, d.EdtPosYVar1,
                         d.EdtLongXVar1, d.EdtLongYVar1, d.EdtPosXVar2, d.EdtPosYVar2, d.EdtLongXVar2, d.EdtLongYVar2})
        e->setText(QString::number(++n * 11));
    for (QCheckBox* c : {d.ChkScroll, d.ChkPlegado, d.ChkHorizontalidad, d.chksepararpreguntas, d.ChkRadBotones}) c->setChecked(true);
    d.ChkImprescindibleTabla->setChecked(true);
    d.ComboMayusculas->setCurrentIndex(2);
    d.ComboCamp1->setCurrentIndex(3);
    d.ComboCamp3->setCurrentIndex(5);
    d.Metodos(3).oscurecer->setChecked(true);   // "No alternar colores" of numeric metric fields
    d.Metodos(1).metodo->setCurrentIndex(1);
    d.ChkImprescindibleCampo->setChecked(false);
    d.ilEstilo[0]->nGrosorTop = 3;
    // A letter beyond ASCII, as in the CSS below, to make the writer use escapes.
    d.ilEstilo[0]->Name = U("Señal");
    d.ilEstilo[0]->bsobre = true;
    d.CSS = U(".a{content:\"ñ\"}");
    // The second word contains a semicolon, which also separates the words in the file, so it has
    // to be written in quotes.
    d.MemoProhibidas->setPlainText(U("uno\ndos;tres\ncuatro"));
    // Taken before saving, so the comparison covers the whole way through the file and into
    // another dialog.
    const json::object antes = Aplicados(*d.PlantillaJson());

    NombrarPlantilla(QStringLiteral("prueba"));
    d.btnGuardarClick();
    const QByteArray texto = carpeta.Leer(QStringLiteral("templates/prueba.jtpl"));
    ASSERT_FALSE(texto.isEmpty());
    // Plain char may be signed, and a byte above 127 would then be negative. The cast makes both
    // limits mean what they say.
    for (char c : texto) ASSERT_GE(static_cast<unsigned char>(c), 1) << "not ASCII";
    for (char c : texto) ASSERT_LT(static_cast<unsigned char>(c), 128) << "not ASCII";
    EXPECT_TRUE(texto.contains("\\u00f1"));
    EXPECT_TRUE(texto.contains("\n  \"configuracion\""));
    // Both spellings are accepted because the space after the colon depends on the formatting, not
    // on the content.
    EXPECT_TRUE(texto.contains("\"palabras_prohibidas\": \"uno;\\\"dos;tres\\\";cuatro\"") ||
                texto.contains("\"palabras_prohibidas\":\"uno;\\\"dos;tres\\\";cuatro\""));

    // A fresh dialog from the study, then the template.
    Abrir();
    // The earlier reference died with the old dialog, so the new one is reached through the
    // fixture's pointer from here on.
    EXPECT_TRUE(dlg->cargarplantilla(carpeta.Ruta() + QStringLiteral("templates/prueba.jtpl")));
    EXPECT_EQ(Textos(), QStringList());
    // Compared as standard strings, so that a failure prints the two texts.
    EXPECT_EQ(JsonATextoAscii(Aplicados(*dlg->PlantillaJson()), true).toStdString(), JsonATextoAscii(antes, true).toStdString());
    EXPECT_EQ(dlg->MemoProhibidas->toPlainText(), U("uno\ndos;tres\ncuatro"));
    EXPECT_TRUE(dlg->fCSSComprobado);
    EXPECT_TRUE(scripts.last().startsWith(QStringLiteral("editorcss|cargacss(\"")));
    EXPECT_FALSE(Est().fModificado);
}

TEST_F(Plantillas, FusionDeEstilos)
{
    TFormPropsPelda& d = Abrir();
    auto existente = std::make_unique<TEstilo>();
    // 10 is the highest ID in the list, so the styles that get added must receive 11 and 12.
    existente->ID = 10;
    existente->Nombre = QStringLiteral("_1a_b");
    d.ilEstilo.Add(std::move(existente));
    // Three outcomes in one file. "estilo2" matches and is updated in place, "1 a.b" has no match
    // and is added, and "Estilo1" differs from "estilo1" in its capital and is added too. Three
    // styles plus two make five.
    Escribir("e.jtpl", ConRequeridos(R"(,"estilos":[{"id":1,"nombre":"estilo2","size":20,"grosortop":2},)"
                                     R"({"id":2,"nombre":"1 a.b","negrita":true},{"nombre":"Estilo1"}])"));
    ASSERT_TRUE(d.cargarplantilla(carpeta.Ruta() + QStringLiteral("templates/e.jtpl")));
    ASSERT_EQ(d.ilEstilo.Count(), 5);
    EXPECT_EQ(d.ilEstilo[1]->Nombre, QStringLiteral("estilo2"));
    // A matched style keeps its own ID and does not take the 1 from the file, so references to it
    // stay valid.
    EXPECT_EQ(d.ilEstilo[1]->ID, 6);
    EXPECT_EQ(d.ilEstilo[1]->Size, 20);
    EXPECT_EQ(d.ilEstilo[1]->nGrosorTop, 2);
    EXPECT_EQ(d.ilEstilo[1]->Opacidad, 0);   // missing member
    // Compared before the name is normalised: added beside the same class name.
    EXPECT_EQ(d.ilEstilo[3]->Nombre, QStringLiteral("_1a_b"));
    EXPECT_EQ(d.ilEstilo[3]->ID, 11);
    EXPECT_TRUE(d.ilEstilo[3]->bNegrita);
    EXPECT_EQ(d.ilEstilo[4]->Nombre, QStringLiteral("Estilo1"));
    EXPECT_EQ(d.ilEstilo[4]->ID, 12);
    // Row 0 is the header, so the style at index 4 is shown in row 5.
    EXPECT_EQ(d.gridEstilos->Cells(1, 5), QStringLiteral("Estilo1"));
    EXPECT_EQ(Est().ListEstilos.Count(), 2);   // the study waits for Aceptar
}

TEST_F(Plantillas, ValoresAusentesYMiembrosAntiguos)
{
    TFormPropsPelda& d = Abrir();
    // These boxes are ticked beforehand because the template says nothing about them, which shows
    // whether a missing member clears a box.
    for (QCheckBox* c : {d.ChkScroll, d.ChkPlegado, d.ChkHorizontalidad, d.chksepararpreguntas, d.ChkRadBotones,
                         d.Metodos(2).oscurecer, d.chTransColorCampo})
        c->setChecked(true);
    d.ChkImprescindibleTabla->setChecked(true);
    // Set against the values a missing member gives: this box ends up ticked, the one above
    // cleared.
    d.ChkImprescindibleCampo->setChecked(false);
    d.cbTransicion->setCurrentIndex(1);
    d.EditEstiloTexto->setText(QStringLiteral("sinCambio"));
    d.MemoProhibidas->setPlainText(QStringLiteral("x"));
    d.EdtInterlineado->setValue(9);
    d.eseparacion->setText(QStringLiteral("4"));
    // A template with older member names and many gaps. "catbotones" is a bare number while its
    // neighbours are strings, and both forms are read.
    Escribir("m.jtpl", QByteArray("{\"configuracion\":{") +
                           R"("cuestionario":{"colpregactiva":"1","colcampoactiva":"2","colfondo":"3","transicion":"OTRA"},)"
                           R"("pregunta":{"clasetextodor":"tdor","estilocampo":"viejoCampo"},)"
                           R"("tablasitems":{"colorinterlineado":"4","estilopregunta":"viejoPre","estilocol":"viejoCol"},)"
                           R"("respuesta":{"tipcamp1":"1","tipcamp3":"2"},)"
                           R"("campo":{"catmet":"1","catsubmet":"0","mulmet":"1","mulsubmet":"0","nummetmet":"0",)"
                           R"("nummetsubmet":"0","numordmet":"0","numordsubmet":"0","alfmet":"0","alfsubmet":"0","catbotones":1}}})");
    ASSERT_TRUE(d.cargarplantilla(carpeta.Ruta() + QStringLiteral("templates/m.jtpl")));
    EXPECT_EQ(d.cbTransicion->currentIndex(), 1);   // another text keeps the choice
    EXPECT_EQ(d.EditEstiloTextodor->text(), QStringLiteral("tdor"));
    EXPECT_EQ(d.EditEstiloTexto->text(), QStringLiteral("sinCambio"));
    EXPECT_EQ(d.EditEstiloCampo->text(), QStringLiteral("viejoCampo"));
    // "estilopregunta" fills rows 1 and 2, "estilocol" fills rows 3 and 6, and row 5 falls back on
    // the study's class. Row 4 is only a placeholder and is skipped in the loop.
    const QStringList filas = {"viejoPre", "viejoPre", "viejoCol", QString(), "claseDelEstudio", "viejoCol"};
    for (int r = 1; r <= 6; ++r)
        if (r != 4) {
            EXPECT_EQ(d.gridEstilTab->Cells(2, r), filas[r - 1]) << r;
        }
    // Missing members do not all act alike: the interline goes from 9 to 2 and the word list is
    // emptied, yet the separation keeps its 4.
    EXPECT_EQ(d.EdtInterlineado->value(), 2);
    EXPECT_EQ(d.eseparacion->text(), QStringLiteral("4"));
    EXPECT_TRUE(d.MemoProhibidas->toPlainText().isEmpty());
    EXPECT_TRUE(d.ChkImprescindibleCampo->isChecked());
    EXPECT_FALSE(d.ChkImprescindibleTabla->isChecked());
    // Members that only tick their boxes leave them as they were.
    for (QCheckBox* c : {d.ChkScroll, d.ChkPlegado, d.ChkHorizontalidad, d.chksepararpreguntas, d.ChkRadBotones,
                         d.Metodos(2).oscurecer, d.chTransColorCampo})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    int m, s, b;
    // Only group 1 was given a buttons value, so it reports 1 and group 2 falls back to 0.
    ASSERT_TRUE(d.MetodoDeControles(1, m, s, b));
    EXPECT_EQ(b, 1);
    ASSERT_TRUE(d.MetodoDeControles(2, m, s, b));
    EXPECT_EQ(b, 0);
    // Written in RWD mode, no display member: RWD alone is down.
    EXPECT_TRUE(d.btnRwd->isChecked());
    EXPECT_FALSE(d.btnestandard->isChecked());
    EXPECT_FALSE(d.btnMobile->isChecked());

    // An empty transition is a value of its own and selects the first item, unlike the unknown
    // text above, which kept the choice.
    Escribir("t.jtpl", ConRequeridos("", "", R"(,"transicion":"")"));
    ASSERT_TRUE(d.cargarplantilla(carpeta.Ruta() + QStringLiteral("templates/t.jtpl")));
    EXPECT_EQ(d.cbTransicion->currentIndex(), 0);

    // A text type other than "Alfanumérica" does not hide the multi-line panel.
    d.ComboTipoTITexto->setCurrentIndex(0);
    ASSERT_FALSE(d.panmulti->isHidden());
    // The replacement slips one more member in after the colour, keeping the other required ones
    // intact.
    Escribir("f.jtpl", ConRequeridos().replace(R"("colorinterlineado":"4")", R"("colorinterlineado":"4","tipotexto":1)"));
    ASSERT_TRUE(d.cargarplantilla(carpeta.Ruta() + QStringLiteral("templates/f.jtpl")));
    EXPECT_EQ(d.ComboTipoTITexto->currentIndex(), 1);
    EXPECT_FALSE(d.panmulti->isHidden());
}

TEST_F(Plantillas, ModoRWDUnSoloBoton)
{
    TFormPropsPelda& d = Abrir();
    d.btnRwd->click();
    ASSERT_TRUE(d.btnRwd->isChecked());
    EXPECT_EQ(JLeeTexto(*JObjeto(*JObjeto(*d.PlantillaJson(), "configuracion"), "cuestionario"), "estilo"), QStringLiteral("RWD"));
    for (const char* s : {"ESTANDAR", "MOBILE", "RWD"}) {
        // Two buttons are asked to be down before each load, so the loader has to release the
        // others as well as press its own.
        d.btnestandard->setChecked(true);
        d.btnRwd->setChecked(true);
        const QByteArray extra = QByteArray(R"(,"estilo":")") + s + "\"";
        Escribir("v.jtpl", ConRequeridos("", "", extra.constData()));
        ASSERT_TRUE(d.cargarplantilla(carpeta.Ruta() + QStringLiteral("templates/v.jtpl")));
        const int nAbajo = int(d.btnestandard->isChecked()) + int(d.btnMobile->isChecked()) + int(d.btnRwd->isChecked());
        EXPECT_EQ(nAbajo, 1) << s;
        QPushButton* esperado = QLatin1String(s) == QLatin1String("ESTANDAR") ? d.btnestandard
                              : QLatin1String(s) == QLatin1String("MOBILE") ? d.btnMobile : d.btnRwd;
        EXPECT_TRUE(esperado->isChecked()) << s;
    }
}

TEST_F(Plantillas, FicheroRotoNoCambiaNada)
{
    TFormPropsPelda& d = Abrir();
    // A colour of its own in the dialog, so falling back to the study's values would show in the
    // picture as well.
    d.ShapePreguntaActiva->SetColor(77);
    const QString sAntes = Foto();
    const int nEstilos = d.ilEstilo.Count();
    // The first two fail as a whole and are reported by file name; the rest fail on one member,
    // named by its path. Several carry a good style or good colours ahead of the fault, so
    // applying before all is checked would alter the dialog.
    const struct {
        const char* sArchivo;
        QByteArray texto;
        const char* sNombrado;   // in the warning
    } casos[] = {
        {"a.jtpl", "{no json", "a.jtpl"},
        {"b.jtpl", "[1,2]", "b.jtpl"},
        {"c.jtpl", R"({"configuracion":{"cuestionario":{"colpregactiva":"1","colcampoactiva":"2"},"estilos":[{"nombre":"n"}]}})",
         "cuestionario.colfondo"},
        {"d.jtpl", ConRequeridos(",\"estilos\":[{\"nombre\":\"n\"}]").replace("\"tipcamp1\":\"1\"", "\"tipcamp1\":\"x\""),
         "respuesta.tipcamp1"},
        {"e.jtpl", ConRequeridos(",\"estilos\":{\"nombre\":\"n\"}"), "estilos"},
    };
    for (const auto& c : casos) {
        mensajes.mensajes.clear();
        Escribir(c.sArchivo, c.texto);
        EXPECT_FALSE(d.cargarplantilla(carpeta.Ruta() + QStringLiteral("templates/") + QLatin1String(c.sArchivo))) << c.sArchivo;
        ASSERT_EQ(mensajes.mensajes.size(), 1) << c.sArchivo;
        EXPECT_EQ(mensajes.mensajes[0].nTipo, unsigned(nMsgAviso));
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(QLatin1String(c.sNombrado))) << mensajes.mensajes[0].sTexto.toStdString();
        // Equal pictures mean that not even the members read before the fault were applied.
        EXPECT_EQ(Foto(), sAntes) << c.sArchivo;
        EXPECT_EQ(d.ilEstilo.Count(), nEstilos);
    }
}

TEST_F(Plantillas, GuardarSobrescribeSinMayusculasYErrores)
{
    TFormPropsPelda& d = Abrir();
    // Saving as "prueba" must reuse this file with its capital, so the folder still holds a single
    // template at the end.
    Escribir("Prueba.jtpl", "viejo");
    mensajes.Responder(nResSi);
    NombrarPlantilla(QStringLiteral("prueba"));
    // Double quotes enclose words in the saved list, so the ones typed inside a word are turned
    // into apostrophes.
    d.MemoProhibidas->setPlainText(QStringLiteral("di \"no\"\notra"));
    d.btnGuardarClick();
    EXPECT_EQ(Textos(), QStringList{U("Existe un fichero con ese nombre, ¿desea sobrescribirlo?")});
    EXPECT_EQ(QDir(carpeta.Ruta() + QStringLiteral("templates")).entryList(QDir::Files), QStringList{"Prueba.jtpl"});
    EXPECT_TRUE(carpeta.Leer(QStringLiteral("templates/Prueba.jtpl")).contains("configuracion"));
    // The memo shows the apostrophes.
    EXPECT_EQ(d.MemoProhibidas->toPlainText(), QStringLiteral("di 'no'\notra"));

    // A line break at the end adds no empty word.
    d.MemoProhibidas->setPlainText(QStringLiteral("p1\np2\n"));
    EXPECT_EQ(JLeeTexto(*d.PlantillaJson(), "palabras_prohibidas"), QStringLiteral("p1;p2"));

    // A typed integer that is not one stops before the picker opens, and
    // before the memo is changed.
    mensajes.mensajes.clear();
    bool fAbierto = false;
    // Replaces the executor that named the template. The flag tells whether the save got as far as
    // opening the picker.
    EstablecerEjecutorModal([&fAbierto](QDialog&) {
        fAbierto = true;
        return int(QDialog::Rejected);
    });
    d.MemoProhibidas->setPlainText(QStringLiteral("di \"no\""));
    d.eseparacion->setText(QStringLiteral("abc"));
    d.btnGuardarClick();
    EXPECT_FALSE(fAbierto);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    // A bad number is reported as an error, whereas an unreadable template gives only a warning.
    EXPECT_EQ(mensajes.mensajes[0].nTipo, unsigned(nMsgError));
    EXPECT_EQ(d.MemoProhibidas->toPlainText(), QStringLiteral("di \"no\""));
    // Cancel in the picker writes nothing.
    d.eseparacion->setText(QStringLiteral("1"));
    d.btnGuardarClick();
    EXPECT_TRUE(fAbierto);
    EXPECT_EQ(QDir(carpeta.Ruta() + QStringLiteral("templates")).entryList(QDir::Files), QStringList{"Prueba.jtpl"});
}

TEST_F(Plantillas, AbrirPorElSelector)
{
    TFormPropsPelda& d = Abrir();
    // The two extras sit at different levels: "CSS" inside "configuracion", the word list beside
    // it.
    Escribir("x.jtpl", ConRequeridos(",\"CSS\":\".b{}\"", ",\"palabras_prohibidas\":\"p1;p2\""));
    // The capital X must find x.jtpl, since the picker ignores letter case when opening.
    NombrarPlantilla(QStringLiteral("X"));
    d.btnAbrirClick();
    EXPECT_EQ(d.CSS, QStringLiteral(".b{}"));
    EXPECT_EQ(d.MemoProhibidas->toPlainText(), QStringLiteral("p1\np2"));
    EXPECT_EQ(d.ShapeCampoActivo->Color(), 2);
}

TEST_F(Plantillas, AjusteYSalidas)
{
    Escribir("Uno.jtpl", "{}");
    // The mode changes what the picker shows, for example the name field is hidden for "borrar",
    // so each one is measured separately.
    for (const char* sModo : {"crear", "abrir", "borrar"}) {
        TFormTemplates f(nullptr, QLatin1String(sModo));
        f.show();
        EXPECT_EQ(TextosQueNoCaben(&f), QStringList()) << sModo;
        f.hide();
        EXPECT_EQ(SalidasQueFallan(&f), QStringList()) << sModo;
    }
}
