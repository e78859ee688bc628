#pragma once
// The compiler's last code written as its differences against a stored code
// (the optimised JSON form), and the conversion of expression texts between
// the current notation and the older one.
#include <QByteArray>
#include <QString>

class QIODevice;
class TCompExpAri;

// The JSON text of comp's last code: the full form when mst is null, when the
// stored code has one of the two simple shapes or a different structure;
// otherwise {"dif":[...]} with the changed pool entries and arguments, or
// {"igual":1}. Pool entries that differ are normalised in place (quotes).
QString MostrarJSONOptimizado(TCompExpAri& comp, QIODevice* mst);
QString MostrarJSONOptimizado(TCompExpAri& comp, const QByteArray* mst);

// Older notation to the current one: brackets and braces become parentheses,
// quoted field names lose their quotes (with "-" and "." turned into "_"),
// quoted "&" and "-" markers lose theirs unless they follow a text field.
QString ConvExp3a4(const QString& sCad);
// Current notation to the older one: every token followed by a blank,
// identifiers and answer markers in double quotes.
QString ConvExp4a3(const QString& sCad);
