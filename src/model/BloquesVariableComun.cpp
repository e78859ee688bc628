/*
 * Checks expressions and file names, builds translated context texts and appends error lines to
 * the open study. The pieces chain: ProblemasExpresion gives the list of problems, ContextoBloque
 * the text that goes before them, and LineasError writes one line per problem.
 */
#include "model/BloquesVariableComun.h"

#include "checking/ValidaExpresion.h"
#include "common/Imagenes.h"
#include "common/Traduccion.h"
#include "editing/EstudioActual.h"
#include "model/TEstudioQue.h"

TValidaExpresionFn pValidaExpresionBloques = &ValidaExpresion;

QStringList ProblemasExpresion(QString& sTexto, TVariableQue* pVar)
{
    QStringList sl;
    if (pValidaExpresionBloques) pValidaExpresionBloques(sTexto, pVar, QString(), sl);
    return sl;
}

QString ContextoBloque(const char* sPlantilla, const QString& a, const QString& b)
{
    QString s = Tr(sPlantilla);
    const qsizetype p = s.indexOf(QLatin1String("%s"));
    if (p < 0) return s;
    s.replace(p, 2, a);
    // The search resumes after the inserted text, so a "%s" inside a stays as it is and b goes to
    // the template's own second mark.
    const qsizetype q = s.indexOf(QLatin1String("%s"), p + a.size());
    if (q >= 0) s.replace(q, 2, b);
    return s;
}

void LineaError(const QString& sContexto, const QString& sTexto)
{
    // Without an open study the line is dropped.
    if (TEstudioQue* e = DameEstudio()) e->slErrores << sContexto + QStringLiteral(": ") + sTexto;
}

void LineasError(const QString& sContexto, const QStringList& slProblemas)
{
    for (const QString& s : slProblemas) LineaError(sContexto, s);
}

bool EsNombreArchivoSimple(const QString& sNombre)
{
    return !sNombre.isEmpty() && sNombre != QLatin1String(".") && sNombre != QLatin1String("..") &&
           !sNombre.contains(u'/') && !sNombre.contains(u'\\') && !sNombre.contains(u':') && !SaleDeCarpeta(sNombre);
}
