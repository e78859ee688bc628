#pragma once
// The visitor that walks a parsed SQL statement into a tree of text lines:
// node lines ("select", "where", "sub", "function", "param", "subsel",
// "explist:", "fields:") carry the list of their child lines; leaf lines are
// "cons: ", "op: ", "reffield: " and "func: " with the item's text in double
// quotes.
#include "common/sql/SQLParser.h"

#include <QString>
#include <memory>
#include <vector>

// A string list whose lines may own the list of their child lines.
class TArbolSQL {
public:
    struct TLinea {
        QString sTexto;
        std::unique_ptr<TArbolSQL> pHijos;   // null for a leaf line
    };

    int Count() const { return int(Lineas.size()); }
    const QString& Strings(int i) const { return Lineas[size_t(i)].sTexto; }
    const TArbolSQL* Objects(int i) const { return Lineas[size_t(i)].pHijos.get(); }
    void Add(const QString& s) { Lineas.push_back({s, nullptr}); }
    // Adds the line with a new empty child list, which it returns.
    TArbolSQL* AddNodo(const QString& s);
    void Clear() { Lineas.clear(); }

private:
    std::vector<TLinea> Lineas;
};

class TgaParserTree : public TgaCustomParserVisitor {
public:
    // Keeps ATree (not owned) and adds "raiz" to it.
    explicit TgaParserTree(TArbolSQL& ATree);
    // Empties the tree back to its "raiz" line.
    void Clear();
    // Characters below 32 as "#" and two decimal digits.
    static QString GetReadableString(const QString& InStr);

    void VisitCustomSQLStatement(const TgaCustomSQLStatement& n) override;
    void VisitListOfSQLTokenLists(const TgaListOfSQLTokenLists& n) override;
    void VisitNoSQLStatement(const TgaNoSQLStatement& n) override;
    // Throws std::logic_error("Not implemented").
    void VisitSecondaryFieldReference(const TgaSecondaryFieldReference& n) override;
    void VisitSelectSQLStatement(const TgaSelectSQLStatement& n) override;
    void VisitSQLExpression(const TgaSQLExpression& n) override;
    void VisitSQLExpressionConstant(const TgaSQLExpressionConstant& n) override;
    void VisitSQLExpressionFunction(const TgaSQLExpressionFunction& n) override;
    void VisitSQLExpressionList(const TgaSQLExpressionList& n) override;
    void VisitSQLExpressionOperator(const TgaSQLExpressionOperator& n) override;
    void VisitSQLExpressionSubselect(const TgaSQLExpressionSubselect& n) override;
    void VisitSQLFieldList(const TgaSQLFieldList& n) override;
    void VisitSQLFieldReference(const TgaSQLFieldReference& n) override;
    void VisitSQLMultipartExpression(const TgaSQLMultipartExpression& n) override;
    void VisitSQLSubExpression(const TgaSQLSubExpression& n) override;
    void VisitSQLWhereExpression(const TgaSQLWhereExpression& n) override;

private:
    TArbolSQL& FTree;
    std::vector<TArbolSQL*> FParentNodeList;   // bottom: the tree; top: the current node

    void Linea(const QString& s);
    void Abre(const QString& s);
    void CierraNodo();
    void Hoja(const char* sClase, const QString& sTexto);
    void Partes(const TgaSQLExpression& e);
    // Opens the node, visits the items and closes it, also when a visit throws.
    template <class TLista> void Lista(const char* sNodo, const TLista& elementos);
};
