// The shelf's and the ruler's player documents, written straight, against
// pugixml's raw output of the same tree: escapes of every ASCII character,
// NULs, empty texts, products before the first shelf and shelf changes,
// brands out of order and colours.
#include "TestSupport.h"
#include "common/EstilosTexto.h"
#include "common/FormatoRegional.h"
#include "editing/XMLReproductor.h"
#include "model/TPropsWidget.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

// Gathers pugixml's output in memory. The library may deliver a document in several pieces, so
// write appends and never replaces.
struct TEscritor : pugi::xml_writer {
    QByteArray s;
    void write(const void* data, size_t size) override { s.append(static_cast<const char*>(data), qsizetype(size)); }
};

// The value goes over as a C string and so ends at its first NUL: "a", NUL, "b<" is stored as "a".
// On a null node pugixml does nothing, which ComoArbol relies on for products without a shelf.
void Atributo(pugi::xml_node n, const char* s, const QString& v) { n.append_attribute(s).set_value(v.toUtf8().constData()); }

// The tree as the writer built it before; offers are plain numbers or empty here.
QByteArray ComoArbol(const TPropsSuper& s)
{
    pugi::xml_document doc;
    pugi::xml_node super = doc.append_child("super");
    pugi::xml_node trad = super.append_child("translation");
    const char* const aTrad[][3] = {
        {"carro", "Carro de compras", "Carro de compres"}, {"lista", "Lista de compras", "Llista de compres"},
        {"cerrar", "Cerrar", "Tancar"}, {"precio", "Precio", "Preu"}, {"oferta", "Oferta", "Oferta"},
        {"cantidad", "Cantidad", "Quantitat"}, {"imagen", "Imagen", "Imatge"}, {"producto", "Producto", "Producte"},
        {"devolver", "Devolver", "Retornar"}, {"total", "Total compra", "Total compra"},
        {"sumar", "Añadir producto al carro de compra", "Afegir producte al carro de compres"}};
    for (const auto& t : aTrad) {
        pugi::xml_node i = trad.append_child("item");
        i.append_attribute("tag").set_value(t[0]);
        i.append_attribute("es").set_value(t[1]);
        i.append_attribute("ct").set_value(t[2]);
    }
    pugi::xml_node marcas = super.append_child("marcas");
    // Null until the first shelf change. Adding a child to a null pugixml node gives another null
    // node, so products before that change leave no trace in the document.
    pugi::xml_node balda;
    int nBaldaAnt = 0, nPos = 0;
    for (const auto& l : s.ilLineas) {
        // Compares with the previous product only, starting from 0. Shelves 1, 2, 1, 1 therefore
        // give three balda elements numbered 0, 1, 0, the last with two products; shelves 0, 1, 1,
        // 2 lose the first product and give balda 0 and 1.
        if (l->balda != nBaldaAnt) {
            balda = marcas.append_child("balda");
            Atributo(balda, "numero", QString::number(l->balda - 1));
            nPos = 0;
            nBaldaAnt = l->balda;
        }
        pugi::xml_node m = balda.append_child("marca");
        Atributo(m, "numero", QString::number(nPos));
        Atributo(m, "ordH", QString::number(l->ordh - 1));
        Atributo(m, "ordV", QString::number(l->ordv - 1));
        Atributo(m, "hor", QString::number(l->hor));
        Atributo(m, "ver", QString::number(l->ver));
        Atributo(m, "ofe", l->oferta.isEmpty() ? QStringLiteral("0") : l->oferta);
        Atributo(m, "ima", l->imagen);
        // The test is on the QString, before the cut at the NUL: a text made of one NUL is not
        // empty and is still set, as an empty value, while a truly empty one adds no text node.
        if (!l->marca.isEmpty()) m.text().set(l->marca.toUtf8().constData());
        ++nPos;
    }
    TEscritor w;
    // Raw format without declaration adds no indentation or line breaks, so the two documents can
    // be compared byte by byte.
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return w.s;
}

void Producto(TPropsSuper& s, int nBalda, const QString& sTexto, const QString& sImagen, const char* sOferta = "")
{
    auto l = std::make_unique<TLineasSuper>();
    l->balda = nBalda;
    // ordh and ordv are written less one, giving ordH 1 and ordV 0; hor goes out as it is, so -3
    // also covers the sign.
    l->ordh = 2;
    l->ordv = 1;
    l->hor = -3;
    l->marca = sTexto;
    l->imagen = sImagen;
    l->oferta = QLatin1String(sOferta);
    s.ilLineas.Add(std::move(l));
}

TEST(DocumentoSuper, DirectoIgualQueElArbolDePugixml)
{
    TFormatoTemporal f(u'.');
    QString sTodos;
    // Starts at 1 because a NUL would end the C string and hide every character after it; sNul
    // tests that separately.
    for (char16_t c = 1; c < 128; ++c) sTodos += QChar(c);
    const QString sNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b<");
    const struct {
        const char* sCaso;
        std::vector<int> baldas;
    } casos[] = {{"ninguno", {}}, {"antes de la primera balda", {0, 0}}, {"balda 0 y luego 1", {0, 1, 1, 2}},
                 {"baldas que cambian y vuelven", {1, 2, 1, 1}}, {"una sola", {3}}};
    const QString aTextos[] = {sTodos, QString(), QStringLiteral("Ñandú & \"1\" > 'x'"), sNul, QString(QChar(0))};
    for (const auto& c : casos) {
        TPropsSuper s;
        int k = 0;
        for (const int b : c.baldas) {
            // Text and image are taken one step apart, so a product never has the same sample in
            // both. Odd products carry the offer 2.5, even ones an empty offer, which is written
            // as 0.
            Producto(s, b, aTextos[k % 5], aTextos[(k + 1) % 5], k % 2 ? "2.5" : "");
            ++k;
        }
        QByteArray sXML;
        ASSERT_TRUE(DocumentoXMLSuper(s, sXML)) << c.sCaso;
        EXPECT_EQ(sXML, ComoArbol(s)) << c.sCaso;
    }
}

TEST(DocumentoSuper, OfertaNoNumericaNoDaDocumento)
{
    TPropsSuper s;
    Producto(s, 1, QStringLiteral("M"), QStringLiteral("i.png"), "abc");
    // The earlier content shows that a refused document leaves the caller's buffer as it was.
    QByteArray sXML = "previo";
    EXPECT_FALSE(DocumentoXMLSuper(s, sXML));
    EXPECT_EQ(sXML, QByteArray("previo"));
}

// The ruler's tree as the writer built it before.
bool MarcasComoArbol(const TPropsRegla& r, int nIdioma, QByteArray& sXML)
{
    pugi::xml_document doc;
    pugi::xml_node marcas = doc.append_child("marcas");
    QString sNombre, sImagen, sColor;
    // Index of the mark being gathered. Only properties ending in this number count, and "textos"
    // plus the number closes the mark and moves on to the next; any other property is skipped.
    int k = 0;
    for (const auto& p : r.ilFlash) {
        const QString n = QString::number(k);
        if (p->sPropiedad == QLatin1String("marcas") + n) {
            sNombre = p->RetornaProp(nIdioma);
        } else if (p->sPropiedad == QLatin1String("imagenes") + n) {
            sImagen = p->RetornaProp(nIdioma);
        } else if (p->sPropiedad == QLatin1String("colores") + n) {
            const QString s = p->RetornaProp(nIdioma);
            // Treated apart because toInt fails on an empty text: no colour is valid and clears
            // the previous one, while a text that is not a number refuses the whole document
            // before sXML is touched.
            if (s.isEmpty()) {
                sColor.clear();
            } else {
                bool ok = false;
                const int c = s.toInt(&ok);
                if (!ok) return false;
                sColor = ColoraHex(c).mid(2);
            }
        } else if (p->sPropiedad == QLatin1String("textos") + n) {
            // Name, image and colour are not cleared after a mark, so the next one inherits what
            // it does not set. In "completas" the third mark has only its text: it repeats the
            // second's name and the first's image.
            pugi::xml_node m = marcas.append_child("marca");
            Atributo(m, "ord", n);
            Atributo(m, "ima", sImagen);
            Atributo(m, "col", sColor);
            Atributo(m, "tex", p->RetornaProp(nIdioma));
            if (!sNombre.isEmpty()) m.text().set(sNombre.toUtf8().constData());
            ++k;
        }
    }
    TEscritor w;
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    sXML = w.s;
    return true;
}

TEST(DocumentoMarcas, DirectoIgualQueElArbolDePugixml)
{
    QString sTodos;
    for (char16_t c = 1; c < 128; ++c) sTodos += QChar(c);
    const QString sNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b<");
    using L = std::vector<std::pair<const char*, QString>>;
    const struct {
        const char* sCaso;
        // In "fuera de orden y ajenas" textos0 closes mark 0 at once, so marcas0 comes too late
        // and is ignored. After textos1 the index is 2, and marcas5 and textos3 match nothing.
        L props;
    } casos[] = {
        {"ninguna", {}},
        {"sin textos", {{"marcas0", "A"}, {"colores0", "255"}}},
        {"completas",
         {{"marcas0", sTodos}, {"imagenes0", "a.png"}, {"colores0", "255"}, {"textos0", sTodos},
          {"marcas1", "Ñandú & \"1\""}, {"colores1", ""}, {"textos1", sNul}, {"textos2", QString(QChar(0))}}},
        {"fuera de orden y ajenas",
         {{"textos0", "x"}, {"marcas0", "tarde"}, {"otra", "1"}, {"imagenes1", "i"}, {"marcas1", ""},
          {"textos1", ""}, {"marcas5", "no"}, {"textos3", "no"}}},
        {"color no numerico", {{"marcas0", "A"}, {"colores0", "rojo"}, {"textos0", "t"}}},
    };
    for (const auto& c : casos)
        for (const int nIdioma : {1, 2}) {
            TPropsRegla r;
            for (const auto& [sNom, sValor] : c.props) {
                auto p = std::make_unique<TPropsFlash>();
                p->sPropiedad = QLatin1String(sNom);
                p->GuardaProp(1, sValor);
                // The suffix tells the languages apart. It also turns a colour such as 255 into a
                // text that is not a number, so in language 2 the cases with colours check the
                // refusal.
                p->GuardaProp(2, sValor + QStringLiteral("·2"));
                r.ilFlash.Add(std::move(p));
            }
            // Both start with the same content, so after a refusal the comparison also proves that
            // the direct writer did not touch its buffer.
            QByteArray sDirecto = "previo", sArbol = "previo";
            const bool fArbol = MarcasComoArbol(r, nIdioma, sArbol);
            EXPECT_EQ(DocumentoXMLMarcas(r, nIdioma, sDirecto), fArbol) << c.sCaso;
            EXPECT_EQ(sDirecto, sArbol) << c.sCaso << " " << nIdioma;
        }
}

}   // namespace
