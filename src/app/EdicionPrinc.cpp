// Where the insertion, deletion and clipboard commands are reached: the
// items of the navigation bar, the keyboard actions and the drop-down menus.
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"

#include "common_ui/RegistroDialogos.h"
#include "model/Tipos.h"

#include <QAction>
#include <QColorDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <functional>

// Registers the two dialogs by name. Each reads its input from the map and writes the result back
// under the same key; when the user cancels, the map stays as it was.
void RegistrarDialogosEdicion()
{
    // "nColor": a TColor (blue in the high byte).
    RegistrarDialogo(QStringLiteral("TColorDialog"), [](QWidget* padre, QVariantMap& p) {
        // Red is the low byte: 16711680 (0xFF0000) gives red 0, green 0 and blue 255. A missing
        // value reads as 0, which is black.
        const int c = p.value(QStringLiteral("nColor")).toInt();
        const QColor nuevo = QColorDialog::getColor(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF), padre);
        // Qt returns an invalid colour when the dialog is cancelled.
        if (!nuevo.isValid()) return int(QDialog::Rejected);
        p[QStringLiteral("nColor")] = nuevo.red() | (nuevo.green() << 8) | (nuevo.blue() << 16);
        return int(QDialog::Accepted);
    });
    RegistrarDialogo(QStringLiteral("InputBox"), [](QWidget* padre, QVariantMap& p) {
        bool fOk = false;
        const QString s = QInputDialog::getText(padre, p.value(QStringLiteral("sCaption")).toString(),
                                                p.value(QStringLiteral("sPrompt")).toString(), QLineEdit::Normal,
                                                p.value(QStringLiteral("sValor")).toString(), &fOk);
        // Only fOk tells a cancelled dialog from an accepted empty text, since both return an
        // empty string.
        if (!fOk) return int(QDialog::Rejected);
        p[QStringLiteral("sValor")] = s;
        return int(QDialog::Accepted);
    });
}

void TFormPrinc::btnCopiarItemClick() { Copiar1Click(); }
void TFormPrinc::btnCortarItemClick() { Cortar1Click(); }
void TFormPrinc::btnPegarItemClick() { Pegar1Click(); }
void TFormPrinc::MoverPagItemClick() { MoverPagClick(); }
void TFormPrinc::btnSuprCompItemClick() { btnBorrarClick(); }

void TFormPrinc::BtnBorrarPagItemClick()
{
    // BorrarPag gives no result, so the synchronisation follows even when the deletion was
    // refused.
    BorrarPag();
    LabSincronizarClick();
}

void TFormPrinc::Categora1Click() { AnyadirCampoTipo(int(tvCatNom)); }
void TFormPrinc::Numrica1Click() { AnyadirCampoTipo(int(tvNumMet)); }
void TFormPrinc::Respuestanicaordinal1Click() { AnyadirCampoTipo(int(tvNumOrd)); }
void TFormPrinc::Mltiple1Click() { AnyadirCampoTipo(int(tvMul)); }
void TFormPrinc::Alfanumrica1Click() { AnyadirCampoTipo(int(tvAlf)); }
void TFormPrinc::Fecha1Click() { AnyadirCampoTipo(int(tvFec)); }
void TFormPrinc::Hora1Click() { AnyadirCampoTipo(int(tvHor)); }

// Runs the command of a navigation bar item, found by its exact name. True means that the name is
// known, not that the command changed something.
bool TFormPrinc::EjecutarItemEdicion(const QString& sNombre)
{
    const std::pair<const char*, std::function<void()>> items[] = {
        {"omCopiar", [this] { btnCopiarItemClick(); }},
        {"omCortar", [this] { btnCortarItemClick(); }},
        {"omPegar", [this] { btnPegarItemClick(); }},
        {"omSuprimir", [this] { btnSuprCompItemClick(); }},
        {"omMoverPag", [this] { MoverPagItemClick(); }},
        {"omCopiarPag", [this] { CopiarPantItemClick(); }},
        {"omEliminarPag", [this] { BtnBorrarPagItemClick(); }},
        {"omEliminarPags", [this] { BtnBorrarPaginasItemClick(); }},
        {"omEncabezado", [this] { BtnEncabezadoItemClick(); }},
        {"omPie", [this] { BtnPieItemClick(); }},
        {"omPagina", [this] { btnNuevaPagItemClick(); }},
        {"omPregunta", [this] { btnPregItemClick(); }},
        {"omTexto", [this] { BtnTextoClick(); }},
        {"omTablaItems", [this] { BtnTabItemsItemClick(); }},
        {"omBotonAccion", [this] { BtnBotonAccionItemClick(); }},
        {"omHTML5", [this] { btnHTML5ItemClick(); }},
        {"omSelIndividuo", [this] { BtnSelIndividuoItemClick(); }},
        {"omTextoEsp", [this] { btnTextoEspItemClick(); }},
        {"omImagenEsp", [this] { btnImagenEspItemClick(); }},
        {"omCerrarEdicion", [this] { btnCerrarEncPieItemClick(); }},
    };
    for (const auto& [sItem, f] : items)
        if (sNombre == QLatin1String(sItem)) {
            f();
            return true;
        }
    return false;
}

// Ties the actions and menu entries to their commands. It can run more than once, because old
// connections are removed first, and an action that does not exist is skipped.
void TFormPrinc::ConectarEdicion()
{
    // InsPag and InsPreg pass true to their handlers, while the navigation bar items omPagina and
    // omPregunta call the same handlers without it.
    const std::pair<const char*, std::function<void()>> acciones[] = {
        {"Copiar", [this] { CopiarExecute(); }},
        {"Cortar", [this] { CortarExecute(); }},
        {"Pegar", [this] { PegarExecute(); }},
        {"Suprimir", [this] { SuprimirExecute(); }},
        {"InsPag", [this] { btnNuevaPagItemClick(true); }},
        {"InsPreg", [this] { btnPregItemClick(true); }},
        {"InsText", [this] { BtnTextoClick(); }},
        {"InsVar", [this] { Abierta1Click(); }},
        {"InsVarSemi", [this] { Semiabierta1Click(); }},
        {"InsTab", [this] { BtnTabItemsItemClick(); }},
    };
    for (const auto& [sAccion, f] : acciones)
        if (QAction* a = Accion(QString::fromLatin1(sAccion))) {
            // The null method stands for any slot of this window, so a second run leaves one
            // handler and not two.
            disconnect(a, &QAction::triggered, this, nullptr);
            // The action and the function are captured by copy because the table is local and gone
            // by the time the action fires.
            connect(a, &QAction::triggered, this, [a, f] {
                // Lives until the end of the handler, so it covers the whole command.
                TComandoEnCurso comando(a->text());
                f();
            });
        }
    // The drop-down entries, by position.
    auto entrada = [this](QMenu* m, int i, std::function<void()> f) {
        // A missing menu or one with fewer entries is skipped. As entries are found by position,
        // inserting one in a menu means changing the numbers below.
        if (!m || i >= m->actions().size()) return;
        QAction* a = m->actions().at(i);
        disconnect(a, &QAction::triggered, this, nullptr);
        connect(a, &QAction::triggered, this, [a, f] {
            TComandoEnCurso comando(a->text());
            f();
        });
    };
    entrada(PopupCampo, 0, [this] { Abierta1Click(); });
    entrada(PopupCampo, 1, [this] { Semiabierta1Click(); });
    entrada(PopupMultimedia, 0, [this] { BtnImagenClick(); });
    entrada(PopupMultimedia, 1, [this] { BtnSonidoClick(); });
    entrada(PopupMultimedia, 2, [this] { BtnVideoClick(); });
    // Positions count from 0, so this is the eighth entry.
    entrada(PopupFlash, 7, [this] { btnHTML5ItemClick(); });
}
