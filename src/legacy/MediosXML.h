#pragma once
// Images, sounds and videos of a legacy study: the inline readers (into
// their question and registry), the macro road's readers with their
// embedded Base64 content, and the pieces the header reader shares.
#include "legacy/CargaXML.h"

class TImagen;
class TSonido;
class TVideo;
class TVisualComp;
class TPregunta;

// One child of a question's "imagenes/*", "sonidos/*" or "videos/*": the
// question its "pag" and "preg" name becomes the question in hand; the
// component is appended to it and to the registry of its kind.
TImagen& CargaImagenPaginaXML(TCargaXML& c, const pugi::xml_node& n);
TSonido& CargaSonidoPaginaXML(TCargaXML& c, const pugi::xml_node& n);
TVideo& CargaVideoPaginaXML(TCargaXML& c, const pugi::xml_node& n);
// A header or footer image: no "pag", "preg", "numimg", media list, counter
// or picture; "nombre" is read and the PNG rule applied last.
TImagen& CargaImagenEncabezadoXML(TPregunta& q, const pugi::xml_node& n);

// "posx", "posy", "longx", "longy": LeerRealXML, or plain integers (macro road).
void LeerCajaXML(TVisualComp& m, const pugi::xml_node& n, bool fEnteros);
// "listamedia" (empty: none; else a 0-based position in ListMedia) and
// "indexmedia" into the two fields.
void LeerListaMediaXML(const pugi::xml_node& n, QString& sListaMedia, QString& sIndexMedia);
// The picture of an image from the file sRuta (a file of the study folder
// only); a picture that does not load leaves it empty.
void CargaImagenArchivoXML(TImagen& m, const QString& sRuta);

// Macro road: one media node into a component the caller made. fSinListas
// skips the media-list reference, its counter step and the picture file;
// without fUsarIncrustado the embedded content only fills the stream.
void CargarImagenXML(TImagen& m, const pugi::xml_node& n, bool fSinListas, bool fUsarIncrustado);
void CargarSonidoXML(TSonido& m, const pugi::xml_node& n, bool fSinListas, bool fUsarIncrustado);
void CargarVideoXML(TVideo& m, const pugi::xml_node& n, bool fSinListas, bool fUsarIncrustado);
