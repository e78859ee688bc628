#pragma once
// The macro library over the current study, without widgets: default names,
// the pages a macro may take, the checks and the storing, deletion and the
// definition of every macro from a grid. A macro's nId is its position in
// ListaMacros: pages (nIdMacro) and execution entries (nGenId) refer to it.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TMacroQue;

// The stored macro at position nId; null outside the list.
TMacroQue* MacroPorId(int nId);
// "Macro nnn": the number after "Macro " in the last macro's name plus one,
// moved on to the first name not taken; empty when that name holds no number.
QString DameNombreMacro();
// A working copy of a stored macro: numbers, names, pages and the values of
// the identifiers still named.
std::unique_ptr<TMacroQue> CopiaTrabajoMacro(const TMacroQue& m);
// The page numbers the picker offers (from page 2): not listed already, not
// another macro's; the pages of the macro named sMacro are offered.
QList<int> PantallasOfrecidas(const QString& sMacro, const QStringList& slListadas);
// The page names from the lowest to the highest chosen one, in page order.
enum class TRangoPantallas { Bien, Vacio };
TRangoPantallas RangoPantallas(const QStringList& slElegidas, QStringList& slRango);
// False, with the warning text, when a listed page belongs to another macro
// or the list is not a run of consecutive pages in page order.
bool CompruebaPantallas(int nId, const QStringList& slPantallas, QString& sAviso);
// Template pages back to plain pages; in a non-empty execution order each
// gets a plain-page entry behind its preceding page.
void LiberaPaginasMacro(TMacroQue& m);
// The working copy into the study (a new macro appended when fNueva).
void GuardaMacro(TMacroQue& copia, const QStringList& slPantallas, bool fNueva);
// Deletes the stored macro at position k with its execution entries; the
// later macros, their pages and entries move down one number.
void BorraMacro(int k);

// One row of "Definir por rejilla".
struct TFilaDefMacro {
    QString sNombre, sInicio, sFin;
};
// The first row that cannot become a macro (-1 when none), with the column
// to show and the message.
int CompruebaFilasMacros(const QList<TFilaDefMacro>& filas, int& nCol, QString& sMensaje);
// Every macro and the execution order replaced by the rows.
void DefineMacrosRejilla(const QList<TFilaDefMacro>& filas);
bool HayMacrosEjecutadas();
// Renumbering and the main window's refresh after a change of the library.
void RefrescaPrincipal();
