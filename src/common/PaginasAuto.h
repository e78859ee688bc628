#pragma once
// The automatic pages of the self-administered application without a window:
// their fixed descriptions, the clipboard forms of a pages grid and the
// line-break form the HTML editor takes.
#include <QString>
#include <QStringList>

// The number of automatic pages.
constexpr int nPaginasAuto = 27;

// The description of page r (1 to 27): "<b>" title "</b>", CR, the tokens
// sentence, CR, the modules sentence; empty for any other r.
QString DescripcionPaginaAuto(int r);

// A description as a pages grid copies it: in double quotes, every CR as LF
// and every inner double quote doubled.
QString DescripcionCopiada(QString sDescripcion);

// The cell texts of a column paste into a pages grid: one per line ended by
// CR LF (a last line without it is dropped); a LF inside a line becomes
// "<br>", a doubled double quote one double quote, any other double quote
// goes, "chr(10)" in any case becomes "<br>", and a line with a TAB keeps
// what follows its first TAB.
QStringList LineasPegadoPaginas(const QString& sTexto);

