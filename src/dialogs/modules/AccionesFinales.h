#pragma once
// The syntax of a final action: a launch, an SQL statement or an assignment
// to a field of an auxiliary table.
#include <QList>
#include <QString>
#include <QStringList>

// True when the text is a launch "LANZAR(value;name|field;...)", an SQL
// action SQL("...") or an assignment TABLE(...)=value. An assignment's
// reference may show its own message first.
bool AccionFinalValida(const QString& sAccion);

// The items of a delimited list: ';' and blanks separate, double quotes group.
QStringList ItemsDelimitados(const QString& s);
