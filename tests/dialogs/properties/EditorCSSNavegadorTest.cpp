// The properties dialog's CSS editor browser over the built editor page on
// the real local server: what the page shows of the sheets it receives, the
// messages of its edits and of its check, the default responsive sheet, and
// "Aceptar" refused until the sheets were checked.
#include "dialogs/properties/FRInfoCSS.h"
#include "dialogs/properties/FRPropsPelda.h"

#include "../../editing/EntornoEdicion.h"
#include "ArranqueWeb.h"
#include "browser/THiloWebServer.h"
#include "common/Globales.h"
#include "common_ui/RegistroDialogos.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TNavegador.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QWebEngineProfile>
#include <unistd.h>

namespace {

class EditorCSSNavegador : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarAbridores();
        const QString sRuntime = QStringLiteral(VORLITH_RUNTIME_DIR "/");
        ASSERT_TRUE(QFileInfo::exists(sRuntime + QStringLiteral("entrevistas/lib/csslint/csslint.js")));
        TEstudioQue& e = Est();
        e.sCodigo = QStringLiteral("ABCD");
        e.sNomEst = QStringLiteral("Estudio");
        e.ListEstilos.Clear();
        auto s = std::make_unique<TEstilo>();
        s->ID = 1;
        s->Nombre = QStringLiteral("estilo1");
        e.ListEstilos.Add(std::move(s));
        e.ClaseVar = e.ClaseTexto = e.ClaseTIPre = e.ClaseTIPie = e.ClaseTICol = e.ClaseTIFil = e.ClaseTIVar =
            e.ClaseSubTICol = QStringLiteral("estilo1");
        e.ListIdiomas[0]->fdefecto = true;
        e.fModificado = false;

        TOpcionesServidor o;
        o.nPuerto = 0;
        o.sCarpetaHtml = sRuntime;
        o.sCarpetaPrograma = carpeta.Ruta();
        servidor = std::make_unique<THiloWebServer>(o);
        ASSERT_TRUE(servidor->Iniciar());
        EstablecerEjecutorModal([this](QDialog& d) {
            if (auto* f = qobject_cast<TFormInfoCSS*>(&d))
                for (int r = 1; r < f->grid->RowCount(); ++r)
                    filas << QStringList{f->grid->Cells(1, r), f->grid->Cells(2, r), f->grid->Cells(3, r), f->grid->Cells(6, r)}
                                 .join(u'|');
            return int(QDialog::Accepted);
        });

        perfil = new QWebEngineProfile();
        dlg = std::make_unique<TFormPropsPelda>(nullptr, perfil, true);
        QObject::connect(dlg->editorcss, &TNavegador::MensajeConsola, [this](const QString& s) { consola << s; });
        bool fCargada = false;
        QObject::connect(dlg->editorcss, &TNavegador::CargaTerminada, [&](bool f) { fCargada = f; });
        dlg->editorcss->Cargar(QUrl(QStringLiteral("http://localhost:%1/entrevistas/estilos.html").arg(servidor->PuertoWeb())));
        ASSERT_TRUE(EsperarHasta([&] { return fCargada; }, 60000));
        ASSERT_EQ(Evaluar(QStringLiteral("typeof CSSLint + typeof EstilosBase + typeof cargacss")).toString(),
                  QStringLiteral("objectobjectfunction"));
    }
    void TearDown() override
    {
        dlg.reset();
        QCoreApplication::processEvents();
        delete perfil;
        if (servidor) servidor->Detener();
        servidor.reset();
        ReiniciarAbridores();
        EntornoEdicion::TearDown();
    }
    // A script's result, after every script sent before it has run.
    QVariant Evaluar(const QString& sScript)
    {
        QVariant r;
        bool fHecho = false;
        dlg->editorcss->Pagina()->runJavaScript(sScript, [&](const QVariant& v) {
            r = v;
            fHecho = true;
        });
        EsperarHasta([&] { return fHecho; }, 10000);
        return r;
    }
    QString Area(const char* sId) { return Evaluar(QStringLiteral("document.getElementById('%1').value").arg(QLatin1String(sId))).toString(); }
    // Types a whole new text into an area, as the user's edit does.
    void Escribir(const char* sId, const QString& sTexto)
    {
        Evaluar(QStringLiteral("(function () { var t = document.getElementById('%1'); t.value = %2;"
                               " t.dispatchEvent(new Event('input')); })()")
                    .arg(QLatin1String(sId), ComillasJS(sTexto)));
    }
    void Pulsar(const char* sId) { Evaluar(QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(sId))); }
    bool Llega(const QString& s) { return EsperarHasta([&] { return consola.contains(s); }, 15000); }
    bool LlegaPrefijo(const QString& s)
    {
        return EsperarHasta([&] { return std::any_of(consola.begin(), consola.end(), [&](const QString& m) { return m.startsWith(s); }); },
                            15000);
    }
    QString Primero(const QString& sPrefijo) const
    {
        for (const QString& m : consola)
            if (m.startsWith(sPrefijo)) return m;
        return QString();
    }
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }

    std::unique_ptr<THiloWebServer> servidor;
    QWebEngineProfile* perfil = nullptr;
    std::unique_ptr<TFormPropsPelda> dlg;
    QStringList consola, filas;
};

}   // namespace

// The sheets reach the page encoded and show decoded: a double quote, a line
// break (a blank) and a backslash-f.
TEST_F(EditorCSSNavegador, HojasCargadasSeVenDecodificadas)
{
    Est().CSS = QStringLiteral("a\"b\n.i:before{content:\"\\f101\"}");
    Est().CSSRWD = QStringLiteral("@media (max-width:600px){.r{content:\"\\\\f\"}}");
    dlg->CargarDesdeEstudio();
    EXPECT_EQ(Area("cssestudio"), QStringLiteral("a\"b .i:before{content:\"\\f101\"}"));
    EXPECT_EQ(Area("cssrwd"), QStringLiteral("@media (max-width:600px){.r{content:\"\\f\"}}"));
    EXPECT_EQ(dlg->CSS, Est().CSS);
    EXPECT_TRUE(dlg->fCSSComprobado);
    // A study without sheets: both areas cleared.
    Est().CSS.clear();
    Est().CSSRWD.clear();
    dlg->CargarDesdeEstudio();
    EXPECT_EQ(Area("cssestudio") + Area("cssrwd"), QString());
    // The designer's sheet only refreshes the preview.
    dlg->editorcss->EjecutaJS(QStringLiteral("cargarstyle(\".vista1{color:red} .x:after{content:@@0@@</style>@@0@@}\")"));
    EXPECT_EQ(Area("cssestudio") + Area("cssrwd"), QString());
    const QString sVista = Evaluar(QStringLiteral("document.getElementById('vista').srcdoc")).toString();
    EXPECT_TRUE(sVista.contains(QStringLiteral("<div class=\"vista1\""))) << sVista.toStdString();
    EXPECT_FALSE(sVista.contains(QStringLiteral("</style>\"}"))) << sVista.toStdString();
    EXPECT_TRUE(consola.filter(QStringLiteral("estil.")).isEmpty()) << consola.join(u'\n').toStdString();
}

// An edit sends the area's text and clears the flag; "Aceptar" is refused
// until the check passes; a good sheet is reported correct and its classes
// reach the study.
TEST_F(EditorCSSNavegador, EdicionComprobacionYAceptar)
{
    Est().CSS = QStringLiteral(".viejo{color:red}");
    dlg->CargarDesdeEstudio();
    const QString sNuevo = QStringLiteral(".n { color: blue; }\n.m:hover { margin: 0; }\n/* \"estil.correcto(\" */");
    Escribir("cssestudio", sNuevo);
    ASSERT_TRUE(Llega(QStringLiteral("estil.esincorrecto()")));
    EXPECT_EQ(consola.filter(QStringLiteral("estil.")),
              (QStringList{QStringLiteral("estil.updcss(\"") + sNuevo + QStringLiteral("\")"), QStringLiteral("estil.esincorrecto()")}));
    EXPECT_EQ(dlg->CSS, sNuevo);
    EXPECT_EQ(dlg->CSS, Area("cssestudio"));
    EXPECT_FALSE(dlg->fCSSComprobado);
    Escribir("cssrwd", QStringLiteral(".r { padding: 1px; }"));
    ASSERT_TRUE(Llega(QStringLiteral("estil.updcssrwd(\".r { padding: 1px; }\")")));
    EXPECT_EQ(dlg->CSSRWD, QStringLiteral(".r { padding: 1px; }"));

    dlg->btnAceptarClick();
    EXPECT_NE(dlg->result(), int(QDialog::Accepted));
    EXPECT_EQ(Textos(), QStringList{U("Debe comprobar el código CSS antes de continuar")});
    EXPECT_EQ(Est().CSS, QStringLiteral(".viejo{color:red}"));

    mensajes.mensajes.clear();
    consola.clear();
    Pulsar("btnComprobar");
    ASSERT_TRUE(LlegaPrefijo(QStringLiteral("estil.procesaTemp(")));
    EXPECT_EQ(consola.filter(QStringLiteral("estil.")),
              (QStringList{QStringLiteral("estil.correcto()"), QStringLiteral("estil.procesaTemp(.n;.m:hover;)")}));
    EXPECT_TRUE(dlg->fCSSComprobado);
    EXPECT_EQ(Textos(), QStringList{U("El código CSS es correcto")});
    EXPECT_EQ(Est().slClasses, (QStringList{QStringLiteral("n"), QStringLiteral("m")}));
    EXPECT_TRUE(filas.isEmpty());

    mensajes.mensajes.clear();
    dlg->btnAceptarClick();
    EXPECT_EQ(dlg->result(), int(QDialog::Accepted)) << Textos().join(u'\n').toStdString();
    EXPECT_EQ(Est().CSS, QStringLiteral(".n { color: blue; } .m:hover { margin: 0; } /* \"estil.correcto(\" */"));
    EXPECT_EQ(Est().CSSRWD, QStringLiteral(".r { padding: 1px; }"));
}

// A sheet with a syntax error: its findings come with line and column, the
// results window lists them and the flag stays cleared.
TEST_F(EditorCSSNavegador, HojaIncorrecta)
{
    dlg->CargarDesdeEstudio();
    Escribir("cssestudio", QStringLiteral(".a { color: red; }\n.b { color: red; ]\n"));
    Escribir("cssrwd", QStringLiteral(".c { color: blue; }"));
    ASSERT_TRUE(Llega(QStringLiteral("estil.updcssrwd(\".c { color: blue; }\")")));
    consola.clear();
    Pulsar("btnComprobar");
    ASSERT_TRUE(LlegaPrefijo(QStringLiteral("estil.procesaTemp(")));
    const QString sErrores = Primero(QStringLiteral("estil.errores("));
    ASSERT_FALSE(sErrores.isEmpty()) << consola.join(u'\n').toStdString();
    EXPECT_TRUE(consola.filter(QStringLiteral("estil.correcto(")).isEmpty());
    EXPECT_FALSE(dlg->fCSSComprobado);
    ASSERT_FALSE(filas.isEmpty());
    // Errors of the main sheet on line 2, with a column.
    const QStringList f = filas[0].split(u'|');
    EXPECT_EQ(f[0], QStringLiteral("Estudio"));
    EXPECT_EQ(f[1], QStringLiteral("2"));
    EXPECT_GT(f[2].toInt(), 0);
    EXPECT_EQ(f[3], QStringLiteral("0"));
    for (const QString& r : filas) EXPECT_TRUE(r.startsWith(QStringLiteral("Estudio|"))) << r.toStdString();
    dlg->btnAceptarClick();
    EXPECT_NE(dlg->result(), int(QDialog::Accepted));
}

// "RWD por defecto": the page asks, the dialog reads the default responsive
// sheet and hands it back, and the page's waiting dialog goes away.
TEST_F(EditorCSSNavegador, RwdPorDefecto)
{
    carpeta.Escribir(QStringLiteral("html/sulvane/rwd/css/rwd.css"),
                     "@media (max-width: 600px) {\n  .c { content: \"\\f101\"; }\n}\n");
    gComun.sCarpetaHtml = carpeta.Archivo(QStringLiteral("html/"));
    dlg->CargarDesdeEstudio();
    dlg->fCSSComprobado = false;
    Pulsar("btnRwdDefecto");
    ASSERT_TRUE(Llega(QStringLiteral("estil.cargarwddef")));
    const QString sEsperado = QStringLiteral("@media (max-width: 600px) {   .c { content: \"\\f101\"; } } ");
    EXPECT_EQ(dlg->CSSRWD, sEsperado);
    ASSERT_TRUE(EsperarHasta([&] { return Area("cssrwd") == sEsperado; }, 10000)) << Area("cssrwd").toStdString();
    EXPECT_EQ(Evaluar(QStringLiteral("document.getElementById('dialogo').style.display")).toString(), QStringLiteral("none"));
    EXPECT_FALSE(dlg->fCSSComprobado);
}

// The page's pure part, in the same view: the selectors of a sheet (inside
// media blocks too) and the results' form.
TEST_F(EditorCSSNavegador, ParteSinDom)
{
    EXPECT_EQ(Evaluar(QStringLiteral("EstilosBase.selectores(CSSLint, '.a, p.b { x: 1 } @media (max-width: 9px) { .c:hover {} } .a {}').join(';')"))
                  .toString(),
              QStringLiteral(".a;p.b;.c:hover"));
    EXPECT_EQ(Evaluar(QStringLiteral("EstilosBase.clases(CSSLint, '.a.b, #x .c-d:hover {}').join(';')")).toString(),
              QStringLiteral("a;b;c-d"));
    EXPECT_EQ(Evaluar(QStringLiteral("EstilosBase.comprobar(CSSLint, '', '').join('|')")).toString(),
              QStringLiteral("estil.correcto()|estil.procesaTemp(;)"));
    // A warning-only result: the JSON text of member 0 with line and column as numbers.
    const QString s = Evaluar(QStringLiteral("EstilosBase.comprobar(CSSLint, '#a { color: red; }', '')[0]")).toString();
    ASSERT_TRUE(s.startsWith(QStringLiteral("estil.errores({\"0\":"))) << s.toStdString();
    EXPECT_EQ(Evaluar(QStringLiteral("(function () { var m = %1; var h = JSON.parse(JSON.parse(m.slice(14, -1))['0']).messages[0];"
                                     " return [h.type, h.line, h.col, typeof h.rule.browsers].join(','); })()")
                          .arg(ComillasJS(s)))
                  .toString(),
              QStringLiteral("warning,1,1,string"));
}
