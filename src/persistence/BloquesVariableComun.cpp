/*
 * Gathers what the variable blocks need to report problems: an expression is checked into a list
 * of texts, a context is built from a translated template, and each problem becomes a line in
 * slErrores of the current study. Without a current study the lines are dropped.
 */
#include "persistence/BloquesVariableComun.h"

#include "checking/ValidaExpresion.h"
#include "common/Globales.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "model/GlobalesArchivo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

TValidaExpresionFn pValidaExpresionBloques = &ValidaExpresion;

QStringList ProblemasExpresion(QString& sTexto, TVariableQue* pVar)
{
    QStringList sl;
    // With a null pointer the check is skipped and the text counts as having no problems.
    if (pValidaExpresionBloques) pValidaExpresionBloques(sTexto, pVar, QString(), sl);
    return sl;
}

QString ContextoBloque(const char* sPlantilla, const QString& a, const QString& b)
{
    QString s = Tr(sPlantilla);
    const qsizetype p = s.indexOf(QLatin1String("%s"));
    if (p < 0) return s;
    s.replace(p, 2, a);
    // The search resumes after the inserted a, so a "%s" inside a is not mistaken for the place of
    // b.
    const qsizetype q = s.indexOf(QLatin1String("%s"), p + a.size());
    if (q >= 0) s.replace(q, 2, b);
    return s;
}

void LineaError(const QString& sContexto, const QString& sTexto)
{
    if (TEstudioQue* e = DameEstudio()) e->slErrores << sContexto + QStringLiteral(": ") + sTexto;
}

void LineasError(const QString& sContexto, const QStringList& slProblemas)
{
    for (const QString& s : slProblemas) LineaError(sContexto, s);
}

void LogBloqueVar(const char* sBloque)
{
    if (gComun.fLogActivo) LogEstudio(QStringLiteral("          ") + QString::fromUtf8(sBloque));
}
