/*
 * Tests the option dialogs of a questionnaire field: image and video capture, file upload, slider,
 * the rows and columns grid, and the properties dialog that opens them. Most tests follow one
 * pattern: put values in a dialog's fields or variable, call Mostrar or the constructor to fill
 * the controls, change them, accept, and read the values back. Where one dialog opens another,
 * EstablecerEjecutorModal supplies a function that plays the user in place of the modal loop.
 * Refusals are checked through the messages the fixture records, so the list is cleared between
 * the cases of a table.
 */
#include "dialogs/fields/FRFilasColumnas.h"
#include "dialogs/fields/FROpcSlider.h"
#include "dialogs/fields/FRPropsCapturaFich.h"
#include "dialogs/fields/FRPropsCapturaImg.h"
#include "dialogs/fields/FRPropsVar.h"
#include "dialogs/fields/OpcionesCampo.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/RegistroCampos.h"
#include "editing/Codigos.h"
#include "editing/RegistroVariables.h"
#include "model/TExpComp.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Fixture with one question, number 1, to which Campo attaches the variables it creates; that is
// why the question is made in SetUp. Hooks and openers are reset before each test and again after
// it, ahead of the base TearDown, since many tests install functions that capture their own
// locals.
class OpcionesCampo : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        NuevaPregunta(1, QStringLiteral("Q1"));
    }
    void TearDown() override
    {
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    // Creates a variable, attaches it to question 1 and returns its number. Codes are numbered
    // from 1 in list order, so {"uno", "dos"} gets "1" and "2"; with no list the variable has no
    // codes.
    int Campo(const char* s, TTipoVar t, QStringList codigos = {})
    {
        const int n = NuevaVariable(QLatin1String(s), t, true);
        AnyadeVariablePreg(1, 1, n);
        for (int i = 0; i < codigos.size(); ++i) NuevoCodigo(n, codigos[i], QString::number(i + 1));
        DameVariable(n)->nNumVar = n;
        return n;
    }
    // Looks the variable up on each call, so checks made after accepting read the stored state.
    // The number must be that of an existing variable, since the pointer is dereferenced directly.
    TVariableQue& V(int n) { return *DameVariable(n); }
    // Opens the properties dialog as its caller must: the working copy VDes is created with the
    // variable's type and filled by Crearcopiavar before MostrarVar loads the controls. The caller
    // owns the dialog and can reach the stored variable through V(n).
    std::unique_ptr<TFormPropsVar> AbrirPropsVar(int n)
    {
        auto f = std::make_unique<TFormPropsVar>();
        f->VDes = std::make_unique<TVariableQue>(QStringLiteral("%copia%"), V(n).Tipo);
        TFormPropsVar::Crearcopiavar(&V(n), f->VDes.get());
        f->MostrarVar(&V(n));
        f->open();
        QApplication::processEvents();
        return f;
    }
    // Just the texts of the recorded messages, so that one comparison checks their number, order
    // and wording.
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    // Shared layout and exit check. The dialog is shown and its events handled before the texts
    // are measured, because sizes are not final until then.
    void Comprobar(QDialog& d)
    {
        d.show();
        QApplication::processEvents();
        EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
        d.hide();
        EXPECT_TRUE(SalidasQueFallan(&d).isEmpty()) << SalidasQueFallan(&d).join(u'\n').toStdString();
    }
};

}   // namespace

TEST_F(OpcionesCampo, TamanoDeCapturaEligeSuEntrada)
{
    // Width and height match in either order, so 320 x 480 and 480 x 320 pick the same entry. A
    // zero on either side falls back to the first size in the list, and a pair that matches
    // nothing, even by one pixel as in 640 x 481, is "Personalizado".
    struct {
        bool fVideo;
        int x, y;
        const char* sEntrada;
    } casos[] = {
        {false, 480, 320, "480 x 320  0,1 Mpx"}, {false, 320, 480, "480 x 320  0,1 Mpx"},
        {false, 0, 0, "480 x 320  0,1 Mpx"},    {false, 0, 768, "480 x 320  0,1 Mpx"},
        {false, 768, 1024, "1024 x 768  0,8 Mpx"}, {false, 100, 100, "Personalizado"},
        {true, 0, 0, "320 x 240"},              {true, 480, 640, "640 x 480"},
        {true, 1080, 1920, "1920 x 1080"},      {true, 640, 480 + 1, "Personalizado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sEntrada);
        EXPECT_EQ(ResolucionesCaptura(c.fVideo).value(IndiceResolucion(c.fVideo, c.x, c.y)), U(c.sEntrada));
    }
}

TEST_F(OpcionesCampo, CapturaGuardaElTamanoApaisado)
{
    // Given upright as 320 x 480, the size is stored lying down as 480 x 320 even though nobody
    // touched the list.
    TFormPropsCapturaImg d(nullptr, 320, 480, 55, QStringLiteral("Img"));
    EXPECT_EQ(d.ComboResolucion->currentText(), U("480 x 320  0,1 Mpx"));
    // The dialog is not shown yet, so visibility is asked relative to it; isVisible() would be
    // false for any child.
    EXPECT_FALSE(d.EdtAncho->isVisibleTo(&d));
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.nTamXImg, 480);
    EXPECT_EQ(d.nTamYImg, 320);
    EXPECT_EQ(d.nCalidad, 55);

    // 123 x 45 is not in the list, so the custom entry is chosen and the two size boxes appear
    // with the numbers given.
    TFormPropsCapturaImg p(nullptr, 123, 45, 80, QStringLiteral("Img"));
    EXPECT_EQ(p.ComboResolucion->currentText(), U("Personalizado"));
    EXPECT_TRUE(p.EdtAncho->isVisibleTo(&p));
    EXPECT_EQ(p.EdtAncho->text(), U("123"));
    // An empty height is refused with one message and the dialog can be corrected: with 46 typed,
    // the second attempt is accepted.
    p.EdtAlto->clear();
    p.btnAceptarClick();
    EXPECT_NE(p.result(), QDialog::Accepted);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Propiedades imágen"));
    p.EdtAlto->setText(QStringLiteral("46"));
    p.btnAceptarClick();
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_EQ(p.nTamYImg, 46);

    // Without a size the video list starts at its own first entry, not that of the images.
    TFormPropsCapturaImg v(nullptr, 0, 0, 80, QStringLiteral("Vid"));
    EXPECT_EQ(v.ComboResolucion->currentText(), U("320 x 240"));
    for (QDialog* x : std::initializer_list<QDialog*>{&d, &p, &v}) Comprobar(*x);
}

TEST_F(OpcionesCampo, ExtensionesPermitidas)
{
    // One extension per line becomes a comma list. A final line break adds nothing, but a blank
    // line in the middle counts as an extension with no name, hence the two spaces in its message.
    // Text made only of blanks is the same as none. ".JPG" is accepted and keeps its capitals.
    struct {
        const char* sTexto;
        const char* sAviso;   // nullptr: stored
        const char* sExt;
    } casos[] = {
        {".JPG", nullptr, ".JPG"},
        {".png\n.pdf\n", nullptr, ".png,.pdf"},
        {".tif", "La extensión .tif no está permitida", nullptr},
        {".png\n\n.pdf", "La extensión  no está permitida", nullptr},
        {"", "Debe escribir por lo menos una extensión a seleccionar", nullptr},
        {"  \n", "Debe escribir por lo menos una extensión a seleccionar", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sTexto);
        mensajes.mensajes.clear();
        TFormPropsCapturaFich d;
        // With sExt empty the dialog starts without custom extensions, so the memo stays disabled
        // until that option is chosen.
        d.Mostrar();
        EXPECT_FALSE(d.MemoExt->isEnabled());
        d.RadioPersonalizar->setChecked(true);
        EXPECT_TRUE(d.MemoExt->isEnabled());
        d.MemoExt->setPlainText(U(c.sTexto));
        d.btnAceptarClick();
        if (c.sAviso) {
            EXPECT_NE(d.result(), QDialog::Accepted);
            // Comparing the whole list also proves that a single message was given.
            ASSERT_EQ(Textos(), QStringList{U(c.sAviso)});
            EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Opciones subir ficheros"));
        } else {
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_EQ(d.sExt, U(c.sExt));
        }
    }
}

TEST_F(OpcionesCampo, SubidaMuestraYGuarda)
{
    TFormPropsCapturaFich d;
    // The fields are read by Mostrar, so they are set before it: the comma list becomes one
    // extension per line, and 768 x 1024 finds the 1024 x 768 entry.
    d.sExt = QStringLiteral(".pdf,.doc");
    d.nTamXImg = 768;
    d.nTamYImg = 1024;
    d.nLimiteMegas = 5;
    d.Mostrar();
    EXPECT_TRUE(d.RadioPersonalizar->isChecked());
    EXPECT_EQ(d.MemoExt->toPlainText(), U(".pdf\n.doc"));
    EXPECT_EQ(d.ComboResolucion->currentText(), U("1024 x 768  0,8 Mpx"));
    EXPECT_EQ(d.EdtLimite->text(), U("5"));
    // Choosing all files discards the custom list on accepting, and entry 0, which leaves the
    // resolution alone, is stored as 0 x 0. The limit was not touched and stays at 5.
    d.RadioTodas->setChecked(true);
    d.ComboResolucion->setCurrentIndex(0);
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.sExt.isEmpty());
    EXPECT_EQ(d.nTamXImg, 0);
    EXPECT_EQ(d.nTamYImg, 0);
    EXPECT_EQ(d.nLimiteMegas, 5);

    TFormPropsCapturaFich n;
    n.Mostrar();
    EXPECT_EQ(n.ComboResolucion->currentText(), U("No alterar resolución"));
    // With no limit set, the box is left empty and does not show a 0.
    EXPECT_TRUE(n.EdtLimite->text().isEmpty());
    n.nTamXImg = 640;   // one side only
    // With 640 x 0 the size is not treated as absent: the first real resolution is chosen, not the
    // entry that leaves images alone.
    n.Mostrar();
    EXPECT_EQ(n.ComboResolucion->currentText(), U("480 x 320  0,1 Mpx"));
    Comprobar(n);
}

TEST_F(OpcionesCampo, ValorInicialDelSlider)
{
    // Makes the comma the decimal separator, which is why "2,5" is a number in the table below and
    // "2.5" is not.
    TFormatoTemporal formato(QLatin1Char(','));
    // A range such as "1_10" includes both ends, so 10 passes and 0 and 11 fail. A list such as
    // "1;2;3" does not limit the value, and 999 is accepted. An empty value passes as no initial
    // value, while "abc" fails even with no range to compare against.
    struct {
        const char* sValor;
        const char* sValores;
        bool fBien;
    } casos[] = {
        {"5", "1_10", true},  {"11", "1_10", false}, {"0", "1_10", false}, {"10", "1_10", true},
        {"999", "", true},    {"999", "1;2;3", true}, {"", "1_10", true},  {"abc", "", false},
        {"2,5", "1_3", true}, {"2.5", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.sValor) + " in " + c.sValores);
        EXPECT_EQ(ValorInicialSliderValido(U(c.sValor), U(c.sValores)), c.fBien);
    }
    // The stored allowed values count, not the ones being typed.
    const int n = Campo("SL", tvNumMet);
    // The range is put in the variable itself, so 11 is refused and 5 accepted without typing
    // anything in the dialog's box of allowed values.
    V(n).sValores = QStringLiteral("1_10");
    TFormOpcSlider d;
    d.Variable = &V(n);
    d.Mostrar();
    d.EdtValIni->setText(QStringLiteral("11"));
    d.btnAceptarClick();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(Textos(), QStringList{U("El valor inicial introducido no es correcto")});
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Opciones método Slider"));
    d.EdtValIni->setText(QStringLiteral("5"));
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(OpcionesCampo, EtiquetasDelSliderIdaYVuelta)
{
    const int n = Campo("SL", tvCatNom, {"uno", "dos"});
    TFormOpcSlider d;
    d.Variable = &V(n);
    d.Mostrar();
    // The upper and lower sides have the same controls, so both are driven by the same steps: the
    // label options stay disabled until the side's labels box is ticked, and the first option,
    // custom labels, is then the default.
    for (TFormOpcSlider::TLado* l : {&d.Sup, &d.Inf}) {
        EXPECT_FALSE(l->GrupoTipo->isEnabled());
        l->ChkEtiquetas->setChecked(true);
        EXPECT_TRUE(l->Radios[0]->isChecked());
        EXPECT_TRUE(l->MemoEtiquetas->isEnabled());
        l->MemoEtiquetas->setPlainText(QStringLiteral("Muy poco\nMucho"));
    }
    // A line break after the last label ends that line; it adds none.
    d.Inf.MemoEtiquetas->setPlainText(QStringLiteral("Muy poco\nMucho\n"));
    d.Inf.ChkEscala->setChecked(true);
    d.EdtValIni->setText(QStringLiteral("1"));
    d.ChkMostrarVal->setChecked(true);
    // Writes the controls to the variable directly, without the validation done on accepting.
    d.GuardarEn(V(n));
    EXPECT_EQ(V(n).sSlidEtiSup, U("Muy poco;Mucho"));
    EXPECT_EQ(V(n).sSlidEtiInf, U("Muy poco;Mucho"));
    // The stored number is the index of the chosen radio, 0 for custom labels, and -1 means that
    // the box is unticked. The scale uses -1 for off and 1 for on.
    EXPECT_EQ(V(n).nSlidMosEtiSup, 0);
    EXPECT_EQ(V(n).nSlidMosEscalaSup, -1);
    EXPECT_EQ(V(n).nSlidMosEscalaInf, 1);
    EXPECT_EQ(V(n).sSlidValIni, U("1"));
    EXPECT_TRUE(V(n).nSlidMostrarVal);

    // A second dialog on the same variable shows that the stored values are enough to rebuild the
    // controls, with the ";" list split back into lines.
    TFormOpcSlider r;
    r.Variable = &V(n);
    r.Mostrar();
    for (TFormOpcSlider::TLado* l : {&r.Sup, &r.Inf}) {
        EXPECT_TRUE(l->ChkEtiquetas->isChecked());
        EXPECT_EQ(l->MemoEtiquetas->toPlainText(), U("Muy poco\nMucho"));
    }
    // Code texts: no custom labels kept; unchecked side: all reset.
    r.Sup.Radios[1]->setChecked(true);
    r.Inf.ChkEtiquetas->setChecked(false);
    r.GuardarEn(V(n));
    // Option 1 takes its texts from the codes, so the custom labels saved earlier are emptied and
    // do not linger unseen.
    EXPECT_EQ(V(n).nSlidMosEtiSup, 1);
    EXPECT_TRUE(V(n).sSlidEtiSup.isEmpty());
    EXPECT_EQ(V(n).nSlidMosEtiInf, -1);
    EXPECT_TRUE(V(n).sSlidEtiInf.isEmpty());
    EXPECT_EQ(V(n).nSlidMosEscalaInf, -1);
    Comprobar(r);
}

// The label options depend on the variable: texts from codes need at least one code, and images
// need a code that has one.
TEST_F(OpcionesCampo, EntradasDelSliderSegunLosCodigos)
{
    const int nSin = Campo("SIN", tvNumMet);
    const int nCon = Campo("CON", tvCatNom, {"a", "b"});
    TFormOpcSlider d;
    d.Variable = &V(nSin);
    d.Mostrar();
    // The box is ticked first because an unticked side has its options disabled whatever the codes
    // are.
    d.Sup.ChkEtiquetas->setChecked(true);
    EXPECT_FALSE(d.Sup.Radios[1]->isEnabled());
    EXPECT_FALSE(d.Sup.Radios[2]->isEnabled());
    TFormOpcSlider c;
    c.Variable = &V(nCon);
    c.Mostrar();
    c.Sup.ChkEtiquetas->setChecked(true);
    EXPECT_TRUE(c.Sup.Radios[1]->isEnabled());
    EXPECT_FALSE(c.Sup.Radios[2]->isEnabled());   // no code image
    // One image is enough: only the second code gets it, index 1 counting from 0.
    V(nCon).Codigos->GetItems(1)->Imagen = QStringLiteral("b.png");
    // The codes are examined again in Mostrar, which also reloads the labels box from the
    // variable; nothing was saved, so the box has to be ticked again.
    c.Mostrar();
    c.Sup.ChkEtiquetas->setChecked(true);
    EXPECT_TRUE(c.Sup.Radios[2]->isEnabled());
    EXPECT_FALSE(c.Inf.Radios[2]->isEnabled());   // its labels box is unchecked
    // Texts taken from the codes cannot be edited, so the memo is disabled.
    c.Sup.Radios[1]->click();
    EXPECT_FALSE(c.Sup.MemoEtiquetas->isEnabled());
}

TEST_F(OpcionesCampo, RejillaDeFilasYColumnas)
{
    TListaPropia<TPosCodigos> il;
    // Each pair is a code or range of codes and the number stored with it: codes 1 to 4 with 1,
    // code 5 with 2.
    for (auto [s, n] : {std::pair{"1_4", 1}, std::pair{"5", 2}}) {
        auto p = std::make_unique<TPosCodigos>();
        p->nCodigos = QLatin1String(s);
        p->nFilasCol = n;
        // The list takes ownership, so p must not be used after this line.
        il.Add(std::move(p));
    }
    TFormFilasColumnas d(nullptr, il);
    d.show();
    QApplication::processEvents();
    TAdvStringGrid* g = d.grid;
    // Header, two entries and an empty row at the end for the next one: 1 + 2 + 1 = 4.
    ASSERT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->Cells(0, 2), U("2"));
    EXPECT_EQ(g->Cells(1, 1), U("1_4"));
    EXPECT_EQ(g->Cells(2, 2), U("2"));
    EXPECT_TRUE(g->Cells(1, 3).isEmpty());
    // Moves wrap at the row ends and stay inside the rows.
    g->SetCelda(2, 1);
    // From the last column of row 1 the step forward lands on the first editable column of row 2.
    // Column 0 holds the entry number and is skipped.
    d.edicion->SigCelda(g, 1, 0);
    EXPECT_EQ(std::pair(g->Col(), g->Row()), std::pair(1, 2));
    d.edicion->SigCelda(g, -1, 0);
    EXPECT_EQ(std::pair(g->Col(), g->Row()), std::pair(2, 1));
    d.edicion->SigCelda(g, -1, 0);
    EXPECT_EQ(std::pair(g->Col(), g->Row()), std::pair(1, 1));
    d.edicion->SigCelda(g, -1, 0);   // the first row is the upper bound
    EXPECT_EQ(std::pair(g->Col(), g->Row()), std::pair(2, 1));
    d.edicion->SalirEditor();
    // A count stored in the last row makes it an entry.
    g->SetCelda(2, 3);
    // EditTexto returns the editor of the open cell, so AbrirEditor has to come first; Guardar
    // then copies its text into the grid.
    d.edicion->AbrirEditor(g);
    ASSERT_NE(d.edicion->EditTexto(g), nullptr);
    d.edicion->EditTexto(g)->setText(QStringLiteral("3"));
    d.edicion->Guardar(g);
    d.edicion->SalirEditor();
    // Row 3 was the empty one. Now that it holds a count it gets the number 3, and a new empty row
    // follows, taking the grid from 4 rows to 5.
    EXPECT_EQ(g->RowCount(), 5);
    EXPECT_EQ(g->Cells(0, 3), U("3"));
    // The checks, first failing row first.
    struct {
        // The cases are written into row 3, with valid entries in rows 1 and 2, so a refusal comes
        // from the row under test. A count without codes is an error and not an empty row.
        const char* sCod;
        const char* sNum;
        const char* sAviso;
        // Column where the selection must end: 2 when the count is wrong, 1 when the codes are. It
        // is not read in the valid case.
        int nCol;
    } casos[] = {
        {"6", "x", "El valor introducido no es un entero", 2},
        {"6", "", "El valor introducido no es un entero", 2},
        {"1_", "2", "El rango especificado no es válido", 1},
        {"a_b", "2", "El rango especificado no es válido", 1},
        {"abc", "2", "El número de códigos debe ser un entero o un rango", 1},
        {"6_9", "2", nullptr, 0},
        {"", "2", "El número de códigos debe ser un entero o un rango", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.sCod) + "/" + c.sNum);
        mensajes.mensajes.clear();
        g->SetCells(1, 3, U(c.sCod));
        g->SetCells(2, 3, U(c.sNum));
        const bool fBien = d.ComprobarDatos();
        d.edicion->SalirEditor();
        if (!c.sAviso) {
            EXPECT_TRUE(fBien) << Textos().join(u'|').toStdString();
            continue;
        }
        EXPECT_FALSE(fBien);
        EXPECT_EQ(Textos(), QStringList{U(c.sAviso)});
        EXPECT_EQ(std::pair(g->Col(), g->Row()), std::pair(c.nCol, 3));
    }
    // The last case left row 3 without codes, so a valid entry is put back before reading the
    // list.
    g->SetCells(1, 3, QStringLiteral("6_9"));
    g->SetCells(2, 3, QStringLiteral("3"));
    TListaPropia<TPosCodigos> leido;
    d.LeerPosiciones(leido);
    // The grid has four rows below the header, but the empty last one is not an entry.
    ASSERT_EQ(leido.Count(), 3);
    EXPECT_EQ(leido[2]->nCodigos, U("6_9"));
    EXPECT_EQ(leido[2]->nFilasCol, 3);
    // Deleting every filled row leaves one empty row.
    g->SetSelection({1, 1, 2, 4});
    d.btnEliminarClick();
    EXPECT_EQ(g->RowCount(), 2);
    EXPECT_TRUE(g->Cells(1, 1).isEmpty() && g->Cells(2, 1).isEmpty());
    Comprobar(d);
}

TEST_F(OpcionesCampo, ComboMultimediaYSusDialogos)
{
    // Entry 2 of the list is the photo and entry 3 the video; each brings its own default size.
    for (auto [i, x, y] : {std::tuple{2, 640, 480}, std::tuple{3, 320, 240}}) {
        const int n = Campo(i == 2 ? "FOTO" : "VIDEO", tvAlf);
        auto f = AbrirPropsVar(n);
        EXPECT_FALSE(f->btnPropiedades->isVisibleTo(f.get()));
        // Moved off 0 on purpose: choosing a media type hides this list and must also return it to
        // 0, which could not be seen from the initial value.
        f->ComboGuardado->setCurrentIndex(1);
        f->ComboMultimedia->setCurrentIndex(i);
        EXPECT_TRUE(f->btnPropiedades->isVisibleTo(f.get()));
        EXPECT_FALSE(f->ComboGuardado->isVisibleTo(f.get()));
        EXPECT_FALSE(f->ChkProhibidas->isVisibleTo(f.get()));
        EXPECT_EQ(f->ComboGuardado->currentIndex(), 0);
        EXPECT_EQ(std::tuple(f->nTamXImg, f->nTamYImg, f->nCalidad), std::tuple(x, y, 80));
        // "Propiedades" hands the working values over and takes the result back.
        EstablecerEjecutorModal([](QDialog& d) {
            // Another kind of dialog is rejected without being touched, and the quality check
            // after the click would then fail.
            auto* c = qobject_cast<TFormPropsCapturaImg*>(&d);
            if (!c) return int(QDialog::Rejected);
            c->EdtCalidad->setValue(60);
            c->btnAceptarClick();
            return c->result();
        });
        // The click returns after the function above has closed the inner dialog, so the new
        // quality can be read on the next line.
        f->btnPropiedades->click();
        EXPECT_EQ(f->nCalidad, 60);
        // The inner result so far lives in the fields of this dialog; accepting carries it into
        // the variable read through V(n).
        f->btnAceptarClick();
        ASSERT_EQ(f->result(), QDialog::Accepted) << Textos().join(u'|').toStdString();
        EXPECT_EQ(V(n).nTamXImg, x);
        EXPECT_EQ(V(n).nCalidad, 60);
        EXPECT_EQ(i == 2 ? V(n).fGrabarimg : V(n).fGrabarvid, true);
        ReiniciarAbridores();
    }
    // Back to "Desactivado": both boxes again; uploads take the MB limit only above 0.
    const int n = Campo("SUBIR", tvAlf);
    auto f = AbrirPropsVar(n);
    // Entry 5 is the file upload, whose properties are extensions and a size limit, so the button
    // opens a different dialog from the one for photos.
    f->ComboMultimedia->setCurrentIndex(5);
    EXPECT_TRUE(f->btnPropiedades->isVisibleTo(f.get()));
    EstablecerEjecutorModal([](QDialog& d) {
        auto* c = qobject_cast<TFormPropsCapturaFich*>(&d);
        if (!c) return int(QDialog::Rejected);
        c->RadioPersonalizar->setChecked(true);
        c->MemoExt->setPlainText(QStringLiteral(".pdf\n.png"));
        c->EdtLimite->setText(QStringLiteral("3"));
        c->btnAceptarClick();
        return c->result();
    });
    f->btnPropiedades->click();
    EXPECT_EQ(f->sExtFich, U(".pdf,.png"));
    EXPECT_EQ(f->nLimitemb, 3);
    f->btnAceptarClick();
    ASSERT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(V(n).sExtenfich, U(".pdf,.png"));
    EXPECT_EQ(V(n).nLimiteMB, 3);
    // A new dialog on the saved variable starts with upload active, so choosing entry 0 tests the
    // way back from a stored state.
    auto g = AbrirPropsVar(n);
    g->ComboMultimedia->setCurrentIndex(0);
    EXPECT_FALSE(g->btnPropiedades->isVisibleTo(g.get()));
    EXPECT_TRUE(g->ComboGuardado->isVisibleTo(g.get()));
    EXPECT_TRUE(g->ChkProhibidas->isVisibleTo(g.get()));
}

TEST_F(OpcionesCampo, PanelDeColumnasYSuRejilla)
{
    const int n = Campo("BOT", tvCatNom, {"a", "b", "c"});
    // Method and submethod are set before the dialog is opened, because it loads the variable
    // then, and with these values the columns panel is shown.
    V(n).Metodo = 1;
    V(n).SubMetodo = 1;
    auto f = AbrirPropsVar(n);
    ASSERT_TRUE(f->PanelFilasCol->isVisibleTo(f.get()));
    struct {
        int i;
        bool fNumero, fPuntos;
    } casos[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    for (const auto& c : casos) {
        // The number box is enabled for entries 1 and 2, but the positions button appears for
        // entry 2 alone.
        f->ComboColumnas->setCurrentIndex(c.i);
        EXPECT_EQ(f->EdtNumDiv->isEnabled(), c.fNumero) << c.i;
        EXPECT_EQ(f->btnPosiciones->isVisibleTo(f.get()), c.fPuntos) << c.i;
    }
    QString sCabecera;
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* c = qobject_cast<TFormFilasColumnas*>(&d);
        if (!c) return int(QDialog::Rejected);
        sCabecera = c->grid->Cells(2, 0);
        c->grid->SetCells(1, 1, QStringLiteral("1_3"));
        c->grid->SetCells(2, 1, QStringLiteral("2"));
        // Header, the entry just written and the empty last row, the shape the grid has when a
        // user fills in one entry.
        c->grid->SetRowCount(3);
        c->btnAceptarClick();
        return c->result();
    });
    f->btnPosiciones->click();
    EXPECT_EQ(sCabecera, U("Columnas"));
    // Accepting the grid fills the temporary list first; the variable's own ilPosiciones is
    // checked after the outer dialog is accepted.
    ASSERT_EQ(f->iltemporal.Count(), 1);
    EXPECT_EQ(f->iltemporal[0]->nCodigos, U("1_3"));
    f->btnAceptarClick();
    ASSERT_EQ(f->result(), QDialog::Accepted) << Textos().join(u'|').toStdString();
    // With the positions entry chosen, nNumdiv holds -2, not a number of columns, and the layout
    // is in ilPosiciones.
    EXPECT_EQ(V(n).nNumdiv, -2);
    ASSERT_EQ(V(n).ilPosiciones.Count(), 1);
    EXPECT_EQ(V(n).ilPosiciones[0]->nFilasCol, 2);
}

TEST_F(OpcionesCampo, AbridoresPorNombreDeClase)
{
    RegistrarDialogosCampos();
    // One function serves the three dialogs by testing the type of each. A dialog of another class
    // would be left untouched, and its result would not be Accepted.
    EstablecerEjecutorModal([](QDialog& d) {
        if (auto* i = qobject_cast<TFormPropsCapturaImg*>(&d)) i->btnAceptarClick();
        if (auto* f = qobject_cast<TFormPropsCapturaFich*>(&d)) f->btnAceptarClick();
        if (auto* g = qobject_cast<TFormFilasColumnas*>(&d)) {
            EXPECT_EQ(g->grid->Cells(2, 0), U("Filas"));
            g->grid->SetCells(2, 1, U("4"));
            g->btnAceptarClick();
        }
        return d.result();
    });
    QVariantMap img{{U("nTamXImg"), 480}, {U("nTamYImg"), 640}, {U("nCalidad"), 70}, {U("Tip"), U("Vid")}};
    EXPECT_EQ(AbrirDialogo(U("TFormPropsCapturaImg"), nullptr, img), QDialog::Accepted);
    // The portrait video size 480 x 640 returns with 640 as its width, so the swap to landscape
    // also reaches the caller's map.
    EXPECT_EQ(img.value(U("nTamXImg")).toInt(), 640);
    QVariantMap fich{{U("sExt"), U(".pdf")}, {U("nLimiteMegas"), 2}};
    EXPECT_EQ(AbrirDialogo(U("TFormPropsCapturaFich"), nullptr, fich), QDialog::Accepted);
    EXPECT_EQ(fich.value(U("sExt")).toString(), U(".pdf"));
    EXPECT_EQ(fich.value(U("nLimiteMegas")).toInt(), 2);
    // Each position travels as a two-item list of codes and count. The explicit QVariant around it
    // matters: without it the braces could copy the inner list and not nest it.
    QVariantMap pos{{U("ilPosiciones"), QVariantList{QVariant(QVariantList{U("1_3"), 2})}}, {U("sCabecera"), U("Filas")}};
    EXPECT_EQ(AbrirDialogo(U("TFormFilasColumnas"), nullptr, pos), QDialog::Accepted);
    ASSERT_EQ(pos.value(U("ilPosiciones")).toList().size(), 1);
    // The 4 typed in the grid has replaced the 2 that was sent, which shows that the map carries
    // the edited list back.
    EXPECT_EQ(pos.value(U("ilPosiciones")).toList()[0].toList().value(1).toInt(), 4);
}
