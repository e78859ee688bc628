// Values read with the On-Demand parser give what the typed readers give
// from a parsed document, warnings included; members are found in any order.
#include "model/TPagina.h"
#include "persistence/LecturaDemanda.h"
#include "persistence/LecturaEstudio.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Keeps a reader together with the object it has opened. The order of the two members matters: o
// is bound to what lector.Lee returns, so lector must be constructed first. A copy would still
// refer to the object of the first reader, so use it in place.
struct TObjetoDemanda {
    TLectorObjetos lector;
    demanda::object& o;

    explicit TObjetoDemanda(std::string_view s) : o(lector.Lee(s)) {}
    // A missing key marks the test as failed but does not stop it; the caller then gets a
    // default-constructed value.
    demanda::value Miembro(std::string_view k)
    {
        demanda::value v;
        EXPECT_TRUE(DMiembro(o, k, v)) << k;
        return v;
    }
};

TEST(LecturaDemanda, CadaValorComoLosLectoresDelDocumento)
{
    // The integers stand on both sides of the signed 32-bit limits and of the unsigned 64-bit
    // maximum. The texts repeat numbers and booleans in quotes, with blanks, escapes and raw
    // UTF-8.
    const char* aValores[] = {
        "0", "-0", "7", "-12", "2147483647", "2147483648", "-2147483648", "-2147483649", "123456789012345678",
        "1234567890123456789", "18446744073709551615", "18446744073709551616", "1.5", "-0.0", "1e3", "2.5E-3",
        "true", "false", "null", "\"12\"", "\" 12 \"", "\"-7\"", "\"x\"", "\"1e3\"", "\"99999999999\"",
        "\"true\"", "\"TRUE\"", "\"1\"", "\"\"", "\"\\u00e9\\n\\\"q\\\"\\/\"", "\"\xc3\xa9\xc3\xbf\"",
        "\"\\ud83d\\ude00\"", "\"a\\tb\\\\c\\/d\\bx\\fy\\rz\"", "\"\\ud83d\\ude00 \\u00e9\\u0041\\u20AC\\uFFFF\"",
        "\"\\u0000\\u001f \xc3\xb1\\u00f1\"", "{}", "{\"a\":[1,2],\"b\":\"\\u00e9\"}", "[1,\"b\",null]", "[]",
    };
    for (const char* sValor : aValores) {
        // The blanks around the value and the member after it make the On-Demand reader find where
        // the value ends.
        const std::string s = std::string("{\"k\" : ") + sValor + " , \"z\":1}";
        const json::object ref = json::parse(s).as_object();
        TObjetoDemanda d(s);
        // Empties the list of pending warnings, so that the first comparison below starts from
        // none.
        TomaAvisosEnteros();
        {
            demanda::value v = d.Miembro("k");
            EXPECT_EQ(DTexto(v, QStringLiteral("def")), JLeeTexto(ref, "k", QStringLiteral("def"))) << sValor;
        }
        {
            // The member is looked up again for each reader, because an On-Demand value is
            // consumed as it is read.
            demanda::value v = d.Miembro("k");
            const qint64 n = DEntero(v, "k", -5);
            // Taken before the document reader runs; otherwise the warnings of both would end up
            // in one list.
            const QStringList slAvisos = TomaAvisosEnteros();
            EXPECT_EQ(n, JLeeEntero(ref, "k", -5)) << sValor;
            EXPECT_EQ(slAvisos, TomaAvisosEnteros()) << sValor;
        }
        {
            demanda::value v = d.Miembro("k");
            const double x = DReal(v, -3.0), y = JLeeReal(ref, "k", -3.0);
            // Compares the bytes because == takes -0.0 and 0.0 as equal, and the sign has to
            // survive too.
            EXPECT_TRUE(std::memcmp(&x, &y, sizeof x) == 0) << sValor << ": " << x << " " << y;
        }
        {
            demanda::value v = d.Miembro("k");
            const bool f = DBool(v, true);
            const QStringList slAvisos = TomaAvisosEnteros();
            EXPECT_EQ(f, JLeeBool(ref, "k", true)) << sValor;
            EXPECT_EQ(slAvisos, TomaAvisosEnteros()) << sValor;
        }
        {
            demanda::value v = d.Miembro("k");
            EXPECT_EQ(DValor(v), ref.at("k")) << sValor;
        }
    }
}

TEST(LecturaDemanda, MiembrosEnCualquierOrdenYAusentes)
{
    // The reads go forward, miss a key, step back from d to c and start over, so a lookup must not
    // depend on where the last one ended or failed.
    TObjetoDemanda d(R"({"a":1,"b":{"x":[1,2]},"c":"tres","d":[4]})");
    const struct {
        const char* k;
        const char* sEsperado;   // nullptr: absent
    } aLecturas[] = {{"a", "1"}, {"b", "{\"x\":[1,2]}"}, {"zz", nullptr}, {"d", "[4]"}, {"c", "tres"},
                     {"a", "1"}, {"nada", nullptr}, {"c", "tres"}, {"b", "{\"x\":[1,2]}"}};
    for (const auto& l : aLecturas) {
        demanda::value v;
        const bool f = DMiembro(d.o, l.k, v);
        EXPECT_EQ(f, l.sEsperado != nullptr) << l.k;
        if (f) {
            // An object or a list read as text comes back as its JSON, so b gives {"x":[1,2]}.
            EXPECT_EQ(DTexto(v), QString::fromUtf8(l.sEsperado)) << l.k;
        }
    }
}

// A member read again and again: an escaped text each time whole (the
// parser's string buffer holds each string once).
TEST(LecturaDemanda, TextoConEscapesLeidoMuchasVeces)
{
    std::string sEsc;
    // Each escape takes six bytes and gives one character: 1200 bytes in the file, 200 characters
    // once read. The loop below reads them 50 times, far more decoded text than the document
    // itself is long.
    for (int i = 0; i < 200; ++i) sEsc += "\\u00e9";
    TObjetoDemanda d("{\"e\":\"" + sEsc + "\",\"n\":1}");
    const QString sEsperado(200, QChar(0xe9));
    for (int i = 0; i < 100; ++i) {
        demanda::value v = d.Miembro(i % 2 ? "e" : "n");
        if (i % 2) {
            EXPECT_EQ(DTexto(v), sEsperado) << i;
        } else {
            EXPECT_EQ(DEntero(v, "n"), 1) << i;
        }
    }
}

// A page's own members: the same page and warnings from the document reader
// and from the one pass, whatever the members' order, kind or repeats.
TEST(LecturaDemanda, PaginaComoElLectorDelDocumento)
{
    const char* aPaginas[] = {
        R"({"id":1,"nom":"P\u00e1g 1","gnpag":3})",
        R"({"nom":"x","gnpag":"","fmacro":1,"idmacro":"7","ejemacro":2147483648,"orientacion":"L","enti":"HOGAR","pregs":[]})",
        R"({"gnpag":null,"orientacion":"P","fmacro":0})",
        R"({"enti":null,"orientacion":null,"nom":null,"fmacro":null})",
        R"({"pregs":[],"ejemacro":99999999999,"idmacro":1e20,"gnpag":"5e10","nom":7})",
        R"({"nom":"a","nom":"b","gnpag":4,"gnpag":"","idmacro":1,"idmacro":"x"})",
        R"({"gnpag":{"a":1},"orientacion":"l","enti":["a"]})",
        R"({"gnpag":" 12 ","n\u006fm":"esc","\u0065nti":"E"})",
        R"({})",
    };
    for (const char* sPagina : aPaginas) {
        TomaAvisosEnteros();
        // Both pages start out equal, so a member that the text lacks must be left at the same
        // value by both readers.
        TPagina ref(1), pag(1);
        QStringList a, b, c;
        CargarPaginaDocumento(json::parse(sPagina).as_object(), ref, a, b, c);
        const QStringList slAvisosRef = TomaAvisosEnteros();
        TObjetoDemanda d(sPagina);
        int nPreguntas = 0;
        // The callback runs once for the pregs member as a whole, not once per question: an empty
        // list still counts 1.
        CargarPaginaDemanda(d.o, pag, [&](demanda::value&) { ++nPreguntas; });
        EXPECT_EQ(TomaAvisosEnteros(), slAvisosRef) << sPagina;
        EXPECT_EQ(nPreguntas, std::strstr(sPagina, "\"pregs\"") ? 1 : 0) << sPagina;
        EXPECT_EQ(pag.sNombre, ref.sNombre) << sPagina;
        EXPECT_EQ(pag.fMacro, ref.fMacro) << sPagina;
        EXPECT_EQ(pag.nIdMacro, ref.nIdMacro) << sPagina;
        EXPECT_EQ(pag.nEjeMacro, ref.nEjeMacro) << sPagina;
        EXPECT_EQ(pag.nGeneraPag, ref.nGeneraPag) << sPagina;
        EXPECT_EQ(pag.nOrientacion, ref.nOrientacion) << sPagina;
        EXPECT_EQ(pag.sEntidad, ref.sEntidad) << sPagina;
    }
}

}   // namespace
