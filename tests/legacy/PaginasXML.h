/*
 * Builds legacy page files as plain byte arrays, from single elements up to whole pages, so that a
 * test can nest the pieces and break one of them with a replace. Values go in unescaped and
 * nothing checks the nesting, so a piece is well formed only if its arguments are. Fractions are
 * written with a point, which ties the reading test to that decimal separator.
 */
#pragma once
// Pieces of legacy page files: pages, questions, page-pass fields, text
// boxes and media elements, each complete unless a test takes a part out.
#include <QByteArray>
#include <QString>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in QString's namespace,
// outside krx. It makes a failed comparison show readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace krx {

// The same string opens and closes the element, so s cannot carry attributes. Markup inside v must
// come already escaped.
inline QByteArray E(const char* s, const QByteArray& v) { return QByteArray("<") + s + ">" + v + "</" + s + ">"; }
inline QByteArray N(int n) { return QByteArray::number(n); }

// A page element; sAtr its first attribute.
inline QByteArray Pagina(const QByteArray& sAtr, const QByteArray& sDentro, const QByteArray& sPreguntas)
{
    // No name is added here, so a caller that wants a loadable page puts nombre in sDentro.
    return "<pagina n=\"" + sAtr + "\">" + sDentro + "<preguntas>" + sPreguntas + "</preguntas></pagina>";
}
inline QByteArray Pagina(int n, const QByteArray& sPreguntas, const QByteArray& sExtra = QByteArray())
{
    // Page 3 gets the name Pag3. A quoted number such as "0" picks the other overload and gets no
    // name.
    return Pagina(N(n), E("nombre", "Pag" + N(n)) + sExtra, sPreguntas);
}
// A question element (its number in the page, its global "preg").
inline QByteArray Pregunta(int n, int nGlobal, const QByteArray& sComponentes = QByteArray(),
                           const QByteArray& sExtra = "<color></color>")
{
    // The default sExtra holds the colour element, so a test passing its own must repeat it or the
    // question has none.
    return "<pregunta n=\"" + N(n) + "\">" + E("preg", N(nGlobal)) + E("nombre", "Q" + N(nGlobal)) +
           "<posy>10.5</posy><longx>300</longx><longy>200</longy>" + sExtra + sComponentes + "</pregunta>";
}
// A field element of the page pass.
inline QByteArray Campo(int n, const char* sNombre, int nPag, int nPreg, const QByteArray& sExtra = QByteArray())
{
    // generador is n + 1, so field 0 is written with generator 1.
    return "<variable n=\"" + N(n) + "\"><generador>" + N(n + 1) + "</generador><nomvar>" + sNombre +
           "</nomvar><tipovar>1</tipovar><valintro></valintro><valoresperm></valoresperm><tamcampgra>3</tamcampgra>"
           "<long1>3</long1><long2>0</long2><maxim></maxim><minim></minim><metodo>3</metodo>"
           "<submetodo>2</submetodo><orden>1</orden><vari>1</vari><preg>" +
           N(nPreg) + "</preg><pag>" + N(nPag) +
           "</pag><cuotas>-1</cuotas><flujo>-1</flujo><necesaria>1</necesaria><multesp>0</multesp><grabar>1</grabar>"
           "<posx>1</posx><posy>2</posy><longx>40</longx><longy>30</longy>"
           "<fontname>Tahoma</fontname><fontsize>9</fontsize><fontcolor>0</fontcolor><bold>0</bold>"
           "<italic>0</italic><underline>0</underline><strikeout>0</strikeout>" +
           sExtra + "</variable>";
}
inline QByteArray Campos(const QByteArray& s) { return E("variables", s); }
inline QByteArray Fuente(const char* sNombre, int nTam, int nColor, int nNegrita = 0, int nCursiva = 0,
                         int nSub = 0, int nTachado = 0)
{
    return E("fontname", sNombre) + E("fontsize", N(nTam)) + E("fontcolor", N(nColor)) + E("bold", N(nNegrita)) +
           E("italic", N(nCursiva)) + E("underline", N(nSub)) + E("strikeout", N(nTachado));
}
// A text box of page nPag, question nPreg.
inline QByteArray Texto(int nPag, int nPreg, int nTex, const QByteArray& sLook, const QByteArray& sTextos,
                        const QByteArray& sExtra = QByteArray())
{
    // sLook goes before the translations and sExtra after them. The name is T plus nTex, the name
    // that reference notices show.
    return "<texto>" + E("pag", N(nPag)) + E("preg", N(nPreg)) + E("numtext", N(nTex)) + E("nombre", "T" + N(nTex)) +
           "<posx>1</posx><posy>2</posy><longx>30</longx><longy>10</longy>" + sLook + E("texto", sTextos) + sExtra +
           "</texto>";
}
inline QByteArray Trad(int nIdioma, const QByteArray& s)
{
    return "<t i=\"" + N(nIdioma) + "\">" + E("traduccion", s) + "</t>";
}
inline QByteArray Caja() { return "<posx>1.4</posx><posy>2</posy><longx>30</longx><longy>10</longy>"; }
inline QByteArray Imagen(int nPag, int nPreg, const QByteArray& sFichero, const QByteArray& sLista = QByteArray())
{
    // Only a null sLista brings the empty listamedia; an empty but non-null array leaves the
    // element out.
    return "<imagen>" + E("pag", N(nPag)) + E("preg", N(nPreg)) + E("fichero", sFichero) +
           "<numimg>1</numimg><imatamx>4000</imatamx><imatamy>3000</imatamy>" + Caja() +
           "<autoajustar>0</autoajustar><transparente>1</transparente><proporcional>1</proporcional>"
           "<central>0</central><tipo>2</tipo>" +
           (sLista.isNull() ? E("listamedia", "") : sLista) + "</imagen>";
}
inline QByteArray Sonido(int nPag, int nPreg, const QByteArray& sExtra = E("listamedia", ""))
{
    // A caller's sExtra replaces the default listamedia instead of adding to it.
    return "<sonido>" + E("pag", N(nPag)) + E("preg", N(nPreg)) +
           "<fichero>s.mp3</fichero><descrip>Son</descrip><numson>1</numson>" + Caja() + "<autoplay>1</autoplay>" +
           sExtra + "</sonido>";
}
inline QByteArray Video(int nPag, int nPreg, const QByteArray& sExtra = E("listamedia", ""))
{
    return "<video>" + E("pag", N(nPag)) + E("preg", N(nPreg)) + "<fichero>v.mp4</fichero><numvid>1</numvid>" +
           Caja() + "<autoplay>0</autoplay>" + sExtra + "</video>";
}

}   // namespace krx
