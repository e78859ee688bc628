#pragma once
// What the buttons and lists of the expression builders do to the text: each
// action gives the text to insert, and one rule decides whether it goes in
// in place of the selection (or at the cursor) or is refused.
#include <QString>
#include <QStringList>
#include <optional>

// One edit: the range [nIni, nFin) replaced by sPuesto, with the text and
// the cursor it leaves.
struct TEdicionTexto {
    int nIni = 0;
    int nFin = 0;
    QString sPuesto;
    QString sTexto;
    int nCursor = 0;
};

// sInsertar in place of the selection between nAncla and nPosicion (in
// either order), or at the cursor when they are equal. Refused when the
// text's length plus nLongRegla passes nMax, or when the result would.
std::optional<TEdicionTexto> InsertaEnTexto(const QString& sTexto, int nAncla, int nPosicion, const QString& sInsertar,
                                            int nLongRegla, int nMax);
// The same, the rule counting the inserted text itself.
std::optional<TEdicionTexto> InsertaEnTexto(const QString& sTexto, int nAncla, int nPosicion, const QString& sInsertar,
                                            int nMax);
// The delete button: the selection, else the character before the cursor;
// none with the cursor at the start.
std::optional<TEdicionTexto> BorraEnTexto(const QString& sTexto, int nAncla, int nPosicion);

// A keypad button's caption, in upper case for conditions.
QString TextoTecla(const QString& sCaption, bool fMayusculas);
// A field name, between double quotes when it holds a blank.
QString TextoCampo(const QString& sNombre);
// A function template up to and including its first "(".
QString TextoFuncion(const QString& sPlantilla);
// A code's value definition as the calculator inserts it: at most 1,000
// characters.
QString TextoValorCodigo(const QString& sValor);
// The codes button: name=(v1;v2...), the name quoted when it holds a blank.
QString TextoCodigos(const QString& sNombre, const QStringList& slValores);
// A row of the code list: the code's text, a tab and its value definition.
QString FilaCodigo(const QString& sTexto, const QString& sValor);
