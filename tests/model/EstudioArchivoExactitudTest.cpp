// Exact key list and writing order of the header node "estudio".
#include "EntornoArchivo.h"

#include <QStringList>

namespace {

class EstudioArchivoExactitud : public EntornoArchivo {};

// A json::object is walked in the order its keys were read, so this list is the order in the file.
// The size is passed along because a key is a view that need not end in a zero.
QStringList ClavesCabecera(const json::object& doc)
{
    QStringList sl;
    for (const auto& kv : doc.at("estudio").as_object()) sl.append(QString::fromUtf8(kv.key().data(), qsizetype(kv.key().size())));
    return sl;
}

TEST_F(EstudioArchivoExactitud, ClavesDeLaCabeceraEnOrdenDeEscritura)
{
    // Keys written only under a condition; "fondo" brings its five numbers.
    const QStringList slOpcionales = {"colorcampotrans", "rutas",         "enviomail",   "fondo",
                                      "fondosize",       "fondowidth",    "fondoheight", "fondoposition",
                                      "fondorepeat",     "clasefondo"};
    const QStringList slTodas = {"nom",           "version_pelda", "cuotas",         "numflujos",   "longx",
                                 "longy",         "numpags",       "maximizatabla",  "colorpre",    "colorcampo",
                                 "colorcampotrans", "colorfuente", "colorinact",     "colorfondo",  "colorfondotrans",
                                 "colorfuente2",  "nmaxinci",      "nmaxobs",        "zoom",        "nuevapag",
                                 "rutas",         "enviomail",     "fondo",          "fondosize",   "fondowidth",
                                 "fondoheight",   "fondoposition", "fondorepeat",    "clasefondo",  "version",
                                 "guid",          "genvar",        "gps"};
    // The first pass sets each option and the second none. EstudioNuevo replaces the study each
    // time, so the options of the first pass cannot show up in the second.
    for (const bool fTodo : {true, false}) {
        TEstudioQue& e = EstudioNuevo();
        if (fTodo) {
            e.fColorCmpTrans = true;
            e.fRutas = true;
            e.fEnvioMails = true;
            e.sFondoImagen = QStringLiteral("fondo.png");
            e.nFondoSize = 1;
            // A zero still counts as a given value, so "fondowidth" is expected in the file.
            e.nFondoWidth = 0;
            e.nFondoHeight = 3;
            e.nFondoPosition = 4;
            e.nFondoRepeat = 5;
            e.sClaseFondo = QStringLiteral("fon");
        }
        ASSERT_TRUE(e.Guardar(Krm()));
        // Of the 33 keys, the pass without options drops the 10 optional ones and expects the
        // other 23 in the same order.
        QStringList slEsperadas = slTodas;
        if (!fTodo)
            for (const QString& s : slOpcionales) slEsperadas.removeOne(s);
        // LeerDoc returns a temporary, which lives until the end of this statement; the keys are
        // copied out by then.
        QStringList slClaves = ClavesCabecera(LeerDoc(Krm()));
        // The stamp of tablas.json closes the header.
        ASSERT_EQ(slClaves.last(), QStringLiteral("tablashuella"));
        slClaves.removeLast();
        // After "gps" only "identif" and the feature flags may follow.
        while (slClaves.size() > slEsperadas.size()
               && (slClaves.last() == QLatin1String("identif") || slClaves.last().startsWith(QLatin1String("exist"))))
            slClaves.removeLast();
        // The loop above stops at the expected length, so it cannot strip an expected key, and an
        // extra key of another name stays in the list and fails here.
        EXPECT_EQ(slClaves, slEsperadas) << fTodo;
    }
}

}   // namespace
