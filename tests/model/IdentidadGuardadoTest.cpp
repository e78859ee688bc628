// The saved file and the flow of known studies stay what they were: a change
// made for speed must leave every byte as it was. The expected digests were
// taken from the program as it stood before that work; a deliberate change
// of the file format takes new ones (the failure prints them).
#include "EntornoGenerado.h"
#include "checking/Comprobar.h"
#include "checking/ListasColeccion.h"
#include "common/JsonUtil.h"
#include "common/Log.h"
#include "common/Mensajes.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

class IdentidadGuardado : public EntornoGenerado {
protected:
    void TearDown() override
    {
        CerrarLog();
        EntornoGenerado::TearDown();
    }
    static QByteArray Huella(const QByteArray& b)
    {
        return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex().left(32);
    }
    // Open, check and save as the main window does, then the save-mode flow:
    // the digests of the saved text (its random stamp and dated version
    // entries left out), of the flow and of the check's messages.
    QByteArray Huellas(const QByteArray& base)
    {
        EscribirTexto(Krm(), base);
        EXPECT_TRUE(Abrir(Krm()));
        ComprobarTodo(true, true);
        const QStringList slAvisos = DameEstudio()->slErrores + DameEstudio()->slWarnings;
        EXPECT_TRUE(DameEstudio()->Guardar(Krm()));
        json::object doc = LeerDoc(Krm());
        doc["estudio"].as_object().erase("guid");
        doc.erase("versiones");
        CreaListasDependencias();
        json::object flujo;
        DameEstudio()->CrearFlujo(flujo, true);
        LiberaListasDependencias();
        return Huella(JsonATextoAscii(doc)) + ' ' + Huella(JsonATextoAscii(flujo)) + ' ' +
               Huella(slAvisos.join(u'\n').toUtf8());
    }
};

TEST_F(IdentidadGuardado, FicheroFlujoYAvisosComoAntes)
{
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    struct TCaso {
        const char* sNombre;
        const char* sEsperado;
    };
    const TCaso casos[] = {
        {"minimo.krm", "76683ae0da99b0dea7289561ef3e805a 77c29834b40d31ffa5ff6ab44e5f8b40 a77d3ea9775efe26cfba9a760c950df9"},
        {"1000", "8fa538afb9b3761efa78823f3c671760 058f70efefcd1ba44b218027b8a47dd5 3d840439142eb09babd39346a2831904"},
        {"15000", "7659c3782ffe2546022ecd4bdfa960c6 c1d7e54ffb1ab02537cd5eaa9a48a736 89e7496ca7aa676be8ff00ddd160ac4d"},
    };
    for (const TCaso& c : casos) {
        const QString sNombre = QString::fromUtf8(c.sNombre);
        const QByteArray base = sNombre.endsWith(QStringLiteral(".krm"))
                                    ? Leer(QStringLiteral(VORLITH_TEST_DATA "/krm/") + sNombre)
                                    : Genera(sNombre.toInt());
        ASSERT_FALSE(base.isEmpty()) << c.sNombre;
        EXPECT_EQ(Huellas(base).toStdString(), std::string(c.sEsperado)) << c.sNombre;
    }
}

}   // namespace
