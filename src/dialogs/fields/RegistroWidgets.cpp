/*
 * Registers the openers of the dialogs for HTML5 widgets, image maps, multimedia and fonts, which
 * RegistrarDialogosCampos adds to its own. They take their inputs from the map, run the dialog and
 * write results back only on acceptance. The multimedia opener edits a registered object through a
 * pointer, while the map and font openers work on plain values held by the dialog.
 */
#include "dialogs/fields/RegistroWidgets.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/FRFuente.h"
#include "dialogs/fields/FRNav.h"
#include "dialogs/fields/FRPropsMultim.h"
#include "dialogs/fields/FRPropsVarHTML5.h"
#include "model/EstudioActual.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"

namespace {

// Finds a medium by "nNum" or, without that key, by "sNombre". T follows from the fetching
// function, so one body serves image, sound and video. The callers test the result for null.
template <typename T>
T* Medio(const QVariantMap& p, int (*busca)(const QString&), T* (*dame)(int))
{
    const int n = p.contains(QStringLiteral("nNum")) ? p.value(QStringLiteral("nNum")).toInt()
                                                      : busca(p.value(QStringLiteral("sNombre")).toString());
    return dame(n);
}

int AbrirPropsMultim(QWidget* padre, QVariantMap& p)
{
    TFormPropsMultim f(padre);
    const int nTipo = p.value(QStringLiteral("nTipo")).toInt();
    // Points into the registered object and not at a copy, so reading it after the dialog yields
    // the name as edited there. The object must stay alive while the dialog runs.
    QString* pNombre = nullptr;
    if (nTipo == 5) {
        TImagen* m = Medio(p, BuscaImagenRegistro, DameImagenRegistro);
        if (!m) return QDialog::Rejected;
        f.MostrarImagen(m);
        pNombre = &m->sNombre;
    } else if (nTipo == 7) {
        TSonido* m = Medio(p, BuscaSonidoRegistro, DameSonidoRegistro);
        if (!m) return QDialog::Rejected;
        f.MostrarSonido(m);
        pNombre = &m->sNombre;
    } else if (nTipo == 8) {
        TVideo* m = Medio(p, BuscaVideoRegistro, DameVideoRegistro);
        if (!m) return QDialog::Rejected;
        f.MostrarVideo(m);
        pNombre = &m->sNombre;
    } else {
        // Any type other than 5, 7 or 8 ends here, so pNombre is set whenever the dialog is run.
        return QDialog::Rejected;
    }
    const int r = EjecutarModal(f);
    if (r == QDialog::Accepted) p.insert(QStringLiteral("sNombre"), *pNombre);
    return r;
}

}   // namespace

void RegistrarDialogosWidgets()
{
    RegistrarDialogo(QStringLiteral("TFormPropsVarHTML5"), [](QWidget* padre, QVariantMap& p) {
        // "nPre" wins over "nPreg"; with neither the question is 0.
        const int nPre = p.contains(QStringLiteral("nPre")) ? p.value(QStringLiteral("nPre")).toInt()
                                                             : p.value(QStringLiteral("nPreg")).toInt();
        TFormPropsVarHTML5 f(padre, p.value(QStringLiteral("sVar")).toString(), p.value(QStringLiteral("nPag")).toInt(), nPre);
        f.sSegundatecla = p.value(QStringLiteral("sSegundatecla")).toString();
        f.Mostrar();
        const int r = EjecutarModal(f);
        if (r == QDialog::Accepted)
            if (const TVariableQue* v = DameVariable(f.NumVariable())) {
                p.insert(QStringLiteral("sVar"), v->sNomVar);
                p.insert(QStringLiteral("EditNomVar"), v->sNomVar);
            }
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormNav"), [](QWidget* padre, QVariantMap& p) {
        TFormNav f(padre);
        f.sImg = p.value(QStringLiteral("sImg")).toString();
        f.sZonas = p.value(QStringLiteral("sZonas")).toString();
        f.sCod = p.value(QStringLiteral("sCod")).toString();
        f.sTool = p.value(QStringLiteral("sTool")).toString();
        f.sTxt = p.value(QStringLiteral("sTxt")).toString();
        // The zone texts are set before the map is loaded. A missing "nPuerto" is passed as 0.
        f.CargarMapa(p.value(QStringLiteral("nPuerto")).toInt());
        const int r = EjecutarModal(f);
        if (r == QDialog::Accepted) {
            p.insert(QStringLiteral("sZonas"), f.sZonas);
            p.insert(QStringLiteral("sCod"), f.sCod);
            p.insert(QStringLiteral("sTool"), f.sTool);
            p.insert(QStringLiteral("sTxt"), f.sTxt);
        }
        return r;
    });
    RegistrarDialogo(QStringLiteral("TFormPropsMultim"), AbrirPropsMultim);
    RegistrarDialogo(QStringLiteral("TFormFuente"), [](QWidget* padre, QVariantMap& p) {
        TFormFuente f(padre);
        f.Fuente.Name = p.value(QStringLiteral("Name")).toString();
        f.Fuente.Size = p.value(QStringLiteral("Size")).toInt();
        f.Fuente.Color = p.value(QStringLiteral("Color")).toInt();
        f.Fuente.Style = p.value(QStringLiteral("Style")).toInt();
        // The font members must be filled first, because Mostrar is what brings them to the
        // controls.
        f.Mostrar();
        const int r = EjecutarModal(f);
        if (r == QDialog::Accepted) {
            p.insert(QStringLiteral("Name"), f.Fuente.Name);
            p.insert(QStringLiteral("Size"), f.Fuente.Size);
            p.insert(QStringLiteral("Color"), f.Fuente.Color);
            p.insert(QStringLiteral("Style"), f.Fuente.Style);
        }
        return r;
    });
}
