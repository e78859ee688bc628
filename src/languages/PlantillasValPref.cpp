// The options dialog's settings templates: saved from its controls through the
// template picker, applied to them, deleted.
#include "common/EstilosTexto.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "common/Mensajes.h"
#include "common/PlantillaArchivo.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "languages/FRValPref.h"
#include "languages/PlantillaOpciones.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QVariantMap>

namespace {
// The picker in the mode; the chosen template's path, empty on Cancel.
QString ElegirPlantilla(QWidget* padre, const char* sModo)
{
    QVariantMap m{{QStringLiteral("modo"), QLatin1String(sModo)}};
    if (AbrirDialogo(QStringLiteral("TFormTemplates"), padre, m) != QDialog::Accepted) return QString();
    QString sRuta = m.value(QStringLiteral("sRuta")).toString();
    if (sRuta.isEmpty() && !m.value(QStringLiteral("sNombre")).toString().isEmpty())
        sRuta = gComun.sCarpetaPrograma + QStringLiteral("templates/") + m.value(QStringLiteral("sNombre")).toString() +
                QStringLiteral(".jtpl");
    return sRuta;
}
}   // namespace

void TFormValPref::btnGuardarClick()
{
    TOpcionesSistema o = LeerControles();
    // A line break at the end of the memo opens no further word.
    if (o.slPalabrasProhibidas.size() > 1 && o.slPalabrasProhibidas.last().isEmpty())
        o.slPalabrasProhibidas.removeLast();
    // Double quotes become single quotes, in the memo too.
    QStringList slPal = o.slPalabrasProhibidas;
    UnirLineasMemo(slPal);
    if (slPal != o.slPalabrasProhibidas) {
        MemoPalabras->setPlainText(slPal.join(QLatin1Char('\n')));
        o.slPalabrasProhibidas = slPal;
    }
    json::object doc = PlantillaDeOpciones(o, cbAjustar->currentIndex());
    InsertarMetodosjson(doc);
    // No screen style chosen: no key.
    if (cbEstiloPan->currentIndex() < 0)
        doc["configuracion"].as_object()["cuestionario"].as_object().erase("estilopan");
    QDir().mkpath(gComun.sCarpetaPrograma + QStringLiteral("templates"));
    const QString sRuta = ElegirPlantilla(this, "crear");
    if (sRuta.isEmpty()) return;
    try {
        EscribirArchivoBytes(JsonATextoAscii(doc, true), sRuta);
    } catch (const EErrorArchivo& e) {
        MostrarMensajeError(e.Mensaje(), Tr("Guardar plantilla"));
    }
}

void TFormValPref::btnAbrirClick()
{
    const QString sRuta = ElegirPlantilla(this, "abrir");
    if (!sRuta.isEmpty()) LeerPlantillaOpciones(sRuta);
}

void TFormValPref::btnBorrarClick()
{
    const QString sRuta = ElegirPlantilla(this, "borrar");
    if (sRuta.isEmpty()) return;
    if (!QFile::remove(sRuta) && QFileInfo::exists(sRuta))
        MostrarMensajeError(Tr("No se ha podido eliminar el fichero %1").arg(QFileInfo(sRuta).fileName()),
                            Tr("Eliminar plantilla"));
}

void TFormValPref::InsertarMetodosjson(json::object& JSonDoc) const
{
    json::value& vc = JSonDoc["configuracion"];
    if (!vc.is_object()) vc = json::object();
    GuardaMetodosCampo(vc.get_object());
    // "No alternar colores" only when ticked.
    json::object& campo = vc.get_object()["campo"].as_object();
    for (int t = 1; t <= 5; ++t)
        if (!MetodoDeControles(t).fNoOscuro) campo.erase(PrefijoMetodoTipo(t).toStdString() + "noscuro");
}

bool TFormValPref::LeerPlantillaOpciones(const QString& fichero)
{
    json::value raiz;
    QString sMensaje;
    if (!LeerArchivoPlantilla(fichero, raiz, sMensaje)) {
        MostrarMensajeAviso(sMensaje, Tr("Abrir plantilla"));
        return false;
    }
    const json::object* cfg = JObjeto(raiz.as_object(), "configuracion");
    if (!cfg) return false;
    json::object doc = docConfig;
    EscribirOpcionesSistema(LeerControles(), doc);
    AplicarPlantillaOpciones(*cfg, doc);
    TOpcionesSistema o = LeerOpcionesSistema(doc);
    for (TEstilo& e : o.estilos) e.Nombre = NormalizarNombreEstilo(e.Nombre);
    ilEstilo = o.estilos;
    // The text type shows the multi-line panel for its first item and never hides it here.
    const bool fPanelMulti = !PanelMulti->isHidden();
    CargarOpciones(o);
    PanelMulti->setVisible(fPanelMulti || ComboTipoTITexto->currentIndex() == 0);
    // A normal table type given without its method: the rebuilt method list has no choice.
    if (const json::object* t = JObjeto(*cfg, "tablasitems"); t && t->contains("tiponormal") && !t->contains("metodonormal"))
        ComboMetodoTINormal->setCurrentIndex(-1);
    // The Word template by name, letter case ignored; none when it is not in the list (or not given).
    const json::object* c = JObjeto(*cfg, "cuestionario");
    const QString sPlantilla = c ? JLeeTexto(*c, "plantilla") : QString();
    ComboPlant->setCurrentIndex(sPlantilla.isEmpty() ? -1 : ComboPlant->findText(sPlantilla, Qt::MatchFixedString));
    return true;
}
