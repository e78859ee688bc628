// Every road of the main window to the text and action-button assistants,
// through the real opener and the real dialog closed by a script: Aceptar
// inserts the component, any other way out leaves the study byte for byte.
#include "DisenoPrueba.h"

#include "common/Globales.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRAsisBot.h"
#include "dialogs/wizards/FRAsisText.h"
#include "dialogs/wizards/RegistroAsistentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TTexto.h"
#include "platform/TAdvNavBar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The study as its file writes it (set-up, pages, header and footer), with
// the counters, the field registry and the modified mark.
QByteArray Instantanea()
{
    // Works in memory through the model's own writers, with no file involved, so the modified mark
    // can be part of what is compared.
    TEstudioQue* e = DameEstudio();
    json::object doc;
    e->GuardarConfig(doc);
    json::array paginas;
    // Pages count from 1 up to and including NumPaginas(), while the variables below count from 0.
    for (int n = 1; n <= NumPaginas(); ++n) {
        json::object o;
        DamePagina(n)->Guardar(o, false);
        paginas.push_back(std::move(o));
    }
    doc["paginas"] = std::move(paginas);
    // -1 is the header and -2 the footer. One that does not exist adds no key, so a road that
    // created it by accident would change the snapshot.
    for (int n : {-1, -2})
        if (TPregunta* q = DameEncabezadoPie(n)) {
            json::object o;
            q->Guardar(o, true, false, false);
            doc[n == -1 ? "encabezado" : "pie"] = std::move(o);
        }
    QByteArray b = QByteArray::fromStdString(json::serialize(doc));
    // These values are appended by hand after the JSON. An assistant that advanced a counter and
    // was then cancelled shows up here even if the pages are unchanged.
    b += '|' + QByteArray::number(e->ID) + ',' + QByteArray::number(e->nTex) + ',' + QByteArray::number(e->fModificado);
    for (int i = 0; i < NumVariables(); ++i) b += ',' + DameVariable(i)->sNomVar.toUtf8();
    return b;
}

// Where two snapshots part, with some text around it; empty when equal.
std::string Diferencia(const QByteArray& a, const QByteArray& b)
{
    if (a == b) return {};
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    // The excerpt begins 60 bytes before the first difference but never below 0: a difference at
    // byte 200 shows bytes 140 to 299, one at byte 20 starts at 0.
    const qsizetype d = std::max<qsizetype>(0, i - 60);
    return QByteArray(a.mid(d, 160) + "\n---\n" + b.mid(d, 160)).toStdString();
}

// The numeric value ends up in the case's name: "omTexto/0" is the accepted run and "omTexto/3"
// the one closed by its window.
enum class TSalida { Aceptar, Cancelar, Escape, Cierre };

// One road: its name for messages, the class of dialog it must open, the action that starts it and
// the target. A positive nPag is a page, -1 the header.
struct TVia {
    const char* sNombre;
    const char* sClase;
    std::function<void(TFormPrinc*)> pulsar;
    int nPag;   // where the text goes (the question is the page's only one)
};

}   // namespace

TEST(AsistentesTextoBoton, CadaViaInsertaOLoDejaComoEstaba)
{
    // One study serves all the cases, so accepted texts pile up; that is why each count below is
    // taken relative to nAntes.
    TDiseno t;
    RegistrarDialogosAsistentes();
    QStringList pendientes;
    EstablecerDialogoPendiente([&](const QString& s) { pendientes << s; });
    NuevaPregunta(1, QStringLiteral("P1"));
    // The header must exist beforehand, since the omTextoEsp road edits it and adds its text
    // there.
    NuevoEncabezadoPie(-1, QStringLiteral("Cabecera"), 25);

    // Emits the menu's click signal directly, so the window's own handler runs without any mouse
    // position being involved.
    auto item = [](const char* s) {
        return [s](TFormPrinc* p) { Q_EMIT p->MenuPrinc->ItemClick(p->ItemMenu(QString::fromLatin1(s))); };
    };
    const TVia vias[] = {
        {"omTexto", "TFormAsisText", item("omTexto"), 1},
        {"InsText", "TFormAsisText", [](TFormPrinc* p) { p->Accion(QStringLiteral("InsText"))->trigger(); }, 1},
        {"omBotonAccion", "TFormAsisBot", item("omBotonAccion"), 1},
        {"omTextoEsp", "TFormAsisText", item("omTextoEsp"), -1},
    };
    // The accepted run comes last, so the three runs that must change nothing go first on each
    // road.
    const TSalida salidas[] = {TSalida::Cancelar, TSalida::Escape, TSalida::Cierre, TSalida::Aceptar};
    for (const TVia& v : vias) {
        for (TSalida s : salidas) {
            const std::string sCaso = std::string(v.sNombre) + "/" + std::to_string(int(s));
            // The road's starting point: the page shown, or the header edited.
            if (v.nPag > 0) {
                // Header editing is left before the page is shown, as an omTextoEsp case or any
                // other earlier step may have left it on.
                if (t.p->fEditaEncabezado) t.p->btnCerrarEncPieItemClick();
                t.d->nPag = 1;
                // Questions count from 1, so 0 names none of them; the text must still land in
                // question 1, the only one on the page.
                t.d->nPreAct = 0;
                t.p->MostrarPag(1);
            } else if (!t.p->fEditaEncabezado) {
                t.p->BtnEncabezadoItemClick();
            }
            // For the header both arguments, page and question, are -1.
            const int nPre = v.nPag > 0 ? 1 : -1;
            const int nAntes = NumTextos(v.nPag, nPre);
            // The mark is part of the snapshot, so it is cleared first; a cancelled road that set
            // it would then differ from antes.
            DameEstudio()->fModificado = false;
            const QByteArray antes = Instantanea();
            QString sAbierto;
            // The script captures this round's variables by reference, so it is installed anew for
            // each case and removed as soon as the road returns.
            EstablecerEjecutorModal([&](QDialog& d) {
                sAbierto = d.metaObject()->className();
                d.open();
                QApplication::processEvents();
                switch (s) {
                case TSalida::Aceptar:
                    if (auto* b = qobject_cast<TFormAsisBot*>(&d)) {
                        // Entry 1 of the combo is the one that yields #BOTONSIGUIENTE|Siguiente#,
                        // the text expected below.
                        b->comboBoton->setCurrentIndex(1);
                    } else if (auto* f = qobject_cast<TFormAsisText*>(&d)) {
                        f->MemoText->setPlainText(QStringLiteral("Hola"));
                    }
                    // Both assistants give their accept button the same object name, so one lookup
                    // serves either class.
                    d.findChild<QPushButton*>(QStringLiteral("btnTerm"))->click();
                    break;
                case TSalida::Cancelar: d.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); break;
                case TSalida::Escape: {
                    QWidget* w = d.focusWidget() ? d.focusWidget() : &d;
                    QTest::keyClick(w, Qt::Key_Escape);
                    break;
                }
                case TSalida::Cierre: d.close(); break;
                }
                QApplication::processEvents();
                // A dialog left open is reported and then rejected, so the run can go on. An
                // ASSERT would not compile here, because it returns without a value and this
                // function returns an int.
                if (d.isVisible()) {
                    ADD_FAILURE() << sCaso << ": still open";
                    d.reject();
                }
                return d.result();
            });
            v.pulsar(t.p);
            EstablecerEjecutorModal({});
            // sAbierto stays empty when no dialog was opened, so this also catches a road that
            // does nothing.
            EXPECT_EQ(sAbierto, QString::fromLatin1(v.sClase)) << sCaso;
            if (s == TSalida::Aceptar) {
                // Stops here on a wrong count, because the next line fetches the text by that
                // number.
                ASSERT_EQ(NumTextos(v.nPag, nPre), nAntes + 1) << sCaso;
                const TTexto* n = DameTexto(v.nPag, nPre, nAntes + 1);
                const QString sEsperado = QString::fromLatin1(v.sClase) == QLatin1String("TFormAsisBot")
                                              ? QStringLiteral("#BOTONSIGUIENTE|Siguiente#")
                                              : QStringLiteral("Hola");
                EXPECT_EQ(n->RetornaTexto(gEdicion.nIdiomaEdicion), sEsperado) << sCaso;
                EXPECT_TRUE(DameEstudio()->fModificado) << sCaso;
                // The new text must also be the selected entry of the component list, at the same
                // index it has in ilElem.
                EXPECT_EQ(t.p->CombListContr->currentIndex(), t.p->ilElem.IndexOf(n)) << sCaso;
            } else {
                EXPECT_EQ(NumTextos(v.nPag, nPre), nAntes) << sCaso;
                EXPECT_EQ(Diferencia(Instantanea(), antes), std::string()) << sCaso;
            }
        }
    }
    // Collected over all cases and checked once: no road may have fallen back on the pending
    // message.
    EXPECT_TRUE(pendientes.isEmpty()) << pendientes.join(u',').toStdString();
    for (const TMensaje& m : t.ent.men.mensajes)
        EXPECT_FALSE(m.sTexto.contains(QStringLiteral("todavía no está disponible"))) << m.sTexto.toStdString();
    // The hook refers to the local list, so it is cleared before that list goes out of scope.
    EstablecerDialogoPendiente({});
}
