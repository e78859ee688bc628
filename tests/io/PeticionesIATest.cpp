// The AI job lists and request dialogs against a fake Pelda IA service on
// loopback (TLS, test CA): columns, marks and dates, the polling rules (the
// timers' handlers are the test clock), selection, copy, the debug controls,
// the result opened in a scripted import tool, the revision, and the
// multipart requests as they reach the service.
#include "AjusteTextos.h"
#include "EntornoIA.h"
#include "SalidaDialogo.h"

#include "common/Globales.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "io/ClienteIA.h"
#include "io/FRIAImport.h"
#include "io/FRIAPetImport.h"
#include "io/FRIAPetPrompt.h"
#include "io/FRIAPrompt.h"
#include "io/RegistroIA.h"
#include "platform/TAdvStringGrid.h"
#include "remote/EstadoRemoto.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QMutex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The route includes the query, so the scripted answer is tied to the exact offset and limit that
// the list asks for.
const QByteArray sLista = "/api/v1/pelda/jobs?offset=0&limit=100";

// Builds one job as JSON text. The id and the warnings are inserted raw, so the caller picks their
// JSON type: "\"a1\"" gives a string id, "2" a number. With a null sAvisos the member is left out,
// which is a different case from "0".
QByteArray Trabajo(const char* sId, const char* sEstado, const char* sAvisos = nullptr, const char* sFecha = "2025-03-04T05:06:07.123Z")
{
    // The quotes of a string id must go before it is placed inside other strings: id "a1" gives
    // "Pa1" and "Da1.pdf", where the raw text would break the JSON.
    const QByteArray sNom = QByteArray(sId).replace('"', "");
    QByteArray s = QByteArray("{\"id\":") + sId + ",\"fecha_hora\":\"" + sFecha + "\",\"prompt_inicio\":\"P" + sNom +
                   "\",\"nombre_documento\":\"D" + sNom + ".pdf\",\"estado\":\"" + sEstado + "\"";
    if (sAvisos) s += QByteArray(",\"avisos\":") + sAvisos;
    return s + "}";
}

// Each test scripts the service's answers, opens a real dialog against it and reads the dialog's
// public controls. Messages go to men, and the other dialogs are replaced by openers where a test
// needs that.
class PeticionesIA : public TEntornoIA {
protected:
    void SetUp() override
    {
        TEntornoIA::SetUp();
        RegistrarDialogosIA();
        // The hook reads fDepuracion when it is called, so a test can switch debug mode between
        // one dialog and the next.
        gEnlacesApp.Depuracion = [this] { return fDepuracion; };
    }
    // The debug hook holds this fixture, and the openers and file selectors hold locals of the
    // test body by reference. They are removed here so that no later test calls into objects that
    // are gone.
    void TearDown() override
    {
        TEntornoIA::TearDown();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EstablecerSelectorArchivos({});
    }
    // Scripts the answer to the list request; a later call changes what the next refresh gets. No
    // jobs gives "[]", a valid empty list, not an empty body.
    void Lista(const QList<QByteArray>& trabajos, int nEstado = 200)
    {
        servicio->Responde("GET", sLista, {nEstado, "[" + trabajos.join(",") + "]", 0});
    }
    // Uses open(), which does not block as exec() would, and then runs the pending events so that
    // the checks see the dialog after its opening work. The caller owns the dialog, which has no
    // parent.
    template <class D>
    std::unique_ptr<D> Abrir()
    {
        auto d = std::make_unique<D>();
        d->open();
        QApplication::processEvents();
        return d;
    }
    // Does nothing unless VORLITH_CAPTURAS names a folder; then the widget is shown and saved
    // there as a PNG. No check depends on it.
    void Captura(QWidget& w, const char* sNombre)
    {
        if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty()) {
            w.show();
            QApplication::processEvents();
            w.grab().save(sDir + QLatin1Char('/') + QLatin1String(sNombre) + QStringLiteral(".png"));
        }
    }
    // Answers nResSi until a test asks for another reply. Messages pile up in mensajes, so tests
    // clear it just before the step whose messages they count.
    TRegistroMensajes men{nResSi};
    QTemporaryDir dir;
    bool fDepuracion = false;
};

}   // namespace

TEST_F(PeticionesIA, ColumnasMarcasYFechas)
{
    // One job per mark, the last with a state that has none. They also mix string and number ids,
    // and warnings that are present, missing and zero.
    Lista({Trabajo("\"a1\"", "terminada", "3"), Trabajo("2", "en_curso"), Trabajo("3", "fallida", "0"), Trabajo("4", "otro")});
    auto d = Abrir<TformIAPetPrompt>();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("IA peticiones con prompt"));
    TAdvStringGrid& g = *d->strhistorico;
    // Four jobs plus the heading row.
    ASSERT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.FixedRows(), 1);
    const QStringList cab{QString(), "Fecha", "Prompt", "Estado", "Avisos"};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(g.Cells(c, 0), cab[c]);
    const int anchos[] = {34, 121, 385, 51, 64};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(g.ColWidths(c), anchos[c]);
    // The date is only rearranged: the fraction and the "Z" are dropped and the hour stays 05,
    // with no change to local time.
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("04/03/2025 05:06:07"));
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("Pa1"));
    // The state's text is not written in its column; the row's mark stands for it.
    EXPECT_TRUE(g.Cells(3, 1).isEmpty());
    EXPECT_EQ(g.Cells(4, 1), QStringLiteral("3"));
    EXPECT_EQ(g.Cells(4, 2), QStringLiteral("0"));   // missing: "0"
    // Columns 5 and 6 lie beyond the ColCount of 5: the id and the raw state are stored in the
    // grid without being shown, and the selection can read them from there.
    EXPECT_EQ(g.Cells(5, 1), QStringLiteral("a1"));
    EXPECT_EQ(g.Cells(5, 2), QStringLiteral("2"));
    EXPECT_EQ(g.Cells(6, 4), QStringLiteral("otro"));
    EXPECT_EQ(d->Marca(1), TformIAPeticiones::mcTerminada);
    EXPECT_EQ(d->Marca(2), TformIAPeticiones::mcEnCurso);
    EXPECT_EQ(d->Marca(3), TformIAPeticiones::mcFallida);
    EXPECT_EQ(d->Marca(4), TformIAPeticiones::mcNinguna);
    EXPECT_EQ(d->imgEstados.size(), 3);
    // Job 2 is running, and one such job is enough to start polling.
    EXPECT_TRUE(d->fEnCurso);
    EXPECT_TRUE(d->Trefresh->isActive());
    EXPECT_EQ(d->Trefresh->interval(), 5000);
    EXPECT_TRUE(d->strhistorico->isVisibleTo(d.get()));
    EXPECT_FALSE(d->lsinpeticiones->isVisibleTo(d.get()));
    // Opening the list selects no row, so there is nothing to accept yet.
    EXPECT_FALSE(d->btnAceptar->isEnabled());
    EXPECT_TRUE(d->sIdSel.isEmpty());
    EXPECT_FALSE(d->btnSoporte->isVisibleTo(d.get()));
    {
        // Each caption plus the style's margin on both sides has to fit its fixed width. Column 0
        // is skipped because its caption is empty.
        const QFontMetrics fm(g.horizontalHeader()->font());
        const int nMargen = 2 * g.style()->pixelMetric(QStyle::PM_HeaderMargin);
        for (int c = 1; c < 5; ++c) EXPECT_LE(fm.horizontalAdvance(g.Cells(c, 0)) + nMargen, g.ColWidths(c)) << c;
    }
    Captura(*d, "ia_peticiones_prompt");
    EXPECT_TRUE(TextosQueNoCaben(d.get()).isEmpty()) << TextosQueNoCaben(d.get()).join(u'\n').toStdString();
    // Trying the ways out leaves the dialog closed, so whatever needs it open is checked before
    // this. The text after << is built only when the check fails, so the dialog is not normally
    // tried twice.
    EXPECT_TRUE(SalidasQueFallan(d.get()).isEmpty()) << SalidasQueFallan(d.get()).join(u'\n').toStdString();
    EXPECT_FALSE(d->Trefresh->isActive());   // closing stops polling

    // The document list: its column, widths and caption.
    auto i = Abrir<TformIAPetImport>();
    EXPECT_EQ(i->windowTitle(), QStringLiteral("IA Importar documentos"));
    EXPECT_EQ(i->strhistorico->Cells(2, 0), QStringLiteral("Documento"));
    EXPECT_EQ(i->strhistorico->Cells(2, 3), QStringLiteral("D3.pdf"));
    EXPECT_EQ(i->strhistorico->ColWidths(4), 58);
    EXPECT_EQ(i->btnImport->text(), QStringLiteral("&Nueva Importación"));
    EXPECT_TRUE(i->btnCorregir->isHidden());
    EXPECT_FALSE(i->btnCorregir->isEnabled());
    Captura(*i, "ia_peticiones_documentos");
    EXPECT_TRUE(TextosQueNoCaben(i.get()).isEmpty()) << TextosQueNoCaben(i.get()).join(u'\n').toStdString();
    EXPECT_TRUE(SalidasQueFallan(i.get()).isEmpty());
}

TEST_F(PeticionesIA, FormatearFecha)
{
    EXPECT_EQ(TformIAPeticiones::FormatearFecha("2024-12-31 23:59:58"), QStringLiteral("31/12/2024 23:59:58"));
    // The parts are taken by position, not by separator: "/", "x", "y" and "z" pass, and what
    // follows the seconds is ignored, so "+02:00" does not shift the hour.
    EXPECT_EQ(TformIAPeticiones::FormatearFecha("2024/01/02x03y04z05+02:00"), QStringLiteral("02/01/2024 03:04:05"));
    // A day that does not exist, a missing time, letters for the year, hour 24 and an empty text
    // all throw; no default date is returned.
    for (const char* s : {"2024-02-30 10:00:00", "2024-01-01", "abcd-01-01 00:00:00", "2024-01-01 24:00:00", ""})
        EXPECT_THROW(TformIAPeticiones::FormatearFecha(QString::fromLatin1(s)), std::runtime_error) << s;
}

// Polling goes on while some listed job is running, or while fNuevapet says a new request has not
// been seen running yet. The steps share one dialog, so each starts from the flag and the timer
// that the previous one left.
TEST_F(PeticionesIA, ReglasDelSondeo)
{
    // No jobs: the label, no polling.
    Lista({});
    auto d = Abrir<TformIAPetPrompt>();
    EXPECT_TRUE(d->lsinpeticiones->isVisibleTo(d.get()));
    EXPECT_FALSE(d->Trefresh->isActive());
    // The first job not yet listed after a new request: the empty list stops polling.
    d->fNuevapet = true;
    // The flag survives this stop; it is cleared further down, when the list first shows a running
    // job.
    d->btnRefrescar->click();
    EXPECT_FALSE(d->Trefresh->isActive());
    // "&Refrescar" brings it in.
    Lista({Trabajo("1", "en_curso")});
    d->btnRefrescar->click();
    EXPECT_FALSE(d->lsinpeticiones->isVisibleTo(d.get()));
    EXPECT_TRUE(d->Trefresh->isActive());
    EXPECT_FALSE(d->fNuevapet);   // a running job was seen

    // An older list and a new job not yet seen: polling goes on.
    Lista({Trabajo("1", "terminada")});
    // Set by hand to stand for an accepted request dialog. The only listed job is finished, so the
    // flag alone keeps the timer going.
    d->fNuevapet = true;
    d->TrefreshTimer();
    EXPECT_TRUE(d->Trefresh->isActive());
    EXPECT_TRUE(d->fNuevapet);
    // Never seen running: it polls until closed.
    d->TrefreshTimer();
    EXPECT_TRUE(d->Trefresh->isActive());
    // Three jobs, one running, then finished: the next refresh stops.
    d->fNuevapet = false;
    // The running job sits between a finished and a failed one, so neither the first nor the last
    // row can decide alone; the whole list has to be looked at.
    Lista({Trabajo("1", "terminada"), Trabajo("2", "en_curso"), Trabajo("3", "fallida")});
    d->TrefreshTimer();
    EXPECT_TRUE(d->Trefresh->isActive());
    Lista({Trabajo("1", "terminada"), Trabajo("2", "terminada"), Trabajo("3", "fallida")});
    d->TrefreshTimer();
    EXPECT_FALSE(d->Trefresh->isActive());
    // An impossible date: the error report, polling off.
    Lista({Trabajo("1", "en_curso", nullptr, "2025-02-30 10:00:00")});
    men.mensajes.clear();
    d->btnRefrescar->click();
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].nTipo, unsigned(nMsgError));
    // The job is marked as running, yet the failed refresh leaves the timer off. Unlike a
    // connection failure, it does not close the list.
    EXPECT_FALSE(d->Trefresh->isActive());
    EXPECT_TRUE(d->isVisible());
    // The new-job button: OK of the request dialog starts polling.
    Lista({});
    // Empties the list and stops the timer, so in the loop only the request dialog's result can
    // start it again.
    d->btnRefrescar->click();
    // The rejected case goes first, while the timer is still stopped; after an accepted one it
    // would already be running.
    for (const int nRes : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
        QString sAbierto;
        // Takes the place of the request dialog, so nothing is shown or sent. It refers to locals
        // of this round, and the next round replaces it before the button is clicked again.
        EstablecerAbridor("TformIAPrompt", [&](QWidget*, QVariantMap&) {
            sAbierto = "TformIAPrompt";
            return nRes;
        });
        d->fNuevapet = false;
        d->btnPrompt->click();
        EXPECT_EQ(sAbierto, QStringLiteral("TformIAPrompt"));
        EXPECT_EQ(d->fNuevapet, nRes == QDialog::Accepted);
        EXPECT_EQ(d->Trefresh->isActive(), nRes == QDialog::Accepted);
    }
}

// Every way of not getting a list ends in the same message and a delayed close, so the user never
// works on a list that was not loaded.
TEST_F(PeticionesIA, RefrescoFallidoAvisaYCierraLaLista)
{
    struct Caso { int nEstado; QByteArray cuerpo; };
    // A refusal by status even though the body is a valid list, an empty body, text that is not
    // JSON, and JSON that is an object where an array is expected.
    for (const Caso& k : {Caso{401, "[]"}, Caso{200, ""}, Caso{200, "<html>"}, Caso{200, "{\"jobs\":[]}"}}) {
        servicio->Responde("GET", sLista, {k.nEstado, k.cuerpo, 0});
        men.mensajes.clear();
        auto d = Abrir<TformIAPetPrompt>();
        ASSERT_EQ(men.mensajes.size(), 1) << k.cuerpo.constData();
        EXPECT_EQ(men.mensajes[0].sTexto, QStringLiteral("No se puede conectar al servidor de Pelda IA"));
        EXPECT_EQ(men.mensajes[0].sCaption, QStringLiteral("Error"));
        EXPECT_TRUE(d->Timerclose->isActive());
        EXPECT_EQ(d->Timerclose->interval(), 100);
        EXPECT_FALSE(d->Trefresh->isActive());
        // Calling the handler directly spares the 100 ms wait; the refused connection below lets
        // the real timer run instead.
        d->TimercloseTimer();
        EXPECT_FALSE(d->isVisible());
    }
    // Refused: the same.
    {
        // This second service lives only to the end of the block: its address is noted and the
        // port is then closed, so the connection itself is refused.
        TServicioFalso cerrado;
        gRemoto.ConexSulvane.urlia = cerrado.Url();
    }
    men.mensajes.clear();
    auto d = Abrir<TformIAPetImport>();
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_TRUE(Esperar([&] { return !d->isVisible(); }));
}

TEST_F(PeticionesIA, SeleccionCopiaYControlesDeDepuracion)
{
    // The third job's warnings are the JSON string "x", not a number, which is what makes
    // selecting it fail.
    Lista({Trabajo("7", "terminada", "2"), Trabajo("8", "en_curso", "0"), Trabajo("9", "fallida", "\"x\"")});
    fDepuracion = true;
    auto d = Abrir<TformIAPetImport>();
    EXPECT_TRUE(d->btnSoporte->isVisibleTo(d.get()));
    d->strhistoricoSelectCell(1);
    // Job 7 is finished, with 2 warnings, so it can be opened and sent for revision. Job 8, still
    // running, must undo both and clear the id.
    EXPECT_TRUE(d->btnAceptar->isEnabled());
    EXPECT_EQ(d->sIdSel, QStringLiteral("7"));
    EXPECT_TRUE(d->btnCorregir->isEnabled());
    d->strhistoricoSelectCell(2);
    EXPECT_FALSE(d->btnAceptar->isEnabled());
    EXPECT_TRUE(d->sIdSel.isEmpty());
    EXPECT_FALSE(d->btnCorregir->isEnabled());
    men.mensajes.clear();
    d->strhistoricoSelectCell(3);   // "x" warnings: a conversion error
    EXPECT_FALSE(d->btnAceptar->isEnabled());
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].nTipo, unsigned(nMsgError));
    // A click selects the row through the grid's current cell.
    d->strhistorico->SetCelda(2, 1);
    // SetCelda takes column and row, so (2, 1) is the document name of the first job; moving there
    // runs the same selection as the direct calls above.
    EXPECT_EQ(d->sIdSel, QStringLiteral("7"));
    // Copies the text of the current cell, not the whole row.
    d->btnCopiarClick();
    EXPECT_EQ(TMisc::LeerTextoPort(), QStringLiteral("D7.pdf"));
    d->btnSoporteClick();
    // The sixth column is the stored id, revealed by widening ColCount.
    EXPECT_EQ(d->strhistorico->ColCount(), 6);
    EXPECT_EQ(d->strhistorico->Cells(5, 1), QStringLiteral("7"));
    // A refresh keeps no selection.
    d->btnRefrescar->click();
    EXPECT_TRUE(d->sIdSel.isEmpty());
    EXPECT_FALSE(d->btnAceptar->isEnabled());
}

TEST_F(PeticionesIA, ResultadoAbiertoEnLaHerramientaDeImportacion)
{
    Lista({Trabajo("17", "terminada")});
    const QByteArray doc = "{\"survey\":{\"title\":\"\xc2\xbfQu\xc3\xa9?\"},\"questions\":[]}";
    servicio->Responde("GET", "/api/v1/pelda/jobs/17", {200, doc, 0});
    QVariantMap recibido;
    int nAbierto = 0;
    // Stands for the import tool: it keeps the parameters it was given and reports a cancel, to
    // show that the list closes whatever the tool returns.
    EstablecerAbridor("TFormHerraCSV", [&](QWidget*, QVariantMap& m) {
        ++nAbierto;
        recibido = m;
        return int(QDialog::Rejected);
    });
    for (const bool fDep : {false, true}) {
        for (const bool fPrompt : {true, false}) {
            fDepuracion = fDep;
            // Removed in every round, so that finding the file afterwards proves that this round
            // wrote it.
            QFile::remove(prog.Archivo("jsonia.json"));
            std::unique_ptr<TformIAPeticiones> d;
            if (fPrompt)
                d = Abrir<TformIAPetPrompt>();
            else
                d = Abrir<TformIAPetImport>();
            d->strhistoricoSelectCell(1);
            ASSERT_EQ(d->sIdSel, QStringLiteral("17"));
            d->btnAceptar->click();
            EXPECT_FALSE(d->isVisible());   // closed even when the tool was cancelled
            EXPECT_EQ(d->result(), int(QDialog::Accepted));
            EXPECT_EQ(recibido.value("sCaption").toString(), QStringLiteral("Generar cuestionario mediante IA"));
            EXPECT_TRUE(recibido.value("fOcultarCargas").toBool());
            // The result is parsed and written again: characters outside ASCII are escaped, but
            // "survey" stays ahead of "questions", so the order of the members is kept rather than
            // sorted.
            EXPECT_EQ(recibido.value("sJson").toString(),
                      QStringLiteral("{\"survey\":{\"title\":\"\\u00bfQu\\u00e9?\"},\"questions\":[]}"));
            EXPECT_EQ(QFile::exists(prog.Archivo("jsonia.json")), fDep);
            if (fDep) {
                const QByteArray j = prog.Leer("jsonia.json");
                EXPECT_EQ(j.contains('\n'), fPrompt) << j.constData();   // prompt list indented, document list compact
                EXPECT_TRUE(j.contains("\\u00bfQu\\u00e9?"));
            }
        }
    }
    EXPECT_EQ(nAbierto, 4);
    EXPECT_EQ(servicio->Peticiones().last().ruta, "/api/v1/pelda/jobs/17");
    // An empty or unreadable result: a warning, no tool, the list stays open.
    for (const QByteArray& r : {QByteArray(""), QByteArray("{roto")}) {
        // The same route now answers with a result that cannot be used; the list itself still
        // loads, so the row can be selected as before.
        servicio->Responde("GET", "/api/v1/pelda/jobs/17", {200, r, 0});
        auto d = Abrir<TformIAPetPrompt>();
        d->strhistoricoSelectCell(1);
        men.mensajes.clear();
        d->btnAceptar->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(men.mensajes.size(), 1);
        EXPECT_EQ(nAbierto, 4);
    }
}

TEST_F(PeticionesIA, PeticionDeRevision)
{
    Lista({Trabajo("17", "terminada", "2")});
    servicio->Responde("POST", "/api/v1/pelda/jobs/17/corregir", {200, "", 0});
    // Both answers close the list, but only Yes sets fNuevapet and sends the POST.
    for (const int nRespuesta : {nResNo, nResSi}) {
        auto d = Abrir<TformIAPetImport>();
        d->strhistoricoSelectCell(1);
        men.mensajes.clear();
        men.Responder(nRespuesta);
        d->btnCorregirClick();
        ASSERT_EQ(men.mensajes.size(), 1);
        EXPECT_EQ(men.mensajes[0].sTexto, QString::fromUtf8("¿Continuar con la petición de revisión?"));
        EXPECT_EQ(men.mensajes[0].sCaption, QString::fromUtf8("Revisar importación"));
        EXPECT_EQ(d->fNuevapet, nRespuesta == nResSi);
        EXPECT_FALSE(d->isVisible());
    }
    // Three requests: one list load for each of the two dialogs, and a single POST. The dialogs
    // are already destroyed by now, so the POST has to finish without them.
    EXPECT_TRUE(Esperar([this] { return servicio->NumPeticiones() == 3; }));
    EXPECT_TRUE(Esperar([] { return PeticionesIAEnCurso() == 0; }));
    const auto p = servicio->Peticiones().last();
    EXPECT_EQ(p.metodo, "POST");
    EXPECT_EQ(p.ruta, "/api/v1/pelda/jobs/17/corregir");
    EXPECT_TRUE(p.cuerpo.isEmpty());
    EXPECT_EQ(p.Cabecera("Authorization"), "Bearer tok-fic");
}

TEST_F(PeticionesIA, DialogoDePrompt)
{
    servicio->Responde("POST", "/api/v1/pelda/generate", {200, "{}", 0});
    TformIAPrompt d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Prompt IA"));
    EXPECT_EQ(d.eduracion->text(), QStringLiteral("10"));
    EXPECT_EQ(d.cmbprofundidad->count(), 10);
    EXPECT_EQ(d.cmbprofundidad->currentText(), QStringLiteral("5"));
    EXPECT_EQ(d.btnAceptar->text(), QStringLiteral("&Generar"));
    EXPECT_EQ(d.lprofundidad->toolTip(), QString::fromUtf8(" 1- Más superficial   10 - Más Profundo"));
    d.open();
    Captura(d, "ia_prompt");
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    EXPECT_TRUE(SalidasQueFallan(&d).isEmpty());
    // Empty: a warning, the dialog stays open, nothing sent.
    d.open();
    d.btnAceptar->click();
    EXPECT_TRUE(d.isVisible());
    // Nothing was cleared before this, so it also proves that opening the dialog and trying its
    // ways out gave no message.
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].sTexto, QString::fromUtf8("El prompt no puede estar vacío"));
    EXPECT_EQ(men.mensajes[0].sCaption, QStringLiteral("Error"));
    // Several lines with accents and a no-break space; a duration that is no number goes as typed.
    d.mprompt->setPlainText(QString::fromUtf8("Encuesta de\u00a0año\nsegunda línea"));
    d.eduracion->setText(QStringLiteral("abc"));
    // The entries run from 1 to 10, so index 9 is depth "10", the value checked in the request.
    d.cmbprofundidad->setCurrentIndex(9);
    d.btnAceptar->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    // One line break only is no empty prompt.
    TformIAPrompt d2;
    d2.open();
    d2.mprompt->setPlainText(QStringLiteral("\n"));
    d2.btnAceptar->click();
    EXPECT_EQ(d2.result(), int(QDialog::Accepted));
    // Waits for both requests to arrive and for their answers to be handled, so none is left
    // running when the test ends.
    ASSERT_TRUE(Esperar([this] { return servicio->NumPeticiones() == 2 && PeticionesIAEnCurso() == 0; }));
    auto l = servicio->Peticiones();
    // The two requests may be under way together, so their order of arrival is not fixed; the one
    // holding only a line break is put second.
    if (l[0].Parte("prompt") == "\r\n") std::swap(l[0], l[1]);
    ASSERT_EQ(l[0].partes.size(), 3);
    // The line break travels as CR LF and the no-break space stays as its two bytes. The literal
    // is split after \xa0 because the "a" that follows would be read as another hexadecimal digit.
    EXPECT_EQ(l[0].Parte("prompt"), "Encuesta de\xc2\xa0" "a\xc3\xb1o\r\nsegunda l\xc3\xadnea");
    EXPECT_EQ(l[0].Parte("duracion_maxima"), "abc");
    EXPECT_EQ(l[0].Parte("nivel_profundidad"), "10");
    // Prompt requests carry their own token; the document and revision requests use "tok-fic".
    EXPECT_EQ(l[0].Cabecera("Authorization"), "Bearer tok-prompt");
    EXPECT_EQ(l[1].Parte("prompt"), "\r\n");
    // Order and part headers on the wire.
    const QByteArray c = Cable();
    // These checks need the raw bytes, because the parsed parts do not show the transfer
    // encodings. Each slice runs from one field's name to the next, so it holds that field's
    // remaining headers.
    const qsizetype n1 = c.indexOf("name=\"prompt\""), n2 = c.indexOf("name=\"duracion_maxima\""),
                    n3 = c.indexOf("name=\"nivel_profundidad\"");
    ASSERT_GE(n1, 0);
    EXPECT_LT(n1, n2);
    EXPECT_LT(n2, n3);
    EXPECT_TRUE(c.mid(n1, n2 - n1).contains("Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n"));
    EXPECT_TRUE(c.mid(n2, n3 - n2).contains("Content-Transfer-Encoding: quoted-printable\r\n"));
    EXPECT_TRUE(c.mid(n3).contains("Content-Transfer-Encoding: quoted-printable\r\n"));
}

TEST_F(PeticionesIA, DialogoDeDocumento)
{
    servicio->Responde("POST", "/api/v1/pelda/generate", {200, "{}", 0});
    TformIAImport d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Importar documentos IA"));
    EXPECT_EQ(d.btnAbrir->toolTip(), QStringLiteral("Abrir plantilla"));
    d.open();
    Captura(d, "ia_importar");
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    EXPECT_TRUE(SalidasQueFallan(&d).isEmpty());
    // The file dialog's filter and choice.
    QStringList filtros;
    // Replaces the system's file dialog: it notes the filters offered and returns a fixed path.
    EstablecerSelectorArchivos([&](const TPeticionArchivo& p) {
        filtros = p.slFiltros;
        return TRespuestaArchivo{false, QStringLiteral("/x/y.docx"), 1};
    });
    d.btnAbrirClick();
    // The path is taken as chosen, although no such file exists; only accepting the dialog checks
    // it.
    EXPECT_EQ(d.edoc->text(), QStringLiteral("/x/y.docx"));
    EXPECT_EQ(filtros.size(), 5);
    EXPECT_EQ(filtros.value(0), QStringLiteral("Documento de Word 2007-365 (*.docx)"));
    // Empty path, a folder, a missing file: the warnings, the dialog stays open.
    struct Caso { QString sRuta; const char* sAviso; };
    for (const Caso& k : {Caso{QString(), "Debe seleccionar un documento"},
                          Caso{dir.path(), "El documento no existe en la ruta indicada"},
                          Caso{dir.filePath("borrado.pdf"), "El documento no existe en la ruta indicada"}}) {
        d.open();
        d.edoc->setText(k.sRuta);
        men.mensajes.clear();
        d.btnAceptarClick();
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(men.mensajes.size(), 1);
        EXPECT_EQ(men.mensajes[0].sTexto, QString::fromUtf8(k.sAviso));
    }
    EXPECT_EQ(servicio->NumPeticiones(), 0);
    // A Word file with an "ñ": its bytes unchanged, the plain name and the Word type.
    const QByteArray bytes("PK\x03\x04\x00\x01\xff\r\n", 9);
    const QString sRuta = dir.filePath(QString::fromUtf8("Año.docx"));
    QFile f(sRuta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    d.edoc->setText(sRuta);
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    // The count is exactly one because the three rejected paths sent nothing.
    ASSERT_TRUE(Esperar([this] { return servicio->NumPeticiones() == 1 && PeticionesIAEnCurso() == 0; }));
    const auto p = servicio->Peticiones()[0];
    ASSERT_EQ(p.partes.size(), 1);
    EXPECT_EQ(p.partes[0].nombre, "document");
    EXPECT_EQ(p.partes[0].fichero, "Ano.docx");
    EXPECT_EQ(p.partes[0].tipo, "application/vnd.openxmlformats-officedocument.wordprocessingml.document");
    EXPECT_EQ(p.partes[0].contenido, bytes);
    EXPECT_EQ(p.Cabecera("Authorization"), "Bearer tok-fic");
    EXPECT_TRUE(Cable().contains("Content-Transfer-Encoding: binary\r\n"));
}

// The name is reduced to ASCII before it goes into the part's header, while the content type comes
// from the extension.
TEST_F(PeticionesIA, NombresYTiposDeDocumento)
{
    struct Caso { const char* sNombre; const char* sLimpio; };
    // Listed accented letters become their plain letter. Other characters outside printable ASCII
    // each become one "_": the eight Cyrillic letters give eight, a tab and "€" give two. Blanks
    // and signs such as "~" stay, and an empty name becomes "documento".
    for (const Caso& k : {Caso{"Año.docx", "Ano.docx"}, Caso{"ÁÀÄÂÃÉÈËÊÍÌÏÎÓÒÖÔÕÚÙÜÛÑÇ.md", "AAAAAEEEEIIIIOOOOOUUUUNC.md"},
                          Caso{"Документ.pdf", "________.pdf"}, Caso{"a b~!.txt", "a b~!.txt"}, Caso{"tab\t€.doc", "tab__.doc"},
                          Caso{"", "documento"}})
        EXPECT_EQ(TformIAImport::LimpiarNombreDocumento(QString::fromUtf8(k.sNombre)), QString::fromUtf8(k.sLimpio)) << k.sNombre;
    EXPECT_EQ(TformIAImport::TipoDocumento("/a/b.pdf"), QStringLiteral("application/pdf"));
    EXPECT_EQ(TformIAImport::TipoDocumento("/a/b.docx"),
              QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"));
    const QMimeDatabase db;
    // Only the lower-case .pdf and .docx are checked against fixed types. The rest are compared
    // with Qt's own database, whose answer can vary between systems, so no type is written here.
    for (const char* s : {"b.PDF", "b.DOCX", "b.doc", "b.txt", "b.md", "sin_extension"})
        EXPECT_EQ(TformIAImport::TipoDocumento(QString::fromLatin1(s)),
                  db.mimeTypeForFile(QString::fromLatin1(s), QMimeDatabase::MatchExtension).name())
            << s;
}

// A request must outlive both the dialog that sent it and the list that opened that dialog.
TEST_F(PeticionesIA, LaListaSeCierraMientrasEsperaUnPost)
{
    Lista({});
    // The delay of 800 keeps the POST unanswered while the list is closed and destroyed.
    servicio->Responde("POST", "/api/v1/pelda/generate", {200, "{}", 800});
    auto d = Abrir<TformIAPetPrompt>();
    // Runs in place of the modal loop: it fills in the prompt and accepts at once, so click()
    // returns. The cast relies on the prompt dialog being the only one this test runs modally.
    EstablecerEjecutorModal([](QDialog& dlg) {
        auto* p = static_cast<TformIAPrompt*>(&dlg);
        p->mprompt->setPlainText(QStringLiteral("hola"));
        p->btnAceptarClick();
        return dlg.result();
    });
    d->btnPrompt->click();
    EXPECT_TRUE(d->fNuevapet);
    EXPECT_EQ(PeticionesIAEnCurso(), 1);
    d->reject();
    // Destroys the list with the answer still pending; when it arrives, its handling may not touch
    // the list.
    d.reset();
    EXPECT_TRUE(Esperar([] { return PeticionesIAEnCurso() == 0; }));
    // One list load and one POST: accepting the prompt starts the timer but does not reload the
    // list at once.
    ASSERT_EQ(servicio->NumPeticiones(), 2);
    EXPECT_EQ(servicio->Peticiones()[1].Parte("prompt"), "hola");
}
