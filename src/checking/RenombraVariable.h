#pragma once
// Study-wide rename of an answer field: whole-name replacement in conditions,
// argument replacement in value expressions, and the walk over every place of
// the current study that names the field.
#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>

// Replaces every occurrence of sViejo that stands alone between name
// delimiters (blank and ( < > ; + - * / = before, blank and ) < > ; + - * / =
// after, or the text's ends). True when one was replaced.
bool ReemplazaNombre(QString& sTexto, const QString& sViejo, const QString& sNuevo);
// Renames sViejo at the argument positions where the value expression's
// function takes a field name. True when the expression was recognised; only
// then is it stored back.
bool ReemplazaNombreFunciones(QString& sExpresion, const QString& sViejo, const QString& sNuevo);
// Rewrites every expression, reference, text and list of the current study
// that names sViejo; the per-field pass starts at registry number nPrimera.
void RenombraVariable(const QString& sViejo, const QString& sNuevo, int nPrimera);
// Several renames in one walk, each text taking them in their order (as
// RenombraVariable run once per pair).
void RenombraVariables(const QList<QPair<QString, QString>>& renombres, int nPrimera);

// The items written with the delimiter between them, quoted (inner quotes
// doubled) when they hold the delimiter, a double quote or, loose, a
// character from code 1 to 32.
QString UneDelimitado(const QStringList& sl, QChar cDelim, bool fEstricto);
// sTexto with every whole-name occurrence of sViejo (not inside a longer
// name of letters, digits and "_") replaced; case-sensitive.
QString ReemplazaNombreCompleto(const QString& sTexto, const QString& sViejo, const QString& sNuevo);
