#include "common/sql/ParserTreeBuilder.h"

#include <stdexcept>

TArbolSQL* TArbolSQL::AddNodo(const QString& s)
{
    Lineas.push_back({s, std::make_unique<TArbolSQL>()});
    return Lineas.back().pHijos.get();
}

TgaParserTree::TgaParserTree(TArbolSQL& ATree) : FTree(ATree)
{
    FTree.Add(QStringLiteral("raiz"));
    FParentNodeList.push_back(&FTree);
}

void TgaParserTree::Clear()
{
    FTree.Clear();
    FTree.Add(QStringLiteral("raiz"));
    FParentNodeList.clear();
    FParentNodeList.push_back(&FTree);
}

QString TgaParserTree::GetReadableString(const QString& InStr)
{
    QString s;
    s.reserve(InStr.size());
    for (const QChar c : InStr) {
        if (c.unicode() < 32)
            s += u'#' + QString::number(c.unicode()).rightJustified(2, u'0');
        else
            s += c;
    }
    return s;
}

void TgaParserTree::Linea(const QString& s) { FParentNodeList.back()->Add(GetReadableString(s)); }

void TgaParserTree::Abre(const QString& s) { FParentNodeList.push_back(FParentNodeList.back()->AddNodo(GetReadableString(s))); }

void TgaParserTree::CierraNodo()
{
    if (FParentNodeList.size() > 1) FParentNodeList.pop_back();
}

void TgaParserTree::Hoja(const char* sClase, const QString& sTexto)
{
    Linea(QLatin1String(sClase) + QStringLiteral(": \"") + sTexto + u'"');
}

void TgaParserTree::Partes(const TgaSQLExpression& e)
{
    for (const auto& p : e.Partes) p->AcceptParserVisitor(*this);
}

void TgaParserTree::VisitSelectSQLStatement(const TgaSelectSQLStatement& n)
{
    Abre(QStringLiteral("select"));
    if (n.FWhereClause) n.FWhereClause->AcceptParserVisitor(*this);
}

void TgaParserTree::VisitSQLWhereExpression(const TgaSQLWhereExpression& n)
{
    Abre(QStringLiteral("where"));
    Partes(n);
    CierraNodo();
}

void TgaParserTree::VisitSQLExpression(const TgaSQLExpression& n) { Partes(n); }

void TgaParserTree::VisitSQLMultipartExpression(const TgaSQLMultipartExpression& n) { Partes(n); }

// Statements of other kinds open a node that stays open.
void TgaParserTree::VisitCustomSQLStatement(const TgaCustomSQLStatement& n)
{
    Abre(n.ClassName() + QStringLiteral(" as TgaCustomSQLStatement"));
}

void TgaParserTree::VisitNoSQLStatement(const TgaNoSQLStatement& n)
{
    Abre(n.ClassName() + QStringLiteral(" as TgaCustomSQLStatement"));
}

void TgaParserTree::VisitListOfSQLTokenLists(const TgaListOfSQLTokenLists& n)
{
    for (const auto& p : n.Elementos) p->AcceptParserVisitor(*this);
}

void TgaParserTree::VisitSecondaryFieldReference(const TgaSecondaryFieldReference&)
{
    throw std::logic_error("Not implemented");
}

void TgaParserTree::VisitSQLSubExpression(const TgaSQLSubExpression& n)
{
    Abre(QStringLiteral("sub"));
    Partes(*n.FExpressionBody);
    CierraNodo();
}

void TgaParserTree::VisitSQLExpressionConstant(const TgaSQLExpressionConstant& n) { Hoja("cons", n.GetAsString()); }
void TgaParserTree::VisitSQLExpressionOperator(const TgaSQLExpressionOperator& n) { Hoja("op", n.GetAsString()); }
void TgaParserTree::VisitSQLFieldReference(const TgaSQLFieldReference& n) { Hoja("reffield", n.GetAsString()); }

void TgaParserTree::VisitSQLExpressionFunction(const TgaSQLExpressionFunction& n)
{
    Abre(QStringLiteral("function"));
    Hoja("func", n.GetFunctionName());
    Abre(QStringLiteral("param"));
    for (const auto& p : n.FFunctionParameters) p->AcceptParserVisitor(*this);
    CierraNodo();
    CierraNodo();
}

template <class TLista>
void TgaParserTree::Lista(const char* sNodo, const TLista& elementos)
{
    Abre(QLatin1String(sNodo));
    try {
        for (const auto& p : elementos) p->AcceptParserVisitor(*this);
    } catch (...) {
        CierraNodo();
        throw;
    }
    CierraNodo();
}

void TgaParserTree::VisitSQLExpressionList(const TgaSQLExpressionList& n) { Lista("explist:", n.Elementos); }

void TgaParserTree::VisitSQLFieldList(const TgaSQLFieldList& n) { Lista("fields:", n.Elementos); }

// The sub-select's own "select" is the level closed: the parts that follow
// the sub-select land inside "subsel".
void TgaParserTree::VisitSQLExpressionSubselect(const TgaSQLExpressionSubselect& n)
{
    Abre(QStringLiteral("subsel"));
    if (n.FSelectStm) n.FSelectStm->AcceptParserVisitor(*this);
    CierraNodo();
}
