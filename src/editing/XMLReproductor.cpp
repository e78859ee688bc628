#include "editing/XMLReproductor.h"

#include "common/EstilosTexto.h"
#include "common/ArchivosSinMayusculas.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "common/Misc.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "expr/RutinasEjecucion.h"
#include "model/TEstudioQue.h"
#include "model/TPropsWidget.h"

#include <QDir>
#include <QSaveFile>
#include <pugixml.hpp>

namespace {

struct TEscritorBytes : pugi::xml_writer {
    QByteArray s;
    void write(const void* data, size_t size) override { s.append(static_cast<const char*>(data), qsizetype(size)); }
};

QByteArray Texto(const pugi::xml_document& doc)
{
    TEscritorBytes w;
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return w.s;
}

void Atributo(pugi::xml_node n, const char* sNombre, const QString& sValor)
{
    n.append_attribute(sNombre).set_value(sValor.toUtf8().constData());
}

void TextoNodo(pugi::xml_node n, const QString& sValor)
{
    if (!sValor.isEmpty()) n.text().set(sValor.toUtf8().constData());
}

void Escribe(const QString& sNombre, const QByteArray& sXML)
{
    const QString sRuta = RutaXMLReproductor(sNombre);
    if (sRuta.isEmpty()) {
        EscribirLog(QString(), QStringLiteral("XML ") + sNombre + QStringLiteral(": sin carpeta de estudios o código"));
        return;
    }
    QSaveFile f(sRuta);
    if (f.open(QIODevice::WriteOnly) && f.write(sXML) == sXML.size() && f.commit()) return;
    EscribirLog(QString(), QStringLiteral("XML ") + sRuta + QStringLiteral(": ") + f.errorString());
}

bool NombreValido(const QString& sNomVar)
{
    if (EsNombreValido(sNomVar)) return true;
    EscribirLog(QString(), QStringLiteral("XML: nombre no válido ") + sNomVar);
    return false;
}

// The offer as the player reads it: 0 when empty or holding "@".
bool Oferta(const QString& sOferta, QString& sValor)
{
    if (sOferta.isEmpty() || sOferta.contains(QLatin1Char('@'))) {
        sValor = QStringLiteral("0");
        return true;
    }
    double d = 0;
    if (!TextoAReal(sOferta, d)) return false;
    sValor = FormatoGeneralReal(d, QLatin1Char('.'));
    return true;
}

const char* const aTraduccion[][3] = {
    {"carro", "Carro de compras", "Carro de compres"},
    {"lista", "Lista de compras", "Llista de compres"},
    {"cerrar", "Cerrar", "Tancar"},
    {"precio", "Precio", "Preu"},
    {"oferta", "Oferta", "Oferta"},
    {"cantidad", "Cantidad", "Quantitat"},
    {"imagen", "Imagen", "Imatge"},
    {"producto", "Producto", "Producte"},
    {"devolver", "Devolver", "Retornar"},
    {"total", "Total compra", "Total compra"},
    {"sumar", "Añadir producto al carro de compra", "Afegir producte al carro de compres"},
};

}   // namespace

QString RutaXMLReproductor(const QString& sNombre)
{
    const TEstudioQue* e = DameEstudio();
    if (!e || e->sCodigo.isEmpty() || gComun.sCarpetaEstudios.isEmpty()) return QString();
    return QDir(CarpetaCodigoEstudio(gComun.sCarpetaEstudios, e->sCodigo)).filePath(sNombre + QStringLiteral(".XML"));
}

bool DocumentoXMLMarcas(const TPropsRegla& r, int nIdioma, QByteArray& sXML)
{
    pugi::xml_document doc;
    pugi::xml_node marcas = doc.append_child("marcas");
    QString sNombre, sImagen, sColor;
    int k = 0;
    for (const auto& p : r.ilFlash) {
        const QString n = QString::number(k);
        if (p->sPropiedad == QLatin1String("marcas") + n) {
            sNombre = p->RetornaProp(nIdioma);
        } else if (p->sPropiedad == QLatin1String("imagenes") + n) {
            sImagen = p->RetornaProp(nIdioma);
        } else if (p->sPropiedad == QLatin1String("colores") + n) {
            const QString s = p->RetornaProp(nIdioma);
            if (s.isEmpty()) {
                sColor.clear();
            } else {
                bool ok = false;
                const int c = s.toInt(&ok);
                if (!ok) return false;
                sColor = ColoraHex(c).mid(2);
            }
        } else if (p->sPropiedad == QLatin1String("textos") + n) {
            pugi::xml_node m = marcas.append_child("marca");
            Atributo(m, "ord", n);
            Atributo(m, "ima", sImagen);
            Atributo(m, "col", sColor);
            Atributo(m, "tex", p->RetornaProp(nIdioma));
            TextoNodo(m, sNombre);
            ++k;
        }
    }
    sXML = Texto(doc);
    return true;
}

bool DocumentoXMLSuper(const TPropsSuper& s, QByteArray& sXML)
{
    pugi::xml_document doc;
    pugi::xml_node super = doc.append_child("super");
    pugi::xml_node trad = super.append_child("translation");
    for (const auto& t : aTraduccion) {
        pugi::xml_node i = trad.append_child("item");
        i.append_attribute("tag").set_value(t[0]);
        i.append_attribute("es").set_value(t[1]);
        i.append_attribute("ct").set_value(t[2]);
    }
    pugi::xml_node marcas = super.append_child("marcas");
    pugi::xml_node balda;
    int nBaldaAnt = 0, nPos = 0;
    for (const auto& l : s.ilLineas) {
        if (l->balda != nBaldaAnt) {
            balda = marcas.append_child("balda");
            Atributo(balda, "numero", QString::number(l->balda - 1));
            nPos = 0;
            nBaldaAnt = l->balda;
        }
        QString sOferta;
        if (!Oferta(l->oferta, sOferta)) return false;
        pugi::xml_node m = balda.append_child("marca");
        Atributo(m, "numero", QString::number(nPos));
        Atributo(m, "ordH", QString::number(l->ordh - 1));
        Atributo(m, "ordV", QString::number(l->ordv - 1));
        Atributo(m, "hor", QString::number(l->hor));
        Atributo(m, "ver", QString::number(l->ver));
        Atributo(m, "ofe", sOferta);
        Atributo(m, "ima", l->imagen);
        TextoNodo(m, l->marca);
        ++nPos;
    }
    sXML = Texto(doc);
    return true;
}

QByteArray DocumentoXMLPodium(const TPropsPodium& p)
{
    pugi::xml_document doc;
    pugi::xml_node marcas = doc.append_child("marcas");
    for (const auto& l : p.ilLineas) {
        pugi::xml_node m = marcas.append_child("marca");
        Atributo(m, "ord", QString::number(l->ord));
        Atributo(m, "ima", l->img);
        Atributo(m, "tex", l->texto);
    }
    return Texto(doc);
}

QByteArray DocumentoXMLBaldas(const TPropsSuperA& s)
{
    pugi::xml_document doc;
    pugi::xml_node super = doc.append_child("super");
    pugi::xml_node balda;
    int nPos = 0;
    for (int i = 0; i < s.ilLineas.Count(); ++i) {
        if (i == 0 || i == 3 || i == 6) {
            balda = super.append_child("balda");
            Atributo(balda, "numero", QString::number(i / 3));
            nPos = 0;
        }
        const TLineasSuperA* l = s.ilLineas[i];
        pugi::xml_node t = balda.append_child("toy");
        Atributo(t, "numero", QString::number(nPos++));
        Atributo(t, "price", QString(l->precio).replace(QLatin1Char(','), QLatin1Char('.')));
        Atributo(t, "image", l->img);
        TextoNodo(t, l->texto);
    }
    return Texto(doc);
}

void XMLMarcas(const TPropsRegla& r)
{
    const TEstudioQue* e = DameEstudio();
    if (!e || !NombreValido(r.sNomVar)) return;
    for (const auto& idioma : e->ListIdiomas) {
        const QString sNombre = r.sNomVar + QLatin1Char('_') + QString::number(idioma->nIdioma);
        QByteArray sXML;
        if (DocumentoXMLMarcas(r, idioma->nIdioma, sXML))
            Escribe(sNombre, sXML);
        else
            EscribirLog(QString(), QStringLiteral("XML ") + RutaXMLReproductor(sNombre) + QStringLiteral(": color no válido"));
    }
}

void XMLSuper(const TPropsSuper& s)
{
    if (!NombreValido(s.sNomVar)) return;
    QByteArray sXML;
    if (DocumentoXMLSuper(s, sXML))
        Escribe(s.sNomVar, sXML);
    else
        EscribirLog(QString(), QStringLiteral("XML ") + RutaXMLReproductor(s.sNomVar) + QStringLiteral(": oferta no válida"));
}

void XMLPodium(const TPropsPodium& p)
{
    if (NombreValido(p.sNomVar)) Escribe(p.sNomVar, DocumentoXMLPodium(p));
}

void XMLBaldas(const TPropsSuperA& s)
{
    if (NombreValido(s.sNomVar)) Escribe(s.sNomVar, DocumentoXMLBaldas(s));
}
