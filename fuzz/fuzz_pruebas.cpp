// The test interviews file and a record handed to it: the input is split at
// its first NUL into the file's bytes and the record's text. No crash; a file
// that is not read as an array is left exactly as it was; a file written is
// an array again.
#include "EntornoFuzz.h"

#include "browser/PruebasSimulacion.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReiniciarFuzz();
    const QByteArray in(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype nCorte = in.indexOf('\0');
    const QByteArray fichero = nCorte < 0 ? in : in.left(nCorte);
    const QString sDatos = nCorte < 0 ? QString() : QString::fromUtf8(in.mid(nCorte + 1));
    const QString sRuta = RutaFuzz() + QStringLiteral("proofs.json");
    {
        QFile f(sRuta);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(fichero);
    }
    json::array a;
    const bool fLegible = LeePruebas(sRuta, a) == TResPruebas::Ok;
    const TResPruebas r = AnyadePrueba(sRuta, sDatos);
    QFile f(sRuta);
    if (!f.open(QIODevice::ReadOnly)) abort();
    const QByteArray tras = f.readAll();
    if ((!fLegible || r != TResPruebas::Ok) && tras != fichero) abort();
    if (r == TResPruebas::Ok) {
        if (LeePruebas(sRuta, a) != TResPruebas::Ok) abort();
        json::value v;
        if (JsonDeTexto(sDatos, v) && v.is_object() && GuardaPrueba(sRuta, v.get_object()) == TResPruebas::Ok &&
            LeePruebas(sRuta, a) != TResPruebas::Ok)
            abort();
    }
    return 0;
}
