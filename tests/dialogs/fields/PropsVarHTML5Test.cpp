/*
 * Drives the HTML5 widget properties dialog through its controls and handlers, then checks what
 * reaches the study: fields, codes, generator numbers and the stored parameter list. The fixture
 * holds one dialog at a time and starts from a study with question 1 and the field EDAD. A typical
 * test opens the dialog, picks a type, edits the parameter grid, presses OK and looks the fields
 * up again by name. Question boxes, subdialogs and the HTML editor are replaced by queued answers
 * and hooks, which have to be in place before the action that uses them.
 */
#include "dialogs/fields/FRPropsVarHTML5.h"

#include "../../editing/EntornoEdicion.h"
#include "ImprimeParams.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/RegistroCampos.h"
#include "editing/Codigos.h"
#include "editing/SaltosFiltros.h"
#include "model/TPropsWidget.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"
#include "editing/RegistroVariables.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

class PropsHTML5 : public EntornoEdicion {
protected:
    void SetUp() override
    {
        // The base goes first because the question and the field below are created in its study.
        // The hooks are reset before the field dialogs are registered, so that the reset can't
        // undo the registration.
        EntornoEdicion::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        RegistrarDialogosCampos();
        NuevaPregunta(1, QStringLiteral("Q1"));
        Campo("EDAD", tvNumMet);
    }
    void TearDown() override
    {
        // The dialog goes first, while the study it works on still exists. The hooks are reset as
        // well because the tests install lambdas that capture their own locals by reference, and
        // those locals are gone once the test body ends.
        dlg.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    // Creates a field, places it on page 1, question 1, and returns its number. Codes count from
    // 1: with nCodigos = 3 they are "c1", "c2" and "c3" with values "1", "2" and "3"; the default
    // of 0 adds none.
    int Campo(const char* s, TTipoVar t, int nCodigos = 0)
    {
        const int n = NuevaVariable(QLatin1String(s), t, true);
        AnyadeVariablePreg(1, 1, n);
        for (int i = 1; i <= nCodigos; ++i) NuevoCodigo(n, QStringLiteral("c%1").arg(i), QString::number(i));
        return n;
    }
    // An existing widget field of that type with its stored list.
    int Widget(const char* s, TTipoVar t, const char* sTipo, const QString& sParams)
    {
        const int n = Campo(s, t);
        TVariableQue* v = DameVariable(n);
        // The same method number that EstrellasNuevo expects on a widget the dialog has created
        // itself.
        v->Metodo = 17;
        v->nHTML5 = std::make_unique<TPropsHTML5>();
        v->nHTML5->sNomVar = v->sNomVar;
        v->nHTML5->sTipo = QLatin1String(sTipo);
        // Stored as given, without parsing, so a test can also plant a list that the reader
        // refuses.
        v->nHTML5->sParams = sParams;
        return n;
    }
    // Gives null for an unknown name, which some tests use to check that a field is gone. Look the
    // field up again after an OK or a cancel, since both can create or delete fields.
    TVariableQue* V(const QString& s) { return DameVariable(BuscaVariable(s)); }
    // An empty name opens the dialog for a new widget on page 1, question 1. Each call destroys
    // the previous dialog, so a reference returned earlier must not be used afterwards.
    TFormPropsVarHTML5& Abrir(const QString& sVar = QString())
    {
        dlg = std::make_unique<TFormPropsVarHTML5>(nullptr, sVar, 1, 1);
        dlg->Mostrar();
        return *dlg;
    }
    // Chooses a type as the user does; the loading question is answered.
    void Elegir(int t, int nRespuesta = nResSi)
    {
        // The answer has to be queued before the handler runs, because the question is asked
        // inside it.
        mensajes.Responder(nRespuesta);
        dlg->cbtipo->setCurrentIndex(t);
        // Called by hand, so that choosing the type that is already current runs the handler too;
        // CargarDefectosSiONo relies on this.
        dlg->cbtipoChange();
    }
    // Sets a parameter by exact name, or appends it when no row has that name. Row 0 holds the
    // headings, so the search starts at 1.
    void Param(const QString& sNombre, const QString& sValor)
    {
        TAdvStringGrid* g = dlg->Grid;
        for (int r = 1; r < g->RowCount(); ++r)
            if (g->Cells(0, r) == sNombre) {
                g->SetCells(1, r, sValor);
                return;
            }
        // The last row is the empty one kept for new entries. With 4 rows the pair goes into row 3
        // and the count becomes 5, which leaves an empty row at the end again.
        const int r = g->RowCount() - 1;
        g->SetCells(0, r, sNombre);
        g->SetCells(1, r, sValor);
        g->SetRowCount(r + 2);
    }
    // Joins the recorded messages into the failure output, so that a refused OK shows its reason.
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    // Parses the stored text instead of reading the grid, so it shows what OK really wrote. The
    // field must exist and be a widget, as both pointers are followed without a check.
    TListaParamsHTML5 Guardados(const QString& s)
    {
        TListaParamsHTML5 l;
        EXPECT_TRUE(LeeParamsHTML5(V(s)->nHTML5->sParams, l));
        return l;
    }
    // Saves the study and returns its bytes without the "guid" entries, so that two saves can be
    // compared on the rest. Latin-1 maps each byte to one character and back, so the text
    // replacement leaves the other bytes intact.
    QByteArray Guardado(const char* sArchivo)
    {
        const QString a = carpeta.Archivo(QLatin1String(sArchivo));
        EXPECT_TRUE(Est().Guardar(a));
        QFile f(a);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll())
            .replace(QRegularExpression(QStringLiteral("\"guid\":\"[^\"]*\"")), QString())
            .toLatin1();
    }
    std::unique_ptr<TFormPropsVarHTML5> dlg;
};

// The expected defaults come from the dialog's own type table, indexed by the same constant as the
// combo, so a change in the table needs no change in the tests.
TListaParamsHTML5 Defectos(int t) { return ParamsDeLista(QString::fromUtf8(aTiposHTML5[t].sDefectos)); }

}   // namespace

TEST_F(PropsHTML5, ControlesAjusteYSalidas)
{
    TFormPropsVarHTML5& f = Abrir();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Propiedades"));
    EXPECT_EQ(f.Grid->Cells(0, 0), U("Parámetro"));
    EXPECT_EQ(f.Grid->Cells(1, 0), QStringLiteral("Valor"));
    EXPECT_EQ(f.cbtipo->count(), nNumTiposHTML5);
    EXPECT_EQ(f.cbtipo->itemText(4), QStringLiteral("Drag&Drop"));
    EXPECT_EQ(f.cbtipo->currentIndex(), -1);
    // A new widget: the logic and reference buttons wait for the field.
    EXPECT_FALSE(f.btnSaltos->isEnabled());
    EXPECT_FALSE(f.btnReferencias->isEnabled());
    // A child widget counts as visible only once its window is shown, so the visibility checks
    // need this.
    f.show();
    QApplication::processEvents();
    EXPECT_FALSE(f.btnGenerarMapa->isVisible());
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    Elegir(thZonasImagen);
    EXPECT_TRUE(f.btnGenerarMapa->isVisible());
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    // Long values: rows fit their lines, the buttons laid over cells stay on them.
    Elegir(thCarrusel);
    const QString sLargo = QStringLiteral("font-weight: bold; font-size: 12px;padding: 8px 11px;color: #555;").repeated(5);
    TListaParamsHTML5 l = f.ParamsGrid();
    // Parameter i of the list sits in grid row i + 1, below the headings: l[0] is row 1, under the
    // questions button, and l[1] is row 2.
    l[0].sValor = sLargo;
    // Three carriage returns make four lines, hence the minimum of four font heights for this row
    // below.
    l[1].sValor = QStringLiteral("una\rdos\rtres\rcuatro");
    l[7].sValor = sLargo + QStringLiteral("\r") + sLargo;
    f.PonParamsGrid(l);
    QApplication::processEvents();
    const int r = 2;   // "respuestas"
    EXPECT_GE(f.Grid->RowHeights(r), 4 * f.Grid->fontMetrics().height());
    EXPECT_TRUE(f.btnPreguntas->isVisible());
    // For the questions button only the centre has to lie in its cell; the answers button has to
    // fit in its cell completely.
    EXPECT_TRUE(f.Grid->CellRectEn(f.Grid->viewport(), 1, 1).contains(f.btnPreguntas->geometry().center()));
    EXPECT_TRUE(f.Grid->CellRectEn(f.Grid->viewport(), 1, 2).contains(f.btnRespuestas->geometry()));
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    // Saves a picture of the dialog only when the environment variable names a folder; otherwise
    // the test leaves no file.
    if (const QByteArray s = qgetenv("HTML5_CAPTURAS"); !s.isEmpty()) f.grab().save(QString::fromLocal8Bit(s) + QStringLiteral("/html5.png"));
    f.hide();
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
}

TEST_F(PropsHTML5, EstrellasNuevo)
{
    const int nAntes = NumVariables();
    TFormPropsVarHTML5& f = Abrir();
    Elegir(thEstrellas);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("¿Desea cargar los parámetros iniciales"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Propiedades"));
    f.EditNomVar->setText(QStringLiteral("ESTR"));
    // Cleared here so that the check on fNecesarea shows the box being carried over to the field.
    f.CheckNece->setChecked(false);
    ASSERT_TRUE(f.Aceptar()) << Textos().join(u'|').toStdString();
    ASSERT_EQ(NumVariables(), nAntes + 1);
    const TVariableQue* v = V(QStringLiteral("ESTR"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Tipo, tvNumOrd);
    EXPECT_EQ(v->Metodo, 17);
    EXPECT_FALSE(v->fNecesarea);
    // Position and size given to a new widget: starting at 5, 5 and measuring 90 by 90.
    EXPECT_EQ(QList<int>({v->PosX, v->PosY, v->LongX, v->LongY}), QList<int>({5, 5, 90, 90}));
    EXPECT_EQ(v->nPag, 1);
    EXPECT_EQ(v->nPreg, 1);
    ASSERT_TRUE(v->nHTML5);
    EXPECT_EQ(v->nHTML5->sNomVar, QStringLiteral("ESTR"));
    EXPECT_EQ(v->nHTML5->sTipo, QStringLiteral("estrellas"));
    // Every default, the last one included.
    EXPECT_EQ(v->nHTML5->sParams, EscribeParamsHTML5(Defectos(thEstrellas)));
}

// Each bad name must give exactly one message and create nothing. An invalid or reserved name is
// reported under the dialog's title, a duplicate under "Nombre"; EDAD is taken because SetUp
// creates it.
TEST_F(PropsHTML5, SinTipoYNombresRechazados)
{
    TFormPropsVarHTML5& f = Abrir();
    struct {
        const char* sNombre;
        const char* sAviso;
        const char* sCaption;
    } casos[] = {
        {"", "El nombre no es correcto.\rSólo permite letras, números y subrayados", "Propiedades"},
        {"1X", "El nombre no es correcto.\rSólo permite letras, números y subrayados", "Propiedades"},
        {"SELECT", "El nombre de la variable está reservado y no es posible su utilización", "Propiedades"},
        {"EDAD", "EDAD:  Ya existe", "Nombre"},
    };
    const int nAntes = NumVariables();
    for (const auto& c : casos) {
        // Emptied on each round, so that the count of one and index 0 refer to the current name.
        mensajes.mensajes.clear();
        f.EditNomVar->setText(QLatin1String(c.sNombre));
        EXPECT_FALSE(f.Aceptar());
        ASSERT_EQ(mensajes.mensajes.size(), 1) << c.sNombre;
        EXPECT_EQ(mensajes.mensajes[0].sTexto, U(c.sAviso));
        EXPECT_EQ(mensajes.mensajes[0].sCaption, QLatin1String(c.sCaption));
        EXPECT_EQ(NumVariables(), nAntes);
    }
    // A valid name is enough: without a type the widget is stored as an alphanumeric field with an
    // empty type and an empty list.
    f.EditNomVar->setText(QStringLiteral("LIBRE"));
    ASSERT_TRUE(f.Aceptar());
    const TVariableQue* v = V(QStringLiteral("LIBRE"));
    ASSERT_TRUE(v && v->nHTML5);
    EXPECT_EQ(v->Tipo, tvAlf);
    EXPECT_EQ(v->nHTML5->sTipo, QString());
    EXPECT_EQ(v->nHTML5->sParams, QStringLiteral("[]"));
}

TEST_F(PropsHTML5, CargarDefectosSiONo)
{
    TFormPropsVarHTML5& f = Abrir();
    f.PegarTexto(QStringLiteral("mio\t valor \r\n"));
    const TListaParamsHTML5 antes = f.ParamsGrid();
    EXPECT_EQ(antes, (TListaParamsHTML5{{"mio", " valor "}}));
    // Answering no keeps the rows typed before, although the type has changed.
    Elegir(thFotoPanel, nResNo);
    EXPECT_EQ(f.ParamsGrid(), antes);
    // The same type is chosen again; this time yes replaces the user's row with the defaults
    // instead of adding them to it.
    Elegir(thFotoPanel, nResSi);
    EXPECT_EQ(f.ParamsGrid(), Defectos(thFotoPanel));
    EXPECT_TRUE(f.Grid->Cells(0, f.Grid->RowCount() - 1).isEmpty());
    f.EditNomVar->setText(QStringLiteral("FOTO"));
    ASSERT_TRUE(f.Aceptar());
    EXPECT_EQ(Guardados(QStringLiteral("FOTO")), Defectos(thFotoPanel));
    // The type of the field follows the widget: a photo panel is stored as a multiple field.
    EXPECT_EQ(V(QStringLiteral("FOTO"))->Tipo, tvMul);
}

TEST_F(PropsHTML5, CopiarPegarEliminar)
{
    TFormPropsVarHTML5& f = Abrir();
    // TAB-strict and untrimmed; the first line fills the current row.
    f.PegarTexto(QStringLiteral("a\t 1 \r\nb\t\tsobra\r\nc\r\n"));
    // In the second line the value is the empty text between the two tabs and "sobra" is dropped;
    // a line without a tab gives a name with an empty value.
    EXPECT_EQ(f.ParamsGrid(), (TListaParamsHTML5{{"a", " 1 "}, {"b", ""}, {"c", ""}}));
    f.Grid->SetCelda(0, 2);
    // Row 2 holds "b". The first pasted line overwrites it, while the second is appended after "c"
    // and does not overwrite that row.
    f.PegarTexto(QStringLiteral("x\ty\r\nz\tw"));
    EXPECT_EQ(f.ParamsGrid(), (TListaParamsHTML5{{"a", " 1 "}, {"x", "y"}, {"c", ""}, {"z", "w"}}));
    f.Grid->SetSelection({0, 1, 1, 2});
    f.btnCopiarClick();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a\t 1 \r\nx\ty\r\n"));
    // Delete takes the selected rows, never the empty last one.
    const int nUltima = f.Grid->RowCount() - 1;
    // Rows 3 to the last cover "c", "z" and the empty entry row; the first two go and an empty row
    // remains at the end.
    f.Grid->SetSelection({0, 3, 1, nUltima});
    f.btnEliminarClick();
    EXPECT_EQ(f.ParamsGrid(), (TListaParamsHTML5{{"a", " 1 "}, {"x", "y"}}));
    EXPECT_TRUE(f.Grid->Cells(0, f.Grid->RowCount() - 1).isEmpty());
}

TEST_F(PropsHTML5, ExistenteSinCambiosYTipoFijo)
{
    Widget("EST", tvNumOrd, "estrellas", EscribeParamsHTML5(Defectos(thEstrellas)));
    // An alphanumeric field on purpose, to see its type change on OK further down.
    const int nPanel = Widget("PAN", tvAlf, "fotopanel", QStringLiteral("[{\"marcas\":\"1#2\"}]"));
    DameVariable(nPanel)->fNecesarea = false;
    // Taken after both widgets are complete, so that any difference in the second save comes from
    // the dialog.
    const QByteArray a = Guardado("a.KRM");
    {
        TFormPropsVarHTML5& f = Abrir(QStringLiteral("EST"));
        // The type can be chosen only while the widget is new; for an existing one the combo just
        // shows it.
        EXPECT_FALSE(f.cbtipo->isEnabled());
        EXPECT_EQ(f.cbtipo->currentIndex(), thEstrellas);
        EXPECT_EQ(f.EditNomVar->text(), QStringLiteral("EST"));
        EXPECT_TRUE(f.btnSaltos->isEnabled());
        ASSERT_TRUE(f.Aceptar()) << Textos().join(u'|').toStdString();
    }
    // OK without edits must leave the saved study the same byte for byte, guids aside.
    EXPECT_EQ(Guardado("b.KRM"), a);
    TFormPropsVarHTML5& f = Abrir(QStringLiteral("PAN"));
    EXPECT_FALSE(f.CheckNece->isChecked());
    EXPECT_EQ(f.ParamsGrid(), (TListaParamsHTML5{{"marcas", "1#2"}}));
    ASSERT_TRUE(f.Aceptar());
    // The picture panel turns an alphanumeric field into a multiple one.
    const TVariableQue* v = V(QStringLiteral("PAN"));
    ASSERT_TRUE(v && v->nHTML5);
    EXPECT_EQ(v->Tipo, tvMul);
    EXPECT_EQ(v->nHTML5->sTipo, QStringLiteral("fotopanel"));
    EXPECT_EQ(Guardados(QStringLiteral("PAN")), (TListaParamsHTML5{{"marcas", "1#2"}}));
}

TEST_F(PropsHTML5, ParametrosIlegiblesNoSeTocanSinAceptar)
{
    // The value is a number where the list reader expects a string, so the whole list is refused:
    // one message ending in the field's name, and an empty grid.
    const QString sMal = QStringLiteral("[{\"a\":1}]");
    Widget("MAL", tvAlf, "zonasimagen", sMal);
    TFormPropsVarHTML5& f = Abrir(QStringLiteral("MAL"));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.endsWith(QStringLiteral("MAL")));
    EXPECT_TRUE(f.ParamsGrid().isEmpty());
    // Leaving without OK keeps the unreadable text as it was, instead of replacing it with the
    // empty grid.
    f.reject();
    EXPECT_EQ(V(QStringLiteral("MAL"))->nHTML5->sParams, sMal);
}

TEST_F(PropsHTML5, MarcadorDeTexto)
{
    const int n = Widget("MT", tvMul, "marcadortxt", QStringLiteral("[{\"texto\":\"viejo\"}]"));
    NuevoCodigo(n, QStringLiteral("viejo"), QStringLiteral("1"));
    TFormPropsVarHTML5& f = Abrir(QStringLiteral("MT"));
    // Spaces and both spellings of the break tag separate words, and quotes stay part of the word,
    // so this makes five words. The four codes below don't match them and OK is refused.
    Param(QStringLiteral("texto"), QStringLiteral("uno dos<br>tres<br />\"cuatro\" cinco"));
    Param(QStringLiteral("codigos"), QStringLiteral("1#2#3#4"));
    EXPECT_FALSE(f.Aceptar());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, QStringLiteral("La definicion de codigos y palabras es incorrecta, no coinciden"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Error"));
    // Nothing stored: neither the parameters nor the codes.
    EXPECT_EQ(V(QStringLiteral("MT"))->nHTML5->sParams, QStringLiteral("[{\"texto\":\"viejo\"}]"));
    EXPECT_EQ(V(QStringLiteral("MT"))->Codigos->Count(), 1);
    // With no explicit codes the words are numbered from "codinicial". The start of -4 gives codes
    // from 0, so the five words get 0 to 4.
    Param(QStringLiteral("codigos"), QString());
    Param(QStringLiteral("codinicial"), QStringLiteral("-4"));
    Param(QStringLiteral("boton1"), QStringLiteral("NS"));
    Param(QStringLiteral("valboton1"), QStringLiteral("99"));
    // This button has the value 0 and adds no code, while the first one, with 99, is appended
    // after the words.
    Param(QStringLiteral("boton2"), QStringLiteral("Nada"));
    Param(QStringLiteral("valboton2"), QStringLiteral("0"));
    ASSERT_TRUE(f.Aceptar()) << Textos().join(u'|').toStdString();
    const TVariableQue* v = V(QStringLiteral("MT"));
    QStringList codigos;
    for (int i = 0; i < v->Codigos->Count(); ++i)
        codigos << (*v->Codigos)[i]->DefCod + QLatin1Char('=') + (*v->Codigos)[i]->RetornaCodigo(1);
    // The former code "viejo" is gone: the list is rebuilt from the text, not extended.
    EXPECT_EQ(codigos, (QStringList{"0=uno", "1=dos", "2=tres", "3=\"cuatro\"", "4=cinco", "99=NS"}));
}

TEST_F(PropsHTML5, DragDropDestinos)
{
    const int s = Campo("ORIGEN", tvCatNom, 3);
    // Open-text field belonging to code 3 of the source. Each destination gets its own
    // counterpart, named after the destination and the code, such as D1_3, and optional like this
    // one.
    const int o = Campo("ORIGEN_O", tvAlf);
    DameVariable(s)->sVarAbiertas = QStringLiteral("ORIGEN_O");
    DameVariable(o)->sVarSemiabierta = QStringLiteral("ORIGEN");
    DameVariable(o)->nCodSemiabierta = QStringLiteral("3");
    DameVariable(o)->fNecesarea = false;
    {
        TFormPropsVarHTML5& f = Abrir();
        Elegir(thDragDrop);
        f.EditNomVar->setText(QStringLiteral("DD"));
        // The loaded defaults name no source field, so OK is refused until "varorigen" is filled
        // in.
        EXPECT_FALSE(f.Aceptar());
        EXPECT_EQ(mensajes.mensajes.last().sTexto, QStringLiteral("Nombre de variable origen incorrecto."));
        EXPECT_EQ(mensajes.mensajes.last().sCaption, QStringLiteral("Error"));
        Param(QStringLiteral("varorigen"), QStringLiteral("ORIGEN"));
        Param(QStringLiteral("varsdestino"), QStringLiteral("D1#D2"));
        Param(QStringLiteral("tipovarsdestino"), QStringLiteral("categorica"));
        ASSERT_TRUE(f.Aceptar()) << Textos().join(u'|').toStdString();
    }
    for (const char* d : {"D1", "D2"}) {
        const TVariableQue* v = V(QLatin1String(d));
        ASSERT_TRUE(v) << d;
        EXPECT_EQ(v->Tipo, tvCatNom);
        EXPECT_TRUE(v->fOculta);
        EXPECT_EQ(v->sVarEnlaceCod, QStringLiteral("ORIGEN"));
        // Compares the pointers: a destination shares the source's code list and has no copy, so a
        // change to the source's codes shows in the destinations too.
        EXPECT_EQ(v->Codigos, DameVariable(s)->Codigos);
        EXPECT_EQ(v->sClase, QStringLiteral(".zelm-novisible"));
        const TVariableQue* c = V(QLatin1String(d) + QStringLiteral("_3"));
        ASSERT_TRUE(c) << d;
        EXPECT_EQ(c->Tipo, tvAlf);
        EXPECT_FALSE(c->fNecesarea);
        EXPECT_TRUE(c->fOculta);
    }
    // The source's own open-text link stays.
    EXPECT_EQ((*DameVariable(s)->Codigos)[2]->sVarAbierta, QString());
    const int nTras = NumVariables();
    {
        // The last destination renamed, then one removed.
        TFormPropsVarHTML5& f = Abrir(QStringLiteral("DD"));
        // D2 becomes OTRO in the same position. The count stays equal and D2 is gone, so this is a
        // rename and not a new field beside the old one.
        Param(QStringLiteral("varsdestino"), QStringLiteral("D1#OTRO"));
        ASSERT_TRUE(f.Aceptar()) << Textos().join(u'|').toStdString();
    }
    EXPECT_EQ(NumVariables(), nTras);
    EXPECT_FALSE(V(QStringLiteral("D2")));
    ASSERT_TRUE(V(QStringLiteral("OTRO")));
    EXPECT_EQ(V(QStringLiteral("OTRO"))->sVarEnlaceCod, QStringLiteral("ORIGEN"));
    {
        TFormPropsVarHTML5& f = Abrir(QStringLiteral("DD"));
        // Dropping a name from the list does not delete its field: OTRO remains, hidden and still
        // linked to the source.
        Param(QStringLiteral("varsdestino"), QStringLiteral("D1"));
        ASSERT_TRUE(f.Aceptar());
    }
    EXPECT_EQ(NumVariables(), nTras);
    const TVariableQue* q = V(QStringLiteral("OTRO"));
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->fOculta);
    EXPECT_EQ(q->sVarEnlaceCod, QStringLiteral("ORIGEN"));
}

TEST_F(PropsHTML5, CarruselCrearGuardarYCancelar)
{
    const int nAntes = NumVariables();
    {
        TFormPropsVarHTML5& f = Abrir();
        Elegir(thCarrusel);
        EXPECT_TRUE(mensajes.mensajes.isEmpty());   // no question for the carousel
        EXPECT_EQ(f.EditNomVar->text(), QStringLiteral("P1"));
        // Choosing the carousel creates its main field and the answers field at once, before any
        // OK, so a cancel has to remove both again.
        EXPECT_EQ(NumVariables(), nAntes + 2);
        EXPECT_TRUE(V(QStringLiteral("P1")) && V(QStringLiteral("P1_RES")));
        f.reject();
    }
    EXPECT_EQ(NumVariables(), nAntes);
    EXPECT_FALSE(V(QStringLiteral("P1")));

    TFormPropsVarHTML5& f = Abrir();
    Elegir(thCarrusel);
    EXPECT_FALSE(f.Aceptar());
    EXPECT_EQ(mensajes.mensajes.last().sTexto, QStringLiteral("La definicion de preguntas no puede estar vacia"));
    EXPECT_EQ(mensajes.mensajes.last().sCaption, QStringLiteral("Error"));
    const int w = BuscaVariable(QStringLiteral("P1"));
    // The codes of the main field are the carousel's questions. They are added straight to the
    // study while the dialog is open, and the next OK picks them up.
    for (int i = 1; i <= 3; ++i) NuevoCodigo(w, QStringLiteral("q%1").arg(i), QString::number(i));
    Param(QStringLiteral("ordenpreguntas"), QStringLiteral("aleatorio"));
    ASSERT_TRUE(f.Aceptar()) << Textos().join(u'|').toStdString();
    const TVariableQue* v = V(QStringLiteral("P1"));
    ASSERT_TRUE(v && v->nHTML5);
    EXPECT_EQ(v->Tipo, tvCatNom);
    EXPECT_EQ(v->Orden, 2);
    EXPECT_EQ(v->nHTML5->sTipo, QStringLiteral("carrusel"));
    const TListaParamsHTML5 l = Guardados(QStringLiteral("P1"));
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l[0].sNombre, QStringLiteral("preguntas"));
    // Built on OK from the main field's name and each code, joined with "#", and placed between
    // "preguntas" and "respuestas".
    EXPECT_EQ(l[1], (TParamHTML5{"varsdestino", "P1_1#P1_2#P1_3"}));
    EXPECT_EQ(l[2].sNombre, QStringLiteral("respuestas"));
    ASSERT_TRUE(V(QStringLiteral("P1_RES")));
    EXPECT_TRUE(V(QStringLiteral("P1_RES"))->fOculta);
    EXPECT_EQ(V(QStringLiteral("P1_RES"))->nCarrusel, QStringLiteral("P1"));
    for (const char* s : {"P1_1", "P1_2", "P1_3", "P1_1_T", "P1_3_T"}) {
        const TVariableQue* c = V(QLatin1String(s));
        ASSERT_TRUE(c) << s;
        EXPECT_TRUE(c->fOculta);
        EXPECT_EQ(c->nCarrusel, QStringLiteral("P1"));
        EXPECT_EQ(c->nPag, 1);
    }
    EXPECT_EQ(V(QStringLiteral("P1_1_T"))->Tipo, tvNumOrd);
    const int nTras = NumVariables();
    // Two fields from choosing the type, plus two for each of the three questions: P1_1 with
    // P1_1_T, and so on.
    EXPECT_EQ(nTras, nAntes + 2 + 6);

    // A second OK rebuilds the fields and keeps the generator numbers by position.
    V(QStringLiteral("P1_1"))->nGenerador = 7;
    V(QStringLiteral("P1_2"))->nGenerador = 8;
    V(QStringLiteral("P1_2_T"))->nGenerador = 9;
    TFormPropsVarHTML5& g = Abrir(QStringLiteral("P1"));
    // One number per question in code order, with -1 where the field has none; P1_3 was left
    // untouched.
    EXPECT_EQ(g.Generadores(), (QList<int>{7, 8, -1}));
    // The stored list has this parameter but the grid leaves it out, because OK works it out
    // again.
    EXPECT_EQ(BuscaParam(g.ParamsGrid(), QStringLiteral("varsdestino")), -1);
    ASSERT_TRUE(g.Aceptar()) << Textos().join(u'|').toStdString();
    EXPECT_EQ(NumVariables(), nTras);
    EXPECT_EQ(V(QStringLiteral("P1_1"))->nGenerador, 7);
    EXPECT_EQ(V(QStringLiteral("P1_2"))->nGenerador, 8);
    EXPECT_EQ(V(QStringLiteral("P1_2_T"))->nGenerador, 9);
    EXPECT_EQ(V(QStringLiteral("P1_3"))->nGenerador, -1);
    EXPECT_EQ(Guardados(QStringLiteral("P1")), l);
}

TEST_F(PropsHTML5, IntercambioDeZonas)
{
    Widget("ZON", tvAlf, "zonasimagen", QStringLiteral("[{\"img\":\"a.png\"},{\"zonas\":\"1,2,3,4\"}]"));
    QVariantMap recibido;
    // Stands in for the map window. The map serves both ways: it is copied first, to keep what the
    // dialog sent, and then overwritten with the results.
    EstablecerAbridor(QStringLiteral("TFormNav"), [&](QWidget*, QVariantMap& p) {
        recibido = p;
        p[QStringLiteral("sZonas")] = QStringLiteral("5,6,7,8");
        p[QStringLiteral("sCod")] = QStringLiteral("1");
        p[QStringLiteral("sTool")] = QString();
        p[QStringLiteral("sTxt")] = QStringLiteral("una (zona)");
        return int(QDialog::Accepted);
    });
    TFormPropsVarHTML5& f = Abrir(QStringLiteral("ZON"));
    f.btnGenerarMapaClick();
    EXPECT_EQ(recibido.value(QStringLiteral("sImg")).toString(), QStringLiteral("a.png"));
    EXPECT_EQ(recibido.value(QStringLiteral("sZonas")).toString(), QStringLiteral("1,2,3,4"));
    // "zonas" is replaced in its own row and the new names are appended. The empty tooltip still
    // gets a row.
    EXPECT_EQ(f.ParamsGrid(), (TListaParamsHTML5{{"img", "a.png"},
                                                  {"zonas", "5,6,7,8"},
                                                  {"codzonas", "1"},
                                                  {"zonastooltip", ""},
                                                  {"zonastxt", "una (zona)"}}));
    EXPECT_TRUE(f.Grid->Cells(0, f.Grid->RowCount() - 1).isEmpty());
}

// "S" opens the jumps editor at once; when it closes the dialog applies itself.
TEST_F(PropsHTML5, SegundaTeclaAplica)
{
    Widget("EST", tvNumOrd, "estrellas", QStringLiteral("[]"));
    int nAbierto = 0;
    EstablecerAbridor(QStringLiteral("TformSalVar"), [&](QWidget*, QVariantMap& p) {
        ++nAbierto;
        // The field number arrives as the first item of "ilVar"; the jump is really added to the
        // study, on EDAD.
        NuevoSalto(p.value(QStringLiteral("ilVar")).toList().value(0).toInt(), QStringLiteral("EDAD"), QString(),
                   QString(), QStringLiteral("var"), -1, false);
        return int(QDialog::Accepted);
    });
    TFormPropsVarHTML5& f = Abrir(QStringLiteral("EST"));
    // Has to be set before opening, because the key is acted on as the dialog opens.
    f.sSegundatecla = QStringLiteral("S");
    // Returns at once, unlike exec, so the loop below has to run the events. It gives up after
    // five seconds, so a dialog that stays open fails the test instead of hanging it.
    f.open();
    QElapsedTimer t;
    t.start();
    while (f.isVisible() && t.elapsed() < 5000) QApplication::processEvents();
    EXPECT_EQ(nAbierto, 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.btnSaltos->Tag(), 1);
}

// The picture button beside the editor of "texto": line breaks as "<br>",
// quotes escaped with a backslash; the edited text comes back unless cancelled.
TEST_F(PropsHTML5, TextoAlEditorHTML)
{
    Widget("MT", tvMul, "marcadortxt", QStringLiteral("[{\"texto\":\"a\"},{\"color\":\"b\"}]"));
    QStringList recibidos;
    bool fAcepta = true;
    gEnlacesApp.EditarHTML = [&](QString& s, const QString&) {
        recibidos << s;
        // The text is changed even when the hook then returns false, so the cancel case below
        // shows that the dialog ignores it.
        s = QStringLiteral("<p>nuevo</p>");
        return fAcepta;
    };
    TFormPropsVarHTML5& f = Abrir(QStringLiteral("MT"));
    f.show();
    QApplication::processEvents();
    // Row 2 is "color"; the button belongs to "texto" only, in row 1.
    f.Grid->SetCelda(1, 2);
    f.Edicion->AbrirEditor(f.Grid);
    EXPECT_FALSE(f.btnTexto->isVisible());   // not for other parameters
    f.Edicion->SalirEditor();
    f.Grid->SetCelda(1, 1);
    f.Edicion->AbrirEditor(f.Grid);
    ASSERT_TRUE(f.btnTexto->isVisible());
    QPlainTextEdit* m = f.Edicion->Memo(f.Grid);
    ASSERT_TRUE(m);
    m->setPlainText(QStringLiteral("di \"hola\"\nya"));
    f.btnTextoClick();
    EXPECT_EQ(recibidos, QStringList{QStringLiteral("di \\\"hola\\\"<br>ya")});
    EXPECT_EQ(m->toPlainText(), QStringLiteral("<p>nuevo</p>"));
    // The hook captured this flag by reference, so its next call reports a cancel.
    fAcepta = false;
    m->setPlainText(QStringLiteral("queda"));
    f.btnTextoClick();
    EXPECT_EQ(m->toPlainText(), QStringLiteral("queda"));
    // Until now the text was only in the editor; this writes it to the cell.
    f.Edicion->Guardar(f.Grid);
    EXPECT_EQ(f.Grid->Cells(1, 1), QStringLiteral("queda"));
    f.hide();
}

// "Preguntas" opens the codes editor with the per-question fields as
// generators; "Variable para respuestas" the answer-field dialog on the
// answers field, its name fixed.
TEST_F(PropsHTML5, BotonesDelCarrusel)
{
    const int w = Widget("P9", tvCatNom, "carrusel",
                         QStringLiteral("[{\"preguntas\":\"\"},{\"varsdestino\":\"P9_1#P9_2\"},{\"respuestas\":\"\"}]"));
    NuevoCodigo(w, QStringLiteral("a"), QStringLiteral("1"));
    NuevoCodigo(w, QStringLiteral("b"), QStringLiteral("2"));
    const int g1 = Campo("P9_1", tvCatNom), g2 = Campo("P9_2", tvCatNom);
    const int r = Campo("P9_RES", tvCatNom);
    // Only the first field gets a generator, so the dialog has to report 3 and -1.
    DameVariable(g1)->nGenerador = 3;
    QVariantList enviado;
    EstablecerAbridor(QStringLiteral("TformCodVar"), [&](QWidget*, QVariantMap& p) {
        enviado = p.value(QStringLiteral("ilVar")).toList();
        // The dialog sends the main field followed by the per-question fields, but gets back only
        // the generator numbers, without an entry for the main field.
        p[QStringLiteral("ilVar")] = QVariantList{5, 6};
        p[QStringLiteral("fAcep")] = true;
        return int(QDialog::Accepted);
    });
    QVariantMap abierto;
    EstablecerAbridor(QStringLiteral("TFormPropsVar"), [&](QWidget*, QVariantMap& p) {
        abierto = p;
        return int(QDialog::Accepted);
    });
    TFormPropsVarHTML5& f = Abrir(QStringLiteral("P9"));
    EXPECT_EQ(f.Generadores(), (QList<int>{3, -1}));
    f.btnPreguntasClick();
    EXPECT_EQ(enviado, (QVariantList{w, g1, g2}));
    EXPECT_EQ(f.Generadores(), (QList<int>{5, 6}));
    f.btnRespuestasClick();
    EXPECT_EQ(abierto.value(QStringLiteral("nVar")).toInt(), r);
    EXPECT_TRUE(abierto.value(QStringLiteral("fNombreFijo")).toBool());
    EXPECT_TRUE(abierto.value(QStringLiteral("fNoCambiar")).toBool());
    EXPECT_FALSE(abierto.value(QStringLiteral("fArbol")).toBool());
    ASSERT_TRUE(f.Aceptar()) << Textos().join(u'|').toStdString();
    // The numbers returned by the codes editor are held in the dialog and reach the fields on OK.
    EXPECT_EQ(V(QStringLiteral("P9_1"))->nGenerador, 5);
    EXPECT_EQ(V(QStringLiteral("P9_2"))->nGenerador, 6);
}

TEST_F(PropsHTML5, DragDropSinElPropioCampo)
{
    Campo("ORIGEN", tvCatNom, 2);
    TFormPropsVarHTML5& f = Abrir();
    Elegir(thDragDrop);
    f.EditNomVar->setText(QStringLiteral("DD"));
    Param(QStringLiteral("varorigen"), QStringLiteral("ORIGEN"));
    // The second name is the widget's own in lower case, so the comparison ignores case. The whole
    // OK is refused, and D1, though valid, is not created either.
    Param(QStringLiteral("varsdestino"), QStringLiteral("D1#dd"));
    const int nAntes = NumVariables();
    EXPECT_FALSE(f.Aceptar());
    EXPECT_EQ(mensajes.mensajes.last().sTexto, QStringLiteral("DD:  Ya existe"));
    EXPECT_EQ(NumVariables(), nAntes);
}
