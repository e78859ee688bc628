/*
 * Drives the field properties dialog through its controls and compares what ends up in the study
 * with what was typed, refused or cancelled. A fixture builds a small study and opens the dialog
 * as the main window would: it takes a backup copy of the field, then shows the field. Tests then
 * set widgets, accept, cancel or navigate, and read the field back by its index. Messages,
 * sub-editors and application links are replaced by recorders or lambdas, so results depend on the
 * order of set-up, opening and editing. Several tests save the study twice and compare the files.
 */
#include "dialogs/fields/FRPropsVar.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/RegistroCampos.h"
#include "editing/Codigos.h"
#include "editing/Controles.h"
#include "editing/ReferenciasValDef.h"
#include "editing/SaltosFiltros.h"
#include "editing/TamCampo.h"
#include "model/TTablaItems.h"
#include "platform/TPngBitBtn.h"
#include "editing/RegistroVariables.h"

#include <QComboBox>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

namespace {

// Holds the study through its base class and owns the one dialog under test. Fields are handled by
// index rather than by pointer, because the dialog may replace a field object while it is open.
class PropsVar : public EntornoEdicion {
protected:
    void SetUp() override
    {
        // The base comes first, since the question and the EDAD field below are created inside the
        // study it prepares.
        EntornoEdicion::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        NuevaPregunta(1, QStringLiteral("Q1"));
        nEdad = Campo("EDAD", tvNumMet);
    }
    void TearDown() override
    {
        // The dialog goes first, while the study and the fields it refers to still exist.
        dlg.reset();
        // Tests register lambdas that capture their own locals by reference. Those locals are gone
        // by now, so the entries are cleared before another test could call them.
        for (const char* s : {"TformCodVar", "TFormRefTabVar", "TformSalVar"}) RegistrarDialogo(QLatin1String(s), nullptr);
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    // Creates a field in question 1 and returns its index. Codes get consecutive values from 1, so
    // {"a", "b"} becomes a=1 and b=2; the conditions in the tests, such as SEXO=1, rely on that
    // numbering.
    int Campo(const char* s, TTipoVar t, QStringList codigos = {})
    {
        const int n = NuevaVariable(QLatin1String(s), t, true);
        AnyadeVariablePreg(1, 1, n);
        for (int i = 0; i < codigos.size(); ++i) NuevoCodigo(n, codigos[i], QString::number(i + 1));
        DameVariable(n)->nNumVar = n;
        return n;
    }
    // Looks the field up again on each call. Keep no reference from here across a type change in
    // the dialog, because that swaps the object behind the index.
    TVariableQue& V(int n) { return *DameVariable(n); }
    // The opening contract of the main window: backup, then the field shown.
    TFormPropsVar& Abrir(int n, bool fMostrar = false)
    {
        // Assigning the new dialog destroys the previous one, so a reference returned by an
        // earlier call dangles from here on. Tests that open twice bind a new reference.
        dlg = std::make_unique<TFormPropsVar>();
        // The backup is created with the field's own type and filled before MostrarVar, so it
        // holds the state from before the dialog touches anything; cancelling restores from it.
        dlg->VDes = std::make_unique<TVariableQue>(QStringLiteral("%copia%"), V(n).Tipo);
        TFormPropsVar::Crearcopiavar(&V(n), dlg->VDes.get());
        dlg->MostrarVar(&V(n));
        // Without fMostrar the dialog is filled but not on screen, which is enough for checks and
        // stores. open() returns at once, unlike exec(), and the event pass lets the pending show
        // work finish before the test goes on.
        if (fMostrar) {
            dlg->open();
            QApplication::processEvents();
        }
        return *dlg;
    }
    void ElegirMetodo(const char* sCaption)
    {
        // A caption that is not offered gives indexOf -1, which clears the combo instead of
        // failing here. The test would then fail later, on the stored method.
        dlg->ComboMetodo->setCurrentIndex(dlg->slMetodos.indexOf(QString::fromUtf8(sCaption)));
    }
    // Collects the texts of the recorded messages in order, so tests can compare the exact
    // sequence or print it when an accept is refused.
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    std::unique_ptr<TFormPropsVar> dlg;
    int nEdad = -1;
};

// Marked buttons whose caption, centred where the button draws it, does not
// fit or runs over the mark; one line each.
QStringList MarcasQueTapan(const QWidget* dlg)
{
    QStringList l;
    for (const TPngBitBtn* b : dlg->findChildren<TPngBitBtn*>()) {
        // Tag 1 is the state of a button whose content exists, and it is the state that draws the
        // mark; hidden buttons draw nothing that could overlap.
        if (!b->isVisibleTo(dlg) || b->Tag() != 1) continue;
        const QRect r = b->RectTexto(), rImg = b->RectImagen();
        const int nTexto = b->fontMetrics().horizontalAdvance(ajuste_detalle::SinAtajos(b->text(), true));
        // Start of the centred caption. With a text area from 20, 60 wide, and a caption of 40, it
        // starts at 20 + (60 - 40) / 2 = 30. QRect::right() is the last column inside the mark, so
        // a mark ending at 29 passes and one ending at 30 is reported.
        const int nIzquierda = r.left() + (r.width() - nTexto) / 2;
        if (nTexto > r.width() || nIzquierda <= rImg.right())
            l << QStringLiteral("%1: caption %2 from %3 in %4, mark up to %5")
                     .arg(b->objectName()).arg(nTexto).arg(nIzquierda).arg(r.width()).arg(rImg.right());
    }
    return l;
}

}   // namespace

// Each row opens a fresh dialog, changes one control and runs the check, so the message can come
// from that change alone.
TEST_F(PropsVar, CadaComprobacionFallaSola)
{
    // The rows with 1,5 need the comma as decimal separator. There the numeric field EDAD accepts
    // decimals, while the coded field CAT and the ordinal ORD refuse them.
    TFormatoTemporal formato(QLatin1Char(','));
    // Allowed values may also name a table column. TAB.CAMPO must match this lower-case table, so
    // the lookup ignores case, while tab.otro names a column the table does not have.
    auto tabla = std::make_unique<TTablaXML>();
    tabla->sNombre = QStringLiteral("tab");
    tabla->slCampos = {QStringLiteral("campo")};
    Est().ListTablasXML.Add(std::move(tabla));
    const int nCat = Campo("CAT", tvCatNom, {"a", "b"});
    const int nFec = Campo("FEC", tvFec);
    const int nOrd = Campo("ORD", tvNumOrd);
    // Rows point at the index variables instead of copying them, so the loop can tell from the
    // address which field, and so which type, a row belongs to. The value rows cover lists and
    // ranges (1_5;9), a negative start, 3000000000, which exceeds a signed 32-bit integer, and a
    // number of 16 digits.
    struct {
        const int* pVar;
        std::function<void(TFormPropsVar&)> preparar;
        const char* sMensaje;   // nullptr: the checks pass
    } casos[] = {
        {&nCat, [](TFormPropsVar& f) { f.EdtNombre->setText(QStringLiteral("1abc")); }, "1ABC: El nombre de la variable es incorrecto"},
        {&nCat, [](TFormPropsVar& f) { f.ComboColumnas->setCurrentIndex(2); },
         "No se han definido las posiciones para el tipo de visualización \"óptimo\""},
        {&nCat, [](TFormPropsVar& f) { f.EdtValIntro->setText(QStringLiteral("x")); }, "Valor de Intro incorrecto"},
        {&nFec, [](TFormPropsVar& f) { f.EdtValIntro->setText(QStringLiteral("date")); }, nullptr},
        {&nCat, [](TFormPropsVar& f) { f.EdtValores->setText(QStringLiteral("1_5;9")); }, nullptr},
        {&nCat, [](TFormPropsVar& f) { f.EdtValores->setText(QStringLiteral("1,5")); }, "Error en valores permitidos"},
        {&nCat, [](TFormPropsVar& f) { f.EdtValores->setText(QStringLiteral("-1_5")); }, "Error en valores permitidos"},
        {&nCat, [](TFormPropsVar& f) { f.EdtValores->setText(QStringLiteral("1_3000000000")); }, "Error en valores permitidos"},
        {&nCat, [](TFormPropsVar& f) { f.EdtValores->setText(QStringLiteral("TAB.CAMPO")); }, nullptr},
        {&nCat, [](TFormPropsVar& f) { f.EdtValores->setText(QStringLiteral("tab.otro")); }, "Error en valores permitidos"},
        {&nEdad, [](TFormPropsVar& f) { f.EdtValores->setText(QStringLiteral("1234567890123456")); }, "Error en valores permitidos"},
        {&nEdad, [](TFormPropsVar& f) { f.EdtValores->setText(QStringLiteral("1,5_2,5")); }, nullptr},
        {&nOrd, [](TFormPropsVar& f) { f.EdtValores->setText(QStringLiteral("1,5")); }, "Error en valores permitidos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sMensaje ? c.sMensaje : "passes");
        TFormPropsVar& f = Abrir(*c.pVar);
        c.preparar(f);
        QString sMensaje;
        // A row without a message must pass, and then the text has to stay empty too; a row with
        // one must fail with exactly that text.
        EXPECT_EQ(f.ComprobarDatos(sMensaje), c.sMensaje == nullptr);
        EXPECT_EQ(sMensaje, QString::fromUtf8(c.sMensaje ? c.sMensaje : ""));
        // Checking must not alter the field, so its type is still the one it was created with.
        EXPECT_EQ(V(*c.pVar).Tipo, TTipoVar(c.pVar == &nCat ? tvCatNom : c.pVar == &nFec ? tvFec : c.pVar == &nOrd ? tvNumOrd : tvNumMet));
    }
    // The unknown field of a known table was named by its own warning first.
    EXPECT_TRUE(Textos().join(u'|').contains(QStringLiteral("No encontrado")));
}

// A slider needs a closed range to be stored. An empty value, a single 10 and a range from -99999
// are refused with their own warnings, while 0_10 goes through.
TEST_F(PropsVar, RangoDelSliderYTamano)
{
    const int nOrd = Campo("ORD", tvNumOrd);
    struct {
        const int* pVar;
        const char* sValores;
        QStringList avisos;   // what GuardarVar shows; empty: stored
    } casos[] = {
        {&nEdad, "", {"El rango especificado no es válido\nDebe especificar un rango con decimales para este tipo de método",
                      "Existen algunos datos incorrectos"}},
        {&nOrd, "", {"El rango especificado no es válido", "Existen algunos datos incorrectos"}},
        {&nEdad, "10", {"El rango especificado no es válido", "Existen algunos datos incorrectos"}},
        {&nEdad, "-99999_10", {"Debe especificar un rango con decimales para este tipo de método",
                               "Existen algunos datos incorrectos"}},
        {&nEdad, "0_10", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sValores);
        TFormPropsVar& f = Abrir(*c.pVar);
        ElegirMetodo("Slider");
        f.EdtValores->setText(QString::fromUtf8(c.sValores));
        // Opening and choosing the method may leave messages, and the comparison below is with the
        // complete list, so recording starts again just before the store.
        mensajes.mensajes.clear();
        EXPECT_EQ(f.GuardarVar(), c.avisos.isEmpty());
        EXPECT_EQ(Textos(), c.avisos);
        if (c.avisos.isEmpty()) {
            // Slider is stored as method 16, the number that the navigation test also sets by
            // hand.
            EXPECT_EQ(V(*c.pVar).Metodo, 16);
        }
    }
    // Integer length 3 with 2 decimals holds a recording size of 7, not 8.
    for (int nTam : {8, 7}) {
        TFormPropsVar& f = Abrir(nEdad);
        f.EdtLon1->setValue(3);
        f.EdtLon2->setValue(2);
        // Set after both lengths, because changing a length box recalculates this one and would
        // overwrite the value under test.
        f.EdtTamCamGra->setValue(nTam);
        QString sMensaje;
        EXPECT_EQ(f.ComprobarDatos(sMensaje), nTam == 7);
        EXPECT_EQ(sMensaje, nTam == 7 ? QString()
                                      : QStringLiteral("El tamaño del campo de grabación nunca puede ser superior a la longitud del campo"));
    }
    // The length boxes drive the recording size.
    TFormPropsVar& f = Abrir(nEdad);
    // 6 integer places plus 2 decimals plus 1 give the 9 expected below.
    f.EdtLon1->setValue(6);
    f.EdtLon2->setValue(2);
    EXPECT_EQ(f.EdtTamCamGra->value(), 9);
}

// Opening and accepting a field without edits must write back exactly what was there. The study is
// saved before and after, and the two files are compared byte by byte, so a control that loads or
// stores a value differently shows up as a difference.
TEST_F(PropsVar, AceptarSinCambiosDejaElEstudioIgual)
{
    const int nCat = Campo("CAT", tvCatNom, {"uno", "dos"});
    V(nCat).Metodo = 1;
    V(nCat).SubMetodo = 1;
    V(nCat).fBotones = true;
    V(nCat).GuardaTexExt(1, QStringLiteral("extra"));
    NuevoSalto(nCat, QStringLiteral("EDAD"), QStringLiteral("CAT=1"), QString(), QStringLiteral("var"), -1, false);
    const int nAlf = Campo("ALF", tvAlf);
    // Sizes as the dialog computes them, as in a study saved after editing.
    for (int n = 0; n < NumVariables(); ++n) {
        V(n).nNumVar = n;
        int l1 = V(n).nLon1, l2 = V(n).nLon2;
        // The lengths go in as local copies and are written back, so a correction the calculation
        // makes to them reaches the field. Without this step the first accept could change the
        // sizes and the files would differ for that reason alone.
        V(n).nTamCamGra = CalculaTamCamGra(n, l1, l2, nullptr);
        V(n).nLon1 = l1;
        V(n).nLon2 = l2;
    }
    const QString a = carpeta.Archivo(QStringLiteral("a.KRM")), b = carpeta.Archivo(QStringLiteral("b.KRM"));
    ASSERT_TRUE(Est().Guardar(a));
    for (int n : {nCat, nAlf, nEdad}) {
        TFormPropsVar& f = Abrir(n, true);
        f.btnAceptarClick();
        EXPECT_EQ(f.result(), QDialog::Accepted) << Textos().join(u'|').toStdString();
    }
    ASSERT_TRUE(Est().Guardar(b));
    QFile fa(a), fb(b);
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    // Each save writes a fresh version guid.
    auto sinGuid = [](QByteArray d) {
        // Latin-1 maps each byte to one character and back, so the expression can run on the file
        // without altering other bytes. The pattern stops at the next quote and removes just that
        // entry.
        return QString::fromLatin1(d).replace(QRegularExpression(QStringLiteral("\"guid\":\"[^\"]*\"")), QString()).toLatin1();
    };
    const QByteArray da = sinGuid(fa.readAll()), db = sinGuid(fb.readAll());
    // Ends at the first differing byte, or at the end of the shorter file when one is a prefix of
    // the other; that is why the sizes are compared as well.
    qsizetype i = 0;
    while (i < da.size() && i < db.size() && da[i] == db[i]) ++i;
    EXPECT_EQ(da.size(), db.size());
    // On failure prints up to 240 bytes of each file, starting 120 before the difference, or at
    // the start of the file when it lies nearer than that.
    EXPECT_EQ(i, da.size()) << da.mid(std::max<qsizetype>(0, i - 120), 240).toStdString() << "\n---\n"
                            << db.mid(std::max<qsizetype>(0, i - 120), 240).toStdString();
}

TEST_F(PropsVar, CancelarDejaElEstudioIgual)
{
    // Texts of the editing language stored before those of another one.
    const int nAlf = Campo("ALF", tvAlf);
    V(nAlf).GuardaTexExt(1, QStringLiteral("extra"));
    V(nAlf).GuardaTexExt(2, QStringLiteral("extra en"));
    V(nAlf).GuardaPHolder(1, QStringLiteral("ph"));
    V(nAlf).GuardaPHolder(2, QStringLiteral("ph en"));
    const QString a = carpeta.Archivo(QStringLiteral("a.KRM")), b = carpeta.Archivo(QStringLiteral("b.KRM"));
    ASSERT_TRUE(Est().Guardar(a));
    // Shown and rejected without edits. Restoring from the backup must bring back the texts of
    // both languages in their stored order, or the saved files would differ.
    Abrir(nAlf, true).reject();
    EXPECT_EQ(V(nAlf).RetornaTexExt(1), QStringLiteral("extra"));
    ASSERT_TRUE(Est().Guardar(b));
    // Two files that could not be read would give equal empty texts, so the comparison means
    // something only after this check.
    EXPECT_FALSE(TextoSinGuid(a).isEmpty());
    EXPECT_EQ(TextoSinGuid(a), TextoSinGuid(b));
}

// Sets controls across the dialog in one go, accepts, and checks each against the field member it
// is stored in.
TEST_F(PropsVar, GuardarEscribeLosControles)
{
    const int nAlf = Campo("ALF", tvAlf, {"x", "y"});
    TFormPropsVar& f = Abrir(nAlf, true);
    f.EdtNombre->setText(QStringLiteral("nuevo"));
    f.EdtTextoExtra->setText(QStringLiteral("más"));
    f.RadioAleatorio->setChecked(true);
    f.EdtValIntro->setText(QStringLiteral("a"));
    f.ChkImprescindible->setChecked(false);
    ElegirMetodo("Botones");
    f.ComboVisualizacion->setCurrentIndex(nLayoutHorizontal);
    // click() emits clicked as well as toggled, while setChecked() emits toggled alone, so this
    // also runs a handler tied to the user's click.
    f.ChkTextoExtra->click();
    f.ChkTarjeta->setChecked(true);
    f.ComboColumnas->setCurrentIndex(1);
    f.EdtNumDiv->clear();
    f.ComboPosTexto->setCurrentIndex(2);
    f.ChkNumerar->setChecked(true);
    f.ComboNumerar->setCurrentIndex(1);
    f.ChkOculta->setChecked(true);
    f.sCondOculta = QStringLiteral("EDAD=1");   // not stored: always hidden
    f.sCondHabil = QStringLiteral("EDAD>2");
    // The field counts as conditionally enabled when the box is off and a condition is present;
    // the condition text is then stored in the field's Habil object.
    f.ChkHabil->setChecked(false);
    f.btnAceptarClick();
    ASSERT_EQ(f.result(), QDialog::Accepted) << Textos().join(u'|').toStdString();
    const TVariableQue& v = V(nAlf);
    // The name typed in lower case is stored in capitals, and the lookup below must find the same
    // index under the new name.
    EXPECT_EQ(v.sNomVar, QStringLiteral("NUEVO"));
    EXPECT_EQ(BuscaVariable(QStringLiteral("NUEVO")), nAlf);
    EXPECT_EQ(v.RetornaTexExt(1), QString::fromUtf8("más"));
    EXPECT_EQ(v.Orden, 2);
    EXPECT_FALSE(v.fNecesarea);
    EXPECT_EQ(v.Metodo, 1);
    EXPECT_EQ(v.SubMetodo, 3);
    EXPECT_TRUE(v.fBotones);
    EXPECT_TRUE(v.fTarjeta);
    // The test enters no card width; 80 is what the field holds once the card option is on.
    EXPECT_EQ(v.nTarjetaX, 80);
    EXPECT_EQ(v.nNumdiv, -1);   // "Definido" with an empty box
    EXPECT_EQ(v.nPosicionTextoCod, 2);
    EXPECT_TRUE(v.fNumerar);
    EXPECT_EQ(v.nOrdenNumerar, 1);
    EXPECT_TRUE(v.fOculta);
    EXPECT_FALSE(v.Oculta);
    // ASSERT stops the test here when the object is absent, since the next lines dereference it.
    ASSERT_TRUE(v.Habil);
    EXPECT_EQ(v.Habil->sCondicion, QStringLiteral("EDAD>2"));
    // EDAD exists, so this condition compiles and its compiled form is stored beside the text.
    EXPECT_FALSE(v.Habil->sCodComp.isEmpty());
    EXPECT_TRUE(v.ilplaceholder.IsEmpty());   // no text box: no placeholder
}

TEST_F(PropsVar, CondicionQueNoCompilaSeGuardaComoTextoSinAviso)
{
    TFormPropsVar& f = Abrir(nEdad, true);
    // No field has this name, so compilation fails. The text must be kept with an empty compiled
    // form, and the user must see no message.
    f.sCondOculta = QStringLiteral("NOEXISTE=1");
    f.btnAceptarClick();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    ASSERT_TRUE(V(nEdad).Oculta);
    EXPECT_EQ(V(nEdad).Oculta->sCondicion, QStringLiteral("NOEXISTE=1"));
    EXPECT_TRUE(V(nEdad).Oculta->sCodComp.isEmpty());
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(u'|').toStdString();
    // The enable condition the same way; a macro placeholder is kept as well.
    TFormPropsVar& g = Abrir(nEdad, true);
    g.sCondOculta = QStringLiteral("__EDAD__");
    g.ChkHabil->setChecked(false);
    g.sCondHabil = QStringLiteral("EDAD >");
    g.btnAceptarClick();
    ASSERT_EQ(g.result(), QDialog::Accepted);
    EXPECT_EQ(V(nEdad).Oculta->sCondicion, QStringLiteral("__EDAD__"));
    ASSERT_TRUE(V(nEdad).Habil);
    EXPECT_EQ(V(nEdad).Habil->sCondicion, QStringLiteral("EDAD >"));
    EXPECT_TRUE(V(nEdad).Habil->mst.isEmpty());
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(u'|').toStdString();
}

// With the setting on, accepting creates a system filter from the conditions of the codes. The
// test follows it from absent to created, repeated without duplicates, and removed.
TEST_F(PropsVar, FiltroPorCondicionesEnCodigos)
{
    const int nCat = Campo("CAT", tvCatNom);
    NuevoCodigo(nCat, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("EDAD=1"));
    NuevoCodigo(nCat, QStringLiteral("b"), QStringLiteral("2"), QStringLiteral("EDAD=2"));
    // Picks the generated filters by system flag and description together, so a user's own filter
    // would not be counted.
    auto filtros = [&] {
        QStringList l;
        for (const auto& x : V(nCat).Filtros)
            if (x->fSistema && x->sDescrip == QString::fromUtf8("Filtro por condiciones en códigos")) l << x->sCondicion;
        return l;
    };
    auto aceptar = [&] {
        TFormPropsVar& f = Abrir(nCat, true);
        f.btnAceptarClick();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    };
    aceptar();
    EXPECT_TRUE(filtros().isEmpty());   // setting off
    gEnlacesApp.ChkFilCod = [] { return 1; };
    aceptar();
    // The second accept must replace the generated filter. If it added another, the list below
    // would hold two entries instead of one.
    aceptar();
    // The filter holds when no code is available: with EDAD=3 both parts are false and the
    // negation is true, with EDAD=1 it is false.
    EXPECT_EQ(filtros(), QStringList{QStringLiteral("NO ((EDAD=1) O (EDAD=2))")});
    EXPECT_EQ(V(nCat).Filtros.Last()->sNomVar, QStringLiteral("?"));
    // A code without a condition is available whatever EDAD holds, so the combined filter no
    // longer has a purpose and must go.
    NuevoCodigo(nCat, QStringLiteral("c"), QStringLiteral("3"));
    aceptar();
    EXPECT_TRUE(filtros().isEmpty());
    EXPECT_EQ(V(nCat).Filtros.Count(), 0);
}

// A quota field may be reordered and its labels renamed, but its code values must stay, because
// the quota conditions refer to them. Renamed labels have to reach the quota descriptions.
TEST_F(PropsVar, CuotasRechazoYEtiquetas)
{
    const int nSexo = Campo("SEXO", tvCatNom, {"Hombre", "Mujer"});
    // Quota numbers count from 0 here and the label counts from 1, so this shows as Variable cuota
    // 1.
    V(nSexo).nCuotas = 0;
    auto cuota = [&](const char* sCond, const char* sDes) {
        auto c = std::make_unique<TCuotas>();
        c->sCondicion = QString::fromUtf8(sCond);
        c->sDescrip = QString::fromUtf8(sDes);
        Est().ListaCuotas.Add(std::move(c));
    };
    cuota("SEXO=1", "SEXO=\"Hombre\"");
    // A near miss: SEXO=10 starts with the same characters as SEXO=1, and XSEXO below ends with
    // the field's name. Neither may be renamed.
    cuota("SEXO=10", "SEXO=\"Hombre\"");
    cuota("XSEXO=1", "XSEXO=\"Hombre\"");
    cuota("SEXO=1 Y EDAD=2", "sexo=\"Hombre\" Y EDAD=\"x\"");
    {
        TFormPropsVar& f = Abrir(nSexo, true);
        EXPECT_EQ(f.LabCuota->text(), QStringLiteral("Variable cuota 1"));
        EXPECT_TRUE(f.LabCuota->isVisibleTo(&f));
        // Changed after the backup was taken, so the backup still has value 1 where the field now
        // has 3, and the accept is refused.
        V(nSexo).Codigos->GetItems(0)->DefCod = QStringLiteral("3");
        f.btnAceptarClick();
        EXPECT_NE(f.result(), QDialog::Accepted);
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("SEXO"));
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(QStringLiteral("La variable es de cuotas")));
        // Cancelling puts value 1 back, which the second half of the test needs in order to be
        // accepted.
        f.reject();
    }
    V(nSexo).Codigos->Exchange(0, 1);   // reordered, same values: accepted
    TFormPropsVar& f = Abrir(nSexo, true);
    // After the exchange, position 1 holds Hombre, still with value 1. The new label must
    // therefore follow the value and not the position.
    V(nSexo).Codigos->GetItems(1)->GuardaCodigo(1, QString::fromUtf8("Varón"));
    f.btnAceptarClick();
    ASSERT_EQ(f.result(), QDialog::Accepted) << Textos().join(u'|').toStdString();
    QStringList sl;
    for (const auto& c : Est().ListaCuotas) sl << c->sDescrip;
    // Two descriptions change, those whose conditions contain SEXO=1 as a whole term. The one
    // written with sexo in lower case is matched too and comes back as SEXO.
    EXPECT_EQ(sl, (QStringList{QString::fromUtf8("SEXO=\"Varón\""), QStringLiteral("SEXO=\"Hombre\""),
                               QStringLiteral("XSEXO=\"Hombre\""), QString::fromUtf8("SEXO=\"Varón\" Y EDAD=\"x\"")}));
    EXPECT_EQ(Est().ListaCuotas[0]->sCondicion, QStringLiteral("SEXO=1"));
}

// Changing the size of a field that tables name as their distribution must carry over to the cells
// of those tables.
TEST_F(PropsVar, TamanoEnLasCeldasDeReparto)
{
    const int nDist = Campo("DIST", tvNumMet);
    for (int nSub : {1, 2}) {
        SCOPED_TRACE(nSub);
        auto t = std::make_unique<TTablaitems>();
        t->sNomTabla = nSub == 1 ? QStringLiteral("T") : QStringLiteral("U");
        for (int s = 0; s < nSub; ++s) {
            auto st = std::make_unique<TSubTablaitems>();
            st->sNombre = QStringLiteral("S%1").arg(s);
            // The first sub-table is a distribution and a second one is normal, although both name
            // DIST. Table U therefore has cells that must follow and cells that must not.
            st->Tipotabla = s == 0 ? nTablaReparto : nTablaNormal;
            st->sReparto = QStringLiteral("DIST");
            t->ilSubtablas.Add(std::move(st));
        }
        for (int r = 0; r < 2; ++r) t->ilTextos.Add(std::make_unique<TTXTTITextos>());
        Est().ListTablasItems.Add(std::move(t));
    }
    // Cell names carry the row number from 1. A table with one sub-table uses T_1, while one with
    // several puts the sub-table name between, as in U_S0_1.
    const int nT1 = Campo("T_1", tvNumMet), nT2 = Campo("T_2", tvNumMet);
    const int nU1 = Campo("U_S0_1", tvNumMet), nU2 = Campo("U_S1_2", tvNumMet);
    TFormPropsVar& f = Abrir(nDist, true);
    f.EdtLon1->setValue(6);
    f.EdtLon2->setValue(3);
    f.btnAceptarClick();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    for (int n : {nT1, nT2, nU1}) {
        // Compared with what DIST itself ended up with rather than with the 6 typed, since the
        // point is that the cells agree with it.
        EXPECT_EQ(V(n).nLon1, V(nDist).nLon1) << V(n).sNomVar.toStdString();
        EXPECT_EQ(V(n).nLon2, 3);
        EXPECT_EQ(V(n).nTamCamGra, V(nDist).nTamCamGra);
    }
    EXPECT_NE(V(nU2).nLon2, 3);   // a sub-table that is not a distribution
}

// A linked field shares the code list of another field instead of owning one. Cancelling must drop
// or restore the link without deleting or changing the owner's list.
TEST_F(PropsVar, CancelarConCodigosEnlazados)
{
    const int nA = Campo("A", tvCatNom, {"a1", "a2"});
    NuevoGrupoCodigos(nA, QString(), 1, 0, 0, QStringLiteral("g"));
    const int nB = Campo("B", tvCatNom);
    V(nB).EnlazaCodigos(V(nA));
    const int nC = Campo("C", tvCatNom, {"c1", "c2", "c3"});
    // Addresses are kept as well as counts, so a list rebuilt with equal contents would still be
    // noticed.
    const TListaPropia<TCodigoQue>* pA = V(nA).Codigos;
    const TCodigoQue* pA1 = pA->GetItems(0);
    auto intacto = [&] {
        EXPECT_EQ(V(nA).Codigos, pA);
        // In a lambda ASSERT leaves the lambda and not the test; here it prevents reading the
        // first code of a list that has become too short.
        ASSERT_EQ(pA->Count(), 2);
        EXPECT_EQ(pA->GetItems(0), pA1);
        EXPECT_EQ(V(nA).GrupCod.Count(), 1);
    };
    // Shown and cancelled.
    Abrir(nB, true).reject();
    intacto();
    EXPECT_EQ(V(nB).Codigos, pA);
    EXPECT_EQ(V(nB).sVarEnlaceCod, QStringLiteral("A"));
    // Navigated from the linked field to one with codes of its own.
    {
        TFormPropsVar& f = Abrir(nB, true);
        ASSERT_TRUE(f.Navegar(TFormPropsVar::navSiguiente));
        EXPECT_EQ(f.nVar, nC);
        // Navigating took a new backup, of C. Deleting one of its codes and cancelling must bring
        // back C's three codes and leave the list shared by A and B alone.
        V(nC).Codigos->Delete(0);
        f.reject();
        intacto();
        EXPECT_EQ(V(nC).Codigos->Count(), 3);
        EXPECT_EQ(V(nB).Codigos, pA);
    }
    // Linked in the code editor, then cancelled.
    RegistrarDialogo(QStringLiteral("TformCodVar"), [&](QWidget*, QVariantMap& p) {
        TVariableQue& v = V(p.value(QStringLiteral("ilVar")).toList().value(0).toInt());
        v.EnlazaCodigos(V(nA));
        p.insert(QStringLiteral("fAcep"), true);
        return int(QDialog::Accepted);
    });
    TFormPropsVar& f = Abrir(nC, true);
    f.btnCodigos->click();
    EXPECT_EQ(V(nC).Codigos, pA);
    EXPECT_EQ(f.btnCodigos->Tag(), 1);
    // C now points to A's list. The restore has to detach it first and then refill a list of its
    // own, or A would receive C's codes.
    f.reject();
    intacto();
    EXPECT_NE(V(nC).Codigos, pA);
    EXPECT_TRUE(V(nC).sVarEnlaceCod.isEmpty());
    ASSERT_EQ(V(nC).Codigos->Count(), 3);
    EXPECT_EQ(V(nC).Codigos->GetItems(2)->RetornaCodigo(1), QStringLiteral("c3"));
}

TEST_F(PropsVar, CancelarDevuelveTipoYValores)
{
    const int nCat = Campo("CAT", tvCatNom, {"a", "b"});
    V(nCat).nLon1 = 1;
    TFormPropsVar& f = Abrir(nCat, true);
    // Combo entries start at 0 and type values at 1, hence the minus one.
    f.ComboTipo->setCurrentIndex(tvAlf - 1);   // replaces the field object
    EXPECT_EQ(V(nCat).Tipo, tvAlf);
    // The dialog must follow the new object; V() looks it up again by index, so both sides have to
    // give the same address.
    EXPECT_EQ(f.Variable(), &V(nCat));
    EXPECT_EQ(f.EdtLon1->maximum(), 65000);
    // Damage done after the type change. Cancelling has to undo all of it, the type, the two codes
    // and the values, from the backup of the original type.
    V(nCat).Codigos->Delete(0);
    V(nCat).sValores = QStringLiteral("x");
    f.reject();
    EXPECT_EQ(V(nCat).Tipo, tvCatNom);
    EXPECT_EQ(V(nCat).Codigos->Count(), 2);
    EXPECT_TRUE(V(nCat).sValores.isEmpty());
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

TEST_F(PropsVar, CopiaNoTocaLaMarcaDeModificado)
{
    const int nCat = Campo("CAT", tvCatNom);
    NuevoCodigo(nCat, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("EDAD=1"));
    NuevoSalto(nCat, QStringLiteral("EDAD"), QStringLiteral("CAT=1"), QString(), QStringLiteral("var"), -1, true);
    NuevoFiltro(nCat, QStringLiteral("?"), QStringLiteral("CAT=1"), QStringLiteral("f"), QStringLiteral("var"), -1);
    PonSistemaFiltro(nCat, 0, QStringLiteral("var"), true);
    NuevoControl(nCat, QStringLiteral("CAT=1"), nAccionNoAdmitir, QStringLiteral("no"), false);
    V(nCat).Controles[0]->fSistema = true;
    for (bool fMod : {false, true}) {
        // Both states are tried: from false, copying must not set the mark; from true, it must not
        // clear it.
        Est().fModificado = fMod;
        TVariableQue copia(QStringLiteral("%copia%"), tvCatNom);
        TFormPropsVar::Crearcopiavar(&V(nCat), &copia);
        EXPECT_EQ(Est().fModificado, fMod);
        ASSERT_EQ(copia.Codigos->Count(), 1);
        // The copy holds the compiled condition as well as its text, so restoring from it needs no
        // new compilation.
        EXPECT_FALSE(copia.Codigos->GetItems(0)->sCodComp.isEmpty());
        ASSERT_EQ(copia.Saltos.Count(), 1);
        // Generated logic keeps its system flag in the copy.
        EXPECT_TRUE(copia.Saltos[0]->fSistema);
        ASSERT_EQ(copia.Filtros.Count(), 1);
        EXPECT_TRUE(copia.Filtros[0]->fSistema);
        ASSERT_EQ(copia.Controles.Count(), 1);
        EXPECT_TRUE(copia.Controles[0]->fSistema);
        EXPECT_EQ(copia.Controles[0]->Accion, nAccionNoAdmitir);
    }
}

// Builds a row of fields in which P1, S16 and ULTIMA can be visited and the ones between cannot,
// each for a reason of its own: a table cell, either half of a semi-open pair, method 5, or the
// name SIND_X.
TEST_F(PropsVar, NavegacionSaltaLosCamposQueNoCalifican)
{
    const int nP1 = Campo("P1", tvCatNom);
    Campo("T_1", tvCatNom);
    // New fields are appended, so the last index is the one just created.
    V(NumVariables() - 1).nCuadro = 0;
    Campo("SEMI", tvCatNom);
    V(NumVariables() - 1).sVarAbiertas = QStringLiteral("ABI");
    Campo("ABI", tvAlf);
    V(NumVariables() - 1).sVarSemiabierta = QStringLiteral("SEMI");
    Campo("W5", tvCatNom);
    V(NumVariables() - 1).Metodo = 5;
    Campo("SIND_X", tvCatNom);
    const int nS16 = Campo("S16", tvNumMet);
    V(nS16).Metodo = 16;
    // Leaving a field stores it, and a slider without a range is refused. Without these values the
    // steps away from S16 would fail.
    V(nS16).sValores = QStringLiteral("0_10");
    const int nUlt = Campo("ULTIMA", tvCatNom);
    // Start field, direction, field expected afterwards, and whether the call reports a move.
    // Asking for the first or last field while already on it reports false.
    struct {
        int nDesde;
        TFormPropsVar::TDireccion d;
        int nHasta;
        bool fMueve;
    } casos[] = {
        {nP1, TFormPropsVar::navSiguiente, nS16, true},  {nS16, TFormPropsVar::navAnterior, nP1, true},
        {nS16, TFormPropsVar::navSiguiente, nUlt, true}, {nUlt, TFormPropsVar::navSiguiente, nUlt, false},
        {nUlt, TFormPropsVar::navUltimo, nUlt, false},   {nP1, TFormPropsVar::navUltimo, nUlt, true},
        {nP1, TFormPropsVar::navPrimero, 0, true},       {0, TFormPropsVar::navPrimero, 0, false},
        {0, TFormPropsVar::navAnterior, 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(c.nDesde).arg(c.nHasta).toStdString());
        TFormPropsVar& f = Abrir(c.nDesde);
        EXPECT_EQ(f.Navegar(c.d), c.fMueve) << Textos().join(u'|').toStdString();
        EXPECT_EQ(f.nVar, c.nHasta);
        EXPECT_EQ(f.EdtNombre->text(), V(c.nHasta).sNomVar);
        // The backup must move along with the field; otherwise a later cancel would write the
        // previous field's contents into this one.
        EXPECT_EQ(f.VDes->sNomVar, V(c.nHasta).sNomVar);
    }
    // ESTUDIO is a system field: shown locked.
    TFormPropsVar& g = Abrir(0);
    EXPECT_TRUE(g.fVarFija);
    EXPECT_FALSE(g.EdtNombre->isEnabled());
    EXPECT_FALSE(g.btnSaltos->isEnabled());
    EXPECT_FALSE(g.PanelVisualizacion->isEnabled());
    EXPECT_TRUE(g.btnAyudaVar->isEnabled());
    EXPECT_TRUE(g.btnRotacion->isEnabled());
    // A store that fails stays on the field.
    TFormPropsVar& f = Abrir(nP1);
    f.EdtValIntro->setText(QStringLiteral("x"));
    EXPECT_FALSE(f.Navegar(TFormPropsVar::navSiguiente));
    EXPECT_EQ(f.nVar, nP1);
    EXPECT_EQ(Textos().value(0), QStringLiteral("Valor de Intro incorrecto"));
    // Alt+Right steps while its button shows.
    f.EdtValIntro->clear();
    QTest::keyClick(&f, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(f.nVar, nS16);
    // From here Alt+Left is ignored and the dialog stays on S16, while Alt+Home still goes to
    // field 0.
    f.NoCambiar();
    QTest::keyClick(&f, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(f.nVar, nS16);
    QTest::keyClick(&f, Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(f.nVar, 0);
}

// A second key set before opening sends the user straight to a sub-editor. With D the dialog
// closes as accepted once the editor does; with E it stays open.
TEST_F(PropsVar, AperturaDirectaDeUnSubeditor)
{
    const int nCat = Campo("CAT", tvCatNom);
    int nAbierto = 0;
    auto editor = [&](QWidget*, QVariantMap& p) {
        ++nAbierto;
        const int n = p.value(QStringLiteral("ilVar")).toList().value(0).toInt();
        // Adds a code on the first call only, so the second opening finds the list already filled
        // and leaves it as it is.
        if (V(n).Codigos->Count() == 0) NuevoCodigo(n, QStringLiteral("a"), QStringLiteral("1"));
        p.insert(QStringLiteral("fAcep"), true);
        return int(QDialog::Accepted);
    };
    RegistrarDialogo(QStringLiteral("TformCodVar"), editor);
    RegistrarDialogo(QStringLiteral("TFormRefTabVar"), editor);
    {
        TFormPropsVar& f = Abrir(nCat);
        f.sSegundatecla = QStringLiteral("D");
        f.open();
        // The sub-editor starts from the event loop after open() has returned, so the test polls
        // for up to two seconds instead of checking at once.
        QTRY_VERIFY_WITH_TIMEOUT(!f.isVisible(), 2000);
        EXPECT_EQ(nAbierto, 1);
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    // The first codes offer the code captions at once, keeping the choice.
    EXPECT_EQ(dlg->slMetodos.size(), 6);
    EXPECT_EQ(dlg->CaptionElegido(), QStringLiteral("Cuadro de texto"));
    EXPECT_EQ(dlg->btnCodigos->Tag(), 1);
    TFormPropsVar& f = Abrir(nCat);
    f.sSegundatecla = QStringLiteral("E");
    f.open();
    // Gives the event loop time to start the editor, and also to close the dialog if it wrongly
    // did so.
    QTest::qWait(50);
    EXPECT_EQ(nAbierto, 2);
    EXPECT_TRUE(f.isVisible());
    // An editor nobody registered shows the pending message.
    QString sPendiente;
    gEnlacesApp.ComandoPendiente = [&](const QString& s) { sPendiente = s; };
    f.btnSaltos->click();
    EXPECT_EQ(sPendiente, QStringLiteral("Saltos"));
    EXPECT_TRUE(f.isVisible());
    f.reject();
}

TEST_F(PropsVar, TextoDeAyudaYMarcas)
{
    QString sRecibido;
    // Replaces the HTML editor: it records the text it is given and returns a new one containing
    // quotes, so the next call shows how stored quotes are passed on.
    gEnlacesApp.EditarHTML = [&](QString& s, const QString&) {
        sRecibido = s;
        s = QStringLiteral("<p>nuevo \"x\"</p>");
        return true;
    };
    V(nEdad).GuardaAyuda(1, QStringLiteral("a \"b\"\r\nc"));
    TFormPropsVar& f = Abrir(nEdad);
    EXPECT_EQ(f.btnAyudaVar->Tag(), 1);
    // Tag 2 is the unmarked state, for a field that has no jumps; the help button changes between
    // 1 and 2 as its text appears and disappears.
    EXPECT_EQ(f.btnSaltos->Tag(), 2);
    f.btnAyudaVarClick();
    EXPECT_EQ(sRecibido, QStringLiteral("a \\\"b\\\"<br>c"));   // quotes escaped for the editor
    f.btnAyudaVarClick();
    EXPECT_EQ(sRecibido, QStringLiteral("<p>nuevo \\\"x\\\"</p>"));   // escaped once: no backslash grows per edit
    gEnlacesApp.EditarHTML = [](QString& s, const QString&) {
        s.clear();
        return true;
    };
    // An accepted empty text removes the help entry itself instead of storing an empty one, and
    // the mark goes with it.
    f.btnAyudaVarClick();
    EXPECT_TRUE(V(nEdad).ilAyuda.IsEmpty());
    EXPECT_EQ(f.btnAyudaVar->Tag(), 2);
}

// A date field offers no method, yet its extra text is still recorded through the sub-method,
// which goes to 1 on the click.
TEST_F(PropsVar, FechaSinMetodoYTextoExtra)
{
    const int nFec = Campo("FEC", tvFec);
    TFormPropsVar& f = Abrir(nFec, true);
    EXPECT_FALSE(f.ComboMetodo->isVisibleTo(&f));
    EXPECT_TRUE(f.PanelPlaceholder->isVisibleTo(&f));
    f.ChkTextoExtra->click();
    EXPECT_EQ(f.EdtSubMetodo->value(), 1);
    f.EdtPlaceholder->setText(QStringLiteral("dd/mm"));
    f.btnAceptarClick();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(V(nFec).SubMetodo, 1);
    EXPECT_EQ(V(nFec).RetornaPHolder(1), QStringLiteral("dd/mm"));
}

TEST_F(PropsVar, ConvertirEnSemiabiertaCierraComoCancelar)
{
    const int nCat = Campo("CAT", tvCatNom, {"a"});
    TFormPropsVar& f = Abrir(nCat, true);
    EXPECT_TRUE(f.btnSemiabierta->isVisibleTo(&f));
    f.EdtValores->setText(QStringLiteral("1"));
    // The answer is queued before the click, because the question is asked and answered inside it.
    // No must leave the dialog open and unchanged.
    mensajes.Responder(nResNo);
    f.btnSemiabierta->click();
    EXPECT_TRUE(f.isVisible());
    mensajes.Responder(nResSi);
    f.btnSemiabierta->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.fCambiaASemi);
    // The dialog closes as rejected, so the value typed above is discarded, and fCambiaASemi alone
    // carries the request to the caller.
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_TRUE(V(nCat).sValores.isEmpty());
}

TEST_F(PropsVar, AbridorPorNombreDeClase)
{
    RegistrarDialogosCampos();
    const int nCat = Campo("CAT", tvCatNom, {"a"});
    // Runs in place of the blocking modal loop: it receives the dialog created by the opener,
    // edits and accepts it, and returns the result as if the user had done so.
    EstablecerEjecutorModal([](QDialog& d_) {
        QDialog* d = &d_;
        auto* f = qobject_cast<TFormPropsVar*>(d);
        f->EdtValores->setText(QStringLiteral("1_2"));
        f->open();
        f->btnAceptarClick();
        return f->result();
    });
    QVariantMap p{{QStringLiteral("nVar"), nCat}};
    // The map works in both directions: it brings the field index in and afterwards holds the
    // final index and the semi-open flag.
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormPropsVar"), nullptr, p), QDialog::Accepted);
    EXPECT_EQ(V(nCat).sValores, QStringLiteral("1_2"));
    EXPECT_TRUE(Est().fModificado);
    EXPECT_EQ(p.value(QStringLiteral("nVar")).toInt(), nCat);
    EXPECT_FALSE(p.value(QStringLiteral("fCambiaASemi")).toBool());
}

TEST_F(PropsVar, AjusteYSalidas)
{
    // CAT's codes and default value mark their buttons.
    const int nCat = Campo("CAT", tvCatNom, {"a", "b"});
    V(nCat).Metodo = 1;
    NuevoValDef(nCat, QStringLiteral("1"), QString(), QStringLiteral("var"));
    const int nFec = Campo("FEC", tvFec);
    const int nAlf = Campo("ALF", tvAlf);
    for (int n : {nCat, nFec, nAlf, 2}) {
        SCOPED_TRACE(V(n).sNomVar.toStdString());
        TFormPropsVar& f = Abrir(n);
        f.show();
        // Layout is settled while events are processed, and the text and mark rectangles measured
        // below depend on it.
        QApplication::processEvents();
        EXPECT_TRUE(TextosQueNoCaben(&f).isEmpty()) << TextosQueNoCaben(&f).join(u'\n').toStdString();
        EXPECT_TRUE(MarcasQueTapan(&f).isEmpty()) << MarcasQueTapan(&f).join(u'\n').toStdString();
        // Pictures are written only when this variable names a folder; the folder must exist
        // already, since saving does not create it.
        if (!qEnvironmentVariableIsEmpty("VORLITH_CAPTURAS"))
            f.grab().save(qEnvironmentVariable("VORLITH_CAPTURAS") + QStringLiteral("/propsvar_%1.png").arg(V(n).sNomVar));
        f.hide();
        EXPECT_TRUE(SalidasQueFallan(&f).isEmpty()) << SalidasQueFallan(&f).join(u'\n').toStdString();
    }
}

// What makes a field fixed depends on the study as well as on the field: ID_RUTA becomes locked
// only once routes are on, while fVarID locks whichever field carries it.
TEST_F(PropsVar, CamposFijosYTipoSinEntrada)
{
    const int nRuta = Campo("ID_RUTA", tvAlf);
    EXPECT_FALSE(Abrir(nRuta).fVarFija);
    Est().fRutas = true;
    EXPECT_TRUE(Abrir(nRuta).fVarFija);
    V(nEdad).fVarID = true;
    EXPECT_TRUE(Abrir(nEdad).fVarFija);
    // An arithmetic expression has no entry in the type combo and keeps its type.
    const int nExp = Campo("CALC", tvExpAri);
    TFormPropsVar& f = Abrir(nExp, true);
    // With no entry selected, accepting must not take a type from the combo, since -1 would
    // correspond to type 0.
    EXPECT_EQ(f.ComboTipo->currentIndex(), -1);
    EXPECT_FALSE(f.EdtValores->isVisibleTo(&f));
    f.btnAceptarClick();
    EXPECT_EQ(f.result(), QDialog::Accepted) << Textos().join(u'|').toStdString();
    EXPECT_EQ(V(nExp).Tipo, tvExpAri);
}

// Fields 0 to 12 come with the study. Even where their controls are locked, accepting them
// unchanged must pass the checks.
TEST_F(PropsVar, CampoDeSistemaSeAplica)
{
    for (int n = 0; n < 13; ++n) {
        SCOPED_TRACE(V(n).sNomVar.toStdString());
        // Cleared for each field, so a failure prints the messages of that field and not those of
        // earlier ones.
        mensajes.mensajes.clear();
        TFormPropsVar& f = Abrir(n, true);
        f.btnAceptarClick();
        EXPECT_EQ(f.result(), QDialog::Accepted) << Textos().join(u'|').toStdString();
    }
}

// The capture flags exclude one another in the dialog, where a single combo stands for them.
// Accepting leaves the flag of the chosen entry and drops settings that belong to other kinds.
TEST_F(PropsVar, OpcionesDeCaptura)
{
    const int nAlf = Campo("FOTO", tvAlf);
    V(nAlf).fGrabar = true;
    V(nAlf).fGrabarimg = true;   // the later flag wins
    V(nAlf).nTamXImg = 100;
    V(nAlf).nCalidad = 70;
    V(nAlf).sExtenfich = QStringLiteral("pdf");
    TFormPropsVar& f = Abrir(nAlf, true);
    EXPECT_EQ(f.ComboMultimedia->currentIndex(), 2);
    EXPECT_TRUE(f.btnPropiedades->isVisibleTo(&f));
    EXPECT_FALSE(f.ComboGuardado->isVisibleTo(&f));
    EXPECT_FALSE(f.ChkProhibidas->isVisibleTo(&f));
    f.btnAceptarClick();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    const TVariableQue& v = V(nAlf);
    EXPECT_FALSE(v.fGrabar);
    EXPECT_TRUE(v.fGrabarimg);
    EXPECT_EQ(v.nTamXImg, 100);
    EXPECT_EQ(v.nCalidad, 70);
    EXPECT_TRUE(v.sExtenfich.isEmpty());   // uploads only
    // A numeric field keeps no capture flag.
    V(nEdad).fQR = true;
    TFormPropsVar& g = Abrir(nEdad, true);
    EXPECT_FALSE(g.ComboMultimedia->isVisibleTo(&g));
    g.btnAceptarClick();
    EXPECT_FALSE(V(nEdad).fQR);
}
