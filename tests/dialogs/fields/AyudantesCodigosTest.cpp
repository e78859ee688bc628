// The code helper dialogs: hidden codes, repeated codes, code images with
// their options, and the field-list picker.
#include "dialogs/fields/FRCodVarImg.h"
#include "dialogs/fields/FRCodVarImgOpc.h"
#include "dialogs/fields/FRCodVarOcultar.h"
#include "dialogs/fields/FRRepCod.h"
#include "dialogs/fields/FRSelListaVars.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Codigos.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class AyudantesCodigos : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarAbridores();
        NuevaPregunta(1, QStringLiteral("Q1"));
    }
    void TearDown() override
    {
        ReiniciarAbridores();
        EntornoEdicion::TearDown();
    }
    int Campo(const char* s, TTipoVar t, int nCodigos = 1)
    {
        const int n = NuevaVariable(QLatin1String(s), t, true);
        for (int i = 0; i < nCodigos; ++i) NuevoCodigo(n, QStringLiteral("c%1").arg(i + 1), QString::number(i + 1));
        return n;
    }
    static QStringList Nombres(const QTreeWidget* l)
    {
        QStringList sl;
        for (int i = 0; i < l->topLevelItemCount(); ++i) sl << l->topLevelItem(i)->text(1);
        return sl;
    }
    static void Ajuste(QDialog& f)
    {
        f.show();
        QApplication::processEvents();
        EXPECT_EQ(TextosQueNoCaben(&f), QStringList()) << f.objectName().toStdString();
        f.hide();
        EXPECT_TRUE(SalidasQueFallan(&f).isEmpty()) << f.objectName().toStdString();
    }
};

}   // namespace

TEST_F(AyudantesCodigos, OcultarPorFila)
{
    TFormCodVarOcultar f(nullptr);
    f.Cargar({U("Igual"), U("Igual"), U("Otro")}, {0, 1, 0});
    ASSERT_EQ(f.lbVisibles->count(), 2);
    ASSERT_EQ(f.lbOcultos->count(), 1);
    EXPECT_EQ(f.Marcas(), (QList<int>{0, 1, 0}));
    // Of two alike labels only the selected one moves.
    f.lbVisibles->item(0)->setSelected(true);
    f.Ocultar();
    EXPECT_EQ(f.Marcas(), (QList<int>{1, 1, 0}));
    f.lbOcultos->item(1)->setSelected(true);   // row 0, appended last
    f.Mostrar();
    EXPECT_EQ(f.Marcas(), (QList<int>{0, 1, 0}));
    f.cbTodos->setChecked(true);
    f.Ocultar();
    EXPECT_EQ(f.Marcas(), (QList<int>{1, 1, 1}));
    Ajuste(f);
}

TEST_F(AyudantesCodigos, RepetirCompatibilidad)
{
    struct {
        TTipoVar tRecibe, tOtra;
        bool fSi;
    } casos[] = {
        {tvNumOrd, tvExpAri, true}, {tvNumOrd, tvNumMet, true}, {tvNumOrd, tvCatNom, false},
        {tvCatNom, tvMul, true},    {tvMul, tvCatNom, true},    {tvAlf, tvAlf, true},
        {tvAlf, tvCatNom, false},   {tvFec, tvFec, true},       {tvFec, tvHor, false},
        {tvExpAri, tvNumOrd, true}, {tvNumMet, tvMul, false},
    };
    for (const auto& c : casos) EXPECT_EQ(TFormRepCod::TipoCompatible(c.tRecibe, c.tOtra), c.fSi) << c.tRecibe << " " << c.tOtra;

    const int nE = Campo("E", tvExpAri, 2);
    Campo("M", tvNumMet, 0);   // no codes
    Campo("O", tvNumOrd);
    DameVariable(Campo("T_1", tvNumOrd))->nCuadro = 3;
    DameVariable(Campo("T_2", tvNumOrd))->nCuadro = 3;
    DameVariable(nE)->GuardaTexExt(gEdicion.nIdiomaEdicion, U("extra"));
    TFormRepCod f(nullptr, tvNumOrd);
    EXPECT_EQ(Nombres(f.lvVariables), (QStringList{U("E"), U("O"), U("T_1")}));
    EXPECT_EQ(f.lvVariables->topLevelItem(0)->text(0), QString::number(nE + 1));
    EXPECT_EQ(f.lvVariables->topLevelItem(0)->text(2), U("extra"));
    EXPECT_EQ(f.nVarAct, nE);
    EXPECT_EQ(f.lvCodigos->topLevelItemCount(), 2);
    EXPECT_EQ(f.lvCodigos->topLevelItem(1)->text(2), U("2"));
    // A double click closes without OK, keeping the field.
    f.open();
    f.lvVariables->setCurrentItem(f.lvVariables->topLevelItem(1));
    Q_EMIT f.lvVariables->itemDoubleClicked(f.lvVariables->topLevelItem(1), 0);
    EXPECT_EQ(f.result(), int(QDialog::Rejected));
    EXPECT_EQ(f.nVarAct, BuscaVariable(U("O")));
    Ajuste(f);
    EXPECT_EQ(f.nVarAct, -1);   // Cancel
    // No field qualifies: -2.
    TFormRepCod g(nullptr, tvHor);
    EXPECT_EQ(g.nVarAct, -2);
    EXPECT_EQ(g.lvVariables->topLevelItemCount(), 0);
}

TEST_F(AyudantesCodigos, Imagenes)
{
    const QString sEst = carpeta.Ruta() + U("est/");
    QDir().mkpath(sEst + U("original_files"));
    QDir().mkpath(carpeta.Ruta() + U("fuera"));
    PonCarpetaEstudio(sEst);
    ASSERT_TRUE(QImage(30, 20, QImage::Format_RGB32).save(sEst + U("original_files/logo.png")));
    ASSERT_TRUE(QImage(10, 10, QImage::Format_RGB32).save(sEst + U("LOGO.PNG")));
    ASSERT_TRUE(QImage(12, 8, QImage::Format_RGB32).save(sEst + U("solo.png")));
    ASSERT_TRUE(QImage(40, 25, QImage::Format_RGB32).save(carpeta.Ruta() + U("fuera/foto.jpg"), "JPG"));
    ASSERT_TRUE(QImage(5, 5, QImage::Format_RGB32).save(carpeta.Ruta() + U("fuera/solo.png")));
    ASSERT_TRUE(QImage(7, 3, QImage::Format_RGB32).save(carpeta.Ruta() + U("fuera/ajena.png")));

    TFormCodVarImg f(nullptr);
    // A name from the study with a folder part is its bare name in the study folder.
    f.Cargar({U("1"), U("2"), U("3"), U("4")}, {U("a"), U("b"), U("c"), U("d")}, {U("1"), U("2"), U("3"), U("4")},
             {U("logo.png"), U("solo.png"), QString(), carpeta.Ruta() + U("fuera/ajena.png")});
    f.gridcod->SetCells(3, 3, U("__img__"));
    mensajes.mensajes.clear();
    EXPECT_FALSE(f.Aceptar());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, carpeta.Ruta() + U("fuera/ajena.png: El fichero no contine una imagen válida,"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Imágenes en códigos"));
    EXPECT_FALSE(QFile::exists(sEst + U("ajena.png")));
    EXPECT_EQ(f.gridcod->Cells(4, 1), U("30"));   // original_files first
    EXPECT_EQ(f.gridcod->Cells(4, 2), U("12"));
    EXPECT_EQ(f.gridcod->Cells(4, 3), U("0"));

    // Typed in the dialog: a JPEG from another folder is converted into the
    // study folder and measured; an existing PNG kept when overwriting is declined.
    f.gridcod->SetCells(3, 4, carpeta.Ruta() + U("fuera/foto.jpg"));
    f.gridcod->SetCells(3, 2, carpeta.Ruta() + U("fuera/solo.png"));
    mensajes.mensajes.clear();
    mensajes.Responder(nResNo);
    ASSERT_TRUE(f.Aceptar()) << [&] {
        QString s;
        for (const TMensaje& m : mensajes.mensajes) s += m.sTexto + u'|';
        return s.toStdString();
    }();
    EXPECT_EQ(f.gridcod->Cells(3, 4), U("foto.png"));
    EXPECT_TRUE(QFile::exists(sEst + U("foto.png")));
    EXPECT_EQ(f.gridcod->Cells(4, 4), U("40"));
    EXPECT_EQ(f.gridcod->Cells(5, 4), U("25"));
    EXPECT_EQ(f.gridcod->Cells(3, 2), U("solo.png"));
    EXPECT_EQ(f.gridcod->Cells(4, 2), U("12"));
    // Missing everywhere.
    f.gridcod->SetCells(3, 1, U("nada.png"));
    EXPECT_FALSE(f.Aceptar());
    Ajuste(f);

    // A caller may fill the grid's rows itself: every row is measured.
    TFormCodVarImg g(nullptr);
    g.gridcod->SetRowCount(3);
    g.gridcod->SetCells(1, 1, U("a"));
    g.gridcod->SetCells(3, 1, U("solo.png"));
    g.gridcod->SetCells(1, 2, U("b"));
    ASSERT_TRUE(g.Aceptar());
    EXPECT_EQ(g.gridcod->Cells(4, 1), U("12"));
    EXPECT_EQ(g.gridcod->Cells(5, 1), U("8"));
    EXPECT_EQ(g.gridcod->Cells(4, 2), U("0"));
}

TEST_F(AyudantesCodigos, OpcionesDeImagen)
{
    TFormCodVarImgOpc f(nullptr);
    f.Cargar(60, true, false, 1, -1, false);
    EXPECT_EQ(f.edTamText->text(), U("0"));
    EXPECT_TRUE(f.edTamText->isEnabled());
    mensajes.mensajes.clear();
    EXPECT_FALSE(f.Aceptar());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Tamaño incorrecto"));
    f.edTamText->setText(U("80"));
    ASSERT_TRUE(f.Aceptar());
    EXPECT_EQ(f.nPosMostrarCod, 1);
    EXPECT_EQ(f.nTamText, 80);
    // "Arriba": the text size becomes -1.
    f.cbAlineacion->setCurrentIndex(2);
    f.cbAlineacionChange();
    EXPECT_FALSE(f.edTamText->isEnabled());
    EXPECT_TRUE(f.cbCentrar->isEnabled());
    ASSERT_TRUE(f.Aceptar());
    EXPECT_EQ(f.nTamText, -1);
    // Text not shown: no alignment, text size as it was.
    f.cbMostrarCod->setChecked(false);
    f.cbMostrarCodClick();
    EXPECT_EQ(f.cbAlineacion->currentIndex(), -1);
    ASSERT_TRUE(f.Aceptar());
    EXPECT_EQ(f.nPosMostrarCod, -1);
    EXPECT_EQ(f.nTamText, -1);
    f.cbMostrarCod->setChecked(true);
    f.cbMostrarCodClick();
    EXPECT_EQ(f.cbAlineacion->currentIndex(), 0);
    // The same when the controls are set in code; loading runs neither handler.
    f.Cargar(60, true, false, 2, -1, true);
    EXPECT_EQ(f.cbAlineacion->currentIndex(), 2);
    f.cbMostrarCod->setChecked(false);
    EXPECT_EQ(f.cbAlineacion->currentIndex(), -1);
    EXPECT_FALSE(f.cbAlineacion->isEnabled());
    EXPECT_TRUE(f.cbCentrar->isEnabled());
    f.cbMostrarCod->setChecked(true);
    EXPECT_EQ(f.cbAlineacion->currentIndex(), 0);
    EXPECT_TRUE(f.cbAlineacion->isEnabled());
    EXPECT_FALSE(f.cbCentrar->isEnabled());
    f.cbAlineacion->setCurrentIndex(1);
    EXPECT_TRUE(f.edTamText->isEnabled());
    f.cbAlineacion->setCurrentIndex(3);
    EXPECT_FALSE(f.edTamText->isEnabled());
    EXPECT_TRUE(f.cbCentrar->isEnabled());
    Ajuste(f);
}

TEST_F(AyudantesCodigos, SelectorDeVariables)
{
    Campo("A", tvAlf);
    Campo("N", tvNumMet, 0);
    Campo("M", tvMul);
    const auto listados = [](const TFormSelListaVars& f) {
        QStringList sl;
        for (int i = 0; i < f.lbVariables->count(); ++i) sl << f.lbVariables->item(i)->text();
        return sl;
    };
    {
        TFormSelListaVars f(nullptr, U("M;BORRADA;N"), tvMul, U("Val"));
        const QStringList sl = listados(f);
        EXPECT_FALSE(sl.contains(U("A")));
        EXPECT_TRUE(sl.contains(U("N")));
        ASSERT_TRUE(f.Aceptar());
        EXPECT_EQ(f.sTexto, U("N;M"));   // list order, the vanished name dropped
        Ajuste(f);
    }
    {
        TFormSelListaVars f(nullptr, QString(), tvCatNom, U("Eti"));
        const QStringList sl = listados(f);
        EXPECT_FALSE(sl.contains(U("N")));
        EXPECT_TRUE(sl.contains(U("A")));
        ASSERT_TRUE(f.Aceptar());
        EXPECT_EQ(f.sTexto, QString());   // none selected: none
        EXPECT_FALSE(f.lbVariables->item(0)->icon().isNull());
    }
}
