#include "languages/LibroTraduccion.h"

#include "common/Traduccion.h"
#include "platform/HojaXlsx.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <pugixml.hpp>
#include <zip.h>

#include <memory>

namespace {

// Excel's own limits bound what a sheet may name.
constexpr int nMaxFilas = 1048576;
constexpr int nMaxColumnas = 16384;
constexpr zip_uint64_t nMaxParte = 256u * 1024 * 1024;

struct TZip {
    zip_t* z = nullptr;
    zip_source_t* fuente = nullptr;
    ~TZip()
    {
        if (z) zip_discard(z);
        else if (fuente) zip_source_free(fuente);
    }
};

// One part of the package; false when it is missing or too large.
bool LeerParte(zip_t* z, const QString& sNombre, QByteArray& datos)
{
    const QByteArray n = sNombre.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(z, n.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > nMaxParte) return false;
    zip_file_t* f = zip_fopen(z, n.constData(), 0);
    if (!f) return false;
    datos.resize(qsizetype(st.size));
    const zip_int64_t nLeidos = st.size ? zip_fread(f, datos.data(), st.size) : 0;
    zip_fclose(f);
    return nLeidos == zip_int64_t(st.size);
}

bool Documento(zip_t* z, const QString& sNombre, pugi::xml_document& doc)
{
    QByteArray datos;
    return LeerParte(z, sNombre, datos) && doc.load_buffer(datos.constData(), size_t(datos.size()));
}

QString Texto(const pugi::xml_node& n) { return QString::fromUtf8(n.text().get()); }

// The text of a string item: its t, or its runs' t joined.
QString TextoItem(const pugi::xml_node& si)
{
    if (pugi::xml_node t = si.child("t")) return Texto(t);
    QString s;
    for (pugi::xml_node r : si.children("r")) s += Texto(r.child("t"));
    return s;
}

// "BC12" as column 54 and row 11 (from 0); false when it is no reference.
bool Referencia(const char* p, int& nCol, int& nFila)
{
    nCol = 0;
    int nLetras = 0;
    for (; *p >= 'A' && *p <= 'Z'; ++p, ++nLetras) {
        nCol = nCol * 26 + (*p - 'A' + 1);
        if (nCol > nMaxColumnas) return false;
    }
    nFila = 0;
    int nDigitos = 0;
    for (; *p >= '0' && *p <= '9'; ++p, ++nDigitos) {
        nFila = nFila * 10 + (*p - '0');
        if (nFila > nMaxFilas) return false;
    }
    if (!nLetras || !nDigitos || *p || nFila < 1) return false;
    --nCol;
    --nFila;
    return true;
}

// The sheet's part name from the workbook's relation target.
QString Parte(const QString& sTarget)
{
    if (sTarget.startsWith(u'/')) return sTarget.mid(1);
    return QStringLiteral("xl/") + sTarget;
}

void LeerHoja(const pugi::xml_document& doc, const QStringList& compartidos, TCeldasGrid& celdas)
{
    int nFilaSig = 0;
    for (pugi::xml_node fila : doc.child("worksheet").child("sheetData").children("row")) {
        int nFila = fila.attribute("r").as_int(nFilaSig + 1) - 1;
        if (nFila < 0 || nFila >= nMaxFilas) continue;
        nFilaSig = nFila + 1;
        int nColSig = 0;
        for (pugi::xml_node c : fila.children("c")) {
            int nCol = nColSig, nR = nFila;
            if (pugi::xml_attribute r = c.attribute("r"); r && !Referencia(r.value(), nCol, nR)) continue;
            if (nCol >= nMaxColumnas) continue;
            nColSig = nCol + 1;
            const QLatin1String sTipo(c.attribute("t").value());
            QString s;
            if (sTipo == QLatin1String("s")) {
                const int i = c.child("v").text().as_int(-1);
                if (i < 0 || i >= compartidos.size()) continue;
                s = compartidos[i];
            } else if (sTipo == QLatin1String("inlineStr")) {
                s = TextoItem(c.child("is"));
            } else {
                s = Texto(c.child("v"));
            }
            if (s.isEmpty()) continue;
            if (nR >= celdas.RowCount()) celdas.SetRowCount(nR + 1);
            if (nCol >= celdas.ColCount()) celdas.SetColCount(nCol + 1);
            celdas.SetCell(nCol, nR, s);
        }
    }
}

bool LeerPaquete(zip_t* z, QList<THojaLibro>& hojas, QString& sError)
{
    pugi::xml_document libro, rels, cadenas;
    if (!Documento(z, QStringLiteral("xl/workbook.xml"), libro) || !Documento(z, QStringLiteral("xl/_rels/workbook.xml.rels"), rels)) {
        sError = Tr("No es un libro de Excel");
        return false;
    }
    QHash<QString, QString> destinos;
    for (pugi::xml_node r : rels.child("Relationships").children("Relationship"))
        destinos.insert(QString::fromUtf8(r.attribute("Id").value()), QString::fromUtf8(r.attribute("Target").value()));
    QStringList compartidos;
    if (Documento(z, QStringLiteral("xl/sharedStrings.xml"), cadenas))
        for (pugi::xml_node si : cadenas.child("sst").children("si")) compartidos << TextoItem(si);
    hojas.clear();
    for (pugi::xml_node h : libro.child("workbook").child("sheets").children("sheet")) {
        THojaLibro hoja;
        hoja.sNombre = QString::fromUtf8(h.attribute("name").value());
        const QString sId = QString::fromUtf8(h.attribute("r:id").value());
        pugi::xml_document datos;
        if (!destinos.contains(sId) || !Documento(z, Parte(destinos.value(sId)), datos)) {
            sError = Tr("No se puede leer la hoja") + u' ' + hoja.sNombre;
            hojas.clear();
            return false;
        }
        LeerHoja(datos, compartidos, hoja.celdas);
        hojas.append(std::move(hoja));
    }
    if (hojas.isEmpty()) {
        sError = Tr("No es un libro de Excel");
        return false;
    }
    return true;
}

}   // namespace

bool EscribirLibroTraduccion(const QString& sRuta, const TCeldasGrid& rejilla, QString& sError)
{
    if (QFileInfo(sRuta).suffix().toLower() != QLatin1String("xlsx")) {
        sError = Tr("Sólo se pueden escribir libros .xlsx");
        return false;
    }
    TCeldasGrid celdas(rejilla.ColCount(), rejilla.RowCount());
    for (int r = 0; r < rejilla.RowCount(); ++r)
        for (int c = 0; c < rejilla.ColCount(); ++c) {
            QString s = rejilla.Cell(c, r).trimmed();
            s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            s.replace(u'\r', u'\n');
            celdas.SetCell(c, r, s);
        }
    TOpcionesHojaXlsx o;
    return EscribirHojaXlsx(sRuta, celdas, o, sError);
}

bool LeerLibroTraduccion(const QByteArray& datos, QList<THojaLibro>& hojas, QString& sError)
{
    hojas.clear();
    zip_error_t err;
    zip_error_init(&err);
    TZip zip;
    zip.fuente = zip_source_buffer_create(datos.constData(), zip_uint64_t(datos.size()), 0, &err);
    if (zip.fuente) zip.z = zip_open_from_source(zip.fuente, ZIP_RDONLY, &err);
    zip_error_fini(&err);
    if (!zip.z) {
        sError = Tr("No es un libro de Excel");
        return false;
    }
    return LeerPaquete(zip.z, hojas, sError);
}

bool LeerLibroTraduccion(const QString& sRuta, QList<THojaLibro>& hojas, QString& sError)
{
    hojas.clear();
    if (QFileInfo(sRuta).suffix().toLower() != QLatin1String("xlsx")) {
        sError = Tr("Sólo se pueden leer libros .xlsx");
        return false;
    }
    QFile f(sRuta);
    if (!f.open(QIODevice::ReadOnly)) {
        sError = f.errorString();
        return false;
    }
    return LeerLibroTraduccion(f.readAll(), hojas, sError);
}
