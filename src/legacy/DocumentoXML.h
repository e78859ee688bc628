#pragma once
// The legacy XML files (.krx, tablas.xml, proofs.xml) as pugixml documents:
// bytes decoded by their declared encoding, white space kept, no DOCTYPE
// processing, and a size limit above which a file is refused unread.
#include "common/EstilosTexto.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <pugixml.hpp>

class TEstudioQue;

// Study styles by legacy font (family lower-cased, size, colour, bold,
// italic): their list positions in order, for the styles counted so far.
struct TIndiceEstilosXML {
    const TEstudioQue* pEstudio = nullptr;
    int nContados = 0;
    int nMaxID = 0;   // highest ID of the styles counted
    QHash<QString, QList<int>> Posiciones;
    QSet<QString> Prefijos;   // the keys cut after the name, size, colour and bold
    QHash<int, int> PorID;   // first position of each ID
    // The last legacy font looked up, good while no style is counted and the
    // font list stays the same: the texts of the elements it read, in order,
    // and its key (empty when a prefix matched no style).
    struct {
        int nContados = -1;
        QStringList fuentes;
        QList<QByteArray> textos;
        QString sClave;
    } Ultima;
};

class TTexto;
// The opening and closing text put around each language's text of a text box.
struct TEnvolturaXML {
    QString sAbre, sCierra;
};
// The part of the inline text-box reader that a header text box shares with
// the pages: "ntipo", the style search (alignment compared, none suggested),
// the box, "alineacion" and the look, whose font piece is in points.
using TAspectoTextoXML = std::function<TEnvolturaXML(const pugi::xml_node&, TTexto&)>;

// Program-wide values of the legacy reader.
struct TEstadoLegado {
    qint64 nTamMaxXML = qint64(1) << 30;   // larger files are refused unread
    bool fColoresFueraRango = false;       // LeerColorXML replaced a colour by red
    unsigned nCambiosDecimal = 0;          // times LeerRealXML switched the decimal separator
    TIndiceEstilosXML IndiceEstilos;
    TAspectoTextoXML AspectoTextoEncabezado;   // connected with the text-box reader
};
extern TEstadoLegado gLegado;
// Back to the start-up state; tests call it between cases.
void ReiniciarEstadoLegado();

// Why a file did not load; line and position from 1 (0 when unknown).
struct TErrorXML {
    QString sMotivo;
    int nLinea = 0;
    int nPosicion = 0;
};

// False with the reason when the file is missing, too large, in another
// encoding, holds invalid bytes, declares entities or is not well-formed.
// fBlancos keeps text nodes of white space only (the study file does).
bool CargaDocumentoXML(const QString& sArchivo, pugi::xml_document& doc, TErrorXML& err, bool fBlancos = true);
bool CargaDocumentoXMLBytes(const QByteArray& bytes, pugi::xml_document& doc, TErrorXML& err, bool fBlancos = true);

// The text of an element: that of the node and all its descendants, CDATA
// included, in document order.
QString TextoXML(const pugi::xml_node& n);
std::string TextoXMLUtf8(const pugi::xml_node& n);
// The QString of a NUL-terminated UTF-8 text, as TextoXML gives a text node's.
QString TextoUtf8XML(const char* p);
// The text of an element of no child ("") or of one text child, without a
// copy; null for any other.
const char* TextoPlanoXML(const pugi::xml_node& e);
inline QString NombreXML(const pugi::xml_node& n) { return QString::fromUtf8(n.name()); }
