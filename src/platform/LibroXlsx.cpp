// The Open XML workbook: written with libxlsxwriter, read with libzip and
// pugixml.
#include "platform/LibroExcel.h"
#include "platform/PaqueteZip.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>
#include <set>
#include <xlsxwriter.h>

namespace {

// A literal "_xHHHH_" in a text would read back as the character it names.
QString ProtegerEscapes(const QString& s)
{
    // Most texts hold no "_x", and this spares them the regular expression.
    if (!s.contains(QLatin1String("_x"))) return s;
    static const QRegularExpression re(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    QString t = s;
    // Only the underscore is escaped: "_x0041_" is written as "_x005F_x0041_", and QuitarEscapes
    // turns "_x005F_" into "_" and copies "x0041_" as it stands.
    return t.replace(re, QStringLiteral("_x005F_\\1"));
}

}   // namespace

// Builds the workbook under a temporary name and renames it over the target only after everything
// has been written. Each failure before that removes the temporary file and leaves the target
// alone.
bool EscribirLibroXlsx(const QString& sRuta, const TLibroExcel& libro, QString& sError)
{
    const QFileInfo fi(sRuta);
    if (fi.fileName().isEmpty()) {
        sError = QStringLiteral("nombre de fichero vacío");
        return false;
    }
    // A name beside the target, so that the final rename stays on one disk.
    QString sTemp;
    {
        // Only the unique name is wanted. The object deletes its file at the end of this block,
        // and libxlsxwriter later creates its own under that name.
        QTemporaryFile t(fi.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.xlsx").arg(fi.fileName())));
        if (!t.open()) {
            sError = t.errorString();
            return false;
        }
        sTemp = t.fileName();
    }
    const QByteArray temp = QFile::encodeName(sTemp);
    lxw_workbook* wb = workbook_new(temp.constData());
    if (!wb) {
        QFile::remove(sTemp);
        sError = QStringLiteral("no se puede crear el libro");
        return false;
    }
    // The first error stays here and ends the loops below, as each of them tests it. The workbook
    // is still closed afterwards.
    lxw_error err = LXW_NO_ERROR;
    // One format per combination of the four line formats (and a date form).
    std::array<lxw_format*, 32> formatos{};
    auto formato = [&](const TFormatoLinea& l, bool fFecha) -> lxw_format* {
        // Each property is one bit, so bold and right-aligned is 1 + 4 = 5 and all five together
        // make 31, the last of the 32 slots. A key of 0 needs no format object.
        const int k = (l.fNegrita ? 1 : 0) | (l.fTexto ? 2 : 0) | (l.fDerecha ? 4 : 0) | (l.fAjuste ? 8 : 0) | (fFecha ? 16 : 0);
        if (k == 0) return nullptr;
        if (!formatos[size_t(k)]) {
            lxw_format* f = workbook_add_format(wb);
            if (l.fNegrita) format_set_bold(f);
            if (l.fTexto) format_set_num_format(f, "@");
            // Set after the text format so that it replaces "@" when a date stands in a text
            // column.
            if (fFecha) format_set_num_format(f, "dd/mm/yyyy");
            if (l.fDerecha) format_set_align(f, LXW_ALIGN_RIGHT);
            if (l.fAjuste) format_set_text_wrap(f);
            formatos[size_t(k)] = f;
        }
        return formatos[size_t(k)];
    };
    std::set<QString> usados;
    for (size_t nh = 0; nh < libro.hojas.size() && err == LXW_NO_ERROR; ++nh) {
        const THojaLibro& h = *libro.hojas[nh];
        // Excel allows 31 characters in a sheet name and ignores case when comparing names. An
        // empty, repeated or invalid name gives way to one made from the position: the third sheet
        // becomes "Hoja3".
        QString sNom = h.sNombre.left(31);
        if (sNom.isEmpty() || usados.count(sNom.toLower()) || workbook_validate_sheet_name(wb, sNom.toUtf8().constData()) != LXW_NO_ERROR)
            sNom = QStringLiteral("Hoja%1").arg(nh + 1);
        usados.insert(sNom.toLower());
        const QByteArray nom = sNom.toUtf8();
        lxw_worksheet* ws = workbook_add_worksheet(wb, nom.constData());
        if (!ws) {
            err = LXW_ERROR_MEMORY_MALLOC_FAILED;
            break;
        }
        // Columns that have a width or a format but no value are counted too, or their settings
        // would be lost.
        const int nCols = std::max(h.NumColumnas(), int(std::max(h.formatoColumnas.size(), h.anchos.size())));
        for (int c = 0; c < nCols && err == LXW_NO_ERROR; ++c) {
            const double w = size_t(c) < h.anchos.size() && h.anchos[size_t(c)] >= 0 ? h.anchos[size_t(c)] : LXW_DEF_COL_WIDTH;
            const TFormatoLinea l = size_t(c) < h.formatoColumnas.size() ? h.formatoColumnas[size_t(c)] : TFormatoLinea{};
            err = worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), w, formato(l, false));
        }
        // Rows without any format are not set; the others keep the default height.
        for (size_t r = 0; r < h.formatoFilas.size() && err == LXW_NO_ERROR; ++r)
            if (lxw_format* f = formato(h.formatoFilas[r], false)) err = worksheet_set_row(ws, lxw_row_t(r), LXW_DEF_ROW_HEIGHT, f);
        for (int r = 0; r < h.NumFilas() && err == LXW_NO_ERROR; ++r) {
            const auto& fila = h.Fila(r);
            for (int c = 0; c < int(fila.size()) && err == LXW_NO_ERROR; ++c) {
                const TValorCelda& v = fila[size_t(c)];
                // Nothing is written for an empty cell, so it shows the format of its row or
                // column.
                if (v.tipo == TValorCelda::Vacia) continue;
                lxw_format* f = formato(h.Formato(r, c), v.tipo == TValorCelda::Fecha);
                switch (v.tipo) {
                case TValorCelda::Texto: {
                    const QByteArray u = ProtegerEscapes(v.s).toUtf8();
                    err = worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), u.constData(), f);
                    break;
                }
                case TValorCelda::Logico: err = worksheet_write_boolean(ws, lxw_row_t(r), lxw_col_t(c), v.d != 0, f); break;
                // Numbers and dates both land here: a date is stored as its serial, and only the
                // format makes it appear as a date.
                default: err = worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), v.d, f); break;
                }
            }
        }
        if (h.nFilasFijas > 0 || h.nColumnasFijas > 0)
            worksheet_freeze_panes(ws, lxw_row_t(h.nFilasFijas), lxw_col_t(h.nColumnasFijas));
    }
    // A workbook file needs at least one sheet; with a null name the library picks the name.
    if (libro.hojas.empty() && !workbook_add_worksheet(wb, nullptr)) err = LXW_ERROR_MEMORY_MALLOC_FAILED;
    // Closing is what writes the file and frees the workbook with its formats, so it is done after
    // an error as well. An earlier error takes precedence over the one from closing.
    const lxw_error errCierre = workbook_close(wb);
    if (err == LXW_NO_ERROR) err = errCierre;
    if (err != LXW_NO_ERROR) {
        QFile::remove(sTemp);
        sError = QString::fromUtf8(lxw_strerror(err));
        return false;
    }
    // rename() replaces the target in one step.
    if (std::rename(temp.constData(), QFile::encodeName(fi.absoluteFilePath()).constData()) != 0) {
        // errno is read before the temporary file is removed, since that call could change it.
        sError = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(sTemp);
        return false;
    }
    return true;
}

namespace {

// "_xHHHH_" back to the character it names.
QString QuitarEscapes(const char* p)
{
    QString s = QString::fromUtf8(p);
    if (!s.contains(QLatin1String("_x"))) return s;
    QString t;
    t.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A sequence takes seven characters, so the one at i + 6 must exist. "a_x000D_b" becomes
        // "a", a carriage return and "b"; a sequence whose four characters are not a hex number is
        // copied unchanged.
        if (s[i] == u'_' && i + 6 < s.size() && s[i + 1] == u'x' && s[i + 6] == u'_') {
            bool f = false;
            const uint n = s.mid(i + 2, 4).toUInt(&f, 16);
            if (f) {
                t += QChar(char16_t(n));
                // Six here and one from the loop step pass over the seven characters.
                i += 6;
                continue;
            }
        }
        t += s[i];
    }
    return t;
}

// A string item holds either one plain text or several formatted runs, whose texts are joined and
// whose formats are dropped. Only direct children are read, so phonetic hints do not enter the
// text. Inline strings have the same structure and use it too.
QString TextoSi(const pugi::xml_node& si)
{
    if (pugi::xml_node t = si.child("t")) return QuitarEscapes(t.child_value());
    QString s;
    for (pugi::xml_node r : si.children("r")) s += QuitarEscapes(r.child("t").child_value());
    return s;
}

bool FormatoEsFecha(int nId, const QString& sCodigo)
{
    // These built-in ids count as dates whatever their code, as files usually do not spell out the
    // code of a built-in format.
    if ((nId >= 14 && nId <= 22) || (nId >= 27 && nId <= 36) || (nId >= 45 && nId <= 47) || (nId >= 50 && nId <= 58))
        return true;
    if (sCodigo.isEmpty()) return false;
    // Date letters outside quotes, brackets and escapes.
    bool fComillas = false;
    // "yyyy-mm" is a date at its first letter. 0.00"days" is not, because its letters are quoted,
    // and neither is "[Red]0", whose "d" is in brackets.
    for (qsizetype i = 0; i < sCodigo.size(); ++i) {
        const QChar ch = sCodigo[i];
        if (ch == u'"') fComillas = !fComillas;
        else if (fComillas) continue;
        else if (ch == u'\\' || ch == u'_' || ch == u'*') ++i;
        else if (ch == u'[') {
            while (i < sCodigo.size() && sCodigo[i] != u']') ++i;
        } else if (QStringLiteral("dmyhsDMYHS").contains(ch)) return true;
    }
    return false;
}

bool CargarXml(const TPaqueteZipLectura& zip, const std::string& sParte, pugi::xml_document& doc, QString& sError)
{
    QByteArray datos;
    if (!zip.Leer(sParte, datos, sError)) return false;
    // load_buffer parses a copy of its own, so the document outlives datos.
    const pugi::xml_parse_result res = doc.load_buffer(datos.constData(), size_t(datos.size()));
    if (!res) {
        sError = QStringLiteral("la parte %1 no es XML válido (%2)").arg(QString::fromStdString(sParte), QString::fromUtf8(res.description()));
        return false;
    }
    return true;
}

// Relationship targets of a part, by id, as paths inside the package.
std::map<std::string, std::string> Relaciones(const TPaqueteZipLectura& zip, const std::string& sParte)
{
    // A part without a relationships file, or with one that cannot be parsed, gives an empty map;
    // the reason is dropped with the local sError.
    std::map<std::string, std::string> m;
    const size_t nBarra = sParte.rfind('/');
    const std::string sDir = nBarra == std::string::npos ? std::string() : sParte.substr(0, nBarra + 1);
    // For "xl/workbook.xml" this is "xl/_rels/workbook.xml.rels".
    const std::string sRels = sDir + "_rels/" + sParte.substr(nBarra == std::string::npos ? 0 : nBarra + 1) + ".rels";
    pugi::xml_document doc;
    QString sError;
    if (!zip.Tiene(sRels) || !CargarXml(zip, sRels, doc, sError)) return m;
    for (pugi::xml_node r : doc.child("Relationships").children("Relationship")) {
        std::string t = r.attribute("Target").as_string();
        // A leading slash means the path starts at the package root; otherwise it is relative to
        // the part's folder, so "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
        if (!t.empty() && t[0] == '/') t = t.substr(1);
        else t = sDir + t;
        // "../x" against the folder.
        for (size_t p; (p = t.find("/../")) != std::string::npos;) {
            const size_t q = t.rfind('/', p == 0 ? 0 : p - 1);
            // Removes the folder before "/../" together with the dots. In "xl/../custom/a.xml" p
            // is 2 and q finds nothing, so 6 characters go and "custom/a.xml" remains. Each pass
            // shortens the path, so the loop ends.
            t.erase(q == std::string::npos ? 0 : q + 1, p + 4 - (q == std::string::npos ? 0 : q + 1));
        }
        m[r.attribute("Id").as_string()] = t;
    }
    return m;
}

// An ISO date as a day serial: "2024-01-01T18:00:00" gives 45292.75. NAN marks a text that holds
// no date, and the caller tests for it with isfinite.
double SerialDeIso(const QString& s)
{
    QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
    // When the whole text does not parse, its first ten characters are tried as a date at
    // midnight.
    if (!dt.isValid()) dt = QDateTime(QDate::fromString(s.left(10), Qt::ISODate), QTime(0, 0));
    if (!dt.isValid()) return NAN;
    const qint64 dias = QDate(1899, 12, 30).daysTo(dt.date());
    return double(dias) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

}   // namespace

// Finds the workbook part, then loads the shared strings and the cell styles, and only then the
// sheets, because their cells refer to both by index. Failures while reading sheets clear the
// workbook before returning.
bool LeerLibroXlsx(const QByteArray& datos, TLibroExcel& libro, QString& sError)
{
    libro.hojas.clear();
    TPaqueteZipLectura zip;
    if (!zip.Abrir(datos, sError)) return false;
    std::string sLibro = "xl/workbook.xml";
    {
        // The package's own relations name the workbook by type.
        pugi::xml_document rels;
        QString e;
        if (zip.Tiene("_rels/.rels") && CargarXml(zip, "_rels/.rels", rels, e))
            for (pugi::xml_node r : rels.child("Relationships").children("Relationship"))
                if (const std::string t = r.attribute("Type").as_string();
                    t.size() >= 15 && t.compare(t.size() - 15, 15, "/officeDocument") == 0) {
                    // The type is matched by its ending because the part before it differs between
                    // the transitional and strict forms of the standard.
                    const std::string sDestino = r.attribute("Target").as_string();
                    sLibro = !sDestino.empty() && sDestino[0] == '/' ? sDestino.substr(1) : sDestino;
                }
    }
    pugi::xml_document wb;
    if (!zip.Tiene(sLibro)) {
        sError = QStringLiteral("no es un libro de Excel");
        return false;
    }
    if (!CargarXml(zip, sLibro, wb, sError)) return false;
    const pugi::xml_node nWb = wb.child("workbook");
    // A missing attribute reads as false, which is the 1900 date system.
    const bool f1904 = nWb.child("workbookPr").attribute("date1904").as_bool();
    const auto rels = Relaciones(zip, sLibro);

    std::vector<QString> compartidos;
    std::vector<bool> esFecha;
    const auto LeerCompartidos = [&](const std::string& t) {
        pugi::xml_document d;
        if (!CargarXml(zip, t, d, sError)) return false;
        // An item with no text is added as well: cells name a string by its position, and skipping
        // one would shift all that follow.
        for (pugi::xml_node si : d.child("sst").children("si")) compartidos.push_back(TextoSi(si));
        return true;
    };
    bool fCompartidos = false;
    for (const auto& [id, t] : rels) {
        (void)id;
        pugi::xml_document d;
        // The parts are recognised by a word in their path, not by their relationship type.
        if (t.find("sharedStrings") != std::string::npos) {
            if (!LeerCompartidos(t)) return false;
            fCompartidos = true;
        } else if (t.find("styles") != std::string::npos) {
            if (!CargarXml(zip, t, d, sError)) return false;
            const pugi::xml_node ss = d.child("styleSheet");
            // Custom codes by format id. They are gathered before the cell formats below, which
            // look them up.
            std::map<int, QString> codigos;
            for (pugi::xml_node n : ss.child("numFmts").children("numFmt"))
                codigos[n.attribute("numFmtId").as_int()] = QString::fromUtf8(n.attribute("formatCode").as_string());
            for (pugi::xml_node xf : ss.child("cellXfs").children("xf")) {
                const int nId = xf.attribute("numFmtId").as_int();
                const auto it = codigos.find(nId);
                // One entry per cell format, in file order, since a cell's "s" attribute is an
                // index into this list. An id without a custom code is judged by its number alone.
                esFecha.push_back(FormatoEsFecha(nId, it == codigos.end() ? QString() : it->second));
            }
        }
    }

    // Some writers leave the shared strings out of the relationships: the usual part.
    if (!fCompartidos && zip.Tiene("xl/sharedStrings.xml") && !LeerCompartidos("xl/sharedStrings.xml")) return false;
    size_t nCeldasLibro = 0;
    for (pugi::xml_node s : nWb.child("sheets").children("sheet")) {
        // Adds the slots of the sheet just finished before the next one is started. The bound is
        // twice a sheet's own, 16,777,216 slots.
        if (!libro.hojas.empty() && (nCeldasLibro += libro.hojas.back()->CeldasOcupadas()) > TLibroExcel::nMaxCeldasLibro) {
            sError = QStringLiteral("el libro es demasiado grande");
            libro.hojas.clear();
            return false;
        }
        THojaLibro& h = libro.NuevaHoja(QString::fromUtf8(s.attribute("name").as_string()));
        const auto it = rels.find(s.attribute("r:id").as_string());
        if (it == rels.end()) continue;   // a chart sheet or a missing part: an empty sheet
        pugi::xml_document d;
        if (!CargarXml(zip, it->second, d, sError)) {
            libro.hojas.clear();
            return false;
        }
        const pugi::xml_node ws = d.child("worksheet");
        for (pugi::xml_node p : ws.child("sheetViews").child("sheetView").children("pane"))
            if (std::string(p.attribute("state").as_string()) == "frozen") {
                // In a frozen pane the splits count columns and rows, while in a plain split they
                // are distances, so other states are passed over. The clamp keeps the counts
                // within the sheet's limits.
                h.nColumnasFijas = std::clamp(p.attribute("xSplit").as_int(), 0, THojaLibro::nMaxColumnas);
                h.nFilasFijas = std::clamp(p.attribute("ySplit").as_int(), 0, THojaLibro::nMaxFilas);
            }
        for (pugi::xml_node col : ws.child("cols").children("col")) {
            const int a = col.attribute("min").as_int(), b = col.attribute("max").as_int();
            if (a < 1 || b < a || b > THojaLibro::nMaxColumnas || !col.attribute("width")) continue;
            // The list grows to at most 1024 columns, so a range reaching to column 16384 does not
            // fill it to the end; the loop below stops at the list's size. With min 3 and max 5 on
            // an empty list, columns 0 and 1 get -1, the default width, and 2 to 4 the width
            // given.
            if (size_t(b) > h.anchos.size()) h.anchos.resize(size_t(std::min(b, 1024)), -1.0);
            for (int c = a; c <= b && size_t(c) <= h.anchos.size(); ++c) h.anchos[size_t(c - 1)] = col.attribute("width").as_double();
        }
        int r = -1;
        for (pugi::xml_node fila : ws.child("sheetData").children("row")) {
            // The row number is optional in the file and 1-based: "5" gives 4, and a row without
            // one follows the previous row.
            r = fila.attribute("r") ? fila.attribute("r").as_int() - 1 : r + 1;
            int c = -1;
            for (pugi::xml_node celda : fila.children("c")) {
                int rc = r, cc = c + 1;
                // A cell without a position goes right after the previous one in its row. When
                // there is a position, it decides both the row and the column.
                if (pugi::xml_attribute a = celda.attribute("r"); a && !PosicionA1(QString::fromUtf8(a.as_string()), rc, cc)) {
                    sError = QStringLiteral("la hoja %1 tiene una celda mal situada").arg(h.sNombre);
                    libro.hojas.clear();
                    return false;
                }
                // Counting goes on from the position found, so a cell without one after "C2" falls
                // in column 3, that is D.
                c = cc;
                const std::string t = celda.attribute("t").as_string();
                const char* v = celda.child("v").child_value();
                TValorCelda val;
                if (t == "s") {
                    const size_t i = size_t(std::strtoul(v, nullptr, 10));
                    // A missing index or one past the list leaves the cell empty.
                    if (*v && i < compartidos.size()) val = {TValorCelda::Texto, 0, compartidos[i]};
                } else if (t == "inlineStr") {
                    val = {TValorCelda::Texto, 0, TextoSi(celda.child("is"))};
                } else if (t == "str" || t == "e") {
                    // Text results of formulas and error codes such as "#N/A" are both kept as
                    // text.
                    val = {TValorCelda::Texto, 0, QuitarEscapes(v)};
                } else if (t == "b") {
                    val = {TValorCelda::Logico, std::strtod(v, nullptr) != 0 ? 1.0 : 0.0, {}};
                } else if (t == "d") {
                    const double d2 = SerialDeIso(QString::fromUtf8(v));
                    // A date that cannot be read leaves the cell empty.
                    if (std::isfinite(d2)) val = {TValorCelda::Fecha, d2, {}};
                } else if (*v) {
                    char* fin = nullptr;
                    const double d2 = std::strtod(v, &fin);
                    // The whole text must be a finite number; "12abc" stops at the "a" and is kept
                    // as text.
                    if (fin && *fin == 0 && std::isfinite(d2)) {
                        // A cell without the attribute gets 0, the first cell format.
                        const size_t nS = size_t(celda.attribute("s").as_uint());
                        // Serials of the 1904 system count from 1904-01-01, which is 1462 days
                        // after 1899-12-30; adding them puts both systems on the same base.
                        if (nS < esFecha.size() && esFecha[nS]) val = {TValorCelda::Fecha, f1904 ? d2 + 1462 : d2, {}};
                        else val = {TValorCelda::Numero, d2, {}};
                    } else {
                        val = {TValorCelda::Texto, 0, QString::fromUtf8(v)};
                    }
                }
                if (!h.Poner(rc, cc, std::move(val))) {
                    sError = QStringLiteral("la hoja %1 es demasiado grande").arg(h.sNombre);
                    libro.hojas.clear();
                    return false;
                }
            }
        }
    }
    // A workbook part that lists no sheets is a failure, so a successful read gives at least one
    // sheet, even if it is empty.
    if (libro.hojas.empty()) {
        sError = QStringLiteral("el libro no tiene hojas");
        return false;
    }
    return true;
}
