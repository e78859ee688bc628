#pragma once
#include <vector>
// XML files that the widget players read from the study folder: the ruler's
// brands (one file per study language), the shelf's captions and products,
// the podium's elements and the simple shelf's products. UTF-8, no
// declaration, no whitespace. A file is written whole or not at all (a
// temporary file renamed into place, no wait for the disk: these files are
// written again whenever their widget is edited): a failure keeps the
// previous file and is logged; nothing is shown. A ruler language whose
// document cannot be built is left without a file. Inside a write batch
// (TLoteEscrituras, common/Log.h) the files are written in the background and
// the failures logged when the batch waits.
#include <QByteArray>
#include <QString>

class TPropsRegla;
class TPropsSuper;
class TPropsPodium;
class TPropsSuperA;

// <studies folder>/<study code>/<name>.XML; empty without a studies folder
// or a study code.
QString RutaXMLReproductor(const QString& sNombre);

// The documents as the files hold them; false when one cannot be built (a
// brand colour or an offer that is no number).
bool DocumentoXMLMarcas(const TPropsRegla& r, int nIdioma, QByteArray& sXML);
bool DocumentoXMLSuper(const TPropsSuper& s, QByteArray& sXML);
QByteArray DocumentoXMLPodium(const TPropsPodium& p);
QByteArray DocumentoXMLBaldas(const TPropsSuperA& s);

// The writers; a widget whose sNomVar is no valid field name writes nothing.
void XMLMarcas(const TPropsRegla& r);
// The ruler's documents for each study language in order (fOk false: it
// could not be built), made on any thread; then written by XMLMarcas as it
// writes its own while the languages stay the same.
struct TDocumentoMarcas {
    int nIdioma = 0;
    bool fOk = false;
    QByteArray sXML;
};
std::vector<TDocumentoMarcas> DocumentosXMLMarcas(const TPropsRegla& r);
void XMLMarcas(const TPropsRegla& r, const std::vector<TDocumentoMarcas>& documentos);
void XMLSuper(const TPropsSuper& s);
// XMLSuper in two halves: the document it writes made first (on any thread;
// fDocumento false when it has nowhere to go, and then fOk tells whether it
// could be built), then written.
struct TDocumentoSuper {
    bool fDocumento = false, fOk = false;
    QByteArray sXML;
};
TDocumentoSuper DocumentoAEscribirXMLSuper(const TPropsSuper& s);
void XMLSuper(const TPropsSuper& s, const TDocumentoSuper& d);
void XMLPodium(const TPropsPodium& p);
void XMLBaldas(const TPropsSuperA& s);
// With its document (DocumentoXMLBaldas) made before.
void XMLBaldas(const TPropsSuperA& s, const QByteArray& sXML);
